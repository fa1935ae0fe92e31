#pragma once
// A groove cut into a narrow side of the board with a horizontal tool: its path runs in the board plane,
// its width lies across the thickness at a height z.

#include "LWNCBoards/machinings/NCBearbeitung.h"

class NCHorizontalNut : public NCBearbeitung {
public:
    // Alignment 1: z is the groove's top edge; 2: its bottom edge; any other: its centre.
    NCHorizontalNut(const WorldPt& position, double length, double angle, double width, double depth, double z,
                    int32_t side, int32_t alignment, const TXString& toolID, double extraValue, bool reversed);
    NCHorizontalNut(const NCHorizontalNut&) = default;

    double GetGrooveLength() const { return fLength; }
    double GetGrooveAngle() const { return fAngle; }
    double GetGrooveWidth() const { return fWidth; }
    double GetGrooveDepth() const { return fDepth; }
    int32_t GetGrooveSide() const { return fSide; }
    const TXString& GetGrooveToolID() const { return fToolID; }
    bool IsGrooveReversed() const { return fReversed; }
    WorldPt GetPathStart() const { return fStart; }
    WorldPt GetPathEnd() const { return fEnd; }
    WorldPt GetFinishedPathStart() const { return fStart + GetEdgeStopPoint(); }
    WorldPt GetFinishedPathEnd() const { return fEnd + GetEdgeStopPoint(); }
    double GetLowerZ() const { return fLowerZ; }
    double GetUpperZ() const { return fUpperZ; }
    double GetCenterZ() const { return fCenterZ; }
    double GetDirectionAngle() const { return fDirectionAngle; }
    double GetZ() const { return fZ; }
    int32_t GetAlignment() const { return fAlignment; }
    double GetExtraValue() const { return fExtraValue; }

    bool IsKind(const TXString& kindName) const override { return kindName == "GROOVE"; }
    int32_t GetKindFlag() const override { return NCKind::kHorizontalGroove; }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCHorizontalNut>(*this); }
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    void ComputeGeometry(NCTemplate& tmpl) override;
    bool IsEnabled(const NCMachiningSwitches& switches) const override;
    // A null group, or a side group (kind value 2) of its surface.
    bool BelongsToGroup(const NCSortGroup* group) const override;

private:
    double fLength;
    double fAngle;
    double fWidth;
    double fDepth;
    WorldPt fStart{0, 0};
    WorldPt fEnd{0, 0};
    double fLowerZ = 0;
    double fUpperZ = 0;
    double fCenterZ = 0;
    int32_t fSide;
    TXString fToolID;
    bool fReversed;
    double fDirectionAngle = 0;
    double fZ;
    int32_t fAlignment;
    double fExtraValue;
};
