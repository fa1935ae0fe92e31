/*
 * Answers the host's events for the cabinet object and lends the data tracker and the cabinet
 * commands the functions they call back. A regeneration reads the object's parameters and rebuilds
 * the cabinet from them. A button click or menu choice is first translated into a CabinetCommand
 * and then passed to RunCabinetCommand, which opens the undo step before anything changes. Palette
 * and context menu are each built from a constant table, and the two lookup functions have to stay
 * in step with those tables.
 */
#include "registration/CabinetObjectEvents.h"

#include "model/partlists/ExportPartList.h"

#include <iterator>

#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "LWNCBoards/export/PIOSymbolNameDialog.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "cabinet/object/EditCabinetUnit.h"
#include "cabinet/object/KMPIO.h"
#include "cabinet/object/KMPIOPreferencesDialog.h"
#include "cabinet/object/LWKMPIOStateListener.h"
#include "catalogue/MopsenDialog.h"
#include "core/text/CommandTitles.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/DataTracker.h"
#include "geometry/Extended2DPoly.h"
#include "core/text/Tolerance.h"
#include "materials/DocumentPreparation.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/UnitObjectRecords.h"
#include "registration/CommandFrame.h"
#include "registration/RegistrationForm.h"
#include "sdk/IExtendedProps.h"
#include "sdk/IHost.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostTraversal.h"
#include "sdk/IHostUndo.h"

namespace {

// Object Info widget ids of the cabinet's buttons and separators.
namespace CabinetWidget {
// These ids share one number space with the parameter widgets, whose ids are their indexes:
// OnWidgetPreparation sends both kinds through the same lambda. A new id must therefore differ
// from the parameter indexes as well as from the ids listed here.
constexpr int32_t kFrontDesign = 22;
constexpr int32_t kBack = 23;
constexpr int32_t kCase = 24;
constexpr int32_t kScribes = 25;
constexpr int32_t kFinishedTop = 26;
constexpr int32_t kPlinth = 27;
constexpr int32_t kConstruction = 28;
constexpr int32_t kShape = 29;
constexpr int32_t kDeriveParts = 30;
constexpr int32_t kSaveAsSymbol = 32;
constexpr int32_t kEdit = 33;
constexpr int32_t kSeparator1 = 34;
constexpr int32_t kSeparator2 = 35;
constexpr int32_t kLoadFromCatalogue = 36;
constexpr int32_t kFittings = 37;
}  // namespace CabinetWidget

// A row serves two loops: OnWidgetSetUp creates the widget from it, and OnWidgetPreparation sets
// its state by id. The label is a string number for GetControlString and is read for buttons only.
struct ButtonRow {
    int32_t id;
    int16_t kind;
    int16_t label;  // 0: none
};

// The palette's buttons and separators in their order.
constexpr ButtonRow kButtons[] = {
    {CabinetWidget::kEdit, WidgetKind::kButton, kCtlEdit},
    {CabinetWidget::kDeriveParts, WidgetKind::kButton, kCtlDeriveParts},
    {CabinetWidget::kSeparator1, WidgetKind::kSeparator, 0},
    {CabinetWidget::kFrontDesign, WidgetKind::kButton, kCtlFrontDesign},
    {CabinetWidget::kCase, WidgetKind::kButton, kCtlCase},
    {CabinetWidget::kBack, WidgetKind::kButton, kCtlBack},
    {CabinetWidget::kScribes, WidgetKind::kButton, kCtlScribes},
    {CabinetWidget::kFinishedTop, WidgetKind::kButton, kCtlFinishedTop},
    {CabinetWidget::kPlinth, WidgetKind::kButton, kCtlPlinth},
    {CabinetWidget::kConstruction, WidgetKind::kButton, kCtlConstruction},
    {CabinetWidget::kShape, WidgetKind::kButton, kCtlShape},
    {CabinetWidget::kFittings, WidgetKind::kButton, kCtlFittings},
    {CabinetWidget::kSeparator2, WidgetKind::kSeparator, 0},
    {CabinetWidget::kSaveAsSymbol, WidgetKind::kButton, kCtlSaveAsSymbol},
};

// The context menu's entries in their order (0: a separator).
constexpr int16_t kMenuEntries[] = {
    0, kCtlDeriveParts, 0, kCtlFrontDesign, kCtlCase, kCtlBack, kCtlScribes, kCtlFinishedTop, kCtlPlinth,
    kCtlConstruction, kCtlShape, kCtlFittings, kCtlSaveAsSymbol, 0,
};

// Widgets that work on one cabinet only.
bool IsSingleObjectWidget(int32_t id)
{
    // With more than one object selected these are greyed but stay visible. Buttons not named
    // here, such as Case or Plinth, stay enabled for a multiple selection.
    return id == CabinetWidget::kEdit || id == CabinetWidget::kLoadFromCatalogue || id == CabinetWidget::kFrontDesign ||
           id == CabinetWidget::kShape || id == CabinetWidget::kSaveAsSymbol || id == CabinetWidget::kFittings;
}

// Reads the six parameters and rebuilds the cabinet from them. A dimension that is missing or zero
// leaves the object as it is.
void OnCabinetRecalculate(MCObjectHandle object)
{
    // The zeros make a failed read recognisable: a dimension that ReadParameters does not fill in
    // stays 0 and ends the rebuild below.
    double width = 0, depth = 0, height = 0;
    int32_t insertionPoint = 0, sizeMode = 1;
    TXString name;
    KMPIO::ReadParameters(object, width, depth, height, insertionPoint, name, sizeMode);
    // The comparison has a tolerance, so a width of practically nothing counts as zero too. It
    // comes before PrepareDocument, so an object without usable dimensions is left before the
    // document is prepared.
    if (IsNearlyEqual(width, 0) || IsNearlyEqual(depth, 0) || IsNearlyEqual(height, 0))
        return;
    PrepareDocument();
    KMPIO::CreateWithValues(object, width, depth, height, insertionPoint, name, sizeMode);
}

}  // namespace

