/*
 * Runs the dialog in which a unit's suspension brackets, their caps and a rail are picked from
 * five linked lists. The constructor wires the lists: the left brackets feed the right ones, the
 * left caps and the rails, and the left caps feed the right caps. A new left selection passes its
 * supplier to the other lists, refills them and updates the OK button. The supplier must go first,
 * since the dependent queries read it. OnOK resolves the selected order numbers to catalogue ids
 * and hands them to the unit's fittings.
 */
#include "fittings/hardware/SuspensionBracketsDialog.h"

#include <algorithm>

#include "core/settings/DialogPreferences.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/views/ListBrowserColumn.h"
#include "fittings/lists/BeschlaegeTabView.h"
#include "model/unit/FittingList.h"
#include "fittings/doors/HingeStrings.h"
#include "model/unit/SuspensionBrackets.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/SchrankAufhaenger.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kTitle = 23491;          // "Suspension Brackets"
constexpr int16_t kHelpList = 12039;
constexpr int16_t kValueAlignment = 1;
constexpr int16_t kGroupAlignment = 2;

// One pane: its list, group box, items and texts.
struct Pane {
    // Mostly dialog item numbers. The exceptions are lines, the height given to the list browser,
    // usage, the list's context value, and groupText and columnTitle, which are string ids.
    int16_t list, lines, usage, group, groupText, columnTitle;
    int16_t orderNumber, description, supplier;
    int16_t supplierLabel, orderLabel, descriptionLabel, spacer;
    const char* prefix;
};

// The order is fixed: the constructor, AddListColumns and both preference methods pair entry i
// with lists[i]. The three value items must also equal what the pane's detail view returns, such
// as 17, 19 and 21 for the left one, or details would be written to other items.
const Pane kPanes[] = {
    {SuspensionBracketsDialog::kLeftList, 15, 11, 14, 23493, 23492, 17, 19, 21, 20, 16, 18, 15, "Left"},
    {SuspensionBracketsDialog::kRightList, 7, 12, 23, 23495, 23494, 26, 28, 30, 29, 25, 27, 24, "Right"},
    {SuspensionBracketsDialog::kLeftCapList, 7, 11, 32, 24006, 24005, 35, 37, 39, 38, 34, 36, 33, "CapsLeft"},
    {SuspensionBracketsDialog::kRightCapList, 7, 12, 41, 24008, 24007, 44, 46, 48, 47, 43, 45, 42, "CapsRight"},
    {SuspensionBracketsDialog::kRailList, 7, 13, 50, 24010, 24009, 53, 55, 57, 56, 52, 54, 51, "Rails"},
};

// Help texts of the items, in list 12039.
const struct {
    int16_t item;
    int16_t text;
} kHelp[] = {
    {1, 32300},  {2, 32301},  {10, 32302}, {12, 32303}, {13, 32304}, {22, 32305}, {21, 32306}, {17, 32307},
    {19, 32308}, {30, 32309}, {26, 32310}, {28, 32311}, {31, 32312}, {40, 32313}, {39, 32314}, {35, 32315},
    {37, 32316}, {48, 32317}, {44, 32318}, {46, 32319}, {57, 32320}, {53, 32321}, {55, 32322},
};

// LoadValues and the popup event turn this entry into an empty supplier, which the left filter
// takes as no supplier condition.
TXString AllSuppliers() { return GetControlString(kCtlAllSuppliers); }

}  // namespace

