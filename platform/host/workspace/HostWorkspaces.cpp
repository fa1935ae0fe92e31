/*
 * Opens an XML workspace file, turns it into linked menu, item, palette, tool set and tool objects
 * that callers change through the SDK interfaces, and writes the result back. Open reads the
 * document and Load builds the objects; Save has Rebuild turn them into elements again and records
 * the path and text in the owning HostWorkspaces. The objects belong to the workspace file and
 * point at each other with plain pointers, which hold until the next Open or Close. The refusal
 * sets of the owner are consulted at each call, so a job may change them while a file is open.
 * Smaller services beside it make item identifiers and record Python script calls.
 */
#include "host/workspace/HostWorkspaces.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <random>
#include <sstream>

#include "host/xml/HostXMLFile.h"
#include "sdk/FileReplacement.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IPythonScript.h"
#include "sdk/IXMLFile.h"
#include "sdk/NativePath.h"

namespace {

// Identifiers become element names in the saved XML, so this has to start with a letter and hold
// only characters a name allows.
constexpr const char* kIdentifierPrefix = "local.lwhost.workspaceitem.";
// Sub-menus and tools nest; a walk deeper than this is a cycle the library made, not a workspace.
constexpr int kMaxNesting = 256;

// The word becomes part of each identifier. Changing one would make IdentifierFromName give
// identifiers that no longer match those in workspaces already saved.
const char* KindName(int16_t kind)
{
    switch (kind) {
    case WorkspaceItemKind::kMenuItem: return "menuitem";
    case WorkspaceItemKind::kMenu: return "menu";
    case WorkspaceItemKind::kTool: return "tool";
    case WorkspaceItemKind::kToolSet: return "toolset";
    case WorkspaceItemKind::kPalette: return "palette";
    default: return "item";
    }
}

// A name as a part of an element name: letters, digits, "." and "-" stay, every other byte is "_x" and
// two hex digits.
std::string EncodeName(const std::string& name)
{
    // "_" is itself escaped, as "_x5f", so an underscore in the result only ever starts an escape
    // and two different names never encode alike. "A b" gives "A_x20b".
    std::string out;
    for (unsigned char c : name) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-') {
            out += char(c);
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "_x%02x", c);
            out += hex;
        }
    }
    return out;
}

int16_t Short(const TXString& text)
{
    // Empty text or text without a leading number gives 0, and digits are read up to the first
    // other character. Clamping keeps a large value from wrapping: "40000" becomes 32767, not a
    // negative number.
    const long v = std::strtol(text.bytes().c_str(), nullptr, 10);
    return int16_t(std::clamp<long>(v, INT16_MIN, INT16_MAX));
}

// Finds the first direct child of exactly this name, case included, or null. The pointer leads
// into the tree of e and lasts only as long as that tree is unchanged.
const XMLElement* Child(const XMLElement& e, std::string_view name)
{
    for (const XMLElement& c : e.children)
        if (c.name.EqualExact(name))
            return &c;
    return nullptr;
}

// A missing child and an empty one both answer empty text, so Load needs no check of its own:
// through Short an absent number becomes 0.
TXString ChildText(const XMLElement& e, std::string_view name)
{
    const XMLElement* c = Child(e, name);
    return c ? c->value : TXString();
}

std::string Base64(const std::string& bytes)
{
    static const char* digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = uint8_t(bytes[i]) << 16 | uint8_t(bytes[i + 1]) << 8 | uint8_t(bytes[i + 2]);
        for (int s = 18; s >= 0; s -= 6)
            out += digits[v >> s & 63];
    }
    // One or two bytes are left over: they are padded with zero bits, and "=" fills the group to
    // four characters. The single byte 0x41 gives the values 16 and 16, so "QQ==".
    if (i < bytes.size()) {
        const uint32_t v = uint8_t(bytes[i]) << 16 | (i + 1 < bytes.size() ? uint8_t(bytes[i + 1]) << 8 : 0);
        out += digits[v >> 18 & 63];
        out += digits[v >> 12 & 63];
        out += i + 1 < bytes.size() ? digits[v >> 6 & 63] : '=';
        out += '=';
    }
    return out;
}

