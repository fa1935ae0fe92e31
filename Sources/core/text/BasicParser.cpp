#include "core/text/BasicParser.h"

#include <algorithm>

#include "core/files/LWLogger.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "sdk/CharSets.h"

namespace {

// Case-insensitive (A-Z) comparison of count bytes.
bool EqualFolded(const char* a, const char* b, size_t count)
{
    for (size_t i = 0; i < count; ++i)
        if (FoldAZ(a[i]) != FoldAZ(b[i]))
            return false;
    return true;
}

bool IsLineBreak(char ch)
{
    return ch == '\r' || ch == '\n';
}

// Puts the path into the message text at its "%s"; the path is data and never a format.
TXString AccessErrorText(const TXString& path)
{
    TXString padded;
    for (char ch : path.bytes()) {
        if (ch == '\\')
            padded += " \\ ";
        else if (ch == '/')
            padded += " / ";
        else
            padded += ch;
    }
    TXString text = GetMessageString(kMsgErrorAccessing);
    size_t at = text.FindExact("%s");
    if (at == TXString::npos)
        return text + " <" + padded + ">";
    text.Delete(at, 2);
    text.Insert(at, padded.view());
    return text;
}

}  // namespace

int32_t BasicParser::Open(const TXString& path)
{
    return ReadFile(path);
}

int32_t BasicParser::ReadFile(const TXString& path)
{
    DropText();
    fPath = path;
    bool ok = false;
    auto file = OpenWinFileQuiet(path, kFileRead);
    if (file->IsOpen()) {
        int32_t length = file->GetLength();
        if (length > 0) {
            fText.assign(static_cast<size_t>(length), '\0');
            int32_t got = file->Read(fText.data(), length);
            ok = got == length;
        }
        file->Close();
    }
    if (!ok) {
        if (fAlertOnFailure)
            AlertCritical(AccessErrorText(path), TXString());
        DropText();
        return -1;
    }
    fCapacity = fText.size() + kSpareBytes;
    fLoaded = true;
    return 0;
}

int32_t BasicParser::Reload()
{
    TXString path = fPath;
    return ReadFile(path);
}

void BasicParser::DropText()
{
    fText.clear();
    fSlots.clear();
    fLoaded = false;
    fLineTable = false;
    fSortedIndex = false;
    fLineCount = -1;
    fLineWidth = -1;
    fCursor = 0;
    fCursorSet = false;
    fAtEnd = true;
    fLineNumber = 0;
    fCapacity = 0;
}

bool BasicParser::ScanText(const std::string& search, TXString& out, bool stopAtLineEnd, size_t maxLength)
{
    const std::string& text = fText;
    // The text ends at its first NUL, as a C text would.
    size_t textEnd = text.find('\0');
    if (textEnd == std::string::npos)
        textEnd = text.size();
    const size_t n = search.size();
    for (size_t at = 0; at + n <= textEnd; ++at) {
        if (!EqualFolded(text.data() + at, search.data(), n))
            continue;
        if (at != 0 && !IsLineBreak(text[at - 1]))
            continue;
        size_t start = at + n;
        size_t end = start;
        while (end < textEnd && !(stopAtLineEnd && IsLineBreak(text[end])))
            ++end;
        out = TXString(text.substr(start, std::min(end - start, maxLength)));
        return true;
    }
    return false;
}

