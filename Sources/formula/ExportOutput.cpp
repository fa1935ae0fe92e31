/*
 * Sends the texts of an export to a file, a code buffer for the clipboard or worksheet cells,
 * chosen by the kind letter taken from the parser. The target is made by the first Write; file
 * text is gathered in fPending and reaches the file in large pieces. NextRow moves on in a
 * worksheet, and NextFile hands over the clipboard text or ends the current file and counts its
 * name up. A file replaces its target only through Finish or NextFile. The methods share fError:
 * once it is set, Write drops its text and an open file is closed without being committed.
 */
#include "formula/ExportOutput.h"

#include <algorithm>

#include "core/files/FileDialogs.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "formula/CodeBuffer.h"
#include "formula/ExportFileParser.h"
#include "core/files/Clipboard.h"
#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostAlerts.h"
#include "sdk/IHostDocument.h"

namespace {
// The text cut to the bound; tooLong keeps the whole text when it was cut, else is emptied.
std::string Bounded(const char* text, std::string& tooLong)
{
    // A null text is read as an empty one.
    std::string s = text ? text : "";
    tooLong.clear();
    if (s.size() > ExportOutput::kMaxPath) {
        tooLong = s;
        s.resize(ExportOutput::kMaxPath);
    }
    return s;
}

// A path cut to the bound would write another file: the output fails, saying why.
bool PathTooLong(const std::string& path)
{
    // An empty fPathTooLong or fNameTooLong passes here, so Open hands them over without asking
    // whether the text was cut.
    if (path.size() <= ExportOutput::kMaxPath)
        return false;
    LWLogger::Instance().AddMessage(TXString::Formatted("The export file could not be written: its path is %zu bytes, more than %zu: ",
                                                        path.size(), ExportOutput::kMaxPath) +
                                    TXString(path));
    return true;
}
}  // namespace

std::string NextNumberedName(const std::string& name)
{
    size_t dot = name.find('.');
    if (dot == std::string::npos)
        dot = name.size();
    size_t digits = dot;
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9')
        --digits;
    // Decimal text plus one, digit by digit: any run of digits counts up without overflow.
    std::string number = name.substr(digits, dot - digits);
    // Leading zeros are not kept as a width: "Liste007.txt" becomes "Liste8.txt". For a run of
    // zeros find_first_not_of gives npos, and min turns that into erasing the whole run, which
    // then counts up to 1.
    number.erase(0, std::min(number.find_first_not_of('0'), number.size()));
    int i = static_cast<int>(number.size()) - 1;
    for (; i >= 0; --i) {
        if (number[size_t(i)] == '9') {
            number[size_t(i)] = '0';
        } else {
            ++number[size_t(i)];
            break;
        }
    }
    // No digit took the carry: there was none, or each was a 9. "99" has become "00" and now gets
    // its leading 1, giving "100".
    if (i < 0)
        number.insert(number.begin(), '1');
    std::string result = name.substr(0, digits) + number + name.substr(dot);
    if (result.size() > ExportOutput::kMaxPath)
        result.resize(ExportOutput::kMaxPath);
    return result;
}

// Bounded fills fNameTooLong while fName is being initialised. That works because the header
// declares fNameTooLong before fName; the other way round it would be written before it is
// constructed.
ExportOutput::ExportOutput(const ExportFileParser& parser, int32_t openKind, const char* path)
    : fKind(parser.GetOutputKind()), fName(Bounded(parser.GetOutputName().c_str(), fNameTooLong)),
      fExtension(parser.GetExtension()), fFileFilter(parser.GetFileFilter()), fOpenKind(openKind),
      fColumnCount(parser.GetBoardFieldCount())
{
    // A null or empty path falls back to the parser's default path.
    fPath = Bounded(path && *path ? path : parser.GetDefaultPath().c_str(), fPathTooLong);
}

// An output left without Finish (an error on the way) leaves the earlier file as it was.
ExportOutput::~ExportOutput() = default;

