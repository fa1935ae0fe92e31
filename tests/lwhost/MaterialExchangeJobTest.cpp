// The user job data/MaterialExchange.uiscript, run through lwhost as a user runs it: the sample drawing
// data/Drawings/Exchange.uiscript (two cabinets and a wall, all selected) opened, the command
// MaterialExchange answered with the set "Oak" for every part kind except the back.

#include "HostFixture.h"

#include <map>
#include <regex>
#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

// Two jobs run in sequence on one user folder: the first builds a drawing by script, saves it and
// dumps it, and the second opens the saved drawing, runs the exchange and dumps it again.
// BoardsByCabinet turns each dump into a map from cabinet to part kind to board, so that the state
// before and after can be compared. The first job must succeed, or the second has no drawing to
// open.
class MaterialExchangeJobTest : public HostFixture {};

// The board of each part kind in each cabinet's MTPL carriers, read from the dump's payloads.
std::map<std::string, std::map<int, std::string>> BoardsByCabinet(const std::string& dump)
{
    // These are offsets into the decoded bytes; in the hex text each would be twice as large.
    constexpr size_t kArticleAt = 54, kArticleWidth = 50, kPartKindAt = 742;
    std::map<std::string, std::map<int, std::string>> boards;
    std::istringstream in(dump);
    std::string line, cabinet;
    const std::regex plugin("^\\s*#\\d+ plugin \"([^\"]+)\"");
    const std::regex carrier("record=MTPL/\\d+ payload=([0-9A-F]+)");
    std::smatch m;
    while (std::getline(in, line)) {
        // A plugin line sets the cabinet for the carriers that follow, until the next plugin line.
        // Carriers ahead of the first one have no owner and are skipped.
        if (std::regex_search(line, m, plugin))
            cabinet = m[1];
        if (!std::regex_search(line, m, carrier) || cabinet.empty())
            continue;
        const std::string hex = m[1];
        std::string bytes;
        // Two digits make one byte, so "0A" becomes 10. The regex admits hex digits only, which
        // keeps stoi from throwing, and an odd last digit is dropped.
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        // The part kind takes two bytes, so at least 744 are needed. This also keeps the substr
        // for the article within range.
        if (bytes.size() < kPartKindAt + 2)
            continue;
        // Going through c_str() ends the name at its first zero byte, so the padding of the
        // 50-byte field does not reach the comparison.
        const std::string article = bytes.substr(kArticleAt, kArticleWidth).c_str();
        // The high byte comes first: 00 08 gives 8. The uint8_t casts stop a byte of 80 or above
        // from spreading its sign into the other, and int16_t makes FF FF into -1.
        const int kind = int16_t(uint8_t(bytes[kPartKindAt]) << 8 | uint8_t(bytes[kPartKindAt + 1]));
        // A later carrier of the same cabinet and kind replaces the earlier one, so the map holds
        // the last board read.
        boards[cabinet][kind] = article;
    }
    return boards;
}

TEST_F(MaterialExchangeJobTest, TheSelectedCabinetsTakeTheOakBoardsExceptTheBack)
{
    const fs::path drawingScript = fs::path(LW_DATA_FOLDER) / "Drawings" / "Exchange.uiscript";
    const fs::path exchangeScript = fs::path(LW_DATA_FOLDER) / "MaterialExchange.uiscript";
    ASSERT_TRUE(fs::exists(drawingScript));
    ASSERT_TRUE(fs::exists(exchangeScript));
    const fs::path user = userDir() / "exchange";
    const fs::path drawing = userDir() / "Exchange.lwd";

    HostOptions make;
    make.pluginPath = LW_PLUGIN_PATH;
    make.programFolder = LW_DATA_FOLDER;
    make.userFolder = user.string();
    make.actions = {ModuleAction::kLoad};
    make.uiScript = drawingScript.string();
    make.saveDrawing = drawing.string();
    make.dumpDrawing = (userDir() / "before.txt").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(make, out, err), 0) << err.str() << out.str();
    const std::string before = ReadFileBytes(make.dumpDrawing);
    EXPECT_NE(before.find("wall \"Wall-1\" selected"), std::string::npos) << before;

    HostOptions run;
    run.pluginPath = LW_PLUGIN_PATH;
    run.programFolder = LW_DATA_FOLDER;
    run.userFolder = user.string();
    run.openDrawing = drawing.string();
    run.commands = {"MaterialExchange"};
    run.uiScript = exchangeScript.string();
    run.uiLog = (userDir() / "exchange.log").string();
    run.dumpDrawing = (userDir() / "after.txt").string();
    std::ostringstream out2, err2;
    ASSERT_EQ(RunHostJobApart(run, out2, err2), 0) << err2.str() << out2.str();
    const std::string log = ReadFileBytes(run.uiLog);
    EXPECT_NE(log.find("dialog MaterialTauschenDialog \"Change Construction...\""), std::string::npos) << log;
    EXPECT_NE(log.find("row 55 \"Square\" \"Back\" \"MDF-8\""), std::string::npos) << log;

    const std::string after = ReadFileBytes(run.dumpDrawing);
    const auto boardsBefore = BoardsByCabinet(before);
    const auto boards = BoardsByCabinet(after);
    // A fatal check, because at() below throws for a cabinet that is absent.
    ASSERT_EQ(2u, boards.size()) << after;
    for (const char* cabinet : {"Unit-1", "Unit-2"}) {
        const auto& kinds = boards.at(cabinet);
        EXPECT_EQ("EI-19", kinds.at(0)) << cabinet;  // left side
        EXPECT_EQ("EI-19", kinds.at(3)) << cabinet;  // door
        // Equality with the earlier dump shows that the back was left alone. The next check makes
        // that meaningful: had it been MDF-8 from the start, an exchanged back would look the
        // same.
        EXPECT_EQ(boardsBefore.at(cabinet).at(8), kinds.at(8)) << cabinet;  // the back unticked
        EXPECT_NE("MDF-8", kinds.at(8)) << cabinet;  // not the set's back board
    }
    // The wall is left as it was.
    EXPECT_NE(after.find("wall \"Wall-1\" selected from=(0,700) to=(1200,700)"), std::string::npos) << after;
}

}  // namespace
