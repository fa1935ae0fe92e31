/*
 * Checks the fittings catalogue from the SQL text up to the dialogs. The first tests build
 * statements from filters and compare text and bound values without running them, so the order of
 * the parameters is fixed along with the wording. The later tests run on the filled sample tables:
 * table classes copy a catalogue row into a FittingRecord, list views turn a filter into rows and
 * a selection, and detail views show one runner or the caps of a connector. Settings such as
 * angle, depth or supplier are stored in a view first and take effect at the next refill. Tests
 * that rename, drop or extend tables work on the database of their fixture.
 */
#include <cstring>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "database/tables/Auszuege.h"
#include "database/tables/BeschlaegeFilter.h"
#include "hostobjects/records/FittingRecord.h"
#include "database/tables/FittingsCatalogue.h"
#include "fittings/lists/FittingsListViews.h"
#include "fittings/connectors/SearchFieldWatcher.h"
#include "fronts/division/FrontNode.h"

namespace {

// Renders bound values in order, joined by "|": text in single quotes, reals with the six decimals
// of std::to_string, other kinds as integers. A text '7' followed by the real 450 gives
// '7'|450.000000, so a value bound with the wrong kind shows up as a difference. Quotes inside a
// text are not doubled.
std::string Params(const SQLParams& params)
{
    std::string text;
    for (const SQLValue& v : params) {
        text += text.empty() ? "" : "|";
        if (v.kind == SQLValue::Kind::Text)
            text += "'" + v.text.bytes() + "'";
        else if (v.kind == SQLValue::Kind::Real)
            text += std::to_string(v.real);
        else
            text += std::to_string(v.integer);
    }
    return text;
}

// The bytes are copied because an offset in the record need not be aligned for a double, and
// reading through a cast pointer would be undefined. The offset must leave eight bytes before the
// end of the record.
double RealAt(const FittingRecord& r, int offset)
{
    double v;
    std::memcpy(&v, r.Bytes() + offset, 8);
    return v;
}

// Reads up to the first zero byte, so the offset must be the start of a terminated text.
std::string TextAt(const FittingRecord& r, int offset) { return reinterpret_cast<const char*>(r.Bytes() + offset); }

using FittingStatementsTest = ::testing::Test;

TEST(FittingStatementsTest, SearchClauseCoversTheSelectListAndBindsThePattern)
{
    // An empty search and the word Ignore in any letter case mean no search: no clause is added
    // and nothing is bound.
    for (const char* none : {"", "Ignore", "iGNORE", "IGNORE"}) {
        SQLParams params;
        EXPECT_EQ("", BuildSearchClause(none, "SELECT a, b FROM t", params).bytes()) << none;
        EXPECT_TRUE(params.empty());
    }
    SQLParams params;
    // Each selected column gets its own placeholder and its own copy of the pattern, hence two
    // identical values. The quote in O'Brady needs no doubling because the pattern is bound and is
    // not part of the SQL text. The value for x = ? is not added here; params holds the patterns
    // alone.
    EXPECT_EQ(" AND (  ( a LIKE ?  )  OR  (  b  LIKE ?  )  ) ",
              BuildSearchClause("O'Brady", "SELECT a, b FROM t WHERE x = ?", params).bytes());
    EXPECT_EQ("'%O'Brady%'|'%O'Brady%'", Params(params));
    // With DISTINCT the first searched column is the one after it.
    params.clear();
    EXPECT_EQ(" AND (  ( favorite LIKE ?  )  OR  (  supplier  LIKE ?  )  ) ",
              BuildSearchClause("x", "SELECT DISTINCT favorite, supplier FROM t", params).bytes());
}

TEST(FittingStatementsTest, CapsStatementBindsUsageConnectorAndOnlyAGivenSupplier)
{
    // An empty supplier adds no condition at all, unlike the runner and hinge filters, which
    // compare with "All Suppliers" inside the SQL. The usage comes first among the values because
    // its placeholder stands in the join, ahead of the WHERE, and it is bound as text although it
    // is passed as a number.
    AbdeckkappenFilter all("CO-15", "", 7);
    const SQLStatement s = all.BuildQuery();
    EXPECT_EQ("SELECT favorite, caps_sales.supplier_id, caps_sales.description, caps_sales.supplier FROM caps_sales "
              "INNER JOIN caps ON caps_sales.id = caps.id INNER JOIN connectors ON caps.caps_series = "
              "connectors.caps_series LEFT OUTER JOIN caps_favorites ON (caps_sales.supplier_id = caps_favorites.id "
              "AND caps_favorites.usage = ?) WHERE connectors.id = ?",
              s.sql.bytes());
    EXPECT_EQ("'7'|'CO-15'", Params(s.params));
    AbdeckkappenFilter one("CO-'15", "Holm's", 3);
    const SQLStatement t = one.BuildQuery();
    EXPECT_TRUE(t.sql.EndsWith(" WHERE connectors.id = ? AND (caps_sales.supplier = ?)")) << t.sql.bytes();
    EXPECT_EQ("'3'|'CO-'15'|'Holm's'", Params(t.params));
}

TEST(FittingStatementsTest, RunnerStatementsBindTheChoiceTypeAndBoundsAsReals)
{
    // The height 70.004 is bound as 70.000000. Params would have shown 70.004000, so the filter
    // itself has rounded it.
    AuszuegeFilter filter("All Suppliers", "Ignore", nullptr, 'U', 70.004, 450, 0, false, 7);
    const SQLStatement s = filter.BuildQuery();
    EXPECT_EQ("SELECT DISTINCT favorite, supplier_id, description, supplier, slider_length, hardware_width, "
              "hardware_height, max_drawer_depth, min_clear_height FROM sliders INNER JOIN sliders_sales ON "
              "sliders.id = sliders_sales.id LEFT OUTER JOIN sliders_favorites ON (sliders_sales.supplier_id = "
              "sliders_favorites.id AND sliders_favorites.usage = ?) WHERE (? = ? OR supplier = ?) AND type_drawer = ? "
              "AND min_unit_depth <= ? AND min_clear_height <= ? GROUP BY sliders_sales.supplier_id",
              s.sql.bytes());
    // The supplier choice fills three placeholders, (? = ? OR supplier = ?). With "All Suppliers"
    // the first two are equal and the condition holds for all rows; with a real supplier only the
    // last comparison can be true. Depth 450 is bound before height 70, in the order of the
    // conditions.
    EXPECT_EQ("'7'|'All Suppliers'|'All Suppliers'|'All Suppliers'|'U'|450.000000|70.000000", Params(s.params));
    // Any other type letter asks for a type no runner has; the supplier statement searches the supplier only.
    AuszuegeFilter other("Nordbeschlag", "Nord", nullptr, 'X', 0, 0, 0, false, 7);
    const SQLStatement t = other.BuildSupplierQuery();
    EXPECT_EQ("SELECT DISTINCT supplier FROM sliders, sliders_sales WHERE sliders.id = sliders_sales.id AND (? = ? OR "
              "supplier = ?) AND type_drawer = ? AND min_unit_depth <= ? AND min_clear_height <= ? AND (  ( supplier  "
              "LIKE ?  )  ) ",
              t.sql.bytes());
    // The letter X is bound as the type 'Ignore', so the statement stays valid but finds no
    // runner. There is no usage value in front, since this statement does not join the favourites,
    // and the search pattern comes last.
    EXPECT_EQ("'Nordbeschlag'|'All Suppliers'|'Nordbeschlag'|'Ignore'|0.000000|0.000000|'%Nord%'", Params(t.params));
}

TEST(FittingStatementsTest, HingeStatementsDifferOnlyInTheirFirstColumn)
{
    BaenderFilter filter(nullptr, "All Suppliers", "", 16, 90, 0, 7, 5);
    EXPECT_EQ(1.5, filter.GetTolerance()) << "no settings file";
    const SQLStatement s = filter.BuildQuery();
    EXPECT_TRUE(s.sql.BeginsWith("SELECT DISTINCT hinges_favorites.favorite, hinges_sales.supplier_id,"));
    // The cup distance 5 is bound on both sides of the tolerance 1.5: a plate passes when 5 less
    // its distance lies between 0 and 1.5, that is from 3.5 to 5. The overlay 16 is bound three
    // times, once for the -99 test that switches the overlay condition off and twice for the range
    // from 15 to 16.
    EXPECT_EQ("'7'|'All Suppliers'|'All Suppliers'|'All Suppliers'|5.000000|1.500000|5.000000|90.000000|16.000000|"
              "16.000000|16.000000",
              Params(s.params));
    const std::string sql = s.sql.bytes();
    size_t at = 0;
    for (const char* piece : {" WHERE (? = ? OR hinges_sales.supplier = ?)",
                              " AND (((? - hingesplatesdims.cup_distance) <= ?) AND ((? - hingesplatesdims.cup_distance) >= 0))",
                              " AND (abs (hinges.usage_angle - ?) < 0.5) ",
                              " AND mountingplates_sales.supplier = hinges_sales.supplier",
                              " AND ((? = -99) OR ( (((? - hingesplatesdims.door_overlay) <= 1) AND ((? - "
                              "hingesplatesdims.door_overlay) >= 0)) ))",
                              " GROUP BY hinges_sales.supplier_id"}) {
        // Each search starts where the previous piece was found, so the pieces must also stand in
        // this order. The assertion stops the test on a miss, because npos is no usable start for
        // the next search.
        const size_t found = sql.find(piece, at);
        ASSERT_NE(std::string::npos, found) << piece;
        at = found;
    }
    // The first comma ends the first selected column. From there on the row statement and the
    // supplier statement have to be the same text, so the supplier list offers suppliers under the
    // same conditions as the rows.
    TXString rest = s.sql.Mid(s.sql.Find(","));
    EXPECT_EQ(rest.bytes(), filter.BuildSupplierQuery().sql.Mid(filter.BuildSupplierQuery().sql.Find(",")).bytes());
    EXPECT_TRUE(filter.BuildSupplierQuery().sql.BeginsWith("SELECT DISTINCT hinges_sales.supplier, "));
    EXPECT_TRUE(filter.BuildIdQuery().sql.BeginsWith("SELECT DISTINCT hinges.id, "));
}

// ---- the sample catalogue ----

class FittingsCatalogueTest : public FittingsCatalogueFixture {};

TEST_F(FittingsCatalogueTest, HingeRecordTakesItsCatalogueColumns)
{
    FittingRecord hinge;
    ASSERT_TRUE(Baender().FillFittingRecord("HI-110", "NB-HI110", "Nordbeschlag", &hinge));
    EXPECT_EQ("Hinge 110 degrees", TextAt(hinge, FittingRecord::kDescription));
    // The values are read at their byte offsets and not through getters, so this also pins the
    // place of each field in the record.
    const struct {
        int offset;
        double value;
    } reals[] = {{FittingRecord::kD14, 35},  {FittingRecord::kD15, 12.5}, {FittingRecord::kD16, 3},
                 {FittingRecord::kD17, 0},   {FittingRecord::kD19, 45},   {FittingRecord::kD20, 9.5},
                 {FittingRecord::kD26, 35},  {FittingRecord::kD28, 12.5}, {FittingRecord::kD29, 8},
                 {FittingRecord::kD30, 45},  {FittingRecord::kD31, 9.5},  {FittingRecord::kThirdAccessoryValue, 9.5},
                 {FittingRecord::kSecondAccessoryValue, 0.5}};
    for (const auto& r : reals)
        EXPECT_EQ(r.value, RealAt(hinge, r.offset)) << r.offset;
    EXPECT_EQ(2, hinge.GetF1());
    EXPECT_EQ("Clip mounting", hinge.GetT16().bytes());
    EXPECT_EQ("With soft close", hinge.GetT17().bytes());
    EXPECT_EQ("NB-HI110", hinge.GetOrderNumber().bytes());
    EXPECT_EQ("Nordbeschlag", hinge.GetSupplier().bytes());

    FittingRecord other;
    // Order number and supplier may be empty; the hinge id alone is then enough to find the row.
    ASSERT_TRUE(Baender().FillFittingRecord("HI-155", "", "", &other));
    EXPECT_EQ(0, other.GetF1()) << "only the letter j sets the flag";
    // A failed lookup must not touch the record. The copy is compared byte by byte over the whole
    // record size, so a partly written or cleared field would be noticed too.
    const FittingRecord before(other);
    EXPECT_FALSE(Baender().FillFittingRecord("HI-999", "", "", &other));
    EXPECT_EQ(0, std::memcmp(before.Bytes(), other.Bytes(), FittingRecord::kRecordSize));
}

TEST_F(FittingsCatalogueTest, HingeListFollowsAngleOverlayAndSupplier)
{
    BaenderListBrowserView view;
    Attach(view);
    view.SetCupDistance(5);
    view.SetOpeningAngle(90);
    view.SetDoorOverlay(16);
    // The angle matches when it differs by less than 0.5: 90.4 still finds the 90 degree hinges,
    // while 90.5 is exactly 0.5 away and finds none. An overlay of 0.5 takes plates from -0.5 to
    // 0.5, and -99 takes plates of any overlay.
    const struct {
        double angle;
        double overlay;
        const char* supplier;
        const char* search;
        const char* rows;
    } cases[] = {
        {90, 16, "All Suppliers", "Ignore", "NB-HI110|OB-HI1"},
        {90.5, 16, "All Suppliers", "Ignore", ""},
        // A side leaning in at 45 degrees takes the hinge made for that angle, and no other.
        {45, 16, "All Suppliers", "Ignore", "NB-HIA45"},
        {45.5, 16, "All Suppliers", "Ignore", ""},
        {90.4, 0.5, "All Suppliers", "Ignore", "NB-HI110|OB-HI1"},
        {90, 12, "All Suppliers", "Ignore", ""},  // no plate between 11 and 12
        {90, -99, "All Suppliers", "Ignore", "NB-HI110|OB-HI1"},
        {90, 16, "Nordbeschlag", "Ignore", "NB-HI110"},
        {90, 16, "All Suppliers", "O'Brady", "OB-HI1"},
    };
    for (const auto& c : cases) {
        view.SetOpeningAngle(c.angle);
        view.SetDoorOverlay(c.overlay);
        view.ResetFilter(c.supplier);
        if (std::string(c.search) != "Ignore") {
            // The rows from ResetFilter are removed first, so the column compared below holds only
            // what the search fills in.
            view.DeleteAllRows();
            view.SetFilterText(c.search);
        }
        EXPECT_EQ(c.rows, Column(view)) << c.angle << " " << c.overlay << " " << c.supplier << " " << c.search;
    }
    // Without a remembered selection the first row is taken.
    view.ResetFilter("All Suppliers");
    // The last case left a search for O'Brady behind. NB-HI110 is the first row again, so
    // ResetFilter has dropped that search as well as the supplier.
    EXPECT_EQ("NB-HI110", view.GetSelectedId().bytes());
    EXPECT_EQ(0u, alerts().Records().size());
}

TEST_F(FittingsCatalogueTest, ListKeepsItsSelectionAndShowsFavourites)
{
    // OB-HI1 is a favourite of usage 7, which the view is attached with, and NB-HI110 of usage 8.
    // Only the first may show image 0. The quote is doubled here because this is literal SQL and
    // not a bound value.
    db().Exec("INSERT INTO hinges_favorites (id, favorite, usage, favorite_supplier) VALUES "
              "('OB-HI1', 'true', '7', 'O''Brady Fittings'), ('NB-HI110', 'true', '8', 'Nordbeschlag')");
    BaenderListBrowserView view;
    Attach(view, 7);
    view.SetCupDistance(5);
    view.SetOpeningAngle(90);
    view.SetDoorOverlay(16);
    // The selection has to be remembered before the refill, which looks for it among the new rows;
    // otherwise the first row would be taken.
    view.SetSelection("OB-HI1", "O'Brady Fittings");
    view.ResetFilter("All Suppliers");
    EXPECT_EQ("OB-HI1", view.GetSelectedId().bytes());
    EXPECT_EQ(1, view.GetCellImage(0, 0)) << "favourite of another usage";
    EXPECT_EQ(0, view.GetCellImage(1, 0));
    // The supplier must match when one is remembered; without one the order number alone decides.
    BaenderFilter all(&view, "All Suppliers", "", 16, 90, 0, 7, 5);
    Baender hinges;
    view.SetSelection("OB-HI1", "Nordbeschlag");
    // The old selection and rows are cleared first, so the -1 below is the result of this Fill and
    // not a leftover. The qualified call runs the base class's Fill directly with the filter and
    // table given here.
    view.DeselectCurrentRow();
    view.DeleteAllRows();
    view.BeschlaegeListBrowserView::Fill(&all, &hinges, false);
    EXPECT_EQ(-1, view.GetSelectedRow());
    // Lower case finds the row too, so the order number is compared without regard to case.
    view.SetSelection("ob-hi1", "");
    view.ResetFilter("All Suppliers");
    EXPECT_EQ("OB-HI1", view.GetSelectedId().bytes());

    // keepSingle selects the only row when nothing is remembered.
    BaenderFilter one(&view, "Nordbeschlag", "", 16, 90, 0, 7, 5);
    Baender table;
    // Nordbeschlag leaves one matching hinge, NB-HI110. With keepSingle it becomes row 0 of the
    // selection; without it nothing is selected, although ResetFilter would take the first row.
    for (const bool keepSingle : {false, true}) {
        view.SetSelection("", "");
        view.DeselectCurrentRow();
        view.DeleteAllRows();
        view.BeschlaegeListBrowserView::Fill(&one, &table, keepSingle);
        EXPECT_EQ(keepSingle ? 0 : -1, view.GetSelectedRow()) << keepSingle;
    }
    EXPECT_GT(fHolder.afterSetups, 0);
}

// Counts the refills the watcher asks for.
class CountingView : public BeschlaegeListBrowserView {
public:
    // The base class is not called, so no statement runs and no rows are needed; the view just
    // records what the watcher passes on.
    void SetFilterText(const TXString& text) override
    {
        ++refills;
        last = text;
    }
    int refills = 0;
    TXString last;
};

TEST_F(FittingsCatalogueTest, SearchFieldRefiltersOnce700MillisecondsAfterTheLastKeystroke)
{
    CountingView view;
    view.Attach(&fHolder, FittingsHolderDialog::kList, 7);
    SearchFieldWatcher watcher(&fHolder, &view, FittingsHolderDialog::kSearch);
    // The watcher learns of typing only when polled, so the first Poll after each change starts
    // the wait. The changes are seen at 0, 300 and 600 ms and the loop ends at 900. That is more
    // than 700 after the first key but only 300 after the last, so each change must restart the
    // wait.
    for (const char* typed : {"H", "HI", "HI-"}) {
        fHolder.SetItemText(FittingsHolderDialog::kSearch, typed);
        watcher.Poll();
        fNow += 300;
        watcher.Poll();
    }
    EXPECT_EQ(0, view.refills);
    fNow += 400;  // 700 ms after the last keystroke: not yet more than 700
    watcher.Poll();
    EXPECT_EQ(0, view.refills);
    fNow += 1;
    watcher.Poll();
    // A long pause with unchanged text must not cause a second refill.
    fNow += 5000;
    watcher.Poll();
    EXPECT_EQ(1, view.refills);
    EXPECT_EQ("HI-", view.last.bytes());
    // A change of letter case alone is no change.
    fHolder.SetItemText(FittingsHolderDialog::kSearch, "hi-");
    watcher.Poll();
    fNow += 800;
    watcher.Poll();
    EXPECT_EQ(1, view.refills);
    watcher.ClearSearchField();
    EXPECT_EQ("", fHolder.GetItemText(FittingsHolderDialog::kSearch).bytes());
}

TEST_F(FittingsCatalogueTest, CapsOfAConnectorAreListedOncePerRepeatedOrderNumber)
{
    AbdeckkappenListBrowserView caps;
    Attach(caps);
    // Without a supplier the caps of all suppliers that share the connector's caps series are
    // listed; a supplier narrows them to its own.
    caps.Show("CO-15", "NB-CO15", "");
    EXPECT_EQ("NB-CAP15|HS-CAP15", Column(caps));
    caps.Show("CO-15", "NB-CO15", "Nordbeschlag");
    EXPECT_EQ("NB-CAP15", Column(caps));
    caps.Show("CO-S", "HS-COS", "");
    EXPECT_EQ("", Column(caps)) << "a connector without caps series";

    FittingRecord cap;
    ASSERT_TRUE(Abdeckkappen().FillFittingRecord("CAP-15", "NB-CAP15", "Nordbeschlag", &cap));
    EXPECT_EQ("Cover cap 15 white", cap.GetDescription().bytes());
    EXPECT_EQ("Cap for cam 15", cap.GetT16().bytes());
    EXPECT_EQ("", Abdeckkappen().GetFieldName(1).bytes());
}

TEST_F(FittingsCatalogueTest, RunnerListFollowsSupplierTypeAndDepth)
{
    AuszuegeListBrowserView view;
    Attach(view);
    view.SetClearHeight(100);
    // The list needs min_unit_depth to be no more than the unit depth. SL-450 appears at 460 but
    // not at 450, so its minimum lies between the two. Q is no known type letter and finds
    // nothing.
    const struct {
        char type;
        double depth;
        const char* supplier;
        const char* rows;
    } cases[] = {
        {'U', 460, "All Suppliers", "NB-SL450"},
        {'U', 450, "All Suppliers", ""},
        {'S', 600, "All Suppliers", "HS-SL500"},
        {'S', 600, "Nordbeschlag", ""},
        {'Z', 600, "Holm & Sohn", "HS-SLZ350"},
        {'Q', 600, "All Suppliers", ""},
    };
    for (const auto& c : cases) {
        view.SetRunnerType(c.type);
        view.SetUnitDepth(c.depth);
        view.ResetFilter(c.supplier);
        EXPECT_EQ(c.rows, Column(view)) << c.type << " " << c.depth << " " << c.supplier;
        // The chosen supplier is kept even when the list comes out empty.
        EXPECT_EQ(c.supplier, view.GetSupplierChoice().bytes());
    }
}

TEST_F(FittingsCatalogueTest, RunnerDetailsSuggestALengthWithinTheRunnersBounds)
{
    AuszuegeDetailView detail;
    // The requested length is held between shortest and longest: 500 is cut to 450 and 200 raised
    // to 270. A bound of 0 means no limit on that side, so 500 stays 500 with longest 0, and 300
    // stays when both are 0.
    const struct {
        double requested, shortest, longest, suggested;
    } cases[] = {{500, 270, 450, 450}, {200, 270, 450, 270}, {500, 270, 0, 500}, {200, 270, 0, 270}, {300, 0, 0, 300}};
    for (const auto& c : cases) {
        detail.SetRequestedLength(c.requested);
        EXPECT_EQ(c.suggested, detail.SuggestedLength(c.shortest, c.longest)) << c.requested;
    }
}

// Detail views of the runner dialog show the runner's columns and the suggested length.
class RunnerDialog : public AuszuegeBeschlaegeDialog {
public:
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        fDialogId = L.CreateLayout("Runners", false, "OK", "Cancel");
        L.CreateStaticText(fDialogId, 3, "Runners", -1);
        L.SetFirstLayoutItem(fDialogId, 3);
        return fDialogId;
    }
};

