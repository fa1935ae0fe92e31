/*
 * Builds part lists from small hand-made parts and checks what comes out after merging, pairing,
 * sorting, numbering and adding reverse sides, and how lists report unit values, tracker entries
 * and links found in the drawing. Most tests add parts made by Board and compare the whole order
 * as one string from Items, so a failure shows the full list. The link tests work on the host's
 * drawing, where the order of creating objects, opening a shared walk and making a list decides
 * the result. The last test uses a fixture with catalogue tables, because its parts start without
 * an order number.
 */
#include "CatalogueFixture.h"
#include "DatabaseFixture.h"

#include "model/unit/InteriorModel.h"
#include "model/partlists/CNCInfo.h"
#include "database/tables/DataTracker.h"
#include "hostobjects/objects/LabelledObjectList.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/ExportPartList.h"
#include "model/unit/CabinetUnit.h"

namespace {

// The helpers are static and hold no state, so a test owns the lists and parts it builds.
class ExportPartListTest : public DatabaseFixture {
protected:
    // A board with an order number already set, so no catalogue is asked.
    static PartListRecord Board(const char* item, int32_t kind = 0, int32_t unit = 1, int32_t number = 1)
    {
        // The number feeds three fields at once: number 4 gives part number 4, reference number 40
        // and part id "4". The different forms let a check tell which field a list took a value
        // from.
        PartListRecord r;
        r.SetItemId(item);
        r.SetOrderNumber("ON");
        r.SetUnitGroup(kind);
        r.SetUnitId(unit);
        r.SetPartNumber(number);
        r.SetReferenceNumber(number * 10);
        r.SetBoardCount(1);
        r.SetDimensions(700, 560, 19);
        r.SetPartId(TXString::FromInt(number));
        return r;
    }
    static std::string Items(const ExportPartList& list)
    {
        // Item ids are joined by single blanks in list order, and an empty list gives an empty
        // string.
        std::string s;
        for (int32_t i = 0; i < list.GetPartCount(); ++i)
            s += (s.empty() ? "" : " ") + list.GetPart(i)->GetItemId().bytes();
        return s;
    }
};

}  // namespace

TEST_F(ExportPartListTest, NewEntriesAndRefusals)
{
    // A new list does not merge, so two equal boards stay two entries. AddPart returns -1 for a
    // new entry and otherwise the index of the entry that took the part.
    ExportPartList list;
    EXPECT_EQ('N', list.GetMergeMode());
    EXPECT_EQ(-1, list.AddPart(Board("A")));
    EXPECT_EQ(-1, list.AddPart(Board("A")));
    EXPECT_EQ(-1, list.AddPart(Board("H", 1003)));
    EXPECT_EQ(3, list.GetPartCount());
    EXPECT_EQ(2, list.GetBoardCounter()) << "only kinds below 100 count";
    // An index outside 0 to count - 1 gives null, so loops bounded by GetPartCount can use the
    // pointer directly.
    EXPECT_EQ(nullptr, list.GetPart(3));
    EXPECT_EQ(nullptr, list.GetPart(-1));
    // This check has to come before TakePart, which marks the entry it hands out; GetPart leaves
    // the mark alone.
    EXPECT_FALSE(list.GetPart(0)->IsMarked());
    EXPECT_TRUE(list.TakePart(0)->IsMarked());
    // A part that was never merged still lists itself once. Its node id is the reference number,
    // here 1 * 10.
    EXPECT_EQ(1, list.GetPart(0)->GetMergedPartNumberCount());
    EXPECT_EQ(10, list.GetPart(0)->GetNodeId(0));

    // The setting acts on later parts only: H, of kind 1003, stays in the list. Kind 101 is
    // refused and kind 100 is still taken. A refusal also returns -1, so only the count or the
    // contents tell it from a new entry.
    list.SetBoardsOnly(true);
    EXPECT_EQ(-1, list.AddPart(Board("B", 101)));
    EXPECT_EQ(-1, list.AddPart(Board("C", 100)));
    EXPECT_EQ("A A H C", Items(list));
}

TEST_F(ExportPartListTest, ListsLongerThanSixteenBitsKeepTheirCount)
{
    ExportPartList list;
    const PartListRecord part = Board("A");
    // 33000 is above 32767, the largest signed 16-bit value; a count held in 16 bits would wrap to
    // -32536. The list is in its default mode, so the equal parts are not merged into one.
    for (int i = 0; i < 33000; ++i)
        list.AddPart(part);
    EXPECT_EQ(33000, list.GetPartCount());
    EXPECT_NE(nullptr, list.GetPart(32999));
}

