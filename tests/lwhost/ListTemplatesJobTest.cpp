// The user job of the list templates: the sample templates library opened in lwhost and every worksheet
// written as .xlsx and .csv.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"
#include "sdk/PluginEntry.h"

namespace fs = std::filesystem;

namespace {

class ListTemplatesJobTest : public HostFixture {};

TEST_F(ListTemplatesJobTest, EveryTemplateWorksheetIsExported)
{
    const fs::path library = fs::path(LW_DATA_FOLDER) / "Libraries" / "lw" / "Templates" / "Lists" / "Lists.lwd";
    ASSERT_TRUE(fs::exists(library)) << "made by the build (sample_libraries)";
    const fs::path out = userDir() / "Templates";
    HostOptions run;
    run.pluginPath = LW_PLUGIN_PATH;
    run.programFolder = LW_DATA_FOLDER;
    run.userFolder = (userDir() / "job").string();
    run.actions = {ModuleAction::kLoad};
    run.openDrawing = library.string();
    run.exportWorksheets = out.string();
    run.dumpDrawing = "-";
    std::ostringstream report, err;
    ASSERT_EQ(RunHostJobApart(run, report, err), 0) << err.str() << report.str();
    for (const char* name : {"LWST-Cutting list", "LWTR-Boards", "LWKE-Edges", "LWKL-Edges total"}) {
        for (const char* ext : {".xlsx", ".csv"})
            EXPECT_TRUE(fs::exists(out / (std::string(name) + ext))) << name << ext;
        EXPECT_NE(report.str().find("worksheet \"" + std::string(name) + "\""), std::string::npos) << name;
    }
    const std::string csv = ReadFileBytes(out / "LWST-Cutting list.csv");
    EXPECT_NE(csv.find("[ListStart]"), std::string::npos) << csv;
    EXPECT_NE(csv.find("[ProjectID]"), std::string::npos);
    EXPECT_NE(report.str().find("exported worksheet"), std::string::npos);
}

}  // namespace
