/*
 * Supplies the words of the formula language and builds the one table that parsers look them up
 * in. Fill writes the word list into consecutive positions of the base table, and Shared then
 * sorts the result before giving it out. The codes are plain numbers that must agree with
 * EFormulaToken in the header.
 */
#include "formula/FormulaSymbolTable.h"

namespace {
// One spelling and its token code. Spellings with the same code are synonyms: IF and WENN both
// give 71, so the code does not tell which one was written. In a name, a letter A to F straight
// after a \xC4 escape would be read as part of the escape.
struct Word {
    const char* name;
    int16_t code;
};

// Names with umlauts are Windows Latin-1 bytes.
constexpr Word kWords[] = {
    {"IF", 71}, {"WENN", 71}, {"THEN", 86}, {"DANN", 86}, {"ELSE", 65}, {"SONST", 65}, {"CASE", 149},
    {"OF", 150}, {"OTHERWISE", 152}, {"END", 151}, {"TRUE", 91}, {"WAHR", 91}, {"FALSE", 92}, {"FALSCH", 92},
    {"AND", 6}, {"UND", 6}, {"OR", 7}, {"ODER", 7}, {"NOT", 8}, {"NICHT", 8}, {"DIV", 19}, {"MOD", 5},
    {"(", 201}, {")", 202}, {"[", 193}, {"]", 194}, {"&", 128}, {"*", 203}, {"+", 204}, {"-", 205}, {"/", 206},
    {",", 207}, {".", 208}, {";", 210}, {":", 219}, {"<", 212}, {"<=", 211}, {"<>", 217}, {">", 214},
    {">=", 213}, {"=", 216},
    {"SIN", 9}, {"COS", 10}, {"TAN", 11}, {"ARCTAN", 12}, {"ARCSIN", 13}, {"ARCCOS", 14}, {"EXP", 15},
    {"GANZZAHL", 16}, {"TRUNC", 16}, {"ABS", 17}, {"ANH\xC4NGEN", 18}, {"CONCAT", 18}, {"VERBINDEN", 18},
    {"MID", 21}, {"MITTE", 21}, {"TEIL", 21}, {"SINH", 24}, {"COSH", 25}, {"TANH", 26}, {"CHR", 75},
    {"ROUND", 84}, {"RUNDEN", 84}, {"L\xC4NGE", 101}, {"STRLEN", 101}, {"SQRT", 102}, {"WURZEL", 102},
    {"POWER", 103}, {"STR", 104}, {"FILLSTRING", 106}, {"FUELLEN", 106}, {"KLEIN", 107}, {"STRLWR", 107},
    {"GROSS", 108}, {"STRUPR", 108}, {"ERSETZEN", 109}, {"REPLACE", 109}, {"SUMME", 110}, {"MITTELWERT", 111},
    {"PRODUKT", 112}, {"ANZAHL", 113}, {"MAX", 114}, {"MIN", 115}, {"FAKULT\xC4T", 116}, {"REST", 117},
    {"PI", 118}, {"LN", 119}, {"LOG10", 120}, {"LEFT", 121}, {"LINKS", 121}, {"RIGHT", 122}, {"RECHTS", 122},
    {"WIEDERHOLEN", 124}, {"GROSS2", 125}, {"POS", 126}, {"SUCHEN", 126}, {"FINDEN", 127}, {"IDENTISCH", 129},
    {"ANZAHL2", 130}, {"STABW", 131}, {"STABWN", 132}, {"VARIANZ", 133}, {"VARIANZEN", 134}, {"GDA", 135},
    {"LIA", 136}, {"GRAD", 137}, {"RAD", 138}, {"NCTOOLEXISTS", 139}, {"NCTOOLINFO", 140}, {"NCTOOLID", 141},
    {"LOOKUP", 142}, {"UNITPROPERTYBOOLEAN", 143}, {"UNITPROPERTYCOORD", 145}, {"UNITPROPERTYSTRING", 146},
    {"NUM", 147}, {"NKO", 148}, {"ARCTAN2", 153}, {"SINGRAD", 154}, {"COSGRAD", 155}, {"TANGRAD", 156},
    {"ARCSINGRAD", 157}, {"ARCCOSGRAD", 158}, {"ARCTANGRAD", 159}, {"ASCIIONLY", 160}, {"BOOL", 161},
    {"LEFTPAD", 162}, {"LPAD", 162}, {"RIGHTPAD", 163}, {"RPAD", 163}, {"SETVARIABLE", 164},
    {"GETVARIABLE", 165}, {"APPEND", 166}, {"APPENDUNIQUE", 167}, {"POP", 168}, {"DELETEALL", 169},
    {"GETSIZE", 170}, {"GETAT", 171}, {"SETAT", 172}, {"FIND", 173}, {"CREATEEMPTYLIST", 174}, {"JOIN", 175},
};
// A new word changes this number and GetSymbolCount together.
static_assert(sizeof(kWords) / sizeof(kWords[0]) == 141);
}  // namespace

void FormulaSymbolTable::Fill()
{
    // The base class goes first, before the entries are set.
    SymbolTable::Fill();
    int16_t i = 0;
    for (const Word& w : kWords)
        SetEntry(i++, w.name, w.code);
}

const FormulaSymbolTable& FormulaSymbolTable::Shared()
{
    // The static is initialised once even when several threads call at the same time. The table is
    // never deleted, so the reference stays valid until the program ends, also for destructors of
    // other statics.
    static const FormulaSymbolTable* table = [] {
        auto* t = new FormulaSymbolTable;
        t->Fill();
        t->Sort();
        return t;
    }();
    return *table;
}
