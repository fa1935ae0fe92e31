/*
 * Answers script calls about the job, its positions, quoting preferences, currency and text
 * encoding by way of the script's argument table. The job data getters share JobField, which
 * prepares the document and then reads one field through a member pointer. Texts coming in from a
 * script pass through TextArg, which limits their length. Results leave in two ways: the job
 * getters and ReadQuotingPrefs write to argument slots, while the currency and encoding functions
 * set the function result.
 */
#include "cabinet/object/UnitPluginFunctions.h"

#include "core/text/LocaleTexts.h"
#include "core/settings/WorkshopPreferences.h"
#include "model/jobdata/JobData.h"
#include "materials/DocumentPreparation.h"
#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace UnitPluginFunctions {

// The limit counts bytes, not characters; a shorter text comes through whole, since substr stops
// at the end of the string.
TXString TextArg(const ScriptArgTable& args, size_t position)
{
    const std::string bytes = args.Arg(position).GetString().bytes();
    return TXString(bytes.substr(0, kScriptStringMax));
}

namespace {

TXString ToMac(const TXString& text) { return TXString(charsets::Cp1252ToMacRoman(text.view())); }
TXString ToWindows(const TXString& text) { return TXString(charsets::MacRomanToCp1252(text.view())); }

// A job data getter: the field, or an empty text when the document has none.
void JobField(ScriptArgTable& args, TXString (JobData::*field)() const)
{
    PrepareDocument();
    const JobData job;
    // The getter runs only on loaded job data, but slot 0 is written in either case, so the script
    // does not keep the value it passed in.
    args.Arg(0).SetString(job.IsLoaded() ? (job.*field)() : TXString());
}

}  // namespace

void ProjGetProject(ScriptArgTable& a) { JobField(a, &JobData::GetProjectCommission); }
void ProjGetConstruction(ScriptArgTable& a) { JobField(a, &JobData::GetProjectConstruction); }
void ProjGetProjectID(ScriptArgTable& a) { JobField(a, &JobData::GetProjectID); }
void ProjGetInCharge(ScriptArgTable& a) { JobField(a, &JobData::GetAdministrator); }
void ProjGetDeliveryDate(ScriptArgTable& a) { JobField(a, &JobData::GetDeliveryDate); }
void ProjGetDeliveryWeek(ScriptArgTable& a) { JobField(a, &JobData::GetDeliveryWeek); }
void ProjGetDeliveryYear(ScriptArgTable& a) { JobField(a, &JobData::GetDeliveryYear); }
void ProjGetCustomerID(ScriptArgTable& a) { JobField(a, &JobData::GetCustomerNumber); }
void ProjGetCompany(ScriptArgTable& a) { JobField(a, &JobData::GetCompany); }
void ProjGetSalutation(ScriptArgTable& a) { JobField(a, &JobData::GetTitle); }
void ProjGetFirstName(ScriptArgTable& a) { JobField(a, &JobData::GetFirstName); }
void ProjGetLastName(ScriptArgTable& a) { JobField(a, &JobData::GetLastName); }
void ProjGetZIP(ScriptArgTable& a) { JobField(a, &JobData::GetPostalCode); }
void ProjGetCity(ScriptArgTable& a) { JobField(a, &JobData::GetCity); }
void ProjGetAddress(ScriptArgTable& a) { JobField(a, &JobData::GetStreetName); }

void ProjGetNoOfItems(ScriptArgTable& args)
{
    PrepareDocument();
    args.Arg(0).SetInteger(int16_t(CountJobPositions()));
}

void ProjGetItemInfo(ScriptArgTable& args)
{
    PrepareDocument();
    // The document lists the positions last written first and numbers that list from n down to 1: number
    // k is the k-th position written.
    const std::vector<MCObjectHandle> positions = CollectJobPositionObjects();
    const int32_t ipos = args.Arg(0).GetInteger();
    // Slot 0 is a 1-based number: with 3 positions, 1 to 3 are accepted, while 0 and 4 return with
    // slots 1 to 3 as the script passed them. Testing for values below 1 first keeps a negative
    // number from turning into a huge size_t.
    if (ipos < 1 || size_t(ipos) > positions.size())
        return;
    IHostRecords& records = Host().Records();
    const MCObjectHandle h = positions[size_t(ipos) - 1];
    const JobPosition position(records.GetDataObjectBytes(h), records.GetDataObjectSize(h));
    args.Arg(1).SetString(position.GetNumber());
    args.Arg(2).SetString(position.GetQuantity());
    args.Arg(3).SetString(position.GetDescription());
}

void ProjImportXML(ScriptArgTable& args)
{
    PrepareDocument();
    ImportProjectXML(TextArg(args, 0));
}

void ReadQuotingPrefs(ScriptArgTable& args)
{
    PrepareDocument();
    WorkshopPreferences preferences;
    WorkshopPreferencesReader().Read(preferences);
    args.Arg(0).SetReal(preferences.GetCashDiscount());
    args.Arg(1).SetReal(preferences.GetDiscount());
    args.Arg(2).SetReal(preferences.GetVATSalesTax());
}

void TgGetIntlInfo(ScriptArgTable& args)
{
    // Slot 0 follows the locale, slot 1 is a point whatever the locale.
    args.Arg(0).SetString(TXString(DecimalSeparator()));
    args.Arg(1).SetString(".");
}

void TgGetCurrencyPrefix(ScriptArgTable& args)
{
    // CurrencyAffixes fills both texts in one call; the one not asked for is dropped.
    TXString prefix, postfix;
    CurrencyAffixes(prefix, postfix);
    args.Result().SetString(ToMac(prefix));
}

void TgGetCurrencyPostfix(ScriptArgTable& args)
{
    TXString prefix, postfix;
    CurrencyAffixes(prefix, postfix);
    args.Result().SetString(ToMac(postfix));
}

// The conversion runs on whatever platform this is compiled for; no check is made here.
void TgAnsiToMacWinOnly(ScriptArgTable& args) { args.Result().SetString(ToMac(TextArg(args, 0))); }
void TgMacToAnsiWinOnly(ScriptArgTable& args) { args.Result().SetString(ToWindows(TextArg(args, 0))); }
// Unchanged up to kScriptStringMax bytes, as TextArg cuts what lies beyond.
void TgUnchanged(ScriptArgTable& args) { args.Result().SetString(TextArg(args, 0)); }
void TgPreProcessFile(ScriptArgTable& args) { args.Arg(0).SetString(TXString()); }

}  // namespace UnitPluginFunctions
