// The render mode and view popups: the name of every host code, and the codes a popup offers by default.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DialogsFixture.h"
#include "dialogs/NamedCodePopup.h"
#include "dialogs/RenderModePopup.h"
#include "resources/StringTable.h"
#include "sdk/IHostLayoutDialogs.h"

namespace {

class NamedCodePopupTest : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        dialog = Host().LayoutDialogs().CreateLayout("Popups", false, "OK", "Cancel");
        Host().LayoutDialogs().CreatePullDownMenu(dialog, kPopup, 25);
    }
    // The codes that have a name; each name answers its own code.
    static std::vector<int> NamedCodes(const NamedCodePopup& popup)
    {
        std::vector<int> codes;
        for (int16_t code = -1; code < 30; ++code) {
            const TXString name = popup.GetName(code);
            if (name.IsEmpty())
                continue;
            codes.push_back(code);
            EXPECT_EQ(code, popup.GetCode(name)) << name.bytes();
        }
        return codes;
    }
    // The popup's lines after a fill with the default codes, and the code each line answers.
    std::vector<std::string> Filled(NamedCodePopup& popup, std::vector<int>& codes)
    {
        Host().LayoutDialogs().RemoveAllChoices(dialog, kPopup);
        popup.Bind(dialog);
        popup.Fill(kPopup, -1);
        std::vector<std::string> texts;
        codes.clear();
        for (const auto& e : userInterface().layoutDialogs().FindWindow(dialog)->FindDescendant(kPopup)->entries) {
            texts.push_back(e.text.bytes());
            codes.push_back(popup.GetCode(e.text));
        }
        return texts;
    }
    static constexpr int16_t kPopup = 82;
    int32_t dialog = 0;
};

TEST_F(NamedCodePopupTest, RenderModesNameTheirCodesAndTheModuleAddsTheRenderingOnes)
{
    RenderModePopup popup;
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 17, 18, 20, 21, 22}), NamedCodes(popup));
    std::vector<int> codes;
    EXPECT_EQ((std::vector<std::string>{"Wireframe", "Unshaded", "Shaded Solid", "Shaded No Lines", "Shaded",
                                        "Hidden Line", "Dashed Hidden Line", "Sketch", "OpenGL"}),
              Filled(popup, codes));
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4, 5, 6, 7, 18, 11}), codes);
    // With the rendering module its modes follow; the radiosity modes are never offered by default.
    userInterface().layoutDialogs().renderingModule = true;
    EXPECT_EQ(14u, Filled(popup, codes).size());
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4, 5, 6, 7, 18, 11, 12, 13, 14, 15, 17}), codes);
}

TEST_F(NamedCodePopupTest, ViewsNameTheirCodesFrontFirst)
{
    ViewDirectionPopup popup;
    EXPECT_EQ((std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), NamedCodes(popup));
    std::vector<int> codes;
    EXPECT_EQ((std::vector<std::string>{"Front", "Back", "Left", "Right", "Top", "Bottom", "Right Isometric",
                                        "Left Isometric", "Right Rear Iso", "Left Rear Iso", "Lower Right Iso",
                                        "Lower Left Iso", "Bottom Right Rear", "Bottom Left Rear"}),
              Filled(popup, codes));
    EXPECT_EQ((std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}), codes);
}


// A name with "&" (a translation may have one) is listed as it is, and the line chosen still answers its
// code: a popup entry is no label, so its "&" is not doubled.
TEST_F(NamedCodePopupTest, ANameWithAnAmpersandIsListedAsItIsAndAnswersItsCode)
{
    stringtable::SetOverride(19730, "Hidden & Line");
    RenderModePopup popup;
    std::vector<int> codes;
    const std::vector<std::string> texts = Filled(popup, codes);
    stringtable::ClearOverrides();
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts[5], "Hidden & Line");
    EXPECT_EQ((std::vector<int>{0, 2, 3, 4, 5, 6, 7, 18, 11}), codes);
}

}  // namespace
