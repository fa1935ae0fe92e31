/*
 * Builds the dialog in which a machine template and the export options are chosen, and answers the
 * export run's questions about them afterwards. CreateTabs has to run before the dialog is shown,
 * since layout, event handling and getters use the pages through the pointers it fills. Choosing a
 * template fills fInfo with its paths; ApplySelectedTemplate then opens the file and hands its
 * description, variables and list formats to the controls, the variables page and fFormats. A
 * template change first saves pages, then replaces fInfo and fFormats. The Deririd variant runs
 * the same flow with fewer pages, hence the null checks on some page pointers.
 */
#include "LWNCBoards/export/NCExportDialogLW.h"

#include "core/files/LWLogger.h"

#include <algorithm>

#include "LWNCBoards/export/NCBearbeitungenTabView.h"
#include "LWNCBoards/export/NCExportFormatTabView.h"
#include "LWNCBoards/export/NCExportTabView.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/export/NCSettingsTabView.h"
#include "LWNCBoards/programs/NCTemplateFile.h"
#include "LWNCBoards/export/NCUserExport.h"
#include "LWNCBoards/export/NCVariablenTabView.h"
#include "cabinet/object/PathPlaceholders.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "LWNCBoards/export/KeyStates.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kPopupWidth = 30;
constexpr int16_t kDescriptionWidth = 100;
constexpr const char* kNCCancelLogFile = "LWNCLogCancel.txt";
// Compared exactly with the names found in the template folder and also used to build the path, so
// it must be spelled like the file or subfolder, without the extension.
constexpr const char* kDeriridTemplate = "Deririd FXM";

// Shared folders of a template folder, never templates themselves.
constexpr const char* kReservedFolders[] = {"Archiv", "ExportFormat", "NC Filenames", "Tools", "Variables"};
// Templates whose name begins with it are not offered.
constexpr const char* kHiddenPrefix = "LW_";

// The name must be longer than the extension, not just end with it: a file called only ".tmpl" has
// 5 characters, 5 > 5 fails, and no template with an empty name is offered.
bool HasTemplateExtension(const TXString& name)
{
    const TXString extension = GetNameString(kNameTemplateExtension);
    return name.GetLength() > extension.GetLength() && name.EndsWith(extension.view());
}

// Counterpart of ToDialogCharset. Text read from a control goes through here before it is used as
// a file or template name; otherwise a name with an umlaut would not match the one on disk.
TXString FromDialogCharset(TXString text)
{
    ConvertTextToWindowsCharset(text);
    return text;
}

// Names and descriptions pass through here on their way into a control, and also when a choice is
// searched for, because the popup holds the converted text.
TXString ToDialogCharset(TXString text)
{
    ConvertTextToMacCharset(text);
    return text;
}

