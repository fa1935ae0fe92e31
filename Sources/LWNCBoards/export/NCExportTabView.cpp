/*
 * Runs the page of the NC export dialog on which the user picks the target folder, the program
 * name, the parts, the formatting, the size limits and the grouping. SetUp gathers the selection
 * and the units of the drawing, CreatePane lays the controls out, and LoadValues moves the members
 * into them. From then on DispatchEvent reacts to a control and ends in UpdateControls, which
 * first reads the controls back into the members and then adjusts what is enabled or shown. Row i
 * of the unit list stands for fUnits[i], so the two must keep the same order. Preference texts are
 * converted between the dialog's charset and the Windows charset as they are read and written.
 */
#include "LWNCBoards/export/NCExportTabView.h"

#include <algorithm>
#include <array>
#include <string>

#include "LWNCBoards/export/NCExportPageOwner.h"
#include "dialogs/LayoutManagerDialog.h"
#include "LWNCBoards/machinings/PartLayoutLayerName.h"
#include "LWNCBoards/machinings/NCWorkpieceSearch.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/FileDialogs.h"
#include "core/files/FileOperations.h"
#include "core/settings/HostInformation.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostTraversal.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

// Cutting-list keywords of the part layout layers.
constexpr int16_t kKeyPartsSuffix = 18850;  // "-Parts"
constexpr int16_t kKeyUnitSuffix = 18900;   // "-Unit"

constexpr int16_t kNumberWidth = 5;
constexpr int16_t kDimensionWidth = 10;
// The alignment group of the two number edits and of the three dimension edits.
constexpr int16_t kAlignNumbers = 1;
constexpr int16_t kAlignDimensions = 2;
// The group of the folder and name edits, which are aligned at their left edge.
constexpr int16_t kAlignEdits = 3;

// Pairs a control of the page with the number of its text in the help string list.
struct HelpText {
    int16_t item;
    int16_t text;
};
// In the order they are set; the Deririd variant stops after the finished size of the opposite side.
constexpr HelpText kHelpTexts[] = {
    {29, 5332}, {30, 5333}, {31, 5327}, {22, 5329}, {23, 5328}, {25, 5330}, {24, 5338}, {33, 5325},
    {34, 5331}, {35, 5324}, {36, 5326}, {37, 5323}, {38, 5335}, {39, 5337}, {60, 5336}, {48, 5334},
    {49, 5340}, {40, 5339}, {55, 5344}, {54, 5347}, {56, 5343}, {57, 5346}, {43, 5341}, {44, 5342},
    {58, 5345}, {70, 5349}, {71, 5352}, {72, 5351}, {73, 5350}, {74, 5353}, {77, 23413}, {78, 23411},
    {76, 23412}, {77, 23413},
};
// A count of table entries, not an item number: entries 0 to 24 are used, the last being item 58,
// and entry 25 with item 70 is the first one left out. Inserting an entry further up means raising
// this number.
constexpr size_t kDeriridHelpEnd = 25;

// The groups within which one choice excludes the others, used by DispatchEvent. The formatting
// group has three buttons, so its fourth place is filled with 0, which is skipped when the buttons
// are set.
constexpr std::array<std::array<int16_t, 4>, 3> kRadioGroups = {{
    {NCExportTabView::kAllPartsFrom, NCExportTabView::kAllOnLayer, NCExportTabView::kOnlySelected,
     NCExportTabView::kAllButSelected},
    {NCExportTabView::kNoPart, NCExportTabView::kAsSpecified, NCExportTabView::kAllParts, 0},
    {NCExportTabView::kGroupNone, NCExportTabView::kGroupByUnit, NCExportTabView::kGroupByMaterial,
     NCExportTabView::kGroupByConfiguration},
}};

TXString Control(int16_t id) { return GetDialogControlString(id); }

// Works on its by-value parameter, so the caller's text keeps its charset. FromDialogCharset does
// the same in the opposite direction.
TXString ToDialogCharset(TXString text)
{
    ConvertTextToMacCharset(text);
    return text;
}

TXString FromDialogCharset(TXString text)
{
    ConvertTextToWindowsCharset(text);
    return text;
}

}  // namespace

// Returns what lies between prefix and suffix, or an empty text when either is missing. With
// prefix "A-" and suffix "-Unit", "A-Base-Unit" gives "Base", while "Base-Unit" gives nothing. A
// name made of prefix and suffix alone also gives an empty text, so callers can treat empty as
// "not a unit layer".
TXString StripLayerAffixes(const TXString& name, const TXString& prefix, const TXString& suffix)
{
    TXString rest = name;
    if (!prefix.IsEmpty()) {
        if (!rest.BeginsWith(prefix.view()))
            return TXString();
        rest = rest.Mid(prefix.GetLength());
    }
    // Tested on the remainder after the prefix was cut off, so the suffix cannot overlap the
    // prefix and the length passed to Left does not become negative.
    if (rest.IsEmpty() || !rest.EndsWith(suffix.view()))
        return TXString();
    return rest.Left(rest.GetLength() - suffix.GetLength());
}

// Tries the unit suffix first and the parts suffix second, so both kinds of layer lead to the same
// unit name. The result is empty when neither fits.
TXString UnitNameFromLayerName(const TXString& layerName, const TXString& prefix)
{
    TXString unit = StripLayerAffixes(layerName, prefix, GetCuttingListKeyString(kKeyUnitSuffix));
    if (unit.IsEmpty())
        unit = StripLayerAffixes(layerName, prefix, GetCuttingListKeyString(kKeyPartsSuffix));
    return unit;
}

// Compares the plain name first and then asks IsPartLayoutLayerOf for each suffix, which covers
// layers whose name is not simply prefix, unit and suffix joined together.
bool IsUnitLayer(const TXString& layerName, const TXString& prefix, const TXString& unit)
{
    // UnitNameFromLayerName returns an empty text for a layer that belongs to no unit. Without
    // this test an empty unit would match each such layer.
    if (unit.IsEmpty())
        return false;
    if (UnitNameFromLayerName(layerName, prefix) == unit)
        return true;
    for (const int16_t suffix : {kKeyUnitSuffix, kKeyPartsSuffix})
        if (IsPartLayoutLayerOf(layerName, prefix, unit, GetCuttingListKeyString(suffix)))
            return true;
    return false;
}

