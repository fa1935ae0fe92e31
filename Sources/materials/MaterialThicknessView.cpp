/*
 * Drives the dialog controls of one board thickness: an edit field, a label with the board's
 * number, a chooser button and an optional warning picture. fThickness is the working value:
 * ReadValue takes it from the field, ShowValue writes it back and ReloadFromModel fetches it from
 * the model. Before the material dialog opens, the typed thickness is passed to the unit. The
 * popup view adds a choice of group: fGroup follows the popup, while fInitialGroup keeps the group
 * the view was made with.
 */
#include "materials/MaterialThicknessView.h"

#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/DialogWindowParent.h"
#include "dialogs/ExternalDialog.h"
#include "model/unit/UnitGroupManager.h"
#include "materials/MaterialDialogLW.h"
#include "model/unit/MaterialManager.h"
#include "materials/MaterialPopup.h"
#include "model/materials/Platten.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"

namespace {

MaterialManager* MaterialsOf(CabinetUnit* unit) { return unit ? unit->GetMaterialManager() : nullptr; }

}  // namespace

MaterialThicknessView::MaterialThicknessView(const PictureItemOwner& owner, CabinetUnit* unit,
                                             const ConstructionGroupRef& group, int16_t editId, int16_t labelId,
                                             int16_t buttonId, int16_t warningPictureId)
    : fEditId(editId), fLabelId(labelId), fButtonId(buttonId), fWarningPictureId(warningPictureId), fOwner(owner),
      fGroup(group), fUnit(unit)
{
}

MaterialThicknessView::~MaterialThicknessView() = default;

void MaterialThicknessView::RefreshOwner()
{
    // Sets the updating state again if it was set on entry, so that a refresh from within an
    // update leaves the owner marked as updating.
    const bool wasUpdating = fOwner.IsUpdating();
    fOwner.UpdateControls();
    if (wasUpdating)
        fOwner.SetUpdating();
}

void MaterialThicknessView::ReadValue() { fThickness = ReadThickness(); }

double MaterialThicknessView::ReadThickness() const { return fOwner.GetEditReal(fEditId); }

void MaterialThicknessView::ShowValue()
{
    fOwner.SetItemDimension(fEditId, fThickness);
    ShowMaterialLabel(fThickness);
}

TXString MaterialThicknessView::GetMaterialText(double thickness)
{
    MaterialManager* materials = MaterialsOf(fUnit);
    // An empty text stands both for no board of this thickness and for no unit or manager, which
    // is why LabelFor and LacksBoard ask for the manager themselves.
    return materials ? materials->FindBoardForThickness(fGroup, thickness) : TXString();
}

TXString MaterialThicknessView::LabelFor(const TXString& text)
{
    if (!text.IsEmpty())
        return text;
    // A supplier's board without a board of this thickness in its group is unknown; any other board keeps
    // showing its own number.
    MaterialManager* materials = MaterialsOf(fUnit);
    if (!materials)
        return text;
    if (materials->GetEntry(fGroup) && materials->HasBoardSupplierId(fGroup))
        return GetControlString(kCtlUnknownBoard);
    TXString article;
    materials->GetBoardArticleNo(fGroup, article);
    return article;
}

void MaterialThicknessView::ShowLabel(const TXString& text) { fOwner.SetItemText(fLabelId, text, false); }

bool MaterialThicknessView::LacksBoard(double thickness)
{
    MaterialManager* materials = MaterialsOf(fUnit);
    // These are the conditions under which LabelFor answers the unknown-board text, so a change to
    // one belongs in the other too.
    return materials && GetMaterialText(thickness).IsEmpty() && materials->GetEntry(fGroup) &&
           materials->HasBoardSupplierId(fGroup);
}

void MaterialThicknessView::ShowMaterialLabel(double thickness) { ShowLabel(LabelFor(GetMaterialText(thickness))); }

void MaterialThicknessView::OnThicknessEdited()
{
    if (fWarningPictureId != kNoControl)
        fOwner.RedrawItem(fWarningPictureId, true);
    // Reads the field without storing the result: fThickness keeps its earlier value until
    // ReadValue runs.
    ShowMaterialLabel(ReadThickness());
    RefreshOwner();
    fOwner.OnValueChanged();
}

void MaterialThicknessView::OnChooseMaterial()
{
    ReadValue();
    // The board follows the typed thickness before the dialog opens, and keeps it when it is cancelled.
    if (fUnit)
        fUnit->UpdateMaterialThickness(GetModelThickness(), fThickness, ConstructionGroupRef(fGroup.GetId()));
    // Declared ahead of the dialog and so destroyed after it, which keeps the parent object alive
    // for the whole modal run.
    SubDialogWindowParent parent;
    MaterialDialogLW dialog(GetInstalledHost(), parent.GetParentWindow(), fUnit, fGroup, fGroup, fThickness);
    // On OK the thickness is fetched from the model, whereas the popup view takes group and
    // thickness from the dialog.
    if (dialog.DoModal() == MaterialDialogLW::kOK)
        ReloadFromModel();
}

void MaterialThicknessView::EnableControls(bool enable)
{
    fOwner.EnableItem(fEditId, enable);
    // The label stays disabled even when the view is enabled, because it only displays the board
    // and takes no input.
    fOwner.EnableItem(fLabelId, false);
    fOwner.EnableItem(fButtonId, enable);
}

