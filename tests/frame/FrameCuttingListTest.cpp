// The cutting-list records of a frame's parts: the axes of a part's sizes, the part types of outer
// members and panels, and the records of special and plain alternative panels.

#include "FrameFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "frame/FrameParameters.h"
#include "hostobjects/objects/CADObject.h"
#include "frame/LWPolyRahmen.h"
#include "frame/LWPolyRahmenFuellung.h"
#include "frame/RahmenSegment.h"
#include "core/settings/Singleton.h"
#include "database/tables/SQLTableList.h"
#include "database/tables/SQLiteDB.h"
#include "lists/cutting/CuttingListCollector.h"
#include "materials/MaterialTableRows.h"
#include "materials/MaterialTemplateObject.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/partlists/ExportPartList.h"
#include "model/partlists/PartListRecord.h"
#include "sdk/IHostClasses.h"

namespace {

class FrameCuttingListTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        SetUpFrameWithPanel();
    }
    std::unique_ptr<LWPolyRahmen> Build(MCObjectHandle frame)
    {
        auto builder = LWPolyRahmen::Create(frame);
        builder->Regenerate();
        return builder;
    }
    static std::vector<CuttingListInfo> Records(MCObjectHandle object)
    {
        CuttingListInfos records;
        ReadCuttingListInfos(object, records);
        std::vector<CuttingListInfo> out;
        for (size_t i = 0; i < records.GetCount(); ++i)
            out.push_back(*records.GetAt(i));
        return out;
    }
    // A filling kind whose objects hold one box of 400 x 300 x 19.
    void RegisterFillingType(const char* name)
    {
        d().RegisterPluginType(name, {}, [this](MCObjectHandle) {
            MCObjectHandle box = d().CreateExtrude(0, 19);
            d().AddToContainer(d().CreateRectangle(WorldRect(300, 0, 0, 400)), box);
        });
    }
};

}  // namespace

TEST_F(FrameCuttingListTest, TheLargestSizeIsTheLengthAndTheMiddleOneTheWidth)
{
    const LWPolyRahmen builder;
    const struct {
        WorldPt3 sizes;
        bool free;
        const char* axes;
    } cases[] = {
        {WorldPt3(30, 600, 20), true, "yxz"},
        {WorldPt3(600, 20, 60), true, "xzy"},
        {WorldPt3(60, 20, 800), true, "zxy"},
        {WorldPt3(20, 60, 800), true, "zyx"},
        {WorldPt3(20, 800, 60), true, "yzx"},
        {WorldPt3(600, 60, 20), true, "xyz"},
        // Not free: the thickness stays along z.
        {WorldPt3(30, 600, 20), false, "yxz"},
        {WorldPt3(60, 20, 800), false, "xyz"},
    };
    for (const auto& c : cases) {
        builder.SetPartAxes(c.sizes, c.free);
        std::string axes(3, ' ');
        builder.GetPartAxes(axes[0], axes[1], axes[2]);
        EXPECT_EQ(c.axes, axes) << c.sizes.x << " " << c.sizes.y << " " << c.sizes.z << " free " << c.free;
    }
}

TEST_F(FrameCuttingListTest, MembersOnVerticalEdgesAreVerticalFramePiecesAndPanelsFramePanels)
{
    // A corner cut off: the edge from (600, 400) down to (300, 0) slopes.
    MCObjectHandle frame =
        MakeFrame({WorldPt(0, 0), WorldPt(0, 800), WorldPt(600, 800), WorldPt(600, 400), WorldPt(300, 0)});
    d().SetRecordField(d().GetParametricRecord(frame), 7, "Panel 30");
    auto builder = Build(frame);
    FrameOutline& outline = builder->GetFrameOutline();
    ASSERT_EQ(5, outline.MemberCount());
    std::vector<int16_t> types;
    for (int16_t i = 0; i < outline.MemberCount(); ++i) {
        const std::vector<CuttingListInfo> records = Records(outline.GetMember(i));
        ASSERT_EQ(1u, records.size()) << i;
        const CuttingListInfo& r = records[0];
        types.push_back(r.GetPartType());
        EXPECT_EQ(1, r.GetQuantity());
        EXPECT_TRUE(r.GetDerived());
        // The member's section is its width and thickness.
        EXPECT_NEAR(60, r.GetWidth(), 1e-6) << i;
        EXPECT_NEAR(20, r.GetThickness(), 1e-6) << i;
        EXPECT_GT(r.GetLength(), r.GetWidth()) << i;
    }
    EXPECT_EQ((std::vector<int16_t>{33, 15, 33, 15, 15}), types);

    // The panel: part type 13, its height along z as the length, its depth as the thickness.
    MCObjectHandle panel = nullptr;
    for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
        if (d().GetObjectName(m).bytes().rfind(LWPolyRahmenFuellung::kPanelNamePrefix, 0) == 0)
            panel = m;
    ASSERT_NE(nullptr, panel);
    const std::vector<CuttingListInfo> records = Records(panel);
    ASSERT_EQ(1u, records.size());
    WorldCube b;
    ASSERT_TRUE(d().Get3DBounds(panel, b));
    EXPECT_EQ(13, records[0].GetPartType());
    EXPECT_NEAR(b.maxZ - b.minZ, records[0].GetLength(), 1e-6);
    EXPECT_NEAR(b.maxX - b.minX, records[0].GetWidth(), 1e-6);
    EXPECT_NEAR(16, records[0].GetThickness(), 1e-6);
}

