#pragma once
// The catalogue tables of a plinth's levellers: the leg levellers, their mounting plates and the plinth
// clips, and the miscellaneous fittings table. Each copies an article's catalogue values into a fitting
// record; their data files lie in the Fittings folder.

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

// Leg levellers (kind 20): the leveller's symbol name, description, supplier and order number.
class Sockelhoehenversteller : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    // Main table columns the plinth reads by position.
    enum : int16_t { kSymbolColumn = 4, kGrooveMinColumn = 7, kGrooveMaxColumn = 8 };
    Sockelhoehenversteller();
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// Mounting plates of the levellers (kind 30): symbol name, plate text, the nine plate values, supplier and
// the first accessory order number. The description stays the leveller's.
class SHVBefestigungsplatten : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    enum : int16_t { kSymbolColumn = 2, kFirstValueColumn = 3, kTextColumn = 12 };
    SHVBefestigungsplatten();
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// Plinth clips (kind 31): read by position only; a clip never fills a record.
class SHVSockelclip : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    enum : int16_t { kGrooveColumn = 2, kGrooveWidthColumn = 3, kGrooveDepthColumn = 4 };
    SHVSockelclip();
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString&, const TXString&, const TXString&, FittingRecord*) override { return false; }
};

// Miscellaneous fittings (kind 5 and every kind without a table of its own); no favourites table.
class SonstigeBeschlaege : public SQLiteSalesTable, public BeschlagsInfoInterface {
public:
    SonstigeBeschlaege();
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// The plan rectangle (left = min x, top = max y, right = max x, bottom = min y) of a symbol definition's
// bounding cube mapped through its inverted transform. A definition without geometry gives an inverted
// rectangle (left above right, bottom above top).
WorldRect GetSymbolFootprint(MCObjectHandle definition);
