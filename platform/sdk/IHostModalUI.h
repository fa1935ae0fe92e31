#pragma once
// The host's modal user interface: it runs framework dialogs modally (between its begin and end
// notifications), shows popup menus and file and folder choosers, and keeps the cursor shape.
// A host without a user interface answers at once: dialogs end with cancel (2), menus with no
// command, choosers with no choice, so that nothing can block a run.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "sdk/TXString.h"

// The host sees the plug-in's dialogs only through IDialogAutomation (sdk/IDialogAutomation.h).

class IDialogAutomation;
struct AutomationRect;

struct PopupMenuRequest {
    // Entries in order: command id and text; id 0 is a separator. Disabled entries cannot be chosen.
    struct Entry {
        int command = 0;
        TXString text;
        bool enabled = true;
        bool checked = false;
    };
    std::vector<Entry> entries;
    int x = 0;  // screen position
    int y = 0;
};

struct FileChooserRequest {
    enum class EKind { OpenFile, SaveFile, Folder };
    EKind kind = EKind::OpenFile;
    TXString prompt;
    TXString defaultPath;  // path text
    TXString filter;
    // The native folder a relative answer is a path of (the host's current folder).
    std::string currentFolder;
};

// The host's font-choice record: the font dialog starts with it and answers in it. The name is
// length-prefixed (at most 255 bytes); the size is in millimetres.
struct HostFontRecord {
    static constexpr int kMaxNameBytes = 255;
    unsigned char name[kMaxNameBytes + 1] = {};
    int16_t style = 0;
    double sizeMillimetres = 0;
    int16_t sizeUnit = 2;
    double spacing = 0;
    int16_t horizontalScale = 1;
    int16_t verticalScale = 1;
    int32_t colour = 0;
    int16_t options = 0;
    uint8_t reserved = 0;

    TXString Name() const { return TXString(std::string(reinterpret_cast<const char*>(name + 1), name[0])); }
};

class IHostModalUI {
public:
    virtual ~IHostModalUI() = default;

    // Runs the dialog until it ends and answers the result it ended with.
    virtual intptr_t RunModal(IDialogAutomation& /*dialog*/) { return 2; }
    // The host's begin and end notifications around a modal run.
    virtual void ModalBegin() {}
    virtual void ModalEnd() {}
    // Announcements of top-level framework dialogs (the host's begin and end notifications).
    virtual void DialogCreated(IDialogAutomation& /*dialog*/) {}
    virtual void DialogDestroyed(IDialogAutomation& /*dialog*/) {}
    // A modeless window was shown; the host records it (it never runs a loop for it).
    virtual void ShowModeless(IDialogAutomation& /*dialog*/) {}
    virtual void ModelessClosed(IDialogAutomation& /*dialog*/) {}
    // The native folder of the dialog templates ("<id>.dlg"); empty: the library's built-in folder.
    virtual std::string DialogTemplateFolder() { return std::string(); }
    // The frame of the host's main window (the owner of top-level dialogs); false without a user
    // interface. The plug-in's runtime keeps its own window standing for it.
    virtual bool MainWindowFrame(AutomationRect& /*frame*/) { return false; }

    // The chosen command id, 0 when the menu was dismissed.
    virtual int TrackPopupMenu(const PopupMenuRequest& /*menu*/) { return 0; }
    // True with the chosen path text; false when cancelled.
    virtual bool ChooseFile(const FileChooserRequest& /*request*/, TXString& /*path*/) { return false; }
    // The colour chooser opened with a colour (RGB, red in the lowest byte); true with the chosen
    // colour in it, false when cancelled (the colour stays).
    virtual bool ChooseColour(uint32_t& /*rgb*/) { return false; }
    // The font dialog on the record; false when cancelled (the record is then as given).
    virtual bool ChooseFont(HostFontRecord& /*record*/) { return false; }

    // The cursor the plug-in set last (a cursor resource id or one of the system cursor codes).
    virtual void SetCursorShape(int /*shape*/) {}
    virtual int GetCursorShape() { return 0; }
};
