#pragma once
// The dialog "Frame Details...": the partition, the stile, rail and middle stile profiles, the panels,
// the glazing beads and the resize flag of a frame, each chosen from its frame library as an image
// popup, with frame sets (presets of all nine values) in the user's favourites. Also used unshown: the
// setters and getters carry the values, and it brings named frame symbols into the drawing.

#include <array>
#include <cstdint>
#include <memory>

#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/VorgabePopup.h"
#include "frame/RahmenResourceList.h"
#include "frame/ResourceImagePopup.h"

// The favourites folder of frame sets.
TXString GetFrameSetsFolderName();
// The file name of a frame set typed by the user: the name and ".txt"; empty for a name that makes no
// file inside the folder (empty, ".", "..", a separator or a character a file name cannot hold).
TXString FrameSetFileName(const TXString& name);
// The full path of a frame set file of that name; empty for a name that would leave the folder.
TXString GetFrameSetFilePath(const TXString& fileName);

class FrameSectionPresetPopup : public VorgabePopup {
public:
    bool LoadPreset(const TXString& fileName) override;
    // "'None'" and the preset files of the folder.
    virtual void FillFiles(const TXString& folder);
    const TXString& GetChosenFile() const { return fChosenFile; }
    void ClearChosenFile() { fChosenFile.Clear(); }
    // The entry equal to the text; the first entry when there is none.
    void SelectEntry(const TXString& text);
    // Back to "'None'" after a detail changed: the set shown before may be chosen again to load it.
    void ResetToNone();

private:
    TXString fChosenFile;
};

class RahmenMopsenDialogLW : public LayoutManagerDialog {
public:
    enum : int16_t {
        kFavoriteGroup = 10,
        kDetailsGroup = 12,
        kFavoriteLabel = 13,
        kPresetPopup = 14,
        kSaveButton = 15,
        kPartitionGroup = 16,
        kPartitionLabel = 17,
        kPartitionPopup = 18,
        kDetailsLabel = 19,
        kStilePopup = 20,
        kRailPopup = 21,
        kCenterStilePopup = 22,
        kPanelPopup = 23,
        kAltPanelPopup = 24,
        kFrontBeadPopup = 25,
        kBackBeadPopup = 26,
        kResizeCheck = 27,
    };

    RahmenMopsenDialogLW();
    ~RahmenMopsenDialogLW() override;

    void SetPartitionName(const TXString& name) { fPartition = name; }
    void SetStileName(const TXString& name) { fStile = name; }
    void SetRailName(const TXString& name) { fRail = name; }
    void SetCenterStileName(const TXString& name) { fCenterStile = name; }
    void SetPanelName(const TXString& name) { fPanel = name; }
    void SetAltPanelName(const TXString& name) { fAltPanel = name; }
    void SetFrontBeadName(const TXString& name) { fFrontBead = name; }
    void SetBackBeadName(const TXString& name) { fBackBead = name; }
    void SetResizeAltPanel(bool resize) { fResizeAltPanel = resize; }
    TXString GetPartitionName() const { return fPartition; }
    TXString GetStileName() const { return fStile; }
    TXString GetRailName() const { return fRail; }
    // Empty while there is no partition.
    TXString GetCenterStileName() const { return fPartition.IsEmpty() ? TXString() : fCenterStile; }
    TXString GetPanelName() const { return fPanel; }
    TXString GetAltPanelName() const { return fAltPanel; }
    TXString GetFrontBeadName() const { return fFrontBead; }
    TXString GetBackBeadName() const { return fBackBead; }
    bool GetResizeAltPanel() const { return fResizeAltPanel; }

    bool HasStileProfiles() const;
    void ImportSectionResources(const TXString& stile, const TXString& rail, const TXString& centerStile,
                                const TXString& panel, const TXString& altPanel, const TXString& frontBead,
                                const TXString& backBead);
    // Brings the partition symbol of that name into the drawing; the partition name becomes its name.
    MCObjectHandle FindPartition(const TXString& name);
    static TXString GetObjectName(MCObjectHandle object);

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void OnOK() override;
    virtual void UpdateItems();

    // The frame set file (below Favorites\FrameSets\); false when it could not be read (values unchanged).
    bool ReadPreset(const TXString& fileName);
    // False when nothing was written.
    bool WritePreset(const TXString& fileName);

private:
    enum Popup : size_t { kStile, kRail, kCenterStile, kPanel, kAltPanel, kBackBead, kFrontBead, kPartition, kPopupCount };

    void SelectCurrentValues();
    void ReadSelections();
    void OnPartitionChosen();
    void OnPresetChosen();
    void OnSavePreset();
    void FillPresetPopup();
    static TXString ImportListEntry(RahmenResourceList& list, const TXString& folder, int32_t index);
    static MCObjectHandle EnsureSymbolFolder(const TXString& name);
    bool Selects(Popup popup) const;
    TXString SelectedName(Popup popup) const;

    FrameSectionPresetPopup fPresetPopup;
    // Stiles, middle stiles, panels, alternative panels, front beads, back beads, partitions.
    std::unique_ptr<RahmenResourceList> fStiles, fCenterStiles, fPanels, fAltPanels, fFrontBeads, fBackBeads,
        fPartitions;
    std::array<std::unique_ptr<ResourceImagePopup>, kPopupCount> fPopups;
    TXString fPartition, fStile, fRail, fCenterStile, fPanel, fAltPanel, fFrontBead, fBackBead;
    bool fResizeAltPanel = false;
};
