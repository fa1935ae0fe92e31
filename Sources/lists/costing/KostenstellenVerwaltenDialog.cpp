/*
 * Lets the user edit the cost centre sets, with a list of sets, a list of the selected set's cost
 * centres, a detail area and a sample calculation. LoadValues reads the set files into fSets, and
 * from then on DispatchEvent routes each event to a handler that works on these objects in memory.
 * Both lists carry vector indices as row data, through which SelectedSet and SelectedCostCentre
 * find what the other methods show, store or delete. Edits go straight into the selected object,
 * so handlers refill the lists, then the detail, the sample and the enabling, in that order. The
 * sets are not written here: RunCostCentresDialog hands them to the caller after OK.
 */
#include "lists/costing/KostenstellenVerwaltenDialog.h"

#include <iterator>
#include <set>
#include <string>

#include "cabinet/object/Kostenstelle.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/FolderWalks.h"
#include "core/text/LocaleTexts.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/UnitNames.h"
#include "lists/costing/KostenstellenListeFiles.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kLabelWidth = 18;
constexpr int16_t kSetNameWidth = 20;
constexpr int16_t kNameWidth = 55;
constexpr int16_t kPopupWidth = 24;
constexpr int16_t kNumberWidth = 10;
constexpr int16_t kTextColumn = 1;
constexpr int16_t kCostListColumns = 3;

// The apply-to texts in dialog order. The twenty-ninth is the rabbets' text, so both dado measures can
// be chosen.
const int16_t kApplyToIds[] = {
    kTextParts, kBasisPartsWithEdging, kBasisPartsWithoutEdging, kBasisPartsWithCoverings,
    kBasisPartsWithInnerCoverings, kBasisPartsWithoutInnerCoverings, kTextPartsWithOuterCoverings,
    kBasisPartsWithoutOuterCoverings, kBasisPartsWithoutCoverings, kBasisPartsWithDado, kBasisPartsWithRabbet,
    kBasisPartsWithoutRabbetDado, kBasisPartsWithChamfers, kBasisPartsWithoutChamfers, kBasisAngledParts,
    kBasisAngledParts1, kBasisAngledParts2, kBasisAngledParts3, kBasisAngledParts4, kBasisRectangularParts,
    kBasisAllEdgings, kBasisAllFunctionalHardware, kBasisAllCoverings, kBasisAllInnerCoverings,
    kBasisAllOuterCoverings, kBasisAllFinishings, kBasisAllFinishedSurfaces, kBasisAllDados, kBasisAllRabbets,
    kBasisAllChamfers, kTextPerUnit,
};

// The grid's column widths in characters; the input column is the narrow sixth. The second holds
// "Setup Time (Part)" whole.
const int16_t kSampleWidths[KostenstellenVerwaltenDialog::kSampleColumns] = {2, 18, 2, 8, 2, 7, 8, 2, 12, 2, 10, 2, 10};
// Zero-based. Rows 1 and 2 have an edit field in this column, for the number of parts and the
// quantity; the other rows have an empty text there.
constexpr int kInputColumn = 5;
// Column c is aligned under the number 300 + c, starting at 301 because column 0 is not aligned.
// Each column needs a number of its own, or the cells of two columns would be drawn to one edge.
constexpr int16_t kSampleAlignFirst = 300;

// Cells are numbered row by row without gaps: row 1, column 5 is kSampleFirstCell + kSampleColumns
// + 5. The layout, the fixed texts and the calculation all find their cells through this formula.
int16_t SampleCell(int row, int column)
{
    return int16_t(KostenstellenVerwaltenDialog::kSampleFirstCell + row * KostenstellenVerwaltenDialog::kSampleColumns +
                   column);
}

TXString Plain(int16_t list, int16_t id) { return GetResourceString(list, id); }

// A text that is not among the choices gives 0, the first choice, so the result can be passed to
// SelectChoice without a check. With duplicates the first match wins.
int16_t IndexIn(const TXStringArray& choices, const TXString& text)
{
    for (size_t i = 0; i < choices.GetSize(); ++i)
        if (choices.GetAt(i) == text)
            return int16_t(i);
    return 0;
}



}  // namespace

KostenstellenVerwaltenDialog::KostenstellenVerwaltenDialog() = default;
KostenstellenVerwaltenDialog::~KostenstellenVerwaltenDialog() = default;

// ---------------------------------------------------------------------------------------------------
// Choice lists and the evaluate-for text

TXStringArray KostenstellenVerwaltenDialog::UnitChoices()
{
    TXStringArray units;
    FillUnitNames(units);
    return units;
}

TXStringArray KostenstellenVerwaltenDialog::ApplyToChoices()
{
    TXStringArray texts;
    for (int16_t id : kApplyToIds)
        texts.Append(Plain(kListTexts, id));
    return texts;
}

