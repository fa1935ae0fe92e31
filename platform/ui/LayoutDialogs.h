#pragma once
// The host's layout-dialog services on the window core: each layout is a DialogWindow whose items
// are windows; group boxes and tab panes hold their items as children, so hiding a pane hides them.
// Running a layout sends the set-up event, hands the dialog to the driver and turns the user's
// actions into item events (see IHostLayoutDialogs.h for codes and placement rules).

#include <map>
#include <set>
#include <memory>

#include "sdk/IHostDocument.h"
#include "sdk/IHostLayoutDialogs.h"
#include "ui/Window.h"

namespace ui {

class Driver;
class LayoutDialog;

class HostLayoutDialogs : public IHostLayoutDialogs {
public:
    explicit HostLayoutDialogs(Driver& driver);
    ~HostLayoutDialogs() override;

    // The live layout of an id (created and not yet run to its end), or null.
    LayoutDialog* Find(int32_t dialog);
    // The same as its window (tests read items of layouts that are not running).
    DialogWindow* FindWindow(int32_t dialog);

    int32_t CreateLayout(const TXString& title, bool hasHelp, const TXString& defaultText,
                         const TXString& cancelText) override;
    int32_t CreateResizableLayout(const TXString& title, bool hasHelp, const TXString& defaultText,
                                  const TXString& cancelText, bool widthResizable, bool heightResizable) override;
    bool VerifyLayout(int32_t dialog) override;
    int32_t RunLayout(int32_t dialog, EventHandler handler, void* env, const TXString& className) override;
    void GetSize(int32_t dialog, int16_t& width, int16_t& height) override;
    void SetSize(int32_t dialog, int16_t width, int16_t height) override;
    void GetPosition(int32_t dialog, int16_t& left, int16_t& top, int16_t& right, int16_t& bottom) override;
    void SetPosition(int32_t dialog, int16_t left, int16_t top) override;
    void SetTimer(int32_t dialog, int32_t milliseconds) override;
    void KillTimer(int32_t dialog) override;
    bool HasRenderingModule() override { return renderingModule; }
    bool renderingModule = false;
    // The document whose symbols symbol display items draw.
    IHostDocument* document = nullptr;

    void CreateStaticText(int32_t, int16_t, const TXString&, int16_t) override;
    void CreateEditText(int32_t, int16_t, const TXString&, int16_t, int16_t) override;
    void CreatePasswordText(int32_t, int16_t, const TXString&, int16_t) override;
    void CreateEditReal(int32_t, int16_t, int16_t, double, int16_t) override;
    void CreatePushButton(int32_t, int16_t, const TXString&) override;
    void CreateImagePushButton(int32_t, int16_t, int16_t, const TXString&) override;
    void CreateCheckBox(int32_t, int16_t, const TXString&) override;
    void CreateThreeStateCheckBox(int32_t, int16_t, const TXString&) override;
    void CreateRadioButton(int32_t, int16_t, const TXString&) override;
    void CreateGroupBox(int32_t, int16_t, const TXString&, bool) override;
    void CreatePullDownMenu(int32_t, int16_t, int16_t) override;
    void CreateImagePopup(int32_t, int16_t, int16_t, int16_t) override;
    void CreateListBox(int32_t, int16_t, int16_t, int16_t) override;
    void CreateListBrowser(int32_t, int16_t, int16_t, int16_t) override;
    void CreateImageControl(int32_t, int16_t, int16_t, int16_t) override;
    void CreateTabControl(int32_t, int16_t) override;
    void CreateSlider(int32_t, int16_t, int16_t, int16_t, int16_t) override;
    void CreateCustomControl(int32_t, int16_t, int16_t, int16_t) override;
    void CreateSymbolDisplay(int32_t, int16_t, const TXString&, int16_t, int16_t, int16_t, int16_t, int16_t) override;
    void CreateThumbnailPopup(int32_t, int16_t) override;
    int16_t GetThumbnailPopupSelection(int32_t, int16_t) override;
    // A resource the host previews into a thumbnail or image pop-up becomes one of its entries, showing
    // the symbol's picture drawn from source (the drawing that holds it; none: the entry's name only);
    // false when the dialog and item name no such pop-up.
    bool AddThumbnail(int32_t dialog, int16_t item, const TXString& name, IHostDocument* source = nullptr);
    void UpdateSymbolDisplay(int32_t, int16_t, const TXString&, int16_t, int16_t) override;
    void CreateImagePushButton(int32_t, int16_t, int32_t) override;
    void SetListSingleSelection(int32_t, int16_t, bool) override;
    void AddTabPane(int32_t, int16_t, int16_t) override;
    void ShowTabPane(int32_t, int16_t, int16_t) override;
    int16_t GetShownTabPane(int32_t, int16_t) override;

