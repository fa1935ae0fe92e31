#pragma once
// The contour machining of an NC workpiece: a chain of line and arc segments with the routing
// attributes of the NC contour object, the segment list with its chaining, mirroring and bounds, the
// infeed stepper that splits a depth into passes, the vertex counter and the small text functions of
// the template's polyline writers.

#include <cstdint>
#include <vector>

#include "LWNCBoards/machinings/NCBearbeitung.h"
#include "LWNCBoards/programs/NCDynamicReplacer.h"
#include "LWNCBoards/machinings/NCPolyLineParameters.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

// Grid snapping of coordinates and angles: 0 within 1e-10 of 0, else multiples of 1e-7.
double SnapToGrid(double v);
// Equal within a tolerance relative to the larger value's magnitude; step 0 means 1e-7. When the larger
// value is 0 the absolute tolerance 1e-7 applies.
bool IsNearlyEqualRelative(double a, double b, double step = 0);
bool ArePointsNearlyEqualRelative(const WorldPt& a, const WorldPt& b);

class NCPolyLineSegment {
public:
    enum : int32_t { kLine = 0, kArc = 3 };

    // A line from (0, 0) to (0, 0).
    NCPolyLineSegment();
    NCPolyLineSegment(const WorldPt& start, const WorldPt& end);
    NCPolyLineSegment(double startAngle, double sweep, const WorldPt& centre, double radius);

    int32_t GetVertexType() const { return fVertexType; }
    void SetVertexType(int32_t type) { fVertexType = type; }
    double GetRadius() const { return fRadius; }
    WorldPt GetStart() const { return fStart; }
    WorldPt GetEnd() const { return fEnd; }
    WorldPt GetCentre() const { return fCentre; }
    double GetStartAngle() const { return fStartAngle; }
    double GetEndAngle() const { return fEndAngle; }
    double GetSweep() const { return fSweep; }
    bool IsClockwise() const { return fClockwise; }
    void SetClockwise(bool cw) { fClockwise = cw; }
    double GetOffsetX() const { return fOffsetX; }
    double GetOffsetY() const { return fOffsetY; }
    void SetOffsetX(double v) { fOffsetX = v; }
    void SetOffsetY(double v) { fOffsetY = v; }

    bool IsArc() const { return fVertexType == kArc; }
    bool IsLine() const { return fVertexType == kLine; }
    bool IsLineOrArc() const { return IsLine() || IsArc(); }
    // Start and end differ.
    bool IsValid() const { return !(fStart == fEnd); }

    void SwapEnds();
    void ReverseArc();
    void Translate(const WorldPt& v);
    void MirrorX(double at);
    void MirrorY(double at);
    // About (0, 0), counter-clockwise in degrees.
    void Rotate(double angle);
    // The quarter-turn mapping of the machinings inside a workpiece of the given sizes.
    void RotateInWorkpiece(double sizeX, double sizeY, double angle);

    WorldPt GetMachineStart() const { return WorldPt(fStart.x + fOffsetX, fStart.y + fOffsetY); }
    WorldPt GetMachineEnd() const { return WorldPt(fEnd.x + fOffsetX, fEnd.y + fOffsetY); }
    WorldPt GetMachineCentre() const { return WorldPt(fCentre.x + fOffsetX, fCentre.y + fOffsetY); }
    // The chord directions at right angles (within 1e-7).
    bool IsPerpendicularTo(const NCPolyLineSegment& other) const;
    // Start and end folded into (0, 0); arc bulges are not considered.
    WorldPt MinCorner() const;
    WorldPt MaxCorner() const;
    WorldPt MinXMaxYCorner() const;
    WorldPt MaxXMinYCorner() const;
    // The unit normal to the left of the chord; (0, 0) for a segment without length.
    WorldPt GetDirectionNormal() const;
    // The text for this segment: the second for a clockwise arc, the third for a counter-clockwise one,
    // the first for lines and for arcs wider than the tool (tool radius not -1).
    TXString PickText(const TXString& first, const TXString& clockwise, const TXString& counter,
                      double toolRadius) const;

private:
    int32_t fVertexType = kLine;
    double fRadius = 0;
    WorldPt fStart{0, 0};
    WorldPt fEnd{0, 0};
    WorldPt fCentre{0, 0};
    double fStartAngle = 0;
    double fEndAngle = 0;
    double fSweep = 0;
    bool fClockwise = false;
    double fOffsetX = 0;
    double fOffsetY = 0;
};

