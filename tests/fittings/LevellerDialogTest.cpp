// The plinth's leveller picker over the sample catalogue: the height filter, the plate and clip lists that
// follow the leveller, the kept row across a search, and the record OK writes; the plinth dialog's clip
// groove from the chosen clip.

#include <gtest/gtest.h>

#include <string>

#include "FittingsCatalogueFixture.h"
#include "ItemLayout.h"
#include "core/settings/DialogPreferences.h"
#include "fittings/lists/CompleteOrderData.h"
#include "model/unit/FittingList.h"
#include "fittings/hardware/LevellerBrowsers.h"
#include "hostobjects/records/FittingRecord.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/plinth/PlinthDialogLW.h"
#include "unitdialogs/plinth/PlinthFittingsTab.h"
#include "model/unit/PlinthModel.h"
#include "unitdialogs/plinth/SockelHoehenverstellerDialog.h"

namespace {

// Component code of the plinth. Together with component id -6, side ' ' and fitting kind 20 it
// forms the key under which these tests store and look up the leveller record.
constexpr uint32_t kPlin = PlinthModel::kComponentCode;
using Dlg = SockelHoehenverstellerDialog;
using Detail = SockelHoehenverstellerDetailView;

// HeightFits takes the bounds as the text the catalogue holds, so besides the comparison it has to
// decide when such a text is no range at all. A leveller without a range must stay in the list.
TEST(LevellerHeightFilterTest, TheRangeHoldsTheHeightOrThereIsNoRange)
{
    // The lower bound is inclusive: 80 fits 80-110, 79.9 does not. Empty texts and IGNORE in
    // either case mean no range. A fraction counts as a real bound, so 0.5-10 hides 120, whereas
    // -5 to 0 hides nothing although 120 lies outside it. With kAnyPlinthHeight the range is not
    // applied.
    const struct {
        double height;
        const char *lo, *hi;
        bool listed;
    } cases[] = {{120, "80", "110", false},   {120, "100", "150", true},      {120, "", "", true},
                 {120, "IGNORE", "ignore", true}, {kAnyPlinthHeight, "80", "110", true}, {80, "80", "110", true},
                 {79.9, "80", "110", false}, {120, "0.5", "10", false}, {120, "-5", "0", true}};
    for (const auto& c : cases)
        EXPECT_EQ(c.listed, SockelHoehenverstellerFilter::HeightFits(c.height, c.lo, c.hi))
            << c.height << " " << c.lo << "-" << c.hi;
}

// Adds to the catalogue fixture a short way to the window driver and the lookup of the one
// leveller record the dialog maintains in a unit.
class LevellerDialogTest : public FittingsCatalogueFixture {
protected:
    ui::Driver& driver() { return fUi->driver(); }
    // Yields null when the unit has no leveller. The tests call it again after each dialog run
    // instead of keeping an earlier pointer, because OK may write or remove the record.
    FittingRecord* Leveller(CabinetUnit& unit) { return unit.GetFittings()->GetList().Find(kPlin, -6, ' ', 20); }
};

// Runs the dialog twice on one unit. The first run starts without a record and writes one; the
// second starts from that record, searches the list and removes the leveller, so it depends on
// what the first run stored.
TEST_F(LevellerDialogTest, TheHeightHidesLevellersAndTheLeverDrivesPlatesAndClips)
{
    CabinetUnit unit(false);
    {
        // The dialog lives in a block of its own, so it is gone before the record is checked and
        // before the next dialog opens on the same unit.
        Dlg dialog(&unit, kPlin, ' ', 10);
        // The height has to be known before Run, because the first check already expects the
        // filtered list. At 120 the 50-80 leveller drops out.
        dialog.SetPlinthHeight(120);
        // The callback is registered first and carried out inside dialog.Run(), when a window of
        // this name opens. It can therefore use the dialog by reference, and it has to end the
        // dialog itself with ok or cancel.
        driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
            // Column joins the order numbers of the rows with "|", so a single comparison covers
            // the number of rows, their content and their order.
            EXPECT_EQ("NB-LV100|NB-LVANY", Column(dialog.GetLevellerList())) << "80-150 and no range; 50-80 is hidden";
            EXPECT_EQ(0, dialog.GetPlateList().GetRowCount()) << "no leveller chosen yet";
            EXPECT_FALSE(s.enabled(Dlg::kPlateList));
            EXPECT_FALSE(s.enabled(Dlg::kRemove));
            // Selecting the leveller refills both dependent lists at once; the checks below read
            // them without any further step.
            s.select(Dlg::kLevellerList, 0);
            EXPECT_EQ("NB-LP1", Column(dialog.GetPlateList()));
            EXPECT_EQ("NB-PC1", Column(dialog.GetClipList()));
            EXPECT_EQ("Leg leveller 80-150", s.text(Detail::kDescription).bytes());
            EXPECT_TRUE(s.enabled(Dlg::kRemove));
            EXPECT_TRUE(s.enabled(Detail::kFront));
            EXPECT_FALSE(dialog.GetPlateList().HasSelection()) << "no plate to keep yet";
            s.select(Dlg::kPlateList, 0).select(Dlg::kClipList, 0);
            // Three different amounts, so a value written to the wrong field shows up. 2.7 must
            // arrive as 2: the fraction is cut off, where rounding would give 3.
            s.set(Detail::kFront, "2.7").set(Detail::kCentre, "4").set(Detail::kBack, "3");
            s.ok();
        });
        EXPECT_TRUE(dialog.Run());
    }
    const FittingRecord* r = Leveller(unit);
    ASSERT_TRUE(r);
    EXPECT_EQ("LV-100", r->GetArticleId().bytes());
    // The front amount has no count field of its own; it is kept as the record's quantity, while
    // centre and back have separate counts.
    EXPECT_EQ(2, r->GetQuantity()) << "amounts are whole numbers";
    EXPECT_EQ(4.0, r->GetLevellerCentreCount());
    EXPECT_EQ(3.0, r->GetLevellerBackCount());
    EXPECT_EQ("LP-1", r->GetPlateId().bytes());
    // The first accessory order number belongs to the plate, the second to the clip. Exchanging
    // them would order the wrong parts although the ids stay right.
    EXPECT_EQ("NB-LP1", r->GetAccessoryOrderNumber1().bytes());
    EXPECT_EQ("PC-1", r->GetClipId().bytes());
    EXPECT_EQ("NB-PC1", r->GetAccessoryOrderNumber2().bytes());

    // Without a height every leveller is listed; the record's leveller is selected again.
    {
        // SetPlinthHeight is not called this time, so no range is applied and the 50-80 leveller
        // comes back as the third row.
        Dlg dialog(&unit, kPlin, ' ', 10);
        driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
            EXPECT_EQ(3, dialog.GetLevellerList().GetRowCount());
            // The dialog finds this row from the stored record, not from a click, so opening and
            // pressing OK can keep an existing leveller.
            EXPECT_EQ("NB-LV100", dialog.GetLevellerList().GetSelectedId().bytes());
            // The record's amounts, each in its own field.
            EXPECT_EQ("2", s.text(Detail::kFront).bytes());
            EXPECT_EQ("4", s.text(Detail::kCentre).bytes());
            EXPECT_EQ("3", s.text(Detail::kBack).bytes());
            // A search keeps only the row the list was told to keep.
            dialog.GetLevellerList().DeleteAllRows();
            // Emptying the rows does not clear the list's memory of the row to keep: the search
            // for LV100 further down selects it again, although the search for ANY in between
            // showed no trace of it.
            dialog.GetLevellerList().SetFilterText("ANY");
            EXPECT_EQ("NB-LVANY", Column(dialog.GetLevellerList()));
            EXPECT_TRUE(dialog.GetLevellerList().GetSelectedId().IsEmpty());
            // The plate list follows the selection, not the rows: one leveller is listed, but as
            // none is selected there is nothing to take plates from.
            EXPECT_EQ(0, dialog.GetPlateList().GetRowCount());
            dialog.GetLevellerList().DeleteAllRows();
            dialog.GetLevellerList().SetFilterText("LV100");
            EXPECT_EQ("NB-LV100", dialog.GetLevellerList().GetSelectedId().bytes());
            // The kept plate outlives the time its list was empty. Once the leveller is selected
            // again the plates are refilled and the record's plate is chosen without a click.
            EXPECT_EQ("NB-LP1", dialog.GetPlateList().GetSelectedId().bytes()) << "the record's plate is kept";
            // Remove, then OK: no leveller any more.
            s.click(Dlg::kRemove);
            // Remove clears the choice within the dialog, which empties the clip list and locks
            // the amounts. The unit's record is checked after OK.
            EXPECT_EQ(0, dialog.GetClipList().GetRowCount());
            EXPECT_FALSE(s.enabled(Detail::kFront));
            s.ok();
        });
        EXPECT_TRUE(dialog.Run());
    }
    // OK without a leveller takes the record out of the unit's list; it does not leave an empty
    // one behind.
    EXPECT_FALSE(Leveller(unit));
}

