#pragma once
// The drilling-pattern index: one line per drilling-pattern file of a folder, its name without extension,
// a tab and its comment.

#include <functional>

#include "sdk/TXString.h"

// Writes the index file (its folder made with missing parents) with the folder's file names sorted,
// each with the default comment, CR LF. False, the old index untouched, when the folder holds no file or
// the index cannot be written. A pattern's comment is what `commentOf` answers for its name; the default
// comment when it answers an empty text or is not given.
bool WriteDrillingPatternIndex(const TXString& indexPath, const TXString& folder, const TXString& defaultComment,
                               const std::function<TXString(const TXString&)>& commentOf = {});
