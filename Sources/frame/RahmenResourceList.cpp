/*
 * Builds a host resource list of frame symbols, from a library folder or from the document, and
 * serves its entries to dialogs. A build sets the inherited list id and count, on which lookups,
 * pop-up fills and the search for frame entries then work. Looking into a library entry means
 * importing it, so previews and searches take a snapshot of the resource names first and leave the
 * removal to ImportedSymbol guards. The names read by the last preview stay in members and feed
 * the later stile and panel fills.
 */
#include "frame/RahmenResourceList.h"

#include "core/files/LibraryConfig.h"
#include "core/text/ResourceStrings.h"
#include "frame/LWRahmenPIO.h"
#include "hostobjects/objects/FrameObjects.h"
#include "hostobjects/objects/ImportedSymbol.h"
#include "hostobjects/objects/VWResourceNames.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostResources.h"

namespace {

// One row belongs to one kind and is found by the kind's number, so the table's order must follow
// the enumeration.
struct SymbolFolderNames {
    int16_t controlText;
    const char* fallback;  // the control text's own wording, when the string table lacks it
    const char* german;
    const char* germanMac;  // the German name in the Mac character set, or null
    const char* english;
};

// Kinds in FrameLibraryKind order.
constexpr SymbolFolderNames kFolderNames[kFrameLibraryKindCount] = {
    {20014, "Stiles+Rails", "Friese", nullptr, "Stiles+Rails"},
    {20015, "Panels Standard", "F\xFCllungen Standard", "F\x9Fllungen Standard", "Panels Standard"},
    {20013, "Panels Alternative", "F\xFCllungen Alternativ", "F\x9Fllungen Alternativ", "Panels Alternative"},
    {20016, "Beads Back", "Glasleisten hinten", nullptr, "Beads Back"},
    {20017, "Beads Front", "Glasleisten vorne", nullptr, "Beads Front"},
    {23224, "Friezes", "Mittelfriese", nullptr, "Friezes"},
    {23368, "Partition", "Aufteilung", nullptr, "Partition"},
};

bool IsKind(FrameLibraryKind kind) { return int16_t(kind) >= 0 && int16_t(kind) < kFrameLibraryKindCount; }

// The text of a pop-up entry (a missing entry is appended).
void SetPopupEntry(int32_t dialog, int16_t item, int16_t row, const TXString& text)
{
    IHostLayoutDialogs& layouts = Host().LayoutDialogs();
    if (dialog == 0 || row < 0)
        return;
    // An existing entry is replaced by removing it and inserting the new text at the same row. A
    // row past the end becomes the current count: with 3 entries, row 5 turns into row 3 and the
    // text is appended.
    if (row < layouts.GetChoiceCount(dialog, item))
        layouts.RemoveChoice(dialog, item, row);
    else
        row = layouts.GetChoiceCount(dialog, item);
    layouts.InsertChoice(dialog, item, text, row);
}

}  // namespace

TXString GetFrameSymbolFolderName(FrameLibraryKind kind)
{
    if (!IsKind(kind))
        return TXString();
    const SymbolFolderNames& names = kFolderNames[int16_t(kind)];
    const TXString text = GetControlString(names.controlText);
    return text.IsEmpty() ? TXString(names.fallback) : text;
}

// The filter accepts a symbol folder under any of these wordings. Kind 1 gives four names, kind 0
// three because it has no Mac spelling. The same wording may occur twice, which changes nothing
// for a membership test.
LWTXStringArray GetLibrarySymbolFolderNames(FrameLibraryKind kind)
{
    LWTXStringArray result;
    if (!IsKind(kind))
        return result;
    const SymbolFolderNames& names = kFolderNames[int16_t(kind)];
    result.Append(GetFrameSymbolFolderName(kind));
    result.Append(names.german);
    if (names.germanMac)
        result.Append(names.germanMac);
    result.Append(names.english);
    return result;
}

// RahmenResourceList ------------------------------------------------------------------------------

void RahmenResourceList::ClearNames()
{
    fStile.Clear();
    fRail.Clear();
    fCenterStile.Clear();
    fPanel.Clear();
    fAltPanel.Clear();
    fFrontBead.Clear();
    fBackBead.Clear();
    fFrameSection.Clear();
}

void RahmenResourceList::Build(const TXString& folder, int16_t kind, int32_t& listId, int32_t& count)
{
    BuildHostList(folder, kind, listId, count);
}

