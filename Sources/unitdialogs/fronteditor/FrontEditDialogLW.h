#pragma once
// The front editor: the unit's front in a zoomable drawing on the left, seven pages on the right that
// show and edit the selected segment or element, a toolbar with the stored front designs, cut, copy,
// paste, the enclosing segment and the zoom. The tree and the fittings list are edited in place; the
// caller writes the tree back as front code after OK (GetFrontCode) and stores nothing after Cancel.

#include <functional>
#include <memory>
#include <string>

#include "dialogs/PictureDialogItems.h"
#include "dialogs/Preset.h"
#include "dialogs/TabbedDialog.h"
#include "dialogs/XButtonXP.h"
#include "dialogs/XPTabCtrl.h"
#include "unitdialogs/fronteditor/FrontEditController.h"

class CFELWDialogTab;
class Extended2DPoly;
class FeedbackDrawer;
class FittingList;
class FrontAufteilungModel;
class FrontEditDialogLW;
class FrontNode;
class FrontTraverser;
class LWFileReader;

// The stored front designs ("FrontDesigns" below the favourites): front code of a whole tree or of a
// segment under the key "FrontAufteilungCode".
class CFrontEditLWPreset : public CDialogPreset {
public:
    void SetDialog(ExternalDialog* dialog) override;
    TXString GetFolder() override;
    TXString GetDefaultFileName() override;
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;
    // The node written by the next save; null for the whole tree.
    void SetSaveNode(FrontNode* node) { fSaveNode = node; }

private:
    FrontEditDialogLW* fEditor = nullptr;
    FrontNode* fSaveNode = nullptr;
};

// The zoom label: a click resets the zoom.
class CFELWResetZoomItem : public PictureDialogItem {
public:
    CFELWResetZoomItem(FrontEditDialogLW* dialog, int controlId);
    ~CFELWResetZoomItem() override = default;
    void OnClick() override;

private:
    FrontEditDialogLW* fEditor;
};

class FrontEditDialogLW : public CTabbedDialog {
public:
    enum : int {
        kTemplate = 11197, kDescription = 6576, kHelpField = 8998, kDrawing = 8684, kReference = 8209,
        kFavoriteLabel = 10995, kFavorites = 8696, kSaveFavorite = 10458, kCut = 7389, kCopy = 7318,
        kPaste = 10040, kEnclosing = 10868, kZoomIn = 11038, kZoomOut = 11039, kZoomLabel = 11037,
        kVerticalBar = 10883, kHorizontalBar = 8960, kTabs = 8638, kPreferences = 8021, kManual = 8631,
    };
    enum : int { kPageDivision, kPageFront, kPageElement, kPageSegment, kPageMaterial, kPageFittings,
                 kPageFaceFrame, kPageCount };
    // Scroll steps: a line is 5 pixels; the bars' initial range.
    static constexpr int kLineStep = 5;
    static constexpr int kInitialRange = 180;

    FrontEditDialogLW(IHost* hostContext, CWnd* parent, FrontNode* root, Extended2DPoly* outline, CabinetUnit* unit);
    ~FrontEditDialogLW() override;

    // The whole tree as front code.
    void GetFrontCode(TXString& text);

    bool OnInitDialog() override;
    bool InitDialog() override;
    void OnOK() override;
    void OnCancel() override { CTabbedDialog::OnCancel(); }
    bool OnPictureMouseMove(UINT keyFlags, int x, int y) override;
    bool OnSetCursor(CWnd* window, UINT hitTest, UINT message) override;
    void OnPictureClick(UINT keyFlags, int x, int y) override;
    void OnPaint() override;
    void Draw(CDC* dc) override;
    void UpdateControls() override;
    using CTabbedDialog::ReadPreferences;
    using CTabbedDialog::WritePreferences;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void SelectTab(int index) override;
    CXPTabCtrl* GetTabControl() override { return &fTabs; }

