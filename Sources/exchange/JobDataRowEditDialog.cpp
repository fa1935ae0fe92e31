/*
 * Builds and runs a small three-field dialog. CreateLayout lays out the rows and fills them from
 * fValues, and LoadValues then adds the help texts and sets the first state of OK. While the user
 * types, DispatchEvent keeps OK in step with the number field. OnOK copies the field texts back
 * into fValues, so GetValues returns the given texts until then. The dialog size is read in
 * LoadValues and written only on OK.
 */
#include "exchange/JobDataRowEditDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr const char* kPreferenceFile = "JobDataRowEditDialog.txt";
constexpr int16_t kEditWidthChars = 40;
// One group number shared by the three edit fields, so their left edges line up however long the
// labels are.
constexpr int16_t kEditAlignGroup = 300;
// The job data dialogs take their help texts from this list.
constexpr int16_t kListHelpTexts = 11013;

enum : int16_t {
    kTextOK = 19954, kTextCancel = 19304, kTextNumber = 19686, kTextQuantity = 19687, kTextDescription = 19682,
    kHelpNumber = 4364, kHelpQuantity = 4372, kHelpDescription = 4365, kHelpOK = 4374, kHelpCancel = 4373,
};

}  // namespace

JobDataRowEditDialog::JobDataRowEditDialog(const TXString& title, const TXStringArray& values)
    : fTitle(title), fValues(values)
{
}

int32_t JobDataRowEditDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const int32_t dialog = layouts.CreateResizableLayout(fTitle, false, GetDialogControlString(kTextOK),
                                                         GetDialogControlString(kTextCancel), true, false);
    // Kept because LoadValues runs later and needs the id to set the help texts.
    fDialogId = dialog;
    const struct {
        int16_t label, edit, text;
    } rows[] = {
        {kNumberLabel, kNumber, kTextNumber},
        {kQuantityLabel, kQuantity, kTextQuantity},
        {kDescriptionLabel, kDescription, kTextDescription},
    };
    // Row 0 anchors the layout; each later label hangs below the label before it, so the order of
    // the table is the order on screen.
    for (size_t i = 0; i < std::size(rows); ++i) {
        layouts.CreateStaticText(dialog, rows[i].label, GetDialogControlString(rows[i].text) + ":", -1);
        if (i == 0)
            layouts.SetFirstLayoutItem(dialog, rows[i].label);
        else
            layouts.SetBelowItem(dialog, rows[i - 1].label, rows[i].label, 0, 0);
        // With fewer than three values given, the remaining fields start empty: one value fills
        // the number only.
        layouts.CreateEditText(dialog, rows[i].edit, i < fValues.GetSize() ? fValues.GetAt(i) : TXString(),
                               kEditWidthChars, 1);
        layouts.SetRightItem(dialog, rows[i].label, rows[i].edit, 0, 0);
        layouts.AlignItemEdge(dialog, rows[i].edit, kAlignLeftEdge, kEditAlignGroup, kAlignByResize);
        layouts.SetEdgeBinding(dialog, rows[i].edit, true, true, false, false);
    }
    return dialog;
}

void JobDataRowEditDialog::LoadValues()
{
    ReadPreferences();
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const struct {
        int16_t item, text;
    } help[] = {
        {kNumber, kHelpNumber}, {kQuantity, kHelpQuantity}, {kDescription, kHelpDescription},
        {1, kHelpOK}, {2, kHelpCancel},
    };
    for (const auto& h : help)
        layouts.SetHelpText(fDialogId, h.item, GetDialogResourceString(kListHelpTexts, h.text));
    // Comes after the fields are filled, so a dialog opened without a number starts with OK
    // disabled.
    UpdateOkButton();
}

void JobDataRowEditDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class gets item by reference and may change it, so the number of the event is kept
    // first.
    const int32_t event = item;
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (event == kNumber)
        UpdateOkButton();
}

void JobDataRowEditDialog::OnOK()
{
    CollectValues();
    WritePreferences();
}

// The order here must match the rows of CreateLayout, since values are told apart only by index: 0
// number, 1 quantity, 2 description.
void JobDataRowEditDialog::CollectValues()
{
    fValues.Clear();
    for (int16_t item : {kNumber, kQuantity, kDescription})
        fValues.Append(GetItemText(item));
}

void JobDataRowEditDialog::UpdateOkButton()
{
    // Blanks count as a number: texts are taken as typed.
    EnableItem(1, !GetItemText(kNumber).IsEmpty());
}

void JobDataRowEditDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
}

void JobDataRowEditDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
}
