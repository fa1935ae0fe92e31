#include "LWNCBoards/programs/NCTemplateFile.h"

#include "core/files/FileOperations.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"

namespace {

const char* const kCRLF = "\r\n";

// The line is the key, or begins with it and goes on with a blank or a line end.
bool IsMarkerLine(const TXString& line, const TXString& key)
{
    if (!line.BeginsWith(key.view()))
        return false;
    if (line.GetLength() == key.GetLength())
        return true;
    const char next = line.GetAt(key.GetLength());
    return next == ' ' || next == '\t' || next == '\n' || next == '\r';
}

void DropFinalCRLF(TXString& text)
{
    if (text.GetLength() >= 2 && text.GetAt(text.GetLength() - 2) == '\r' && text.GetLast() == '\n')
        text.Truncate(text.GetLength() - 2);
}

}  // namespace

int16_t StopCornerFromWords(const TXString& xWord, const TXString& yWord)
{
    const bool right = xWord == "Rechts" || xWord == "Right";
    const bool back = yWord == "Oben" || yWord == "Hinten" || yWord == "Top" || yWord == "Back";
    return static_cast<int16_t>((right ? kStopRight : kStopLeft) + (back ? kStopBack : kStopFront));
}

TXString GetTemplateExtension() { return GetNameString(kNameTemplateExtension); }

bool TemplateFolderExists(const TXString& path) { return FolderExists(path); }

NCTemplateFile::NCTemplateFile(const TXString& path) : fPath(path), fLines(path) {}

bool NCTemplateFile::Open()
{
    fOpen = fLines.Load();
    return fOpen;
}

bool NCTemplateFile::HasLine(const TXString& word)
{
    if (!fOpen || word.IsEmpty())
        return false;
    fLines.Rewind();
    TXString line;
    while (NextLine(line))
        if (line.BeginsWith(word.view()))
            return true;
    return false;
}

bool NCTemplateFile::FindLine(const TXString& key)
{
    fLines.Rewind();
    return FindLineFromCursor(key);
}

bool NCTemplateFile::FindLineFromCursor(const TXString& key)
{
    TXString line;
    while (NextLine(line))
        if (IsMarkerLine(line, key))
            return true;
    return false;
}

TXString NCTemplateFile::ReadUntil(const TXString& endMarker)
{
    TXString text;
    TXString line;
    while (NextLine(line)) {
        if (line.BeginsWith(endMarker.view())) {
            DropFinalCRLF(text);
            return text;
        }
        // A line of one space stands for an empty line that the template wants kept.
        if (!line.EqualExact(" "))
            text += line;
        text += kCRLF;
    }
    return TXString();
}

TXString NCTemplateFile::GetSection(const TXString& name)
{
    if (!fOpen || name.IsEmpty())
        return TXString();
    const TXString begin = "BEGIN " + name;
    if (!FindLine(begin))
        return TXString();
    TXString body = ReadUntil("END " + name);
    // A body closed by a bare "END" line.
    if (body.IsEmpty() && FindLine(begin))
        body = ReadUntil("END");
    return body;
}

bool NCTemplateFile::HasSection(const TXString& name)
{
    if (!fOpen || name.IsEmpty())
        return false;
    return FindLine("BEGIN " + name);
}

TXString NCTemplateFile::ReadNextMacro()
{
    TXString line;
    bool found = false;
    while (NextLine(line))
        if (line.BeginsWith("BEGIN MACRO")) {
            found = true;
            break;
        }
    if (!found)
        return TXString();
    TXString text = line + kCRLF;
    while (NextLine(line)) {
        if (line.BeginsWith("END MACRO"))
            break;
        text += line;
        text += kCRLF;
    }
    return text;
}

TXStringArray NCTemplateFile::GetMacros()
{
    TXStringArray macros;
    fLines.Rewind();
    for (TXString macro = ReadNextMacro(); !macro.IsEmpty(); macro = ReadNextMacro())
        macros.Append(macro);
    return macros;
}

TXString NCTemplateFile::GetValueOfLine(const TXString& line)
{
    // The system code page has no double-byte characters, so the first ":" byte is the colon.
    const size_t colon = line.Find(':');
    TXString value = colon == TXString::npos ? line : line.Mid(colon + 1);
    value.Trim(" \t");
    return value;
}

TXString NCTemplateFile::GetSetting(const TXString& key, const TXString& defaultValue)
{
    if (!fOpen || key.IsEmpty())
        return defaultValue;
    fLines.Rewind();
    TXString line;
    while (NextLine(line))
        if (line.BeginsWith(key.view()))
            return GetValueOfLine(line);
    return defaultValue;
}

int16_t NCTemplateFile::GetStopCorner()
{
    return StopCornerFromWords(GetSetting("ANSCHLAG-X:", TXString()), GetSetting("ANSCHLAG-Y:", TXString()));
}

TXString NCTemplateFile::GetDosFormat()
{
    if (HasLine("DOS-FORMAT"))
        return "X*****NN.X**";
    return GetSetting("OLD-FORMAT:", TXString());
}

int16_t NCTemplateFile::GetMinLochreihe()
{
    const TXString value = GetSetting("MINLOCHREIHE:", TXString());
    if (value.IsEmpty())
        return 2;
    return static_cast<int16_t>(value.atoi());
}
