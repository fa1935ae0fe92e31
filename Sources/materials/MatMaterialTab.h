#pragma once
// The "Material" page of the material dialog: board, coverings, finishes, comment and the four edge
// bandings of the selected unit group, with the board picture on which the edges, corner joints and grain
// are set by clicking. In a multi-selection every value has an assign box and only ticked values pass on
// to the selected groups. A changed board thickness is asked about before anything is stored.

#include <map>
#include <memory>

#include "dialogs/XButtonXP.h"
#include "materials/EdgePicture.h"
#include "materials/MatDialogTab.h"
#include "model/materials/MaterialTemplate.h"

class CabinetUnit;
class MaterialAuswahlDialog;

class CMatMaterialTab : public CMatDialogTab {
public:
    static constexpr int kTemplateId = 11224;
    enum : int {
        kGroupPopup = 9748, kArticle = 6497, kDescription = 7712, kInnerCovering = 7383, kOuterCovering = 7386,
        kFinish1 = 9424, kFinish2 = 9427, kFinish3 = 9430, kEdge1 = 7967, kEdge1Thickness = 7966, kEdge2 = 7956,
        kEdge2Thickness = 7955, kEdge3 = 7973, kEdge3Thickness = 7972, kEdge4 = 7962, kEdge4Thickness = 7961,
        kComment = 10221,
        kAssignGroup = 7247, kAssignArticle = 7229, kAssignDescription = 7232, kAssignInner = 7230, kAssignOuter = 7231,
        kAssignFinish1 = 7244, kAssignFinish2 = 7245, kAssignFinish3 = 7246, kAssignEdge1 = 7238, kAssignEdge2 = 7239,
        kAssignEdge3 = 7240, kAssignEdge4 = 7241, kAssignComment = 7234,
        kLockArticle = 9551, kLockDescription = 9536, kLockInner = 9531, kLockOuter = 9532, kLockFinish1 = 9533,
        kLockFinish2 = 9534, kLockFinish3 = 9535, kLockEdge1 = 9547, kLockEdge2 = 9548, kLockEdge3 = 9549,
        kLockEdge4 = 9550,
        kChooseBoard = 7093, kChooseInner = 7084, kChooseOuter = 7085, kChooseFinish1 = 7086, kChooseFinish2 = 7087,
        kChooseFinish3 = 7088, kChooseEdge1 = 7089, kChooseEdge2 = 7090, kChooseEdge3 = 7091, kChooseEdge4 = 7092,
        kAnchor = 9596, kFace = 6370, kFaceSpot = 10682, kTopStrip = 10306, kTopBand = 10679, kBottomStrip = 10319,
        kBottomBand = 10681, kLeftStrip = 10300, kLeftBand = 10678, kRightStrip = 10308, kRightBand = 10680,
        kCorner1 = 10301, kCorner2 = 10304, kCorner3 = 10309, kCorner4 = 10312,
        kPictureLabel1 = 7968, kPictureLabel2 = 7957, kPictureLabel3 = 7974, kPictureLabel4 = 7963,
        // Labels and the (never shown) thickness text: ids of our layout.
        kLabelGroup = 11301, kLabelArticle = 11302, kLabelDescription = 11303, kLabelInner = 11304,
        kLabelOuter = 11305, kLabelFinish1 = 11306, kLabelFinish2 = 11307, kLabelFinish3 = 11308,
        kLabelEdge1 = 11309, kLabelEdge2 = 11310, kLabelEdge3 = 11311, kLabelEdge4 = 11312, kThicknessText = 11320,
    };
    static constexpr int kIconChooser = 12047;

    CMatMaterialTab(CTabbedDialog* owner, CabinetUnit* unit);
    ~CMatMaterialTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void OnUseDocumentPreset(bool use) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void OnShown() override;
    void OnLockClicked(int16_t pictureId) override;

    // UnitGroupView.
    void SetGroup(UnitGroup* group) override;
    bool IsMultiSelection() override { return fMulti; }
    void SetMultiSelection(bool multi) override;
    void ShowGroup() override;

    virtual void OnEdgeNameChanged(int edge);
    virtual void OnGroupChosen();
    // Runs the picker; OK puts its article into the field. The field gets the focus either way.
    virtual void ApplyChooserResult(MaterialAuswahlDialog& chooser, int field);
    virtual void ChooseBoard();
    virtual void ChooseCovering(bool outer);
    virtual void ChooseFinish(int step);
    virtual void ChooseEdge(int edge);

    // The picture (edges 1..4, corners 1..4).
    void OnEdgeClicked(int edge);
    void OnCornerClicked(int corner);
    void OnGrainClicked();
    void OnEdgeTextChanged(int edge);
    void MarkAssign(int field);
    // apply: write into the unit group at all; changeThickness: every member takes the template.
    void CheckThickness(bool& apply, bool& changeThickness);
    double GetBoardThickness();
    double GetNewBoardThickness();
    static void DeleteUnitGroup(UnitGroup*& group);

    // For tests.
    int32_t GetEdgeCode(int edge) const { return fEdgeCodes[Clamp(edge)]; }
    int32_t GetCornerCode(int corner) const { return fCornerCodes[Clamp(corner)]; }
    int32_t GetGrainCode() const { return fGrainCode; }
    bool IsLocked(int pictureId) const;
    const MaterialTemplate& GetTemplate() const { return fTemplate; }

private:
    static int Clamp(int n) { return n >= 1 && n <= 4 ? n : 1; }
    void SetEdgeLabels();
    void ShowEdgeThickness(int articleField, int thicknessField, double value);
    void RefreshThicknessText();
    void AdjustCornersOf(int edge, bool fromDiffering);
    void StashEdgeText(int edge);
    void RestoreEdgeText(int edge);
    // An edge's article taken as focus leaving its field takes it (its catalogue thickness, its picture).
    void CommitEdge(int edge);
    void UpdateEdgeCodeFromText(int edge);
    void RedrawPicture();
    int32_t GetLockBitmap(int pictureId) const;
    bool Locked(int pictureId) const { return IsLocked(pictureId); }
    double ReadLength(int field);

    CabinetUnit* fUnit;
    bool fMulti = false;
    MaterialTemplate fTemplate;
    double fThickness = 0;
    std::map<int, int> fLockStates;
    NamedByteArray fAssignFlags;
    NamedByteArray fLockedValues;
    EdgePictureLayout fLayout;
    bool fFirstLayout = true;
    int32_t fEdgeCodes[5] = {2, 2, 2, 2, 2};
    int32_t fCornerCodes[5] = {0, 0, 0, 0, 0};
    int32_t fGrainCode = 2;
    // The edge texts as last shown or stashed: article and thickness of edges 1..4.
    TXString fEdgeArticles[5], fEdgeThicknesses[5];
    // An edge's article typed and not yet taken: OK (Enter) leaves the field with the focus.
    bool fEdgeTyped[5] = {false, false, false, false, false};
    CXButtonXP fButtons[10];
    bool fInitialized = false;
};
