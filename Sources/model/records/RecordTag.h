#pragma once
// The tag at the head of a stored record, read without knowing the record's kind.

#include <cstdint>

class DataObject;

// The tag of the record a data object holds (0 when it is too short).
uint32_t ReadRecordTag(const DataObject& object);
// "BESL", "DOBN" and "DRWZ".
bool IsFittingRecordTag(uint32_t tag);
