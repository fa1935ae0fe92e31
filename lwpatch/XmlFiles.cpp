#include "XmlFiles.h"

#include <optional>
#include <string>
#include <utility>

#include <xercesc/framework/XMLFormatter.hpp>
#include <xercesc/internal/XMLScanner.hpp>
#include <xercesc/parsers/DOMLSParserImpl.hpp>
#include <xercesc/sax/InputSource.hpp>
#include <xercesc/util/BinMemInputStream.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLNetAccessor.hpp>
#include <xercesc/util/XMLResourceIdentifier.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "IncludedFiles.h"
#include "ReplacementFile.h"

using namespace xercesc;

NarrowText::NarrowText(const XMLCh* text)
{
    if (text)
        fText = XMLString::transcode(text);
}

NarrowText::~NarrowText()
{
    if (fText)
        XMLString::release(&fText);
}

std::ostream& operator<<(std::ostream& out, const NarrowText& text) { return out << text.c_str(); }

bool VWWErrorHandler::handleError(const DOMError& error)
{
    fErr << "\n";
    switch (error.getSeverity()) {
    case DOMError::DOM_SEVERITY_WARNING:
        fErr << "Warning at file ";
        break;
    case DOMError::DOM_SEVERITY_ERROR:
        fErr << "Error at file ";
        sawError = true;
        break;
    default:
        fErr << "Fatal Error at file ";
        sawError = true;
        break;
    }
    const DOMLocator* location = error.getLocation();
    const XMLFileLoc line = location ? location->getLineNumber() : 0;
    const XMLFileLoc column = location ? location->getColumnNumber() : 0;
    fErr << NarrowText(location ? location->getURI() : nullptr) << ", line " << line << ", char " << column
         << "\n  Message: " << NarrowText(error.getMessage()) << "\n";
    return error.getSeverity() != DOMError::DOM_SEVERITY_FATAL_ERROR;
}

void ParsedDocument::Release()
{
    // The parser releases the documents it built.
    if (parser)
        parser->release();
    implementation = nullptr;
    parser = nullptr;
    configuration = nullptr;
    document = nullptr;
    errorHandler.sawError = false;
}

namespace {
const XMLCh kLS[] = {chLatin_L, chLatin_S, chNull};

// An included file the policy would not have had read: gives the include its resource error.
class UnavailableSource : public InputSource {
public:
    explicit UnavailableSource(const XMLCh* systemId) : InputSource(systemId) {}
    BinInputStream* makeStream() const override { return nullptr; }
};

// An included file's bytes, owned by the source.
class IncludedSource : public InputSource {
public:
    IncludedSource(std::string bytes, const std::string& path) : fBytes(std::move(bytes))
    {
        XMLCh* id = XMLString::transcode(path.c_str());
        setSystemId(id);
        XMLString::release(&id);
    }
    BinInputStream* makeStream() const override
    {
        return new BinMemInputStream(reinterpret_cast<const XMLByte*>(fBytes.data()), fBytes.size(),
                                     BinMemInputStream::BufOpt_Reference);
    }

private:
    std::string fBytes;
};

// The library's load-and-save parser, as the DOM implementation makes it, with these changes:
// - A document deeper than the bound stops the parse at the first element too deep, before the rest is
//   read (the parser's cost grows with the square of the depth, the serializer's stack with the depth).
// - The files that XIncludes name are read by the include policy, never by the library's own means, and
//   an included document is checked before the library's unbounded parser of included documents reads it.
// - An XInclude that leaves its parent empty (an empty fallback, say) also leaves the parser without a
//   current node, and character data right after it would be added to that null node. It goes to the
//   parent instead.
class LSParser : public DOMLSParserImpl {
public:
    explicit LSParser(const std::string& path)
        : DOMLSParserImpl(nullptr, XMLPlatformUtils::fgMemoryManager, nullptr), fIncludes(path)
    {
        // The library hands XIncludes to the scanner's entity handler, which it leaves unset unless a
        // resource resolver is configured.
        getScanner()->setEntityHandler(this);
    }

