#pragma once
// The library browser: a resizable layout dialog that lists the resources of one category of a library
// (or of the document), filters them by name and by up to six properties, previews them and imports the
// chosen ones on OK. What the browser remembers between runs is held here; the resource list tells it
// which preview a rebuilt list wants.

#include <array>
#include <memory>
#include <vector>

#include "core/files/LibraryConfig.h"
#include "core/files/CADResourceList.h"
#include "core/text/LWTXStringArray.h"
#include "database/catalogue/SupplierInfo.h"
#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/ResourceDisplayControl.h"
#include "dialogs/NamedCodePopup.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "dialogs/RenderModePopup.h"
#include "shop/ShopComboView.h"

class MopsenDialog : public LayoutManagerDialog, public CADResourceListOwner, public SupplierInfoPanel::Dialog {
public:
    static constexpr int kPropertyRows = 6;

    // Dialog items.
    enum : int16_t {
        kSearchLabel = 10,
        kSearchField = 11,
        kResourceList = 12,
        kPreview = 13,
        kRenderPopup = 15,
        kViewPopup = 17,
        kCategoryList = 18,
        kPrevious = 19,
        kNext = 20,
        kFilterGroup = 21,
        kCounter = 23,
        kLibraryPopup = 24,
        kSupplierGroup = 25,
        kSupplierLogo = 26,
        kShowPreview = 27,
        kFirstSupplierLine = 30,
        kFirstPropertyLabel = 40,
        kFirstOperatorPopup = 50,
        kFirstValuePopup = 60,
        kShopPanel = 100,
    };
    static constexpr int16_t kShopPanelWidth = 34;
    // A double click in the resource list.
    static constexpr int32_t kListChooseEvent = -kResourceList;

    MopsenDialog();
    explicit MopsenDialog(bool browseAll);
    ~MopsenDialog() override;

    // Render mode "OpenGL" (or "Fast Renderworks" with the rendering module), view "Right Isometric",
    // popups enabled.
    void PresetPreview3D() override;
    // The same defaults; the popups keep the state the previous list gave them.
    void PresetPreviewTexture() override;
    // Render mode "Wireframe", view "Top"; popups disabled.
    void PresetPreview2D() override;
    void PresetPreviewKind18() override;

    // The libraries and allowed categories named by a library configuration file; false when nothing
    // is allowed.
    bool LoadLibraryRoots(const TXString& configFile);
    // A library, or a library, "/" and a category folder.
    void AddRootEntry(const TXString& entry);

    void SetSingleSelection(bool single) { fSingleSelection = single ? 1 : 0; }
    void AllowRenderMode(int16_t mode) { fRenderModes.AllowCode(mode); }
    void AllowViewMode(int16_t mode) { fViewModes.AllowCode(mode); }

    const LWTXStringArray& GetChosenNames() const { return fChosenNames; }
    TXString GetFirstChosenName() const;
    TXString GetChosenNameOfSingleLibrary() const;

    // The list of the current library and selected category.
    void CreateResourceList();
    int32_t GetResourceCount() const { return fResourceList ? fResourceList->GetCount() : 0; }
    void DeleteResourceList();
    CADResourceList* GetResourceList() { return fResourceList.get(); }
    // Imports "<first chosen name>-S" of the current list.
    void ImportCompanionOfFirstChoice();
    void SelectLibrary(const TXString& name);
    void StoreSearchText();
    void SetDefaultModes(int16_t renderMode, int16_t viewMode);

    // Selection, then the settings of the selected category.
    void ReadPreferences() override;
    void WritePreferences() override;
    // The settings of the old category are kept, the new one's are read.
    void ChangeCategory(const TXString& category);
    void ChangeLibrary(const TXString& library);
    // The widths the list's columns have now (the user may have dragged them), kept per property as
    // the columns were built from them; no-op while the dialog is not open.
    void TakeColumnWidthsFromList();

    // Layout dialog.
    int32_t CreateLayout() override;
    void LoadValues() override;
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    void OnOK() override;
    void AfterSetup() override;

    // The supplier panel's view of the browser.
    bool HasResourceList() override { return fResourceList != nullptr; }
    void GetSelectedResourceNames(TXStringArray& names) override;
    TXString GetResourceValue(const TXString& resourceName, const TXString& key) override;
    int16_t GetInfoLineItemCount() override { return fSupplierLineCount; }
    void SetItemImageFile(int16_t item, const TXString& path) override { SetItemImageFromPath(item, path); }
    void SetItemText(int16_t item, const TXString& text) override { LayoutManagerDialog::SetItemText(item, text); }
    void RefreshSupplierPanel();

    // Filters. A numeric text has only digits and at most one "." or ","; the empty text counts.
    static bool IsNumericText(const TXString& text);
    // Leading digits only: "12,5" and "12.5" are 12.
    static long NumericValue(const TXString& text);
    // value OP filter for numeric values; any other case compares the texts, case ignored.
    static bool Compare(const TXString& value, const TXString& op, const TXString& filter);
    bool MatchesFilters(const LWTXStringArray& properties, const TXString& name, int skipRow = -1,
                        bool withSearch = true);

