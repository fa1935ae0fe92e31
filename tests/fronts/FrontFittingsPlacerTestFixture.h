/*
 * Builds small cabinet fronts in the host document, runs FrontFittingsPlacer on them and reads
 * back the machining records it leaves on the objects. A test first adds its fittings and builds a
 * tree, which is written as front code, freed and built again into a new cabinet object. Only then
 * does it place, since the placer works from the unit and that cabinet's handle. The results are
 * gathered by recursive walks over the document objects, so nesting depth does not matter to a
 * test.
 */
#pragma once
// What the tests of FrontFittingsPlacerTest share: their fixtures and helpers.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "hostobjects/records/MachiningRecord.h"
#include "hostobjects/records/FittingRecord.h"
#include "core/settings/UnitPreferences.h"
#include "fronts/builders/FrontFittingsPlacer.h"
#include "geometry/Extended2DPoly.h"
#include "geometry/HoleRowBuilder.h"
#include "geometry/HoleRowPositions.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostClasses.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/PlinthModel.h"

namespace front_fittings_placer_test_shared {

inline IHostDocument& Doc() { return Host().Document(); }

// Appends to out without clearing it, parents before their members. Only the first machining
// record of an object is looked at, so a matching second one on the same object is not found;
// CollectRows walks them all.
inline void CollectRecords(MCObjectHandle container, std::vector<MachiningRecord>& out,
                    uint32_t code = FrontFittingsPlacer::kCodeVERB)
{
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        DataObject d = CADObject(m).GetDataObject(MachiningRecord::kTag);
        if (d.IsValid()) {
            MachiningRecord r;
            r.ReadFromStored(d);
            if (r.GetComponentCode() == code)
                out.push_back(r);
        }
        // The code has to be passed on, or deeper levels would fall back to the default kCodeVERB.
        CollectRecords(m, out, code);
    }
}

// Counts at every depth, entering symbols as well, unlike CountExtrudes.
inline int CountLoci(MCObjectHandle container)
{
    int n = 0;
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m))
        n += (Doc().GetObjectType(m) == ObjectType::kLocus3D ? 1 : 0) + CountLoci(m);
    return n;
}

class FrontFittingsPlacerTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        PrepareCabinet(outline);
    }
    // A root with a 300 leaf and a node carrying the divider; built, and the divider node answered.
    FrontNode* BuildDivider(char orientation, char letter, bool paired = false,
                            const std::function<void(FrontNode& first)>& fit = {}, double setback = 0,
                            double backInset = 0, double stopWidth = 0,
                            const std::function<void(FrontNode& board)>& fitBoard = {})
    {
        FrontNode* root = MakeRoot(600, 720, orientation);
        FrontNode* first = root->AddChild("300", Model());
        FrontNode* board = root->AddChild(" ", Model());
        board->SetDivider(letter, setback, 19, backInset);
        board->SetPaired(paired);
        // With a stopWidth of 0 the board stays a plain divider and SetLDivider is not called at
        // all.
        if (stopWidth > 0)
            board->SetLDivider(true, stopWidth);
        // The callbacks must run before WriteFrontCode: only what the nodes hold at that point
        // reaches the code the front is rebuilt from.
        if (fit)
            fit(*first);
        if (fitBoard)
            fitBoard(*board);
        TXString code;
        root->WriteFrontCode(code, unit.get());
        // From here on root, first and board must not be used, as their tree is given up; the text
        // in code carries it over to the rebuild.
        Model()->FreeTree();
        unit->SetFrontCode(code, false);
        unit->SetHasFrontDivision(true);
        // A second build in one test replaces the first cabinet, so the collectors never count
        // parts of both.
        if (cabinet.GetHandle())
            Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        // The size is set on a copy, which leaves the fixture's outline as it was for the next
        // build.
        Extended2DPoly copy = outline;
        copy.SetSize3D(600, 720, 560);
        CADObjectGroup container(cabinet.GetHandle());
        Model()->BuildFrontParts(unit.get(), &copy, &container, false, false);
        // The root's second child in the rebuilt tree: the 300 leaf comes first, the divider node
        // after it. It is not the board pointer from above.
        return Model()->GetRootNode()->GetFirstChild()->GetNextSibling();
    }
    // A connector set for the end: connector, bolt and, when asked, a socket.
    void AddConnector(int32_t id, char side, const char* positions = "50 -50", int16_t quantity = 2,
                      const char* boltSecond = "", bool socket = false, char type = 'c')
    {
        // The records of one set share code, id and side and differ in the last argument: 0 for
        // the connector, 6 for the bolt, 8 for the socket.
        FittingRecord c = Record(kCodeFAUF, id, side, 0);
        c.SetT16("CO-15");
        c.SetArticleId("CO-15");
        c.SetQuantity(quantity);
        c.SetPositionsText(positions);
        c.SetD21(15);
        c.SetD22(13.5);
        c.SetD23(12);
        c.SetD24(34);
        c.SetD20(9.5);
        c.SetSecondAccessorySecondLetter(type);
        Fittings().Add(c);
        FittingRecord b = Record(kCodeFAUF, id, side, 6);
        b.SetT16("BOLT-8");
        b.SetT17(boltSecond);
        b.SetArticleId("BOLT-8");
        b.SetD17(24);
        b.SetD25(11);
        b.SetD30(2);
        Fittings().Add(b);
        if (socket) {
            FittingRecord s = Record(kCodeFAUF, id, side, 8);
            s.SetT16("SOCKET-5");
            s.SetArticleId("SOCKET-5");
            Fittings().Add(s);
        }
    }
    // Needs a built cabinet and all fittings added beforehand. Returns the kCodeVERB records only;
    // FrontDowelsTest::PlaceOf takes other codes.
    std::vector<MachiningRecord> Place()
    {
        FrontFittingsPlacer placer(unit.get());
        placer.PlaceJoints(nullptr, cabinet.GetHandle());
        std::vector<MachiningRecord> out;
        CollectRecords(cabinet.GetHandle(), out);
        return out;
    }
    // The 32 mm rows 37 from the front and the back, holes from 20 to 40 below the top, no middle row.
    void UseFrontAndBackRows()
    {
        unit->SetHoleRowDistanceFront(37);
        unit->SetHoleRowDistanceBack(37);
        unit->SetGridStartOffset(20);
        unit->SetGridEndOffset(40);
        unit->SetHasHoleRow32(true);
        unit->SetHasMiddleHoleRow(false);
    }
    static int CountSide(const std::vector<MachiningRecord>& records, char side)
    {
        int n = 0;
        for (const MachiningRecord& r : records)
            n += r.GetCode32() == side ? 1 : 0;
        return n;
    }

    Extended2DPoly outline;
    // The object of the latest build; its handle is tested before deletion because the first build
    // has nothing to replace.
    CADObject cabinet;
};

