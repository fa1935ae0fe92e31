/*
 * Runs edge cases of the parts list and of the class and resource code around it against a host
 * drawing. One fixture adds a data tracker and places cabinets, so that tests can look up a
 * cabinet by its identifier or collect rows from sparse data. The others read edge indices from
 * text, create classes from database rows, with and without a callback context, and search
 * pull-downs filled from symbol libraries. Host interfaces have to be registered before the code
 * that queries them runs, which is why the setup comes first in each test.
 */
#include "ClassesManagerFixture.h"
#include "ResourceListFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/files/CADResourceList.h"
#include "database/tables/DataTracker.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/ClassesManager.h"
#include "model/records/GenericTeil.h"
#include "model/records/ResourcePullDown.h"
#include "model/partlists/TeileListe.h"
#include "model/partlists/TeileListeReader.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/VWCallbackContextGuard.h"
#include "ui/UserInterface.h"

namespace {

class TrackedDrawingTest : public DatabaseFixture {
protected:
    // The base setup comes first because the tracker is built on the host. The registered function
    // holds its own shared pointer, so the interface does not depend on the fixture's member
    // staying alive.
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        fTracker = std::make_shared<DataTracker>(&host());
        auto tracker = fTracker;
        host().RegisterInterface(IID_DataTracker, [tracker] { return tracker; });
        db();
    }
    // A cabinet that keeps the identifier in its unit records.
    MCObjectHandle PlaceCabinet(const char* identifier)
    {
        auto& d = host().drawing();
        // A test may place several cabinets in one drawing, so the type is registered only for the
        // first of them.
        if (!d.IsPluginTypeRegistered("LW KM PIO"))
            d.RegisterPluginType("LW KM PIO", {}, nullptr);
        MCObjectHandle h = d.CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
        CabinetUnit unit;
        // The identifier must be set before WriteRecords, which stores the unit's records on the
        // new object.
        unit.GetCarcassRecord()->SetUnitId(identifier);
        unit.WriteRecords(nullptr, CADObject(h));
        return h;
    }

    std::shared_ptr<DataTracker> fTracker;
};

}  // namespace

// Two cabinets share one identifier, as after a copy, and the one placed last is returned. The
// search ignores case, and an empty identifier finds nothing.
TEST_F(TrackedDrawingTest, LastObjectOfAnIdentifierIsFound)
{
    PlaceCabinet("{D}");
    const MCObjectHandle second = PlaceCabinet("{D}");
    EXPECT_EQ(second, FindObjectByIdentifier("{d}"));
    EXPECT_EQ(nullptr, FindObjectByIdentifier(""));
}

TEST_F(TrackedDrawingTest, MissingKeysReadAsEmptyTextsAndZeros)
{
    PlaceCabinet("{BARE}");
    // Only two keys exist for this part. The document id ties it to the current drawing, and the
    // width of 600 proves that the row was really read and is not just a default one.
    fTracker->SetText("{BARE}", 0, "part_documentid", GetCurrentDocumentUUID());
    fTracker->SetReal("{BARE}", 0, "unit_unitwidth", 600);

    TeileListe parts;
    ASSERT_TRUE(TeileListeReader().Collect(&parts, TeileListeReader::kParts));
    ASSERT_EQ(1u, parts.GetCount());
    const Teil& row = *parts.GetAt(0);
    for (const TXString& text : {row.GetItemId(), row.GetUnitGroupName(), row.GetDescription(), row.GetEdge1(),
                                 row.GetCovering2(), row.GetLaminate3(), row.GetPartId(), row.GetUnitName(),
                                 row.GetPositionNumber(), row.GetUnitId(), row.GetMaterialDetails()})
        EXPECT_TRUE(text.IsEmpty()) << text.bytes();
    for (const double value : {row.GetLength(), row.GetWidth(), row.GetDepth(), row.GetEdge1Thickness(),
                               row.GetProfileLeft1(), row.GetGrooveLength(), row.GetUnitHeight()})
        EXPECT_EQ(0, value);
    EXPECT_EQ(0, row.GetQuantity());
    EXPECT_EQ(0, row.GetTypeCode());
    EXPECT_EQ(0, row.GetDoorCount());
    EXPECT_TRUE(row.GetOutlineX()->empty());
    EXPECT_EQ(600, row.GetUnitWidth());

    TeileListe derived;
    // Collecting derived rows still succeeds here: having no rows is a valid result and not a
    // failure.
    ASSERT_TRUE(TeileListeReader().Collect(&derived, TeileListeReader::kDerivedRows));
    EXPECT_EQ(0u, derived.GetCount());  // no article: no material row
}

