#pragma once
// The blind-front dialog of one segment's blind front: the favourites of the whole dialog, the document
// preset and 3D-loci boxes, and four pages (blind front, panel, frame, handle). A variant edits the
// document's blind-front defaults in a named preset file instead of a node. The pages write the blind-front
// element on OK; Cancel writes nothing (the caller puts back the clip records the blind-front page changed
// while the dialog was open).

#include <memory>

#include "dialogs/Preset.h"
#include "dialogs/TabbedDialog.h"
#include "dialogs/XButtonXP.h"
#include "dialogs/XPTabCtrl.h"
#include "unitdialogs/frontpanels/FrontElementPresets.h"

class BlindFrontDialog;
class BlindFrontFrontTab;
class CabinetUnit;
class Extended2DPoly;
class BlindFrontFrameTab;
class BlindFrontHandleTab;
class FrontNode;
class ImportedResourceCleanup;

// The pages of the blind-front dialog: Enter, Escape and every value change act on the dialog.
class BlindFrontDialogTab : public DialogTab {
public:
    BlindFrontDialogTab(int templateId, BlindFrontDialog* dialog);
    void OnOK() override;
    void OnCancel() override;
    void OnValueChanged() override;
    BlindFrontDialog* GetBlindFrontDialog() const { return fDialog; }
    CabinetUnit* GetUnit() const { return fUnit; }

protected:
    BlindFrontDialog* fDialog;
    CabinetUnit* fUnit;
};

// A page whose controls come with its own work: it holds its place and stores nothing.
class BlindFrontEmptyTab : public BlindFrontDialogTab {
public:
    using BlindFrontDialogTab::BlindFrontDialogTab;
    bool InitDialog() override { return false; }
};

class BlindFrontDialog : public CTabbedDialog {
public:
    static constexpr int kTemplate = 11252;
    enum : int {
        kTabs = 10739, kPresetPopup = 8695, kSavePreset = 10458, kPopupLabel = 10080, kUseDocumentPreset = 10871,
        kLoci = 6360, kManual = 7750, kHelpField = 8998,
    };
    enum : int { kPageFront, kPagePanel, kPageFrame, kPageHandle, kPageCount };

    BlindFrontDialog(IHost* host, CWnd* parent, Extended2DPoly* outline, FrontNode* node, CabinetUnit* unit);
    ~BlindFrontDialog() override;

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
    bool MayApply() override { return true; }
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    using CTabbedDialog::ReadPreferences;
    using CTabbedDialog::WritePreferences;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    CXPTabCtrl* GetTabControl() override { return &fTabs; }

    virtual void AddOkHelpItem();
    virtual void SetDialogTexts();
    virtual BlindFrontFrontTab* CreateFrontTab();
    virtual BlindFrontHandleTab* CreateHandleTab();

    // ---- what the pages ask ----
    bool UsesDocumentDefaults() const { return fUsesDocumentDefaults != 0; }
    bool IsLociChosen();
    void SetLociFromKind(int kind);
    void SetTabEnabled(int index, bool enabled);
    bool IsFramed() const;
    bool IsTwoBlindFronts() const;
    bool IsMitred() const;
    // The frame page's frame type while the blind front is framed, else 'N' (plain).
    char GetFrameKindLetter() const;
    // The element kind the frame page holds.
    int GetFrameTabKind() const { return fFrameTabKind; }
    void SetFrameTabKind(int kind);
    void ShowFrameTabKind(int kind);
    void SetKindOneFlag(bool flag);
    // The handle page's answers; without the page no profile and position type -1.
    void SetHandleTabFramed(bool framed);
    bool HandleTabCheck() const;
    int GetHandlePositionType() const;
    BlindFrontHandleTab* GetHandleTab() const { return fHandleTab; }
    // A blind front has no hinge side.
    int GetHingeSideNumber() const { return 0; }

    FrontNode* GetNode() const { return fNode; }
    BlindFrontFrontTab* GetFrontTab() const { return fFrontTab; }
    CBlindFrontPreset& GetPreset() { return fPreset; }

protected:
    virtual void OnUseDocumentPresetClicked();
    virtual void OnLociClicked();
    void ApplyDocumentPreset();
    void SelectDocumentPresetName();
    void CreateTabs();

    MyTabCtrl fTabs;
    // The document's symbol definitions when the dialog opened; those that came in meanwhile go on OK.
    std::unique_ptr<ImportedResourceCleanup> fSymbols;
    CBlindFrontPreset fPreset;
    CXButtonXP fSaveButton;
    Extended2DPoly* fOutline;
    FrontNode* fNode;
    BlindFrontFrontTab* fFrontTab = nullptr;
    BlindFrontFrameTab* fFrameTab = nullptr;
    BlindFrontHandleTab* fHandleTab = nullptr;
    uint8_t fLoci = 0;
    uint8_t fConstructing = 1;
    uint8_t fUsesDocumentDefaults = 0;
    int fFrameTabKind = 0;
};

// The document's blind-front defaults: a scratch node and unit, the named preset file read at start and
// written on OK; the node and unit are not written.
class BlindFrontDialogDocPref : public BlindFrontDialog {
public:
    BlindFrontDialogDocPref(IHost* host, CWnd* parent, const TXString& presetName, Extended2DPoly* outline,
                            FrontNode* node, CabinetUnit* unit);

    bool InitDialog() override;
    void SetDialogTexts() override;
    void AddOkHelpItem() override;
    BlindFrontFrontTab* CreateFrontTab() override;
    BlindFrontHandleTab* CreateHandleTab() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void OnValueChanged() override {}
    void StoreValues() override;

private:
    TXString fPresetName;
};
