#pragma once
// The one layer between path texts (Windows-1252, "\" separators, folders ending with "\") and
// Linux paths (UTF-8, "/"). Only file primitives, filing services, the database open, zip extraction
// and process start call it.
//
// Rules:
// - "\" and "/" both separate; a trailing separator is kept (as "/" natively, "\" in texts).
// - A text that starts with a separator is absolute; a drive prefix ("C:" followed by a separator or
//   nothing) is dropped and the rest taken as absolute. Any other text is relative to the host's virtual
//   current folder, a ":" in it too ("x:y.csv", "Smith: kitchen").
// - Bytes are Windows-1252 in texts and UTF-8 natively.
// - Each existing component is matched ignoring case (A-Z) when no exact match exists; names that do
//   not exist yet are kept as written, so new files can be created.

#include <map>
#include <string>
#include <string_view>

#include "sdk/TXString.h"

namespace NativePath {

// Whether a path text is absolute or starts with a drive, as the rules above take it.
bool IsFullPathText(std::string_view text);
// The full path text of a chooser's answer as a user types it: a native path (UTF-8, "/" alone
// separating), relative to currentFolder unless it starts with "/". False with why when a path text cannot
// carry it as typed: a name holding "\" (the texts' separator), a character outside Windows-1252 or
// bytes that are not UTF-8. Another place is never answered instead.
bool PathTextOfAnswer(const std::string& answer, const std::string& currentFolder, TXString& pathText,
                      std::string& why);
// Native path of a path text. currentFolder is the native folder relative texts start from; when
// empty, the installed host's current folder is used.
std::string ToNative(const TXString& pathText, const std::string& currentFolder = std::string());
// Path text of a native path ("/" becomes "\", UTF-8 becomes Windows-1252).
TXString FromNative(const std::string& nativePath);
// Same as FromNative with a guaranteed trailing "\".
TXString FolderFromNative(const std::string& nativeFolder);
// Folds "." and ".." components of a native path lexically; never leaves the root.
std::string Normalize(const std::string& nativePath);

// While a scope is open on this thread, a folder that a new name is matched in is read once, not once
// per name: a writer that puts thousands of new files into a folder (an NC export's programs) would
// otherwise read the whole folder for each of them. A name matched for a file that does not exist yet is
// taken as the folder's from then on, so the file made under it is what a later case variant finds. For
// the scope, its writer is taken to be the only one adding entries to the folders it writes into; an
// entry found in the listing is checked on the disk before it is answered.
class FolderListingScope {
public:
    FolderListingScope();
    ~FolderListingScope();
    FolderListingScope(const FolderListingScope&) = delete;
    FolderListingScope& operator=(const FolderListingScope&) = delete;

    static FolderListingScope* Current();
    // The entry of folder (native, ending with "/" or empty for ".") matching name ignoring case, when
    // name itself does not exist there.
    std::string Match(const std::string& folder, const std::string& name);

private:
    FolderListingScope* fOuter = nullptr;
    // By folder: each entry by its name folded to lower case, the smallest spelling of each.
    std::map<std::string, std::map<std::string, std::string>> fFolders;
};

}  // namespace NativePath
