/*
 * Shows three like sections with a texture, a colour number and a rotation, and writes them to the
 * unit group. The page forwards each request to its sections, and each section holds its own copy
 * of a texture plus an assigned flag. ShowGroup loads these copies from the group and ShowValues
 * puts them into the controls; on the way back StoreValues has the controls read into the copies
 * and then hands them to the group. Popups have to be filled before a texture is shown, because it
 * is selected by looking up its name among the entries.
 */
#include "materials/MatTexturTab.h"

#include <cstdlib>

#include "materials/ResourceLibraryChoosers.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/ColorPopup.h"
#include "model/unit/UnitGroup.h"
#include "materials/MaterialDialogLW.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/RenderingSupport.h"

namespace {

enum : int16_t { kTextColor = 19605, kTextOthers = 19769,
                 kTextRotation = 31725, kHelpDefault = 1400 };
constexpr size_t kNameMax = 255;
constexpr double kPi = 3.141592653589793;

// The rows follow kOuter, kInner and kEdges, and the numbers are matched to the fields of
// TextureSectionIds by position alone: in the first row 6537 is the popup, 6534 the colour and
// 6540 the rotation. A field inserted into the struct needs its value at the same place in all
// three rows.
const TextureSectionIds kSectionIds[3] = {
    {6537, 6534, 6540, 6538, 6536, 6539, 6535, 20187, 6541, 7249, 9512, 9911, 20102, 20103, 5112, 5100, 5103, 5118,
     5115, 5121, 5106},
    {9036, 9032, 9035, 9037, 9034, 9038, 9033, 20190, 9039, 7250, 9513, 9912, 20104, 20105, 5113, 5101, 5104, 5119,
     5116, 5122, 5107},
    {9257, 9254, 9260, 9258, 9256, 9259, 9255, 20192, 9261, 7252, 9514, 9914, 20106, 20107, 5114, 5102, 5105, 5120,
     5117, 5123, 5108},
};

// A failed query counts as no support, the same as a value of zero.
bool RenderingSupported()
{
    int32_t value = 0;
    return Host().Application().GetProgramVariable(ProgramVariable::kRenderingSupport, value) && value != 0;
}

}  // namespace

// ---- MaterialTextureViewAdapter ----

int MaterialTextureViewAdapter::FindPopupEntry(const TXString& name)
{
    // Searching from the end lets a texture win over the fixed entries at the top, should it have
    // the same name as one of them. The fallback 0 is the "none" entry.
    for (int i = fPage->GetComboCount(fIds.popup) - 1; i >= 0; --i)
        if (fPage->GetComboTextString(fIds.popup, i).EqualExact(name.view()))
            return i;
    return 0;
}

void MaterialTextureViewAdapter::ShowTextureNames(const std::vector<TXString>& names)
{
    UpdatingGuard guard(fPage);
    // Read before the list is cleared. The selection is remembered by name because indices move:
    // with A and C listed, C is at 3 after the two fixed entries, and once B is listed between
    // them it is at 4. A name that is gone falls back to the "none" entry.
    const int selected = fPage->GetComboIndex(fIds.popup);
    const TXString remembered = selected >= 0 ? fPage->GetComboTextString(fIds.popup, selected) : TXString();
    fPage->ClearCombo(fIds.popup);
    fPage->AddComboEntry(fIds.popup, GetCommonString(kCommonNone2));
    fPage->AddComboEntry(fIds.popup, GetCommonString(kCommonSeparator));
    for (const TXString& name : names)
        if (!name.IsEmpty())
            fPage->AddComboEntry(fIds.popup, name);
    if (!remembered.IsEmpty())
        fPage->SelectComboIndex(fIds.popup, FindPopupEntry(remembered));
}

void MaterialTextureViewAdapter::SetTexts()
{
    fPage->SetItemTextString(fIds.colorLabel, GetDialogControlString(kTextColor));
    fPage->SetItemTextString(fIds.caption, GetDialogControlString(fIds.captionString));
    fPage->SetItemTextString(fIds.others, GetDialogControlString(kTextOthers));
    fPage->SetItemTextString(fIds.rotationLabel, GetDialogControlString(kTextRotation));
}

void MaterialTextureViewAdapter::SetHelpTexts()
{
    for (auto [control, help] : {std::pair<int, int>{fIds.assign, fIds.helpAssign}, {fIds.color, fIds.helpColor},
                                 {fIds.popup, fIds.helpPopup}, {fIds.others, fIds.helpOthers}})
        fPage->AddHelpItem(control, help);
    // The lock and the previews are pictures drawn over hidden statics: their help shows all the same.
    for (auto [control, help] : {std::pair<int, int>{fIds.lock, fIds.helpLock},
                                 {fIds.texturePreview, fIds.helpTexturePreview},
                                 {fIds.colorPreview, fIds.helpColorPreview}})
        fPage->AddHelpItem(control, help, -1, true);
}

