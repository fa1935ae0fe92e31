#pragma once
// The reader of a machine template file: the whole file is kept as a list of lines, and every question
// (a setting, a flag, a section, the macros) is answered by scanning that list from the top. Keys,
// words, section names and markers ignore letter case; lines are matched as read, never trimmed.
// A missing file answers false, empty texts and the defaults; the reader itself reports nothing.

#include <cstdint>

#include "core/files/VirtualLineFile.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

// Keeps every line: comments, blank lines and lines of spaces are ordinary lines of a template.
class NCVirtualTemplateFile : public VirtualLineFile {
public:
    using VirtualLineFile::VirtualLineFile;
};

// Stop-corner bits: left 1, back 2, right 4, front 8; unset 9 (left front).
enum : int16_t { kStopLeft = 1, kStopBack = 2, kStopRight = 4, kStopFront = 8, kStopUnset = kStopLeft | kStopFront };
// "Rechts"/"Right" give the right bit, any other X word the left one; "Oben", "Hinten", "Top" and
// "Back" give the back bit, any other Y word the front one.
int16_t StopCornerFromWords(const TXString& xWord, const TXString& yWord);

// ".tmpl".
TXString GetTemplateExtension();
bool TemplateFolderExists(const TXString& path);

class NCTemplateFile {
public:
    explicit NCTemplateFile(const TXString& path);
    virtual ~NCTemplateFile() = default;

    // Reads all lines; false when the file cannot be read (the store stays empty).
    bool Open();
    // The lines stay in memory until the reader goes.
    void Close() {}
    bool IsOpen() const { return fOpen; }
    TXString GetPath() const { return fPath; }

    // Some line begins with the word.
    bool HasLine(const TXString& word);
    // From the top: a line that is the key, or the key followed by a blank; the cursor stands behind it.
    bool FindLine(const TXString& key);
    bool FindLineFromCursor(const TXString& key);
    // The lines from the cursor up to the first that begins with the marker, joined by CR LF; empty
    // when the file ends first. A line of exactly one space comes out empty.
    TXString ReadUntil(const TXString& endMarker);
    // The body between "BEGIN " + name and the first line beginning with "END " + name (or, failing
    // that, with "END"); empty when the section is absent or has no end.
    TXString GetSection(const TXString& name);
    bool HasSection(const TXString& name);
    // From the cursor: the next "BEGIN MACRO" line and its body up to "END MACRO" (or the end of the
    // file), each line followed by CR LF; empty when there is none.
    TXString ReadNextMacro();
    TXStringArray GetMacros();
    // The part behind the first ":", blanks and tabs trimmed; a line without ":" trimmed whole.
    static TXString GetValueOfLine(const TXString& line);
    // The value of the first line beginning with the key (also an empty one), else the default.
    TXString GetSetting(const TXString& key, const TXString& defaultValue);

    TXString GetExtension() { return GetSetting("EXTENSION:", ".lw"); }
    TXString GetBoolTrueWord() { return GetSetting("BOOL-TRUE:", "TRUE"); }
    TXString GetBoolFalseWord() { return GetSetting("BOOL-FALSE:", "FALSE"); }
    int16_t GetStopCorner();
    // "X*****NN.X**" with the flag DOS-FORMAT, else the value of OLD-FORMAT: (empty when absent).
    TXString GetDosFormat();
    bool SortOutputByString() { return HasLine("SORTOUTPUTBYSTRING"); }
    // 2 when absent or empty; otherwise the leading number (0 when there is none).
    int16_t GetMinLochreihe();
    TXString GetDescription() { return GetSetting("DESCRIPTION:", TXString()); }
    TXString GetVariables() { return GetSetting("VARIABLES:", TXString()); }
    TXString GetExportFormat() { return GetSetting("EXPORTFORMAT:", TXString()); }

private:
    bool NextLine(TXString& line) { return fLines.NextLineInto(line) >= 0; }

    TXString fPath;
    NCVirtualTemplateFile fLines;
    bool fOpen = false;
};
