#pragma once
// Reading and writing XML files with the DOM load-and-save parser and serializer.
#include <ostream>
#include <string>

#include <xercesc/dom/DOM.hpp>
#include <xercesc/util/SecurityManager.hpp>

// The local 8-bit form of a parser text, released when it goes out of scope.
class NarrowText {
public:
    explicit NarrowText(const XMLCh* text);
    ~NarrowText();
    NarrowText(const NarrowText&) = delete;
    NarrowText& operator=(const NarrowText&) = delete;

    const char* c_str() const { return fText ? fText : ""; }
    std::string str() const { return c_str(); }

private:
    char* fText = nullptr;
};

std::ostream& operator<<(std::ostream& out, const NarrowText& text);

// Prints every warning and error of a parse; an error or a fatal error marks the parse as failed.
class VWWErrorHandler : public xercesc::DOMErrorHandler {
public:
    explicit VWWErrorHandler(std::ostream& err) : fErr(err) {}
    bool handleError(const xercesc::DOMError& error) override;

    bool sawError = false;

private:
    std::ostream& fErr;
};

// One parse: the parser owns the document it built, so releasing the record releases both.
struct ParsedDocument {
    explicit ParsedDocument(std::ostream& err) : errorHandler(err) {}
    ~ParsedDocument() { Release(); }
    ParsedDocument(const ParsedDocument&) = delete;
    ParsedDocument& operator=(const ParsedDocument&) = delete;

    void Release();
    // Whether the parse gave a document without an error.
    bool Succeeded() const { return document != nullptr && !errorHandler.sawError; }

    xercesc::DOMImplementation* implementation = nullptr;
    xercesc::DOMLSParser* parser = nullptr;
    xercesc::DOMConfiguration* configuration = nullptr;
    xercesc::DOMDocument* document = nullptr;
    VWWErrorHandler errorHandler;
    // Bounds entity expansion, so a small file cannot grow into an endless document.
    xercesc::SecurityManager securityManager;
};

// Parses the file with XIncludes processed. A document nested deeper than the bound, or one with an
// include of anything but a regular file inside its own folder, fails the parse with a line naming why.
void ParseXmlFile(ParsedDocument& record, const std::string& path, std::ostream& err);
// Replaces the file whole (see ReplacementFile); false, with the reason on `err`, when any step failed.
bool WriteXmlFile(xercesc::DOMImplementation* implementation, xercesc::DOMDocument* document,
                  const std::string& path, std::ostream& err);

// Platform initialisation with the network access of the library taken away: the parser reads local
// files only, whatever a document refers to. Throws the library's XMLException on failure.
void InitialiseXml(const char* locale);
void TerminateXml();
