// The reading chain of a unit's stored fitting records: each step runs once in the life of a drawing's
// unit, chosen by the version its records were written at, and the articles are brought up to the
// catalogue of today (successors of discontinued articles, missing suppliers).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "model/unit/InteriorModel.h"
#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteSalesTable.h"
#include "database/tables/SQLiteTable.h"
#include "model/unit/FittingList.h"
#include "model/fittings/FittingsTableCache.h"
#include "hostobjects/records/PositionsTexts.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "model/records/MillimetreScale.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr uint32_t kCodeBOXX = MakeTag('B', 'O', 'X', 'X');
constexpr uint32_t kCodeFAUF = MakeTag('F', 'A', 'U', 'F');

// The kinds whose records the split steps divide by side and whose last positions are recomputed:
// 0 connectors, 6 dowels, 7 caps, 8 sockets, and 16, which gets the same reference distances as 0.
bool IsJointKind(int16_t kind) { return kind == 0 || kind == 6 || kind == 7 || kind == 8 || kind == 16; }

// A node record with one of these letters belongs to one side already; with any other value its
// quantity still covers both sides.
bool IsNodeSide(char side) { return side == 'l' || side == 'L' || side == 'r' || side == 'R'; }

TXString TrimTrailingBlanks(const TXString& text)
{
    std::string s = text.bytes();
    while (!s.empty() && s.back() == ' ')
        s.pop_back();
    return TXString(s);
}

TXString Number(double value)
{
    char buffer[64];
    // Adding 0.0 turns a negative zero into a plain one, so a negated distance of 0 is written "0"
    // and not "-0". The format keeps six significant digits: 1234.567 becomes "1234.57".
    std::snprintf(buffer, sizeof buffer, "%g", value + 0.0);
    return TXString(buffer);
}

// The front tree of the unit for the steps that look at nodes: the one there, else one read from the
// front code (built remembers that it was made here). None without a front division.
FrontNode* TreeOf(CabinetUnit& unit, FrontAufteilungModel* model, bool& built)
{
    // Tells the caller who owns the tree: only a step that got built as true may free it, because
    // a tree found here belongs to an earlier step or to the unit's user.
    built = false;
    if (!model || !unit.HasFrontDivision())
        return nullptr;
    if (!model->GetRootNode()) {
        model->RebuildFrontTree(nullptr, false, false, 0);
        built = model->GetRootNode() != nullptr;
    }
    return model->GetRootNode();
}

FrontNode* NodeOf(FrontAufteilungModel* model, int32_t id)
{
    // Negative ids name parts of the unit rather than nodes, so they give null, as does a model
    // whose tree has not been read.
    return model && id >= 0 && model->GetRootNode() ? model->FindNode(id) : nullptr;
}

// A door hinged at its top or bottom edge opens horizontally.
bool DoorOpensHorizontally(const FrontNode& node)
{
    const char hinge = node.Door().GetHingeSide();
    return node.HasDoor() && (hinge == 'o' || hinge == 'u');
}

// Resolves one article id: kept when the table has it, else the successor that lists it among its former
// ids. Answers false (and reports) only when neither knows it; a missing table resolves nothing.
bool ResolveId(FittingsTableCache& cache, const char* table, int16_t label, TXString& id, bool& changed,
               TXString& report)
{
    SQLiteTable* t = cache.GetNamed(table);
    // Only an id that is present, and that an available table does not know, goes on to the search
    // for a successor.
    if (!t || id.IsEmpty() || t->FindById(id))
        return true;
    TXString successor;
    if (t->FindIdByFormerId(id, successor)) {
        id = successor;
        changed = true;
        return true;
    }
    // The id itself stays as it was; the caller gets one report line naming the group and the
    // article.
    report += GetConstructionGroupText(label) + ": " + id + "\r\n";
    return false;
}

}  // namespace

// ---- the chain ----

void UnitFittingsList::Upgrade(int16_t storedVersion, CabinetUnit& unit, Extended2DPoly* outline)
{
    {
        // The inner block ends this use of the tables before the reading is released below; keep
        // that order when adding steps.
        const FittingsTableCache::Use tables(fReading.Get());
        RunChain(storedVersion, unit, outline);
    }
    // The reading ends with the chain: its tables go (at the end of an open Reading).
    fReading.Release();
}

