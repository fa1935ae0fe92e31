#pragma once
// An NC contour plug-in object read into its milling parameter block, and the block written back in the
// string-table texts or in fixed English texts. The path is read in the NC machining model
// (LWNCBoards/NCContourSegments.h), which turns it into NC segments.

#include <cstdint>

#include "hostobjects/PIOBase.h"
#include "hostobjects/VWObjectHandle.h"

struct ContourParameters {
    double width = 0;
    double startDepth = 0;
    double endDepth = 0;
    // 0 none, 1 left, 2 right.
    int32_t radiusCorrection = 0;
    TXString toolInfo;
    // Carried and copied, never read from or written to an object.
    bool spareFlag = false;
    TXString spareText;
    int16_t infeed = 0;
    bool clearPocket = false;
    TXString className;
    TXString data;
    TXString approachInstruction;
    TXString approachSide;
    double approachDistance = 0;
    TXString retractInstruction;
    TXString retractSide;
    double retractDistance = 0;
    double feed = 0;
    double contourDistance = 0;
    bool plunge = false;
    int16_t speed = 0;
    int32_t sequenceNumber = 0;
    TXString method;
};

class XPIOPolyLine : public PIOBase {
public:
    // A null object with read false is an empty parameter holder.
    XPIOPolyLine(MCObjectHandle object = nullptr, bool read = false);
    XPIOPolyLine(const VWObjectHandle& object, bool read) : XPIOPolyLine(object.GetHandle(), read) {}
    ~XPIOPolyLine() override = default;
    XPIOPolyLine(const XPIOPolyLine&) = default;
    XPIOPolyLine& operator=(const XPIOPolyLine&) = default;

    double GetWidth() const { return fParameters.width; }
    double GetStartDepth() const { return fParameters.startDepth; }
    double GetEndDepth() const { return fParameters.endDepth; }
    int32_t GetRadiusCorrection() const { return fParameters.radiusCorrection; }
    TXString GetToolInfo() const { return fParameters.toolInfo; }
    int16_t GetInfeed() const { return fParameters.infeed; }
    bool GetClearPocket() const { return fParameters.clearPocket; }
    TXString GetClassName() const { return fParameters.className; }
    TXString GetData() const { return fParameters.data; }
    TXString GetApproachInstruction() const { return fParameters.approachInstruction; }
    TXString GetApproachSide() const { return fParameters.approachSide; }
    double GetApproachDistance() const { return fParameters.approachDistance; }
    TXString GetRetractInstruction() const { return fParameters.retractInstruction; }
    TXString GetRetractSide() const { return fParameters.retractSide; }
    double GetRetractDistance() const { return fParameters.retractDistance; }
    double GetFeed() const { return fParameters.feed; }
    double GetContourDistance() const { return fParameters.contourDistance; }
    bool GetPlunge() const { return fParameters.plunge; }
    int16_t GetSpeed() const { return fParameters.speed; }
    int32_t GetSequenceNumber() const { return fParameters.sequenceNumber; }
    TXString GetMethod() const { return fParameters.method; }
    ContourParameters GetParameters() const { return fParameters; }
    void SetParameters(const ContourParameters& parameters) { fParameters = parameters; }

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

    ContourParameters fParameters;
};

// The approach or retract instruction as written: the string-table text (localised) or the English word;
// a polyline retract becomes a corner; anything unknown an empty text.
TXString NormaliseApproachText(bool localised, const TXString& text, bool approach);
// Inner stays inner; anything else is outer.
TXString NormaliseContourSideText(bool localised, const TXString& text);
