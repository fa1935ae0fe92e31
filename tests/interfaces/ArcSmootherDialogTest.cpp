// The arc smoothing command and its dialog: the vertex count of one object, OK replacing the sources,
// Cancel bringing them back, a source that gave nothing kept, and the alert of an empty selection.

#include "ArcSmootherFixture.h"

#include "host/HostAlerts.h"
#include "interfaces/ArcSmootherDialog.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"

namespace {

using ui::Rect;
using ui::Session;
using ArcSmootherDialogTest = ArcSmootherFixture;

TEST_F(ArcSmootherDialogTest, OneObjectShowsItsVertexCountAndOKReplacesTheSource)
{
    const MCObjectHandle wave = Square(0, 200, {C, B, B, C});
    d().SetSelected(wave, true);
    std::string before, after;
    driver().expect("ArcSmootherDialog", [&](Session& s) {
        ASSERT_TRUE(s.control(ArcSmootherDialog::kVerticesLabel));
        EXPECT_EQ(s.control(ArcSmootherDialog::kVerticesLabel)->text, "Vertices:");
        before = s.control(ArcSmootherDialog::kVertexCount)->text.bytes();
        EXPECT_EQ(s.control(ArcSmootherDialog::kValue)->text, "15") << "the count shown is that of the start value";
        s.set(ArcSmootherDialog::kValue, "0");
        after = s.control(ArcSmootherDialog::kVertexCount)->text.bytes();
        s.ok();
    });
    EXPECT_EQ(RunArcSmoothing(), 1);
    EXPECT_EQ(d().UndoMethod(), UndoKind::kCommand);
    EXPECT_EQ(d().UndoStepName(), "Arc Smoothing");
    EXPECT_NE(before, "0");
    EXPECT_GT(std::stoi(after), std::stoi(before)) << "a finer value gives more vertices";
    EXPECT_FALSE(Alive(wave));
    const std::vector<MCObjectHandle> left = Members(d().ActiveLayer());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(d().GetVertexCount(left[0]), std::stoi(after));
    EXPECT_NE(PreferenceFile("ArcSmoother.txt").find("DialogWidth"), std::string::npos);
}

TEST_F(ArcSmootherDialogTest, TheCountStandsUnderItsLabelWhichFollowsTheValueOnItsLine)
{
    d().SetSelected(Square(0, 200, {C, B, B, C}), true);
    driver().expect("ArcSmootherDialog", [&](Session& s) {
        const Rect value = s.control(ArcSmootherDialog::kValue)->rect;
        const Rect label = s.control(ArcSmootherDialog::kVerticesLabel)->rect;
        const Rect count = s.control(ArcSmootherDialog::kVertexCount)->rect;
        // The host's own gaps: 2 pixels across, 1 down.
        EXPECT_EQ(label.left, value.right + 2);
        EXPECT_EQ(label.top, value.top);
        EXPECT_EQ(count.left, label.left);
        EXPECT_EQ(count.top, label.bottom + 1);
        s.cancel();
    });
    EXPECT_EQ(RunArcSmoothing(), 1);
}

TEST_F(ArcSmootherDialogTest, SeveralObjectsShowNoCountAndCancelLeavesExactlyTheSourcesSelected)
{
    const MCObjectHandle a = Square(0, 100, {B});
    const MCObjectHandle b = Square(300, 100, {C, B});
    for (MCObjectHandle h : {a, b})
        d().SetSelected(h, true);
    driver().expect("ArcSmootherDialog", [&](Session& s) {
        EXPECT_FALSE(s.control(ArcSmootherDialog::kVerticesLabel));
        EXPECT_FALSE(s.control(ArcSmootherDialog::kVertexCount));
        EXPECT_FALSE(d().IsSelected(a)) << "the sources are deselected while the preview shows";
        for (const char* value : {"3", "30", "1"})
            s.set(ArcSmootherDialog::kValue, value);
        EXPECT_EQ(Members(d().ActiveLayer()).size(), 4u);
        s.cancel();
    });
    EXPECT_EQ(RunArcSmoothing(), 1);
    EXPECT_EQ(Members(d().ActiveLayer()), (std::vector<MCObjectHandle>{a, b}));
    EXPECT_TRUE(d().IsSelected(a) && d().IsSelected(b));
}

TEST_F(ArcSmootherDialogTest, OKKeepsASourceThatGaveNothingAndAnEmptySelectionGetsTheAlert)
{
    const MCObjectHandle good = Square(0, 100, {B});
    const MCObjectHandle single = d().CreatePolyline();  // one curve vertex: qualifies, fits to nothing
    d().AddVertex(single, WorldPt(500, 500), VertexType::kBezier, 0, false);
    for (MCObjectHandle h : {good, single})
        d().SetSelected(h, true);
    driver().expect("ArcSmootherDialog", [](Session& s) { s.ok(); });
    EXPECT_EQ(RunArcSmoothing(), 1);
    EXPECT_FALSE(Alive(good));
    // Alone it shows no vertices.
    d().SetSelected(single, true);
    driver().expect("ArcSmootherDialog", [](Session& s) {
        ASSERT_TRUE(s.control(ArcSmootherDialog::kVertexCount));
        EXPECT_EQ(s.control(ArcSmootherDialog::kVertexCount)->text.bytes(), "0") << "a source that gives nothing";
        s.cancel();
    });
    EXPECT_EQ(RunArcSmoothing(), 1);
    EXPECT_TRUE(Alive(single));
    EXPECT_TRUE(d().IsSelected(single));

    d().SetSelected(single, false);
    host().alerts().ClearRecords();
    EXPECT_EQ(RunArcSmoothing(), 0);
    ASSERT_EQ(host().alerts().Records().size(), 1u);
    EXPECT_EQ(host().alerts().Records()[0].kind, EAlertKind::Critical);
    EXPECT_EQ(host().alerts().Records()[0].text, "The selected object cannot be smoothed.");
}

}  // namespace

