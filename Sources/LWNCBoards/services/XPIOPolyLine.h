#pragma once
// An NC contour plug-in object read into its parameter block. So far the block holds the start depth;
// the other milling parameters join it as their readers are needed.

#include "hostobjects/VWObjectHandle.h"

struct ContourParameters {
    double startDepth = 0;
};

class XPIOPolyLine {
public:
    // A null object with read false is an empty parameter holder.
    XPIOPolyLine(const VWObjectHandle& object = VWObjectHandle(), bool read = false);
    virtual ~XPIOPolyLine() = default;
    XPIOPolyLine(const XPIOPolyLine&) = default;
    XPIOPolyLine& operator=(const XPIOPolyLine&) = default;

    const VWObjectHandle& GetObject() const { return fObject; }
    double GetStartDepth() const { return fParameters.startDepth; }
    ContourParameters GetParameters() const { return fParameters; }
    void SetParameters(const ContourParameters& parameters) { fParameters = parameters; }

protected:
    virtual void ReadParameters();

private:
    VWObjectHandle fObject;
    ContourParameters fParameters;
};
