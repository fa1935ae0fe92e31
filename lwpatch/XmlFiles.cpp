#include "XmlFiles.h"

#include <cstdio>

#include <xercesc/framework/LocalFileFormatTarget.hpp>
#include <xercesc/parsers/DOMLSParserImpl.hpp>
#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/util/XMLNetAccessor.hpp>
#include <xercesc/util/XMLString.hpp>
#include <xercesc/util/XMLUni.hpp>

#include "FileCopy.h"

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

// The library's load-and-save parser, as the DOM implementation makes it, with one repair: an XInclude
// that leaves its parent empty (an empty fallback, say) also leaves the parser without a current node,
// and character data right after it would be added to that null node. It goes to the parent instead.
class LSParser : public DOMLSParserImpl {
public:
    LSParser() : DOMLSParserImpl(nullptr, XMLPlatformUtils::fgMemoryManager, nullptr) {}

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
        record.parser = new LSParser;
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
        err << " finished." << "\n";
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
    std::string temp;
    bool ok = false;
    try {
        DOMImplementationLS* ls = implementation;
        serializer = ls->createLSSerializer(XMLPlatformUtils::fgMemoryManager);
        output = ls->createLSOutput(XMLPlatformUtils::fgMemoryManager);
        err << "Writing result to: " << path << "\n";
        // Written beside the target and renamed over it: a failed write leaves the old workspace whole.
        const std::string replaced = FollowLinks(path);
        temp = MakeSiblingTempFile(replaced);
        if (temp.empty()) {
            err << "Cannot create a file beside '" << path << "'\n";
        } else {
            {
                LocalFileFormatTarget target(temp.c_str());
                output->setByteStream(&target);
                ok = serializer->write(document, output);
                target.flush();  // the destructor would swallow a failed last write
                output->setByteStream(nullptr);
            }
            if (ok) {
                ok = ReplaceWithTempFile(temp, replaced);
                temp.clear();
                if (!ok)
                    err << "Cannot replace '" << path << "'\n";
            }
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
    if (!temp.empty())
        std::remove(temp.c_str());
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
