#pragma once
// The controls of the frame page of the door, drawer and blind-front dialogs: the classic frame edited
// field by field (type radios and pictures, widths, thickness views, profiles, panel and muntins) and
// the modern frame whose sections come from the frame libraries. The three pages share this code over
// their own page base; they differ in a few control ids, bitmaps and groups (FrameTabLayout) and in the
// dialog they ask whether the front is framed or mitred.

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "dialogs/XButtonXP.h"
#include "frame/RahmenVorschauHelper.h"
#include "materials/MaterialStaerkeChecker.h"
#include "materials/MaterialThicknessView.h"
#include "unitdialogs/frontpanels/FrameTabModel.h"

class CDC;
class FrontElement;
class LWFileReader;
class LWFileWriter;
class PictureItem;

// The controls the three pages have in common.
namespace frametab {
enum : int {
    kFramePresetPopup = 10172, kSaveFramePreset = 10176, kTypeG = 8200, kTypeH = 8193, kTypeV = 8226,
    kInnerWidth = 10173, kInnerHeight = 10169, kOuterWidth = 10174, kOuterHeight = 10170,
    kStileWidth = 8217, kStileButton = 9891, kStilePopup = 9892, kRailWidth = 8222, kRailButton = 9885,
    kRailPopup = 9886, kFrameThickness = 8221, kFrameLabel = 9562, kAddLabel = 11042, kAddToLength = 11041,
    kPanelOn = 10141, kFillPresetPopup = 8521, kSaveFillPreset = 8537, kMuntinsOn = 8203,
    kHorizontalMuntins = 8204, kVerticalMuntins = 8229, kGrooveDepth = 10152, kProfileOffset = 8519,
    kProfileWidth = 8516, kProfileHeight2 = 8514, kMuntinWidth = 10177, kProfileHeight1 = 8512,
    kMuntinThickness = 10180, kPanelThickness = 10154, kPanelOffset = 10189, kPanelButton = 9866,
    kPanelPopup = 9867, kPanelLabel = 9560, kMuntinButton = 9893, kMuntinPopup = 9894, kMuntinLabel = 9567,
    kFrameSection = 8216, kPanelSection = 8196, kStileIcon = 8223, kRailIcon = 8220, kBracket = 8224,
    kHorizontalIcon = 8205, kVerticalIcon = 8230, kMuntinShape = 8228, kPanelWarning = 9592,
    kFrameWarning = 9594,
};
// Bitmaps the three pages share.
enum : int {
    kBitmapFrameSection = 2009, kBitmapPanelWithMuntins = 1976, kBitmapPanel = 1977,
    kBitmapHorizontalMuntins = 1978, kBitmapVerticalMuntins = 1979, kBitmapMuntinShape = 20091,
    kBracketBoth = 20080, kBracketRails = 20081, kBracketStiles = 20082, kIconSave = 12010,
};
}  // namespace frametab

// What differs between the door (and blind-front) page and the drawer page.
struct FrameTabLayout {
    FrameTabFront front;
    int classicRadio, modernRadio, sectionButton;
    int gPicture, hSmall, hLarge, vSmall, vLarge, anchor;
    // The places the H and V hot-spots take.
    int hHotSpot, vHotSpot;
    int chamferHeading, muntinBox;
    // Type pictures: G; H small, H with stiles, rails only; V small, V with rails, stiles only.
    int gBitmap, hSmallBitmap, hBitmap, hRailsOnlyBitmap, vSmallBitmap, vBitmap, vStilesOnlyBitmap;
    // Piece icons of the stile row and the rail row (0: none drawn).
    int gStileIcon, gRailIcon, hStileIcon, hRailIcon, hRailsOnlyRailIcon, vStileIcon, vRailIcon,
        vStilesOnlyStileIcon;
    std::array<int16_t, RahmenVorschauHelper::kIdCount> modernIds;
    // The modern frame's popup groups, slots 1 to 7.
    std::array<int, 7> popupGroups;
    bool IsDrawer() const { return front == FrameTabFront::kDrawer; }
};
const FrameTabLayout& FrameTabLayoutOf(FrameTabFront front);

// The piece icons the page draws beside the width rows and the bracket joining them with the section.
struct FrameTabPieceIcons {
    int stile = 0, rail = 0, bracket = 0;
};
FrameTabPieceIcons PieceIconsOf(const FrameTabLayout& layout, char type, bool railsOnly, bool stilesOnly);
// The large pictures: the small one outside the classic frame, else the shape the flags give.
int HPictureOf(const FrameTabLayout& layout, bool classic, const FrameTabValues& values);
int VPictureOf(const FrameTabLayout& layout, bool classic, const FrameTabValues& values);

