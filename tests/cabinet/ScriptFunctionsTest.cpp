// The script library's project data, locale, folder and file functions, run through the dispatcher.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "cabinet/object/DrawingObjectScriptFunctions.h"
#include "cabinet/object/UnitPluginLibrary.h"
#include "core/files/ProgramFolders.h"
#include "materials/DocumentPreparation.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "model/jobdata/JobData.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/partlists/CuttingListInfo.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"

namespace fs = std::filesystem;

namespace {

// Runs script functions by name through the plug-in's dispatcher, on a host, settings registry and
// program folders set up anew for a test. Arguments travel in a ScriptArgTable: a function reads
// its inputs from numbered arguments and answers in other arguments or in the result. Many tests
// fill the answer arguments beforehand, to tell a value that was cleared or written from one left
// alone.
class ScriptFunctionsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetSingletonRegistry();
        ResetProgramFolders();
        fs::create_directories(dataDir());
        fs::create_directories(settingsDir());
        // The data folder is given as a plain path and the settings folder in folder form; the
        // folder functions later answer both in folder form.
        StoreProgramFolders(NativePath::FromNative(dataDir().string()), NativePath::FolderFromNative(settingsDir().string()),
                            false, true);
        // The document preparation opens the catalogue: without table classes it makes its import log alone.
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
    }
    void TearDown() override
    {
        // Undone in the reverse order of SetUp: the singletons go while the table classes and
        // program folders still stand, and the host goes last.
        DestroyAllSingletons();
        ResetSQLTableClasses();
        ReleaseProgramFolders();
        HostFixture::TearDown();
    }
    fs::path dataDir() const { return userDir() / "data"; }
    fs::path settingsDir() const { return userDir() / "settings"; }

    // The dispatcher takes a position in the function table, so names are looked up here and the
    // tests do not depend on the table's order. An unknown name is reported as a failure and gives
    // -1.
    static int Index(const char* name)
    {
        const auto& table = UnitPluginFunctionTable();
        for (size_t i = 0; i < table.size(); ++i)
            if (table[i].name == name)
                return int(i);
        ADD_FAILURE() << name;
        return -1;
    }
    static void Run(const char* name, ScriptArgTable& args) { RunUnitPluginFunction(Index(name), args); }
    // A function of text arguments answering a text.
    static std::string Text(const char* name, std::initializer_list<const char*> texts = {})
    {
        // The texts fill the arguments from 0 upwards, and the answer comes from the result slot,
        // not from an argument. Functions that answer through their arguments need a table of
        // their own.
        ScriptArgTable args;
        size_t i = 0;
        for (const char* t : texts)
            args.Arg(i++).SetString(t);
        Run(name, args);
        return args.Result().GetString().bytes();
    }
    static std::string FolderText(const fs::path& folder) { return NativePath::FolderFromNative(folder.string()).bytes(); }

    // Stores the job record with a project name and positions (written in the order given).
    void StoreJob(const char* project, std::initializer_list<const char*> numbers)
    {
        JobData job;
        job.Clear();
        job.SetProjectCommission(project);
        IHostRecords& records = Host().Records();
        const MCObjectHandle record = records.NewDataObject(records.DocumentHeader(), JobData::kTag, JobData::kSize);
        // The record's image is copied behind the data object prefix on both sides, so the prefix
        // that NewDataObject wrote for the host stays intact.
        std::memcpy(records.GetDataObjectBytes(record) + kDataObjectPrefixSize, job.GetImage() + kDataObjectPrefixSize,
                    JobData::kSize - kDataObjectPrefixSize);
        for (const char* number : numbers) {
            JobPosition position;
            position.SetNumber(number);
            position.SetDescription((std::string("Item ") + number).c_str());
            position.SetQuantity("2");
            // Positions are attached to the job record, not to the document header; the item
            // functions find and count them there.
            const MCObjectHandle h = records.NewDataObject(record, JobPosition::kTag, JobPosition::kSize);
            std::memcpy(records.GetDataObjectBytes(h) + kDataObjectPrefixSize, position.GetImage() + kDataObjectPrefixSize,
                        JobPosition::kSize - kDataObjectPrefixSize);
        }
    }
};

TEST_F(ScriptFunctionsTest, ProjectDataAndPositions)
{
    ScriptArgTable project;
    // Filled beforehand, so the empty answer shows that the function clears the argument when
    // there is no job data.
    project.Arg(0).SetString("before");
    Run("projGetProject", project);
    EXPECT_EQ(project.Arg(0).GetString(), "");  // no job data: empty
    ScriptArgTable count;
    Run("projGetNoOfItems", count);
    EXPECT_EQ(count.Arg(0).GetInteger(), 0);

    StoreJob("Kitchen Miller", {"10", "20", "30"});
    Run("projGetProject", project);
    EXPECT_EQ(project.Arg(0).GetString(), "Kitchen Miller");
    Run("projGetNoOfItems", count);
    EXPECT_EQ(count.Arg(0).GetInteger(), 3);
    // Number 3 is the document's first position (the last attached); 1 the first written.
    const struct {
        int16_t ipos;
        const char* number;
    } cases[] = {{3, "30"}, {1, "10"}, {0, "kept"}, {4, "kept"}};
    // Item numbers run from 1 to the count of 3. Both 0 and 4 fall outside, and the three answers
    // then keep the text they came with.
    for (const auto& c : cases) {
        ScriptArgTable item;
        item.Arg(0).SetInteger(c.ipos);
        for (size_t i = 1; i <= 3; ++i)
            item.Arg(i).SetString("kept");
        Run("projGetItemInfo", item);
        EXPECT_EQ(item.Arg(1).GetString(), c.number) << c.ipos;
        if (std::string(c.number) != "kept") {
            EXPECT_EQ(item.Arg(2).GetString(), "2");
            EXPECT_EQ(item.Arg(3).GetString().bytes(), std::string("Item ") + c.number);
        }
    }
}

