/*
 * These tests drive the static functions of LWRahmenPIO against the fixture's host: text goes into
 * a frame's parametric record and comes back as FrameParameters, as single fields or as a size,
 * and the other way round. A plug-in type has to be registered before its frame is made, since its
 * field list decides which field numbers the record answers. Reading and batch writing treat a
 * missing field differently: the reader stops there, the writer goes on and reports failure at the
 * end. The remaining tests cover the part type of a member, the recognition of frames and the
 * shifting of their members.
 */
#include "FrameFixture.h"
#include "frame/LWRahmenPIO.h"
#include "registration/FrameObjectEvents.h"

namespace {
using FrameParametersTest = FrameFixture;
}

TEST_F(FrameParametersTest, ReadingStopsAtTheFirstMissingField)
{
    // With six fields the central stile (6) is the last one the reader can fill, and the panel (7)
    // is the first it misses.
    RegisterFrameType(6);
    MCObjectHandle frame = MakeRectFrame(100, 50);
    d().SetRecordField(d().GetParametricRecord(frame), 1, "450");
    d().SetRecordField(d().GetParametricRecord(frame), 6, "Frieze");
    FrameParameters p;
    // Marker texts that the record does not hold: one for the first missing field, one for a later
    // field. Both must survive, so a failed read leaves the rest of the struct as the caller set
    // it rather than clearing it.
    p.panel = "keep";
    p.frameSection = "keep too";
    EXPECT_FALSE(LWRahmenPIO::ReadParameters(frame, p));
    EXPECT_EQ(450, p.width);
    EXPECT_EQ(800, p.height);
    EXPECT_EQ("Frieze", p.centralStile);
    EXPECT_EQ("keep", p.panel);
    EXPECT_EQ("keep too", p.frameSection);

    // A missing field 5 fails the batch, yet every later field is written.
    EXPECT_FALSE(LWRahmenPIO::WriteMainParameters(frame, -10, 20, "1", "S", "R", "P", "1 2"));
    EXPECT_EQ("S", LWRahmenPIO::GetTextParameter(frame, 4));
    EXPECT_EQ(TXString(), LWRahmenPIO::GetTextParameter(frame, 7));
}

// Here the gap lies in the middle of the list, so fields 7 and 12 behind it can still be read
// back. They show that a failure is remembered while the writing goes on.
TEST_F(FrameParametersTest, AMissingMiddleFieldFailsTheBatchYetLaterFieldsAreWritten)
{
    std::vector<PluginFieldSpec> fields = FrameParameterFields();
    // The entry is blanked, not erased: erasing it would move the panel from field 7 to field 6
    // and shift every later number with it.
    fields[4].type = 0;  // field 5 (the rail profile) is missing
    d().RegisterPluginType("LW Frame", fields, nullptr);
    MCObjectHandle frame = MakeRectFrame(100, 50);
    EXPECT_FALSE(LWRahmenPIO::WriteMainParameters(frame, 300, 200, "1", "S", "R", "P", "1 2"));
    EXPECT_EQ("S", LWRahmenPIO::GetTextParameter(frame, 4));
    EXPECT_EQ("P", LWRahmenPIO::GetTextParameter(frame, 7));
    EXPECT_EQ("1 2", LWRahmenPIO::GetTextParameter(frame, 12));
}

// Any one missing field of the batch fails it, whichever it is; the fields after it are written still.
TEST_F(FrameParametersTest, EachMissingFieldOfTheMainParametersFailsTheBatch)
{
    // These are the seven fields the batch writes, one for each value passed after the frame.
    for (const int16_t missing : {FrameField::kWidth, FrameField::kHeight, FrameField::kPatternKind,
                                  FrameField::kStileProfile, FrameField::kRailProfile, FrameField::kPanel,
                                  FrameField::kSegmentPattern}) {
        SCOPED_TRACE(missing);
        std::vector<PluginFieldSpec> fields = FrameParameterFields();
        // Field numbers count from 1 and the vector from 0, so the panel, field 7, is entry 6.
        fields[size_t(missing - 1)].type = 0;
        // A type of its own per case: the host keeps the first fields a name was registered with.
        const TXString type(("LW Frame without " + std::to_string(missing)).c_str());
        d().RegisterPluginType(type, fields, nullptr);
        MCObjectHandle frame = d().CreatePluginObject(type, WorldPt(0, 0), 0);
        EXPECT_FALSE(LWRahmenPIO::WriteMainParameters(frame, 300, 200, "1", "S", "R", "P", "1 2"));
        // The segment pattern is the last field of the batch and so the witness that writing went
        // on; when it is itself the missing one, there is nothing to read back.
        if (missing != FrameField::kSegmentPattern) {
            EXPECT_EQ("1 2", LWRahmenPIO::GetTextParameter(frame, FrameField::kSegmentPattern).bytes());
        }
    }
    // The counter-check: with the full field list the same call succeeds, so the failures above
    // come from the blanked field and not from the values.
    RegisterFrameType();
    EXPECT_TRUE(LWRahmenPIO::WriteMainParameters(MakeRectFrame(100, 50), 300, 200, "1", "S", "R", "P", "1 2"));
}