// Without an open file this does nothing: a file output that got no text leaves no file, and
// clipboard text is handed over by NextFile, not here.
void ExportOutput::Finish()
{
    CommitFile();
}

void ExportOutput::CommitFile()
{
    if (!fFile)
        return;
    if (fError != 0) {
        // Stopped half way: the earlier file stays, nothing half written takes its place.
        fPending.clear();
        fFile->Close();
        fFile.reset();
        return;
    }
    // The last piece, below kPendingLimit, is still in memory and would be missing from the
    // committed file without this.
    FlushPending();
    if (!fFile->Commit()) {
        LWLogger::Instance().AddMessage(TXString("The export file could not be written: ") + fFile->GetErrorText());
        if (fError == 0)
            fError = kErrorFile;
    }
    fFile.reset();
}

// Fields arrive a few bytes at a time: they are gathered and written in large pieces.
void ExportOutput::FlushPending()
{
    if (fFile && !fPending.empty())
        fFile->Write(fPending.data(), static_cast<int32_t>(fPending.size()));
    fPending.clear();
}

void ExportOutput::SetName(const char* name) { fName = Bounded(name, fNameTooLong); }

void ExportOutput::SetPath(const char* path) { fPath = Bounded(path, fPathTooLong); }

bool ExportOutput::CreateCodeBuffer()
{
    fBuffer = std::make_unique<CodeBuffer>();
    return true;
}

bool ExportOutput::CreateWorksheet()
{
    const TXString name = GetCommonString(kCommonCutListPrefix) + TXString(fName);
    // The host takes the column count in 16 bits: 0 fields give one column, 40000 give 32767.
    const int16_t columns = static_cast<int16_t>(std::clamp(fColumnCount, 1, 32767));
    fWorksheet = Host().Document().CreateWorksheet(name, kInitialRows, columns);
    if (!fWorksheet)
        return false;
    fRowCount = kInitialRows;
    return true;
}

// Returns 0 whether the text was taken or not; a caller learns of a failure through GetError. On a
// worksheet one call fills one cell, so a field has to come whole.
int32_t ExportOutput::Write(const char* text)
{
    if (!text || fError != 0)
        return 0;
    if (fKind == 'C') {
        if (!fBuffer)
            CreateCodeBuffer();
        fBuffer->Append(text);
    } else if (fKind == 'S') {
        if (!fWorksheet && !CreateWorksheet()) {
            // A worksheet the host does not make is a failed output, not an empty success.
            fError = kErrorNotOpened;
            return 0;
        }
        // The fields are the parts' texts: never formulas, whatever they start with.
        const TXString field(charsets::Cp1252ToMacRoman(text));
        // fColumn counts on past 32767, but the cell does not: later fields of such a row go into
        // that last column.
        Host().Document().SetWorksheetCell(fWorksheet, fRow, static_cast<int16_t>(std::min(fColumn, 32767)),
                                           WorksheetContent::Literal(field));
        ++fColumn;
    } else {
        // CommitFile leaves fFile null, so the first text after NextFile opens a file again.
        if (!fFile)
            Open();
        if (fError != 0 || !fFile)
            return 0;
        fPending.append(text);
        if (fPending.size() >= kPendingLimit)
            FlushPending();
    }
    return 0;
}

int32_t ExportOutput::Write(std::string_view text)
{
    text = text.substr(0, text.find('\0'));
    // The view need not end with a NUL, so the C text version gets a terminated copy. The file
    // kind goes on below without one.
    if (fKind == 'C' || fKind == 'S' || fError != 0)
        return Write(std::string(text).c_str());
    if (!fFile)
        Open();
    if (fError != 0 || !fFile)
        return 0;
    fPending.append(text);
    if (fPending.size() >= kPendingLimit)
        FlushPending();
    return 0;
}

