#pragma once
// One end ('l' or 'r') of a board of the front division on a fittings page: its connector distance field,
// the text of its fittings, the button that opens the connector dialog and the picture that shows, and on
// a click toggles, whether the distance is measured from the top ('o') or the bottom ('u') of the board.
// The preference pages use FrontaufteilungsPrefBeschlaegeHelper (records of component id -1); the front
// editor's fittings page uses FrontaufteilungsBeschlaegeHelper (the records of its node).

#include <cstdint>

#include "dialogs/PictureDialogItems.h"
#include "dialogs/XButtonXP.h"

class CabinetUnit;
class CDC;
class DialogTab;
class FittingList;
class FrontaufteilungsPrefBeschlaegeHelper;
class FrontNode;
class VerbinderDialog;

class FrontaufteilungsPrefBeschlaegeHelperDialogItem : public PictureDialogTabItem {
public:
    FrontaufteilungsPrefBeschlaegeHelperDialogItem(DialogTab* tab, int32_t pictureId,
                                                   FrontaufteilungsPrefBeschlaegeHelper* helper)
        : PictureDialogTabItem(tab, pictureId), fHelper(helper) {}
    void OnClick() override {}

protected:
    FrontaufteilungsPrefBeschlaegeHelper* fHelper;
};

// A click toggles the measuring side of its end.
class FAPrefBeschlaegePosBodenDialogItem : public FrontaufteilungsPrefBeschlaegeHelperDialogItem {
public:
    using FrontaufteilungsPrefBeschlaegeHelperDialogItem::FrontaufteilungsPrefBeschlaegeHelperDialogItem;
    void OnClick() override;
};

class FrontaufteilungsPrefBeschlaegeHelper {
public:
    FrontaufteilungsPrefBeschlaegeHelper(FittingList& list, DialogTab* tab, CabinetUnit* unit, char end);
    virtual ~FrontaufteilungsPrefBeschlaegeHelper();
    FrontaufteilungsPrefBeschlaegeHelper(const FrontaufteilungsPrefBeschlaegeHelper&) = delete;
    FrontaufteilungsPrefBeschlaegeHelper& operator=(const FrontaufteilungsPrefBeschlaegeHelper&) = delete;

    // The connector dialog of the end over the preferences' dimensions; true when confirmed.
    virtual bool OpenConnectorDialog(char end);

    void SetControls(int valueId, int descriptionId, int buttonId, int pictureId);
    // (end 'l', top), (end 'r', top), (end 'l', bottom), (end 'r', bottom).
    void SetPictures(int16_t leftTop, int16_t rightTop, int16_t leftBottom, int16_t rightBottom);
    // The button's icon and the picture's click item (in the page's picture list).
    void CreatePictureItem();

    void ReadValue();
    void WriteValue();
    void SetValue(double value) { fValue = value; }
    double GetValue() const { return fValue; }
    void SetMeasuringSide(char side) { fMeasuringSide = side; }
    char GetMeasuringSide() const { return fMeasuringSide; }
    void ToggleMeasuringSide();
    // alternative: the stop's fixed set 31417-31420.
    int16_t PictureId(bool alternative) const;
    void DrawPicture(CDC* dc, int anchorId, bool alternative);
    virtual void EnableControls(bool enable);
    void RefreshDescription(int32_t nodeId);
    char GetEnd() const { return fEnd; }
    int GetValueId() const { return fValueId; }
    int GetPictureControlId() const { return fPictureId; }

protected:
    // After the dialog: a connector other than before gives the distance field its reference dimension.
    bool RunAndTakeReference(VerbinderDialog& dialog, char end, int32_t nodeId);

    FittingList& fList;
    DialogTab* fTab;
    CabinetUnit* fUnit;
    int fDescriptionId = 0, fValueId = 0, fButtonId = 0, fPictureId = 0;
    int16_t fPictures[4] = {31199, 31200, 31201, 31202};
    char fEnd;
    CXButtonXP fButton;
    PictureItem* fPictureItem = nullptr;
    double fValue = 0;
    char fMeasuringSide = 'o';
};

// The front editor's fittings page: the records of the selected node.
class FrontaufteilungsBeschlaegeHelper : public FrontaufteilungsPrefBeschlaegeHelper {
public:
    using FrontaufteilungsPrefBeschlaegeHelper::FrontaufteilungsPrefBeschlaegeHelper;

    virtual bool OpenConnectorDialogForNode(char end, FrontNode* node);
    virtual bool RunConnectorDialog(VerbinderDialog& dialog, char end, FrontNode* node);
    virtual bool OpenConnectorDialogFor(char end, FrontNode* node) { return OpenConnectorDialogForNode(end, node); }
    void EnableControls(bool enable) override { FrontaufteilungsPrefBeschlaegeHelper::EnableControls(enable); }
};
