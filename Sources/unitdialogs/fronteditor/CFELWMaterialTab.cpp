/*
 * Turns the construction group of the selected divider into a column of texts. ShowValues asks the
 * node for its group, gets a MaterialTemplate from the group's own file or from the unit, and
 * hands it to ShowMaterial. UpdateControls decides by CanEditNode what is visible, and Draw
 * applies the same test before it paints the icons, so texts and icons appear and vanish together.
 * The construction button runs the popup's material dialog and then reads the values again.
 */
#include "unitdialogs/fronteditor/CFELWMaterialTab.h"

#include "fronts/division/FrontNode.h"
#include "materials/MaterialPopup.h"
#include "model/unit/CabinetUnit.h"
#include "model/materials/MaterialTemplate.h"
#include "model/unit/UnitGroup.h"
#include "model/unit/UnitGroupManager.h"

namespace {

using Page = CFELWMaterialTab;

enum : int { kHelpDefault = 1400, kTextHint = 20114, kTextConstruction = 19801, kTextEdge = 19691 };

struct Text {
    int control, text;
};
constexpr Text kTexts[] = {
    {Page::kBoardGroup, 19980},       {Page::kArticleLabel, 19349},   {Page::kDescriptionLabel, 19426},
    {Page::kFinishGroup, 19375},      {Page::kCovering1Label, 19409}, {Page::kCovering2Label, 19408},
    {Page::kLaminate1Label, 19414},   {Page::kLaminate2Label, 19415}, {Page::kLaminate3Label, 19416},
    {Page::kEdge1Group, kTextEdge},   {Page::kEdge2Group, kTextEdge}, {Page::kEdge3Group, kTextEdge},
    {Page::kEdge4Group, kTextEdge},   {Page::kEdge1Label, 20306},     {Page::kEdge2Label, 19668},
    {Page::kEdge3Label, 19957},       {Page::kEdge4Label, 20271},     {Page::kConstruction, kTextConstruction},
    {Page::kHint, kTextHint},
};

// One help text serves up to two controls, usually a label and its value; second is -1 where the
// row names a single control.
struct Help {
    int text, control, second;
};
constexpr Help kHelp[] = {
    {3142, Page::kArticleLabel, Page::kArticle},       {3148, Page::kDescriptionLabel, Page::kDescription},
    {3144, Page::kCovering1Label, Page::kCovering1},   {3143, Page::kCovering2Label, Page::kCovering2},
    {3146, Page::kLaminate1Label, Page::kLaminate1},   {3147, Page::kLaminate2Label, Page::kLaminate2},
    {3145, Page::kLaminate3Label, Page::kLaminate3},   {3149, Page::kEdge1Group, Page::kEdge1Label},
    {3149, Page::kEdge1, -1},                          {3150, Page::kEdge2Group, Page::kEdge2Label},
    {3150, Page::kEdge2, -1},                          {3151, Page::kEdge3Group, Page::kEdge3Label},
    {3151, Page::kEdge3, -1},                          {3152, Page::kEdge4Group, Page::kEdge4Label},
    {3152, Page::kEdge4, -1},                          {3154, Page::kConstruction, -1},
};

// The icons beside the values: board, coverings, finishing steps, edges.
struct Icon {
    int control, bitmap;
};
constexpr Icon kIcons[] = {{9714, 2363}, {9723, 2360}, {9720, 2360}, {9730, 2362}, {9732, 2362},
                           {9728, 2362}, {9766, 2361}, {9757, 2361}, {9760, 2361}, {9763, 2361}};

// The order is a contract with the texts array in ShowMaterial, which pairs the two by index. A
// control added here needs its text at the same place there, or the loop reads past the end of
// that array.
constexpr int kValues[] = {Page::kArticle, Page::kDescription, Page::kCovering1, Page::kCovering2, Page::kLaminate1,
                           Page::kLaminate2, Page::kLaminate3, Page::kEdge1, Page::kEdge2, Page::kEdge3, Page::kEdge4};

}  // namespace

CFELWMaterialTab::CFELWMaterialTab(CTabbedDialog* owner)
    : CFELWSideDialogTab(kTemplate, owner), fPopup(std::make_unique<MaterialPopup>())
{
    BeginMessageMap();
    OnCommandId(kConstruction, ui::BN_CLICKED, [this] { OnConstruction(); });
}

// Defined here because the header only forward-declares MaterialPopup, and the unique_ptr needs
// the complete type to delete it.
CFELWMaterialTab::~CFELWMaterialTab() = default;

