#pragma once
// The symbol definitions worktop profiles are chosen from: those of the profile libraries (library mode)
// or of the current document (document mode), in one host resource list numbered from 1.

#include <cstdint>

#include "core/files/CADResourceList.h"

class ResourceDisplayControl;
class VWResourceNames;
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class ArbeitsplattenResourceList : public CADResourceList {
public:
    ArbeitsplattenResourceList() = default;

    // Library mode: the symbol definitions of the library files in "lw\" + relativeFolder, filtered by
    // FilterEntries with the container name.
    void BuildFromLibrary(const TXString& relativeFolder, const TXString& containerName);
    // The same without a container: every entry the document already holds is taken out.
    void BuildFromLibraryOnly(const TXString& relativeFolder) { BuildFromLibrary(relativeFolder, TXString()); }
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
    // Library mode only: brings entry index and the entry named like the last preview's profile into the
    // document and keeps both; answers the entry.
    MCObjectHandle ImportEntryWithProfile(int32_t index) const;
    // The worktop the last library preview regenerated. That preview deleted the entry holding it, so the
    // handle is only compared, never followed.
    MCObjectHandle GetPreviewWorktop() const { return fPreviewWorktop; }

    // Previews. The two options go to the control unchanged. An entry without a sample worktop leaves the
    // control cleared and the current name empty.
    void ShowResource(int32_t index, ResourceDisplayControl& control, int16_t option1, int16_t option2);
    void ShowResourceName(int32_t index, ResourceDisplayControl& control, int16_t option1, int16_t option2) const;
    void ShowCurrentProfile(ResourceDisplayControl& control, int16_t option1, int16_t option2) const;
    static void ShowNamedResource(const ArbeitsplattenResourceList& list, const TXString& name,
                                  ResourceDisplayControl& control, int16_t option1, int16_t option2);

    // Walking over the entries that hold a sample worktop. Document walks look at the document's objects
    // of the entries; library walks bring each entry in and take it out again with what it brought.
    int16_t GetCurrentIndex() const { return fCurrentIndex; }
    void SetCurrentIndex(int16_t index) { fCurrentIndex = index; }
    void StepBack();
    void StepForward();
    // No entry holds a worktop: the count becomes 0 and the current index stays -1.
    bool FindFirstDocumentWorktop();
    bool FindFirstLibraryWorktop();
    void FindNextDocumentWorktop();
    void FindPreviousDocumentWorktop();
    void FindNextLibraryWorktop();
    void FindPreviousLibraryWorktop();
    // After the current entry (document mode only).
    bool HasNextDocumentWorktop() const;
    bool HasPreviousDocumentWorktop() const;
    // From the current entry on, in either mode.
    bool HasNextLibraryWorktop() const;
    // Before the current entry (library mode only).
    bool HasPreviousLibraryWorktop() const;

private:
    void ShowDocumentResource(int32_t index, ResourceDisplayControl& control, int16_t option1, int16_t option2);
    void ShowLibraryResource(int32_t index, ResourceDisplayControl& control, int16_t option1, int16_t option2);
    // Whether the document's object of entry index holds a worktop; false also when there is no object.
    bool DocumentEntryHoldsWorktop(int32_t index) const;
    // From index in the direction (+1 or -1), document mode only, up to the first entry without object.
    bool HasDocumentWorktopFrom(int32_t index, int step) const;
    // Brings entry index in, looks for a worktop and takes the entry out again (with the resources it
    // brought when it held one, measured against the names taken before the walk).
    bool LibraryEntryHoldsWorktop(int32_t index, const VWResourceNames& before) const;
    // From index in the direction (+1 or -1) to the first entry holding a worktop, through library imports;
    // 0 when none does.
    int32_t SeekLibraryWorktop(int32_t index, int step) const;

    // The document's object of an entry: a document list's own object, or the symbol definition of the
    // entry's name that the document already holds; null for a library entry the document lacks.
    MCObjectHandle EntryObject(int32_t index) const;

    bool fDocumentMode = false;
    TXString fCurrentName;
    int16_t fCurrentIndex = 1;
    MCObjectHandle fPreviewWorktop = nullptr;
};
