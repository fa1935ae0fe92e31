/*
 * Works through the symbol definitions of the open document to list, colour, rename, split or
 * export them. Most scripts hand a change to ForEachDefinition, which takes a fresh resource list,
 * calls the change and closes with FinishScript; those that need batches, positions or several
 * passes hold a SymbolList themselves and must see that it is disposed of. Names are the link to
 * the outside, as text files in the maintenance folder list or map them. A script leaves its
 * results in the document or in files, so its renaming decides what later lookups find.
 */
#include "tools/SupplierLibraryScripts.h"

#include <cmath>

#include "core/text/BasicParser.h"
#include "core/files/DebugTrace.h"
#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/files/LWFileReader.h"
#include "core/text/LWTXString.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/IHostTraversal.h"

namespace {

constexpr int16_t kSymbolDefinitionResource = 16;
constexpr int16_t kHandlePartType = 1003;
// The colour set the scripts give handle geometry: fill fore, fill back, pen fore, pen back.
constexpr uint16_t kHandleFillFore = 257, kHandleFillBack = 274, kHandlePenFore = 260, kHandlePenBack = 256;
constexpr uint16_t kLocusPenFore = 14;
constexpr int kLociInRow = 32;
constexpr double kLociSpacing = 32;
// CopyName and RenameSymbolsFromList share this limit through FreeSuffixedName, so the suffixes of
// copied symbols and those of repeated rows stay in step.
constexpr int kCopySuffixes = 6;

IHostDocument& Doc() { return Host().Document(); }
TXString NameOf(MCObjectHandle h) { return Doc().GetObjectName(h); }

// Takes a snapshot of the direct members, so callers may move, delete or add members while they
// loop; following NextObject live would lose its way after such a change. Objects added during the
// loop are not visited.
std::vector<MCObjectHandle> Members(MCObjectHandle container)
{
    std::vector<MCObjectHandle> members;
    for (MCObjectHandle h = Doc().FirstMember(container); h; h = Doc().NextObject(h))
        members.push_back(h);
    return members;
}

// Looks at the direct members only, not into nested groups; null means that there is no group.
MCObjectHandle FirstGroupMember(MCObjectHandle definition)
{
    for (MCObjectHandle h : Members(definition))
        if (Doc().GetObjectType(h) == ObjectType::kGroup)
            return h;
    return nullptr;
}

// A generic solid: a solid result not marked as a tree of solid operations; a primitive solid such as a box
// is none.
bool IsSolid(MCObjectHandle h) { return h && VWObjectHandle(h).IsObjectType84WithVariable630Cleared(); }

// Runs the change on every definition of a fresh list, then closes the script.
template <typename Change>
void ForEachDefinition(Change change)
{
    // The list is taken once, so definitions that the change creates are not visited in the same
    // run. Entries of another type are passed over.
    SymbolList list = OpenDocumentSymbolList();
    for (MCObjectHandle definition : list.definitions)
        if (Doc().GetObjectType(definition) == ObjectType::kSymbolDefinition)
            change(definition);
    FinishScript(list);
}

void SetColorsOf(MCObjectHandle h, const ObjectColors& colors) { Doc().SetColors(h, colors); }

ObjectColors ColorsOf(MCObjectHandle h)
{
    ObjectColors colors;
    Doc().GetColors(h, colors);
    return colors;
}

// The first of name + "(1)" to "(6)" that is not taken; empty when all are.
template <typename Taken>
TXString FreeSuffixedName(const TXString& name, Taken taken)
{
    for (int i = 1; i <= kCopySuffixes; ++i) {
        // Starts from the bare name in each round, since appending to one text would give
        // "Knob(1)(2)". With "Knob(1)" taken, the second round answers "Knob(2)".
        TXString candidate = name;
        candidate << "(" << i << ")";
        if (!taken(candidate))
            return candidate;
    }
    return TXString();
}

// The first free of name + "(1)" to "(6)" in the document, else "hurz".
TXString CopyName(const TXString& name)
{
    const TXString free = FreeSuffixedName(name, [](const TXString& n) { return Doc().GetNamedObject(n) != nullptr; });
    return free.IsEmpty() ? TXString("hurz") : free;
}

// A listing script's finding: a line of the run log, which the user reads after the run (the debug
// trace writes nowhere).
void LogFinding(const char* what, const TXString& name) { LWLogger::Instance().AddMessage(TXString(what) + ": " + name); }

void ApplyTextureByName(MCObjectHandle h, const TXString& texture)
{
    const int32_t index = Host().Resources().FindTexture(texture);
    // An index of 0 or less counts as not found, and the object keeps the texture it has.
    if (index > 0)
        Doc().SetTextureRef(h, 0, index);
}

}  // namespace

