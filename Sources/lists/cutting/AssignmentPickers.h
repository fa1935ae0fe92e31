#pragma once
// The pickers of the cutting-list assignment's Object page: a two-column list of the value the part has
// now, the user's own entries and the built-in ones, each marked with its kind; the user adds and
// removes his own. OK hands back the selected row's text. The description picker keeps the user's
// descriptions as the lines of "Settings\PermanentDescriptions.txt"; the unit-group picker the user's
// unit groups as the files of "Settings\CustomComponents".

#include <cstdint>
#include <memory>

#include "database/views/ListBrowserView.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

// The user's descriptions: every line but "#" comments; none without the file.
TXStringArray ReadPermanentDescriptions();
// The whole file rewritten with the entries, one per line; false when it could not be written.
bool WritePermanentDescriptions(const TXStringArray& entries);

class StuecklisteZuweisenHilfsDialogBasis : public LayoutManagerDialog {
public:
    enum : int16_t { kList = 10, kAdd = 11, kDelete = 12 };
    enum : int16_t { kTextColumn = 0, kKindColumn = 1 };

    explicit StuecklisteZuweisenHilfsDialogBasis(const TXString& current);

    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;

    // The selected row's text on OK; empty without a selection.
    const TXString& GetResult() const { return fResult; }

protected:
    // Texts of the dialog-control list; the help texts of the list, OK, Cancel, add and delete follow one
    // another in the help-text list from `help`.
    struct Texts {
        int16_t title, firstColumn, builtIn, custom, current, help;
    };
    virtual Texts GetTexts() const = 0;
    // The dialog's preference file in the dialogs folder: its size, then the list layout.
    virtual const char* GetPreferenceFileName() const = 0;
    void ReadPreferences() override;
    void WritePreferences() override;
    virtual TXStringArray GetUserEntries() = 0;
    virtual TXStringArray GetBuiltInEntries() = 0;
    virtual void OnAdd() = 0;
    virtual void OnDelete() = 0;

    void FillList();
    void SelectEntry(const TXString& text);
    TXString SelectedText();
    // The question with the row's text; false for an empty text or Cancel.
    bool ConfirmDelete(int16_t message, const TXString& text);

    TXString fCurrent;
    TXString fResult;
    TXStringArray fUser;
    TXStringArray fBuiltIn;
    ListBrowserView fView;
};

class StuecklisteZuweisenHilfsBezeichnungDialog : public StuecklisteZuweisenHilfsDialogBasis {
public:
    using StuecklisteZuweisenHilfsDialogBasis::StuecklisteZuweisenHilfsDialogBasis;

private:
    Texts GetTexts() const override;
    const char* GetPreferenceFileName() const override;
    TXStringArray GetUserEntries() override;
    TXStringArray GetBuiltInEntries() override;
    void OnAdd() override;
    void OnDelete() override;
};

class StuecklisteZuweisenHilfsBaugruppeDialog : public StuecklisteZuweisenHilfsDialogBasis {
public:
    using StuecklisteZuweisenHilfsDialogBasis::StuecklisteZuweisenHilfsDialogBasis;

private:
    Texts GetTexts() const override;
    const char* GetPreferenceFileName() const override;
    TXStringArray GetUserEntries() override;
    TXStringArray GetBuiltInEntries() override;
    void OnAdd() override;
    void OnDelete() override;
};
