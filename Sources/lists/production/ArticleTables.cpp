/*
 * Turns an article destination code into the name of its price table or into a new table object.
 * CreateArticleTable first picks the codes that have a class of their own; the remaining codes
 * take their name from GetArticleTableName and go through CreateSalesInfoForTable. A code is the
 * index into the name list, so inserting or moving an entry there changes what the later codes
 * mean.
 */
#include "lists/production/ArticleTables.h"

#include <iterator>

#include "core/settings/SalesInfoInterface.h"
#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/Kanten.h"
#include "model/materials/Belaege.h"
#include "model/materials/Beschichtungen.h"
#include "model/fittings/BeschlagKomponenten.h"
#include "model/materials/Platten.h"

namespace {

// Tables by destination code; code 4 is a separator, 32 to 35 are component sets.
const char* const kArticleTables[] = {
    "boards",           "coverings",          "edgebandings",       "finishings",
    "",                 "handles",            "miscellaneous",      "hinges",
    "mountingplates",   "connectors",         "dowels",             "sockets",
    "caps",             "shelfstuds",         "leglevellers",       "locks",
    "sliders",          "bottomprofiles",     "frontfixtures",      "backs",
    "clothesrails",     "clothesrailbearings", "woodenpins",        "screws",
    "boughtinparts",    "foldinghinges",      "foldingguides",      "foldingtracks",
    "handleprofiles",   "drawerprofiles",     "levellersclip",      "levellersplate",
    "",                 "",                   "",                   "",
    "clipcaps",         "frontinsertables",   "countertopinsertables", "suspensionbrackets",
    "suspensioncaps",   "suspensionrails",
};

}  // namespace

TXString GetArticleTableName(int16_t destination)
{
    // The upper bound follows the array, so an appended name is found at once, and a negative code
    // never reaches the index. Code 7 gives "hinges", code 33 an empty text.
    if (destination < 0 || destination >= static_cast<int16_t>(std::size(kArticleTables)))
        return TXString();
    return kArticleTables[destination];
}

SalesInfoInterface* CreateArticleTable(int16_t destination)
{
    // The material tables by their own classes, whether or not the table registry knows them.
    switch (destination) {
    case 0:
        return new Platten;
    case 1:
        return new Belaege;
    case 2:
        return new Kanten;
    case 3:
        return new Beschichtungen;
    // The four set codes have empty names in the list; without these cases they would end as null
    // below.
    case kArticleLockCases:
        return new SchlossKastenKomponenten;
    case kArticleLockRods:
        return new SchlossStangenKomponenten;
    case kArticleLockBarrels:
        return new SchlossEinsaetzeKomponenten;
    case kArticleFillingClips:
        return new BlendenClipsKomponenten;
    default:
        break;
    }
    // An empty name stops here, before the lookup by table name.
    const TXString table = GetArticleTableName(destination);
    return table.IsEmpty() ? nullptr : CreateSalesInfoForTable(table);
}