// A strict order, as sorting demands: equal names return false both ways round. The counts play no
// part.
bool CompareUnitEntries(const NCUnitEntry& a, const NCUnitEntry& b) { return a.unitName.CompareExact(b.unitName.view()) < 0; }

// Adds to counts without emptying it, in the order of the instances; a caller that wants a fresh
// table has to clear it first.
void CopyUnitInstances(const SchrankInstances& instances, NCUnitInstanceCounts& counts)
{
    for (size_t i = 0; i < instances.GetSize(); ++i) {
        const SchrankInstance& entry = instances.GetAt(i);
        counts.Add(entry.GetName(), entry.GetCount());
    }
}

NCExportTabView::NCExportTabView(int16_t paneId, NCExportPageOwner* owner) : fPaneId(paneId), fOwner(owner) {}

// Before a dialog is attached, the number stored by CreatePane is used, so the layout calls also
// work at that stage.
int32_t NCExportTabView::HostDialogId() const { return fDialog ? fDialog->GetDialogId() : fDialogId; }

// Without an owner the page behaves as the full variant, with the list check boxes and the
// grouping group.
bool NCExportTabView::IsDeririd() const { return fOwner && fOwner->IsDeriridExport(); }

// False without an owner, which keeps the list check boxes hidden in UpdateControls.
bool NCExportTabView::IsCurrentTab() const { return fOwner && fOwner->GetCurrentPage() == fPaneId; }

// Name and count are joined by a tab, for example "Base", a tab and "3". FillUnitList and
// OnUnitCountEdited both use this text, so an edited row looks like a freshly filled one.
TXString NCExportTabView::GetUnitEntryText(const NCUnitEntry& entry)
{
    // Unit names are layer names, in the system set: the dialog shows them in its own.
    return ToDialogCharset(entry.unitName) + "\t" + TXString(std::to_string(entry.count));
}

