/*
 * Moves one fitting record between a unit's fitting list and a preset file, under key names built
 * from resource strings. The loader replaces the record of a side and component by what the file
 * gives, and the saver writes the same twelve keys back. Both form the key tail from the side
 * letter and a suffix, so a file reads back only with the same side, suffix and key names.
 */
#include "model/unit/SHVPresets.h"

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"

TXString SHVKeyNames::Key(int which, const TXString& tail) const
{
    // The number picks an entry of ids, and the tail goes behind its text: side 'f' with suffix
    // "2" ends the key in "f2".
    return GetResourceString(list, ids[size_t(which)]) + tail;
}

SHVKeyNames SHVKeyNames::Plinth()
{
    // The order must match the key numbers that Key uses as an index; swapping two entries would
    // read one value under another's name.
    return {kListModelPresetKeys,
            {kKeyPlinthFeet, kKeyPlinthPlate, kKeyPlinthClip, kKeyPlinthFeetCountFront, kKeyPlinthFeetCountMid,
             kKeyPlinthFeetCountBack, kKeyPlinthFeetRecessRight, kKeyPlinthFeetRecessLeft, kKeyPlinthFeetRecessFront,
             kKeyPlinthFeetRecessBack, kKeySHVOrderNumber, kKeySHVSupplier}};
}

void SHVPresetLoader::Load(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix)
{
    const TXString tail = TXString(1, side) + suffix;
    const TXString article = fReader.GetTextDefault(fKeys.Key(SHVKeyNames::kFeet, tail), TXString());
    const TXString orderNumber = fReader.GetTextDefault(fKeys.Key(SHVKeyNames::kOrderNumber, tail), TXString());
    const TXString supplier = fReader.GetTextDefault(fKeys.Key(SHVKeyNames::kSupplier, tail), TXString());
    // Removal comes before the article test, so a preset without an article, or with "0", leaves
    // the list without this record.
    fList.RemoveByText(componentCode, componentId, kKind, side, nullptr);
    if (article.IsEmpty() || article.EqualExact("0"))
        return;
    AddFitting(kKind, article, side, componentId, componentCode, nullptr, orderNumber, supplier);
    // The added record is looked up again to fill in its values, and nothing more happens if it is
    // not found.
    if (FittingRecord* record = fList.Find(componentCode, componentId, side, kKind)) {
        LoadValues(*record, tail);
        // Needs the plate id that LoadValues has just set, so the two calls cannot change places.
        fPlates.FillFittingRecord(record->GetPlateId(), orderNumber, supplier, record);
    }
}

void SHVPresetLoader::LoadValues(FittingRecord& record, const TXString& tail)
{
    record.SetArticleId(fReader.GetTextDefault(fKeys.Key(SHVKeyNames::kFeet, tail), TXString()));
    record.SetPlateId(fReader.GetTextDefault(fKeys.Key(SHVKeyNames::kPlate, tail), TXString()));
    record.SetClipId(fReader.GetTextDefault(fKeys.Key(SHVKeyNames::kClip, tail), TXString()));
    // A missing key gives 0 here, and likewise empty text or 0 for the other values; nothing is
    // carried over from the record removed before.
    const int front = fReader.GetIntDefault(fKeys.Key(SHVKeyNames::kCountFront, tail), 0);
    // The quantity serves as the front count. It is narrowed to 16 bits, so 40000 is held at
    // 32767.
    record.SetQuantity(int16_t(front < INT16_MIN ? INT16_MIN : front > INT16_MAX ? INT16_MAX : front));
    record.SetLevellerCentreCount(fReader.GetIntDefault(fKeys.Key(SHVKeyNames::kCountMid, tail), 0));
    record.SetLevellerBackCount(fReader.GetIntDefault(fKeys.Key(SHVKeyNames::kCountBack, tail), 0));
    record.SetLevellerDistanceRight(fReader.GetDimensionDefault(fKeys.Key(SHVKeyNames::kRecessRight, tail), 0));
    record.SetLevellerDistanceLeft(fReader.GetDimensionDefault(fKeys.Key(SHVKeyNames::kRecessLeft, tail), 0));
    record.SetLevellerDistanceFront(fReader.GetDimensionDefault(fKeys.Key(SHVKeyNames::kRecessFront, tail), 0));
    record.SetLevellerDistanceBack(fReader.GetDimensionDefault(fKeys.Key(SHVKeyNames::kRecessBack, tail), 0));
}

void SHVPresetSaver::Save(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix)
{
    const TXString tail = TXString(1, side) + suffix;
    // Looks for the same kind the loader adds. Without such a record no key is written, and
    // loading from a file that lacks the article key leaves no record either.
    const FittingRecord* record = fList.Find(componentCode, componentId, side, SHVPresetLoader::kKind);
    if (!record)
        return;
    fWriter.WriteText(fKeys.Key(SHVKeyNames::kFeet, tail), record->GetArticleId());
    fWriter.WriteText(fKeys.Key(SHVKeyNames::kPlate, tail), record->GetPlateId());
    fWriter.WriteText(fKeys.Key(SHVKeyNames::kOrderNumber, tail), record->GetOrderNumber());
    fWriter.WriteText(fKeys.Key(SHVKeyNames::kClip, tail), record->GetClipId());
    fWriter.WriteText(fKeys.Key(SHVKeyNames::kSupplier, tail), record->GetSupplier());
    // The quantity goes out as the front count, matching the way LoadValues reads it.
    fWriter.WriteLong(fKeys.Key(SHVKeyNames::kCountFront, tail), record->GetQuantity());
    fWriter.WriteLong(fKeys.Key(SHVKeyNames::kCountMid, tail), int32_t(record->GetLevellerCentreCount()));
    fWriter.WriteLong(fKeys.Key(SHVKeyNames::kCountBack, tail), int32_t(record->GetLevellerBackCount()));
    fWriter.WriteDimension(fKeys.Key(SHVKeyNames::kRecessRight, tail), record->GetLevellerDistanceRight());
    fWriter.WriteDimension(fKeys.Key(SHVKeyNames::kRecessLeft, tail), record->GetLevellerDistanceLeft());
    fWriter.WriteDimension(fKeys.Key(SHVKeyNames::kRecessFront, tail), record->GetLevellerDistanceFront());
    fWriter.WriteDimension(fKeys.Key(SHVKeyNames::kRecessBack, tail), record->GetLevellerDistanceBack());
}
