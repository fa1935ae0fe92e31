#pragma once
// The package's message box: a 48 x 48 picture on the left and up to three lines on the right (a
// main text, a second text and a link line that opens its target when clicked), with buttons whose
// texts the caller chooses.

#include "dialogs/LayoutManagerDialog.h"

class LWMessageDialog : public LayoutManagerDialog {
public:
    enum : int16_t { kPicture = 10, kMainText = 11, kSecondText = 12, kLinkLine = 13 };

    LWMessageDialog() = default;
    LWMessageDialog(const TXString& mainText, const TXString& secondText, const TXString& linkTarget,
                    const TXString& defaultButtonText, const TXString& cancelButtonText, const TXString& pictureName);

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;

    const TXString& GetLinkText() const { return fLinkText; }

private:
    TXString fMainText;
    TXString fSecondText;
    TXString fLinkTarget;
    TXString fLinkText;
    TXString fDefaultButtonText;
    TXString fCancelButtonText;
    TXString fPictureName;
};

void ShowLinkMessage(const TXString& mainText, const TXString& secondText, const TXString& linkTarget);
void ShowInfoMessage(const TXString& mainText, const TXString& secondText);
void ShowAlertMessage(const TXString& mainText, const TXString& secondText);
