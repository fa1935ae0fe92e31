// Settings and record files of any bytes through their readers: key lookups with every typed getter, the
// line table and sorted index, record fields, the line-list reader and the numeric sort of the lines.
#include <cmath>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <locale.h>
#include <memory>
#include <string>
#include <system_error>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "core/files/LWDatei.h"
#include "core/files/LWFileReader.h"
#include "core/text/LWTXStringArray.h"
#include "core/settings/Singleton.h"
#include "core/files/VirtualLineFile.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

// The C conversion the readers follow, under the C numeric rules.
double CStrtod(const TXString& text) {
  static const locale_t c = ::newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return ::strtod_l(text.c_str(), nullptr, c);
}

bool SameReal(double a, double b) { return (std::isnan(a) && std::isnan(b)) || a == b; }

int Truncated(double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

class FieldReader : public LWDateiLineProcessor {
 public:
  int ProcessLine(LWDatei& file) override {
    for (int field = 0; field < 4; ++field) {
      file.GetFieldText(field);
      file.GetFieldReal(field);
      file.GetFieldInt(field);
      file.GetFieldChar(field);
      file.GetFieldTextConverted(field);
    }
    const TXString line = file.GetCurrentLine();
    LWDatei::FieldAsInt(line, 1);
    LWDatei::FieldAsDimension(line, 1);
    LWDatei::FieldAsHostNumber(line, 2);
    return ++fLines > 256 ? 1 : 0;
  }

 private:
  int fLines = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fs::path& folder = lwfuzz::HostFolder("lwfuzz-settings");
  const fs::path file = folder / "settings.txt";
  lwfuzz::WriteInput(file, data, size);
  const TXString path = NativePath::FromNative(file.string());

  TXStringArray keys{"Width", "fStoredAccuracy", "fUnitsPerInch", "Groesse", "Tuer-Sprossen", "K", ""};
  {
    LWFileReader reader;
    reader.SuppressAlerts();
    if (reader.Open(path) == 0) {
      // The keys the file itself holds: the text before the colon of its first lines.
      TXString line;
      reader.Rewind();
      for (int n = 0; n < 32 && reader.ReadLine(line); ++n) {
        const size_t colon = line.FindExact(":");
        if (colon != TXString::npos) keys.Append(line.Left(colon));
      }
      for (const TXString& key : keys) {
        const TXString text = reader.GetText(key);
        LW_FUZZ_CHECK(reader.GetInt(key) == Truncated(CStrtod(text)));
        TXString found;
        if (!reader.GetTextDefaultFound(key, "").IsEmpty()) {
          found = reader.GetTextDefault(key, "");
          LW_FUZZ_CHECK(SameReal(reader.GetReal(key, -1), CStrtod(found)));
          // A number its type cannot hold reads as the default, never clamped or wrapped.
          const double v = CStrtod(found);
          const bool holdsInt = !std::isnan(v) && v >= INT_MIN && v <= INT_MAX;
          const bool holdsShort = !std::isnan(v) && v >= INT16_MIN && v <= INT16_MAX;
          LW_FUZZ_CHECK(reader.GetIntDefault(key, -1) == (holdsInt ? Truncated(v) : -1));
          LW_FUZZ_CHECK(reader.GetShortDefault(key, 1) == (holdsShort ? Truncated(v) : 1));
        }
        // Only a value that is there can say no or yes against the default.
        LW_FUZZ_CHECK(reader.GetBool(key, true) || !reader.GetBool(key, false));
        reader.GetBoolDefault(key, true, "x");
        reader.GetShortDefault(key, 1);
        reader.GetCharDefault(key, 'c');
        reader.GetDimension(key);
        reader.GetDimensionDefault(key, 1.5, "p");
        reader.GetValue255(key);
      }
      reader.ReadStoredAccuracy();
      reader.ReadUnitsPerInch();
      reader.ReadIsFeetAndInch();
      const int32_t lines = reader.CountLines();
      if (reader.BuildLineTable())
        for (int32_t n = 0; n < lines && n < 64; ++n) reader.GetLineAt(n, line);
      reader.SetText("Width", "12");
      reader.SetText("NewKey", "value");
      reader.GetText("NewKey");
    }
  }
  {
    LWDatei records;
    records.SuppressAlerts();
    if (records.Open(path) == 0) {
      FieldReader fields;
      records.ForEachLineAll(fields);
      records.Rewind();
      for (const TXString& key : keys) {
        if (records.FindLine(key)) records.FindNextLine(key);
      }
      if (records.BuildSortedIndex()) {
        records.SetUseIndex(true);
        for (const TXString& key : keys) records.FindLine(key);
      }
    }
  }
  {
    VirtualLineFileHashComments lines(path);
    LWTXStringArray texts;
    if (lines.Load()) {
      while (!lines.AtEnd() && texts.GetSize() < 64) texts.Append(lines.NextLine());
    }
    texts.SortNumeric();
    // The exchange sort leaves every pair in order.
    LWNummerVergleicher numbers;
    for (size_t i = 1; i < texts.GetSize(); ++i) LW_FUZZ_CHECK(numbers.Compare(texts[i - 1], texts[i]) <= 0);
  }
  DestroyAllSingletons();
  return 0;
}
