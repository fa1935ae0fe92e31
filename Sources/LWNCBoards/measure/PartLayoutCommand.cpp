// The entries of a part layout run: the menu command over the selection, one run per selected cabinet,
// and one run over a container.
#include <memory>
#include <optional>
#include <map>
#include <set>
#include <string>

#include "LWNCBoards/measure/MeasurableObjects.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "cabinet/object/DimensionDlg.h"
#include "cabinet/object/KMUIDriver.h"
#include "core/text/ResourceStrings.h"
#include "hostobjects/objects/LabelledObjectList.h"
#include "lists/cutting/UnitIdentifierChecker.h"
#include "core/text/UuidValue.h"
#include "database/views/ObjectsOnLayer.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/UnitObjectRecords.h"
#include "model/unit/CabinetUnit.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/HostEnvironment.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

RegisteredOperation<void(const VWObjectList&, MCObjectHandle)>& WorktopPartLayout()
{
    // Made on first use: the module's start-up fills it before the globals of this file exist.
    static RegisteredOperation<void(const VWObjectList&, MCObjectHandle)> operation("WorktopPartLayout");
    return operation;
}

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

// Whether two of the units share an identifier: a unit's linked free parts are found by it, and the
// workpieces the layout makes of one unit's linked parts carry it too.
bool UnitIdentifiersRepeat(const std::vector<MCObjectHandle>& objects)
{
    IHostDocument& doc = Host().Document();
    std::set<std::string> seen;
    for (MCObjectHandle object : objects) {
        if (doc.GetObjectType(object) != ObjectType::kPluginObject || !KMUIDriver(object).IsUnit())
            continue;
        CarcassRecord carcass(false);
        if (!ReadUnitRecordsFromHandle(object, &carcass, nullptr, nullptr))
            continue;
        const TXString id(carcass.GetUnitId());
        if (id.IsEmpty())
            continue;
        UuidValue value;
        TXString text = value.Parse(id).ToString();
        if (!seen.insert(text.MakeUpper().bytes()).second)
            return true;
    }
    return false;
}

}  // namespace

int32_t RefreshCabinet(MCObjectHandle container)
{
    CADObject cabinet(container);
    CabinetUnit unit(false);
    Extended2DPoly outline;
    if (!container || !unit.LoadFromObject(&outline, cabinet, false, false))
        return 0;
    const int32_t removed = unit.CleanUpFittings(&outline);
    if (removed <= 0)
        return 0;
    // The regeneration replaces the cabinet's objects: lists shared over the layout take its new ones.
    const LabelledObjectList::RebuildWithin rebuilt(container);
    cabinet.RemoveDataObjects(UnitRecordTags::kRecordObject);
    cabinet.RemoveDataObjects(CADObject::kMarkerTag);
    outline.StoreReferencePoints();
    unit.WriteRecords(&outline, cabinet);
    cabinet.Reset();
    return removed;
}

MCObjectHandle MeasureCabinets(MeasureKM*, bool oldResultsOnly, const TXString& layerBaseName, MCObjectHandle container,
                               const TXString& unitKeySuffix)
{
    HoldBracket hold;
    IHostDocument& doc = Host().Document();
    if (!container)
        container = Host().Classes().ActiveLayer();
    if (doc.GetObjectType(container) == ObjectType::kSymbol)
        container = doc.GetSymbolDefinition(container);
    RefreshCabinet(container);

    MeasureKM measure;
    measure.ReadSettings();
    TXStringArray keys;
    keys.Append(TXString());
    measure.LayerBaseName = layerBaseName;
    measure.UnitKeySuffix = unitKeySuffix;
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
    std::vector<MCObjectHandle> selected;
    for (MCObjectHandle h : Host().Traversal().SelectedObjects()) {
        selected.push_back(h);
        ExpandGroups(h, objects);
    }
    // Copied units share their original's identifier, by which their parts and programs are found: they are
    // renumbered first, or nothing is measured.
    UnitIdentifierChecker checker;
    selectionOk = checker.CheckObjects(selected);
    if (!selectionOk)
        return nullptr;
    const MCObjectHandle remembered = Host().Classes().ActiveLayer();
    MCObjectHandle first = nullptr;
    // Each unit's run lists the drawing's linked free parts: one walk serves them all. What the runs change
    // on the way is told to it (old layers deleted, cabinets regenerated); the workpieces they add carry
    // their own unit's identifier only, which no later unit looks for while the identifiers are distinct.
    std::optional<LabelledObjectList::SharedWalk> links;
    if (!UnitIdentifiersRepeat(objects))
        links.emplace();
    // Units of one id text (cabinets of one name) are told apart by their number among them: "(2)".
    std::map<std::string, int> idTexts;
    for (MCObjectHandle object : objects) {
        if (doc.GetObjectType(object) != ObjectType::kPluginObject || !KMUIDriver(object).IsUnit())
            continue;
        TXString idText;
        CabinetUnit::GetUnitIdTextOfObject(idText, CADObject(object));
        const int seen = ++idTexts[TXString(idText).MakeLower().bytes()];
        const TXString suffix = seen > 1 && !idText.IsEmpty() ? TXString::Formatted(" (%d)", seen) : TXString();
        Host().Classes().SetActiveLayer(remembered);
        for (MCObjectHandle s : Host().Traversal().SelectedObjects())
            doc.SetSelected(s, false);
        doc.SetSelected(object, true);
        MCObjectHandle layer = MeasureCabinets(caller, false, layerBaseName, object, suffix);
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
    if (IsAnyObjectOnLayer(selection, kWorktopLayer)) {
        ShowInformAlert("You cannot create a Part Layout for objects on this layer.",
                        "Please move them to another layer.");
        return false;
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
    bool hasWorktop = false;
    for (int32_t i = 0; i < selection.GetCount() && !hasWorktop; ++i)
        hasWorktop = selection.GetAt(i).IsPluginObjectNamed("LW Worktop");
    if (hasWorktop)
        WorktopPartLayout()(selection, Host().Classes().ActiveLayer());
    if (layer)
        Host().Classes().SetActiveLayer(layer);
    return true;
}