// Characters outside the alphabet, such as padding and line breaks, are skipped, and text that is
// cut short gives the whole bytes it holds.
std::string Unbase64(const std::string& text)
{
    std::string out;
    uint32_t v = 0;
    int bits = 0;
    for (char c : text) {
        int d = c >= 'A' && c <= 'Z' ? c - 'A' : c >= 'a' && c <= 'z' ? c - 'a' + 26 : c >= '0' && c <= '9' ? c - '0' + 52
              : c == '+' ? 62 : c == '/' ? 63 : -1;
        if (d < 0)
            continue;
        v = v << 6 | uint32_t(d);
        bits += 6;
        // At most 13 bits wait here, and a byte is taken as soon as 8 are there. For "QQ==" the
        // second character makes 12 bits, 0x410; shifted by 4 that gives 0x41, and the 4 bits left
        // over are dropped. Older bits running out of the top of v do no harm, since only the
        // lowest ones are still used.
        if (bits >= 8) {
            bits -= 8;
            out += char(v >> bits & 0xFF);
        }
    }
    return out;
}

// Items point at menus and menus at items, so one has to be declared ahead. SetSubMenu is defined
// after WsMenu because its cast needs the complete type.
struct WsMenu;

// One item may stand in several menus, so a change made through one of them shows in all. A key of
// 0 means no shortcut, and then the modifier is neither saved nor shown.
struct WsMenuItem : IWorkspaceMenuItem {
    std::string id;
    int16_t number = 0;
    TXString name;
    WsMenu* subMenu = nullptr;
    char key = 0;
    int16_t modifier = 0;
    int SetNumber(int16_t n) override { number = n; return 0; }
    int GetNumber(int16_t& n) override { n = number; return 0; }
    int SetName(const TXString& text) override { name = text; return 0; }
    int SetSubMenu(IWorkspaceMenu* menu) override;
    int SetShortcut(char k, int16_t m) override
    {
        key = k;
        modifier = m;
        return 0;
    }
};

struct WsMenu : IWorkspaceMenu {
    std::string id;
    TXString displayName;
    int16_t resource = 0;
    std::vector<WsMenuItem*> items;
    // Points at the owner's live set instead of copying it, so names added after the menu was made
    // are refused too. Null refuses nothing.
    const std::set<std::string>* refuseAppend = nullptr;
    int SetDisplayName(const TXString& text) override { displayName = text; return 0; }
    int SetResourceNumber(int16_t n) override { resource = n; return 0; }
    // The interface counts in 16 bits; capping at 32767 keeps a longer list from showing as a
    // negative count.
    int CountItems(int16_t& count) override { count = int16_t(std::min<size_t>(items.size(), INT16_MAX)); return 0; }
    int GetItem(int16_t index, IWorkspaceMenuItem*& item, bool& isSubMenuItem) override
    {
        // Outside the range the outputs stay untouched and only the result tells the caller.
        if (index < 0 || size_t(index) >= items.size())
            return 1;
        item = items[size_t(index)];
        isSubMenuItem = items[size_t(index)]->subMenu != nullptr;
        return 0;
    }
    // The position is ignored and the item goes to the end. The name is compared exactly, as it
    // stands at the time of the call, so an item has to be named before it is appended for the
    // refusal to see it.
    int AppendItem(IWorkspaceMenuItem* item, int16_t /*position*/) override
    {
        // The cast is unchecked: only items made by this host's own workspace files may be passed.
        // Null stays null through it and is refused next.
        auto* own = static_cast<WsMenuItem*>(item);
        if (!own || (refuseAppend && refuseAppend->count(own->name.bytes())))
            return 1;
        items.push_back(own);
        return 0;
    }
};

int WsMenuItem::SetSubMenu(IWorkspaceMenu* menu)
{
    subMenu = static_cast<WsMenu*>(menu);
    return 0;
}

struct WsMenuBar : IWorkspaceMenuBar {
    std::vector<WsMenu*> menus;
    int CountMenus(int16_t& count) override { count = int16_t(std::min<size_t>(menus.size(), INT16_MAX)); return 0; }
    int GetMenu(int16_t index, IWorkspaceMenu*& menu) override
    {
        if (index < 0 || size_t(index) >= menus.size())
            return 1;
        menu = menus[size_t(index)];
        return 0;
    }
    int AppendMenu(IWorkspaceMenu* menu) override
    {
        if (!menu)
            return 1;
        menus.push_back(static_cast<WsMenu*>(menu));
        return 0;
    }
};

