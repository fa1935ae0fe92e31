/*
 * Runs the panel page of doors, drawers and blind fronts with one set of operations, to which the
 * tab classes forward and which a layout record adapts to the controls. Values go from the element
 * into the thickness view and the two face helpers (LoadPage), on into the controls (ShowPage),
 * and back to the element (StorePage); preset files use the same view and helpers. MakeView must
 * run before the page is loaded, shown or stored. The drawer takes several steps in a different
 * order from the other two, so a change to one branch does not carry over to the other.
 */
#include "unitdialogs/frontpanels/FrontPanelTabs.h"

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CabinetUnit.h"

namespace {

constexpr int32_t kGroupDoors = 3, kGroupDrawerFronts = 16, kGroupBlindFronts = 62;
constexpr int kTextFront = 20304, kTextBack = 19666, kHelpDefault = 1400;
constexpr int kBitmapWarning = 2438;
const char* const kBackSuffix = "Hinten";

// The first initialisation closes the gaps between the face pictures.
struct Move {
    int control, dx, dy;
};
constexpr Move kDoorMoves[] = {{10023, 0, -1}, {10018, -1, 2}, {10024, 0, 1}, {9993, -1, 0}, {9994, -1, 1},
                               {9996, 0, 1},   {8870, 0, -1},  {8864, 0, -1}, {8869, 0, -1}};
// The offsets are relative, so the two entries for 7594 add up: (-1, -1) and (1, 0) together move
// it by (0, -1).
constexpr Move kDrawerMoves[] = {{7591, 0, 1},  {7594, -1, -1}, {7594, 1, 0},  {7589, 1, 1},  {7595, 0, 1},
                                 {7579, 0, 0},  {7580, 0, 1},   {7576, 1, 0},  {7577, 1, 1},  {8934, 0, 1},
                                 {8932, -1, 1}, {8935, -2, 1},  {8936, 0, 1},  {8922, -2, 0}, {8923, -2, 1},
                                 {8920, -1, 0}, {8921, -1, 1}};

}  // namespace

const PanelPageLayout FrontPanelPage::kDoorLayout = {10021, 10022, 7539, 2473, 1671, 1672, 1654, 1655, false};
const PanelPageLayout FrontPanelPage::kDrawerLayout = {7592, 7593, 7684, 2472, 2218, 2219, 2222, 2223, true};

void ConfigureDrawerFrontFace(FasenHelper& h, const PictureItemOwner& owner)
{
    h.SetOwner(owner);
    h.SetPictureControls({7591, 7589, 7594, 7590, 7595, 7524, 7522, 7523, 7525, 7576, 7579, 7577, 7580});
    h.SetEditControls({7582, 7586, 7584, 7588, 7581, 7585, 7583, 7587}, {7573, 7575, 7572, 7574});
    h.SetBitmaps({20110, 2084, 2085, 2086, 2087, 2231, 2233, 2235, 2237, 2232, 2234, 2236, 2238});
}

// The two drawer faces differ in all their control ids, but in the bitmaps only the first one
// differs (20110 in front, 2239 here).
void ConfigureDrawerBackFace(FasenHelper& h, const PictureItemOwner& owner)
{
    h.SetOwner(owner);
    h.SetPictureControls({8934, 8932, 8935, 8933, 8936, 8914, 8912, 8913, 8915, 8920, 8922, 8921, 8923});
    h.SetEditControls({8925, 8929, 8927, 8931, 8924, 8928, 8926, 8930}, {8917, 8919, 8916, 8918});
    h.SetBitmaps({2239, 2084, 2085, 2086, 2087, 2231, 2233, 2235, 2237, 2232, 2234, 2236, 2238});
}

// ---------------------------------------------------------------------------------------------

template <FrontElement& (*ElementOf)(FrontNode&)>
PanelMaterialThicknessView<ElementOf>::PanelMaterialThicknessView(const PictureItemOwner& owner, CabinetUnit* unit,
                                                                  int32_t group, int16_t editId, FrontNode* node)
    : MaterialThicknessPopupView(owner, unit, group, editId, FrontPanelPage::kMaterialLabel,
                                 FrontPanelPage::kMaterialButton, FrontPanelPage::kMaterialPopup,
                                 FrontPanelPage::kWarning),
      fNode(node)
{
}

// Asks the node on each call, so a thickness stored meanwhile is seen; without a node the result
// is 0.
template <FrontElement& (*ElementOf)(FrontNode&)>
double PanelMaterialThicknessView<ElementOf>::GetModelThickness()
{
    return fNode ? ElementOf(*fNode).GetThickness() : 0.0;
}