// Separator ids such as 34 fall to the default. RunCabinetCommand then returns without having
// opened an undo step.
CabinetCommand FindCabinetButtonCommand(int32_t widgetId)
{
    switch (widgetId) {
    case CabinetWidget::kEdit: return CabinetCommand::kEditCabinet;
    case CabinetWidget::kDeriveParts: return CabinetCommand::kDeriveCabinetParts;
    case CabinetWidget::kFrontDesign: return CabinetCommand::kEditCabinetFrontDesign;
    case CabinetWidget::kCase: return CabinetCommand::kEditCabinetCase;
    case CabinetWidget::kBack: return CabinetCommand::kEditCabinetBack;
    case CabinetWidget::kScribes: return CabinetCommand::kEditCabinetScribes;
    case CabinetWidget::kFinishedTop: return CabinetCommand::kEditCabinetFinishedTop;
    case CabinetWidget::kPlinth: return CabinetCommand::kEditCabinetPlinth;
    case CabinetWidget::kConstruction: return CabinetCommand::kEditCabinetConstruction;
    case CabinetWidget::kShape: return CabinetCommand::kEditCabinetShape;
    case CabinetWidget::kFittings: return CabinetCommand::kEditCabinetFittings;
    case CabinetWidget::kSaveAsSymbol: return CabinetCommand::kSaveCabinetAsSymbol;
    case CabinetWidget::kLoadFromCatalogue: return CabinetCommand::kLoadCabinetFromCatalogue;
    default: return CabinetCommand::kNone;
    }
}

CabinetCommand FindCabinetMenuCommand(int32_t entry)
{
    // The numbers are positions in kMenuEntries counted from 1. kCtlDeriveParts stands second,
    // hence 2; the separator behind it takes 3, so kCtlFrontDesign is 4. Adding, moving or
    // removing an entry in that table shifts the numbers after it, so both have to be changed
    // together.
    switch (entry) {
    case 1: return CabinetCommand::kLoadCabinetFromCatalogue;
    case 2: return CabinetCommand::kDeriveCabinetParts;
    case 4: return CabinetCommand::kEditCabinetFrontDesign;
    case 5: return CabinetCommand::kEditCabinetCase;
    case 6: return CabinetCommand::kEditCabinetBack;
    case 7: return CabinetCommand::kEditCabinetScribes;
    case 8: return CabinetCommand::kEditCabinetFinishedTop;
    case 9: return CabinetCommand::kEditCabinetPlinth;
    case 10: return CabinetCommand::kEditCabinetConstruction;
    case 11: return CabinetCommand::kEditCabinetShape;
    case 12: return CabinetCommand::kEditCabinetFittings;
    case 13: return CabinetCommand::kSaveCabinetAsSymbol;
    default: return CabinetCommand::kNone;
    }
}

