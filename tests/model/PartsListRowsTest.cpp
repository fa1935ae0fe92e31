/*
 * Checks what single list rows compute and answer, using rows built in memory and no tracker
 * records. The material rows (Kante, Traegermaterial, Belag, Beschichtung, Beschlag, Zukaufteil)
 * give amounts, a category, a cost list and a price table, while GenericTeil gives totals over
 * edges, faces, grooves and outline segments. Most totals are multiplied by the row's quantity,
 * but not all of them, so the expected values spell the factor out. The last tests cover group
 * selection and the cost lines that add up amounts and prices.
 */
#include "DatabaseFixture.h"

#include <cmath>
#include <memory>

#include "database/tables/SQLiteSalesTable.h"
#include "model/submodels/SheetFigures.h"
#include "model/partlists/ListHelpers.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "model/materials/MaterialInfoListen.h"
#include "model/records/GenericTeil.h"
#include "model/records/Teil.h"

namespace {

// The helpers build part records and name price tables. RegisterPriceTables() has to run before
// TableOf() can report a table's name.
class PartsListRowsTest : public DatabaseFixture {
protected:
    // Fields not set here keep the defaults of the record, so a test adds just the values it is
    // about.
    static GenericTeilRecord Board(double length, double width, double depth, int32_t quantity)
    {
        GenericTeilRecord r;
        r.itemId = "PB-19";
        r.length = length;
        r.width = width;
        r.depth = depth;
        r.quantity = quantity;
        return r;
    }
    // The default side 9 is none of the four sides 0 to 3, so such a segment picks up no groove
    // and no profile. Tests overwrite the side of the points that should have one.
    static void AddPoints(GenericTeilRecord& r, std::initializer_list<std::pair<double, double>> points, int32_t side = 9)
    {
        for (const auto& p : points) {
            GenericTeilPoint q;
            q.x = p.first;
            q.y = p.second;
            q.side = side;
            r.points.push_back(q);
        }
    }
    // Makes every table the rows ask for a plain price table of that name.
    static void RegisterPriceTables(std::initializer_list<const char*> names)
    {
        // The factory holds its own copy of the name, so it does not depend on the pointer passed
        // in.
        for (const char* name : names)
            RegisterSQLTableClass(name, [n = TXString(name)] { return static_cast<SQLiteTable*>(new SQLiteSalesTable(n)); });
    }
    // Gives "none" both when a row has no table and when its table object is not an SQLiteTable,
    // such as a set of several tables.
    static std::string TableOf(const Teil& row)
    {
        // CreateSalesTable() hands over a new object, which is released here after its name has
        // been read.
        std::unique_ptr<SalesInfoInterface> table(row.CreateSalesTable());
        auto* sql = dynamic_cast<SQLiteTable*>(table.get());
        return sql ? sql->GetTableName().bytes() : std::string("none");
    }
};

}  // namespace

