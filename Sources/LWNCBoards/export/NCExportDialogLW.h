#pragma once
// The NC export dialog: a popup of machine templates with the template's description, and the pages
// export, routings and list export, in expert mode also variables, tools and settings. The export run
// reads every choice through AbstractNCExportDialog after the dialog closed. The templates lie in the
// NC export folder of the Camlinker data folder (for every variant), as "<name>.tmpl" files or as
// subfolders holding exactly one; preferences in the dialog's own folder of the dialog preferences.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "LWNCBoards/export/AbstractNCExportDialog.h"
#include "LWNCBoards/export/NCExportPageOwner.h"
#include "LWNCBoards/export/NCWerkzeugeTabView.h"
#include "core/files/FolderWalks.h"
#include "core/text/LWTXStringArray.h"
#include "dialogs/LayoutManagerDialog.h"

class NCBearbeitungenTabView;
class NCExportFormatTabView;
class NCExportTabView;
class NCSettingsTabView;
class NCVariablenTabView;
class TabView;

// The templates a template folder offers: "<name>.tmpl" files (the name without the extension) and
// subfolders other than the shared ones ("Archiv", "ExportFormat", "NC Filenames", "Tools", "Variables").
class TemplateFolderProcessorLW : public FolderContentProcessor {
public:
    void ProcessFolder(const TXString& folder);
    void OnFileName(const TXString& name) override;
    void OnFolderName(const TXString& name) override;
    const LWTXStringArray& GetNames() const { return fNames; }

private:
    LWTXStringArray fNames;
};

// The template files of one template subfolder, names as found.
class TemplateInFolderProcessor : public FolderContentProcessor {
public:
    void ProcessFolder(const TXString& folder);
    void OnFileName(const TXString& name) override;
    const LWTXStringArray& GetNames() const { return fNames; }

private:
    LWTXStringArray fNames;
};

class NCExportDialogLW : public LayoutManagerDialog, public AbstractNCExportDialog, public NCExportPageOwner {
public:
    enum : int16_t { kTabControl = 10, kTemplatePopup = 20, kDescription = 21 };
    enum : int16_t { kExportTab = 11, kRoutingsTab = 12, kFormatsTab = 13, kVariablesTab = 14, kToolsTab = 15, kSettingsTab = 16 };

    // Expert mode: the argument, or "ExpertMode" of "NCExportConfig.txt".
    explicit NCExportDialogLW(bool expert);
    ~NCExportDialogLW() override;

    virtual void CreateTabs();
    using LayoutManagerDialog::ReadPreferences;
    using LayoutManagerDialog::WritePreferences;
    virtual void ReadPreferences(DialogPreferencesReader& reader);
    virtual void WritePreferences(DialogPreferencesWriter& writer);
    virtual int16_t GetTitleId();
    virtual void FillTemplateList();

    // LayoutManagerDialog
    bool Run() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;

    // The template information of the name; an empty name is invalid without alert.
    void SelectTemplate(const TXString& name);
    // The only ".tmpl" file of the folder; empty, with the NC log entry and an alert, when there is
    // none or more than one.
    TXString FindSingleTemplate(const TXString& folder);
    void ApplySelectedTemplate();
    void OnTemplateChanged();
    void SetHelpTexts();
    // The NC log of a dialog that ended without Export, as "LWNCLogCancel.txt" in the user folder; the log
    // is emptied. An empty log writes no file.
    void WriteCancelLog();
    // The Camlinker folder of the templates: the NC export's in every variant.
    TXString GetTemplateFolderName() const override;

    int16_t GetCurrentTabId() const { return fCurrentTabId; }
    TXString GetTemplateName() const override { return fInfo.templateName; }
    void SetLayerPrefix(const TXString& prefix) override { fLayerPrefix = prefix; }
    bool HasWorkListSection() const override { return fHasWorkList; }
    bool HasCuttingInfoSection() const override { return fHasCuttingInfo; }
    bool IsExpertMode() const { return fExpert; }
    NCExportFormatList& ExportFormats() override { return fFormats; }
    const LWTXStringArray& GetTemplateNames() const { return fTemplateNames; }
    const std::vector<TabView*>& GetTabs() const { return fTabs; }
    NCExportTabView* GetExportTab() const { return fExportTab.get(); }
    NCVariablenTabView* GetVariablesTab() const { return fVariablesTab.get(); }
    NCSettingsTabView* GetSettingsTab() const { return fSettingsTab.get(); }
    NCExportFormatTabView* GetFormatsTab() const { return fFormatsTab.get(); }

