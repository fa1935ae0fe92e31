#pragma once
// Turns one NC workpiece group of the drawing (a workpiece object and the NC objects that machine it,
// possibly nested in groups, symbols and multi drillings) into an NC workpiece with one machining per NC
// object, placed relative to the workpiece's origin.
//
// Symbols are read through placed copies of their definition's members in a temporary group, which is
// deleted on every way out. A symbol definition already on the walk is not entered again.

#include <memory>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCBearbeitung;
class NCWerkstueck;

class NCMachiningCollector {
public:
    explicit NCMachiningCollector(MCObjectHandle container);

    // The workpiece of the container with its machinings; null when it holds no workpiece object.
    std::unique_ptr<NCWerkstueck> BuildWorkpiece();
    std::unique_ptr<NCWerkstueck> BuildWorkpieceOf(MCObjectHandle object);
    // The workpiece of the first workpiece object among the members (null: the container's), without
    // machinings.
    std::unique_ptr<NCWerkstueck> FindWorkpiece(MCObjectHandle object);
    void CollectMachinings(NCWerkstueck& workpiece, MCObjectHandle object);
    void CollectMembers(MCObjectHandle object, NCWerkstueck& workpiece);
    // The machining appended for the object, or null.
    NCBearbeitung* CollectObject(MCObjectHandle object, NCWerkstueck& workpiece);
    // The "ObjektID" of the container's workpiece object; empty without one.
    TXString GetWorkpieceObjectID();

    const WorldPt& GetOrigin() const { return fOrigin; }

    // A new group holding copies of the symbol definition's members (or of a plug-in object's members),
    // turned about the drawing origin by the instance's angle and moved by its position. The caller deletes
    // it.
    static MCObjectHandle CopySymbolContentsPlaced(MCObjectHandle symbol);
    static MCObjectHandle CopyContentsPlaced(MCObjectHandle object);

private:
    std::unique_ptr<NCWerkstueck> CreateNCWorkpiece(MCObjectHandle workpieceObject);
    NCBearbeitung* CollectPluginObject(MCObjectHandle object, NCWerkstueck& workpiece);
    NCBearbeitung* Append(NCWerkstueck& workpiece, std::unique_ptr<NCBearbeitung> machining);
    bool EnterDefinition(MCObjectHandle symbol);
    void LeaveDefinition() { fDefinitions.pop_back(); }

    MCObjectHandle fContainer;
    WorldPt fOrigin{0, 0};
    std::vector<MCObjectHandle> fDefinitions;
};
