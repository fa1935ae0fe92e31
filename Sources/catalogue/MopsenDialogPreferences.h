#pragma once
// The library browser's preference files below the dialog preferences' "Import Resources" folder: the
// selection of the browser, the selected category of each library and how each category is shown.

#include "catalogue/MopsenDialog.h"
#include "core/settings/DialogPreferences.h"

class MopsenDialogPreferencesReader : public DialogPreferencesReader {
public:
    // A missing file reads as empty, without an alert.
    explicit MopsenDialogPreferencesReader(const TXString& fileName);
};

class MopsenDialogPreferencesWriter : public DialogPreferencesWriter {
public:
    // An empty name opens nothing; else the folders are made and the file is replaced.
    explicit MopsenDialogPreferencesWriter(const TXString& fileName);
};

class MopsenDialogPreferences {
public:
    explicit MopsenDialogPreferences(MopsenDialog& dialog) : fDialog(dialog) {}

    // Neither runs when exactly one category is allowed.
    void ReadSelection();
    void WriteSelection();
    void ReadLibrarySelection();
    void WriteLibrarySelection();
    void ReadCategorySettings();
    void WriteCategorySettings();

    TXString GetSelectionFileName() const;
    TXString GetLibrarySelectionFileName() const;
    // Empty without a selected category (nothing is read or written then).
    TXString GetCategoryFileName() const;

private:
    TXString GetLibraryPart() const;
    bool SelectionApplies() const { return fDialog.fAllowedCategories.GetSize() != 1; }

    MopsenDialog& fDialog;
};
