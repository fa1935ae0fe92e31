/*
 * Reads and writes files over POSIX descriptors, and offers a second writer that hands its output
 * to a FileReplacement which has to be committed. Line reading sits in the base class: the first
 * character asked for pulls the whole file into one buffer, and lines are then cut from memory,
 * with a one-character look-ahead carried between calls. Opening answers 0 or -1, while writing
 * returns nothing, so a failed write in WinFile shows only in its failure flag.
 */
#include "core/files/WinFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "sdk/FileReplacement.h"
#include "sdk/NativePath.h"
#include "sdk/TXStringArray.h"

namespace {

// Old Mac umlaut bytes that text files may still carry, and their Windows bytes.
char ReplaceMacByte(char ch)
{
    // Where char is signed, 0x8A would be negative and match no case without this cast.
    switch (static_cast<uint8_t>(ch)) {
    case 0x8A: return static_cast<char>(0xE4);
    case 0x9A: return static_cast<char>(0xF6);
    case 0x9F: return static_cast<char>(0xFC);
    case 0xA7: return static_cast<char>(0xDF);
    case 0x85: return static_cast<char>(0xD6);
    case 0x86: return static_cast<char>(0xDC);
    case 0x80: return 'A';
    default: return ch;
    }
}

int OpenFlags(int32_t mode)
{
    int flags;
    if (mode & kFileReadWrite)
        flags = O_RDWR;
    else if (mode & kFileWrite)
        flags = O_WRONLY;
    else
        flags = O_RDONLY;
    // Creating empties an existing file unless kFileKeepContents is set as well; without
    // kFileCreate a missing file fails to open.
    if (mode & kFileCreate) {
        flags |= O_CREAT;
        if (!(mode & kFileKeepContents))
            flags |= O_TRUNC;
    }
    return flags | O_CLOEXEC;
}

}  // namespace

TXString GetFileErrorText(int32_t cause)
{
    static const char* const kTexts[] = {
        "No Error", "General Error", "File not found", "Invalid Path", "Too many open files",
        "Access denied", "Invalid File", "Directory not found", "Directory full", "Seek Error",
        "I/O Error", "Sharing error", "File locked", "Disk full", "End of file",
    };
    // The cause is the table index: 13 gives "Disk full", while -1 or 15 lies outside the 15
    // entries and gives "General Error".
    if (cause < 0 || cause >= static_cast<int32_t>(sizeof(kTexts) / sizeof(kTexts[0])))
        return TXString(kTexts[1]);
    return TXString(kTexts[cause]);
}

CrossFile::~CrossFile() = default;

void CrossFile::PrepareRead()
{
    SeekToBegin();
    int32_t length = GetLength();
    fBufferedSize = length > 0 ? length : 0;
}

void CrossFile::ResetReadPosition()
{
    // Restarts within the buffer already loaded; a look-ahead left standing would be put in front
    // of the first line.
    fReadPosition = 0;
    fLookAhead = 0;
}

bool CrossFile::GetChar(char& ch)
{
    if (!fReadBuffer) {
        SeekToBegin();
        int32_t length = GetLength();
        fReadBuffer = std::make_unique<std::string>(static_cast<size_t>(length > 0 ? length : 0) + 4, '\0');
        int32_t got = length > 0 ? Read(fReadBuffer->data(), length) : 0;
        // The end is set by what Read delivered, not by the length asked for, so a short read ends
        // the text early instead of yielding the buffer's zero bytes.
        fBufferedSize = got > 0 ? got : 0;
        fReadPosition = 0;
    }
    if (fReadPosition >= fBufferedSize)
        return false;
    ch = (*fReadBuffer)[static_cast<size_t>(fReadPosition++)];
    return true;
}

