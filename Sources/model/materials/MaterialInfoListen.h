#pragma once
// Material cost lines: one line per article with its amount and price data, the list of one material
// family that adds amounts of the same article, and the six family lists a parts list is collected into
// for the materials-required list and the costing.

#include <array>
#include <memory>
#include <vector>

#include "sdk/TXString.h"

class TeileListe;
class WorkshopPreferences;

class MaterialInfo {
public:
    MaterialInfo() = default;
    MaterialInfo(const MaterialInfo& other) = default;
    MaterialInfo& operator=(const MaterialInfo& other) = default;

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
    // The part of the amount that the size of the materials required adds to the finished sizes of the
    // lists, and the pieces it is added to: what the edge lists' running metres do not hold.
    void SetAllowance(double amount, int32_t pieces)
    {
        fAllowance = amount;
        fAllowancePieces = pieces;
    }

    const TXString& GetArticleId() const { return fArticleId; }
    const TXString& GetDescription() const { return fDescription; }
    const TXString& GetUnit() const { return fUnit; }
    double GetQuantity() const { return fQuantity; }
    double GetWaste() const { return fWaste; }
    double GetPrice() const { return fPrice; }
    double GetMarkup() const { return fMarkup; }
    double GetAllowance() const { return fAllowance; }
    int32_t GetAllowancePieces() const { return fAllowancePieces; }

private:
    TXString fArticleId;
    TXString fDescription;
    TXString fUnit;
    double fQuantity = 0;
    double fWaste = 0;
    double fPrice = 0;
    double fMarkup = 0;
    double fAllowance = 0;
    int32_t fAllowancePieces = 0;
};

// Lines in the order their articles were first added; one line per article id (ignoring case).
class MaterialInfoListe {
public:
    MaterialInfoListe() = default;
    MaterialInfoListe(const MaterialInfoListe&) = delete;
    MaterialInfoListe& operator=(const MaterialInfoListe&) = delete;
    virtual ~MaterialInfoListe() = default;

    // The index of the line of the same article id (ignoring case), or -1.
    int FindIndex(const MaterialInfo& line) const;
    void AppendCopy(const MaterialInfo& line) { fLines.push_back(std::make_unique<MaterialInfo>(line)); }
    // Adds the line's amount and allowance to the line at the index; its other fields stay.
    void AddQuantity(const MaterialInfo& line, int index);
    // Adds the amount to the line of the same article, else appends a copy; the caller keeps its line.
    void Add(const MaterialInfo& line);

    size_t GetCount() const { return fLines.size(); }
    const MaterialInfo* GetAt(size_t index) const { return index < fLines.size() ? fLines[index].get() : nullptr; }
    // Unrounded money sums over the lines: price x amount incl. waste, and that with the markup.
    double GetTotal() const;
    double GetTotalWithMarkup() const;
    // The same sums as the material costing page shows them: each line from its written values, brought
    // to whole cents before it is added (and again after its markup).
    double GetSheetTotal() const;
    double GetSheetTotalWithMarkup() const;

private:
    std::vector<std::unique_ptr<MaterialInfo>> fLines;
};

// The six family lists in their fixed order: boards, edge bands, coverings, finishes, fittings, bought-in.
class MaterialInfoListen {
public:
    MaterialInfoListe* GetBoardList() { return &fLists[0]; }
    MaterialInfoListe* GetEdgeList() { return &fLists[1]; }
    MaterialInfoListe* GetCoveringList() { return &fLists[2]; }
    MaterialInfoListe* GetFinishList() { return &fLists[3]; }
    MaterialInfoListe* GetFittingList() { return &fLists[4]; }
    MaterialInfoListe* GetBoughtInList() { return &fLists[5]; }

    // Fills the lists from a copy of the parts, sized for the materials required, with the catalogue's
    // prices. Parts without a price row become lines without prices when includeUnpriced is set;
    // otherwise each distinct one is listed once in the missing materials dialog before this returns.
    void Collect(const TeileListe& parts, const WorkshopPreferences& preferences, bool includeUnpriced);

    // The six lists' sums, added in list order.
    double GetTotal() const;
    double GetTotalWithMarkup() const;
    double GetSheetTotal() const;
    double GetSheetTotalWithMarkup() const;

private:
    std::array<MaterialInfoListe, 6> fLists;
};