void RunCabinetCommand(MCObjectHandle object, CabinetCommand command)
{
    // This has to come before PrepareUndo, or an id without a command would open an undo step with
    // nothing in it.
    if (command == CabinetCommand::kNone)
        return;
    IHostUndo& undo = Host().Undo();
    // Only the full edit dialog names its undo step here; the other commands pass an empty title.
    undo.PrepareUndo(UndoKind::kObjectEdit, command == CabinetCommand::kEditCabinet
                                                ? GetDialogCommandTitleString(kCmdTitleEditUnit)
                                                : TXString());
    // The object is registered before the command runs because undo needs its state from before
    // the change.
    if (command != CabinetCommand::kSaveCabinetAsSymbol && command != CabinetCommand::kLoadCabinetFromCatalogue)
        undo.AddBeforeChange(object);
    RunCabinetCommandOperation(command, object);
}

// ---- events ----

void CabinetObjectHandler::OnRegenerate(MCObjectHandle object)
{
    // The unit reads its document defaults, identifier formulas and materials from the data folder. A
    // regeneration runs at every reset: a folder problem is for the commands to report, not for each
    // rebuild.
    if (!IsProgramFoldersReady())
        CheckProgramFoldersQuietly();
    DataTrackerSuspendGuard changes;
    OnCabinetRecalculate(object);
}

int32_t CabinetObjectHandler::OnInitProperties(const char*)
{
    // Set for the type: the host applies them to every cabinet object.
    Host().PluginObjects().SetObjectProperty(nullptr, ObjectProperty::kResetOnMove, 1);
    // These three properties go through the extended interface. When the host does not supply it
    // they are skipped, and the event still counts as handled.
    if (auto props = QueryHostInterface<IExtendedProps>())
        for (int16_t property : {ObjectProperty::kResetOnRotate, ObjectProperty::kResetOnUndo, ObjectProperty::kHasWidgets})
            props->SetObjectProperty(nullptr, property, true);
    return ObjectEventAnswer::kHandled;
}

// Without a provider only the parameter widgets are left out. The buttons and separators are
// appended through calls that take the object instead, so they do not depend on it.
void CabinetObjectHandler::OnWidgetSetUp(MCObjectHandle object, IWidgetProvider* widgets)
{
    // The parameters' own widgets come first, each with its index as id.
    if (widgets)
        for (const PluginFieldSpec& field : CabinetParameterFields())
            widgets->AddParameterWidget(-1, field.name);
    for (const ButtonRow& row : kButtons) {
        if (row.kind == WidgetKind::kSeparator)
            Host().PluginObjects().AppendObjectWidget(object, WidgetKind::kSeparator, row.id, TXString(), 0);
        else
            AppendObjectButton(object, row.id, GetControlString(row.label));
    }
    Host().PluginObjects().SetObjectProperty(object, ObjectProperty::kCustomWidgets, 1);
}

// Works out the state of the palette from the whole current selection, not from the object the
// event names, which is ignored.
int32_t CabinetObjectHandler::OnWidgetPreparation(MCObjectHandle, IWidgetProvider* widgets)
{
    if (!widgets)
        return ObjectEventAnswer::kHandled;
    const std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
    EditableDimensionFlags editable;
    // A dimension stays editable only if each outline examined allows it. With two cabinets
    // selected, one of them fixed in width, editable.width turns false at that one and the width
    // field is greyed for both.
    for (MCObjectHandle h : selected) {
        // Once all three flags are false no further outline can change the result, so the
        // remaining ones are not read.
        if (!editable.width && !editable.height && !editable.depth)
            break;
        Extended2DPoly outline = ReadUnitOutline(h);
        const EditableDimensionFlags flags = GetEditableDimensionFlags(outline);
        editable.width = editable.width && flags.width;
        editable.height = editable.height && flags.height;
        editable.depth = editable.depth && flags.depth;
    }
    const bool several = selected.size() > 1;
    auto prepare = [&](int32_t id) {
        WidgetDefinition* w = widgets->GetWidgetByID(id);
        if (!w)
            return;
        const bool locked = (id == CabinetParameter::kWidth && !editable.width) ||
                            (id == CabinetParameter::kHeight && !editable.height) ||
                            (id == CabinetParameter::kDepth && !editable.depth);
        // Both flags are written on every pass, so a widget greyed for an earlier selection comes
        // back when its reason is gone.
        w->visible = true;
        w->enabled = true;
        // A greyed widget keeps the visible flag set above. Among the enabled ones, the insertion
        // point is the one that gets hidden.
        if ((several && IsSingleObjectWidget(id)) || locked)
            w->enabled = false;
        else
            w->visible = id != CabinetParameter::kInsertionPoint;
    };
    // This relies on the parameter ids lying between kName and kInsertionPoint; one numbered
    // outside that range would not be prepared. Ids the provider does not know are passed over by
    // the lambda.
    for (int32_t id = CabinetParameter::kName; id <= CabinetParameter::kInsertionPoint; ++id)
        prepare(id);
    for (const ButtonRow& row : kButtons)
        prepare(row.id);
    return ObjectEventAnswer::kWidgetsPrepared;
}