struct WsTool : IWorkspaceTool {
    std::string id;
    TXString name;
    int16_t number = 0;
    // Not owned: the tools live in the workspace file. A child is written and described beneath
    // its parent, down to kMaxNesting levels.
    std::vector<WsTool*> children;
    int SetName(const TXString& text) override { name = text; return 0; }
    int SetNumber(int16_t n) override { number = n; return 0; }
};

struct WsToolSet : IWorkspaceToolSet {
    std::string id;
    TXString name;
    std::string icon;
    std::vector<WsTool*> tools;
    int SetName(const TXString& text) override { name = text; return 0; }
    int SetIcon(const uint8_t* bytes, size_t length) override
    {
        // The bytes are copied, so the caller's buffer may go after the call. Null clears the icon
        // whatever the length says.
        icon.assign(reinterpret_cast<const char*>(bytes), bytes ? length : 0);
        return 0;
    }
    int AppendTool(IWorkspaceTool* tool) override
    {
        if (!tool)
            return 1;
        tools.push_back(static_cast<WsTool*>(tool));
        return 0;
    }
    int PlaceToolUnder(IWorkspaceTool* tool, IWorkspaceTool* parent) override
    {
        // Only a tool placed directly under itself is refused here. A longer ring, A under B under
        // A, is accepted, and the depth limit in ToolElement and DescribeTool ends the walk over
        // it.
        if (!tool || !parent || tool == parent)
            return 1;
        static_cast<WsTool*>(parent)->children.push_back(static_cast<WsTool*>(tool));
        return 0;
    }
};

struct WsPalette : IWorkspacePalette {
    std::string id;
    TXString name;
    int16_t corner = 0, x = 0, y = 0, width = 0, height = 0;
    std::vector<WsToolSet*> toolSets;
    int GetName(TXString& text) override { text = name; return 0; }
    int SetName(const TXString& text) override { name = text; return 0; }
    int SetHomeCorner(int16_t c) override { corner = c; return 0; }
    int SetPosition(int16_t px, int16_t py) override
    {
        x = px;
        y = py;
        return 0;
    }
    int SetSize(int16_t w, int16_t h) override
    {
        width = w;
        height = h;
        return 0;
    }
    int AppendToolSet(IWorkspaceToolSet* toolSet) override
    {
        if (!toolSet)
            return 1;
        toolSets.push_back(static_cast<WsToolSet*>(toolSet));
        return 0;
    }
};

// Closed until Open succeeds, and closed again by Close or by the start of another Open. It keeps
// a reference to its HostWorkspaces, which therefore has to outlive it.
class HostWorkspaceFile : public IWorkspaceFile {
public:
    explicit HostWorkspaceFile(HostWorkspaces& owner) : fOwner(owner) {}

