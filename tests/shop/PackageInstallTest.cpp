// Catalogue packages installed from archives on disk: the sample package, language items, placeholders,
// all-or-nothing on failures and cancels, broken archives, refused destinations and tables, and the
// report the user sees.

#include "DialogsFixture.h"
#include "DialogLook.h"
#include "ShopTestFiles.h"

#include <functional>
#include <map>

#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "dialogs/VWProgressDialog.h"
#include "sdk/NativePath.h"
#include "shop/DownloadPackageList.h"
#include "shop/DownloadReport.h"
#include "shop/InstallItems.h"
#include "shop/InstallTransaction.h"
#include "shop/ShopClient.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

// The folder is read at the first call and the same map serves every later call in the process. It
// is handed out const, so a test that needs a changed package takes its copy through Sample.
const Files& SamplePackage()
{
    // The second argument becomes the head of each key, so the files are found as
    // "Hinges/Hinges.lwd" and an archive written from the map has one top folder named Hinges.
    static const Files files = ReadFolder(SourceDir() / "data" / "Shop" / "Packages" / "Hinges", "Hinges");
    return files;
}

// The body goes in as it is, without escaping, so callers pass finished markup. An empty group
// such as "<install/>" is passed the same way to build a package that must be refused.
std::string Spec(const std::string& body) { return "<?xml version=\"1.0\"?>\n<package version=\"1.0\">" + body + "</package>\n"; }

std::string FileItem(const std::string& name, const std::string& destination, const std::string& attributes = "")
{
    return "<file" + attributes + "><name>" + name + "</name><destination>" + destination + "</destination></file>";
}

// A progress dialog that reports a cancel once its meter reached a step, and records the meter.
class RecordingProgress : public VWProgressDialog {
public:
    // The default of -1 means that no cancel is ever reported, because HasUserCancelled first asks
    // for a step of zero or more.
    explicit RecordingProgress(int cancelAtStep = -1) : fCancelAt(cancelAtStep) {}
    // Keeps the announced number of steps instead of drawing anything, so that a test can compare
    // it with the steps really taken.
    int SetMeterMaximum(int16_t count) override
    {
        maximum = count;
        return 1;
    }
    // Adds up the steps. HasUserCancelled reads this sum, so a cancel can only appear between two
    // advances and its moment does not depend on time.
    int AdvanceMeterAndRefresh(int16_t steps) override
    {
        meter += steps;
        return 1;
    }
    // With a step of 5 the answer is false while the meter stands at 4 and true from 5 on. It
    // stays true as the meter grows, so it does not matter how often the installer asks.
    bool HasUserCancelled() override { return fCancelAt >= 0 && meter >= fCancelAt; }
    int maximum = 0;
    int meter = 0;

private:
    int fCancelAt;
};

// Gives each test its own program folder with the shipped data, a catalogue database and an empty
// place for the user's libraries. Tests build archives, run them through Install or the menu's
// InstallLocalZipPackages, and then compare package states, files, rows and the log.
class PackageInstallTest : public DialogsFixture {
protected:
    // The data is copied before the base fixture starts and before the database is first asked
    // for, so both find the files in place. The table classes are reset before SQLiteDB::Instance,
    // so that none is carried over from an earlier test.
    void SetUp() override
    {
        fs::create_directories(programDir());
        fs::copy(SourceDir() / "data", programDir(), fs::copy_options::recursive);
        DialogsFixture::SetUp();
        ResetSQLTableClasses();
        // GTEST_SKIP returns from SetUp, so the database is not opened here and the test body does
        // not run. TearDown still follows.
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        SQLiteDB::Instance();
    }
    // Undoes SetUp in reverse: the singletons, with the open database among them, go first and the
    // base fixture last, while the folders they work on still belong to this test.
    void TearDown() override
    {
        DestroyAllSingletons();
        ResetSQLTableClasses();
        DialogsFixture::TearDown();
    }

