// The door dialog's hinges on the sample catalogue: the hinge buttons open the hinge dialog for their leaf,
// the hinge follows the leaves, sets the catalogue no longer offers go as the door changes, the door
// favourite carries the sets and reads them back, and symbols brought in during the dialog go on OK.

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "core/files/FileOperations.h"
#include "core/files/FolderFiles.h"
#include "core/files/ProgramFolders.h"
#include "fittings/doors/AnschlagTabView.h"
#include "fittings/doors/BaenderDetailView.h"
#include "fittings/doors/BaenderPresets.h"
#include "fittings/hardware/GrundplatteBrowsers.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"
#include "unitdialogs/frontpanels/CDoorDoorTab.h"
#include "unitdialogs/frontpanels/OneDoorDialogNew.h"

namespace {

using Page = CDoorDoorTab;
constexpr uint32_t kDoor = hingepresets::kDoorCode;

class DoorHingesTest : public FittingsCatalogueFixture {
protected:
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        if (IsSkipped())
            return;
        CreateFolderPath(GetFavoritesFilePath(""));
        NewDoor();
    }
    void NewDoor()
    {
        fUnit = std::make_unique<CabinetUnit>();
        fUnit->SetHasHoleRow32(true);
        fNode = std::make_unique<FrontNode>();
        fNode->SetId(11);
        FrontElement& e = fNode->GetDoor();
        e.SetState(1);
        e.SetTypeCode('a');
        e.SetHingeSide('l');
        e.SetOpeningAngle1(90);
    }
    FittingList& Fittings() { return fUnit->GetFittings()->GetList(); }
    std::string Records()
    {
        std::string text;
        for (int16_t i = 0; i < Fittings().GetCount(); ++i) {
            const FittingRecord& r = *Fittings().GetAt(i);
            text += (i ? "|" : "") + std::to_string(r.GetFittingKind()) + "/" + std::to_string(r.GetComponentId()) +
                    "/" + r.GetArticleId().bytes() + "/" + std::to_string(r.GetQuantity()) + "/" +
                    r.GetPositionsText().bytes() + "/" + FormatCupDistance(r.GetD27()).bytes();
        }
        return text;
    }
    // The next hinge dialog picks HI-110 of Nordbeschlag with its plate, cup distance 6 and 3 hinges.
    void ExpectHingePick()
    {
        fUi->driver().expect("BaenderDialog", [](ui::Session& s) {
            s.select(AnschlagTabView::kSupplierPopup, "Nordbeschlag");
            s.select(AnschlagTabView::kHingeList, 0);
            s.select(AnschlagTabView::kPlateList, 0);
            s.select(BaenderDetailView::kCupDistancePopup, "6.000mm");
            s.set(BaenderDetailView::kCountItem, 3);
            s.ok();
        });
    }
    // Runs the door dialog (the defaults variant with a preset name); pick: its hinge dialog opens once, as
    // ExpectHingePick or, given, as hinge drives it.
    int Run(const std::function<void(ui::Session&)>& drive, const char* presetName = nullptr, bool pick = false,
            const std::function<void(ui::Session&)>& hinge = nullptr)
    {
        fUi->driver().expect(presetName ? "OneDoorDialogDocPref" : "OneDoorDialogNew",
                             [&](ui::Session& s) { drive(s); });
        if (hinge)
            fUi->driver().expect("BaenderDialog", hinge);
        else if (pick)
            ExpectHingePick();
        Extended2DPoly outline(600, 720, 1);
        std::unique_ptr<OneDoorDialogNew> dialog;
        if (presetName)
            dialog = std::make_unique<OneDoorDialogDocPref>(nullptr, nullptr, TXString(presetName), &outline,
                                                            fNode.get(), fUnit.get());
        else
            dialog = std::make_unique<OneDoorDialogNew>(nullptr, nullptr, &outline, fNode.get(), fUnit.get());
        return int(dialog->DoModal());
    }
    int Count(int32_t id) { return Fittings().CountMatching(kDoor, id, FittingList::kAnySide); }

    std::unique_ptr<CabinetUnit> fUnit;
    std::unique_ptr<FrontNode> fNode;
};

