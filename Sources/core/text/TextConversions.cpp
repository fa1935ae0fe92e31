/*
 * Thin wrappers that hand paths back unchanged, convert texts between code pages, and fetch
 * strings by id from one shared resource list. The path and code page functions return through
 * Done, which sets the caller's flag if there is one.
 */
#include "core/text/TextConversions.h"

#include <cstring>

#include "core/text/ResourceStrings.h"
#include "sdk/CharSets.h"

namespace {

TXString Done(TXString result, bool* ok)
{
    if (ok)
        *ok = true;
    return result;
}

// The platform conversion takes a zero-terminated text.
std::string_view UpToZero(const TXString& text)
{
    // The view points into the text's own buffer, so it must not outlive the text.
    return std::string_view(text.c_str(), std::strlen(text.c_str()));
}

}  // namespace

TXString ConvertFilePath(const TXString& path, bool* ok)
{
    return Done(path, ok);
}

TXString ConvertFilePathFromHost(const TXString& path, bool* ok)
{
    return Done(path, ok);
}

TXString ConvertAnsiToUTF8(const TXString& text, bool* ok)
{
    return Done(TXString(charsets::Cp1252ToUtf8(UpToZero(text))), ok);
}

TXString ConvertUTF8ToAnsi(const TXString& text, bool* ok)
{
    return Done(TXString(charsets::Utf8ToCp1252(UpToZero(text))), ok);
}

TXString GetTextString(int16_t id)
{
    return GetResourceString(kListTexts, id);
}

TXString GetDialogTextString(int16_t id)
{
    return GetDialogResourceString(kListTexts, id);
}