TEST_F(ExportPartListTest, MergingSumsQuantitiesAndKeepsLists)
{
    ExportPartList list;
    list.SetMergeMode('C', true);
    EXPECT_EQ(-1, list.AddPart(Board("A", 0, 1, 1)));
    EXPECT_EQ(-1, list.AddPart(Board("Other", 0, 1, 2)));
    // The result 0 is the index of the first entry. The item id matches without regard to case,
    // "a" with "A".
    EXPECT_EQ(0, list.AddPart(Board("a", 31, 1, 3)));  // a right side merges into the left side
    EXPECT_EQ(0, list.AddPart(Board("A", 0, 2, 4)));
    const PartListRecord& merged = *list.GetPart(0);
    // Parts 1, 3 and 4 went into this entry with one board each. The part numbers, part ids and
    // node ids are kept in the order of merging, so index 2 holds part number 4.
    EXPECT_EQ(3, merged.GetBoardCount());
    EXPECT_EQ(3, merged.GetMergedPartNumberCount());
    EXPECT_EQ(4, merged.GetMergedPartNumber(2));
    // The merged boards come from units 1 and 2, so no single unit id fits and the entry holds -1.
    EXPECT_EQ(-1, merged.GetUnitId());
    EXPECT_EQ(TXString("1, 3, 4"), merged.GetPartId());
    EXPECT_EQ(3, merged.GetNodeIdCount());
    // The counter goes by entries, not by quantity: four boards were added, but they make two
    // entries.
    EXPECT_EQ(2, list.GetBoardCounter());

    // Past 63 part numbers the quantity still grows.
    for (int n = 5; n < 70; ++n)
        list.AddPart(Board("A", 0, 2, n));
    // The loop merges 65 more boards, numbers 5 to 69. The list of part numbers stops at its
    // limit, while the quantity reaches 3 + 65 = 68.
    EXPECT_EQ(PartListRecord::kMaxMergedEntries, list.GetPart(0)->GetMergedPartNumberCount());
    EXPECT_EQ(68, list.GetPart(0)->GetBoardCount());
    EXPECT_EQ(2, list.GetPartCount());

    // The candidates by item id stay right after the order changed.
    list.SortBy(2);
    EXPECT_EQ("A Other", Items(list));
    // A stale lookup by item id would return a wrong index or add a third entry. The part number
    // 80 is new to the entry, so it plays no part in finding it.
    EXPECT_EQ(1, list.AddPart(Board("OTHER", 0, 1, 80)));
    EXPECT_EQ(2, list.GetPart(1)->GetBoardCount());
}

TEST_F(ExportPartListTest, PieceMatchingTakesAPieceOnce)
{
    ExportPartList list;
    list.SetMergeMode('M', true);
    // A quantity of 2 means that two pieces can be paired with this entry. Pieces have to carry
    // the same part number and unit, here 7 and 1.
    PartListRecord twoPieces = Board("A", 0, 1, 7);
    twoPieces.SetBoardCount(2);
    list.AddPart(twoPieces);
    PartListRecord piece = Board("A", 0, 1, 7);
    piece.SetPieceId(0, 99);
    EXPECT_EQ(0, list.AddPart(piece));
    EXPECT_EQ(0, list.AddPart(piece));
    const PartListRecord& entry = *list.GetPart(0);
    // Both calls returned entry 0, and each raised the pairing counter by one, up to the quantity
    // of 2.
    EXPECT_EQ(2, entry.GetPairingCounter());
    // The second piece's id lands in slot 1 of the entry, although the part brings it in its own
    // slot 0.
    EXPECT_EQ(99, entry.GetPieceId(1));
    EXPECT_EQ(2, entry.GetBoardCount()) << "taken pieces add no quantity";
    // Every piece taken: the next equal part merges.
    EXPECT_EQ(0, list.AddPart(piece));
    // With both pieces taken, the third part counts as a further board: 2 + 1 = 3.
    EXPECT_EQ(3, list.GetPart(0)->GetBoardCount());
}

