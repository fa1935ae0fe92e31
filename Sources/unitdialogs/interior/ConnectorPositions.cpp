/*
 * Decides which connector positions of a carcass are in use, derives thicknesses and starting
 * distances from the joint letter, and moves the connector values between a unit, a preset file
 * and four-element arrays. The free functions hold no state. ConnectorValues ties unit, file and
 * arrays together by index alone, so the key tables, LoadFromUnit and StoreToUnit must agree on
 * the order of every array. Faces are ordered differently from the corner distances: index 1 is
 * bottom left for a distance and top right for a face.
 */
#include "unitdialogs/interior/ConnectorPositions.h"

#include <algorithm>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/InteriorModel.h"

bool IsConnectorPositionActive(char position, const ConnectorCarcass& c)
{
    // A corner needs both boards that meet there; an intermediate joint needs its board and a
    // second outline edge on that side, so leftEdges 1 leaves 'm' inactive and 2 activates it.
    // Unknown letters are inactive.
    switch (position) {
    case 'l': return c.left && c.topClosed;
    case 'L': return c.left && c.bottom;
    case 'r': return c.right && c.topClosed;
    case 'R': return c.right && c.bottom;
    case 'm': return c.left && c.leftEdges > 1;
    case 's': return c.right && c.rightEdges > 1;
    case 'u': return c.topClosed && c.topEdges > 1;
    case 'c': return c.bottom && c.bottomEdges > 1;
    default: return false;
    }
}

bool StretcherToggleClearsTopCorners(int oldState, int newState, int otherState)
{
    // Flat to turned (1 to 2) leaves wasOn equal to isOn and clears nothing; 0 to 1 clears only
    // while the other stretcher is 0.
    const bool wasOn = oldState != 0, isOn = newState != 0;
    return otherState == 0 && wasOn != isOn;
}

double ConnectorHousingThickness(char joint, double board, double side)
{
    // With board 19 and side 16, 'B' gives 16, 'S' gives 19 and 'G' gives -19; the entry function
    // answers 19, 16 and -16.
    return joint == 'B' ? side : joint == 'S' ? board : -std::max(board, side);
}

double ConnectorEntryThickness(char joint, double board, double side)
{
    return joint == 'B' ? board : joint == 'S' ? side : -std::min(board, side);
}

double DefaultCornerDistance(char joint, double board, double side)
{
    // Every joint but 'B' takes the board, a mitre included: board 19 gives 9.5.
    return joint == 'B' ? side / 2 : board / 2;
}

namespace {

// Preset keys, corners in the order top left, bottom left, top right, bottom right.
constexpr const char* kBoardKeys[4] = {"VerbinderAbstandTL", "VerbinderAbstandBL", "VerbinderAbstandTR",
                                       "VerbinderAbstandBR"};
constexpr const char* kSideThroughKeys[4] = {"VerbinderAbsTLSeitenDurch", "VerbinderAbsBLSeitenDurch",
                                             "VerbinderAbsTRSeitenDurch", "VerbinderAbsBRSeitenDurch"};
constexpr const char* kMitreKeys[4] = {"VerbinderAbsTLGehrung", "VerbinderAbsBLGehrung", "VerbinderAbsTRGehrung",
                                       "VerbinderAbsBRGehrung"};
// Left, right, top, bottom, unlike the corner tables above; Read and Write pair entry i with
// intermediate[i].
constexpr const char* kIntermediateKeys[4] = {"VerbinderAbsLIntra", "VerbinderAbsRIntra", "VerbinderAbsTIntra",
                                              "VerbinderAbsBIntra"};
// Faces: top left, top right, bottom left, bottom right.
constexpr const char* kFaceKeys[4] = {"VerbinderPosLT", "VerbinderPosRT", "VerbinderPosLB", "VerbinderPosRB"};

}  // namespace

