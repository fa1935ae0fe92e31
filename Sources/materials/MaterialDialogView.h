#pragma once
// The material chooser's dialog: a favourites row, a "Construction" box with the description and one row
// per material (board, two coverings, edging, three finishings), and a note box. It owns no values: the
// presenter fills and reads it through IMaterialDialogView, the favourites presenter fills its favourites
// popup through IFavoritesView, and every control event goes to one of the two.

#include <array>
#include <cstdint>
#include <memory>

#include "dialogs/LWVWUIImageButtonControl.h"
#include "materials/Favorites.h"
#include "materials/IMaterialDialogView.h"
#include "ui/VWControl.h"

class MaterialDialogPresenter;

// One material row: an unframed group with a label, an image button that opens a picker, the id field and,
// for the board, the coverings and the edging, a texture popup (id -1: none).
class ChooseMaterialGroupCtrl : public VWFC::VWUI::VWGroupBoxCtrl {
public:
    ChooseMaterialGroupCtrl(MaterialDialogPresenter& presenter, int32_t groupId, int32_t labelId, int32_t buttonId,
                            int32_t fieldId, int32_t popupId = -1);
    ~ChooseMaterialGroupCtrl() override;

    // Creates every part even when one fails; false when any failed.
    bool Create(VWFC::VWUI::VWDialog* dialog, const TXString& label, const TXString& imagePath, int16_t fieldWidth,
                int16_t popupWidth);
    void AddToLayout();
    void SetHelpTexts(const TXString& button, const TXString& field, const TXString& popup);
    void SetText(const TXString& text) { fField.SetText(text); }
    TXString GetText() const { return fField.GetText(); }
    void SetTexture(const TXString& text) { RefreshTexturePopup(text); }
    // An empty text keeps the popup's current choice.
    void RefreshTexturePopup(const TXString& text);
    // Selects the last entry equal to the text (case ignored), the first when none is.
    void FillTexturePopup(const LWTXStringArray& entries, const TXString& selected);
    TXString GetTexture() const;
    void AlignButton(int16_t group);
    void AlignField(int16_t group);
    void AlignPopup(int16_t group);

    bool HasPopup() const { return fPopup.GetControlID() != -1; }
    int32_t GetPopupId() const { return fPopup.GetControlID(); }

private:
    VWFC::VWUI::VWStaticTextCtrl fLabel;
    LWVWUIImageButtonControl fButton;
    VWFC::VWUI::VWEditTextCtrl fField;
    VWFC::VWUI::VWPullDownMenuCtrl fPopup;
    MaterialDialogPresenter& fPresenter;
};

class MaterialDialogView : public VWFC::VWUI::VWComplexDialog, public IMaterialDialogView, public IFavoritesView {
public:
    MaterialDialogView(MaterialDialogPresenter& presenter, FavoritesPresenter& favorites);
    ~MaterialDialogView() override;

    // Runs the dialog modally; 1 for OK.
    int32_t Run() { return RunDialogLayout("MaterialDialogView"); }