// The list has three blocks divided by "-": all parts of the unit, the virtual unit groups found
// as files, and the construction groups. The dividers count as positions. With two virtual groups,
// 0 is all parts, 1 a divider, 2 and 3 the groups, 4 a divider and 5 the first construction group.
// Only the last block depends on applyTo: functional hardware is offered the fitting groups,
// anything else the board and accessory groups.
TXStringArray KostenstellenVerwaltenDialog::TargetChoices(const TXString& applyTo)
{
    TXStringArray targets;
    targets.Append(GetControlString(kCtlAllUnitParts));
    targets.Append("-");
    CollectFileNames(GetDataFilePath(GetVirtualUnitGroupsSubPath()), targets, 1, 0);
    targets.Append("-");
    auto append = [&targets](const TXStringArray& names) {
        for (const TXString& name : names)
            targets.Append(name);
    };
    if (applyTo == Plain(kListTexts, kBasisAllFunctionalHardware)) {
        append(GetFittingConstructionGroupNames());
    } else {
        append(GetBoardConstructionGroupNames());
        append(GetAccessoryConstructionGroupNames());
    }
    return targets;
}

// A cost centre keeps target and mode in one text: the bare target for "for", the "all except"
// text, a blank and the target for the other mode. SplitEvaluateFor undoes this and relies on
// exactly one blank.
TXString KostenstellenVerwaltenDialog::JoinEvaluateFor(const TXString& target, const TXString& mode)
{
    if (mode == GetControlString(kCtlCostModeAllExcept))
        return Plain(kListTexts, kTextAllExcept) + " " + target;
    return target;
}

void KostenstellenVerwaltenDialog::SplitEvaluateFor(const TXString& text, TXString& target, TXString& mode)
{
    const TXString allExcept = Plain(kListTexts, kTextAllExcept);
    mode = GetControlString(kCtlCostModeFor);
    target = text;
    if (text.Find(allExcept.view()) != TXString::npos) {
        // The extra 1 skips the blank put in by JoinEvaluateFor. Were the prefix "All except",
        // with 10 characters, "All except Doors" would be cut at position 11 and leave "Doors".
        target = text.Mid(allExcept.GetLength() + 1);
        mode = GetControlString(kCtlCostModeAllExcept);
    }
}

TXString KostenstellenVerwaltenDialog::FormatMinutes(double minutes)
{
    return NumberText(minutes) + " " + GetControlString(kCtlCostMinutes);
}

// ---------------------------------------------------------------------------------------------------
// Layout

