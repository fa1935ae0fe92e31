#pragma once
// A popup of a layout dialog that offers named host codes (render modes, views): filled with the names
// of the allowed codes, or of its default set, and answering the code of a shown name. The view popup
// also gives the texts of the update check, which its users read beside it.

#include <cstdint>
#include <vector>

#include "core/text/LWDictionary.h"
#include "sdk/TXString.h"

class LayoutManagerDialog;

class NamedCodePopup {
public:
    virtual ~NamedCodePopup() = default;

    void Bind(int32_t dialogId) { fDialogId = dialogId; }
    // The dialog's id is taken when the popup is filled, so it may be given before the layout exists.
    void SetDialog(LayoutManagerDialog* dialog) { fDialog = dialog; }
    // Offered in this order by the next fill; the dialog empties the list after each fill.
    void AllowCode(int16_t code) { fAllowed.push_back(code); }
    void ClearAllowedCodes() { fAllowed.clear(); }
    // Selects the entry at the index, entry 0 when the index is -1 or names no line. An allowed code
    // without a name shows an empty line.
    void Fill(int16_t item, int16_t index);
    // -1 for a name it does not know.
    int16_t GetCode(const TXString& name) const;
    TXString GetName(int16_t code) const;
    const LWDictionary<TXString, int16_t>& GetDictionary() const { return fNames; }
    // The i-th allowed code; -1 beyond them.
    int16_t GetAllowedAt(size_t i) const { return i < fAllowed.size() ? fAllowed[i] : int16_t(-1); }

protected:
    void Add(int16_t stringId, int16_t code);
    // The codes offered without allowed codes.
    virtual std::vector<int16_t> DefaultCodes() const = 0;

private:
    int32_t fDialogId = 0;
    LayoutManagerDialog* fDialog = nullptr;
    std::vector<int16_t> fAllowed;
    LWDictionary<TXString, int16_t> fNames;
};

// The host's standard views, "Front" first.
class ViewDirectionPopup : public NamedCodePopup {
public:
    explicit ViewDirectionPopup(LayoutManagerDialog* dialog = nullptr);
    int16_t GetAllowedViewAt(size_t i) const { return GetAllowedAt(i); }

protected:
    std::vector<int16_t> DefaultCodes() const override;
};

// The text of the update check's string list with that id.
TXString GetUpdateCheckString(int16_t id);
