#pragma once
// An NC contour plug-in object read into its milling parameter block, and the block written back in the
// string-table texts or in fixed English texts. The path is read in the NC machining model
// (LWNCBoards/NCContourSegments.h), which turns it into NC segments.

#include <cstdint>

#include "hostobjects/pio/PIOBase.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "LWNCBoards/machinings/NCPolyLineParameters.h"

class XPIOPolyLine : public PIOBase {
public:
    // A null object with read false is an empty parameter holder.
    XPIOPolyLine(MCObjectHandle object = nullptr, bool read = false);
    XPIOPolyLine(const VWObjectHandle& object, bool read) : XPIOPolyLine(object.GetHandle(), read) {}
    ~XPIOPolyLine() override = default;
    XPIOPolyLine(const XPIOPolyLine&) = default;
    XPIOPolyLine& operator=(const XPIOPolyLine&) = default;

    // The parameters as read; the getters are the record's.
    const NCPolyLineParameters& GetParameters() const { return fParameters; }
    void SetParameters(const NCPolyLineParameters& parameters) { fParameters = parameters; }

    // The polyline or polygon member that is the path; null without one.
    MCObjectHandle GetPathObject() const;

    // Neither writer resets the object.
    void WriteParameters();
    void WriteParametersEnglish();
    TXString GetRadiusCorrectionText(bool localised) const;

protected:
    void ReadParameters() override;

private:
    void WriteCommon();

    NCPolyLineParameters fParameters;
};

// The approach or retract instruction as written: the string-table text (localised) or the English word;
// a polyline retract becomes a corner; anything unknown an empty text.
TXString NormaliseApproachText(bool localised, const TXString& text, bool approach);
// Inner stays inner; anything else is outer.
TXString NormaliseContourSideText(bool localised, const TXString& text);
