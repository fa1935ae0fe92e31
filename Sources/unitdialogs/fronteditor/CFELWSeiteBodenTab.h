#pragma once
// The Element page of the front editor: the selected divider's kind (none, single or double partition,
// adjustable or fixed shelf, stop, stretcher), its sizes, recesses, back division, slope, part kind and
// cluster drilling, the joints of a partition's four ends, and the moves of a shelf by the drilling grid.
// A change of kind takes the preference defaults of the new kind and removes the fittings the old one
// had. The page also answers the right-click menus of elements and of partition ends.

#include <memory>

#include "dialogs/PictureDialogItems.h"
#include "dialogs/XButtonXP.h"
#include "model/partlists/ConstructionGroups.h"
#include "ui/Win32.h"
#include "unitdialogs/fronteditor/CFELWDialogTab.h"

class CFELWSeiteBodenTab;
class FittingList;
class MaterialPopup;

// A picture of the page that forwards its click to one page operation.
class CFELWSeiteBodenTabDialogItem : public PictureDialogTabItem {
public:
    CFELWSeiteBodenTabDialogItem(CFELWSeiteBodenTab* page, int32_t pictureId, int end);
    void OnClick() override;

private:
    CFELWSeiteBodenTab* fPage;
    // 0-3 the partition ends (upper left, upper right, lower left, lower right), 4 cluster drilling.
    int fEnd;
};

class CFELWSeiteBodenTab : public CFELWSideDialogTab {
public:
    static constexpr int kTemplate = 11181;
    enum : int {
        kKind = 7050, kHint = 10502, kFrontRecessH = 6604, kFrontRecessV = 10369, kBackRecess = 6598,
        kBackEnteredH = 6599, kDepthEnteredH = 6597, kBackEnteredV = 10367, kDepthEnteredV = 10365,
        kDepthH = 6595, kDepthV = 10364, kThicknessH = 6617, kThicknessV = 10451, kStopThickness = 10469,
        kStopWidth = 10463, kStretcherWidthV = 10844, kStretcherWidthH = 10843, kShortening = 8338,
        kShorteningPicture = 8339, kNoBackDivision = 10256, kDividesBack = 10252, kBreaksBack = 10748,
        kStraightH = 10490, kSlopedH = 10488, kStraightV = 10329, kSlopedV = 10327, kClusterTop = 7290,
        kClusterBottom = 7292, kClusterSpacing = 7288, kClusterPicture = 8804, kUpperLeft = 6920,
        kUpperRight = 6926, kLowerLeft = 6923, kLowerRight = 6929, kMoveUp = 10869, kMoveDown = 7761,
        kConstruction = 9850, kMaterialPreset = 9884, kAnchor = 10322, kMainPicture = 10487,
        kBreaksBackPictureH = 10749, kDividesBackPictureH = 10253, kNoBackDivisionPictureH = 10257,
        kBreaksBackPictureV = 9907, kDividesBackPictureV = 9904, kNoBackDivisionPictureV = 9905,
        kStraightPictureH = 6988, kSlopedPictureH = 6987, kStraightPictureM = 10493, kSlopedPictureM = 10492,
        kSlopedPictureV = 10326, kStraightPictureV = 10328,
    };
    // The ends of a partition in the order of the termination kinds' pictures.
    enum End : int { kEndUpperLeft, kEndUpperRight, kEndLowerLeft, kEndLowerRight };

    // An element as the kind popup and the context menus name it.
    struct Kind {
        char letter = ' ';
        bool paired = false;
        bool stop = false;
        bool stretcher = false;
    };
    // The entry index of the kind popup (vertical: none, single, double, stop; horizontal: none,
    // adjustable shelf, fixed shelf, stop, stretcher); paired is kept where the index leaves it.
    static Kind KindOfIndex(bool vertical, int index, bool paired);
    static int IndexOfKind(const Kind& kind);
    // The part kind the material popup offers for an element of the kind; -1 for none.
    static int32_t PartKindOfElement(const Kind& kind);
    // The termination kind after a click on the end's picture.
    static int32_t NextTermination(End end, int32_t value, bool paired, bool plinth);
    // The termination kind a menu text names; 5 for any other text.
    static int32_t TerminationOfText(const TXString& text);
    static TXString TerminationText(int32_t kind);