TEST_F(DoorHingesTest, TheHingeButtonPicksTheLeafsHingeWhichFollowsTheLeavesAndUnfittingSetsGo)
{
    const int32_t second = 11 + Page::kSecondLeafOffset;
    EXPECT_EQ(1, Run(
                     [&](ui::Session& s) {
        EXPECT_FALSE(s.enabled(Page::kSecondHingeButton)) << "the box comes first";
        s.check(Page::kSecondHinge, 1);
        s.click(Page::kSecondHingeButton);
        EXPECT_EQ(TXString("Hinge 110 degrees"), s.text(Page::kSecondHingeText));
        s.click(Page::kTwoDoors);
        EXPECT_EQ(2, Count(second)) << "the second leaf takes hinge and plate";
        s.click(Page::kOneDoor);
        EXPECT_EQ(0, Count(second));
        s.ok();
                     },
                     nullptr, true));
    EXPECT_EQ("9/11/MP-0-NB/3/100 0 -100/6.000|2/11/HI-110/3/100 0 -100/6.000", Records());

    // A set the catalogue does not offer goes as soon as the door changes; the offered one stays.
    FittingRecord unknown;
    unknown.SetFromCatalogue("X", kDoor, second, ' ', 2, "", "");
    Fittings().Add(unknown);
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        s.click(Page::kHingeRight);
        EXPECT_EQ(0, Count(second));
        EXPECT_EQ(2, Count(11));
        s.click(Page::kTwoDoors);
        EXPECT_EQ(2, Count(second));
        s.click(Page::kSliding);
        EXPECT_EQ(0, Count(11)) << "a sliding door takes no hinges";
        s.cancel();
    }));
}

// The first leaf's button of a pair of doors: its hinge set goes onto the first leaf and, while the second
// has none, onto the second too with its box ticked.
TEST_F(DoorHingesTest, TheFirstLeafsButtonPicksItsHingeAndCopiesItToTheBareSecondLeaf)
{
    const int32_t second = 11 + Page::kSecondLeafOffset;
    EXPECT_EQ(1, Run(
                     [&](ui::Session& s) {
        s.click(Page::kTwoDoors);
        EXPECT_FALSE(s.enabled(Page::kFirstHingeButton)) << "the box comes first";
        s.check(Page::kFirstHinge, 1);
        EXPECT_EQ(0, s.checked(Page::kSecondHinge));
        s.click(Page::kFirstHingeButton);
        EXPECT_EQ("Hinge 110 degrees", s.text(Page::kFirstHingeText).bytes());
        EXPECT_EQ(2, Count(11)) << "the first leaf takes hinge and plate";
        EXPECT_EQ(2, Count(second)) << "and the bare second leaf a copy";
        EXPECT_EQ(1, s.checked(Page::kSecondHinge));
        EXPECT_EQ("Hinge 110 degrees", s.text(Page::kSecondHingeText).bytes());
        s.ok();
                     },
                     nullptr, true));
    const std::string records = Records();
    EXPECT_NE(std::string::npos, records.find("2/11/HI-110/3/")) << records;
    EXPECT_NE(std::string::npos, records.find("2/" + std::to_string(second) + "/HI-110/3/")) << records;
}

// The hinge dialog lists what fits the door's overlay on its hinge side: the side's board less the gap for a
// door laid on it; a door set in takes the overlay 0, the catalogue having no plate for one. The sample
// catalogue's plates fit overlays 0 to 1, 6 to 8 (doors meeting on a middle side) and 16 to 18.
TEST_F(DoorHingesTest, TheHingeDialogOffersTheHingesOfTheDoorsOverlay)
{
    const struct {
        char type, side;
        double board, gap;
        const char* shown;  // the plate pane's overlay
        bool offered;
    } cases[] = {
        {'a', 'l', 19, 2, "17mm", true},  // the sample kitchen's doors
        {'a', 'r', 19, 3, "16mm", true},
        {'a', 'l', 19, 10, "", false},  // nothing to show without a hinge
        {'z', 'l', 19, 2, "0mm", true},
    };
    for (const auto& c : cases) {
        NewDoor();
        FrontElement& e = fNode->GetDoor();
        e.SetTypeCode(c.type);
        e.SetHingeSide(c.side);
        e.SetGapsAll(c.gap, c.gap, c.gap, c.gap, c.gap);
        fNode->SetFirstSideDimension(c.board);
        fNode->SetSecondSideDimension(c.board);
        std::string shown;
        int selected = -2;
        Run(
            [&](ui::Session& s) {
            s.check(Page::kSecondHinge, 1);
            s.click(Page::kSecondHingeButton);
            s.cancel();
            },
            nullptr, true, [&](ui::Session& s) {
            selected = s.selected(AnschlagTabView::kHingeList);
            shown = s.text(GrundPlatteDetailView::kOverlayItem).bytes();
            s.cancel();
        });
        EXPECT_EQ(c.shown, shown) << c.type << c.gap;
        EXPECT_EQ(c.offered, selected >= 0) << c.type << c.gap;
    }
}

