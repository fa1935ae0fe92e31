/*
 * Gives the drilling kinds one shape: a constructor that reads, a protected ReadParameters that
 * fills the private members, and const getters that return them without asking the host again. A
 * later change to the drawing object therefore does not show in the getters. With read false, the
 * members declared here keep their zero, false or empty defaults. Numbers are passed on as the
 * fields give them, with no unit conversion.
 */
#pragma once
// The drilling kinds of NC objects read when constructed: single drillings, centre punches, countertop
// drillings, hinge cups, connectors, grid drillings, multi drillings and drilling patterns. The position of
// each is the PIOBase insertion point after reading (moved for the "(Distance)" kinds).

#include <cstdint>

#include "hostobjects/pio/PIOBase.h"

// Side bits of dowels and bolts: 1 left, 2 top, 4 right, 8 bottom, any other text 0.
int32_t SideBitFromText(const TXString& text);

// A single drilling. Its angle tells three cases apart: 0 is horizontal, 90 vertical, anything
// else slanted. Vertical has no test of its own: it is neither horizontal nor slanted.
class PIOBohrung : public PIOBase {
public:
    PIOBohrung(MCObjectHandle object, bool read = true);
    ~PIOBohrung() override = default;

    // When true, ApplyDistancePosition has already run for the insertion point, so callers must
    // not correct it again.
    bool IsDistance() const { return fDistance; }
    double GetPositionZ() const { return fPositionZ; }
    double GetDiameter() const { return fDiameter; }
    double GetDepth() const { return fDepth; }
    double GetDrillingAngle() const { return fAngle; }
    // The code as the text gave it, not turned by the object's rotation; a horizontal
    // XPIOAnkoernung differs in this.
    int32_t GetDirectionCode() const { return fDirection; }
    TXString GetArticleNumber() const { return fArticleNumber; }
    double GetRotationZ() const { return fRotationZ; }
    TXString GetType() const { return fType; }
    int16_t GetInfeed() const { return fInfeed; }
    // No field is behind this value; it is 0 after each read.
    double GetSpare() const { return fSpare; }
    TXString GetMachiningKind() const { return fMachiningKind; }
    bool GetMeasureIn() const { return fMeasureIn; }
    bool IsHorizontal() const;
    bool IsSlanted() const;

protected:
    void ReadParameters() override;

private:
    bool fDistance = false;
    double fPositionZ = 0;
    double fDiameter = 0;
    double fDepth = 0;
    double fAngle = 0;
    int32_t fDirection = 0;
    TXString fArticleNumber;
    double fRotationZ = 0;
    TXString fType;
    int16_t fInfeed = 0;
    double fSpare = 0;
    TXString fMachiningKind;
    bool fMeasureIn = false;
};

// A centre punch, with the same fields as PIOBohrung for place, angle and direction, but without
// depth, infeed or machining kind.
class XPIOAnkoernung : public PIOBase {
public:
    // Depth of every punch, since ReadParameters reads none.
    static constexpr double kDepth = 0.5;

    XPIOAnkoernung(MCObjectHandle object, bool read = true);
    ~XPIOAnkoernung() override = default;

    bool IsDistance() const { return fDistance; }
    double GetPositionZ() const { return fPositionZ; }
    double GetDiameter() const { return fDiameter; }
    double GetDepth() const { return kDepth; }
    double GetDrillingAngle() const { return fAngle; }
    // In drawing orientation when horizontal.
    int32_t GetDirectionCode() const { return fDirection; }
    TXString GetArticleNumber() const { return fArticleNumber; }
    double GetRotationZ() const { return fRotationZ; }
    TXString GetType() const { return fType; }
    bool IsHorizontal() const;
    bool IsSlanted() const;

protected:
    void ReadParameters() override;

private:
    bool fDistance = false;
    double fPositionZ = 0;
    double fDiameter = 0;
    double fAngle = 0;
    int32_t fDirection = 0;
    TXString fArticleNumber;
    double fRotationZ = 0;
    TXString fType;
};

// A countertop drilling has no angle or direction code; the side it is drilled from is a flag.
class PIOCountertopDrilling : public PIOBase {
public:
    PIOCountertopDrilling(MCObjectHandle object, bool read = true);
    ~PIOCountertopDrilling() override = default;

    double GetDiameter() const { return fDiameter; }
    double GetDepth() const { return fDepth; }
    // Can be true for one type name only, LW NC Countertop Drilling.
    bool IsFromBelow() const { return fFromBelow; }

protected:
    void ReadParameters() override;

private:
    double fDiameter = 0;
    double fDepth = 0;
    bool fFromBelow = false;
};

// A hinge cup with optional dowels. Ask HasDowels first: the dowel sizes, distances and side are
// filled from their fields whether or not the flag is set.
class PIOTopf : public PIOBase {
public:
    PIOTopf(MCObjectHandle object, bool read = true);
    ~PIOTopf() override = default;

