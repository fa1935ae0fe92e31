#pragma once
// The UI fixture with the program folders of a command run (the Dialogs folder for preference files).

#include "UiFixture.h"
#include "core/files/ProgramFolders.h"
#include "sdk/NativePath.h"
#include "ui/DialogTemplate.h"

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

// Dialogs whose templates come from a folder of the test's own; the previous template folder comes back
// at tear-down.
class TemplateFolderFixture : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        fSaved = ui::TemplateFolder();
        ui::SetTemplateFolder(fTemplates.native());
    }
    void TearDown() override
    {
        ui::SetTemplateFolder(fSaved);
        DialogsFixture::TearDown();
    }
    void WriteTemplate(int id, const std::string& text) const
    {
        WriteFileBytes(fTemplates.path() / (std::to_string(id) + ".dlg"), text);
    }
    TempFolder fTemplates;
    std::string fSaved;  // the folder before the test
};
