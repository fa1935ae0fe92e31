#pragma once
// The price row of a fitting sold as one article that the catalogue keeps in several component tables:
// each find asks the component tables in turn, and the row getters then read the table that answered;
// after a miss they answer nothing (a new row is saved into the last table asked). Subclasses only add
// their tables, in the order they are asked.

#include <memory>
#include <vector>

#include "core/settings/SalesInfoInterface.h"

class SQLiteSalesTable;

class BeschlagKomponenten : public SalesInfoInterface {
public:
    BeschlagKomponenten();
    ~BeschlagKomponenten() override;
    BeschlagKomponenten(const BeschlagKomponenten&) = delete;
    BeschlagKomponenten& operator=(const BeschlagKomponenten&) = delete;

    bool FindSalesRow(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    bool FindSalesBySupplier(const TXString& orderNumber, const TXString& supplier) override;
    bool FindById(const TXString& id) override;
    void SaveSalesRow(const CatalogueRowData& row, MaterialChanges& changes) override;
    TXString GetDescription() override;
    TXString GetOrderNumber() override;
    TXString GetSupplier() override;
    double GetWaste() override;
    TXString GetUnit() override;
    double GetCost() override;
    double GetMarkup() override;
    double GetAmountPerUnit() override;
    double GetThickness() override { return 0.0; }
    TXString GetSalesTableName() override { return TXString(); }
    void GetSuppliers(TXStringArray& suppliers) override;
    void GetSalesSuppliers(TXStringArray& suppliers) override;

    // The table that answered the last find, the last one asked after a miss; null before the first find.
    SalesInfoInterface* GetCurrentComponent() const { return fCurrent; }
    size_t GetComponentCount() const { return fComponents.size(); }

protected:
    // Appends the catalogue table of that name (its registered class when there is one).
    void AddComponent(const TXString& tableName);
    // Takes the table over; null is ignored.
    void AddComponent(SQLiteSalesTable* table);

private:
    template <class Ask>
    bool FindInComponents(Ask ask);

    // The table whose row the getters read: the one that answered, none after a miss.
    SalesInfoInterface* Found() const { return fFound ? fCurrent : nullptr; }

    SalesInfoInterface* fCurrent = nullptr;
    bool fFound = false;
    std::vector<std::unique_ptr<SQLiteSalesTable>> fComponents;
};

// Blind-front clip: the front clip, then its clip base.
class BlendenClipsKomponenten : public BeschlagKomponenten {
public:
    BlendenClipsKomponenten();
};

// Lock case, keeper and collar.
class SchlossKastenKomponenten : public BeschlagKomponenten {
public:
    SchlossKastenKomponenten();
};

// Lock barrel and keys.
class SchlossEinsaetzeKomponenten : public BeschlagKomponenten {
public:
    SchlossEinsaetzeKomponenten();
};

// Lock rod, its guides, hook and anchors.
class SchlossStangenKomponenten : public BeschlagKomponenten {
public:
    SchlossStangenKomponenten();
};
