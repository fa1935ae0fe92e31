/*
 * Moves the pin data of fitting records to and from the key/value lines of a preset. The carcass
 * path takes its keys from one fixed table shared by loader and saver, so a change there moves
 * both directions together. The keyed path builds each key from a name in fKeys, the side letter
 * and a suffix, so the key set has to be given before LoadKeyed or SaveKeyed runs: with an empty
 * set the loader removes the element's pins and adds none, and the saver writes nothing. A stored
 * positions text normally takes precedence over one computed from a front and a back distance.
 */
#include "model/unit/DuebelPresets.h"

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

constexpr int32_t kCarcassId = -1;
// Taken from the loader's constant so that the saver looks up records of the same kind the loader
// creates.
constexpr int16_t kKind = DuebelPresetLoader::kKind;

// The carcass keys, one column per side: first 'l'/'m', second 'L'/'s', third 'r'/'u', fourth 'R'/'c'.
struct CarcassKeys {
    const char* side;
    const char* article;
    const char* count;
    const char* orderNumber;
    const char* supplier;
    // The saver has always written the positions of each side under this key, and every stored preset
    // comes from it: the loader reads the same key.
    const char* positions;
    // The two distances are read only when the positions text is empty; SaveCarcass does not write
    // them.
    const char* backDistance;
    const char* frontDistance;
    const char* sideDepth;
    const char* endDepth;
};

// What belongs together is the row, not the letters at the end of the keys: the second row reads
// its article from DuebelArtikelNrBL but its count from DuebelAnzahlTR. The row index is the side
// number of LoadCarcassSide and the corner index of LoadCarcass and SaveCarcass. Changing a text
// leaves the value unread in presets already stored.
const CarcassKeys kCarcass[4] = {
    {"DuebelSubIDL", "DuebelArtikelNrTL", "DuebelAnzahlTL", "DuebelBestellNrTL", "DuebelLieferantTL", "DuebelAbsLT",
     "DuebelAbsHiLT", "DuebelAbsVoLT", "DuebelBohrtiefeSeiteL", "kIRes_DuebelBohrtiefeStirnL"},
    {"DuebelSubIDR", "DuebelArtikelNrBL", "DuebelAnzahlTR", "DuebelBestellNrBL", "DuebelLieferantBL", "DuebelAbsLB",
     "DuebelAbsHiRT", "DuebelAbsVoRT", "DuebelBohrtiefeSeiteR", "kIRes_DuebelBohrtiefeStirnR"},
    {"DuebelSubIDT", "DuebelArtikelNrTR", "DuebelAnzahlBL", "DuebelBestellNrTR", "DuebelLieferantTR", "DuebelAbsRT",
     "DuebelAbsHiLB", "DuebelAbsVoLB", "DuebelBohrtiefeSeiteT", "kIRes_DuebelBohrtiefeStirnT"},
    {"DuebelSubIDB", "DuebelArtikelNrBR", "DuebelAnzahlBR", "DuebelBestellNrBR", "DuebelLieferantBR", "DuebelAbsRB",
     "DuebelAbsHiRB", "DuebelAbsVoRB", "DuebelBohrtiefeSeiteB", "kIRes_DuebelBohrtiefeStirnB"},
};

// Fills the set by position, so the texts must follow the order of the DuebelPresetKeys enum, with
// nullptr for a key the set lacks. There is no bounds check: at most kKeyCount texts may be
// passed.
DuebelPresetKeys MakeKeys(std::initializer_list<const char*> texts)
{
    DuebelPresetKeys keys;
    size_t i = 0;
    for (const char* text : texts)
        keys.keys[i++] = text ? TXString(text) : TXString();
    return keys;
}

// Limits the count before narrowing, since a plain cast could change its sign: 40000 becomes 32767
// instead of -25536.
int16_t ClampQuantity(int value) { return int16_t(value < INT16_MIN ? INT16_MIN : value > INT16_MAX ? INT16_MAX : value); }

// Despite its name, the result is appended to the key name: side 'L' and suffix "2" give "L2", and
// the count key becomes "DuebelAnzahlL2".
TXString Prefix(char side, const TXString& suffix) { return TXString(1, side) + suffix; }

}  // namespace

