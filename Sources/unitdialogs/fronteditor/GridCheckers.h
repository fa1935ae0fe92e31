#pragma once
// The drilling-grid checks of a unit: whether the top board, the bottom board over the plinth, the
// centred bottom board and the front and back hole rows lie on the grid. The dialog variants open the
// matching error dialog from the dialog that edits the values and write the chosen correction back.

#include <functional>

#include "dialogs/PictureDialogItems.h"

class CabinetUnit;
class DialogTab;
class ExternalDialog;

// What the carcass page and the plinth dialog offer the checkers for a correction: each setter takes
// the new value of the control it names; Refresh shows the values again.
class IGridCorrectionTarget {
public:
    virtual ~IGridCorrectionTarget() = default;
    virtual void SetGridHeight(double /*height*/) {}
    virtual void SetTopSetback(double /*setback*/) {}
    virtual void SetPlinthHeight(double /*height*/) {}
    virtual void SetBottomSetback(double /*setback*/) {}
    virtual void SetGridStart(double /*start*/) {}
    virtual void SetDepth(double /*depth*/) {}
    virtual void SetFrontDistance(double /*distance*/) {}
    virtual void SetBackDistance(double /*distance*/) {}
    virtual void Refresh() {}
};

// ---- the upper board ----

class RasterBodenObenChecker {
public:
    virtual ~RasterBodenObenChecker() = default;

    void FillFromUnit(CabinetUnit& unit);
    void Fill(bool holeRows, bool topBoard, double topSetback, double thickness, double gridHeight,
              double secondValue, double gridStart, double spacing, char topLeftCorner, char bottomLeftCorner);
    bool IsOnGrid() const;
    // Runs the error dialog from the owner and applies the choice; false when nothing was changed.
    virtual bool ShowError(ExternalDialog* /*owner*/) { return false; }
    // A picture item on a tab page whose click shows the error.
    PictureItem* CreateItem(DialogTab* page, int controlId);

    // The unit's height less the plinth where the sides reach the floor and the plinth rows do not
    // carry the grid.
    static double GetGridHeight(CabinetUnit& unit);

protected:
    bool fHoleRows = false;
    bool fTopBoard = false;
    double fSpacing = 32.0;
    double fTopSetback = 0;
    double fThickness = 0;
    double fGridHeight = 0;
    double fGridStart = 9.5;
    double fSecondValue = 0;
    char fTopLeftCorner = 'S';
    char fBottomLeftCorner = 'S';
    CabinetUnit* fUnit = nullptr;
};

// From the unit main dialog: corrects the unit's height or top set-back, then calls the refresh.
class RasterBodenObenMainDialogChecker : public RasterBodenObenChecker {
public:
    bool ShowError(ExternalDialog* owner) override;
    void SetRefresh(std::function<void()> refresh) { fRefresh = std::move(refresh); }

private:
    std::function<void()> fRefresh;
};

// From the carcass page: corrects the page's height or top set-back.
class RasterBodenObenKorpusDialogChecker : public RasterBodenObenChecker {
public:
    explicit RasterBodenObenKorpusDialogChecker(IGridCorrectionTarget& target) : fTarget(target) {}
    bool ShowError(ExternalDialog* owner) override;

private:
    IGridCorrectionTarget& fTarget;
};

// ---- the bottom board over the plinth ----

class RasterBodenUntenChecker {
public:
    virtual ~RasterBodenUntenChecker() = default;

    void FillFromUnit(CabinetUnit& unit);
    void Fill(bool holeRows, bool plinthHoleRows, double plinthHeight, double gridStart, double thickness);
    bool IsOnGrid() const;
    // (thickness / 2 + plinth height - grid start) mod 32.
    double GetDeviation() const;
    virtual bool ShowError(ExternalDialog* /*owner*/) { return false; }
    virtual bool ShowErrorOnPage(ExternalDialog* /*owner*/) { return false; }
    // On a plain dialog (first operation) or on a tab page (second operation).
    PictureItem* CreateItem(ExternalDialog* dialog, int controlId);
    PictureItem* CreateItem(DialogTab* page, int controlId);

protected:
    // Runs the dialog and applies the choice to the target.
    bool RunAndApply(ExternalDialog* owner, IGridCorrectionTarget& target);

    bool fHoleRows = false;
    bool fPlinthHoleRows = false;
    double fPlinthHeight = 0;
    double fGridStart = 9.5;
    double fThickness = 0;
    CabinetUnit* fUnit = nullptr;
};

class RasterBodenUntenSockelDialogChecker : public RasterBodenUntenChecker {
public:
    explicit RasterBodenUntenSockelDialogChecker(IGridCorrectionTarget& target) : fTarget(target) {}
    bool ShowError(ExternalDialog* owner) override { return RunAndApply(owner, fTarget); }
    // The plinth dialog shows the warning on its plinth page.
    bool ShowErrorOnPage(ExternalDialog* owner) override { return RunAndApply(owner, fTarget); }

private:
    IGridCorrectionTarget& fTarget;
};