// The message with the folder put in for its "%s".
TXString MessageWithFolder(int16_t message, const TXString& folder)
{
    TXString text = GetDialogMessageString(message);
    text.ReplaceExact("%s", folder.view());
    return text;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Template folder

void TemplateFolderProcessorLW::ProcessFolder(const TXString& folder) { WalkFolder(*this, folder); }

void TemplateFolderProcessorLW::OnFileName(const TXString& name)
{
    // The extension is cut by length: "Mill.tmpl" has 9 characters, less 5 leaves "Mill". The
    // check before it guarantees that at least one character remains.
    if (HasTemplateExtension(name))
        fNames.Append(name.Left(name.GetLength() - GetNameString(kNameTemplateExtension).GetLength()));
}

void TemplateFolderProcessorLW::OnFolderName(const TXString& name)
{
    for (const char* reserved : kReservedFolders)
        if (name == reserved)
            return;
    // The subfolder is taken by name alone. Whether it holds exactly one template file is found
    // out only when SelectTemplate picks it.
    fNames.Append(name);
}

void TemplateInFolderProcessor::ProcessFolder(const TXString& folder) { WalkFolder(*this, folder); }

void TemplateInFolderProcessor::OnFileName(const TXString& name)
{
    // The extension stays on, unlike in TemplateFolderProcessorLW, because SelectTemplate joins
    // this name to the folder to get the path of the file.
    if (HasTemplateExtension(name))
        fNames.Append(name);
}

// ---------------------------------------------------------------------------------------------
// Construction and tabs

NCExportDialogLW::NCExportDialogLW(bool expert)
{
    SetName(GetNameString(kNameNCExportDialog));
    DialogPreferencesReader reader(GetPreferenceFileName(GetNameString(kNameNCExportConfigFile)));
    // Either source switches expert mode on and neither can switch it off: with "ExpertMode" set
    // in the file, an argument of false still gives an expert dialog.
    fExpert = reader.GetBool("ExpertMode", false) || expert;
}

NCExportDialogLW::~NCExportDialogLW()
{
    // The pages hold a pointer to this dialog, and fFormats and fInfo are declared after them, so
    // automatic destruction would remove those two first. Resetting the pages here lets them go
    // while the whole dialog still exists.
    fExportTab.reset();
    fRoutingsTab.reset();
    fVariablesTab.reset();
    fToolsTab.reset();
    fSettingsTab.reset();
    fFormatsTab.reset();
    fTabs.clear();
}

// Called by the commands after construction, not by the constructor: there the virtual call would
// reach this version even for a DeriridDialog.
void NCExportDialogLW::CreateTabs()
{
    fExportTab = std::make_unique<NCExportTabView>(kExportTab, this);
    fRoutingsTab = std::make_unique<NCBearbeitungenTabView>(kRoutingsTab, this);
    fFormatsTab = std::make_unique<NCExportFormatTabView>(kFormatsTab, this);
    // The order must follow the tab ids from kExportTab on, as CreateLayout works out each id from
    // the position in this list.
    fTabs = {fExportTab.get(), fRoutingsTab.get(), fFormatsTab.get()};
    // These three pages exist outside expert mode too, though not as visible tabs: the run still
    // reads the variables and template settings from them.
    fVariablesTab = std::make_unique<NCVariablenTabView>(kVariablesTab, this);
    fToolsTab = std::make_unique<NCWerkzeugeTabView>(kToolsTab, this);
    fSettingsTab = std::make_unique<NCSettingsTabView>(kSettingsTab, this);
    if (fExpert) {
        fTabs.push_back(fVariablesTab.get());
        fTabs.push_back(fToolsTab.get());
        fTabs.push_back(fSettingsTab.get());
    }
    CreateFolderPath(GetDialogPreferencesPath(GetName() + "\\"));
}

int16_t NCExportDialogLW::GetTitleId() { return kTitleNCOutput; }

// Taken from the fixed resource name and not from GetName(), which the Deririd variant changes;
// both variants therefore look for templates in the same folder.
TXString NCExportDialogLW::GetTemplateFolderName() const { return GetNameString(kNameNCExportDialog); }

// Answers with the tools folder of the chosen template, not with the folder that holds the
// templates. It changes as soon as SelectTemplate runs.
TXString NCExportDialogLW::GetTemplateFolder() { return GetCamlinkerFilePath(fInfo.toolsFolder); }

// ---------------------------------------------------------------------------------------------
// Templates

void NCExportDialogLW::FillTemplateList()
{
    TemplateFolderProcessorLW processor;
    processor.ProcessFolder(GetCamlinkerFilePath(GetTemplateFolderName()));
    const LWTXStringArray& names = processor.GetNames();
    for (size_t i = 0; i < names.GetSize(); ++i)
        if (!names.GetAt(i).BeginsWith(kHiddenPrefix))
            fTemplateNames.Append(names.GetAt(i));
}

void NCExportDialogLW::SelectTemplate(const TXString& name)
{
    // Cleared first, so that nothing of the previous template survives an empty name or a template
    // that is not found.
    fInfo.Clear();
    fInfo.templateName = name;
    const TXString folder = GetTemplateFolderName();
    const TXString relative = folder + "\\" + name;
    if (name.IsEmpty())
        return;
    // A subfolder takes precedence over a file of the same name: with both "Mill" and "Mill.tmpl"
    // present, the folder is used.
    fInfo.fileFlag = !FolderExists(GetCamlinkerFilePath(relative));
    if (fInfo.fileFlag) {
        fInfo.templatePath = GetCamlinkerFilePath(relative + GetNameString(kNameTemplateExtension));
        // For a missing file valid is false, but the paths are filled in all the same. Code that
        // needs the file has to check valid or the result of opening it.
        fInfo.valid = FileExists(fInfo.templatePath);
        fInfo.templateFile = fInfo.templatePath;
        // A template that is a plain file uses the shared folders beside it; one in a subfolder
        // gets its own through SetSubfolders below.
        fInfo.ncFileNamesFolder = folder + "\\" + GetNameString(kNameNCFileNamesFolder);
        fInfo.toolsFolder = folder + "\\" + GetNameString(kNameNCToolsFolder);
        fInfo.variablesFolder = folder + "\\" + GetNameString(kNameVariables);
        fInfo.exportFormatFolder = folder + "\\" + NCEFProcessListFile::GetFolderName();
        return;
    }
    // Here templatePath is the folder and templateFile the file in it, while for a plain file both
    // are the same path.
    fInfo.templatePath = GetCamlinkerFilePath(relative);
    const TXString file = FindSingleTemplate(fInfo.templatePath);
    if (!file.IsEmpty()) {
        fInfo.templateFile = fInfo.templatePath + "\\" + file;
        fInfo.valid = true;
    }
    fInfo.SetSubfolders(relative);
}

TXString NCExportDialogLW::FindSingleTemplate(const TXString& folder)
{
    TemplateInFolderProcessor processor;
    processor.ProcessFolder(folder);
    const LWTXStringArray& names = processor.GetNames();
    // Only a count of exactly one is accepted. With "A.tmpl" and "B.tmpl" in the folder neither is
    // picked; the empty result leaves fInfo.valid and templateFile unset in SelectTemplate.
    if (names.GetSize() == 1)
        return names.GetAt(0);
    if (names.GetSize() > 1) {
        LogMessage("More than one template found in directory: " + folder);
        AlertCritical(MessageWithFolder(kMsgSeveralTemplatesInFolder, folder), GetDialogMessageString(kMsgOneTemplateAdvice));
    } else {
        LogMessage("No template found in directory: " + folder);
        AlertCritical(MessageWithFolder(kMsgNoTemplateInFolder, folder), GetDialogMessageString(kMsgTemplateRenamedAdvice));
    }
    return TXString();
}

TXString NCExportDialogLW::GetChosenTemplateName()
{
    return FromDialogCharset(GetSelectedChoiceText(kTemplatePopup));
}

void NCExportDialogLW::ApplySelectedTemplate()
{
    // The popup decides here, not fInfo, so a caller must have set the selection in the control
    // beforehand.
    SelectTemplate(GetChosenTemplateName());
    NCTemplateFile file(fInfo.templateFile);
    // The path is empty when a template subfolder held no single template; the file is then not
    // opened, and description and variables are emptied instead of keeping those of the previous
    // template.
    const bool open = !fInfo.templateFile.IsEmpty() && file.Open();
    SetItemText(kDescription, open ? ToDialogCharset(file.GetDescription()) : TXString());
    if (fVariablesTab)
        fVariablesTab->LoadVariablesFile(fInfo.variablesFolder, open ? file.GetVariables() : TXString());
    // Reset before the file is looked at, so that a template that cannot be opened does not
    // inherit the sections of the one before.
    fHasWorkList = fHasCuttingInfo = false;
    if (open) {
        LoadExportFormats(file);
        fHasWorkList = file.HasSection("ARBEITSINFO") || file.HasSection("PRODUKTIONSLISTE");
        fHasCuttingInfo = file.HasSection("ZUSCHNITTSINFO");
        file.Close();
    }
    // Comes last, when the section flags and formats already belong to the new template.
    if (fExportTab)
        fExportTab->UpdateControls();
}

void NCExportDialogLW::LoadExportFormats(NCTemplateFile& file)
{
    LWTXStringArray parts;
    // The entry names one or more list files: "A;;B" has A and B read in this order, and the empty
    // part is skipped. The formats are added to fFormats, which is not cleared here;
    // OnTemplateChanged does that.
    parts.SplitText(";", file.GetExportFormat());
    for (size_t i = 0; i < parts.GetSize(); ++i) {
        const TXString& part = parts.GetAt(i);
        // A part that would leave the export format folder is refused like every companion file name.
        if (part.IsEmpty())
            continue;
        if (!IsSafeRelativePath(part)) {
            LogRefusedTemplateFileName(part);
            continue;
        }
        NCEFProcessListFile(GetCamlinkerFilePath(fInfo.exportFormatFolder + "\\" + part), fFormats).Read();
    }
    // Formats can also be written directly in the template. They are parsed into the same list
    // after the files, and the paths are expanded once both sources are in.
    const TXString section = file.GetSection("EFGROUP");
    LWTXStringArray lines;
    lines.SplitText("\r\n", section);
    TXStringArray kept;
    for (size_t i = 0; i < lines.GetSize(); ++i) {
        TXString line = lines.GetAt(i);
        line.TrimRight("\r\n");
        if (!line.IsEmpty())
            kept.Append(line);
    }
    NCEFProcessListFile::ParseExportFormatLines(kept, fFormats);
    ExpandExportFormatPaths();
}

void NCExportDialogLW::ExpandExportFormatPaths()
{
    PlaceholderSet placeholders;
    AddFolderPlaceholders(placeholders);
    const size_t slash = fInfo.templateFile.ReverseFindExact("\\");
    // The backslash is kept: for "C:\T\A.tmpl" it is found at index 4 and Left(5) gives "C:\T\". A
    // path without a backslash gives an empty text.
    placeholders.GetOrAdd("NCTemplateDir") =
        slash == TXString::npos ? TXString() : fInfo.templateFile.Left(slash + 1);
    for (size_t i = 0; i < fFormats.GetCount(); ++i) {
        NCExportFormat& format = fFormats.Get(i);
        format.templatePath = ExpandBracketPlaceholders(placeholders, format.templatePath);
        format.output = ExpandBracketPlaceholders(placeholders, format.output);
    }
}

void NCExportDialogLW::OnTemplateChanged()
{
    if (fExpert) {
        // The pages are saved while fInfo still describes the old template; after
        // ApplySelectedTemplate the dialog would answer their questions with the new template's
        // folders.
        fToolsTab->SavePreferences();
        fSettingsTab->WriteLayout();
    }
    // The Deririd variant has no formats, tools or settings pages.
    if (fFormatsTab)
        fFormatsTab->SaveAll();
    fFormats.Clear();
    // A copy, because SelectTemplate clears fInfo, and the old folder is needed further down for
    // the backup.
    const TXString keptTools = fInfo.toolsFolder;
    ApplySelectedTemplate();
    SelectTemplate(GetChosenTemplateName());
    // The tool table of the template left, edits and all, stays in that template's tools folder.
    if (fToolsTab && !keptTools.IsEmpty() && !fToolsTab->WriteBackup(GetCamlinkerFilePath(keptTools)))
        LWLogger::Instance().AddMessage("The backup of the tool table could not be written in " +
                                        GetCamlinkerFilePath(keptTools));
    if (!fFormatsTab)
        return;
    // Needed outside expert mode as well, since GetTemplateSettings reads from this page even when
    // it is not shown. The page is created together with the formats page, so the check above
    // covers it.
    fSettingsTab->ReadTemplateSettings();
    if (fExpert) {
        // Must stay after the backup above, which has to write the table of the template just
        // left.
        fToolsTab->LoadTools();
        fToolsTab->UpdateStatusText();
        fToolsTab->UpdateEnabling();
        fVariablesTab->LoadValues();
        fSettingsTab->FillList();
    }
    fFormatsTab->Reload();
}

// ---------------------------------------------------------------------------------------------
// The host dialog

bool NCExportDialogLW::Run()
{
    // The choices remain readable after this returns, as they are held by the pages and not by the
    // closed host dialog.
    const bool confirmed = LayoutManagerDialog::Run();
    // What set-up logged (template folder faults) is kept for the user even when nothing is exported.
    if (!confirmed)
        WriteCancelLog();
    return confirmed;
}

void NCExportDialogLW::WriteCancelLog()
{
    if (NCLogger::Instance().GetCount() == 0)
        return;
    // The user chose to export nothing: the log is kept without a question that names the export's log.
    WriteNCLogFile(kNCCancelLogFile, false);
}

int32_t NCExportDialogLW::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    fDialogId = L.CreateResizableLayout(GetDialogTitleString(GetTitleId()), true,
                                        GetDialogControlString(kCtlNCExportButton), GetDialogControlString(kCtlCancel),
                                        true, true);
    const int32_t d = fDialogId;
    L.CreatePullDownMenu(d, kTemplatePopup, kPopupWidth);
    L.SetFirstLayoutItem(d, kTemplatePopup);
    L.CreateStaticText(d, kDescription, TXString(), kDescriptionWidth);
    L.SetBelowItem(d, kTemplatePopup, kDescription, 0, 0);
    L.CreateTabControl(d, kTabControl);
    L.SetBelowItem(d, kDescription, kTabControl, 0, 0);
    L.SetEdgeBinding(d, kTabControl, true, true, true, true);
    for (size_t i = 0; i < fTabs.size(); ++i) {
        TabView* tab = fTabs[i];
        tab->SetDialog(this);
        tab->CreatePane(d);
        // The id is worked out from the position: i = 0 gives 11, kExportTab, and in expert mode i
        // = 3 gives 14, kVariablesTab. A page inserted in fTabs out of id order would be relayed
        // under the wrong id.
        RelayTabViewCall(d, kTabControl, int16_t(kExportTab + i));
    }
    // The pages kept out of the tab list still answer through the dialog.
    for (TabView* tab : {static_cast<TabView*>(fVariablesTab.get()), static_cast<TabView*>(fToolsTab.get()),
                         static_cast<TabView*>(fSettingsTab.get())})
        if (tab)
            tab->SetDialog(this);
    return d;
}