    // Turns a path of the file system into the form the program's own functions take. Paths given
    // to the driver, the package list or the install items pass through here.
    static TXString Text(const fs::path& path) { return NativePath::FromNative(path.string()); }
    // The folder that %USERLIBRARIES% stands for: an item with the destination
    // "%USERLIBRARIES%/L/de.txt" is looked for in L below it.
    fs::path Libraries() const { return userDir() / "Libraries" / "lw"; }
    fs::path Downloads() const { return userDir() / "lw" / "Data" / "Downloads"; }
    // The archives lie outside the Libraries folder, so writing one between two snapshots does not
    // show as a change.
    fs::path Archive(const std::string& name, const Files& files)
    {
        const fs::path path = userDir() / "archives" / name;
        WriteZip(path, files);
        return path;
    }
    // Runs the local road over the archives; the list is kept for the questions.
    DownloadPackageList& Install(const std::vector<fs::path>& archives)
    {
        // The new list replaces the one of the previous run, which is destroyed with its packages.
        // A reference returned by an earlier call must not be used after this point.
        fList = std::make_unique<DownloadPackageList>();
        TXStringArray paths;
        for (const fs::path& archive : archives)
            paths.Append(Text(archive));
        fList->AddLocalPackages(DownloadFolder(GetDownloadsFilePath(TXString())), paths);
        // The outcome is not returned here. A failure shows in the state at which a package
        // stopped, so callers read GetState afterwards.
        fList->InstallLocalPackages();
        return *fList;
    }
    // For packages whose state alone matters. The archive is called package.zip each time, which
    // is the name the failure messages then show.
    int32_t InstallOne(const Files& files) { return Install({Archive("package.zip", files)}).GetPackage(0).GetState(); }
    // Joins the values with a semicolon after each, so no row gives an empty text and one row
    // gives "4 Hinges;". The queries glue their columns together with ||, which makes each row a
    // single value.
    std::string Rows(const char* sql)
    {
        TXStringArray values;
        SQLiteDB::Instance()->QueryStrings(sql, values);
        std::string text;
        for (const TXString& v : values)
            text += v.bytes() + ";";
        return text;
    }
    // Everything a package may change: the user's library files and the catalogue tables.
    std::string Snapshot()
    {
        std::string text;
        // A user folder without libraries is a valid state before the first install, so reading
        // the files is skipped instead of failing.
        if (fs::exists(userDir() / "Libraries"))
            for (const auto& [name, bytes] : ReadFolder(userDir() / "Libraries", "Libraries"))
                text += name + "=" + bytes + "\n";
        // The folders are listed besides the files so that an empty one left behind by a failed
        // package also counts as a change. With the error code a missing folder gives an empty
        // walk instead of an exception.
        for (const auto& folder : fs::recursive_directory_iterator(userDir() / "Libraries", fs::directory_options(),
                                                                    fErrorCode))
            if (folder.is_directory())
                text += "folder " + folder.path().string() + "\n";
        // The rows are sorted by id, so that two snapshots of the same contents compare equal
        // whatever order the database would return.
        return text + Rows("SELECT id || ' ' || name FROM types ORDER BY id") +
               Rows("SELECT id || ' ' || name FROM suppliers ORDER BY id") +
               Rows("SELECT id || ' ' || supplier || ' ' || type FROM plankett ORDER BY id");
    }
    bool DownloadFoldersLeft() const
    {
        // If the downloads folder does not exist, the iterator is at its end at once and the
        // answer is false, which is right: nothing can be left in it.
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(Downloads(), ec))
            if (entry.path().filename().string().rfind("Shop-", 0) == 0)
                return true;
        return false;
    }
    // The last run's shop log (runs of one second share its file).
    std::string ShopLog() const
    {
        // Flushing brings lines still held in memory to the file before it is read. Without a
        // list, as after InstallLocalZipPackages, only what is already on disk can be read.
        if (fList)
            fList->GetShopLog().Flush();
        // The texts of the files with this prefix are joined in directory order, so after several
        // installs the result can also hold lines of earlier runs.
        std::string text;
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator(userDir() / "lw" / "Data" / "Logs", ec))
            if (entry.path().filename().string().rfind("LWShop-Local-", 0) == 0)
                text += ReadFileBytes(entry.path());
        return text;
    }
    // The sample package with some files replaced (an empty text removes the file).
    static Files Sample(const Files& changes = {})
    {
        // Works on a copy, so the shared sample stays whole. Removing "Hinges/Hinges_PL.txt", for
        // example, leaves the specification that names it unchanged, which is how the tests get an
        // item without its data.
        Files files = SamplePackage();
        for (const auto& [name, bytes] : changes) {
            if (bytes.empty())
                files.erase(name);
            else
                files[name] = bytes;
        }
        return files;
    }
    // The line end expected in list files the installer has written to.
    static std::string Line(const std::string& text) { return text + "\r\n"; }

    // Kept after the run because the references from Install, the shop log and the later reports
    // all need the list alive.
    std::unique_ptr<DownloadPackageList> fList;
    // Only takes the error of the folder walk in Snapshot; its value is not looked at.
    std::error_code fErrorCode;
};

