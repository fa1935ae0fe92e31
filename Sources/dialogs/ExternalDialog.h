#pragma once
// Base of every framework dialog and tab page built from a dialog template: a uniform life cycle of
// virtual steps, control operations by control id, the help text field, the manual button and F1,
// picture hot-spots with the hand cursor, cursor shapes and drawing helpers. A control missing from
// the dialog's template is never created: operations on it do nothing (and the runtime notes it).

#include <cstdint>
#include <vector>

#include "dialogs/PictureItem.h"
#include "dialogs/XButtonXP.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "ui/TGSDialog.h"

class DialogTab;
class LWComboBox;
class LWFileReader;
class LWFileWriter;

// Control ids and resources every template may use.
enum : int {
    kControlDescriptionFrame = 6576,
    kControlPresetSaveButton = 10458,
    kControlValueAnchor = 7200,
    kIconManual = 12021,
    kIconPresetSave = 12010,
    // The "Fittings..." buttons of the unit's part dialogs.
    kIconPartFittings = 12005,
};

class ExternalDialog : public TGSDialog {
public:
    // owner: the tabbed dialog that owns this page, null for a stand-alone dialog.
    ExternalDialog(IHost* hostContext, int templateId, CWnd* parent = nullptr, ExternalDialog* owner = nullptr);
    ~ExternalDialog() override;

    bool OnInitDialog() override;
    void OnCancel() override;
    bool UpdateHelpText(CPoint screenPoint) override;
    TXString LoadHelpString(int stringId) override;

    virtual bool OnHelp();
    virtual bool InitDialog() = 0;
    virtual bool OnPictureMouseMove(UINT keyFlags, int x, int y);
    virtual int FindPictureItem(int x, int y);
    virtual bool OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    virtual void OnPictureClick(UINT keyFlags, int x, int y);
    virtual void OnPaint();
    virtual void Draw(CDC* /*dc*/) {}
    virtual void AddPictureItem(PictureItem* item);
    virtual void Refresh() {}
    virtual int GetValueAnchorId() { return kControlValueAnchor; }
    virtual void StringIdHook(int /*stringId*/, int /*value*/) {}
    virtual void DialogStringIdHook(int value) { StringIdHook(18953, value); }
    virtual void SetCursorShape(int shape);
    virtual void RequestCursorShape(int shape) { SetCursorShape(shape); }
    virtual void SetUseDocumentPreset(bool /*use*/) {}
    virtual void OnValueChanged() { ResetPresetSelection(); }
    virtual void ResetPresetSelection() {}
    virtual void ShowManual();
    virtual void ReadPreferences(LWFileReader& /*reader*/) {}
    virtual void WritePreferences(LWFileWriter& /*writer*/) {}
    virtual void ExtraHook() {}
    virtual void ReadControls() {}
    virtual bool HasInputError() { return false; }
    virtual void ShowAllValues() {}
    virtual void ShowValues() {}
    virtual void StoreValues() {}
    virtual void UpdateControls() {}
    virtual bool MayApply() { return true; }
    virtual void OnPresetApplied() {}
    virtual void EnableControls(bool /*enable*/) {}

    // Control operations.
    int SetItemText(int id, const TXString& text, bool selectAll = false);
    void SetItemTextString(int id, const TXString& text) { SetItemText(id, text, false); }
    void SetItemTextById(int stringId, int controlId);
    TXString GetItemText(int id);
    void GetItemText(int id, TXString& text) { text = GetItemText(id); }
    // GetWindowText into the caller's buffer of size bytes; nothing when the control is missing.
    void GetItemTextBuffer(int id, char* buffer, int size);
    void SetItemInt(int id, long value);
    long GetItemInt(int id);
    void SetItemRealOrDash(int id, double value);
    double GetItemRealOrDash(int id);
    void SetItemDimensionOrDash(int id, double value);
    double GetItemDimensionOrDash(int id);
    double GetEditReal(int id);
    int EnableItem(int id, bool enable);
    void EnableItemById(int id) { EnableItem(id, true); }
    void DisableItem(int id) { EnableItem(id, false); }
    void ShowItem(int id, bool show);
    void SetItemReadOnly(int id, bool readOnly);
    void FocusItem(int id, bool selectAll);
    int GetFocusedItemId();
    int GetCheck(int id);
    void SetCheck(int id, bool checked);
    void CheckItem(int id) { SetCheck(id, true); }
    void UncheckItem(int id) { SetCheck(id, false); }
    int MoveItemBy(int id, int dx, int dy);
    CRect GetItemClientRect(int id);
    CPoint GetItemOffset(int id);
    void RedrawItem(int id, bool redraw);
    void InvalidateArea(const CRect& rect, bool erase);
    void SetManualButtonState(int /*id*/, bool /*state*/) {}