void UnitFittingsList::RunChain(int16_t storedVersion, CabinetUnit& unit, Extended2DPoly* outline)
{
    FrontAufteilungModel* model = unit.GetFrontAufteilungModel();
    // Each step tests the version the records were stored at, so an old unit runs through all
    // later steps in turn. Records stored at 216 skip the steps below 207, 214 and 216 and start
    // with the split of the front fittings; at 221 no numbered step runs. A new step belongs
    // behind those whose results it reads.
    const int16_t v = storedVersion;
    AdjustCornerConnectorDirections(unit);
    // This step goes by the version of the interior model, which is separate from that of the
    // fitting records.
    if (unit.GetInteriorModel() && unit.GetInteriorModel()->GetStoredVersion() <= 203)
        SetConnectorReferenceDistances();
    if (v < 207)
        SplitTwoSidedFittings(unit, model);
    if (v < 214)
        CopySocketValuesToDowels();
    if (v < 216)
        RewritePositionTexts();
    // The split answers true only when it had a tree, so the model is not null here and its tree
    // is still there to be stored.
    if (v < 217 && SplitFrontFittings(unit, model))
        model->StoreTreeAsFrontCode();
    if (v < 218) {
        RecomputeLastPositions(unit, outline);
        // Takes the back allowance out of the stored distance: 50 with an allowance of 8 becomes
        // 42. A second run would subtract it again, so the version test must stay.
        unit.SetHoleRowDistanceBack(unit.GetHoleRowDistanceBack() - unit.GetBackDepthAllowance());
    }
    if (v < 219) {
        TXString report;
        // Both steps run before the test, so a change by the first does not skip the second. When
        // the first leaves its tree for storing, the second finds it there and does not free it,
        // and one store covers both.
        const bool hinges = FixHingeSideCodes(unit, model);
        const bool articles = UpdateArticleIds(unit, model, report);
        if ((hinges || articles) && model)
            model->StoreTreeAsFrontCode();
        if (!report.IsEmpty()) {
            char name[64] = {};
            unit.GetUnitName(name);
            LWLogger::Instance().AddMessage(TXString(name) + "\r\n" + report);
        }
    }
    if (v < 220)
        ResetLevellerValues();
    if (v < 221) {
        std::vector<SupplierFailure> failures;
        // The supplier failures are alerted and logged below even when no supplier was filled in.
        if (FillMissingSuppliers(failures) && model) {
            bool built = false;
            if (TreeOf(unit, model, built))
                model->StoreTreeAsFrontCode();
        }
        AlertSupplierFailures(failures);
        LogFailedUpdates(failures);
    }
    // Runs at every reading, whatever the version, and comes last so that it looks up the articles
    // and suppliers as the steps above left them.
    RefreshAllFromCatalogue();
}

void UnitFittingsList::AdjustCornerConnectorDirections(CabinetUnit& unit) { unit.DeriveCornerDirections(); }

void UnitFittingsList::SetConnectorReferenceDistances()
{
    // 37 mm in the units of the drawing, for the first and the last reference distance alike.
    const double d = 37 * GetMillimetreScale();
    for (int16_t i = 0; i < fList.GetCount(); ++i) {
        FittingRecord& r = *fList.GetAt(i);
        if (r.GetFittingKind() == 0 || r.GetFittingKind() == 16) {
            r.SetD18(d);
            r.SetD19(d);
        }
    }
}