TEST_F(FittingsCatalogueTest, RunnerDialogHandsItsValuesOnAndTheDetailViewShowsTheRunner)
{
    RunnerDialog dialog;
    dialog.CreateLayout();
    AuszuegeDetailView detail;
    // The detail view needs its dialog, with the layout already created, before it can add its
    // items. It is then handed to the dialog ahead of the setters, since SetRequestedLength passes
    // the 700 on to it.
    detail.SetDialog(&dialog);
    detail.BuildLayout();
    detail.AlignLayout();
    dialog.SetDetailView(&detail);
    dialog.SetUsage(7);
    dialog.SetClearHeight(100);
    dialog.SetRunnerType('U');
    dialog.SetRequestedLength(700);
    dialog.SetUnitDepth(500);
    EXPECT_EQ(700, detail.GetRequestedLength());
    EXPECT_EQ(7, dialog.GetListView().GetUsage());

    detail.Show("SL-450", "NB-SL450", "Nordbeschlag");
    EXPECT_EQ("Nordbeschlag", dialog.GetItemText(AuszuegeDetailView::kSupplierItem).bytes());
    EXPECT_EQ("NB-SL450", dialog.GetItemText(AuszuegeDetailView::kOrderNumberItem).bytes());
    EXPECT_EQ("Concealed undermount", dialog.GetItemText(AuszuegeDetailView::kTypeItem).bytes());
    EXPECT_EQ("Full extension", dialog.GetItemText(AuszuegeDetailView::kExtensionItem).bytes());
    EXPECT_EQ(650, detail.GetSuggestedLength());
    EXPECT_FALSE(dialog.GetItemText(34).IsEmpty());
    // Clearing first makes the next check meaningful: the order number stays empty only if Show
    // writes nothing for the unknown SL-1.
    detail.Clear();
    EXPECT_EQ("", dialog.GetItemText(AuszuegeDetailView::kSupplierItem).bytes());
    // An unknown runner changes nothing.
    detail.Show("SL-1", "", "");
    EXPECT_EQ("", dialog.GetItemText(AuszuegeDetailView::kOrderNumberItem).bytes());
    EXPECT_EQ("", dialog.GetCodeDescription('I').bytes());
    EXPECT_EQ("Single extension", dialog.GetCodeDescription2('T').bytes());
}

