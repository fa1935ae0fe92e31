#pragma once
// The frame symbols of one frame library kind: a host resource list of symbol definitions from a library
// folder below "lw", kept to the symbols filed in a symbol folder of an accepted name. It fills entries of
// image pop-ups, finds and imports an entry by name and reads the frame names kept in a partition symbol
// (a symbol whose first plug-in object is an "LW Frame").

#include <cstdint>

#include "core/files/CADResourceList.h"
#include "core/text/LWTXStringArray.h"
#include "frame/FrameLibraries.h"

// The accepted symbol-folder names of a kind: its control text, then its fixed German and English names.
LWTXStringArray GetLibrarySymbolFolderNames(FrameLibraryKind kind);
// The control text naming the kind's symbol folder ("Stiles+Rails", "Panels Standard", ...).
TXString GetFrameSymbolFolderName(FrameLibraryKind kind);

class RahmenResourceList : public CADResourceList {
public:
    RahmenResourceList() = default;
    ~RahmenResourceList() override = default;

    // The entry's names into the pop-up entry (dialog, item, row); see FillEntry of the library list.
    virtual void FillEntry(int32_t index, int32_t dialog, int16_t item, int16_t row, int16_t column);
    virtual void Build(const TXString& folder, int16_t kind, int32_t& listId, int32_t& count);
    virtual void BuildFiltered(const TXString& folder, int16_t kind, int32_t& listId, int32_t& count,
                               const LWTXStringArray& names);

    // Folder relative to "lw".
    void BuildLibraryList(const TXString& folder, const LWTXStringArray& names);
    // A kind's list: its library folder and symbol-folder names.
    void BuildKindList(FrameLibraryKind kind);
    void BuildDocumentList();
    void BuildLibraryListKeepingMode(const TXString& folder);

    // Entries count from 1 here, as the host numbers them.
    MCObjectHandle FindAndImport(const TXString& name);
    // The position (1 ... count) of the entry of that name, case ignored; 0 when none.
    int32_t FindEntry(const TXString& name) const;
    MCObjectHandle ImportEntry(int32_t index);
    TXString GetEntryName(int32_t index) const;
    static bool IsMissingSymbol(const TXString& name);
    static MCObjectHandle GetFrameObjectOf(MCObjectHandle object);
    void ReadFrameNames(MCObjectHandle frameObject);
    void SetEntryText(int32_t index, int32_t dialog, int16_t item, int16_t row, int16_t column);
    void RemoveEntriesWithoutID();
    void RemoveAllEntries();

    int16_t GetCurrentIndex() const { return fCurrentIndex; }
    void SetCurrentIndex(int16_t index) { fCurrentIndex = index; }
    MCObjectHandle GetLastFrameObject() const { return fLastFrameObject; }
    bool IsDocumentList() const { return fDocumentList; }
    // Stile, rail, middle stile, panel, alternative panel, front bead.
    void GetNames(TXString& stile, TXString& rail, TXString& centerStile, TXString& panel, TXString& altPanel,
                  TXString& frontBead) const;
    void FillStileEntry(int32_t dialog, int16_t item, int16_t row, int16_t column);
    void FillPanelEntry(int32_t dialog, int16_t item, int16_t row, int16_t column);
    void FillEntryByName(const TXString& name, int32_t dialog, int16_t item, int16_t row, int16_t column);
    MCObjectHandle ImportEntryAndProfiles(int32_t index);

    bool FindFirstFrameEntry();
    bool NextFrameEntry();
    bool PreviousFrameEntry();
    bool HasNextFrameEntry();
    bool HasPreviousFrameEntry();

    const TXString& GetStileName() const { return fStile; }
    const TXString& GetRailName() const { return fRail; }
    const TXString& GetCenterStileName() const { return fCenterStile; }
    const TXString& GetPanelName() const { return fPanel; }
    const TXString& GetAltPanelName() const { return fAltPanel; }
    const TXString& GetFrontBeadName() const { return fFrontBead; }
    const TXString& GetBackBeadName() const { return fBackBead; }
    const TXString& GetFrameSectionName() const { return fFrameSection; }

private:
    void FilterByFolderNames(const TXStringArray& names);
    bool EntryHoldsFrame(int32_t index);
    // From the current index in the direction (+1 or -1) to the next entry holding an "LW Frame".
    int32_t SeekFrameEntry(int32_t from, int step);
    void ClearNames();

    TXString fStile, fRail, fCenterStile, fPanel, fAltPanel, fFrontBead, fBackBead, fFrameSection;
    bool fDocumentList = false;
    int16_t fCurrentIndex = 1;
    MCObjectHandle fLastFrameObject = nullptr;
};
