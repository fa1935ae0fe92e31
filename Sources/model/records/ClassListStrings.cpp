/*
 * Thin lookups that bind a string list id to an index, so that callers need not know which list
 * holds which texts.
 */
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "bodies/IClassesManager.h"

TXString GetClassListString(int16_t index) { return GetResourceString(kClassListId, index); }

TXString GetPresetKeyString(int16_t index) { return GetResourceString(kListPresetKeys, index); }

TXString GetDrawerKeyString(int16_t index) { return GetResourceString(kListDrawerKeys, index); }

TXString GetHostClassListString(int16_t index)
{
    // Names must be in the host's character set to match its classes.
    TXString text = GetClassListString(index);
    ConvertTextToMacCharset(text);
    return text;
}
