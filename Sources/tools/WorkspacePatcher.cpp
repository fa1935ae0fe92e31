/*
 * Applies one XML template to each workspace file of a folder. Run parses the template once and
 * calls PatchWorkspace for each listed name, which opens the workspace, has ApplyTemplate change
 * it, dumps its text, writes the backup and only then saves. The Add methods walk the XML tree
 * downwards and share two members: fIdentifiers, which has to be set while they run, and
 * fItemCounter, the next menu item number, which carries on from one workspace to the next. An
 * element whose host object cannot be made is left out with its children, while the rest of the
 * template still applies.
 */
#include "tools/WorkspacePatcher.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/files/CreateFolderIfMissing.h"
#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/files/WinFile.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IHost.h"
#include "sdk/IRawFile.h"
#include "sdk/IWorkspaceFile.h"
#include "sdk/IXMLFile.h"

namespace {

constexpr const char* kWorkspaceExtension = ".vww";
constexpr const char* kBackupSuffix = "-WCBackup.vww";
constexpr const char* kClosingMessage = "Arbeitsumgebung/en erfolgreich modifiziert";
// Stands for a blank in the palette names of a template: AddPalette reads "Wall_x20Units" as "Wall
// Units".
constexpr const char* kBlankInName = "_x20";
// An icon is a small picture; a file beyond this is no icon and gives none.
constexpr int64_t kMaxIconBytes = int64_t(16) << 20;

bool EndsWithNoCase(const TXString& text, const char* ending)
{
    const size_t n = std::char_traits<char>::length(ending);
    return text.GetLength() >= n && text.Right(n).EqualNoCase(ending);
}

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// An icon is a file of the PNG folder itself: a folder part, ".." or a drive could name any file on the
// disk, whose bytes would go into the workspace. No name at all is a tool set without an icon.
bool IsIconFileName(const TXString& icon)
{
    if (icon.IsEmpty())
        return true;
    // For example "icons\door.png" is refused for its separator and "." by the comparison.
    const std::string& s = icon.bytes();
    return IsSafeRelativePath(icon) && s != "." && s.find_first_of("\\/") == std::string::npos;
}

// The text of the first child of that name (case ignored); a missing child reads as empty.
TXString ChildText(const XMLElement& node, const char* name)
{
    for (const XMLElement& child : node.children)
        if (child.name.EqualNoCase(name))
            return child.value;
    return TXString();
}

// The C library's decimal conversion, kept as 16 bits: empty or non-numeric text gives 0.
int16_t ChildNumber(const XMLElement& node, const char* name)
{
    // A number beyond 16 bits wraps: "40000" gives -25536, which AddMenuItem then handles as a
    // negative number.
    return static_cast<int16_t>(std::atoi(ChildText(node, name).bytes().c_str()));
}

TXString ReplaceAll(TXString text, const char* what, const char* with)
{
    std::string s = text.bytes();
    const std::string from(what), to(with);
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again. The searched text must not be empty: it would be found at every
    // position and the loop would not end.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return TXString(s);
}

// The PNG bytes of an icon file; none when it cannot be read.
std::string ReadIcon(const IFileIdentifier& file)
{
    std::string bytes;
    auto raw = QueryHostInterface<IRawFile>();
    if (!raw || raw->Open(file, ERawFileMode::Read) != 0)
        return bytes;
    const int64_t size = raw->GetSize();
    // An empty or oversized file skips only the read. It is open by now and still has to be closed
    // below.
    if (size > 0 && size <= kMaxIconBytes)
        raw->Read(0, size_t(size), bytes);
    raw->Close();
    return bytes;
}

}  // namespace

void WorkspaceTemplateFilesProcessor::ProcessFile(const TXString& name)
{
    // Both tests are needed because a backup ends in ".vww" too: "Office-WCBackup.vww" passes the
    // first and fails the second. Without the second, a later run would patch the backup and write
    // "Office-WCBackup-WCBackup.vww" beside it.
    if (EndsWithNoCase(name, kWorkspaceExtension) && !EndsWithNoCase(name, kBackupSuffix))
        fWorkspaces.Append(name);
}

LWTXStringArray ListWorkspaceFiles(const TXString& folder)
{
    WorkspaceTemplateFilesProcessor processor;
    processor.ProcessFolder(folder, 2);
    return processor.GetNames();
}

