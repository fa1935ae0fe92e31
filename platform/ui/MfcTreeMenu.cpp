// Tree controls and menus.

#include "ui/Mfc.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>

#include "sdk/IHost.h"
#include "sdk/IHostModalUI.h"
#include "ui/DialogAutomation.h"
#include "ui/DialogTemplate.h"
#include "ui/MfcHelpers.h"
// Keeps a tree control's items as a flat list of nodes in the window, and offers menus through the
// host. Parent links give the tree its shape and the order in the list gives the order of
// siblings, so the navigation methods are scans of that list. Handles are plain numbers, 0
// standing for no item, and most lookups go through FindNode. CMenu gathers entries with
// AppendMenu, and TrackPopupMenu turns them into a request, checks the answer and returns it or
// posts it as a command.
HTREEITEM CTreeCtrl::InsertItem(const TXString& text, HTREEITEM parent, HTREEITEM after)
{
    if (!m_hWnd)
        return 0;
    ui::TreeNode node;
    // One above the highest handle in use, starting at 1 so that 0 stays free for "none": with
    // nodes 1, 2 and 5 the new one gets 6.
    node.handle = 1;
    for (const auto& n : m_hWnd->nodes)
        node.handle = std::max(node.handle, n.handle + 1);
    node.parent = parent;
    node.text = text;
    auto& nodes = m_hWnd->nodes;
    auto at = nodes.end();
    // Placing the node right behind the given one puts it ahead of that item's later siblings. A
    // handle that no node has leaves the position at the end, as TVI_LAST does.
    if (after != TVI_LAST) {
        for (auto it = nodes.begin(); it != nodes.end(); ++it)
            if (it->handle == after) {
                at = it + 1;
                break;
            }
    }
    nodes.insert(at, node);
    return node.handle;
}

namespace {

// The pointer leads into the nodes vector, so it must not be kept across an insertion or removal.
ui::TreeNode* FindNode(HWND w, HTREEITEM item)
{
    if (!w)
        return nullptr;
    for (auto& n : w->nodes)
        if (n.handle == item)
            return &n;
    return nullptr;
}

}  // namespace

TXString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    return n ? n->text : TXString();
}

bool CTreeCtrl::SetItemData(HTREEITEM item, intptr_t data)
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    if (n)
        n->data = data;
    return n != nullptr;
}

// 0 is the answer for an unknown item as well as for an item whose data is 0.
intptr_t CTreeCtrl::GetItemData(HTREEITEM item) const
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    return n ? n->data : 0;
}

HTREEITEM CTreeCtrl::GetSelectedItem() const { return m_hWnd ? m_hWnd->selectedNode : 0; }

bool CTreeCtrl::SelectItem(HTREEITEM item)
{
    // Item 0 is let through without a lookup, and clears the selection.
    if (!m_hWnd || (item && !FindNode(m_hWnd, item)))
        return false;
    m_hWnd->selectedNode = item;
    return true;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    return n ? n->parent : 0;
}

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    if (!m_hWnd)
        return 0;
    for (const auto& n : m_hWnd->nodes)
        if (n.parent == item)
            return n.handle;
    return 0;
}

// The next sibling is the first node after this one in the list with the same parent. With handles
// 1, 2, 3 where 2 is a child of 1, the sibling after 1 is 3.
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    ui::TreeNode* node = FindNode(m_hWnd, item);
    if (!node)
        return 0;
    bool seen = false;
    for (const auto& n : m_hWnd->nodes) {
        if (n.handle == item) {
            seen = true;
            continue;
        }
        if (seen && n.parent == node->parent)
            return n.handle;
    }
    return 0;
}

bool CTreeCtrl::Expand(HTREEITEM item, bool expand)
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    if (n)
        n->expanded = expand;
    return n != nullptr;
}

bool CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    if (!n)
        return false;
    n->image = image;
    n->selectedImage = selectedImage;
    m_hWnd->Invalidate();
    return true;
}

bool CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    // Both outputs are written even for an unknown item, with -1, so the caller does not read
    // stale values.
    image = n ? n->image : -1;
    selectedImage = n ? n->selectedImage : -1;
    return n != nullptr;
}

bool CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    if (!n)
        return false;
    // Bits outside the mask are left as they are; bold is kept in the node's marked flag.
    if (mask & ui::TVIS_BOLD)
        n->marked = (state & ui::TVIS_BOLD) != 0;
    const UINT caret = ui::TVIS_SELECTED | ui::TVIS_FOCUSED;
    // Selected and focused are treated as one state, the window's single selected node. Clearing
    // them has an effect only if this item holds the selection, so another item's selection
    // survives.
    if (mask & caret) {
        if ((state & mask & caret) != 0)
            m_hWnd->selectedNode = item;
        else if (m_hWnd->selectedNode == item)
            m_hWnd->selectedNode = 0;
    }
    return true;
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    if (!n)
        return 0;
    UINT state = n->marked ? UINT(ui::TVIS_BOLD) : 0u;
    if (m_hWnd->selectedNode == item)
        state |= ui::TVIS_SELECTED | ui::TVIS_FOCUSED;
    return state & mask;
}

