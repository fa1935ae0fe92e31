// Storing and applying the assignment to objects, its events, shelf checks and the command.

#include "lists/cutting/CuttingListAssignment.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/settings/DialogPreferences.h"
#include "core/text/LWTXString.h"
#include "core/text/LWTXStringArray.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWSelection.h"
#include "lists/cutting/AssignmentPickers.h"
#include "lists/cutting/DrawnPartTracking.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/ConstructionGroups.h"
#include "database/tables/Kanten.h"
#include "core/settings/SalesInfoInterface.h"
#include "lists/production/ArticleTables.h"
#include "database/views/ListBrowserColumn.h"
#include "database/views/ListBrowserView.h"
#include "dialogs/VWProgressDialog.h"
#include "geometry/Extended2DPoly.h"
#include "fittings/lists/AllgemeinerBeschlaegeDialog.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/FittingList.h"
#include "model/records/RecordTag.h"
#include "materials/MatSaveDialog.h"
#include "materials/MaterialAuswahlDialog.h"
#include "materials/MaterialPopup.h"
#include "core/files/ProgramFolders.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/DediroVedodir.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"
#include "model/materials/Platten.h"
#include "model/records/UnitObjectRecords.h"
#include "sdk/HostEnvironment.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostTraversal.h"
#include "lists/cutting/CuttingListAssignmentHelpers.h"

namespace {

// The part kind of an adjustable shelf.
constexpr int16_t kAdjustableShelfKind = 2;

}  // namespace

// Reads the pages into the record and leaves fields without a control as the caller filled them.
// The part kind comes from StorePartKind, which callers run first; only its automatic flag is
// taken here.
void StuecklisteZuweisenDialog::CollectRecord(CuttingListInfo& record)
{
    const char grains[3] = {'0', '1', '2'};
    const int16_t grain = GetSelectedChoiceIndex(kGrain);
    // Grain choices 0 to 2 become the texts "0" to "2"; no choice (a negative index) or one past
    // the list falls back to "2".
    const char g[2] = {grain >= 0 && grain < 3 ? grains[grain] : '2', 0};
    record.SetGrainFromText(g);
    record.SetAutoAssignPartKind(IsItemChecked(kAutoPartKind));
    const TXString quantity = GetItemText(kQuantity);
    char* end = nullptr;
    const long value = std::strtol(quantity.c_str(), &end, 10);
    // The number has to fill the whole field: "12" stores 12, while "12x" stops at the x and
    // leaves the record's quantity as it was. An empty field also ends on the terminator, hence
    // the separate test for it.
    if (!quantity.IsEmpty() && end && *end == 0)
        record.SetQuantity(int32_t(value));
    record.SetArticleNo(FromDialogText(GetItemText(kArticle)).c_str());
    // The group has no control of its own; it is held in the dialog beside the article.
    record.SetMaterialGroup(fBoardGroup.c_str());
    record.SetMaterialName(FromDialogText(GetItemText(kDescription)).c_str());
    record.SetAxisOrder(fAxes[0], fAxes[1], fAxes[2]);
    // Validation needs to know whether the object is flat, so this relies on fExtent still
    // belonging to the current object.
    record.ValidateAxisOrder(fExtent.flat);
    record.SetAutoUpdate(IsItemChecked(kAutoDimensions));
    record.SetLength(GetDimensionValue(kLength));
    record.SetWidth(GetDimensionValue(kWidth));
    record.SetThickness(GetDimensionValue(kThickness));
    record.SetDerived(false);
    // Assigned here: the lists keep these sizes, unless they follow the object or it changes size later
    // (the object's extents go with the record when it is written).
    record.SetDimensionsByHand(true);
    record.SetRemark(FromDialogText(GetItemText(kComment)).c_str());
    StoreFinish(record);
    record.SetAssignmentName(LinkedUnitId().c_str());
    record.SetPosition(ChosenPosition().c_str());
}