int32_t CrossFile::ReadLine(char* buffer, size_t bufferSize)
{
    if (!buffer || bufferSize == 0)
        return -1;
    size_t stored = 0;
    bool lineEnd = false;
    bool anything = false;
    auto keep = [&](char ch) {
        // One place stays free for the closing zero. Characters beyond that are dropped but still
        // consumed, so the next call starts at the next line: with a buffer of 4, "abcdef" is
        // stored as "abc".
        if (stored + 1 < bufferSize)
            buffer[stored++] = ReplaceMacByte(ch);
    };
    if (fLookAhead) {
        keep(fLookAhead);
        fLookAhead = 0;
        anything = true;
    }
    char ch = 0;
    while (GetChar(ch)) {
        anything = true;
        if (ch == '\r' || ch == '\n') {
            lineEnd = true;
            break;
        }
        keep(ch);
    }
    // For "a\r\nb" the CR ends the line, the LF is swallowed, and the "b" already taken waits in
    // fLookAhead for the next call.
    if (lineEnd) {
        char next = 0;
        bool more = GetChar(next);
        if (more && ch == '\r' && next == '\n')
            more = GetChar(next);
        // The character behind the line end starts the next line; a further CR or LF is consumed.
        if (more && next != '\r' && next != '\n')
            fLookAhead = next;
    }
    buffer[stored] = '\0';
    if (!anything)
        return -1;
    // The line end counts as one character, which tells a blank line (1) from the end of the file
    // (-1): "ab" with a line end gives 3, without one 2.
    return static_cast<int32_t>(stored) + (lineEnd ? 1 : 0);
}

int32_t CrossFile::ReadLine(TXString& line)
{
    char buffer[2048];
    int32_t count = ReadLine(buffer, sizeof(buffer));
    if (count < 0) {
        line.Clear();
        return count;
    }
    line = TXString(buffer);
    // A full buffer holds 2047 characters, and the line end would make the count 2048.
    return count > 2047 ? 2047 : count;
}

TXString CrossFile::ReadLine()
{
    TXString line;
    ReadLine(line);
    return line;
}

void CrossFile::WriteLine(const void* data, int32_t count)
{
    if (count > 0)
        Write(data, count);
    Write("\r\n", 2);
}

int32_t CrossFile::WriteLines(const TXStringArray& lines)
{
    for (const TXString& line : lines)
        WriteLine(line);
    return static_cast<int32_t>(lines.GetSize());
}

WinFile::~WinFile()
{
    Close();
}

int32_t WinFile::Open(const char* path, int32_t mode)
{
    // Reopening closes the file held so far, so that no handle leaks.
    if (IsOpen())
        Close();
    TXString text(path);
    std::string native = text.IsEmpty() ? std::string() : NativePath::ToNative(text);
    int handle = native.empty() ? -1 : ::open(native.c_str(), OpenFlags(mode), 0644);
    if (handle >= 0) {
        // The system lets a directory be opened for reading, so the type is checked on the open
        // handle and a directory is refused like a missing file.
        struct stat st{};
        if (::fstat(handle, &st) == 0 && S_ISDIR(st.st_mode)) {
            ::close(handle);
            handle = -1;
        }
    }
    if (handle < 0) {
        fOpenMode = 0;
        return -1;
    }
    fHandle = handle;
    fFailed = false;
    fPath = text;
    fNativePath = native;
    fOpenMode = mode;
    return 0;
}

int32_t WinFile::TryOpen(const char* path, int32_t mode)
{
    return Open(path, mode);
}

void WinFile::Close()
{
    // A write error may surface only when closing, so it counts as a failure too. With fHandle at
    // -1 afterwards, a second Close, such as the destructor's, does nothing.
    if (fHandle >= 0 && ::close(fHandle) != 0)
        fFailed = true;
    fHandle = -1;
    fPath.Clear();
    fNativePath.clear();
}

int32_t WinFile::GetLength()
{
    if (!IsOpen())
        return -1;
    struct stat st{};
    if (::fstat(fHandle, &st) != 0)
        return -1;
    return static_cast<int32_t>(st.st_size);
}

void WinFile::SeekToBegin()
{
    if (IsOpen())
        ::lseek(fHandle, 0, SEEK_SET);
}

