#pragma once
// Rows of equal face drillings at a fixed pitch: the line boring along an axis of the board (shelf-stud
// hole rows) and the grid drilling along any angle. Both count their holes at construction and place
// them as vertical drillings when prepared.

#include <cstdint>
#include <memory>
#include <vector>

#include "LWNCBoards/machinings/NCBohrBearbeitung.h"

// Holes of a row: the free length (rounded to 10 decimals) in whole pitches plus one. A pitch not above
// 0, a negative free length or more than 65,535 holes give no holes and a log line.
uint16_t CountRowHoles(double rowLength, double startOffset, double endOffset, int16_t pitch);

class NCLochreihe : public NCBohrBearbeitung {
public:
    // Directions: 1 towards -x, 2 towards +y, 3 towards +x, 4 towards -y.
    NCLochreihe(double x, double y, double diameter, double depth, double rowLength, int32_t direction,
                int16_t pitch, double startOffset, double endOffset);

    double GetRowLength() const { return fRowLength; }
    int32_t GetDirection() const { return fDirection; }
    int16_t GetPitch() const { return fPitch; }
    double GetStartOffset() const { return fStartOffset; }
    double GetEndOffset() const { return fEndOffset; }
    uint16_t GetHoleCount() const { return fHoleCount; }
    double GetExtent() const { return fExtent; }
    double GetEndX() const { return fEndX; }
    double GetEndY() const { return fEndY; }
    double GetFinishedEndX() const { return GetEdgeStopX() + fEndX; }
    double GetFinishedEndY() const { return GetEdgeStopY() + fEndY; }
    int32_t GetHoleListCount() const { return int32_t(fHoles.size()); }
    NCVertikaleBohrung* GetHole(int32_t index) const { return fHoles[size_t(index)].get(); }

    int32_t GetKindFlag() const override { return NCKind::kLineBoring; }
    bool IsKind(const TXString& kindName) const override { return kindName == "GRIDDRILLING"; }
    WorldPt GetStartPoint() const override { return fStartPoint; }
    WorldPt GetEndPoint() const override { return fEndPoint; }
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    // Places the holes; a second call replaces them.
    void ComputeGeometry(NCTemplate& tmpl) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    void Rotate(NCTemplate& tmpl, double angle) override;
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }

private:
    double fRowLength;
    int32_t fDirection;
    int16_t fPitch;
    double fStartOffset;
    double fEndOffset;
    uint16_t fHoleCount;
    double fExtent;
    double fEndX = 0;
    double fEndY = 0;
    std::vector<std::unique_ptr<NCVertikaleBohrung>> fHoles;
    WorldPt fStartPoint;
    WorldPt fEndPoint;
};

class NCGridDrillingAnyDirection : public NCBohrBearbeitung {
public:
    // angle: degrees counter-clockwise from +x.
    NCGridDrillingAnyDirection(const WorldPt& position, double angle, double diameter, double depth,
                               double rowLength, int16_t pitch, double startOffset, double endOffset);

    double GetRowLength() const { return fRowLength; }
    int16_t GetPitch() const { return fPitch; }
    double GetStartOffset() const { return fStartOffset; }
    double GetEndOffset() const { return fEndOffset; }
    uint16_t GetHoleCount() const { return fHoleCount; }
    double GetRowAngle() const { return fAngle; }
    int32_t GetHoleListCount() const { return int32_t(fHoles.size()); }
    NCVertikaleBohrung* GetHole(int32_t index) const { return fHoles[size_t(index)].get(); }

    int32_t GetKindFlag() const override { return NCKind::kLineBoring; }
    bool IsKind(const TXString& kindName) const override { return kindName == "GRIDDRILLING"; }
    WorldPt GetStartPoint() const override { return fStartPoint; }
    WorldPt GetEndPoint() const override { return fEndPoint; }
    std::unique_ptr<NCBearbeitung> Clone() const override;
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    void ComputeGeometry(NCTemplate& tmpl) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }

private:
    double fRowLength;
    int16_t fPitch;
    double fStartOffset;
    double fEndOffset;
    uint16_t fHoleCount;
    double fExtent;
    WorldPt fFirstHole{0, 0};
    WorldPt fDirectionPoint{0, 0};
    std::vector<std::unique_ptr<NCVertikaleBohrung>> fHoles;
    WorldPt fStartPoint;
    WorldPt fEndPoint;
    double fAngle;
};

// An abstract multi-drilling at (0, 0), always on, written with the face.
class NCMultibohrung : public NCBearbeitung {
public:
    NCMultibohrung() : NCBearbeitung(0, 0, "Undefiniert", TXString()) {}
    bool IsEnabled(const NCMachiningSwitches&) const override { return true; }
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }
};
