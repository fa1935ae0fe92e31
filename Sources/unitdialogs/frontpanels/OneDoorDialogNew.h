#pragma once
// The door dialog of one segment's door: the favourites of the whole dialog, the document preset and
// 3D-loci boxes, and four pages (door, panel, frame, handle). A variant edits the document's door defaults
// in a named preset file instead of a node. The pages write the door element on OK; Cancel writes nothing
// (the caller puts back the hinge records the door page changed while the dialog was open).

#include <memory>

#include "dialogs/Preset.h"
#include "dialogs/TabbedDialog.h"
#include "dialogs/XButtonXP.h"
#include "dialogs/XPTabCtrl.h"
#include "unitdialogs/frontpanels/FrontElementPresets.h"

class CabinetUnit;
class CDoorDoorTab;
class CDoorFrameTab;
class CDoorHandleTab;
class Extended2DPoly;
class FrontAufteilungModel;
class FrontElement;
class FrontNode;
class ImportedResourceCleanup;

// The pages of the door dialog: Enter, Escape and every value change act on the dialog.
class OneDoorDialogNew;
class CDoorDialogTab : public DialogTab {
public:
    CDoorDialogTab(int templateId, OneDoorDialogNew* dialog);
    void OnOK() override;
    void OnCancel() override;
    void OnValueChanged() override;
    OneDoorDialogNew* GetDoorDialog() const { return fDialog; }
    CabinetUnit* GetUnit() const { return fUnit; }

protected:
    OneDoorDialogNew* fDialog;
    CabinetUnit* fUnit;
};

// A page whose controls come with its own work: it holds its place and stores nothing.
class CDoorEmptyTab : public CDoorDialogTab {
public:
    using CDoorDialogTab::CDoorDialogTab;
    bool InitDialog() override { return false; }
};

class OneDoorDialogNew : public CTabbedDialog {
public:
    static constexpr int kTemplate = 11229;
    enum : int {
        kTabs = 10739, kPresetPopup = 8695, kSavePreset = 10458, kPopupLabel = 10080, kUseDocumentPreset = 10871,
        kLoci = 6360, kLock = 10470, kManual = 7750, kHelpField = 8998,
    };
    enum : int { kPageDoor, kPagePanel, kPageFrame, kPageHandle, kPageCount };

    OneDoorDialogNew(IHost* host, CWnd* parent, Extended2DPoly* outline, FrontNode* node, CabinetUnit* unit);
    ~OneDoorDialogNew() override;

    bool OnInitDialog() override;
    bool InitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnValueChanged() override;
    bool HasInputError() override { return false; }
    void ShowAllValues() override;
    void ShowValues() override;
    void ReadControls() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    using CTabbedDialog::ReadPreferences;
    using CTabbedDialog::WritePreferences;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void SelectTab(int index) override;
    CXPTabCtrl* GetTabControl() override { return &fTabs; }

    virtual void AddOkHelpItem();
    virtual void SetDialogTexts();
    virtual CDoorDoorTab* CreateDoorTab();
    virtual CDoorHandleTab* CreateHandleTab();

    // ---- what the pages ask ----
    bool IsTwoDoors() const;
    bool IsFramed() const;
    bool IsMitred() const;
    // 'N' (plain) until the frame page holds a frame kind letter of its own.
    char GetFrameKindLetter() const;
    int GetHingeSideNumber() const;
    bool UsesDocumentDefaults() const { return fUsesDocumentDefaults != 0; }
    bool IsLociChosen();
    // The element kind the frame page holds.
    int GetFrameTabKind() const { return fFrameTabKind; }
    void SetFrameTabKind(int kind);
    void ShowFrameTabKind(int kind);
    void SetKindOneFlag(bool flag);
    void SetLociFromKind(int kind);
    // The handle page's answers; without the page no profile and position type -1.
    void SetHandleTabFramed(bool framed);
    void NotifyHingeSide(int hingeSide, bool twoDoors);
    void SetHandleHingeSide(int hingeSide);
    bool HandleTabCheck() const;
    int GetHandlePositionType() const;
    void SetTabEnabled(int index, bool enabled);
    void UpdateLockState();
    // No handle on the door, and the node's opening and hinge side take a lock.
    bool IsLockPossible() const;
    bool CanNodeHaveLock() const;

    FrontNode* GetNode() const { return fNode; }
    CDoorDoorTab* GetDoorTab() const { return fDoorTab; }
    CDoorHandleTab* GetHandleTab() const { return fHandleTab; }
    CFrontPreset& GetPreset() { return fPreset; }

    // The widths of a framed door's stiles and rails (its profiles' for a door of sections, brought in when
    // the drawing has none yet); the rails as wide as the stiles where none is given.
    static void FrameMemberWidths(const FrontElement& element, double& stile, double& rail);
    // A framed door's handle onto the stile it opens at (a flap's onto its rail), where that member's program
    // drills it, clear of both rails on a door `height` high (0: not known); a board door's stays.
    static void PlaceHandleOnStile(FrontElement& element, double height = 0);
    // The height of a laid-out segment's door, its gaps taken off.
    static double DoorHeight(FrontAufteilungModel& model, const FrontNode& node);

protected:
    virtual void OnUseDocumentPresetClicked();
    virtual void OnLociClicked();
    virtual void OnLockClicked();
    void ApplyDocumentPreset();
    void CreateTabs();

    MyTabCtrl fTabs;
    FrontNode* fNode;
    CDoorDoorTab* fDoorTab = nullptr;
    CDoorFrameTab* fFrameTab = nullptr;
    CDoorHandleTab* fHandleTab = nullptr;
    CFrontPreset fPreset;
    Extended2DPoly* fOutline;
    uint8_t fLoci = 0;
    // The door was framed when the dialog opened: a door made framed here takes its handle to a stile.
    uint8_t fWasFramed = 0;
    char fLoadedHingeSide = 0;  // the door's hinge side as the dialog opened
    uint8_t fConstructing = 1;
    uint8_t fUsesDocumentDefaults = 0;
    int fFrameTabKind = 0;
    // The document's symbols when the dialog opened: those imported since and not handles go on OK.
    std::unique_ptr<ImportedResourceCleanup> fSymbols;
    CXButtonXP fSaveButton;
    CXButtonXP fLockButton;
};

// The document's door defaults: a scratch node and unit, the named preset file read at start and written
// on OK; the node and unit are not written.
class OneDoorDialogDocPref : public OneDoorDialogNew {
public:
    OneDoorDialogDocPref(IHost* host, CWnd* parent, const TXString& presetName, Extended2DPoly* outline,
                         FrontNode* node, CabinetUnit* unit);

    bool InitDialog() override;
    void SetDialogTexts() override;
    void AddOkHelpItem() override;
    CDoorDoorTab* CreateDoorTab() override;
    CDoorHandleTab* CreateHandleTab() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void OnValueChanged() override {}
    void StoreValues() override;

private:
    TXString fPresetName;
};
