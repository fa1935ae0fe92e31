// The interior dialog's pages, each in a tabbed test dialog that answers the pages' questions as the
// interior dialog does: stored only by OK, presets read and written through the pages.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "UiFixture.h"
#include "core/LWFileReader.h"
#include "core/LWFileWriter.h"
#include "core/ProgramFolders.h"
#include "core/Singleton.h"
#include "dialogs/XPTabCtrl.h"
#include "model/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/NativePath.h"
#include "ui/DialogTemplate.h"
#include "unitdialogs/CFaceFrameTab.h"
#include "unitdialogs/CStretcherTab.h"

namespace fs = std::filesystem;
using ui::Session;

namespace {

constexpr int kTestTemplate = 99108;
constexpr int kTabs = 10738;
constexpr int kPresetPopup = 9042;

// One interior page on a tab, with the owner's answers kept in plain fields.
class InsideTestDialog : public CTabbedDialog, public InsideDialogOwner {
public:
    explicit InsideTestDialog(CabinetUnit* unit) : CTabbedDialog(GetInstalledHost(), kTestTemplate, unit) {}

    std::function<CInsideDialogTab*(InsideTestDialog*)> makePage;
    CInsideDialogTab* page = nullptr;
    int presetResets = 0;
    bool stretchersUsed = false;
    bool documentDefaults = false;
    std::vector<std::tuple<int, int, int>> toggles;

    bool OnInitDialog() override
    {
        fTabs.SubclassDlgItem(kTabs, this);
        fTabs.SetOwner(this);
        CTabbedDialog::OnInitDialog();
        return false;
    }
    bool InitDialog() override
    {
        AddComboEntry(kPresetPopup, TXString("'None'"));
        AddComboEntry(kPresetPopup, TXString("Workshop"));
        SelectComboIndex(kPresetPopup, 1);
        page = makePage(this);
        AddTab(0, page);
        page->Create(page->GetTemplateId(), &fTabs);
        fTabs.AddPage(page, TXString("Page"), -1);
        InitAllTabs();
        ShowValues();
        UpdateAllTabs();
        return true;
    }
    void OnOK() override
    {
        StoreValues();
        ExternalDialog::OnOK();
    }
    void OnValueChanged() override { ResetPresetSelection(); }
    CXPTabCtrl* GetTabControl() override { return &fTabs; }

    CTabbedDialog& GetTabbedDialog() override { return *this; }
    Extended2DPoly* GetOutline() const override { return nullptr; }
    bool UsesDocumentDefaults() const override { return documentDefaults; }
    void ResetPresetSelection() override
    {
        ++presetResets;
        SelectComboIndex(kPresetPopup, 0);
    }
    void SetStretchersUsed(bool used) override { stretchersUsed = used; }
    bool AreStretchersUsed() const override { return stretchersUsed; }
    bool HasStretchers() const override { return stretchersUsed; }
    bool HasFrontStretcher() const override { return false; }
    bool HasBackStretcher() const override { return false; }
    double GetFrontStretcherThickness() const override { return 0; }
    double GetBackStretcherThickness() const override { return 0; }
    double GetFrontStretcherDepth() const override { return 0; }
    double GetBackStretcherDepth() const override { return 0; }
    void OnStretcherToggled(int oldState, int newState, int other) override { toggles.emplace_back(oldState, newState, other); }
    bool HasTopBoard() const override { return true; }
    bool HasBottomBoard() const override { return true; }
    bool HasLeftSide() const override { return true; }
    bool HasRightSide() const override { return true; }
    double GetLeftSideThickness() const override { return 19; }
    double GetRightSideThickness() const override { return 19; }
    double GetTopBoardThickness() const override { return 19; }
    double GetBottomBoardThickness() const override { return 19; }
    char GetCornerJointKind(char) const override { return 'S'; }
    char GetInitialCornerKind(char) const override { return 'S'; }
    double GetTopDistanceFront() const override { return 0; }
    double GetTopDistanceBack() const override { return 0; }
    double GetBottomDistanceFront() const override { return 0; }
    double GetBottomDistanceBack() const override { return 0; }
    double ReadTopSetback() const override { return 0; }
    double ReadBottomSetback() const override { return 0; }
    void SetTopSetback(double) override {}
    void SetBottomSetback(double) override {}

private:
    MyTabCtrl fTabs;
};

class InsidePagesTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        env().programFolder = (SourceDir() / "data").string() + "/";
        ResetSingletonRegistry();
        ResetProgramFolders();
        SetUpProgramFolders();
        fSavedTemplates = ui::TemplateFolder();
        for (const auto& entry : fs::directory_iterator(SourceDir() / "Resources" / "dialogs"))
            fs::copy_file(entry.path(), fTemplates.path() / entry.path().filename());
        WriteFileBytes(fTemplates.path() / (std::to_string(kTestTemplate) + ".dlg"),
                       "dialog 0 0 720 420 0 \"Case\"\n"
                       "10738 tab tabstop 5 30 710 340 0 0\n"
                       "9042 combo droplist|tabstop 10 5 200 150 0 0\n"
                       "1 button defpush 540 385 75 22 19954 0 \"OK\"\n"
                       "2 button push 630 385 75 22 19304 0 \"Cancel\"\n");
        ui::SetTemplateFolder(fTemplates.native());
    }
    void TearDown() override
    {
        ui::SetTemplateFolder(fSavedTemplates);
        ReleaseProgramFolders();
        DestroyAllSingletons();
        UiFixture::TearDown();
    }
    // Runs the dialog on the page the maker builds; true for OK.
    template <class Page>
    bool Run(CabinetUnit& unit, std::function<void(Session&, Page&, InsideTestDialog&)> act)
    {
        InsideTestDialog dialog(&unit);
        dialog.makePage = [](InsideTestDialog* d) { return new Page(d); };
        driver().expect("#" + std::to_string(kTestTemplate), [&](Session& s) {
            act(s, *static_cast<Page*>(dialog.page), dialog);
        });
        last = {dialog.presetResets, dialog.stretchersUsed, dialog.toggles};
        const bool ok = dialog.DoModal() == ui::IDOK;
        last = {dialog.presetResets, dialog.stretchersUsed, dialog.toggles};
        return ok;
    }
    std::tuple<int, bool, std::vector<std::tuple<int, int, int>>> last;
    TempFolder fTemplates;
    std::string fSavedTemplates;
};