void UnitFittingsList::SplitTwoSidedFittings(CabinetUnit& unit, FrontAufteilungModel* model)
{
    bool built = false;
    // The tree may be missing here: the box records do not need it, and the front records are then
    // skipped because no node is found.
    TreeOf(unit, model, built);
    const bool hl = unit.HasLeftSide(), hr = unit.HasRightSide(), ht = unit.HasTopBoard(), hb = unit.HasBottomBoard();
    // Counting down keeps the indices still to come valid when a record is removed, and the copies
    // added behind the current one are not visited and split again.
    for (int16_t i = int16_t(fList.GetCount() - 1); i >= 0; --i) {
        FittingRecord& r = *fList.GetAt(i);
        if (!IsJointKind(r.GetFittingKind()))
            continue;
        // A box record without a side stands for all corners where a side meets the top or bottom
        // board: 'l' left top, 'L' left bottom, 'r' right top, 'R' right bottom. Each existing
        // corner gets a record with the full quantity. With both sides and a bottom but no top,
        // the record itself goes and 'L' and 'R' are added.
        if (r.GetComponentCode() == kCodeBOXX && (r.GetSide() == ' ' || r.GetSide() == 0)) {
            // Copied before the record is changed or removed, as the corner copies below are made
            // from it.
            const FittingRecord read = r;
            if (hl && ht)
                r.SetSide('l');
            else
                fList.RemoveAt(i);
            const auto copy = [&](char side) {
                FittingRecord c = read;
                c.SetSide(side);
                fList.Add(c);
            };
            if (hl && hb)
                copy('L');
            if (hr && ht)
                copy('r');
            if (hr && hb)
                copy('R');
        } else if (r.GetComponentCode() == kCodeFAUF) {
            // On a middle side the quantity covers both ends and is shared out: 6 becomes 3 for
            // 'l' and 3 for 'L'.
            const FrontNode* node = NodeOf(model, r.GetComponentId());
            if (!node || !node->IsMiddleSide())
                continue;
            r.SetSide('l');
            r.SetQuantity(int16_t(r.GetQuantity() / 2));
            FittingRecord c = r;
            c.SetSide('L');
            fList.Add(c);
        }
    }
    if (built)
        model->FreeTree();
}

void UnitFittingsList::CopySocketValuesToDowels()
{
    const auto sockets = FittingsTableCache::Sales(8);
    if (!sockets)
        return;
    for (int16_t i = 0; i < fList.GetCount(); ++i) {
        const FittingRecord socket = *fList.GetAt(i);
        if (socket.GetFittingKind() != 8)
            continue;
        // The dowel must sit at the same component, id and side as the socket; without one,
        // nothing is copied.
        FittingRecord* dowel = fList.FindOfKind(socket.GetComponentCode(), socket.GetComponentId(), socket.GetSide(), 6);
        // The search comes first because the two columns are then read from the row it found. A
        // socket article the table does not know leaves the dowel's values alone.
        if (dowel && sockets->FindById(socket.GetArticleId())) {
            dowel->SetD15(sockets->GetDouble(1));
            dowel->SetD25(sockets->GetDouble(2));
        }
    }
}

TXString UnitFittingsList::FormatPositionsText(double first, double last, int count)
{
    // A single fitting has no end position to describe and gives an empty text.
    return count > 1 ? TrimTrailingBlanks(BuildEndPositionsText(first, last, count)) : TXString();
}

void UnitFittingsList::RewritePositionTexts()
{
    for (int16_t i = 0; i < fList.GetCount(); ++i) {
        FittingRecord& r = *fList.GetAt(i);
        const int32_t id = r.GetComponentId();
        const bool node = id >= 0 && r.GetComponentCode() == kCodeFAUF;
        // Only records of the ids -4 to -1 and of front nodes are rewritten; the others keep their
        // text.
        if (!(id >= -4 && id <= -1) && !node)
            continue;
        int n = r.GetQuantity();
        // A node record without a side still counts both sides, so its text is written for half
        // the quantity: 8 fittings give 4 positions. SplitFrontFittings, which runs later, can
        // therefore halve the quantity and copy the text unchanged.
        if (node && !IsNodeSide(r.GetSide()))
            n /= 2;
        r.SetPositionsText(TrimTrailingBlanks(BuildEndPositionsText(r.GetD18(), r.GetD19(), n)));
    }
}

void UnitFittingsList::RewritePositionTextsForDefaults()
{
    for (int16_t i = 0; i < fList.GetCount(); ++i) {
        FittingRecord& r = *fList.GetAt(i);
        const int32_t id = r.GetComponentId();
        if (!(id >= -4 && id <= -1) && !(id >= 0 && r.GetComponentCode() == kCodeFAUF))
            continue;
        int n = r.GetQuantity();
        // Here the front record with id -1 is the one that counts both sides; records of real
        // nodes use their full quantity.
        if (id == -1 && r.GetComponentCode() == kCodeFAUF)
            n /= 2;
        // Writes the first distance, a 0 for each fitting in between and the last distance
        // negated. Four fittings with 37 and 50 give "37 0 0 -50", two give "37 -50", one gives
        // "37".
        TXString text = Number(r.GetD18()) + " ";
        for (int k = 2; k < std::min(n, 32767); ++k)
            text += "0 ";
        if (n > 1)
            text += Number(-r.GetD19());
        r.SetPositionsText(TrimTrailingBlanks(text));
    }
}

