// The part records of handle symbols: finding them, the strip test, rewriting imported records and the
// report tool.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "UnitFixture.h"
#include "hostobjects/objects/LibraryImport.h"
#include "fronts/builders/HandlePartRecords.h"
#include "fronts/builders/HandleSymbols.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHostTraversal.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CarcassRecord.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/records/DediroVedodir.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "host/document/HostDrawing.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

// Builds handle geometry straight in the test document: a part is a locus carrying a record,
// placed in groups and symbol definitions. The helpers return plain handles, so their calls can be
// nested to write a whole tree in one expression.
class HandlePartRecordsTest : public UnitFixture {
protected:
    static MCObjectHandle Part(int16_t type, const char* article = "HG-128", const char* material = "Steel")
    {
        MCObjectHandle h = Doc().CreateLocus3D(WorldPt3(0, 0, 0));
        CuttingListInfo r;
        r.SetPartType(type);
        r.SetArticleNo(article);
        r.SetMaterialName(material);
        // The remark and the flag set next serve the normalising test, which expects the remark to
        // survive and the flag to be cleared.
        r.SetRemark("brushed");
        r.SetAutoAssignPartKind(true);
        DataObject stored = r.CreateDataObject();
        stored.AttachTo(CADObject(h));
        return h;
    }
    // Members are added in list order. The order matters to the tests, as a search may end at an
    // early member before it reaches a later one.
    static MCObjectHandle Group(std::initializer_list<MCObjectHandle> members)
    {
        MCObjectHandle g = Doc().CreateGroup();
        for (MCObjectHandle m : members)
            Doc().AddToContainer(m, g);
        return g;
    }
    static MCObjectHandle Symbol(const char* name, std::initializer_list<MCObjectHandle> members)
    {
        MCObjectHandle def = Host().Resources().CreateSymbolDefinition(name, nullptr);
        for (MCObjectHandle m : members)
            Doc().AddToContainer(m, def);
        return def;
    }
    // Counts the records on the object itself by following the data objects with the same tag;
    // records on its members are left out. This tells a replaced record (1) from one left beside
    // its successor (2).
    static int RecordCount(MCObjectHandle h)
    {
        int n = 0;
        const CADObject o(h);
        for (DataObject d = o.GetDataObject(CuttingListInfo::kObjectTag); d.IsValid();
             d = o.GetNextDataObject(d, CuttingListInfo::kObjectTag))
            ++n;
        return n;
    }
    // Reads the first record under the tag; the tests call it on objects that carry one.
    static CuttingListInfo RecordOf(MCObjectHandle h)
    {
        CuttingListInfo r;
        DataObject d = CADObject(h).GetDataObject(CuttingListInfo::kObjectTag);
        r.ReadFromObject(d);
        return r;
    }
    static MCObjectHandle Unit()
    {
        MCObjectHandle h = Doc().CreateGroup();
        CarcassRecord c(false);
        c.SetName("Unit");
        // The carcass record is stored under the same tag as a part record, so a search meets it
        // where it looks for parts and needs more than the tag to tell them apart.
        DataObject stored = CADObject(h).AddDataObject(CuttingListInfo::kObjectTag, CarcassRecord::kSize);
        // The bytes are swapped for storing and swapped back afterwards, which leaves c as it was.
        // The qualified call below runs the write of the base class, even if CarcassRecord has one
        // of its own.
        c.SwapByteOrder();
        c.DataRecord::WriteToObject(stored, CarcassRecord::kSize);
        c.SwapByteOrder();
        return h;
    }
};

