#pragma once
// The host's folder identifier: names one folder by its full path text and works on it.

#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

class IFolderContentListener;

constexpr VWIID IID_FolderIdentifier = "{C06DFE83-3791-11DB-9C35-00508D5E9851}";

// Results of the host's folder operations.
enum : int { kFilingOK = 0, kFilingError = 1, kFilingAccessDenied = 52, kFilingDiskFull = 55 };
// Result codes of the duplicate and delete operations that name a target path: 0 and 1 mean success.
namespace kFilingResult {
constexpr int kNoErr = 0;
constexpr int kOK = 1;
constexpr int kBadPathSpecified = 50;
constexpr int kFileNotFound = 51;
constexpr int kAccessDenied = 52;
constexpr int kUnknownError = 53;
constexpr int kTooManyOpenFiles = 54;
constexpr int kDiskFull = 55;
}  // namespace kFilingResult

class IFolderIdentifier : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_FolderIdentifier;
    // Sets the identifier to a full path text ("\" separators, trailing "\" optional); false for an empty
    // or relative text.
    virtual bool Set(const TXString& fullPath) = 0;
    virtual bool IsSet() const = 0;
    virtual bool ExistsOnDisk() const = 0;
    // The full path text with a trailing "\"; empty when not set.
    virtual TXString GetFullPath() const = 0;
    // The last component of the path.
    virtual TXString GetName() const = 0;
    // Whether the file system marks the folder hidden.
    virtual bool IsHidden() const = 0;
    // Copies this folder with its contents into target (the copy keeps this folder's name). The title,
    // when not empty, is the progress title. kFilingOK on success, kFilingAccessDenied, kFilingDiskFull
    // or kFilingError otherwise.
    virtual int DuplicateOnDisk(const IFolderIdentifier& target, bool replace, const TXString& progressTitle) = 0;
    // Deletes the folder with its contents.
    virtual int DeleteOnDisk() = 0;
    // Copies this folder with its contents so that it becomes targetPath (a full path text); with replace,
    // existing files there are overwritten. Answers a kFilingResult code.
    virtual int DuplicateOnDiskAs(const TXString& targetPath, bool replace) = 0;
    // Walks the entries (not "." or ".."), in the file system's order, and calls the listener for each; stops
    // when the listener answers stop (an error answer goes on with the next entry). A recursive walk does not
    // enter links to folders. Answers kFolderContentStop when the listener stopped it, kFolderContentError when
    // the folder cannot be read, else kFolderContentContinue.
    virtual int EnumerateContents(IFolderContentListener& listener, bool recursive) = 0;
};