    int Open(const TXString& file, int32_t flags) override;
    int GetMenuBar(IWorkspaceMenuBar*& menuBar) override
    {
        if (!fOpen)
            return 1;
        menuBar = &fMenuBar;
        return 0;
    }
    // The new menu is in no list yet. It reaches the saved file only once it hangs on the menu
    // bar, or under an item of a menu that is itself reached.
    int CreateMenu(const TXString& identifier, IWorkspaceMenu*& menu) override
    {
        if (!Creates(WorkspaceItemKind::kMenu, identifier))
            return 1;
        menu = NewMenu(identifier.bytes());
        return 0;
    }
    int CreateMenuItem(const TXString& identifier, IWorkspaceMenuItem*& item) override
    {
        if (!Creates(WorkspaceItemKind::kMenuItem, identifier))
            return 1;
        // An identifier names one item of the workspace: asked again, the host gives that item.
        for (WsMenuItem& known : fItems)
            if (known.id == identifier.bytes()) {
                item = &known;
                return 0;
            }
        item = NewItem(identifier.bytes());
        return 0;
    }
    int CreateTool(const TXString& identifier, IWorkspaceTool*& tool) override
    {
        if (!Creates(WorkspaceItemKind::kTool, identifier))
            return 1;
        tool = NewTool(identifier.bytes());
        return 0;
    }
    int CreateToolSet(const TXString& identifier, IWorkspaceToolSet*& toolSet) override
    {
        if (!Creates(WorkspaceItemKind::kToolSet, identifier))
            return 1;
        toolSet = NewToolSet(identifier.bytes());
        return 0;
    }
    int CreatePalette(const TXString& identifier, IWorkspacePalette*& palette) override
    {
        if (!Creates(WorkspaceItemKind::kPalette, identifier))
            return 1;
        WsPalette* p = NewPalette(identifier.bytes());
        // A palette has no bar to be appended to, so it joins the order on creation and is saved
        // after the ones made or loaded before it.
        fPaletteOrder.push_back(p);
        palette = p;
        return 0;
    }
    int CountPalettes(int16_t& count) override
    {
        count = int16_t(std::min<size_t>(fPaletteOrder.size(), INT16_MAX));
        return fOpen ? 0 : 1;
    }
    int GetPalette(int16_t index, IWorkspacePalette*& palette) override
    {
        // No check for an open file is needed: Reset empties the list, so every index is out of
        // range while closed.
        if (index < 0 || size_t(index) >= fPaletteOrder.size())
            return 1;
        palette = fPaletteOrder[size_t(index)];
        return 0;
    }
    int GetText(TXString& text) override;
    int Save(const TXString& text) override;
    int Close() override
    {
        // Taken before Reset clears it, so that a second Close answers 1. Changes not saved by
        // then are dropped.
        const bool was = fOpen;
        Reset();
        return was ? 0 : 1;
    }

private:
    // An empty identifier is refused because it would have to serve as an element name in Rebuild.
    bool Creates(int16_t kind, const TXString& identifier) const
    {
        return fOpen && !identifier.IsEmpty() && !fOwner.refuseCreate.count(kind);
    }
    // Destroys every object handed out so far, so callers must not use menus, items, tools, tool
    // sets or palettes obtained earlier. The path is kept, but Save looks at fOpen first and never
    // uses it while closed.
    void Reset()
    {
        fOpen = false;
        fRoot = XMLElement();
        fMenuBar = WsMenuBar();
        fMenus.clear();
        fItems.clear();
        fTools.clear();
        fToolSets.clear();
        fPalettes.clear();
        fLoadedMenus.clear();
        fLoadedItems.clear();
        fPaletteOrder.clear();
    }
    WsMenu* NewMenu(const std::string& id)
    {
        fMenus.emplace_back();
        fMenus.back().id = id;
        fMenus.back().refuseAppend = &fOwner.refuseAppend;
        return &fMenus.back();
    }
    WsMenuItem* NewItem(const std::string& id)
    {
        fItems.emplace_back();
        fItems.back().id = id;
        return &fItems.back();
    }
    WsTool* NewTool(const std::string& id)
    {
        fTools.emplace_back();
        fTools.back().id = id;
        return &fTools.back();
    }
    WsToolSet* NewToolSet(const std::string& id)
    {
        fToolSets.emplace_back();
        fToolSets.back().id = id;
        return &fToolSets.back();
    }
    WsPalette* NewPalette(const std::string& id)
    {
        fPalettes.emplace_back();
        fPalettes.back().id = id;
        return &fPalettes.back();
    }
    void Load();
    WsTool* LoadTool(const XMLElement& e, int depth);
    void CollectMenus(WsMenu* menu, std::vector<WsMenu*>& menus, std::vector<WsMenuItem*>& items, int depth);
    XMLElement Rebuild() const;
    void DescribeMenu(const WsMenu& menu, std::string indent, std::ostringstream& out,
                      std::set<const WsMenu*>& shown) const;
    static void DescribeTool(const WsTool& tool, std::string indent, std::ostringstream& out, int depth);
    static XMLElement ToolElement(const WsTool& tool, int depth);

    HostWorkspaces& fOwner;
    bool fOpen = false;
    std::string fPath;
    XMLElement fRoot;
    WsMenuBar fMenuBar;
    // Deques, not vectors: adding at the end never moves the elements already there, and both
    // callers and the objects themselves hold pointers to them.
    std::deque<WsMenu> fMenus;
    std::deque<WsMenuItem> fItems;
    std::deque<WsTool> fTools;
    std::deque<WsToolSet> fToolSets;
    std::deque<WsPalette> fPalettes;
    // Menus and items that had a record in the file, in file order. Rebuild starts from these,
    // which keeps the order and keeps records that no menu bar leads to.
    std::vector<WsMenu*> fLoadedMenus;
    std::vector<WsMenuItem*> fLoadedItems;
    std::vector<WsPalette*> fPaletteOrder;
};

