#include "DialogsFixture.h"

#include "dialogs/ResourceDisplayControl.h"
#include "host/document/HostDrawing.h"
#include "model/services/RenderModePopup.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

class PreviewTest : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        IHostLayoutDialogs& layouts = Host().LayoutDialogs();
        dialog = layouts.CreateLayout("Preview", false, "OK", "Cancel");
        layouts.CreateSymbolDisplay(dialog, 84, TXString(), 150, 150, 5, 5, 7);
        layouts.CreatePullDownMenu(dialog, 82, 25);
    }
    std::string Shown() { return userInterface().layoutDialogs().FindWindow(dialog)->FindDescendant(84)->image.bytes(); }
    std::vector<std::string> Entries(int item)
    {
        std::vector<std::string> texts;
        for (const auto& e : userInterface().layoutDialogs().FindWindow(dialog)->FindDescendant(item)->entries)
            texts.push_back(e.text.bytes());
        return texts;
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }

    int32_t dialog = 0;
};

TEST_F(PreviewTest, SymbolsShowByNameAndOtherResourcesThroughATemporarySymbol)
{
    MCObjectHandle symbol = d().CreateSymbolDefinition("Knob", nullptr);
    MCObjectHandle hatch = d().CreateHatch("Stripes");

    std::unique_ptr<ResourceDisplayControl> unattached = CreateResourceDisplayControl(ObjectType::kSymbolDefinition);
    unattached->Show(symbol, 11, 9);
    EXPECT_EQ("", Shown()) << "a control never attached shows nothing";

    std::unique_ptr<ResourceDisplayControl> control = CreateResourceDisplayControl(ObjectType::kSymbolDefinition);
    control->Attach(dialog, 84, TXString());
    control->Show(symbol, 11, 9);
    EXPECT_EQ("symbol \"Knob\" render mode 11 view 9", Shown());
    control->Clear();
    EXPECT_EQ("", Shown());

    std::unique_ptr<ResourceDisplayControl> hatches = CreateResourceDisplayControl(ObjectType::kHatch);
    EXPECT_TRUE(hatches->HandlesType(ObjectType::kHatch));
    EXPECT_FALSE(hatches->HandlesType(ObjectType::kSymbolDefinition));
    hatches->Attach(dialog, 84, TXString());
    hatches->Show(hatch, 0, 7);
    EXPECT_EQ("symbol \"LWPREVIEW\" render mode 0 view 7", Shown());
    EXPECT_EQ(nullptr, d().GetNamedObject("LWPREVIEW")) << "the temporary symbol is gone again";

    // A user's own object of that name is neither used nor deleted.
    MCObjectHandle own = d().CreateSymbolDefinition("LWPREVIEW", nullptr);
    hatches->Show(hatch, 0, 7);
    EXPECT_EQ("symbol \"LWPREVIEW-1\" render mode 0 view 7", Shown());
    EXPECT_EQ(own, d().GetNamedObject("LWPREVIEW"));
    EXPECT_EQ(nullptr, d().GetNamedObject("LWPREVIEW-1"));

    EXPECT_TRUE(CreateResourceDisplayControl(ObjectType::kPluginObject)->HandlesType(ObjectType::kSymbolDefinition))
        << "unknown types get the symbol control";
}

TEST_F(PreviewTest, RenderModePopupOffersTheRenderingModesOnlyWithTheModule)
{
    RenderModePopup popup;
    popup.Bind(dialog);
    popup.Fill(82, -1);
    EXPECT_EQ((std::vector<std::string>{"Wireframe", "Unshaded", "Shaded Solid", "Shaded No Lines", "Shaded",
                                        "Hidden Line", "Dashed Hidden Line", "Sketch", "OpenGL"}),
              Entries(82));
    EXPECT_EQ(0, Host().LayoutDialogs().GetSelectedChoice(dialog, 82)) << "-1 selects the first entry";
    EXPECT_EQ(18, popup.GetCode("Sketch"));
    EXPECT_EQ(-1, popup.GetCode("Cartoon"));

    Host().LayoutDialogs().RemoveAllChoices(dialog, 82);
    userInterface().layoutDialogs().renderingModule = true;
    popup.Fill(82, 40);
    EXPECT_EQ(14u, Entries(82).size());
    EXPECT_EQ("Artistic Renderworks", Entries(82).back());
    EXPECT_EQ(0, Host().LayoutDialogs().GetSelectedChoice(dialog, 82)) << "out of range selects the first entry";

    Host().LayoutDialogs().RemoveAllChoices(dialog, 82);
    popup.AllowCode(6);
    popup.AllowCode(0);
    popup.Fill(82, 1);
    EXPECT_EQ((std::vector<std::string>{"Hidden Line", "Wireframe"}), Entries(82));
    EXPECT_EQ(1, Host().LayoutDialogs().GetSelectedChoice(dialog, 82));
}

}  // namespace
