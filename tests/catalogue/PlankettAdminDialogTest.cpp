#include "ItemOverlaps.h"
#include "UiFixture.h"

#include "catalogue/PlankettAdminDialog.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"

using namespace ui;

namespace {

namespace fs = std::filesystem;

// Rows of the fallback lists: types Herde 1, Oefen 2, Kochfelder 3, Blumen 4; suppliers Miele 99, AEG 88,
// Franke 77, morvane 66; flavours Frontinsertable 1, Countertopinsertable 2, Generic plankett 3.
enum { kBlumenRow = 3, kFrankeRow = 2, kFrontRow = 0, kGenericRow = 2 };
constexpr COLORREF kRed = RGB(255, 0, 0);

// Type, supplier and flavour rows and the three texts a complete record needs.
void Fill(Session& s, int flavourRow, const char* description)
{
    s.select(15, kBlumenRow).select(16, kFrankeRow).select(17, flavourRow);
    s.set(23, description).set(35, "Franke AG").set(37, "F-1");
}

class PlankettAdminDialogTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        fs::create_directories(drawings());
        host().application().activeDocumentPath = NativePath::FromNative((drawings() / "Kitchen.vwx").string());
        hostdoc::HostDrawing empty;
        std::string error;
        ASSERT_TRUE(SaveDrawing(empty, (drawings() / "empty.vwx").string(), error)) << error;
        Host().Resources().CreateSymbolDefinition("Herd", nullptr);
        Host().Resources().CreateSymbolDefinition("Ofen", nullptr);
    }
    fs::path drawings() const { return userDir() / "drawings"; }
    static COLORREF RowColour(Session& s, int row) { return s.control(14)->rows.at(row).cells.at(0).textColor; }
    static PlankettResourceInfos Saved()
    {
        PlankettResourceInfos infos(LWTXStringArray{"DEU", "ENG"});
        infos.LoadFromDocumentFile();
        return infos;
    }
};

}  // namespace

TEST_F(PlankettAdminDialogTest, ValuesAreStoredPerObjectAndLanguage)
{
    driver().expect("PlankettAdminDialog", [](Session& s) {
        EXPECT_FALSE(s.enabled(18));
        EXPECT_FALSE(s.enabled(19));
        EXPECT_FALSE(s.enabled(20));
        EXPECT_EQ(kRed, RowColour(s, 0));
        EXPECT_EQ(kRed, RowColour(s, 1));

        s.select(14, 0);
        EXPECT_TRUE(s.enabled(18));
        EXPECT_TRUE(s.enabled(20));
        Fill(s, kFrontRow, "Gasherd");
        // Blumen has four labels: positions 5 to 10 stay closed.
        EXPECT_EQ("4_A1:", s.control(52)->text.bytes());
        EXPECT_TRUE(s.enabled(65));
        EXPECT_FALSE(s.enabled(66));
        EXPECT_TRUE(s.enabled(38));
        s.set(25, 120.5).tab(50, 2).set(62, "rot").tab(50, 0);

        // The other language: type, supplier and flavour carried over, the rest blank.
        s.select(12, 1);
        EXPECT_EQ(kBlumenRow, s.selected(15));
        EXPECT_EQ(kFrankeRow, s.selected(16));
        EXPECT_EQ("", s.control(23)->text.bytes());
        EXPECT_EQ("", s.control(62)->text.bytes());
        EXPECT_EQ(kRed, RowColour(s, 0));
        s.select(17, kGenericRow);
        EXPECT_FALSE(s.enabled(38));
        Fill(s, kGenericRow, "Gas stove");

        // Choosing another object stores the shown values; then Herd is complete in both languages.
        s.select(14, 1);
        EXPECT_EQ(0u, RowColour(s, 0));
        EXPECT_EQ(kRed, RowColour(s, 1));
        EXPECT_EQ("", s.control(23)->text.bytes());
        s.select(14, 0);
        EXPECT_EQ("Gas stove", s.control(23)->text.bytes());
        s.select(12, 0);
        EXPECT_EQ("Gasherd", s.control(23)->text.bytes());
        EXPECT_EQ("rot", s.control(62)->text.bytes());
        s.ok();
    });
    RunPlankettAdmin();

    const PlankettResourceInfos saved = Saved();
    const PlankettResourceInfo deu = saved.Find("Herd", "DEU");
    EXPECT_EQ(4, deu.type);
    EXPECT_EQ(77, deu.supplier);
    EXPECT_EQ(1, deu.flavour);
    EXPECT_EQ(120.5, deu.sales.cost);
    ASSERT_EQ(10u, deu.attributes.GetSize());
    EXPECT_EQ("rot", deu.attributes[0].bytes());
    EXPECT_EQ(3, saved.Find("Herd", "ENG").flavour);
    EXPECT_EQ("Gas stove", saved.Find("Herd", "ENG").sales.description.bytes());
    bool allLanguages = false, complete = false;
    saved.IsObjectComplete("Ofen", allLanguages, complete);
    EXPECT_FALSE(allLanguages && complete);
}

