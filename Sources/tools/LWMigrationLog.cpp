/*
 * Gathers the lines of a run in memory and puts two small files on disk: the log for people and a
 * one-word status for the next start. Both files go through one helper that writes a whole line
 * array. AddLine touches no file, so lines added after WriteLogFile stay in memory until it is
 * called again. The status word is what StatusAllowsMigration reads later, and declining the
 * question stores a word that makes it answer false.
 */
#include "tools/LWMigrationLog.h"

#include <fstream>
#include <iterator>
#include <string>

#include "core/files/FileOperations.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/ProductName.h"
#include "core/text/StringIds.h"
#include "core/files/SystemOpen.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IFolderIdentifier.h"
#include "sdk/NativePath.h"

namespace {

// Messages (list 12030).
constexpr int16_t kMsgMigrateQuestion = 18193;
constexpr int16_t kMsgMigrateAdvice = 18194;
constexpr int16_t kMsgMigrationFailed = 18195;
constexpr int16_t kMsgMigrationFailedAdvice = 18196;
// Control texts (list 11529).
constexpr int16_t kCtlMigrate = 19823;
constexpr int16_t kCtlDontMigrate = 19539;
constexpr int16_t kCtlMigrationErrorLog = 19825;

// Question answers: 1 the first button, 0 the second.
constexpr int kAnswerSecondButton = 0;

// StatusAllowsMigration compares against kStatusFailed alone. If that word changed, a status file
// that still holds the old one would no longer let a migration start.
constexpr const char* kStatusSucceeded = "SUCCESS";
constexpr const char* kStatusFailed = "FAILED";
constexpr const char* kStatusCancelled = "CANCEL";

void WriteLines(const TXString& path, const TXStringArray& lines)
{
    LWFileWriter writer;
    // Open answers 0 for success; with any other code the lines are dropped and the caller goes
    // on.
    if (writer.Open(path) != 0)
        return;
    for (size_t i = 0; i < lines.GetSize(); ++i)
        writer.WriteLine(lines.GetAt(i));
    writer.Close();
}

TXString FillVersion(const TXString& text, const TXString& version)
{
    // The product name is expanded before the version goes in, so the inserted version text is not
    // itself searched for product name marks.
    TXString filled = ExpandProductName(text);
    filled.ReplaceExact("%VERSION%", version.view());
    return filled;
}

}  // namespace

TXString GetMigrationLogPath() { return GetUserFolder() + "LWMigrationLog.txt"; }
TXString GetMigrationStatusPath() { return GetUserFolder() + "LWMigrationStatus.txt"; }

void LWMigrationLog::AddLine(const TXString& text) { fLines.Append(text); }

void LWMigrationLog::AddFlag(const TXString& label, bool flag)
{
    AddLine(label + ": " + (flag ? "TRUE" : "FALSE"));
}

TXString LWMigrationLog::ResultText(int32_t code)
{
    // A code without a case keeps this name, and its number is still appended, so unlisted codes
    // can be told apart in the log.
    const char* name = "UnknownError";
    switch (code) {
    case kFilingResult::kOK: name = "OK"; break;
    case kFilingResult::kBadPathSpecified: name = "BadPathSpecified"; break;
    case kFilingResult::kFileNotFound: name = "FileNotFound"; break;
    case kFilingResult::kAccessDenied: name = "AccessDenied"; break;
    case kFilingResult::kTooManyOpenFiles: name = "TooManyOpenFiles"; break;
    case kFilingResult::kDiskFull: name = "DiskFull"; break;
    default: break;
    }
    return TXString(name) + " " + TXString(std::to_string(code));
}

void LWMigrationLog::AddResult(const TXString& label, int32_t code) { AddLine(label + ": " + ResultText(code)); }

void LWMigrationLog::SetToLogFile(IFileIdentifier& file) const { file.Set(GetMigrationLogPath()); }
void LWMigrationLog::SetToStatusFile(IFileIdentifier& file) const { file.Set(GetMigrationStatusPath()); }

void LWMigrationLog::WriteLogFile() const { WriteLines(GetMigrationLogPath(), fLines); }

void LWMigrationLog::WriteStatus(const TXString& text) const
{
    TXStringArray lines;
    lines.Append(text);
    WriteLines(GetMigrationStatusPath(), lines);
}

void LWMigrationLog::FinishSucceeded() const
{
    // The status goes first, so the outcome is on disk before the longer log is written.
    WriteStatus(kStatusSucceeded);
    WriteLogFile();
}

void LWMigrationLog::WriteSucceeded() const { WriteStatus(kStatusSucceeded); }

void LWMigrationLog::FinishFailed() const
{
    // "FAILED" is the one word that lets StatusAllowsMigration answer true while a status file
    // exists.
    WriteStatus(kStatusFailed);
    WriteLogFile();
}

void LWMigrationLog::WriteCancelled() const { WriteStatus(kStatusCancelled); }

void LWMigrationLog::DeleteStatus() const
{
    // With the file gone StatusAllowsMigration answers true again, whatever the last outcome was.
    if (FileExists(GetMigrationStatusPath()))
        RemoveFile(GetMigrationStatusPath());
}

bool LWMigrationLog::StatusAllowsMigration() const
{
    const TXString path = GetMigrationStatusPath();
    if (!FileExists(path))
        return true;
    std::ifstream in(NativePath::ToNative(path), std::ios::binary);
    // A status file that exists but cannot be opened counts as a refusal, unlike a missing one.
    if (!in)
        return false;
    std::string line;
    char ch = 0;
    // Reading stops at the first CR or LF, so "failed" followed by CR LF gives "failed" and allows
    // the run. "SUCCESS", "CANCEL" and an empty first line do not.
    while (in.get(ch) && ch != '\n' && ch != '\r')
        line += ch;
    return TXString(line).EqualNoCase(kStatusFailed);
}

bool LWMigrationLog::AskToMigrate(const TXString& version) const
{
    const TXString text = FillVersion(GetMessageString(kMsgMigrateQuestion), version);
    const TXString advice = FillVersion(GetMessageString(kMsgMigrateAdvice), version);
    const int answer = AskQuestion(text, advice, GetControlString(kCtlMigrate), GetControlString(kCtlDontMigrate), 1);
    // Only the second button declines; every other answer counts as consent. The refusal is stored
    // at once, so StatusAllowsMigration answers false from then on.
    if (answer == kAnswerSecondButton) {
        WriteCancelled();
        return false;
    }
    return true;
}

void LWMigrationLog::ShowFailureAlert() const
{
    const int answer = AskQuestion(GetMessageString(kMsgMigrationFailed), GetMessageString(kMsgMigrationFailedAdvice),
                                   GetControlString(kCtlOK), GetControlString(kCtlMigrationErrorLog), 0);
    // The log is opened from disk, so it must have been written before this alert; the callers run
    // FinishFailed first.
    if (answer == kAnswerSecondButton)
        OpenFileWithSystem(GetMigrationLogPath());
}
