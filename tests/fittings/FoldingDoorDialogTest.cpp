// The hinge dialog of a folding door on the sample catalogue: its two folding builds, the top and bottom
// runner panes (guide lists following the track and the door's opening side, the kinds each pane writes)
// and the centre hinge pane (count, positions and their start and end values), and the door dialog's
// hinge button choosing the build by the door's kind.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "fittings/doors/AnschlagTabView.h"
#include "fittings/doors/BaenderDetailView.h"
#include "fittings/doors/BaenderDialog.h"
#include "fittings/doors/BaenderPresets.h"
#include "model/unit/FittingList.h"
#include "fittings/doors/FuehrungTabView.h"
#include "fittings/doors/MittelscharnierTabView.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/frontpanels/CDoorDoorTab.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"

namespace {

// Records are filed under this component code together with the door's id. AddRecord and the Find
// call further down use the same pair, so changing one of them alone would leave the lookup empty.
constexpr uint32_t kDoor = hingepresets::kDoorCode;
using Top = FuehrungObenTabView;
using Bottom = FuehrungUntenTabView;
using Centre = MittelscharnierTabView;
using CentreDetails = MittelscharnierDetailView;

// Holds one unit with a single door node. The unit outlives each dialog, so records written by one
// Run are still there for the next Run of the same test; a test that needs an empty list has to
// clear it.
class FoldingDoorDialogTest : public FittingsCatalogueFixture {
protected:
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        // A skip in the base SetUp returns from that function only, so it has to be asked for here
        // before the rest is prepared.
        if (IsSkipped())
            return;
        // The dialog settings are written into an existing folder only; without it the tests that
        // read the settings back would find nothing.
        CreateFolderPath(GetDialogPreferencesPath(""));
        fNode.SetId(11);
        // The height of 950 matters: it gives the door three centre hinges by default, which the
        // position tests count on.
        fNode.SetOutline(Extended2DPoly(500, 950, 1));
        FrontElement& e = fNode.GetDoor();
        e.SetState(1);
        // Run names the build itself, so this letter matters to the door dialog test at the end,
        // where the dialog has to find the fixed folding build from the door.
        e.SetTypeCode('c');
        e.SetHingeSide('l');
        fUnit.SetHasHoleRow32(true);
    }
    FittingList& Fittings() { return fUnit.GetFittings()->GetList(); }
    // Takes the catalogue id and the order number separately: the record text shows the first
    // (FT-3000), while the lists find and report their rows by the second (NB-FT3000). The blank
    // side is the one Find is called with later.
    void AddRecord(int16_t kind, const char* article, const char* order, const char* supplier)
    {
        FittingRecord r;
        r.SetFromCatalogue(article, kDoor, 11, ' ', kind, order, supplier);
        Fittings().Add(r);
    }
    // kind/article of every record, in list order.
    std::string Records()
    {
        std::string text;
        for (int16_t i = 0; i < Fittings().GetCount(); ++i) {
            const FittingRecord& r = *Fittings().GetAt(i);
            text += (i ? "|" : "") + std::to_string(r.GetFittingKind()) + "/" + r.GetArticleId().bytes();
        }
        return text;
    }
    // Builds the dialog (fixed: with the hinge pane) and runs it with the callback; true on OK.
    bool Run(bool fixed, bool pair, int32_t side, const std::function<void(ui::Session&, BaenderDialog&)>& drive)
    {
        // The fixed arguments are leaf code 0, the single door, and an angle of 90. Only the pair
        // flag and the opening side vary: side 1 turns off the left guide lists and side 2 the
        // right ones.
        BaenderDialog dialog(&fUnit, &fNode, kDoor, 0, 90, BaenderDialog::kUsage, pair, side);
        if (fixed)
            dialog.BuildFixedFold(16);
        else
            dialog.BuildFreeFold();
        // The callback has to be registered before Run, which plays it while the dialog is open.
        // Capturing by reference is enough, because the dialog and the callback both live until
        // Run returns.
        fUi->driver().expect("BaenderDialog", [&](ui::Session& s) { drive(s, dialog); });
        return dialog.Run();
    }
    // The tab of a pane: the fixed build has the hinge pane first.
    static int Tab(bool fixed, int pane) { return pane + (fixed ? 1 : 0); }

