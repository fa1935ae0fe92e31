#pragma once
// The host's layout-dialog services: dialogs built item by item and run with an event callback.
//
// Items are addressed by the ids the caller chooses; item 1 is the default (OK) button, item 2 the
// cancel button, item 12605 the optional third button. Events reach the handler with an item code
// passed by reference: kSetupEvent once after creation and before the dialog shows, 1 OK, 2 cancel,
// the id of an item the user changed, kTimerEvent for every period of the dialog timer, -id for a
// double click in a list, kClosingEvent once when the dialog closes. Setting the code to 0 during
// the OK event keeps the dialog open.
//
// Sizes are in pixels. A text width given in characters is 8 pixels per character; a line is 20
// pixels high. Placement: an item right of another starts 2 pixels after its right edge plus the
// indent and lies lineSpacing pixels lower; an item below another starts 1 pixel under its bottom
// plus lineSpacing and indent pixels further right.
//
// A host without layout dialogs answers zero, false or empty everywhere; Run answers -1.

#include <cstdint>

#include "sdk/TXString.h"

enum : int32_t {
    kLayoutSetupEvent = -12605,
    kLayoutClosingEvent = -12607,
    kLayoutTimerEvent = -12612,
    kLayoutThirdButton = 12605,
};

// The width of an item that the host chooses itself.
enum : int16_t { kLayoutDefaultWidth = -1 };

// Edit kinds of number fields.
enum : int16_t { kEditKindReal = 1, kEditKindAngle = 2, kEditKindDimension = 3 };

// Alignment edges and modes.
enum : int16_t { kAlignLeftEdge = 1, kAlignRightEdge = 2, kAlignBottomEdge = 4 };
enum : int16_t { kAlignByShift = 0, kAlignByResize = 1 };

// Boolean switches of a list browser, by the host's selector numbers: what each does is the host's.
enum : int16_t {
    kListSwitch934 = 934,
    kListSwitch1093 = 1093,
    kListSwitch1094 = 1094,
    kListSwitch1266 = 1266,
    kListSwitch1383 = 1383,
};

class IHostLayoutDialogs {
public:
    using EventHandler = void (*)(int32_t dialog, int32_t& item, intptr_t data, void* env);

    virtual ~IHostLayoutDialogs() = default;

    // Dialog.
    virtual int32_t CreateLayout(const TXString& /*title*/, bool /*hasHelp*/, const TXString& /*defaultText*/,
                                 const TXString& /*cancelText*/) { return 0; }
    virtual int32_t CreateResizableLayout(const TXString& /*title*/, bool /*hasHelp*/, const TXString& /*defaultText*/,
                                          const TXString& /*cancelText*/, bool /*widthResizable*/,
                                          bool /*heightResizable*/) { return 0; }
    virtual bool VerifyLayout(int32_t /*dialog*/) { return false; }
    // Runs the dialog; className names the dialog for the driver and the transcript.
    // Answers 1 (OK item), 2 (cancel item), 12605 (third button) or -1 when it cannot run.
    virtual int32_t RunLayout(int32_t /*dialog*/, EventHandler /*handler*/, void* /*env*/,
                              const TXString& /*className*/) { return -1; }
    virtual void GetSize(int32_t /*dialog*/, int16_t& width, int16_t& height) { width = height = 0; }
    virtual void SetSize(int32_t /*dialog*/, int16_t /*width*/, int16_t /*height*/) {}
    // Window rectangle in screen pixels.
    virtual void GetPosition(int32_t /*dialog*/, int16_t& left, int16_t& top, int16_t& right, int16_t& bottom)
    { left = top = right = bottom = 0; }
    virtual void SetPosition(int32_t /*dialog*/, int16_t /*left*/, int16_t /*top*/) {}
    virtual void SetTimer(int32_t /*dialog*/, int32_t /*milliseconds*/) {}
    virtual void KillTimer(int32_t /*dialog*/) {}
    virtual bool HasRenderingModule() { return false; }