bool CTreeCtrl::IsExpanded(HTREEITEM item) const
{
    ui::TreeNode* n = FindNode(m_hWnd, item);
    return n && n->expanded;
}

bool CTreeCtrl::DeleteItem(HTREEITEM item)
{
    if (!m_hWnd || !FindNode(m_hWnd, item))
        return false;
    // Collects the whole subtree before removing anything. The list grows while it is walked,
    // hence the index instead of an iterator: for 1 with child 2 and grandchild 3 it goes from {1}
    // to {1, 2} to {1, 2, 3}.
    std::vector<HTREEITEM> doomed{item};
    for (size_t i = 0; i < doomed.size(); ++i)
        for (const auto& n : m_hWnd->nodes)
            if (n.parent == doomed[i])
                doomed.push_back(n.handle);
    std::erase_if(m_hWnd->nodes, [&](const ui::TreeNode& n) {
        return std::find(doomed.begin(), doomed.end(), n.handle) != doomed.end();
    });
    // Otherwise the selection would name a node that is gone.
    if (std::find(doomed.begin(), doomed.end(), m_hWnd->selectedNode) != doomed.end())
        m_hWnd->selectedNode = 0;
    return true;
}

bool CTreeCtrl::DeleteAllItems()
{
    if (!m_hWnd)
        return false;
    m_hWnd->nodes.clear();
    m_hWnd->selectedNode = 0;
    return true;
}

int CTreeCtrl::GetCount() const { return m_hWnd ? static_cast<int>(m_hWnd->nodes.size()) : 0; }

bool CTreeCtrl::SortChildren(HTREEITEM item)
{
    if (!m_hWnd || (item != TVI_ROOT && !FindNode(m_hWnd, item)))
        return false;
    // The children keep the places they hold among all nodes; only their order among those places changes.
    auto& nodes = m_hWnd->nodes;
    // For example, if the children "b" and "a" stand at places 1 and 3, "a" moves to 1 and "b" to
    // 3, and place 2 is untouched.
    std::vector<size_t> places;
    std::vector<ui::TreeNode> children;
    for (size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i].parent == item) {
            places.push_back(i);
            children.push_back(nodes[i]);
        }
    // Case is ignored, and the stable sort leaves children with equal texts in their former order.
    std::stable_sort(children.begin(), children.end(), [](const ui::TreeNode& a, const ui::TreeNode& b) {
        return a.text.CompareNoCase(b.text.view()) < 0;
    });
    // Whole nodes move, handles included, so the selection and the parent links of deeper nodes,
    // which go by handle, stay right.
    for (size_t k = 0; k < places.size(); ++k)
        nodes[places[k]] = children[k];
    m_hWnd->Invalidate();
    return true;
}

bool CMenu::CreatePopupMenu()
{
    fEntries.clear();
    return true;
}

bool CMenu::AppendMenu(UINT flags, int command, const TXString& text)
{
    fEntries.push_back({flags, command, text, nullptr});
    return true;
}

int CMenu::TrackPopupMenu(UINT flags, int x, int y, CWnd* window)
{
    PopupMenuRequest request;
    request.x = x;
    request.y = y;
    for (const Entry& e : fEntries) {
        if (e.flags & MF_POPUP)
            continue;  // submenus are not offered here
        PopupMenuRequest::Entry entry;
        // Separators get command 0, which the check below refuses, so one cannot come back as a
        // choice.
        entry.command = (e.flags & MF_SEPARATOR) ? 0 : e.command;
        entry.text = e.text;
        entry.enabled = !(e.flags & (MF_GRAYED | MF_DISABLED));
        entry.checked = (e.flags & MF_CHECKED) != 0;
        request.entries.push_back(entry);
    }
    int chosen = Host().ModalUI().TrackPopupMenu(request);
    // Only an enabled command of this menu can be chosen.
    const bool valid = std::any_of(request.entries.begin(), request.entries.end(), [chosen](const auto& e) {
        return e.command != 0 && e.command == chosen && e.enabled;
    });
    if (!valid)
        chosen = 0;
    // With TPM_RETURNCMD the result is the command itself, or 0 for none, and nothing is posted.
    // Without it the result is just 1 or 0.
    if (flags & TPM_RETURNCMD)
        return chosen;
    // The high word is 0, so in the window's message map a command entry with code 0 matches the
    // choice.
    if (chosen && window && !(flags & TPM_NONOTIFY))
        window->PostMessage(ui::WM_COMMAND, ui::MAKEWPARAM(chosen, 0), 0);
    return chosen != 0;
}

