#include "database/RunnerPresetFill.h"

#include "core/LWFileReader.h"
#include "database/Auszuege.h"
#include "database/Bodenprofile.h"
#include "database/FittingsTables.h"
#include "database/Frontbefestigungen.h"
#include "database/Rueckwaende.h"
#include "hostobjects/FittingRecord.h"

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
