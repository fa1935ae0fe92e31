#pragma once
// The lock of a door or drawer front without handles: lock case, keeper, key, collar, barrel and the
// espagnolette rods with their guides, hooks and anchors, placed in the front's group where the first
// handle would sit, each drilled piece with its machining record. The components are named by ids in the
// lock records of the node; their symbols and NC macro texts come from the lock component tables.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bodies/BoxBody.h"
#include "bodies/EdgeLine3D.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class CabinetUnit;
class FittingRecord;
class FrontAufteilungModel;
class FrontElement;
class FrontNode;
class Segment3D;

// One row of a lock component table, its columns by number (0 the id).
struct LockComponentRow {
    std::vector<TXString> columns;
    TXString Text(int column) const;
    double Value(int column) const;
};

// The lock component tables searched by id; the catalogue's tables unless a test gives its own rows.
class LockComponentCatalogue {
public:
    enum Table { kCase, kKey, kCollar, kKeeper, kRodAnchor, kRodHook, kRodGuide, kBarrel };
    virtual ~LockComponentCatalogue() = default;
    // False when the id is empty or the table has no such row.
    virtual bool Find(Table table, const TXString& id, LockComponentRow& row);
};

class FrontLockPlacer {
public:
    static constexpr int16_t kLockLibraryKind = 12;
    static constexpr int16_t kLockBoxKind = 36;
    static constexpr int16_t kInsertKind = 37;
    static constexpr int16_t kRodBoltKind = 38;
    // Class entries: case and keeper, key collar and barrel, rods and what hangs on them.
    static constexpr int32_t kCaseClassEntry = 89;
    static constexpr int32_t kKeyClassEntry = 90;
    static constexpr int32_t kRodClassEntry = 91;

    // Makes the lock's group in the front object and finds the insert and rod records of the node.
    FrontLockPlacer(FrontAufteilungModel& model, CabinetUnit& unit, MCObjectHandle frontObject, FrontNode& node,
                    const FittingRecord& lockBox, LockComponentCatalogue* catalogue = nullptr);
    ~FrontLockPlacer();
    FrontLockPlacer(const FrontLockPlacer&) = delete;
    FrontLockPlacer& operator=(const FrontLockPlacer&) = delete;

    // The lock side, point and turns on the front body, with the front's opening about its hinge; a drawer
    // drawn pulled out says how far its front came out of the carcass.
    void SetUp(const BoxBody& front, const Segment3D& axis, double opening, double pulledOut = 0);
    // Keeper, case, barrel and rods in this order; then the rod record with its lengths goes back into the
    // unit's fitting list.
    void Place();

    char GetReferenceSide() const { return fSide; }
    MCObjectHandle GetGroup() const { return fGroup; }

private:
    TransformMatrix Placed(const WorldPt3& local, const TransformMatrix& localTurn) const;
    MCObjectHandle PlaceSymbol(const TXString& name, const TransformMatrix& m, int32_t classEntry, bool locus);
    void WriteRecord(MCObjectHandle carrier, uint32_t code, int16_t kind, const TXString& article,
                     const TransformMatrix& m, const TXString& macro, bool macroFourth, int16_t target,
                     uint8_t flagB, const TXString& secondText = TXString());
    void PlaceKeeper();
    void PlaceCase();
    void PlaceRods();
    void PlaceRodDirection(bool up, MCObjectHandle profile);
    int16_t ItemNumber() const;

    FrontAufteilungModel& fModel;
    CabinetUnit& fUnit;
    FrontNode& fNode;
    FrontElement* fElement = nullptr;
    MCObjectHandle fGroup = nullptr;
    const FittingRecord& fBox;
    std::unique_ptr<FittingRecord> fInsert;
    std::unique_ptr<FittingRecord> fRod;
    std::unique_ptr<LockComponentCatalogue> fOwnCatalogue;
    LockComponentCatalogue* fCatalogue = nullptr;
    BoxBody fBody, fOpening;
    EdgeLine3D fEdge;
    char fSide = 'l';
    bool fDrawer = false;
    bool fDouble = false;
    bool fMirrored = false;
    WorldPt3 fPoint;
    TransformMatrix fTurn;
    TransformMatrix fOpeningTurn;
    double fDepth = 0;
    double fPulledOut = 0;
    std::map<std::string, MCObjectHandle> fDefinitions;
};
