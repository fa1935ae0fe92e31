#pragma once
// The drawing style of one display layer or element kind of the front editor: for which kinds (a set of
// bits) the style is meant, whether it was made for a kind in that set, and the pen the drawer puts on
// the canvas.

#include <cstdint>

struct FrontDrawStyle {
    // The kinds the division page of the front editor draws beside its own (6216).
    static constexpr int32_t kFrameKinds = 16384 | 32768 | 65536 | 8192 | 1048576;

    FrontDrawStyle() = default;
    explicit FrontDrawStyle(int32_t mask) : bits(mask), visible(true) {}

    void SetDefaults() { SetPen(1, 0, 1); }
    void SetGrey() { SetPen(3, 0, 1); }
    void AddKinds(int32_t kinds) { bits |= kinds; }
    void AddFrameKinds() { AddKinds(kFrameKinds); }
    bool Matches(int32_t kind) const { return (bits & kind) != 0; }
    // Everything of the other style; applies only when the kind is one of this style's own.
    void CopyFor(const FrontDrawStyle& other, int32_t kind)
    {
        *this = other;
        visible = Matches(kind);
    }

    int32_t GetKinds() const { return bits; }
    int32_t GetColourCode() const { return colourCode; }
    void SetColourCode(int32_t code) { colourCode = code; }
    int32_t GetFurtherValue() const { return furtherValue; }
    void SetFurtherValue(int32_t value) { furtherValue = value; }
    int32_t GetLineStyle() const { return lineStyle; }
    void SetLineStyle(int32_t style) { lineStyle = style; }
    int16_t GetPenWidth() const { return penWidth; }
    void SetPenWidth(int16_t width) { penWidth = width; }
    bool Applies() const { return visible; }
    void SetApplies(bool applies) { visible = applies; }

    int32_t bits = 0;
    int32_t colourCode = 1;    // the painter's colour index: 0 red, 1 black, 2 orange, 3 grey, 4 green, 5 blue, 6 dark grey, others black
    int32_t furtherValue = 0;  // kept and copied; no drawer reads it
    int32_t lineStyle = 0;     // 1 dotted, 2 dashed, any other value solid
    bool visible = false;      // the style applies
    int16_t penWidth = 1;

private:
    void SetPen(int32_t colour, int32_t style, int16_t width)
    {
        colourCode = colour;
        lineStyle = style;
        penWidth = width;
    }
};

// Deletes what the slot owns, if anything, and leaves the slot null.
template <class T>
void DeleteAndNull(T*& slot)
{
    delete slot;
    slot = nullptr;
}
