/*
 * Runs a browser for library resources: library and category name a folder, whose resources fill a
 * list that property filters and a search text narrow, with a preview and supplier details beside
 * it. The members hold the state and the dialog items mirror it. Set-up fills the items in
 * LoadValues; later DispatchEvent answers user actions. Refilter makes the rows again from the
 * same resource list, while Rebuild, after a change of category or library, makes a new list as
 * well. Settings of the old category are stored before such a change and those of the new one read
 * after it. OnOK imports the chosen names.
 */
#include "catalogue/MopsenDialog.h"

#include <algorithm>
#include <string_view>

#include "cabinet/object/DocumentSymbols.h"
#include "catalogue/MopsenDialogPreferences.h"
#include "core/files/CADIndexFile.h"
#include "core/files/FileDialogs.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostResources.h"
#include "shop/ShopClient.h"
#include "tools/LibrarySymbols.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr const char* kSupplierIdProperty = "SupplierID";
constexpr const char* kOperators[] = {"=", "<", "<=", ">", ">="};
constexpr int16_t kSymbolsKindCount = 5;
// The texts of the categories a document can offer, in list order. KindOfCategory turns such a
// text back into a resource type, so a kind added here needs a row there too, or it would be
// probed as type 0.
const int16_t kDocumentKinds[kSymbolsKindCount] = {kCtlBrowserSymbols, kCtlBrowserTextures, kCtlBrowserHatches,
                                                   kCtlBrowserGradients, kCtlBrowserImages};

// Shows a resource the list brought into the document in the preview item.
class PreviewProcessor : public CADResourceProcessor {
public:
    explicit PreviewProcessor(ResourceDisplayControl& control) : fControl(control) {}
    void ProcessResource(MCObjectHandle resource, int32_t first, int32_t second) override
    {
        fControl.Show(resource, int16_t(first), int16_t(second));
    }

private:
    // Not owned. RefreshPreview makes the processor for a single pass over the list, while
    // fPreviewControl keeps the control alive.
    ResourceDisplayControl& fControl;
};

// Case is ignored. This property gets neither a column nor a visible filter row, which is why
// column numbers and property indexes drift apart after it.
bool IsSupplierId(const TXString& property) { return property.EqualNoCase(kSupplierIdProperty); }

// The texts a value popup has met. Every row asks each popup's set, and the values are short: an inline
// hash with open slots costs a fraction of a node-based set.
class TextSet {
public:
    // True when the text was not in the set.
    bool Insert(std::string_view text)
    {
        // Grown before the table would be more than half full, so that a search meets an empty
        // slot and ends. The first insert, (0 + 1) * 2 > 0, makes 16 slots; the ninth, (8 + 1) * 2
        // = 18 > 16, makes 32.
        if ((fTexts.size() + 1) * 2 > fSlots.size())
            Grow();
        size_t slot = Find(text);
        if (fSlots[slot] >= 0)
            return false;
        fSlots[slot] = int32_t(fTexts.size());
        fTexts.emplace_back(text);
        return true;
    }
    // A set that never took a text has no slots at all, and the search needs at least one, so the
    // size is tested first.
    bool Contains(std::string_view text) const { return !fSlots.empty() && fSlots[Find(text)] >= 0; }

private:
    // Mixes in one byte at a time with an exclusive or and a multiplication that wraps modulo
    // 2^64. Reading the bytes as unsigned keeps those above 127 from being sign-extended.
    static uint64_t Hash(std::string_view text)
    {
        uint64_t h = 1469598103934665603ull;
        for (unsigned char c : text) {
            h ^= c;
            h *= 1099511628211ull;
        }
        return h;
    }
    // The slot holding the text, or the empty slot where it belongs.
    size_t Find(std::string_view text) const
    {
        // Starts at the slot the hash names and steps on until the text or an empty slot turns up.
        // The mask wraps the step: with 16 slots, 15 is followed by (15 + 1) & 15 = 0.
        const size_t mask = fSlots.size() - 1;
        size_t slot = size_t(Hash(text)) & mask;
        while (fSlots[slot] >= 0 && fTexts[size_t(fSlots[slot])] != text)
            slot = (slot + 1) & mask;
        return slot;
    }
    // A text's slot depends on the mask, so a larger table is filled from scratch. The texts are
    // known to differ, hence the search for a free slot compares none of them.
    void Grow()
    {
        fSlots.assign(std::max<size_t>(16, fSlots.size() * 2), -1);
        const size_t mask = fSlots.size() - 1;
        for (size_t i = 0; i < fTexts.size(); ++i) {
            size_t slot = size_t(Hash(fTexts[i])) & mask;
            while (fSlots[slot] >= 0)
                slot = (slot + 1) & mask;
            fSlots[slot] = int32_t(i);
        }
    }

    std::vector<std::string> fTexts;
    // Indexes into fTexts, -1 for an empty slot. The size is 0 or a power of two; masking with
    // size - 1 relies on that.
    std::vector<int32_t> fSlots;
};

}  // namespace

MopsenDialog::MopsenDialog() : MopsenDialog(false) {}

// With browseAll, set-up and a shop installation gather the libraries anew from the folders found;
// without it the list stays as LoadLibraryRoots filled it.
MopsenDialog::MopsenDialog(bool browseAll) : fBrowseAll(browseAll) {}

MopsenDialog::~MopsenDialog() = default;

// Preview defaults -------------------------------------------------------------------------------------

void MopsenDialog::PresetPreviewTexture()
{
    // Only texts are kept here. ApplyPreviewDefaults turns them into popup rows once the popups
    // are filled, and only for a popup that has no mode yet.
    fDefaultRenderText = GetControlString(Host().Application().IsRenderingModuleAvailable() ? kCtlFastRenderworks
                                                                                             : kCtlOpenGL);
    fDefaultViewText = GetControlString(kCtlRightIsometric);
    fPreviewKind = EPreviewKind::Textures;
}

void MopsenDialog::PresetPreview3D()
{
    // Takes the render and view defaults from the texture preset; the kind must be set after this
    // call, which leaves it at Textures.
    PresetPreviewTexture();
    fPreviewModesEnabled = true;
    fPreviewKind = EPreviewKind::Symbols;
}

void MopsenDialog::PresetPreview2D()
{
    fDefaultRenderText = GetControlString(kCtlWireframe);
    fDefaultViewText = GetControlString(kCtlTop);
    // A flat preview has one sensible mode, so ApplyPreviewDefaults disables both popups.
    fPreviewModesEnabled = false;
    fPreviewKind = EPreviewKind::Flat;
}

void MopsenDialog::PresetPreviewKind18() { PresetPreview2D(); }

// Preferences ------------------------------------------------------------------------------------------

void MopsenDialog::ReadPreferences()
{
    MopsenDialogPreferences preferences(*this);
    preferences.ReadSelection();
    preferences.ReadCategorySettings();
}

void MopsenDialog::WritePreferences()
{
    MopsenDialogPreferences preferences(*this);
    preferences.WriteSelection();
    preferences.WriteCategorySettings();
}

void MopsenDialog::ChangeCategory(const TXString& category)
{
    MopsenDialogPreferences preferences(*this);
    // Written while the old category is still selected. After the switch the same settings would
    // be stored under the new category's name.
    preferences.WriteCategorySettings();
    fSelectedCategoryName = category;
    // A name that is not among the categories answers -1; the index then falls back to 0 while the
    // name stays as given.
    fSelectedCategory = int16_t(fCategories.Find(category));
    if (fSelectedCategory < 0)
        fSelectedCategory = 0;
    preferences.ReadCategorySettings();
    preferences.WriteSelection();
}

void MopsenDialog::ChangeLibrary(const TXString& library)
{
    MopsenDialogPreferences preferences(*this);
    // The same order as for a category: store under the old library, switch, then read. Only the
    // members change here; OnLibraryChanged is the one that also refills the lists.
    preferences.WriteLibrarySelection();
    preferences.WriteCategorySettings();
    fCurrentLibrary = library;
    preferences.ReadLibrarySelection();
    preferences.ReadCategorySettings();
}

// Roots ------------------------------------------------------------------------------------------------

bool MopsenDialog::LoadLibraryRoots(const TXString& configFile)
{
    // Remembered so that AddNewLibraryCategories can read the same configuration again after an
    // installation.
    fConfigFile = configFile;
    LWTXStringArray entries;
    if (IsSafeLibraryPath(configFile))
        ReadLibraryConfig(GetLibraryFilePath(configFile), entries);
    // Success takes three things: entries in the configuration, library folders on the disk and,
    // after the loop, at least one allowed category. The entries are added even when the folders
    // are missing.
    const bool any = entries.GetSize() > 0 && ListResourceRootFolders().GetSize() > 0;
    for (const TXString& entry : entries)
        AddRootEntry(entry);
    return any && fAllowedCategories.GetSize() > 0;
}

