#pragma once
// The edge table of one frame build: edge vectors, turning angles, pattern codes, start angle, the profile
// along each edge and the member made for it; and the plane vector angles it is computed with.

#include <cstdint>
#include <vector>

#include "core/text/LWTXStringArray.h"
#include "frame/EdgeProfile.h"
#include "geometry/VWPolyLine.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/WorldGeometry.h"

// The frame's own vector angles; the plane geometry's quadrants are numbered differently.
namespace FrameGeometry {

// Degrees in [0, 180]; 0 when either vector has no length (the cosine is clamped to [-1, 1]).
double VectorAngle(const WorldPt& a, const WorldPt& b);
// 0 to 3, by the angles against (1, 0) and (0, 1).
int16_t VectorQuadrant(const WorldPt& v);
// The angle from a to b, negative when b lies in the next quadrant counter-clockwise.
double SignedTurnAngle(const WorldPt& a, const WorldPt& b);
// The angle of v against (0, 1), negative when v points into quadrant 1 or 2.
double GetStartAngle(const WorldPt& v);
// v(i) = P(i+1) - P(i); the last closes back to P(0).
std::vector<WorldPt> GetEdgeVectors(const VWPolyLine& path);
// t(i) = SignedTurnAngle(v(i-1), v(i)), t(0) against the last vector.
std::vector<double> GetTurningAngles(const std::vector<WorldPt>& vectors);

}  // namespace FrameGeometry

// The codes of a segment pattern: upper-cased, trimmed, split at every blank, padded with "G".
class RahmenEckProfile : public LWTXStringArray {
public:
    RahmenEckProfile() = default;
    RahmenEckProfile(const TXString& pattern, size_t edgeCount);
    ~RahmenEckProfile() override = default;
};

class FrameOutline {
public:
    FrameOutline() = default;
    FrameOutline(const VWPolyLine& path, const TXString& pattern) { Setup(path, pattern); }

    void Setup(const VWPolyLine& path, const TXString& pattern);
    void SetPattern(const TXString& pattern);

    int16_t EdgeCount() const { return int16_t(fEdges.size()); }
    int16_t PatternCount() const { return int16_t(fCodes.GetSize()); }
    int16_t MemberCount() const { return int16_t(fMembers.size()); }
    WorldPt GetEdge(int16_t i) const { return fEdges[size_t(i)]; }
    double GetTurnAngle(int16_t i) const { return fAngles[size_t(i)]; }
    TXString GetPatternCode(int16_t i) const { return fCodes.GetAt(size_t(i)); }
    double GetStartAngle() const { return fStartAngle; }
    int16_t Next(int16_t i) const { return i + 1 >= EdgeCount() ? 0 : int16_t(i + 1); }
    int16_t Previous(int16_t i) const { return i <= 0 ? int16_t(EdgeCount() - 1) : int16_t(i - 1); }

    void AddMember(MCObjectHandle member) { fMembers.push_back(member); }
    MCObjectHandle GetMember(int16_t i) const { return fMembers[size_t(i)]; }
    void SetMember(int16_t i, MCObjectHandle member) { fMembers[size_t(i)] = member; }

    void AddProfileEntry(const EdgeProfile& entry) { fProfiles.push_back(entry); }
    EdgeProfile GetProfileEntry(int16_t i) const { return fProfiles[size_t(i)]; }
    TXString GetProfileName(int16_t i) const { return fProfiles[size_t(i)].name; }
    // The 2-D width of the document object named by the entry; 0 when there is none.
    double GetProfileWidth(int16_t i) const;
    std::vector<EdgeProfile>& ProfileEntries() { return fProfiles; }
    const std::vector<EdgeProfile>& ProfileEntries() const { return fProfiles; }

private:
    std::vector<WorldPt> fEdges;
    std::vector<double> fAngles;
    RahmenEckProfile fCodes;
    double fStartAngle = 0;
    std::vector<EdgeProfile> fProfiles;
    std::vector<MCObjectHandle> fMembers;
};
