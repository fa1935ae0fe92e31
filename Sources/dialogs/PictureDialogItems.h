/*
 * Links picture controls to the buttons they stand for: an item names its window through
 * GetWindow, which PictureItem's hit test uses, and acts on button ids in OnClick. The classes
 * form two parallel lines, one holding a dialog and one a tab page, each growing from plain
 * picture to check box to radio button. PictureItemOwner puts either kind of window behind one set
 * of calls. Windows are held as plain pointers that are not deleted here, so they must outlive the
 * items and owners using them.
 */
#pragma once
// The picture items the framework offers (a click toggles a check box or selects a radio button, on a
// dialog or on a tab page) and PictureItemOwner, the reference to either a dialog or a page through
// which the helper objects of the dialogs work on their controls.

#include <array>
#include <cstdint>

#include "dialogs/PictureItem.h"
#include "sdk/TXString.h"

class CDC;
class CXButtonXP;
class DialogTab;
class ExternalDialog;

// Both pointers may be null; setters then do nothing, and queries return 0, 0.0, false or the id
// they were given. Each constructor with an argument sets one of the two.
class PictureItemOwner {
public:
    PictureItemOwner() = default;
    explicit PictureItemOwner(ExternalDialog* dialog) : fDialog(dialog) {}
    explicit PictureItemOwner(DialogTab* tab);

    // Only forgets the windows; neither is destroyed.
    void Clear()
    {
        fDialog = nullptr;
        fTab = nullptr;
    }
    ExternalDialog* GetDialog() const { return fDialog; }
    ExternalDialog* GetTab() const { return fTab; }
    bool HasDialog() const { return fDialog != nullptr; }
    bool HasTab() const { return fTab != nullptr; }
    bool IsSet() const { return HasDialog() || HasTab(); }

    int MapControlId(int id) const;
    int GetCheck(int id) const;
    void SetCheck(int id, bool checked);
    void EnableItem(int id, bool enable);
    void ShowItem(int id, bool show);
    void FocusItem(int id, bool selectAll);
    void SetItemText(int id, const TXString& text, bool selectAll = false);
    void SetItemTextString(int id, const TXString& text);
    void SetItemTextById(int stringId, int controlId);
    void LoadControlText(char* buffer, int stringId);
    double GetEditReal(int id) const;
    void SetItemDimension(int id, double value);
    void RedrawItem(int id, bool redraw);
    void Refresh();
    void UpdateControls();
    void OnValueChanged();
    bool IsUpdating() const;
    void SetUpdating();
    void AddHelpItem(int stringId, int controlId, int secondControlId = -1, bool showWhenHidden = false);
    void SetHelpActiveWhenHidden(int controlId, bool show);
    void AddPictureItem(PictureItem* item);
    void AttachIconButton(CXButtonXP& button, int controlId, int iconId);
    void DrawBitmapAtItem(CDC* dc, int controlId, int bitmapId);
    void DrawTransparentBitmap(CDC* dc, int controlA, int controlB, int bitmapId);
    void DrawResourcePreview(CDC* dc, int controlId, const TXString& name, int width, int height);
    void GetCurrentFileDisplayName(TXString& name);

private:
    // Calls f for the dialog first, then for the page. With neither set f does not run, so
    // anything f writes to needs a value beforehand.
    template <typename F> void Each(F&& f) const
    {
        if (fDialog)
            f(*fDialog);
        if (fTab)
            f(*fTab);
    }
    // The page wins over the dialog, the same preference as in PictureDialogParentItem::GetWindow.
    ExternalDialog* Answering() const { return fTab ? fTab : fDialog; }

    ExternalDialog* fDialog = nullptr;
    // Stored as the base class so that Each and Answering can treat page and dialog alike.
    ExternalDialog* fTab = nullptr;
};

class PictureDialogItem : public PictureItem {
public:
    PictureDialogItem(ExternalDialog* dialog, int32_t pictureId) : PictureItem(pictureId), fDialog(dialog) {}
    ExternalDialog* GetWindow() override { return fDialog; }

protected:
    ExternalDialog* fDialog;
};

class PictureDialogTabItem : public PictureItem {
public:
    PictureDialogTabItem(DialogTab* tab, int32_t pictureId) : PictureItem(pictureId), fTab(tab) {}
    ExternalDialog* GetWindow() override;

protected:
    DialogTab* fTab;
};

