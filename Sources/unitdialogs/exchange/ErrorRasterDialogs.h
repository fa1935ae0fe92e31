#pragma once
// The four drilling-grid error dialogs: each explains one failed grid rule with the values involved,
// offers its corrections as choices and computes the amounts; the grid checkers read the choice made
// and apply it. The dialogs change nothing themselves; Cancel leaves every choice false.

#include <initializer_list>

#include "dialogs/ExternalDialog.h"

// The floating remainder of value by spacing (sign of the dividend), with a remainder within 1e-6 of 0
// or of the spacing counted as 0: values on a 0.1-mm step lie on the grid although their binary
// remainders miss it.
double GridRemainder(double value, double spacing);
// Grid values compared within the same tolerance.
bool GridEqual(double a, double b);

// Fills the "%s" placeholders of a text in order; missing values leave the rest as they are.
TXString FillPlaceholders(TXString text, std::initializer_list<TXString> values);

// The top board's centre misses the topmost hole.
class CErrorRasterBodenOben : public ExternalDialog {
public:
    enum : int {
        kTemplate = 11150, kOrigin = 7903, kHeightRadio = 7074, kTopBoardRadio = 7065, kAdjustHeight = 9180,
        kTopDistance = 6425, kExplanation = 7902, kIncrease = 7987, kDecrease = 10985,
        kPictureWarning = 10084, kPictureBoard = 7909, kPictureSign = 6382, kPictureHeight = 10354,
        kPictureUnit = 10357, kPictureAdjusted = 10355, kPictureKept = 10356,
    };
    // thickness t, top set-back, side height H, grid start g, spacing s.
    CErrorRasterBodenOben(IHost* hostContext, CWnd* parent, double thickness, double setback, double height,
                          double gridStart, double spacing);

    bool InitDialog() override;
    void OnOK() override;
    void Draw(CDC* dc) override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;

    bool IsHeightChosen() const { return fHeightChosen; }
    bool IsTopBoardChosen() const { return fTopBoardChosen; }
    bool IsHeightAdjustChecked() const { return fHeightAdjust; }
    // a = (H - g) mod s: the topmost hole's distance from the upper edge.
    double GetTopDistance() const;
    // d = t / 2 - a, plus s when a > t / 2.
    double GetHeightCorrection() const;
    double GetTopBoardMove() const { return fSpacing - GetHeightCorrection(); }
    // d while 9180 was checked at OK, else 0.
    double GetExtraHeightCorrection() const { return fHeightAdjust ? GetHeightCorrection() : 0.0; }
    double GetSetback() const { return fSetback; }

private:
    TXString Dimension(double value);

    double fThickness, fSetback, fHeight, fGridStart, fSpacing;
    bool fHeightChosen = false, fTopBoardChosen = false, fHeightAdjust = false;
};

// The bottom board over the plinth rows is off the 32 mm grid.
class CErrorRasterBodenUnten : public ExternalDialog {
public:
    enum : int { kTemplate = 11151, kOrigin = 7904, kMoveDown = 7077, kMoveUp = 7076, kExplanation = 7902,
                 kPictureWarning = 10084 };
    // bottom thickness, grid start, plinth height, remainder r.
    CErrorRasterBodenUnten(IHost* hostContext, CWnd* parent, double thickness, double gridStart, double plinthHeight,
                           double remainder);

    bool InitDialog() override;
    void OnOK() override;
    void Draw(CDC* dc) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override { ReadControls(); }

    bool IsMoveDownChosen() const { return fMoveDown; }
    bool IsMoveUpChosen() const { return fMoveUp; }

private:
    double fRemainder;
    bool fMoveDown = false, fMoveUp = false;
};

// The lowest hole is not at the bottom board's centre.
class CErrorRasterBodenUntenMittig : public ExternalDialog {
public:
    enum : int { kTemplate = 11152, kOrigin = 7904, kMoveBoard = 7066, kSetFirstDrilling = 7067,
                 kExplanation = 7902, kGridStart = 6445, kPictureWarning = 10084, kPictureBoard = 7912,
                 kPictureSign = 6381 };
    // bottom thickness t, bottom set-back u, grid start g.
    CErrorRasterBodenUntenMittig(IHost* hostContext, CWnd* parent, double thickness, double setback, double gridStart);

    bool InitDialog() override;
    void OnOK() override;
    void Draw(CDC* dc) override;
    void ReadControls() override;
    void ShowValues() override;
    void StoreValues() override { ReadControls(); }

    bool IsMoveBoardChosen() const { return fMoveBoard; }
    bool IsSetFirstDrillingChosen() const { return fSetFirstDrilling; }
    double GetBottomSetbackProposal() const { return fGridStart - fThickness / 2; }
    double GetGridStartProposal() const { return fThickness / 2 + fSetback; }

private:
    double fThickness, fSetback, fGridStart;
    bool fMoveBoard = false, fSetFirstDrilling = false;
};

// The front and back hole rows are not a multiple of the grid apart.
class CErrorRasterTiefe : public ExternalDialog {
public:
    enum : int { kTemplate = 11156, kOrigin = 7911, kDepth = 7075, kFront = 7064, kBack = 7063,
                 kExplanation = 6358, kPicture = 7910 };
    // depth D, depth correction c, front distance F, back distance B, D - B.
    CErrorRasterTiefe(IHost* hostContext, CWnd* parent, double depth, double correction, double front, double back,
                      double depthLessBack);

    bool InitDialog() override;
    void OnOK() override;
    void Draw(CDC* dc) override;
    void ShowValues() override;
    void StoreValues() override;

    bool IsDepthChosen() const { return fDepthChosen; }
    bool IsFrontChosen() const { return fFrontChosen; }
    bool IsBackChosen() const { return fBackChosen; }
    // b = (D - F - B) mod (32 mm): b - 32 when b is over half the grid, else b.
    double GetFrontMove() const;
    double GetBackMove() const { return -GetFrontMove(); }

private:
    double fDepth, fCorrection, fFront, fBack;
    bool fDepthChosen = false, fFrontChosen = false, fBackChosen = false;
};