void MopsenDialog::AddNewLibraryCategories()
{
    // A whole library allows the categories it had when the browser opened; an installation can add more.
    LWTXStringArray entries;
    if (!fConfigFile.IsEmpty() && IsSafeLibraryPath(fConfigFile))
        ReadLibraryConfig(GetLibraryFilePath(fConfigFile), entries);
    // Only entries for a whole library take in further categories. An entry with a slash, such as
    // "Lib/Handles", names one category and goes on allowing just that one.
    for (const TXString& entry : entries)
        if (!entry.IsEmpty() && IsSafeLibraryPath(entry) && entry.Find('/') == TXString::npos)
            for (const TXString& name : ListResourceSubFolders(entry))
                fAllowedCategories.AppendUnique(name);
}

void MopsenDialog::AddRootEntry(const TXString& entry)
{
    // Entries come from a file: one that would leave the library folders is skipped (and logged).
    if (entry.IsEmpty() || !IsSafeLibraryPath(entry))
        return;
    // "Lib" stands for a library with its sub-folders, "Lib/Handles" for one category of it.
    const size_t slash = entry.Find('/');
    if (slash == TXString::npos) {
        fLibraries.AppendUnique(entry);
        // Whichever entry is being added, the first library of the list becomes the current one,
        // so the order in the configuration decides what the dialog opens with.
        fCurrentLibrary = fLibraries.GetAt(0);
        for (const TXString& name : ListResourceSubFolders(entry))
            fAllowedCategories.Append(name);
        if (fAllowedCategories.GetSize() > 0)
            fSelectedCategoryName = fAllowedCategories.GetAt(0);
        return;
    }
    const TXString library(entry.view().substr(0, slash));
    fLibraries.AppendUnique(library);
    fCurrentLibrary = fLibraries.GetAt(0);
    TXString folder = entry;
    folder.ReplaceChar('/', '\\');
    CADResourceFileInFolderProcessor files;
    files.ProcessFolder(GetLibraryFilePath(folder), 0);
    // A category folder without files is not offered, although its library has already entered the
    // list by now.
    if (files.GetNameCount() == 0)
        return;
    // Only the first slash divides the entry: "Lib/A/B" gives the library "Lib" and the category
    // "A/B".
    fAllowedCategories.AppendUnique(TXString(entry.view().substr(slash + 1)));
    fSelectedCategoryName = fAllowedCategories.GetAt(0);
}

// Results ----------------------------------------------------------------------------------------------

TXString MopsenDialog::GetFirstChosenName() const
{
    return fChosenNames.GetSize() > 0 ? fChosenNames.GetAt(0) : TXString();
}

TXString MopsenDialog::GetChosenNameOfSingleLibrary() const
{
    // With several libraries the name alone would not tell which one it came from, so the answer
    // is then empty.
    return fLibraries.GetSize() == 1 ? GetFirstChosenName() : TXString();
}

// Resource list ----------------------------------------------------------------------------------------

bool MopsenDialog::IsCurrentDocument() const
{
    // The open document takes part as a library whose name is this control text;
    // RebuildBrowseAllLibraries puts it on the list.
    return fCurrentLibrary.EqualNoCase(GetControlString(kCtlCurrentDocument).view());
}

bool MopsenDialog::IsAdditionalLibrary() const
{
    // The additional libraries are asked with a slash between library and category, whereas the
    // folder paths are joined with a backslash.
    return fAdditionalLibraries.HasFolder(fCurrentLibrary + "/" + fSelectedCategoryName);
}

int16_t MopsenDialog::KindOfCategory(const TXString& name)
{
    const struct {
        int16_t text;
        int16_t kind;
    } kinds[] = {{kCtlBrowserSymbols, ObjectType::kSymbolDefinition},
                 {kCtlBrowserTextures, ObjectType::kTexture},
                 {kCtlBrowserHatches, ObjectType::kHatch},
                 {kCtlBrowserGradients, ObjectType::kLibraryResource120},
                 {kCtlBrowserImages, ObjectType::kLibraryResource119}};
    int16_t kind = 0;
    // The category only has to contain the text. The loop runs on after a match, so if a name
    // contains two of the texts, the later row of the table counts; a name with none of them
    // answers 0.
    for (const auto& k : kinds)
        if (name.Contains(GetControlString(k.text).view()))
            kind = k.kind;
    return kind;
}

TXString MopsenDialog::ResourceFolderPath()
{
    // The path is relative to the library folders. With one library the selected category's name
    // is enough and the list is not asked.
    if (fLibraries.GetSize() == 1)
        return fLibraries.GetAt(0) + "\\" + fSelectedCategoryName;
    if (!Has(kCategoryList))
        return fCurrentLibrary.IsEmpty() || fSelectedCategoryName.IsEmpty()
                   ? TXString()
                   : fCurrentLibrary + "\\" + fSelectedCategoryName;
    const int16_t index = Has(kCategoryList) ? GetFirstSelectedRow(kCategoryList) : fSelectedCategory;
    // The rows of the category list follow fCategories one to one, so a row is also an index. No
    // selected row gives -1 and with it an empty path.
    if (index < 0 || size_t(index) >= fCategories.GetSize())
        return TXString();
    const TXString category = fCategories.GetAt(size_t(index));
    TXString path = fCurrentLibrary + "\\" + category;
    // A category may come from an additional library and have no folder under the library root. If
    // no additional folder is known either, the ordinary path is kept and the list simply comes
    // out empty.
    if (!FolderExists(GetLibraryFilePath(path))) {
        const TXString other = fAdditionalLibraries.GetFolder(fCurrentLibrary + "/" + category);
        if (!other.IsEmpty())
            path = other;
    }
    return path;
}

void MopsenDialog::CreateResourceList()
{
    // Drops the names remembered for the old list too. RefreshPreview trusts them when their
    // number equals the new list's count, so left-over names could point at the wrong resources.
    DeleteResourceList();
    if (IsCurrentDocument()) {
        auto list = std::make_unique<DocumentResourceList>();
        list->RefreshResourceList(KindOfCategory(fSelectedCategoryName));
        // A document list asks for the symbol defaults whatever its kind.
        PresetPreview3D();
        fResourceList = std::move(list);
        return;
    }
    const TXString path = ResourceFolderPath();
    // The path comes from configuration files and folder names: it may not leave the library folders.
    if (path.IsEmpty() || !IsSafeLibraryPath(path)) {
        // An empty list instead of none, so that the steps that follow can ask for its count and
        // properties as usual.
        fResourceList = std::make_unique<CADResourceList>();
        return;
    }
    fResourceList = std::make_unique<LibraryResourceList>(this, path, !IsAdditionalLibrary());
    if (fResourceList->GetCount() == 0) {
        // The host skips library files it cannot read: say so where someone can look for it.
        TXString folder = path;
        folder.ReplaceChar('/', '\\');
        // The same folder may exist under the user's own library root. Where there is no such root
        // the path stays empty and the loop below skips it.
        const TXString user = UserLibraryRoot().IsEmpty() ? TXString() : GetUserLibraryFilePath(folder);
        for (const TXString& root : {GetLibraryFilePath(folder), user}) {
            CADResourceFileInFolderProcessor files;
            if (!root.IsEmpty())
                files.ProcessFolder(root, 0);
            for (const TXString& name : files.GetNames())
                LWLogger::Instance().AddMessage("Library browser: no resources read from " + root + "\\" + name);
        }
    }
}

void MopsenDialog::DeleteResourceList()
{
    fResourceList.reset();
    fListNames.clear();
}

void MopsenDialog::ImportCompanionOfFirstChoice()
{
    if (!fResourceList || fChosenNames.GetSize() == 0)
        return;
    // A resource "Hinge" has its companion under "Hinge-S". Only the first chosen name is looked
    // at, and nothing happens when the list has no such entry.
    const TXString companion = fChosenNames.GetAt(0) + "-S";
    for (int32_t i = 0; i < fResourceList->GetCount(); ++i)
        if (ResourceName(i) == companion) {
            // The host counts list entries from 1, the loop from 0.
            Host().Resources().ImportResourceFromList(fResourceList->GetListId(), i + 1);
            return;
        }
}

TXString MopsenDialog::ResourceName(int32_t index) const
{
    // A document list hands out its names through a method of its own, so the kind of list is
    // settled first. Without a list the name is empty.
    if (const auto* document = dynamic_cast<const DocumentResourceList*>(fResourceList.get()))
        return document->GetResourceName(index);
    return fResourceList ? fResourceList->GetName(index) : TXString();
}

