#pragma once
// The fill-profile and frame-profile presets of the frame pages of the door, drawer and blind-front
// dialogs. Every value lives in the page; a preset only carries it to and from a key file (a preset in
// "FillProfile" or "FrameProfile", or the dialog's preference file). The three pages share the two
// folders, so a profile saved on one front loads on the others, with that page's part kinds.

#include <cstdint>

#include "bodies/IClassesManager.h"
#include "core/text/LWDictionary.h"

#include "dialogs/Preset.h"
#include "model/partlists/ConstructionGroups.h"
#include "sdk/TXString.h"

class LWFileReader;
class LWFileWriter;
class RahmenVorschauHelper;

// The frame page's values that the presets carry (the thicknesses and groups live in its views).
struct FrameTabValues {
    bool muntins = false;
    int16_t horizontalMuntins = 0;
    int16_t verticalMuntins = 0;
    double profileOffset = 0;  // gap between frame and panel profile
    double profileHeight1 = 0;  // panel to chamfer
    double profileHeight2 = 0;  // chamfer height
    double profileWidth = 0;  // chamfer width
    double grooveDepth = 0;
    double muntinWidth = 0;
    double panelOffset = 0;
    bool panel = false;
    double outerProfileWidth = 0;
    double outerProfileHeight = 0;
    double innerProfileWidth = 0;
    double innerProfileHeight = 0;
    double stileWidth = 0;
    double railWidth = 0;
    double addToLength = 0;
    char frameType = 'V';  // 'G' mitred, 'H' rails run through, 'V' stiles run through
    int16_t stileFlag = 1;
    int16_t railFlag = 1;
    int32_t elementKind = 0;  // 1 classic frame, 2 modern frame
};

// What a frame page offers its presets.
class FrameTabPresetOwner {
public:
    enum View { kPanelView, kMuntinView, kStileView, kRailView };

    virtual ~FrameTabPresetOwner() = default;
    virtual FrameTabValues& GetFrameValues() = 0;
    // The value in the view's edit field, and the view's stored thickness.
    virtual double ReadViewThickness(View view) = 0;
    virtual void SetViewThickness(View view, double thickness) = 0;
    virtual ConstructionGroupRef GetViewGroup(View view) = 0;
    // The thickness of the board the view's group names in the unit's materials (the view's own without one).
    virtual double GroupBoardThickness(View view) { return ReadViewThickness(view); }
    virtual void SetViewGroup(View view, const ConstructionGroupRef& group) = 0;
    // The modern-frame section names; null while the page has none.
    virtual RahmenVorschauHelper* GetFramePreview() { return nullptr; }
    virtual void RedrawPicture(int16_t /*id*/) {}
    // The classic and modern radios follow the element kind.
    virtual void RefreshFrameMode() {}
};

enum class FrameTabFront { kDoor, kDrawer, kBlindFront };

// The key strings of the two presets.
enum : int16_t {
    kPresetKeyList = 12007,
    kKeyMuntins = 19056, kKeyHorizontalMuntins = 19059, kKeyVerticalMuntins = 19060, kKeyGrooveDepth = 19052,
    kKeyMuntinWidth = 19057, kKeyMuntinThickness = 19058, kKeyPanelThickness = 19068, kKeyPanelOffset = 19062,
    kKeyPanel = 19048, kKeyPanelGroup = 19024, kKeyPanelGroupName = 19025, kKeyMuntinGroup = 19066,
    kKeyMuntinGroupName = 19067,
    kKeyStileWidth = 19046, kKeyRailWidth = 19053, kKeyFrameThickness = 19047, kKeyAddToLength = 19063,
    kKeyFrameType = 19061, kKeyStileFlag = 19040, kKeyRailFlag = 19044, kKeyRailGroup = 19054,
    kKeyRailGroupName = 19055, kKeyStileGroup = 19049, kKeyStileGroupName = 19050,
    // Through the frame texts.
    kKeyOuterProfileWidth = 19256, kKeyOuterProfileHeight = 19254, kKeyInnerProfileWidth = 19255,
    kKeyInnerProfileHeight = 19253,
};
// The eight section-name keys the frame pages hand their RahmenVorschauHelper.
extern const int16_t kFrameSectionNameKeys[8];

// The part kinds a page's views take whatever a profile holds (a user-named group keeps -99).
struct FrameTabPartKinds {
    int32_t panel, muntins, rails, stiles;
    int16_t framePictures[2];
};
const FrameTabPartKinds& PartKindsOf(FrameTabFront front);

class FrameTabPreset : public CDialogTabPreset {
public:
    // The folder strings of the names list.
    static constexpr int16_t kFillFolder = 20679, kFrameFolder = 20680;

    FrameTabPreset(FrameTabFront front, bool fill) : fFront(front), fFill(fill) {}
    void SetTab(DialogTab* tab) override;
    // For a page that is no tab page of its own.
    void SetFrameOwner(FrameTabPresetOwner* owner) { fFrameOwner = owner; }
    TXString GetFolder() override;
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;

private:
    void ReadFill(LWFileReader& reader);
    void ReadFrame(LWFileReader& reader);
    void WriteFill(LWFileWriter& writer);
    void WriteFrame(LWFileWriter& writer);
    void ReadGroup(LWFileReader& reader, FrameTabPresetOwner::View view, int16_t idKey, int16_t nameKey,
                   int32_t partKind);
    void WriteGroup(LWFileWriter& writer, FrameTabPresetOwner::View view, int16_t idKey, int16_t nameKey);
    void ReadSectionNames(LWFileReader& reader);

    FrameTabFront fFront;
    bool fFill;
    FrameTabPresetOwner* fFrameOwner = nullptr;
};

class DoorFillPreset : public FrameTabPreset {
public:
    DoorFillPreset() : FrameTabPreset(FrameTabFront::kDoor, true) {}
};
class DoorFramePreset : public FrameTabPreset {
public:
    DoorFramePreset() : FrameTabPreset(FrameTabFront::kDoor, false) {}
};
class DrawerFillPreset : public FrameTabPreset {
public:
    DrawerFillPreset() : FrameTabPreset(FrameTabFront::kDrawer, true) {}
};
class DrawerFramePreset : public FrameTabPreset {
public:
    DrawerFramePreset() : FrameTabPreset(FrameTabFront::kDrawer, false) {}
};
class BlindFrontFillPreset : public FrameTabPreset {
public:
    BlindFrontFillPreset() : FrameTabPreset(FrameTabFront::kBlindFront, true) {}
};
class BlindFrontFramePreset : public FrameTabPreset {
public:
    BlindFrontFramePreset() : FrameTabPreset(FrameTabFront::kBlindFront, false) {}
};

// The help texts of the frame section controls by the names the frame preview asks for.
LWDictionary<TXString, short> FrameSectionHelpTexts();