    // Combo boxes.
    void ClearCombo(int id);
    int AddComboEntry(int id, const TXString* text);
    int AddComboEntry(int id, const TXString& text) { return AddComboEntry(id, &text); }
    int InsertComboEntry(int id, int index, const TXString* text);
    int AddComboEntries(int id, const TXStringArray& strings);
    int AddComboSeparator(int id);
    int AddComboEntryUnique(int id, const TXString* text, bool sorted);
    int GetComboCount(int id);
    int GetComboIndex(int id);
    void SelectComboIndex(int id, int index);
    void SelectComboText(int id, const TXString& text);
    void SelectComboNumber(int id, long value);
    // The entry text (at most 255 characters) into a buffer of 256 bytes.
    void GetComboText(int id, int index, char* buffer);
    TXString GetComboTextString(int id, int index);
    void GetComboSelection(int id, int& index, TXString& text);
    // The host's classes 1 and up whose names are not empty, then entry 0 selected.
    void FillClassCombo(int id);
    // The registry of combo box objects (not owned); Find answers the first with the id, or null.
    void AddComboBox(LWComboBox* comboBox);
    LWComboBox* FindComboBox(int16_t id) const;

    // Texts and titles.
    static void LoadControlText(char* buffer, int stringId);
    static void LoadTitleText(int stringId, char* buffer);
    TXString LoadControlString(int stringId);
    static void AssignControlString(TXString& text, int stringId);
    // The file name of the active drawing followed by ":", empty without one.
    static void GetCurrentFileDisplayName(TXString& name);
    void SetTitleById(int stringId);
    void SetTitle(const TXString& title) { SetWindowText(title); }
    void SetStandardTexts();
    void SetHelpTextItem(int controlId, int stringId);
    void SetHelpActiveWhenHidden(int controlId, bool show);
    int MapControlId(int id) { return id; }
    void FormatDimensionText(double value, TXString& text);

    // Buttons.
    void AttachManualButton(int controlId);
    // F1 opens the manual; AttachManualButton does this, a dialog without a manual button calls it itself.
    void WireHelpKey();
    void AttachIconButton(CXButtonXP& button, int controlId, int iconId);
    void AttachThemedIconButton(CXButtonXP& button, int controlId, int iconId);
    void AttachPresetSaveButton(CXButtonXP& button) { AttachThemedIconButton(button, kControlPresetSaveButton, kIconPresetSave); }
    CXButtonXP& GetManualButton() { return fManualButton; }

    // Drawing.
    void DrawBitmapHandle(CDC* dc, const CBitmap& bitmap, int x, int y);
    void DrawBitmapHandleSized(CDC* dc, const CBitmap& bitmap, int x, int y, int width, int height);
    void DrawBitmapNearItem(int controlId, int bitmapId, int x, int y);
    void DrawBitmapAtItem(CDC* dc, int controlId, int bitmapId);
    void DrawTransparentBitmap(CDC* dc, int controlA, int controlB, int bitmapId);
    // The host's 128 x 128 preview of the document resource the name control names, drawn over the
    // picture control at its size; type 94 resources are not previewed.
    void DrawNamedResourcePreview(CDC* dc, int pictureId, int nameId);
    // The host's preview of the named resource in the asked size at the control's top-left.
    void DrawResourcePreview(CDC* dc, int controlId, const TXString& name, int width, int height);
    // Fills the target control with the palette colour whose index the index control shows.
    void PaintColorSwatch(CDC* dc, int targetId, int indexId);
    CDC* GetPaintDC() const { return fPaintDC; }

    // State.
    bool IsUpdating() const { return fUpdating; }
    void SetUpdating(bool updating) { fUpdating = updating; }
    bool IsHotSpotUnderMouse() const { return fHotSpotUnderMouse; }
    bool CursorShapesOff() const { return fCursorShapesOff; }
    bool IsPartialRedrawPending() const { return fPartialRedrawPending; }
    void ClearPartialRedrawPending() { fPartialRedrawPending = false; }
    PictureItemList& GetPictureItems() { return fPictureItems; }
    ExternalDialog* GetOwnerDialog() const { return fOwnerDialog; }
    int GetHelpFieldId() const { return fHelpField; }

    void PrepareInit() {}
    void PrepareEnable() {}
    static bool IsLengthOver11(int16_t length) { return length > 11; }

protected:
    CXButtonXP fManualButton;
    bool fHelpKeyWired = false;  // F1 goes to OnHelp once a manual button is attached
    bool fHotSpotUnderMouse = false;
    PictureItemList fPictureItems;
    bool fUpdating = false;
    std::vector<LWComboBox*> fComboBoxes;
    ExternalDialog* fOwnerDialog = nullptr;
    CDC* fPaintDC = nullptr;
    bool fCursorShapesOff = false;
    bool fPartialRedrawPending = false;

private:
    CWnd* HelpFieldWindow();
    bool HelpItemHits(const HelpItem& item, CPoint screen);
};

// Marks a dialog (or a tab page) as being filled while it lives; the first guard that ends clears it.
class UpdatingGuard {
public:
    explicit UpdatingGuard(ExternalDialog* dialog);
    explicit UpdatingGuard(DialogTab* tab);
    ~UpdatingGuard();
    UpdatingGuard(const UpdatingGuard&) = delete;
    UpdatingGuard& operator=(const UpdatingGuard&) = delete;

private:
    ExternalDialog* fDialog = nullptr;
    DialogTab* fTab = nullptr;
};

// Texts of one string-table list.
class ResourceStringList {
public:
    void SetList(int16_t list) { fList = list; }
    TXString GetString(int16_t index) const;
    TXString GetDialogString(int16_t index) const;

private:
    int16_t fList = 0;
};
