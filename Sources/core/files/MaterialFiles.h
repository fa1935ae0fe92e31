#pragma once
// Material data as tab-separated record files: LWMaterialDatei reads one file; LWTechSalesDatei joins
// a family's technical file ("<prefix>Tech.txt") and sales file ("<prefix>Sales.txt") by the article key
// and answers the sales side through the price interface.

#include <memory>

#include "core/files/LWDatei.h"
#include "core/settings/SalesInfoInterface.h"
#include "sdk/TXStringArray.h"

class LWMaterialDatei : public LWDatei {
public:
    LWMaterialDatei() = default;
    // The data folder's file of that name, alerts on.
    explicit LWMaterialDatei(const TXString& name) : LWDatei(name, true, kNoIndex) {}
    ~LWMaterialDatei() override = default;
};

class LWTechSalesDatei : public LWMaterialDatei, public SalesInfoInterface, public LWDateiLineProcessor {
public:
    // Opens "<prefix>Tech.txt" and "<prefix>Sales.txt" of the data folder with the index mode.
    LWTechSalesDatei(const TXString& namePrefix, int indexMode);
    ~LWTechSalesDatei() override;

    // Moves the technical file; the sales line follows when a sales value is asked for.
    bool FindLine(const TXString& key) override;
    int ForEachLine(LWDateiLineProcessor& processor) override;
    int ProcessLine(LWDatei& file) override;

    TXString GetTechFieldText(int field);
    char GetTechFieldChar(int field);
    double GetTechFieldReal(int field);
    int GetTechFieldInt(int field);
    TXString GetSalesFieldText(int field);
    double GetSalesFieldReal(int field);

    // The combined object holds no line of its own: callers use the tech and sales getters.
    TXString GetFieldText(int) override { return TXString(); }
    TXString GetFieldTextConverted(int) override { return TXString(); }
    TXString& GetField(int, TXString& buffer) override { buffer.Clear(); return buffer; }
    char GetFieldChar(int) override { return 'A'; }
    bool GetFieldRaw(int, TXString& buffer) override { buffer.Clear(); return true; }
    double GetFieldReal(int) override { return 0; }
    int GetFieldInt(int) override { return 0; }

    // The price interface over the sales file's current line.
    bool FindSalesRow(const TXString&, const TXString&, const TXString&) override { return false; }
    bool FindSalesBySupplier(const TXString&, const TXString&) override { return false; }
    bool FindById(const TXString&) override { return false; }
    void SaveSalesRow(const CatalogueRowData&, MaterialChanges&) override {}
    TXString GetDescription() override { return GetSalesFieldText(1); }
    TXString GetOrderNumber() override { return GetSalesFieldText(8); }
    TXString GetSupplier() override { return GetSalesFieldText(7); }
    double GetWaste() override { return GetSalesFieldReal(4); }
    TXString GetUnit() override { return GetSalesFieldText(5); }
    double GetCost() override { return GetSalesFieldReal(2); }
    double GetMarkup() override { return GetSalesFieldReal(3); }
    double GetAmountPerUnit() override { return GetSalesFieldReal(6); }
    double GetThickness() override { return 0; }
    TXString GetSalesTableName() override { return TXString(); }
    void GetSuppliers(TXStringArray&) override {}
    void GetSalesSuppliers(TXStringArray&) override {}

    LWDatei& GetTechFile() { return *fTech; }
    LWDatei& GetSalesFile() { return *fSales; }

private:
    void SynchroniseSales();

    std::unique_ptr<LWDatei> fSales;
    std::unique_ptr<LWDatei> fTech;
    bool fSalesInSync = false;
    LWDateiLineProcessor* fProcessor = nullptr;
};

// Old and new column names of a material file, for building its header lines.
class MaterialColumnNames {
public:
    void AddOldName(const TXString& name) { fOldNames.Append(name); }
    void AddNewName(const TXString& name) { fNewNames.Append(name); }
    // Every name preceded by one TAB; an empty list gives an empty text.
    TXString JoinOldNames() const { return Join(fOldNames); }
    TXString JoinNewNames() const { return Join(fNewNames); }

private:
    static TXString Join(const TXStringArray& names);
    TXStringArray fOldNames;
    TXStringArray fNewNames;
};