// A thickness view of the page whose stored thickness is a value of the edited front element.
class FrontElementThicknessView : public MaterialThicknessPopupView {
public:
    FrontElementThicknessView(const PictureItemOwner& owner, CabinetUnit* unit, int32_t partKind, int16_t editId,
                              int16_t labelId, int16_t buttonId, int16_t popupId, int16_t warningId,
                              std::function<double()> stored)
        : MaterialThicknessPopupView(owner, unit, partKind, editId, labelId, buttonId, popupId, warningId),
          fStored(std::move(stored)) {}
    double GetModelThickness() override { return fStored ? fStored() : 0.0; }

private:
    std::function<double()> fStored;
};

template <class Tab>
class FrameTabPage : public Tab, public FrameTabModel {
public:
    template <class... Args>
    explicit FrameTabPage(FrameTabFront front, Args&&... args)
        : Tab(std::forward<Args>(args)...), FrameTabModel(front), fLayout(FrameTabLayoutOf(front))
    {
        CreateMembers();
        RegisterMessages();
    }
    ~FrameTabPage() override;

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ReadPreferences(LWFileReader& reader) override;
    void WritePreferences(LWFileWriter& writer) override;
    void ReadControls() override;
    bool HasInputError() override { return false; }
    void ShowAllValues() override;
    void ShowValues() override { ShowAllValues(); }
    void StoreValues() override;
    void UpdateControls() override;
    void EnableControls(bool enable) override;
    void OnShown() override;
    // Reads the element again (its sections, kind, type, widths, thicknesses, profiles and groups).
    void LoadFromCabinet(CabinetUnit* unit) override;

    double ReadViewThickness(View view) override;
    void SetViewThickness(View view, double thickness) override;
    void SetViewGroup(View view, const ConstructionGroupRef& group) override;
    double GroupBoardThickness(View view) override;
    RahmenVorschauHelper* GetFramePreview() override { return fPreview.get(); }
    void RedrawPicture(int16_t id) override;
    void RefreshFrameMode() override;

    void OnHPictureClicked();
    void OnVPictureClicked();
    bool IsPanelThicknessUnavailable();
    bool IsFrameThicknessUnavailable();
    bool IsClassicChecked() { return this->GetCheck(fLayout.classicRadio) != 0; }
    const FrameTabLayout& Layout() const { return fLayout; }
    FrameTabPreset& FillPreset() { return *fFillPreset; }
    FrameTabPreset& FramePreset() { return *fFramePreset; }

protected:
    // The front element the page edits; null without a node.
    virtual FrontElement* Element() = 0;
    // What the page asks its dialog: whether the front is framed, mitred with the unit (the door and the
    // blind front only) or follows the document's defaults; and, at the end of every ReadControls,
    // whether the page holds a classic frame.
    bool IsFrontFramed();
    bool IsFrontMitred();
    bool UsesDefaults();
    void NotifyKindOne(bool kindOne);
    // The pages call it at the end of their constructor (the element is theirs).
    void LoadPage();

private:
    void CreateMembers();
    void RegisterMessages();
    void SetTexts();
    void AddHelpItems();
    void CreatePictureItems();
    void FillPresetPopups();
    void ShowFrameType();
    void ShowMuntinValues();
    void ReadMuntinValues();
    void ReadFrameKind();
    void ShowClassicControls(bool classic);
    void ShowRows(bool classic);
    void SetHelpOverHidden(bool classic);
    void RedrawPictures();
    void EnablePicture(PictureItem* item, bool enable);
    MaterialThicknessPopupView& ViewOf(View view) { return *fViews[view]; }
    double StoredValue(double (FrontElement::*get)() const);

    void OnFrameKindClicked();
    void OnMuntinsClicked();
    void OnPanelClicked();
    void OnFrameThicknessEdited();
    void OnPanelThicknessEdited();
    void OnChooseSections();
    void OnFramePresetChosen();
    void OnFillPresetChosen();
    void OnSavePreset(bool frame);

    const FrameTabLayout& fLayout;
    std::unique_ptr<FrameTabPreset> fFillPreset;
    std::unique_ptr<FrameTabPreset> fFramePreset;
    CXButtonXP fSaveFrameButton;
    CXButtonXP fSaveFillButton;
    MaterialStaerkeChecker fPanelChecker;
    MaterialStaerkeChecker fFrameChecker;
    // By View: panel, muntin, stile, rail.
    std::array<std::unique_ptr<FrontElementThicknessView>, 4> fViews;
    std::unique_ptr<RahmenVorschauHelper> fPreview;
    PictureItem* fGItem = nullptr;
    PictureItem* fHItem = nullptr;
    PictureItem* fVItem = nullptr;
    PictureItem* fPanelWarningItem = nullptr;
    PictureItem* fFrameWarningItem = nullptr;
    bool fFirstInit = true;
};
