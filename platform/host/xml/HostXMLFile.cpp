#include "host/xml/HostXMLFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/parsers/XercesDOMParser.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/HandlerBase.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/SecurityManager.hpp>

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

std::string ToSystemText(const XMLCh* text)
{
    std::string out;
    if (!text)
        return out;
    for (size_t i = 0; text[i]; ++i) {
        char32_t cp = text[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        out += static_cast<char>(charsets::UnicodeToCp1252(cp));
    }
    return out;
}

std::string Name(const DOMNode* node)
{
    return ToSystemText(node->getNodeName());
}

void Convert(const DOMElement* element, XMLElement& out)
{
    out.name = Name(element);
    if (DOMNamedNodeMap* attrs = element->getAttributes()) {
        for (XMLSize_t i = 0; i < attrs->getLength(); ++i) {
            const DOMNode* a = attrs->item(i);
            out.attributes.emplace_back(Name(a), ToSystemText(a->getNodeValue()));
        }
    }
    bool hasElements = false;
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling())
        hasElements = hasElements || child->getNodeType() == DOMNode::ELEMENT_NODE;
    for (const DOMNode* child = element->getFirstChild(); child; child = child->getNextSibling()) {
        switch (child->getNodeType()) {
        case DOMNode::ELEMENT_NODE:
            out.children.emplace_back();
            Convert(static_cast<const DOMElement*>(child), out.children.back());
            break;
        case DOMNode::TEXT_NODE:
        case DOMNode::CDATA_SECTION_NODE: {
            const std::string text = ToSystemText(child->getNodeValue());
            // Indentation between child elements is no text of the element.
            if (!(hasElements && child->getNodeType() == DOMNode::TEXT_NODE &&
                  text.find_first_not_of(" \t\r\n") == std::string::npos))
                out.value.bytes() += text;
            break;
        }
        default:
            break;
        }
    }
}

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

void Escape(std::string& out, const std::string& utf8, bool attribute)
{
    for (char c : utf8) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += attribute ? "&quot;" : "\""; break;
        case '\r': out += "&#13;"; break;
        case '\n': out += attribute ? "&#10;" : "\n"; break;
        case '\t': out += attribute ? "&#9;" : "\t"; break;
        default: out += c;
        }
    }
}

// depth < 0 writes without indentation: an element with text of its own keeps its children inline, so the
// indentation never becomes part of its text.
void Write(std::string& out, const XMLElement& e, int depth)
{
    const bool indented = depth >= 0;
    const std::string indent(indented ? static_cast<size_t>(depth) * 2 : 0, ' ');
    out += indent;
    out += '<';
    out += charsets::Cp1252ToUtf8(e.name.view());
    for (const auto& [key, value] : e.attributes) {
        out += ' ';
        out += charsets::Cp1252ToUtf8(key.view());
        out += "=\"";
        Escape(out, charsets::Cp1252ToUtf8(value.view()), true);
        out += '"';
    }
    if (e.children.empty() && e.value.IsEmpty()) {
        out += indented ? "/>\n" : "/>";
        return;
    }
    out += '>';
    Escape(out, charsets::Cp1252ToUtf8(e.value.view()), false);
    if (!e.children.empty()) {
        const bool inlineChildren = !indented || !e.value.IsEmpty();
        if (!inlineChildren)
            out += '\n';
        for (const XMLElement& child : e.children)
            Write(out, child, inlineChildren ? -1 : depth + 1);
        if (!inlineChildren)
            out += indent;
    }
    out += "</";
    out += charsets::Cp1252ToUtf8(e.name.view());
    out += indented ? ">\n" : ">";
}

}  // namespace

namespace hostxml {

bool Parse(const std::string& bytes, XMLElement& root)
{
    InitializeOnce();
    root = XMLElement();
    XercesDOMParser parser;
    parser.setValidationScheme(XercesDOMParser::Val_Never);
    parser.setDoNamespaces(false);
    parser.setDoSchema(false);
    parser.setLoadExternalDTD(false);
    parser.setDisableDefaultEntityResolution(true);
    parser.setCreateEntityReferenceNodes(false);
    SecurityManager security;
    security.setEntityExpansionLimit(1000);
    parser.setSecurityManager(&security);
    NoExternalEntities resolver;
    parser.setEntityResolver(&resolver);
    QuietErrors errors;
    parser.setErrorHandler(&errors);
    try {
        MemBufInputSource source(reinterpret_cast<const XMLByte*>(bytes.data()), bytes.size(), "buffer");
        parser.parse(source);
    } catch (...) {
        return false;
    }
    if (errors.failed || parser.getErrorCount() > 0)
        return false;
    const DOMDocument* doc = parser.getDocument();
    const DOMElement* element = doc ? doc->getDocumentElement() : nullptr;
    if (!element)
        return false;
    Convert(element, root);
    return true;
}

std::string Serialize(const XMLElement& root)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    Write(out, root, 0);
    return out;
}

}  // namespace hostxml

int HostXMLFile::ReadFile(const IFileIdentifier& file, XMLElement& root)
{
    std::ifstream in(filing::NativeOf(file.GetFullPath()), std::ios::binary);
    if (!in)
        return 1;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return hostxml::Parse(bytes, root) ? 0 : 2;
}

int HostXMLFile::ReadBuffer(IXMLFileIOBuffer& buffer, XMLElement& root)
{
    size_t size = 0;
    if (buffer.GetDataSize(size) != 0)
        return 1;
    std::string bytes(size, '\0');
    if (size > 0 && buffer.CopyDataInto(bytes.data(), size) != 0)
        return 1;
    return hostxml::Parse(bytes, root) ? 0 : 2;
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