TEST_F(FrameCuttingListTest, AnOuterMaterialAppliesUnlessItNamesNoPartKind)
{
    MCObjectHandle frame = MakeRectFrame(600, 800);
    for (int i = 0; i < 4; ++i) {
        MaterialTemplate entry;
        entry.SetArticleNo("EI-19");
        entry.SetMaterialName("Oak");
        // The first edge's material is a default one: it gives no part.
        entry.SetPartKind(i == 0 ? int16_t(-2) : int16_t(33));
        MaterialTemplateObject('F', entry).WriteNew(VWObjectHandle(frame));
    }
    auto builder = Build(frame);
    FrameOutline& outline = builder->GetFrameOutline();
    ASSERT_EQ(4, outline.MemberCount());
    EXPECT_EQ("", Records(outline.GetMember(0))[0].GetMaterialName());
    for (int16_t i = 1; i < 4; ++i)
        EXPECT_EQ("Oak", Records(outline.GetMember(i))[0].GetMaterialName()) << i;
}

// Over the sample catalogue: the members of a 20 mm profile of a 19 mm oak material are on the oak board of
// 20 mm, their name with it; a name of the user's own stays.
class FramePartBoardTest : public FrameCuttingListTest {
protected:
    void SetUp() override
    {
        FrameCuttingListTest::SetUp();
        if (CatalogueOnlyEdition == 1)
            GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
        // A catalogue an earlier test opened on another program folder goes first.
        if (SQLiteDB* earlier = SQLiteDB::Existing())
            UnregisterSingleton(earlier);
        env().programFolder = (SourceDir() / "data").string() + "/";
        for (const TXString& name : SQLAllTablesList::TableNames())
            RegisterSQLTableClass(name, nullptr);
        ResetSQLTableClasses();
        RegisterMaterialTableClasses();
        SQLiteDB::Instance();
    }
    void TearDown() override
    {
        if (SQLiteDB* catalogue = SQLiteDB::Existing())
            UnregisterSingleton(catalogue);
        FrameCuttingListTest::TearDown();
        ResetSQLTableClasses();
    }
};

TEST_F(FramePartBoardTest, MembersAreOnTheBoardOfTheirProfilesThickness)
{
    MCObjectHandle frame = MakeRectFrame(600, 800);
    for (int i = 0; i < 4; ++i) {
        MaterialTemplate entry;
        entry.SetArticleNo("EI-19");
        entry.SetMaterialName(i == 3 ? "Stile oak" : "Oak veneered 19 mm");
        entry.SetPartKind(33);
        MaterialTemplateObject('F', entry).WriteNew(VWObjectHandle(frame));
    }
    auto builder = Build(frame);
    FrameOutline& outline = builder->GetFrameOutline();
    ASSERT_EQ(4, outline.MemberCount());
    for (int16_t i = 0; i < 4; ++i) {
        const CuttingListInfo record = Records(outline.GetMember(i))[0];
        EXPECT_DOUBLE_EQ(20, record.GetThickness()) << i;
        EXPECT_EQ("EI-20", record.GetArticleNo()) << i;
        EXPECT_EQ(i == 3 ? "Stile oak" : "Oak veneered 20 mm", record.GetMaterialName()) << i;
    }
}

