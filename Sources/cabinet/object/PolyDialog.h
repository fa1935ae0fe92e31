#pragma once
// "Assign Sides...": the user tells which edges of a unit's outline form its front, back, left, right,
// top and bottom. The outline is edited in place; a caller that needs the old one keeps a copy.

#include <memory>

#include "dialogs/ExternalDialog.h"
#include "cabinet/object/PolyController.h"
#include "cabinet/object/PolyListeners.h"
#include "cabinet/object/PolyView.h"

class CabinetUnit;
class Extended2DPoly;

class PolyDialog : public ExternalDialog,
                   public PolyDlgBroadcaster,
                   public PolyControllerListener,
                   public PolyViewListener {
public:
    static constexpr int kTemplate = 11238;
    enum Control : int {
        kFavoriteList = 10071, kSaveFavorite = 10458, kViewList = 10991, kRotateBack = 10239,
        kRotateForward = 10240, kDrawingArea = 10069, kAlign = 6452, kAutoAssign = 8994, kExport = 10457,
    };
    static constexpr int kAreaMarginX = 40;
    static constexpr int kAreaMarginY = 30;
    static constexpr size_t kMaxFavoriteName = 255;
    static constexpr size_t kCopyStem = 26;

    // The editing mode (7, 6, 5, 4, 3: the outline's declared kind 0, 2, 3, 4, other) chooses the view the
    // editor opens in; without one the declared kind does.
    PolyDialog(IHost* hostContext, CWnd* parent, Extended2DPoly* outline, CabinetUnit* unit = nullptr,
               int editingMode = -1);
    static int ViewOfEditingMode(int mode);
    ~PolyDialog() override;

    bool InitDialog() override;
    void UpdateControls() override;
    void OnOK() override;
    void Draw(CDC* dc) override;
    void OnPictureClick(UINT keyFlags, int x, int y) override;

    void OnOutlineChanged() override;
    void OnEdgeClicked(double x, double y, int edge) override;

    void FillFavorites();
    void LoadFavorite(const TXString& name);
    void SaveFavorite(const TXString& name);
    // The name the save button proposes: "Poly1", or the selected favourite's first 26 characters and
    // "-Copy".
    TXString ProposeFavoriteName() const;

    PolyController* GetController() const { return fController.get(); }
    PolyView* GetView() const { return fView.get(); }
    const PolyDrawingArea& GetArea() const { return fArea; }
    // Whether the front check of the current view passes (views 1 and 4 always do).
    bool IsFrontCorrect() const;
    int GetClickedEdge() const { return fClickedEdge; }

private:
    void UpdateControlsShowing(bool showMessages);
    void OnViewChoice();
    void OnRotate(bool forward);
    void OnAlign();
    void OnFavoriteChoice();
    void OnSaveFavorite();
    void OnSideCommand(int command);

    Extended2DPoly* fOutline;  // not owned
    CabinetUnit* fUnit;        // not owned; receives the export request
    PolyDrawingArea fArea;
    std::unique_ptr<PolyView> fView;
    std::unique_ptr<PolyController> fController;
    int fClickedEdge = -1;
    int fEditingMode = -1;
    TXString fFavoriteName;
    bool fShowMessages = true;
    CXButtonXP fRotateBackButton;
    CXButtonXP fRotateForwardButton;
    CXButtonXP fSaveButton;
};

// What the main dialog's "Shape..." button runs: the editor on the unit's outline; true when the user
// confirmed with "Assign". On cancel the outline keeps the edits: the caller restores its own copy.
bool RunPolyDialog(Extended2DPoly& outline, CabinetUnit* unit, CWnd* parent = nullptr, int editingMode = -1);
