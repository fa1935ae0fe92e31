#pragma once
// The items of a package description: what the installer imports into the catalogue database, what it
// copies where and which lines it adds to text files of the user's library folder, each marked with its
// node attributes. Items install into an InstallTransaction, so that a package lands whole or not at all.

#include <memory>
#include <vector>

#include "sdk/IXMLFile.h"
#include "sdk/TXStringArray.h"
#include "shop/ShopNodeAttributes.h"

class LWLogger2;
class InstallTransaction;
class VWProgressDialog;

// The full path of the file of that name inside the package folder (the file need not exist).
TXString GetPackageFilePath(const TXString& packageFolder, const TXString& name);

class InstallItem {
public:
    InstallItem(const TXString& name, const TXString& destination);
    InstallItem(const TXString& name, const TXString& destination, const ShopNodeAttributes& attributes,
                LWLogger2* log);
    virtual ~InstallItem() = default;

    // Stages the item in the transaction; throws DownloadPackageException when it cannot.
    virtual void Install(const TXString& packageFolder, InstallTransaction& transaction) = 0;
    // Adds the item's element to the parent.
    virtual void WriteToXML(XMLElement& parent) const;
    virtual bool ShouldInstall() const;

    TXString GetName() const { return fName; }
    TXString GetDestination() const { return fDestination; }
    const ShopNodeAttributes& GetAttributes() const { return fAttributes; }
    void SetTags(const TXString& elementTag, const TXString& nameTag, const TXString& destinationTag);

    // Replaces the folder and attribute placeholders of the destination in place.
    void ResolveDestination();
    bool HasHostLanguage() const;
    // Entries marked "DEFAULT" serve only hosts whose language no entry names.
    void DropDefaultMode();
    void InstallIfWanted(const TXString& packageFolder, InstallTransaction& transaction);
    void LogItem() const;

protected:
    void Log(const TXString& text) const;
    void LogFlag(const TXString& text, bool flag) const;
    // The package file of the name; throws when the name would lead out of the package folder.
    TXString SourcePath(const TXString& packageFolder, const TXString& name) const;
    // Throws when the resolved destination lies outside the folders a package may install into.
    void CheckDestination() const;

    TXString fName;
    TXString fDestination;
    ShopNodeAttributes fAttributes;
    LWLogger2* fLog = nullptr;
    TXString fElementTag;
    TXString fNameTag;
    TXString fDestinationTag;
};

// A file to copy to a destination with placeholders; the destination's missing folders are created.
class FileInstallItem : public InstallItem {
public:
    FileInstallItem(const TXString& name, const TXString& destination);
    FileInstallItem(const TXString& name, const TXString& destination, const ShopNodeAttributes& attributes,
                    LWLogger2* log = nullptr);
    void Install(const TXString& packageFolder, InstallTransaction& transaction) override;
};

// A folder copied with its content onto a destination folder, replacing files that exist there.
class FolderInstallItem : public InstallItem {
public:
    FolderInstallItem(const TXString& name, const TXString& destination, const ShopNodeAttributes& attributes,
                      LWLogger2* log = nullptr);
    void Install(const TXString& packageFolder, InstallTransaction& transaction) override;
};

// A data file and its table spec file to import into a catalogue table.
class DBImportInstallItem : public InstallItem {
public:
    DBImportInstallItem(const TXString& name, const TXString& spec);
    DBImportInstallItem(const TXString& name, const TXString& spec, const ShopNodeAttributes& attributes,
                        LWLogger2* log = nullptr);
    void Install(const TXString& packageFolder, InstallTransaction& transaction) override;
    // The import mode of the "data" attribute: 0 insert ... 4 delete; 3 when absent or unknown.
    static uint32_t GetImportMode(const TXString& modeText);
    // Whether a package may import into the table: catalogue tables of the table lists only.
    static bool IsImportableTable(const TXString& tableName);
};

class InstallItems {
public:
    void Append(std::unique_ptr<InstallItem> item) { fItems.push_back(std::move(item)); }
    bool IsEmpty() const { return fItems.empty(); }
    size_t GetCount() const { return fItems.size(); }
    InstallItem& GetAt(size_t index) const { return *fItems[index]; }

    // Installs every item in list order into the transaction, one meter step each; throws
    // DownloadPackageException when an item fails or the user cancels.
    void Install(const TXString& packageFolder, VWProgressDialog& progress, InstallTransaction& transaction);
    void LogAll() const;
    void WriteAllToXML(XMLElement& parent) const;

private:
    std::vector<std::unique_ptr<InstallItem>> fItems;
};

// Lines to add to a text file of the user's library folder once each.
class ChangeItem {
public:
    ChangeItem(const TXString& target, const TXStringArray& lines);
    const TXString& GetTarget() const { return fTarget; }
    const TXStringArray& GetLines() const { return fLines; }
    // Stages the lines the target does not hold yet (compared ignoring case); throws
    // DownloadPackageException when the target lies outside the user's library folder.
    void Apply(InstallTransaction& transaction) const;

private:
    TXString fTarget;
    TXStringArray fLines;
};

class ChangeItems {
public:
    void Append(std::unique_ptr<ChangeItem> item) { fItems.push_back(std::move(item)); }
    size_t GetCount() const { return fItems.size(); }
    const ChangeItem& GetAt(size_t index) const { return *fItems[index]; }
    void ApplyAll(InstallTransaction& transaction) const;

private:
    std::vector<std::unique_ptr<ChangeItem>> fItems;
};