// Fills the settings in layers: first the defaults, then the entries of the file if it opens.
// Alerts are suppressed, so a missing file leaves the scripts running on the defaults without a
// message.
SupplierScriptSettings SupplierScriptSettings::Load()
{
    SupplierScriptSettings settings;
    settings.folder = GetDataFolder() + "Configurations\\Maintenance\\";
    LWFileReader reader;
    reader.SuppressAlerts();
    if (reader.Open(settings.File("Maintenance.txt")) == 0) {
        settings.collectionWord = reader.GetTextDefault("CollectionWord", settings.collectionWord);
        settings.deleteCollectionLabel = reader.GetTextDefault("DeleteCollectionLabel", "");
        // The keys NurbsSkip1 to NurbsSkip8 may have gaps, because an absent one gives an empty
        // text and is not added.
        for (int i = 1; i <= 8; ++i) {
            const TXString name = reader.GetTextDefault(TXString::Formatted("NurbsSkip%d", i), "");
            if (!name.IsEmpty())
                settings.collectionSkipNames.Append(name);
        }
    }
    // Made after the file is read so that the label follows its collection word: "Alpha" gives
    // "Delete Alpha symbols".
    if (settings.deleteCollectionLabel.IsEmpty())
        settings.deleteCollectionLabel = "Delete " + settings.collectionWord + " symbols";
    return settings;
}

SymbolList OpenDocumentSymbolList()
{
    SymbolList list;
    int32_t count = 0;
    list.id = Host().Resources().BuildDocumentResourceList(kSymbolDefinitionResource, count);
    // Positions in a resource list start at 1, so the count itself is the last one.
    for (int32_t i = 1; i <= count; ++i)
        list.definitions.push_back(Host().Resources().ImportResourceFromList(list.id, i));
    return list;
}

// Disposes of the host's list and empties the caller's copy, so its id and handles are gone
// afterwards; whatever a script needs from them it must read before.
void FinishScript(SymbolList& list)
{
    ShowInformAlert("Script Done!", "Press OK");
    Host().Resources().DisposeResourceList(list.id);
    list = SymbolList();
    ShowInformAlert("ResourceList disposed", "Press OK");
}

// Adds to the lines already there. A file that is absent or can't be read adds nothing, which a
// caller can't tell from an empty one.
void ReadNonEmptyLines(const TXString& path, TXStringArray& lines)
{
    BasicParser parser;
    if (!FileExists(path) || parser.ReadFile(path) != 0 || !parser.IsLoaded())
        return;
    const TXStringArray found = SplitLines(TXString(parser.GetText()), false);
    for (size_t i = 0; i < found.GetSize(); ++i)
        lines.Append(found[i]);
}

namespace {
// Answers an empty text for a missing or unreadable file, which the parsers below turn into no
// rows.
std::string ReadHandleText(const TXString& path)
{
    BasicParser parser;
    if (!FileExists(path) || parser.ReadFile(path) != 0 || !parser.IsLoaded())
        return {};
    return std::string(parser.GetText());
}
}  // namespace

std::map<TXString, TXString, TXString::LessNoCase> ReadHandleTable(const TXString& path)
{
    return ParseHandleTable(ReadHandleText(path));
}

std::vector<std::pair<TXString, TXString>> ReadHandleRows(const TXString& path)
{
    return ParseHandleRows(ReadHandleText(path));
}

// Takes the third and fourth tab-separated columns as name and value, in file order and with
// repeats. The first line is passed over, and rows with fewer than four columns or without a name
// are dropped. An empty value is kept, so callers have to test for it.
std::vector<std::pair<TXString, TXString>> ParseHandleRows(std::string_view text)
{
    std::vector<std::pair<TXString, TXString>> rows;
    const TXStringArray lines = SplitLines(TXString(text), false);
    for (size_t i = 1; i < lines.GetSize(); ++i) {
        std::vector<std::string> columns;
        const std::string& line = lines[i].bytes();
        size_t start = 0;
        // Empty columns are kept so that the later ones hold their places: "a", tab, tab, "N",
        // tab, "V" gives four columns with "N" as the third and "V" as the fourth.
        for (;;) {
            const size_t tab = line.find('\t', start);
            columns.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
            if (tab == std::string::npos)
                break;
            start = tab + 1;
        }
        if (columns.size() >= 4 && !columns[2].empty())
            rows.emplace_back(TXString(columns[2]), TXString(columns[3]));
    }
    return rows;
}

// The first row of a name wins, as emplace leaves an existing key alone and the keys ignore case:
// after "A1", a row "a1" is dropped. RenameSymbolsFromList needs the repeats and therefore reads
// the rows instead.
std::map<TXString, TXString, TXString::LessNoCase> ParseHandleTable(std::string_view text)
{
    std::map<TXString, TXString, TXString::LessNoCase> table;
    // The rows live until the loop ends and belong to nobody else, so their texts can be moved
    // out.
    for (auto& [name, value] : ParseHandleRows(text))
        table.emplace(std::move(name), std::move(value));
    return table;
}