// Every project function prepares the document first, as a command does (the catalogue update among it),
// whatever the document holds.
TEST_F(ScriptFunctionsTest, EveryProjectFunctionPreparesTheDocumentFirst)
{
    // Static, so that the callback can count without capturing anything. It is set back to 0 on
    // entry because a static keeps its value if the test is repeated in one run.
    static int updates;
    updates = 0;
    SetFittingsCatalogueUpdate([] { ++updates; });
    SetProjectXMLImporter([](const TXString&) { return true; });
    StoreJob("Kitchen Miller", {"10"});
    int expected = 0;
    for (const char* name : {"projGetConstruction", "projGetProject", "projGetProjectID", "projGetNoOfItems",
                             "projGetItemInfo", "projGetInCharge", "projGetDeliveryDate", "projGetDeliveryWeek",
                             "projGetDeliveryYear", "projGetCustomerID", "projGetCompany", "projGetSalutation",
                             "projGetFirstName", "projGetLastName", "projGetZIP", "projGetCity", "projGetAddress",
                             "projImportXML"}) {
        ScriptArgTable args;
        // Serves as the item number for projGetItemInfo; the same table is simply handed to the
        // other functions too.
        args.Arg(0).SetInteger(1);
        Run(name, args);
        // The expected count rises by one for a call, so a function that skips the preparation, or
        // does it twice, is named at the point where it happens.
        EXPECT_EQ(++expected, updates) << name;
    }
    // Both callbacks are set through free functions and outlast the fixture's objects, so they are
    // taken out again for the tests that follow.
    SetFittingsCatalogueUpdate(nullptr);
    SetProjectXMLImporter(nullptr);
}

// A script imports a project file by the path it passes first: the document's project importer (set by
// the plug-in's start) is handed that path, and nothing else.
TEST_F(ScriptFunctionsTest, AScriptImportsTheProjectFileItNames)
{
    std::vector<std::string> imported;
    SetProjectXMLImporter([&imported](const TXString& path) {
        imported.push_back(path.bytes());
        return true;
    });
    ScriptArgTable import;
    import.Arg(0).SetString("Projects:Kitchen.xml");
    import.Arg(1).SetString("Projects:Other.xml");
    Run("projImportXML", import);
    // The importer holds a reference to the local list and must be removed before that list goes
    // out of scope.
    SetProjectXMLImporter(nullptr);
    EXPECT_EQ((std::vector<std::string>{"Projects:Kitchen.xml"}), imported);
}

TEST_F(ScriptFunctionsTest, LocaleCurrencyAndConversions)
{
    // The format number decides side and spacing: 0 and 2 put the currency in front, 1 and 3
    // behind, and 2 and 3 add a space. The side not used answers an empty text.
    const struct {
        int format;
        const char* prefix;
        const char* postfix;
    } cases[] = {{3, "", " EUR"}, {1, "", "EUR"}, {0, "EUR", ""}, {2, "EUR ", ""}};
    for (const auto& c : cases) {
        env().locale.currencyPositiveFormat = c.format;
        EXPECT_EQ(Text("tgGetCurrencyPrefix"), c.prefix) << c.format;
        EXPECT_EQ(Text("tgGetCurrencyPostfix"), c.postfix) << c.format;
    }
    env().locale.decimalSeparator = ',';
    ScriptArgTable intl;
    Run("tgGetIntlInfo", intl);
    EXPECT_EQ(intl.Arg(0).GetString(), ",");
    EXPECT_EQ(intl.Arg(1).GetString(), ".");
    // The two MacOnly functions hand the text back unchanged here, while the WinOnly ones below do
    // convert. The literal is split after \xFC because the following "c" would otherwise be read
    // as another hex digit.
    EXPECT_EQ(Text("tgLocalToUTF8MacOnly", {"K\xFC" "che"}), "K\xFC" "che");
    EXPECT_EQ(Text("tgUTF8ToLocalMacOnly", {"K\xFC" "che"}), "K\xFC" "che");
    EXPECT_EQ(Text("tgAnsiToMacWinOnly", {"\xFC"}), "\x9F");  // u umlaut: Windows to Mac
    EXPECT_EQ(Text("tgMacToAnsiWinOnly", {"\x9F"}), "\xFC");
    ScriptArgTable file;
    file.Arg(0).SetString("x");
    // The function answers through its own input argument, which comes back empty.
    Run("tgPreProcessFile", file);
    EXPECT_EQ(file.Arg(0).GetString(), "");
}

TEST_F(ScriptFunctionsTest, FoldersBySubFolderNumber)
{
    const std::string data = FolderText(dataDir());
    const std::string settings = FolderText(settingsDir());
    // The names are easily confused: unitGetResSubPath works below the data folder and
    // unitGetDataSubPath below the settings folder. The numbers 7 and 0 in the table add no
    // subfolder and answer the folder itself.
    const struct {
        const char* function;
        int32_t id;
        std::string path;
    } cases[] = {
        {"unitGetResSubPath", 1, data + "Configurations\\"}, {"unitGetResSubPath", 2, data + "Favorites\\"},
        {"unitGetResSubPath", 5, data + "Settings\\"},       {"unitGetResSubPath", 7, data},
        {"unitGetDataSubPath", 1, settings + "Dialogs\\"},   {"unitGetDataSubPath", 2, settings + "Import Resources\\"},
        {"unitGetDataSubPath", 0, settings},
    };
    for (const auto& c : cases) {
        ScriptArgTable args;
        args.Arg(0).SetLongInt(c.id);
        Run(c.function, args);
        EXPECT_EQ(args.Result().GetString().bytes(), c.path) << c.function << " " << c.id;
    }
    EXPECT_EQ(Text("unitGetResourcePath"), data);
    EXPECT_EQ(Text("unitGetDataPath"), settings);
}

