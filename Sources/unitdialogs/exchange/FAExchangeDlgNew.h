#pragma once
// Change Front Design...: one of the stored front designs, or the default one, for every selected
// cabinet.

#include "dialogs/ExternalDialog.h"
#include "unitdialogs/fronteditor/FrontEditDialogLW.h"

class FAExchangeDlgNew : public ExternalDialog {
public:
    static constexpr int kTemplate = 11160;
    enum : int {
        kPopup = 8000, kLabel = 8688, kPicture = 7071, kAnchor = 7072, kHelpField = 8998, kManual = 8007,
        kDescription = 6576,
    };
    explicit FAExchangeDlgNew(IHost* hostContext, CWnd* parent = nullptr);

    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void OnOK() override;

    const TXString& GetChosenName() const { return fChosen; }

private:
    CFrontEditLWPreset fPreset;
    TXString fChosen;
};
