#pragma once
// The remaining NC objects read when constructed: machine macros, rectangular pockets, cut-outs, board
// frames, and symbol instances (only their insertion point and rotation).

#include <array>
#include <cstdint>

#include "hostobjects/pio/PIOBase.h"

class PIOMaschinenMakro : public PIOBase {
public:
    PIOMaschinenMakro(MCObjectHandle object, bool read = true);
    ~PIOMaschinenMakro() override = default;

    // Extents in drawing orientation: length and width swapped at 90, 270 and -90 degrees.
    double GetExtentX() const { return fExtentX; }
    double GetExtentY() const { return fExtentY; }
    double GetLength() const { return fLength; }
    double GetWidth() const { return fWidth; }
    TXString GetMacroName() const { return fName; }
    // Parameters and their names 1 to 5; empty outside.
    TXString GetParameter(int32_t i) const { return i >= 1 && i <= 5 ? fParameters[size_t(i - 1)] : TXString(); }
    TXString GetParameterName(int32_t i) const { return i >= 1 && i <= 5 ? fNames[size_t(i - 1)] : TXString(); }
    const std::array<TXString, 5>& GetParameters() const { return fParameters; }
    const std::array<TXString, 5>& GetParameterNames() const { return fNames; }

protected:
    void ReadParameters() override;

private:
    double fExtentX = 0;
    double fExtentY = 0;
    double fLength = 0;
    double fWidth = 0;
    TXString fName;
    std::array<TXString, 5> fParameters;
    std::array<TXString, 5> fNames;
};

struct PocketParameters {
    double length = 0;
    double width = 0;
    double cornerRadius = 0;
    double depth = 0;
    int32_t pathOverlap = 0;
    int32_t infeed = 0;
    TXString tool;
    double rotationDegrees = 0;
    double rotationRadians = 0;
};

class PIORechtecktasche : public PIOBase {
public:
    PIORechtecktasche(MCObjectHandle object, bool read = true);
    ~PIORechtecktasche() override = default;

    PocketParameters GetParameters() const { return fParameters; }

protected:
    void ReadParameters() override;

private:
    PocketParameters fParameters;
};

class PIOAusklinkung : public PIOBase {
public:
    PIOAusklinkung(MCObjectHandle object, bool read = true);
    ~PIOAusklinkung() override = default;

    double GetPoint01X() const { return fX[0]; }
    double GetPoint01Y() const { return fY[0]; }
    double GetPoint02X() const { return fX[1]; }
    double GetPoint02Y() const { return fY[1]; }
    double GetPoint03X() const { return fX[2]; }
    double GetPoint03Y() const { return fY[2]; }
    double GetPoint04X() const { return fX[3]; }
    double GetPoint04Y() const { return fY[3]; }

protected:
    void ReadParameters() override;

private:
    std::array<double, 4> fX{};
    std::array<double, 4> fY{};
};

class PIOPositionsrahmen : public PIOBase {
public:
    PIOPositionsrahmen(MCObjectHandle object, bool read = true);
    ~PIOPositionsrahmen() override = default;

    double GetWidth() const { return fWidth; }
    double GetLength() const { return fLength; }
    TXString GetPartName() const { return fPartName; }
    // In the object's own orientation.
    const PIOPointArray& GetPathPoints() const { return fPath; }
    int32_t GetPathPointCount() const { return int32_t(fPath.size()); }
    PIOPointArray* CopyPathPoints() const { return new PIOPointArray(fPath); }
    // The host's bounds of the object; all four sides 0 when it has none.
    WorldRect GetBoundingBox() const;

protected:
    void ReadParameters() override;

private:
    double fWidth = 0;
    double fLength = 0;
    TXString fPartName;
    PIOPointArray fPath;
};

// A symbol instance has no parametric record: only the insertion point and rotation are read.
class PIOSymbolInstanz : public PIOBase {
public:
    PIOSymbolInstanz(MCObjectHandle object, bool read = true);
    ~PIOSymbolInstanz() override = default;

protected:
    void ReadParameters() override;
};
