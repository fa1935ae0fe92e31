/*
 * Reads and writes typed values in XML elements and loads XML files through the host's reader.
 * LoadXMLFromFile reads the whole file into memory and passes the bytes on to ReadXMLFromMemory,
 * which hands them to the reader in a FileBytesBuffer. The readers of values accept a null element
 * and return a default, so the result of FindChildElement can be passed to them directly.
 */
#include "shop/XMLElementAccess.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/files/FileOperations.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IRawFile.h"
#include "sdk/IXMLFile.h"
#include "sdk/IXMLFileIOBuffer.h"

namespace {

// The file's bytes, handed to the reader with their length; the zero bytes behind them are not counted.
class FileBytesBuffer : public IXMLFileIOBuffer {
public:
    explicit FileBytesBuffer(std::vector<char>&& bytes, size_t length) : fBytes(std::move(bytes)), fLength(length) {}
    int32_t GetDataSize(size_t& size) override
    {
        size = fLength;
        return 0;
    }
    int32_t CopyDataInto(void* buffer, size_t bufferSize) override
    {
        // At most bufferSize bytes are copied, so a smaller target gets the beginning of the file.
        // An empty file skips the copy.
        if (fLength > 0)
            std::memcpy(buffer, fBytes.data(), bufferSize < fLength ? bufferSize : fLength);
        return 0;
    }
    // The buffer serves reading alone, so writing into it reports an error.
    int32_t SetData(const void*, size_t) override { return 1; }

private:
    std::vector<char> fBytes;
    size_t fLength;
};

bool EqualsNoCase(const TXString& a, const TXString& b) { return a.EqualNoCase(b.view()); }

bool IsTrueText(const TXString& text) { return text.EqualNoCase("TRUE") || text.EqualNoCase("YES"); }

}  // namespace

TXString XMLException::GetMessage() const
{
    if (fNodeName.IsEmpty())
        return TXString::FromInt(fCode);
    return TXString("Unknown node <") + fNodeName + ">";
}

const char* XMLException::what() const noexcept
{
    // The text is kept in the exception because the returned pointer must outlive this call; it
    // holds until the next call of what() or the exception's end.
    fWhat = GetMessage().bytes();
    return fWhat.c_str();
}

void ThrowElementError(const XMLElement* element, int32_t lastError)
{
    // A missing element is code 1 whatever lastError says; the last error counts only for an
    // element that exists.
    throw XMLException(element ? lastError : 1);
}

void ThrowFileError(int32_t lastError) { throw XMLException(lastError); }

void WriteChildText(XMLElement& element, const TXString& childName, const TXString& text)
{
    // Empty text writes no child at all, so a reader cannot tell empty from missing. Numbers and
    // booleans always have text and are written even when 0 or false.
    if (!text.IsEmpty())
        element.AddChild(childName, text);
}

void WriteChildInt(XMLElement& element, const TXString& childName, int32_t value)
{
    WriteChildText(element, childName, TXString::FromInt(value));
}

void WriteChildReal(XMLElement& element, const TXString& childName, double value)
{
    // "%f" keeps six decimals: 0.1234567 is written as 0.123457.
    WriteChildText(element, childName, TXString::Formatted("%f", value));
}

void WriteChildBool(XMLElement& element, const TXString& childName, bool value)
{
    WriteChildText(element, childName, value ? "true" : "false");
}

int32_t ReadInt(const XMLElement* element)
{
    if (!element)
        return 0;
    // Clamped, as a value beyond the range has no defined conversion.
    const long long value = std::strtoll(element->value.c_str(), nullptr, 10);
    // "3000000000" gives 2147483647; text without a leading number gives 0.
    return static_cast<int32_t>(value < INT32_MIN ? INT32_MIN : value > INT32_MAX ? INT32_MAX : value);
}

double ReadReal(const XMLElement* element)
{
    return element ? std::atof(element->value.c_str()) : 0.0;
}

bool ReadBool(const XMLElement* element) { return element && IsTrueText(element->value); }

bool ReadBoolAttribute(const XMLElement* element, const TXString& attributeName)
{
    if (!element)
        return false;
    // The first attribute of that name decides, even when a later one of the same name says true.
    for (const auto& [name, value] : element->attributes)
        if (EqualsNoCase(name, attributeName))
            return IsTrueText(value);
    return false;
}

bool LoadFileIntoMemory(const TXString& path, std::vector<char>& bytes)
{
    bytes.clear();
    auto file = QueryHostInterface<IFileIdentifier>();
    auto raw = QueryHostInterface<IRawFile>();
    TXString native = path;
    // Works on a copy, as both the slashes and ConvertFilePath change the path in place.
    native.ReplaceChar('/', '\\');
    if (!file || !raw || !ConvertFilePath(native) || !file->Set(native) || !file->ExistsOnDisk())
        return false;
    if (raw->Open(*file, ERawFileMode::Read) != 0)
        return false;
    const int64_t size = raw->GetSize();
    // The size is checked before memory is reserved. The test for a negative size comes first,
    // since the cast would turn it into a huge number.
    if (size < 0 || uint64_t(size) > kMaxXMLFileSize) {
        raw->Close();
        return false;
    }
    const size_t length = size_t(size);
    bytes.assign(length, '\0');
    size_t done = 0;
    std::string block;
    // A read may deliver less than asked for, so reading goes on from where the last block ended.
    // A block of 0 bytes ends the loop; the file then counts as failed, although bytes keeps its
    // full length with zeros in the part not read.
    while (done < length) {
        block.clear();
        const size_t got = raw->Read(int64_t(done), length - done, block);
        if (got == 0)
            break;
        std::memcpy(bytes.data() + done, block.data(), got);
        done += got;
    }
    raw->Close();
    return done == length;
}

bool ReadXMLFromMemory(IXMLFile& xml, std::vector<char> bytes, XMLElement& root, int32_t* error)
{
    // Taken before the four zero bytes are added, or the reader would count them as part of the
    // document.
    const size_t length = bytes.size();
    bytes.resize(length + 4, '\0');
    FileBytesBuffer buffer(std::move(bytes), length);
    const int32_t code = xml.ReadBuffer(buffer, root);
    if (error)
        *error = code;
    return code == 0;
}

bool LoadXMLFromFile(IXMLFile& xml, const TXString& path, XMLElement& root, int32_t* error)
{
    // Set in advance for a file that cannot be loaded. Once the file is in memory,
    // ReadXMLFromMemory replaces it with the reader's own code, 0 on success.
    if (error)
        *error = kXMLReadUnreadable;
    std::vector<char> bytes;
    return LoadFileIntoMemory(path, bytes) && ReadXMLFromMemory(xml, std::move(bytes), root, error);
}

const XMLElement* FindChildElement(const XMLElement* element, const TXString& childName,
                                   const TXString& attributeName, const TXString& attributeValue)
{
    if (!element)
        return nullptr;
    // Looks at direct children alone and returns the first match in document order. The pointer
    // leads into the element's own list, so it holds only while that list is unchanged.
    for (const XMLElement& child : element->children) {
        if (!EqualsNoCase(child.name, childName))
            continue;
        // The attribute filter needs both a name and a value; with either one empty, the child's
        // name is enough.
        if (attributeName.IsEmpty() || attributeValue.IsEmpty())
            return &child;
        for (const auto& [name, value] : child.attributes)
            if (EqualsNoCase(name, attributeName) && EqualsNoCase(value, attributeValue))
                return &child;
    }
    return nullptr;
}
