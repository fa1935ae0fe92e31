/*
 * Keeps a text cache of symbol previews for one library folder and fills the symbol roller's
 * library store from it. Build imports the folder's symbols one by one, writes three lines for
 * each that has 3D content and removes it from the drawing again; Read takes the lines back in
 * threes. The store's Load prefers entries kept from earlier and turns to the cache when they
 * yield nothing, while SaveEntries keeps what came from the cache. The writer and the reader share
 * the line layout and must change together.
 */
#include "catalogue/SymbolRollerCache.h"

#include <string>
#include <vector>

#include "cabinet/object/DocumentSymbols.h"
#include "catalogue/SymbolRollerPreferences.h"
#include "core/files/LibraryConfig.h"
#include "tools/SymbolRollerFolder.h"
#include "core/files/DebugTrace.h"
#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "dialogs/VWProgressDialog.h"
#include "core/text/UuidValue.h"
#include "hostobjects/pio/ObjectUtilities.h"
#include "hostobjects/objects/OutlineNode.h"
#include "sdk/IApplicationFolders.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "tools/LibrarySymbols.h"

namespace {

constexpr int16_t kLibrariesFolder = 13;

TXString LibraryFolder(EFolderTree tree, const TXString& libraryPath)
{
    auto folders = QueryHostInterface<IApplicationFolders>();
    TXString root = folders ? folders->GetFolder(kLibrariesFolder, tree) : TXString();
    if (root.IsEmpty())
        return {};
    TXString path = libraryPath;
    path.ReplaceChar('/', '\\');
    // Leading separators are dropped because the path is appended straight to the root, which has
    // to bring its own final backslash. "/Ovens/Small" is added as "Ovens\Small\".
    while (!path.IsEmpty() && path.GetAt(0) == '\\')
        path = path.Mid(1);
    root += path;
    if (!root.IsEmpty() && root.GetAt(root.GetLength() - 1) != '\\')
        root += "\\";
    return root;
}

// Lines end with CR LF; a lone LF ends one too.
std::vector<TXString> ReadLines(const TXString& path)
{
    std::vector<TXString> lines;
    std::unique_ptr<WinFile> file = OpenWinFileQuiet(path, kFileRead);
    if (!file->IsOpen())
        return lines;
    std::string bytes;
    char buffer[8192];
    for (int32_t got; (got = file->Read(buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, size_t(got));
    // Empty lines are kept, since an entry without an outline has an empty third line and losing
    // it would shift the entries after it. A final line end adds no extra line: "a\r\nb\r\n" gives
    // "a" and "b".
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos)
            end = bytes.size();
        size_t stop = end;
        if (stop > start && bytes[stop - 1] == '\r')
            --stop;
        lines.emplace_back(bytes.data() + start, stop - start);
        start = end + 1;
    }
    return lines;
}

}  // namespace

TXString SymbolRollerCache::Locate(bool createUserFolder) const
{
    if (!IsSafeLibraryPath(fLibraryPath))
        return {};
    // A cache in the program tree wins, but only if the file is there. Otherwise the path in the
    // user tree is returned whether or not the file exists, so callers that read must test for it.
    const TXString program = LibraryFolder(EFolderTree::Program, fLibraryPath);
    if (!program.IsEmpty() && FileExists(program + kFileName))
        return program + kFileName;
    const TXString user = LibraryFolder(EFolderTree::User, fLibraryPath);
    if (user.IsEmpty())
        return {};
    if (createUserFolder && !FolderExists(user))
        CreateFolderPath(user);
    return user + kFileName;
}

bool SymbolRollerCache::Exists() const
{
    const TXString path = Locate(false);
    return !path.IsEmpty() && FileExists(path);
}

bool SymbolRollerCache::BuildIfMissing() { return Exists() || Build(); }

bool SymbolRollerCache::Rebuild()
{
    // The found file has to go first, because BuildIfMissing builds only when Exists finds none.
    const TXString path = Locate(false);
    if (!path.IsEmpty() && FileExists(path))
        RemoveFile(path);
    return BuildIfMissing();
}

