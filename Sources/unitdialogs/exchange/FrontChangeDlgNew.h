#pragma once
// Change Front...: one template front element that the group dialogs behind the six buttons edit in
// place, the check boxes that choose which groups reach the selected cabinets, and the front kinds that
// take them. The units change only after OK, in the command.

#include "dialogs/ExternalDialog.h"
#include "dialogs/Preset.h"
#include "fronts/division/FrontElement.h"

class CabinetUnit;
class Extended2DPoly;
class LWFileReader;
struct FrontChangeSettings;

class FrontChangeDlgNew : public ExternalDialog {
public:
    static constexpr int kTemplate = 11195;
    enum : int {
        kFavoriteLabel = 10080, kFavorites = 8695, kAnchor = 8207, kAllFronts = 8244, kDrawerFronts = 8255,
        kDoorFronts = 8256, kBlindFronts = 8257, kAllPicture = 8241, kDrawerPicture = 8262, kDoorPicture = 8263,
        kBlindPicture = 8264, kBoardCheck = 8254, kBoardButton = 8253, kFrameCheck = 8246, kFrameButton = 8245,
        kGapCheck = 8250, kGapButton = 8249, kOpeningCheck = 8252, kOpeningButton = 8251, kHandleCheck = 8248,
        kHandleButton = 8247, kKindCheck = 8243, kKindButton = 8242, kHelpField = 8998, kManual = 8623,
        kDescription = 6576,
    };
    // The folder of the door favourites below the favourites.
    static constexpr const char* kFavouriteFolder = "Doors";

    FrontChangeDlgNew(IHost* hostContext, CWnd* parent, Extended2DPoly* outline, CabinetUnit* unit);

    bool InitDialog() override;
    void ShowValues() override;
    void UpdateControls() override;
    void StoreValues() override;
    void Draw(CDC* dc) override;
    void OnOK() override;

    // The results after OK.
    bool ChangeKind() const { return fChangeKind; }
    bool ChangeOpening() const { return fChangeOpening; }
    bool ChangeHandle() const { return fChangeHandle; }
    bool ChangeGaps() const { return fChangeGaps; }
    bool ChangeFrame() const { return fChangeFrame; }
    bool ChangeBoard() const { return fChangeBoard; }
    bool ApplyToDoors() const { return fApplyToDoors; }
    bool ApplyToDrawers() const { return fApplyToDrawers; }
    bool ApplyToBlindFronts() const { return fApplyToBlindFronts; }
    bool KeepHandlePlacement() const { return fKeepHandlePlacement; }
    double GetDrawerOpening() const { return fDrawerOpening; }
    FrontElement* GetTemplateElement() { return &fTemplate; }
    const TXString& GetFavouriteName() const { return fFavouriteName; }
    // The results with the template, for the units.
    void FillSettings(FrontChangeSettings& settings);

    // The keys of a door favourite into the element; a key the file lacks gives 0, false or empty.
    static void ReadFavourite(LWFileReader& reader, FrontElement& element);

private:
    void OnBoardOrFrameChecked(int checked, int other);
    void OnFavouriteChosen();
    void RunKindDialog();
    void RunGapDialog();
    void RunOpeningDialog();
    void RunHandleDialog();
    void RunBoardDialog();
    void RunFrameDialog();
    bool DrawersOnly() { return GetCheck(kDrawerFronts) != 0; }

    CabinetUnit* fUnit;
    Extended2DPoly* fOutline;
    FrontElement fTemplate;
    CXButtonXP fButtons[6];
    TXString fFavouriteName;
    bool fChangeKind = false, fChangeOpening = false, fChangeHandle = false, fChangeGaps = false;
    bool fChangeFrame = false, fChangeBoard = false;
    bool fApplyToDoors = false, fApplyToDrawers = false, fApplyToBlindFronts = false;
    bool fKeepHandlePlacement = false;
    double fDrawerOpening = 0;
    bool fHandleDialogConfirmed = false;
    CDialogPreset fPreset;
};