// unit may be null; then neither the fittings nor the side limit is taken from it.
SuspensionBracketsDialog::SuspensionBracketsDialog(CabinetUnit* unit, double backThickness, double recess)
    : BeschlaegeDialog(11)
{
    if (unit) {
        if (unit->GetFittings())
            fFittings = &unit->GetFittings()->GetList();
        // The thinner side decides. Sides of 19 and 16 give a limit of 16.01, which the left
        // filter compares as 16.51 after adding its own 0.5.
        fSideLimit = std::min(unit->GetLeftSideThickness(), unit->GetRightSideThickness()) + 0.01;
    }
    fWallLimit = backThickness;
    fRecessLimit = recess + 0.01;

    BeschlaegeListBrowserView* lists[] = {&fLeft, &fRight, &fLeftCap, &fRightCap, &fRails};
    for (size_t i = 0; i < std::size(kPanes); ++i) {
        lists[i]->Attach(this, kPanes[i].list, -1);
        lists[i]->SetContextValue(kPanes[i].usage);
    }
    fLeftDetails = std::make_unique<SuspensionBracketsDetailViewLeftOrSet>();
    fRightDetails = std::make_unique<SuspensionBracketsDetailViewRight>();
    fLeftCapDetails = std::make_unique<SuspensionBracketsDetailViewCapsLeft>();
    fRightCapDetails = std::make_unique<SuspensionBracketsDetailViewCapsRight>();
    fRailDetails = std::make_unique<SuspensionBracketsDetailViewRails>();
    // The four dependent lists are listeners too, so they get the dialog here like the detail
    // views. fLeft is absent because it follows no other list.
    for (DetailView* view : std::initializer_list<DetailView*>{fLeftDetails.get(), fRightDetails.get(),
                                                               fLeftCapDetails.get(), fRightCapDetails.get(),
                                                               fRailDetails.get(), &fRight, &fLeftCap, &fRightCap,
                                                               &fRails})
        view->SetDialog(this);
    // Builds the chain of listeners. The right caps hang on the left caps and are not attached to
    // the right brackets, so OnLeftCapChanged hands them the right bracket separately.
    fLeft.AddDetailView(&fRight);
    fLeft.AddDetailView(&fLeftCap);
    fLeft.AddDetailView(&fRails);
    fLeft.AddDetailView(fLeftDetails.get());
    fRight.AddDetailView(fRightDetails.get());
    fLeftCap.AddDetailView(&fRightCap);
    fLeftCap.AddDetailView(fLeftCapDetails.get());
    fRightCap.AddDetailView(fRightCapDetails.get());
    fRails.AddDetailView(fRailDetails.get());
    fWatcher = std::make_unique<SearchFieldWatcher>(this, &fLeft, kSearch);
}

SuspensionBracketsDialog::~SuspensionBracketsDialog() = default;

int32_t SuspensionBracketsDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    const int32_t d = L.CreateResizableLayout(GetDialogControlString(kTitle), true, GetDialogControlString(kCtlOK),
                                              GetDialogControlString(kCtlCancel), true, true);
    fDialogId = d;
    L.CreatePullDownMenu(d, kSupplierPopup, 20);
    L.SetFirstLayoutItem(d, kSupplierPopup);
    L.CreateStaticText(d, kSearchLabel, GetDialogControlString(kCtlBrowserSearchFor), -1);
    L.SetRightItem(d, kSupplierPopup, kSearchLabel, 0, 0);
    L.CreateEditText(d, kSearch, TXString(), 30, 1);
    L.SetRightItem(d, kSearchLabel, kSearch, 0, 0);

    // Moves on to the list just placed, so the panes stack downwards: popup, left, right, left
    // caps, right caps, rails.
    int16_t above = kSupplierPopup;
    for (const Pane& p : kPanes) {
        L.CreateListBrowser(d, p.list, 90, p.lines);
        L.SetBelowItem(d, above, p.list, 0, 0);
        above = p.list;
        L.CreateGroupBox(d, p.group, GetDialogControlString(p.groupText), true);
        L.SetRightItem(d, p.list, p.group, -1, -1);
        L.CreateStaticText(d, p.supplierLabel, GetDialogControlString(hingestrings::kSupplierLabel), -1);
        L.SetFirstGroupItem(d, p.group, p.supplierLabel);
        L.CreateStaticText(d, p.orderLabel, GetDialogControlString(kCtlArticleNoLabel), -1);
        L.SetBelowItem(d, p.supplierLabel, p.orderLabel, 0, 0);
        L.CreateStaticText(d, p.descriptionLabel, GetDialogControlString(hingestrings::kDescriptionLabel), -1);
        L.SetBelowItem(d, p.orderLabel, p.descriptionLabel, 0, 0);
        L.CreateStaticText(d, p.supplier, TXString(), 20);
        L.SetRightItem(d, p.supplierLabel, p.supplier, 0, 0);
        L.CreateStaticText(d, p.spacer, TXString(), -1);
        L.SetRightItem(d, p.supplier, p.spacer, 23, 0);
        L.CreateStaticText(d, p.orderNumber, TXString(), 20);
        L.SetRightItem(d, p.orderLabel, p.orderNumber, 0, 0);
        L.CreateStaticText(d, p.description, "Internal error", 35);
        L.SetRightItem(d, p.descriptionLabel, p.description, 0, 0);
        for (const int16_t value : {p.supplier, p.orderNumber, p.description})
            L.AlignItemEdge(d, value, kAlignLeftEdge, kValueAlignment, kAlignByShift);
        L.AlignItemEdge(d, p.group, kAlignRightEdge, kGroupAlignment, kAlignByResize);
    }
    // The left list gets no binding call, and its group box sets the third flag, which the other
    // groups leave off; hence the later loop starts at 1.
    for (const int16_t list : {kRightList, kLeftCapList, kRightCapList, kRailList})
        L.SetEdgeBinding(d, list, true, true, false, true);
    L.SetEdgeBinding(d, kPanes[0].group, false, true, true, true);
    for (size_t i = 1; i < std::size(kPanes); ++i)
        L.SetEdgeBinding(d, kPanes[i].group, false, true, false, true);
    for (const auto& help : kHelp)
        L.SetHelpText(d, help.item, GetDialogResourceString(kHelpList, help.text));
    return d;
}

