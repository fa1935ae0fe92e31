/*
 * Turns export-format text into NCExportFormat objects and collects them in a list. Read and
 * ParseExportFormatLines both feed ParseExportFormatLine one line at a time; it keeps the block
 * being read in a unique_ptr owned by the caller and moves it into the target list when the block
 * ends. Key lines go on to SetKeyValue, which hands a category text to
 * NCExportFormatCategory::Parse. A refused line does not stop the reading, so a false result can
 * still come with formats added to the target.
 */
#include "LWNCBoards/export/NCExportFormat.h"

#include "formula/NCLogger.h"
#include "core/files/WinFile.h"

namespace {

// The position in both tables is the category value, so they must keep the enum's order and the
// length of 4 that the range checks and the Parse loop use.
constexpr const char* kKeys[] = {"work list", "cutting list", "cumulated cutting list",
                                 "work list with cumulated nc program names"};
constexpr const char* kDisplay[] = {"Work List", "Cutting List", "Cumulated Cutting List",
                                    "Work List with cumulated NC programs"};
constexpr const char* kEndMissing = "\"END EXPORT\" is missing.";

bool BooleanText(TXString text)
{
    text.MakeLower();
    return text.EqualExact("on") || text.EqualExact("true") || text.EqualExact("1");
}

// A block without its end line is kept, not dropped: it is appended and then logged. The move
// leaves `open` null, so a second call does nothing.
void CloseOpenFormat(NCExportFormatList& target, std::unique_ptr<NCExportFormat>& open)
{
    if (open) {
        target.Append(std::move(open));
        LogExportFormatSyntaxError(kEndMissing);
    }
}

} // namespace

TXString NCExportFormatCategory::GetKeyText() const
{
    return fValue >= 0 && fValue < 4 ? TXString(kKeys[fValue]) : TXString("default");
}

TXString NCExportFormatCategory::GetDisplayText() const
{
    return fValue >= 0 && fValue < 4 ? TXString(kDisplay[fValue]) : TXString("Default");
}

bool NCExportFormatCategory::Parse(const TXString& text)
{
    for (int32_t i = 0; i < 4; ++i)
        if (text.EqualNoCase(kKeys[i])) {
            fValue = i;
            return true;
        }
    // GetKeyText writes "default" for values outside 0 to 3, so a value of 7 comes back from its
    // own text as 0.
    if (text.EqualNoCase("default")) {
        fValue = kWorkList;
        return true;
    }
    return false;
}

bool NCExportFormat::SetKeyValue(const TXString& key, const TXString& value)
{
    if (key.EqualNoCase("Template")) {
        templatePath = value;
        return true;
    }
    if (key.EqualNoCase("Output")) {
        output = value;
        return true;
    }
    if (key.EqualNoCase("Category")) {
        if (category.Parse(value))
            return true;
        LogMessage("EFGROUP: cannot recognize category '" + value + "'");
        // The format stays usable as a work list; the false result only reports the unknown text.
        category.SetValue(NCExportFormatCategory::kWorkList);
        return false;
    }
    if (key.EqualNoCase("Fittings")) {
        fittings = BooleanText(value);
        return true;
    }
    return false;
}

NCEFProcessListFile::NCEFProcessListFile(const TXString& path, NCExportFormatList& target)
    : fPath(path), fTarget(target)
{
}

NCEFProcessListFile::~NCEFProcessListFile() { Close(); }

bool NCEFProcessListFile::Open()
{
    if (fPath.IsEmpty())
        return false;
    if (!fOpen) {
        fFile = OpenWinFileQuiet(fPath, kFileRead);
        fOpen = fFile && fFile->IsOpen();
    }
    return fOpen;
}

void NCEFProcessListFile::Close()
{
    if (fFile)
        fFile->Close();
    fFile.reset();
    fOpen = false;
}

bool NCEFProcessListFile::Read()
{
    if (fPath.IsEmpty())
        return false;
    if (!Open()) {
        LogExportFormatSyntaxError("Could not open .efgroup file.");
        return false;
    }
    bool result = true;
    std::unique_ptr<NCExportFormat> open;
    // Open keeps a file that is already open, so reading has to be set back to the start here.
    fFile->ResetReadPosition();
    TXString line;
    while (fFile->ReadLine(line) >= 0) {
        if (!ParseExportFormatLine(line, fTarget, open))
            result = false;
    }
    // The last block may lack its end line and would otherwise be lost with the local pointer.
    CloseOpenFormat(fTarget, open);
    Close();
    return result;
}

bool NCEFProcessListFile::ParseExportFormatLine(const TXString& text, NCExportFormatList& target,
                                                std::unique_ptr<NCExportFormat>& open)
{
    TXString line = text;
    line.Trim(" ");
    if (line.IsEmpty() || line[0] == '#')
        return true;
    if (line.EqualNoCase("BEGIN EXPORT")) {
        CloseOpenFormat(target, open);
        open = std::make_unique<NCExportFormat>();
        return true;
    }
    if (line.EqualNoCase("END EXPORT")) {
        if (open)
            target.Append(std::move(open));
        else
            LogExportFormatSyntaxError("\"END EXPORT\" misses the corresponding \"BEGIN EXPORT\".");
        return true;
    }
    if (!open) {
        LogExportFormatSyntaxError("Data occured without a \"BEGIN EXPORT\".");
        return true;
    }
    // Splitting at the first colon keeps drive letters whole: "Output: C:\out\a.txt" gives the key
    // "Output" and the value "C:\out\a.txt". A line without a colon is skipped and does not count
    // as refused.
    const size_t colon = line.Find(':');
    if (colon == TXString::npos)
        return true;
    TXString key = line.Left(colon);
    TXString value = line.Mid(colon + 1);
    key.Trim(" ");
    value.Trim(" ");
    return open->SetKeyValue(key, value);
}

bool NCEFProcessListFile::ParseExportFormatLines(const TXStringArray& lines, NCExportFormatList& target)
{
    bool result = true;
    std::unique_ptr<NCExportFormat> open;
    for (const TXString& line : lines)
        if (!ParseExportFormatLine(line, target, open))
            result = false;
    CloseOpenFormat(target, open);
    return result;
}