TXString MopsenDialog::ValueOf(const TXString& name, const TXString& property)
{
    // The index answers in the host's character set already.
    return fResourceList ? fResourceList->GetValue(name, property) : TXString();
}

// Filters ----------------------------------------------------------------------------------------------

bool MopsenDialog::IsNumericText(const TXString& text)
{
    // Empty text passes as a number, so a resource without a value does not turn a column of
    // numbers into text. "12,5" passes as well; "1.234,5" has two separators and "-3" a sign, so
    // both fail.
    int separators = 0;
    for (char c : text.bytes()) {
        if (c == '.' || c == ',')
            ++separators;
        else if (c < '0' || c > '9')
            return false;
    }
    return separators <= 1;
}

long MopsenDialog::NumericValue(const TXString& text)
{
    // Only the leading digits count, whatever the process locale says about separators.
    long value = 0;
    // Stops at the first character that is no digit: "12,5" and "12.9" both give 12, and ",5"
    // gives 0.
    for (char c : text.bytes()) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        if (value > 1000000000L)
            break;
    }
    return value;
}

bool MopsenDialog::Compare(const TXString& value, const TXString& op, const TXString& filter)
{
    // The resource's value alone decides whether numbers are compared. "19" >= "16" holds as 19 >=
    // 16, "12,5" = "12" holds because fractions are dropped, and an empty value counts as 0, so it
    // passes "< 5".
    if (IsNumericText(value)) {
        const long a = NumericValue(value);
        const long b = NumericValue(filter);
        if (op.EqualExact("="))
            return a == b;
        if (op.EqualExact("<"))
            return a < b;
        if (op.EqualExact("<="))
            return a <= b;
        if (op.EqualExact(">"))
            return a > b;
        if (op.EqualExact(">="))
            return a >= b;
    }
    // Reached by values that are not numbers and by an operator not listed above; both are tested
    // for equality, whatever the operator says.
    return value.EqualNoCase(filter.view());
}

bool MopsenDialog::MatchesFilters(const LWTXStringArray& properties, const TXString& name, int skipRow,
                                  bool withSearch)
{
    std::vector<TXString> values;
    for (const TXString& property : properties)
        values.push_back(ValueOf(name, property));
    // The filters may have changed since the rows were last worked out, so this single question
    // does not rely on the remembered ones.
    fActiveRowsValid = false;
    return MatchesValues(properties, values, name, skipRow, withSearch);
}

bool MopsenDialog::MatchesValues(const LWTXStringArray& properties, const std::vector<TXString>& values,
                                 const TXString& name, int skipRow, bool withSearch)
{
    // FillResourceList leaves the search out when it gathers popup values, so typing a name does
    // not shorten the choices of the popups.
    if (withSearch && !fSearchText.IsEmpty() && !name.Contains(fSearchText.view()))
        return false;
    // The skipped row lets a popup be filled by the other filters alone. If its own filter counted
    // too, choosing one value would leave just that value to choose from.
    for (int i : ActiveFilterRows(properties)) {
        // The operator popups and the stored texts agree: set-up selects the stored texts, a change stores them.
        if (i != skipRow && !Compare(values[size_t(i)], fOperatorTexts[size_t(i)], fPropertyFilterValues.GetAt(size_t(i))))
            return false;
    }
    return true;
}

const std::vector<int>& MopsenDialog::ActiveFilterRows(const LWTXStringArray& properties)
{
    // FillResourceList sets the flag for the length of its row loop, when the filters stand still;
    // without it each cell's test would work out the rows again.
    if (fActiveRowsValid)
        return fActiveRows;
    fActiveRows.clear();
    const TXString all = GetControlString(kCtlBrowserAll);
    for (int i = 0; i < kPropertyRows && size_t(i) < properties.GetSize(); ++i) {
        // A row beyond the stored filter values has nothing to compare with, and the supplier row
        // is hidden, so a filter left there would act unseen.
        if (size_t(i) >= fPropertyFilterValues.GetSize() || IsSupplierId(properties.GetAt(size_t(i))))
            continue;
        const TXString& filter = fPropertyFilterValues.GetAt(size_t(i));
        // The popup's entry for all values means no filter, just as empty text does.
        if (!filter.IsEmpty() && !filter.EqualNoCase(all.view()))
            fActiveRows.push_back(i);
    }
    return fActiveRows;
}

// Layout -----------------------------------------------------------------------------------------------

bool MopsenDialog::Has(int16_t item) { return fDialogId != 0 && Layouts().HasItem(fDialogId, item); }

