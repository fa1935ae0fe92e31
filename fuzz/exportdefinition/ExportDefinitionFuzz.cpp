// An export definition of any bytes: its settings read and its code section written over a fixed list of
// three parts onto the clipboard, and the same bytes as a field format. The run must end, write only the
// clipboard, and keep every formatted field within its bounded width; read as a point's text they give
// finite numbers.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "../support/ScratchFile.h"
#include "core/files/WinFile.h"
#include "database/tables/SQLTableList.h"
#include "formula/ExportDataSource.h"
#include "formula/ExportFileParser.h"
#include "formula/ExportOutput.h"
#include "model/partlists/ExportPartList.h"
#include "model/unit/CarcassRecord.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"

namespace {

std::unique_ptr<ExportPartList> Parts()
{
    auto list = std::make_unique<ExportPartList>();
    const char* positions[] = {"1", "1", "2"};
    for (int i = 0; i < 3; ++i) {
        PartListRecord part;
        part.SetPosition(positions[i]);
        part.SetDescription(i == 2 ? "Door" : "Side");
        part.SetDimensions(720 - i, 560, 19);
        part.SetBoardCount(1);
        part.SetGrain(i);
        // An outline mitred on its first edge, the profile kinds and a unit for the keywords that read them.
        for (const WorldPt& p : {WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 50)}) {
            part.AddSegmentPoint(0, WorldPt3(p.x, p.y, 0));
            part.AddSegmentPoint(1, WorldPt3(p.x, p.y == 0 ? -19 : p.y, 19));
            part.AddSegmentPoint(2, WorldPt3(p.x, p.y, 0));
        }
        part.SetBaseDimensions(720, 560, 19);
        part.SetProfileKind(i == 0 ? 3 : i == 1 ? 1 : 0);
        part.SetProfileRawValue(2, 5);
        part.SetUnitId(i);
        part.SetCabinetName(i == 1 ? "Base" : "");
        list->AddPart(part);
    }
    CarcassRecord unit;
    unit.SetName("Base 1");
    unit.SetUnitId("{00000000-0000-0000-0000-000000000001}");
    list->AddUnitData(unit);
    return list;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
      lwfuzz::HostFolder("lw-exportdefinition-fuzz");
      // Article lookups of the parts find an empty catalogue, without an import.
      for (const TXString& name : SQLAllTablesList::TableNames())
          RegisterSQLTableClass(name, nullptr);
      return true;
  }();
  (void)ready;
  const std::string path = (lwfuzz::ScratchFolder("lw-exportdefinition-fuzz") / "input.ef").string();
  if (!lwfuzz::WriteInput(path, data, size))
    return 0;
  WinFile definition(NativePath::FromNative(path), kFileRead);
  ExportFileParser parser(definition);
  parser.ParseSettings();
  std::remove(path.c_str());
  parser.SetOutputKind('C');
  ExportDataSource source(&parser);
  source.SetPartList(Parts());
  const int32_t result = parser.GenOutput(source, ExportOutput::kAsk, nullptr, nullptr);
  LW_FUZZ_CHECK(result == 0);
  LW_FUZZ_CHECK(Host().Environment().clipboardBlock.size() < 64u * 1024 * 1024);

  const std::string format(reinterpret_cast<const char*>(data), size);
  const TXString formatted = parser.FormatValue("1234.5", TXString(format));
  // One conversion of at most 255 characters (plus a few for a huge number) and the literal text.
  LW_FUZZ_CHECK(formatted.GetLength() <= format.size() + 600);

  // The same bytes as a point keyword's text: three finite numbers at most, read inside the text.
  const WorldPt3 point = ParsePoint3(TXString(format));
  LW_FUZZ_CHECK(std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z));
  return 0;
}
