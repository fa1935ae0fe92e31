/*
 * Holds the frame settings of a front while they are edited and moves them between the front
 * element and the page. LoadFromElement fills values, thicknesses and construction groups and
 * repairs combinations the page cannot show. The click and choose methods then change the values
 * in memory, and StoreToElement writes them back by one of two routes, depending on the element
 * kind: 2 for the modern frame, 1 for the classic one. The kind of front given at construction
 * selects the default groups and the drawer's special rules.
 */
#include "unitdialogs/frontpanels/FrameTabModel.h"

#include "fronts/division/FrontElement.h"
#include "model/unit/CabinetUnit.h"

namespace {

// The element's construction groups of a framed front.
enum : int { kMuntinGroup = 1, kPanelGroup = 2, kRailGroup = 3, kStileGroup = 4 };
// Where the element keeps the frame and fill profile (see FrontElement::GetPanelValue).
enum : int {
    // Load and store must use the same index for a value, since the element keeps these sizes only
    // by number.
    kInnerHeight = 0, kOuterHeight = 1, kInnerWidth = 2, kOuterWidth = 3,
    kFillOffset = 4, kFillHeight1 = 5, kFillHeight2 = 6, kFillWidth = 7,
};

}  // namespace

// These groups are defaults for the kind of front; LoadFromElement replaces just those the element
// has set itself.
FrameTabModel::FrameTabModel(FrameTabFront front) : fFront(front)
{
    const FrameTabPartKinds& kinds = PartKindsOf(front);
    fGroups[kPanelView] = ConstructionGroupRef(kinds.panel);
    fGroups[kMuntinView] = ConstructionGroupRef(kinds.muntins);
    fGroups[kStileView] = ConstructionGroupRef(kinds.stiles);
    fGroups[kRailView] = ConstructionGroupRef(kinds.rails);
}

void FrameTabModel::LoadFromElement(const FrontElement& e)
{
    FrameTabValues& v = fValues;
    v.elementKind = e.GetKind();
    v.frameType = char(e.GetFrameType());
    // The door and the blind front show an unset type as mitred; the drawer leaves no radio checked.
    if (v.frameType == 0 && fFront != FrameTabFront::kDrawer)
        v.frameType = 'G';
    v.railFlag = e.GetFrameFlagA() ? 1 : 0;
    v.stileFlag = e.GetFrameFlagB() ? 1 : 0;
    // A frame has stiles or rails.
    if (v.railFlag == 0 && v.stileFlag == 0)
        v.railFlag = v.stileFlag = 1;
    v.muntins = e.HasBars();
    v.panel = e.HasFilling();
    // The letters run crosswise to the flags above: value A is the stile width and B the rail
    // width, while flag A belongs to the rails and B to the stiles. StoreClassicFrame keeps to the
    // same pairing.
    v.stileWidth = e.GetFrameValueA();
    v.railWidth = e.GetFrameValueB();
    v.addToLength = e.GetFrameValueD();
    v.panelOffset = e.GetFrameValueE();
    v.grooveDepth = e.GetFrameValueF();
    v.muntinWidth = e.GetBarWidth();
    v.horizontalMuntins = e.GetHorizontalBarCount();
    v.verticalMuntins = e.GetVerticalBarCount();
    v.innerProfileHeight = e.GetPanelValue(kInnerHeight);
    v.outerProfileHeight = e.GetPanelValue(kOuterHeight);
    v.innerProfileWidth = e.GetPanelValue(kInnerWidth);
    v.outerProfileWidth = e.GetPanelValue(kOuterWidth);
    v.profileOffset = e.GetPanelValue(kFillOffset);
    v.profileHeight1 = e.GetPanelValue(kFillHeight1);
    v.profileHeight2 = e.GetPanelValue(kFillHeight2);
    v.profileWidth = e.GetPanelValue(kFillWidth);
    // The element has one frame thickness, which is shown for stiles and rails alike.
    fThickness[kStileView] = fThickness[kRailView] = e.GetFrameThickness();
    fThickness[kPanelView] = e.GetThickness();
    fThickness[kMuntinView] = e.GetBarThickness();
    const struct {
        View view;
        int group;
    } groups[] = {{kMuntinView, kMuntinGroup}, {kPanelView, kPanelGroup}, {kRailView, kRailGroup},
                  {kStileView, kStileGroup}};
    // A group the element has not set leaves the present one in place, so a part does not end up
    // without a group.
    for (const auto& g : groups)
        if (e.GetConstructionGroup(g.group).IsSet())
            fGroups[g.view] = e.GetConstructionGroup(g.group);
    fModeRadios.RefreshFromMode(v.elementKind);
    // Without the classic radios the modern one is checked.
    if (!fModeRadios.ShowsRadios())
        SetFrameKind(2);
}

void FrameTabModel::RefreshFrameMode()
{
    fModeRadios.SetFromMode(fValues.elementKind);
    fModeRadios.RefreshFromMode(fValues.elementKind);
}

// The modern frame has both members, so choosing kind 2 brings back one dropped in the classic
// frame. Other kinds leave the flags alone.
void FrameTabModel::SetFrameKind(int32_t kind)
{
    fValues.elementKind = kind;
    if (kind == 2)
        fValues.railFlag = fValues.stileFlag = 1;
}

void FrameTabModel::ChooseMitred()
{
    fValues.frameType = 'G';
    fValues.railFlag = fValues.stileFlag = 1;
}