// Replaces the object's cutting-list record. The work is done on a copy because the charset
// conversion changes the texts, and ApplyToAll hands the same source to one object after another;
// converting the source itself would convert it again for the next object.
void StuecklisteZuweisenDialog::WriteRecordToObject(MCObjectHandle object, const CuttingListInfo& source)
{
    CADObject target(object);
    // The size the object has now: the lists measure it again once it differs.
    // The dialog's texts are the host set's; the stored record keeps the system set's.
    CuttingListInfo record(source);
    record.ConvertTextsToWindowsCharset();
    WorldCube cube;
    // When the host gives no bounds, the extents already in the source record are kept.
    if (Doc().Get3DBounds(object, cube))
        record.SetBodyExtents(cube);
    // Taken before the records change and completed by Rewrite after the last write; keep the
    // removal and both writes between the two.
    const TrackedDrawnPart before(object);
    // Rewriting the record keeps the object's fittings: "Apply to All" hands on no fittings.
    FittingList kept;
    // Has to come before the removal, which takes the fitting records along with the cutting-list
    // record. They are put back once the new record is written.
    ReadAssignedFittings(object, kept);
    RemoveCuttingListRecords(target);
    CNCInfo nc;
    WriteCuttingListInfo(target, record, nc);
    WriteAssignedFittings(object, kept);
    before.Rewrite();
}

// Writes the pages to the object being edited. An unsupported object is left untouched, and the
// index test also covers an empty list.
void StuecklisteZuweisenDialog::StoreCurrentObject()
{
    if (!fSupported || fCurrent >= fObjects.GetCount())
        return;
    const MCObjectHandle object = fObjects.GetAt(fCurrent).GetHandle();
    // The fields no page shows stay as the object has them.
    CuttingListInfo record;
    if (HasCuttingListRecord(object)) {
        CNCInfo nc;
        CollectCuttingListInfo(object, record, nc);
    }
    // The part kind has to be in the record before the shelf check below, which looks at nothing
    // but adjustable shelves.
    StorePartKind(record, object);
    CollectRecord(record);
    // A shelf that does not go into its cabinet is not that cabinet's board.
    if (!ShelfFitsLinkedUnit(record))
        record.SetAssignmentName("");
    WriteRecordToObject(object, record);
    // The record write has just restored the object's earlier fittings; the page's list now
    // replaces them, so fittings deleted on the page go from the object too.
    WritePageFittings(object);
}

// Without a loaded list the object's own fittings stay as they are, rather than being overwritten
// by an empty list.
void StuecklisteZuweisenDialog::WritePageFittings(MCObjectHandle object)
{
    if (!fFittings)
        return;
    const TrackedDrawnPart before(object);
    WriteAssignedFittings(object, *fFittings);
    before.Rewrite();
}

// Moves the editing to the clicked row. The drawing's selection follows, so the object being
// edited is the one selected there.
void StuecklisteZuweisenDialog::ChangeCurrentObject()
{
    const int16_t row = GetFirstSelectedRow(kObjectList);
    // A click past the rows keeps the object being edited.
    if (row < 0 || row >= fObjects.GetCount()) {
        SelectRowClamped(kObjectList, int16_t(fCurrent));
        return;
    }
    // A click on the row already shown would otherwise store the object and reload its pages for
    // nothing.
    if (row == fCurrent)
        return;
    // Must run while fCurrent still names the old row: the pages hold that object's values, and
    // after the change they would be written to the new one.
    StoreCurrentObject();
    Doc().SetSelected(fObjects.GetAt(fCurrent).GetHandle(), false);
    fCurrent = row;
    Doc().SetSelected(fObjects.GetAt(fCurrent).GetHandle(), true);
    ShowCurrentObject();
    UpdatePreview();
}

// Gives another object the page's values but keeps what depends on its own shape. An existing
// record keeps its axis order; an object without one gets its axes by falling size, so 300 x 19 x
// 600 takes z for length, x for width and y for thickness.
void StuecklisteZuweisenDialog::ApplyToObject(MCObjectHandle object, const CuttingListInfo& source)
{
    CuttingListInfo existing;
    CNCInfo nc;
    const bool had = CollectCuttingListInfo(object, existing, nc);
    const AssignmentExtent extent = MeasureAssignmentObject(object);
    CuttingListInfo copy(source);
    char a, b, c;
    if (had) {
        existing.GetAxisOrder(a, b, c);
    } else {
        DeriveAxisOrder(extent, a, b, c);
    }
    copy.SetAxisOrder(a, b, c);
    copy.ValidateAxisOrder(extent.flat);
    // Axes that remain unusable after validation, judged by the rule for flat or for solid
    // objects, give way to the default order.
    if (!(extent.flat ? copy.IsAxisOrderValid2D() : copy.IsAxisOrderValid3D()))
        copy.SetDefaultAxisOrder();
    // The object's own size is used when the page follows the object and the size is known, or
    // when there was no record. Otherwise the sizes on the page are copied as they stand, so a
    // typed 800 x 400 x 19 goes to each object that already has a record.
    if ((source.GetAutoUpdate() && extent.known) || !had) {
        // A flat object has no measured thickness, so the page's is set aside and put back: a 600
        // x 300 rectangle with 19 on the page becomes 600 x 300 x 19.
        const double thickness = copy.GetThickness();
        copy.SetDimensionsFromSizes(extent.size, extent.flat);
        if (extent.flat)
            copy.SetThickness(thickness);
        copy.SetAutoUpdate(source.GetAutoUpdate() && extent.known);
    } else {
        // These sizes were not measured on this object, so the record must not claim to follow it.
        copy.SetAutoUpdate(false);
    }
    WriteRecordToObject(object, copy);
}