// The member definitions are in this file, so each element accessor needs its instantiation here;
// a tab with a new accessor would not link without one.
template class PanelMaterialThicknessView<DoorElementOf>;
template class PanelMaterialThicknessView<DrawerElementOf>;
template class PanelMaterialThicknessView<BlindFrontElementOf>;

// ---------------------------------------------------------------------------------------------
// The page's work

FrontPanelPage::FrontPanelPage(DialogTab& tab, const PanelPageLayout& layout, FasenHelper& front, FasenHelper& back)
    : fTab(tab), fLayout(layout), fFront(front), fBack(back)
{
}

FrontPanelPage::~FrontPanelPage() = default;

// The helpers are members of the derived tab and are constructed after this base class, whose
// constructor may therefore only bind the references. Their setup waits for this call from the
// tab's constructor body.
void FrontPanelPage::MakeView(std::unique_ptr<MaterialThicknessPopupView> view)
{
    fView = std::move(view);
    const PictureItemOwner owner(&fTab);
    if (fLayout.drawer) {
        ConfigureDrawerFrontFace(fFront, owner);
        ConfigureDrawerBackFace(fBack, owner);
    } else {
        ConfigureFrontFace(fFront, owner);
        ConfigureBackFace(fBack, owner);
    }
    PairFaces(fFront, fBack);
}

// Reads the control ids from the helpers while building the list, so the faces must be configured
// first. The result has 27 entries: the thickness, two faces with four edges of three entries
// each, the material button and the popup. The actions keep pointers to the page and its helpers
// and must not outlive them.
std::vector<PanelCommand> FrontPanelPage::Commands()
{
    std::vector<PanelCommand> out;
    out.push_back({fLayout.thickness, ui::EN_CHANGE, [this] { OnThicknessChanged(); }});
    for (FasenHelper* face : {&fFront, &fBack}) {
        using F = FasenHelper;
        const struct {
            F::EditField width, height;
            F::Edge edge;
        } pairs[4] = {{F::kTopWidth, F::kTopHeight, F::kTop},
                      {F::kBottomWidth, F::kBottomHeight, F::kBottom},
                      {F::kLeftWidth, F::kLeftHeight, F::kLeft},
                      {F::kRightWidth, F::kRightHeight, F::kRight}};
        for (const auto& p : pairs) {
            // Both edits of a pair record the width's id, so one number identifies the pair
            // whichever of its fields was typed in.
            const int width = face->GetEditId(p.width), height = face->GetEditId(p.height);
            // The pair typed in last, of either face, is what a copy button copies.
            for (int edit : {width, height})
                out.push_back({edit, ui::EN_CHANGE, [this, width] { fLastEntered = width; }});
            // fLastEntered is read at the click, not when the list is built; it is still -1 if no
            // pair has been typed in.
            out.push_back({face->GetButtonId(p.edge), ui::BN_CLICKED,
                           [this, face, width, height] { face->InsertLastValues(width, height, fLastEntered); }});
        }
    }
    out.push_back({kMaterialButton, ui::BN_CLICKED, [this] {
                       fView->OnChooseMaterial();
                       fTab.RedrawItem(kWarning, true);
                   }});
    out.push_back({kMaterialPopup, ui::CBN_SELCHANGE, [this] {
                       fView->OnPopupChanged();
                       fTab.RedrawItem(kWarning, true);
                   }});
    return out;
}

void FrontPanelPage::OnThicknessChanged()
{
    // Windows also sends EN_CHANGE for text set by the program, so filling the field must not
    // count as an edit by the user.
    if (fTab.IsUpdating())
        return;
    fView->OnThicknessEdited();
    fTab.RedrawItem(kWarning, true);
    fTab.UpdateControls();
    fTab.OnValueChanged();
}

void FrontPanelPage::InitPage()
{
    fFront.SetGroupTitle(kTextFront, kFrontGroup);
    fBack.SetGroupTitle(kTextBack, kBackGroup);
    fTab.SetHelpTextItem(-1, kHelpDefault);
    fFront.SetHelpTexts();
    fBack.SetHelpTexts();
    PictureItemOwner owner(&fTab);
    owner.AddHelpItem(fLayout.helpThickness, fLayout.thickness);
    owner.AddHelpItem(fLayout.helpIllustration, fLayout.illustration, -1, true);
    owner.AddHelpItem(fLayout.helpButton, kMaterialButton);
    owner.AddHelpItem(fLayout.helpPopup, kMaterialPopup);
    fWarningItem = fChecker.CreateDialogTabItem(&fTab, kWarning);
    fTab.AddPictureItem(fWarningItem);
    fFront.CreatePictureItems();
    fBack.CreatePictureItems();
    if (fFirstInit && !fLayout.drawer)
        for (const Move& m : kDoorMoves)
            fTab.MoveItemBy(m.control, m.dx, m.dy);
    fView->SetupButton();
    fView->SetupPopup();
    if (fFirstInit && fLayout.drawer)
        for (const Move& m : kDrawerMoves)
            fTab.MoveItemBy(m.control, m.dx, m.dy);
    // Cleared after both move blocks, since each tests it. The moves are relative, and a second
    // run would shift the controls again.
    fFirstInit = false;
    fLastEntered = -1;
}

