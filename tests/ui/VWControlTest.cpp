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

namespace {

// A dialog that makes its own layout: a label and a pull-down bound to a value, which counts the
// events its pull-down hears.
class ChooserDialog : public VWDialog {
public:
    explicit ChooserDialog(int16_t* value) : fValue(value) {}
    VWFC::VWUI::VWPullDownMenuCtrl entries{6};
    int events = 0;

protected:
    bool CreateDialogLayout() override
    {
        if (!CreateDialog("Choose one", "Choose", "Cancel"))
            return false;
        fLabel.CreateControl(this, "Item:");
        entries.CreateControl(this, 20);
        SetFirstLayoutItem(5);
        SetRightItem(5, 6);
        entries.SetHelpText("The entry");
        entries.BindValue(fValue);
        return true;
    }
    void OnInitializeContent() override
    {
        for (const char* text : {"None", "-", "First"})
            entries.AddItem(text);
        entries.SelectItem(1);
    }
    void OnControlEvent(int32_t id) override { events += id == 6; }

private:
    int16_t* fValue;
    VWFC::VWUI::VWStaticTextCtrl fLabel{5};
};

}  // namespace

TEST_F(VWControlTest, ADialogMakesItsLayoutRunsAndWritesTheBoundValueOnOK)
{
    int16_t value = -5;
    for (bool confirm : {false, true}) {
        driver().expect("Chooser", [&](ui::Session& s) {
            EXPECT_EQ("Choose one", s.title().bytes());
            EXPECT_EQ("Item:", s.text(5).bytes());
            EXPECT_EQ(1, s.selected(6));
            s.select(6, TXString("First"));
            confirm ? s.ok() : s.cancel();
        });
        ChooserDialog dialog(&value);
        EXPECT_EQ(confirm ? 1 : 2, dialog.RunDialogLayout("Chooser"));
        EXPECT_EQ(1, dialog.events);
        EXPECT_EQ(confirm ? 2 : -5, value);
    }
    // Without a layout there is nothing to run.
    VWDialog none;
    EXPECT_EQ(-1, none.RunDialogLayout("None"));
}
