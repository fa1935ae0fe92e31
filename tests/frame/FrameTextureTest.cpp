// The frame texture records "LWFT": their defaults, the stored name's length, a record cut short, the
// rail flags that make outer edges rails; the frame texts and the frame tabs' option pair.

#include <cmath>
#include <vector>

#include "FrameFixture.h"

#include "frame/FrameOptionPair.h"
#include "frame/FrameTexture.h"
#include "frame/LWPolyRahmen.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

// Registers the frame type once per test, before the first MakeRectFrame needs it.
class FrameTextureTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        RegisterFrameType();
    }
};

}  // namespace

TEST_F(FrameTextureTest, RecordsKeepTheirFieldsWithinTheStoredSize)
{
    const VWObjectHandle frame(MakeRectFrame(600, 800));
    // The frame has no record for this letter and index, so Load leaves the defaults. The name is
    // put together from the two: 'F' and 3 give "F3".
    FrameTexture absent('F', 3);
    absent.Load(frame);
    EXPECT_EQ("F3", absent.GetName().bytes());
    EXPECT_EQ("", absent.GetTextureName().bytes());
    // -1 marks an angle as unset, which keeps it apart from a real turn of 0 degrees.
    for (int16_t angle : absent.GetMappingAngles())
        EXPECT_EQ(-1, angle);
    EXPECT_FALSE(absent.GetKeepFlag());
    EXPECT_FALSE(absent.GetRailFlag());

    FrameTexture stored('N', 0);
    // The stored name holds at most 255 characters, so 45 of these 300 are cut off on the way
    // through the record.
    stored.SetTextureName(TXString(std::string(300, 'a')));
    // Each argument packs two 16-bit angles: 0x00020001 holds 1 in the low and 2 in the high half,
    // the second holds 3 and 4. The sum of 10 below shows that none is lost, whatever their order.
    stored.SetMappingAngles(0x00020001u, 0x00040003u);
    stored.SetKeepFlag(true);
    stored.SetRailFlag(true);
    stored.Save(frame);
    FrameTexture read('N', 0);
    read.Load(frame);
    EXPECT_EQ(std::string(255, 'a'), read.GetTextureName().bytes());
    const int16_t (&angles)[4] = read.GetMappingAngles();
    EXPECT_EQ(1 + 2 + 3 + 4, angles[0] + angles[1] + angles[2] + angles[3]);
    EXPECT_TRUE(read.GetKeepFlag());
    EXPECT_TRUE(read.GetRailFlag());
    // The scale was not set before saving and reads back as 1.
    EXPECT_EQ(1, read.GetMappingScale().x);

    // A face's colour indices take the four places in order: pen fore and back, fill fore and back.
    FrameTexture coloured('N', 1);
    // Colour indices are kept in the places of the mapping angles, so one record carries either
    // angles or colours, and setting one replaces the other.
    coloured.SetColourIndices(ObjectColors{5, 6, 7, 8});
    coloured.Save(frame);
    FrameTexture readColours('N', 1);
    readColours.Load(frame);
    const int16_t (&indices)[4] = readColours.GetMappingAngles();
    EXPECT_EQ((std::vector<int16_t>{5, 6, 7, 8}), (std::vector<int16_t>{indices[0], indices[1], indices[2], indices[3]}));

    // A record that lost its last bytes reads as absent, never past its end.
    IHostRecords& records = Host().Records();
    const MCObjectHandle record = stored.Find(frame).GetHandle();
    ASSERT_NE(nullptr, record);
    // One byte short is enough for the whole record to be refused; fields that would still fit are
    // not read either.
    ASSERT_TRUE(records.ResizeDataObject(record, records.GetDataObjectSize(record) - 1));
    // Loaded into a fresh object, so the empty name and the cleared flag cannot be left over from
    // an earlier read.
    FrameTexture cut('N', 0);
    cut.Load(frame);
    EXPECT_EQ("", cut.GetTextureName().bytes());
    EXPECT_FALSE(cut.GetRailFlag());
}

TEST_F(FrameTextureTest, OuterEdgesWithTheRailFlagTakeTheRailProfile)
{
    MakeProfileSymbol("Stile 60x20", 60, 20);
    MakeProfileSymbol("Rail 50x20", 50, 20);
    // Field 4 names the stile's profile and field 5 the rail's. Both have to be in the record
    // before Regenerate resolves them.
    const auto makeFrame = [this] {
        MCObjectHandle frame = MakeRectFrame(600, 800);
        MCObjectHandle record = d().GetParametricRecord(frame);
        d().SetRecordField(record, 4, "Stile 60x20");
        d().SetRecordField(record, 5, "Rail 50x20");
        // Class numbers would make it a legacy frame, whose rail takes the stile's profile.
        for (int16_t field : {13, 15, 16, 17, 18})
            d().SetRecordField(record, field, "");
        return frame;
    };
    // This frame has no texture records, so its edges get their profiles by direction. It is the
    // result the marked frame must differ from.
    auto builder = LWPolyRahmen::Create(makeFrame());
    builder->Regenerate();
    const std::vector<TXString> byDirection = builder->GetEdgeProfileNames();

    // Only edge 2 marked: every other edge takes the stile.
    MCObjectHandle frame = makeFrame();
    FrameTexture rail('F', 2);
    rail.SetRailFlag(true);
    rail.Save(VWObjectHandle(frame));
    // Edge 0 gets a record without the flag, while edges 1 and 3 have none; both cases end with
    // the stile.
    FrameTexture('F', 0).Save(VWObjectHandle(frame));
    auto marked = LWPolyRahmen::Create(frame);
    marked->Regenerate();
    const std::vector<TXString> names = marked->GetEdgeProfileNames();
    ASSERT_EQ(4u, names.size());
    EXPECT_EQ((std::vector<std::string>{"Stile 60x20", "Stile 60x20", "Rail 50x20", "Stile 60x20"}),
              (std::vector<std::string>{names[0].bytes(), names[1].bytes(), names[2].bytes(), names[3].bytes()}));
    EXPECT_NE(byDirection, names);
}