void FrontPanelPage::DrawPage(CDC* dc)
{
    // The check runs at every paint, so handlers that change thickness or material only have to
    // redraw kWarning for the sign to appear or vanish.
    if (IsThicknessUnavailable())
        fTab.DrawTransparentBitmap(dc, fLayout.anchor, kWarning, kBitmapWarning);
    fTab.DrawTransparentBitmap(dc, fLayout.anchor, fLayout.illustration, fLayout.illustrationBitmap);
    fFront.Draw(dc, fLayout.anchor);
    fBack.Draw(dc, fLayout.anchor);
}

// Also called from the tab's constructor, where the virtual Element() resolves to FrontPanelTab's
// version; an override in a class derived from it would not be reached there. Without an element
// the view keeps its thickness and group.
void FrontPanelPage::LoadPage()
{
    fFront.LoadFromElement();
    fBack.LoadFromElement();
    if (const FrontElement* e = Element()) {
        fView->SetThickness(e->GetThickness());
        fView->SetGroup(e->GetFrontMaterial());
    }
}

// Has to come before the faces' UpdateControls, so that they decide about blocked edges with the
// current handle. Without a dialog the position type is -1.
void FrontPanelPage::PassHandleInfo()
{
    const bool profile = HandleIsProfile();
    const int type = HandlePositionType();
    fFront.SetHandleStripSide(profile, type);
    fBack.SetHandleStripSide(profile, type);
}

void FrontPanelPage::ShowPage()
{
    // From now on ReadPage takes the controls as filled; until then it leaves the helpers and the
    // view alone.
    fShown = true;
    UpdatingGuard guard(&fTab);
    if (fLayout.drawer)
        fView->ShowValue();
    fFront.ShowValues();
    fBack.ShowValues();
    PassHandleInfo();
    if (!fLayout.drawer)
        fView->ShowValue();
}

void FrontPanelPage::ReadPage()
{
    // Controls never filled hold nothing of the element.
    if (!fShown)
        return;
    fFront.ReadControls();
    fBack.ReadControls();
    fView->ReadValue();
}

// An element of kind one or two gets nothing from the drawer page. On the other pages it still
// receives chamfers and material, but keeps its thickness.
void FrontPanelPage::StorePage()
{
    FrontElement* e = Element();
    if (!e || (fLayout.drawer && e->IsKindOneOrTwo()))
        return;
    // The values pass through the controls, so a page that was never opened is filled first;
    // ReadPage would otherwise return without reading.
    if (!fShown)
        ShowPage();
    PassHandleInfo();
    fFront.UpdateControls();
    fBack.UpdateControls();
    fFront.StoreToElement();
    fBack.StoreToElement();
    ReadPage();
    if (!e->IsKindOneOrTwo()) {
        const double thickness = fView->GetThickness();
        // Must precede SetThickness because the unit is given the old and the new value. With 19
        // stored and 22 in the field it gets 19 and 22; in the reverse order it would get 22
        // twice.
        if (CabinetUnit* unit = fView->GetUnit())
            unit->UpdateMaterialThickness(e->GetThickness(), thickness, ConstructionGroupRef(fView->GetGroupId()));
        e->SetThickness(thickness);
    }
    e->SetFrontMaterial(fView->GetGroupRef());
}

bool FrontPanelPage::IsThicknessUnavailable()
{
    const FrontElement* e = Element();
    if (!e || !fTab.GetSafeHwnd())
        return false;
    // Compares the element's stored thickness with the one now in the field, which is why the page
    // needs a window here.
    fChecker.Init(fView->GetUnit(), e->GetThickness(), fView->ReadThickness(), *fView->GetGroup());
    return fChecker.IsThicknessUnavailable();
}

