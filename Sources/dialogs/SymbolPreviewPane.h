#pragma once
// The "Show Preview" block of layout dialogs (items 80 to 84): a check box, render mode and view popups
// and a symbol display item that shows a document symbol or a library symbol.

#include <memory>

#include "dialogs/ResourceDisplayControl.h"
#include "dialogs/NamedCodePopup.h"
#include "hostobjects/objects/SymbolInfo.h"
#include "dialogs/RenderModePopup.h"

class LayoutManagerDialog;
class DialogPreferencesReader;
class DialogPreferencesWriter;

class SymbolPreviewPane {
public:
    enum : int16_t { kGroup = 80, kShowPreview = 81, kRenderMode = 82, kViewMode = 83, kDisplay = 84 };

    void SetModes(int16_t renderModeIndex, int16_t viewIndex);
    void SetPreviewSize(int16_t width, int16_t height);
    // Answers the group's id.
    int16_t CreateItems(int32_t dialogId);
    void Attach(LayoutManagerDialog& dialog);
    void ReadState(LayoutManagerDialog& dialog);
    void WriteState(LayoutManagerDialog& dialog);
    void WritePreferences(LayoutManagerDialog& dialog, DialogPreferencesWriter& writer);
    void ReadPreferences(LayoutManagerDialog& dialog, DialogPreferencesReader& reader);
    // A symbol or resource of the document by name.
    void ShowSymbol(LayoutManagerDialog& dialog, const TXString& symbolName);
    // A library symbol: imported for the preview only.
    void ShowSymbolInfo(LayoutManagerDialog& dialog, const SymbolInfo& info);
    void OnItemChanged(LayoutManagerDialog& dialog, int32_t item, const TXString& symbolName);
    void OnItemChangedForInfo(LayoutManagerDialog& dialog, int32_t item, const SymbolInfo& info);

    bool IsShowingPreview() const { return fShowPreview; }

private:
    void Reattach(LayoutManagerDialog& dialog, int16_t hostType);

    RenderModePopup fRenderModes;
    ViewDirectionPopup fViews;
    std::unique_ptr<ResourceDisplayControl> fDisplay;
    bool fShowPreview = false;
    int16_t fRenderModeIndex = 0;
    int16_t fViewIndex = 0;
    int16_t fWidth = 150;
    int16_t fHeight = 150;
    SymbolInfo fShown;
};
