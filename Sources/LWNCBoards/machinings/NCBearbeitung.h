#pragma once
// The base of every machining of an NC workpiece: position, usage, article number and edge-stop offsets,
// the operations in the order the program writer uses them, the preparation into the machine's frame
// (rotation, mirroring to the part origin, edge stop) and the tool-change rule.

#include <cstdint>
#include <memory>
#include <vector>

#include "LWNCBoards/machinings/NCSortBySurfaceEntry.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class NCBearbeitung;
class NCBearbeitungOutput;
class NCMachiningSwitches;
class NCPolyLine;
class NCTemplate;
class NCWerkstueck;

// Kind flags, one bit per machining kind.
namespace NCKind {
constexpr int32_t kVerticalDrilling = 0x1;
constexpr int32_t kHorizontalDrilling = 0x2;
constexpr int32_t kHingeCup = 0x4;
constexpr int32_t kConnector = 0x8;
constexpr int32_t kLineBoring = 0x10;
constexpr int32_t kGroove = 0x20;
constexpr int32_t kRebate = 0x40;
constexpr int32_t kDrillingPattern = 0x80;
constexpr int32_t kBoardFrame = 0x100;
constexpr int32_t kAngledDrilling = 0x400;
constexpr int32_t kMitre = 0x800;
constexpr int32_t kPolyLine = 0x1000;
constexpr int32_t kVerticalCentrePunch = 0x2000;
constexpr int32_t kHorizontalCentrePunch = 0x4000;
constexpr int32_t kMacro = 0x8000;
constexpr int32_t kCutOut = 0x40000;
constexpr int32_t kSaw = 0x80000;
constexpr int32_t kLineGroove = 0x100000;
constexpr int32_t kLineRebate = 0x200000;
constexpr int32_t kLineMitre = 0x400000;
constexpr int32_t kChamfer = 0x800000;
constexpr int32_t kLineChamfer = 0x1000000;
constexpr int32_t kHorizontalGroove = 0x2000000;
constexpr int32_t kRectangularPocket = 0x4000000;
}  // namespace NCKind

// Surface codes; only horizontal drillings report a side.
namespace NCSurface {
constexpr int32_t kLeft = 1;
constexpr int32_t kBack = 2;
constexpr int32_t kRight = 3;
constexpr int32_t kFront = 4;
constexpr int32_t kFace = 5;
}  // namespace NCSurface

class TestableNCBearbeitung {
public:
    virtual ~TestableNCBearbeitung() = default;
    virtual bool IsKind(const TXString& kindName) const = 0;
    virtual double GetX() const = 0;
    virtual double GetY() const = 0;
    // -1: the kind uses no tool.
    virtual double GetToolValue(const NCSortGroup* /*group*/) const { return -1; }
    virtual int32_t GetKindFlag() const = 0;
    // Null when no copy could be made.
    virtual std::unique_ptr<NCBearbeitung> Clone() const = 0;
    virtual void SetWorkpiece(NCWerkstueck* workpiece) = 0;
    virtual WorldPt GetPosition() const = 0;
    virtual WorldPt GetStartPoint() const { return GetPosition(); }
    virtual WorldPt GetEndPoint() const { return GetPosition(); }
    virtual TXString GetMacroName() const { return TXString(); }
};

class NCBearbeitung : public TestableNCBearbeitung {
public:
    NCBearbeitung(double x, double y, const TXString& usage, const TXString& articleNumber);
    NCBearbeitung(const WorldPt& position, const TXString& usage, const TXString& articleNumber);
    NCBearbeitung(const NCBearbeitung& other) = default;
    NCBearbeitung& operator=(const NCBearbeitung& other) = default;
    ~NCBearbeitung() override = default;