DuebelPresetKeys DuebelPresetKeys::FromIds(int16_t list, const std::array<int16_t, kKeyCount>& ids)
{
    DuebelPresetKeys keys;
    // kNoKey is turned into an empty text without a resource lookup, and Has later reports that
    // key as missing.
    for (size_t i = 0; i < kKeyCount; ++i)
        keys.keys[i] = ids[i] == kNoKey ? TXString() : GetResourceString(list, ids[i]);
    return keys;
}

DuebelPresetKeys DuebelPresetKeys::BackPanel()
{
    // The back preset keys are strings of the preset key list.
    return FromIds(12004, {18458, 18457, 18456, kNoKey, 18459, 18460, kNoKey, kNoKey, kNoKey, 31776, 31777});
}

// Has no front or back distance key, so a positions text built for this set uses 0 for both. Apart
// from the alignment key, these are the names SaveGeneric writes; LoadKeyed with this set and an
// empty suffix reads them back.
DuebelPresetKeys DuebelPresetKeys::DrawerBox()
{
    return MakeKeys({"DuebelArtikelNr", "DuebelAnzahl", "DuebelAbs", "DuebelAling32", "DuebelBohrtiefeSeite",
                     "DuebelBohrtiefeStirn", "DuebelZWert", nullptr, nullptr, "DuebelBestellNr", "DuebelLieferant"});
}

// The drawer-box names plus the two distance keys. As the names are shared, elements of both sorts
// in one preset need a different side letter or suffix to keep their lines apart. Having both
// distances also makes LoadKeyedValues build the positions text from them when the side is a
// blank.
DuebelPresetKeys DuebelPresetKeys::FrontDivision()
{
    return MakeKeys({"DuebelArtikelNr", "DuebelAnzahl", "DuebelAbs", "DuebelAling32", "DuebelBohrtiefeSeite",
                     "DuebelBohrtiefeStirn", "DuebelZWert", "DuebelAbsV", "DuebelAbsH", "DuebelBestellNr",
                     "DuebelLieferant"});
}

DuebelPresetKeys DuebelPresetKeys::Plinth()
{
    return MakeKeys({"WoodenPinArtNumber", "WoodenPinCount", "WoodenPinAbs", nullptr, "WoodenPinBoringDepth",
                     "WoodenPinBoringDepthStirn", nullptr, nullptr, nullptr, "DuebelBestellNr", "DuebelLieferant"});
}

// The first entry is the front distance, the last the negated back distance, and each pin between
// them gets a 0. Four pins with front 50 and back 30 give "50 0 0 -30"; two pins give "50 -30".
TXString BuildDuebelDistancesText(double front, double back, int n)
{
    if (n < 2)
        return TXString();
    TXString text = TXString::Formatted("%g ", front);
    for (int i = 0; i < n - 2; ++i)
        text += "0 ";
    text += TXString::Formatted("%g", -back);
    return text;
}

// DuebelPresetLoader ---------------------------------------------------------------------------------

void DuebelPresetLoader::LoadCarcassSide(FittingRecord* record, size_t side)
{
    if (!record)
        return;
    const CarcassKeys& keys = kCarcass[side];
    TXString positions = fReader.GetTextDefault(keys.positions, TXString());
    const int16_t n = ClampQuantity(fReader.GetIntDefault(keys.count, 0));
    // Falls back to the distances; with fewer than two pins the text stays empty even then.
    if (positions.IsEmpty())
        positions = BuildDuebelDistancesText(fReader.GetDimensionDefault(keys.frontDistance, 0),
                                             fReader.GetDimensionDefault(keys.backDistance, 0), n);
    record->SetPositionsText(positions);
    record->SetQuantity(n);
    record->SetSideDrillDepth(fReader.GetDimensionDefault(keys.sideDepth, 0));
    record->SetEndDrillDepth(fReader.GetDimensionDefault(keys.endDepth, 0));
}

// Hands over only the keys that identify a fitting and its count. Positions and drill depths are
// not part of this set; LoadCarcassSide reads them, reached through the corner overrides of this
// class.
void DuebelPresetLoader::LoadCarcass()
{
    FourCornerPresetKeys keys;
    for (size_t i = 0; i < 4; ++i) {
        keys.article[i] = kCarcass[i].article;
        keys.quantity[i] = kCarcass[i].count;
        keys.side[i] = kCarcass[i].side;
        keys.orderNumber[i] = kCarcass[i].orderNumber;
        keys.supplier[i] = kCarcass[i].supplier;
    }
    LoadFourCorners(keys, kKind);
}

