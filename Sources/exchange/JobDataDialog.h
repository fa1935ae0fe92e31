#pragma once
// "Project Details...": the drawing's job data on two tabs, the order's texts and its positions, filled
// from the document, from an XML project file or from a project of the ERP. Nothing reaches the document
// before OK; OK stores what the dialog shows and publishes it to the data tracker.

#include <cstdint>

#include "database/views/ListBrowserView.h"
#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/TabView.h"
#include "exchange/JobDataWriters.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"

// The positions list's row editor: the job position editor, titled "New Entry ..." or "Edit Entry ...".
class JobDataTabPositionenListBrowserView : public ListBrowserView {
public:
    GenericEditDialogAbstract* CreateNewRowDialog() override;
    GenericEditDialogAbstract* CreateEditRowDialog() override;
};

// The order tab: fifteen edit fields in two groups, filled from the record as stored.
class JobDataTabAuftrag : public TabView {
public:
    enum : int16_t { kLeftGroup = 100, kRightGroup = 120, kLeftAlignGroup = 199, kRightAlignGroup = 198 };

    JobDataTabAuftrag(int16_t paneId, JobData& record, GenericJobDataHandlerWriter& writer)
        : fRecord(record), fWriter(writer), fPaneId(paneId)
    {
    }
    int16_t CreatePane(int32_t dialogId) override;
    void LoadValues() override;
    void SaveValues() override;
    void AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group) override;
    void SetHelpTexts();

private:
    JobData& fRecord;
    GenericJobDataHandlerWriter& fWriter;
    int16_t fPaneId;
};

// The positions tab: the list of positions with New, Delete and Edit.
class JobDataTabPositionen : public TabView {
public:
    enum : int16_t { kList = 200, kNew = 201, kDelete = 202, kEdit = 203 };
    // The host reports a double click in the list as the negative list item.
    static constexpr int32_t kListDoubleClick = -kList;

    // Takes the document's stored positions.
    JobDataTabPositionen(int16_t paneId, GenericJobDataHandlerWriter& writer);
    int16_t CreatePane(int32_t dialogId) override;
    void HandleEvent(int32_t& item) override;
    void LoadValues() override;
    void SaveValues() override;
    void AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group) override;
    void ReadPreferences(DialogPreferencesReader& reader) override;
    void WritePreferences(DialogPreferencesWriter& writer) override;
    void SetHelpTexts();

    ListBrowserView& GetListView() { return fList; }
    void SetPositions(const JobPositionen& positions) { fPositions.Assign(positions); }
    // Delete and Edit only with a selected row.
    void UpdateButtons();

private:
    GenericJobDataHandlerWriter& fWriter;
    JobPositionen fPositions;
    int16_t fPaneId;
    JobDataTabPositionenListBrowserView fList;
};

class JobDataDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kTabControl = 10, kOrderPane = 11, kPositionsPane = 12, kImportFile = 13, kImportProfacto = 14,
    };

    // Reads the document's job data and positions.
    JobDataDialog();
    ~JobDataDialog() override = default;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void ReadPreferences() override;
    void WritePreferences() override;
    int16_t DefaultDialogWidth() override { return 100; }
    int16_t DefaultDialogHeight() override { return 100; }

    void ImportFromProfacto();
    void SetHelpTexts();

private:
    // The writer comes first: both tabs hold it from their construction on.
    JobDataHandlerWriter fWriter;
    JobData fRecord;
    JobDataTabAuftrag fOrderTab;
    JobDataTabPositionen fPositionsTab;
};

// Runs the job data dialog on the current document: true when the user confirmed with OK, and then the
// document holds the new job data. The job data command and the project pages of other dialogs call it.
bool ShowJobDataDialog();
