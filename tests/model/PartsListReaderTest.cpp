/*
 * Fills the data tracker with hand-written records and checks the rows that TeileListeReader makes
 * of them. A test places objects in the drawing, writes unit and part values under the same
 * identifiers, and has a reader collect units, parts or derived rows into a TeileListe. Placing
 * and writing belong together, because a unit whose object is not found in the drawing gives no
 * row. Merging, filtering, copying and sizing are then checked on the lists themselves. Later
 * tests call the text parsers directly, or write a part through PartListRecord and read it back.
 */
#include "DatabaseFixture.h"

#include <cmath>
#include <map>
#include <memory>

#include "database/tables/DataTracker.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "model/partlists/PartRecordExpander.h"
#include "model/unit/CarcassRecord.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"
#include "model/records/VirtuelleBaugruppe.h"
#include "model/partlists/PartListRecord.h"
#include "model/records/GenericTeil.h"
#include "model/records/UnitCounts.h"
#include "model/partlists/TeileListe.h"
#include "model/partlists/TeileListeReader.h"

namespace {

// The custom-part module: an object's identifier is its name.
class FakeCustomParts : public ICustomPartTracking {
public:
    // Does nothing, because these tests write their tracker records themselves through Write().
    void WriteToDataTracker(MCObjectHandle) override {}
    void GetIdentifier(MCObjectHandle object, TXString& identifier) override
    {
        // Place() sets this same name for objects that are not cabinets, so the identifier given
        // there comes back here.
        identifier = Host().Document().GetObjectName(object);
    }
    void AppendUsedIdentifiers(MCObjectHandle, TXStringArray&) override {}
};

using Values = std::map<std::string, TXString>;

// Tests build a scene from Place(), Unit() and BaseUnitParts(), which share the identifier as
// their key. Unit() and the first part of BaseUnitParts() both write record 0, so a base unit has
// four records, not five.
class PartsListReaderTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, as the tracker is attached to the environment it prepares.
        DatabaseFixture::SetUp();
        // The tests write through this pointer, and a default-constructed TeileListeReader finds
        // the same records without being handed it.
        fTracker = AttachDataTracker();
    }

    // Creates an object of the given type at the origin and gives it the identifier in the form
    // its type uses, so that a lookup by identifier can lead back to it.
    MCObjectHandle Place(const char* plugin, const char* identifier)
    {
        auto& d = host().drawing();
        // Several objects of one type are placed in a test, so the type is registered on first use
        // and reused afterwards.
        if (!d.IsPluginTypeRegistered(plugin))
            d.RegisterPluginType(plugin, {}, nullptr);
        MCObjectHandle h = d.CreatePluginObject(plugin, WorldPt(0, 0), 0);
        if (TXString(plugin) == "LW KM PIO") {
            // A cabinet keeps its identifier in its unit records.
            CabinetUnit unit;
            unit.GetCarcassRecord()->SetUnitId(identifier);
            unit.WriteRecords(nullptr, CADObject(h));
        } else {
            // Other types carry the identifier as their object name, which is where
            // FakeCustomParts looks for it.
            d.SetObjectName(h, identifier);
        }
        return h;
    }
    // Values by key: a text, or a number when the key says so ("#" real, "%" integer). Added to the
    // identifier's rows.
    void Write(const TXString& id, int32_t record, const Values& values)
    {
        // The map passes the pairs in key order, not in the order written, and holds a key once.
        // The prefix belongs to the key, so "#part_length" and "part_length" would be two entries
        // here but one field name in the tracker.
        for (const auto& [key, value] : values) {
            // The prefix is cut off before storing: {"#part_length", "720"} becomes the real 720
            // under "part_length", while {"part_edge1", "ABS-2"} is stored as text under its full
            // key.
            if (key[0] == '#')
                fTracker->SetReal(id, record, key.substr(1), value.atof());
            else if (key[0] == '%')
                fTracker->SetInt(id, record, key.substr(1), int32_t(value.atoi()));
            else
                fTracker->SetText(id, record, key, value);
        }
    }
    // Writes the unit's own values into record 0. Name, width and position vary between tests;
    // height 720, depth 560 and two doors are fixed, and later expectations rely on them.
    void Unit(const TXString& id, const char* name, double width, const char* position)
    {
        // The record carries the current document's identifier, and the unit's identifier goes in
        // twice: as the tracker key and as the value of unit_unitid that GetUnitId() returns.
        Write(id, 0, {{"part_documentid", GetCurrentDocumentUUID()}, {"part_type", "LW KM PIO"},
                      {"unit_unitname", name}, {"#unit_unitwidth", TXString::FromDouble(width)},
                      {"#unit_unitheight", "720"}, {"#unit_unitdepth", "560"}, {"unit_unitid", id},
                      {"jobd_positionnumber", position}, {"%unit_doorcount", "2"}, {"%unit_casemitre", "1"}});
    }
    // The parts of one base unit: a side with edges, a groove, a profile and an outline; a bottom with a
    // covering and a finish; a hinge; a bought-in foot.
    void BaseUnitParts(const TXString& id)
    {
        // These keys differ from those of Unit(), so the side joins the unit's values in record 0.
        // The two faces have the same x and y at heights 0 and 19, which makes the board's edges
        // upright. In the edge index text, the last numbers of the first four groups of four are
        // 3, 1, 2 and 0, the sides expected for the four segments.
        Write(id, 0, {{"part_itemid", "PB-19"}, {"#part_length", "720"}, {"#part_width", "560"}, {"#part_depth", "19"},
                      {"%part_boardcount", "1"}, {"%part_unitgroup", "1"}, {"part_unitgroupname", "Sides"},
                      {"part_edge1", "ABS-2"}, {"#part_edge1thickness", "2"}, {"part_edge3", "ABS-1"},
                      {"#part_edge3thickness", "1"}, {"%part_grooveside", "2"}, {"%part_groovedbl", "1"},
                      {"#part_groovelength", "720"}, {"#part_groovedistance", "10"},
                      {"part_coordprofil", "1|1|2|3|4|5|6|7|8|9|10|11|12|"},
                      {"part_segmentpoints0", "(0|0|0)(720|0|0)(720|560|0)(0|560|0)"},
                      {"part_segmentpoints1", "(0|0|19)(720|0|19)(720|560|19)(0|560|19)"},
                      {"part_segmentpoints2", "(0|0|0)(720|0|0)(720|560|0)(0|560|0)"},
                      {"part_edgeindex", "0|0|0|3|0|0|3|1|0|0|1|2|0|0|2|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|"},
                      {"#part_depthorg", "19"}, {"part_partid", "S1"}, {"%part_grain", "1"}});
        // The bottom has no edges and no groove values, so its derived rows come from the
        // covering, the finish and the board alone.
        Write(id, 1, {{"part_itemid", "PB-16"}, {"#part_length", "600"}, {"#part_width", "400"}, {"#part_depth", "16"},
                      {"%part_boardcount", "2"}, {"%part_unitgroup", "3"}, {"part_unitgroupname", "Bottoms"},
                      {"part_covering1", "CPL-W"}, {"part_laminate2", "LAC"}, {"part_description", "Bottom"}});
        // Kind 1002 lies in the range 1000 to 1999 that makes a part a fitting.
        Write(id, 2, {{"part_itemid", "HG-110"}, {"#part_length", "0"}, {"%part_boardcount", "4"},
                      {"%part_unitgroup", "1002"}, {"part_unitgroupname", "Hinges"}, {"part_ordernumber", "110-A"},
                      {"part_supplier", "Hettwin"}});
        // Kind 2000 is the first one past the fittings and gives a bought-in part.
        Write(id, 3, {{"part_itemid", "FOOT"}, {"%part_boardcount", "4"}, {"%part_unitgroup", "2000"},
                      {"part_unitgroupname", "Feet"}});
    }
    void TwoEqualUnits()
    {
        // The two units agree in size and parts but differ in the case of their names and in their
        // positions. Merging and filtering must therefore ignore case, and positions must not keep
        // equal units apart.
        Place("LW KM PIO", "{A}");
        Place("LW KM PIO", "{B}");
        Unit("{A}", "Base 60", 600, "1");
        Unit("{B}", "base 60", 600, "2");
        BaseUnitParts("{A}");
        BaseUnitParts("{B}");
    }
    // Joins the item identifiers in list order with single spaces, so one comparison checks both
    // content and order. An empty list gives an empty text.
    static std::string Items(const TeileListe& list)
    {
        std::string s;
        for (size_t i = 0; i < list.GetCount(); ++i)
            s += (s.empty() ? "" : " ") + list.GetAt(i)->GetItemId().bytes();
        return s;
    }

    // Tests also pass the raw pointer to PartRecordExpander, so the fixture keeps the tracker
    // alive for the whole test.
    std::shared_ptr<DataTracker> fTracker;
};

}  // namespace

