// The plinth's leveller picker over the sample catalogue: the height filter, the plate and clip lists that
// follow the leveller, the kept row across a search, and the record OK writes; the plinth dialog's clip
// groove from the chosen clip.

#include <gtest/gtest.h>

#include <string>

#include "FittingsCatalogueFixture.h"
#include "core/DialogPreferences.h"
#include "fittings/FittingList.h"
#include "fittings/LevellerBrowsers.h"
#include "fittings/services/FittingRecord.h"
#include "model/services/CabinetUnit.h"
#include "unitdialogs/PlinthModel.h"
#include "unitdialogs/SockelHoehenverstellerDialog.h"

namespace {

constexpr uint32_t kPlin = PlinthModel::kComponentCode;
using Dlg = SockelHoehenverstellerDialog;
using Detail = SockelHoehenverstellerDetailView;

TEST(LevellerHeightFilterTest, TheRangeHoldsTheHeightOrThereIsNoRange)
{
    const struct {
        double height;
        const char *lo, *hi;
        bool listed;
    } cases[] = {{120, "80", "110", false},   {120, "100", "150", true},      {120, "", "", true},
                 {120, "IGNORE", "ignore", true}, {kAnyPlinthHeight, "80", "110", true}, {80, "80", "110", true},
                 {79.9, "80", "110", false}};
    for (const auto& c : cases)
        EXPECT_EQ(c.listed, SockelHoehenverstellerFilter::HeightFits(c.height, c.lo, c.hi))
            << c.height << " " << c.lo << "-" << c.hi;
}

class LevellerDialogTest : public FittingsCatalogueFixture {
protected:
    ui::Driver& driver() { return fUi->driver(); }
    FittingRecord* Leveller(CabinetUnit& unit) { return unit.GetFittings()->GetList().Find(kPlin, -6, ' ', 20); }
};

TEST_F(LevellerDialogTest, TheHeightHidesLevellersAndTheLeverDrivesPlatesAndClips)
{
    CabinetUnit unit(false);
    {
        Dlg dialog(&unit, kPlin, ' ', 10);
        dialog.SetPlinthHeight(120);
        driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
            EXPECT_EQ("NB-LV100|NB-LVANY", Column(dialog.GetLevellerList())) << "80-150 and no range; 50-80 is hidden";
            EXPECT_EQ(0, dialog.GetPlateList().GetRowCount()) << "no leveller chosen yet";
            EXPECT_FALSE(s.enabled(Dlg::kPlateList));
            EXPECT_FALSE(s.enabled(Dlg::kRemove));
            s.select(Dlg::kLevellerList, 0);
            EXPECT_EQ("NB-LP1", Column(dialog.GetPlateList()));
            EXPECT_EQ("NB-PC1", Column(dialog.GetClipList()));
            EXPECT_EQ("Leg leveller 80-150", s.text(Detail::kDescription).bytes());
            EXPECT_TRUE(s.enabled(Dlg::kRemove));
            EXPECT_TRUE(s.enabled(Detail::kFront));
            EXPECT_FALSE(dialog.GetPlateList().HasSelection()) << "no plate to keep yet";
            s.select(Dlg::kPlateList, 0).select(Dlg::kClipList, 0);
            s.set(Detail::kFront, "2.7").set(Detail::kBack, "3");
            s.ok();
        });
        EXPECT_TRUE(dialog.Run());
    }
    const FittingRecord* r = Leveller(unit);
    ASSERT_TRUE(r);
    EXPECT_EQ("LV-100", r->GetArticleId().bytes());
    EXPECT_EQ(2, r->GetQuantity()) << "amounts are whole numbers";
    EXPECT_EQ(3.0, r->GetLevellerBackCount());
    EXPECT_EQ("LP-1", r->GetPlateId().bytes());
    EXPECT_EQ("NB-LP1", r->GetAccessoryOrderNumber1().bytes());
    EXPECT_EQ("PC-1", r->GetClipId().bytes());
    EXPECT_EQ("NB-PC1", r->GetAccessoryOrderNumber2().bytes());

    // Without a height every leveller is listed; the record's leveller is selected again.
    {
        Dlg dialog(&unit, kPlin, ' ', 10);
        driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
            EXPECT_EQ(3, dialog.GetLevellerList().GetRowCount());
            EXPECT_EQ("NB-LV100", dialog.GetLevellerList().GetSelectedId().bytes());
            EXPECT_EQ("2", s.text(Detail::kFront).bytes());
            // A search keeps only the row the list was told to keep.
            dialog.GetLevellerList().DeleteAllRows();
            dialog.GetLevellerList().SetFilterText("ANY");
            EXPECT_EQ("NB-LVANY", Column(dialog.GetLevellerList()));
            EXPECT_TRUE(dialog.GetLevellerList().GetSelectedId().IsEmpty());
            EXPECT_EQ(0, dialog.GetPlateList().GetRowCount());
            dialog.GetLevellerList().DeleteAllRows();
            dialog.GetLevellerList().SetFilterText("LV100");
            EXPECT_EQ("NB-LV100", dialog.GetLevellerList().GetSelectedId().bytes());
            EXPECT_EQ("NB-LP1", dialog.GetPlateList().GetSelectedId().bytes()) << "the record's plate is kept";
            // Remove, then OK: no leveller any more.
            s.click(Dlg::kRemove);
            EXPECT_EQ(0, dialog.GetClipList().GetRowCount());
            EXPECT_FALSE(s.enabled(Detail::kFront));
            s.ok();
        });
        EXPECT_TRUE(dialog.Run());
    }
    EXPECT_FALSE(Leveller(unit));
}

TEST_F(LevellerDialogTest, OkWithoutPlateTakesTheLevellerAsPlateAndCancelStillWritesThePreferences)
{
    CabinetUnit unit(false);
    // A plate favourite of another usage shows no mark.
    db().Exec("INSERT INTO levellersplate_favorites (id, favorite, usage) VALUES ('NB-LP1', 'TRUE', '7')");
    {
        Dlg dialog(&unit, kPlin, ' ', 10);
        driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
            s.select(Dlg::kLevellerList, 0);
            EXPECT_EQ(1, dialog.GetPlateList().GetCellImage(0, 0)) << "favourite of another usage";
            dialog.GetPlateList().DeselectCurrentRow();
            dialog.GetClipList().DeselectCurrentRow();
            s.ok();
        });
        EXPECT_TRUE(dialog.Run());
    }
    const FittingRecord* r = Leveller(unit);
    ASSERT_TRUE(r);
    EXPECT_EQ("LV-100", r->GetPlateId().bytes()) << "no plate: the leveller's id";
    EXPECT_TRUE(r->GetClipId().IsEmpty());
    EXPECT_TRUE(r->GetAccessoryOrderNumber2().IsEmpty());

    Dlg dialog(&unit, kPlin, ' ', 10);
    driver().expect("SockelHoehenverstellerDialog", [&](ui::Session& s) {
        s.select(Dlg::kSupplierPopup, "Nordbeschlag");
        s.cancel();
    });
    EXPECT_FALSE(dialog.Run());
    DialogPreferencesReader reader(Dlg::kPreferenceFile);
    EXPECT_EQ("Nordbeschlag", reader.GetText("Lieferant", "").bytes());
    EXPECT_EQ(4, reader.GetInt("SHVNumColumns", 0));
    ASSERT_TRUE(Leveller(unit)) << "Cancel leaves the record";
}

}  // namespace
