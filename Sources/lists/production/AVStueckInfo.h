#pragma once
// The part record: one row of a production list that prints parts row by row (cutting, boards and edge
// lists and the lists built on them), with its articles, sizes, units and the machining descriptions of
// the part; the owning list of rows with its sort; and the contents of a cutting or boards list (rows and
// the edge, covering and finishing-step ID lists).
//
// Texts compare ignoring case and sizes exactly, without tolerance.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "lists/production/AVArtikelInfo.h"
#include "model/partlists/IDInfoListe.h"
#include "sdk/TXString.h"

class ListTable;
class SalesInfoInterface;
class Teil;
class TeileListe;

// The values a part record takes from one part of the drawing (SetFromPart).
struct AVStueckInfoPart {
    TXString unitName, itemNumber, itemDescription, itemQuantity, item, unitGroup, description;
    TXString covering1, covering2;
    std::array<TXString, 4> edges;
    std::array<double, 4> edgeThicknesses{};
    std::array<TXString, 3> finishingSteps;
    double length = 0, width = 0, thickness = 0;
    int32_t quantity = 0;
    // Two sizes per side in the order left, right, top, bottom.
    std::array<double, 8> chamferSizes{};
    // Groove kind per side: left, right, top, bottom; 0 none.
    std::array<int32_t, 4> grooves{};
    double grooveDistance = 0, grooveLength = 0, grooveWidth = 0, grooveDepth = 0;
    std::vector<double> outlineX, outlineY;
    // Per outline segment (from point i to point i+1): mitre width and angle, side (0 left ... 3 bottom).
    std::vector<double> segmentMitreWidth, segmentMitreAngle;
    std::vector<int32_t> segmentSide;
    TXString unitId, partId, comment;
    double unitWidth = 0, unitHeight = 0, unitDepth = 0;
    // Sawn to length only (a glazing bead): the part gets no NC program, and its first machining says so.
    bool sawnOnly = false;
    // A board without a board of its thickness in the catalogue: no NC program until there is one.
    bool withoutBoard = false;
};

// The part values of a part of the parts list (empty texts and zeros for rows that are no generic part).
AVStueckInfoPart PartValuesOf(const Teil& part);

// A ", "-joined list of distinct identifiers that merging rows grows (unit IDs, part IDs, item numbers).
// Entries are compared whole and case-sensitively.
class JoinedIds {
public:
    void Set(const TXString& text);
    // Appends each entry of the other text that is not yet listed.
    void Merge(const TXString& other);
    const TXString& Text() const { return fText; }

private:
    TXString fText;
    std::unordered_set<std::string> fEntries;
};

struct AVCornerCut {
    TXString position;
    double x = 0, y = 0, angleX = 0, angleY = 0;
};

struct AVMachining {
    TXString kind, position;
    double x = 0, y = 0, distance = 0, angle = 0;
};

class AVStueckInfo {
public:
    static constexpr size_t kMinCornerCuts = 4;
    static constexpr size_t kMinMachinings = 8;
    // The first machining of a part sawn to length only: the lists' mark of a part without an NC program.
    static constexpr const char* kSawnOnly = "sawn, no NC program";
    // The first machining of a part whose board group has no board of its thickness.
    static constexpr const char* kNoBoardNoProgram = "no board of its thickness, no NC program";

    AVStueckInfo() = default;
    // An independent row: new article records, new texts.
    AVStueckInfo(const AVStueckInfo& other);
    AVStueckInfo& operator=(const AVStueckInfo&) = delete;

