/*
 * Lets the user choose one of three presentations for a workpiece and remembers the choice
 * together with the dialog size. Loading reads the preference file first and then checks the
 * matching radio button; OK turns the checked button back into a presentation value and writes the
 * file. The radio item ids and the presentation values must run in the same order, because one is
 * computed from the other.
 */
#include "LWNCBoards/export/WerkstueckDarstellenDialog.h"

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

const char* const kPreferenceFile = "WerkstueckDarstellenDialog.txt";
const char* const kPresentationKey = "Presentation";
constexpr int16_t kListHelpTexts = 11062;

enum : int16_t {
    kTextTitle = 19967, kTextAppearance = 19963, kTextPlain = 19964, kTextRoutings = 19966, kTextRealistic = 19965,
    kHelpPlain = 900, kHelpRealistic = 901, kHelpRoutings = 902, kHelpCancel = 903, kHelpOK = 904,
};

}  // namespace

int32_t WerkstueckDarstellenDialog::CreateLayout()
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    // The id is kept in a member because LoadValues needs it later to attach the help texts.
    fDialogId = layouts.CreateResizableLayout(GetDialogControlString(kTextTitle), false, GetDialogControlString(kCtlOK),
                                              GetDialogControlString(kCtlCancel), true, false);
    layouts.CreateGroupBox(fDialogId, kAppearanceGroup, GetDialogControlString(kTextAppearance), true);
    layouts.SetFirstLayoutItem(fDialogId, kAppearanceGroup);
    layouts.CreateRadioButton(fDialogId, kPlain2D, GetDialogControlString(kTextPlain));
    layouts.SetFirstGroupItem(fDialogId, kAppearanceGroup, kPlain2D);
    layouts.CreateRadioButton(fDialogId, kRoutings3D, GetDialogControlString(kTextRoutings));
    layouts.SetBelowItem(fDialogId, kPlain2D, kRoutings3D, 0, 0);
    layouts.CreateRadioButton(fDialogId, kRealistic3D, GetDialogControlString(kTextRealistic));
    layouts.SetBelowItem(fDialogId, kRoutings3D, kRealistic3D, 0, 0);
    return fDialogId;
}

void WerkstueckDarstellenDialog::LoadValues()
{
    // Has to come first, since the loop at the end checks the button by the value read here.
    ReadPreferences();
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    const struct {
        int16_t item, text;
    } help[] = {{1, kHelpOK}, {2, kHelpCancel}, {kPlain2D, kHelpPlain}, {kRoutings3D, kHelpRoutings},
                {kRealistic3D, kHelpRealistic}};
    for (const auto& h : help)
        layouts.SetHelpText(fDialogId, h.item, GetDialogResourceString(kListHelpTexts, h.text));
    for (int16_t item = kPlain2D; item <= kRealistic3D; ++item)
        SetItemChecked(item, item == kPlain2D + fPresentation);
}

void WerkstueckDarstellenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class may change item, so the comparison below uses the value that came in.
    const int32_t event = item;
    LayoutManagerDialog::DispatchEvent(context, item, data);
    // A click on one radio button sets the state of the whole range, which leaves exactly the
    // clicked one checked; other events leave the buttons alone.
    if (event >= kPlain2D && event <= kRealistic3D)
        for (int16_t radio = kPlain2D; radio <= kRealistic3D; ++radio)
            SetItemChecked(radio, radio == event);
}

void WerkstueckDarstellenDialog::OnOK()
{
    // If none of the buttons is checked, fPresentation keeps its earlier value, and that is what
    // gets saved.
    if (IsItemChecked(kPlain2D))
        fPresentation = kPresentationPlain;
    else if (IsItemChecked(kRoutings3D))
        fPresentation = kPresentationRoutings;
    else if (IsItemChecked(kRealistic3D))
        fPresentation = kPresentationRealistic;
    WritePreferences();
}

void WerkstueckDarstellenDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    // A file without the key gives the plain presentation.
    const int16_t presentation = reader.GetShort(kPresentationKey, kPresentationPlain);
    // A stored number outside the range is ignored and the current value stays; taken over, it
    // would leave LoadValues with no button to check.
    if (presentation >= kPresentationPlain && presentation <= kPresentationRealistic)
        fPresentation = presentation;
}

void WerkstueckDarstellenDialog::WritePreferences()
{
    // A missing Dialogs folder is not made.
    DialogPreferencesWriter writer(kPreferenceFile, false);
    // The size shares the file with the presentation, so both are written through the same writer.
    WriteDialogSize(writer);
    writer.SetShort(kPresentationKey, fPresentation);
}