TXString JoinIconPath(const TXString& pngFolder, const TXString& icon)
{
    std::string folder = pngFolder.bytes(), name = icon.bytes();
    // Separators are taken off the end of the folder and the start of the name, then one is put
    // between them: "Icons\" and "\door.png" give "Icons\door.png".
    while (!folder.empty() && IsSeparator(folder.back()))
        folder.pop_back();
    size_t skip = 0;
    while (skip < name.size() && IsSeparator(name[skip]))
        ++skip;
    name.erase(0, skip);
    // Nothing is left of a folder that was empty or made of separators only. The original text is
    // then used without an added separator, so that "\" and "door.png" give "\door.png", and an
    // empty folder leaves the bare name.
    if (folder.empty())
        return TXString(pngFolder.bytes() + name);
    return TXString(folder + "\\" + name);
}

WorkspacePatcher::WorkspacePatcher(const TXString& workspaceFolder, const TXString& templateFile,
                                   const TXString& pngFolder)
    : fWorkspaceFolder(workspaceFolder), fTemplateFile(templateFile), fPNGFolder(pngFolder)
{
}

bool WorkspacePatcher::Run()
{
    // Read once, before any workspace is touched: a template that does not read (or declares a
    // document type) changes nothing and writes no backup.
    XMLElement root;
    // The tests below run from left to right and stop at the first failure, so the file is not
    // parsed before both services exist and the path is known to be on the disk.
    auto xml = QueryHostInterface<IXMLFile>();
    auto templateFile = QueryHostInterface<IFileIdentifier>();
    if (!xml || !templateFile || !templateFile->Set(fTemplateFile) || !templateFile->ExistsOnDisk() ||
        xml->ReadFile(*templateFile, root) != 0 || root.asRead.declaresType) {
        AlertCritical("The workspace template could not be read: " + NativePathText(fTemplateFile),
                      "No workspace was changed.");
        return false;
    }
    LWTXStringArray failed;
    // The list is complete before the first workspace is patched, so the backups written meanwhile
    // do not enter it. A failure does not stop the loop: the names are gathered for a single
    // alert.
    for (const TXString& name : ListWorkspaceFiles(fWorkspaceFolder))
        if (!PatchWorkspace(name, root))
            failed.Append(name);
    if (!failed.IsEmpty()) {
        AlertCritical("These workspaces could not be patched: " + failed.Join(", "),
                      "They are as they were; the run log says why.");
        return false;
    }
    AlertInform(kClosingMessage, TXString());
    return true;
}

// The steps depend on their order. Nothing is written beside the workspace before it has opened,
// and Save is reached only when the backup has been copied. Whatever fails after that point, the
// last block puts the backup files back as they were found.
bool WorkspacePatcher::PatchWorkspace(const TXString& name, const XMLElement& root)
{
    TXString folder = fWorkspaceFolder;
    if (!folder.IsEmpty() && !IsSeparator(folder.GetAt(folder.GetLength() - 1)))
        folder << '\\';
    const TXString path = folder + name;
    // Cuts the four characters of ".vww", so "Office.vww" gives "Office-WCBackup.vww". This relies
    // on ListWorkspaceFiles, which lets only names with that ending through.
    const TXString backup = folder + name.Left(name.GetLength() - 4) + kBackupSuffix;
    LWLogger& log = LWLogger::Instance();
    auto workspace = QueryHostInterface<IWorkspaceFile>();
    auto identifiers = QueryHostInterface<IWorkspaceItemIdentifiers>();
    if (!workspace || !identifiers || workspace->Open(path, 0) != 0) {
        log.AddMessage("Workspace not patched, it could not be opened: " + NativePathText(path));
        return false;
    }
    // Only borrowed from the local pointer, which goes at the end of this method. It is therefore
    // cleared right after use: ApplyTemplate takes any value but null for a usable service.
    fIdentifiers = identifiers.get();
    ApplyTemplate(root, *workspace);
    fIdentifiers = nullptr;
    // Taken before the save, so that the dump shows what the template made of the workspace even
    // when the save fails.
    Dump(*workspace, name);
    // The backup of an earlier run is set aside by a rename (which needs no room on the disk), so that
    // a failed save can put it back.
    const TXString earlier = RegularFileExists(backup) ? UniqueFilePath(backup + ".earlier") : TXString();
    // An empty path here means that there was no earlier backup, and the restoring step below then
    // has nothing to move.
    if (!earlier.IsEmpty())
        MoveFileTo(backup, earlier);
    bool saved = false;
    if (!CopyFileContents(path, backup))
        log.AddMessage("Workspace not patched, its backup could not be written: " + NativePathText(backup));
    else if (workspace->Save(TXString()) != 0)
        log.AddMessage("Workspace not patched, it could not be written: " + NativePathText(path));
    else
        saved = true;
    // Closed on success and on failure alike, before the backup files are tidied up.
    workspace->Close();
    if (saved) {
        RemoveFile(earlier);
    } else {
        // The backup of the failed run goes first, which frees its name for the earlier one to be
        // moved back to.
        if (RegularFileExists(backup))
            RemoveFile(backup);
        if (!earlier.IsEmpty())
            MoveFileTo(earlier, backup);
    }
    return saved;
}

