/*
 * Builds the page's check boxes and precision popups and moves their values between the preference
 * file, fValues and the controls. One table pairs each check box with its flag; filling, reading,
 * help texts and the lookup all walk it. The constructor fills fValues from the file, CreatePane
 * has to make the items before LoadValues can show the values, and SaveValues takes the controls
 * back before it writes. The getters answer from fValues, so they see a changed control only after
 * ReadControls.
 */
#include "LWNCBoards/export/NCBearbeitungenTabView.h"

#include <cstring>

#include "LWNCBoards/export/AbstractNCExportDialog.h"
#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kListHelpTexts = 12025;
// The control text of an item is kTextBase + item, its help text kHelpBase + item.
constexpr int16_t kTextBase = 24500;
constexpr int16_t kHelpBase = 5300;
// 24601 would be the text of item 101, but that item is a group and takes no text from the
// resources.
constexpr int16_t kTextTitle = 24601;
constexpr int16_t kPrecisionPopupWidth = 15;
// Lines up the last check box and the two popups.
constexpr int16_t kAlignGroup = 10;

// Check box and flag, in the order the boxes stand in their groups.
struct FlagBox {
    int16_t item;
    int flag;
};
// The numbers leave out 109 and 115, which are groups. CreateBoxGroup makes the boxes from number
// ranges and not from this table, so a new box needs an entry here and a place in a range in
// CreatePane.
constexpr FlagBox kBoxes[] = {
    {102, NCMachiningSwitches::kVerticalCentrePunch}, {103, NCMachiningSwitches::kHorizontalCentrePunch},
    {104, NCMachiningSwitches::kVerticalDrilling}, {105, NCMachiningSwitches::kHorizontalDrilling},
    {106, NCMachiningSwitches::kRectangularPocket}, {107, NCMachiningSwitches::kCircularPocket},
    {108, NCMachiningSwitches::kCircularPocketHorizontal},
    {110, NCMachiningSwitches::kHingeCup}, {111, NCMachiningSwitches::kConnector},
    {112, NCMachiningSwitches::kDrawerPattern}, {113, NCMachiningSwitches::kLineBoring},
    {114, NCMachiningSwitches::kHandlePattern},
    {116, NCMachiningSwitches::kRebate}, {117, NCMachiningSwitches::kGroove},
    {118, NCMachiningSwitches::kHorizontalGroove}, {119, NCMachiningSwitches::kMitre},
    {120, NCMachiningSwitches::kChamfer}, {121, NCMachiningSwitches::kSaw}, {122, NCMachiningSwitches::kCutOut},
};

TXString ItemText(int16_t item) { return GetDialogControlString(int16_t(kTextBase + item)); }

// A frameless group holding the boxes from `first` to `last`, one below the other.
void CreateBoxGroup(int32_t d, int16_t group, const char* name, int16_t first, int16_t last)
{
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, group, name, false);
    for (int16_t item = first; item <= last; ++item) {
        L.CreateCheckBox(d, item, ItemText(item));
        // Each box hangs below item - 1, so the numbers in a group must run without a gap: 103
        // goes below 102.
        if (item == first)
            L.SetFirstGroupItem(d, group, item);
        else
            L.SetBelowItem(d, int16_t(item - 1), item, 0, 0);
    }
}

void FillPrecisions(int32_t d, int16_t popup, const NCGenauigkeit& precision)
{
    IHostLayoutDialogs& L = Layouts();
    // The old choices go first, or a second LoadValues would add the texts again.
    L.RemoveAllChoices(d, popup);
    const TXStringArray texts = precision.GetTexts();
    for (size_t i = 0; i < texts.GetSize(); ++i)
        L.InsertChoice(d, popup, texts.GetAt(i), int16_t(i));
    // The index has to count in the order of GetTexts, because the choices were inserted at those
    // positions.
    L.SelectChoice(d, popup, precision.GetIndex(), true);
}

void ReadPrecision(int32_t d, int16_t popup, NCGenauigkeit& precision)
{
    IHostLayoutDialogs& L = Layouts();
    const int16_t selected = L.GetSelectedChoice(d, popup);
    // With nothing chosen the precision keeps its value.
    if (selected < 0)
        return;
    const TXString text = L.GetChoiceText(d, popup, selected);
    const TXStringArray texts = precision.GetTexts();
    // The choice is matched by its text, ignoring case, and the precision gets its own spelling
    // back. A text that matches none leaves it unchanged.
    for (size_t i = 0; i < texts.GetSize(); ++i)
        if (texts.GetAt(i).EqualNoCase(text.view())) {
            precision.SetText(texts.GetAt(i));
            return;
        }
}

}  // namespace

// The owner must have its name before the page is constructed, because the body already asks it
// for the preference file. For an owner named "Export" the default answer is
// "Export\RoutingOutput.txt".
NCBearbeitungenTabView::NCBearbeitungenTabView(int16_t paneId, AbstractNCExportDialog* owner)
    : fPaneId(paneId), fOwner(owner)
{
    DialogPreferencesReader reader(GetPreferenceFileName());
    // Inside a constructor this virtual call reaches this class's version, even when a derived
    // object is being built.
    ReadPreferences(reader);
}