// Enables everything first and then takes away what the frame construction or the document preset
// rules out, so the order decides the final state.
void FrontPanelPage::UpdatePage()
{
    if (!fTab.GetSafeHwnd())
        return;
    fTab.EnableControls(true);
    const bool framed = IsFramedFront();
    if (!fLayout.drawer) {
        PassHandleInfo();
        fFront.UpdateControls();
        fBack.UpdateControls();
    }
    fView->EnableControls(!framed);
    if (!fLayout.drawer)
        fTab.EnableItem(kMaterialPopup, !framed);
    fTab.RedrawItem(kWarning, true);
    // Must follow the general enabling, which on the drawer page switches the warning item on
    // regardless of the thickness.
    fTab.EnablePictureItem(fWarningItem, IsThicknessUnavailable());
    if (UsesDocumentPreset())
        fTab.EnableControls(false);
    // EnablePage leaves the drawer's faces to their own UpdateControls, so they are updated last.
    // The other pages update them earlier, so that the preset's EnableControls(false) has the
    // final word.
    if (fLayout.drawer) {
        PassHandleInfo();
        fFront.UpdateControls();
        fBack.UpdateControls();
    }
}

void FrontPanelPage::EnablePage(bool enable)
{
    fView->EnableControls(enable);
    if (fLayout.drawer) {
        fTab.EnablePictureItem(fWarningItem, enable);
        fFront.UpdateControls();
        fBack.UpdateControls();
        return;
    }
    fFront.EnableAll(enable);
    fBack.EnableAll(enable);
    fTab.EnableItem(kMaterialButton, enable);
    fTab.EnableItem(kMaterialPopup, enable);
}

void FrontPanelPage::RedrawPictures()
{
    fTab.RedrawItem(fLayout.illustration, true);
    fFront.RedrawPictures();
    fBack.RedrawPictures();
}

void FrontPanelPage::ReadPagePreferences(LWFileReader& reader)
{
    // A key the file lacks keeps the page's value (a key with 0 gives 0).
    const ConstructionGroupRef current = fView->GetGroupRef();
    const int32_t index = reader.GetIntDefault("FrontMaterialIndex", current.GetId());
    // The current name is a fallback only for the same group. If the page holds group 5 and the
    // file gives index 7 without a name, the name becomes empty; with index 5 the page's name
    // stays.
    const TXString name = reader.GetTextDefault("FrontMaterialName", index == current.GetId() ? current.GetName() : TXString());
    if (fLayout.drawer) {
        fView->SetGroup(ConstructionGroupRef(int16_t(index), name, false));
        fView->SetThickness(reader.GetDimensionDefault("FrontStaerke", fView->GetThickness()));
    }
    fFront.ReadPreset(reader, TXString());
    // Both faces use the same helper code on one file; the suffix keeps the back's keys apart and
    // must match the one used for writing.
    fBack.ReadPreset(reader, TXString(kBackSuffix));
    if (!fLayout.drawer) {
        fView->SetThickness(reader.GetDimensionDefault("TuerenStaerke", fView->GetThickness()));
        fView->SetGroup(ConstructionGroupRef(index, name, false));
    }
}

void FrontPanelPage::WritePagePreferences(LWFileWriter& writer)
{
    if (!fShown)
        ShowPage();
    // Brings the helpers and the view up to date with the controls, since the lines below write
    // from those and not from the fields.
    fTab.ReadControls();
    const auto writeGroup = [&] {
        writer.WriteLong("FrontMaterialIndex", fView->GetGroupId());
        if (fView->IsCustomGroup())
            writer.WriteText("FrontMaterialName", fView->GetGroupName());
    };
    if (fLayout.drawer) {
        writer.WriteDimension("FrontStaerke", fView->GetThickness());
        // The drawer writes its thickness under the door's key too, so a door or blind-front page
        // can take it from this file. The other pages write no FrontStaerke, and a drawer reading
        // such a file without that key keeps its own thickness.
        writer.WriteDimension("TuerenStaerke", fView->GetThickness());
        writeGroup();
    }
    fFront.WritePreset(writer, TXString());
    fBack.WritePreset(writer, TXString(kBackSuffix));
    if (!fLayout.drawer) {
        writer.WriteDimension("TuerenStaerke", fView->GetThickness());
        writeGroup();
    }
}

// ---------------------------------------------------------------------------------------------
// The pages

CDoorPanelTab::CDoorPanelTab(OneDoorDialogNew* dialog) : FrontPanelTab(kTemplate, kDoorLayout, kGroupDoors, dialog) {}

// The node goes on to the tab base only; the page itself asks the dialog for its node.
CDrawerPanelTab::CDrawerPanelTab(CDrawerDialog* dialog, FrontNode* node)
    : FrontPanelTab(kTemplate, kDrawerLayout, kGroupDrawerFronts, dialog, node)
{
}

// Shares template number and layout with the door, so a control id changed in kDoorLayout affects
// both pages.
BlindFrontPanelTab::BlindFrontPanelTab(BlindFrontDialog* dialog)
    : FrontPanelTab(kTemplate, kDoorLayout, kGroupBlindFronts, dialog)
{
}
