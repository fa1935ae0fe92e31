// Collecting a parts list into the material lines: the catalogue's prices, and the missing materials
// dialog for parts without one.

#include "model/materials/MaterialInfoListen.h"

#include <memory>
#include <set>
#include <string>

#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/settings/WorkshopPreferences.h"
#include "database/tables/SQLiteDB.h"
#include "core/settings/SalesInfoInterface.h"
#include "materials/MaterialNotFoundDialog.h"
#include "materials/MaterialNotFoundEntries.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/partlists/TeileListe.h"

namespace {

// The price look-ups of one collection read the catalogue in one read transaction: one snapshot, and no
// locking of the database file for every look-up. Begun at the first price table, ended before the
// report is shown and on every way out; a transaction the caller holds is left alone.
class CatalogueReadTransaction {
public:
    CatalogueReadTransaction() = default;
    CatalogueReadTransaction(const CatalogueReadTransaction&) = delete;
    CatalogueReadTransaction& operator=(const CatalogueReadTransaction&) = delete;
    ~CatalogueReadTransaction() { End(); }

    void Begin()
    {
        if (fTried)
            return;
        fTried = true;
        SQLiteDB* db = SQLiteDB::Instance();
        fBegun = !db->InTransaction() && db->ExecLoggedSimple("BEGIN") == 0;
    }
    void End()
    {
        if (fBegun)
            SQLiteDB::Instance()->ExecLoggedSimple("COMMIT");
        fBegun = false;
    }

private:
    bool fTried = false;
    bool fBegun = false;
};

}  // namespace

void MaterialInfoListen::Collect(const TeileListe& parts, const WorkshopPreferences& preferences, bool includeUnpriced)
{
    TeileListe copy(parts);
    copy.ApplySizeMode(preferences.GetSizeForMaterialsRequired(), preferences);
    MaterialNotFoundEntries notFound;
    const TXString piece = GetListString(kListPiece);
    const TXString frontBead = GetConstructionGroupText(kPartKindFrontBead);
    const TXString backBead = GetConstructionGroupText(kPartKindBackBead);
    CatalogueReadTransaction reading;
    std::set<std::string> unpricedLogged;

    for (size_t i = 0; i < copy.GetCount(); ++i) {
        const Teil& part = *copy.GetAt(i);
        // Parts of no material family (whole units) have no price to look up.
        MaterialInfoListe* list = part.SelectMaterialList(*this);
        if (!list)
            continue;
        MaterialInfo line;
        line.SetUnit(piece);
        // A family whose table class is not part of this build has no price row.
        const std::unique_ptr<SalesInfoInterface> table(part.CreateSalesTable());
        if (table)
            reading.Begin();
        double factor = 1;
        const bool priced = table && table->FindSalesRow(part.GetItemId(), part.GetOrderNumber(), part.GetSupplier());
        if (priced) {
            line.SetSalesData(table->GetDescription(), table->GetWaste(), table->GetUnit(), table->GetCost(),
                              table->GetMarkup());
            factor = table->GetAmountPerUnit();
        }
        if (!priced && includeUnpriced && table && !part.GetItemId().IsEmpty() &&
            unpricedLogged.insert(part.GetItemId().bytes()).second)
            // Costed at nothing without a word would be a wrong total that looks right.
            LWLogger::Instance().AddMessage("Costing: the article \"" + part.GetItemId() +
                                            "\" has no price row in the catalogue; it is costed at 0");
        if (priced || includeUnpriced) {
            line.SetArticle(part.GetItemId(), part.GetQuantityInUnit(line.GetUnit()) * factor);
            // What the size's allowances add, against the same part at its finished size.
            const double finished = parts.GetAt(i)->GetQuantityInUnit(line.GetUnit()) * factor;
            if (line.GetQuantity() - finished > 1e-9)
                line.SetAllowance(line.GetQuantity() - finished, part.GetQuantity());
            // A glazing bead is costed by the price of its article, as the workshop cuts it; one whose
            // article the catalogue does not price stays out rather than become a line at nothing.
            const TXString group = part.GetUnitGroupName();
            if (priced || (group != frontBead && group != backBead))
                list->Add(line);
        } else {
            auto entry = std::make_unique<MaterialNotFoundEntry>(part.GetItemId(), part.GetUnitGroupName(),
                                                                 part.GetCategoryName());
            if (!notFound.Contains(*entry))
                notFound.Add(std::move(entry));
        }
    }

    reading.End();
    if (notFound.Count() > 0) {
        MaterialNotFoundDialog dialog(&notFound);
        dialog.Run();
    }
}