// Two units with four records each give eight rows, unit by unit and in record order. The side is
// checked field by field because it carries edges, groove, profile and outline together.
TEST_F(PartsListReaderTest, PartsOfEveryUnit)
{
    TwoEqualUnits();
    TeileListe list;
    TeileListeReader reader;
    ASSERT_TRUE(reader.Collect(&list, TeileListeReader::kParts));
    ASSERT_EQ(8u, list.GetCount());
    EXPECT_EQ("PB-19 PB-16 HG-110 FOOT PB-19 PB-16 HG-110 FOOT", Items(list));

    // The reference points at a row held by the list, so the list must not be changed while it is
    // in use.
    const Teil& side = *list.GetAt(0);
    EXPECT_EQ(TXString("Base 60"), side.GetUnitName());
    EXPECT_EQ(600, side.GetUnitWidth());
    EXPECT_EQ(TXString("1"), side.GetPositionNumber());
    EXPECT_EQ(TXString("{A}"), side.GetUnitId());
    EXPECT_EQ(2, side.GetDoorCount());
    EXPECT_EQ(TXString("S1"), side.GetPartId());
    EXPECT_EQ(1, side.GetGrain());
    EXPECT_EQ(TXString("ABS-1"), side.GetEdge3());
    EXPECT_EQ(1, side.GetEdge3Thickness());
    // Grooved side 2 (left), doubled.
    EXPECT_EQ(2, side.GetGroovesLeft());
    EXPECT_EQ(0, side.GetGroovesRight() + side.GetGroovesTop() + side.GetGroovesBottom());
    // The text's pairs are top, left, bottom, right.
    EXPECT_EQ(3, side.GetProfileLeft1());
    // The leading 1 of the stored text is not one of the values. After it come 1 and 2 for the
    // top, 3 and 4 for the left, 5 and 6 for the bottom, 7 and 8 for the right; the numbers from 9
    // on reach none of these getters.
    EXPECT_EQ(4, side.GetProfileLeft2());
    EXPECT_EQ(7, side.GetProfileRight1());
    EXPECT_EQ(8, side.GetProfileRight2());
    EXPECT_EQ(1, side.GetProfileTop1());
    EXPECT_EQ(6, side.GetProfileBottom2());
    // Sides of the segments from the edge indices; a board standing straight has no bevel.
    EXPECT_EQ((TeilIntList{3, 1, 2, 0}), *side.GetOutlineSides());
    EXPECT_EQ(*side.GetOutlineSides(), *side.GetOutlineSides2());
    EXPECT_EQ((TeilDoubleList{0, 0, 0, 0}), *side.GetBevelAngles());
    EXPECT_EQ((TeilDoubleList{0, 0, 0, 0}), *side.GetBevelOffsets());
    // The last length belongs to the closing segment from (0, 560) back to (0, 0).
    EXPECT_EQ((TeilDoubleList{720, 560, 720, 560}), *side.GetSegmentLengths());
    // Groove sides and outline sides are numbered differently: the left is 2 in part_grooveside
    // but 0 in the outline. Outline side 0 is the fourth segment, 560 long, and with a board count
    // of 1 the total is 1120.
    EXPECT_EQ(2 * 560, side.GetGrooveLengthTotal());  // the left segment, two grooves
    EXPECT_TRUE(list.GetAt(2)->IsFitting());
    EXPECT_EQ(1002, list.GetAt(2)->GetTypeCode());
    EXPECT_EQ(TXString("Hettwin"), list.GetAt(2)->GetSupplier());
    EXPECT_EQ(TXString("Bottom"), list.GetAt(1)->GetDescription());
    EXPECT_EQ(0, list.GetAt(1)->GetGrooveCount()) << "no groove length: no groove on the stored side 0";
    EXPECT_EQ(TXString("2"), list.GetPositionNumbers().Right(1));
    // Four rows share each position, yet it is named once.
    EXPECT_EQ(TXString("1, 2"), list.GetPositionNumbers());
}

