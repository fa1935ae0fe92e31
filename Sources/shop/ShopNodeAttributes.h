#pragma once
// The attributes that mark for which type, supplier, language and mode an element of a shop document is
// meant, as ordered text pairs.

#include "core/text/LWDictionary.h"
#include "sdk/IXMLFile.h"
#include "sdk/TXString.h"

class ShopNodeAttributes : public LWDictionary<TXString, TXString> {
public:
    ShopNodeAttributes() = default;
    explicit ShopNodeAttributes(const LWDictionary<TXString, TXString>& other);

    // Replaces the value of the first entry of the key, or appends one.
    void Set(const TXString& key, const TXString& value);
    // Sets the attribute of that name when the element carries a non-empty one.
    bool ReadAttribute(const XMLElement& element, const TXString& name);
    void ReadAttributes(const XMLElement& element);
    // English marks the text for any language as well.
    void SetLanguage(const TXString& code);
};
