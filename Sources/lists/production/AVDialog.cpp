/*
 * Shared base of the list dialogs: it gathers choices and units, fills popups and keeps the sort
 * popups from offering a key twice. Each popup is paired with a text array: FillPopup shows the
 * array, ChosenEntry turns the selected index back into its text, and IndexOfChoice finds the
 * index of a kept text. Array and popup must change together, or an index would mean another
 * entry. The template chooser works through one callback shared by all dialogs, which must be set
 * before a template can be browsed.
 */
#include "lists/production/AVDialog.h"

#include <iterator>
#include <memory>

#include "core/files/FolderWalks.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "database/catalogue/FittingTypeTables.h"
#include "core/settings/SalesInfoInterface.h"
#include "lists/costing/KostenstellenListeFiles.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "lists/cutting/UnitIdentifierChecker.h"
#include "model/partlists/TeileListeReader.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

// The catalogue tables whose suppliers a material kind offers; the catalogue tables themselves for
// boards, edgings and coverings, the price tables for the fittings.
const char* const kBoardTables[] = {"boards"};
const char* const kEdgingTables[] = {"edgebandings"};
const char* const kCoveringTables[] = {"coverings"};
const char* const kFittingTables[] = {
    "sliders",       "hinges",         "handles",      "handleprofiles", "connectors",     "shelfstuds",
    "leglevellers",  "locks",          "mountingplates", "frontfixtures", "bottomprofiles", "backs",
    "dowels",        "caps",           "sockets",      "clothesrails",   "clothesrailbearings", "woodenpins",
    "foldinghinges", "foldingguides",  "foldingtracks", "levellersplate", "levellersclip", "drawerprofiles",
    "miscellaneous", "clipsfront",     "clipcaps",     "screws",         "lockcases",      "lockbarrels",
    "lockrods",
};

const int16_t kSortKeys[] = {kCtlSortItemNo, kCtlSortOrderNo, kCtlSortDescription, kCtlSortThicknessLengthWidth,
                             kCtlSortThicknessWidthLength};
const int16_t kShortSortKeys[] = {kCtlSortItemNo, kCtlSortSupplier};

template <size_t N>
void AppendFreeKeys(TXStringArray& list, const int16_t (&keys)[N], const TXString& taken1, const TXString& taken2)
{
    list.Clear();
    // This entry is added without the test, so it stays on offer even when an earlier popup has it
    // selected.
    list.Append(GetControlString(kCtlSortNone));
    for (const int16_t key : keys) {
        const TXString text = GetControlString(key);
        // Keys are compared by their displayed text, which is also what the dialogs keep as the
        // chosen key.
        if (AVDialog::IsSortKeyFree(text, taken1, taken2))
            list.Append(text);
    }
}

}  // namespace

// The loop runs to the end, so the last equal entry wins: "B" in {"A", "B", "B"} gives 2. No match
// gives 0, the same as a match on the first entry, so an unknown text selects that entry; an empty
// list gives 0 too.
int16_t AVDialog::IndexOfChoice(const TXStringArray& choices, const TXString& text)
{
    int16_t index = 0;
    for (size_t i = 0; i < choices.GetSize(); ++i)
        if (choices.GetAt(i) == text)
            index = static_cast<int16_t>(i);
    return index;
}

const TXStringArray& AVDialog::GetSortChoices(int list) const
{
    // Any number other than 1 or 2 answers the third list.
    return list == 1 ? fSortChoices1 : list == 2 ? fSortChoices2 : fSortChoices3;
}

// ---------------------------------------------------------------------------------------------------
// Choice lists

void AVDialog::ListUnitGroups()
{
    fUnitGroupChoices.Append(GetControlString(kCtlAllUnitParts));
    fUnitGroupChoices.Append("-");
    CollectFileNames(GetDataFilePath(GetVirtualUnitGroupsSubPath()), fUnitGroupChoices, 1, 0);
}

void AVDialog::ListSuppliers(int kind)
{
    // The two fixed entries are added before the kind is looked at, so an unknown kind still
    // leaves a usable list. In a list that was empty before, suppliers start at index 2.
    fSupplierChoices.Append(GetControlString(kCtlAllSupplierChoice));
    fSupplierChoices.Append("-");
    const char* const* first = kBoardTables;
    size_t count = 1;
    switch (kind) {
    case kSuppliersBoards: break;
    case kSuppliersEdgings: first = kEdgingTables; break;
    case kSuppliersCoverings: first = kCoveringTables; break;
    case kSuppliersFittings:
        first = kFittingTables;
        count = std::size(kFittingTables);
        break;
    default: return;
    }
    for (size_t t = 0; t < count; ++t) {
        // A table whose class is not part of this build gives no suppliers.
        std::unique_ptr<SalesInfoInterface> table(CreateSalesInfoForTable(first[t]));
        if (!table)
            continue;
        TXStringArray suppliers;
        if (kind == kSuppliersFittings)
            table->GetSalesSuppliers(suppliers);
        else
            table->GetSuppliers(suppliers);
        // A supplier found in several tables is listed once, at the place where it first turned
        // up.
        for (const TXString& supplier : suppliers)
            if (fSupplierChoices.Find(supplier) < 0)
                fSupplierChoices.Append(supplier);
    }
}

