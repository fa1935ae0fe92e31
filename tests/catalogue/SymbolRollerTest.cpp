// The symbol roller: its preferences record, objects and stores, library cache, dialogs, and the tool
// driven through the host's tool session the way the host-facing tool layer drives it.

#include "ItemLayout.h"
#include "SymbolRollerFixture.h"

#include "cabinet/object/DocumentSymbols.h"
#include "catalogue/SymbolRollerCache.h"
#include "catalogue/SymbolRollerDialogs.h"
#include "catalogue/SymbolRollerPreferences.h"
#include "catalogue/SymbolRollerTool.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "geometry/OutlinePolygons.h"
#include "cabinet/regeneration/GroupableMembers.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostTools.h"
#include "sdk/NativePath.h"
#include "tools/SymbolRollerFolder.h"

using namespace ui;

namespace {

// What the host-facing tool layer does with each event of the tool.
struct RollerToolLayer : IToolEventSink {
    int32_t OnToolEvent(IHost*, ToolEventData& e) override
    {
        // This local pointer hides the member of the same name, hence this->data where the member
        // is meant. During kCreateData the block it points at is not initialised yet, so that
        // event goes through Init and returns before a tool is built on it.
        auto* data = static_cast<SymbolRollerToolData*>(e.data);
        switch (e.event) {
        case ToolEvent::kCreateData: this->data = SymbolRollerToolData::Init(e.data); return 0;
        case ToolEvent::kDisposeData: SymbolRollerToolData::Dispose(data); this->data = nullptr; return 0;
        default: break;
        }
        // A new tool object is made for every event that gets this far, so whatever must last from
        // one event to the next has to live in the tool data.
        SymbolRollerTool tool(data);
        switch (e.event) {
        // The result of Activate is kept for StartTool to check instead of being returned. With a
        // message other than 0 the mode bar is set up and the earlier result stays.
        case ToolEvent::kActivate:
            tool.SetUpModeBar();
            if (e.message == 0)
                activated = tool.Activate();
            return 0;
        case ToolEvent::kDeactivate:
            if (e.message == 0)
                tool.Deactivate();
            return 0;
        case ToolEvent::kAddPoint: return tool.AddPoint();
        case ToolEvent::kPopPoint: tool.PopPoint(); return 0;
        case ToolEvent::kDraw: tool.MouseMove(); return 0;
        case ToolEvent::kComplete: tool.Complete(); return 0;
        // The message is the number of the mode group: a test's Mode(1, 1) steps back, Mode(2, 1)
        // steps forward and Mode(3, 1) opens the preferences dialog.
        case ToolEvent::kModeBar:
            if (e.message == 1)
                tool.CyclePrevious();
            else if (e.message == 2)
                tool.CycleNext();
            else if (e.message == 3)
                tool.EditPreferences();
            return 0;
        default: return 0;
        }
    }
    SymbolRollerToolData* data = nullptr;
    // Starts at a value other than 0, so that StartTool's check for 0 fails if Activate was not
    // reached.
    int32_t activated = 99;
};

class SymbolRollerTest : public SymbolRollerFixture {
protected:
    MCObjectHandle Box(const char* name, double width, MCObjectHandle folder = nullptr)
    {
        return AddBox(d(), name, width, 560, folder);
    }
    // The run keeps the direction of its first object until the preferences dialog says otherwise.
    void StartTool(bool constrain, bool byDialog = true)
    {
        SymbolRollerPreferences::SetConstrainAlongFirstAngle(true);
        SymbolRollerPreferences::SetSelectByDialog(byDialog);
        // The tool is registered once for each fixture, as a test may start it several times with
        // the same layer.
        if (!registered) {
            ASSERT_TRUE(host().Tools().RegisterTool("Symbol Roller", &layer, sizeof(SymbolRollerToolData)));
        }
        registered = true;
        ASSERT_TRUE(tools().Start("Symbol Roller"));
        ASSERT_EQ(0, layer.activated);
        if (!constrain) {
            driver().expect("SymbolRollerPreferencesDialog", [](Session& s) { s.check(29, 0).ok(); });
            tools().Mode(3, 1);
        }
    }
    // Reads the run straight from the tool data, so it needs a started tool: the layer's pointer
    // is null before the data is created and after it is disposed of. The reference shows later
    // clicks without being fetched again.
    const SymbolRollerObjectRecords& Run() { return layer.data->records; }
    // Goes from the placed object back to its definition, so it names what really stands in the
    // drawing and not what the record says was chosen. The index must lie within the run.
    TXString PlacedName(size_t i)
    {
        MCObjectHandle placed = Run()[i].placed;
        return d().GetObjectName(d().GetSymbolDefinition(placed));
    }

    // A library folder below the program's libraries with one file of boxes.
    std::filesystem::path WriteLibrary(const std::filesystem::path& root, const std::string& folder,
                                       const std::vector<std::pair<const char*, double>>& boxes)
    {
        // The boxes go into a drawing of their own, so the document under test does not come to
        // know these symbols by the library being written.
        hostdoc::HostDrawing lib;
        for (const auto& [name, width] : boxes)
            AddBox(lib, name, width);
        std::string error;
        const std::filesystem::path dir = root / "Libraries" / folder;
        std::filesystem::create_directories(dir);
        // A failure is reported with EXPECT because the function returns a value; googletest's
        // ASSERT macros need a function returning void.
        EXPECT_TRUE(SaveDrawing(lib, (dir / "Cabinets.lwd").string(), error)) << error;
        return dir;
    }

    std::filesystem::path UserCache() const { return userDir() / "Libraries" / "Roller" / "SymbolRoller.cache"; }
    std::filesystem::path ProgramCache() const { return programDir() / "Libraries" / "Roller" / "SymbolRoller.cache"; }
    // Makes and fills a new store on each call, so that the result follows the preferences and the
    // cache file as they are at that moment. The names come in the order the store holds them.
    std::vector<std::string> LibraryStoreNames()
    {
        SymbolRollerLibraryObjectStore store;
        store.Fill();
        std::vector<std::string> names;
        for (const auto& definition : store.GetDefinitions())
            names.push_back(definition->GetName().bytes());
        return names;
    }
    std::vector<std::string> AlertTexts()
    {
        std::vector<std::string> texts;
        for (const AlertRecord& a : alerts().Records())
            texts.push_back(a.text.bytes());
        return texts;
    }