// Changing the leveller refills the plate list, which would lose the selection unless the dialog
// remembered the plate by its identity and looked for it among the new rows.
TEST_F(LevellerDialogTest, TheClickedPlateIsKeptWhenAnotherLevellerIsChosen)
{
    // A second plate of the group every sample leveller takes.
    db().Exec("INSERT INTO levellersplate (id, plategroup, symbol) VALUES ('LP-2', 'P1', 'LP-2')");
    // A plate needs two rows joined by the id: one for the technical data with its plate group,
    // one for the description, supplier and order number that the list shows.
    db().Exec("INSERT INTO levellersplate_sales (id, description, supplier, supplier_id) "
              "VALUES ('LP-2', 'Second plate', 'Nordbeschlag', 'NB-LP2')");
    CabinetUnit unit(false);
    Dlg dialog(&unit, kPlin, ' ', 10);
    driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
        s.select(Dlg::kLevellerList, 0);
        const std::string plates = Column(dialog.GetPlateList());
        // ASSERT returns from this callback only, not from the test. It stands here because the
        // row number computed next makes sense only for exactly two rows.
        ASSERT_EQ(2, dialog.GetPlateList().GetRowCount()) << plates;
        // The order of the two plates is not taken for granted. rfind with position 0 tests
        // whether the text starts with NB-LP2: "NB-LP2|NB-LP1" gives row 0, "NB-LP1|NB-LP2" gives
        // row 1.
        const int16_t second = int16_t(plates.rfind("NB-LP2", 0) == 0 ? 0 : 1);
        s.select(Dlg::kPlateList, second);
        EXPECT_EQ("NB-LP2", dialog.GetPlateList().GetSelectedId().bytes());
        // The other leveller takes the same plate group, so NB-LP2 is listed again and can be
        // kept.
        s.select(Dlg::kLevellerList, 1);
        EXPECT_EQ("NB-LP2", dialog.GetPlateList().GetSelectedId().bytes()) << "the plate the user chose";
        // Reselect on a list whose row is already selected must leave the selection standing, not
        // toggle it or clear it.
        dialog.GetPlateList().Reselect();
        EXPECT_EQ("NB-LP2", dialog.GetPlateList().GetSelectedId().bytes()) << "reselected, not dropped";
        s.cancel();
    });
    dialog.Run();
}