void MaterialTextureViewAdapter::AddPictureItems()
{
    fPage->AddPictureItem(new MaterialColorDialogItem(fPage, fIds.colorPreview, this));
    // Kept because UpdateControls enables and disables the padlock; until this has run the pointer
    // is null, which is why it is tested there.
    fLockItem = new LockTexturePictureItem(fPage, fIds.lock, this);
    fPage->AddPictureItem(fLockItem);
}

void MaterialTextureViewAdapter::ShowValues()
{
    UpdatingGuard guard(fPage);
    fPage->SetItemInt(fIds.color, fTexture.GetKind());
    // The texture holds radians and the field shows degrees, so pi/2 appears as 90. A negative
    // rotation is shown as "-" instead of a number.
    const double degrees = fTexture.GetMapping().rotation / kPi * 180;
    if (degrees < 0)
        fPage->SetItemTextString(fIds.rotation, "-");
    else
        fPage->TGSDialog::SetEditReal(fIds.rotation, degrees, false);
    fPage->SelectComboIndex(fIds.popup, FindPopupEntry(fTexture.GetName()));
    fPage->SetCheck(fIds.assign, fAssigned);
}

void MaterialTextureViewAdapter::ReadControls()
{
    // Text without a leading number gives 0. The kind is eight bits wide, so the cast keeps the
    // low byte: 300 would arrive as 44.
    fTexture.SetKind(uint8_t(std::atoi(fPage->GetItemText(fIds.color).Left(4096).c_str())));
    const TXString rotation = fPage->GetItemText(fIds.rotation);
    // Stays 0 when the field is empty or holds "-", so such a field is read as a rotation of 0.
    double degrees = 0;
    if (!rotation.IsEmpty() && !rotation.EqualExact("-"))
        fPage->TGSDialog::GetEditReal(fIds.rotation, degrees, false);
    fTexture.GetMapping().rotation = degrees / 180 * kPi;
    // With nothing selected the index is negative and the name becomes empty. Longer names are cut
    // to kNameMax.
    const int index = fPage->GetComboIndex(fIds.popup);
    fTexture.SetName((index >= 0 ? fPage->GetComboTextString(fIds.popup, index) : TXString()).Left(kNameMax));
    fAssigned = fPage->GetCheck(fIds.assign) != 0;
}

void MaterialTextureViewAdapter::UpdateControls()
{
    MaterialDialogLW* dialog = fPage->GetDialog();
    const bool documentPreset = dialog && dialog->UsesDocumentPreset();
    const bool multi = fPage->IsMultiSelection();
    fPage->ShowItem(fIds.color, true);
    fPage->ShowItem(fIds.colorLabel, true);
    fPage->ShowItem(fIds.assign, multi);
    // In a multi-selection the labels are grey until the assign box is ticked; in a single
    // selection the box plays no part. A document preset greys them in both cases.
    const bool labels = !((!fPage->GetCheck(fIds.assign) && multi) || documentPreset);
    fPage->EnableItem(fIds.caption, labels);
    fPage->EnableItem(fIds.colorLabel, labels);
    // Independent of the assign box on purpose of use: in a multi-selection an unticked section
    // can still be edited, and the edit itself ticks the box through OnValueChanged.
    const bool open = !(IsLocked() || documentPreset);
    fPage->EnableItem(fIds.popup, open);
    fPage->EnableItem(fIds.color, open);
    fPage->EnableItem(fIds.others, open);
    // The padlock can be clicked only in a single selection that does not use the document preset.
    if (fLockItem)
        fPage->EnablePictureItem(fLockItem, !(multi || documentPreset));
}

void MaterialTextureViewAdapter::ToggleLock()
{
    // Changes the section's copy only; the unit group learns of it in StoreValues. The picture and
    // the enabled state both depend on the flag and are refreshed after it.
    fTexture.SetKept(!fTexture.IsKept());
    RedrawLockPicture();
    UpdateControls();
}