    explicit CFELWSeiteBodenTab(CTabbedDialog* owner);
    ~CFELWSeiteBodenTab() override;

    bool InitDialog() override;
    void LoadNode(FrontNode* node) override;
    void ShowValues() override;
    void ReadControls() override;
    void ApplyToNode() override;
    void UpdateControls() override;
    void NodeChanged(FrontNode* node) override;
    void OnNodeShown() override;
    void OnShown() override;
    void Draw(CDC* dc) override;
    FrontDrawStyle GetLayers() const override;
    void AdjustStyle(FrontDrawStyle& style, int32_t layer) const override;

    // ---- commands ----
    virtual void OnKindChanged();
    // A value of the page changed: the node takes the page's values and the tree is laid out again.
    virtual void OnElementValueChanged();
    virtual void OnChoiceClicked();
    virtual void OnBackDivisionClicked();
    virtual void MoveByGrid(bool up);
    virtual void OnMaterialDialog();
    virtual void OnMaterialPreset();
    void OnEndClicked(End end);
    void OnClusterClicked();

    // ---- the element menus ----
    void ShowElementMenu(FrontNode* node, ui::Point point, int corner);
    // The kind of the menu's entry for the node (as the kind popup's index of the node's context).
    void ApplyKindIndex(FrontNode* node, int index);
    // The parent segment is selected and the Division page shown before the element goes.
    void DeleteElement(FrontNode* node);
    // A chosen entry of the end popup of the corner (4-9).
    void ApplyEndChoice(FrontNode* node, const TXString& text, int corner);

    const Kind& GetKind() const { return fKind; }
    double GetThickness() const { return fThickness; }
    const ConstructionGroupRef& GetPartKind() const { return fPartKind; }

private:
    bool IsVertical() const;
    bool IsHorizontal() const { return !IsVertical(); }
    FittingList* Fittings() const;
    double UsableDepth() const;
    // The part kind follows the kind when it still is the preference part kind of the old kind.
    void FollowPartKind(const Kind& before, const Kind& after);
    // Removes what the old element had when the kind changed, then the new kind's preference defaults.
    void RemoveFittingsOfChange(FrontNode& node, const Kind& before, const Kind& after);
    void ApplyKindDefaults(FrontNode& node, const Kind& before, const Kind& after);
    void RelayoutAndReport();
    // The node again by its id after a tree change (null when it is gone).
    FrontNode* Reload(int32_t id) const;

    Kind fKind;
    double fThickness = 0;
    bool fDepthDefinesRecess = false;
    bool fDepthEditable = true;
    double fBackRecess = 0;
    double fDepth = 0;
    double fShownAllowance = 0;  // the back allowance the depth field shows on top of the depth
    double fFrontRecess = 0;
    double fStopWidth = 0;
    int32_t fBackDivision = 0;
    double fShortening = 0;
    int32_t fTerminations[4] = {5, 5, 5, 5};
    bool fSloped = false;
    double fStretcherWidthV = 0;
    double fStretcherWidthH = 0;
    bool fCluster = false;
    int16_t fClusterBottom = 0;
    int16_t fClusterTop = 0;
    double fClusterSpacing = 0;
    CXButtonXP fMoveDownButton;
    CXButtonXP fMoveUpButton;
    std::unique_ptr<MaterialPopup> fMaterialPopup;
    ConstructionGroupRef fPartKind;
    bool fFirstLayout = true;
    PictureItem* fEndItems[4] = {};
    PictureItem* fClusterItem = nullptr;
    PictureItem* fBackItemsH[3] = {};
    PictureItem* fBackItemsV[3] = {};
    PictureItem* fSlopeItems[6] = {};
};