// A row converts its millimetre sizes and its quantity into the unit in which its article is sold.
TEST_F(PartsListRowsTest, AmountInSalesUnits)
{
    const Kante part("E", 2000, 500, 19, 3, "", "Unit", 600, 720, 560, "");
    // For three pieces of 2000 x 500 x 19: length 2 x 3 = 6 m, area 2 x 0.5 x 3 = 3 m2, volume 2 x
    // 0.5 x 0.019 x 3 = 0.057 m3. Case does not matter, but a trailing space does, and an unknown
    // or empty unit gives 0.
    const struct {
        const char* unit;
        double amount;
    } cases[] = {
        {"m", 6},
        {"m2", 3},
        {"M2", 3},
        {"m2 ", 0},
        {"m3", 0.057},
        {"Stk.", 3},
        {"stk", 3},
        {"PIECE", 3},
        {"ft.", 2000 / 25.4 / 12 * 3},
        {"sq. ft.", 2000 * 500 / 25.4 / 25.4 / 12 / 12 * 3},
        {"cu. ft.", 2000 * 500 * 19 / 25.4 / 25.4 / 25.4 / 12 / 12 / 12 * 3},
        {"kg", 0},
        {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.amount, part.GetQuantityInUnit(c.unit), 1e-12) << c.unit;

    // With a quantity of 0 the amount, surface and area are 0 as well, in spite of the sizes.
    Kante none("E", 2000, 500, 19, 0, "", "Unit", 600, 720, 560, "");
    EXPECT_EQ(0, none.GetQuantityInUnit("piece"));
    EXPECT_EQ(0, none.GetTotalSurface());
    EXPECT_EQ(0, none.GetTotalArea());

    // A finish is priced by all six faces, whatever the unit.
    const Beschichtung finish("F", 1000, 500, 19, 2, "", "Unit", 600, 720, 560, "");
    // One piece has 2 x (1 x 0.5 + 1 x 0.019 + 0.5 x 0.019) = 1.057 m2 of surface, so two have
    // 2.114.
    EXPECT_NEAR(2.114, finish.GetQuantityInUnit("piece"), 1e-12);
    EXPECT_NEAR(2.114, finish.GetQuantityInUnit("m"), 1e-12);
    const Zukaufteil bought("Z", 4, "", 2000, "Unit", 600, 720, 560, "", "ON", "S");
    // The row is given no sizes of its own, so a length is 0 while a piece count works.
    EXPECT_EQ(0, bought.GetQuantityInUnit("m"));
    EXPECT_EQ(4, bought.GetQuantityInUnit("Stk"));
}

// Each material class must lead to its own category and cost list, and a clone must keep both the
// class and the values.
TEST_F(PartsListRowsTest, MaterialRowsCategoriesListsAndClones)
{
    // SelectMaterialList() returns a pointer to one of the lists inside this holder, so comparing
    // addresses shows which list was chosen.
    MaterialInfoListen holder;
    const Traegermaterial board("PB", 600, 400, 19, 1, "Sides", "Unit", 600, 720, 560, 1, 2, 3, 4, "Side");
    const Kante edge("E", 600, 2, 19, 1, "Sides", "Unit", 600, 720, 560, "");
    const Belag covering("C", 600, 400, 19, 1, "Sides", "Unit", 600, 720, 560, 1, 2, 3, 4, "");
    const Beschichtung finish("F", 600, 400, 19, 1, "Sides", "Unit", 600, 720, 560, "");
    const Zukaufteil bought("Z", 1, "", 2000, "Unit", 600, 720, 560, "", "", "");
    const Beschlag fitting("H", 0, 2, "", 1001, "Unit", 600, 720, 560, "", "", "");
    const struct {
        const Teil* row;
        const char* category;
        MaterialInfoListe* list;
    } cases[] = {
        {&board, "Board", holder.GetBoardList()},       {&edge, "Edge", holder.GetEdgeList()},
        {&covering, "Covering", holder.GetCoveringList()}, {&finish, "Finishing", holder.GetFinishList()},
        {&bought, "Bought-in", holder.GetBoughtInList()},  {&fitting, "Funct. Hardware(Sliders)", holder.GetFittingList()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TXString(c.category), c.row->GetCategoryName()) << c.category;
        EXPECT_EQ(c.list, c.row->SelectMaterialList(holder)) << c.category;
        std::unique_ptr<Teil> clone(c.row->Clone());
        const Teil& cloned = *clone;
        // typeid on a reference gives the class of the object behind it, so a clone cut down to
        // the base class would fail here.
        EXPECT_EQ(typeid(*c.row), typeid(cloned)) << c.category;
        EXPECT_EQ(c.row->GetCategoryName(), clone->GetCategoryName());
        EXPECT_EQ(c.row->GetItemId(), clone->GetItemId());
        EXPECT_EQ(c.row->GetQuantity(), clone->GetQuantity());
        // Everything the row does not answer itself is the base answer.
        EXPECT_TRUE(clone->GetEdge1().IsEmpty());
        EXPECT_EQ(nullptr, clone->GetOutlineX());
        // This holds even for the fitting and the bought-in row, which were built with kinds 1001
        // and 2000: they use the kind without reporting it as a type code.
        EXPECT_EQ(0, clone->GetTypeCode());
        EXPECT_EQ(0, clone->GetEdgeLength());
        // True for the fitting row too, so IsBoard() is not the opposite of IsFitting() for these
        // classes. For GenericTeil it is.
        EXPECT_TRUE(clone->IsBoard());
        EXPECT_FALSE(clone->HasEdge());
    }
    // Board and covering are the two rows built with band thicknesses. Four different values show
    // a swapped pair in the constructor or in Clone().
    for (const Teil* row : {static_cast<const Teil*>(&board), static_cast<const Teil*>(&covering)}) {
        std::unique_ptr<Teil> clone(row->Clone());
        EXPECT_EQ(1, clone->GetEdge1Thickness());
        EXPECT_EQ(2, clone->GetEdge2Thickness());
        EXPECT_EQ(3, clone->GetEdge3Thickness());
        EXPECT_EQ(4, clone->GetEdge4Thickness());
    }
    EXPECT_EQ(0, edge.GetEdge1Thickness());  // its width is the band thickness, not an edge of its own
    EXPECT_TRUE(fitting.IsFitting());
    EXPECT_FALSE(board.IsFitting());
    EXPECT_EQ(TXString("Side"), board.GetDescription());
    EXPECT_TRUE(board.GetOrderNumber().IsEmpty());
    EXPECT_EQ(TXString("ON"), Zukaufteil("Z", 1, "", 2000, "U", 0, 0, 0, "", "ON", "S").GetOrderNumber());
}

// The kind number of a fitting decides both the category text and the price table, and the two do
// not go together one to one: 1006 has the general "Fitting" category but a table of its own.
TEST_F(PartsListRowsTest, FittingKindsNameAndPriceTheirCategory)
{
    // The hinge table is left out, which makes the row of kind 1002 answer without a table.
    RegisterPriceTables({"miscellaneous", "leglevellers", "countertopconnectors", "boards", "edgebandings",
                         "coverings", "finishings", "boughtinparts", "frontinsertables"});
    // Kind 999 lies below the fitting range of GenericTeil, yet a Beschlag of that kind still
    // falls back to the general category and table.
    const struct {
        int32_t kind;
        const char* category;
        const char* table;
    } cases[] = {
        {1018, "Funct. Hardware(Fitting)", "miscellaneous"},
        {999, "Funct. Hardware(Fitting)", "miscellaneous"},
        {1006, "Funct. Hardware(Fitting)", "leglevellers"},
        {1035, "Funct. Hardware(Arbeitsplattenverbinder)", "countertopconnectors"},
        {1002, "Funct. Hardware(Hinges)", "none"},    // its class is not registered in this test
        {1026, "Funct. Hardware(Filling clip)", "none"},  // a component set of several tables
    };
    for (const auto& c : cases) {
        const Beschlag fitting("H", 0, 1, "", c.kind, "U", 0, 0, 0, "", "", "");
        EXPECT_EQ(TXString(c.category), fitting.GetCategoryName()) << c.kind;
        EXPECT_EQ(c.table, TableOf(fitting)) << c.kind;
    }
    EXPECT_EQ("boards", TableOf(Traegermaterial("B", 1, 1, 1, 1, "", "U", 0, 0, 0, 0, 0, 0, 0, "")));
    EXPECT_EQ("edgebandings", TableOf(Kante("E", 1, 1, 1, 1, "", "U", 0, 0, 0, "")));
    EXPECT_EQ("coverings", TableOf(Belag("C", 1, 1, 1, 1, "", "U", 0, 0, 0, 0, 0, 0, 0, "")));
    EXPECT_EQ("finishings", TableOf(Beschichtung("F", 1, 1, 1, 1, "", "U", 0, 0, 0, "")));
    EXPECT_EQ("boughtinparts", TableOf(Zukaufteil("Z", 1, "", 2000, "U", 0, 0, 0, "", "", "")));
    // For bought-in parts the kind selects the table: 2000 the bought-in parts, 2001 the front
    // inserts, and 2002 none.
    EXPECT_EQ("frontinsertables", TableOf(Zukaufteil("Z", 1, "", 2001, "U", 0, 0, 0, "", "", "")));
    EXPECT_EQ("none", TableOf(Zukaufteil("Z", 1, "", 2002, "U", 0, 0, 0, "", "", "")));
    // A worktop's accessories (a sink) and a unit's (a waste bin in a segment) are their fitted hardware; other
    // bought-in parts are not.
    EXPECT_TRUE(Zukaufteil("Z", 1, "", 2002, "U", 0, 0, 0, "", "", "").IsFitting());
    EXPECT_EQ(TXString("Funct. Hardware(Worktop accessories)"),
              Zukaufteil("Z", 1, "", 2002, "U", 0, 0, 0, "", "", "").GetCategoryName());
    EXPECT_TRUE(Zukaufteil("Z", 1, "", 2001, "U", 0, 0, 0, "", "", "").IsFitting());
    EXPECT_EQ(TXString("Funct. Hardware(Unit accessories)"),
              Zukaufteil("Z", 1, "", 2001, "U", 0, 0, 0, "", "", "").GetCategoryName());
    EXPECT_FALSE(Zukaufteil("Z", 1, "", 2000, "U", 0, 0, 0, "", "", "").IsFitting());
    EXPECT_NE(TXString("Funct. Hardware(Worktop accessories)"),
              Zukaufteil("Z", 1, "", 2000, "U", 0, 0, 0, "", "", "").GetCategoryName());
    // A generic row stands for a whole unit or part and not for one priced material, so it has no
    // table.
    GenericTeil unit("U", 1, 1, 1, "", "", "", "", "", 0, 0, "", 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ("none", TableOf(unit));
}

// Totals count an edge, covering or finish when its name is not empty, and multiply by the
// quantity.
TEST_F(PartsListRowsTest, GenericPartTotalsAndTests)
{
    GenericTeilRecord r = Board(600, 400, 19, 2);
    r.edges = {"E1", "", "E3", ""};
    // The two 9s belong to edges without a name and must not enter the volume.
    r.edgeThicknesses = {2, 9, 1, 9};
    r.coverings = {"C1", "C2"};
    r.laminates = {"", "L2", ""};
    GenericTeil part(r);
    // Edge 1 runs along the length and edge 3 along the width: (600 + 400) x 2 pieces.
    EXPECT_EQ(2000, part.GetEdgeLength());
    // Length x board depth x band thickness: 600 x 19 x 2 + 400 x 19 x 1 = 30400 for one piece,
    // twice that for two.
    EXPECT_EQ(60800, part.GetEdgeVolume());
    EXPECT_EQ(4, part.GetEdgeCount());
    // Both faces are covered: 600 x 400 x 2 faces x 2 pieces.
    EXPECT_EQ(960000, part.GetCoveringArea());
    EXPECT_EQ(4, part.GetCoveringCount());
    EXPECT_EQ(2, part.GetLaminateCount());
    EXPECT_TRUE(part.HasEdge() && part.HasCovering() && part.HasCovering1() && part.HasCovering2() && part.HasLaminate());
    EXPECT_EQ(nullptr, part.CreateSalesTable());
    // The temporary holder lives until the end of the statement, long enough for the call.
    EXPECT_EQ(nullptr, part.SelectMaterialList(*std::make_unique<MaterialInfoListen>()));
    EXPECT_TRUE(part.GetCategoryName().IsEmpty());

    // The copy keeps every field apart.
    r.edgeThicknesses = {1, 2, 3, 4};
    // Four different thicknesses make a mixed-up field visible in the copy.
    std::unique_ptr<Teil> copy(GenericTeil(r).Clone());
    EXPECT_EQ(1, copy->GetEdge1Thickness());
    EXPECT_EQ(2, copy->GetEdge2Thickness());
    EXPECT_EQ(3, copy->GetEdge3Thickness());
    EXPECT_EQ(4, copy->GetEdge4Thickness());
    EXPECT_EQ(TXString("E3"), copy->GetEdge3());

    // The range of fittings includes 1000 and excludes 2000. For this class everything outside it
    // counts as a board, 2000 included.
    const struct {
        int32_t type;
        bool fitting;
    } kinds[] = {{999, false}, {1000, true}, {1999, true}, {2000, false}};
    for (const auto& k : kinds) {
        GenericTeilRecord t = Board(1, 1, 1, 1);
        t.typeCode = k.type;
        const GenericTeil row(t);
        EXPECT_EQ(k.fitting, row.IsFitting()) << k.type;
        EXPECT_EQ(!k.fitting, row.IsBoard()) << k.type;
    }

    // The length decides whether there is a cut at all; its distance from the edge then tells a
    // groove from a rabbet, which lies directly at the edge with distance 0.
    const struct {
        double length, distance;
        bool groove, rabbet;
    } grooves[] = {{0, 5, false, false}, {0, 0, false, false}, {300, 5, true, false}, {300, 0, false, true}};
    for (const auto& g : grooves) {
        GenericTeilRecord t = Board(1, 1, 1, 1);
        t.grooveLength = g.length;
        t.grooveDistance = g.distance;
        const GenericTeil row(t);
        EXPECT_EQ(g.groove, row.HasGroove()) << g.length << " " << g.distance;
        EXPECT_EQ(g.rabbet, row.HasRabbet()) << g.length << " " << g.distance;
    }
}

// Grooves and profiles are stored by side, and the outline points say which side the segment
// starting there lies on. The segment figures bring the two together.
TEST_F(PartsListRowsTest, GenericPartOutlineSegments)
{
    GenericTeilRecord rect = Board(600, 400, 19, 3);
    AddPoints(rect, {{0, 0}, {600, 0}, {600, 400}, {0, 400}});
    rect.points[0].side = 3;  // bottom: one groove, a profile with both values set
    rect.points[1].side = 1;  // right: profile -1 and 2 counts as a segment profile only
    // Ordered left, right, top, bottom, as are the pairs of profile values in the next line.
    rect.grooves = {0, 0, 0, 1};
    rect.profiles = {0, 0, -1, 2, 0, 0, 5, 5};
    const GenericTeil part(rect);
    ASSERT_EQ(4u, part.GetSegmentLengths()->size());
    EXPECT_EQ((TeilDoubleList{600, 400, 600, 400}), *part.GetSegmentLengths());
    // The first segment has side 3, which picks the groove count at index 3. The last two segments
    // still have side 9 and get 0.
    EXPECT_EQ((TeilIntList{1, 0, 0, 0}), *part.GetSegmentGrooves());
    EXPECT_EQ((TeilIntList{1, 1, 0, 0}), *part.GetSegmentProfiles());
    // One groove along the 600 long bottom segment, for three pieces.
    EXPECT_EQ(3 * 600, part.GetGrooveLengthTotal());
    // Bottom and right both count as profiled here: (600 + 400) x 3 pieces.
    EXPECT_EQ(3 * 1000, part.GetProfileLength());
    EXPECT_EQ(3, part.GetProfileSideCount());  // only the bottom has both values above 0
    EXPECT_TRUE(part.HasProfile());
    EXPECT_EQ(3, part.GetGrooveCount());
    EXPECT_EQ(0, part.GetSlantedSegmentCount());
    // The grooves of every edge count, each for every piece of the quantity.
    for (size_t edge = 0; edge < 4; ++edge) {
        // A copy of the rectangle, so the quantity of 3 stays while the groove moves from side to
        // side.
        GenericTeilRecord grooved = rect;
        grooved.grooves = {0, 0, 0, 0};
        grooved.grooves[edge] = 2;
        EXPECT_EQ(3 * 2, GenericTeil(grooved).GetGrooveCount()) << "edge " << edge;
    }
    GenericTeilRecord everywhere = rect;
    everywhere.grooves = {1, 2, 3, 4};
    // 1 + 2 + 3 + 4 grooves, for three pieces. The sides without a matching outline segment count
    // too.
    EXPECT_EQ(3 * 10, GenericTeil(everywhere).GetGrooveCount());

    GenericTeilRecord onlyNegative = Board(1, 1, 1, 1);
    onlyNegative.profiles = {-1, 2, 0, 0, 0, 0, 0, 0};
    // A pair needs both values above 0 to make a profile, and -1 with 2 does not.
    EXPECT_FALSE(GenericTeil(onlyNegative).HasProfile());

    GenericTeilRecord cut = Board(600, 400, 19, 3);
    // The segment from (600, 300) to (500, 400) is the one that runs along neither axis.
    AddPoints(cut, {{0, 0}, {600, 0}, {600, 300}, {500, 400}, {0, 400}});
    EXPECT_EQ(1, GenericTeil(cut).GetSlantedSegmentCount());  // one piece, not multiplied

    GenericTeilRecord two = Board(1, 1, 1, 1);
    AddPoints(two, {{0, 0}, {30, 40}});
    // The outline is closed even with two points: 30 and 40 give 50 on the way there and 50 on the
    // way back.
    EXPECT_EQ((TeilDoubleList{50, 50}), *GenericTeil(two).GetSegmentLengths());

    GenericTeilRecord many = Board(1, 1, 1, 1);
    // Ten points in a line, two more than an outline keeps.
    AddPoints(many, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}, {9, 0}});
    const GenericTeil capped(many);
    EXPECT_EQ(8u, capped.GetOutlineX()->size());
    EXPECT_EQ(8u, capped.GetSegmentProfiles()->size());
    EXPECT_EQ(7, capped.GetSegmentLengths()->back());  // back from the eighth point to the first

    const GenericTeil none(Board(1, 1, 1, 1));
    // Without points the lists are empty but present, unlike the null that the material rows
    // return.
    EXPECT_TRUE(none.GetOutlineX()->empty());
    EXPECT_EQ(0, none.GetGrooveLengthTotal());
}