void ConnectorValues::LoadFromUnit(CabinetUnit& u)
{
    board = {u.GetConnectorDistanceTopLeft(), u.GetConnectorDistanceBottomLeft(), u.GetConnectorDistanceTopRight(),
             u.GetConnectorDistanceBottomRight()};
    sideThrough = {u.GetConnectorDistanceTopLeftSideThrough(), u.GetConnectorDistanceBottomLeftSideThrough(),
                   u.GetConnectorDistanceTopRightSideThrough(), u.GetConnectorDistanceBottomRightSideThrough()};
    mitre = {u.GetConnectorDistanceTopLeftMitre(), u.GetConnectorDistanceBottomLeftMitre(),
             u.GetConnectorDistanceTopRightMitre(), u.GetConnectorDistanceBottomRightMitre()};
    intermediate = {u.GetConnectorDistanceLeftIntra(), u.GetConnectorDistanceRightIntra(),
                    u.GetConnectorDistanceTopIntra(), u.GetConnectorDistanceBottomIntra()};
    // Without an interior model the faces keep what they held, initially 'i', while the distances
    // are still loaded.
    if (const InteriorModel* interior = u.GetInteriorModel()) {
        const InteriorRecord& r = *interior->GetRecord();
        faces = {r.GetConnectorPositionLT(), r.GetConnectorPositionRT(), r.GetConnectorPositionLB(),
                 r.GetConnectorPositionRB()};
    }
}

void ConnectorValues::StoreToUnit(CabinetUnit& u) const
{
    u.SetConnectorDistanceTopLeft(board[0]);
    u.SetConnectorDistanceBottomLeft(board[1]);
    u.SetConnectorDistanceTopRight(board[2]);
    u.SetConnectorDistanceBottomRight(board[3]);
    u.SetConnectorDistanceTopLeftSideThrough(sideThrough[0]);
    u.SetConnectorDistanceBottomLeftSideThrough(sideThrough[1]);
    u.SetConnectorDistanceTopRightSideThrough(sideThrough[2]);
    u.SetConnectorDistanceBottomRightSideThrough(sideThrough[3]);
    u.SetConnectorDistanceTopLeftMitre(mitre[0]);
    u.SetConnectorDistanceBottomLeftMitre(mitre[1]);
    u.SetConnectorDistanceTopRightMitre(mitre[2]);
    u.SetConnectorDistanceBottomRightMitre(mitre[3]);
    u.SetConnectorDistanceLeftIntra(intermediate[0]);
    u.SetConnectorDistanceRightIntra(intermediate[1]);
    u.SetConnectorDistanceTopIntra(intermediate[2]);
    u.SetConnectorDistanceBottomIntra(intermediate[3]);
    if (InteriorModel* interior = u.GetInteriorModel()) {
        InteriorRecord& r = *interior->GetRecord();
        r.SetConnectorPositionLT(faces[0]);
        r.SetConnectorPositionRT(faces[1]);
        r.SetConnectorPositionLB(faces[2]);
        r.SetConnectorPositionRB(faces[3]);
    }
}

void ConnectorValues::Read(LWFileReader& reader)
{
    // The pairs hold addresses, so assigning through values changes the members themselves. The
    // first entry names std::pair to fix the element type, which requires every key table and
    // array to have the same type and length.
    for (auto [keys, values] : {std::pair{&kBoardKeys, &board}, {&kSideThroughKeys, &sideThrough},
                                {&kMitreKeys, &mitre}, {&kIntermediateKeys, &intermediate}})
        for (size_t i = 0; i < 4; ++i)
            (*values)[i] = reader.GetDimensionDefault((*keys)[i], (*values)[i]);
    for (size_t i = 0; i < 4; ++i)
        faces[i] = reader.GetCharDefault(kFaceKeys[i], faces[i]);
}

void ConnectorValues::Write(LWFileWriter& writer) const
{
    // All joint kinds are written, whichever the corners use, under the keys Read looks up.
    for (auto [keys, values] : {std::pair{&kBoardKeys, &board}, {&kSideThroughKeys, &sideThrough},
                                {&kMitreKeys, &mitre}, {&kIntermediateKeys, &intermediate}})
        for (size_t i = 0; i < 4; ++i)
            writer.WriteDimension((*keys)[i], (*values)[i]);
    for (size_t i = 0; i < 4; ++i)
        writer.WriteCharValue(kFaceKeys[i], faces[i]);
}