TEST_F(ExportPartListTest, ReverseSideEntriesOnlyWhereNeededAndOnce)
{
    ExportPartList list;
    for (const char* item : {"side", "bottom", "top", "back"})
        list.AddPart(Board(item, 0));
    // Only the boards the filter names get a reverse side, each right after its first side.
    const auto camBoards = [](const PartListRecord& p) {
        return p.GetItemId() == TXString("bottom") || p.GetItemId() == TXString("top");
    };
    // The call returns the new length of the list: four boards and two reverse sides make 6.
    EXPECT_EQ(6, list.AddReverseSideEntries(camBoards));
    EXPECT_EQ("side bottom bottom top top back", Items(list));
    // Rows 2 and 4 are the reverse sides of bottom and top. The twin source leads from a reverse
    // side to its first side only, while the partner leads both ways.
    for (int32_t i : {2, 4}) {
        const PartListRecord* reverse = list.GetPart(i);
        EXPECT_EQ(list.GetPart(i - 1), reverse->GetTwinSource()) << i;
        EXPECT_EQ(list.GetPart(i - 1), reverse->GetPartner()) << i;
        EXPECT_EQ(reverse, list.GetPart(i - 1)->GetPartner()) << i;
    }
    EXPECT_FALSE(list.GetPart(0)->HasTwinSource());
    EXPECT_EQ(nullptr, list.GetPart(0)->GetPartner());
    // Asked again, a board keeps its one reverse side and a reverse side gets none of its own; the others
    // now get theirs.
    EXPECT_EQ(8, list.AddReverseSideEntries());
    EXPECT_EQ("side side bottom bottom top top back back", Items(list));
    // The reverse side added for "side" pushed bottom from row 1 to row 2. The links have to
    // follow such moves, or a reverse side would name the wrong board.
    EXPECT_EQ(list.GetPart(2), list.GetPart(3)->GetTwinSource());
    EXPECT_EQ(list.GetPart(0), list.GetPart(1)->GetTwinSource());
    // A further call adds nothing, so it can be repeated without doubling rows.
    EXPECT_EQ(8, list.AddReverseSideEntries());
}

TEST_F(ExportPartListTest, StandardSortAndNumbering)
{
    ExportPartList list;
    // The parts go in out of order, with front first although it has to end last. The expected
    // order does not follow the kind numbers: 31, 32, 33 and 1003 come before 5 and 2, and 16
    // closes the list.
    const struct {
        const char* item;
        int32_t kind;
        int32_t number;
    } parts[] = {{"front", 16, 1}, {"shelf", 2, 1}, {"partition", 5, 1}, {"right", 31, 2},
                 {"left", 0, 1}, {"top", 32, 1}, {"door", 33, 1}, {"handle", 1003, 1}};
    for (const auto& p : parts)
        list.AddPart(Board(p.item, p.kind, 1, p.number));
    list.AddReverseSideEntries();
    list.SortStandard();
    EXPECT_EQ("left left right right top top door door handle handle partition partition shelf shelf front front",
              Items(list));
    // After the sort each first side still stands before its reverse side, and the partner links
    // still join the two rows in their new places.
    EXPECT_FALSE(list.GetPart(0)->HasTwinSource());
    EXPECT_TRUE(list.GetPart(1)->HasTwinSource());
    EXPECT_EQ(list.GetPart(0), list.GetPart(1)->GetPartner());
    EXPECT_EQ(list.GetPart(1), list.GetPart(0)->GetPartner());

    ExportPartList positions;
    for (const char* pos : {"B", "a", "A"}) {
        PartListRecord r = Board(pos);
        r.SetPosition(pos);
        positions.AddPart(r);
    }
    // Positions compare without regard to case and equal ones keep the order they were added in,
    // so "a" stays before "A". Numbering starts again at 1 for each position: a is 1, A is 2 and B
    // is 1, replacing the number 1 that Board gave all three.
    positions.SortBy(0);
    EXPECT_EQ("a A B", Items(positions));
    EXPECT_EQ(1, positions.GetPart(0)->GetPartNumber());
    EXPECT_EQ(2, positions.GetPart(1)->GetPartNumber());
    EXPECT_EQ(1, positions.GetPart(2)->GetPartNumber());
}

