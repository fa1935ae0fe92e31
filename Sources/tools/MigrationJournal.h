#pragma once
// What a migration run has done to the data folders so far. It is on disk from before the first backup
// until the run has ended, so a run that was stopped half way (the program killed, the machine off) is
// found and put back at the next start instead of being taken for a finished one.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/TXString.h"

struct MigrationJournalEntry {
    enum class State {
        Missing,   // the folder did not exist before the run: putting back removes it
        Copying,   // its backup was being made: the folder is untouched, the backup may be partial
        Kept,      // its backup is whole: putting back copies it over the folder
        Restored,  // the folder was put back: only the backup is left to remove
    };
    State state = State::Missing;
    TXString folder;  // without a final "\"
    TXString backup;  // empty for Missing
};

struct MigrationJournal {
    std::vector<MigrationJournalEntry> entries;
    // The run got to its end and wrote its outcome; only the journal itself is left to remove.
    bool finished = false;

    MigrationJournalEntry* Find(const TXString& folder);
};

// <user folder>LWMigrationRun.txt
TXString GetMigrationJournalPath();

// The journal's text: a heading line, then one line per entry (state, TAB, folder, TAB, backup) and
// "finished" at the end of a run that ended. Lines end in CR LF.
std::string FormatMigrationJournal(const MigrationJournal& journal);
// Nothing for a text without the heading; lines it does not know are left out.
std::optional<MigrationJournal> ParseMigrationJournal(std::string_view text);

// Replaces the journal file; false when it could not be written whole.
bool WriteMigrationJournal(const MigrationJournal& journal);
// Nothing when there is no journal file; a file that cannot be read or parsed is an empty journal.
std::optional<MigrationJournal> ReadMigrationJournal();
void RemoveMigrationJournal();