    CabinetUnit fUnit;
    FrontNode fNode;
};

TEST_F(FoldingDoorDialogTest, TheFoldingBuildsHoldTheirPanesInTabOrder)
{
    BaenderDialog free(&fUnit, &fNode, kDoor, 0, 90, BaenderDialog::kUsage, false, 1);
    free.BuildFreeFold();
    // Stops the test before the indexing below could reach past the end of the panes.
    ASSERT_EQ(3u, free.GetPanes().size());
    EXPECT_EQ(nullptr, free.GetHingePane());
    EXPECT_NE(nullptr, dynamic_cast<Top*>(free.GetPanes()[0]));
    EXPECT_NE(nullptr, dynamic_cast<Bottom*>(free.GetPanes()[1]));
    EXPECT_NE(nullptr, dynamic_cast<Centre*>(free.GetPanes()[2]));
    EXPECT_EQ("BaenderDialogFreeFold.txt", free.GetSettingsFile().bytes());

    const bool confirmed = Run(true, false, 2, [](ui::Session& s, BaenderDialog& d) {
        ASSERT_EQ(4u, d.GetPanes().size());
        // With the hinge pane at index 0 the runner and centre panes each move up by one, which is
        // the shift Tab() adds.
        EXPECT_EQ(d.GetHingePane(), d.GetPanes()[0]);
        EXPECT_NE(nullptr, dynamic_cast<Top*>(d.GetPanes()[1]));
        EXPECT_NE(nullptr, dynamic_cast<Bottom*>(d.GetPanes()[2]));
        EXPECT_NE(nullptr, dynamic_cast<Centre*>(d.GetPanes()[3]));
        EXPECT_TRUE(s.visible(BaenderDialog::kTabControl));
        s.tab(BaenderDialog::kTabControl, 1);
        EXPECT_FALSE(s.enabled(Top::kIds.leftList)) << "no track: both guide lists are empty and disabled";
        EXPECT_FALSE(s.enabled(Top::kIds.rightList));
        s.cancel();
    });
    EXPECT_FALSE(confirmed);
    // The settings are written although the dialog was cancelled; only the fitting records depend
    // on OK.
    EXPECT_TRUE(FileExists(GetDialogPreferencesPath("BaenderDialogFixedFold.txt")));
}

TEST_F(FoldingDoorDialogTest, TheOpeningSideDisablesItsGuideListUnlessThePairFlagIsSet)
{
    // Without the pair flag, side 1 leaves only the right list enabled and side 2 only the left.
    // Sides 0, 3 and 4 leave both on, and so does the pair flag with side 1 or 2.
    const struct {
        bool pair;
        int32_t side;
        bool left, right;
    } cases[] = {
        {false, 1, false, true}, {false, 2, true, false}, {false, 0, true, true}, {false, 3, true, true},
        {false, 4, true, true},  {true, 1, true, true},   {true, 2, true, true},
    };
    for (const auto& c : cases)
        Run(false, c.pair, c.side, [&](ui::Session& s, BaenderDialog&) {
            // A track has to be chosen first: without one both guide lists are disabled whatever
            // the side, and the check would say nothing about the opening side.
            s.select(Top::kIds.trackList, 0);
            EXPECT_EQ(c.left, s.enabled(Top::kIds.leftList)) << c.pair << " side " << c.side;
            EXPECT_EQ(c.right, s.enabled(Top::kIds.rightList)) << c.pair << " side " << c.side;
            // In the free build tab 1 is the bottom pane, which must follow the same side rule as
            // the top one.
            s.tab(BaenderDialog::kTabControl, 1);
            s.select(Bottom::kIds.trackList, 0);
            EXPECT_EQ(c.left, s.enabled(Bottom::kIds.leftList)) << c.pair << " side " << c.side;
            EXPECT_EQ(c.right, s.enabled(Bottom::kIds.rightList)) << c.pair << " side " << c.side;
            s.cancel();
        });
    EXPECT_EQ("", Records()) << "cancel writes nothing";
}