// The order counts: the popup must be filled before ReadPreferences can choose an entry in it, and
// the OK button is judged last, after the stored choice has been read.
void SuspensionBracketsDialog::InitItems()
{
    AddListColumns();
    FillSupplierPopup();
    LoadStoredChoice();
    ReadPreferences();
    UpdateOkButton();
}

void SuspensionBracketsDialog::AddListColumns()
{
    BeschlaegeListBrowserView* lists[] = {&fLeft, &fRight, &fLeftCap, &fRightCap, &fRails};
    const TXString description = GetDialogControlString(kCtlDescriptionTitle);
    const TXString supplier = GetDialogControlString(kCtlSupplierTitle);
    for (size_t i = 0; i < std::size(kPanes); ++i) {
        lists[i]->AddFavouriteColumn();
        lists[i]->AddColumn(new ListBrowserSalesColumn(GetDialogControlString(kPanes[i].columnTitle), 8));
        lists[i]->AddColumn(new ListBrowserSalesColumn(description, 1));
        lists[i]->AddColumn(new ListBrowserSalesColumn(supplier, 7));
    }
}

void SuspensionBracketsDialog::FillSupplierPopup()
{
    FillSupplierChoices(new SchrankAufhaenger, new SuspensionBracketsFilterLeftOrSet, kSupplierPopup, this);
    SelectChoice(kSupplierPopup, 0);
}

// Marks the unit's stored articles in their lists. One supplier serves all five; if
// ReadSuspensionBrackets returns false, no selection is made.
void SuspensionBracketsDialog::LoadStoredChoice()
{
    if (!fFittings)
        return;
    SuspensionBracketChoice c;
    if (ReadSuspensionBrackets(c, fFittings)) {
        SchrankAufhaenger brackets;
        SchrankAufhaengerAbdeckkappen caps;
        SchrankAufhaengerSchiene rails;
        SelectOrderNumberInList(c.leftId, c.leftOrderNumber, c.supplier, &brackets, &fLeft);
        SelectOrderNumberInList(c.rightId, c.rightOrderNumber, c.supplier, &brackets, &fRight);
        SelectOrderNumberInList(c.leftCapId, c.leftCapOrderNumber, c.supplier, &caps, &fLeftCap);
        SelectOrderNumberInList(c.rightCapId, c.rightCapOrderNumber, c.supplier, &caps, &fRightCap);
        SelectOrderNumberInList(c.railId, c.railOrderNumber, c.supplier, &rails, &fRails);
    }
    // The limits have to be in place before ResetFilterText fills the left list, since its filter
    // copies them at that moment.
    fLeft.SetUnitLimits(fSideLimit, fWallLimit, fRecessLimit);
    fRight.SetUnitLimits(fSideLimit, fWallLimit, fRecessLimit);
}

void SuspensionBracketsDialog::LoadValues()
{
    TXString supplier = FromDialogText(GetSelectedChoiceString(kSupplierPopup));
    if (supplier.EqualNoCase(AllSuppliers().view()))
        supplier.Clear();
    fLeft.SetSupplier(supplier);
    fLeft.ResetFilterText();
    PropagateSupplier();
    RefreshDependentLists();
    // RefreshDependentLists does not pass on the right bracket's id; this step supplies it and
    // reports the left cap again, so the right caps are queried with it. Without left caps it is
    // skipped.
    if (IsItemEnabled(kLeftCapList))
        OnLeftCapChanged();
}

// Takes the supplier from the selected left row, not from the popup, which may stand at all
// suppliers. The dependent queries compare the supplier unconditionally, so they need a definite
// name.
void SuspensionBracketsDialog::PropagateSupplier()
{
    const TXString supplier = FromDialogText(fLeft.GetSelectedSupplier());
    fRight.SetSupplier(supplier);
    fLeftCap.SetSupplier(supplier);
    fRightCap.SetSupplier(supplier);
    fRails.SetSupplier(supplier);
}