TEST_F(FrameParametersTest, WritesEveryFieldOfAFullRecordAndStoresAbsoluteSizes)
{
    RegisterFrameType();
    MCObjectHandle frame = MakeRectFrame(100, 50);
    FrameParameters defaults;
    FrameParameters read;
    // Zero differs from the default width, so the comparison below proves that the reader assigned
    // it. The other members already start at their defaults; for them it shows that the record's
    // defaults and the struct's agree.
    read.width = 0;
    ASSERT_TRUE(LWRahmenPIO::ReadParameters(frame, read));
    EXPECT_EQ(defaults.width, read.width);
    EXPECT_EQ(defaults.stileProfile, read.stileProfile);
    EXPECT_EQ(defaults.frameSection, read.frameSection);
    EXPECT_TRUE(read.create2DPart);

    // The sign is dropped on storing: -500 reads back as 500, and the batch below turns a height
    // of -200 into 200.
    EXPECT_TRUE(LWRahmenPIO::SetWidth(frame, -500));
    double width = 0;
    EXPECT_TRUE(LWRahmenPIO::GetWidth(frame, width));
    EXPECT_EQ(500, width);
    EXPECT_TRUE(LWRahmenPIO::WriteMainParameters(frame, 300, -200, "2", "S", "R", "P", "G G"));
    EXPECT_EQ("P", LWRahmenPIO::GetPanelName(frame));
    EXPECT_EQ("G G", LWRahmenPIO::GetTextParameter(frame, 12));
    FrameSizeRecord size;
    // A preset value that GetSize must leave as it is while it fills in width and height.
    size.second = 7;
    EXPECT_TRUE(LWRahmenPIO::GetSize(frame, size));
    EXPECT_EQ(300, size.width);
    EXPECT_EQ(200, size.height);
    EXPECT_EQ(7, size.second);
    EXPECT_EQ(1, size.flag1);
    EXPECT_EQ(0, size.flag2);
    EXPECT_EQ(1, size.flag3);
    EXPECT_TRUE(LWRahmenPIO::SetBoolParameter(frame, false, 20));
    // The labels the user reads; the segment pattern has none and answers its name, no field nothing.
    EXPECT_EQ("Width", LWRahmenPIO::GetParameterLabel(1).bytes());
    EXPECT_EQ("Stile profile", LWRahmenPIO::GetParameterLabel(4).bytes());
    EXPECT_EQ("Resize alternative panel", LWRahmenPIO::GetParameterLabel(9).bytes());
    EXPECT_EQ("SegmentPattern", LWRahmenPIO::GetParameterLabel(12).bytes());
    EXPECT_EQ("Create 2-D part", LWRahmenPIO::GetParameterLabel(20).bytes());
    EXPECT_EQ("", LWRahmenPIO::GetParameterLabel(0).bytes());
    EXPECT_EQ("", LWRahmenPIO::GetParameterLabel(21).bytes());
    // Field 20 is the last one; writing past it is refused with false, where asking for its label
    // just gives an empty text.
    EXPECT_FALSE(LWRahmenPIO::SetTextParameter(frame, "x", 21));
}

// True here means only that no field was missing, not that anything was read: a group has no
// parametric record, and the width of 12 stays. A caller cannot tell from the answer alone whether
// the parameters were filled.
TEST_F(FrameParametersTest, AnObjectWithoutRecordIsLeftAloneAndAnswersTrue)
{
    MCObjectHandle group = d().CreateGroup();
    FrameParameters p;
    p.width = 12;
    EXPECT_TRUE(LWRahmenPIO::ReadParameters(group, p));
    EXPECT_EQ(12, p.width);
    EXPECT_EQ(TXString(), LWRahmenPIO::GetTextParameter(group, 4));
}

TEST_F(FrameParametersTest, MemberPartTypeAndFrameObjectTest)
{
    // Only a member running straight up gets 33; one running straight down gets 15 like a level
    // one. The last two rows bracket the tolerance: a sideways part of 1e-10 still counts as
    // upright, 1e-7 no longer does.
    const struct {
        WorldPt direction;
        int16_t type;
    } cases[] = {{{0, 1}, 33}, {{0, -1}, 15}, {{1, 0}, 15}, {{1e-7, 1}, 15}, {{1e-10, 1}, 33}};
    for (const auto& c : cases)
        EXPECT_EQ(c.type, LWRahmenPIO::MemberPartType(c.direction)) << c.direction.x << "," << c.direction.y;

    // The lower-case name must still be recognised as a frame, so case does not matter, while
    // sharing the "LW " start is not enough.
    d().RegisterPluginType("lw frame", {{"p1", RecordFieldType::kCoordDisp, "1"}}, nullptr);
    d().RegisterPluginType("LW Other", {{"p1", RecordFieldType::kCoordDisp, "1"}}, nullptr);
    MCObjectHandle frame = d().CreatePluginObject("lw frame", WorldPt(0, 0), 0);
    MCObjectHandle other = d().CreatePluginObject("LW Other", WorldPt(0, 0), 0);
    MCObjectHandle group = d().CreateGroup();
    MCObjectHandle symbol = d().CreateSymbolDefinition("Sym", nullptr);
    EXPECT_TRUE(LWRahmenPIO::IsFrameObject(frame));
    EXPECT_FALSE(LWRahmenPIO::IsFrameObject(other));
    EXPECT_FALSE(LWRahmenPIO::IsFrameObject(symbol));
    // The group now holds a frame but is none itself: the test looks at the object given, not at
    // its members.
    d().AddToContainer(d().DuplicateObject(frame), group);
    EXPECT_FALSE(LWRahmenPIO::IsFrameObject(group));
}