// Judges a definition by the first member of its first group; an empty group is reported, a
// definition without a group is not.
void ListNonSolidSymbols()
{
    ForEachDefinition([](MCObjectHandle definition) {
        const MCObjectHandle group = FirstGroupMember(definition);
        if (group && !IsSolid(Doc().FirstMember(group)))
            LogFinding("No generic solid", NameOf(definition));
    });
}

// Takes the first group of each definition through four steps: members that are no solids are
// converted and put on the active layer, the drawing is selected, the host stitches the selection,
// and the outcome goes back into the symbol. Definitions without a group or named in one of the
// two skip lists stay untouched.
void ConvertNurbsToSolids(const SupplierScriptSettings& settings)
{
    static const char* const kSkip[] = {
        "358L3502IA2", "358L3502SA2", "358L4002IA2", "358L4002SA2", "358L4502IA2", "358L4502SA2", "358L5002IA2",
        "358L5002SA2", "358L5502IA2", "358L5502SA2", "358M2702S",   "358M2702S_L", "358M3002S",   "358M3002S_L",
        "358M3502S",   "358M3502S_L", "358M4002S",   "358M4002S_L", "358M4502S",   "358M4502S_L", "358M5002S",
        "358M5002S_L", "358M5502S",   "358M5502S_L", "359L6002IA2", "359L6002SA2", "359L6502IA2", "359L6502SA2",
        "359M6002S",   "359M6002S_L", "359M6502A_L", "359M6502S",   "359M6502S_L", "20S1I00",     "20S1I00_L",
    };
    // Both lists are compared by whole name, case ignored.
    const auto skipped = [&settings](const TXString& name) {
        for (const char* skip : kSkip)
            if (name.EqualNoCase(skip))
                return true;
        for (size_t i = 0; i < settings.collectionSkipNames.GetSize(); ++i)
            if (name.EqualNoCase(settings.collectionSkipNames[i].view()))
                return true;
        return false;
    };
    ForEachDefinition([&skipped](MCObjectHandle definition) {
        const TXString name = NameOf(definition);
        const MCObjectHandle group = FirstGroupMember(definition);
        if (skipped(name) || !group)
            return;
        DebugTrace("%s", name.c_str());
        // Each member that is no solid is converted; the results go into the drawing.
        for (MCObjectHandle member : Members(group))
            if (!IsSolid(member))
                if (MCObjectHandle solid = Doc().ConvertNurbsToSolid(member))
                    Doc().AddToContainer(solid, Host().Classes().ActiveLayer());
        // The drawing is expected to hold nothing but the converted objects, since the selection
        // takes in whatever lies there and is later moved into the symbol.
        Host().Traversal().SelectAll();
        const int32_t answer = Host().Application().RunHostCommand("Stitch and Trim Surfaces", 0);
        DebugInfo("ConvertionResult: %i", int(answer));
        if (answer == MenuCommandResult::kNoError) {
            // Selected anew to collect what the command left in the drawing, not the objects from
            // before it.
            Host().Traversal().SelectAll();
            const std::vector<MCObjectHandle> selected = Host().Traversal().SelectedObjects();
            // The first selected object decides. If it is a generic solid, the old group is
            // deleted and the selection goes straight into the definition; otherwise the group
            // stays and takes the selection in.
            const bool solid = !selected.empty() && IsSolid(selected.front());
            if (solid)
                Doc().DeleteObject(group, true);
            for (MCObjectHandle h : selected)
                Doc().AddToContainer(h, solid ? definition : group);
        }
        Doc().ResetObject(definition);
    });
}

// Dissolves one level of nesting: the members of an inserted symbol's definition are copied into
// the outer definition and the instance is deleted. Symbols whose name contains the collection
// word are left out.
void RemoveNestedSymbolsAndSetColors(const SupplierScriptSettings& settings)
{
    ForEachDefinition([&settings](MCObjectHandle definition) {
        const TXString name = NameOf(definition);
        if (name.Contains(settings.collectionWord.view()))
            return;
        DebugTrace("%s", name.c_str());
        for (MCObjectHandle member : Members(definition)) {
            if (Doc().GetObjectType(member) == ObjectType::kSymbol) {
                for (MCObjectHandle inner : Members(Doc().GetSymbolDefinition(member)))
                    if (MCObjectHandle copy = Doc().DuplicateObject(inner))
                        Doc().AddToContainer(copy, definition);
                Doc().DeleteObject(member, true);
                // The copies joined after the snapshot was taken, so this loop neither recolours
                // them nor dissolves symbols among them.
                continue;
            }
            // The colours are set as one whole, so they are read first; this way fillFore and
            // penBack are written back as they were.
            ObjectColors colors = ColorsOf(member);
            colors.penFore = 1;
            colors.fillBack = 0;
            SetColorsOf(member, colors);
        }
        Doc().ResetObject(definition);
    });
}