// A cabinet's rows keep their order and numbers whatever other rows the list holds: a worktop's row (no
// position, so it sorts first) is no reason for the cabinet's pins to change places with its dowels.
// Equal unnumbered rows (every row while a list is collected) merge with their pieces counted.
TEST_F(ExportPartListTest, ARowKeepsItsPlaceAndItsPieces)
{
    // Returns only the rows at position "1", each as number and item, so that the slide and the
    // worktop's row cannot show up in the comparison themselves.
    const auto rowsOfPosition = [](bool withWorktop) {
        ExportPartList list;
        const char* const base[] = {"pin", "pin", "dowel", "cam", "door"};
        for (const char* item : base) {
            // Part number 0 stands for an unnumbered row; the numbers compared below come from the
            // sort.
            PartListRecord r = Board(item, 1000, 1, 0);
            r.SetPosition("1");
            list.AddPart(r);
        }
        PartListRecord slide = Board("slide", 1001, 2, 0);
        slide.SetPosition("2");
        list.AddPart(slide);
        if (withWorktop)
            list.AddPart(Board("sink", 2002, 3, 0));
        list.SortBy(0);
        std::string s;
        for (int32_t i = 0; i < list.GetPartCount(); ++i)
            if (list.GetPart(i)->GetPosition() == TXString("1"))
                s += TXString::FromInt(list.GetPart(i)->GetPartNumber()).bytes() + ":" +
                     list.GetPart(i)->GetItemId().bytes() + " ";
        return s;
    };
    // The first check fixes the exact order and numbers, the second shows that the extra row
    // changes neither. The two equal pins stay separate rows, since this list does not merge.
    EXPECT_EQ("1:pin 2:pin 3:dowel 4:cam 5:door ", rowsOfPosition(false));
    EXPECT_EQ(rowsOfPosition(false), rowsOfPosition(true));

    for (const char mode : {'M', 'B'}) {
        ExportPartList merged;
        merged.SetMergeMode(mode, true);
        for (int32_t unit : {1, 1, 2}) {
            PartListRecord pin = Board("pin", 1000, unit, 0);
            pin.SetBoardCount(2);
            merged.AddPart(pin);
        }
        // The test stops here if the count is wrong, because the lines below use entry 0 without a
        // null check.
        ASSERT_EQ(1, merged.GetPartCount()) << mode;
        // Three rows of two pins give 6. Rows numbered 0 all look alike, so pairing them as pieces
        // would swallow quantity: the second row would add nothing to the first.
        EXPECT_EQ(6, merged.GetPart(0)->GetBoardCount()) << mode << ": no row of pins is taken as a piece";
        EXPECT_EQ(0, merged.GetPart(0)->GetPairingCounter()) << mode;
        EXPECT_EQ(-1, merged.GetPart(0)->GetUnitId()) << mode;
        // A numbered piece of another unit is no piece of this entry either.
        ExportPartList pieces;
        pieces.SetMergeMode(mode, true);
        // Both parts carry number 7 but belong to units 1 and 2. The second is therefore added as
        // a board, 2 + 1 = 3, where a paired piece would have left the quantity at 2.
        PartListRecord two = Board("A", 0, 1, 7);
        two.SetBoardCount(2);
        pieces.AddPart(two);
        pieces.AddPart(Board("A", 0, 2, 7));
        EXPECT_EQ(3, pieces.GetPart(0)->GetBoardCount()) << mode;
    }
}

TEST_F(ExportPartListTest, SortByKindThenReferenceNumbers)
{
    ExportPartList list;
    list.AddPart(Board("partition", 5, 1, 1));
    list.AddPart(Board("fitting", 1004, 1, 1));
    list.AddPart(Board("bottom", 1, 1, 2));
    list.AddPart(Board("left", 0, 1, 3));
    // The kind decides before the reference number: left, with reference 30, comes ahead of
    // partition with 10, because kind 0 is below kind 5.
    list.SortBy(3);
    EXPECT_EQ("left bottom partition fitting", Items(list));
    // Board gave the fitting number 1; being fourth in the list, it now has number 4.
    EXPECT_EQ(4, list.GetPart(3)->GetPartNumber()) << "numbered by position afterwards";
}

