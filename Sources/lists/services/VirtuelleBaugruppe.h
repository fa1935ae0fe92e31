#pragma once
// A unit-group selection as the lists filter by it: a name, the unit-group names it holds and whether it
// selects everything but them. "All except <name>" and "All Unit parts" set the inverted mode.

#include <cstddef>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class VirtuelleBaugruppe {
public:
    VirtuelleBaugruppe() = default;
    explicit VirtuelleBaugruppe(const TXString& name) { SetName(name); }

    // Takes the name, removing a leading "All except" and the blank after it.
    void SetName(const TXString& text);
    const TXString& GetName() const { return fName; }
    const TXString& GetDisplayName() const { return fDisplayName; }
    void SetDisplayName(const TXString& text) { fDisplayName = text; }
    bool IsInverted() const { return fInverted; }

    void Append(const TXString& member) { fMembers.Append(member); }
    size_t GetCount() const { return fMembers.GetSize(); }
    TXString GetAt(size_t index) const { return index < fMembers.GetSize() ? fMembers[index] : TXString(); }
    const TXStringArray& GetMembers() const { return fMembers; }
    // "All Unit parts" or a member, ignoring case; the inverted mode is the caller's to apply.
    bool Includes(const TXString& text) const;

private:
    TXStringArray fMembers;
    TXString fName;
    TXString fDisplayName;
    bool fInverted = false;
};

// "All Unit parts" in the program's language.
TXString GetAllUnitPartsText();