int32_t KostenstellenVerwaltenDialog::CreateLayout()
{
    IHostLayoutDialogs& l = Layouts();
    const int32_t d = l.CreateLayout(GetDialogTitleString(kTitleEditCostCenters), false,
                                     GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel));
    fDialogId = d;
    // An id of 0 creates an empty text, used for the two message lines that UpdateEnabling fills
    // later.
    auto text = [&](int16_t item, int16_t id, int16_t width) {
        l.CreateStaticText(d, item, id ? GetDialogControlString(id) : TXString(), width);
    };
    // Add, Duplicate and Delete in a row below the list.
    auto buttons = [&](int16_t list, int16_t first, int16_t firstText) {
        // Item and text ids are counted up from the first, so the ids for Duplicate and Delete
        // must directly follow those for Add in both numberings.
        for (int16_t i = 0; i < 3; ++i) {
            l.CreatePushButton(d, int16_t(first + i), GetDialogControlString(int16_t(firstText + i)));
            if (i == 0)
                l.SetBelowItem(d, list, first, 0, 0);
            else
                l.SetRightItem(d, int16_t(first + i - 1), int16_t(first + i), 0, 0);
        }
    };

    // The sets.
    l.CreateGroupBox(d, kSetGroup, GetDialogControlString(kCtlCostSets), true);
    l.SetFirstLayoutItem(d, kSetGroup);
    l.CreateListBrowser(d, kSetList, 30, 10);
    l.SetFirstGroupItem(d, kSetGroup, kSetList);
    buttons(kSetList, kSetAdd, kCtlSetAdd);
    l.CreateGroupBox(d, kSetNameGroup, TXString(), false);
    l.SetBelowItem(d, kSetAdd, kSetNameGroup, 0, 0);
    text(kSetNameLabel, kCtlSetName, 12);
    l.SetFirstGroupItem(d, kSetNameGroup, kSetNameLabel);
    l.CreateEditText(d, kSetNameField, TXString(), kSetNameWidth, 1);
    l.SetRightItem(d, kSetNameLabel, kSetNameField, 0, 0);
    text(kMessage1, 0, 34);
    l.SetBelowItem(d, kSetNameLabel, kMessage1, 0, 0);
    text(kMessage2, 0, 34);
    l.SetBelowItem(d, kMessage1, kMessage2, 0, 0);

    // The cost centres of the selected set.
    l.CreateGroupBox(d, kCostGroup, GetDialogControlString(kCtlCostCentre), true);
    l.SetRightItem(d, kSetGroup, kCostGroup, 0, 0);
    l.CreateListBrowser(d, kCostList, 80, 10);
    l.SetFirstGroupItem(d, kCostGroup, kCostList);
    buttons(kCostList, kCostAdd, kCtlCostCentreAdd);

    // The detail of the selected cost centre.
    l.CreateGroupBox(d, kDetailGroup, TXString(), false);
    l.SetBelowItem(d, kCostAdd, kDetailGroup, 0, 0);
    text(kNameLabel, kCtlCostCentreName, kLabelWidth);
    l.SetFirstGroupItem(d, kDetailGroup, kNameLabel);
    l.CreateEditText(d, kNameField, TXString(), kNameWidth, 1);
    l.SetRightItem(d, kNameLabel, kNameField, 0, 0);
    // Holds the label of the last row placed. Each call of row() hangs its label below this one
    // and moves it on, so the order of the calls below is the order of the rows on screen.
    int16_t above = kNameLabel;
    auto row = [&](int16_t label, int16_t id) {
        text(label, id, kLabelWidth);
        l.SetBelowItem(d, above, label, 0, 0);
        above = label;
    };
    auto right = [&](int16_t left, int16_t item) { l.SetRightItem(d, left, item, 0, 0); };
    row(kApplyToLabel, kCtlCostApplyTo);
    l.CreatePullDownMenu(d, kApplyToPopup, kPopupWidth);
    right(kApplyToLabel, kApplyToPopup);
    row(kEvaluateLabel, kCtlCostEvaluate);
    l.CreatePullDownMenu(d, kModePopup, 14);
    right(kEvaluateLabel, kModePopup);
    l.CreatePullDownMenu(d, kTargetPopup, kPopupWidth);
    right(kModePopup, kTargetPopup);
    auto number = [&](int16_t label, int16_t id, int16_t field) {
        row(label, id);
        l.CreateEditReal(d, field, kEditKindReal, 0, kNumberWidth);
        right(label, field);
    };
    number(kSetupLabel, kCtlCostSetupTime, kSetupField);
    text(kSetupUnit, kCtlCostMinutes, kLayoutDefaultWidth);
    right(kSetupField, kSetupUnit);
    number(kSetupPartLabel, kCtlCostSetupTimePart, kSetupPartField);
    text(kSetupPartUnit, kCtlCostMinutes, kLayoutDefaultWidth);
    right(kSetupPartField, kSetupPartUnit);
    number(kLaborLabel, kCtlCostLaborTime, kLaborField);
    text(kLaborPer, kCtlCostMinutesPer, kLayoutDefaultWidth);
    right(kLaborField, kLaborPer);
    l.CreatePullDownMenu(d, kUnitPopup, 10);
    right(kLaborPer, kUnitPopup);
    number(kCostPerHourLabel, kCtlCostPerHour, kCostPerHourField);
    TXString prefix, suffix;
    CurrencyAffixesForDisplay(prefix, suffix);
    l.CreateStaticText(d, kCurrencyText, (prefix + suffix).Trim(), kLayoutDefaultWidth);
    right(kCostPerHourField, kCurrencyText);

    // The sample calculation: a grid of static texts with the two inputs, a rule before the total.
    l.CreateGroupBox(d, kSampleGroup, GetDialogControlString(kCtlCostSample), false);
    l.SetBelowItem(d, kDetailGroup, kSampleGroup, 0, 0);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < kSampleColumns; ++c) {
            const int16_t cell = SampleCell(r, c);
            // Row 1 multiplies by the number of parts and row 2 by the quantity, so these two
            // cells take input; UpdateSampleCalculation reads them back.
            if ((r == 1 || r == 2) && c == kInputColumn)
                l.CreateEditReal(d, cell, kEditKindDimension, 1, 6);
            else
                l.CreateStaticText(d, cell, TXString(), kSampleWidths[c]);
            // Each column's cells share their left edge, whatever the input fields' frames take.
            if (c > 0) {
                l.SetRightItem(d, SampleCell(r, c - 1), cell, 0, 0);
                l.AlignItemEdge(d, cell, kAlignLeftEdge, int16_t(kSampleAlignFirst + c), kAlignByShift);
            }
            else if (r == 0)
                l.SetFirstGroupItem(d, kSampleGroup, cell);
            else if (r == 3)
                l.SetBelowItem(d, kSampleSeparator, cell, 0, 0);
            else
                l.SetBelowItem(d, SampleCell(r - 1, 0), cell, 0, 0);
        }
        // The rule is created once row 2 is complete and before row 3, whose first cell is placed
        // below it. Its length is the sum of the column widths, 85 dashes with the widths above,
        // so it follows when a width changes.
        if (r == 2) {
            int width = 0;
            for (int16_t w : kSampleWidths)
                width += w;
            l.CreateStaticText(d, kSampleSeparator, TXString(std::string(size_t(width), '-')), int16_t(width));
            l.SetBelowItem(d, SampleCell(2, 0), kSampleSeparator, 0, 0);
        }
    }
    return d;
}