TEST_F(FrameCuttingListTest, OnlySpecialAlternativePanelsWriteRecordsOfTheirParts)
{
    RegisterFillingType("Lattice");
    RegisterFillingType("Plain filling");
    const struct {
        const char* kind;
        const char* file;
        size_t records;
    } cases[] = {{"Lattice", "CLIIntermStileRail.txt", 1}, {"Plain filling", "", 0}};
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const TXString name = TXString("Alt ") << ++n;
        MCObjectHandle symbol = d().CreateSymbolDefinition(name, nullptr);
        MCObjectHandle filling = d().CreatePluginObject(c.kind, WorldPt(0, 0), 0);
        d().AddToContainer(filling, symbol);
        EXPECT_EQ(c.file, LWPolyRahmen::GetPanelKindFile(VWObjectHandle(filling)).bytes());
        MCObjectHandle frame = MakeFrame({WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
        MCObjectHandle record = d().GetParametricRecord(frame);
        d().SetRecordField(record, 1, "1000");
        d().SetRecordField(record, 2, "600");
        d().SetRecordField(record, 7, "");
        d().SetRecordField(record, 8, name);
        Build(frame);
        MCObjectHandle panel = nullptr;
        for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
            if (d().GetObjectType(m) == ObjectType::kPluginObject && d().PluginNameOf(d().SlotOf(m)) == c.kind)
                panel = m;
        ASSERT_NE(nullptr, panel);
        const std::vector<CuttingListInfo> records = Records(panel);
        ASSERT_EQ(c.records, records.size());
        if (c.records) {
            EXPECT_EQ(61, records[0].GetPartType()) << "no 'A' material, no definition file";
        }
    }
}

// A lattice that builds its bars inside a group of its own lists every bar, each at its own length, as
// the frame textures them: not the group as one part.
TEST_F(FrameCuttingListTest, ASpecialPanelListsThePartsInsideItsGroups)
{
    d().RegisterPluginType("Lattice", {}, [this](MCObjectHandle object) {
        MCObjectHandle bars = d().CreateGroup();
        d().AddToContainer(bars, object);
        for (const WorldRect& r : {WorldRect(300, 0, 0, 40), WorldRect(30, 0, 0, 500)}) {
            MCObjectHandle bar = d().CreateExtrude(0, 19);
            d().AddToContainer(d().CreateRectangle(r), bar);
            d().AddToContainer(bar, bars);
        }
    });
    MCObjectHandle symbol = d().CreateSymbolDefinition("Alt grouped", nullptr);
    d().AddToContainer(d().CreatePluginObject("Lattice", WorldPt(0, 0), 0), symbol);
    MCObjectHandle frame = MakeFrame({WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
    MCObjectHandle record = d().GetParametricRecord(frame);
    d().SetRecordField(record, 1, "1000");
    d().SetRecordField(record, 2, "600");
    d().SetRecordField(record, 7, "");
    d().SetRecordField(record, 8, "Alt grouped");
    Build(frame);
    MCObjectHandle panel = nullptr;
    for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
        if (d().GetObjectType(m) == ObjectType::kPluginObject && d().PluginNameOf(d().SlotOf(m)) == "Lattice")
            panel = m;
    ASSERT_NE(nullptr, panel);
    std::vector<std::tuple<double, double, double>> parts;
    for (const CuttingListInfo& r : Records(panel))
        parts.emplace_back(r.GetLength(), r.GetWidth(), r.GetThickness());
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ((std::vector<std::tuple<double, double, double>>{{300, 40, 19}, {500, 30, 19}}), parts);
}

// The middle members of a frame section take the frame's middle-rail materials ('N', then 'M'; the rail
// its second, the stile its first), as a framed door's rails and stiles come from its front's part kinds;
// without one, or with one that names no board, their part type.
TEST_F(FrameCuttingListTest, MiddleMembersTakeTheFramesMiddleRailMaterialsElseTheirPartType)
{
    MakeProfileSymbol("Rail 20", 20, 20);
    const VWPolyLine opening({WorldPt(100, 50), WorldPt(100, 650), WorldPt(900, 650), WorldPt(900, 50)});
    const struct {
        const char* first;   // article of the 'N' material, null for none
        const char* second;  // article of the 'M' material
        const char* rail;    // material name of the horizontal member, "" for none
        const char* stile;
    } cases[] = {
        {"EI-19", "BU-19", "Beech", "Oak"},
        {nullptr, nullptr, "", ""},
        {"", "BU-19", "Beech", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first ? c.first : "none");
        MCObjectHandle frame = MakeRectFrame(1000, 700);
        if (c.first) {
            for (auto [letter, article, name] : {std::tuple<char, const char*, const char*>{'N', c.first, "Oak"},
                                                 {'M', c.second, "Beech"}}) {
                MaterialTemplate entry;
                entry.SetArticleNo(article);
                entry.SetMaterialName(name);
                MaterialTemplateObject(letter, entry).WriteNew(VWObjectHandle(frame));
            }
        }
        auto builder = LWPolyRahmen::Create(frame);
        for (int kind : {RahmenSegment::kHorizontal, RahmenSegment::kVertical}) {
            RahmenSegment segment(builder.get(), "0", kind);
            segment.AddStile(std::make_unique<SegmentStile>(&segment, "Rail 20"));
            segment.GetStiles()[0]->SetKind(kind);
            segment.SetOutline(opening);
            segment.LayoutStiles({0});
            ASSERT_EQ(1u, segment.GetStiles().size());
            const std::vector<CuttingListInfo> records = Records(segment.GetStiles()[0]->GetSolid().GetHandle());
            ASSERT_EQ(1u, records.size()) << kind;
            const bool horizontal = kind == RahmenSegment::kHorizontal;
            const std::string material = horizontal ? c.rail : c.stile;
            EXPECT_EQ(material, records[0].GetMaterialName().bytes()) << kind;
            if (material.empty()) {
                EXPECT_EQ(horizontal ? 68 : 69, records[0].GetPartType()) << kind;
            }
            // Listed at its own size: across the opening's 800 or up its 600, the 20 x 20 of its profile.
            EXPECT_EQ(horizontal ? 800 : 600, records[0].GetLength()) << kind;
            EXPECT_EQ(20, records[0].GetWidth()) << kind;
            EXPECT_EQ(20, records[0].GetThickness()) << kind;
            EXPECT_EQ(1, records[0].GetQuantity()) << kind;
        }
    }
}

TEST_F(FrameCuttingListTest, AFoldedPieceIsMeasuredOnItsCopy)
{
    MCObjectHandle frame = MakeRectFrame(600, 800);
    auto builder = LWPolyRahmen::Create(frame);
    MCObjectHandle piece = d().CreateExtrude(0, 30);
    d().AddToContainer(d().CreateRectangle(WorldRect(600, 0, 0, 20)), piece);
    MCObjectHandle copy = d().CreateExtrude(0, 20);
    d().AddToContainer(d().CreateRectangle(WorldRect(600, 0, 0, 30)), copy);
    CuttingListInfo record;
    record.SetPartType(15);
    CNCInfo nc;
    // The piece's record from before the fold gives way to the new one.
    CuttingListInfo old;
    old.SetLength(999);
    WriteCuttingListInfo(CADObject(piece), old, nc);
    builder->WriteFoldPartRecord(VWObjectHandle(piece), VWObjectHandle(copy), record, nc);
    const std::vector<CuttingListInfo> records = Records(piece);
    ASSERT_EQ(1u, records.size());
    EXPECT_EQ(600, records[0].GetLength());
    EXPECT_EQ(30, records[0].GetWidth());
    EXPECT_EQ(20, records[0].GetThickness());
    EXPECT_EQ(0u, Records(copy).size());
}

TEST_F(FrameCuttingListTest, TheCuttingListOfAFrameListsItsMembersAndItsPanel)
{
    MCObjectHandle frame = MakeRectFrame(600, 800);
    d().SetRecordField(d().GetParametricRecord(frame), 7, "Panel 30");
    Build(frame);
    CuttingListCollector collector;
    ExportPartList list;
    collector.CollectObject(frame, list);
    std::vector<int32_t> groups;
    for (int32_t i = 0; i < list.GetPartCount(); ++i)
        groups.push_back(list.GetPart(i)->GetUnitGroup());
    std::sort(groups.begin(), groups.end());
    EXPECT_EQ((std::vector<int32_t>{13, 15, 15, 33, 33}), groups);
}

// Each bead takes the class the frame names for its kind, the front bead its own and the back bead its own.
TEST_F(FrameCuttingListTest, EachBeadTakesTheClassOfItsKind)
{
    MakeProfileSymbol("Bead 10", 10, 12);
    MakeProfileSymbol("Bead 8", 8, 14);
    IHostClasses& classes = Host().Classes();
    const int32_t front = classes.CreateClass("Front beads");
    const int32_t back = classes.CreateClass("Back beads");
    MCObjectHandle frame = MakeRectFrame(600, 800);
    const MCObjectHandle record = d().GetParametricRecord(frame);
    d().SetRecordField(record, 7, "Panel 30");
    d().SetRecordField(record, FrameField::kFrontBead, "Bead 10");
    d().SetRecordField(record, FrameField::kBackBead, "Bead 8");
    d().SetRecordField(record, FrameField::kFrontBeadClass, "Front beads");
    d().SetRecordField(record, FrameField::kBackBeadClass, "Back beads");
    Build(frame);
    std::map<int32_t, int> byClass;
    std::function<void(MCObjectHandle)> count = [&](MCObjectHandle container) {
        for (MCObjectHandle m = d().FirstMember(container); m; m = d().NextObject(m)) {
            ++byClass[d().GetClassIndex(m)];
            if (d().GetObjectType(m) == ObjectType::kGroup)
                count(m);
        }
    };
    count(frame);
    EXPECT_EQ(1, byClass[front]);
    EXPECT_EQ(1, byClass[back]);
}

// A bead's pieces take the frame's first material of the bead's kind letter when it names an article, and
// only the first: a later one never stands in.
TEST_F(FrameCuttingListTest, BeadPiecesTakeTheFirstMaterialOfTheirKindOnly)
{
    MakeProfileSymbol("Bead 10", 10, 12);
    const struct {
        const char* firstArticle;
        std::vector<std::string> names;  // the materials of the front bead's pieces
    } cases[] = {{"OAK-10", {"Oak", "Oak", "Oak", "Oak"}}, {"", {"", "", "", ""}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.firstArticle);
        MCObjectHandle frame = MakeRectFrame(600, 800);
        d().SetRecordField(d().GetParametricRecord(frame), 7, "Panel 30");
        d().SetRecordField(d().GetParametricRecord(frame), FrameField::kFrontBead, "Bead 10");
        MaterialTemplate first, second;
        first.SetArticleNo(c.firstArticle);
        first.SetMaterialName("Oak");
        first.SetPartKind(59);
        second.SetArticleNo("ASH-10");
        second.SetMaterialName("Ash");
        second.SetPartKind(59);
        MaterialTemplateObject('V', first).WriteNew(VWObjectHandle(frame));
        MaterialTemplateObject('V', second).WriteNew(VWObjectHandle(frame));
        Build(frame);
        std::vector<std::string> names;
        for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
            for (const CuttingListInfo& r : Records(m))
                if (r.GetPartType() == 59)
                    names.push_back(r.GetMaterialName().bytes());
        EXPECT_EQ(c.names, names);
    }
}

// The beads holding a frame's panel are listed a piece per side of the opening, each as long as its side
// and of its bead profile's section: the front bead and the back bead each of its own part kind.
TEST_F(FrameCuttingListTest, EachBeadIsListedAPiecePerSideOfTheOpeningOfItsProfilesSection)
{
    MakeProfileSymbol("Bead 10", 10, 12);
    MakeProfileSymbol("Bead 8", 8, 14);
    MCObjectHandle frame = MakeRectFrame(600, 800);
    d().SetRecordField(d().GetParametricRecord(frame), 7, "Panel 30");
    d().SetRecordField(d().GetParametricRecord(frame), FrameField::kFrontBead, "Bead 10");
    d().SetRecordField(d().GetParametricRecord(frame), FrameField::kBackBead, "Bead 8");
    Build(frame);
    CuttingListCollector collector;
    ExportPartList list;
    collector.CollectObject(frame, list);
    struct Piece {
        int32_t group;
        double length, width, depth;
        int32_t count;
        bool operator<(const Piece& o) const
        {
            return std::tie(group, length, width, depth, count) < std::tie(o.group, o.length, o.width, o.depth, o.count);
        }
    };
    std::vector<Piece> beads;
    for (int32_t i = 0; i < list.GetPartCount(); ++i) {
        const PartListRecord* p = list.GetPart(i);
        if (p->GetUnitGroup() == 59 || p->GetUnitGroup() == 60)
            beads.push_back({p->GetUnitGroup(), p->GetLength(), p->GetWidth(), p->GetDepth(), p->GetBoardCount()});
    }
    std::sort(beads.begin(), beads.end());
    // The opening inside the 60 wide members: 480 x 680.
    const std::vector<Piece> expected = {
        {59, 480, 10, 12, 1}, {59, 480, 10, 12, 1}, {59, 680, 10, 12, 1}, {59, 680, 10, 12, 1},
        {60, 480, 8, 14, 1},  {60, 480, 8, 14, 1},  {60, 680, 8, 14, 1},  {60, 680, 8, 14, 1},
    };
    ASSERT_EQ(expected.size(), beads.size());
    for (size_t i = 0; i < beads.size(); ++i) {
        EXPECT_EQ(expected[i].group, beads[i].group) << i;
        EXPECT_NEAR(expected[i].length, beads[i].length, 1e-6) << i;
        EXPECT_NEAR(expected[i].width, beads[i].width, 1e-6) << i;
        EXPECT_NEAR(expected[i].depth, beads[i].depth, 1e-6) << i;
        EXPECT_EQ(expected[i].count, beads[i].count) << i;
    }
}
