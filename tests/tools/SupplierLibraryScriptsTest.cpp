#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "UiFixture.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "host/document/HostDrawing.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "DialogLook.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"
#include "tools/ResourceConverterDialog.h"
#include "tools/SupplierLibraryScripts.h"

namespace {

class SupplierLibraryScriptsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        settings.folder = NativePath::FolderFromNative((userDir() / "maintenance").string());
        std::filesystem::create_directories(userDir() / "maintenance");
    }
    IHostDocument& doc() { return Host().Document(); }
    MCObjectHandle Definition(const TXString& name, bool grouped = false)
    {
        MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name);
        MCObjectHandle line = doc().CreateLine(WorldPt(0, 0), WorldPt(10, 0));
        if (grouped) {
            MCObjectHandle group = doc().CreateGroup();
            doc().AddToContainer(line, group);
            line = group;
        }
        doc().AddToContainer(line, definition);
        return definition;
    }
    void Input(const std::string& name, const std::string& text) { WriteFileBytes(userDir() / "maintenance" / name, text); }
    // A solid result the host still keeps as a tree of solid operations.
    void MarkAsTree(MCObjectHandle solid)
    {
        ObjectVariable tree;
        tree.kind = ObjectVariable::kBool;
        tree.boolValue = true;
        doc().SetObjectVariable(solid, ObjectVariableSelector::kSolidFlag630, tree);
    }
    size_t Alerts(const char* text)
    {
        size_t n = 0;
        for (const auto& alert : alerts().Records())
            n += alert.text == text;
        return n;
    }
    SupplierScriptSettings settings;
};

TEST_F(SupplierLibraryScriptsTest, EveryScriptEndsWithItsTwoAlerts)
{
    Definition("A");
    ListValidSymbols(settings);
    EXPECT_EQ(Alerts("Script Done!"), 1u);
    EXPECT_EQ(Alerts("ResourceList disposed"), 1u);
    // The duplicates' script closes twice; missing input files give empty lists.
    DuplicateListedSymbols(settings);
    EXPECT_EQ(Alerts("Script Done!"), 3u);
    EXPECT_NE(doc().GetNamedObject("A"), nullptr);
}

TEST_F(SupplierLibraryScriptsTest, AThriceListedNameIsCopiedTwiceWithTheNextFreeSuffix)
{
    MCObjectHandle knob = Definition("Knob-1");
    Definition("Other");
    Input("Duplicates/HandleList.txt", "knob-1\r\n\r\nOther\r\nKnob-1\r\nKNOB-1\r\n");
    DuplicateListedSymbols(settings);
    for (const char* name : {"Knob-1(1)", "Knob-1(2)"}) {
        MCObjectHandle copy = doc().GetNamedObject(name);
        ASSERT_NE(copy, nullptr) << name;
        EXPECT_EQ(doc().GetObjectType(doc().FirstMember(copy)), ObjectType::kLine) << name;
    }
    EXPECT_EQ(doc().GetNamedObject("Knob-1(3)"), nullptr);
    EXPECT_EQ(doc().GetNamedObject("Other(1)"), nullptr);
    EXPECT_NE(doc().FirstMember(knob), nullptr) << "the original keeps its geometry";
}

// The copies take the suffixes (1) to (6); past them the next is "hurz", and one more finds that taken.
TEST_F(SupplierLibraryScriptsTest, CopiesPastTheSixthSuffixAreNamedHurzOnce)
{
    Definition("Knob");
    Input("Duplicates/HandleList.txt", "Knob\r\nKnob\r\nKnob\r\nKnob\r\nKnob\r\nKnob\r\nKnob\r\nKnob\r\nKnob\r\n");
    DuplicateListedSymbols(settings);
    for (int i = 1; i <= 6; ++i)
        EXPECT_NE(doc().GetNamedObject(TXString("Knob(") << i << ")"), nullptr) << i;
    EXPECT_EQ(doc().GetNamedObject("Knob(7)"), nullptr);
    ASSERT_NE(doc().GetNamedObject("hurz"), nullptr);
    EXPECT_EQ(doc().GetObjectType(doc().FirstMember(doc().GetNamedObject("hurz"))), ObjectType::kLine);
}