    const TXString& GetUsage() const { return fUsage; }
    void SetUsage(const TXString& usage) { fUsage = usage; }
    TXString GetArticleNumber() const { return fArticleNumber; }
    void SetArticleNumber(const TXString& number) { fArticleNumber = number; }
    void SetX(double x) { fX = x; }
    void SetY(double y) { fY = y; }
    double GetEdgeStopX() const { return fEdgeStopX; }
    double GetEdgeStopY() const { return fEdgeStopY; }
    void SetEdgeStopX(double v) { fEdgeStopX = v; }
    void SetEdgeStopY(double v) { fEdgeStopY = v; }
    WorldPt GetEdgeStopPoint() const { return WorldPt(fEdgeStopX, fEdgeStopY); }
    NCWerkstueck* GetWorkpiece() const { return fWorkpiece; }

    double GetX() const override { return fX; }
    double GetY() const override { return fY; }
    void SetWorkpiece(NCWerkstueck* workpiece) override { fWorkpiece = workpiece; }
    WorldPt GetPosition() const override { return WorldPt(GetX(), GetY()); }

    // Null when nothing was written.
    virtual std::unique_ptr<NCBearbeitungOutput> Write(NCTemplate& tmpl, const NCSortGroup* group) = 0;
    virtual int32_t GetSurface() const { return NCSurface::kFace; }
    virtual void ComputeGeometry(NCTemplate& tmpl) = 0;
    virtual bool IsEnabled(const NCMachiningSwitches& switches) const = 0;
    // Turns the position inside the workpiece by 90, 180 or 270 degrees; other angles leave it.
    virtual void Rotate(NCTemplate& tmpl, double angle);
    virtual void ApplyEdgeStop(NCTemplate& tmpl);
    virtual void MirrorToPartOrigin(NCTemplate& tmpl);
    // Same kind flag and surface as the group; a null group takes every machining.
    virtual bool BelongsToGroup(const NCSortGroup* group) const;
    // A null group or a group of the face (kind value 1).
    virtual bool IsTopFaceGroup(const NCSortGroup* group) const;
    // A tool change after another kind or another tool value, or at the first machining.
    virtual std::unique_ptr<NCBearbeitungOutput> WriteToolChangeIfNeeded(const NCBearbeitung* previous,
                                                                         NCTemplate& tmpl, const NCSortGroup* group);
    virtual std::unique_ptr<NCBearbeitungOutput> WriteToolChange(NCTemplate& tmpl, const NCSortGroup* group);
    virtual WorldPt GetRawPosition() const { return WorldPt(fX, fY); }
    // Measured from the finished board.
    virtual double GetFinishedX() const { return fEdgeStopX + GetX(); }
    virtual double GetFinishedY() const { return fEdgeStopY + GetY(); }
    virtual int32_t GetOutputOrder() const { return 0; }
    virtual bool IsWorkpieceOutline() const { return false; }
    virtual NCPolyLine* AsPolyLine() { return nullptr; }
    // Appends the drillings a hinge cup or a connector is written as inside a surface group (new, owned by
    // the caller); false for a kind that is written whole.
    virtual bool MakeGroupDrillings(std::vector<std::unique_ptr<NCBearbeitung>>& /*drillings*/) const { return false; }

protected:
    // The template's tool-change section "TOOLCHANGE-" + name for this machining.
    std::unique_ptr<NCBearbeitungOutput> WriteToolChangeSection(NCTemplate& tmpl, const TXString& name,
                                                                const NCSortGroup* group);
    // The output when a writer filled it, else null; marked with this machining's kind and surface.
    std::unique_ptr<NCBearbeitungOutput> Finish(std::unique_ptr<NCBearbeitungOutput> out, bool written) const;

private:
    NCWerkstueck* fWorkpiece = nullptr;
    TXString fUsage;
    TXString fArticleNumber;
    double fX = 0;
    double fY = 0;
    double fEdgeStopX = 0;
    double fEdgeStopY = 0;
};

// Within each run of one kind flag, the machinings with a nonzero output order come first in ascending
// order; those with 0 keep their order behind them.
void OrderByOutputOrder(std::vector<NCBearbeitung*>& machinings);
// Ascending by the tool value for the group; equal values keep their order.
void SortByToolValue(std::vector<NCBearbeitung*>& machinings, const NCSortGroup* group);

// Both kind names of the drillings.
bool IsBoringKind(const TXString& kindName);
