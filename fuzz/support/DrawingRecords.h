#pragma once
// Records a drawing stores in its data objects, with the fuzz input as their payload.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include <string>

#include "ScratchFile.h"
#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace lwfuzz {

// The headless host, installed on the first call for the rest of the process; its drawing is emptied on
// every call so that one input's objects never meet the next one's. Its user and current folder are a
// scratch folder, so files a reader opens (the catalogue database) never land where the run started.
inline HeadlessHost& EmptyDrawing()
{
    // Never destroyed: the host stays installed until the process ends.
    static HeadlessHost* host = [] {
        auto* h = new HeadlessHost;
        const std::string folder = ScratchFolder("lwfuzz-drawing").string() + "/";
        h->Environment().userFolder = folder;
        h->Environment().currentFolder = folder;
        InstallHost(h);
        return h;
    }();
    host->drawing().Clear();
    return *host;
}

// Copies the bytes behind the host prefix of a data object made with room for them; a null object stays
// null.
inline MCObjectHandle WithPayload(MCObjectHandle object, const uint8_t* data, size_t size)
{
    if (object && size > 0)
        std::memcpy(Host().Records().GetDataObjectBytes(object) + kDataObjectPrefixSize, data, size);
    return object;
}

// A free data object of the tag holding the bytes as its record; not valid when the host makes none.
inline DataObject NewPayloadRecord(uint32_t tag, const uint8_t* data, size_t size)
{
    return DataObject(int32_t(size),
                      WithPayload(Host().Records().CreateDataObject(tag, kDataObjectPrefixSize + size), data, size));
}

// A data object of the tag attached to the owner, holding the bytes; null when the host makes none.
inline MCObjectHandle AttachPayloadObject(MCObjectHandle owner, uint32_t tag, const uint8_t* data, size_t size)
{
    return WithPayload(Host().Records().NewDataObject(owner, tag, kDataObjectPrefixSize + size), data, size);
}

}  // namespace lwfuzz
