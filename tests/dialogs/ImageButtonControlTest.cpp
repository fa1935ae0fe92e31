#include <gtest/gtest.h>

#include "DialogsFixture.h"
#include "dialogs/LWVWUIImageButtonControl.h"
#include "sdk/IHostLayoutDialogs.h"

using namespace ui;
using VWFC::VWUI::VWDialog;

namespace {

const char* const kZoom = "lindwerk/Frontend/Zoom.png";

struct Clicks {
    std::vector<int32_t> items;
    static void Handler(int32_t, int32_t& item, intptr_t, void* env) { static_cast<Clicks*>(env)->items.push_back(item); }
};

}  // namespace

class ImageButtonControlTest : public DialogsFixture {
protected:
    IHostLayoutDialogs& L() { return Host().LayoutDialogs(); }
};

TEST_F(ImageButtonControlTest, AButtonWithTheImageThatRaisesItsItemEvent)
{
    const int32_t d = L().CreateLayout("Material", false, "OK", "Cancel");
    VWDialog dialog(d);
    LWVWUIImageButtonControl button(12);
    ASSERT_TRUE(button.CreateControl(&dialog, kZoom));
    EXPECT_EQ(dialog.GetControlByID(12), &button);
    L().SetFirstLayoutItem(d, 12);

    Clicks clicks;
    driver().expect("ChooseMaterial", [](Session& s) {
        Window* w = s.control(12);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->kind, EKind::Button);
        EXPECT_EQ(w->image, kZoom);
        EXPECT_TRUE(w->text.IsEmpty());
        s.click(12).ok();
    });
    EXPECT_EQ(L().RunLayout(d, &Clicks::Handler, &clicks, "ChooseMaterial"), 1);
    EXPECT_EQ(clicks.items, (std::vector<int32_t>{kLayoutSetupEvent, 12, 1, kLayoutClosingEvent}));
}

TEST_F(ImageButtonControlTest, FailsWithoutTouchingTheLayout)
{
    const int32_t d = L().CreateLayout("Material", false, "OK", "Cancel");
    L().CreateStaticText(d, 12, "Label", -1);
    VWDialog dialog(d);
    struct Case {
        const char* why;
        int32_t id;
        VWDialog* dialog;
    };
    for (const Case& c : {Case{"no dialog", 13, nullptr}, Case{"id taken by another item", 12, &dialog},
                          Case{"id beyond 16 bits", 13 + 0x10000, &dialog}}) {
        SCOPED_TRACE(c.why);
        LWVWUIImageButtonControl button(c.id);
        EXPECT_FALSE(button.CreateControl(c.dialog, kZoom));
        EXPECT_EQ(button.GetDialog(), nullptr);
    }
    EXPECT_FALSE(L().HasItem(d, 13));
    EXPECT_EQ(L().GetItemText(d, 12), "Label");
    EXPECT_EQ(dialog.GetControlByID(12), nullptr);

    LWVWUIImageButtonControl first(14);
    ASSERT_TRUE(first.CreateControl(&dialog, kZoom));
    EXPECT_FALSE(first.CreateControl(&dialog, "lindwerk/Frontend/Other.png"));  // made once
    EXPECT_EQ(dialog.GetControlByID(14), &first);
    Window* made = userInterface().layoutDialogs().FindWindow(d)->FindDescendant(14);
    ASSERT_TRUE(made);
    EXPECT_EQ(made->image, kZoom);
}
