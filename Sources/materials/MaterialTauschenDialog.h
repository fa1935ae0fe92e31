#pragma once
// The material exchange dialog: a popup with the stored material sets of the user's Materials favourites
// folder and a list with one row per part kind, showing the chosen set's board, coverings, edge bandings
// and textures of that part kind and a check box that selects the part kind for the exchange. It only
// chooses; the exchange command applies the choice. It keeps its size, the set, the ticks and the column
// widths in "SwapMaterial.txt".

#include <array>
#include <cstdint>
#include <vector>

#include "core/files/FolderWalks.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/TXString.h"

class LWFileReader;
class MaterialTemplate;
class Texture;
class UnitGroup;

class MaterialTauschenDialog : public LayoutManagerDialog {
public:
    // Rows the flag and name arrays hold: part kinds beyond them are left out of the list.
    static constexpr int16_t kMaxRows = 74;
    enum : int16_t { kFavoriteLabel = 12, kPresetPopup = 13, kList = 14 };
    // The check column's images: ticked and not ticked.
    static constexpr int32_t kTickedImage = 11901;
    static constexpr int32_t kUntickedImage = 11900;

    MaterialTauschenDialog();
    ~MaterialTauschenDialog() override;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void ReadPreferences() override;
    void WritePreferences() override;
    void InsertChoice(const TXString& text, int16_t index) override;
    int16_t DefaultDialogWidth() override { return 624; }
    int16_t DefaultDialogHeight() override { return 501; }

    virtual void ShowEdges(const MaterialTemplate& entry, int16_t row);
    virtual void ShowCoverings(const MaterialTemplate& entry, int16_t row);
    virtual void ShowTextures(UnitGroup& group, int16_t row);
    virtual TXString GetTextureName(const Texture& texture);
    // After OK: the chosen set's name in the system character set.
    virtual TXString GetPresetName();

    // After OK: the part-kind name of a row, and whether it is ticked.
    TXString GetRowName(int16_t row) const;
    bool IsRowChecked(int16_t row) const;
    int16_t GetPartKindCount() const { return fPartKindCount; }
    void SetAllRowsChecked(bool checked);

    // The set file of a popup entry, relative to the Favorites folder.
    static TXString GetPresetPath(const TXString& setName);

private:
    void FillPresets();
    void SetupList();
    void FillList();
    // Opens the selected set's file and runs FillRow for every row.
    void FillRows();
    void FillRow(int16_t row, LWFileReader& reader);
    static TXString GetRowKey(int16_t row);
    bool IsCellTicked(int16_t row);
    void ShowTick(int16_t row, bool ticked);

    TXString fPresetName;
    int16_t fPartKindCount = 0;
    std::array<int16_t, kMaxRows> fFlags{};
    std::array<TXString, kMaxRows> fNames;
    std::vector<int16_t> fColumnWidths;
    int16_t fTickedChoice = 0;
};

// Inserts the names of the set files into the dialog's popup, one after the other.
class VorgabenFiller : public FilesInFolderProcessor {
public:
    explicit VorgabenFiller(MaterialTauschenDialog* dialog) : fDialog(dialog) {}
    void ProcessFile(const TXString& name) override;

private:
    MaterialTauschenDialog* fDialog;
    int16_t fIndex = 0;
};