    RollerToolLayer layer;
    bool registered = false;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Preferences

TEST_F(SymbolRollerTest, PreferencesAreCreatedOnFirstUseAndReadBackInOrder)
{
    // The order of these three lines matters: asking whether the record is stored does not create
    // it, while the first GetSource does. With the lines swapped the first expectation would fail.
    EXPECT_FALSE(SymbolRollerPreferences::IsStoredInDocument());
    EXPECT_EQ(kRollerSourceAllFolders, SymbolRollerPreferences::GetSource());
    EXPECT_TRUE(SymbolRollerPreferences::IsStoredInDocument());
    {
        const ImmutableSymbolRollerPreferences fresh;
        EXPECT_TRUE(fresh.fConstrainAlongFirstAngle);
        EXPECT_FALSE(fresh.fUsePIOsOnly);
        EXPECT_TRUE(fresh.fSelectByDialog);
        EXPECT_TRUE(fresh.fSymbolFolder.IsEmpty() && fresh.fLibraryPath.IsEmpty());
    }
    {
        // No save is called. The fields have reached the document once this object leaves its
        // scope, so the reading object has to be made after the closing brace.
        SymbolRollerPreferences written;
        written.fSource = kRollerSourceLibrary;
        written.fLibraryPath = "Roller\\Kitchen";
        written.fSymbolFolder = "Bases";
        written.fConstrainAlongFirstAngle = false;
        written.fSelectByDialog = false;
        written.fUsePIOsOnly = true;
    }
    const ImmutableSymbolRollerPreferences read;
    EXPECT_EQ(kRollerSourceLibrary, read.fSource);
    EXPECT_EQ("Roller\\Kitchen", read.fLibraryPath.bytes());
    EXPECT_EQ("Bases", read.fSymbolFolder.bytes());
    EXPECT_FALSE(read.fConstrainAlongFirstAngle);
    EXPECT_FALSE(read.fSelectByDialog);
    EXPECT_TRUE(read.fUsePIOsOnly);
    // Follows from fSelectByDialog having been stored as false, the mode bar being the other way
    // to choose.
    EXPECT_TRUE(SymbolRollerPreferences::IsCyclingByModeBar());
    // A second pass reads the same texts again, which would fail if fetching a text changed or
    // emptied the stored one.
    for (int reading = 0; reading < 2; ++reading) {
        EXPECT_EQ("Roller\\Kitchen", SymbolRollerPreferences::GetLibraryPath().bytes()) << "reading keeps the text";
        EXPECT_EQ("Bases", SymbolRollerPreferences::GetSymbolFolder().bytes());
    }
}

// ---------------------------------------------------------------------------------------------
// Objects and stores

TEST_F(SymbolRollerTest, StoreOffersTheWidestWidthThatFits)
{
    Box("A-600", 600);
    Box("B-800", 800);
    Box("C-600", 600);
    const struct {
        double distance;
        std::vector<std::string> names;
    } cases[] = {{700, {"A-600", "C-600"}}, {800, {"B-800"}}, {5000, {"B-800"}}, {500, {}}, {600, {"A-600", "C-600"}}};
    for (const auto& c : cases) {
        // A new store for each distance, so that no case can live on what an earlier one filled or
        // selected. SelectForDistance fills the store itself; Fill is not called here.
        SymbolRollerObjectStore store;
        SymbolRollerObjectList list;
        store.SelectForDistance(list, c.distance, 30);
        std::vector<std::string> names;
        for (size_t i = 0; i < list.GetCount(); ++i) {
            names.push_back(list.Get(int32_t(i))->GetName().bytes());
            // The angle handed to SelectForDistance, here 30, is passed on to each candidate,
            // ready for placing.
            EXPECT_EQ(30, list.Get(int32_t(i))->GetAngle());
        }
        EXPECT_EQ(c.names, names) << "distance " << c.distance;
    }
    SymbolRollerObjectStore untouched;
    SymbolRollerObjectList none;
    untouched.SelectForDistance(none, 0, 0);
    EXPECT_EQ(0u, none.GetCount());
    EXPECT_EQ(0, untouched.GetCount()) << "a zero distance does not fill the store";

    // The added width differs from 600 by about 1e-13, which a double still tells apart. An exact
    // comparison would take D-600-ish as the widest alone and offer one candidate instead of
    // three; the distance of 650 keeps B-800 out.
    Box("D-600-ish", 600.0000000000001);
    SymbolRollerObjectStore nearly;
    SymbolRollerObjectList three;
    nearly.SelectForDistance(three, 650, 0);
    EXPECT_EQ(3u, three.GetCount()) << "nearly equal widths form one group";
}

// Four symbols, of which one lies in a folder, one is flat and one holds a plug-in object, run
// through each source in turn. The widths 600, 800 and 900 fix the order in which names() returns
// them.
TEST_F(SymbolRollerTest, StoreFiltersBySourceThreeDContentAndPluginObjects)
{
    ASSERT_TRUE(host().PluginObjects().RegisterPluginType("Cabinet", {}, nullptr));
    MCObjectHandle folder = host().Resources().CreateSymbolFolder("Bases");
    Box("Top-600", 600);
    Box("InFolder-800", 800, folder);
    MCObjectHandle flat = d().CreateSymbolDefinition("Flat", nullptr);
    d().AddToContainer(d().CreateRectangle(WorldRect(0, 0, -500, 500)), flat);
    MCObjectHandle pio = d().CreateSymbolDefinition("Pio", nullptr);
    MCObjectHandle object = host().PluginObjects().CreatePluginObject("Cabinet", WorldPt(0, 0), 0);
    // The solid goes into the plug-in object and that into the definition. This gives Pio 3-D
    // content with a width of 900, so it is listed last; without it the symbol could fall out for
    // the same reason as Flat.
    MCObjectHandle body = d().CreateExtrude(0, 700);
    d().AddToContainer(d().CreateRectangle(WorldRect(0, 0, -500, 900)), body);
    d().AddToContainer(body, object);
    d().AddToContainer(object, pio);
    ASSERT_EQ(ObjectType::kPluginObject, d().GetObjectType(object));

    // Builds a new store on every call, so each expectation below sees the preferences set just
    // before it.
    auto names = [] {
        SymbolRollerObjectStore store;
        store.Fill();
        std::vector<std::string> result;
        for (const auto& definition : store.GetDefinitions())
            result.push_back(definition->GetName().bytes());
        return result;
    };
    EXPECT_EQ((std::vector<std::string>{"Top-600", "InFolder-800", "Pio"}), names()) << "narrowest first, no flat symbol";
    SymbolRollerPreferences::SetSource(kRollerSourceRoot);
    EXPECT_EQ((std::vector<std::string>{"Top-600", "Pio"}), names());
    SymbolRollerPreferences::SetSource(kRollerSourceFolder);
    SymbolRollerPreferences::SetSymbolFolder("Bases");
    EXPECT_EQ((std::vector<std::string>{"InFolder-800"}), names());
    // A folder name that the document does not have gives an empty result; there is no falling
    // back to the root or to all folders.
    SymbolRollerPreferences::SetSymbolFolder("Gone");
    EXPECT_TRUE(names().empty());
    EXPECT_FALSE(SymbolRollerObjectStore::IsSourceNonEmpty());
    // The source goes back to all folders first, as the missing folder would leave the list empty
    // whatever the plug-in filter did.
    SymbolRollerPreferences::SetSource(kRollerSourceAllFolders);
    SymbolRollerPreferences::SetUsePIOsOnly(true);
    EXPECT_EQ((std::vector<std::string>{"Pio"}), names());
}

// Compares the plain object with the right and left corner kinds: where the run continues after
// each, in which direction, and what is left of an object once it has gone through a record.
TEST_F(SymbolRollerTest, ObjectKindsEndAndRunTheirOwnWay)
{
    MCObjectHandle def = Box("Base", 600);
    // Turned by 90 degrees, the width of 600 runs along y: from (100, 50) the end lies at (100,
    // 650), and the direction of the run stays 90.
    SymbolRollerObject plain(new DocumentSymbolDefinition(def), WorldPt3(100, 50, 0), 90);
    WorldPt3 end = plain.GetPosition();
    plain.AdvanceToEnd(end);
    EXPECT_NEAR(100, end.x, 1e-9);
    EXPECT_NEAR(650, end.y, 1e-9);
    EXPECT_NEAR(90, plain.GetDirectionAngle(), 1e-9);

    // A right corner also goes down its depth. From the origin at angle 0 the end is 600 along x
    // and 720 down in y, and the run continues towards negative y.
    SymbolRollerRightObject right(new DocumentSymbolDefinition(def), WorldPt3(0, 0, 0), 0);
    end = right.GetPosition();
    right.AdvanceToEnd(end);
    EXPECT_NEAR(600, end.x, 1e-9);
    EXPECT_NEAR(-720, end.y, 1e-9) << "the depth of the bounds is the symbol's third extent";
    EXPECT_NEAR(-1, right.GetDirection().y, 1e-12);
    SymbolRollerLeftObject left(new DocumentSymbolDefinition(def), 0);
    EXPECT_NEAR(-1, left.GetDirection().x, 1e-12);

    // An object without a definition has no extent, so AdvanceToEnd must leave the caller's point
    // as it is and the offset is zero.
    SymbolRollerObject none;
    WorldPt3 stays(5, 5, 5);
    none.AdvanceToEnd(stays);
    EXPECT_EQ(WorldPt3(5, 5, 5), stays);
    EXPECT_EQ(WorldPt3(0, 0, 0), none.GetRunOffset());

    // A record holds the kind as a number, here 2 for the right corner, and RestoreFrom has to
    // make an object of the same class from it. The dynamic_cast below would give null for a plain
    // object.
    SymbolRollerObjectRecords records;
    right.AppendRecord(records);
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ(def, records[0].definition);
    EXPECT_EQ(2, records[0].kind);
    SymbolRollerObjectList list;
    list.RestoreFrom(records);
    auto* restored = dynamic_cast<SymbolRollerRightObject*>(list.Get(0));
    ASSERT_NE(nullptr, restored);
    EXPECT_FALSE(restored->GetPosition().IsSet()) << "z is not kept";
    // The list holds one object, so an index below zero and one beyond the end must both lead to
    // it. The cycling by mode bar counts on this.
    EXPECT_EQ(list.Get(-1), list.Get(7)) << "indices past the end give the last object";
}

// A corner object runs to its side, turned with it and wherever it stands.
TEST_F(SymbolRollerTest, CornerObjectsRunToTheirSideWhereverTheyStand)
{
    MCObjectHandle def = Box("Corner", 600);
    // The directions at 90 degrees are those at 0 turned counterclockwise: left goes from (-1, 0)
    // to (0, -1), and right from (0, -1) to (1, 0).
    const struct {
        double angle;
        WorldPt3 left, right;
    } cases[] = {{0, {-1, 0, 0}, {0, -1, 0}}, {90, {0, -1, 0}, {1, 0, 0}}};
    for (const auto& c : cases)
        for (const WorldPt3& at : {WorldPt3(0, 0, 0), WorldPt3(100, 50, 0)}) {
            SCOPED_TRACE(std::to_string(c.angle) + " at " + std::to_string(at.x));
            SymbolRollerLeftObject left(new DocumentSymbolDefinition(def), c.angle);
            SymbolRollerRightObject right(new DocumentSymbolDefinition(def), c.angle);
            // CloneAt returns an object that the caller has to delete, hence the unique_ptr. The
            // angle comes along from the original; only the position is given anew.
            const std::unique_ptr<AbstractSymbolRollerObject> leftAt(left.CloneAt(at));
            const std::unique_ptr<AbstractSymbolRollerObject> rightAt(right.CloneAt(at));
            const WorldPt3 l = leftAt->GetDirection(), r = rightAt->GetDirection();
            EXPECT_NEAR(c.left.x, l.x, 1e-9);
            EXPECT_NEAR(c.left.y, l.y, 1e-9);
            EXPECT_NEAR(c.right.x, r.x, 1e-9);
            EXPECT_NEAR(c.right.y, r.y, 1e-9);
        }
}

TEST_F(SymbolRollerTest, PlacingAsGroupCopiesOnlyGroupableMembers)
{
    MCObjectHandle def = Box("Grouped", 600);
    d().AddToContainer(d().CreateRectangle(WorldRect(0, 0, -10, 10)), def);
    ObjectVariable asGroup;
    asGroup.kind = ObjectVariable::kBool;
    asGroup.boolValue = true;
    // This variable sits on the definition and decides what Place creates: with it set, the result
    // is a group and not an instance of the symbol.
    d().SetObjectVariable(def, SymbolDefinitionVariable::kInsertAsGroup, asGroup);
    EXPECT_EQ(3, CountGroupableMembers(def));
    SymbolRollerObject object(new DocumentSymbolDefinition(def), WorldPt3(1000, 0, 0), 0);
    MCObjectHandle placed = object.Place();
    ASSERT_TRUE(placed);
    EXPECT_EQ(ObjectType::kGroup, d().GetObjectType(placed));
    // Remove also clears the stored handle, so the object does not go on pointing at a group that
    // has been taken out of the drawing.
    object.Remove();
    EXPECT_EQ(nullptr, object.GetPlacedObject());
}

// ---------------------------------------------------------------------------------------------
// The tool

TEST_F(SymbolRollerTest, ToolLaysTheWidestSymbolsAlongTheClicks)
{
    Box("S-600", 600);
    Box("S-800", 800);
    // StartTool stores the constraint as on each time, so the pass without it does not affect the
    // pass after it.
    for (bool constrain : {false, true}) {
        SCOPED_TRACE(constrain);
        StartTool(constrain);
        tools().Click({0, 0, 0});
        tools().Click({1000, 0, 0});
        ASSERT_EQ(1u, Run().size());
        EXPECT_EQ("S-800", PlacedName(0).bytes());
        EXPECT_EQ(0, Run()[0].x);
        EXPECT_EQ(0, Run()[0].angle);
        tools().Click({800, 700, 0});
        ASSERT_EQ(2u, Run().size());
        EXPECT_EQ("S-600", PlacedName(1).bytes());
        EXPECT_NEAR(800, Run()[1].x, 1e-9);
        EXPECT_NEAR(0, Run()[1].y, 1e-9);
        // The click lies straight above the end of the run, at 90 degrees. With the constraint the
        // symbol keeps angle 0, yet the length is still the whole distance of 700: measured along
        // x alone it would be 0 and nothing would fit.
        EXPECT_NEAR(constrain ? 0 : 90, Run()[1].angle, 1e-9);
        // Completing empties the run but leaves the symbols in the drawing. Two from each pass
        // therefore add up to the four instances counted at the end.
        tools().Complete();
        EXPECT_TRUE(Run().empty());
        tools().End();
    }
    EXPECT_EQ(4u, Instances()) << "completing keeps every placed symbol";
}

// The run ends at 600 after the second click. The click at 800 is 200 from there and too near for
// a symbol of 600, whereas the click at 1300 is 700 away and places one at 600, as if the near
// click had not been made.
TEST_F(SymbolRollerTest, ToolKeepsANearClickAndPopsTheLastSymbol)
{
    Box("S-600", 600);
    StartTool(false);
    tools().Click({0, 0, 0});
    tools().Click({700, 0, 0});
    tools().Click({800, 0, 0});
    EXPECT_EQ(1u, Run().size()) << "nearer than the narrowest places nothing";
    EXPECT_EQ(3u, tools().Points().size()) << "and the click stays";
    tools().Click({1300, 0, 0});
    ASSERT_EQ(2u, Run().size());
    EXPECT_NEAR(600, Run()[1].x, 1e-9) << "measured again from the end of the run";
    EXPECT_EQ(2u, Instances());
    ASSERT_TRUE(tools().Pop());
    EXPECT_EQ(1u, Run().size());
    EXPECT_EQ(1u, Instances()) << "popping deletes the last symbol from the drawing";
    // Two pops follow before the run is looked at again, because the click at 800 is still among
    // the points although it placed no symbol.
    ASSERT_TRUE(tools().Pop());
    ASSERT_TRUE(tools().Pop());
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(0u, Instances());
    EXPECT_EQ("Click & move mouse to place objects...", tools().HelpText().bytes());
}

// With the mode bar as the selection method no dialog opens: the candidate shown in the help text
// is the one that the next click places.
TEST_F(SymbolRollerTest, ToolCyclesAmongCandidatesByModeBar)
{
    Box("A-600", 600);
    Box("B-600", 600);
    StartTool(false, false);
    EXPECT_TRUE(tools().IsModeGroupEnabled(1));
    tools().Click({0, 0, 0});
    tools().Move({700, 0, 0});
    EXPECT_EQ("Click to place A-600 of (A-600, B-600)...", tools().HelpText().bytes());
    // The outline takes four lines and each of the three markers four more, which makes sixteen.
    EXPECT_EQ(4u + 12u, tools().LastDraw().size()) << "the outline and three choice markers";
    // The host draws again with the mouse where it stood: the same outline and markers, from the outline
    // the first draw kept.
    const auto drawn = [&] {
        // Turns the lines of the last draw into text, so that two draws can be compared as a whole
        // and a difference shows as coordinates.
        std::string lines;
        for (const auto& l : tools().LastDraw())
            lines += std::to_string(l.from.x) + "," + std::to_string(l.from.y) + " " + std::to_string(l.to.x) + "," +
                     std::to_string(l.to.y) + "\n";
        return lines;
    };
    const std::string first = drawn();
    tools().Move({700, 0, 0});
    EXPECT_EQ(first, drawn());
    // Steps forward from A-600 to B-600. The help text is looked at after another move.
    tools().Mode(2, 1);
    tools().Move({700, 0, 0});
    EXPECT_EQ("Click to place B-600 of (A-600, B-600)...", tools().HelpText().bytes());
    tools().Click({700, 0, 0});
    ASSERT_EQ(1u, Run().size());
    EXPECT_EQ("B-600", PlacedName(0).bytes());
    // Three steps back take the index below zero, since there are just two candidates. The index
    // is not held within the list while cycling; the list answers with its last object, B-600,
    // when the symbol is fetched.
    tools().Mode(1, 1);
    tools().Mode(1, 1);
    tools().Mode(1, 1);
    tools().Click({1300, 0, 0});
    ASSERT_EQ(2u, Run().size());
    EXPECT_EQ("B-600", PlacedName(1).bytes()) << "an index outside the list takes the last candidate";
}

// Goes through the ways out of the choice dialog: Cancel with an empty run, Continue, Cancel with
// a symbol already placed, and Done. After each it checks the run and the points, which have to
// stay in step.
TEST_F(SymbolRollerTest, ChoiceDialogContinuesEndsOrTakesTheClickBack)
{
    Box("A-600", 600);
    Box("B-600", 600);
    Box("C-900", 900);
    StartTool(false);
    tools().Click({0, 0, 0});
    driver().expect("SymbolRollerChooseDialog", [](Session& s) {
        // The whole layout is compared as text, so a moved, renamed or added item fails here. The
        // line break put in front matches the one after the opening of the raw string. The list
        // has two entries, as C-900 does not fit in 700.
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 84,36,164,58 "Continue"
2 button 170,36,240,58 "Cancel"
12605 button 8,36,78,58 "Done"
29 combo 8,8,136,28 entries 2
)");
        EXPECT_EQ(2u, s.control(SymbolRollerChooseDialog::kThumbnails)->entries.size());
        s.cancel();
    });
    tools().Click({700, 0, 0});
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ(1u, tools().Points().size()) << "Cancel takes the click back";

