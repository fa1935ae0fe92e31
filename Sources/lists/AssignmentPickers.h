#pragma once
// The description picker of the cutting-list assignment's Object page: a two-column list of the
// part's description now, the user's own descriptions (the lines of "Settings\PermanentDescriptions.txt")
// and the built-in ones (the board part kinds' names), each marked with its kind; the user adds and
// removes his own. OK hands back the selected row's text.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

// The user's descriptions: every line but "#" comments; none without the file.
TXStringArray ReadPermanentDescriptions();
// The whole file rewritten with the entries, one per line; false when it could not be written.
bool WritePermanentDescriptions(const TXStringArray& entries);

class StuecklisteZuweisenHilfsBezeichnungDialog : public LayoutManagerDialog {
public:
    enum : int16_t { kList = 10, kAdd = 11, kDelete = 12 };
    enum : int16_t { kTextColumn = 0, kKindColumn = 1 };

    explicit StuecklisteZuweisenHilfsBezeichnungDialog(const TXString& current);

    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;

    // The selected row's text on OK; empty without a selection.
    const TXString& GetResult() const { return fResult; }

private:
    void FillList();
    void SelectEntry(const TXString& text);
    TXString SelectedText();
    void OnAdd();
    void OnDelete();

    TXString fCurrent;
    TXString fResult;
    TXStringArray fUser;
    TXStringArray fBuiltIn;
};