// Merging must join units that differ just in name case and position, and the filters must compare
// names without case and sizes with a small tolerance.
TEST_F(PartsListReaderTest, UnitsMergedAndFiltered)
{
    TwoEqualUnits();
    // Same name and position as the first unit but 800 wide, so the width alone has to keep it out
    // of the merge.
    Place("LW KM PIO", "{C}");
    Unit("{C}", "Base 60", 800, "1");
    Place("LW KM PIO", "{EMPTY}");
    Write("{EMPTY}", 0, {{"part_documentid", GetCurrentDocumentUUID()}, {"unit_unitname", "Nothing"}});

    TeileListe units;
    ASSERT_TRUE(TeileListeReader().Collect(&units, TeileListeReader::kUnits));
    ASSERT_EQ(3u, units.GetCount());  // a unit without sizes gives no row
    units.MergeEqualUnits();
    ASSERT_EQ(2u, units.GetCount());
    // The quantities of {A} and {B} add up, 1 + 1, in the place of the first; {C} moves up to
    // index 1.
    EXPECT_EQ(2, units.GetAt(0)->GetQuantity());
    EXPECT_EQ(800, units.GetAt(1)->GetUnitWidth());
    EXPECT_EQ(1, units.GetAt(1)->GetQuantity());

    TeileListe parts;
    ASSERT_TRUE(TeileListeReader().Collect(&parts, TeileListeReader::kParts));
    // Taken before filtering, because the filters remove rows from the list itself.
    const size_t all = parts.GetCount();
    // The depth is off by less than a billionth, which counts as equal, while the 561 below does
    // not. The eight rows left are the four parts of {A} and the four of {B}; {C} fails on its
    // width.
    parts.FilterByUnit("BASE 60", 600, 720, 560 * (1 + 1e-15));
    EXPECT_EQ(8u, parts.GetCount());
    parts.FilterByUnit("Base 60", 600, 720, 561);
    EXPECT_EQ(0u, parts.GetCount());
    EXPECT_GT(all, 8u);

    // The previous list has been filtered down to nothing, so the name filter needs a newly
    // collected one.
    TeileListe byName;
    TeileListeReader().Collect(&byName, TeileListeReader::kParts);
    byName.FilterByUnitName("nothing");
    EXPECT_EQ(1u, byName.GetCount());  // an identifier without parts still gives its one record
}

