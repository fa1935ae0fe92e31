// Frame sections: the copy stored on the frame object, the section file and its reading into a segment
// tree, the layout of middle stiles and rails, the fields' edge profiles and the segment vertices record.

#include "FrameFixture.h"

#include <cmath>
#include <functional>
#include <fstream>
#include <string>

#include "frame/FrameSectionLoader.h"
#include "host/HostAlerts.h"
#include "frame/FrameSectionRecords.h"
#include "frame/LWPolyRahmen.h"
#include "frame/RahmenSegment.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace fs = std::filesystem;

namespace {

class FrameSectionTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        RegisterFrameType();
        MakeProfileSymbol("Eckig 60x20", 60, 20);
        MakeProfileSymbol("Mittel 60x20", 60, 20);
    }
    // A frame 1000 x 600 without a panel of its own, of the section.
    MCObjectHandle MakeSectionFrame(const char* section)
    {
        MCObjectHandle frame = MakeFrame({WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
        MCObjectHandle record = d().GetParametricRecord(frame);
        d().SetRecordField(record, 1, "1000");
        d().SetRecordField(record, 2, "600");
        d().SetRecordField(record, 7, "");
        d().SetRecordField(record, 19, section);
        return frame;
    }
    void WriteSection(const std::string& name, const std::string& text)
    {
        const fs::path folder = userDir() / "data" / "Configurations" / "FramePartitions";
        fs::create_directories(folder);
        std::ofstream(folder / (name + ".txt")) << text;
    }
    std::unique_ptr<LWPolyRahmen> Build(MCObjectHandle frame)
    {
        auto builder = LWPolyRahmen::Create(frame);
        builder->Regenerate();
        return builder;
    }
    LWFrameSectionCache StoredCopy(MCObjectHandle frame)
    {
        LWFrameSectionCache cache;
        cache.Load(VWObjectHandle(frame));
        return cache;
    }
    static std::string Text(const LWFrameSectionCache& cache, bool name)
    {
        TXString t;
        name ? cache.GetSectionName(t) : cache.GetSectionText(t);
        return t.bytes();
    }
    size_t AccessAlerts()
    {
        size_t n = 0;
        for (const AlertRecord& a : alerts().Records())
            n += a.text.Contains("Error accessing") && a.text.Contains("FramePartitions");
        return n;
    }
    // The middle members the build left in the frame: solids whose cut tree starts from an extrude of
    // the middle profile's length 5 x the opening.
    int MiddleMembers(MCObjectHandle frame)
    {
        int n = 0;
        for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m)) {
            MCObjectHandle inner = m;
            while (inner && d().GetObjectType(inner) == ObjectType::kSolidResult)
                inner = d().FirstMember(inner);
            double bottom = 0, top = 0;
            if (inner && d().GetObjectType(inner) == ObjectType::kExtrude && d().GetExtrudeValues(inner, bottom, top) &&
                top - bottom > 1000)
                ++n;
        }
        return n;
    }
};

const char* const kTwoFields =
    "<?xml version=\"1.0\"?><section version=\"1\"><segment section=\"0\">"
    "<stile profile=\"Mittel 60x20\"/><segment panel=\"P1\"/><segment panel=\"P2\" frontbead=\"FB\"/>"
    "</segment></section>";

}  // namespace

TEST_F(FrameSectionTest, TheStoredCopyRoundTripsAndReadsEmptyWithoutARecord)
{
    MCObjectHandle frame = MakeSectionFrame("Standard");
    EXPECT_EQ("", Text(StoredCopy(frame), false));
    EXPECT_EQ("", Text(StoredCopy(frame), true));
    LWFrameSectionCache empty;
    empty.Save(VWObjectHandle(frame));
    // The record's empty name, two empty texts and the value: three length words and the integer.
    EXPECT_EQ(16, empty.GetContentSize());
    LWFrameSectionCache full;
    full.SetSectionText("<a/>");
    full.SetSectionName("Two");
    full.SetValue(7);
    full.Save(VWObjectHandle(frame));
    const LWFrameSectionCache read = StoredCopy(frame);
    EXPECT_EQ("<a/>", Text(read, false));
    EXPECT_EQ("Two", Text(read, true));
    EXPECT_EQ(7, read.GetValue());
}

