#include "database/tables/SchrankAufhaenger.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "hostobjects/records/FittingRecord.h"

namespace {

constexpr const char* kRelationCapsFile = "SuspensionRelationBracketsCaps.txt";
constexpr const char* kRelationRailsFile = "SuspensionRelationBracketsRails.txt";

TXString FittingsFolder() { return GetFittingsFilePath(TXString()); }

}  // namespace

TXString ToSuspensionRecordText(const TXString& text)
{
    TXString converted = text;
    ConvertTextToMacCharset(converted);
    return converted;
}

TXString FromSuspensionRecordText(const TXString& text)
{
    TXString converted = text;
    ConvertTextToWindowsCharset(converted);
    return converted;
}

// SchrankAufhaenger ----------------------------------------------------------------------------------

SchrankAufhaenger::SchrankAufhaenger() : SQLiteFavoriteSalesTable("suspensionbrackets")
{
    SetDataFileName(GetNameString(kNameSuspensionBracketsFile));
    SetDataFolder(FittingsFolder());
}

bool SchrankAufhaenger::FillFittingRecord(const TXString& /*articleId*/, const TXString& /*orderNumber*/,
                                          const TXString& /*supplier*/, FittingRecord* /*record*/)
{
    return false;
}

bool SchrankAufhaenger::IsSingleBracket() const
{
    return GetInt(kSingleFirst) == 0 && GetInt(kSingleSecond) == 2;
}

bool SchrankAufhaenger::FillBracketRecord(const TXString& leftId, const TXString& leftOrderNumber,
                                          const TXString& rightId, const TXString& rightOrderNumber,
                                          const TXString& supplier, FittingRecord* record)
{
    if (!record || !FindByIdSupplier(leftId, leftOrderNumber, supplier))
        return false;
    const bool single = IsSingleBracket();
    record->SetQuantity(single ? 1 : 2);
    record->SetArticleId(leftId);
    record->SetOrderNumber(ToSuspensionRecordText(leftOrderNumber));
    record->SetSupplier(ToSuspensionRecordText(supplier));
    record->SetDescription(ToSuspensionRecordText(GetDescription()));
    record->SetD1(GetDouble(kReal2));
    record->SetD2(GetDouble(kReal1));
    record->SetD3(GetDouble(kReal3));
    record->SetC1(GetDouble(kCapFlag) != 0 ? 1 : 0);
    record->SetC2(char(GetInt(kInt18)));
    record->SetD4(GetDouble(kReal10));
    record->SetD5(GetDouble(kReal11));
    record->SetD6(GetDouble(kReal13));
    record->SetD7(GetDouble(kReal14));
    record->SetD8(GetDouble(kReal15));
    record->SetD9(GetDouble(kReal17));
    record->SetThirdAccessoryId(GetText(kSymbolLeft));
    record->SetT1(GetText(kText6));
    record->SetT2(GetText(kText7));
    record->SetT17(GetText(kCapSymbol));

    // A pair of equal brackets is not looked up again; the right fields then come from the left row.
    bool ok = true;
    if (!single && (!rightId.EqualNoCase(leftId.view()) || !rightOrderNumber.EqualNoCase(leftOrderNumber.view())))
        ok = FindByIdSupplier(rightId, rightOrderNumber, supplier);
    record->SetFirstAccessoryId(rightId);
    record->SetAccessoryOrderNumber1(ToSuspensionRecordText(rightOrderNumber));
    record->SetT4(GetText(kSymbolRight));
    record->SetT11(ToSuspensionRecordText(GetDescription()));
    return ok;
}

// SchrankAufhaengerAbdeckkappen ----------------------------------------------------------------------

SchrankAufhaengerAbdeckkappen::SchrankAufhaengerAbdeckkappen() : SQLiteFavoriteSalesTable("suspensioncaps")
{
    SetDataFileName(GetNameString(kNameSuspensionCapsFile));
    SetDataFolder(FittingsFolder());
}

bool SchrankAufhaengerAbdeckkappen::FillCapRecord(const TXString& leftId, const TXString& leftOrderNumber,
                                                  const TXString& rightId, const TXString& rightOrderNumber,
                                                  const TXString& supplier, FittingRecord* record)
{
    if (!record)
        return false;
    TXString left, right, leftNumber, rightNumber, leftDescription, rightDescription;
    bool ok = false;
    if (leftId.IsEmpty() && leftOrderNumber.IsEmpty() && rightId.IsEmpty() && rightOrderNumber.IsEmpty()) {
        ok = !supplier.IsEmpty();
    } else if (FindByIdSupplier(leftId, leftOrderNumber, supplier)) {
        left = leftId;
        leftNumber = leftOrderNumber;
        leftDescription = GetDescription();
        record->SetT16(GetText(kLeftSymbol));
        ok = (rightId.EqualNoCase(leftId.view()) && rightOrderNumber.EqualNoCase(leftOrderNumber.view())) ||
             FindByIdSupplier(rightId, rightOrderNumber, supplier);
        right = rightId;
        rightNumber = rightOrderNumber;
        rightDescription = GetDescription();
        record->SetT10(GetText(kRightSymbol));
    }
    record->SetT7(left);
    record->SetT6(right);
    record->SetAccessoryOrderNumber4(ToSuspensionRecordText(leftNumber));
    record->SetAccessoryOrderNumber3(ToSuspensionRecordText(rightNumber));
    record->SetT14(ToSuspensionRecordText(leftDescription));
    record->SetT13(ToSuspensionRecordText(rightDescription));
    return ok;
}

// SchrankAufhaengerSchiene ---------------------------------------------------------------------------

SchrankAufhaengerSchiene::SchrankAufhaengerSchiene() : SQLiteFavoriteSalesTable("suspensionrails")
{
    SetDataFileName(GetNameString(kNameSuspensionRailsFile));
    SetDataFolder(FittingsFolder());
}

bool SchrankAufhaengerSchiene::FillRailRecord(const TXString& railId, const TXString& railOrderNumber,
                                              const TXString& supplier, FittingRecord* record)
{
    if (!record)
        return false;
    TXString id, number, description;
    bool ok = false;
    if (railId.IsEmpty() && railOrderNumber.IsEmpty()) {
        ok = !supplier.IsEmpty();
    } else if (FindByIdSupplier(railId, railOrderNumber, supplier)) {
        id = railId;
        number = railOrderNumber;
        description = GetDescription();
        record->SetT8(GetText(kRailText));
        ok = true;
    }
    record->SetT5(id);
    record->SetAccessoryOrderNumber2(ToSuspensionRecordText(number));
    record->SetT12(ToSuspensionRecordText(description));
    return ok;
}

// Relation tables ------------------------------------------------------------------------------------

SchrankAufhaengerRelationAufhaengerAbdeckkappe::SchrankAufhaengerRelationAufhaengerAbdeckkappe()
    : SQLiteTable("suspensionrelationbracketscaps")
{
    SetDataFileName(kRelationCapsFile);
    SetDataFolder(FittingsFolder());
}

SchrankAufhaengerRelationAufhaengerSchiene::SchrankAufhaengerRelationAufhaengerSchiene()
    : SQLiteTable("suspensionrelationbracketsrails")
{
    SetDataFileName(kRelationRailsFile);
    SetDataFolder(FittingsFolder());
}
