#pragma once
// The check of unit links before a cutting-list export: the units of selected free parts that are linked
// to a unit join the selection, and links to units found nowhere in the document are cleared.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

struct ObjectNameEntry {
    MCObjectHandle object = nullptr;
    TXString name;
};

// Owns its entries; names compare without regard to case.
class ObjectNameList {
public:
    void Add(MCObjectHandle object, const TXString& name);
    void Clear() { fEntries.clear(); }
    int32_t GetCount() const { return int32_t(fEntries.size()); }
    ObjectNameEntry* GetAt(int32_t index) const;
    ObjectNameEntry* FindName(const TXString& name) const;

private:
    std::vector<std::unique_ptr<ObjectNameEntry>> fEntries;
};

class UnitLinkCheck {
public:
    // Walks the selection first, then, only when some link names no selected unit, the whole document.
    void Run();

    const ObjectNameList& GetUnits() const { return fUnits; }
    const ObjectNameList& GetLinkedParts() const { return fLinkedParts; }
    const ObjectNameList& GetMissingUnits() const { return fMissingUnits; }
    const std::vector<TXString>& GetUnresolved() const { return fUnresolved; }

private:
    void VisitObject(MCObjectHandle object);
    void VisitMembers(MCObjectHandle container);
    void ClearLinks(MCObjectHandle object);

    ObjectNameList fUnits;
    ObjectNameList fLinkedParts;
    ObjectNameList fMissingUnits;
    std::vector<TXString> fUnresolved;
    // Symbol definitions on the way down.
    std::vector<MCObjectHandle> fOpenDefinitions;
};

// The unit identifier of an object's carcass record (a symbol instance: of its definition); false when
// the object carries none.
bool ReadUnitIdOfObject(MCObjectHandle object, TXString& unitId, TXString* unitName = nullptr);