    void startElement(const XMLElementDecl& elemDecl, const unsigned int urlId, const XMLCh* const elemPrefix,
                      const RefVectorOf<XMLAttr>& attrList, const XMLSize_t attrCount, const bool isEmpty,
                      const bool isRoot) override
    {
        if (++fDepth > kMaxNestingDepth)
            throw ParseRefused(TooDeepMessage());
        DOMLSParserImpl::startElement(elemDecl, urlId, elemPrefix, attrList, attrCount, isEmpty, isRoot);
    }
    void endElement(const XMLElementDecl& elemDecl, const unsigned int urlId, const bool isRoot,
                    const XMLCh* const elemPrefix) override
    {
        // The includes run here. What they bring in takes the include element's place; an included
        // document's own includes are counted as if nested in it, which never lets the whole pass the bound.
        struct Including {
            explicit Including(LSParser& parser) : fParser(parser)
            {
                fParser.fIncluding = true;
                fParser.fIncludeDepthLeft = kMaxNestingDepth - fParser.fDepth + 1;
            }
            ~Including() { fParser.fIncluding = false; }
            LSParser& fParser;
        } including(*this);
        DOMLSParserImpl::endElement(elemDecl, urlId, isRoot, elemPrefix);
        --fDepth;
    }
    InputSource* resolveEntity(XMLResourceIdentifier* resource) override
    {
        if (!fIncluding)
            return DOMLSParserImpl::resolveEntity(resource);
        // Only XIncludes are resolved while an element ends. The library turns any exception from here
        // into a resource error that a fallback may cover, so a refusal is kept and fails the parse after.
        try {
            std::string path;
            std::optional<std::string> bytes = fIncludes.Read(NarrowText(resource->getSystemId()).str(),
                                                              NarrowText(resource->getBaseURI()).str(), path);
            if (bytes) {
                fIncludeDepthLeft -= CheckIncludedDocument(*bytes, path, fIncludeDepthLeft);
                return new IncludedSource(std::move(*bytes), path);
            }
        } catch (const ParseRefused& e) {
            if (fRefusal.empty())
                fRefusal = e.what();
        }
        return new UnavailableSource(resource->getSystemId());
    }
    // Why the parse was refused; empty when it was not.
    const std::string& Refusal() const { return fRefusal; }

    void docCharacters(const XMLCh* const chars, const XMLSize_t length, const bool cdataSection) override
    {
        RestoreCurrentNode();
        DOMLSParserImpl::docCharacters(chars, length, cdataSection);
    }
    void ignorableWhitespace(const XMLCh* const chars, const XMLSize_t length, const bool cdataSection) override
    {
        RestoreCurrentNode();
        DOMLSParserImpl::ignorableWhitespace(chars, length, cdataSection);
    }

private:
    void RestoreCurrentNode()
    {
        if (!fCurrentNode)
            fCurrentNode = fCurrentParent;
    }

    IncludePolicy fIncludes;
    int fDepth = 0;
    bool fIncluding = false;
    int fIncludeDepthLeft = 0;
    std::string fRefusal;
};

// The serializer's output into a replacement file, in large pieces.
class ReplacementTarget : public XMLFormatTarget {
public:
    explicit ReplacementTarget(ReplacementFile& file) : fFile(file) {}
    void writeChars(const XMLByte* const toWrite, const XMLSize_t count, XMLFormatter* const) override
    {
        fBuffer.append(reinterpret_cast<const char*>(toWrite), count);
        if (fBuffer.size() >= 64 * 1024)
            flush();
    }
    // A failed write is kept by the file and fails its commit.
    void flush() override
    {
        fFile.Write(fBuffer.data(), fBuffer.size());
        fBuffer.clear();
    }

private:
    ReplacementFile& fFile;
    std::string fBuffer;
};

void PrintDomException(std::ostream& err, const DOMException& e)
{
    err << "DOMException code is:  " << e.code << "\n";
    XMLCh message[2048];
    if (DOMImplementation::loadDOMExceptionMsg(e.code, message, 2047))
        err << "Message is: " << NarrowText(message) << "\n";
}
}

