#pragma once
// The lines of one resource migration run, the log file they go to, the status file that keeps the
// outcome of the last migration between starts, and the two questions around a run.

#include <cstdint>

#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"

class IFileIdentifier;

// <user folder>LWMigrationLog.txt
TXString GetMigrationLogPath();
// <user folder>LWMigrationStatus.txt
TXString GetMigrationStatusPath();

class LWMigrationLog {
public:
    void AddLine(const TXString& text);
    // label + ": " + "TRUE" or "FALSE".
    void AddFlag(const TXString& label, bool flag);
    // label + ": " + the result text of the host code ("OK 1", "UnknownError 53", ...).
    void AddResult(const TXString& label, int32_t code);
    static TXString ResultText(int32_t code);

    void SetToLogFile(IFileIdentifier& file) const;
    void SetToStatusFile(IFileIdentifier& file) const;
    // Replaces the log file with the lines (CR LF each). A failed write is not reported.
    void WriteLogFile() const;
    // Replaces the status file with the one line.
    void WriteStatus(const TXString& text) const;
    void FinishSucceeded() const;
    void FinishFailed() const;
    // The status alone, for a run that ended but was stopped before it had tidied up.
    void WriteSucceeded() const;
    void WriteCancelled() const;
    void DeleteStatus() const;
    // No status file, or its first line is "FAILED" in any case.
    bool StatusAllowsMigration() const;

    // Answers false (after writing "CANCEL") when the user declines.
    bool AskToMigrate(const TXString& version) const;
    // "Error log..." opens the log file with the system.
    void ShowFailureAlert() const;

    const LWTXStringArray& GetLines() const { return fLines; }

private:
    LWTXStringArray fLines;
};
