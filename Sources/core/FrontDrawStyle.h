#pragma once
// The drawing style of one display layer of the front editor: which layers are shown (as a set of bits)
// or the bit of the layer drawn, and the pen the layer's drawer puts on the canvas.

#include <cstdint>

struct FrontDrawStyle {
    int32_t bits = 0;
    int32_t colourCode = 1;  // the painter's colour index: 0 red, 1 black, 2 orange, 3 grey, 4 green, 5 blue, 6 dark grey
    int16_t unused = 0;      // no drawer reads it
    int32_t lineStyle = 0;   // 1 dotted, 2 dashed, any other value solid
    bool visible = false;
    int16_t penWidth = 1;

    bool Shows(int32_t bit) const { return (bits & bit) != 0; }
};
