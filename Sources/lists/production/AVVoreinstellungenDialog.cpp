/*
 * Shows and edits the production preferences as a tabbed dialog whose pages all work on one set of
 * values owned by the dialog. Building the layout reads the stored preferences and folders into
 * that set, then creates the pages, which hold pointers into it. Loading copies the values into
 * the fields, and OK copies the fields back; only after that does the caller receive the results
 * as copies, so cancelling leaves the caller's data alone. Events go to every page, and each page
 * reacts to its own item numbers. The rows are laid out by shared helpers that track the last item
 * placed, so the order of the layout calls shapes the page.
 */
#include "lists/production/AVVoreinstellungenDialog.h"

#include <cmath>
#include <iterator>
#include <utility>

#include "core/files/FileDialogs.h"
#include "core/settings/ProfactoSettings.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/tables/SQLiteDB.h"
#include "lists/production/AutomaticImport.h"
#include "lists/production/ProductionListCommands.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }
TXString Text(int16_t id) { return GetDialogControlString(id); }

// Extra indent for the row directly under a pane's empty anchor text; the rows after it inherit
// the shift because they are placed relative to the item above.
constexpr int16_t kFirstRowIndent = 2;
// One alignment group number serves every column-aligned field, so all fields of a pane passed to
// AlignInColumn line up with each other.
constexpr int16_t kColumnGroup = 1;

// A real shown in a number field, stored as an integer: truncated toward zero.
int Truncated(double value) { return static_cast<int>(std::trunc(value)); }

// These two hooks belong to the whole program, not to one dialog. While the first is empty or
// returns false, the settings page creates no migrate button.
std::function<bool()> gEarlierVersionExists;
std::function<void()> gMigrateEarlierVersion;

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The pages' shared rows

AVVoreinstellungenTabView::AVVoreinstellungenTabView(int16_t paneId, int16_t text, WorkshopPreferences* preferences)
    : fPaneId(paneId), fText(text), fPreferences(preferences)
{
}

// Builds the pane in a fixed order: group box, empty anchor text, then the page's own rows. The
// anchor has to exist and be recorded in fLastRow before CreateRows runs, because the first Below
// hangs its item under it.
int16_t AVVoreinstellungenTabView::CreatePane(int32_t dialogId)
{
    fLayout = dialogId;
    fDialogId = dialogId;
    Layouts().CreateGroupBox(dialogId, fPaneId, Text(fText), false);
    fLastRow = FirstItem();
    Layouts().CreateStaticText(dialogId, fLastRow, TXString(), kLayoutDefaultWidth);
    Layouts().SetFirstGroupItem(dialogId, fPaneId, fLastRow);
    CreateRows();
    return fPaneId;
}

// Goes through the owning dialog, so SetDialog must have been called first; without a dialog
// nothing is added to the tab control.
void AVVoreinstellungenTabView::AddToTabControl(int32_t dialogId, int16_t tabControl, int16_t group)
{
    if (fDialog)
        fDialog->RelayTabViewCall(dialogId, tabControl, group);
}

// Creates the label and makes it the new last row; the field belonging to it is then attached with
// Right.
void AVVoreinstellungenTabView::Row(int16_t label, const TXString& text, int16_t widthChars, int16_t indent,
                                    int16_t spacing)
{
    Static(label, text, widthChars);
    Below(label, indent, spacing);
}

// Places the item under the last row and makes it the next reference point. The indent is relative
// to the item above, so an indented block must be undone by a negative indent: 2, then 0, then -2
// brings the third item back to the margin.
void AVVoreinstellungenTabView::Below(int16_t item, int16_t indent, int16_t spacing)
{
    // Must be evaluated before fLastRow moves on. With an indent of 0 the first row ends up at 0 +
    // 2 = 2, later rows at 0 relative to that one.
    const bool first = fLastRow == FirstItem();
    Layouts().SetBelowItem(fLayout, fLastRow, item, int16_t(indent + (first ? kFirstRowIndent : 0)), spacing);
    fLastRow = item;
}

// Leaves fLastRow unchanged, so the next row is still placed under the leftmost item and not under
// the field or button at its right.
void AVVoreinstellungenTabView::Right(int16_t source, int16_t item) { Layouts().SetRightItem(fLayout, source, item, 0, 0); }

void AVVoreinstellungenTabView::Static(int16_t item, const TXString& text, int16_t widthChars)
{
    Layouts().CreateStaticText(fLayout, item, text, widthChars);
}

void AVVoreinstellungenTabView::Real(int16_t item, int16_t editKind, int16_t widthChars)
{
    Layouts().CreateEditReal(fLayout, item, editKind, 0, widthChars);
}

// Labels have differing widths when they use the default width; shifting the fields to a common
// left edge gives a straight column all the same.
void AVVoreinstellungenTabView::AlignInColumn(int16_t item)
{
    Layouts().AlignItemEdge(fLayout, item, kAlignLeftEdge, kColumnGroup, kAlignByShift);
}

// ---------------------------------------------------------------------------------------------------
// "Add": the allowances, lengths in the document's units

