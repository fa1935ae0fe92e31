// Supplier article lines: any line split with any field and string delimiter, with and without a column
// assignment taken from the input, and as a Datanorm record into a price row.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "../support/FuzzCheck.h"
#include "database/catalogue/CatalogueRowData.h"
#include "exchange/ArticleImport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3)
    return 0;
  const char fieldDelimiter = static_cast<char>(data[0]);
  const char stringDelimiter = static_cast<char>(data[1]);
  const size_t rows = data[2] % 16;
  size_t at = 3;
  ArtikelstammImportierenZuordnung assignment;
  for (size_t i = 0; i < rows && at < size; ++i, ++at) {
    // Columns from -8 to 119: some name no field of the line.
    assignment.SetColumn(i, static_cast<int32_t>(data[at] % 128) - 8);
    assignment.SetDefault(i, TXString::Formatted("D%zu", i));
  }
  const TXString line(reinterpret_cast<const char*>(data + at), size - at);

  // Without an assignment every field is a piece of the line: together never longer than it.
  ArtikelstammImportierenParser plain;
  TXStringArray fields;
  plain.SplitLine(line, fieldDelimiter, stringDelimiter, '/', 0, fields, ArtikelstammImportierenZuordnung());
  size_t total = 0;
  for (const TXString& f : fields)
    total += f.GetLength();
  LW_FUZZ_CHECK(total <= line.GetLength());
  LW_FUZZ_CHECK(fields.GetSize() <= line.GetLength() + 1);

  // With one, each of its rows holds a field of the line or its default; a clean split has at least
  // as many fields as rows.
  ArtikelstammImportierenParser assigned;
  TXStringArray ordered;
  assigned.SplitLine(line, fieldDelimiter, stringDelimiter, '/', 12, ordered, assignment);
  if (assigned.GetError() == ArtikelstammImportierenParser::Error::kNone) {
    LW_FUZZ_CHECK(ordered.GetSize() >= assignment.GetCount());
    for (size_t i = 0; i < assignment.GetCount(); ++i) {
      if (assignment.GetColumn(i) <= 0)
        LW_FUZZ_CHECK(ordered.GetAt(i).EqualExact(assignment.GetDefault(i).view()));
      else
        LW_FUZZ_CHECK(ordered.GetAt(i).GetLength() <= line.GetLength());
    }
  }

  // A Datanorm record fills a price row from whatever fields it has.
  TXStringArray record;
  ArtikelstammImportierenParser datanorm;
  datanorm.SplitLine(line, ';', '\0', '/', 10, record, ArtikelstammImportierenZuordnung());
  LW_FUZZ_CHECK(record.GetSize() >= 10 || datanorm.GetError() != ArtikelstammImportierenParser::Error::kNone);
  CatalogueRowData row;
  FillDatanormPriceRow(record, row);
  FillBoardRow(fields, row);

  // A row whose numbers are found sound gives a catalogue row of finite numbers, its price and sizes
  // above 0: it is what the import writes.
  using S = ArtikelstammImportierenEinstellungen;
  TXString fault;
  CatalogueRowData price;
  FillDatanormPriceRow(record, price);
  if (ArticleRowNumbersSound(record, S::kDatanormFile, S::kUpdatePrice, 7, fault))
    LW_FUZZ_CHECK(std::isfinite(price.cost) && price.cost > 0 && price.cost <= kMaxArticleNumber);
  else
    LW_FUZZ_CHECK(!fault.IsEmpty());
  TXStringArray boardFields;
  ArtikelstammImportierenParser boards;
  boards.SplitLine(line, ';', '\0', '/', 12, boardFields, ArtikelstammImportierenZuordnung());
  CatalogueRowData board;
  FillBoardRow(boardFields, board);
  if (ArticleRowNumbersSound(boardFields, S::kTextFile, S::kAddNew, kArticleBoards, fault)) {
    LW_FUZZ_CHECK(board.thickness > 0 && board.thickness <= kMaxArticleNumber);
    LW_FUZZ_CHECK(board.cost > 0 && board.cost <= kMaxArticleNumber);
    for (double value : {board.waste, board.markup, board.amountPerUnit})
      LW_FUZZ_CHECK(std::isfinite(value) && value >= 0 && value <= kMaxArticleNumber);
  }
  return 0;
}