void DuebelPresetLoader::LoadKeyedIfPresent(char side, uint32_t componentCode, int32_t componentId,
                                            const TXString& suffix)
{
    // Without this test the lookup below would use a key made of the side letter and suffix alone.
    if (!fKeys.Has(DuebelPresetKeys::kArticle))
        return;
    // An element whose article key is absent keeps its present pins, whereas calling LoadKeyed
    // directly would remove them.
    if (fReader.HasKey(fKeys[DuebelPresetKeys::kArticle] + Prefix(side, suffix)))
        LoadKeyed(side, componentCode, componentId, suffix);
}

void DuebelPresetLoader::LoadKeyed(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix)
{
    const TXString prefix = Prefix(side, suffix);
    auto text = [&](size_t key) {
        return fKeys.Has(key) ? fReader.GetTextDefault(fKeys[key] + prefix, TXString()) : TXString();
    };
    const TXString article = text(DuebelPresetKeys::kArticle);
    const TXString orderNumber = text(DuebelPresetKeys::kOrderNumber);
    const TXString supplier = text(DuebelPresetKeys::kSupplier);
    // Removal comes before the article test, so an empty article or "0" clears the element. It
    // must also precede AddFitting, because the new record has the same component, kind and side.
    fList.RemoveByText(componentCode, componentId, kKind, side, nullptr);
    if (article.IsEmpty() || article.EqualExact("0"))
        return;
    AddFitting(kKind, article, side, componentId, componentCode, nullptr, orderNumber, supplier);
    // The values go into the record found in the list under the same component, side and kind;
    // LoadKeyedValues accepts null if there is none.
    LoadKeyedValues(fList.Find(componentCode, componentId, side, kKind), prefix);
}

void DuebelPresetLoader::LoadKeyedValues(FittingRecord* record, const TXString& prefix)
{
    if (!record)
        return;
    // A key missing from the set yields 0, so both drill depths are overwritten in any case, while
    // the z value below is left alone without its key.
    auto dimension = [&](size_t key) {
        return fKeys.Has(key) ? fReader.GetDimensionDefault(fKeys[key] + prefix, 0) : 0.0;
    };
    const int16_t n = ClampQuantity(
        fKeys.Has(DuebelPresetKeys::kCount) ? fReader.GetIntDefault(fKeys[DuebelPresetKeys::kCount] + prefix, 0) : 0);
    record->SetQuantity(n);
    record->SetSideDrillDepth(dimension(DuebelPresetKeys::kSideDepth));
    record->SetEndDrillDepth(dimension(DuebelPresetKeys::kEndDepth));
    // The record keeps its z value in D28.
    if (fKeys.Has(DuebelPresetKeys::kZValue))
        record->SetD28(dimension(DuebelPresetKeys::kZValue));
    if (record->GetSide() != ' ' && fKeys.Has(DuebelPresetKeys::kPositions))
        record->SetPositionsText(fReader.GetTextDefault(fKeys[DuebelPresetKeys::kPositions] + prefix, TXString()));
    const bool distancesKeys = fKeys.Has(DuebelPresetKeys::kFrontDistance) && fKeys.Has(DuebelPresetKeys::kBackDistance);
    // The count is needed here to lay out the pins. With a blank side the stored positions text
    // has not been read, and both distance keys together override whatever the record holds. Three
    // pins with front 50 and back 30 give "50 0 -30", and only on this path are D18 and D19 set,
    // to 50 and 30.
    if (record->GetPositionsText().IsEmpty() || (record->GetSide() == ' ' && distancesKeys)) {
        const double front = dimension(DuebelPresetKeys::kFrontDistance);
        const double back = dimension(DuebelPresetKeys::kBackDistance);
        record->SetPositionsText(BuildDuebelDistancesText(front, back, n));
        record->SetD18(front);
        record->SetD19(back);
    }
}

// DuebelPresetSaver ----------------------------------------------------------------------------------

