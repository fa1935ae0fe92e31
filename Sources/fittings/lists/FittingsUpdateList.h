#pragma once
// The fittings catalogue renewed once per program build: the tables that "FittingsUpdate.txt" names are
// dropped and imported afresh from the new data files, the user's functional hardware backups replayed,
// and the build recorded under "fittingsupdate".

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

// True when build date a is earlier than b. A date reads as year, month, day and number from the
// positions "YYYYMMDD?NNNN"; one written "YYYY-MM-DD" reads as year, month and day with number 0. A
// missing or non-numeric part counts 0; equal dates are not earlier.
bool IsEarlierBuildDate(const TXString& a, const TXString& b);

// The table names of an update list: every line but empty ones and those beginning with "#". A missing
// file gives none.
TXStringArray ReadFittingsUpdateList(const TXString& path);

// Replays the functional hardware backups; registered by the lists, which own the automatic import.
void SetFunctionalHardwareBackupReplay(void (*replay)());

class FittingsUpdateList {
public:
    static constexpr const char* kListFile = "FittingsUpdate.txt";

    // The document preparation's fittings step: nothing unless the recorded build is earlier than the
    // installed one. Only tables of the catalogue are dropped, in one transaction; the build is recorded
    // once the drops are committed (or nothing was to drop), so a failed drop is tried again next time.
    static void Run();
};
