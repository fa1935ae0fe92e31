#pragma once
// Which drawing objects a selection or export pass leaves out: a fixed set of host types always, and the
// switchable kinds a dialog turns on and keeps in its preference file.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class DialogPreferencesReader;
class DialogPreferencesWriter;

class IgnoredObject {
public:
    IgnoredObject(int16_t hostType, const TXString& name) : fHostType(hostType), fName(name) {}

    const TXString& GetName() const { return fName; }
    int16_t GetHostType() const { return fHostType; }
    int16_t GetId() const { return fId; }
    void SetId(int16_t id) { fId = id; }
    uint8_t IsEnabled() const { return fEnabled; }
    void SetEnabled(uint8_t enabled) { fEnabled = enabled; }
    // The host type as a decimal number.
    TXString GetPreferenceKey() const { return TXString::FromInt(fHostType); }
    bool Matches(int16_t hostType) const { return fEnabled != 0 && fHostType == hostType; }

private:
    int16_t fHostType;
    TXString fName;
    uint8_t fEnabled = 0;
    int16_t fId = 0;
};

class IgnoredObjects {
public:
    IgnoredObjects() = default;
    virtual ~IgnoredObjects() = default;

    // Takes ownership.
    void Append(IgnoredObject* entry) { fEntries.emplace_back(entry); }
    size_t GetCount() const { return fEntries.size(); }
    IgnoredObject* GetAt(size_t index) const { return index < fEntries.size() ? fEntries[index].get() : nullptr; }

    // An always-ignored host type, or a kind switched on for its type.
    bool IsIgnored(MCObjectHandle object) const;
    IgnoredObject* FindById(int16_t id) const;
    void SetEnabled(int16_t id, bool enabled);
    bool IsEnabled(int16_t id) const;
    // Ignored objects are deselected; frames (and groups holding one) take the state, all else its opposite.
    void ApplySelection(MCObjectHandle object, bool select) const;
    void ReadSettings(DialogPreferencesReader& reader);
    void WriteSettings(DialogPreferencesWriter& writer) const;

private:
    std::vector<std::unique_ptr<IgnoredObject>> fEntries;
};
