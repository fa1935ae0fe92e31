/*
 * Defines the token codes of the formula language and the table class that maps words to them. A
 * code can stand for several spellings, and some codes have no word at all. Parsers use the table
 * through Shared, which fills and sorts it on first use; a table made directly needs both steps
 * from its owner.
 */
#pragma once
// Keywords, operators and function names of the formula language with their token codes.

#include "core/text/SymbolTable.h"

// Token codes of the formula language (the symbol table's and those without an entry).
enum EFormulaToken : int16_t {
    // The word list repeats these values as bare numbers, so a code changed here must be changed
    // there too.
    kFtNone = 0,
    kFtMod = 5, kFtAnd = 6, kFtOr = 7, kFtNot = 8,
    kFtSin = 9, kFtCos = 10, kFtTan = 11, kFtArcTan = 12, kFtArcSin = 13, kFtArcCos = 14, kFtExp = 15,
    kFtTrunc = 16, kFtAbs = 17, kFtConcat = 18, kFtDiv = 19, kFtMid = 21, kFtSinh = 24, kFtCosh = 25, kFtTanh = 26,
    kFtElse = 65, kFtIf = 71, kFtChr = 75, kFtRound = 84, kFtThen = 86, kFtTrue = 91, kFtFalse = 92,
    kFtStrLen = 101, kFtSqrt = 102, kFtPower = 103, kFtStr = 104, kFtFillString = 106, kFtLower = 107,
    kFtUpper = 108, kFtReplace = 109, kFtSum = 110, kFtAverage = 111, kFtProduct = 112, kFtCount = 113,
    kFtMax = 114, kFtMin = 115, kFtFactorial = 116, kFtRest = 117, kFtPi = 118, kFtLn = 119, kFtLog10 = 120,
    // kFtFind belongs to the word FINDEN; the word FIND gives kFtFindInList, 173.
    kFtLeft = 121, kFtRight = 122, kFtRepeat = 124, kFtCapitalize = 125, kFtPos = 126, kFtFind = 127,
    kFtAmpersand = 128, kFtIdentical = 129, kFtCount2 = 130, kFtStdDev = 131, kFtStdDevN = 132, kFtVar = 133,
    kFtVarN = 134, kFtGda = 135, kFtLia = 136, kFtDegrees = 137, kFtRadians = 138, kFtNcToolExists = 139,
    // kFtEnd has no word. The keyword END gives kFtEndKeyword, 151, so the two must not be
    // swapped.
    kFtNcToolInfo = 140, kFtNcToolId = 141, kFtLookup = 142, kFtUnitPropertyBoolean = 143, kFtEnd = 144,
    kFtUnitPropertyCoord = 145, kFtUnitPropertyString = 146, kFtNum = 147, kFtNko = 148, kFtCase = 149,
    kFtOf = 150, kFtEndKeyword = 151, kFtOtherwise = 152, kFtArcTan2 = 153, kFtSinGrad = 154, kFtCosGrad = 155,
    kFtTanGrad = 156, kFtArcSinGrad = 157, kFtArcCosGrad = 158, kFtArcTanGrad = 159, kFtAsciiOnly = 160,
    kFtBool = 161, kFtLeftPad = 162, kFtRightPad = 163, kFtSetVariable = 164, kFtGetVariable = 165,
    kFtAppend = 166, kFtAppendUnique = 167, kFtPop = 168, kFtDeleteAll = 169, kFtGetSize = 170, kFtGetAt = 171,
    kFtSetAt = 172, kFtFindInList = 173, kFtCreateEmptyList = 174, kFtJoin = 175,
    kFtOpenBracket = 193, kFtCloseBracket = 194, kFtUnknownName = 200, kFtOpenParen = 201, kFtCloseParen = 202,
    kFtTimes = 203, kFtPlus = 204, kFtMinus = 205, kFtDivide = 206, kFtComma = 207, kFtPoint = 208,
    kFtSemicolon = 210, kFtLessEqual = 211, kFtLess = 212, kFtGreaterEqual = 213, kFtGreater = 214,
    // kFtNumber and kFtString have no word either, since they stand for literals.
    kFtNumber = 215, kFtEqual = 216, kFtNotEqual = 217, kFtString = 218, kFtColon = 219,
};

class FormulaSymbolTable : public SymbolTable {
public:
    void Fill() override;
    // No word carries this code, 200, so an unknown name cannot be confused with a known one.
    int16_t GetUnknownId() const override { return kFtUnknownName; }
    // Must equal the number of entries that Fill sets; synonyms count separately.
    int16_t GetSymbolCount() const override { return 141; }

    // The filled and sorted table, built once and shared read-only by every parser.
    static const FormulaSymbolTable& Shared();
};
