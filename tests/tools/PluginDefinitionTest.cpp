/*
 * Builds plug-in resources byte by byte and checks what the definition and parameter readers make
 * of them. The fixture's helpers lay out each block by hand and store it in the host's plug-in
 * resources under a type and number, where the readers then look it up. Words are stored high byte
 * first and texts as a length byte followed by the characters. Besides the plain cases, the tests
 * cover lengths that claim too much, resources that end early and numbers outside their list,
 * where a refused call must leave its outputs as they were. The last test needs no host and checks
 * the text form of a resource map both ways.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "host/HostPluginResources.h"
#include "tools/PluginDefinition.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Going through uint16_t keeps the bit pattern of negative values: -2 is 0xFFFE and is stored as
// FF FE.
void PutWord(Bytes& bytes, size_t at, int16_t value)
{
    bytes[at] = uint8_t(uint16_t(value) >> 8);
    bytes[at + 1] = uint8_t(value);
}
// No terminator is written, and the block is not grown: the caller must have sized it for at + 1 +
// text.size() bytes.
void PutPascal(Bytes& bytes, size_t at, const std::string& text, size_t length = std::string::npos)
{
    bytes[at] = uint8_t(length == std::string::npos ? text.size() : length);
    std::memcpy(bytes.data() + at + 1, text.data(), text.size());
}

class PluginDefinitionTest : public HostFixture {
protected:
    HostPluginResources& resources() { return host().pluginResources(); }
    void Definition(const std::string& first, const std::string& second, int16_t value)
    {
        // Two 64-byte name fields, each a length byte and up to 63 characters, then the value at
        // 128: 64 + 64 + 2 = 130 bytes.
        Bytes block(130);
        PutPascal(block, 0, first);
        PutPascal(block, 64, second);
        PutWord(block, 128, value);
        resources().Set(ResourceType("PDEf"), 128, block);
    }
    void OlderDefinition(const std::string& name, int16_t value)
    {
        // One 22-byte name field, a length byte and up to 21 characters, then the value in bytes
        // 22 and 23.
        Bytes block(24);
        PutPascal(block, 0, name);
        PutWord(block, 22, value);
        resources().Set(ResourceType("PDef"), 128, block);
    }
    // Parameters with their texts and choice-list numbers; lists of (first, second) choices by number.
    void Parameters(const std::vector<std::pair<std::string, int16_t>>& parameters)
    {
        // A count word, then 388 bytes for each parameter, with its text at 64 and the number of
        // its choice list in the last two bytes. The second parameter's text thus starts at 2 +
        // 388 + 64 = 454.
        Bytes list(2 + 388 * parameters.size());
        PutWord(list, 0, int16_t(parameters.size()));
        for (size_t i = 0; i < parameters.size(); ++i) {
            PutPascal(list, 2 + 388 * i + 64, parameters[i].first);
            PutWord(list, 2 + 388 * i + 386, parameters[i].second);
        }
        resources().Set(ResourceType("Prm#"), 128, list);
    }
    void Choices(int16_t number, const std::vector<std::pair<std::string, std::string>>& choices)
    {
        // A count word, then 512 bytes for each choice, split into two 256-byte texts. The second
        // text of the second choice starts at 2 + 512 + 256 = 770.
        Bytes list(2 + 512 * choices.size());
        PutWord(list, 0, int16_t(choices.size()));
        for (size_t i = 0; i < choices.size(); ++i) {
            PutPascal(list, 2 + 512 * i, choices[i].first);
            PutPascal(list, 2 + 512 * i + 256, choices[i].second);
        }
        resources().Set(ResourceType("Chc#"), number, list);
    }
};

TEST_F(PluginDefinitionTest, NamesComeFromTheCurrentDefinitionElseTheOlderOne)
{
    // Filled beforehand, so a refused call that writes anything shows up below.
    char first[64] = "untouched", second[64] = "untouched", shortName[22] = "untouched";
    int16_t value = 7;
    EXPECT_FALSE(GetPluginNames(first, second, value));
    EXPECT_FALSE(GetPluginShortName(shortName, value));
    EXPECT_STREQ(first, "untouched");
    EXPECT_STREQ(shortName, "untouched");
    EXPECT_EQ(value, 7);

    // The older form holds a single name, which is given as both the first and the second.
    OlderDefinition("LW Cabinet", 3);
    ASSERT_TRUE(GetPluginNames(first, second, value));
    EXPECT_STREQ(first, "LW Cabinet");
    EXPECT_STREQ(second, "LW Cabinet");
    EXPECT_EQ(value, 3);

    // The current form wins over the older one; the short name is cut to 21 characters.
    Definition("A plug-in name thirty chars ab", "Second", -2);
    ASSERT_TRUE(GetPluginNames(first, second, value));
    EXPECT_STREQ(first, "A plug-in name thirty chars ab");
    EXPECT_STREQ(second, "Second");
    EXPECT_EQ(value, -2);
    // shortName has 22 bytes, which leaves 21 characters and the terminator.
    ASSERT_TRUE(GetPluginShortName(shortName, value));
    EXPECT_STREQ(shortName, "A plug-in name thirty");
}

// The block made of the older form is the current form's whole: both names, the value, and zeros in every
// other byte, whatever the block held before.
TEST_F(PluginDefinitionTest, TheOlderFormGivesTheWholeBlockOfTheCurrentOne)
{
    // The two bytes differ, so reading them in the wrong order would give 0x0301 and fail.
    OlderDefinition("LW Cabinet", 0x0103);
    PluginDefinitionBlock block;
    // Any byte the call leaves unwritten stays 0xAB and fails the comparison with the zeros
    // expected.
    block.fill(0xAB);
    ASSERT_TRUE(GetPluginDefinition(block));
    Bytes expected(block.size(), 0);
    PutPascal(expected, 0, "LW Cabinet");
    PutPascal(expected, 64, "LW Cabinet");
    PutWord(expected, 128, 0x0103);
    EXPECT_EQ(expected, Bytes(block.begin(), block.end()));
}

TEST_F(PluginDefinitionTest, LyingLengthsStayInsideTheirFieldAndResource)
{
    // A length byte of 255 in a 64-byte field and an older definition shorter than its value.
    Bytes block(130, 'x');
    block[0] = 255;
    block[64] = 0;
    resources().Set(ResourceType("PDEf"), 128, block);
    char first[64], second[64];
    int16_t value = 0;
    ASSERT_TRUE(GetPluginNames(first, second, value));
    EXPECT_EQ(std::strlen(first), 63u);
    EXPECT_STREQ(second, "");

    // The current form would win over the older one, so it has to go first.
    resources().Remove(ResourceType("PDEf"), 128);
    // The length claims 200 characters but only two follow, so the name is "ab". The value's
    // offset 22 lies beyond the three bytes, and it reads as 0.
    resources().Set(ResourceType("PDef"), 128, Bytes{200, 'a', 'b'});
    ASSERT_TRUE(GetPluginNames(first, second, value));
    EXPECT_STREQ(first, "ab");
    EXPECT_EQ(value, 0);
}

// An older definition that ends after the high byte of its value: the low byte is no byte of the resource
// and reads as 0, in the block and in both names' answers.
TEST_F(PluginDefinitionTest, AValueCutByTheResourcesEndKeepsOnlyItsHighByte)
{
    // Bytes 0 to 22: the value's high byte is the last one, and offset 23 does not exist.
    Bytes older(23, 0);
    PutPascal(older, 0, "Cut");
    older[22] = 0x02;
    resources().Set(ResourceType("PDef"), 128, older);
    // Freed buffers one byte longer than the resource, all 0xFF, where its copy is likely made: a read past
    // its end then finds 0xFF, not a zero by chance.
    const auto primed = [] {
        std::vector<uint8_t*> buffers;
        for (int i = 0; i < 16; ++i) {
            buffers.push_back(new uint8_t[24]);
            std::memset(buffers.back(), 0xFF, 24);
        }
        for (uint8_t* b : buffers)
            delete[] b;
    };
    primed();
    PluginDefinitionBlock block;
    ASSERT_TRUE(GetPluginDefinition(block));
    EXPECT_EQ(0x02, block[128]);
    EXPECT_EQ(0x00, block[129]);
    char first[64], second[64], shortName[22];
    int16_t value = 0;
    // Primed again before each call, since the call before may have taken and overwritten the
    // freed buffers.
    primed();
    ASSERT_TRUE(GetPluginNames(first, second, value));
    EXPECT_EQ(0x0200, value);
    EXPECT_STREQ("Cut", first);
    EXPECT_STREQ("Cut", second);
    primed();
    ASSERT_TRUE(GetPluginShortName(shortName, value));
    EXPECT_EQ(0x0200, value);
}

TEST_F(PluginDefinitionTest, ParametersAndTheirChoices)
{
    // Parameters are numbered from 1. Width has choice list 0, meaning none; Kind has list 12,
    // stored below; Broken names list 13, which is never stored.
    Parameters({{"Width", 0}, {"Kind", 12}, {"Broken", 13}});
    Choices(12, {{"Base", "Unterschrank"}, {"Wall", "Hängeschrank"}});
    char text[256] = "untouched", first[256] = "untouched", second[256] = "untouched";
    int16_t count = -1;

    ASSERT_TRUE(GetParameterText(2, text));
    EXPECT_STREQ(text, "Kind");
    ASSERT_TRUE(GetParameterChoiceCount(2, count));
    EXPECT_EQ(count, 2);
    ASSERT_TRUE(GetParameterChoice(2, 2, first, second));
    EXPECT_STREQ(first, "Wall");
    EXPECT_STREQ(second, "Hängeschrank");

    struct Case {
        // Parameters 0 and 4 lie outside 1 to 3, parameter 1 has no list, the list of parameter 3
        // is missing, and choices 0 and 3 lie outside the two of list 12.
        int16_t parameter, choice;
    } refused[] = {{0, 1}, {4, 1}, {1, 1}, {3, 1}, {2, 0}, {2, 3}};
    for (const Case& c : refused) {
        char a[256] = "kept", b[256] = "kept";
        int16_t n = -1;
        EXPECT_FALSE(GetParameterChoice(c.parameter, c.choice, a, b)) << c.parameter << "/" << c.choice;
        EXPECT_STREQ(a, "kept");
        EXPECT_STREQ(b, "kept");
        // Parameter 2 has a valid list and only its choice number is wrong, so its count is not
        // asked for here.
        if (c.parameter != 2) {
            EXPECT_FALSE(GetParameterChoiceCount(c.parameter, n)) << c.parameter;
        }
        EXPECT_EQ(n, -1);
    }
    char kept[256] = "kept";
    EXPECT_FALSE(GetParameterText(0, kept));
    EXPECT_FALSE(GetParameterText(4, kept));
    EXPECT_STREQ(kept, "kept");
}

TEST(PluginResourceFileTest, ReadsWhatIsWrittenAndRefusesACutEntry)
{
    // The second entry has a negative number and no bytes, both of which must survive the round
    // trip.
    const PluginResourceMap resources{{{ResourceType("PDEf"), 128}, Bytes(130, 1)}, {{ResourceType("Chc#"), -3}, Bytes{}}};
    const std::string file = FormatPluginResourceFile(resources);
    EXPECT_EQ(ParsePluginResourceFile(file), resources);
    EXPECT_FALSE(ParsePluginResourceFile(file.substr(0, file.size() - 1)));
    EXPECT_FALSE(ParsePluginResourceFile(file.substr(0, 5)));
    // An empty text is a valid map without entries, not a refusal.
    EXPECT_EQ(ParsePluginResourceFile(""), PluginResourceMap{});
}

}  // namespace