int32_t MopsenDialog::CreateLayout()
{
    IHostLayoutDialogs& l = Layouts();
    const int32_t d = l.CreateResizableLayout(GetDialogTitleString(kTitleImportResources), false,
                                              GetDialogControlString(kCtlOK), GetDialogControlString(kCtlCancel),
                                              true, true);
    fDialogId = d;
    const ModifierKeys& keys = Host().Environment().modifierKeys;
    // Read once, while the layout is made, and stored, because the placing and the edge bindings
    // further down must follow the same arrangement.
    fCtrlShiftLayout = keys.control && keys.shift;

    // 1. Lists and counter.
    const bool noLibraryLayout = fLibraries.GetSize() < 2 && fAllowedCategories.GetSize() == 1;
    // With at most one library and exactly one allowed category there is nothing to choose, so
    // both the library popup and the category list are left out.
    if (noLibraryLayout) {
        l.CreateListBrowser(d, kResourceList, 80, 20);
        l.SetFirstLayoutItem(d, kResourceList);
        l.CreateStaticText(d, kCounter, "x/y", 50);
        l.SetBelowItem(d, kResourceList, kCounter, 0, 0);
        l.CreateGroupBox(d, kFilterGroup, TXString(), true);
        l.SetBelowItem(d, kCounter, kFilterGroup, 0, 0);
    } else {
        l.CreateListBrowser(d, kCategoryList, 40, 18);
        // One library needs no popup, and the category list then becomes the first item of the
        // dialog.
        if (fLibraries.GetSize() == 1) {
            l.SetFirstLayoutItem(d, kCategoryList);
        } else {
            l.CreatePullDownMenu(d, kLibraryPopup, 30);
            l.SetFirstLayoutItem(d, kLibraryPopup);
            l.SetBelowItem(d, kLibraryPopup, kCategoryList, 0, 0);
        }
        l.CreateListBrowser(d, kResourceList, 80, 20);
        l.CreateStaticText(d, kCounter, "x/y", 12);
        l.CreateGroupBox(d, kFilterGroup, TXString(), true);
        // Control and shift together put the filters above the resource list; otherwise they
        // follow below the counter.
        if (fCtrlShiftLayout) {
            l.SetRightItem(d, kCategoryList, kFilterGroup, 2, 0);
            l.SetBelowItem(d, kFilterGroup, kResourceList, 0, 0);
            l.SetBelowItem(d, kResourceList, kCounter, 0, 0);
        } else {
            l.SetRightItem(d, kCategoryList, kResourceList, 2, 0);
            l.SetBelowItem(d, kResourceList, kCounter, 0, 0);
            l.SetBelowItem(d, kCounter, kFilterGroup, 0, 0);
        }
    }
    // Column 0 holds the resource names and stays for the life of the dialog; BuildColumns
    // exchanges the columns from 1 on.
    l.InsertColumn(d, kResourceList, 0, GetDialogControlString(kCtlBrowserObject), 150);

    // 2., 3. Search field and property rows.
    l.CreateStaticText(d, kSearchLabel, GetDialogControlString(kCtlBrowserSearchFor), 18);
    l.SetFirstGroupItem(d, kFilterGroup, kSearchLabel);
    l.CreateEditText(d, kSearchField, TXString(), 30);
    l.SetRightItem(d, kSearchLabel, kSearchField, 0, 0);
    for (int16_t i = 0; i < kPropertyRows; ++i) {
        // The items of a row are numbered from a first id plus the row index. The events, the
        // labels and the placing below the previous label (label - 1) depend on these runs having
        // no gaps.
        const int16_t label = int16_t(kFirstPropertyLabel + i);
        const int16_t op = int16_t(kFirstOperatorPopup + i);
        const int16_t value = int16_t(kFirstValuePopup + i);
        // The text is only a placeholder; ShowPropertyRows puts in the property's name or hides
        // the row.
        l.CreateStaticText(d, label, "Property:", 18);
        l.SetBelowItem(d, i == 0 ? int16_t(kSearchLabel) : int16_t(label - 1), label, 0, 0);
        l.CreatePullDownMenu(d, op, 7);
        l.SetRightItem(d, label, op, 0, 0);
        l.CreatePullDownMenu(d, value, 18);
        l.SetRightItem(d, op, value, 0, 0);
    }

    // 4. Preview column.
    l.CreateCheckBox(d, kShowPreview, GetDialogControlString(kCtlShowPreview));
    l.SetRightItem(d, kResourceList, kShowPreview, 0, 0);
    l.CreatePullDownMenu(d, kRenderPopup, 10);
    l.SetBelowItem(d, kShowPreview, kRenderPopup, 0, 0);
    l.CreatePullDownMenu(d, kViewPopup, 10);
    l.SetBelowItem(d, kRenderPopup, kViewPopup, 0, 0);
    l.CreateSymbolDisplay(d, kPreview, TXString(), 200, 200, 5, 2, 7);
    l.SetBelowItem(d, kViewPopup, kPreview, 0, 0);
    // Stepping through several chosen resources makes sense only where several can be chosen. The
    // supplier group below therefore hangs on the preview itself when these buttons are missing.
    if (!fSingleSelection) {
        l.CreatePushButton(d, kPrevious, GetDialogControlString(kCtlBrowserPrevious));
        l.SetBelowItem(d, kPreview, kPrevious, 0, 0);
        l.CreatePushButton(d, kNext, GetDialogControlString(kCtlBrowserNext));
        l.SetRightItem(d, kPrevious, kNext, 0, 0);
    }

    // 5. Supplier panel: as many text items as the longest supplier text has lines (at least one).
    fSupplierLineCount = int16_t(std::max(SupplierInfoPanel::GetMaxInfoLineCount(), 1));
    l.CreateGroupBox(d, kSupplierGroup, TXString(), true);
    l.SetBelowItem(d, fSingleSelection ? int16_t(kPreview) : int16_t(kPrevious), kSupplierGroup, 0, 0);
    l.CreateImageControl(d, kSupplierLogo, 200, 125);
    l.SetFirstGroupItem(d, kSupplierGroup, kSupplierLogo);
    l.SetItemImage(d, kSupplierLogo, SupplierInfoPanel::GetLogoPath(TXString()));
    for (int16_t i = 0; i < fSupplierLineCount; ++i) {
        const int16_t item = int16_t(kFirstSupplierLine + i);
        l.CreateStaticText(d, item, TXString(), 30);
        l.SetBelowItem(d, i == 0 ? int16_t(kSupplierLogo) : int16_t(item - 1), item, 0, i == 0 ? 0 : -2);
    }

    // 6. Shop panel: below the category list, or below the filter group when there is no category list.
    fShopPanel.CreatePane(d, kShopPanel, kShopPanelWidth);
    // Must name an item that this layout really has, hence the same test as for the lists above.
    l.SetBelowItem(d, noLibraryLayout ? int16_t(kFilterGroup) : int16_t(kCategoryList), kShopPanel, 0, 0);

    // 7. Resizing.
    if (!noLibraryLayout)
        l.SetEdgeBinding(d, kCategoryList, false, false, true, true);
    l.SetEdgeBinding(d, kFilterGroup, true, true, false, !fCtrlShiftLayout);
    l.SetEdgeBinding(d, kSearchLabel, false, false, false, !fCtrlShiftLayout);
    l.SetEdgeBinding(d, kSearchField, true, true, false, true);
    for (int16_t i = 0; i < kPropertyRows; ++i) {
        l.SetEdgeBinding(d, int16_t(kFirstValuePopup + i), true, true, false, true);
        l.SetEdgeBinding(d, int16_t(kFirstOperatorPopup + i), true, false, true, !fCtrlShiftLayout);
        // Labels, operators and values form three alignment groups, numbered 1 to 3, so that they
        // line up in columns across the rows; only the values do so by changing their width.
        l.AlignItemEdge(d, int16_t(kFirstPropertyLabel + i), kAlignRightEdge, 1, kAlignByShift);
        l.AlignItemEdge(d, int16_t(kFirstOperatorPopup + i), kAlignRightEdge, 2, kAlignByShift);
        l.AlignItemEdge(d, int16_t(kFirstValuePopup + i), kAlignRightEdge, 3, kAlignByResize);
    }
    for (int16_t item : {kShowPreview, kRenderPopup, kViewPopup, kPreview, kSupplierGroup})
        l.SetEdgeBinding(d, item, false, true, false, false);
    if (!fSingleSelection) {
        l.SetEdgeBinding(d, kPrevious, false, true, false, false);
        l.SetEdgeBinding(d, kNext, false, true, false, false);
    }
    l.SetEdgeBinding(d, kCounter, false, true, false, true);
    l.SetEdgeBinding(d, kShopPanel, false, false, false, true);
    return d;
}

// Set-up -----------------------------------------------------------------------------------------------

void MopsenDialog::RebuildBrowseAllLibraries()
{
    fLibraries.Clear();
    // The document is offered first, and only if it holds something: a first member under the
    // resource root or under the symbol library root.
    if (MCObjectHandle root = Host().Resources().ResourceRoot();
        (root && Host().Document().FirstMember(root)) || Host().Document().FirstMember(Host().Resources().SymbolLibraryRoot()))
        fLibraries.Append(GetControlString(kCtlCurrentDocument));
    for (const TXString& name : ListResourceRootFolders())
        fLibraries.AppendUnique(name);
    TXStringArray additional;
    fAdditionalLibraries.GetLibraryNames(additional);
    // A library may be known both by its folder and as an additional one; it is listed once.
    for (const TXString& name : additional)
        fLibraries.AppendUnique(name);
}

void MopsenDialog::FillLibraryPopup()
{
    // Entry n stands for library n. OnLibraryChanged uses the popup's index directly on
    // fLibraries, so the entries must keep that order.
    if (fLibraries.GetSize() > 1 && Has(kLibraryPopup)) {
        ClearChoices(kLibraryPopup);
        int16_t n = 0;
        // A popup entry is no label: its "&" is shown as it is, so it is not doubled.
        for (const TXString& name : fLibraries)
            InsertChoiceAt(kLibraryPopup, MacCharsetCopy(name), n++);
    }
}

void MopsenDialog::LoadValues()
{
    if (fBrowseAll)
        RebuildBrowseAllLibraries();
    FillLibraryPopup();
    // Read after the libraries are gathered and before the items are set, because the steps below
    // show what the preferences put into the members.
    ReadPreferences();
    fShopPanel.InitItems(fDialogId);
    if (fCurrentLibrary.IsEmpty() && fLibraries.GetSize() > 0)
        fCurrentLibrary = fLibraries.GetAt(0);
    // The operators must be in the popups before SelectOperatorTexts can look up the stored ones.
    for (int16_t i = 0; i < kPropertyRows; ++i) {
        const int16_t op = int16_t(kFirstOperatorPopup + i);
        int16_t n = 0;
        for (const char* text : kOperators)
            InsertChoiceAt(op, text, n++);
    }
    SelectOperatorTexts();
    if (Has(kLibraryPopup)) {
        const ptrdiff_t index = fLibraries.Find(fCurrentLibrary);
        // A current library that is not on the list answers -1, and the popup then shows the first
        // entry.
        SelectChoice(kLibraryPopup, int16_t(std::max<ptrdiff_t>(index, 0)));
    }
    if (fSingleSelection)
        Layouts().SetListSingleSelection(fDialogId, kResourceList, true);
    FillCategoryList(fSelectedCategory);
    SetItemChecked(kShowPreview, fShowPreview);
    // With a single allowed category the name already held stays in force; otherwise the row that
    // FillCategoryList has just selected decides.
    if (fAllowedCategories.GetSize() > 1)
        TakeCategoryFromList();
    if (fSelectedCategoryName.IsEmpty() && fCategories.GetSize() > 0)
        fSelectedCategoryName = fCategories.GetAt(0);
    SetItemText(kSearchField, fSearchText);
    // From here the order is fixed: the list supplies the properties for the columns, the columns
    // must exist before cells are set, and filling the rows finds out which properties are
    // numeric, which ShowPropertyRows needs.
    CreateResourceList();
    FillModePopups();
    BuildColumns();
    FillResourceList();
    ShowPropertyRows();
    RefreshSupplierPanel();
    // Selecting rows during set-up may raise list events. While the flag is set they leave the
    // choice alone; DispatchEvent clears it at the end of an event.
    fSuppressListEvent = true;
    ApplySort();
    if (GetRowCount(kResourceList) > 0 && fSelectedRow >= 0)
        CollectChosenNames();
    RefreshPreview();
}

