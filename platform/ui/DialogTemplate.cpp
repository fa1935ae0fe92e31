/*
 * Turns the text of a dialog template into a window with its controls, in two steps that meet in
 * DialogTemplate. LoadDialogTemplate finds and reads the file, and ParseDialogTemplate checks it
 * line by line and fills the structure. CreateDialogFromTemplate then builds the window tree from
 * that structure without touching the file again. The folder and the text resolver are shared by
 * the whole module, so they take effect only for templates loaded or dialogs built after they are
 * set.
 */
#include "ui/DialogTemplate.h"
#include "ui/LineWords.h"

#include <fstream>
#include <sstream>

#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"

#ifndef LW_DIALOG_TEMPLATE_DIR
#define LW_DIALOG_TEMPLATE_DIR ""
#endif

namespace ui {

namespace {

// Only the fallback: LoadDialogTemplate asks the host first and reads this when the host's answer
// is empty.
std::string gFolder = LW_DIALOG_TEMPLATE_DIR;
// Stays empty until SetTemplateTextResolver is called, so it is tested before each call; calling
// an empty std::function throws.
std::function<TXString(int, bool)> gResolver;

// Positions and sizes stay far inside int, so that sums of corners and centres cannot overflow.
constexpr int64_t kMaxCoordinate = 1 << 20;

// The same bit can mean different things for different kinds of control, so a name is not checked
// against the kind it is used with.
struct StyleName {
    const char* name;
    uint32_t bits;
};
constexpr StyleName kStyles[] = {
    {"push", BS_PUSHBUTTON}, {"defpush", BS_DEFPUSHBUTTON}, {"check", BS_CHECKBOX},
    {"autocheck", BS_AUTOCHECKBOX}, {"radio", BS_RADIOBUTTON}, {"autoradio", BS_AUTORADIOBUTTON},
    {"3state", BS_3STATE}, {"auto3state", BS_AUTO3STATE}, {"groupbox", BS_GROUPBOX},
    {"ownerdraw", BS_OWNERDRAW}, {"notify", SS_NOTIFY}, {"group", WS_GROUP}, {"tabstop", WS_TABSTOP},
    {"multiline", ES_MULTILINE}, {"readonly", ES_READONLY}, {"password", ES_PASSWORD}, {"autohscroll", ES_AUTOHSCROLL}, {"dropdown", CBS_DROPDOWN},
    {"droplist", CBS_DROPDOWNLIST}, {"center", SS_CENTER}, {"right", SS_RIGHT}, {"icon", SS_ICON},
    {"bitmap", SS_BITMAP}, {"noprefix", SS_NOPREFIX}, {"vertical", TCS_VERTICAL}, {"bottom", TCS_BOTTOM}, {"multisel", LBS_EXTENDEDSEL},
    {"framed", 1},
};

// A word that reads as a number is taken whole as the style and leaves visible and enabled alone.
// Otherwise the names are combined: "defpush|tabstop|hidden" gives 0x1 | 0x10000 = 0x10001 and
// clears visible. The two flags are only ever cleared here, so the caller must start them as true.
// One unknown name, or an empty one as in "push||group", fails the whole word.
bool ParseStyle(const std::string& word, uint32_t& style, bool& visible, bool& enabled)
{
    int64_t number = 0;
    if (ParseLineNumber(word, 0, UINT32_MAX, number)) {
        style = static_cast<uint32_t>(number);
        return true;
    }
    style = 0;
    std::stringstream parts(word);
    std::string part;
    while (std::getline(parts, part, '|')) {
        if (part == "hidden") {
            visible = false;
            continue;
        }
        if (part == "disabled") {
            enabled = false;
            continue;
        }
        bool found = false;
        for (const StyleName& s : kStyles)
            if (part == s.name) {
                style |= s.bits;
                found = true;
            }
        if (!found)
            return false;
    }
    return true;
}

}  // namespace

// A linear search that answers the first match. Ids other than -1 are unique after parsing, but -1
// may stand on several controls, and then only the first is found.
const TemplateControl* DialogTemplate::Find(int controlId) const
{
    for (const TemplateControl& c : controls)
        if (c.id == controlId)
            return &c;
    return nullptr;
}

// Stops at the first bad line and leaves in out whatever was read before it. Controls are appended
// and out is not cleared, so the caller passes a fresh template, or old ids would count as
// duplicates.
bool ParseDialogTemplate(const std::string& source, DialogTemplate& out, std::string& error)
{
    std::istringstream in(source);
    std::string line;
    int lineNo = 0;
    bool haveDialog = false;
    while (std::getline(in, line)) {
        ++lineNo;
        // The file is read in binary, so a Windows line end leaves its carriage return here.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::vector<std::string> w;
        // Always answers false, so a caller can set the message and leave with one return
        // statement.
        const auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(lineNo) + ": " + what;
            return false;
        };
        if (!SplitLineWords(line, w))
            return fail("a quoted text has no closing quote");
        // x y width height: the rectangle they span.
        const auto rectangle = [&](size_t at, Rect& r) {
            int64_t n[4] = {};
            for (size_t k = 0; k < 4; ++k) {
                // Corners may be negative, sizes may not. The words "-10 20 200 14" become left
                // -10, top 20, right 190, bottom 34.
                const int64_t low = k < 2 ? -kMaxCoordinate : 0;
                if (!ParseLineNumber(w[at + k], low, kMaxCoordinate, n[k]))
                    return fail(std::string(k < 2 ? "position" : "size") + " out of range (" +
                                std::to_string(low) + " to " + std::to_string(kMaxCoordinate) + "): " + w[at + k]);
            }
            r = {static_cast<int>(n[0]), static_cast<int>(n[1]), static_cast<int>(n[0] + n[2]),
                 static_cast<int>(n[1] + n[3])};
            return true;
        };
        const auto number = [&](size_t at, int& value, const char* what) {
            if (ParseLineNumber(w[at], value))
                return true;
            return fail(std::string("not ") + what + ": " + w[at]);
        };
        if (w[0] == "dialog") {
            if (w.size() < 6)
                return fail("dialog needs x y width height title-id");
            if (!rectangle(1, out.rect) || !number(5, out.titleId, "a title id"))
                return false;
            out.title = w.size() > 6 ? TXString(charsets::Utf8ToCp1252(w[6])) : TXString();
            // The dialog line may stand anywhere among the controls; a second one replaces the
            // rectangle and title of the first.
            haveDialog = true;
            continue;
        }
        if (w.size() < 9)
            return fail("a control needs id kind style x y width height text-id help-id");
        TemplateControl c;
        if (!number(0, c.id, "a control id"))
            return false;
        // A control is a plain window: a nested dialog is a page, made by its own dialog object.
        if (!ParseKind(w[1], c.kind))
            return fail("unknown kind: " + w[1]);
        if (c.kind == EKind::Dialog)
            return fail("a control cannot be of kind dialog");
        if (!ParseStyle(w[2], c.style, c.visible, c.enabled))
            return fail("unknown style: " + w[2]);
        if (!rectangle(3, c.rect) || !number(7, c.textId, "a text id") || !number(8, c.helpId, "a help id"))
            return false;
        if (w.size() > 9)
            c.text = TXString(charsets::Utf8ToCp1252(w[9]));
        // Checked before the control is added, so it is not compared with itself. Id -1 is exempt
        // and may repeat.
        if (c.id != -1 && out.Find(c.id))
            return fail("control id " + std::to_string(c.id) + " twice");
        out.controls.push_back(c);
    }
    if (!haveDialog) {
        error = "no dialog line";
        return false;
    }
    return true;
}

