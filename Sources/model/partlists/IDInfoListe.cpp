/*
 * Keeps the entries in the order they were added, next to an index from folded id to position;
 * lookups go through the index, and filling walks the entries and asks the table for each one.
 */
#include "model/partlists/IDInfoListe.h"

#include "core/settings/SalesInfoInterface.h"
#include "core/text/Tolerance.h"

void IDInfo::SetCatalogueData(const TXString& description, const TXString& orderNumber, const TXString& supplier,
                              double cost, double amount)
{
    fDescription = description;
    fOrderNumber = orderNumber;
    fSupplier = supplier;
    fCost = cost;
    fAmount = amount;
}

namespace {

std::string Folded(const TXString& id) { return TXString(id).MakeLower().bytes(); }

}  // namespace

void IDInfoListe::Add(const TXString& id, double amount)
{
    // try_emplace leaves an existing key alone, so a repeated id gets its own entry while lookups
    // still find the first. The position is taken before the push, when the size equals the new
    // entry's index.
    fIndex.try_emplace(Folded(id), fEntries.size());
    fEntries.push_back(std::make_unique<IDInfo>(id, amount));
}

int64_t IDInfoListe::IndexOf(const TXString& id) const
{
    const auto found = fIndex.find(Folded(id));
    return found == fIndex.end() ? -1 : int64_t(found->second);
}

void IDInfoListe::AddUnique(const TXString& id, double amount)
{
    if (!id.IsEmpty() && !Contains(id))
        Add(id, amount);
}

void IDInfoListe::FillFromTable(SalesInfoInterface& table)
{
    for (const auto& entry : fEntries) {
        if (!table.FindById(entry->GetId()))
            continue;
        // An amount of 2.5 stays; 0 takes the table's.
        const double amount = IsClearlyGreater(entry->GetAmount(), 0) ? entry->GetAmount() : table.GetAmountPerUnit();
        entry->SetCatalogueData(table.GetDescription(), table.GetOrderNumber(), table.GetSupplier(), table.GetCost(),
                                amount);
    }
}
