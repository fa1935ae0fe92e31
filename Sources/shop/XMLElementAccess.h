#pragma once
// Typed reading and writing of XML element values over the host's XML element tree, loading a document
// from a file, finding a child element, and the exception XML readers throw.
//
// Readers report nothing of their own: a missing element or value gives 0, 0.0, false or none.

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "sdk/TXString.h"

class IXMLFile;
struct XMLElement;

class XMLException : public std::exception {
public:
    explicit XMLException(int32_t code) : fCode(code) {}
    explicit XMLException(const TXString& nodeName) : fNodeName(nodeName) {}

    int32_t GetCode() const { return fCode; }
    const TXString& GetNodeName() const { return fNodeName; }
    // The code as decimal text, or "Unknown node <name>" for an unexpected element.
    TXString GetMessage() const;
    const char* what() const noexcept override;

private:
    int32_t fCode = 0;
    TXString fNodeName;
    mutable std::string fWhat;
};

// Throws the host's error code of a failed element operation; 1 when there was no element.
[[noreturn]] void ThrowElementError(const XMLElement* element, int32_t lastError);
// Throws the host's error code of a failed file operation.
[[noreturn]] void ThrowFileError(int32_t lastError);

// An empty text writes nothing.
void WriteChildText(XMLElement& element, const TXString& childName, const TXString& text);
void WriteChildInt(XMLElement& element, const TXString& childName, int32_t value);
void WriteChildReal(XMLElement& element, const TXString& childName, double value);
void WriteChildBool(XMLElement& element, const TXString& childName, bool value);

// C conversions of the element's value (0 for text that is no number).
int32_t ReadInt(const XMLElement* element);
double ReadReal(const XMLElement* element);
// True for "TRUE" and "YES", case ignored.
bool ReadBool(const XMLElement* element);
bool ReadBoolAttribute(const XMLElement* element, const TXString& attributeName);

// Files larger than this are not read into memory.
constexpr uint64_t kMaxXMLFileSize = 64ull * 1024 * 1024;
// Reads the file at the path into memory and hands it to the host's XML reader. False when the file is
// missing, cannot be read, is larger than kMaxXMLFileSize, or does not read as XML; `error` then gets the
// reader's code (kXMLReadUnreadable when the file itself could not be read).
bool LoadXMLFromFile(IXMLFile& xml, const TXString& path, XMLElement& root, int32_t* error = nullptr);
// The two halves of it: the file's bytes (false as above but for the XML), and their reading.
bool LoadFileIntoMemory(const TXString& path, std::vector<char>& bytes);
bool ReadXMLFromMemory(IXMLFile& xml, std::vector<char> bytes, XMLElement& root, int32_t* error = nullptr);

// The first child whose tag equals childName (case ignored) and, when attribute name and value are both
// given, whose attribute of that name has that value; null when none does.
const XMLElement* FindChildElement(const XMLElement* element, const TXString& childName,
                                   const TXString& attributeName = TXString(),
                                   const TXString& attributeValue = TXString());