void KostenstellenVerwaltenDialog::InitItems()
{
    AddColumn(kSetList, 0, 230, GetDialogControlString(kCtlDescriptionColumn), kTextColumn);
    AddColumn(kCostList, 0, 250, GetDialogControlString(kCtlDescriptionColumn), kTextColumn);
    AddColumn(kCostList, 1, 140, GetDialogControlString(kCtlCostApplyToColumn), kTextColumn);
    AddColumn(kCostList, 2, 145, GetDialogControlString(kCtlCostEvaluateForColumn), kTextColumn);
    AddColumn(kCostList, 3, 55, GetDialogControlString(kCtlCostUnitColumn), kTextColumn);
    // The detail area shows one cost centre and SelectedIndex evaluates one row, so both lists are
    // limited to a single selection.
    Layouts().SetListSingleSelection(fDialogId, kSetList, true);
    Layouts().SetListSingleSelection(fDialogId, kCostList, true);
    // The grid's fixed texts.
    const struct {
        int row, column;
        int16_t id;
        const char* text;
    } fixed[] = {
        {0, 1, kCtlCostSampleSetup, nullptr}, {0, 2, 0, "="}, {0, 7, 0, "="}, {0, 9, 0, "*"}, {0, 11, 0, "="},
        {1, 0, 0, "+"}, {1, 1, kCtlCostSampleSetupPart, nullptr}, {1, 2, 0, "="}, {1, 4, 0, "*"},
        {1, 6, kCtlCostSampleParts, nullptr}, {1, 7, 0, "="}, {1, 9, 0, "*"}, {1, 11, 0, "="},
        {2, 0, 0, "+"}, {2, 1, kCtlCostSampleLabor, nullptr}, {2, 2, 0, "="}, {2, 4, 0, "*"}, {2, 7, 0, "="},
        {2, 9, 0, "*"}, {2, 11, 0, "="},
        {3, 6, kCtlCostSampleTotal, nullptr}, {3, 7, 0, "="}, {3, 9, 0, "*"}, {3, 11, 0, "="},
    };
    // An entry with an id takes its text from the resources, one with id 0 its literal. The cells
    // with minutes, rates, amounts and the labour unit are missing from the table because
    // UpdateSampleCalculation writes them.
    for (const auto& f : fixed)
        SetItemText(SampleCell(f.row, f.column), f.id ? GetDialogControlString(f.id) : TXString(f.text));
}

// ---------------------------------------------------------------------------------------------------
// Set-up and OK

void KostenstellenVerwaltenDialog::LoadSets()
{
    // The file name without extension becomes both the set's name and its originalName. The latter
    // stays as it is when the user renames the set, so the file a set came from remains known.
    // fSets is not cleared first: a second call would list the sets twice.
    TXStringArray names;
    ListCostCentreSets(names);
    for (const TXString& name : names)
        fSets.push_back({name, std::make_shared<KostenstellenListe>(name)});
    for (CostCentreSetEdit& entry : fSets) {
        KostenstellenListeReader reader(entry.originalName + ".txt");
        reader.ReadInto(*entry.set);
    }
}

void KostenstellenVerwaltenDialog::LoadValues()
{
    DialogPreferencesReader reader(kPreferencesFile);
    ReadDialogSize(reader);
    ReadListLayout(reader, kCostList, kCostListColumns);
    LoadSets();
    // The choice arrays have to be filled before ShowCostCentre and UpdateEnabling run, since both
    // translate between popup positions and texts through them. Each popup must hold the same
    // entries in the same order as its array.
    fUnits = UnitChoices();
    fApplyTo = ApplyToChoices();
    fTargets = TargetChoices(TXString());
    fModes.Clear();
    fModes.Append(GetControlString(kCtlCostModeFor));
    fModes.Append(GetControlString(kCtlCostModeAllExcept));
    FillChoicesConverted(kUnitPopup, fUnits, 0);
    FillChoicesConverted(kApplyToPopup, fApplyTo, 0);
    FillChoicesConverted(kTargetPopup, fTargets, 0);
    FillChoicesConverted(kModePopup, fModes, 0);
    // No set is selected at the start, so the cost centre list stays empty and ShowCostCentre
    // resets the detail fields.
    RefillSetList(-1);
    ClearList(kCostList);
    ShowCostCentre();
    UpdateSampleCalculation();
    UpdateEnabling();
}

void KostenstellenVerwaltenDialog::OnOK()
{
    // Only the dialog's size and the layout of the cost centre list are saved here. The edited
    // sets stay in fSets until the caller fetches them.
    DialogPreferencesWriter writer(kPreferencesFile, false);
    WriteDialogSize(writer);
    WriteListLayout(writer, kCostList);
}

