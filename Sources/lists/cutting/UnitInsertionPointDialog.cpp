/*
 * Shows a cube of sixteen pictures and lets the user pick a corner. CreateLayout places the
 * pictures in a four by four grid, SetUpPictures loads them and shifts them into the shape of a
 * cube, and DispatchEvent turns a click into a new fInsertionPoint and redraws the corners. The
 * tables are tied together by item number and corner index, so a change to one has to be carried
 * through the others. RunInsertionPointDialog wraps all this for callers.
 */
#include "lists/cutting/UnitInsertionPointDialog.h"

#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "sdk/IHost.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

IHostLayoutDialogs& Layouts() { return Host().LayoutDialogs(); }

constexpr int16_t kPictureSize = 32;
constexpr int kGridSize = 4;
// The cube as a grid of pictures, row by row: corners and the edges between them.
constexpr int16_t kGrid[kGridSize][kGridSize] = {
    {11, 19, 12, 20},
    {21, 13, 22, 14},
    {15, 23, 16, 24},
    {25, 17, 26, 18},
};

// Ordered by corner index like kCornerItems: index 0 is item 13 and the left front top picture.
const char* const kCornerFiles[UnitInsertionPointDialog::kCornerCount] = {
    "CubeLeftFrontTop.png",    "CubeLeftBackTop.png",    "CubeRightFrontTop.png",    "CubeRightBackTop.png",
    "CubeLeftFrontBottom.png", "CubeLeftBackBottom.png", "CubeRightFrontBottom.png", "CubeRightBackBottom.png",
};
// Ordered by item number from kFirstEdgeItem. The digits are the one-based row and column in
// kGrid: item 22 has index 3, "position23.png", and stands in row 2, column 3.
const char* const kEdgeFiles[] = {
    "position12.png", "position14.png", "position21.png", "position23.png",
    "position32.png", "position34.png", "position41.png", "position43.png",
};

// Gives the corner index of a picture item, 2 for item 14, and -1 for edges, buttons and anything
// else.
int CornerOfItem(int32_t item)
{
    for (int i = 0; i < UnitInsertionPointDialog::kCornerCount; ++i)
        if (UnitInsertionPointDialog::kCornerItems[i] == item)
            return i;
    return -1;
}

}  // namespace

UnitInsertionPointDialog::UnitInsertionPointDialog(int32_t insertionPoint) : fInsertionPoint(insertionPoint)
{
    fPictureFolder = GetHostFolder(0);
    fPictureFolder << "lindwerk" << "\\" << "Media" << "\\" << "cubecorners";
}

int32_t UnitInsertionPointDialog::CreateLayout()
{
    IHostLayoutDialogs& L = Layouts();
    fDialogId = L.CreateLayout(GetDialogTitleString(kTitleInsertionPoint), false, GetDialogControlString(kCtlOK),
                               GetDialogControlString(kCtlCancel));
    const int32_t d = fDialogId;
    for (int row = 0; row < kGridSize; ++row)
        for (int column = 0; column < kGridSize; ++column) {
            // Each item is placed against one created earlier: 13 to the right of 21, and 21,
            // first in its row, below 11. The loops must therefore run row by row from the top
            // left.
            const int16_t item = kGrid[row][column];
            L.CreateImageControl(d, item, kPictureSize, kPictureSize);
            if (row == 0 && column == 0)
                L.SetFirstLayoutItem(d, item);
            else if (column > 0)
                L.SetRightItem(d, kGrid[row][column - 1], item, 0, 0);
            else if (row > 0)
                L.SetBelowItem(d, kGrid[row - 1][0], item, 0, 0);
        }
    return d;
}

void UnitInsertionPointDialog::InitItems()
{
    LayoutManagerDialog::InitItems();
    SetUpPictures();
}

void UnitInsertionPointDialog::SetUpPictures()
{
    IHostLayoutDialogs& L = Layouts();
    for (int16_t item = kFirstEdgeItem; item <= kLastEdgeItem; ++item)
        SetItemImageFromPath(item, fPictureFolder + "\\between\\" + kEdgeFiles[item - kFirstEdgeItem]);
    for (int row = 0; row < kGridSize; ++row)
        for (int column = 0; column < kGridSize; ++column)
            L.SetItemSize(fDialogId, kGrid[row][column], kPictureSize, kPictureSize);
    // Edges get no click handling; they only complete the drawing.
    for (int16_t item : kCornerItems)
        SetItemClickable(item, true);
    // The columns move together and the rows close up: the cube seen from the front left, above.
    for (int row = 0; row < kGridSize; ++row)
        for (int column = 0; column < kGridSize; ++column)
            L.SetItemOffset(fDialogId, kGrid[row][column], int16_t((column - 2) * -16 - 7), int16_t((row - 2) * -7));
    UpdateCornerPictures();
}

// Reloads all eight corners, so the one chosen before loses its highlight. An index outside 0 to 7
// highlights none.
void UnitInsertionPointDialog::UpdateCornerPictures()
{
    for (int i = 0; i < kCornerCount; ++i)
        SetItemImageFromPath(kCornerItems[i],
                             fPictureFolder + (i == fInsertionPoint ? "\\selected\\" : "\\unselected\\") + kCornerFiles[i]);
}

void UnitInsertionPointDialog::DispatchEvent(int32_t context, int32_t& item, intptr_t data)
{
    LayoutManagerDialog::DispatchEvent(context, item, data);
    // Looked up after the base class has handled the event, because item is passed to it by
    // reference. Events of other items leave the choice as it was.
    const int corner = CornerOfItem(item);
    if (corner < 0)
        return;
    fInsertionPoint = corner;
    UpdateCornerPictures();
}

bool RunInsertionPointDialog(int32_t& insertionPoint)
{
    UnitInsertionPointDialog dialog(insertionPoint);
    if (!dialog.Run())
        return false;
    // Reached only when Run answers true, so cancelling keeps the caller's value.
    insertionPoint = dialog.GetInsertionPoint();
    return true;
}