TXString NCBearbeitungenTabView::GetPreferenceFileName() const
{
    return fOwner ? fOwner->GetPreferenceFileName(kPreferenceFile) : TXString(kPreferenceFile);
}

// The number kept by CreatePane serves while no dialog object is attached.
int32_t NCBearbeitungenTabView::HostDialogId() const { return fDialog ? fDialog->GetDialogId() : fDialogId; }

int16_t NCBearbeitungenTabView::GetCheckBox(int flag)
{
    for (const FlagBox& box : kBoxes)
        if (box.flag == flag)
            return box.item;
    return 0;
}

int16_t NCBearbeitungenTabView::CreatePane(int32_t d)
{
    fDialogId = d;
    IHostLayoutDialogs& L = Layouts();
    L.CreateGroupBox(d, fPaneId, GetDialogControlString(kTextTitle), false);
    const TXString intro = ItemText(kIntro);
    L.CreateStaticText(d, kIntro, intro, int16_t(intro.GetLength() + 1));
    L.SetFirstGroupItem(d, fPaneId, kIntro);
    // The three box groups stand side by side below the intro; the fourth group, with the popups,
    // goes below the first.
    CreateBoxGroup(d, kGroup1, "Gruppe1", 102, 108);
    L.SetBelowItem(d, kIntro, kGroup1, 0, 0);
    CreateBoxGroup(d, kGroup2, "Gruppe2", 110, 114);
    L.SetRightItem(d, kGroup1, kGroup2, 0, 0);
    CreateBoxGroup(d, kGroup3, "Gruppe3", 116, 122);
    L.SetRightItem(d, kGroup2, kGroup3, 0, 0);

    L.CreateGroupBox(d, kGroup4, "Gruppe4", false);
    L.SetBelowItem(d, kGroup1, kGroup4, 0, 0);
    L.CreateStaticText(d, kPolyLineLabel, ItemText(kPolyLineLabel), -1);
    L.SetFirstGroupItem(d, kGroup4, kPolyLineLabel);
    L.CreatePullDownMenu(d, kPolyLinePopup, kPrecisionPopupWidth);
    L.SetRightItem(d, kPolyLineLabel, kPolyLinePopup, 0, 0);
    L.CreateStaticText(d, kToolLabel, ItemText(kToolLabel), -1);
    L.SetBelowItem(d, kPolyLineLabel, kToolLabel, 0, 0);
    L.CreatePullDownMenu(d, kToolPopup, kPrecisionPopupWidth);
    L.SetRightItem(d, kToolLabel, kToolPopup, 0, 0);
    for (int16_t item : {int16_t(114), int16_t(kPolyLinePopup), int16_t(kToolPopup)})
        L.AlignItemEdge(d, item, kAlignRightEdge, kAlignGroup, kAlignByResize);
    return -1;
}

void NCBearbeitungenTabView::SetHelpTexts()
{
    const int32_t d = HostDialogId();
    // Box 102 takes its help from text 5402, the popups 125 and 127 from 5425 and 5427.
    for (const FlagBox& box : kBoxes)
        Layouts().SetHelpText(d, box.item, GetDialogResourceString(kListHelpTexts, int16_t(kHelpBase + box.item)));
    for (int16_t item : {int16_t(kPolyLinePopup), int16_t(kToolPopup)})
        Layouts().SetHelpText(d, item, GetDialogResourceString(kListHelpTexts, int16_t(kHelpBase + item)));
}

void NCBearbeitungenTabView::LoadValues()
{
    const int32_t d = HostDialogId();
    for (const FlagBox& box : kBoxes)
        Layouts().SetBooleanItem(d, box.item, fValues.flags.IsOn(box.flag));
    FillPrecisions(d, kPolyLinePopup, fValues.polyLinePrecision);
    FillPrecisions(d, kToolPopup, fValues.toolPrecision);
}

void NCBearbeitungenTabView::ReadControls()
{
    const int32_t d = HostDialogId();
    for (const FlagBox& box : kBoxes)
        fValues.flags.Set(box.flag, Layouts().GetBooleanItem(d, box.item));
    ReadPrecision(d, kPolyLinePopup, fValues.polyLinePrecision);
    ReadPrecision(d, kToolPopup, fValues.toolPrecision);
}

void NCBearbeitungenTabView::SaveValues()
{
    // Without this step the file would get the values of the last load or read instead of what the
    // controls show now.
    ReadControls();
    DialogPreferencesWriter writer(GetPreferenceFileName(), false);
    WritePreferences(writer);
}

void NCBearbeitungenTabView::AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group)
{
    // A page without a dialog object has nothing to relay through and does nothing.
    if (fDialog)
        fDialog->RelayTabViewCall(dialogId, tabControl, group);
}

void NCBearbeitungenTabView::ReadPreferences(DialogPreferencesReader& reader) { fValues.Read(reader); }

void NCBearbeitungenTabView::WritePreferences(DialogPreferencesWriter& writer) { fValues.Write(writer); }