void NCExportDialogLW::InitItems()
{
    // The popup is filled in list order before the preferences are read, because ReadPreferences
    // accepts only names from fTemplateNames.
    FillTemplateList();
    for (size_t i = 0; i < fTemplateNames.GetSize(); ++i)
        Layouts().InsertChoice(fDialogId, kTemplatePopup, ToDialogCharset(fTemplateNames.GetAt(i)), int16_t(i));
    fExportTab->SetUp();
    DialogPreferencesReader reader(GetPreferenceFileName(GetNameString(kNameNCExportFile)));
    ReadPreferences(reader);
    fExportTab->ReadPreferences(reader);
}

void NCExportDialogLW::ReadPreferences(DialogPreferencesReader& reader)
{
    // Only a listed template is taken: a stored name never reaches outside the template folder.
    const TXString stored = reader.GetText("SelectedTemplate", fInfo.templateName);
    for (size_t i = 0; i < fTemplateNames.GetSize(); ++i)
        if (fTemplateNames.GetAt(i).EqualExact(stored.view())) {
            SelectTemplate(stored);
            return;
        }
    // Without a stored name that is still listed, the first template is taken; with an empty list
    // the empty name leaves fInfo cleared, without an alert.
    SelectTemplate(fTemplateNames.IsEmpty() ? TXString() : fTemplateNames.GetAt(0));
}