// Each item is created before it is placed or used as an anchor for another, and that order has to
// be kept when controls are added. Controls missing from the Deririd variant are not created at
// all, so the other methods must leave them out as well.
int16_t NCExportTabView::CreatePane(int32_t d)
{
    // Stored first because HostDialogId falls back on it while no dialog is attached.
    fDialogId = d;
    IHostLayoutDialogs& L = Layouts();
    const bool deririd = IsDeririd();
    L.CreateGroupBox(d, fPaneId, Control(kCtlNCExportPane), true);
    L.CreateGroupBox(d, kOutputGroup, Control(kCtlNCOutput), true);
    L.CreateGroupBox(d, kObjectsGroup, Control(kCtlNCObjects), true);
    L.CreateGroupBox(d, kFormattingGroup, Control(kCtlNCFormatting), true);
    L.CreateGroupBox(d, kIgnoreGroup, Control(kCtlNCIgnoreParts), true);
    L.SetFirstGroupItem(d, fPaneId, kOutputGroup);
    L.SetBelowItem(d, kOutputGroup, kObjectsGroup, 0, 0);
    L.SetRightItem(d, kObjectsGroup, kFormattingGroup, 0, 0);
    if (!deririd) {
        L.CreateGroupBox(d, kGroupingGroup, Control(kCtlNCGrouping), true);
        L.SetBelowItem(d, kFormattingGroup, kGroupingGroup, 0, 0);
    }
    L.SetBelowItem(d, kObjectsGroup, kIgnoreGroup, 0, 0);

    // Output.
    for (int16_t opener = 62; opener <= 66; ++opener)
        L.CreateStaticText(d, opener, TXString(), 0);
    // An empty text opens the group, so that the first visible row can be placed relative to it
    // with an offset of its own, here -4. The objects, formatting and ignore groups begin in the
    // same way with 63, 64 and 65.
    L.SetFirstGroupItem(d, kOutputGroup, 62);
    L.CreateStaticText(d, kFolderLabel, Control(kCtlNCFolder), 8);
    L.SetBelowItem(d, 62, kFolderLabel, 0, -4);
    L.CreateEditText(d, kFolder, TXString(), 50, 1);
    L.SetRightItem(d, kFolderLabel, kFolder, 0, 0);
    L.CreateStaticText(d, kNameLabel, Control(kCtlNCName), 11);
    L.SetBelowItem(d, kFolderLabel, kNameLabel, 0, 0);
    L.CreateEditText(d, kName, TXString(), 55, 1);
    L.SetRightItem(d, kNameLabel, kName, 0, 0);
    L.CreatePushButton(d, kChoose, Control(kCtlNCChoose));
    L.SetRightItem(d, kName, kChoose, 0, 0);
    if (!deririd) {
        L.CreateCheckBox(d, kWorkList, Control(kCtlNCCreateWorklist));
        L.SetBelowItem(d, kNameLabel, kWorkList, 0, 0);
        L.CreateCheckBox(d, kCuttingInfo, Control(kCtlNCCreateCuttingInfo));
        L.SetRightItem(d, kWorkList, kCuttingInfo, 5, 0);
        L.CreateCheckBox(d, kCumulate, Control(kCtlNCCumulate));
        L.SetRightItem(d, kCuttingInfo, kCumulate, 5, 0);
    }
    L.CreateCheckBox(d, kShowPrograms, Control(kCtlNCShowPrograms));
    // The Deririd variant has no work list box to hang this one under, so it moves up below the
    // name label.
    L.SetBelowItem(d, deririd ? int16_t(kNameLabel) : int16_t(kWorkList), kShowPrograms, 0, 0);
    // Created with the warning as its text; UpdateControls empties it and writes it again only
    // while the amount is not positive.
    L.CreateStaticText(d, kMessage, Control(kCtlNCAmountPositive), -1);
    L.SetBelowItem(d, kShowPrograms, kMessage, 0, 0);

    // Objects.
    L.SetFirstGroupItem(d, kObjectsGroup, 63);
    L.CreateRadioButton(d, kAllPartsFrom, Control(kCtlNCAllPartsFrom));
    L.SetBelowItem(d, 63, kAllPartsFrom, 0, -5);
    L.CreateListBrowser(d, kUnitList, 25, 7);
    L.SetBelowItem(d, kAllPartsFrom, kUnitList, 4, 0);
    L.CreateEditReal(d, kUnitCount, kEditKindReal, 1, kNumberWidth);
    L.SetRightItem(d, kUnitList, kUnitCount, 0, 0);
    L.CreateCheckBox(d, kDeleteLayers, Control(kCtlNCDeleteLayers));
    L.SetBelowItem(d, kUnitList, kDeleteLayers, 0, 0);
    L.CreateRadioButton(d, kAllOnLayer, Control(kCtlNCAllOnLayer));
    // The list above is indented by 4 under its radio button and the delete box follows that
    // indent; -4 brings this button back in line with the first one.
    L.SetBelowItem(d, kDeleteLayers, kAllOnLayer, -4, 1);
    L.CreateRadioButton(d, kOnlySelected, Control(kCtlNCOnlySelected));
    L.SetBelowItem(d, kAllOnLayer, kOnlySelected, 0, 0);
    L.CreateRadioButton(d, kAllButSelected, Control(kCtlNCAllButSelected));
    L.SetBelowItem(d, kOnlySelected, kAllButSelected, 0, 0);
    L.CreateStaticText(d, kAmountLabel, Control(kCtlNCAmount), -1);
    L.SetRightItem(d, kOnlySelected, kAmountLabel, 12, 0);
    L.CreateEditReal(d, kAmount, kEditKindReal, 1, kNumberWidth);
    L.SetRightItem(d, kAmountLabel, kAmount, 0, 0);

    // Formatting.
    L.SetFirstGroupItem(d, kFormattingGroup, 64);
    L.CreateRadioButton(d, kNoPart, Control(kCtlNCNoPart));
    L.SetBelowItem(d, 64, kNoPart, 0, -5);
    L.CreateRadioButton(d, kAsSpecified, Control(kCtlNCAsSpecified));
    L.SetBelowItem(d, kNoPart, kAsSpecified, 0, 0);
    L.CreateRadioButton(d, kAllParts, Control(kCtlNCAllParts));
    L.SetBelowItem(d, kAsSpecified, kAllParts, 0, 0);
    L.CreateCheckBox(d, kSeparate, Control(kCtlNCSeparateFormatting));
    L.SetBelowItem(d, kAllParts, kSeparate, 3, -1);
    L.CreateStaticText(d, kAddLengthLabel, Control(kCtlNCAddLength), -1);
    // Takes back the indent of 3 given to the separate box, so the label stands at the left edge
    // of the radio buttons again.
    L.SetBelowItem(d, kSeparate, kAddLengthLabel, -3, 2);
    L.CreateEditReal(d, kAddLength, kEditKindDimension, 0, kDimensionWidth);
    L.SetRightItem(d, kAddLengthLabel, kAddLength, 0, 0);
    L.CreateStaticText(d, kAddWidthLabel, Control(kCtlNCAddWidth), -1);
    L.SetBelowItem(d, kAddLengthLabel, kAddWidthLabel, 0, 0);
    L.CreateEditReal(d, kAddWidth, kEditKindDimension, 0, kDimensionWidth);
    L.SetRightItem(d, kAddWidthLabel, kAddWidth, 0, 0);
    L.CreateCheckBox(d, kOppositeFinished, Control(kCtlNCOppositeFinished));
    L.SetBelowItem(d, kAddWidthLabel, kOppositeFinished, 0, 0);
    L.CreateCheckBox(d, kMainFinished, Control(kCtlNCMainFinished));
    L.SetBelowItem(d, kOppositeFinished, kMainFinished, 0, 0);
    L.CreateCheckBox(d, kJoining, Control(kCtlNCJoining));
    L.SetBelowItem(d, kMainFinished, kJoining, 0, 0);
    L.CreateStaticText(d, kJointingAddLabel, Control(kCtlNCJointingAdd), 13);
    L.SetBelowItem(d, kJoining, kJointingAddLabel, 3, -1);
    L.CreateEditReal(d, kJointingAdd, kEditKindDimension, 0, kDimensionWidth);
    L.SetRightItem(d, kJointingAddLabel, kJointingAdd, 0, 0);

    // Grouping.
    if (!deririd) {
        // LoadValues and SaveValues address these four buttons as kGroupNone + 0 to 3, so their
        // numbers must stay consecutive and in the order of the folder strategies.
        L.CreateRadioButton(d, kGroupNone, Control(kCtlNCGroupNone));
        L.SetFirstGroupItem(d, kGroupingGroup, kGroupNone);
        L.CreateRadioButton(d, kGroupByUnit, Control(kCtlNCGroupByUnit));
        L.SetBelowItem(d, kGroupNone, kGroupByUnit, 0, 0);
        L.CreateRadioButton(d, kGroupByMaterial, Control(kCtlNCGroupByMaterial));
        L.SetBelowItem(d, kGroupByUnit, kGroupByMaterial, 0, 0);
        L.CreateRadioButton(d, kGroupByConfiguration, Control(kCtlNCGroupByConfiguration));
        L.SetBelowItem(d, kGroupByMaterial, kGroupByConfiguration, 0, 0);
        L.CreateCheckBox(d, kFormattingFolders, Control(kCtlNCFormattingFolders));
        L.SetBelowItem(d, kGroupByConfiguration, kFormattingFolders, 0, 0);
    }

    // Ignore parts.
    L.SetFirstGroupItem(d, kIgnoreGroup, 65);
    L.CreateStaticText(d, kLengthLabel, Control(kCtlNCLengthLessThan), 18);
    L.SetBelowItem(d, 65, kLengthLabel, 0, -4);
    L.CreateEditReal(d, kLengthLimit, kEditKindDimension, 0, kDimensionWidth);
    L.SetRightItem(d, kLengthLabel, kLengthLimit, 0, 0);
    L.CreateStaticText(d, kWidthLabel, Control(kCtlNCWidthLessThan), 18);
    L.SetBelowItem(d, kLengthLabel, kWidthLabel, 0, 0);
    L.CreateEditReal(d, kWidthLimit, kEditKindDimension, 0, kDimensionWidth);
    L.SetRightItem(d, kWidthLabel, kWidthLimit, 0, 0);
    L.CreateCheckBox(d, kIgnoreWithoutRoutings, Control(kCtlNCWithoutRoutings));
    L.SetBelowItem(d, kWidthLabel, kIgnoreWithoutRoutings, 0, 0);

    // Alignment comes last, when the edits have been created and placed. Each loop uses its own
    // alignment group, so the left-aligned edits, the number edits and the dimension edits are
    // lined up separately.
    for (int16_t item : {int16_t(kFolder), int16_t(kName)})
        L.AlignItemEdge(d, item, kAlignLeftEdge, kAlignEdits, kAlignByShift);
    for (int16_t item : {int16_t(kUnitCount), int16_t(kAmount)})
        L.AlignItemEdge(d, item, kAlignRightEdge, kAlignNumbers, kAlignByShift);
    for (int16_t item : {int16_t(kAddLength), int16_t(kAddWidth), int16_t(kJointingAdd)})
        L.AlignItemEdge(d, item, kAlignRightEdge, kAlignDimensions, kAlignByShift);
    return -1;
}

