#pragma once
// A text file read once into a list of lines and walked line by line as often as needed. Subclasses drop
// comment lines or handle special lines while loading; each kept line remembers where it came from.

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class VirtualLineFile {
public:
    explicit VirtualLineFile(const TXString& path) : fPath(path) {}
    virtual ~VirtualLineFile() = default;

    virtual bool IsSpecialLine(const TXString& /*line*/) { return false; }
    virtual bool IsComment(const TXString& /*line*/) { return false; }
    // Answering false ends the load as failed.
    virtual bool HandleSpecialLine(const TXString& /*line*/) { return false; }
    virtual void OnOpenFailed(const TXString& /*path*/) {}
    virtual void OnNotOpen(const TXString& /*path*/) {}
    virtual void OnBeginRead(const TXString& /*path*/) {}
    virtual void OnEndRead(const TXString& /*path*/) {}

    bool Load();
    bool IsLoaded() const { return fLoaded; }
    void Rewind() { fCursor = 0; }
    // The line at the cursor, empty past the end; the cursor moves on in both cases.
    TXString NextLine();
    // The line's length, or -1 past the end (out emptied); the cursor moves on in both cases.
    int NextLineInto(TXString& out);
    bool AtEnd() const { return fCursor >= fLines.GetSize(); }
    TXStringArray GetLines() const { return fLines; }
    // "<line number>,<path>" of each kept line, in the order of the lines.
    const TXStringArray& GetOrigins() const { return fOrigins; }
    const TXString& GetPath() const { return fPath; }

private:
    TXString fPath;
    TXStringArray fLines;
    TXStringArray fOrigins;
    bool fLoaded = false;
    size_t fCursor = 0;
};

// Drops the lines that start with "#".
class VirtualLineFileHashComments : public VirtualLineFile {
public:
    using VirtualLineFile::VirtualLineFile;
    bool IsComment(const TXString& line) override { return !line.IsEmpty() && line.GetAt(0) == '#'; }
};