    // description := the given one, or the unit group when it is empty.
    void SetRow(const TXString& unitName, const TXString& itemNumber, const TXString& itemDescription,
                const TXString& itemQuantity, const TXString& item, const TXString& unitGroup,
                const TXString& description, double length, double width, double thickness, int32_t quantity,
                double unitWidth, double unitHeight, double unitDepth);
    // The shared values as SetRow; four edge, two covering and three finishing-step articles (also empty
    // ones); the outline lists; then the corner cuts and machining rows.
    void SetFromPart(const AVStueckInfoPart& part);
    void SetBoardCatalogueData(const TXString& articleDescription, const TXString& orderNumber,
                               const TXString& supplier, double unitPrice, double waste);
    void SetUnitCounts(const std::array<int32_t, 9>& counts) { fUnitCounts = counts; }
    void SetUnitFlags(const std::array<bool, 4>& flags, const std::array<int32_t, 3>& shelves)
    {
        fUnitFlags = flags;
        fShelfCounts = shelves;
    }
    void SetQuantity(int32_t quantity);
    void SetLength(double length) { fLength = length; }

    // Corner cuts (at least four) and machining rows (at least eight) from the outline, mitres, grooves and
    // chamfers; the last step of SetFromPart, run once per record.
    void ComposeMachiningDescriptions();
    // The corner text of the segment from point i to point j of the (reversed) outline, or the base text
    // for a segment parallel to an axis.
    TXString SegmentPositionText(size_t i, size_t j, const TXString& base) const;

    // Fills every article's catalogue values and list code from the ID entry of its article number.
    void ResolveArticles(IDInfoListe& edgeIds, IDInfoListe& coveringIds, IDInfoListe& finishingIds);

    // Adds a row that counts as equal: quantities summed, unit IDs, part IDs and item numbers joined.
    void MergeFrom(const AVStueckInfo& other);

    const TXString& GetItem() const { return fItem; }
    const TXString& GetDescription() const { return fDescription; }
    const TXString& GetUnitGroup() const { return fUnitGroup; }
    const TXString& GetArticleDescription() const { return fArticleDescription; }
    const TXString& GetOrderNumber() const { return fOrderNumber; }
    const TXString& GetSupplier() const { return fSupplier; }
    TXString GetOrderNumberOrItem() const { return fOrderNumber.IsEmpty() ? fItem : fOrderNumber; }
    const TXString& GetUnitName() const { return fUnitName; }
    // Every unit whose parts the row holds, in the order they came, each with its count when there are
    // several ("Base 1 (2), Sink (2)"): a merged row is not one unit's.
    TXString GetUnitNames() const;
    const TXString& GetItemNumber() const { return fItemNumbers.Text(); }
    const TXString& GetItemDescription() const { return fItemDescription; }
    const TXString& GetItemQuantity() const { return fItemQuantity; }
    const TXString& GetUnitId() const { return fUnitIds.Text(); }
    const TXString& GetPartId() const { return fPartIds.Text(); }
    const TXString& GetComment() const { return fComment; }
    double GetLength() const { return fLength; }
    double GetWidth() const { return fWidth; }
    double GetThickness() const { return fThickness; }
    double GetUnitPrice() const { return fUnitPrice; }
    double GetWaste() const { return fWaste; }
    int32_t GetQuantity() const { return fQuantity; }
    double GetUnitWidth() const { return fUnitWidth; }
    double GetUnitHeight() const { return fUnitHeight; }
    double GetUnitDepth() const { return fUnitDepth; }

    // Articles by 0-based index; an empty article outside the list.
    const AVArtikelInfo& GetEdge(size_t n) const { return Article(fEdges, n); }
    const AVArtikelInfo& GetCovering(size_t n) const { return Article(fCoverings, n); }
    const AVArtikelInfo& GetFinishingStep(size_t n) const { return Article(fFinishingSteps, n); }
    const AVArtikelInfoListe& GetEdges() const { return fEdges; }

    // Corner cut and machining rows by 0-based index; an empty row outside the lists.
    const AVCornerCut& GetCornerCut(size_t n) const;
    const AVMachining& GetMachining(size_t n) const;
    size_t GetCornerCutCount() const { return fCornerCuts.size(); }
    size_t GetMachiningCount() const { return fMachinings.size(); }

