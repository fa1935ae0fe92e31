#pragma once
// The UI fixture with the program folders of a command run (the Dialogs folder for preference files).

#include "UiFixture.h"
#include "core/ProgramFolders.h"
#include "sdk/NativePath.h"

class DialogsFixture : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        UiFixture::TearDown();
    }
    std::filesystem::path DialogsDir() const { return userDir() / "lw" / "Data" / "Dialogs"; }
    std::string PreferenceFile(const std::string& name) const { return ReadFileBytes(DialogsDir() / name); }
    void WritePreferenceFile(const std::string& name, const std::string& text) const
    {
        WriteFileBytes(DialogsDir() / name, text);
    }
};
