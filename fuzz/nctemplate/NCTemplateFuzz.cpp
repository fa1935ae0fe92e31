// Bytes as a machine template: loaded whole (tool folder beside it), its settings handed out and applied
// back, its program start and list sections filled as a header and written with their markers, its lines
// as markers alone, and the bytes as an export-format group file and group lines.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "LWNCBoards/NCBearbeitungOutput.h"
#include "LWNCBoards/NCExportFormat.h"
#include "LWNCBoards/NCExportSettings.h"
#include "LWNCBoards/NCLineNumberer.h"
#include "LWNCBoards/NCLogger.h"
#include "LWNCBoards/NCMachineTemplate.h"
#include "LWNCBoards/NCVariableReplacer.h"
#include "sdk/NativePath.h"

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
  }
  std::remove(native.c_str());
  NCLogger::Instance().Clear();
  ResetLineNumbers();
  return 0;
}