// The two runs share a unit: the first stores a leveller without plate and clip, the second is
// cancelled and must leave that record alone while still saving the dialog's settings.
TEST_F(LevellerDialogTest, OkWithoutPlateTakesTheLevellerAsPlateAndCancelStillWritesThePreferences)
{
    CabinetUnit unit(false);
    // A plate favourite of another usage shows no mark.
    db().Exec("INSERT INTO levellersplate_favorites (id, favorite, usage) VALUES ('NB-LP1', 'TRUE', '7')");
    {
        Dlg dialog(&unit, kPlin, ' ', 10);
        driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
            s.select(Dlg::kLevellerList, 0);
            // The favourite was stored for usage 7, and the dialog is opened with 10 as its last
            // argument. Image 1 is what the cell shows for a plate that is no favourite here.
            EXPECT_EQ(1, dialog.GetPlateList().GetCellImage(0, 0)) << "favourite of another usage";
            // Both lists are deselected explicitly, so OK meets no plate and no clip whatever the
            // lists may have selected by themselves.
            dialog.GetPlateList().DeselectCurrentRow();
            dialog.GetClipList().DeselectCurrentRow();
            s.ok();
        });
        EXPECT_TRUE(dialog.Run());
    }
    const FittingRecord* r = Leveller(unit);
    ASSERT_TRUE(r);
    // Plate and clip differ when nothing is chosen: the plate id falls back to the leveller's own
    // id, here LV-100, while the clip id and its order number stay empty.
    EXPECT_EQ("LV-100", r->GetPlateId().bytes()) << "no plate: the leveller's id";
    EXPECT_TRUE(r->GetClipId().IsEmpty());
    EXPECT_TRUE(r->GetAccessoryOrderNumber2().IsEmpty());

    Dlg dialog(&unit, kPlin, ' ', 10);
    driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
        // The supplier choice is the setting whose saving is checked below; it has to be made
        // before Cancel closes the dialog.
        s.select(Dlg::kSupplierPopup, "Nordbeschlag");
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
    // The file is read while the dialog object still exists, so the preferences must have been
    // written during Run and not in the destructor.
    DialogPreferencesReader reader(Dlg::kPreferenceFile);
    EXPECT_EQ("Nordbeschlag", reader.GetText("Lieferant", "").bytes());
    // The fallback 0 differs from the expected 4, so the check passes only if the column count
    // really was in the file.
    EXPECT_EQ(4, reader.GetInt("SHVNumColumns", 0));
    ASSERT_TRUE(Leveller(unit)) << "Cancel leaves the record";
}