// A concealed runner gives the drawer's node its clearance under the box and the thickest side it takes
// (side max less side distance: SL-450's 16, the sides of the drawer favourites on it), a steel-profile runner the clearance alone, a side runner nothing.
TEST_F(FittingsCatalogueTest, RunnerSetsItsDrawerNodeByType)
{
    const struct {
        const char* id;
        double runnerValue;
        double sideMax;
    } cases[] = {{"SL-450", 7.5, 21 - 5}, {"SL-Z350", 9, -1}, {"SL-500", -1, -1}};
    for (const auto& c : cases) {
        FrontNode node;
        // The -1 marks a value the table has not set, so a -1 in the cases means that this runner
        // type leaves the node's value alone.
        node.SetRunnerClearance(-1);
        node.SetMaxSideThickness(-1);
        Auszuege table;
        table.SetFrontNode(&node);
        FittingRecord record;
        ASSERT_TRUE(table.FillFittingRecord(c.id, "", "", &record)) << c.id;
        EXPECT_EQ(c.runnerValue, node.GetRunnerClearance()) << c.id;
        EXPECT_EQ(c.sideMax, node.GetMaxSideThickness()) << c.id;
        EXPECT_EQ(record.GetC1(), record.GetC2());
    }
    FittingRecord runner;
    // Filling a record works without a front node as well; no SetFrontNode precedes this call.
    ASSERT_TRUE(Auszuege().FillFittingRecord("SL-450", "NB-SL450", "Nordbeschlag", &runner));
    EXPECT_EQ(1, runner.GetQuantity());
    EXPECT_EQ("Concealed runner 450", TextAt(runner, 474));
}