void ListSymbolsWithNestedSymbols()
{
    ForEachDefinition([](MCObjectHandle definition) {
        for (MCObjectHandle member : Members(definition))
            if (Doc().GetObjectType(member) == ObjectType::kSymbol) {
                LogFinding("Holds symbol instances", NameOf(definition));
                // Leaves the lambda and not the script, so a definition with several instances is
                // named once.
                return;
            }
    });
}

void DeleteCollectionSymbols(const SupplierScriptSettings& settings)
{
    ForEachDefinition([&settings](MCObjectHandle definition) {
        const TXString name = NameOf(definition);
        // Tests for the word anywhere in the name, the reverse of ListValidSymbols: what that
        // script lists is what stays here.
        if (!name.Contains(settings.collectionWord.view()))
            return;
        DebugTrace("%s", name.c_str());
        Doc().DeleteObject(definition, true);
    });
}

void ListValidSymbols(const SupplierScriptSettings& settings)
{
    ForEachDefinition([&settings](MCObjectHandle definition) {
        if (!NameOf(definition).Contains(settings.collectionWord.view()))
            LogFinding("Valid symbol", NameOf(definition));
    });
}

void RemoveListedSymbols(const SupplierScriptSettings& settings)
{
    TXStringArray names;
    // With a missing or empty file the list has no names, and the loop below deletes nothing.
    ReadNonEmptyLines(settings.File("HandlesToDelete.txt"), names);
    ForEachDefinition([&names](MCObjectHandle definition) {
        const TXString name = NameOf(definition);
        for (size_t i = 0; i < names.GetSize(); ++i)
            if (name.EqualNoCase(names[i].view())) {
                Doc().DeleteObject(definition, true);
                // The definition is gone, so the search must not go on and delete it a second time
                // for a repeated line.
                return;
            }
    });
}

void ReplaceUnderscoresWithDots()
{
    ForEachDefinition([](MCObjectHandle definition) {
        TXString name = NameOf(definition);
        // Writes the name back only if something was replaced: "AB_12_3" becomes "AB.12.3", while
        // "AB12" is left alone.
        if (name.ReplaceChar('_', '.') > 0)
            Doc().SetObjectName(definition, name);
    });
}

void SetSymbolColors()
{
    ForEachDefinition([](MCObjectHandle definition) {
        // Reaches the direct members only, so objects inside a group are not coloured one by one.
        // The values are passed pen first and then fill, unlike the order in which the constants
        // are declared.
        for (MCObjectHandle member : Members(definition))
            SetColorsOf(member, ObjectColors{kHandlePenFore, kHandlePenBack, kHandleFillFore, kHandleFillBack});
        Doc().ResetObject(definition);
    });
}

void GroupSymbolGeometry()
{
    ForEachDefinition([](MCObjectHandle definition) {
        // Listed before the moves, because each move takes an object out of the chain that
        // NextObject follows. The group joins the definition last, so a second run puts it inside
        // another group.
        const std::vector<MCObjectHandle> members = Members(definition);
        MCObjectHandle group = Doc().CreateGroup();
        for (MCObjectHandle member : members)
            Doc().AddToContainer(member, group);
        Doc().AddToContainer(group, definition);
        Doc().ResetObject(definition);
    });
}

// Looks a symbol up by its name and, failing that, with the dots turned into underscores, so that
// names changed by ReplaceUnderscoresWithDots still find their row: "A.1" is tried again as "A_1".
void TextureSymbols(const SupplierScriptSettings& settings)
{
    const auto table = ReadHandleTable(settings.File("HettichHandles.txt"));
    ForEachDefinition([&table](MCObjectHandle definition) {
        TXString name = NameOf(definition);
        auto found = table.find(name);
        if (found == table.end()) {
            name.ReplaceChar('.', '_');
            found = table.find(name);
        }
        // A row with an empty value counts like no row, and the symbol keeps its textures.
        if (found == table.end() || found->second.IsEmpty())
            return;
        MCObjectHandle first = Doc().FirstMember(definition);
        // The first member decides where the textures go: on the members of that group, or else on
        // the definition's own.
        const MCObjectHandle container = Doc().GetObjectType(first) == ObjectType::kGroup ? first : definition;
        for (MCObjectHandle member : Members(container))
            ApplyTextureByName(member, found->second);
        Doc().ResetObject(definition);
    });
}

