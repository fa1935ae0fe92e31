/*
 * Collects the Python files of the Exports folder, offers them by name in a chooser and hands the
 * chosen one to the host's interpreter. RunPythonExport drives it: the walk fills two parallel
 * lists in the processor, the names are copied into the model, and the dialog passes its events to
 * the presenter, which writes the choice back into that model. The index alone links a pull-down
 * entry to its file, so names, paths and entries must keep one order. Place and choice pass from
 * run to run through the preference file, read when the dialog loads its values and written on OK.
 */
#include "tools/PythonExport.h"

#include "cabinet/regeneration/GroupableMembers.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/ProgramFolders.h"
#include "core/files/ResourcePathFile.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/PluginEntry.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IPythonScript.h"

namespace {

constexpr const char* kPreferenceFile = "PythonExportDialog.txt";
constexpr const char* kXKey = "DialogXPosition";
constexpr const char* kYKey = "DialogYPosition";
constexpr const char* kScriptKey = "ExportScriptID";
constexpr const char* kPyExtension = ".py";
// Serves both as the default for an absent key and as the value saved when the view has no
// position, so a stored -1 is not restored either.
constexpr int16_t kNoPosition = -1;
constexpr int16_t kPullDownWidthChars = 40;
constexpr const char* kMsgNotFound = "Export Datei konnte nicht gefunden werden";
constexpr const char* kMsgNotFoundAdvice =
    "Bitte wenden Sie sich an Ihren Lindwerk Support, wenn das Problem weiterhin besteht.";

enum : int16_t {
    kTitleExport = 32057,   // 11525 "Export..."
    kCtlChoose = 32058,     // 11529 "Choose"
    kCtlChooseType = 32059,  // "Choose export type:"
    kCtlChooseHelp = 32060,  // "Choose the type of export."
};

// The length is tested first so that Right(3) is asked only of texts that have three characters.
bool EndsWithPy(const TXString& text) { return text.GetLength() >= 3 && text.Right(3).EqualNoCase(kPyExtension); }

// Cuts behind the last separator of either kind; a path without one comes back whole, and one that
// ends with a separator gives an empty name.
TXString FileNameOf(const TXString& path)
{
    const std::string& s = path.bytes();
    const size_t at = s.find_last_of("\\/");
    return at == std::string::npos ? path : TXString(s.substr(at + 1));
}

}  // namespace

TXString AppendPyExtension(const TXString& name) { return EndsWithPy(name) ? name : name + kPyExtension; }

void LWPythonScriptProcessor::Scan(const TXString& folder) { WalkFolder(*this, folder, true); }

void LWPythonScriptProcessor::OnFileName(const TXString& name) { fPendingName = name; }

// Pairs the path with the name kept by OnFileName, so the walk has to report a file's name before
// its path. The pending name is cleared before the tests, so a refused file can't lend its name to
// the next one.
void LWPythonScriptProcessor::OnFilePath(const TXString& fullPath)
{
    const TXString name = fPendingName;
    fPendingName = TXString();
    if (!EndsWithPy(fullPath) || !EndsWithPy(name))
        return;
    // A link may name a file anywhere: a script runs only from inside the folder walked.
    auto file = QueryHostInterface<IFileIdentifier>();
    if (!file || !file->Set(fullPath) || file->IsLink())
        return;
    // Both lists grow together here, so one index means the same script in each; GetScriptAt
    // relies on it.
    fNames.Append(name);
    fPaths.Append(fullPath);
}

LWTXStringArray LWPythonScriptProcessor::GetScriptNames() const
{
    LWTXStringArray names;
    for (const TXString& name : fNames) {
        const std::string& s = name.bytes();
        // This test heeds case, unlike EndsWithPy: "Parts.py" is listed as "Parts", while
        // "Parts.PY" keeps its ending.
        const bool lower = s.size() >= 3 && s.compare(s.size() - 3, 3, kPyExtension) == 0;
        names.Append(lower ? TXString(s.substr(0, s.size() - 3)) : name);
    }
    return names;
}

TXString LWPythonScriptProcessor::FindScriptFolder(const TXString& scriptName) const
{
    const TXString fileName = AppendPyExtension(scriptName);
    for (const TXString& path : fPaths)
        if (FileNameOf(path).EqualNoCase(fileName.view()))
            return path.Left(path.GetLength() - FileNameOf(path).GetLength());
    return TXString();
}

bool LWPythonScriptProcessor::GetScriptAt(size_t index, TXString& folder, TXString& fileName) const
{
    if (index >= fPaths.GetSize())
        return false;
    const TXString& path = fPaths.GetAt(index);
    fileName = FileNameOf(path);
    // Taking the file name off the end leaves the separator in place: "Exports\Sub\A.py" gives
    // "Exports\Sub\" and "A.py".
    folder = path.Left(path.GetLength() - fileName.GetLength());
    return true;
}

