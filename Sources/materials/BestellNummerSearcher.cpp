/*
 * Puts four material tables behind one lookup call: each searcher passes the id on with its own
 * table's supplier id column, so callers need not know the table. The drawer runner functions are
 * separate from that; the description lookup serves as the callback that supplies the text for the
 * index file.
 */
#include "materials/BestellNummerSearcher.h"

#include "core/files/DrillingPatternIndex.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/text/LWTXStringArray.h"
#include "core/files/LWLogger.h"
#include "core/files/WinFile.h"
#include "database/tables/Kanten.h"
#include "database/tables/SQLiteDB.h"
#include "model/materials/Belaege.h"
#include "model/materials/Beschichtungen.h"
#include "model/materials/Platten.h"

TXString PlattenBestellNummerSearcher::FindOrderNumber(const TXString& materialId) const
{
    return GetBoardField(materialId, Platten::kSupplierId);
}

TXString BelaegeBestellNummerSearcher::FindOrderNumber(const TXString& materialId) const
{
    return GetCoveringField(materialId, Belaege::kSupplierId);
}

TXString KantenBestellNummerSearcher::FindOrderNumber(const TXString& materialId) const
{
    return Kanten::GetValueById(materialId, Kanten::kSupplierId);
}

TXString BeschichtungenBestellNummerSearcher::FindOrderNumber(const TXString& materialId) const
{
    return GetFinishingField(materialId, Beschichtungen::kSupplierId);
}

TXString GetSliderDescription(const TXString& runnerId)
{
    TXString description;
    // The id is bound to the placeholder instead of being joined into the statement, so a quote in
    // it cannot break the SQL.
    if (SQLiteDB* db = SQLiteDB::Instance())
        db->QueryValue("SELECT description FROM sliders_sales WHERE id = ?", description, {SQLValue(runnerId)});
    return description;
}

bool WriteSliderDescriptionFile(const TXString& outputPath, const TXString& folder, const TXString& fallback)
{
    // GetSliderDescription is passed as a function, and the file's names act as runner ids.
    return WriteDrillingPatternIndex(outputPath, folder, fallback, GetSliderDescription);
}
