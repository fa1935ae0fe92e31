/*
 * Adds the export keywords to the symbols of the base table, so that each word leads to a token
 * code. Fill lets the base class enter its own symbols first and then puts one entry per row of
 * kWords behind them.
 */
#include "formula/ExportSymbolTable.h"

namespace {
struct Word {
    const char* name;
    int16_t code;
};
// Several spellings may share a code: "TRUE", "JA" and "YES" all give 20. The codes repeat the
// values of EExportToken, and the number of rows has to equal kOwnEntries, which is 78.
constexpr Word kWords[] = {
    {"TRUE", 20}, {"JA", 20}, {"YES", 20}, {"FALSE", 21}, {"NO", 21}, {"NONE", 21}, {"NEIN", 21},
    {"SPACE", 22}, {"TAB", 23}, {"FILE", 24}, {"CLIPBOARD", 25}, {"CLIPB", 25}, {"CLIP", 25},
    {"DATASHEET", 87}, {"SHEET", 87}, {"DLL", 26}, {"SYSTEM", 27}, {"EOL", 28}, {"ALL", 29}, {"ALLE", 29},
    {"POSITION", 30}, {"CR", 31}, {"CRLF", 32}, {"LF", 33}, {"NAME", 50}, {"OUTPUT", 51}, {"EXTENSION", 90},
    {"FILEFILTER", 91}, {"FIELDDELIMITER", 52}, {"RECORDDELIMITER", 53}, {"STRINGS", 54},
    {"STRINGDELIMITER", 54}, {"STRINGSDELIMITER", 54}, {"REPLACECHAR", 55}, {"DECPOINT", 56},
    {"COLLECTBOARDS", 57}, {"PREFIX", 58}, {"POSTFIX", 59}, {"JOBSTART", 60}, {"JOBPREFIX", 61},
    {"JOBFIELD", 62}, {"JOBPOSTFIX", 63}, {"JOBEND", 64}, {"JOBFIELDPREFIX", 79}, {"JOBFIELDPOSTFIX", 80},
    {"POSITIONSTART", 65}, {"POSITIONPREFIX", 66}, {"POSITIONFIELD", 67}, {"POSITIONPOSTFIX", 68},
    {"POSITIONEND", 69}, {"POSITIONFIELDPREFIX", 81}, {"POSITIONFIELDPOSTFIX", 82}, {"BOARDSTART", 70},
    {"BOARDPREFIX", 71}, {"BOARDFIELDPREFIX", 83}, {"BOARDFIELDPREFIXNC", 97}, {"BOARDFIELDPOSTFIX", 84},
    {"BOARDFIELDPOSTFIXNC", 98}, {"BOARDFIELD", 72}, {"BOARDFIELDNC", 96}, {"BOARDPOSTFIX", 73},
    {"BOARDEND", 74}, {"CODESTART", 76}, {"CODEEND", 77}, {"SPLIT", 75}, {"OPTIONAL", 78}, {"CONNECT", 85},
    {"BOARDFIELDINPREFIX", 86}, {"CONNECTNOSPACE", 88}, {"DefaultPath", 89}, {"BaugruppeBeschlagID", 92},
    {"BaugruppePlatteID", 93}, {"GrainDefinition", 95}, {"BOARDFIELDADDITION", 99},
    {"BOARDFIELDADDITIONDU", 100}, {"ColumnTitleStart", 101}, {"ColumnTitleEnd", 102}, {"ColumnTitle", 103},
};
}  // namespace

void ExportSymbolTable::Fill()
{
    // Asks the base class explicitly: the overriding count already includes the rows of kWords,
    // and starting from it would leave a gap of 78 entries.
    const int16_t base = SymbolTable::GetSymbolCount();
    SymbolTable::Fill();
    int16_t i = base;
    for (const Word& w : kWords)
        SetEntry(i++, w.name, w.code);
}