bool LoadDialogTemplate(int templateId, DialogTemplate& out, std::string* error)
{
    std::string folder = Host().ModalUI().DialogTemplateFolder();
    if (folder.empty())
        folder = gFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string path = folder + std::to_string(templateId) + ".dlg";
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error)
            *error = "no template " + path;
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    // Cleared only once the file is open: a missing file leaves the caller's template untouched,
    // while a malformed one leaves it partly filled.
    out = DialogTemplate();
    out.id = templateId;
    std::string message;
    if (!ParseDialogTemplate(buffer.str(), out, message)) {
        if (error)
            *error = path + ": " + message;
        return false;
    }
    return true;
}

void SetTemplateFolder(const std::string& nativeFolder) { gFolder = nativeFolder; }
// Answers the fallback folder even when the host names another, so it need not be the folder
// templates are read from.
const std::string& TemplateFolder() { return gFolder; }
void SetTemplateTextResolver(std::function<TXString(int, bool)> resolver) { gResolver = std::move(resolver); }

std::unique_ptr<DialogWindow> CreateDialogFromTemplate(const DialogTemplate& tmpl)
{
    auto dialog = std::make_unique<DialogWindow>(tmpl.id);
    // The template gives the client area, as a dialog resource does; the frame and caption come round it.
    dialog->rect = {tmpl.rect.left, tmpl.rect.top, tmpl.rect.right + 2 * kFrameBorder,
                    tmpl.rect.bottom + 2 * kFrameBorder + kCaptionHeight};
    dialog->text = tmpl.title;
    // The quoted title is set first, so a resolver that answers nothing leaves it in place;
    // control texts work the same way.
    if (tmpl.titleId && gResolver) {
        TXString title = gResolver(tmpl.titleId, true);
        if (!title.IsEmpty())
            dialog->text = title;
    }
    for (const TemplateControl& c : tmpl.controls) {
        auto w = std::make_unique<Window>(c.kind, c.id, dialog.get());
        w->style = c.style;
        w->Place(c.rect);
        w->visible = c.visible;
        w->enabled = c.enabled;
        w->textId = c.textId;
        w->helpId = c.helpId;
        // The bit is read for edit fields only, as it has another meaning in the styles of other
        // kinds.
        w->readOnly = (c.kind == EKind::Edit) && (c.style & ES_READONLY);
        w->text = c.text;
        if (c.textId && gResolver) {
            TXString resolved = gResolver(c.textId, false);
            if (!resolved.IsEmpty())
                w->text = resolved;
        }
        // The button type is a number in the low bits, not a set of flags: BS_AUTOCHECKBOX is 3
        // and contains the 1 of BS_DEFPUSHBUTTON, so the type is masked out and compared whole.
        // With several default buttons the last one wins.
        if (c.kind == EKind::Button && (c.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
            dialog->defaultId = c.id;
        // Ownership passes to the dialog here, so w must not be used afterwards. Children are
        // added in template order.
        dialog->AddChild(std::move(w));
    }
    return dialog;
}

}  // namespace ui