bool BasicParser::FindInSlots(const std::string& search, TXString& out, size_t maxLength)
{
    const size_t n = search.size();
    if (fSortedIndex) {
        size_t lo = 0, hi = fSlots.size();
        while (lo < hi) {
            size_t mid = lo + (hi - lo) / 2;
            const std::string& slot = fSlots[mid];
            TXString head(slot.substr(0, n));
            int c = head.CompareNoCase(search);
            if (c == 0 && slot.size() >= n) {
                out = TXString(slot.substr(n, maxLength));
                return true;
            }
            if (c < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        return false;
    }
    // A line table without the sorted index: every slot is a line of its own.
    for (const std::string& slot : fSlots) {
        if (slot.size() >= n && EqualFolded(slot.data(), search.data(), n)) {
            out = TXString(slot.substr(n, maxLength));
            return true;
        }
    }
    return false;
}

bool BasicParser::FindValue(const TXString& key, TXString& out, bool stopAtLineEnd, const TXString& prefix, size_t maxLength)
{
    out.Clear();
    if (!fLoaded || key.IsEmpty())
        return false;
    std::string search = prefix.bytes() + key.bytes() + ":";
    if (search.size() > kMaxSearchText)
        return false;
    if (fSortedIndex && !fUseIndex)
        return false;
    if (fUseIndex && !fSortedIndex)
        BuildSortedIndex();
    if (fLineTable)
        return FindInSlots(search, out, maxLength);
    return ScanText(search, out, stopAtLineEnd, maxLength);
}

TXString BasicParser::MakeUmlautKey(const TXString& key)
{
    TXString result = key;
    result.ReplaceExact("oe", "\x9A");
    result.ReplaceExact("ae", "\x8A");
    result.ReplaceExact("ue", "\x9F");
    result.ReplaceExact("ss", "\xA7");
    result.ReplaceExact("Oe", "\x85");
    result.ReplaceExact("Ae", "\x80");
    result.ReplaceExact("Ue", "\x86");
    // Two keys whose "ss" is a real double s.
    if (result == TXString("T\x9Fr-Spro\xA7" "en"))
        result = TXString("T\x9Fr-Sprossen");
    else if (result == TXString("M\x9A" "belKla\xA7" "e"))
        result = TXString("M\x9A" "belKlasse");
    return result;
}

TXString& BasicParser::GetValue(const TXString& key, TXString& out, bool stopAtLineEnd, size_t maxLength)
{
    if (FindValue(key, out, stopAtLineEnd, TXString(), maxLength))
        return out;
    TXString umlautKey = MakeUmlautKey(key);
    if (!umlautKey.EqualExact(key.view()) && FindValue(umlautKey, out, stopAtLineEnd, TXString(), maxLength))
        return out;
    TXString hostKey(charsets::Cp1252ToMacRoman(umlautKey.view()));
    if (!hostKey.EqualExact(umlautKey.view()) && !hostKey.EqualExact(key.view()))
        FindValue(hostKey, out, stopAtLineEnd, TXString(), maxLength);
    return out;
}

bool BasicParser::HasKey(const TXString& key)
{
    TXString value;
    if (FindValue(key, value))
        return true;
    TXString umlautKey = MakeUmlautKey(key);
    if (FindValue(umlautKey, value))
        return true;
    return FindValue(TXString(charsets::Cp1252ToMacRoman(umlautKey.view())), value);
}

const char* BasicParser::GetValuePtr(const TXString& key, bool withFallbacks)
{
    TXString value;
    if (withFallbacks) {
        GetValue(key, value);
        fSecondResult = value.bytes();
        return fSecondResult.c_str();
    }
    FindValue(key, value);
    fFirstResult = value.bytes();
    return fFirstResult.c_str();
}

TXString& BasicParser::GetValueInto(const TXString& key, TXString& out, bool withFallbacks)
{
    if (withFallbacks)
        return GetValue(key, out);
    FindValue(key, out);
    return out;
}

char BasicParser::GetFirstChar(const TXString& key)
{
    TXString value;
    GetValue(key, value);
    return value.GetAt(0);
}

char BasicParser::GetFirstCharDefault(const TXString& key, const TXString& defaultText)
{
    TXString value;
    if (!FindValue(key, value))
        value = defaultText;
    return value.GetAt(0);
}

int32_t BasicParser::SetValue(const TXString& key, const TXString& value)
{
    if (!fLoaded || key.IsEmpty())
        return -1;
    std::string search = key.bytes() + ":";
    std::string& text = fText;
    size_t at = 0;
    for (;;) {
        at = text.find(search, at);
        if (at == std::string::npos || at == 0 || static_cast<uint8_t>(text[at - 1]) < 0x20)
            break;
        ++at;
    }
    std::string edited;
    if (at != std::string::npos) {
        size_t start = at + search.size();
        size_t end = start;
        while (end < text.size() && !IsLineBreak(text[end]) && text[end] != '\0')
            ++end;
        edited = text.substr(0, start) + value.bytes() + text.substr(end);
    } else {
        size_t textEnd = text.find('\0');
        edited = text.substr(0, textEnd) + "\r\n" + search + value.bytes();
    }
    // The text may grow only into the room kept at load.
    if (edited.size() > fCapacity)
        return -1;
    text = std::move(edited);
    fLineCount = -1;
    fLineWidth = -1;
    return 0;
}

int32_t BasicParser::Save()
{
    if (!fLoaded)
        return -1;
    // The file must exist: probe without creating, then rewrite it.
    if (!OpenWinFileChecked(fPath, kFileWrite))
        return -1;
    ReplacementFile file(fPath);
    size_t textEnd = fText.find('\0');
    if (textEnd == std::string::npos)
        textEnd = fText.size();
    file.Write(fText.data(), static_cast<int32_t>(textEnd));
    if (!file.Commit()) {
        LWLogger::Instance().AddMessage("The file could not be written " + file.GetErrorText());
        return -1;
    }
    return 0;
}

int32_t BasicParser::CountLines()
{
    if (fLineCount != -1)
        return fLineCount;
    fLineCount = 0;
    fLineWidth = 1;
    if (!fLoaded)
        return fLineCount;
    if (fLineTable) {
        fLineCount = static_cast<int32_t>(fSlots.size());
        return fLineCount;
    }
    const std::string& text = fText;
    size_t textEnd = text.find('\0');
    if (textEnd == std::string::npos)
        textEnd = text.size();
    char separator = text.find('\r') < textEnd ? '\r' : '\n';
    int32_t widest = 0;
    size_t pos = 0;
    while (pos < textEnd) {
        size_t end = text.find(separator, pos);
        if (end == std::string::npos || end > textEnd)
            end = textEnd;
        uint8_t first = static_cast<uint8_t>(text[pos]);
        if (first != '#' && first >= '!')
            ++fLineCount;
        if (first != '#')
            widest = std::max(widest, static_cast<int32_t>(end - pos));
        pos = end + 1;
        while (pos < textEnd && static_cast<uint8_t>(text[pos]) < ' ')
            ++pos;
    }
    fLineWidth = widest + 1;
    return fLineCount;
}

bool BasicParser::BuildLineTable()
{
    if (fLineTable)
        return true;
    if (!fLoaded)
        return false;
    CountLines();
    const size_t width = static_cast<size_t>(std::max(fLineWidth, 1));
    std::vector<std::string> slots;
    Rewind();
    TXString line;
    while (ReadLine(line)) {
        uint8_t first = line.GetByte(0);
        if (first == '#' || first < '!')
            continue;
        slots.push_back(line.bytes().substr(0, width - 1));
    }
    fSlots = std::move(slots);
    fLineTable = true;
    fLineCount = static_cast<int32_t>(fSlots.size());
    // The table replaces the text: fixed-width slots, each NUL-terminated.
    fText.assign(fSlots.size() * width, '\0');
    for (size_t i = 0; i < fSlots.size(); ++i)
        fText.replace(i * width, fSlots[i].size(), fSlots[i]);
    Rewind();
    return true;
}

bool BasicParser::BuildSortedIndex()
{
    if (fSortedIndex)
        return true;
    if (!BuildLineTable())
        return false;
    std::stable_sort(fSlots.begin(), fSlots.end(),
                     [](const std::string& a, const std::string& b) { return TXString(a).CompareNoCase(b) < 0; });
    const size_t width = static_cast<size_t>(std::max(fLineWidth, 1));
    fText.assign(fSlots.size() * width, '\0');
    for (size_t i = 0; i < fSlots.size(); ++i)
        fText.replace(i * width, fSlots[i].size(), fSlots[i]);
    fSortedIndex = true;
    return true;
}

bool BasicParser::GetLineAt(int32_t n, TXString& out)
{
    out.Clear();
    if (!fLoaded || n < 0)
        return false;
    if (fLineTable) {
        if (static_cast<size_t>(n) >= fSlots.size())
            return false;
        out = TXString(fSlots[static_cast<size_t>(n)]);
        return true;
    }
    const std::string& text = fText;
    size_t textEnd = text.find('\0');
    if (textEnd == std::string::npos)
        textEnd = text.size();
    char separator = text.find('\r') < textEnd ? '\r' : '\n';
    size_t pos = 0;
    int32_t index = 0;
    while (pos < textEnd) {
        // CR LF is one line end.
        if (separator == '\r' && text[pos] == '\n')
            ++pos;
        size_t end = text.find(separator, pos);
        if (end == std::string::npos || end >= textEnd)
            return false;  // a last line without a separator is not found
        if (text[pos] != '#') {
            if (index == n) {
                out = TXString(text.substr(pos, end - pos));
                return true;
            }
            ++index;
        }
        pos = end + 1;
    }
    return false;
}

void BasicParser::Rewind()
{
    fCursor = 0;
    fCursorSet = true;
    fAtEnd = !fLoaded;
    fLineNumber = 0;
}

bool BasicParser::AtEnd() const
{
    return !fLoaded || !fCursorSet || fAtEnd;
}

bool BasicParser::ReadLine(TXString& out)
{
    out.Clear();
    if (fLineTable) {
        if (fLineNumber < 0 || static_cast<size_t>(fLineNumber) >= fSlots.size())
            return false;
        out = TXString(fSlots[static_cast<size_t>(fLineNumber++)]);
        return true;
    }
    if (fAtEnd || !fCursorSet || !fLoaded)
        return false;
    const std::string& text = fText;
    // The text ends at its first NUL; scanning only up to the line end keeps a walk over all lines linear.
    const size_t size = text.size();
    size_t end = fCursor;
    while (end < size && text[end] != '\0' && !IsLineBreak(text[end]))
        ++end;
    std::string line = text.substr(fCursor, end - fCursor);
    while (end < size && IsLineBreak(text[end]))
        ++end;
    fCursor = end;
    if (fCursor >= size || text[fCursor] == '\0')
        fAtEnd = true;
    if (line.empty())
        return false;
    out = TXString(std::move(line));
    ++fLineNumber;
    return true;
}

bool BasicParser::IsBlankOrComment(const char* line)
{
    if (!line || !*line || *line == '#')
        return true;
    for (const char* p = line; *p; ++p)
        if (*p != ' ' && *p != '\t')
            return false;
    return true;
}

bool BasicParser::IsNotComment(const char* line)
{
    return line && *line != '#';
}

void BasicParser::RemoveQuotes(TXString& text)
{
    text.ReplaceExact("\"", "");
}
