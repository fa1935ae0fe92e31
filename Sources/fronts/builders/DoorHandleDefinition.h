#pragma once
// The handle positions of the two leaves of a door (or the two parts of a blind front) on a handle page.
// Leaf 1 is the right-hand door of the picture, leaf 2 the left-hand one; the leaves are partners, and
// whatever is chosen, clicked or turned on one is repeated mirrored on the other, so that a pair of
// handles always sits symmetrically about the meeting edges. A door of one leaf uses leaf 1 alone.
//
// Two families hold the same positions and pictures: the handle pages' definitions (which also snap to
// the hinge side and turn a bar) and the handle draw helper's. Both send their redraws and the final
// UpdateControls of a click to a HandleClickTarget.

#include <array>
#include <cstdint>

#include "fronts/builders/HandleDefinition.h"

// The page or helper that a click redraws and updates.
class HandleClickTarget {
public:
    virtual ~HandleClickTarget() = default;
    virtual void RedrawHandleItem(int controlId) = 0;
    virtual void UpdateHandleControls() = 0;
};

// A position with its dimension diagrams: knob (and none or a strip), horizontal bar, vertical bar.
class DimensionedGriffPosition : public HandleGriffPosition {
public:
    DimensionedGriffPosition(int16_t controlId, const std::array<int16_t, 3>& diagrams)
        : HandleGriffPosition(controlId), fDiagrams(diagrams)
    {
    }
    int16_t GetPreviewBitmap() const override;

private:
    std::array<int16_t, 3> fDiagrams;
};

// The picture ids of one position: per letter G, H, V, N the pictures for none, knob, horizontal and
// vertical bar, then the strips along a vertical and a horizontal edge, then the dimension diagrams.
struct HandlePositionPictures {
    std::array<int16_t, 4> g, h, v, n;
    std::array<int16_t, 2> strips;
    std::array<int16_t, 3> diagrams;
};
std::array<int16_t, HandleGriffPosition::kBitmapCount> HandleBitmapsOf(const HandlePositionPictures& p);

// The hot-spot ids of the handle pages' leaves, by position index.
extern const std::array<int16_t, HandleDefinition::kPositionCount> kDoorLeaf1HotSpots;
extern const std::array<int16_t, HandleDefinition::kPositionCount> kDoorLeaf2HotSpots;

// Top left and top right, right and left middle, bottom right and bottom left change places.
int MirrorHandleIndex(int index);

class MirroredHandleDefinition : public HandleDefinition {
public:
    static constexpr int16_t kNoSelectionDiagram = 2088;
    static constexpr int kDimensionPicture = 7475;

    void SetPartner(MirroredHandleDefinition* partner) { fPartner = partner; }
    MirroredHandleDefinition* GetPartner() const { return fPartner; }

    // The base operation, then the partner's on the mirrored index.
    void SelectPosition(int index, bool on) override;
    void SelectPositionLocal(int index, bool on) { HandleDefinition::SelectPosition(index, on); }
    void ClickPosition(int index) override;
    void ClickPositionLocal(int index) { HandleDefinition::ClickPosition(index); }
    // 0 horizontal, 90 vertical on the selected position of both leaves; other angles change nothing.
    void SetAngle(int angle) override;
    void SetAngleLocal(int angle);
    int16_t GetPreviewBitmap() const override;

    // A hot-spot click: strips in strip mode, else one knob or bar.
    void OnPositionClicked(int controlId, int index, HandleClickTarget& target);
    void OnPositionClickedSingle(int controlId, int index, HandleClickTarget& target);
    void OnPositionClickedStrip(int controlId, int index, HandleClickTarget& target);
    void ToggleEdge(int index, HandleClickTarget& target);
    void ToggleEdgeLocal(int index);

protected:
    void CreateDoorPositions(const std::array<int16_t, kPositionCount>& hotSpots);

private:
    void RedrawSelected(HandleClickTarget& target) const;
    void RedrawSelectedEdge(HandleClickTarget& target) const;
    void RedrawEdge(int index, HandleClickTarget& target) const;
    void ClearEdge(int index);

    MirroredHandleDefinition* fPartner = nullptr;
};

// The handle pages' leaves.
class DoorHandleDefinition : public MirroredHandleDefinition {
public:
    // Away from the hinges: 1 (hinged left) to the right column, 2 to the left one; a chosen handle comes
    // back as a horizontal bar, also where it stays.
    void SnapToHingeSide(int side);
    void ToggleRotation();
};

class DoorHandleDefinition1 : public DoorHandleDefinition {
public:
    void CreatePositions() override { CreateDoorPositions(kDoorLeaf1HotSpots); }
};

class DoorHandleDefinition2 : public DoorHandleDefinition {
public:
    void CreatePositions() override { CreateDoorPositions(kDoorLeaf2HotSpots); }
};

// The handle draw helper's leaves.
class DoorHandleHelperDefinition : public MirroredHandleDefinition {};

class DoorHandleHelperDefinition1 : public DoorHandleHelperDefinition {
public:
    void CreatePositions() override { CreateDoorPositions(kDoorLeaf1HotSpots); }
};

class DoorHandleHelperDefinition2 : public DoorHandleHelperDefinition {
public:
    void CreatePositions() override { CreateDoorPositions(kDoorLeaf2HotSpots); }
};

// Makes both leaves' positions and links them both ways.
void PairHandleDefinitions(MirroredHandleDefinition& leaf1, MirroredHandleDefinition& leaf2);