TEST_F(FoldingDoorDialogTest, BothRunnerPanesWriteTheirKindsSideBySideAndNoSelectionWritesNothing)
{
    // In the free build OK goes through with nothing selected, unlike in the fixed build, whose
    // hinge pane asks for a hinge and its plate.
    ASSERT_TRUE(Run(false, false, 0, [](ui::Session& s, BaenderDialog&) { s.ok(); }));
    EXPECT_EQ("", Records());
    // A top-only track of a supplier of its own, in no bottom pane.
    db().Exec("INSERT INTO foldingtracks (id, top_bottom_both) VALUES ('FT-9', 'o')");
    // Aalberg would sort directly after "All Suppliers", so a bottom popup that wrongly took in
    // top-only tracks would show it at once in the comparison below.
    db().Exec("INSERT INTO foldingtracks_sales (id, description, supplier, supplier_id) VALUES "
              "('FT-9', 'Top only', 'Aalberg', 'AA-9')");

    ASSERT_TRUE(Run(false, false, 0, [](ui::Session& s, BaenderDialog& d) {
        // The cast is unchecked and relies on the pane order of the free build, which the first
        // test verifies with dynamic_cast.
        auto& top = *static_cast<Top*>(d.GetPanes()[0]);
        // The bottom pane's suppliers: those of bottom tracks, once, sorted after "All Suppliers".
        std::string suppliers;
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        for (int16_t i = 0; i < L.GetChoiceCount(d.GetDialogId(), Bottom::kIds.supplierPopup); ++i)
            suppliers += (i ? "|" : "") + L.GetChoiceText(d.GetDialogId(), Bottom::kIds.supplierPopup, i).bytes();
        // The popup text carries the ampersand doubled; the supplier's name itself has a single
        // one.
        EXPECT_EQ("All Suppliers|Holm && Sohn|Nordbeschlag", suppliers);
        // Row 0 is HS-FT2000 even with the added track in the catalogue, as the stored 23/FT-2000
        // shows. Its group offers one guide for each side.
        s.select(Top::kIds.trackList, 0);
        EXPECT_EQ("HS-FG1", Column(top.LeftList()));
        EXPECT_EQ("HS-FG2", Column(top.RightList()));
        s.select(Top::kIds.leftList, 0);
        s.select(Top::kIds.rightList, 0);
        s.tab(BaenderDialog::kTabControl, 1);
        s.select(Bottom::kIds.trackList, 0);
        s.select(Bottom::kIds.leftList, 0);
        s.select(Bottom::kIds.rightList, 0);
        s.ok();
    }));
    // Both panes store the same two guides, so only the kind tells them apart: 25 and 26 are the
    // top left and right guide, 27 and 28 the bottom ones, 23 and 24 the tracks. Each pane writes
    // its guides before its track, and the top pane comes first.
    EXPECT_EQ("25/FG-1|26/FG-2|23/FT-2000|27/FG-1|28/FG-2|24/FT-2100", Records());
}

TEST_F(FoldingDoorDialogTest, EachRunnerListKeepsItsChosenRowInTheSettings)
{
    ASSERT_TRUE(Run(false, false, 0, [](ui::Session& s, BaenderDialog& d) {
        auto& top = *static_cast<Top*>(d.GetPanes()[0]);
        s.select(Top::kIds.trackList, 0);
        // Makes sure row 0 exists before it is selected. A failing ASSERT leaves only this
        // callback, not the test around it.
        ASSERT_EQ(1, top.RightList().GetRowCount());
        s.select(Top::kIds.leftList, 0);
        s.select(Top::kIds.rightList, 0);
        s.ok();
    }));
    DialogPreferencesReader reader(BaenderDialog::kFreeFoldSettings);
    // The three lists share one settings file and one key ending, so their prefixes have to differ
    // or one list would overwrite another's row.
    for (const char* prefix : {Top::kIds.trackPrefix, Top::kIds.leftPrefix, Top::kIds.rightPrefix}) {
        SCOPED_TRACE(prefix);
        // The default of -5 is neither the chosen row 0 nor the -1 of an empty selection, so a
        // missing key cannot pass as a stored one.
        EXPECT_EQ(0, reader.GetShort(TXString(prefix) + "ObjectListSelection", -5));
    }
}