void CabinetObjectHandler::OnButton(MCObjectHandle object, int32_t widgetId)
{
    // The guard is declared first so that it lives until the command, including its undo
    // preparation, has returned.
    DataTrackerSuspendGuard changes;
    RunCabinetCommand(object, FindCabinetButtonCommand(widgetId));
}

// Does not go through RunCabinetCommand but keeps the same order: open the undo step with the edit
// title, register the object, then edit. A change to the undo handling there has to be repeated
// here.
int32_t CabinetObjectHandler::OnDoubleClickEdit(MCObjectHandle object)
{
    DataTrackerSuspendGuard changes;
    IHostUndo& undo = Host().Undo();
    undo.PrepareUndo(UndoKind::kObjectEdit, GetDialogCommandTitleString(kCmdTitleEditUnit));
    undo.AddBeforeChange(object);
    EditCabinetUnit(object);
    return ObjectEventAnswer::kHandled;
}

void CabinetObjectHandler::OnContextMenu(MCObjectHandle, IContextMenuBuilder* menu)
{
    if (!menu)
        return;
    // Each 0 adds an entry with an empty text, so separators take up a position too and the
    // numbers in FindCabinetMenuCommand hold.
    for (int16_t label : kMenuEntries)
        menu->AddEntry(label ? GetDialogControlString(label) : TXString());
}

void CabinetObjectHandler::OnContextMenuCommand(MCObjectHandle object, int32_t entry)
{
    DataTrackerSuspendGuard changes;
    RunCabinetCommand(object, FindCabinetMenuCommand(entry));
}

int32_t CabinetObjectHandler::OnPreferences(MCObjectHandle)
{
    DataTrackerSuspendGuard changes;
    return RunCabinetPreferences();
}

// ---- registration ----

ObjectTypeRow CabinetObjectRow()
{
    // The row carries the handler's address, so the handler has to outlive this call. Being
    // static, it is also the same one for every row made here.
    static CabinetObjectHandler handler;
    return {kCabinetObjectName, CabinetParameterFields(), &handler};
}

void RegisterCabinetServices()
{
    // The walkers leave it to the cabinet to skip units the tracker lists already.
    SetDataTrackerWriter(kCabinetObjectName, [](MCObjectHandle object) { KMPIO::RegisterIfUnknown(object); });
    SetDataTrackerDeferredFlush(&FlushDeferredCabinetRows);
    SetDataTrackerLinksDigest(&UnitLinksDigest);
    SetDataTrackerIdentifierReader(kCabinetObjectName, [](MCObjectHandle object) {
        // Only the carcass is requested, with null for the other records. If the unit's records
        // cannot be read, the answer is an empty identifier.
        CarcassRecord carcass(false);
        return ReadUnitRecordsFromHandle(object, &carcass, nullptr, nullptr) ? TXString(carcass.GetUnitId())
                                                                             : TXString();
    });
    // A notice inside a run, or where the program's folders are set up already, is that run's.
    RegisterCabinetStateListener([](const std::function<void()>& notice) {
        if (IsCommandFrameRunning() || GetProgramFoldersRecord()) {
            notice();
            return;
        }
        // Outside a run the notice gets a library entry of its own. The entry expects a number
        // back, hence the 0 after a notice that returns nothing.
        RunLibraryEntry(GetInstalledHost(), "cabinet notification", [&]() -> int32_t {
            notice();
            return 0;
        });
    });
    CabinetCommandServices::DeriveParts().Register(&PartLayoutCommand);
    CabinetCommandServices::ChooseFromLibrary().Register([] {
        std::vector<TXString> chosen;
        for (const TXString& name : BrowseCabinetObjectLibraries(true))
            chosen.push_back(name);
        return chosen;
    });
    CabinetCommandServices::AskSymbolName().Register([](TXString& name) {
        KMPIOSymbolNameDialog dialog(name);
        if (!dialog.Run())
            return false;
        // The caller's name is assigned only after the dialog was confirmed; the false above
        // reports a cancelled one.
        name = dialog.GetName();
        return true;
    });
}
