#pragma once
// Dialog templates: one text file per template id, "<id>.dlg" in the template folder.
//
//   # comment
//   dialog <x> <y> <width> <height> <title text id> ["title"]
//   <control id> <kind> <style> <x> <y> <width> <height> <text id> <help id> ["text"]
//
// Pixels throughout; the dialog's rectangle is its client area (a window gets the frame and caption
// round it, a page is that area), control rectangles are in the client area. A drop-down combo's
// height is its dropped list's: closed it is one line (kComboBoxHeight). Kinds: see KindName (button, edit, combo, listbox, listview, tree, slider,
// scrollbar, tab, static, picture, group, custom). Style: a number (0x.. or decimal) or names joined
// by "|": push defpush check autocheck radio autoradio 3state auto3state groupbox ownerdraw notify
// group tabstop hidden disabled multiline readonly dropdown droplist center right icon bitmap
// vertical bottom multisel framed. A text id of 0 keeps the quoted text; otherwise the text resolver
// answers the text of the id and the quoted text is the fallback when it answers nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sdk/TXString.h"
#include "ui/Window.h"

namespace ui {

struct TemplateControl {
    int id = 0;
    EKind kind = EKind::Static;
    uint32_t style = 0;
    bool visible = true;
    bool enabled = true;
    Rect rect;
    int textId = 0;
    int helpId = 0;
    TXString text;  // cp1252
};

struct DialogTemplate {
    int id = 0;
    Rect rect;
    int titleId = 0;
    TXString title;
    std::vector<TemplateControl> controls;
    const TemplateControl* Find(int controlId) const;
};

// Parses a template text (UTF-8); answers false with a message naming the line.
bool ParseDialogTemplate(const std::string& source, DialogTemplate& out, std::string& error);
// Reads "<id>.dlg" from the template folder; false when missing or malformed.
bool LoadDialogTemplate(int templateId, DialogTemplate& out, std::string* error = nullptr);

// The folder templates are read from: the host's (IHostModalUI::DialogTemplateFolder) when it names
// one, else this one (the source tree's Resources/dialogs unless set).
void SetTemplateFolder(const std::string& nativeFolder);
const std::string& TemplateFolder();
// The texts of text ids (control texts, or dialog titles for the title id); without a resolver, or when
// it answers nothing, the quoted texts are used.
void SetTemplateTextResolver(std::function<TXString(int textId, bool title)> resolver);

// A dialog window with the template's controls (hidden windows have visible false).
std::unique_ptr<DialogWindow> CreateDialogFromTemplate(const DialogTemplate& tmpl);

}  // namespace ui
