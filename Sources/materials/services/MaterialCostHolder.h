#pragma once
// Cost lines of materials: one line per article with its amount and price data, the list of one material
// family that adds amounts of the same article, and the holder of the six family lists the rows of a
// parts list choose from.

#include <array>
#include <memory>
#include <vector>

#include "sdk/TXString.h"

class MaterialInfo {
public:
    void SetArticle(const TXString& articleId, double quantity)
    {
        fArticleId = articleId;
        fQuantity = quantity;
    }
    void SetSalesData(const TXString& description, double waste, const TXString& unit, double price, double markup)
    {
        fDescription = description;
        fWaste = waste;
        fUnit = unit;
        fPrice = price;
        fMarkup = markup;
    }
    void SetQuantity(double quantity) { fQuantity = quantity; }
    void SetUnit(const TXString& unit) { fUnit = unit; }

    const TXString& GetArticleId() const { return fArticleId; }
    const TXString& GetDescription() const { return fDescription; }
    const TXString& GetUnit() const { return fUnit; }
    double GetQuantity() const { return fQuantity; }
    double GetWaste() const { return fWaste; }
    double GetPrice() const { return fPrice; }
    double GetMarkup() const { return fMarkup; }

private:
    TXString fArticleId;
    TXString fDescription;
    TXString fUnit;
    double fQuantity = 0;
    double fWaste = 0;
    double fPrice = 0;
    double fMarkup = 0;
};

// Lines in the order their articles were first added; one line per article id (ignoring case).
class MaterialInfoListe {
public:
    virtual ~MaterialInfoListe() = default;

    int FindIndex(const MaterialInfo& line) const { return FindArticle(line.GetArticleId()); }
    void AppendCopy(const MaterialInfo& line) { fLines.push_back(std::make_unique<MaterialInfo>(line)); }
    void AddQuantity(const MaterialInfo& line, int index);
    // Adds the amount to the line of the same article, else appends a copy; the caller keeps its line.
    void Add(const MaterialInfo& line);
    // The same under a given article text.
    void AddLine(const TXString& article, const MaterialInfo& line);

    size_t GetCount() const { return fLines.size(); }
    const MaterialInfo* GetAt(size_t index) const { return index < fLines.size() ? fLines[index].get() : nullptr; }
    double GetTotal() const;
    double GetTotalWithMarkup() const;

private:
    int FindArticle(const TXString& article) const;
    std::vector<std::unique_ptr<MaterialInfo>> fLines;
};

// The six family lists in their fixed order: boards, edge bands, coverings, finishes, fittings, bought-in.
class MaterialCostHolder {
public:
    MaterialInfoListe* GetBoardList() { return &fLists[0]; }
    MaterialInfoListe* GetEdgeList() { return &fLists[1]; }
    MaterialInfoListe* GetCoveringList() { return &fLists[2]; }
    MaterialInfoListe* GetFinishList() { return &fLists[3]; }
    MaterialInfoListe* GetFittingList() { return &fLists[4]; }
    MaterialInfoListe* GetBoughtInList() { return &fLists[5]; }
    double GetTotal() const;
    double GetTotalWithMarkup() const;

private:
    std::array<MaterialInfoListe, 6> fLists;
};