// The attached dialog does the work; without one the call has no effect.
void NCExportTabView::AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(dialogId, tabControl, group);
}

// Works through the table in order. The Deririd variant leaves the loop early and also passes over
// the three list check boxes, because CreatePane did not create them.
void NCExportTabView::SetHelpTexts()
{
    const int32_t d = HostDialogId();
    const bool deririd = IsDeririd();
    for (size_t i = 0; i < std::size(kHelpTexts); ++i) {
        if (deririd && i >= kDeriridHelpEnd)
            break;
        const int16_t item = kHelpTexts[i].item;
        if (deririd && (item == kWorkList || item == kCuttingInfo || item == kCumulate))
            continue;
        Layouts().SetHelpText(d, item, GetDialogResourceString(kListNCExportHelp, kHelpTexts[i].text));
    }
}

// ---------------------------------------------------------------------------------------------
// Set-up

void NCExportTabView::SetUp()
{
    // The selection decides later whether the two selection buttons can be used: LoadValues
    // enables them only if at least one object was collected here.
    CollectSelectedWorkpieceGroups();
    // Has to come before the layers are searched, because a layer becomes a unit only through the
    // counts collected here.
    fInstances.Collect();
    // Searches with an empty prefix, so a layer name has to begin directly with the unit name.
    CollectUnitsFromLayers(TXString());
    // Stays empty until ReadPreferences or an edit of the name fills it; SetDefaults sets
    // fProgramName but not this one.
    fRememberedName.Clear();
    SetDefaults();
}

// Keeps the selected objects that HasSingleNCWorkpiece accepts and passes over the others, so a
// selection without such an object counts as no selection on this page.
void NCExportTabView::CollectSelectedWorkpieceGroups()
{
    for (MCObjectHandle object : Host().Traversal().SelectedObjects())
        if (HasSingleNCWorkpiece(object))
            fWorkpieceGroups.Append(VWObjectHandle(object));
}

// Builds fUnits in three passes: layers are turned into unit names with counts, counts of repeated
// cabinets are corrected, and the result is sorted. Units are appended to whatever fUnits already
// holds.
void NCExportTabView::CollectUnitsFromLayers(const TXString& prefix)
{
    IHostDocument& doc = Host().Document();
    for (MCObjectHandle layer = Host().Classes().FirstLayer(); layer; layer = doc.NextObject(layer)) {
        if (doc.GetObjectType(layer) != ObjectType::kLayer)
            continue;
        const TXString name = doc.GetObjectName(layer);
        TXString unit = UnitNameFromLayerName(name, prefix);
        if (unit.IsEmpty())
            continue;
        // The layer of a long unit name has a shortened name: the unit is the counted one it belongs to.
        if (fInstances.GetCount(unit) == 0)
            for (size_t i = 0; i < fInstances.GetSize(); ++i)
                if (IsUnitLayer(name, prefix, fInstances.GetAt(i).GetName())) {
                    // Takes the full counted name, so that the lookup below and the list use it
                    // instead of the shortened one from the layer.
                    unit = fInstances.GetAt(i).GetName();
                    break;
                }
        // Looked up after the name may have been replaced, since the shortened name itself has no
        // count.
        int32_t count = fInstances.GetCount(unit);
        // A later cabinet of a counted name has layers of its own, "<name> (2)": it is one cabinet of them.
        if (count == 0) {
            // Recognises a name that ends in a number in brackets. For "Base (2)" the bracket part
            // starts at 4 and the size 8 exceeds 7; the first character from position 6 that is
            // not a digit is the ")" at 7, which is the last one. "Base ()" fails on its size of
            // 7. In addition "Base" itself must be counted more than once, otherwise the brackets
            // are taken as part of an ordinary name.
            const std::string& text = unit.bytes();
            const size_t open = text.rfind(" (");
            if (open != std::string::npos && text.size() > open + 3 && text.back() == ')' &&
                text.find_first_not_of("0123456789", open + 2) == text.size() - 1 &&
                fInstances.GetCount(TXString(text.substr(0, open))) > 1)
                count = 1;
        }
        // A layer whose unit has no instance in the drawing is left out of the list.
        if (count != 0)
            fUnits.push_back({unit, count});
    }
    // The first cabinet of such a name keeps the instances the later ones do not stand for.
    for (NCUnitEntry& entry : fUnits) {
        // Counts the entries named like this one plus " (" that have no count of their own. With
        // "Base" counted 3 times and one layer "Base (2)", later is 1 and "Base" drops to 2, so
        // the sum stays 3. The test asks fInstances and not the entries, so counts already reduced
        // in this loop do not disturb it.
        int32_t later = 0;
        for (const NCUnitEntry& other : fUnits)
            if (other.unitName.bytes().rfind(entry.unitName.bytes() + " (", 0) == 0 &&
                fInstances.GetCount(other.unitName) == 0)
                ++later;
        // Reduces only when something remains, so an entry keeps at least one instance.
        if (later > 0 && entry.count > later)
            entry.count -= later;
    }
    // Must be finished before FillUnitList, because rows are matched to units by position. Entries
    // with equal names stay in layer order.
    std::stable_sort(fUnits.begin(), fUnits.end(), CompareUnitEntries);
    // Passes on the prefix the units were found with, so the dialog can hand the same one to the
    // export.
    if (fOwner)
        fOwner->SetLayerPrefix(prefix);
}

