#pragma once
// Parts of a file path for template texts: "[?FILENAME]", "[?FILEPATH]" and the rest, each optionally
// with a prefix after its "[?" ("[?CNCFILENAME]"), so that a list or a command can name the files it
// belongs to. Paths use "\" as the separator.

#include "sdk/TXString.h"

// The placeholder with the prefix after its "[?"; itself when the prefix is empty.
TXString MakeFileNamePlaceholder(const TXString& prefix, const TXString& placeholder);
// The eleven placeholders of the prefix, filled from the path and the base folder it may lie in.
void ReplaceFileNamePlaceholders(TXString& text, const TXString& prefix, const TXString& path,
                                 const TXString& baseFolder);
// The name without its extension (from the last "." on, unless that "." is the first character).
TXString StripFileExtension(const TXString& name);
// The extension with its dot; empty when there is none.
TXString GetFileExtension(const TXString& name);
// An object id without its trailing variant "-H" (back side) or "-V" (case ignored).
TXString StripVariantSuffix(const TXString& objectId);
// A folder or file name from a template, the board catalogue or a drawing made to stay below the
// folder it is appended to: each part ("\" or "/" separated) loses a leading drive ("C:") and its
// trailing dots and blanks; ".", ".." and empty parts are dropped; the rest is joined with "\", without
// a leading or trailing one.
TXString KeepBelowFolder(const TXString& relative);