// A side the door overlays further than any hinge of the catalogue reaches (the sample's take 18 at most)
// would drop its hinge set with none to take its place: the click is told and taken back, and the door keeps
// its side and its hinges. A side a hinge reaches takes the click and keeps the set.
TEST_F(DoorHingesTest, AHingeSideNoHingeReachesIsRefusedAndTheDoorKeepsItsHinges)
{
    const struct {
        double right;  // the board on the right, the door's gap 2 off its edge
        bool refused;
    } cases[] = {{19, false}, {45, true}};
    for (const auto& c : cases) {
        NewDoor();
        fNode->SetOutline(Extended2DPoly(600, 720, 1));
        fNode->GetDoor().SetGapsAll(2, 2, 2, 2, 2);
        fNode->SetFirstSideDimension(19);
        fNode->SetSecondSideDimension(c.right);
        EXPECT_EQ(1, Run(
                         [&](ui::Session& s) {
            s.check(Page::kSecondHinge, 1);
            s.click(Page::kSecondHingeButton);
            s.ok();
                         },
                         nullptr, true));
        ASSERT_EQ(2, Count(11)) << "HI-110 and its plate on the left, overlaid 17";
        const size_t before = alerts().Records().size();
        int left = -1;
        EXPECT_EQ(1, Run([&](ui::Session& s) {
            s.click(Page::kHingeRight);
            left = s.checked(Page::kHingeLeft);
            s.ok();
        }));
        ASSERT_EQ(c.refused ? before + 1 : before, alerts().Records().size()) << c.right;
        if (c.refused) {
            EXPECT_NE(std::string::npos,
                      alerts().Records().back().text.bytes().find(
                          "hangs its door over its hinge side by 43: no hinge of the catalogue takes so large an overlay"))
                << alerts().Records().back().text.bytes();
        }
        EXPECT_EQ(c.refused ? 1 : 0, left) << c.right;
        EXPECT_EQ(c.refused ? 'l' : 'r', fNode->GetDoor().GetHingeSide()) << c.right;
        EXPECT_EQ(2, Count(11)) << c.right;
    }
}

// The document's door defaults keep the hinge set of the favourite read into them (their page offers no
// hinge of its own): saved as it was read, and a fresh door reads it back.
TEST_F(DoorHingesTest, TheDoorFavouriteCarriesTheHingeSetAndReadsItBack)
{
    std::ofstream(NativePath::ToNative(GetFavoritesFilePath("Door.txt")), std::ios::binary)
        << "AnzahlTueren:1\r\nBeschlagseite:1\r\nBaenderArtikelNr Rechts:HI-110\r\nBaenderBestellNr Rechts:NB-HI110\r\n"
           "BaenderLieferant Rechts:Nordbeschlag\r\nBaenderAnzahl Rechts:3\r\nBaenderAbstand Rechts:100 0 -100\r\n"
           "GrundplatteArtikelNr Rechts:MP-0-NB\r\nGrundplatteBestellNr Rechts:NB-MP0\r\n"
           "GrundplatteLieferant Rechts:Nordbeschlag\r\nGrundplatteAnzahl Rechts:3\r\nGrundplatteTopfAbstand Rechts:6\r\n";
    EXPECT_EQ(1, Run(
                     [&](ui::Session& s) {
                         EXPECT_EQ(1, s.checked(Page::kSecondHinge));
                         EXPECT_EQ(TXString("Hinge 110 degrees"), s.text(Page::kSecondHingeText));
                         s.ok();
                     },
                     "Default Favorite"));
    LWDefaultsReader reader(TXString("Door.txt"), false);
    ASSERT_TRUE(reader.IsLoaded());
    EXPECT_EQ(TXString("HI-110"), reader.GetText("BaenderArtikelNr Rechts"));
    EXPECT_EQ(TXString("100 0 -100"), reader.GetText("BaenderAbstand Rechts"));
    EXPECT_EQ(TXString("MP-0-NB"), reader.GetText("GrundplatteArtikelNr Rechts"));
    EXPECT_EQ(6, reader.GetDimension("GrundplatteTopfAbstand Rechts"));
    EXPECT_EQ(TXString(""), reader.GetText("BaenderArtikelNr Links")) << "a single door: empty left keys";

    // A fresh door reads the set back as it was written (the loader puts the hinge first).
    NewDoor();
    EXPECT_EQ(1, Run([&](ui::Session& s) { s.ok(); }, "Default Favorite"));
    EXPECT_EQ("2/11/HI-110/3/100 0 -100/6.000|9/11/MP-0-NB/3/100 0 -100/6.000", Records());
}


// The default door favourite: three HI-110 hinges on their plates, 100 from either end and in the middle.
void WriteThreeHingeFavourite()
{
    std::ofstream(NativePath::ToNative(GetFavoritesFilePath("Door.txt")), std::ios::binary)
        << "AnzahlTueren:1\r\nBeschlagseite:1\r\nBaenderArtikelNr Rechts:HI-110\r\n"
           "BaenderBestellNr Rechts:NB-HI110\r\nBaenderLieferant Rechts:Nordbeschlag\r\n"
           "BaenderAnzahl Rechts:3\r\nBaenderAbstand Rechts:100 0 -100\r\n"
           "GrundplatteArtikelNr Rechts:MP-0-NB\r\nGrundplatteBestellNr Rechts:NB-MP0\r\n"
           "GrundplatteLieferant Rechts:Nordbeschlag\r\nGrundplatteAnzahl Rechts:3\r\n"
           "GrundplatteTopfAbstand Rechts:6\r\n";
}

