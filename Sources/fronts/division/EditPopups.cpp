/*
 * Fills the front editor's context menus in their constructors, entry by entry. An entry's
 * position is its command, so the order of the Append calls must match the numbers listed with
 * each class; separators take no number. The two divider menus also read the node's present
 * divider to decide which entry is checked.
 */
#include "fronts/division/EditPopups.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "dialogs/ExternalDialog.h"
#include "fronts/division/FrontNode.h"

namespace {

constexpr int16_t kListFrontEditorTexts = 11057;

// 11529 control texts of the menus.
constexpr int kMenuCut = 19986;
constexpr int kMenuDelete = 19987;
constexpr int kMenuProperties = 19988;
constexpr int kMenuPaste = 19989;
constexpr int kMenuPasteFlipped = 19990;
constexpr int kMenuCopy = 19991;
constexpr int kMenuSave = 19992;
constexpr int kMenuCreateDrawer = 19993;
constexpr int kMenuCreateDoor = 19994;
constexpr int kMenuStretcher = 20255;
constexpr int kMenuInsertSymbol = 31525;
constexpr int kMenuCreateBlindFront = 31670;
// 12020 divider kinds.
constexpr int16_t kCommonDoublePartition = 21597;
constexpr int16_t kCommonSinglePartition = 21600;
constexpr int16_t kCommonAdjustableShelf = 21616;
constexpr int16_t kCommonFixedShelf = 21617;
constexpr int16_t kCommonStop = 21699;

// Turns the call's output parameter into a return value that can be passed straight to
// AppendEntry.
TXString ControlString(int id)
{
    TXString text;
    ExternalDialog::AssignControlString(text, id);
    return text;
}

}  // namespace

EditNodePopup::EditNodePopup(FrontNode* node, CWnd* owner) : EditSegmentPopup(node, owner, kBaseCommandId, kMenuId)
{
    // These six take the numbers 0 to 5, the next loop 6 to 9 and the properties 10.
    for (int id : {kMenuCut, kMenuCopy, kMenuPaste, kMenuPasteFlipped, kMenuSave, kMenuDelete})
        AppendStringEntry(id, false);
    AppendSeparator();
    for (int id : {kMenuCreateDoor, kMenuCreateDrawer, kMenuCreateBlindFront, kMenuInsertSymbol})
        AppendStringEntry(id, false);
    AppendSeparator();
    AppendStringEntry(kMenuProperties, false);
    AppendSeparator();
    // Stays last because the number of designs varies: 6 + 4 + 1 entries stand before it, which
    // makes the first design 11, the value of kFirstDesignIndex.
    AppendFolderEntries(GetDataFilePath(GetFavoritesSubPath(GetNameString(kNameFrontDesigns))));
}

SeitenPopup::SeitenPopup(FrontNode* node, CWnd* owner) : EditSegmentPopup(node, owner, kBaseCommandId, kMenuId)
{
    // Without a node every flag is false and the menu opens with nothing checked.
    const bool middle = node && node->IsMiddleSide();
    const bool paired = node && node->IsPaired();
    // The stop flag outranks the partition kinds: a paired middle side that has it shows only the
    // stop entry checked.
    const bool stop = node && node->GetLFlag();
    AppendEntry(GetCommonString(kCommonNone2), node && node->HasNoDivider());
    AppendEntry(GetCommonString(kCommonSinglePartition), middle && !paired && !stop);
    AppendEntry(GetCommonString(kCommonDoublePartition), middle && paired && !stop);
    AppendEntry(GetCommonString(kCommonStop), stop);
    AppendSeparator();
    AppendStringEntry(kMenuDelete, false);
    // Four entries stand above, and the separator is not counted.
    fDeleteIndex = 4;
}

BodenPopup::BodenPopup(FrontNode* node, CWnd* owner) : EditSegmentPopup(node, owner, kBaseCommandId, kMenuId)
{
    const bool shelf = node && node->IsShelf();
    const bool bottom = node && node->IsConstructionBottom();
    const bool stop = node && node->GetLFlag();
    // A stretcher is a construction bottom with one more flag, so the fixed shelf entry has to
    // exclude it.
    const bool stretcher = bottom && node->GetTRFlag();
    AppendEntry(GetCommonString(kCommonNone2), node && node->HasNoDivider());
    AppendEntry(GetCommonString(kCommonAdjustableShelf), shelf && !stop);
    AppendEntry(GetCommonString(kCommonFixedShelf), bottom && !stop && !stretcher);
    AppendEntry(GetCommonString(kCommonStop), stop);
    AppendEntry(ControlString(kMenuStretcher), stretcher);
    AppendSeparator();
    AppendStringEntry(kMenuDelete, false);
    fDeleteIndex = 5;
}

TXString GetFrontEditorString(int16_t index) { return GetResourceString(kListFrontEditorTexts, index); }