void PythonScriptChooserPresenter::SetUp()
{
    DialogPreferencesReader reader(kPreferenceFile);
    const int16_t x = reader.GetShort(kXKey, kNoPosition);
    const int16_t y = reader.GetShort(kYKey, kNoPosition);
    if (x != kNoPosition && y != kNoPosition)
        fView.MoveTo(x, y);
    // The stored index may lie beyond today's list. The model keeps it, the view then selects
    // nothing, and GetScriptAt refuses it later unless the user picks an entry.
    fModel.chosenIndex = reader.GetShort(kScriptKey, 0);
    // The list is filled before the selection, because the dialog tests the index against the
    // count that FillNames sets.
    fView.FillNames(fModel.names);
    fView.SelectIndex(fModel.chosenIndex);
}

void PythonScriptChooserPresenter::Save()
{
    int16_t x = kNoPosition, y = kNoPosition;
    // The failed query may have left numbers in x and y, so both are reset before they are stored.
    if (!fView.GetPosition(x, y))
        x = y = kNoPosition;
    DialogPreferencesWriter writer(kPreferenceFile, true);
    writer.SetShort(kXKey, x);
    writer.SetShort(kYKey, y);
    writer.SetShort(kScriptKey, fModel.chosenIndex);
}

int32_t PythonScriptChooserDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t dialog = layouts.CreateLayout(GetDialogTitleString(kTitleExport), false,
                                                GetDialogControlString(kCtlChoose), GetDialogControlString(kCtlCancel));
    // MoveTo and GetPosition address the dialog by this id.
    fDialogId = dialog;
    layouts.CreateStaticText(dialog, kLabel, GetDialogControlString(kCtlChooseType), -1);
    layouts.CreatePullDownMenu(dialog, kScripts, kPullDownWidthChars);
    layouts.SetFirstLayoutItem(dialog, kLabel);
    layouts.SetRightItem(dialog, kLabel, kScripts, 0, 0);
    const TXString help = GetDialogControlString(kCtlChooseHelp);
    layouts.SetHelpText(dialog, kLabel, help);
    layouts.SetHelpText(dialog, kScripts, help);
    return dialog;
}

void PythonScriptChooserDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    if (item == kScripts) {
        // A negative answer leaves the model's earlier choice in place.
        const int16_t chosen = GetSelectedChoiceIndex(kScripts);
        if (chosen >= 0)
            fPresenter.Choose(chosen);
    }
    LayoutManagerDialog::DispatchEvent(context, item, data);
}

void PythonScriptChooserDialog::OnOK() { fPresenter.Save(); }

void PythonScriptChooserDialog::FillNames(const LWTXStringArray& names)
{
    ClearChoices(kScripts);
    // The count restarts with the emptied menu, so entry positions run from 0 and equal the
    // indexes of the processor's lists.
    fCount = 0;
    for (const TXString& name : names)
        InsertChoiceAt(kScripts, name, fCount++);
}

void PythonScriptChooserDialog::SelectIndex(int16_t index)
{
    if (index >= 0 && index < fCount)
        SelectChoice(kScripts, index);
}

void PythonScriptChooserDialog::MoveTo(int16_t x, int16_t y) { Host().LayoutDialogs().SetPosition(fDialogId, x, y); }

bool PythonScriptChooserDialog::GetPosition(int16_t& x, int16_t& y)
{
    int16_t right = 0, bottom = 0;
    Host().LayoutDialogs().GetPosition(fDialogId, x, y, right, bottom);
    // A rectangle with neither width nor height means that the host gave no position.
    return right > x || bottom > y;
}

void RunPythonExport(void* /*unused*/)
{
    LWPythonScriptProcessor processor;
    processor.Scan(GetExportsFilePath(TXString()));
    PythonScriptChooserModel model;
    model.names = processor.GetScriptNames();
    PythonScriptChooserDialog dialog(model);
    if (!dialog.Run())
        return;
    // The chosen entry's own file: a name looked up again could find another file of the same name in
    // another case.
    TXString folder, fileName;
    // A negative index is turned away before the cast, which would make a huge size_t of it.
    const bool chosen = model.chosenIndex >= 0 && processor.GetScriptAt(size_t(model.chosenIndex), folder, fileName);
    auto python = QueryHostInterface<IPythonScript>();
    if (!python)
        return;
    // An empty Exports folder ends here too: index 0 lies outside the empty list, so GetScriptAt
    // answers false.
    if (!chosen || folder.IsEmpty()) {
        AlertCritical(kMsgNotFound, kMsgNotFoundAdvice);
        return;
    }
    python->RunScript(folder, fileName);
}

int32_t RunPythonExportCommand()
{
    if (!InitResourcePath())
        return ModuleResult::kZero;
    RunPythonExport(nullptr);
    return ModuleResult::kDone;
}

int CountDrawableMembers(MCObjectHandle container) { return CountGroupableMembers(container); }
