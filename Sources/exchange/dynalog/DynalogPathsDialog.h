#pragma once
// The paths of the planning program that edits a DYNALOG order and of the folder of its order files,
// kept in "DynalogConfig.txt", and the dialog that sets them.

#include "dialogs/LayoutManagerDialog.h"

constexpr const char* kDynalogConfigFile = "DynalogConfig.txt";

struct DynalogPaths {
    TXString program;
    TXString orderFolder;  // ends with "\"
};
// The stored paths, or their defaults below the system's program files folder, in the host set.
DynalogPaths ReadDynalogPaths();

class DynalogPathsDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kPicture = 10,
        kMissingText = 11,
        kProgramLabel = 12,
        kProgramEdit = 13,
        kProgramBrowse = 14,
        kFolderLabel = 15,
        kFolderEdit = 16,
        kFolderBrowse = 17,
    };

    explicit DynalogPathsDialog(bool programMissing) : fProgramMissing(programMissing) {}
    int32_t CreateLayout() override;
    void LoadValues() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void OnOK() override;
    // The program path confirmed on OK.
    const TXString& GetProgramPath() const { return fProgramPath; }

private:
    void BrowseProgram();
    void BrowseFolder();

    bool fProgramMissing;
    TXString fProgramPath;
};