class NCPolyLineSegmentList {
public:
    NCPolyLineSegmentList() = default;

    void Assign(const NCPolyLineSegmentList& other) { fSegments = other.fSegments; }
    void Append(const NCPolyLineSegment& segment) { fSegments.push_back(segment); }
    void AppendAll(const NCPolyLineSegmentList& other);
    void Clear() { fSegments.clear(); }
    int32_t GetCount() const { return int32_t(fSegments.size()); }
    bool IsEmpty() const { return fSegments.empty(); }
    const NCPolyLineSegment& GetSegment(int32_t i) const { return fSegments[size_t(i)]; }
    NCPolyLineSegment& GetSegment(int32_t i) { return fSegments[size_t(i)]; }
    // A copy of segment i + 1, or of segment 0 after the last.
    NCPolyLineSegment NextSegment(int32_t i) const;

    void Translate(const WorldPt& v);
    void MirrorX(double at);
    void MirrorY(double at);
    void Rotate(double angle);
    void RotateInWorkpiece(double sizeX, double sizeY, double angle);
    void SetOffsetX(double v);
    void SetOffsetY(double v);

    WorldPt MinCorner() const;
    WorldPt MaxCorner() const;
    WorldPt MinXMaxYCorner() const;
    WorldPt MaxXMinYCorner() const;
    // Moves the list so that the corner lies at (0, 0) where it was below it; positive lists stay.
    void MoveToOrigin();
    void MoveMaxToOrigin();
    void MoveMinXMaxYToOrigin();
    void MoveMaxXMinYToOrigin();

    WorldPt ChainStart() const;
    WorldPt ChainEnd() const;
    // Adds a line from the chain's end back to its start when they differ.
    void Close();
    // Each segment turned to continue from where the previous one ended, appended to target.
    void OrientSegments(NCPolyLineSegmentList& target) const;
    // Reverses the other list when it joins this list's end better reversed.
    void OrientToAppend(NCPolyLineSegmentList& other) const;
    // The order of the segments; each keeps its own direction.
    void Reverse();
    bool IsRectangle() const;
    bool AllLinesOrArcs() const;
    void DumpDebug() const;

    auto begin() const { return fSegments.begin(); }
    auto end() const { return fSegments.end(); }

private:
    std::vector<NCPolyLineSegment> fSegments;
};

class NCPolyLine : public NCBearbeitung {
public:
    NCPolyLine();
    NCPolyLine(const WorldPt& position, const NCPolyLineSegmentList& segments, const NCPolyLineParameters& attributes);
    NCPolyLine(const NCPolyLine&) = default;
    NCPolyLine& operator=(const NCPolyLine&) = default;