    // The same click is made again after the Cancel, which works because the first point was kept.
    // Index 0 is A-600, and ok() presses the button labelled Continue.
    driver().expect("SymbolRollerChooseDialog", [](Session& s) { s.select(29, 0).ok(); });
    tools().Click({700, 0, 0});
    ASSERT_EQ(1u, Run().size());
    EXPECT_EQ("A-600", PlacedName(0).bytes());

    driver().expect("SymbolRollerChooseDialog", [](Session& s) { s.cancel(); });
    tools().Click({1300, 0, 0});
    EXPECT_EQ(1u, Run().size()) << "Cancel keeps the symbols placed before";
    EXPECT_EQ(2u, tools().Points().size());

    // With Shift every symbol is offered; "Done" places it at the end of the run and ends the run.
    tools().SetShift(true);
    driver().expect("SymbolRollerChooseDialog", [](Session& s) {
        EXPECT_EQ(3u, s.control(SymbolRollerChooseDialog::kThumbnails)->entries.size());
        s.select(29, 2).click(12605);
    });
    tools().Click({5000, 5000, 0});
    tools().SetShift(false);
    EXPECT_TRUE(Run().empty()) << "Done completed the run";
    EXPECT_EQ(2u, Instances());
    EXPECT_TRUE(tools().Points().empty());
}

TEST_F(SymbolRollerTest, PreferencesDialogStoresOnlyOnOK)
{
    Box("A-600", 600);
    StartTool(true);
    // Both changes, the choice by mode bar (37) and the cleared constraint (29), are made in the
    // dialog and then cancelled, so neither may reach the stored preferences.
    driver().expect("SymbolRollerPreferencesDialog", [](Session& s) { s.check(37).check(29, 0).cancel(); });
    tools().Mode(3, 1);
    {
        const ImmutableSymbolRollerPreferences unchanged;
        EXPECT_TRUE(unchanged.fSelectByDialog);
        EXPECT_TRUE(unchanged.fConstrainAlongFirstAngle);
    }
    // The host is told of changed settings on OK and not on Cancel: the count is 0 here and 1
    // after the second dialog. Mode group 2 follows the selection method, disabled while the
    // dialog is used and enabled for cycling.
    EXPECT_EQ(0, tools().SettingsChangedCount());
    EXPECT_FALSE(tools().IsModeGroupEnabled(2));
    driver().expect("SymbolRollerPreferencesDialog", [](Session& s) { s.check(37).check(29, 0).ok(); });
    tools().Mode(3, 1);
    EXPECT_FALSE(SymbolRollerPreferences::GetSelectByDialog());
    EXPECT_FALSE(SymbolRollerPreferences::GetConstrainAlongFirstAngle());
    EXPECT_EQ(1, tools().SettingsChangedCount());
    EXPECT_TRUE(tools().IsModeGroupEnabled(2));
}

// The preferences dialog opens on the stored choices: the source's radio of the two, the selection
// method's radio of the two and the two boxes, each as stored.
TEST_F(SymbolRollerTest, PreferencesDialogShowsTheStoredChoices)
{
    using D = SymbolRollerPreferencesDialog;
    Box("A-600", 600);
    // The source has more values than the dialog has radio buttons: the root and all folders both
    // show as the active document, and only the library source checks the other button.
    const struct {
        int32_t source;
        bool byDialog, constrain, pluginsOnly;
    } cases[] = {
        {kRollerSourceLibrary, true, false, true},
        {kRollerSourceRoot, false, true, false},
        {kRollerSourceAllFolders, true, true, true},
    };
    StartTool(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // The preferences are changed behind the running tool, so the dialog has to read them when
        // it opens and cannot rely on values from the start.
        SymbolRollerPreferences::SetSource(c.source);
        SymbolRollerPreferences::SetSelectByDialog(c.byDialog);
        SymbolRollerPreferences::SetConstrainAlongFirstAngle(c.constrain);
        SymbolRollerPreferences::SetUsePIOsOnly(c.pluginsOnly);
        // The lambda refers to the loop's current case, which is sound because the Mode call at
        // the end of the same pass runs it. It leaves by Cancel, so the dialog stores nothing
        // itself.
        driver().expect("SymbolRollerPreferencesDialog", [&](Session& s) {
            const bool library = c.source == kRollerSourceLibrary;
            EXPECT_EQ(library, s.checked(D::kLibraryFolder) == 1);
            EXPECT_EQ(!library, s.checked(D::kActiveDocument) == 1);
            EXPECT_EQ(c.byDialog, s.checked(D::kByDialog) == 1);
            EXPECT_EQ(!c.byDialog, s.checked(D::kByModeBar) == 1);
            EXPECT_EQ(c.constrain, s.checked(D::kConstrain) == 1);
            EXPECT_EQ(c.pluginsOnly, s.checked(D::kPIOsOnly) == 1);
            s.cancel();
        });
        tools().Mode(3, 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Library cache

namespace {
// The bounds line of a box 600 wide and 560 deep, as the cache file spells it: a closed ring with
// the first corner repeated at the end, zeros written short and the other numbers with six
// decimals. It is compared byte for byte, so the spacing counts.
const char* const kBoundsLine600 =
    "P(0; 0; 0) (600.000000; 0; 0) (600.000000; -560.000000; 0) (0; -560.000000; 0) (0; 0; 0)";
}

// A library without symbols still gets its (empty) cache, the progress saying none of none are done.
TEST_F(SymbolRollerTest, AnEmptyLibrarysCacheSaysNoneOfNone)
{
    WriteLibrary(programDir(), "Empty", {});
    SymbolRollerCache cache("Empty");
    ASSERT_TRUE(cache.BuildIfMissing());
    EXPECT_EQ("", ReadFileBytes(userDir() / "Libraries" / "Empty" / "SymbolRoller.cache"));
    const std::string transcript = TranscriptText();
    EXPECT_NE(std::string::npos, transcript.find("closed: meter 0/0, ")) << transcript;
    EXPECT_NE(std::string::npos, transcript.find("last texts \"Previews will be created.\" \"\" \"0 / 0\"\n"))
        << transcript;
}

// In a session whose first store is the tool's own, the tool places a library symbol from the
// library folder the preferences name, and a cache written whole leaves no failure in the run log.
TEST_F(SymbolRollerTest, TheToolPlacesALibrarySymbolFromTheChosenFolder)
{
    WriteLibrary(programDir(), "Roller", {{"A-600", 600}});
    SymbolRollerPreferences::SetSource(kRollerSourceLibrary);
    SymbolRollerPreferences::SetLibraryPath("Roller");
    // Clears whatever an earlier store may have named as the library folder. The tool then has to
    // supply the folder itself, or the symbol could not be brought in from the library.
    SetSymbolRollerLibraryFolderSource({});  // nothing named the folder yet
    const int32_t logged = LWLogger::Instance().CountEntries();
    StartTool(false);
    // Only entries added since the count was taken are examined, so messages from before the tool
    // started cannot fail the test.
    for (int32_t i = logged; i < LWLogger::Instance().CountEntries(); ++i)
        EXPECT_FALSE(LWLogger::Instance().GetEntry(size_t(i)).GetText().Contains("could not be written"))
            << LWLogger::Instance().GetEntry(size_t(i)).GetText().bytes();
    // The document holds no symbol of its own, so a placed A-600 can come from the library alone.
    // After the click its definition must be found in the document.
    tools().Click({0, 0, 0});
    tools().Click({700, 0, 0});
    ASSERT_EQ(1u, Run().size());
    EXPECT_EQ("A-600", PlacedName(0).bytes());
    EXPECT_TRUE(d().GetNamedObject("A-600")) << "imported from the library";
}

// Follows one library through its whole course: the cache is built, the temporary imports and
// resource lists are given back, and the entries are read from the file into a store. One name
// holds a colon, which is also the separator of the name line.
TEST_F(SymbolRollerTest, CacheIsBuiltWithProgressAndReadBack)
{
    WriteLibrary(programDir(), "Roller", {{"Base:Left", 600}, {"Tall", 800}});
    SymbolRollerCache cache("Roller");
    EXPECT_FALSE(cache.Exists());
    ASSERT_TRUE(cache.BuildIfMissing());
    EXPECT_TRUE(std::filesystem::exists(UserCache())) << "built in the user's tree";
    const std::string text = ReadFileBytes(UserCache());
    // The name is written out in full, colon included, with the type behind it. Splitting happens
    // only on reading: the name becomes Base and the rest, Left:OTHER, counts as the type.
    EXPECT_EQ(0u, text.find(std::string("Base:Left:OTHER\r\n") + kBoundsLine600 + "\r\n[P(0; 0; 0) (600; 0; 0) ")) << text;
    EXPECT_EQ(nullptr, d().GetNamedObject("Tall")) << "imported symbols are deleted again";
    // The library's list (the first one this host made) is given back: it holds the library's files open.
    for (int32_t list = 1; list <= 4; ++list)
        EXPECT_EQ(0, d().GetResourceListSize(list)) << "list " << list << " is still held";
    // The meter counts the symbols and the bottom line says how many of how many are done.
    const std::string transcript = TranscriptText();
    EXPECT_NE(std::string::npos, transcript.find("progress \"Creating preview cache...\" closed: meter 2/2, ")) << transcript;
    EXPECT_NE(std::string::npos, transcript.find("last texts \"Previews will be created.\" \"\" \"2 / 2\"\n"))
        << transcript;

    SymbolRollerPreferences::SetSource(kRollerSourceLibrary);
    SymbolRollerPreferences::SetLibraryPath("Roller");
    SymbolRollerLibraryObjectStore store;
    store.Fill();
    ASSERT_EQ(2, store.GetCount());
    EXPECT_EQ("Base", store.GetDefinitions()[0]->GetName().bytes()) << "the name ends at the first colon";
    // The bounds come back from the text of the file, not from a definition in the document. 600
    // and -560 therefore have to survive both writing and parsing.
    const WorldRect bounds = store.GetDefinitions()[0]->GetExtent();
    EXPECT_EQ(WorldRect(0, 0, -560, 600).top, bounds.top);
    EXPECT_EQ(-560, bounds.bottom);
    EXPECT_EQ(600, bounds.right);
    EXPECT_EQ(0, bounds.left);
    SymbolDescriptionStore entries;
    store.SaveEntries(entries);
    EXPECT_EQ(2u, entries.size()) << "what was read from the file goes into the tool data";

    // The filter goes by the type read from the cache. Neither Left:OTHER nor OTHER is the type of
    // a plug-in object, so both symbols drop out.
    SymbolRollerPreferences::SetUsePIOsOnly(true);
    EXPECT_TRUE(LibraryStoreNames().empty()) << "Left:OTHER is no plug-in object";
}

TEST_F(SymbolRollerTest, CacheCancelledOnTheSecondSymbolLeavesNoFile)
{
    WriteLibrary(programDir(), "Roller", {{"A", 600}, {"B", 700}, {"C", 800}});
    // The cancel is queued before the build, as the progress window opens and closes within it.
    // Build must then report failure and not keep the part it has done.
    driver().expectProgressCancel(3);
    EXPECT_FALSE(SymbolRollerCache("Roller").Build());
    EXPECT_FALSE(std::filesystem::exists(UserCache()));
    // The folder has to exist for this check, since is_empty throws on a missing path. It must
    // hold neither an unfinished cache nor a working file.
    EXPECT_TRUE(std::filesystem::is_empty(UserCache().parent_path())) << "no temporary file is left either";
}

TEST_F(SymbolRollerTest, CacheTreesAndRebuild)
{
    WriteLibrary(programDir(), "Roller", {{"Built", 600}});
    // The rest of an entry after its name: the type, the bounds line and an empty line in place of
    // the outlines. With different names in front, the store shows which of the two files it read.
    const std::string entry = std::string(":OTHER\r\n") + kBoundsLine600 + "\r\n\r\n";
    WriteFileBytes(ProgramCache(), "App" + entry);
    WriteFileBytes(UserCache(), "User" + entry);
    SymbolRollerPreferences::SetLibraryPath("Roller");
    EXPECT_EQ((std::vector<std::string>{"App"}), LibraryStoreNames()) << "the program's tree comes first";

    std::filesystem::remove(UserCache());
    // Rebuild starts from a cache in the program's tree alone. It has to delete that file, as the
    // program's tree is looked at first and the old entry would otherwise hide the new cache in
    // the user's tree.
    ASSERT_TRUE(SymbolRollerCache("Roller").Rebuild());
    EXPECT_FALSE(std::filesystem::exists(ProgramCache()));
    EXPECT_EQ(0u, ReadFileBytes(UserCache()).find("Built:OTHER")) << "the new one is built in the user's tree";

    // The second case has the old cache in the user's tree, where it is replaced in place: the
    // entry Old must give way to what the library really holds.
    WriteFileBytes(UserCache(), "Old" + entry);
    ASSERT_TRUE(SymbolRollerCache("Roller").Rebuild());
    EXPECT_EQ(0u, ReadFileBytes(UserCache()).find("Built:OTHER"));
}

// A symbol takes three lines: name, bounds and outline. The reader passes over a bad entry by its
// whole length, so that the next name line is still found. Last ends after its bounds and has no
// third line, so it is left out.
TEST_F(SymbolRollerTest, CacheSkipsMalformedSymbolsOnly)
{
    WriteFileBytes(ProgramCache(), std::string("One:PIO\r\n") + kBoundsLine600 + "\r\nP(0; 0; 0) (600; 0; 0)\r\n" +
                                       "Broken:PIO\r\nQ(0; 0\r\nP(0; 0; 0)\r\n" +
                                       "BadOutline:PIO\r\n" + kBoundsLine600 + "\r\nZZZ\r\n" +
                                       "NoColon\r\n" + kBoundsLine600 + "\r\n\r\n" + "Last:PIO\r\n" + kBoundsLine600);
    SymbolRollerPreferences::SetLibraryPath("Roller");
    EXPECT_EQ((std::vector<std::string>{"One", ""}), LibraryStoreNames());
    // The path climbs out of the libraries folder by its first component, so Locate answers with
    // an empty path instead of a file outside.
    SymbolRollerPreferences::SetLibraryPath("..\\Outside");
    EXPECT_TRUE(SymbolRollerCache("..\\Outside").Locate().IsEmpty()) << "a path may not leave the libraries";
}

// ---------------------------------------------------------------------------------------------
// Dialogs

TEST_F(SymbolRollerTest, PreferencesDialogListsFoldersAndMapsTheSource)
{
    MCObjectHandle a = host().Resources().CreateSymbolFolder("A");
    host().Resources().CreateSymbolFolder("A1", a);
    host().Resources().CreateSymbolFolder("B");
    Box("S", 600, a);
    // The stored source names a folder that the document lacks. The dialog then falls back to
    // Root, the first entry, and OK stores the root as the new source.
    SymbolRollerPreferences::SetSource(kRollerSourceFolder);
    SymbolRollerPreferences::SetSymbolFolder("Gone");
    driver().expect("SymbolRollerPreferencesDialog", [](Session& s) {
        // The raw string needs its own delimiter because the text of item 37 contains a closing
        // bracket followed by a quote, which would end a plain one.
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"pin(
1 button 286,247,356,269 "OK"
2 button 362,247,432,269 "Cancel"
11 group 8,8,432,154 "Symbol Source"
  30 button 8,18,148,36 "Active Document" [x]
  28 combo 208,37,408,57 entries 6 "Root"
  31 button 8,58,140,76 "Library Folder"
  32 edit 8,77,408,117 disabled
  35 button 8,120,220,138 "Use plug-in objects only"
  40 group 142,56,408,114
    38 button 8,18,40,50 disabled
    34 button 42,18,74,50 disabled
29 button 8,156,252,174 "Constrain along first object" [x]
10 group 140,176,432,239 "Selection method"
  36 button 8,18,76,36 "Dialog" [x]
  37 button 8,37,284,55 "Cycle with mode bar button ('i')"
)pin");
        std::vector<std::string> entries;
        for (const auto& e : s.control(SymbolRollerPreferencesDialog::kFolderPopup)->entries)
            entries.push_back(e.text.bytes());
        // Two fixed entries and a separator come first, then the folders with each subfolder
        // straight after its parent, which makes the six entries of the layout.
        EXPECT_EQ((std::vector<std::string>{"Root", "All symbol folders", "-", "A", "A1", "B"}), entries);
        EXPECT_EQ(0, s.selected(SymbolRollerPreferencesDialog::kFolderPopup));
        EXPECT_FALSE(s.enabled(SymbolRollerPreferencesDialog::kRebuildCache));
        EXPECT_FALSE(s.enabled(SymbolRollerPreferencesDialog::kLibraryPath));
        s.ok();
    });
    SymbolRollerPreferencesDialog dialog;
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(kRollerSourceRoot, SymbolRollerPreferences::GetSource());
}

// Three folders are chosen one after another: the first two are refused with an alert, and the
// third is taken. OK stays disabled until a usable path is there.
TEST_F(SymbolRollerTest, PreferencesDialogChoosesALibraryFolderByWholeComponents)
{
    WriteLibrary(programDir(), "Roller", {{"A", 600}});
    WriteLibrary(programDir(), "Empty", {});
    std::filesystem::create_directories(programDir() / "Libraries2" / "Roller");
    const auto folder = [](const std::filesystem::path& p) { return NativePath::FolderFromNative(p.string() + "/"); };
    // The answers to the folder chooser are used in the order queued. Libraries2 begins with the
    // same letters as Libraries, so a comparison of plain text would let it through; compared
    // component by component it lies outside.
    driver().expectFolder(folder(programDir() / "Libraries2" / "Roller"));
    driver().expectFolder(folder(programDir() / "Libraries" / "Empty"));
    driver().expectFolder(folder(programDir() / "Libraries" / "Roller"));
    driver().expect("SymbolRollerPreferencesDialog", [](Session& s) {
        // Without document symbols the library is the only choice, and OK waits for its path.
        EXPECT_EQ(1, s.checked(SymbolRollerPreferencesDialog::kLibraryFolder));
        EXPECT_FALSE(s.enabled(SymbolRollerPreferencesDialog::kActiveDocument));
        EXPECT_FALSE(s.enabled(1));
        // The first two clicks get the folder outside the libraries and the one whose library file
        // holds no symbols. Neither may set the path, which is why OK is still disabled after
        // them.
        s.click(SymbolRollerPreferencesDialog::kChooseFolder);
        s.click(SymbolRollerPreferencesDialog::kChooseFolder);
        EXPECT_FALSE(s.enabled(1));
        s.click(SymbolRollerPreferencesDialog::kChooseFolder);
        EXPECT_EQ("Roller", s.text(SymbolRollerPreferencesDialog::kLibraryPath).bytes());
        EXPECT_TRUE(s.enabled(1));
        EXPECT_FALSE(s.enabled(SymbolRollerPreferencesDialog::kRebuildCache)) << "no cache yet";
        s.ok();
    });
    SymbolRollerPreferencesDialog dialog;
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ((std::vector<std::string>{"The chosen folder cannot be used.",
                                        "The folder does not contain symbol library files."}),
              AlertTexts());
    EXPECT_EQ(kRollerSourceLibrary, SymbolRollerPreferences::GetSource());
    EXPECT_EQ("Roller", SymbolRollerPreferences::GetLibraryPath().bytes());
}

TEST_F(SymbolRollerTest, ChoiceDialogStaysOnTheScreenBesideTheMouse)
{
    Box("A", 600);
    SymbolRollerObjectStore store;
    SymbolRollerObjectList candidates;
    store.GetAllObjects(candidates);
    env().screenWidth = 800;
    env().screenHeight = 600;
    // At x = 790 the window would start at 800, so it is pushed back until its right edge meets
    // the edge of the screen. At x = 5 there is room, and it opens 10 to the right of the mouse,
    // at 15.
    const struct {
        int x, y;
        bool rightEdge;
    } cases[] = {{790, 300, true}, {5, 2, false}};
    for (const auto& c : cases) {
        NoteCursorPosition(Point{c.x, c.y});
        driver().expect("SymbolRollerChooseDialog", [&c](Session& s) {
            const Rect r = s.dialog().WindowRectOnScreen();
            if (c.rightEdge)
                EXPECT_EQ(800, r.right);
            else
                EXPECT_EQ(c.x + 10, r.left);
            EXPECT_GE(r.top, 0);
            s.select(29, 0).ok();
        });
        AbstractSymbolRollerObject* chosen = nullptr;
        // Starts as true so that the expectation below proves something: leaving by ok() has to
        // set it to false, which means the run goes on.
        bool done = true;
        ChooseSymbolRollerObject(candidates, chosen, done);
        EXPECT_EQ(candidates.Get(0), chosen);
        EXPECT_FALSE(done);
    }
}

TEST_F(SymbolRollerTest, FirstActivationTakesAUsableLibraryFromTheConfiguration)
{
    // The program folders are set up before the configuration is written, because its path is
    // built from GetDataFolder.
    ResetProgramFolders();
    SetUpProgramFolders();
    Box("A-600", 600);
    WriteLibrary(programDir(), "Roller", {{"Lib-600", 600}});
    // Writes the file with a given library path and with the other two settings opposite to their
    // defaults, so that it shows whether they were taken over.
    const auto configure = [](const char* path) {
        WriteFileBytes(NativePath::ToNative(GetDataFolder() + "Configurations\\SymbolRoller.txt"),
                       std::string("LibraryPath:") + path + "\r\nConstrainAlongFirstAngle:0\r\nUsePIOsOnly:1\r\n");
    };
    ASSERT_TRUE(host().Tools().RegisterTool("Symbol Roller", &layer, sizeof(SymbolRollerToolData)));

    configure("");
    ASSERT_TRUE(tools().Start("Symbol Roller"));
    EXPECT_EQ(0, layer.activated);
    {
        const ImmutableSymbolRollerPreferences unchanged;
        EXPECT_EQ(kRollerSourceAllFolders, unchanged.fSource) << "nothing of the file without a library path";
        EXPECT_FALSE(unchanged.fUsePIOsOnly);
        EXPECT_TRUE(unchanged.fConstrainAlongFirstAngle);
    }
    tools().End();

    // A new document, and a new command run that reads the file again.
    ImmutableSymbolRollerPreferences().RemoveFrom(VWObjectHandle(Host().Records().DocumentHeader()));
    DestroyAllSingletons();
    configure("Roller");
    ASSERT_TRUE(tools().Start("Symbol Roller"));
    EXPECT_EQ(0, layer.activated);
    const ImmutableSymbolRollerPreferences taken;
    EXPECT_EQ(kRollerSourceLibrary, taken.fSource);
    EXPECT_EQ("Roller", taken.fLibraryPath.bytes());
    EXPECT_FALSE(taken.fConstrainAlongFirstAngle);
    EXPECT_TRUE(taken.fUsePIOsOnly);
    // Activation does more than copy the settings: the cache for the configured library has been
    // built by the time Start returns.
    EXPECT_TRUE(std::filesystem::exists(UserCache()));
    tools().End();
    ReleaseProgramFolders();
}

// Five names of 56 characters do not fit. The text up to the opening bracket takes 76, and the
// first three names with their separators bring it to 250, so the cut falls five characters into
// the fourth name. The start of the text must be unharmed.
TEST_F(SymbolRollerTest, HelpTextIsCutAt255Characters)
{
    const std::string stem(55, 'x');
    for (char c : std::string("ABCDE"))
        Box((stem + c).c_str(), 600);
    StartTool(true, false);
    tools().Click({0, 0, 0});
    tools().Move({700, 0, 0});
    EXPECT_EQ(255u, tools().HelpText().GetLength());
    EXPECT_EQ(0u, tools().HelpText().Find("Click to place " + stem + "A of (" + stem + "A, "));
}

TEST_F(SymbolRollerTest, ToolPointsLieAtZeroWhenTheViewQueryAnswersSeven)
{
    Box("S-600", 600);
    Box("S-800", 800);
    // The second click is 700 away in plan and 500 up. In view 7 the height is dropped, and 700
    // takes S-600. Otherwise the distance in space is the root of 490000 + 250000, about 860,
    // which has room for S-800.
    for (const auto& [mode, expected] : {std::pair<int16_t, const char*>{7, "S-600"}, {0, "S-800"}}) {
        d().SetViewMode(mode);
        StartTool(true);
        tools().Click({0, 0, 0});
        tools().Click({700, 0, 500});
        ASSERT_EQ(1u, Run().size()) << mode;
        EXPECT_EQ(expected, PlacedName(0).bytes()) << "a height of 500 counts only outside view 7";
        // Ends the tool before the view changes, so the next pass starts with a new run and its
        // count of one is not mixed with this one.
        tools().End();
    }
}