namespace {

using WP = WorkshopPreferences;

// The tables hold plain functions, not member pointers: g++'s undefined-behaviour sanitizer builds wrong
// code for a call through a member pointer taken from a table in a loop (it reads its object and index
// from the wrong stack slot), so the call is made once per setter in a function of its own.
template <auto Get>
auto Getter(const WP& p)
{
    return (p.*Get)();
}
// T fixes the wrapper's parameter type, so that Setter with double has the plain signature void
// (*)(WP&, double) which the tables store.
template <auto Set, typename T>
void Setter(WP& p, T value)
{
    (p.*Set)(value);
}

// One numeric preference: the text number of its label and the functions that read and write it in
// the record.
struct RealPreference {
    int16_t label;
    double (*get)(const WP&);
    void (*set)(WP&, double);
};

// The position in the table is the link between label, field and value: entry 2, the covering
// length, gets Field(2) in layout, loading and saving alike. Reordering entries moves all three
// together.
const RealPreference kAllowances[] = {
    {kCtlPrefBoardLength, Getter<&WP::GetBoardLengthAdd>, Setter<&WP::SetBoardLengthAdd, double>},
    {kCtlPrefBoardWidth, Getter<&WP::GetBoardWidthAdd>, Setter<&WP::SetBoardWidthAdd, double>},
    {kCtlPrefCoveringLength, Getter<&WP::GetCoveringLengthAdd>, Setter<&WP::SetCoveringLengthAdd, double>},
    {kCtlPrefCoveringWidth, Getter<&WP::GetCoveringWidthAdd>, Setter<&WP::SetCoveringWidthAdd, double>},
    {kCtlPrefEdgingLength, Getter<&WP::GetEdgingLengthAdd>, Setter<&WP::SetEdgingLengthAdd, double>},
};

// Same scheme as the allowances, but these are plain numbers and are loaded and saved without unit
// conversion.
const RealPreference kPercentages[] = {
    {kCtlPrefProvision, Getter<&WP::GetProvision>, Setter<&WP::SetProvision, double>},
    {kCtlPrefAdministration, Getter<&WP::GetAdministration>, Setter<&WP::SetAdministration, double>},
    {kCtlPrefRiskProfit, Getter<&WP::GetRiskProfit>, Setter<&WP::SetRiskProfit, double>},
    {kCtlPrefSales, Getter<&WP::GetSales>, Setter<&WP::SetSales, double>},
    {kCtlPrefCashDiscount, Getter<&WP::GetCashDiscount>, Setter<&WP::SetCashDiscount, double>},
    {kCtlPrefDiscount, Getter<&WP::GetDiscount>, Setter<&WP::SetDiscount, double>},
    {kCtlPrefVATSalesTax, Getter<&WP::GetVATSalesTax>, Setter<&WP::SetVATSalesTax, double>},
    {kCtlPrefLaborIndirectCost, Getter<&WP::GetLaborIndirectCost>, Setter<&WP::SetLaborIndirectCost, double>},
};

// A table's preferences in consecutive fields: lengths in the document's units, or plain numbers.
template <size_t N>
void LoadReals(LayoutManagerDialog& dialog, const WorkshopPreferences& p, const RealPreference (&rows)[N],
               int16_t firstField, bool dimension)
{
    // Relies on the page's field numbers being consecutive from firstField: with three rows and
    // firstField 100, the fields are 100, 101 and 102.
    for (size_t i = 0; i < N; ++i) {
        const int16_t field = int16_t(firstField + i);
        const double value = rows[i].get(p);
        dimension ? dialog.SetDimensionValue(field, value) : dialog.SetRealValue(field, value);
    }
}

// Mirror of LoadReals. Both must get the same table, first field and dimension flag, otherwise
// values land in the wrong preference or are read back in another unit than they were shown in.
template <size_t N>
void SaveReals(LayoutManagerDialog& dialog, WorkshopPreferences& p, const RealPreference (&rows)[N], int16_t firstField,
               bool dimension)
{
    for (size_t i = 0; i < N; ++i) {
        const int16_t field = int16_t(firstField + i);
        rows[i].set(p, dimension ? dialog.GetDimensionValue(field) : dialog.GetRealValue(field));
    }
}

}  // namespace

// Pane numbers run from 11 here to 17 for the construction page, in the order in which the dialog
// creates the pages; each one must stay distinct.
AVVoreinstellungenZugabenTabView::AVVoreinstellungenZugabenTabView(WorkshopPreferences* preferences)
    : AVVoreinstellungenTabView(11, kCtlPrefPageAdd, preferences)
{
}

// Lays out one labelled dimension field per allowance. Labels start at FirstItem() + 1 because
// FirstItem() itself is the anchor text.
void AVVoreinstellungenZugabenTabView::CreateRows()
{
    constexpr int16_t kFieldWidth = 12;
    for (int i = 0; i < int(std::size(kAllowances)); ++i) {
        const int16_t label = int16_t(FirstItem() + 1 + i);
        Row(label, Text(kAllowances[i].label), kLayoutDefaultWidth);
        Real(Field(i), kEditKindDimension, kFieldWidth);
        Right(label, Field(i));
        AlignInColumn(Field(i));
    }
}

// The final true selects dimension fields, matching the kind created in CreateRows.
void AVVoreinstellungenZugabenTabView::LoadValues() { LoadReals(*fDialog, *fPreferences, kAllowances, Field(0), true); }
void AVVoreinstellungenZugabenTabView::SaveValues() { SaveReals(*fDialog, *fPreferences, kAllowances, Field(0), true); }

// ---------------------------------------------------------------------------------------------------
// "Costing": percentages as entered