TEST_F(FrameParametersTest, ShiftMembersMovesAllButGroups)
{
    RegisterFrameType();
    MCObjectHandle frame = MakeRectFrame(100, 50);
    // The group is a direct member of the frame, yet it is passed over together with the rectangle
    // inside it.
    MCObjectHandle group = d().CreateGroup();
    d().AddToContainer(d().CreateRectangle(WorldRect(10, 0, 0, 10)), group);
    d().AddToContainer(group, frame);
    WorldCube before;
    d().Get3DBounds(group, before);
    LWRahmenPIO::ShiftMembers(frame, WorldPt3(1, 1, 0));
    WorldCube after;
    d().Get3DBounds(group, after);
    EXPECT_EQ(before, after);

    MCObjectHandle box = d().CreateSolidBox(WorldCube{10, 10, 10, 0, 0, 0});
    d().AddToContainer(box, frame);
    LWRahmenPIO::ShiftMembers(frame, WorldPt3(1, 2, 3));
    d().Get3DBounds(box, after);
    EXPECT_NEAR(4, after.minX, 1e-9);
    EXPECT_NEAR(3, after.minY, 1e-9);
    EXPECT_NEAR(2, after.minZ, 1e-9);
}

// Every field of the record lands in its own member: distinct texts in all text fields, read back one by one.
TEST_F(FrameParametersTest, EachFieldIsReadIntoItsOwnParameter)
{
    RegisterFrameType();
    MCObjectHandle frame = MakeRectFrame(100, 50);
    const MCObjectHandle record = d().GetParametricRecord(frame);
    // Pairs each text field with the member it belongs in. A new text field needs a row here, or a
    // mix-up of its member would go unnoticed.
    const struct {
        int16_t field;
        TXString FrameParameters::*member;
    } texts[] = {
        {FrameField::kPatternKind, &FrameParameters::patternKind},
        {FrameField::kStileProfile, &FrameParameters::stileProfile},
        {FrameField::kRailProfile, &FrameParameters::railProfile},
        {FrameField::kCentralStile, &FrameParameters::centralStile},
        {FrameField::kPanel, &FrameParameters::panel},
        {FrameField::kAltPanel, &FrameParameters::altPanel},
        {FrameField::kFrontBead, &FrameParameters::frontBead},
        {FrameField::kBackBead, &FrameParameters::backBead},
        {FrameField::kSegmentPattern, &FrameParameters::segmentPattern},
        {FrameField::kStileClass, &FrameParameters::stileClass},
        {FrameField::kRailClass, &FrameParameters::railClass},
        {FrameField::kPanelClass, &FrameParameters::panelClass},
        {FrameField::kAltPanelClass, &FrameParameters::altPanelClass},
        {FrameField::kFrontBeadClass, &FrameParameters::frontBeadClass},
        {FrameField::kBackBeadClass, &FrameParameters::backBeadClass},
        {FrameField::kFrameSection, &FrameParameters::frameSection},
    };
    // Each text carries its own field number, so field 7 holds "field 7" and the panel must read
    // exactly that. A member filled from a neighbouring field then fails and names the field it
    // came from.
    for (const auto& t : texts)
        d().SetRecordField(record, t.field, TXString(("field " + std::to_string(t.field)).c_str()));
    d().SetRecordField(record, FrameField::kWidth, "640");
    d().SetRecordField(record, FrameField::kHeight, "720");
    d().SetRecordField(record, FrameField::kResizeAltPanel, "True");
    d().SetRecordField(record, FrameField::kCreate2DPart, "False");
    FrameParameters p;
    // Both flags start as the opposite of what the record holds, so a flag the reader skipped
    // would fail below.
    p.resizeAltPanel = false;
    p.create2DPart = true;
    ASSERT_TRUE(LWRahmenPIO::ReadParameters(frame, p));
    for (const auto& t : texts)
        EXPECT_EQ("field " + std::to_string(t.field), (p.*t.member).bytes()) << t.field;
    EXPECT_EQ(640, p.width);
    EXPECT_EQ(720, p.height);
    EXPECT_TRUE(p.resizeAltPanel);
    EXPECT_FALSE(p.create2DPart);
}