// The entry the sample package adds to MOAdditionalLibraries.txt: three fields separated by tabs,
// the last one a path below the Libraries folder.
const char* const kHingesLine = "Scharnierwerk\tHinges\tlw/Hinges/Scharnierwerk";

TEST_F(PackageInstallTest, TheSamplePackageInstallsWholeWithItsMessageAndASecondInstallAddsNoLine)
{
    // The choice of the file and the closing message both come up inside InstallLocalZipPackages,
    // so their answers are queued before it is called.
    const fs::path archive = Archive("Hinges.zip", SamplePackage());
    driver().expectFile(Text(archive));
    driver().expect("LWMessageDialog", [&](Session& s) {
        // Control 11 of the message dialog holds the headline and control 12 the explanation below
        // it.
        EXPECT_EQ("Downloading and installing was successful.", s.text(11).bytes());
        EXPECT_EQ("The contents of 'Hinges / Hinges.zip' were copied to your user folder and can be used right away.",
                  s.text(12).bytes());
        s.ok();
    });
    EXPECT_TRUE(InstallLocalZipPackages());

    // The table imports are checked by id, so rows that came with the shipped data do not disturb
    // the comparison.
    EXPECT_EQ("4 Hinges;", Rows("SELECT id || ' ' || name FROM types WHERE id = 4"));
    EXPECT_EQ("4714 Scharnierwerk;", Rows("SELECT id || ' ' || name FROM suppliers WHERE id = 4714"));
    EXPECT_EQ("HG-110 4714 4;HG-170 4714 4;",
              Rows("SELECT id || ' ' || supplier || ' ' || type FROM plankett WHERE supplier = 4714 ORDER BY id"));
    const fs::path library = Libraries() / "Hinges" / "Scharnierwerk";
    // The library files have to arrive byte for byte, since the installer copies them and has no
    // reason to touch their contents.
    EXPECT_EQ(SamplePackage().at("Hinges/Hinges.lwd"), ReadFileBytes(library / "Hinges.lwd"));
    EXPECT_EQ(SamplePackage().at("Hinges/Hinges.lwx"), ReadFileBytes(library / "Hinges.lwx"));
    EXPECT_EQ(Line(kHingesLine), ReadFileBytes(Libraries() / "MOAdditionalLibraries.txt"))
        << "a missing change target is created";
    EXPECT_FALSE(DownloadFoldersLeft());
    const std::string log = ShopLog();
    EXPECT_NE(std::string::npos, log.find("Hinges.xml> found")) << log;
    EXPECT_NE(std::string::npos, log.find("Installing File <Hinges/Hinges.lwd>")) << log;
    // Items are prepared under temporary names before they are put in place, so a name with this
    // mark would show an unfinished commit.
    for (const auto& entry : fs::directory_iterator(library))
        EXPECT_EQ(std::string::npos, entry.path().string().find("lwtmp")) << "no temporary is left";

    // Again, where the user's file holds a line of its own without its line end: the line is added on a
    // line of its own, and a third install adds nothing.
    WriteFileBytes(Libraries() / "MOAdditionalLibraries.txt", "Mine\tOwn\tlw/Own");
    // The first run has to add the line and the second has to find it there. Both therefore expect
    // the same two lines, the user's own one first and completed with a line end.
    for (int run = 0; run < 2; ++run) {
        DownloadPackageList& list = Install({archive});
        EXPECT_EQ(DownloadPackage::kCleanedUp, list.GetPackage(0).GetState());
        EXPECT_TRUE(list.IsSingleSuccess());
        EXPECT_EQ(Line("Mine\tOwn\tlw/Own") + Line(kHingesLine), ReadFileBytes(Libraries() / "MOAdditionalLibraries.txt"));
    }
}