// Values for a page without stored preferences. ReadPreferences uses many of them as fallbacks for
// missing entries, so it has to run after this.
void NCExportTabView::SetDefaults()
{
    fExportKind = 2;
    fAmount = 1;
    fProgramName = Control(kCtlNCProgram);
    fExportFolder = GetDocumentsFolder();
    fDeleteLayers = fIgnoreWithoutRoutings = fCreateWorkList = fCreateCuttingInfo = fCumulate = false;
    fOpenExportFolder = fFormattingOverridden = false;
    // Has no effect on its own: while fFormattingOverridden is false, LoadValues checks "as
    // specified". It becomes the choice once an override is read from the preferences without a
    // value of its own for this switch.
    fFormattingAllParts = true;
    fFormattingSeparate = fFormattingFromPreset = fOppositeFinished = fMainFinished = fJoining = false;
    fJointingAdd = fLengthLimit = fWidthLimit = fAddLength = fAddWidth = 0;
    fFolderStrategy = fFormattingFolderStrategy = 0;
}

// Inserts the units in the order of fUnits, so that a row number can be used directly as an index
// there.
void NCExportTabView::FillUnitList()
{
    const int32_t d = HostDialogId();
    IHostLayoutDialogs& L = Layouts();
    // The column is added once; a further call finds it and adds rows only.
    if (L.GetColumnCount(d, kUnitList) == 0)
        L.InsertColumn(d, kUnitList, 0, TXString(), 200);
    for (size_t i = 0; i < fUnits.size(); ++i)
        L.InsertRow(d, kUnitList, int16_t(i), GetUnitEntryText(fUnits[i]));
    // Starts with the first unit selected, which agrees with LoadValues taking the name of the
    // first unit.
    if (!fUnits.empty())
        L.SelectRows(d, kUnitList, 0, 0, true);
}

// ---------------------------------------------------------------------------------------------
// Preferences

void NCExportTabView::ReadPreferences(DialogPreferencesReader& reader)
{
    // A missing entry gives 0, which LoadValues shows as "all on the layer". The key names, here
    // and below, must match those in WritePreferences or stored choices are lost.
    fExportKind = reader.GetShort("ExportArt", 0);
    // The remembered name and the shown name start out equal. They part as soon as a unit is
    // chosen, because the name edit then shows the unit's name.
    fRememberedName = reader.GetText("FileName", Control(kCtlNCProgram));
    ConvertTextToMacCharset(fRememberedName);
    fProgramName = fRememberedName;
    fExportFolder = reader.GetText("ExportFolder", TXString());
    ConvertTextToMacCharset(fExportFolder);
    fIgnoreWithoutRoutings = reader.GetBool("IgnoreLeereWerkstuecke", fIgnoreWithoutRoutings);
    // The length limit is stored under "MinWidth" and the width limit under "MinHeight".
    // WritePreferences uses the same pairing, so changing one side alone would swap the limits.
    fLengthLimit = reader.GetDimension("MinWidth", fLengthLimit);
    fWidthLimit = reader.GetDimension("MinHeight", fWidthLimit);
    fPresetFileName = reader.GetText("FormatierungVorgabeDateiName", fPresetFileName);
    ConvertTextToMacCharset(fPresetFileName);
    fFormattingOverridden = reader.GetBool("FormatierungUeberschreiben", fFormattingOverridden);
    fFormattingAllParts = reader.GetBool("FormatierungAusgeben", fFormattingAllParts);
    fFormattingSeparate = reader.GetBool("FormatierungGetrennt", fFormattingSeparate);
    fFormattingFromPreset = reader.GetBool("FormatierungAusVorgabe", fFormattingFromPreset);
    fCreateWorkList = reader.GetBool("ArbeitsinfoErzeugen", fCreateWorkList);
    fCreateCuttingInfo = reader.GetBool("ZuschnittsinfoErzeugen", fCreateCuttingInfo);
    fCumulate = reader.GetBool("ZuschnittsinfoKumulieren", fCumulate);
    fOppositeFinished = reader.GetBool("FormatierungRueckseiteFertigmass", fOppositeFinished);
    fMainFinished = reader.GetBool("FormatierungVorderseiteFertigmass", fMainFinished);
    fJoining = reader.GetBool("FormatierungFuegen", fJoining);
    fJointingAdd = reader.GetDimension("FormatierungFuegenmass", fJointingAdd);
    fAddLength = reader.GetDimension("ZugabeX", fAddLength);
    fAddWidth = reader.GetDimension("ZugabeY", fAddWidth);
    fAmount = reader.GetShort("ArbeitsinfoStueckzahl", int16_t(fAmount));
    fDeleteLayers = reader.GetBool("DeleteLayers", fDeleteLayers);
    fOpenExportFolder = reader.GetBool("ExportOrdnerOeffnen", fOpenExportFolder);
    // Values out of range are ignored.
    const int16_t strategy = reader.GetShort("FolderStrategy", 0);
    // The range covers the four grouping buttons; with any other number the strategy set before
    // remains.
    if (strategy >= 0 && strategy <= 3)
        fFolderStrategy = strategy;
    const int16_t formattingStrategy = reader.GetShort("FormattingFolderStrategy", 0);
    if (formattingStrategy == 0 || formattingStrategy == 1)
        fFormattingFolderStrategy = formattingStrategy;
}