// The runner's values come from the columns of their numbers, whatever else a catalogue names them: a table whose
// column i holds 100 + i fills each field from its own column. The sample SL-500 (length 500, side gap 5,
// height 45, width 12.5, rear 3, clearance 7.5, front recess 13, side offset 16, no side height, groove end,
// lower recess or drilling position) keeps the values the sample drawers are built with.
TEST_F(FittingsCatalogueTest, RunnerRecordTakesItsValuesByColumnNumber)
{
    // Each entry names a field's offset, the column number it is read from and the value SL-500
    // has there. Several samples are 0 and could not tell one column from another, which the
    // numbered table below makes up for.
    const struct {
        int offset;
        int column;
        double sample;
    } reals[] = {{FittingRecord::kD1, 4, 500},  {FittingRecord::kD2, 7, 45},   {FittingRecord::kD3, 8, 12.5},
                 {FittingRecord::kD4, 3, 510},  {FittingRecord::kD5, 11, 0},   {FittingRecord::kD7, 12, 13},
                 {FittingRecord::kD8, 9, 3},    {FittingRecord::kD9, 10, 7.5}, {FittingRecord::kD10, 5, 5},
                 {FittingRecord::kD11, 13, 0},  {FittingRecord::kD12, 14, 16}, {FittingRecord::kD13, 15, 0},
                 {FittingRecord::kD32, 16, 0}};
    FittingRecord runner;
    ASSERT_TRUE(Auszuege().FillFittingRecord("SL-500", "", "", &runner));
    for (const auto& r : reals)
        EXPECT_EQ(r.sample, RealAt(runner, r.offset)) << r.offset;
    EXPECT_EQ(12.5, runner.GetRunnerWidth());
    EXPECT_EQ(5, runner.GetRunnerSideGap());
    EXPECT_EQ(0, runner.GetRunnerDrillingPosition()) << "no drilling position: the drawer dialog keeps its own";
    EXPECT_EQ('S', runner.GetMountingLetter());
    EXPECT_EQ("Screw mounted", TextAt(runner, 1733));

    // The real table is set aside and one with neutral column names takes its place, so a read by
    // column name would fail. Columns 17 and 23 hold texts; the others from 3 to 31 hold 100 plus
    // their number.
    db().Exec("ALTER TABLE sliders RENAME TO sliders_named");
    std::string columns = "id TEXT, c1 TEXT, c2 TEXT";
    for (int i = 3; i < 32; ++i)
        columns += ", c" + std::to_string(i) + (i == 17 || i == 23 ? " TEXT" : " NUMERIC");
    db().Exec("CREATE TABLE sliders (" + columns + ")");
    // Column 1 is U, a concealed runner, although the sample SL-500 is a side runner. Without that
    // the node would receive neither the clearance nor the side thickness checked at the end.
    std::string values = "'SL-500', 'U', 'V'";
    for (int i = 3; i < 32; ++i)
        values += i == 17 ? ", 'text 17'" : i == 23 ? ", 'text 23'" : ", " + std::to_string(100 + i);
    db().Exec("INSERT INTO sliders VALUES (" + values + ")");
    FrontNode node;
    Auszuege numbered;
    numbered.SetFrontNode(&node);
    FittingRecord other;
    ASSERT_TRUE(numbered.FillFittingRecord("SL-500", "", "", &other));
    // The original table is put back before the values are compared; the comparisons read only the
    // filled record and node.
    db().Exec("DROP TABLE sliders");
    db().Exec("ALTER TABLE sliders_named RENAME TO sliders");
    for (const auto& r : reals)
        EXPECT_EQ(100 + r.column, RealAt(other, r.offset)) << r.offset;
    EXPECT_EQ('U', other.GetMountingLetter());
    EXPECT_EQ("text 23", TextAt(other, 1669));
    EXPECT_EQ("text 17", TextAt(other, 1733));
    EXPECT_EQ(110, node.GetRunnerClearance()) << "column 10";
    EXPECT_EQ(114 - 105, node.GetMaxSideThickness()) << "column 14 less column 5";
}

