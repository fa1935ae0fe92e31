// The user job data/PartsExport.uiscript, run through lwhost as a user runs it: the sample kitchen
// (data/Drawings/Kitchen.uiscript, five cabinets, saved with all of them selected) opened, the command
// CuttingListExport answered with "Parts CSV", the complete list and the file "Kitchen parts.csv".

#include "HostFixture.h"

#include <algorithm>
#include <sstream>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

class PartsExportJobTest : public HostFixture {};

TEST_F(PartsExportJobTest, TheSelectedCabinetsPartsGoToTheChosenCsvFile)
{
    const fs::path kitchenScript = SampleFile("Drawings/Kitchen.uiscript");
    const fs::path exportScript = SampleFile("PartsExport.uiscript");
    ASSERT_TRUE(fs::exists(kitchenScript));
    ASSERT_TRUE(fs::exists(exportScript));
    const fs::path user = userDir() / "parts";
    const fs::path kitchen = userDir() / "Kitchen.lwd";

    ASSERT_TRUE(MakeSampleKitchen(user, kitchen));

    HostOptions run = SampleJob(user);
    run.openDrawing = kitchen.string();
    run.commands = {"CuttingListExport"};
    run.uiScript = exportScript.string();
    run.uiLog = (userDir() / "parts.log").string();
    std::ostringstream out2, err2;
    ASSERT_EQ(RunHostJobApart(run, out2, err2), 0) << err2.str() << out2.str();
    const std::string log = ReadFileBytes(run.uiLog);
    EXPECT_NE(log.find("ended: 1 (OK)"), std::string::npos) << log;
    EXPECT_NE(log.find("save file chooser"), std::string::npos) << log;

    // The bare name of the script is a file of the user folder.
    const fs::path written = user / "Kitchen parts.csv";
    ASSERT_TRUE(fs::exists(written)) << log << out2.str();
    const std::string csv = ReadFileBytes(written);
    // The title row, then one row per part: its item (the cabinet's job position) and number, kind, unit,
    // material and article, length and width each in a field of its own, thickness with a decimal comma,
    // count, grain text, the four edges, the groove and the part's label (the sample formula
    // 'P[?PARTNO]-[?MATERIAL]': its number in the cabinet and its article), then the index under which the
    // drawing keeps the cabinet's identifier, and whether the part gets an NC program.
    EXPECT_EQ(csv.rfind("Item;Part;Name;Unit;Material;Article;Length;Width;Thickness;Count;Grain;Edge 1;Edge 2;"
                        "Edge 3;Edge 4;Groove;Part ID;UUID index;NC program\r\n", 0), 0u) << csv;
    // One row per listed part of the five cabinets, cabinet by cabinet: its fittings first (the carcass's
    // wooden pins and connectors, the lock, hinges, runners, the plinth's levellers, plates, clips and pins, the
    // wall cabinet's suspension brackets, rail and caps), then
    // each front with its handle, the carcass (sides,
    // bottom, top, back) and the plinth's boards. The fittings carry their catalogue descriptions; their
    // cutting-list records have no number, so their labels read "P0-".
    const std::string edged = "\"along\";\"EB-W2\";\"EB-W2\";\"\";\"\";;";
    const std::string bare = "\"along\";\"\";\"\";\"\";\"\";;";
    // Fronts are edged all round.
    const std::string allRound = "\"along\";\"EB-W2\";\"EB-W2\";\"EB-W2\";\"EB-W2\";;";
    const std::pair<std::string, const char*> rows[] = {
        // Base 1's carcass pins, the connectors' bolts and the connectors, then its door lock: barrel, case, keeper,
        // key and rosette.
        {"\"1\";14;\"Lockbox\";\"Base 1\";\"Mortise lock 40\";\"LC-1\";0,0;0,0;0,0;1;" + bare, "P0-LC-1"},
        // The keeper the case prescribes, ordered with it.
        {"\"1\";15;\"Lockbox\";\"Base 1\";\"Strike plate 40\";\"LKP-1\";0,0;0,0;0,0;1;" + bare, "P0-LKP-1"},
        {"\"1\";16;\"Lockinsert\";\"Base 1\";\"Folding key\";\"LK-2\";0,0;0,0;0,0;1;" + bare, "P0-LK-2"},
        {"\"1\";1;\"Pin\";\"Base 1\";\"Wooden pin 8 x 35\";\"WP-8x35\";0,0;0,0;0,0;2;" + bare, "P0-WP-8x35"},  // two at a corner
        {"\"1\";5;\"Connector dowel\";\"Base 1\";\"Connector bolt 34\";\"BO-34\";0,0;0,0;0,0;2;" + bare, "P0-BO-34"},  // each connector's bolt
        {"\"1\";9;\"Connector\";\"Base 1\";\"Cam connector 15\";\"CO-15\";0,0;0,0;0,0;2;" + bare, "P0-CO-15"},
        {"\"1\";18;\"Mounting plate\";\"Base 1\";\"Cross mounting plate\";\"MP-K-NB\";0,0;0,0;0,0;2;" + bare, "P0-MP-K-NB"},  // a plate per hinge
        {"\"1\";19;\"Hinge\";\"Base 1\";\"Hinge 110 degrees\";\"HI-110\";0,0;0,0;0,0;2;" + bare, "P0-HI-110"},  // the door on two hinges
        {"\"1\";24;\"Door\";\"Base 1\";\"Chipboard white 19 mm\";\"SP-W19\";716,0;596,0;19,0;1;" + allRound, "P1-SP-W19"},  // that door
        // No handle on it: the lock stands in its place.
        {"\"1\";25;\"Side left\";\"Base 1\";\"Chipboard white 19 mm\";\"SP-W19\";720,0;552,0;19,0;1;" + edged, "P2-SP-W19"},  // 560 drawn, less its face-fixed back
        {"\"1\";29;\"Back\";\"Base 1\";\"MDF raw 8 mm\";\"MDF-8\";720,0;600,0;8,0;1;" + bare, "P6-MDF-8"},
        {"\"1\";30;\"Plinth front\";\"Base 1\";\"Chipboard white 19 mm\";\"SP-W19\";600,0;100,0;19,0;1;" + edged, "P7-SP-W19"},
        {"\"1\";20;\"Legs\";\"Base 1\";\"Leg leveller 80-150\";\"LV-100\";0,0;0,0;0,0;4;" + bare, "P0-LV-100"},  // four levellers
        {"\"Slide\";\"Drawers\";\"Side runner pair 500\";\"SL-500\";0,0;0,0;0,0;1;" + bare, "P0-SL-500"},  // a runner pair
        {"\"Drawer front\";\"Drawers\";\"Chipboard white 19 mm\";\"SP-W19\";796,0;296,0;19,0;1;" + allRound, "P1-SP-W19"},
        {"\"Door\";\"Sink\";\"Chipboard white 19 mm\";\"SP-W19\";716,0;496,5;19,0;1;" + allRound, "P1-SP-W19"},
        // The wall cabinet hangs on its suspension brackets: the rail between them as long as the unit is
        // wide less its sides and 10.
        // The brackets carry their catalogue descriptions as the export writes its texts.
        {"\"4\";3;\"Suspension bracket\";\"Wall 1\";\"Aufh\xE4nger links\";\"SB-L\";0,0;0,0;0,0;1;" + bare, "P0-SB-L"},
        {"\"4\";5;\"Suspension rail\";\"Wall 1\";\"Wall rail 2 m\";\"SR-1\";552,0;0,0;0,0;1;" + bare, "P0-SR-1"},
        // Two caps to a bracket, as its caps' pattern places them.
        {"\"4\";6;\"Suspension cap\";\"Wall 1\";\"Cap right white\";\"SC-R\";0,0;0,0;0,0;2;" + bare, "P0-SC-R"},
        // Its back sits in rebates of its sides, 5 wide, within its drawn depth of 350.
        {"\"4\";22;\"Side left\";\"Wall 1\";\"Chipboard white 19 mm\";\"SP-W19\";720,0;350,0;19,0;1;\"along\";\"EB-W2\";\"EB-W2\";\"\";\"\";5,0;",
         "P14-SP-W19"},
        // Its back lists its rebate: the step 10 wide beside the side (3 deep behind it).
        {"\"4\";26;\"Back\";\"Wall 1\";\"MDF raw 8 mm\";\"MDF-8\";720,0;580,0;8,0;1;\"along\";\"\";\"\";\"\";\"\";10,0;", "P18-MDF-8"},
        // Its framed door: the two stiles through its height, the rails between them and the panel in the
        // opening, in the material set's boards (the members its 20 mm solid wood, the panel the 16 mm board,
        // neither edged), numbered first among the cabinet's parts as a door board is.
        {"\"4\";8;\"Door Frame vert.\";\"Wall 1\";\"Solid wood white lacquered 20 mm\";\"SW-W20\";716,0;60,0;20,0;1;" + bare, "P1-SW-W20"},
        {"\"4\";9;\"Door Frame hor.\";\"Wall 1\";\"Solid wood white lacquered 20 mm\";\"SW-W20\";476,0;60,0;20,0;1;" + bare, "P2-SW-W20"},
        {"\"4\";12;\"Door Panel\";\"Wall 1\";\"Chipboard white 16 mm\";\"SP-W16\";596,0;476,0;16,0;1;" + bare, "P5-SP-W16"},
        // Its beads are numbered among its parts too, after the panel, cut from the design's solid wood.
        {"\"4\";13;\"Front Bead\";\"Wall 1\";\"Solid wood white lacquered 10 mm\";\"SW-W10\";476,0;12,0;10,0;1;" + bare,
         "P6-SW-W10"},
        {"\"Side left\";\"Tall 1\";\"Chipboard white 19 mm\";\"SP-W19\";2000,0;552,0;19,0;1;" + edged, "P14-SP-W19"},
        {"\"Back\";\"Tall 1\";\"MDF raw 8 mm\";\"MDF-8\";2000,0;600,0;8,0;1;" + bare, "P18-MDF-8"}};
    for (const auto& [fields, label] : rows) {
        const std::string row = fields + "\"" + label + "\";\"";
        EXPECT_NE(csv.find(row), std::string::npos) << row << csv;
    }
    // The cabinets' identifiers were registered as they were placed: the first cabinet's is 1, the last's 5.
    // A board gets its NC program; a fitting or a bead, no board to machine, none.
    EXPECT_NE(csv.find("\"SP-W19\";716,0;596,0;19,0;1;" + allRound + "\"P1-SP-W19\";\"1\";\"yes\"\r\n"),
              std::string::npos) << csv;
    EXPECT_NE(csv.find("\"Back\";\"Tall 1\";\"MDF raw 8 mm\";\"MDF-8\";2000,0;600,0;8,0;1;" + bare +
                       "\"P18-MDF-8\";\"5\";\"yes\"\r\n"),
              std::string::npos) << csv;
    EXPECT_NE(csv.find("\"P0-HI-110\";\"1\";\"none\"\r\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("\"P6-SW-W10\";\"4\";\"none\"\r\n"), std::string::npos) << csv;
    // Twelve fronts, eleven handles (Base 1's door carries its lock instead); eight doors on two hinges each, four drawers each on a runner pair.
    auto rowsOf = [&csv](const std::string& name) {
        size_t n = 0;
        for (size_t at = csv.find("\"" + name + "\""); at != std::string::npos; at = csv.find("\"" + name + "\"", at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(11u, rowsOf("Bar handle 128"));
    EXPECT_EQ(8u, rowsOf("Hinge 110 degrees")) << "a row of two hinges per door";
    EXPECT_EQ(8u, rowsOf("Cross mounting plate")) << "a row of two plates per door";
    EXPECT_EQ(4u, rowsOf("Side runner pair 500"));
    EXPECT_EQ(5u, rowsOf("Leg leveller 80-150")) << "the wall cabinet has no plinth";
    // The plinths' pins, and the carcass pins of "Base 1" and "Tall 1", a row per corner each, as their
    // connectors.
    EXPECT_EQ(13u, rowsOf("Wooden pin 8 x 35")) << "the wall cabinet has no plinth pins";
    // The wardrobe's clothes rail on its two bearings.
    EXPECT_EQ(1u, rowsOf("Clothes rail round 25"));
    EXPECT_EQ(1u, rowsOf("Bearing hanging, 80 from top"));
    // The carcass corners' cams of "Base 1" and "Tall 1", each connector row with its bolt row, and the cams
    // of Tall 1's two fixed boards, a row per end, on their DO-S8 bolts.
    EXPECT_EQ(12u, rowsOf("Cam connector 15"));
    EXPECT_EQ(8u, rowsOf("Connector bolt 34"));
    EXPECT_EQ(4u, rowsOf("Dowel S8 single-headed"));
    // The runners are those rows only: their bodies in the drawing (eight, 500 long) are no boards.
    EXPECT_EQ(csv.find("\"SL-500\";500,0;"), std::string::npos) << csv;
    EXPECT_NE(csv.find(";\"Scribe right\";\"Tall 1\";\"Chipboard white 19 mm\";\"SP-W19\";2000,0;40,0;19,0;1;"),
              std::string::npos)
        << "the right scribe of \"Tall 1\", 2000 x 40 x 19\n" << csv;
    // The worktop over the base cabinets: one row of its board, in no item (no cabinet), in the unit it is
    // itself, "Worktop 1".
    EXPECT_NE(csv.find("\"\";1;\"Worktop\";\"Worktop 1\";\"Worktop oak laminate 40 mm\";\"WT-40\";2400,0;610,0;40,0;1;"),
              std::string::npos) << csv;
    // The sink set into it is its fitting, a piece under its unit with no NC program of its own.
    EXPECT_NE(csv.find("\"\";2;\"Worktop accessories\";\"Worktop 1\";\"Sink 800\";\"SK-800\";0,0;0,0;0,0;1;" + bare +
                       "\"\";\"\";\"none\"\r\n"),
              std::string::npos) << csv;
    // The rows: 139 (Base 1's door without its handle), the wall cabinet's two brackets, its rail and two caps, the tall cabinet's scribe, the
    // worktop and its sink, the connectors' bolts and the doors' plates (174), Tall 1's fixed boards' four cam and four
    // bolt rows, the lock's keeper and the wardrobe's 25; the wall cabinet's door is its frame's four members, its
    // panel and eight beads.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 207) << csv;
    // The information alert names the file; no error alert.
    EXPECT_NE(out2.str().find("The Cutting list was exported to"), std::string::npos) << out2.str();
    EXPECT_EQ(out2.str().find("An error occured"), std::string::npos) << out2.str();
    // The hinges are found in their catalogue without a failed statement on the way.
    const std::string runLog = ReadFileBytes(user / "LWLog.txt");
    EXPECT_EQ(runLog.find("SQL error"), std::string::npos) << runLog;
    EXPECT_EQ(out2.str().find("SQL error"), std::string::npos) << out2.str();
}

// data/ProjectExport.uiscript: "Corpora" writes projekt.inf into the chosen folder and, beside it, per
// position a position file, a picture and a material list.
TEST_F(PartsExportJobTest, TheProjectGoesBesideTheChosenProjectFile)
{
    const fs::path user = userDir() / "project";
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    ASSERT_TRUE(MakeSampleKitchen(user, kitchen));
    fs::create_directories(user / "Project");

    HostOptions run = SampleJob(user);
    run.openDrawing = kitchen.string();
    run.commands = {"CuttingListExport"};
    run.uiScript = SampleFile("ProjectExport.uiscript").string();
    run.uiLog = (userDir() / "project.log").string();
    std::ostringstream out2, err2;
    ASSERT_EQ(RunHostJobApart(run, out2, err2), 0) << err2.str() << out2.str();
    const std::string log = ReadFileBytes(run.uiLog);
    const fs::path folder = user / "Project";
    ASSERT_TRUE(fs::exists(folder / "projekt.inf")) << log << out2.str();
    EXPECT_EQ(ReadFileBytes(folder / "projekt.inf").rfind("[DATUM]\r\nErstellt=", 0), 0u);
    size_t lists = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".MOX")
            continue;
        ++lists;
        const fs::path stem = folder / entry.path().stem();
        EXPECT_TRUE(fs::exists(stem.string() + ".txt") && fs::exists(stem.string() + ".BMP")) << stem;
        const std::string mox = ReadFileBytes(entry.path());
        EXPECT_EQ(mox.rfind("BEGIN Materialliste\r\n", 0), 0u) << mox;
        EXPECT_NE(mox.find("  BEGIN Objekt\r\n   Klasse=Platte\r\n"), std::string::npos) << mox;
    }
    EXPECT_GE(lists, 1u) << log;
    EXPECT_EQ(out2.str().find("An error occured"), std::string::npos) << out2.str();
}

// The plan turned by a UI-script line: the export shows its alert and opens no dialog; turned back, the
// same lines export again.
TEST_F(PartsExportJobTest, ARotatedPlanViewShowsTheAlertAndExportsNothing)
{
    const fs::path user = userDir() / "rotated";
    const fs::path kitchen = userDir() / "Kitchen.lwd";
    ASSERT_TRUE(MakeSampleKitchen(user, kitchen));
    const std::string exportLines = ReadFileBytes(SampleFile("PartsExport.uiscript"));
    const fs::path script = user / "rotated.uiscript";
    WriteFileBytes(script, "plan rotation 90\ncommand CuttingListExport\nplan rotation 0\ncommand CuttingListExport\n" +
                               exportLines);

    HostOptions run = SampleJob(user);
    run.openDrawing = kitchen.string();
    run.uiScript = script.string();
    run.uiLog = (userDir() / "rotated.log").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(run, out, err), 0) << err.str() << out.str();
    const std::string log = ReadFileBytes(run.uiLog);
    const size_t alert = log.find("[critical] The cutting list export cannot be run from rotated top/plan views. | "
                                  "Please reset the top/plan view rotation to 0");
    ASSERT_NE(alert, std::string::npos) << log;
    const size_t refused = log.find("command CuttingListExport: result 0", alert);
    const size_t dialog = log.find("dialog ExportSelectDlg");
    ASSERT_NE(refused, std::string::npos) << log;
    EXPECT_GT(dialog, refused) << "no dialog before the plan is turned back";
    EXPECT_EQ(log.find("[critical]", alert + 1), std::string::npos) << log;
    EXPECT_TRUE(fs::exists(user / "Kitchen parts.csv")) << log;
}

}  // namespace
