#pragma once

#include <initializer_list>
// The Door page of the door dialog: one or two leaves, plain or framed, mounting (face-mounted, in-unit,
// mitred), opening kind (hinged, sliding, folding with or without a fixed fold), hinge side, opening
// angle, the five gaps, the recess and the perpendicular front at oblique corners. The hinge records of
// the leaves change in the unit's fitting list while the dialog is open.

#include <cstdint>
#include <functional>

#include "dialogs/XButtonXP.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"

class CSliderCtrl;
class Extended2DPoly;
class FittingList;

class CDoorDoorTab : public CDoorDialogTab {
public:
    static constexpr int kTemplate = 11130;
    enum : int {
        kOneDoor = 7499, kOneDoorPicture = 7500, kTwoDoors = 7501, kTwoDoorsPicture = 7502,
        kFaceMounted = 7511, kFaceMountedPicture = 7512, kInUnit = 7520, kInUnitPicture = 7521,
        kMitred = 7527, kMitredPicture = 7528, kHinged = 7518, kHingedPicture = 7519,
        kSliding = 7542, kSlidingPicture = 7544, kFolding = 7516, kFoldingPicture = 7515,
        kSecondNumber = 7753, kHingeLeft = 7505, kHingeRight = 7509, kHingeTop = 7506, kHingeBottom = 7510,
        kHingeSidePicture = 7508, kGapLeft = 7531, kGapRight = 7534, kGapTop = 7533, kGapBottom = 7535,
        kGapMiddle = 7532, kRecess = 7503, kRecessPicture = 7504, kAngle = 7537, kSlider = 10349,
        kAnglePicture = 7538, kAngleUnit = 10378, kAngleFollower = 7536, kFirstHinge = 8904,
        kFirstHingeButton = 7513, kFirstHingeText = 6697, kSecondHinge = 8905, kSecondHingeButton = 7514,
        kSecondHingeText = 6698, kUpright = 8655, kUprightPicture = 8654, kPerpendicular = 8671,
        kPerpendicularPicture = 8670, kTypeGroup = 6771, kGapGroup = 9515, kDetailsGroup = 6469, kAnchor = 7517,
    };
    // The second leaf's component id in the fitting list: the node id + this.
    static constexpr int32_t kSecondLeafOffset = 987654321;

    CDoorDoorTab(OneDoorDialogNew* dialog, Extended2DPoly* outline, FrontNode* node);
    ~CDoorDoorTab() override;

    bool InitDialog() override;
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

    virtual void OnDoorCountClicked(int control);
    virtual void AddHelpItems();
    // The help of the door count, hinge side and angle, which only a door of a cabinet edits.
    virtual void AddPageHelpItems();

    // ---- the opening types: -1 'i', 0 's', 1 'z', 2 'a', 3 'g', 4 'c', 5 'b', 6 'e', 7 'd' ----
    static int OpeningTypeFromLetter(char letter);
    static char LetterFromOpeningType(int type);
    static bool IsHingedType(int type) { return type >= 1 && type <= 3; }
    static bool IsSlidingType(int type) { return type == 0 || type == -1; }
    static bool IsFoldingType(int type) { return type >= 4 && type <= 7; }
    static bool IsHingeableType(int type) { return type != 0 && type != 3 && type != -1; }
    static char HingeLetterFromNumber(int number);
    static int HingeNumberFromLetter(char letter);
    // The opening angle in degrees at a carcass corner of cosine c: 90 + arcsin(c), c kept in [-1, 1].
    static double CornerAngleOfCosine(double c);

