#pragma once
// The Box page of the drawer dialog: the drawer box's runner kind and runner, corner joint, sides, bottom,
// back and front piece, and the pins at its two joints. The values live in the node's drawer-box block
// and go back on OK; the runner and pin records live in the unit's fitting list and change at once.
// The document-defaults variant shows only a notice: it keeps the values it reads and writes them again.

#include <cstdint>

#include "dialogs/XButtonXP.h"
#include "sdk/TXString.h"
#include "unitdialogs/frontpanels/CDrawerDialogTab.h"

class FittingList;
class FittingRecord;
class LWFileReader;
class LWFileWriter;

class AuszuegeBeschlaegeDialog;
// The Box page's message and advice for a drawer of runner kind `kind` without a runner of that kind; every
// way a drawer reaches a unit refuses it with them.
struct DrawerRunnerRefusal {
    int16_t text = 0, advice = 0;
};
DrawerRunnerRefusal DrawerRunnerRefusalOf(char kind);

class CDrawerBoxTab : public CDrawerDialogTab {
public:
    static constexpr int kTemplate = 11135;
    enum : int {
        // runner kinds with their pictures and choose buttons
        kKindU = 7616, kKindUPicture = 7615, kChooseU = 10857, kKindS = 7614, kKindSPicture = 7611, kChooseS = 10333,
        kKindZ = 7610, kKindZPicture = 7609, kChooseZ = 11016, kKindN = 7613, kKindNPicture = 7612, kChooseN = 9921,
        kRunnerCheck = 6390, kRunnerHeight = 8155, kRunnerWidth = 8264, kRunnerLength = 8177, kRunnerPicture = 7608,
        // bottom
        kBottomN = 7622, kBottomNPicture = 7621, kBottomF = 7620, kBottomFPicture = 7619, kBottomU = 7624,
        kBottomUPicture = 7623, kBottomL = 7626, kBottomLPicture = 7625, kRunnerSideOffset = 10497,
        kRunnerInset = 9952, kGrooveWidth = 6584, kBottomThickness = 6609, kBottomRecess = 6601,
        kRunnerBottomDistance = 9174, kGrooveDepth = 6583, kSideGap = 11028, kRunnerPosition = 8054,
        kCasePicture = 7618,
        // case
        kMitre = 7637, kMitrePicture = 7636, kButt = 7644, kButtPicture = 7643, kLengthPicture = 7638,
        kBoxLength = 11021, kFrontPiece = 7678, kFrontThickness = 10890, kFrontRecessTop = 10887,
        kFrontHeight = 10889, kFrontRecessBottom = 10888, kBottomFrontRecess = 6603, kFrontGroove = 7635,
        kFrontAddition = 10891, kBackThickness = 8964, kBackRecessTop = 8961, kBackHeight = 8963,
        kBackRecessBottom = 8962, kBottomBackRecess = 6600, kBackGroove = 7617, kBackAddition = 8965,
        kTopRecessMode = 11024, kSideRecessTop = 11025, kHeightMode = 11030, kSideHeight = 11031,
        kSideRecessBottom = 11026, kSideThickness = 11035, kGrid = 7606, kFrontViewMitre = 7629,
        kFrontViewButt = 7630, kSideViewFront = 7631, kSideViewMiddle = 7632, kSideViewBack = 7633,
        kBackJointDistance = 7815, kBackJointButton = 7812, kBackJointText = 7814, kFrontJointDistance = 7817,
        kFrontJointButton = 7813, kFrontJointText = 7816, kJointPicture = 7634, kFrontMarker = 7807,
        kBackMarker = 7806,
        kPulloutGroup = 6540, kBottomGroup = 6976, kCaseGroup = 9295, kNotice = 6541, kAnchor = 7645,
    };
    // The choose buttons' context numbers handed to the runner pickers.
    enum : int { kContextFrame = 3, kContextN = 4, kContextS = 5, kContextU = 6 };
    // The mode the node keeps beside a joint distance this page wrote.
    static constexpr int32_t kJointDistanceMode = 105;

    CDrawerBoxTab(CDrawerDialog* dialog, FrontNode* node);