// ---------------------------------------------------------------------------------------------------
// Selections and lists

int KostenstellenVerwaltenDialog::SelectedIndex(int16_t list, size_t count)
{
    // Answers -1 when no row is selected or the row's data lies outside the vector. The index
    // comes from the row data and not from the row number, so it does not depend on the order in
    // which rows are shown. Callers pass the current size as count.
    if (GetFirstSelectedRow(list) < 0)
        return -1;
    const int index = GetSelectedRowData(list);
    return index >= 0 && size_t(index) < count ? index : -1;
}

KostenstellenListe* KostenstellenVerwaltenDialog::SelectedSet()
{
    const int index = SelectedIndex(kSetList, fSets.size());
    return index < 0 ? nullptr : fSets[size_t(index)].set.get();
}

// Needs a selection in both lists, as the cost centre is looked up within the selected set. The
// pointer should not be kept across a change to the set; the handlers fetch it afresh.
Kostenstelle* KostenstellenVerwaltenDialog::SelectedCostCentre()
{
    KostenstellenListe* set = SelectedSet();
    if (!set)
        return nullptr;
    const int index = SelectedIndex(kCostList, set->GetCount());
    return index < 0 ? nullptr : set->GetAt(size_t(index));
}

// Rebuilds all rows from fSets and stores each vector index as row data, which SelectedIndex reads
// back. Clearing the list loses the selection, so callers pass the index to select again, or -1
// for none. It has to run after each insertion or removal, because the indices behind the change
// shift.
void KostenstellenVerwaltenDialog::RefillSetList(int selectIndex)
{
    ClearList(kSetList);
    for (size_t i = 0; i < fSets.size(); ++i) {
        const int16_t row = InsertRow(kSetList, int16_t(i));
        SetCellText(kSetList, row, 0, MacCharsetCopy(fSets[i].set->GetName()));
        SetCellData(kSetList, row, 0, int32_t(i));
    }
    if (selectIndex >= 0)
        SelectRowsWithData(kSetList, selectIndex);
}

void KostenstellenVerwaltenDialog::RefillCostList(int selectIndex)
{
    ClearList(kCostList);
    // The set is found through the set list, which therefore must have its rows and selection
    // before this list is filled. Without a selected set the list stays empty.
    KostenstellenListe* set = SelectedSet();
    if (!set)
        return;
    for (size_t i = 0; i < set->GetCount(); ++i) {
        const Kostenstelle* entry = set->GetAt(i);
        const int16_t row = InsertRow(kCostList, int16_t(i));
        SetCellText(kCostList, row, 0, entry->GetDialogDescription());
        SetCellText(kCostList, row, 1, entry->GetDialogBasis());
        SetCellText(kCostList, row, 2, entry->GetDialogUnitGroup());
        SetCellText(kCostList, row, 3, MacCharsetCopy(entry->GetUnit()));
        SetCellData(kCostList, row, 0, int32_t(i));
    }
    if (selectIndex >= 0)
        SelectRowsWithData(kCostList, selectIndex);
}

// The selection step: the name field, the set's cost centres (none selected), the detail.
void KostenstellenVerwaltenDialog::ShowSelectedSet()
{
    // The order matters: the refill leaves no cost centre selected, so ShowCostCentre resets the
    // detail, the sample is computed from those fields, and the enabling follows the final
    // selections.
    KostenstellenListe* set = SelectedSet();
    SetItemText(kSetNameField, set ? MacCharsetCopy(set->GetName()) : TXString());
    RefillCostList(-1);
    ShowCostCentre();
    UpdateSampleCalculation();
    UpdateEnabling();
}

// Keeps the popup's position, not its text, when the list is exchanged, and falls back to the
// first entry if the new list is too short. Position 7 stays 7 in a list of ten and becomes 0 in a
// list of six.
void KostenstellenVerwaltenDialog::FillTargets(const TXString& applyTo)
{
    const int16_t previous = GetSelectedChoiceIndex(kTargetPopup);
    fTargets = TargetChoices(applyTo);
    ClearChoices(kTargetPopup);
    FillChoicesConverted(kTargetPopup, fTargets,
                         previous >= 0 && size_t(previous) < fTargets.GetSize() ? previous : 0);
}