TEST_F(SupplierLibraryScriptsTest, TexturesAreFoundThroughTheUnderscoreForm)
{
    MCObjectHandle grip = Definition("Grip.128", true);
    MCObjectHandle bar = Definition("Bar");
    const int32_t steel = Host().Resources().CreateTexture("Steel");
    Host().Resources().CreateTexture("Brass");
    Input("HettichHandles.txt", "ID\tX\tName\tTexture\r\n1\ta\tGrip_128\tSteel\r\n2\tb\tBar\tBrass\r\n");
    TextureSymbols(settings);
    EXPECT_EQ(doc().GetTextureRef(doc().FirstMember(doc().FirstMember(grip)), 0), steel);
    EXPECT_EQ(doc().GetTextureRef(doc().FirstMember(bar), 0), Host().Resources().FindTexture("Brass"));
}

// A re-run replaces the documents of the run before (a stale third one too): the merge opens them by name.
TEST_F(SupplierLibraryScriptsTest, SplittingWritesDocumentsOfAHundredAndReplacesEarlierOnes)
{
    {
        hostdoc::HostDrawing empty;
        std::string error;
        ASSERT_TRUE(SaveDrawing(empty, (userDir() / "maintenance" / "HaefeleHandlesTemplate.vwx").string(), error)) << error;
    }
    for (int i = 0; i < 250; ++i)
        Definition(TXString::Formatted("H-%03d", i));
    WriteFileBytes(userDir() / "maintenance" / "Haefele_Handles_3.vwx", "stale");
    const auto count = [this](const char* name) {
        EXPECT_TRUE(Host().Application().OpenDocument(settings.folder + name)) << name;
        int32_t n = 0;
        Host().Resources().BuildDocumentResourceList(16, n);
        Host().Application().CloseActiveDocument();
        return n;
    };
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        SplitHandlesToDocuments(settings);
        EXPECT_EQ(count("Haefele_Handles_1.vwx"), 100) << "not the earlier run's hundred on top";
        EXPECT_EQ(count("Haefele_Handles_2.vwx"), 100);
        EXPECT_EQ(count("Haefele_Handles_3.vwx"), 50);
        for (const char* other : {"Haefele_Handles_102.vwx", "Haefele_Handles_302.vwx", "Haefele_Handles_4.vwx"})
            EXPECT_FALSE(std::filesystem::exists(userDir() / "maintenance" / other)) << other;
    }
}

// The merge takes the handles of every batch the user marked done into the template, past the ninth
// batch too (a thousand handles make ten); a batch not yet done is left out and the next ones still count.
TEST_F(SupplierLibraryScriptsTest, MergingCollectsEveryDoneBatchIntoTheTemplate)
{
    const std::filesystem::path folder = userDir() / "maintenance";
    {
        hostdoc::HostDrawing empty;
        std::string error;
        ASSERT_TRUE(SaveDrawing(empty, (folder / "HaefeleTemplate.vwx").string(), error)) << error;
    }
    const TXString target = settings.File("HaefeleTemplate.vwx");
    for (int number = 1; number <= 12; ++number) {
        const TXString batch = settings.folder + TXString::Formatted("Haefele_Handles_%d", number);
        ASSERT_TRUE(Host().Application().OpenDocument(target));
        Definition(TXString::Formatted("B%d", number));
        // The seventh and the eleventh are not done yet.
        const bool done = number != 7 && number != 11;
        ASSERT_TRUE(Host().Application().SaveActiveDocument(batch + (done ? "_Done.vwx" : ".vwx")));
        Host().Application().CloseActiveDocument();
    }
    MergeSeparatedDocuments(settings);
    ASSERT_TRUE(Host().Application().OpenDocument(target));
    int32_t n = 0;
    const int32_t list = Host().Resources().BuildDocumentResourceList(16, n);
    std::vector<std::string> names;
    for (int32_t i = 1; i <= n; ++i)
        names.push_back(Host().Resources().GetResourceListName(list, i).bytes());
    Host().Resources().DisposeResourceList(list);
    Host().Application().CloseActiveDocument();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"B1", "B10", "B12", "B2", "B3", "B4", "B5", "B6", "B8", "B9"}));
}