void NCExportDialogLW::WritePreferences(DialogPreferencesWriter& writer)
{
    // A template whose file was not found is not stored as the choice for the next opening.
    if (fInfo.valid && !fInfo.templateName.IsEmpty())
        writer.SetText("SelectedTemplate", fInfo.templateName);
}

void NCExportDialogLW::SetHelpTexts()
{
    const int32_t d = fDialogId;
    IHostLayoutDialogs& L = Layouts();
    L.SetHelpText(d, 1, GetDialogResourceString(kListNCExportHelp, kHelpNCExport));
    L.SetHelpText(d, 2, GetDialogResourceString(kListNCExportHelp, kHelpNCCancel));
    L.SetHelpText(d, kTemplatePopup, GetDialogResourceString(kListNCExportHelp, kHelpNCTemplates));
    L.SetHelpText(d, kDescription, GetDialogResourceString(kListNCExportHelp, kHelpNCDescription));
    fExportTab->SetHelpTexts();
    fRoutingsTab->SetHelpTexts();
    if (fFormatsTab)
        fFormatsTab->SetListHelp();
    if (fExpert) {
        fSettingsTab->SetHelpTexts();
        fToolsTab->SetHelpTexts();
    }
}

void NCExportDialogLW::LoadValues()
{
    // The page shown at opening counts as current, so that its template-dependent controls show at once.
    fCurrentTabId = Layouts().GetShownTabPane(fDialogId, kTabControl);
    SetHelpTexts();
    // The selection must be set before ApplySelectedTemplate below, which reads it back from the
    // popup. A name that is not found gives a negative index and falls back to the first entry.
    const int16_t index = Layouts().FindChoice(fDialogId, kTemplatePopup, ToDialogCharset(fInfo.templateName));
    if (Layouts().GetChoiceCount(fDialogId, kTemplatePopup) > 0)
        Layouts().SelectChoice(fDialogId, kTemplatePopup, index >= 0 ? index : 0, true);
    fExportTab->LoadValues();
    fRoutingsTab->LoadValues();
    ApplySelectedTemplate();
    if (IsDeriridExport())
        return;
    if (fExpert) {
        fVariablesTab->SetHelpTexts();
        fVariablesTab->LoadValues();
        fToolsTab->Init();
        fSettingsTab->LoadValues();
    } else {
        // The settings page is not shown in this mode, but its values still go to the export run.
        fSettingsTab->ReadTemplateSettings();
    }
    fFormatsTab->LoadValues();
}

