// The user job data/InstallPackage.uiscript, run through lwhost as a user runs it: the sample package
// installed from the catalogue chooser, its success message, its new symbols selected and one imported.

#include "HostFixture.h"

#include <sstream>

#include "JobProcess.h"

namespace fs = std::filesystem;

namespace {

// Installs a zipped package through one scripted lwhost run in a child process, then checks three
// separate traces of it: the UI log, the drawing dump in the captured output and the files below
// the user folder. The archive has to be in place before the run, because the script reaches it by
// a relative path.
class InstallPackageJobTest : public HostFixture {};

TEST_F(InstallPackageJobTest, TheSamplePackageInstallsFromTheChooserAndOneOfItsSymbolsIsImported)
{
    const fs::path script = fs::path(LW_DATA_FOLDER) / "InstallPackage.uiscript";
    const fs::path archive = fs::path(LW_DATA_FOLDER) / "Shop" / "Hinges.zip";
    ASSERT_TRUE(fs::exists(script));
    ASSERT_TRUE(fs::exists(archive)) << "the build zips the sample package";
    // The script names the archive from the user folder, as "../data/Shop/Hinges.zip".
    fs::create_directories(userDir() / "data" / "Shop");
    // The job's user folder is userDir()/lwuser, so "../data" seen from there is this copy's
    // folder.
    fs::copy_file(archive, userDir() / "data" / "Shop" / "Hinges.zip");
    HostOptions options;
    options.pluginPath = LW_PLUGIN_PATH;
    options.programFolder = LW_DATA_FOLDER;
    options.userFolder = (userDir() / "lwuser").string();
    options.uiScript = script.string();
    options.uiLog = (userDir() / "install.log").string();
    options.dumpDrawing = "-";
    std::ostringstream out, err;
    ASSERT_EQ(RunHostJobApart(options, out, err), 0) << err.str() << out.str();
    const std::string text = ReadFileBytes(options.uiLog);

    EXPECT_NE(text.find("chosen: \"../data/Shop/Hinges.zip\""), std::string::npos) << text;
    EXPECT_NE(text.find("static 11 \"Downloading and installing was successful.\""), std::string::npos) << text;
    EXPECT_NE(text.find("'Hinges / Hinges.zip'"), std::string::npos) << text;
    EXPECT_NE(text.find("row 4 \"Hinges\""), std::string::npos) << "the new type is listed\n" << text;
    // Cut from the "drawing:" line on, so that a symbol name printed earlier in the output cannot
    // satisfy the checks below.
    const std::string dump = out.str().substr(out.str().find("drawing:\n"));
    EXPECT_NE(dump.find("symboldef \"HG-110\""), std::string::npos) << dump;
    EXPECT_NE(dump.find("symboldef \"HG-110-S\""), std::string::npos) << dump;
    EXPECT_EQ(dump.find("symboldef \"HG-170\""), std::string::npos) << dump;

    const fs::path libraries = userDir() / "lwuser" / "Libraries" / "lw";
    EXPECT_TRUE(fs::exists(libraries / "Hinges" / "Scharnierwerk" / "Hinges.lwd"));
    // The whole file is compared: a second entry, a header or another line ending fails it.
    EXPECT_EQ("Scharnierwerk\tHinges\tlw/Hinges/Scharnierwerk\r\n", ReadFileBytes(libraries / "MOAdditionalLibraries.txt"));
    // An empty folder passes. The folder itself has to exist, as the iterator throws on a missing
    // one.
    for (const auto& entry : fs::directory_iterator(userDir() / "lwuser" / "lw" / "Data" / "Downloads"))
        ADD_FAILURE() << "left in the downloads folder: " << entry.path();
}

}  // namespace