TEST_F(ScriptFunctionsTest, EightFileNamesFromAnIndex)
{
    const fs::path folder = userDir() / "files";
    for (const char* name : {"a.txt", "b.txt", "c.txt"})
        WriteFileBytes(folder / name, "x");
    // The index counts from 1. Starting at 2 leaves b.txt and c.txt, then empty texts. An index of
    // 0 or 4 lies outside the three files and gives no name at all.
    const struct {
        int16_t index;
        const char* first;
        const char* second;
        const char* third;
    } cases[] = {{1, "a.txt", "b.txt", "c.txt"}, {2, "b.txt", "c.txt", ""}, {0, "", "", ""}, {4, "", "", ""}};
    for (const auto& c : cases) {
        ScriptArgTable args;
        args.Arg(0).SetString(NativePath::FolderFromNative(folder.string()));
        args.Arg(1).SetInteger(c.index);
        // Arguments 2 to 9 are the eight answers. They start as "old" to prove that unused ones
        // are cleared and do not keep a name from an earlier call.
        for (size_t k = 2; k < 10; ++k)
            args.Arg(k).SetString("old");
        Run("lwGet8FileNames", args);
        EXPECT_EQ(args.Arg(2).GetString(), c.first) << c.index;
        EXPECT_EQ(args.Arg(3).GetString(), c.second) << c.index;
        EXPECT_EQ(args.Arg(4).GetString(), c.third) << c.index;
        for (size_t k = 5; k < 10; ++k)
            EXPECT_EQ(args.Arg(k).GetString(), "") << c.index;
    }
    ScriptArgTable count;
    count.Arg(0).SetString(NativePath::FolderFromNative(folder.string()));
    Run("kmGetAnzahlDateien", count);
    EXPECT_EQ(count.Arg(1).GetInteger(), 3);
    // A folder that does not exist counts as one with no files.
    ScriptArgTable missing;
    missing.Arg(0).SetString(NativePath::FolderFromNative((userDir() / "none").string()));
    Run("kmGetAnzahlDateien", missing);
    EXPECT_EQ(missing.Arg(1).GetInteger(), 0);
    ScriptArgTable name;
    name.Arg(0).SetString(NativePath::FolderFromNative(folder.string()));
    // One past the last of the three files: the name comes back empty.
    name.Arg(1).SetInteger(4);
    Run("kmGetDateiName", name);
    EXPECT_EQ(name.Arg(2).GetString(), "");
}

TEST_F(ScriptFunctionsTest, CreatePathMakesOnlyTheLastFolderAndDeleteFileNeverAFolder)
{
    auto run = [](const char* function, const fs::path& path, const char* suffix) {
        ScriptArgTable args;
        args.Arg(0).SetString(NativePath::FromNative(path.string()) + suffix);
        Run(function, args);
    };
    // The parent folder is not there, so nothing is made, not even the parent. With the parent in
    // place, the same call below makes the leaf.
    run("kmCreatePath", userDir() / "missing" / "leaf", "\\");
    EXPECT_FALSE(fs::exists(userDir() / "missing"));
    run("kmCreatePath", userDir() / "leaf", "\\");
    EXPECT_TRUE(fs::is_directory(userDir() / "leaf"));
    // The path names a folder, without a closing separator, and the folder survives. The plain
    // file further down is deleted by the same function.
    run("kmDeleteFile", userDir() / "leaf", "");
    EXPECT_TRUE(fs::is_directory(userDir() / "leaf"));
    WriteFileBytes(userDir() / "gone.txt", "x");
    run("kmDeleteFile", userDir() / "gone.txt", "");
    EXPECT_FALSE(fs::exists(userDir() / "gone.txt"));
}

TEST_F(ScriptFunctionsTest, DrillingPatternIndexIsWrittenSortedOrLeftAlone)
{
    const fs::path index = userDir() / "out" / "Patterns.txt";
    // Argument 0 is the index file to write and argument 2 the text for its second column.
    // Argument 1 has no effect on the file, which the value "ignored" would reveal.
    auto run = [&] {
        ScriptArgTable args;
        args.Arg(0).SetString(NativePath::FromNative(index.string()));
        args.Arg(1).SetString("ignored");
        args.Arg(2).SetString("runner");
        Run("lwDrillingPatterns", args);
        return args.Result().GetBoolean();
    };
    // The drilling patterns lie in the resource tree's fittings folder.
    const std::string fittings = NativePath::ToNative(GetFittingsFilePath("DrillingPatterns"));
    fs::create_directories(fittings);
    WriteFileBytes(index, "old");
    // With no pattern in the folder the answer is false and the old index keeps its content, so a
    // failed run does not cost the user the list he had.
    EXPECT_FALSE(run());
    EXPECT_EQ(ReadFileBytes(index), "old");
    WriteFileBytes(fs::path(fittings) / "B200.dp", "x");
    WriteFileBytes(fs::path(fittings) / "a100.dp", "x");
    EXPECT_TRUE(run());
    // The order ignores case: by character code "B200" would come before "a100". A line holds the
    // name without its extension, a tab and the text passed in, and ends in CR LF.
    EXPECT_EQ(ReadFileBytes(index), "a100\trunner\r\nB200\trunner\r\n");
}