// A sole row is selected and announced to the listeners; an empty list or one with two or more
// rows is left alone.
void SuspensionBracketsDialog::SelectSingleRow(BeschlaegeListBrowserView& list)
{
    if (list.GetRowCount() != 1)
        return;
    list.SelectRow(0);
    list.OnSelectionChanged();
}

void SuspensionBracketsDialog::RefreshDependentLists()
{
    SchrankAufhaenger table;
    // GetSelectedId yields an order number here, which is resolved to a catalogue id together with
    // the supplier.
    const TXString leftId =
        table.GetIdForOrderNumber(FromDialogText(fLeft.GetSelectedId()), FromDialogText(fLeft.GetSelectedSupplier()));
    // Stays true with no left selection or an id that is not found, so the right list is then not
    // locked as for a set.
    bool notASet = true;
    if (!leftId.IsEmpty() && table.FindById(leftId))
        notASet = !table.IsSingleBracket();
    // Has to precede the left list's OnSelectionChanged, because that refills the right list,
    // whose filter reads the flag.
    fRight.SetLeftIsSet(!notASet);
    fLeft.OnSelectionChanged();
    // For a set the right list is filled but disabled. SelectSingleRow still picks its row if it
    // is the only one, which gives the set a right side and satisfies HasInputError.
    EnableItem(kRightList, fRight.GetRowCount() > 0 && notASet);
    SelectSingleRow(fRight);
    fLeftCap.OnSelectionChanged();
    EnableItem(kLeftCapList, fLeftCap.GetRowCount() > 0);
    fRightCap.OnSelectionChanged();
    EnableItem(kRightCapList, fRightCap.GetRowCount() > 0);
    fRails.OnSelectionChanged();
    EnableItem(kRailList, !fLeft.GetSelectedId().IsEmpty());
    SchrankAufhaenger favourites;
    StoreFavourite(fLeft, &favourites);
    UpdateOkButton();
}

void SuspensionBracketsDialog::OnLeftOrSetChanged()
{
    PropagateSupplier();
    RefreshDependentLists();
}

void SuspensionBracketsDialog::OnLeftCapChanged()
{
    // The right bracket must be set before the left cap reports its selection, as that refills the
    // right caps, whose query needs both.
    fRightCap.SetRightBracket(fRight.GetSelectedId());
    fLeftCap.OnSelectionChanged();
    EnableItem(kRightCapList, fRightCap.GetRowCount() > 0);
    SelectSingleRow(fRightCap);
    SchrankAufhaengerAbdeckkappen favourites;
    StoreFavourite(fLeftCap, &favourites);
    UpdateOkButton();
}

void SuspensionBracketsDialog::StoreFavourite(BeschlaegeListBrowserView& list, SQLiteFavoriteSalesTable* table)
{
    list.StoreFavourite(table);
}

// Brackets and caps come in pairs: left and right must both be chosen or both be empty. A left
// bracket without a right one is an error, nothing chosen is accepted. The rail is not checked.
bool SuspensionBracketsDialog::HasInputError()
{
    if (fLeft.GetSelectedId().IsEmpty() != fRight.GetSelectedId().IsEmpty())
        return true;
    return fRightCap.GetSelectedId().IsEmpty() != fLeftCap.GetSelectedId().IsEmpty();
}

// Item 1 is the OK button. Call this after a selection may have changed, so that the button
// matches the lists.
void SuspensionBracketsDialog::UpdateOkButton() { EnableItem(1, !HasInputError()); }

void SuspensionBracketsDialog::OnOK()
{
    if (!fFittings)
        return;
    SuspensionBracketChoice c;
    // Must be set before resolve is called, because the lambda looks ids up with c.supplier. The
    // left row's supplier counts for all five articles.
    c.supplier = FromDialogText(fLeft.GetSelectedSupplier());
    const auto resolve = [&](BeschlaegeListBrowserView& list, SQLiteSalesTable& table, TXString& id, TXString& number) {
        number = FromDialogText(list.GetSelectedId());
        id = table.GetIdForOrderNumber(number, c.supplier);
    };
    SchrankAufhaenger brackets;
    SchrankAufhaengerAbdeckkappen caps;
    SchrankAufhaengerSchiene rails;
    resolve(fLeft, brackets, c.leftId, c.leftOrderNumber);
    resolve(fRight, brackets, c.rightId, c.rightOrderNumber);
    resolve(fLeftCap, caps, c.leftCapId, c.leftCapOrderNumber);
    resolve(fRightCap, caps, c.rightCapId, c.rightCapOrderNumber);
    resolve(fRails, rails, c.railId, c.railOrderNumber);
    AssignSuspensionBrackets(c, fFittings);
}

