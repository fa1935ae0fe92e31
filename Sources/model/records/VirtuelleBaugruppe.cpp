/*
 * Turns a selection text into a group name, an inverted flag and a member list, and keeps the
 * member lists as text files with one member per line. Loading goes from LoadMembers through the
 * reader, which passes each line to the searcher, which appends to the group. The writer takes a
 * name only if it can serve as a file name in the group folder.
 */
#include "model/records/VirtuelleBaugruppe.h"

#include "core/files/FolderWalks.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"

TXString GetAllUnitPartsText() { return GetControlString(kCtlAllUnitParts); }

void VirtuelleBaugruppe::SetName(const TXString& text)
{
    TXString name = text;
    const TXString allExcept = GetResourceString(kListTexts, kTextAllExcept);
    fInverted = false;
    // An empty prefix would match every name and cost it its first character, so it is ruled out
    // first. With the prefix "All except" (10 characters), "All except Base" loses 11 and leaves
    // "Base", inverted.
    if (!allExcept.IsEmpty() && name.GetLength() >= allExcept.GetLength() &&
        name.Left(allExcept.GetLength()) == allExcept) {
        name.Delete(0, allExcept.GetLength() + 1);
        fInverted = true;
    }
    // Tested after the prefix is gone, so this text inverts the selection with or without it.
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

VirtuelleBaugruppe::VirtuelleBaugruppe(const TXString& name, const TXStringArray& groupList)
{
    // The name must be set first: the stripped text, not the one passed in, is looked up in the
    // list and names the file.
    SetName(name);
    if (ContainsGroupName(fName, groupList))
        LoadMembers();
    else
        Append(fName);
}

// Appends to the members already there; call ClearMembers first to replace them.
void VirtuelleBaugruppe::LoadMembers()
{
    VirtuelleBaugruppeReader reader(fName + ".txt");
    reader.ReadInto(*this);
}

TXString GetVirtualUnitGroupsSubPath()
{
    return GetNameString(kNameSettings) + "\\Virtual Unit Groups\\";
}

bool IsStorableSetName(const TXString& name)
{
    if (name.IsEmpty() || name == "." || name == "..")
        return false;
    for (size_t i = 0; i < name.GetLength(); ++i) {
        // As a signed char, a letter above 0x7F would be negative and be refused as a control
        // character; the cast lets it through.
        const auto ch = static_cast<unsigned char>(name.GetAt(i));
        if (ch < 0x20 || ch == 0x7F)
            return false;
        switch (ch) {
        case '\\': case '/': case ':': case '*': case '?': case '"': case '<': case '>': case '|':
            return false;
        default:
            break;
        }
    }
    return true;
}

VirtuelleBaugruppenListe::VirtuelleBaugruppenListe()
{
    CollectFileNames(GetDataFilePath(GetVirtualUnitGroupsSubPath()), fGroupNames, 1, 0);
}

bool ContainsGroupName(const TXString& text, const TXStringArray& groupList)
{
    for (size_t i = 0; i < groupList.GetSize(); ++i)
        if (groupList[i] == text)
            return true;
    return false;
}

VirtuelleBaugruppeReader::VirtuelleBaugruppeReader(const TXString& fileName)
    : LWDatei(GetVirtualUnitGroupsSubPath() + fileName, false, kNoIndex)
{
}

void VirtuelleBaugruppeReader::ReadInto(VirtuelleBaugruppe& group)
{
    if (IsLoaded()) {
        VirtuelleBaugruppeSearcher searcher(group);
        ForEachLine(searcher);
    }
    // Covers both a file that did not load and one without lines, so the group has at least one
    // member afterwards.
    if (group.GetCount() == 0)
        group.Append(group.GetName());
}

int VirtuelleBaugruppeSearcher::ProcessLine(LWDatei& file)
{
    fGroup.Append(file.GetFieldText(0));
    return 0;
}

VirtuelleBaugruppeWriter::VirtuelleBaugruppeWriter(const TXString& fileName)
{
    if (fileName.IsEmpty())
        return;
    TXString stem = fileName;
    // The check runs on the name without its extension: ".txt" gives an empty stem and "..txt"
    // gives ".", and both are refused, although the full texts would pass.
    if (stem.GetLength() >= 4 && stem.Right(4) == ".txt")
        stem = stem.Left(stem.GetLength() - 4);
    if (!IsStorableSetName(stem)) {
        LWLogger::Instance().AddMessage("Virtual unit group not written, the name is no file name: " + fileName);
        return;
    }
    Open(GetDataFilePath(GetVirtualUnitGroupsSubPath() + fileName));
}

// Writes the layout that the searcher reads back as field 0 of each line. A group without members
// writes no lines, and reading that file gives the group's name as its one member.
void WriteMembers(LWFileWriter& writer, const VirtuelleBaugruppe& group)
{
    for (size_t i = 0; i < group.GetCount(); ++i) {
        writer.Write(group.GetAt(i));
        writer.WriteEOL();
    }
}