    // Items.
    virtual void CreateStaticText(int32_t, int16_t /*item*/, const TXString& /*text*/, int16_t /*widthChars: -1 fits*/) {}
    virtual void CreateEditText(int32_t, int16_t, const TXString& /*text*/, int16_t /*widthChars*/, int16_t /*lines*/ = 1) {}
    // A one-line edit that shows every character as "*".
    virtual void CreatePasswordText(int32_t, int16_t, const TXString& /*text*/, int16_t /*widthChars*/) {}
    virtual void CreateEditReal(int32_t, int16_t, int16_t /*editKind*/, double /*value*/, int16_t /*widthChars*/) {}
    virtual void CreatePushButton(int32_t, int16_t, const TXString& /*text*/) {}
    // A push button showing an image instead of a text; the path is relative to the host's folders.
    virtual void CreateImagePushButton(int32_t, int16_t, int16_t /*widthPixels, or kLayoutDefaultWidth*/,
                                       const TXString& /*imagePath*/) {}
    virtual void CreateCheckBox(int32_t, int16_t, const TXString& /*text*/) {}
    virtual void CreateThreeStateCheckBox(int32_t, int16_t, const TXString& /*text*/) {}
    virtual void CreateRadioButton(int32_t, int16_t, const TXString& /*text*/) {}
    virtual void CreateGroupBox(int32_t, int16_t, const TXString& /*text*/, bool /*hasFrame*/) {}
    virtual void CreatePullDownMenu(int32_t, int16_t, int16_t /*widthChars*/) {}
    virtual void CreateImagePopup(int32_t, int16_t, int16_t /*widthPixels*/, int16_t /*heightPixels*/) {}
    virtual void CreateListBox(int32_t, int16_t, int16_t /*widthChars*/, int16_t /*lines*/) {}
    virtual void CreateListBrowser(int32_t, int16_t, int16_t /*widthChars*/, int16_t /*lines*/) {}
    virtual void CreateImageControl(int32_t, int16_t, int16_t /*width*/, int16_t /*height*/) {}
    virtual void CreateTabControl(int32_t, int16_t) {}
    virtual void CreateSlider(int32_t, int16_t, int16_t /*minimum*/, int16_t /*maximum*/, int16_t /*widthChars*/) {}
    virtual void CreateCustomControl(int32_t, int16_t, int16_t /*width*/, int16_t /*height*/) {}
    // Adds a group item as a pane (page) of a tab control; the group's text is the tab's text.
    virtual void AddTabPane(int32_t, int16_t /*tabControl*/, int16_t /*group*/) {}
    virtual void ShowTabPane(int32_t, int16_t /*tabControl*/, int16_t /*group*/) {}
    virtual int16_t GetShownTabPane(int32_t, int16_t /*tabControl*/) { return 0; }

    // Placement.
    virtual void SetFirstLayoutItem(int32_t, int16_t) {}
    virtual void SetFirstGroupItem(int32_t, int16_t /*group*/, int16_t /*item*/) {}
    virtual void SetRightItem(int32_t, int16_t /*source*/, int16_t /*item*/, int16_t /*indent*/, int16_t /*lineSpacing*/) {}
    virtual void SetBelowItem(int32_t, int16_t /*source*/, int16_t /*item*/, int16_t /*indent*/, int16_t /*lineSpacing*/) {}
    virtual void SetEdgeBinding(int32_t, int16_t, bool /*left*/, bool /*right*/, bool /*top*/, bool /*bottom*/) {}
    virtual void AlignItemEdge(int32_t, int16_t /*item*/, int16_t /*edge*/, int16_t /*group*/, int16_t /*mode*/) {}
    virtual void SetItemSize(int32_t, int16_t, int16_t /*width*/, int16_t /*height*/) {}
    // Moves an item by pixels after the layout has placed it; the items placed from it keep their places.
    virtual void SetItemOffset(int32_t, int16_t, int16_t /*dx*/, int16_t /*dy*/) {}
    virtual void GetItemRect(int32_t, int16_t, int16_t& left, int16_t& top, int16_t& right, int16_t& bottom)
    { left = top = right = bottom = 0; }