bool UnitFittingsList::SplitFrontFittings(CabinetUnit& unit, FrontAufteilungModel* model)
{
    bool built = false;
    if (!TreeOf(unit, model, built))
        return false;
    bool changed = false;
    for (int16_t i = int16_t(fList.GetCount() - 1); i >= 0; --i) {
        FittingRecord& r = *fList.GetAt(i);
        if (!IsJointKind(r.GetFittingKind()) || r.GetComponentCode() != kCodeFAUF)
            continue;
        FrontNode* node = NodeOf(model, r.GetComponentId());
        if (!node)
            continue;
        const char k = node->GetKindLetter();
        // Only nodes of the letters D and K, and flagged nodes whose door is hinged at the top or
        // bottom, carry fittings to be split into left and right.
        if (!(k == 'D' || k == 'K' || (node->GetLFlag() && DoorOpensHorizontally(*node))))
            continue;
        r.SetSide('l');
        r.SetQuantity(int16_t(r.GetQuantity() / 2));
        // Copied after the quantity is halved, so both records hold half: 4 becomes 2 on 'l' and 2
        // on 'r'. Id and position text stay the same on both.
        FittingRecord c = r;
        c.SetSide('r');
        fList.Add(c);
        // The node held one value and code for all its divisions in entry 0; entries 1 to 4 now
        // start out with the same. Several records of one node repeat this without changing the
        // result.
        for (int d = 1; d <= 4; ++d) {
            node->SetDivisionValue(d, node->GetDivisionValue(0));
            node->SetDivisionCode(d, node->GetDivisionCode(0));
        }
        changed = true;
    }
    if (changed) {
        CabinetUnit::SetChangedOnReading(true);
        // The caller writes the divisions back as front code: the tree stays for it.
        return true;
    }
    // Nothing to write back, so a tree made by this step goes again.
    if (built)
        model->FreeTree();
    return false;
}

void UnitFittingsList::SplitAllTwoSidedFittings()
{
    // Unlike SplitFrontFittings this halves every joint record, whatever its component or present
    // side, and leaves the front nodes alone. Calling it twice would halve the quantities twice.
    for (int16_t i = int16_t(fList.GetCount() - 1); i >= 0; --i) {
        FittingRecord& r = *fList.GetAt(i);
        if (!IsJointKind(r.GetFittingKind()))
            continue;
        r.SetSide('l');
        r.SetQuantity(int16_t(r.GetQuantity() / 2));
        FittingRecord c = r;
        c.SetSide('r');
        fList.Add(c);
    }
}

void UnitFittingsList::AppendAllCopies(const FittingList& other)
{
    // The cast only serves to read; the other list is not changed.
    FittingList& from = const_cast<FittingList&>(other);
    // The records are added from last to first: A, B, C arrive as C, B, A.
    for (int16_t i = int16_t(from.GetCount() - 1); i >= 0; --i)
        fList.Add(FittingRecord(*from.GetAt(i)));
}

