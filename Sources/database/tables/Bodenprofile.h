#pragma once
// Bottom profiles of drawer systems and shelf studs. A bottom profile is an accessory of a drawer runner,
// offered for one drawer-side profile through the runner add-ons of type 'BP', and kept in the runner
// record's first accessory fields.

#include <cstdint>

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"
#include "database/tables/RunnerAccessories.h"

// Bottom profiles (kind 11).
class Bodenprofile : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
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
class BodenProfilFilter : public RunnerAccessoryFilter {
public:
    BodenProfilFilter(const TXString& drawerProfileId, const TXString& supplier, int32_t usage)
        : RunnerAccessoryFilter("bottomprofiles", "ignore_group_csd", "group_bottomprofiles", "BP", drawerProfileId,
                                supplier, usage)
    {
    }
};
