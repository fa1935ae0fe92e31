/*
 * Lays out the costing dialog, moves its choices between settings file, fields and controls, and
 * hands them to the costing as CostingSettings. LoadValues reads the file into the fields and the
 * fields into the controls; the update methods then grey out what depends on an unchecked box.
 * OnOK takes the way back, from controls to fields to file, and RunCostingDialog copies the fields
 * into the caller's settings once the dialog is confirmed. The fields are thus the link between
 * all steps, and the settings file carries the choices from one run to the next.
 */
#include "lists/costing/KalkulationDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/files/FolderWalks.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "lists/costing/CostingSettings.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kLabelWidth = 20;
constexpr int16_t kNameWidth = 38;
constexpr int16_t kPopupWidth = 35;
constexpr int16_t kIndentWidth = 4;
constexpr int16_t kBlockSpacing = 4;
constexpr int16_t kAlignFields = 111;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Layout

int32_t KalkulationDialog::CreateLayout()
{
    // The units decide whether "Separate costing / unit" is offered.
    CollectUnits();
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t dialog = layouts.CreateLayout(GetDialogTitleString(kTitleCosting), false,
                                                GetDialogControlString(kCtlCostingCalculate),
                                                GetDialogControlString(kCtlCancel));
    fDialogId = dialog;
    // The name row comes first because the basis label below is placed relative to its label.
    CreateNameRow(dialog, kCtlCostingName, kLabelWidth, kNameWidth);
    layouts.CreateStaticText(dialog, kBasisLabel, LabelText(kCtlCostingBasisLabor), kLabelWidth);
    layouts.SetBelowItem(dialog, kNameLabel, kBasisLabel, 0, 0);
    layouts.CreatePullDownMenu(dialog, kBasisPopup, kPopupWidth);
    layouts.SetRightItem(dialog, kBasisLabel, kBasisPopup, 0, 0);
    layouts.CreateStaticText(dialog, kUnitGroupLabel, LabelText(kCtlCostingUnitGroup), kLabelWidth);
    layouts.SetBelowItem(dialog, kBasisLabel, kUnitGroupLabel, 0, 0);
    layouts.CreatePullDownMenu(dialog, kUnitGroupPopup, kPopupWidth);
    layouts.SetRightItem(dialog, kUnitGroupLabel, kUnitGroupPopup, 0, 0);
    layouts.CreateGroupBox(dialog, kWorksheetGroup, LabelText(kCtlCostingWorksheets), true);
    layouts.SetBelowItem(dialog, kUnitGroupLabel, kWorksheetGroup, 0, 0);

    layouts.CreateCheckBox(dialog, kOverwriteBox, LabelText(kCtlCostingOverwrite));
    layouts.SetFirstGroupItem(dialog, kWorksheetGroup, kOverwriteBox);
    // The item the next row is placed under. Both row helpers move it on, so the order of their
    // calls further down is the order of the rows on screen.
    int16_t above = kOverwriteBox;
    auto block = [&](int16_t box, int16_t text) {
        layouts.CreateCheckBox(dialog, box, LabelText(text));
        layouts.SetBelowItem(dialog, above, box, 0, kBlockSpacing);
        above = box;
    };
    // An indented row: an empty text as wide as the indent, the control to its right.
    auto indented = [&](int16_t spacer, int16_t item, auto create) {
        layouts.CreateStaticText(dialog, spacer, TXString(), kIndentWidth);
        layouts.SetBelowItem(dialog, above, spacer, 0, 0);
        create(item);
        layouts.SetRightItem(dialog, spacer, item, 0, 0);
        // The next row hangs from the spacer, not from the control: a following block then starts
        // at the left edge again and a following indented row gets the same indent, not a deeper
        // one.
        above = spacer;
    };
    // Returns the function that creates the control, for indented to call once the spacer stands.
    // The text is captured by value because the parameter is gone by the time the function runs.
    auto check = [&](int16_t text) {
        return [&layouts, dialog, text](int16_t item) { layouts.CreateCheckBox(dialog, item, LabelText(text)); };
    };
    auto radio = [&](int16_t text) {
        return [&layouts, dialog, text](int16_t item) { layouts.CreateRadioButton(dialog, item, LabelText(text)); };
    };
    block(kCalculateMaterialBox, kCtlCostingCalculateMaterial);
    indented(kShowMaterialSpacer, kShowMaterialBox, check(kCtlCostingShowMaterial));
    indented(kShowSubtotalsSpacer, kShowSubtotalsBox, check(kCtlCostingShowSubtotals));
    indented(kMissingMaterialSpacer, kMissingMaterialText, [&](int16_t item) {
        layouts.CreateStaticText(dialog, item, LabelText(kCtlCostingMissingMaterial), kLabelWidth);
    });
    indented(kWarnSpacer, kWarnRadio, radio(kCtlCostingWarn));
    indented(kIncludeSpacer, kIncludeRadio, radio(kCtlCostingInclude));
    block(kCalculateLaborBox, kCtlCostingCalculateLabor);
    indented(kShowLaborSpacer, kShowLaborBox, check(kCtlCostingShowLabor));
    indented(kHideLaborTimeSpacer, kHideLaborTimeBox, check(kCtlHideLaborTime));
    block(kCalculateOverviewBox, kCtlCostingCalculateOverview);
    indented(kShowOverviewSpacer, kShowOverviewBox, check(kCtlCostingShowOverview));

    // Placed below the group box, not inside it. Where the box is not offered the item does not
    // exist, so each later access to it asks HasPerUnitBox first.
    if (HasPerUnitBox()) {
        layouts.CreateCheckBox(dialog, kSeparateCostingBox, LabelText(kCtlCostingSeparate));
        layouts.SetBelowItem(dialog, kWorksheetGroup, kSeparateCostingBox, 0, 0);
    }
    // The shared kAlignFields value ties the name field, both popups and the group box to one left
    // edge.
    for (int16_t item : {int16_t(kNameField), int16_t(kBasisPopup), int16_t(kUnitGroupPopup), int16_t(kWorksheetGroup)})
        layouts.AlignItemEdge(dialog, item, kAlignLeftEdge, kAlignFields, kAlignByShift);
    return dialog;
}

