// The catalogue look-ups of a fitting record: they need the catalogue tables, which the record's own
// layer below the database does not reach.

#include <memory>

#include "database/FittingTypeTables.h"
#include "database/services/SalesInfoInterface.h"
#include "fittings/services/FittingRecord.h"

TXString FittingRecord::GetCatalogueOrderNumber() const
{
    TXString result = GetArticleId();
    const std::unique_ptr<SalesInfoInterface> table(CreateSalesInfoForFittingType(GetFittingKind()));
    if (table && table->FindById(result))
        result = table->GetOrderNumber();
    return result;
}
