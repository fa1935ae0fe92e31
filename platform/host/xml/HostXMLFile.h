#pragma once
// The headless host's XML file service on Xerces-C.

#include <string>

#include "sdk/IXMLFile.h"

class HostXMLFile : public IXMLFile {
public:
    int ReadFile(const IFileIdentifier& file, XMLElement& root) override;
    int ReadBuffer(IXMLFileIOBuffer& buffer, XMLElement& root) override;
    int WriteFile(const IFileIdentifier& file, const XMLElement& root) override;
    int WriteBuffer(IXMLFileIOBuffer& buffer, const XMLElement& root) override;
};

namespace hostxml {

// Parses UTF-8 (or declared-encoding) bytes: 0, or the kXMLRead code of why they do not read.
int Read(const std::string& bytes, XMLElement& root);
// Read answering 0.
bool Parse(const std::string& bytes, XMLElement& root);
// The document as UTF-8 text with declaration and indentation.
std::string Serialize(const XMLElement& root);

}  // namespace hostxml
