#include "fittings/lists/CompleteOrderData.h"

#include <memory>

#include "database/catalogue/FittingTypeTables.h"
#include "database/tables/SQLiteSalesTable.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"

int CompleteOrderData(FittingList& list, TXStringArray* unresolved)
{
    int completed = 0;
    for (int16_t i = 0; i < list.GetCount(); ++i) {
        FittingRecord* record = list.GetAt(i);
        if (!record || record->GetArticleId().IsEmpty())
            continue;
        if (!record->GetSupplier().IsEmpty() && !record->GetOrderNumber().IsEmpty())
            continue;
        std::unique_ptr<SQLiteSalesTable> table(CreateSalesTableForFittingType(record->GetFittingKind()));
        TXStringArray orderNumbers, suppliers;
        if (!table || table->GetOrderNumbersAndSuppliers(orderNumbers, suppliers, record->GetArticleId()) != 1) {
            if (unresolved)
                unresolved->Append(record->GetArticleId());
            continue;
        }
        record->SetOrderNumber(orderNumbers.GetAt(0));
        record->SetSupplier(suppliers.GetAt(0));
        ++completed;
    }
    return completed;
}
