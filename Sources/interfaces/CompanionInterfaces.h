#pragma once
// The interfaces between this library and the companion modules that draw single parts: those the
// library offers (part layout settings, a custom part's cutting-list values, the edging chooser) and
// those a custom part offers (its textures, its edging, its reshape box). Operations answer plain values;
// nothing is thrown across them.

#include <array>
#include <cstdint>

#include "interfaces/InterfaceIds.h"
#include "interfaces/MaterialDialogValues.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

// Part origin codes of the part layout.
enum : int16_t { kOriginBackLeft = 1, kOriginBackRight = 2, kOriginFrontLeft = 3, kOriginFrontRight = 4 };

// The user's part layout and dimensioning settings, as the dimensioning dialog keeps them.
struct PartLayoutSettingsData {
    bool measureAngles = false;
    bool dimensionInside = false;
    double layerScale = 0.0;
    TXString partOrigin;
    int16_t firstOriginCode = kOriginFrontLeft;
    int16_t secondOriginCode = kOriginFrontLeft;
    bool fenceAtFront = true;
    TXString measureClass;
    TXString dimensionClass;
    bool dimensionDrillings = false;
    TXString drillingClass;
    TXString fittingClass;
    TXString fittingPositionClass;
    bool machiningsFromBelow = true;
};

class IPartLayoutSettings : public IVWSingletonUnknown {
public:
    static constexpr VWIID kIID = IID_PartLayoutSettings;
    virtual PartLayoutSettingsData GetSettings() = 0;
    // True when the dialog ended with OK.
    virtual bool RunDimensionDialog() = 0;
    virtual bool RunCustomPartDimensionDialog() = 0;
};

// The material values of a custom part as they travel between its pane, the chooser and the cutting-list
// record: description is the material name, board the article number, note the remark. "-" and -1 mean
// "differs, keep each object's own", kThicknessNotSet "never set".
using MaterialValues = MaterialDialogValues;
// Board, covering 1, covering 2 and edges: kind and texture name; "---" or kind -1 mean "keep".
using TextureSettings = std::array<TextureChoice, kLayerCount>;
// Four texts a custom part answers about itself; their meaning is the part's.
using PartExtraTexts = std::array<TXString, 4>;

class ICustomPartCuttingListInfo : public IVWSingletonUnknown {
public:
    static constexpr VWIID kIID = IID_CustomPartCuttingListInfo;
    // Writes length, width and the material values into the part's cutting-list record; answers 0.
    virtual int32_t SetPartDimensions(MCObjectHandle part, double length, double width,
                                      const MaterialValues& values) = 0;
    // Reads them back (a part without a record answers a new record's values); answers 0.
    virtual int32_t GetPartDimensions(MCObjectHandle part, double& length, double& width, MaterialValues& values) = 0;
};

class IEdgingChooser : public IVWSingletonUnknown {
public:
    static constexpr VWIID kIID = IID_EdgingChooser;
    // Runs the edging chooser preset with the edging and width; on OK chosen is 1 and both are replaced.
    // Answers 0.
    virtual int32_t ChooseEdgingForCaller(uint8_t& chosen, TXString& edging, double& width) = 0;
};

// ---- a custom part's own interfaces ----

class ICustomPartTextures : public IVWSingletonUnknown {
public:
    static constexpr VWIID kIID = IID_CustomPartTextures;
    virtual int32_t WriteTextures(MCObjectHandle part, const TextureSettings& settings) = 0;
    virtual int32_t ReadTextures(MCObjectHandle part, TextureSettings& settings) = 0;
    virtual int32_t ReadExtraTexts(MCObjectHandle part, PartExtraTexts& texts) = 0;
};

class ICustomPartEdging : public IVWSingletonUnknown {
public:
    static constexpr VWIID kIID = IID_CustomPartEdging;
    // The edging of the values collected from the part.
    virtual int32_t TakeEdging(MCObjectHandle part, const TXString& edging) = 0;
};

#pragma pack(push, 1)
// The box of a custom part as its reshape interface hands it over.
struct CustomPartBox {
    double length = 0.0;  // along the part's first axis
    double width = 0.0;   // the second
    double height = 0.0;  // the third
    // The reference corner the local axes point away from: bit 1 set reverses the first axis, bit 0
    // clear the second, bit 2 clear the third.
    int32_t corner = 5;
    uint8_t lengthHandle = 1;
    uint8_t widthHandle = 0;
    uint8_t heightHandle = 1;
    uint8_t reserved = 0;
};
#pragma pack(pop)
static_assert(sizeof(CustomPartBox) == 32);

class ICustomPartReshape : public IVWSingletonUnknown {
public:
    static constexpr VWIID kIID = IID_CustomPartReshape;
    virtual int32_t ReadBox(MCObjectHandle part, CustomPartBox& box, uint8_t& flag) = 0;
    // The part sets changed when it took the box.
    virtual int32_t ApplyBox(MCObjectHandle part, const CustomPartBox& box, uint8_t& changed) = 0;
};
