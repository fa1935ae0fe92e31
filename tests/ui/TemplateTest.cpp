#include <gtest/gtest.h>

#include <filesystem>

#include "ui/DialogTemplate.h"

using namespace ui;

TEST(DialogTemplate, ParsesControlsWithStylesTextsAndHiddenState)
{
    const std::string source =
        "# a test dialog\n"
        "dialog 10 20 300 200 0 \"Caption\"\n"
        "1 button defpush 200 160 80 22 0 0 \"OK\"\n"
        "2 button push 110 160 80 22 0 0 \"Cancel\"\n"
        "100 edit tabstop|readonly 10 10 100 20 0 5\n"
        "101 button autocheck|group|hidden 10 40 100 16 0 0 \"Say \"\"yes\"\"\"\n"
        "102 combo droplist|disabled 10 70 100 120 0 0\n";
    DialogTemplate t;
    std::string error;
    ASSERT_TRUE(ParseDialogTemplate(source, t, error)) << error;
    EXPECT_EQ(t.rect, (Rect{10, 20, 310, 220}));
    EXPECT_EQ(t.title, "Caption");
    ASSERT_EQ(t.controls.size(), 5u);
    const TemplateControl* edit = t.Find(100);
    ASSERT_TRUE(edit);
    EXPECT_EQ(edit->kind, EKind::Edit);
    EXPECT_EQ(edit->helpId, 5);
    EXPECT_TRUE(edit->style & ES_READONLY);
    EXPECT_EQ(t.Find(101)->text, "Say \"yes\"");
    EXPECT_FALSE(t.Find(101)->visible);
    EXPECT_FALSE(t.Find(102)->enabled);

    auto dialog = CreateDialogFromTemplate(t);
    EXPECT_EQ(dialog->defaultId, 1);
    ASSERT_TRUE(dialog->Control(100));
    EXPECT_TRUE(dialog->Control(100)->readOnly);
    EXPECT_FALSE(dialog->Control(101)->IsVisibleOnScreen());
    EXPECT_EQ(dialog->Control(999), nullptr);
    // The client area starts below the caption and inside the border.
    EXPECT_EQ(dialog->Control(100)->WindowRectOnScreen().TopLeft(),
              (Point{10 + kFrameBorder + 10, 20 + kFrameBorder + kCaptionHeight + 10}));
}

TEST(DialogTemplate, RejectsMalformedLinesNamingThem)
{
    const struct {
        const char* source;
        const char* message;
    } cases[] = {
        {"1 button push 0 0 10 10 0 0\n", "no dialog line"},
        {"dialog 0 0 10 10 0\n1 knob push 0 0 10 10 0 0\n", "line 2: unknown kind"},
        {"dialog 0 0 10 10 0\n1 button wobbly 0 0 10 10 0 0\n", "line 2: unknown style"},
        {"dialog 0 0 10 10 0\n1 button push 0 0 10\n", "line 2: a control needs"},
        {"dialog 0 0 10 10 0\n1 button push 0 0 10 10 0 0\n1 edit 0 0 0 10 10 0 0\n", "line 3: control id 1 twice"},
    };
    for (const auto& c : cases) {
        DialogTemplate t;
        std::string error;
        EXPECT_FALSE(ParseDialogTemplate(c.source, t, error)) << c.source;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(DialogTemplate, EveryTemplateOfTheResourcesParses)
{
    // The library's templates: each file parses and is named after its id.
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(TemplateFolder());
    if (!fs::exists(folder))
        GTEST_SKIP() << "no template folder";
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".dlg")
            continue;
        DialogTemplate t;
        std::string error;
        const int id = std::stoi(entry.path().stem().string());
        EXPECT_TRUE(LoadDialogTemplate(id, t, &error)) << error;
    }
}
