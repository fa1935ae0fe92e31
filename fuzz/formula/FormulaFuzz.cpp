// The formula language, formulas and counting loops in texts, template FOR loops and export definition
// settings. The first byte chooses the reader; the rest is its text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "../support/FuzzCheck.h"
#include "../support/ScratchFile.h"
#include "formula/NCLogger.h"
#include "core/files/WinFile.h"
#include "formula/ControlStructureParser.h"
#include "formula/ExportFileParser.h"
#include "formula/FormulaParser.h"
#include "formula/FormulaText.h"
#include "sdk/NativePath.h"

namespace {

// The formula is handed over as a C string, so it ends at the first zero byte of the input. That
// is why the rest text is measured against that length and not against text.size().
void FuzzEvaluate(const std::string& text)
{
    FormulaVariables variables;
    FormulaParser parser;
    const int16_t code = parser.Evaluate(text.c_str(), nullptr, &variables);
    // Zero is success; the accepted errors are -33 to -20 and -99, so -19 or -34 would fail here.
    LW_FUZZ_CHECK(code == 0 || (code >= -33 && code <= -20) || code == -99);
    LW_FUZZ_CHECK(parser.ResultText().GetLength() <= kFormulaMaxTextLength);
    // The depth is read without a parser object, so a level left behind by an error return would
    // still count for the next input.
    LW_FUZZ_CHECK(FormulaNestingGuard::Depth() == 0);
    // The rest text lies inside the formula.
    LW_FUZZ_CHECK(parser.GetRestText().GetLength() <= std::char_traits<char>::length(text.c_str()));
    // Second run on the same parser, now rounding and without variables. Its result is not
    // compared; it only has to end.
    parser.SetDecimals(2);
    parser.Evaluate(text.c_str(), nullptr, nullptr);
    // The short way for plain values answers what the parser gives, or leaves the text to it.
    TXString plain;
    const char* rest = nullptr;
    if (FormulaParser::ReadPlainValue(text.c_str(), plain, rest)) {
        // A fresh parser is needed because the one above has its decimals set to 2, which could
        // change the result text.
        FormulaParser check;
        LW_FUZZ_CHECK(check.Evaluate(text.c_str(), nullptr, nullptr) == 0);
        LW_FUZZ_CHECK(check.ResultText().bytes() == plain.bytes());
        LW_FUZZ_CHECK(check.GetRestText().bytes() == rest);
    }
}

void FuzzLoops(const std::string& text)
{
    FormulaVariables variables;
    const TXString out = ExpandCountingLoops(TXString(text), nullptr, -1, &variables);
    // The bound is a constant, independent of the input's length, so a short text with large or
    // nested loops must meet it too.
    LW_FUZZ_CHECK(out.GetLength() <= 2 * kFormulaExpansionBytes);
    LW_FUZZ_CHECK(FormulaNestingGuard::Depth() == 0);
}

// Parse leaves the two loop tags out of its parts, Split returns them as well. With 4 bytes
// before, a 10-byte tag, 8 of body, a 6-byte end tag and 2 after, Parse accounts for 14 of 30
// bytes and Split for all 30.
void FuzzTemplateLoop(const std::string& text)
{
    ControlStructureParser parser;
    if (parser.Parse(TXString(text))) {
        LW_FUZZ_CHECK(parser.GetTextBefore().GetLength() + parser.GetBody().GetLength() +
                          parser.GetTextAfter().GetLength() <=
                      text.size());
    }
    if (parser.Split(TXString(text))) {
        LW_FUZZ_CHECK(parser.GetTextBefore().GetLength() + parser.GetForTag().GetLength() +
                          parser.GetBody().GetLength() + parser.GetEndForTag().GetLength() +
                          parser.GetTextAfter().GetLength() ==
                      text.size());
    }
}

void FuzzSettings(const uint8_t* data, size_t size)
{
    const std::string path = (lwfuzz::ScratchFolder("lw-formula-fuzz") / "input.ef").string();
    if (!lwfuzz::WriteInput(path, data, size))
        return;
    WinFile definition(NativePath::FromNative(path), kFileRead);
    ExportFileParser parser(definition);
    LW_FUZZ_CHECK(parser.ParseSettings() == 0);
    std::remove(path.c_str());
    // The template may be one byte longer than the input: 10 bytes in, at most 11 out.
    LW_FUZZ_CHECK(parser.GetTemplateText().size() <= size + 1);
    LW_FUZZ_CHECK(parser.GetFieldDelimiter().size() <= ExportFileParser::kMaxFieldDelimiter);
    LW_FUZZ_CHECK(parser.GetReplaceCount() <= ExportFileParser::kMaxReplacePairs);
    LW_FUZZ_CHECK(parser.GetOptionalFields().size() <= ExportFileParser::kMaxOptional);
    LW_FUZZ_CHECK(parser.GetConnectGroups().size() <= ExportFileParser::kMaxConnect);
    const int32_t length = static_cast<int32_t>(parser.GetTemplateText().size());
    // A start equal to the length is valid and leaves nothing after it.
    LW_FUZZ_CHECK(parser.GetCodeStart() <= length && parser.GetBoardStart() <= length);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Without a first byte there is no reader to choose, and size - 1 would wrap around.
  if (size == 0)
    return 0;
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // A first byte of 6 leaves 2 and runs the template loop. Reordering the cases or changing the
  // divisor sends saved inputs to other readers.
  switch (data[0] % 4) {
  case 0: FuzzEvaluate(text); break;
  case 1: FuzzLoops(text); break;
  case 2: FuzzTemplateLoop(text); break;
  default: FuzzSettings(data + 1, size - 1); break;
  }
  // The log of one input is not kept for the next.
  NCLogger::Instance().Clear();
  return 0;
}