// In this mode one part record becomes several rows, one for each material it uses, in the order
// edges, covering, finish, board.
TEST_F(PartsListReaderTest, DerivedRowsPerMaterial)
{
    TwoEqualUnits();
    TeileListe rows;
    ASSERT_TRUE(TeileListeReader().Collect(&rows, TeileListeReader::kDerivedRows));
    // Per unit: the side's two edges and its board; the bottom's covering, finish and board; the hinge;
    // the foot.
    const std::string perUnit = "ABS-2 ABS-1 PB-19 CPL-W LAC PB-16 HG-110 FOOT";
    EXPECT_EQ(perUnit + " " + perUnit, Items(rows));
    // In the order of the eight rows of one unit, so the index picks both the row and its expected
    // class.
    const char* classes[] = {"Kante", "Kante", "Traegermaterial", "Belag", "Beschichtung", "Traegermaterial", "Beschlag",
                             "Zukaufteil"};
    for (size_t i = 0; i < 8; ++i) {
        const Teil& row = *rows.GetAt(i);
        // The text of typeid is up to the compiler but contains the class name, so the test
        // searches for it instead of comparing.
        EXPECT_NE(std::string::npos, std::string(typeid(row).name()).find(classes[i])) << i;
    }
    const Teil& edge3 = *rows.GetAt(1);
    // The edge row turns the part's sizes around: its length is the part's width 560, its width
    // the band thickness 1 and its depth the board thickness 19.
    EXPECT_EQ(560, edge3.GetLength());  // edges 3 and 4 run along the width
    EXPECT_EQ(1, edge3.GetWidth());
    EXPECT_EQ(19, edge3.GetDepth());
    EXPECT_EQ(TXString("Sides"), edge3.GetUnitGroupName());
    EXPECT_EQ(TXString("3"), rows.GetAt(4)->GetUnitGroupName());  // finishes are grouped by the part kind
    EXPECT_EQ(2, rows.GetAt(2)->GetEdge1Thickness());  // the board keeps the part's band thicknesses
    EXPECT_EQ(1, rows.GetAt(2)->GetEdge3Thickness());
    EXPECT_EQ(0, rows.GetAt(0)->GetEdge1Thickness());
    // Index 6 is the hinge, whose quantity is its stored board count.
    EXPECT_EQ(4, rows.GetAt(6)->GetQuantity());
    EXPECT_EQ(TXString("110-A"), rows.GetAt(6)->GetOrderNumber());
    for (size_t i = 0; i < rows.GetCount(); ++i) {
        // The unit's sizes stand in record 0 alone, yet the rows made from records 1 to 3 carry
        // them too.
        EXPECT_EQ(600, rows.GetAt(i)->GetUnitWidth());
        EXPECT_EQ(720, rows.GetAt(i)->GetUnitHeight());
    }

    // The group's own name plays no part in the match; "sides" in its list does, compared without
    // case with the "Sides" of the rows.
    VirtuelleBaugruppe sides("Side parts");
    sides.Append("sides");
    rows.FilterByUnitGroups(sides);
    EXPECT_EQ("ABS-2 ABS-1 PB-19 ABS-2 ABS-1 PB-19", Items(rows));
    // This name makes the group inverted, so its list says what to leave out. No row belongs to
    // "nothing", so the filter removes none.
    VirtuelleBaugruppe everything("All Unit parts");
    everything.Append("nothing");
    const size_t before = rows.GetCount();
    rows.FilterByUnitGroups(everything);
    // A plain group without names leaves the list as it is, although a single row asked about such
    // a group answers that it is not in it.
    rows.FilterByUnitGroups(VirtuelleBaugruppe("No names"));
    EXPECT_EQ(before, rows.GetCount());
}

