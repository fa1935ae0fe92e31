#pragma once
// The standard panel of one frame field: a solid filling the field's contour inset to the panel markers,
// with the panel symbol's profile band running along its border. Lives for one field build.

#include "geometry/VWPolyLine.h"
#include "hostobjects/pio/InsertionPointMarkers.h"
#include "hostobjects/objects/VWObjectHandle.h"

class LWPolyRahmen;
class RahmenSegment;

class LWPolyRahmenFuellung {
public:
    static constexpr const char* kPanelNamePrefix = "FramePanel";

    // Finds the "Insertion Point Frame" markers of the profile and the "Insertion Point Panel" markers of
    // the panel symbol once.
    LWPolyRahmenFuellung(LWPolyRahmen& builder, RahmenSegment& segment, const TXString& profileName,
                         const TXString& panelName);
    virtual ~LWPolyRahmenFuellung() = default;

    // The panel named "FramePanel{...}"; an empty handle after the builder's placeholder when no panel can
    // be built.
    virtual VWObjectHandle Build(const VWPolyLine& contour);
    // Orientation normalised, repeated points removed, offset by -distance.
    static VWPolyLine OffsetPoly(const VWPolyLine& polyline, double distance);
    // |y| of the panel marker minus |y| of the frame marker; 0 unless both are found.
    double GetDepthOffset() const;
    double GetPanelInset() const;

private:
    TXString fPanelName;
    TXString fProfileName;
    LWPolyRahmen& fBuilder;
    RahmenSegment& fSegment;
    InsertionPointMarkers fFrameMarker;
    InsertionPointMarkers fPanelMarker;
};