void GetSymbolColors()
{
    SymbolList list = OpenDocumentSymbolList();
    // Samples one object, the first member of the first definition. An empty list has no front to
    // read, but it still has to be closed below.
    if (!list.definitions.empty()) {
        const ObjectColors colors = ColorsOf(Doc().FirstMember(list.definitions.front()));
        DebugInfo("FillBack: %i", int(colors.fillBack));
        DebugInfo("FillFore: %i", int(colors.fillFore));
        DebugInfo("PenBack: %i", int(colors.penBack));
        DebugInfo("PenFore: %i", int(colors.penFore));
    }
    FinishScript(list);
}

void CreateLociRow()
{
    ForEachDefinition([](MCObjectHandle definition) {
        // The loci run along x from 0 to 31 * 32 = 992. A second run adds another row at the same
        // places.
        for (int i = 0; i < kLociInRow; ++i) {
            MCObjectHandle locus = Doc().CreateLocus3D(WorldPt3(i * kLociSpacing, 0, 0));
            ObjectColors colors = ColorsOf(locus);
            colors.penFore = kLocusPenFore;
            SetColorsOf(locus, colors);
            Doc().AddToContainer(locus, definition);
        }
        Doc().ResetObject(definition);
    });
}

void SplitHandlesToDocuments(const SupplierScriptSettings& settings)
{
    SymbolList list = OpenDocumentSymbolList();
    const TXString templatePath = settings.File("HaefeleHandlesTemplate.vwx");
    // start is the index of a batch's first definition, from which the file number follows: if a
    // batch held 100, start 200 would give 200 / 100 + 1 = 3.
    for (size_t start = 0; start < list.definitions.size(); start += kHandlesPerDocument) {
        TXString target = settings.folder + "Haefele_Handles_";
        target << int(start / kHandlesPerDocument + 1) << ".vwx";
        // An earlier run's file is replaced: the merge opens the batches by these names.
        if (!CopyFileContents(templatePath, target))
            continue;
        // Reached only if the template could be copied; otherwise the batch is left out and the
        // numbering goes on. The end is held to the list's size because the last batch may be
        // shorter.
        for (size_t i = start; i < std::min(start + kHandlesPerDocument, list.definitions.size()); ++i)
            Host().Resources().ExportResourceToFile(list.definitions[i], target);
    }
    FinishScript(list);
}

// Opens the batches whose names end with "_Done", in the order of their numbers, and exports their
// definitions into one target file. The split writes its files without that ending, so a batch
// takes part once a file with the longer name is there.
void MergeSeparatedDocuments(const SupplierScriptSettings& settings)
{
    const TXString target = settings.File("HaefeleTemplate.vwx");
    // The split numbers as many batches as the handles need; past the ninth, the merge goes on while
    // the batch or its done copy is there.
    for (int number = 1;; ++number) {
        TXString batch = settings.folder + "Haefele_Handles_";
        batch << number;
        const TXString path = batch + "_Done.vwx";
        // Numbers 1 to 9 are tried without this test, so a gap among them does not end the loop.
        // From 10 on, the first number with neither file does.
        if (number > 9 && !FileExists(path) && !FileExists(batch + ".vwx"))
            break;
        if (!Host().Application().OpenDocument(path))
            continue;
        SymbolList list = OpenDocumentSymbolList();
        for (MCObjectHandle definition : list.definitions)
            Host().Resources().ExportResourceToFile(definition, target);
        Host().Application().RunHostCommand(kCloseDocumentCommand, 0);
        // Disposed of directly, since FinishScript would show its two alerts for each batch.
        Host().Resources().DisposeResourceList(list.id);
    }
}

// Deletes the loci that stand behind a leading group. A definition whose first member is no group
// keeps its loci, so loose geometry has to be grouped first.
void RemoveLociRow()
{
    ForEachDefinition([](MCObjectHandle definition) {
        MCObjectHandle first = Doc().FirstMember(definition);
        if (Doc().GetObjectType(first) != ObjectType::kGroup)
            return;
        // Collected first and deleted afterwards, because the walk needs a living object to ask
        // for the next one.
        std::vector<MCObjectHandle> loci;
        for (MCObjectHandle h = Doc().NextObject(first); h; h = Doc().NextObject(h))
            if (Doc().GetObjectType(h) == ObjectType::kLocus3D)
                loci.push_back(h);
        for (MCObjectHandle locus : loci)
            Doc().DeleteObject(locus, true);
        Doc().ResetObject(definition);
    });
}

// Drops the dots from the symbol names but takes the listed names as written, so the file has to
// give them without dots: the symbol "12.34" answers the line "1234".
void ListHandlesWithoutSymbols(const SupplierScriptSettings& settings)
{
    TXStringArray names;
    ReadNonEmptyLines(settings.File("HandleList.txt"), names);
    SymbolList list = OpenDocumentSymbolList();
    std::vector<TXString> bare;
    for (MCObjectHandle definition : list.definitions) {
        TXString name = NameOf(definition);
        name.ReplaceExact(".", "");
        bare.push_back(name);
    }
    for (size_t i = 0; i < names.GetSize(); ++i) {
        bool found = false;
        for (const TXString& name : bare)
            found = found || name.EqualNoCase(names[i].view());
        if (!found)
            LogFinding("No symbol for the listed handle", names[i]);
    }
    FinishScript(list);
}