// Writes the members and not the controls, so ReadControls and SaveValues have to run first if the
// latest entries are to be stored.
void NCExportTabView::WritePreferences(DialogPreferencesWriter& writer)
{
    writer.SetShort("ExportArt", int16_t(fExportKind));
    // The remembered name is stored rather than fProgramName, which may hold the name of a unit or
    // the general text for several units.
    writer.SetText("FileName", FromDialogCharset(fRememberedName));
    writer.SetText("ExportFolder", FromDialogCharset(fExportFolder));
    writer.SetBool("IgnoreLeereWerkstuecke", fIgnoreWithoutRoutings);
    writer.SetDimension("MinWidth", fLengthLimit);
    writer.SetDimension("MinHeight", fWidthLimit);
    writer.SetText("FormatierungVorgabeDateiName", FromDialogCharset(fPresetFileName));
    writer.SetBool("FormatierungUeberschreiben", fFormattingOverridden);
    writer.SetBool("FormatierungAusgeben", fFormattingAllParts);
    writer.SetBool("FormatierungGetrennt", fFormattingSeparate);
    writer.SetBool("FormatierungAusVorgabe", fFormattingFromPreset);
    writer.SetBool("ArbeitsinfoErzeugen", fCreateWorkList);
    writer.SetBool("ZuschnittsinfoErzeugen", fCreateCuttingInfo);
    writer.SetBool("ZuschnittsinfoKumulieren", fCumulate);
    writer.SetBool("FormatierungRueckseiteFertigmass", fOppositeFinished);
    writer.SetBool("FormatierungVorderseiteFertigmass", fMainFinished);
    writer.SetBool("FormatierungFuegen", fJoining);
    writer.SetDimension("FormatierungFuegenmass", fJointingAdd);
    writer.SetDimension("ZugabeX", fAddLength);
    writer.SetDimension("ZugabeY", fAddWidth);
    // Limits the amount before it is narrowed to 16 bits: 40000 is stored as 32767 instead of
    // wrapping round to a negative number.
    writer.SetShort("ArbeitsinfoStueckzahl", int16_t(std::clamp<int32_t>(fAmount, INT16_MIN, INT16_MAX)));
    writer.SetBool("DeleteLayers", fDeleteLayers);
    writer.SetBool("ExportOrdnerOeffnen", fOpenExportFolder);
    // The Deririd variant has no grouping buttons and SaveValues sets both strategies to 0 there,
    // so these zeros are not written as if they were a choice.
    if (!IsDeririd()) {
        writer.SetShort("FolderStrategy", int16_t(fFolderStrategy));
        writer.SetShort("FormattingFolderStrategy", int16_t(fFormattingFolderStrategy));
    }
}

// ---------------------------------------------------------------------------------------------
// Controls

void NCExportTabView::LoadValues()
{
    // Without an attached dialog there are no controls to fill, and the members stay as they are.
    if (!fDialog)
        return;
    LayoutManagerDialog& D = *fDialog;
    D.SetItemText(kName, fProgramName);
    // A trimmed copy is tested, so blanks alone count as no folder. If the folder is empty or no
    // longer exists, the documents folder is shown; the member takes this over at the next
    // ReadControls.
    TXString folder = fExportFolder;
    TrimString(folder);
    if (folder.IsEmpty() || !FolderExists(FromDialogCharset(folder)))
        D.SetItemText(kFolder, ToDialogCharset(GetDocumentsFolder()));
    else
        D.SetItemText(kFolder, folder);

    const bool groups = !fWorkpieceGroups.IsEmpty();
    D.EnableItem(kAllOnLayer, true);
    D.EnableItem(kOnlySelected, groups);
    D.EnableItem(kAllButSelected, groups);
    // Without units "all parts from" cannot be chosen: the page stands on "all on the layer" alone.
    D.SetItemChecked(kAllPartsFrom, fExportKind == 1 && !fUnits.empty());
    D.SetItemChecked(kDeleteLayers, fExportKind == 1 && fDeleteLayers);
    // The fallback of the group: it is also checked for kind 0, for kinds 3 and 4 when no usable
    // object is selected, and for kind 1 without units. For kinds 0 to 4 this leaves exactly one
    // of the four buttons checked.
    D.SetItemChecked(kAllOnLayer, fExportKind == 2 || (!groups && fExportKind != 1) || fExportKind == 0 ||
                                      (fExportKind == 1 && fUnits.empty()));
    D.SetItemChecked(kOnlySelected, fExportKind == 3 && groups);
    D.SetItemChecked(kAllButSelected, fExportKind == 4 && groups);
    D.EnableItem(kAllPartsFrom, !fUnits.empty());
    D.EnableItem(kUnitList, !fUnits.empty());
    // The first row is the one FillUnitList selects, so name and list agree when the page opens.
    if (fExportKind == 1 && !fUnits.empty())
        D.SetItemText(kName, ToDialogCharset(fUnits.front().unitName));

    D.SetItemChecked(kIgnoreWithoutRoutings, fIgnoreWithoutRoutings);
    D.SetDimensionValue(kLengthLimit, fLengthLimit);
    D.SetDimensionValue(kWidthLimit, fWidthLimit);
    D.SetDimensionValue(kAddLength, fAddLength);
    D.SetDimensionValue(kAddWidth, fAddWidth);
    // The Deririd variant has no list check boxes.
    if (!IsDeririd()) {
        D.SetItemChecked(kWorkList, fCreateWorkList);
        D.SetItemChecked(kCuttingInfo, fCreateCuttingInfo);
        D.SetItemChecked(kCumulate, fCumulate);
    }
    D.SetItemChecked(kShowPrograms, fOpenExportFolder);

    // Two flags are spread over three buttons: no override checks "as specified", and an override
    // checks "all parts" or "no part" depending on fFormattingAllParts. Exactly one of them is on
    // in each case.
    D.SetItemChecked(kAsSpecified, !fFormattingOverridden);
    D.SetItemChecked(kAllParts, fFormattingOverridden && fFormattingAllParts);
    D.SetItemChecked(kNoPart, fFormattingOverridden && !fFormattingAllParts);
    D.SetItemChecked(kSeparate, fFormattingSeparate);
    D.SetItemChecked(kOppositeFinished, fOppositeFinished);
    D.SetRealValue(kAmount, fAmount);
    D.SetItemChecked(kMainFinished, fMainFinished);
    D.SetItemChecked(kJoining, fJoining);
    D.SetDimensionValue(kJointingAdd, fJointingAdd);
    if (!IsDeririd()) {
        D.SetItemChecked(kFormattingFolders, fFormattingFolderStrategy == 1);
        // Checks the button whose distance from kGroupNone equals the strategy and clears the
        // other three.
        for (int16_t i = 0; i <= 3; ++i)
            D.SetItemChecked(int16_t(kGroupNone + i), fFolderStrategy == i);
    }
}