// Answers 1 for an empty name, 2 for a refused file, 3 for one that cannot be read and 4 for one
// that is not accepted as a workspace document. Any failure leaves the object closed, with the
// earlier workspace gone, because Reset comes first.
int HostWorkspaceFile::Open(const TXString& file, int32_t /*flags*/)
{
    Reset();
    if (file.IsEmpty())
        return 1;
    const std::string& current = fOwner.environment().currentFolder;
    std::string path = NativePath::ToNative(file, current);
    // A bare name is one of the user's workspaces folder.
    if (file.Find('\\') == TXString::npos && file.Find('/') == TXString::npos && !fOwner.environment().userFolder.empty())
        path = NativePath::ToNative(TXString("Workspaces\\") + file, fOwner.environment().userFolder);
    // Only the last part of the path is compared with the refusals. Without a slash npos + 1 is 0,
    // which takes the whole path.
    std::string name = path.substr(path.find_last_of('/') + 1);
    for (const std::string& refused : fOwner.refuseOpen)
        if (TXString(refused).EqualNoCase(name))
            return 2;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return 3;
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    XMLElement root;
    // Serialize writes elements and no document type, so a document that declares one could not be
    // written back as it was read.
    if (hostxml::Read(bytes, root) != 0 || root.asRead.declaresType)
        return 4;
    fRoot = std::move(root);
    fPath = path;
    fOpen = true;
    Load();
    return 0;
}

// The order matters: menus look up items by identifier, sub-menus and the menu bar look up menus.
// An element or value added here has to be written in Rebuild as well, or the next save drops it.
void HostWorkspaceFile::Load()
{
    std::map<std::string, WsMenuItem*> items;
    if (const XMLElement* records = Child(fRoot, "MenuItems"))
        for (const XMLElement& r : records->children) {
            WsMenuItem* item = NewItem(r.name.bytes());
            item->number = Short(ChildText(r, "ResourceManagerID"));
            item->name = ChildText(r, "UniversalName");
            const TXString key = ChildText(r, "Key");
            item->key = key.IsEmpty() ? 0 : key.GetAt(0);
            item->modifier = Short(ChildText(r, "Modifier"));
            // emplace keeps the first item when an identifier repeats, and references in menus
            // then lead to that one.
            items.emplace(item->id, item);
            fLoadedItems.push_back(item);
        }
    std::map<std::string, WsMenu*> menus;
    if (const XMLElement* list = Child(fRoot, "Menus"))
        for (const XMLElement& m : list->children) {
            WsMenu* menu = NewMenu(m.name.bytes());
            menu->displayName = ChildText(m, "DisplayName");
            menu->resource = Short(ChildText(m, "ResourceManagerID"));
            if (const XMLElement* refs = Child(m, "MenuItems"))
                for (const XMLElement& ref : refs->children) {
                    auto it = items.find(ref.name.bytes());
                    // A menu may name an item without a record: it gets an item with no name and
                    // number 0. Putting it into the map makes further references share it.
                    if (it == items.end())
                        it = items.emplace(ref.name.bytes(), NewItem(ref.name.bytes())).first;
                    menu->items.push_back(it->second);
                }
            menus.emplace(menu->id, menu);
            fLoadedMenus.push_back(menu);
        }
    // A second pass over the same records, since an item's sub-menu could not be linked before the
    // menus existed. Text that names no menu leaves the item without one.
    if (const XMLElement* records = Child(fRoot, "MenuItems"))
        for (const XMLElement& r : records->children) {
            auto sub = menus.find(ChildText(r, "SubMenu").bytes());
            if (sub != menus.end())
                items[r.name.bytes()]->subMenu = sub->second;
        }
    if (const XMLElement* bar = Child(fRoot, "MenuBar"))
        for (const XMLElement& ref : bar->children) {
            auto it = menus.find(ref.name.bytes());
            // A reference to a menu that was not loaded is skipped, so the bar never holds a null
            // pointer.
            if (it != menus.end())
                fMenuBar.menus.push_back(it->second);
        }
    if (const XMLElement* list = Child(fRoot, "Palettes"))
        for (const XMLElement& p : list->children) {
            WsPalette* palette = NewPalette(p.name.bytes());
            palette->name = ChildText(p, "Name");
            palette->corner = Short(ChildText(p, "HomeCorner"));
            palette->x = Short(ChildText(p, "X"));
            palette->y = Short(ChildText(p, "Y"));
            palette->width = Short(ChildText(p, "Width"));
            palette->height = Short(ChildText(p, "Height"));
            if (const XMLElement* sets = Child(p, "ToolSets"))
                for (const XMLElement& s : sets->children) {
                    WsToolSet* set = NewToolSet(s.name.bytes());
                    set->name = ChildText(s, "Name");
                    set->icon = Unbase64(ChildText(s, "Icon").bytes());
                    if (const XMLElement* tools = Child(s, "Tools"))
                        for (const XMLElement& t : tools->children)
                            set->tools.push_back(LoadTool(t, 1));
                    palette->toolSets.push_back(set);
                }
            fPaletteOrder.push_back(palette);
        }
}

