#pragma once
// The values of one catalogue row to insert, update or delete, as the catalogue editors hand them to
// the tables that write them. The editors know the record as AVMaterialInfo.

#include "sdk/TXString.h"

struct CatalogueRowData {
    enum : int { kInsert = 1, kUpdate = 2, kCostOnly = 3, kDelete = 4 };

    CatalogueRowData() = default;
    // The id goes into both the id and the old (stored) id.
    CatalogueRowData(const TXString& id_, const TXString& description_, const TXString& supplier_,
                     const TXString& groupId_, const TXString& texture_, const TXString& unit_,
                     const TXString& orderNumber_, double thickness_, double cost_, double waste_, double markup_,
                     double amountPerUnit_, double width_, const TXString& drillingPattern_, int mode_)
        : id(id_), oldId(id_), description(description_), texture(texture_), supplier(supplier_),
          orderNumber(orderNumber_), unit(unit_), drillingPattern(drillingPattern_), groupId(groupId_),
          thickness(thickness_), cost(cost_), markup(markup_), waste(waste_), amountPerUnit(amountPerUnit_),
          width(width_), mode(mode_)
    {
    }
    CatalogueRowData(const CatalogueRowData&) = default;
    CatalogueRowData& operator=(const CatalogueRowData&) = default;

    TXString GetId() const { return id; }
    void SetId(const TXString& value) { id = value; }
    TXString GetOldId() const { return oldId; }
    void SetOldId(const TXString& value) { oldId = value; }
    TXString GetDescription() const { return description; }
    void SetDescription(const TXString& value) { description = value; }
    TXString GetGroupId() const { return groupId; }
    void SetGroupId(const TXString& value) { groupId = value; }
    TXString GetTexture() const { return texture; }
    void SetTexture(const TXString& value) { texture = value; }
    TXString GetSupplier() const { return supplier; }
    void SetSupplier(const TXString& value) { supplier = value; }
    TXString GetOrderNumber() const { return orderNumber; }
    void SetOrderNumber(const TXString& value) { orderNumber = value; }
    TXString GetUnit() const { return unit; }
    void SetUnit(const TXString& value) { unit = value; }
    TXString GetDrillingPattern() const { return drillingPattern; }
    void SetDrillingPattern(const TXString& value) { drillingPattern = value; }
    double GetThickness() const { return thickness; }
    CatalogueRowData& SetThickness(double value) { thickness = value; return *this; }
    double GetCost() const { return cost; }
    void SetCost(double value) { cost = value; }
    double GetMarkup() const { return markup; }
    void SetMarkup(double value) { markup = value; }
    double GetWaste() const { return waste; }
    void SetWaste(double value) { waste = value; }
    double GetAmountPerUnit() const { return amountPerUnit; }
    CatalogueRowData& SetAmountPerUnit(double value) { amountPerUnit = value; return *this; }
    double GetWidth() const { return width; }
    CatalogueRowData& SetWidth(double value) { width = value; return *this; }
    int GetMode() const { return mode; }
    void SetMode(int value) { mode = value; }
    bool IsDeleted() const { return mode == kDelete; }
    bool IsNew() const { return mode == kInsert; }

    TXString id;  // the row's id after the change
    TXString oldId;  // the id the row is stored under (the key of an update or delete)
    TXString description;
    TXString texture;
    TXString supplier;
    TXString orderNumber;  // column "supplier_id"
    TXString unit;
    TXString drillingPattern;
    TXString groupId;  // boards only
    double thickness = 0.0;
    double cost = 0.0;
    double markup = 0.0;
    double waste = 0.0;
    double amountPerUnit = 0.0;
    double width = 0.0;
    int mode = 0;  // 0 unchanged, or kInsert .. kDelete
};

using AVMaterialInfo = CatalogueRowData;