void NCExportDialogLW::AfterSetup() { EnableItem(kDescription, true); }

void NCExportDialogLW::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class goes first and gets item by reference, so the comparisons below use whatever
    // value it leaves there.
    LayoutManagerDialog::DispatchEvent(context, item, data);
    fCurrentTabId = Layouts().GetShownTabPane(fDialogId, kTabControl);
    // Handled before the pages get the event, so that they react with the new template already
    // loaded.
    if (item == kTemplatePopup)
        OnTemplateChanged();
    if (fExpert)
        fVariablesTab->DispatchEvent(item, data);
    fExportTab->DispatchEvent(item, data);
    // The Deririd variant has none of the pages served below; fFormatsTab is null there.
    if (IsDeriridExport())
        return;
    if (fExpert) {
        fToolsTab->DispatchEvent(item, data);
        fSettingsTab->DispatchEvent(item, data);
    }
    fFormatsTab->DispatchEvent(item, data);
}

void NCExportDialogLW::OnOK()
{
    // Only pages in the tab list are saved. Outside expert mode the variables, tools and settings
    // pages are not in it and stay untouched.
    for (TabView* tab : fTabs)
        tab->SaveValues();
    DialogPreferencesWriter writer(GetPreferenceFileName(GetNameString(kNameNCExportFile)), false);
    WritePreferences(writer);
    fExportTab->WritePreferences(writer);
    writer.Close();
}

