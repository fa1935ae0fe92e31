#include "database/tables/Frontbefestigungen.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/FittingsTables.h"
#include "database/tables/Auszuege.h"
#include "hostobjects/records/FittingRecord.h"

// Frontbefestigungen --------------------------------------------------------------------------------

Frontbefestigungen::Frontbefestigungen() : SQLiteFavoriteSalesTable("frontfixtures")
{
    SetDataFileName(GetNameString(kNameFrontFixturesFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

bool Frontbefestigungen::FillFittingRecord(const TXString& articleId, const TXString& orderNumber,
                                           const TXString& supplier, FittingRecord* record)
{
    return FillFrontFixture(articleId, orderNumber, supplier, TXString(), TXString(), record);
}

bool Frontbefestigungen::FillFrontFixture(const TXString& id, const TXString& orderNumber, const TXString& supplier,
                                          const TXString& runnerId, const TXString& profileId, FittingRecord* record)
{
    if (!record || id.IsEmpty())
        return false;
    record->SetSecondAccessoryId(TXString());
    record->SetSecondAccessoryLetter('N');
    record->SetSecondAccessorySecondLetter(' ');
    record->SetSecondAccessoryValue(0.0);
    record->SetT1(TXString());
    if (!FindByIdSupplier(id, orderNumber, supplier))
        return false;
    record->SetSecondAccessoryId(GetText(0));
    record->SetSecondAccessoryLetter(GetChar(1));
    record->SetSecondAccessorySecondLetter(GetChar(2));
    record->SetSecondAccessoryValue(GetDouble(3));
    record->SetSupplier(GetSupplier());
    record->SetAccessoryOrderNumber2(GetOrderNumber());
    record->SetT1(FrontBefestigungBohrbild::GetDrillingPattern(runnerId, profileId, id));
    return true;
}

// FrontBefestigungBohrbild --------------------------------------------------------------------------

FrontBefestigungBohrbild::FrontBefestigungBohrbild() : SQLiteTable("frontfixturedrillings")
{
    SetDataFileName(GetNameString(kNameFrontFixtureDrillingsFile));
    SetDataFolder(GetFittingsFilePath(TXString()));
}

TXString FrontBefestigungBohrbild::GetDrillingPattern(const TXString& runnerId, const TXString& profileId,
                                                      const TXString& frontFixtureId)
{
    TXString runnerGroup;
    {
        Auszuege runners;
        if (runners.FindById(runnerId))
            runnerGroup = runners.GetText(Auszuege::kGroup);
    }
    TXString profileGroup;
    {
        Zargen profiles;
        if (profiles.FindById(profileId))
            profileGroup = profiles.GetText(Zargen::kProfileGroup);
    }
    TXString pattern;
    SQLiteDB::Instance()->QueryValue(
        "SELECT drillingpattern FROM frontfixturedrillings WHERE (slidergroup = ? OR slidergroup = ?) AND "
        "(profilegroup = ? OR profilegroup = ?) AND frontfixtureid = ?",
        pattern, {runnerId, runnerGroup, profileId, profileGroup, frontFixtureId});
    return pattern;
}