AVVoreinstellungenKalkulationTabView::AVVoreinstellungenKalkulationTabView(WorkshopPreferences* preferences)
    : AVVoreinstellungenTabView(12, kCtlPrefPageCosting, preferences)
{
}

// Each row is label, number field and percent sign, chained from left to right. The fixed label
// width keeps the fields under one another, so no column alignment is needed here.
void AVVoreinstellungenKalkulationTabView::CreateRows()
{
    constexpr int16_t kLabelWidth = 18, kFieldWidth = 8, kUnitWidth = 2;
    for (int i = 0; i < int(std::size(kPercentages)); ++i) {
        const int16_t label = int16_t(FirstItem() + 1 + i);
        // The percent signs take their own number block from offset 40, clear of the labels at
        // offsets 1 to 8: the third row has label offset 3 and sign offset 42.
        const int16_t unit = int16_t(FirstItem() + 40 + i);
        Row(label, Text(kPercentages[i].label), kLabelWidth);
        Real(Field(i), kEditKindReal, kFieldWidth);
        Right(label, Field(i));
        Static(unit, Text(kCtlPrefPercent), kUnitWidth);
        Right(Field(i), unit);
    }
}

// The numbers pass through unscaled: a stored 7.5 is shown as 7.5, unlike the worksheet page's
// column width, which is kept as a factor.
void AVVoreinstellungenKalkulationTabView::LoadValues() { LoadReals(*fDialog, *fPreferences, kPercentages, Field(0), false); }
void AVVoreinstellungenKalkulationTabView::SaveValues() { SaveReals(*fDialog, *fPreferences, kPercentages, Field(0), false); }

// ---------------------------------------------------------------------------------------------------
// "Worksheet": line spacing, the three fonts (changed only through the font dialog), column width

namespace {

// Indexed by the page's field constants, so the order here must follow them. Each font name stands
// directly before its size, which the font buttons depend on.
constexpr int16_t kWorksheetLabels[] = {
    kCtlPrefMaterialsLineSpacing, kCtlPrefListFont, kCtlPrefListFontSize, kCtlPrefColumnHeaderFont,
    kCtlPrefColumnHeaderFontSize, kCtlPrefHeaderFont, kCtlPrefHeaderFontSize, kCtlPrefColumnWidth,
};
// The column width is stored as a factor but shown in percent: 1.25 is displayed as 125, and 125
// is saved as 1.25.
constexpr double kPercentPerFactor = 100;

}  // namespace

AVVoreinstellungenDatenblaetterTabView::AVVoreinstellungenDatenblaetterTabView(WorkshopPreferences* preferences)
    : AVVoreinstellungenTabView(13, kCtlPrefPageWorksheet, preferences)
{
}

// Builds all eight rows in one loop and picks the control by field index: a text field for a font
// name, a number field for the rest, then an edit button or a percent sign where the row needs
// one.
void AVVoreinstellungenDatenblaetterTabView::CreateRows()
{
    constexpr int16_t kLabelWidth = 27, kNumberWidth = 20, kFontNameWidth = 26, kColumnWidthWidth = 30, kUnitWidth = 2;
    using D = AVVoreinstellungenDatenblaetterTabView;
    for (int f = 0; f < kFieldCount; ++f) {
        const int16_t label = int16_t(FirstItem() + 1 + f);
        Row(label, Text(kWorksheetLabels[f]), kLabelWidth);
        const bool fontName = f == D::kListFont || f == D::kColumnHeaderFont || f == D::kHeaderFont;
        if (fontName)
            Layouts().CreateEditText(fLayout, Field(f), TXString(), kFontNameWidth, 1);
        else
            Real(Field(f), kEditKindReal, f == D::kColumnWidth ? kColumnWidthWidth : kNumberWidth);
        Right(label, Field(f));
        AlignInColumn(Field(f));
        // One button per font, placed beside the size. It is identified by the size's field index,
        // and the name field is found from that.
        if (f == D::kListFontSize || f == D::kColumnHeaderFontSize || f == D::kHeaderFontSize) {
            Layouts().CreatePushButton(fLayout, EditButton(f), Text(kCtlPrefEditFont));
            Right(Field(f), EditButton(f));
        } else if (f == D::kColumnWidth) {
            // Offset 60 is used for this page's single percent sign; it has to differ from the
            // label, field and button numbers.
            const int16_t unit = int16_t(FirstItem() + 60);
            Static(unit, Text(kCtlPrefPercent), kUnitWidth);
            Right(Field(f), unit);
        }
    }
}

// Fills the fields from the shared record; sizes and line spacing are integers in the record and
// widen to real numbers for display.
void AVVoreinstellungenDatenblaetterTabView::LoadValues()
{
    const WorkshopPreferences& p = *fPreferences;
    fDialog->SetRealValue(Field(kLineSpacing), p.GetMaterialsLineSpacing());
    fDialog->SetItemText(Field(kListFont), p.GetListFont());
    fDialog->SetRealValue(Field(kListFontSize), p.GetListFontSize());
    fDialog->SetItemText(Field(kColumnHeaderFont), p.GetColumnHeaderFont());
    fDialog->SetRealValue(Field(kColumnHeaderFontSize), p.GetColumnHeaderFontSize());
    fDialog->SetItemText(Field(kHeaderFont), p.GetHeaderFont());
    fDialog->SetRealValue(Field(kHeaderFontSize), p.GetHeaderFontSize());
    fDialog->SetRealValue(Field(kColumnWidth), p.GetColumnWidth() * kPercentPerFactor);
    // Name and size are locked against typing, so a font changes only as a pair through
    // ChooseFont. The locked fields still carry the values that SaveValues reads.
    for (int f : {kListFont, kListFontSize, kColumnHeaderFont, kColumnHeaderFontSize, kHeaderFont, kHeaderFontSize})
        fDialog->EnableItem(Field(f), false);
}

