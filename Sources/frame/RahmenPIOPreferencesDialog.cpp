/*
 * Shows the record format's defaults for a new frame and writes them back on OK. Two row tables
 * drive the code: CreateRows builds the controls from them, LoadValues finds the class pull-downs
 * in the lower one, and OnOK reads that table again to store its texts. The profile names, the
 * section and both flags live in fChoice and fCreate2DPart from construction on. Width, height,
 * pattern kind and the classes are held only by their controls until OnOK reads them. UpdateItems
 * copies the members to the controls, so it must follow each change of fChoice made outside the
 * controls.
 */
#include "frame/RahmenPIOPreferencesDialog.h"

#include "core/files/FolderWalks.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "frame/FrameParameters.h"
#include "frame/LWRahmenPIO.h"
#include "hostobjects/objects/VWClass.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

constexpr int16_t kCtlPreferencesTitle = 20298;
constexpr int16_t kCtlEditSection = 20010;
constexpr int16_t kEditWidth = 20;

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// The colon is for labels beside a control; a check box takes the bare parameter label as its own
// text.
TXString Label(int16_t parameter) { return LWRahmenPIO::GetParameterLabel(parameter) + ":"; }

// The items of one row: label, value control, the parameter shown, and for a class the default entry.
struct Row {
    // A label of 0 marks a check box, which carries its own text. The parameter both picks the
    // label text and indexes the record field. A defaultClass other than 0 marks a class pull-down
    // and is the string id of its first entry.
    int16_t label, value, parameter, defaultClass;
};

// Items 10 to 30; 26 is the check box without a label.
const Row kUpperRows[] = {
    {10, RahmenPIOPreferencesDialog::kWidth, FrameField::kWidth, 0},
    {12, RahmenPIOPreferencesDialog::kHeight, FrameField::kHeight, 0},
    {14, RahmenPIOPreferencesDialog::kPatternKind, FrameField::kPatternKind, 0},
    {16, RahmenPIOPreferencesDialog::kStile, FrameField::kStileProfile, 0},
    {18, RahmenPIOPreferencesDialog::kRail, FrameField::kRailProfile, 0},
    {20, RahmenPIOPreferencesDialog::kCentralStile, FrameField::kCentralStile, 0},
    {22, RahmenPIOPreferencesDialog::kPanel, FrameField::kPanel, 0},
    {24, RahmenPIOPreferencesDialog::kAltPanel, FrameField::kAltPanel, 0},
    {0, RahmenPIOPreferencesDialog::kResizeAltPanel, FrameField::kResizeAltPanel, 0},
    {27, RahmenPIOPreferencesDialog::kFrontBead, FrameField::kFrontBead, 0},
    {29, RahmenPIOPreferencesDialog::kBackBead, FrameField::kBackBead, 0},
};

// Items 31 to 45: the six class pull-downs with their default entries, the section, the 2-D check box.
const Row kLowerRows[] = {
    {31, RahmenPIOPreferencesDialog::kStileClass, FrameField::kStileClass, 31944},
    {32, RahmenPIOPreferencesDialog::kRailClass, FrameField::kRailClass, 31945},
    {35, RahmenPIOPreferencesDialog::kPanelClass, FrameField::kPanelClass, 31946},
    {37, RahmenPIOPreferencesDialog::kAltPanelClass, FrameField::kAltPanelClass, 31947},
    {39, RahmenPIOPreferencesDialog::kFrontBeadClass, FrameField::kFrontBeadClass, 31948},
    {41, RahmenPIOPreferencesDialog::kBackBeadClass, FrameField::kBackBeadClass, 31949},
    {43, RahmenPIOPreferencesDialog::kFrameSection, FrameField::kFrameSection, 0},
    {0, RahmenPIOPreferencesDialog::kCreate2DPart, FrameField::kCreate2DPart, 0},
};

// Relies on the numbering of the items: from kStileClass (33) up, the labelled rows are all
// pull-downs, while kBackBead (30) is still an edit text. kCreate2DPart (45) would pass too, but
// CreateRows sorts out check boxes before asking. A new edit text numbered above 33 would need its
// own case here.
bool IsPullDown(int16_t value)
{
    return value == RahmenPIOPreferencesDialog::kPatternKind || value >= RahmenPIOPreferencesDialog::kStileClass;
}

// Lays out rows below the item given, each value control right of its label; answers the last control.
int16_t CreateRows(int32_t d, const Row* first, const Row* last, int16_t above)
{
    IHostLayoutDialogs& L = Layouts();
    for (const Row* r = first; r != last; ++r) {
        const bool check = r->label == 0;
        if (check)
            L.CreateCheckBox(d, r->value, LWRahmenPIO::GetParameterLabel(r->parameter));
        else {
            L.CreateStaticText(d, r->label, Label(r->parameter), -1);
            if (IsPullDown(r->value))
                L.CreatePullDownMenu(d, r->value, kEditWidth);
            else
                L.CreateEditText(d, r->value, TXString(), kEditWidth);
        }
        // The leftmost item of a row anchors the next one: the label, or the check box itself
        // where there is no label. With above at 0 the row opens the layout. The row of
        // kResizeAltPanel thus hangs below label 24, and label 27 hangs below item 26.
        const int16_t left = check ? r->value : r->label;
        if (above)
            L.SetBelowItem(d, above, left, 0, 0);
        else
            L.SetFirstLayoutItem(d, left);
        if (!check) {
            L.SetRightItem(d, r->label, r->value, 0, 0);
            L.SetEdgeBinding(d, r->value, true, true, false, false);
        }
        above = left;
    }
    return above;
}

