#pragma once
// Finding an earlier installation of the program by its host user folder.

#include "sdk/TXString.h"

// The host user folder with the year in place of "2012" where that stands as a number of its own in the
// version's own (last) folder name ("Vizivud 2012", not "K12012"); the folders above it keep theirs. "2008"
// is also tried as "13".
void GetVersionUserFolder(const TXString& year, TXString& path, bool& exists);
bool VersionUserFolderExists(const TXString& year);
// The first of "2011", "2010", "2009" whose user folder exists; empty when none does.
TXString DetectEarlierVersion();
bool HasEarlierVersion();