// A stored copy cut short reads as empty texts and 0, also into a copy that held another frame's values.
TEST_F(FrameSectionTest, AStoredCopyCutShortReadsEmpty)
{
    MCObjectHandle frame = MakeSectionFrame("Standard");
    LWFrameSectionCache full;
    full.SetSectionText("<a/>");
    full.SetSectionName("Two");
    full.SetValue(7);
    full.Save(VWObjectHandle(frame));
    IHostRecords& records = Host().Records();
    const MCObjectHandle record = full.Find(VWObjectHandle(frame)).GetHandle();
    ASSERT_NE(nullptr, record);
    ASSERT_TRUE(records.ResizeDataObject(record, records.GetDataObjectSize(record) - 1));
    LWFrameSectionCache reused;
    reused.SetSectionText("<b/>");
    reused.SetSectionName("Other");
    reused.SetValue(3);
    reused.Load(VWObjectHandle(frame));
    EXPECT_EQ("", Text(reused, false));
    EXPECT_EQ("", Text(reused, true));
    EXPECT_EQ(0, reused.GetValue());
}

TEST_F(FrameSectionTest, SegmentVerticesRecord)
{
    MCObjectHandle frame = MakeSectionFrame("Standard");
    FrameSegmentCache none{VWObjectHandle(frame)};
    none.Load();
    EXPECT_FALSE(none.HasVertices());
    SegmentVertices out;
    none.AppendVerticesTo(out);
    EXPECT_EQ(0, out.GetCount());
    EXPECT_FALSE(LWPolyRahmen::Create(frame)->HasSegmentVertices());

    SegmentVertices three;
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(400, 0), WorldPt(400, 300)})
        three.Append(p);
    FrameSegmentCache saved{VWObjectHandle(frame)};
    saved.SaveVertices(three);
    // The empty name's length word, then the count and x, y of each vertex.
    EXPECT_EQ(4 + 2 + 3 * 16, saved.GetContentSize());
    FrameSegmentCache loaded{VWObjectHandle(frame)};
    loaded.Load();
    ASSERT_TRUE(loaded.HasVertices());
    loaded.AppendVerticesTo(out);
    ASSERT_EQ(3, out.GetCount());
    EXPECT_EQ(WorldPt(400, 300), out.GetPoint(2));
    EXPECT_TRUE(LWPolyRahmen::Create(frame)->HasSegmentVertices());
}