TEST_F(SupplierLibraryScriptsTest, LociRowsComeAndGoAroundOtherMembers)
{
    MCObjectHandle definition = Definition("Handle", true);
    doc().AddToContainer(doc().CreateText(WorldPt(0, 0), "note"), definition);
    CreateLociRow();
    int loci = 0;
    for (MCObjectHandle h = doc().FirstMember(definition); h; h = doc().NextObject(h))
        loci += doc().GetObjectType(h) == ObjectType::kLocus3D;
    EXPECT_EQ(loci, 32);
    RemoveLociRow();
    std::vector<int16_t> types;
    for (MCObjectHandle h = doc().FirstMember(definition); h; h = doc().NextObject(h))
        types.push_back(doc().GetObjectType(h));
    EXPECT_EQ(types, (std::vector<int16_t>{ObjectType::kGroup, ObjectType::kText}));
}

TEST_F(SupplierLibraryScriptsTest, NamesAndCollections)
{
    Definition("Grip_1_2");
    Definition("Set Collection 5");
    Definition("Listed");
    Input("HandlesToDelete.txt", "LISTED\r\n");
    ReplaceUnderscoresWithDots();
    EXPECT_NE(doc().GetNamedObject("Grip.1.2"), nullptr);
    RemoveDotsFromNames();
    EXPECT_NE(doc().GetNamedObject("Grip12"), nullptr);
    RemoveListedSymbols(settings);
    EXPECT_EQ(doc().GetNamedObject("Listed"), nullptr);
    DeleteCollectionSymbols(settings);
    EXPECT_EQ(doc().GetNamedObject("Set Collection 5"), nullptr);
    EXPECT_NE(doc().GetNamedObject("Grip12"), nullptr);
}