TEST_F(HandlePartRecordsTest, FindingTheRecordWalksGroupsAndStopsAtAUnit)
{
    // Two groups deep, as the second member: found through the instance's definition.
    Symbol("Bar", {Doc().CreateLocus3D(WorldPt3(0, 0, 0)),
                   Group({Doc().CreateLocus3D(WorldPt3(0, 0, 0)), Group({Part(kHandlePartType)})})});
    // The instance carries no record itself. The part lies behind a locus on each of the first two
    // levels, so a search that looked at first members alone would miss it.
    MCObjectHandle instance = Doc().CreateSymbol(Doc().GetNamedObject("Bar"), WorldPt3(0, 0, 0), 0);
    CuttingListInfo found;
    EXPECT_TRUE(FindHandlePartRecord(instance, &found));
    EXPECT_EQ("HG-128", found.GetArticleNo().bytes());

    // A unit first in the group ends the walk before the handle behind it.
    EXPECT_FALSE(FindHandlePartRecord(Group({Unit(), Part(kHandlePartType)}), nullptr));

    // A record of another part type at the top ends the search: its members are not looked at.
    MCObjectHandle top = Group({Part(kHandlePartType)});
    CuttingListInfo other;
    other.SetPartType(16);
    other.CreateDataObject().AttachTo(CADObject(top));
    CuttingListInfo read;
    EXPECT_FALSE(FindHandlePartRecord(top, &read));
    // The output holds the record that ended the search although the result is false, so a caller
    // has to go by the result and not by the filled record.
    EXPECT_EQ(16, read.GetPartType());
    // An empty group and a null handle are plain misses, and the record pointer may be null when
    // only the answer matters.
    EXPECT_FALSE(FindHandlePartRecord(Group({}), nullptr));
    EXPECT_FALSE(FindHandlePartRecord(nullptr, nullptr));
}

TEST_F(HandlePartRecordsTest, OnlyAStripRecordMakesAStripSymbol)
{
    Symbol("Knob", {Part(kHandlePartType, "KN-30")});
    Symbol("Strip", {Group({Part(kHandleStripPartType, "HP-2500")})});
    // The article is an output that a knob leaves untouched; the preset text makes that visible.
    // For the strip it is taken from the record one group down.
    TXString article = "unchanged";
    EXPECT_FALSE(IsHandleStripSymbol("Knob", article));
    EXPECT_EQ("unchanged", article.bytes());
    EXPECT_FALSE(IsHandleStripSymbol("Missing", article));
    EXPECT_TRUE(IsHandleStripSymbol("Strip", article));
    EXPECT_EQ("HP-2500", article.bytes());
    // The temporary instances are gone again.
    int instances = 0;
    host().drawing().Traverse(ObjectType::kSymbol, [&](MCObjectHandle) { ++instances; return false; });
    EXPECT_EQ(0, instances);
}

TEST_F(HandlePartRecordsTest, NormalisingRewritesEveryNestedRecordAndKeepsStrips)
{
    MCObjectHandle strip = Part(kHandleStripPartType, "HP-2500");
    MCObjectHandle odd = Part(16, "OLD-1", "Brass");
    // The strip lies one group deep and the odd part two, in separate branches, so a count of 2
    // requires the walk to go on after its first hit.
    MCObjectHandle def = Symbol("Mixed", {Group({strip}), Group({Group({odd})})});
    EXPECT_EQ(2, NormaliseHandleRecords(def));
    for (MCObjectHandle h : {strip, odd})
        EXPECT_EQ(1, RecordCount(h)) << "the old record is replaced, not kept beside the new one";
    // The strip type is kept, while type 16 becomes the handle type. Article, material and remark
    // are carried over into the new record, but the auto-assign flag is not.
    const CuttingListInfo s = RecordOf(strip), o = RecordOf(odd);
    EXPECT_EQ(kHandleStripPartType, s.GetPartType());
    EXPECT_EQ(kHandlePartType, o.GetPartType());
    EXPECT_EQ("OLD-1", o.GetArticleNo().bytes());
    EXPECT_EQ("Brass", o.GetMaterialName().bytes());
    EXPECT_EQ("brushed", o.GetRemark().bytes());
    EXPECT_FALSE(o.GetAutoAssignPartKind());
    // The class follows the type after the rewrite, so the part that came in as type 16 ends up in
    // the class for handles.
    EXPECT_EQ(DediroVedodir::Instance()->GetClassID(kEntryHandleStrips, true), Doc().GetClassIndex(strip));
    EXPECT_EQ(DediroVedodir::Instance()->GetClassID(kEntryHandles, true), Doc().GetClassIndex(odd));
    EXPECT_EQ(0, NormaliseHandleRecords(Group({})));
}

