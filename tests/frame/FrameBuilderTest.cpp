/*
 * Runs the frame builder on objects made in the fixture's document and checks what it leaves
 * there: record fields, texts and member objects. Create reads the record and already writes a
 * default back to it, and Regenerate then draws the geometry or a placeholder with a text. The
 * vertices cache takes its profiles from a builder; Rebuild followed by Save stores their state,
 * and a later instance compares against it. The last test reaches the builder by resetting an
 * object of the registered type.
 */
#include "FrameFixture.h"

#include <cmath>

#include "frame/LWPolyRahmen.h"
#include "frame/LWRahmenPIO.h"
#include "frame/RahmenRegenerateContext.h"
#include "frame/SymbolInstanceVerticesCache.h"
#include "hostobjects/objects/VWClass.h"
#include "registration/InterfaceComponents.h"
#include "registration/FrameObjectEvents.h"
#include "registration/RegistrationForm.h"
#include "sdk/IHostClasses.h"

namespace {

// Registers the frame type once the base set-up has run. The registration test at the end uses the
// plain FrameFixture, since it registers the type itself through a table row.
class FrameBuilderTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        RegisterFrameType();
    }
    std::unique_ptr<LWPolyRahmen> Build(MCObjectHandle frame)
    {
        auto builder = LWPolyRahmen::Create(frame);
        builder->Regenerate();
        return builder;
    }
};

}  // namespace

TEST_F(FrameBuilderTest, CreateReadsTheSectionSymbolAndDefaultsTheFrameSection)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    MCObjectHandle frame = MakeRectFrame(600, 800);
    d().SetRecordField(d().GetParametricRecord(frame), 19, "");
    d().SetRecordField(d().GetParametricRecord(frame), 3, "one");
    auto builder = LWPolyRahmen::Create(frame);
    EXPECT_EQ("Standard", builder->GetFrameSection());
    // The default is written back to the record and not just kept in the builder, and Create alone
    // does it, as Regenerate is not called in this test.
    EXPECT_EQ("Standard", Field(frame, 19));
    EXPECT_EQ(60, builder->GetProfileWidth());
    EXPECT_EQ(20, builder->GetProfileDepth());
    // A pattern kind that is no whole number reads 0; unknown classes give -1.
    EXPECT_EQ(0, builder->GetPatternKind());
    EXPECT_EQ(-1, builder->GetStileClassIndex());
    // No configuration file: the caches are on.
    EXPECT_TRUE(builder->IsCacheEnabled());
    EXPECT_EQ(LWPolyRahmen::kNoInsertionOffset, builder->GetProfileInsertionOffset());
    // The profile symbols are filed in their folders.
    MCObjectHandle parent = d().ParentObject(d().GetNamedObject("Eckig 60x20"));
    EXPECT_EQ(ObjectType::kSymbolFolder, d().GetObjectType(parent));
    EXPECT_EQ("Stiles+Rails", d().GetObjectName(parent));
    const std::vector<std::string> names = {"Eckig 60x20", "Eckig 60x20", "", "Fuellung", "", "", ""};
    const LWTXStringArray profileNames = builder->GetProfileNames();
    ASSERT_EQ(names.size(), profileNames.GetSize());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], profileNames.GetAt(i).bytes());
}

TEST_F(FrameBuilderTest, EmptyPatternsTakeTheDefaultOfTheirKindOrGPerVertex)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    MCObjectHandle closed = MakeRectFrame(600, 800);
    d().SetRecordField(d().GetParametricRecord(closed), 3, "1");
    auto builder = Build(closed);
    // The pattern has one code per edge of the closed outline. The codes are counted from 0, so
    // index 1 is the second of 1 2 1 2.
    EXPECT_EQ("1 2 1 2", builder->GetSegmentPattern());
    EXPECT_EQ(4, builder->GetFrameOutline().EdgeCount());
    EXPECT_EQ("2", builder->GetFrameOutline().GetPatternCode(1));
    EXPECT_TRUE(Texts(closed).empty());

    // The open path has three edges but four vertices, and the pattern gets four G, one for each
    // vertex.
    MCObjectHandle open = MakeFrame({{0, 0}, {600, 0}, {600, 800}, {1200, 800}}, false);
    d().SetRecordField(d().GetParametricRecord(open), 3, "1");
    builder = Build(open);
    EXPECT_EQ("G G G G", builder->GetSegmentPattern());
}

