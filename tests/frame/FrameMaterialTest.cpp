// The frame material 'F' on a frame object gives its stiles and rails the texture of its first covering,
// looked up in the sample catalogue.

#include "CatalogueFixture.h"

#include "frame/LWPolyRahmen.h"
#include "host/document/HostDrawing.h"
#include "materials/MaterialTemplateObject.h"
#include "registration/FrameObjectEvents.h"
#include "sdk/IHost.h"
#include "sdk/IHostResources.h"

namespace {

class FrameMaterialTest : public MaterialTablesFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    MCObjectHandle MakeFrame()
    {
        if (!d().IsPluginTypeRegistered("LW Frame"))
            d().RegisterPluginType("LW Frame", FrameParameterFields(), nullptr);
        MCObjectHandle frame = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
        MCObjectHandle path = d().CreatePolygon();
        for (const WorldPt& p : {WorldPt(0, 0), WorldPt(0, 800), WorldPt(600, 800), WorldPt(600, 0)})
            d().AddVertex(path, p, 0, 0, true);
        d().SetClosed(path, true);
        d().SetPluginPath(frame, path);
        return frame;
    }
};

}  // namespace

TEST_F(FrameMaterialTest, MembersTakeTheCoveringTextureOfTheFrameMaterial)
{
    MCObjectHandle symbol = d().CreateSymbolDefinition("Eckig 60x20", nullptr);
    d().AddToContainer(d().CreateRectangle(WorldRect(0, 0, -20, 60)), symbol);
    const int32_t own = d().CreateTexture("Frame texture");
    struct Case {
        const char* article;   // of the 'F' material; empty: the object has none
        const char* texture;   // of the members afterwards
    };
    const Case cases[] = {
        {"EI-19", "Oak natural"},
        // "White" is in no texture library: the member keeps what it had.
        {"SP-W19", "Frame texture"},
        {nullptr, "Frame texture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.article ? c.article : "none");
        MCObjectHandle frame = MakeFrame();
        d().SetTextureRef(frame, 0, own);
        if (c.article) {
            MaterialTemplate entry;
            entry.SetArticleNo(c.article);
            MaterialTemplateObject('F', entry).Save(VWObjectHandle(frame));
        }
        auto builder = LWPolyRahmen::Create(frame);
        builder->Regenerate();
        FrameOutline& outline = builder->GetFrameOutline();
        ASSERT_EQ(4, outline.MemberCount());
        for (int16_t i = 0; i < 4; ++i) {
            const int32_t texture = d().GetTextureRef(outline.GetMember(i), 0);
            EXPECT_EQ(c.texture, Host().Resources().GetTextureName(texture).bytes()) << i;
        }
    }
}
