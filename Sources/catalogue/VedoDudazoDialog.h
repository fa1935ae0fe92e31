#pragma once
// The catalogue symbol chooser: type and supplier lists filter the symbols of a catalogue table, whose
// columns come from the index files of the symbols' library folders; a preview pane shows the selected
// symbol, a news pane and two buttons reach the shop.

#include <memory>
#include <vector>

#include "catalogue/CatalogueCommand.h"
#include "dialogs/AlignmentView.h"
#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/SymbolPreviewPane.h"
#include "catalogue/ChoiceList.h"
#include "database/catalogue/FrontSymbolInfo.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "shop/ShopNewsView.h"

class TypeSupplierResource;

// Shows and edits the alignment of a front symbol (columns left, middle, right; rows top, middle, bottom).
class VedoDudazoAlignmentView : public AlignmentView {
public:
    // Opens on the symbol's alignment; a picture clicked then picks its own.
    explicit VedoDudazoAlignmentView(const FrontSymbolInfo& info);
    void StoreSelection(LayoutManagerDialog& dialog) override;
    void GetAlignment(FrontSymbolInfo& info) const;

private:
    FrontSymbolInfo fInfo;
};

// The catalogue command's view: no alignment pane.
class NoAlignmentView : public VedoDudazoAlignmentView {
public:
    NoAlignmentView() : VedoDudazoAlignmentView(FrontSymbolInfo()) {}
    int32_t CreateItems(int32_t, int32_t, const TXString&) override { return -1; }
    // Without pictures there is nothing to make clickable and no pick to record: ids 11 to 19 are the
    // chooser's own items.
    void Setup(LayoutManagerDialog&) override {}
    void HandleEvent(LayoutManagerDialog&, int32_t&, intptr_t) override {}
    void ShowSelection(LayoutManagerDialog&) override {}
    void StoreSelection(LayoutManagerDialog&) override {}
};

class VedoDudazoDialog : public LayoutManagerDialog {
public:
    enum : int16_t { kTypeList = 12, kSupplierList = 13, kSymbolList = 14, kStoreButton = 16, kDownloadButton = 17, kArchiveButton = 18,
                     kUpdateButton = 19 };

    VedoDudazoDialog(TypeSupplierResource& table, const SymbolInfo& initialChoice, AlignmentView& alignment,
                     const TXString& preferenceFile, bool removeButton, const TXString& okText);
    ~VedoDudazoDialog() override;

    void SetSingleSelection(bool single) { fSingleSelection = single; }
    void GetFirstChoice(SymbolInfo& info) const;
    void GetChoices(SymbolInfos& infos) const { infos = fChosen; }
    bool HasSymbols() const { return fHasSymbols; }
    // Ended with the Remove button.
    bool WasRemoved() const { return fRemoved; }

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override;
    void ReadDialogSize(DialogPreferencesReader& reader) override;
    void WriteDialogSize(DialogPreferencesWriter& writer) override;

    // Used while filling the symbol list.
    void ClearSymbolList();
    // Row data: an index into the dialog's own table (plus 1; 0 is no data).
    int32_t AddRowSymbol(const SymbolInfo& info);
    const SymbolInfo* GetRowData(int16_t row);
    void SetHasSymbols(bool has) { fHasSymbols = has; }
    const TXString& GetPreferenceFile() const { return fPreferenceFile; }

private:
    void ReadPreferenceFile();
    void WritePreferenceFile();
    SymbolInfo GetInitialChoice() const;
    void FillAllLists(const SymbolInfo& choice);
    void FillTypeList();
    void FillSupplierList(const SymbolInfo& choice);
    void FillSymbolList(const SymbolInfo& choice);
    void SelectSymbol(const SymbolInfo& choice);
    void SelectSymbolRows(int16_t item, const TXString& text, int16_t column);
    void RestoreFilterSelection();
    void OnTypeChanged();
    void OnSupplierChanged();
    void GetCurrentSymbol(SymbolInfo& info);
    void CollectChoices();
    SymbolInfo GetRowSymbol(int16_t row);
    void InstallArchives();
    // Logs in to the shop and downloads the bought packages; the lists show what came.
    void DownloadShopPackages();
    void RefreshAfterInstall(const TXStringArray& idsBefore);
    // The update preferences, whose "Check now" may install packages.
    void RunUpdatePreferences();
    void Refill();
    void StartSymbolWatch();
    void StopSymbolWatch();
    void AdjustSymbolWatch();
    void OnSymbolWatchTimer();
    void CheckForNewSymbols();
    void EndSymbolWatch();
    TXString TypeNameOfId(const TXString& id);
    TXString SupplierNameOfId(const TXString& id);

    SymbolInfos fChosen;
    ChoiceList fTypes;
    ChoiceList fSuppliers;
    ShopNewsView fNews;
    SymbolPreviewPane fPreview;
    TypeSupplierResource& fTable;
    AlignmentView& fAlignment;
    bool fHasSymbols = false;
    bool fRemoved = false;
    TXString fPreferenceFile;
    bool fRemoveButton;
    bool fSingleSelection = true;
    TXString fOkText;
    TXString fSavedType;
    TXString fSavedSupplier;
    bool fInSetup = true;
    bool fRefreshPending = true;
    bool fWatchRunning = false;
    TXString fWatchStart;
    bool fHasNews = false;
    bool fHasAlignment = false;
    TXStringArray fWatchIds;
    std::vector<std::unique_ptr<SymbolInfo>> fRowData;
};

// Single-choice forms: true after OK or Remove (an empty choice after Remove).
bool RunSingleSymbolChooser(SymbolInfo& choice, AlignmentView& alignment, TypeSupplierResource& table,
                            const TXString& preferenceFile);
bool ChooseFrontSymbol(SymbolInfo& choice, AlignmentView& alignment, TypeSupplierResource& table);
bool ChooseCountertopSymbol(SymbolInfo& choice, AlignmentView& alignment, TypeSupplierResource& table);
// One symbol of the table, without alignment and without Remove: true after OK with a complete choice,
// which then replaces the caller's.
bool ChooseTableSymbol(SymbolInfo& choice, TypeSupplierResource& table);
