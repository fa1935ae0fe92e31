/*
 * Opens a tab-separated tool table and answers lookups by type and diameter, by type alone, or by
 * key and column name. Opening a file drops the remembered searches and rebuilds the header from
 * the "ID" line, so both belong to the file opened last. Lookups by diameter share one routine,
 * which returns a remembered result or scans the lines with a searcher and logs a miss. The line
 * processors steer the scan by their return value: 0 goes on to the next line, 1 ends it.
 */
#include "LWNCBoards/export/NCWerkzeugIDFile.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "formula/NCLogger.h"
#include "LWNCBoards/machinings/NCPolyLine.h"
#include "core/text/MillimetreText.h"
#include "core/files/FileOperations.h"
#include "core/files/WinFile.h"

namespace {

// Centre punches differ from drillings in two ways here: the searcher accepts a line of diameter 0
// for them, and a miss is logged by another call.
bool IsCentrePunchType(int32_t type)
{
    return type == NCWerkzeugIDFile::kVerticalCentrePunch || type == NCWerkzeugIDFile::kHorizontalCentrePunch;
}

// The tolerance is relative, at a diameter of 10 roughly 0.000001, so that a diameter parsed from
// text can match a computed one despite rounding.
bool SameDiameter(double a, double b) { return IsNearlyEqualRelative(a, b, 1e-7); }

}  // namespace

NCWerkzeugIDFile::NCWerkzeugIDFile(const TXString& folder, const TXString& name) : fFileName(name)
{
    SuppressAlerts();
    // A refused name leaves the table unloaded, but fFileName is already set, so the log entry of
    // a later lookup can still name the file.
    if (IsNameInsideFolder(name))
        OpenPath(folder + "\\" + name);
}

bool NCWerkzeugIDFile::Load(const TXString& path)
{
    fFileName = ::GetFileName(path);
    SuppressAlerts();
    return OpenPath(path);
}

bool NCWerkzeugIDFile::OpenPath(const TXString& path)
{
    // The remembered results belong to the table opened before; kept, they would answer for the
    // new one.
    fFound.clear();
    const bool opened = Open(path) == 0 && IsLoaded();
    // Runs after a failed open too, because it then empties the header lists and no columns of an
    // earlier file stay behind.
    ReadHeader();
    return opened;
}

void NCWerkzeugIDFile::ReadHeader()
{
    fColumnNames.Clear();
    fHeaderFields.Clear();
    if (!IsLoaded() || !FindLine("ID"))
        return;
    for (int field = 0;; ++field) {
        const TXString text = GetFieldText(field);
        // The first empty field ends the header: with "ID", "D", "", "Typ" just "ID" and "D" are
        // kept.
        if (text.IsEmpty())
            break;
        fHeaderFields.Append(text);
        // Field 0 is "ID" and gets no column name, so name n stands for field n + 1; GetToolInfo
        // relies on this shift.
        if (field > 0) {
            const size_t bracket = text.FindExact("[");
            // "Name[x]" becomes "Name", while a title that begins with "[" is kept whole rather
            // than cut to nothing.
            fColumnNames.Append(bracket != TXString::npos && bracket > 0 ? text.Left(bracket) : text);
        }
    }
}

bool NCWerkzeugIDFile::IsNameInsideFolder(const TXString& name) { return IsSafeRelativePath(name); }

bool NCWerkzeugIDFile::ToolFileExists(const TXString& folder, const TXString& name)
{
    return IsNameInsideFolder(name) && FileExists(folder + "\\" + name);
}

int32_t NCWerkzeugIDFile::TypeCode(char type)
{
    // The comparison is case-sensitive: 'v' gives kTypeOther, not kVertical.
    switch (type) {
    case 'V': return kVertical;
    case 'H': return kHorizontal;
    case 'B': return kVerticalCentrePunch;
    case 'A': return kHorizontalCentrePunch;
    case 'F': return kTypeF;
    default: return kTypeOther;
    }
}

TXString NCWerkzeugIDFile::TypeName(int32_t code)
{
    if (code == kVertical)
        return "Vertikal";
    if (code == kHorizontal)
        return "Horizontal";
    return "Unbekannt";
}