TEST_F(FoldingDoorDialogTest, AnotherTrackRefillsTheGuidesAndKeepsAStoredGuideOnlyWhenListed)
{
    // The stored track's group lists NB-FG4 and the group of HS-FT2000 does not, so switching
    // between the two tracks takes the stored guide out of the list and back in.
    AddRecord(23, "FT-3000", "NB-FT3000", "Nordbeschlag");
    AddRecord(25, "FG-4", "NB-FG4", "Nordbeschlag");
    Run(false, false, 2, [](ui::Session& s, BaenderDialog& d) {
        auto& top = *static_cast<Top*>(d.GetPanes()[0]);
        EXPECT_EQ("NB-FT3000", top.TrackList().GetSelectedId().bytes()) << "the stored track";
        EXPECT_EQ("NB-FG4", Column(top.LeftList()));
        EXPECT_EQ("NB-FG4", top.LeftList().GetSelectedId().bytes()) << "the stored guide";
        // NB-FG4 suits both sides, but the record is of kind 25, the left guide, so the right list
        // must not select it.
        EXPECT_EQ(-1, top.RightList().GetSelectedRow());
        s.select(Top::kIds.trackList, top.TrackList().FindRowById("HS-FT2000"));
        EXPECT_EQ("HS-FG1", Column(top.LeftList()));
        EXPECT_EQ(-1, top.LeftList().GetSelectedRow()) << "the stored guide is not listed";
        s.select(Top::kIds.leftList, 0);
        s.select(Top::kIds.trackList, top.TrackList().FindRowById("NB-FT3000"));
        // The list goes back to the guide stored for the door, not to HS-FG1, which was picked in
        // between.
        EXPECT_EQ("NB-FG4", top.LeftList().GetSelectedId().bytes()) << "listed again: selected again";
        s.cancel();
    });
}

// The issue of both builds: the door's earlier guide gives way to the new one, whichever build stores it.
TEST_F(FoldingDoorDialogTest, ChangingAGuideStoresTheNewGuideOnlyInEitherBuild)
{
    for (const bool fixed : {false, true}) {
        // Removes what the free build stored, so that the fixed build starts from the same three
        // records.
        Fittings().Clear();
        AddRecord(23, "FT-3000", "NB-FT3000", "Nordbeschlag");
        AddRecord(25, "FG-4", "NB-FG4", "Nordbeschlag");
        AddRecord(21, "FH-35", "NB-FH35", "Nordbeschlag");
        ASSERT_TRUE(Run(fixed, false, 2, [fixed](ui::Session& s, BaenderDialog& d) {
            auto& top = *static_cast<Top*>(d.GetPanes()[Tab(fixed, 0)]);
            if (fixed) {
                // The hinge pane lets OK through only with a hinge and its plate.
                s.select(AnschlagTabView::kSupplierPopup, "Nordbeschlag");
                s.select(AnschlagTabView::kHingeList, 0);
                s.select(AnschlagTabView::kPlateList, 0);
            }
            s.tab(BaenderDialog::kTabControl, Tab(fixed, 0));
            s.select(Top::kIds.trackList, top.TrackList().FindRowById("HS-FT2000"));
            s.select(Top::kIds.leftList, 0);
            s.tab(BaenderDialog::kTabControl, Tab(fixed, 2));
            auto& centre = *static_cast<Centre*>(d.GetPanes()[Tab(fixed, 2)]);
            // Replaces the stored FH-35, so the record of kind 21 is checked for the same exchange
            // as track and guide.
            s.select(Centre::kList, centre.GetList().FindRowById("HS-FH26"));
            s.ok();
        })) << fixed;
        // None of the three old articles may remain beside its successor. The fixed build puts
        // plate and hinge in front because its hinge pane is the first to write; kinds 24, 26, 27
        // and 28 are absent as nothing was chosen for them.
        EXPECT_EQ(std::string(fixed ? "9/MP-0-NB|2/HI-110|" : "") + "25/FG-1|23/FT-2000|21/FH-26", Records())
            << (fixed ? "fixed" : "free");
    }
}

