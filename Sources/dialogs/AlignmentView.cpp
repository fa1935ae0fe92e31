/*
 * Builds nine clickable pictures as a 3 x 3 grid and turns a click on one into a picked position
 * from 0 to 8, counted row by row. The picture ids run on from the group id: position p has the id
 * group + 1 + p. CreateItems makes the controls and stores these ids, Setup then maps them back to
 * positions, and HandleEvent uses that map to pick a position and redraw the grid through
 * ShowSelection.
 */
#include "dialogs/AlignmentView.h"

#include <cstdlib>

#include "dialogs/HostFolders.h"
#include "dialogs/LayoutManagerDialog.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {
constexpr int16_t kListLayoutHelpTexts = 12038;
constexpr int16_t kHelpSelectSymbols = 23485;
constexpr int kPictureSize = 19;
}  // namespace

AlignmentView::AlignmentView(int32_t groupId)
{
    fPositions.Reset();
    for (int p = 0; p < 9; ++p)
        fPictureIds[p] = groupId + 1 + p;
}

void AlignmentView::Pick(int position)
{
    fPositions.Reset();
    fPositions.Set(position);
}

int32_t AlignmentView::CreateItems(int32_t dialogId, int32_t groupId, const TXString& title)
{
    IHostLayoutDialogs& host = Host().LayoutDialogs();
    for (int p = 0; p < 9; ++p)
        fPictureIds[p] = groupId + 1 + p;
    // The ids are kept as 32-bit values but narrowed for the host, so groupId + 9 must fit in 16
    // bits.
    const auto id = [&](int p) { return static_cast<int16_t>(fPictureIds[p]); };
    host.CreateGroupBox(dialogId, static_cast<int16_t>(groupId), title, !title.IsEmpty());
    for (int p = 0; p < 9; ++p)
        host.CreateImageControl(dialogId, id(p), kPictureSize, kPictureSize);
    host.SetFirstGroupItem(dialogId, static_cast<int16_t>(groupId), id(0));
    for (int row = 0; row < 3; ++row) {
        if (row > 0)
            host.SetBelowItem(dialogId, id((row - 1) * 3), id(row * 3), 0, -1);
        host.SetRightItem(dialogId, id(row * 3), id(row * 3 + 1), -2, 0);
        host.SetRightItem(dialogId, id(row * 3 + 1), id(row * 3 + 2), -2, 0);
    }
    const TXString help = GetDialogResourceString(kListLayoutHelpTexts, kHelpSelectSymbols);
    for (int p = 0; p < 9; ++p)
        host.SetHelpText(dialogId, id(p), help);
    return groupId;
}

// Reads the ids stored by CreateItems, so it must run after it. It appends to the map without
// clearing it, so a second run would add the pairs again.
void AlignmentView::Setup(LayoutManagerDialog& dialog)
{
    for (int p = 0; p < 9; ++p) {
        fPictureToPosition.emplace_back(fPictureIds[p], p);
        dialog.SetItemClickable(static_cast<int16_t>(fPictureIds[p]), true);
    }
}

const char* AlignmentView::PictureName(int cell, int picked)
{
    const int cellRow = cell / 3, cellColumn = cell % 3;
    const int row = picked / 3, column = picked % 3;
    if (cell == picked)
        return "selected";
    // Only direct neighbours get an arrow. With position 0 picked, cell 2 is two columns away and
    // stays "empty".
    if (std::abs(cellRow - row) > 1 || std::abs(cellColumn - column) > 1)
        return "empty";
    if (cellRow == row)
        return column < cellColumn ? "ml" : "mr";
    if (cellColumn == column)
        return row < cellRow ? "mo" : "mu";
    // First index: the picked cell lies further right; second: it lies further down. With 4
    // picked, cell 0 reads [1][1] and gets "ru", cell 8 reads [0][0] and gets "lo".
    static const char* const kDiagonal[2][2] = {{"lo", "lu"}, {"ro", "ru"}};
    return kDiagonal[column > cellColumn ? 1 : 0][row > cellRow ? 1 : 0];
}

void AlignmentView::ShowSelection(LayoutManagerDialog& dialog)
{
    const int picked = GetPickedPosition();
    const TXString folder = GetHostFolder(0);
    for (int p = 0; p < 9; ++p) {
        TXString path = folder;
        path << "lindwerk/Media/align/" << PictureName(p, picked) << ".png";
        dialog.SetItemImageFromPath(static_cast<int16_t>(fPictureIds[p]), path);
    }
}

void AlignmentView::HandleEvent(LayoutManagerDialog& dialog, int32_t& item, intptr_t)
{
    // An item that is not one of the pictures leaves the choice and the images as they are.
    for (const auto& [picture, position] : fPictureToPosition)
        if (picture == item) {
            Pick(position);
            ShowSelection(dialog);
            return;
        }
}