TEST_F(PlankettAdminDialogTest, CopyPasteAndRename)
{
    Host().Resources().CreateSymbolDefinition("Spuele", nullptr);
    driver().expect("PlankettAdminDialog", [this](Session& s) {
        s.select(14, 0);
        // Copy with no type row: type key 0, and Paste opens.
        s.select(16, kFrankeRow).set(23, "Kopie").click(18);
        EXPECT_TRUE(s.enabled(19));
        s.select(14, 1);
        EXPECT_EQ("", s.control(23)->text.bytes());
        s.click(19);
        EXPECT_EQ("Kopie", s.control(23)->text.bytes());
        EXPECT_EQ(kFrankeRow, s.selected(16));
        EXPECT_EQ(-1, s.selected(15));

        driver().expect("RenameSymbolDialog", [](Session& r) {
            r.set(11, "Herd");
            EXPECT_FALSE(r.enabled(1));
            r.set(11, "Backofen").ok();
        });
        s.click(20);
        EXPECT_EQ("Backofen", s.control(14)->rows.at(1).cells.at(0).text.bytes());
        s.ok();
    });
    RunPlankettAdmin();

    EXPECT_NE(nullptr, Host().Document().GetNamedObject("Backofen"));
    EXPECT_EQ(nullptr, Host().Document().GetNamedObject("Ofen"));
    const PlankettResourceInfos saved = Saved();
    EXPECT_EQ("Kopie", saved.Find("Backofen", "DEU").sales.description.bytes());
    EXPECT_EQ(77, saved.Find("Backofen", "DEU").supplier);
}

TEST_F(PlankettAdminDialogTest, KindSwitchAndCancelStoreNothing)
{
    Host().Resources().CreateTexture("Eiche");
    driver().expect("PlankettAdminDialog", [](Session& s) {
        // The objects' group on the left, the details' group beside it; its type and supplier lists as wide.
        EXPECT_GE(s.control(11)->rect.left, s.control(10)->rect.right);
        EXPECT_EQ(s.control(15)->rect.Width(), s.control(16)->rect.Width());
        // The sales labels stand in one column, each below the one before, each value in the column beside.
        for (int label = 24; label <= 36; label += 2) {
            SCOPED_TRACE(label);
            EXPECT_EQ(s.control(22)->rect.left, s.control(label)->rect.left);
            EXPECT_GE(s.control(label)->rect.top, s.control(label - 2)->rect.bottom);
            EXPECT_EQ(s.control(23)->rect.left, s.control(label + 1)->rect.left);
        }
        EXPECT_EQ("", ItemOverlaps(*s.window()));
        s.select(14, 0).set(23, "vorher");
        s.select(13, 1);
        ASSERT_EQ(1u, s.control(14)->rows.size());
        EXPECT_EQ("Eiche", s.control(14)->rows[0].cells.at(0).text.bytes());
        EXPECT_EQ("", s.control(23)->text.bytes());
        s.set(23, "nachher").ok();
    });
    RunPlankettAdmin();
    PlankettResourceInfos saved = Saved();
    // The object shown before the switch was stored; nothing for the texture.
    EXPECT_EQ("vorher", saved.Find("Herd", "DEU").sales.description.bytes());
    EXPECT_TRUE(saved.Find("Eiche", "DEU").sales.description.IsEmpty());

    driver().expect("PlankettAdminDialog", [](Session& s) { s.select(14, 1).set(23, "weg").cancel(); });
    RunPlankettAdmin();
    EXPECT_TRUE(Saved().Find("Ofen", "DEU").sales.description.IsEmpty());
}

