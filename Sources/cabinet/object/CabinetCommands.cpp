/*
 * Runs the commands of a cabinet object. The detail commands share one path: RunDetailCommand
 * loads the unit into a KMUIDriver, opens a registered dialog on it and, after OK, updates and
 * selects the object and carries the change to the other selected cabinets. What travels is
 * described by a Carry: a filter for fittings, a function for unit values and a getter for one
 * model record. Commands limited to one object ask RequireSingleSelection first and stop when it
 * answers true. RunCabinetCommandOperation leads from a command value to its function.
 */
#include "cabinet/object/CabinetCommands.h"

#include <functional>

#include "cabinet/object/EditCabinetUnit.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/PolyDialog.h"
#include "cabinet/object/TopDialogNew.h"
#include "cabinet/object/UnitDialogs.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/objects/VWSelection.h"
#include "materials/GuiResourceCheck.h"
#include "materials/MaterialDialogLW.h"
#include "model/unit/BackModel.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/FittingList.h"
#include "model/unit/InteriorModel.h"
#include "model/unit/MaterialManagerProxy.h"
#include "model/unit/PlinthModel.h"
#include "model/unit/TopModel.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

namespace {

constexpr uint32_t kCodeBack = MakeTag('B', 'A', 'C', 'K');
constexpr uint32_t kCodeFillings = MakeTag('F', 'I', 'L', 'L');
constexpr uint32_t kCodeTop = MakeTag('T', 'O', 'P', 'P');

// The carcass components: bottom, top, left and right side.
bool OnCarcassComponent(const FittingRecord& r) { return r.GetComponentId() >= -4 && r.GetComponentId() <= -1; }

using FittingKind = std::function<bool(const FittingRecord&)>;

// Returns copies of the records, so the result stays usable while lists are changed. The list
// order is kept, and no match gives an empty vector.
std::vector<FittingRecord> Snapshot(CabinetUnit& unit, const FittingKind& kind)
{
    std::vector<FittingRecord> records;
    FittingList& list = unit.GetFittings()->GetList();
    for (int16_t i = 0; i < list.GetCount(); ++i)
        if (kind(*list.GetAt(i)))
            records.push_back(*list.GetAt(i));
    return records;
}

// Swaps the unit's fittings of one kind for the snapshot and leaves the other kinds alone. An
// empty snapshot therefore just removes the kind.
void ReplaceFittings(CabinetUnit& unit, const FittingKind& kind, const std::vector<FittingRecord>& snapshot)
{
    FittingList& list = unit.GetFittings()->GetList();
    // Runs from the back because a removal shifts the entries behind it. With matches at 1 and 3
    // of five entries, 3 goes first and 1 is still at its place; counting upwards would skip the
    // entry that moves into a freed position.
    for (int16_t i = list.GetCount() - 1; i >= 0; --i)
        if (kind(*list.GetAt(i)))
            list.RemoveAt(i);
    for (const FittingRecord& r : snapshot)
        list.Add(r);
}

// What a command carries to the other selected cabinets.
struct Carry {
    FittingKind fittings;  // empty: none
    std::function<void(CabinetUnit& from, CabinetUnit& to)> carcass;
    // Getter for the model whose record is copied whole; when it is empty or answers null, no
    // record is copied.
    std::function<UnitModelBase*(CabinetUnit&)> model;
};

// Copies the carcass values held in the unit itself; the interior model travels separately as a
// record. A further unit value that the interior command should carry has to be added here, or the
// other cabinets keep their old one.
void CopyInteriorCarcassValues(CabinetUnit& from, CabinetUnit& to)
{
    to.SetBottomBoardThickness(from.GetBottomBoardThickness());
    to.SetTopBoardThickness(from.GetTopBoardThickness());
    to.SetLeftSideThickness(from.GetLeftSideThickness());
    to.SetRightSideThickness(from.GetRightSideThickness());
    to.SetHasLeftSide(from.HasLeftSide());
    to.SetHasRightSide(from.HasRightSide());
    to.SetHasTopBoard(from.HasTopBoard());
    to.SetHasBottomBoard(from.HasBottomBoard());
    to.SetGridStartOffset(from.GetGridStartOffset());
    to.SetGridEndOffset(from.GetGridEndOffset());
    to.SetGridSpacing(from.GetGridSpacing());
    to.SetEnteredGridStartOffset(from.GetEnteredGridStartOffset());
    to.SetEnteredGridEndOffset(from.GetEnteredGridEndOffset());
    to.SetHasPlinthHoleRow(from.HasPlinthHoleRow());
    to.SetHasHoleRow32(from.HasHoleRow32());
    to.SetHasCentredHoleRow(from.HasCentredHoleRow());
    to.SetShelfOverhangLeftTop(from.GetShelfOverhangLeftTop());
    to.SetShelfOverhangRightTop(from.GetShelfOverhangRightTop());
    to.SetShelfOverhangLeftBottom(from.GetShelfOverhangLeftBottom());
    to.SetShelfOverhangRightBottom(from.GetShelfOverhangRightBottom());
}

// Every other selected cabinet takes the edited unit's values of the command; its name, sizes and all
// else stay its own. Objects without unit records take no part.
void CarryToOtherSelected(KMUIDriver& edited, const Carry& carry)
{
    // Read after UpdateAndSelect has selected the edited object, so a count of one means there is
    // no other cabinet to change.
    const VWSelection selection;
    if (selection.GetCount() <= 1)
        return;
    std::vector<FittingRecord> snapshot;
    if (carry.fittings)
        snapshot = Snapshot(edited.GetUnit(), carry.fittings);
    for (int32_t i = 0; i < selection.GetCount(); ++i) {
        const MCObjectHandle h = selection.GetAt(i).GetHandle();
        if (h == edited.GetObjectHandle() || !KMPIO::IsUnit(h))
            continue;
        KMUIDriver other(h);
        if (carry.carcass)
            carry.carcass(edited.GetUnit(), other.GetUnit());
        if (carry.fittings)
            ReplaceFittings(other.GetUnit(), carry.fittings, snapshot);
        // The records are written whole, then the command's record is the edited unit's exact copy.
        other.Store();
        // Has to come after Store, which would otherwise write the target's own model over the
        // copied record.
        if (carry.model)
            if (UnitModelBase* model = carry.model(edited.GetUnit()))
                other.ReplaceModelRecord(*model);
        Host().Document().ResetObject(h);
        Host().Document().SetSelected(h, true);
    }
}

// Updates the object first and removes invalid fittings afterwards, so the removal works on what
// Update has left. CarryToOtherSelected counts on the selection made here.
void UpdateAndSelect(KMUIDriver& driver)
{
    driver.Update();
    KMUIDriver::RemoveInvalidFittingsOf(driver.GetObjectHandle());
    Host().Document().SetSelected(driver.GetObjectHandle(), true);
}

// Opens a detail dialog on the object's unit; after OK updates it and carries it to the other selection.
// A dialog that is not there yet leaves everything as it is.
int RunDetailCommand(MCObjectHandle object, const UnitDialogs::DetailDialog& dialog, const Carry& carry,
                     const std::function<void(CabinetUnit&)>& afterOk = {})
{
    if (!object || !dialog.IsRegistered())
        return kCabinetCommandCancelled;
    KMUIDriver driver(object);
    bool confirmed = false;
    {
        // The inner block ends the resource check as soon as the dialog closes, before the update
        // of the object begins.
        GuiResourceCheck resources;
        confirmed = dialog(driver.GetUnit(), driver.GetOutline());
    }
    if (!confirmed)
        return kCabinetCommandCancelled;
    // Runs before the update, so its changes go into the same update as the dialog's and into the
    // snapshot taken for the other cabinets.
    if (afterOk)
        afterOk(driver.GetUnit());
    UpdateAndSelect(driver);
    CarryToOtherSelected(driver, carry);
    return kCabinetCommandDone;
}

}  // namespace

