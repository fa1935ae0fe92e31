/*
 * Covers the worktop accessory entry, a value made of texts, sizes, modes and points: its
 * comparison, stored form, transforms and moves, and the context that edits a list of them. Stored
 * entries are bytes whose layout depends on a version number passed to the reader, and the tests
 * build both layouts. The entry and the context reach the rest of the program through hooks in
 * WorktopAccessoryServices, so the tests register small functions of their own there before
 * calling them.
 */
#include "HostFixture.h"

#include <vector>

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/VWAuxObject.h"
#include "hostobjects/pio/WorktopAccessoryEntry.h"

namespace {

// Write runs twice, first into a sizer that only counts and then into a buffer of just that size.
// Both passes use the same Write, so the size follows whatever fields it stores.
std::vector<uint8_t> Stream(const WorktopAccessoryEntry& entry)
{
    VWAuxObjectSizer sizer;
    entry.Write(sizer);
    std::vector<uint8_t> bytes(size_t(sizer.GetSize()));
    VWAuxObjectWriter writer(bytes.data());
    entry.Write(writer);
    return bytes;
}

// The layout of version 1: 2-D points, no height, supplier, type or choice.
std::vector<uint8_t> StreamVersion1(const WorktopAccessoryEntry& e)
{
    // Larger than the sample entry needs; the end of the function cuts it down to the bytes
    // written, so a reader's end check sees the true length.
    std::vector<uint8_t> bytes(4096);
    VWAuxObjectWriter w(bytes.data());
    for (const TXString& t : {e.GetName(), e.GetArticle(), e.GetSymbol(), e.GetDescription()})
        w.WriteText(t);
    // The order of the fields is the format: it has to agree with what Read expects for version 1.
    // The z values are dropped here, and the test expects them back as 0.
    for (const WorldPt3* p : {&e.reference, &e.placement, &e.lastReference, &e.lastPlacement})
        w.WriteWorldPt(WorldPt(p->x, p->y));
    for (double v : {e.GetWidth(), e.GetLength(), e.offsetX, e.offsetY, e.value3, e.shiftX, e.shiftY, e.value6})
        w.WriteCoord(v);
    w.WriteByte(e.flag1);
    w.WriteByte(e.flag2);
    // The modes are 32-bit in the entry but take 16 bits in this layout.
    w.WriteShort(int16_t(e.modeX));
    w.WriteShort(int16_t(e.modeY));
    w.WriteReal(e.rotation);
    w.WriteReal(e.secondAngle);
    for (const WorldPt& c : e.footprint)
        w.WriteWorldPt(c);
    w.WriteWorldPt(WorldPt(e.localPoint.x, e.localPoint.y));
    bytes.resize(size_t(w.GetPosition() - bytes.data()));
    return bytes;
}

// The points all differ, so two of them swapped while reading or moving would show. Width, length,
// height and article keep the values of a new entry.
WorktopAccessoryEntry Sample()
{
    WorktopAccessoryEntry e = WorktopAccessoryEntry::NewWorktopAccessory();
    e.SetName("Sink");
    e.SetSymbol("Sink-S");
    e.SetDescription("Sink bowl");
    e.SetChoiceText("80 0 -80");
    e.SetChoiceNumber(3);
    e.reference = WorldPt3(1, 2, 3);
    e.placement = WorldPt3(4, 5, 6);
    e.lastReference = WorldPt3(7, 8, 9);
    e.lastPlacement = WorldPt3(10, 11, 12);
    e.localPoint = WorldPt3(13, 14, 15);
    // Corners 0 and 2 get different values so that a swap of the footprint's rows can be seen.
    e.footprint[0] = WorldPt(0, 1);
    e.footprint[2] = WorldPt(0, 0);
    e.offsetX = 3;
    e.shiftY = -2;
    e.modeX = 0;
    e.modeY = 4;
    e.rotation = 30;
    e.flag2 = 1;
    return e;
}

class WorktopAccessoryEntryTest : public HostFixture {
protected:
    // The hook receives the point by reference and may move it. The empty function leaves it
    // alone, and the corner numbers expected below rely on that.
    void SetUp() override
    {
        HostFixture::SetUp();
        // The rectangle's corner as computed, unadjusted.
        WorktopAccessoryServices::AdjustPlacement().Register([](const WorktopAccessoryEntry&, WorldPt3&) {});
    }
};

TEST_F(WorktopAccessoryEntryTest, EqualityIsTolerantForPointsAndExactForTexts)
{
    const WorktopAccessoryEntry a = Sample();
    struct Case {
        double dx;
        // The two distances lie on either side of the tolerance: 5e-8 still counts as equal, 1e-6
        // does not.
        bool equal;
    } cases[] = {{5e-8, true}, {1e-6, false}};
    for (const Case& c : cases) {
        WorktopAccessoryEntry b = a;
        b.reference.x += c.dx;
        EXPECT_EQ(c.equal, a.IsEqual(b)) << c.dx;
        // Starts again from a, so the changed reference point cannot influence the footprint's
        // result.
        b = a;
        b.footprint[3].y += c.dx;
        EXPECT_EQ(c.equal, a == b) << "footprint " << c.dx;
    }
    WorktopAccessoryEntry b = a;
    b.SetName("SINK");
    EXPECT_TRUE(a != b) << "texts compare byte for byte";
    b = a;
    b.modeY = 5;
    EXPECT_FALSE(a.IsEqual(b));
    EXPECT_TRUE(WorktopAccessoryEntry(&a).IsEqual(a));
    // A null source gives the same entry as the default constructor.
    EXPECT_TRUE(WorktopAccessoryEntry(nullptr).IsEqual(WorktopAccessoryEntry()));
}

TEST_F(WorktopAccessoryEntryTest, NewEntriesAndClearing)
{
    // A new accessory comes with sizes and an article, unlike a default-constructed entry, which
    // is what Clear returns to at the end of this test.
    WorktopAccessoryEntry e = WorktopAccessoryEntry::NewWorktopAccessory();
    EXPECT_EQ(500, e.GetWidth());
    EXPECT_EQ(500, e.GetLength());
    EXPECT_EQ(160, e.GetHeight());
    EXPECT_EQ("504032", e.GetArticle());
    EXPECT_EQ(5, e.modeX);
    EXPECT_EQ(WorldPt3(0, 0, 0), e.placement);

    e = Sample();
    e.ResetPlacement();
    EXPECT_EQ(WorldPt3(0, 0, 0), e.localPoint);
    EXPECT_EQ(0, e.offsetX);
    EXPECT_EQ(0, e.rotation);
    EXPECT_EQ(0, e.flag2);
    EXPECT_EQ("Sink", e.GetName()) << "texts, sizes and modes stay";
    EXPECT_EQ(0, e.modeX);
    e.Clear();
    EXPECT_TRUE(e.IsEqual(WorktopAccessoryEntry()));
}

TEST_F(WorktopAccessoryEntryTest, StoredFormRoundTripsAndUpgradesVersion1)
{
    const WorktopAccessoryEntry a = Sample();
    const std::vector<uint8_t> bytes = Stream(a);
    WorktopAccessoryEntry b;
    // The last argument is the stored version. The reader also gets the end of the data, which
    // lets it report an overrun.
    VWAuxObjectReader r(bytes.data(), bytes.data() + bytes.size(), 2);
    b.Read(r);
    EXPECT_FALSE(r.Overran());
    EXPECT_TRUE(a.IsEqual(b));

    const std::vector<uint8_t> old = StreamVersion1(a);
    WorktopAccessoryEntry c;
    // Version 1 has none of these four fields, so they are filled beforehand to show that Read
    // leaves them as they were.
    c.SetSupplier("7");
    c.SetType("9");
    c.SetChoiceText("kept");
    c.SetChoiceNumber(11);
    VWAuxObjectReader r1(old.data(), old.data() + old.size(), 1);
    c.Read(r1);
    EXPECT_FALSE(r1.Overran());
    EXPECT_EQ(WorldPt3(1, 2, 0), c.reference);
    EXPECT_EQ(WorldPt3(10, 11, 0), c.lastPlacement);
    EXPECT_EQ(WorldPt3(13, 14, 0), c.localPoint);
    // The height is missing from version 1 as well but is not kept: it is looked up through the
    // object the article names, and becomes 0 where there is none.
    EXPECT_EQ(0, c.GetHeight()) << "no drawing object is named by the article";
    EXPECT_EQ("7", c.GetSupplier());
    EXPECT_EQ("9", c.GetType());
    EXPECT_EQ("kept", c.GetChoiceText());
    EXPECT_EQ(11, c.GetChoiceNumber());
    EXPECT_EQ(4, c.modeY);

    // A record cut short stops at its end.
    WorktopAccessoryEntry d;
    // Only half of the bytes are offered. The name stands near the start and is read whole before
    // the data runs out.
    VWAuxObjectReader cut(bytes.data(), bytes.data() + bytes.size() / 2, 2);
    d.Read(cut);
    EXPECT_TRUE(cut.Overran());
    EXPECT_EQ("Sink", d.GetName());
}

// The first point is subtracted from the reference, placement and footprint, whose old positions
// move to the last pair. The local point is the old placement minus the second point: (4, 5) -
// (100, 200) = (-96, -195). The angles are only stored here; they turn none of the expected
// points.
TEST_F(WorktopAccessoryEntryTest, TransformSwapsTheFootprintRowsForSomeModes)
{
    struct Case {
        int32_t modeX, modeY;
        bool swapped;
    } cases[] = {{0, 4, true}, {1, 4, true}, {2, 1, true}, {2, 3, true}, {5, 5, false}, {0, 1, false}, {2, 4, false}};
    for (const Case& c : cases) {
        WorktopAccessoryEntry e = Sample();
        e.modeX = c.modeX;
        e.modeY = c.modeY;
        e.ApplyTransform(WorldPt(1, 1), WorldPt(100, 200), 90, 45);
        // Corner 0 is (0, 1) and becomes (-1, 0). When the rows swap it takes the value of corner
        // 2, (0, 0), and becomes (-1, -1).
        EXPECT_EQ(c.swapped ? WorldPt(-1, -1) : WorldPt(-1, 0), e.footprint[0]) << c.modeX << "/" << c.modeY;
        EXPECT_EQ(90, e.rotation);
        EXPECT_EQ(45, e.secondAngle);
        EXPECT_EQ(3, e.offsetX) << "B - A";
        EXPECT_EQ(WorldPt3(1, 2, 3), e.lastReference);
        EXPECT_EQ(WorldPt3(4, 5, 6), e.lastPlacement);
        EXPECT_EQ(WorldPt3(-96, -195, 0), e.localPoint);
        EXPECT_EQ(WorldPt3(0, 1, 3), e.reference);
        EXPECT_EQ(WorldPt3(3, 4, 6), e.placement);
    }
}

TEST_F(WorktopAccessoryEntryTest, FootprintAndMoves)
{
    WorktopAccessoryEntry e = WorktopAccessoryEntry::NewWorktopAccessory();
    e.SetWidth(200);
    e.SetLength(100);
    e.placement = WorldPt3(1000, 500, 0);
    // The placement is the centre here, so width 200 and length 100 reach 100 and 50 to each side.
    // The corners run left to right, upper row first.
    e.ComputeFootprint();
    EXPECT_EQ(WorldPt(900, 550), e.footprint[0]);
    EXPECT_EQ(WorldPt(1100, 550), e.footprint[1]);
    EXPECT_EQ(WorldPt(900, 450), e.footprint[2]);
    EXPECT_EQ(WorldPt(1100, 450), e.footprint[3]);
    e.rotation = 90;
    e.ComputeFootprint();
    // Corner 2 lies at (-100, -50) from the centre; a quarter turn makes that (50, -100), so it
    // ends at (1050, 400).
    EXPECT_NEAR(1050, e.footprint[2].x, 1e-9) << "counter-clockwise about the rectangle's centre";
    EXPECT_NEAR(400, e.footprint[2].y, 1e-9);

    const WorktopAccessoryEntry before = e;
    e.MoveWithReference(nullptr);
    EXPECT_TRUE(e.IsEqual(before));

    WorktopAccessoryEntry other = e;
    e.reference = WorldPt3(10, 20, 0);
    e.offsetX = 1000;
    e.offsetY = 490;
    // The placement becomes the entry's reference plus its offset, (10 + 1000, 20 + 490). The
    // shift is the way it moved from (1000, 500), and the footprint follows by the same 10.
    e.MoveWithReference(&other);
    EXPECT_EQ(WorldPt3(1010, 510, 0), e.placement);
    EXPECT_EQ(10, e.shiftX);
    EXPECT_EQ(10, e.shiftY);
    EXPECT_NEAR(1060, e.footprint[2].x, 1e-9);

    WorktopAccessoryEntries list{Sample()};
    // The vector is subtracted, as if the origin moved there: (1, 2, 3) becomes (0, 0, 3), with z
    // untouched. MoveEntryPoints below does the same for the three points this call leaves out, so
    // a full move takes both.
    MoveEntries(list, WorldPt(1, 2));
    EXPECT_EQ(WorldPt3(0, 0, 3), list[0].reference);
    EXPECT_EQ(WorldPt3(3, 3, 6), list[0].placement);
    EXPECT_EQ(WorldPt(-1, -1), list[0].footprint[0]);
    EXPECT_EQ(WorldPt3(7, 8, 9), list[0].lastReference) << "C, D and the local point stay";
    MoveEntryPoints(list, WorldPt(1, 2));
    EXPECT_EQ(WorldPt3(6, 6, 9), list[0].lastReference);
    EXPECT_EQ(WorldPt3(9, 9, 12), list[0].lastPlacement);
    EXPECT_EQ(WorldPt3(12, 12, 15), list[0].localPoint);
    EXPECT_EQ(WorldPt3(0, 0, 3), list[0].reference);
}

TEST_F(WorktopAccessoryEntryTest, EditContextTakesTheWorktopAndTheSymbolOffset)
{
    VWObjectHandle worktop(host().drawing().CreateGroup());
    int prepared = 0;
    // Open draws on all three hooks: it fetches the worktop, prepares it once and reads its
    // accessories.
    WorktopAccessoryServices::CurrentWorktop().Register([&] { return worktop; });
    WorktopAccessoryServices::PrepareWorktop().Register([&](const VWObjectHandle&) { ++prepared; });
    WorktopAccessoryServices::ReadAccessoryList().Register(
        [](const VWObjectHandle&) { return WorktopAccessoryEntries{Sample(), Sample()}; });

    WorktopAccessoryEditContext context;
    EXPECT_EQ(1, context.value1);
    context.Open();
    EXPECT_EQ(worktop, context.GetWorktop());
    EXPECT_EQ(1, prepared);
    EXPECT_EQ(2u, context.GetAccessories().size());
    context.Clear();
    EXPECT_FALSE(context.GetWorktop().IsSet());
    EXPECT_TRUE(context.GetAccessories().empty());
    context.ReloadAccessories();
    EXPECT_TRUE(context.GetAccessories().empty()) << "no worktop, nothing read";

    VWObjectHandle symbol;
    // Spans x -30 to 30 and y -20 to 40. The offset is the lower left corner of the object the
    // article names, (-30, -20).
    symbol.CreateBox(WorldRect(40, -30, -20, 30), 10);
    symbol.SetName("Bowl");
    WorktopAccessoryEntry e;
    e.SetArticle("Bowl");
    context.ComputeSymbolOffset(&e);
    EXPECT_EQ(WorldPt(-30, -20), context.GetSymbolOffset());
    // With this mode the y part of the offset is 0, while x is still measured.
    e.modeY = 0;
    context.ComputeSymbolOffset(&e);
    EXPECT_EQ(WorldPt(-30, 0), context.GetSymbolOffset());
    e.SetArticle("No such article");
    // Each call sets the offset anew, so an article without an object gives (0, 0) and not the
    // previous result.
    context.ComputeSymbolOffset(&e);
    EXPECT_EQ(WorldPt(0, 0), context.GetSymbolOffset());
    EXPECT_FALSE(VWObjectHandle(TXString("No such article")).IsSet()) << "the measured object is gone";
}

}  // namespace
