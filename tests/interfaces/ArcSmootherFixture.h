/*
 * Adds drawing helpers to DialogsFixture: shapes with chosen vertex kinds, plug-in objects built
 * on a path, and queries for what a container holds after a command. Everything goes into the
 * drawing of the fixture's host, so the helpers work only once SetUp has run.
 */
#pragma once
// Curves and contour objects drawn for the arc smoother's tests.

#include <vector>

#include "DialogsFixture.h"
#include "host/document/HostDrawing.h"

class ArcSmootherFixture : public DialogsFixture {
protected:
    void SetUp() override
    {
        // The base goes first, because the registrations below need the host's drawing.
        DialogsFixture::SetUp();
        for (const char* type : {"LW Contour", "LW Frame"})
            d().RegisterPluginType(type, {}, [](MCObjectHandle) {});
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // A closed shape through the points, each vertex of the kind given (corners where the list is short).
    MCObjectHandle Shape(int16_t type, std::vector<WorldPt> points, std::vector<int16_t> kinds = {})
    {
        // Any type other than a polygon gives a polyline.
        const MCObjectHandle h = type == ObjectType::kPolygon ? d().CreatePolygon() : d().CreatePolyline();
        for (size_t i = 0; i < points.size(); ++i)
            d().AddVertex(h, points[i], i < kinds.size() ? kinds[i] : VertexType::kCorner, 20, false);
        // The shape is closed by its flag; the first point is not repeated, so a square has four
        // vertices.
        d().SetClosed(h, true);
        return h;
    }
    // The corners run from (x, 0) to the right, up and back, so kinds {C, B, B, C} curve the two
    // on the right.
    MCObjectHandle Square(double x, double size, std::vector<int16_t> kinds = {})
    {
        return Shape(ObjectType::kPolyline,
                     {WorldPt(x, 0), WorldPt(x + size, 0), WorldPt(x + size, size), WorldPt(x, size)}, kinds);
    }
    MCObjectHandle Contour(const char* type, MCObjectHandle path)
    {
        const MCObjectHandle o = d().CreatePluginObject(type, WorldPt(0, 0), 0);
        d().SetPluginPath(o, path);
        return o;
    }
    std::vector<MCObjectHandle> Members(MCObjectHandle container)
    {
        std::vector<MCObjectHandle> members;
        // Lists direct members in drawing order, without entering groups.
        for (MCObjectHandle m = d().FirstMember(container); m; m = d().NextObject(m))
            members.push_back(m);
        return members;
    }
    // A deleted object's handle reports type 0.
    bool Alive(MCObjectHandle h) { return d().GetObjectType(h) != 0; }
    static constexpr int16_t B = VertexType::kBezier;
    static constexpr int16_t C = VertexType::kCorner;
    static constexpr int16_t A = VertexType::kArc;
};