void DuebelPresetSaver::SaveCarcass()
{
    const std::array<char, 4> sides = DetectSides(kKind);
    std::array<const FittingRecord*, 4> records{};
    for (size_t i = 0; i < 4; ++i)
        records[i] = fList.Find(BeschlaegePresetLoader::kCarcassCode, kCarcassId, sides[i], kKind);
    // The side letter is stored as a number, 'L' as 76; the cast to uint8_t keeps a character
    // above 127 from becoming negative.
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteInt(kCarcass[i].side, uint8_t(sides[i]));
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(kCarcass[i].article, records[i] ? records[i]->GetArticleId() : TXString());
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteLong(kCarcass[i].count, records[i] ? records[i]->GetQuantity() : 0);
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(kCarcass[i].orderNumber, records[i] ? records[i]->GetOrderNumber() : TXString());
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(kCarcass[i].supplier, records[i] ? records[i]->GetSupplier() : TXString());
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteText(kCarcass[i].positions, records[i] ? records[i]->GetPositionsText() : TXString());
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteDimension(kCarcass[i].sideDepth, records[i] ? records[i]->GetSideDrillDepth() : 0);
    for (size_t i = 0; i < 4; ++i)
        fWriter.WriteDimension(kCarcass[i].endDepth, records[i] ? records[i]->GetEndDrillDepth() : 0);
}

// Uses fixed names and ignores fKeys; the side letter alone distinguishes the lines, so two
// components saved with the same side into one preset would share keys.
void DuebelPresetSaver::SaveGeneric(char side, uint32_t componentCode, int32_t componentId)
{
    const TXString prefix(1, side);
    const FittingRecord* record = fList.Find(componentCode, componentId, side, kKind);
    fWriter.WriteText("DuebelArtikelNr" + prefix, record ? record->GetArticleId() : TXString());
    fWriter.WriteLong("DuebelAnzahl" + prefix, record ? record->GetQuantity() : 0);
    fWriter.WriteText("DuebelAbs" + prefix, record ? record->GetPositionsText() : TXString());
    fWriter.WriteDimension("DuebelBohrtiefeSeite" + prefix, record ? record->GetSideDrillDepth() : 0);
    fWriter.WriteDimension("DuebelBohrtiefeStirn" + prefix, record ? record->GetEndDrillDepth() : 0);
    fWriter.WriteDimension("DuebelZWert" + prefix, record ? record->GetD28() : 0);
    fWriter.WriteText("DuebelBestellNr" + prefix, record ? record->GetOrderNumber() : TXString());
    fWriter.WriteText("DuebelLieferant" + prefix, record ? record->GetSupplier() : TXString());
}

// Counterpart of LoadKeyed, with the same key construction. For a missing record it writes an
// empty article, which LoadKeyed takes as an element without pins.
void DuebelPresetSaver::SaveKeyed(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix)
{
    const TXString prefix = Prefix(side, suffix);
    const FittingRecord* record = fList.Find(componentCode, componentId, side, kKind);
    // Both helpers skip keys the set lacks; otherwise a line would be written under the side
    // letter and suffix alone.
    auto text = [&](size_t key, const TXString& value) {
        if (fKeys.Has(key))
            fWriter.WriteText(fKeys[key] + prefix, value);
    };
    auto dimension = [&](size_t key, double value) {
        if (fKeys.Has(key))
            fWriter.WriteDimension(fKeys[key] + prefix, value);
    };
    text(DuebelPresetKeys::kArticle, record ? record->GetArticleId() : TXString());
    if (fKeys.Has(DuebelPresetKeys::kCount))
        fWriter.WriteLong(fKeys[DuebelPresetKeys::kCount] + prefix, record ? record->GetQuantity() : 0);
    dimension(DuebelPresetKeys::kSideDepth, record ? record->GetSideDrillDepth() : 0);
    dimension(DuebelPresetKeys::kEndDepth, record ? record->GetEndDrillDepth() : 0);
    text(DuebelPresetKeys::kOrderNumber, record ? record->GetOrderNumber() : TXString());
    text(DuebelPresetKeys::kSupplier, record ? record->GetSupplier() : TXString());
    dimension(DuebelPresetKeys::kZValue, record ? record->GetD28() : 0);
    text(DuebelPresetKeys::kPositions, record ? record->GetPositionsText() : TXString());
}
