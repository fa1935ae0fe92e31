// Menu resources of the library: one text file per menu id, "<id>.menu" in the menu folder.
//
//   # comment
//   popup ["text"]            starts a submenu of the menu bar
//   item <command> ["text"]   an entry of the current submenu
//   separator
//
// A line that cannot be read makes the whole resource unusable (LoadMenu answers false).

#include <fstream>
#include <sstream>

#include "ui/LineWords.h"
#include "ui/Mfc.h"
#include "sdk/HostEnvironment.h"
#include "sdk/IHost.h"

namespace {

std::string gMenuFolder = LW_MENU_DIR;

bool ParseMenu(const std::string& source, CMenu& bar)
{
    std::istringstream in(source);
    std::string line;
    CMenu* popup = nullptr;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> words;
        if (!ui::SplitLineWords(line, words))
            return false;
        if (words.empty() || words[0][0] == '#')
            continue;
        if (words[0] == "popup" && words.size() <= 2) {
            CMenu sub;
            sub.CreatePopupMenu();
            bar.AppendMenu(MF_POPUP, 0, words.size() == 2 ? TXString(words[1]) : TXString());
            popup = bar.GetSubMenu(bar.GetMenuItemCount() - 1);
        } else if (words[0] == "item" && popup && (words.size() == 2 || words.size() == 3)) {
            char* end = nullptr;
            const long command = std::strtol(words[1].c_str(), &end, 10);
            if (!end || *end || command <= 0 || command > 0xFFFF)
                return false;
            popup->AppendMenu(MF_STRING, static_cast<int>(command), words.size() == 3 ? TXString(words[2]) : TXString());
        } else if (words[0] == "separator" && popup && words.size() == 1) {
            popup->AppendMenu(MF_SEPARATOR);
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

void SetMenuFolder(const std::string& nativeFolder) { gMenuFolder = nativeFolder; }
const std::string& MenuFolder() { return gMenuFolder; }

bool CMenu::LoadMenu(int resourceId)
{
    std::string folder = gMenuFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    std::ifstream in(folder + std::to_string(resourceId) + ".menu", std::ios::binary);
    if (!in)
        return false;
    std::stringstream buffer;
    buffer << in.rdbuf();
    CMenu bar;
    if (!ParseMenu(buffer.str(), bar))
        return false;
    *this = std::move(bar);
    return true;
}

CMenu* CMenu::GetSubMenu(int position)
{
    if (position < 0 || position >= GetMenuItemCount())
        return nullptr;
    Entry& e = fEntries[static_cast<size_t>(position)];
    if (!(e.flags & MF_POPUP))
        return nullptr;
    if (!e.popup)
        e.popup = std::make_shared<CMenu>();
    return e.popup.get();
}

bool CMenu::DeleteMenu(UINT position, UINT flags)
{
    if (flags & MF_BYPOSITION) {
        if (position >= fEntries.size())
            return false;
        fEntries.erase(fEntries.begin() + static_cast<long>(position));
        return true;
    }
    for (auto it = fEntries.begin(); it != fEntries.end(); ++it)
        if (!(it->flags & (MF_SEPARATOR | MF_POPUP)) && it->command == static_cast<int>(position)) {
            fEntries.erase(it);
            return true;
        }
    return false;
}

int CMenu::CheckMenuItem(UINT command, UINT check)
{
    for (Entry& e : fEntries)
        if (!(e.flags & (MF_SEPARATOR | MF_POPUP)) && e.command == static_cast<int>(command)) {
            const int previous = (e.flags & MF_CHECKED) ? MF_CHECKED : MF_UNCHECKED;
            e.flags = (e.flags & ~MF_CHECKED) | (check & MF_CHECKED);
            return previous;
        }
    return -1;
}

const CMenu::Entry* CMenu::FindEntry(UINT item, UINT flags) const
{
    if (flags & MF_BYPOSITION)
        return item < fEntries.size() ? &fEntries[item] : nullptr;
    for (const Entry& e : fEntries)
        if (!(e.flags & (MF_SEPARATOR | MF_POPUP)) && e.command == static_cast<int>(item))
            return &e;
    return nullptr;
}

int CMenu::GetMenuString(UINT item, TXString& text, UINT flags) const
{
    const Entry* e = FindEntry(item, flags);
    text = e ? e->text : TXString();
    return static_cast<int>(text.GetLength());
}

bool CMenu::DestroyMenu()
{
    fEntries.clear();
    return true;
}

int GetSystemMetrics(int index)
{
    const HostEnvironment& env = Host().Environment();
    return index == SM_CXSCREEN ? env.screenWidth : index == SM_CYSCREEN ? env.screenHeight : 0;
}

bool GetCursorPos(CPoint* point)
{
    if (!point)
        return false;
    const ui::Point p = ui::LastCursorPosition();
    *point = CPoint(p.x, p.y);
    return true;
}
