/*
 * Moves the hinge and mounting plate records of a door between its fitting list and a preset file.
 * Both directions build a file key from a resource text plus a side suffix, and a record id from
 * the door's id plus the leaf code, so loader and saver must agree on both. The loaders share one
 * LoadSet and differ only in their keys and record kind; it replaces the records in the list. The
 * savers look a record up and write each of their keys even when there is none.
 */
#include "fittings/doors/BaenderPresets.h"

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"

using namespace hingepresets;

namespace {

TXString Key(int16_t list, int16_t index) { return GetResourceString(list, index); }

// A blank and "Links" give " Links", which is appended to the key text as it stands; the blank is
// part of the key in the file.
TXString Suffix(char side, const TXString& sideText) { return TXString(1, side) + sideText; }

}  // namespace

int32_t HingeSetId(int32_t componentId, int32_t leafCode)
{
    // Keeps the two leaves of a pair apart in one list: door 12 uses id 12 for leaf codes 0 and 3,
    // and 987654333 for leaf code 4.
    return leafCode == BeschlaegeTabView::kRightLeaf ? componentId + RightLeafIdOffset : componentId;
}

// Loaders -------------------------------------------------------------------------------------------

void BaenderGrundplattePresetLoader::SetKeys(int16_t keyList, int16_t article, int16_t quantity, int16_t positions,
                                             int16_t cupDistance, int16_t plateCount, int16_t orderNumber,
                                             int16_t supplier)
{
    // The texts are looked up once here; LoadSet then only appends the suffix, so one loader can
    // serve several sets.
    fArticleKey = Key(keyList, article);
    fQuantityKey = Key(keyList, quantity);
    fPositionsKey = Key(keyList, positions);
    fCupDistanceKey = Key(keyList, cupDistance);
    fPlateCountKey = Key(keyList, plateCount);
    fOrderNumberKey = Key(keyList, orderNumber);
    fSupplierKey = Key(keyList, supplier);
}

void BaenderGrundplattePresetLoader::LoadSet(char sideLetter, uint32_t componentCode, int32_t componentId,
                                             const TXString& sideText, int32_t leafCode, bool /*flag*/)
{
    const TXString suffix = Suffix(sideLetter, sideText);
    const int32_t id = HingeSetId(componentId, leafCode);
    const TXString article = fReader.GetTextDefault(fArticleKey + suffix, TXString());
    const TXString orderNumber = fReader.GetTextDefault(fOrderNumberKey + suffix, TXString());
    const TXString supplier = fReader.GetTextDefault(fSupplierKey + suffix, TXString());
    // Removal comes before the article test, so a set without an article clears the door's old
    // records of this kind instead of leaving them.
    fList.RemoveByText(componentCode, id, Kind(), sideLetter, nullptr);
    if (article.IsEmpty() || article.EqualExact("0"))
        return;
    AddFitting(Kind(), article, sideLetter, id, componentCode, fNode, orderNumber, supplier);
    // AddFitting's result is not used; the new record is fetched by the same code, id, side and
    // kind. The removal above matters here too, since an old record with the same four values
    // could otherwise be found instead.
    LoadRecordValues(fList.Find(componentCode, id, sideLetter, Kind()), suffix);
}

void BaenderGrundplattePresetLoader::LoadRecordValues(FittingRecord* record, const TXString& suffix)
{
    // Find may come back with nothing, in which case the set's values are dropped.
    if (!record)
        return;
    record->SetQuantity(int16_t(fReader.GetIntDefault(fQuantityKey + suffix, 0)));
    record->SetPositionsText(fReader.GetTextDefault(fPositionsKey + suffix, TXString()));
    record->SetD27(fReader.GetDimensionDefault(fCupDistanceKey + suffix, kDefaultCupDistance));
    record->SetT32Flag(fReader.GetBoolDefault(fCupDistanceKey + suffix, false));
}

BaenderPresetLoader::BaenderPresetLoader(LWFileReader& reader, FittingList& list, FrontNode* node)
    : BaenderGrundplattePresetLoader(reader, list, node)
{
    // The keys are set in the constructor because the base class leaves them empty, and LoadSet
    // would then look up the bare suffix.
    SetKeys(kKeyList, kHingeArticle, kHingeQuantity, kHingePositions, kCupDistance, kPlateQuantity, kHingeOrderNumber,
            kHingeSupplier);
}

GrundplattePresetLoader::GrundplattePresetLoader(LWFileReader& reader, FittingList& list, FrontNode* node)
    : BaenderGrundplattePresetLoader(reader, list, node)
{
    SetKeys(kKeyList, kPlateArticle, kHingeQuantity, kHingePositions, kCupDistance, kPlateQuantity, kPlateOrderNumber,
            kPlateSupplier);
}