// ---------------------------------------------------------------------------------------------
// What the export run reads

TXString NCExportDialogLW::GetExportFolder()
{
    TXString folder = fExportTab->GetExportFolder();
    // "C:\NC" becomes "C:\NC\" so that file names can be appended directly. An empty folder stays
    // empty; a lone backslash would mean the root of the current drive.
    if (!folder.IsEmpty() && !folder.EndsWith("\\"))
        folder += "\\";
    return folder;
}

// This and the other plain forwarders use the page pointers without a check, so they may be called
// only after CreateTabs.
TXString NCExportDialogLW::GetFileName() { return fExportTab->GetProgramName(); }
int32_t NCExportDialogLW::GetExportKind() { return fExportTab->GetExportKind(); }
bool NCExportDialogLW::IsFormattingOverridden() { return fExportTab->IsFormattingOverridden(); }
bool NCExportDialogLW::IsFormattingAllParts() { return fExportTab->IsFormattingAllParts(); }
bool NCExportDialogLW::IsFormattingSeparate() { return fExportTab->IsFormattingSeparate(); }

void NCExportDialogLW::GetSelectedUnits(std::vector<NCUnitEntry>& units)
{
    // Appends to the caller's list without emptying it first.
    for (const NCUnitEntry& entry : fExportTab->GetChosenUnits())
        units.push_back(entry);
}

