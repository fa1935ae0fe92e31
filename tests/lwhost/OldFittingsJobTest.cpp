// The user job data/OldFittings.uiscript, run through lwhost as a user runs it: the sample drawing whose
// cabinet holds fittings of record version 218 (data/Drawings/OldFittings.txt: lwlibgen rewrites the fittings
// of the cabinet that data/Drawings/OldFittingsCabinet.uiscript draws) opened and the cabinet reset.

#include "HostFixture.h"

#include <cstdlib>
#include <regex>
#include <sstream>
#include <vector>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class OldFittingsJobTest : public HostFixture {};

struct StoredFitting {
    int version = 0;
    int32_t id = 0;
    std::string article, profile, orderNumber, supplier;
};

// The fitting records of the dump's payloads, with the texts the test looks at.
std::vector<StoredFitting> FittingsOf(const std::string& dump)
{
    constexpr size_t kIdAt = 26, kArticleAt = 54, kProfileAt = 933, kOrderNumberAt = 1061, kSupplierAt = 1093;
    constexpr size_t kTextWidth = 32;
    std::vector<StoredFitting> found;
    const std::regex record("record=BESL/(\\d+) payload=([0-9A-F]+)");
    for (auto it = std::sregex_iterator(dump.begin(), dump.end(), record); it != std::sregex_iterator(); ++it) {
        const std::string hex = (*it)[2];
        std::string bytes;
        for (size_t i = 0; i + 1 < hex.size(); i += 2)
            bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        auto text = [&](size_t at) {
            return bytes.size() >= at + kTextWidth ? std::string(bytes.substr(at, kTextWidth).c_str()) : std::string();
        };
        StoredFitting f;
        f.version = std::stoi((*it)[1]);
        for (size_t i = 0; i < 4 && kIdAt + i < bytes.size(); ++i)
            f.id = int32_t(uint32_t(f.id) << 8 | uint8_t(bytes[kIdAt + i]));
        f.article = text(kArticleAt);
        f.profile = text(kProfileAt);
        f.orderNumber = text(kOrderNumberAt);
        f.supplier = text(kSupplierAt);
        found.push_back(f);
    }
    return found;
}

const StoredFitting* Find(const std::vector<StoredFitting>& fittings, const std::string& article)
{
    for (const StoredFitting& f : fittings)
        if (f.article == article)
            return &f;
    return nullptr;
}

TEST_F(OldFittingsJobTest, TheResetCabinetTakesTheSuccessorsAndReportsTheArticleOfTwoSuppliers)
{
    const fs::path data = LW_DATA_FOLDER;
    const fs::path user = userDir() / "fittings";
    const fs::path cabinet = userDir() / "OldFittingsCabinet.lwd";
    const fs::path sample = userDir() / "OldFittings.lwd";

    // The sample drawing as the build makes it: the cabinet drawn, then its fittings rewritten.
    HostOptions make;
    make.pluginPath = LW_PLUGIN_PATH;
    make.programFolder = LW_DATA_FOLDER;
    make.userFolder = (userDir() / "make").string();
    make.actions = {ModuleAction::kLoad};
    make.uiScript = (data / "Drawings" / "OldFittingsCabinet.uiscript").string();
    make.saveDrawing = cabinet.string();
    std::ostringstream makeOut, makeErr;
    ASSERT_EQ(RunHostJobApart(make, makeOut, makeErr), 0) << makeErr.str() << makeOut.str();
    const std::string rewrite = std::string("\"") + LW_LWLIBGEN_PATH + "\" --stored-fittings \"" +
                                (data / "Drawings" / "OldFittings.txt").string() + "\" \"" + cabinet.string() +
                                "\" \"" + sample.string() + "\"";
    ASSERT_EQ(std::system(rewrite.c_str()), 0) << rewrite;

    HostOptions before;
    before.pluginPath = LW_PLUGIN_PATH;
    before.programFolder = LW_DATA_FOLDER;
    before.userFolder = user.string();
    before.openDrawing = sample.string();
    before.actions = {ModuleAction::kLoad};
    before.dumpDrawing = (userDir() / "before.txt").string();
    std::ostringstream beforeOut, beforeErr;
    ASSERT_EQ(RunHostJobApart(before, beforeOut, beforeErr), 0) << beforeErr.str() << beforeOut.str();
    const std::vector<StoredFitting> stored = FittingsOf(ReadFileBytes(before.dumpDrawing));
    ASSERT_EQ(3u, stored.size());
    for (const StoredFitting& f : stored)
        EXPECT_EQ(218, f.version) << f.article;
    ASSERT_TRUE(Find(stored, "A17") && Find(stored, "SL-450") && Find(stored, "HI-155"));

    HostOptions run;
    run.pluginPath = LW_PLUGIN_PATH;
    run.programFolder = LW_DATA_FOLDER;
    run.userFolder = user.string();
    run.openDrawing = sample.string();
    run.actions = {ModuleAction::kLoad};
    run.uiScript = (data / "OldFittings.uiscript").string();
    run.uiLog = (userDir() / "fittings.log").string();
    run.dumpDrawing = (userDir() / "after.txt").string();
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(run, out, err), 0) << err.str() << out.str();

    // One alert for the unit (beside the first start's notice that the catalogue database is made): the
    // article two suppliers sell, and no article missing.
    const std::string log = ReadFileBytes(run.uiLog);
    const std::string alert = "alert [critical] The supplier of some fittings of this unit cannot be determined. | "
                              "Please check and update all fitting assignments and favorites.";
    EXPECT_NE(log.find(alert), std::string::npos) << log;
    EXPECT_EQ(log.find("alert [critical]"), log.rfind("alert [critical]")) << "one alert per unit read\n" << log;
    EXPECT_EQ(std::string::npos, log.find("discontinued")) << log;
    const std::string runLog = ReadFileBytes(user / "LWLog.txt");
    EXPECT_NE(runLog.find("Failed update of fitting: HI-155 - multiple suppliers"), std::string::npos) << runLog;
    EXPECT_EQ(std::string::npos, runLog.find("Hinge: A17")) << "A17 has its successor\n" << runLog;

    // Written back at version 225: A17 is HI-110 with its one supplier, the runner has its drawer-side
    // profile. HI-155 is read again by the reset the rewrite asks for; a record of the current version that
    // holds no supplier takes the article's first price row.
    const std::vector<StoredFitting> written = FittingsOf(ReadFileBytes(run.dumpDrawing));
    ASSERT_EQ(3u, written.size());
    for (const StoredFitting& f : written)
        EXPECT_EQ(225, f.version) << f.article;
    const StoredFitting* hinge = Find(written, "HI-110");
    ASSERT_NE(nullptr, hinge);
    EXPECT_EQ(4, hinge->id);
    EXPECT_EQ("Nordbeschlag", hinge->supplier);
    EXPECT_EQ("NB-HI110", hinge->orderNumber);
    const StoredFitting* runner = Find(written, "SL-450");
    ASSERT_NE(nullptr, runner);
    EXPECT_EQ("DP-90", runner->profile);
    EXPECT_EQ("Nordbeschlag", runner->supplier);
    ASSERT_NE(nullptr, Find(written, "HI-155"));
}

}  // namespace
