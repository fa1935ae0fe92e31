/*
 * Turns tab-separated text into record lines, indexes them by case-folded first field, and finds
 * the value a named column holds for a named resource. IndexLines builds the index, ColumnNames
 * derives the column-to-field table from the header line on first use, and Search leaves the
 * number of the matching line in fFoundLine. GetValue and GetValues read that line only after
 * Search has returned true. CADIndexFileList asks several such files in load order, and an earlier
 * file's answer wins.
 */
#include "core/files/CADIndexFile.h"

#include "core/files/FolderWalks.h"
#include "core/files/ProgramFolders.h"
#include "core/text/CharsetConversion.h"
#include "core/text/ResourceStrings.h"

#include <algorithm>
#include <unordered_set>

namespace {

// The fields of a record line as LWDatei::GetFieldOfLine reads them: tab separated, up to the line end.
void SplitFields(std::string_view line, std::vector<std::string_view>& fields)
{
    fields.clear();
    size_t start = 0;
    size_t at = 0;
    // Made in place from pointer and length: a view built first and then copied stalls on its own store.
    for (; at < line.size() && line[at] != '\r' && line[at] != '\n' && line[at] != '\0'; ++at)
        if (line[at] == '\t') {
            fields.emplace_back(line.data() + start, at - start);
            start = at + 1;
        }
    // What follows the last tab is a field even when empty, so there is at least one: "A\tB\t"
    // gives "A", "B" and "". The views point into the line's own bytes and go stale when that
    // string changes.
    fields.emplace_back(line.data() + start, at - start);
}

// Exact bytes: columns that differ only in case give the same fields, so a mismatch only costs a re-lookup.
bool SameColumns(const TXStringArray& a, const TXStringArray& b)
{
    return std::equal(a.items().begin(), a.items().end(), b.items().begin(), b.items().end(),
                      [](const TXString& x, const TXString& y) { return x.bytes() == y.bytes(); });
}

// Makes the keys of fFirstLineOfKey, both for indexing and for looking up. SameFoldedKey has to
// fold the same bytes, or the next-line shortcut in Search and the map would disagree about a
// name.
std::string FoldKey(std::string_view key)
{
    std::string folded(key);
    for (char& ch : folded)
        if (ch >= 'A' && ch <= 'Z')
            ch = static_cast<char>(ch - 'A' + 'a');
    return folded;
}

// Field 0 as the record reader gives it (lines hold no CR or LF here).
std::string_view KeyOfLine(std::string_view line)
{
    size_t end = 0;
    while (end < line.size() && end < LWDatei::kMaxTextField && line[end] != '\t' && line[end] != '\0')
        ++end;
    return line.substr(0, end);
}

// The keys as the index compares them: A-Z folded, nothing else.
bool SameFoldedKey(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z')
            x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z')
            y = static_cast<char>(y - 'A' + 'a');
        if (x != y)
            return false;
    }
    return true;
}

// An empty folder stays empty, because callers read that as "unknown"; a lone "\" would pass for a
// path.
TXString WithSeparator(TXString folder)
{
    if (!folder.IsEmpty() && folder.GetLast() != '\\')
        folder += '\\';
    return folder;
}

// root + relative + "\", without doubling separators; empty when the root is unknown.
TXString FolderBelow(const TXString& root, const TXString& relative)
{
    if (root.IsEmpty())
        return TXString();
    return WithSeparator(root + relative);
}

}  // namespace

TXString PackageLibraryRoot()
{
    return WithSeparator(FindLibrariesLWFolder());
}

TXString UserLibraryRoot()
{
    return GetHostFolder(13, EFolderTree::User).IsEmpty() ? TXString() : WithSeparator(GetUserLibrariesLWFolder());
}

CADIndexFile::~CADIndexFile() = default;

int32_t CADIndexFile::Load(const TXString& path)
{
    const int32_t result = ReadFile(path);
    // A failed read indexes the empty string, which drops the lines, column names and remembered
    // key of an earlier load, so no stale answers remain.
    IndexLines(result == 0 ? BasicParser::GetText() : std::string());
    return result;
}

void CADIndexFile::LoadText(const std::string& text)
{
    IndexLines(text);
}