void UnitFittingsList::RecomputeLastPositions(CabinetUnit& unit, Extended2DPoly* outline)
{
    FrontAufteilungModel* model = unit.HasFrontDivision() ? unit.GetFrontAufteilungModel() : nullptr;
    bool built = false;
    // With an outline the front is laid out in the unit's present dimensions, so that the node
    // depths read below fit them; without one the tree is only read from the front code.
    if (model && outline) {
        unit.SetDimensions(*outline, unit.GetWidth(), unit.GetHeight(), unit.GetDepth());
        model->LayoutFront(&unit, outline, 0);
    } else {
        TreeOf(unit, model, built);
    }
    const double b = unit.GetBackDepthAllowance();
    double s = 0, e = 0;
    bool nodeFlag = false;
    for (int16_t i = 0; i < fList.GetCount(); ++i) {
        FittingRecord& r = *fList.GetAt(i);
        if (!IsJointKind(r.GetFittingKind()))
            continue;
        if (r.GetComponentCode() == kCodeBOXX) {
            // Capital letters mean the bottom board, the others the top. s and e are the back and
            // front end of that board in the depth; a back traverse replaces the top board's
            // measures with its own.
            const bool lr = r.GetSide() == 'L' || r.GetSide() == 'R';
            if (lr) {
                // The back allowance counts only where the board has a back rebate. With an
                // allowance of 8, no distance at the back, a depth of 560 and 2 at the front, s is
                // 8 and e is 558.
                s = (unit.GetBackRebateBottom() != 0 ? b : 0) - unit.GetBottomDistanceBack();
                e = unit.GetDepth() - unit.GetBottomDistanceFront();
            } else {
                s = (unit.GetBackRebateTop() != 0 ? b : 0) -
                    (unit.HasBackTraverse() ? unit.GetBackTraverseRecessBack() : unit.GetTopDistanceBack());
                e = unit.HasBackTraverse() ? unit.GetBackTraverseDepth() : unit.GetDepth() - unit.GetTopDistanceFront();
            }
            nodeFlag = false;
        } else if (r.GetComponentId() >= 0) {
            const FrontNode* node = NodeOf(model, r.GetComponentId());
            if (!node) {
                // The next record moves into this index, so the index steps back to let the loop
                // meet it. A record whose node is not found is dropped.
                fList.RemoveAt(i--);
                continue;
            }
            s = (node->GetMode() == 2 ? 0 : b) - node->GetKindValue();
            e = node->GetUsableDepth(unit) - node->GetKindValue();
            nodeFlag = node->GetNFlag();
        }
        const double p = r.GetLastPosition(99999999);
        // A last position is measured from the front end unless it is negative and reaches at
        // least s from zero; the node flag forces the front end. With s 8 and e 558, 50 gives 508
        // and -5 gives 553, while -500 is only shifted by s and gives -492.
        const double last = (-p < s || nodeFlag) ? e - std::fabs(p) : p + s;
        // The stored texts end with a blank: the last entry is the one before it.
        std::string text = TrimTrailingBlanks(r.GetPositionsText()).bytes();
        // A semicolon is taken as the separator before a blank is. A text with a single entry has
        // neither and stays as it is.
        size_t cut = text.rfind(';');
        if (cut == std::string::npos)
            cut = text.rfind(' ');
        if (cut != std::string::npos && cut >= 1) {
            // Keeps the separator and replaces what follows it: "37 0 0 -50" with a new last
            // position of 508 becomes "37 0 0 508".
            text.resize(cut + 1);
            if (r.GetQuantity() > 1)
                text += Number(last).bytes();
            r.SetPositionsText(TXString(text));
        }
    }
    if (built)
        model->FreeTree();
}

bool UnitFittingsList::FixHingeSideCodes(CabinetUnit& unit, FrontAufteilungModel* model)
{
    bool built = false;
    if (!TreeOf(unit, model, built))
        return false;
    bool changed = false;
    for (int16_t i = int16_t(fList.GetCount() - 1); i >= 0; --i) {
        FrontNode* node = NodeOf(model, fList.GetAt(i)->GetComponentId());
        // Only flagged nodes that a fitting record refers to are looked at; a node without
        // fittings keeps its codes.
        if (!node || !node->GetLFlag())
            continue;
        const int32_t a = node->GetDivisionCode(1), c = node->GetDivisionCode(2);
        // Both codes must fit the way the door opens, in either order and also when equal. For a
        // door hinged at the side 'r' and 'l' stay, while 'l' and 'u' both become 'l'.
        const auto both = [a, c](char x, char y) { return (a == x || a == y) && (c == x || c == y); };
        const char wanted = DoorOpensHorizontally(*node) ? 'u' : 'l';
        const bool fine = wanted == 'u' ? both('o', 'u') : both('l', 'r');
        if (!fine) {
            node->SetDivisionCode(1, wanted);
            node->SetDivisionCode(2, wanted);
            changed = true;
        }
    }
    // A changed tree stays for the caller to store as front code; freeing it here would lose the
    // new codes.
    if (changed)
        CabinetUnit::SetChangedOnReading(true);
    else if (built)
        model->FreeTree();
    return changed;
}

bool UnitFittingsList::ResetLevellerValues()
{
    bool any = false;
    for (int16_t i = 0; i < fList.GetCount(); ++i) {
        FittingRecord& r = *fList.GetAt(i);
        if (r.GetFittingKind() != 20)
            continue;
        // Overwrites whatever was stored, so values set by the user survive only because the
        // version test runs this once.
        r.SetD12(90);
        r.SetD13(-90);
        r.SetD14(90);
        r.SetD15(-90);
        r.SetD16(0);
        any = true;
    }
    return any;
}