namespace {

// The menu command checks the resource path itself, as every command run starts without the folders (here
// a first start, which brings the program's defaults): the dialog's size is kept in its preference file,
// which the next run reads.
TEST_F(ArcSmootherDialogTest, TheCommandChecksTheFoldersItsDialogKeepsItsSizeIn)
{
    env().programFolder = (SourceDir() / "data").string() + "/";
    ReleaseProgramFolders();
    ResetProgramFolders();
    d().SetSelected(Square(0, 200, {C, B, B, C}), true);
    driver().expect("ArcSmootherDialog", [](Session& s) { s.ok(); });
    EXPECT_EQ(ArcSmoothingCommand(), 1);
    EXPECT_TRUE(IsProgramFoldersReady());
    EXPECT_NE(PreferenceFile("ArcSmoother.txt").find("DialogWidth"), std::string::npos);
}

}  // namespace

namespace {

// The dialog as a user sees it over one curve: the starting value, its vertices label beside it and the
// count of the smoothed curve below; at the base's first size (926 x 640), OK and Cancel at its foot.
TEST_F(ArcSmootherDialogTest, LooksAsPinnedOverOneObject)
{
    d().SetSelected(Square(0, 200, {C, B, B, C}), true);
    driver().expect("ArcSmootherDialog", [&](Session& s) {
        ASSERT_TRUE(s.window());
        EXPECT_EQ(ItemOverlaps(*s.window()), "");
        EXPECT_EQ(s.title().bytes(), "Arc Smoothing");
        EXPECT_EQ(ItemLayout(*s.window()), R"(1 button 766,586,836,608 "OK"
2 button 842,586,912,608 "Cancel"
10 edit 8,8,72,28 "15"
11 static 74,8,146,24 "Vertices:"
12 static 74,25,114,41 "6"
)");
        s.cancel();
    });
    EXPECT_EQ(RunArcSmoothing(), 1);
}

}  // namespace
