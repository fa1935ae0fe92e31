#include "model/unit/VerbinderPresets.h"

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "model/unit/DuebelPresets.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

constexpr int32_t kCarcassId = -1;
constexpr int16_t kKind = VerbinderPresetLoader::kKind;
constexpr int16_t kNotConfigured = -99;

// The carcass keys, one entry per slot: first 'l'/'m', second 'L'/'s', third 'r'/'u', fourth 'R'/'c'. The
// article, order-number and supplier keys name the second and third slots BL and TR, the quantity and
// distances keys TR and LB: stored presets depend on it.
struct CarcassKeys {
    const char* side;
    const char* article;
    const char* orderNumber;
    const char* supplier;
    const char* quantity;
    const char* distances;
    const char* backDistance;
    const char* frontDistance;
};

const CarcassKeys kCarcass[4] = {
    {"VerbinderSubIDL", "VerbinderArtikelNrTL", "VerbinderBestellNrTL", "VerbinderLieferantTL", "VerbinderAnzahlTL",
     "VerbinderAbsLT", "VerbinderAbsHiLT", "VerbinderAbsVoLT"},
    {"VerbinderSubIDR", "VerbinderArtikelNrBL", "VerbinderBestellNrBL", "VerbinderLieferantBL", "VerbinderAnzahlTR",
     "VerbinderAbsRT", "VerbinderAbsHiRT", "VerbinderAbsVoRT"},
    {"VerbinderSubIDT", "VerbinderArtikelNrTR", "VerbinderBestellNrTR", "VerbinderLieferantTR", "VerbinderAnzahlBL",
     "VerbinderAbsLB", "VerbinderAbsHiLB", "VerbinderAbsVoLB"},
    {"VerbinderSubIDB", "VerbinderArtikelNrBR", "VerbinderBestellNrBR", "VerbinderLieferantBR", "VerbinderAnzahlBR",
     "VerbinderAbsRB", "VerbinderAbsHiRB", "VerbinderAbsVoRB"},
};

// The back panel's keys (list 12004).
constexpr int16_t kListBackPresetKeys = 12004;
constexpr std::array<int16_t, VerbinderPresetKeys::kKeyCount> kBackPanelIds{
    18533, 18532, 18529, 18531, 18530, kNotConfigured, kNotConfigured, 31768, 31769};

int16_t ClampQuantity(long long value)
{
    return int16_t(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value);
}

TXString Prefix(char side, const TXString& suffix) { return TXString(1, side) + suffix; }

}  // namespace

VerbinderPresetKeys VerbinderPresetKeys::FromIds(int16_t list, const std::array<int16_t, kKeyCount>& ids)
{
    VerbinderPresetKeys keys;
    for (size_t i = 0; i < kKeyCount; ++i)
        keys.keys[i] = ids[i] == kNotConfigured ? TXString() : GetResourceString(list, ids[i]);
    return keys;
}

VerbinderPresetKeys VerbinderPresetKeys::BackPanel(bool forSaving)
{
    std::array<int16_t, kKeyCount> ids = kBackPanelIds;
    if (forSaving)
        ids[kAlignment] = kNotConfigured;
    return FromIds(kListBackPresetKeys, ids);
}

VerbinderPresetKeys VerbinderPresetKeys::FrontEditor()
{
    VerbinderPresetKeys keys;
    keys.keys = {"VerbinderArtikelNr", "VerbinderAnzahl", "VerbinderAbs", "VerbinderAling32",
                 "VerbinderAbstandRWKante", "VerbinderAbsV", "VerbinderAbsH", "VerbinderBestellNr",
                 "VerbinderLieferant"};
    return keys;
}

// VerbinderPresetLoader ------------------------------------------------------------------------------

void VerbinderPresetLoader::LoadCarcass()
{
    FourCornerPresetKeys keys;
    for (size_t i = 0; i < 4; ++i) {
        keys.article[i] = kCarcass[i].article;
        keys.quantity[i] = kCarcass[i].quantity;
        keys.side[i] = kCarcass[i].side;
        keys.orderNumber[i] = kCarcass[i].orderNumber;
        keys.supplier[i] = kCarcass[i].supplier;
    }
    LoadFourCorners(keys, kKind);
}

void VerbinderPresetLoader::LoadSlot(FittingRecord* record, size_t slot)
{
    if (!record)
        return;
    const CarcassKeys& keys = kCarcass[slot];
    const int16_t count = ClampQuantity(fReader.GetIntDefault(keys.quantity, 0));
    TXString positions = fReader.GetTextDefault(keys.distances, TXString());
    // Older presets kept only the two end distances.
    if (positions.IsEmpty())
        positions = BuildDuebelDistancesText(fReader.GetDimensionDefault(keys.frontDistance, 0),
                                             fReader.GetDimensionDefault(keys.backDistance, 0), count);
    record->SetPositionsText(positions);
    record->SetQuantity(count);
}

