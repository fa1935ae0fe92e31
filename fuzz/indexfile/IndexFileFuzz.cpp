// Resource index files (.lwx) as they come from a library folder.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "../support/FuzzCheck.h"
#include "core/files/CADIndexFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CADIndexFile file;
  file.LoadText(text);
  LW_FUZZ_CHECK(file.IsIndexFile() == (text.find("ID") != std::string::npos));

  const LWTXStringArray columns = file.GetColumnNames();
  for (size_t i = 0; i < columns.GetSize(); ++i) {
    LW_FUZZ_CHECK(!columns.GetAt(i).IsEmpty());
    // A second "ID" column is a column name, but "ID" always means the key.
    if (!columns.GetAt(i).EqualNoCase("ID"))
      LW_FUZZ_CHECK(file.GetColumnIndex(columns.GetAt(i)) >= 1);
  }
  LW_FUZZ_CHECK(file.GetColumnIndex("ID") == 0);

  // Every plain resource name listed answers a look-up of itself.
  const LWTXStringArray names = file.GetColumnValues("ID");
  for (size_t i = 0; i < names.GetSize() && i < 64; ++i) {
    TXString value;
    const std::string& name = names.GetAt(i).bytes();
    const bool plain = std::all_of(name.begin(), name.end(), [](char ch) { return ch > ' ' && ch < 127; });
    if (!name.empty() && plain && columns.GetSize() > 0) {
      LW_FUZZ_CHECK(file.HasKey(names.GetAt(i)));
      file.GetValue(names.GetAt(i), columns.GetAt(0), value);
      // All columns at once answer what one column at a time answers.
      std::vector<TXString> values(columns.GetSize());
      std::vector<bool> found(columns.GetSize(), false);
      LW_FUZZ_CHECK(file.GetValues(names.GetAt(i), columns, values, found));
      LW_FUZZ_CHECK(found[0] == (file.GetColumnIndex(columns.GetAt(0)) >= 0));
      if (found[0])
        LW_FUZZ_CHECK(values[0].EqualExact(value.view()));
      // Looked up in file order or alone, a name answers the same line, field by field as a single look-up.
      CADIndexFile alone;
      alone.LoadText(text);
      std::vector<TXString> aloneValues(columns.GetSize());
      std::vector<bool> aloneFound(columns.GetSize(), false);
      LW_FUZZ_CHECK(alone.GetValues(names.GetAt(i), columns, aloneValues, aloneFound));
      for (size_t c = 0; c < columns.GetSize(); ++c) {
        LW_FUZZ_CHECK(aloneValues[c].EqualExact(values[c].view()));
        TXString single;
        alone.GetValue(names.GetAt(i), columns.GetAt(c), single);
        LW_FUZZ_CHECK(single.EqualExact(values[c].view()));
      }
    }
  }
  for (size_t i = 0; i < columns.GetSize() && i < 8; ++i)
    file.GetColumnValues(columns.GetAt(i));
  return 0;
}
