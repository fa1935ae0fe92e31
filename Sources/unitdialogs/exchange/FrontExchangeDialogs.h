#pragma once
// The group dialogs of Change Front...: each reads the template front element at set-up, writes its
// group back on OK and leaves the template alone on Cancel. Whether a group reaches the units is the
// front change dialog's check box, not theirs.

#include <array>
#include <memory>

#include "dialogs/ExternalDialog.h"
#include "materials/MaterialPopup.h"
#include "model/partlists/ConstructionGroups.h"
#include "unitdialogs/fronteditor/FasenHelper.h"
#include "unitdialogs/frontpanels/FrameTabPresets.h"
#include "frame/RahmenVorschauHelper.h"
#include "unitdialogs/fronteditor/CDrawHelper.h"

class UnitGroupsFilter;

class CabinetUnit;
class CSliderCtrl;
class FrontElement;

// Change Type...: door count, construction letter and hinge side.
class FrontenTauschArtDialog : public ExternalDialog {
public:
    static constexpr int kTemplate = 11185;
    enum : int {
        kOneDoor = 7499, kOneDoorPicture = 7500, kTwoDoors = 7501, kTwoDoorsPicture = 7502, kFaceMounted = 7511,
        kFaceMountedPicture = 7512, kInUnit = 7520, kInUnitPicture = 7521, kMitred = 7527, kMitredPicture = 7528,
        kHingeLeft = 7505, kHingeRight = 7509, kHingeTop = 7506, kHingeBottom = 7510, kHingePicture = 7508,
        kNote = 7083, kAnchor = 8240, kHelpField = 8998, kManual = 8623,
    };
    FrontenTauschArtDialog(IHost* hostContext, CWnd* parent, CabinetUnit* unit, bool drawersOnly,
                           FrontElement* element);

    bool InitDialog() override;
    void ShowValues() override;
    void UpdateControls() override;
    void StoreValues() override;
    void Draw(CDC* dc) override;
    void OnOK() override;

    // The number of a construction letter; 2 (face mounted) for letters not listed.
    static int ConstructionNumber(char letter);

private:
    void CheckConstruction();
    void OnConstructionChosen();

    bool fDrawersOnly;
    FrontElement* fElement;
    int fConstructionNumber = 2;
};

// Change Gap...: the five gaps; the centre gap is hidden for drawers but written all the same.
class FrontenTauschLuftDialog : public ExternalDialog {
public:
    static constexpr int kTemplate = 11187;
    enum : int {
        kLeft = 8811, kRight = 8817, kTop = 8821, kBottom = 8806, kCentre = 8815, kCentreLabel = 8816,
        kHelpField = 8998, kManual = 8623,
    };
    FrontenTauschLuftDialog(IHost* hostContext, CWnd* parent, CabinetUnit* unit, bool drawersOnly,
                            FrontElement* element);

    bool InitDialog() override;
    void UpdateControls() override;
    void StoreValues() override;
    void OnOK() override;

private:
    bool fDrawersOnly;
    FrontElement* fElement;
};

// Change Opening...: the doors' opening angle and the drawers' opening length.
class FrontenTauschOpenDialog : public ExternalDialog {
public:
    static constexpr int kTemplate = 11188;
    enum : int {
        kAngle = 7537, kSlider = 10349, kAnglePicture = 7538, kDrawerOpening = 7785, kDrawerPicture = 7668,
        kAnchor = 8258, kHelpField = 8998, kManual = 8623,
    };
    FrontenTauschOpenDialog(IHost* hostContext, CWnd* parent, CabinetUnit* unit, FrontElement* element);
    ~FrontenTauschOpenDialog() override;

    bool InitDialog() override;
    void StoreValues() override;
    void Draw(CDC* dc) override;
    void OnOK() override;
    double GetDrawerOpening() const { return fDrawerOpening; }

    // The door picture of a whole-number angle: one column for two doors, one for any other count.
    static int AngleBitmap(long angle, bool twoDoors);

private:
    FrontElement* fElement;
    std::unique_ptr<CSliderCtrl> fSlider;
    double fDrawerOpening = 0;
};

// Change Handle...: a shell around the door dialogs' handle helper, which keeps the handle tree, the
// preview, the offsets and the positions of both leaves and writes the handle into the template; "Keep
// handle placement" keeps each front's own position and takes only the handle.
class FrontenTauschGriffDialog : public ExternalDialog {
public:
    static constexpr int kTemplate = 11186;
    enum : int {
        kKeepPlacement = 8872, kOthers = 9910, kTree = 7749, kTreeLabel = 8883, kPreview = 8875,
        kHorizontalOffset = 9967, kVerticalOffset = 9969, kAnchor = 8257, kOffsetRadio = 10872,
        kHeightRadio = 10870, kHelpField = 8998, kManual = 8623,
    };
    // The position pictures of door 1 and door 2 by position number (0 top left ... 7 left, 8 centre).
    static constexpr int kDoor1Pictures[9] = {7467, 7473, 7480, 7478, 7482, 7484, 7469, 7465, 7471};
    static constexpr int kDoor2Pictures[9] = {7468, 7474, 7481, 7479, 7483, 7485, 7470, 7466, 7472};