// Whether a part's edge gets its own row depends on the part's kind, and the part itself gets a
// row only when it has an item.
TEST_F(PartsListReaderTest, DerivedRowsByKind)
{
    Place("LW KM PIO", "{K}");
    Unit("{K}", "Tall", 500, "3");
    // The record names edge "E" in each case. Kinds 1000 and 1035 drop it, 1036 and 1999 put it
    // before the fitting, and 2000 gives the bought-in part alone. Without an item, kind 1002
    // gives nothing, while the board kind 5 still gives its edge.
    const struct {
        int32_t kind;
        const char* item;
        const char* rows;
    } cases[] = {
        {1000, "FIT", "FIT"},  {1035, "FIT", "FIT"},       {1036, "FIT", "E FIT"}, {1999, "FIT", "E FIT"},
        {2000, "BUY", "BUY"},  {1002, "", ""},             {5, "", "E"},
    };
    for (const auto& c : cases) {
        // Write() adds to what is there, so the previous case's values have to go first. This also
        // removes the unit's values.
        fTracker->DeleteObject("{K}");
        Write("{K}", 0, {{"part_itemid", c.item}, {"%part_unitgroup", TXString::FromInt(c.kind)}, {"part_edge2", "E"},
                         {"%part_boardcount", "1"}});
        TeileListe rows;
        // The expander takes the unit's values from this row and not from the tracker, so it works
        // although the unit's record has just been deleted.
        GenericTeil unit("Tall", 500, 720, 560, "", "", "", "", "", 0, 0, "", 0, 0, 0, 0, 0, 0, 0);
        PartRecordExpander expander("{K}", &rows, &unit, fTracker.get());
        expander.ExpandRow(0);
        EXPECT_EQ(c.rows, Items(rows)) << c.kind;
        // Nothing without a name, a list or a unit row.
        PartRecordExpander("", &rows, &unit, fTracker.get()).ExpandRow(0);
        PartRecordExpander("{K}", &rows, nullptr, fTracker.get()).ExpandRow(0);
        PartRecordExpander("{K}", nullptr, &unit, fTracker.get()).ExpandRow(0);
        // The three calls without a name, unit row or list must have added nothing to the rows of
        // the first call.
        EXPECT_EQ(c.rows, Items(rows)) << c.kind;
    }
}

