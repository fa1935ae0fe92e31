#pragma once
// The price table of an article destination code of the production lists and the article import:
// one catalogue table per code, or for the lock and filling-clip codes the component set that searches
// all of their tables. The caller owns the result and deletes it through the interface.

#include <cstdint>

#include "sdk/TXString.h"

class SalesInfoInterface;

// Destination codes whose articles live in several component tables.
constexpr int16_t kArticleLockCases = 32;
constexpr int16_t kArticleLockRods = 33;
constexpr int16_t kArticleLockBarrels = 34;
constexpr int16_t kArticleFillingClips = 35;
// The last code of the fixed table order.
constexpr int16_t kLastArticleTable = 42;

// Null for the separator code 4, codes outside the list and tables whose class is not in this build.
SalesInfoInterface* CreateArticleTable(int16_t destination);
// The single table of a code; empty for the separator, the component sets and unknown codes.
TXString GetArticleTableName(int16_t destination);
