/*
 * Lets the user set the planning program and the order folder and keeps both in a text preferences
 * file. CreateLayout builds the controls, LoadValues fills them from ReadDynalogPaths, the browse
 * buttons change only the edit fields, and OnOK writes what the fields then hold. Texts cross
 * between two character sets at the file: they are converted to the system set on writing and back
 * to the host set on reading. A missing program adds a picture and a message at the top.
 */
#include "exchange/dynalog/DynalogPathsDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/files/FileDialogs.h"
#include "core/settings/HostInformation.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kEditWidth = 50;
constexpr int16_t kPictureSize = 48;
// Items aligned under the same number form one column: the two edits share the first, the two
// browse buttons the second. Giving both the same number would pull buttons and edits onto one
// edge.
constexpr int16_t kAlignEdits = 1;
constexpr int16_t kAlignButtons = 2;
constexpr const char* kPictureName = "plankett48x48.png";

// Folder and text are joined as they are, with no separator put between them, so one of the two
// has to bring it.
TXString DefaultProgram() { return GetProgramFilesFolder() + GetDialogControlString(kCtlDynalogDefaultProgram); }
TXString DefaultFolder() { return GetProgramFilesFolder() + GetDialogControlString(kCtlDynalogDefaultBPF); }

// The parameter is a copy, so the conversion in place leaves the caller's text in its own set.
TXString ToSystemSet(TXString text)
{
    ConvertTextToWindowsCharset(text);
    return text;
}

// The file holds the paths in the system set, as OK wrote them; the dialog and the program's start take
// them in the host set, as typed.
TXString ToHostSet(TXString text)
{
    ConvertTextToMacCharset(text);
    return text;
}

}  // namespace

// Each path falls back to its default on its own, so a file with only one of the two entries still
// gives both paths.
DynalogPaths ReadDynalogPaths()
{
    DialogPreferencesReader reader(kDynalogConfigFile);
    DynalogPaths paths;
    paths.program = ToHostSet(reader.GetText("ProgramPath", DefaultProgram()));
    paths.orderFolder = ToHostSet(reader.GetText("BPFPath", DefaultFolder()));
    return paths;
}

int32_t DynalogPathsDialog::CreateLayout()
{
    IHostLayoutDialogs& l = Host().LayoutDialogs();
    const int32_t d = l.CreateLayout(GetDialogControlString(kCtlDynalogPathsTitle), false,
                                     GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel));
    fDialogId = d;
    // Both branches must create and place kProgramLabel, because the rows below hang from it. Only
    // the first item differs: the picture when the program is missing, else the label itself.
    if (fProgramMissing) {
        l.CreateImageControl(d, kPicture, kPictureSize, kPictureSize);
        l.CreateStaticText(d, kMissingText, GetDialogControlString(kCtlDynalogProgramMissing), -1);
        l.CreateStaticText(d, kProgramLabel, GetDialogControlString(kCtlDynalogProgram), -1);
        l.SetFirstLayoutItem(d, kPicture);
        l.SetRightItem(d, kPicture, kMissingText, 0, 0);
        l.SetBelowItem(d, kMissingText, kProgramLabel, 0, 0);
    } else {
        l.CreateStaticText(d, kProgramLabel, GetDialogControlString(kCtlDynalogProgram), -1);
        l.SetFirstLayoutItem(d, kProgramLabel);
    }
    // The texts given to the edits here are placeholders; LoadValues puts the stored or default
    // paths over them.
    l.CreateEditText(d, kProgramEdit, GetDialogControlString(kCtlDynalogDefaultProgram), kEditWidth);
    l.CreatePushButton(d, kProgramBrowse, GetDialogControlString(kCtlDynalogBrowse));
    l.CreateStaticText(d, kFolderLabel, GetDialogControlString(kCtlDynalogBPF), -1);
    l.CreateEditText(d, kFolderEdit, GetDialogControlString(kCtlDynalogDefaultBPF), kEditWidth);
    l.CreatePushButton(d, kFolderBrowse, GetDialogControlString(kCtlDynalogBrowse));
    l.SetRightItem(d, kProgramLabel, kProgramEdit, 0, 0);
    l.SetRightItem(d, kProgramEdit, kProgramBrowse, 0, 0);
    l.SetBelowItem(d, kProgramLabel, kFolderLabel, 0, 0);
    l.SetRightItem(d, kFolderLabel, kFolderEdit, 0, 0);
    l.SetRightItem(d, kFolderEdit, kFolderBrowse, 0, 0);
    l.AlignItemEdge(d, kProgramEdit, kAlignLeftEdge, kAlignEdits, kAlignByShift);
    l.AlignItemEdge(d, kFolderEdit, kAlignLeftEdge, kAlignEdits, kAlignByShift);
    l.AlignItemEdge(d, kProgramBrowse, kAlignLeftEdge, kAlignButtons, kAlignByShift);
    l.AlignItemEdge(d, kFolderBrowse, kAlignLeftEdge, kAlignButtons, kAlignByShift);
    return d;
}

void DynalogPathsDialog::LoadValues()
{
    // The picture control exists only when CreateLayout took the branch for a missing program, so
    // the same flag has to guard it here.
    if (fProgramMissing)
        SetItemImageFromPath(kPicture, GetMediaImagePath(kPictureName));
    const DynalogPaths paths = ReadDynalogPaths();
    SetItemText(kProgramEdit, paths.program);
    SetItemText(kFolderEdit, paths.orderFolder);
}

// The base class handles the event first, and it may change item, which is passed by reference.
// The browse buttons are then matched against what it left there.
void DynalogPathsDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (item == kProgramBrowse)
        BrowseProgram();
    else if (item == kFolderBrowse)
        BrowseFolder();
}

void DynalogPathsDialog::BrowseProgram()
{
    const TXString path = ChooseFileToOpen(TXString(), GetDialogControlString(kCtlDynalogDefaultProgram), "Dynaplan",
                                           "exe", GetDialogControlString(kCtlDynalogProgramFilter));
    // An empty result means nothing was chosen, and the path already in the field stays.
    if (!path.IsEmpty())
        SetItemText(kProgramEdit, path);
}

void DynalogPathsDialog::BrowseFolder()
{
    const TXString folder = ChooseFolder(TXString(), TXString(), GetDialogControlString(kCtlDynalogDefaultBPF));
    if (!folder.IsEmpty())
        SetItemText(kFolderEdit, folder);
}

void DynalogPathsDialog::OnOK()
{
    // The path is kept as typed for GetProgramPath, and ToSystemSet converts only the copy that
    // goes to the file. Storing the converted text here would hand the caller the wrong character
    // set.
    fProgramPath = GetItemText(kProgramEdit);
    DialogPreferencesWriter writer(kDynalogConfigFile, true);
    writer.SetText("ProgramPath", ToSystemSet(fProgramPath));
    writer.SetText("BPFPath", ToSystemSet(GetItemText(kFolderEdit)));
    writer.Close();
}