// Tracker records may outlive their objects or belong elsewhere, so a unit gives a row only if its
// identifier leads to an object in the drawing.
TEST_F(PartsListReaderTest, ObjectsGoneOrUnknownAreSkipped)
{
    TwoEqualUnits();
    Place("LW Custom Part", "{CP}");
    Unit("{CP}", "Custom", 100, "9");
    Write("{OTHER}", 0, {{"part_documentid", "{another document}"}, {"unit_unitname", "Elsewhere"}});
    // This record belongs to the current document, but no object was placed for it.
    Write("{GONE}", 0, {{"part_documentid", GetCurrentDocumentUUID()}, {"#unit_unitwidth", "1"}});

    TeileListe units;
    TeileListeReader reader;
    ASSERT_TRUE(reader.Collect(&units, TeileListeReader::kUnits));
    EXPECT_EQ(2u, units.GetCount());  // the custom part is not found without its module
    // The reader's identifiers cover the two cabinets that were found, not every identifier in the
    // tracker.
    EXPECT_EQ(2u, reader.GetIdentifiers().GetSize());
    EXPECT_EQ(nullptr, FindObjectByIdentifier("{CP}"));

    auto module = std::make_shared<FakeCustomParts>();
    // The factory holds the shared pointer by value and returns the same module on each request.
    host().RegisterInterface(IID_CustomPartTracking, [module] { return module; });
    // The name was set as "{CP}", so the lookup has to ignore case.
    EXPECT_NE(nullptr, FindObjectByIdentifier("{cp}"));
    TeileListe withCustom;
    ASSERT_TRUE(TeileListeReader().Collect(&withCustom, TeileListeReader::kUnits));
    EXPECT_EQ(3u, withCustom.GetCount());

    // An ordinary object by its identifier record.
    MCObjectHandle rect = host().drawing().CreateRectangle(WorldRect(0, 10, 10, 0));
    LWUUIDObject identity(rect);
    identity.AssignNew(rect);
    ASSERT_FALSE(identity.GetUUID().IsEmpty());
    // A second LWUUIDObject reads the identifier back from the rectangle, which shows that
    // AssignNew() stored it on the object. Lower case must still find it.
    EXPECT_EQ(rect, FindObjectByIdentifier(LWUUIDObject(rect).GetUUID().MakeLower()));
    EXPECT_EQ(nullptr, FindObjectByIdentifier("{GONE}"));
}

// A missing list, an unknown mode or a missing tracker makes Collect() return false and leaves the
// list empty.
TEST_F(PartsListReaderTest, NothingWithoutTrackerListOrMode)
{
    TwoEqualUnits();
    TeileListe list;
    EXPECT_FALSE(TeileListeReader().Collect(nullptr, TeileListeReader::kParts));
    EXPECT_FALSE(TeileListeReader().Collect(&list, 3));
    EXPECT_FALSE(TeileListeReader().Collect(&list, -1));
    // An explicit null is not the same as the default constructor, which found the attached
    // tracker in the other tests.
    EXPECT_FALSE(TeileListeReader(nullptr).Collect(&list, TeileListeReader::kParts));
    EXPECT_EQ(0u, list.GetCount());
}

// Rows are built from one record that is changed between them, so each row must hold its own
// values.
TEST_F(PartsListReaderTest, ListCopiesSizeModesAndPositions)
{
    TeileListe list;
    GenericTeilRecord r;
    r.length = 600;
    r.width = 400;
    r.quantity = 1;
    r.edgeThicknesses = {2, 2, 1, 1};
    r.positionNumber = "1";
    // The list takes over the new row; the test does not delete it.
    list.Append(new GenericTeil(r));
    r.positionNumber = "2";
    list.Append(new GenericTeil(r));
    r.positionNumber = "1";
    list.Append(new GenericTeil(r));
    // The third row repeats position 1, which is not listed again.
    EXPECT_EQ(TXString("1, 2"), list.GetPositionNumbers());
    EXPECT_TRUE(TeileListe().GetPositionNumbers().IsEmpty());

    // Edges 1 and 2 are 2 thick and lie across the width, edges 3 and 4 are 1 thick and lie across
    // the length. Mode 2 subtracts them: 600 - 1 - 1 = 598 and 400 - 2 - 2 = 396. Mode 3 then adds
    // the allowances 10 and 5 for 608 and 401, mode 4 adds them to the full size, and mode 7 gives
    // the same as mode 2.
    const struct {
        int mode;
        double length, width;
    } modes[] = {{1, 600, 400}, {2, 598, 396}, {3, 608, 401}, {4, 610, 405}, {7, 598, 396}};
    for (const auto& m : modes) {
        // ApplySizeMode() changes the rows in place, so each mode starts from a new copy.
        TeileListe copy(list);
        copy.ApplySizeMode(m.mode, 10, 5);
        EXPECT_EQ(m.length, copy.GetAt(0)->GetLength()) << m.mode;
        EXPECT_EQ(m.width, copy.GetAt(0)->GetWidth()) << m.mode;
        EXPECT_EQ(600, list.GetAt(0)->GetLength());  // the copy's rows are its own
    }
    TeileListe assigned;
    // The row already present must be replaced: the count after assigning is 3, not 4.
    assigned.Append(new GenericTeil(r));
    assigned.AssignFrom(list);
    EXPECT_EQ(3u, assigned.GetCount());
    EXPECT_NE(list.GetAt(0), assigned.GetAt(0));
}