// Replaces the current list by the folder's resources that lie in symbol folders of the given
// names. The caller's listId and count report the filtered list; one left empty is disposed and
// reported as -1 with count 0.
void RahmenResourceList::BuildFiltered(const TXString& folder, int16_t kind, int32_t& listId, int32_t& count,
                                       const LWTXStringArray& names)
{
    DisposeHostList();
    fKind = kind;
    // Symbols already in the drawing stay listed: a chosen profile must be found again.
    count = 0;
    listId = Host().Resources().BuildResourceList(kind, folder, count);
    // The host answers 0 for no list, while this class uses -1 for it.
    if (listId == 0)
        listId = -1;
    fListId = listId;
    fCount = listId == -1 ? 0 : count;
    FilterByFolderNames(names);
    count = fCount;
    if (fCount == 0) {
        DisposeHostList();
        listId = -1;
    }
}

// An entry stays when its symbol folder equals one of the names. Entries outside a folder go, and
// an empty array of names keeps nothing.
void RahmenResourceList::FilterByFolderNames(const TXStringArray& names)
{
    if (fListId == -1)
        return;
    IHostResources& resources = Host().Resources();
    // Host entries count from 1. Walking down keeps the numbers of the entries still to be visited
    // valid when one is removed.
    for (int32_t n = resources.GetResourceListSize(fListId); n >= 1; --n) {
        const TXString name = resources.GetResourceListName(fListId, n);
        const TXString folder = resources.GetResourceListEntryFolder(fListId, n);
        bool keep = false;
        for (size_t i = 0; i < names.GetSize() && !keep; ++i)
            keep = !folder.IsEmpty() && folder == names.GetAt(i);
        if (!keep || name.EqualExact("-"))
            resources.RemoveResourceListEntry(fListId, n);
    }
    fCount = resources.GetResourceListSize(fListId);
}

void RahmenResourceList::BuildLibraryList(const TXString& folder, const LWTXStringArray& names)
{
    fCurrentIndex = 1;
    fPanel.Clear();
    fStile.Clear();
    fDocumentList = false;
    fIndexFiles.Clear();
    // A refused path must not leave the former list standing, or its entries would pass for this
    // folder's.
    if (!IsSafeLibraryPath(folder)) {
        DisposeHostList();
        return;
    }
    fIndexFiles.LoadFolder(folder, true);
    fCurrentFolder = TXString("lw\\") + folder;
    int32_t listId = -1;
    int32_t count = 0;
    BuildFiltered(fCurrentFolder, ObjectType::kSymbolDefinition, listId, count, names);
}

void RahmenResourceList::BuildKindList(FrameLibraryKind kind)
{
    BuildLibraryList(GetFrameLibraryFolder(kind), GetLibrarySymbolFolderNames(kind));
}

void RahmenResourceList::BuildDocumentList()
{
    DisposeHostList();
    fCurrentIndex = 1;
    ClearNames();
    fDocumentList = true;
    fKind = ObjectType::kSymbolDefinition;
    int32_t count = 0;
    const int32_t id = Host().Resources().BuildDocumentResourceList(ObjectType::kSymbolDefinition, count);
    if (id != 0 && count > 0) {
        fListId = id;
        fCount = count;
    } else if (id != 0) {
        // An empty list still holds a host id, which would not be released otherwise.
        Host().Resources().DisposeResourceList(id);
    }
}

void RahmenResourceList::BuildLibraryListKeepingMode(const TXString& folder)
{
    if (fDocumentList)
        BuildDocumentList();
    else
        BuildLibraryList(folder, LWTXStringArray());
}

TXString RahmenResourceList::GetEntryName(int32_t index) const { return GetName(index - 1); }

int32_t RahmenResourceList::FindEntry(const TXString& name) const
{
    if (name.IsEmpty())
        return 0;
    for (int32_t i = 1; i <= fCount; ++i)
        if (GetEntryName(i) == name)
            return i;
    return 0;
}

MCObjectHandle RahmenResourceList::ImportEntry(int32_t index)
{
    if (index < 1 || index > fCount)
        return nullptr;
    return GetEntryObject(index - 1);
}

MCObjectHandle RahmenResourceList::FindAndImport(const TXString& name)
{
    const int32_t index = FindEntry(name);
    return index > 0 ? ImportEntry(index) : nullptr;
}