// Reads the fields back in the units of the record. Line spacing and font sizes lose their
// fraction, so 10.9 is stored as 10, while the column width keeps its fraction.
void AVVoreinstellungenDatenblaetterTabView::SaveValues()
{
    WorkshopPreferences& p = *fPreferences;
    p.SetMaterialsLineSpacing(Truncated(fDialog->GetRealValue(Field(kLineSpacing))));
    p.SetListFont(fDialog->GetItemText(Field(kListFont)));
    p.SetListFontSize(Truncated(fDialog->GetRealValue(Field(kListFontSize))));
    p.SetColumnHeaderFont(fDialog->GetItemText(Field(kColumnHeaderFont)));
    p.SetColumnHeaderFontSize(Truncated(fDialog->GetRealValue(Field(kColumnHeaderFontSize))));
    p.SetHeaderFont(fDialog->GetItemText(Field(kHeaderFont)));
    p.SetHeaderFontSize(Truncated(fDialog->GetRealValue(Field(kHeaderFontSize))));
    p.SetColumnWidth(fDialog->GetRealValue(Field(kColumnWidth)) / kPercentPerFactor);
}

void AVVoreinstellungenDatenblaetterTabView::DispatchEvent(int32_t& item, intptr_t)
{
    // A button is matched through its size index; size - 1 is the matching name, for example
    // kListFontSize leads back to kListFont.
    for (int size : {kListFontSize, kColumnHeaderFontSize, kHeaderFontSize})
        if (item == EditButton(size))
            ChooseFont(Field(size - 1), Field(size));
}

// The current name and size go in as the starting choice and come back changed if the user
// confirms. Only the two fields are updated; the record follows when the page is saved.
void AVVoreinstellungenDatenblaetterTabView::ChooseFont(int16_t nameField, int16_t sizeField)
{
    TXString name = fDialog->GetItemText(nameField);
    double points = fDialog->GetRealValue(sizeField);
    // A cancelled font dialog leaves both fields as they were.
    if (!ChooseFontByDialog(name, points))
        return;
    fDialog->SetItemText(nameField, name);
    fDialog->SetRealValue(sizeField, points);
}

// ---------------------------------------------------------------------------------------------------
// "Sizes": the four size names and the size the materials required list uses

namespace {
// Entry i labels the title field SizeField(i), which is loaded from and saved to size title i.
constexpr int16_t kSizeLabels[] = {kCtlPrefSize1, kCtlPrefSize2, kCtlPrefSize3, kCtlPrefSize4};
constexpr int kSizeCount = 4;
// Space reserved up front for the popup's texts; it is no limit on their number, and four are
// used.
constexpr size_t kSizeChoiceCapacity = 10;
}  // namespace

AVVoreinstellungenListenTabView::AVVoreinstellungenListenTabView(WorkshopPreferences* preferences)
    : AVVoreinstellungenTabView(14, kCtlPrefPageSizes, preferences)
{
    fSizes.items().reserve(kSizeChoiceCapacity);
}

// The loop runs one past the four titles: indexes 0 to 3 create text fields, and index 4 creates
// the popup with its own label. The test for the popup also keeps kSizeLabels from being read
// beyond its last entry.
void AVVoreinstellungenListenTabView::CreateRows()
{
    constexpr int16_t kLabelWidth = 34, kTextWidth = 38, kPopupWidth = 20;
    for (int i = 0; i <= kSizeCount; ++i) {
        const int16_t label = int16_t(FirstItem() + 1 + i);
        const bool popup = i == kSizeCount;
        Row(label, Text(popup ? kCtlPrefSizeForMaterialsRequired : kSizeLabels[i]), kLabelWidth);
        if (popup)
            Layouts().CreatePullDownMenu(fLayout, Popup(), kPopupWidth);
        else
            Layouts().CreateEditText(fLayout, SizeField(i), TXString(), kTextWidth, 1);
        const int16_t field = popup ? Popup() : SizeField(i);
        Right(label, field);
        AlignInColumn(field);
    }
}

// The title fields must be filled first, because the popup takes its texts from them and not from
// the record.
void AVVoreinstellungenListenTabView::LoadValues()
{
    for (int i = 0; i < kSizeCount; ++i)
        fDialog->SetItemText(SizeField(i), fPreferences->GetSizeTitle(i));
    // Has to come before the selection below, since it empties the popup and restores the
    // previously chosen position.
    RefillSizePopup();
    // The record holds the size's number (1 to 4), as the lists that apply it read it.
    fDialog->SelectChoice(Popup(), int16_t(fPreferences->GetSizeForMaterialsRequired() - 1));
}

void AVVoreinstellungenListenTabView::SaveValues()
{
    for (int i = 0; i < kSizeCount; ++i)
        fPreferences->SetSizeTitle(i, fDialog->GetItemText(SizeField(i)));
    // Turns the zero-based popup position back into the size number: the third choice has index 2
    // and is stored as 3. LoadValues subtracts the same 1.
    fPreferences->SetSizeForMaterialsRequired(fDialog->GetSelectedChoiceIndex(Popup()) + 1);
}