void MaterialTextureViewAdapter::ChooseColor()
{
    // UpdateControls does not disable the colour preview, so a click can arrive while the section
    // is locked and has to be turned away here.
    if (IsLocked())
        return;
    const CRect preview = fPage->GetItemClientRect(fIds.colorPreview);
    // The popup opens at the lower left corner of the preview, which is converted because the
    // popup is placed in screen coordinates.
    CPoint corner(preview.left, preview.bottom);
    fPage->ClientToScreen(&corner);
    ColorChoice choice;
    choice.colorA = int16_t(fPage->GetItemInt(fIds.color));
    if (RunColorPopup(nullptr, true, corner.x, corner.y, true, fPage, choice)) {
        // Written without an UpdatingGuard, so a change notice from the field is handled like
        // typing and reaches OnColorChanged.
        fPage->SetItemInt(fIds.color, choice.colorA);
        RedrawColorPreview();
    }
}

void MaterialTextureViewAdapter::RedrawColorPreview() { fPage->RedrawItem(fIds.colorPreview, true); }
void MaterialTextureViewAdapter::RedrawTexturePreview() { fPage->RedrawItem(fIds.texturePreview, true); }
void MaterialTextureViewAdapter::RedrawLockPicture() { fPage->RedrawItem(fIds.lock, true); }

void MaterialTextureViewAdapter::RedrawAll()
{
    RedrawColorPreview();
    RedrawTexturePreview();
    RedrawLockPicture();
}

void MaterialTextureViewAdapter::Draw(CDC* dc)
{
    fPage->PaintColorSwatch(dc, fIds.colorPreview, fIds.color);
    // The texture preview needs both rendering support in the host and textures in the document;
    // otherwise its area is left undrawn here.
    if (RenderingSupported() && ZURuraveVivazazu::DocumentHasTextures())
        fPage->DrawNamedResourcePreview(dc, fIds.texturePreview, fIds.popup);
    // In a multi-selection the padlock is drawn open whatever the section's own lock says.
    const bool closed = !fPage->IsMultiSelection() && IsLocked();
    fPage->DrawTransparentBitmap(dc, CMatTexturTab::kAnchor, fIds.lock, closed ? fIds.lockedBitmap : fIds.openBitmap);
}

// Any edit ticks the box in a multi-selection and clears it in a single one. UpdateControls has to
// follow, since the labels depend on the tick.
void MaterialTextureViewAdapter::OnValueChanged()
{
    fPage->SetCheck(fIds.assign, fPage->IsMultiSelection());
    UpdateControls();
}

void MaterialTextureViewAdapter::OnTextureChosen()
{
    RedrawTexturePreview();
    OnValueChanged();
}

void MaterialTextureViewAdapter::OnColorChanged()
{
    RedrawColorPreview();
    OnValueChanged();
}

void MaterialTextureViewAdapter::OnImportTexture()
{
    const LWTXStringArray names = ChooseTexturesFromLibrary();
    if (names.GetSize() == 0)
        return;
    // Refills the popups of all three sections, so that the new names can be found by the lookup
    // that follows and can be chosen in the other sections too.
    fPage->FillTexturePopups();
    fPage->SelectComboIndex(fIds.popup, FindPopupEntry(names.GetAt(0)));
    // Selecting an entry by program sends no CBN_SELCHANGE, so the steps that follow a user's
    // choice are started by hand.
    OnTextureChosen();
}

// ---- CMatTexturTab ----

const TextureSectionIds& CMatTexturTab::SectionIds(int index) { return kSectionIds[index >= 0 && index < 3 ? index : 0]; }

// The editors and the command handlers keep plain pointers to the sections, so the sections are
// created first and must not be replaced while the page lives. As fEditors is declared after
// fSections, the editors are also destroyed first.
CMatTexturTab::CMatTexturTab(CTabbedDialog* owner) : CMatDialogTab(nullptr, kTemplateId, owner)
{
    for (size_t i = 0; i < 3; ++i) {
        fSections[i] = std::make_unique<MaterialTextureViewAdapter>(this, kSectionIds[i]);
        fEditors[i] = std::make_unique<TextureEditor>(fSections[i].get());
    }
    BeginMessageMap();
    for (size_t i = 0; i < 3; ++i) {
        MaterialTextureViewAdapter* section = fSections[i].get();
        const TextureSectionIds& ids = kSectionIds[i];
        OnCommandId(ids.rotation, ui::EN_CHANGE, [this, section] {
            if (!IsUpdating())
                section->OnValueChanged();
        });
        OnCommandId(ids.popup, ui::CBN_SELCHANGE, [this, section] {
            if (!IsUpdating())
                section->OnTextureChosen();
        });
        OnCommandId(ids.color, ui::EN_CHANGE, [this, section] {
            if (!IsUpdating())
                section->OnColorChanged();
        });
        // Goes straight to UpdateControls: OnValueChanged would set the box from the selection
        // mode and overwrite the user's click.
        OnCommandId(ids.assign, ui::BN_CLICKED, [section] { section->UpdateControls(); });
        OnCommandId(ids.others, ui::BN_CLICKED, [section] { section->OnImportTexture(); });
    }
}

