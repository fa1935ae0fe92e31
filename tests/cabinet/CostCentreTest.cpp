// Cost centre quantities over a parts list: basis rows, unit columns, times and list copies.

#include <gtest/gtest.h>

#include "HostFixture.h"
#include "cabinet/object/Kostenstelle.h"
#include "model/partlists/TeileListe.h"

namespace {

// A parts list row whose tests and totals the case sets.
class Row : public Teil {
public:
    // Lengths are millimetres: the cases expect 600 x 400 with quantity 2 to give 0.48 m2. The
    // part name, the unit name and the 600 x 720 x 560 after it are the same for each row, so rows
    // differ just by these arguments and the public flags below.
    Row(double length, double width, double thickness, int32_t quantity, const TXString& group = "Base")
        : Teil("P", length, width, thickness, quantity, group, "Unit", 600, 720, 560, "", "", "")
    {
    }
    SalesInfoInterface* CreateSalesTable() const override { return nullptr; }
    TXString GetCategoryName() const override { return "Board"; }
    MaterialInfoListe* SelectMaterialList(MaterialInfoListen&) const override { return nullptr; }
    // The copy takes the flags and counts along, so a cloned row still answers the tests the way
    // the case set it up.
    Teil* Clone() const override { return new Row(*this); }
    bool IsFitting() const override { return fitting; }
    // A row is either a board or a fitting. The bases that count parts take boards only, which is
    // why a fitting drops out of their totals.
    bool IsBoard() const override { return !fitting; }
    // A rabbet wins over a dado: with rabbet set and dados at 3 this is false, yet GetGrooveCount
    // still gives 3. That keeps the row out of the dado bases while its groove length stays
    // available to the rabbet basis.
    bool HasGroove() const override { return dados > 0 && !rabbet; }
    bool HasRabbet() const override { return rabbet; }
    int32_t GetGrooveCount() const override { return dados; }
    // This is the total over all pieces of the row, not the length for one piece. With dados at 3
    // it gives 1500 mm whatever the quantity.
    double GetGrooveLengthTotal() const override { return dados * 500.0; }
    bool HasEdge() const override { return edges > 0; }
    int32_t GetEdgeCount() const override { return edges; }
    double GetEdgeLength() const override { return edges * 600.0; }
    int16_t GetSlantedSegmentCount() const override { return slanted; }
    // True for either side, so a covering on one side is enough for "parts with coverings".
    bool HasCovering() const override { return inner || outer; }
    bool HasCovering1() const override { return inner; }
    bool HasCovering2() const override { return outer; }
    bool HasProfile() const override { return profile; }
    bool HasLaminate() const override { return laminate; }