// An object of that name but of another type counts as missing too.
bool RahmenResourceList::IsMissingSymbol(const TXString& name)
{
    IHostDocument& doc = Host().Document();
    const MCObjectHandle object = doc.GetNamedObject(name);
    return !object || doc.GetObjectType(object) != ObjectType::kSymbolDefinition;
}

// Looks only at the direct members and returns the first frame; a null object or one without a
// frame gives null.
MCObjectHandle RahmenResourceList::GetFrameObjectOf(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    // Markers and other plug-in objects may lie before the frame.
    for (MCObjectHandle m = object ? doc.FirstMember(object) : nullptr; m; m = doc.NextObject(m))
        if (doc.GetObjectType(m) == ObjectType::kPluginObject && IsFramePluginObject(m))
            return m;
    return nullptr;
}

void RahmenResourceList::ReadFrameNames(MCObjectHandle frameObject)
{
    const VWObjectHandle frame(frameObject);
    fStile = LWRahmenPIO::GetTextParameter(frame, FrameField::kStileProfile);
    fRail = LWRahmenPIO::GetTextParameter(frame, FrameField::kRailProfile);
    fCenterStile = LWRahmenPIO::GetTextParameter(frame, FrameField::kCentralStile);
    fPanel = LWRahmenPIO::GetTextParameter(frame, FrameField::kPanel);
    fAltPanel = LWRahmenPIO::GetTextParameter(frame, FrameField::kAltPanel);
    fFrontBead = LWRahmenPIO::GetTextParameter(frame, FrameField::kFrontBead);
    fBackBead = LWRahmenPIO::GetTextParameter(frame, FrameField::kBackBead);
    fFrameSection = LWRahmenPIO::GetTextParameter(frame, FrameField::kFrameSection);
}

void RahmenResourceList::SetEntryText(int32_t index, int32_t dialog, int16_t item, int16_t row, int16_t /*column*/)
{
    SetPopupEntry(dialog, item, row, GetEntryName(index));
}

// Previews one entry: blanks the pop-up row, reads the names from the frame in the symbol, resets
// that frame and only then writes the entry's name. An entry without a frame therefore leaves a
// blank row.
void RahmenResourceList::FillEntry(int32_t index, int32_t dialog, int16_t item, int16_t row, int16_t column)
{
    fPanel.Clear();
    fStile.Clear();
    SetPopupEntry(dialog, item, row, TXString());
    IHostDocument& doc = Host().Document();
    if (fDocumentList) {
        const MCObjectHandle frame = GetFrameObjectOf(ImportEntry(index));
        if (frame) {
            ReadFrameNames(frame);
            doc.ResetObject(frame);
            SetEntryText(index, dialog, item, row, column);
        }
        return;
    }
    const TXString name = GetEntryName(index);
    // Must be asked before the import, since afterwards an imported symbol looks the same as one
    // that was there.
    const bool present = !IsMissingSymbol(name);
    // What a look at the entry brings into the document goes again, the symbols and their resources.
    const VWResourceNames before;
    const MCObjectHandle entry = ImportEntry(index);
    // The guards are given the address of before, and locals are destroyed in reverse order, so
    // before has to be declared ahead of them.
    ImportedSymbol entryGuard(entry, present, &before);
    const MCObjectHandle frame = GetFrameObjectOf(entry);
    if (!frame)
        return;
    ReadFrameNames(frame);
    // The preview is regenerated with the profile and panel symbols; those brought in go again.
    MCObjectHandle panel = nullptr;
    MCObjectHandle stile = nullptr;
    MCObjectHandle altPanel = nullptr;
    if (IsMissingSymbol(fPanel))
        panel = FindAndImport(fPanel);
    if (IsMissingSymbol(fStile))
        stile = FindAndImport(fStile);
    if (IsMissingSymbol(fAltPanel))
        altPanel = FindAndImport(fAltPanel);
    ImportedSymbol panelGuard(panel, false, &before);
    ImportedSymbol stileGuard(stile, false, &before);
    ImportedSymbol altPanelGuard(altPanel, false, &before);
    // The reset needs the imported profiles, so it runs while all guards are alive.
    doc.ResetObject(frame);
    // A frame inside a symbol brought in here goes away with it, so its handle is kept only for a
    // symbol that was present.
    fLastFrameObject = present ? frame : nullptr;
    SetEntryText(index, dialog, item, row, column);
}