void CADIndexFile::IndexLines(const std::string& text)
{
    // Everything derived from the old text has to go together: fFirstLineOfKey holds positions in
    // fLines, and fValueFields holds fields of the old header. fFoundLine may keep its number,
    // since it is used only while fRememberedFound is true.
    fLines.clear();
    fFirstOfKey.clear();
    fFirstLineOfKey.clear();
    fColumnNames.Clear();
    fValueColumns.Clear();
    fValueFields.clear();
    fColumnFields.clear();
    fRememberedKey.Clear();
    fRememberedFound = false;
    fHasId = text.find("ID") != std::string::npos;
    fLines.reserve(size_t(std::count(text.begin(), text.end(), '\n')) + 1);
    fFirstLineOfKey.reserve(fLines.capacity());
    size_t at = 0;
    while (at < text.size()) {
        size_t end = at;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n')
            ++end;
        std::string_view line(text.data() + at, end - at);
        // Steps over one end byte only. With CR LF the LF then forms an empty line, which the next
        // test skips: "A\r\nB" gives "A", "" and "B".
        at = end + 1;
        if (line.empty() || line.front() == '#')
            continue;
        line = line.substr(0, kMaxLine);
        // fLines.size() is the number this line is about to get, so the emplace comes before the
        // line is stored. For a key already present emplace changes nothing and returns false: the
        // first line of a key wins, and fFirstOfKey stays in step with fLines.
        fFirstOfKey.push_back(fFirstLineOfKey.emplace(FoldKey(KeyOfLine(line)), fLines.size()).second);
        fLines.emplace_back(line);
    }
}

bool CADIndexFile::IsIndexFile() const
{
    return fHasId;
}

LWTXStringArray CADIndexFile::GetColumnNames()
{
    return ColumnNames();
}

const LWTXStringArray& CADIndexFile::ColumnNames()
{
    if (fColumnNames.IsEmpty()) {
        auto header = fFirstLineOfKey.find("id");
        if (header != fFirstLineOfKey.end()) {
            const TXString line(fLines[header->second]);
            TXString name;
            // Field 0 is the "ID" key, so names begin at 1, and the first empty name ends the
            // header. A header of ID, A, B, A, C gives the names A, B, C with the fields 1, 2, 4.
            for (int field = 1; GetFieldOfLine(line, field, name) && !name.IsEmpty(); ++field) {
                ConvertTextToMacCharset(name);
                // A repeated name keeps its first field; later columns keep theirs.
                if (!fColumnNames.Contains(name)) {
                    fColumnNames.Append(name);
                    fColumnFields.push_back(static_cast<int16_t>(field));
                }
            }
        }
    }
    return fColumnNames;
}

int16_t CADIndexFile::GetColumnIndex(const TXString& column)
{
    if (column.EqualNoCase("ID"))
        return 0;
    const ptrdiff_t at = ColumnNames().Find(column);
    return at < 0 ? int16_t(-1) : fColumnFields[static_cast<size_t>(at)];
}