// A door leaf's hinge and plate records: quantity hinges at 100 from either end.
inline void AddHinge(FittingList& list, int32_t id, int16_t quantity, bool withPlate = true, bool onGrid = false,
              const char* plateSymbol = "PL-0")
{
    FittingRecord hinge;
    hinge.SetComponentCode(kCodeDOOR);
    hinge.SetComponentId(id);
    hinge.SetFittingKind(2);
    hinge.SetT16("HI-110");
    hinge.SetT17("HI-110 side");
    hinge.SetArticleId("HI-110");
    hinge.SetQuantity(quantity);
    hinge.SetPositionsText("100 -100");
    hinge.SetD26(35);
    // Gives 5.
    hinge.SetD27(22.5 - 17.5);
    // The flag is stored inverted: 0 means on the grid, 1 means off it.
    hinge.SetFirstAccessoryLetter(onGrid ? 0 : 1);
    list.Add(hinge);
    if (!withPlate)
        return;
    // Copied after the hinge is complete, so the plate keeps its id, quantity, positions and
    // remaining dimensions. plateSymbol changes only T16; the article id stays PL-0.
    FittingRecord plate = hinge;
    plate.SetFittingKind(9);
    plate.SetT16(plateSymbol);
    plate.SetArticleId("PL-0");
    plate.SetD25(37);
    plate.SetD24(50);
    list.Add(plate);
}

// The hole-row runs (kind 19) under a container, per face flag: their count and summed length.
struct Rows {
    // Index 0 holds the runs with flag 1 unset, index 1 those with it set.
    int runs[2] = {0, 0};
    double length[2] = {0, 0};
    // Both faces share this list, in the order the walk meets them.
    std::vector<WorldPt3> starts;
    std::vector<double> lengths;  // each run's, as starts
};

inline void CollectRows(MCObjectHandle container, Rows& rows)
{
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m)) {
        const CADObject object(m);
        // One object can carry several runs, so its whole chain of records is read, not just the
        // first.
        for (DataObject d = object.GetDataObject(MachiningRecord::kTag); d.IsValid();
             d = object.GetNextDataObject(d, MachiningRecord::kTag)) {
            MachiningRecord r;
            r.ReadFromStored(d);
            if (r.GetMachiningKind() != HoleRowBuilder::kHoleRowKind)
                continue;
            const int flag = r.GetFlag1() ? 1 : 0;
            rows.runs[flag] += 1;
            // Parameter 2 is taken as the length of the run.
            rows.length[flag] += r.GetParameter(2);
            rows.starts.push_back(r.GetPosition().Offset());
            rows.lengths.push_back(r.GetParameter(2));
        }
        CollectRows(m, rows);
    }
}

