// The entries of a part layout run: the menu command over the selection, one run per selected cabinet,
// and one run over a container.
#include <memory>

#include "LWNCBoards/measure/MeasurableObjects.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "cabinet/DimensionDlg.h"
#include "cabinet/KMUIDriver.h"
#include "core/ResourceStrings.h"
#include "hostobjects/VWObjectHandle.h"
#include "hostobjects/VWSelection.h"
#include "sdk/HostEnvironment.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

namespace {

constexpr const char* kWorktopLayer = "Worktop-Parts";

struct HoldBracket {
    HoldBracket() { HoldSharedSingletons(); }
    ~HoldBracket() { ReleaseSharedSingletons(); }
};

void ExpandGroups(MCObjectHandle object, std::vector<MCObjectHandle>& out)
{
    IHostDocument& doc = Host().Document();
    if (doc.GetObjectType(object) != ObjectType::kGroup) {
        out.push_back(object);
        return;
    }
    for (MCObjectHandle m = doc.FirstMember(object); m; m = doc.NextObject(m))
        ExpandGroups(m, out);
}

MCObjectHandle LayerOf(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    while (object && doc.GetObjectType(object) != ObjectType::kLayer)
        object = doc.ParentObject(object);
    return object;
}

}  // namespace

MCObjectHandle MeasureCabinets(MeasureKM*, bool oldResultsOnly, const TXString& layerBaseName, MCObjectHandle container)
{
    HoldBracket hold;
    IHostDocument& doc = Host().Document();
    if (!container)
        container = Host().Classes().ActiveLayer();
    if (doc.GetObjectType(container) == ObjectType::kSymbol)
        container = doc.GetSymbolDefinition(container);

    MeasureKM measure;
    measure.ReadSettings();
    TXStringArray keys;
    keys.Append(TXString());
    measure.LayerBaseName = layerBaseName;
    measure.SetUpOutputLayers(keys);
    measure.Cancelled = false;
    measure.LayerReplaceMode = 2;
    measure.SetUpClasses();
    measure.RemoveOldOutputLayers();
    if (measure.Cancelled || (measure.LayerReplaceMode == 2 && oldResultsOnly))
        return nullptr;
    measure.OpenPartOriginFile();
    IHostApplication& application = Host().Application();
    int16_t switchValue = 0;
    const bool hadSwitch = application.GetPreference(HostPreference::kPartLayoutSwitch, switchValue);
    if (hadSwitch)
        application.SetPreference(HostPreference::kPartLayoutSwitch, 0);
    measure.Run(true, container);
    if (hadSwitch)
        application.SetPreference(HostPreference::kPartLayoutSwitch, switchValue);
    return measure.GetOutputLayer(0);
}

MCObjectHandle MeasureSelectedCabinets(MeasureKM* caller, const TXString& layerBaseName, bool& selectionOk)
{
    IHostDocument& doc = Host().Document();
    std::vector<MCObjectHandle> objects;
    for (MCObjectHandle h : Host().Traversal().SelectedObjects())
        ExpandGroups(h, objects);
    selectionOk = true;
    const MCObjectHandle remembered = Host().Classes().ActiveLayer();
    MCObjectHandle first = nullptr;
    for (MCObjectHandle object : objects) {
        if (doc.GetObjectType(object) != ObjectType::kPluginObject || !KMUIDriver(object).IsUnit())
            continue;
        Host().Classes().SetActiveLayer(remembered);
        for (MCObjectHandle s : Host().Traversal().SelectedObjects())
            doc.SetSelected(s, false);
        doc.SetSelected(object, true);
        MCObjectHandle layer = MeasureCabinets(caller, false, layerBaseName, object);
        if (!first)
            first = layer;
    }
    return first;
}

bool PartLayoutCommand()
{
    IHostApplication& application = Host().Application();
    int16_t rotated = 0;
    if (application.GetPreference(HostPreference::kPlanRotation, rotated) && rotated) {
        ShowInformAlert("Derive parts cannot be done from rotated top/plan views.",
                        "Please reset the top/plan view rotation to 0\xB0 first.");
        return false;
    }
    MeasureKM measure;
    VWObjectList selection;
    for (MCObjectHandle h : Host().Traversal().SelectedObjects())
        selection.Append(VWObjectHandle(h));
    IHostDocument& doc = Host().Document();
    const MCObjectHandle worktopLayer = doc.GetNamedObject(kWorktopLayer);
    if (worktopLayer && doc.GetObjectType(worktopLayer) == ObjectType::kLayer)
        for (int32_t i = 0; i < selection.GetCount(); ++i) {
            const MCObjectHandle h = selection.GetAt(i).GetHandle();
            if (h == worktopLayer || LayerOf(h) == worktopLayer) {
                ShowInformAlert("You cannot create a Part Layout for objects on this layer.",
                                "Please move them to another layer.");
                return false;
            }
        }
    if (!Host().Environment().modifierKeys.shift) {
        if (!FindMeasurableObject(selection)) {
            ShowInformAlert("Please select at least one unit to perform this operation.", TXString());
            return false;
        }
        std::unique_ptr<DimensionDlg> dialog;
        if (AllObjectsOfType("LW Worktop", selection))
            dialog = std::make_unique<WorktopDimensionDialog>();
        else if (AllObjectsOfType("LW Custom Part", selection))
            dialog = std::make_unique<CustomPartDimensionDialog>();
        else
            dialog = std::make_unique<DimensionDlg>();
        if (dialog->DoModal() != ui::IDOK)
            return false;
    }
    bool selectionOk = true;
    const MCObjectHandle layer = MeasureSelectedCabinets(&measure, TXString(), selectionOk);
    if (layer)
        Host().Classes().SetActiveLayer(layer);
    return true;
}
