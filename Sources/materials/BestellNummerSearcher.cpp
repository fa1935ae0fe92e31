#include "materials/BestellNummerSearcher.h"

#include "core/DrillingPatternIndex.h"
#include "core/FileOperations.h"
#include "core/FolderWalks.h"
#include "core/LWTXStringArray.h"
#include "core/LWLogger.h"
#include "core/WinFile.h"
#include "database/Kanten.h"
#include "database/SQLiteDB.h"
#include "model/Belaege.h"
#include "model/Beschichtungen.h"
#include "model/Platten.h"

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
    if (SQLiteDB* db = SQLiteDB::Instance())
        db->QueryValue("SELECT description FROM sliders_sales WHERE id = ?", description, {SQLValue(runnerId)});
    return description;
}

bool WriteSliderDescriptionFile(const TXString& outputPath, const TXString& folder, const TXString& fallback)
{
    return WriteDrillingPatternIndex(outputPath, folder, fallback, GetSliderDescription);
}
