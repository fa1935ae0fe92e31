/*
 * Checks the text files of LWFileWriter, the folder-bound writers and the dialog preferences, both
 * as exact bytes and through the matching readers. A keyed value becomes one line of key, colon,
 * value and CRLF. Most writers stand in a block of their own, so that they are destroyed, and
 * their files complete, before the contents are read. Failure is mild on both sides: a writer that
 * did not open skips its writes, and a reader asked with a default returns it when the key is
 * missing.
 */
#include "SettingsFixture.h"

#include <cmath>
#include <limits>

#include "core/settings/DialogPreferences.h"
#include "core/files/FolderFiles.h"
#include "core/files/LWFileWriter.h"
#include "core/files/LWLogger.h"

namespace fs = std::filesystem;

using WritersTest = SettingsFixture;

TEST_F(WritersTest, KeyedLinesAreWrittenByteForByte)
{
    const fs::path file = dataDir() / "w.txt";
    {
        LWFileWriter writer(Text(file));
        ASSERT_TRUE(writer.IsOpen());
        writer.WriteText("Name", "Oak natural");
        writer.WriteText("Empty", TXString());
        writer.WriteInt("Int", -12);
        writer.WriteLong("Long", 70000);
        writer.WriteBool("Flag", true);
        writer.WriteBoolValue("Off", false);
        writer.WriteCharValue("Char", 'A');
        writer.WriteReal("Real", 0.5);
        writer.WriteDimension("Dim", 18);
        // The third argument goes in front of the key as it is; the dot in "G1.Grouped" comes from
        // the caller.
        writer.WriteText("Grouped", "x", "G1.");
        // Write adds neither key nor line end, so the next call continues the same line. For
        // WriteChar and WriteLine the second argument is a prefix: together these calls give
        // "raw>!" and then "#line".
        writer.Write("raw");
        writer.WriteChar('!', ">");
        writer.WriteEOL();
        writer.WriteLine("line", "#");
        writer.WriteUnitHeader();
    }
    EXPECT_EQ("Name:Oak natural\r\nEmpty:\r\nInt:-12\r\nLong:70000\r\nFlag:1\r\nOff:0\r\nChar:A\r\nReal:0.500000\r\n"
              "Dim:18\r\nG1.Grouped:x\r\nraw>!\r\n#line\r\nfStoredAccuracy:1\r\nfUnitsPerInch:25.4\r\n"
              "IsFeetAndInch:0\r\n",
              ReadFileBytes(file));

    // An inch mark alone makes the document feet and inches, for the header as for the reader's default.
    host().units().units.unitMark = "\"";
    {
        LWFileWriter writer(Text(file));
        writer.WriteUnitHeader();
    }
    EXPECT_NE(std::string::npos, ReadFileBytes(file).find("IsFeetAndInch:1\r\n"));
}