// The middle sides' rows placed under a container: the depths of their starts, front to back.
inline std::vector<double> PlaceRowDepths(CabinetUnit* unit, MCObjectHandle container)
{
    FrontFittingsPlacer placer(unit);
    placer.PlaceMiddleSideHoleRows(container);
    Rows rows;
    CollectRows(container, rows);
    std::vector<double> depths;
    for (const WorldPt3& p : rows.starts)
        depths.push_back(p.y);
    // Sorting frees the result from the order of the objects in the document. Equal depths are
    // kept, so two runs starting at 37 give two entries.
    std::sort(depths.begin(), depths.end());
    return depths;
}

inline constexpr uint32_t kCodeDUEB = MakeTag('D', 'U', 'E', 'B');
inline constexpr uint32_t kCodeBOTR = MakeTag('B', 'O', 'T', 'R');

// Symbols are not entered: one extrude beside a symbol holding two more counts as 1. An extrude's
// own members are still searched.
inline int CountExtrudes(MCObjectHandle container)
{
    int n = 0;
    for (MCObjectHandle m = Doc().FirstMember(container); m; m = Doc().NextObject(m))
        n += (Doc().GetObjectType(m) == ObjectType::kExtrude ? 1 : 0) +
             (Doc().GetObjectType(m) == ObjectType::kSymbol ? 0 : CountExtrudes(m));
    return n;
}

class FrontDowelsTest : public FrontFittingsPlacerTest {
protected:
    void TearDown() override
    {
        // Puts the centre pins back on for the next test, whatever this one set; GoogleTest calls
        // TearDown even after a fatal assertion in the test body.
        SetCenterPins(true);
        FrontFittingsPlacerTest::TearDown();
    }
    void AddDowel(uint32_t code, int32_t id, char side, const char* positions = "50 -50", int16_t quantity = 2)
    {
        FittingRecord d = Record(code, id, side, 16);
        d.SetT16("WP-8x35");
        d.SetArticleId("WP-8x35");
        d.SetQuantity(quantity);
        d.SetPositionsText(positions);
        d.SetD14(8);
        d.SetD15(35);
        d.SetD16(12);
        d.SetD17(22);
        d.SetD28(9);
        Fittings().Add(d);
    }
    // Sets no positions text, only a quantity, and uses '*' in place of a side letter.
    void AddStud(int32_t id, int16_t quantity)
    {
        FittingRecord s = Record(kCodeFAUF, id, '*', 3);
        s.SetT16("ST-5");
        s.SetArticleId("ST-5");
        s.SetQuantity(quantity);
        s.SetT18("STUD-NC");
        s.SetT19("STUD-TEXT");
        s.SetD20(5);
        Fittings().Add(s);
    }
    // The tree written as the unit's front code and built into a new cabinet object.
    void BuildTree(FrontNode* root)
    {
        // The same round trip through the front code as in BuildDivider, so root and its nodes are
        // not to be used after the call; fetch the new ones from Model().
        TXString code;
        root->WriteFrontCode(code, unit.get());
        Model()->FreeTree();
        unit->SetFrontCode(code, false);
        unit->SetHasFrontDivision(true);
        if (cabinet.GetHandle())
            Doc().DeleteObject(cabinet.GetHandle(), true);
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        Extended2DPoly copy = outline;
        copy.SetSize3D(600, 720, 560);
        CADObjectGroup container(cabinet.GetHandle());
        Model()->BuildFrontParts(unit.get(), &copy, &container, false, false);
    }
    std::vector<MachiningRecord> PlaceOf(uint32_t code, int32_t rotationMode = 0)
    {
        FrontFittingsPlacer placer(unit.get());
        // 0 means the placer's own mode is left alone, so a test cannot force mode 0 through this
        // argument. Any other value must be set before PlaceJoints runs.
        if (rotationMode != 0)
            placer.SetRotationModeForTest(rotationMode);
        placer.PlaceJoints(nullptr, cabinet.GetHandle());
        std::vector<MachiningRecord> out;
        CollectRecords(cabinet.GetHandle(), out, code);
        return out;
    }
};


}  // namespace front_fittings_placer_test_shared
