#pragma once
// A worktop in the production lists: one board record per piece between saw cuts (or one for the whole
// worktop) and one strip record per straight stretch of a separate edge profile, all derived from the
// worktop's main record; and the worktop's rows in the data tracker under its identifier.

#include <memory>
#include <vector>

#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "interfaces/MaterialDialogValues.h"
#include "model/partlists/CuttingListInfo.h"

class LWWorktopEdges;
class VWObjectList;

// The part kind of a worktop board whose main record names none.
constexpr int16_t kWorktopBoardPartKind = 72;
// The data tracker's part type of a worktop.
constexpr const char* kWorktopPartType = "LW Worktop";

class WorktopCuttingList {
public:
    // Edges are not owned and may be null.
    WorktopCuttingList(const VWObjectHandle& object, LWWorktopEdges* edges);

    void ReadRecords();
    void RemoveRecords();
    // Boards, then profile strips; nothing without edges.
    void WriteFor(const VWPolyLineList& pieces);
    // Every record read takes the material, keeping its own sizes and remark.
    void ApplyMaterial(const MaterialDialogValues& material);

    const CuttingListInfos& GetRecords() const { return fRecords; }
    const CuttingListInfo& GetMainRecord() const { return fMainRecord; }

private:
    void WriteBoards(const VWPolyLineList& pieces);
    void WriteWholeBoard();
    void WriteBoard(const VWPolyLine& piece);
    void WriteProfileStrips(const VWPolyLineList& pieces);
    // The width and thickness of the separate profile's strips; false without a separate profile.
    bool StripSizes(double& width, double& thickness) const;
    void WriteStripsAlongPath(const VWPolyLine& path, VWPolyLine outline, double w, double t);
    void WriteStripsOnPieces(VWPolyLine path, VWPolyLine outline, const VWPolyLineList& pieces, double w, double t);
    void AppendRecord(double length, double width, double thickness);
    VWPolyLine OutlineFromLeft() const;
    double Thickness() const;

    VWObjectHandle fObject;
    CuttingListInfos fRecords;
    CuttingListInfo fMainRecord;
    LWWorktopEdges* fEdges = nullptr;
};

// The raw boards of the pieces: rectangles around their outlines, turned so that the front edge runs
// along x.
class LWWorktopBoardPartsGenerator {
public:
    LWWorktopBoardPartsGenerator(const VWObjectHandle& object, const VWPolyLineList& outlines, LWWorktopEdges* edges);
    virtual ~LWWorktopBoardPartsGenerator() = default;

    void Generate();
    void CopyAlignedPieces(VWPolyLineList& out) const;
    const VWPolyLineList& GetAlignedPieces() const { return fAlignedPieces; }

private:
    void FindOuterPoints();

    VWObjectHandle fObject;
    LWWorktopEdges* fEdges = nullptr;
    std::vector<const VWPolyLine*> fOutlines;
    VWPolyLineList fAlignedPieces;
    // One per outline; fewer than two points: none.
    std::vector<std::vector<WorldPt>> fOuterPoints;
};

// Each material text other than "-" replaces the record's; thicknesses other than -1 and -99 likewise.
void ApplyMaterialToCuttingListInfo(const MaterialDialogValues& material, CuttingListInfo& record);

void RecordWorktopInDataTracker(const VWObjectHandle& object);
void RemoveWorktopFromDataTracker(const VWObjectHandle& object);
// A copy that shares its identifier gets a new one; then its rows are written.
void RenewWorktopIdentity(const VWObjectHandle& object);
// Each worktop of the list takes the material; its rows are written anew.
void ApplyWorktopMaterial(const std::vector<VWObjectHandle>& objects, const MaterialDialogValues& material);
// The worktop's first cutting-list record; false without one.
bool ReadWorktopMainRecord(CuttingListInfo& record, const VWObjectHandle& object);
