/*
 * Moves the material values of a dialog between fModel and the view, and answers the view's
 * events. Each layer's texture is held as a kind with a name but shown as a popup text, so
 * GetTextureText and GetTextureKind translate in opposite directions. Pickers and table look-ups
 * write their results into the view's fields; StoreModel takes them from there into the model.
 * fLastChoices remembers a popup's last entry, so that a cancelled library choice can go back to
 * it. Coverings and edge are shown and read only when their flags are set.
 */
#include "materials/MaterialDialogPresenter.h"

#include <memory>

#include "database/tables/Kanten.h"
#include "hostobjects/objects/LibraryImport.h"
#include "hostobjects/objects/VWTextures.h"
#include "materials/MaterialAuswahlDialog.h"
#include "materials/ResourceLibraryChoosers.h"
#include "model/materials/Belaege.h"
#include "model/materials/Platten.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostResources.h"

// GetTextureKind recognises this text as the mixed state, so an entry with it is not taken as a
// texture name.
const char* const kTextureDiffersText = "---";

namespace {

constexpr int16_t kTextureResourceKind = MaterialAuswahlDialog::kTextureKind;

int PopupOfLayer(int layer)
{
    switch (layer) {
    case kLayerBoard: return kMaterialBoardPopup;
    case kLayerCovering1: return kMaterialCovering1Popup;
    case kLayerCovering2: return kMaterialCovering2Popup;
    case kLayerEdge: return kMaterialEdgePopup;
    default: return kNoTexturePopup;
    }
}

// The name of the texture the class carries; empty when it carries none or does not exist.
TXString ClassTextureName(const TXString& className)
{
    IHostClasses& classes = Host().Classes();
    const int32_t index = classes.FindClass(className);
    int32_t reference = 0, unused = 0;
    // The tests run from left to right: an unknown class is not asked for its setting, and a
    // reference of 0 or below counts as no texture.
    if (index < 0 || !classes.GetClassSetting(index, ClassManagerSetting::kTexturesFirst, reference, unused) ||
        reference <= 0)
        return TXString();
    return Host().Resources().GetTextureName(reference);
}

}  // namespace

// A name is kept as a texture of its own only if it differs from the class's texture and the
// library has it. With a class carrying Oak, OAK gives the class kind; Beech gives the named kind
// if the library has it, otherwise the class kind.
int32_t GetClassTextureKind(const TXString& className, const TXString& textureName)
{
    if (!textureName.EqualNoCase(ClassTextureName(className).view()) &&
        GetLibraryResource(kTextureResourceKind, textureName))
        return kTextureNamed;
    return kTextureOfClass;
}

// ---- values ----

void MaterialDialogPresenter::ShowModel()
{
    // The copy keeps the values steady while the fields are filled, even if a setter of the view
    // leads back into StoreModel.
    const MaterialDialogValues copy = fModel;
    ShowValues(copy);
}

void MaterialDialogPresenter::StoreModel()
{
    MaterialDialogValues values;
    ReadValues(values);
    fModel = values;
}

void MaterialDialogPresenter::ShowValues(const MaterialDialogValues& v)
{
    if (!fView)
        return;
    fView->SetDescription(v.description);
    fView->SetBoard(v.board);
    fView->SetBoardThickness(v.boardThickness);
    fView->SetBoardTexture(GetTextureText(v.textures[kLayerBoard].kind, v.textures[kLayerBoard].texture));
    if (fCoverings) {
        fView->SetCovering1(v.covering1);
        fView->SetCovering1Thickness(v.covering1Thickness);
        fView->SetCovering1Texture(
            GetTextureText(v.textures[kLayerCovering1].kind, v.textures[kLayerCovering1].texture));
        fView->SetCovering2(v.covering2);
        fView->SetCovering2Thickness(v.covering2Thickness);
        fView->SetCovering2Texture(
            GetTextureText(v.textures[kLayerCovering2].kind, v.textures[kLayerCovering2].texture));
    }
    if (fEdge) {
        fView->SetEdge(v.edge);
        fView->SetEdgeThickness(v.edgeThickness);
        fView->SetEdgeTexture(GetTextureText(v.textures[kLayerEdge].kind, v.textures[kLayerEdge].texture));
    }
    fView->SetLaminate1(v.laminate1);
    fView->SetLaminate2(v.laminate2);
    fView->SetLaminate3(v.laminate3);
    fView->SetNote(v.note);
}