bool RequireSingleSelection() { return VWSelection().CheckSingleSelection(); }

// Carries the fittings with component ids -4 to -1, the carcass values and the interior model. A
// fitting with id -2 is replaced in the other cabinets, one with id 0 or above is left as it is.
int EditCabinetInterior(MCObjectHandle object)
{
    const Carry carry{&OnCarcassComponent, &CopyInteriorCarcassValues,
                      [](CabinetUnit& u) -> UnitModelBase* { return u.GetInteriorModel(); }};
    // Refreshes the edited unit's fittings for the changed carcass, which needs both fittings and
    // an outline and is skipped when either is missing. The other cabinets receive the resulting
    // records as they are.
    return RunDetailCommand(object, UnitDialogs::EditInterior(), carry, [](CabinetUnit& unit) {
        if (unit.GetFittings())
            if (Extended2DPoly* outline = unit.GetOutline())
                unit.GetFittings()->RefreshForUnit(unit, *outline);
    });
}

// Picks the fittings by component code alone, without the carcass id test that fillings and top
// add.
int EditCabinetBack(MCObjectHandle object)
{
    const Carry carry{[](const FittingRecord& r) { return r.GetComponentCode() == kCodeBack; },
                      [](CabinetUnit& from, CabinetUnit& to) { to.SetHasBack(from.HasBack()); },
                      [](CabinetUnit& u) -> UnitModelBase* { return u.GetBackModel(); }};
    return RunDetailCommand(object, UnitDialogs::EditBack(), carry);
}

