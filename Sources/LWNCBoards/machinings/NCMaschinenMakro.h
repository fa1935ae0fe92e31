#pragma once
// A call of a macro of the NC machine by name, with a box, an angle and ten free parameters.

#include <array>

#include "LWNCBoards/machinings/NCBearbeitung.h"

class NCMaschinenMakro : public NCBearbeitung {
public:
    // P1 to P5 and N1 to N5; the rotation is in radians and places the middle of the real box.
    NCMaschinenMakro(double x, double y, double length, double width, const TXString& macroName, double angle,
                     const std::array<TXString, 5>& p, const std::array<TXString, 5>& n, double rotation,
                     double realLength, double realWidth);
    NCMaschinenMakro(const NCMaschinenMakro&) = default;

    double GetLength() const { return fLength; }
    double GetWidth() const { return fWidth; }
    double GetAngle() const { return fAngle; }
    // Parameters 1 to 5; empty outside.
    TXString GetP(int32_t i) const { return i >= 1 && i <= 5 ? fP[size_t(i - 1)] : TXString(); }
    TXString GetN(int32_t i) const { return i >= 1 && i <= 5 ? fN[size_t(i - 1)] : TXString(); }
    double GetRotation() const { return fRotation; }
    double GetRealLength() const { return fRealLength; }
    double GetRealWidth() const { return fRealWidth; }
    double GetMiddleX() const;
    double GetMiddleY() const;
    double GetFinishedMiddleX() const { return GetEdgeStopX() + GetMiddleX(); }
    double GetFinishedMiddleY() const { return GetEdgeStopY() + GetMiddleY(); }

    bool IsKind(const TXString& kindName) const override { return kindName == "MACRO"; }
    int32_t GetKindFlag() const override { return NCKind::kMacro; }
    std::unique_ptr<NCBearbeitung> Clone() const override { return std::make_unique<NCMaschinenMakro>(*this); }
    TXString GetMacroName() const override { return fMacroName; }
    std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) override;
    void ComputeGeometry(NCTemplate&) override {}
    // Macros are always written.
    bool IsEnabled(const NCMachiningSwitches&) const override { return true; }
    bool BelongsToGroup(const NCSortGroup* group) const override { return IsTopFaceGroup(group); }

private:
    double fLength;
    double fWidth;
    TXString fMacroName;
    double fAngle;
    std::array<TXString, 5> fP;
    std::array<TXString, 5> fN;
    double fRotation;
    double fRealLength;
    double fRealWidth;
};