void SymbolRollerCache::WriteEntry(CrossFile& file, MCObjectHandle definition)
{
    bool has2D = false, has3D = false;
    // Symbols without 3D content get no entry at all, so the cache may hold fewer entries than the
    // resource list.
    GeometryContentCheck(definition, has2D, has3D);
    if (!has3D)
        return;
    std::unique_ptr<OutlineNode> outline = DocumentSymbolDefinition(definition).BuildOutline();
    WorldRect bounds(0, 0, 0, 0);
    if (outline)
        outline->Bounds(bounds);
    const TXString kind = HoldsOnlyPluginObjects(definition) ? "PIO" : "OTHER";
    // An entry is exactly three lines: "name:kind", the size, the outline. The third line is
    // written even when there is no outline, because Read counts lines and has no other mark
    // between entries.
    file.WriteLine(Host().Document().GetObjectName(definition) + ":" + kind);
    file.WriteLine(SymbolBoundsCache(bounds.right - bounds.left, bounds.top - bounds.bottom).GetText());
    file.WriteLine(outline ? outline->ToText() : TXString());
}

bool SymbolRollerCache::Build()
{
    const TXString target = Locate();
    if (target.IsEmpty())
        return false;
    IHostResources& resources = Host().Resources();
    IHostDocument& doc = Host().Document();
    int32_t count = 0;
    const int32_t list = resources.BuildResourceList(ObjectType::kSymbolDefinition, fLibraryPath, count);

    VWProgressDialog progress;
    progress.Open(GetDialogTitleString(kTitleCreatingPreviewCache));
    progress.SetCanCancel(true);
    progress.SetTopText(GetDialogControlString(kCtlPreviewsWillBeCreated));
    progress.SetMiddleText(TXString());
    progress.SetMeterMaximum(int16_t(count));
    progress.Refresh();
    progress.SetBottomText(TXString::Formatted("%ld / %ld", 0L, long(count)));
    progress.Refresh();

    // Replaced only when written whole, so that no half-written cache is ever read.
    ReplacementFile file(target);
    bool cancelled = false;
    // List positions start at 1. A file that cannot be opened ends the loop before anything is
    // imported.
    for (int32_t i = 1; i <= count && !cancelled && file.IsOpen(); ++i) {
        const TXString name = resources.GetResourceListName(list, i);
        // Entries the drawing already has are passed over, which keeps the drawing's own
        // definitions away from the DeleteObject below.
        if (resources.IsResourceListEntryInDocument(list, i) || name == "-")
            continue;
        // Lives until the end of this pass and so covers both the import and the deletion.
        NameClashGuard guard(name);
        MCObjectHandle definition = resources.ImportResourceFromList(list, i);
        if (!definition || doc.GetObjectType(definition) != ObjectType::kSymbolDefinition)
            continue;
        WriteEntry(file, definition);
        doc.DeleteObject(definition, false);
        progress.AdvanceMeter(1);
        progress.SetBottomText(TXString::Formatted("%ld / %ld", long(i), long(count)));
        // The cancel button is polled at even positions only, and a pass that left early through
        // "continue" does not reach this test.
        if (i % 2 == 0) {
            progress.Refresh();
            cancelled = progress.HasUserCancelled();
        }
    }
    // Closing without Commit gives up the unfinished file; a cancel is not logged as an error.
    if (cancelled)
        file.Close();
    else if (!file.Commit())
        LWLogger::Instance().AddMessage("The file could not be written " + file.GetErrorText());
    // Tells whether a cache file stands at the target, not whether this run wrote it: a file from
    // before still counts after a cancel or a failed write.
    const bool exists = FileExists(target);
    if (list != 0)
        resources.DisposeResourceList(list);
    progress.Close();
    return exists;
}