TEST_F(ExportPartListTest, AccessoryDuplicatesAreRemoved)
{
    ExportPartList list;
    list.AddPart(Board("dowel-8", 1012));
    list.AddPart(Board("K1", 1004));
    list.AddPart(Board("k1", 1012));
    list.AddPart(Board("K2", 1012));
    list.AddPart(Board("L1", 1023));
    list.AddPart(Board("L1", 1006));
    // The result is the number of rows removed. Accessories count as duplicates by item id alone,
    // ignoring case and even when their kinds differ, as with K1 of kind 1004 and k1 of kind 1012.
    // The spelling left in the list shows that the earlier row of that pair stays.
    EXPECT_EQ(2, list.RemoveAccessoryDuplicates());
    EXPECT_EQ("dowel-8 K1 K2 L1", Items(list));
}

TEST_F(ExportPartListTest, CatalogueTextsOfParts)
{
    ExportPartList list;
    PartListRecord handle = Board("G-404", 1003);
    // An empty order number makes the list look one up when the part is added.
    handle.SetOrderNumber("");
    list.AddPart(handle);
    // A handle that the table does not know gets its own item id as order number. The list fills
    // in its own copy, which is why the caller's part stays empty.
    EXPECT_EQ(TXString("G-404"), list.GetPart(0)->GetOrderNumber()) << "not in the handles table";
    EXPECT_EQ(TXString(), handle.GetOrderNumber()) << "the caller's part is left alone";

    PartListRecord board = Board("unknown board");
    board.SetOrderNumber("");
    // A board has no such fallback: for an unknown item the call returns false and leaves the
    // order number empty.
    EXPECT_FALSE(list.ResolveArticleTexts(board));
    EXPECT_TRUE(board.GetOrderNumber().IsEmpty());
}

