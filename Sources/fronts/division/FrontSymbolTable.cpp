/*
 * Turns the keywords of the front code into the numeric codes its reader works with, from one
 * constant list of spellings. Fill writes that list behind the entries of the base table, in list
 * order and unsorted, so lookups depend on the owner sorting afterwards. Because spellings may
 * share a code, a code does not lead back to a single word.
 */
#include "fronts/division/FrontSymbolTable.h"

namespace {

struct Keyword {
    const char* name;
    int16_t code;
};

using T = FrontSymbolTable;
// "as" and "aufschlagend" both give 22, for example. A new spelling needs a row here and
// kEntryCount raised by one; a new code must also stay clear of 200, 204, 205 and 207, which the
// header reserves for results that are not keywords.
constexpr Keyword kKeywords[] = {
    {"aufschlagend", T::kAufschlagend}, {"as", T::kAufschlagend}, {"zwischenschlagend", T::kZwischenschlagend},
    {"zs", T::kZwischenschlagend}, {"gz", T::kGs}, {"gs", T::kGs}, {"sa", T::kSa}, {"si", T::kSi}, {"os", T::kOs},
    {"links", T::kLinks}, {"li", T::kLinks}, {"rechts", T::kRechts}, {"re", T::kRechts}, {"oben", T::kOben},
    {"ob", T::kOben}, {"unten", T::kUnten}, {"un", T::kUnten}, {"mitte", T::kMitte}, {"mi", T::kMitte},
    {"innen", T::kInnen}, {"in", T::kInnen}, {"aussen", T::kAussen}, {"au", T::kAussen}, {"H", T::kH},
    {"Ho", T::kH}, {"V", T::kV}, {"Ve", T::kV}, {"%", T::kPercent}, {"mm", T::kMm}, {"gl", T::kGl},
    {"pr", T::kPr}, {"Rest", T::kRest}, {"B", T::kB}, {"B2", T::kB2}, {"K", T::kK}, {"D", T::kD}, {"E", T::kE},
    {":", T::kColon}, {"T", T::kT}, {"TO", T::kTO}, {"TP", T::kTP}, {"RT", T::kRT}, {"FT", T::kFT},
    {"ST", T::kST}, {"RP", T::kRP}, {"FP", T::kFP}, {"S", T::kS}, {"S3S", T::kS3S}, {"S3G", T::kS3G},
    {"S4S", T::kS4S}, {"S4G", T::kS4G}, {"SB", T::kSB}, {"SR", T::kSR}, {"SV", T::kSV}, {"SZ", T::kSZ},
    {"SF", T::kSF}, {"SFS", T::kSFS}, {"SFN", T::kSFN}, {"SFU", T::kSFU}, {"SFZ", T::kSFZ}, {"BT", T::kBT},
    {"BTr", T::kBTr}, {"(", T::kOpen}, {")", T::kClose}, {"#", T::kHash}, {";", T::kSemicolon},
    {"=", T::kEquals}, {"L", T::kL}, {"lm", T::kLm}, {"rm", T::kRm}, {"lfm", T::kLfm}, {"rfm", T::kRfm},
    {"fm", T::kFm}, {"<", T::kLess}, {">", T::kGreater}, {"[", T::kBracketOpen}, {"]", T::kBracketClose},
    {"RW", T::kRW}, {"RW0", T::kRW0}, {"RWT", T::kRWT}, {"RWD", T::kRWD}, {"AbS", T::kAbS}, {"AbD", T::kAbD},
    {"AbG", T::kAbG}, {"AbGl", T::kAbGl}, {"AbGr", T::kAbGr}, {"AbB", T::kAbB}, {"UDP", T::kUDP},
    {"NDP", T::kNDP}, {"KBO1", T::kKBO1}, {"KBO0", T::kKBO0}, {"KBU1", T::kKBU1}, {"KBU0", T::kKBU0},
    {"SOCK1", T::kSOCK1}, {"SOCK0", T::kSOCK0}, {"bod1", T::kBod1}, {"bod0", T::kBod0}, {"HS", T::kHS},
    {"LR1", T::kLR1}, {"LR0", T::kLR0}, {"FF", T::kFF}, {"TR", T::kTR}, {"ba", T::kBa}, {"bz", T::kBz},
    {"ca", T::kCa}, {"cz", T::kCz}, {"bba", T::kBba}, {"AKV", T::kAKV}, {"AKH", T::kAKH}, {"t32", T::kT32},
    {"grl", T::kGrl}, {"RWNF", T::kRWNF}, {"AUZA", T::kAUZA}, {"T3", T::kT3}, {"FBO", T::kFBO},
    {"FBP", T::kFBP}, {"FB", T::kFB}, {"FSYM", T::kFSYM}, {"LOKP", T::kLOKP}, {"LOKPr", T::kLOKPr},
    {"LKKA", T::kLKKA}, {"LKES", T::kLKES}, {"LKST", T::kLKST}, {"LIEF", T::kLIEF},
};
// GetSymbolCount reports the base's count plus kEntryCount, so a list of another length would make
// that count disagree with the slots Fill writes.
static_assert(sizeof kKeywords / sizeof kKeywords[0] == FrontSymbolTable::kEntryCount);

}  // namespace

void FrontSymbolTable::Fill()
{
    SymbolTable::Fill();
    // The qualified call matters: the override already includes the 124 keywords. With 10 base
    // entries the keywords take slots 10 to 133, while the virtual call would start them at 134.
    int16_t index = SymbolTable::GetSymbolCount();
    for (const Keyword& k : kKeywords)
        SetEntry(index++, k.name, k.code);
}
