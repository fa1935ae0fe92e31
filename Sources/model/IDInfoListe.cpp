/*
 * Holds article ids with amounts and completes them with catalogue data from a sales table.
 */
#include "model/IDInfoListe.h"

#include "core/ResourceStrings.h"
#include "database/services/SalesInfoInterface.h"
#include "geometry/services/Tolerance.h"

TXString IDInfo::GetHostSupplier() const
{
    // Converts a copy, so the stored supplier keeps its original characters.
    TXString supplier = fSupplier;
    ConvertTextToMacCharset(supplier);
    return supplier;
}

void IDInfo::SetCatalogueData(const TXString& description, const TXString& orderNumber, const TXString& supplier,
                              double cost, double amount)
{
    fDescription = description;
    fOrderNumber = orderNumber;
    fSupplier = supplier;
    fCost = cost;
    fAmount = amount;
}

bool IDInfoListe::Contains(const TXString& id) const
{
    for (const auto& entry : fEntries)
        if (entry->GetId() == id)
            return true;
    return false;
}

// Ignores empty ids; a repeated id keeps its first amount, and the new one is not added to it.
void IDInfoListe::AddUnique(const TXString& id, double amount)
{
    if (!id.IsEmpty() && !Contains(id))
        Add(id, amount);
}

void IDInfoListe::FillFromTable(SalesInfoInterface& table)
{
    for (const auto& entry : fEntries) {
        // FindById positions the table for the getters below; entries without a match keep their
        // data.
        if (!table.FindById(entry->GetId()))
            continue;
        // An amount clearly above 0 is kept, so 2.5 stays 2.5, while 0 takes the table's amount
        // per unit.
        const double amount = IsClearlyGreater(entry->GetAmount(), 0) ? entry->GetAmount() : table.GetAmountPerUnit();
        entry->SetCatalogueData(table.GetDescription(), table.GetOrderNumber(), table.GetSupplier(), table.GetCost(),
                                amount);
    }
}
