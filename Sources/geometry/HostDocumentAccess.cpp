/*
 * Asks the host for its document on every call, caching nothing.
 */
#include "geometry/HostDocumentAccess.h"

#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

IHostDocument& GeometryHostDocument() { return Host().Document(); }