TEST_F(PlankettAdminDialogTest, CreateArchiveBuildsTheKitchenPackage)
{
    driver().expect("PlankettAdminDialog", [](Session& s) {
        s.select(14, 0);
        Fill(s, kGenericRow, "Gasherd");
        s.select(12, 1);
        Fill(s, kGenericRow, "Gas stove");
        s.click(kLayoutThirdButton);
        EXPECT_TRUE(s.ended());
    });
    RunPlankettAdmin();
    const fs::path package = drawings() / "Kitchen";
    EXPECT_EQ(ReadFileBytes(SourceDir() / "tests/fixtures/catalogue/Kitchen.xml"), ReadFileBytes(package / "Kitchen.xml"));
    EXPECT_TRUE(fs::exists(package / "F3T4S77_Kitchen_PLSalesENG.txt"));
    EXPECT_TRUE(fs::exists(package / "T4S77_Kitchen.vwx"));
    EXPECT_TRUE(fs::exists(drawings() / "Kitchen.plx"));
    // One step per type, supplier and language; the bottom line names the language written last.
    const std::string transcript = TranscriptText();
    EXPECT_NE(std::string::npos, transcript.find("progress \"Creating Archive...\" closed: meter 2/2, ")) << transcript;
    EXPECT_NE(std::string::npos, transcript.find("\" \"\" \"Language: ENG\"\n")) << transcript;
}

namespace {

// The sample installation's catalogue drawing, copied so the run writes beside the copy.
class SampleCatalogueDrawingTest : public UiFixture {};

std::vector<std::string> RowTexts(Session& s)
{
    std::vector<std::string> texts;
    for (const ListRow& row : s.control(14)->rows)
        texts.push_back(row.cells.at(0).text.bytes());
    return texts;
}

}  // namespace

TEST_F(SampleCatalogueDrawingTest, ListsEachKindAndPackagesSymbolsWithTheirCompanions)
{
    const fs::path sample = SourceDir() / "data" / "Catalogue";
    const fs::path drawings = userDir() / "drawings";
    fs::create_directories(drawings);
    for (const char* name : {"Kitchen.vwx", "empty.vwx"})
        fs::copy_file(sample / name, drawings / name);
    std::string error;
    ASSERT_TRUE(LoadDrawing(host().drawing(), (drawings / "Kitchen.vwx").string(), error)) << error;
    host().application().activeDocumentPath = NativePath::FromNative((drawings / "Kitchen.vwx").string());

    driver().expect("PlankettAdminDialog", [](Session& s) {
        EXPECT_EQ((std::vector<std::string>{"Herd", "Herd-S", "Ofen"}), RowTexts(s));
        s.select(13, 1);
        EXPECT_EQ((std::vector<std::string>{"Eiche"}), RowTexts(s));
        s.select(13, 2);
        EXPECT_EQ((std::vector<std::string>{"Fliesen", "Fliesen-S"}), RowTexts(s));
        s.select(13, 0).select(14, 0);
        Fill(s, kGenericRow, "Gasherd");
        s.click(kLayoutThirdButton);
    });
    RunPlankettAdmin();

    hostdoc::HostDrawing library;
    ASSERT_TRUE(LoadDrawing(library, (drawings / "Kitchen" / "T4S77_Kitchen.vwx").string(), error)) << error;
    EXPECT_NE(nullptr, library.GetNamedObject("Herd"));
    EXPECT_NE(nullptr, library.GetNamedObject("Herd-S"));
    EXPECT_EQ(nullptr, library.GetNamedObject("Ofen"));
}

// Each sales number shows the chosen object's own value: none carries over to another object.
TEST_F(PlankettAdminDialogTest, EachSalesNumberShowsTheChosenObjectsOwnValue)
{
    const struct {
        int field;
        double typed;
    } fields[] = {{25, 120.5}, {27, 15}, {29, 3}, {33, 2}};  // cost, markup, waste, amount per unit
    std::vector<std::string> other, again;
    driver().expect("PlankettAdminDialog", [&](Session& s) {
        s.select(14, 0);
        Fill(s, kFrontRow, "Gasherd");
        for (const auto& f : fields)
            s.set(f.field, f.typed);
        s.select(14, 1);
        for (const auto& f : fields)
            other.push_back(s.text(f.field).bytes());
        s.select(14, 0);
        for (const auto& f : fields)
            again.push_back(s.text(f.field).bytes());
        s.ok();
    });
    RunPlankettAdmin();
    EXPECT_EQ((std::vector<std::string>{"0", "0", "0", "0"}), other);
    EXPECT_EQ((std::vector<std::string>{"120.5", "15", "3", "2"}), again);
    const PlankettResourceInfos saved = Saved();
    const ResourceSalesInfo herd = saved.Find("Herd", "DEU").sales;
    EXPECT_EQ((std::vector<double>{120.5, 15, 3, 2}), (std::vector<double>{herd.cost, herd.markup, herd.waste, herd.amountPerUnit}));
    const ResourceSalesInfo ofen = saved.Find("Ofen", "DEU").sales;
    EXPECT_EQ((std::vector<double>{0, 0, 0, 0}), (std::vector<double>{ofen.cost, ofen.markup, ofen.waste, ofen.amountPerUnit}));
}