void AVVoreinstellungenListenTabView::DispatchEvent(int32_t& item, intptr_t)
{
    // Covers the four title fields, whose numbers are consecutive; the upper bound is excluded. An
    // event from one of them refreshes the popup so that it shows the names as they are being
    // typed.
    if (item >= SizeField(0) && item < SizeField(kSizeCount))
        RefillSizePopup();
}

// Rebuilds the choices from the present field texts and keeps the selection by position, not by
// text. If the second size is chosen and then renamed, the second choice stays selected under its
// new name.
void AVVoreinstellungenListenTabView::RefillSizePopup()
{
    // Must be read before ClearChoices, which removes the entries the index refers to.
    const int16_t chosen = fDialog->GetSelectedChoiceIndex(Popup());
    fSizes.Clear();
    for (int i = 0; i < kSizeCount; ++i)
        fSizes.Append(fDialog->GetItemText(SizeField(i)));
    fDialog->ClearChoices(Popup());
    for (size_t i = 0; i < fSizes.GetSize(); ++i)
        fDialog->InsertChoiceAt(Popup(), fSizes[i], int16_t(i));
    fDialog->SelectChoice(Popup(), chosen);
}

// ---------------------------------------------------------------------------------------------------
// "Display": the worksheets' window sizes in pixels

namespace {

// One worksheet's window size: a title and the access to its height and width. The label is a list
// text, so it is looked up with GetDialogListString and not with the control texts used elsewhere.
struct WindowSize {
    int16_t label;  // list texts
    int (*getHeight)(const WP&);
    void (*setHeight)(WP&, int);
    int (*getWidth)(const WP&);
    void (*setWidth)(WP&, int);
};

// The row index ties each entry to HeightField(i) and WidthField(i) in layout, loading and saving.
const WindowSize kWindowSizes[] = {
    {kListCostingMaterialTitle, Getter<&WP::GetCostingMaterialHeight>, Setter<&WP::SetCostingMaterialHeight, int>, Getter<&WP::GetCostingMaterialWidth>, Setter<&WP::SetCostingMaterialWidth, int>},
    {kListCostingLaborTitle, Getter<&WP::GetCostingLaborHeight>, Setter<&WP::SetCostingLaborHeight, int>, Getter<&WP::GetCostingLaborWidth>, Setter<&WP::SetCostingLaborWidth, int>},
    {kListCostingSummaryTitle, Getter<&WP::GetCostingSummaryHeight>, Setter<&WP::SetCostingSummaryHeight, int>, Getter<&WP::GetCostingSummaryWidth>, Setter<&WP::SetCostingSummaryWidth, int>},
    {kListCuttingListTitle, Getter<&WP::GetCuttingListHeight>, Setter<&WP::SetCuttingListHeight, int>, Getter<&WP::GetCuttingListWidth>, Setter<&WP::SetCuttingListWidth, int>},
};

}  // namespace

AVVoreinstellungenAnzeigeTabView::AVVoreinstellungenAnzeigeTabView(WorkshopPreferences* preferences)
    : AVVoreinstellungenTabView(15, kCtlPrefPageDisplay, preferences)
{
}

// Builds a small table: a heading row, then one row per worksheet with height, times sign, width,
// unit and a hint on the minimum size.
void AVVoreinstellungenAnzeigeTabView::CreateRows()
{
    constexpr int16_t kLabelWidth = 22, kFieldWidth = 10, kTimesWidth = 2, kPixelWidth = 10, kHintWidth = 24;
    // The heading uses offsets 1 to 4, apart from the row items that begin at offset 40.
    const int16_t heading = int16_t(FirstItem() + 1), height = int16_t(FirstItem() + 2),
                  gap = int16_t(FirstItem() + 3), width = int16_t(FirstItem() + 4);
    Row(heading, Text(kCtlPrefWorksheetSize), kLabelWidth);
    Static(height, Text(kCtlPrefHeight), kFieldWidth);
    Right(heading, height);
    // An empty text as wide as the times sign below it. Together with the equal label and field
    // widths it keeps the height and width headings above their columns.
    Static(gap, TXString(), kTimesWidth);
    Right(height, gap);
    Static(width, Text(kCtlPrefWidth), kFieldWidth);
    Right(gap, width);
    for (int i = 0; i < int(std::size(kWindowSizes)); ++i) {
        // Each row reserves four numbers for its static texts: row 0 uses offsets 40 to 43, row 1
        // uses 44 to 47, and the last row ends at 55. A further static item per row needs a larger
        // step.
        const int16_t item = int16_t(FirstItem() + 40 + 4 * i);
        const int16_t label = item, times = int16_t(item + 1), pixel = int16_t(item + 2), hint = int16_t(item + 3);
        Row(label, GetDialogListString(kWindowSizes[i].label), kLabelWidth);
        Real(HeightField(i), kEditKindReal, kFieldWidth);
        Right(label, HeightField(i));
        Static(times, Text(kCtlPrefTimes), kTimesWidth);
        Right(HeightField(i), times);
        Real(WidthField(i), kEditKindReal, kFieldWidth);
        Right(times, WidthField(i));
        Static(pixel, Text(kCtlPrefPixel), kPixelWidth);
        Right(WidthField(i), pixel);
        Static(hint, Text(kCtlPrefMinimumSize), kHintWidth);
        Right(pixel, hint);
    }
}