bool CFELWMaterialTab::InitDialog()
{
    for (const Text& t : kTexts)
        SetItemTextById(t.text, t.control);
    SetHelpTextItem(-1, kHelpDefault);
    for (const Help& h : kHelp)
        AddHelpItem(h.text, h.control, h.second);
    fPopup->SetTab(this, int16_t(kPopup));
    // No group is known yet, hence -1; ShowValues fills the popup again with the group's id once
    // there is a node.
    fPopup->Fill(-1);
    // Without a node the page shows only its hint.
    UpdateControls();
    return false;
}

void CFELWMaterialTab::ShowMaterial(const MaterialTemplate& m)
{
    const TXString texts[] = {m.GetArticleNo(), m.GetMaterialName(), m.GetCovering1(), m.GetCovering2(),
                              m.GetLaminate1(), m.GetLaminate2(),    m.GetLaminate3(), m.GetEdge1(),
                              m.GetEdge2(),     m.GetEdge3(),        m.GetEdge4()};
    for (size_t i = 0; i < std::size(kValues); ++i) {
        const TXString& t = texts[i];
        // An empty text and a single blank both become "---", while two blanks would be shown as
        // they are.
        SetItemText(kValues[i], t.IsEmpty() || t == " " ? TXString(kNoValue) : t);
    }
}

void CFELWMaterialTab::ShowValues()
{
    // The old texts stay in the controls here; hiding them is the work of UpdateControls.
    if (!fNode)
        return;
    const ConstructionGroupRef group = fNode->GetDividerPartKind();
    if (group.IsUserNamed()) {
        // The group's own file names its material; a missing file is created from the empty group.
        UnitGroup custom(group.GetName(), nullptr);
        UnitGroupManager::LoadOrCreateGroupFile(custom, group.GetName());
        ShowMaterial(custom.GetMaterial());
    } else {
        // The unit is asked only for an id of 0 or more. With no unit, a negative id or no
        // material found, a default-constructed template is shown instead, so the texts of the
        // previously selected divider do not linger.
        const MaterialTemplate* material =
            fUnit && group.GetId() >= 0 ? fUnit->GetPartMaterial(int16_t(group.GetId())) : nullptr;
        ShowMaterial(material ? *material : MaterialTemplate());
    }
    // Filled before the selection is made, so that SelectGroup works on the entries belonging to
    // this group's id.
    fPopup->Fill(group.GetId());
    fPopup->SelectGroup(group);
}

void CFELWMaterialTab::UpdateControls()
{
    const bool e = CanEditNode();
    ShowItem(kPopup, false);
    ShowItem(kHint, !e);
    // The hint is left out of the loop because its visibility is the reverse of the others: it
    // shows exactly when the node cannot be edited.
    for (const Text& t : kTexts)
        if (t.control != kHint)
            ShowItem(t.control, e);
    for (int id : kValues)
        ShowItem(id, e);
    OnNodeShown();
}

void CFELWMaterialTab::Draw(CDC* dc)
{
    if (!dc || !CanEditNode())
        return;
    for (const Icon& icon : kIcons)
        DrawTransparentBitmap(dc, kAnchor, icon.control, icon.bitmap);
}

void CFELWMaterialTab::OnNodeShown()
{
    // The icons are painted by Draw and do not follow ShowItem, so their areas must be redrawn
    // whenever the node or its editability changes.
    for (const Icon& icon : kIcons)
        RedrawItem(icon.control, true);
}

FrontDrawStyle CFELWMaterialTab::GetLayers() const
{
    // Side thicknesses, highlights, carcass boards, front outlines, hinges and blind-front clips.
    return FrontDrawStyle(6344 | 0x8000 | 0x100000);
}

void CFELWMaterialTab::AdjustStyle(FrontDrawStyle& style, int32_t layer) const
{
    style.colourCode = 0;
    style.penWidth = 1;
    style.lineStyle = 1;
    // The mask 6344 in GetLayers is 8 + 64 + 128 + 0x800 + 0x1000. Of these, 64 and 128 get the
    // wide pen and 0x1000 the wide pen in colour 2, while 8 and 0x800 keep the defaults set above.
    switch (layer) {
    case 64: case 128: case 0x8000: case 0x100000: style.penWidth = 3; break;
    case 0x1000:
        style.colourCode = 2;
        style.penWidth = 3;
        break;
    default: break;
    }
}

void CFELWMaterialTab::OnConstruction()
{
    if (!fUnit)
        return;
    fPopup->RunMaterialDialog(fUnit);
    // Read again whatever the dialog's outcome, since its result is not looked at here.
    ShowValues();
}
