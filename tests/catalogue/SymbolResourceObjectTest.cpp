// The symbol resource object "LW Symbol Resource" in the headless host, on the sample installation's
// catalogue and libraries: its regeneration, the cascading popups of its palette and its buttons.

#include "SampleCatalogueFixture.h"

#include "host/document/HostDrawing.h"
#include "registration/SymbolResourceObjectEvents.h"
#include "ui/ObjectInfoPalette.h"

namespace {

using namespace SymbolResourceWidget;

class SymbolResourceObjectTest : public SampleCatalogueFixture {
protected:
    void SetUp() override
    {
        SampleCatalogueFixture::SetUp();
        if (IsSkipped())
            return;
        std::vector<PluginComponent> components;
        RegisterTable(RegistrationTable{{SymbolResourceObjectRow()}, {}, {}, {}}, components);
    }

    hostdoc::HostDrawing& d() { return host().drawing(); }
    ui::ObjectInfoPalette& palette() { return userInterface().palette(); }
    void Exec(const char* sql) { SQLiteDB::Instance()->Exec(sql); }

    MCObjectHandle Place(const char* folder = "", const char* file = "", const char* symbol = "")
    {
        MCObjectHandle h = d().CreatePluginObject(kSymbolResourceObjectName, WorldPt(0, 0), 0);
        EXPECT_TRUE(h);
        const MCObjectHandle record = d().GetParametricRecord(h);
        d().SetRecordField(record, 1, folder);
        d().SetRecordField(record, 2, file);
        d().SetRecordField(record, 3, symbol);
        d().ResetObject(h);
        return h;
    }
    std::string Field(MCObjectHandle h, int16_t index) { return d().GetRecordField(d().GetParametricRecord(h), index).bytes(); }
    // What the object holds: "symbol <definition>", "box <w>x<d>x<h>" or what else it is.
    std::string Contents(MCObjectHandle h)
    {
        const MCObjectHandle member = d().FirstMember(h);
        if (!member || d().NextObject(member))
            return "not one member";
        if (d().GetObjectType(member) == ObjectType::kSymbol)
            return "symbol " + d().GetObjectName(d().GetSymbolDefinition(member)).bytes();
        double bottom = 0, top = 0;
        WorldRect box;
        const MCObjectHandle outline = d().FirstMember(member);
        if (d().GetObjectType(member) != ObjectType::kExtrude || !d().GetExtrudeValues(member, bottom, top) || !outline ||
            !d().GetRectangle(outline, box))
            return "type " + std::to_string(d().GetObjectType(member));
        auto n = [](double v) { return std::to_string(int(v)); };
        return "box " + n(box.right - box.left) + "x" + n(box.top - box.bottom) + "x" + n(top - bottom) + " from (" +
               n(box.left) + "," + n(box.top) + ")";
    }
    std::vector<std::string> Entries(int32_t widget)
    {
        std::vector<std::string> texts;
        for (const TXString& t : palette().PopupEntries(widget))
            texts.push_back(t.bytes());
        return texts;
    }
    // Plants an entry that only a refill of the popup takes away.
    void Mark(int32_t widget) { palette().Widget(widget)->data->AsPopup()->AddEntry("mark", "mark"); }
    bool Marked(int32_t widget)
    {
        const std::vector<std::string> texts = Entries(widget);
        return std::find(texts.begin(), texts.end(), "mark") != texts.end();
    }
};

using Strings = std::vector<std::string>;

TEST_F(SymbolResourceObjectTest, TheFieldsSymbolIsPlacedInsideAndAnythingMissingIsThePlaceholderBox)
{
    const std::string box = "box 200x100x200 from (0,0)";
    struct Case {
        const char* folder;
        const char* file;
        const char* symbol;
        std::string contents;
    };
    for (const Case& c : {Case{"", "", "", box},
                          Case{"Waste bins", "O'Brady Fittings", "WB-60", "symbol WB-60"},
                          Case{"Waste bins", "Nobody", "WB-45", box},
                          Case{"Gone", "O'Brady Fittings", "WB-30", box},
                          Case{"Waste bins", "O'Brady Fittings", "WB-999", box},
                          Case{"..", "..", "WB-Twin-60", box}}) {
        const MCObjectHandle h = Place(c.folder, c.file, c.symbol);
        EXPECT_EQ(c.contents, Contents(h)) << c.folder << " / " << c.file << " / " << c.symbol;
    }
    EXPECT_TRUE(d().GetNamedObject("WB-60")) << "imported into the drawing";
    EXPECT_FALSE(d().GetNamedObject("WB-Twin-60")) << "no library path out of the library folder";
}

TEST_F(SymbolResourceObjectTest, PopupsCascadeFromTheFolderAndTheFileRefillsOnlyTheSymbols)
{
    // A second supplier of cutlery inserts, from the library of "Holm & Sohn".
    Exec("INSERT INTO frontinsertables (id, supplier, type) VALUES ('CI-Oak-600', 4713, 1)");
    const MCObjectHandle h = Place();
    palette().SelectObjects({h});
    EXPECT_EQ((Strings{"Cutlery inserts", "Waste bins", "Spice racks", "Appliances"}), Entries(kFolder));
    EXPECT_EQ((Strings{"Nordbeschlag", "Holm & Sohn"}), Entries(kFile));
    EXPECT_EQ((Strings{"CI-300", "CI-600"}), Entries(kSymbol));
    EXPECT_EQ("Cutlery inserts", Field(h, 1)) << "each field takes its popup's first entry";
    EXPECT_EQ("CI-300", Field(h, 3));
    EXPECT_EQ("symbol CI-300", Contents(h)) << "and the object shows what its fields name";

    Mark(kFolder);
    ASSERT_TRUE(palette().ChoosePopup(kFolder, "Waste bins"));
    EXPECT_TRUE(Marked(kFolder)) << "the folder popup is not refilled";
    EXPECT_EQ((Strings{"O'Brady Fittings"}), Entries(kFile));
    EXPECT_EQ((Strings{"WB-O'Brady-40", "WB-60"}), Entries(kSymbol));
    EXPECT_EQ("O'Brady Fittings", Field(h, 2));
    EXPECT_EQ("WB-O'Brady-40", Field(h, 3));
    EXPECT_EQ("symbol WB-O'Brady-40", Contents(h));

    ASSERT_TRUE(palette().ChoosePopup(kFolder, "Cutlery inserts"));
    ASSERT_TRUE(palette().ChoosePopup(kSymbol, "CI-600"));
    Mark(kFolder);
    Mark(kFile);
    ASSERT_TRUE(palette().ChoosePopup(kFile, "Holm & Sohn"));
    EXPECT_TRUE(Marked(kFolder));
    EXPECT_TRUE(Marked(kFile)) << "another file refills only the symbols";
    EXPECT_EQ((Strings{"CI-Oak-600"}), Entries(kSymbol));
    EXPECT_EQ("CI-Oak-600", Field(h, 3));
    EXPECT_EQ("Cutlery inserts", Field(h, 1));
    EXPECT_EQ("symbol CI-Oak-600", Contents(h));

    ASSERT_TRUE(palette().ChoosePopup(kSymbol, "CI-Oak-600"));
    EXPECT_TRUE(Marked(kFile)) << "a symbol refills nothing";
}

TEST_F(SymbolResourceObjectTest, AnEmptyTableGivesEmptyPopupsAndTheBox)
{
    Exec("DELETE FROM frontinsertables");
    const MCObjectHandle h = Place();
    palette().SelectObjects({h});
    for (int32_t popup : {kFolder, kFile, kSymbol}) {
        ASSERT_TRUE(palette().Widget(popup)->data) << popup;
        EXPECT_TRUE(Entries(popup).empty()) << popup;
    }
    EXPECT_EQ("", Field(h, 1));
    EXPECT_EQ("box 200x100x200 from (0,0)", Contents(h));
}

TEST_F(SymbolResourceObjectTest, ButtonsWithoutNewsAndTheShopPage)
{
    const MCObjectHandle h = Place("Waste bins", "O'Brady Fittings", "WB-60");
    palette().SelectObjects({h});
    Strings buttons;
    for (const WidgetDefinition* w : palette().Widgets())
        if (w->kind == WidgetKind::kButton)
            buttons.push_back(w->text.bytes());
    EXPECT_EQ((Strings{"Others...", "Plankett...", "Download..."}), buttons) << "no news, no \"News...\"";
    EXPECT_TRUE(palette().Widget(kShop)->enabled);
    ASSERT_TRUE(palette().Click(kShop));
    ASSERT_EQ(1u, env().shellRequests.size());
    EXPECT_EQ("https://shop.example.com/plankett/", env().shellRequests[0]);
}

TEST_F(SymbolResourceObjectTest, WithNewsTheNewsButtonOpensTheShopPage)
{
    Exec("INSERT INTO shopnewscache (date, title, url, details) VALUES ('2026-12-01T10:00', 'Racks', '', '')");
    const MCObjectHandle h = Place();
    palette().SelectObjects({h});
    ASSERT_TRUE(palette().Widget(kNews));
    EXPECT_EQ("News...", palette().Widget(kNews)->text.bytes());
    ASSERT_TRUE(palette().Click(kNews));
    ASSERT_EQ(1u, env().shellRequests.size());
    EXPECT_EQ("https://shop.example.com/plankett/", env().shellRequests[0]);
}

TEST_F(SymbolResourceObjectTest, OthersChoosesTheSymbolInTheChooserAndCancelChangesNothing)
{
    const MCObjectHandle h = Place("Waste bins", "O'Brady Fittings", "WB-60");
    palette().SelectObjects({h});
    driver().expect("VedoDudazoDialog", [&](ui::Session& s) { s.cancel(); });
    ASSERT_TRUE(palette().Click(kOthers));
    EXPECT_EQ("WB-60", Field(h, 3));

    driver().expect("VedoDudazoDialog", [&](ui::Session& s) {
        s.select(12, TXString("Spice racks"));
        s.select(14, TXString("SR-150"));
        s.ok();
    });
    ASSERT_TRUE(palette().Click(kOthers));
    EXPECT_EQ("Spice racks", Field(h, 1));
    EXPECT_EQ("Holm & Sohn", Field(h, 2));
    EXPECT_EQ("SR-150", Field(h, 3));
    EXPECT_EQ("symbol SR-150", Contents(h));
    EXPECT_EQ((Strings{"SR-150"}), Entries(kSymbol)) << "the popups follow the choice";
}

}  // namespace
