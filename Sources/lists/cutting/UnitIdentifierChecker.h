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

// Cabinets of the drawing that share one identifier (as an older drawing's may) are read by the lists as one
// cabinet, whose rows the tracker keeps under it: every one after the first of an identifier gets a new
// identifier, its rows under it, and the first its own rows again. No question: the lists change nothing
// else. Answers how many were renewed; each is named in the run log.
int SeparateSharedUnitIdentifiers();
