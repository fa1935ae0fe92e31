#pragma once
// The version dialog: the package's four folders with the version found in three of them and a
// button per folder that opens it in the system shell. Also the reader of the version file
// "lwversion.txt" that other parts of the package use.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "sdk/TXString.h"

class VersionInfoDialog : public LayoutManagerDialog {
public:
    // Group ids; within a group g: g + 1 "Version:", g + 2 "Path:", g + 4 the version, g + 5 the path,
    // g + 6 the "Show content" button.
    enum : int16_t { kUserGroup = 90, kResourcesGroup = 100, kDataGroup = 120, kPlugInsGroup = 140 };
    enum : int16_t { kAlignGroup = 399 };

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
};

// Shows the dialog, then puts the summary of the four folders on the clipboard whatever closed it.
void ShowVersionInfo();

// The three values of the folder's version file, trimmed; left unchanged (and no alert) when the file
// cannot be read.
void ReadVersionFile(const TXString& folder, TXString& major, TXString& minor, TXString& buildDate);
// "Not found" when all three are empty, else "<major> F<minor> (<build date>)".
TXString FormatVersionText(const TXString& major, const TXString& minor, const TXString& buildDate);
TXString PackageFolderName();
TXString GetResourceBuildDate();
TXString GetPluginVersionText();
void AddFolderGroup(VersionInfoDialog& dialog, int16_t groupId, const TXString& label, const TXString& folder,
                    bool withVersion);
// label CR LF, ["Version:" version CR LF], "Path:" folder CR LF, CR LF.
void AppendFolderSummary(TXString& text, const TXString& label, const TXString& folder, bool withVersion);
// The summary the command copies to the clipboard.
TXString VersionInfoSummary();