    const std::array<int32_t, 9>& GetUnitCounts() const { return fUnitCounts; }
    bool GetSideToFloor() const { return fUnitCounts[8] == 1; }
    const std::array<bool, 4>& GetUnitFlags() const { return fUnitFlags; }
    const std::array<int32_t, 3>& GetShelfCounts() const { return fShelfCounts; }

private:
    static const AVArtikelInfo& Article(const AVArtikelInfoListe& list, size_t n);

    TXString fItem, fDescription, fUnitGroup, fArticleDescription, fOrderNumber, fSupplier, fUnitName;
    JoinedIds fItemNumbers;
    TXString fItemDescription, fItemQuantity;
    JoinedIds fUnitIds, fPartIds;
    TXString fComment;
    double fUnitWidth = 0, fUnitHeight = 0, fUnitDepth = 0;
    AVArtikelInfoListe fEdges, fCoverings, fFinishingSteps;
    double fLength = 0, fWidth = 0, fThickness = 0;
    double fUnitPrice = 0, fWaste = 0;
    int32_t fQuantity = 0;
    std::array<double, 8> fChamferSizes{};
    std::array<int32_t, 4> fGrooves{};
    double fGrooveDistance = 0, fGrooveLength = 0, fGrooveWidth = 0, fGrooveDepth = 0;
    std::array<int32_t, 9> fUnitCounts{};
    std::array<bool, 4> fUnitFlags{};
    std::array<int32_t, 3> fShelfCounts{};
    std::vector<std::pair<TXString, int32_t>> fUnitShares;  // unit name, parts of it in the row
    std::vector<double> fOutlineX, fOutlineY, fSegmentMitreWidth, fSegmentMitreAngle;
    std::vector<int32_t> fSegmentSide;
    std::vector<AVCornerCut> fCornerCuts;
    std::vector<AVMachining> fMachinings;
};

// Whether two rows of the cutting or boards list are one row: descriptions, order numbers, covering items,
// sizes, edge items and edge thicknesses equal; with the switch also the first eight machining positions,
// kinds and X and Y values. The board item, finishing steps, unit and item texts do not count.
bool IsSameCuttingListRow(const AVStueckInfo& a, const AVStueckInfo& b, bool compareMachinings);

// Sort key codes of the sort key texts: 1 item, 2 order number, 3 description, 4 unit group, 5 thickness,
// length, width, 6 thickness, width, length; 0 for any other text ("None", empty).
int SortKeyFromName(const TXString& name);

// True when the supplier passes the filter: equal ignoring case, or the filter empty, "All" or "Alle".
bool MatchesSupplierFilter(const TXString& filter, const TXString& supplier);

class AVStueckInfoListe {
public:
    AVStueckInfoListe() = default;
    AVStueckInfoListe(const AVStueckInfoListe&) = delete;
    AVStueckInfoListe& operator=(const AVStueckInfoListe&) = delete;
    virtual ~AVStueckInfoListe() = default;

    // Takes ownership.
    void Append(AVStueckInfo* row) { fRows.emplace_back(row); }
    size_t GetCount() const { return fRows.size(); }
    AVStueckInfo* GetAt(size_t index) const { return index < fRows.size() ? fRows[index].get() : nullptr; }

    // Orders the rows by up to three sort key texts; "None" in the first key disables the order, in the
    // second the third key. Rows equal in every chosen key keep their order.
    void Sort(const TXString& key1, const TXString& key2, const TXString& key3);

    // The coverings list: both faces of every board part whose covering's supplier passes the filter,
    // merged by description, order number and the three sizes.
    void FillCoverings(const TeileListe& parts, const TXString& supplierFilter);
    void AddCovering(SalesInfoInterface& coverings, const TXString& unitName, double unitWidth, double unitHeight,
                     double unitDepth, const TXString& itemNumber, const TXString& itemDescription,
                     const TXString& itemQuantity, const TXString& coveringId, double length, double width,
                     int32_t quantity, const TXString& description, const TXString& supplierFilter);
    static bool MatchesCovering(const AVStueckInfo& a, const AVStueckInfo& b);
    int64_t IndexOfCovering(const AVStueckInfo& entry) const;
    void AddOrMergeCovering(const AVStueckInfo& entry);