// Collects the pages once and hands the result to the other objects through ApplyToObject, which
// adapts axes and sizes. The current object takes the record directly, since the axes and sizes on
// the page are already its own.
void StuecklisteZuweisenDialog::ApplyToAll()
{
    CuttingListInfo record;
    // No object is passed because the part kind is meant for the whole list, not for a single
    // member.
    StorePartKind(record, nullptr);
    CollectRecord(record);
    for (int32_t i = 0; i < fObjects.GetCount(); ++i)
        if (i != fCurrent)
            ApplyToObject(fObjects.GetAt(i).GetHandle(), record);
    // The current object takes the Fittings page's list too, as OK gives it: the edits are not lost to a Cancel.
    WriteRecordToObject(fObjects.GetAt(fCurrent).GetHandle(), record);
    WritePageFittings(fObjects.GetAt(fCurrent).GetHandle());
    UpdatePreview();
}

void StuecklisteZuweisenDialog::Remove()
{
    // Record and fitting records go; the NC information stays on the object.
    const MCObjectHandle object = fObjects.GetAt(fCurrent).GetHandle();
    const TrackedDrawnPart before(object);
    RemoveCuttingListRecords(CADObject(object));
    before.Rewrite();
    // The dialog ends as Cancel after this, so OnOK does not run and the preferences have to be
    // saved here.
    WritePreferences();
}

// Storing the current object is enough: the others were stored when the user moved off their rows.
void StuecklisteZuweisenDialog::OnOK()
{
    StoreCurrentObject();
    WritePreferences();
}

// The base class handles the event first, then the Finish page may claim it, and the switch takes
// the rest. The item is a reference, so changing it here tells the caller how to go on, as the
// removal does to close the dialog.
void StuecklisteZuweisenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (item == kTabControl && data >= 0 && size_t(data) < fPanes.size())
        fShownPane = fPanes[size_t(data)];
    // Comes after the pane is noted, so that the icon is refreshed for the tab just chosen.
    ShowMessageIcon();
    if (fSupported && HandleFinishEvent(int16_t(item)))
        return;
    switch (item) {
    case kUnitRenderMode:
    case kUnitView:
        OnUnitPreviewModeChosen(int16_t(item));
        break;
    case kPreviewLinked:
        UpdateUnitPreview();
        break;
    case kTabControl:
        // The data of a tab event is the tab's index, which fPanes turns into a pane id. The unit
        // list is filled when its tab is first opened, not with the dialog.
        if (data >= 0 && size_t(data) < fPanes.size() && fPanes[size_t(data)] == kLinkPane)
            FillUnitsOnFirstShow();
        break;
    case kUnitList:
    case -kUnitList:
        // A double click arrives as the negative item id, and the sign is passed on as the
        // double-click flag.
        if (data != -2)
            OnUnitListEvent(item < 0);
        break;
    case kProjectButton:
        EditJobData();
        break;
    case kDeleteFitting:
        DeleteSelectedFittings();
        break;
    case kFittingsList:
        EnableItem(kDeleteFitting, GetFirstSelectedRow(kFittingsList) >= 0);
        break;
    case kEditFittings:
    case -kFittingsList:
        EditFittings();
        break;
    case kFavorites:
        if (fSupported)
            ChooseFavorite();
        break;
    case kSaveFavorite:
        SaveFavorite();
        break;
    case kEditFavorites:
        fFavorites.RunEditFavorites();
        break;
    case kObjectList:
        ChangeCurrentObject();
        break;
    case kRenderMode:
    case kViewMode:
        OnPreviewModeChosen(int16_t(item));
        break;
    case kArticle:
        OnArticleChanged();
        break;
    case kDescription:
        DerivePartKind();
        break;
    case kDescriptionPicker:
        if (fSupported)
            PickDescription();
        break;
    case kArticleChooser:
        if (fSupported)
            ChooseArticle();
        break;
    case kPartKindPicker:
        // With the automatic part kind on, the kind is derived from the description, so a picked
        // one is not accepted.
        if (fSupported && !IsItemChecked(kAutoPartKind))
            PickPartKind();
        break;
    case kAutoPartKind:
        UpdateControls();
        DerivePartKind();
        break;
    case kThickness:
        OnThicknessChanged();
        break;
    case kLengthAxis:
    case kWidthAxis:
    case kThicknessAxis:
        OnAxisChosen(int16_t(item));
        break;
    case kAutoDimensions:
        fAutoDimensions = IsItemChecked(kAutoDimensions);
        UpdateControls();
        // Turning the option on brings back the measured sizes, keeping the entered thickness of a
        // flat object. Turning it off leaves the shown sizes as a starting point for typing.
        if (fAutoDimensions)
            ShowDimensions(fExtent.flat);
        break;
    case kApplyToAll:
        if (fSupported)
            ApplyToAll();
        break;
    case kRemove:
        if (fSupported) {
            Remove();
            // Ends as Cancel: nothing more is stored.
            item = 2;
        }
        break;
    default:
        break;
    }
}