TEST_F(ScriptFunctionsTest, CuttingListRecordsAreMadeOnAnObjectAndSetThroughTheirDataObject)
{
    const MCObjectHandle symbol = Host().Resources().CreateSymbolDefinition("Handle");
    ScriptArgTable made;
    // Argument 0 names the object that gets the record, and argument 1 returns the record's data
    // object. That second handle is the one the setters below need.
    made.Arg(0).SetHandle(symbol);
    Run("cliCreateEmpty", made);
    const MCObjectHandle cli = made.Arg(1).GetHandle();
    ASSERT_NE(nullptr, cli);
    EXPECT_EQ(cli, Host().Records().FindDataObject(symbol, CuttingListInfo::kObjectTag));

    ScriptArgTable id;
    id.Arg(0).SetHandle(cli);
    id.Arg(1).SetString("HG-128");
    Run("cliSetID", id);
    ScriptArgTable group;
    group.Arg(0).SetHandle(cli);
    group.Arg(1).SetLongInt(1003);
    Run("cliSetConGroupIndex", group);
    // The setters take only the record's data object: given the symbol they change nothing.
    ScriptArgTable wrong;
    wrong.Arg(0).SetHandle(symbol);
    wrong.Arg(1).SetString("X");
    Run("cliSetID", wrong);

    // Reads the bytes back from the host, so the checks see what the setters really stored in the
    // drawing and not a copy held by the test.
    DataObject stored(CuttingListInfo::kSize, cli);
    CuttingListInfo record;
    record.ReadFromObject(stored);
    EXPECT_EQ("HG-128", record.GetArticleNo().bytes());
    // One call of cliSetConGroupIndex sets both fields, the part type and the construction kind.
    EXPECT_EQ(1003, record.GetPartType());
    EXPECT_EQ(1003, record.GetConstructionKind());

    // No object: no record.
    ScriptArgTable none;
    // Holds a valid handle beforehand, so the null afterwards shows that the function overwrites
    // its answer when it gets no object.
    none.Arg(1).SetHandle(cli);
    Run("cliCreateEmpty", none);
    EXPECT_EQ(nullptr, none.Arg(1).GetHandle());
}