// ---------------------------------------------------------------------------------------------------
// Settings file

void KalkulationDialog::ReadSettingsFile()
{
    // The second argument of each call is the value for a key the file lacks: without a stored
    // file, all sheets and their options are on and separate costing is off.
    DialogPreferencesReader reader(kSettingsFile);
    fListName = reader.GetText("CostingName", TXString());
    fBasis = reader.GetText("CostingBasis", TXString());
    fUnitGroup = reader.GetText("CostingUnitGroup", TXString());
    fOverwrite = reader.GetBool("OverwriteWorksheets", true);
    fCalculateMaterial = reader.GetBool("CalculateMaterial", true);
    fShowMaterial = reader.GetBool("ShowMaterial", true);
    fShowSubtotals = reader.GetBool("ShowSubtotals", true);
    // The key holds the state of "Include", as stored files have it.
    fWarn = reader.GetBool("Warn", true);
    fCalculateLabor = reader.GetBool("CalculateLabor", true);
    fShowLabor = reader.GetBool("ShowLabor", true);
    fHideLaborTime = reader.GetBool("HideLaborTime", true);
    fCalculateOverview = reader.GetBool("CalculateOverview", true);
    fShowOverview = reader.GetBool("ShowOverview", true);
    // A stored true counts only while the box is offered. Otherwise the field is false, and OK
    // writes that false back to the file.
    fPerUnit = HasPerUnitBox() && reader.GetBool("SeparateCosting", false);
}

void KalkulationDialog::WriteSettingsFile() const
{
    // The keys have to match those in ReadSettingsFile letter for letter, or a choice falls back
    // to its default at the next start.
    DialogPreferencesWriter writer(kSettingsFile, false);
    writer.SetText("CostingName", fListName);
    writer.SetText("CostingBasis", fBasis);
    writer.SetText("CostingUnitGroup", fUnitGroup);
    writer.SetBool("OverwriteWorksheets", fOverwrite);
    writer.SetBool("CalculateMaterial", fCalculateMaterial);
    writer.SetBool("ShowMaterial", fShowMaterial);
    writer.SetBool("ShowSubtotals", fShowSubtotals);
    writer.SetBool("Warn", fWarn);
    writer.SetBool("CalculateLabor", fCalculateLabor);
    writer.SetBool("ShowLabor", fShowLabor);
    writer.SetBool("HideLaborTime", fHideLaborTime);
    writer.SetBool("CalculateOverview", fCalculateOverview);
    writer.SetBool("ShowOverview", fShowOverview);
    writer.SetBool("SeparateCosting", fPerUnit);
}

// ---------------------------------------------------------------------------------------------------
// Events