void MopsenDialog::SelectOperatorTexts()
{
    for (int16_t i = 0; i < kPropertyRows; ++i) {
        const int16_t op = int16_t(kFirstOperatorPopup + i);
        // A stored operator the popup does not know selects the first one, "=". The text is then
        // read back, since Refilter compares with it and would otherwise see a change nobody made.
        const int16_t index = Layouts().FindChoice(fDialogId, op, fOperatorTexts[size_t(i)]);
        SelectChoice(op, index < 0 ? 0 : index);
        fOperatorTexts[size_t(i)] = GetSelectedChoiceText(op);
    }
}

void MopsenDialog::AfterSetup()
{
    // Item 1 is the OK button, which is of use only with something chosen.
    EnableItem(1, fChosenNames.GetSize() > 0);
    if (!fSingleSelection) {
        // Previous and Next need at least two chosen names and a visible preview. With several
        // names the preview starts again at the first.
        const bool several = fChosenNames.GetSize() > 1;
        EnableItem(kPrevious, several && fShowPreview);
        EnableItem(kNext, several && fShowPreview);
        if (several)
            fChosenCursor = 0;
    }
}

// Categories -------------------------------------------------------------------------------------------

void MopsenDialog::BuildCategories()
{
    fCategories.Clear();
    if (IsCurrentDocument()) {
        for (int16_t id : kDocumentKinds)
            fCategories.Append(GetControlString(id));
        // Runs backwards so that removing an entry does not shift the ones still to be tested. A
        // list is built for each kind just to count it, and a kind without resources is not
        // offered.
        for (ptrdiff_t i = ptrdiff_t(fCategories.GetSize()) - 1; i >= 0; --i) {
            DocumentResourceList probe;
            probe.RefreshResourceList(KindOfCategory(fCategories.GetAt(size_t(i))));
            if (probe.GetCount() == 0)
                fCategories.Erase(size_t(i));
        }
        return;
    }
    if (fCurrentLibrary.IsEmpty() || !IsSafeLibraryPath(fCurrentLibrary))
        return;
    const LWTXStringArray subFolders = ListResourceSubFolders(fCurrentLibrary);
    // A restriction applies to the library's own folders and keeps their order. Categories of
    // additional libraries join only when there is no restriction.
    if (fAllowedCategories.GetSize() > 0) {
        for (const TXString& name : subFolders)
            if (fAllowedCategories.Contains(name))
                fCategories.AppendUnique(name);
    } else {
        fCategories.AppendAll(subFolders);
        TXStringArray more;
        fAdditionalLibraries.GetCategories(fCurrentLibrary, more);
        for (const TXString& name : more)
            fCategories.AppendUnique(name);
    }
    for (ptrdiff_t i = ptrdiff_t(fCategories.GetSize()) - 1; i >= 0; --i) {
        const TXString category = fCategories.GetAt(size_t(i));
        const TXString folder = fCurrentLibrary + "\\" + category;
        // A category stays if its folder has an index file under the library root or the user's
        // root, or if an additional library supplies it; other folders are dropped.
        const bool hasIndex = CollectIndexFileNames(GetLibraryFilePath(folder)).GetSize() > 0 ||
                              (!UserLibraryRoot().IsEmpty() &&
                               CollectIndexFileNames(GetUserLibraryFilePath(folder)).GetSize() > 0);
        if (!hasIndex && !fAdditionalLibraries.HasFolder(fCurrentLibrary + "/" + category))
            fCategories.Erase(size_t(i));
    }
}

void MopsenDialog::FillCategoryList(int16_t selected)
{
    // Done even when the layout has no category list, because the callers also use fCategories.
    BuildCategories();
    if (!Has(kCategoryList))
        return;
    ClearList(kCategoryList);
    // The list is refilled many times, but its column is made only once.
    if (Layouts().GetColumnCount(fDialogId, kCategoryList) == 0)
        Layouts().InsertColumn(fDialogId, kCategoryList, 0, GetDialogControlString(kCtlBrowserResources), 236);
    int16_t row = 0;
    for (const TXString& name : fCategories)
        Layouts().InsertRow(fDialogId, kCategoryList, row++, MakeDialogText(name));
    const int16_t rows = GetRowCount(kCategoryList);
    if (selected < 0 && rows > 0)
        selected = 0;
    // A remembered row that no longer exists becomes the first one. Without rows it becomes -1,
    // and the selected category is left as it was.
    if (selected >= rows)
        selected = rows > 0 ? 0 : -1;
    if (selected >= 0) {
        // Earlier selections are taken back first, so that exactly one category is selected
        // afterwards.
        Layouts().SelectRows(fDialogId, kCategoryList, 0, int16_t(rows - 1), false);
        SelectListRows(kCategoryList, selected, selected);
        fSelectedCategory = selected;
        fSelectedCategoryName = fCategories.GetAt(size_t(selected));
    }
}

void MopsenDialog::TakeCategoryFromList()
{
    if (!Has(kCategoryList))
        return;
    const int16_t row = GetFirstSelectedRow(kCategoryList);
    // With no row selected the present name is kept; only an empty name is replaced by the first
    // category.
    if (row >= 0 && size_t(row) < fCategories.GetSize()) {
        fSelectedCategory = row;
        fSelectedCategoryName = fCategories.GetAt(size_t(row));
    } else if (fSelectedCategoryName.IsEmpty() && fCategories.GetSize() > 0) {
        fSelectedCategoryName = fCategories.GetAt(0);
    }
}

// Columns and rows -------------------------------------------------------------------------------------

void MopsenDialog::BuildColumns()
{
    IHostLayoutDialogs& l = Layouts();
    // Deleted from the last one down, as removing a column moves those behind it. Column 0 with
    // the names is spared.
    for (int16_t c = int16_t(l.GetColumnCount(fDialogId, kResourceList) - 1); c >= 1; --c)
        l.DeleteColumn(fDialogId, kResourceList, c);
    if (fColumnWidths.empty())
        fColumnWidths.push_back(100);
    l.SetColumnWidth(fDialogId, kResourceList, 0, 0, fColumnWidths[0]);
    const LWTXStringArray properties = fResourceList ? fResourceList->GetAllColumnNames() : LWTXStringArray();
    // Slot 0 is the name column and slot j + 1 belongs to property j, shown or not. For A,
    // SupplierID and B, column 1 takes slot 1 and column 2 takes slot 3.
    while (fColumnWidths.size() < properties.GetSize() + 1)
        fColumnWidths.push_back(100);
    int16_t column = 1;
    for (size_t j = 0; j < properties.GetSize(); ++j) {
        if (IsSupplierId(properties.GetAt(j)))
            continue;
        l.InsertColumn(fDialogId, kResourceList, column++, properties.GetAt(j), fColumnWidths[j + 1]);
    }
    AfterSetup();
}

void MopsenDialog::TakeColumnWidthsFromList()
{
    // The counterpart of BuildColumns. Without a layout or a list there is nothing to measure, and
    // the widths already held are kept.
    if (fDialogId == 0 || !fResourceList)
        return;
    IHostLayoutDialogs& l = Layouts();
    const int16_t columns = l.GetColumnCount(fDialogId, kResourceList);
    if (columns <= 0)
        return;
    if (fColumnWidths.empty())
        fColumnWidths.push_back(100);
    fColumnWidths[0] = l.GetColumnWidth(fDialogId, kResourceList, 0);
    // Column c + 1 shows the c-th property that is not "SupplierID"; its width stays in the property's slot.
    const LWTXStringArray properties = fResourceList->GetAllColumnNames();
    int16_t column = 1;
    for (size_t j = 0; j < properties.GetSize() && column < columns; ++j) {
        if (IsSupplierId(properties.GetAt(j)))
            continue;
        if (fColumnWidths.size() < j + 2)
            fColumnWidths.resize(j + 2, 100);
        fColumnWidths[j + 1] = l.GetColumnWidth(fDialogId, kResourceList, column++);
    }
}

