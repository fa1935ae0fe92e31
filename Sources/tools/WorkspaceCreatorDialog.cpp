/*
 * Lays out a dialog of three paths, remembers two of them between runs and, once it is confirmed,
 * hands all three to a WorkspacePatcher. The path members are the working copy: the constructor
 * and InitItems fill them, LoadValues shows them, the choose buttons overwrite them, and OnOK
 * takes them back from the fields before it saves. RunWorkspaceCreatorCommand needs the resource
 * path before it builds the dialog, and reads the paths through the getters only after Run has
 * answered true.
 */
#include "tools/WorkspaceCreatorDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/files/FileDialogs.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/PluginEntry.h"
#include "sdk/IHostLayoutDialogs.h"
#include "tools/WorkspacePatcher.h"

namespace {

constexpr const char* kPreferenceFile = "WorkspaceCreatorDialog.txt";
constexpr const char* kTemplateKey = "TemplateFilePath";
constexpr const char* kPNGKey = "PNGFolderPath";
constexpr int16_t kFieldWidthChars = 50;
constexpr int16_t kFieldLines = 5;
constexpr int16_t kOKItem = 1;
constexpr const char* kWorkspaceHelp =
    "The workspaces folder cannot be changed. It is automatically set to the current Vectorworks workspaces folder.";
constexpr const char* kTemplateHelp = "The XML template file can be choosed by the user.";
// The template's own extension, and XML, which a template is.
constexpr const char* kTemplateFilter = "Workspace Template (*.tmpl)|*.tmpl|XML File (*.xml)|*.xml||";

}  // namespace

LWWorkspaceCreatorDialog::LWWorkspaceCreatorDialog() { fWorkspaceFolder = GetUserWorkspacesFolder(); }

int32_t LWWorkspaceCreatorDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t dialog =
        layouts.CreateLayout("Workspace Creator", true, "Edit Workspace", GetDialogControlString(kCtlCancel));
    fDialogId = dialog;
    struct Row {
        int16_t label, field, button;
        const char *text, *buttonText, *help;
    };
    // One row per path, each a label, a field and a button. A null help text, as in the PNG row,
    // leaves the row without help.
    const Row rows[] = {
        {kWorkspaceLabel, kWorkspaceField, kWorkspaceButton, "Workspace Folder", "Choose Workspace Folder", kWorkspaceHelp},
        {kTemplateLabel, kTemplateField, kTemplateButton, "XML Template File", "Choose XML Template File", kTemplateHelp},
        {kPNGLabel, kPNGField, kPNGButton, "PNG Folder", "Choose PNG Folder", nullptr},
    };
    // The label of the row before, under which the next one is placed. 0 means that no row exists
    // yet, which works because the item ids start at 10.
    int16_t above = 0;
    for (const Row& row : rows) {
        layouts.CreateStaticText(dialog, row.label, row.text, -1);
        layouts.CreateEditText(dialog, row.field, TXString(), kFieldWidthChars, kFieldLines);
        layouts.CreatePushButton(dialog, row.button, row.buttonText);
        if (above)
            layouts.SetBelowItem(dialog, above, row.label, 0, 0);
        else
            layouts.SetFirstLayoutItem(dialog, row.label);
        layouts.SetRightItem(dialog, row.label, row.field, 0, 0);
        layouts.SetRightItem(dialog, row.field, row.button, 0, 0);
        if (row.help)
            for (int16_t item : {row.label, row.field, row.button})
                layouts.SetHelpText(dialog, item, row.help);
        above = row.label;
    }
    return dialog;
}

// The workspaces folder is not read from the preferences, so the constructor's value stands.
void LWWorkspaceCreatorDialog::InitItems()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    fTemplateFile = reader.GetText(kTemplateKey, fTemplateFile);
    fPNGFolder = reader.GetText(kPNGKey, fPNGFolder);
}

void LWWorkspaceCreatorDialog::LoadValues()
{
    SetItemText(kWorkspaceField, fWorkspaceFolder);
    SetItemText(kTemplateField, fTemplateFile);
    SetItemText(kPNGField, fPNGFolder);
}

void LWWorkspaceCreatorDialog::AfterSetup()
{
    // OK needs all three paths, but only emptiness is tested here: whether the template can be
    // read shows when the patcher runs.
    EnableItem(kOKItem, !fWorkspaceFolder.IsEmpty() && !fTemplateFile.IsEmpty() && !fPNGFolder.IsEmpty());
    EnableItem(kWorkspaceButton, false);
    EnableItem(kWorkspaceField, false);
}

void LWWorkspaceCreatorDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // Kept before the base class runs: item is passed by reference, so the base may change it.
    const int32_t event = item;
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (event == kTemplateButton) {
        fTemplateFile = ChooseFileToOpen("Choose Template File", TXString(), TXString(), TXString(), kTemplateFilter);
        LoadValues();
    } else if (event == kPNGButton) {
        fPNGFolder = ChooseFolder("Choose PNG Folder", "Please choose the PNG folder from which the icons for toolsets are taken.",
                                  fPNGFolder);
        LoadValues();
    }
    // Run after each event, so that the OK button follows a path just chosen.
    AfterSetup();
}

void LWWorkspaceCreatorDialog::OnOK()
{
    // Comes first, so that the preferences below and the command's getters both get what the
    // fields hold.
    ReadControls();
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    writer.SetText(kTemplateKey, fTemplateFile);
    writer.SetText(kPNGKey, fPNGFolder);
}

void LWWorkspaceCreatorDialog::ReadControls()
{
    fWorkspaceFolder = GetItemText(kWorkspaceField);
    fTemplateFile = GetItemText(kTemplateField);
    fPNGFolder = GetItemText(kPNGField);
}

void LWWorkspaceCreatorDialog::ChooseWorkspaceFolder()
{
    fWorkspaceFolder = ChooseFolder("Choose Workspace Folder",
                                    "Please choose the Workspaces folder in your Vectorworks application.", fWorkspaceFolder);
}

int32_t RunWorkspaceCreatorCommand()
{
    // Without a resource path no dialog appears and the command answers zero. A cancelled dialog,
    // in contrast, counts as done.
    if (!InitResourcePath())
        return ModuleResult::kZero;
    LWWorkspaceCreatorDialog dialog;
    if (!dialog.Run())
        return ModuleResult::kDone;
    WorkspacePatcher patcher(dialog.GetWorkspaceFolder(), dialog.GetTemplateFile(), dialog.GetPNGFolder());
    return patcher.Run() ? ModuleResult::kDone : ModuleResult::kZero;
}