    FrontenTauschGriffDialog(IHost* hostContext, CWnd* parent, CabinetUnit* unit, FrontElement* element);

    bool InitDialog() override;
    void ShowValues() override;
    void UpdateControls() override;
    void StoreValues() override;
    void Draw(CDC* dc) override;
    void OnOK() override;
    void Refresh() override { UpdateControls(); }

    // The dialog's check box and the helper's own flag together.
    void SetKeepPlacement(bool keep);
    bool GetKeepPlacement() const { return fHelper.GetKeepPlacement(); }
    CDoorHandleDrawHelper& GetHelper() { return fHelper; }

private:
    CDoorHandleDrawHelper fHelper;
    std::vector<PictureItem*> fHotSpots;
    bool fKeepPlacement = false;
};

// Change Board...: a board front with its thickness, panel material and front and back chamfers.
class FrontenTauschPlatteDialog : public ExternalDialog {
public:
    static constexpr int kTemplate = 11189;
    enum : int {
        kThickness = 10021, kMaterialButton = 9853, kMaterial = 9884, kSidePicture = 10022, kAnchor = 8259,
        kHelpField = 8998, kManual = 8623,
    };
    FrontenTauschPlatteDialog(IHost* hostContext, CWnd* parent, CabinetUnit* unit, FrontElement* element);

    bool InitDialog() override;
    void ShowValues() override;
    void StoreValues() override;
    void Draw(CDC* dc) override;
    void OnOK() override;

    // The board material the dialog starts with: a user-named one stays, any other becomes "Front".
    static ConstructionGroupRef StartMaterial(const ConstructionGroupRef& material);
    int GetLastChamferField() const { return fLastChamferField; }

private:
    // A side button: the pair changed last, front or back, into the side's pair.
    void InsertChamfer(FasenHelper& face, int width, int height, int fallback);

    // The unit groups of the fronts, in the unit material dialog; OK shows the group chosen in the popup.
    void ChooseUnitGroup();

    FrontElement* fElement;
    CabinetUnit* fUnit;
    ConstructionGroupRef fPanelMaterial;
    MaterialPopup fMaterialPopup;
    double fThickness = 0;
    int fLastChamferField = -1;
    FasenVorneHelperFrontenTausch fFront;
    FasenHintenHelperFrontenTausch fBack;
};

// The frame and panel profile presets of Change Frame...: the door frame page's keys and folders, over
// the dialog's working values. A frame profile without a dimension gives 0 for it.
class FrameExchangePreset : public CDialogPreset {
public:
    explicit FrameExchangePreset(bool fill) : fFill(fill), fKeys(FrameTabFront::kDoor, fill) {}
    void Bind(ExternalDialog* dialog, FrameTabPresetOwner* owner);
    TXString GetFolder() override { return fKeys.GetFolder(); }
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override { fKeys.WriteValues(writer); }
    void ApplyToOwner() override;

private:
    bool fFill;
    FrameTabPreset fKeys;
    FrameTabPresetOwner* fFrameOwner = nullptr;
};

