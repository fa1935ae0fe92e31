#pragma once
// Choosing the job position of the selected objects: the model holds the entries ("None", "-", one per
// position in number order, "---" for mixed items) and the selection, the presenter moves them to a
// view, and the view is the dialog or a mock that records what it is given.

#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "ui/VWControl.h"

class ProjectItemObject;

class ProjectItemChooserModel {
public:
    ProjectItemChooserModel() = default;
    // A sample model of four entries; the command does not use it.
    explicit ProjectItemChooserModel(bool sample);

    // "None", "-", then the positions in number order; selects the first item's position when it is one.
    void Fill(const ProjectItemObject* firstItem);
    // The selected entry less the fixed entries: -2 "None", -1 "-", 0 onwards a position.
    int16_t GetPositionIndex() const { return int16_t(fSelected - fFixedEntries); }
    bool DiffersFrom(int16_t positionIndex) const { return positionIndex != GetPositionIndex(); }

    const TXStringArray& GetEntries() const { return fEntries; }
    void AppendEntry(const TXString& entry) { fEntries.Append(entry); }
    int16_t GetSelectedEntry() const { return fSelected; }
    void SetSelectedEntry(int16_t index) { fSelected = index; }
    // Where the dialog writes the chosen entry.
    int16_t* SelectedEntryValue() { return &fSelected; }

private:
    TXStringArray fEntries;
    int16_t fSelected = 0;
    int16_t fFixedEntries = 0;
};

class IProjectItemChooserView {
public:
    virtual ~IProjectItemChooserView() = default;
    virtual void SetChoices(const TXStringArray& entries) = 0;
    virtual void SelectChoice(int16_t index) = 0;
};

class ProjectItemChooserPresenter {
public:
    explicit ProjectItemChooserPresenter(ProjectItemChooserModel* model = nullptr) : fModel(model) {}
    void SetModel(ProjectItemChooserModel* model) { fModel = model; }
    void SetView(IProjectItemChooserView* view) { fView = view; }
    ProjectItemChooserModel* GetModel() const { return fModel; }

    void UpdateView();
    // The "---" entry of mixed items, and selecting the last entry.
    void AddMixedEntry();
    void SelectLastEntry();
    // False while "---" is selected.
    bool IsSelectionDefinite() const;

private:
    ProjectItemChooserModel* fModel;
    IProjectItemChooserView* fView = nullptr;
};

// The view without user interface: keeps what it was given.
class ProjectItemChooserMockView : public IProjectItemChooserView {
public:
    void SetChoices(const TXStringArray& entries) override { fChoices = entries; }
    void SelectChoice(int16_t index) override { fSelected = index; }
    const TXStringArray& GetChoices() const { return fChoices; }
    int16_t GetSelectedChoice() const { return fSelected; }

private:
    TXStringArray fChoices;
    int16_t fSelected = 0;
};

// "Assign Project Item...": the label "Item:" (5) and the pull-down of the entries (6).
class ProjectItemChooserDialog : public IProjectItemChooserView, public VWFC::VWUI::VWDialog {
public:
    enum : int16_t { kLabel = 5, kEntries = 6 };

    // Registers itself as the presenter's view.
    explicit ProjectItemChooserDialog(ProjectItemChooserPresenter& presenter);

    void SetChoices(const TXStringArray& entries) override;
    void SelectChoice(int16_t index) override;
    // 1 when the user chose the default button.
    int32_t Run();

protected:
    bool CreateDialogLayout() override;
    void OnInitializeContent() override;

private:
    ProjectItemChooserPresenter& fPresenter;
    VWFC::VWUI::VWStaticTextCtrl fLabel{kLabel};
    VWFC::VWUI::VWPullDownMenuCtrl fEntries{kEntries};
};

// The menu command: assigns a position of the job (or none) to the selected cabinets, worktops, frames
// and custom parts. Answers 0.
int32_t AssignProjectItemCommand();
