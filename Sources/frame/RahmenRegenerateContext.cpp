/*
 * Puts a marker object on the document header, takes it off again, and tells whether it is there
 * by its tag.
 */
#include "frame/RahmenRegenerateContext.h"

#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

void RahmenRegenerateContext::Attach() { Save(Host().Records().DocumentHeader()); }

void RahmenRegenerateContext::Detach() { RemoveFrom(Host().Records().DocumentHeader()); }

bool IsSimpleBuildActive()
{
    MCObjectHandle header = Host().Records().DocumentHeader();
    return header && Host().Records().FindDataObject(header, RahmenRegenerateContext::kTag) != nullptr;
}