TEST_F(FittingsCatalogueTest, NewTablesAreInTheTableListWithTheirFiles)
{
    for (const char* name : {"caps", "hinges", "mountingplates", "hingesplatesdims", "sliderdrawerprofiles", "slideraddons"}) {
        EXPECT_NE("0", Value(std::string("SELECT count(*) FROM ") + name)) << name;
    }
    EXPECT_EQ("HingesPlatesDims.txt", GrundPlatteDistanzen().GetDataFileName().bytes());
    EXPECT_EQ("", Auszugzubehoer().GetFieldName(0).bytes());
    // This series is the link by which the caps statement gets from a connector to its caps.
    EXPECT_EQ("S15", Value("SELECT caps_series FROM connectors WHERE id = 'CO-15'"));
}

}  // namespace

namespace {

TEST_F(FittingsCatalogueTest, DetailListFollowsTheSupplierOfAnotherListAndAMissingTableListsNothing)
{
    // The view keeps a pointer to the table. Declared first, caps is destroyed last and so
    // outlives the view.
    Abdeckkappen caps;
    BeschlaegeListBrowserDetailView detail(&caps, new AbdeckkappenFilter("CO-15", "", 7));
    Attach(detail);
    // The filter was built without a supplier; the one passed to Show replaces it, which leaves
    // only Holm & Sohn's cap.
    detail.Show("CO-15", "NB-CO15", "Holm & Sohn");
    EXPECT_EQ("HS-CAP15", Column(detail));
    detail.RefillKeepingSingle();
    EXPECT_EQ(0, detail.GetSelectedRow()) << "the only row";
    detail.Clear();
    EXPECT_EQ("", Column(detail));

    // The database layer reports the statement's error; the list stays empty.
    db().Exec("DROP TABLE caps_favorites");
    detail.Show("CO-15", "NB-CO15", "");
    EXPECT_EQ("", Column(detail));
    EXPECT_EQ(1u, CriticalAlerts());
    EXPECT_FALSE(db().GetLog().IsEmpty());
}

}  // namespace