// Gathers the file names that ProcessFolder reports, in the order they come; duplicates are
// dropped later, when the pull-down list is put together.
class SectionFiles : public FilesInFolderProcessor {
public:
    void ProcessFile(const TXString& name) override { names.Append(name); }
    TXStringArray names;
};

}  // namespace

// The check box flag is read through fFormat in the initializer list, which works because the
// class declares fFormat before fCreate2DPart. Keep that order.
RahmenPIOPreferencesDialog::RahmenPIOPreferencesDialog()
    : fFormat(TXString(kFrameObjectName)), fCreate2DPart(fFormat.GetBoolAt(FrameField::kCreate2DPart))
{
    fChoice.stile = fFormat.GetTextAt(FrameField::kStileProfile);
    fChoice.rail = fFormat.GetTextAt(FrameField::kRailProfile);
    fChoice.centralStile = fFormat.GetTextAt(FrameField::kCentralStile);
    fChoice.panel = fFormat.GetTextAt(FrameField::kPanel);
    fChoice.altPanel = fFormat.GetTextAt(FrameField::kAltPanel);
    fChoice.frontBead = fFormat.GetTextAt(FrameField::kFrontBead);
    fChoice.backBead = fFormat.GetTextAt(FrameField::kBackBead);
    fChoice.frameSection = fFormat.GetTextAt(FrameField::kFrameSection);
    fChoice.resizeAltPanel = fFormat.GetBoolAt(FrameField::kResizeAltPanel);
}

int32_t RahmenPIOPreferencesDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    fDialogId = L.CreateLayout(GetDialogControlString(kCtlPreferencesTitle), false, GetDialogControlString(kCtlOK),
                               GetDialogControlString(kCtlCancel));
    const int32_t d = fDialogId;
    // The upper block ends with label 29, so the button goes below it, and the lower block in turn
    // starts below the button.
    const int16_t upper = CreateRows(d, std::begin(kUpperRows), std::end(kUpperRows), 0);
    L.CreatePushButton(d, kEditButton, GetDialogControlString(kCtlEditSection));
    L.SetBelowItem(d, upper, kEditButton, 0, 0);
    L.SetEdgeBinding(d, kEditButton, true, true, false, false);
    CreateRows(d, std::begin(kLowerRows), std::end(kLowerRows), kEditButton);
    // CreateRows has bound this control on two edges already; this call comes after it and sets
    // the third one as well.
    L.SetEdgeBinding(d, kFrameSection, true, true, true, false);
    return d;
}

// Puts the default entry first and the document's classes after it in sorted order. A class named
// like the default entry is left out, so it shows once: entry "D" with classes "A", "D", "M" gives
// "D", "A", "M".
void RahmenPIOPreferencesDialog::FillClassPopup(int16_t item, int16_t defaultEntry, int16_t parameter)
{
    ClearChoices(item);
    const TXString entry = GetDialogControlString(defaultEntry);
    TXStringArray names;
    names.Append(entry);
    VWClasses classes;
    classes.Sort();
    for (const TXString& name : classes)
        if (name != entry)
            names.Append(name);
    FillChoices(item, names, 0, 0);
    // An empty default keeps the default entry; a name the document lacks does too.
    const TXString value = fFormat.GetTextAt(parameter);
    if (!value.IsEmpty())
        SelectChoiceByText(item, value);
}

// Joins the fixed choices of the parameter and the files of the partitions folder, each name once.
// Selecting is left to UpdateItems, which finds the entry by its text and so needs this list
// filled first.
void RahmenPIOPreferencesDialog::FillFrameSections()
{
    ClearChoices(kFrameSection);
    TXStringArray names;
    for (const TXString& choice : GetFrameParameterChoices(FrameField::kFrameSection))
        names.Append(choice);
    SectionFiles files;
    files.ProcessFolder(GetFramePartitionsFilePath(TXString()), 1);
    for (const TXString& name : files.names)
        if (names.Find(name) < 0)
            names.Append(name);
    // The stored section stays choosable even without a file of its own ("Standard" divides nothing),
    // so OK never turns it into another.
    if (!fChoice.frameSection.IsEmpty() && names.Find(fChoice.frameSection) < 0)
        names.Insert(0, fChoice.frameSection);
    FillChoices(kFrameSection, names, 0, 0);
}

