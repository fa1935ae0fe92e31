/*
 * Moves fitting records between a FittingList and the keys of a preset file. The loaders build key
 * names, read article, side, order number and supplier, and pass them to AddFitting, which
 * completes the record from the catalogue and adds it; the savers find the records and write the
 * same keys. Key names are a prefix plus a tail, so loader and saver must be given the same
 * prefixes and build the tail alike. An absent record is saved as empty texts and quantity 0,
 * which the loaders take as no fitting.
 */
#include "fittings/BeschlaegePresets.h"

#include <memory>

#include "core/LWFileReader.h"
#include "core/LWFileWriter.h"
#include "database/FittingTypeTables.h"
#include "fittings/FittingList.h"
#include "fittings/services/BeschlagsInfoInterface.h"
#include "fittings/services/FittingRecord.h"

namespace {

// FittingList::Find takes -1 as any id, so corner lookups match on code, side and kind.
constexpr int32_t kCornerId = -1;

// Number first, then suffix: 3 and "A" give "3A", so an article prefix "Art" leads to the key
// "Art3A".
TXString NumberSuffix(int32_t number, const TXString& suffix)
{
    TXString text;
    text << number;
    return text + suffix;
}

// Side letter first, then suffix: 'l' and "2" give "l2".
TXString SideTail(char side, const TXString& suffix) { return TXString(1, side) + suffix; }

}  // namespace

// BeschlaegePresetLoader -----------------------------------------------------------------------------

bool BeschlaegePresetLoader::LoadForSide(FittingRecord* record, char sideLetter)
{
    // Two letters lead to each corner, matching the pairs in DetectSides. The corner methods do
    // nothing in this base class, and any other letter leaves the quantity as it is.
    switch (sideLetter) {
    case 'l': case 'm': LoadFirstCornerQuantity(record); break;
    case 'L': case 's': LoadSecondCornerQuantity(record); break;
    case 'r': case 'u': LoadThirdCornerQuantity(record); break;
    case 'R': case 'c': LoadFourthCornerQuantity(record); break;
    default: break;
    }
    return true;
}

bool BeschlaegePresetLoader::FillFromCatalogue(FittingRecord* record, int16_t kind, const TXString& articleId,
                                               const TXString& orderNumber, const TXString& supplier)
{
    // The table is created for this one call and freed on return; a null table gives false.
    std::unique_ptr<BeschlagsInfoInterface> table(CreateFittingsInfoForFittingType(kind));
    return table && table->FillFittingRecord(articleId, orderNumber, supplier, record);
}

void BeschlaegePresetLoader::AddFitting(int16_t kind, const TXString& articleId, char sideLetter,
                                        int32_t componentId, uint32_t componentCode, const FrontNode* element,
                                        const TXString& orderNumber, const TXString& supplier)
{
    if (articleId.IsEmpty())
        return;
    FittingRecord record;
    record.SetFromCatalogue(articleId, componentCode, componentId, sideLetter, kind, orderNumber, supplier);
    // The result is not checked: a record the catalogue cannot complete is still added with the
    // ids from the preset.
    FillFromCatalogue(&record, kind, articleId, orderNumber, supplier);
    // Runs after the catalogue fill, so that the preset's quantity is the one that remains.
    LoadForSide(&record, sideLetter);
    if (element)
        fList.AddChecked(element, record);
    else
        fList.Add(record);
}

char BeschlaegePresetLoader::ReadSide(const TXString& key)
{
    // The savers write the letter as its unsigned code, so 108 comes back as 'l'. A missing key
    // gives 0, as does a value such as 300.
    const int value = fReader.GetIntDefault(key, 0);
    return value < 0 || value > 255 ? 0 : char(value);
}

void BeschlaegePresetLoader::LoadQuantity(FittingRecord* record, const TXString& key)
{
    if (record)
        record->SetQuantity(int16_t(fReader.GetIntDefault(key, 0)));
}

// keys.quantity is not used here: AddFitting calls LoadForSide, which picks the quantity by the
// side letter and not by the index. An entry with side 'r' therefore gets its quantity from
// LoadThirdCornerQuantity.
void BeschlaegePresetLoader::LoadFourCorners(const FourCornerPresetKeys& keys, int16_t kind)
{
    std::array<TXString, 4> articles, orders, suppliers;
    std::array<char, 4> sides{};
    for (size_t i = 0; i < 4; ++i)
        articles[i] = fReader.GetTextDefault(keys.article[i], TXString());
    for (size_t i = 0; i < 4; ++i)
        sides[i] = ReadSide(keys.side[i]);
    for (size_t i = 0; i < 4; ++i)
        orders[i] = fReader.GetTextDefault(keys.orderNumber[i], TXString());
    for (size_t i = 0; i < 4; ++i)
        suppliers[i] = fReader.GetTextDefault(keys.supplier[i], TXString());
    for (size_t i = 0; i < 4; ++i)
        AddFitting(kind, articles[i], sides[i], kCornerId, kCarcassCode, nullptr, orders[i], suppliers[i]);
}

