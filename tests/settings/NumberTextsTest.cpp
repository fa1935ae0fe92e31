// Numbers in settings texts read as the C conversions read them (every form they know, overflow to the
// largest value), in the key/value reader, the record-file fields and the numeric sort.

#include "SettingsFixture.h"

#include <climits>
#include <cmath>
#include <vector>

#include "core/files/LWDatei.h"
#include "core/files/LWFileReader.h"
#include "core/text/LWTXStringArray.h"

namespace {

struct NumberCase {
    const char* text;
    double real;    // strtod
    int truncated;  // strtod truncated toward zero, held inside int
    int atoi;       // strtol held inside int
};

const double kInf = HUGE_VAL;

const NumberCase kCases[] = {
    {"0x1A", 26, 26, 0},
    {"0x1p-2", 0.25, 0, 0},
    {"1e400", kInf, INT_MAX, 1},
    {"-1e400", -kInf, INT_MIN, -1},
    {"99999999999999999999", 1e20, INT_MAX, INT_MAX},
    {"-99999999999999999999", -1e20, INT_MIN, INT_MIN},
    {"INFINITY", kInf, INT_MAX, 0},
    {"\v\f 2.5", 2.5, 2, 2},
    {"+7.9kg", 7.9, 7, 7},
    {"1e-400", 0, 0, 1},
    {"x1", 0, 0, 0},
};

}  // namespace

class NumberTextsTest : public SettingsFixture {};

TEST_F(NumberTextsTest, ReaderAndRecordFieldsFollowTheCConversions)
{
    std::string settings;
    std::string records;
    for (size_t i = 0; i < std::size(kCases); ++i) {
        settings += "K" + std::to_string(i) + ":" + kCases[i].text + "\r\n";
        records += "R" + std::to_string(i) + "\t" + kCases[i].text + "\r\n";
    }
    WriteFileBytes(dataDir() / "values.txt", settings);
    WriteFileBytes(dataDir() / "records.txt", records);
    LWFileReader reader(Text(dataDir() / "values.txt"));
    ASSERT_TRUE(reader.IsLoaded());
    LWDatei file("records.txt", LWDatei::kNoIndex);
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const NumberCase& c = kCases[i];
        const TXString key = TXString("K") + TXString::FromInt(static_cast<long long>(i));
        EXPECT_EQ(c.real, reader.GetReal(key, -1)) << c.text;
        EXPECT_EQ(c.truncated, reader.GetInt(key)) << c.text;
        // A number the setting cannot hold reads as the default.
        const bool holds = c.real >= INT_MIN && c.real <= INT_MAX;
        EXPECT_EQ(holds ? c.truncated : -1, reader.GetIntDefault(key, -1)) << c.text;

        const TXString recordKey = TXString("R") + TXString::FromInt(static_cast<long long>(i));
        ASSERT_TRUE(file.FindLine(recordKey)) << c.text;
        EXPECT_EQ(c.real, file.GetFieldReal(1)) << c.text;
        EXPECT_EQ(c.atoi, file.GetFieldInt(1)) << c.text;
        EXPECT_EQ(c.atoi, LWDatei::FieldAsInt(TXString("x\t") + c.text, 1)) << c.text;
    }
    // A record real keeps its decimal comma after a hex or exponent form too.
    WriteFileBytes(dataDir() / "comma.txt", "a\t1,5e3\r\n");
    LWDatei comma("comma.txt", LWDatei::kNoIndex);
    ASSERT_TRUE(comma.FindLine("a"));
    EXPECT_EQ(1500.0, comma.GetFieldReal(1));
}

TEST_F(NumberTextsTest, NumericSortOrdersEveryFormByItsValue)
{
    LWTXStringArray values{"1e400", "0x10", "9", "-inf", "99999999999999999999", "1e-400"};
    values.SortNumeric();
    std::vector<std::string> order;
    for (const TXString& v : values)
        order.push_back(v.bytes());
    EXPECT_EQ((std::vector<std::string>{"-inf", "1e-400", "9", "0x10", "99999999999999999999", "1e400"}), order);
}