// A click on the large picture of the type already chosen switches between its two shapes; a click that
// changes the type starts with both members, so the other type's dropped member comes back.
void FrameTabModel::ClickHPicture(bool classicChecked)
{
    // With 'H' already chosen and the classic radio checked, stileFlag goes from 1 to 0 and back
    // to 1 on the next click. Coming from 'V' with railFlag 0, both become 1. railFlag is set each
    // time, so the two flags are never both 0. The type must be compared before it is overwritten
    // below.
    FrameTabValues& v = fValues;
    v.stileFlag = classicChecked && v.frameType == 'H' ? int16_t(v.stileFlag == 0 ? 1 : 0) : int16_t(1);
    v.railFlag = 1;
    v.frameType = 'H';
}

void FrameTabModel::ClickVPicture(bool classicChecked)
{
    // Mirrors ClickHPicture with the roles swapped: the rails toggle and the stiles stay.
    FrameTabValues& v = fValues;
    v.railFlag = classicChecked && v.frameType == 'V' ? int16_t(v.railFlag == 0 ? 1 : 0) : int16_t(1);
    v.stileFlag = 1;
    v.frameType = 'V';
}

// Gives the outer profile no width and the full stile thickness as height. It uses the thickness
// of the moment, so it has to be applied again after that changes.
void FrameTabModel::ApplyMitredRule()
{
    fValues.outerProfileWidth = 0;
    fValues.outerProfileHeight = fThickness[kStileView];
}

// Element kinds other than 1 and 2 write nothing, whatever the front.
void FrameTabModel::StoreToElement(FrontElement& element, CabinetUnit* unit, bool framed)
{
    // The drawer front page has written the kind just before: an unframed drawer is left alone.
    if (fFront == FrameTabFront::kDrawer && !element.IsKindOneOrTwo())
        return;
    if (fValues.elementKind == 2)
        StoreModernFrame(element, framed);
    else if (fValues.elementKind == 1)
        StoreClassicFrame(element, unit, framed);
}

// Writes only what the modern frame needs: classic widths of a door, profiles, muntins and
// thicknesses stay in the element as they were. A drawer gets fixed widths in place of the user's.
void FrameTabModel::StoreModernFrame(FrontElement& e, bool framed)
{
    const bool drawer = fFront == FrameTabFront::kDrawer;
    if (drawer) {
        e.SetFrameValueA(kDrawerModernFrameWidth);
        e.SetFrameValueB(kDrawerModernFrameWidth);
    }
    if (framed || drawer)
        e.SetVertical(false);
    e.SetFrameType(fValues.frameType);
    if (drawer)
        e.SetKind(2);
    e.SetFrameFlagA(true);
    e.SetFrameFlagB(true);
}

void FrameTabModel::StoreClassicFrame(FrontElement& e, CabinetUnit* unit, bool framed)
{
    const FrameTabValues& v = fValues;
    const bool drawer = fFront == FrameTabFront::kDrawer;
    // The drawer writes its thicknesses whether framed or not.
    const bool thicknesses = framed || drawer;
    // The stile thickness stands for the whole frame; the rail's own entry in fThickness is not
    // stored.
    const double frame = fThickness[kStileView];
    if (thicknesses) {
        // The first argument of each call is the thickness the element still has, so these calls
        // must come before the setters below overwrite it. The panel counts with both profile
        // heights: 16 with profiles of 4 and 4 is passed as 24, while the element itself gets 16.
        // Without a unit only the element is changed.
        if (unit) {
            const double panel = fThickness[kPanelView] + v.profileHeight1 + v.profileHeight2;
            unit->UpdateMaterialThickness(e.GetThickness(), panel, fGroups[kPanelView]);
            unit->UpdateMaterialThickness(e.GetFrameThickness(), frame, fGroups[kStileView]);
            unit->UpdateMaterialThickness(e.GetBarThickness(), fThickness[kMuntinView],
                                          ConstructionGroupRef(PartKindsOf(fFront).muntins));
        }
        e.SetThickness(fThickness[kPanelView]);
    }
    // The drawer reads no checked type radio as 'V'.
    const char type = v.frameType;
    e.SetFrameType(drawer && type != 'G' && type != 'H' && type != 'V' ? 'V' : type);
    // The drawer alone also gets its kind written here and the frame thickness repeated in value
    // C.
    if (drawer) {
        e.SetKind(1);
        e.SetFrameValueC(frame);
    }
    e.SetFrameValueA(v.stileWidth);
    e.SetFrameValueB(v.railWidth);
    e.SetFrameThickness(frame);
    e.SetFrameValueD(v.addToLength);
    e.SetFrameValueE(v.panelOffset);
    e.SetFrameValueF(v.grooveDepth);
    e.SetHasFilling(v.panel);
    e.SetHasBars(v.muntins);
    e.SetHorizontalBarCount(v.horizontalMuntins);
    e.SetVerticalBarCount(v.verticalMuntins);
    e.SetBarWidth(v.muntinWidth);
    e.SetBarThickness(fThickness[kMuntinView]);
    e.SetFrameFlagA(v.railFlag != 0);
    e.SetFrameFlagB(v.stileFlag != 0);
    e.SetPanelValue(kInnerHeight, v.innerProfileHeight);
    e.SetPanelValue(kOuterHeight, v.outerProfileHeight);
    e.SetPanelValue(kInnerWidth, v.innerProfileWidth);
    e.SetPanelValue(kOuterWidth, v.outerProfileWidth);
    e.SetPanelValue(kFillOffset, v.profileOffset);
    e.SetPanelValue(kFillHeight1, v.profileHeight1);
    e.SetPanelValue(kFillHeight2, v.profileHeight2);
    e.SetPanelValue(kFillWidth, v.profileWidth);
    e.SetConstructionGroup(kPanelGroup, fGroups[kPanelView]);
    e.SetConstructionGroup(kMuntinGroup, fGroups[kMuntinView]);
    e.SetConstructionGroup(kRailGroup, fGroups[kRailView]);
    e.SetConstructionGroup(kStileGroup, fGroups[kStileView]);
}
