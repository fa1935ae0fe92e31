#pragma once
// The items of a package description: what the installer imports into the catalogue database and what
// it copies where, each marked with its node attributes.

#include <memory>
#include <vector>

#include "sdk/IXMLFile.h"
#include "shop/ShopNodeAttributes.h"

class InstallItem {
public:
    explicit InstallItem(const ShopNodeAttributes& attributes) : fAttributes(attributes) {}
    virtual ~InstallItem() = default;
    // Adds the item's element to the parent.
    virtual void WriteXml(XMLElement& parent) const = 0;

protected:
    XMLElement& AddElement(XMLElement& parent, const char* name) const;

    ShopNodeAttributes fAttributes;
};

// A data file and its table spec file to import into the catalogue database.
class DBImportInstallItem : public InstallItem {
public:
    DBImportInstallItem(const TXString& name, const TXString& spec, const ShopNodeAttributes& attributes)
        : InstallItem(attributes), fName(name), fSpec(spec) {}
    void WriteXml(XMLElement& parent) const override;

private:
    TXString fName;
    TXString fSpec;
};

// A file to copy to a destination with placeholders.
class FileInstallItem : public InstallItem {
public:
    FileInstallItem(const TXString& name, const TXString& destination, const ShopNodeAttributes& attributes)
        : InstallItem(attributes), fName(name), fDestination(destination) {}
    void WriteXml(XMLElement& parent) const override;

private:
    TXString fName;
    TXString fDestination;
};

class InstallItems {
public:
    void Append(std::unique_ptr<InstallItem> item) { fItems.push_back(std::move(item)); }
    bool IsEmpty() const { return fItems.empty(); }
    size_t GetCount() const { return fItems.size(); }
    void WriteXml(XMLElement& parent) const
    {
        for (const auto& item : fItems)
            item->WriteXml(parent);
    }

private:
    std::vector<std::unique_ptr<InstallItem>> fItems;
};