    // Item state.
    virtual bool HasItem(int32_t, int16_t) { return false; }
    virtual void SetItemText(int32_t, int16_t, const TXString&) {}
    virtual TXString GetItemText(int32_t, int16_t) { return TXString(); }
    virtual void EnableItem(int32_t, int16_t, bool) {}
    virtual bool IsItemEnabled(int32_t, int16_t) { return false; }
    virtual void ShowItem(int32_t, int16_t, bool) {}
    virtual bool IsItemVisible(int32_t, int16_t) { return false; }
    virtual void SetBooleanItem(int32_t, int16_t, bool) {}
    virtual bool GetBooleanItem(int32_t, int16_t) { return false; }
    // Three-state check boxes: 0 off, 1 on, 2 indeterminate.
    virtual void SetThreeState(int32_t, int16_t, int16_t) {}
    virtual int16_t GetThreeState(int32_t, int16_t) { return 0; }
    virtual void SetEditReal(int32_t, int16_t, int16_t /*editKind*/, double) {}
    virtual bool GetEditReal(int32_t, int16_t, int16_t /*editKind*/, double& value) { value = 0; return false; }
    virtual void SelectEditText(int32_t, int16_t) {}
    virtual void DeselectEditText(int32_t, int16_t) {}
    // Puts the keyboard focus on the item.
    virtual void SetFocusOnItem(int32_t, int16_t) {}
    virtual void SetItemClickable(int32_t, int16_t, bool) {}
    virtual void SetHelpText(int32_t, int16_t, const TXString&) {}
    virtual void SetItemImage(int32_t, int16_t, const TXString& /*path*/) {}
    virtual void SetItemImageFromResource(int32_t, int16_t, const TXString& /*relativePath*/) {}
    virtual void SetTextStyle(int32_t, int16_t, int16_t /*style*/) {}
    virtual void SetTextColor(int32_t, int16_t, int16_t /*red*/, int16_t /*green*/, int16_t /*blue*/) {}
    virtual void SetSliderValue(int32_t, int16_t, int16_t) {}
    virtual int16_t GetSliderValue(int32_t, int16_t) { return 0; }

    // Popups (choice lists), entries from 0; -1 for none.
    virtual int16_t GetChoiceCount(int32_t, int16_t) { return 0; }
    virtual void InsertChoice(int32_t, int16_t, const TXString& /*text*/, int16_t /*index*/) {}
    virtual void RemoveChoice(int32_t, int16_t, int16_t /*index*/) {}
    virtual void RemoveAllChoices(int32_t, int16_t) {}
    virtual void SelectChoice(int32_t, int16_t, int16_t /*index*/, bool /*select*/) {}
    virtual int16_t GetSelectedChoice(int32_t, int16_t) { return -1; }
    virtual TXString GetChoiceText(int32_t, int16_t, int16_t /*index*/) { return TXString(); }
    // Index of the entry equal to the text (case folded A-Z), -1 when none.
    virtual int16_t FindChoice(int32_t, int16_t, const TXString&) { return -1; }

