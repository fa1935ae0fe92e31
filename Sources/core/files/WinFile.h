#pragma once
// File objects: CrossFile declares the primitives and adds the line reader and CR LF line writers;
// WinFile implements the primitives on the operating system's files. No primitive throws: failures
// come back as result codes.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "sdk/TXString.h"

class FileReplacement;
class TXStringArray;

// Mode bits of Open. Access: 4 beats 2, 2 beats 1, none of them reads. Without kFileCreate the file must
// exist; kFileCreate empties an existing file unless kFileKeepContents is also set.
enum : int32_t {
    kFileRead = 1,
    kFileWrite = 2,
    kFileReadWrite = 4,
    kFileCreate = 8,
    kFileKeepContents = 16,
};

// Error value of the file layer; GetFileErrorText gives the text of its cause.
class CrossFileException {
public:
    explicit CrossFileException(int32_t cause = 1) : fCause(cause) {}
    int32_t GetCause() const { return fCause; }

private:
    int32_t fCause;
};

// The text of a cause code 0..14; an unknown code gives "General Error".
TXString GetFileErrorText(int32_t cause);

class CrossFile {
public:
    CrossFile() = default;
    virtual ~CrossFile();
    CrossFile(const CrossFile&) = delete;
    CrossFile& operator=(const CrossFile&) = delete;

    // 0 on success, -1 on failure.
    virtual int32_t Open(const char* path, int32_t mode) = 0;
    virtual int32_t TryOpen(const char* path, int32_t mode) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    // -1 when not open.
    virtual int32_t GetLength() = 0;
    virtual void SeekToBegin() = 0;
    // The new position, 0 when not open.
    virtual int32_t SeekToEnd() = 0;
    // Closes the file and removes it from the disk.
    virtual void Delete() = 0;
    // Bytes read, 0 when not open.
    virtual int32_t Read(void* buffer, int32_t count) = 0;
    virtual void Write(const void* data, int32_t count) = 0;
    virtual void Flush() {}

    int32_t Open(const TXString& path, int32_t mode) { return Open(path.c_str(), mode); }
    bool IsOpenFlag() const { return IsOpen(); }
    int32_t GetOpenMode() const { return fOpenMode; }

    // Line reading over the whole file, loaded on the first character.
    void PrepareRead();
    bool IsEOF() const { return fReadPosition >= fBufferedSize; }
    void ResetReadPosition();
    // Reads one line into buffer (bufferSize >= 1, always terminated; the rest of a longer line is
    // dropped). Answers -1 at the end of the file, else the characters stored plus 1 when a line end
    // was seen. Old Mac umlaut bytes are replaced by their Windows bytes.
    int32_t ReadLine(char* buffer, size_t bufferSize);
    // At most 2047 characters; negative at the end, the line then stays empty.
    int32_t ReadLine(TXString& line);
    TXString ReadLine();

    void Write(const TXString& text) { Write(text.c_str(), static_cast<int32_t>(text.GetLength())); }
    // The bytes followed by CR LF.
    void WriteLine(const void* data, int32_t count);
    void WriteLine(const TXString& text) { WriteLine(text.c_str(), static_cast<int32_t>(text.GetLength())); }
    // Every element as one line; answers the number of elements.
    int32_t WriteLines(const TXStringArray& lines);

protected:
    int32_t fOpenMode = 0;

private:
    // The next byte of the file, false at the end.
    bool GetChar(char& ch);

    std::unique_ptr<std::string> fReadBuffer;
    int32_t fBufferedSize = 0;
    int32_t fReadPosition = 0;
    char fLookAhead = 0;
};

class WinFile : public CrossFile {
public:
    WinFile() = default;
    WinFile(const TXString& path, int32_t mode) { Open(path, mode); }
    ~WinFile() override;

    using CrossFile::Open;
    using CrossFile::Write;

    int32_t Open(const char* path, int32_t mode) override;
    int32_t TryOpen(const char* path, int32_t mode) override;
    void Close() override;
    bool IsOpen() const override { return fHandle >= 0; }
    int32_t GetLength() override;
    void SeekToBegin() override;
    int32_t SeekToEnd() override;
    void Delete() override;
    int32_t Read(void* buffer, int32_t count) override;
    void Write(const void* data, int32_t count) override;
    void Flush() override;

    // Path text of the open file (empty when closed).
    const TXString& GetPath() const { return fPath; }
    // Whether a write or the close failed since the file was opened.
    bool Failed() const { return fFailed; }

private:
    int fHandle = -1;
    bool fFailed = false;
    TXString fPath;
    std::string fNativePath;
};

// A file written from scratch that replaces its target only when committed: until then (and for good when
// anything fails) the target stays as it was. Nothing is read back; Close without Commit abandons.
class ReplacementFile : public CrossFile {
public:
    ReplacementFile();
    explicit ReplacementFile(const TXString& path) : ReplacementFile() { Open(path, kFileWrite | kFileCreate); }
    // A link at the path is replaced itself when `replaceLink`, else the file it names is (the link stays).
    ReplacementFile(const TXString& path, bool replaceLink) : ReplacementFile()
    {
        fReplaceLink = replaceLink;
        Open(path, kFileWrite | kFileCreate);
    }
    ~ReplacementFile() override;

    using CrossFile::Open;
    using CrossFile::Write;

    // Starts the replacement of the file; the mode is not used.
    int32_t Open(const char* path, int32_t mode) override;
    int32_t TryOpen(const char* path, int32_t mode) override { return Open(path, mode); }
    void Close() override;
    bool IsOpen() const override;
    // The bytes written so far.
    int32_t GetLength() override;
    void SeekToBegin() override {}
    int32_t SeekToEnd() override { return GetLength(); }
    void Delete() override { Close(); }
    int32_t Read(void* /*buffer*/, int32_t /*count*/) override { return 0; }
    void Write(const void* data, int32_t count) override;

    // Replaces the target with what was written; false (the target untouched) when anything failed.
    bool Commit();
    // Why the replacement failed, with the file's path.
    TXString GetErrorText() const;

private:
    std::unique_ptr<FileReplacement> fReplacement;
    TXString fPath;
    int64_t fWritten = 0;
    bool fReplaceLink = false;
};

// Creates a WinFile and opens it; the object comes back even when the open failed (test IsOpen).
std::unique_ptr<WinFile> OpenWinFile(const TXString& path, int32_t mode);
// As OpenWinFile, but null when the open failed.
std::unique_ptr<WinFile> OpenWinFileChecked(const TXString& path, int32_t mode);
// Opens with TryOpen; always answers the object.
std::unique_ptr<WinFile> OpenWinFileQuiet(const TXString& path, int32_t mode);
