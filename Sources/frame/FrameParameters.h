#pragma once
// The twenty parameters of a frame object ("LW Frame") in memory, with their defaults, and the size
// record the frame's interface object exchanges.

#include <cstdint>

#include "sdk/TXString.h"

constexpr const char* kFrameObjectName = "LW Frame";

// 1-based field indices of the frame object's parameter record.
namespace FrameField {
constexpr int16_t kWidth = 1;
constexpr int16_t kHeight = 2;
constexpr int16_t kPatternKind = 3;
constexpr int16_t kStileProfile = 4;
constexpr int16_t kRailProfile = 5;
constexpr int16_t kCentralStile = 6;
constexpr int16_t kPanel = 7;
constexpr int16_t kAltPanel = 8;
constexpr int16_t kResizeAltPanel = 9;
constexpr int16_t kFrontBead = 10;
constexpr int16_t kBackBead = 11;
constexpr int16_t kSegmentPattern = 12;
constexpr int16_t kStileClass = 13;
constexpr int16_t kRailClass = 14;
constexpr int16_t kPanelClass = 15;
constexpr int16_t kAltPanelClass = 16;
constexpr int16_t kFrontBeadClass = 17;
constexpr int16_t kBackBeadClass = 18;
constexpr int16_t kFrameSection = 19;
constexpr int16_t kCreate2DPart = 20;
constexpr int16_t kCount = 20;
}  // namespace FrameField

struct FrameParameters {
    FrameParameters();

    double width;
    double height;
    TXString patternKind;
    TXString stileProfile;
    TXString railProfile;
    TXString centralStile;
    TXString panel;
    TXString altPanel;
    TXString frontBead;
    TXString backBead;
    bool resizeAltPanel;
    TXString segmentPattern;
    TXString stileClass;
    TXString railClass;
    TXString panelClass;
    TXString altPanelClass;
    TXString frontBeadClass;
    TXString backBeadClass;
    TXString frameSection;
    bool create2DPart;
    // Not parameters of the object: the builder fills them from the section symbol.
    double sectionWidth;
    double sectionDepth;
    int16_t sectionFlag;
};

// The frame interface object's size record: width, a real left alone, height, four bytes, three flags.
struct FrameSizeRecord {
    double width = 0;
    double second = 0;
    double height = 0;
    uint8_t reserved[4] = {};
    uint8_t flag1 = 0;
    uint8_t flag2 = 0;
    uint8_t flag3 = 0;
};
