#pragma once
// One article of a part entry of the lists (an edge banding, a covering or a laminate) and the owning
// list of them. The mark is "X" once the part has an article at this place and stays so.

#include <cstddef>
#include <memory>
#include <vector>

#include "sdk/TXString.h"

class AVArtikelInfo {
public:
    AVArtikelInfo() = default;
    // Description, order number and supplier are texts 1 to 3; unit price and thickness numbers 1 and 2.
    AVArtikelInfo(const TXString& articleId, const TXString& description, const TXString& orderNumber,
                  const TXString& supplier, double unitPrice, double thickness, const TXString& code)
        : fDescription(description), fOrderNumber(orderNumber), fSupplier(supplier), fCode(code),
          fUnitPrice(unitPrice), fThickness(thickness)
    {
        SetArticleId(articleId);
    }

    TXString GetArticleId() const { return fArticleId; }
    TXString GetDescription() const { return fDescription; }
    TXString GetOrderNumber() const { return fOrderNumber; }
    TXString GetSupplier() const { return fSupplier; }
    TXString GetMark() const { return fMark; }
    // "KA", "BE" or "BS" and the 1-based number of the ID info entry, such as "KA1".
    TXString GetCode() const { return fCode; }
    double GetUnitPrice() const { return fUnitPrice; }
    double GetThickness() const { return fThickness; }

    // An empty id leaves the mark as it was.
    void SetArticleId(const TXString& id)
    {
        fArticleId = id;
        if (!id.IsEmpty())
            fMark = "X";
    }
    void SetDescription(const TXString& text) { fDescription = text; }
    void SetOrderNumber(const TXString& text) { fOrderNumber = text; }
    void SetSupplier(const TXString& text) { fSupplier = text; }
    void SetCode(const TXString& text) { fCode = text; }
    void SetUnitPrice(double value) { fUnitPrice = value; }
    void SetThickness(double value) { fThickness = value; }

private:
    TXString fArticleId;
    TXString fDescription;
    TXString fOrderNumber;
    TXString fSupplier;
    TXString fCode;
    TXString fMark;
    double fUnitPrice = 0;
    double fThickness = 0;
};

// Owns its records: destroying the list deletes every record.
class AVArtikelInfoListe {
public:
    AVArtikelInfoListe() = default;
    AVArtikelInfoListe(const AVArtikelInfoListe&) = delete;
    AVArtikelInfoListe& operator=(const AVArtikelInfoListe&) = delete;

    // Takes ownership.
    void Append(AVArtikelInfo* info) { fItems.emplace_back(info); }
    size_t GetCount() const { return fItems.size(); }
    // Null outside the list.
    AVArtikelInfo* GetAt(size_t index) const { return index < fItems.size() ? fItems[index].get() : nullptr; }

private:
    std::vector<std::unique_ptr<AVArtikelInfo>> fItems;
};