// Another supplier lists its levellers alone, and the list is filled anew at each choice.
TEST_F(LevellerDialogTest, TheSupplierChoiceListsThatSuppliersLevellersOnly)
{
    // Copying through a temporary table carries over every column of LV-100, including its height
    // range and groups, without naming them. Only the id has to change before the row goes back.
    db().Exec("CREATE TEMP TABLE copied AS SELECT * FROM leglevellers WHERE id = 'LV-100'");
    db().Exec("UPDATE copied SET id = 'LV-Z'");
    db().Exec("INSERT INTO leglevellers SELECT * FROM copied");
    // The database holds the supplier with a single ampersand; the dialog's texts show it doubled.
    db().Exec("INSERT INTO leglevellers_sales (id, description, supplier, supplier_id) VALUES "
              "('LV-Z', 'Leg leveller grey', 'Holm & Sohn', 'HS-LV')");
    CabinetUnit unit(false);
    Dlg dialog(&unit, kPlin, ' ', 10);
    driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
        std::string entries;
        for (const auto& e : s.control(Dlg::kSupplierPopup)->entries)
            entries += e.text.bytes() + "|";
        // The text of the first entry is taken from the popup itself, so the test does not depend
        // on how the entry for all suppliers is worded.
        const std::string all = s.control(Dlg::kSupplierPopup)->entries.front().text.bytes();
        // After the entry for all suppliers the names follow in alphabetical order, each once,
        // although Nordbeschlag has three levellers.
        EXPECT_EQ(all + "|Holm && Sohn|Nordbeschlag|", entries);
        const std::string every = Column(dialog.GetLevellerList());
        EXPECT_EQ(4, dialog.GetLevellerList().GetRowCount()) << every;
        // Nordbeschlag is chosen twice in a row on purpose: if the old rows were not dropped
        // first, the second choice would list its three levellers twice. The last choice returns
        // to all suppliers and must give the opening list again.
        const struct {
            std::string supplier;
            std::string listed;
        } choices[] = {{"Holm && Sohn", "HS-LV"}, {"Nordbeschlag", "NB-LV100|NB-LV60|NB-LVANY"},
                       {"Nordbeschlag", "NB-LV100|NB-LV60|NB-LVANY"}, {all, every}};
        for (const auto& c : choices) {
            SCOPED_TRACE(c.supplier);
            s.select(Dlg::kSupplierPopup, TXString(c.supplier.c_str()));
            EXPECT_EQ(c.listed, Column(dialog.GetLevellerList()));
        }
        s.cancel();
    });
    dialog.Run();
}

