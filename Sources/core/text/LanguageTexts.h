#pragma once
// The user's language code (key "Code" of "Language.txt" in the data folder) and texts that hold one
// part per language: "Door [de:Tür] [en:Door panel]".

#include "sdk/TXString.h"

// Empty when the file or the key is missing (the reader shows its access alert for a missing file).
TXString GetLanguageCode();
// Equal after "_" is read as "-", ignoring case: de_CH equals DE-ch.
bool CompareLanguageCodes(const TXString& a, const TXString& b);
bool IsUserLanguage(const TXString& code);
// The same test under the name the folder check uses.
bool IsLanguageCode(const TXString& code);
// The part of the given language, else the default text before the first "[".
TXString SelectLanguageText(const TXString& code, const TXString& text);
TXString DefaultLanguageText(const TXString& text);
