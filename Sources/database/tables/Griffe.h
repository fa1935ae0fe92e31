#pragma once
// The catalogue tables of handles ("handles") and handle profiles ("handleprofiles"), and the handle
// keys of presets and preference files.

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

class Griffe : public SQLiteSalesTable, public BeschlagsInfoInterface {
public:
    Griffe();
    // Handles fill no fitting record.
    bool FillFittingRecord(const TXString&, const TXString&, const TXString&, FittingRecord*) override { return false; }
    // Writes the drilling pattern part of a changed handle row (modes 1 insert, 2 update, 4 delete; mode
    // 3 changes nothing here); the change is recorded before the statement runs.
    virtual void SaveHandleRow(const CatalogueRowData& row, MaterialChanges& changes);
};

class GriffLeisten : public SQLiteSalesTable, public BeschlagsInfoInterface {
public:
    GriffLeisten();
    bool FillFittingRecord(const TXString&, const TXString&, const TXString&, FittingRecord*) override { return false; }
};

// An entry of the handle string list.
TXString GetHandleString(int16_t number);
