#pragma once
// The document class of each DYNALOG part type, as the "LW Dynalog Object" keeps them in its parameters
// 3 to 13; a value that names no class of the document is replaced by "Dynalog-" and the part type.

#include "core/text/LWDictionary.h"
#include "hostobjects/objects/VWObjectHandle.h"

constexpr const char* kDynalogObjectName = "LW Dynalog Object";
constexpr const char* kDynalogClassPrefix = "Dynalog-";
// Fields of the object's parameter record.
constexpr int16_t kDynalogFieldFileName = 1;
constexpr int16_t kDynalogFieldPath = 2;
constexpr int16_t kDynalogFieldFirstClass = 3;
constexpr int kDynalogPartTypeCount = 11;

// The part types the system knows, in the order of the parameters from 3 on.
const char* DynalogPartType(int index);

class BXFClassDictionary : public LWDictionary<TXString, TXString> {
public:
    BXFClassDictionary();
    ~BXFClassDictionary() override = default;

    void ReadFromObject(const VWObjectHandle& object);
    void WriteToObject(const VWObjectHandle& object) const;
    // The value stored for the key names no class (an empty value and an absent key included).
    bool IsClassMissing(const TXString& key) const;
    bool HasMissingClass() const;
    void ReplaceMissingClasses();
};
