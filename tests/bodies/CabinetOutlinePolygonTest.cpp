/*
 * Checks which objects pass as a cabinet outline. Polygons of 3 and of 8 vertices are accepted
 * silently, while a null pointer, a rectangle, a group and polygons of 2 or 9 vertices are refused
 * with one critical alert. The objects are drawn in the fixture's host document, and the alerts
 * are read back from the record it keeps.
 */
#include <gtest/gtest.h>

#include <string>

#include "HostFixture.h"
#include "bodies/CabinetOutlinePolygon.h"
#include "hostobjects/objects/CADObject.h"
#include "sdk/IHost.h"

namespace {

class CabinetOutlinePolygonTest : public HostFixture {
protected:
    CADObject Polygon(int vertices)
    {
        IHostDocument& doc = host().Document();
        MCObjectHandle h = doc.CreatePolygon();
        for (int i = 0; i < vertices; ++i)
            doc.AddVertex(h, WorldPt(10 * i, i % 2 ? 10 : 0), 0, 0, false);
        return CADObject(h);
    }
};

}  // namespace

TEST_F(CabinetOutlinePolygonTest, RefusesWithTheAlertThatSaysWhy)
{
    // A named string, so that the c_str() pointers in the cases stay valid through the loop.
    const std::string select = "Please select a 2D-Polygon first.";
    const CADObject rectangle(host().Document().CreateRectangle(WorldRect(10, 0, 0, 10)));
    const CADObjectGroup group;
    const CADObject nine = Polygon(9), two = Polygon(2), eight = Polygon(8), three = Polygon(3);
    struct Case {
        const CADObject* object;
        const char* alert;  // none: accepted
    };
    const Case cases[] = {
        {nullptr, select.c_str()},
        {&rectangle, select.c_str()},
        {&group, select.c_str()},
        {&nine, "Polygons used to create cabinets should contain 8 vertices maximum."},
        {&two, "Polygons used to create cabinets should contain at least 3 vertices."},
        {&eight, nullptr},
        {&three, nullptr},
    };
    for (const Case& c : cases) {
        // Records pile up over the cases, so each one is measured against the count before its
        // call.
        const size_t before = alerts().Records().size();
        EXPECT_EQ(IsCabinetOutlinePolygon(c.object), c.alert == nullptr);
        if (!c.alert) {
            EXPECT_EQ(alerts().Records().size(), before);
            continue;
        }
        ASSERT_EQ(alerts().Records().size(), before + 1);
        EXPECT_EQ(alerts().Records().back().kind, EAlertKind::Critical);
        EXPECT_EQ(alerts().Records().back().text, TXString(c.alert));
    }
}
