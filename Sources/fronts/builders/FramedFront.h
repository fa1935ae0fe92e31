#pragma once
// A front of kind 2 built as a frame object: the key that lets identical fronts of one regeneration share
// one built frame, and the seam through which the front code has the frame object made and measured by
// the frame code (which lies above it).

#include <cstdint>
#include <utility>
#include <vector>

#include "bodies/BoxBodyBase.h"
#include "core/settings/RegisteredOperation.h"
#include "fronts/drawing/SegmentVertices.h"
#include "hostobjects/objects/TextureMapping.h"
#include "sdk/IHostDocument.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class MaterialTemplate;

// One built frame object and what makes another front build the same one.
struct FrameReuseEntry {
    static constexpr size_t kTextBytes = 64;
    static constexpr int kMaxPoints = 8;

    FrameReuseEntry() = default;
    // The outline points are the polygon's vertices moved to x, y >= 0, turned counter-clockwise and
    // started at the lower left one; only the first eight are kept, the count stays the real one.
    FrameReuseEntry(double developedWidth, double thickness, const char* stile, const char* panel,
                    const char* altPanel, const char* frontBead, const char* backBead, const char* pattern,
                    const BoxBodyBase& stileLook, const BoxBodyBase& railLook, const BoxBodyBase& panelLook,
                    std::vector<WorldPt> outline);
    // Sizes within 1e-6, the six texts exactly, the point count, every point within 0.4. An outline of
    // more than eight points matches nothing (its frame is built on its own).
    bool Matches(const FrameReuseEntry& other) const;

    MCObjectHandle frame = nullptr;  // not owned: the drawing holds it
    double developedWidth = 0;
    double thickness = 0;
    char stile[kTextBytes] = {};
    char panel[kTextBytes] = {};
    char pattern[kTextBytes] = {};
    char altPanel[kTextBytes] = {};
    char frontBead[kTextBytes] = {};
    char backBead[kTextBytes] = {};
    BoxBodyBase stileLook, railLook, panelLook;
    WorldPt points[kMaxPoints] = {};
    int16_t pointCount = 0;
};

// Copies at most 63 bytes, cut before a partial UTF-8 character, and terminates.
void CopyEntryText(char (&field)[FrameReuseEntry::kTextBytes], const char* text);

// One texture record of the new frame object (tag "LWFT"), named by the letter and index.
struct FramedFrontTexture {
    char letter = 'F';
    int16_t index = 0;
    TextureMapping mapping;
    ObjectColors colours;
    bool drawer = false;
    bool horizontal = false;
    bool hasRotation = false;
    double rotation = 0;  // radians
};

// One outer member's records: its texture when its appearance uses part colours, and one "F" material
// record when the unit has a material for its group.
struct FramedFrontSegment {
    bool textured = false;
    FramedFrontTexture texture;
    const MaterialTemplate* material = nullptr;
};

// Everything the frame code writes onto a new frame object, in the order it writes it.
struct FramedFrontSetup {
    MCObjectHandle path = nullptr;  // closed 3-D polygon; becomes the frame's path
    // Parameters 1 to 12, 19 and 20 of the frame object.
    double developedWidth = 0;
    double thickness = 0;
    TXString stile, rail, centreStile, panel, altPanel, frontBead, backBead, pattern, frameSection;
    bool altPanelFlag = false;
    bool has2DRectangle = false;
    // The section's text as the unit keeps it (collected from its frames when it was last stored): the
    // frame is rebuilt from it also where the section file is missing. Empty: the unit keeps none.
    TXString frameSectionText;
    // Parameters 13 to 18: the host class names; an empty one is not written.
    TXString classNames[6];
    std::vector<FramedFrontSegment> segments;
    // "U", "A", "V", "H", "N", "M": only those whose appearance uses part colours.
    std::vector<FramedFrontTexture> textures;
    // Letters "U", "A", "V", "H", "M", "N" with the unit's material of their group.
    std::vector<std::pair<char, const MaterialTemplate*>> materials;
    // Written only with two or more developed edges.
    bool writeSegmentVertices = false;
    SegmentVertices segmentVertices;
    // The frame's identifier (its LWID record), written before its first build; empty: the frame makes one.
    TXString identifier;
};

// What the front code reads back from a frame object.
struct FramedFrontMeasures {
    TXString stile;           // parameter 4
    TXString panel;           // parameter 7
    double stileToPanel = 0;  // outer edge of the frame to the panel edge
    double panelOffset = 0;   // the panel's depth offset in the stile
    double rebate = 0;        // the stile profile's rebate
};

struct FramedFrontServices {
    // The new frame object set up (null when the host made none); the simple-build marker is held while
    // it is set up and gone on every way out.
    static RegisteredOperation<MCObjectHandle(const FramedFrontSetup&)>& CreateFrame();
    static RegisteredOperation<FramedFrontMeasures(MCObjectHandle)>& Measure();
};

// The identifier of the frame a front of the unit builds: the same for the unit, node and leaf on every
// regeneration, so that a saved drawing rebuilds to the same records. Empty when the unit has none.
TXString FramedFrontIdentifier(const TXString& unitId, int32_t nodeId, int leaf);

// The segment pattern of the frame parameters: one token with its blank per edge of the body outline
// (started at its lower left vertex); a kind-0 node outline gives no token for an edge of the side code
// of the edge before it.
TXString FrameSegmentPattern(const std::vector<int32_t>& sideCodes, int32_t frameType, int32_t nodeOutlineKind);
