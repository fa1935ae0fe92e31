#pragma once
// The drawer-runner table ("sliders", with its price and favourites tables): the runner's technical
// values are copied into a fitting record of kind 1.

#include "database/SQLiteSalesTable.h"
#include "fittings/services/BeschlagsInfoInterface.h"

class Auszuege : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    // Columns read by number.
    enum : int16_t { kTypeDrawer = 1, kGroup = 27 };

    Auszuege();
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};