TEST_F(ExportPartListTest, UnitCountsAndKeywords)
{
    UnitCounts counts;
    // Two door leaves with configuration 3 give a BifoldCnt of 2 and the text "3-3-", one "3-" for
    // each. The framed door below passes 0 and adds to the door count only, so DoorCnt becomes 2 +
    // 1 = 3.
    counts.AddPlainDoor(2, 3);  // a double bifold door
    counts.AddFramedDoor(1, 0);
    counts.AddFramedDrawer();
    counts.AddPlainDrawer();
    counts.AddPlainDrawer();

    CabinetUnit unit;
    unit.GetCarcassRecord()->SetMaterialPresetName("Oak");
    unit.GetCarcassRecord()->SetUnitId("{11111111-2222-3333-4444-555555555555}");
    InteriorRecord* interior = unit.GetInteriorModel()->GetRecord();
    // Two corners of kind 'G' give the KorpusGehrung value "2" expected below.
    interior->SetCornerKindBottomLeft('G');
    interior->SetCornerKindTopRight('G');
    interior->SetHasSidesToBottom(true);
    unit.SetHasPlinth(true);

    ExportPartList list;
    // The returned number counts units from 1 and is what GetUnitValue expects as its unit.
    EXPECT_EQ(1, list.AppendUnitCounts(counts, "{placeholder}"));
    EXPECT_EQ(2, list.AddUnitCounts(unit));
    // Keywords match without regard to case. A known unit with nothing to count answers "0", while
    // an unknown keyword, unit 0 or a unit past the last one answers an empty text.
    const struct {
        const char* keyword;
        int32_t unit;
        const char* value;
    } cases[] = {
        {"DoorCnt", 1, "3"},          {"doorcnt", 1, "3"},      {"BifoldCnt", 1, "2"},
        {"BifoldConf", 1, "3-3-"},    {"DoorGlattCnt", 1, "2"}, {"DoorRahmenCnt", 1, "1"},
        {"DrawCnt", 1, "3"},          {"DrawGlattCnt", 1, "2"}, {"DrawRahmenCnt", 1, "1"},
        {"UnitID", 1, "{placeholder}"}, {"SeitenBisBoden", 1, "0"},
        {"KorpusGehrung", 2, "2"},    {"SeitenBisBoden", 2, "1"}, {"Materialausfuehrung", 2, "Oak"},
        // Without a laid-out front tree a unit counts no doors or drawers.
        {"DoorCnt", 2, "0"},          {"DrawCnt", 2, "0"},      {"BifoldConf", 2, ""},
        {"DoorCnt", 0, ""},           {"DoorCnt", 3, ""},       {"NoSuchKey", 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TXString(c.value), list.GetUnitValue(c.keyword, c.unit)) << c.keyword << " " << c.unit;
    // A unit's id is its id text (its id formula expanded), as part layout layers and the NC export name it.
    TXString idText;
    unit.GetUnitIdText(idText);
    EXPECT_FALSE(idText.IsEmpty());
    EXPECT_EQ(idText, list.GetUnitValue("UnitID", 2));

    // Only the plinth flag changes, and the value drops from "1" to "0" although the interior
    // record still has its sides reaching the bottom: both have to be set. The unit is added
    // again, as number 3, to get its new values.
    unit.SetHasPlinth(false);
    list.AddUnitCounts(unit);
    EXPECT_EQ(TXString("0"), list.GetUnitValue("SeitenBisBoden", 3));
}

TEST_F(ExportPartListTest, UnitData)
{
    CarcassRecord record;
    record.SetName("  Base 60 ");
    record.SetUnitId("{AB}");
    record.SetWidth(600);
    ExportPartList list;
    EXPECT_FALSE(list.HasUnit(0));
    EXPECT_EQ(1, list.AddUnitData(record));
    // The list keeps its own copy of the unit's data, so a later change to the record does not
    // reach it. The name is also stored without its outer blanks.
    record.SetName("changed");
    // HasUnit counts from 0, but the getters below take the number returned by AddUnitData, which
    // counts from 1. That is why index 0 is present here while GetUnitName(0) is empty.
    EXPECT_TRUE(list.HasUnit(0));
    EXPECT_EQ(TXString("Base 60"), list.GetUnitName(1));
    EXPECT_EQ(TXString("{AB}"), list.GetUnitId(1));
    EXPECT_EQ(TXString("600"), list.GetUnitWidth(1, false));
    EXPECT_EQ(TXString(), list.GetUnitWidth(2, false));
    EXPECT_EQ(TXString(), list.GetUnitName(0));
}

TEST_F(ExportPartListTest, PartEntriesInTheDataTracker)
{
    auto tracker = AttachDataTracker();

    PartListRecord part = Board("PL-19");
    // With group -99 the group's name is taken from the custom text, so both rows 37 and 38 read
    // "Panel".
    part.SetUnitGroup(-99);
    part.SetCustomUnitGroup("Panel");
    // The tracker stores this character as its numeric code, so 'b' appears as 98.
    part.SetGrooveDouble('b');
    // The point goes into segment 1, which leaves the row for segment 0 empty.
    part.AddSegmentPoint(1, WorldPt3(1, 2, 3));
    tracker->BeginUpdate("{U}", {});
    WritePartDataTrackerEntries({&part, "{U}"}, *tracker, 2);
    tracker->EndUpdate();

    TXStringArray rows;
    // Sorting by rowid returns the rows in the order they were written, so the indexes below check
    // the order of the entries as well as their text. The subindex 2 is the last argument of the
    // write call.
    db().QueryStrings("SELECT key || '=' || value FROM datatracker.datatrackertable WHERE uuid = '{U}' AND subindex = 2 "
                      "ORDER BY rowid",
                      rows);
    // The test stops on a wrong count, since the indexes below reach up to 49.
    ASSERT_EQ(50u, rows.GetSize());
    const struct {
        size_t at;
        const char* row;
    } expected[] = {
        {0, "part_articleid="},       {1, "part_itemid=PL-19"},         {27, "part_ordernumber=ON"},
        {36, "part_unitgroup=-99"},    {37, "part_customunitgroup=Panel"}, {38, "part_unitgroupname=Panel"},
        {40, "part_groovedbl=98"},    {45, "part_segmentpoints0="},     {46, "part_segmentpoints1=(1|2|3)"},
        {48, "part_coordprofil=0|"},  {49, "part_edgeindex=0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|"},
    };
    for (const auto& e : expected)
        EXPECT_EQ(TXString(e.row), rows[e.at]) << e.at;
    // Only the start is compared, which leaves the digits after 700 open.
    EXPECT_TRUE(rows[3].BeginsWith("part_length=700"));
}

TEST_F(ExportPartListTest, UnitLinksOfTheDrawing)
{
    {
        ExportPartList empty;
        // With no links in the drawing the table is empty, and reading index 0 gives null or an
        // empty text.
        EXPECT_EQ(0, empty.GetUnitLinks().GetCount());
        EXPECT_EQ(nullptr, empty.GetUnitLinks().GetObject(0));
        EXPECT_EQ(TXString(), empty.GetUnitLinks().GetText(0));
    }
    // Makes one group with a record for each link text, so a single object can carry several
    // links.
    auto part = [&](std::vector<const char*> links) {
        MCObjectHandle h = host().drawing().CreateGroup();
        for (const char* link : links) {
            CuttingListInfo r;
            r.SetAssignmentName(link);
            DataObject d = CADObject(h).AddDataObject(CuttingListInfo::kObjectTag, CuttingListInfo::kSize);
            r.WriteCopyToObject(d);
        }
        return h;
    };
    const MCObjectHandle kitchen = part({"Kitchen"});
    part({""});
    const MCObjectHandle both = part({"A", "B"});
    CuttingListInfo plain;
    CNCInfo nc;
    WriteCuttingListInfo(CADObject(host().drawing().CreateGroup()), plain, nc);

    ExportPartList list;
    UnitLinkTable& links = list.GetUnitLinks();
    // The count is one for Kitchen and one each for A and B. The object with an empty assignment
    // name and the one with a default record give no link.
    ASSERT_EQ(3, links.GetCount());
    EXPECT_EQ(kitchen, links.GetObject(0));
    EXPECT_EQ(TXString("Kitchen"), links.GetText(0));
    EXPECT_EQ(both, links.GetObject(1));
    EXPECT_EQ(both, links.GetObject(2));
    // The order of two records on the same object is left open, so either joined text is accepted.
    const TXString texts = links.GetText(1) + links.GetText(2);
    EXPECT_TRUE(texts == "AB" || texts == "BA") << texts.bytes();

    // In a shared walk the lists made after the first take its links, even of objects added since;
    // after it, a list walks the drawing again.
    auto textsOf = [](ExportPartList& l) {
        TXString all;
        for (int32_t i = 0; i < l.GetUnitLinks().GetCount(); ++i)
            all += l.GetUnitLinks().GetText(i) + ";";
        return all;
    };
    const TXString before = textsOf(list);
    {
        const LabelledObjectList::SharedWalk shared;
        ExportPartList first;
        EXPECT_EQ(before, textsOf(first));
        // Added after the first list has filled the shared walk, so the second list must not show
        // it.
        part({"Later"});
        ExportPartList second;
        EXPECT_EQ(before, textsOf(second));
        EXPECT_EQ(kitchen, second.GetUnitLinks().GetObject(0));
    }
    ExportPartList after;
    EXPECT_EQ(before + "Later;", textsOf(after));

    // A pass that deletes objects or changes them wholesale tells its shared walk: the objects inside a
    // deleted container leave it, and after a forget the next list walks again.
    {
        const LabelledObjectList::SharedWalk shared;
        ExportPartList first;
        const MCObjectHandle layer = host().drawing().CreateLayer("Old parts");
        const MCObjectHandle inner = part({"Inner"});
        ASSERT_TRUE(host().drawing().AddToContainer(inner, layer));
        // Without this the next list would reuse the links of the first one and miss "Inner".
        LabelledObjectList::ForgetShared();
        ExportPartList walked;
        EXPECT_EQ(before + "Later;Inner;", textsOf(walked));
        // Called before the delete, while the inner object is still in the layer and can be found
        // there.
        LabelledObjectList::ForgetSharedWithin(layer);
        host().drawing().DeleteObject(layer, false);
        ExportPartList second;
        EXPECT_EQ(before + "Later;", textsOf(second));
    }
}

// A container rebuilt inside a shared walk (a cabinet regenerated during the part layout): the lists after
// it hold the container's links as they are then, in the place a walk of the whole drawing gives them,
// without walking the drawing again (they do not see a link made outside since); where the container
// held no link before, the next list walks again. The lists made during the rebuild see the drawing as
// it is then.
TEST_F(ExportPartListTest, ARebuiltContainerTakesItsPlaceInASharedWalk)
{
    hostdoc::HostDrawing& d = host().drawing();
    auto part = [&](const char* link, MCObjectHandle container) {
        MCObjectHandle h = d.CreateGroup();
        CuttingListInfo r;
        r.SetAssignmentName(link);
        DataObject data = CADObject(h).AddDataObject(CuttingListInfo::kObjectTag, CuttingListInfo::kSize);
        r.WriteCopyToObject(data);
        if (container) {
            EXPECT_TRUE(d.AddToContainer(h, container));
        }
        return h;
    };
    auto linksOf = [](ExportPartList& l) {
        std::string all;
        for (int32_t i = 0; i < l.GetUnitLinks().GetCount(); ++i)
            all += l.GetUnitLinks().GetText(i).bytes() + ";";
        return all;
    };
    // The expected order follows the drawing: the cabinet's links stand between Before and After,
    // where the cabinet was created, although they are made after both.
    const std::string whole = "Before;New;Own;After;Later;";
    struct Case {
        const char* what;
        bool heldLinks;  // the container carries a link before the rebuild
        std::string shared;
    };
    // In the first case the container's old link marks the place for the new ones, so "Later"
    // stays unseen. In the second there is no such place, the drawing is walked again and "Later"
    // appears.
    for (const Case& c : {Case{"links replaced", true, "Before;New;Own;After;"}, Case{"first links", false, whole}}) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle before = part("Before", nullptr);
        const MCObjectHandle cabinet = d.CreateGroup();
        const MCObjectHandle nested = d.CreateGroup();
        // The old and the new link sit two levels deep, so the rebuild has to cover containers
        // inside the cabinet too.
        ASSERT_TRUE(d.AddToContainer(nested, cabinet));
        const MCObjectHandle old = c.heldLinks ? part("Old", nested) : nullptr;
        const MCObjectHandle after = part("After", nullptr);
        MCObjectHandle later = nullptr;
        std::string during, shared;
        {
            const LabelledObjectList::SharedWalk walk;
            ExportPartList first;
            // Made outside the cabinet after the first list, this link shows whether a later list
            // walked the whole drawing again.
            later = part("Later", nullptr);
            {
                // The rebuild lasts for this block. It has to end before the next list is made,
                // since a list made inside sees the whole drawing, "Later" included.
                const LabelledObjectList::RebuildWithin rebuilt(cabinet);
                if (old)
                    d.DeleteObject(old, false);
                part("New", nested);
                part("Own", cabinet);
                ExportPartList inside;
                during = linksOf(inside);
            }
            ExportPartList next;
            shared = linksOf(next);
        }
        ExportPartList fresh;
        EXPECT_EQ(whole, linksOf(fresh));
        EXPECT_EQ(whole, during);
        EXPECT_EQ(c.shared, shared);
        // Clears the drawing so that the second case starts without links; what the cabinet
        // contains goes with it.
        for (MCObjectHandle h : {before, cabinet, after, later})
            d.DeleteObject(h, false);
    }
}

