/*
 * Collects the attribute pairs of an element by copying them, reading them from XML or setting
 * them one at a time. Set is the path that replaces a value already there.
 */
#include "shop/ShopNodeAttributes.h"

ShopNodeAttributes::ShopNodeAttributes(const LWDictionary<TXString, TXString>& other)
{
    for (int32_t i = 0; i < other.GetCount(); ++i)
        Add(other.GetKeyAt(i), other.GetValueAt(i));
}

void ShopNodeAttributes::Set(const TXString& key, const TXString& value)
{
    const int32_t i = Find(key);
    if (i >= 0)
        GetValueAt(i) = value;
    else
        Add(key, value);
}

bool ShopNodeAttributes::ReadAttribute(const XMLElement& element, const TXString& name)
{
    const TXString value = element.GetAttribute(name.view());
    // A missing attribute and an empty one look alike here, and both leave an earlier value
    // untouched.
    if (value.IsEmpty())
        return false;
    Set(name, value);
    return true;
}

void ShopNodeAttributes::ReadAttributes(const XMLElement& element)
{
    for (const char* name : {"type", "supplier", "language", "mode", "data"})
        ReadAttribute(element, name);
}

void ShopNodeAttributes::SetLanguage(const TXString& code)
{
    // "ENG" adds language "ENG" and mode "default"; another code adds the language alone.
    Add("language", code);
    if (code == "ENG")
        Add("mode", "default");
}
