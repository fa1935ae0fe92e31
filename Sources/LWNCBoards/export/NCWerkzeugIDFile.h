#pragma once
// The tool table of a machine template: a tab-separated file in the template folder ("WERKZEUGE:").
// The line whose first field is "ID" names the columns; every other line is a tool: id, diameter, the
// value written for the machine, the type (first character), further columns.

#include <cstdint>
#include <vector>

#include "formula/NCTools.h"
#include "core/files/LWDatei.h"
#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"

class CrossFile;

class NCWerkzeugIDFile : public LWDatei, public NCTools {
public:
    static constexpr const char* kNoIdFound = "No ID found";
    // Type codes by the first character of the type field; drillings and centre punches carry the kind
    // flags of those machinings. 'F' and any other character keep codes that no machining asks for.
    enum : int32_t {
        kVertical = 1, kHorizontal = 2, kVerticalCentrePunch = 8192, kHorizontalCentrePunch = 16384,
        kTypeF = 65536, kTypeOther = 131072,
    };

    NCWerkzeugIDFile() = default;
    // Opens folder + "\" + name; a name that leaves the folder opens nothing.
    NCWerkzeugIDFile(const TXString& folder, const TXString& name);
    ~NCWerkzeugIDFile() override = default;

    bool Load(const TXString& path);
    // The acceptance test's table: read from the path as Load reads it.
    bool LoadFileForAcceptanceTests(const TXString& path) { return Load(path); }

    bool IsOpen() const { return IsLoaded(); }
    const TXString& GetFileName() const { return fFileName; }
    // The lookup names of the columns after "ID", each cut before its first "[".
    LWTXStringArray GetColumnNames() const { return fColumnNames; }
    const LWTXStringArray& GetHeaderFields() const { return fHeaderFields; }

    // Field 2 or field 0 of the tool line; kNoIdFound (logged) when none matches or no file is open.
    TXString FindToolValue(double diameter, int32_t type);
    TXString FindToolId(double diameter, int32_t type);
    // The id of the first tool line of the type, whatever its diameter; empty when there is none.
    TXString FindFirstToolId(int32_t type);
    // The header fields, tab-separated, then CR LF.
    void WriteHeader(CrossFile& file) const;

    // True only when a tool line matches.
    bool HasTool(const TXString& typeText, const TXString& diameterText) override;
    // Type from the first character ('H' for an empty text), diameter read as a number.
    TXString GetToolId(const TXString& typeText, const TXString& diameterText) override;
    TXString GetToolInfo(const TXString& toolKey, const TXString& columnName) override;

    static bool ToolFileExists(const TXString& folder, const TXString& name);
    // A plain name inside the folder: not empty, not absolute, no drive, no ".." part.
    static bool IsNameInsideFolder(const TXString& name);
    static int32_t TypeCode(char type);
    static TXString TypeName(int32_t code);

private:
    bool OpenPath(const TXString& path);
    void ReadHeader();
    TXString Find(double diameter, int32_t type, bool id, double loggedDiameter);

    TXString fFileName;
    LWTXStringArray fColumnNames;
    LWTXStringArray fHeaderFields;
    // What each search of the loaded lines found (empty: no line), so that the thousands of machinings of
    // an export scan the table once per tool, not once each; forgotten when a file is opened.
    struct Found {
        double diameter;
        int32_t type;
        bool id;
        TXString text;
    };
    std::vector<Found> fFound;
};

// Scans the tool lines for the first tool of a type and diameter. A centre punch line of diameter 0 is
// kept as a fallback that a later line of the exact diameter replaces.
class WerkzeugSearcher : public LWDateiLineProcessor {
public:
    WerkzeugSearcher(double diameter, int32_t type) : fDiameter(diameter), fType(type) {}
    int ProcessLine(LWDatei& file) override;
    const TXString& GetValue() const { return fValue; }
    const TXString& GetId() const { return fId; }

private:
    double fDiameter;
    int32_t fType;
    TXString fValue;
    TXString fId;
};
