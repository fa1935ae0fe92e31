#pragma once
// The front editor's context menus: on a node (edit commands and the front designs of the favourites),
// on a middle side and on a Boden (the divider kinds with the current one checked). Each is built on the
// stack for one click, tracked once and destroyed; the entry's index is the command.

#include <cstdint>

#include "dialogs/PopupMenu.h"
#include "sdk/TXString.h"

class FrontNode;

class EditSegmentPopup : public CPopupMenu {
public:
    // Every menu of the editor counts its commands from this id.
    static constexpr int16_t kBaseCommandId = 30000;

    EditSegmentPopup(FrontNode* node, CWnd* owner, int16_t baseCommandId, int16_t menuResourceId)
        : CPopupMenu(baseCommandId, menuResourceId), fNode(node), fOwner(owner)
    {
    }
    ~EditSegmentPopup() override = default;

    // The index of the "Delete" entry; -1 in a menu without one.
    int GetDeleteIndex() const { return fDeleteIndex; }
    FrontNode* GetNode() const { return fNode; }
    CWnd* GetOwner() const { return fOwner; }

protected:
    FrontNode* fNode;
    CWnd* fOwner;
    int fDeleteIndex = -1;
};

// 0 cut, 1 copy, 2 paste, 3 paste flipped, 4 save, 5 delete, 6 door, 7 drawer, 8 blind front, 9 symbol,
// 10 properties, 11 and on the front designs by name.
class EditNodePopup : public EditSegmentPopup {
public:
    static constexpr int16_t kMenuId = 14003;
    static constexpr int kFirstDesignIndex = 11;
    EditNodePopup(FrontNode* node, CWnd* owner);
};

// 0 none, 1 single, 2 double partition, 3 stop, 4 delete.
class SeitenPopup : public EditSegmentPopup {
public:
    static constexpr int16_t kMenuId = 14004;
    SeitenPopup(FrontNode* node, CWnd* owner);
};

// 0 none, 1 adjustable shelf, 2 fixed shelf, 3 stop, 4 stretcher, 5 delete.
class BodenPopup : public EditSegmentPopup {
public:
    static constexpr int16_t kMenuId = 14002;
    BodenPopup(FrontNode* node, CWnd* owner);
};

// The texts of the front editor's preference keys (string list 11057).
TXString GetFrontEditorString(int16_t index);
