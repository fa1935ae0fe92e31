#include "database/views/RunnerPresetFill.h"

#include "core/files/LWFileReader.h"
#include "database/tables/Auszuege.h"
#include "database/tables/Bodenprofile.h"
#include "database/tables/FittingsTables.h"
#include "database/tables/Frontbefestigungen.h"
#include "database/tables/Rueckwaende.h"
#include "hostobjects/records/FittingRecord.h"

void FillRunnerFromCatalogue(LWFileReader& r, const TXString& article, const TXString& orderNumber,
                             const TXString& supplier, FittingRecord& runner)
{
    Auszuege().FillFittingRecord(article, orderNumber, supplier, &runner);
    auto key = [&](const char* name) { return r.GetTextDefault(name, TXString()); };
    Zargen().FillFittingRecord(key("ZargeArtikelNr"), key("ZargeBestellNr"), key("ZargeLieferant"), &runner);
    Frontbefestigungen().FillFittingRecord(key("FrontBefestigungArtikelNr"), key("FrontBefestigungBestellNr"),
                                           key("FrontBefestigungLieferant"), &runner);
    Rueckwaende().FillFittingRecord(key("RueckwandArtikelNr"), key("RueckwandBestellNr"), key("RueckwandLieferant"),
                                    &runner);
    Bodenprofile().FillFittingRecord(key("BodenprofilArtikelNr"), key("BodenprofilBestellNr"),
                                     key("BodenprofilLieferant"), &runner);
}
