/*
 * Splits a unit-group choice into a name and an inverted flag, and tests texts against the group's
 * members.
 */
#include "lists/services/VirtuelleBaugruppe.h"

#include "core/ResourceStrings.h"
#include "core/StringIds.h"

TXString GetAllUnitPartsText() { return GetControlString(kCtlAllUnitParts); }

void VirtuelleBaugruppe::SetName(const TXString& text)
{
    TXString name = text;
    const TXString allExcept = GetResourceString(kListTexts, kTextAllExcept);
    fInverted = false;
    // An empty prefix would match any name, so it is ruled out first.
    if (!allExcept.IsEmpty() && name.GetLength() >= allExcept.GetLength() &&
        name.Left(allExcept.GetLength()) == allExcept) {
        // The extra character is the blank: "All except Doors" loses 11 characters and leaves
        // "Doors".
        name.Delete(0, allExcept.GetLength() + 1);
        fInverted = true;
    }
    if (name == GetAllUnitPartsText())
        fInverted = true;
    fName = name;
    fDisplayName = name;
}

bool VirtuelleBaugruppe::Includes(const TXString& text) const
{
    if (text == GetAllUnitPartsText())
        return true;
    for (size_t i = 0; i < fMembers.GetSize(); ++i)
        if (fMembers[i] == text)
            return true;
    return false;
}
