// The connector dialog on the sample catalogue: the connector filters' queries and row test, the connector
// page with its bolt, socket and cap lists and its detail pane, the dialog around it with the dowel page,
// and the connector presets.

#include <string>

#include <gtest/gtest.h>

#include "FittingsCatalogueFixture.h"
#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "core/files/FileOperations.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/files/ProgramFolders.h"
#include "database/catalogue/SQLDateiValues.h"
#include "fittings/connectors/DuebelTabView.h"
#include "model/unit/FittingList.h"
#include "fittings/connectors/VerbinderDialog.h"
#include "fittings/connectors/VerbinderFilter.h"
#include "model/unit/VerbinderPresets.h"
#include "fittings/connectors/VerbinderTabView.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontNode.h"
#include "geometry/Extended2DPoly.h"
#include "model/unit/CabinetUnit.h"
#include "unitdialogs/fronteditor/FrontaufteilungsBeschlaegeHelper.h"

namespace {

// These codes say which part of the unit a record belongs to. Together with an id, a side letter
// and a kind they make up the key that FittingList::Find takes.
constexpr uint32_t kBack = MakeTag('B', 'A', 'C', 'K');
constexpr uint32_t kBoxx = BeschlaegePresetLoader::kCarcassCode;
constexpr uint32_t kFauf = MakeTag('F', 'A', 'U', 'F');
using Page = VerbinderTabView;
using Detail = VerbinderDetailView;

// Column 1 of every row a filter lets through, joined by "|".
class Collect : public SQLPresenter {
public:
    // Called for each row that passes the filter. The text is never reset, so each query needs a
    // Collect of its own.
    void ProcessRow(SQLiteCursor* cursor) override { text += (text.empty() ? "" : "|") + cursor->GetText(1).bytes(); }
    std::string text;
};

// Writes the bound values in order, texts in single quotes and numbers bare, so that the text '1'
// and the number 1 stay distinct in a comparison.
std::string Params(const SQLParams& params)
{
    std::string text;
    for (const SQLValue& v : params) {
        text += text.empty() ? "" : "|";
        if (v.kind == SQLValue::Kind::Text)
            text += "'" + v.text.bytes() + "'";
        else if (v.kind == SQLValue::Kind::Real)
            text += TXString::Formatted("%g", v.real).bytes();
        else
            text += std::to_string(v.integer);
    }
    return text;
}

// Takes the key first and the article data after it, while SetFromCatalogue wants the article in
// front. Keep the two orders apart when adding a parameter.
FittingRecord Record(uint32_t code, int32_t id, char side, int16_t kind, const char* article, const char* order,
                     const char* supplier, int16_t quantity, const char* positions = "")
{
    FittingRecord r;
    r.SetFromCatalogue(article, code, id, side, kind, order, supplier);
    r.SetQuantity(quantity);
    r.SetPositionsText(positions);
    return r;
}

}  // namespace

// Base of the filter, geometry and preset tests, and through ConnectorDialogTest of the dialog
// tests. It extends the sample catalogue and reads filters and stored records as plain strings
// that one comparison can check.
class ConnectorTest : public FittingsCatalogueFixture {
protected:
    void SetUp() override
    {
        FittingsCatalogueFixture::SetUp();
        if (IsSkipped())
            return;
        // A connector of a type that needs no bolt, and one of type C whose supplier has no bolt.
        db().Exec("INSERT INTO connectors (id, connector_type, series_bolt, bolthead_diameter, min_board_thickness) "
                  "VALUES ('CO-K', 'K', 'S8', 0, 0), ('CO-X', 'C', 'S8', 0, 0)");
        // A count of 0 leaves the number of connectors to the dialog, which then starts with two.
        // The 50 in the next file matches the end distances that the dialog tests expect, as in 50
        // -50.
        WriteData("Configurations/Miscellaneous.txt", "KorpusVerbinder:0\r\n");
        WriteData("Favorites/Back.txt", "SchraubenEckAbstand:50\r\n");
        // The sales rows carry the order numbers EW-K and ZE-X, by which the lists and the
        // expected strings name these two connectors.
        db().Exec("INSERT INTO connectors_sales (id, description, supplier, supplier_id) VALUES "
                  "('CO-K', 'Knock-down fitting', 'Eckwerk', 'EW-K'), ('CO-X', 'Cam without bolt', 'Zeta', 'ZE-X')");
    }
    ui::Driver& driver() { return fUi->driver(); }
    FittingList& Fittings() { return fUnit.GetFittings()->GetList(); }
    // Kind/side/article/quantity/positions of every record.
    std::string Records()
    {
        std::string text;
        for (int16_t i = 0; i < Fittings().GetCount(); ++i) {
            const FittingRecord& r = *Fittings().GetAt(i);
            text += (i ? "|" : "") + std::to_string(r.GetFittingKind()) + "/" + std::string(1, r.GetSide()) + "/" +
                    r.GetArticleId().bytes() + "/" + std::to_string(r.GetQuantity()) + "/" +
                    r.GetPositionsText().bytes();
        }
        return text;
    }
    // Runs the filter's list query as the page would. The filler stands between the query and the
    // collector and applies the filter's row test, so the result shows the SQL and the row test
    // together.
    std::string List(VerbinderFilter& filter)
    {
        Collect rows;
        const SQLStatement s = filter.BuildQuery();
        BeschlaegeFiller filler(rows, filter);
        Verbinder().Query(s.sql, s.params, filler);
        return rows.text;
    }
    // The same path for the supplier popup. The result starts with the entry All Suppliers even
    // when no row passes, and an ampersand in a name comes out doubled, as in a dialog text.
    std::string Suppliers(VerbinderFilter& filter)
    {
        SQLDateiValues values(0, false);
        const SQLStatement s = filter.BuildSupplierQuery();
        BeschlaegeFiller filler(values, filter);
        Verbinder().Query(s.sql, s.params, filler);
        std::string text;
        for (size_t i = 0; i < values.GetValues().GetSize(); ++i)
            text += (i ? "|" : "") + values.GetValues().GetAt(i).bytes();
        return text;
    }
    // Holds supplier and search text open, so that only the two board thicknesses, the angle and
    // the joint kind decide. ConnectorDialogTest declares a struct of the same name, which hides
    // this function there.
    static void Joint(VerbinderFilter& filter, double first, double second, double angle, int kind)
    {
        filter.SetParameters("All Suppliers", kSearchIgnore, nullptr, first, 0, 0, second, 0, 7, angle, kind);
    }
    static std::string RowIds(ListBrowserView& view) { return Column(view); }
    // Selects the row of that order number.
    static void Pick(ui::Session& s, int16_t item, BeschlaegeListBrowserView& list, const char* orderNumber)
    {
        // Rows are found by order number, so a test does not depend on the sort order. The
        // assertion leaves only this helper when the row is absent, and the calling script goes
        // on.
        const int16_t row = list.FindRowById(orderNumber);
        ASSERT_GE(row, 0) << orderNumber << " in " << Column(list);
        s.select(item, row);
    }

