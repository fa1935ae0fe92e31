/*
 * Gathers names by walking the host's object lists, where a first member and then its successors
 * are visited until a null handle. The two list classes do the walk in their constructors, so a
 * list is a snapshot that later changes to the document don't reach.
 */
#include "hostobjects/VWResourceNames.h"

#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"

namespace {

void AppendSymbolNames(LWTXStringArray& names, MCObjectHandle container)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle h = doc.FirstMember(container); h; h = doc.NextObject(h)) {
        const int16_t type = doc.GetObjectType(h);
        // A folder adds no name of its own; its contents are inserted at the place where the
        // folder stands.
        if (type == ObjectType::kSymbolFolder)
            AppendSymbolNames(names, h);
        else if (type == ObjectType::kSymbolDefinition)
            names.Append(doc.GetObjectName(h).Left(kSymbolNameMax));
    }
}

}  // namespace

VWAllSymbolDefinitions::VWAllSymbolDefinitions() { AppendSymbolNames(*this, Host().Resources().SymbolLibraryRoot()); }

VWHatches::VWHatches()
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle h = doc.FirstMember(Host().Resources().ResourceRoot()); h; h = doc.NextObject(h))
        if (doc.GetObjectType(h) == ObjectType::kHatch)
            Append(doc.GetObjectName(h));
}

void CollectResourceNames(LWTXStringArray& names, int16_t type)
{
    IHostDocument& doc = Host().Document();
    // Two levels are walked: the root and its successors are the candidate containers, and the
    // resources are the members of each. Names are appended without a check for duplicates.
    for (MCObjectHandle list = Host().Resources().ResourceRoot(); list; list = doc.NextObject(list)) {
        if (doc.GetObjectType(list) != ObjectType::kResourceContainer)
            continue;
        for (MCObjectHandle h = doc.FirstMember(list); h; h = doc.NextObject(h))
            if (doc.GetObjectType(h) == type)
                names.Append(doc.GetObjectName(h).Left(kSymbolNameMax));
    }
}

void GetHostLanguage(TXString& language, TXString& variant)
{
    const LocaleProfile& locale = Host().Environment().locale;
    language = locale.hostLanguage;
    variant = locale.hostLanguageVariant;
}