TEST_F(TrackedDrawingTest, EdgeIndexTextWithinBounds)
{
    const TXString rectangle = "(0|0|0)(720|0|0)(720|560|0)(0|560|0)";
    const std::string zeros(32, '0');
    std::string tail;
    for (int i = 0; i < 16; ++i)
        tail += "0|";
    // The numbers come in groups of four, and the fourth of each group is the side of one outline
    // point. In the first case the groups end in 3, 1, 2 and 0. The text with seven numbers yields
    // no side at all, not even the 3 of its complete first group.
    const struct {
        std::string edgeIndex;
        TeilIntList sides;
    } cases[] = {
        {"0|0|0|3|0|0|3|1|0|0|1|2|0|0|2|0|" + tail, {3, 1, 2, 0}},
        // Numbers past the 32nd are not read.
        {"0|0|0|3|0|0|3|1|0|0|1|2|0|0|2|0|" + tail + "9|9|9|9|9|9|9|9|", {3, 1, 2, 0}},
        // A malformed number reads 0.
        {"0|0|0|y|0|0|3|1|0|0|1|2|0|0|2|0|" + tail, {0, 1, 2, 0}},
        // Nothing is read past the end of the text.
        {"0|0|0|3|0|0|3", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        std::vector<GenericTeilPoint> outline;
        ReadPartOutline(rectangle, rectangle, rectangle, TXString(c.edgeIndex), 19, outline);
        TeilIntList sides;
        for (const GenericTeilPoint& p : outline)
            sides.push_back(p.side);
        EXPECT_EQ(c.sides, sides) << c.edgeIndex;
    }
}

namespace {

class ClassesManagerContextTest : public ClassesManagerFixture {
protected:
    // The host returns two values for a setting; the tests need only the first. The class is
    // looked up by name on every call, so it has to exist already.
    int32_t Setting(const char* className, int16_t call)
    {
        int32_t value = 0, value2 = 0;
        d().GetClassSetting(d().FindClass(className), call, value, value2);
        return value;
    }
};

}  // namespace

TEST_F(ClassesManagerContextTest, TextureNamesKeepTheirAmpersand)
{
    // Two texture columns get the same name, so the name has to pass through both paths, first and
    // third texture, with its ampersand intact.
    db().Exec("INSERT INTO classesmanager (classnumber, id, texture1_1, texture3) VALUES (2, '2', 'Oak & Ash', 'Oak & Ash')");
    const int32_t texture = d().CreateTexture("Oak & Ash");
    ClassesManager manager(&host());
    manager.CreateClass(2);
    ASSERT_NE(-1, d().FindClass("LW-Worktop-2D part"));
    EXPECT_EQ(texture, Setting("LW-Worktop-2D part", ClassManagerSetting::kTexturesFirst));
    EXPECT_EQ(texture, Setting("LW-Worktop-2D part", ClassManagerSetting::kTextureThird));
}

TEST_F(ClassesManagerContextTest, EntriesRunInTheSavedHost)
{
    RegisterClassesManager(&host());
    const auto manager = QueryHostInterface<IClassesManager>();
    ASSERT_NE(nullptr, manager);
    MCObjectHandle rect = d().CreateRectangle(WorldRect(0, 1, 1, 0));
    {
        // While the guard lives there is no current callback context, so the manager can only work
        // with the host it was given when it was registered.
        VWCallbackContextGuard none(nullptr);
        manager->CreateClass(0);
        EXPECT_NE(-1, manager->GetClass(0));
        manager->AssignClassByName(rect, "LW-Worktop-Board");
    }
    // Checked after the guard has gone, directly in the drawing, so the result does not rest on
    // the manager's own answers.
    EXPECT_NE(-1, d().FindClass("LW-Worktop-Board"));
    EXPECT_EQ(d().FindClass("LW-Worktop-Board"), d().GetClassIndex(rect));
}

// Pull-down positions start at 1 and resource indices at 0; a leading entry moves every resource
// down by one more. The last of the four resources is thus item 4 in the plain list and item 5 in
// the other.
TEST_F(TrackedDrawingTest, PullDownFindsEveryResource)
{
    const auto folder = programDir() / "Libraries" / "lw" / "Parts";
    WriteSymbolLibrary(folder / "Lib1.lwd", {"A", "B"});
    WriteSymbolLibrary(folder / "Lib2.lwd", {"A", "C"});
    NoPreview owner;
    CADResourceList resources(&owner, "Parts", "lw");
    std::vector<std::string> names;
    for (int32_t i = 0; i < resources.GetCount(); ++i)
        names.push_back(resources.GetName(i).bytes());

    ui::UserInterface ui;
    ui.Install(host());
    const int32_t dialog = CreatePullDownLayout(Host().LayoutDialogs());
    // The last argument decides on the leading entry: 0 gives none, and a non-zero number adds
    // one.
    ResourcePullDown plain(dialog, 4, &resources, 0);
    plain.Fill(&resources);
    ResourcePullDown leading(dialog, 5, &resources, 19304);
    leading.Fill(&resources);

    // The last resource is found with or without a leading entry.
    const int16_t last = int16_t(resources.GetCount());
    const TXString lastName = resources.GetName(last - 1);
    EXPECT_EQ(last, plain.IndexOfText(lastName));
    EXPECT_EQ(last + 1, leading.IndexOfText(lastName));
    plain.SelectText(lastName);
    EXPECT_EQ(lastName, plain.GetSelectedText());

    // A match at position 1 does not end the search, so a later resource of that name gives its own item;
    // with a leading entry the first match is kept.
    ASSERT_EQ((std::vector<std::string>{"A", "B", "A", "C"}), names);
    // The two resources named A stand at 1 and 3 in the plain list and at 2 and 4 behind the
    // leading entry.
    EXPECT_EQ(3, plain.IndexOfText("A"));
    EXPECT_EQ(2, leading.IndexOfText("A"));
}