void ExportOutput::WriteIndented(const char* text, int32_t level)
{
    const int32_t blanks = std::clamp(level, 0, 80);
    Write((std::string(size_t(blanks), ' ') + (text ? text : "")).c_str());
}

int32_t ExportOutput::NextRow(int32_t startColumn)
{
    if (fKind != 'S')
        return -1;
    // Rows grow only on a worksheet that exists.
    if (fWorksheet && fRow >= fRowCount) {
        // fRow starts at 1 and the sheet with 8 rows: the calls up to row 8 insert nothing, the
        // next one makes the count 9, inserts there and moves to row 9.
        ++fRowCount;
        // Before the new count's row, which appends. Rows are not cut to 16 bits: past 32767 they went into
        // one row, the later ones inserted above the earlier.
        Host().Document().InsertWorksheetRows(fWorksheet, fRowCount, 1);
    }
    fColumn = startColumn;
    ++fRow;
    return fRow;
}

int32_t ExportOutput::NextFile()
{
    if (fKind == 'C') {
        if (fBuffer)
            SetClipboardText(fBuffer->GetText());
    } else if (fKind != 'S') {
        // If this commit fails, fError also keeps the following file from being written.
        CommitFile();
        fName = NextNumberedName(fName);
    }
    return 0;
}

bool ExportOutput::OpenFile(const TXString& path)
{
    fFile = std::make_unique<ReplacementFile>();
    if (fFile->Open(path.c_str(), kFileWrite | kFileCreate) != 0 || !fFile->IsOpen()) {
        LWLogger::Instance().AddMessage(TXString("The export file could not be written: ") + fFile->GetErrorText());
        fFile.reset();
        fError = kErrorNotOpened;
        return false;
    }
    return true;
}

bool ExportOutput::Open()
{
    // With a given path or the test folder no dialog appears; the test folder's path is built anew
    // from the output name.
    if (fOpenKind != kAsk) {
        if (fOpenKind == kTestFolder)
            fPath = Bounded((GetDataFilePath("Testing") + "\\" + TXString(fName)).c_str(), fPathTooLong);
        if (PathTooLong(fPathTooLong)) {
            fError = kErrorNotOpened;
            return false;
        }
        return OpenFile(TXString(fPath));
    }
    // A name holding a backslash is taken as a whole path and opened without the dialog. fPath
    // then follows it, so GetPath names the file really written.
    if (fName.find('\\') != std::string::npos) {
        if (PathTooLong(fNameTooLong)) {
            fError = kErrorNotOpened;
            return false;
        }
        if (!OpenFile(TXString(fName)))
            return false;
        fPath = fName;
        return true;
    }
    const size_t slash = fPath.rfind('\\');
    const std::string folder = slash == std::string::npos ? std::string() : fPath.substr(0, slash + 1);
    const TXString chosen = ChooseFileToSave(GetControlString(kCtlSaveAs), TXString(folder), TXString(fName),
                                             fExtension, fFileFilter);
    // Cancelling has its own error code, so a caller can tell it from a file that could not be
    // opened.
    if (chosen.IsEmpty()) {
        fError = kErrorCancelled;
        return false;
    }
    if (PathTooLong(chosen.bytes())) {
        fError = kErrorNotOpened;
        return false;
    }
    try {
        if (!OpenFile(chosen))
            return false;
    } catch (const CrossFileException& e) {
        // OpenFile had set fFile before the exception passed through it; it is dropped so that a
        // failed Open leaves no file object behind.
        fFile.reset();
        if (e.GetCause() == 1) {
            Host().Alerts().AlertCritical(GetMessageString(kMsgFileAlreadyOpen), GetMessageString(kMsgFileInUseAdvice));
            fError = kErrorInUse;
        } else {
            Host().Alerts().AlertCritical(TXString::Formatted("File-Error: %d!", e.GetCause()), TXString());
            fError = kErrorFile;
        }
        return false;
    }
    // GetPath now gives the user's choice; the project export places its position files beside it.
    fPath = chosen.bytes();
    return true;
}
