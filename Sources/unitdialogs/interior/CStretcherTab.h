#pragma once
// The stretcher page of the interior dialog: the front and back stretcher that can close the carcass
// top instead of a top board, each absent, flat or turned on its edge, with thickness (a board of the
// unit's materials), depth, recesses from the carcass edge and the top, and an add length. Clicking a
// stretcher in the side view goes absent, flat, turned, absent.

#include <array>
#include <memory>

#include "dialogs/PictureDialogItems.h"
#include "materials/MaterialStaerkeChecker.h"
#include "materials/MaterialThicknessView.h"
#include "unitdialogs/interior/InsideDialogPages.h"

class CStretcherTab;

// A stretcher thickness field: the stored value is the unit's front or back stretcher thickness.
class StretcherThicknessView : public MaterialThicknessView {
public:
    StretcherThicknessView(DialogTab* tab, CabinetUnit* unit, bool front, int16_t edit, int16_t label,
                           int16_t button, int16_t warning);
    double GetModelThickness() override;

private:
    bool fFront;
};

// The front or back stretcher in the side view: a click cycles its state.
class StretcherDialogItem : public PictureDialogTabItem {
public:
    StretcherDialogItem(CStretcherTab* page, int32_t pictureId, bool front);
    void OnClick() override;

private:
    CStretcherTab* fPage;
    bool fFront;
};

class CStretcherTab : public CInsideDialogTab {
public:
    enum : int {
        kTemplate = 11208,
        kFrontDepth = 10579, kFrontThicknessTurned = 10598, kFrontRecessFront = 10581, kFrontRecessTop = 10583,
        kFrontThickness = 10590, kFrontDepthTurned = 10596, kFrontLength = 10585,
        kBackDepth = 10564, kBackThicknessTurned = 10594, kBackRecessBack = 10566, kBackRecessTop = 10568,
        kBackThickness = 10576, kBackDepthTurned = 10592, kBackLength = 10570,
        kFrontStretcher = 10684, kBackStretcher = 10683, kBackLengthLabel = 10261, kFrontLengthLabel = 10260,
        kFrontWarning = 9579, kBackWarning = 9572, kFrontTurnedWarning = 9587, kBackTurnedWarning = 9586,
        kSideView = 10685, kOrigin = 10450,
        kFrontLabel = 10591, kFrontButton = 10589, kBackLabel = 10577, kBackButton = 10575,
        kFrontTurnedLabel = 10599, kFrontTurnedButton = 10597, kBackTurnedLabel = 10595, kBackTurnedButton = 10593,
    };
    enum State : int { kAbsent = 0, kFlat = 1, kTurned = 2 };
    // Stretcher part kinds of the unit's materials.
    static constexpr int32_t kFrontPartKind = 26, kBackPartKind = 41;

    // One stretcher's lengths: depth, recess from its carcass edge, recess from the top, add length.
    struct Stretcher {
        int state = kAbsent;
        double depth = 0, recessEdge = 0, recessTop = 0, length = 0;
    };

    explicit CStretcherTab(InsideDialogOwner* owner);
    ~CStretcherTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void OnDocumentDefaultsChanged(bool useDefaults) override;
    void ResetPresetSelection() override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void OnShown() override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdatePage() override;

    // A state from the stored flags: turned wins over present.
    static int StateOf(bool present, bool turned) { return turned ? kTurned : present ? kFlat : kAbsent; }
    void CycleStretcher(bool front);

    // ---- answers for the other pages ----
    bool HasAnyStretcher() const { return fFront.state != kAbsent || fBack.state != kAbsent; }
    bool IsFrontFlat() const { return fFront.state == kFlat; }
    bool IsBackFlat() const { return fBack.state == kFlat; }
    bool IsFrontTurned() const { return fFront.state == kTurned; }
    bool IsBackTurned() const { return fBack.state == kTurned; }
    double GetFrontThickness() const;
    double GetBackThickness() const;
    double GetFrontDepth() const { return fFront.depth; }
    double GetBackDepth() const { return fBack.depth; }
    int GetFrontState() const { return fFront.state; }
    int GetBackState() const { return fBack.state; }

private:
    // The view shown for the stretcher's state; its edit's number is the stretcher's thickness.
    MaterialThicknessView& ShownView(bool front) const;
    // Front flat, front turned, back flat, back turned.
    std::array<StretcherThicknessView*, 4> Views() const;
    double ThicknessOf(bool front) const { return ShownView(front).ReadThickness(); }
    bool IsThicknessMissing(MaterialThicknessView& view, bool front);
    void ShowStretcherControls(bool front);

    Stretcher fFront, fBack;
    bool fFirstDrawing = true;
    // Front flat, back flat, front turned, back turned; then the front and back stretcher.
    PictureItem* fWarningItems[4] = {};
    PictureItem* fStretcherItems[2] = {};
    MaterialStaerkeChecker fFrontChecker, fBackChecker;
    std::unique_ptr<StretcherThicknessView> fFrontFlatView, fFrontTurnedView, fBackFlatView, fBackTurnedView;
};