// Stops at two, so the result 2 means "two or more". The callers need to know no more than none,
// one or several.
int16_t NCExportTabView::CountSelectedRows()
{
    const int32_t d = HostDialogId();
    int16_t count = 0;
    const int16_t rows = Layouts().GetRowCount(d, kUnitList);
    for (int16_t row = 0; row < rows && count < 2; ++row)
        if (Layouts().IsRowSelected(d, kUnitList, row))
            ++count;
    return count;
}

// Makes the members follow the controls. The folder strategies are not read here but in
// SaveValues.
void NCExportTabView::ReadControls()
{
    if (!fDialog)
        return;
    LayoutManagerDialog& D = *fDialog;
    fProgramName = D.GetItemText(kName);
    fExportFolder = D.GetItemText(kFolder);
    // Set only together with "all parts from"; with another choice the box is ignored even if it
    // is still checked at this moment.
    fDeleteLayers = false;
    fExportKind = 0;
    if (D.IsItemChecked(kAllPartsFrom)) {
        fExportKind = 1;
        fDeleteLayers = D.IsItemChecked(kDeleteLayers);
    }
    if (D.IsItemChecked(kAllOnLayer))
        fExportKind = 2;
    if (D.IsItemChecked(kOnlySelected))
        fExportKind = 3;
    if (D.IsItemChecked(kAllButSelected))
        fExportKind = 4;
    fAmount = D.GetRealValueAsInt(kAmount);

    fChosenUnits.clear();
    const int32_t d = HostDialogId();
    const int16_t rows = Layouts().GetRowCount(d, kUnitList);
    // The size test guards the access to fUnits in case the list shows more rows than there are
    // units.
    for (int16_t row = 0; row < rows; ++row)
        if (Layouts().IsRowSelected(d, kUnitList, row) && size_t(row) < fUnits.size())
            fChosenUnits.push_back(fUnits[size_t(row)]);

    fIgnoreWithoutRoutings = D.IsItemChecked(kIgnoreWithoutRoutings);
    const bool lists = !IsDeririd();
    // A list counts as wanted only if the variant has the boxes and the template has the matching
    // section. For Deririd the first condition already ends the test, so the missing boxes are not
    // asked.
    const bool workList = lists && fOwner && fOwner->HasWorkListSection();
    const bool cuttingInfo = lists && fOwner && fOwner->HasCuttingInfoSection();
    fCreateWorkList = workList && D.IsItemChecked(kWorkList);
    fCreateCuttingInfo = cuttingInfo && D.IsItemChecked(kCuttingInfo);
    // Follows its own box and not the cutting info box; NCExportSettings::FillFromDialog joins the
    // two when the run begins.
    fCumulate = cuttingInfo && D.IsItemChecked(kCumulate);
    fOpenExportFolder = D.IsItemChecked(kShowPrograms);

    // "No part" counts as an override as well: it leaves fFormattingAllParts false while this flag
    // is true.
    fFormattingOverridden = !D.IsItemChecked(kAsSpecified);
    fFormattingAllParts = D.IsItemChecked(kAllParts);
    // Separate programs need "all parts", so a box left checked beside another choice is not taken
    // over.
    fFormattingSeparate = fFormattingAllParts && D.IsItemChecked(kSeparate);
    // The page has no control for this choice, so a value read from the preferences ends with the
    // first reading of the controls.
    fFormattingFromPreset = false;

    fOppositeFinished = D.IsItemChecked(kOppositeFinished);
    fMainFinished = D.IsItemChecked(kMainFinished);
    fJoining = D.IsItemChecked(kJoining);
    fJointingAdd = D.GetDimensionValue(kJointingAdd);
    fLengthLimit = D.GetDimensionValue(kLengthLimit);
    fWidthLimit = D.GetDimensionValue(kWidthLimit);
    fAddLength = D.GetDimensionValue(kAddLength);
    fAddWidth = D.GetDimensionValue(kAddWidth);
}

// Reads first, because the decisions below on the delete box, the list and the amount use the
// fresh fExportKind.
void NCExportTabView::UpdateControls()
{
    if (!fDialog)
        return;
    ReadControls();
    LayoutManagerDialog& D = *fDialog;
    // The folder is not typed: it changes through the choose button, which puts an existing text
    // in its place.
    D.EnableItem(kFolder, false);

    const bool all = D.IsItemChecked(kAllParts);
    const bool none = D.IsItemChecked(kNoPart);
    D.EnableItem(kSeparate, all);
    // Cleared as well as disabled, so the box does not come back checked when "all parts" is
    // chosen again.
    if (!all)
        D.SetItemChecked(kSeparate, false);
    for (int16_t item : {int16_t(kAddLengthLabel), int16_t(kAddWidthLabel), int16_t(kAddLength), int16_t(kAddWidth)})
        D.EnableItem(item, all);
    // Open for both overriding choices; with "as specified" neither finished size can be changed.
    D.EnableItem(kOppositeFinished, all || none);
    D.EnableItem(kMainFinished, all || none);
    D.EnableItem(kJointingAddLabel, all);
    D.EnableItem(kJoining, all);
    // Needs both "all parts" and the jointing box, so switching either off closes the edit.
    D.EnableItem(kJointingAdd, all && D.IsItemChecked(kJoining));

    D.EnableItem(kUnitList, fExportKind == 1);
    // "Delete layers" belongs to "all parts from": it is not kept checked beside another choice.
    D.EnableItem(kDeleteLayers, fExportKind == 1);
    if (fExportKind != 1)
        D.SetItemChecked(kDeleteLayers, false);
    // The amount belongs to the layer and selection choices. With "all parts from" the counts in
    // the unit list take its place.
    D.EnableItem(kAmountLabel, fExportKind != 1);
    D.EnableItem(kAmount, fExportKind != 1);
    // Closed when several rows are selected, because OnUnitCountEdited changes the first selected
    // row alone.
    D.EnableItem(kUnitCount, fExportKind == 1 && CountSelectedRows() <= 1);

    if (!IsDeririd()) {
        D.EnableItem(kCumulate, D.IsItemChecked(kCuttingInfo));
        // Showing is tied to the current tab, since this method may run while another page is in
        // front and would otherwise bring these boxes up over it.
        const bool shown = IsCurrentTab();
        D.ShowItem(kWorkList, shown && fOwner && fOwner->HasWorkListSection());
        const bool cutting = shown && fOwner && fOwner->HasCuttingInfoSection();
        D.ShowItem(kCuttingInfo, cutting);
        D.ShowItem(kCumulate, cutting);
    }

    D.ClearItemText(kMessage);
    // Enabled first and switched off again below, so that correcting the amount or changing to
    // "all parts from" releases the item without further steps.
    D.EnableItem(1, true);
    // An amount of 0 or less blocks item 1 and shows the reason. With "all parts from" the amount
    // is not in use and is not tested.
    if (fExportKind != 1 && D.GetRealValueAsInt(kAmount) <= 0) {
        D.EnableItem(1, false);
        D.SetItemText(kMessage, Control(kCtlNCAmountPositive));
    }
}

