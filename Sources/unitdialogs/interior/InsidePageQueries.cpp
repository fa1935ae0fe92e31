/*
 * Answers one page's questions about another from the live page when SetPages has supplied it, and
 * otherwise from the unit. With neither, a query yields 0.0, false or 'G'. The two flat-stretcher
 * queries have no unit fallback, and the setback setters reach the carcass page only. The initial
 * corner kinds are a separate snapshot that later edits on the page do not change.
 */
#include "unitdialogs/interior/InsidePageQueries.h"

#include "model/unit/CabinetUnit.h"
#include "unitdialogs/main/CCaseTab.h"
#include "unitdialogs/interior/CStretcherTab.h"

const CabinetUnit* InsidePageQueries::Unit() const
{
    // GetTabbedDialog is not const, hence the cast; the unit goes out as const, so the queries
    // cannot change it.
    return const_cast<InsidePageQueries*>(this)->GetTabbedDialog().GetCabinetUnit();
}

int InsidePageQueries::CornerIndex(char position)
{
    // Case carries the meaning: lower case is a top corner, upper case a bottom one, so 'L' gives
    // kBL.
    switch (position) {
    case 'l': return CCaseTab::kTL;
    case 'L': return CCaseTab::kBL;
    case 'r': return CCaseTab::kTR;
    case 'R': return CCaseTab::kBR;
    default: return -1;
    }
}

void InsidePageQueries::RecordInitialCorners(const CabinetUnit* unit)
{
    // Without a unit the snapshot keeps its earlier contents, at first 'S' in all four places.
    if (!unit)
        return;
    fInitialCorners[CCaseTab::kTL] = unit->GetCornerKindTopLeft();
    fInitialCorners[CCaseTab::kBL] = unit->GetCornerKindBottomLeft();
    fInitialCorners[CCaseTab::kTR] = unit->GetCornerKindTopRight();
    fInitialCorners[CCaseTab::kBR] = unit->GetCornerKindBottomRight();
}

void InsidePageQueries::SetPages(CCaseTab* carcass, CStretcherTab* stretchers)
{
    fCase = carcass;
    fStretchers = stretchers;
}

// ---- stretchers ----

bool InsidePageQueries::HasStretchers() const
{
    // The page's answer counts even when it is false: stretchers just switched off there are gone
    // for the other pages, though the unit still has them.
    if (fStretchers)
        return fStretchers->HasAnyStretcher();
    const CabinetUnit* u = Unit();
    return u && u->HasAnyTraverse();
}

bool InsidePageQueries::HasFrontStretcher() const { return fStretchers && fStretchers->IsFrontFlat(); }
bool InsidePageQueries::HasBackStretcher() const { return fStretchers && fStretchers->IsBackFlat(); }

double InsidePageQueries::GetFrontStretcherThickness() const
{
    const CabinetUnit* u = Unit();
    // The unit is asked only when there is no stretcher page, and 0.0 comes back only when both
    // are absent.
    return fStretchers ? fStretchers->GetFrontThickness() : u ? u->GetFrontTraverseThickness() : 0.0;
}

double InsidePageQueries::GetBackStretcherThickness() const
{
    const CabinetUnit* u = Unit();
    return fStretchers ? fStretchers->GetBackThickness() : u ? u->GetBackTraverseThickness() : 0.0;
}

double InsidePageQueries::GetFrontStretcherDepth() const
{
    const CabinetUnit* u = Unit();
    return fStretchers ? fStretchers->GetFrontDepth() : u ? u->GetFrontTraverseDepth() : 0.0;
}

double InsidePageQueries::GetBackStretcherDepth() const
{
    const CabinetUnit* u = Unit();
    return fStretchers ? fStretchers->GetBackDepth() : u ? u->GetBackTraverseDepth() : 0.0;
}

// ---- the carcass ----

bool InsidePageQueries::HasTopBoard() const
{
    const CabinetUnit* u = Unit();
    // The && binds tighter than the ?:, so the test of u belongs to the fallback alone.
    return fCase ? fCase->HasBoard(CCaseTab::kTop) : u && u->HasTopBoard();
}

