#pragma once
// The drawer dialog of one segment's drawer: the favourites of the whole dialog, the document preset and
// 3D-loci boxes, the drawer's overall and inside sizes, and six pages (front, double panel, frame, box,
// handle, bought-in parts). A variant edits the document's drawer defaults in a named preset file instead
// of a node. The pages write the drawer element and the node's drawer-box values on OK; Cancel writes
// nothing itself (the caller puts back what the pages changed at once: fitting records, the drawer-box
// values and the drawer element).

#include <memory>

#include "dialogs/TabbedDialog.h"
#include "dialogs/XButtonXP.h"
#include "dialogs/XPTabCtrl.h"
#include "unitdialogs/frontpanels/CDrawerDialogTab.h"
#include "unitdialogs/frontpanels/FrontElementPresets.h"

class CDrawerHandleTab;
class CabinetUnit;
class CDrawerFrontTab;
class CDrawerFrameTab;
class CDrawerZukaufteileTab;
class FittingList;
class FittingRecord;
class FrontNode;
class ImportedResourceCleanup;
class LWFileReader;

class CDrawerDialog : public CTabbedDialog {
public:
    static constexpr int kTemplate = 11141;
    // The hinge side a drawer's lock check is asked with.
    static constexpr int32_t kLockHingeSide = 4;
    enum : int {
        kTabs = 7685, kPresetPopup = 7811, kSavePreset = 10458, kPopupLabel = 10080, kUseDocumentPreset = 10871,
        kLoci = 6360, kLock = 10470, kOverallLabel = 10232, kOverallWidth = 7796, kOverallHeight = 7797,
        kOverallDepth = 7798, kInsideLabel = 9445, kInsideWidth = 7799, kInsideHeight = 7800, kTimes1 = 9700,
        kTimes2 = 9701, kTimes3 = 9702, kManual = 7810, kHelpField = 8998,
    };
    enum : int { kPageFront, kPagePanel, kPageFrame, kPageBox, kPageHandle, kPageBoughtIn, kPageCount };
    static constexpr int kPageTemplates[kPageCount] = {11137, 11139, 11136, 11135, 11138, 11140};

    CDrawerDialog(IHost* host, CWnd* parent, CabinetUnit* unit, FrontNode* node);
    ~CDrawerDialog() override;

    bool OnInitDialog() override;
    bool InitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnValueChanged() override;
    // The box page's input check; an error brings the box page forward.
    bool HasInputError() override;
    void ShowAllValues() override;
    void ShowValues() override;
    void ReadControls() override;
    void StoreValues() override;
    void UpdateControls() override;
    bool MayApply() override { return false; }
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    using CTabbedDialog::ReadPreferences;
    using CTabbedDialog::WritePreferences;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    // Shows page `index` without making it the current page (a page that cannot be selected is refused).
    void SelectTabAndControl(int index) override;
    CXPTabCtrl* GetTabControl() override { return &fTabs; }

    virtual void OnPresetChosen();
    virtual void SetDialogTexts();
    virtual void NotifyPageDocumentDefaults();
    virtual CDrawerDialogTab* CreateFrontTab();
    virtual CDrawerDialogTab* CreateBoxTab();
    virtual CDrawerHandleTab* CreateHandleTab();
    virtual void AddOkHelpItem();

    // ---- what the pages ask (the front page's answers; defaults until it exists) ----
    bool IsFramed() const;
    bool IsMitred() const;
    char GetFrontKind() const;
    void SetFrontKind(char letter);
    // The front page's shaped-front choice (radio 9007).
    bool FollowsSlope() const;
    // The front page's "without double panel" (radio 7642).
    bool IsFrontWithoutDoublePanel() const;
    void SetFrontTabClassicFrame(bool classic);
    // The frame page's frame type while the drawer is framed, else 'N' (plain).
    char GetFrameKindLetter() const;
    // The element kind the frame page holds.
    int GetFrameTabKind() const { return fFrameTabKind; }
    void SetFrameTabKind(int kind);
    void ShowFrameTabKind(int kind);
    // The handle page's answers; without the page no profile and position type -1.
    void SetHandleTabFramed(bool framed);
    bool HandleTabCheck() const;
    int GetHandlePositionType() const;
    CDrawerHandleTab* GetHandleTab() const { return fHandleTab; }

