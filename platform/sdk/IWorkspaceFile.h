#pragma once
// The host's workspaces: the menus, menu items, palettes, tool sets and tools of one workspace file,
// changed through objects the open workspace hands out, and the service that names new items. Every
// object belongs to the workspace that made it and lives until that workspace is closed. Answers are 0
// on success.

#include <cstddef>
#include <cstdint>

#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

constexpr VWIID IID_WorkspaceFile = "{E0574BF4-85C8-4782-8F4B-58F7E8A0B2C0}";
constexpr VWIID IID_WorkspaceItemIdentifiers = "{BD71F2D6-8C66-4D21-A613-3A92D7529945}";

// The kinds of item the identifier service names.
namespace WorkspaceItemKind {
constexpr int16_t kMenuItem = 0;
constexpr int16_t kMenu = 2;
constexpr int16_t kTool = 3;
constexpr int16_t kToolSet = 4;
constexpr int16_t kPalette = 5;
}  // namespace WorkspaceItemKind

// The name of a menu item that is a separator.
constexpr const char* kWorkspaceSeparatorName = "_x2d";

class IWorkspaceMenu;

class IWorkspaceMenuItem {
public:
    virtual ~IWorkspaceMenuItem() = default;
    virtual int SetNumber(int16_t number) = 0;
    virtual int GetNumber(int16_t& number) = 0;
    virtual int SetName(const TXString& name) = 0;
    virtual int SetSubMenu(IWorkspaceMenu* menu) = 0;
    virtual int SetShortcut(char key, int16_t modifier) = 0;
};

class IWorkspaceMenu {
public:
    virtual ~IWorkspaceMenu() = default;
    virtual int SetDisplayName(const TXString& name) = 0;
    virtual int SetResourceNumber(int16_t number) = 0;
    virtual int CountItems(int16_t& count) = 0;
    // isSubMenuItem tells whether the item opens a sub-menu.
    virtual int GetItem(int16_t index, IWorkspaceMenuItem*& item, bool& isSubMenuItem) = 0;
    // position 0 appends.
    virtual int AppendItem(IWorkspaceMenuItem* item, int16_t position) = 0;
};

class IWorkspaceMenuBar {
public:
    virtual ~IWorkspaceMenuBar() = default;
    virtual int CountMenus(int16_t& count) = 0;
    virtual int GetMenu(int16_t index, IWorkspaceMenu*& menu) = 0;
    virtual int AppendMenu(IWorkspaceMenu* menu) = 0;
};

class IWorkspaceTool {
public:
    virtual ~IWorkspaceTool() = default;
    virtual int SetName(const TXString& name) = 0;
    virtual int SetNumber(int16_t number) = 0;
};

class IWorkspaceToolSet {
public:
    virtual ~IWorkspaceToolSet() = default;
    virtual int SetName(const TXString& name) = 0;
    // The icon's PNG bytes (the host keeps a copy).
    virtual int SetIcon(const uint8_t* bytes, size_t length) = 0;
    virtual int AppendTool(IWorkspaceTool* tool) = 0;
    // Places a tool under another tool of this set.
    virtual int PlaceToolUnder(IWorkspaceTool* tool, IWorkspaceTool* parent) = 0;
};

class IWorkspacePalette {
public:
    virtual ~IWorkspacePalette() = default;
    virtual int GetName(TXString& name) = 0;
    virtual int SetName(const TXString& name) = 0;
    virtual int SetHomeCorner(int16_t corner) = 0;
    virtual int SetPosition(int16_t x, int16_t y) = 0;
    virtual int SetSize(int16_t width, int16_t height) = 0;
    virtual int AppendToolSet(IWorkspaceToolSet* toolSet) = 0;
};

class IWorkspaceFile : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_WorkspaceFile;
    // Opens the workspace file (a full path, or a name in the host's workspaces folder); flags 0.
    virtual int Open(const TXString& file, int32_t flags) = 0;
    virtual int GetMenuBar(IWorkspaceMenuBar*& menuBar) = 0;
    virtual int CreateMenu(const TXString& identifier, IWorkspaceMenu*& menu) = 0;
    virtual int CreateMenuItem(const TXString& identifier, IWorkspaceMenuItem*& item) = 0;
    virtual int CreateTool(const TXString& identifier, IWorkspaceTool*& tool) = 0;
    virtual int CreateToolSet(const TXString& identifier, IWorkspaceToolSet*& toolSet) = 0;
    // A new palette belongs to the workspace at once.
    virtual int CreatePalette(const TXString& identifier, IWorkspacePalette*& palette) = 0;
    virtual int CountPalettes(int16_t& count) = 0;
    virtual int GetPalette(int16_t index, IWorkspacePalette*& palette) = 0;
    // A readable text of the workspace: its menus and palettes.
    virtual int GetText(TXString& text) = 0;
    // Writes the workspace to its file (empty text: as it is).
    virtual int Save(const TXString& text) = 0;
    virtual int Close() = 0;
};

class IWorkspaceItemIdentifiers : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_WorkspaceItemIdentifiers;
    virtual int NewIdentifier(int16_t kind, TXString& identifier) = 0;
    virtual int IdentifierFromName(int16_t kind, const TXString& name, TXString& identifier) = 0;
    virtual int IdentifierFromNumber(int16_t kind, int16_t number, TXString& identifier) = 0;
};