    bool fitting = false;
    bool inner = false, outer = false, profile = false, laminate = false;
    bool rabbet = false;
    int32_t dados = 0;
    int32_t edges = 0;
    int16_t slanted = 0;
};

class CostCentreTest : public HostFixture {};

// The time cases rely on these values: 10 is added once, 2 is multiplied by the part count and 3
// by the quantity. Because they differ, a mixed-up factor shows in the result.
Kostenstelle Centre(const TXString& basis, const TXString& unit, const TXString& group = "")
{
    return Kostenstelle("Work", 10, 2, 60, 3, unit, basis, group);
}

TEST_F(CostCentreTest, PartsAreMeasuredInTheEntrysUnit)
{
    TeileListe parts, units;
    parts.Append(new Row(600, 400, 19, 2));
    // Worked for two pieces of 600 x 400 x 19: the area is 2 x 0.24 = 0.48 m2, the metres are the
    // perimeter, 2 x 2 x (0.6 + 0.4) = 4.0, and the volume is 0.48 x 0.019 = 0.00912 m3. A unit
    // that cannot be derived from the sizes, such as kg, gives quantity 0 but still counts both
    // parts.
    const struct {
        const char* unit;
        double quantity;
    } cases[] = {
        {"m2", 0.48}, {"M2", 0.48}, {"m", 4.0}, {"m3", 0.00912}, {"Stk", 2}, {"piece", 2}, {"kg", 0},
        {"sq. ft.", 0.48 / 0.3048 / 0.3048},
    };
    for (const auto& c : cases) {
        // A new centre for each case keeps the quantity and count of one unit out of the next.
        Kostenstelle centre = Centre("parts", c.unit);
        centre.EvaluateQuantity(parts, units, nullptr);
        EXPECT_NEAR(centre.GetQuantity(), c.quantity, 1e-9) << c.unit;
        EXPECT_EQ(centre.GetPartCount(), 2) << c.unit;
    }
}

TEST_F(CostCentreTest, TheBasisChoosesTheSelectionAndTheFirstEqualRowWins)
{
    TeileListe parts, units;
    auto* dado = new Row(600, 400, 19, 1);
    dado->dados = 2;
    auto* rabbet = new Row(600, 400, 19, 3);
    rabbet->rabbet = true;
    rabbet->dados = 3;  // totals count every piece
    auto* fitting = new Row(100, 0, 0, 4);
    fitting->fitting = true;
    auto* angled = new Row(300, 300, 19, 1);
    // The only row with slanted segments, so it alone leaves "rectangular parts": 1 + 3 + 1 boards
    // less this one gives 4.
    angled->slanted = 2;
    parts.Append(dado);
    parts.Append(rabbet);
    parts.Append(fitting);
    parts.Append(angled);
    units.Append(new Row(600, 720, 560, 5));

    // The lookup ignores letter case, and a text that matches no basis gives 0.
    EXPECT_EQ(FindCostCentreBasisRow("all dados"), 27);
    EXPECT_EQ(FindCostCentreBasisRow("ALL RABBETS"), 28);
    EXPECT_EQ(FindCostCentreBasisRow("per unit"), 31);
    EXPECT_EQ(FindCostCentreBasisRow("nothing"), 0);
    // Groove lengths are not multiplied by the quantity again: the rabbet row has quantity 3 but
    // yields 1.5 m, not 4.5. The fitting is measured by its length times its quantity, 100 x 4 =
    // 400 mm, not by a perimeter as boards are.
    const struct {
        const char* basis;
        const char* unit;
        double quantity;
        int32_t count;
    } cases[] = {
        {"all dados", "m", 1.0, 2},                   // the dado part only: 2 dados of 500 mm
        {"all rabbets", "m", 1.5, 3},                 // the rabbet part: 3 x 500 mm
        {"parts with dado", "Stk", 1, 1},
        {"all functional hardware", "m", 0.4, 4},     // 100 mm x 4
        {"angled parts (2 corners)", "Stk", 1, 1},
        {"rectangular parts", "Stk", 4, 4},
        {"parts", "Stk", 5, 5},                       // boards only
        {"per unit", "Stk", 5, 5},                    // the unit list
        {"unknown basis", "Stk", 0, 0},
    };
    for (const auto& c : cases) {
        Kostenstelle centre = Centre(c.basis, c.unit);
        centre.EvaluateQuantity(parts, units, nullptr);
        EXPECT_NEAR(centre.GetQuantity(), c.quantity, 1e-9) << c.basis;
        EXPECT_EQ(centre.GetPartCount(), c.count) << c.basis;
    }
}

// Each part kind once, in a quantity of its own power of two: a basis's piece count names the parts it takes.
TEST_F(CostCentreTest, EveryPartBasisTakesItsOwnParts)
{
    enum : int32_t {
        kPlain = 1, kEdged = 2, kInner = 4, kOuter = 8, kDado = 16, kRabbet = 32, kChamfer = 64, kSlanted1 = 128,
        kSlanted2 = 256, kSlanted3 = 512, kSlanted4 = 1024, kFitting = 2048, kLaminate = 4096
    };
    TeileListe parts, units;
    // The second parameter is auto because each lambda passed in has its own type. It sets the
    // flags before the row joins the list.
    const auto add = [&](int32_t quantity, auto set) {
        auto* row = new Row(600, 400, 19, quantity);
        set(*row);
        parts.Append(row);
    };
    add(kPlain, [](Row&) {});
    add(kEdged, [](Row& r) { r.edges = 1; });
    add(kInner, [](Row& r) { r.inner = true; });
    add(kOuter, [](Row& r) { r.outer = true; });
    add(kDado, [](Row& r) { r.dados = 1; });
    // No dado count is set here, since HasRabbet looks at the flag alone.
    add(kRabbet, [](Row& r) { r.rabbet = true; });
    add(kChamfer, [](Row& r) { r.profile = true; });
    add(kSlanted1, [](Row& r) { r.slanted = 1; });
    add(kSlanted2, [](Row& r) { r.slanted = 2; });
    add(kSlanted3, [](Row& r) { r.slanted = 3; });
    add(kSlanted4, [](Row& r) { r.slanted = 4; });
    add(kFitting, [](Row& r) { r.fitting = true; });
    // No basis below selects laminate, so this row shows up only in the board total and in the
    // "w/o" and rectangular counts.
    add(kLaminate, [](Row& r) { r.laminate = true; });
    // The thirteen quantities add up to 8191, and without the fitting 6143 remain. The "w/o" bases
    // start from this number too, so "parts w/o edging" is 6143 - 2 = 6141.
    const int32_t boards = 8191 - kFitting;
    // The bits do not overlap, so the OR equals the sum, 1920, and "rectangular parts" comes to
    // 6143 - 1920 = 4223.
    const int32_t slanted = kSlanted1 | kSlanted2 | kSlanted3 | kSlanted4;
    const struct {
        const char* basis;
        int32_t count;
    } cases[] = {
        {"parts", boards},
        {"parts with edging", kEdged},
        {"parts w/o edging", boards - kEdged},
        {"parts with coverings", kInner | kOuter},
        {"parts w/o coverings", boards - kInner - kOuter},
        {"parts with inner coverings", kInner},
        {"parts w/o inner coverings", boards - kInner},
        {"parts with outer coverings", kOuter},
        {"parts w/o outer coverings", boards - kOuter},
        {"parts with dado", kDado},
        {"parts with rabbet", kRabbet},
        {"parts w/o rabbet/dado", boards - kDado - kRabbet},
        {"parts with chamfers", kChamfer},
        {"parts w/o chamfers", boards - kChamfer},
        {"angled parts", slanted},
        {"angled parts (1 corner)", kSlanted1},
        {"angled parts (2 corners)", kSlanted2},
        {"angled parts (3 corners)", kSlanted3},
        {"angled parts (4 corners)", kSlanted4},
        {"rectangular parts", boards - slanted},
    };
    for (const auto& c : cases) {
        Kostenstelle centre = Centre(c.basis, "Stk");
        centre.EvaluateQuantity(parts, units, nullptr);
        EXPECT_EQ(centre.GetPartCount(), c.count) << c.basis;
        EXPECT_NEAR(centre.GetQuantity(), c.count, 1e-9) << c.basis;
    }
}

TEST_F(CostCentreTest, TheUnitGroupRestrictsTheParts)
{
    TeileListe parts, units;
    parts.Append(new Row(600, 400, 19, 2, "Base"));
    parts.Append(new Row(600, 400, 19, 3, "Wall"));
    // The loader answers any name with a group whose only member is "Wall". Both centres below
    // therefore see the same members, and only the "All except" wording turns the selection round:
    // 3 pieces for the first, the other 2 for the second.
    const UnitGroupLoader groups = [](const TXString& name) {
        VirtuelleBaugruppe group(name);
        group.Append("Wall");
        return group;
    };
    Kostenstelle wall = Centre("parts", "Stk", "Walls");
    wall.EvaluateQuantity(parts, units, groups);
    EXPECT_EQ(wall.GetPartCount(), 3);
    Kostenstelle others = Centre("parts", "Stk", "All except Walls");
    others.EvaluateQuantity(parts, units, groups);
    EXPECT_EQ(others.GetPartCount(), 2);
}

TEST_F(CostCentreTest, TimeNeedsAQuantityOrACount)
{
    Kostenstelle centre = Centre("parts", "m2");
    EXPECT_EQ(centre.GetTime(), 0);  // setup 10 alone gives nothing
    centre.AddElementCount(4);       // not a piece unit: count only
    EXPECT_EQ(centre.GetQuantity(), 0);
    EXPECT_DOUBLE_EQ(centre.GetTime(), 4 * 2 + 10);
    // In a piece unit the added count is also the quantity, so the third term appears: 8 + 10 + 12
    // = 30, against 18 for the m2 centre.
    Kostenstelle pieces = Centre("parts", "Stk");
    pieces.AddElementCount(4);
    EXPECT_DOUBLE_EQ(pieces.GetTime(), 4 * 2 + 10 + 4 * 3);
}

TEST_F(CostCentreTest, ListsCopyByUnitGroupAndBasis)
{
    KostenstellenListe source("Shop");
    source.Append(new Kostenstelle(Centre("parts", "m2", "Walls")));
    source.Append(new Kostenstelle(Centre("all edgings", "m", "All except Walls")));
    source.Append(new Kostenstelle(Centre("Parts", "Stk", "Bases")));
    const UnitGroupLoader groups = [](const TXString& name) {
        VirtuelleBaugruppe group(name);
        // The comparison uses the group's own name, not the argument. The entry "All except Walls"
        // must also receive W1 here; with B1 it would accept W1 and the restricted copy below
        // would hold two entries instead of one.
        group.Append(group.GetName() == "Walls" ? "W1" : "B1");
        return group;
    };
    KostenstellenListe all;
    // With the last argument false the unit group is not used as a filter and all three entries
    // are copied.
    all.CopyForUnitGroup("W1", source, groups, false);
    EXPECT_EQ(all.GetCount(), 3u);
    KostenstellenListe forWall;
    forWall.CopyForUnitGroup("W1", source, groups, true);
    ASSERT_EQ(forWall.GetCount(), 1u);
    EXPECT_EQ(forWall.GetAt(0)->GetUnitGroup(), "Walls");
    KostenstellenListe forOther;
    // X9 is in neither W1 nor B1, so "Walls" and "Bases" both drop out.
    forOther.CopyForUnitGroup("X9", source, groups, true);
    ASSERT_EQ(forOther.GetCount(), 1u);  // only the "all except" group takes a unit none names
    EXPECT_EQ(forOther.GetAt(0)->GetBasis(), "all edgings");

    KostenstellenListe parts, rest;
    // The basis is compared without regard to case, so "PARTS" takes both "parts" and "Parts". The
    // flag set to true takes the complement, here the one edging entry.
    parts.CopyForBasis("PARTS", source, false);
    rest.CopyForBasis("parts", source, true);
    EXPECT_EQ(parts.GetCount(), 2u);
    EXPECT_EQ(rest.GetCount(), 1u);
    const KostenstellenListe copy(source);
    EXPECT_EQ(copy.GetName(), "Shop");
    EXPECT_EQ(copy.GetDescription(), "Shop");
    ASSERT_EQ(copy.GetCount(), 3u);
    // The copied list holds entries of its own, not pointers shared with the source.
    EXPECT_NE(copy.GetAt(0), source.GetAt(0));
}

}  // namespace