    // ---- toolbar and mouse ----
    virtual void OnMiddleButtonDoubleClick() { ResetZoom(); }
    virtual void OnMiddleButtonDown(ui::Point point);
    virtual void OnMiddleButtonUp(ui::Point point);
    virtual void OnMouseWheel(UINT keyFlags, int delta, ui::Point screenPoint);
    virtual void OnHorizontalScroll(int code, int thumb);
    virtual void OnVerticalScroll(int code, int thumb);
    virtual void OnLeftButtonDoubleClick(UINT keyFlags, ui::Point point);
    virtual void OnLeftButtonUp(UINT keyFlags, ui::Point point);
    virtual void OnRightButtonDown(UINT keyFlags, ui::Point point);
    virtual void SetVerticalOffset(int pixels) { fController.SetVerticalOffset(pixels); }
    virtual void SetHorizontalOffset(int pixels) { fController.SetHorizontalOffset(pixels); }
    virtual void CutSelectedSegment() { fController.CutSelected(); }
    virtual void CutSegment(FrontNode* node) { fController.CutSegment(node); }
    virtual void CopySelectedSegment() { fController.CopySelected(); }
    virtual void CopySegment(FrontNode* node) { fController.CopySegment(node); }
    virtual void PasteIntoSelectedSegment();
    virtual void PasteSegment(FrontNode* node) { fController.PasteSegment(node); }
    virtual void PasteSegmentFlipped(FrontNode* node) { fController.PasteSegmentFlipped(node); }
    virtual void DeleteDivision(FrontNode* node) { fController.DeleteDivision(node); }
    virtual void SaveSegmentAsFavorite(FrontNode* node);
    virtual void ZoomIn();
    virtual void ZoomOut();
    virtual void OnDrawingLeftDown(ui::Point point) { fController.OnLeftButtonDown(point); }
    virtual void OnDrawingRightDown(ui::Point point) { fController.OnContextClick(point); }
    virtual void OnDrawingLeftUp(ui::Point point);
    virtual void SelectEnclosingSegment() { fController.SelectEnclosingSegment(); }
    virtual void DeleteSelectedDivision() { fController.DeleteSelectedDivision(); }
    virtual void OnFavoritePopupChanged();
    virtual void SaveFavorite();
    // "Preferences...": the front-design preferences of the edited unit.
    virtual void OpenPreferences();
    virtual void ResetZoom();

    // ---- calls of the controller and the pages ----
    void OnSegmentSelected(FrontNode* node, int zone);
    void OnElementSelected(FrontNode* node);
    void ShowSegment(FrontNode* node);
    void NodeChanged(FrontNode* node);
    void ElementChanged(FrontNode* node);
    void RedrawSegment(FrontNode* node) { fController.InvalidateSegment(node); }
    void RedrawAll() { fController.InvalidateAll(); }
    void ApplyPageLayers();
    // Lays the whole tree out again; a reference to a node no longer in the tree becomes the root.
    void RelayoutTree(FrontNode*& node);
    void ClearOtherTabs();
    bool IsFrontTabCurrent() { return GetCurrentIndex() == kPageFront; }
    // False without a current page (the controller's own pens apply).
    bool GetLayerStyle(FrontDrawStyle& style, int32_t layer);
    std::unique_ptr<FrontTraverser> CreateElementHighlighter(FrontNode* root, FrontNode* node,
                                                             FrontEditController* controller);
    std::unique_ptr<FeedbackDrawer> CreateHorizontalDividerFeedback(FrontNode* root, FrontNode* node,
                                                                    FrontEditController* controller);
    std::unique_ptr<FeedbackDrawer> CreateVerticalDividerFeedback(FrontNode* root, FrontNode* node,
                                                                  FrontEditController* controller);
    FrontNode* FindElementAt(FrontNode* root, const WorldPt& point, int& side);
    void ShowSegmentMenu(FrontNode* node, ui::Point point);
    void ShowElementMenu(FrontNode* node, ui::Point point, int side);
    // The node's "Insert Symbol": the Segment page's symbol choice for the node.
    void InsertSymbol(FrontNode* node);
    void ShowSegmentProperties(FrontNode* node);
    void CreateDoor(FrontNode* node) { CreateFront(node, 0); }
    void CreateDrawer(FrontNode* node) { CreateFront(node, 1); }
    void CreateBlindFront(FrontNode* node) { CreateFront(node, 2); }
    void ToggleElementTab();
    void EditCorner(const WorldPt& point);
    void ApplyFavoriteToSegment(FrontNode* node, const TXString& name);
    // The favourite's front code into the node (the selected segment, else the root, when null).
    void ApplyFrontCode(LWFileReader& reader, FrontNode* node);
    void SetEditorCursor(int shape) { fCursorShape = shape; }
    int GetEditorCursor() const { return fCursorShape; }
    void SetScrollPositions(int horizontal, int vertical);
    void ResetScrollBars();
    void InvalidateView(const ui::Rect& pixels, bool erase);
    uint32_t GetBackgroundColor() const { return fBackground; }

