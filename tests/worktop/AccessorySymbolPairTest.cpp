/*
 * Checks what AccessorySymbolPair reads from an accessory's symbol and from its companion, the
 * symbol of the same name with "-S" added. The fixture registers the contour types and builds
 * small symbols in the host's drawing, and each test then opens pairs by name alone. The contour
 * depth comes from the companion, while the height and the sunk and connector marks come from the
 * box in the symbol itself. Reading a connector's number from its entry name is tested without a
 * drawing.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHostRecords.h"
#include "worktop/AccessorySymbolPair.h"

namespace {

class AccessorySymbolPairTest : public HostFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because d() reaches the drawing through the host. Both types
        // must be registered before Contour() creates an object of either.
        HostFixture::SetUp();
        d().RegisterPluginType("LW NC Contour", {{"StartZ", RecordFieldType::kReal, "0"}}, nullptr);
        d().RegisterPluginType("NC contour", {{"StartZ", RecordFieldType::kReal, "0"}}, nullptr);
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // A contour of the current type, or of the older localized type name.
    MCObjectHandle Contour(double startDepth, const char* type = "LW NC Contour")
    {
        MCObjectHandle c = d().CreatePluginObject(type, WorldPt(0, 0), 0);
        // Field 1 is StartZ, the single field both types are registered with, so the same index
        // serves either name.
        d().SetRecordFieldReal(d().GetParametricRecord(c), 1, startDepth);
        return c;
    }
    MCObjectHandle Group(std::initializer_list<MCObjectHandle> members)
    {
        MCObjectHandle g = d().CreateGroup();
        for (MCObjectHandle m : members)
            d().AddToContainer(m, g);
        return g;
    }
    // A symbol of the members; with a box from bottom to top when bottom < top.
    MCObjectHandle Symbol(const char* name, std::initializer_list<MCObjectHandle> members, double bottom = 0,
                          double top = 0)
    {
        MCObjectHandle s = d().CreateSymbolDefinition(name, nullptr);
        for (MCObjectHandle m : members)
            d().AddToContainer(m, s);
        // With the default 0 and 0 the symbol gets no box. Otherwise the box is made with its
        // height and then moved to its bottom: -120 and -100 give a box 20 high, moved down by
        // 120.
        if (bottom < top) {
            VWObjectHandle box;
            box.CreateBox(WorldRect(10, 0, 0, 10), top - bottom);
            box.Move3D(0, 0, bottom);
            d().AddToContainer(box.GetHandle(), s);
        }
        return s;
    }
};

TEST_F(AccessorySymbolPairTest, CutContourDepthOfTheCompanion)
{
    Symbol("Sink", {}, -120, -100);
    Symbol("Sink-S", {Contour(5), Contour(0)});
    Symbol("Hob", {});
    Symbol("Hob-S", {Contour(5), Contour(8)});
    Symbol("Tap", {});
    Symbol("Tap-S", {Group({Group({Contour(12)})}), Contour(1e-15)});
    Symbol("Rail", {});
    Symbol("Basin", {});
    Symbol("Basin-S", {Contour(7, "NC contour")});
    // Each expected depth is the largest StartZ in the companion: 5 of 5 and 0, 8 of 5 and 8, and
    // 12 of 12 and 1e-15, the 12 lying two groups deep. Rail has no companion and Nothing has no
    // symbol at all; both give no contour and depth 0.
    struct Case {
        const char* name;
        bool hasContour;
        double depth;
    } cases[] = {{"Sink", true, 5}, {"Hob", true, 8}, {"Tap", true, 12}, {"Rail", false, 0}, {"Basin", true, 7},
                   {"Nothing", false, 0}};
    for (const Case& c : cases) {
        const AccessorySymbolPair pair(c.name);
        EXPECT_EQ(c.hasContour, pair.HasCutContour()) << c.name;
        EXPECT_DOUBLE_EQ(c.depth, pair.GetContourStartDepth()) << c.name;
    }
    // The same target serves both calls, so Rail must come first: its null object shows that a
    // pair without a contour leaves the target alone, before Hob fills it.
    XPIOPolyLine target;
    AccessorySymbolPair("Rail").CollectCutContour(target);
    EXPECT_EQ(target.GetObject(), nullptr) << "left as it was";
    AccessorySymbolPair("Hob").CollectCutContour(target);
    EXPECT_DOUBLE_EQ(8, target.GetParameters().GetStartZ());
}

TEST_F(AccessorySymbolPairTest, MarkerHeightsAndSymbolHeight)
{
    // Sunk and Raised differ only in their top: a rounding error off -100 still counts as sunk, 1
    // off does not. The height is top minus bottom, for Raised -99 + 150 = 51.
    Symbol("Sunk", {}, -150, -100 + 1e-14);
    Symbol("Raised", {}, -150, -99);
    Symbol("Connector", {}, -230, -200);
    struct Case {
        const char* name;
        bool sunk, connector;
        double height;
    } cases[] = {{"Sunk", true, false, 50}, {"Raised", false, false, 51}, {"Connector", false, true, 30},
                 {"Missing", false, false, 0}};
    for (const Case& c : cases) {
        const AccessorySymbolPair pair(c.name);
        EXPECT_EQ(c.sunk, pair.IsSunkSymbol()) << c.name;
        EXPECT_EQ(c.connector, pair.IsConnectorSymbol()) << c.name;
        EXPECT_NEAR(c.height, pair.GetSymbolHeight(), 1e-9) << c.name;
    }
}

TEST(ConnectorNumber, ReadFromTheEntryName)
{
    // The prefix is case-sensitive, and a name without it gives -1. The prefix with no number
    // gives 0, and a number too large for int16_t is held at its maximum.
    struct Case {
        const char* name;
        int16_t number;
    } cases[] = {{"WorktopConnector 12", 12}, {"WorktopConnector 3", 3}, {"worktopconnector 3", -1},
                 {"Sink 3", -1},           {"WorktopConnector", 0},   {"WorktopConnector 999999", INT16_MAX}};
    for (const Case& c : cases)
        EXPECT_EQ(c.number, GetConnectorNumber(c.name)) << c.name;
}

}  // namespace
