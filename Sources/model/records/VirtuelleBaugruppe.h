#pragma once
// A unit-group selection as the lists filter by it: a name, the unit-group names it holds and whether it
// selects everything but them. "All except <name>" and "All Unit parts" set the inverted mode.

#include <cstddef>

#include "core/files/LWDatei.h"
#include "core/files/LWFileWriter.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class VirtuelleBaugruppe {
public:
    VirtuelleBaugruppe() = default;
    explicit VirtuelleBaugruppe(const TXString& name) { SetName(name); }
    // With the members of its file when the stored groups hold its name; else its name is its one member.
    VirtuelleBaugruppe(const TXString& name, const TXStringArray& groupList);

    // Takes the name, removing a leading "All except" and the blank after it.
    void SetName(const TXString& text);
    const TXString& GetName() const { return fName; }
    const TXString& GetDisplayName() const { return fDisplayName; }
    void SetDisplayName(const TXString& text) { fDisplayName = text; }
    bool IsInverted() const { return fInverted; }

    void Append(const TXString& member) { fMembers.Append(member); }
    void ClearMembers() { fMembers.Clear(); }
    size_t GetCount() const { return fMembers.GetSize(); }
    TXString GetAt(size_t index) const { return index < fMembers.GetSize() ? fMembers[index] : TXString(); }
    const TXStringArray& GetMembers() const { return fMembers; }
    // "All Unit parts" or a member, ignoring case; the inverted mode is the caller's to apply.
    bool Includes(const TXString& text) const;
    // Reads <name>.txt of the group folder; a missing or empty file leaves the name as the one member.
    void LoadMembers();

private:
    TXStringArray fMembers;
    TXString fName;
    TXString fDisplayName;
    bool fInverted = false;
};

// "All Unit parts" in the program's language.
TXString GetAllUnitPartsText();

// The group files' folder below the data folder: "Settings\Virtual Unit Groups\".
TXString GetVirtualUnitGroupsSubPath();

// Whether a group or cost-centre name can be a file name of its folder: not empty, not "." or "..", no
// path separator, no character a file name cannot hold.
bool IsStorableSetName(const TXString& name);

// The group names of the folder (file names without extension), read when constructed.
class VirtuelleBaugruppenListe {
public:
    VirtuelleBaugruppenListe();
    size_t GetGroupNameCount() const { return fGroupNames.GetSize(); }
    TXString GetGroupName(size_t index) const
    {
        return index < fGroupNames.GetSize() ? fGroupNames[index] : TXString();
    }
    TXStringArray GetGroupNames() const { return fGroupNames; }

private:
    TXStringArray fGroupNames;
};

// True when a stored group name equals the text, ignoring case.
bool ContainsGroupName(const TXString& text, const TXStringArray& groupList);

class VirtuelleBaugruppeReader : public LWDatei {
public:
    // The file name (with ".txt") in the group folder; a missing file is no error.
    explicit VirtuelleBaugruppeReader(const TXString& fileName);
    void ReadInto(VirtuelleBaugruppe& group);
};

class VirtuelleBaugruppeSearcher : public LWDateiLineProcessor {
public:
    explicit VirtuelleBaugruppeSearcher(VirtuelleBaugruppe& group) : fGroup(group) {}
    // Appends field 0 of the line.
    int ProcessLine(LWDatei& file) override;

private:
    VirtuelleBaugruppe& fGroup;
};

class VirtuelleBaugruppeWriter : public LWFileWriter {
public:
    // Opens the file (with ".txt") in the group folder; an empty name or one that is no storable file
    // name opens nothing (a run-log line for the latter).
    explicit VirtuelleBaugruppeWriter(const TXString& fileName);
};

// One line per member, CR LF ended.
void WriteMembers(LWFileWriter& writer, const VirtuelleBaugruppe& group);