// ------------------------------------------------------------------------------------------------
// Stretchers

using S = CStretcherTab;

TEST_F(InsidePagesTest, StretcherClicksGoFlatTurnedAbsentAndTellTheConnectorsPage)
{
    CabinetUnit unit(false);
    unit.SetHasBackTraverse(true);
    unit.SetBackTraverseDepth(80);
    ASSERT_FALSE(Run<S>(unit, [&](Session& s, S& page, InsideTestDialog& d) {
        EXPECT_TRUE(s.visible(S::kFrontDepth));
        EXPECT_FALSE(s.enabled(S::kFrontDepth)) << "absent";
        EXPECT_FALSE(s.enabled(S::kFrontRecessTop));
        const int expected[] = {S::kFlat, S::kTurned, S::kAbsent};
        for (int state : expected) {
            s.click(S::kFrontStretcher);
            EXPECT_EQ(state, page.GetFrontState());
        }
        EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{0, 1, 1}, {1, 2, 1}, {2, 0, 1}}), d.toggles)
            << "old, new and the back's state";
        // Turned: the depth is edited below, the thickness above; flat the other way round.
        s.click(S::kFrontStretcher).click(S::kFrontStretcher);
        EXPECT_FALSE(s.visible(S::kFrontDepth));
        EXPECT_TRUE(s.visible(S::kFrontDepthTurned));
        EXPECT_TRUE(s.visible(S::kFrontThicknessTurned));
        EXPECT_FALSE(s.visible(S::kFrontThickness));
        EXPECT_TRUE(d.stretchersUsed);
        EXPECT_EQ(0, s.selected(kPresetPopup)) << "a click is a change";
        s.cancel();
    }));
    EXPECT_FALSE(unit.HasFrontTraverse()) << "Cancel keeps the unit's records";
    EXPECT_FALSE(unit.IsFrontTraverseRotated());
    EXPECT_TRUE(unit.HasBackTraverse());
}

TEST_F(InsidePagesTest, StretcherDepthZeroStoresAbsentAndATurnedOneKeepsItsTurn)
{
    // Flat with depth 0 is absent; turned with depth 0 stores present off, turned on, and opens turned.
    CabinetUnit unit(false);
    ASSERT_TRUE(Run<S>(unit, [&](Session& s, S&, InsideTestDialog&) {
        s.click(S::kFrontStretcher);  // flat
        s.set(S::kFrontDepth, "0");
        s.click(S::kBackStretcher).click(S::kBackStretcher);  // turned
        s.set(S::kBackDepthTurned, "0");
        s.set(S::kBackThicknessTurned, "22");
        s.ok();
    }));
    EXPECT_FALSE(unit.HasFrontTraverse());
    EXPECT_FALSE(unit.IsFrontTraverseRotated());
    EXPECT_FALSE(unit.HasBackTraverse());
    EXPECT_TRUE(unit.IsBackTraverseRotated());
    EXPECT_EQ(22.0, unit.GetBackTraverseThickness()) << "the turned view's thickness is stored";
    ASSERT_FALSE(Run<S>(unit, [&](Session& s, S& page, InsideTestDialog&) {
        EXPECT_EQ(S::kAbsent, page.GetFrontState());
        EXPECT_EQ(S::kTurned, page.GetBackState());
        EXPECT_EQ("22", s.text(S::kBackThicknessTurned).bytes());
        s.cancel();
    }));
    // A flat stretcher with its depth is present with its lengths.
    ASSERT_TRUE(Run<S>(unit, [&](Session& s, S&, InsideTestDialog&) {
        s.click(S::kFrontStretcher);
        s.set(S::kFrontDepth, "100");
        s.set(S::kFrontRecessFront, "5");
        s.set(S::kFrontLength, "2");
        s.ok();
    }));
    EXPECT_TRUE(unit.HasFrontTraverse());
    EXPECT_FALSE(unit.IsFrontTraverseRotated());
    EXPECT_EQ(100.0, unit.GetFrontTraverseDepth());
    EXPECT_EQ(5.0, unit.GetFrontTraverseRecessFront());
    EXPECT_EQ(2.0, unit.GetFrontTraverseLength());
}

