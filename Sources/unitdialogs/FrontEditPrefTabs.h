#pragma once
// Pages of the front-design preferences dialog: the face frame ("Frame") and the highlight colours
// ("Colors").

#include <cstdint>

#include "unitdialogs/FrontEditPrefDialogLW.h"

// Whether new fronts get a horizontal and a vertical face frame, each with width, offset and allowance.
class CFEPLWFaceFrameTab : public CFEPLWDialogTab {
public:
    static constexpr int kTemplate = 11165;
    static constexpr int32_t kPartKind = 11;
    enum : int {
        kHorizontal = 8977, kHorizontalWidth = 8280, kHorizontalOffset = 8327, kHorizontalAllowance = 8334,
        kVertical = 8983, kVerticalWidth = 8286, kVerticalOffset = 8328, kVerticalAllowance = 8337,
        kHorizontalPicture = 8313, kVerticalPicture = 8325, kAnchor = 8064,
    };

    explicit CFEPLWFaceFrameTab(FrontEditPrefDialogLW* dialog);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ShowValues() override;
    void ReadControls() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void LoadFromPreferences() override;
    void StoreToPreferences() override;

    void OnHorizontalClicked();
    void OnVerticalClicked();

    bool fHorizontal = false, fVertical = false;
    double fHorizontalWidth = 0, fHorizontalOffset = 0, fHorizontalAllowance = 0;
    double fVerticalWidth = 0, fVerticalOffset = 0, fVerticalAllowance = 0;
};

// The colours the front editor draws the active segment and its parent with; usable also while the
// dialog uses the document preset.
class CFEPLWFarbenTab : public CFEPLWDialogTab {
public:
    static constexpr int kTemplate = 11167;
    enum : int { kActive = 8056, kParent = 8057 };

    explicit CFEPLWFarbenTab(FrontEditPrefDialogLW* dialog);

    bool InitDialog() override;
    void InitValues() override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void LoadFromPreferences() override;
    void StoreToPreferences() override;

    virtual void ChooseActiveColour();
    virtual void ChooseParentColour();

    // RGB, red in the lowest byte.
    uint32_t fActive = 0, fParent = 0;
};
