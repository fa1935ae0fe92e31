#include "sdk/NativePath.h"

#include <dirent.h>
#include <sys/stat.h>

#include <map>
#include <vector>

#include "sdk/CharSets.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

namespace NativePath {
namespace {

bool Exists(const std::string& path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

bool SameFolded(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (FoldAZ(a[i]) != FoldAZ(b[i]))
            return false;
    return true;
}

std::string Folded(const std::string& name)
{
    std::string folded = name;
    for (char& ch : folded)
        ch = FoldAZ(ch);
    return folded;
}

// Every entry of the folder by its folded name, the smallest spelling of each (several case variants:
// a stable choice).
std::map<std::string, std::string> ReadFolded(const std::string& folder)
{
    std::map<std::string, std::string> entries;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return entries;
    while (dirent* entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        std::string& found = entries[Folded(candidate)];
        if (found.empty() || candidate < found)
            found = candidate;
    }
    ::closedir(dir);
    return entries;
}

thread_local FolderListingScope* tListing = nullptr;

// The entry of folder whose name matches name ignoring case, preferring the exact spelling (unless the
// caller just saw it is not there).
std::string MatchEntry(const std::string& folder, const std::string& name, bool exactSeen = true)
{
    if (exactSeen && Exists(folder + name))
        return name;
    if (tListing)
        return tListing->Match(folder, name);
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return name;
    std::string found;
    while (dirent* entry = ::readdir(dir)) {
        const std::string candidate = entry->d_name;
        if (SameFolded(candidate, name) && (found.empty() || candidate < found))
            found = candidate;  // several case variants: take a stable choice
    }
    ::closedir(dir);
    return found.empty() ? name : found;
}

std::vector<std::string> SplitComponents(const std::string& path)
{
    std::vector<std::string> parts;
    std::string current;
    for (char ch : path) {
        if (ch == '/') {
            if (!current.empty())
                parts.push_back(current);
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.empty())
        parts.push_back(current);
    return parts;
}

// A drive prefix: a letter and ":" that a separator or nothing follows ("C:\\x", "C:"; not "x:y.csv").
bool HasDrive(std::string_view text)
{
    const bool letter = text.size() >= 2 && ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
    return letter && text[1] == ':' && (text.size() == 2 || text[2] == '\\' || text[2] == '/');
}

}  // namespace

std::string Normalize(const std::string& nativePath)
{
    if (nativePath.empty())
        return nativePath;
    const bool absolute = nativePath[0] == '/';
    const bool trailing = nativePath.back() == '/';
    std::vector<std::string> out;
    for (const std::string& part : SplitComponents(nativePath)) {
        if (part == ".")
            continue;
        if (part == "..") {
            if (!out.empty() && out.back() != "..")
                out.pop_back();
            else if (!absolute)
                out.push_back(part);
            continue;
        }
        out.push_back(part);
    }
    std::string result = absolute ? "/" : "";
    for (size_t i = 0; i < out.size(); ++i) {
        if (i)
            result += '/';
        result += out[i];
    }
    if (trailing && !out.empty())
        result += '/';
    if (result.empty())
        result = ".";
    return result;
}

bool IsFullPathText(std::string_view text)
{
    if (text.empty())
        return false;
    if (text[0] == '\\' || text[0] == '/')
        return true;
    return HasDrive(text);
}

bool PathTextOfAnswer(const std::string& answer, const std::string& currentFolder, TXString& pathText,
                      std::string& why)
{
    std::string joined = answer;
    if (joined.empty() || joined[0] != '/') {
        std::string base = currentFolder.empty() ? Host().Environment().currentFolder : currentFolder;
        if (!base.empty() && base.back() != '/')
            base += '/';
        joined = base + joined;
    }
    joined = Normalize(joined);
    for (size_t i = 0; i < joined.size();) {
        char32_t cp = 0;
        if (!charsets::DecodeUtf8(joined, i, cp)) {
            why = "it is not UTF-8 text";
            return false;
        }
        if (cp == '\\') {
            why = "a name holding \"\\\" cannot be given to the host, whose paths it separates";
            return false;
        }
        if (charsets::UnicodeToCp1252(cp) == '?' && cp != '?') {
            std::string letter;
            charsets::AppendUtf8(letter, cp);
            why = "the host's paths cannot hold the character \"" + letter + "\"";
            return false;
        }
    }
    pathText = FromNative(joined);
    return true;
}

std::string ToNative(const TXString& pathText, const std::string& currentFolder)
{
    std::string text = charsets::Cp1252ToUtf8(pathText.view());
    for (char& ch : text)
        if (ch == '\\')
            ch = '/';
    if (HasDrive(text)) {
        text.erase(0, 2);
        if (text.empty() || text[0] != '/')
            text.insert(0, "/");
    }
    if (text.empty())
        return text;
    const bool trailing = text.back() == '/';

    std::string base;
    if (text[0] != '/') {
        base = currentFolder.empty() ? Host().Environment().currentFolder : currentFolder;
        if (!base.empty() && base.back() != '/')
            base += '/';
    }
    const std::string joined = Normalize(base + text);
    // A path that exists as spelled matches itself in every component: one look, not one per folder.
    if (Exists(joined))
        return joined;
    // So does the folder of a new file: only the name needs matching there.
    const size_t slash = trailing ? std::string::npos : joined.rfind('/');
    if (slash != std::string::npos && slash > 0 && joined.compare(slash + 1, std::string::npos, "..") != 0 &&
        Exists(joined.substr(0, slash)))
        return joined.substr(0, slash + 1) + MatchEntry(joined.substr(0, slash + 1), joined.substr(slash + 1), false);
    // Match existing components ignoring case, from the root down.
    const bool absolute = !joined.empty() && joined[0] == '/';
    std::string result = absolute ? "/" : "";
    const std::vector<std::string> parts = SplitComponents(joined);
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string name = parts[i] == ".." ? parts[i] : MatchEntry(result, parts[i]);
        result += name;
        if (i + 1 < parts.size())
            result += '/';
    }
    if (trailing && !parts.empty())
        result += '/';
    return result;
}

FolderListingScope::FolderListingScope() : fOuter(tListing) { tListing = this; }

FolderListingScope::~FolderListingScope()
{
    if (tListing == this)
        tListing = fOuter;
}

FolderListingScope* FolderListingScope::Current() { return tListing; }

std::string FolderListingScope::Match(const std::string& folder, const std::string& name)
{
    auto listing = fFolders.find(folder);
    if (listing == fFolders.end())
        listing = fFolders.emplace(folder, ReadFolded(folder)).first;
    std::string& entry = listing->second[Folded(name)];
    if (!entry.empty() && entry != name && Exists(folder + entry))
        return entry;
    // Nothing of the name there: the file the caller makes will be.
    entry = name;
    return name;
}

TXString FromNative(const std::string& nativePath)
{
    std::string text = charsets::Utf8ToCp1252(nativePath);
    for (char& ch : text)
        if (ch == '/')
            ch = '\\';
    return TXString(std::move(text));
}

TXString FolderFromNative(const std::string& nativeFolder)
{
    TXString text = FromNative(nativeFolder);
    if (!text.IsEmpty() && text.GetLast() != '\\')
        text += '\\';
    return text;
}

}  // namespace NativePath