bool CADIndexFile::Search(const TXString& resourceName)
{
    // Misses are remembered too, so asking for several columns of an unlisted name costs one
    // search. An empty name is not answered from here; it falls through and fails on the key test
    // at the end.
    if (!fRememberedKey.IsEmpty() && fRememberedKey.EqualNoCase(resourceName.view()))
        return fRememberedFound;
    ++fSearches;
    // Names in plain ASCII, the most, are their own key.
    const bool plain = std::all_of(resourceName.bytes().begin(), resourceName.bytes().end(),
                                   [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
    TXString converted;
    if (!plain) {
        converted = resourceName;
        ConvertTextToWindowsCharset(converted);
    }
    const TXString& key = plain ? resourceName : converted;
    fRememberedKey = resourceName;
    // Lists mostly follow the order of their index file: the line after the last one found is tried first.
    const size_t next = fFoundLine + 1;
    if (fRememberedFound && !key.IsEmpty() && next < fLines.size() && fFirstOfKey[next] &&
        SameFoldedKey(KeyOfLine(fLines[next]), key.view())) {
        fFoundLine = next;
        // A list read in file order reads the lines ahead next: their bytes are fetched while these are used.
        constexpr size_t kAhead = 8;
        if (next + kAhead < fLines.size())
            __builtin_prefetch(fLines[next + kAhead].data());
        return true;
    }
    auto found = fFirstLineOfKey.find(FoldKey(key.view()));
    // A name of the host set finds the file's spelling converted; one of the system set (a catalogue
    // row's id) is that spelling already.
    if (found == fFirstLineOfKey.end() && !plain)
        found = fFirstLineOfKey.find(FoldKey(resourceName.view()));
    fRememberedFound = !key.IsEmpty() && found != fFirstLineOfKey.end();
    fFoundLine = fRememberedFound ? found->second : 0;
    return fRememberedFound;
}

bool CADIndexFile::HasKey(const TXString& resourceName)
{
    return Search(resourceName);
}

bool CADIndexFile::GetValue(const TXString& resourceName, const TXString& column, TXString& value)
{
    value.Clear();
    const int16_t field = GetColumnIndex(column);
    if (field < 0 || !Search(resourceName))
        return false;
    GetFieldOfLine(TXString(fLines[fFoundLine]), field, value);
    ConvertTextToMacCharset(value);
    return true;
}

// values and found must already have one entry per column, as LookUpAll sets them up; they carry
// the answers of earlier files into this one.
bool CADIndexFile::GetValues(const TXString& resourceName, const TXStringArray& columns, std::vector<TXString>& values,
                             std::vector<bool>& found)
{
    if (!Search(resourceName))
        return false;
    // A caller asks for the same columns resource after resource: their fields are looked up once.
    if (!SameColumns(fValueColumns, columns)) {
        fValueColumns = columns;
        fValueFields.clear();
        for (const TXString& column : columns)
            fValueFields.push_back(GetColumnIndex(column));
    }
    // The line is split once, not scanned again for every column.
    SplitFields(fLines[fFoundLine], fLineFields);
    for (size_t i = 0; i < columns.GetSize(); ++i) {
        if (found[i])
            continue;
        const int16_t field = fValueFields[i];
        // This file does not know the column, so found[i] stays false and a later file can still
        // supply it.
        if (field < 0)
            continue;
        TXString& value = values[i];
        if (size_t(field) < fLineFields.size()) {
            // Field 0 keeps the degree byte as it is.
            const char degree = field > 0 ? kDegreeSign : kRecordFileDegreeByte;
            CopyBytesToMacCharset(fLineFields[size_t(field)].substr(0, kMaxTextField), value.bytes(),
                                  kRecordFileDegreeByte, degree);
        } else {
            // A line too short for the column counts as an answer with an empty value, so later
            // files do not fill it.
            value.Clear();
        }
        found[i] = true;
    }
    return true;
}

LWTXStringArray CADIndexFile::GetColumnValues(const TXString& column)
{
    LWTXStringArray values;
    const int16_t field = GetColumnIndex(column);
    if (field < 0)
        return values;
    std::unordered_set<std::string> seen;
    TXString value;
    for (size_t i = 1; i < fLines.size(); ++i) {
        GetFieldOfLine(TXString(fLines[i]), field, value);
        ConvertTextToMacCharset(value);
        // Folded for comparing only: of "Oak" and "OAK" the first one met is returned in its own
        // spelling. An empty value is listed once as well.
        if (seen.insert(FoldKey(value.view())).second)
            values.Append(value);
    }
    return values;
}

void CADIndexFileList::Clear()
{
    while (!fFiles.empty())
        fFiles.pop_back();
}

void CADIndexFileList::LoadFiles(const TXStringArray& paths)
{
    for (const TXString& path : paths) {
        auto file = std::make_unique<CADIndexFile>();
        if (file->Load(path) == 0 && file->IsIndexFile())
            fFiles.push_back(std::move(file));
    }
}

void CADIndexFileList::LoadFolder(const TXString& relativeFolder, bool includeUserFiles)
{
    const TXString mainFolder = FolderBelow(PackageLibraryRoot(), relativeFolder);
    LWTXStringArray mainNames = mainFolder.IsEmpty() ? LWTXStringArray() : CollectIndexFileNames(mainFolder);
    LWTXStringArray load;
    if (includeUserFiles) {
        const TXString userFolder = FolderBelow(UserLibraryRoot(), relativeFolder);
        LWTXStringArray userNames = userFolder.IsEmpty() ? LWTXStringArray() : CollectIndexFileNames(userFolder);
        // Names must be compared before either list gets its folder prefix, or none would match.
        // With a.lwx in both folders and b.lwx only in the package's, the user's a.lwx is loaded
        // first, then the package's b.lwx.
        mainNames.RemoveAll(userNames);
        userNames.PrefixAll(userFolder);
        load.AppendAll(userNames);
    }
    mainNames.PrefixAll(mainFolder);
    load.AppendAll(mainNames);
    LoadFiles(load);
}

LWTXStringArray CADIndexFileList::GetAllColumnNames()
{
    LWTXStringArray names;
    for (auto& file : fFiles)
        for (const TXString& name : file->GetColumnNames())
            names.AppendUnique(name);
    return names;
}

LWTXStringArray CADIndexFileList::GetAllColumnValues(const TXString& column)
{
    LWTXStringArray values;
    std::unordered_set<std::string> seen;
    for (auto& file : fFiles)
        for (const TXString& value : file->GetColumnValues(column))
            if (seen.insert(FoldKey(value.view())).second)
                values.Append(value);
    return values;
}

bool CADIndexFileList::HasKey(const TXString& resourceName)
{
    for (auto& file : fFiles)
        if (file->HasKey(resourceName))
            return true;
    return false;
}

bool CADIndexFileList::LookUp(const TXString& resourceName, const TXString& column, TXString& value)
{
    // Goes by GetValue's result, not by the text: an empty value in an earlier file hides a filled
    // one further on.
    for (auto& file : fFiles)
        if (file->GetValue(resourceName, column, value))
            return true;
    value.Clear();
    return false;
}

bool CADIndexFileList::LookUpAll(const TXString& resourceName, const TXStringArray& columns,
                                 std::vector<TXString>& values)
{
    values.resize(columns.GetSize());
    for (TXString& value : values)
        value.Clear();
    fFound.assign(columns.GetSize(), false);
    bool any = false;
    // GetValues stands left of the || so that it runs for each file, even after a hit. For the
    // columns Width and Color, a first file with only Width fills that one, and a second file with
    // both adds only Color.
    for (auto& file : fFiles)
        any = file->GetValues(resourceName, columns, values, fFound) || any;
    return any;
}

TXString CADIndexFileList::GetValue(const TXString& resourceName, const TXString& column)
{
    TXString value;
    LookUp(resourceName, column, value);
    return value;
}

LWTXStringArray CollectIndexFileNames(const TXString& folder)
{
    // Host order: the walk's names as collected (mode 2), filtered.
    CADResourceFolderProcessor processor;
    processor.ProcessFolder(folder, 2);
    return processor.GetNames();
}

LWTXStringArray ListResourceSubFolders(const TXString& relativeFolder, bool withUserLibrary)
{
    LWTXStringArray folders;
    const TXString mainFolder = FolderBelow(PackageLibraryRoot(), relativeFolder);
    if (!mainFolder.IsEmpty()) {
        ResourceFolderProcessor processor(folders);
        processor.ProcessFolder(mainFolder);
    }
    const TXString userFolder = withUserLibrary ? FolderBelow(UserLibraryRoot(), relativeFolder) : TXString();
    // When both trees lead to the same folder, a second walk could add nothing and is saved.
    if (!userFolder.IsEmpty() && !userFolder.EqualNoCase(mainFolder.view())) {
        LWTXStringArray userFolders;
        ResourceFolderProcessor processor(userFolders);
        processor.ProcessFolder(userFolder);
        folders.AppendMissing(userFolders);
    }
    return folders;
}

LWTXStringArray ListResourceRootFolders()
{
    LWTXStringArray folders;
    for (const TXString& root : {PackageLibraryRoot(), UserLibraryRoot()}) {
        if (root.IsEmpty())
            continue;
        LWTXStringArray found;
        ResourceFolderProcessor processor(found);
        processor.ProcessFolder(root);
        folders.AppendMissing(found);
    }
    folders.Sort();
    return folders;
}
