#pragma once
// WHERE clauses that test one column against many values, in chunks, with the values bound: the text holds
// one "?" per value and the value list goes to the statement beside it. Column names come from code only.

#include <vector>

#include "database/tables/SQLiteDB.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

struct SQLCondition {
    TXString text;      // " WHERE column = ? OR column = ? ..."
    SQLParams values;   // one per "?", in order
    bool IsEmpty() const { return text.IsEmpty(); }
};

// The condition over values[first, end) (an end of 0 means the end of the list); empty values are left
// out; empty when every value was.
SQLCondition BuildOrCondition(const TXStringArray& values, size_t first, size_t end, const TXString& column);
// Appends one condition per chunk of at most chunkSize values (at least 1); chunks of only empty values
// give none.
void BuildOrConditions(std::vector<SQLCondition>& conditions, const TXStringArray& values, const TXString& column,
                       size_t chunkSize);
