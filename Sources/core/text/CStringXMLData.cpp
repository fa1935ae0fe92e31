#include "core/text/CStringXMLData.h"

#include <algorithm>
#include <cstring>

CStringXMLData::CStringXMLData(const TXString& text) : fText(text)
{
    TrimLeadingWhiteSpace();
}

void CStringXMLData::TrimLeadingWhiteSpace()
{
    std::string& bytes = fText.bytes();
    const size_t first = bytes.find_first_not_of(" \t\n\r");
    bytes.erase(0, first == std::string::npos ? bytes.size() : first);
}

int32_t CStringXMLData::GetDataSize(size_t& size)
{
    size = fText.GetLength();
    return 0;
}

int32_t CStringXMLData::CopyDataInto(void* buffer, size_t bufferSize)
{
    const size_t count = std::min(bufferSize, fText.GetLength());
    if (buffer && count)
        std::memcpy(buffer, fText.bytes().data(), count);
    return 0;
}

int32_t CStringXMLData::SetData(const void* bytes, size_t count)
{
    if (bytes && count)
        fText.bytes().append(static_cast<const char*>(bytes), count);
    TrimLeadingWhiteSpace();
    return 0;
}
