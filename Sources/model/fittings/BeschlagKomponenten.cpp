/*
 * Presents several sales tables as one price source. A find asks the tables in the order they were
 * added and stops at the first that answers; fCurrent and fFound remember the outcome for the
 * calls that follow. A find therefore has to come before the getters and before SaveSalesRow,
 * which does nothing while no table has been asked.
 */
#include "model/fittings/BeschlagKomponenten.h"

#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteSalesTable.h"
#include "database/tables/SchlossTabellen.h"

// Defined here, where SQLiteSalesTable is a complete type, because the header only declares it and
// the member holds owning pointers to it.
BeschlagKomponenten::BeschlagKomponenten() = default;

BeschlagKomponenten::~BeschlagKomponenten()
{
    // fCurrent points into a table owned by fComponents, so it is dropped first. The tables then
    // go in reverse order of adding.
    fCurrent = nullptr;
    while (!fComponents.empty())
        fComponents.pop_back();
}

void BeschlagKomponenten::AddComponent(const TXString& tableName)
{
    SQLiteTable* made = MakeSQLTable(tableName);
    auto* sales = dynamic_cast<SQLiteSalesTable*>(made);
    // A name without a registered class, or with one that is not a sales table, ends here with a
    // null cast. The unsuitable object is deleted and a general sales table on the same name takes
    // its place.
    if (!sales) {
        delete made;
        sales = new SQLiteSalesTable(tableName);
    }
    AddComponent(sales);
}

void BeschlagKomponenten::AddComponent(SQLiteSalesTable* table)
{
    if (table)
        fComponents.emplace_back(table);
}

template <class Ask>
bool BeschlagKomponenten::FindInComponents(Ask ask)
{
    bool answered = false;
    // fCurrent moves along with each table asked, not just on success. With three tables and an
    // answer from the second, the third is not asked and fCurrent stays on the second; when none
    // answers, fCurrent is the third and fFound is false.
    for (auto it = fComponents.begin(); it != fComponents.end() && !answered; ++it) {
        SalesInfoInterface* component = it->get();
        answered = ask(*component);
        fCurrent = component;
    }
    fFound = answered;
    return answered;
}

bool BeschlagKomponenten::FindSalesRow(const TXString& id, const TXString& orderNumber, const TXString& supplier)
{
    return FindInComponents([&](SalesInfoInterface& t) { return t.FindSalesRow(id, orderNumber, supplier); });
}

bool BeschlagKomponenten::FindSalesBySupplier(const TXString& orderNumber, const TXString& supplier)
{
    return FindInComponents([&](SalesInfoInterface& t) { return t.FindSalesBySupplier(orderNumber, supplier); });
}

bool BeschlagKomponenten::FindById(const TXString& id)
{
    return FindInComponents([&](SalesInfoInterface& t) { return t.FindById(id); });
}

void BeschlagKomponenten::SaveSalesRow(const CatalogueRowData& row, MaterialChanges& changes)
{
    if (fCurrent)
        fCurrent->SaveSalesRow(row, changes);
}

// These getters go through Found(), so before the first find and after a miss they give an empty
// text or 0.
TXString BeschlagKomponenten::GetDescription() { return Found() ? Found()->GetDescription() : TXString(); }
TXString BeschlagKomponenten::GetOrderNumber() { return Found() ? Found()->GetOrderNumber() : TXString(); }
TXString BeschlagKomponenten::GetSupplier() { return Found() ? Found()->GetSupplier() : TXString(); }
TXString BeschlagKomponenten::GetUnit() { return Found() ? Found()->GetUnit() : TXString(); }
double BeschlagKomponenten::GetWaste() { return Found() ? Found()->GetWaste() : 0.0; }
double BeschlagKomponenten::GetCost() { return Found() ? Found()->GetCost() : 0.0; }
double BeschlagKomponenten::GetMarkup() { return Found() ? Found()->GetMarkup() : 0.0; }
double BeschlagKomponenten::GetAmountPerUnit() { return Found() ? Found()->GetAmountPerUnit() : 0.0; }

void BeschlagKomponenten::GetSuppliers(TXStringArray& suppliers)
{
    // The supplier lists go by fCurrent rather than Found(), so after a miss the last table asked
    // still fills the list. Before the first find the array is left as it is.
    if (fCurrent)
        fCurrent->GetSuppliers(suppliers);
}

void BeschlagKomponenten::GetSalesSuppliers(TXStringArray& suppliers)
{
    if (fCurrent)
        fCurrent->GetSalesSuppliers(suppliers);
}

BlendenClipsKomponenten::BlendenClipsKomponenten()
{
    // The order decides which row wins: an id held by both tables is answered from clipsfront.
    AddComponent("clipsfront");
    AddComponent("clipbase");
}

SchlossKastenKomponenten::SchlossKastenKomponenten()
{
    AddComponent(new SchlossKasten);
    AddComponent(new SchlossSchliessBleche);
    AddComponent(new SchlossRosetten);
}

// A lock's rosette is listed as a lock insert, beside its barrel and key: without the collars here its
// list rows would find no price, supplier or order number.
SchlossEinsaetzeKomponenten::SchlossEinsaetzeKomponenten()
{
    AddComponent(new SchlossEinsaetze);
    AddComponent(new SchlossSchluessel);
    AddComponent(new SchlossRosetten);
}

SchlossStangenKomponenten::SchlossStangenKomponenten()
{
    // The tables after SchlossStangen are asked when it gives no answer, each in its turn.
    AddComponent(new SchlossStangen);
    AddComponent(new SchlossStangenfuehrungen);
    AddComponent(new SchlossFanghaken);
    AddComponent(new SchlossStangenBolzen);
}
