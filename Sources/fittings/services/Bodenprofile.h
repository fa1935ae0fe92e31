#pragma once
// Bottom profiles of drawer systems and shelf studs. A bottom profile is an accessory of a drawer runner,
// offered for one drawer-side profile through the runner add-ons of type 'BP', and kept in the runner
// record's first accessory fields.

#include <cstdint>

#include "database/SQLiteSalesTable.h"
#include "dialogs/LayoutManagerDialog.h"
#include "fittings/services/BeschlaegeFilter.h"
#include "fittings/services/BeschlaegeListBrowserView.h"
#include "fittings/services/BeschlagsInfoInterface.h"

// Bottom profiles (kind 11).
class Bodenprofile : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    enum Column : int16_t { kId = 0, kFlag = 1, kValue = 2 };

    Bodenprofile();
    // Not supported: reported, empty.
    TXString GetFieldName(int16_t field) const override;
    // An empty id or no record: false, nothing written. Otherwise the first accessory starts empty
    // ('N', 0) and takes the profile's values when it is found; true either way.
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// Shelf studs (kind 3).
class Bodentraeger : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    Bodentraeger();
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// The bottom profiles of one supplier offered for one drawer-side profile.
class BodenProfilFilter : public BeschlaegeFilter {
public:
    BodenProfilFilter(const TXString& drawerProfileId, const TXString& supplier, int32_t usage)
        : BeschlaegeFilter(usage, supplier), fDrawerProfileId(drawerProfileId)
    {
    }
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;

private:
    TXString fDrawerProfileId;
};

// The bottom-profile list of the drawer-side dialog; also a detail view of the drawer-side list.
class BodenProfilListBrowserView : public BeschlaegeListBrowserView, public DetailView {
public:
    static constexpr int16_t kListControl = 21;
    static constexpr int16_t kFollowingControl = 22;

    // Fills with the profiles offered for the drawer profile id.
    void SetFilterText(const TXString& drawerProfileId) override;
    // Empties the list, keeps the id and fills.
    virtual void ShowForDrawerProfile(const TXString& drawerProfileId);
    // Keeps the id of the drawer-side profile of that order number (empty when there is none); no fill.
    void SetDrawerProfile(const TXString& orderNumber, const TXString& supplier);
    void SetSupplier(const TXString& supplier) { fSupplier = supplier; }
    const TXString& GetDrawerProfileId() const { return fDrawerProfileId; }
    // The list control (55 x 8) and the control that follows it.
    void AddToLayout(LayoutManagerDialog* dialog);

    void SetDialog(LayoutManagerDialog* dialog) override { fDetailDialog = dialog; }
    void Show(const TXString& id, const TXString& orderNumber, const TXString& supplier) override;
    void Clear() override;
    void Reselect() override;

private:
    LayoutManagerDialog* fDetailDialog = nullptr;
    TXString fDrawerProfileId;
    TXString fSupplier;
};
