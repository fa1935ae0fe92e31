/*
 * Converts the text from code page 1252 to UTF-8 before handing it to the host environment.
 */
#include "core/Clipboard.h"

#include "sdk/CharSets.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

void CopyTextToClipboard(const TXString& text)
{
    Host().Environment().clipboardText = charsets::Cp1252ToUtf8(text.view());
}
