#pragma once
// Adds the package's menus, menu items, palettes, tool sets and tools to every workspace of a folder, as
// a workspace template (XML) describes them, through the host's workspace services: it never edits a
// workspace file itself. Each workspace is backed up beside itself before it is saved
// ("<name>-WCBackup.vww").

#include <cstdint>

#include "core/files/FolderWalks.h"
#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"

class IWorkspaceFile;
class IWorkspaceItemIdentifiers;
class IWorkspaceMenu;
class IWorkspacePalette;
class IWorkspaceTool;
class IWorkspaceToolSet;
struct XMLElement;

// The workspace files of a folder: names ending in ".vww" (case ignored) in the walk's order; the
// patcher's own backups are not workspaces to patch.
class WorkspaceTemplateFilesProcessor : public FilesInFolderProcessor {
public:
    void ProcessFile(const TXString& name) override;
    const LWTXStringArray& GetNames() const { return fWorkspaces; }

private:
    LWTXStringArray fWorkspaces;
};

LWTXStringArray ListWorkspaceFiles(const TXString& folder);

// The file an icon text names in the PNG folder: the two joined by exactly one separator.
TXString JoinIconPath(const TXString& pngFolder, const TXString& icon);

class WorkspacePatcher {
public:
    WorkspacePatcher(const TXString& workspaceFolder, const TXString& templateFile, const TXString& pngFolder);

    // Patches every workspace of the folder, then shows the closing message: true. A template that does
    // not read changes nothing and writes no backup; a workspace that cannot be opened, backed up or
    // written stays as it was, its backup too. Either gives a critical alert naming it: false.
    bool Run();
    // The template applied to one opened workspace (Run does this for each).
    void ApplyTemplate(const XMLElement& root, IWorkspaceFile& workspace);

    int16_t GetItemCounter() const { return fItemCounter; }
    // The readable text of the last workspace patched, as dumped.
    const TXString& GetLastDump() const { return fLastDump; }

private:
    bool PatchWorkspace(const TXString& name, const XMLElement& root);
    void RaiseItemCounter(IWorkspaceFile& workspace);
    IWorkspaceMenu* NewMenu(const XMLElement& node, IWorkspaceFile& workspace);
    void AddMenu(const XMLElement& node, IWorkspaceFile& workspace);
    void AddMenuChildren(const XMLElement& node, IWorkspaceFile& workspace, IWorkspaceMenu* menu);
    void AddSubMenu(const XMLElement& node, IWorkspaceFile& workspace, IWorkspaceMenu* parent);
    void AddMenuItem(const XMLElement& node, IWorkspaceFile& workspace, IWorkspaceMenu* parent);
    void AddPalette(const XMLElement& node, IWorkspaceFile& workspace);
    void AddToolSet(const XMLElement& node, IWorkspaceFile& workspace, IWorkspacePalette* palette);
    void AddTool(const XMLElement& node, IWorkspaceFile& workspace, IWorkspaceToolSet* toolSet, IWorkspaceTool* parent);
    void Dump(IWorkspaceFile& workspace, const TXString& name);

    int16_t fItemCounter = 0;
    TXString fWorkspaceFolder;
    TXString fTemplateFile;
    TXString fPNGFolder;
    IWorkspaceItemIdentifiers* fIdentifiers = nullptr;
    TXString fLastDump;
};
