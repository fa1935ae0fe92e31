#pragma once
// The material values of one object or favourite as the material chooser, its favourites and the
// interface objects for companion modules exchange them. A plain value: a new record holds the defaults.

#include <array>
#include <cstdint>

#include "sdk/TXString.h"

// Texture kinds of a layer.
enum : int32_t {
    kTextureDiffers = -1,  // the objects behind the values differ ("---")
    kTextureNone = 0,      // no texture (the host's none class)
    kTextureOfClass = 1,   // the texture of the layer's class
    kTextureNamed = 2,     // the texture named in the choice
};

// The layers with a texture and a class, in the order of the arrays below.
enum : int { kLayerBoard = 0, kLayerCovering1 = 1, kLayerCovering2 = 2, kLayerEdge = 3, kLayerCount = 4 };

// A thickness that was never set.
constexpr double kThicknessNotSet = -99;

struct TextureChoice {
    int32_t kind = kTextureOfClass;
    TXString texture;
};

struct MaterialDialogValues {
    TXString description;
    TXString board;
    double boardThickness = kThicknessNotSet;
    TXString covering1;  // the inner side
    double covering1Thickness = kThicknessNotSet;
    TXString covering2;  // the outer side
    double covering2Thickness = kThicknessNotSet;
    TXString laminate1, laminate2, laminate3;
    TXString note;
    TXString edge;
    double edgeThickness = kThicknessNotSet;
    std::array<TextureChoice, kLayerCount> textures;
    std::array<TXString, kLayerCount> layerClasses;
};

// The fields that differ from a new record ("board SP-W19; thickness 19"), textures as kind and name,
// for script answers and transcripts.
TXString DescribeMaterialValues(const MaterialDialogValues& values);

// Field by field, texts byte for byte.
bool SameMaterialValues(const MaterialDialogValues& a, const MaterialDialogValues& b);
