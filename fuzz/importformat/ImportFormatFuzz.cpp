// Any import format file read into the import dialog's settings: the values stay within what the dialog
// offers or is refused by it, a whole-row import never reaches a fittings table, and the rows read are
// exactly those of the chosen record.
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "exchange/ArticleImportDialogs.h"
#include "sdk/NativePath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = lwfuzz::HostFolder("lw-importformat-fuzz") / "format.txt";
  lwfuzz::WriteInput(file, data, size);
  ArtikelstammImportierenVorgabeReader reader;
  reader.SuppressAlerts();
  reader.Open(NativePath::FromNative(file.string()));
  const ImportFormatValues v = ReadImportFormat(reader);

  LW_FUZZ_CHECK(!(v.destination > kArticleSeparator && v.importMode != ArtikelstammImportierenEinstellungen::kUpdatePrice));
  const size_t record = ArtikelstammImportierenDialog::RecordFor(0, v.importMode, v.destination);
  LW_FUZZ_CHECK(record == v.record);
  static const size_t kRows[] = {12, 12, 11, 10, 2, 10};
  const size_t rows = record == ArtikelstammImportierenDialog::kNoRecord ? 0 : kRows[record];
  LW_FUZZ_CHECK(v.rows.GetCount() == rows);
  LW_FUZZ_CHECK(v.rows.GetDefaultCount() == rows);
  return 0;
}