void SymbolRollerCache::Read(const EntryCallback& callback) const
{
    const TXString path = Locate(false);
    if (path.IsEmpty() || !FileExists(path))
        return;
    const bool pluginObjectsOnly = ImmutableSymbolRollerPreferences().fUsePIOsOnly;
    const std::vector<TXString> lines = ReadLines(path);
    for (size_t at = 0; at + 2 < lines.size(); at += 3) {
        const TXString& head = lines[at];
        const size_t colon = head.Find(':');
        const TXString name = colon == TXString::npos ? TXString() : head.Left(colon);
        const TXString kind = colon == TXString::npos ? TXString() : head.Mid(colon + 1);
        WorldRect bounds;
        ObjectOutlineSpec(lines[at + 1]).GetBounds(bounds);
        const TXString& outline = lines[at + 2];
        // An empty outline is accepted, but one that does not parse rejects the entry. The parse
        // serves only as a test; the callback receives the text itself.
        if (bounds.IsEmpty() || (!outline.IsEmpty() && !ObjectOutlineSpec(outline).Parse())) {
            DebugTrace("Skipping malformed cache entry %s", name.c_str());
            continue;
        }
        if (pluginObjectsOnly && !(kind == "PIO"))
            continue;
        // The identifier is generated anew for every entry at each read and is not stored in the
        // cache, so it cannot be used to recognise a symbol across two reads.
        callback(name, outline, bounds, UuidValue().Generate().ToString());
    }
}

// ---------------------------------------------------------------------------------------------

void SymbolRollerLibraryObjectStore::SaveEntries(SymbolDescriptionStore& entries)
{
    // Definitions that did not come from the cache leave the kept entries untouched. The flag is
    // cleared below, so a second call does nothing until the cache has been read again.
    if (!fFilledFromCache)
        return;
    entries.clear();
    entries.shrink_to_fit();
    for (const auto& definition : GetDefinitions())
        definition->FillDescription(entries);
    fFilledFromCache = false;
}

void SymbolRollerLibraryObjectStore::AddLibraryDefinition(const TXString& name, const TXString& outline,
                                                          const WorldRect& bounds, const TXString& identifier)
{
    std::unique_ptr<AbstractSymbolDefinition> definition(new LibrarySymbolDefinition(name, outline, bounds, identifier));
    // Definitions without a positive width are dropped here, for kept entries and cache entries
    // alike, so GetCount may be lower than the number of entries read.
    if (SymbolRollerBounds(definition->GetExtent()).width > 0)
        fDefinitions.push_back(std::move(definition));
}

void SymbolRollerLibraryObjectStore::Load()
{
    if (fEntries) {
        for (const SymbolDescription& entry : *fEntries)
            AddLibraryDefinition(entry.name, entry.outline, entry.bounds, entry.libraryText);
        // Kept entries are used for one load only; the pointer is let go, not the list behind it.
        fEntries = nullptr;
        DebugTrace("FillStore %d items", GetCount());
    }
    // Also reached when the kept entries produced no usable definition. A missing cache is built
    // on the spot, which shows the progress dialog and can take a while for a large folder.
    if (fDefinitions.empty()) {
        SymbolRollerCache cache(SymbolRollerPreferences::GetLibraryPath());
        if (cache.BuildIfMissing()) {
            cache.Read([this](const TXString& name, const TXString& outline, const WorldRect& bounds,
                              const TXString& identifier) { AddLibraryDefinition(name, outline, bounds, identifier); });
            fFilledFromCache = true;
        }
        DebugTrace("FillStore %d items", GetCount());
    }
}

AbstractSymbolRollerObjectStore* CreateSymbolRollerStore()
{
    // Library symbols find their folder through the preferences, read without writing the record.
    SetSymbolRollerLibraryFolderSource([] {
        // Runs when the folder is asked for, not when the store is created, so a later change of
        // the preference is followed. A path that fails the check yields an empty text.
        const TXString path = ImmutableSymbolRollerPreferences().fLibraryPath;
        return IsSafeLibraryPath(path) ? path : TXString();
    });
    // Both stores are created with new and handed out as a bare pointer, so the receiver has to
    // take ownership.
    if (SymbolRollerPreferences::GetSource() == kRollerSourceLibrary)
        return new SymbolRollerLibraryObjectStore();
    return new SymbolRollerObjectStore();
}