RegisteredOperation<bool()>& AssignmentJobDataDialog::Run()
{
    // The function-local static is created on first use, so a registration made during program
    // start finds it whatever the order in which source files are initialised. Callers share this
    // one instance.
    static RegisteredOperation<bool()> operation("AssignmentJobDataDialog::Run");
    return operation;
}

RegisteredOperation<ShelfClearance()>& AssignmentShelfClearance::Read()
{
    static RegisteredOperation<ShelfClearance()> operation("AssignmentShelfClearance::Read");
    return operation;
}

// An opening of 562 x 500 with a clearance of 2 across, 10 in front and 5 behind takes a shelf of
// 560 x 485. A clearance larger than the opening gives a negative size, which no real shelf fits.
WorldPt LargestLooseShelf(double openingWidth, double openingDepth, const ShelfClearance& clearance)
{
    return WorldPt(openingWidth - clearance.width, openingDepth - clearance.front - clearance.back);
}

bool LooseShelfFits(const WorldPt& largest, double length, double width)
{
    // Absorbs floating-point rounding, so a shelf of exactly the largest size is not refused.
    constexpr double kTolerance = 1e-6;
    const auto fits = [&](double across, double deep) {
        return across <= largest.x + kTolerance && deep <= largest.y + kTolerance;
    };
    // With a largest shelf of 560 x 485, one listed as 480 x 560 fails the first way because 560
    // exceeds 485, but passes when turned.
    return fits(length, width) || fits(width, length);
}

namespace {

// The cabinet of that unit id in the drawing, symbol instances included; none when no object has it.
MCObjectHandle FindUnitObject(const TXString& unitId)
{
    MCObjectHandle found = nullptr;
    Host().Traversal().Traverse(TraversalCode::kDrawingAndSymbols, [&](MCObjectHandle h) {
        const int16_t type = Doc().GetObjectType(h);
        if (type != ObjectType::kPluginObject && type != ObjectType::kSymbol)
            return false;
        // Fresh for each object, so no id from an earlier candidate can be compared by mistake.
        // Unit ids match without regard to case.
        CarcassRecord carcass;
        if (ReadUnitRecordsFromObject(CADObject(h), &carcass, nullptr, nullptr) &&
            unitId.EqualNoCase(TXString(carcass.GetUnitId()).view()))
            found = h;
        return found != nullptr;
    });
    return found;
}

// The first "%s" of the text replaced.
TXString FillIn(const TXString& text, const TXString& value)
{
    std::string s = text.bytes();
    // Nested calls fill a text from left to right, the inner value first. A text without a
    // placeholder comes back unchanged.
    const size_t at = s.find("%s");
    if (at != std::string::npos)
        s.replace(at, 2, value.bytes());
    return TXString(s);
}

}  // namespace

