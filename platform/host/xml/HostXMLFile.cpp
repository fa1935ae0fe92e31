#include "host/xml/HostXMLFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/framework/MemoryManager.hpp>
#include <xercesc/framework/XMLAttr.hpp>
#include <xercesc/framework/XMLElementDecl.hpp>
#include <xercesc/parsers/SAXParser.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLChar.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/validators/DTD/DTDElementDecl.hpp>
#include <xercesc/validators/DTD/DTDEntityDecl.hpp>

#include "host/filing/HostFiling.h"
#include "sdk/FileReplacement.h"
#include "sdk/CharSets.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IXMLFileIOBuffer.h"

using namespace xercesc;

namespace {

void InitializeOnce()
{
    // Never terminated: other users in the process may still hold Xerces objects.
    static std::once_flag once;
    std::call_once(once, [] { XMLPlatformUtils::Initialize(); });
}

// The parser's UTF-16 as UTF-8; a lone surrogate (the parser lets none through) becomes U+FFFD.
std::string Utf8Of(const XMLCh* text, size_t length)
{
    std::string out;
    if (!text)
        return out;
    for (size_t i = 0; i < length; ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < length && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        charsets::AppendUtf8(out, cp);
    }
    return out;
}

std::string Utf8Of(const XMLCh* text) { return Utf8Of(text, text ? XMLString::stringLen(text) : 0); }

std::u16string Utf16Of(std::string_view utf8)
{
    std::u16string out;
    size_t i = 0;
    char32_t cp = 0;
    while (i < utf8.size()) {
        if (!charsets::DecodeUtf8(utf8, i, cp))
            cp = 0xFFFD;
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

// The parser's memory for one read. The parser keeps one element declaration per element name, several
// small blocks each, and a DYNALOG polygon names each vertex on its own ("Punkt1", "Punkt2", ...): served
// one by one by the system heap, those blocks are scattered over the heap and their release at the end
// coalesces them one by one, which costs more per block the more there are. Here small blocks are cut in
// order from large chunks and a freed one waits in a list of its size for the next of that size, so the
// memory held stays that of the blocks in use at once; the chunks go back when the read ends.
class ReadMemory : public MemoryManager {
public:
    ReadMemory() = default;
    ReadMemory(const ReadMemory&) = delete;
    ReadMemory& operator=(const ReadMemory&) = delete;
    ~ReadMemory() override
    {
        for (void* chunk : fChunks)
            std::free(chunk);
    }

    // An exception may outlive the read.
    MemoryManager* getExceptionMemoryManager() override { return XMLPlatformUtils::fgMemoryManager; }

    void* allocate(XMLSize_t size) override
    {
        if (size > kMaxSmall) {
            void* block = std::malloc(kHeader + size);
            if (!block)
                throw OutOfMemoryException();
            static_cast<Header*>(block)->sizeClass = kLarge;
            return static_cast<char*>(block) + kHeader;
        }
        const size_t sizeClass = size == 0 ? 1 : (size + kAlign - 1) / kAlign;
        Header* block = fFree[sizeClass];
        if (block) {
            fFree[sizeClass] = block->next;
        } else {
            const size_t bytes = kHeader + sizeClass * kAlign;
            if (size_t(fEnd - fNext) < bytes) {
                fChunks.push_back(nullptr);  // first, so that a chunk is never left unrecorded
                fChunks.back() = std::malloc(kChunk);
                if (!fChunks.back())
                    throw OutOfMemoryException();
                fNext = static_cast<char*>(fChunks.back());
                fEnd = fNext + kChunk;
            }
            block = reinterpret_cast<Header*>(fNext);
            fNext += bytes;
        }
        block->sizeClass = sizeClass;
        return reinterpret_cast<char*>(block) + kHeader;
    }

    void deallocate(void* p) override
    {
        if (!p)
            return;
        Header* block = reinterpret_cast<Header*>(static_cast<char*>(p) - kHeader);
        if (block->sizeClass == kLarge) {
            std::free(block);
            return;
        }
        block->next = fFree[block->sizeClass];
        fFree[block->sizeClass] = block;
    }

private:
    // The parser places its objects at 8 bytes past what it is given (its own header), so it needs no
    // more than that alignment.
    static constexpr size_t kAlign = 8;
    static constexpr size_t kHeader = 8;
    static constexpr size_t kMaxSmall = 512;
    static constexpr size_t kChunk = size_t(1) << 18;
    static constexpr size_t kLarge = ~size_t(0);
    union Header {
        size_t sizeClass;  // in use
        Header* next;      // free: the next free block of its size
    };
    static_assert(sizeof(Header) == kHeader && alignof(Header) <= kAlign);

    std::vector<void*> fChunks;
    char* fNext = nullptr;
    char* fEnd = nullptr;
    Header* fFree[kMaxSmall / kAlign + 1] = {};
};

// A read given up where the document passed one of the reader's bounds.
struct ReadRefused {
    int code;
};

// Builds the element tree as the parser reads the document, with no DOM between: the DOM keeps element
// names in a string pool of fixed size, which grows quadratic with as many names as elements (a DYNALOG
// polygon of vertices "Punkt1", "Punkt2", ...). Attributes stay in the document's order. The bounds are
// counted as the parser reports what it read, so a document stops at the element, entity or text that
// passes one, before the rest is built.
class TreeBuildingParser : public SAXParser {
public:
    TreeBuildingParser(size_t documentSize, MemoryManager* memory)
        : SAXParser(nullptr, memory), fTextLeft(documentSize + kXMLMaxAddedText)
    {
    }

    void startElement(const XMLElementDecl& decl, const unsigned int /*urlId*/, const XMLCh* const /*prefix*/,
                      const RefVectorOf<XMLAttr>& attributes, const XMLSize_t count, const bool isEmpty,
                      const bool /*isRoot*/) override
    {
        if (fOpen.size() + 1 > kXMLMaxDepth)
            throw ReadRefused{kXMLReadTooDeep};
        // Values hold their entities expanded and the document type's defaults filled in.
        for (XMLSize_t i = 0; i < count; ++i)
            Spend(XMLString::stringLen(attributes.elementAt(i)->getValue()));
        XMLElement* element = nullptr;
        if (fOpen.empty()) {
            element = &root;
            hasRoot = true;
        } else {
            Open& parent = fOpen.back();
            parent.EndText();
            parent.hasElements = true;
            parent.element->children.emplace_back();
            element = &parent.element->children.back();
        }
        XMLElement::AsRead& read = element->asRead;
        read.name = Utf8Of(decl.getFullName());
        element->name = charsets::Utf8ToCp1252(read.name);
        read.attributes.reserve(count);
        element->attributes.reserve(count);
        for (XMLSize_t i = 0; i < count; ++i) {
            const XMLAttr* a = attributes.elementAt(i);
            read.attributes.emplace_back(Utf8Of(a->getQName()), Utf8Of(a->getValue()));
            element->attributes.emplace_back(charsets::Utf8ToCp1252(read.attributes.back().first),
                                             charsets::Utf8ToCp1252(read.attributes.back().second));
        }
        fOpen.emplace_back();
        fOpen.back().element = element;
        if (isEmpty)
            Close();
    }
    // Not called for an empty element: startElement closes it.
    void endElement(const XMLElementDecl&, const unsigned int, const bool, const XMLCh* const) override { Close(); }
    void docCharacters(const XMLCh* const chars, const XMLSize_t length, const bool cdataSection) override
    {
        Spend(length);
        Text(chars, length, cdataSection);
    }
    void ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length, const bool cdataSection) override
    {
        Spend(length);
        Text(chars, length, cdataSection);
    }
    // A comment or processing instruction parts the texts around it, as a node between them would.
    void docComment(const XMLCh* const) override
    {
        if (!fOpen.empty())
            fOpen.back().EndText();
    }
    void docPI(const XMLCh* const, const XMLCh* const) override
    {
        if (!fOpen.empty())
            fOpen.back().EndText();
    }
    void doctypeDecl(const DTDElementDecl& decl, const XMLCh* const publicId, const XMLCh* const systemId,
                     const bool hasIntSubset, const bool hasExtSubset) override
    {
        declaresType = true;
        SAXParser::doctypeDecl(decl, publicId, systemId, hasIntSubset, hasExtSubset);
    }
    void entityDecl(const DTDEntityDecl& decl, const bool isPEDecl, const bool isIgnored) override
    {
        if (!decl.isExternal() && decl.getValueLen() > kXMLMaxEntityText)
            throw ReadRefused{kXMLReadEntityTooLong};
        SAXParser::entityDecl(decl, isPEDecl, isIgnored);
    }

    XMLElement root;
    bool hasRoot = false;
    bool declaresType = false;

private:
    // An element being read: its texts so far, each run of characters between two other nodes one text.
    struct Open {
        XMLElement* element = nullptr;
        bool hasElements = false;
        std::u16string text;  // a surrogate pair may come in two pieces
        bool inText = false;
        bool textIsCdata = false;
        std::vector<std::pair<std::string, bool>> texts;  // text, a character section

        void EndText()
        {
            if (inText)
                texts.emplace_back(Utf8Of(reinterpret_cast<const XMLCh*>(text.data()), text.size()), textIsCdata);
            text.clear();
            inText = false;
        }
    };

    void Text(const XMLCh* chars, XMLSize_t length, bool cdataSection)
    {
        if (fOpen.empty())
            return;
        Open& open = fOpen.back();
        // A character section is a text of its own, and so is the text after it.
        if (open.inText && (cdataSection || open.textIsCdata))
            open.EndText();
        open.inText = true;
        open.textIsCdata = cdataSection;
        open.text.append(reinterpret_cast<const char16_t*>(chars), length);
    }
    void Close()
    {
        Open& open = fOpen.back();
        open.EndText();
        XMLElement::AsRead& read = open.element->asRead;
        for (const auto& [text, cdata] : open.texts)
            // Indentation between child elements is no text of the element.
            if (!(open.hasElements && !cdata && text.find_first_not_of(" \t\r\n") == std::string::npos))
                read.value += text;
        open.element->value = charsets::Utf8ToCp1252(read.value);
        fOpen.pop_back();
    }
    // Text the document delivers: without entities or defaults never more than its own length.
    void Spend(size_t characters)
    {
        if (characters > fTextLeft)
            throw ReadRefused{kXMLReadTooMuchAdded};
        fTextLeft -= characters;
    }

    std::vector<Open> fOpen;
    size_t fTextLeft;
};

// Answers every external entity and DTD with an empty source, so nothing is fetched or opened.
class NoExternalEntities : public EntityResolver {
public:
    InputSource* resolveEntity(const XMLCh*, const XMLCh*) override
    {
        static const XMLByte nothing[] = {0};
        return new MemBufInputSource(nothing, 0, "none");
    }
};

class QuietErrors : public HandlerBase {
public:
    void warning(const SAXParseException&) override {}
    void error(const SAXParseException&) override { failed = true; }
    void fatalError(const SAXParseException&) override { failed = true; }
    bool failed = false;
};

// How a tree is written: XML 1.0 unless it holds what only XML 1.1 can carry (control characters, names
// that 1.0 does not allow), which a document read as 1.1 may.
struct Writer {
    std::string out;
    bool version11 = false;
    bool needs11 = false;  // found while writing as 1.0

    // The UTF-8 of a text: as read while the caller left its system-set form unchanged, else converted.
    static std::string Utf8(const TXString& text, const std::string* asRead)
    {
        if (asRead && charsets::Utf8ToCp1252(*asRead) == text.bytes())
            return *asRead;
        return charsets::Cp1252ToUtf8(text.view());
    }

    void Reference(unsigned code)
    {
        out += "&#";
        out += std::to_string(code);
        out += ';';
    }

    void Escape(const std::string& utf8, bool attribute)
    {
        for (size_t i = 0; i < utf8.size(); ++i) {
            const char c = utf8[i];
            const auto u = static_cast<unsigned char>(c);
            switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += attribute ? "&quot;" : "\""; break;
            case '\r': out += "&#13;"; break;
            case '\n': out += attribute ? "&#10;" : "\n"; break;
            case '\t': out += attribute ? "&#9;" : "\t"; break;
            default:
                if (u < 0x20 || u == 0x7F) {
                    // Only XML 1.1 carries these, and only as references.
                    needs11 = needs11 || u < 0x20;
                    if (version11)
                        Reference(u);
                    else
                        out += c;
                } else if (version11 && u == 0xC2 && i + 1 < utf8.size() &&
                           static_cast<unsigned char>(utf8[i + 1]) >= 0x80 &&
                           static_cast<unsigned char>(utf8[i + 1]) <= 0x9F) {
                    // C1 controls and NEL, which XML 1.1 reads as a line end.
                    Reference(static_cast<unsigned char>(utf8[++i]));
                } else if (version11 && utf8.compare(i, 3, "\xE2\x80\xA8") == 0) {
                    Reference(0x2028);  // the line separator, a line end in XML 1.1
                    i += 2;
                } else {
                    out += c;
                }
            }
        }
    }

    void Name(const std::string& utf8)
    {
        if (!version11 && !needs11) {
            bool ascii = true;
            for (char c : utf8)
                ascii = ascii && static_cast<unsigned char>(c) < 0x80;
            if (!ascii) {
                const std::u16string name = Utf16Of(utf8);
                needs11 = !XMLChar1_0::isValidName(reinterpret_cast<const XMLCh*>(name.data()), name.size());
            }
        }
        out += utf8;
    }

    // depth < 0 writes without indentation: an element with text of its own keeps its children inline, so
    // the indentation never becomes part of its text.
    void Write(const XMLElement& e, int depth)
    {
        const XMLElement::AsRead& read = e.asRead;
        const bool indented = depth >= 0;
        const std::string indent(indented ? static_cast<size_t>(depth) * 2 : 0, ' ');
        out += indent;
        out += '<';
        const std::string name = Utf8(e.name, &read.name);
        Name(name);
        for (size_t i = 0; i < e.attributes.size(); ++i) {
            const auto& [key, value] = e.attributes[i];
            const bool wasRead = i < read.attributes.size();
            out += ' ';
            Name(Utf8(key, wasRead ? &read.attributes[i].first : nullptr));
            out += "=\"";
            Escape(Utf8(value, wasRead ? &read.attributes[i].second : nullptr), true);
            out += '"';
        }
        if (e.children.empty() && e.value.IsEmpty()) {
            out += indented ? "/>\n" : "/>";
            return;
        }
        out += '>';
        const std::string value = Utf8(e.value, &read.value);
        if (!e.children.empty() && !value.empty() && value.find_first_not_of(" \t\r\n") == std::string::npos) {
            // Blank text beside child elements reads as indentation: keep it as a character section.
            out += "<![CDATA[";
            out += value;
            out += "]]>";
        } else {
            Escape(value, false);
        }
        if (!e.children.empty()) {
            const bool inlineChildren = !indented || !e.value.IsEmpty();
            if (!inlineChildren)
                out += '\n';
            for (const XMLElement& child : e.children)
                Write(child, inlineChildren ? -1 : depth + 1);
            if (!inlineChildren)
                out += indent;
        }
        out += "</";
        out += name;
        out += indented ? ">\n" : ">";
    }
};

}  // namespace