    // GoogleTest builds a new fixture for each test, so every test starts with a new unit.
    CabinetUnit fUnit;
};

// ---- filters ----

TEST_F(ConnectorTest, QueriesBindEveryValueAndKeepTheirClauseOrder)
{
    VerbinderFilter filter;
    // The quotes in supplier and search text would break a statement that contained them. The
    // 18.504 is bound as 18.5, and the angle of 32 brings in the type clause.
    filter.SetParameters("O'Brien", "it's", nullptr, 18.504, 0, 0, 19, 0, 1, 32, 'B');
    const SQLStatement list = filter.BuildQuery();
    const std::string sql = list.sql.bytes();
    EXPECT_EQ(std::string::npos, sql.find("O'Brien")) << "the supplier is bound, never written into the statement";
    // The placeholders have no names and are filled by position, so clauses and values must keep
    // the same order. The first comparison is true for every row when the chosen supplier is All
    // Suppliers.
    const size_t where = sql.find(" WHERE (? = ? OR supplier = ?)");
    const size_t thickness = sql.find(" AND ? >= connectors.min_board_thickness");
    const size_t types = sql.find(" AND (UPPER(connectors.connector_type) = 'C' OR UPPER(connectors.connector_type) = 'S')");
    const size_t search = sql.find(" AND ( ");
    // A failed find gives npos, the largest value, which would still satisfy the last step of the
    // chain below. With the search clause known to be found, the chain also proves the three
    // before it.
    ASSERT_NE(std::string::npos, search);
    EXPECT_TRUE(where < thickness && thickness < types && types < search) << sql;
    EXPECT_TRUE(list.sql.EndsWith(" GROUP BY connectors_sales.supplier_id"));
    // Position 0 means that the list starts with these values. The leading '1' is bound ahead of
    // the WHERE clause, then come three for the supplier, one for the thickness and the search
    // pattern between percent signs.
    EXPECT_EQ(0u, Params(list.params).find("'1'|'O'Brien'|'All Suppliers'|'O'Brien'|18.5|'%it's%'"))
        << Params(list.params);

    filter.SetParameters("All Suppliers", kSearchIgnore, nullptr, 19, 0, 0, 19, 0, 1, 0.4, 'B');
    EXPECT_EQ(std::string::npos, filter.BuildQuery().sql.bytes().find("connector_type")) << "0.4 degrees: no type clause";
    const SQLStatement suppliers = filter.BuildSupplierQuery();
    EXPECT_EQ(0u, suppliers.sql.bytes().find("SELECT DISTINCT supplier, supplier_id,"));
    EXPECT_NE(std::string::npos, suppliers.sql.bytes().find("dowels.twin_dowel, connectors.connector_type FROM"));
    // The supplier query binds the same first five values but no search pattern, since the search
    // text does not narrow the popup.
    EXPECT_EQ("'1'|'All Suppliers'|'All Suppliers'|'All Suppliers'|19", Params(suppliers.params));
}

TEST_F(ConnectorTest, ListAndSupplierQueriesFollowTheJoint)
{
    VerbinderKFAFilter filter;
    Joint(filter, 19, 19, 0, 'B');
    // Compare this with the suppliers below: ZE-X stays in the list, while its supplier Zeta is
    // absent from the popup because it offers no bolt for a type C connector.
    EXPECT_EQ("EW-K|HS-COS|NB-CO15|NB-COC|ZE-X", List(filter)) << "the list sees no type: CO-X lists without bolt";
    EXPECT_EQ("All Suppliers|Eckwerk|Holm && Sohn|Nordbeschlag", Suppliers(filter))
        << "a C connector without fitting bolt gives no supplier; CO-P never lists (no bolt of its series)";

    // At 16 only NB-CO15 falls out, as its minimum board thickness of 18 is no longer met.
    Joint(filter, 16, 16, 0, 'B');
    EXPECT_EQ("EW-K|HS-COS|NB-COC|ZE-X", List(filter)) << "CO-15 needs 18";

    Joint(filter, 19, 19, 32, 'B');
    // The connector of type K drops out, so EW-K is gone while the order of the others stays the
    // same.
    EXPECT_EQ("HS-COS|NB-CO15|NB-COC|ZE-X", List(filter)) << "an angle keeps types C and S only, in any case";

    Joint(filter, 19, 19, 0, 'G');
    EXPECT_EQ("All Suppliers|Eckwerk", Suppliers(filter)) << "G drops type S; no twin bolt without angle";

    Joint(filter, 19, 25, 0, 'G');
    // For boards of 19 and 25 the filter replaces the supplier choice with NONE. No row has that
    // supplier, so the list stays empty.
    EXPECT_EQ("NONE", filter.GetSupplierChoice().bytes());
    EXPECT_EQ("", List(filter)) << "a mitre of unequal boards takes no connector";
    EXPECT_EQ("All Suppliers", Suppliers(filter));

    // A filter built with false lets no connector through, whatever the joint. Its popup still
    // offers the All Suppliers entry.
    VerbinderRWFilter closed(false);
    Joint(closed, 19, 19, 0, 'x');
    EXPECT_EQ("", List(closed));
    EXPECT_EQ("All Suppliers", Suppliers(closed));
    VerbinderRWFilter copy(closed);
    EXPECT_EQ("", List(copy)) << "a copy keeps the flag";

    // A copy reads the tables its source was pointed at.
    VerbinderKFAFilter pointed;
    pointed.GetBoltTable().SetOverrideFolder("/shop/bolts");
    pointed.GetConnectorTable().SetDataFolder("/shop/catalogue");
    VerbinderKFAFilter pointedCopy(pointed);
    EXPECT_EQ("/shop/bolts", pointedCopy.GetBoltTable().GetOverrideFolder().bytes());
    EXPECT_EQ("/shop/catalogue", pointedCopy.GetConnectorTable().GetDataFolder().bytes());
    EXPECT_EQ(pointed.GetBoltTable().GetTableName(), pointedCopy.GetBoltTable().GetTableName());
}