void KostenstellenVerwaltenDialog::ShowCostCentre()
{
    const Kostenstelle* entry = SelectedCostCentre();
    // Without a cost centre the fields are set to zero and the popups to their first entry, so no
    // values of an earlier selection stay visible.
    if (!entry) {
        SetItemText(kNameField, TXString());
        for (int16_t field : {int16_t(kSetupField), int16_t(kSetupPartField), int16_t(kLaborField),
                              int16_t(kCostPerHourField)})
            SetRealValue(field, 0);
        for (int16_t popup : {int16_t(kUnitPopup), int16_t(kApplyToPopup), int16_t(kTargetPopup), int16_t(kModePopup)})
            SelectChoice(popup, 0);
        return;
    }
    SetItemText(kNameField, MacCharsetCopy(entry->GetDescription()));
    SetRealValue(kSetupField, entry->GetSetupTime());
    SetRealValue(kSetupPartField, entry->GetSetupTimePerPart());
    SetRealValue(kLaborField, entry->GetLabourTime());
    SetRealValue(kCostPerHourField, entry->GetCostPerHour());
    // The targets depend on the apply-to text, so they are exchanged before the target's position
    // is looked up in fTargets below. The position FillTargets kept is then overwritten by the one
    // that belongs to this cost centre.
    FillTargets(entry->GetBasis());
    TXString target, mode;
    SplitEvaluateFor(entry->GetUnitGroup(), target, mode);
    SelectChoice(kUnitPopup, IndexIn(fUnits, entry->GetUnit()));
    SelectChoice(kApplyToPopup, IndexIn(fApplyTo, entry->GetBasis()));
    SelectChoice(kTargetPopup, IndexIn(fTargets, target));
    SelectChoice(kModePopup, IndexIn(fModes, mode));
}

namespace {
// Translates the popup's position into the text of the array it was filled from; no selection or a
// position beyond the array gives an empty text.
TXString Chosen(LayoutManagerDialog& d, int16_t popup, const TXStringArray& choices)
{
    const int16_t index = d.GetSelectedChoiceIndex(popup);
    return index >= 0 && size_t(index) < choices.GetSize() ? choices.GetAt(size_t(index)) : TXString();
}
}  // namespace

void KostenstellenVerwaltenDialog::StoreCostCentre()
{
    // Counterpart of ShowCostCentre: copies the whole detail area into the selected cost centre,
    // whichever field was changed. Without a selection nothing is stored, so the sample can also
    // be tried out with no cost centre. The name is converted back to the Windows character set,
    // as it was converted for display.
    Kostenstelle* entry = SelectedCostCentre();
    if (!entry)
        return;
    entry->SetDescription(WindowsCharsetCopy(GetItemText(kNameField)));
    entry->SetSetupTime(GetRealValue(kSetupField));
    entry->SetSetupTimePerPart(GetRealValue(kSetupPartField));
    entry->SetLabourTime(GetRealValue(kLaborField));
    entry->SetUnit(Chosen(*this, kUnitPopup, fUnits));
    entry->SetCostPerHour(GetRealValue(kCostPerHourField));
    entry->SetBasis(Chosen(*this, kApplyToPopup, fApplyTo));
    entry->SetUnitGroup(JoinEvaluateFor(Chosen(*this, kTargetPopup, fTargets), Chosen(*this, kModePopup, fModes)));
}

// For "per unit" the unit is set to piece, and target and mode to their first entries;
// UpdateEnabling locks the same three popups. Afterwards the target list is rebuilt for the chosen
// text, since functional hardware has other construction groups than the rest.
void KostenstellenVerwaltenDialog::ApplyToRules()
{
    const TXString applyTo = Chosen(*this, kApplyToPopup, fApplyTo);
    if (applyTo == Plain(kListTexts, kTextPerUnit)) {
        SelectChoice(kUnitPopup, IndexIn(fUnits, Plain(kListUnits, kUnitPiece)));
        SelectChoice(kTargetPopup, 0);
        SelectChoice(kModePopup, 0);
    }
    FillTargets(applyTo);
}

// ---------------------------------------------------------------------------------------------------
// Names

bool KostenstellenVerwaltenDialog::SetNamesStorable() const
{
    // Two sets of one name would share one file; a name that is no file name would not be written.
    std::set<std::string> seen;
    for (const CostCentreSetEdit& entry : fSets) {
        const TXString name = entry.set->GetName();
        // Names are compared in lower case because Windows file names ignore case: "Oak" and "oak"
        // would be one file. The insertion reports false for a name already seen, which ends the
        // check.
        if (!IsStorableSetName(name) || !seen.insert(TXString(name).MakeLower().bytes()).second)
            return false;
    }
    return true;
}

void KostenstellenVerwaltenDialog::CheckSetName(intptr_t data)
{
    // An event with data other than 0 only clears the refusal and leaves the name alone. With 0
    // the typed text is compared with the original names of the sets still in the list and then
    // becomes the set's name, even if refused; the refusal shows in UpdateEnabling.
    KostenstellenListe* set = SelectedSet();
    if (data != 0) {
        fNameRefused = false;
    } else {
        const TXString typed = WindowsCharsetCopy(GetItemText(kSetNameField));
        fNameRefused = false;
        for (const CostCentreSetEdit& entry : fSets)
            if (entry.originalName == typed)
                fNameRefused = true;
        if (set)
            set->SetName(typed);
    }
    // The index is read before the refill because clearing the list drops the selection. The
    // refill is needed to show the new name in the list.
    const int index = SelectedIndex(kSetList, fSets.size());
    RefillSetList(index);
}

