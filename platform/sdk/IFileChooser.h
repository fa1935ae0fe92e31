#pragma once
// The host's standard dialogs that choose files and folders.

#include <cstddef>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "sdk/VWUnknown.h"

class IFileIdentifier;
class IFolderIdentifier;

constexpr VWIID IID_FileChooser = "{885F311B-3795-11DB-9C35-00508D5E9851}";
constexpr VWIID IID_FolderChooser = "{A162E405-E859-4E0C-B5C8-959C9BEC0565}";

// Settings answer whether the dialog accepted them.
class IFileChooser : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_FileChooser;
    virtual bool SetTitle(const TXString& title) = 0;
    virtual bool SetDefaultFolder(const IFolderIdentifier& folder) = 0;
    virtual bool SetDefaultFileName(const TXString& name) = 0;
    virtual bool SetDefaultExtension(const TXString& extension) = 0;
    virtual bool SetMultipleSelection(bool multiple) = 0;
    // Extensions without "*." (txt, csv) under one description.
    virtual bool AddFilter(const TXStringArray& extensions, const TXString& description) = 0;
    virtual bool FinishFilters() = 0;
    // True when the user accepted the dialog.
    virtual bool RunOpenDialog() = 0;
    virtual bool RunSaveDialog() = 0;
    // The chosen files after an accepted dialog.
    virtual bool GetSelectedFileCount(size_t& count) = 0;
    virtual bool GetSelectedFile(size_t index, IFileIdentifier& file) = 0;
};

class IFolderChooser : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_FolderChooser;
    virtual bool SetTitle(const TXString& title) = 0;
    virtual bool SetDescription(const TXString& prompt) = 0;
    virtual bool SetDefaultFolder(const IFolderIdentifier& folder) = 0;
    // True when the user accepted the dialog.
    virtual bool RunDialog() = 0;
    virtual bool GetSelectedFolder(IFolderIdentifier& folder) = 0;
};