void VerbinderPresetLoader::LoadKeyed(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix)
{
    const TXString prefix = Prefix(side, suffix);
    auto text = [&](size_t key) {
        return fKeys.Has(key) ? fReader.GetTextDefault(fKeys[key] + prefix, TXString()) : TXString();
    };
    const TXString article = text(VerbinderPresetKeys::kArticle);
    const TXString orderNumber = text(VerbinderPresetKeys::kOrderNumber);
    const TXString supplier = text(VerbinderPresetKeys::kSupplier);
    fList.RemoveByText(componentCode, componentId, kKind, side, nullptr);
    if (article.IsEmpty() || article.EqualExact("0"))
        return;
    AddFitting(kKind, article, side, componentId, componentCode, nullptr, orderNumber, supplier);
    LoadKeyedValues(fList.Find(componentCode, componentId, side, kKind), prefix);
}

void VerbinderPresetLoader::LoadKeyedValues(FittingRecord* record, const TXString& prefix)
{
    if (!record)
        return;
    auto dimension = [&](size_t key) {
        return fKeys.Has(key) ? fReader.GetDimensionDefault(fKeys[key] + prefix, 0) : 0.0;
    };
    const int16_t count = ClampQuantity(
        fKeys.Has(VerbinderPresetKeys::kQuantity) ? fReader.GetIntDefault(fKeys[VerbinderPresetKeys::kQuantity] + prefix, 0)
                                                  : 0);
    record->SetQuantity(count);
    // The record keeps its z value in D28.
    record->SetD28(dimension(VerbinderPresetKeys::kBackEdgeDistance));
    if (record->GetSide() != ' ')
        record->SetPositionsText(fKeys.Has(VerbinderPresetKeys::kDistances)
                                     ? fReader.GetTextDefault(fKeys[VerbinderPresetKeys::kDistances] + prefix, TXString())
                                     : TXString());
    const bool endKeys = fKeys.Has(VerbinderPresetKeys::kFrontDistance) && fKeys.Has(VerbinderPresetKeys::kBackDistance);
    if (record->GetPositionsText().IsEmpty() || (record->GetSide() == ' ' && endKeys)) {
        const double front = dimension(VerbinderPresetKeys::kFrontDistance);
        const double back = dimension(VerbinderPresetKeys::kBackDistance);
        record->SetPositionsText(BuildDuebelDistancesText(front, back, count));
        record->SetD18(front);
        record->SetD19(back);
    }
}

// VerbinderPresetSaver -------------------------------------------------------------------------------

void VerbinderPresetSaver::SaveCarcass()
{
    const std::array<char, 4> sides = DetectSides(kKind);
    std::array<const FittingRecord*, 4> records{};
    for (size_t i = 0; i < 4; ++i)
        records[i] = fList.Find(BeschlaegePresetLoader::kCarcassCode, kCarcassId, sides[i], kKind);
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteInt(kCarcass[i].side, uint8_t(sides[i]));
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(kCarcass[i].article, records[i] ? records[i]->GetArticleId() : TXString());
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(kCarcass[i].orderNumber, records[i] ? records[i]->GetOrderNumber() : TXString());
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(kCarcass[i].supplier, records[i] ? records[i]->GetSupplier() : TXString());
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteLong(kCarcass[i].quantity, records[i] ? records[i]->GetQuantity() : 0);
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(kCarcass[i].distances, records[i] ? records[i]->GetPositionsText() : TXString());
}

void VerbinderPresetSaver::SaveGeneric(char side, uint32_t componentCode, int32_t componentId)
{
    const TXString suffix(1, side);
    const FittingRecord* record = fList.Find(componentCode, componentId, side, kKind);
    fWriter.WriteText("VerbinderArtikelNr" + suffix, record ? record->GetArticleId() : TXString());
    fWriter.WriteLong("VerbinderAnzahl" + suffix, record ? record->GetQuantity() : 0);
    fWriter.WriteText("VerbinderAbs" + suffix, record ? record->GetPositionsText() : TXString());
    fWriter.WriteDimension("VerbinderAbstandRWKante" + suffix, record ? record->GetD28() : 0);
    fWriter.WriteText("VerbinderBestellNr" + suffix, record ? record->GetOrderNumber() : TXString());
    fWriter.WriteText("VerbinderLieferant" + suffix, record ? record->GetSupplier() : TXString());
}

void VerbinderPresetSaver::SaveKeyed(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix)
{
    const TXString prefix = Prefix(side, suffix);
    const FittingRecord* record = fList.Find(componentCode, componentId, side, kKind);
    auto text = [&](size_t key, const TXString& value) {
        if (fKeys.Has(key))
            fWriter.WriteText(fKeys[key] + prefix, value);
    };
    text(VerbinderPresetKeys::kArticle, record ? record->GetArticleId() : TXString());
    if (fKeys.Has(VerbinderPresetKeys::kQuantity))
        fWriter.WriteLong(fKeys[VerbinderPresetKeys::kQuantity] + prefix, record ? record->GetQuantity() : 0);
    if (fKeys.Has(VerbinderPresetKeys::kBackEdgeDistance))
        fWriter.WriteDimension(fKeys[VerbinderPresetKeys::kBackEdgeDistance] + prefix, record ? record->GetD28() : 0);
    text(VerbinderPresetKeys::kOrderNumber, record ? record->GetOrderNumber() : TXString());
    text(VerbinderPresetKeys::kSupplier, record ? record->GetSupplier() : TXString());
    text(VerbinderPresetKeys::kDistances, record ? record->GetPositionsText() : TXString());
}
