#pragma once
// The segment tree that divides a frame's opening: a divided segment carries middle stiles or rails
// (kind 2 vertical stiles from left to right, kind 1 horizontal rails upwards) that cut its outline into
// the outlines of its children; a segment without children is a field and gets its panel, alternative
// panel and beads. The frame lies in the x-z plane: an outline point (x, y) is the point (x, 0, y).
// A tree lives for one build: its root is given the opening, built once and deleted.

#include <cstddef>
#include <memory>
#include <vector>

#include "frame/EdgeProfile.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/WorldGeometry.h"

class LWPolyRahmen;
class RahmenSegment;
class FrameOutline;

// One middle stile or rail.
class SegmentStile {
public:
    // A profile the drawing lacks is imported from the middle stile library first.
    SegmentStile(RahmenSegment* segment, const TXString& profileName);

    const TXString& GetProfileName() const { return fProfileName; }
    void SetProfileName(const TXString& name) { fProfileName = name; }
    const VWObjectHandle& GetProfileShape() const { return fProfileShape; }
    int GetKind() const { return fKind; }
    void SetKind(int kind) { fKind = kind; }
    WorldPt3 GetPosition() const { return fPosition; }
    void SetPosition(const WorldPt3& position) { fPosition = position; }
    const VWObjectHandle& GetSolid() const { return fSolid; }
    void SetSegment(RahmenSegment* segment) { fSegment = segment; }
    // The 2-D width of the drawing object of the profile's name; 0 without one.
    double GetProfileWidth() const;
    // Makes the member far too long across the segment, trims it to the segment and cuts it by the
    // members around it; classes, textures and lists it.
    void Place();
    // The corners (x min, z min), (x min, z max), (x max, z max), (x max, z min) of the solid in the frame
    // plane; false unless the solid is an extrude or a solid with extents along x and z.
    bool GetFramePlaneCorners(WorldPt (&corners)[4]) const;

private:
    void TrimToSegment();
    void CutByMembers();

    TXString fProfileName;
    VWObjectHandle fProfileShape;
    int fKind = 2;
    WorldPt3 fPosition{0, 0, 0};
    VWObjectHandle fSolid;
    RahmenSegment* fSegment = nullptr;
};

class RahmenSegment {
public:
    static constexpr int kField = 0;
    static constexpr int kHorizontal = 1;
    static constexpr int kVertical = 2;

    // A field with its panel.
    RahmenSegment(LWPolyRahmen* builder, const TXString& panelName);
    // A divided segment: the blank-separated distances of its members and its kind.
    RahmenSegment(LWPolyRahmen* builder, const TXString& sectionText, int kind);
    virtual ~RahmenSegment();
    RahmenSegment(const RahmenSegment&) = delete;
    RahmenSegment& operator=(const RahmenSegment&) = delete;

    // ("", false) past the list.
    virtual EdgeProfile GetEdgeProfile(size_t index) const;
    virtual const std::vector<EdgeProfile>& GetEdgeProfiles() const { return fEdgeProfiles; }
    // The outline the child edges are matched against: the parent's.
    virtual const VWPolyLine& GetReferenceOutline() const;
    virtual void SetEdgeProfiles(const std::vector<EdgeProfile>& profiles) { fEdgeProfiles = profiles; }

    void AddChild(std::unique_ptr<RahmenSegment> child);
    void AddStile(std::unique_ptr<SegmentStile> stile);
    // A closed copy.
    void SetOutline(const VWPolyLine& outline);
    void Build();