    void SetFirstLayoutItem(int32_t, int16_t) override;
    void SetFirstGroupItem(int32_t, int16_t, int16_t) override;
    void SetRightItem(int32_t, int16_t, int16_t, int16_t, int16_t) override;
    void SetBelowItem(int32_t, int16_t, int16_t, int16_t, int16_t) override;
    void SetEdgeBinding(int32_t, int16_t, bool, bool, bool, bool) override;
    void AlignItemEdge(int32_t, int16_t, int16_t, int16_t, int16_t) override;
    void SetItemSize(int32_t, int16_t, int16_t, int16_t) override;
    void SetItemOffset(int32_t, int16_t, int16_t, int16_t) override;
    void GetItemRect(int32_t, int16_t, int16_t&, int16_t&, int16_t&, int16_t&) override;

    bool HasItem(int32_t, int16_t) override;
    void SetItemText(int32_t, int16_t, const TXString&) override;
    TXString GetItemText(int32_t, int16_t) override;
    void EnableItem(int32_t, int16_t, bool) override;
    bool IsItemEnabled(int32_t, int16_t) override;
    void ShowItem(int32_t, int16_t, bool) override;
    bool IsItemVisible(int32_t, int16_t) override;
    void SetBooleanItem(int32_t, int16_t, bool) override;
    bool GetBooleanItem(int32_t, int16_t) override;
    void SetThreeState(int32_t, int16_t, int16_t) override;
    int16_t GetThreeState(int32_t, int16_t) override;
    void SetEditReal(int32_t, int16_t, int16_t, double) override;
    bool GetEditReal(int32_t, int16_t, int16_t, double&) override;
    void SelectEditText(int32_t, int16_t) override;
    void DeselectEditText(int32_t, int16_t) override;
    void SetFocusOnItem(int32_t, int16_t) override;
    void SetItemClickable(int32_t, int16_t, bool) override;
    void SetHelpText(int32_t, int16_t, const TXString&) override;
    void SetItemImage(int32_t, int16_t, const TXString&) override;
    void SetItemImageFromResource(int32_t, int16_t, const TXString&) override;
    void SetTextStyle(int32_t, int16_t, int16_t) override;
    void SetTextColor(int32_t, int16_t, int16_t, int16_t, int16_t) override;
    void SetSliderValue(int32_t, int16_t, int16_t) override;
    int16_t GetSliderValue(int32_t, int16_t) override;

    int16_t GetChoiceCount(int32_t, int16_t) override;
    void InsertChoice(int32_t, int16_t, const TXString&, int16_t) override;
    void RemoveChoice(int32_t, int16_t, int16_t) override;
    void RemoveAllChoices(int32_t, int16_t) override;
    void SelectChoice(int32_t, int16_t, int16_t, bool) override;
    int16_t GetSelectedChoice(int32_t, int16_t) override;
    TXString GetChoiceText(int32_t, int16_t, int16_t) override;
    int16_t FindChoice(int32_t, int16_t, const TXString&) override;