// The parsers take their texts as stored in the tracker and have to cope with short, malformed and
// overlong ones.
TEST_F(PartsListReaderTest, OutlineTextsWithinBounds)
{
    std::vector<GenericTeilPoint> outline;
    // A board whose upper face is moved out by its thickness along one side: that side slants 45 degrees.
    ReadPartOutline("(0|0|0)(100|0|0)(100|50|0)(0|50|0)", "(0|-19|19)(100|-19|19)(100|50|19)(0|50|19)",
                    "(0|0|0)(100|0|0)(100|50|0)(0|50|0)", "", 19, outline);
    ASSERT_EQ(4u, outline.size());
    // Along the first segment the lower face is at y = 0 and the upper at y = -19. An offset of 19
    // over a thickness of 19 is 45 degrees; the sign is left open here.
    EXPECT_NEAR(45, std::fabs(outline[0].bevelAngle), 1e-9);
    EXPECT_NEAR(19, outline[0].bevelOffset, 1e-9);
    EXPECT_NEAR(0, outline[1].bevelAngle, 1e-9);

    // Without face points there is no bevel.
    ReadPartOutline("", "", "(0|0|0)(1|0|0)(1|1|0)", "", 19, outline);
    // The vector still held four points from the call before, so the parser replaces its content
    // instead of adding to it.
    ASSERT_EQ(3u, outline.size());
    EXPECT_EQ(0, outline[2].bevelAngle);
    EXPECT_EQ(0, outline[2].bevelOffset);

    // Malformed numbers read as 0; nothing past eight points or the text is read.
    std::string many;
    for (int i = 0; i < 12; ++i)
        many += "(" + std::to_string(i) + "|x|0)";
    ReadPartOutline("", "", many, "1|2|3", 0, outline);
    ASSERT_EQ(8u, outline.size());
    // The eighth point is "(7|x|0)": the x coordinate is read as 7, and the letter in place of y
    // as 0.
    EXPECT_EQ(7, outline[7].x);
    EXPECT_EQ(0, outline[7].y);
    ReadPartOutline("", "", "(1|2|3)(4|5", "", 0, outline);
    // The second point lacks its closing bracket and is dropped as a whole.
    EXPECT_EQ(1u, outline.size());

    std::array<double, 8> profiles{};
    ReadPartProfiles("0|1|2|3|4|5|6|7|8|9|10|11|12|", profiles);
    // With a leading 0 the values that follow are ignored.
    EXPECT_EQ((std::array<double, 8>{}), profiles);
    ReadPartProfiles("1|a|2|3|", profiles);  // short and malformed: what is there, the rest 0
    // The array is ordered left, right, top, bottom, but the text starts with the top pair. So "a"
    // becomes top 1 = 0, the 2 becomes top 2 at index 5, and the 3 becomes left 1 at index 0.
    EXPECT_EQ((std::array<double, 8>{3, 0, 0, 0, 0, 2, 0, 0}), profiles);

    // The result is ordered left, right, top, bottom, for the stored sides 2, 3, 0 and 1. Any
    // non-zero doubling, such as 5, gives two grooves and 0 gives one; side -1 gives none.
    const struct {
        int32_t side, doubled;
        std::array<int32_t, 4> grooves;
    } grooves[] = {{2, 1, {2, 0, 0, 0}}, {3, 0, {0, 1, 0, 0}}, {0, 0, {0, 0, 1, 0}}, {1, 5, {0, 0, 0, 2}}, {-1, 1, {0, 0, 0, 0}}};
    for (const auto& g : grooves) {
        std::array<int32_t, 4> got{};
        ReadPartGrooves(g.side, g.doubled, got);
        EXPECT_EQ(g.grooves, got) << g.side;
    }
}

