/*
 * Checks the center pins setting, the split of a packed id, and the list of unit names. The
 * setting is read from a dialog settings file on request and then held in the UnitPreferences
 * singleton, so the tests drop that instance before they expect a fresh read.
 */
#include "SettingsFixture.h"

#include "core/text/UnitNames.h"
#include "core/settings/UnitPreferences.h"

namespace fs = std::filesystem;

using UnitPreferencesTest = SettingsFixture;

TEST_F(UnitPreferencesTest, CenterPinsDefaultsToTrueWithoutAFile)
{
    EXPECT_TRUE(GetCenterPins());
    SetCenterPins(false);
    EXPECT_FALSE(GetCenterPins());
    // The next command run reads again and forgets the value set.
    DestroyAllSingletons();
    EXPECT_FALSE(UnitPreferences::HasInstance());
    EXPECT_TRUE(GetCenterPins());
}

TEST_F(UnitPreferencesTest, CenterPinsComesFromThePartLayoutSettings)
{
    struct Case {
        const char* file;
        bool want;
    };
    const Case cases[] = {
        {"CenterPins:0\r\n", false},
        {"CenterPins:no\r\n", false},
        {"CenterPins:1\r\n", true},
        {"CenterPins:\r\n", true},  // empty keeps the default
        {"Other:0\r\n", true},
    };
    for (const Case& c : cases) {
        WriteFileBytes(settingsDir() / "Dialogs" / "PartLayoutSettings.txt", c.file);
        EXPECT_EQ(c.want, GetCenterPins()) << c.file;
        // Without this, the next case could get the value held from this one instead of reading
        // its own file.
        ReleaseUnitPreferences();
        EXPECT_FALSE(UnitPreferences::HasInstance());
    }
    EXPECT_TRUE(alerts().Records().empty());
}

TEST(ModelPropertyIdTest, SplitsModelAndProperty)
{
    // 196625 is 3 * 65536 + 17: the model is the upper 16 bits, the property the lower 16.
    const ModelPropertyId id(196625);
    EXPECT_EQ(3, id.GetModel());
    EXPECT_EQ(17, id.GetProperty());
    // The upper half is taken as unsigned, so all bits set give 65535 and not -1.
    EXPECT_EQ(0xFFFF, ModelPropertyId(0xFFFFFFFFu).GetModel());
}

TEST_F(UnitPreferencesTest, UnitNamesFillThirteenUnitsInPopupOrder)
{
    // Filling replaces earlier entries: the count below is 13, not 15.
    TXStringArray names{"old", "entries"};
    FillUnitNames(names);
    ASSERT_EQ(13u, names.GetSize());
    const char* want[] = {"m", "m2", "m3", "ft.", "sq. ft.", "cu. ft.", "piece", "l", "fl. oz.", "gal", "qt", "pt", "lb"};
    for (size_t i = 0; i < 13; ++i)
        EXPECT_TRUE(names.GetAt(i).EqualExact(want[i])) << i << ": " << names.GetAt(i).c_str();
    EXPECT_TRUE(GetPlainUnitString(31594).EqualExact("piece"));
}
