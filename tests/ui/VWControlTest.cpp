// The stand-in of the host SDK's layout controls: a control attaches to its dialog only over an item the
// layout has, once, and neither side keeps a dangling pointer to the other.

#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "sdk/IHostLayoutDialogs.h"
#include "ui/VWControl.h"

using VWFC::VWUI::VWControl;
using VWFC::VWUI::VWDialog;

namespace {

class TestControl : public VWControl {
public:
    using VWControl::VWControl;
    using VWControl::CreateControl;
};

}  // namespace

class VWControlTest : public UiFixture {
protected:
    IHostLayoutDialogs& L() { return Host().LayoutDialogs(); }
};

TEST_F(VWControlTest, AttachesOnlyOverAnItemOfItsIdAndOnlyOnce)
{
    const int32_t d = L().CreateLayout("Controls", false, "OK", "Cancel");
    L().CreatePushButton(d, 20, "Push");
    VWDialog dialog(d);

    TestControl missing(21);
    TestControl wide(20 + 0x10000);  // would name item 20 if cut to 16 bits
    EXPECT_FALSE(missing.CreateControl(&dialog));
    EXPECT_FALSE(wide.CreateControl(&dialog));
    EXPECT_FALSE(missing.CreateControl(nullptr));

    TestControl button(20);
    EXPECT_TRUE(button.CreateControl(&dialog));
    EXPECT_EQ(button.GetDialog(), &dialog);
    EXPECT_EQ(dialog.GetControlByID(20), &button);
    EXPECT_FALSE(button.CreateControl(&dialog));  // attached already

    TestControl twin(20);
    EXPECT_FALSE(twin.CreateControl(&dialog));
    EXPECT_EQ(twin.GetDialog(), nullptr);
    EXPECT_EQ(dialog.GetControlByID(20), &button);
    for (const TestControl* c : {&missing, &wide})
        EXPECT_EQ(c->GetDialog(), nullptr);
}

TEST_F(VWControlTest, EitherSideMayDieFirst)
{
    const int32_t d = L().CreateLayout("Controls", false, "OK", "Cancel");
    L().CreatePushButton(d, 20, "First");
    L().CreatePushButton(d, 21, "Second");
    auto dialog = std::make_unique<VWDialog>(d);
    TestControl kept(21);
    {
        TestControl gone(20);
        ASSERT_TRUE(gone.CreateControl(dialog.get()));
        ASSERT_TRUE(kept.CreateControl(dialog.get()));
    }
    EXPECT_EQ(dialog->GetControlByID(20), nullptr);
    EXPECT_EQ(dialog->GetControlByID(21), &kept);
    dialog.reset();
    EXPECT_EQ(kept.GetDialog(), nullptr);
}