TEST_F(FrameBuilderTest, TheRailStandsInForAMissingStileOnlyWhenTheOutlineIsLargeEnough)
{
    MakeProfileSymbol("Rail", 60, 20);
    MCObjectHandle large = MakeRectFrame(600, 800);
    LWRahmenPIO::SetTextParameter(large, "Rail", 5);
    // Class names in place: no legacy object, whose rail would take the (missing) stile.
    Host().Classes().CreateClass("Frames");
    for (int16_t field : {13, 15, 16, 17, 18})
        LWRahmenPIO::SetTextParameter(large, "Frames", field);
    auto builder = Build(large);
    EXPECT_TRUE(builder->ProfileSymbolsPresent());
    EXPECT_TRUE(Texts(large).empty());
    EXPECT_EQ(4, builder->GetFrameOutline().EdgeCount());

    // Twice the rail's width of 60 is 120, more than the 100 of this outline, so the rail does not
    // stand in and the text reports the missing profile, not the size.
    MCObjectHandle small = MakeRectFrame(100, 100);
    LWRahmenPIO::SetTextParameter(small, "Rail", 5);
    for (int16_t field : {13, 15, 16, 17, 18})
        LWRahmenPIO::SetTextParameter(small, "Frames", field);
    Build(small);
    EXPECT_EQ((std::vector<std::string>{std::string(LWPolyRahmen::kNoProfileMessage) + "\r" +
                                        LWPolyRahmen::kNoProfileAdvice}),
              Texts(small));
}

TEST_F(FrameBuilderTest, AnOutlineOfTwiceTheProfileWidthGetsThePlaceholder)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    // The limit is inclusive: two members of 60 fill the width of 120 exactly and leave no
    // opening, so the frame is too small although its height of 800 would do.
    MCObjectHandle frame = MakeRectFrame(120, 800);
    auto builder = Build(frame);
    EXPECT_EQ((std::vector<std::string>{std::string(LWPolyRahmen::kTooSmallMessage) + "\r" +
                                        LWPolyRahmen::kTooSmallAdvice}),
              Texts(frame));
    int extrudes = 0;
    for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
        extrudes += d().GetObjectType(m) == ObjectType::kExtrude;
    EXPECT_EQ(1, extrudes);
    // A path that is no polygon at all also takes the placeholder, without a body.
    MCObjectHandle flat = MakeFrame({{0, 0}, {600, 0}});
    Build(flat);
    EXPECT_EQ(1u, Texts(flat).size());

    // While the simple-build marker is on, even a large frame is a placeholder.
    MCObjectHandle marked = MakeRectFrame(600, 800);
    // The marker is a state outside the frame, as IsSimpleBuildActive takes no argument. As long
    // as it stays attached, later builds get the placeholder too.
    RahmenRegenerateContext marker;
    marker.Attach();
    EXPECT_TRUE(IsSimpleBuildActive());
    Build(marked);
    EXPECT_EQ(1u, Texts(marked).size());
    marker.Detach();
    EXPECT_FALSE(IsSimpleBuildActive());
}

TEST_F(FrameBuilderTest, LegacyClassNumbersBecomeClassNamesAndTheRailTakesTheStile)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    IHostClasses& classes = Host().Classes();
    classes.CreateClass("Frames");
    classes.CreateClass("Panels");
    MCObjectHandle frame = MakeRectFrame(600, 800);
    MCObjectHandle record = d().GetParametricRecord(frame);
    d().SetRecordField(record, 5, "Old Rail");
    for (int16_t field : {13, 15, 16, 17, 18})
        d().SetRecordField(record, field, "1");
    d().SetRecordField(record, 15, "2");
    // 99 lies beyond the few classes of the document, which leads to the active class instead of a
    // list entry.
    d().SetRecordField(record, 16, "99");
    auto builder = Build(frame);
    EXPECT_EQ("Eckig 60x20", Field(frame, 5));
    const VWClasses names;
    // The old number is an index into the class list, so 1 becomes the name at position 1 and 2
    // the name at position 2.
    EXPECT_EQ(names.GetAt(1), Field(frame, 13));
    EXPECT_EQ(names.GetAt(2), Field(frame, 15));
    EXPECT_EQ(classes.GetClassName(classes.GetActiveClass()), Field(frame, 16));
    // The rail class is never converted.
    EXPECT_EQ("0", Field(frame, 14));
    EXPECT_EQ(VWClass::GetClassIndex(names.GetAt(1)), builder->GetStileClassIndex());

    // Class names already in place are no legacy values.
    MCObjectHandle current = MakeRectFrame(600, 800);
    d().SetRecordField(d().GetParametricRecord(current), 5, "Own Rail");
    for (int16_t field : {13, 15, 16, 17, 18})
        d().SetRecordField(d().GetParametricRecord(current), field, "Frames");
    Build(current);
    // The rail is kept because the class fields decide whether the object is a legacy one; a rail
    // that differs from the stile is not enough.
    EXPECT_EQ("Own Rail", Field(current, 5));
    EXPECT_EQ("Frames", Field(current, 13));
}