    bool IsFramed() const { return fFramed != 0; }
    int GetDoorCount() const { return fCount; }
    int GetOpeningType() const { return fOpeningType; }
    bool IsTwoDoorsChosen();
    int GetHingeSideNumber();
    void SetKindOneFlag(bool flag) { fKindOne = flag ? 1 : 0; }
    int GetElementKind() const { return fKind; }
    int32_t FirstLeafId() const;
    int32_t CurrentLeafId();
    // The folding picture clicked: the fixed fold switched, folding chosen.
    void ToggleFixFold();

protected:
    virtual void OnDoorCountRadio();
    // The chosen count given to the door: the second leaf's hinges copied or removed, the hinge side reset.
    void ApplyDoorCount();
    virtual void OnHingeSideRadio();
    virtual void OnMountingClicked();
    virtual void OnHingedRadio();
    virtual void OnFoldingRadio();
    virtual void OnSlidingRadio();
    virtual void OnAngleChanged();
    virtual void OnGapKillFocus();
    virtual void OnFirstHingeCheck();
    virtual void OnSecondHingeCheck();
    virtual void OnFirstHingeButton();
    virtual void OnSecondHingeButton();

public:
    // Whether a hinge may go on the leaf of box 8904 or 8905 (a face frame on its side prevents it); the
    // leaf's hinge text shows why not. Any other control answers true.
    bool CanAssignHinge(int box);
    // The opening angle at the carcass corner of outline side 1 (left) or 2 (right); 90 elsewhere.
    double CornerAngle(int side) const;
    // The hinge dialog for one leaf (0 single door, 3 left, 4 right leaf) with the page's values.
    virtual bool EditLeafHinge(int leafCode, double angle);
    // Whether the edited door hangs in a cabinet whose boards decide its overlay.
    virtual bool HangsInACabinet() const { return true; }
    // Drops the hinge sets that no longer fit the door as the page shows it.
    void CheckHinges();
    // A hinge side that hangs the door where its plates find no board (a stop strip too shallow for them, or
    // the next segment with no divider between), told and taken back.
    bool RefuseHingeSideWithoutPlates();
    // A hinge side the door overlays further than any hinge of the catalogue reaches, told (the caller takes
    // it back).
    bool RefuseHingeSideWithoutHinges();
    // A door count that hangs a leaf there, told and taken back.
    bool RefuseDoorCountWithoutPlates();

protected:
    void EnableHotSpots(std::initializer_list<int> pictures, bool enable);
    // Runs the action with the page's values (hinge side, type, gaps, count) in the door element, then
    // puts the element's own values back.
    void WithPageValues(const std::function<void()>& action);
    // The same with the page's fields as they stand (a preset just read).
    void WithElementValues(const std::function<void()>& action);
    bool SameHingeOffsets();
    void CopyLeafHinges(int32_t from, int32_t to);

    // The opening type the radios show.
    int ReadOpeningType();
    bool CheckMitre();
    // The hinge records of this door's two leaves (only), when the opening kind no longer takes hinges.
    void RemoveDoorHinges();
    void RemoveLeafHinges(int32_t leafId);
    bool HasHinge(int32_t leafId);
    void UpdateHingeDisplays();
    void SetGapGroupText();
    void SetMountingRadios(int type);
    void RedrawPictures();
    FittingList* Fittings() const;
    bool TypeChanged() { return ReadOpeningType() != fOpeningType; }

    uint8_t fFramed = 0;
    int16_t fCount = 1;
    int16_t fSecondNumber = 2;
    double fAngle = 0;
    int fHingeSide = 1;
    // The side the radios showed when the handle page last followed them.
    int fRadioHingeSide = 1;
    int fOpeningType = 2;
    double fGaps[5] = {};  // top, bottom, left, right, middle
    double fRecess = 0;
    uint8_t fPerpendicular = 0;
    uint8_t fFrontDimension = 0;
    uint8_t fFirstInit = 1;
    uint8_t fFirstLeafHinge = 0;
    uint8_t fSecondLeafHinge = 0;
    uint8_t fKindOne = 0;
    int fKind = 0;
    uint8_t fFixFold = 1;
    Extended2DPoly* fOutline;
    FrontNode* fNode;
    TXString fAngleUnitText;
    CSliderCtrl* fSlider = nullptr;
    CXButtonXP fFirstHingeIcon;
    CXButtonXP fSecondHingeIcon;
};

// The door page of the document's door defaults: count, hinge side, angle and hinges are not edited.
class CDoorDoorTabDocPref : public CDoorDoorTab {
public:
    using CDoorDoorTab::CDoorDoorTab;
    void UpdateControls() override;
    void OnDoorCountClicked(int control) override;
    void AddPageHelpItems() override {}
    bool HangsInACabinet() const override { return false; }
};
