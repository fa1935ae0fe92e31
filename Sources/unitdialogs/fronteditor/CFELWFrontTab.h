#pragma once
// The Front page of the front editor: which front the selected segment carries (door, drawer or blind
// front, at most one), the favourites of each, the handle of the front and the way into each front's own
// dialog. Fronts are switched on the node at once; a front switched off keeps its values (negative state)
// so switching it on again gives the same front back.

#include <memory>

#include "dialogs/Preset.h"
#include "dialogs/XButtonXP.h"
#include "fronts/builders/DoorHandleDefinition.h"
#include "fronts/builders/HandleDefinition.h"
#include "unitdialogs/fronteditor/CFELWDialogTab.h"
#include "unitdialogs/frontpanels/FrontElementPresets.h"
#include "unitdialogs/fronteditor/GriffPreviewHelper.h"

class FittingList;
class FrontElement;

class CFELWFrontTab : public CFELWDialogTab {
public:
    static constexpr int kTemplate = 11177;
    enum : int {
        kDoor = 7743, kDoorButton = 7741, kDoorPopup = 7755,
        kDrawer = 7772, kDrawerButton = 7771, kDrawerPopup = 7791,
        kBlindFront = 7773, kBlindFrontButton = 7774, kBlindFrontPopup = 7792,
        kHandleTree = 8887, kHandleLabel = 8883, kHandlePreview = 8885,
        kHorizontalOffset = 9967, kVerticalOffset = 9969, kFloorDistance = 9966,
        kOffsetRadio = 10872, kFloorRadio = 10870,
        kDimensionPicture = 7475, kLinkingPicture = 6409, kAnchor = 8154, kOthers = 9910,
    };
    // The three kinds of front, in the order of the page's operations.
    enum class Kind { Door, Drawer, BlindFront };

    explicit CFELWFrontTab(CTabbedDialog* owner);
    ~CFELWFrontTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void LoadNode(FrontNode* node) override;
    void ShowValues() override;
    void ReadControls() override;
    void ApplyToNode() override;
    void UpdateControls() override;
    void ShowNode() override;
    void OnShown() override {}
    // A handle chosen in the tree goes onto the segment's front at once, as a changed value does.
    void Refresh() override { OnHandleValueChanged(); }
    void SetNode(FrontNode* node, int zone) override;
    FrontDrawStyle GetLayers() const override;
    void AdjustStyle(FrontDrawStyle& style, int32_t layer) const override;

    virtual void OnDefineDoor() { OnDefine(Kind::Door); }
    virtual void OnDefineDrawer() { OnDefine(Kind::Drawer); }
    virtual void OnDefineBlindFront() { OnDefine(Kind::BlindFront); }
    virtual void OnDoorToggled() { OnToggled(Kind::Door); }
    virtual void OnDrawerToggled() { OnToggled(Kind::Drawer); }
    virtual void OnBlindFrontToggled() { OnToggled(Kind::BlindFront); }
    virtual void OnDoorFavorite() { OnFavorite(Kind::Door); }
    virtual void OnDrawerFavorite() { OnFavorite(Kind::Drawer); }
    virtual void OnBlindFrontFavorite() { OnFavorite(Kind::BlindFront); }
    virtual void OnOtherHandles();

    // Called by the front editor: the dialog of the node's front; false when none was shown (Shift or
    // Ctrl held, no front on the node, or no dialog for that front yet).
    bool OpenFrontDialog(FrontNode* node, bool modified);
    void CreateDoor(FrontNode* node) { CreateFront(node, Kind::Door); }
    void CreateDrawer(FrontNode* node) { CreateFront(node, Kind::Drawer); }
    void CreateBlindFront(FrontNode* node) { CreateFront(node, Kind::BlindFront); }
    void RemoveDoor(FrontNode* node);
    void RemoveDrawer(FrontNode* node);
    void RemoveBlindFront(FrontNode* node);

    void OnHandleValueChanged();
    void OnHandleTreeClick();

    bool HasDoorFlag() const { return fHasDoor; }
    bool HasDrawerFlag() const { return fHasDrawer; }
    bool HasBlindFrontFlag() const { return fHasBlindFront; }
    FEGriffPreviewHelper& GetHandleChooser() { return fChooser; }
    // The handle position types a click zone gives a door in state 2 (pair of leaves).
    static int PairedClickType(int type);
    // Shift and Ctrl held over the current segment: the handle of its front goes to the click zone (0-8).
    void PlaceHandleByClick(int zone);

protected:
    // One operation per kind of front dialog: its modal result (1 OK, 2 Cancel), 0 when none was shown.
    // Until it exists the blind-front dialog shows nothing.
    virtual int RunDoorDialog(FrontNode* node, bool modified);
    virtual int RunDrawerDialog(FrontNode* node, bool modified);
    virtual int RunBlindFrontDialog(FrontNode* node, bool modified);

private:
    struct FrontControls {
        int box, button, popup;
    };
    static FrontControls ControlsOf(Kind kind);
    CFrontElementPreset& PresetOf(Kind kind);
    bool& FlagOf(Kind kind);
    FittingList* Fittings() const;
    void OnToggled(Kind kind);
    void OnFavorite(Kind kind);
    void OnDefine(Kind kind);
    void CreateFront(FrontNode* node, Kind kind);
    void RemoveFront(FrontNode* node, Kind kind);
    // Runs the dialog of that front of the node and settles the fittings; the result as RunDoorDialog.
    int RunFrontDialog(FrontNode* node, Kind kind, bool modified);
    void FillFavoritePopups();
    void FillFavoritePopup(Kind kind);
    // takeDefault: a front without a handle takes the editor's default handle (a front just switched on).
    void ShowHandle(bool takeDefault);
    void LoadHandleDefinitions(const FrontElement& element);
    void RefreshHandle(bool refillPopups);
    bool TemplateHasHandle(Kind kind) const;
    bool IsLocked() const;
    static bool ShiftOrCtrlDown();
    static bool ShiftAndCtrlDown();

    bool fHasDoor = false;
    bool fHasDrawer = false;
    bool fHasBlindFront = false;
    // Where handle 1 and handle 2 stand, taken from the element each time its handle is shown.
    DoorHandleDefinition1 fFirstDefinition;
    DoorHandleDefinition2 fSecondDefinition;
    FEGriffPreviewHelper fChooser;
    CDialogTabPreset fPopupFiller;
    std::unique_ptr<CDrawerPreset> fDrawerPreset;
    std::unique_ptr<CFrontPreset> fDoorPreset;
    std::unique_ptr<CBlindFrontPreset> fBlindFrontPreset;
    TXString fDocumentEntry[3];
    CXButtonXP fDoorButton;
    CXButtonXP fDrawerButton;
    CXButtonXP fBlindFrontButton;
};