TEST_F(PackageInstallTest, LanguageItemsFollowTheHostLanguage)
{
    // Four items cover the choices: one per language, one that is also the default, one for a
    // language no case uses, and one without a language that goes to everybody.
    const std::string items =
        FileItem("P/de.txt", "%USERLIBRARIES%/L/de.txt", " language=\"DEU\"") +
        FileItem("P/en.txt", "%USERLIBRARIES%/L/en.txt", " language=\"ENG\" mode=\"DEFAULT\"") +
        FileItem("P/it.txt", "%USERLIBRARIES%/L/it.txt", " language=\"ITA\"") +
        FileItem("P/all.txt", "%USERLIBRARIES%/L/all.txt");
    const Files package = {{"P/spec.xml", Spec("<install>" + items + "</install>")},
                           {"P/de.txt", "de"}, {"P/en.txt", "en"}, {"P/it.txt", "it"}, {"P/all.txt", "all"}};
    // The host "deu" in small letters has to match "DEU". The English entry is the default, yet it
    // stays out there, because a default only steps in when no entry names the host's language.
    const struct {
        const char* host;
        std::vector<std::string> installed;
    } cases[] = {
        {"deu", {"all.txt", "de.txt"}},
        {"ENG", {"all.txt", "en.txt"}},
        {"FRA", {"all.txt", "en.txt"}},  // no entry names it: the "DEFAULT" entries serve it
    };
    for (const auto& c : cases) {
        env().locale.hostLanguage = c.host;
        // The folder is emptied for each case; files from the case before would otherwise be
        // counted as installed.
        fs::remove_all(Libraries() / "L");
        EXPECT_EQ(DownloadPackage::kCleanedUp, InstallOne(package)) << c.host;
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(Libraries() / "L"))
            names.push_back(entry.path().filename().string());
        // A directory iterator promises no order, so the names are sorted before they are compared
        // with the sorted list of the case.
        std::sort(names.begin(), names.end());
        EXPECT_EQ(c.installed, names) << c.host;
    }
}

TEST_F(PackageInstallTest, PlaceholdersResolveAndTheMeterCountsSkippedItems)
{
    const fs::path folder = userDir() / "unpacked";
    WriteFileBytes(folder / "P" / "a.txt", "a");
    // The item's attributes fill the placeholders of its destination, with names matched in any
    // case: "supplier" serves %Supplier% and "kind" serves %KIND%. The supplier's id is looked up
    // in the catalogue, the kind is taken as written.
    ShopNodeAttributes marks;
    marks.Add("supplier", "4711");
    marks.Add("kind", "Racks");
    // This mark does not fit the host language, so the item is skipped before its source is
    // opened. That is why "P/missing.txt" may be absent without an error.
    ShopNodeAttributes italian;
    italian.Add("language", "ITA");
    InstallItems items;
    items.Append(std::make_unique<FileInstallItem>("P/a.txt", "%USERLIBRARIES%/%Supplier%/%KIND%/a.txt", marks));
    items.Append(std::make_unique<FileInstallItem>("P/missing.txt", "%USERLIBRARIES%/x.txt", italian));
    RecordingProgress progress;
    InstallTransaction transaction;
    // Install prepares the files and notes them in the transaction. The two checks of a.txt,
    // before and after Commit, show that nothing appears at its destination earlier.
    items.Install(Text(folder), progress, transaction);
    EXPECT_EQ(2, progress.maximum);
    EXPECT_EQ(2, progress.meter) << "the skipped item counts as well";
    EXPECT_EQ(Text(Libraries() / "Nordbeschlag" / "Racks" / "a.txt"), items.GetAt(0).GetDestination())
        << "the supplier's name, not its id";
    EXPECT_FALSE(fs::exists(Libraries() / "Nordbeschlag" / "Racks" / "a.txt")) << "in place only on commit";
    ASSERT_TRUE(transaction.Commit());
    EXPECT_EQ("a", ReadFileBytes(Libraries() / "Nordbeschlag" / "Racks" / "a.txt"));

    FileInstallItem lower("P/a.txt", "%userplugins%/a.txt");
    // The unknown placeholder stays in the text, but the slash behind it is still turned into a
    // backslash.
    lower.ResolveDestination();
    EXPECT_EQ("%userplugins%\\a.txt", lower.GetDestination().bytes()) << "folder placeholders match with case";
}

// An item made from its name and destination alone writes itself as a file node like one read.
TEST(PackageFilePathTest, AFileItemWritesItsNodeWithNameAndDestination)
{
    XMLElement parent("install");
    FileInstallItem("P/a.txt", "%USERLIBRARIES%/a.txt").WriteToXML(parent);
    // Asserted and not just expected, because the first child is read right after it.
    ASSERT_EQ(1u, parent.children.size());
    const XMLElement& node = parent.children[0];
    std::string written = node.name.bytes() + ":";
    for (const XMLElement& child : node.children)
        written += " " + child.name.bytes() + "=" + child.value.bytes();
    EXPECT_EQ("file: name=P/a.txt destination=%USERLIBRARIES%/a.txt", written);
}