// The pixel counts are integers in the record and are shown in real number fields.
void AVVoreinstellungenAnzeigeTabView::LoadValues()
{
    for (int i = 0; i < int(std::size(kWindowSizes)); ++i) {
        fDialog->SetRealValue(HeightField(i), kWindowSizes[i].getHeight(*fPreferences));
        fDialog->SetRealValue(WidthField(i), kWindowSizes[i].getWidth(*fPreferences));
    }
}

void AVVoreinstellungenAnzeigeTabView::SaveValues()
{
    // Fractions are cut off toward zero, so an entered 800.7 is stored as 800 pixels.
    for (int i = 0; i < int(std::size(kWindowSizes)); ++i) {
        kWindowSizes[i].setHeight(*fPreferences, Truncated(fDialog->GetRealValue(HeightField(i))));
        kWindowSizes[i].setWidth(*fPreferences, Truncated(fDialog->GetRealValue(WidthField(i))));
    }
}

// ---------------------------------------------------------------------------------------------------
// "Preferences": the three folders and the import and exchange switches

AVVoreinstellungenEinstellungenTabView::AVVoreinstellungenEinstellungenTabView(WorkshopPreferences* preferences,
                                                                               TXString* configurationFolder,
                                                                               TXString* importFolder,
                                                                               TXString* profactoFolder)
    : AVVoreinstellungenTabView(16, kCtlPrefPageSettings, preferences),
      fConfigurationFolder(configurationFolder),
      fImportFolder(importFolder),
      fProfactoFolder(profactoFolder)
{
}

// Stores the hooks for all later dialogs, replacing earlier ones. It has to be called before the
// page is laid out, because whether the migrate button exists is decided at that moment.
void AVVoreinstellungenEinstellungenTabView::SetEarlierVersionMigration(std::function<bool()> exists,
                                                                        std::function<void()> migrate)
{
    gEarlierVersionExists = std::move(exists);
    gMigrateEarlierVersion = std::move(migrate);
}

// Lays out the folder fields and switches as one chain of Below calls. Inserting or removing an
// item means checking the indents after it, as each one is relative to its predecessor.
void AVVoreinstellungenEinstellungenTabView::CreateRows()
{
    constexpr int16_t kLabelWidth = 50, kConfigurationWidth = 73, kFolderWidth = 71, kFolderLines = 5,
                      kSpacing = 4, kIndent = 2;
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = fLayout;
    // Attaches a choose button to the right of a folder field; the chain of rows continues under
    // the field.
    auto chooseButton = [&](int16_t field, int16_t button) {
        L.CreatePushButton(d, button, Text(kCtlPrefChooseFolder));
        Right(field, button);
    };
    Row(Item(kConfigurationLabel), Text(kCtlPrefConfigurationFolder), kLabelWidth);
    L.CreateEditText(d, Item(kConfigurationField), TXString(), kConfigurationWidth, kFolderLines);
    Below(Item(kConfigurationField));
    chooseButton(Item(kConfigurationField), Item(kConfigurationChoose));
    L.CreateCheckBox(d, Item(kAutoImportBox), Text(kCtlPrefAutoImport));
    Below(Item(kAutoImportBox), 0, kSpacing);
    // Indents the import label under its check box. The field below it adds no indent and so stays
    // in the same column, until the next check box steps back by the same amount.
    Row(Item(kImportLabel), Text(kCtlPrefImportFolder), kLabelWidth, kIndent);
    L.CreateEditText(d, Item(kImportField), TXString(), kFolderWidth, kFolderLines);
    Below(Item(kImportField));
    chooseButton(Item(kImportField), Item(kImportChoose));
    L.CreateCheckBox(d, Item(kProfactoImportBox), Text(kCtlPrefProfactoImport));
    Below(Item(kProfactoImportBox), int16_t(-kIndent), kSpacing);
    L.CreateCheckBox(d, Item(kProfactoExportBox), Text(kCtlPrefProfactoExport));
    Below(Item(kProfactoExportBox));
    L.CreateEditText(d, Item(kProfactoField), TXString(), kFolderWidth, kFolderLines);
    Below(Item(kProfactoField), kIndent);
    chooseButton(Item(kProfactoField), Item(kProfactoChoose));
    // Remembers how far the layout is still indented after the folder field, so that the closing
    // note returns to the margin with or without the migrate button.
    int16_t outdent = kIndent;
    // Tests the hook itself first, since calling an empty std::function throws. The answer is
    // taken once, while the layout is built.
    if (gEarlierVersionExists && gEarlierVersionExists()) {
        L.CreatePushButton(d, Item(kMigrateButton), Text(kCtlPrefMigrate));
        Below(Item(kMigrateButton), int16_t(-kIndent), kSpacing);
        // The button has already stepped back by 2, so the note below it must not do so again: the
        // steps are -2 and 0 with the button, and a single -2 without it.
        outdent = 0;
    }
    Static(Item(kRestartNote), Text(kCtlPrefRestartNote), kLayoutDefaultWidth);
    Below(Item(kRestartNote), int16_t(-outdent), kSpacing);
}