TEST_F(ScriptFunctionsTest, CuttingListDataOfADrawnPart)
{
    const MCObjectHandle rect = TwoDRectangle(0, 720, 600, 0).GetHandle();
    // Fetches the record afresh from the data object; a record read before a setter ran would
    // still show the old values.
    auto read = [](MCObjectHandle cli) {
        DataObject stored(CuttingListInfo::kSize, cli);
        CuttingListInfo record;
        record.ReadFromObject(stored);
        return record;
    };
    // Argument 2 names a favourites file, given without a folder, and argument 1 returns the new
    // record. The object stays the same from case to case, so the calls run on a rectangle that
    // already carries a record.
    auto create = [&](const char* prefs) {
        ScriptArgTable args;
        args.Arg(0).SetHandle(rect);
        args.Arg(2).SetString(prefs);
        Run("kmCreateCuttingInfo", args);
        return args.Arg(1).GetHandle();
    };
    const std::string favourites = NativePath::ToNative(GetFavoritesFilePath("MiscPartMaterials"));
    fs::create_directories(favourites);
    // The favourite's grain flag wins over its grain text, without it the text gives the grain; its remark
    // is never taken; a file that is not there leaves the defaults.
    WriteFileBytes(fs::path(favourites) / "across.txt",
                   "STIArtikelNr:SP-W19\r\nSTIName:Chipboard white\r\nSTIKante2:EB-W2\r\nSTIFurnierquer:1\r\n"
                   "Grain:0\r\nSTIBemerkung:keep me\r\n");
    WriteFileBytes(fs::path(favourites) / "text.txt", "STIFurnierquer:0\r\nGrain:1\r\nSTILaminate3:L3\r\n");
    // In across.txt the flag 1 beats the text 0, and in text.txt the flag 0 lets the text 1
    // through, so both end with grain 1 by different routes. The missing file still yields a
    // record, with empty texts and grain 0.
    const struct {
        const char* prefs;
        const char* article;
        const char* edge2;
        const char* laminate3;
        int grain;
    } cases[] = {
        {"across.txt", "SP-W19", "EB-W2", "", 1},
        {"text.txt", "", "", "L3", 1},
        {"missing.txt", "", "", "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefs);
        const MCObjectHandle cli = create(c.prefs);
        ASSERT_NE(nullptr, cli);
        const CuttingListInfo record = read(cli);
        EXPECT_EQ(c.article, record.GetArticleNo().bytes());
        EXPECT_EQ(c.edge2, record.GetEdge(2).bytes());
        EXPECT_EQ(c.laminate3, record.GetLaminate(3).bytes());
        EXPECT_EQ(c.grain, record.GetGrain());
        EXPECT_EQ("", record.GetRemark().bytes());
        EXPECT_TRUE(record.GetDerived());
    }

    // The first record is the one the setters work on.
    ScriptArgTable get;
    // This table is used again at the end of the test, after the records have been removed.
    get.Arg(0).SetHandle(rect);
    Run("kmGetCuttingInfo", get);
    const MCObjectHandle cli = get.Arg(1).GetHandle();
    ASSERT_EQ(cli, Host().Records().FindDataObject(rect, CuttingListInfo::kObjectTag));
    ScriptArgTable size;
    size.Arg(0).SetHandle(cli);
    size.Arg(1).SetReal(600);
    size.Arg(2).SetReal(720);
    size.Arg(3).SetReal(19);
    Run("kmSetBoardSize", size);
    ScriptArgTable edges;
    edges.Arg(0).SetHandle(cli);
    // The edges get 0.5, 1, 1.5 and 2, so the value read back for edge 3 has to be 1.5 and cannot
    // come from a neighbour.
    for (int i = 1; i <= 4; ++i)
        edges.Arg(i).SetReal(i * 0.5);
    Run("kmSetEdgesSize", edges);
    ScriptArgTable number;
    number.Arg(0).SetHandle(cli);
    number.Arg(1).SetLongInt(3);
    Run("kmSetNumber", number);
    ScriptArgTable comment;
    comment.Arg(0).SetHandle(cli);
    comment.Arg(1).SetString("by hand");
    Run("kmSetComment", comment);
    ScriptArgTable description;
    description.Arg(0).SetHandle(cli);
    description.Arg(1).SetString("Shelf");
    Run("kmSetDescription", description);
    ScriptArgTable group;
    group.Arg(0).SetHandle(cli);
    // kmGetConstructionGroup leaves its answer argument as it was, even for a valid record; a
    // script gets back what it put in.
    group.Arg(1).SetString("as passed in");
    Run("kmGetConstructionGroup", group);
    EXPECT_EQ("as passed in", group.Arg(1).GetString().bytes());
    ScriptArgTable remark;
    remark.Arg(0).SetHandle(cli);
    Run("kmGetComment", remark);
    EXPECT_EQ("by hand", remark.Arg(1).GetString().bytes());

    // Read once after the last setter, so it also shows that no setter wiped out what an earlier
    // one had stored.
    const CuttingListInfo record = read(cli);
    EXPECT_EQ(600, record.GetLength());
    EXPECT_EQ(720, record.GetWidth());
    EXPECT_EQ(19, record.GetThickness());
    EXPECT_EQ(1.5, record.GetEdgeThickness(3));
    EXPECT_EQ(3, record.GetQuantity());
    // The description set by the script ends up in the record's material name.
    EXPECT_EQ("Shelf", record.GetMaterialName().bytes());

    // Present, then every record removed from the object named; none found afterwards.
    auto has = [&](MCObjectHandle h) {
        ScriptArgTable args;
        args.Arg(0).SetHandle(h);
        Run("kmHasCLI", args);
        return args.Result().GetBoolean();
    };
    const MCObjectHandle bare = TwoDRectangle(0, 10, 10, 0).GetHandle();
    // The rectangle becomes a member of a group that has no record of its own, so a positive
    // answer for the group must come from looking inside it.
    CADObjectGroup holder;
    holder.AddHandle(rect);
    EXPECT_TRUE(has(rect));
    EXPECT_TRUE(has(holder.GetHandle()));
    EXPECT_FALSE(has(bare));
    EXPECT_FALSE(has(nullptr));
    // A symbol through its definition: the definition's own record or a member's.
    IHostDocument& doc = Host().Document();
    const MCObjectHandle own = Host().Resources().CreateSymbolDefinition("Own record", nullptr);
    // The box inside carries no record, which leaves the definition's own record as the sole
    // reason for a positive answer. The second symbol has it the other way round, and the third
    // has neither.
    doc.AddToContainer(doc.CreateSolidBox(WorldCube{5, 5, 5, 0, 0, 0}), own);
    CADObject(own).AddDataObject(CuttingListInfo::kObjectTag, CuttingListInfo::kSize);
    const MCObjectHandle inside = Host().Resources().CreateSymbolDefinition("Member's record", nullptr);
    const MCObjectHandle member = doc.CreateSolidBox(WorldCube{5, 5, 5, 0, 0, 0});
    doc.AddToContainer(member, inside);
    CADObject(member).AddDataObject(CuttingListInfo::kObjectTag, CuttingListInfo::kSize);
    const MCObjectHandle none = Host().Resources().CreateSymbolDefinition("No record", nullptr);
    doc.AddToContainer(doc.CreateSolidBox(WorldCube{5, 5, 5, 0, 0, 0}), none);
    // The function receives the placed symbol, not the definition, so it has to go from the
    // instance to its definition by itself.
    EXPECT_TRUE(has(doc.CreateSymbol(own, WorldPt3(0, 0, 0), 0)));
    EXPECT_TRUE(has(doc.CreateSymbol(inside, WorldPt3(0, 0, 0), 0)));
    EXPECT_FALSE(has(doc.CreateSymbol(none, WorldPt3(0, 0, 0), 0)));
    ScriptArgTable remove;
    // The object has been given several records by now. None may be left, or the search for the
    // first one would turn up the next.
    remove.Arg(0).SetHandle(rect);
    Run("kmRemCuttingInfo", remove);
    EXPECT_EQ(nullptr, Host().Records().FindDataObject(rect, CuttingListInfo::kObjectTag));
    EXPECT_FALSE(has(rect));
    // Argument 1 still holds the handle from the first call, so null proves that it was reset.
    Run("kmGetCuttingInfo", get);
    EXPECT_EQ(nullptr, get.Arg(1).GetHandle());
}

TEST_F(ScriptFunctionsTest, TransformsOfDrawingObjects)
{
    IHostDocument& doc = Host().Document();
    const MCObjectHandle box = TwoDRectangle(0, 10, 10, 0).GetHandle();
    // Arguments 1 to 3 are the angles about x, y and z in degrees, and 4 to 6 the centre of the
    // turn.
    auto set3D = [&](double x, double y, double z, double cx, double cy, double cz) {
        ScriptArgTable args;
        args.Arg(0).SetHandle(box);
        const double values[] = {x, y, z, cx, cy, cz};
        for (size_t i = 0; i < 6; ++i)
            args.Arg(i + 1).SetReal(values[i]);
        Run("tgSet3DRot", args);
    };
    auto rotated = [&] {
        ScriptArgTable args;
        args.Arg(0).SetHandle(box);
        Run("tgIsRotated", args);
        return args.Arg(1).GetBoolean();
    };
    // Starts turned by 30 degrees and moved away from the origin, so the first call has a rotation
    // to take away and an offset to preserve.
    TransformMatrix start = TransformMatrix::RotationZ(30);
    start.SetOffset(WorldPt3(5, 6, 7));
    doc.SetMatrix(box, start);
    // Zero angles turn the object back in place, whatever the centre.
    set3D(0, 0, 0, 100, 200, 300);
    TransformMatrix m;
    doc.GetMatrix(box, m);
    EXPECT_EQ(WorldPt3(5, 6, 7), m.Offset());
    EXPECT_FALSE(rotated());
    // 90 about x through the origin: y goes to z, and the offset turns with it.
    set3D(90, 0, 0, 0, 0, 0);
    doc.GetMatrix(box, m);
    EXPECT_NEAR(1, m.TransformVector(WorldPt3(0, 1, 0)).z, 1e-9);
    // A quarter turn about x takes (y, z) to (-z, y). The offset (5, 6, 7) therefore becomes (5,
    // -7, 6).
    EXPECT_NEAR(-7, m.Offset().y, 1e-9);
    EXPECT_NEAR(6, m.Offset().z, 1e-9);
    EXPECT_TRUE(rotated());
    // Redrawing switched off twice and on once: the host counts each switch.
    ScriptArgTable none;
    Run("tgSuspendRedraw", none);
    Run("tgSuspendRedraw", none);
    Run("tgResumeRedraw", none);
    // The switches are counted by direction and do not cancel out: two calls to suspend and one to
    // resume are recorded as 2 and 1.
    EXPECT_EQ(2, doc.GetRedrawSwitchCount(true));
    EXPECT_EQ(1, doc.GetRedrawSwitchCount(false));
    // Scaled only: counts as rotated.
    set3D(0, 0, 0, 0, 0, 0);
    ScriptArgTable scale;
    scale.Arg(0).SetHandle(box);
    // Nine values for a plain scaling by 2, with no turn in it.
    const double rows[] = {2, 0, 0, 0, 2, 0, 0, 0, 2};
    for (size_t i = 0; i < 9; ++i)
        scale.Arg(i + 1).SetReal(rows[i]);
    Run("tgSetEntityMatrix", scale);
    doc.GetMatrix(box, m);
    EXPECT_EQ(2, m.v[0]);
    // The zero angles before this left the offset at (5, -7, 6), and doubling it gives (10, -14,
    // 12). The scaling thus applies to the position as well as to the axes.
    EXPECT_EQ(WorldPt3(10, -14, 12), m.Offset());  // the offset scales with it
    EXPECT_TRUE(rotated());
}

TEST_F(ScriptFunctionsTest, DataBlocksOnAnObject)
{
    const MCObjectHandle box = TwoDRectangle(0, 10, 10, 0).GetHandle();
    // The tag text has five letters on purpose. The reads below ask for "ABCD" and find the block,
    // so the fifth letter is ignored.
    auto add = [&](int32_t version, const std::string& data) {
        ScriptArgTable args;
        args.Arg(0).SetHandle(box);
        args.Arg(1).SetString("ABCDE");
        args.Arg(2).SetLongInt(version);
        args.Arg(3).SetDynChars(data.data(), data.size());
        Run("tgAddDataObject", args);
    };
    // The letters go into the tag in reverse order, "ABCD" becoming D, C, B, A. Code that looks
    // for such a block through the host directly has to build the tag the same way.
    const uint32_t tag = MakeTag('D', 'C', 'B', 'A');
    EXPECT_EQ(tag, UnitPluginFunctions::DataBlockTag("ABCD"));
    add(3, "first");
    add(7, "second");
    // Counts by walking the object's attached data. Adding a block under a tag already in use
    // replaces the old one, so two calls leave a single block.
    int blocks = 0;
    for (MCObjectHandle d = Host().Records().FirstAuxObject(box); d; d = Host().Document().NextObject(d))
        if (Host().Records().GetDataObjectTag(d) == tag)
            ++blocks;
    EXPECT_EQ(1, blocks);

    ScriptArgTable get;
    get.Arg(0).SetHandle(box);
    get.Arg(1).SetString("ABCD");
    Run("tgGetDataObject", get);
    EXPECT_EQ(7, get.Arg(2).GetLongInt());
    // The length is passed along with the pointer because the data is a run of bytes, not a text
    // that ends at a zero.
    EXPECT_EQ("second", std::string(get.Arg(3).GetDynChars(), get.Arg(3).GetDynLength()));

    // Too much data is refused: the stored block stays.
    add(9, std::string(UnitPluginFunctions::kMaxDataBlockBytes + 1, 'x'));
    ScriptArgTable version;
    version.Arg(0).SetHandle(box);
    version.Arg(1).SetString("ABCD");
    // Filled with a value no block was given, so the 7 must have been read from the stored block.
    // It also shows that the refused call did not change the version to 9.
    version.Arg(2).SetLongInt(-5);
    Run("tgGetDataObjectVersion", version);
    EXPECT_EQ(7, version.Arg(2).GetLongInt());
    version.Arg(2).SetLongInt(11);
    Run("tgSetDataObjectVersion", version);
    Run("tgGetDataObjectVersion", version);
    EXPECT_EQ(11, version.Arg(2).GetLongInt());

    ScriptArgTable has;
    has.Arg(0).SetHandle(box);
    has.Arg(1).SetString("ABCD");
    Run("tgHasDataObject", has);
    EXPECT_TRUE(has.Arg(2).GetBoolean());
    // The same table serves for removal, since object and tag sit in the same arguments. The check
    // after it then rewrites argument 2, which was true before.
    Run("tgRemoveDataObject", has);
    Run("tgHasDataObject", has);
    EXPECT_FALSE(has.Arg(2).GetBoolean());
    // Nothing found: the VAR values stay as passed in.
    ScriptArgTable none;
    none.Arg(0).SetHandle(box);
    none.Arg(1).SetString("ABCD");
    none.Arg(2).SetLongInt(42);
    Run("tgGetDataObject", none);
    EXPECT_EQ(42, none.Arg(2).GetLongInt());
}

TEST_F(ScriptFunctionsTest, ArcsSweepsAndDimensionLook)
{
    IHostDocument& doc = Host().Document();
    // An arc answers its angles, centre and radii; another object leaves the VAR values.
    auto arcInfo = [&](MCObjectHandle h) {
        ScriptArgTable args;
        args.Arg(0).SetHandle(h);
        // Filled with -1 so that arguments left alone can be told from an answer; the rectangle
        // below must return six of them.
        for (size_t i = 1; i <= 6; ++i)
            args.Arg(i).SetReal(-1);
        Run("tgGetArcInfo", args);
        std::vector<double> values;
        for (size_t i = 1; i <= 6; ++i)
            values.push_back(args.Arg(i).GetReal());
        return values;
    };
    const MCObjectHandle arc = doc.CreateArc(WorldRect(150, 0, 50, 200), 30, 90);
    // The rectangle spans x from 0 to 200 and y from 50 to 150. That puts the centre at (100, 100)
    // with radii 100 and 50, behind the start of 30 and the sweep of 90 passed in.
    EXPECT_EQ((std::vector<double>{30, 90, 100, 100, 100, 50}), arcInfo(arc));
    EXPECT_EQ(std::vector<double>(6, -1), arcInfo(TwoDRectangle(0, 10, 10, 0).GetHandle()));

    // The profile swept along the path, inside a new group.
    const MCObjectHandle path = doc.CreatePolyline();
    doc.AddVertex(path, WorldPt(0, 0), VertexType::kCorner, 0, true);
    doc.AddVertex(path, WorldPt(500, 0), VertexType::kCorner, 0, true);
    const MCObjectHandle profile = TwoDRectangle(0, 20, 20, 0).GetHandle();
    ScriptArgTable sweep;
    sweep.Arg(0).SetHandle(path);
    sweep.Arg(1).SetHandle(profile);
    Run("tgAddExtrudePathToGroup", sweep);
    // The profile is moved, not copied: it becomes a child of the sweep object, which in turn is
    // the first member of the new group. Its parents lead to both.
    const MCObjectHandle swept = doc.ParentObject(profile);
    ASSERT_TRUE(VWObjectHandle::IsPluginObjectNamed(swept, kExtrudeAlongPathType));
    EXPECT_EQ(path, Host().PluginObjects().GetPluginPath(swept));
    const MCObjectHandle group = doc.ParentObject(swept);
    EXPECT_EQ(ObjectType::kGroup, doc.GetObjectType(group));
    EXPECT_EQ(swept, doc.FirstMember(group));
    // No profile: no group either.
    const MCObjectHandle last = doc.GetLastCreatedObject();
    sweep.Arg(1).SetHandle(nullptr);
    Run("tgAddExtrudePathToGroup", sweep);
    EXPECT_EQ(last, doc.GetLastCreatedObject());

    // The dimension look replaces whatever the object had.
    const MCObjectHandle dim = doc.CreateLinearDimension(WorldPt(0, 0), WorldPt(100, 0), 10, 0, WorldPt(1, 0), 0);
    // Style, fill and colours start at values other than the expected ones, so the function has to
    // write them for the checks to pass.
    doc.SetLineStyle(dim, -2);
    doc.SetFillPattern(dim, 3);
    doc.SetColors(dim, ObjectColors{7, 7, 7, 7});
    ScriptArgTable look;
    look.Arg(0).SetHandle(dim);
    Run("tgSetBemassungAttribute", look);
    EXPECT_EQ(0, doc.GetLineStyle(dim));
    EXPECT_EQ(0, doc.GetFillPattern(dim));
    ObjectColors colours;
    ASSERT_TRUE(doc.GetColors(dim, colours));
    EXPECT_EQ((ObjectColors{2, 0, 0, 4}), colours);
    // The switch must be stored as a long with value 0. The kind is checked as well, because a
    // variable of another kind would not count as set.
    const ObjectVariable lookSwitch = doc.GetObjectVariable(dim, DimensionLookVariable::kLookSwitch);
    EXPECT_EQ(ObjectVariable::kLong, lookSwitch.kind);
    EXPECT_EQ(0, lookSwitch.longValue);
}

TEST_F(ScriptFunctionsTest, RadiusOfAnArcVertex)
{
    IHostDocument& doc = Host().Document();
    // A point 100 from the origin at 120 degrees, which is (-50, 86.6). It forms the shorter leg
    // of the second case.
    const double c60 = 100 * std::cos(M_PI / 3 * 2), s60 = 100 * std::sin(M_PI / 3 * 2);
    const struct {
        const char* what;
        std::vector<WorldPt> points;
        int16_t arcVertex;  // from 1
        double storedRadius;
        double radius;
    } cases[] = {
        {"right angle, legs 100 and 300", {{100, 0}, {0, 0}, {0, 300}}, 2, 0, 100},
        {"120 degrees, shorter leg 100", {{300, 0}, {0, 0}, {c60, s60}}, 2, 0, 100 * std::tan(M_PI / 3)},
        {"vertex 1 takes the last as its neighbour", {{0, 0}, {0, 300}, {100, 0}}, 1, 0, 100},
        {"a stored radius is answered as is", {{100, 0}, {0, 0}, {0, 300}}, 2, 25, 25},
        {"a corner vertex gives its stored radius", {{100, 0}, {0, 0}, {0, 300}}, 0, 0, 0},
    };
    // Without a stored radius the arc touches the shorter leg at its full length, so the radius is
    // that length times the tangent of half the angle. At 90 degrees this is 100 * tan 45 = 100,
    // at 120 degrees 100 * tan 60 = 173.2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const MCObjectHandle poly = doc.CreatePolyline();
        for (size_t i = 0; i < c.points.size(); ++i) {
            // Vertex numbers start at 1 and the loop at 0, hence the shift. An arcVertex of 0
            // matches no vertex and leaves the polyline with corners alone.
            const bool arc = int16_t(i + 1) == c.arcVertex;
            doc.AddVertex(poly, c.points[i], arc ? VertexType::kArc : VertexType::kCorner, arc ? c.storedRadius : 0, true);
        }
        ScriptArgTable args;
        args.Arg(0).SetHandle(poly);
        // The case without an arc asks for vertex 2, a plain corner, and gets its stored radius of
        // 0.
        args.Arg(1).SetInteger(c.arcVertex ? c.arcVertex : 2);
        args.Arg(2).SetReal(-1);
        Run("tgArcPointRadius", args);
        EXPECT_NEAR(c.radius, args.Arg(2).GetReal(), 1e-6);
    }
    // A vertex number past the polyline leaves the VAR value.
    ScriptArgTable past;
    // A polyline without vertices, so number 9 is out of range and the -1 has to survive.
    past.Arg(0).SetHandle(doc.CreatePolyline());
    past.Arg(1).SetInteger(9);
    past.Arg(2).SetReal(-1);
    Run("tgArcPointRadius", past);
    EXPECT_EQ(-1, past.Arg(2).GetReal());
}

