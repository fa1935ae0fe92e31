/*
 * Moves fitting records between a FittingList and the keys of a preset reader or writer. Loading
 * puts key names together, reads the texts and sends them through AddFitting, which fills a record
 * from the catalogue, calls the virtual corner hooks for the quantity and hands it to the list.
 * The element and numbered forms remove the old record first and set their own quantity last.
 * Saving looks records up by side letter and writes empty texts and 0 where none is found, which
 * those two forms read back as a cleared entry. Key prefixes must be set before either form is
 * used.
 */
#include "model/unit/BeschlaegePresets.h"

#include <memory>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "database/catalogue/FittingTypeTables.h"
#include "model/unit/FittingList.h"
#include "database/catalogue/BeschlagsInfoInterface.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

constexpr int32_t kCornerId = -1;

// Builds the tail of a numbered key, number first: number 3 with suffix "_A" gives "3_A", which
// goes behind a prefix.
TXString NumberSuffix(int32_t number, const TXString& suffix)
{
    TXString text;
    text << number;
    return text + suffix;
}

TXString SideTail(char side, const TXString& suffix) { return TXString(1, side) + suffix; }

// The list of the fixed preset keys of the fittings.
constexpr int16_t kListFittingPresetKeys = 12006;

TXString GetFittingPresetKeyString(int16_t index) { return GetResourceString(kListFittingPresetKeys, index); }

// Four keys of the fixed list, by number.
std::array<TXString, 4> PresetKeys(const std::array<int16_t, 4>& numbers)
{
    return {GetFittingPresetKeyString(numbers[0]), GetFittingPresetKeyString(numbers[1]),
            GetFittingPresetKeyString(numbers[2]), GetFittingPresetKeyString(numbers[3])};
}

}  // namespace

// BeschlaegePresetLoader -----------------------------------------------------------------------------

bool BeschlaegePresetLoader::LoadForSide(FittingRecord* record, char sideLetter)
{
    // Two letters share a corner, matching the pairs in DetectSides: 'l' and 'm' both lead to the
    // first hook. Another letter, 0 from ReadSide included, leaves the record's quantity alone.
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
    // The result is not checked: an article the catalogue can't fill is still added, with the
    // values set from the arguments above.
    FillFromCatalogue(&record, kind, articleId, orderNumber, supplier);
    // In a class that overrides the corner hooks this reads the corner key matching the letter,
    // even for a single element's record. LoadElement and LoadNumbered therefore read their own
    // quantity afterwards.
    LoadForSide(&record, sideLetter);
    if (element)
        fList.AddChecked(element, record);
    else
        fList.Add(record);
}

char BeschlaegePresetLoader::ReadSide(const TXString& key)
{
    // A missing key gives 0. The saver writes the letter as an unsigned byte, so 108 comes back as
    // 'l', while -1 and 256 both give 0.
    const int value = fReader.GetIntDefault(key, 0);
    return value < 0 || value > 255 ? 0 : char(value);
}

void BeschlaegePresetLoader::LoadQuantity(FittingRecord* record, const TXString& key)
{
    if (!record)
        return;
    // Clamped, not wrapped, to the record's 16-bit field.
    const long long value = fReader.GetIntDefault(key, 0);
    // For example 70000 is stored as 32767, where a plain cast would give 4464.
    record->SetQuantity(int16_t(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value));
}

void BeschlaegePresetLoader::LoadElement(const NumberedPresetKeys& keys, int16_t kind, char sideLetter,
                                         uint32_t componentCode, int32_t componentId, const TXString& suffix)
{
    const TXString tail = SideTail(sideLetter, suffix);
    const TXString article = fReader.GetTextDefault(keys.article + tail, TXString());
    const TXString orderNumber = fReader.GetTextDefault(keys.orderNumber + tail, TXString());
    const TXString supplier = fReader.GetTextDefault(keys.supplier + tail, TXString());
    // Removal comes before the article check, so a preset with an empty article clears the
    // element's fitting. The kind stands before the side here but after it in Find; both are
    // integer types, so a swap would convert silently.
    fList.RemoveByText(componentCode, componentId, kind, sideLetter, nullptr);
    if (article.IsEmpty() || article.EqualExact("0"))
        return;
    AddFitting(kind, article, sideLetter, componentId, componentCode, nullptr, orderNumber, supplier);
    if (FittingRecord* record = fList.Find(componentCode, componentId, sideLetter, kind))
        LoadQuantity(record, keys.quantity + tail);
}

// The index ties article, side, order number and supplier together, but the quantity follows the
// side letter through LoadForSide: index 0 with side 'm' reads the first quantity key, with side
// 'r' the third.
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