// ---- the page and the dialog ----

class ConnectorDialogTest : public ConnectorTest {
protected:
    // The back panel's left edge: usage 1, joint kind 'x'.
    struct Joint {
        // The page, the dowel page and the dialog work on the unit's own fitting list, so what OK
        // stores can be read with Records(). The thicknesses and the length must be set before
        // Run; at 19 all five listed connectors are thick enough.
        Joint(CabinetUnit& unit, char side, bool withDowels = true)
            : page(&unit, &unit.GetFittings()->GetList(), nullptr, kBack, side, 1, 'x'),
              dowels(&unit, &unit.GetFittings()->GetList(), nullptr, kBack, side, 1),
              filter(true)
        {
            // Done in the body because filter is declared after page and is not yet constructed
            // when the page is.
            page.SetFilter(&filter);
            if (withDowels)
                dialog = std::make_unique<VerbinderDialog>(&unit, &page, &dowels);
            else
                dialog = std::make_unique<VerbinderDialog>(&unit, &page);
            dialog->SetFirstThickness(19);
            dialog->SetSecondThickness(19);
            dialog->SetJointLength(720);
        }
        Page page;
        DuebelTabView dowels;
        VerbinderRWFilter filter;
        // Declared last and so destroyed first, while the page and dowel page it points to still
        // exist. The struct holds pointers to its own members and must not be copied.
        std::unique_ptr<VerbinderDialog> dialog;
    };
};

TEST_F(ConnectorDialogTest, ConnectorBoltSocketAndCapAreChosenAndStoredForBothFaces)
{
    Joint joint(fUnit, 'x');
    Page& page = joint.page;
    driver().expect("VerbinderDialog", [&](ui::Session& s) {
        EXPECT_EQ("Connectors...", s.title().bytes());
        EXPECT_EQ("EW-K|HS-COS|NB-CO15|NB-COC|ZE-X", RowIds(page.GetConnectorList()));
        EXPECT_FALSE(s.enabled(Page::kBoltList)) << "nothing chosen: the dependent lists are empty";
        // The supplier narrows the connector list before one is picked. Going back to All
        // Suppliers further down refills the list, and the selection has to survive that.
        s.select(Page::kSupplierPopup, "Nordbeschlag");
        EXPECT_EQ("NB-CO15|NB-COC", RowIds(page.GetConnectorList()));
        Pick(s, Page::kConnectorList, page.GetConnectorList(), "NB-COC");
        EXPECT_EQ("NB-DO8R", RowIds(page.GetBoltList())) << "the bolt list follows the connector";
        EXPECT_EQ("NB-CAP15", RowIds(page.GetCapList())) << "the caps of the connector's supplier, once";
        EXPECT_EQ("", RowIds(page.GetSocketList()));
        EXPECT_EQ("Nordbeschlag", s.text(Detail::kSupplier).bytes());
        s.select(Page::kSupplierPopup, "All Suppliers");
        EXPECT_EQ("NB-COC", FromDialogText(page.GetConnectorList().GetSelectedId()).bytes())
            << "a supplier change keeps the chosen connector";
        // The dependent lists are chosen from the top down: the connector fills bolts and caps,
        // and the bolt fills the sockets. Selecting a socket earlier would meet an empty list.
        s.select(Page::kBoltList, 0);
        EXPECT_EQ("NB-SO8", RowIds(page.GetSocketList())) << "the socket list follows the bolt";
        s.select(Page::kSocketList, 0);
        s.select(Page::kCapList, 0);
        // A quantity of 4 produces four distances, 50 from either end with zeros for the two
        // between. The negative last value is counted from the far end.
        s.set(Detail::kQuantity, 4);
        EXPECT_EQ("50 0 0 -50", s.text(Detail::kDistances).bytes());
        // Three typed distances replace the quantity of 4 with 3. Side x stands for both faces, so
        // the records below carry 6.
        s.set(Detail::kDistances, "32 96 -32");
        EXPECT_EQ(3, int(page.GetDetailView().GetQuantity())) << "typed distances set the count";
        s.ok();
    });
    ASSERT_TRUE(joint.dialog->Run());
    // The distances go with the connector record alone, while the quantity is on all four.
    EXPECT_EQ("0/x/CO-C/6/32 96 -32|6/x/DO-S8R/6/|8/x/SO-8/6/|7/x/CAP-15/6/", Records());
    const FittingRecord* bolt = Fittings().Find(kBack, -5, 'x', 6);
    ASSERT_NE(nullptr, bolt);
    EXPECT_DOUBLE_EQ(10, bolt->GetD2()) << "the socket's depth and diameter go with the bolt";
    EXPECT_DOUBLE_EQ(10, bolt->GetD3());
    // Compares pointers: the page must hand out the record in the unit's list, not a copy of it.
    EXPECT_EQ(page.GetConnectorRecord(), Fittings().Find(kBack, -5, 'x', 0));
}

