#pragma once
// The "Fittings" page of the plinth dialog: the wooden pins at the plinth corners and between plinth and
// case sides, the levellers with their plates and clips (the "Legs..." picker), where the levellers stand,
// and the groove in the front plinth board that the clips need. Pins and the leveller record change in the
// unit's fitting list at once; the pin and groove values reach the plinth record on OK.

#include <cstdint>

#include "dialogs/PictureDialogItems.h"
#include "unitdialogs/plinth/PlinthDialogLW.h"

class FittingList;
class FittingRecord;
class PlinthFittingsTab;

class PlinthFittingsTabItem : public PictureDialogTabItem {
public:
    PlinthFittingsTabItem(PlinthFittingsTab* tab, int32_t pictureId);
    void OnClick() override {}

protected:
    PlinthFittingsTab* fFittingsTab;
};

// The groove hot-spot: each click goes on to the next groove state.
class FrontHasNutDialogTabItem : public PlinthFittingsTabItem {
public:
    using PlinthFittingsTabItem::PlinthFittingsTabItem;
    void OnClick() override;
};

class PlinthFittingsTab : public PlinthDialogTab {
public:
    enum : int {
        kTemplate = 11234,
        kOrigin = 6567, kSidePins = 6841, kCornerPins = 6839, kLegs = 6840, kSidePinsText = 6845,
        kCornerPinsText = 6844, kDistanceRight = 10346, kDistanceLeft = 10345, kDistanceFront = 10344,
        kDistanceBack = 10343, kGrooveDistance = 8656, kInsetDistance = 8659, kGrooveDepth = 8664,
        kGrooveWidth = 8657, kFrontLabel = 10342, kCentreLabel = 10337, kBackLabel = 10338, kFrontText = 10058,
        kCentreText = 10015, kBackText = 10005, kGroovePicture = 8663, kGrooveMark1 = 8660, kGrooveMark2 = 8661,
        kGrooveSection = 10347,
    };
    enum GrooveState { kGroove = 0, kInsetGroove = 1, kNoGroove = 2 };
    static constexpr int32_t kUsage = 10;
    static constexpr char kCornerPinSide = 'i', kSidePinSide = 'f', kLevellerSide = ' ';

    explicit PlinthFittingsTab(PlinthDialogLW* dialog);
    ~PlinthFittingsTab() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    bool HasInputError() override;
    void ShowValues() override;
    void StoreValues() override;
    void EnableControls(bool enable) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void UpdateControlStates() override;

    static int GrooveStateOf(bool hasGroove, bool inset);
    void ToggleGroove();
    void OnLegs();
    void ChoosePins(char side, int textControl);
    void ApplyGrooveAndLevellers();
    void ApplyClipGroove();
    void DefaultLevellerDistances();
    void RemoveInapplicablePins();
    bool CornerPinsPossible() const;
    bool AllCornersMitred() const;
    bool HasLevellerRecord() const;
    int32_t GetLevellerCount(int which) const;

    int GetGrooveState() const { return fGrooveState; }
    bool HasGroove() const { return fHasGroove; }
    bool IsGrooveInset() const { return fGrooveInset; }
    double GetGrooveDepth() const { return fGrooveDepth; }
    double GetGrooveWidth() const { return fGrooveWidth; }
    double GetGrooveDistance() const { return fGrooveDistance; }
    double GetDistanceRight() const { return fRight; }
    double GetDistanceLeft() const { return fLeft; }
    double GetDistanceFront() const { return fFront; }
    double GetDistanceBack() const { return fBack; }

private:
    FittingList* List() const;
    FittingRecord* LevellerRecord() const;
    void DescribePins(char side, int control);
    void ShowLeveller(int16_t label, int which, int textControl, int labelControl);
    void ShowLevellerTexts();
    void ApplyGrooveState();
    void UpdateGrooveSizeFields();
    void RedrawPictures();
    bool AnyPieceBuilt() const;

    CabinetUnit* fUnit = nullptr;
    double fRight = 0, fLeft = 0, fFront = 0, fBack = 0;
    bool fHasGroove = false;
    bool fGrooveInset = false;
    double fGrooveDistance = 0;
    double fInsetDistance = 0;
    double fGrooveDepth = 0;
    double fGrooveWidth = 0;
    PictureItem* fGrooveItem = nullptr;
    int fGrooveState = kNoGroove;
    CXButtonXP fSidePinsButton;
    CXButtonXP fCornerPinsButton;
    bool fFirstSetup = true;
    double fFrontPinZ = 10;
    double fPlinthPinZ = 10;
    int32_t fFrontPinPosition = 'i';
    int32_t fPlinthPinPosition = 'i';
};