// A package file's path: one separator between the folder and the name, the name's slashes turned.
TEST(PackageFilePathTest, OneSeparatorJoinsTheFolderAndTheName)
{
    // The second case has a folder that already ends in a separator, which must not be doubled.
    // The third has none, and there the result must not begin with a separator, which would make
    // it a path from the root.
    const struct {
        const char* folder;
        const char* name;
        const char* path;
    } cases[] = {
        {"C:\\Unpacked\\Hinges", "Data/a.txt", "C:\\Unpacked\\Hinges\\Data\\a.txt"},
        {"C:\\Unpacked\\Hinges\\", "a.txt", "C:\\Unpacked\\Hinges\\a.txt"},
        {"", "Data/a.txt", "Data\\a.txt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.path, GetPackageFilePath(c.folder, c.name).bytes()) << c.folder;
}

TEST_F(PackageInstallTest, AFailedOrCancelledPackageLeavesEverythingAsItWas)
{
    // These two files are ones the sample package would change: it adds a line to the first and
    // replaces the second. A half-done install would therefore show in the snapshot.
    WriteFileBytes(Libraries() / "MOAdditionalLibraries.txt", Line("Studio\tDesigner handles\tStudio/Handles"));
    WriteFileBytes(Libraries() / "Hinges" / "Scharnierwerk" / "Hinges.lwx", "the user's earlier index");
    const std::string before = Snapshot();

    // The third item's data file is missing.
    EXPECT_EQ(DownloadPackage::kSpecsRead, InstallOne(Sample({{"Hinges/Hinges_PL.txt", ""}})));
    EXPECT_EQ(before, Snapshot());
    EXPECT_FALSE(DownloadFoldersLeft());

    // A cancel after the last item.
    TXStringArray paths;
    // Here the package is taken through its steps by hand, because only then can the test hand in
    // a progress that cancels at a chosen point.
    paths.Append(Text(Archive("Hinges.zip", SamplePackage())));
    DownloadPackageList list;
    DownloadFolder folder(GetDownloadsFilePath(TXString()));
    list.AddLocalPackages(folder, paths);
    DownloadPackage& package = list.GetPackage(0);
    // Unzip writes below this folder, so it has to exist before the first step.
    ASSERT_TRUE(CreateFolderPath(folder.GetFolderPath()));
    RecordingProgress unzipping;
    package.Unzip(unzipping);
    EXPECT_EQ(int(SamplePackage().size()), unzipping.maximum) << "one step per entry";
    EXPECT_EQ(unzipping.maximum, unzipping.meter);
    package.ReadInstallSpecs();
    // Step 5 is the worst moment for a cancel: every item is prepared, but nothing is committed.
    // The exception has to leave the user's files and the tables as they were.
    RecordingProgress installing(5);
    EXPECT_THROW(package.InstallContents(installing), DownloadPackageException);
    EXPECT_EQ(5, installing.meter) << "cancelled after the last of the five items";
    EXPECT_EQ(before, Snapshot());
}

// A run with one package installed and one failed: each list under its picture, the buttons below.
TEST_F(PackageInstallTest, TheStatusDialogAsAUserSeesIt)
{
    const fs::path good = Archive("Hinges.zip", SamplePackage());
    // Written as an empty archive only to get the path; the next line replaces its contents with
    // bytes that are no archive.
    const fs::path broken = Archive("Broken.zip", {});
    WriteFileBytes(broken, "no zip at all");
    DownloadPackageList& list = Install({good, broken});
    DialogLook look;
    ExpectLook(driver(), "ShopDownloadResultDialog", look, true);
    ReportDownloadResult(list);
    // Each layout line gives the control's number, its kind, left, top, right and bottom, and its
    // text; controls inside a group are indented. The raw text begins with a line break, so one is
    // put before the layout too.
    EXPECT_EQ(R"(
1 button 644,510,714,532 "OK"
17 group 8,8,714,254
  10 picture 8,18,56,66
  15 static 58,19,626,35 "The following products have been successfully downloaded and installed:"
  12 listview 58,36,698,238 rows 1
18 group 8,255,714,502
  11 picture 8,18,56,66
  13 listview 58,18,698,220 rows 1
  14 static 8,223,432,239 "Failed Downloads will be re-downloaded the next time."
)", "\n" + look.layout) << look.layout;
    EXPECT_EQ("", look.overlaps);
}

TEST_F(PackageInstallTest, AFailureCancelsTheRestOfTheRunAndTheStatusDialogListsEveryPackage)
{
    // The broken archive comes last, so the two before it are complete when it fails and must stay
    // installed. The second part of the test turns the order round.
    const fs::path good = Archive("Hinges.zip", SamplePackage());
    const fs::path other = Archive("Other.zip", {{"O/o.xml", Spec("<install>" + FileItem("O/o.txt", "%USERLIBRARIES%/O/o.txt") + "</install>")},
                                                 {"O/o.txt", "o"}});
    const fs::path broken = Archive("Broken.zip", {});
    WriteFileBytes(broken, "no zip at all");
    DownloadPackageList& list = Install({good, other, broken});
    EXPECT_EQ(DownloadPackage::kCleanedUp, list.GetPackage(0).GetState());
    EXPECT_EQ(DownloadPackage::kCleanedUp, list.GetPackage(1).GetState());
    EXPECT_EQ(DownloadPackage::kDownloaded, list.GetPackage(2).GetState());
    driver().expect("ShopDownloadResultDialog", [&](Session& s) {
        EXPECT_EQ("Status", s.title().bytes());
        ASSERT_EQ(2u, s.control(12)->rows.size());
        // The first package is shown under the name from its specification. The broken one further
        // down has no readable specification, so its file name stands in.
        EXPECT_EQ("Hinges", s.control(12)->rows[0].cells[0].text.bytes());
        EXPECT_EQ("Other.zip", s.control(12)->rows[1].cells[1].text.bytes());
        ASSERT_EQ(1u, s.control(13)->rows.size());
        EXPECT_EQ("Broken.zip", s.control(13)->rows[0].cells[0].text.bytes());
        ASSERT_EQ(3u, s.control(13)->rows[0].cells.size());
        EXPECT_EQ("Broken.zip", s.control(13)->rows[0].cells[1].text.bytes()) << "its description";
        EXPECT_EQ("The archive is damaged, missing or not a zip archive.", s.control(13)->rows[0].cells[2].text.bytes())
            << "an archive on disk, no connection";
        // Each list's columns, their headers and widths.
        auto columns = [](const ui::Window* list) {
            std::string text;
            for (const ui::ListColumn& c : list->columns)
                text += c.header.bytes() + "/" + std::to_string(c.width) + " ";
            return text;
        };
        EXPECT_EQ("Name/90 Description/300 ", columns(s.control(12)));
        EXPECT_EQ("Name/90 Description/200 Problem/300 ", columns(s.control(13)));
        EXPECT_NE(std::string::npos, s.control(10)->image.bytes().find("shopoklarge.png"));
        EXPECT_NE(std::string::npos, s.control(11)->image.bytes().find("shopfaillarge.png"));
        s.ok();
    });
    ReportDownloadResult(list);

    // The first archive fails: the next one of the run is not even opened.
    DownloadPackageList& second = Install({broken, other});
    // A local archive counts as downloaded from the start, so this is the state in which a failed
    // unzip leaves it. The list of the first run no longer exists here.
    EXPECT_EQ(DownloadPackage::kDownloaded, second.GetPackage(0).GetState());
    EXPECT_EQ(DownloadPackage::kCancelled, second.GetPackage(1).GetState());
    driver().expect("ShopDownloadResultDialog", [&](Session& s) {
        EXPECT_EQ(nullptr, s.control(12)) << "nothing was installed";
        ASSERT_EQ(2u, s.control(13)->rows.size());
        EXPECT_EQ("The user cancelled the download.", s.control(13)->rows[1].cells[2].text.bytes());
        s.ok();
    });
    ReportDownloadResult(second);
}

TEST_F(PackageInstallTest, BrokenArchivesFailWithTheirStateAndChangeNothing)
{
    const std::string good = SamplePackage().at("Hinges/Hinges.xml");
    // The number is the state reached before the failure: 4 when the archive holds no package
    // folder, 5 when no usable specification is found, and 6 when the specification was read but
    // an item could not be installed.
    const struct {
        const char* what;
        Files files;
        int32_t state;
    } cases[] = {
        {"files without a top folder", {{"Hinges.xml", good}, {"Hinges_types.txt", "4\tHinges\r\n"}}, 5},
        {"only a __MACOSX folder", {{"__MACOSX/Hinges/._Hinges.xml", "fork"}}, 4},
        {"no specification", Sample({{"Hinges/Hinges.xml", ""}}), 5},
        {"a broken specification", Sample({{"Hinges/Hinges.xml", "<package><install>"}}), 5},
        {"an install group without items", Sample({{"Hinges/Hinges.xml", Spec("<install/>")}}), 5},
        {"an invalid table spec", Sample({{"Hinges/Hinges_PLTechSpec.txt", "tablename:plankett\r\n"}}), 6},
        {"a missing library file", Sample({{"Hinges/Hinges.lwd", ""}}), 6},
    };
    const std::string before = Snapshot();
    // Each case replaces the list, so the logs are gathered on the way and searched after the
    // loop.
    std::string logs;
    for (const auto& c : cases) {
        EXPECT_EQ(c.state, InstallOne(c.files)) << c.what;
        EXPECT_EQ(before, Snapshot()) << c.what;
        EXPECT_FALSE(DownloadFoldersLeft()) << c.what;
        logs += ShopLog();
    }
    EXPECT_NE(std::string::npos, logs.find("XML Error 1")) << logs;
    EXPECT_NE(std::string::npos, logs.find("Spec is valid? FALSE")) << logs;

    // A single failure is one alert with the problem and the note.
    driver().expect("LWMessageDialog", [&](Session& s) {
        // The last case had a readable specification, so the message can name the package and not
        // only its archive. fList still holds that run when the report is made.
        EXPECT_EQ("Downloading or installing Hinges / package.zip failed.", s.text(11).bytes());
        EXPECT_EQ("Please check if you have sufficient rights to install files in your home directory. "
                  "Failed Downloads will be re-downloaded the next time.",
                  s.text(12).bytes());
        EXPECT_NE(std::string::npos, s.control(10)->image.bytes().find("plankettalert48x48.png"));
        s.ok();
    });
    ReportDownloadResult(*fList);
}

TEST_F(PackageInstallTest, ASpecificationTooDeepOrExpandingTooFarIsRefusedWithItsReason)
{
    const auto repeated = [](const std::string& text, size_t times) {
        std::string out;
        for (size_t i = 0; i < times; ++i)
            out += text;
        return out;
    };
    // The sample's own specification with a document type before its root, whose declarations are used
    // in the root's "version" (which the installer never reads) or in elements before its end.
    const std::string good = SamplePackage().at("Hinges/Hinges.xml");
    // The elements go in first, before the closing tag, and so do not move the root's start. The
    // search for the version begins at the root to pass over the XML declaration, and the 14
    // characters replaced are exactly version="1.0"> with its bracket.
    const auto changed = [&](const std::string& declarations, const std::string& version, const std::string& inside) {
        std::string spec = good;
        spec.insert(spec.find("</package>"), inside);
        const size_t root = spec.find("<package");
        spec.replace(spec.find("version=\"1.0\">", root), 14, "version=\"" + version + "\">");
        return spec.substr(0, root) + "<!DOCTYPE package [" + declarations + "]>\n" + spec.substr(root);
    };
    // Each case breaks one limit. The entity is refused for its own length, before 999 uses could
    // grow to 199.8 million characters. The default of 1,024 characters is itself allowed, but
    // 1,100 elements add 1,126,400 characters, above the 1,048,576 permitted in all.
    const struct {
        const char* what;
        std::string spec;
        const char* reason;
    } cases[] = {
        {"50,000 levels", changed("", "1.0", repeated("<n>", 50000)), "elements are nested deeper than 256 levels"},
        {"an entity of 200,000 characters 999 times",
         changed("<!ENTITY x \"" + std::string(200000, 'x') + "\">", repeated("&x;", 999), ""),
         "an entity's text is longer than 1024 characters"},
        {"attribute defaults on 1,100 elements",
         changed("<!ATTLIST n d CDATA \"" + std::string(1024, 'd') + "\">", "1.0", repeated("<n/>", 1100)),
         "entities and attribute defaults add more than 1048576 characters"},
    };
    const std::string before = Snapshot();
    for (const auto& c : cases) {
        const fs::path archive = Archive("package.zip", Sample({{"Hinges/Hinges.xml", c.spec}}));
        EXPECT_EQ(DownloadPackage::kChecked, Install({archive}).GetPackage(0).GetState()) << c.what;
        EXPECT_EQ(before, Snapshot()) << c.what;
        EXPECT_FALSE(DownloadFoldersLeft()) << c.what;
        EXPECT_NE(std::string::npos, ShopLog().find(std::string("Install specs not read: ") + c.reason))
            << c.what << ShopLog();
    }

    // The package that expanded is reported as failed, not as installed.
    driver().expect("LWMessageDialog", [&](Session& s) {
        // The specification was refused, so no package name is known and the archive's name stands
        // in both places.
        EXPECT_EQ("Downloading or installing package.zip / package.zip failed.", s.text(11).bytes());
        // A position of 0 means that the explanation begins with this sentence; what follows it is
        // left open.
        EXPECT_EQ(0u, s.text(12).bytes().find("Error parsing installation commands.")) << s.text(12).bytes();
        s.ok();
    });
    ReportDownloadResult(*fList);
}

TEST_F(PackageInstallTest, UnsafeDestinationsAndTablesAreRefused)
{
    WriteFileBytes(userDir() / "secret.txt", "secret");
    // The import names only its two files. The table comes from P/spec.txt, so the cases below
    // share this item and differ in that file.
    const std::string typesImport = "<dbimport><name>P/rows.txt</name><spec>P/spec.txt</spec></dbimport>";
    const struct {
        const char* what;
        std::string item;
        std::string specFile;
    } cases[] = {
        {"a parent part", FileItem("P/a.txt", "%USERLIBRARIES%/../x.txt"), ""},
        {"an absolute destination", FileItem("P/a.txt", (userDir() / "x.txt").string()), ""},
        {"a drive destination", FileItem("P/a.txt", "C:\\x.txt"), ""},
        {"a supplier name leading out", FileItem("P/a.txt", "%USERLIBRARIES%/%SUPPLIER%/x.txt", " supplier=\"..\""), ""},
        {"a source outside the package", FileItem("../secret.txt", "%USERLIBRARIES%/x.txt"), ""},
        {"a change target leading out", "<change><target>%USERLIBRARIES%/../x.txt</target><addentry>x</addentry></change>", ""},
        {"a change target elsewhere", "<change><target>" + (userDir() / "x.txt").string() + "</target><addentry>x</addentry></change>", ""},
        {"the key/value store", typesImport, "tablename:keyvaluestore\r\ncolumns:key|TEXT\tvalue|TEXT\r\nindexes:key|PRIMARY\r\n"},
        {"the store's price table", typesImport, "tablename:keyvaluestore_sales\r\ncolumns:key|TEXT\r\n"},
        {"an unknown table", typesImport, "tablename:mytable\r\ncolumns:key|TEXT\r\n"},
        {"an attached schema", typesImport, "tablename:main.types\r\ncolumns:id|NUMERIC\tname|TEXT\r\n"},
    };
    // Snapshot does not cover the key/value store, so its keys are compared on their own after the
    // loop.
    const std::string keys = Rows("SELECT key FROM keyvaluestore ORDER BY key");
    const std::string before = Snapshot();
    for (const auto& c : cases) {
        // A change entry stands directly below the root, while files and imports belong into an
        // install group.
        const bool change = c.item.rfind("<change>", 0) == 0;
        Files files = {{"P/spec.xml", Spec(change ? c.item : "<install>" + c.item + "</install>")}, {"P/a.txt", "a"}};
        if (!c.specFile.empty()) {
            files["P/spec.txt"] = c.specFile;
            files["P/rows.txt"] = "lw.x\ty\r\n";
        }
        // The specification itself is well formed, so it is read, and the refusal comes when the
        // item is to be installed.
        EXPECT_EQ(DownloadPackage::kSpecsRead, InstallOne(files)) << c.what;
        EXPECT_EQ(before, Snapshot()) << c.what;
    }
    // The destination "%USERLIBRARIES%/../x.txt" would end here, one folder above lw. The next
    // check covers the absolute destinations, which lie outside what Snapshot reads.
    EXPECT_FALSE(fs::exists(userDir() / "Libraries" / "x.txt"));
    EXPECT_FALSE(fs::exists(userDir() / "x.txt"));
    EXPECT_EQ(keys, Rows("SELECT key FROM keyvaluestore ORDER BY key"));
    EXPECT_NE(std::string::npos, ShopLog().find("refused")) << ShopLog();
}

TEST_F(PackageInstallTest, AnUnwritableDownloadsFolderFailsThePackage)
{
    // A plain file at this path keeps the folder from being created, whatever rights the account
    // running the test has.
    WriteFileBytes(Downloads(), "a file where the folder should be");
    // The run stops before unpacking, so the package remains in the state it got when its
    // processing began.
    EXPECT_EQ(DownloadPackage::kProcessing, InstallOne(SamplePackage()));
    EXPECT_NE(std::string::npos, ShopLog().find("could not be created")) << ShopLog();
    EXPECT_FALSE(fs::exists(Libraries() / "Hinges"));
}

TEST_F(PackageInstallTest, ChoosingNoArchiveInstallsNothing)
{
    driver().expectFile(TXString());
    // No message dialog is queued, since nothing was installed that could be reported.
    EXPECT_FALSE(InstallLocalZipPackages());
}

}  // namespace