// Writes a part with the unit's own writer instead of hand-made keys, so that writer and reader
// are held to the same keys and number formats.
TEST_F(PartsListReaderTest, ReadsWhatTheUnitWrites)
{
    Place("LW KM PIO", "{W}");
    Unit("{W}", "Base 60", 600, "4");
    PartListRecord part;
    part.SetItemId("PB-19");
    part.SetDescription("Side");
    part.SetOrderNumber("ON-19");
    part.SetDimensions(720, 560, 19);
    part.SetBaseDimensions(720, 560, 19);
    part.SetBoardCount(2);
    // With this group number the row takes its group name from the custom text, and the number
    // itself comes back as the type code.
    part.SetUnitGroup(-99);
    part.SetCustomUnitGroup("Panels");
    part.SetEdge1("ABS-2", 2);
    part.SetEdge4("ABS-1", 1);
    part.SetCovering2("CPL");
    // The index counts from 0, so this finish comes back as GetLaminate3().
    part.SetLaminate(2, "LAC");
    part.SetPartId("P-7");
    part.SetGrain(1);
    part.SetGrooveSide(3);
    part.SetGrooveDouble('b');
    part.SetGroove(8, 10, 50, 720);
    for (const WorldPt3& p : {WorldPt3(0, 0, 0), WorldPt3(720, 0, 0), WorldPt3(720, 560, 0), WorldPt3(0, 560, 0)}) {
        part.AddSegmentPoint(0, p);
        part.AddSegmentPoint(1, WorldPt3(p.x, p.y, 19));
        part.AddSegmentPoint(2, p);
    }
    // The kind must not be 0, or the reader would ignore the values set below.
    part.SetProfileKind(1);
    for (int i = 0; i < 8; ++i)
        part.SetProfileRawValue(i, i + 1);
    // Record 1 keeps the part apart from the unit's values in record 0.
    WritePartDataTrackerEntries({&part, "{W}"}, *fTracker, 1);

    TeileListe list;
    ASSERT_TRUE(TeileListeReader().Collect(&list, TeileListeReader::kParts));
    ASSERT_EQ(2u, list.GetCount());  // record 0 holds only the unit's values
    const Teil& row = *list.GetAt(1);
    EXPECT_EQ(TXString("PB-19"), row.GetItemId());
    EXPECT_EQ(TXString("Side"), row.GetDescription());
    EXPECT_EQ(TXString("ON-19"), row.GetOrderNumber());
    EXPECT_EQ(720, row.GetLength());
    EXPECT_EQ(2, row.GetQuantity());
    EXPECT_EQ(TXString("Panels"), row.GetUnitGroupName());
    EXPECT_EQ(-99, row.GetTypeCode());
    EXPECT_EQ(TXString("ABS-1"), row.GetEdge4());
    EXPECT_EQ(1, row.GetEdge4Thickness());
    EXPECT_EQ(TXString("CPL"), row.GetCovering2());
    EXPECT_EQ(TXString("LAC"), row.GetLaminate3());
    EXPECT_EQ(TXString("P-7"), row.GetPartId());
    EXPECT_EQ(1, row.GetGrain());
    // Side 3 is the right and 'b' gives two grooves; the board count of 2 does not multiply them
    // here.
    EXPECT_EQ(2, row.GetGroovesRight());
    EXPECT_EQ(720, row.GetGrooveLength());
    // The raw values run from 1 to 8 in the order top, left, bottom, right, so the first left
    // value is the third one.
    EXPECT_EQ(3, row.GetProfileLeft1());
    EXPECT_EQ(4u, row.GetOutlineX()->size());
    EXPECT_EQ((TeilDoubleList{0, 0, 0, 0}), *row.GetBevelAngles());
    // Name and position were not set on the part; they come from the unit's record 0.
    EXPECT_EQ(TXString("Base 60"), row.GetUnitName());
    EXPECT_EQ(TXString("4"), row.GetPositionNumber());
}
