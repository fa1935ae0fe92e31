#include "shop/InstallSpecReader.h"

#include <cstdlib>

#include "core/files/LWLogger.h"
#include "shop/XMLElementAccess.h"

namespace {

void NeedsChildren(const XMLElement& element)
{
    if (element.children.empty())
        ThrowElementError(nullptr, 0);
}

}  // namespace

void InstallSpecReader::Log(const TXString& text) const
{
    if (fLog)
        fLog->AddEntry(text);
}

void InstallSpecReader::Read(const XMLElement& root)
{
    NeedsChildren(root);
    for (const XMLElement& child : root.children) {
        if (child.name == "name")
            name = child.value;
        else if (child.name == "size")
            size = static_cast<int32_t>(std::atoi(child.value.c_str()));
        else if (child.name == "url")
            url = child.value;
        else if (child.name == "install")
            ReadInstall(child);
        else if (child.name == "change")
            ReadChange(child);
        else
            Log("Unknown node <" + child.name + ">");
    }
}

void InstallSpecReader::ReadInstall(const XMLElement& install)
{
    NeedsChildren(install);
    ShopNodeAttributes defaults;
    defaults.ReadAttributes(install);
    for (const XMLElement& child : install.children) {
        if (child.name == "folder" || child.name == "file" || child.name == "dbimport") {
            ReadItem(child, defaults);
            Log(child.name == "folder" ? "<folder>" : child.name == "file" ? "<file>" : "<dbimport>");
        } else {
            Log("Unknown node <" + child.name + ">");
        }
    }
}

void InstallSpecReader::ReadItem(const XMLElement& element, const ShopNodeAttributes& defaults)
{
    NeedsChildren(element);
    ShopNodeAttributes attributes(defaults);
    attributes.ReadAttributes(element);
    TXString itemName, second;
    for (const XMLElement& child : element.children) {
        if (child.name == "name") {
            itemName = child.value;
            Log("<name> = <" + child.value + ">");
        } else if (child.name == "destination" || child.name == "spec") {
            second = child.value;
            Log(TXString(child.name == "spec" ? "<spec>" : "<destination>") + " = <" + child.value + ">");
        } else {
            Log("Unknown node <" + child.name + ">");
        }
    }
    if (element.name == "folder")
        fItems.Append(std::make_unique<FolderInstallItem>(itemName, second, attributes, fLog));
    else if (element.name == "file")
        fItems.Append(std::make_unique<FileInstallItem>(itemName, second, attributes, fLog));
    else
        fItems.Append(std::make_unique<DBImportInstallItem>(itemName, second, attributes, fLog));
}

void InstallSpecReader::ReadChange(const XMLElement& change)
{
    NeedsChildren(change);
    TXString target;
    TXStringArray entries;
    for (const XMLElement& child : change.children) {
        if (child.name == "target") {
            target = child.value;
            Log("<target> = <" + child.value + ">");
        } else if (child.name == "addentry") {
            entries.Append(child.value);
            Log("<addentry> = <" + child.value + ">");
        } else {
            Log("Unknown node <" + child.name + ">");
        }
    }
    fChanges.Append(std::make_unique<ChangeItem>(target, entries));
}