using ExportPartListCatalogueTest = MaterialTablesFixture;

TEST_F(ExportPartListCatalogueTest, TextsOfCatalogueItems)
{
    // Handles and inserts get all three texts, while items of kind 0 get an order number only.
    // HG-999 is not in the table and falls back to its item id. The id with an apostrophe checks
    // that a quote character does not upset the lookup.
    const struct {
        const char* item;
        int32_t kind;
        const char* description;
        const char* orderNumber;
        const char* supplier;
    } cases[] = {
        {"HG-128", 1003, "Bar handle 128", "NB-HG128", "Nordbeschlag"},
        {"CI-300", 2001, "Cutlery insert 300", "NB-CI300", "Nordbeschlag"},
        {"WB-O'Brady-40", 2001, "Waste bin 40", "OB-4040", "O'Brady Fittings"},
        {"HG-999", 1003, "", "HG-999", ""},
        {"SP-W19", 0, "", "NB-SP19", ""},   // boards
        {"LK-M", 0, "", "NB-LK1", ""},      // finishes
        {"EB-W2", 0, "", "NB-EB2", ""},     // edge bands
        {"FU-EI", 0, "", "OB-FU06", ""},    // coverings
        {"nothing", 0, "", "", ""},
    };
    const ExportPartList list;
    for (const auto& c : cases) {
        PartListRecord part;
        part.SetItemId(c.item);
        part.SetUnitGroup(c.kind);
        // The call returns true exactly when an order number results, so the fallback for HG-999
        // counts as success and only the last row returns false.
        EXPECT_EQ(!std::string(c.orderNumber).empty(), list.ResolveArticleTexts(part)) << c.item;
        EXPECT_EQ(TXString(c.description), part.GetDescription()) << c.item;
        EXPECT_EQ(TXString(c.orderNumber), part.GetOrderNumber()) << c.item;
        EXPECT_EQ(TXString(c.supplier), part.GetSupplier()) << c.item;
    }
}
