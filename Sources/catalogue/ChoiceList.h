#pragma once
// A one-column list of a layout dialog used as a choice list: filled from texts, one row selected.

#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class ChoiceList {
public:
    void Bind(int32_t dialogId, int16_t item);
    // The first selected row, remembered; -1 when none.
    int32_t GetSelectedRow();
    int16_t GetSelectedIndex() { return static_cast<int16_t>(GetSelectedRow()); }
    TXString GetText(int16_t row);
    TXString GetSelectedText();
    // Selects (or deselects) the first row of that text, case ignored, row 0 when none has it; answers
    // the row.
    int16_t SelectText(const TXString& text, bool select = true);
    void Fill(const TXStringArray& strings);
    void Clear();

private:
    int32_t fDialogId = 0;
    int16_t fItem = 0;
    int32_t fSelected = -1;
};