namespace hostxml {

int Read(const std::string& bytes, XMLElement& root)
{
    InitializeOnce();
    root = XMLElement();
    ReadMemory memory;
    TreeBuildingParser parser(bytes.size(), &memory);
    parser.setValidationScheme(SAXParser::Val_Never);
    parser.setDoNamespaces(false);
    parser.setDoSchema(false);
    parser.setLoadExternalDTD(false);
    parser.setDisableDefaultEntityResolution(true);
    SecurityManager security;
    security.setEntityExpansionLimit(1000);
    parser.setSecurityManager(&security);
    NoExternalEntities resolver;
    parser.setEntityResolver(&resolver);
    QuietErrors errors;
    parser.setErrorHandler(&errors);
    // The parser hands the document and its document type to itself only while a document handler and a
    // DTD handler are set (ones that do nothing).
    parser.setDocumentHandler(&errors);
    parser.setDTDHandler(&errors);
    try {
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), "buffer");
        parser.parse(source);
    } catch (const ReadRefused& refused) {
        return refused.code;
    } catch (...) {
        return kXMLReadMalformed;
    }
    if (errors.failed || parser.getErrorCount() > 0 || !parser.hasRoot)
        return kXMLReadMalformed;
    root = std::move(parser.root);
    root.asRead.declaresType = parser.declaresType;
    return 0;
}