int EditCabinetPlinth(MCObjectHandle object)
{
    const Carry carry{[](const FittingRecord& r) { return r.GetComponentCode() == PlinthModel::kComponentCode; },
                      [](CabinetUnit& from, CabinetUnit& to) {
                          // The face frame flag travels with the plinth but is property 1 of the
                          // interior model, whose record this command does not carry. It is
                          // therefore copied singly, and only when both units have an interior
                          // model; the rest of the target's interior stays its own.
                          bool faceFrame = false;
                          if (from.GetInteriorModel() && to.GetInteriorModel()) {
                              from.GetInteriorModel()->GetProperty(1, faceFrame);
                              to.GetInteriorModel()->SetProperty(1, faceFrame);
                          }
                          to.SetHasPlinth(from.HasPlinth());
                      },
                      [](CabinetUnit& u) -> UnitModelBase* { return u.GetPlinthModel(); }};
    return RunDetailCommand(object, UnitDialogs::EditPlinth(), carry);
}

int EditCabinetFillings(MCObjectHandle object)
{
    // A record counts only when it has both the fillings code and a carcass component id, so one
    // with the code but id 3 stays in place. No unit values are carried, hence the empty function.
    const Carry carry{[](const FittingRecord& r) { return r.GetComponentCode() == kCodeFillings && OnCarcassComponent(r); },
                      {}, [](CabinetUnit& u) -> UnitModelBase* { return u.GetFillingsModel(); }};
    return RunDetailCommand(object, UnitDialogs::EditFillings(), carry);
}

int EditCabinetTop(MCObjectHandle object)
{
    // Static, so the dialog is registered on the first call and found registered on later ones.
    // This has to precede RunDetailCommand, which cancels at once for an unregistered dialog.
    static UnitDialogs::DetailDialog topDialog("finished top");
    if (!topDialog.IsRegistered())
        topDialog.Register([](CabinetUnit& unit, Extended2DPoly&) { return RunFinishedTopDialog(unit); });
    const Carry carry{[](const FittingRecord& r) { return r.GetComponentCode() == kCodeTop && OnCarcassComponent(r); },
                      [](CabinetUnit& from, CabinetUnit& to) {
                          to.SetHasCover(from.HasCover());
                      },
                      [](CabinetUnit& u) -> UnitModelBase* { return u.GetTopModel(); }};
    return RunDetailCommand(object, topDialog, carry);
}

int EditCabinetMaterials(MCObjectHandle object)
{
    static UnitDialogs::DetailDialog materialDialog("materials");
    if (!materialDialog.IsRegistered())
        materialDialog.Register([](CabinetUnit& unit, Extended2DPoly&) {
            MaterialDialogLW dialog(nullptr, nullptr, &unit);
            return dialog.DoModal() == ui::IDOK;
        });
    // Only the material manager's record goes to the other cabinets; their fittings and unit
    // values are not touched.
    const Carry carry{{}, {}, [](CabinetUnit& u) -> UnitModelBase* { return u.GetMaterialManagerProxy(); }};
    return RunDetailCommand(object, materialDialog, carry);
}

int EditCabinetFronts(MCObjectHandle object)
{
    if (!object || RequireSingleSelection() || !UnitDialogs::EditFronts().IsRegistered())
        return kCabinetCommandCancelled;
    KMUIDriver driver(object);
    driver.PrepareFrontDivision();
    Extended2DPoly outline = FrontOutline(driver.GetOutline(), driver.GetUnit());
    TXString code;
    bool confirmed = false;
    {
        GuiResourceCheck resources;
        confirmed = UnitDialogs::EditFronts()(driver.GetFrontRoot(), outline, driver.GetUnit(), code);
    }
    if (!confirmed)
        return kCabinetCommandCancelled;
    // The code the dialog filled in is applied before the update, so that the update sees the new
    // fronts. Nothing is carried, as only one object can be selected here.
    driver.ApplyFrontCode(&code);
    UpdateAndSelect(driver);
    return kCabinetCommandDone;
}

int EditCabinetOutline(MCObjectHandle object)
{
    if (!object || RequireSingleSelection())
        return kCabinetCommandCancelled;
    KMUIDriver driver(object);
    bool confirmed = false;
    {
        GuiResourceCheck resources;
        confirmed = RunPolyDialog(driver.GetOutline(), &driver.GetUnit());
    }
    if (confirmed) {
        // A plan outline gives the unit its width and depth.
        if (driver.GetOutline().GetKind() == 0)
            driver.GetUnit().SetDimensionsFromOutline(driver.GetOutline(), 0);
        UpdateAndSelect(driver);
    }
    // Asked whether or not the dialog was confirmed: after Cancel with a requested export the
    // polygon is still drawn, while the result stays kCabinetCommandCancelled.
    if (driver.GetUnit().IsPolygonExportRequested())
        driver.DrawOutlinePolygon();
    return confirmed ? kCabinetCommandDone : kCabinetCommandCancelled;
}

