#pragma once
// An NC workpiece plug-in object read when constructed: so far its size (width and length of its
// outline's box, the board thickness).

#include "hostobjects/VWObjectHandle.h"

class PIOWerkstueck {
public:
    PIOWerkstueck(const VWObjectHandle& object, bool read = true);

    // x and y extent of the outline's box; 0 when the host gives no bounds.
    double GetWidth() const { return fWidth; }
    double GetLength() const { return fLength; }
    double GetThickness() const { return fThickness; }

private:
    void ReadParameters();

    VWObjectHandle fObject;
    double fWidth = 0;
    double fLength = 0;
    double fThickness = 0;
};