    // AbstractNCExportDialog
    bool IsDeriridExport() override { return false; }
    TXString GetExportFolder() override;
    TXString GetFileName() override;
    int32_t GetExportKind() override;
    bool IsFormattingOverridden() override;
    bool IsFormattingAllParts() override;
    bool IsFormattingSeparate() override;
    void GetSelectedUnits(std::vector<NCUnitEntry>& units) override;
    void GetUnitInstances(NCUnitInstanceCounts& counts) override;
    double GetAddLength() override;
    double GetAddWidth() override;
    bool IgnorePartsWithoutRoutings() override;
    double GetMinPartWidth() override;
    double GetMinPartLength() override;
    bool CreateWorkList() override;
    bool CreateCuttingInfo() override;
    const NCExportFormatList& GetExportFormats() override { return fFormats; }
    bool OpenExportFolder() override;
    bool CumulateCuttingInfo() override;
    int16_t GetAmount() override;
    const RoutingOutputFlags& GetRoutingOutputSettings() override;
    const NCGenericVariables& GetGenericVariables() override;
    bool DeletePartLayoutLayers() override;
    NCTextPairList GetTemplateSettings() override;
    TXString GetExportName() override;
    int32_t GetFolderStrategy() override;
    int32_t GetFormattingFolderStrategy() override;
    TXString GetLayerPrefix() override { return fLayerPrefix; }
    const NCTemplateInfo& GetTemplateInfo() override { return fInfo; }
    bool UseJointing() override;
    double GetJointingAdd() override;
    bool MainSideFinishedSize() override;
    bool OppositeSideFinishedSize() override;
    double GetPolyLinePrecision() override;

    TXString GetPreferenceFileName(const TXString& file) override
    {
        return AbstractNCExportDialog::GetPreferenceFileName(file);
    }

    // NCToolsPageOwner
    TXString GetTemplateFolder() override;
    TXString GetCurrentTemplatePath() override { return fInfo.templateFile; }
    int16_t GetCurrentPage() override { return fCurrentTabId; }
    TXString GetDialogName() override { return GetName(); }

protected:
    void LoadExportFormats(class NCTemplateFile& file);
    void ExpandExportFormatPaths();
    TXString GetChosenTemplateName();

    std::vector<TabView*> fTabs;
    std::unique_ptr<NCExportTabView> fExportTab;
    std::unique_ptr<NCBearbeitungenTabView> fRoutingsTab;
    std::unique_ptr<NCVariablenTabView> fVariablesTab;
    std::unique_ptr<NCWerkzeugeTabView> fToolsTab;
    std::unique_ptr<NCSettingsTabView> fSettingsTab;
    std::unique_ptr<NCExportFormatTabView> fFormatsTab;
    LWTXStringArray fTemplateNames;
    int16_t fCurrentTabId = 0;
    NCExportFormatList fFormats;
    bool fHasWorkList = false;
    bool fHasCuttingInfo = false;
    TXString fLayerPrefix;
    bool fExpert = false;
    NCTemplateInfo fInfo;
};

// The export dialog of the Deririd FXM machine: the export and routings pages, a variables page that is
// not shown, and the one template "Deririd FXM", which cannot be changed. Never in expert mode; keeps
// no template choice in the preferences.
class DeriridDialog : public NCExportDialogLW {
public:
    DeriridDialog();
    ~DeriridDialog() override;

    void CreateTabs() override;
    void AfterSetup() override;
    int16_t GetTitleId() override;
    void FillTemplateList() override;
    void ReadPreferences(DialogPreferencesReader&) override {}
    void WritePreferences(DialogPreferencesWriter&) override {}
    bool IsDeriridExport() override { return true; }
};

// Deletes the object when there is one and leaves the pointer null.
template <class T>
void DeleteAndClear(T*& object)
{
    delete object;
    object = nullptr;
}

// What runs the export once the dialog is built: it shows the dialog and, when it was confirmed, exports.
using NCExportRun = std::function<bool(AbstractNCExportDialog& dialog)>;

// The NC export command: refused while the top/plan view is rotated; otherwise the dialog (expert mode
// while Shift is held) handed to the run. Without a run the dialog is only shown.
bool RunNCExportCommand(const NCExportRun& run = NCExportRun());

// Makes the dialog of the Deririd export; the command owns and deletes it.
using DeriridDialogFactory = std::function<DeriridDialog*()>;

// The Deririd export command: refused while the top/plan view is rotated; otherwise its dialog handed
// to the run and deleted on every way out, a throwing run included. Without a run the dialog is only shown.
bool RunDeriridExport(const NCExportRun& run = NCExportRun(), const DeriridDialogFactory& make = DeriridDialogFactory());
