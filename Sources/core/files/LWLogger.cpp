/*
 * Collects log entries in memory and writes them out at Flush, which both destructors call.
 * LWLogger is one shared instance whose block is appended to LWLog.txt in the user folder; an
 * LWLogger2 writes a file of its own in the logs folder, replacing the earlier one, and reports a
 * failed write to LWLogger. When an entry is an error, either one then asks whether to open the
 * log. Flush keeps the entries, so calling it again before destruction writes them again.
 */
#include "core/files/LWLogger.h"
#include "core/files/SystemOpen.h"

#include <cstdarg>
#include <cstdio>

#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IHost.h"

// Set by Instance on first use and cleared by the destructor.
LWLogger* LWLogger::sInstance = nullptr;

namespace {

// After errors: offers to open the log file.
void OfferErrorLog(const TXString& path)
{
    int answer = AskQuestionSimple("LW Errors occured.", GetResourceString(kListControlTexts, kCtlOK),
                                   GetResourceString(kListControlTexts, kCtlErrorLog));
    // Answer 0 opens the log; other answers leave it closed.
    if (answer == 0)
        OpenFileWithSystem(path);
}

bool AnyError(const std::vector<std::unique_ptr<LWLogEntry>>& entries)
{
    for (const auto& entry : entries)
        if (entry->IsError())
            return true;
    return false;
}

int32_t CountAndTouch(const std::vector<std::unique_ptr<LWLogEntry>>& entries)
{
    for (const auto& entry : entries)
        entry->Touch();
    return static_cast<int32_t>(entries.size());
}

void DeleteFromLast(std::vector<std::unique_ptr<LWLogEntry>>& entries)
{
    // Taken from the back so that the newest entry is destroyed first; clear() promises no order.
    while (!entries.empty())
        entries.pop_back();
}

}  // namespace

void LWLogEntry::Write(CrossFile& file) const
{
    // The entry's kind is not written, so an error looks like a message in the file unless its
    // text says otherwise.
    file.WriteLine(fText);
}

LWLogger& LWLogger::Instance()
{
    if (!sInstance)
        sInstance = new LWLogger;
    return *sInstance;
}

void LWLogger::DestroyInstance()
{
    // sInstance is not nulled here: the destructor does that, and a later Instance() call then
    // makes a new logger.
    if (sInstance)
        UnregisterSingleton(sInstance);
}

LWLogger::~LWLogger()
{
    // Runs while the entries and sInstance are still valid: a message logged by code that Flush
    // calls finds this logger instead of making a second one.
    Flush();
    DeleteFromLast(fEntries);
    if (sInstance == this)
        sInstance = nullptr;
}

void LWLogger::AddMessage(const TXString& text)
{
    fEntries.push_back(std::make_unique<LWLogEntry>(text, LWLogEntry::kMessage));
}

void LWLogger::AddFormatted(const char* format, ...)
{
    char buffer[kMaxFormatted + 1];
    va_list args;
    va_start(args, format);
    // Cuts text longer than kMaxFormatted characters and still ends it with a NUL, which the
    // TXString below relies on.
    std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    AddMessage(TXString(buffer));
}

void LWLogger::AddEntry(const TXString& text, int32_t kind)
{
    fEntries.push_back(std::make_unique<LWLogEntry>(text, kind));
}

int32_t LWLogger::CountEntries()
{
    return CountAndTouch(fEntries);
}

bool LWLogger::HasErrors() const
{
    return AnyError(fEntries);
}

void LWLogger::Flush()
{
    // A run that logged nothing adds no session heading and asks no question.
    if (fEntries.empty())
        return;
    TXString userFolder = GetUserFolder();
    // Without a host user folder there is no file; the question still follows.
    TXString path = userFolder.IsEmpty() ? TXString() : userFolder + "LWLog.txt";
    std::unique_ptr<WinFile> file;
    if (path.IsEmpty()) {
        // An unopened WinFile keeps `file` non-null, so the IsOpen test below covers this case
        // too.
        file = std::make_unique<WinFile>();
    } else if (FileExists(path)) {
        // The contents are kept and the position is moved to the end; written from the start, the
        // new block would overwrite older sessions.
        file = OpenWinFile(path, kFileWrite | kFileCreate | kFileKeepContents);
        file->SeekToEnd();
    } else {
        file = OpenWinFile(path, kFileWrite | kFileCreate);
    }
    bool written = false;
    if (file->IsOpen()) {
        file->WriteLine(TXString("------- New Session ------"));
        for (const auto& entry : fEntries)
            entry->Write(*file);
        file->Close();
        // Asked after Close, so that an error that shows at closing counts too.
        written = !file->Failed();
    }
    // The log is appended to, never replaced; a block that did not reach it is said at once.
    if (!path.IsEmpty() && !written)
        AlertCritical("The run log could not be written.", path);
    if (HasErrors())
        OfferErrorLog(path);
}

LWLogger2::~LWLogger2()
{
    Flush();
    DeleteFromLast(fEntries);
}

void LWLogger2::AddEntry(const TXString& text)
{
    AddEntry(text, LWLogEntry::kMessage);
}

void LWLogger2::AddEntry(const TXString& text, int32_t kind)
{
    fEntries.push_back(std::make_unique<LWLogEntry>(text, kind));
}

void LWLogger2::AddBool(const TXString& text, bool value)
{
    AddEntry(text + (value ? " TRUE" : " FALSE"));
}

void LWLogger2::AddValue(const TXString& label, const TXString& value)
{
    // A label without a value is left out of the log altogether.
    if (!value.IsEmpty())
        AddEntry(label + value);
}

int32_t LWLogger2::CountEntries()
{
    return CountAndTouch(fEntries);
}

bool LWLogger2::HasErrors() const
{
    return AnyError(fEntries);
}

void LWLogger2::Flush()
{
    if (fEntries.empty())
        return;
    TXString logsFolder = GetLogsFilePath(TXString());
    // The folder has to exist before the file below is created in it.
    if (!logsFolder.IsEmpty() && !FolderExists(logsFolder))
        CreateFolderPath(logsFolder);
    TXString path = GetLogsFilePath(fFileName);
    if (!path.IsEmpty()) {
        // The inner block ends this file's life before the question below can open the log.
        ReplacementFile file(path);
        for (const auto& entry : fEntries)
            entry->Write(file);
        if (!file.Commit())
            LWLogger::Instance().AddMessage("The log could not be written " + file.GetErrorText());
    }
    if (HasErrors())
        OfferErrorLog(path);
}

void ReleaseFile(CrossFile** file)
{
    // Takes the address of the caller's pointer to null it after the delete, so a second call does
    // nothing.
    if (file && *file) {
        delete *file;
        *file = nullptr;
    }
}

void ReleaseBuffer(char** buffer)
{
    if (buffer && *buffer) {
        // Matches new[]; a buffer from malloc or plain new must not be passed in.
        delete[] *buffer;
        *buffer = nullptr;
    }
}