void MaterialDialogPresenter::ReadValues(MaterialDialogValues& v)
{
    if (!fView)
        return;
    // The popup text is stored whatever the kind. For the class, none and mixed kinds it is no
    // resource name, and GetTextureText ignores it when the values are shown again.
    auto readTexture = [this](TextureChoice& choice, const TXString& text) {
        choice.texture = text;
        choice.kind = GetTextureKind(text);
    };
    v.description = fView->GetDescription();
    v.board = fView->GetBoard();
    v.boardThickness = fView->GetBoardThickness();
    readTexture(v.textures[kLayerBoard], fView->GetBoardTexture());
    if (fCoverings) {
        v.covering1 = fView->GetCovering1();
        v.covering1Thickness = fView->GetCovering1Thickness();
        v.covering2 = fView->GetCovering2();
        v.covering2Thickness = fView->GetCovering2Thickness();
        readTexture(v.textures[kLayerCovering1], fView->GetCovering1Texture());
        readTexture(v.textures[kLayerCovering2], fView->GetCovering2Texture());
    }
    if (fEdge) {
        v.edge = fView->GetEdge();
        v.edgeThickness = fView->GetEdgeThickness();
        readTexture(v.textures[kLayerEdge], fView->GetEdgeTexture());
    }
    v.laminate1 = fView->GetLaminate1();
    v.laminate2 = fView->GetLaminate2();
    v.laminate3 = fView->GetLaminate3();
    v.note = fView->GetNote();
}

void MaterialDialogPresenter::CheckTextures(LayerTextures& textures)
{
    // Only the kind changes; the missing name stays in the entry. The other kinds name no resource
    // and need no look-up.
    for (TextureChoice& choice : textures)
        if (choice.kind == kTextureNamed && !GetLibraryResource(kTextureResourceKind, choice.texture))
            choice.kind = kTextureOfClass;
}

// ---- textures ----

TXString MaterialDialogPresenter::GetTextureText(int32_t kind, const TXString& name)
{
    switch (kind) {
    case kTextureOfClass: return fView ? fView->GetClassTextureText() : TXString();
    case kTextureNone: return fView ? fView->GetNoTextureText() : TXString();
    case kTextureDiffers: return kTextureDiffersText;
    default: return name;
    }
}

// Undoes GetTextureText: the special texts are compared without regard to case, and what matches
// none of them is a texture name. Without a view only the mixed text can be recognised.
int32_t MaterialDialogPresenter::GetTextureKind(const TXString& text)
{
    if (fView && text.EqualNoCase(fView->GetClassTextureText().view()))
        return kTextureOfClass;
    if (text.EqualNoCase(kTextureDiffersText))
        return kTextureDiffers;
    if (fView && text.EqualNoCase(fView->GetNoTextureText().view()))
        return kTextureNone;
    return kTextureNamed;
}

void MaterialDialogPresenter::UpdateTexturePopup(int popupId, const TXString& text)
{
    if (popupId == kNoTexturePopup || !fView)
        return;
    // An empty text means keep the present choice, which must be read before the popup is filled
    // anew.
    const TXString selected = text.IsEmpty() ? fView->GetTextureChoice(popupId) : text;
    LWTXStringArray entries;
    // The mixed entry is offered only while it is the selected one. With three names from
    // VWTextures the popup has six entries, or seven with it; the entry for other textures is
    // last.
    if (selected.EqualNoCase(kTextureDiffersText))
        entries.Append(kTextureDiffersText);
    entries.Append(fView->GetNoTextureText());
    entries.Append(fView->GetClassTextureText());
    entries.AppendAll(VWTextures());
    entries.Append(fView->GetOtherTexturesText());
    fView->FillTexturePopup(popupId, entries, selected);
    RememberChoice(popupId);
}