void KalkulationDialog::LoadValues()
{
    // Has to come first: the checks and the popup selections below are taken from the fields it
    // fills.
    ReadSettingsFile();
    // The choice lists are emptied before filling, so loading again does not double their entries.
    fBasisChoices.Clear();
    ListCostCenters(fBasisChoices);
    fUnitGroupChoices.Clear();
    // The two fixed entries go in ahead of the group files. OnOK looks the chosen entry up in this
    // same list, so list and popup must keep the same order.
    fUnitGroupChoices.Append(GetControlString(kCtlAllUnitParts));
    fUnitGroupChoices.Append("-");
    // Every group, as the lists offer them: a group past a cap could not be costed, and a stored one would
    // be replaced by "All Unit parts" on OK.
    CollectFileNames(GetDataFilePath(GetVirtualUnitGroupsSubPath()), fUnitGroupChoices, 1, 0);

    // The stored name is not shown: the first unit's name is proposed.
    SetFieldText(kNameField, FirstUnitName());
    SetItemChecked(kOverwriteBox, fOverwrite);
    SetItemChecked(kCalculateMaterialBox, fCalculateMaterial);
    SetItemChecked(kShowMaterialBox, fShowMaterial);
    SetItemChecked(kShowSubtotalsBox, fShowSubtotals);
    // Only "Include" follows the flag; "Warn" shows the other state so one of the two is always chosen.
    SetItemChecked(kIncludeRadio, fWarn);
    SetItemChecked(kWarnRadio, !fWarn);
    SetItemChecked(kCalculateLaborBox, fCalculateLabor);
    SetItemChecked(kShowLaborBox, fShowLabor);
    SetItemChecked(kHideLaborTimeBox, fHideLaborTime);
    SetItemChecked(kCalculateOverviewBox, fCalculateOverview);
    SetItemChecked(kShowOverviewBox, fShowOverview);
    if (HasPerUnitBox())
        SetItemChecked(kSeparateCostingBox, fPerUnit);
    // Filled only now that both lists are complete, since the selected index is searched in them.
    FillPopup(kBasisPopup, fBasisChoices, IndexOfChoice(fBasisChoices, fBasis));
    FillPopup(kUnitGroupPopup, fUnitGroupChoices, IndexOfUnitGroup());
}

// Brings the enabled states in line with the checks LoadValues has set, as no click has triggered
// the update methods yet. It can also change a check: with "CalculateMaterial" stored as false and
// "CalculateOverview" as true, the overview box opens cleared and grey.
void KalkulationDialog::AfterSetup()
{
    UpdateMaterialRows();
    UpdateLaborRows();
    UpdateOverview();
}

// Runs over item numbers, so the spacers, boxes, text and radio buttons of the material block must
// be numbered without gaps from kShowMaterialSpacer to kIncludeRadio. An unrelated item numbered
// in between would be switched along with them. The checks themselves stay as they are.
void KalkulationDialog::UpdateMaterialRows()
{
    const bool on = IsItemChecked(kCalculateMaterialBox);
    for (int16_t item = kShowMaterialSpacer; item <= kIncludeRadio; ++item)
        EnableItem(item, on);
}

// Relies on consecutive item numbers in the same way, from kShowLaborSpacer to kHideLaborTimeBox.
void KalkulationDialog::UpdateLaborRows()
{
    const bool on = IsItemChecked(kCalculateLaborBox);
    for (int16_t item = kShowLaborSpacer; item <= kHideLaborTimeBox; ++item)
        EnableItem(item, on);
}

// The overview can be chosen only while both material and labour are calculated. Clearing either
// one clears the overview too, and checking it again enables the box but does not bring the check
// back.
void KalkulationDialog::UpdateOverview()
{
    const bool both = IsItemChecked(kCalculateMaterialBox) && IsItemChecked(kCalculateLaborBox);
    if (!both)
        SetItemChecked(kCalculateOverviewBox, false);
    EnableItem(kCalculateOverviewBox, both);
    // Follows last because the overview check may just have been cleared above.
    UpdateShowOverview();
}

// Changes only the enabled state: "Show overview" keeps its check while grey, and OnOK still reads
// it.
void KalkulationDialog::UpdateShowOverview()
{
    const bool on = IsItemChecked(kCalculateOverviewBox) && IsItemChecked(kCalculateMaterialBox) &&
                    IsItemChecked(kCalculateLaborBox);
    EnableItem(kShowOverviewSpacer, on);
    EnableItem(kShowOverviewBox, on);
}

void KalkulationDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // Copied before the base class call, which receives the item by reference and may change it.
    const int32_t event = item;
    AVDialog::DispatchEvent(context, item, data);
    switch (event) {
    case kCalculateMaterialBox:
        // Both updates are needed, as this box governs its own indented rows and also whether the
        // overview is available.
        UpdateMaterialRows();
        UpdateOverview();
        break;
    case kCalculateLaborBox:
        UpdateLaborRows();
        UpdateOverview();
        break;
    case kCalculateOverviewBox: UpdateShowOverview(); break;
    // The host's radio buttons are independent: the two are one choice here.
    case kWarnRadio:
    case kIncludeRadio:
        // Both buttons are set from the event, so a click on the one already chosen leaves it
        // chosen instead of clearing both.
        SetItemChecked(kWarnRadio, event == kWarnRadio);
        SetItemChecked(kIncludeRadio, event == kIncludeRadio);
        break;
    default: break;
    }
}

// Reads grey controls like the others: with "Calculate material" off, fShowMaterial can still be
// true. A reader of the settings has to look at the calculate switch as well as the show switch.
void KalkulationDialog::OnOK()
{
    fListName = GetFieldText(kNameField);
    fBasis = ChosenEntry(kBasisPopup, fBasisChoices);
    fUnitGroup = ChosenEntry(kUnitGroupPopup, fUnitGroupChoices);
    fOverwrite = IsItemChecked(kOverwriteBox);
    fCalculateMaterial = IsItemChecked(kCalculateMaterialBox);
    fShowMaterial = IsItemChecked(kShowMaterialBox);
    fShowSubtotals = IsItemChecked(kShowSubtotalsBox);
    // Read from "Include", the counterpart of LoadValues; taking it from "Warn" would reverse the
    // choice at each OK.
    fWarn = IsItemChecked(kIncludeRadio);
    fCalculateLabor = IsItemChecked(kCalculateLaborBox);
    fShowLabor = IsItemChecked(kShowLaborBox);
    fHideLaborTime = IsItemChecked(kHideLaborTimeBox);
    fCalculateOverview = IsItemChecked(kCalculateOverviewBox);
    fShowOverview = IsItemChecked(kShowOverviewBox);
    fPerUnit = HasPerUnitBox() && IsItemChecked(kSeparateCostingBox);
    // Comes after the last field is set, because the writer stores the fields, not the controls.
    WriteSettingsFile();
}

// ---------------------------------------------------------------------------------------------------

void CostingSettings::Set(const TXString& costingName, const TXString& costingBasis, const TXString& group,
                          bool overwriteSheets, bool separate, bool material, bool materialShown, bool subtotals,
                          bool include, bool labor, bool laborShown, bool hideZeroTime, bool overview,
                          bool overviewShown)
{
    // Eleven switches follow the three texts, so two swapped arguments still compile. Their order
    // is not that of the struct: separate comes right after overwriteSheets, while separateCosting
    // is declared near the end.
    name = costingName;
    basis = costingBasis;
    unitGroup = group;
    overwrite = overwriteSheets;
    separateCosting = separate;
    calculateMaterial = material;
    showMaterial = materialShown;
    showSubtotals = subtotals;
    // The include argument lands in warn, so true means that parts of missing material are costed.
    warn = include;
    calculateLabor = labor;
    showLabor = laborShown;
    hideLaborTime = hideZeroTime;
    calculateOverview = overview;
    showOverview = overviewShown;
}

void CostingSettings::CopyFromDialog(const KalkulationDialog& d)
{
    // The arguments must stay in the order of Set's parameters, with GetSeparateCosting in fifth
    // place.
    Set(d.GetCostingName(), d.GetBasis(), d.GetUnitGroup(), d.GetOverwrite(), d.GetSeparateCosting(),
        d.GetCalculateMaterial(), d.GetShowMaterial(), d.GetShowSubtotals(), d.GetWarn(), d.GetCalculateLabor(),
        d.GetShowLabor(), d.GetHideLaborTime(), d.GetCalculateOverview(), d.GetShowOverview());
}

// Returns false and leaves the settings untouched when the dialog is not confirmed, so a caller
// must check the result before costing. Each call makes a new dialog, which knows earlier choices
// only through the settings file.
bool RunCostingDialog(CostingSettings& settings)
{
    KalkulationDialog dialog;
    if (!dialog.Run())
        return false;
    settings.CopyFromDialog(dialog);
    return true;
}
