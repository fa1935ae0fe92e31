#pragma once
// Folder placeholders in paths written into templates and settings: "[?NAME]" (the name in capitals) and
// "%Name%" (any letter case, "%%" for a percent sign), expanded from a name-to-value set.

#include "core/text/LWDictionary.h"
#include "sdk/TXString.h"

using PlaceholderSet = LWDictionary<TXString, TXString>;

// Sets the eight folder placeholders (desktop, home, documents, temp, host user, resource, data and
// export definitions folders); entries of these names already in the set get the current values.
void AddFolderPlaceholders(PlaceholderSet& placeholders);
TXString ExpandBracketPlaceholders(const PlaceholderSet& placeholders, const TXString& text);
TXString ExpandPercentPlaceholders(const PlaceholderSet& placeholders, const TXString& text);
// Replaces every occurrence; the scan resumes after each inserted replacement, so it always ends.
void ReplaceInText(TXString& text, const TXString& search, const TXString& replacement, bool ignoreCase);
