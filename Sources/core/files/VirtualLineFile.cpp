/*
 * Loads a text file into a list of kept lines and hands them out through a cursor, with
 * overridable hooks deciding for each line whether it is dropped, handled or stored.
 */
#include "core/files/VirtualLineFile.h"

#include "core/files/WinFile.h"

bool VirtualLineFile::Load()
{
    fLines.Clear();
    fOrigins.Clear();
    fCursor = 0;
    fLoaded = false;

    std::unique_ptr<WinFile> file = OpenWinFile(fPath, kFileRead);
    if (!file) {
        OnOpenFailed(fPath);
        return false;
    }
    if (!file->IsOpen()) {
        OnNotOpen(fPath);
        return false;
    }
    OnBeginRead(fPath);
    bool ok = true;
    long lineNumber = 1;
    TXString line;
    while (file->ReadLine(line) >= 0) {
        if (!IsComment(line)) {
            if (!IsSpecialLine(line)) {
                fLines.Append(line);
                fOrigins.Append(TXString::FromInt(lineNumber) + "," + fPath);
            } else if (!HandleSpecialLine(line)) {
                ok = false;
                break;
            }
        }
        // Dropped and special lines count too: after one comment line at the top, the first kept
        // line has an origin starting with "2,".
        ++lineNumber;
    }
    file->Close();
    file.reset();
    OnEndRead(fPath);
    // A refused special line leaves the lines before it in the list.
    fLoaded = ok;
    return ok;
}

TXString VirtualLineFile::NextLine()
{
    const size_t at = fCursor++;
    return at < fLines.GetSize() ? fLines.GetAt(at) : TXString();
}

int VirtualLineFile::NextLineInto(TXString& out)
{
    const size_t at = fCursor++;
    if (at >= fLines.GetSize()) {
        out.Clear();
        return -1;
    }
    out = fLines.GetAt(at);
    return static_cast<int>(out.GetLength());
}
