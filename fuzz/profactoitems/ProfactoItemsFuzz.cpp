// An exchange item row of any number of columns and any texts (the first byte picks the item type, TABs
// part the columns): the reader never reads past the row, a missing column is empty, a text that is no
// number counts 0, and the unit is one the catalogue knows or the type's default. Fitted to each
// catalogue line, the item is refused or gives a line the catalogue reads back whole: its fields, one
// CR LF at its end, no NUL. An item whose numbers pass the article import's rules has a price above 0 and
// only finite numbers, none negative or too large.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/DrawingRecords.h"
#include "../support/FuzzCheck.h"
#include "exchange/ArticleImport.h"
#include "exchange/ProfactoItemImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  lwfuzz::EmptyDrawing();
  static const long kTypes[] = {0, 1, 2, 3, 1000, 1500, 1999, 2000};
  const long type = size ? kTypes[data[0] % 8] : 0;
  std::vector<TXString> columns;
  std::string column;
  for (size_t i = size ? 1 : 0; i < size; ++i) {
    if (data[i] == '\t') {
      columns.emplace_back(column);
      column.clear();
    } else {
      column.push_back(static_cast<char>(data[i]));
    }
  }
  if (size > 1)
    columns.emplace_back(column);

  const AVAutoImportArtikel a = ProfactoItemFromColumns(columns, type);
  const TXString none;
  LW_FUZZ_CHECK(a.id == (columns.empty() ? none : columns[0]));
  LW_FUZZ_CHECK(columns.size() > 20 || a.supplierId == a.id);
  for (double value : {a.cost, a.amountPerUnit, a.waste, a.markup, a.reserved, a.width, a.thickness})
    LW_FUZZ_CHECK(!std::isnan(value));
  LW_FUZZ_CHECK(columns.size() > 5 || a.markup == 0);
  LW_FUZZ_CHECK(a.unit == ItemUnitText(a.unit, type));
  LW_FUZZ_CHECK(!a.unit.IsEmpty() || ItemUnitText(TXString(), type).IsEmpty());
  for (const TXString& text : columns) {
    const double value = ProfactoNumber(text);
    LW_FUZZ_CHECK(!std::isnan(value));
  }

  // An item the rules let through holds only numbers an article can have.
  TXString fault;
  const bool sound = ProfactoItemNumbersSound(columns, type, fault);
  LW_FUZZ_CHECK(sound == fault.IsEmpty());
  if (sound) {
    LW_FUZZ_CHECK(a.cost > 0 && a.cost <= kMaxArticleNumber);
    for (double value : {a.amountPerUnit, a.waste, a.reserved, a.width, a.thickness})
      LW_FUZZ_CHECK(std::isfinite(value) && value >= 0 && value <= kMaxArticleNumber);
    LW_FUZZ_CHECK(std::isfinite(a.markup) && a.markup >= 0);
    if (type == 0 || type == 1 || type == 3)
      LW_FUZZ_CHECK(a.thickness > 0);
  }

  static const struct {
    int16_t kind;
    long tabs;
  } kLines[] = {{AVAutoImportListeWriter::kBoards, 11}, {AVAutoImportListeWriter::kCoverings, 10},
                {AVAutoImportListeWriter::kFinishes, 9}, {AVAutoImportListeWriter::kEdgeBandings, 11}};
  for (const auto& l : kLines) {
    AVAutoImportArtikel fitted = a;
    TXString note;
    if (!FitProfactoItemToCatalogue(fitted, l.kind, note)) {
      LW_FUZZ_CHECK(!note.IsEmpty());
      continue;
    }
    const TXString line = AVAutoImportListeWriter::LineOf(l.kind, fitted);
    const std::string bytes = line.bytes();
    LW_FUZZ_CHECK(AVAutoImportListeWriter::ReadsBackWhole(line));
    LW_FUZZ_CHECK(std::count(bytes.begin(), bytes.end(), '\t') == l.tabs);
    LW_FUZZ_CHECK(bytes.find('\0') == std::string::npos);
    LW_FUZZ_CHECK(bytes.find_first_of("\r\n") == bytes.size() - 2);
    LW_FUZZ_CHECK(fitted.id == a.id && fitted.cost == a.cost);
  }
  return 0;
}