// The folders come from strings owned by the dialog, reached through the pointers given to the
// constructor; the switches come from the shared record.
void AVVoreinstellungenEinstellungenTabView::LoadValues()
{
    fDialog->SetItemText(Item(kConfigurationField), *fConfigurationFolder);
    fDialog->SetItemText(Item(kImportField), *fImportFolder);
    fDialog->SetItemText(Item(kProfactoField), *fProfactoFolder);
    fDialog->SetItemChecked(Item(kAutoImportBox), fPreferences->GetAutoImport());
    fDialog->SetItemChecked(Item(kProfactoImportBox), fPreferences->GetProfactoImport());
    fDialog->SetItemChecked(Item(kProfactoExportBox), fPreferences->GetProfactoExport());
    // The rows are enabled according to the check boxes, so this has to follow the setting of all
    // three.
    UpdateImportRow();
    UpdateProfactoRow();
}

// Writes the folder texts into the dialog's strings and the switches into the record. A folder in
// a disabled row is saved as well, so turning a switch off does not lose its path.
void AVVoreinstellungenEinstellungenTabView::SaveValues()
{
    *fConfigurationFolder = fDialog->GetItemText(Item(kConfigurationField));
    *fImportFolder = fDialog->GetItemText(Item(kImportField));
    *fProfactoFolder = fDialog->GetItemText(Item(kProfactoField));
    fPreferences->SetAutoImport(fDialog->IsItemChecked(Item(kAutoImportBox)));
    fPreferences->SetProfactoImport(fDialog->IsItemChecked(Item(kProfactoImportBox)));
    fPreferences->SetProfactoExport(fDialog->IsItemChecked(Item(kProfactoExportBox)));
}

// The import folder can be edited only while automatic import is checked; its label, field and
// button change together.
void AVVoreinstellungenEinstellungenTabView::UpdateImportRow()
{
    const bool on = fDialog->IsItemChecked(Item(kAutoImportBox));
    for (EItem item : {kImportLabel, kImportField, kImportChoose})
        fDialog->EnableItem(Item(item), on);
}

// Import and export share one folder, so it stays enabled while at least one of the two is
// checked.
void AVVoreinstellungenEinstellungenTabView::UpdateProfactoRow()
{
    const bool on = fDialog->IsItemChecked(Item(kProfactoImportBox)) || fDialog->IsItemChecked(Item(kProfactoExportBox));
    for (EItem item : {kProfactoField, kProfactoChoose})
        fDialog->EnableItem(Item(item), on);
}

// Runs the folder chooser and puts the result in both the string and the field. start and folder
// may be the same string, which works because start is used before folder is overwritten.
void AVVoreinstellungenEinstellungenTabView::Choose(int16_t title, int16_t prompt, const TXString& start,
                                                    TXString& folder, int16_t field)
{
    // An empty result counts as no choice and leaves string and field unchanged.
    const TXString chosen = ChooseFolder(GetDialogTitleString(title), Text(prompt), start);
    if (chosen.IsEmpty())
        return;
    // The string changes at once, before OK. It is the dialog's own copy, and the caller receives
    // it only through TakeResults.
    folder = chosen;
    fDialog->SetItemText(field, folder);
}

void AVVoreinstellungenEinstellungenTabView::DispatchEvent(int32_t& item, intptr_t)
{
    // Both configuration and import choosers start in the configuration folder as last stored, not as typed.
    if (item == Item(kConfigurationChoose)) {
        // Since the start is the stored string, a path typed into the field has no influence here
        // until the page is saved; a folder chosen earlier in the same session does.
        Choose(kTitleSelectConfigurationFolder, kCtlPrefConfigurationPrompt, *fConfigurationFolder,
               *fConfigurationFolder, Item(kConfigurationField));
    } else if (item == Item(kImportChoose)) {
        Choose(kTitleSelectConfigurationFolder, kCtlPrefConfigurationPrompt, *fConfigurationFolder, *fImportFolder,
               Item(kImportField));
    } else if (item == Item(kProfactoChoose)) {
        *fProfactoFolder = fDialog->GetItemText(Item(kProfactoField));
        // The field's text was just copied into the string, so this chooser starts from what was
        // typed. That copy remains even if no folder is chosen.
        Choose(kTitleSelectProfactoFolder, kCtlPrefProfactoPrompt, *fProfactoFolder, *fProfactoFolder,
               Item(kProfactoField));
    } else if (item == Item(kAutoImportBox)) {
        UpdateImportRow();
    } else if (item == Item(kProfactoImportBox) || item == Item(kProfactoExportBox)) {
        UpdateProfactoRow();
    } else if (item == Item(kMigrateButton) && gMigrateEarlierVersion) {
        gMigrateEarlierVersion();
    }
}

// ---------------------------------------------------------------------------------------------------
// "Construction": the default cup distance

AVVoreinstellungenKonstruktionTabView::AVVoreinstellungenKonstruktionTabView(WorkshopPreferences* preferences)
    : AVVoreinstellungenTabView(17, kCtlPrefPageConstruction, preferences)
{
}

// A single row whose field is of the dimension kind, so loading and saving must use the dimension
// calls.
void AVVoreinstellungenKonstruktionTabView::CreateRows()
{
    constexpr int16_t kFieldWidth = 12;
    const int16_t label = int16_t(FirstItem() + 1);
    Row(label, Text(kCtlPrefCupDistance), kLayoutDefaultWidth);
    Real(Field(), kEditKindDimension, kFieldWidth);
    Right(label, Field());
}

void AVVoreinstellungenKonstruktionTabView::LoadValues() { fDialog->SetDimensionValue(Field(), fPreferences->GetCupDistance()); }
void AVVoreinstellungenKonstruktionTabView::SaveValues() { fPreferences->SetCupDistance(fDialog->GetDimensionValue(Field())); }