// Depth counts from 1 for a tool directly in a tool set. Tools at depth 256 are still made, but
// their children are not.
WsTool* HostWorkspaceFile::LoadTool(const XMLElement& e, int depth)
{
    WsTool* tool = NewTool(e.name.bytes());
    tool->name = ChildText(e, "Name");
    tool->number = Short(ChildText(e, "ResourceManagerID"));
    if (const XMLElement* tools = Child(e, "Tools"); tools && depth < kMaxNesting)
        for (const XMLElement& t : tools->children)
            tool->children.push_back(LoadTool(t, depth + 1));
    return tool;
}

// Adds the menu and everything below it to the two lists, parents before their sub-menus. A menu
// already listed is not entered again, which ends cycles and lets several walks share one list.
void HostWorkspaceFile::CollectMenus(WsMenu* menu, std::vector<WsMenu*>& menus, std::vector<WsMenuItem*>& items,
                                     int depth)
{
    if (!menu || depth > kMaxNesting || std::find(menus.begin(), menus.end(), menu) != menus.end())
        return;
    menus.push_back(menu);
    for (WsMenuItem* item : menu->items) {
        // Items are matched by identifier, not by pointer, so each identifier gets one record. A
        // later match takes over the slot of the earlier one and the order of the records stays.
        auto same = std::find_if(items.begin(), items.end(), [&](WsMenuItem* i) { return i->id == item->id; });
        if (same == items.end())
            items.push_back(item);
        else
            *same = item;  // the item made last under an identifier is its record
        CollectMenus(item->subMenu, menus, items, depth + 1);
    }
}

XMLElement HostWorkspaceFile::ToolElement(const WsTool& tool, int depth)
{
    XMLElement e(TXString(tool.id));
    e.AddChild("Name", tool.name);
    e.AddChild("ResourceManagerID", TXString::FromInt(tool.number));
    if (!tool.children.empty() && depth < kMaxNesting) {
        XMLElement& tools = e.AddChild("Tools");
        for (const WsTool* child : tool.children)
            tools.children.push_back(ToolElement(*child, depth + 1));
    }
    return e;
}

