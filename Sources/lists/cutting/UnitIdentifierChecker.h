#pragma once
// Finds cabinet units that share one identifier (a copied unit keeps its original's) in a list of objects,
// nested groups and symbol definitions included. The user is asked once; with consent every duplicate
// gets a new identifier, otherwise the check is aborted.

#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class UnitIdentifierChecker {
public:
    // False when the user refused the renumbering.
    bool CheckObjects(const std::vector<MCObjectHandle>& objects);
    void CheckObject(MCObjectHandle object);
    void CheckContainer(MCObjectHandle container);
    void CheckUnit(MCObjectHandle object);
    void RegisterIdentifier(MCObjectHandle object, const TXString& identifier);
    bool IsAborted() const { return fAborted; }
    const std::vector<TXString>& GetIdentifiers() const { return fIdentifiers; }

private:
    std::vector<TXString> fIdentifiers;
    bool fAsked = false;
    bool fAborted = false;
    // Containers on the way down: a symbol definition holding an instance of itself is not entered again.
    std::vector<MCObjectHandle> fOpen;
};