// The listing scripts' findings are what the user ticked them for: each name is a line of the run log, in
// the order of the document's definitions (of the list file for the handles), and a name not found is none.
TEST_F(SupplierLibraryScriptsTest, TheListingScriptsWriteTheirFindingsToTheRunLog)
{
    Definition("Grip.128", true);
    Definition("Knob");
    Definition("Set Collection 5", true);
    MCObjectHandle nested = Definition("Nested");
    doc().AddToContainer(doc().CreateSymbol(doc().GetNamedObject("Knob"), WorldPt3(0, 0, 0), 0), nested);
    Input("HandleList.txt", "grip128\r\nMissing-1\r\n\r\nKNOB\r\nGrip.128\r\nmissing-2\r\n");
    struct Case {
        const char* script;
        std::function<void()> run;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"non-solids", [] { ListNonSolidSymbols(); }, {"No generic solid: Grip.128", "No generic solid: Set Collection 5"}},
        {"nested", [] { ListSymbolsWithNestedSymbols(); }, {"Holds symbol instances: Nested"}},
        {"valid", [this] { ListValidSymbols(settings); },
         {"Valid symbol: Grip.128", "Valid symbol: Knob", "Valid symbol: Nested"}},
        // The definitions' names count without their dots, in any case; a listed name with a dot is none.
        {"handles", [this] { ListHandlesWithoutSymbols(settings); },
         {"No symbol for the listed handle: Missing-1", "No symbol for the listed handle: Grip.128",
          "No symbol for the listed handle: missing-2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const int32_t before = LWLogger::Instance().CountEntries();
        c.run();
        std::vector<std::string> lines;
        for (int32_t i = before; i < LWLogger::Instance().CountEntries(); ++i)
            lines.push_back(LWLogger::Instance().GetEntry(size_t(i)).GetText().bytes());
        EXPECT_EQ(lines, c.lines);
    }
}

// The NURBS conversion stitches the definitions it takes, one host command each: those with a group among
// their members whose names are on neither skip list.
TEST_F(SupplierLibraryScriptsTest, TheNurbsConversionTakesGroupedDefinitionsOffTheSkipLists)
{
    Definition("Plain");
    Definition("358M2702S", true);
    Definition("Skipped Collection", true);
    Definition("Grip", true);
    Definition("Knob", true);
    settings.collectionSkipNames.Append("SKIPPED COLLECTION");
    host().application().commandRuns.clear();
    ConvertNurbsToSolids(settings);
    std::vector<std::string> runs;
    for (const HostApplication::CommandRun& run : host().application().commandRuns)
        runs.push_back(run.name.bytes());
    EXPECT_EQ(runs, (std::vector<std::string>{"Stitch and Trim Surfaces", "Stitch and Trim Surfaces"}));
}

// The handles' colour set by its four places, and their cutting-list record on the group only.
TEST_F(SupplierLibraryScriptsTest, HandleColoursAndCuttingListRecords)
{
    MCObjectHandle grip = Definition("Grip-1", true);
    MCObjectHandle bar = Definition("Bar");
    SetSymbolColors();
    for (MCObjectHandle definition : {grip, bar}) {
        ObjectColors colors;
        ASSERT_TRUE(doc().GetColors(doc().FirstMember(definition), colors));
        EXPECT_EQ(colors.fillFore, 257);
        EXPECT_EQ(colors.fillBack, 274);
        EXPECT_EQ(colors.penFore, 260);
        EXPECT_EQ(colors.penBack, 256);
    }
    AssignCuttingListInfo();
    CuttingListInfo record;
    CNCInfo nc;
    ASSERT_TRUE(ReadFirstCuttingListInfo(doc().FirstMember(grip), record, nc));
    EXPECT_EQ(record.GetArticleNo().bytes(), "Grip-1");
    EXPECT_EQ(record.GetPartType(), 1003);
    EXPECT_EQ(record.GetSupplier().bytes(), "Hettich");
    EXPECT_FALSE(record.GetAutoAssignPartKind());
    for (MCObjectHandle without : {bar, doc().FirstMember(bar), grip})
        EXPECT_FALSE(ReadFirstCuttingListInfo(without, record, nc));
}

// A name listed again renames the copies the duplicates' script made of it, in list order.
TEST_F(SupplierLibraryScriptsTest, RepeatedListNamesRenameTheNumberedCopies)
{
    for (const char* name : {"Knob", "Knob(1)", "Knob(2)", "Bar", "Other"})
        Definition(name);
    Input("HettichHandles.txt", "ID\tX\tName\tNew\r\n1\ta\tKnob\tK-100\r\n2\tb\tknob\tK-101\r\n3\tc\tKnob\tK-102\r\n"
                                "4\td\tBar\tB-1\r\n5\te\tBar\tB-1\r\n");
    RenameSymbolsFromList(settings);
    for (const char* name : {"K-100", "K-101", "K-102", "B-1", "Other"})
        EXPECT_NE(doc().GetNamedObject(name), nullptr) << name;
    for (const char* name : {"Knob", "Knob(1)", "Knob(2)", "Bar", "B-1(1)", "K-100(1)"})
        EXPECT_EQ(doc().GetNamedObject(name), nullptr) << name;
}

// Only a generic solid counts as a solid: a definition whose first member is a primitive box or a solid
// still marked as a tree of operations is placed like one of lines, one of a generic solid is not.
TEST_F(SupplierLibraryScriptsTest, OnlyGenericSolidsCountAsSolids)
{
    MCObjectHandle boxed = Host().Resources().CreateSymbolDefinition("Boxed");
    doc().AddToContainer(doc().CreateSolidBox(WorldCube{10, 10, 10, 0, 0, 0}), boxed);
    for (const char* name : {"Solid", "Tree"}) {
        MCObjectHandle result = nullptr;
        ASSERT_EQ(doc().SolidOperation(doc().CreateSolidBox(WorldCube{10, 10, 10, 0, 0, 0}),
                                       doc().CreateSolidBox(WorldCube{20, 20, 20, 5, 5, 5}), SolidOperation::kIntersect,
                                       result),
                  0);
        ASSERT_EQ(doc().GetObjectType(result), ObjectType::kSolidResult);
        if (std::string(name) == "Tree")
            MarkAsTree(result);
        doc().AddToContainer(result, Host().Resources().CreateSymbolDefinition(name));
    }
    Definition("Lines");
    PlaceSymbolColumn();
    std::vector<std::string> placed;
    for (MCObjectHandle h = doc().FirstMember(Host().Classes().ActiveLayer()); h; h = doc().NextObject(h))
        if (doc().GetObjectType(h) == ObjectType::kSymbol)
            placed.push_back(doc().GetObjectName(doc().GetSymbolDefinition(h)).bytes());
    std::sort(placed.begin(), placed.end());
    EXPECT_EQ(placed, (std::vector<std::string>{"Boxed", "Lines", "Tree"}));
}

// A half of an earlier split is made a generic solid and put into a group of its own.
TEST_F(SupplierLibraryScriptsTest, AnEarlierHalfBecomesAGenericSolidInAGroup)
{
    MCObjectHandle half = Host().Resources().CreateSymbolDefinition("Knob(1)");
    MCObjectHandle result = nullptr;
    ASSERT_EQ(doc().SolidOperation(doc().CreateSolidBox(WorldCube{10, 10, 10, 0, 0, 0}),
                                   doc().CreateSolidBox(WorldCube{20, 20, 20, 5, 5, 5}), SolidOperation::kIntersect, result),
              0);
    MarkAsTree(result);
    doc().AddToContainer(result, half);
    SplitSymbolsInHalves();
    MCObjectHandle first = doc().FirstMember(half);
    ASSERT_EQ(doc().GetObjectType(first), ObjectType::kGroup);
    EXPECT_EQ(doc().FirstMember(first), result);
    EXPECT_TRUE(VWObjectHandle(result).IsObjectType84WithVariable630Cleared());
}

class ResourceConverterTest : public UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
        ExpectDefaultAnswers();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        UiFixture::TearDown();
    }
};

