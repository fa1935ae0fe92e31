#pragma once
// The price-row interface the whole system asks prices through: the sales tables of the catalogue
// database answer it, and so do the material record files below the database.

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

struct CatalogueRowData;
class MaterialChanges;

class SalesInfoInterface {
public:
    virtual ~SalesInfoInterface() = default;
    virtual bool FindSalesRow(const TXString& id, const TXString& orderNumber, const TXString& supplier) = 0;
    virtual bool FindSalesBySupplier(const TXString& orderNumber, const TXString& supplier) = 0;
    virtual bool FindById(const TXString& id) = 0;
    virtual void SaveSalesRow(const CatalogueRowData& row, MaterialChanges& changes) = 0;
    virtual TXString GetDescription() = 0;
    virtual TXString GetOrderNumber() = 0;
    virtual TXString GetSupplier() = 0;
    virtual double GetWaste() = 0;
    virtual TXString GetUnit() = 0;
    virtual double GetCost() = 0;
    virtual double GetMarkup() = 0;
    virtual double GetAmountPerUnit() = 0;
    virtual double GetThickness() = 0;
    virtual TXString GetSalesTableName() = 0;
    virtual void GetSuppliers(TXStringArray& suppliers) = 0;
    virtual void GetSalesSuppliers(TXStringArray& suppliers) = 0;
};
