/*
 * Converts the migration journal to text and back, and keeps that text in one file in the user
 * folder. FormatMigrationJournal and ParseMigrationJournal share the heading, the closing word and
 * the state names, so changing one of these words makes journals already on disk unreadable in
 * whole or in part. Writing replaces the whole file with the journal's present state.
 */
#include "tools/MigrationJournal.h"

#include <fstream>
#include <iterator>

#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "sdk/FileReplacement.h"
#include "sdk/NativePath.h"

namespace {

constexpr std::string_view kHeading = "LW migration run";
constexpr std::string_view kFinished = "finished";

struct StateName {
    MigrationJournalEntry::State state;
    std::string_view name;
};
// Serves both directions. A state without a row here would be written with an empty name, and its
// line would be dropped when read back.
constexpr StateName kStateNames[] = {
    {MigrationJournalEntry::State::Missing, "missing"},
    {MigrationJournalEntry::State::Copying, "copying"},
    {MigrationJournalEntry::State::Kept, "kept"},
    {MigrationJournalEntry::State::Restored, "restored"},
};

std::string_view NameOf(MigrationJournalEntry::State state)
{
    for (const StateName& entry : kStateNames) {
        if (entry.state == state)
            return entry.name;
    }
    return {};
}

// Splits at the first two tabs; a further tab would stay in the backup path. The second tab is
// required even when nothing follows it, as in a "missing" line.
std::optional<MigrationJournalEntry> ParseEntry(std::string_view line)
{
    const size_t first = line.find('\t');
    if (first == std::string_view::npos)
        return std::nullopt;
    const std::string_view name = line.substr(0, first);
    const std::string_view rest = line.substr(first + 1);
    const size_t second = rest.find('\t');
    if (second == std::string_view::npos)
        return std::nullopt;
    MigrationJournalEntry entry;
    bool known = false;
    for (const StateName& state : kStateNames) {
        if (state.name == name) {
            entry.state = state.state;
            known = true;
        }
    }
    entry.folder = TXString(std::string(rest.substr(0, second)));
    entry.backup = TXString(std::string(rest.substr(second + 1)));
    const bool needsBackup = entry.state != MigrationJournalEntry::State::Missing;
    // The last test rejects a contradiction: a Missing entry that names a backup, or an entry in
    // another state that names none.
    if (!known || entry.folder.IsEmpty() || needsBackup == entry.backup.IsEmpty())
        return std::nullopt;
    return entry;
}

}  // namespace

MigrationJournalEntry* MigrationJournal::Find(const TXString& folder)
{
    for (MigrationJournalEntry& entry : entries) {
        // The pointer returned points into the vector, so adding or removing entries can
        // invalidate it.
        if (entry.folder.EqualExact(folder.view()))
            return &entry;
    }
    return nullptr;
}

TXString GetMigrationJournalPath() { return GetUserFolder() + "LWMigrationRun.txt"; }

std::string FormatMigrationJournal(const MigrationJournal& journal)
{
    std::string text(kHeading);
    text += "\r\n";
    for (const MigrationJournalEntry& entry : journal.entries) {
        text += NameOf(entry.state);
        text += '\t';
        text += entry.folder.bytes();
        text += '\t';
        text += entry.backup.bytes();
        text += "\r\n";
    }
    if (journal.finished) {
        text += kFinished;
        text += "\r\n";
    }
    return text;
}

std::optional<MigrationJournal> ParseMigrationJournal(std::string_view text)
{
    MigrationJournal journal;
    bool headed = false;
    size_t start = 0;
    while (start < text.size()) {
        // Either character ends a line, so CR LF yields an extra empty line, which is skipped. In
        // "a\r\nb" the lines found are "a", "" and "b".
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos)
            end = text.size();
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty())
            continue;
        if (!headed) {
            // The heading must be the first line that is not empty; otherwise the whole text is
            // refused.
            if (line != kHeading)
                return std::nullopt;
            headed = true;
        } else if (line == kFinished) {
            journal.finished = true;
        } else if (std::optional<MigrationJournalEntry> entry = ParseEntry(line)) {
            journal.entries.push_back(std::move(*entry));
        }
    }
    if (!headed)
        return std::nullopt;
    return journal;
}

bool WriteMigrationJournal(const MigrationJournal& journal)
{
    return ReplaceFileContents(NativePath::ToNative(GetMigrationJournalPath()), FormatMigrationJournal(journal));
}

std::optional<MigrationJournal> ReadMigrationJournal()
{
    const TXString path = GetMigrationJournalPath();
    if (!FileExists(path))
        return std::nullopt;
    std::ifstream in(NativePath::ToNative(path), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::optional<MigrationJournal> journal = ParseMigrationJournal(text);
    // A journal that exists but cannot be used comes back without entries and with finished false,
    // so the caller can still tell it from having no journal. A stream that fails to open ends
    // here too, since its empty text has no heading.
    return journal ? journal : MigrationJournal{};
}

void RemoveMigrationJournal()
{
    if (FileExists(GetMigrationJournalPath()))
        RemoveFile(GetMigrationJournalPath());
}
