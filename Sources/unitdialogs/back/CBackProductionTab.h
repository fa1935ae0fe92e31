#pragma once
// The production page of the back dialog: a front view of the carcass where a click on a corner
// stops the groove or rebate of the back's side edge short at that end, and the distance it stops
// short by.

#include "dialogs/PictureDialogItems.h"
#include "unitdialogs/back/BackDialogNew.h"
#include "unitdialogs/main/CarcassPictureSet.h"

class CBackProductionTab;

// A corner of the front view; its click does nothing.
class BackProductionTabDialogItem : public PictureDialogTabItem {
public:
    BackProductionTabDialogItem(CBackProductionTab* page, int32_t pictureId);
    void OnClick() override {}

protected:
    CBackProductionTab* fPage;
};

class BPLinksObenDialogItem : public BackProductionTabDialogItem {
public:
    using BackProductionTabDialogItem::BackProductionTabDialogItem;
    void OnClick() override;
};

class BPLinksUntenDialogItem : public BackProductionTabDialogItem {
public:
    using BackProductionTabDialogItem::BackProductionTabDialogItem;
    void OnClick() override;
};

class BPRechtsObenDialogItem : public BackProductionTabDialogItem {
public:
    using BackProductionTabDialogItem::BackProductionTabDialogItem;
    void OnClick() override;
};

class BPRechtsUntenDialogItem : public BackProductionTabDialogItem {
public:
    using BackProductionTabDialogItem::BackProductionTabDialogItem;
    void OnClick() override;
};

class CBackProductionTab : public CBackDialogTab {
public:
    using Corner = CarcassPictureSet::Corner;
    enum : int {
        kTemplate = 11108,
        kDistance = 6628, kOrigin = 6637, kFace = 6370, kDetail = 6629,
        kTopBoard = 10306, kBottomBoard = 10319, kLeftSide = 10300, kRightSide = 10308,
        kCornerTL = 10301, kCornerBL = 10304, kCornerTR = 10309, kCornerBR = 10312,
        kEndTL = 10302, kEndBL = 10305, kEndTR = 10310, kEndBR = 10313,
    };
    // Corner and board-end picture controls, indexed as CarcassPictureSet::Corner.
    static constexpr int kCornerPictures[4] = {kCornerTL, kCornerBL, kCornerTR, kCornerBR};
    static constexpr int kEndPictures[4] = {kEndTL, kEndBL, kEndTR, kEndBR};

    explicit CBackProductionTab(BackDialogNew* dialog);
    ~CBackProductionTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void OnDocumentDefaultsChanged(bool useDefaults) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    bool HasInputError() override { return false; }
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdatePage() override;

    void ToggleInset(Corner corner);
    bool IsInset(Corner corner) const { return fInset[corner]; }
    double GetDistance() const { return fDistance; }
    // The bitmap each picture control shows now (0: none).
    int PictureOf(int control) const;

private:
    CabinetUnit* Unit() const;
    void RedrawPictures();

    CarcassPictureSet fPictures;
    PictureItem* fCornerItems[8] = {};
    bool fFirstInit = true;
    bool fInset[4] = {};
    double fDistance = 0;
    int32_t fKind = 0;
};