// The order counts for a single door. Both calls then use leaf code 0 and so the same id, and the
// second removes what the first added: with article A under "Links" and B under "Rechts", only B
// remains, and an empty "Rechts" leaves none. For a pair the ids differ and both sets stay.
void LoadLeftAndRightSets(BaenderGrundplattePresetLoader& loader, int32_t componentId, bool pair)
{
    loader.LoadSet(' ', kDoorCode, componentId, kLeft, pair ? 3 : 0, pair);
    loader.LoadSet(' ', kDoorCode, componentId, kRight, pair ? 4 : 0, true);
}

// Savers --------------------------------------------------------------------------------------------

BaenderPresetSaver::BaenderPresetSaver(LWFileWriter& writer, FittingList& list)
    : BeschlaegePresetSaver(writer, list),
      fArticleKey(Key(kKeyList, kHingeArticle)),
      fQuantityKey(Key(kKeyList, kHingeQuantity)),
      fPositionsKey(Key(kKeyList, kHingePositions)),
      fOrderNumberKey(Key(kKeyList, kHingeOrderNumber)),
      fSupplierKey(Key(kKeyList, kHingeSupplier))
{
}

void BaenderPresetSaver::SaveLeftAndRight(int32_t componentId, bool pair)
{
    // For a single door the write flag is false here, so the "Links" keys are written blank and
    // the door's record goes under "Rechts" alone, the set that prevails on loading.
    SaveSet(' ', kDoorCode, componentId, kLeft, pair ? 3 : 0, pair);
    SaveSet(' ', kDoorCode, componentId, kRight, pair ? 4 : 0, true);
}

void BaenderPresetSaver::SaveSet(char sideLetter, uint32_t componentCode, int32_t componentId,
                                 const TXString& sideText, int32_t leafCode, bool write)
{
    const TXString suffix = Suffix(sideLetter, sideText);
    const int32_t id = HingeSetId(componentId, leafCode);
    // Kind 2 selects hinge records. Without the write flag no search is made, and the null record
    // leads to the blank values below.
    const FittingRecord* record = write ? fList.FindIgnoringSide(componentCode, id, id, sideLetter, 2) : nullptr;
    // Each key is written in either case, so a set without a hinge is stored with an empty
    // article, which LoadSet takes as no fitting.
    fWriter.WriteText(fArticleKey + suffix, record ? record->GetArticleId() : TXString());
    fWriter.WriteText(fOrderNumberKey + suffix, record ? record->GetOrderNumber() : TXString());
    fWriter.WriteText(fSupplierKey + suffix, record ? record->GetSupplier() : TXString());
    fWriter.WriteLong(fQuantityKey + suffix, record ? record->GetQuantity() : 0);
    fWriter.WriteText(fPositionsKey + suffix, record ? record->GetPositionsText() : TXString());
}

GrundplattePresetSaver::GrundplattePresetSaver(LWFileWriter& writer, FittingList& list)
    : BeschlaegePresetSaver(writer, list),
      fArticleKey(Key(kKeyList, kPlateArticle)),
      fQuantityKey(Key(kKeyList, kPlateQuantity)),
      fCupDistanceKey(Key(kKeyList, kCupDistance)),
      fOrderNumberKey(Key(kKeyList, kPlateOrderNumber)),
      fSupplierKey(Key(kKeyList, kPlateSupplier))
{
}

void GrundplattePresetSaver::SaveBothLeaves(char sideLetter, uint32_t componentCode, int32_t componentId, bool pair)
{
    // Follows the same scheme as the hinges: a single door gets blank "Links" keys and its plate
    // under "Rechts", and a pair fills both.
    SaveLeaf(sideLetter, componentCode, componentId, kLeft, pair ? 3 : 0, pair);
    SaveLeaf(sideLetter, componentCode, componentId, kRight, pair ? 4 : 0, true);
}

void GrundplattePresetSaver::SaveLeaf(char sideLetter, uint32_t componentCode, int32_t componentId,
                                      const TXString& sideText, int32_t leafCode, bool write)
{
    const TXString suffix = Suffix(sideLetter, sideText);
    const int32_t id = HingeSetId(componentId, leafCode);
    // Kind 9 selects the plate, stored under the same id as the hinge of that leaf; only the kind
    // tells the two apart.
    const FittingRecord* record = write ? fList.FindIgnoringSide(componentCode, id, id, sideLetter, 9) : nullptr;
    fWriter.WriteText(fArticleKey + suffix, record ? record->GetArticleId() : TXString());
    fWriter.WriteText(fOrderNumberKey + suffix, record ? record->GetOrderNumber() : TXString());
    fWriter.WriteText(fSupplierKey + suffix, record ? record->GetSupplier() : TXString());
    fWriter.WriteLong(fQuantityKey + suffix, record ? record->GetQuantity() : 0);
    // Without a record the distance written is 5 rather than 0, the same default the loader uses
    // for a missing key.
    fWriter.WriteDimension(fCupDistanceKey + suffix, record ? record->GetD27() : kDefaultCupDistance);
}