TEST_F(InsidePagesTest, StretcherPresetsWriteTheirKeysAndMissingKeysGiveNoStretchers)
{
    CabinetUnit unit(false);
    unit.SetHasFrontTraverse(true);
    unit.SetFrontTraverseDepth(90);
    unit.SetFrontTraverseRotated(true);
    const fs::path file = fTemplates.path() / "Case.txt";
    ASSERT_FALSE(Run<S>(unit, [&](Session& s, S& page, InsideTestDialog& d) {
        EXPECT_EQ(S::kTurned, page.GetFrontState()) << "turned wins over present";
        {
            LWFileWriter writer;
            ASSERT_EQ(0, writer.Open(NativePath::FromNative(file.string())));
            page.WritePreferences(writer);
        }
        const std::string text = ReadFileBytes(file);
        for (const char* line : {"TFDepth:90", "TraversRotateFront:1", "TraversFront:1", "TraversBack:0"})
            EXPECT_NE(std::string::npos, text.find(line)) << line << "\n" << text;
        // A preset of another page only: both absent, lengths and thicknesses 0.
        WriteFileBytes(file, "RasterWeite:32\r\n");
        LWFileReader reader;
        ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
        page.ReadPreferences(reader);
        EXPECT_FALSE(page.HasAnyStretcher());
        EXPECT_FALSE(d.stretchersUsed);
        EXPECT_EQ(0.0, page.GetFrontDepth());
        EXPECT_EQ("0", s.text(S::kFrontThickness).bytes());
        s.cancel();
    }));
    EXPECT_TRUE(unit.IsFrontTraverseRotated()) << "reading a preset into the page changes no record";
}

TEST_F(InsidePagesTest, StretcherPageIsDisabledWhileTheDocumentDefaultsApply)
{
    CabinetUnit unit(false);
    ASSERT_FALSE(Run<S>(unit, [&](Session& s, S& page, InsideTestDialog& d) {
        d.documentDefaults = true;
        page.UpdateControls();
        for (int id : {int(S::kFrontRecessTop), int(S::kBackLength), int(S::kBackDepth)})
            EXPECT_FALSE(s.enabled(id)) << id;
        s.cancel();
    }));
}

// ------------------------------------------------------------------------------------------------
// Face frame

using F = CFaceFrameTab;

TEST_F(InsidePagesTest, FaceFrameWithoutAnyWidthIsStoredAsNone)
{
    CabinetUnit unit(false);
    unit.SetFaceFrameKind('H');
    ASSERT_TRUE(Run<F>(unit, [&](Session& s, F&, InsideTestDialog&) {
        EXPECT_EQ(1, s.checked(F::kOn));
        for (int id : {int(F::kWidthTop), int(F::kWidthBottom), int(F::kWidthLeft), int(F::kWidthRight)})
            s.set(id, "0");
        s.ok();
    }));
    EXPECT_EQ('N', unit.GetFaceFrameKind());
    // On again with rails 40: a page opened on 'N' reads the kind 'V'; the thickness goes to all four
    // values.
    ASSERT_TRUE(Run<F>(unit, [&](Session& s, F&, InsideTestDialog&) {
        EXPECT_EQ(0, s.checked(F::kOn));
        EXPECT_FALSE(s.enabled(F::kWidthTop));
        s.click(F::kOn);
        s.set(F::kWidthTop, "40").set(F::kWidthBottom, "40");
        s.set(F::kThickness, "22");
        s.ok();
    }));
    EXPECT_EQ('V', unit.GetFaceFrameKind());
    EXPECT_EQ(40.0, unit.GetFaceFrameWidthTop());
    EXPECT_EQ(22.0, unit.GetFaceFrameThicknessV());
    EXPECT_EQ(22.0, unit.GetFrontFrameThicknessH());
}

