/*
 * Builds a sorted text index from a folder's file names: the names are collected, ordered without
 * regard to case, paired with a comment and written through a replacing writer. The index folder
 * is made only after a name was found, so an empty pattern folder causes no change on disk.
 */
#include "core/files/DrillingPatternIndex.h"

#include <algorithm>

#include "core/files/FileOperations.h"
#include "core/files/FolderWalks.h"
#include "core/files/LWFileWriter.h"
#include "sdk/TXStringArray.h"

bool WriteDrillingPatternIndex(const TXString& indexPath, const TXString& folder, const TXString& defaultComment,
                               const std::function<TXString(const TXString&)>& commentOf)
{
    TXStringArray found;
    CollectFileNames(folder, found, 1, 0);
    if (found.GetSize() == 0)
        return false;
    std::vector<TXString> names;
    for (size_t i = 0; i < found.GetSize(); ++i)
        names.push_back(found[i]);
    std::sort(names.begin(), names.end(),
              [](const TXString& a, const TXString& b) { return a.CompareNoCase(b.view()) < 0; });
    TXString name, indexFolder;
    SplitPath(indexPath, name, indexFolder);
    // An index path without a backslash has no folder part to make. The result is not looked at;
    // the Open below decides.
    if (!indexFolder.IsEmpty())
        CreateFolderPath(indexFolder);
    // The writer replaces the index only once every line is written.
    LWFileWriter writer;
    if (writer.Open(indexPath) != 0)
        return false;
    for (const TXString& pattern : names) {
        TXString comment = commentOf ? commentOf(pattern) : TXString();
        if (comment.IsEmpty())
            comment = defaultComment;
        writer.WriteLine(pattern + "\t" + comment);
    }
    return writer.Close();
}