    const NCPolyLineParameters& GetAttributes() const { return fAttributes; }
    double GetBreite() const { return fAttributes.width; }
    double GetStartZ() const { return fAttributes.startZ; }
    double GetEndZ() const { return fAttributes.endZ; }
    int32_t GetRadiuskorrektur() const { return fAttributes.radiusCorrection; }
    TXString GetWerkzeugInfo() const { return fAttributes.toolInfo; }
    bool GetMehrfachnutzung() const { return fAttributes.multipleUse; }
    int16_t GetMehrfachnutzungValue() const { return fAttributes.multipleUse ? 1 : 0; }
    bool GetTascheAusraeumen() const { return fAttributes.clearPocket; }
    int16_t GetTascheAusraeumenValue() const { return fAttributes.clearPocket ? 1 : 0; }
    TXString GetMethod() const { return fAttributes.method; }
    void SetStartZ(double v) { fAttributes.startZ = v; }
    void SetEndZ(double v) { fAttributes.endZ = v; }
    void SetRadiuskorrektur(int32_t v) { fAttributes.radiusCorrection = v; }
    // 1 when the outline runs one way, 2 the other.
    void SetRadiuskorrekturFromDirection(bool flag) { fAttributes.radiusCorrection = flag ? 1 : 2; }
    void SetWerkzeugInfo(const TXString& v) { fAttributes.toolInfo = v; }
    void SetMethod(const TXString& v) { fAttributes.method = v; }
    void SetSegments(const NCPolyLineSegmentList& segments) { fSegments.Assign(segments); }
    const NCPolyLineSegmentList& GetSegments() const { return fSegments; }
    NCPolyLineSegmentList& GetSegments() { return fSegments; }
    int32_t GetSegmentCount() const { return fSegments.GetCount(); }
    const NCPolyLineSegment& GetSegment(int32_t i) const { return fSegments.GetSegment(i); }
    bool AllLinesOrArcs() const { return fSegments.AllLinesOrArcs(); }
    void SetDefinitionNumber(int16_t n) { fDefinitionNumber = n; }
    int16_t GetDefinitionNumber() const { return fDefinitionNumber; }

    bool IsKind(const TXString& kindName) const override;
    int32_t GetKindFlag() const override { return NCKind::kPolyLine; }
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    void ComputeGeometry(NCTemplate& tmpl) override;
    bool IsEnabled(const NCMachiningSwitches&) const override { return true; }
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }
    int32_t GetOutputOrder() const override { return fAttributes.sequenceNumber; }
    bool IsWorkpieceOutline() const override;
    NCPolyLine* AsPolyLine() override { return this; }

private:
    NCPolyLineSegmentList fSegments;
    int16_t fDefinitionNumber = -1;
    NCPolyLineParameters fAttributes;
};

// Splits a contour's depth into passes of a percentage each.
class NCZustellung {
public:
    // A percent outside 1 to 100 counts as 100.
    void Start(int16_t percent, double startDepth, double endDepth);
    // (initial depth, pass start depth, pass end depth) as x, y, z.
    WorldPt3 NextPass();
    bool HasMorePasses() const { return fRemaining > 0; }

private:
    int16_t fPercent = 100;
    double fStartDepth = 0;
    double fEndDepth = 0;
    int16_t fRemaining = 0;
    double fInitial = 0;
    double fPassStart = 0;
    double fPassEnd = 0;
};

// Numbers polyline vertices: each value is the previous plus the increment.
class NCPolyVertexCounter : public NCDynamicReplacer {
public:
    NCPolyVertexCounter(int16_t start = 0, int16_t increment = 1) : fValue(start), fIncrement(increment) {}
    void Reset() override {}
    // The current value, then advances it.
    TXString NextValueText() override;
    void SetStart(int16_t v) { fValue = v; }
    void SetIncrement(int16_t v) { fIncrement = v; }
    int16_t GetStart() const { return fValue; }
    int16_t GetIncrement() const { return fIncrement; }
    int16_t GetLastValue() const { return int16_t(fValue - fIncrement); }

private:
    int16_t fValue;
    int16_t fIncrement;
};

// The value, unless it or the marker is empty: then the default; trimmed.
TXString ValueOrDefault(const TXString& value, const TXString& marker, const TXString& defaultValue);
bool HasValue(const TXString& value, const TXString& marker);
// Removes and returns the first non-empty word of a space-separated text.
TXString TakeFirstWord(TXString& text);
bool AllThreeSet(const TXString& a, const TXString& b, const TXString& c);
