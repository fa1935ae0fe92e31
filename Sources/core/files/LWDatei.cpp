/*
 * Searches and walks copy one record of the loaded file into fCurrentLine, and the field getters
 * cut their answers out of that copy. FindLine goes through the sorted index when the constructor
 * managed to build one, otherwise it reads line by line from the top. FindNextLine and the walks
 * use that same read position, so mixing them on one object moves the place where the next read
 * goes on. GetFieldOfLine does the cutting for both the member getters and the static FieldAs
 * helpers, which need no current record. A subclass that overrides GetFieldText changes the
 * numeric getters too, as they call it virtually.
 */
#include "core/files/LWDatei.h"

#include <algorithm>
#include <climits>

#include "core/text/MillimetreText.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"

namespace {

// atoi of the text; C leaves an int overflow undefined, so it is held at the int limits.
int AtoiInRange(const TXString& text)
{
    // The clamp works on the wide value before the cast: 3000000000 comes out as 2147483647
    // instead of wrapping to a negative number.
    const long long value = text.atoi();
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

bool IsLineEnd(char ch)
{
    // A NUL ends a line too, so a field scan stops at a NUL inside the text even when the length
    // goes on.
    return ch == '\r' || ch == '\n' || ch == '\0';
}

// Folds the ASCII letters A to Z and leaves other bytes as they are, so upper and lower case
// umlauts stay different.
char FoldByte(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// The record's place relative to the key: <0 the record sorts before, 0 it holds the key, >0 after.
int CompareRecordToKey(const TXString& line, const TXString& key)
{
    // For the key "M1" the record "M10" agrees on both bytes, then shows "0", which is not below
    // "!", and gives 1; "M1" followed by a TAB gives 0. Bytes are compared, not numbers, so "M10"
    // sorts before "M8".
    for (size_t i = 0; i < key.GetLength(); ++i) {
        // Unsigned, because a signed char would put the bytes from 0x80 up before the ASCII
        // letters.
        const auto a = static_cast<unsigned char>(FoldByte(line.GetAt(i)));
        const auto b = static_cast<unsigned char>(FoldByte(key.GetAt(i)));
        if (i >= line.GetLength())
            return -1;
        if (a != b)
            return a < b ? -1 : 1;
    }
    // The key is matched when a TAB, a blank or the end follows it; a longer key sorts after.
    return static_cast<unsigned char>(line.GetAt(key.GetLength())) < '!' ? 0 : 1;
}

// Exact match of the whole key field, case included: "M1" matches neither "M10" nor "m1". Unlike
// in the sorted comparison a blank does not end the key, so "M1 x" without a TAB is a key of its
// own.
bool RecordHasKey(const TXString& line, const TXString& key)
{
    const size_t tab = line.FindExact("\t");
    if (tab == TXString::npos)
        return line.EqualExact(key.view());
    return tab == key.GetLength() && line.view().substr(0, tab) == key.view();
}

}  // namespace

LWDatei::LWDatei(const TXString& name, int indexMode) : LWDatei(name, true, indexMode) {}

LWDatei::LWDatei(const TXString& name, bool alertOnFailure, int indexMode)
{
    SetAlertOnFailure(alertOnFailure);
    if (ReadFile(GetDataFolder() + name) == 0)
        ApplyIndexMode(indexMode);
}

void LWDatei::ApplyIndexMode(int indexMode)
{
    if (indexMode == kLineTable) {
        BuildLineTable();
    } else if (indexMode == kSortedIndex) {
        // When the index cannot be built, fSorted stays false and FindLine falls back to the scan,
        // which tells upper from lower case.
        fSorted = BuildSortedIndex();
    }
}

void LWDatei::SetCurrentLine(const TXString& line)
{
    fCurrentLine = line;
    // Bytes past kMaxLine are dropped here, so fields lying there are missing for the getters,
    // although the key was matched on the full line.
    fCurrentLine.Truncate(kMaxLine);
}

// With TAB shown as |, the line "M8|12,5||x" gives "12,5" for field 1, an empty text and true for
// field 2, "x" for field 3 and false for field 4. A field longer than maxLength is cut without
// notice.
bool LWDatei::GetFieldOfLine(const TXString& line, int field, TXString& buffer, size_t maxLength)
{
    buffer.Clear();
    if (field < 0)
        return false;
    size_t at = 0;
    if (field == 0) {
        while (at < line.GetLength() && !IsLineEnd(line.GetAt(at)) && line.GetAt(at) != '\t')
            ++at;
        buffer = line.Left(std::min(at, maxLength));
        return true;
    }
    // After the loop `at` stands just behind the TAB that opens the field; a line that ends first
    // has no such field.
    int tabs = 0;
    while (tabs < field) {
        if (at >= line.GetLength() || IsLineEnd(line.GetAt(at)))
            return false;
        if (line.GetAt(at) == '\t')
            ++tabs;
        ++at;
    }
    size_t end = at;
    while (end < line.GetLength() && line.GetAt(end) != '\t' && !IsLineEnd(line.GetAt(end)))
        ++end;
    buffer = line.Mid(at, std::min(end - at, maxLength));
    buffer.ReplaceChar(kRecordFileDegreeByte, kDegreeSign);
    return true;
}

// No current record answers true with an empty buffer, while a record too short for the field
// answers false; GetFieldText drops the difference and gives an empty text for both.
bool LWDatei::GetFieldRaw(int field, TXString& buffer)
{
    buffer.Clear();
    if (fCurrentLine.IsEmpty())
        return true;
    return GetFieldOfLine(fCurrentLine, field, buffer);
}

TXString LWDatei::GetFieldText(int field)
{
    TXString buffer;
    GetFieldRaw(field, buffer);
    return buffer;
}

TXString LWDatei::GetFieldTextConverted(int field)
{
    TXString text = GetFieldText(field);
    ConvertTextToMacCharset(text);
    return text;
}

TXString& LWDatei::GetField(int field, TXString& buffer)
{
    GetFieldRaw(field, buffer);
    return buffer;
}

char LWDatei::GetFieldChar(int field)
{
    return GetFieldText(field).GetAt(0);
}

double LWDatei::GetFieldReal(int field)
{
    TXString text = GetFieldText(field);
    text.Truncate(kMaxNumberField);
    // The first comma becomes the decimal point, so "12,5" reads as 12.5; a second comma stays as
    // it is.
    const size_t comma = text.FindExact(",");
    if (comma != TXString::npos)
        text.SetAt(comma, '.');
    return text.atof();
}

int LWDatei::GetFieldInt(int field)
{
    TXString text = GetFieldText(field);
    text.Truncate(kMaxNumberField);
    return AtoiInRange(text);
}

// Leaves the read position behind the matching record, which lets FindNextLine go on to the next
// record with the same key. On failure fCurrentLine is untouched, so the callers clear it
// beforehand.
bool LWDatei::ScanForKey(const TXString& key)
{
    TXString line;
    while (ReadLine(line)) {
        if (RecordHasKey(line, key)) {
            SetCurrentLine(line);
            return true;
        }
    }
    return false;
}

bool LWDatei::SearchSortedIndex(const TXString& key)
{
    // Halving over an inclusive range: with no lines hi is -1 and the loop is skipped. The lines
    // must stand in the folded byte order of CompareRecordToKey; among several records with one
    // key the one hit first is taken, which need not be the first in the order.
    int32_t lo = 0;
    int32_t hi = CountLines() - 1;
    TXString line;
    while (lo <= hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (!GetLineAt(mid, line))
            return false;
        const int c = CompareRecordToKey(line, key);
        if (c == 0) {
            SetCurrentLine(line);
            return true;
        }
        if (c < 0)
            lo = mid + 1;
        else
            hi = mid - 1;
    }
    return false;
}

bool LWDatei::FindLine(const TXString& key)
{
    // Cleared before the tests, so a failed search leaves no earlier record behind; the result is
    // read off this text. An empty key is refused, as the scan would match it to a blank line or
    // one starting with a TAB.
    fCurrentLine.Clear();
    if (!IsLoaded() || key.IsEmpty())
        return false;
    if (fSorted)
        SearchSortedIndex(key);
    else {
        Rewind();
        ScanForKey(key);
    }
    return !fCurrentLine.IsEmpty();
}

bool LWDatei::FindNextLine(const TXString& key)
{
    fCurrentLine.Clear();
    if (!IsLoaded() || key.IsEmpty())
        return false;
    ScanForKey(key);
    return !fCurrentLine.IsEmpty();
}

int LWDatei::Iterate(LWDateiLineProcessor& processor, bool skipComments, int32_t lastLine)
{
    if (!IsLoaded())
        return 0;
    Rewind();
    TXString line;
    while (ReadLine(line)) {
        const bool comment = line.GetAt(0) == '#';
        if (!(skipComments && comment)) {
            SetCurrentLine(line);
            // Only the answer 1 stops the walk. A processor that scans the same file moves the
            // read position and with it the record that comes next.
            if (processor.ProcessLine(*this) == 1)
                return 1;
        }
        if (lastLine > 0 && GetLineNumber() >= lastLine)
            break;
    }
    return 0;
}

int LWDatei::ForEachLine(LWDateiLineProcessor& processor)
{
    return Iterate(processor, true, 0);
}

int LWDatei::ForEachLineAll(LWDateiLineProcessor& processor)
{
    return Iterate(processor, false, 0);
}

int LWDatei::ForEachLineUpTo(LWDateiLineProcessor& processor, int32_t lastLine)
{
    return Iterate(processor, true, lastLine);
}

double LWDatei::FieldAsDimension(const TXString& line, int field)
{
    TXString text;
    if (!GetFieldOfLine(line, field, text, kMaxHelperField))
        return 0;
    return MillimetreTextToDocumentUnits(text);
}

int LWDatei::FieldAsInt(const TXString& line, int field)
{
    TXString text;
    if (!GetFieldOfLine(line, field, text, kMaxHelperField))
        return 0;
    return AtoiInRange(text);
}

char LWDatei::FieldAsChar(const TXString& line, int field)
{
    TXString text;
    if (!GetFieldOfLine(line, field, text, kMaxHelperField))
        return '\0';
    return text.GetAt(0);
}

double LWDatei::FieldAsHostNumber(const TXString& line, int field)
{
    TXString text;
    double value = 0;
    if (!GetFieldOfLine(line, field, text, kMaxHelperField) || !text.Trim().ToDouble(value))
        return 0;
    return value;
}
