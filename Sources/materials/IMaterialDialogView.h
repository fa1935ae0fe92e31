#pragma once
// The material chooser's dialog as its presenter sees it. Thicknesses are kept by the view but shown in
// no control; texture popups are addressed by their ids, and a view ignores texture calls for a row
// without popup.

#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"

class IMaterialDialogView {
public:
    virtual ~IMaterialDialogView() = default;

    virtual void SetDescription(const TXString& text) = 0;
    virtual void SetBoard(const TXString& text) = 0;
    virtual void SetBoardThickness(double value) = 0;
    virtual void SetBoardTexture(const TXString& text) = 0;
    virtual void SetCovering1(const TXString& text) = 0;
    virtual void SetCovering1Thickness(double value) = 0;
    virtual void SetCovering1Texture(const TXString& text) = 0;
    virtual void SetCovering2(const TXString& text) = 0;
    virtual void SetCovering2Thickness(double value) = 0;
    virtual void SetCovering2Texture(const TXString& text) = 0;
    virtual void SetEdge(const TXString& text) = 0;
    virtual void SetEdgeThickness(double value) = 0;
    virtual void SetEdgeTexture(const TXString& text) = 0;
    virtual void SetLaminate1(const TXString& text) = 0;
    virtual void SetLaminate2(const TXString& text) = 0;
    virtual void SetLaminate3(const TXString& text) = 0;
    virtual void SetNote(const TXString& text) = 0;
    // Every texture popup rebuilt with its current choice.
    virtual void RefreshTexturePopups() = 0;
    virtual TXString GetNoTextureText() = 0;
    virtual TXString GetClassTextureText() = 0;
    virtual TXString GetOtherTexturesText() = 0;
    // Empty for an id that is no texture popup.
    virtual TXString GetTextureChoice(int popupId) = 0;
    virtual void FillTexturePopup(int popupId, const LWTXStringArray& entries, const TXString& selected) = 0;
    virtual void SetTextureChoice(int popupId, const TXString& text) = 0;
    virtual TXString GetDescription() = 0;
    virtual TXString GetBoard() = 0;
    virtual double GetBoardThickness() = 0;
    virtual TXString GetBoardTexture() = 0;
    virtual TXString GetCovering1() = 0;
    virtual double GetCovering1Thickness() = 0;
    virtual TXString GetCovering1Texture() = 0;
    virtual TXString GetCovering2() = 0;
    virtual double GetCovering2Thickness() = 0;
    virtual TXString GetCovering2Texture() = 0;
    virtual TXString GetEdge() = 0;
    virtual double GetEdgeThickness() = 0;
    virtual TXString GetEdgeTexture() = 0;
    virtual TXString GetLaminate1() = 0;
    virtual TXString GetLaminate2() = 0;
    virtual TXString GetLaminate3() = 0;
    virtual TXString GetNote() = 0;
};
