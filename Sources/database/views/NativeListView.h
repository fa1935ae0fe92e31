#pragma once
// A list-view control of a framework dialog (or of a plain window), found by its item id: rows,
// columns, texts and selection as list-view messages. Does nothing while no control was found.

#include <cstdint>

#include "sdk/TXString.h"
#include "ui/Mfc.h"

class ExternalDialog;

class NativeListView {
public:
    static constexpr int kMaxText = 260;

    NativeListView() = default;
    ~NativeListView();
    NativeListView(const NativeListView&) = delete;
    NativeListView& operator=(const NativeListView&) = delete;

    // Keep the owner (the other one is forgotten) and take the control with the id from it.
    void Bind(ExternalDialog* dialog, int16_t itemId);
    void BindWindow(CWnd* window, int16_t itemId);
    bool HasControl() const { return fControl != nullptr; }
    CListCtrl* GetControl() const { return fControl; }

    void SetFullRowSelect();
    void ResetColumnCount() { fColumnCount = 0; }
    int32_t GetColumnCount() const { return fColumnCount; }
    // A left-aligned column after those added through this object.
    void AddColumn(const TXString& title, int width);
    void DeleteAllRows();
    int GetRowCount() const;
    // A row at the end: text 0 in column 0, then every given text k (1 to 8) in column k.
    void AppendRow(const TXString& text0, const TXString* text1 = nullptr, const TXString* text2 = nullptr,
                   const TXString* text3 = nullptr, const TXString* text4 = nullptr, const TXString* text5 = nullptr,
                   const TXString* text6 = nullptr, const TXString* text7 = nullptr, const TXString* text8 = nullptr);
    // At most min(length, 260) characters of the cell.
    TXString GetText(int row, int column, int length) const;
    // The row on the height of a click, whatever its x; the notification's result becomes 0.
    int HitTestRow(ui::NMHDR* notification, LRESULT* result) const;
    // false stops the owner's drawing, true lets it draw again.
    void SetDrawing(bool on);
    // A negative row clears the selection; another row is selected, focused and scrolled into view.
    void SelectRow(int row);
    int GetFirstSelectedRow() const;
    // The row whose whole text equals the text, searched from the top with wrap-around; -1 when none.
    int FindRow(const TXString& text) const;
    int CountSelectedRows() const;
    int BeginSelectionWalk();
    int NextSelectedRow();

private:
    CWnd* Owner() const;
    void Attach(int16_t itemId);

    CWnd* fWindow = nullptr;
    ExternalDialog* fDialog = nullptr;
    int16_t fItemId = 0;
    int32_t fColumnCount = 0;
    int32_t fSelectionCursor = -1;
    CListCtrl* fControl = nullptr;
    // The wrapper the control is reached through; it never becomes the window's own object.
    CListCtrl fWrapper;
};