// A class field that is no class name is converted unless it is empty as its default is: an empty field of an
// empty default stays empty; any other text, the empty one beside a default of "0" too, takes the class of its number.
TEST_F(FrameBuilderTest, AnEmptyClassFieldOfAnEmptyDefaultIsNoLegacyNumber)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    Host().Classes().CreateClass("Frames");
    Host().Classes().CreateClass("Panels");
    const VWClasses names;
    const MCObjectHandle format = d().PluginTypeFormat("LW Frame");
    // An empty text beside a default of 0 counts as number 0 and takes the first class. A text of
    // 2 takes the class at position 2 even when it equals its default, and Panels, being a class
    // name, stays.
    const struct {
        const char* byDefault;
        const char* text;
        std::string kept;
    } cases[] = {
        {"", "", ""},
        {"0", "", names.GetAt(0).bytes()},
        {"", "2", names.GetAt(2).bytes()},
        {"2", "2", names.GetAt(2).bytes()},
        {"0", "Panels", "Panels"},
    };
    for (const auto& c : cases) {
        // The default belongs to the type's format and not to one frame, so it lasts into the next
        // round and each case has to set its own before making its frame.
        d().SetRecordFieldDefault(format, 17, c.byDefault);
        MCObjectHandle frame = MakeRectFrame(600, 800);
        d().SetRecordField(d().GetParametricRecord(frame), 17, c.text);
        Build(frame);
        EXPECT_EQ(c.kept, Field(frame, 17).bytes()) << "default \"" << c.byDefault << "\", text \"" << c.text << "\"";
    }
}

TEST_F(FrameBuilderTest, TheTwoDimensionalPartSpansTheFrameWidth)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    MCObjectHandle frame = MakeRectFrame(600, 800);
    Build(frame);
    MCObjectHandle rect = nullptr;
    for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
        if (d().GetObjectType(m) == ObjectType::kRectangle)
            rect = m;
    ASSERT_NE(nullptr, rect);
    WorldRect r;
    ASSERT_TRUE(d().GetRectangle(rect, r));
    // The rectangle runs along the 600 of the width and, with y pointing up, from 0 down by the
    // profile depth of 20, so the bottom is negative.
    EXPECT_EQ(0, r.left);
    EXPECT_EQ(600, r.right);
    EXPECT_EQ(0, r.top);
    EXPECT_EQ(-20, r.bottom);

    MCObjectHandle without = MakeRectFrame(600, 800);
    LWRahmenPIO::SetBoolParameter(without, false, 20);
    Build(without);
    for (MCObjectHandle m = d().FirstMember(without); m; m = d().NextObject(m))
        EXPECT_NE(ObjectType::kRectangle, d().GetObjectType(m));
}

TEST_F(FrameBuilderTest, ProfileVerticesCache)
{
    MCObjectHandle stile = MakeProfileSymbol("Eckig 60x20", 60, 20);
    MCObjectHandle frame = MakeRectFrame(600, 800);
    auto builder = LWPolyRahmen::Create(frame);

    // Nothing stored yet, and a profile has an outline: changed.
    SymbolInstanceVerticesCache fresh(builder.get());
    EXPECT_TRUE(fresh.HasChanged());

    // Rebuild reads the profiles and Save stores the result. The comparison goes through a second
    // instance, so it proves the stored state and not the one in memory.
    SymbolInstanceVerticesCache cache(builder.get());
    cache.Rebuild();
    EXPECT_TRUE(cache.HasData());
    cache.Save();
    SymbolInstanceVerticesCache loaded(builder.get());
    loaded.Load();
    for (int i = 0; i < SymbolInstanceVerticesCache::kCacheCount; ++i)
        EXPECT_TRUE(loaded.GetCache(i).Equals(cache.GetCache(i))) << i;
    EXPECT_FALSE(loaded.HasChanged());

    // The profile outline gains a vertex.
    MCObjectHandle shape = d().FirstMember(stile);
    MCObjectHandle polygon = d().CreatePolygon();
    for (const WorldPt& p : {WorldPt(0, 0), WorldPt(60, 0), WorldPt(60, 20), WorldPt(30, 25), WorldPt(0, 20)})
        d().AddVertex(polygon, p, 0, 0, true);
    // The old shape marks the place of the new polygon, so it can be deleted only after the
    // insertion.
    d().InsertBefore(polygon, stile, shape);
    d().DeleteObject(shape, false);
    SymbolInstanceVerticesCache later(builder.get());
    EXPECT_TRUE(later.HasChanged());
}