TEST_F(HandlePartRecordsTest, ReportToolListsConvertsAndMovesRecords)
{
    HandleRecordReport tool;
    tool.ResetCollection();
    EXPECT_EQ(0, tool.GetItem(-1));
    tool.SetSwitch(true);
    EXPECT_EQ(0, tool.GetItem(-1));
    EXPECT_EQ(0, tool.GetItem(0));

    std::ostringstream report;
    MCObjectHandle listed = Group({Part(kHandlePartType, "A-1"), Group({Part(kHandleStripPartType, "S-2")})});
    EXPECT_EQ(2, tool.ListHandleRecords(listed, report, "Lib"));
    // A line holds name, article and part type, separated by tabs and ended by CR LF, in the order
    // of the walk. The 1003 is kHandlePartType and the 1022 kHandleStripPartType.
    EXPECT_EQ("Lib\tA-1\t1003\r\nLib\tS-2\t1022\r\n", report.str());

    // Conversion: a dotted article takes the symbol name without dots, and is reported.
    report.str("");
    MCObjectHandle dotted = Part(kHandlePartType, "Bar.128");
    // This writes a line with a dash and -999 although the object already carries a record. The
    // same call after the conversion adds nothing, so two lines are expected below and not three.
    tool.ReportMissingRecord(dotted, report, "Bar.Handle");
    // The article "Bar.128" contains a dot, so it is replaced by the symbol name "Bar.Handle"
    // without its dot.
    EXPECT_EQ(1, tool.ConvertHandleRecords(dotted, report, "Bar.Handle"));
    EXPECT_TRUE(tool.IsRecordWritten());
    EXPECT_EQ("BarHandle", RecordOf(dotted).GetArticleNo().bytes());
    EXPECT_EQ(1, RecordCount(dotted));
    tool.ReportMissingRecord(dotted, report, "Bar.Handle");
    EXPECT_EQ("Bar.Handle\t-\t-999\r\nBar.Handle\tBarHandle\t1003\r\n", report.str());

    // Moving: into the target's first member when that is a group; without a group the record stays.
    report.str("");
    MCObjectHandle source = Part(kHandlePartType);
    // The first member is a locus, so the record has nowhere to go. The call still returns 1, so
    // its result does not tell whether anything moved; the record counts do.
    MCObjectHandle target = Group({Doc().CreateLocus3D(WorldPt3(0, 0, 0))});
    tool.SetTargetContainer(target);
    EXPECT_EQ(1, tool.MoveHandleRecords(source, report, "Bar"));
    EXPECT_EQ(1, RecordCount(source));
    EXPECT_EQ("", report.str());
    MCObjectHandle inner = Group({});
    // Placed before the locus, the empty group becomes the first member and the second attempt
    // succeeds: the source drops from 1 record to 0, the group rises from 0 to 1, and a line is
    // reported.
    Doc().InsertBefore(inner, target, Doc().FirstMember(target));
    EXPECT_EQ(1, tool.MoveHandleRecords(source, report, "Bar"));
    EXPECT_EQ(0, RecordCount(source));
    EXPECT_EQ(1, RecordCount(inner));
    EXPECT_EQ("Bar\t-\t-999\r\n", report.str());
}

}  // namespace

// The sample installation's generated libraries: the connector and clip symbols the fittings name, each
// found through its library configuration.
TEST_F(HandlePartRecordsTest, TheSampleLibrariesHoldTheFittingSymbols)
{
    const std::filesystem::path source = SourceDir();
    const std::filesystem::path from = std::filesystem::path(source) / "data" / "Libraries" / "lw";
    const std::filesystem::path to = programDir() / "Libraries" / "lw";
    for (const char* name :
         {"Connectors/Connectors.lwd", "Clips/Clips.lwd", "MOConnectorConfig.txt", "MOFrontClipConfig.txt"}) {
        // Two of the names lie in subfolders, and copy_file does not create missing folders.
        std::filesystem::create_directories((to / name).parent_path());
        // Without this option copy_file fails when the target already exists.
        std::filesystem::copy_file(from / name, to / name, std::filesystem::copy_options::overwrite_existing);
    }
    for (const char* name : {"D15x13.5", "BO-34", "CAP-15"})
        EXPECT_NE(nullptr, GetLibraryResource(15, name)) << name;
    for (const char* name : {"CF-20", "CB-20"})
        EXPECT_NE(nullptr, GetLibraryResource(11, name)) << name;
}

namespace {

// Called before and after a measurement to show that nothing stays in the drawing. Symbol
// definitions do not count: the test below adds one between two counts that must agree.
int ObjectsOnLayers()
{
    int n = 0;
    Host().Traversal().Traverse(TraversalCode::kLayersDeep, [&](MCObjectHandle) { return ++n, false; });
    return n;
}

}  // namespace

