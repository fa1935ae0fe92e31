// The user job of the article import, run through lwhost as a user runs it from the checkout
// (data/ArticleImport/ArticleImport.uiscript): Supplier A's boards added with every column assigned and
// the settings saved as a format, then the sample supplier's Datanorm hinge prices.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"

namespace fs = std::filesystem;

namespace {

class ArticleImportJobTest : public HostFixture {};

TEST_F(ArticleImportJobTest, BoardsAreAddedAndHingePricesChange)
{
    const fs::path source = fs::path(LW_DATA_FOLDER) / "ArticleImport";
    const fs::path checkout = userDir() / "checkout";
    fs::create_directories(checkout / "data" / "ArticleImport");
    for (const char* name : {"Boards.csv", "Hinges.dat"})
        fs::copy_file(source / name, checkout / "data" / "ArticleImport" / name);
    const fs::path user = checkout / "lwuser";

    HostOptions job;
    job.pluginPath = LW_PLUGIN_PATH;
    job.programFolder = LW_DATA_FOLDER;
    job.userFolder = user.string();
    job.commands = {"ArticleImport"};
    job.uiScript = (source / "ArticleImport.uiscript").string();
    job.uiLog = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(job, out, err), 0) << err.str() << out.str();
    const std::string report = out.str();
    for (const char* line : {
             "dialog ArtikelstammImportierenDialog \"Import Materials...\"",
             "dialog ArtikelstammImportierenZuordnungDialog \"Assign fields...\"",
             "Article import: boards SUP-OAK19 added\n",
             "Article import: boards SUP-BIR18 added\n",
             "Article import: boards SUP-MDF16 added\n",
             "Article import: hinges NB-HI110 price 2.45\n",
             "Article import: hinges NB-HI155 price 3.15\n",
             "command ArticleImport: result 1 (done)",
         })
        EXPECT_NE(report.find(line), std::string::npos) << line << "\n" << report;
    EXPECT_EQ(report.find("Article import: boards Id"), std::string::npos) << "the header line was imported";
    const fs::path format = user / "lw" / "LW Resources" / "Favorites" / "ImportFormat" / "Supplier A.txt";
    EXPECT_EQ(0u, ReadFileBytes(format).find("SourceFileType:0\r\nDestinationFileIndex:0\r\nImport:1\r\nStartLine:2\r\n"));
}

}  // namespace
