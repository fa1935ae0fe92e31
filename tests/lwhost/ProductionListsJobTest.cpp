// The user jobs data/CuttingList.uiscript, BoardsList.uiscript and EdgeLists.uiscript, run through lwhost as
// a user runs them: the sample kitchen made (its cabinets take the material set "White" from the document
// presets; KitchenMaterials.uiscript exchanges them to "White" again, which changes nothing), then each list
// command answered and its worksheets exported.

#include "HostFixture.h"

#include <sstream>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

class ProductionListsJobTest : public HostFixture {
protected:
    fs::path user() const { return userDir() / "lists"; }

    // Runs one job on the drawing; the exported worksheets go to `out`.
    void Run(const fs::path& open, std::vector<std::string> commands, const char* script, const fs::path& save,
             const fs::path& out = {})
    {
        HostOptions o = SampleJob(user());
        if (open.empty()) {
            o.actions = {ModuleAction::kLoad};
        } else {
            o.openDrawing = open.string();
            o.commands = std::move(commands);
        }
        o.uiScript = SampleFile(script).string();
        o.uiLog = (userDir() / "ui.log").string();
        if (!save.empty())
            o.saveDrawing = save.string();
        if (!out.empty())
            o.exportWorksheets = out.string();
        std::ostringstream report, err;
        ASSERT_EQ(RunHostJobApart(o, report, err), 0) << err.str() << report.str() << ReadFileBytes(o.uiLog);
    }
    std::string Csv(const fs::path& out, const std::string& sheet)
    {
        const fs::path csv = out / (sheet + ".csv");
        EXPECT_TRUE(fs::exists(out / (sheet + ".xlsx"))) << sheet;
        return fs::exists(csv) ? ReadFileBytes(csv) : std::string("(no " + sheet + ")");
    }
};

TEST_F(ProductionListsJobTest, TheKitchensListsBecomeWorksheets)
{
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    const fs::path white = userDir() / "KitchenWhite.lwd";
    Run({}, {}, "Drawings/Kitchen.uiscript", kitchen);
    Run(kitchen, {"MaterialExchange"}, "KitchenMaterials.uiscript", white);

    // The cutting list: one row per distinct board, sorted by thickness and descending length, the edge
    // codes of its four edges, and the edge-ID block below.
    const fs::path out = userDir() / "Lists";
    Run(white, {"CuttingList"}, "CuttingList.uiscript", userDir() / "Kitchen-lists.lwd", out);
    const std::string cutting = Csv(out, "List (Cutting List) - Kitchen");
    EXPECT_EQ(cutting.rfind("Cutting list,", 0), 0u) << cutting;
    EXPECT_NE(cutting.find("No.,Description,Qty,Finished size"), std::string::npos) << cutting;
    // The backs first (8 thick), then the boards of 19 by descending length: the sides of the tall cabinet
    // and the wardrobe, the sides of the three base cabinets, the wall cabinet's sides.
    EXPECT_NE(cutting.find(",1,720.0,600.0,8.0,"), std::string::npos)
        << "the back of the 600 base cabinet below 720" << cutting;
    EXPECT_NE(cutting.find(",1,720.0,580.0,8.0,"), std::string::npos)
        << "the wall cabinet's back, in the rebates of its sides" << cutting;
    EXPECT_NE(cutting.find(",Chipboard white 19 mm,4,2000.0,552.0,19.0,Chipboard white 19 mm,KA1/KA1//"), std::string::npos)
        << cutting;
    EXPECT_NE(cutting.find(",Chipboard white 19 mm,6,720.0,552.0,19.0,Chipboard white 19 mm,KA1/KA1//"), std::string::npos)
        << "both sides of the three base cabinets" << cutting;
    EXPECT_NE(cutting.find(",Chipboard white 19 mm,2,720.0,350.0,19.0,Chipboard white 19 mm,KA1/KA1//"), std::string::npos)
        << "the wall cabinet's sides" << cutting;
    EXPECT_LT(cutting.find(",8.0,"), cutting.find(",19.0,"));
    EXPECT_LT(cutting.find(",2000.0,552.0,"), cutting.find(",720.0,552.0,"));
    EXPECT_LT(cutting.find(",720.0,552.0,"), cutting.find(",720.0,350.0,"));
    EXPECT_NE(cutting.find("1,,KA1,EB-W2,NB-EB2,2.0,Nordbeschlag"), std::string::npos) << cutting;
    EXPECT_EQ(cutting.find("[ListStart]"), std::string::npos);
    EXPECT_EQ(cutting.find("[Edge"), std::string::npos);

    const fs::path boards = userDir() / "Boards";
    Run(white, {"BoardsList"}, "BoardsList.uiscript", {}, boards);
    const std::string rows = Csv(boards, "List (Boards) - Kitchen");
    EXPECT_NE(rows.find("Chipboard white 19 mm,NB-SP19,Nordbeschlag,6,720.0,552.0,11.20"), std::string::npos) << rows;

    const fs::path edges = userDir() / "Edges";
    Run(white, {"EdgeSingleList", "EdgeTotalList"}, "EdgeLists.uiscript", {}, edges);
    const std::string single = Csv(edges, "List (Edging - Single) - Kitchen");
    // The left sides 720 long (the three base cabinets and the wall cabinet) edged along both long edges.
    EXPECT_NE(single.find("ABS white 2 mm,NB-EB2,Side left,720.0,19,2.0,8"), std::string::npos) << single;
    const std::string total = Csv(edges, "List (Edging - Total) - Kitchen");
    // All six left sides edged along both long edges: 8 x 720 and 4 x 2000, and 10 % waste.
    EXPECT_NE(total.find("ABS white 2 mm,NB-EB2,Side left,19,2.0,13760.0,15136.0"), std::string::npos) << total;
}