// A row for a part starts as a copy of its unit's row and then takes the part's values, so the
// unit's values have to survive SetPartValues().
TEST_F(PartsListRowsTest, UnitTemplateAndPartValues)
{
    GenericTeil unit("Base 60", 600, 720, 560, "{U}", "1", "Kitchen", "2", "Oak", 2, 0, "", 1, 1, 3, 2, 1, 1, 0);
    // The constructor takes no quantity; a unit counts as one.
    EXPECT_EQ(1, unit.GetQuantity());
    EXPECT_TRUE(unit.GetItemId().IsEmpty());
    EXPECT_EQ(0, unit.GetLength());
    EXPECT_EQ(3, unit.GetDrawerCount());
    EXPECT_EQ(1, unit.GetCaseMitre());

    GenericTeil row(unit);
    GenericTeilRecord part = Board(700, 560, 19, 2);
    // The record has unit fields of its own, filled here with wrong values that would show up if
    // they were taken over.
    part.unitName = "ignored";
    part.unitWidth = 1;
    part.positionNumber = "ignored";
    part.unitId = "ignored";
    part.unitCounts = {9, 9, 9, 9, 9, 9, 9, 9, 9};
    part.partId = "P1";
    part.typeCode = 3;
    // Item, quantity, part identifier and type code change; name, width, position, unit identifier
    // and door count stay those of the template.
    row.SetPartValues(part);
    EXPECT_EQ(TXString("PB-19"), row.GetItemId());
    EXPECT_EQ(2, row.GetQuantity());
    EXPECT_EQ(TXString("P1"), row.GetPartId());
    EXPECT_EQ(3, row.GetTypeCode());
    EXPECT_EQ(TXString("Base 60"), row.GetUnitName());
    EXPECT_EQ(600, row.GetUnitWidth());
    EXPECT_EQ(TXString("1"), row.GetPositionNumber());
    EXPECT_EQ(TXString("{U}"), row.GetUnitId());
    EXPECT_EQ(2, row.GetDoorCount());
}