TEST_F(FoldingDoorDialogTest, TheCentreHingeCountAndPositionsFollowTheDoorAndTheStartAndEndValues)
{
    // 950 mm high without record: three hinges at the default start and end.
    ASSERT_TRUE(Run(false, false, 1, [](ui::Session& s, BaenderDialog& d) {
        auto& centre = *static_cast<Centre*>(d.GetPanes()[2]);
        s.tab(BaenderDialog::kTabControl, 2);
        EXPECT_EQ(3, centre.GetDetails().GetCount());
        // The text holds the start value, a 0 for each hinge in between and the end value: three
        // hinges give 100 0 -100, five give 100 0 0 0 -100.
        EXPECT_EQ("100 0 -100", s.text(CentreDetails::kPositionsItem).bytes());
        EXPECT_FALSE(s.enabled(CentreDetails::kGroup)) << "nothing selected";
        s.select(Centre::kList, centre.GetList().FindRowById("NB-FH35"));
        EXPECT_TRUE(s.enabled(CentreDetails::kGroup));
        EXPECT_EQ("Folding hinge 35", s.text(CentreDetails::kDescriptionItem).bytes());
        s.set(CentreDetails::kCountItem, 5);
        EXPECT_EQ("100 0 0 0 -100", s.text(CentreDetails::kPositionsItem).bytes());
        s.set(CentreDetails::kCountItem, 1);
        // A count of 1 still shows both the start and the end value.
        EXPECT_EQ("100 -100", s.text(CentreDetails::kPositionsItem).bytes());
        s.set(CentreDetails::kCountItem, 3);
        // The positions have to be typed after the count, since setting the count writes the text
        // anew.
        s.set(CentreDetails::kPositionsItem, "120 0 -110");
        s.ok();
    }));
    const FittingRecord* stored = Fittings().Find(kDoor, 11, ' ', 21);
    ASSERT_NE(nullptr, stored);
    EXPECT_EQ("FH-35", stored->GetArticleId().bytes()) << "the catalogue id, not the order number";
    EXPECT_EQ(3, stored->GetQuantity());
    EXPECT_EQ("120 0 -110", stored->GetPositionsText().bytes());
    {
        DialogPreferencesReader reader(BaenderDialog::kFreeFoldSettings);
        // Start and end value are the first and last of the typed positions 120 0 -110; they are
        // kept in the settings apart from the door's record.
        EXPECT_EQ("120", reader.GetText("StartWertAbstand", "").bytes());
        EXPECT_EQ("-110", reader.GetText("EndWertAbstand", "").bytes());
    }

    // The record's count and positions come back; a stored order number as article id is still selected.
    Fittings().GetAt(0)->SetArticleId("NB-FH35");
    Run(false, false, 1, [](ui::Session& s, BaenderDialog& d) {
        auto& centre = *static_cast<Centre*>(d.GetPanes()[2]);
        EXPECT_EQ("NB-FH35", centre.GetList().GetSelectedId().bytes());
        EXPECT_EQ("120 0 -110", s.text(CentreDetails::kPositionsItem).bytes());
        s.cancel();
    });

    // Without a record the saved start and end values place the hinges.
    {
        // 70 and -90 differ from the default 100 and -100 and from the 120 and -110 saved before,
        // so the positions shown below can only come from this file.
        DialogPreferencesWriter writer(BaenderDialog::kFreeFoldSettings, false);
        writer.SetText("StartWertAbstand", "70");
        writer.SetText("EndWertAbstand", "-90");
    }
    // A stored record's own positions would be shown instead of the saved values, so it has to go
    // first.
    Fittings().Clear();
    Run(false, false, 1, [](ui::Session& s, BaenderDialog&) {
        EXPECT_EQ("70 0 -90", s.text(CentreDetails::kPositionsItem).bytes());
        s.cancel();
    });
}