// Replaces the fitting of one component, side and kind by the numbered entry of the preset.
void BeschlaegePresetLoader::LoadNumbered(uint32_t componentCode, int32_t componentId, const TXString& suffix,
                                          int16_t kind, int32_t number)
{
    const TXString tail = NumberSuffix(number, suffix);
    const char side = ReadSide(fNumbered.side + tail);
    const TXString article = fReader.GetTextDefault(fNumbered.article + tail, TXString());
    TXString orderNumber = fReader.GetTextDefault(fNumbered.orderNumber + tail, TXString());
    TXString supplier = fReader.GetTextDefault(fNumbered.supplier + tail, TXString());
    // Only when both texts are missing is the catalogue asked by article id alone, and its answer
    // supplies both. If either one is present, both are used as read.
    if (orderNumber.IsEmpty() && supplier.IsEmpty()) {
        FittingRecord found;
        if (FillFromCatalogue(&found, kind, article, TXString(), TXString())) {
            orderNumber = found.GetOrderNumber();
            supplier = found.GetSupplier();
        }
    }
    // Removal comes before the insertion and does not depend on the article, so an entry with an
    // empty article deletes the existing fitting.
    fList.RemoveByText(componentCode, componentId, kind, side, nullptr);
    AddFitting(kind, article, side, componentId, componentCode, nullptr, orderNumber, supplier);
    // AddFitting stores a copy, so the quantity has to be set on the record found in the list.
    // Nothing is found when the article was empty.
    if (FittingRecord* record = fList.Find(componentCode, componentId, side, kind))
        LoadQuantity(record, fNumbered.quantity + tail);
}

// BeschlaegePresetSaver ------------------------------------------------------------------------------

std::array<char, 4> BeschlaegePresetSaver::DetectSides(int16_t kind)
{
    const char pairs[4][2] = {{'l', 'm'}, {'L', 's'}, {'r', 'u'}, {'R', 'c'}};
    std::array<char, 4> sides{};
    for (size_t i = 0; i < 4; ++i) {
        const FittingRecord* record = fList.Find(BeschlaegePresetLoader::kCarcassCode, kCornerId, pairs[i][0], kind);
        // A record without an article counts as absent. With nothing on 'r', for example, the
        // third letter becomes 'u', whether or not the list has a record on 'u'.
        sides[i] = record && !record->GetArticleId().IsEmpty() ? pairs[i][0] : pairs[i][1];
    }
    return sides;
}

// All five keys are written even without a record. LoadNumbered then reads an empty article and
// removes the fitting, so the absence survives the round trip.
void BeschlaegePresetSaver::SaveNumbered(char sideLetter, uint32_t componentCode, int32_t componentId,
                                         const TXString& suffix, int16_t kind, int32_t number)
{
    const TXString tail = NumberSuffix(number, suffix);
    const FittingRecord* record = fList.Find(componentCode, componentId, sideLetter, kind);
    fWriter.WriteText(fNumbered.article + tail, record ? record->GetArticleId() : TXString());
    fWriter.WriteLong(fNumbered.quantity + tail, record ? record->GetQuantity() : 0);
    // The cast keeps the code within 0 to 255; a negative char value would be read back as 0 by
    // ReadSide.
    fWriter.WriteInt(fNumbered.side + tail, uint8_t(sideLetter));
    fWriter.WriteText(fNumbered.orderNumber + tail, record ? record->GetOrderNumber() : TXString());
    fWriter.WriteText(fNumbered.supplier + tail, record ? record->GetSupplier() : TXString());
}

// Cover caps -----------------------------------------------------------------------------------------