    // The node's runner: its first "DRWZ" record (any side). It is looked up on every call, never kept,
    // since pickers, presets and removals change the fitting list while the dialog is open.
    FittingRecord* GetRunnerRecord() const;
    bool HasRunnerRecord() const { return GetRunnerRecord() != nullptr; }
    // The runner comes with a bought-in box: it is not listed as a part of its own.
    void ResetRunnerRecordFlag();
    FittingList* GetFittingList() const;

    bool IsBoxBoughtIn() const;
    bool IsBoxBoughtInWithRunner() const;
    // The drawer depth the dialog last computed and showed.
    double GetNodeDepth() const { return fDepth; }
    FrontNode* GetNode() const { return fNode; }
    bool UsesDocumentDefaults() const { return fUsesDocumentDefaults != 0; }
    bool IsLociChosen();
    void SetLociFromKind(int kind);
    void SetTabEnabled(int index, bool enabled);
    // Reads a preset into every page but the handle page (a fittings preset leaves the handle alone).
    void ApplyPresetToPages(LWFileReader& reader);
    void UpdateLockState();
    // The lock button: on when no handle is placed on the front and the node takes a lock.
    void UpdateLockButton();

    CDrawerFrontTab* GetFrontTab() const { return fFrontTab; }
    CDrawerZukaufteileTab* GetBoughtInTab() const { return fBoughtInTab; }
    DialogTab* GetBoxTab() const;
    CDrawerPreset& GetPreset() { return fPreset; }

    // The depth and its two side lengths shown for a drawer: the outline's depth, limited by a slanted
    // outline; with the shaped front, the longer side length.
    static double ShownDepth(FrontNode& node, bool followsSlope);

protected:
    virtual void OnUseDocumentPresetClicked();
    virtual void OnLociClicked();
    virtual void OnLockClicked();
    void ApplyDocumentPreset();
    void CreateTabs();
    void ShowSizes();

    MyTabCtrl fTabs;
    FrontNode* fNode;
    CDrawerFrontTab* fFrontTab = nullptr;
    DialogTab* fPanelTab = nullptr;
    CDrawerFrameTab* fFrameTab = nullptr;
    CDrawerHandleTab* fHandleTab = nullptr;
    CDrawerZukaufteileTab* fBoughtInTab = nullptr;
    std::unique_ptr<ImportedResourceCleanup> fSymbols;
    CDrawerPreset fPreset;
    CXButtonXP fSaveButton;
    CXButtonXP fLockButton;
    uint8_t fConstructing = 1;
    uint8_t fLoci = 0;
    double fDepth = 0;
    uint8_t fUsesDocumentDefaults = 0;
    int fFrameTabKind = 0;
};

// The document's drawer defaults: a scratch node and unit, the named preset file read at start and
// written on OK; the node and unit are not written.
class CDrawerDialogDocPref : public CDrawerDialog {
public:
    CDrawerDialogDocPref(IHost* host, CWnd* parent, const TXString& presetName, CabinetUnit* unit, FrontNode* node);

    bool InitDialog() override;
    void SetDialogTexts() override;
    void AddOkHelpItem() override;
    CDrawerDialogTab* CreateFrontTab() override;
    CDrawerDialogTab* CreateBoxTab() override;
    CDrawerHandleTab* CreateHandleTab() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void OnValueChanged() override {}
    void NotifyPageDocumentDefaults() override {}
    void StoreValues() override;

    const TXString& GetPresetName() const { return fPresetName; }

private:
    TXString fPresetName;
};
