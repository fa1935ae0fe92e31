#pragma once
// The favourites of doors, drawers and blind fronts: their folder below the favourites, their default
// file and the document's named preset of that kind. They fill the favourite popups, resolve a popup entry
// to a file, and read and write the values of the element dialog that owns them.

#include "dialogs/Preset.h"

class DocumentPrefData;

class CFrontElementPreset : public CDialogPreset {
public:
    explicit CFrontElementPreset(int documentSlot, int16_t folderName, int16_t defaultName)
        : fSlot(documentSlot), fFolderName(folderName), fDefaultName(defaultName) {}
    TXString GetFolder() override;
    TXString GetDefaultFileName() override;
    TXString GetDocumentPresetName(const DocumentPrefData& defaults) override;
    bool UsesDocumentPreset(const DocumentPrefData& defaults) override;
    // The values of a preset are the owning dialog's preferences.
    void ReadValues(LWFileReader& reader) override;
    void WriteValues(LWFileWriter& writer) override;
    // Whether the document holds a default of this kind, and its name.
    bool HasDocumentDefault(TXString* name = nullptr);
    // The file of a popup entry (relative to the favourites): "Default Favorite" and 'None' give the
    // default file, the document entry the document's preset.
    TXString GetEntryFile(const TXString& entry) { return GetPresetPath(entry); }

private:
    int fSlot;
    int16_t fFolderName;
    int16_t fDefaultName;
};

// Doors: "Doors", "Door.txt".
class CFrontPreset : public CFrontElementPreset {
public:
    CFrontPreset();
};

// Drawers: "Drawers", "Drawer.txt".
class CDrawerPreset : public CFrontElementPreset {
public:
    CDrawerPreset();
};

// Blind fronts: "BlindFronts", "BlindFront.txt".
class CBlindFrontPreset : public CFrontElementPreset {
public:
    CBlindFrontPreset();
};
