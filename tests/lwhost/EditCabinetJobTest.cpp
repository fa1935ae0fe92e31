// The user job data/EditCabinet.uiscript, run through lwhost as a user runs it: a cabinet placed, edited in
// its main dialog (wider, insertion point moved, its interior through "Case...", the scribes and fittings
// dialogs opened) and opened again by a double click and cancelled; the context menu's plinth on two
// cabinets, a symbol of one, and the type's preferences.

#include "HostFixture.h"

#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class EditCabinetJobTest : public HostFixture {};

TEST_F(EditCabinetJobTest, TheMainDialogWidensTheCabinetMovesItsInsertionPointAndCancelChangesNothing)
{
    const fs::path script = fs::path(LW_DATA_FOLDER) / "EditCabinet.uiscript";
    ASSERT_TRUE(fs::exists(script));
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "edit").string();
    options.actions = {ModuleAction::kLoad};
    options.uiScript = script.string();
    options.uiLog = (userDir() / "edit.log").string();
    options.uiPictures = (userDir() / "pictures").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string text = ReadFileBytes(options.uiLog);

    // The dialog of an existing plug-in object: "Change" and an enabled "Change all"; the first run ends
    // with OK, the second with Cancel.
    EXPECT_NE(text.find("dialog MainDialogNew template 11217"), std::string::npos) << text;
    EXPECT_NE(text.find("    button 9651 \"Change all\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("    button 1 \"Change\"\n"), std::string::npos) << text;
    EXPECT_LT(text.find("ended: 1 (OK)"), text.find("ended: 2 (cancel)"));
    EXPECT_NE(text.find("ended: 2 (cancel)"), std::string::npos);
    EXPECT_NE(text.find("undo step \"Edit Unit\" (kind 21)"), std::string::npos) << text;

    // "Case...": the interior dialog with its five pages; the middle hole row shown after its click, the
    // connector dialog confirmed; "Scribes..." and "Fittings..." opened and cancelled. Each has its pictures.
    const size_t inside = text.find("dialog InsideDialogNew template 11206 \"Case...\"");
    ASSERT_NE(inside, std::string::npos) << text;
    const size_t scribes = text.find("dialog FillingsDialogLW template 11184", inside);
    const size_t fittings = text.find("dialog AlleBeschlaegeDialog \"Used Fittings...\"", inside);
    ASSERT_NE(scribes, std::string::npos) << text;
    ASSERT_NE(fittings, std::string::npos) << text;
    EXPECT_NE(text.find("ended: 2 (cancel)", scribes), std::string::npos);
    EXPECT_LT(text.find("ended: 2 (cancel)", fittings), text.find("dialog MainDialogNew", fittings));
    const std::string interior = text.substr(inside, scribes - inside);
    EXPECT_NE(interior.find("edit 9487 \"0\" hidden"), std::string::npos) << interior;
    EXPECT_NE(interior.find("edit 9487 \"0\"\n"), std::string::npos) << "the middle row on\n" << interior;
    EXPECT_NE(interior.find("dialog VerbinderDialog \"Connectors...\""), std::string::npos) << interior;
    for (const char* picture : {"2-InsideDialogNew-opened.png", "2-InsideDialogNew-closed.png",
                                "4-FillingsDialogLW-opened.png", "5-AlleBeschlaegeDialog-opened.png"})
        EXPECT_TRUE(fs::exists(fs::path(options.uiPictures) / picture)) << picture;

    // "Plinth..." on two selected cabinets rebuilds both after OK; "Save As Symbol..." takes the user's
    // name; the type's preferences end with OK and give new cabinets a width of 500.
    const size_t plinth = text.find("dialog PlinthDialogLW template 11233");
    ASSERT_NE(plinth, std::string::npos) << text;
    EXPECT_NE(text.find("object event regenerate of \"Unit-2\"", plinth), std::string::npos) << text;
    EXPECT_NE(text.find("dialog KMPIOSymbolNameDialog"), std::string::npos) << text;
    EXPECT_NE(text.find("answer of preferences: -4"), std::string::npos) << text;
    EXPECT_NE(out.str().find("symboldef \"Tall unit\""), std::string::npos);
    EXPECT_TRUE(std::regex_search(out.str(), std::regex("format \"LW KM PIO\" parametric field1=\"Name\":4=\"Unit\" "
                                                        "field2=\"Width\":7=\"500\"")));

    // The dump: 900 wide, still 720 high (the cancelled 800 is not kept), insertion point 2 in the
    // parameters and in the carcass record, and the object moved from the front left bottom corner to the
    // front right top one, by the width and the height, so that the cabinet stays where it stood.
    const std::string dump = out.str().substr(out.str().find("drawing:\n"));
    EXPECT_NE(dump.find("record of=#"), std::string::npos);
    EXPECT_TRUE(std::regex_search(dump, std::regex("record of=#\\d+ 1=\"Unit\" 2=\"900\" 3=\"720\" 4=\"560\" 5=\"k\" 6=\"2\"")))
        << dump;
    EXPECT_NE(dump.find("plugin \"Unit-1\" selected matrix=1,0,0,-0,1,0,0,0,1,900,0,720"), std::string::npos) << dump;
    std::smatch boxx;
    ASSERT_TRUE(std::regex_search(dump, boxx, std::regex("record=BOXX/219 payload=([0-9A-F]+)")));
    const std::string payload = boxx[1];
    // Width 900, height 720 and depth 560 as big-endian doubles, then the bottom thickness, ten flag bytes,
    // a reserved word, the size mode 1 and the insertion point 2 ("Einfuegepunkt").
    EXPECT_TRUE(std::regex_search(payload, std::regex("408C200000000000" "4086800000000000" "4081800000000000"
                                                      "[0-9A-F]{16}[0-9A-F]{20}0000" "0001" "0002")))
        << payload;
    // The four carcass corners hold the cam connector CO-C: in the first cabinet, in the second, which took
    // them with the interior from "Case..." on both (not with "Plinth...", which carries only the plinth's
    // fittings), and in the first one's copy in the symbol "Tall unit". The second keeps its own size.
    const auto connectors = [](const std::string& part) {
        size_t n = 0;
        const std::regex fitting("record=BESL/\\d+ payload=[0-9A-F]*434F2D43");
        for (auto it = std::sregex_iterator(part.begin(), part.end(), fitting); it != std::sregex_iterator(); ++it)
            ++n;
        return n;
    };
    const size_t second = dump.find("plugin \"Unit-2\"");
    const size_t symbol = dump.find("symboldef \"Tall unit\"");
    ASSERT_NE(second, std::string::npos) << dump;
    ASSERT_NE(symbol, std::string::npos) << dump;
    const std::string secondPart = dump.substr(second, dump.find("\n  #", second) - second);
    EXPECT_EQ(4u, connectors(dump.substr(0, second))) << dump;
    EXPECT_EQ(4u, connectors(secondPart)) << dump;
    EXPECT_EQ(4u, connectors(dump.substr(symbol))) << dump;
    EXPECT_NE(secondPart.find("1=\"Unit\" 2=\"600\" 3=\"720\" 4=\"560\""), std::string::npos) << secondPart;
    const size_t carried = text.find("dialog InsideDialogNew template 11206", inside + 1);
    ASSERT_NE(carried, std::string::npos) << text;
    EXPECT_LT(text.find("object event regenerate of \"Unit-2\"", carried), plinth) << text;
}

}  // namespace