int EditCabinetFittings(MCObjectHandle object)
{
    if (!object || RequireSingleSelection())
        return kCabinetCommandCancelled;
    // The empty Carry names nothing to copy, and the check above lets no more than one selected
    // object through anyway.
    return RunDetailCommand(object, UnitDialogs::EditFittings(), Carry{});
}

int DeriveCabinetParts(MCObjectHandle object)
{
    if (!object || !CabinetCommandServices::DeriveParts().IsRegistered())
        return kCabinetCommandCancelled;
    return CabinetCommandServices::DeriveParts()() ? kCabinetCommandDone : kCabinetCommandCancelled;
}

int CreateCabinetSymbol(MCObjectHandle object)
{
    if (!object || RequireSingleSelection() || !CabinetCommandServices::AskSymbolName().IsRegistered())
        return kCabinetCommandCancelled;
    TXString name = GetControlString(kCtlSymbol1);
    if (!CabinetCommandServices::AskSymbolName()(name))
        return kCabinetCommandCancelled;
    KMUIDriver driver(object);
    double width = 0, depth = 0, height = 0;
    TXString unitName;
    // The sizes are read from the object and passed on unchanged; unitName is filled as well but
    // not used, because the entered name takes its place.
    KMPIO::ReadBasicParameters(object, width, depth, height, unitName);
    driver.SetNameAndDimensions(width, depth, height, name);
    return driver.ConvertToCabinetObject(name) ? kCabinetCommandDone : kCabinetCommandCancelled;
}

int ReplaceCabinetFromLibrary(MCObjectHandle object)
{
    if (!object || RequireSingleSelection() || !CabinetCommandServices::ChooseFromLibrary().IsRegistered())
        return kCabinetCommandCancelled;
    const std::vector<TXString> names = CabinetCommandServices::ChooseFromLibrary()();
    if (names.empty())
        return kCabinetCommandCancelled;
    // Of the chosen names only the first is used. It has to name an object in the document that
    // contains a cabinet; otherwise the command cancels before a driver is made.
    const MCObjectHandle source = Host().Document().GetNamedObject(names.front());
    if (!source)
        return kCabinetCommandCancelled;
    const MCObjectHandle member = VWObjectHandle::FindMemberWithPluginName(VWObjectHandle(source), kCabinetObjectName);
    if (!member)
        return kCabinetCommandCancelled;
    KMUIDriver driver(object, member);
    driver.Update();
    return kCabinetCommandDone;
}

// The service accessors hold their operation in a function-local static, which is created on the
// first call. A service can thus be registered at start-up regardless of the order in which source
// files are initialised.
RegisteredOperation<bool()>& CabinetCommandServices::DeriveParts()
{
    static RegisteredOperation<bool()> operation("CabinetCommandServices::DeriveParts");
    return operation;
}

RegisteredOperation<bool(TXString&)>& CabinetCommandServices::AskSymbolName()
{
    static RegisteredOperation<bool(TXString&)> operation("CabinetCommandServices::AskSymbolName");
    return operation;
}

RegisteredOperation<std::vector<TXString>()>& CabinetCommandServices::ChooseFromLibrary()
{
    static RegisteredOperation<std::vector<TXString>()> operation("CabinetCommandServices::ChooseFromLibrary");
    return operation;
}

// Drops the result codes, so a caller cannot tell a cancelled command from a done one. There is no
// default branch, which lets a compiler warn when a new command value has no case.
void RunCabinetCommandOperation(CabinetCommand command, MCObjectHandle object)
{
    switch (command) {
    case CabinetCommand::kEditCabinet: EditCabinetUnit(object); break;
    case CabinetCommand::kDeriveCabinetParts: DeriveCabinetParts(object); break;
    case CabinetCommand::kEditCabinetFrontDesign: EditCabinetFronts(object); break;
    case CabinetCommand::kEditCabinetCase: EditCabinetInterior(object); break;
    case CabinetCommand::kEditCabinetBack: EditCabinetBack(object); break;
    case CabinetCommand::kEditCabinetScribes: EditCabinetFillings(object); break;
    case CabinetCommand::kEditCabinetFinishedTop: EditCabinetTop(object); break;
    case CabinetCommand::kEditCabinetPlinth: EditCabinetPlinth(object); break;
    case CabinetCommand::kEditCabinetConstruction: EditCabinetMaterials(object); break;
    case CabinetCommand::kEditCabinetShape: EditCabinetOutline(object); break;
    case CabinetCommand::kEditCabinetFittings: EditCabinetFittings(object); break;
    case CabinetCommand::kSaveCabinetAsSymbol: CreateCabinetSymbol(object); break;
    case CabinetCommand::kLoadCabinetFromCatalogue: ReplaceCabinetFromLibrary(object); break;
    case CabinetCommand::kNone: break;
    }
}
