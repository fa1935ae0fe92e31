// Machine template text: as a template file (typed getters, settings, sections, macros, the macro list
// built and its calls expanded, line numbers in its format), as a variable file, and as the key/value
// text of NC information records.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/HostFolder.h"
#include "model/partlists/CNCInfo.h"
#include "LWNCBoards/export/NCGenericVariables.h"
#include "LWNCBoards/programs/NCLineNumberer.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCTemplateFile.h"
#include "LWNCBoards/programs/NCTemplateMacro.h"
#include "core/files/LWDatei.h"
#include "core/files/LWFileReader.h"
#include "sdk/NativePath.h"

namespace {

// The file at path holds the same bytes as text, so the text's length can bound what the file's
// getters return.
void AsTemplate(const TXString& path, const TXString& text)
{
    NCTemplateFile file(path);
    if (!file.Open())
        return;
    // The results of these getters are dropped: the calls only have to get through whatever the
    // file holds. The stop corner is the exception, as it must be one of four codes for any input.
    file.GetExtension();
    file.GetBoolTrueWord();
    file.GetBoolFalseWord();
    const int16_t stop = file.GetStopCorner();
    LW_FUZZ_CHECK(stop == 3 || stop == 6 || stop == 9 || stop == 12);
    file.GetDosFormat();
    file.SortOutputByString();
    file.GetMinLochreihe();
    file.GetDescription();
    file.GetVariables();
    file.GetExportFormat();

    std::vector<TXString> sections;
    // The empty name takes the same path as the real ones, and a section that is absent still adds
    // its returned body to the list.
    for (const char* name : {"WERKSTUECK", "WERKSTUECKMAIN", "BOHRUNG_VERT", "PROGRAMMENDE", ""}) {
        const TXString body = file.GetSection(name);
        LW_FUZZ_CHECK(body.GetLength() <= text.GetLength());
        file.HasSection(name);
        sections.push_back(body);
    }

    const TXStringArray macros = file.GetMacros();
    const NCTemplateMacroList list(macros);
    LW_FUZZ_CHECK(list.GetCount() == macros.GetSize());
    // The whole input joins only now, after the five sections, so that macro calls outside those
    // sections are expanded too.
    sections.push_back(text);
    // Expansion works in place through the reference, so the numbering loop further down sees the
    // expanded bodies. Calls can multiply the length, hence a fixed limit here instead of the
    // input's size.
    for (TXString& body : sections) {
        list.ExpandCalls(body);
        LW_FUZZ_CHECK(body.GetLength() <= NCTemplateMacroList::kMaxTextBytes);
    }

    // Start, increment and format are kept outside this function and have to be set before the
    // first replacement.
    SetLineNumberStart(10);
    SetLineNumberIncrement(file.GetSetting("LINE_NUMBER_INCREMENT:", "10").atoi());
    SetLineNumberFormat(file.GetSetting("LINE_NUMBER_FORMAT:", TXString()));
    // An expanded body may be as long as kMaxTextBytes; the cut to 4096 bounds the work per
    // section.
    for (const TXString& body : sections)
        ReplaceLineNumbers("[?LINE_NUMBER]", body.Left(4096));
}

void AsVariableFile(const TXString& path, const TXString& text)
{
    LWDatei file;
    file.SuppressAlerts();
    // Open gives 0 on success here, whereas the template file's Open gives true.
    if (file.Open(path) != 0)
        return;
    NCGenericVariables variables;
    NCGenericVariableReader reader(variables);
    file.ForEachLine(reader);
    // The checks below run on the copy, so Assign has to carry over values and choices, not just
    // the count.
    NCGenericVariables copies;
    copies.Assign(variables);
    LW_FUZZ_CHECK(copies.GetCount() == variables.GetCount());
    for (size_t i = 0; i < copies.GetCount(); ++i) {
        const TXString output = copies.Get(i)->GetOutputValue();
        // Only boolean variables with choices are held to "0" or "1"; for other types the cast
        // gives null and the output is free.
        if (copies.Get(i)->HasChoices() && dynamic_cast<NCBooleanVariable*>(copies.Get(i)))
            LW_FUZZ_CHECK(output.EqualExact("0") || output.EqualExact("1"));
    }
    const TXString replaced = copies.ReplaceAll(text.Left(4096));
    LW_FUZZ_CHECK(replaced.GetLength() <= NCGenericVariables::kMaxTextBytes);
}

void AsInfoKeys(const TXString& path)
{
    LWFileReader reader(path, false);
    for (const char* prefix : {"", "Korpus"}) {
        // A fresh record for each prefix keeps keys read under "" from showing up under "Korpus".
        CNCInfo info;
        info.ReadKeys(reader, prefix);
        LW_FUZZ_CHECK(info.GetFrontMacro().GetParameterCount() <= NCMacroSpec::kMaxParameters);
        LW_FUZZ_CHECK(info.GetBackMacro().GetParameterCount() <= NCMacroSpec::kMaxParameters);
        CNCInfo merged = info;
        // The differences are marked before ApplyEdits takes the record, here against its own
        // source and a default record.
        merged.MarkDifferences(info, CNCInfo());
        info.ApplyEdits(merged, true, true, true);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string native = (lwfuzz::HostFolder("lw-nctemplatefile-fuzz") / "input.tmpl").string();
  if (!lwfuzz::WriteInput(native, data, size))
    return 0;
  const TXString path = NativePath::FromNative(native);
  const TXString text(reinterpret_cast<const char*>(data), size);
  AsTemplate(path, text);
  AsVariableFile(path, text);
  AsInfoKeys(path);
  // Each of the three readers opens the file by its path, so it can go only after the last one.
  std::remove(native.c_str());
  // The log and the counter live for one export; here for one input.
  NCLogger::Instance().Clear();
  // Otherwise numbering set by one input could change the result of the next.
  ResetLineNumbers();
  return 0;
}
