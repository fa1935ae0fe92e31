/*
 * Holds a top and a bottom nailer as two Nailer records behind one dialog page. The on/off and
 * recess answers for the connector page come straight from these records, while thickness is kept
 * outside them and asked of one view object per nailer. The views must therefore exist before a
 * thickness is asked for, whereas the other answers work at once with their zero defaults.
 */
#pragma once
// The nailer page of the back dialog: top and bottom nailer on or off, thickness and board, height,
// length addition and the four recesses of each. Nailers cannot be switched on while suspension
// brackets hang the unit.

#include <memory>

#include "dialogs/PictureDialogItems.h"
#include "materials/MaterialStaerkeChecker.h"
#include "materials/MaterialThicknessView.h"
#include "unitdialogs/back/BackDialogNew.h"

// A forward declaration is enough because the page holds only a pointer to it.
class UnitFittingsList;

// The top nailer's thickness field: the stored value is the unit's top nailer thickness.
class NailerTopMaterialThicknessView : public MaterialThicknessView {
public:
    NailerTopMaterialThicknessView(DialogTab* tab, CabinetUnit* unit);
    ~NailerTopMaterialThicknessView() override;
    double GetModelThickness() override;
};

// A class of its own because the board is picked by overriding GetModelThickness; the constructor
// has no parameter for it.
class NailerBottomMaterialThicknessView : public MaterialThicknessView {
public:
    NailerBottomMaterialThicknessView(DialogTab* tab, CabinetUnit* unit);
    ~NailerBottomMaterialThicknessView() override;
    double GetModelThickness() override;
};

class CNailerTab : public CBackDialogTab {
public:
    // The bottom ids are not the top ids plus a constant: thickness is 20 apart (10276, 10296) but
    // height 19 (10263, 10282), so each must be named.
    enum : int {
        kTemplate = 11106,
        kTopOn = 10262, kTopThickness = 10276, kTopHeight = 10263, kTopLengthAdd = 10259, kTopRecessTop = 10272,
        kTopRecessBack = 10270, kTopRecessLeft = 10266, kTopRecessRight = 10274,
        kBottomOn = 10281, kBottomThickness = 10296, kBottomHeight = 10282, kBottomLengthAdd = 10279,
        kBottomRecessBottom = 10292, kBottomRecessBack = 10289, kBottomRecessLeft = 10285,
        kBottomRecessRight = 10294,
        kTopLabel = 9882, kTopButton = 9881, kTopWarning = 9590, kBottomLabel = 9880, kBottomButton = 9879,
        kBottomWarning = 9574, kMessage = 10283, kOrigin = 9917,
        kLengthAddText = 10260, kRecessBackText = 10291, kLengthAddTextBottom = 10280, kRecessBackTextBottom = 10290,
        kTopSection = 10265, kTopPlan = 10258, kBottomPlan = 10278, kBottomSection = 10284,
    };
    // One nailer's page values: height, length addition, recess from its board, back, left, right.
    struct Nailer {
        // The record serves both nailers: recessBoard is handed out as the top recess for fTop and
        // as the bottom recess for fBottom.
        bool on = false;
        double height = 0, lengthAdd = 0, recessBoard = 0, recessBack = 0, recessLeft = 0, recessRight = 0;
    };

    explicit CNailerTab(BackDialogNew* dialog);
    ~CNailerTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void OnDocumentDefaultsChanged(bool useDefaults) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    // This page reports no input error, whatever its fields contain.
    bool HasInputError() override { return false; }
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdatePage() override;

    // ---- answers for the connector page ----
    bool HasTopNailer() const { return fTop.on; }
    bool HasBottomNailer() const { return fBottom.on; }
    // These getters return the stored record, so they are only as current as the last write to
    // fTop or fBottom.
    double GetTopRecessTop() const { return fTop.recessBoard; }
    double GetTopRecessBack() const { return fTop.recessBack; }
    double GetTopRecessLeft() const { return fTop.recessLeft; }
    double GetTopRecessRight() const { return fTop.recessRight; }
    double GetBottomRecessBottom() const { return fBottom.recessBoard; }
    double GetBottomRecessBack() const { return fBottom.recessBack; }
    double GetBottomRecessLeft() const { return fBottom.recessLeft; }
    double GetBottomRecessRight() const { return fBottom.recessRight; }
    // Dereferences the view without a null test, so fTopView must be set first; the same holds for
    // fBottomView below.
    double GetTopThickness() const { return fTopView->ReadThickness(); }
    double GetBottomThickness() const { return fBottomView->ReadThickness(); }

    bool HasBracketsAssigned() const;
    bool IsTopThicknessUnavailable();
    bool IsBottomThicknessUnavailable();
    void OnNailerClicked(bool top);

private:
    CabinetUnit* Unit() const;

    // Declared before the views, so they are destroyed after them.
    MaterialStaerkeChecker fTopChecker, fBottomChecker;
    std::unique_ptr<NailerTopMaterialThicknessView> fTopView;
    std::unique_ptr<NailerBottomMaterialThicknessView> fBottomView;
    // These pointers start as null and must be set before use.
    PictureItem* fTopWarningItem = nullptr;
    PictureItem* fBottomWarningItem = nullptr;
    UnitFittingsList* fFittings = nullptr;
    Nailer fTop, fBottom;
};