bool UnitFittingsList::UpdateArticleIds(CabinetUnit& unit, FrontAufteilungModel* model, TXString& report)
{
    bool built = false;
    if (!TreeOf(unit, model, built))
        return false;
    StepTables tables;
    FittingsTableCache& cache = tables.Get();
    bool changed = false;
    for (int16_t i = int16_t(fList.GetCount() - 1); i >= 0; --i) {
        FittingRecord& r = *fList.GetAt(i);
        TXString id = r.GetArticleId();
        // Set only when the record's own article was replaced. An id that neither the table nor a
        // successor knows stays in the record and appears only in the report.
        bool own = false;
        switch (r.GetFittingKind()) {
        case 2: ResolveId(cache, "hinges", kPartKindHinge, id, own, report); break;
        case 9: ResolveId(cache, "mountingplates", kPartKindMountingPlate, id, own, report); break;
        case 0: ResolveId(cache, "connectors", kPartKindConnector, id, own, report); break;
        case 6: ResolveId(cache, "dowels", kPartKindConnectorDowel, id, own, report); break;
        case 7: ResolveId(cache, "caps", kPartKindConnectorCap, id, own, report); break;
        case 8: ResolveId(cache, "sockets", kPartKindConnectorSocket, id, own, report); break;
        case 1: {
            ResolveId(cache, "sliders", kPartKindSlide, id, own, report);
            bool accessory = false;
            // For a runner the second accessory is the front fixture, the third the metal back and
            // the first the bottom profile. They share one flag, so one successor writes all three
            // back, the unchanged ones with their old ids.
            TXString fixture = r.GetSecondAccessoryId(), back = r.GetThirdAccessoryId(), bottom = r.GetFirstAccessoryId();
            ResolveId(cache, "frontfixtures", kPartKindSlideFrontFixture, fixture, accessory, report);
            ResolveId(cache, "backs", kPartKindSlideMetalBack, back, accessory, report);
            ResolveId(cache, "bottomprofiles", kPartKindSlideBottomFixture, bottom, accessory, report);
            if (accessory) {
                r.SetSecondAccessoryId(fixture);
                r.SetThirdAccessoryId(back);
                r.SetFirstAccessoryId(bottom);
                changed = true;
            }
            // The runner's drawer-side profile, by the runner as its former id.
            SQLiteTable* profiles = cache.GetNamed("drawerprofiles");
            TXString profile;
            // The id was resolved above, so a discontinued runner is looked up here under its
            // successor. Without a matching profile the stored one stays.
            if (profiles && profiles->FindIdByFormerId(id, profile)) {
                r.SetT4(profile);
                changed = true;
            }
            break;
        }
        default:
            break;
        }
        if (own) {
            r.SetArticleId(id);
            changed = true;
        }
    }
    if (changed)
        CabinetUnit::SetChangedOnReading(true);
    else if (built)
        model->FreeTree();
    return changed;
}

void UnitFittingsList::AlertSupplierFailures(const std::vector<SupplierFailure>& failures)
{
    if (failures.empty())
        return;
    // One alert covers all failures, and an article with several suppliers takes precedence:
    // counts of 0 and 3 together show the unknown supplier message, a count of 0 alone the
    // discontinued one.
    const bool several = std::any_of(failures.begin(), failures.end(), [](const SupplierFailure& f) { return f.count >= 2; });
    if (several)
        AlertCritical(GetMessageString(kMsgFittingSupplierUnknown), GetMessageString(kMsgFittingSupplierUnknownAdvice));
    else
        AlertCritical(GetMessageString(kMsgFittingsDiscontinued), GetMessageString(kMsgFittingsDiscontinuedAdvice));
}

void UnitFittingsList::LogFailedUpdates(const std::vector<SupplierFailure>& failures)
{
    // Unlike the alert, the log names each article with its own reason.
    for (const SupplierFailure& f : failures)
        LWLogger::Instance().AddMessage("Failed update of fitting: " + f.articleId + " - " +
                                        (f.count == 0 ? "missing" : "multiple suppliers"));
}

void UnitFittingsList::RefreshAllFromCatalogue()
{
    for (int16_t i = 0; i < fList.GetCount(); ++i) {
        // All four refreshes are called for each record, with no test of its kind here.
        RefreshKeepingSupplier(*fList.GetAt(i), [this](FittingRecord& r) {
            fList.RefreshHingeFitting(r);
            fList.RefreshDrawerRunner(r);
            fList.RefreshConnectorFitting(r);
            fList.RefreshClothesRail(r);
        });
    }
}
