#pragma once
// The reader of a package's install specification: an XML document whose "install" groups list the
// files, folders and table imports of the package and whose "change" entries list lines for text files.

#include <optional>

#include "sdk/IXMLFile.h"
#include "shop/InstallItems.h"

class LWLogger2;

class InstallSpecReader {
public:
    // The items go into the lists as they are read; the log may be null.
    InstallSpecReader(InstallItems& items, ChangeItems& changes, LWLogger2* log)
        : fItems(items), fChanges(changes), fLog(log) {}

    // Throws XMLException for an element that needs children and has none; items read before stay made.
    void Read(const XMLElement& root);

    // The root's "name", "size" and "url" values, when the document has them.
    std::optional<TXString> name;
    std::optional<int32_t> size;
    std::optional<TXString> url;

private:
    void ReadInstall(const XMLElement& install);
    void ReadItem(const XMLElement& element, const ShopNodeAttributes& defaults);
    void ReadChange(const XMLElement& change);
    void Log(const TXString& text) const;

    InstallItems& fItems;
    ChangeItems& fChanges;
    LWLogger2* fLog;
};