    bool InitDialog() override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void ShowValues() override;
    void ReadControls() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool) override {}
    bool HasInputError() override;
    void Draw(CDC* dc) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;

    virtual void AddHelpItems();
    virtual void CreatePictureItems();
    virtual void SetControlTexts();
    virtual void UpdateDerivedValues();
    virtual double GetOpeningHeight();
    virtual void ComputeSideHeightIfZero();

    // ---- heights of the sides ----
    void OnSideHeightKillFocus();
    void OnSideRecessTopKillFocus();
    void OnSideRecessBottomKillFocus();
    void OnBoxLengthKillFocus();

    // ---- handlers ----
    void OnRunnerKindClicked();
    void OnJointClicked();
    void OnBottomKindClicked();
    void OnFrontPieceClicked();
    void OnFrontGrooveClicked();
    void OnBackGrooveClicked();
    void RedrawPictures();
    void RedrawJointPictures();

    // ---- the runner and the joints ----
    FittingRecord* GetRunnerRecord();
    void RemoveRunner();
    void UpdateRunnerText(bool takeDrillingPosition);
    void OnRunnerCheckClicked();
    // The choose buttons: the runner picker for the kinds N, S and U, the drawer-side picker for Z.
    void OnChooseRunnerClicked(int context);
    void OnChooseFrameRunnerClicked();
    void RunRunnerPicker(int context);
    // The picker lists the runners of the page's kind that fit the height x and the usable depth.
    void SetUpRunnerPicker(AuszuegeBeschlaegeDialog& picker, double x, int context);
    // After OK the picked runner's values come into the page.
    void TakePickedRunner(AuszuegeBeschlaegeDialog& picker, double x, bool frameRunner);
    void TakePickerLengths(AuszuegeBeschlaegeDialog& picker, const FittingRecord& record);
    void SavePickerContext();
    void LimitToRunner();
    // What a chosen runner brings into the page (x: the height available to it).
    void ApplyRunner(const FittingRecord& record, double availableHeight);
    void ApplyRunnerKind(const FittingRecord& record);
    void ApplyBottomProfile(const FittingRecord& record);
    void ApplyFrontFixture(const FittingRecord& record);
    void ApplyBack(const FittingRecord& record);
    void ApplyFittingsPresets(const FittingRecord& record);
    bool IsBoxLengthOffRunner();
    // No runner of the drawer's kind (kind Z when `steelSides`, any other kind else): told, and true
    // (CDrawerBoxSteelSides.cpp).
    bool RunnerMissing(bool steelSides);
    void AdjustToGrid();
    static double GridStep();
    // The first line of a grid from `start` in steps of `step` that is not below `target`: in one step,
    // so that a far-off target cannot keep it counting.
    static double NextGridLine(double start, double step, double target);
    void LoadJointDistances();
    void StoreJointDistances();
    void OnFrontJointFittingsClicked();
    void OnBackJointFittingsClicked();
    void EditJointFittings(uint32_t code, char side, int textControl);
    void ShowJointFittingsText(uint32_t code, char side, int textControl);
    void RemoveJointFittings();
    void SaveJointFittings(LWFileWriter& writer);

    // ---- what the page holds ----
    char ReadRunnerKind();
    char GetRunnerKind() const { return fRunnerKind; }
    char GetBottomKind() const { return fBottomKind; }
    char GetJoint() const { return fJoint; }
    bool HasFrontPiece() const { return fFrontPiece != 0; }
    double GetRunnerPosition() const { return fRunnerPosition; }
    double GetBoxLength() const { return fBoxLength; }
    double GetSideHeight() const { return fSideHeight; }
    double GetSideRecessTop() const { return fSideRecessTop; }
    double GetSideRecessBottom() const { return fSideRecessBottom; }
    double GetMinBoxLength() const { return fMinBoxLength; }
    double GetMaxBoxLength() const { return fMaxBoxLength; }
    void SetBoxLengthLimits(double smallest, double largest)
    {
        fMinBoxLength = smallest;
        fMaxBoxLength = largest;
    }
    bool IsRunnerPositionEditable() const { return fRunnerPositionEditable != 0; }

protected:
    // The enabling rules of the controls by runner kind, front piece, bottom and runner.
    void ApplyEnableRules();
    void EnableBoxControls(bool enable);
    void EnableRunnerKindControls();
    void ShowRunnerKind();
    bool CheckSideFitsOpening();
    // Selects this page, shows the alert and focuses the field; answers true (an error).
    bool Fail(const TXString& text, const TXString& advice, int focus);
    bool FailMessage(int16_t message, int focus);
    FittingList* Fittings() const;
    double Edit(int id) { return GetEditReal(id); }
    void Show(int id, double value);
    bool UsesDocumentDefaults() const;
    double BoardSum() const;
    void InitialLoad();
    // Whether reading a preset ends by taking the runner kind from the radios.
    virtual bool TakesKindFromRadios() const { return true; }

    // working copy of the node's drawer-box values
    char fRunnerKind = 'S';
    char fJoint = 'S';
    char fBottomKind = 'N';
    uint8_t fFrontGroove = 0;
    uint8_t fBackGroove = 0;
    uint8_t fFrontPiece = 0;
    uint8_t fSideHeightEntered = 0;
    double fSideRecessTop = 0, fSideRecessBottom = 0, fSideHeight = 0, fSideThickness = 0, fBoxLength = 0;
    double fSideGap = 0, fGrooveWidth = 0, fGrooveDepth = 0;
    double fBackRecessTop = 0, fBackRecessBottom = 0, fBackThickness = 0, fBackAddition = 0;
    double fFrontRecessTop = 0, fFrontRecessBottom = 0, fFrontThickness = 0, fFrontAddition = 0;
    double fRunnerLength = 0, fRunnerHeight = 0, fRunnerWidth = 0, fRunnerSideOffset = 0, fRunnerBottomDistance = 0;
    double fRunnerPosition = 0;
    double fBottomFrontRecess = 0, fBottomBackRecess = 0, fBottomThickness = 0, fBottomRecess = 0;
    double fMaxSideThickness = 0, fRunnerClearance = 0;
    double fFrontJointDistance = 0, fBackJointDistance = 0;
    // further state
    double fMinBoxLength = 0, fMaxBoxLength = 0;
    uint8_t fRunnerPositionEditable = 0;
    uint8_t fFirstInit = 1;
    uint8_t fPresetReplacesRunner = 1;
    TXString fPickerArticle;
    CXButtonXP fGridButton;
    CXButtonXP fFrontJointButton;
    CXButtonXP fBackJointButton;
};

// The box page of the document's drawer defaults: a notice in place of the controls. It reads the preset's
// values into the page and writes them back as read, the runner kind and runner (in the scratch unit's
// fitting list) with them.
class CDrawerBoxTabDocPref : public CDrawerBoxTab {
public:
    using CDrawerBoxTab::CDrawerBoxTab;

    void Draw(CDC*) override {}
    void ReadControls() override {}
    void ShowValues() override {}
    void StoreValues() override {}
    void UpdateControls() override;
    void ComputeSideHeightIfZero() override {}
    // It shows no field to correct: what it saves is what it read.
    bool HasInputError() override { return false; }
    void AddHelpItems() override;
    double GetOpeningHeight() override;

protected:
    // Its radios are never filled: the kind stays as read.
    bool TakesKindFromRadios() const override { return false; }
};