void MaterialDialogPresenter::RememberChoice(int popupId)
{
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (PopupOfLayer(layer) == popupId)
            fLastChoices[layer] = fView->GetTextureChoice(popupId);
}

TXString MaterialDialogPresenter::LastChoice(int popupId) const
{
    for (int layer = 0; layer < kLayerCount; ++layer)
        if (PopupOfLayer(layer) == popupId)
            return fLastChoices[layer];
    return TXString();
}

void MaterialDialogPresenter::ShowLayerTexture(int layer, const TXString& name)
{
    if (!fView)
        return;
    // The name is weighed against the texture of the layer's class, so a material whose texture
    // the class already carries shows the class entry and not the name.
    const TXString text = GetTextureText(GetClassTextureKind(fModel.layerClasses[layer], name), name);
    switch (layer) {
    case kLayerBoard: fView->SetBoardTexture(text); break;
    case kLayerCovering1: fView->SetCovering1Texture(text); break;
    case kLayerCovering2: fView->SetCovering2Texture(text); break;
    case kLayerEdge: fView->SetEdgeTexture(text); break;
    default: break;
    }
}

void MaterialDialogPresenter::OnTextureChosen(int popupId)
{
    if (!fView)
        return;
    const TXString chosen = fView->GetTextureChoice(popupId);
    // The entry for other textures is a command, not a texture, and is not remembered here; that
    // leaves the previous choice in fLastChoices for a cancelled library choice.
    if (!chosen.EqualNoCase(fView->GetOtherTexturesText().view())) {
        RememberChoice(popupId);
        return;
    }
    const LWTXStringArray names = ChooseTexturesFromLibrary();
    if (names.GetSize() == 0) {
        // Nothing chosen: back to the entry before "Others...", which is no texture of that name.
        fView->SetTextureChoice(popupId, LastChoice(popupId));
        return;
    }
    // The popups are refreshed first, so that the new texture can be an entry when it is selected.
    // If several were chosen, only the first is selected here.
    fView->RefreshTexturePopups();
    fView->SetTextureChoice(popupId, names.GetAt(0));
}

// ---- pickers and look-ups ----

void MaterialDialogPresenter::ChooseBoard()
{
    if (!fView)
        return;
    // Cancelling the picker leaves all fields as they were. The texture follows the board only
    // when fTextures is set.
    PlattenAuswahlDialog picker(fView->GetBoard(), fView->GetBoardThickness());
    if (!picker.Run())
        return;
    fView->SetBoard(picker.GetSelection());
    fView->SetBoardThickness(picker.GetThickness());
    if (fTextures) {
        ShowBoardTexture(picker.GetTexture());
        fView->RefreshTexturePopups();
    }
}

void MaterialDialogPresenter::ChooseCovering(int layer)
{
    if (!fView)
        return;
    // Any layer other than kLayerCovering1 is treated as the second covering.
    const bool first = layer == kLayerCovering1;
    BelagAuswahlDialog picker(first ? fView->GetCovering1() : fView->GetCovering2());
    if (!picker.Run())
        return;
    if (first) {
        fView->SetCovering1(picker.GetSelection());
        fView->SetCovering1Thickness(picker.GetThickness());
    } else {
        fView->SetCovering2(picker.GetSelection());
        fView->SetCovering2Thickness(picker.GetThickness());
    }
    if (fTextures) {
        ShowLayerTexture(layer, picker.GetTexture());
        fView->RefreshTexturePopups();
    }
}

void MaterialDialogPresenter::ChooseEdge()
{
    if (!fView)
        return;
    KantenAuswahlDialog picker(fView->GetEdge(), 0);
    if (!picker.Run())
        return;
    fView->SetEdge(picker.GetSelection());
    fView->SetEdgeThickness(picker.GetThickness());
    if (fTextures) {
        ShowEdgeTexture(picker.GetTexture());
        fView->RefreshTexturePopups();
    }
}

