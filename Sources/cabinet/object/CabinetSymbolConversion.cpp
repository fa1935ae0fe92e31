/*
 * Turns symbol definitions that hold a cabinet unit into cabinet objects. ConvertCabinetSymbols
 * collects the definition names first and then looks each one up again, because a conversion
 * deletes and renames definitions. ConvertCabinetSymbol builds the cabinet under a temporary name,
 * replaces the instances through CopyObjectIntoNewSymbol and only then deletes the old definition
 * and takes over its name.
 */
#include "cabinet/object/CabinetSymbolConversion.h"

#include <vector>

#include "cabinet/object/KMUIDriver.h"
#include "hostobjects/records/LoadUnitFromObject.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/IHostTraversal.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

// The document's symbol definitions by name, in the host's order.
std::vector<TXString> DefinitionNames()
{
    IHostResources& resources = Host().Resources();
    int32_t count = 0;
    const int32_t list = resources.BuildDocumentResourceList(ObjectType::kSymbolDefinition, count);
    std::vector<TXString> names;
    // Positions in the resource list count from 1; the names are copied out before the list is
    // disposed.
    for (int32_t i = 1; i <= count; ++i)
        names.push_back(resources.GetResourceListName(list, i));
    resources.DisposeResourceList(list);
    return names;
}

// The handles are gathered before any instance is replaced, so the drawing does not change during
// the traversal.
std::vector<MCObjectHandle> InstancesOf(MCObjectHandle definition)
{
    std::vector<MCObjectHandle> instances;
    Host().Traversal().Traverse(TraversalCode::kEverything, [&](MCObjectHandle h) {
        if (Doc().GetObjectType(h) == ObjectType::kSymbol && Doc().GetSymbolDefinition(h) == definition)
            instances.push_back(h);
        return false;
    });
    return instances;
}

}  // namespace

std::unique_ptr<ConversionLog> OpenConversionLog()
{
    const std::string folder = Host().Environment().userFolder;
    if (folder.empty())
        return nullptr;
    auto log = std::make_unique<ConversionLog>(folder + kConversionLogName);
    return log->IsOpen() ? std::move(log) : nullptr;
}

MCObjectHandle CopyObjectIntoNewSymbol(MCObjectHandle instance, MCObjectHandle object)
{
    IHostDocument& doc = Doc();
    TransformMatrix matrix;
    // Matrix and container are read from the instance, so both have to be taken before it is
    // deleted.
    doc.GetMatrix(instance, matrix);
    MCObjectHandle container = doc.ParentObject(instance);
    if (!container)
        container = Host().Classes().ActiveLayer();
    doc.DeleteObject(instance, false);
    const MCObjectHandle copy = doc.DuplicateObject(object);
    if (!copy)
        return nullptr;
    doc.SetMatrix(copy, matrix);
    doc.AddToContainer(copy, container);
    doc.ResetObject(copy);
    return copy;
}

bool ConvertCabinetSymbol(MCObjectHandle definition, ConversionLog* log)
{
    // Tested before the log is written, so a definition without a unit leaves no line there.
    if (!LoadUnitFromObject(VWObjectHandle(definition)))
        return false;
    IHostDocument& doc = Doc();
    const TXString name = doc.GetObjectName(definition);
    if (log)
        log->Write(name);
    KMUIDriver driver(definition);
    // The old definition still bears the name, so a definition "Base60" is first built as
    // "Base60-LWConvert".
    const MCObjectHandle cabinet = driver.ConvertToCabinetObject(name + kConversionSuffix);
    const MCObjectHandle converted = doc.GetNamedObject(name + kConversionSuffix);
    if (!cabinet || doc.GetObjectType(converted) != ObjectType::kSymbolDefinition) {
        // Nothing replaced yet: the old definition and its instances stay as they were.
        if (cabinet)
            doc.DeleteObject(cabinet, false);
        if (doc.GetObjectType(converted) == ObjectType::kSymbolDefinition)
            doc.DeleteObject(converted, false);
        if (log)
            log->Write("...failed\r\n");
        return false;
    }
    for (MCObjectHandle instance : InstancesOf(definition))
        CopyObjectIntoNewSymbol(instance, cabinet);
    // Comes after the replacement, since InstancesOf finds the instances through this definition,
    // and before the renaming, which needs the name to be free.
    doc.DeleteObject(definition, false);
    doc.SetObjectName(converted, name);
    if (log)
        log->Write("...done\r\n");
    return true;
}

void ConvertCabinetSymbols()
{
    std::unique_ptr<ConversionLog> log = OpenConversionLog();
    for (const TXString& name : DefinitionNames()) {
        const MCObjectHandle definition = Doc().GetNamedObject(name);
        if (Doc().GetObjectType(definition) == ObjectType::kSymbolDefinition)
            ConvertCabinetSymbol(definition, log.get());
    }
    // Redrawn once after the last definition instead of after each conversion.
    WorldRect drawn;
    if (Doc().GetDrawingRect(drawn))
        Doc().RedrawRect(drawn);
    if (log)
        log->Close();
}