// The search uses diameter, while loggedDiameter goes into the log message alone, so the two may
// differ.
TXString NCWerkzeugIDFile::Find(double diameter, int32_t type, bool id, double loggedDiameter)
{
    TXString result = kNoIdFound;
    if (!IsLoaded()) {
        // One entry per query: the missing file says it all.
        LogMissingToolFile(GetPath().IsEmpty() ? fFileName : GetPath());
        return result;
    }
    auto known = std::find_if(fFound.begin(), fFound.end(), [&](const Found& f) {
        // Comparing the bytes makes the key exact: diameters within the search tolerance of each
        // other still get their own entries, and even a NaN finds its entry again.
        return f.type == type && f.id == id && std::memcmp(&f.diameter, &diameter, sizeof diameter) == 0;
    });
    if (known == fFound.end()) {
        WerkzeugSearcher searcher(diameter, type);
        ForEachLine(searcher);
        // A miss is stored as well, as an empty text, so a missing tool costs one scan; the log
        // call below still runs for each query.
        fFound.push_back({diameter, type, id, id ? searcher.GetId() : searcher.GetValue()});
        known = std::prev(fFound.end());
    }
    const TXString& found = known->text;
    // A matching line whose wanted field is empty counts as a miss, since the default text then
    // stays in place.
    if (!found.IsEmpty())
        result = found;
    if (result.bytes() == kNoIdFound) {
        if (IsCentrePunchType(type))
            LogMissingToolWarning(loggedDiameter, TypeName(type));
        else
            LogMissingTool(loggedDiameter, TypeName(type));
    }
    return result;
}

TXString NCWerkzeugIDFile::FindToolValue(double diameter, int32_t type)
{
    // The diameter as "%3.1f" prints it (the padding is no matter to strtod).
    return Find(diameter, type, false, std::strtod(FixedNumberText(diameter, 1).c_str(), nullptr));
}

TXString NCWerkzeugIDFile::FindToolId(double diameter, int32_t type) { return Find(diameter, type, true, diameter); }

namespace {

class FirstToolOfType : public LWDateiLineProcessor {
public:
    explicit FirstToolOfType(int32_t type) : fType(type) {}
    int ProcessLine(LWDatei& file) override
    {
        if (file.GetFieldText(0).bytes() == "ID" || NCWerkzeugIDFile::TypeCode(file.GetFieldChar(3)) != fType)
            return 0;
        fId = file.GetFieldText(0);
        // A line of the right type without an id does not end the scan; a later one may supply the
        // id.
        return fId.IsEmpty() ? 0 : 1;
    }
    const TXString& GetId() const { return fId; }

private:
    int32_t fType;
    TXString fId;
};

}  // namespace

TXString NCWerkzeugIDFile::FindFirstToolId(int32_t type)
{
    if (!IsLoaded())
        return TXString();
    FirstToolOfType searcher(type);
    ForEachLine(searcher);
    return searcher.GetId();
}

// The fields are written as they were read, bracketed parts included, so the localised titles
// survive a save.
void NCWerkzeugIDFile::WriteHeader(CrossFile& file) const { file.WriteLine(fHeaderFields.Join("\t")); }

bool NCWerkzeugIDFile::HasTool(const TXString& typeText, const TXString& diameterText)
{
    // Goes through the full lookup, so asking for a tool that does not exist also leaves a log
    // entry.
    return GetToolId(typeText, diameterText).bytes() != kNoIdFound;
}

TXString NCWerkzeugIDFile::GetToolId(const TXString& typeText, const TXString& diameterText)
{
    const char type = typeText.IsEmpty() ? 'H' : typeText.GetAt(0);
    return FindToolId(diameterText.atof(), TypeCode(type));
}

TXString NCWerkzeugIDFile::GetToolInfo(const TXString& toolKey, const TXString& columnName)
{
    if (!IsLoaded()) {
        LogMissingToolFile(GetPath().IsEmpty() ? fFileName : GetPath());
        return TXString();
    }
    const ptrdiff_t column = fColumnNames.Find(columnName);
    if (column < 0 || toolKey.IsEmpty())
        return TXString();
    // FindLine moves the current line; it is put back below so that a caller working on a line
    // keeps its place.
    TXString current = GetCurrentLine();
    TXString field;
    if (FindLine(toolKey))
        field = GetFieldText(int(column + 1));
    SetCurrentLine(current);
    const size_t bracket = field.FindExact("[");
    // Unlike a column name, a value that begins with "[" comes back empty.
    return bracket == TXString::npos ? field : field.Left(bracket);
}

int WerkzeugSearcher::ProcessLine(LWDatei& file)
{
    if (file.GetFieldText(0).bytes() == "ID")
        return 0;
    const double diameter = file.GetFieldReal(1);
    const int32_t type = NCWerkzeugIDFile::TypeCode(file.GetFieldChar(3));
    if (type != fType)
        return 0;
    const bool exact = SameDiameter(diameter, fDiameter);
    // Searching a centre punch of 5 through lines of 0 and then 5 stores the first and goes on,
    // then overwrites it with the second and stops. If no 5 follows, the last line of diameter 0
    // stands. For other types a line of diameter 0 is no fallback.
    if (!IsCentrePunchType(fType)) {
        if (!exact)
            return 0;
    } else if (!exact && diameter != 0) {
        return 0;
    }
    fValue = file.GetFieldText(2);
    fId = file.GetFieldText(0);
    return exact ? 1 : 0;
}