    FrontNode* GetRootNode() const { return fRoot; }
    CabinetUnit* GetUnit() const { return fUnit; }
    FittingList* GetFittings() const;
    FrontEditController& GetController() { return fController; }
    CFrontEditLWPreset& GetPreset() { return fPreset; }
    CFELWDialogTab* GetPage(int index) const { return index >= 0 && index < kPageCount ? fPages[index] : nullptr; }
    CFELWDialogTab* GetCurrentPage() const;

private:
    // 0 door, 1 drawer, 2 blind front: created by the Front page, which then shows.
    void CreateFront(FrontNode* node, int kind);
    // The re-range rule: the position keeps its proportion; true when it changed.
    bool Rerange(int barId, int newMax);
    void RescaleScrollBars();
    int ScrolledPosition(int barId, int code, int thumb);
    void FitView();
    // After the pages stored their values: a segment too narrow for its drawer or its door's hinges is
    // told and shown; true then, and OK is refused.
    bool RefuseCrampedSegment();
    // The segment a refusal showed and the one selected before it: a design chosen while the refusal's
    // segment is still selected goes where the refused design went, not into the segment that refused it.
    FrontNode* fRefusalShown = nullptr;
    FrontNode* fSelectedBeforeRefusal = nullptr;

    CScrollBar fVerticalBar;
    CScrollBar fHorizontalBar;
    MyTabCtrl fTabs;
    FrontNode* fRoot;
    Extended2DPoly* fOutline;
    CabinetUnit* fUnit;
    FrontEditController fController;
    int fCursorShape = kCursorNone;
    CFELWDialogTab* fPages[kPageCount] = {};
    CFrontEditLWPreset fPreset;
    uint32_t fBackground = 0xFFFFFF;
    bool fContextMenuOpen = false;
    CXButtonXP fEnclosingButton, fCutButton, fCopyButton, fPasteButton, fZoomInButton, fZoomOutButton, fSaveButton;
    bool fPreferenceFlag = false;
};

// A stored front design as a favourite file holds it: its whole front code and the units it was written in.
struct FrontDesignCode {
    TXString code;
    double storedAccuracy = 1;
    bool feetAndInch = false;
};
FrontDesignCode ReadFrontDesignCode(LWFileReader& reader);
// The design built into the node as the front editor builds a favourite chosen for it: the node's division
// and fittings replaced by the design's, a root given the unit's board sizes, laid out. False, the node and
// the fittings as they were, when the parser refuses the code (it tells why).
bool BuildFrontDesign(FrontNode* node, const FrontDesignCode& design, CabinetUnit* unit);

// A segment as a refusal names it: by its id when it has no name.
std::string SegmentName(const FrontNode& node);
// A mitred front on a unit with a face frame, told in an alert: the front, or null when there is none.
FrontNode* TellMitredFrontOnFaceFrame(FrontAufteilungModel& model, FrontNode& root);
// The first segment of the laid-out tree too narrow for its drawer or its door's hinges (or a mitred front on
// a face frame), told in an alert that names it; none when every segment holds what it is given. The OK of the
// front editor and of the main dialog.
FrontNode* TellCrampedSegment(FrontAufteilungModel& model, FrontNode& root);
// Of those, the first framed front of the laid-out tree too small for its frame, its cups or its handle: a
// drawer front for its frame, a front whose handle lies along a rail too short for it or on a rail's joint, a
// door whose stiles between its rails take neither two cups apart nor its handle; and the first front, framed
// or not, whose handle along its top or bottom edge reaches over that edge. Told in an alert: the front, or
// null.
FrontNode* TellFramedFrontTooSmall(FrontAufteilungModel& model, FrontNode& root);
// The unit's front laid out at its current sizes and face frame, as the build will lay it, given to `visit`
// (its result returned) and freed; the unit keeps its fittings. False without a front division.
bool WithLaidOutFront(CabinetUnit& unit, const Extended2DPoly& unitOutline,
                      const std::function<bool(FrontAufteilungModel&, FrontNode&)>& visit);
// The unit's front laid out at its current sizes and face frame, as the build will lay it, and its first
// cramped segment told: the OK of the main dialog and of the Case dialog. False without a front division.
bool TellCrampedFront(CabinetUnit& unit, const Extended2DPoly& unitOutline);
// The same for its framed fronts too small for their frames or handles alone: the OK of Change Front.
bool TellFramedFrontTooSmall(CabinetUnit& unit, const Extended2DPoly& unitOutline);
// The same for a leaf whose handle at its free edge would reach into its hinges' band (HandlesAtFrontEdges.h):
// the OK of Change Front, whose type, gaps or handle make a drawn leaf narrower or give it another handle (told
// only with `tell`).
bool TellHandleOnHingeFixings(CabinetUnit& unit, const Extended2DPoly& unitOutline, bool tell = true);
// The same for the door alone when it hangs where its plates find no board, on a stop strip too shallow for
// them or on the edge it meets the next segment by without a divider: the door dialog's hinge side.
bool TellDoorWithoutPlates(FrontAufteilungModel& model, FrontNode& door);
