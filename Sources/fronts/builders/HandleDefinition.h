#pragma once
// The nine handle positions of one front on a handle page: four corners, the middle of each edge and the
// centre, in picture order 0 top-left, 1 top, 2 top-right, 3 right, 4 bottom-right, 5 bottom,
// 6 bottom-left, 7 left, 8 centre. A click chooses a position and turns a bar between horizontal and
// vertical; a knob has no orientation; in strip mode a handle strip takes a whole edge with its corners.
// The definition translates between picture indexes and the handle position types of a front element.
// Pages derive their own definitions, which create the positions with their control ids and bitmaps.

#include <array>
#include <cstdint>
#include <memory>

class PictureItemOwner;
class SymbolExtent;
class TXString;

class HandleGriffPosition {
public:
    // The eighteen bitmap ids, in this order.
    enum EBitmap : int {
        kNotChosenG, kNotChosenH, kNotChosenV, kNotChosenN,
        kKnobG, kKnobH, kKnobV, kKnobN,
        kBarHorizontalG, kBarVerticalG, kBarHorizontalH, kBarVerticalH,
        kBarHorizontalV, kBarVerticalV, kBarHorizontalN, kBarVerticalN,
        kStripVerticalN, kStripHorizontalN,
        kBitmapCount
    };
    // 0 not chosen, 1 bar horizontal, 2 bar vertical, 3 part of a vertical strip, 4 of a horizontal one.
    enum EState : int32_t { kNotChosen = 0, kHorizontal = 1, kVertical = 2, kVerticalStrip = 3, kHorizontalStrip = 4 };

    explicit HandleGriffPosition(int16_t controlId) : fControlId(controlId) {}
    virtual ~HandleGriffPosition() = default;
    HandleGriffPosition(const HandleGriffPosition&) = delete;
    HandleGriffPosition& operator=(const HandleGriffPosition&) = delete;

    // The bitmap that illustrates the chosen handle; none here.
    virtual int16_t GetPreviewBitmap() const { return 0; }

    bool IsChosen() const { return fState != kNotChosen; }
    bool IsKnob() const { return fKnob != 0; }
    bool IsHorizontalBar() const { return !fKnob && !fStrip && fState == kHorizontal; }
    bool IsVerticalBar() const { return !fKnob && !fStrip && fState == kVertical; }
    bool IsVerticalStrip() const { return fState == kVerticalStrip; }
    bool IsHorizontalStrip() const { return fState == kHorizontalStrip; }
    bool IsStripPart() const { return IsVerticalStrip() || IsHorizontalStrip(); }
    bool GetStripFlag() const { return fStrip != 0; }
    int16_t GetControlId() const { return fControlId; }
    int32_t GetState() const { return fState; }

    void SetChosen(bool on) { fState = on ? kHorizontal : kNotChosen; }
    void SetState(int32_t state) { fState = state; }
    void SetStripMode(bool on);
    void SetKnob(bool knob);
    int GetAngle() const { return IsVerticalBar() ? 90 : 0; }
    // 0 horizontal, 90 vertical; any other angle leaves the state.
    void SetAngle(int angle);
    void Toggle(int32_t newState) { fState = IsChosen() ? kNotChosen : newState; }
    // A knob toggles; a bar goes unchosen, horizontal, vertical, unchosen.
    void Click();
    // The bitmap for the front style letter ('G', 'H', 'V' framed, 'N' plain).
    int16_t GetBitmap(char letter) const;

    void SetBitmaps(const std::array<int16_t, kBitmapCount>& ids) { fBitmaps = ids; }
    int16_t GetBitmapId(EBitmap which) const { return fBitmaps[which]; }

private:
    std::array<int16_t, kBitmapCount> fBitmaps{};
    int32_t fState = kNotChosen;
    uint8_t fKnob = 1;
    uint8_t fStrip = 0;
    int16_t fControlId;
};

// Handle position types of a front element against picture indexes; 6 (centre) for index 8 and none,
// -1 (no position) for a type without a picture.
int HandleTypeOfIndex(int index);
int HandleIndexOfType(int type);
// The edge a strip through the index takes (0-2 top, 3 right, 4-6 bottom, 7 left) with its two corners;
// other indexes keep themselves and have no corners (-1).
int ExpandStrip(int index, int* first, int* second);
// 4 (horizontal strip) for the top and bottom edge, 3 for the left and right edge, else 0.
int StripState(int index);
// ExpandStrip, and the strip state of the edge it gives.
int ExpandStripWithState(int index, int* first, int* second, int* state);

class HandleDefinition {
public:
    static constexpr int kPositionCount = 9;

    HandleDefinition() = default;
    virtual ~HandleDefinition() = default;
    HandleDefinition(const HandleDefinition&) = delete;
    HandleDefinition& operator=(const HandleDefinition&) = delete;

    // Clears all, then chooses the position (none for -1).
    virtual void SelectPosition(int index, bool on);
    virtual int16_t GetPreviewBitmap() const { return 0; }
    virtual void CreatePositions() {}
    virtual void TogglePosition(int index, int32_t newState);
    virtual void ClickPosition(int index);
    // Turns the selected position; nothing without one.
    virtual void SetAngle(int angle);

    void ClearAll();
    bool IsStripMode() const;
    bool HasSelection() const;
    bool IsPositionChosen(int index) const;
    int GetLastChosenIndex() const;
    int GetStripPosition() const;
    int GetSelectedIndex() const;
    int GetSelectedType() const;
    int GetSelectedControlId() const;
    void GetStripControls(int* firstCorner, int* edge, int* secondCorner) const;
    int GetAngle() const;
    int16_t GetPositionBitmap(char letter, int index) const;
    void SelectByType(int type);
    void MirrorLeftRight();
    void MirrorTopBottom();
    void RedrawStrip(int index, PictureItemOwner& owner) const;
    void RedrawSelection(PictureItemOwner& owner) const;
    void EnterStripMode(bool on, PictureItemOwner& owner);
    void LeaveStripMode(bool knob, PictureItemOwner& owner);
    // A flat symbol (a strip profile) enters strip mode; any other leaves it, as a knob when square.
    void ApplyHandleShape(const SymbolExtent& extent, PictureItemOwner& owner);
    void ApplyHandleName(const TXString& name, PictureItemOwner& owner);

    // None for an index outside 0-8 or a position not created.
    HandleGriffPosition* GetPosition(int index) const;

protected:
    void SetPosition(int index, std::unique_ptr<HandleGriffPosition> position);

private:
    void MirrorWith(const int (&pairs)[3][2]);

    std::array<std::unique_ptr<HandleGriffPosition>, kPositionCount> fPositions;
};