// A group either lists the unit groups to keep or, when inverted by its name, those to leave out.
TEST_F(PartsListRowsTest, UnitGroupSelection)
{
    const Kante part("E", 1, 1, 1, 1, "Sides", "U", 0, 0, 0, "");
    VirtuelleBaugruppe normal("Carcass");
    normal.Append("Backs");
    normal.Append("SIDES");
    // The leading "All except" inverts the group and is removed from its name, which leaves
    // "Carcass".
    VirtuelleBaugruppe except("All except Carcass");
    except.Append("Sides");
    EXPECT_TRUE(part.IsInUnitGroupSelection(normal));
    EXPECT_TRUE(except.IsInverted());
    EXPECT_EQ(TXString("Carcass"), except.GetName());
    EXPECT_FALSE(part.IsInUnitGroupSelection(except));
    // Without names a plain group takes in nothing and an inverted one takes in everything.
    EXPECT_FALSE(part.IsInUnitGroupSelection(VirtuelleBaugruppe("Empty")));
    EXPECT_TRUE(part.IsInUnitGroupSelection(VirtuelleBaugruppe("All except Empty")));
    EXPECT_TRUE(VirtuelleBaugruppe("all unit parts").IsInverted());
    // The name "All Unit parts" is included even in a plain group with no names.
    EXPECT_TRUE(VirtuelleBaugruppe("x").Includes("All Unit parts"));
}