void AVDialog::RefillTemplateChoices(const TXString& prefix, TXStringArray& choices)
{
    choices.Clear();
    IHostDocument& document = Host().Document();
    for (MCObjectHandle sheet : document.GetWorksheets()) {
        const TXString name = document.GetObjectName(sheet);
        // The text may stand anywhere in the name, not only at its start: "List" also accepts a
        // worksheet named "My List 2".
        if (name.Find(prefix.bytes()) != TXString::npos)
            choices.Append(name);
    }
}

void AVDialog::ListCostCenters(TXStringArray& names) { ListCostCentreSets(names); }

// ---------------------------------------------------------------------------------------------------
// Template chooser

namespace {
// The static inside the function is made on first use, so the browser can be set at any time, even
// while other global objects are still being initialised.
AVDialog::TemplateLibraryBrowser& Browser()
{
    static AVDialog::TemplateLibraryBrowser browser;
    return browser;
}
}  // namespace

void AVDialog::SetTemplateLibraryBrowser(TemplateLibraryBrowser browser) { Browser() = std::move(browser); }

TXString AVDialog::BrowseTemplateLibrary(const TXString& configFile)
{
    // The callback is called only when one has been set. Otherwise, or when the folder check
    // fails, the caller gets an empty text.
    if (!CheckProgramFolders() || !Browser())
        return TXString();
    return Browser()(configFile);
}

void AVDialog::ChooseTemplate(int16_t templatePopup, const TXString& prefix, const TXString& configFile)
{
    // The old template is replaced even by an empty answer. The worksheets are listed again before
    // the popup is filled, and the button comes last because it depends on the new list.
    fTemplate = BrowseTemplateLibrary(configFile);
    ListTemplateWorksheets(prefix);
    FillPopup(templatePopup, fTemplateChoices, IndexOfTemplate());
    UpdateOkButton();
}

// Item 1 is the OK button: with no template to choose, the dialog cannot be confirmed.
void AVDialog::UpdateOkButton() { EnableItem(1, !fTemplateChoices.IsEmpty()); }

// ---------------------------------------------------------------------------------------------------
// Sort popups

bool AVDialog::IsSortKeyFree(const TXString& key, const TXString& taken1, const TXString& taken2)
{
    return !(key == taken1) && !(key == taken2);
}

// Each list leaves out what the popups before it hold, so fSort1 and fSort2 must be current. With
// two different keys chosen, the lists have six, five and four entries, "none" included.
void AVDialog::BuildSortChoices()
{
    AppendFreeKeys(fSortChoices1, kSortKeys, TXString(), TXString());
    AppendFreeKeys(fSortChoices2, kSortKeys, fSort1, TXString());
    AppendFreeKeys(fSortChoices3, kSortKeys, fSort1, fSort2);
}

void AVDialog::BuildSortChoicesShort()
{
    AppendFreeKeys(fSortChoices1, kShortSortKeys, TXString(), TXString());
    AppendFreeKeys(fSortChoices2, kShortSortKeys, fSort1, TXString());
    // The short form has two popups; clearing the third list keeps no choices from an earlier full
    // build.
    fSortChoices3.Clear();
}

void AVDialog::OnSortChanged(int16_t popup1, int16_t popup2, int16_t popup3)
{
    // All popups are read before the lists are rebuilt, because their indexes refer to the old
    // arrays. If the first popup takes the key shown in the second, that key is missing from the
    // new second list, its lookup gives 0 and the second popup falls back to "none".
    fSort1 = ChosenEntry(popup1, fSortChoices1);
    fSort2 = ChosenEntry(popup2, fSortChoices2);
    fSort3 = ChosenEntry(popup3, fSortChoices3);
    BuildSortChoices();
    FillPopup(popup1, fSortChoices1, IndexOfChoice(fSortChoices1, fSort1));
    FillPopup(popup2, fSortChoices2, IndexOfChoice(fSortChoices2, fSort2));
    FillPopup(popup3, fSortChoices3, IndexOfChoice(fSortChoices3, fSort3));
}

