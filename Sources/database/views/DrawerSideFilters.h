#pragma once
// The queries of the drawer-side dialog's drawer profile and front fixture lists: the profiles a runner's
// group takes, and the front fixtures with a drilling pattern for the runner's and the profile's groups.

#include <cstdint>

#include "database/tables/BeschlaegeFilter.h"

// The drawer profiles of one supplier that "sliderdrawerprofiles" lists for the runner's group.
class StahlzargenFilter : public BeschlaegeFilter {
public:
    // An unknown runner leaves the group empty: no row matches it.
    StahlzargenFilter(const TXString& runnerId, const TXString& supplier, int32_t usage);
    bool AcceptsRow(SQLiteCursor*) override { return true; }
    SQLStatement BuildQuery() override;
    const TXString& GetRunnerGroup() const { return fRunnerGroup; }

private:
    TXString fRunnerId;
    TXString fRunnerGroup;
};

// The front fixtures of one supplier with a drilling pattern for the runner's slider group and the
// profile's group; a fixture with several pattern rows is listed once.
class FrontbefestigungenFilter : public BeschlaegeFilter {
public:
    FrontbefestigungenFilter(const TXString& supplier, const TXString& runnerId, const TXString& profileId,
                             int32_t usage);
    // Refuses a row whose order number repeats (case ignored) that of the row before it.
    bool AcceptsRow(SQLiteCursor* cursor) override;
    SQLStatement BuildQuery() override;
    const TXString& GetSliderGroup() const { return fSliderGroup; }
    const TXString& GetProfileGroup() const { return fProfileGroup; }

private:
    TXString fRunnerId;
    TXString fProfileId;
    TXString fSliderGroup;
    TXString fProfileGroup;
};