void MaterialThicknessView::ShowControls(bool show)
{
    fOwner.ShowItem(fEditId, show);
    fOwner.ShowItem(fLabelId, show);
    fOwner.ShowItem(fButtonId, show);
    if (fWarningPictureId != kNoControl)
        fOwner.RedrawItem(fWarningPictureId, true);
}

void MaterialThicknessView::FocusThickness() { fOwner.FocusItem(fEditId, true); }

void MaterialThicknessView::SetupButton()
{
    // On a tab page the controls belong to the tab, so the tab is preferred to the dialog.
    ExternalDialog* window = fOwner.HasTab() ? fOwner.GetTab() : fOwner.GetDialog();
    if (!window)
        return;
    window->AttachIconButton(fButton, fButtonId, kChooserIcon);
    fButton.SetDrawToolbar(true);
    window->RedrawItem(fButtonId, true);
}

void MaterialThicknessView::ReloadFromModel()
{
    fThickness = GetModelThickness();
    ShowValue();
}

// ---------------------------------------------------------------------------------------------------
// The popup view

MaterialThicknessPopupView::MaterialThicknessPopupView(const PictureItemOwner& owner, CabinetUnit* unit,
                                                       int32_t partKind, int16_t editId, int16_t labelId,
                                                       int16_t buttonId, int16_t popupId, int16_t warningPictureId)
    : MaterialThicknessView(owner, unit, ConstructionGroupRef(partKind), editId, labelId, buttonId, warningPictureId),
      fPopupId(popupId), fInitialGroup(partKind)
{
    // Without a popup control fPopup stays null, and the methods below then work with fGroup
    // alone.
    if (popupId != kNoControl)
        fPopup = std::make_unique<MaterialPopup>();
}

MaterialThicknessPopupView::~MaterialThicknessPopupView() = default;

void MaterialThicknessPopupView::SetupPopup()
{
    if (!fPopup)
        return;
    // Fill is not told which control to use, so SetControl has to come first.
    fPopup->SetControl(fOwner, fPopupId);
    fPopup->Fill(fInitialGroup.GetId());
}

void MaterialThicknessPopupView::ReadValue()
{
    MaterialThicknessView::ReadValue();
    // Brings fGroup up to date together with the thickness, since OnChooseMaterial passes both to
    // the unit and to the dialog.
    if (fPopup)
        fPopup->CopySelectedGroup(fGroup);
}

void MaterialThicknessPopupView::ShowMaterialLabel(double thickness)
{
    MaterialThicknessView::ShowMaterialLabel(thickness);
    if (fPopup)
        fPopup->SelectGroup(fGroup);
}

TXString MaterialThicknessPopupView::GetMaterialText(double thickness)
{
    // The text has three sources. A user-named group answers with its own material, whatever the
    // thickness. For other groups a thickness such as 19 searches for a 19 board, while 0 means
    // that no thickness is asked for and gives the unit's entry of fInitialGroup, not of the group
    // selected in the popup.
    if (fGroup.IsUserNamed()) {
        const MaterialTemplate* material = UnitGroupManager::GetGroupMaterial(fGroup);
        return material ? TXString(material->GetArticleNo()) : TXString();
    }
    if (thickness != 0.0)
        return MaterialThicknessView::GetMaterialText(thickness);
    MaterialManager* materials = MaterialsOf(fUnit);
    const MaterialTemplate* entry = materials ? materials->GetEntry(fInitialGroup) : nullptr;
    return entry ? TXString(entry->GetArticleNo()) : TXString();
}

void MaterialThicknessPopupView::OnChooseMaterial()
{
    ReadValue();
    if (fUnit)
        fUnit->UpdateMaterialThickness(GetModelThickness(), fThickness, ConstructionGroupRef(fGroup.GetId()));
    SubDialogWindowParent parent;
    MaterialDialogLW dialog(GetInstalledHost(), parent.GetParentWindow(), fUnit, fInitialGroup, fGroup, fThickness);
    if (dialog.DoModal() != MaterialDialogLW::kOK)
        return;
    // The group is set before the label is shown, because ShowMaterialLabel looks up the board by
    // fGroup and selects that group in the popup.
    fGroup = dialog.GetChosenGroup();
    fThickness = dialog.GetChosenThickness();
    ShowMaterialLabel(fThickness);
    fOwner.SetItemDimension(fEditId, fThickness);
}

const ConstructionGroupRef* MaterialThicknessPopupView::GetGroup()
{
    const ConstructionGroupRef* selected = fPopup ? fPopup->GetSelectedGroup() : nullptr;
    return selected ? selected : &fGroup;
}

void MaterialThicknessPopupView::OnPopupChanged()
{
    // GetGroup may answer the address of fGroup itself, so the assignment goes through a copy.
    fGroup = ConstructionGroupRef(*GetGroup());
    // The 0 asks for the group's own board and not for one of the typed thickness, and the field
    // then takes that board's catalogue thickness. A user-named group with a 16 board turns a
    // field of 19 into 16; a board the catalogue lacks gives 0. fThickness is left as it is until
    // the next ReadValue.
    const TXString text = GetMaterialText(0.0);
    fOwner.SetItemDimension(fEditId, GetBoardThicknessById(text, 0.0));
    ShowLabel(text);
}