// ---------------------------------------------------------------------------------------------------
// The dialog

AVVoreinstellungenDialog::AVVoreinstellungenDialog()
{
    // What the file does not hold starts at 0 and off.
    fPreferences.ClearNumbersAndSwitches();
}

// Destroys the pages from last to first while the record and folder strings they point to still
// exist. Emptying the vector by hand fixes this order, which the vector's own destructor does not
// promise.
AVVoreinstellungenDialog::~AVVoreinstellungenDialog()
{
    while (!fPages.empty())
        fPages.pop_back();
}

// Fills the dialog's record and folder strings first, then creates the pages with pointers to
// them. The pages do not own these values, so the dialog must outlive them.
void AVVoreinstellungenDialog::CreatePages()
{
    // Reads over the cleared record from the constructor, so entries the reader does not set keep
    // their 0 or off.
    WorkshopPreferencesReader().Read(fPreferences);
    fConfigurationFolder = GetDataFilePath(TXString());
    fImportFolder = GetAutoImportFolder();
    fProfactoFolder = ReadProfactoDatabaseFolder();
    WorkshopPreferences* p = &fPreferences;
    // The order of these calls is the order of the tabs, and also the order in which pages are
    // loaded, saved and given events.
    fPages.push_back(std::make_unique<AVVoreinstellungenZugabenTabView>(p));
    fPages.push_back(std::make_unique<AVVoreinstellungenKalkulationTabView>(p));
    fPages.push_back(std::make_unique<AVVoreinstellungenDatenblaetterTabView>(p));
    fPages.push_back(std::make_unique<AVVoreinstellungenListenTabView>(p));
    fPages.push_back(std::make_unique<AVVoreinstellungenAnzeigeTabView>(p));
    fPages.push_back(std::make_unique<AVVoreinstellungenEinstellungenTabView>(p, &fConfigurationFolder, &fImportFolder,
                                                                              &fProfactoFolder));
    fPages.push_back(std::make_unique<AVVoreinstellungenKonstruktionTabView>(p));
}

// Creates the frame, the tab control and all panes. The stored values are also read here, through
// CreatePages, so they are ready by the time LoadValues copies them to the fields.
int32_t AVVoreinstellungenDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    fDialogId = L.CreateLayout(GetDialogTitleString(kTitlePreferencesDialog), false, Text(kCtlOK), Text(kCtlCancel));
    const int32_t d = fDialogId;
    L.CreateTabControl(d, kTabControl);
    L.SetFirstLayoutItem(d, kTabControl);
    CreatePages();
    for (const auto& page : fPages) {
        // Must come before AddToTabControl, which does nothing for a page without a dialog, and
        // before loading, where the pages use the dialog without checking it.
        page->SetDialog(this);
        page->SetDialogId(d);
        // The pane's group has to exist before it can be attached to the tab control by its
        // number.
        page->CreatePane(d);
        page->AddToTabControl(d, kTabControl, page->GetPaneId());
    }
    L.CreatePushButton(d, kDatabaseButton, Text(kCtlPrefDatabase));
    L.SetBelowItem(d, kTabControl, kDatabaseButton, 0, 0);
    return d;
}

void AVVoreinstellungenDialog::LoadValues()
{
    for (const auto& page : fPages)
        page->LoadValues();
}

// Collects the fields of all pages, including those not visited, into the dialog's own copies.
// Writing them to the caller is left to TakeResults.
void AVVoreinstellungenDialog::OnOK()
{
    for (const auto& page : fPages)
        page->SaveValues();
}

void AVVoreinstellungenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    // The base class handles the event first, so the pages then see the item number as it left it.
    LayoutManagerDialog::DispatchEvent(context, item, data);
    if (item == kDatabaseButton) {
        // Runs while the preferences dialog stays open; the item is then cleared, so the pages
        // below receive 0 in place of the button's number.
        OpenDatabaseTools();
        // The host's third button would end the dialog, and with it the edits not yet taken.
        item = 0;
    }
    // There is no lookup of the page in front: every page gets the event and compares the number
    // with its own items, so item numbers must be unique across all pages.
    for (const auto& page : fPages)
        page->DispatchEvent(item, data);
}

// Does nothing when there is no database instance.
void AVVoreinstellungenDialog::OpenDatabaseTools()
{
    if (SQLiteDB* database = SQLiteDB::Instance())
        database->RunDropTablesDialog();
}

// Hands out copies, so the results stay valid after the dialog is gone. They hold the edited
// values only once OnOK has saved the pages.
void AVVoreinstellungenDialog::TakeResults(WorkshopPreferences& preferences, TXString& configurationFolder,
                                           TXString& importFolder, TXString& profactoFolder) const
{
    preferences = fPreferences;
    configurationFolder = fConfigurationFolder;
    importFolder = fImportFolder;
    profactoFolder = fProfactoFolder;
}

// Returns false on cancel without touching edit. On OK it fills the record and the three folders;
// storing them and acting on changes is up to the caller.
bool RunProductionPreferencesDialog(ProductionPreferencesEdit& edit)
{
    AVVoreinstellungenDialog dialog;
    if (!dialog.Run())
        return false;
    dialog.TakeResults(edit.preferences, edit.resourceFolder, edit.autoImportFolder, edit.profactoDatabasePath);
    return true;
}