void RahmenResourceList::RemoveEntriesWithoutID()
{
    // Walks down so that a removal does not renumber the entries still to come; RemoveEntry counts
    // from 0.
    for (int32_t n = fCount; n >= 1; --n)
        if (GetValue(GetEntryName(n), "ID").IsEmpty())
            RemoveEntry(n - 1);
    RefreshCount();
}

void RahmenResourceList::RemoveAllEntries()
{
    for (int32_t n = fCount; n >= 1; --n)
        RemoveEntry(n - 1);
    RefreshCount();
}

void RahmenResourceList::GetNames(TXString& stile, TXString& rail, TXString& centerStile, TXString& panel,
                                  TXString& altPanel, TXString& frontBead) const
{
    stile = fStile;
    rail = fRail;
    centerStile = fCenterStile;
    panel = fPanel;
    altPanel = fAltPanel;
    frontBead = fFrontBead;
}

// Writes the name only when the symbol can really be had: a missing one is imported on trial, the
// row stays blank if that fails, and the guard takes the import out at the end.
void RahmenResourceList::FillEntryByName(const TXString& name, int32_t dialog, int16_t item, int16_t row,
                                         int16_t /*column*/)
{
    const bool missing = IsMissingSymbol(name);
    const VWResourceNames before;
    ImportedSymbol guard(missing ? FindAndImport(name) : nullptr, false, &before);
    SetPopupEntry(dialog, item, row, IsMissingSymbol(name) ? TXString() : name);
}

void RahmenResourceList::FillStileEntry(int32_t dialog, int16_t item, int16_t row, int16_t column)
{
    FillEntryByName(fStile, dialog, item, row, column);
}

void RahmenResourceList::FillPanelEntry(int32_t dialog, int16_t item, int16_t row, int16_t column)
{
    FillEntryByName(fPanel, dialog, item, row, column);
}

// Unlike the previews this sets no guard, so the imports stay. The stile and panel names come from
// the last ReadFrameNames, so the entry's preview has to run before; an empty name imports
// nothing.
MCObjectHandle RahmenResourceList::ImportEntryAndProfiles(int32_t index)
{
    const MCObjectHandle entry = ImportEntry(index);
    FindAndImport(fStile);
    FindAndImport(fPanel);
    return entry;
}

// The result is worked out before the guard's destructor runs, so the entry is still in the
// document when its members are searched.
bool RahmenResourceList::EntryHoldsFrame(int32_t index)
{
    if (fDocumentList)
        return GetFrameObjectOf(ImportEntry(index)) != nullptr;
    const bool present = !IsMissingSymbol(GetEntryName(index));
    const VWResourceNames before;
    const MCObjectHandle entry = ImportEntry(index);
    ImportedSymbol guard(entry, present, &before);
    return GetFrameObjectOf(entry) != nullptr;
}

// Tests from itself first, then moves by step until an entry holds a frame; 0 means none. Each
// test imports the symbol it looks at.
int32_t RahmenResourceList::SeekFrameEntry(int32_t from, int step)
{
    for (int32_t i = from; i >= 1 && i <= fCount; i += step)
        if (EntryHoldsFrame(i))
            return i;
    return 0;
}

bool RahmenResourceList::FindFirstFrameEntry()
{
    const int32_t found = SeekFrameEntry(1, 1);
    if (found == 0) {
        // With the count at 0, lookups and further seeks find nothing, although the host list
        // itself is not disposed here.
        fCount = 0;
        return false;
    }
    fCurrentIndex = int16_t(found);
    return true;
}

bool RahmenResourceList::NextFrameEntry()
{
    // The search starts beside the current entry, and the index moves only on success: at entry 3
    // of 3 it begins at 4, finds nothing and stays at 3.
    const int32_t found = SeekFrameEntry(fCurrentIndex + 1, 1);
    if (found == 0)
        return false;
    fCurrentIndex = int16_t(found);
    return true;
}

bool RahmenResourceList::PreviousFrameEntry()
{
    const int32_t found = SeekFrameEntry(fCurrentIndex - 1, -1);
    if (found == 0)
        return false;
    fCurrentIndex = int16_t(found);
    return true;
}

bool RahmenResourceList::HasNextFrameEntry() { return SeekFrameEntry(fCurrentIndex + 1, 1) != 0; }

bool RahmenResourceList::HasPreviousFrameEntry() { return SeekFrameEntry(fCurrentIndex - 1, -1) != 0; }