// Makes the document to save from the present objects and leaves fRoot as it was read, so it can
// run again after further changes.
XMLElement HostWorkspaceFile::Rebuild() const
{
    std::vector<WsMenu*> menus = fLoadedMenus;
    std::vector<WsMenuItem*> items = fLoadedItems;
    // CollectMenus is not const, but it fills only the lists passed to it and changes nothing in
    // this object.
    auto* self = const_cast<HostWorkspaceFile*>(this);
    std::vector<WsMenu*> reached;
    for (WsMenu* menu : fMenuBar.menus)
        self->CollectMenus(menu, reached, items, 1);
    // Loaded menus that the bar no longer leads to are walked too, so items and sub-menus newly
    // hung under them get their records.
    for (WsMenu* menu : fLoadedMenus)
        self->CollectMenus(menu, reached, items, 1);
    // Menus that were not in the file follow the loaded ones: with A and B loaded and C new on the
    // bar, the list is A, B, C.
    for (WsMenu* menu : reached)
        if (std::find(menus.begin(), menus.end(), menu) == menus.end())
            menus.push_back(menu);

    XMLElement bar("MenuBar");
    for (const WsMenu* menu : fMenuBar.menus)
        bar.AddChild(TXString(menu->id));
    XMLElement menuList("Menus");
    for (const WsMenu* menu : menus) {
        XMLElement& m = menuList.AddChild(TXString(menu->id));
        m.AddChild("DisplayName", menu->displayName);
        m.AddChild("ResourceManagerID", TXString::FromInt(menu->resource));
        XMLElement& refs = m.AddChild("MenuItems");
        for (const WsMenuItem* item : menu->items)
            refs.AddChild(TXString(item->id));
    }
    XMLElement records("MenuItems");
    for (const WsMenuItem* item : items) {
        XMLElement& r = records.AddChild(TXString(item->id));
        r.AddChild("ResourceManagerID", TXString::FromInt(item->number));
        r.AddChild("UniversalName", item->name);
        if (item->subMenu)
            r.AddChild("SubMenu", TXString(item->subMenu->id));
        // Load reads a missing Key as 0, so leaving both elements out brings back an item without
        // shortcut.
        if (item->key) {
            r.AddChild("Key", TXString(item->key));
            r.AddChild("Modifier", TXString::FromInt(item->modifier));
        }
    }
    XMLElement palettes("Palettes");
    for (const WsPalette* palette : fPaletteOrder) {
        XMLElement& p = palettes.AddChild(TXString(palette->id));
        p.AddChild("Name", palette->name);
        p.AddChild("HomeCorner", TXString::FromInt(palette->corner));
        p.AddChild("X", TXString::FromInt(palette->x));
        p.AddChild("Y", TXString::FromInt(palette->y));
        p.AddChild("Width", TXString::FromInt(palette->width));
        p.AddChild("Height", TXString::FromInt(palette->height));
        XMLElement& sets = p.AddChild("ToolSets");
        for (const WsToolSet* set : palette->toolSets) {
            XMLElement& s = sets.AddChild(TXString(set->id));
            s.AddChild("Name", set->name);
            s.AddChild("Icon", TXString(Base64(set->icon)));
            XMLElement& tools = s.AddChild("Tools");
            for (const WsTool* tool : set->tools)
                tools.children.push_back(ToolElement(*tool, 1));
        }
    }

    // The workspace's other elements stay as they were read, in their places.
    XMLElement root = fRoot;
    // Each of the four sections replaces the first root child of its name as a whole; one the file
    // did not have is added at the end.
    for (XMLElement* section : {&bar, &menuList, &records, &palettes}) {
        auto it = std::find_if(root.children.begin(), root.children.end(),
                               [&](const XMLElement& c) { return c.name.EqualExact(section->name.view()); });
        if (it != root.children.end())
            *it = std::move(*section);
        else
            root.children.push_back(std::move(*section));
    }
    return root;
}

// The depth limit is what ends a ring of tools here, since tools, unlike menus, are not remembered
// as shown.
void HostWorkspaceFile::DescribeTool(const WsTool& tool, std::string indent, std::ostringstream& out, int depth)
{
    out << indent << "tool " << tool.number << " \"" << tool.name.bytes() << "\"\n";
    if (depth < kMaxNesting)
        for (const WsTool* child : tool.children)
            DescribeTool(*child, indent + "  ", out, depth + 1);
}

void HostWorkspaceFile::DescribeMenu(const WsMenu& menu, std::string indent, std::ostringstream& out,
                                     std::set<const WsMenu*>& shown) const
{
    out << indent << "menu \"" << menu.displayName.bytes() << "\"";
    // A menu reached again (a sub-menu of several items, or of itself) is shown once.
    if (!shown.insert(&menu).second) {
        out << " (shown above)\n";
        return;
    }
    out << "\n";
    for (const WsMenuItem* item : menu.items) {
        // Separators are known by name alone, case ignored; their number, shortcut and sub-menu
        // are left out of the text.
        if (item->name.EqualNoCase(kWorkspaceSeparatorName)) {
            out << indent << "  separator\n";
            continue;
        }
        out << indent << "  item " << item->number << " \"" << item->name.bytes() << "\"";
        if (item->key)
            out << " key " << item->key << "+" << item->modifier;
        out << "\n";
        if (item->subMenu)
            DescribeMenu(*item->subMenu, indent + "    ", out, shown);
    }
}

