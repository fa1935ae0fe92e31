/*
 * Asks for drawer mode, door mode and a layer, then explodes the selected cabinets with these
 * options. RunExplodeUnit checks the first selected object, runs ExplodeDlg and hands each
 * selected object to ExplodeSelectedObject, which drives an ExplodeViewWorker. The options travel
 * by reference, because the worker's target layer comes back in them and becomes the active layer
 * at the end.
 */
#include "cabinet/object/ExplodeUnitCommand.h"

#include <vector>

#include "core/text/ResourceStrings.h"
#include "formula/ExplodeViewWorker.h"
#include "hostobjects/objects/VWSelection.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/UnitObjectRecords.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

namespace {

constexpr int kTitleExplodeUnit = 20211;
// The position in this array is the mode number stored from the combo boxes, so the order matters
// although the text numbers are not ascending: entry 1 shows text 21604 and means mode 1.
constexpr int16_t kCommonModeTexts[3] = {21602, 21604, 21603};  // explode, separate center, grouped
constexpr int kHelpDefault = 1400;
constexpr int16_t kMsgSelectUnit = 18262;
constexpr int16_t kMsgConvertInstances = 18266;
constexpr size_t kLayerTextBytes = 4096;
// The view query's answer after which the layer-view operation runs, and its three arguments.
constexpr int16_t kLayerViewToApply = StandardView::kTopPlan;
constexpr int16_t kLayerViewArgument = 0;

// Accepts an object with readable unit records, or a symbol definition whose first member has
// them; further members are not looked at.
bool IsCabinetUnit(MCObjectHandle h)
{
    CarcassRecord carcass;
    if (ReadUnitRecordsFromHandle(h, &carcass, nullptr, nullptr))
        return true;
    IHostDocument& doc = Host().Document();
    return doc.GetObjectType(h) == ObjectType::kSymbolDefinition &&
           ReadUnitRecordsFromHandle(doc.FirstMember(h), &carcass, nullptr, nullptr);
}

MCObjectHandle FirstSelected() { return VWSelection::GetFirstSelected().GetHandle(); }

}  // namespace

ExplodeDlg::ExplodeDlg() : ExternalDialog(GetInstalledHost(), kTemplate, nullptr)
{
    BeginMessageMap();
    // Choosing or typing a layer name means a layer of its own.
    auto ownLayer = [this] {
        SetCheck(kLayer, true);
        SetCheck(kSameLayer, false);
    };
    OnCommandId(kLayerName, ui::CBN_SELCHANGE, ownLayer);
    OnCommandId(kLayerName, ui::CBN_EDITCHANGE, ownLayer);
    OnCommandId(kManual, ui::BN_CLICKED, [this] { ShowManual(); });
}

bool ExplodeDlg::OnInitDialog()
{
    ExternalDialog::OnInitDialog();
    return InitDialog();
}

bool ExplodeDlg::InitDialog()
{
    SetTitleById(kTitleExplodeUnit);
    SetStandardTexts();
    for (int combo : {kDoors, kDrawers}) {
        ClearCombo(combo);
        for (int16_t text : kCommonModeTexts)
            AddComboEntry(combo, GetCommonString(text));
        // Both combos start on entry 1, "separate center".
        SelectComboIndex(combo, 1);
    }
    ClearCombo(kLayerName);
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle layer = Host().Classes().FirstLayer(); layer; layer = doc.NextObject(layer))
        AddComboEntry(kLayerName, doc.GetObjectName(layer));
    SetHelpTextItem(kHelpField, kHelpDefault);
    AttachManualButton(kManual);
    // Starts on the same layer; the handlers set up in the constructor flip both check boxes once
    // a name is chosen or typed.
    SetCheck(kSameLayer, true);
    SetCheck(kLayer, false);
    FocusItem(kDoors, false);
    return true;
}

void ExplodeDlg::OnOK()
{
    // The controls are read before the base class handles OK, while the dialog still holds them.
    StoreValues();
    ExternalDialog::OnOK();
}