bool InsidePageQueries::HasBottomBoard() const
{
    const CabinetUnit* u = Unit();
    return fCase ? fCase->HasBoard(CCaseTab::kBottom) : u && u->HasBottomBoard();
}

bool InsidePageQueries::HasLeftSide() const
{
    const CabinetUnit* u = Unit();
    return fCase ? fCase->HasBoard(CCaseTab::kLeft) : u && u->HasLeftSide();
}

bool InsidePageQueries::HasRightSide() const
{
    const CabinetUnit* u = Unit();
    return fCase ? fCase->HasBoard(CCaseTab::kRight) : u && u->HasRightSide();
}

double InsidePageQueries::GetLeftSideThickness() const
{
    const CabinetUnit* u = Unit();
    // With its window open the page reads the edit again, so a thickness still being typed already
    // counts.
    return fCase ? fCase->ReadThickness(CCaseTab::kLeft) : u ? u->GetLeftSideThickness() : 0.0;
}

double InsidePageQueries::GetRightSideThickness() const
{
    const CabinetUnit* u = Unit();
    return fCase ? fCase->ReadThickness(CCaseTab::kRight) : u ? u->GetRightSideThickness() : 0.0;
}

double InsidePageQueries::GetTopBoardThickness() const
{
    const CabinetUnit* u = Unit();
    return fCase ? fCase->ReadThickness(CCaseTab::kTop) : u ? u->GetTopBoardThickness() : 0.0;
}

double InsidePageQueries::GetBottomBoardThickness() const
{
    const CabinetUnit* u = Unit();
    return fCase ? fCase->ReadThickness(CCaseTab::kBottom) : u ? u->GetBottomBoardThickness() : 0.0;
}

char InsidePageQueries::GetCornerJointKind(char position) const
{
    const int corner = CornerIndex(position);
    // An unknown letter is settled here, before the page or the unit is asked.
    if (corner < 0)
        return 'G';
    if (fCase)
        return fCase->GetCornerKind(corner);
    const CabinetUnit* u = Unit();
    return u ? u->GetCornerJointKind(position) : 'G';
}

char InsidePageQueries::GetInitialCornerKind(char position) const
{
    const int corner = CornerIndex(position);
    return corner < 0 ? 'G' : fInitialCorners[corner];
}

double InsidePageQueries::GetTopDistanceFront() const
{
    const CabinetUnit* u = Unit();
    // kTopFront is a control id, not an index; the page looks up its field from it.
    return fCase ? fCase->ReadDistance(CCaseTab::kTopFront) : u ? u->GetTopDistanceFront() : 0.0;
}

double InsidePageQueries::GetTopDistanceBack() const
{
    const CabinetUnit* u = Unit();
    return fCase ? fCase->ReadDistance(CCaseTab::kTopBack) : u ? u->GetTopDistanceBack() : 0.0;
}

double InsidePageQueries::GetBottomDistanceFront() const
{
    const CabinetUnit* u = Unit();
    return fCase ? fCase->ReadDistance(CCaseTab::kBottomFront) : u ? u->GetBottomDistanceFront() : 0.0;
}

double InsidePageQueries::GetBottomDistanceBack() const
{
    const CabinetUnit* u = Unit();
    return fCase ? fCase->ReadDistance(CCaseTab::kBottomBack) : u ? u->GetBottomDistanceBack() : 0.0;
}

double InsidePageQueries::ReadTopSetback() const
{
    const CabinetUnit* u = Unit();
    // The page returns the setback as entered, while its StoreValues writes 0.0 unless the
    // top-left corner is 'S'.
    return fCase ? fCase->ReadTopSetback() : u ? u->GetTopBackOffset() : 0.0;
}

double InsidePageQueries::ReadBottomSetback() const
{
    const CabinetUnit* u = Unit();
    return fCase ? fCase->ReadBottomSetback() : u ? u->GetBottomBackOffset() : 0.0;
}

void InsidePageQueries::SetTopSetback(double value)
{
    // Without the page the value is dropped; the unit is not written from here.
    if (fCase)
        fCase->SetTopSetback(value);
}

void InsidePageQueries::SetBottomSetback(double value)
{
    if (fCase)
        fCase->SetBottomSetback(value);
}
