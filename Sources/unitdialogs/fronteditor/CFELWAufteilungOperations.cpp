// The operations of the Division page that change the front tree: New, Edit, removing a division,
// fitting horizontal dividers to the drilling grid and a division size from a picked corner.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/text/MillimetreText.h"
#include "core/text/ResourceStrings.h"
#include "core/settings/HostDocumentUnits.h"
#include "fittings/doors/BaenderRemover.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontNode.h"
#include "fronts/division/FrontNodeCodes.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/fronteditor/CFELWAufteilungTab.h"
#include "unitdialogs/exchange/FAEckDlgNew.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

namespace {

constexpr int16_t kMessageDeleteDivisions = 18130;
constexpr int16_t kMessageLayoutFailed = 18116;
constexpr int16_t kMessageFeetSeparators = 18156;
constexpr int16_t kMessageNoHoleRow = 18183;
constexpr double kDefaultClusterSpacing = 32.0;
// The front-division records a direction change takes from a sub-segment.
constexpr int16_t kDirectionFittingKinds[] = {0, 6, 7, 8, 3, 16};

FELWPreferences& Prefs() { return *FELWPreferences::Instance(); }

TXString TrimTrailingBlanks(const TXString& text)
{
    // Blanks at the front stay; a text of nothing but blanks and tabs becomes empty.
    std::string s = text.bytes();
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.pop_back();
    return TXString(s);
}

std::vector<TXString> Split(const TXString& text, const char* separators)
{
    // Every character of the separator string splits on its own, and empty pieces are dropped.
    // "300; 400" split at "; " gives 300 and 400; split at ";" alone, the second piece keeps its
    // leading blank.
    std::vector<TXString> pieces;
    std::string piece;
    for (char c : text.bytes()) {
        if (std::strchr(separators, c)) {
            if (!piece.empty())
                pieces.emplace_back(piece);
            piece.clear();
        } else {
            piece += c;
        }
    }
    if (!piece.empty())
        pieces.emplace_back(piece);
    return pieces;
}

WorldPt UnitVector(const WorldPt& from, const WorldPt& to)
{
    const double dx = to.x - from.x, dy = to.y - from.y, l = std::hypot(dx, dy);
    // Coinciding points give a zero vector instead of a division by zero. CornerOffset then sees a
    // zero product and returns no offset.
    return l > 0 ? WorldPt{dx / l, dy / l} : WorldPt{0, 0};
}

// Compares within a small tolerance per axis, since computed coordinates rarely match to the last
// bit.
bool SamePoint(const WorldPt& a, const WorldPt& b) { return std::fabs(a.x - b.x) < 1e-6 && std::fabs(a.y - b.y) < 1e-6; }

// The corner where the edge of one side code meets the edge of the other on the ordered outline.
bool FindCorner(const Extended2DPoly& o, int codeA, int codeB, WorldPt& corner)
{
    const int n = o.CountVertices();
    for (int i = 0; i < n; ++i) {
        // The last edge is paired with the first, so a corner at the seam of the outline is found
        // too. The codes may meet in either order. If none match, the caller's corner is left
        // unchanged.
        const int next = (i + 1) % n;
        const int a = o.GetSideCode(i), b = o.GetSideCode(next);
        if ((a == codeA && b == codeB) || (a == codeB && b == codeA)) {
            corner = o.GetEndPoint(i);
            return true;
        }
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Small computations

int CFELWAufteilungTab::ShorthandCount(double available, double thickness, double value, bool plusOne)
{
    // Written as negated comparisons so that NaN is turned away as well.
    if (!(value > 0) || !(value + thickness > 0))
        return 0;
    // With n openings there are n - 1 dividers between them, so n * value + (n - 1) * thickness
    // has to fit; adding one thickness to both sides gives this quotient. For 1000 available,
    // thickness 19 and value 300 it is 1019 / 319, cut to 3, or 4 with plusOne.
    const double n = std::trunc((available + thickness) / (value + thickness)) + (plusOne ? 1 : 0);
    if (!std::isfinite(n))
        return 0;
    // Clamped while still a double, because converting a number too large for int is undefined. A
    // value wider than the space still gives 1.
    return int(std::clamp(n, 1.0, double(kMaxPositions)));
}

double CFELWAufteilungTab::GridShift(double distance, double spacing)
{
    if (!(spacing > 0))
        return 0;
    // To the nearer grid line: up by the distance to the next one, or down to the one below. The remainder
    // is taken into [0, spacing) first; a negative one would always send the divider down.
    double s = std::fmod(distance - spacing, spacing);
    if (s < 0)
        s += spacing;
    // With spacing 32, a distance of 10 leaves -22 from fmod, which is lifted to 10: the divider
    // moves up by 10. A distance of 20 becomes 20, which is more than 16, and so -12. Exactly
    // half, 16, still goes up.
    if (s > spacing / 2)
        s -= spacing;
    return s;
}

WorldPt CFELWAufteilungTab::CornerOffset(const WorldPt& a, const WorldPt& b, double tA, double tB)
{
    // These are the products of each direction with the other's left-hand normal. The offset
    // solved from them lies tA to the left of edge a and tB to the left of edge b, so the edges
    // must run with the interior on their left.
    const double aDotBPerp = a.x * -b.y + a.y * b.x;
    const double bDotAPerp = b.x * -a.y + b.y * a.x;
    // Edges in line meet in no corner: no offset.
    if (std::fabs(aDotBPerp) < 1e-12 || std::fabs(bDotAPerp) < 1e-12)
        return WorldPt{0, 0};
    // For a lower left corner with a = (1, 0), b = (0, -1), tA = 19 and tB = 16, the products are
    // 1 and -1, fa is 16 and fb is -19, and the offset comes out as (16, 19).
    const double fa = tB / aDotBPerp, fb = tA / bDotAPerp;
    return WorldPt{a.x * fa + b.x * fb, a.y * fa + b.y * fb};
}

double CFELWAufteilungTab::SlopeCorrection(double h, double c)
{
    // The squared sine belonging to cosine c. It is 0 for edges in line, where the quotient below
    // would have no finite value.
    const double s = 1 - c * c;
    if (!(s > 0))
        return 0;
    // The size of h times the cotangent of the angle. The sign comes from c, since h is squared: h
    // = 9.5 or -9.5 with c = 0.6 both give 9.5 / 0.8 * 0.6 = 7.125.
    return c * std::sqrt(h * h / s);
}

// ---------------------------------------------------------------------------------------------
// Helpers

FittingList* CFELWAufteilungTab::Fittings() const
{
    // Points into the unit's own list, so the result is not to be freed. It is null without a unit
    // or without fittings.
    return fUnit && fUnit->GetFittings() ? &fUnit->GetFittings()->GetList() : nullptr;
}

double CFELWAufteilungTab::ConvertValue(const TXString& value, TXString& dimensionText)
{
    // The conversion control serves as scratch space: the text goes in, is read back, parsed, and
    // written again in formatted form. The order matters, because dimensionText must be read after
    // the second write. Text that does not parse, or is not finite, counts as 0.
    SetItemText(kConversion, value);
    double length = 0;
    if (!ParseLength(GetItemText(kConversion), length) || !std::isfinite(length))
        length = 0;
    SetItemText(kConversion, FormatLength(length));
    dimensionText = GetItemText(kConversion);
    return length;
}

bool CFELWAufteilungTab::SplitValues(std::vector<TXString>& values)
{
    const bool feet = DocumentIsFeetAndInch();
    // In feet and inches a blank can be part of a size, so only semicolons separate there. Text
    // without one, even a single size, is refused outside mode 'g' rather than cut in the wrong
    // places.
    if (feet && fDivisionMode != 'g' && fDivisionText.bytes().find(';') == std::string::npos) {
        ShowInformMessage(kMessageFeetSeparators);
        return false;
    }
    values = Split(fDivisionText, feet ? ";" : "; ");
    return true;
}

void CFELWAufteilungTab::SetNodeDivision(FrontNode* node)
{
    node->SetOrientation(fDirection);
    node->SetSizeUnit(fDivisionMode);
    node->SetDimensionBasis(fMeasureKind);
    node->SetFrontDimensionFlag(fFrontMeasure);
    // With front measure off, the node keeps the gaps it had.
    if (fFrontMeasure)
        node->SetFrontGaps(fFrontGaps);
    // Changes the member itself, so a list of values split from the text earlier may no longer
    // match it.
    fDivisionText = TrimTrailingBlanks(fDivisionText);
}

FrontNode* CFELWAufteilungTab::CreateSubSegment(FrontNode* node, const TXString& value)
{
    TXString dimension;
    ConvertValue(value, dimension);
    // Mode 'm' stores the formatted length, the other modes the text as typed. The conversion runs
    // in either case, so the conversion control shows the last value handled.
    const TXString size = fDivisionMode == 'm' ? dimension : value;
    return node->AddChild(size.IsEmpty() ? "0" : size.c_str(), fUnit ? fUnit->GetFrontAufteilungModel() : nullptr);
}

void CFELWAufteilungTab::ApplyDividerDefaults(FrontNode* child, bool dividerOnly)
{
    FELWPreferences& p = Prefs();
    bool stop = false, doubled = false;
    const char a = ReadDividerKind(stop, doubled);
    const double t = p.GetThickness(a, stop, false);
    double f = p.GetFrontRecess(a, stop);
    if (fNode) {
        const double offset = fNode->GetFittingOffset(fNode, fUnit ? fUnit->GetFrontAufteilungModel() : nullptr);
        // The parent node's fitting offset pushes the divider further back, but does not bring it
        // forward. An offset of 0 counts as none, so a negative recess from the preferences is
        // kept.
        if (offset > f && offset != 0)
            f = offset;
    }
    // Without a thickness there is no board: the kind is stored as a blank and its measures as 0.
    if (t == 0)
        child->SetDivider(' ', 0, 0, 0);
    else
        child->SetDivider(a, f, a != ' ' ? t : 0, p.GetBackRecess(a));
    child->SetLDivider(stop, p.SchlagleisteBreite);
    child->SetPaired(doubled);
    child->SetAbschlussKind(1, p.MidAnschlussOben);
    child->SetAbschlussKind(2, p.MidAnschlussUnten);
    child->SetAbschlussKind(3, p.MidAnschlussObenDoppel);
    child->SetAbschlussKind(4, p.MidAnschlussUntenDoppel);
    // OnEdit stops here after a change of direction, so that existing sub-segments keep their part
    // kind, face frame and cluster settings.
    if (dividerOnly)
        return;
    child->SetDividerEndValue(FrontNode::IsShelf(a) ? p.FachbodenVerkuerztBoden : 0.0);
    child->SetNFlag(p.GetDepthDefinesRecess(a));
    // The depth is taken over only where the preferences let it define the recess.
    if (child->GetNFlag())
        child->SetNValue(p.GetDepth(a));
    child->SetKindValue(p.GetBackRecess(a));
    child->SetMode(p.GetBackDivision(a, stop));

    const ConstructionGroupRef group = p.GetPartKind(a, stop, false);
    child->SetDividerPartKind(group);
    if (fNode)
        child->SetElementFlag(fNode->GetElementFlag());

    // The direction is read from the parent, so the child must already hang in the tree when this
    // runs.
    if (fUnit && fUnit->HasFaceFrame() && child->GetParent()) {
        const char direction = child->GetParent()->GetOrientation();
        child->SetFaceFrameFlag(p.HasFaceFrame(direction));
        child->SetFaceFrameValue(1, p.GetFaceFrameWidth(direction));
        child->SetFaceFrameValue(2, p.GetFaceFrameOffset(direction));
        child->SetFaceFrameValue(3, p.GetFaceFrameAllowance(direction));
    }
    // The default is written into the shared preferences, not just into this child, so later
    // readers get 32 as well.
    if (p.ClusterBohrungenAbstand == 0)
        p.ClusterBohrungenAbstand = kDefaultClusterSpacing;
    child->SetClusterFlag(p.BohrCluster);
    child->SetClusterStepsBelow(p.ClusterBohrungenUnten);
    child->SetClusterStepsAbove(p.ClusterBohrungenOben);
    child->SetClusterValue(p.ClusterBohrungenAbstand);
    // The divider lies between the previous sibling and this child, so both are taken off the
    // grid.
    if (p.BohrCluster && group.GetId() == 2) {
        child->SetOnGrid(false);
        if (FrontNode* previous = child->GetPreviousSibling())
            previous->SetOnGrid(false);
    }
    if (FrontNode::IsHorizontalDivider(a)) {
        child->SetTRValue(1, p.TraversBreiteV);
        child->SetTRValue(2, p.TraversBreiteH);
    }
}

void CFELWAufteilungTab::ApplyFronts(FrontNode* child)
{
    if (!fUnit || !(fNewDoor || fNewDrawer || fNewBlindFront))
        return;
    int popup = kDoorPopup;
    CFrontElementPreset* preset = &fDoorPreset;
    if (fNewDrawer) {
        popup = kDrawerPopup;
        preset = &fDrawerPreset;
    } else if (fNewBlindFront) {
        popup = kBlindFrontPopup;
        preset = &fBlindFrontPreset;
    }
    int index = -1;
    TXString entry;
    GetComboSelection(popup, index, entry);
    // Without a file for the chosen entry, or when the child uses the document defaults, the
    // defaults set below remain as they are.
    const TXString file = preset->GetEntryFile(entry);
    if (fNewDoor) {
        child->ResetDoor(true);
        // The door is there before its favourites are read, so that their hinges are read for it.
        child->GetDoor().SetState(1);
        child->ApplyDoorDefaults(*fUnit);
        if (!child->UsesDocumentDefaults() && !file.IsEmpty())
            fUnit->LoadFrontElementPreset(*child, file, false, true);
    } else if (fNewDrawer) {
        child->ResetDrawer(true);
        // Defaults come before the favourite, so that the favourite's values win where both set
        // the same thing.
        child->ApplyDrawerDefaults(*fUnit);
        if (!child->UsesDocumentDefaults() && !file.IsEmpty())
            child->LoadDrawerPreset(file, false, fUnit);
        // Checked last, because the defaults or the favourite may have left the state at 0. A
        // higher state they set is kept.
        if (child->GetDrawer().GetState() <= 0)
            child->GetDrawer().SetState(1);
    } else {
        child->ApplyBlindFrontDefaults(*fUnit);
        if (!child->UsesDocumentDefaults() && !file.IsEmpty())
            fUnit->LoadFrontElementPreset(*child, file, true, true);
        if (child->GetBlindFront().GetState() <= 0)
            child->GetBlindFront().SetState(1);
    }
}

void CFELWAufteilungTab::CountNewDoorHinges(FrontNode* child)
{
    // The favourite's hinges came before the door had a size: laid out, it takes the count of its height.
    if (!fNewDoor || !fUnit || !child || !child->HasDoor())
        return;
    BaenderRemover remover(child, fUnit, Fittings());
    BaenderRemover::UpdateNodeHinges(child, remover, true);
}

void CFELWAufteilungTab::ApplyPreferences(FrontNode* child)
{
    const FELWPreferences& p = Prefs();
    // The first kind that fits decides, and a child of none of the three kinds is left alone. The
    // double-divider tick matters for partitions alone.
    if (child->IsMiddleSide())
        p.ApplyToPartition(*child, fUnit, GetCheck(kDoubleDividers) != 0);
    else if (child->IsShelf())
        p.ApplyToShelf(*child, fUnit);
    else if (child->IsConstructionBottom())
        p.ApplyToFixedShelf(*child, fUnit);
}

// ---------------------------------------------------------------------------------------------
// New and Edit

void CFELWAufteilungTab::OnNew()
{
    if (!fNode)
        return;
    // Everything that can refuse the input comes before the old division is removed, so a refusal
    // leaves the tree as it was.
    ReadControls();
    std::vector<TXString> values;
    if (!SplitValues(values))
        return;
    FrontNode* node = fNode;
    if (node->GetFirstChild()) {
        if (AskMessageQuestion(kMessageDeleteDivisions) != 1)
            return;
        node->RemoveDivision(Fittings());
    }
    FrontAufteilungModel* model = fUnit ? fUnit->GetFrontAufteilungModel() : nullptr;
    const std::string text = fDivisionText.bytes();
    // Shorthand: a size followed by "(" asks for as many openings of about that size as fit, and
    // "(-" for one more. The parenthesis must not come first, as there would be no size to read.
    const size_t open = text.find('(');
    if (open != std::string::npos && open > 0) {
        double v = 0;
        if (!ParseLength(TXString(text.substr(0, open)), v))
            v = 0;
        bool stop = false, doubled = false;
        const char kind = ReadDividerKind(stop, doubled);
        const double t = Prefs().GetThickness(kind, stop, false);
        const double a = node->GetClearSpan(model, fDirection);
        const bool plusOne = open + 1 < text.size() && text[open + 1] == '-';
        // A size of 0 or less leaves the text as typed.
        if (const int count = ShorthandCount(a, t, v, plusOne); count > 0) {
            // The typed size only served to find the count. For "300(" in a span of 1000 with
            // thickness 19 the text becomes "0 0 0", three sub-segments in mode 'g'.
            fDivisionMode = 'g';
            fMeasureKind = 'l';
            fFrontMeasure = false;
            fDivisionCount = count;
            std::string filled = "0";
            for (int i = 1; i < count; ++i)
                filled += " 0";
            fDivisionText = TXString(filled);
            // Split at blanks directly, because the text was just built with them; SplitValues
            // would look for semicolons in a document with feet and inches.
            values = Split(fDivisionText, " ");
        }
    }
    // Has to follow the shorthand, which may have changed the mode, the measure kind and the text.
    SetNodeDivision(node);
    for (const TXString& value : values) {
        FrontNode* child = CreateSubSegment(node, value);
        if (!child)
            continue;
        // The divider is set up before the fronts, and both before the layout, which needs the
        // thicknesses.
        ApplyDividerDefaults(child, false);
        ApplyFronts(child);
    }
    // Read back from the node, so the page shows what the tree holds and not what was typed.
    fDivisionText = node->GetSizeListText();
    fDivisionCount = node->CountChildren();
    ShowValues();
    // A division that cannot be laid out is taken back as a whole, not left partly placed.
    if (!node->Layout(model, 0, 0, true)) {
        node->RemoveDivision(Fittings());
        ShowCriticalMessage(kMessageLayoutFailed);
    }
    if (fEditor) {
        fEditor->NodeChanged(node);
        // The parent is redrawn where there is one; the root has none and is redrawn itself.
        fEditor->RedrawSegment(node->GetParent() ? node->GetParent() : node);
    }
    // The divider of a sub-segment lies before it: the first has none.
    for (FrontNode* child = node->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (!child->IsFirstChild())
            ApplyPreferences(child);
        // The hinge side and the hinge count depend on the neighbours and the height, so they are
        // settled after the layout.
        child->HingeOnTheEdgeWithABoard();
        CountNewDoorHinges(child);
    }
    OnValueChanged();
    FocusItem(kQuantity, true);
}

void CFELWAufteilungTab::OnEdit()
{
    if (!fNode)
        return;
    ReadControls();
    std::vector<TXString> values;
    if (!SplitValues(values))
        return;
    FrontNode* node = fNode;
    FrontAufteilungModel* model = fUnit ? fUnit->GetFrontAufteilungModel() : nullptr;
    if (fEditor)
        fEditor->ClearOtherTabs();
    // Must be read before SetNodeDivision overwrites the orientation; the loop compares against
    // it.
    const char oldDirection = node->GetOrientation();
    SetNodeDivision(node);
    // Split again because SetNodeDivision trimmed the text. With semicolons as separators, blanks
    // after the last one would otherwise count as one more value.
    values = Split(fDivisionText, DocumentIsFeetAndInch() ? ";" : "; ");
    std::vector<int> added;
    bool directionChanged = false;
    FrontNode* child = node->GetFirstChild();
    for (size_t i = 0; i < values.size(); ++i) {
        // More values than children: the surplus gets new sub-segments with defaults and fronts.
        // With three children and five values, positions 3 and 4 are added and remembered for the
        // work after the layout.
        if (!child) {
            child = node->AddChild("0", model);
            if (!child)
                break;
            ApplyDividerDefaults(child, false);
            ApplyFronts(child);
            added.push_back(int(i));
        }
        TXString dimension;
        ConvertValue(values[i], dimension);
        const TXString size = fDivisionMode == 'm' ? dimension : values[i];
        // An existing child only has its size text replaced, so its fronts and its own divisions
        // stay.
        child->SetSizeText(size.IsEmpty() ? "0" : size.c_str());
        if (fDirection != oldDirection) {
            // The old divider no longer fits the turned direction, so its kind and measures are
            // set anew, and the fitting records tied to it are removed before the preferences are
            // applied.
            ApplyDividerDefaults(child, true);
            if (FittingList* list = Fittings())
                for (int16_t kind : kDirectionFittingKinds)
                    list->RemoveByText(kCodeFAUF, child->GetId(), kind, FittingList::kAnySide, nullptr);
            ApplyPreferences(child);
            directionChanged = true;
        }
        child = child->GetNextSibling();
    }
    const int count = node->CountChildren();
    // A smaller count typed by the user cuts off the end of the row. With 5 children and a count
    // of 2, keep moves on one step to the second child and the three after it go. A count below 1
    // removes nothing.
    if (fDivisionCount >= 1 && fDivisionCount < count) {
        FrontNode* keep = node->GetFirstChild();
        for (int i = 1; keep && i < fDivisionCount; ++i)
            keep = keep->GetNextSibling();
        if (keep)
            keep->RemoveFollowingSiblings(Fittings());
    }
    // Both the door and the drawer receive the node's five front gaps, and this before the layout.
    if (node->GetFrontDimensionFlag())
        for (int i = 0; i < 5; ++i) {
            node->GetDoor().SetGap(i, node->GetFrontGap(i));
            node->GetDrawer().SetGap(i, node->GetFrontGap(i));
        }
    // The child count stays the number of children.
    node->CountChildren();
    node->Layout(model, 0, 0, true);
    int position = 0;
    for (FrontNode* c = node->GetFirstChild(); c; c = c->GetNextSibling(), ++position) {
        if (std::find(added.begin(), added.end(), position) == added.end())
            continue;
        // After a change of direction the loop above has already applied the preferences to each
        // child it handled, so they are not applied a second time.
        if (!directionChanged && position < fDivisionCount && !c->IsFirstChild())
            ApplyPreferences(c);
        c->HingeOnTheEdgeWithABoard();
        CountNewDoorHinges(c);
    }
    if (fEditor) {
        fEditor->NodeChanged(node);
        fEditor->RedrawSegment(node->GetParent() ? node->GetParent() : node);
    }
    OnValueChanged();
    FocusItem(kQuantity, true);
}

void CFELWAufteilungTab::DeleteDivisions()
{
    if (!fNode || AskMessageQuestion(kMessageDeleteDivisions) != 1)
        return;
    // The other tabs are cleared while the sub-segments still exist.
    if (fEditor)
        fEditor->ClearOtherTabs();
    fNode->RemoveDivision(Fittings());
    ShowValues();
    if (fEditor)
        fEditor->NodeChanged(fNode);
}

// ---------------------------------------------------------------------------------------------
// Fit to grid

void CFELWAufteilungTab::OnFitToGrid()
{
    if (!fNode || !fUnit)
        return;
    const double spacing = fUnit->GetGridSpacing();
    // Without a hole row, or with a spacing that gives no grid, nothing moves.
    if (!fUnit->HasHoleRow32() || !(spacing > 0)) {
        ShowInformMessage(kMessageNoHoleRow);
        return;
    }
    for (FrontNode* child = fNode->GetFirstChild(); child; child = child->GetNextSibling()) {
        if (child->IsFirstChild())
            continue;
        // The distance is read anew for each child, so it already reflects the dividers moved
        // before it.
        const double shift = GridShift(child->GetHoleGridDistance(*fUnit), spacing);
        child->MoveDividerBy(*fUnit, shift);
    }
    if (fEditor) {
        fEditor->NodeChanged(fNode);
        fEditor->RedrawSegment(fNode->GetParent() ? fNode->GetParent() : fNode);
    }
    ShowValues();
}

// ---------------------------------------------------------------------------------------------
// A size from a picked corner

void CFELWAufteilungTab::DefineIntersection(const WorldPt& p)
{
    if (!fNode)
        return;
    FAEckDlgNew dialog(nullptr, fEditor);
    if (dialog.DoModal() != ui::IDOK)
        return;
    const int k = dialog.GetCornerKind();
    int m = dialog.GetMaterialSide();
    const bool horizontal = fDirection == 'H';

    // The edges are ordered on a local outline, so that neighbouring indexes are neighbouring
    // edges, as FindCorner expects.
    Extended2DPoly outline = fNode->GetOutline();
    outline.OrderEdges();
    WorldPt o{0, 0};
    if (k == FAEckDlgNew::kCornerInner) {
        int from = -1, to = -1;
        // Looks for the edge that leaves p and the edge that arrives there. If p is not a corner
        // of the outline, one of them stays -1 and the offset stays 0.
        for (int i = 0; i < outline.CountVertices(); ++i) {
            if (from < 0 && SamePoint(outline.GetStartPoint(i), p))
                from = i;
            if (to < 0 && SamePoint(outline.GetEndPoint(i), p))
                to = i;
        }
        if (from >= 0 && to >= 0) {
            const WorldPt a = UnitVector(outline.GetStartPoint(from), outline.GetEndPoint(from));
            const WorldPt b = UnitVector(outline.GetStartPoint(to), outline.GetEndPoint(to));
            const double tA = fNode->GetBoardDimensionBySideCode(outline.GetSideCode(from), true);
            const double tB = fNode->GetBoardDimensionBySideCode(outline.GetSideCode(to), true);
            o = CornerOffset(a, b, tA, tB);
        }
    }
    // The measure starts at the lower or left end of the outline and runs over the sizes already
    // entered, so the new size counts from the last divider and not from the edge.
    double e = horizontal ? outline.GetMinY() + o.y : outline.GetMinX() + o.x;
    for (const TXString& value : Split(GetItemText(kValues), "; "))
        e += ParseDecimalText(value);
    if (const FrontNode* second = fNode->GetSecondChild(); second && second->HasDivider() && second->IsPaired())
        e *= 2;

    const double t = Prefs().GetThickness(horizontal ? 'K' : 'M', false, false);
    // The left has the smaller x but the top the larger y, so the two sides are exchanged for a
    // horizontal divider before the sign is chosen. With t = 19, left gives -9.5 and top gives
    // 9.5; any other choice gives 0.
    if (horizontal && (m == FAEckDlgNew::kSideLeftTop || m == FAEckDlgNew::kSideRightBottom))
        m = m == FAEckDlgNew::kSideLeftTop ? FAEckDlgNew::kSideRightBottom : FAEckDlgNew::kSideLeftTop;
    double h = m == FAEckDlgNew::kSideLeftTop ? -t / 2 : m == FAEckDlgNew::kSideRightBottom ? t / 2 : 0.0;

    WorldPt q3, q4;
    const bool hasQ3 = FindCorner(outline, 3, 1, q3), hasQ4 = FindCorner(outline, 4, 1, q4);
    if (hasQ3 && hasQ4) {
        const double d3 = std::hypot(p.x - q3.x, p.y - q3.y), d4 = std::hypot(p.x - q4.x, p.y - q4.y);
        // A larger d4 means that p lies nearer to the corner of codes 3 and 1, and which neighbour
        // is tested depends on that.
        const bool applies = d4 > d3 ? fNode->IsMiddleSide() : fNode->GetSideNeighbour2() > 0;
        // Only an outer corner is corrected for the slope. The cosine is passed without its sign,
        // so the correction does not reduce h.
        if (applies && k == FAEckDlgNew::kCornerOuter)
            h += SlopeCorrection(h, std::fabs(outline.CornerCosine(3, 1)));
    }
    // For a vertical divider with the outline starting at 0, sizes 300 and 400 entered, h = -9.5
    // and p.x = 1200, the new size is 1200 - 690.5 = 509.5.
    double v = (horizontal ? p.y : p.x) - (e + h);
    if (!std::isfinite(v))
        v = 0;
    char number[64];
    // The format keeps six significant digits, so 1234.567 goes on as 1234.57.
    std::snprintf(number, sizeof number, " %g ", v);
    TXString dimension;
    ConvertValue(TXString(number), dimension);
    // Appended to the sizes already there, so corners picked one after another build up the list,
    // each counting from the one before.
    SetItemText(kValues, GetItemText(kValues) + " " + dimension, true);
    FocusItem(kValues, true);
    // The new size is a length up to the middle of the divider, as h took in half its thickness.
    // The measuring options are set to match, or the number would be read in another sense.
    for (int control : {int(kPercentage), int(kEqual), int(kProportional)})
        SetCheck(control, false);
    SetCheck(kAbsolute, true);
    SetCheck(kFrontMeasure, false);
    SetCheck(kInside, false);
    SetCheck(kCentres, true);
    RedrawItem(kMeasurePicture, true);
}