TEST_F(ResourceConverterTest, TickedScriptsRunInItemOrderAndCancelRunsNone)
{
    MCObjectHandle definition = Host().Resources().CreateSymbolDefinition("Grip_5");
    MCObjectHandle group = Host().Document().CreateGroup();
    Host().Document().AddToContainer(group, definition);

    driver().expect("ResourceConverterDialog", [](ui::Session& s) { s.check(17, 1); s.cancel(); });
    RunResourceConverter();
    EXPECT_NE(Host().Document().GetNamedObject("Grip_5"), nullptr);

    // Delete (29) ticked before Assign (28): Assign still runs first, so no record is left.
    driver().expect("ResourceConverterDialog", [](ui::Session& s) {
        s.check(29, 1);
        s.check(28, 1);
        s.ok();
    });
    RunResourceConverter();
    EXPECT_FALSE(HasCuttingListRecord(group));
    EXPECT_EQ(alerts().Records().size(), 4u);

    driver().expect("ResourceConverterDialog", [](ui::Session& s) { s.check(28, 1); s.ok(); });
    RunResourceConverter();
    EXPECT_TRUE(HasCuttingListRecord(group));
}

// One box a script, in the order they run; the collection's box is named by the settings.
TEST_F(ResourceConverterTest, TheDialogAsAUserSeesItWithTheSettingsCollection)
{
    WriteFileBytes(NativePath::ToNative(SupplierScriptSettings::Load().File("Maintenance.txt")),
                   "CollectionWord:Serie\r\nDeleteCollectionLabel:Remove the Serie symbols\r\n");
    DialogLook look;
    ExpectLook(driver(), "ResourceConverterDialog", look);
    RunResourceConverter();
    EXPECT_EQ(R"pin(
1 button 266,395,336,417 "OK"
2 button 342,395,412,417 "Cancel"
10 button 8,8,220,26 "List None Generic Solids"
11 button 8,27,348,45 "Convert Nurbs Curves into Generic Solids"
12 button 8,46,412,64 "Remove Symbol Definitions and set correct colors"
13 button 8,65,364,83 "List Symbols containing Symbol Definitions"
14 button 8,84,220,102 "Remove the Serie symbols"
15 button 8,103,204,121 "List all valid symbols"
16 button 8,122,196,140 "Remove listed symbols"
17 button 8,141,260,159 "Replace underscores with dots"
18 button 8,160,268,178 "Set symbol colors (grey/white)"
19 button 8,179,196,197 "Group symbol geometry"
20 button 8,198,148,216 "Texture symbols"
21 button 8,217,148,235 "GetSymbolColors"
22 button 8,236,148,254 "Create Loci row"
23 button 8,255,332,273 "Split Handles and move to new document"
24 button 8,274,228,292 "Merge seperated documents"
25 button 8,293,252,311 "Remove Loci row from symbols"
26 button 8,312,372,330 "List handles where no symbols are available"
27 button 8,331,220,349 "Duplicate listed symbols"
28 button 8,350,292,368 "Assign cuttinglistinfo to handles"
29 button 8,369,204,387 "Delete cuttinglistinfo"
)pin", "\n" + look.layout) << look.layout;
    EXPECT_EQ("", look.overlaps);
}

}  // namespace

