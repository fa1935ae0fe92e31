#pragma once
// The distinct catalogue articles a parts list uses (edge bands, coverings, finishes) with an amount each,
// filled from a catalogue table and numbered with short list codes by the list builders.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/TXString.h"

class SalesInfoInterface;

class IDInfo {
public:
    IDInfo() = default;
    IDInfo(const TXString& id, double amount) : fId(id), fAmount(amount) {}

    const TXString& GetId() const { return fId; }
    const TXString& GetDescription() const { return fDescription; }
    const TXString& GetOrderNumber() const { return fOrderNumber; }
    const TXString& GetSupplier() const { return fSupplier; }
    const TXString& GetListCode() const { return fListCode; }
    void SetListCode(const TXString& code) { fListCode = code; }
    double GetCost() const { return fCost; }
    double GetAmount() const { return fAmount; }
    void SetCatalogueData(const TXString& description, const TXString& orderNumber, const TXString& supplier,
                          double cost, double amount);

private:
    TXString fId;
    TXString fDescription;
    TXString fOrderNumber;
    TXString fSupplier;
    TXString fListCode;
    double fCost = 0;
    double fAmount = 0;
};

class IDInfoListe {
public:
    virtual ~IDInfoListe() = default;

    void Add(const TXString& id, double amount);
    // An id equal to an entry's, ignoring case.
    bool Contains(const TXString& id) const { return IndexOf(id) >= 0; }
    // The first entry whose id equals the id, ignoring case; -1 when none does.
    int64_t IndexOf(const TXString& id) const;
    // Appends unless the id is empty or already listed; the first amount stays.
    void AddUnique(const TXString& id) { AddUnique(id, 0); }
    void AddUnique(const TXString& id, double amount);
    // Every entry the table knows takes its row's texts and cost; an amount not above 0 becomes the
    // row's default quantity.
    void FillFromTable(SalesInfoInterface& table);

    size_t GetCount() const { return fEntries.size(); }
    IDInfo* GetAt(size_t index) const { return index < fEntries.size() ? fEntries[index].get() : nullptr; }

private:
    std::vector<std::unique_ptr<IDInfo>> fEntries;
    // Case-folded id -> first entry with it, so long lists stay quick to search.
    std::unordered_map<std::string, size_t> fIndex;
};
