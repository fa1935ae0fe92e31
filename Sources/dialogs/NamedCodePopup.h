#pragma once
// A popup of a layout dialog that offers named host codes (render modes, views): filled with the names
// of the allowed codes, or of its default set, and answering the code of a shown name.

#include <cstdint>
#include <vector>

#include "core/LWDictionary.h"
#include "sdk/TXString.h"

class NamedCodePopup {
public:
    virtual ~NamedCodePopup() = default;

    void Bind(int32_t dialogId) { fDialogId = dialogId; }
    // Offered in this order by the next fill; the dialog empties the list after each fill.
    void AllowCode(int16_t code) { fAllowed.push_back(code); }
    void ClearAllowedCodes() { fAllowed.clear(); }
    // Selects the entry at the index, entry 0 when the index is -1 or out of range.
    void Fill(int16_t item, int16_t index);
    // -1 for a name it does not know.
    int16_t GetCode(const TXString& name) const;
    TXString GetName(int16_t code) const;

protected:
    void Add(int16_t stringId, int16_t code);
    // The codes offered without allowed codes.
    virtual std::vector<int16_t> DefaultCodes() const = 0;

private:
    int32_t fDialogId = 0;
    std::vector<int16_t> fAllowed;
    LWDictionary<TXString, int16_t> fNames;
};

class ViewModePopup : public NamedCodePopup {
public:
    ViewModePopup();

protected:
    std::vector<int16_t> DefaultCodes() const override;
};
