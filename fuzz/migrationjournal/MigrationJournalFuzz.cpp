// The journal a migration run keeps in the user folder, read back at the next start.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "../support/FuzzCheck.h"
#include "tools/MigrationJournal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<MigrationJournal> journal = ParseMigrationJournal(bytes);
  if (!journal)
    return 0;
  // What was read is written and read back the same, with every entry whole.
  const std::string text = FormatMigrationJournal(*journal);
  const std::optional<MigrationJournal> again = ParseMigrationJournal(text);
  LW_FUZZ_CHECK(again && again->entries.size() == journal->entries.size() && again->finished == journal->finished);
  LW_FUZZ_CHECK(FormatMigrationJournal(*again) == text);
  for (const MigrationJournalEntry& entry : journal->entries) {
    LW_FUZZ_CHECK(!entry.folder.IsEmpty());
    LW_FUZZ_CHECK(entry.backup.IsEmpty() == (entry.state == MigrationJournalEntry::State::Missing));
  }
  return 0;
}
