// The unit's answers that read its front division: whether its side boards take the notched variant, its
// front element presets and a front element applied as template to its fronts.

#include "core/files/FolderFiles.h"
#include "core/text/ResourceStrings.h"
#include "fronts/division/DoorPresetHinges.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/ConstructionGroups.h"
#include "model/unit/FittingList.h"

namespace {

// The preset key of a framed element's panel thickness.
const char* const kPanelThicknessKey = "StaerkeFuellung:";
// The element's group of its panel (group B) and the part kinds of a door's and a blind front's panel.
constexpr int kPanelGroup = 2;
constexpr int32_t kDoorPanelKind = 13, kBlindFrontPanelKind = 65;

}  // namespace

bool CabinetUnit::HasNotchVariant(Extended2DPoly& outline) const
{
    if (!outline.IsRectangular())
        return false;
    for (char corner : {GetCornerKindTopLeft(), GetCornerKindTopRight(), GetCornerKindBottomLeft(),
                        GetCornerKindBottomRight()})
        if (corner == 'G')
            return false;
    if (FrontNode* root = GetFrontNode(); root && root->HasNotchValues())
        return true;
    return HasPlinth() && (GetPlinthNotchFront() != 0 || GetPlinthNotchBack() != 0);
}

void CabinetUnit::TakePanelThickness(FrontElement& element, const TXString& path, bool blindFront)
{
    // A framed element's thickness is its panel's. A preset's own thickness (TuerenStaerke) is the frame's:
    // the panel is as thick as the preset names it, or else as the board its group names, so that it is cut
    // from that board and stands within the frame.
    if (element.GetKind() != 1 || !element.HasFilling())
        return;
    LWDefaultsReader r(path, false);
    if (!r.IsLoaded())
        return;
    const double named = r.GetDimensionDefault(kPanelThicknessKey, 0);
    if (named > 0) {
        element.SetThickness(named);
        return;
    }
    ConstructionGroupRef group = element.GetConstructionGroup(kPanelGroup);
    if (!group.IsSet())
        group = ConstructionGroupRef(blindFront ? kBlindFrontPanelKind : kDoorPanelKind);
    element.SetThickness(GetGroupBoardThickness(group, element.GetThickness()));
}

void CabinetUnit::LoadFrontElementPreset(FrontNode& node, const TXString& path, bool blindFront, bool withGaps)
{
    FrontElement& element = blindFront ? node.GetBlindFront() : node.GetDoor();
    double gaps[5];
    for (int i = 0; i < 5; ++i)
        gaps[i] = element.GetGap(i);
    if (blindFront)
        node.LoadBlindFrontPreset(path);
    else
        node.LoadDoorPreset(path);
    if (!withGaps)
        for (int i = 0; i < 5; ++i)
            element.SetGap(i, gaps[i]);
    TakePanelThickness(element, path, blindFront);
    // A door favourite hangs the door on its hinges, on the side it names.
    if (!blindFront && node.HasDoor())
        DoorPresetHinges::Load()(path, *this, node);
}

namespace {

constexpr int16_t kPartKindTexts = 12021;

// A template's group still under its generic name becomes each element's own part kind (0: unchanged).
struct TemplateGroupRow {
    int group;  // 0 the panel material, 1-4 groups A-D
    int16_t text;
    int32_t door, drawer, blindFront;
};
constexpr TemplateGroupRow kTemplateGroups[] = {
    {0, 18755, 3, 16, 62},   // "Front"
    {2, 18745, 13, 46, 65},  // "Panel"
    {1, 18722, 14, 47, 0},   // "Muntins"
    {3, 18787, 15, 44, 63},  // "Frame hor."
    {4, 18786, 33, 45, 64},  // "Frame vert."
};

ConstructionGroupRef GroupOf(const FrontElement& e, int group)
{
    return group == 0 ? e.GetFrontMaterial() : e.GetConstructionGroup(group);
}

void SetGroupOf(FrontElement& e, int group, int32_t kind)
{
    if (kind == 0)
        return;
    if (group == 0)
        e.SetFrontMaterial(ConstructionGroupRef(kind));
    else
        e.SetConstructionGroup(group, ConstructionGroupRef(kind));
}

}  // namespace

int32_t CabinetUnit::ApplyFrontElementTemplate(const FrontElement& element, bool kind, bool opening, bool handle,
                                               bool gaps, bool frame, bool toDoors, bool toDrawers,
                                               double drawerOpening, bool keepHandlePlacement, bool board,
                                               bool toBlindFronts)
{
    FrontAufteilungModel* division = HasFrontDivision() ? GetFrontAufteilungModel() : nullptr;
    if (!division)
        return 1;
    FrontNode source;
    source.GetDoor() = element;
    source.GetDrawer() = element;
    source.GetBlindFront() = element;
    FrontNode templ;
    FittingList* list = GetFittings() ? &GetFittings()->GetList() : nullptr;
    // The template's copies take no fittings: its node id may be one of the unit's, whose records they would
    // touch.
    templ.CopyDoorFrom(&source, false, nullptr);
    templ.CopyDrawerFrom(&source, false, nullptr);
    templ.CopyBlindFrontFrom(&source, false, nullptr);
    templ.GetDrawer().SetDrawerOpening(drawerOpening);
    for (const TemplateGroupRow& row : kTemplateGroups) {
        if (!(GroupOf(element, row.group).GetName() == GetResourceString(kPartKindTexts, row.text)))
            continue;
        SetGroupOf(templ.GetDoor(), row.group, row.door);
        SetGroupOf(templ.GetDrawer(), row.group, row.drawer);
        SetGroupOf(templ.GetBlindFront(), row.group, row.blindFront);
    }
    // The kind dialog asked for a mitred door whether the case is to be mitred too, and was answered yes.
    if (kind && toDoors && element.GetTypeCode() == 'g' && !AllCornersOfKind('G'))
        SetAllCornerKinds('G');
    FrontNode* root = division->RebuildFrontTree(nullptr, false, true, 0);
    if (root) {
        if (toDoors)
            root->ExchangeDoors(templ, kind, opening, handle, gaps, frame, keepHandlePlacement, board, list);
        if (toDrawers)
            root->ExchangeDrawers(templ, kind, opening, handle, gaps, frame, keepHandlePlacement, board, list);
        if (toBlindFronts)
            root->ExchangeBlindFronts(templ, kind, opening, handle, gaps, frame, keepHandlePlacement, board);
    }
    RebuildFrontCode();
    return 0;
}