// Change Frame...: a classic frame (kind 1) with its joint, widths, thickness, panel and muntins, or a
// modern frame (kind 2) that keeps the classic values of the template.
class FrontenTauschRahmenDialog : public ExternalDialog, public FrameTabPresetOwner {
public:
    static constexpr int kTemplate = 11190;
    enum : int {
        kClassic = 10146, kModern = 10166, kMitred = 8200, kTopContinuous = 8193, kSidesContinuous = 8226,
        kStileWidth = 8217, kRailWidth = 8222, kFrameThickness = 8221, kAddition = 11041, kAdditionLabel = 11042,
        // The widths' label, and its stand-in over the rail width of a frame without stiles; the panel's frame.
        kWidthsLabel = 8609, kRailWidthLabel = 8616, kPanelGroup = 10627,
        kPanelOffset = 10189,
        kGrooveDepth = 10152, kPanel = 10141, kMuntins = 8203, kHorizontalMuntins = 8204, kVerticalMuntins = 8229,
        kMuntinWidth = 10177, kMuntinThickness = 10180, kPanelThickness = 10154, kFramePresets = 10172,
        // The frame pieces' profile and the panel's chamfer.
        kOuterProfileWidth = 10174, kOuterProfileHeight = 10170, kInnerProfileWidth = 10173,
        kInnerProfileHeight = 10169, kChamferHeading = 8365, kProfileOffset = 8519, kProfileHeight1 = 8512,
        kProfileHeight2 = 8514, kProfileWidth = 8516,
        kFrameSave = 10176, kFillSave = 8537, kFillPresets = 8521, kHelpField = 8998, kManual = 8260,
        // The joint pictures (the modern frame's top and sides, the classic frame's) and the schematic.
        kPictureAnchor = 8261, kMitredPicture = 8199, kModernTopPicture = 8192, kTopPicture = 8194,
        kModernSidesPicture = 8225, kSidesPicture = 8227, kFramePicture = 8216, kPanelPicture = 8196,
        kMuntinsPicture = 8228, kStilePicture = 8205, kRailPicture = 8230, kJointPicture1 = 8220,
        kJointPicture2 = 8223, kJointPicture3 = 8224, kSectionsButton = 10147,
    };
    FrontenTauschRahmenDialog(IHost* hostContext, CWnd* parent, CabinetUnit* unit, FrontElement* element);
    void Draw(CDC* dc) override;

    // The clicks on the joint pictures: sides or top running through.
    void SelectJointSidesContinuous();
    void SelectJointTopContinuous();
    // The bitmaps of the two joint pictures.
    int GetFrameJointPictureTop() const;
    int GetFrameJointPictureSides() const;
    // The joint bitmaps at 8220, 8223 and 8224 for the joint letter and the two joint pictures (0: none).
    static std::array<int, 3> JointBitmaps(char joint, int topPicture, int sidesPicture);
    RahmenVorschauHelper& GetPreview() { return *fPreview; }
    // The presets read and write the modern frame's section names through it.
    RahmenVorschauHelper* GetFramePreview() override { return fPreview.get(); }

    bool InitDialog() override;
    void ShowValues() override;
    void ShowAllValues() override { ShowValues(); }
    void ReadControls() override;
    void UpdateControls() override;
    void StoreValues() override;
    // A modern frame without its sections is refused with its message.
    bool HasInputError() override;
    void OnOK() override;

    bool IsClassicAllowed() const { return fClassicAllowed; }
    // After a preset: the classic frame stays offered exactly while it is the current choice.
    void TakeClassicFromChoice() { fClassicAllowed = GetCheck(kClassic) != 0; }
    FrameTabValues& GetFrameValues() override { return fValues; }
    double ReadViewThickness(View view) override { return fThickness[view]; }
    void SetViewThickness(View view, double thickness) override { fThickness[view] = thickness; }
    ConstructionGroupRef GetViewGroup(View view) override { return fGroups[view]; }
    void SetViewGroup(View view, const ConstructionGroupRef& group) override { fGroups[view] = group; }

    // The four materials: popup, its "Construction..." button, the view whose group it shows, the name of
    // its default group and the help texts.
    struct MaterialControls {
        int popup, button;
        View view;
        int16_t defaultName;
        int popupHelp, buttonHelp;
    };
    static constexpr MaterialControls kMaterials[4] = {
        {9867, 9866, kPanelView, 18745, 1522, 1521},
        {9894, 9893, kMuntinView, 18722, 1526, 1521},
        {9892, 9891, kStileView, 18786, 1525, 1524},
        {9886, 9885, kRailView, 18787, 1525, 1524},
    };

private:
    // The hot-spots of the mitred, sides and top pictures.
    std::array<PictureItem*, 3> fJointItems{};
    void OnKindChosen();
    void OnPresetChosen(FrameExchangePreset& preset, int popup);
    // The radios as the joint letter says.
    void ShowJoint();
    // A joint picture's click: with the classic frame the one flag flips, else it is set; the other is set.
    void SelectJointContinuous(char joint, int picture, int16_t& flipped, int16_t& set);
    // The unit material dialog on the groups the material may take; OK shows the group chosen.
    void ChooseUnitGroup(size_t index);
    static std::unique_ptr<UnitGroupsFilter> MaterialFilter(size_t index);

    FrontElement* fElement;
    CabinetUnit* fUnit;
    MaterialPopup fPopups[4];
    // The modern frame's sections and their groups.
    std::unique_ptr<RahmenVorschauHelper> fPreview;
    FrameTabValues fValues;
    double fThickness[4] = {};
    ConstructionGroupRef fGroups[4];
    bool fClassicAllowed = false;
    bool fClassic = true;
    FrameExchangePreset fFramePreset{false};
    FrameExchangePreset fFillPreset{true};
    CXButtonXP fFrameSave, fFillSave;
};