bool Parse(const std::string& bytes, XMLElement& root) { return Read(bytes, root) == 0; }

std::string Serialize(const XMLElement& root)
{
    InitializeOnce();
    Writer writer;
    writer.out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    writer.Write(root, 0);
    if (!writer.needs11)
        return std::move(writer.out);
    Writer again;
    again.version11 = true;
    again.out = "<?xml version=\"1.1\" encoding=\"UTF-8\"?>\n";
    again.Write(root, 0);
    return std::move(again.out);
}

}  // namespace hostxml

int HostXMLFile::ReadFile(const IFileIdentifier& file, XMLElement& root)
{
    std::ifstream in(filing::NativeOf(file.GetFullPath()), std::ios::binary);
    if (!in)
        return kXMLReadUnreadable;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return hostxml::Read(bytes, root);
}

int HostXMLFile::ReadBuffer(IXMLFileIOBuffer& buffer, XMLElement& root)
{
    size_t size = 0;
    if (buffer.GetDataSize(size) != 0)
        return kXMLReadUnreadable;
    std::string bytes(size, '\0');
    if (size > 0 && buffer.CopyDataInto(bytes.data(), size) != 0)
        return kXMLReadUnreadable;
    return hostxml::Read(bytes, root);
}

int HostXMLFile::WriteFile(const IFileIdentifier& file, const XMLElement& root)
{
    return ReplaceFileContents(filing::NativeOf(file.GetFullPath()), hostxml::Serialize(root)) ? 0 : 1;
}

int HostXMLFile::WriteBuffer(IXMLFileIOBuffer& buffer, const XMLElement& root)
{
    const std::string text = hostxml::Serialize(root);
    return buffer.SetData(text.data(), text.size());
}
