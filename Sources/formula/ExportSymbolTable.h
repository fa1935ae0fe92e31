/*
 * Defines the token codes of the export templates and a symbol table that extends the base table
 * by their keywords. Fill enters each keyword with the number that the enum names, so the two have
 * to agree.
 */
#pragma once
// Keywords of the export template language.

#include "core/text/SymbolTable.h"

// The numbers stand again as literals in kWords, so a change here has to be made there too. The
// codes from 200 up belong to no keyword of that table.
enum EExportToken : int16_t {
    kEtTrue = 20, kEtFalse = 21, kEtSpace = 22, kEtTab = 23, kEtFile = 24, kEtClipboard = 25, kEtDll = 26,
    kEtSystem = 27, kEtEol = 28, kEtAll = 29, kEtPosition = 30, kEtCR = 31, kEtCRLF = 32, kEtLF = 33,
    kEtName = 50, kEtOutput = 51, kEtFieldDelimiter = 52, kEtRecordDelimiter = 53, kEtStrings = 54,
    kEtReplaceChar = 55, kEtDecPoint = 56, kEtCollectBoards = 57, kEtPrefix = 58, kEtPostfix = 59,
    kEtJobStart = 60, kEtJobPrefix = 61, kEtJobField = 62, kEtJobPostfix = 63, kEtJobEnd = 64,
    kEtPositionStart = 65, kEtPositionPrefix = 66, kEtPositionField = 67, kEtPositionPostfix = 68,
    kEtPositionEnd = 69, kEtBoardStart = 70, kEtBoardPrefix = 71, kEtBoardField = 72, kEtBoardPostfix = 73,
    kEtBoardEnd = 74, kEtSplit = 75, kEtCodeStart = 76, kEtCodeEnd = 77, kEtOptional = 78,
    kEtJobFieldPrefix = 79, kEtJobFieldPostfix = 80, kEtPositionFieldPrefix = 81, kEtPositionFieldPostfix = 82,
    kEtBoardFieldPrefix = 83, kEtBoardFieldPostfix = 84, kEtConnect = 85, kEtBoardFieldInPrefix = 86,
    kEtDatasheet = 87, kEtConnectNoSpace = 88, kEtDefaultPath = 89, kEtExtension = 90, kEtFileFilter = 91,
    kEtFittingGroupId = 92, kEtBoardGroupId = 93, kEtGrainDefinition = 95, kEtBoardFieldNC = 96,
    kEtBoardFieldPrefixNC = 97, kEtBoardFieldPostfixNC = 98, kEtBoardFieldAddition = 99,
    kEtBoardFieldAdditionDU = 100, kEtColumnTitleStart = 101, kEtColumnTitleEnd = 102, kEtColumnTitle = 103,
    kEtUnknown = 200, kEtNumber = 204, kEtString = 205, kEtEnd = 207,
};

class ExportSymbolTable : public SymbolTable {
public:
    // Has to match the rows of kWords; with a smaller value GetSymbolCount would report fewer
    // entries than Fill writes.
    static constexpr int16_t kOwnEntries = 78;
    void Fill() override;
    int16_t GetUnknownId() const override { return kEtUnknown; }
    int16_t GetSymbolCount() const override { return static_cast<int16_t>(SymbolTable::GetSymbolCount() + kOwnEntries); }
};
