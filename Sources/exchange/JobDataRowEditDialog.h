#pragma once
// The row editor of one job position: number, quantity and description. OK stays disabled while the
// number is empty.

#include <cstdint>

#include "core/text/LWTXStringArray.h"
#include "dialogs/GenericEditDialog.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class JobDataRowEditDialog : public GenericEditDialog {
public:
    enum : int16_t {
        kNumberLabel = 3, kNumber = 4, kQuantityLabel = 5, kQuantity = 6, kDescriptionLabel = 7, kDescription = 8,
    };

    // values: position number, quantity, description.
    JobDataRowEditDialog(const TXString& title, const TXStringArray& values);

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void ReadPreferences() override;
    void WritePreferences() override;
    int16_t DefaultDialogWidth() override { return 100; }
    int16_t DefaultDialogHeight() override { return 100; }
    // The typed texts after OK, else those given.
    LWTXStringArray GetValues() override { return fValues; }

    void CollectValues();
    void UpdateOkButton();

private:
    TXString fTitle;
    LWTXStringArray fValues;
};
