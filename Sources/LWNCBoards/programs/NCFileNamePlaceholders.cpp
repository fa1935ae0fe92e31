/*
 * Splits a file path into its parts and puts them into a text under placeholder names, which may
 * carry a prefix. The parts are cut as plain text at the last dot, the last backslash and the
 * drive colon; the disk is not consulted. KeepBelowFolder works separately and rebuilds a relative
 * name from its acceptable parts.
 */
#include "LWNCBoards/programs/NCFileNamePlaceholders.h"

#include "LWNCBoards/programs/NCVariableReplacer.h"

namespace {

size_t ExtensionStart(const TXString& name)
{
    // "part.v2.nc" has the extension ".nc"; ".nc" alone has none, as its dot is the first
    // character.
    const size_t dot = name.ReverseFindExact(".");
    return dot == TXString::npos || dot == 0 ? TXString::npos : dot;
}

// The drive ("C:") when the first ":" is the second character.
bool HasDrive(const TXString& path) { return path.FindExact(":") == 1; }

TXString FolderPart(const TXString& path)
{
    // "C:\jobs\k1\a.nc" gives "\jobs\k1": the last backslash is cut off with the name, the one
    // after the drive stays.
    const size_t slash = path.ReverseFindExact("\\");
    TXString folder = slash == TXString::npos ? TXString() : path.Left(slash);
    if (HasDrive(path))
        folder = folder.Mid(2);
    return folder;
}

}  // namespace

TXString StripFileExtension(const TXString& name)
{
    const size_t dot = ExtensionStart(name);
    return dot == TXString::npos ? name : name.Left(dot);
}

TXString GetFileExtension(const TXString& name)
{
    const size_t dot = ExtensionStart(name);
    return dot == TXString::npos ? TXString() : name.Mid(dot);
}

TXString StripVariantSuffix(const TXString& objectId)
{
    // Takes off one suffix: "12-h" becomes "12", and "12-H-V" becomes "12-H".
    const TXString tail = objectId.Right(2);
    return tail.EqualNoCase("-H") || tail.EqualNoCase("-V") ? objectId.Left(objectId.GetLength() - 2) : objectId;
}

TXString MakeFileNamePlaceholder(const TXString& prefix, const TXString& placeholder)
{
    if (prefix.IsEmpty() || !placeholder.BeginsWith("[?"))
        return placeholder;
    // With the prefix "CNC", "[?FILE]" becomes "[?CNCFILE]"; Mid(2) skips the old "[?".
    return "[?" + prefix + placeholder.Mid(2);
}

void ReplaceFileNamePlaceholders(TXString& text, const TXString& prefix, const TXString& path,
                                 const TXString& baseFolder)
{
    if (text.FindExact("[?") == TXString::npos)
        return;
    TXString relative = path;
    // The base folder is compared without regard to case: "C:\Jobs\k1\a.nc" under "C:\jobs" leaves
    // "k1\a.nc". A path that does not begin with the base folder is used whole as the relative
    // one.
    if (!baseFolder.IsEmpty() && path.GetLength() >= baseFolder.GetLength() &&
        path.Left(baseFolder.GetLength()).EqualNoCase(baseFolder.view())) {
        relative = path.Mid(baseFolder.GetLength());
        // The base folder may come with or without its closing separator; trimming makes both give
        // the same result.
        relative.TrimLeft("\\/");
    }
    const size_t slash = path.ReverseFindExact("\\");
    const TXString nameWithExtension = slash == TXString::npos ? path : path.Mid(slash + 1);
    const TXString extension = GetFileExtension(path);
    // Each put works on the text as the previous puts left it.
    const auto put = [&](const char* placeholder, const TXString& value) {
        ReplaceWithText(text, MakeFileNamePlaceholder(prefix, placeholder), value);
    };
    put("[?FILENAME]", path);
    put("[?RELATIVEFILENAME]", relative);
    put("[?FILENAMENOEXTENSION]", StripFileExtension(path));
    put("[?FILEEXTENSIONONLY]", extension);
    put("[?PUREFILEEXTENSIONONLY]", extension.Mid(1));
    put("[?RELATIVEFILENAMENOEXTENSION]", StripFileExtension(relative));
    // The extension is taken off the whole path first: a dot in a folder name cuts there.
    const TXString withoutExtension = StripFileExtension(path);
    const size_t nameStart = withoutExtension.ReverseFindExact("\\");
    put("[?FILE]", nameStart == TXString::npos ? withoutExtension : withoutExtension.Mid(nameStart + 1));
    put("[?FILEWITHEXTENSION]", nameWithExtension);
    put("[?FILEDRIVE]", HasDrive(path) ? path.Left(2) : TXString());
    put("[?FILEPATH]", FolderPart(path));
    put("[?RELATIVEFILEPATH]", FolderPart(relative));
}

// "C:\..\a/b. " gives "a\b": the drive and ".." end up empty and drop out, "b. " loses its blank
// and dot.
TXString KeepBelowFolder(const TXString& relative)
{
    const std::string& bytes = relative.bytes();
    std::string kept;
    size_t start = 0;
    // The start may equal the size, which yields one last empty part after a trailing separator;
    // it is dropped like the others. An empty input therefore returns an empty text.
    while (start <= bytes.size()) {
        size_t end = bytes.find_first_of("\\/", start);
        if (end == std::string::npos)
            end = bytes.size();
        std::string part = bytes.substr(start, end - start);
        // Checked on each part, not just the first, so "a\C:b" becomes "a\b".
        if (part.size() >= 2 && part[1] == ':')
            part.erase(0, 2);
        // Windows drops a name's trailing dots and blanks; an abbreviated part name ("Frame vert.") would
        // otherwise double the extension's dot. "." and ".." end up empty.
        while (!part.empty() && (part.back() == '.' || part.back() == ' '))
            part.pop_back();
        if (!part.empty()) {
            if (!kept.empty())
                kept += '\\';
            kept += part;
        }
        start = end + 1;
    }
    return TXString(kept);
}