void MopsenDialog::FillResourceList()
{
    IHostLayoutDialogs& l = Layouts();
    LWTXStringArray properties;
    std::vector<LWTXStringArray> values;
    const bool document = IsCurrentDocument();
    const bool additional = IsAdditionalLibrary();
    // Counts the whole list, filtered or not; it is the second number of the counter.
    int32_t total = fResourceList ? fResourceList->GetCount() : 0;
    fNumericProperty.clear();
    // A library whose list reports itself empty is skipped, whereas a document or an additional
    // library is gone through in any case.
    if (fResourceList && (fResourceList->IsNotEmpty() || document || additional)) {
        properties = fResourceList->GetAllColumnNames();
        values.resize(properties.GetSize());
        EnableListUpdates(kResourceList, false);
        int16_t row = 0;
        // Plain bytes, not bit vectors: both are read for every cell.
        std::vector<char> shown;
        for (const TXString& property : properties)
            shown.push_back(!IsSupplierId(property));
        std::vector<TXString> rowValues(properties.GetSize());
        std::vector<char> numeric(properties.GetSize(), true);
        // The filter values stay as they are while the rows are made.
        fActiveRowsValid = false;
        // Worked out once ahead of the loop and then frozen by the flag, because MatchesValues is
        // asked several times for each resource.
        ActiveFilterRows(properties);
        fActiveRowsValid = true;
        // The values offered so far, case folded: a popup never offers a value twice.
        std::vector<TextSet> seen(properties.GetSize());
        // This set keeps spellings as they are and spares a repeated one the filter test; the
        // other holds them in lower case. "Oak" and then "OAK" both enter this one, but only "Oak"
        // reaches the popup. A spelling that fails the filters is not entered, so a later resource
        // can still bring it in.
        std::vector<TextSet> exact(properties.GetSize());
        const auto* documentList = dynamic_cast<const DocumentResourceList*>(fResourceList.get());
        CADIndexFileList& indexFiles = fResourceList->GetIndexFiles();
        fListNames.clear();
        fListNames.reserve(size_t(total));
        for (int32_t i = 0; i < total; ++i) {
            const TXString name = documentList ? documentList->GetResourceName(i) : fResourceList->GetName(i);
            // Recorded before any resource is skipped, so that an index here is also the index in
            // the resource list; RefreshPreview depends on it.
            if (!documentList)
                fListNames.push_back(name);
            // One look-up answers both whether the resource is indexed and its values.
            const bool indexed = indexFiles.LookUpAll(name, properties, rowValues);
            // An ordinary library shows only what its index files know. Documents and additional
            // libraries show resources without an entry too.
            if (!document && !additional && !indexed)
                continue;
            // Judged before the filters are applied, so an operator popup does not come and go
            // with the filters chosen.
            for (size_t a = 0; a < properties.GetSize(); ++a)
                if (numeric[a] && !IsNumericText(rowValues[a]))
                    numeric[a] = false;
            // Each property offers the values of the resources that pass the other rows.
            for (size_t a = 0; a < properties.GetSize(); ++a)
                if (!rowValues[a].IsEmpty() && !exact[a].Contains(rowValues[a].bytes()) &&
                    MatchesValues(properties, rowValues, name, int(a), false)) {
                    exact[a].Insert(rowValues[a].bytes());
                    TXString folded = rowValues[a];
                    folded.MakeLower();
                    if (seen[a].Insert(folded.bytes()))
                        values[a].Append(rowValues[a]);
                }
            if (!MatchesValues(properties, rowValues, name))
                continue;
            l.InsertRow(fDialogId, kResourceList, row, name);
            int16_t column = 1;
            // The column number moves on only for shown properties, which matches the order in
            // which BuildColumns made the columns.
            for (size_t j = 0; j < properties.GetSize(); ++j)
                if (shown[j])
                    l.SetCell(fDialogId, kResourceList, row, column++, rowValues[j], 0);
            ++row;
        }
        fNumericProperty.assign(numeric.begin(), numeric.end());
        // After this the filters can change again, so the next question has to work out the active
        // rows itself.
        fActiveRowsValid = false;
        EnableListUpdates(kResourceList, true);
    }
    const int16_t rows = GetRowCount(kResourceList);
    if (fSelectedRow < 0)
        fSelectedRow = 0;
    // Filtering can leave fewer rows than the remembered one; then no row is selected and the
    // remembered number stays.
    if (fSelectedRow < rows) {
        SelectListRows(kResourceList, fSelectedRow, fSelectedRow);
        EnsureRowVisible(kResourceList, fSelectedRow);
    }
    // If the block above was skipped, both arrays are empty and the popups are merely cleared.
    FillValuePopups(properties, values);
    TXString counter;
    // For instance "12/340" when 12 of 340 resources pass the filters.
    counter << int(rows) << "/" << int(total);
    SetItemText(kCounter, counter);
}

void MopsenDialog::FillValuePopups(const LWTXStringArray& properties, std::vector<LWTXStringArray>& values)
{
    for (int16_t i = 0; i < kPropertyRows; ++i) {
        const int16_t popup = int16_t(kFirstValuePopup + i);
        ClearChoices(popup);
        // The popups were cleared first, so rows beyond the last property keep no values of the
        // previous list.
        if (size_t(i) >= properties.GetSize())
            continue;
        LWTXStringArray& set = values[size_t(i)];
        const bool numeric = std::all_of(set.begin(), set.end(), [](const TXString& v) { return IsNumericText(v); });
        // Numbers sort by size, so "9" comes before "16", which would be the other way round as
        // text. Values with equal leading digits, such as "12" and "12,5", keep the order in which
        // they were met.
        std::stable_sort(set.items().begin(), set.items().end(), [numeric](const TXString& a, const TXString& b) {
            if (numeric)
                return NumericValue(a) < NumericValue(b);
            return a.CompareNoCase(b.view()) < 0;
        });
        int16_t n = 0;
        // The entry for all values has to stay at index 0, the row selected when no filter is
        // stored.
        InsertChoiceAt(popup, GetDialogControlString(kCtlBrowserAll), n++);
        InsertChoiceAt(popup, "-", n++);
        for (const TXString& v : set)
            InsertChoiceAt(popup, v, n++);
        const TXString stored =
            size_t(i) < fPropertyFilterValues.GetSize() ? fPropertyFilterValues.GetAt(size_t(i)) : TXString();
        const int16_t index = stored.IsEmpty() ? 0 : Layouts().FindChoice(fDialogId, popup, stored);
        SelectChoice(popup, index < 0 ? 0 : index);
    }
}

void MopsenDialog::ShowPropertyRows()
{
    const LWTXStringArray properties = fResourceList ? fResourceList->GetAllColumnNames() : LWTXStringArray();
    for (int16_t i = 0; i < kPropertyRows; ++i) {
        // Row i stands for property i even if it is hidden, so a supplier property leaves its row
        // unused instead of moving the others up.
        const bool shown = size_t(i) < properties.GetSize() && !IsSupplierId(properties.GetAt(size_t(i)));
        ShowItem(int16_t(kFirstPropertyLabel + i), shown);
        ShowItem(int16_t(kFirstValuePopup + i), shown);
        if (shown)
            SetItemText(int16_t(kFirstPropertyLabel + i), properties.GetAt(size_t(i)) + ":");
        // Whether every value is a number was seen while the rows were made.
        const bool numeric = size_t(i) < fNumericProperty.size() && fNumericProperty[size_t(i)];
        // Larger and smaller mean something only for numbers; Compare tests other values for
        // equality.
        ShowItem(int16_t(kFirstOperatorPopup + i), shown && numeric);
    }
}

// Choice and preview -----------------------------------------------------------------------------------

void MopsenDialog::CollectChosenNames()
{
    // Names are kept and not row numbers, because sorting and filtering renumber the rows.
    fChosenNames.Clear();
    fChosenCursor = 0;
    TXStringArray names;
    GetSelectedCellTexts(kResourceList, 0, names);
    for (const TXString& name : names)
        fChosenNames.Append(name);
    // Only switches OK on; AfterSetup is what switches it off when nothing is chosen.
    if (fChosenNames.GetSize() > 0)
        EnableItem(1, true);
}

void MopsenDialog::GetSelectedResourceNames(TXStringArray& names)
{
    names.Clear();
    for (const TXString& name : fChosenNames)
        names.Append(name);
}

TXString MopsenDialog::GetResourceValue(const TXString& resourceName, const TXString& key)
{
    return fResourceList ? fResourceList->GetValue(resourceName, key) : TXString();
}

void MopsenDialog::RefreshSupplierPanel()
{
    SupplierInfoPanel panel(*this);
    panel.ShowSupplier();
}

void MopsenDialog::ReadModePopups()
{
    // The rows are kept in members because FillModePopups clears the popups and sets them again
    // from these numbers.
    fRenderModeIndex = GetSelectedChoiceIndex(kRenderPopup);
    fViewModeIndex = GetSelectedChoiceIndex(kViewPopup);
}