// A supplier with "&" in its name: the lists that follow the chosen connector and bolt look for the
// supplier's own name, not the list's text of it.
TEST_F(ConnectorDialogTest, TheCapsAndSocketsOfASupplierWithAnAmpersandAreOfferedAndStored)
{
    // The new rows form one chain. Connector and bolt meet in series S8H, the connector names cap
    // series S15, and the dowelsockets row joins bolt DO-H to socket SO-H.
    db().Exec("INSERT INTO connectors (id, connector_type, series_bolt, caps_series, bolthead_diameter, "
              "min_board_thickness) VALUES ('CO-H', 'C', 'S8H', 'S15', 0, 0)");
    db().Exec("INSERT INTO connectors_sales (id, description, supplier, supplier_id) VALUES "
              "('CO-H', 'Cam grey', 'Holm & Sohn', 'HS-COH')");
    db().Exec("INSERT INTO dowels (id, series_bolt, head_diameter, angle_max, double_headed, board_thickness) "
              "VALUES ('DO-H', 'S8H', 0, 0, 0, 0)");
    db().Exec("INSERT INTO dowels_sales (id, description, supplier, supplier_id) VALUES "
              "('DO-H', 'Bolt grey', 'Holm & Sohn', 'HS-DOH')");
    db().Exec("INSERT INTO sockets (id, drilling_depth, diameter, double_sided) VALUES ('SO-H', 10, 10, 0)");
    db().Exec("INSERT INTO sockets_sales (id, description, supplier, supplier_id) VALUES "
              "('SO-H', 'Socket grey', 'Holm & Sohn', 'HS-SOH')");
    db().Exec("INSERT INTO dowelsockets (id, bolt_id, socket_id) VALUES ('DS-H', 'DO-H', 'SO-H')");
    Joint joint(fUnit, 'x');
    Page& page = joint.page;
    driver().expect("VerbinderDialog", [&](ui::Session& s) {
        Pick(s, Page::kConnectorList, page.GetConnectorList(), "HS-COH");
        // This cap is not among the rows inserted above. It comes from the sample catalogue and is
        // found through its series and the supplier's name with a single ampersand.
        EXPECT_EQ("HS-CAP15", RowIds(page.GetCapList()));
        EXPECT_EQ("HS-DOH", RowIds(page.GetBoltList()));
        s.select(Page::kBoltList, 0);
        EXPECT_EQ("HS-SOH", RowIds(page.GetSocketList()));
        s.select(Page::kSocketList, 0);
        s.select(Page::kCapList, 0);
        s.set(Detail::kQuantity, 2);
        s.ok();
    });
    ASSERT_TRUE(joint.dialog->Run());
    // The quantity of 2 is stored as 4, because side x covers both faces.
    EXPECT_EQ("0/x/CO-H/4/50 -50|6/x/DO-H/4/|8/x/SO-H/4/|7/x/CAP-15H/4/", Records());
}

TEST_F(ConnectorDialogTest, StoredRecordsShowHalfTheQuantityAndRemoveLeavesNone)
{
    // Four records form a complete joint on the blank side, the one opened below. The fifth is on
    // side o and must survive the removal.
    for (const auto& r : {Record(kBack, -5, ' ', 0, "CO-C", "NB-COC", "Nordbeschlag", 5, "50 -50"),
                          Record(kBack, -5, ' ', 6, "DO-S8R", "NB-DO8R", "Nordbeschlag", 5),
                          Record(kBack, -5, ' ', 8, "SO-8", "NB-SO8", "Nordbeschlag", 5),
                          Record(kBack, -5, ' ', 7, "CAP-15", "NB-CAP15", "Nordbeschlag", 5),
                          Record(kBack, -5, 'o', 0, "CO-S", "HS-COS", "Holm & Sohn", 2)})
        Fittings().Add(r);
    Joint joint(fUnit, ' ');
    Page& page = joint.page;
    driver().expect("VerbinderDialog", [&](ui::Session& s) {
        // The blank side covers both faces too, so the stored 5 is halved and the odd piece
        // dropped: 5 / 2 gives 2.
        EXPECT_EQ(2, int(joint.dialog->GetRealValue(Detail::kQuantity))) << "5 for both faces shows 2";
        EXPECT_EQ("All Suppliers", s.text(Page::kSupplierPopup).bytes()) << "the saved choice, none yet";
        // The selected id is a list text with doubled ampersands, so it is turned back into the
        // plain name before it is compared.
        EXPECT_EQ("NB-COC", FromDialogText(page.GetConnectorList().GetSelectedId()).bytes());
        EXPECT_EQ("NB-DO8R", FromDialogText(page.GetBoltList().GetSelectedId()).bytes());
        EXPECT_EQ("NB-SO8", FromDialogText(page.GetSocketList().GetSelectedId()).bytes());
        EXPECT_TRUE(s.enabled(Page::kRemove));
        // Remove empties the page, and with it the lists that depend on the connector. The stored
        // records are checked after OK has closed the dialog.
        s.click(Page::kRemove);
        EXPECT_FALSE(page.GetConnectorList().HasSelection());
        EXPECT_EQ("", RowIds(page.GetBoltList()) + RowIds(page.GetSocketList()) + RowIds(page.GetCapList()));
        EXPECT_FALSE(s.enabled(Page::kRemove));
        s.ok();
    });
    ASSERT_TRUE(joint.dialog->Run());
    EXPECT_EQ("0/o/CO-S/2/", Records()) << "only the other edge's connector is left";
}

TEST_F(ConnectorDialogTest, BoltNeedingConnectorWithoutBoltStaysOpenAndTypeSIsItsOwnBolt)
{
    Joint joint(fUnit, 'n');
    Page& page = joint.page;
    driver().expect("VerbinderDialog", [&](ui::Session& s) {
        Pick(s, Page::kConnectorList, page.GetConnectorList(), "NB-COC");
        // This OK is refused with an alert because no bolt is chosen. The dialog stays open, so
        // the script can choose another connector and confirm again.
        s.ok();
        EXPECT_FALSE(s.ended()) << "a C connector asks for its bolt";
        Pick(s, Page::kConnectorList, page.GetConnectorList(), "HS-COS");
        s.set(Detail::kQuantity, 2);
        s.ok();
    });
    ASSERT_TRUE(joint.dialog->Run());
    // The list must not be empty before front() is called on it, which would be undefined.
    ASSERT_FALSE(alerts().Records().empty());
    EXPECT_EQ("Please select a combination of a connector and a dowel.", alerts().Records().front().text.bytes());
    // The type S connector is stored twice, as kind 0 and again as the bolt of kind 6. Side n is a
    // single face, so the quantity of 2 is not doubled.
    EXPECT_EQ("0/n/CO-S/2/50 -50|6/n/CO-S/2/", Records());
}

