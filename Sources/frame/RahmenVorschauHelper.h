#pragma once
// The frame section part of the frame tabs of the door, drawer and blind-front dialogs: the eight names
// (partition and symbols), the resize flag and the seven construction groups, their previews, name
// labels and group popups, the frame section dialog behind the tab's button, and the exchange of these
// values with the front element and the tab's presets.

#include <array>
#include <cstdint>
#include <memory>

#include "core/text/LWDictionary.h"
#include "dialogs/PictureDialogItems.h"
#include "model/partlists/ConstructionGroups.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CDC;
class FrontElement;
class LWFileReader;
class LWFileWriter;
class MaterialPopup;

class RahmenVorschauHelper {
public:
    static constexpr size_t kControlCount = 24;
    static constexpr size_t kIdCount = kControlCount + 2;  // and the two radios
    // Control indices.
    enum : size_t {
        kButton = 0,
        kFirstPreview = 1,   // partition, stile, rail, middle stile, panel, alt panel, front bead, back bead
        kFirstNameLabel = 9,  // in the same order
        kFirstGroupPopup = 17,  // stile, rail, middle stile, panel, alt panel, front bead, back bead
        kClassicRadio = 24,
        kObjectRadio = 25,
    };
    // The parts with a construction group, in popup order.
    enum Part : size_t { kStile, kRail, kCenterStile, kPanel, kAltPanel, kFrontBead, kBackBead, kPartCount };

    explicit RahmenVorschauHelper(const PictureItemOwner& owner);
    virtual ~RahmenVorschauHelper();
    RahmenVorschauHelper(const RahmenVorschauHelper&) = delete;
    RahmenVorschauHelper& operator=(const RahmenVorschauHelper&) = delete;

    void SetControlIds(const std::array<int16_t, kIdCount>& ids);
    void SetHelpTextIds(const LWDictionary<TXString, short>& helpTexts);
    void SetPresetKeys(int16_t listId, const std::array<int16_t, 8>& keyIds);
    void SetRailPartKind(int kind) { fPartKinds[kRail] = kind; }
    void SetStilePartKind(int kind) { fPartKinds[kStile] = kind; }
    void SetCenterStilePartKind(int kind) { fPartKinds[kCenterStile] = kind; }
    void SetPanelPartKind(int kind) { fPartKinds[kPanel] = kind; }
    void SetAltPanelPartKind(int kind) { fPartKinds[kAltPanel] = kind; }
    void SetFrontBeadPartKind(int kind) { fPartKinds[kFrontBead] = kind; }
    void SetBackBeadPartKind(int kind) { fPartKinds[kBackBead] = kind; }
    // The pages hand the groups over by slot 1 to 7: rail, stile, then the popups in their order.
    void SetPopupGroup(int slot, int kind);
    int GetPartKind(Part part) const { return part < kPartCount ? fPartKinds[part] : 0; }
    void ResetControlIds();

    void SetButtonText();
    void InitControls();
    virtual void SetupGroupPopups();
    void RegisterHelpTexts();
    void SetHelpActive(bool active);
    void ShowControls(bool show);
    void EnableControls(bool enable);
    void DrawPreviews(CDC* dc, bool blank, int width, int height);
    void RedrawPreviews();
    void UpdateNameLabels();
    // True when the frame section dialog ended with OK.
    bool OnFrameSectionButton();
    // The partition symbol brought into the drawing for the preview, null when none.
    MCObjectHandle GetPreviewSymbol() const { return fPreviewSymbol; }
    void LoadFromElement(const FrontElement& element);
    void StoreToElement(FrontElement& element);
    void ReadFromPreset(LWFileReader& reader);
    void WriteToPreset(LWFileWriter& writer);
    bool HasStileOrRail() const { return !fStile.IsEmpty() || !fRail.IsEmpty(); }
    bool HasFrameLibraries();

    const TXString& GetPartitionName() const { return fPartition; }
    const TXString& GetStileName() const { return fStile; }
    const TXString& GetRailName() const { return fRail; }
    const TXString& GetCenterStileName() const { return fCenterStile; }
    const TXString& GetPanelName() const { return fPanel; }
    const TXString& GetAltPanelName() const { return fAltPanel; }
    const TXString& GetFrontBeadName() const { return fFrontBead; }
    const TXString& GetBackBeadName() const { return fBackBead; }
    void SetStileName(const TXString& name) { fStile = name; }
    void SetRailName(const TXString& name) { fRail = name; }
    void SetPanelName(const TXString& name) { fPanel = name; }
    void SetAltPanelName(const TXString& name) { fAltPanel = name; }
    void SetFrontBeadName(const TXString& name) { fFrontBead = name; }
    void SetBackBeadName(const TXString& name) { fBackBead = name; }
    bool GetResizeAltPanel() const { return fResizeAltPanel; }
    void SetResizeAltPanel(bool resize) { fResizeAltPanel = resize; }
    const ConstructionGroupRef& GetGroup(Part part) const { return fGroups[part]; }
    MaterialPopup* GetGroupPopup(Part part) const { return fGroupPopups[part].get(); }
    int16_t GetControlId(size_t index) const { return index < kIdCount ? fControlIds[index] : int16_t(0); }

    // 'V' for "0", 'H' for "1", 'G' for "2", 'N' otherwise.
    static char FrameTypeLetter(const TXString& text);

protected:
    PictureItemOwner fOwner;
    std::array<std::unique_ptr<MaterialPopup>, kPartCount> fGroupPopups;
    std::array<ConstructionGroupRef, kPartCount> fGroups;
    std::array<int, kPartCount> fPartKinds{};

private:
    // The names in the order of the previews and labels.
    std::array<const TXString*, 8> PreviewNames() const;
    TXString PresetKey(size_t index) const;
    // Brings the partition symbol in for its preview, remembering it when it was not in the drawing.
    void ImportPartitionPreview();
    void DeletePartitionPreview();
    void RememberPreview(MCObjectHandle symbol, bool broughtIn);

    TXString fPartition, fPanel, fStile, fRail, fCenterStile, fAltPanel, fFrontBead, fBackBead;
    bool fResizeAltPanel = false;
    bool fLibrariesChecked = false;
    bool fLibrariesAvailable = true;
    std::array<int16_t, kIdCount> fControlIds{};
    std::array<int16_t, kIdCount> fHelpIds{};
    int16_t fPresetKeyList = 0;
    std::array<int16_t, 8> fPresetKeys{};
    // The partition symbol this helper brought into the drawing for its preview (only that is deleted).
    MCObjectHandle fPreviewSymbol = nullptr;
    TXString fPreviewName;
};
