/*
 * Checks how supplier information travels from a selected library resource to the items of a
 * dialog. The panel asks the dialog for the selected names, reads the supplier id of the first
 * one, and writes back a logo path and the information lines found for that id. A fake dialog
 * records what it is given in maps, so the tests can read the outcome by item number. Others check
 * the text splitting, the choice of the library folder and the handling of a missing or empty
 * file.
 */
#include <map>
#include <string>

#include "CatalogueFixture.h"
#include "database/catalogue/SupplierInfo.h"
#include "database/catalogue/SupplierInfoText.h"

namespace {

// The library browser as the panel sees it.
class FakeBrowser : public SupplierInfoPanel::Dialog {
public:
    bool HasResourceList() override { return hasList; }
    void GetSelectedResourceNames(TXStringArray& names) override { names = selected; }
    TXString GetResourceValue(const TXString& name, const TXString& key) override
    {
        // A name that is not in the map gets an empty id, since the map's index operator adds an
        // empty entry. Keys other than SupplierID give an empty text as well.
        return key == "SupplierID" ? TXString(supplierIds[name.bytes()]) : TXString();
    }
    int16_t GetInfoLineItemCount() override { return lineItems; }
    void SetItemImageFile(int16_t item, const TXString& path) override { images[item] = path.bytes(); }
    void SetItemText(int16_t item, const TXString& text) override { texts[item] = text.bytes(); }

    bool hasList = true;
    TXStringArray selected;
    std::map<std::string, std::string> supplierIds;
    int16_t lineItems = 5;
    std::map<int16_t, std::string> images;
    std::map<int16_t, std::string> texts;
};

TEST(SupplierInfoTextTest, AtMostTenSeparatorsAreCut)
{
    TXStringArray lines;
    std::string text = "0";
    // The separator is the two characters backslash and n, not a line break; the doubled backslash
    // in the source stands for one.
    for (int i = 1; i <= 14; ++i)
        text += "\\n" + std::to_string(i);
    SplitSupplierInfoText(TXString(text), lines);
    // Fifteen numbers have fourteen separators between them. Ten are cut, which gives eleven
    // parts, and the last part keeps the remaining four separators as text.
    ASSERT_EQ(11u, lines.GetSize());
    EXPECT_EQ("9", lines.GetAt(9).bytes());
    EXPECT_EQ("10\\n11\\n12\\n13\\n14", lines.GetAt(10).bytes());

    // An empty text still gives one empty line, and a separator at the end gives an empty last
    // line.
    SplitSupplierInfoText("", lines);
    EXPECT_EQ(1u, lines.GetSize());
    SplitSupplierInfoText("a\\nb\\n", lines);
    ASSERT_EQ(3u, lines.GetSize());
    EXPECT_TRUE(lines.GetAt(2).IsEmpty());
    SplitSupplierInfoText("a\\Nb\nc", lines);
    EXPECT_EQ(1u, lines.GetSize()) << "only backslash and a small n separate";
}

class SupplierInfoTest : public CatalogueFixture {};

TEST_F(SupplierInfoTest, TheMakerLibraryFolderIsTheUsersWhenItExists)
{
    const std::string program = NativePath::FolderFromNative((programDir() / "Libraries/lw").string()).bytes();
    EXPECT_EQ(program, GetMakerLibraryFolder().bytes());
    // The existence of the user's folder is enough to switch; no file has to be in it.
    std::filesystem::create_directories(userDir() / "Libraries/lw");
    EXPECT_EQ(NativePath::FolderFromNative((userDir() / "Libraries/lw").string()).bytes(),
              GetMakerLibraryFolder().bytes());
}

TEST_F(SupplierInfoTest, PanelShowsLogoAndInformationLinesOfTheFirstSelectedResource)
{
    FakeBrowser browser;
    // Two resources with different suppliers are selected; the logo 4713.png below shows that the
    // first one counts.
    browser.selected = TXStringArray({"Bin 40", "Insert 300"});
    browser.supplierIds = {{"Bin 40", "4713"}, {"Insert 300", "4711"}};
    // With five line items starting at 30, the panel may write items 30 to 34, so 35 is the first
    // one it must not touch.
    browser.texts[35] = "untouched";
    SupplierInfoPanel panel(browser);
    panel.ShowSupplier();
    EXPECT_EQ(GetProgramFolder().bytes() + "lindwerk/Vizivud/SupplierLogos/4713.png", browser.images[26]);
    EXPECT_EQ("Holm && Sohn", browser.texts[30]) << "the dialog shows a doubled ampersand as one";
    EXPECT_EQ("Marktplatz 3", browser.texts[31]);
    EXPECT_EQ("01067 Dresden", browser.texts[32]);
    // Items left over after the last line are cleared, so no text of a supplier shown earlier
    // remains.
    EXPECT_EQ("", browser.texts[33]);
    EXPECT_EQ("untouched", browser.texts[35]) << "items beyond the dialog's count are left alone";
    EXPECT_EQ(4, SupplierInfoPanel::GetMaxInfoLineCount());

    // A supplier without a line shows empty lines; no selection gives the default logo.
    browser.selected = TXStringArray({"Other"});
    browser.supplierIds["Other"] = "999";
    panel.ShowSupplier();
    EXPECT_EQ("", browser.texts[30]);
    browser.selected.Clear();
    panel.ShowSupplier();
    EXPECT_EQ(GetProgramFolder().bytes() + "lindwerk/Vizivud/SupplierLogos/11000.png", browser.images[26]);
    // Without a resource list the panel returns an empty id and does not ask for a selection.
    browser.hasList = false;
    EXPECT_TRUE(panel.GetSupplierId().IsEmpty());
}

TEST_F(SupplierInfoTest, OnlyNumericIdsNameALogo)
{
    const std::string logos = GetProgramFolder().bytes() + "lindwerk/Vizivud/SupplierLogos/";
    // The characters either side of the digits ('/' and ':') are not digits.
    for (const char* id : {"", "..\\..\\secret", "47/../11", "4711 ", "-1", "47/1", "47:1"})
        EXPECT_EQ(logos + "11000.png", SupplierInfoPanel::GetLogoPath(id).bytes()) << id;
    for (const char* id : {"4711", "1009", "0", "9"})
        EXPECT_EQ(logos + id + ".png", SupplierInfoPanel::GetLogoPath(id).bytes()) << id;
}

TEST_F(SupplierInfoTest, AMissingFileShowsNothing)
{
    std::filesystem::remove(programDir() / "Libraries/lw/SupplierInfo.txt");
    FakeBrowser browser;
    SupplierInfoPanel panel(browser);
    const TXStringArray lines = panel.GetInfoLines("4711");
    // The result has one empty line and not zero lines, the same as for an empty text.
    ASSERT_EQ(1u, lines.GetSize());
    EXPECT_TRUE(lines.GetAt(0).IsEmpty());
    EXPECT_EQ(0, SupplierInfoPanel::GetMaxInfoLineCount());
    // The missing file is an accepted state, so the user gets no message.
    EXPECT_TRUE(alerts().Records().empty());
}

TEST_F(SupplierInfoTest, AnEmptyFileHasNoInformationLines)
{
    WriteFileBytes(programDir() / "Libraries/lw/SupplierInfo.txt", "");
    EXPECT_EQ(0, SupplierInfoPanel::GetMaxInfoLineCount());
}

}  // namespace
