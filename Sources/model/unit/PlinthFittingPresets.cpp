/*
 * Puts the preset fittings of a plinth into a unit's fitting list: wooden pins at corners and
 * sides, then leg levellers with their plates. The plinth record decides whether corner pins are
 * possible, the unit whether side pins are. After loading, the leveller's catalogue symbols are
 * looked up and brought into the document. A separate function builds a leveller record from a
 * plinth's legacy article and count.
 */
#include "model/unit/PlinthFittingPresets.h"

#include "hostobjects/objects/LibraryImport.h"
#include "model/unit/DuebelPresets.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/PlinthModel.h"
#include "model/unit/SHVPresets.h"
#include "database/tables/LevellerTables.h"

namespace {

// The library kind of the leg leveller and plate symbols.
constexpr int16_t kLevellerLibraryKind = 8;
// The side letter tells the three sorts of fitting apart, as they share one component code and id.
// Removing or loading one sort therefore leaves the others alone.
constexpr char kCornerPinSide = 'i', kSidePinSide = 'f', kLevellerSide = ' ';

void MakePresent(const TXString& name)
{
    if (IsIgnoredResourceName(name) || FindDocumentResource(kLevellerLibraryKind, name))
        return;
    GetLibraryResource(kLevellerLibraryKind, name);
}

}  // namespace

// Looks only at corners where two built boards meet. The tests run from four boards down to two:
// each three-board test relies on the four-board case having returned already. Front, left and
// right without back need both front corners mitred.
bool PlinthAllCornersMitred(const PlinthRecord& r)
{
    const bool f = r.HasPlinthBuildFront(), b = r.HasPlinthBuildBack();
    const bool l = r.HasPlinthBuildLeft(), rt = r.HasPlinthBuildRight();
    const bool fl = r.GetPlinthCornerFrontLeft() == 1, fr = r.GetPlinthCornerFrontRight() == 1;
    const bool bl = r.GetPlinthCornerBackLeft() == 1, br = r.GetPlinthCornerBackRight() == 1;
    if (b && l && rt && f)
        return fl && fr && bl && br;
    if (b && l && rt)
        return bl && br;
    if (f && l && rt)
        return fr && fl;
    if (b && l && f)
        return fl && bl;
    if (b && rt && f)
        return br && fr;
    if (f && l && !b && !rt)
        return fl;
    if (f && rt && !b && !l)
        return fr;
    if (b && l && !f && !rt)
        return bl;
    if (b && rt && !f && !l)
        return br;
    // No two boards meet: a single board, none, or two opposite ones.
    return false;
}

// Centre supports make a joint with a front or back board even without side boards: a front board
// alone with one support gives true, since a lone board never counts as all mitred.
bool PlinthCornerPinsPossible(const PlinthRecord& r)
{
    const bool f = r.HasPlinthBuildFront(), b = r.HasPlinthBuildBack();
    const bool l = r.HasPlinthBuildLeft(), rt = r.HasPlinthBuildRight();
    const bool supports = r.GetPlinthCentreCount() != 0;
    const bool joint = (b && l) || rt || (f && l) || (f && supports) || (b && supports);
    return joint && !PlinthAllCornersMitred(r);
}

void ApplyFittingPresets(LWFileReader& reader, const PlinthRecord& record, CabinetUnit& unit)
{
    if (!unit.GetFittings())
        return;
    FittingList& list = unit.GetFittings()->GetList();
    const uint32_t code = PlinthModel::kComponentCode;
    const int32_t id = PlinthModel::kComponentId;
    // Both sorts of pin are removed before any condition is tested, so pins that are no longer
    // possible disappear and a repeated call does not add them twice.
    list.RemoveMatching(code, id, kCornerPinSide);
    list.RemoveMatching(code, id, kSidePinSide);
    // The wooden pins: at the corners only where a joint can take them, at the sides only where the
    // sides reach the floor.
    DuebelPresetLoader pins(reader, list);
    pins.SetKeys(DuebelPresetKeys::Plinth());
    if (PlinthCornerPinsPossible(record))
        pins.LoadKeyed(kCornerPinSide, code, id, TXString());
    if (unit.HasSidesToBottom())
        pins.LoadKeyed(kSidePinSide, code, id, TXString());
    list.RemoveMatching(code, id, kLevellerSide);
    SHVPresetLoader levellers(reader, list);
    const SHVKeyNames keys = SHVKeyNames::Plinth();
    levellers.SetKeyNames(keys.list, keys.ids);
    levellers.Load(kLevellerSide, code, id, TXString());
    // Must follow the load, because it searches the list for the leveller record.
    EnsureLevellerSymbols(list);
}

void EnsureLevellerSymbols(FittingList& list)
{
    FittingRecord* record =
        list.Find(PlinthModel::kComponentCode, PlinthModel::kComponentId, kLevellerSide, PlinthModel::kLevellerKind);
    if (!record)
        return;
    Sockelhoehenversteller levellers;
    // When the catalogue has no match the record keeps the accessory id it had; the same holds for
    // the plate below.
    if (levellers.FindByIdSupplier(record->GetArticleId(), record->GetOrderNumber(), record->GetSupplier()))
        record->SetFirstAccessoryId(levellers.GetText(Sockelhoehenversteller::kSymbolColumn));
    SHVBefestigungsplatten plates;
    if (plates.FindByIdSupplier(record->GetPlateId(), record->GetAccessoryOrderNumber1(), record->GetSupplier()))
        record->SetSecondAccessoryId(plates.GetText(SHVBefestigungsplatten::kSymbolColumn));
    // The symbol names are asked for only after both ids have been set.
    MakePresent(record->GetLevellerSymbolName());
    MakePresent(record->GetPlateSymbolName());
}

FittingRecord MakeLegacyLevellerRecord(const PlinthRecord& plinth)
{
    const TXString article = plinth.GetLegacyLevellerArticle();
    TXString orderNumber, supplier;
    Sockelhoehenversteller levellers;
    SHVBefestigungsplatten plates;
    // Only the article is known, so order number and supplier are passed empty. The plate table is
    // searched only if the leveller table has no match; if both fail, order number and supplier
    // stay empty.
    if (levellers.FindByIdSupplier(article, TXString(), TXString()) ||
        plates.FindByIdSupplier(article, TXString(), TXString())) {
        orderNumber = levellers.GetOrderNumber().IsEmpty() ? plates.GetOrderNumber() : levellers.GetOrderNumber();
        supplier = levellers.GetSupplier().IsEmpty() ? plates.GetSupplier() : levellers.GetSupplier();
    }
    FittingRecord record;
    record.SetFromCatalogue(article, PlinthModel::kComponentCode, PlinthModel::kComponentId, kLevellerSide,
                            PlinthModel::kLevellerKind, orderNumber, supplier);
    record.SetFirstAccessoryId(article);
    record.SetSecondAccessoryId(article);
    record.SetThirdAccessoryId(TXString());
    // Half the legacy count becomes both the quantity and the back count: 4 gives 2, and an odd 5
    // also gives 2.
    const int16_t half = int16_t(plinth.GetLegacyLevellerCount() / 2);
    record.SetQuantity(half);
    record.SetLevellerCentreCount(0);
    record.SetLevellerBackCount(half);
    record.SetLevellerDistanceRight(40);
    record.SetLevellerDistanceLeft(40);
    record.SetLevellerDistanceFront(40);
    record.SetLevellerDistanceBack(70);
    return record;
}
