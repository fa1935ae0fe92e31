#pragma once
// The library browser dialog. What the browser remembers between runs is held here; the resource list
// tells it which preview a rebuilt list wants, and each preset refills the mode popups with the stored
// choices first.

#include <array>
#include <vector>

#include "core/CADResourceList.h"
#include "core/LWTXStringArray.h"

class MopsenDialog : public CADResourceListOwner {
public:
    static constexpr int kPropertyRows = 6;

    MopsenDialog() = default;
    explicit MopsenDialog(bool browseAll) : fBrowseAll(browseAll) {}

    // Render mode "OpenGL" (or "Fast Renderworks" with the rendering module), view "Right Isometric";
    // then the dialog is refreshed.
    void PresetPreview3D() override;
    // The same without the refresh.
    void PresetPreviewTexture() override;
    // Render mode "Wireframe", view "Top"; then the preview is refreshed.
    void PresetPreview2D() override;
    void PresetPreviewKind18() override;

    // The libraries and allowed categories named by a library configuration file; false when nothing
    // is allowed.
    bool LoadLibraryRoots(const TXString& configFile);
    // A library, or a library, "/" and a category folder.
    void AddRootEntry(const TXString& entry);

    // Selection, then the settings of the selected category.
    void ReadPreferences();
    void WritePreferences();
    // The settings of the old category are kept, the new one's are read.
    void ChangeCategory(const TXString& category);
    void ChangeLibrary(const TXString& library);

    bool IsBrowseAll() const { return fBrowseAll; }
    bool fBrowseAll = false;
    int16_t fSelectedCategory = 0;
    int16_t fSelectedRow = 0;
    int16_t fRenderModeIndex = -1;
    int16_t fViewModeIndex = -1;
    TXString fSelectedCategoryName;
    TXString fCurrentLibrary;
    std::array<TXString, kPropertyRows> fOperatorTexts;
    std::vector<int16_t> fColumnWidths{100};
    int32_t fSortColumn = -1;
    int32_t fSortState = 0;
    TXString fSearchText;
    LWTXStringArray fCategories;
    LWTXStringArray fAllowedCategories;
    LWTXStringArray fPropertyFilterValues;
    LWTXStringArray fLibraries;
    bool fShowPreview = true;
    bool fPreviewModesEnabled = false;
    // The entries an unset render or view mode takes when the popups are filled.
    TXString fDefaultRenderText;
    TXString fDefaultViewText;
    // The browser's configuration file (empty in browse-all mode) names its selection file.
    TXString fConfigFile;
};
