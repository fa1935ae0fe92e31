#pragma once
// The row editors of list views: one labelled edit field per value of a row, in a dialog that widens
// but does not grow taller. The protected variant shows the first value (the row's key) as text only.

#include <cstdint>

#include "core/text/LWTXStringArray.h"
#include "dialogs/GenericEditDialog.h"
#include "sdk/TXString.h"

class RowEditDialog : public GenericEditDialog {
public:
    RowEditDialog(const TXString& title, const TXStringArray& labels, const TXStringArray& values);

    int32_t CreateLayout() override;
    void OnOK() override;
    LWTXStringArray GetValues() override { return fValues; }

    static int16_t LabelItem(size_t row) { return static_cast<int16_t>(2 * row + 10); }
    static int16_t ValueItem(size_t row) { return static_cast<int16_t>(2 * row + 11); }

protected:
    int32_t BuildLayout(bool protectFirst);

    int16_t fValueCount;
    TXString fTitle;
    LWTXStringArray fValues;
    LWTXStringArray fLabels;
};

class RowEditProtectedDialog : public RowEditDialog {
public:
    using RowEditDialog::RowEditDialog;
    int32_t CreateLayout() override;
};
