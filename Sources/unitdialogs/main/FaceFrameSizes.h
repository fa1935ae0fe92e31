#pragma once
// The sizes of a face frame a workshop can build: no member narrower than nothing, a thickness to cut it
// from, and the stiles and the rails each leaving an opening in the unit's width and height.

#include <array>

#include "sdk/TXString.h"

struct FaceFrameSizes {
    // By the face-frame page's parts: top, bottom, left, right.
    std::array<double, 4> widths{};
    std::array<bool, 4> present{true, true, true, true};
    double thickness = 0;
};

struct FaceFrameRefusal {
    TXString text, advice;
    int part = -1;  // the member to put right, -1 the thickness
};

// The first size the frame cannot be built at, on a unit of the given width and height (0: not known, the
// opening is not judged); false when every size can be built.
bool FaceFrameUnbuildable(const FaceFrameSizes& frame, double unitWidth, double unitHeight, FaceFrameRefusal& refusal);
