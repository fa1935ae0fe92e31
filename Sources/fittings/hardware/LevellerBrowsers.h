#pragma once
// The catalogue lists of the plinth's leveller picker: the levellers that fit a plinth height, and the
// mounting plates and plinth clips of the leveller selected there. The leveller list drives the other two
// through its detail views; they empty themselves and refill for the leveller's catalogue id.

#include <cstdint>

#include "database/tables/BeschlaegeFilter.h"
#include "database/views/BeschlaegeListBrowserView.h"
#include "database/views/DetailView.h"
#include "database/tables/LevellerTables.h"

// A plinth height of this value lists levellers of every height.
inline constexpr double kAnyPlinthHeight = -9999.0;

// The levellers of one supplier choice and search text whose height range holds the plinth height.
class SockelHoehenverstellerFilter : public BeschlaegeFilter {
public:
    SockelHoehenverstellerFilter(const TXString& searchText, const TXString& supplier, int32_t usage,
                                 double plinthHeight);
    // The range test: min <= h <= max (tolerant), no height filter, both bounds "IGNORE", or a range that
    // holds 0 (a leveller without range).
    bool AcceptsRow(SQLiteCursor* cursor) override;
    SQLStatement BuildQuery() override;
    SQLStatement BuildSupplierQuery() override;
    // The same test on the two height texts.
    static bool HeightFits(double plinthHeight, const TXString& minText, const TXString& maxText);

private:
    double fPlinthHeight;
};

// The mounting plates whose plate group is the leveller's.
class BefestigungsplattenFilter : public BeschlaegeFilter {
public:
    BefestigungsplattenFilter() = default;
    void SetLeveller(const TXString& levellerId, int32_t usage)
    {
        fLevellerId = levellerId;
        fUsage = usage;
    }
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;

private:
    TXString fLevellerId;
};

// The plinth clips whose clip group is the leveller's.
class SockelClipsFilter : public BeschlaegeFilter {
public:
    SockelClipsFilter(const TXString& levellerId, int32_t usage) : BeschlaegeFilter(usage, TXString()), fLevellerId(levellerId) {}
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;

private:
    TXString fLevellerId;
};

class SockelHoehenverstellerListBrowserView : public BeschlaegeListBrowserView {
public:
    SockelHoehenverstellerListBrowserView();
    void SetSupplierFilter(const TXString& supplier) { fSupplierFilter = supplier; }
    void SetPlinthHeight(double height) { fPlinthHeight = height; }
    double GetPlinthHeight() const { return fPlinthHeight; }
    // Refills with a filter of the search text, the supplier filter, the usage and the plinth height,
    // keeping the row it was told to keep.
    void SetFilterText(const TXString& text) override;
    // The catalogue id of the row to the detail views.
    void ShowDetails(const TXString& orderNumber, const TXString& supplier) override;

private:
    Sockelhoehenversteller fTable;
    TXString fSupplierFilter;
    double fPlinthHeight = kAnyPlinthHeight;
};

// The plates of the leveller the leveller list selects.
class BefestigungsplatteListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    // Refills for the leveller id.
    void SetFilterText(const TXString& levellerId) override;
    // The view gets its dialog through Attach.
    void SetDialog(LayoutManagerDialog*) override {}
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;
    SHVBefestigungsplatten& Table() { return fTable; }

private:
    SHVBefestigungsplatten fTable;
};

// The clips of the leveller the leveller list selects.
class SockelClipsListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    void SetFilterText(const TXString& levellerId) override;
    void SetDialog(LayoutManagerDialog*) override {}
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;
    SHVSockelclip& Table() { return fTable; }

private:
    SHVSockelclip fTable;
};
