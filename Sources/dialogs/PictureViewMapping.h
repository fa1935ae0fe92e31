#pragma once
// The view of a dialog picture that draws world geometry: converts world points to window points and
// gives the picture's clip rectangles. The drawing areas of dialogs and editors implement it.

#include <cstdint>

#include "ui/Win32.h"

class PictureViewMapping {
public:
    virtual ~PictureViewMapping() = default;
    // Converts a world point (x, y) in place into window coordinates.
    virtual void WorldToWindow(double& x, double& y) const = 0;
    // A clip rectangle of the picture in window coordinates, by key (0 for the whole picture).
    virtual ui::Rect GetClipRect(int32_t key) const = 0;
};