    // List browsers: rows and columns from 0.
    virtual int16_t InsertColumn(int32_t, int16_t, int16_t /*column*/, const TXString& /*header*/, int16_t /*width*/) { return -1; }
    virtual void DeleteColumn(int32_t, int16_t, int16_t /*column*/) {}
    virtual int16_t GetColumnCount(int32_t, int16_t) { return 0; }
    virtual void SetColumnWidth(int32_t, int16_t, int16_t /*fromColumn*/, int16_t /*toColumn*/, int16_t /*width*/) {}
    virtual int16_t GetColumnWidth(int32_t, int16_t, int16_t /*column*/) { return 0; }
    virtual void SetColumnKinds(int32_t, int16_t, int16_t /*column*/, int16_t /*controlKind*/, int16_t /*displayKind*/) {}
    virtual void GetColumnKinds(int32_t, int16_t, int16_t, int16_t& controlKind, int16_t& displayKind)
    { controlKind = displayKind = 0; }
    // Adds an image resource to the list's image list; answers its index, -1 when it cannot be added.
    virtual int16_t AddListImage(int32_t, int16_t, int16_t /*imageKind*/, int32_t /*resourceId*/) { return -1; }
    // Adds an image choice to a column; answers its index.
    virtual int16_t AddColumnImageChoice(int32_t, int16_t, int16_t /*column*/, const TXString& /*text*/,
                                         int16_t /*image*/, int16_t /*secondImage*/, int32_t /*value*/) { return -1; }
    virtual int16_t GetColumnImageChoiceCount(int32_t, int16_t, int16_t /*column*/) { return 0; }
    virtual int16_t InsertRow(int32_t, int16_t, int16_t /*row*/, const TXString& /*text*/) { return -1; }
    virtual void DeleteRow(int32_t, int16_t, int16_t /*row*/) {}
    virtual void DeleteAllRows(int32_t, int16_t) {}
    virtual int16_t GetRowCount(int32_t, int16_t) { return 0; }
    virtual void SetCell(int32_t, int16_t, int16_t /*row*/, int16_t /*column*/, const TXString& /*text*/, int16_t /*image*/) {}
    virtual bool GetCell(int32_t, int16_t, int16_t, int16_t, TXString& text, int16_t& image)
    { text.Clear(); image = 0; return false; }
    virtual void SetCellData(int32_t, int16_t, int16_t, int16_t, int32_t) {}
    virtual int32_t GetCellData(int32_t, int16_t, int16_t, int16_t) { return 0; }
    // Shows the column's image choice (its text and image) in the cell.
    virtual void SetCellChoice(int32_t, int16_t, int16_t /*row*/, int16_t /*column*/, int16_t /*choice*/) {}
    virtual void SelectRows(int32_t, int16_t, int16_t /*first*/, int16_t /*last*/, bool /*select*/) {}
    virtual bool IsRowSelected(int32_t, int16_t, int16_t /*row*/) { return false; }
    virtual void SetSortColumn(int32_t, int16_t, int16_t /*column*/, bool /*ascending*/) {}
    virtual int16_t GetSortColumn(int32_t, int16_t) { return 0; }
    // 1 ascending, -1 descending, 0 unsorted.
    virtual int16_t GetColumnSortState(int32_t, int16_t, int16_t /*column*/) { return 0; }
    virtual void EnsureRowVisible(int32_t, int16_t, int16_t /*row*/) {}
    virtual void EnableListUpdates(int32_t, int16_t, bool) {}
    virtual void RefreshList(int32_t, int16_t) {}
    // The host's own column count of a list (its selector 1092), beside GetColumnCount.
    virtual int16_t GetHostColumnCount(int32_t, int16_t) { return 0; }
    virtual void SetListSwitch(int32_t, int16_t, int16_t /*selector*/, bool /*on*/) {}
    virtual bool GetListSwitch(int32_t, int16_t, int16_t /*selector*/) { return false; }

    // Symbol display items: draw a symbol definition of the document by name with a render mode and a
    // view (the host's codes, passed through); an empty name shows nothing.
    virtual void CreateSymbolDisplay(int32_t, int16_t, const TXString& /*symbol*/, int16_t /*width*/, int16_t /*height*/,
                                     int16_t /*a*/, int16_t /*b*/, int16_t /*c*/) {}
    virtual void UpdateSymbolDisplay(int32_t, int16_t, const TXString& /*symbol*/, int16_t /*renderMode*/,
                                     int16_t /*view*/) {}
    // A list browser takes one selected row at a time, or several.
    virtual void SetListSingleSelection(int32_t, int16_t, bool /*single*/) {}
    // A push button that shows an image resource of the plug-in instead of a text.
    virtual void CreateImagePushButton(int32_t, int16_t, int32_t /*imageResource*/) {}
    // The text colour of one cell of a list browser row (0 to 255 each).
    virtual void SetCellTextColor(int32_t, int16_t, int16_t /*row*/, int16_t /*column*/, int16_t /*red*/,
                                  int16_t /*green*/, int16_t /*blue*/) {}
    // The tool tip of an item: a main and a secondary text; index and sub-index pick a part of the item
    // (0 and 0 for the whole item).
    virtual void SetToolTip(int32_t, int16_t, const TXString& /*main*/, const TXString& /*secondary*/,
                            int16_t /*index*/, int16_t /*subIndex*/) {}
    // Thumbnail pop-ups (the host's item kind 10): resources handed to the host's preview with the dialog
    // and the item as its two numbers become its entries; the selection counts from 1, 0 for none.
    virtual void CreateThumbnailPopup(int32_t, int16_t) {}
    virtual int16_t GetThumbnailPopupSelection(int32_t, int16_t) { return 0; }
};