// Makes one copy for each repeat of a name in the list: three lines "K1" are noted as two
// duplicates and lead to "K1(1)" and "K1(2)", since CopyName looks for a free name at each copy.
void DuplicateListedSymbols(const SupplierScriptSettings& settings)
{
    TXStringArray names, duplicates;
    ReadNonEmptyLines(settings.File("Duplicates\\HandleList.txt"), names);
    for (size_t i = 0; i < names.GetSize(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (names[j].EqualNoCase(names[i].view())) {
                duplicates.Append(names[i]);
                // One earlier match is enough; without this break the third "K1" would be noted
                // twice and make a copy too many.
                break;
            }
    SymbolList list = OpenDocumentSymbolList();
    for (size_t d = 0; d < duplicates.GetSize(); ++d)
        for (MCObjectHandle definition : list.definitions) {
            if (!NameOf(definition).EqualNoCase(duplicates[d].view()))
                continue;
            // Copies the first member and nothing behind it, so the geometry has to be in one
            // group to be copied whole.
            MCObjectHandle copy = Doc().DuplicateObject(Doc().FirstMember(definition));
            MCObjectHandle folder = Doc().ParentObject(definition);
            // The new symbol goes into the same symbol folder; a parent of another type is
            // replaced by null, meaning no folder.
            if (Doc().GetObjectType(folder) != ObjectType::kSymbolFolder)
                folder = nullptr;
            MCObjectHandle created = Host().Resources().CreateSymbolDefinition(CopyName(NameOf(definition)), folder);
            // If no definition could be created, the copy is deleted again so that it does not
            // stay behind without an owner.
            if (created && copy)
                Doc().AddToContainer(copy, created);
            else if (copy)
                Doc().DeleteObject(copy, false);
            // Stops at the first definition with the name, so one noted duplicate gives at most
            // one copy.
            break;
        }
    FinishScript(list);
    SymbolList fresh = OpenDocumentSymbolList();
    FinishScript(fresh);
}

// Writes a record with the symbol's name as article number onto the first member, provided that it
// is a group. Other symbols are merely traced, so GroupSymbolGeometry has to run before this one
// for loose geometry.
void AssignCuttingListInfo()
{
    ForEachDefinition([](MCObjectHandle definition) {
        CuttingListInfo record;
        record.SetArticleNo(NameOf(definition).c_str());
        record.SetPartType(kHandlePartType);
        record.SetSupplier("Hettich");
        record.SetAutoAssignPartKind(false);
        const MCObjectHandle first = Doc().FirstMember(definition);
        if (Doc().GetObjectType(first) == ObjectType::kGroup) {
            CNCInfo nc;
            WriteCuttingListInfo(CADObject(first), record, nc);
        } else {
            DebugTrace("%s", NameOf(definition).c_str());
        }
        Doc().ResetObject(definition);
    });
}

void DeleteCuttingListInfo()
{
    ForEachDefinition([](MCObjectHandle definition) {
        RemoveCuttingListRecords(CADObject(definition));
        // The first member is where AssignCuttingListInfo writes its record; the line above covers
        // records on the definition itself.
        RemoveCuttingListRecords(CADObject(Doc().FirstMember(definition)));
        Doc().ResetObject(definition);
    });
}

// Treats at most the first 14 definitions of the list. A symbol instance at the front is replaced
// by a copy of its definition's first member; after that, a front member that is a generic solid
// gets the texture and the colours.
void TextureFirstSymbolsNickel()
{
    SymbolList list = OpenDocumentSymbolList();
    for (size_t i = 0; i < list.definitions.size() && i < 14; ++i) {
        const MCObjectHandle definition = list.definitions[i];
        MCObjectHandle first = Doc().FirstMember(definition);
        if (Doc().GetObjectType(first) == ObjectType::kSymbol) {
            if (MCObjectHandle inner = Doc().DuplicateObject(Doc().FirstMember(Doc().GetSymbolDefinition(first)))) {
                // The instance marks the place for the copy, so it is deleted only after the
                // insertion.
                Doc().InsertBefore(inner, definition, first);
                Doc().DeleteObject(first, true);
                // The old handle belongs to a deleted object, and the test below has to see the
                // replacement.
                first = inner;
            }
        }
        if (IsSolid(first)) {
            ApplyTextureByName(first, "Nickel");
            ObjectColors colors = ColorsOf(first);
            colors.penFore = 1;
            colors.fillBack = 0;
            SetColorsOf(first, colors);
        }
        Doc().ResetObject(definition);
    }
    FinishScript(list);
}

// Inserts one instance of each definition whose first member is neither a group nor a generic
// solid, one below the other at x 0: the first at y 0, the next at -5, then -10. A definition
// passed over leaves no gap, as y moves only after an insertion.
void PlaceSymbolColumn()
{
    double y = 0;
    ForEachDefinition([&y](MCObjectHandle definition) {
        const MCObjectHandle first = Doc().FirstMember(definition);
        if (Doc().GetObjectType(first) == ObjectType::kGroup || IsSolid(first))
            return;
        Doc().CreateSymbol(definition, WorldPt3(0, y, 0), 0);
        y -= 5;
    });
}

// Imports the symbols of the "DynaTest" list one by one, traces their names and deletes them
// again, so the import is tried out without keeping its results.
void DynaTestImport()
{
    int32_t count = 0;
    const int32_t list = Host().Resources().BuildResourceList(kSymbolDefinitionResource, "DynaTest", count);
    for (int32_t i = 1; i <= count; ++i)
        if (MCObjectHandle imported = Host().Resources().ImportResourceFromList(list, i)) {
            DebugTrace("%s", NameOf(imported).c_str());
            Doc().DeleteObject(imported, true);
        }
    // FinishScript needs the id alone to dispose of the list, so the definitions stay empty.
    SymbolList finished{list, {}};
    FinishScript(finished);
}

void RemoveDotsFromNames()
{
    ForEachDefinition([](MCObjectHandle definition) {
        TXString name = NameOf(definition);
        // The name is written back only if a dot was removed: "12.34.5" becomes "12345". The reset
        // below runs either way.
        if (name.ReplaceExact(".", "") > 0)
            Doc().SetObjectName(definition, name);
        Doc().ResetObject(definition);
    });
}

// Builds the whole map of old and new names before it touches the document, since the key of a row
// depends on the rows above it.
void RenameSymbolsFromList(const SupplierScriptSettings& settings)
{
    // A name listed again stands for the copies DuplicateListedSymbols made of it: its row renames the
    // first free of "(1)" to "(6)" behind the name.
    std::map<TXString, TXString, TXString::LessNoCase> renames;
    for (const auto& [name, value] : ReadHandleRows(settings.File("HettichHandles.txt"))) {
        const auto taken = [&renames](const TXString& key) { return renames.count(key) > 0; };
        // Three rows named "K1" get the keys "K1", "K1(1)" and "K1(2)", the names that the symbol
        // and its first two copies bear. After the plain name and six suffixes an eighth row finds
        // no free key and is dropped.
        const TXString key = taken(name) ? FreeSuffixedName(name, taken) : name;
        if (!key.IsEmpty())
            renames.emplace(key, value);
    }
    ForEachDefinition([&renames](MCObjectHandle definition) {
        const auto found = renames.find(NameOf(definition));
        // A row with an empty new name counts like no row: the symbol keeps its name and is
        // traced.
        if (found == renames.end() || found->second.IsEmpty()) {
            DebugTrace("%s", NameOf(definition).c_str());
            return;
        }
        Doc().SetObjectName(definition, found->second);
        Doc().ResetObject(definition);
    });
}

// Compares the bounds of each symbol's first member with the value in the table and traces the
// names that don't fit; the document is not changed. Symbols without a row are passed over in
// silence.
void CheckHandleDimensions(const SupplierScriptSettings& settings)
{
    constexpr double kTolerance = 0.00001;
    const auto table = ReadHandleTable(settings.File("HandlesTech.txt"));
    ForEachDefinition([&table](MCObjectHandle definition) {
        const TXString name = NameOf(definition);
        const auto found = table.find(name);
        if (found == table.end())
            return;
        // A value such as "128+32" or "32x64" is no single number to compare with, so the name is
        // traced with a note of its own.
        if (found->second.Contains("+") || found->second.Contains("x")) {
            DebugTrace("Handles-Also-To-Check: %s", name.c_str());
            return;
        }
        const double value = found->second.atof();
        WorldCube cube;
        if (!Doc().Get3DBounds(Doc().FirstMember(definition), cube)) {
            DebugTrace("%s", name.c_str());
            return;
        }
        // Symmetric means that both ends lie equally far from x 0. The y test takes half of what
        // the extent exceeds the value by: from x -70 to 70 with the value 128 it is (140 - 128) /
        // 2 = 6, so minY has to be 6 or -6.
        const bool symmetric = std::fabs(std::fabs(cube.minX) - std::fabs(cube.maxX)) <= kTolerance;
        const double extent = cube.maxX - cube.minX;
        const bool centred = std::fabs(std::fabs(cube.minY) - (extent - value) / 2) <= kTolerance;
        if (!symmetric || !centred)
            DebugTrace("%s", name.c_str());
    });
}

namespace {

// A box 500 high over the plan rectangle, moved down by 250, as the cutter of one half.
MCObjectHandle HalfCutter(const WorldRect& plan)
{
    MCObjectHandle profile = Doc().CreateRectangle(plan);
    MCObjectHandle box = Doc().CreateExtrude(0, 500);
    Doc().AddToContainer(profile, box);
    // The extrusion runs from 0 to 500, and the move makes it -250 to 250, so the box cuts equally
    // far above and below the plan.
    Doc().Move3D(box, 0, 0, -250);
    return box;
}

MCObjectHandle WrapInGroup(MCObjectHandle object, MCObjectHandle container)
{
    MCObjectHandle group = Doc().CreateGroup();
    // Moved before FirstMember is asked for the place, so that the object itself can't be the
    // answer. Afterwards the group is the container's first member, which is where other scripts
    // look for it.
    Doc().AddToContainer(object, group);
    Doc().InsertBefore(group, container, Doc().FirstMember(container));
    return group;
}

}  // namespace

// Replaces a definition by two new ones named with "(1)" and "(2)", each holding what a half's box
// leaves of a copy of the first member. The new definitions are not on the list being walked; a
// second run reaches them and takes the first branch, which turns the half into a generic solid
// and groups it.
void SplitSymbolsInHalves()
{
    ForEachDefinition([](MCObjectHandle definition) {
        const TXString name = NameOf(definition);
        MCObjectHandle first = Doc().FirstMember(definition);
        if (name.FindExact("(1)") != TXString::npos || name.FindExact("(2)") != TXString::npos) {
            MCObjectHandle part = Doc().GetObjectType(first) == ObjectType::kGroup ? Doc().FirstMember(first) : first;
            // A half of an earlier split becomes a generic solid in a group of its own.
            if (part && Doc().GetObjectType(part) == ObjectType::kSolidResult)
                VWObjectHandle(part).ClearVariable630();
            if (IsSolid(part) && Doc().GetObjectType(first) != ObjectType::kGroup)
                WrapInGroup(part, definition);
            return;
        }
        MCObjectHandle folder = Doc().ParentObject(definition);
        if (Doc().GetObjectType(folder) != ObjectType::kSymbolFolder)
            folder = nullptr;
        // From (-200, 200) to (200, 2.8), and from (-200, 2.8) to (200, -200).
        const WorldRect halves[] = {WorldRect(200, -200, 2.8, 200), WorldRect(2.8, -200, -200, 200)};
        // The first half keeps what lies above y 2.8, the second what lies below. Both boxes end
        // at 200 from the origin in x and y, so larger geometry is cut off there.
        for (int half = 0; half < 2; ++half) {
            TXString halfName = name;
            halfName << "(" << (half + 1) << ")";
            MCObjectHandle copy = Doc().DuplicateObject(first);
            MCObjectHandle created = Host().Resources().CreateSymbolDefinition(halfName, folder);
            // A half needs both its copy and its definition; a copy without a definition is
            // deleted.
            if (!copy || !created) {
                if (copy)
                    Doc().DeleteObject(copy, false);
                continue;
            }
            MCObjectHandle result = nullptr;
            MCObjectHandle cutter = HalfCutter(halves[half]);
            if (Doc().SolidOperation(copy, cutter, SolidOperation::kIntersect, result) != 0 || !result) {
                // When the intersection fails, the cutter is deleted and the uncut copy goes into
                // the new symbol, so that it is not left empty.
                Doc().DeleteObject(cutter, false);
                result = copy;
            }
            Doc().AddToContainer(result, created);
        }
        // Comes last, because both halves are copied from this definition's first member.
        Doc().DeleteObject(definition, true);
    });
}

// Moves one solid per symbol along z until its middle lies at 0. It is the first member of a
// leading group, or else the first generic solid among the direct members, which then gets a group
// of its own. A symbol without such a solid or without bounds is left as it is.
void CenterSymbolSolids()
{
    ForEachDefinition([](MCObjectHandle definition) {
        MCObjectHandle first = Doc().FirstMember(definition);
        const bool grouped = Doc().GetObjectType(first) == ObjectType::kGroup;
        MCObjectHandle solid = grouped ? Doc().FirstMember(first) : nullptr;
        if (!grouped)
            for (MCObjectHandle h : Members(definition))
                if (IsSolid(h)) {
                    solid = h;
                    break;
                }
        WorldCube cube;
        if (!solid || !Doc().Get3DBounds(solid, cube))
            return;
        // Half the height less the top equals minus the middle: for a solid from 10 to 30 the
        // shift is 10 - 30 = -20, and it ends up from -10 to 10.
        Doc().Move3D(solid, 0, 0, (cube.maxZ - cube.minZ) / 2 - cube.maxZ);
        if (!grouped)
            WrapInGroup(solid, definition);
        Doc().ResetObject(definition);
    });
}