// Takes over the two folder strategies. In the Deririd variant, or without a dialog, both become
// 0, since there are no buttons to read.
void NCExportTabView::SaveValues()
{
    if (IsDeririd() || !fDialog) {
        fFolderStrategy = fFormattingFolderStrategy = 0;
        return;
    }
    fFormattingFolderStrategy = fDialog->IsItemChecked(kFormattingFolders) ? 1 : 0;
    fFolderStrategy = 0;
    // The first checked button decides, and the strategy stays 0 when none is checked.
    for (int16_t i = 0; i <= 3; ++i)
        if (fDialog->IsItemChecked(int16_t(kGroupNone + i))) {
            fFolderStrategy = i;
            break;
        }
}

// ---------------------------------------------------------------------------------------------
// Events

void NCExportTabView::DispatchEvent(int32_t& item, intptr_t data)
{
    // The handlers called below use fDialog without testing it, so this return protects them too.
    if (!fDialog)
        return;
    // The layout's radio buttons are independent: a click sets its own and clears the others of its group.
    for (const auto& group : kRadioGroups)
        if (std::find(group.begin(), group.end(), item) != group.end())
            for (int16_t radio : group)
                if (radio != 0)
                    fDialog->SetItemChecked(radio, radio == item);
    // The radio buttons have already been set at this point, so the handlers and UpdateControls
    // see the new choice.
    switch (item) {
    case LayoutManagerDialog::kSetupEvent: FillUnitList(); break;
    case kName:
        // With "all parts from" the edit shows a unit's name, which must not replace the name the
        // user gave for the other choices.
        if (!fDialog->IsItemChecked(kAllPartsFrom))
            fRememberedName = fDialog->GetItemText(kName);
        break;
    case kChoose: ChooseExportFolder(); break;
    // Leaving "all parts from" puts the user's own name back in place of the unit name.
    case kAllOnLayer:
    case kOnlySelected:
    case kAllButSelected: fDialog->SetItemText(kName, fRememberedName); break;
    case kUnitList:
        // For the list, data is used as the row number, so the count edit shows the value of that
        // row before the name is adjusted to the selection.
        ShowUnitCount(data);
        OnUnitSelectionChanged();
        break;
    case kAllPartsFrom: OnUnitSelectionChanged(); break;
    case kUnitCount: OnUnitCountEdited(); break;
    default: break;
    }
    // Runs last, so that it reads the texts and checks the handlers have just set.
    UpdateControls();
}

// An empty result changes nothing, so the old folder remains. The member follows through
// UpdateControls at the end of the event.
void NCExportTabView::ChooseExportFolder()
{
    const TXString chosen = ChooseFolder(Control(kCtlNCChoosePathTitle), Control(kCtlNCChoosePathPrompt),
                                         FromDialogCharset(fDialog->GetItemText(kFolder)));
    if (!chosen.IsEmpty())
        fDialog->SetItemText(kFolder, ToDialogCharset(chosen));
}

// A row outside the list, such as -1, leaves the edit as it was. The number is selected so that
// typing replaces it.
void NCExportTabView::ShowUnitCount(intptr_t row)
{
    if (row < 0 || size_t(row) >= fUnits.size())
        return;
    fDialog->SetRealValue(kUnitCount, fUnits[size_t(row)].count);
    fDialog->SelectEditText(kUnitCount);
}

// Exactly one selected row puts that unit's name into the name edit; none or several give the
// general text for units. As in CountSelectedRows, the search ends at the second hit.
void NCExportTabView::OnUnitSelectionChanged()
{
    const int32_t d = HostDialogId();
    int16_t count = 0;
    int16_t selected = -1;
    const int16_t rows = Layouts().GetRowCount(d, kUnitList);
    for (int16_t row = 0; row < rows && count < 2; ++row)
        if (Layouts().IsRowSelected(d, kUnitList, row)) {
            ++count;
            selected = row;
        }
    if (count == 1 && size_t(selected) < fUnits.size())
        fDialog->SetItemText(kName, ToDialogCharset(fUnits[size_t(selected)].unitName));
    else
        fDialog->SetItemText(kName, Control(kCtlNCUnits));
}

// Applies the edited count to the first selected row and stops there.
void NCExportTabView::OnUnitCountEdited()
{
    const int32_t d = HostDialogId();
    const int16_t rows = Layouts().GetRowCount(d, kUnitList);
    for (int16_t row = 0; row < rows; ++row) {
        if (!Layouts().IsRowSelected(d, kUnitList, row))
            continue;
        if (size_t(row) >= fUnits.size())
            return;
        NCUnitEntry& entry = fUnits[size_t(row)];
        entry.count = fDialog->GetRealValueAsInt(kUnitCount);
        // The row is replaced at the same position, which keeps rows and fUnits in step. It is
        // then selected again, so that ReadControls still finds the unit among the chosen ones and
        // takes its new count.
        Layouts().DeleteRow(d, kUnitList, row);
        Layouts().InsertRow(d, kUnitList, row, GetUnitEntryText(entry));
        Layouts().SelectRows(d, kUnitList, row, row, true);
        return;
    }
}
