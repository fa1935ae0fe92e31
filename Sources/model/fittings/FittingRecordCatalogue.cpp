// The catalogue look-ups of a fitting record: they need the catalogue tables, which the record's own
// layer below the database does not reach.

#include <memory>

#include "database/catalogue/FittingTypeTables.h"
#include "core/settings/SalesInfoInterface.h"
#include "hostobjects/records/FittingRecord.h"

TXString FittingRecord::GetCatalogueOrderNumber() const
{
    TXString result = GetArticleId();
    const std::unique_ptr<SalesInfoInterface> table(CreateSalesInfoForFittingType(GetFittingKind()));
    if (table && table->FindById(result))
        result = table->GetOrderNumber();
    return result;
}
