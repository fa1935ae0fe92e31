#pragma once
// The host's XML file service: reads a document from a file or a memory buffer into a tree of elements
// and writes such a tree back. Texts are in the system character set; the host converts them.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

class IFileIdentifier;
class IXMLFileIOBuffer;

constexpr VWIID IID_XMLFile = "{lw-host-xml-file}";

// One element: its name, its own text (the concatenated text children) and its child elements in
// document order. Attributes keep their order.
struct XMLElement {
    TXString name;
    TXString value;
    std::vector<std::pair<TXString, TXString>> attributes;
    std::vector<XMLElement> children;
    // The same texts as the host read them, in UTF-8: XML is Unicode, the system set is not. The host
    // writes a text from here while its system-set form above is still the one it read, so a document
    // read and written again keeps every character; a text a caller changed is written as changed.
    struct AsRead {
        std::string name;
        std::string value;
        std::vector<std::pair<std::string, std::string>> attributes;
        // Of the root: the document declared a document type (callers that take no DTD refuse it).
        bool declaresType = false;
    } asRead;

    XMLElement() = default;
    explicit XMLElement(const TXString& elementName, const TXString& text = TXString())
        : name(elementName), value(text) {}

    // The value of the first attribute of the name (names compare exactly); empty when there is none.
    TXString GetAttribute(std::string_view attributeName) const
    {
        for (const auto& [key, text] : attributes)
            if (key.EqualExact(attributeName))
                return text;
        return TXString();
    }
    void SetAttribute(const TXString& attributeName, const TXString& text)
    {
        for (auto& [key, old] : attributes)
            if (key.EqualExact(attributeName.view())) {
                old = text;
                return;
            }
        attributes.emplace_back(attributeName, text);
    }
    XMLElement& AddChild(const TXString& childName, const TXString& text = TXString())
    {
        children.emplace_back(childName, text);
        return children.back();
    }
};

// What a read answers when it fails.
constexpr int kXMLReadUnreadable = 1;     // the file or buffer could not be read
constexpr int kXMLReadMalformed = 2;      // the bytes are no well-formed document
constexpr int kXMLReadTooDeep = 3;        // elements nested deeper than kXMLMaxDepth
constexpr int kXMLReadEntityTooLong = 4;  // an internal entity's text is longer than kXMLMaxEntityText
constexpr int kXMLReadTooMuchAdded = 5;   // entities and attribute defaults add more than kXMLMaxAddedText

// The bounds of what a document may make the reader build. The depth bounds the recursion of every walk
// over the tree; no document the system reads comes near it.
constexpr int kXMLMaxDepth = 256;
// An entity's text is bounded so that the parser's 1,000 expansions cannot grow one attribute value or
// text beyond about a million characters before they are counted.
constexpr size_t kXMLMaxEntityText = 1024;
// The characters a document may hold beyond its own length (entity texts expanded, attribute defaults of
// its document type filled in), counted while it is read.
constexpr size_t kXMLMaxAddedText = size_t(1) << 20;

// The reason of a failed read, for logs.
inline std::string XMLReadErrorText(int code)
{
    switch (code) {
    case kXMLReadUnreadable: return "the document could not be read";
    case kXMLReadMalformed: return "the document is not well-formed";
    case kXMLReadTooDeep: return "elements are nested deeper than " + std::to_string(kXMLMaxDepth) + " levels";
    case kXMLReadEntityTooLong:
        return "an entity's text is longer than " + std::to_string(kXMLMaxEntityText) + " characters";
    case kXMLReadTooMuchAdded:
        return "entities and attribute defaults add more than " + std::to_string(kXMLMaxAddedText) + " characters";
    default: return "error " + std::to_string(code);
    }
}

class IXMLFile : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_XMLFile;
    // Each answers 0 on success, else one of the kXMLRead codes. A document that is not well-formed, that
    // is larger than the host reads, or that passes the bounds above does not read (the read stops where it
    // passes them); external entities and DTDs are never loaded.
    virtual int ReadFile(const IFileIdentifier& file, XMLElement& root) = 0;
    virtual int ReadBuffer(IXMLFileIOBuffer& buffer, XMLElement& root) = 0;
    // Writes UTF-8 with a declaration and indentation, as XML 1.1 only when the tree holds what 1.0
    // cannot carry (control characters, names 1.0 does not allow). A file is written to a temporary
    // beside it that then replaces it, so a failed write leaves the old file.
    virtual int WriteFile(const IFileIdentifier& file, const XMLElement& root) = 0;
    virtual int WriteBuffer(IXMLFileIOBuffer& buffer, const XMLElement& root) = 0;
};
