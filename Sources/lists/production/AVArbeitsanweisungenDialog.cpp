/*
 * Builds, fills and reads back the settings dialog of the work instructions. CreateLayout collects
 * the units before it lays out the controls, because LoadValues takes the proposed name from them.
 * LoadValues reads the preferences into the members and sets the controls; OnOK goes the other way
 * and writes the same keys to the same file. GetListSettings passes on the members alone, so a
 * change in a control reaches it only after OnOK.
 */
#include "lists/production/AVArbeitsanweisungenDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {
constexpr int16_t kNameWidth = 33;
constexpr int16_t kPopupWidth = 35;
}  // namespace

void AVArbeitsanweisungenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    AVDialog::DispatchEvent(context, item, data);
}

int32_t AVArbeitsanweisungenDialog::CreateLayout()
{
    CollectUnits();
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t dialog = layouts.CreateLayout(GetDialogTitleString(kTitleInstructions), false,
                                                GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel));
    fDialogId = dialog;
    // AVDialog creates this row with its own ids 10 and 11. kNameLabel and kNameField must keep
    // those values, since the next row hangs below the label and the field is aligned with the
    // popups.
    CreateNameRow(dialog, kCtlListName, kLayoutDefaultWidth, kNameWidth);
    layouts.CreateStaticText(dialog, kBasisLabel, LabelText(kCtlCostingBasisLabor), kLayoutDefaultWidth);
    layouts.SetBelowItem(dialog, kNameLabel, kBasisLabel, 0, 0);
    layouts.CreatePullDownMenu(dialog, kBasisPopup, kPopupWidth);
    layouts.SetRightItem(dialog, kBasisLabel, kBasisPopup, 0, 0);
    layouts.CreateStaticText(dialog, kUnitGroupLabel, LabelText(kCtlListUnitGroup), kLayoutDefaultWidth);
    layouts.SetBelowItem(dialog, kBasisLabel, kUnitGroupLabel, 0, 0);
    layouts.CreatePullDownMenu(dialog, kUnitGroupPopup, kPopupWidth);
    layouts.SetRightItem(dialog, kUnitGroupLabel, kUnitGroupPopup, 0, 0);
    layouts.CreateGroupBox(dialog, kWorksheetGroup, LabelText(kCtlWorksheetGroup), true);
    layouts.SetBelowItem(dialog, kUnitGroupLabel, kWorksheetGroup, 0, 0);
    layouts.CreateCheckBox(dialog, kOverwriteBox, LabelText(kCtlOverwriteWorksheets));
    layouts.SetFirstGroupItem(dialog, kWorksheetGroup, kOverwriteBox);
    layouts.CreateCheckBox(dialog, kShowBox, LabelText(kCtlShowWorksheets));
    layouts.SetBelowItem(dialog, kOverwriteBox, kShowBox, 0, 0);
    layouts.CreateCheckBox(dialog, kHideLaborBox, LabelText(kCtlHideLaborTime));
    layouts.SetBelowItem(dialog, kShowBox, kHideLaborBox, 0, 0);
    // Item 20 exists only under this condition, so LoadValues and OnOK ask it again before they
    // touch the box.
    if (HasPerUnitBox()) {
        layouts.CreateCheckBox(dialog, kPerUnitBox, LabelText(kCtlOneListPerCabinet));
        layouts.SetBelowItem(dialog, kWorksheetGroup, kPerUnitBox, 0, 0);
    }
    // The three fields start together, past the longest label, and end with the group.
    for (int16_t item : {kNameField, kBasisPopup, kUnitGroupPopup})
        layouts.AlignItemEdge(dialog, item, kAlignLeftEdge, kAlignFields, kAlignByShift);
    for (int16_t item : {kNameField, kBasisPopup, kUnitGroupPopup, kWorksheetGroup})
        layouts.AlignItemEdge(dialog, item, kAlignRightEdge, kAlignGroup, kAlignByResize);
    return dialog;
}

void AVArbeitsanweisungenDialog::LoadValues()
{
    DialogPreferencesReader reader(kSettingsFile);
    fListName = reader.GetText("ListName", TXString());
    fBasis = reader.GetText("ListBasis", TXString());
    fUnitGroup = reader.GetText("ListUnitGroup", TXString());
    fOverwrite = reader.GetBool("OverwriteWorksheets", true);
    fShow = reader.GetBool("ShowWorksheets", true);
    fHideLaborTime = reader.GetBool("HideLaborTime", true);
    // Without the box the stored value is not even read and the switch is off, whatever the file
    // holds.
    fPerUnit = HasPerUnitBox() && reader.GetBool("PerUnitList", false);

    ListCostCenters(fCostCenterChoices);
    ListUnitGroups();
    // The field proposes the first unit's name, not the stored ListName; it is empty when no unit
    // was collected.
    SetFieldText(kNameField, FirstUnitName());
    SetItemChecked(kOverwriteBox, fOverwrite);
    SetItemChecked(kShowBox, fShow);
    SetItemChecked(kHideLaborBox, fHideLaborTime);
    if (HasPerUnitBox())
        SetItemChecked(kPerUnitBox, fPerUnit);
    // The choice lists and the stored texts must be in place by now, as the index comes from
    // comparing them. A stored cost centre set that is no longer listed gives 0, so the popup
    // shows its first entry.
    FillPopup(kBasisPopup, fCostCenterChoices, IndexOfCostCenter());
    FillPopup(kUnitGroupPopup, fUnitGroupChoices, IndexOfUnitGroup());
}

void AVArbeitsanweisungenDialog::OnOK()
{
    fListName = GetFieldText(kNameField);
    // The entry's text is kept, not its index, so a stored choice still finds its entry after the
    // list has gained or lost others.
    fBasis = ChosenEntry(kBasisPopup, fCostCenterChoices);
    fUnitGroup = ChosenEntry(kUnitGroupPopup, fUnitGroupChoices);
    fOverwrite = IsItemChecked(kOverwriteBox);
    fShow = IsItemChecked(kShowBox);
    fHideLaborTime = IsItemChecked(kHideLaborBox);
    fPerUnit = HasPerUnitBox() && IsItemChecked(kPerUnitBox);
    DialogPreferencesWriter writer(kSettingsFile, false);
    writer.SetText("ListName", fListName);
    writer.SetText("ListBasis", fBasis);
    writer.SetText("ListUnitGroup", fUnitGroup);
    writer.SetBool("OverwriteWorksheets", fOverwrite);
    writer.SetBool("ShowWorksheets", fShow);
    writer.SetBool("HideLaborTime", fHideLaborTime);
    writer.SetBool("PerUnitList", fPerUnit);
}

void AVArbeitsanweisungenDialog::GetListSettings(ListSettings& settings) const
{
    settings.SetInstructionValues(fListName, fBasis, fUnitGroup, fOverwrite, fShow, fHideLaborTime, fPerUnit);
}