void ExplodeDlg::StoreValues()
{
    // Without a selected entry the index is negative and the mode keeps its previous value.
    auto mode = [this](int combo, int32_t& value) {
        const int index = GetComboIndex(combo);
        if (index >= 0 && index <= 2)
            value = index;
    };
    mode(kDrawers, fDrawerMode);
    mode(kDoors, fDoorMode);
    fSameLayer = GetCheck(kSameLayer) == 1;
    // The active layer's name is stored here, so callers get a layer name in either case and need
    // not know which box was checked.
    if (fSameLayer) {
        fLayerName = Host().Document().GetObjectName(Host().Classes().ActiveLayer());
        return;
    }
    std::vector<char> text(kLayerTextBytes, 0);
    GetItemTextBuffer(kLayerName, text.data(), int(text.size()));
    // Guarantees a terminated text even when the name fills the whole buffer; the next line then
    // cuts it to kMaxLayerName bytes.
    text.back() = 0;
    fLayerName = TXString(std::string(text.data()).substr(0, kMaxLayerName));
}

// Explodes one object. A symbol instance is converted to a group first, since the worker is not
// run on instances.
void ExplodeSelectedObject(MCObjectHandle object, ExplodeOptions& options)
{
    if (!object)
        return;
    IHostDocument& doc = Host().Document();
    // The host command works on the selection, so this instance must be the only thing selected;
    // the first selected object afterwards is taken as its replacement.
    if (doc.GetObjectType(object) == ObjectType::kSymbol) {
        // The host converts the selected instances; the group that replaced this one is selected.
        Host().Traversal().DeselectAll();
        doc.SetSelected(object, true);
        Host().Application().RunHostCommand(kConvertToGroupCommand, 1);
        object = FirstSelected();
    }
    // Reached with nothing selected after the conversion, or with an instance that was not
    // converted; the user is told and this object is skipped.
    if (!object || doc.GetObjectType(object) == ObjectType::kSymbol) {
        ShowCriticalMessage(kMsgConvertInstances);
        return;
    }
    ExplodeViewWorker worker(object);
    // Layer and modes must be set before Run. The target layer is read back afterwards; with
    // several objects the last one exploded decides which layer is reported.
    worker.PrepareTargetLayer(options.layerName);
    worker.SetDrawerMode(options.drawerMode);
    worker.SetDoorMode(options.doorMode);
    worker.Run();
    options.targetLayer = worker.GetTargetLayer();
}

bool RunExplodeUnit()
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle first = FirstSelected();
    // An instance is judged by its definition, which IsCabinetUnit can look into.
    if (first && doc.GetObjectType(first) == ObjectType::kSymbol)
        first = doc.GetSymbolDefinition(first);
    if (!first || !IsCabinetUnit(first)) {
        ShowCriticalMessage(kMsgSelectUnit);
        return false;
    }
    ExplodeOptions options;
    {
        ExplodeDlg dialog;
        // Cancelling ends the command before any object or layer has been changed.
        if (dialog.DoModal() != ui::IDOK)
            return false;
        options.drawerMode = dialog.GetDrawerMode();
        options.doorMode = dialog.GetDoorMode();
        options.layerName = dialog.GetLayerName();
    }
    const VWSelection selection;
    for (int32_t i = 0; i < selection.GetCount(); ++i)
        ExplodeSelectedObject(selection.GetAt(i).GetHandle(), options);
    IHostClasses& classes = Host().Classes();
    if (options.targetLayer)
        classes.SetActiveLayer(options.targetLayer);
    // Asked for after the switch, so the view code tested and the view applied belong to the layer
    // that is now active.
    const MCObjectHandle active = classes.ActiveLayer();
    if (classes.GetLayerViewCode(active) == kLayerViewToApply)
        classes.ApplyLayerView(active, kLayerViewArgument, kLayerViewArgument, kLayerViewArgument);
    return true;
}