void ParseXmlFile(ParsedDocument& record, const std::string& path, std::ostream& err)
{
    record.Release();
    try {
        record.implementation = DOMImplementationRegistry::getDOMImplementation(kLS);
        // What createLSParser(MODE_SYNCHRONOUS, no schema type, default memory manager, no grammar pool) makes.
        LSParser* parser = new LSParser(path);
        record.parser = parser;
        record.configuration = record.parser->getDomConfig();
        DOMConfiguration* config = record.configuration;
        config->setParameter(XMLUni::fgDOMNamespaces, true);
        config->setParameter(XMLUni::fgXercesSchema, true);
        config->setParameter(XMLUni::fgXercesSchemaFullChecking, true);
        if (config->canSetParameter(XMLUni::fgXercesDoXInclude, true))
            config->setParameter(XMLUni::fgXercesDoXInclude, true);
        config->setParameter(XMLUni::fgDOMErrorHandler, &record.errorHandler);
        // Nothing outside the file itself is fetched on its say-so: no external DTD, no entity resolved
        // by the parser's own means, no schema loaded.
        config->setParameter(XMLUni::fgXercesLoadExternalDTD, false);
        config->setParameter(XMLUni::fgXercesDisableDefaultEntityResolution, true);
        config->setParameter(XMLUni::fgXercesLoadSchema, false);
        config->setParameter(XMLUni::fgXercesSecurityManager, &record.securityManager);

        err << "Parse " << path << " in progress ...";
        err.flush();
        record.parser->resetDocumentPool();
        record.document = record.parser->parseURI(path.c_str());
        if (!parser->Refusal().empty())
            throw ParseRefused(parser->Refusal());
        err << " finished." << "\n";
    } catch (const ParseRefused& e) {
        err << "\n" << e.what() << ": '" << path << "'\n";
        record.document = nullptr;
    } catch (const XMLException& e) {
        err << "\n" << "Error during parsing: '" << path << "'\n"
            << "Exception message is:  \n"
            << NarrowText(e.getMessage()) << "\n\n";
        record.document = nullptr;
    } catch (const DOMException& e) {
        err << "\n" << "DOM Error during parsing: '" << path << "'\n";
        PrintDomException(err, e);
        record.document = nullptr;
    } catch (...) {
        err << "\n" << "Unexpected exception during parsing: '" << path << "'\n";
        record.document = nullptr;
    }
}

bool WriteXmlFile(DOMImplementation* implementation, DOMDocument* document, const std::string& path,
                  std::ostream& err)
{
    DOMLSSerializer* serializer = nullptr;
    DOMLSOutput* output = nullptr;
    bool ok = false;
    // Written beside the target and renamed over it: a failed write leaves the old workspace whole.
    ReplacementFile file(path);
    try {
        DOMImplementationLS* ls = implementation;
        serializer = ls->createLSSerializer(XMLPlatformUtils::fgMemoryManager);
        output = ls->createLSOutput(XMLPlatformUtils::fgMemoryManager);
        err << "Writing result to: " << path << "\n";
        if (file.IsOpen()) {
            ReplacementTarget target(file);
            output->setByteStream(&target);
            ok = serializer->write(document, output);
            target.flush();
            output->setByteStream(nullptr);
            ok = file.Commit() && ok;
        }
    } catch (const XMLException& e) {
        err << "\n" << "XMLException during writing: '" << path << "'\n"
            << "Exception message is:  \n"
            << NarrowText(e.getMessage()) << "\n\n";
        ok = false;
    } catch (const DOMException& e) {
        err << "\n" << "DOM Error during writing: '" << path << "'\n";
        PrintDomException(err, e);
        ok = false;
    } catch (...) {
        err << "\n" << "Unexpected exception during writing: '" << path << "'\n";
        ok = false;
    }
    if (!file.Failure().empty())
        err << "Cannot write '" << path << "': " << file.Failure() << "\n";
    if (serializer)
        serializer->release();
    if (output)
        output->release();
    return ok;
}

void InitialiseXml(const char* locale)
{
    XMLPlatformUtils::Initialize(locale);
    delete XMLPlatformUtils::fgNetAccessor;
    XMLPlatformUtils::fgNetAccessor = nullptr;
}

void TerminateXml() { XMLPlatformUtils::Terminate(); }
