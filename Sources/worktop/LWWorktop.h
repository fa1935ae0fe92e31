#pragma once
// One "LW Worktop" object's regeneration: from its path, record fields and attached records to the board
// body with its edge profile, the plan group, the placed accessories and connectors, the pieces between
// saw cuts, the cutting-list records and the data-tracker rows. Lives for one operation; all lasting
// state stays on the object.

#include <memory>
#include <vector>

#include "core/settings/RegisteredOperation.h"
#include "geometry/VWPolyLine.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "interfaces/MaterialDialogValues.h"
#include "sdk/TXString.h"
#include "worktop/WorktopQueries.h"
#include "worktop/WorktopSawCache.h"

class IHostUndo;
class LWWorktopEdges;
class WorktopPieces;

// The file of a new worktop's default material, below the favourites.
constexpr const char* kWorktopMaterialFile = "WorktopMaterial.txt";

class LWWorktop {
public:
    explicit LWWorktop(const VWObjectHandle& object);
    virtual ~LWWorktop();
    LWWorktop(const LWWorktop&) = delete;
    LWWorktop& operator=(const LWWorktop&) = delete;

    // 0, or -2 for a path that is not a plain polygon (then nothing is touched).
    int16_t Regenerate();
    bool IsPathValid() const;
    // Empty defaults of the class fields 14, 13 and 17 become the worktop classes; set ones stay.
    static void SetRecordDefaults(MCObjectHandle format = nullptr);
    // The same for the fields of a parameter record: 14, 13 and 17 in this order; set ones stay.
    void SetDefaultClasses(MCObjectHandle parameterRecord) const;
    bool HasCompleteSides() const;

    void UpdateSegments();
    bool HasPathChanged() const;
    void RefitAccessories();

    // The lift of the body for thickness t against a profile of height h.
    static double VerticalOffset(int16_t sideCode, double t, double h);

    const VWPolyLineList& GetPartOutlines() const { return fPartOutlines; }
    bool IsGeometryChanged() const { return fGeometryChanged; }
    bool IsPathEdited() const { return fPathEdited; }

private:
    void ImportProfile() const;
    void BuildSimple();
    void BuildProfiled();
    void BuildGeometry(VWObjectHandle body, VWObjectHandle profile, VWObjectHandle united);
    void UpdateSymbolCache() const;
    void AssignClasses(const VWObjectHandle& body, const VWObjectHandle& profile) const;
    void ApplyVerticalOffset(const VWObjectHandle& body, const VWObjectHandle& profile, const VWObjectHandle& united) const;
    void BuildPlanGroup(const VWObjectHandle& body, const VWObjectHandle& profile, const VWObjectHandle& united) const;
    void OrientTextures(const VWObjectHandle& body, const VWObjectHandle& profile, const VWObjectHandle& united) const;
    void OrientPieceTextures(const std::vector<VWObjectHandle>& solids) const;
    void CreatePlanParts() const;
    void ApplyDefaultMaterial() const;
    bool IsProfileSeparate() const;
    void ReplacePath(const VWPolyLine& vertices) const;

    VWObjectHandle fObject;
    bool fGeometryChanged = false;
    bool fPathEdited = false;
    VWPolyLine fOutlineCache;
    VWPolyLineList fPartOutlines;
    std::unique_ptr<LWWorktopEdges> fEdges;
    std::unique_ptr<WorktopPieces> fPieces;
    WorktopSawCuts fSawCuts;
};

std::unique_ptr<LWWorktop> CreateWorktopForObject(const VWObjectHandle& object);
// A new worktop's unit name: "Worktop 1", "Worktop 2" and so on, the first that no other worktop of the
// drawing carries, so that its list rows and NC programs are named. A name it has (the type's default) stays.
void NameNewWorktop(const VWObjectHandle& worktop);
// The object becomes the worktop that takes the default material and its name at its next regeneration.
void MarkWorktopCreated(MCObjectHandle object);
MCObjectHandle GetLastCreatedWorktop();
void ResetWorktopIfComplete(const VWObjectHandle& object);
double GetWorktopFrontAngle(const VWObjectHandle& object, const LWWorktopEdges* edges);
// The profile chooser for the worktops: each is registered with the undo, takes the chosen profile and its
// height, and is reset. For one object the undo method is set to an object edit first.
void ChooseWorktopProfile(const std::vector<VWObjectHandle>& objects, IHostUndo& undo);
void ChooseWorktopProfile(const std::vector<VWObjectHandle>& objects);
void ChooseWorktopProfileForObject(const VWObjectHandle& object, IHostUndo& undo);
void ChooseWorktopProfileForObject(const VWObjectHandle& object);

// Where a new worktop's default material comes from: true when the values were read. The registration
// layer fills it with the material chooser's loader; unfilled, the built-in defaults serve.
struct WorktopMaterialServices {
    static RegisteredOperation<bool(MaterialDialogValues&, const TXString&)>& LoadDefaults();
};