TEST_F(ScriptFunctionsTest, ContourPolylinesAreReplacedByTheEditedOnes)
{
    IHostDocument& doc = Host().Document();
    const std::vector<WorldPt> square = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const struct {
        // Inverting reverses the whole order. Renumbering with the flag set moves the first vertex
        // to the end, so the contour starts at (100, 0). With the flag off the order stays, yet
        // the polyline is still replaced by a new one.
        const char* function;
        bool closedFlag;
        std::vector<WorldPt> expected;
    } cases[] = {
        {"kmInvertPoly", true, {{0, 100}, {100, 100}, {100, 0}, {0, 0}}},
        {"kmRenumberPoly", true, {{100, 0}, {100, 100}, {0, 100}, {0, 0}}},
        {"kmRenumberPoly", false, square},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.function);
        const MCObjectHandle old = doc.CreatePolyline();
        for (const WorldPt& p : square)
            doc.AddVertex(old, p, VertexType::kCorner, 0, true);
        ScriptArgTable args;
        args.Arg(0).SetHandle(old);
        args.Arg(1).SetBoolean(c.closedFlag);
        Run(c.function, args);
        const MCObjectHandle made = args.Arg(0).GetHandle();
        ASSERT_NE(nullptr, made);
        EXPECT_NE(old, made);
        // The old polyline no longer exists after the call. A script has to go on with the handle
        // in argument 0, because the one it passed in is dead.
        EXPECT_EQ(ObjectType::kNone, doc.GetObjectType(old));
        // Stops the case if the counts differ, since the loop below uses the vertex number as an
        // index into the expected points.
        ASSERT_EQ(int16_t(c.expected.size()), doc.GetVertexCount(made));
        for (int16_t i = 0; i < doc.GetVertexCount(made); ++i) {
            WorldPt p;
            int16_t type = 0;
            double radius = 0;
            doc.GetVertex(made, int16_t(i + 1), p, type, radius);
            EXPECT_EQ(c.expected[i].x, p.x) << i;
            EXPECT_EQ(c.expected[i].y, p.y) << i;
        }
    }
    // A straight lead-in of 20 on the open contour adds its vertex; pathObj names the new polyline.
    const MCObjectHandle contour = doc.CreatePolyline();
    for (const WorldPt& p : square)
        doc.AddVertex(contour, p, VertexType::kCorner, 0, true);
    ScriptArgTable lead;
    lead.Arg(0).SetHandle(contour);
    // Argument 1 is the size of the lead-in and argument 2 its kind: 1 is the straight one, and
    // the loop further down runs through the arc kinds 4 to 7.
    lead.Arg(1).SetReal(20);
    lead.Arg(2).SetInteger(1);
    lead.Arg(3).SetReal(0);
    lead.Arg(4).SetInteger(0);
    lead.Arg(5).SetBoolean(false);
    lead.Arg(6).SetBoolean(false);
    Run("kmAnfahrtErzeugen", lead);
    ASSERT_NE(nullptr, lead.Arg(0).GetHandle());
    EXPECT_EQ(ObjectType::kNone, doc.GetObjectType(contour));
    EXPECT_GT(doc.GetVertexCount(lead.Arg(0).GetHandle()), int16_t(square.size()));

    // A closed contour entered along an arc without a lead-out: the arc's two vertices come first, the
    // contour ends back at its start, and the end marker is not written; the result is open.
    for (const int16_t kind : {4, 5, 6, 7}) {
        SCOPED_TRACE(kind);
        const MCObjectHandle closedContour = doc.CreatePolyline();
        for (const WorldPt& p : square)
            doc.AddVertex(closedContour, p, VertexType::kCorner, 0, true);
        // Here the polyline itself is closed, unlike the contours above. The result must
        // nevertheless be open, as it begins away from the contour.
        doc.SetClosed(closedContour, true);
        ScriptArgTable arc;
        arc.Arg(0).SetHandle(closedContour);
        arc.Arg(1).SetReal(20);
        arc.Arg(2).SetInteger(kind);
        arc.Arg(3).SetReal(0);
        arc.Arg(4).SetInteger(0);
        arc.Arg(5).SetBoolean(true);
        arc.Arg(6).SetBoolean(false);
        Run("kmAnfahrtErzeugen", arc);
        const MCObjectHandle made = arc.Arg(0).GetHandle();
        ASSERT_NE(nullptr, made);
        EXPECT_FALSE(doc.IsClosed(made));
        const int16_t n = doc.GetVertexCount(made);
        // Four corners and the two vertices of the arc make at least six. The checks on the first,
        // last and inner points below rely on there being that many.
        ASSERT_GE(n, int16_t(square.size() + 2));
        std::vector<WorldPt> points;
        for (int16_t i = 1; i <= n; ++i) {
            WorldPt p;
            int16_t type = 0;
            double radius = 0;
            doc.GetVertex(made, i, p, type, radius);
            EXPECT_FALSE(p.x == 712.0 && p.y == 712.0) << "end marker at vertex " << i;
            points.push_back(p);
        }
        // The path ends where the lead-in met the contour, not at the lead-in's start.
        const auto same = [](const WorldPt& a, const WorldPt& b) { return a.x == b.x && a.y == b.y; };
        EXPECT_FALSE(same(points.front(), points.back()));
        // The last point has to turn up a second time between the ends. That is the place where
        // the lead-in joined the contour, reached again after one full round.
        EXPECT_TRUE(std::any_of(points.begin() + 1, points.end() - 1,
                                [&](const WorldPt& p) { return same(p, points.back()); }));
    }

    // No polyline: nothing made, pathObj null.
    ScriptArgTable none;
    none.Arg(0).SetHandle(nullptr);
    Run("kmInvertPoly", none);
    EXPECT_EQ(nullptr, none.Arg(0).GetHandle());
}

}  // namespace