namespace {

class SupplierSolidScriptsTest : public SupplierLibraryScriptsTest {};

TEST_F(SupplierSolidScriptsTest, HalvesAndCentredSolids)
{
    MCObjectHandle definition = Host().Resources().CreateSymbolDefinition("Knob");
    MCObjectHandle box = Host().Document().CreateSolidBox(WorldCube{100, 100, 60, -100, -100, 20});
    Host().Document().AddToContainer(box, definition);
    SplitSymbolsInHalves();
    EXPECT_EQ(doc().GetNamedObject("Knob"), nullptr) << "the source goes";
    for (const char* name : {"Knob(1)", "Knob(2)"}) {
        MCObjectHandle half = doc().GetNamedObject(name);
        ASSERT_NE(half, nullptr) << name;
        WorldCube bounds;
        ASSERT_TRUE(doc().Get3DBounds(doc().FirstMember(half), bounds)) << name;
        EXPECT_NEAR(bounds.maxY - bounds.minY, std::string(name) == "Knob(1)" ? 97.2 : 102.8, 1e-6) << name;
    }
    WorldCube before[2];
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(doc().Get3DBounds(doc().FirstMember(doc().GetNamedObject(i == 0 ? "Knob(1)" : "Knob(2)")), before[i]));
    CenterSymbolSolids();
    MCObjectHandle first = doc().FirstMember(doc().GetNamedObject("Knob(1)"));
    ASSERT_EQ(doc().GetObjectType(first), ObjectType::kGroup) << "a direct solid is wrapped into a group";
    WorldCube bounds;
    ASSERT_TRUE(doc().Get3DBounds(doc().FirstMember(first), bounds));
    EXPECT_NEAR(bounds.minZ + bounds.maxZ, 0, 1e-6);
    // Only the height moves: each half keeps its plan and its thickness, centred on the symbol's origin.
    for (int i = 0; i < 2; ++i) {
        MCObjectHandle group = doc().FirstMember(doc().GetNamedObject(i == 0 ? "Knob(1)" : "Knob(2)"));
        ASSERT_EQ(doc().GetObjectType(group), ObjectType::kGroup) << i;
        WorldCube after;
        ASSERT_TRUE(doc().Get3DBounds(doc().FirstMember(group), after)) << i;
        EXPECT_NEAR(before[i].minX, after.minX, 1e-6) << i;
        EXPECT_NEAR(before[i].maxX, after.maxX, 1e-6) << i;
        EXPECT_NEAR(before[i].minY, after.minY, 1e-6) << i;
        EXPECT_NEAR(before[i].maxY, after.maxY, 1e-6) << i;
        EXPECT_NEAR(-20, after.minZ, 1e-6) << i;
        EXPECT_NEAR(20, after.maxZ, 1e-6) << i;
    }
}

}  // namespace

namespace {

// The settings file in the data folder's "Configurations\Maintenance\"; without it the defaults hold.
class SupplierScriptSettingsTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        ResetProgramFolders();
        SetUpProgramFolders();
    }
    void TearDown() override
    {
        ReleaseProgramFolders();
        HostFixture::TearDown();
    }
};

TEST_F(SupplierScriptSettingsTest, TheCollectionWordAndLabelComeFromTheSettings)
{
    SupplierScriptSettings defaults = SupplierScriptSettings::Load();
    EXPECT_EQ(defaults.collectionWord, "Collection");
    EXPECT_EQ(defaults.deleteCollectionLabel, "Delete Collection symbols");
    EXPECT_EQ(defaults.folder, GetDataFolder() + "Configurations\\Maintenance\\");
    const std::string sample =
        ReadFileBytes(SourceDir() / "data/lindwerk/lw/LW Resources/Configurations/Maintenance/Maintenance.txt");
    WriteFileBytes(NativePath::ToNative(defaults.File("Maintenance.txt")),
                   sample + "CollectionWord:Serie\r\nNurbsSkip2:358X\r\nNurbsSkip8:Last\r\nNurbsSkip9:Beyond\r\n");
    const SupplierScriptSettings read = SupplierScriptSettings::Load();
    EXPECT_EQ(read.collectionWord, "Collection") << "the first line of a key wins";
    EXPECT_EQ(read.deleteCollectionLabel, "Delete Collection symbols");
    // Eight skip names at most: the ninth key is none of them.
    ASSERT_EQ(read.collectionSkipNames.GetSize(), 2u);
    EXPECT_EQ(read.collectionSkipNames[0], "358X");
    EXPECT_EQ(read.collectionSkipNames[1], "Last");
}

}  // namespace
