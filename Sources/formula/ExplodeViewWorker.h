#pragma once
// The exploded view of one cabinet: its parts pushed out from the cabinet's centre, by half their distance
// from it, doors and drawers whole or taken apart, and the cabinet put on a target layer. One worker per
// cabinet and run; it owns no host object and reports nothing.

#include <cstdint>
#include <vector>

#include "core/settings/RegisteredOperation.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class ExplodeViewWorker {
public:
    // How a door or drawer is treated.
    enum Mode : int32_t {
        kExplode = 0,         // no movement of its own; its members are exploded like any others
        kSeparateCenter = 1,  // moves whole; its members are exploded around its new centre
        kGrouped = 2,         // moves whole; its members stay where they are on it
    };
    static constexpr size_t kMaxLayerName = 63;
    // Deeper members are left where they are; a drawing nests far less.
    static constexpr int32_t kMaxDepth = 1000;

    // Records the object and the active layer; no target layer yet, both modes kExplode.
    explicit ExplodeViewWorker(MCObjectHandle object);

    // The layer of that name (cut to 63 characters), made with the active layer's scale when there is none;
    // the active layer stays active. An empty name makes the active layer the target.
    void PrepareTargetLayer(const TXString& name);
    void SetDrawerMode(int32_t mode) { fDrawerMode = ValidMode(mode); }
    void SetDoorMode(int32_t mode) { fDoorMode = ValidMode(mode); }
    // Explodes the object, then puts it into the target layer (when there is one).
    void Run();
    MCObjectHandle GetTargetLayer() const { return fTargetLayer; }
    const TXString& GetTargetLayerName() const { return fTargetLayerName; }

    // The frame object's spreading of its own members around a point: the frame's code supplies it.
    static RegisteredOperation<void(MCObjectHandle, const WorldPt3&)>& SpreadFrameMembers();

private:
    struct Step {
        MCObjectHandle object;
        int32_t parentClass;
        WorldPt3 reference;
        int32_t depth;
    };
    static int32_t ValidMode(int32_t mode) { return mode == kSeparateCenter || mode == kGrouped ? mode : kExplode; }
    bool IsDoorClass(int32_t classIndex) const;
    bool IsDrawerClass(int32_t classIndex) const;
    // One object of the walk; its members to visit go onto the stack.
    void ExplodeStep(const Step& step, std::vector<Step>& stack);

    TXString fTargetLayerName;
    MCObjectHandle fObject = nullptr;
    MCObjectHandle fPreviousLayer = nullptr;
    MCObjectHandle fTargetLayer = nullptr;
    int32_t fDrawerMode = kExplode;
    int32_t fDoorMode = kExplode;
    std::vector<int32_t> fDoorClassesA;
    std::vector<int32_t> fDrawerClasses;
    std::vector<int32_t> fDoorClassesB;
    int32_t fDrawerRunnerClass = -1;
    int32_t fNoneEntryClass = -1;
};

// The centre of the object's 3-D bounding cube; the origin when the cube is empty or not finite.
WorldPt3 ExplodeCentre(MCObjectHandle object);
// The object, or any object inside it, carries a cutting-list record.
bool ContainsCuttingListRecord(MCObjectHandle object);
