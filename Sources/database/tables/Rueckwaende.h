#pragma once
// Backs of drawer systems. A back is an accessory of a drawer runner, offered for one drawer-side profile
// through the runner add-ons of type 'RW', and kept in the runner record's third accessory fields.

#include <cstdint>

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"
#include "database/tables/RunnerAccessories.h"

// Drawer backs (kind 12).
class Rueckwaende : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    Rueckwaende();
    // Not supported: reported, empty.
    TXString GetFieldName(int16_t field) const override;
    // An empty id or no record: false, nothing written. Otherwise the third accessory starts empty
    // ('N', 0) and takes the back's values when it is found; true either way.
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// The backs of one supplier offered for one drawer-side profile.
class RueckwandFilter : public RunnerAccessoryFilter {
public:
    RueckwandFilter(const TXString& drawerProfileId, const TXString& supplier, int32_t usage)
        : RunnerAccessoryFilter("backs", "groupid", "group_backs", "RW", drawerProfileId, supplier, usage)
    {
    }
};