CMatTexturTab::~CMatTexturTab() = default;

bool CMatTexturTab::InitDialog()
{
    for (auto& section : fSections)
        section->SetTexts();
    SetHelpTextItem(-1, kHelpDefault);
    for (auto& section : fSections)
        section->SetHelpTexts();
    // The picture items are created once per page; a second InitDialog would otherwise add another
    // set over the same controls.
    if (!fItemsAdded) {
        for (auto& section : fSections)
            section->AddPictureItems();
        fItemsAdded = true;
    }
    ShowValues();
    UpdateControls();
    for (auto& section : fSections)
        section->RedrawAll();
    OnPresetApplied();
    // Repeated so that the sections' own rules for what is enabled are applied after
    // OnPresetApplied.
    UpdateControls();
    OnShown();
    return true;
}

void CMatTexturTab::FillTexturePopups()
{
    for (auto& editor : fEditors)
        editor->FillTextureList();
}

void CMatTexturTab::ShowValues()
{
    // Comes first because each section then looks up its texture's name in the filled popup; a
    // name not listed would show as "none".
    FillTexturePopups();
    for (auto& section : fSections)
        section->ShowValues();
}

void CMatTexturTab::ReadControls()
{
    for (auto& section : fSections)
        section->ReadControls();
}

void CMatTexturTab::UpdateControls()
{
    for (auto& section : fSections)
        section->UpdateControls();
}

void CMatTexturTab::Draw(CDC* dc)
{
    for (auto& section : fSections)
        section->Draw(dc);
}

void CMatTexturTab::StoreValues()
{
    if (!fUnitGroup)
        return;
    // The sections' copies lag behind the controls until they are read, so this has to precede
    // both the flags and the textures.
    ReadControls();
    fUnitGroup->SetTextureFlags(fSections[0]->IsAssigned(), fSections[1]->IsAssigned(), fSections[2]->IsAssigned());
    for (int i = 0; i < 3; ++i)
        fUnitGroup->SetTexture(i, fSections[size_t(i)]->GetTexture());
}

void CMatTexturTab::SetGroup(UnitGroup* group)
{
    fUnitGroup = group;
    ShowGroup();
}

// Loads textures and assigned flags from the group and shows them. Without a group the sections
// keep what they held and are merely shown again.
void CMatTexturTab::ShowGroup()
{
    if (fUnitGroup) {
        for (int i = 0; i < 3; ++i)
            fEditors[size_t(i)]->SetTexture(fUnitGroup->GetTexture(i));
        bool flags[3] = {false, false, false};
        fUnitGroup->GetTextureFlags(flags[0], flags[1], flags[2]);
        for (size_t i = 0; i < 3; ++i)
            fSections[i]->SetAssigned(flags[i]);
    }
    ShowValues();
    UpdateControls();
    for (auto& section : fSections)
        section->RedrawAll();
    OnPresetApplied();
}

// Fetches the textures but not the assigned flags, which stay as the sections last held them.
void CMatTexturTab::UpdateFromUnitGroup()
{
    if (!fUnitGroup)
        return;
    for (int i = 0; i < 3; ++i)
        fEditors[size_t(i)]->SetTexture(fUnitGroup->GetTexture(i));
    ShowValues();
}

void CMatTexturTab::SetMultiSelection(bool multi)
{
    // Leaving a multi-selection clears the assign boxes. The sections' assigned flags follow when
    // the controls are next read.
    if (!multi)
        for (auto& section : fSections) {
            SetCheck(section->GetIds().assign, false);
            section->UpdateControls();
        }
    // Set before the calls below, because the sections ask IsMultiSelection both for their enabled
    // state and for the padlock's picture.
    fMulti = multi;
    UpdateControls();
    for (auto& section : fSections)
        section->RedrawLockPicture();
}

void CMatTexturTab::OnPresetRead()
{
    ZURuraveVivazazu* textures = ZURuraveVivazazu::GetInstance();
    // The shared texture list is emptied and loaded anew before the popups are filled from it. A
    // popup's selection survives if its name is still listed.
    textures->Clear();
    textures->Load();
    FillTexturePopups();
}

void CMatTexturTab::OnShown() { FocusItem(SectionIds(kOuter).rotation, true); }
