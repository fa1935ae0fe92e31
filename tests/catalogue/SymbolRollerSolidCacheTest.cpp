// The roller's library cache built outside the plan view, where a symbol of solids alone is measured
// from the host's 3-D polygons.

#include "UiFixture.h"

#include "catalogue/SymbolRollerCache.h"
#include "catalogue/SymbolRollerObjects.h"
#include "catalogue/SymbolRollerPreferences.h"
#include "core/settings/Singleton.h"
#include "geometry/OutlinePolygons.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostClasses.h"

namespace {

class SymbolRollerSolidCacheTest : public UiFixture {
protected:
    void TearDown() override
    {
        // The singletons go before the base class tears down its part, so that nothing they hold
        // carries over into the next test.
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
};

}  // namespace

TEST_F(SymbolRollerSolidCacheTest, SolidOnlySymbolIsMeasuredAndKept)
{
    // A library holding one cabinet body, 600 wide and 560 deep, with nothing drawn in plan.
    hostdoc::HostDrawing lib;
    MCObjectHandle def = lib.CreateSymbolDefinition("Body", nullptr);
    MCObjectHandle body = lib.CreateExtrude(0, 720);
    // The corners are given as top, left, bottom, right: 0, 0, -560, 600 makes a base 600 wide and
    // 560 deep, which the extrusion carries from 0 up to 720.
    lib.AddToContainer(lib.CreateRectangle(WorldRect(0, 0, -560, 600)), body);
    lib.AddToContainer(body, def);
    const std::filesystem::path dir = programDir() / "Libraries" / "Roller";
    std::filesystem::create_directories(dir);
    std::string error;
    ASSERT_TRUE(SaveDrawing(lib, (dir / "Cabinets.lwd").string(), error)) << error;

    // The view has to change before Build, since measuring outside the plan view is what is tested
    // here. The assertion below stops the test if the change did not take.
    host().Classes().SetLayerViewCode(host().Classes().ActiveLayer(), StandardView::kRightIsometric);
    ASSERT_FALSE(IsTopPlanView());
    ASSERT_TRUE(SymbolRollerCache("Roller").Build());
    const std::string text = ReadFileBytes(userDir() / "Libraries" / "Roller" / "SymbolRoller.cache");
    // Position 0 is asked for, so the entry must open the file: the name line, then the closed
    // outline of the bounds, then the line of 3-D polygons, of which only the start is compared.
    EXPECT_EQ(0u, text.find("Body:OTHER\r\n"
                            "P(0; 0; 0) (600.000000; 0; 0) (600.000000; -560.000000; 0) (0; -560.000000; 0) (0; 0; 0)"
                            "\r\n[[P("))
        << text;

    SymbolRollerPreferences::SetSource(kRollerSourceLibrary);
    SymbolRollerPreferences::SetLibraryPath("Roller");
    SymbolRollerLibraryObjectStore store;
    store.Fill();
    ASSERT_EQ(1, store.GetCount()) << "kept, as it has a width";
    const WorldRect extent = store.GetDefinitions()[0]->GetExtent();
    EXPECT_EQ(600, extent.right - extent.left);
    EXPECT_EQ(560, extent.top - extent.bottom);
}