TEST_F(ConnectorDialogTest, ConfiguredCountSeedsQuantityAndDistances)
{
    // A configured 0 and an empty file both lead to two connectors. A count passed in wins over
    // the configured one, and its distances are used as given or, when empty, laid out from the
    // count: 4 gives 50 0 0 -50.
    const struct {
        const char* miscellaneous;
        int override;               // -1: none
        const char* overrideText;
        int quantity;
        const char* distances;
    } cases[] = {
        {"KorpusVerbinder:0\r\n", -1, "", 2, "50 -50"},
        {"KorpusVerbinder:3\r\n", -1, "", 3, "50 0 -50"},
        {"", -1, "", 2, "50 -50"},
        {"KorpusVerbinder:3\r\n", 2, "80 -80", 2, "80 -80"},
        {"KorpusVerbinder:0\r\n", 4, "", 4, "50 0 0 -50"},
    };
    for (const auto& c : cases) {
        // Written anew on each pass, before the joint is built, so that the dialog starts from
        // this case's count.
        WriteData("Configurations/Miscellaneous.txt", c.miscellaneous);
        Joint joint(fUnit, 'n');
        if (c.override != -1)
            joint.dialog->SetCountAndDistances(int16_t(c.override), c.overrideText, 3, "20 0 -20");
        driver().expect("VerbinderDialog", [&](ui::Session& s) {
            EXPECT_EQ(c.quantity, int(joint.dialog->GetRealValue(Detail::kQuantity))) << c.distances;
            EXPECT_EQ(c.distances, s.text(Detail::kDistances).bytes());
            s.cancel();
        });
        joint.dialog->Run();
    }
    // Each of the five dialogs was cancelled, so the seeded values must not have reached the list.
    EXPECT_EQ("", Records());
}

TEST_F(ConnectorDialogTest, DowelsWithoutConnectorOpenOnTheDowelPageAndCancelStoresNothing)
{
    CreateFolderPath(GetDialogPreferencesPath(""));
    // The edge has a dowel and no connector, which makes the dialog open on its second page.
    Fittings().Add(Record(kBack, -5, 'n', 16, "WP-8x35", "HS-WP835", "Holm & Sohn", 2, "20 -20"));
    Joint joint(fUnit, 'n');
    driver().expect("VerbinderDialog", [&](ui::Session& s) {
        EXPECT_EQ(1, s.selected(VerbinderDialog::kTabControl)) << "the dowel page";
        EXPECT_FALSE(joint.page.GetConnectorList().HasSelection());
        // The script goes back to the connector page and chooses something there, so that Cancel
        // has a change to discard.
        s.tab(VerbinderDialog::kTabControl, 0);
        Pick(s, Page::kConnectorList, joint.page.GetConnectorList(), "HS-COS");
        s.cancel();
    });
    EXPECT_FALSE(joint.dialog->Run());
    EXPECT_EQ("16/n/WP-8x35/2/20 -20", Records());
    // The preferences are written on Cancel too, although the record list stays unchanged.
    EXPECT_TRUE(FileExists(GetDialogPreferencesPath(VerbinderDialog::kPreferenceFile)));
}

// A pin chosen on the dowel page shows the joint's recesses beside it.
TEST_F(ConnectorDialogTest, TheDowelPageShowsTheJointsRecessesWithTheChosenPin)
{
    Joint joint(fUnit, 'n');
    // The recesses are given to the dialog, and the dowel page shows them once a pin is selected.
    // The sign is kept, so -5 reads -5mm.
    joint.dialog->SetRecessFront(12);
    joint.dialog->SetRecessBack(-5);
    driver().expect("VerbinderDialog", [&](ui::Session& s) {
        s.tab(VerbinderDialog::kTabControl, 1);
        s.select(DuebelTabView::kList, 0);
        EXPECT_EQ("12mm", s.text(DuebelDetailView::kRecessFront).bytes());
        EXPECT_EQ("-5mm", s.text(DuebelDetailView::kRecessBack).bytes());
        s.cancel();
    });
    EXPECT_FALSE(joint.dialog->Run());
}