    // The same with the resource's values of the properties read already.
    bool MatchesValues(const LWTXStringArray& properties, const std::vector<TXString>& values, const TXString& name,
                       int skipRow = -1, bool withSearch = true);

    bool IsBrowseAll() const { return fBrowseAll; }
    ShopComboView& GetShopPanel() { return fShopPanel; }

    bool fBrowseAll = false;
    int16_t fSelectedCategory = 0;
    int16_t fSelectedRow = 0;
    int16_t fRenderModeIndex = -1;
    int16_t fViewModeIndex = -1;
    int16_t fSingleSelection = 0;
    TXString fSelectedCategoryName;
    TXString fCurrentLibrary;
    LWTXStringArray fChosenNames;
    std::array<TXString, kPropertyRows> fOperatorTexts;
    int16_t fChosenCursor = 0;
    std::vector<int16_t> fColumnWidths{100};
    int32_t fSortColumn = -1;
    int32_t fSortState = 0;
    int16_t fSupplierLineCount = 1;
    TXString fSearchText;
    LWTXStringArray fCategories;
    LWTXStringArray fAllowedCategories;
    LWTXStringArray fPropertyFilterValues;
    LWTXStringArray fLibraries;
    bool fSuppressListEvent = false;
    bool fShowPreview = true;
    bool fPreviewModesEnabled = false;
    // The entries an unset render or view mode takes when the popups are filled.
    TXString fDefaultRenderText;
    TXString fDefaultViewText;
    // The browser's configuration file (empty in browse-all mode) names its selection file.
    TXString fConfigFile;

private:
    bool IsCurrentDocument() const;
    bool IsAdditionalLibrary() const;
    TXString ResourceFolderPath();
    static int16_t KindOfCategory(const TXString& name);
    void BuildCategories();
    void FillCategoryList(int16_t selected);
    void TakeCategoryFromList();
    void BuildColumns();
    void FillResourceList();
    void FillValuePopups(const LWTXStringArray& properties, std::vector<LWTXStringArray>& values);
    void ShowPropertyRows();
    void CollectChosenNames();
    void ReadModePopups();
    void FillModePopups();
    void ApplyPreviewDefaults();
    void RefreshPreview();
    void ClearPreview();
    void ApplySort();
    void Refilter();
    void Rebuild();
    void OnCategoryChanged();
    void OnLibraryChanged();
    // The shop's login and package download; the first category it brings becomes the selected one.
    void RunShopDownload();
    void AddNewLibraryCategories();
    void SelectOperatorTexts();
    void RebuildBrowseAllLibraries();
    void FillLibraryPopup();
    bool Has(int16_t item);
    TXString ValueOf(const TXString& name, const TXString& property);
    TXString ResourceName(int32_t index) const;

    std::unique_ptr<CADResourceList> fResourceList;
    std::unique_ptr<ResourceDisplayControl> fPreviewControl;
    RenderModePopup fRenderModes;
    ViewDirectionPopup fViewModes;
    MopsenAdditionalLibraries fAdditionalLibraries;
    VerticalShopComboView fShopPanel;
    // The panel's download would reset it; the browser has no chosen symbol of its own.
    SymbolInfo fShopSymbol;
    // Which preview defaults the last list asked for (the popups are filled with them).
    enum class EPreviewKind { None, Symbols, Textures, Flat };
    EPreviewKind fPreviewKind = EPreviewKind::None;
    bool fCtrlShiftLayout = false;
    std::vector<bool> fNumericProperty;
    // The property rows whose filter value is set; kept while a fill runs.
    const std::vector<int>& ActiveFilterRows(const LWTXStringArray& properties);
    std::vector<int> fActiveRows;
    bool fActiveRowsValid = false;
    // The names of a library list's entries, read by the last fill (a document list's are read anew).
    std::vector<TXString> fListNames;
};

// Openers: each runs the browser on its kind's configuration file and answers the chosen names
// (empty after Cancel or when nothing is configured, which gives the kind's alert instead).
void BrowseAllLibraries(bool single);
// The library browser command: every library, or the two texts when none is installed; always true.
bool RunLibraryBrowser();
LWTXStringArray BrowseAllLibrariesForNames(bool single);
LWTXStringArray BrowseHandleLibraries(bool single);
LWTXStringArray BrowseTextureLibraries(bool single);
LWTXStringArray BrowseCabinetObjectLibraries(bool single);
LWTXStringArray BrowseHatchLibraries(bool single);
LWTXStringArray BrowseLegLevellerLibraries(bool single);
LWTXStringArray BrowseKitchenSinkLibraries(bool single);
LWTXStringArray BrowseFrontClipLibraries(bool single);
LWTXStringArray BrowseLockLibraries(bool single);
LWTXStringArray BrowseSuspensionBracketLibraries(bool single);
void BrowseConfiguredLibraries(const TXString& configFile);
TXString ChooseConfiguredResource(const TXString& configFile);
// Moves the chosen handles into the document's handle folder, when it exists.
void MoveChosenHandlesIntoFolder(const LWTXStringArray& names);