// A supplier with "&" in its name, whose order number another supplier uses too: the list shows the name
// doubled, and the record must get that supplier's leveller, not the other one's.
TEST_F(LevellerDialogTest, ALevellerOfASupplierWithAnAmpersandIsStored)
{
    // Looked up by order number alone, HS-LV would give the first id, LV-N.
    db().Exec("CREATE TEMP TABLE copied AS SELECT * FROM leglevellers WHERE id = 'LV-100'");
    // The temporary row is renamed between the two inserts, so LV-N and LV-Z are equal in
    // everything but their id. Only the supplier can then tell them apart.
    db().Exec("UPDATE copied SET id = 'LV-N'");
    db().Exec("INSERT INTO leglevellers SELECT * FROM copied");
    db().Exec("UPDATE copied SET id = 'LV-Z'");
    db().Exec("INSERT INTO leglevellers SELECT * FROM copied");
    db().Exec("INSERT INTO leglevellers_sales (id, description, supplier, supplier_id) VALUES "
              "('LV-N', 'Leg leveller black', 'Nordbeschlag', 'HS-LV')");
    db().Exec("INSERT INTO leglevellers_sales (id, description, supplier, supplier_id) VALUES "
              "('LV-Z', 'Leg leveller grey', 'Holm & Sohn', 'HS-LV')");
    CabinetUnit unit(false);
    {
        Dlg dialog(&unit, kPlin, ' ', 10);
        driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
            // The order number alone matches two rows, so the supplier column is compared as well.
            // The name has to be passed in the doubled form in which the list holds it.
            const int16_t row = dialog.GetLevellerList().FindRow("HS-LV", "Holm && Sohn", 1, 3);
            ASSERT_GE(row, 0);
            s.select(Dlg::kLevellerList, row);
            EXPECT_EQ("Holm && Sohn", dialog.GetLevellerList().GetSelectedSupplier().bytes()) << "the list's text";
            s.ok();
        });
        EXPECT_TRUE(dialog.Run());
    }
    const FittingRecord* r = Leveller(unit);
    ASSERT_TRUE(r) << "the leveller's id is found for the supplier's own name";
    // LV-N here would mean the lookup ignored the supplier. No record at all would mean it
    // searched for the doubled name, which the database does not contain.
    EXPECT_EQ("LV-Z", r->GetArticleId().bytes());
    EXPECT_EQ("Holm & Sohn", r->GetSupplier().bytes());
    EXPECT_EQ("HS-LV", r->GetOrderNumber().bytes());
}