int HostWorkspaceFile::GetText(TXString& text)
{
    if (!fOpen)
        return 1;
    std::ostringstream out;
    // The workspace's name comes from the document as read, since no call here changes it.
    out << "workspace \"" << ChildText(fRoot, "Name").bytes() << "\"\n";
    out << "menu bar:\n";
    std::set<const WsMenu*> shown;
    for (const WsMenu* menu : fMenuBar.menus)
        DescribeMenu(*menu, "  ", out, shown);
    out << "palettes:\n";
    for (const WsPalette* palette : fPaletteOrder) {
        out << "  palette \"" << palette->name.bytes() << "\" corner " << palette->corner << " at " << palette->x << ","
            << palette->y << " size " << palette->width << "x" << palette->height << "\n";
        for (const WsToolSet* set : palette->toolSets) {
            out << "    tool set \"" << set->name.bytes() << "\" icon " << set->icon.size() << " bytes\n";
            for (const WsTool* tool : set->tools)
                DescribeTool(*tool, "      ", out, 1);
        }
    }
    text = TXString(out.str());
    return 0;
}

// The text passed in is ignored: what is written comes from the objects, to the path found by
// Open. Answers 1 when closed and 2 when the file could not be written; the workspace stays open
// either way.
int HostWorkspaceFile::Save(const TXString& /*text*/)
{
    if (!fOpen)
        return 1;
    FileReplacement file(fPath);
    if (!file.IsOpen() || !file.Write(hostxml::Serialize(Rebuild())) || !file.Commit())
        return 2;
    // Reached only after the commit, so fOwner.saved lists no failed save. GetText cannot fail
    // here because the file is known to be open.
    TXString text;
    GetText(text);
    fOwner.saved.push_back({fPath, text.bytes()});
    return 0;
}

class HostItemIdentifiers : public IWorkspaceItemIdentifiers {
public:
    int NewIdentifier(int16_t kind, TXString& identifier) override
    {
        // One generator for the whole process, seeded on first use, so separate
        // HostItemIdentifiers objects do not repeat each other's sequence.
        static std::mt19937_64 random{std::random_device{}()};
        const uint64_t a = random(), b = random();
        char uuid[40];
        // The layout of a random (version 4) UUID: the fixed 4 is the version, and 0x8000 over 14
        // random bits keeps the fourth group between 8000 and BFFF. The 36 characters and the
        // terminator fit the buffer.
        std::snprintf(uuid, sizeof uuid, "%08X-%04X-4%03X-%04X-%012llX", unsigned(a >> 32), unsigned(a >> 16 & 0xFFFF),
                      unsigned(a & 0xFFF), unsigned(0x8000 | (b >> 48 & 0x3FFF)), (unsigned long long)(b & 0xFFFFFFFFFFFFull));
        identifier = TXString(std::string(kIdentifierPrefix) + KindName(kind) + "." + uuid);
        return 0;
    }
    // The same kind and name always give the same identifier, so a later run finds the item it
    // made before. A menu named "A b" ends in "menu.A_x20b".
    int IdentifierFromName(int16_t kind, const TXString& name, TXString& identifier) override
    {
        if (name.IsEmpty())
            return 1;
        identifier = TXString(std::string(kIdentifierPrefix) + KindName(kind) + "." + EncodeName(name.bytes()));
        return 0;
    }
    int IdentifierFromNumber(int16_t kind, int16_t number, TXString& identifier) override
    {
        // A negative number keeps its sign, as in "number-3", which an element name allows after
        // its first character.
        identifier = TXString(std::string(kIdentifierPrefix) + KindName(kind) + ".number" + std::to_string(number));
        return 0;
    }
};

class HostPythonScript : public IPythonScript {
public:
    explicit HostPythonScript(HostPythonScripts& owner) : fOwner(owner) {}
    int RunScript(const TXString& folder, const TXString& fileName) override
    {
        // The call is recorded before the listener hears of it, and the result is read after, so a
        // listener may still set the answer to this very call.
        fOwner.calls.push_back({folder, fileName});
        if (fOwner.listener)
            fOwner.listener(fOwner.calls.back());
        return fOwner.result;
    }

private:
    HostPythonScripts& fOwner;
};

}  // namespace

// Each call gives a separate, still closed workspace file; all of them share this object's
// refusals and its list of saves.
std::shared_ptr<IWorkspaceFile> HostWorkspaces::NewWorkspaceFile() { return std::make_shared<HostWorkspaceFile>(*this); }

std::shared_ptr<IWorkspaceItemIdentifiers> HostWorkspaces::NewIdentifiers()
{
    return std::make_shared<HostItemIdentifiers>();
}

// The service writes into this object's list of calls, so this object has to outlive every
// interface it gave out.
std::shared_ptr<IVWUnknown> HostPythonScripts::NewInterface() { return std::make_shared<HostPythonScript>(*this); }
