/*
 * Each test measures one board in a host document and checks what the measuring placed there.
 * MakeBoard builds the board and points fMeasure at it, the test then calls a machining method of
 * fMeasure, and Objects reads back what landed in fMeasure.WorkpieceGroup. The group and fPart
 * outlive a call of MakeBoard, so a test that runs several cases and wants each to start empty
 * replaces both itself. The door, contact and handle symbol helpers supply the input for those
 * calls.
 */
#pragma once
// What the tests of GroovesAndHandlesTest share: their fixtures and helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "LWNCBoards/measure/MeasureBoard.h"
#include "LWNCBoards/measure/MeasureKM.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "hostobjects/pio/PIOBase.h"
#include "model/partlists/PartListRecord.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/settings/Singleton.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "fronts/builders/HandleSymbols.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/TopModel.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"
#include "model/unit/BackModel.h"

namespace grooves_and_handles_test_shared {

// Holds only the handle and reads each value from the object when asked, so it must not be used
// once the workpiece group it came from has been deleted.
struct Made {
    std::string type;
    MCObjectHandle object = nullptr;
    double Real(const char* name) const { return PIOBaseHandler(object).GetReal(name); }
    bool Bool(const char* name) const { return PIOBaseHandler(object).GetBool(name); }
    std::string Text(const char* name) const { return PIOBaseHandler(object).GetText(name).c_str(); }
    WorldPt At() const { return PIOBaseHandler(object).GetInsertionPoint(); }
    // The path's vertices.
    std::vector<WorldPt> Path() const
    {
        std::vector<WorldPt> points;
        IHostDocument& doc = Host().Document();
        MCObjectHandle path = Host().PluginObjects().GetPluginPath(object);
        // Vertices count from 1. A missing path ends the loop before its first vertex, which
        // leaves the result empty.
        for (int16_t i = 1; path && i <= doc.GetVertexCount(path); ++i) {
            WorldPt p;
            int16_t type = 0;
            double radius = 0;
            doc.GetVertex(path, i, p, type, radius);
            points.push_back(p);
        }
        return points;
    }
};

inline std::string KindName(int16_t id) { return GetResourceString(kListKindNames, id).c_str(); }

class GroovesAndHandlesTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        RegisterNCObjectTypes();
        fMeasure.WorkpieceGroup = Host().Document().CreateGroup();
        // fMeasure is given the address of fPart, so a test starts a fresh part by assigning to
        // fPart in place, without calling this again.
        fMeasure.SetCurrentPart(&fPart, 1);
        WorkpiecePlacement = WorldPt(0, 0);
    }
    void TearDown() override
    {
        // The board was built on a group of the host document, so it goes before the singletons
        // and the document do. fMeasure.CurrentBoard still holds its address and must not be used
        // after this.
        fBoard.reset();
        ReleaseProgramFolders();
        DestroyAllSingletons();
        HostFixture::TearDown();
    }

    // A door of the state with one "Bar" handle at the letters, its position value and horizontal offset.
    static FrontElement BarDoor(int state, char horizontal, char vertical, double position, double offset)
    {
        FrontElement door;
        door.SetState(state);
        door.SetHandleName("Bar");
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, horizontal);
        door.SetHandleVerticalLetter(0, vertical);
        // With the vertical letter 'o', a position of 60 on a door 700 high puts a bar lying
        // across at y 640. An offset of 40 puts its end 40 in from the free edge.
        door.SetHandlePositionValue(0, position);
        door.SetHandleHorizontalOffset(0, offset);
        return door;
    }
    // A 19 mm door with one "Profile" handle at the letters, its grip groove 12 wide and 8 deep.
    static FrontElement GripProfileDoor(char horizontal, char vertical)
    {
        FrontElement door;
        door.SetState(1);
        door.SetThickness(19);
        door.SetHandleName("Profile");
        door.SetHandleCount(1);
        door.SetHandleHorizontalLetter(0, horizontal);
        door.SetHandleVerticalLetter(0, vertical);
        // The vertical offset comes back as the groove's width (Breite 12) and the horizontal one
        // as its depth (Tiefe 8).
        door.SetHandleRailVerticalOffset(12);
        door.SetHandleRailHorizontalOffset(8);
        return door;
    }

    // A rectangular board of x by y and the thickness; the front face may be drawn in by frontInset at
    // the edge of largest y (an inclined edge face). The record carries the groove values.
    MeasureBoard& MakeBoard(int32_t kind, double x, double y, double thickness, double w = 0, double d = 0,
                            double a = 0, bool reverse = false, double frontInset = 0, char letter = 0)
    {
        IHostDocument& doc = Host().Document();
        // The board gets a group of its own beside the workpiece group, so Objects lists the
        // machinings and not the board.
        MCObjectHandle group = doc.CreateGroup();
        CuttingListInfo record;
        record.SetPartType(int16_t(kind));
        record.SetMachining(w, d, a, 6, 6, 0);
        record.SetListLetter(uint8_t(letter));
        record.SetPartReferenceNumber(-1);
        // The record has to be on the group before LoadRecord is called on the board made from it.
        DataObject data = record.CreateDataObject();
        data.AttachTo(CADObject(group));
        // Replacing the board destroys the previous one, so a reference returned by an earlier
        // call is no longer valid.
        fBoard = std::make_unique<MeasureBoard>(group, reverse, 0, nullptr);
        fBoard->LoadRecord();
        // Only the front face, at z 0, is shortened: y 720 with an inset of 20 ends it at 700
        // while the back still reaches 720, and the edge face between them leans.
        const double yf = y - frontInset;
        const WorldPt3 front[4] = {{0, 0, 0}, {x, 0, 0}, {x, yf, 0}, {0, yf, 0}};
        const WorldPt3 back[4] = {{0, 0, thickness}, {x, 0, thickness}, {x, y, thickness}, {0, y, thickness}};
        fBoard->SetFaces(front, 4, back, 4);
        // Edge faces: 1 at y 0, 3 at x max, 0 at y max, 2 at x 0.
        const int faces[4] = {1, 3, 0, 2};
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            // Runs along the front edge and returns along the back, so the four corners form a
            // ring that does not cross itself. For i = 3 the modulo leads back to corner 0.
            const WorldPt3 edge[4] = {front[i], front[j], back[j], back[i]};
            fBoard->AddEdgePolygon(faces[i], edge, 4);
        }
        fBoard->ComputeEdgeAdjacency();
        fMeasure.CurrentBoard = fBoard.get();
        fMeasure.PartKind = kind;
        fMeasure.ReverseSide = reverse;
        // The size keeps the full y even when the front face is drawn in.
        fMeasure.BoardSize = WorldPt3(x, y, thickness);
        fMeasure.PartThickness = thickness;
        return *fBoard;
    }

    // A shelf joined to the left side, over the area, on a side whose shelf range is its whole height.
    FittingContact ShelfOnTheSide(const WorldRect& area)
    {
        // This changes fMeasure as well, so a test that wants another shelf range sets it after
        // this call. The contact is only returned; the caller puts it into FittingContacts.
        fMeasure.ShelfRangeStart = 0;
        fMeasure.ShelfRangeEnd = 720;
        FittingContact c;
        c.HasAreas = true;
        c.PartKind = 2;
        c.LeftBoardId = -1;
        // The rectangle reads top, left, bottom, right: WorldRect(320, 0, 301, 560) is a shelf 19
        // thick, from 301 to 320 high and 560 long.
        c.Area1 = area;
        return c;
    }

    std::vector<Made> Objects() const
    {
        std::vector<Made> out;
        IHostDocument& doc = Host().Document();
        // Members are taken whatever their type, so an empty result means that nothing at all was
        // placed.
        for (MCObjectHandle m = doc.FirstMember(fMeasure.WorkpieceGroup); m; m = doc.NextObject(m))
            out.push_back({VWObjectHandle(m).GetPluginName().c_str(), m});
        return out;
    }

    // A front node's outline: width wide, from low to high.
    static Extended2DPoly BandOutline(double width, double low, double high)
    {
        Extended2DPoly o(width, high - low, 1);
        for (int i = 0; i < o.GetVertexCount(); ++i) {
            // Both ends of an edge move by the same amount, which keeps the outline closed. From
            // 100 to 250, the outline is built 150 high and then raised by 100.
            o.SetStartPoint(i, o.GetStartPoint(i) + WorldPt(0, low));
            o.SetEndPoint(i, o.GetEndPoint(i) + WorldPt(0, low));
        }
        return o;
    }
    static double MinX(const std::vector<WorldPt>& p)
    {
        // An empty list returns this start value, which no real coordinate comes near; the other
        // three helpers do likewise, the maxima with -1e300.
        double v = 1e300;
        for (const WorldPt& q : p)
            v = std::min(v, q.x);
        return v;
    }
    static double MaxX(const std::vector<WorldPt>& p)
    {
        double v = -1e300;
        for (const WorldPt& q : p)
            v = std::max(v, q.x);
        return v;
    }
    static double MinY(const std::vector<WorldPt>& p)
    {
        double v = 1e300;
        for (const WorldPt& q : p)
            v = std::min(v, q.y);
        return v;
    }
    static double MaxY(const std::vector<WorldPt>& p)
    {
        double v = -1e300;
        for (const WorldPt& q : p)
            v = std::max(v, q.y);
        return v;
    }

    MCObjectHandle MakeHandleSymbol(const char* name, double lo1, double hi1, double lo2, double hi2, double height,
                                    const char* article = nullptr, double length = 0)
    {
        IHostDocument& doc = Host().Document();
        MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name);
        MCObjectHandle body = doc.Create3DPolygon();
        // One slanted polygon is enough to span the whole extent: -10, 138, -5, 5, 30 gives a bar
        // 148 long, 10 wide and 30 high. A height of 0 gives the flat symbol that the grip groove
        // tests need.
        for (const WorldPt3& p : {WorldPt3(lo1, lo2, 0), WorldPt3(hi1, lo2, 0), WorldPt3(hi1, hi2, height),
                                  WorldPt3(lo1, hi2, height)})
            doc.Add3DVertex(body, p, true);
        doc.AddToContainer(body, definition);
        // Without an article the definition carries no record, and the length is ignored.
        if (article) {
            CuttingListInfo record;
            record.SetArticleNo(article);
            record.SetLength(length);
            DataObject data = record.CreateDataObject();
            data.AttachTo(CADObject(definition));
        }
        return definition;
    }

    // Owns the board; fMeasure.CurrentBoard is a plain pointer to it that MakeBoard renews.
    std::unique_ptr<MeasureBoard> fBoard;
    PartListRecord fPart;
    MeasureKM fMeasure;
};


}  // namespace grooves_and_handles_test_shared