const FourCornerPresetKeys& AbdeckkappenPresetLoader::CornerKeys()
{
    // The position in each group decides the corner, not the ending of the name: the side keys end
    // in L, R, T, B, yet stand for TL, BL, TR, BR like the others. Reordering one group would mix
    // up the corners.
    static const FourCornerPresetKeys keys = {
        {"AbdeckkappenArtikelNrTL", "AbdeckkappenArtikelNrBL", "AbdeckkappenArtikelNrTR", "AbdeckkappenArtikelNrBR"},
        {"AbdeckkappenAnzahlTL", "AbdeckkappenAnzahlBL", "AbdeckkappenAnzahlTR", "AbdeckkappenAnzahlBR"},
        {"AbdeckkappenSubIDL", "AbdeckkappenSubIDR", "AbdeckkappenSubIDT", "AbdeckkappenSubIDB"},
        {"AbdeckkappenBestellNrTL", "AbdeckkappenBestellNrBL", "AbdeckkappenBestellNrTR", "AbdeckkappenBestellNrBR"},
        {"AbdeckkappenLieferantTL", "AbdeckkappenLieferantBL", "AbdeckkappenLieferantTR", "AbdeckkappenLieferantBR"},
    };
    return keys;
}

void AbdeckkappenPresetLoader::SetElementKeys(const TXString& article, const TXString& quantity,
                                              const TXString& orderNumber, const TXString& supplier)
{
    // The side prefix stays empty because the side letter is part of the key name itself.
    fElement = {article, quantity, TXString(), orderNumber, supplier};
}

void AbdeckkappenPresetLoader::LoadForElement(char sideLetter, uint32_t componentCode, int32_t componentId,
                                              const TXString& suffix)
{
    // With the prefix "CapArtNr", side 'l' and suffix "1" the article key is "CapArtNrl1".
    const TXString tail = SideTail(sideLetter, suffix);
    const TXString article = fReader.GetTextDefault(fElement.article + tail, TXString());
    const TXString orderNumber = fReader.GetTextDefault(fElement.orderNumber + tail, TXString());
    const TXString supplier = fReader.GetTextDefault(fElement.supplier + tail, TXString());
    // The old cap goes before the article is examined, so an empty article or "0" leaves this side
    // without a cap.
    fList.RemoveByText(componentCode, componentId, kKind, sideLetter, nullptr);
    if (article.IsEmpty() || article.EqualExact("0"))
        return;
    AddFitting(kKind, article, sideLetter, componentId, componentCode, nullptr, orderNumber, supplier);
    // For a corner letter AddFitting has already loaded a quantity from the corner keys through
    // LoadForSide. The element's own quantity must therefore be set afterwards to replace it.
    if (FittingRecord* record = fList.Find(componentCode, componentId, sideLetter, kKind))
        LoadQuantity(record, fElement.quantity + tail);
}

void AbdeckkappenPresetSaver::Save()
{
    const FourCornerPresetKeys& keys = AbdeckkappenPresetLoader::CornerKeys();
    const std::array<char, 4> sides = DetectSides(AbdeckkappenPresetLoader::kKind);
    // These pointers lead into the list's storage; they hold because nothing below changes the
    // list. A null entry is a corner without a record.
    std::array<const FittingRecord*, 4> records{};
    for (size_t i = 0; i < 4; ++i)
        records[i] = fList.Find(BeschlaegePresetLoader::kCarcassCode, kCornerId, sides[i], AbdeckkappenPresetLoader::kKind);
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(keys.orderNumber[i], records[i] ? records[i]->GetOrderNumber() : TXString());
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(keys.supplier[i], records[i] ? records[i]->GetSupplier() : TXString());
    // The letter is written for empty corners too; on loading, the empty article keeps such a
    // corner from being added.
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteInt(keys.side[i], uint8_t(sides[i]));
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(keys.article[i], records[i] ? records[i]->GetArticleId() : TXString());
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteLong(keys.quantity[i], records[i] ? records[i]->GetQuantity() : 0);
}

void AbdeckkappenPresetSaver::SetElementKeys(const TXString& article, const TXString& quantity,
                                             const TXString& orderNumber, const TXString& supplier)
{
    fElement = {article, quantity, TXString(), orderNumber, supplier};
}

// Counterpart of LoadForElement: the tail is built the same way, and no side key is written
// because the letter is in each key's name.
void AbdeckkappenPresetSaver::SaveForElement(char sideLetter, uint32_t componentCode, int32_t componentId,
                                             const TXString& suffix)
{
    const TXString tail = SideTail(sideLetter, suffix);
    const FittingRecord* record = fList.Find(componentCode, componentId, sideLetter, AbdeckkappenPresetLoader::kKind);
    fWriter.WriteText(fElement.article + tail, record ? record->GetArticleId() : TXString());
    fWriter.WriteLong(fElement.quantity + tail, record ? record->GetQuantity() : 0);
    fWriter.WriteText(fElement.orderNumber + tail, record ? record->GetOrderNumber() : TXString());
    fWriter.WriteText(fElement.supplier + tail, record ? record->GetSupplier() : TXString());
}
