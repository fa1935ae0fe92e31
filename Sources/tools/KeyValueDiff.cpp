/*
 * Reads "key: value" texts into lists and reports the keys a new version of a file has beyond the
 * last one. WriteDifferenceReport drives it: both files are loaded, the missing entries are
 * collected into a third list, all three are traced, and that list is written next to the new
 * file.
 */
#include "tools/KeyValueDiff.h"

#include "core/text/BasicParser.h"
#include "core/files/DebugTrace.h"
#include "core/files/FileDialogs.h"
#include "core/files/FileOperations.h"
#include "core/files/LWFileWriter.h"
#include "core/text/LWTXString.h"

void KeyValueList::ReadFromFile(const TXString& path)
{
    BasicParser parser;
    // An unreadable file leaves the list as it was, which for a new list means empty.
    if (parser.ReadFile(path) != 0 || !parser.IsLoaded())
        return;
    ReadFromText(parser.GetText());
}

void KeyValueList::ReadFromText(std::string_view text)
{
    const TXStringArray lines = SplitLines(TXString(text), false);
    for (size_t i = 0; i < lines.GetSize(); ++i) {
        const std::string_view line = lines[i].view();
        // Only a "#" in the very first column makes a comment: an indented one is a key.
        if (line.front() == '#')
            continue;
        // The first colon splits, so a value may contain more: "a: b:c" gives key "a" and value
        // "b:c". Lines without a colon are dropped.
        const size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            continue;
        KeyValueEntry entry{TXString(line.substr(0, colon)), TXString(line.substr(colon + 1))};
        TrimString(entry.key);
        TrimString(entry.value);
        // Entries are added without a look at earlier ones, so repeated keys stay and a second
        // read extends the list.
        Append(std::move(entry));
    }
}

std::string KeyValueList::ToText() const
{
    std::string text;
    for (const auto& entry : fEntries)
        text += entry->ToLine().bytes() + "\r\n";
    return text;
}

bool KeyValueList::WriteToFile(const TXString& path) const
{
    LWFileWriter writer;
    if (writer.Open(path) != 0)
        return false;
    for (const auto& entry : fEntries)
        writer.WriteLine(entry->ToLine());
    return writer.Close();
}

bool KeyValueList::ContainsKey(const TXString& key) const
{
    for (const auto& entry : fEntries)
        if (entry->key.EqualNoCase(key.view()))
            return true;
    return false;
}

void KeyValueList::CollectMissing(const KeyValueList& other, KeyValueList& out) const
{
    // Only keys are compared; a changed value is not reported.
    for (const auto& entry : fEntries)
        if (!other.ContainsKey(entry->key))
            out.Append(*entry);
}

void KeyValueList::Trace() const
{
    DebugTrace("NumItems %d", int(fEntries.size()));
    for (const auto& entry : fEntries)
        DebugTrace("%s", entry->ToLine().c_str());
}

TXString DifferenceReportPath(const TXString& newVersionPath)
{
    TXString path = newVersionPath;
    // "Texts.txt" becomes "TextsDiff.txt"; a path without that ending just gets the suffix.
    if (path.EndsWith(".txt"))
        path.Truncate(path.GetLength() - 4);
    return path + "Diff.txt";
}

void WriteDifferenceReport(const TXString& lastVersionPath, const TXString& newVersionPath)
{
    // Without both files nothing is compared, and an existing report stays.
    if (!FileExists(lastVersionPath) || !FileExists(newVersionPath))
        return;
    const KeyValueList last(lastVersionPath);
    const KeyValueList current(newVersionPath);
    KeyValueList missing;
    current.CollectMissing(last, missing);
    DebugTrace("\nLastVersion");
    last.Trace();
    DebugTrace("\nNewVersion");
    current.Trace();
    DebugTrace("\nLacking");
    missing.Trace();
    const TXString report = DifferenceReportPath(newVersionPath);
    if (missing.Count() == 0) {
        // An old report would otherwise still list keys that are no longer missing.
        if (FileExists(report))
            RemoveFile(report);
        return;
    }
    missing.WriteToFile(report);
}
