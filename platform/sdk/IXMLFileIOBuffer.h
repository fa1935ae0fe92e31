#pragma once
// The buffer the host's XML file service reads a document from or writes one into.

#include <cstddef>
#include <cstdint>

class IXMLFileIOBuffer {
public:
    virtual ~IXMLFileIOBuffer() = default;
    // Each answers 0 on success.
    virtual int32_t GetDataSize(size_t& size) = 0;
    // Copies at most bufferSize bytes, without a terminating NUL.
    virtual int32_t CopyDataInto(void* buffer, size_t bufferSize) = 0;
    // The host hands over a written document in parts.
    virtual int32_t SetData(const void* bytes, size_t count) = 0;
};