TEST_F(FrameTextureTest, AMemberTakesTheTextureAndMappingOfItsRecord)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    const int32_t oak = d().CreateTexture("Oak user");
    MCObjectHandle frame = MakeRectFrame(600, 800);
    FrameTexture record('F', 1);
    // The blanks around the name must not matter: the member still finds the texture "Oak user".
    record.SetTextureName("  Oak user ");
    record.SetMappingOffset(WorldPt(5, 7));
    record.SetMappingScale(WorldPt(0, 0));
    // The record is keyed by 'F' and the edge index 1 and must be on the frame before Regenerate,
    // which carries it over to member 1.
    record.Save(VWObjectHandle(frame));
    auto builder = LWPolyRahmen::Create(frame);
    builder->Regenerate();
    FrameOutline& outline = builder->GetFrameOutline();
    ASSERT_EQ(4, outline.MemberCount());
    const MCObjectHandle member = outline.GetMember(1);
    EXPECT_EQ(oak, d().GetTextureRef(member, 0));
    const MCObjectHandle mapping = d().GetTextureMappingObject(member, 0);
    ASSERT_NE(nullptr, mapping);
    EXPECT_EQ(5, d().GetObjectVariable(mapping, TextureMappingVariable::kOffset).pointValue.x);
    EXPECT_EQ(7, d().GetObjectVariable(mapping, TextureMappingVariable::kOffset).pointValue.y);
    EXPECT_EQ(1, d().GetObjectVariable(mapping, TextureMappingVariable::kScale).realValue) << "a scale of 0 counts as 1";
    EXPECT_NE(oak, d().GetTextureRef(outline.GetMember(0), 0)) << "edge 0 has no record";
}

// The member's texture turns by the first angle its record sets (-1 is unset); with none set it keeps the
// turn the frame gives it.
TEST_F(FrameTextureTest, AMemberTextureTurnsByTheFirstSetAngleOfItsRecord)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    d().CreateTexture("Oak user");
    // Builds a new frame for each call, so no record of an earlier case remains. Null angles mean
    // no record at all. The host keeps the rotation in radians, hence the conversion to degrees.
    const auto rotation = [&](const int16_t* angles) {
        MCObjectHandle frame = MakeRectFrame(600, 800);
        if (angles) {
            FrameTexture record('F', 1);
            record.SetTextureName("Oak user");
            // The low half goes through uint16_t because -1 would otherwise extend its sign over
            // the high half: pack(-1, 30) gives 0x001EFFFF.
            const auto pack = [](int16_t low, int16_t high) { return uint32_t(uint16_t(high)) << 16 | uint16_t(low); };
            record.SetMappingAngles(pack(angles[0], angles[1]), pack(angles[2], angles[3]));
            record.Save(VWObjectHandle(frame));
        }
        auto builder = LWPolyRahmen::Create(frame);
        builder->Regenerate();
        const MCObjectHandle member = builder->GetFrameOutline().GetMember(1);
        return d().GetObjectVariable(member, ObjectVariableSelector::kTextureRotation).realValue * 180 / M_PI;
    };
    // Measured on a frame without a record, this is what the case with four unset angles must
    // match.
    const double own = rotation(nullptr);
    struct Case {
        int16_t angles[4];
        double expected;
    };
    const Case cases[] = {
        {{15, 30, 45, 60}, 15}, {{-1, 30, 45, -1}, 30}, {{-1, -1, -1, 270}, 270}, {{-1, -1, -1, -1}, own},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.expected, rotation(c.angles), 1e-9)
            << c.angles[0] << " " << c.angles[1] << " " << c.angles[2] << " " << c.angles[3];
}

TEST_F(FrameTextureTest, FrameTextsAndTheOptionPair)
{
    EXPECT_EQ("Frame", LoadFrameString(23532).bytes());
    FrameOptionPair pair;
    // The pair has no dialog behind it here, so the calls below must work on its value alone.
    pair.Init(nullptr, nullptr);
    pair.SetItems(10, 11);
    EXPECT_TRUE(pair.ReadValue(1));
    EXPECT_FALSE(pair.ReadValue(0));
    env().modifierKeys.shift = true;
    // Holding Shift makes the 0 that read as false above read as true. The key is released again
    // before SetValue.
    EXPECT_TRUE(pair.ReadValue(0)) << "Shift held";
    env().modifierKeys.shift = false;
    // 2 does not count as set, so the flag is not a plain test for nonzero.
    pair.SetValue(2);
    EXPECT_FALSE(pair.GetFlag());
    pair.Apply();
}