    // The fittings list: every fitting part whose article's supplier passes the filter, merged by
    // description and order number.
    void FillFittings(const TeileListe& parts, const TXString& supplierFilter);
    static bool MatchesFitting(const AVStueckInfo& a, const AVStueckInfo& b);
    int64_t IndexOfFitting(const AVStueckInfo& entry) const;
    void AddOrMergeFitting(const AVStueckInfo& entry);

    void AppendCopy(const AVStueckInfo& entry);
    // Adds the entry's count to the row's; the sum stops at the largest count instead of wrapping.
    void AddQuantity(const AVStueckInfo& entry, size_t index);

private:
    enum class MergeKind { kNone, kCovering, kFitting };
    static std::string MergeKey(const AVStueckInfo& entry, MergeKind kind);
    AVStueckInfo* IndexedEntry(const AVStueckInfo& entry, MergeKind kind);
    void AddOrMergeArticle(const AVStueckInfo& entry, MergeKind kind);

    std::vector<std::unique_ptr<AVStueckInfo>> fRows;
    // Merge key -> first row with it, for the kind it was built for; built anew when rows came another way.
    std::unordered_map<std::string, AVStueckInfo*> fMergeIndex;
    MergeKind fIndexedKind = MergeKind::kNone;
    size_t fIndexedCount = 0;
};

// A count added to another: the sum is held at the int32 range.
int32_t AddCounts(int32_t a, int32_t b);

// The rows of a cutting list or boards list with the edge, covering and finishing-step IDs.
class CuttingListContents {
public:
    CuttingListContents() = default;
    CuttingListContents(const CuttingListContents&) = delete;
    CuttingListContents& operator=(const CuttingListContents&) = delete;

    // Fills the ID lists, then one row per distinct board part that passes the supplier filter; machinings
    // count for equality when the template shows "[Milling1]".
    void CollectParts(const TeileListe& parts, const ListTable& templateTable, const TXString& supplierFilter);
    // Every edge, covering and laminate article of every part, in order of first use, resolved against
    // its catalogue.
    void CollectArticleIds(const TeileListe& parts);

    // Merges the record into the first equal row, or appends a copy; the caller keeps its record.
    void AddOrMerge(const AVStueckInfo& record, bool compareMachinings);
    // Index of the first row equal to the record; -1 when none.
    int64_t FindEqualRow(const AVStueckInfo& record, bool compareMachinings) const;
    void AppendCopy(const AVStueckInfo& record);
    void MergeIntoRow(const AVStueckInfo& record, size_t row);

    size_t EdgeIdCount() const { return fEdgeIds.GetCount(); }
    // A copy of the n-th edge ID entry; an empty entry outside the list.
    IDInfo GetEdgeId(size_t n) const;

    AVStueckInfoListe& GetRows() { return fRows; }
    const AVStueckInfoListe& GetRows() const { return fRows; }
    IDInfoListe& GetEdgeIds() { return fEdgeIds; }
    IDInfoListe& GetCoveringIds() { return fCoveringIds; }
    IDInfoListe& GetFinishingIds() { return fFinishingIds; }

private:
    AVStueckInfoListe fRows;
    IDInfoListe fEdgeIds, fCoveringIds, fFinishingIds;
    // The first row of each equality key (rows keep their address when sorted), for the switch it was
    // built with; built again when rows came in another way.
    AVStueckInfo* IndexedRow(const AVStueckInfo& record, bool compareMachinings) const;
    mutable std::unordered_map<std::string, AVStueckInfo*> fRowIndex;
    mutable int fIndexedSwitch = -1;
    mutable size_t fIndexedCount = 0;
};

// The key under which equal cutting-list rows meet; empty when a size is not a number (no row equals it).
std::string CuttingListRowKey(const AVStueckInfo& row, bool compareMachinings);