// ---------------------------------------------------------------------------------------------------
// Sample calculation and enabling

void KostenstellenVerwaltenDialog::UpdateSampleCalculation()
{
    const double setup = GetRealValue(kSetupField);
    const double perPart = GetRealValue(kSetupPartField);
    const double labour = GetRealValue(kLaborField);
    const double rate = GetRealValue(kCostPerHourField);
    const double parts = GetRealValue(kPartsInput);
    const double quantity = GetRealValue(kQuantityInput);
    // Minutes per row: setup once, setup per part times parts, labour times quantity. With 30
    // setup, 2 per part for 10 parts and 5 labour for a quantity of 4, this gives 30, 20 and 20.
    // At a rate of 45 per hour the amounts are 22.50, 15 and 15, in total 70 minutes and 52.50.
    const double minutes[3] = {setup, perPart * parts, labour * quantity};
    const double given[3] = {setup, perPart, labour};
    const TXString rateText = CurrencyTextForDisplay(rate);
    double total = 0;
    for (int r = 0; r < 3; ++r) {
        // The rate is per hour and the times are in minutes, hence the division by 60. The total
        // adds the unrounded amounts, so it can differ in the last digit from the sum of the
        // amounts shown.
        const double amount = minutes[r] / 60 * rate;
        total += amount;
        SetItemText(SampleCell(r, 3), FormatMinutes(given[r]));
        SetItemText(SampleCell(r, 8), FormatMinutes(minutes[r]));
        SetItemText(SampleCell(r, 10), rateText);
        SetItemText(SampleCell(r, 12), CurrencyTextForDisplay(amount));
    }
    SetItemText(SampleCell(2, 6), MacCharsetCopy(Chosen(*this, kUnitPopup, fUnits)));
    SetItemText(SampleCell(3, 8), FormatMinutes(minutes[0] + minutes[1] + minutes[2]));
    SetItemText(SampleCell(3, 10), rateText);
    SetItemText(SampleCell(3, 12), CurrencyTextForDisplay(total));
}

void KostenstellenVerwaltenDialog::UpdateEnabling()
{
    // Everything here is derived anew from the selections, the apply-to popup and the names, so a
    // handler calls this last, after its own changes.
    const bool set = SelectedSet() != nullptr;
    const bool entry = SelectedCostCentre() != nullptr;
    for (int16_t item : {int16_t(kSetDuplicate), int16_t(kSetDelete), int16_t(kSetNameLabel), int16_t(kSetNameField),
                         int16_t(kCostList), int16_t(kCostAdd)})
        EnableItem(item, set);
    EnableItem(kCostDuplicate, entry);
    EnableItem(kCostDelete, entry);
    const bool perUnit = Chosen(*this, kApplyToPopup, fApplyTo) == Plain(kListTexts, kTextPerUnit);
    // Runs over the item ids from the name label to the currency text. An item added to the detail
    // area needs an id within this range to be switched along with the others.
    for (int16_t item = kNameLabel; item <= kCurrencyText; ++item) {
        const bool byApplyTo = item == kEvaluateLabel || item == kModePopup || item == kTargetPopup || item == kUnitPopup;
        EnableItem(item, entry && !(byApplyTo && perUnit));
    }
    // fNameRefused holds the result of the last name typed, while SetNamesStorable checks all
    // current names and so also catches sets that were added or duplicated. Either one shows the
    // message and disables item 1.
    const bool refused = fNameRefused || !SetNamesStorable();
    SetItemText(kMessage1, refused ? GetDialogControlString(kCtlCostSetNameExists) : TXString());
    SetItemText(kMessage2, refused ? GetDialogControlString(kCtlChooseAnotherName) : TXString());
    EnableItem(1, !refused);
}

// ---------------------------------------------------------------------------------------------------
// Events

void KostenstellenVerwaltenDialog::AddSet(const TXString& name, std::shared_ptr<KostenstellenListe> set)
{
    // The set is named before the pointer is moved into fSets, after which the parameter is empty.
    // The new entry goes to the end, so its index is size - 1, and it is selected and shown at
    // once.
    set->SetName(name);
    set->SetDescription(name);
    fSets.push_back({name, std::move(set)});
    RefillSetList(int(fSets.size() - 1));
    ShowSelectedSet();
}

void KostenstellenVerwaltenDialog::OnValueChanged()
{
    // Storing comes first: it needs the selected row, which the refill below clears, and it reads
    // the target popup against the fTargets it was filled from, which ApplyToRules replaces.
    StoreCostCentre();
    ApplyToRules();
    // The list is refilled because its columns repeat the name, apply-to, evaluate-for and unit
    // texts just stored. The row number is remembered to restore the selection.
    const int16_t row = GetFirstSelectedRow(kCostList);
    RefillCostList(-1);
    SelectRowClamped(kCostList, row);
    UpdateSampleCalculation();
    UpdateEnabling();
}

void KostenstellenVerwaltenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class goes first. It takes item by reference, so the switch works with the value it
    // has after that call.
    LayoutManagerDialog::DispatchEvent(context, item, data);
    switch (item) {
    case kSetList: ShowSelectedSet(); break;
    case kCostList:
        ShowCostCentre();
        UpdateSampleCalculation();
        UpdateEnabling();
        break;
    // New sets all start with the same name, so adding two without renaming the first makes
    // SetNamesStorable fail until one of them gets another name. Duplicating one set twice has the
    // same effect.
    case kSetAdd: AddSet(GetControlString(kCtlSetAdd), std::make_shared<KostenstellenListe>()); break;
    case kSetDuplicate:
        if (KostenstellenListe* set = SelectedSet())
            AddSet(set->GetName() + GetControlString(kCtlCopySuffix), std::make_shared<KostenstellenListe>(*set));
        break;
    case kSetDelete: {
        const int index = SelectedIndex(kSetList, fSets.size());
        if (index < 0)
            break;
        const int16_t row = GetFirstSelectedRow(kSetList);
        // The original name is recorded, not the current one: a set loaded as "A" and renamed to
        // "B" still has its file under "A".
        fDeleted.Append(fSets[size_t(index)].originalName);
        fSets.erase(fSets.begin() + index);
        // The indices behind the erased set have shifted, so the rows are rebuilt before anything
        // asks for the selection. The old row number is passed on: after deleting row 1 of three,
        // row 1 is the former row 2.
        RefillSetList(-1);
        SelectRowClamped(kSetList, row);
        ShowSelectedSet();
        break;
    }
    case kSetNameField:
        CheckSetName(data);
        UpdateEnabling();
        break;
    case kCostAdd:
        if (KostenstellenListe* set = SelectedSet()) {
            // A new cost centre begins with zero times and costs, for square metres of parts,
            // evaluated for all parts of the unit. It is appended, so its index is the new count
            // less 1.
            set->Append(new Kostenstelle(GetControlString(kCtlCostCentreAdd), 0, 0, 0, 0,
                                         Plain(kListUnits, kUnitSquareMetre), Plain(kListTexts, kTextParts),
                                         GetControlString(kCtlAllUnitParts)));
            RefillCostList(int(set->GetCount() - 1));
            ShowCostCentre();
            UpdateSampleCalculation();
            UpdateEnabling();
        }
        break;
    case kCostDuplicate:
        if (const Kostenstelle* entry = SelectedCostCentre()) {
            auto* copy = new Kostenstelle(*entry);
            copy->SetDescription(entry->GetDescription() + GetControlString(kCtlCopySuffix));
            // SelectedSet cannot be null here, because SelectedCostCentre has just found an entry
            // through it. The copy takes over all values and differs in the suffix of its name.
            SelectedSet()->Append(copy);
            RefillCostList(int(SelectedSet()->GetCount() - 1));
            ShowCostCentre();
            UpdateSampleCalculation();
            UpdateEnabling();
        }
        break;
    case kCostDelete: {
        KostenstellenListe* set = SelectedSet();
        // Without a selected set the index is -1, so the check below covers both a missing set and
        // a missing cost centre before set is used.
        const int index = set ? SelectedIndex(kCostList, set->GetCount()) : -1;
        if (index < 0)
            break;
        const int16_t row = GetFirstSelectedRow(kCostList);
        set->RemoveAt(size_t(index));
        RefillCostList(-1);
    SelectRowClamped(kCostList, row);
        ShowCostCentre();
        UpdateSampleCalculation();
        UpdateEnabling();
        break;
    }
    // All inputs of the detail area share one handler that stores the whole area. The two sample
    // inputs take the same path although they are not part of a cost centre: for them the
    // recalculation is what counts.
    case kNameField:
    case kApplyToPopup:
    case kModePopup:
    case kTargetPopup:
    case kSetupField:
    case kSetupPartField:
    case kLaborField:
    case kUnitPopup:
    case kCostPerHourField:
    case kPartsInput:
    case kQuantityInput: OnValueChanged(); break;
    default: break;
    }
}

// Answers false on Cancel and leaves edit untouched; the changes made in the dialog's own sets
// then go with it. After OK the sets and the names of the deleted ones are taken over while the
// dialog still exists. Writing and deleting files is left to the caller.
bool RunCostCentresDialog(CostCentresEdit& edit)
{
    KostenstellenVerwaltenDialog dialog;
    if (!dialog.Run())
        return false;
    edit.sets = dialog.GetSets();
    edit.deleted = dialog.GetDeletedSetNames();
    return true;
}
