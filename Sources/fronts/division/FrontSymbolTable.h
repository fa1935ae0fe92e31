#pragma once
// The keywords of the front code. Synonyms share one code; the reader decides where each may stand.

#include <cstdint>

#include "core/text/SymbolTable.h"

class FrontSymbolTable : public SymbolTable {
public:
    // Codes the table does not hold: the reader's unknown identifier, number, string and end.
    enum : int16_t { kUnknown = 200, kNumber = 204, kString = 205, kEnd = 207 };
    enum : int16_t {
        kAufschlagend = 22, kZwischenschlagend = 23, kRest = 24, kLinks = 25, kRechts = 26, kOben = 27,
        kUnten = 28, kMitte = 29, kInnen = 30, kAussen = 31, kH = 32, kV = 33, kPercent = 34, kMm = 35,
        kB = 36, kColon = 37, kS = 38, kOpen = 39, kClose = 40, kSemicolon = 41, kSB = 42, kSR = 43,
        kSZ = 44, kSF = 45, kT = 46, kEquals = 47, kGl = 49, kRT = 50, kFT = 51, kST = 52, kRP = 53,
        kFP = 54, kL = 55, kLm = 56, kRm = 57, kS3S = 58, kS3G = 59, kS4S = 60, kS4G = 61, kSFS = 62,
        kSFN = 63, kSFU = 64, kSFZ = 65, kTO = 66, kPr = 67, kLess = 68, kGreater = 69, kSa = 70, kSi = 71,
        kBracketOpen = 72, kBracketClose = 73, kSV = 74, kOs = 75, kTP = 76, kK = 77, kBT = 78, kBTr = 79,
        kB2 = 80, kRW = 81, kRW0 = 82, kRWT = 83, kRWD = 84, kAbS = 85, kAbD = 86, kAbG = 87, kAbGl = 88,
        kAbGr = 89, kAbB = 90, kGs = 91, kE = 96, kD = 97, kUDP = 98, kNDP = 99, kKBO1 = 100, kKBO0 = 101,
        kKBU1 = 102, kKBU0 = 103, kSOCK1 = 104, kSOCK0 = 105, kFm = 106, kBod1 = 107, kBod0 = 108, kHS = 109,
        kLR0 = 110, kLR1 = 111, kFF = 112, kTR = 113, kLfm = 114, kRfm = 115, kBa = 116, kBz = 117, kCa = 118,
        kCz = 119, kBba = 120, kAKV = 121, kAKH = 122, kT32 = 123, kGrl = 124, kRWNF = 125, kAUZA = 126,
        kT3 = 127, kFBO = 128, kFBP = 129, kFB = 130, kFSYM = 131, kLOKP = 132, kLKKA = 133, kLKES = 134,
        kLKST = 135, kLIEF = 136, kLOKPr = 137, kHash = 209,
    };
    static constexpr int16_t kEntryCount = 124;

    // Stores the 124 entries after the base's own; the owner sorts the table before the first lookup.
    void Fill() override;
    int16_t GetUnknownId() const override { return kUnknown; }
    int16_t GetSymbolCount() const override { return SymbolTable::GetSymbolCount() + kEntryCount; }
};