// The insertion markers of each profile count as its vertices: moving the stile's profile marker is a change,
// though the rail has none.
TEST_F(FrameBuilderTest, MovingTheStilesProfileMarkerIsAChange)
{
    MCObjectHandle stile = MakeProfileSymbol("Eckig 60x20", 60, 20);
    MakeProfileSymbol("Rail 50", 50, 20);
    d().RegisterPluginType("Insertion Point Profile", {}, nullptr);
    MCObjectHandle locus = d().CreatePluginObject("Insertion Point Profile", WorldPt(20, 0), 0);
    d().AddToContainer(locus, stile);
    MCObjectHandle frame = MakeRectFrame(600, 800);
    d().SetRecordField(d().GetParametricRecord(frame), FrameField::kRailProfile, "Rail 50");
    auto builder = LWPolyRahmen::Create(frame);
    SymbolInstanceVerticesCache cache(builder.get());
    cache.Rebuild();
    cache.Save();
    // Unchanged before the move, so the result after it can come only from the marker going from x
    // 20 to 25, with the outline itself untouched.
    EXPECT_FALSE(SymbolInstanceVerticesCache(builder.get()).HasChanged());
    d().Move2D(locus, 5, 0);
    EXPECT_TRUE(SymbolInstanceVerticesCache(builder.get()).HasChanged());
}

TEST_F(FrameBuilderTest, PlanOfAFoldedFrameIsMarkedAsPlanObjects)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    MCObjectHandle frame = MakeRectFrame(600, 800);
    // Regenerate is left out, so the members counted below are just those Build2DPartAlong draws.
    auto builder = LWPolyRahmen::Create(frame);
    builder->Build2DPartAlong({WorldPt(0, 0), WorldPt(400, 0), WorldPt(400, 300)});
    std::vector<MCObjectHandle> members;
    for (MCObjectHandle m = d().FirstMember(frame); m; m = d().NextObject(m))
        members.push_back(m);
    ASSERT_EQ(3u, members.size());
    for (MCObjectHandle m : members) {
        EXPECT_EQ(ObjectType::kPolyline, d().GetObjectType(m));
        EXPECT_TRUE(d().GetObjectFlag(m, ObjectFlag::kPlanObject));
    }
    EXPECT_FALSE(d().IsClosed(members[0]));
    EXPECT_FALSE(d().IsClosed(members[1]));
    EXPECT_TRUE(d().IsClosed(members[2]));
    // The copy runs at the stile's 2-D height beside the run.
    WorldRect run, copy;
    d().Get2DBounds(members[0], run);
    d().Get2DBounds(members[1], copy);
    // The first leg is horizontal, so a parallel copy leaves the left bound at 0. The second leg
    // is vertical and moves the right bound from 400 to 380 or 420, depending on the side; the sum
    // of both differences is 20 either way.
    EXPECT_NEAR(20, std::fabs(copy.left - run.left) + std::fabs(copy.right - run.right), 1e-9);
}

using FrameRegistrationTest = FrameFixture;

TEST_F(FrameRegistrationTest, TheRegisteredTypeRegeneratesThroughABuilder)
{
    MakeProfileSymbol("Eckig 60x20", 60, 20);
    std::vector<PluginComponent> components;
    RegisterObjectPaneInterfaces();
    RegisterTable(RegistrationTable{{FrameObjectRow()}, {}, {}, {}}, components);
    MCObjectHandle small = MakeRectFrame(100, 100);
    d().ResetObject(small);
    // 100 is below twice the profile width, 120, so the reset leaves the one placeholder text, and
    // the section field shows that the record was completed too.
    EXPECT_EQ(1u, Texts(small).size());
    EXPECT_EQ("Standard", Field(small, 19));
}
