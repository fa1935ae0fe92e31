#pragma once
// A frame's panel filling made by another plug-in object (lattice, louvres, perforated metal, tambour):
// its three sizes and two preparation steps. The kinds differ in the fields that hold the sizes.

#include "hostobjects/pio/LWBasePIO.h"

class LWAltPanelPIO : public LWBasePIO {
public:
    explicit LWAltPanelPIO(const VWObjectHandle& object) : LWBasePIO(object) {}
    ~LWAltPanelPIO() override = default;

    virtual void EnsureWidthAtLeast(double value);
    virtual void EnsureHeightAtLeast(double value);
    virtual void EnsureThirdSizeAtLeast(double value);
    virtual void SetKindFlag(bool) {}
    // Sets the perforated-metal flag when the object is a perforated-metal filling.
    virtual void MarkPerforatedMetal();
    // Sizes read 1e100 (unset) when they cannot be read.
    virtual double GetHeight() const { return ReadSize(kHeightField); }
    virtual double GetThirdSize() const { return ReadSize(kThirdSizeField); }
    virtual double GetWidth() const { return ReadSize(kWidthField); }
    virtual bool SetHeight(double value) { return SetFieldReal(kHeightField, value); }
    virtual bool SetThirdSize(double value) { return SetFieldReal(kThirdSizeField, value); }
    virtual bool SetWidth(double value) { return SetFieldReal(kWidthField, value); }

protected:
    double ReadSize(int16_t field) const;

private:
    static constexpr int16_t kWidthField = 1;
    static constexpr int16_t kHeightField = 2;
    static constexpr int16_t kThirdSizeField = 3;
    static constexpr int16_t kPerforatedMetalField = 12;
};

class LWLatticePIO : public LWAltPanelPIO {
public:
    using LWAltPanelPIO::LWAltPanelPIO;
};

class LWLouverPIO : public LWAltPanelPIO {
public:
    using LWAltPanelPIO::LWAltPanelPIO;
};

class LWPerforatedMetalPIO : public LWAltPanelPIO {
public:
    using LWAltPanelPIO::LWAltPanelPIO;
};

class LWTambourPIO : public LWAltPanelPIO {
public:
    using LWAltPanelPIO::LWAltPanelPIO;
    void SetKindFlag(bool flag) override { SetFieldBool(kKindFlagField, flag); }
    double GetHeight() const override { return ReadSize(kHeightField); }
    double GetThirdSize() const override { return ReadSize(kThirdSizeField); }
    double GetWidth() const override { return ReadSize(kWidthField); }
    bool SetHeight(double value) override { return SetFieldReal(kHeightField, value); }
    bool SetThirdSize(double value) override { return SetFieldReal(kThirdSizeField, value); }
    bool SetWidth(double value) override { return SetFieldReal(kWidthField, value); }

private:
    static constexpr int16_t kWidthField = 2;
    static constexpr int16_t kHeightField = 3;
    static constexpr int16_t kThirdSizeField = 5;
    static constexpr int16_t kKindFlagField = 9;
};