// Refuses only what it can prove: another part kind, a part without a link, or a cabinet that is
// not found or cannot be loaded counts as fitting.
bool StuecklisteZuweisenDialog::ShelfFitsLinkedUnit(const CuttingListInfo& record)
{
    const TXString unitId = record.GetAssignmentName();
    if (record.GetPartType() != kAdjustableShelfKind || unitId.IsEmpty())
        return true;
    const MCObjectHandle cabinet = FindUnitObject(unitId);
    CabinetUnit unit(false);
    Extended2DPoly outline;
    if (!cabinet || !unit.LoadFromObject(&outline, CADObject(cabinet), false, false))
        return true;
    // A side the cabinet lacks takes nothing off: 600 wide with two 19 sides leaves 562, with one
    // side 581.
    const double openingWidth = unit.GetWidth() - (unit.HasLeftSide() ? unit.GetLeftSideThickness() : 0) -
                                (unit.HasRightSide() ? unit.GetRightSideThickness() : 0);
    const double openingDepth = unit.GetDepth() - unit.GetBackDepthAllowance();
    // The first call fetches the registered operation, the second runs it to read the preset's
    // clearance.
    const WorldPt largest = LargestLooseShelf(openingWidth, openingDepth, AssignmentShelfClearance::Read()());
    if (LooseShelfFits(largest, record.GetLength(), record.GetWidth()))
        return true;
    const auto sizes = [](double a, double b) { return LengthToDimensionText(a) + " x " + LengthToDimensionText(b); };
    // The first text names the shelf's size and the cabinet; the advice gives the clear opening
    // and then the largest shelf that goes into it.
    ShowCriticalAlert(FillIn(FillIn(GetDialogMessageString(kMsgShelfDoesNotFit),
                                    sizes(record.GetLength(), record.GetWidth())),
                             TXString(unit.GetCarcassRecord()->GetName())),
                      FillIn(FillIn(GetDialogMessageString(kMsgShelfAdvice), sizes(openingWidth, openingDepth)),
                             sizes(largest.x, largest.y)));
    return false;
}

// Tests a temporary record and writes nothing to the object. StoreCurrentObject repeats the shelf
// check because changing rows stores an object without passing through here.
bool StuecklisteZuweisenDialog::HasInputError()
{
    if (!fSupported || fCurrent >= fObjects.GetCount())
        return false;
    CuttingListInfo record;
    StorePartKind(record, nullptr);
    CollectRecord(record);
    return !ShelfFitsLinkedUnit(record);
}

bool AssignCuttingListInfoToSelection()
{
    const VWSelection selection;
    if (selection.IsEmpty()) {
        ShowCriticalAlert(TXString("No object selected."), TXString());
        return false;
    }
    if (!SelectionHasAssignableObject(selection)) {
        ShowCriticalAlert(GetDialogMessageString(kMsgNotAssignable), GetDialogMessageString(kMsgSelectValidTypes));
        return false;
    }
    // A mixed selection goes on only after the user agrees; an answer other than 1 ends the
    // command before the dialog opens.
    if (!SelectionAllAssignable(selection) &&
        AskQuestionRaw(GetDialogMessageString(kMsgMixedSelection), GetDialogMessageString(kMsgUnsupportedSkipped),
                       Ctl(kCtlOK), Ctl(kCtlCancel), 1) != 1)
        return false;
    // Kept apart from the document's selection, which the dialog changes as the user moves between
    // rows.
    const VWObjectList all(selection);
    bool ok = false;
    {
        StuecklisteZuweisenDialog dialog(all);
        ok = dialog.Run();
    }
    // Runs after the dialog is destroyed at the end of its block, and restores the user's
    // selection after OK and Cancel alike.
    VWSelection::SelectOnly(all);
    return ok;
}

bool RunCuttingListAssignmentCommand()
{
    int16_t rotated = 0;
    // A preference that cannot be read counts as no rotation, so the command still runs.
    if (Host().Application().GetPreference(HostPreference::kPlanRotation, rotated) && rotated) {
        ShowCriticalAlert(GetDialogMessageString(kMsgRotatedPlan), GetDialogMessageString(kMsgResetRotation));
        return false;
    }
    return AssignCuttingListInfoToSelection();
}

