/*
 * Turns the stored section texts into finished output lines. AppendTo picks the enabled texts and
 * expands their formulas, WriteLines cuts the result into lines, and WriteLine acts on the markers
 * of each line. Expansion comes before cutting, so line ends and markers that a formula brings in
 * are acted on as well. Write gathers everything in one text first and hands it to the file in a
 * single call.
 */
#include "LWNCBoards/programs/NCBearbeitungOutput.h"

#include <cstring>

#include "LWNCBoards/export/NCExportSettings.h"
#include "formula/NCLogger.h"
#include "core/files/WinFile.h"
#include "formula/FormulaText.h"

bool NCBearbeitungOutput::IsTextEnabled(int32_t kind, const RoutingOutputFlags& flags)
{
    if (kind == 1)
        return flags.IsOn(RoutingOutputFlags::kVerticalDrilling);
    if (kind == 2)
        return flags.IsOn(RoutingOutputFlags::kHorizontalDrilling);
    return true;
}

void NCBearbeitungOutput::AppendTo(TXString& out, const RoutingOutputFlags& flags, NCTools* tools, int16_t precision,
                                   FormulaVariables* variables) const
{
    for (size_t i = 0; i < fTexts.size(); ++i) {
        // The flags choose among several texts; a lone text is written whatever its kind, so a
        // single text of kind 2 appears even with horizontal drilling off.
        if (fTexts.size() > 1 && !IsTextEnabled(GetTextKind(int16_t(i)), flags))
            continue;
        WriteLines(ExpandFormulasInText(fTexts[i], tools, precision, variables), out);
    }
}

bool NCBearbeitungOutput::Write(CrossFile& file, const RoutingOutputFlags& flags, NCTools* tools, int16_t precision,
                                FormulaVariables* variables) const
{
    // Leaves before any expansion, so a closed file causes no template messages to be logged.
    if (!file.IsOpen())
        return false;
    TXString text;
    AppendTo(text, flags, tools, precision, variables);
    if (!text.IsEmpty())
        file.Write(text);
    // A WinFile can report a failed write; for another file type the answer rests on it still
    // being open.
    if (auto* winFile = dynamic_cast<WinFile*>(&file))
        return !winFile->Failed();
    return file.IsOpen();
}

void NCBearbeitungOutput::WriteLines(const TXString& text, TXString& out)
{
    const size_t length = text.GetLength();
    // Every marker starts with "[!": a text without one goes line by line as it is.
    const bool marked = text.FindExact("[!") != TXString::npos;
    size_t start = 0;
    while (start < length) {
        size_t end = start;
        while (end < length && text[end] != '\r' && text[end] != '\n')
            ++end;
        if (marked)
            WriteLine(text.Mid(start, end - start), out);
        else
            out.bytes().append(text.bytes(), start, end - start).append("\r\n");
        // "\r\n" counts as one line end, a lone "\r" or "\n" also as one. "a\n\nb" gives three
        // lines, the middle one empty, while a line end at the very end adds no further line.
        if (end < length && text[end] == '\r' && end + 1 < length && text[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
}

void NCBearbeitungOutput::WriteLine(const TXString& line, TXString& out)
{
    // The order decides when a line holds several markers: a message is logged even if the same
    // line is suppressed, because the rest comes back through here.
    size_t position = line.FindExact("[!ERROR]");
    if (position != TXString::npos) {
        WriteMarkedMessage(line, true, position, "[!ERROR]", "[!ENDERROR]", out);
        return;
    }
    position = line.FindExact("[!WARNING]");
    if (position != TXString::npos) {
        WriteMarkedMessage(line, false, position, "[!WARNING]", "[!ENDWARNING]", out);
        return;
    }
    if (line.FindExact("[!SUPPRESSLINE]") != TXString::npos)
        return;
    position = line.FindExact("[!NOBREAK]");
    if (position != TXString::npos) {
        TXString copy = line;
        copy.Delete(position, std::strlen("[!NOBREAK]"));
        out += copy;
        return;
    }
    out += line;
    out += "\r\n";
}

void NCBearbeitungOutput::WriteMarkedMessage(const TXString& line, bool error, size_t position,
                                             const char* startMarker, const char* endMarker, TXString& out)
{
    TXString message = line.Mid(position + std::strlen(startMarker));
    // Without an end marker the whole remainder of the line is the message.
    const size_t end = message.FindExact(endMarker);
    TXString after;
    if (end != TXString::npos) {
        after = message.Mid(end + std::strlen(endMarker));
        message = message.Left(end);
    }
    if (error)
        LogTemplateError(message);
    else
        LogTemplateWarning(message);
    TXString rest = position > 0 ? line.Left(position) : TXString();
    rest += after;
    // "A[!ERROR]x[!ENDERROR]B" logs "x" and writes "AB". The rest goes round again for further
    // markers; each round removes a start marker, so this ends. A line that was nothing but a
    // message leaves no blank line.
    if (!rest.IsEmpty())
        WriteLine(rest, out);
}