void AVDialog::OnSortChangedShort(int16_t popup1, int16_t popup2)
{
    fSort1 = ChosenEntry(popup1, fSortChoices1);
    fSort2 = ChosenEntry(popup2, fSortChoices2);
    BuildSortChoicesShort();
    FillPopup(popup1, fSortChoices1, IndexOfChoice(fSortChoices1, fSort1));
    FillPopup(popup2, fSortChoices2, IndexOfChoice(fSortChoices2, fSort2));
}

void AVDialog::UpdateSortItems(int16_t popup1, int16_t label2, int16_t popup2, int16_t label3, int16_t popup3)
{
    const TXString none = GetControlString(kCtlSortNone);
    const bool first = !(ChosenEntry(popup1, fSortChoices1) == none);
    // The third row depends on both earlier ones: with "none" in the first popup it is disabled
    // even if the second still shows a key.
    const bool second = first && !(ChosenEntry(popup2, fSortChoices2) == none);
    EnableItem(label2, first);
    EnableItem(popup2, first);
    EnableItem(label3, second);
    EnableItem(popup3, second);
}

void AVDialog::UpdateSortItemsShort(int16_t popup1, int16_t label2, int16_t popup2)
{
    const bool first = !(ChosenEntry(popup1, fSortChoices1) == GetControlString(kCtlSortNone));
    EnableItem(label2, first);
    EnableItem(popup2, first);
}

// ---------------------------------------------------------------------------------------------------
// Units and items

void AVDialog::CollectUnits()
{
    fUnits.Clear();
    // Runs before the reader, so that the units are collected with their identifiers already
    // separated.
    SeparateSharedUnitIdentifiers();
    TeileListeReader reader;
    reader.Collect(&fUnits, TeileListeReader::kUnits);
    // Two equal cabinets are one entry of the list, but two cabinets of a list each.
    fUnitObjects = int32_t(fUnits.GetCount());
    // Merging must follow the count: of three cabinets with two equal, fUnitObjects stays 3 while
    // the list shrinks to 2.
    fUnits.MergeEqualUnits();
}

TXString AVDialog::FirstUnitName() const
{
    return fUnits.GetCount() > 0 ? fUnits.GetAt(0)->GetUnitName() : TXString();
}

TXString AVDialog::LabelText(int16_t index) { return GetDialogControlString(index); }

void AVDialog::CreateNameRow(int32_t dialog, int16_t labelText, int16_t labelWidth, int16_t fieldWidth)
{
    // A dialog that uses this row must leave ids 10 and 11 to it. The label becomes the first
    // layout item, from which further rows are placed.
    constexpr int16_t kLabel = 10, kField = 11;
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    layouts.CreateStaticText(dialog, kLabel, LabelText(labelText), labelWidth);
    layouts.SetFirstLayoutItem(dialog, kLabel);
    layouts.CreateEditText(dialog, kField, TXString(), fieldWidth, 1);
    layouts.SetRightItem(dialog, kLabel, kField, 0, 0);
}

void AVDialog::FillPopup(int16_t item, const TXStringArray& choices, int16_t select)
{
    ClearChoices(item);
    int16_t index = 0;
    for (const TXString& choice : choices)
        InsertChoiceAt(item, MakeDialogText(choice), index++);
    // An empty list has nothing to select. The index is not checked here; one from IndexOfChoice
    // on the same list fits whenever the list has entries.
    if (index > 0)
        SelectChoice(item, select);
}

// The text comes from the array and not from the control, because FillPopup passes each entry
// through MakeDialogText before showing it. No selection, or an index past the array, gives an
// empty text.
TXString AVDialog::ChosenEntry(int16_t item, const TXStringArray& choices)
{
    const int16_t index = GetSelectedChoiceIndex(item);
    return index >= 0 && static_cast<size_t>(index) < choices.GetSize() ? choices.GetAt(index) : TXString();
}

TXString AVDialog::GetFieldText(int16_t item)
{
    // Controls hold text in the Mac character set and the dialog's members in the Windows one.
    // This conversion and the one in SetFieldText undo each other, so field text should pass
    // through this pair.
    TXString text = GetItemText(item);
    ConvertTextToWindowsCharset(text);
    return text;
}

void AVDialog::SetFieldText(int16_t item, const TXString& text)
{
    // The conversion works in place, so it is done on a copy and the caller's text stays
    // unchanged.
    TXString shown = text;
    ConvertTextToMacCharset(shown);
    SetItemText(item, shown);
}