// The sample kitchen's first cabinet alone, named as a user types it: the cutting list shows the name as
// text (a name like a formula guarded in the .csv, so that a spreadsheet program does not calculate it; an
// umlaut as the user's character, passed through the host's set and back).
TEST_F(ProductionListsJobTest, ACabinetsNameReachesTheCuttingListAsTyped)
{
    const struct {
        const char* name;
        std::vector<std::string> shown, notShown;
    } cases[] = {
        {"=1+2", {",'=1+2"}, {",3\r\n", ",=1+2"}},
        {"K\xC3\xBC" "che 1", {",K\xC3\xBC" "che 1,"}, {"K\xC3\x9F", "K\xC2\x9F"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string script = ReadFileBytes(SampleFile("Drawings/Kitchen.uiscript"));
        const std::string named = "set 10473 \"Base 1\"";
        ASSERT_NE(script.find(named), std::string::npos);
        script.replace(script.find(named), named.size(), std::string("set 10473 \"") + c.name + "\"");
        ASSERT_NE(script.find("\n# \"Drawers\""), std::string::npos);
        script.erase(script.find("\n# \"Drawers\"")) += "\npalette select all\n";
        const fs::path typed = userDir() / "Typed.uiscript";
        WriteFileBytes(typed, script);
        const fs::path kitchen = userDir() / "Kitchen.lwd";
        fs::remove(kitchen);
        Run({}, {}, typed.string().c_str(), kitchen);
        const fs::path out = userDir() / "Lists";
        fs::remove_all(out);
        Run(kitchen, {"CuttingList"}, "CuttingList.uiscript", {}, out);
        const std::string cutting = Csv(out, "List (Cutting List) - Kitchen");
        for (const std::string& text : c.shown)
            EXPECT_NE(cutting.find(text), std::string::npos) << text << "\n" << cutting;
        for (const std::string& text : c.notShown)
            EXPECT_EQ(cutting.find(text), std::string::npos) << text << "\n" << cutting;
    }
}

// A first start in a user folder whose LWResourcePath.txt names a data folder of its own: the list command
// checks that file before anything else, so it reads that folder's preferences and catalogue, and the
// default data folder is never made.
TEST_F(ProductionListsJobTest, AFirstStartsListReadsTheConfiguredDataFolder)
{
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    Run({}, {}, "Drawings/Kitchen.uiscript", kitchen);

    const fs::path shop = userDir() / "shop";
    fs::create_directories(shop);
    fs::copy(user() / "lw", shop / "lw", fs::copy_options::recursive);
    fs::rename(shop / "lw" / "LW Resources", shop / "Shop Data");
    WriteFileBytes(shop / "lw" / "LWResourcePath.txt",
                   "ResourcePath:" + (shop / "Shop Data").string() + "\r\nDataPath:" + (shop / "lw" / "Data").string() + "\r\n");

    HostOptions o = SampleJob(shop);
    o.openDrawing = kitchen.string();
    o.commands = {"CuttingList"};
    o.uiScript = SampleFile("CuttingList.uiscript").string();
    o.uiLog = "-";
    const fs::path out = userDir() / "ShopLists";
    o.exportWorksheets = out.string();
    std::ostringstream report, err;
    const int rc = RunHostJobApart(o, report, err);
    const std::string transcript = report.str();
    EXPECT_EQ(rc, 0) << err.str() << transcript;
    EXPECT_EQ(transcript.find("Error accessing"), std::string::npos) << transcript;
    EXPECT_FALSE(fs::exists(shop / "lw" / "LW Resources")) << "the default data folder was set up";
    const std::string cutting = Csv(out, "List (Cutting List) - Kitchen");
    EXPECT_NE(cutting.find(",Chipboard white 19 mm,6,720.0,552.0,19.0,"), std::string::npos) << cutting;
}

}  // namespace
