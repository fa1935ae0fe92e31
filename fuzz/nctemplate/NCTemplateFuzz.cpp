// Bytes as a machine template: loaded whole (tool folder beside it), its settings handed out and applied
// back, its program start and list sections filled as a header and written with their markers, the three
// list sections cut and written as list files for two programs, its lines as markers alone, and the
// bytes as an export-format group file and group lines. Then a board with one machining of every kind
// goes through every section writer of the loaded template into memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportFormat.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/programs/NCLineNumberer.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCMachineTemplate.h"
#include "LWNCBoards/programs/NCProgramLists.h"
#include "LWNCBoards/programs/NCVariableReplacer.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "LWNCBoards/programs/NCWorkpieceOutputs.h"
#include "../../tests/LWNCBoards/NCAllKindsBoard.h"
#include "sdk/NativePath.h"

namespace {

// The program of the board, the workpiece sections it does not reach, and the template's texts unchanged.
void WriteAllKinds(NCMachineTemplate& tmpl)
{
  const TXString before = tmpl.GetSectionText("BOHRUNG_VERT");
  auto board = AllKindsBoard();
  board->PrepareForExport(tmpl);
  NCWorkpieceOutputs outputs;
  outputs.Build(*board, tmpl, nullptr, "P1");
  RoutingOutputFlags flags;
  TXString program;
  for (int32_t i = 0; i < outputs.GetCount() && program.GetLength() < (1u << 22); ++i)
    outputs.GetAt(i).AppendTo(program, flags, nullptr, 2, nullptr);
  const TXString definitions = board->BuildPolyDefinitions(tmpl);
  const NCUnitEntry unit{"Unit", 2};
  tmpl.WriteWerkstueckMain(*board, nullptr, &unit, definitions);
  tmpl.WriteWerkstueckSyncFormat(*board, nullptr, &unit, definitions);
  tmpl.WriteWerkstueckRueckseite(*board, nullptr, nullptr, definitions);
  tmpl.WriteFormatierung(*board, nullptr, &unit);
  for (int32_t i = 0; i < board->GetMachiningCount(); ++i)
    if (NCBearbeitung* m = board->GetMachining(i)) {
      auto change = m->WriteToolChange(tmpl, nullptr);
      auto written = m->Write(tmpl, nullptr);
    }
  LW_FUZZ_CHECK(tmpl.GetSectionText("BOHRUNG_VERT").EqualExact(before.view()));
  tmpl.ForgetVertexCounters();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto folder = lwfuzz::HostFolder("lw-nctemplate-fuzz");
  const std::string native = (folder / "input.tmpl").string();
  if (!lwfuzz::WriteInput(native, data, size))
    return 0;
  {
    NCExportSettings settings;
    settings.templateInfo.templateFile = NativePath::FromNative(native);
    settings.templateInfo.SetSubfolders("Fuzz");
    NCMachineTemplate tmpl;
    tmpl.Load(settings);
    LW_FUZZ_CHECK(tmpl.GetTools() != nullptr);

    NCTextPairList pairs;
    tmpl.ExportSettings(pairs);
    LW_FUZZ_CHECK(pairs.GetCount() == 25);
    tmpl.ApplySettings(pairs);
    LW_FUZZ_CHECK(tmpl.GetTools() != nullptr);

    const NCReplacerContext context = tmpl.MakeReplacerContext();
    RoutingOutputFlags flags;
    for (const char* name : {"PRGSTART", "ARBEITSINFO", "ZUSCHNITTSINFO", "PRODUKTIONSLISTE"}) {
      TXString text = tmpl.GetSectionText(name).Left(4096);
      HeaderFooterReplacer(context).Replace(text);
      NCBearbeitungOutput out(text.Left(1 << 16));
      TXString written;
      out.AppendTo(written, flags, context.tools, tmpl.GetFormulaPrecision(), nullptr);
    }
    {
      NCProgramLists lists(tmpl.GetSectionText("ARBEITSINFO").Left(4096),
                           tmpl.GetSectionText("ZUSCHNITTSINFO").Left(4096),
                           tmpl.GetSectionText("PRODUKTIONSLISTE").Left(4096), settings);
      lists.SetListName("Fuzz");
      const NCUnitEntry unit{"Unit", 2};
      for (const char* id : {"OBJ-1", "OBJ-1-H"}) {
        NCWerkstueck ws(600, 300, 19, NCPolyLineSegmentList(), "Side", "Out", "MAT", 1, 1, "EL", 1, "ER", 1, "EB",
                        1, "EF", 1, id, false, false, "", "", "", "", "", "", "U1", "P1");
        lists.AddProgram(ws, id, &unit, settings, TXString("C:\\Export\\") + id + ".nc", false);
      }
      const std::string list = (folder / "list.txt").string();
      const TXString listPath = NativePath::FromNative(list);
      lists.WriteWorkInfo(listPath, tmpl);
      lists.WriteCuttingInfo(listPath, tmpl);
      lists.WriteProductionList(listPath, tmpl);
      LW_FUZZ_CHECK(lists.GetWorkInfoList().size() == 2);
      std::remove(list.c_str());
    }
    TXString lines;
    NCBearbeitungOutput::WriteLines(TXString(reinterpret_cast<const char*>(data), size), lines);
    LW_FUZZ_CHECK(lines.GetLength() <= 2 * size + 2);

    // The same bytes as an .efgroup file and as the lines of an EFGROUP section.
    NCExportFormatList formats;
    NCEFProcessListFile(NativePath::FromNative(native), formats).Read();
    TXStringArray sectionLines;
    size_t start = 0;
    const std::string& all = lines.bytes();
    while (start < all.size() && sectionLines.GetSize() < 4096) {
      size_t end = all.find("\r\n", start);
      if (end == std::string::npos)
        end = all.size();
      sectionLines.Append(TXString(all.substr(start, end - start)));
      start = end + 2;
    }
    NCEFProcessListFile::ParseExportFormatLines(sectionLines, formats);
    NCExportFormatList copy = formats;
    LW_FUZZ_CHECK(copy.GetCount() == formats.GetCount());

    WriteAllKinds(tmpl);
  }
  std::remove(native.c_str());
  NCLogger::Instance().Clear();
  ResetLineNumbers();
  return 0;
}