// Cost lines for the same article are joined when added, and the totals apply waste first and
// markup second.
TEST_F(PartsListRowsTest, ListHelpersAndCostLines)
{
    // The second argument is the dimension: 1 divides by 304.8, 2 by its square, and 0 or less
    // returns the value unchanged.
    EXPECT_EQ(1000, MillimetresToFeet(1000, 0));
    EXPECT_EQ(-5, MillimetresToFeet(-5, -1));
    EXPECT_DOUBLE_EQ(1, MillimetresToFeet(304.8, 1));
    EXPECT_DOUBLE_EQ(1, MillimetresToFeet(304.8 * 304.8, 2));
    EXPECT_TRUE(IsTextGreater("b", "A"));
    // The two differ in case alone, so they are equal and neither is greater.
    EXPECT_FALSE(IsTextGreater("a", "A"));

    MaterialInfoListe list;
    MaterialInfo line;
    line.SetArticle("PB-19", 2);
    // The 10 is the waste and the 50 the markup, both in percent; the price is 20 per m2.
    line.SetSalesData("Board", 10, "m2", 20, 50);
    list.Add(line);
    MaterialInfo more;
    // Matches the first line without regard to case. Its quantity is added, 2 + 3 = 5, but its
    // description, waste and price are dropped in favour of those already there.
    more.SetArticle("pb-19", 3);
    more.SetSalesData("other", 0, "piece", 99, 0);
    list.Add(more);
    ASSERT_EQ(1u, list.GetCount());
    EXPECT_EQ(5, list.GetAt(0)->GetQuantity());
    EXPECT_EQ(TXString("Board"), list.GetAt(0)->GetDescription());
    // Price 20 x amount 5 x 1.1 for the waste = 110; the markup of 50 percent makes it 165.
    EXPECT_DOUBLE_EQ(20 * 5 * 1.1, list.GetTotal());
    EXPECT_DOUBLE_EQ(1.5 * 20 * 5 * 1.1, list.GetTotalWithMarkup());
    // The sheet's figures: the amount with its waste times the price, then the markup, each to the cent.
    EXPECT_DOUBLE_EQ(110, list.GetSheetTotal());
    EXPECT_DOUBLE_EQ(165, list.GetSheetTotalWithMarkup());
    EXPECT_DOUBLE_EQ(2.68, SheetCents(2.675)) << "a half cent a binary hair short rounds up";
    EXPECT_DOUBLE_EQ(0.123457, SheetWrittenNumber(0.1234567)) << "six places, as the sheet writes it";

    // The vector holds plain pointers that nothing else in the test releases; afterwards it must
    // be empty, so that no pointer is left to use.
    std::vector<Teil*> rows{new Kante("E", 1, 1, 1, 1, "", "U", 0, 0, 0, ""), new Kante("F", 1, 1, 1, 1, "", "U", 0, 0, 0, "")};
    DeleteAllItems(rows);
    EXPECT_TRUE(rows.empty());
}
