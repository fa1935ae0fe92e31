#pragma once
// The Blind front page of the blind-front dialog: one or two leaves, plain or framed (a click on the leaf
// pictures switches it), mounting (face-mounted, in-unit, mitred), the five gaps, the set-back, the
// perpendicular front at oblique corners and the clips of each leaf. The clip records change in the unit's
// fitting list while the dialog is open.

#include <cstdint>

#include "dialogs/PictureDialogItems.h"
#include "dialogs/XButtonXP.h"
#include "unitdialogs/frontpanels/BlindFrontDialog.h"

class Extended2DPoly;
class FittingList;
class FittingRecord;

class BlindFrontFrontTab : public BlindFrontDialogTab {
public:
    static constexpr int kTemplate = 11253;
    enum : int {
        kOneDoor = 7499, kOneDoorPicture = 7500, kTwoDoors = 4236, kTwoDoorsPicture = 7502,
        kFaceMounted = 7511, kFaceMountedPicture = 7512, kInUnit = 7520, kInUnitPicture = 7521,
        kMitred = 7527, kMitredPicture = 7528, kGapLeft = 7531, kGapRight = 7534, kGapTop = 7533,
        kGapBottom = 7535, kGapMiddle = 7532, kSetback = 7503, kSetbackPicture = 7504, kUpright = 8655,
        kUprightPicture = 8654, kPerpendicular = 8671, kPerpendicularPicture = 8670, kFirstClips = 8904,
        kFirstClipsButton = 4232, kFirstClipsText = 4234, kSecondClips = 8905, kSecondClipsButton = 4233,
        kSecondClipsText = 4235, kTypeGroup = 6771, kGapGroup = 9515, kDetailsGroup = 6469, kAnchor = 7517,
    };
    // The second leaf's component id in the fitting list: the node id + this.
    static constexpr int32_t kSecondLeafOffset = 987654321;

    BlindFrontFrontTab(BlindFrontDialog* dialog, Extended2DPoly* outline, FrontNode* node);
    ~BlindFrontFrontTab() override = default;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void ShowValues() override;
    void ReadControls() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    bool HasInputError() override { return false; }
    void OnShown() override {}
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;

    virtual void DrawObliquePictures(CDC* dc);
    virtual void AddHelpItems();
    virtual void AddDoorCountHelpItems();
    virtual void OnDoorCountPicture(int radio);

    // ---- what the dialog asks ----
    bool IsFramed() const { return fFramed != 0; }
    bool IsTwoDoor() const { return fCount == 2; }
    bool IsMitred() const { return fOpeningType == 3; }
    void SetClassicFrame(bool classic) { fClassicFrame = classic ? 1 : 0; }
    int GetOpeningType();
    int GetFrontType() const { return fFrontType; }
    int GetDoorCount() const { return fCount; }

    int32_t GetFirstClipId() const;
    // The second leaf's id with two leaves chosen, else the node id again.
    int32_t GetSecondClipId();
    bool HasFirstClips() const { return fFirstClips != 0; }
    bool HasSecondClips() const { return fSecondClips != 0; }

protected:
    virtual void OnDoorCountRadio();
    virtual void OnMountingClicked();
    virtual void OnGapKillFocus();
    virtual void OnFirstClipsCheck();
    virtual void OnSecondClipsCheck();
    virtual void OnFirstClipsButton();
    virtual void OnSecondClipsButton();
    // Runs the clip selection for the mode (0 one leaf, 3 first of two, 4 second of two).
    virtual void RunClipSelection(int mode);

    bool IsTwoDoorsChosen() { return GetCheck(kTwoDoors) != 0; }
    bool HasObliqueCorners() const;
    bool CheckMitre();
    void SetMountingRadios(int type);
    void SetGapGroupText();
    void RefreshClipDisplay();
    void ShowClipState(int box, int text, uint8_t& flag, int32_t id);
    void RemoveClips(int32_t id);
    bool HasClipRecord(int32_t id);
    void RedrawPictures();
    FittingList* Fittings() const;

    uint8_t fFramed = 0;
    uint8_t fClassicFrame = 0;
    int fFrontType = 0;
    int16_t fCount = 1;
    int16_t fSecondCode = 2;
    int fOpeningType = 2;
    double fGaps[5] = {};  // element order: left, right, top, bottom, middle
    double fSetback = 0;
    uint8_t fPerpendicular = 0;
    uint8_t fOwnGaps = 0;
    uint8_t fFirstClips = 0;
    uint8_t fSecondClips = 0;
    uint8_t fFirstShow = 1;
    Extended2DPoly* fOutline;
    FrontNode* fNode;
    CXButtonXP fFirstClipsIcon;
    CXButtonXP fSecondClipsIcon;
    PictureItem* fOneDoorItem = nullptr;
    PictureItem* fTwoDoorsItem = nullptr;
    PictureItem* fMountingItems[3] = {};
    PictureItem* fUprightItem = nullptr;
    PictureItem* fPerpendicularItem = nullptr;
};

// The blind-front page of the document's blind-front defaults: leaves and clips are not edited.
class BlindFrontFrontTabDocPref : public BlindFrontFrontTab {
public:
    using BlindFrontFrontTab::BlindFrontFrontTab;
    void UpdateControls() override;
    void DrawObliquePictures(CDC*) override {}
    void AddDoorCountHelpItems() override {}
    void OnDoorCountPicture(int radio) override;
};

// A click on a leaf picture: the page switches to that leaf count and toggles the frame.
class BlindFrontFrontDialogItem : public PictureDialogTabItem {
public:
    BlindFrontFrontDialogItem(BlindFrontFrontTab* page, int32_t pictureId, int radio)
        : PictureDialogTabItem(page, pictureId), fPage(page), fRadio(radio)
    {
    }
    void OnClick() override
    {
        if (fPage)
            fPage->OnDoorCountPicture(fRadio);
    }

protected:
    BlindFrontFrontTab* fPage;
    int fRadio;
};

class OneDoorBlindFrontDialogItem : public BlindFrontFrontDialogItem {
public:
    OneDoorBlindFrontDialogItem(BlindFrontFrontTab* page, int32_t pictureId)
        : BlindFrontFrontDialogItem(page, pictureId, BlindFrontFrontTab::kOneDoor)
    {
    }
};

class TwoDoorBlindFrontDialogItem : public BlindFrontFrontDialogItem {
public:
    TwoDoorBlindFrontDialogItem(BlindFrontFrontTab* page, int32_t pictureId)
        : BlindFrontFrontDialogItem(page, pictureId, BlindFrontFrontTab::kTwoDoors)
    {
    }
};