    bool IsDistance() const { return fDistance; }
    double GetCupDiameter() const { return fCupDiameter; }
    double GetCupDepth() const { return fCupDepth; }
    bool HasDowels() const { return fDowels; }
    double GetDowelDiameter() const { return fDowelDiameter; }
    double GetDowelDepth() const { return fDowelDepth; }
    double GetDowelDistance() const { return fDowelDistance; }
    double GetDowelDistanceFromCup() const { return fDowelDistanceFromCup; }
    // One bit from SideBitFromText, or 0 for a text it does not know.
    int32_t GetDowelSide() const { return fDowelSide; }
    TXString GetArticleNumber() const { return fArticleNumber; }

protected:
    void ReadParameters() override;

private:
    bool fDistance = false;
    double fCupDiameter = 0;
    double fCupDepth = 0;
    bool fDowels = false;
    double fDowelDiameter = 0;
    double fDowelDepth = 0;
    double fDowelDistance = 0;
    double fDowelDistanceFromCup = 0;
    int32_t fDowelSide = 0;
    TXString fArticleNumber;
};

// A connector with two sets of diameter and depth, plus the sizes, side and article number of its
// bolt. The connector distance and the drilling distance come from separate fields.
class PIOVerbinder : public PIOBase {
public:
    PIOVerbinder(MCObjectHandle object, bool read = true);
    ~PIOVerbinder() override = default;

    bool IsDistance() const { return fDistance; }
    double GetRotationZ() const { return fRotationZ; }
    double GetPositionZ() const { return fPositionZ; }
    double GetDiameter() const { return fDiameter; }
    double GetDepth() const { return fDepth; }
    double GetConnectorDistance() const { return fConnectorDistance; }
    double GetDiameter2() const { return fDiameter2; }
    double GetDepth2() const { return fDepth2; }
    double GetDrillingDistance() const { return fDrillingDistance; }
    double GetBoltLength() const { return fBoltLength; }
    double GetBoltDiameter() const { return fBoltDiameter; }
    bool NeedsGroove() const { return fGroove; }
    bool IsDoublePin() const { return fDoublePin; }
    int32_t GetBoltSide() const { return fBoltSide; }
    TXString GetConnectorArticleNumber() const { return fConnectorArticle; }
    TXString GetBoltArticleNumber() const { return fBoltArticle; }
    // A plain sum in degrees, not brought back into one turn: 270 from the object and 180 from
    // RotationZ give 450.
    double GetTotalRotation() const { return GetRotationDegrees() + fRotationZ; }

protected:
    void ReadParameters() override;

private:
    bool fDistance = false;
    double fRotationZ = 0;
    double fPositionZ = 0;
    double fDiameter = 0;
    double fDepth = 0;
    double fConnectorDistance = 0;
    double fDiameter2 = 0;
    double fDepth2 = 0;
    double fDrillingDistance = 0;
    double fBoltLength = 0;
    double fBoltDiameter = 0;
    bool fGroove = false;
    bool fDoublePin = false;
    int32_t fBoltSide = 0;
    TXString fConnectorArticle;
    TXString fBoltArticle;
};

// A row of holes given by start, end and pitch; the single hole positions are not worked out here.
// The box width is used once, to move the insertion point of distance kinds, and is not kept.
class PIOLochreihe : public PIOBase {
public:
    PIOLochreihe(MCObjectHandle object, bool read = true);
    ~PIOLochreihe() override = default;

    // Works from the type name at each call, while IsDistance returns the flag stored by
    // ReadParameters, which stays false when nothing was read.
    bool IsDistanceKind() const;
    bool IsDistance() const { return fDistance; }
    double GetDiameter() const { return fDiameter; }
    double GetDepth() const { return fDepth; }
    double GetStart() const { return fStart; }
    double GetEnd() const { return fEnd; }
    double GetPitch() const { return fPitch; }
    double GetRowLength() const { return fRowLength; }
    // Only passed on: ReadParameters does not use it for the position.
    bool GetMirrorLength() const { return fMirrorLength; }
    // Can be true for distance kinds only, and is already worked into the insertion point.
    bool GetMirrorWidth() const { return fMirrorWidth; }

protected:
    void ReadParameters() override;

private:
    bool fDistance = false;
    double fDiameter = 0;
    double fDepth = 0;
    double fStart = 0;
    double fEnd = 0;
    double fPitch = 0;
    double fRowLength = 0;
    bool fMirrorLength = false;
    bool fMirrorWidth = false;
};

// Of its own fields just the direction code is read, from BoPosition; the rest is PIOBase data.
class XPIOMultibohrung : public PIOBase {
public:
    XPIOMultibohrung(MCObjectHandle object, bool read = true);
    ~XPIOMultibohrung() override = default;

    int32_t GetDirectionCode() const { return fDirection; }

protected:
    void ReadParameters() override;

private:
    int32_t fDirection = 0;
};

// The object only names its pattern; the holes of the pattern are not read here.
class PIOBohrbild : public PIOBase {
public:
    PIOBohrbild(MCObjectHandle object, bool read = true);
    ~PIOBohrbild() override = default;

    // The type plus .txt, without a folder, so the caller has to supply the path.
    TXString GetPatternFileName() const { return fFileName; }
    TXString GetPatternType() const { return fType; }
    TXString GetArticleNumber() const { return fArticleNumber; }
    bool GetMirrorY() const { return fMirrorY; }
    int32_t GetConstructionGroup() const { return fGroup; }

protected:
    void ReadParameters() override;

private:
    TXString fFileName;
    TXString fType;
    TXString fArticleNumber;
    bool fMirrorY = false;
    int32_t fGroup = 0;
};
