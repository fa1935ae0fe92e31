#pragma once
// Board parts built into a headless drawing: carcass bodies seen from the front, and the cutting-list
// records and classes of what a builder drew.

#include <cmath>
#include <string>
#include <vector>

#include "BodyFixtures.h"
#include "UnitFixture.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

class BoardPartFixture : public UnitFixture {
protected:
    // A unit 600 wide, 720 high and 560 deep drawn from the front, its materials filled.
    static Extended2DPoly FrontOutline(CabinetUnit& unit)
    {
        MarkMaterialsFilled(unit);
        Extended2DPoly outline;
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit.SetDimensions(outline, 600, 720, 560);
        outline.ComputeEdgeNormals();
        return outline;
    }

    // A carcass space 500 wide, 700 high and 400 deep, seen from the front (outline kind 1).
    static BoxBody Space() { return MakeBox(0, 500, 0, 700, 0, 400); }

    // The same space with its top bent in three: up at 45 degrees, level, down at 45 degrees.
    static BoxBody BentSpace()
    {
        BoxBody b = Space();
        const double h = std::sqrt(0.5);
        const WorldPt3 pts[4] = {WorldPt3(0, 700, 0), WorldPt3(100, 800, 0), WorldPt3(400, 800, 0),
                                 WorldPt3(500, 700, 0)};
        const WorldPt3 normals[3] = {WorldPt3(h, -h, 0), WorldPt3(0, -1, 0), WorldPt3(-h, -h, 0)};
        EdgeLine3D top(pts[0], pts[1]);
        for (int i = 1; i < 3; ++i)
            top.AppendSegment(Segment3D(pts[i], pts[i + 1]), false);
        for (int i = 0; i < 3; ++i) {
            top.SetNormalY(i, normals[i]);
            top.SetNormalZ(i, WorldPt3(0, 0, 1));
        }
        EdgeLine3D back = top;
        back.Translate(2, 400);
        for (int i = 0; i < 3; ++i)
            back.SetNormalZ(i, WorldPt3(0, 0, -1));
        b.SetEdgeLine0(top);
        b.SetEdgeLine4(back);
        return b;
    }

    struct Drawn {
        MCObjectHandle object;
        CuttingListInfo record;
        bool hasRecord = false;
        bool hasNC = false;
        std::string className;
    };

    // The members of a group that carry a class, depth first; part groups are looked into.
    static void Collect(MCObjectHandle container, std::vector<Drawn>& out, bool pieces)
    {
        IHostDocument& d = Host().Document();
        for (MCObjectHandle m = d.FirstMember(container); m; m = d.NextObject(m)) {
            const CADObject object(m);
            const bool record = object.HasDataObject(CuttingListInfo::kObjectTag);
            const std::string cls = Host().Classes().GetClassName(d.GetClassIndex(m)).bytes();
            if (!pieces || record || cls == Invisible()) {
                Drawn drawn{m, CuttingListInfo(), record, false, cls};
                if (record) {
                    DataObject data = object.GetDataObject(CuttingListInfo::kObjectTag);
                    drawn.record.ReadFromObject(data);
                }
                drawn.hasNC = CNCInfo().Exists(VWObjectHandle(m), CNCInfo::kTag);
                out.push_back(drawn);
                if (pieces)
                    continue;
            }
            if (d.GetObjectType(m) == ObjectType::kGroup && pieces)
                Collect(m, out, pieces);
        }
    }
    // The pieces a builder drew under the group: objects with a record or in the invisible class.
    static std::vector<Drawn> Pieces(const CADObject& group)
    {
        std::vector<Drawn> out;
        if (group.IsValid())
            Collect(group.GetHandle(), out, true);
        return out;
    }
    static std::string Invisible() { return GetCommonString(kCommonInvisibleClass).bytes(); }
    static std::string EndOf(const TXString& text, size_t n)
    {
        const std::string s = text.bytes();
        return s.size() > n ? s.substr(s.size() - n) : s;
    }
};