int32_t WinFile::SeekToEnd()
{
    if (!IsOpen())
        return 0;
    off_t position = ::lseek(fHandle, 0, SEEK_END);
    return position < 0 ? 0 : static_cast<int32_t>(position & 0xFFFFFFFF);
}

void WinFile::Delete()
{
    if (!IsOpen())
        return;
    // Copied first, because Close clears fNativePath.
    std::string native = fNativePath;
    Close();
    ::unlink(native.c_str());
}

int32_t WinFile::Read(void* buffer, int32_t count)
{
    if (!IsOpen() || !buffer || count <= 0)
        return 0;
    int32_t total = 0;
    char* out = static_cast<char*>(buffer);
    // One system read may deliver less than asked, so it repeats until count is reached, the file
    // ends or an error occurs; an interrupted call is retried.
    while (total < count) {
        ssize_t got = ::read(fHandle, out + total, static_cast<size_t>(count - total));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        total += static_cast<int32_t>(got);
    }
    return total;
}

void WinFile::Write(const void* data, int32_t count)
{
    if (!IsOpen() || !data || count <= 0)
        return;
    const char* in = static_cast<const char*>(data);
    int32_t total = 0;
    // A partial write continues behind the bytes already taken. On an error, what was written so
    // far stays in the file and fFailed is set.
    while (total < count) {
        ssize_t put = ::write(fHandle, in + total, static_cast<size_t>(count - total));
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0) {
            fFailed = true;
            break;
        }
        total += static_cast<int32_t>(put);
    }
}

void WinFile::Flush()
{
    // Writes go straight to the system (no buffer of our own), so there is nothing left to hand over.
}

ReplacementFile::ReplacementFile() = default;

ReplacementFile::~ReplacementFile() = default;

int32_t ReplacementFile::Open(const char* path, int32_t mode)
{
    // Any earlier replacement is dropped before the path is checked, so an empty path leaves none,
    // and Commit then answers false.
    fReplacement.reset();
    fWritten = 0;
    fPath = TXString(path);
    fOpenMode = mode;
    if (fPath.IsEmpty())
        return -1;
    FileReplacement::Options options;
    options.followLinks = !fReplaceLink;
    fReplacement = std::make_unique<FileReplacement>(NativePath::ToNative(fPath), options);
    return fReplacement->IsOpen() ? 0 : -1;
}

void ReplacementFile::Close()
{
    // Commit has to come before this, since closing abandons the replacement.
    if (fReplacement)
        fReplacement->Abandon();
}

bool ReplacementFile::IsOpen() const
{
    return fReplacement && fReplacement->IsOpen();
}

int32_t ReplacementFile::GetLength()
{
    return IsOpen() ? static_cast<int32_t>(fWritten) : -1;
}

void ReplacementFile::Write(const void* data, int32_t count)
{
    if (!fReplacement || !data || count <= 0)
        return;
    // Only accepted blocks count towards the length that GetLength reports.
    if (fReplacement->Write(data, static_cast<size_t>(count)))
        fWritten += count;
}

bool ReplacementFile::Commit()
{
    return fReplacement && fReplacement->Commit();
}

TXString ReplacementFile::GetErrorText() const
{
    const std::string why = fReplacement ? fReplacement->Error() : std::string("the file cannot be written");
    return "<" + fPath + ">: " + TXString(why);
}

std::unique_ptr<WinFile> OpenWinFile(const TXString& path, int32_t mode)
{
    auto file = std::make_unique<WinFile>();
    // The result of Open is not passed on: the caller gets an object even when opening failed and
    // must ask IsOpen. OpenWinFileChecked returns null instead.
    file->Open(path, mode);
    return file;
}

std::unique_ptr<WinFile> OpenWinFileChecked(const TXString& path, int32_t mode)
{
    auto file = std::make_unique<WinFile>();
    if (file->Open(path, mode) != 0)
        return nullptr;
    return file;
}

std::unique_ptr<WinFile> OpenWinFileQuiet(const TXString& path, int32_t mode)
{
    auto file = std::make_unique<WinFile>();
    file->TryOpen(path.c_str(), mode);
    return file;
}
