// Article import files: any bytes read into article records, each record written as the four catalogue
// lines (into memory) and matched against the fitting prices of a small catalogue.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "core/files/ProgramFolders.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "core/settings/SalesInfoInterface.h"
#include "lists/production/AVAutoImportListe.h"
#include "sdk/NativePath.h"

namespace {

// The catalogue: hinges and caps, both selling order number "OB-1" of the same supplier.
void MakeCatalogue(const std::string& folder)
{
  ResetProgramFolders();
  StoreProgramFolders(NativePath::FromNative(folder), NativePath::FolderFromNative(folder), false, true);
  for (const TXString& name : SQLAllTablesList::TableNames())
    if (name != "hinges" && name != "caps")
      RegisterSQLTableClass(name, nullptr);
  SQLiteDB* db = SQLiteDB::CreateAndOpen();
  for (const char* table : {"hinges", "caps"}) {
    db->Exec(TXString("CREATE TABLE ") + table + " (id TEXT)");
    db->Exec(TXString("CREATE TABLE ") + table +
             "_sales (id TEXT, description TEXT, cost NUMERIC, markup NUMERIC, waste NUMERIC, unit TEXT, "
             "amount_per_unit NUMERIC, supplier TEXT, supplier_id TEXT)");
    db->Exec(TXString("INSERT INTO ") + table + "_sales (id, cost, supplier, supplier_id) VALUES (?, 1, ?, ?)",
             {table, "O'Brady Fittings", "OB-1"});
  }
}

size_t Count(const std::string& text, char c) { return size_t(std::count(text.begin(), text.end(), c)); }

// One catalogue line: the fields' TABs, no line break inside, CR LF at the end.
void CheckLine(const TXString& line, size_t tabs)
{
  const std::string bytes = line.bytes();
  LW_FUZZ_CHECK(bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0);
  LW_FUZZ_CHECK(Count(bytes, '\t') == tabs);
  LW_FUZZ_CHECK(Count(bytes, '\r') == 1 && Count(bytes, '\n') == 1);
  // No other control character of a text reaches the catalogue file.
  for (const char c : bytes)
    LW_FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\r' || c == '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = [] {
    const std::string f = lwfuzz::HostFolder("lw-articleimport-fuzz").string() + "/";
    MakeCatalogue(f);
    return f;
  }();
  const std::string path = folder + "Boards.txt";
  if (!lwfuzz::WriteInput(path, data, size))
    return 0;

  AVAutoImportListe list;
  AVAutoImportListeReader reader(NativePath::FromNative(path));
  reader.ReadInto(list);
  LW_FUZZ_CHECK(list.GetCount() <= size);
  AVAutoImportListeWriter prices(TXString(), AVAutoImportListeWriter::kFunctionalHardware);
  for (size_t i = 0; i < list.GetCount(); ++i) {
    const AVAutoImportArtikel& r = list.GetAt(i);
    CheckLine(AVAutoImportListeWriter::BoardLine(r), 11);
    CheckLine(AVAutoImportListeWriter::CoveringLine(r), 10);
    CheckLine(AVAutoImportListeWriter::EdgeBandingLine(r), 11);
    CheckLine(AVAutoImportListeWriter::FinishLine(r), 9);
    // Only the order number and supplier of the catalogue match, and the hinges are asked first.
    SalesInfoInterface* table = prices.FindFittingTable(r);
    const bool sold = r.supplierId.EqualExact("OB-1") && r.supplier.EqualExact("O'Brady Fittings");
    LW_FUZZ_CHECK((table != nullptr) == sold);
    LW_FUZZ_CHECK(!table || table->GetSalesTableName() == "hinges_sales");
  }
  return 0;
}
