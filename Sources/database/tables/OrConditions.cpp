/*
 * Turns a value list into OR conditions with bound values, split into chunks to limit the values
 * per statement.
 */
#include "database/tables/OrConditions.h"

#include <algorithm>

SQLCondition BuildOrCondition(const TXStringArray& values, size_t first, size_t end, const TXString& column)
{
    SQLCondition condition;
    // An end beyond the list is cut back to its size.
    if (end == 0 || end > values.GetSize())
        end = values.GetSize();
    for (size_t i = first; i < end; ++i) {
        const TXString& value = values.GetAt(i);
        if (value.IsEmpty())
            continue;
        // Values "a", "", "b" give " WHERE c = ? OR c = ?" with two bound values.
        condition.text += condition.text.IsEmpty() ? " WHERE " : " OR ";
        condition.text += column;
        condition.text += " = ?";
        condition.values.emplace_back(value);
    }
    return condition;
}

void BuildOrConditions(std::vector<SQLCondition>& conditions, const TXStringArray& values, const TXString& column,
                       size_t chunkSize)
{
    // A chunk size of 0 would never advance start.
    chunkSize = std::max<size_t>(chunkSize, 1);
    for (size_t start = 0; start < values.GetSize();) {
        const size_t end = std::min(start + chunkSize, values.GetSize());
        SQLCondition condition = BuildOrCondition(values, start, end, column);
        if (!condition.IsEmpty())
            conditions.push_back(std::move(condition));
        start = end;
    }
}
