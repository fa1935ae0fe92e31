#pragma once
// The plain favourites dialog over the part materials' favourites: a pull-down of the favourites, a name
// field and the buttons Save and Edit; the smallest complete use of the favourites framework.

#include "materials/Favorites.h"
#include "ui/VWControl.h"

// Replaces a pull-down's entries by the names; answers their number.
int16_t FillFavoritesMenu(VWFC::VWUI::VWPullDownMenuCtrl& menu, const TXStringArray& names);

class FavoritesDialog : public VWFC::VWUI::VWComplexDialog, public IFavoritesView {
public:
    enum : int32_t { kLabel = 3, kPopup = 4, kName = 5, kSave = 6, kEdit = 7 };

    explicit FavoritesDialog(FavoritesPresenter& presenter);
    ~FavoritesDialog() override;

    int32_t Run() { return RunDialogLayout("FavoritesDialog"); }
    TXString GetFavoriteName() const { return fName.GetText(); }
    void SetFavoriteName(const TXString& text) { fName.SetText(text); }

    int16_t SetFavorites(const TXStringArray& names) override;
    void SelectFavorite(int16_t index) override;

protected:
    bool CreateDialogLayout() override;
    void OnInitializeContent() override;
    void OnControlEventWithData(int32_t controlId, intptr_t data) override;

private:
    VWFC::VWUI::VWStaticTextCtrl fLabel;
    VWFC::VWUI::VWPullDownMenuCtrl fPopup;
    VWFC::VWUI::VWEditTextCtrl fName;
    VWFC::VWUI::VWPushButtonCtrl fSave;
    VWFC::VWUI::VWPushButtonCtrl fEdit;
    FavoritesPresenter& fPresenter;
};

// Shows a chosen favourite's description in the name field and saves the name field as a description.
class VectorworksFavoritesPresenter : public FavoritesPresenter {
public:
    void RunSaveDialog() override;
    void RunEditDialog() override;
    void ApplyValues(IFavoriteValues* values) override;
};

// The dialog over the folder "MiscPartMaterials" with the default file "MiscPartMaterial.txt".
void ShowMaterialFavoritesDialog();
