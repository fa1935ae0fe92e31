// A table spec file and its data lines through the import, into a fresh catalogue database: whatever the
// spec says, the schema gains only the spec's own table and its indexes, and no line stops the reader.
// Input: the spec file, then optionally a line "--data--" and the data file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "core/files/LWDatei.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLiteDB.h"
#include "database/tables/SQLiteTable.h"
#include "database/tables/SQLiteTablePopulator.h"
#include "database/catalogue/TableSpec.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

// Hands each line to the populator as the import does, and checks that only a failed database stops it.
class Lines : public LWDateiLineProcessor {
 public:
  explicit Lines(SQLiteTablePopulator& populator) : fPopulator(populator) {}
  int ProcessLine(LWDatei& file) override {
    const int answer = fPopulator.ProcessLine(file);
    LW_FUZZ_CHECK(answer == 0 || fPopulator.HasFailed());
    return answer;
  }

 private:
  SQLiteTablePopulator& fPopulator;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& folder = lwfuzz::HostFolder("lwfuzz-tablespec");
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const fs::path dataDir = folder / "data";
  fs::remove_all(dataDir);
  fs::create_directories(dataDir);

  const size_t cut = input.find("\n--data--\n");
  const std::string_view spec = input.substr(0, cut);
  const std::string_view lines = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 10);
  lwfuzz::WriteInput(dataDir / "TSpec.txt", spec.data(), spec.size());
  lwfuzz::WriteInput(dataDir / "T.txt", lines.data(), lines.size());

  ResetSingletonRegistry();
  ResetProgramFolders();
  StoreProgramFolders(NativePath::FromNative(dataDir.string()), NativePath::FolderFromNative(dataDir.string()),
                      false, true);
  {
    SQLiteTableSpecFile specFile;
    specFile.SuppressAlerts();
    TableSpec spec;
    if (specFile.Open(NativePath::FromNative((dataDir / "TSpec.txt").string())) == 0) {
      specFile.ReadSpec(spec);
      TXString mode;
      specFile.FindValue("mode", mode);
      SQLiteDB* db = SQLiteDB::CreateAndOpen();
      if (db && spec.IsComplete()) {
        LWDatei dataFile;
        dataFile.SuppressAlerts();
        if (dataFile.Open(NativePath::FromNative((dataDir / "T.txt").string())) == 0) {
          SQLiteTablePopulator populator(db, &spec, ImportModeFromWord(mode));
          Lines lines(populator);
          dataFile.ForEachLine(lines);
        }
        // Whatever the spec holds, the schema has only its table and that table's indexes.
        const TXString table = TableNameSpec(spec.GetTableName()).GetTable();
        TXStringArray names;
        db->QueryStrings("SELECT tbl_name FROM sqlite_master", names);
        for (const TXString& name : names) LW_FUZZ_CHECK(name.EqualExact(table.view()));
        names.Clear();
        db->QueryStrings("SELECT type FROM sqlite_master WHERE type NOT IN ('table', 'index')", names);
        LW_FUZZ_CHECK(names.IsEmpty());
        // Column types are type names only: no default, constraint, key, reference or computed column.
        SQLParams params;
        params.emplace_back(table);
        names.Clear();
        db->QueryStrings("SELECT name FROM pragma_table_xinfo(?) WHERE dflt_value IS NOT NULL OR \"notnull\" OR pk OR hidden",
                         names, params);
        LW_FUZZ_CHECK(names.IsEmpty());
        names.Clear();
        db->QueryStrings("SELECT \"table\" FROM pragma_foreign_key_list(?)", names, params);
        LW_FUZZ_CHECK(names.IsEmpty());
        names.Clear();
        db->QueryStrings("SELECT sql FROM sqlite_master WHERE type = 'table' AND instr(upper(sql), 'CHECK') > 0", names);
        for (const TXString& sql : names) LW_FUZZ_CHECK(!TXString(sql).Contains(" CHECK"));
      }
    }
  }
  DestroyAllSingletons();
  ReleaseProgramFolders();
  return 0;
}
