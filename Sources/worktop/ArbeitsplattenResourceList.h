#pragma once
// The symbol definitions worktop profiles are chosen from: those of the profile libraries (library mode)
// or of the current document (document mode), in one host resource list numbered from 1.

#include <cstdint>

#include "core/CADResourceList.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class ArbeitsplattenResourceList : public CADResourceList {
public:
    ArbeitsplattenResourceList() = default;

    // Library mode: the symbol definitions of the library files in "lw\" + relativeFolder, filtered by
    // FilterEntries with the container name.
    void BuildFromLibrary(const TXString& relativeFolder, const TXString& containerName);
    // Document mode: the document's symbol definitions, unfiltered.
    void BuildFromDocument();
    void BuildList(const TXString& path, const TXString& containerName);
    void BuildDocumentList();
    void BuildFilteredList(const TXString& path, int16_t type, int32_t& count, const TXString& containerName);
    // Keeps an entry the document already holds only when it lies in the container named containerName;
    // library entries stay unless named "-". count becomes the list's size.
    void FilterEntries(const TXString& containerName, int32_t& count);
    void ClearList();

    bool IsDocumentList() const { return fDocumentMode; }
    const TXString& GetCurrentName() const { return fCurrentName; }
    // The name of entry index (from 1); empty outside the list.
    TXString GetEntryName(int32_t index) const;

    // Brings entry index (from 1) into the document; null when there is no such entry or the host gives none.
    MCObjectHandle ImportResource(int32_t index) const;
    // The first entry of that name (case ignored), imported; null when no entry bears it.
    MCObjectHandle ImportResourceByName(const TXString& name) const;
    // True unless the document holds a symbol definition of that name.
    static bool IsProfileMissing(const TXString& name);
    bool IsCurrentProfileMissing() const { return IsProfileMissing(fCurrentName); }
    // The sample worktop of an entry's object: its first immediate member that is an "LW Worktop".
    static MCObjectHandle FindWorktopObject(MCObjectHandle entry);
    static TXString ReadWorktopProfileName(MCObjectHandle worktop);

private:
    // The document's object of an entry: a document list's own object, or the symbol definition of the
    // entry's name that the document already holds; null for a library entry the document lacks.
    MCObjectHandle EntryObject(int32_t index) const;

    bool fDocumentMode = false;
    TXString fCurrentName;
    int16_t fCurrentIndex = 1;
};
