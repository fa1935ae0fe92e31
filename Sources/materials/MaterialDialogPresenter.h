#pragma once
// The material chooser's presenter: holds the values being edited and the three section switches, fills
// the view and reads it back, runs the catalogue pickers, looks typed ids up in the catalogue and turns
// texture popup texts into texture choices and back.

#include <array>
#include <cstdint>

#include "interfaces/MaterialInterfaces.h"
#include "materials/IMaterialDialogView.h"

// Control ids of the chooser's dialog the presenter answers.
enum : int32_t {
    kMaterialBoardButton = 15, kMaterialBoardField = 16, kMaterialBoardPopup = 17,
    kMaterialCovering1Button = 20, kMaterialCovering1Field = 21, kMaterialCovering1Popup = 22,
    kMaterialCovering2Button = 25, kMaterialCovering2Field = 26, kMaterialCovering2Popup = 27,
    kMaterialEdgeButton = 30, kMaterialEdgeField = 31, kMaterialEdgePopup = 32,
    kMaterialLaminate1Button = 35, kMaterialLaminate2Button = 39, kMaterialLaminate3Button = 43,
    kMaterialFavoritesPopup = 48, kMaterialFavoritesSave = 49, kMaterialFavoritesEdit = 50,
};

// A popup id of a row without texture popup.
constexpr int kNoTexturePopup = -1;

extern const char* const kTextureDiffersText;  // "---"

// The kind of a chosen texture relative to a class: 2 when it differs from the class's texture and the
// document or the texture libraries provide it (it is imported), otherwise 1.
int32_t GetClassTextureKind(const TXString& className, const TXString& textureName);

class MaterialDialogPresenter {
public:
    explicit MaterialDialogPresenter(MaterialDialogValues& model) : fModel(model) {}
    virtual ~MaterialDialogPresenter() = default;

    void HideCoverings() { fCoverings = false; }
    void HideEdge() { fEdge = false; }
    void HideTextures() { fTextures = false; }
    bool HasCoverings() const { return fCoverings; }
    bool HasEdge() const { return fEdge; }
    bool HasTextures() const { return fTextures; }
    void SetView(IMaterialDialogView* view) { fView = view; }

    void ShowModel();
    void StoreModel();
    void ShowValues(const MaterialDialogValues& values);
    void ReadValues(MaterialDialogValues& values);
    // A named texture that cannot be provided becomes the class texture.
    void CheckTextures(LayerTextures& textures);

    TXString GetTextureText(int32_t kind, const TXString& name);
    int32_t GetTextureKind(const TXString& text);
    void UpdateTexturePopup(int popupId, const TXString& text);
    void ShowBoardTexture(const TXString& name) { ShowLayerTexture(kLayerBoard, name); }
    void ShowCovering1Texture(const TXString& name) { ShowLayerTexture(kLayerCovering1, name); }
    void ShowCovering2Texture(const TXString& name) { ShowLayerTexture(kLayerCovering2, name); }
    void ShowEdgeTexture(const TXString& name) { ShowLayerTexture(kLayerEdge, name); }

    void ChooseBoard();
    void ChooseCovering1() { ChooseCovering(kLayerCovering1); }
    void ChooseCovering2() { ChooseCovering(kLayerCovering2); }
    void ChooseEdge();
    void ChooseLaminate1() { ChooseLaminate(1); }
    void ChooseLaminate2() { ChooseLaminate(2); }
    void ChooseLaminate3() { ChooseLaminate(3); }
    // Only for the event data value 0.
    void LookUpBoard(intptr_t data) { LookUp(kLayerBoard, data); }
    void LookUpCovering1(intptr_t data) { LookUp(kLayerCovering1, data); }
    void LookUpCovering2(intptr_t data) { LookUp(kLayerCovering2, data); }
    void LookUpEdge(intptr_t data) { LookUp(kLayerEdge, data); }
    void OnTextureChosen(int popupId);
    void OnOK() { StoreModel(); }

    // The view's control events (control id, event data).
    void OnControlEvent(int32_t controlId, intptr_t data);
    // The favourites row's controls: the favourites presenter handles them first.
    void OnFavoriteChosen(int32_t /*controlId*/, intptr_t /*data*/) {}
    void OnFavoriteSaved(int32_t /*controlId*/, intptr_t /*data*/) {}
    void OnFavoritesEdited(int32_t /*controlId*/, intptr_t /*data*/) {}

    const MaterialDialogValues& GetModel() const { return fModel; }

private:
    void ShowLayerTexture(int layer, const TXString& name);
    void ChooseCovering(int layer);
    void ChooseLaminate(int step);
    void LookUp(int layer, intptr_t data);
    void SetLayerThickness(int layer, double thickness);
    // The popup's selection as last filled or chosen, for a library choice that brings nothing.
    void RememberChoice(int popupId);
    TXString LastChoice(int popupId) const;

    IMaterialDialogView* fView = nullptr;
    MaterialDialogValues& fModel;
    bool fCoverings = true;
    bool fEdge = true;
    bool fTextures = true;
    std::array<TXString, kLayerCount> fLastChoices;
};