void NCExportDialogLW::GetUnitInstances(NCUnitInstanceCounts& counts)
{
    CopyUnitInstances(fExportTab->GetUnitInstances(), counts);
}

double NCExportDialogLW::GetAddLength() { return fExportTab->GetAddLength(); }
double NCExportDialogLW::GetAddWidth() { return fExportTab->GetAddWidth(); }
bool NCExportDialogLW::IgnorePartsWithoutRoutings() { return fExportTab->IgnoreWithoutRoutings(); }
double NCExportDialogLW::GetMinPartWidth() { return fExportTab->GetWidthLimit(); }
double NCExportDialogLW::GetMinPartLength() { return fExportTab->GetLengthLimit(); }
bool NCExportDialogLW::CreateWorkList() { return fExportTab->CreateWorkList(); }
bool NCExportDialogLW::CreateCuttingInfo() { return fExportTab->CreateCuttingInfo(); }
bool NCExportDialogLW::OpenExportFolder() { return fExportTab->OpenExportFolder(); }
bool NCExportDialogLW::CumulateCuttingInfo() { return fExportTab->CumulateCuttingInfo(); }

int16_t NCExportDialogLW::GetAmount()
{
    // Limited before narrowing: 40000 becomes 32767, whereas a bare cast to 16 bits would turn it
    // into -25536.
    return int16_t(std::clamp<int32_t>(fExportTab->GetAmount(), INT16_MIN, INT16_MAX));
}

const RoutingOutputFlags& NCExportDialogLW::GetRoutingOutputSettings() { return fRoutingsTab->GetRoutingOutputFlags(); }
// Works in each variant because CreateTabs makes the variables page even where it is not shown.
const NCGenericVariables& NCExportDialogLW::GetGenericVariables() { return fVariablesTab->GetVariables(); }
bool NCExportDialogLW::DeletePartLayoutLayers() { return fExportTab->DeleteLayers(); }

NCTextPairList NCExportDialogLW::GetTemplateSettings()
{
    // The Deririd variant has no settings page and hands over an empty list.
    return fSettingsTab ? fSettingsTab->GetSettingLines() : NCTextPairList();
}

TXString NCExportDialogLW::GetExportName()
{
    const TXString name = FromDialogCharset(GetFileName());
    // With no program name entered, a general text from the resources stands in, so the name is
    // not left empty.
    return name.IsEmpty() ? GetControlString(kCtlNCUnits) : name;
}

int32_t NCExportDialogLW::GetFolderStrategy() { return fExportTab->GetFolderStrategy(); }
int32_t NCExportDialogLW::GetFormattingFolderStrategy() { return fExportTab->GetFormattingFolderStrategy(); }
bool NCExportDialogLW::UseJointing() { return fExportTab->UseJointing(); }
double NCExportDialogLW::GetJointingAdd() { return fExportTab->GetJointingAdd(); }
bool NCExportDialogLW::MainSideFinishedSize() { return fExportTab->MainSideFinishedSize(); }
bool NCExportDialogLW::OppositeSideFinishedSize() { return fExportTab->OppositeSideFinishedSize(); }
double NCExportDialogLW::GetPolyLinePrecision() { return fRoutingsTab->GetPolyLinePrecision().GetValue(); }