void BeschlaegePresetLoader::LoadNumbered(uint32_t componentCode, int32_t componentId, const TXString& suffix,
                                          int16_t kind, int32_t number)
{
    const TXString tail = NumberSuffix(number, suffix);
    // The side comes from the preset itself, while LoadElement gets it from the caller; removal
    // and lookup below use this letter.
    const char side = ReadSide(fNumbered.side + tail);
    const TXString article = fReader.GetTextDefault(fNumbered.article + tail, TXString());
    TXString orderNumber = fReader.GetTextDefault(fNumbered.orderNumber + tail, TXString());
    TXString supplier = fReader.GetTextDefault(fNumbered.supplier + tail, TXString());
    // The catalogue is asked when the preset has neither value. If one of the two is present, the
    // pair stays as read, so a stored supplier isn't joined to an order number from the catalogue.
    if (orderNumber.IsEmpty() && supplier.IsEmpty()) {
        FittingRecord found;
        if (FillFromCatalogue(&found, kind, article, TXString(), TXString())) {
            orderNumber = found.GetOrderNumber();
            supplier = found.GetSupplier();
        }
    }
    // Runs for an empty article too; AddFitting then adds nothing, so an entry saved without a
    // record ends up cleared.
    fList.RemoveByText(componentCode, componentId, kind, side, nullptr);
    AddFitting(kind, article, side, componentId, componentCode, nullptr, orderNumber, supplier);
    if (FittingRecord* record = fList.Find(componentCode, componentId, side, kind))
        LoadQuantity(record, fNumbered.quantity + tail);
}

// BeschlaegePresetSaver ------------------------------------------------------------------------------

std::array<char, 4> BeschlaegePresetSaver::DetectSides(int16_t kind)
{
    // The row is the corner index of the key structures, and its letters must match the cases in
    // LoadForSide, or a saved letter would load another corner's quantity.
    const char pairs[4][2] = {{'l', 'm'}, {'L', 's'}, {'r', 'u'}, {'R', 'c'}};
    std::array<char, 4> sides{};
    for (size_t i = 0; i < 4; ++i) {
        const FittingRecord* record = fList.Find(BeschlaegePresetLoader::kCarcassCode, kCornerId, pairs[i][0], kind);
        // The second letter is a fallback, chosen without looking for a record under it: with no
        // 'l' article the first corner gives 'm', whether or not the list has an 'm' record.
        sides[i] = record && !record->GetArticleId().IsEmpty() ? pairs[i][0] : pairs[i][1];
    }
    return sides;
}

void BeschlaegePresetSaver::SaveNumbered(char sideLetter, uint32_t componentCode, int32_t componentId,
                                         const TXString& suffix, int16_t kind, int32_t number)
{
    const TXString tail = NumberSuffix(number, suffix);
    const FittingRecord* record = fList.Find(componentCode, componentId, sideLetter, kind);
    fWriter.WriteText(fNumbered.article + tail, record ? record->GetArticleId() : TXString());
    fWriter.WriteLong(fNumbered.quantity + tail, record ? record->GetQuantity() : 0);
    // The cast keeps a code above 127 positive where char is signed; ReadSide would turn a
    // negative number into 0.
    fWriter.WriteInt(fNumbered.side + tail, uint8_t(sideLetter));
    fWriter.WriteText(fNumbered.orderNumber + tail, record ? record->GetOrderNumber() : TXString());
    fWriter.WriteText(fNumbered.supplier + tail, record ? record->GetSupplier() : TXString());
}

void BeschlaegePresetSaver::SaveElement(const NumberedPresetKeys& keys, int16_t kind, char sideLetter,
                                        uint32_t componentCode, int32_t componentId, const TXString& suffix)
{
    const TXString tail = SideTail(sideLetter, suffix);
    const FittingRecord* record = fList.Find(componentCode, componentId, sideLetter, kind);
    fWriter.WriteText(keys.article + tail, record ? record->GetArticleId() : TXString());
    fWriter.WriteLong(keys.quantity + tail, record ? record->GetQuantity() : 0);
    fWriter.WriteText(keys.orderNumber + tail, record ? record->GetOrderNumber() : TXString());
    fWriter.WriteText(keys.supplier + tail, record ? record->GetSupplier() : TXString());
}

