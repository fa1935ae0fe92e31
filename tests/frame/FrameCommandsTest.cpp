/*
 * Drives the frame commands in a headless host: one profile choice applied to several frames, a
 * field's choice list, a type request and the preferences. Results are read back from the frames'
 * records, from a counter in the regenerate callback and from the requests the host application
 * keeps.
 */
#include "FrameFixture.h"

#include <cstring>
#include <map>

#include "frame/FrameCommands.h"
#include "frame/FrameParameters.h"
#include "frame/LWRahmenPIO.h"
#include "registration/FrameObjectEvents.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostUndo.h"

namespace {

// Creates the profile symbols but leaves "LW Frame" unregistered, so each test picks its own
// registration: the first with a counting callback, the second with none.
class FrameCommandsTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        MakeProfileSymbol("Eckig 60x20", 60, 20);
        MakeProfileSymbol("Panel 30", 30, 16);
    }
};

TEST_F(FrameCommandsTest, ThreeFramesGetTheSameProfilesAndAreEachRegenerated)
{
    MakeProfileSymbol("Stile 22", 60, 22);
    std::map<MCObjectHandle, int> regenerated;
    d().RegisterPluginType("LW Frame", FrameParameterFields(), [&](MCObjectHandle h) { ++regenerated[h]; });
    VWObjectList frames;
    for (int i = 0; i < 3; ++i)
        frames.Append(VWObjectHandle(MakeRectFrame(600 + 100 * i, 800)));
    FrameProfileChoice c;
    c.stile = "Stile 22";
    c.rail = "Stile 22";
    c.panel = "Panel 30";
    c.frameSection = "Standard";
    c.resizeAltPanel = false;
    ApplyFrameProfiles(frames, c);
    for (int32_t i = 0; i < frames.GetCount(); ++i) {
        const MCObjectHandle f = frames.GetAt(i).GetHandle();
        EXPECT_EQ(TXString("Stile 22"), Field(f, FrameField::kStileProfile));
        EXPECT_EQ(TXString("Stile 22"), Field(f, FrameField::kRailProfile));
        EXPECT_EQ(TXString("Panel 30"), Field(f, FrameField::kPanel));
        // Exactly one regeneration per frame although several fields change: a rebuild per field
        // would count higher, a skipped frame 0.
        EXPECT_EQ(1, regenerated[f]);
    }
}

TEST_F(FrameCommandsTest, ChoicesRequestsAndPreferences)
{
    RegisterFrameType();
    MakeRectFrame(600, 800);
    EXPECT_TRUE(GetFrameParameterChoices(FrameField::kStileProfile).IsEmpty());
    const MCObjectHandle format = Host().Records().GetRecordFormat(kFrameObjectName);
    const TXStringArray choices{"Standard", "Two fields"};
    Host().Records().SetRecordFieldChoices(format, FrameField::kFrameSection, choices);
    EXPECT_EQ(2, int(GetFrameParameterChoices(FrameField::kFrameSection).GetSize()));

    SendFrameTypeRequest("LW Frame", 7);
    ASSERT_FALSE(host().application().requests.empty());
    const auto& r = host().application().requests.back();
    EXPECT_EQ(3654, r.number);
    // The name starts at byte 0 in 16-bit units, low byte first, hence 'L'; the value is 16 bits
    // at offset 64. Asserting the size first keeps the reads below within the buffer.
    ASSERT_EQ(76u, r.bytes.size());
    EXPECT_EQ('L', r.bytes[0]);
    int16_t value = 0;
    std::memcpy(&value, &r.bytes[64], sizeof value);
    EXPECT_EQ(7, value);
    // The name goes as UTF-16 units: the system set's euro sign and umlaut as their characters.
    SendFrameTypeRequest("\x80 T\xFCr", 3);
    // Five characters and the closing 0 make six units: 0x80 becomes 0x20AC, while 0xFC keeps its
    // value.
    uint16_t units[6] = {};
    std::memcpy(units, host().application().requests.back().bytes.data(), sizeof units);
    const uint16_t expected[6] = {0x20AC, 0x20, 0x54, 0xFC, 0x72, 0};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(expected[i], units[i]) << i;

    // A preferences dialog nobody confirms counts as cancelled.
    EXPECT_EQ(-5, RunFramePreferences(0));
}

}  // namespace
