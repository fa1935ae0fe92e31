/*
 * Maps the eleven part types to class names, moves these names between the dictionary and the
 * object's parameters, and resets those that name no class of the document.
 */
#include "exchange/dynalog/BXFClassDictionary.h"

#include "hostobjects/pio/LWBasePIO.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"

namespace {

constexpr const char* kPartTypes[kDynalogPartTypeCount] = {
    "Oberboden", "Unterboden", "LinkeSeitenwand", "RechteSeitenwand", "KorpusRueckwand", "Tuer",
    "Doppeltuer", "Aussenschubkasten", "Blindfront", "Klappensystem", "KorpusAnbindung"};

// Index 0 is field 3 and index 10 is field 13, so the order of kPartTypes is the order of the
// stored parameters and must not change.
int16_t FieldOf(int index) { return int16_t(kDynalogFieldFirstClass + index); }

}  // namespace

const char* DynalogPartType(int index) { return index >= 0 && index < kDynalogPartTypeCount ? kPartTypes[index] : ""; }

BXFClassDictionary::BXFClassDictionary()
{
    for (const char* type : kPartTypes)
        Add(type, TXString(kDynalogClassPrefix) + type);
}

void BXFClassDictionary::ReadFromObject(const VWObjectHandle& object)
{
    for (int i = 0; i < kDynalogPartTypeCount; ++i) {
        TXString text;
        // A field that cannot be read becomes an empty value, which IsClassMissing counts as
        // missing.
        if (!GetParameterText(object, kDynalogObjectName, FieldOf(i), text))
            text.Clear();
        SetValue(kPartTypes[i], text);
    }
}

void BXFClassDictionary::WriteToObject(const VWObjectHandle& object) const
{
    for (int i = 0; i < kDynalogPartTypeCount; ++i)
        SetParameterText(object, kDynalogObjectName, FieldOf(i), GetValue(kPartTypes[i]));
}

bool BXFClassDictionary::IsClassMissing(const TXString& key) const
{
    const TXString value = GetValue(key);
    return value.IsEmpty() || Host().Classes().FindClass(value) < 0;
}

bool BXFClassDictionary::HasMissingClass() const
{
    for (int32_t i = 0; i < GetCount(); ++i)
        if (IsClassMissing(GetKeyAt(i)))
            return true;
    return false;
}

void BXFClassDictionary::ReplaceMissingClasses()
{
    // Sets names only and creates no class, so a replaced entry can still count as missing until
    // that class exists.
    for (const char* type : kPartTypes)
        if (IsClassMissing(type))
            SetValue(type, TXString(kDynalogClassPrefix) + type);
}