void RahmenPIOPreferencesDialog::LoadValues()
{
    ClearChoices(kPatternKind);
    TXStringArray kinds;
    for (const TXString& choice : GetFrameParameterChoices(FrameField::kPatternKind))
        kinds.Append(choice);
    FillChoices(kPatternKind, kinds, 0, 0);
    for (const Row& r : kLowerRows)
        if (r.defaultClass)
            FillClassPopup(r.value, r.defaultClass, r.parameter);
    FillFrameSections();

    SetItemText(kWidth, fFormat.GetTextAt(FrameField::kWidth));
    SetItemText(kHeight, fFormat.GetTextAt(FrameField::kHeight));
    // The pattern kind is stored as an index into the choices, not as text. With three choices, 0
    // to 2 are selected; -1 or 3 selects nothing here.
    const int32_t kind = fFormat.GetLongAt(FrameField::kPatternKind);
    if (kind >= 0 && kind < int32_t(kinds.GetSize()))
        SelectChoice(kPatternKind, int16_t(kind));
    UpdateItems();
}

// Leaves width, height, pattern kind and classes alone, since no member holds them: what the user
// has entered there survives a trip through the section dialog.
void RahmenPIOPreferencesDialog::UpdateItems()
{
    SetItemText(kStile, fChoice.stile);
    SetItemText(kRail, fChoice.rail);
    SetItemText(kCentralStile, fChoice.centralStile);
    SetItemText(kPanel, fChoice.panel);
    SetItemText(kAltPanel, fChoice.altPanel);
    SetItemText(kFrontBead, fChoice.frontBead);
    SetItemText(kBackBead, fChoice.backBead);
    SetItemChecked(kResizeAltPanel, fChoice.resizeAltPanel);
    SetItemChecked(kCreate2DPart, fCreate2DPart);
    SelectChoiceByText(kFrameSection, fChoice.frameSection);
    for (int16_t item : {kStile, kRail, kCentralStile, kPanel, kAltPanel, kFrontBead, kBackBead})
        EnableItem(item, false);
    // Without an alternative panel the resize flag is greyed out, but it keeps its value, and OnOK
    // still writes it.
    EnableItem(kResizeAltPanel, !fChoice.altPanel.IsEmpty());
}

void RahmenPIOPreferencesDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    switch (item) {
    case kEditButton: {
        // A cancelled section dialog leaves the values; a section it names is added to the pull-down.
        FrameProfileChoice c = fChoice;
        // The section dialog works on the copy, and only a true result takes it over. A new
        // section has to be in the pull-down before UpdateItems below selects it by text.
        if (ChooseFrameProfiles(c)) {
            fChoice = c;
            const TXString& section = fChoice.frameSection;
            if (!section.IsEmpty() && Layouts().FindChoice(fDialogId, kFrameSection, section) < 0)
                InsertChoiceAt(kFrameSection, section, 0);
        }
        UpdateItems();
        break;
    }
    // This and the two check boxes are mirrored into the members at once. Otherwise the
    // UpdateItems after "Edit..." would put the old state back, and the section dialog would start
    // from an outdated choice.
    case kFrameSection:
        fChoice.frameSection = GetSelectedChoiceText(kFrameSection);
        break;
    case kResizeAltPanel:
        fChoice.resizeAltPanel = IsItemChecked(kResizeAltPanel);
        break;
    case kCreate2DPart:
        fCreate2DPart = IsItemChecked(kCreate2DPart);
        break;
    default:
        break;
    }
}

void RahmenPIOPreferencesDialog::OnOK()
{
    fFormat.SetTextAt(FrameField::kWidth, GetItemText(kWidth));
    fFormat.SetTextAt(FrameField::kHeight, GetItemText(kHeight));
    const int16_t kind = GetSelectedChoiceIndex(kPatternKind);
    // With nothing selected the index is negative, and the stored kind stays as it was.
    if (kind >= 0)
        fFormat.SetTextAt(FrameField::kPatternKind, TXString::FromInt(kind));
    fFormat.SetTextAt(FrameField::kStileProfile, fChoice.stile);
    fFormat.SetTextAt(FrameField::kRailProfile, fChoice.rail);
    fFormat.SetTextAt(FrameField::kCentralStile, fChoice.centralStile);
    fFormat.SetTextAt(FrameField::kPanel, fChoice.panel);
    fFormat.SetTextAt(FrameField::kAltPanel, fChoice.altPanel);
    fFormat.SetTextAt(FrameField::kFrontBead, fChoice.frontBead);
    fFormat.SetTextAt(FrameField::kBackBead, fChoice.backBead);
    fFormat.SetBoolAt(FrameField::kResizeAltPanel, fChoice.resizeAltPanel);
    fFormat.SetBoolAt(FrameField::kCreate2DPart, fCreate2DPart);
    // Stores the six classes and the section as the text shown, unlike the pattern kind. The row
    // with label 0 is the 2-D check box, written as a flag above.
    for (const Row& r : kLowerRows)
        if (r.label)
            fFormat.SetTextAt(r.parameter, GetSelectedChoiceText(r.value));
}