// The favourite's hinge count (3) stands for a door not laid out yet; a door with any height, a sliver
// of one too, takes the count of that height, and its plates follow the hinges.
TEST_F(DoorHingesTest, TheFavouritesHingeCountGivesWayToTheCountOfTheDoorsHeight)
{
    const struct {
        double height;
        int16_t hinges;
    } cases[] = {{0, 3}, {0.5, 2}, {1.5, 2}, {720, 2}, {1700, 4}, {2100, 5}};
    for (const auto& c : cases) {
        WriteThreeHingeFavourite();
        NewDoor();
        if (c.height > 0)
            fNode->SetOutline(Extended2DPoly(600, c.height, 1));
        EXPECT_EQ(1, Run([&](ui::Session& s) { s.ok(); }, "Default Favorite")) << c.height;
        const FittingRecord* hinge = Fittings().FindDoorFitting(11, 2);
        const FittingRecord* plate = Fittings().FindDoorFitting(11, 9);
        ASSERT_TRUE(hinge && plate) << c.height;
        EXPECT_EQ(c.hinges, hinge->GetQuantity()) << c.height;
        EXPECT_EQ(c.hinges, plate->GetQuantity()) << c.height;
        EXPECT_EQ(hinge->GetPositionsText(), plate->GetPositionsText()) << c.height;
    }
}

// Hinges turned onto the top or bottom edge go along the leaf's width: a door 1700 high on 4 hinges hung as
// a flap 600 wide takes 2, its plates with it, and turned back to a side takes the 4 of its height again; a
// turn to the other side (or the other flap edge) leaves the count the user may have set.
TEST_F(DoorHingesTest, AHingeSideTurnedOntoTheTopOrBottomCountsTheLeafsWidth)
{
    const struct {
        std::vector<int> radios;
        int16_t hinges;
    } cases[] = {{{Page::kHingeTop}, 2},
                 {{Page::kHingeBottom}, 2},
                 {{Page::kHingeTop, Page::kHingeLeft}, 4},
                 {{Page::kHingeBottom, Page::kHingeRight}, 4},
                 {{Page::kHingeRight}, 3},
                 {{Page::kHingeTop, Page::kHingeBottom}, 2}};
    for (const auto& c : cases) {
        WriteThreeHingeFavourite();
        NewDoor();
        fNode->SetOutline(Extended2DPoly(600, 1700, 1));
        EXPECT_EQ(1, Run([&](ui::Session& s) { s.ok(); }, "Default Favorite"));
        // The user's own count on the side-hung door: 3 where its height asks 4.
        for (int16_t kind : {2, 9})
            if (FittingRecord* r = Fittings().FindDoorFitting(11, kind))
                r->SetQuantity(3);
        EXPECT_EQ(1, Run([&](ui::Session& s) {
            for (int radio : c.radios)
                s.click(radio);
            s.ok();
        }));
        const FittingRecord* hinge = Fittings().FindDoorFitting(11, 2);
        const FittingRecord* plate = Fittings().FindDoorFitting(11, 9);
        ASSERT_TRUE(hinge && plate) << c.radios.back();
        EXPECT_EQ(c.hinges, hinge->GetQuantity()) << c.radios.size() << " clicks, the last on " << c.radios.back();
        EXPECT_EQ(hinge->GetQuantity(), plate->GetQuantity()) << c.radios.back();
        EXPECT_EQ(hinge->GetPositionsText(), plate->GetPositionsText()) << c.radios.back();
    }
}

TEST_F(DoorHingesTest, SymbolsBroughtInDuringTheDialogGoOnOkAndStayOnCancel)
{
    auto has = [](const char* name) { return Host().Document().GetNamedObject(name) != nullptr; };
    Host().Resources().CreateSymbolDefinition("Before", nullptr);
    EXPECT_EQ(2, Run([&](ui::Session& s) {
        Host().Resources().CreateSymbolDefinition("Kept on cancel", nullptr);
        s.cancel();
    }));
    EXPECT_TRUE(has("Kept on cancel"));
    EXPECT_EQ(1, Run([&](ui::Session& s) {
        Host().Resources().CreateSymbolDefinition("Imported", nullptr);
        s.ok();
    }));
    EXPECT_FALSE(has("Imported"));
    EXPECT_TRUE(has("Before"));
    EXPECT_TRUE(has("Kept on cancel"));
}

}  // namespace