    // Steps of Build, open for the tests.
    static std::vector<double> ReadDistances(const TXString& sectionText);
    void LayoutStiles(const std::vector<double>& distances);
    VWPolyLine CutChildOutline(size_t index);
    std::vector<EdgeProfile> MatchChildEdges(const VWPolyLine& outline, size_t index) const;
    bool SeekLeft(size_t child, size_t stile) const;
    void SetAllStileProfiles(const TXString& name);
    void DumpEdgeProfiles(const std::vector<EdgeProfile>& profiles) const;
    // Cuts the solid by a band of fixed size along the segment's own outline (nothing for an empty
    // outline); a solid of which nothing is left goes. No caller.
    void TrimWithFixedBand(VWObjectHandle& solid) const;
    // A host rectangle extruded to the height and moved by the offset. No caller.
    static VWObjectHandle MakeRectangleExtrude(const WorldRect& rectangle, double height, const WorldPt3& offset);

    // A field's filling.
    VWObjectHandle CreatePanel();
    void CreateAlternativePanel(const VWObjectHandle& panel);
    VWObjectHandle CreateFrontBead();
    VWObjectHandle CreateBackBead();

    int GetKind() const { return fKind; }
    const TXString& GetSectionText() const { return fSectionText; }
    const TXString& GetPanelName() const { return fPanelName; }
    void SetPanelName(const TXString& name) { fPanelName = name; }
    const TXString& GetAlternativePanelName() const { return fAltPanelName; }
    void SetAlternativePanelName(const TXString& name) { fAltPanelName = name; }
    const TXString& GetFrontBeadName() const { return fFrontBeadName; }
    void SetFrontBeadName(const TXString& name) { fFrontBeadName = name; }
    const TXString& GetBackBeadName() const { return fBackBeadName; }
    void SetBackBeadName(const TXString& name) { fBackBeadName = name; }

    const VWPolyLine& GetOutline() const { return fOutline; }
    double GetOutlineWidth() const;
    double GetOutlineHeight() const;
    // Minimum and maximum as (x, 0, y); false for an empty outline.
    bool GetOutlineBounds(WorldPt3& minimum, WorldPt3& maximum) const;
    LWPolyRahmen* GetBuilder() const { return fBuilder; }
    VWObjectHandle GetFrameObject() const;
    FrameOutline* GetFrameOutline() const;
    RahmenSegment* GetParent() const { return fParent; }
    const std::vector<std::unique_ptr<RahmenSegment>>& GetChildren() const { return fChildren; }
    const std::vector<std::unique_ptr<SegmentStile>>& GetStiles() const { return fStiles; }
    SegmentStile* GetStile(size_t i) const { return i < fStiles.size() ? fStiles[i].get() : nullptr; }
    const std::vector<std::unique_ptr<SegmentStile>>* GetParentStiles() const;
    SegmentStile* GetParentStile(size_t i) const;

private:
    // The rectangle of a stile's solid in the frame plane, closed; empty without one.
    VWPolyLine StileRectangle(const SegmentStile& stile) const;
    VWPolyLine ClipRectangle(const SegmentStile& stile) const;

    RahmenSegment* fParent = nullptr;
    std::vector<std::unique_ptr<RahmenSegment>> fChildren;
    LWPolyRahmen* fBuilder = nullptr;
    int fKind = kField;
    TXString fSectionText;
    TXString fPanelName, fAltPanelName, fFrontBeadName, fBackBeadName;
    std::vector<EdgeProfile> fEdgeProfiles;
    VWPolyLine fOutline;
    std::vector<std::unique_ptr<SegmentStile>> fStiles;
    // The part of the outline not given to a child yet: one or more pieces.
    std::vector<VWPolyLine> fSubject;
};

// The root over the whole opening: its edge profiles are the frame outline's, its reference outline its
// own.
class InitialFrameSegment : public RahmenSegment {
public:
    using RahmenSegment::RahmenSegment;

    EdgeProfile GetEdgeProfile(size_t index) const override;
    const std::vector<EdgeProfile>& GetEdgeProfiles() const override;
    const VWPolyLine& GetReferenceOutline() const override { return GetOutline(); }
    void SetEdgeProfiles(const std::vector<EdgeProfile>& profiles) override;

private:
    std::vector<EdgeProfile> fOwnProfiles;
};
