#pragma once
// The host's file identifier: names one file by its full path text.

#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

class IFolderIdentifier;

constexpr VWIID IID_FileIdentifier = "{B4B088B1-3793-11DB-9C35-00508D5E9851}";

class IFileIdentifier : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_FileIdentifier;
    // Sets the identifier to a full path text; false for an empty or relative text.
    virtual bool Set(const TXString& fullPath) = 0;
    // Sets it to a file of the given name in a folder.
    virtual bool Set(const IFolderIdentifier& folder, const TXString& fileName) = 0;
    virtual bool IsSet() const = 0;
    // True when a file (not a folder) of that path exists.
    virtual bool ExistsOnDisk() const = 0;
    virtual TXString GetFullPath() const = 0;
    // The name with its extension, and the name without its extension.
    virtual TXString GetFileName() const = 0;
    virtual TXString GetFileTitle() const = 0;
    // Whether the file system marks the file hidden.
    virtual bool IsHidden() const = 0;
    // Whether the path is a symbolic link (the file it names may be anywhere).
    virtual bool IsLink() const { return false; }
    // The folder that holds the file.
    virtual bool GetFolder(IFolderIdentifier& folder) const = 0;
    // Asks the system to open the file with its associated program (recorded by the headless host).
    virtual bool OpenWithSystem() const = 0;
    // Copies the file onto targetPath (a full path text), replacing an existing file when replace is set.
    // Answers a result code of kFilingResult (0 and 1 mean success).
    virtual int DuplicateOnDisk(const TXString& targetPath, bool replace) = 0;
    // Deletes the file; a result code as above.
    virtual int DeleteOnDisk() = 0;
};
