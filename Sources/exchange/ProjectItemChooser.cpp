/*
 * Runs the menu command that gives the selected objects one job position. AssignProjectItemCommand
 * fills the model from the job and the first object, and the presenter passes entries and
 * selection to the dialog when its content is initialised. The dialog writes the user's choice
 * straight into the model, so after Run the command reads the result there. The three refer to
 * each other by bare pointer or reference, so they are created in the order model, presenter,
 * dialog and must live until the result is read.
 */
#include "exchange/ProjectItemChooser.h"

#include "core/text/ResourceStrings.h"
#include "exchange/JobDataTracker.h"
#include "exchange/ProjectItemObjects.h"
#include "model/jobdata/JobData.h"
#include "model/jobdata/JobPositionen.h"
#include "model/records/ProjectItemObject.h"
#include "hostobjects/objects/VWSelection.h"
#include "sdk/CharSets.h"

namespace {

enum : int16_t {
    kTextNone = 32055, kTextItem = 23993, kTextHelp = 23994, kTextChoose = 23995, kTextCancel = 19304,
    kTitleAssign = 23996,
};
constexpr const char* kMixedEntry = "---";

}  // namespace

// Model -------------------------------------------------------------------------------------------------

ProjectItemChooserModel::ProjectItemChooserModel(bool /*sample*/)
    : fEntries{"None", "1 - Wall Unit", "2 - Corner Unit", "3 - Utility Unit"}
{
}

void ProjectItemChooserModel::Fill(const ProjectItemObject* firstItem)
{
    const JobData job;
    fEntries.Append(GetControlString(kTextNone));
    fEntries.Append("-");
    fFixedEntries = 2;
    JobPositionen positions;
    CollectJobPositions(positions);
    positions.SortByNumber();
    for (int16_t i = 0; i < positions.GetCount(); ++i) {
        const JobPosition position = positions.GetAt(i);
        fEntries.Append(position.GetNumber() + " - " + position.GetDescription());
    }
    // Entry 0, "None", serves both for no first item and for a number the job does not find. With
    // two fixed entries, position index 3 selects entry 5, and GetPositionIndex turns 5 back into
    // 3.
    fSelected = 0;
    if (!firstItem)
        return;
    const int16_t k = job.FindPositionIndex(firstItem->GetPositionNumber());
    if (k >= 0)
        fSelected = int16_t(k + fFixedEntries);
}

// Presenter ---------------------------------------------------------------------------------------------

void ProjectItemChooserPresenter::UpdateView()
{
    if (!fModel || !fView)
        return;
    fView->SetChoices(fModel->GetEntries());
    fView->SelectChoice(fModel->GetSelectedEntry());
}

void ProjectItemChooserPresenter::AddMixedEntry()
{
    if (fModel)
        fModel->AppendEntry(kMixedEntry);
}

// On an empty list the cast gives -1, which IsSelectionDefinite answers as definite.
void ProjectItemChooserPresenter::SelectLastEntry()
{
    if (fModel)
        fModel->SetSelectedEntry(int16_t(fModel->GetEntries().GetSize() - 1));
}

bool ProjectItemChooserPresenter::IsSelectionDefinite() const
{
    if (!fModel)
        return false;
    const TXStringArray& entries = fModel->GetEntries();
    const int16_t selected = fModel->GetSelectedEntry();
    if (selected < 0 || size_t(selected) >= entries.GetSize())
        return true;
    // A position's entry contains " - " with its blanks, so it cannot equal the mixed entry by
    // chance.
    return !(entries.GetAt(size_t(selected)) == kMixedEntry);
}

// Dialog ------------------------------------------------------------------------------------------------

ProjectItemChooserDialog::ProjectItemChooserDialog(ProjectItemChooserPresenter& presenter) : fPresenter(presenter)
{
    fPresenter.SetView(this);
}

bool ProjectItemChooserDialog::CreateDialogLayout()
{
    if (!CreateDialog(GetDialogTitleString(kTitleAssign), GetDialogControlString(kTextChoose),
                      GetDialogControlString(kTextCancel)))
        return false;
    fLabel.CreateControl(this, GetDialogControlString(kTextItem), -1);
    fEntries.CreateControl(this, 40);
    SetFirstLayoutItem(kLabel);
    SetRightItem(kLabel, kEntries);
    fLabel.SetEdgeBinding(true, false, true, false);
    fEntries.SetEdgeBinding(true, true, true, false);
    const TXString help = GetDialogControlString(kTextHelp);
    fLabel.SetHelpText(help);
    fEntries.SetHelpText(help);
    // The control is bound to the address of the model's field, so the model must outlive the
    // dialog.
    if (ProjectItemChooserModel* model = fPresenter.GetModel())
        fEntries.BindValue(model->SelectedEntryValue());
    return true;
}

void ProjectItemChooserDialog::OnInitializeContent()
{
    fPresenter.UpdateView();
}

void ProjectItemChooserDialog::SetChoices(const TXStringArray& entries)
{
    // Only the text shown is converted to Mac Roman; the model keeps its entries as read, and
    // IsSelectionDefinite compares those.
    for (const TXString& entry : entries)
        fEntries.AddItem(TXString(charsets::Cp1252ToMacRoman(entry.view())));
}

void ProjectItemChooserDialog::SelectChoice(int16_t index)
{
    fEntries.SelectItem(index);
}

int32_t ProjectItemChooserDialog::Run()
{
    return RunDialogLayout("ProjectItemChooserDialog");
}

// Command -----------------------------------------------------------------------------------------------

int32_t AssignProjectItemCommand()
{
    const VWSelection selection;
    ProjectItemObjects items(selection);
    if (items.GetCount() == 0)
        return 0;
    ProjectItemChooserModel model;
    model.Fill(items.GetAt(0));
    ProjectItemChooserPresenter presenter(&model);
    if (items.HasMixedPositionNumbers()) {
        presenter.AddMixedEntry();
        presenter.SelectLastEntry();
    }
    const JobData job;
    ProjectItemChooserDialog dialog(presenter);
    // Taken after the mixed entry is selected: with three positions "---" is entry 5 and its index
    // 3, so "None" (-2) and the positions (0 to 2) all differ from it.
    const int16_t initialIndex = model.GetPositionIndex();
    if (dialog.Run() != 1)
        return 0;
    bool assign = false;
    // An unchanged choice is still written when the job finds the first item's number invalid. A
    // number the job does not find opens the dialog on "None"; if it is also invalid, confirming
    // that clears it from the items.
    if (presenter.IsSelectionDefinite())
        assign = model.DiffersFrom(initialIndex) || !job.IsValidPositionNumber(*items.GetAt(0));
    // A confirmed "---" changes nothing: it names no position, and writing one would give every selected
    // object the last position's number.
    if (assign) {
        UpdateJobDataTracker();
        items.AssignPosition(model);
    }
    return 0;
}