void MopsenDialog::FillModePopups()
{
    fRenderModes.Bind(fDialogId);
    fViewModes.Bind(fDialogId);
    ClearChoices(kRenderPopup);
    ClearChoices(kViewPopup);
    fRenderModes.Fill(kRenderPopup, fRenderModeIndex);
    fViewModes.Fill(kViewPopup, fViewModeIndex);
    // Allowed modes restrict the first fill only.
    fRenderModes.ClearAllowedCodes();
    fViewModes.ClearAllowedCodes();
    // Comes last, as it looks for the default texts among the entries just filled in.
    ApplyPreviewDefaults();
}

void MopsenDialog::ApplyPreviewDefaults()
{
    const auto select = [this](int16_t popup, int16_t& index, const TXString& text) {
        // -1 means that no mode has been chosen yet. Any other index is kept, so a mode the user
        // picked survives a change of category.
        if (index != -1)
            return;
        // The entry is searched for in its dialog form, so the default text is converted on a copy
        // first.
        TXString shown = text;
        ToDialogText(shown);
        const int16_t found = Layouts().FindChoice(fDialogId, popup, shown);
        SelectChoice(popup, found < 0 ? 0 : found);
        // Read back so that the index is set from now on and the default is not applied a second
        // time.
        index = GetSelectedChoiceIndex(popup);
    };
    // Without a preset there are no default texts to look for, and the popups stay as they are.
    if (fPreviewKind == EPreviewKind::None)
        return;
    select(kRenderPopup, fRenderModeIndex, fDefaultRenderText);
    select(kViewPopup, fViewModeIndex, fDefaultViewText);
    // Textures keep the state the previous list gave the popups.
    if (fPreviewKind != EPreviewKind::Textures) {
        EnableItem(kRenderPopup, fPreviewModesEnabled && fShowPreview);
        EnableItem(kViewPopup, fPreviewModesEnabled && fShowPreview);
    }
}

void MopsenDialog::ClearPreview()
{
    if (fPreviewControl)
        fPreviewControl->Clear();
}

void MopsenDialog::RefreshPreview()
{
    if (!fShowPreview || !fResourceList)
        return;
    // A list that reports a negative kind is shown as one of symbols.
    const int16_t type = fResourceList->GetKind() < 0 ? ObjectType::kSymbolDefinition : fResourceList->GetKind();
    // One control serves as long as it can show the type; a change from symbols to textures, say,
    // replaces it.
    if (!fPreviewControl || !fPreviewControl->HandlesType(type)) {
        fPreviewControl = CreateResourceDisplayControl(type);
        fPreviewControl->Attach(fDialogId, kPreview, TXString());
    }
    if (fChosenNames.GetSize() == 0)
        return;
    // The choice may have become shorter since the cursor was set; it then goes back to the first
    // name.
    if (fChosenCursor < 0 || size_t(fChosenCursor) >= fChosenNames.GetSize())
        fChosenCursor = 0;
    const TXString chosen = fChosenNames.GetAt(size_t(fChosenCursor));
    // The mode is found by the popup's text, since a row number is not the code the display takes.
    const int16_t render = fRenderModes.GetCode(GetSelectedChoiceText(kRenderPopup));
    const int16_t view = fViewModes.GetCode(GetSelectedChoiceText(kViewPopup));
    // A popup text that names no mode shows nothing.
    if (render < 0 || view < 0) {
        ClearPreview();
        return;
    }
    PreviewProcessor processor(*fPreviewControl);
    // A library list only loses entries: while it has as many as the fill saw, its names are the fill's.
    const int32_t count = fResourceList->GetCount();
    const bool named = fListNames.size() == size_t(count);
    // Does not stop at the first match, so entries that share the name are each processed. The
    // list counts from 1.
    for (int32_t i = 0; i < count; ++i)
        if ((named ? fListNames[size_t(i)] : ResourceName(i)) == chosen)
            fResourceList->ProcessResource(i + 1, &processor, render, view);
}

void MopsenDialog::ApplySort()
{
    // The remembered column may come from a category with more properties; where it does not exist
    // the rows keep the order of the list.
    if (fSortColumn >= 0 && fSortColumn < Layouts().GetColumnCount(fDialogId, kResourceList))
        SortByColumn(kResourceList, int16_t(fSortColumn), fSortState == 1);
}

// Events -----------------------------------------------------------------------------------------------

void MopsenDialog::Refilter()
{
    // Takes over operators, filter values and search text in turn and refills only if one of them
    // differs, so an event that changed nothing costs no new rows.
    bool differs = false;
    for (int16_t i = 0; i < kPropertyRows; ++i) {
        const TXString op = GetSelectedChoiceText(int16_t(kFirstOperatorPopup + i));
        if (!op.EqualExact(fOperatorTexts[size_t(i)].view())) {
            fOperatorTexts[size_t(i)] = op;
            differs = true;
        }
    }
    const LWTXStringArray properties = fResourceList ? fResourceList->GetAllColumnNames() : LWTXStringArray();
    LWTXStringArray values;
    // The value of a hidden supplier row is taken along, so that the index in the array remains
    // the index of the property.
    for (size_t i = 0; i < properties.GetSize() && i < size_t(kPropertyRows); ++i)
        values.Append(GetSelectedChoiceText(int16_t(kFirstValuePopup + i)));
    if (!(values == fPropertyFilterValues)) {
        fPropertyFilterValues = values;
        differs = true;
    }
    const TXString search = GetItemText(kSearchField);
    if (!search.EqualExact(fSearchText.view())) {
        fSearchText = search;
        differs = true;
    }
    if (!differs)
        return;
    // The choice refers to rows that are about to go. It is emptied before AfterSetup, which then
    // disables OK.
    fChosenNames.Clear();
    ClearPreview();
    AfterSetup();
    ClearList(kResourceList);
    FillResourceList();
}

void MopsenDialog::Rebuild()
{
    if (fLibraries.GetSize() != 1) {
        // A mode index of -1 has no row of its own and is shown as the first entry until a default
        // is applied.
        SelectChoice(kRenderPopup, fRenderModeIndex < 0 ? 0 : fRenderModeIndex);
        SelectChoice(kViewPopup, fViewModeIndex < 0 ? 0 : fViewModeIndex);
    }
    SetItemChecked(kShowPreview, fShowPreview);
    // The new list has to exist before the columns are built from its properties; making it can
    // also change the preview preset that FillModePopups applies below.
    CreateResourceList();
    fChosenNames.Clear();
    ClearPreview();
    // The stored search text applies only when the dialog opens.
    SetItemText(kSearchField, TXString());
    fSearchText.Clear();
    // The settings read for the new category may have brought other operators, so the popups are
    // set to them before the rows are filtered.
    SelectOperatorTexts();
    FillModePopups();
    ClearList(kResourceList);
    BuildColumns();
    FillResourceList();
    // Needs the numeric flags that FillResourceList has just worked out.
    ShowPropertyRows();
    if (fSelectedRow < 0)
        fSelectedRow = 0;
    if (GetRowCount(kResourceList) > 0) {
        CollectChosenNames();
        ReadModePopups();
        RefreshPreview();
    }
    // Follows the collecting of names, because the buttons depend on how many are chosen.
    AfterSetup();
    ApplySort();
    RefreshSupplierPanel();
}

void MopsenDialog::OnCategoryChanged()
{
    MopsenDialogPreferences preferences(*this);
    // Stored first, while name, filters and list still belong to the old category; the list is
    // deleted only afterwards.
    preferences.WriteCategorySettings();
    DeleteResourceList();
    TakeCategoryFromList();
    // Emptied so that a category without stored filters does not take over those of the one just
    // left.
    fPropertyFilterValues.Clear();
    preferences.ReadCategorySettings();
    preferences.WriteSelection();
    Rebuild();
}

void MopsenDialog::OnLibraryChanged()
{
    MopsenDialogPreferences preferences(*this);
    // Both writes come before fCurrentLibrary changes, because they must store the state of the
    // library being left.
    preferences.WriteLibrarySelection();
    preferences.WriteCategorySettings();
    if (fLibraries.GetSize() > 1) {
        const int16_t index = GetSelectedChoiceIndex(kLibraryPopup);
        // An index outside the list, such as -1 for no entry, leaves no library selected, and the
        // category list then comes out empty.
        fCurrentLibrary = index >= 0 && size_t(index) < fLibraries.GetSize() ? fLibraries.GetAt(size_t(index))
                                                                             : TXString();
    } else {
        fCurrentLibrary = fLibraries.GetSize() == 1 ? fLibraries.GetAt(0) : TXString();
    }
    fPropertyFilterValues.Clear();
    // Reset so that the old library's category is not carried over; reading the selection
    // afterwards may set another one.
    fSelectedCategory = 0;
    fSelectedCategoryName.Clear();
    preferences.ReadLibrarySelection();
    FillCategoryList(fSelectedCategory);
    if (fSelectedCategoryName.IsEmpty())
        TakeCategoryFromList();
    // Read only now, because FillCategoryList may have moved to another category when the
    // remembered row does not exist in this library.
    preferences.ReadCategorySettings();
    DeleteResourceList();
    Rebuild();
}

