#pragma once
// Front fixtures ("frontfixtures"), which join a drawer front to the drawer box, and the drilling
// patterns of a fixture for a drawer runner and a drawer-side profile ("frontfixturedrillings").

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

class Frontbefestigungen : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    Frontbefestigungen();
    // The fixture with empty runner and profile ids.
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
    // Fills the front-fixture fields of a drawer's fitting record; they are reset first, so a fixture that
    // is not found leaves them reset. True when the fixture was found.
    virtual bool FillFrontFixture(const TXString& id, const TXString& orderNumber, const TXString& supplier,
                                  const TXString& runnerId, const TXString& profileId, FittingRecord* record);
};

class FrontBefestigungBohrbild : public SQLiteTable {
public:
    FrontBefestigungBohrbild();
    // A row matches the runner and the profile by id or by the group they belong to; empty text when
    // there is none.
    static TXString GetDrillingPattern(const TXString& runnerId, const TXString& profileId,
                                       const TXString& frontFixtureId);
};