// Only a help for the maintainer: a dump that cannot be written does not make the patch fail.
void WorkspacePatcher::Dump(IWorkspaceFile& workspace, const TXString& name)
{
    TXString text;
    workspace.GetText(text);
    // Set before the file is tried, so that GetLastDump answers even when no dump file could be
    // written.
    fLastDump = text;
    // "Office.vww" is dumped to "Workspace-Office.txt" in the logs folder.
    const TXString dumpPath = GetLogsFilePath("Workspace-" + name.Left(name.GetLength() - 4) + ".txt");
    // On a first start the folders are read from LWResourcePath.txt, which makes no Logs folder.
    CreateFolderIfMissing(GetLogsFilePath(TXString()));
    ReplacementFile dump(dumpPath);
    if (!dump.IsOpen())
        return;
    dump.Write(text.bytes().data(), int32_t(text.GetLength()));
    if (!dump.Commit())
        LWLogger::Instance().AddMessage(dump.GetErrorText());
}

void WorkspacePatcher::ApplyTemplate(const XMLElement& root, IWorkspaceFile& workspace)
{
    // The host's identifiers come with the workspace; a caller applying a template itself has none yet.
    std::shared_ptr<IWorkspaceItemIdentifiers> own;
    if (!fIdentifiers) {
        own = QueryHostInterface<IWorkspaceItemIdentifiers>();
        fIdentifiers = own.get();
        // Without the service no element could get an identifier, so the workspace is left
        // unchanged.
        if (!fIdentifiers)
            return;
    }
    // Only menus and palettes count at the top level, applied in the template's order. Elements of
    // other names are passed over.
    for (const XMLElement& child : root.children) {
        if (child.name.EqualNoCase("Menu"))
            AddMenu(child, workspace);
        else if (child.name.EqualNoCase("Palette"))
            AddPalette(child, workspace);
    }
    // Clears only what was fetched here. Identifiers that PatchWorkspace set stay until it clears
    // them itself.
    if (own)
        fIdentifiers = nullptr;
}

// Lifts fItemCounter above the numbers already in use, and never lowers it. A menu bar that cannot
// be read leaves it as it is, and a menu or item that cannot be read is skipped.
void WorkspacePatcher::RaiseItemCounter(IWorkspaceFile& workspace)
{
    IWorkspaceMenuBar* bar = nullptr;
    int16_t menus = 0;
    if (workspace.GetMenuBar(bar) != 0 || !bar || bar->CountMenus(menus) != 0)
        return;
    // The counter hands out the number after the largest one the menu bar's menus hold.
    int largest = INT16_MIN;
    for (int16_t m = 0; m < menus; ++m) {
        IWorkspaceMenu* menu = nullptr;
        int16_t items = 0;
        if (bar->GetMenu(m, menu) != 0 || !menu || menu->CountItems(items) != 0)
            continue;
        for (int16_t i = 0; i < items; ++i) {
            IWorkspaceMenuItem* item = nullptr;
            bool isSubMenuItem = false;
            int16_t number = 0;
            if (menu->GetItem(i, item, isSubMenuItem) == 0 && item && item->GetNumber(number) == 0)
                largest = std::max<int>(largest, number);
        }
    }
    // INT16_MIN means that no item gave a number. With the counter at 5, a largest number of 41
    // makes it 42, while a largest of 3 leaves it at 5. The sum is made in int, so that 32767 + 1
    // is capped at 32767 instead of wrapping.
    if (largest != INT16_MIN)
        fItemCounter = int16_t(std::max<int>(fItemCounter, std::min<int>(largest + 1, INT16_MAX)));
}

// Makes a menu that hangs nowhere yet: AddMenu appends it to the menu bar, AddSubMenu ties it to
// an item of the parent menu. Null when the host gives no identifier or no menu.
IWorkspaceMenu* WorkspacePatcher::NewMenu(const XMLElement& node, IWorkspaceFile& workspace)
{
    TXString identifier;
    IWorkspaceMenu* menu = nullptr;
    if (fIdentifiers->NewIdentifier(WorkspaceItemKind::kMenu, identifier) != 0 ||
        workspace.CreateMenu(identifier, menu) != 0 || !menu)
        return nullptr;
    menu->SetDisplayName(ChildText(node, "Name"));
    menu->SetResourceNumber(0);
    return menu;
}