    int16_t InsertColumn(int32_t, int16_t, int16_t, const TXString&, int16_t) override;
    void DeleteColumn(int32_t, int16_t, int16_t) override;
    int16_t GetColumnCount(int32_t, int16_t) override;
    void SetColumnWidth(int32_t, int16_t, int16_t, int16_t, int16_t) override;
    int16_t GetColumnWidth(int32_t, int16_t, int16_t) override;
    void SetColumnKinds(int32_t, int16_t, int16_t, int16_t, int16_t) override;
    void GetColumnKinds(int32_t, int16_t, int16_t, int16_t&, int16_t&) override;
    int16_t AddListImage(int32_t, int16_t, int16_t, int32_t) override;
    int16_t AddColumnImageChoice(int32_t, int16_t, int16_t, const TXString&, int16_t, int16_t, int32_t) override;
    int16_t GetColumnImageChoiceCount(int32_t, int16_t, int16_t) override;
    int16_t InsertRow(int32_t, int16_t, int16_t, const TXString&) override;
    void DeleteRow(int32_t, int16_t, int16_t) override;
    void DeleteAllRows(int32_t, int16_t) override;
    int16_t GetRowCount(int32_t, int16_t) override;
    void SetCell(int32_t, int16_t, int16_t, int16_t, const TXString&, int16_t) override;
    bool GetCell(int32_t, int16_t, int16_t, int16_t, TXString&, int16_t&) override;
    void SetCellData(int32_t, int16_t, int16_t, int16_t, int32_t) override;
    int32_t GetCellData(int32_t, int16_t, int16_t, int16_t) override;
    void SetCellChoice(int32_t, int16_t, int16_t, int16_t, int16_t) override;
    void SelectRows(int32_t, int16_t, int16_t, int16_t, bool) override;
    bool IsRowSelected(int32_t, int16_t, int16_t) override;
    void SetSortColumn(int32_t, int16_t, int16_t, bool) override;
    int16_t GetSortColumn(int32_t, int16_t) override;
    int16_t GetColumnSortState(int32_t, int16_t, int16_t) override;
    void EnsureRowVisible(int32_t, int16_t, int16_t) override;
    void EnableListUpdates(int32_t, int16_t, bool) override;
    void RefreshList(int32_t, int16_t) override;
    int16_t GetHostColumnCount(int32_t, int16_t) override;
    void SetListSwitch(int32_t, int16_t, int16_t, bool) override;
    bool GetListSwitch(int32_t, int16_t, int16_t) override;
    void SetCellTextColor(int32_t, int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) override;
    void SetToolTip(int32_t, int16_t, const TXString&, const TXString&, int16_t, int16_t) override;

    // Faults of the calling code (unknown dialog ids, items used before creation): logged here.
    std::vector<std::string> diagnostics;

private:
    int32_t NewLayout(const TXString& title, bool hasHelp, const TXString& defaultText, const TXString& cancelText);
    Window* Item(int32_t dialog, int16_t item, const char* operation);
    Window* Create(int32_t dialog, int16_t item, EKind kind, uint32_t style, int width, int height, const TXString& text);
    void Place(int32_t dialog, int16_t item, int relation, int16_t source, int16_t indent, int16_t spacing);
    ListRow* Row(int32_t dialog, int16_t item, int16_t row, const char* operation);
    ListCell* Cell(int32_t dialog, int16_t item, int16_t row, int16_t column, const char* operation);
    // A symbol display item shows the symbol (empty: nothing) in a render mode and a view.
    void ShowSymbol(Window& item, const TXString& symbol, int16_t renderMode, int16_t view);

    // Lists are filled a cell at a time: the last layout and item looked up are kept. Items live as long
    // as their layout and keep their ids, so only a layout's end makes the entry stale.
    struct LastLookUp {
        int32_t dialog = 0;
        LayoutDialog* layout = nullptr;
        int16_t item = 0;
        Window* window = nullptr;
    };

    Driver& fDriver;
    std::map<int32_t, std::unique_ptr<LayoutDialog>> fDialogs;
    LastLookUp fLast;
    std::set<std::pair<int32_t, int16_t>> fThumbnailPopups;
    int32_t fNextId = 1;
};

}  // namespace ui