TEST_F(WritersTest, OpeningReplacesOldContentsAndAMissingFolderFails)
{
    const fs::path file = dataDir() / "old.txt";
    // Longer than the new contents, so a tail would remain if opening did not empty the file.
    WriteFileBytes(file, "a much longer old content\r\n");
    {
        LWFileWriter writer(Text(file));
        writer.WriteInt("K", 1);
    }
    EXPECT_EQ("K:1\r\n", ReadFileBytes(file));

    LWFileWriter writer;
    // Open answers 0 on success and -1 on failure, and it does not create missing folders.
    EXPECT_EQ(-1, writer.Open(Text(dataDir() / "no" / "such" / "f.txt")));
    EXPECT_FALSE(writer.IsOpen());
    writer.WriteInt("K", 1);  // silently skipped
    EXPECT_FALSE(fs::exists(dataDir() / "no"));
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(WritersTest, DimensionsUseTheUsersDecimalSeparatorAndReadBack)
{
    env().locale.decimalSeparator = ',';
    {
        LWFileWriter writer;
        // OpenDataFile takes a bare file name and places it in the data folder.
        ASSERT_EQ(0, writer.OpenDataFile("dims.txt"));
        writer.WriteDimension("K", 12.5);
    }
    EXPECT_EQ("K:12,5\r\n", ReadFileBytes(dataDir() / "dims.txt"));
    LWFileReader reader(Text(dataDir() / "dims.txt"));
    EXPECT_DOUBLE_EQ(12.5, reader.GetDimension("K"));

    // Lengths too long for the rounding are written whole; one with no finite size is left out.
    {
        LWFileWriter writer;
        ASSERT_EQ(0, writer.OpenDataFile("huge.txt"));
        // The largest double is about 1.8e308, so multiplying this value even by 10 would overflow
        // to infinity.
        writer.WriteDimension("Huge", 1e308);
        writer.WriteDimension("Max", -1.7e308);
        writer.WriteDimension("Endless", std::numeric_limits<double>::infinity());
        writer.WriteDimension("NaN", std::nan(""));
    }
    const std::string text = ReadFileBytes(dataDir() / "huge.txt");
    EXPECT_EQ("Huge:1e+308\r\nMax:-1,7e+308\r\n", text);
    LWFileReader huge(Text(dataDir() / "huge.txt"));
    EXPECT_DOUBLE_EQ(1e308, huge.GetDimension("Huge"));
    EXPECT_DOUBLE_EQ(-1.7e308, huge.GetDimension("Max"));
    // The key was never written, so the default comes back.
    EXPECT_DOUBLE_EQ(4, huge.GetDimensionDefault("Endless", 4));
    LWLogger& log = LWLogger::Instance();
    // The NaN line was the last one refused, so its message is the newest entry. The check also
    // protects the index below: with no entries, -1 would turn into a huge size_t.
    ASSERT_GT(log.CountEntries(), 0);
    EXPECT_NE(std::string::npos, log.GetEntry(size_t(log.CountEntries() - 1)).GetText().bytes().find("NaN has no finite size"));
}

TEST_F(WritersTest, FolderBoundFilesResolveInTheirFolders)
{
    fs::create_directories(dataDir() / "Favorites");
    fs::create_directories(dataDir() / "Settings");
    {
        // The class supplies the folder, so the caller passes just a file name.
        LWFavoritesWriter favorites("Door.txt");
        favorites.WriteText("Handle", "Bar");
        LWSettingsWriter settings("S.txt");
        settings.WriteInt("Level", 3);
    }
    EXPECT_EQ("Handle:Bar\r\n", ReadFileBytes(dataDir() / "Favorites" / "Door.txt"));
    // Despite its name, this class reads from Favorites and so is the counterpart of
    // LWFavoritesWriter here.
    LWDefaultsReader favorites("Door.txt");
    EXPECT_TRUE(favorites.GetText("Handle").EqualExact("Bar"));
    LWSettingsReader settings("S.txt");
    EXPECT_EQ(3, settings.GetInt("Level"));

    // A missing file: the reader's access alert, unless alerts are off.
    LWConfigurationsReader configurations("none.txt");
    EXPECT_FALSE(configurations.IsLoaded());
    EXPECT_EQ(1u, alerts().Records().size());
    // The second argument turns the alert off, and a reader made without a name does not alert
    // either, so the count stays at 1.
    LWCamlinkerReader quiet("none.txt", false);
    LWConfigurationsReader empty;
    EXPECT_FALSE(empty.IsLoaded());
    EXPECT_EQ(1u, alerts().Records().size());
}

TEST_F(WritersTest, DialogPreferencesRoundTripWithDefaultsForMissingKeys)
{
    {
        // The fixture creates the settings folder but not Dialogs below it; passing true lets the
        // writer create it.
        DialogPreferencesWriter writer("dP_Test.txt", true);
        ASSERT_TRUE(writer.IsOpen());
        writer.SetText("Name", TXString("Oak"));
        writer.SetText("Plain", "text");
        writer.SetShort("Short", -3);
        writer.SetInt("Int", 42);
        writer.SetLong("Long", 100000);
        writer.SetBool("Bool", false);
        writer.SetDimension("Width", 600);
        writer.SetReal("Real", 0.25);
        writer.SetText("EmptyBool", "");
        // SetText stores any text, so it can plant values that are not proper numbers. GetReal
        // takes the leading number of "12abc", which is 12, and falls back to its default for
        // "abc", which has none.
        writer.SetText("Partial", "12abc");
        writer.SetText("NotANumber", "abc");
    }
    EXPECT_TRUE(fs::exists(settingsDir() / "Dialogs" / "dP_Test.txt"));
    DialogPreferencesReader reader("dP_Test.txt");
    EXPECT_TRUE(reader.GetText("Name", "x").EqualExact("Oak"));
    EXPECT_TRUE(reader.GetText("Missing", "x").EqualExact("x"));
    EXPECT_EQ(-3, reader.GetShort("Short", 0));
    EXPECT_EQ(42, reader.GetInt("Int", 0));
    EXPECT_FALSE(reader.GetBool("Bool", true));
    EXPECT_DOUBLE_EQ(600, reader.GetDimension("Width", 0));
    EXPECT_DOUBLE_EQ(0.25, reader.GetReal("Real", 0));
    EXPECT_DOUBLE_EQ(12, reader.GetReal("Partial", 7));
    EXPECT_DOUBLE_EQ(7, reader.GetReal("NotANumber", 7));
    // An empty value keeps the default.
    EXPECT_FALSE(reader.GetBool("EmptyBool", false));
    // Asked with both defaults, because one alone could not tell a kept default from a fixed
    // answer.
    EXPECT_TRUE(reader.GetBool("EmptyBool", true));
}

TEST_F(WritersTest, DialogPreferencesAreSilentWhenMissingOrUnnamed)
{
    DialogPreferencesReader reader("never-written.txt");
    EXPECT_FALSE(reader.IsLoaded());
    // A reader that loaded nothing can still be asked.
    EXPECT_EQ(5, reader.GetInt("Any", 5));

    DialogPreferencesWriter unnamed("", true);
    EXPECT_FALSE(unnamed.IsOpen());
    // Without folder creation a missing Dialogs folder makes the open fail.
    DialogPreferencesWriter noFolder("x.txt", false);
    // This relies on Dialogs not existing yet. A writer opened earlier in this test with folder
    // creation on would make it and let this open succeed.
    EXPECT_FALSE(noFolder.IsOpen());
    EXPECT_TRUE(alerts().Records().empty());
}
