#pragma once
// A 3 x 3 grid of pictures in a layout dialog for picking one of nine alignment positions. The
// picked cell shows "selected"; its neighbours show arrows pointing at it.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/text/ResourceStrings.h"
#include "sdk/TXString.h"

class LayoutManagerDialog;

class AlignmentView {
public:
    explicit AlignmentView(int32_t groupId);
    virtual ~AlignmentView() = default;

    virtual int32_t CreateItems(int32_t dialogId, int32_t groupId, const TXString& title);
    virtual void Setup(LayoutManagerDialog& dialog);
    virtual void ShowSelection(LayoutManagerDialog& dialog);
    virtual void HandleEvent(LayoutManagerDialog& dialog, int32_t& item, intptr_t data);
    virtual void StoreSelection(LayoutManagerDialog& /*dialog*/) {}

    int GetPickedPosition() const { return fPositions.GetChosen(); }
    void Pick(int position);
    int32_t GetPictureId(int position) const { return fPictureIds[position]; }
    // The picture cell shows when position picked is picked: "selected", "empty" or an arrow.
    static const char* PictureName(int cell, int picked);

protected:
    AlignmentChoice fPositions;
    std::vector<std::pair<int32_t, int32_t>> fPictureToPosition;
    int32_t fPictureIds[9] = {};
};
