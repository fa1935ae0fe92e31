/*
 * Checks that the workshop preferences survive the way through their text file, where a tab parts
 * key and value. The writer puts out its keys in a fixed order, set or not. The reader fills a
 * record the caller has made and changes just the values it finds, so defaults or earlier values
 * remain for a missing key or a missing file. The remaining tests cover what the record derives
 * itself: currency affixes from the locale, font ids from names, and size titles by index.
 */
#include "SettingsFixture.h"

#include <algorithm>

#include "core/settings/WorkshopPreferences.h"

namespace fs = std::filesystem;

class WorkshopPreferencesTest : public SettingsFixture {
protected:
    // The reader and the writer are not given this path; they must arrive at it from the program
    // folders.
    fs::path File() const { return dataDir() / "Settings" / "WorkshopPreferences.txt"; }
};

TEST_F(WorkshopPreferencesTest, WrittenPreferencesReadBackTheSame)
{
    fs::create_directories(dataDir() / "Settings");
    WorkshopPreferences written;
    written.SetBoardLengthAdd(10.5);
    // One decimal more than the file keeps, so it comes back rounded up to 0.123457.
    written.SetEdgingLengthAdd(0.1234567);
    written.SetVATSalesTax(19);
    written.SetListFontSize(8);
    written.SetSizeForMaterialsRequired(3);
    written.SetListFont("Verdana");
    written.SetSizeTitle(0, "Finished");
    written.SetSizeTitle(3, "Raw");
    written.SetCuttingListHeight(640);
    written.SetCupDistance(4.5);
    written.SetProfactoExport(true);
    written.SetBatchPresetFolder("C:\\Presets\\Library\\");
    WorkshopPreferencesWriter().WritePreferences(written);

    const std::string bytes = ReadFileBytes(File());
    // Position 0 means that nothing, not even a heading, comes before the first key. A number that
    // was never set is still written, as 0.000000.
    EXPECT_EQ(0u, bytes.find("Board Length Add:\t10.500000\r\nBoard Width Add:\t0.000000\r\n"));
    // Title indexes start at 0 and the keys at 1, so index 3 is written as Size4. Titles that were
    // not set keep their lines, with no value.
    EXPECT_NE(std::string::npos, bytes.find("\r\nSize1:\tFinished\r\nSize2:\t\r\nSize3:\t\r\nSize4:\tRaw\r\n"));
    EXPECT_NE(std::string::npos, bytes.find("\r\nAutoImport:\t0\r\nProfactoImport:\t0\r\nProfactoExport:\t1\r\nBatchPresetFolder:\tC:\\Presets\\Library\\\r\n"));
    EXPECT_EQ(39, std::count(bytes.begin(), bytes.end(), '\n'));

    WorkshopPreferences read;
    read.SetProfactoImport(true);  // a value the file overwrites
    WorkshopPreferencesReader().Read(read);
    EXPECT_DOUBLE_EQ(10.5, read.GetBoardLengthAdd());
    EXPECT_DOUBLE_EQ(0.123457, read.GetEdgingLengthAdd());  // six decimals
    EXPECT_DOUBLE_EQ(19, read.GetVATSalesTax());
    EXPECT_EQ(8, read.GetListFontSize());
    EXPECT_EQ(3, read.GetSizeForMaterialsRequired());
    EXPECT_TRUE(read.GetListFont().EqualExact("Verdana"));
    EXPECT_TRUE(read.GetSizeTitle(0).EqualExact("Finished"));
    EXPECT_TRUE(read.GetSizeTitle(3).EqualExact("Raw"));
    EXPECT_EQ(640, read.GetCuttingListHeight());
    EXPECT_DOUBLE_EQ(4.5, read.GetCupDistance());
    EXPECT_FALSE(read.GetProfactoImport());
    EXPECT_TRUE(read.GetProfactoExport());
    EXPECT_TRUE(read.GetBatchPresetFolder().EqualExact("C:\\Presets\\Library\\"));
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(WorkshopPreferencesTest, OldGermanKeysAndLooseSizeKeysAreRead)
{
    // These lines have no colon after the older keys, and one number has a decimal comma. The
    // comment line and the unknown key must be passed over without stopping the read.
    WriteFileBytes(File(),
                   "# comment\r\n"
                   "Zugabe Platten Laenge\t3,5\r\n"
                   "SCHRIFTART LISTEN\tCourier New\r\n"
                   "Materialbedarf (Mass 1-4)\t2\r\n"
                   "Mass 2 (Fertigmass ohne Kanten)\tNet\r\n"
                   "Unknown Key:\t99\r\n"
                   "MWST\t7\r\n"
                   "VAT Sales Tax:\t16\r\n"
                   "AutoImport:\t0.5\r\n");
    WorkshopPreferences prefs;
    WorkshopPreferencesReader().Read(prefs);
    EXPECT_DOUBLE_EQ(3.5, prefs.GetBoardLengthAdd());
    EXPECT_TRUE(prefs.GetListFont().EqualExact("Courier New"));
    EXPECT_EQ(2, prefs.GetSizeForMaterialsRequired());
    // The number in "Mass 2" counts from 1, so it fills index 1.
    EXPECT_TRUE(prefs.GetSizeTitle(1).EqualExact("Net"));
    // "MWST" and "VAT Sales Tax:" set the same value, so the 7 read first is replaced by 16.
    EXPECT_DOUBLE_EQ(16, prefs.GetVATSalesTax());  // the last line of a key wins
    // 0.5 counts as set. Cutting it to a whole number first would give 0 and turn the flag off.
    EXPECT_TRUE(prefs.GetAutoImport());
    // Settings the file lacks keep their documented defaults.
    EXPECT_DOUBLE_EQ(WorkshopDefaults::kCupDistance, prefs.GetCupDistance());
    EXPECT_EQ(WorkshopDefaults::kHeaderFontSize, prefs.GetHeaderFontSize());
    EXPECT_DOUBLE_EQ(WorkshopDefaults::kColumnWidthFactor, prefs.GetColumnWidth());
}

TEST_F(WorkshopPreferencesTest, AMissingFileAlertsAndKeepsTheRecord)
{
    WorkshopPreferences prefs;
    // Set before the read to show that a failed read does not reset the record.
    prefs.SetDiscount(3);
    WorkshopPreferencesReader().Read(prefs);
    EXPECT_DOUBLE_EQ(3, prefs.GetDiscount());
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_TRUE(alerts().Records()[0].text.Contains("WorkshopPreferences.txt"));
}

TEST_F(WorkshopPreferencesTest, CurrencyAffixesFollowTheLocale)
{
    env().locale.currencySymbol = "EUR";
    struct Case {
        int position;
        const char* prefix;
        const char* suffix;
    };
    // The codes are those of the Windows locale setting: an odd code puts the symbol after the
    // amount, and 2 and 3 add a space between them. Code 3 therefore gives the suffix " EUR".
    const Case cases[] = {{0, "EUR", ""}, {1, "", "EUR"}, {2, "EUR ", ""}, {3, "", " EUR"}};
    for (const Case& c : cases) {
        env().locale.currencyPositiveFormat = c.position;
        // The record is made after the locale is changed, so the check holds whether the affixes
        // are taken at construction or on each call.
        WorkshopPreferences prefs;
        EXPECT_TRUE(prefs.GetCurrencyPrefix().EqualExact(c.prefix)) << c.position;
        EXPECT_TRUE(prefs.GetCurrencySuffix().EqualExact(c.suffix)) << c.position;
    }
}

TEST_F(WorkshopPreferencesTest, SizeTitlesAndFontsByIndexAndName)
{
    WorkshopPreferences prefs;
    for (int n = 0; n < 4; ++n)
        prefs.SetSizeTitle(n, TXString::FromInt(n + 1));
    // Valid indexes run from 0 to 3. A write outside them is dropped, while a read outside them,
    // as with 7 below, falls back to the title at index 0.
    prefs.SetSizeTitle(4, "ignored");
    prefs.SetSizeTitle(-1, "ignored");
    EXPECT_TRUE(prefs.GetSizeTitle(1).EqualExact("2"));
    EXPECT_TRUE(prefs.GetSizeTitle(3).EqualExact("4"));
    EXPECT_TRUE(prefs.GetSizeTitle(0).EqualExact("1"));
    EXPECT_TRUE(prefs.GetSizeTitle(7).EqualExact("1"));

    prefs.SetListFont("arial");
    prefs.SetHeaderFont("No Such Font");
    EXPECT_EQ(1, prefs.GetListFontID());
    // A name that matches no font gives -1, so a caller must check the id before using it as an
    // index.
    EXPECT_EQ(-1, prefs.GetHeaderFontID());
}

TEST_F(WorkshopPreferencesTest, TheSampleInstallationHoldsEveryKey)
{
    // copy_file does not create the folder of its target.
    fs::create_directories(dataDir() / "Settings");
    fs::copy_file(SourceDir() / "data" / "lindwerk" / "lw" / "LW Resources" / "Settings" / "WorkshopPreferences.txt",
                  File());
    // Reading the sample and writing it again gives the same bytes: every key is there, in order.
    const std::string sample = ReadFileBytes(File());
    WorkshopPreferences prefs;
    WorkshopPreferencesReader().Read(prefs);
    // This writes over the copy, so its bytes had to be taken beforehand.
    WorkshopPreferencesWriter().WritePreferences(prefs);
    EXPECT_EQ(sample, ReadFileBytes(File()));
    KAPreferences file;
    EXPECT_TRUE(file.FindLine("Cup Distance:"));
}
