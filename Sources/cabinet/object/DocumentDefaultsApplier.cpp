#include "cabinet/object/DocumentDefaultsApplier.h"

#include <optional>
#include <vector>

#include "cabinet/object/KMUIDriver.h"
#include "cabinet/object/UnitDialogs.h"
#include "core/settings/HostDocumentUnits.h"
#include "core/text/ResourceStrings.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "model/unit/BackModel.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/FaceFrameOnPolygon.h"
#include "model/unit/FillingsModel.h"
#include "model/unit/FittingList.h"
#include "model/unit/InteriorModel.h"
#include "model/unit/MaterialManager.h"
#include "model/unit/PlinthModel.h"
#include "model/unit/TopModel.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostTraversal.h"

DocumentDefaultsChanges DocumentDefaultsChanges::FromMarks(const DocumentPresetMarks& marks)
{
    DocumentDefaultsChanges changes;
    changes.flags = marks.marks;
    return changes;
}

namespace {

constexpr int16_t kMsgCaseFavouriteRefusedByFront = 18397, kMsgCaseFavouriteKeptOffAdvice = 18341;
// A document default of the fronts that a unit's front editor refuses, and the fronts' names in it.
constexpr int16_t kMsgFrontDefaultRefused = 18433, kMsgFrontDefaultRefusedAdvice = 18434;
constexpr int16_t kMsgKindBlindFronts = 18435, kMsgKindDoors = 18436, kMsgKindDrawers = 18437;

// The document's case favourite on a unit, held to what its Case dialog's OK refuses: a face frame its front
// does not take (a mitred front, segments too narrow or low for the frame, a packing the catalogue lacks) leaves
// the unit's case as it was, told by the unit's name. Answers whether the unit took the favourite.
bool ApplyDocumentCaseFavourite(CabinetUnit& unit, const Extended2DPoly& outline)
{
    InteriorModel* interior = unit.GetInteriorModel();
    FittingList* fittings = unit.GetFittings() ? &unit.GetFittings()->GetList() : nullptr;
    std::optional<InteriorRecord> interiorBefore;
    if (interior)
        interiorBefore = *interior->GetRecord();
    std::optional<CarcassRecord> carcassBefore;
    if (const CarcassRecord* carcass = unit.GetCarcassRecord())
        carcassBefore = *carcass;
    std::optional<FittingList> fittingsBefore;
    if (fittings)
        fittingsBefore = *fittings;
    if (interior)
        interior->LoadDocumentPreset(fittings, &unit);
    unit.LoadDocumentCasePreset();
    if (!unit.HasFaceFrame() || !UnitDialogs::TellFrontRefusingCase().IsRegistered() ||
        !UnitDialogs::TellFrontRefusingCase()(unit, outline))
        return true;
    if (interiorBefore)
        *interior->GetRecord() = *interiorBefore;
    if (carcassBefore)
        *unit.GetCarcassRecord() = *carcassBefore;
    if (fittingsBefore)
        *fittings = *fittingsBefore;
    char name[64] = {};
    unit.GetUnitName(name);
    TXString path, favourite;
    DocumentCasePreset(path, favourite);
    ShowInformAlert(TXString::Formatted(GetMessageString(kMsgCaseFavouriteRefusedByFront).c_str(), name,
                                        favourite.c_str()),
                    GetMessageString(kMsgCaseFavouriteKeptOffAdvice));
    return false;
}

}  // namespace

int ApplyDocumentDefaultsToAllUnits(const DocumentPrefData& data, const DocumentDefaultsChanges& changes)
{
    // Collected first: a regeneration rebuilds the units' members while the walk would still run.
    std::vector<MCObjectHandle> objects;
    Host().Traversal().Traverse(TraversalCode::kLayersDeep, [&](MCObjectHandle h) {
        objects.push_back(h);
        return false;
    });
    int count = 0;
    for (MCObjectHandle h : objects)
        if (ApplyDocumentDefaultsToObject(h, data, changes))
            ++count;
    return count;
}

bool ApplyDocumentDefaultsToObject(MCObjectHandle object, const DocumentPrefData& data,
                                   const DocumentDefaultsChanges& changes)
{
    if (!object)
        return false;
    const int16_t type = Host().Document().GetObjectType(object);
    if (type != ObjectType::kPluginObject && type != ObjectType::kSymbol)
        return false;
    if (!LoadUnitFromObject(VWObjectHandle(object)))
        return false;
    KMUIDriver driver(object, nullptr, false, 0.0);
    return ApplyDocumentDefaultsToUnit(driver, data, changes);
}