TEST_F(InsidePagesTest, FaceFrameKindRadiosSetTheCornersAndCornerClicksChooseTheRadio)
{
    CabinetUnit unit(false);
    unit.SetFaceFrameKind('H');
    unit.SetFaceFrameCornerTopLeft('X');  // a letter of an old preset
    ASSERT_FALSE(Run<F>(unit, [&](Session& s, F& page, InsideTestDialog&) {
        const struct {
            int radio;
            char corners;
        } radios[] = {{F::kRadioV, 'V'}, {F::kRadioG, 'G'}, {F::kRadioH, 'H'}};
        for (const auto& r : radios) {
            s.click(r.radio);
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(r.corners, page.GetCorner(c)) << r.radio;
        }
        // One corner turned: the corners differ, "each corner" is chosen; "each corner" keeps them.
        s.click(F::kCornerTopRight);
        EXPECT_EQ('V', page.GetCorner(F::kTR));
        EXPECT_EQ(1, s.checked(F::kRadioF));
        s.click(F::kRadioF);
        EXPECT_EQ('V', page.GetCorner(F::kTR));
        EXPECT_EQ('H', page.GetCorner(F::kTL));
        // Two more clicks bring it back: four equal letters choose their radio again.
        s.click(F::kCornerTopRight).click(F::kCornerTopRight);
        EXPECT_EQ('H', page.GetCorner(F::kTR));
        EXPECT_EQ(1, s.checked(F::kRadioH));
        // A corner beside a missing rail does not react.
        s.click(F::kTopRail);
        EXPECT_FALSE(page.HasPart(F::kTop));
        s.click(F::kCornerTopLeft);
        EXPECT_EQ('H', page.GetCorner(F::kTL));
        s.cancel();
    }));
    EXPECT_EQ('X', unit.GetFaceFrameCornerTopLeft()) << "Cancel keeps the unit's records";
    EXPECT_TRUE(unit.HasFaceFrameTop());
    // The unknown letter becomes 'H' on its first click.
    ASSERT_FALSE(Run<F>(unit, [&](Session& s, F& page, InsideTestDialog&) {
        EXPECT_EQ('X', page.GetCorner(F::kTL));
        s.click(F::kCornerTopLeft);
        EXPECT_EQ('H', page.GetCorner(F::kTL));
        s.cancel();
    }));
}

TEST_F(InsidePagesTest, FaceFrameDadoLengthIsEditedWhereTheKindSays)
{
    CabinetUnit unit(false);
    unit.SetFaceFrameKind('V');
    unit.SetFaceFrameAllowance(3);
    ASSERT_TRUE(Run<F>(unit, [&](Session& s, F&, InsideTestDialog&) {
        EXPECT_EQ("3", s.text(F::kAllowance).bytes());
        EXPECT_EQ("3", s.text(F::kAllowanceH).bytes()) << "both show the one value";
        EXPECT_TRUE(s.visible(F::kAllowance));
        EXPECT_TRUE(s.enabled(F::kAllowance));
        s.click(F::kRadioG);
        EXPECT_FALSE(s.enabled(F::kAllowance)) << "mitred";
        s.click(F::kRadioH);
        EXPECT_FALSE(s.visible(F::kAllowance));
        EXPECT_TRUE(s.visible(F::kAllowanceH));
        s.set(F::kAllowanceH, "5");
        s.ok();
    }));
    EXPECT_EQ('H', unit.GetFaceFrameKind());
    EXPECT_EQ(5.0, unit.GetFaceFrameAllowance());
}

TEST_F(InsidePagesTest, FaceFramePresetWithoutKeysGivesVerticalCornersAndAllParts)
{
    CabinetUnit unit(false);
    unit.SetFaceFrameKind('G');
    unit.SetHasFaceFrameLeft(false);
    const fs::path file = fTemplates.path() / "Case.txt";
    ASSERT_FALSE(Run<F>(unit, [&](Session& s, F& page, InsideTestDialog&) {
        {
            LWFileWriter writer;
            ASSERT_EQ(0, writer.Open(NativePath::FromNative(file.string())));
            page.WritePreferences(writer);
        }
        const std::string text = ReadFileBytes(file);
        for (const char* line : {"FaceFrame:G", "FaceFrameBreiteTop:60", "RahmenLinks:0", "FFEckeLinksOben:H"})
            EXPECT_NE(std::string::npos, text.find(line)) << line << "\n" << text;
        WriteFileBytes(file, "RasterWeite:32\r\n");
        LWFileReader reader;
        ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
        page.ReadPreferences(reader);
        EXPECT_EQ(1, s.checked(F::kOn));
        for (int radio : {int(F::kRadioH), int(F::kRadioV), int(F::kRadioG), int(F::kRadioF)})
            EXPECT_EQ(0, s.checked(radio)) << radio;
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ('V', page.GetCorner(c));
            EXPECT_TRUE(page.HasPart(c));
        }
        s.cancel();
    }));
}

}  // namespace
