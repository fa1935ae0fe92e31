#pragma once
// A small context menu of framework dialogs built from a menu resource of the library: text entries
// (optionally checked), separators and the file names of a folder, shown at the mouse position; the
// choice is answered as a 0-based index over the text entries.

#include <cstdint>
#include <memory>

#include "core/files/FolderWalks.h"
#include "sdk/TXString.h"
#include "ui/Mfc.h"

class CPopupMenu {
public:
    CPopupMenu() = default;
    CPopupMenu(int16_t baseCommandId, int menuResourceId);
    virtual ~CPopupMenu();
    CPopupMenu(const CPopupMenu&) = delete;
    CPopupMenu& operator=(const CPopupMenu&) = delete;

    virtual void AppendStringEntry(int controlStringId, bool checkMark);
    virtual void AppendEntry(const TXString& text, bool checkMark);
    virtual void AppendFolderEntries(const TXString& folderPath);
    virtual void AppendSeparator();
    // index: -(base + 1) when the menu was dismissed; text: the chosen entry's text (at most 255
    // characters), empty when dismissed.
    virtual void Track(int unused, CWnd* parent, int16_t& index, TXString& text);

    CMenu* GetPopup() const { return fPopup; }
    int16_t GetLastCommandId() const { return fLastCommandId; }

private:
    int16_t fBaseCommandId = 0;
    int16_t fLastCommandId = 0;
    std::unique_ptr<CMenu> fMenu;
    CMenu* fPopup = nullptr;
};

class PopupMenuFiller : public FilesInFolderProcessor {
public:
    explicit PopupMenuFiller(CPopupMenu& menu) : fMenu(menu) {}
    void ProcessFile(const TXString& name) override { fMenu.AppendEntry(name, false); }

private:
    CPopupMenu& fMenu;
};