// The dialog as it opens, with both pages and with the connector page alone: the lists side by side
// sharing their bottom edge, the detail group under them from the connector list to the last list, the
// detail values in one row under their labels, and no item over another.
TEST_F(ConnectorDialogTest, TheDialogsLookWithBothPagesAndWithTheConnectorPageAlone)
{
    // With dowels, both pages lie under tab 100 and the second is hidden. The single page has no
    // tab, no socket or cap list and no recess texts. In either case the detail group spans the
    // lists above it, from 166 to 3076 or from 170 to 1908.
    const struct {
        bool withDowels;
        const char* look;
    } cases[] = {
        {true, R"look(
1 button 2954,799,3024,821 "OK"
2 button 3030,799,3100,821 "Cancel"
100 tab 8,8,3100,791 entries 2 "Connector"
  101 group 4,24,3088,375 "Connector"
    3 combo 4,24,164,44 entries 4 "All Suppliers"
    12 static 4,45,92,61 "Search for:"
    11 edit 4,62,164,82
    4 listview 166,24,1318,262 rows 5
    13 listview 1320,24,1904,262 disabled
    31 listview 1906,24,2490,262 disabled
    32 listview 2492,24,3076,262 disabled
    299 group 166,263,3076,347 "Connector"
      345 static 8,18,168,34 "Supplier:"
      346 static 170,18,330,34 "Article no.:"
      8 static 332,18,612,34 "Description:"
      28 static 8,42,168,58
      24 static 1350,52,1350,68
      29 static 170,42,330,58
      30 static 332,42,612,58
      14 static 614,18,710,34 "Quantity:"
      15 edit 614,38,710,58 "2" disabled
      7 static 712,21,912,37 "Connector Distances:"
      21 edit 712,38,912,58 "50 -50" disabled
      16 static 914,21,1130,37 "Recess shelf to side front:"
      17 static 1132,21,1348,37 "Recess shelf to side back:"
      18 static 914,42,1034,58
      19 static 1132,42,1252,58
      27 button 1350,23,1420,45 "Remove" disabled
  102 group 4,24,1153,779 "Dowel" hidden
    201 combo 4,24,164,44 entries 4 "All Suppliers"
    203 static 166,24,390,40 "Search for:"
    204 edit 901,24,1141,44
    202 listview 4,45,652,751 rows 3
    230 group 655,45,1141,264 "Dowel"
      223 static 8,18,80,34 "Supplier:"
      224 static 8,35,104,51 "Article no.:"
      225 static 8,52,104,68 "Description:"
      226 static 226,18,450,34
      231 static 470,18,470,34
      227 static 226,35,450,51
      228 static 226,52,450,68
      206 static 8,69,80,85 "Quantity:"
      205 edit 226,69,322,89 "3" disabled
      214 static 8,90,168,106 "Connector Distances:"
      215 edit 226,90,426,110 "20 0 -20" disabled
      236 static 8,111,128,127 "Drilling Depth:"
      216 edit 226,111,322,131 "0" disabled
      237 static 8,132,192,148 "Drilling Depth Frontal:"
      217 edit 226,132,322,152 "0" disabled
      232 static 8,153,224,169 "Recess shelf to side front:"
      234 static 226,153,410,169
      233 static 8,170,216,186 "Recess shelf to side back:"
      235 static 226,170,410,186
      221 button 256,189,326,211 "Remove" disabled
)look"},
        {false, R"look(
1 button 1762,586,1832,608 "OK"
2 button 1838,586,1908,608 "Cancel"
3 combo 8,8,168,28 entries 4 "All Suppliers"
12 static 8,29,96,45 "Search for:"
11 edit 8,46,168,66
4 listview 170,8,1322,496 rows 5
13 listview 1324,8,1908,496 disabled
299 group 170,497,1908,578 "Connector"
  345 static 8,18,168,34 "Supplier:"
  346 static 170,18,330,34 "Article no.:"
  8 static 332,18,652,34 "Description:"
  28 static 8,39,168,55
  24 static 954,52,954,68
  29 static 170,39,330,55
  30 static 332,39,652,55
  14 static 654,18,750,34 "Quantity:"
  15 edit 654,35,750,55 "2" disabled
  20 static 752,18,952,34 "Connector Distances:"
  21 edit 752,35,952,55 "50 -50" disabled
  27 button 954,20,1024,42 "Remove" disabled
)look"},
    };
    for (const auto& c : cases) {
        Joint joint(fUnit, 'x', c.withDowels);
        driver().expect("VerbinderDialog", [&](ui::Session& s) {
            EXPECT_EQ("", ItemOverlaps(*s.window())) << c.withDowels;
            // The expected texts begin with the line break that follows the opening of the raw
            // string, so one is put in front of the layout as well.
            EXPECT_EQ(c.look, "\n" + ItemLayout(*s.window())) << c.withDowels;
            s.cancel();
        });
        joint.dialog->Run();
    }
}

TEST_F(ConnectorDialogTest, SinglePageDialogHasNoTabsSocketsOrCaps)
{
    Joint joint(fUnit, 'n', false);
    // The two dowel settings are made although there is no dowel page. The dialog has to accept
    // them and still run.
    joint.dialog->SetDowelReserve(3);
    joint.dialog->SetDowelThickness(8);
    EXPECT_EQ(nullptr, joint.dialog->GetDowelPage());
    driver().expect("VerbinderDialog", [&](ui::Session& s) {
        EXPECT_EQ(nullptr, s.control(VerbinderDialog::kTabControl));
        EXPECT_EQ(nullptr, s.control(Page::kSocketList));
        Pick(s, Page::kConnectorList, joint.page.GetConnectorList(), "NB-COC");
        s.select(Page::kBoltList, 0);
        // There are no socket and cap lists to choose from, so connector and bolt are enough for
        // OK and only kinds 0 and 6 are stored.
        s.ok();
    });
    ASSERT_TRUE(joint.dialog->Run());
    EXPECT_EQ("0/n/CO-C/2/50 -50|6/n/DO-S8R/2/", Records());
}

TEST_F(ConnectorTest, JointGeometryFromTheElementOrTheCarcassOutline)
{
    const Extended2DPoly outline(600, 560, 1);
    // Each of these four sides reads a slant of 32 from the outline. Init works the angle out, so
    // the outline has to be set before it.
    for (const char side : {'c', 'm', 's', 'u'}) {
        Page page(&fUnit, &Fittings(), nullptr, kBoxx, side, 0, 'B');
        page.SetCarcassOutline(&outline);
        page.Init();
        EXPECT_DOUBLE_EQ(32, page.GetJointAngle()) << side;
    }
    // A square outline's upper left and lower right carcass joints meet at a right angle: no slant; the
    // other two read the same right angle from the opposite edge direction, half a turn.
    for (const auto& [side, angle] : {std::pair{'l', 0.0}, std::pair{'R', 0.0}, std::pair{'L', -180.0}, std::pair{'r', 180.0}}) {
        Page page(&fUnit, &Fittings(), nullptr, kBoxx, side, -1, 'B');
        page.SetCarcassOutline(&outline);
        page.Init();
        // The angle is computed from the outline, so a tiny rounding difference is allowed.
        EXPECT_NEAR(angle, page.GetJointAngle(), 1e-9) << side;
    }
    // Side c gave 32 above. Without an outline the angle stays 0, and the null outline must not
    // stop Init.
    Page plain(&fUnit, &Fittings(), nullptr, kBoxx, 'c', 0, 'B');
    plain.Init();
    EXPECT_DOUBLE_EQ(0, plain.GetJointAngle()) << "no outline, nothing computed";

    // The first row meets all the conditions and gives the node's thickness of 19: not paired,
    // flag set, second end 1. Each further row breaks one of them, which is enough for 0.
    const struct {
        bool paired, lowerFlag;
        int32_t secondEnd;
        double thickness;
    } cases[] = {{false, true, 1, 19}, {true, true, 1, 0}, {false, false, 1, 0}, {false, true, 0, 0}};
    for (const auto& c : cases) {
        FrontNode node;
        node.SetKindLetter('M');
        node.SetPaired(c.paired);
        node.SetKBUFlag(c.lowerFlag);
        node.SetAbschlussKind2(c.secondEnd);
        node.SetThickness(19);
        Page page(&fUnit, &Fittings(), &node, kFauf, 'L', 9, 'x');
        page.Init();
        EXPECT_DOUBLE_EQ(c.thickness, page.GetMiddleThickness()) << c.paired << c.lowerFlag << c.secondEnd;
    }
}