void MaterialDialogPresenter::ChooseLaminate(int step)
{
    if (!fView)
        return;
    // Steps 1 and 2 are the first two laminates, any other step the third. Only the name is taken
    // over from the picker.
    const TXString current = step == 1 ? fView->GetLaminate1() : step == 2 ? fView->GetLaminate2() : fView->GetLaminate3();
    BeschichtungenAuswahlDialog picker(current);
    if (!picker.Run())
        return;
    if (step == 1)
        fView->SetLaminate1(picker.GetSelection());
    else if (step == 2)
        fView->SetLaminate2(picker.GetSelection());
    else
        fView->SetLaminate3(picker.GetSelection());
}

// Does not test fView, so callers must have done it, as LookUp does. An unknown layer is ignored.
void MaterialDialogPresenter::SetLayerThickness(int layer, double thickness)
{
    switch (layer) {
    case kLayerBoard: fView->SetBoardThickness(thickness); break;
    case kLayerCovering1: fView->SetCovering1Thickness(thickness); break;
    case kLayerCovering2: fView->SetCovering2Thickness(thickness); break;
    case kLayerEdge: fView->SetEdgeThickness(thickness); break;
    default: break;
    }
}

// Completes a layer from the name in its field: the table matching the layer gives thickness and
// texture. For the second covering, its text is searched in Belaege and only that layer's
// thickness is set. Nothing happens when data is not 0.
void MaterialDialogPresenter::LookUp(int layer, intptr_t data)
{
    if (data != 0 || !fView)
        return;
    std::unique_ptr<SQLiteRowPriceTable> table;
    TXString id;
    int16_t textureColumn = 0;
    switch (layer) {
    case kLayerBoard:
        table = std::make_unique<Platten>();
        id = fView->GetBoard();
        textureColumn = Platten::kTexture;
        break;
    case kLayerCovering1:
    case kLayerCovering2:
        table = std::make_unique<Belaege>();
        id = layer == kLayerCovering1 ? fView->GetCovering1() : fView->GetCovering2();
        textureColumn = Belaege::kTexture;
        break;
    default:
        table = std::make_unique<Kanten>();
        id = fView->GetEdge();
        textureColumn = Kanten::kTexture;
        break;
    }
    // A text without a record stays in the field, and thickness and texture keep their values.
    if (!table->FindById(id))
        return;
    SetLayerThickness(layer, table->GetThickness());
    if (fTextures)
        ShowLayerTexture(layer, table->GetText(textureColumn));
}

// ---- events ----

void MaterialDialogPresenter::OnControlEvent(int32_t controlId, intptr_t data)
{
    switch (controlId) {
    case kMaterialBoardButton: ChooseBoard(); break;
    case kMaterialCovering1Button: ChooseCovering1(); break;
    case kMaterialCovering2Button: ChooseCovering2(); break;
    case kMaterialEdgeButton: ChooseEdge(); break;
    case kMaterialLaminate1Button: ChooseLaminate1(); break;
    case kMaterialLaminate2Button: ChooseLaminate2(); break;
    case kMaterialLaminate3Button: ChooseLaminate3(); break;
    case kMaterialBoardField: LookUpBoard(data); break;
    case kMaterialCovering1Field: LookUpCovering1(data); break;
    case kMaterialCovering2Field: LookUpCovering2(data); break;
    case kMaterialEdgeField: LookUpEdge(data); break;
    // One handler serves the four popups: the control's id is the popup id by which RememberChoice
    // finds the layer.
    case kMaterialBoardPopup:
    case kMaterialCovering1Popup:
    case kMaterialCovering2Popup:
    case kMaterialEdgePopup: OnTextureChosen(controlId); break;
    case kMaterialFavoritesPopup: OnFavoriteChosen(controlId, data); break;
    case kMaterialFavoritesSave: OnFavoriteSaved(controlId, data); break;
    case kMaterialFavoritesEdit: OnFavoritesEdited(controlId, data); break;
    default: break;
    }
}