class RasterBodenUntenKorpusDialogChecker : public RasterBodenUntenChecker {
public:
    explicit RasterBodenUntenKorpusDialogChecker(IGridCorrectionTarget& target) : fTarget(target) {}
    bool ShowErrorOnPage(ExternalDialog* owner) override { return RunAndApply(owner, fTarget); }

private:
    IGridCorrectionTarget& fTarget;
};

// ---- the bottom board centred on a hole ----

class RasterBodenUntenMittigChecker {
public:
    virtual ~RasterBodenUntenMittigChecker() = default;

    void FillFromUnit(CabinetUnit& unit);
    void Fill(bool holeRows, bool plinthHoleRows, double gridStart, double bottomSetback, double thickness,
              char bottomLeftCorner, char bottomRightCorner);
    bool IsOnGrid() const;
    virtual bool ShowError(ExternalDialog* /*owner*/) { return false; }
    PictureItem* CreateItem(DialogTab* page, int controlId);

protected:
    bool fHoleRows = false;
    bool fPlinthHoleRows = false;
    double fGridStart = 9.5;
    double fThickness = 0;
    double fBottomSetback = 0;
    char fBottomLeftCorner = 'S';
    char fBottomRightCorner = 'S';
    CabinetUnit* fUnit = nullptr;
};

class RasterBodenUntenMittigKorpusDialogChecker : public RasterBodenUntenMittigChecker {
public:
    explicit RasterBodenUntenMittigKorpusDialogChecker(IGridCorrectionTarget& target) : fTarget(target) {}
    bool ShowError(ExternalDialog* owner) override;

private:
    IGridCorrectionTarget& fTarget;
};

// ---- the front and back hole rows ----

class RasterVorneHintenChecker {
public:
    virtual ~RasterVorneHintenChecker() = default;

    void FillFromUnit(CabinetUnit& unit);
    void Fill(bool holeRows, double depth, double frontDistance, double backDistance);
    bool IsOnGrid() const;
    // With b = (depth - front - back) mod 32 mm: 32 - b when b is over half the grid, else -b.
    double GetDeviation() const;
    virtual bool ShowError(ExternalDialog* /*owner*/) { return false; }
    PictureItem* CreateItem(DialogTab* page, int controlId);

protected:
    // Runs the dialog; on a choice the three values are corrected in place. False when nothing was chosen.
    bool RunAndCorrect(ExternalDialog* owner, double& depth, double& front, double& back);

    bool fHoleRows = false;
    double fDepth = 0;
    double fFrontDistance = 0;
    double fBackDistance = 0;
    CabinetUnit* fUnit = nullptr;
};

class RasterVorneHintenMainDialogChecker : public RasterVorneHintenChecker {
public:
    bool ShowError(ExternalDialog* owner) override;
    void SetRefresh(std::function<void()> refresh) { fRefresh = std::move(refresh); }

private:
    std::function<void()> fRefresh;
};

class RasterVorneHintenKorpusDialogChecker : public RasterVorneHintenChecker {
public:
    explicit RasterVorneHintenKorpusDialogChecker(IGridCorrectionTarget& target) : fTarget(target) {}
    bool ShowError(ExternalDialog* owner) override;

private:
    IGridCorrectionTarget& fTarget;
};

// ---- picture items: a click shows the checker's error from the item's window ----

class RasterBodenObenErrorDialogItem : public PictureDialogTabItem {
public:
    RasterBodenObenErrorDialogItem(DialogTab* page, int controlId, RasterBodenObenChecker& checker);
    void OnClick() override;

private:
    RasterBodenObenChecker& fChecker;
};

class RasterBodenUntenErrorDialogItem : public PictureDialogItem {
public:
    RasterBodenUntenErrorDialogItem(ExternalDialog* dialog, int controlId, RasterBodenUntenChecker& checker)
        : PictureDialogItem(dialog, controlId), fChecker(checker) {}
    void OnClick() override { fChecker.ShowError(fDialog); }

private:
    RasterBodenUntenChecker& fChecker;
};

class RasterBodenUntenErrorDialogTabItem : public PictureDialogTabItem {
public:
    RasterBodenUntenErrorDialogTabItem(DialogTab* page, int controlId, RasterBodenUntenChecker& checker);
    void OnClick() override;

private:
    RasterBodenUntenChecker& fChecker;
};

class RasterBodenUntenMittigErrorDialogItem : public PictureDialogTabItem {
public:
    RasterBodenUntenMittigErrorDialogItem(DialogTab* page, int controlId, RasterBodenUntenMittigChecker& checker);
    void OnClick() override;

private:
    RasterBodenUntenMittigChecker& fChecker;
};

// The front and back rows' item (on a tab page).
class RasterVorneHintenErrorDialogItem : public PictureDialogTabItem {
public:
    RasterVorneHintenErrorDialogItem(DialogTab* page, int controlId, RasterVorneHintenChecker& checker);
    void OnClick() override;

private:
    RasterVorneHintenChecker& fChecker;
};
