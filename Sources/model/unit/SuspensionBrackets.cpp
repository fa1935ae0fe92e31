/*
 * Moves a unit's suspension set between three places: the eleven texts of a choice, one record in
 * the unit's fitting list, and the keys of a preset file. Load collects the texts from the reader
 * and hands them to AssignSuspensionBrackets, which rebuilds the record; Save goes the other way
 * through ReadSuspensionBrackets. The list is the shared state of both directions. SetKeyIds has
 * to run before Load or Save, because the key ids start at 0.
 */
#include "model/unit/SuspensionBrackets.h"

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/ResourceStrings.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/SchrankAufhaenger.h"

void AssignSuspensionBrackets(const SuspensionBracketChoice& c, FittingList* list)
{
    if (!list)
        return;
    // Removal comes before the completeness check, so an incomplete choice still clears the
    // brackets the unit had.
    list->RemoveMatching(kSuspensionBracketCode, kSuspensionBracketId, FittingList::kAnySide);
    if (c.supplier.IsEmpty() || c.leftId.IsEmpty() || c.rightId.IsEmpty())
        return;

    // The left bracket is the record's main article; the right bracket, caps and rail are added to
    // the same record as accessories.
    FittingRecord record;
    record.SetFromCatalogue(c.leftId, kSuspensionBracketCode, kSuspensionBracketId, ' ', kSuspensionBracketKind,
                            ToSuspensionRecordText(c.leftOrderNumber), ToSuspensionRecordText(c.supplier));

    SchrankAufhaenger brackets;
    SchrankAufhaengerAbdeckkappen caps;
    SchrankAufhaengerSchiene rails;
    // The three fills run in order and stop at the first failure. They work on a local record that
    // enters the list after all of them succeeded, so the list does not receive a half-filled set.
    const bool filled =
        brackets.FillBracketRecord(c.leftId, c.leftOrderNumber, c.rightId, c.rightOrderNumber, c.supplier, &record) &&
        caps.FillCapRecord(c.leftCapId, c.leftCapOrderNumber, c.rightCapId, c.rightCapOrderNumber, c.supplier,
                           &record) &&
        rails.FillRailRecord(c.railId, c.railOrderNumber, c.supplier, &record);
    if (filled)
        list->AddUnique(nullptr, record);
}

bool ReadSuspensionBrackets(SuspensionBracketChoice& c, FittingList* list)
{
    // Code, id, side ' ' and kind must match what AssignSuspensionBrackets writes, or the record
    // is not found.
    const FittingRecord* r =
        list ? list->Find(kSuspensionBracketCode, kSuspensionBracketId, ' ', kSuspensionBracketKind) : nullptr;
    if (!r)
        return false;
    c.supplier = FromSuspensionRecordText(r->GetSupplier());
    c.leftId = r->GetArticleId();
    c.leftOrderNumber = FromSuspensionRecordText(r->GetOrderNumber());
    c.rightId = r->GetFirstAccessoryId();
    c.rightOrderNumber = FromSuspensionRecordText(r->GetAccessoryOrderNumber1());
    // Article and order number of a part sit in differently numbered slots: 7 goes with 4 (left
    // cap), 6 with 3 (right cap), 5 with 2 (rail).
    c.leftCapId = r->GetT7();
    c.leftCapOrderNumber = FromSuspensionRecordText(r->GetAccessoryOrderNumber4());
    c.rightCapId = r->GetT6();
    c.rightCapOrderNumber = FromSuspensionRecordText(r->GetAccessoryOrderNumber3());
    c.railId = r->GetT5();
    c.railOrderNumber = FromSuspensionRecordText(r->GetAccessoryOrderNumber2());
    return true;
}

namespace {

TXString Key(const SuspensionPresetKeyIds& k, int16_t id, const char* side = "")
{
    return GetResourceString(k.list, id) + side;
}

}  // namespace

// A missing key reads as an empty text, so a preset without supplier, left or right bracket takes
// the existing brackets away. The count keys are not consulted.
void SchrankaufhaengerPresetLoader::Load()
{
    SuspensionBracketChoice c;
    const TXString none;
    c.leftId = fReader.GetTextDefault(Key(fKeys, fKeys.article, "L"), none);
    c.rightId = fReader.GetTextDefault(Key(fKeys, fKeys.article, "R"), none);
    c.leftOrderNumber = fReader.GetTextDefault(Key(fKeys, fKeys.orderNumber, "L"), none);
    c.rightOrderNumber = fReader.GetTextDefault(Key(fKeys, fKeys.orderNumber, "R"), none);
    c.supplier = fReader.GetTextDefault(Key(fKeys, fKeys.supplier), none);
    c.leftCapId = fReader.GetTextDefault(Key(fKeys, fKeys.capArticle, "L"), none);
    c.leftCapOrderNumber = fReader.GetTextDefault(Key(fKeys, fKeys.capOrderNumber, "L"), none);
    c.rightCapId = fReader.GetTextDefault(Key(fKeys, fKeys.capArticle, "R"), none);
    c.rightCapOrderNumber = fReader.GetTextDefault(Key(fKeys, fKeys.capOrderNumber, "R"), none);
    c.railId = fReader.GetTextDefault(Key(fKeys, fKeys.railArticle), none);
    c.railOrderNumber = fReader.GetTextDefault(Key(fKeys, fKeys.railOrderNumber), none);
    fList.RemoveByText(kSuspensionBracketCode, kSuspensionBracketId, kSuspensionBracketKind, FittingList::kAnySide,
                       nullptr);
    AssignSuspensionBrackets(c, &fList);
}

void SchrankaufhaengerPresetSaver::Save()
{
    SuspensionBracketChoice c;
    // One record covers both sides, so L and R get the same count. Without a record the choice
    // stays empty and its empty texts are passed to the writer.
    const char* count = ReadSuspensionBrackets(c, &fList) ? "1" : "0";
    fWriter.WriteString(Key(fKeys, fKeys.count, "L"), count);
    fWriter.WriteString(Key(fKeys, fKeys.count, "R"), count);
    fWriter.WriteText(Key(fKeys, fKeys.article, "L"), c.leftId);
    fWriter.WriteText(Key(fKeys, fKeys.article, "R"), c.rightId);
    fWriter.WriteText(Key(fKeys, fKeys.orderNumber, "L"), c.leftOrderNumber);
    fWriter.WriteText(Key(fKeys, fKeys.orderNumber, "R"), c.rightOrderNumber);
    fWriter.WriteText(Key(fKeys, fKeys.supplier), c.supplier);
    fWriter.WriteText(Key(fKeys, fKeys.capArticle, "L"), c.leftCapId);
    fWriter.WriteText(Key(fKeys, fKeys.capOrderNumber, "L"), c.leftCapOrderNumber);
    fWriter.WriteText(Key(fKeys, fKeys.capArticle, "R"), c.rightCapId);
    fWriter.WriteText(Key(fKeys, fKeys.capOrderNumber, "R"), c.rightCapOrderNumber);
    fWriter.WriteText(Key(fKeys, fKeys.railArticle), c.railId);
    fWriter.WriteText(Key(fKeys, fKeys.railOrderNumber), c.railOrderNumber);
}