// The plinth dialog's fittings page with the picker: another clip sets the levellers back to thickness plus
// set-back and takes its groove; a clip without groove turns the groove off and keeps its sizes.
TEST_F(LevellerDialogTest, TheChosenClipSetsTheGrooveAndAnotherClipResetsTheDistances)
{
    // The clip is in group C1 so that it is offered beside NB-PC1. It has no groove but does carry
    // sizes, 7 and 9, so the test notices if they are taken over nevertheless.
    db().Exec("INSERT INTO levellersclip (id, group_clip, groove, groove_width, groove_depth) VALUES "
              "('PC-0', 'C1', 0, 7, 9)");
    db().Exec("INSERT INTO levellersclip_sales (id, description, supplier, supplier_id) VALUES "
              "('PC-0', 'Plinth clip without groove', 'Nordbeschlag', 'NB-PC0')");
    CabinetUnit unit(false);
    unit.SetHasPlinthBuildFront(true);
    unit.SetPlinthHeight(120);
    // Thickness 19 and set-back 30 add up to the 49 expected once the clip changes.
    unit.SetPlinthThicknessFront(19);
    unit.SetPlinthSetbackFront(30);
    FittingRecord leveller;
    leveller.SetFromCatalogue("LV-100", kPlin, -6, ' ', 20, "NB-LV100", "Nordbeschlag");
    leveller.SetQuantity(2);
    leveller.SetPlateId("LP-1");
    leveller.SetClipId("PC-1");
    leveller.SetAccessoryOrderNumber1("NB-LP1");
    leveller.SetAccessoryOrderNumber2("NB-PC1");
    // All four distances start at 40, which differs from 49, so it is visible whether a choice
    // kept them or set them back. The member pointers let one loop call the four setters.
    for (auto set : {&FittingRecord::SetLevellerDistanceRight, &FittingRecord::SetLevellerDistanceLeft,
                     &FittingRecord::SetLevellerDistanceFront, &FittingRecord::SetLevellerDistanceBack})
        (leveller.*set)(40);
    unit.GetFittings()->GetList().Add(leveller);
    // Prepares the answer for one opening of the picker and has to be called before the click that
    // opens it. The row is captured by value because the callback runs after pickClip has
    // returned.
    auto pickClip = [&](int row) {
        driver().expect("SockelHoehenverstellerDialog", [row](ui::Session& p) {
            p.select(Dlg::kClipList, row);
            p.ok();
        });
    };
    driver().expect("#11233", [&](ui::Session& s) {
        // FromHandlePermanent returns the C++ object attached to the window. The cast holds
        // because this callback answers the plinth dialog only.
        auto& dialog = *static_cast<PlinthDialogLW*>(CWnd::FromHandlePermanent(&s.dialog()));
        PlinthFittingsTab& page = *dialog.GetFittingsPage();
        s.tab(PlinthDialogLW::kTabs, 1);
        EXPECT_EQ(40.0, page.GetDistanceFront());
        // The same clip: the distances stay; its groove comes on (width 5, depth 8).
        pickClip(0);  // NB-PC1
        s.click(PlinthFittingsTab::kLegs);
        EXPECT_EQ(40.0, page.GetDistanceFront());
        // The groove follows the clip each time the picker is confirmed, even if the clip is the
        // one stored before; the distances react only to a different clip.
        EXPECT_EQ(PlinthFittingsTab::kGroove, page.GetGrooveState());
        EXPECT_EQ(8.0, page.GetGrooveDepth());
        EXPECT_EQ(5.0, page.GetGrooveWidth());
        // Another clip without groove: distances back to thickness + set-back, groove off, sizes kept.
        pickClip(1);  // NB-PC0
        s.click(PlinthFittingsTab::kLegs);
        EXPECT_EQ(49.0, page.GetDistanceFront());
        EXPECT_EQ(PlinthFittingsTab::kNoGroove, page.GetGrooveState());
        // The depth stays at the 8 of the earlier clip instead of taking the 9 from PC-0, so
        // switching the groove on again starts from sizes that were in use.
        EXPECT_EQ(8.0, page.GetGrooveDepth());
        // The record is read while the plinth dialog is still open: the picker's OK writes the
        // clip and the new distances straight into the unit, before the plinth dialog itself is
        // closed.
        EXPECT_EQ("PC-0", Leveller(unit)->GetClipId().bytes());
        EXPECT_EQ(49.0, Leveller(unit)->GetLevellerDistanceFront());
        s.cancel();
    });
    RunPlinthDialog(unit, nullptr);
}

