#include "core/text/ProductName.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"

void ReplaceProductName(TXString& text, const TXString& name)
{
    if (!text.Contains("%PRODUCTNAME%"))
        return;
    const TXString with = name.IsEmpty() ? GetNameString(kNameProductName) : name;
    text.Replace("%PRODUCTNAME%", with.view());
}

TXString ExpandProductName(const TXString& text, const TXString& name)
{
    TXString copy = text;
    ReplaceProductName(copy, name);
    return copy;
}
