#pragma once
// Resource index files (".lwx"): tab-separated tables beside the library files of a resource folder that
// attach named columns to resources by name. The header line has the key "ID" and names the columns.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/files/LWDatei.h"
#include "core/text/LWTXStringArray.h"

class CADIndexFile : public LWDatei {
public:
    CADIndexFile() { SuppressAlerts(); }
    ~CADIndexFile() override;
    // Reads the file (no alert when it cannot) and indexes its lines; 0 on success.
    int32_t Load(const TXString& path);
    // The same from bytes already read.
    void LoadText(const std::string& text);

    bool IsIndexFile() const;
    LWTXStringArray GetColumnNames();
    // The column's field in the lines (case ignored): its position in the column names plus 1, unless a
    // repeated name came before it; 0 for "ID"; -1 when unknown.
    int16_t GetColumnIndex(const TXString& column);
    bool HasKey(const TXString& resourceName);
    bool GetValue(const TXString& resourceName, const TXString& column, TXString& value);
    // The values of several columns of one resource, its line found once; only the columns not found yet
    // (found[i] false) are read. False when the resource has no line.
    bool GetValues(const TXString& resourceName, const TXStringArray& columns, std::vector<TXString>& values,
                   std::vector<bool>& found);
    // Distinct values of a column over all resource lines, in file order.
    LWTXStringArray GetColumnValues(const TXString& column);

    // How many times a resource name was searched (the remembered key answers repeats).
    int32_t GetSearchCount() const { return fSearches; }

private:
    bool Search(const TXString& resourceName);
    const LWTXStringArray& ColumnNames();
    void IndexLines(const std::string& text);

    LWTXStringArray fColumnNames;
    std::vector<int16_t> fColumnFields;  // field number of each column name
    LWTXStringArray fValueColumns;       // the columns GetValues was last asked for, and their fields
    std::vector<int16_t> fValueFields;
    std::vector<std::string_view> fLineFields;  // the fields of the line GetValues read last
    TXString fRememberedKey;
    bool fRememberedFound = false;
    size_t fFoundLine = 0;
    int32_t fSearches = 0;
    bool fHasId = false;
    // Record lines (comments left out) and the first line of each key, by its exact bytes.
    std::vector<std::string> fLines;
    std::vector<bool> fFirstOfKey;  // per line: the first line of its key
    std::unordered_map<std::string, size_t> fFirstLineOfKey;
};

class CADIndexFileList {
public:
    CADIndexFileList() = default;
    CADIndexFileList(const CADIndexFileList&) = delete;
    CADIndexFileList& operator=(const CADIndexFileList&) = delete;
    ~CADIndexFileList() { Clear(); }

    // The index files of a folder relative to the package's library tree and, when asked, the user's; a
    // user file shadows the package file of the same name and comes first.
    void LoadFolder(const TXString& relativeFolder, bool includeUserFiles);
    // Files that cannot be read or are no index files are dropped.
    void LoadFiles(const TXStringArray& paths);
    LWTXStringArray GetAllColumnNames();
    LWTXStringArray GetAllColumnValues(const TXString& column);
    bool HasKey(const TXString& resourceName);
    TXString GetValue(const TXString& resourceName, const TXString& column);
    bool LookUp(const TXString& resourceName, const TXString& column, TXString& value);
    // LookUp of every column at once (a column's value comes from the first file that has the resource and
    // the column); empty values for the others. True when some file has a line of the resource.
    bool LookUpAll(const TXString& resourceName, const TXStringArray& columns, std::vector<TXString>& values);
    bool IsNotEmpty() const { return !fFiles.empty(); }
    size_t GetFileCount() const { return fFiles.size(); }
    CADIndexFile& GetFile(size_t index) { return *fFiles.at(index); }
    void Clear();

private:
    std::vector<std::unique_ptr<CADIndexFile>> fFiles;
    std::vector<bool> fFound;  // LookUpAll's columns answered so far, kept for the next resource
};

// The names of a folder's index files, host order.
LWTXStringArray CollectIndexFileNames(const TXString& folder);
// Sub-folders of a folder in the package's library tree (sorted), then those only in the user's tree.
LWTXStringArray ListResourceSubFolders(const TXString& relativeFolder, bool withUserLibrary = true);
// Sub-folders of both library roots, without repeats, sorted.
LWTXStringArray ListResourceRootFolders();
// The package's and the user's library roots ("lw" folders), each ending with "\"; empty when unknown.
TXString PackageLibraryRoot();
TXString UserLibraryRoot();