void BeschlaegePresetSaver::SaveFourCorners(const FourCornerPresetKeys& keys, int16_t kind, bool sidesFirst)
{
    const std::array<char, 4> sides = DetectSides(kind);
    std::array<const FittingRecord*, 4> records{};
    for (size_t i = 0; i < 4; ++i)
        records[i] = fList.Find(BeschlaegePresetLoader::kCarcassCode, kCornerId, sides[i], kind);
    // Called at one of two places below. The letters are written even for corners without a
    // record, as DetectSides gives one for each.
    auto writeSides = [&] {
        for (size_t i = 0; i < 4; ++i)
            fWriter.WriteInt(keys.side[i], uint8_t(sides[i]));
    };
    if (sidesFirst)
        writeSides();
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(keys.orderNumber[i], records[i] ? records[i]->GetOrderNumber() : TXString());
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(keys.supplier[i], records[i] ? records[i]->GetSupplier() : TXString());
    if (!sidesFirst)
        writeSides();
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(keys.article[i], records[i] ? records[i]->GetArticleId() : TXString());
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteLong(keys.quantity[i], records[i] ? records[i]->GetQuantity() : 0);
}

NumberedPresetKeys PresetKeyIds::Texts() const
{
    // The side slot stays empty because this form carries the side letter in the key name. The
    // values must follow the member order of NumberedPresetKeys.
    return {GetResourceString(list, article), GetResourceString(list, quantity), TXString(),
            GetResourceString(list, orderNumber), GetResourceString(list, supplier)};
}

// Connector dowels -----------------------------------------------------------------------------------

const FourCornerPresetKeys& BolzenCornerKeys()
{
    // Built on the first call and then kept, so the resource strings must be readable by that
    // time. The rows are article, quantity, side, order number and supplier; the numbers in a row
    // stand in corner order, so sorting them would swap corners.
    static const FourCornerPresetKeys keys = {
        PresetKeys({20868, 20866, 20869, 20867}),
        PresetKeys({20864, 20865, 20862, 20863}),
        PresetKeys({20891, 20892, 20893, 20890}),
        PresetKeys({31744, 31745, 31746, 31747}),
        PresetKeys({31748, 31749, 31750, 31751}),
    };
    return keys;
}

// Sockets --------------------------------------------------------------------------------------------

const FourCornerPresetKeys& MuffenCornerKeys()
{
    static const FourCornerPresetKeys keys = {
        PresetKeys({32200, 32201, 32202, 32203}),
        PresetKeys({32204, 32205, 32206, 32207}),
        PresetKeys({32216, 32217, 32218, 32219}),
        PresetKeys({32208, 32209, 32210, 32211}),
        PresetKeys({32212, 32213, 32214, 32215}),
    };
    return keys;
}

// Cover caps -----------------------------------------------------------------------------------------

const FourCornerPresetKeys& AbdeckkappenPresetLoader::CornerKeys()
{
    // These names are literals, not resource texts. The side keys end in L, R, T and B but are
    // used by index like the others: the first corner's letter is stored under
    // "AbdeckkappenSubIDL", the second's under "AbdeckkappenSubIDR".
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
    fElement = {article, quantity, TXString(), orderNumber, supplier};
}

// Takes the steps of LoadElement with the cover cap kind. With article prefix "CapArtNr", side 'l'
// and suffix "_1" it reads "CapArtNrl_1".
void AbdeckkappenPresetLoader::LoadForElement(char sideLetter, uint32_t componentCode, int32_t componentId,
                                              const TXString& suffix)
{
    const TXString tail = SideTail(sideLetter, suffix);
    const TXString article = fReader.GetTextDefault(fElement.article + tail, TXString());
    const TXString orderNumber = fReader.GetTextDefault(fElement.orderNumber + tail, TXString());
    const TXString supplier = fReader.GetTextDefault(fElement.supplier + tail, TXString());
    fList.RemoveByText(componentCode, componentId, kKind, sideLetter, nullptr);
    if (article.IsEmpty() || article.EqualExact("0"))
        return;
    AddFitting(kKind, article, sideLetter, componentId, componentCode, nullptr, orderNumber, supplier);
    // AddFitting has just read a corner quantity through the hooks: for side 'l' the record holds
    // the first corner's value until it is replaced here.
    if (FittingRecord* record = fList.Find(componentCode, componentId, sideLetter, kKind))
        LoadQuantity(record, fElement.quantity + tail);
}

void AbdeckkappenPresetSaver::Save()
{
    SaveFourCorners(AbdeckkappenPresetLoader::CornerKeys(), AbdeckkappenPresetLoader::kKind, false);
}

void AbdeckkappenPresetSaver::SetElementKeys(const TXString& article, const TXString& quantity,
                                             const TXString& orderNumber, const TXString& supplier)
{
    fElement = {article, quantity, TXString(), orderNumber, supplier};
}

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
