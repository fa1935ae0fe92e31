#pragma once
// Owner-drawn push buttons that look like the running visual style (or classic when there is none),
// with an optional icon, hot tracking, a flat toolbar look and a toggle mode; the helper that loads
// the visual-styles library once per process; and the off-screen drawing context they paint through.

#include <functional>
#include <string>

#include "ui/Mfc.h"

// The entry points of the visual-styles library. A theme handle is an opaque pointer.
struct ThemeLibrary {
    std::function<bool(void* theme)> CloseThemeData;
    std::function<bool(void* theme, CDC* dc, int part, int state, const CRect& rect, const CRect* clip)> DrawThemeBackground;
    std::function<bool(CWnd* window, CDC* dc, const CRect* rect)> DrawThemeParentBackground;
    std::function<bool(void* theme, CDC* dc, int part, int state, const std::u16string& text, UINT flags,
                       UINT flags2, const CRect& rect)> DrawThemeText;
    std::function<bool(void* theme, CDC* dc, int part, int state, const CRect& bounds, CRect* content)> GetThemeBackgroundContentRect;
    std::function<bool()> IsAppThemed;
    std::function<bool()> IsThemeActive;
    std::function<void*(CWnd* window, const std::u16string& classList)> OpenThemeData;
    // Not one of the eight the helper needs; the tab control asks for it alone.
    std::function<bool(CWnd* window, int flags)> EnableThemeDialogTexture;
};

// The library of a name through the loader (the tab control loads and releases it per question).
const ThemeLibrary* LoadThemeLibrary(const char* name);

// Loads a library by name; null when it is absent (this platform has no visual-styles library).
using ThemeLibraryLoader = std::function<const ThemeLibrary*(const char* name)>;
void SetThemeLibraryLoader(ThemeLibraryLoader loader);

class CXThemeHelper {
public:
    CXThemeHelper();
    virtual ~CXThemeHelper();

    bool IsThemeLibAvailable() const;
    void* OpenThemeData(CWnd* window, const TXString& classList);
    bool CloseThemeData(void* theme);
    bool DrawThemeBackground(void* theme, CDC* dc, int part, int state, const CRect& rect, const CRect* clip);
    bool DrawThemeParentBackground(CWnd* window, CDC* dc, const CRect* rect);
    bool DrawThemeText(void* theme, CDC* dc, int part, int state, const TXString& text, UINT flags, UINT flags2,
                       const CRect& rect);
    bool GetThemeBackgroundContentRect(void* theme, CDC* dc, int part, int state, const CRect& bounds, CRect* content);
    bool IsAppThemed();
    bool IsThemeActive();

    static int InstanceCount();
};

// The process's helper: constructed when the library loads, destroyed when it unloads.
CXThemeHelper& ThemeHelper();

class COddButton : public CButton {
public:
    COddButton();
    void PreSubclassWindow() override;
    void SetCanBeDefault(bool canBeDefault);
    bool CanBeDefault() const { return fCanBeDefault; }
    bool IsDefault() const { return fIsDefault; }
    uint32_t GetButtonType() const { return fButtonType; }

protected:
    bool fCanBeDefault = false;
    bool fIsDefault = false;
    uint32_t fButtonType = 15;
};

// Moves a dialog's default-button role to another control; answers 0 when nothing was done.
int SetDefaultButton(CWnd* dialog, int newDefaultId);

class CXButtonXP : public COddButton {
public:
    CXButtonXP();
    ~CXButtonXP() override;

    // The icon is a picture name ("icon:<id>"); the button owns it.
    void SetIcon(const TXString& icon, int alignment = 1);
    void SetIconResource(int iconId, int alignment = 1, bool redraw = true);
    void SetDrawToolbar(bool toolbar);
    bool IsToolbarLook() const { return fToolbarLook; }
    bool IsThemed() const;
    void SetToggleMode(bool toggle) { fToggleMode = toggle; }
    bool IsToggled() const { return fToggled; }
    void SetTheming(bool allowed) { fThemingAllowed = allowed; }
    bool IsHot() const { return fHot; }
    const TXString& GetIcon() const { return fIcon; }

    void DrawItem(ui::DRAWITEMSTRUCT* item) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void SendClick();
    void DrawIcon(CDC& dc, bool hasText, const CRect& item, CRect& text, bool pressed, bool themed, bool disabled);

    bool fReopenTheme = true;
    bool fHot = false;
    void* fTheme = nullptr;
    TXString fIcon;
    int fIconAlignment = 1;
    bool fToggled = false;
    bool fToggleMode = false;
    bool fLeftButtonDown = false;
    bool fPushedByKey = false;
    bool fThemingAllowed = true;
    bool fToolbarLook = false;
};

// Paints into an off-screen copy of a rectangle and copies it to the target when it goes.
class CBMemDC : public CDC {
public:
    explicit CBMemDC(CDC* target, const CRect* rect = nullptr);
    ~CBMemDC() override;
    bool IsMemoryContext() const { return fIsMemory; }

private:
    CDC* fTarget;
    CRect fRect;
    bool fIsMemory = false;
};