TEST_F(HandlePartRecordsTest, SymbolExtentMeasuresAnInstanceThatDoesNotStay)
{
    // The rectangle takes top, left, bottom, right, so w runs along x and d along y, while h is
    // the height in z.
    auto box = [](double w, double d, double h) {
        VWObjectHandle b;
        b.CreateBox(WorldRect(d, 0, 0, w), h);
        return b.GetHandle();
    };
    // The knob measures 30 in x and 34 in z, the bar 30 and 36: a difference of 4 still passes as
    // square, 6 does not. The depth of 20 plays no part, or the knob would fail as well.
    Symbol("Knob", {box(30, 20, 34)});
    Symbol("Bar", {box(30, 20, 36)});
    // Taken once both definitions exist, so a change can only come from the measuring.
    const int before = ObjectsOnLayers();
    const SymbolExtent knob(TXString("Knob"));
    EXPECT_EQ(ObjectsOnLayers(), before);
    EXPECT_TRUE(knob.HasBounds());
    EXPECT_EQ(knob.GetName(), TXString("Knob"));
    EXPECT_DOUBLE_EQ(knob.GetFirstSize(), 30);
    EXPECT_TRUE(knob.IsSquareInXZ()) << "difference 4";
    const SymbolExtent bar(TXString("Bar"));
    EXPECT_FALSE(bar.IsSquareInXZ()) << "difference 6";
    EXPECT_TRUE(bar.IsNotSquareInXZ());

    const SymbolExtent missing(TXString("No such handle"));
    EXPECT_FALSE(missing.HasBounds());
    EXPECT_TRUE(GetSymbolBounds(TXString("No such handle")).IsEmpty());
    // Without bounds the size reads as 0, and the square test answers false instead of taking zero
    // against zero for a match.
    EXPECT_EQ(missing.GetFirstSize(), 0);
    EXPECT_FALSE(missing.IsSquareInXZ());
    EXPECT_EQ(ObjectsOnLayers(), before);

    // A name in the files' character set finds the definition named in the host's ("\xE4" is "\x8A" there).
    Symbol("Griff \x8A", {box(40, 20, 10)});
    const SymbolExtent converted(TXString("Griff \xE4"));
    EXPECT_TRUE(converted.HasBounds());
    EXPECT_DOUBLE_EQ(converted.GetFirstSize(), 40);
    // The conversion serves the lookup; the name is kept as it was passed in.
    EXPECT_EQ(converted.GetName(), TXString("Griff \xE4"));
    EXPECT_EQ(ObjectsOnLayers(), before);

    // The name field keeps 255 bytes and its terminator.
    const SymbolExtent longName(TXString(std::string(300, 'x').c_str()));
    // A longer name is cut, not refused: the first 255 of the 300 characters remain.
    EXPECT_EQ(longName.GetName().bytes(), std::string(255, 'x'));
}

// A handle strip lies in the plane z = 0: both z bounds strictly less than 0.1 from it.
TEST_F(HandlePartRecordsTest, SymbolExtentIsFlatOnlyWithinATenthOfZeroHeight)
{
    const struct {
        const char* name;
        double height;
        bool flat;
    } cases[] = {
        {"Strip 0.05", 0.05, true},
        {"Strip 0.099", 0.099, true},
        {"Strip 0.1", 0.1, false},
        {"Strip 0.2", 0.2, false},
        {"Bar 20", 20, false},
    };
    for (const auto& c : cases) {
        VWObjectHandle b;
        // The box stands on z = 0, so its lower bound passes in every row and the upper one, equal
        // to the height, decides: 0.099 is flat, 0.1 no longer is.
        b.CreateBox(WorldRect(20, 0, 0, 300), c.height);
        Symbol(c.name, {b.GetHandle()});
        const SymbolExtent extent{TXString(c.name)};
        ASSERT_TRUE(extent.HasBounds()) << c.name;
        // Confirms that the measured height is the row's, so a wrong answer below points to the
        // limit and not to the box.
        EXPECT_DOUBLE_EQ(extent.GetThirdSize(), c.height) << c.name;
        EXPECT_EQ(extent.IsFlat(), c.flat) << c.name;
    }
}