// ---- presets ----

TEST_F(ConnectorTest, CarcassPresetsLandInTheSameSlotsWhateverTheSideLetters)
{
    // The carcass sides are saved under either set of letters. LoadCarcass is not told which set
    // was used, so the file itself must bring the letters back.
    for (const char* sides : {"lLrR", "msuc"}) {
        FittingList list;
        const char* positions[4] = {"50 -50", "40 0 -40", "30 -30", "20 0 0 -20"};
        // Quantities run from 2 to 5 and each side has its own distances, so a mix-up of slots
        // would show. The third record has quantity 4 but two distances, so the stored text must
        // be loaded and not rebuilt from the count.
        for (int i = 0; i < 4; ++i)
            list.Add(Record(kBoxx, -1, sides[i], 0, "CO-15", "NB-CO15", "Nordbeschlag", int16_t(i + 2), positions[i]));
        const TXString path = DataPath(std::string("Carcass") + sides + ".txt");
        {
            // The block finishes the writer before the reader opens the same path.
            LWFileWriter writer;
            ASSERT_EQ(0, writer.Open(path));
            VerbinderPresetSaver(writer, list).SaveCarcass();
            ASSERT_TRUE(writer.Close());
        }
        LWFileReader reader(path, false);
        FittingList loaded;
        VerbinderPresetLoader(reader, loaded).LoadCarcass();
        ASSERT_EQ(4, loaded.GetCount()) << sides;
        for (int i = 0; i < 4; ++i) {
            const FittingRecord* r = loaded.Find(kBoxx, -1, sides[i], 0);
            ASSERT_NE(nullptr, r) << sides[i];
            EXPECT_EQ(i + 2, r->GetQuantity()) << sides[i];
            EXPECT_EQ(positions[i], r->GetPositionsText().bytes()) << sides[i];
            EXPECT_EQ("Cam connector 15", r->GetDescription().bytes()) << "filled from the catalogue";
        }
    }
}

TEST_F(ConnectorTest, OldAndKeyedPresets)
{
    WriteData("Old.txt", "VerbinderSubIDL:108\r\nVerbinderArtikelNrTL:CO-15\r\nVerbinderAnzahlTL:3\r\n"
                         "VerbinderAbsVoLT:50\r\nVerbinderAbsHiLT:50\r\n");
    LWFileReader old(DataPath("Old.txt"), false);
    FittingList list;
    VerbinderPresetLoader(old, list).LoadCarcass();
    ASSERT_EQ(1, list.GetCount());
    // From a count of 3 and 50 at each end come the first distance 50, a 0 for the middle one and
    // -50 counted from the far end.
    EXPECT_EQ("50 0 -50", list.GetAt(0)->GetPositionsText().bytes()) << "rebuilt from the old end distances";
    EXPECT_EQ(3, list.GetAt(0)->GetQuantity());

    // The back panel: article "0" removes the edge's connector and adds none; the other edge loads.
    list.Clear();
    // This record is there to be removed: the file's article 0 for edge n has to delete it, and
    // leaving the list alone would not pass.
    list.Add(Record(kBack, -5, 'n', 0, "CO-S", "HS-COS", "Holm & Sohn", 2));
    WriteData("Back.txt", "VerbinderArtikelNrn:0\r\nVerbinderArtikelNro:CO-C\r\nVerbinderAnzahlo:3\r\n"
                          "VerbinderAbso:40 0 -40\r\nVerbinderAbstandRWKanteo:7\r\n");
    LWFileReader back(DataPath("Back.txt"), false);
    VerbinderPresetLoader backLoader(back, list);
    backLoader.SetKeys(VerbinderPresetKeys::BackPanel(false));
    // The side letter ends the key names, so this call reads VerbinderArtikelNrn and the next one
    // VerbinderArtikelNro. The empty last argument adds no further suffix.
    backLoader.LoadKeyed('n', kBack, -5, "");
    backLoader.LoadKeyed('o', kBack, -5, "");
    ASSERT_EQ(1, list.GetCount());
    const FittingRecord& right = *list.GetAt(0);
    EXPECT_EQ("CO-C/o/3/40 0 -40", right.GetArticleId().bytes() + "/" + std::string(1, right.GetSide()) + "/" +
                                           std::to_string(right.GetQuantity()) + "/" +
                                           right.GetPositionsText().bytes());
    EXPECT_DOUBLE_EQ(7, right.GetD28());

    // The front editor's blank side always rebuilds from count and end distances.
    WriteData("Front.txt", "VerbinderArtikelNr MS:CO-15\r\nVerbinderAnzahl MS:4\r\nVerbinderAbs MS:10 -10\r\n"
                           "VerbinderAbsV MS:32\r\nVerbinderAbsH MS:30\r\n");
    LWFileReader front(DataPath("Front.txt"), false);
    FittingList fronts;
    VerbinderPresetLoader frontLoader(front, fronts);
    frontLoader.SetKeys(VerbinderPresetKeys::FrontEditor());
    // A blank side and the suffix MS give keys such as "VerbinderArtikelNr MS", with the blank
    // inside the name.
    frontLoader.LoadKeyed(' ', kFauf, -1, "MS");
    ASSERT_EQ(1, fronts.GetCount());
    // Count 4 with end distances 32 and 30 gives 32 0 0 -30. The 10 -10 in the file is passed
    // over, and the two end distances are also kept in D18 and D19.
    EXPECT_EQ("32 0 0 -30", fronts.GetAt(0)->GetPositionsText().bytes());
    EXPECT_DOUBLE_EQ(32, fronts.GetAt(0)->GetD18());
    EXPECT_DOUBLE_EQ(30, fronts.GetAt(0)->GetD19());

    // Keyed saving writes the keys of the set; the generic form the back panel's fixed keys.
    const TXString path = DataPath("Saved.txt");
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.Open(path));
        // The list holds only the connector of edge o by now, so saving edge n shows what is
        // written when there is no record.
        VerbinderPresetSaver saver(writer, list);
        saver.SetKeys(VerbinderPresetKeys::BackPanel(true));
        // Side and suffix are both appended, so the article goes under VerbinderArtikelNroNT. The
        // generic form below takes no suffix and writes VerbinderArtikelNrn.
        saver.SaveKeyed('o', kBack, -5, "NT");
        saver.SaveGeneric('n', kBack, -5);
        ASSERT_TRUE(writer.Close());
    }
    LWFileReader saved(path, false);
    EXPECT_EQ("CO-C", saved.GetTextDefault("VerbinderArtikelNroNT", "").bytes());
    EXPECT_EQ("40 0 -40", saved.GetTextDefault("VerbinderAbsoNT", "").bytes());
    EXPECT_EQ(3, saved.GetIntDefault("VerbinderAnzahloNT", 0));
    EXPECT_FALSE(saved.HasKey("VerbinderAling32oNT"));
    // The key is checked apart from its value, because an empty text alone would not show that the
    // key was written.
    EXPECT_TRUE(saved.HasKey("VerbinderArtikelNrn"));
    EXPECT_EQ("", saved.GetText("VerbinderArtikelNrn").bytes()) << "no record: empty";
}