TEST_F(FoldingDoorDialogTest, TheDoorKindChoosesTheBuild)
{
    // Kinds 4 and 5 take the fixed fold, 6 and 7 the free one. The neighbours 3 and 8 and the
    // negative kind check that everything tested outside that range falls back to hinges only.
    const struct {
        int32_t kind;
        HingeDialogBuild build;
    } cases[] = {
        {4, HingeDialogBuild::FixedFold}, {5, HingeDialogBuild::FixedFold}, {6, HingeDialogBuild::FreeFold},
        {7, HingeDialogBuild::FreeFold},  {2, HingeDialogBuild::HingesOnly}, {3, HingeDialogBuild::HingesOnly},
        {-1, HingeDialogBuild::HingesOnly}, {8, HingeDialogBuild::HingesOnly},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.build, HingeDialogBuildForDoorKind(c.kind)) << c.kind;
}

// The door dialog of a unit's fixed folding door hinged on the right: its hinge button opens the four
// panes; hinge, plate, top track, left guide and centre hinge are stored for the door.
TEST_F(FoldingDoorDialogTest, TheDoorDialogsHingeButtonOpensTheFixedFoldingBuild)
{
    // Replaces the left side given in SetUp. The dialog is to derive its opening side from the
    // door here, which shows in the disabled right guide list.
    fNode.GetDoor().SetHingeSide('r');
    fUi->driver().expect("OneDoorDialogNew", [](ui::Session& s) {
        s.check(CDoorDoorTab::kSecondHinge, 1);
        s.click(CDoorDoorTab::kSecondHingeButton);
        s.ok();
    });
    // The hinge dialog opens from the button click while the door dialog's callback is still
    // running, so both callbacks have to be registered before DoModal.
    fUi->driver().expect("BaenderDialog", [](ui::Session& s) {
        EXPECT_TRUE(s.visible(BaenderDialog::kTabControl));
        s.select(AnschlagTabView::kSupplierPopup, "Nordbeschlag");
        s.select(AnschlagTabView::kHingeList, 0);
        s.select(AnschlagTabView::kPlateList, 0);
        s.tab(BaenderDialog::kTabControl, 1);
        s.select(Top::kIds.trackList, 0);
        EXPECT_FALSE(s.enabled(Top::kIds.rightList)) << "the door opens on the right";
        s.select(Top::kIds.leftList, 0);
        // Tab 3 is the centre hinge pane in the fixed build. The bottom pane at tab 2 is passed
        // over, so no record of kinds 24, 27 or 28 is expected.
        s.tab(BaenderDialog::kTabControl, 3);
        s.select(Centre::kList, 0);
        s.set(CentreDetails::kCountItem, 3);
        s.ok();
    });
    // The dialog gets only the address of this outline, so it is declared before the dialog and
    // outlives it; its size is that of the door node.
    Extended2DPoly outline(500, 950, 1);
    OneDoorDialogNew dialog(nullptr, nullptr, &outline, &fNode, &fUnit);
    EXPECT_EQ(1, int(dialog.DoModal()));
    std::string kinds;
    for (int16_t i = 0; i < Fittings().GetCount(); ++i)
        kinds += (i ? " " : "") + std::to_string(Fittings().GetAt(i)->GetFittingKind());
    // Plate and hinge come first, then the left guide, its track and the centre hinge. Kind 26 is
    // missing because the right guide list was disabled.
    EXPECT_EQ("9 2 25 23 21", kinds) << Records();
}

}  // namespace