void MopsenDialog::RunShopDownload()
{
    if (!LoginAndLoadShopOrders())
        return;
    // A copy, since OnLibraryChanged builds the categories anew and only a comparison shows what
    // the download added.
    const LWTXStringArray before = fCategories;
    // Must come before the rebuild: BuildCategories drops names that are not allowed, so new
    // categories would not appear.
    AddNewLibraryCategories();
    OnLibraryChanged();
    for (const TXString& name : fCategories) {
        if (before.Contains(name))
            continue;
        if (Has(kCategoryList)) {
            // The rows are the categories in order; every row of that name is selected, the others not.
            const int16_t rows = GetRowCount(kCategoryList);
            for (int16_t row = 0; row < rows && size_t(row) < fCategories.GetSize(); ++row)
                Layouts().SelectRows(fDialogId, kCategoryList, row, row, fCategories.GetAt(size_t(row)) == name);
            OnCategoryChanged();
        }
        // Only the first new category is opened, even if the download brought several.
        break;
    }
}

void MopsenDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    if (item == kListChooseEvent) {
        // A double click chooses the selected rows and ends the dialog as OK.
        CollectChosenNames();
        if (fChosenNames.GetSize() > 0)
            item = 1;
    }
    // Called after the double click has been turned into item 1, so that the base class treats it
    // like the OK button.
    LayoutManagerDialog::DispatchEvent(context, item, data);
    // The sort is read from the list after an event, apart from set-up and closing. A negative
    // column means none is sorted, and the remembered one stays.
    if (item != kSetupEvent && item != kLayoutClosingEvent && fResourceList) {
        const int16_t column = Layouts().GetSortColumn(fDialogId, kResourceList);
        if (column >= 0) {
            fSortColumn = column;
            fSortState = Layouts().GetColumnSortState(fDialogId, kResourceList, column);
        }
    }
    switch (item) {
    case 2:
        // Leaving with item 2 gives up the choice, but the settings are still stored.
        fChosenNames.Clear();
        WritePreferences();
        break;
    case kSearchField: Refilter(); break;
    case kResourceList:
        if (!fSuppressListEvent) {
            CollectChosenNames();
            fSelectedRow = std::max<int16_t>(GetFirstSelectedRow(kResourceList), 0);
            ReadModePopups();
            RefreshPreview();
            AfterSetup();
            RefreshSupplierPanel();
        }
        break;
    case kRenderPopup:
    case kViewPopup:
        ReadModePopups();
        RefreshPreview();
        break;
    case kCategoryList: OnCategoryChanged(); break;
    case kPrevious:
    case kNext:
        // The cursor wraps at both ends: with three names Previous goes from 0 to 2 and Next from
        // 2 to 0. Without names it is not moved, as there would be no last one.
        if (!fChosenNames.IsEmpty()) {
            const int16_t last = int16_t(fChosenNames.GetSize() - 1);
            if (item == kPrevious)
                fChosenCursor = fChosenCursor <= 0 ? last : int16_t(fChosenCursor - 1);
            else
                fChosenCursor = fChosenCursor >= last ? 0 : int16_t(fChosenCursor + 1);
        }
        ReadModePopups();
        RefreshPreview();
        break;
    case kLibraryPopup: OnLibraryChanged(); break;
    case kShowPreview: {
        fShowPreview = IsItemChecked(kShowPreview);
        // The mode popups need both a visible preview and a kind that has modes; for a flat
        // preview they stay disabled.
        EnableItem(kRenderPopup, fShowPreview && fPreviewModesEnabled);
        EnableItem(kViewPopup, fShowPreview && fPreviewModesEnabled);
        EnableItem(kPreview, fShowPreview);
        if (!fSingleSelection) {
            EnableItem(kPrevious, fShowPreview);
            EnableItem(kNext, fShowPreview);
        }
        if (fShowPreview)
            RefreshPreview();
        break;
    }
    case kLayoutThirdButton: RunShopDownload(); break;
    default: {
        bool installed = false;
        // Events without a case of their own go to the shop panel, which reports through the flag
        // whether something was installed.
        fShopPanel.HandleEvent(fDialogId, item, data, fShopSymbol, installed);
        if (installed) {
            if (fBrowseAll)
                RebuildBrowseAllLibraries();
            // New names must be allowed before FillCategoryList runs, or it would leave them out.
            AddNewLibraryCategories();
            FillLibraryPopup();
            // Refilling the popup loses its selection. The library is looked up again by name,
            // since its place on the list may have moved.
            if (Has(kLibraryPopup))
                SelectChoice(kLibraryPopup, int16_t(std::max<ptrdiff_t>(fLibraries.Find(fCurrentLibrary), 0)));
            FillCategoryList(fSelectedCategory);
        }
        break;
    }
    }
    // These items have no case above and have passed through the shop panel by now. The tests rely
    // on the ids of each kind of popup following one another.
    if ((item >= kFirstOperatorPopup && item < kFirstOperatorPopup + kPropertyRows) ||
        (item >= kFirstValuePopup && item < kFirstValuePopup + kPropertyRows))
        Refilter();
    fSuppressListEvent = false;
}

// OK ---------------------------------------------------------------------------------------------------

void MopsenDialog::OnOK()
{
    WritePreferences();
    IHostDocument& doc = Host().Document();
    // The folder is made only when it has a name: a folder without one is of no use to anybody.
    const TXString folderName = GetHandleFolder();
    // The folder is shared between calls: an object of that name is looked up first, and one is
    // created only if there is none.
    MCObjectHandle folder = folderName.IsEmpty() ? nullptr : doc.GetNamedObject(folderName);
    if (!folder && !folderName.IsEmpty())
        folder = Host().Resources().CreateSymbolFolder(folderName);
    // The name may belong to an object that is no symbol folder. The symbols are then imported
    // without being moved.
    if (folder && doc.GetObjectType(folder) != ObjectType::kSymbolFolder)
        folder = nullptr;
    if (!fResourceList)
        return;
    const bool handles = fSelectedCategoryName.Contains(GetControlString(kCtlBrowserHandles).view());
    for (int32_t i = 0; i < fResourceList->GetCount(); ++i) {
        const TXString name = ResourceName(i);
        // The list is walked and not the chosen names, because the import needs the position in
        // the list. Entries with the same name are each taken.
        if (fChosenNames.Find(name) < 0)
            continue;
        // A list id of -1 marks resources that are already in the document; these are looked up by
        // name, and the others are imported by their position counted from 1.
        MCObjectHandle imported = fResourceList->GetListId() == -1
                                      ? doc.GetNamedObject(name)
                                      : Host().Resources().ImportResourceFromList(fResourceList->GetListId(), i + 1);
        // One resource that fails does not stop the rest.
        if (!imported)
            continue;
        // Only symbols from a handle category are moved; other kinds have no place in a symbol
        // folder.
        if (handles && folder && doc.GetObjectType(imported) == ObjectType::kSymbolDefinition)
            doc.AddToContainer(imported, folder);
    }
}

// Small operations without callers in the package ---------------------------------------------------------

void MopsenDialog::SelectLibrary(const TXString& name)
{
    const ptrdiff_t index = fLibraries.Find(name);
    // An unknown name changes nothing. For a known one the categories are refilled, but the
    // resource list still shows the old library.
    if (index < 0)
        return;
    if (Has(kLibraryPopup))
        SelectChoice(kLibraryPopup, int16_t(index));
    fCurrentLibrary = fLibraries.GetAt(size_t(index));
    FillCategoryList(fSelectedCategory);
}

// Only takes over the text. Refilter will then see no difference in the search field, so the rows
// are not made again on its account.
void MopsenDialog::StoreSearchText() { fSearchText = GetItemText(kSearchField); }

void MopsenDialog::SetDefaultModes(int16_t renderMode, int16_t viewMode)
{
    // Sets an index only while it is still -1, so modes from the preferences or the user win over
    // these defaults. The numbers are popup rows, not mode codes.
    if (fRenderModeIndex == -1)
        fRenderModeIndex = renderMode;
    if (fViewModeIndex == -1)
        fViewModeIndex = viewMode;
    // The popups must be filled by now, since the rows are selected straight away.
    SelectChoice(kRenderPopup, fRenderModeIndex);
    SelectChoice(kViewPopup, fViewModeIndex);
}