TEST_F(FrameSectionTest, StandardReadsNothingAndOtherNamesReadTheirFileOnce)
{
    WriteSection("Two", kTwoFields);
    struct Case {
        const char* section;
        bool built;       // Load answered true: a middle stile divides the opening
        bool alert;       // "Error accessing" for a missing file
        const char* copy; // the stored copy's name afterwards
    };
    const Case cases[] = {
        {"Standard", false, false, ""},
        {"Standaard", false, false, ""},
        // Another case is a file name like any other, and there is no such file.
        {"standard", false, true, ""},
        {"Two", true, false, "Two"},
        {"Missing", false, true, ""},
        // No file name: nothing outside the section folder is read, and nothing is shown.
        {"../Two", false, false, ""},
        {"Sub\\Two", false, false, ""},
        {"C:Two", false, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        MCObjectHandle frame = MakeSectionFrame(c.section);
        const size_t alertsBefore = AccessAlerts();
        Build(frame);
        EXPECT_EQ(c.built ? 1 : 0, MiddleMembers(frame));
        EXPECT_EQ(c.alert ? 1u : 0u, AccessAlerts() - alertsBefore);
        EXPECT_EQ(c.copy, Text(StoredCopy(frame), true));
    }
}

TEST_F(FrameSectionTest, TheStoredCopyWinsWhileItsNameAgrees)
{
    WriteSection("Two", kTwoFields);
    MCObjectHandle first = MakeSectionFrame("Two");
    Build(first);
    ASSERT_EQ("Two", Text(StoredCopy(first), true));
    // Without the file the copy still builds: a frame that carries it, as one from another drawing does.
    fs::remove(userDir() / "data" / "Configurations" / "FramePartitions" / "Two.txt");
    MCObjectHandle frame = MakeSectionFrame("Two");
    LWFrameSectionCache copy = StoredCopy(first);
    copy.Save(VWObjectHandle(frame));
    const size_t alerted = AccessAlerts();
    Build(frame);
    EXPECT_EQ(1, MiddleMembers(frame));
    EXPECT_EQ(alerted, AccessAlerts());
    // A name whose file is missing alerts and leaves the copy; one with a file replaces it.
    d().SetRecordField(d().GetParametricRecord(frame), 19, "Gone");
    const size_t before = AccessAlerts();
    Build(frame);
    EXPECT_EQ(before + 1, AccessAlerts());
    EXPECT_EQ("Two", Text(StoredCopy(frame), true));
    WriteSection("Plain", "<section><segment panel=\"P\"/></section>");
    d().SetRecordField(d().GetParametricRecord(frame), 19, "Plain");
    Build(frame);
    EXPECT_EQ("Plain", Text(StoredCopy(frame), true));
    EXPECT_EQ("<section><segment panel=\"P\"/></section>", Text(StoredCopy(frame), false));
}

TEST_F(FrameSectionTest, TheTreeOfASectionText)
{
    MCObjectHandle frame = MakeSectionFrame("Standard");
    auto builder = LWPolyRahmen::Create(frame);
    VWPolyLine opening({WorldPt(60, 60), WorldPt(60, 540), WorldPt(940, 540), WorldPt(940, 60)});
    FrameSectionLoader loader(builder.get(), opening);
    // No tree: no text, no root segment, XML the reader refuses.
    for (const char* text : {"", "<section/>", "<section><stile/></section>", "<section><segment>", "not xml"})
        EXPECT_EQ(nullptr, loader.Parse(text)) << text;

    // The kind: exactly "horizontal" gives rails; a later root segment replaces an earlier one.
    auto root = loader.Parse("<S version=\"2\"><SEGMENT section=\"1\" sectionkind=\"horizontal\"/>"
                             "<segment section=\"5 5\" sectionkind=\"Horizontal\"><Stile profile=\"X\"/></segment></S>");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(RahmenSegment::kVertical, root->GetKind());
    EXPECT_EQ("5 5", root->GetSectionText());
    ASSERT_EQ(1u, root->GetStiles().size());
    EXPECT_EQ("X", root->GetStiles()[0]->GetProfileName());
    root = loader.Parse("<S><segment section=\"1\" sectionkind=\"horizontal\"/></S>");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ(RahmenSegment::kHorizontal, root->GetKind());

    // A filled root field passes only its panel; one level deeper every name is passed.
    root = loader.Parse("<S><segment panel=\"P\" altpanel=\"A\" frontbead=\"F\" backbead=\"B\"/></S>");
    ASSERT_NE(nullptr, root);
    EXPECT_EQ("P", root->GetPanelName());
    EXPECT_EQ("", root->GetFrontBeadName());
    EXPECT_EQ("", root->GetAlternativePanelName());
    root = loader.Parse("<S><segment section=\"0\"><stile profile=\"M\"/>"
                        "<segment panel=\"P\" altpanel=\"A\" frontbead=\"F\" backbead=\"B\"/><!-- c --><other/></segment></S>");
    ASSERT_NE(nullptr, root);
    ASSERT_EQ(1u, root->GetChildren().size());
    const RahmenSegment& field = *root->GetChildren()[0];
    EXPECT_EQ("F", field.GetFrontBeadName());
    EXPECT_EQ("B", field.GetBackBeadName());
    EXPECT_EQ("A", field.GetAlternativePanelName());
    EXPECT_EQ(root.get(), field.GetParent());

    // The object's middle stile profile stands for every stile of the section.
    d().SetRecordField(d().GetParametricRecord(frame), 6, "Mittel 60x20");
    auto withMiddle = LWPolyRahmen::Create(frame);
    FrameSectionLoader overridden(withMiddle.get(), opening);
    root = overridden.Parse("<S><segment section=\"0 0\"><stile profile=\"A\"/><stile/></segment></S>");
    ASSERT_NE(nullptr, root);
    for (const auto& stile : root->GetStiles())
        EXPECT_EQ("Mittel 60x20", stile->GetProfileName());
}

TEST_F(FrameSectionTest, SectionsPastTheLimitsBuildNothingAndKeepTheCopy)
{
    std::string deep = "<S>";
    for (int i = 0; i < FrameSectionLoader::kMaxSegmentDepth + 1; ++i)
        deep += "<segment section=\"0\">";
    for (int i = 0; i < FrameSectionLoader::kMaxSegmentDepth + 1; ++i)
        deep += "</segment>";
    deep += "</S>";
    std::string many = "<S><segment section=\"0\">";
    for (size_t i = 0; i < FrameSectionLoader::kMaxStiles + 1; ++i)
        many += "<stile/>";
    many += "</segment></S>";
    std::string large = "<S><segment panel=\"" + std::string(FrameSectionLoader::kMaxTextBytes, 'p') + "\"/></S>";
    for (std::string* text : {&deep, &many, &large}) {
        WriteSection("Big", *text);
        MCObjectHandle frame = MakeSectionFrame("Big");
        LWFrameSectionCache kept;
        kept.SetSectionText(kTwoFields);
        kept.SetSectionName("Old");
        kept.Save(VWObjectHandle(frame));
        auto builder = Build(frame);
        EXPECT_EQ(0, MiddleMembers(frame));
        EXPECT_EQ("Old", Text(StoredCopy(frame), true));
        FrameSectionLoader loader(builder.get(), builder->GetInnerContourOfBuild());
        EXPECT_EQ(nullptr, loader.Parse(*text));
    }
}

// A section file of exactly the largest size still builds and is stored; one byte more builds nothing.
TEST_F(FrameSectionTest, ASectionAtTheSizeLimitBuildsAndIsStored)
{
    const struct {
        size_t size;
        int members;
        const char* copy;
    } cases[] = {{FrameSectionLoader::kMaxTextBytes, 1, "Edge"}, {FrameSectionLoader::kMaxTextBytes + 1, 0, "Old"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        std::string text = kTwoFields;
        text.append(c.size - text.size(), ' ');
        WriteSection("Edge", text);
        MCObjectHandle frame = MakeSectionFrame("Edge");
        LWFrameSectionCache kept;
        kept.SetSectionText(kTwoFields);
        kept.SetSectionName("Old");
        kept.Save(VWObjectHandle(frame));
        Build(frame);
        EXPECT_EQ(c.members, MiddleMembers(frame));
        EXPECT_EQ(c.copy, Text(StoredCopy(frame), true));
    }
}

TEST_F(FrameSectionTest, MiddleMembersAreLaidOutByTheirDistances)
{
    // A middle profile that reaches 10 left of its origin.
    MCObjectHandle offset = d().CreateSymbolDefinition("Left 60", nullptr);
    d().AddToContainer(d().CreateRectangle(WorldRect(0, -10, -20, 50)), offset);
    MakeProfileSymbol("Rail 20", 20, 20);
    MCObjectHandle frame = MakeSectionFrame("Standard");
    auto builder = LWPolyRahmen::Create(frame);
    const VWPolyLine opening({WorldPt(100, 50), WorldPt(100, 650), WorldPt(900, 650), WorldPt(900, 50)});
    struct Case {
        int kind;
        const char* distances;
        std::vector<const char*> profiles;
        std::vector<double> at;  // laid-out x (kind 2) or z (kind 1); NAN: not laid out, removed: fewer
    };
    const Case cases[] = {
        // The gap is even: x min + (W - w) / 2 + |left extent|.
        {RahmenSegment::kVertical, "0", {"Left 60"}, {100 + (800 - 60) / 2.0 + 10}},
        // Each distance is the gap before a rail: from the edge, then from rail to rail.
        {RahmenSegment::kHorizontal, "100 100", {"Rail 20", "Rail 20"}, {50 + 100, 50 + 100 + 100 + 20}},
        // More stiles than distances: the one without a distance stays where it was made.
        {RahmenSegment::kVertical, "200", {"Rail 20", "Rail 20"}, {300, NAN}},
        // A member at or beyond the far edge goes with every later one.
        {RahmenSegment::kVertical, "300 500 10", {"Rail 20", "Rail 20", "Rail 20"}, {400}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distances);
        RahmenSegment segment(builder.get(), c.distances, c.kind);
        for (const char* p : c.profiles)
            segment.AddStile(std::make_unique<SegmentStile>(&segment, p));
        for (auto& stile : segment.GetStiles())
            stile->SetKind(c.kind);
        segment.SetOutline(opening);
        segment.LayoutStiles(RahmenSegment::ReadDistances(c.distances));
        ASSERT_EQ(c.at.size(), segment.GetStiles().size());
        for (size_t i = 0; i < c.at.size(); ++i) {
            const WorldPt3 p = segment.GetStiles()[i]->GetPosition();
            if (std::isnan(c.at[i])) {
                EXPECT_EQ(WorldPt3(0, 0, 0), p);
                EXPECT_FALSE(segment.GetStiles()[i]->GetSolid().IsSet());
                continue;
            }
            EXPECT_NEAR(c.at[i], c.kind == RahmenSegment::kVertical ? p.x : p.z, 1e-9) << i;
            // The placed member is cut to the segment across its run.
            const WorldCube b = segment.GetStiles()[i]->GetSolid().Get3DBounds();
            // Before the cuts it was five times the segment long, centred on the segment's near edge.
            MCObjectHandle uncut = segment.GetStiles()[i]->GetSolid().GetHandle();
            while (uncut && d().GetObjectType(uncut) == ObjectType::kSolidResult)
                uncut = d().FirstMember(uncut);
            ASSERT_NE(nullptr, uncut);
            const WorldCube u = VWObjectHandle(uncut).Get3DBounds();
            if (c.kind == RahmenSegment::kVertical) {
                EXPECT_NEAR(50, b.minZ, 1e-6);
                EXPECT_NEAR(650, b.maxZ, 1e-6);
                EXPECT_NEAR(50 - 5 * 600 / 2, u.minZ, 1e-6);
                EXPECT_NEAR(50 + 5 * 600 / 2, u.maxZ, 1e-6);
            } else {
                EXPECT_NEAR(100, b.minX, 1e-6);
                EXPECT_NEAR(900, b.maxX, 1e-6);
                EXPECT_NEAR(100 - 5 * 800 / 2, u.minX, 1e-6);
                EXPECT_NEAR(100 + 5 * 800 / 2, u.maxX, 1e-6);
            }
        }
    }
    // A segment not wider than the member lays out nothing.
    RahmenSegment narrow(builder.get(), "0", RahmenSegment::kVertical);
    narrow.AddStile(std::make_unique<SegmentStile>(&narrow, "Rail 20"));
    narrow.SetOutline(VWPolyLine({WorldPt(0, 0), WorldPt(0, 100), WorldPt(20, 100), WorldPt(20, 0)}));
    narrow.LayoutStiles({0});
    EXPECT_TRUE(narrow.GetStiles().empty());
    // One as low as a tenth still gets its member, cut to that height.
    RahmenSegment low(builder.get(), "0", RahmenSegment::kVertical);
    low.AddStile(std::make_unique<SegmentStile>(&low, "Rail 20"));
    low.GetStiles()[0]->SetKind(RahmenSegment::kVertical);
    low.SetOutline(VWPolyLine({WorldPt(100, 50), WorldPt(100, 50.1), WorldPt(900, 50.1), WorldPt(900, 50)}));
    low.LayoutStiles({0});
    ASSERT_EQ(1u, low.GetStiles().size());
    ASSERT_TRUE(low.GetStiles()[0]->GetSolid().IsSet());
    const WorldCube lowBox = low.GetStiles()[0]->GetSolid().Get3DBounds();
    EXPECT_NEAR(0.1, lowBox.maxZ - lowBox.minZ, 1e-6);
}

TEST_F(FrameSectionTest, FieldsTakeTheEdgesOfTheirParentAndOfTheMembersBesideThem)
{
    struct Case {
        int kind;
        size_t child, stile;
        bool seekLeft;
    };
    // The member right of a field (kind 2) and the rail below it (kind 1) measure from their left side.
    const Case table[] = {
        {RahmenSegment::kHorizontal, 0, 0, false}, {RahmenSegment::kHorizontal, 1, 0, true},
        {RahmenSegment::kHorizontal, 1, 1, false}, {RahmenSegment::kVertical, 0, 0, true},
        {RahmenSegment::kVertical, 1, 0, false},   {RahmenSegment::kVertical, 1, 1, true},
        {RahmenSegment::kVertical, 2, 2, false},
    };
    MCObjectHandle frame = MakeSectionFrame("Standard");
    auto builder = LWPolyRahmen::Create(frame);
    for (const Case& c : table) {
        RahmenSegment segment(builder.get(), "0", c.kind);
        segment.AddChild(std::make_unique<RahmenSegment>(builder.get(), "P"));
        segment.AddChild(std::make_unique<RahmenSegment>(builder.get(), "P"));
        EXPECT_EQ(c.seekLeft, segment.SeekLeft(c.child, c.stile)) << c.kind << " " << c.child << " " << c.stile;
    }

    // One middle stile in the middle of the opening: two fields with three edges of the opening each and
    // the stile's side.
    auto built = Build(MakeSectionFrame("Standard"));
    const VWPolyLine opening({WorldPt(60, 60), WorldPt(60, 540), WorldPt(940, 540), WorldPt(940, 60)});
    InitialFrameSegment root(built.get(), "0", RahmenSegment::kVertical);
    root.AddStile(std::make_unique<SegmentStile>(&root, "Mittel 60x20"));
    root.AddChild(std::make_unique<RahmenSegment>(built.get(), "P"));
    root.AddChild(std::make_unique<RahmenSegment>(built.get(), "P"));
    root.SetOutline(opening);
    root.GetStiles()[0]->SetKind(RahmenSegment::kVertical);
    root.LayoutStiles({0});
    const VWPolyLine left = root.CutChildOutline(0);
    const VWPolyLine right = root.CutChildOutline(1);
    ASSERT_EQ(5, left.GetVertexCount());
    EXPECT_EQ(WorldPt(60, 60), left.GetVertexPoint(0)) << "a field starts at its lower left corner";
    EXPECT_NEAR(410, left.GetWidth(), 1e-6) << "left of the stile at x 470..530";
    const std::vector<EdgeProfile> leftEdges = root.MatchChildEdges(left, 0);
    const std::vector<EdgeProfile> rightEdges = root.MatchChildEdges(right, 1);
    ASSERT_EQ(4u, leftEdges.size());
    ASSERT_EQ(4u, rightEdges.size());
    int middle = 0;
    for (const EdgeProfile& e : leftEdges)
        if (e.name == "Mittel 60x20") {
            ++middle;
            EXPECT_TRUE(e.seekLeft);
        } else {
            EXPECT_EQ("Eckig 60x20", e.name);
        }
    for (const EdgeProfile& e : rightEdges)
        if (e.name == "Mittel 60x20") {
            ++middle;
            EXPECT_FALSE(e.seekLeft);
        }
    EXPECT_EQ(2, middle);
    // A field whose member did not fit gets no outline, unless it is the last, which takes the rest.
    InitialFrameSegment crowded(built.get(), "5000", RahmenSegment::kVertical);
    crowded.AddStile(std::make_unique<SegmentStile>(&crowded, "Mittel 60x20"));
    crowded.AddChild(std::make_unique<RahmenSegment>(built.get(), "P"));
    crowded.AddChild(std::make_unique<RahmenSegment>(built.get(), "P"));
    crowded.SetOutline(opening);
    crowded.LayoutStiles({5000});
    EXPECT_TRUE(crowded.GetStiles().empty());
    EXPECT_EQ(0, crowded.CutChildOutline(0).GetVertexCount());
    const VWPolyLine rest = crowded.CutChildOutline(1);
    EXPECT_NEAR(880, rest.GetWidth(), 1e-6);
    // A triangular opening (a gable) is cut alike: four corners left of the stile, three right of it.
    InitialFrameSegment gable(built.get(), "0", RahmenSegment::kVertical);
    gable.AddStile(std::make_unique<SegmentStile>(&gable, "Mittel 60x20"));
    gable.AddChild(std::make_unique<RahmenSegment>(built.get(), "P"));
    gable.AddChild(std::make_unique<RahmenSegment>(built.get(), "P"));
    gable.SetOutline(VWPolyLine({WorldPt(60, 60), WorldPt(60, 540), WorldPt(940, 60)}));
    gable.GetStiles()[0]->SetKind(RahmenSegment::kVertical);
    gable.LayoutStiles({0});
    const VWPolyLine gableLeft = gable.CutChildOutline(0);
    const VWPolyLine gableRight = gable.CutChildOutline(1);
    EXPECT_EQ(5, gableLeft.GetVertexCount());
    EXPECT_NEAR(410, gableLeft.GetWidth(), 1e-6);
    EXPECT_NEAR(480, gableLeft.GetHeight(), 1e-6);
    EXPECT_EQ(4, gableRight.GetVertexCount());
    EXPECT_NEAR(410, gableRight.GetWidth(), 1e-6);
    EXPECT_NEAR(480.0 * 410 / 880, gableRight.GetHeight(), 1e-6);

    // Past the list: an empty name and false.
    const EdgeProfile past = root.GetEdgeProfile(99);
    EXPECT_EQ("", past.name);
    EXPECT_FALSE(past.seekLeft);
    RahmenSegment lone(built.get(), "P");
    EXPECT_EQ("", lone.GetEdgeProfile(0).name);
}

TEST_F(FrameSectionTest, ThePartsOfAFrameAreItsDirectSolidsExtrudesAndPluginObjects)
{
    MCObjectHandle frame = MakeSectionFrame("Standard");
    MCObjectHandle extrude = d().CreateExtrude(0, 10);
    d().AddToContainer(d().CreateRectangle(WorldRect(10, 0, 0, 10)), extrude);
    d().AddToContainer(extrude, frame);
    MCObjectHandle group = d().CreateGroup();
    MCObjectHandle inner = d().CreateExtrude(0, 10);
    d().AddToContainer(inner, group);
    d().AddToContainer(group, frame);
    d().AddToContainer(d().CreateRectangle(WorldRect(10, 0, 0, 10)), frame);
    std::vector<MCObjectHandle> parts;
    FramePartProcessor processor(parts);
    processor.ProcessMembers(VWObjectHandle(frame), 0);
    EXPECT_EQ(std::vector<MCObjectHandle>{extrude}, parts);
}
namespace {

// A middle stile is trimmed to its field by a band round the field's contour that stands 200 before the
// frame's plane and reaches 800 behind it, through any member's depth; what is left spans the opening and is
// cut by the members round it.
TEST_F(FrameSectionTest, AMiddleStileIsTrimmedByABandThroughTheFramesDepth)
{
    WriteSection("Two", kTwoFields);
    MCObjectHandle frame = MakeSectionFrame("Two");
    Build(frame);
    std::vector<WorldCube> bands;
    std::function<void(MCObjectHandle)> findBands = [&](MCObjectHandle solid) {
        for (MCObjectHandle m = d().FirstMember(solid); m; m = d().NextObject(m)) {
            if (d().GetObjectType(m) == ObjectType::kSolidResult)
                findBands(m);
            else if (d().GetObjectType(m) == ObjectType::kPluginObject)
                bands.push_back(VWObjectHandle(m).Get3DBounds());
        }
    };
    MCObjectHandle middle = nullptr;
    for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m)) {
        const WorldCube b = VWObjectHandle(m).Get3DBounds();
        if (d().GetObjectType(m) == ObjectType::kSolidResult && std::fabs(b.minX - 470) < 1e-6)
            middle = m;
    }
    ASSERT_NE(nullptr, middle);
    const WorldCube b = VWObjectHandle(middle).Get3DBounds();
    EXPECT_NEAR(530, b.maxX, 1e-6);
    EXPECT_NEAR(60, b.minZ, 1e-6);
    EXPECT_NEAR(540, b.maxZ, 1e-6);
    // Cut by the band first, then by a copy of each of the four outer members.
    int cuts = 0;
    for (MCObjectHandle m = middle; d().GetObjectType(m) == ObjectType::kSolidResult; m = d().FirstMember(m))
        ++cuts;
    EXPECT_EQ(5, cuts);
    findBands(middle);
    ASSERT_EQ(1u, bands.size());
    EXPECT_NEAR(-200, bands[0].minY, 1e-6);
    EXPECT_NEAR(800, bands[0].maxY, 1e-6);
}

}  // namespace
