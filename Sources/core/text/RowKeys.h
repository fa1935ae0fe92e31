#pragma once
// Hash keys of list rows that are compared field by field: rows with equal fields get equal keys.

#include <string>

#include "sdk/TXString.h"

// The text folded to lower case, length-prefixed so that no two different field lists give one key.
void AppendTextKey(std::string& key, const TXString& text);
// The number's exact value; -0 and 0 share one key. False for NaN, which equals nothing.
bool AppendNumberKey(std::string& key, double value);