// Covers the three kinds of record in one call: one that can be completed from its article id, one
// whose article is not in the catalogue, and one that already has its order data.
TEST_F(LevellerDialogTest, RecordsNamingOnlyTheirArticleTakeTheOnlyPriceRow)
{
    FittingList list;
    FittingRecord named, unknown, complete;
    named.SetFromCatalogue("LV-100", kPlin, -6, ' ', 20, "", "");
    unknown.SetFromCatalogue("LV-NONE", kPlin, -6, ' ', 20, "", "");
    // X-1 and Elsewhere differ from the catalogue's data for LV-60, so a record that was looked up
    // needlessly would show by losing them.
    complete.SetFromCatalogue("LV-60", kPlin, -6, ' ', 20, "X-1", "Elsewhere");
    for (const FittingRecord* r : {&named, &unknown, &complete})
        list.Add(*r);
    TXStringArray unresolved;
    // The result counts the records that were filled, here the first one. The unknown article is
    // reported through the array instead, and the complete record appears in neither.
    EXPECT_EQ(1, CompleteOrderData(list, &unresolved));
    EXPECT_EQ("NB-LV100", list.GetAt(0)->GetOrderNumber().bytes());
    EXPECT_EQ("Nordbeschlag", list.GetAt(0)->GetSupplier().bytes());
    ASSERT_EQ(1u, unresolved.GetSize());
    EXPECT_EQ("LV-NONE", unresolved.GetAt(0).bytes());
    EXPECT_EQ("X-1", list.GetAt(2)->GetOrderNumber().bytes()) << "a complete record keeps its own";
}

// The dialog's layout: the three lists one below the other, the leveller's group right of the clip list,
// each value of the group on its label's line right of it, the labels one below the other.
TEST_F(LevellerDialogTest, EachValueStandsOnItsLabelsLineAndTheLabelsAndListsOneBelowTheOther)
{
    CabinetUnit unit(false);
    Dlg dialog(&unit, kPlin, ' ', 10);
    driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
        // Gives an empty rectangle for a control that is not there, so the table loops below can
        // run through without testing each pointer.
        const auto rect = [&](int id) {
            const ui::Window* w = s.control(id);
            return w ? w->rect : ui::Rect{};
        };
        // Pairs of source and item: both must start at the same top, and the item may not begin
        // before the source's right edge. The search label appears on both sides, which chains
        // popup, label and field into one line.
        const int16_t right[][2] = {{Dlg::kSupplierPopup, Dlg::kSearchLabel}, {Dlg::kSearchLabel, Dlg::kSearch},
                                    {Dlg::kSupplierLabel, Detail::kSupplier},
                                    {Dlg::kOrderLabel, Detail::kOrderNumber},
                                    {Dlg::kDescriptionLabel, Detail::kDescription},
                                    {Dlg::kFrontLabel, Detail::kFront}, {Dlg::kCentreLabel, Detail::kCentre},
                                    {Dlg::kBackLabel, Detail::kBack}};
        for (const auto& [source, item] : right) {
            EXPECT_EQ(rect(source).top, rect(item).top) << item << " on the line of " << source;
            EXPECT_GE(rect(item).left, rect(source).right) << item << " right of " << source;
        }
        // Here the pairs share the left edge and the item starts at or below the source's bottom.
        // Each item is the source of the next pair, so two unbroken columns result: the lists, and
        // the labels down to the Remove button.
        const int16_t below[][2] = {{Dlg::kSupplierPopup, Dlg::kLevellerList}, {Dlg::kLevellerList, Dlg::kPlateList},
                                    {Dlg::kPlateList, Dlg::kClipList}, {Dlg::kSupplierLabel, Dlg::kOrderLabel},
                                    {Dlg::kOrderLabel, Dlg::kDescriptionLabel},
                                    {Dlg::kDescriptionLabel, Dlg::kFrontLabel}, {Dlg::kFrontLabel, Dlg::kCentreLabel},
                                    {Dlg::kCentreLabel, Dlg::kBackLabel}, {Dlg::kBackLabel, Dlg::kRemove}};
        for (const auto& [source, item] : below) {
            EXPECT_EQ(rect(source).left, rect(item).left) << item << " under " << source;
            EXPECT_GE(rect(item).top, rect(source).bottom) << item << " below " << source;
        }
        // The values share one left edge; the group stands right of the clip list, reaching above it.
        for (int16_t value : {Detail::kOrderNumber, Detail::kDescription, Detail::kFront, Detail::kCentre, Detail::kBack})
            EXPECT_EQ(rect(Detail::kSupplier).left, rect(value).left) << value;
        EXPECT_GE(rect(Dlg::kGroup).left, rect(Dlg::kClipList).right);
        // Beside the clip list does not mean level with it: the group is taller than its contents'
        // share of that row and begins higher up.
        EXPECT_LT(rect(Dlg::kGroup).top, rect(Dlg::kClipList).top);
        s.cancel();
    });
    dialog.Run();
}