    // IMaterialDialogView.
    void SetDescription(const TXString& text) override { fDescription.SetText(text); }
    void SetBoard(const TXString& text) override { fBoard.SetText(text); }
    void SetBoardThickness(double value) override { fThickness[0] = value; }
    void SetBoardTexture(const TXString& text) override { fBoard.SetTexture(text); }
    void SetCovering1(const TXString& text) override { fCovering1.SetText(text); }
    void SetCovering1Thickness(double value) override { fThickness[1] = value; }
    void SetCovering1Texture(const TXString& text) override { fCovering1.SetTexture(text); }
    void SetCovering2(const TXString& text) override { fCovering2.SetText(text); }
    void SetCovering2Thickness(double value) override { fThickness[2] = value; }
    void SetCovering2Texture(const TXString& text) override { fCovering2.SetTexture(text); }
    void SetEdge(const TXString& text) override { fEdge.SetText(text); }
    void SetEdgeThickness(double value) override { fThickness[3] = value; }
    void SetEdgeTexture(const TXString& text) override { fEdge.SetTexture(text); }
    void SetLaminate1(const TXString& text) override { fLaminate1.SetText(text); }
    void SetLaminate2(const TXString& text) override { fLaminate2.SetText(text); }
    void SetLaminate3(const TXString& text) override { fLaminate3.SetText(text); }
    void SetNote(const TXString& text) override { fNote.SetText(text); }
    void RefreshTexturePopups() override;
    TXString GetNoTextureText() override;
    TXString GetClassTextureText() override;
    TXString GetOtherTexturesText() override;
    TXString GetTextureChoice(int popupId) override;
    void FillTexturePopup(int popupId, const LWTXStringArray& entries, const TXString& selected) override;
    void SetTextureChoice(int popupId, const TXString& text) override;
    TXString GetDescription() override { return fDescription.GetText(); }
    TXString GetBoard() override { return fBoard.GetText(); }
    double GetBoardThickness() override { return fThickness[0]; }
    TXString GetBoardTexture() override { return fBoard.GetTexture(); }
    TXString GetCovering1() override { return fCovering1.GetText(); }
    double GetCovering1Thickness() override { return fThickness[1]; }
    TXString GetCovering1Texture() override { return fCovering1.GetTexture(); }
    TXString GetCovering2() override { return fCovering2.GetText(); }
    double GetCovering2Thickness() override { return fThickness[2]; }
    TXString GetCovering2Texture() override { return fCovering2.GetTexture(); }
    TXString GetEdge() override { return fEdge.GetText(); }
    double GetEdgeThickness() override { return fThickness[3]; }
    TXString GetEdgeTexture() override { return fEdge.GetTexture(); }
    TXString GetLaminate1() override { return fLaminate1.GetText(); }
    TXString GetLaminate2() override { return fLaminate2.GetText(); }
    TXString GetLaminate3() override { return fLaminate3.GetText(); }
    TXString GetNote() override { return fNote.GetText(); }

    // IFavoritesView: the favourites popup.
    int16_t SetFavorites(const TXStringArray& names) override;
    void SelectFavorite(int16_t index) override;

protected:
    bool CreateDialogLayout() override;
    void OnInitializeContent() override;
    void OnDefaultButtonEvent() override;
    void OnControlEventWithData(int32_t controlId, intptr_t data) override;

private:
    ChooseMaterialGroupCtrl* RowOfPopup(int popupId);
    void SetHelpTexts();

    MaterialDialogPresenter& fPresenter;
    FavoritesPresenter& fFavorites;
    VWFC::VWUI::VWGroupBoxCtrl fConstruction;
    VWFC::VWUI::VWStaticTextCtrl fDescriptionLabel;
    VWFC::VWUI::VWEditTextCtrl fDescription;
    VWFC::VWUI::VWGroupBoxCtrl fNoteGroup;
    VWFC::VWUI::VWEditTextCtrl fNote;
    VWFC::VWUI::VWStaticTextCtrl fFavoriteLabel;
    VWFC::VWUI::VWPullDownMenuCtrl fFavoritePopup;
    VWFC::VWUI::VWPushButtonCtrl fFavoriteSave;
    VWFC::VWUI::VWPushButtonCtrl fFavoriteEdit;
    VWFC::VWUI::VWGroupBoxCtrl fFavoriteGroup;
    ChooseMaterialGroupCtrl fBoard;
    ChooseMaterialGroupCtrl fCovering1;
    ChooseMaterialGroupCtrl fCovering2;
    ChooseMaterialGroupCtrl fEdge;
    ChooseMaterialGroupCtrl fLaminate1;
    ChooseMaterialGroupCtrl fLaminate2;
    ChooseMaterialGroupCtrl fLaminate3;
    std::array<double, 4> fThickness = {kThicknessNotSet, kThicknessNotSet, kThicknessNotSet, kThicknessNotSet};
};