void WorkspacePatcher::AddMenu(const XMLElement& node, IWorkspaceFile& workspace)
{
    // Done for each menu of the template and before its items are made, because AddMenuItem hands
    // out the counter without looking at the numbers in use.
    RaiseItemCounter(workspace);
    IWorkspaceMenu* menu = NewMenu(node, workspace);
    if (!menu)
        return;
    IWorkspaceMenuBar* bar = nullptr;
    if (workspace.GetMenuBar(bar) == 0 && bar)
        bar->AppendMenu(menu);
    AddMenuChildren(node, workspace, menu);
}

// Calls itself by way of AddSubMenu, so submenus may be nested as deeply as the template nests
// them.
void WorkspacePatcher::AddMenuChildren(const XMLElement& node, IWorkspaceFile& workspace, IWorkspaceMenu* menu)
{
    for (const XMLElement& child : node.children) {
        if (child.name.EqualNoCase("SubMenu"))
            AddSubMenu(child, workspace, menu);
        else if (child.name.EqualNoCase("MenuItem"))
            AddMenuItem(child, workspace, menu);
    }
}

// A submenu takes two host objects: the menu that holds the entries, and an item in the parent
// that leads to it. That item has the number 0 and uses up none of fItemCounter.
void WorkspacePatcher::AddSubMenu(const XMLElement& node, IWorkspaceFile& workspace, IWorkspaceMenu* parent)
{
    IWorkspaceMenu* menu = NewMenu(node, workspace);
    if (!menu)
        return;
    const TXString name = ChildText(node, "Name");
    TXString identifier;
    IWorkspaceMenuItem* item = nullptr;
    if (fIdentifiers->IdentifierFromName(WorkspaceItemKind::kMenuItem, name, identifier) != 0 ||
        workspace.CreateMenuItem(identifier, item) != 0 || !item)
        return;
    item->SetNumber(0);
    item->SetName(name);
    item->SetSubMenu(menu);
    if (parent)
        parent->AppendItem(item, 0);
    AddMenuChildren(node, workspace, menu);
}

// Three cases. The separator is known by its name, tested first, so its ResourceManagerID does not
// matter. A number from 0 up, which includes a missing one, only says that the item takes the next
// number of fItemCounter. A negative number is kept as it is and also gives the identifier. With
// the counter at 42, an item with ID 12 gets 42 and the counter becomes 43, while an item with ID
// -7 keeps -7 and the counter stays.
void WorkspacePatcher::AddMenuItem(const XMLElement& node, IWorkspaceFile& workspace, IWorkspaceMenu* parent)
{
    const int16_t number = ChildNumber(node, "ResourceManagerID");
    const TXString name = ChildText(node, "Name");
    const TXString key = ChildText(node, "Key");
    const int16_t modifier = ChildNumber(node, "Modifier");
    TXString identifier;
    IWorkspaceMenuItem* item = nullptr;
    if (name.EqualNoCase(kWorkspaceSeparatorName)) {
        if (fIdentifiers->IdentifierFromName(WorkspaceItemKind::kMenuItem, name, identifier) != 0 ||
            workspace.CreateMenuItem(identifier, item) != 0 || !item)
            return;
        item->SetNumber(0);
        item->SetName(kWorkspaceSeparatorName);
        if (parent)
            parent->AppendItem(item, 0);
    } else if (number >= 0) {
        if (fIdentifiers->IdentifierFromName(WorkspaceItemKind::kMenuItem, name, identifier) != 0 ||
            workspace.CreateMenuItem(identifier, item) != 0 || !item)
            return;
        item->SetNumber(fItemCounter);
        item->SetName(name);
        // A number the menu did not take is handed out again.
        if (!parent || parent->AppendItem(item, 0) == 0)
            fItemCounter = int16_t(std::min<int>(fItemCounter + 1, INT16_MAX));
    } else {
        if (fIdentifiers->IdentifierFromNumber(WorkspaceItemKind::kMenuItem, number, identifier) != 0 ||
            workspace.CreateMenuItem(identifier, item) != 0 || !item)
            return;
        item->SetNumber(number);
        item->SetName(name);
        if (parent)
            parent->AppendItem(item, 0);
    }
    // Reached from all three cases with a valid item. Only the first character of the key text
    // counts.
    if (!key.IsEmpty())
        item->SetShortcut(key.GetAt(0), modifier);
}

