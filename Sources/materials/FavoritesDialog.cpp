/*
 * Puts a pull-down of favourites, a name field and two buttons on screen and leaves the decisions
 * to a presenter. Control events go from the dialog to the presenter, which answers through the
 * view interface that the dialog's constructor handed it. The presenter casts its view and model
 * to the concrete types set up in ShowMaterialFavoritesDialog, so it must not be paired with other
 * ones. Presenter and model have to outlive the dialog.
 */
#include "materials/FavoritesDialog.h"

#include "materials/MatSaveDialog.h"
#include "materials/MaterialDialogFavorites.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {
const char* const kPartMaterialsFolder = "MiscPartMaterials";
const char* const kPartMaterialsDefaultFile = "MiscPartMaterial.txt";
}  // namespace

// ---- FavoritesDialog ----

FavoritesDialog::FavoritesDialog(FavoritesPresenter& presenter)
    : fLabel(kLabel), fPopup(kPopup), fName(kName), fSave(kSave), fEdit(kEdit), fPresenter(presenter)
{
    fPresenter.SetView(this);
}

// Once the view is null, the presenter's own checks end ApplyValues and RunSaveDialog early
// instead of reaching a destroyed dialog.
FavoritesDialog::~FavoritesDialog() { fPresenter.SetView(nullptr); }

bool FavoritesDialog::CreateDialogLayout()
{
    if (!CreateDialog("Choose Favorite", "OK", "Cancel"))
        return false;
    // The chain stops at the first control that cannot be created; the layout calls below need all
    // five.
    if (!fLabel.CreateControl(this, "Favorites:", kLayoutDefaultWidth) || !fPopup.CreateControl(this, 50) ||
        !fName.CreateControl(this, TXString(), 30) || !fSave.CreateControl(this, "Save") ||
        !fEdit.CreateControl(this, "Edit"))
        return false;
    SetFirstLayoutItem(kLabel);
    SetBelowItem(kLabel, kPopup);
    SetBelowItem(kPopup, kName);
    SetRightItem(kPopup, kSave);
    SetRightItem(kSave, kEdit);
    return true;
}

void FavoritesDialog::OnInitializeContent() { fPresenter.UpdateView(); }

void FavoritesDialog::OnControlEventWithData(int32_t controlId, intptr_t data)
{
    switch (controlId) {
    case kPopup: fPresenter.ShowFavorite(static_cast<int16_t>(data)); break;
    case kSave: fPresenter.RunSaveDialog(); break;
    case kEdit: fPresenter.RunEditDialog(); break;
    default: break;
    }
}

int16_t FillFavoritesMenu(VWFC::VWUI::VWPullDownMenuCtrl& menu, const TXStringArray& names)
{
    // Without this, a second fill such as the one after Edit would append the names again.
    menu.Clear();
    for (const TXString& name : names)
        menu.AddItem(name);
    return static_cast<int16_t>(names.GetSize());
}

int16_t FavoritesDialog::SetFavorites(const TXStringArray& names) { return FillFavoritesMenu(fPopup, names); }

void FavoritesDialog::SelectFavorite(int16_t index) { fPopup.SelectItem(index); }

// ---- VectorworksFavoritesPresenter ----

void VectorworksFavoritesPresenter::ApplyValues(IFavoriteValues* values)
{
    if (auto* dialog = static_cast<FavoritesDialog*>(GetView()); dialog && values)
        dialog->SetFavoriteName(values->values.description);
}

void VectorworksFavoritesPresenter::RunSaveDialog()
{
    auto* dialog = static_cast<FavoritesDialog*>(GetView());
    auto* model = static_cast<MaterialDialogFavoritesModel*>(GetModel());
    if (!dialog || !model)
        return;
    // Only the description is filled in; the other values stay as MaterialDialogValues constructs
    // them.
    MaterialDialogValues values;
    values.description = dialog->GetFavoriteName();
    const TXString proposed = model->GetCurrentName();
    MatSaveDialog save(GetInstalledHost(), TXString(), &proposed, model->GetFolderName());
    if (save.DoModal() != 1)
        return;
    if (save.GetSaveAsDefault())
        SaveDefaultFavorite(values);
    else
        SaveFavorite(save.GetName(), values);
}

void VectorworksFavoritesPresenter::RunEditDialog()
{
    auto* model = static_cast<MaterialDialogFavoritesModel*>(GetModel());
    if (!model)
        return;
    RunFavoritesManager(model->GetFolderName());
    // The model is not reloaded: the pull-down keeps listing the favourites as loaded.
    UpdateView();
}

void ShowMaterialFavoritesDialog()
{
    VectorworksFavoritesPresenter presenter;
    MaterialDialogFavoritesModel model(kPartMaterialsDefaultFile, kPartMaterialsFolder);
    model.Load();
    presenter.SetModel(&model);
    // Declared last and so destroyed first, because its destructor still calls the presenter. The
    // model is loaded before, since opening the dialog fills the pull-down from it.
    FavoritesDialog dialog(presenter);
    dialog.Run();
}
