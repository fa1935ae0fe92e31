#pragma once
// Maintenance of a handle library drawing: its handle symbols get the part data of a handle from the
// designation files of a folder the user chooses, old part types are converted, underscores leave the
// symbol names, symbol contents are grouped; the hole spacing of a handle comes from its extent and list
// prices of the Datanorm file become Euro texts. Problems go to "Error.txt" of that folder, one per line.

#include <cstdint>
#include <string_view>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class LWFileWriter;

// The files of the tools, in the chosen folder.
struct HandleToolFiles {
    explicit HandleToolFiles(const TXString& folder) : folder(folder) {}
    TXString DatanormDesignations() const;  // "Griff-Bezeichnung Datanorm.txt"
    TXString StandardDesignations() const;  // "Griff-Bezeichnung Std.txt"
    TXString Datanorm() const;              // "Datanorm.txt"
    TXString Errors() const;                // "Error.txt"
    TXString folder;
};

// Every symbol definition of the document's symbol list gets a handle's cutting-list record (part type
// and kind 1003, article number its name, designation from the Datanorm designations). False when the
// error file could not be written.
bool AssignHandleDesignations(const HandleToolFiles& files);
// Part type 103 becomes 1003 in every record inside the symbols; answers the count (also shown).
int32_t ConvertHandlePartTypes();
// "_" leaves the names of the symbol definitions and the article numbers of their part data; answers
// the count of symbols with part data (also shown).
int32_t RemoveUnderscoresFromSymbolNames();
// The contents of a symbol definition, nested symbols expanded, go into one new group inside it.
void GroupSymbolContents(MCObjectHandle definition, int32_t& counter);
// The names of the symbol definitions of the document's symbol list, in list order.
TXStringArray WalkSymbolNames();

// The handle's hole spacing in whole units, snapped to the 32 grid (a snap is noted in the error file).
int32_t GetHandleHoleSpacing(MCObjectHandle definition, LWFileWriter& errors);
// The hole spacing as "%d": "0" for a knob or an unnamed symbol.
void GetHandleHoleSpacingText(const HandleToolFiles& files, MCObjectHandle definition, LWFileWriter& errors,
                              TXString& text);

// The table of the Datanorm file's article numbers: entry n (from 1) is field 0 of its n-th article line.
constexpr int32_t kDatanormMaxArticles = 10707;
constexpr size_t kDatanormArticleWidth = 15;
// The lines of a Datanorm text that are not comments (starting with "#"), without their line ends.
std::vector<std::string_view> DatanormLines(std::string_view text);
// Fills the table from the text; answers the number of entries filled. A text with more articles than
// the table holds stops at the last entry and notes it in the error file, when one is given.
int32_t LoadDatanormArticleNumbersFromText(std::string_view text, LWFileWriter* errors = nullptr);
int32_t LoadDatanormArticleNumbers(const TXString& path, LWFileWriter* errors = nullptr);
// The entry number of the article (exact), or -1.
int32_t FindDatanormArticle(const TXString& article);
// The first three tab-separated fields of a line (missing ones empty).
void SplitDatanormLine(std::string_view line, TXString& field0, TXString& field1, TXString& field2);
// The Euro text of a price of digits with four implied decimals ("123456" -> "12,35"); false when it
// cannot be formed (the text may then be partly changed).
bool FormatEuroPrice(TXString& price);
// The article's Datanorm line with its price as Euro text; false (noted in the error file) when the
// article is not in the table; a price that cannot be formed is noted and left as read.
bool LookUpDatanormArticle(const HandleToolFiles& files, const TXString& article, TXString& field0, TXString& field1,
                           TXString& price, LWFileWriter& errors);

// The menu command: asks for the folder, then designations, part types and names of the active document.
int32_t ConvertHandleLibraryCommand();
