#pragma once
// Grooves, rabbets, chamfers and mitres given by the outline of the strip the tool removes (four corners
// relative to the position), not by a path. Preparation turns the outline's centre line into the tool
// path in the workpiece frame; the outline itself never turns.

#include <vector>

#include "LWNCBoards/machinings/NCBearbeitung.h"

class NCNichtLinienWerkzeugBase : public NCBearbeitung {
public:
    NCNichtLinienWerkzeugBase(const WorldPt& position, double width, double depth, std::vector<WorldPt> outline,
                              double angle);
    NCNichtLinienWerkzeugBase(const NCNichtLinienWerkzeugBase&) = default;

    double GetWidth() const { return fWidth; }
    double GetDepth() const { return fDepth; }
    double GetAngle() const { return fAngle; }
    double GetStartX() const { return fStartX; }
    double GetStartY() const { return fStartY; }
    double GetEndX() const { return fEndX; }
    double GetEndY() const { return fEndY; }
    WorldPt GetPathStart() const { return WorldPt(fStartX, fStartY); }
    WorldPt GetPathEnd() const { return WorldPt(fEndX, fEndY); }
    double GetLength() const { return fLength; }
    double GetDirectionAngle() const { return fDirectionAngle; }
    WorldPt GetMiddle() const;
    WorldPt GetFinishedMiddle() const { return GetMiddle() + GetEdgeStopPoint(); }
    WorldPt GetFinishedStart() const { return GetPathStart() + GetEdgeStopPoint(); }
    WorldPt GetFinishedEnd() const { return GetPathEnd() + GetEdgeStopPoint(); }
    std::vector<WorldPt> GetOutlineCopy() const { return fOutline; }

    void ComputeGeometry(NCTemplate& tmpl) override;
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }

protected:
    const std::vector<WorldPt>& GetOutline() const { return fOutline; }
    // Logs when the rounded centre line of the outline runs along neither axis; the machining is still
    // written.
    void CheckAxisParallel() const;

private:
    double fWidth;
    double fDepth;
    double fAngle;
    std::vector<WorldPt> fOutline;
    double fStartX = 0;
    double fStartY = 0;
    double fEndX = 0;
    double fEndY = 0;
    double fLength = 0;
    double fDirectionAngle = 0;
};