void WorkspacePatcher::AddPalette(const XMLElement& node, IWorkspaceFile& workspace)
{
    const TXString name = ReplaceAll(ChildText(node, "Name"), kBlankInName, " ");
    IWorkspacePalette* palette = nullptr;
    int16_t count = 0;
    // Looks for a palette of that name, ignoring case, and stops at the first. If the palettes
    // cannot be counted, none is found and a new one is made.
    if (workspace.CountPalettes(count) == 0)
        for (int16_t i = 0; i < count && !palette; ++i) {
            IWorkspacePalette* existing = nullptr;
            TXString existingName;
            if (workspace.GetPalette(i, existing) == 0 && existing && existing->GetName(existingName) == 0 &&
                existingName.EqualNoCase(name.view()))
                palette = existing;
        }
    // Corner, position and size are set on a new palette only. An existing one keeps its place and
    // just gets the tool sets. Values missing in the template read as 0.
    if (!palette) {
        TXString identifier;
        if (fIdentifiers->NewIdentifier(WorkspaceItemKind::kPalette, identifier) != 0 ||
            workspace.CreatePalette(identifier, palette) != 0 || !palette)
            return;
        palette->SetName(name);
        palette->SetHomeCorner(ChildNumber(node, "HomeCorner"));
        palette->SetPosition(ChildNumber(node, "Xcoord"), ChildNumber(node, "Ycoord"));
        palette->SetSize(ChildNumber(node, "Width"), ChildNumber(node, "Height"));
    }
    for (const XMLElement& child : node.children)
        if (child.name.EqualNoCase("ToolSet"))
            AddToolSet(child, workspace, palette);
}

void WorkspacePatcher::AddToolSet(const XMLElement& node, IWorkspaceFile& workspace, IWorkspacePalette* palette)
{
    const TXString iconName = ChildText(node, "Icon");
    // Tested before any host object is made, so a refused icon leaves out the whole tool set with
    // its tools, and the log names it.
    if (!IsIconFileName(iconName)) {
        LWLogger::Instance().AddMessage("Tool set \"" + ChildText(node, "Name") + "\" left out: its icon \"" + iconName +
                                        "\" is no file name of the PNG folder");
        return;
    }
    auto file = QueryHostInterface<IFileIdentifier>();
    if (!file || !file->Set(JoinIconPath(fPNGFolder, iconName)))
        return;
    // An icon that cannot be read does not cost the tool set: it is still made, with zero icon
    // bytes.
    const std::string icon = ReadIcon(*file);
    TXString identifier;
    IWorkspaceToolSet* toolSet = nullptr;
    if (fIdentifiers->NewIdentifier(WorkspaceItemKind::kToolSet, identifier) != 0 ||
        workspace.CreateToolSet(identifier, toolSet) != 0 || !toolSet)
        return;
    toolSet->SetName(ChildText(node, "Name"));
    toolSet->SetIcon(reinterpret_cast<const uint8_t*>(icon.data()), icon.size());
    palette->AppendToolSet(toolSet);
    for (const XMLElement& child : node.children)
        if (child.name.EqualNoCase("Tool"))
            AddTool(child, workspace, toolSet, nullptr);
}

// A null parent puts the tool directly into the tool set. Otherwise it goes under the parent tool,
// and Tool elements nested in the node follow in the same way, one level deeper for each call.
void WorkspacePatcher::AddTool(const XMLElement& node, IWorkspaceFile& workspace, IWorkspaceToolSet* toolSet,
                               IWorkspaceTool* parent)
{
    const TXString name = ChildText(node, "Name");
    TXString identifier;
    IWorkspaceTool* tool = nullptr;
    if (fIdentifiers->IdentifierFromName(WorkspaceItemKind::kTool, name, identifier) != 0 ||
        workspace.CreateTool(identifier, tool) != 0 || !tool)
        return;
    tool->SetName(name);
    tool->SetNumber(ChildNumber(node, "ResourceManagerID"));
    // Placed before its children are visited, so that they find their parent already in the tool
    // set.
    if (parent)
        toolSet->PlaceToolUnder(tool, parent);
    else
        toolSet->AppendTool(tool);
    for (const XMLElement& child : node.children)
        if (child.name.EqualNoCase("Tool"))
            AddTool(child, workspace, toolSet, tool);
}
