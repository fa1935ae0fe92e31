#pragma once
// Board-thickness checks of a unit dialog's thickness field: whether the boards catalogue has a board of
// the field's part kind in the typed thickness. A warning picture beside the field shows while the check
// fails, and a hot-spot over it opens the board-thickness error dialog; the input check before OK opens
// the same dialog, and its Cancel keeps the unit dialog open.
//
// A page keeps one checker per field and calls Init with the model's thickness, the field's value and the
// field's part kind whenever it draws, updates or checks its input.

#include <cstdint>

#include "dialogs/PictureDialogItems.h"
#include "model/partlists/ConstructionGroups.h"

class CabinetUnit;
class CWnd;
class DialogTab;
class ExternalDialog;
class MaterialTemplate;

class MaterialStaerkeChecker {
public:
    // The warning bitmap drawn in the field's picture control while the check fails.
    static constexpr int kWarningBitmap = 2438;

    MaterialStaerkeChecker() = default;
    MaterialStaerkeChecker(CabinetUnit* unit, double oldThickness, double newThickness, int32_t partKind)
    {
        Init(unit, oldThickness, newThickness, partKind);
    }
    virtual ~MaterialStaerkeChecker() = default;

    // Called after the error dialog; cancelled when it did not end with OK.
    virtual void OnBoardDialogClosed(ExternalDialog* /*owner*/, bool /*cancelled*/) {}

    // Replaces all four values; the part kind by number (its name looked up) or as a reference.
    void Init(CabinetUnit* unit, double oldThickness, double newThickness, int32_t partKind);
    void Init(CabinetUnit* unit, double oldThickness, double newThickness, const ConstructionGroupRef& partKind);

    // The warning: the board is in the catalogue (a thickness other than 0), its thickness is not the new
    // one, and its group has no board of the new thickness.
    bool IsThicknessUnavailable();
    // The input check: the thickness changed and the group has no board of the new thickness.
    bool NeedsBoardChoice();

    // The catalogue thickness of the entry's board, 0 when the catalogue lacks it.
    static double GetTemplateBoardThickness(const MaterialTemplate& entry);
    double GetGroupBoardThickness(const ConstructionGroupRef& partKind);
    double GetPartKindBoardThickness(int16_t partKind);

    // Hot-spots over the warning picture, bound to this checker; the caller owns them.
    PictureItem* CreateDialogItem(ExternalDialog* dialog, int32_t pictureId);
    PictureItem* CreateDialogTabItem(DialogTab* tab, int32_t pictureId);

    // Runs the error dialog above the dialog (a tab page: above its parent window), then the hook and the
    // owner's UpdateControls; answers its end code (1 OK, 2 Cancel, 7498 change the board later).
    intptr_t RunBoardDialog(ExternalDialog* owner);
    intptr_t RunBoardDialog(DialogTab* tab);

    double GetOldThickness() const { return fOldThickness; }
    double GetNewThickness() const { return fNewThickness; }
    const ConstructionGroupRef& GetPartKind() const { return fPartKind; }
    CabinetUnit* GetUnit() const { return fUnit; }

private:
    // The unit's entry of the part kind; none without unit or entry (both tests then answer false).
    MaterialTemplate* Entry();
    intptr_t RunBoardDialogAbove(ExternalDialog* owner, CWnd* parent);

    double fOldThickness = 0;
    double fNewThickness = 0;
    ConstructionGroupRef fPartKind;
    CabinetUnit* fUnit = nullptr;
};

// The checkers of the carcass page's bottoms and sides.
class MaterialStaerkeBodenChecker : public MaterialStaerkeChecker {
public:
    using MaterialStaerkeChecker::MaterialStaerkeChecker;
};

class MaterialStaerkeSeitenChecker : public MaterialStaerkeChecker {
public:
    using MaterialStaerkeChecker::MaterialStaerkeChecker;
};

// The hot-spot over a dialog's warning picture: a click runs the error dialog.
class MaterialStaerkeDialogItem : public PictureDialogItem {
public:
    MaterialStaerkeDialogItem(ExternalDialog* dialog, int32_t pictureId, MaterialStaerkeChecker* checker)
        : PictureDialogItem(dialog, pictureId), fChecker(checker) {}
    void OnClick() override;

private:
    MaterialStaerkeChecker* fChecker;
};

// The same on a tab page, which then redraws the picture (the warning goes when a board was chosen).
class MaterialStaerkeDialogTabItem : public PictureDialogTabItem {
public:
    MaterialStaerkeDialogTabItem(DialogTab* tab, int32_t pictureId, MaterialStaerkeChecker* checker)
        : PictureDialogTabItem(tab, pictureId), fChecker(checker) {}
    void OnClick() override;

private:
    MaterialStaerkeChecker* fChecker;
};
