#pragma once
// The Front page of the drawer dialog: with or without double panel, flush or framed, face-mounted,
// in-unit or mitred, the four gaps, the set-back, the opening length the open drawer is drawn with, and
// for oblique or slanted outlines the perpendicular front and the front that follows the outline. It
// decides whether the double-panel and frame pages can be chosen.

#include <cstdint>
#include <map>

#include "unitdialogs/frontpanels/CDrawerDialogTab.h"

class LWFileReader;
class LWFileWriter;
class PictureItem;

// What a drawer preset says of the front: absent keys keep the values read before.
struct DrawerFrontValues {
    char letter = 'a';
    double gaps[4] = {};  // left, right, top, bottom
    double openingLength = 0;
    double setBack = 0;
    bool framed = false;
    bool perpendicular = false;
    int frontType = 0;
    bool classicFrame = false;

    void Read(LWFileReader& reader);
    void Write(LWFileWriter& writer) const;
};

class CDrawerFrontTab : public CDrawerDialogTab {
public:
    static constexpr int kTemplate = 11137;
    enum : int {
        kWithoutDoublePicture = 7641, kWithoutDouble = 7642, kWithDoublePicture = 7639, kWithDouble = 7640,
        kFlushPicture = 7669, kFlush = 7670, kFramedPicture = 7671, kFramed = 7672,
        kFaceMountedPicture = 7662, kFaceMounted = 7663, kInUnitPicture = 7664, kInUnit = 7674,
        kMitredPicture = 7665, kMitred = 7666, kSetBack = 10216, kOpeningLength = 7785, kGapLeft = 8811,
        kGapRight = 8817, kGapTop = 8821, kGapBottom = 8806, kGapGroup = 9516, kOpeningPicture = 7668,
        kSetBackPicture = 7661, kUprightPicture = 8654, kUpright = 8655, kPerpendicularPicture = 8670,
        kPerpendicular = 8671, kRectangularPicture = 9004, kRectangular = 9003, kShapedPicture = 9008,
        kShaped = 9007, kAnchor = 7673,
    };

    CDrawerFrontTab(CDrawerDialog* dialog, FrontNode* node);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void LoadFromCabinet(CabinetUnit* unit) override;
    void ShowValues() override;
    void ReadControls() override;
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void OnShown() override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;

    virtual void DrawOpeningPicture(CDC* dc);
    virtual void AddOpeningHelpItem();
    virtual bool HasObliqueCorners();
    virtual bool HasSlantedSides();

    bool IsFramed() const { return fFramed != 0; }
    bool IsMitred() const { return fLetter == 'g'; }
    char GetOpeningTypeLetter() const { return fLetter; }
    void SetOpeningTypeLetter(char letter) { fLetter = letter; }
    bool IsWithoutDoublePanelSelected() { return GetCheck(kWithoutDouble) != 0; }
    bool IsShapedFrontSelected() { return GetCheck(kShaped) != 0; }
    double ReadSetBackField();
    void SetClassicFrame(bool classic) { fClassicFrame = classic ? 1 : 0; }
    int GetFrontType() const { return fFrontType; }
    bool HasDoublePanel() const { return fDoublePanel != 0; }

    // The front type a preset's "UsePIO" and "FrontType" give: without "UsePIO" a classic frame; the
    // letters 'n' and 'j' stored as numbers read as classic (1) and modern (2) frame.
    static int FrontTypeOfPreset(bool usePIO, int stored);
    // The front type of a door, drawer or blind-front preset ("UsePIO", "FrontType"), for every front page.
    static int ReadFrontType(LWFileReader& reader);
    DrawerFrontValues GetValues() const;
    void TakeValues(const DrawerFrontValues& values);

protected:
    void SetGapGroupText();
    void ShowOpeningTypeLetter();
    bool CheckMitre();
    void OnDoublePanelClicked();
    void OnFramedClicked();
    void OnMountingClicked();
    void RedrawPictures();
    void EnableHotSpot(int picture, bool enable);

    std::map<int, PictureItem*> fHotSpots;

    char fLetter = 'a';
    uint8_t fDoublePanel = 1;
    uint8_t fFramed = 0;
    uint8_t fClassicFrame = 0;
    int fFrontType = 0;
    double fGaps[4] = {};  // left, right, top, bottom
    double fOpeningLength = 0;
    double fSetBack = 0;
    uint8_t fPerpendicular = 0;
    uint8_t fShaped = 0;
    uint8_t fOwnGaps = 0;
};

// The Front page of the document's drawer defaults: the perpendicular and shaped-front choices are always
// offered; the opening length is not part of the defaults.
class CDrawerFrontTabDocPref : public CDrawerFrontTab {
public:
    using CDrawerFrontTab::CDrawerFrontTab;
    void UpdateControls() override;
    void DrawOpeningPicture(CDC*) override {}
    void AddOpeningHelpItem() override {}
    bool HasObliqueCorners() override { return true; }
    bool HasSlantedSides() override { return true; }
};
