#pragma once
// The blind-front clip tables: front clips, clip bases and clip caps. A clip fitting record (kind 33)
// carries the front clip as its article and the base in its accessory fields: the front clip's fill
// comes first, the base's second, on the same record. Caps serve prices only.

#include <cstdint>

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

// Front clips (kind 33).
class BlendenClips : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    // The base that goes with the front clip.
    enum Column : int16_t { kBaseId = 5 };

    BlendenClips();
    // Not supported: reported, empty.
    TXString GetFieldName(int16_t field) const override;
    // Description, order number and supplier from the price row, the first accessory id from the base
    // column.
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// Clip bases.
class BlendenClipsSeite : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    // The cap that goes with the base.
    enum Column : int16_t { kCapId = 4 };

    BlendenClipsSeite();
    TXString GetFieldName(int16_t field) const override;
    // Writes only the accessory fields (second accessory id, first accessory order number, third
    // accessory id): the record's article stays the front clip.
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// Clip caps: a price table only, never written into a record.
class BlendenClipAbdeckungen : public SQLiteSalesTable, public BeschlagsInfoInterface {
public:
    BlendenClipAbdeckungen();
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString&, const TXString&, const TXString&, FittingRecord*) override
    {
        return false;
    }
};