// A shelf of the front editor between a middle side and the carcass: the connectors are chosen for the
// thinner of the boards it meets, its set-backs counted against the middle side's.
TEST_F(ConnectorDialogTest, AFrontDividerMeetsTheThinnerBoardBesideItAndItsSetBacks)
{
    FrontNode root;
    root.SetId(0);
    // The root creates its children and returns plain pointers to them; null as the first argument
    // puts the node in front. The test sets values through the pointers and does not delete them.
    FrontNode* side = root.AddChildAfter(nullptr, "300");
    FrontNode* shelf = root.AddChildAfter(side, "300");
    ASSERT_TRUE(side && shelf);
    side->SetId(1);
    side->SetKindLetter('M');
    side->SetThickness(16);
    side->SetDividerSideValue(30);
    side->SetKindValue(10);
    shelf->SetId(2);
    shelf->SetKindLetter('F');
    shelf->SetThickness(19);
    // The 1 is the middle side's id. The negative numbers are not node ids and stand for the
    // carcass.
    shelf->SetSideNeighbours(1, -2, -3, -4);
    // 560 deep.
    Extended2DPoly outline;
    outline.SetDepth(560);
    shelf->SetOutline(outline);
    // The expected 16 proves something only if both carcass sides are thicker than the middle
    // side, so that is checked first.
    ASSERT_GT(fUnit.GetLeftSideThickness(), 16);
    ASSERT_GT(fUnit.GetRightSideThickness(), 16);
    struct Seen {
        // The -1 start values cannot be taken for a result, so a dialog that never ran would fail
        // the checks below.
        double neighbour = -1, length = -1;
        std::string front, back;
    } seen;
    driver().expect("VerbinderDialog", [&](ui::Session& s) { s.cancel(); });
    // Steps in where the helper runs its dialog and notes what the page was given, while that
    // dialog still exists. After the helper returns, the test has no access to it.
    struct Probe : FrontaufteilungsBeschlaegeHelper {
        using FrontaufteilungsBeschlaegeHelper::FrontaufteilungsBeschlaegeHelper;
        bool RunConnectorDialog(VerbinderDialog& dialog, char end, FrontNode* node) override
        {
            // The base call comes first, because it runs the dialog. Its answer is passed on
            // unchanged, so the helper acts as it would without the probe.
            const bool confirmed = FrontaufteilungsBeschlaegeHelper::RunConnectorDialog(dialog, end, node);
            if (seen && dialog.GetConnectorPage()) {
                VerbinderTabView& page = *dialog.GetConnectorPage();
                seen->neighbour = page.GetSecondThickness();
                seen->front = page.GetDetailView().GetRecessFrontText().bytes();
                seen->back = page.GetDetailView().GetRecessBackText().bytes();
                seen->length = page.GetDetailView().GetJointLength();
            }
            return confirmed;
        }
        Seen* seen = nullptr;
    } probe(Fittings(), nullptr, &fUnit, 'l');
    // The pointer is null until this line, and the override records nothing while it is. It has to
    // be set before the dialog is opened.
    probe.seen = &seen;
    // Returns false because the script cancels. The values noted by the probe are there all the
    // same.
    EXPECT_FALSE(probe.OpenConnectorDialogForNode('l', shelf));
    EXPECT_EQ(16, seen.neighbour) << "the middle side, thinner than the carcass sides";
    // The middle side's 30 shows as -30mm in front and its 10 as -10mm at the back. The shelf is
    // given no set-back of its own.
    EXPECT_EQ("-30mm", seen.front) << "the middle side stands 30 back";
    EXPECT_EQ("-10mm", seen.back);
    // The connectors are laid out along the shelf: positions that hold only from a length on need it.
    EXPECT_DOUBLE_EQ(560, seen.length) << "the shelf's depth, the unit having no back";
}