// The dialog as a user sees it on a unit whose leveller was chosen before: its list with the leveller
// chosen, the plate and clip lists that follow it, the amounts and the description.
TEST_F(LevellerDialogTest, LooksAsPinnedOnAUnitWithALevellerChosen)
{
    // The first dialog only serves to store a leveller the normal way; the second one is the
    // dialog whose appearance is compared.
    CabinetUnit unit(false);
    {
        Dlg dialog(&unit, kPlin, ' ', 10);
        driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
            s.select(Dlg::kLevellerList, 0).select(Dlg::kPlateList, 0).select(Dlg::kClipList, 0);
            s.set(Detail::kFront, "4").set(Detail::kBack, "3");
            s.ok();
        });
        ASSERT_TRUE(dialog.Run());
    }
    Dlg dialog(&unit, kPlin, ' ', 10);
    // With the height 120 two of the three levellers are listed, which is the "rows 2" of the
    // first list below.
    dialog.SetPlinthHeight(120);
    driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
        // The text pins id, kind, position, content and row count of each control, with the
        // group's children indented. Moving a control or changing a label needs a matching change
        // here. The centre amount was never entered and reads 0.
        EXPECT_EQ(ItemLayout(*s.window()), R"(1 button 1026,681,1096,703 "OK"
2 button 1102,681,1172,703 "Cancel"
10 combo 8,8,168,28 entries 2 "All Suppliers"
11 static 170,8,930,24 "Search for:"
12 edit 932,8,1172,28
13 listview 8,29,1172,267 rows 2
14 listview 8,268,648,470 rows 1
15 listview 8,471,648,673 rows 1
29 group 650,426,1172,590 "Leg"
  19 static 8,18,80,34 "Supplier:"
  20 static 8,35,104,51 "Article no.:"
  21 static 8,52,104,68 "Description:"
  22 static 170,18,330,34 "Nordbeschlag"
  25 static 359,18,359,34
  23 static 170,35,330,51 "NB-LV100"
  24 static 170,52,450,68 "Leg leveller 80-150"
  26 static 8,69,168,85 "Amount front:"
  16 edit 170,69,266,89 "4"
  27 static 8,90,168,106 "Amount center:"
  17 edit 170,90,266,110 "0"
  28 static 8,111,168,127 "Amount back:"
  18 edit 170,111,266,131 "3"
  30 button 8,134,359,156 "Remove"
)");
        s.cancel();
    });
    dialog.Run();
}

}  // namespace