// ---------------------------------------------------------------------------------------------
// The command

// A rotated top/plan view would give programs in rotated coordinates.
bool RunNCExportCommand(const NCExportRun& run)
{
    if (RefusedInRotatedPlanView(kMsgNCRotatedPlan, kMsgNCResetPlanRotation))
        return false;
    // The dialog lives on the stack of this function; a run must not keep the reference beyond its
    // return.
    NCExportDialogLW dialog(GetShiftKeyState() != 0);
    dialog.CreateTabs();
    return run ? run(dialog) : dialog.Run();
}

bool RunDeriridExport(const NCExportRun& run, const DeriridDialogFactory& make)
{
    if (RefusedInRotatedPlanView(kMsgDeriridRotatedPlan, kMsgDeriridResetPlanRotation))
        return false;
    DeriridDialog* dialog = make ? make() : new DeriridDialog;
    // The dialog goes on every way out, a throwing run included.
    struct Owner {
        // A reference to the local pointer, so the destructor deletes whatever it holds at the end
        // and sets it to null.
        DeriridDialog*& dialog;
        ~Owner() { DeleteAndClear(dialog); }
    } owner{dialog};
    // A factory may return null. Owner then deletes a null pointer, which does nothing.
    if (!dialog)
        return false;
    dialog->CreateTabs();
    return run ? run(*dialog) : dialog->Run();
}

// ---------------------------------------------------------------------------------------------
// The Deririd variant

DeriridDialog::DeriridDialog() : NCExportDialogLW(false)
{
    SetName(GetNameString(kNameDeriridDialog));
    // Set again after the base constructor, which may have switched expert mode on from the
    // configuration file despite the argument false. Otherwise the code for expert mode would use
    // tools and settings pages that are not created here.
    fExpert = false;
}

DeriridDialog::~DeriridDialog() = default;

void DeriridDialog::CreateTabs()
{
    fExportTab = std::make_unique<NCExportTabView>(kExportTab, this);
    fRoutingsTab = std::make_unique<NCBearbeitungenTabView>(kRoutingsTab, this);
    // Two entries with ids 11 and 12. The formats, tools and settings pointers stay null, which
    // the base class checks for, directly or through IsDeriridExport.
    fTabs = {fExportTab.get(), fRoutingsTab.get()};
    // Not shown: it only holds the template's variables for the run.
    fVariablesTab = std::make_unique<NCVariablenTabView>(kVariablesTab, this);
    CreateFolderPath(GetDialogPreferencesPath(GetName() + "\\"));
}

void DeriridDialog::AfterSetup()
{
    NCExportDialogLW::AfterSetup();
    // Chosen by name and not through the popup, so fInfo carries this template name even when the
    // popup is empty. If neither folder nor file exists, fInfo.valid is false.
    SelectTemplate(kDeriridTemplate);
    EnableItem(kTemplatePopup, false);
}

int16_t DeriridDialog::GetTitleId() { return kTitleDeriridExport; }

void DeriridDialog::FillTemplateList()
{
    // Only offered when the NC export folder has it, so that a missing template shows as an empty popup.
    TemplateFolderProcessorLW processor;
    processor.ProcessFolder(GetCamlinkerFilePath(GetTemplateFolderName()));
    const LWTXStringArray& names = processor.GetNames();
    // Stops at the first exact match, so this adds at most one entry to the popup.
    for (size_t i = 0; i < names.GetSize(); ++i)
        if (names.GetAt(i).EqualExact(kDeriridTemplate)) {
            fTemplateNames.Append(names.GetAt(i));
            return;
        }
}