// Serves code that works on a dialog or a page alike; a subclass still has to supply OnClick.
class PictureDialogParentItem : public PictureItem {
public:
    PictureDialogParentItem(const PictureItemOwner& owner, int32_t pictureId) : PictureItem(pictureId), fOwner(owner) {}
    ExternalDialog* GetWindow() override { return fOwner.HasTab() ? fOwner.GetTab() : fOwner.GetDialog(); }

protected:
    // A copy taken at construction: a later Clear on the caller's owner does not reach it.
    PictureItemOwner fOwner;
};

class CheckboxPictureDialogItem : public PictureDialogItem {
public:
    CheckboxPictureDialogItem(ExternalDialog* dialog, int32_t pictureId, int32_t checkboxId)
        : PictureDialogItem(dialog, pictureId), fCheckboxId(checkboxId) {}
    void OnClick() override;
    // Shifts the check box id only; the picture's control id stays.
    virtual void OffsetIds(int32_t n) { fCheckboxId += n; }
    int32_t GetCheckboxId() const { return fCheckboxId; }

protected:
    // In the radio subclasses this is the item's own radio button.
    int32_t fCheckboxId;
};

class CheckboxPictureDialogTabItem : public PictureDialogTabItem {
public:
    CheckboxPictureDialogTabItem(DialogTab* tab, int32_t pictureId, int32_t checkboxId)
        : PictureDialogTabItem(tab, pictureId), fCheckboxId(checkboxId) {}
    void OnClick() override;
    virtual void OffsetIds(int32_t n) { fCheckboxId += n; }
    int32_t GetCheckboxId() const { return fCheckboxId; }

protected:
    int32_t fCheckboxId;
};

// A click checks the own button and unchecks just the linked ones, so an item must list the other
// buttons of its group, at most four.
class RadioPictureDialogItem : public CheckboxPictureDialogItem {
public:
    RadioPictureDialogItem(ExternalDialog* dialog, int32_t pictureId, int32_t ownRadioId, int32_t linked1,
                           int32_t linked2 = -1, int32_t linked3 = -1, int32_t linked4 = -1)
        : CheckboxPictureDialogItem(dialog, pictureId, ownRadioId), fLinked{linked1, linked2, linked3, linked4} {}
    ~RadioPictureDialogItem() override = default;
    void OnClick() override;
    // Moves the linked ids that are set; the own radio id stays.
    void OffsetIds(int32_t n) override;
    const std::array<int32_t, 4>& GetLinkedIds() const { return fLinked; }

protected:
    // -1 marks a free slot, which SelectRadio and OffsetLinked skip.
    std::array<int32_t, 4> fLinked;
};

// Has one linked slot more than the dialog variant, so a group can have six buttons: the own one
// and five others.
class RadioPictureDialogTabItem : public CheckboxPictureDialogTabItem {
public:
    RadioPictureDialogTabItem(DialogTab* tab, int32_t pictureId, int32_t ownRadioId, int32_t linked1,
                              int32_t linked2 = -1, int32_t linked3 = -1, int32_t linked4 = -1, int32_t linked5 = -1)
        : CheckboxPictureDialogTabItem(tab, pictureId, ownRadioId), fLinked{linked1, linked2, linked3, linked4, linked5} {}
    void OnClick() override;
    void OffsetIds(int32_t n) override;
    const std::array<int32_t, 5>& GetLinkedIds() const { return fLinked; }

protected:
    std::array<int32_t, 5> fLinked;
};

class AlternatingRadioPictureDialogTabItem : public RadioPictureDialogTabItem {
public:
    // Offers four linked ids; the fifth slot of the base is set to -1.
    AlternatingRadioPictureDialogTabItem(DialogTab* tab, int32_t pictureId, int32_t ownRadioId, int32_t linked1,
                                         int32_t linked2 = -1, int32_t linked3 = -1, int32_t linked4 = -1)
        : RadioPictureDialogTabItem(tab, pictureId, ownRadioId, linked1, linked2, linked3, linked4, -1) {}
    // The picture's help answers while the picture is hidden exactly when the item is enabled.
    void SetEnabled(bool enabled) override;
};