bool ApplyDocumentDefaultsToUnit(KMUIDriver& driver, const DocumentPrefData& data,
                                 const DocumentDefaultsChanges& changes)
{
    CabinetUnit& unit = driver.GetUnit();
    auto applies = [&](int slot, int change) { return data.GetSwitch(slot) && changes.Touched(change); };
    bool ran = false;
    // A default that makes a door larger or smaller (a face frame, a plinth) asks its hinge count anew, as the
    // unit's own dialog does.
    const auto hingeCountsBefore = driver.HingeCountsOfSize();
    // Materials take their document defaults with their own dialog's area.
    FrontAufteilungModel* fronts = unit.HasFrontDivision() ? unit.GetFrontAufteilungModel() : nullptr;
    if (fronts && !fronts->GetFrontCode().IsEmpty()) {
        using Entry = bool (FrontAufteilungModel::*)(Extended2DPoly*);
        struct FrontArea {
            int slot;
            int change;
            Entry apply;
            int16_t kind;  // the fronts' name in the message of a refusal
        };
        static constexpr FrontArea kAreas[] = {
            {DocumentPrefData::kBlindFronts, kDocumentChangeBlindFronts, &FrontAufteilungModel::ApplyBlindFrontDefaults,
             kMsgKindBlindFronts},
            {DocumentPrefData::kDoors, kDocumentChangeDoors, &FrontAufteilungModel::ApplyDoorDefaults, kMsgKindDoors},
            {DocumentPrefData::kDrawers, kDocumentChangeDrawers, &FrontAufteilungModel::ApplyDrawerDefaults,
             kMsgKindDrawers},
        };
        for (const FrontArea& area : kAreas) {
            if (!applies(area.slot, area.change))
                continue;
            Extended2DPoly outline = FrontOutline(driver.GetOutline(), unit);
            if (!fronts->UsesDocumentDefaults(&outline))
                continue;
            outline = FrontOutline(driver.GetOutline(), unit);
            const TXString codeBefore = fronts->GetFrontCode();
            std::optional<FittingList> fittingsBefore;
            if (unit.GetFittings())
                fittingsBefore = unit.GetFittings()->GetList();
            if (!(fronts->*area.apply)(&outline))
                continue;
            // Held to what the front editor's OK refuses (a segment too low for its drawer's profile, a door too
            // small for its hinges or handle): the unit keeps its fronts as they were, told by its name.
            if (!UnitDialogs::TellFrontRefusingCase().IsRegistered() ||
                !UnitDialogs::TellFrontRefusingCase()(unit, driver.GetOutline())) {
                ran = true;
                continue;
            }
            fronts->SetFrontCode(codeBefore, DocumentIsFeetAndInch());
            if (fittingsBefore)
                unit.GetFittings()->GetList() = *fittingsBefore;
            char name[64] = {};
            unit.GetUnitName(name);
            ShowInformAlert(TXString::Formatted(GetMessageString(kMsgFrontDefaultRefused).c_str(), name,
                                                GetMessageString(area.kind).c_str()),
                            GetMessageString(kMsgFrontDefaultRefusedAdvice));
        }
        fronts->FreeTree();
    }
    if (applies(DocumentPrefData::kTop, kDocumentChangeTop) && unit.TopUsesDocumentDefaults()) {
        if (TopModel* top = unit.GetTopModel())
            ran = top->LoadDocumentPreset() || ran;
    }
    if (applies(DocumentPrefData::kBacks, kDocumentChangeBacks) && unit.BackUsesDocumentDefaults()) {
        if (BackModel* back = unit.GetBackModel())
            ran = back->LoadDocumentDefaults() || ran;
    }
    if (applies(DocumentPrefData::kFillings, kDocumentChangeFillings)) {
        FillingsModel* scribes = unit.GetFillingsModel();
        if (scribes && scribes->GetRecord()->GetUseDocumentPreset())
            ran = scribes->LoadDocumentDefaults() || ran;
    }
    if (applies(DocumentPrefData::kInterior, kDocumentChangeInterior) && unit.InteriorUsesDocumentDefaults()) {
        // A favourite with a face frame is refused on a unit drawn on a polygon, as its Case dialog refuses it.
        TXString favourite;
        if (IsDrawnOnPolygon(driver.GetOutline()) && DocumentCaseFavouriteHasFaceFrame(&favourite)) {
            TellCaseFavouriteKeptOff(unit, favourite);
        } else {
            ran = ApplyDocumentCaseFavourite(unit, driver.GetOutline()) || ran;
        }
    }
    if (applies(DocumentPrefData::kPlinths, kDocumentChangePlinths) && unit.PlinthUsesDocumentDefaults()) {
        if (PlinthModel* plinth = unit.GetPlinthModel())
            ran = plinth->LoadDocumentDefaults(&unit) || ran;
    }
    // Materials and their prices follow the document's material set where the unit took it.
    if (applies(DocumentPrefData::kMaterials, kDocumentChangeMaterials)) {
        MaterialManager* materials = unit.GetMaterialManager();
        if (materials && materials->IsFromDefaults()) {
            unit.LoadDocumentMaterialDefaults();
            ran = true;
        }
    }
    if (ran) {
        if (driver.HingeCountsOfSize() != hingeCountsBefore)
            driver.RecountHingesOfSize();
        if (driver.IsPluginObject())
            driver.Update();
        else
            driver.RegenerateOrUpdate();
    }
    return ran;
}

void RegisterDocumentDefaultsApplier()
{
    SetDocumentObjectsUpdater([](const DocumentPrefData& defaults, const DocumentPresetMarks& marks) {
        ApplyDocumentDefaultsToAllUnits(defaults, DocumentDefaultsChanges::FromMarks(marks));
    });
}