void SuspensionBracketsDialog::ReadPreferences()
{
    DialogPreferencesReader reader(kPreferenceFile);
    ReadDialogSize(reader);
    const FittingRecord* stored =
        fFittings ? fFittings->Find(kSuspensionBracketCode, kSuspensionBracketId, ' ', kSuspensionBracketKind) : nullptr;
    // The record keeps its supplier in the record character set.
    FittingRecord record;
    if (stored) {
        // A copy, so converting the supplier for the popup leaves the stored record untouched.
        record = *stored;
        record.SetSupplier(FromSuspensionRecordText(stored->GetSupplier()));
    }
    ReadSupplierChoice(reader, kSupplierPopup, this, stored ? &record : nullptr, TXString());
    // A unit with brackets reopens on their supplier where "All Suppliers" was kept.
    if (stored && !record.GetSupplier().IsEmpty() &&
        FromDialogText(GetSelectedChoiceString(kSupplierPopup)).EqualNoCase(AllSuppliers().view()))
        SelectChoiceByText(kSupplierPopup, MakeDialogText(record.GetSupplier()));
    BeschlaegeListBrowserView* lists[] = {&fLeft, &fRight, &fLeftCap, &fRightCap, &fRails};
    for (size_t i = 0; i < std::size(kPanes); ++i)
        lists[i]->ReadPreferencesWithSortDefault(reader, kPanes[i].prefix, -1);
}

void SuspensionBracketsDialog::WritePreferences()
{
    DialogPreferencesWriter writer(kPreferenceFile, true);
    WriteDialogSize(writer);
    WriteSupplierChoice(writer, kSupplierPopup, this, TXString());
    BeschlaegeListBrowserView* lists[] = {&fLeft, &fRight, &fLeftCap, &fRightCap, &fRails};
    for (size_t i = 0; i < std::size(kPanes); ++i)
        lists[i]->WritePreferencesWithSelection(writer, kPanes[i].prefix);
}

// The base class goes first and gets item by reference, so the switch works on whatever value it
// leaves there.
void SuspensionBracketsDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    BeschlaegeDialog::DispatchEvent(context, item, data);
    if (fLeftDetails)
        fLeftDetails->OnDialogEvent(item);
    switch (item) {
    case kSetupEvent:
        // Starts the ticks that arrive as kLayoutTimerEvent and let the watcher poll the search
        // field.
        Layouts().SetTimer(fDialogId, SearchFieldWatcher::kTimerMilliseconds);
        break;
    case kSupplierPopup: {
        // Must come before ResetFilterText, which deletes the rows this selection is read from.
        fLeft.SetSelection(fLeft.GetSelectedId(), fLeft.GetSelectedSupplier());
        TXString supplier = FromDialogText(GetSelectedChoiceString(kSupplierPopup));
        if (supplier.EqualNoCase(AllSuppliers().view()))
            supplier.Clear();
        fLeft.SetSupplier(supplier);
        fLeft.ResetFilterText();
        // The refill above ran without search text, so the field is emptied to agree with the
        // list.
        fWatcher->ClearSearchField();
        UpdateOkButton();
        break;
    }
    case kSearch:
    case kLayoutTimerEvent:
        fWatcher->Poll();
        UpdateOkButton();
        break;
    case kLeftList:
        OnLeftOrSetChanged();
        break;
    case kRightList: {
        fRight.OnSelectionChanged();
        fRightCap.OnSelectionChanged();
        EnableItem(kRightCapList, fRightCap.GetRowCount() > 0);
        SchrankAufhaenger favourites;
        StoreFavourite(fRight, &favourites);
        UpdateOkButton();
        break;
    }
    case kLeftCapList:
        OnLeftCapChanged();
        break;
    case kRightCapList: {
        fRightCap.OnSelectionChanged();
        SchrankAufhaengerAbdeckkappen favourites;
        StoreFavourite(fRightCap, &favourites);
        UpdateOkButton();
        break;
    }
    case kRailList: {
        fRails.OnSelectionChanged();
        SchrankAufhaengerSchiene favourites;
        StoreFavourite(fRails, &favourites);
        UpdateOkButton();
        break;
    }
    // Saves size, supplier choice and list settings; storing the brackets in the unit is OnOK's
    // work.
    case 1:
        WritePreferences();
        break;
    default:
        break;
    }
}
