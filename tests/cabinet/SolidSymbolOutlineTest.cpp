// A symbol made of solids alone, outlined outside the plan view from the host's 3-D polygons.

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "cabinet/object/DocumentSymbols.h"
#include "geometry/OutlinePolygons.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/OutlineNode.h"
#include "sdk/IHostClasses.h"

namespace {

class SolidSymbolOutlineTest : public HostFixture {};

}  // namespace

TEST_F(SolidSymbolOutlineTest, MeasuredInA3DViewLikeItsPlanOutline)
{
    hostdoc::HostDrawing& d = host().drawing();
    IHostClasses& classes = host().Classes();
    // A cabinet body 600 wide and 560 deep, from (0, -560) to (600, 0), with nothing drawn in plan.
    MCObjectHandle def = d.CreateSymbolDefinition("Base", nullptr);
    MCObjectHandle body = d.CreateExtrude(0, 720);
    // WorldRect takes top, left, bottom, right, so the profile runs 600 to the right of the origin
    // and 560 below it.
    d.AddToContainer(d.CreateRectangle(WorldRect(0, 0, -560, 600)), body);
    d.AddToContainer(body, def);
    classes.SetLayerViewCode(classes.ActiveLayer(), StandardView::kRightIsometric);
    ASSERT_FALSE(IsTopPlanView());

    std::unique_ptr<OutlineNode> outline = DocumentSymbolDefinition(def).BuildOutline();
    ASSERT_NE(nullptr, outline);
    // The faces are not direct children of the outline. Its first child is one group and they are
    // siblings inside it, so the count goes one level down.
    const OutlineNode* faces = outline->GetFirstChild();
    ASSERT_NE(nullptr, faces);
    ASSERT_TRUE(faces->IsGroup());
    int count = 0;
    for (const OutlineNode* c = faces->GetFirstChild(); c; c = c->GetNext())
        ++count;
    EXPECT_EQ(6, count) << "four sides, top and bottom";
    WorldRect bounds;
    outline->Bounds(bounds);
    // Only the size enters this text: 600 - 0 and 0 - (-560) = 560. The ring repeats its first
    // corner as a fifth point to close.
    EXPECT_EQ("P(0; 0; 0) (600.000000; 0; 0) (600.000000; -560.000000; 0) (0; -560.000000; 0) (0; 0; 0)",
              SymbolBoundsCache(bounds.right - bounds.left, bounds.top - bounds.bottom).GetText().bytes());
    // The body lives in the symbol definition, not on the layer, so a null first member means the
    // build left nothing behind.
    EXPECT_EQ(nullptr, d.FirstMember(classes.ActiveLayer())) << "the host's temporary faces are gone";
}
