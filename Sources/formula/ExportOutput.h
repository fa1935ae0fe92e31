#pragma once
// The writer behind one output of an export run: a file (opened on the first write, asked for with the
// save dialog when the definition names no folder), the clipboard (collected in a code buffer and handed
// over at NextFile) or the cells of a worksheet of the document. A failure is kept as an error code;
// once set, nothing more is written.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CodeBuffer;
class ExportFileParser;
class ReplacementFile;

class ExportOutput {
public:
    // Open kinds.
    static constexpr int32_t kAsk = 0;
    static constexpr int32_t kGivenPath = 1;
    static constexpr int32_t kTestFolder = -1;
    // Error codes.
    static constexpr int32_t kErrorCancelled = 2;
    static constexpr int32_t kErrorNotOpened = 6;
    static constexpr int32_t kErrorFile = 7;
    static constexpr int32_t kErrorInUse = 8;
    static constexpr size_t kMaxPath = 255;
    static constexpr int16_t kInitialRows = 8;

    ExportOutput(const ExportFileParser& parser, int32_t openKind, const char* path);
    ~ExportOutput();
    ExportOutput(const ExportOutput&) = delete;
    ExportOutput& operator=(const ExportOutput&) = delete;

    int32_t Write(const char* text);
    // The same for a text with its length; it ends at a NUL like a C text.
    int32_t Write(std::string_view text);
    void WriteIndented(const char* text, int32_t level);
    int32_t NextRow(int32_t startColumn);
    int32_t NextFile();
    int32_t GetError() const { return fError; }
    // Ends the output: the file written replaces its target, or the failure becomes the error.
    void Finish();
    const char* GetPath() const { return fPath.c_str(); }
    MCObjectHandle GetWorksheet() const { return fWorksheet; }
    bool IsWorksheet() const { return fKind == 'S'; }
    bool IsClipboard() const { return fKind == 'C'; }
    void SetName(const char* name);
    void SetPath(const char* path);
    const char* GetName() const { return fName.c_str(); }
    bool Open();
    bool CreateCodeBuffer();
    bool CreateWorksheet();
    int32_t GetRowCount() const { return fRowCount; }
    int32_t GetCurrentRow() const { return fRow; }
    int32_t GetCurrentColumn() const { return fColumn; }

private:
    static constexpr size_t kPendingLimit = 64 * 1024;
    bool OpenFile(const TXString& path);
    void FlushPending();
    // Replaces the target with what was written; a failed write, flush or close is error 7.
    void CommitFile();

    char fKind = 'F';
    // The whole name or path when it was over kMaxPath (and cut): opened, it fails.
    std::string fNameTooLong;
    std::string fPathTooLong;
    std::string fName;
    TXString fExtension;
    TXString fFileFilter;
    std::string fPath;
    int32_t fOpenKind = kAsk;
    int32_t fError = 0;
    std::unique_ptr<CodeBuffer> fBuffer;
    std::unique_ptr<ReplacementFile> fFile;
    std::string fPending;
    MCObjectHandle fWorksheet = nullptr;
    int32_t fColumnCount = 0;
    int32_t fRowCount = 0;
    int32_t fColumn = 1;
    int32_t fRow = 1;
};

// The output name numbered up for the next file of a split output: the digits before the first "."
// (or the end) count up as decimal text, "Liste9.txt" -> "Liste10.txt", "a.b.txt" -> "a1.b.txt";
// the result is cut to 255 characters.
std::string NextNumberedName(const std::string& name);
