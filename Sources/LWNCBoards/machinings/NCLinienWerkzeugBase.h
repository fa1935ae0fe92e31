#pragma once
// A tool given directly as a path: a reference line from the position with a length and a direction,
// and a strip of a width on one side of it. Preparation computes the reference line, the tool's centre
// line and the strip's two edge lines in the workpiece frame.

#include "LWNCBoards/machinings/NCBearbeitung.h"

class NCLinienWerkzeugBase : public NCBearbeitung {
public:
    // Side 1 or 2: on which side of the reference line the strip lies.
    NCLinienWerkzeugBase(const WorldPt& position, double length, double angle, double width, double depth,
                         double toolAngle, int32_t side, const TXString& toolID, bool reversed);
    NCLinienWerkzeugBase(const NCLinienWerkzeugBase&) = default;

    double GetLineLength() const { return fLength; }
    double GetLineAngle() const { return fAngle; }
    double GetToolAngle() const { return fToolAngle; }
    double GetLineWidth() const { return fWidth; }
    double GetLineDepth() const { return fDepth; }
    const TXString& GetToolID() const { return fToolID; }
    bool IsReversed() const { return fReversed; }
    WorldPt GetReferenceStart() const { return fReferenceStart; }
    WorldPt GetReferenceEnd() const { return fReferenceEnd; }
    WorldPt GetCenterStart() const { return fCenterStart; }
    WorldPt GetCenterEnd() const { return fCenterEnd; }
    WorldPt GetFirstEdgeStart() const { return fFirstEdgeStart; }
    WorldPt GetFirstEdgeEnd() const { return fFirstEdgeEnd; }
    WorldPt GetSecondEdgeStart() const { return fSecondEdgeStart; }
    WorldPt GetSecondEdgeEnd() const { return fSecondEdgeEnd; }
    WorldPt GetCenterMiddle() const;
    WorldPt GetFinishedCenterMiddle() const { return GetCenterMiddle() + GetEdgeStopPoint(); }
    double GetDirectionAngle() const { return fDirectionAngle; }
    // A point of the lines measured from the finished board.
    WorldPt Finished(const WorldPt& p) const { return p + GetEdgeStopPoint(); }

    void ComputeGeometry(NCTemplate& tmpl) override;
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }
    virtual int32_t GetLineSide() const { return fSide; }
    // Distance of the centre line from the reference line, to the left of the reference direction.
    virtual double GetCenterOffset() const;

private:
    double fLength;
    double fAngle;
    double fToolAngle;
    double fWidth;
    double fDepth;
    WorldPt fReferenceStart{0, 0};
    WorldPt fReferenceEnd{0, 0};
    WorldPt fCenterStart{0, 0};
    WorldPt fCenterEnd{0, 0};
    WorldPt fFirstEdgeStart{0, 0};
    WorldPt fFirstEdgeEnd{0, 0};
    WorldPt fSecondEdgeStart{0, 0};
    WorldPt fSecondEdgeEnd{0, 0};
    int32_t fSide;
    TXString fToolID;
    bool fReversed;
    double fDirectionAngle = 0;
};
