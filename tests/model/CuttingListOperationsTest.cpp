// Operations on cutting-list records: axis order, dimensions, part-material presets, the records on
// drawing objects and the values a selection has in common.

#include "ModelFixture.h"

#include <cstring>
#include <string>
#include <vector>

#include "model/partlists/CNCInfo.h"
#include "core/text/StringIds.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/materials/MaterialTemplate.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostRecords.h"

namespace {

// Checks what is done with cutting-list records beyond their stored bytes. Axis order, dimensions,
// value transfer and merging work on records in memory and need no fixture. The preset cases write
// text files below the fixture's resource folder and load them again, and the object cases attach
// records to groups in a test drawing and then search, replace or stamp them. Order turns cleared
// axis letters into '0', so that an order without any letters compares as "000".
std::string Order(const CuttingListInfo& r)
{
    char a, b, c;
    r.GetAxisOrder(a, b, c);
    return {a ? a : '0', b ? b : '0', c ? c : '0'};
}

TEST(CuttingListAxisOrder, ComputedFromSizes)
{
    // The letters name the axes from the largest size to the smallest: sizes 1, 5, 3 give y, z, x.
    // Equal sizes keep the order x, y, z, and in the flat rows z stays last.
    const struct {
        WorldPt3 sizes;
        bool flat;
        const char* order;
    } cases[] = {
        {{10, 10, 10}, false, "xyz"}, {{1, 5, 3}, false, "yzx"}, {{2, 3, 0}, true, "yxz"},
        {{3, 2, 0}, true, "xyz"},     {{5, 1, 3}, false, "xzy"}, {{3, 5, 1}, false, "yxz"},
        {{3, 1, 5}, false, "zxy"},    {{1, 3, 5}, false, "zyx"}, {{5, 5, 1 + 1e-15}, false, "xyz"},
    };
    for (const auto& c : cases) {
        char order[3];
        // The function fills three characters without a terminator, so the string below is built
        // with an explicit length.
        ComputeAxisOrder(c.sizes, c.flat, order);
        EXPECT_EQ(std::string(order, 3), c.order) << c.sizes.x << " " << c.sizes.y << " " << c.sizes.z;
    }
}

TEST(CuttingListAxisOrder, ValidityAndDimensionsFromSizes)
{
    // Two different letters are enough for a solid part, even with the third one unset. A flat
    // part needs x and y in front and z last. A repeated or unknown letter makes the order invalid
    // for both.
    const struct {
        char a, b, c;
        bool valid3D, valid2D;
    } cases[] = {
        {'x', 'y', 0, true, false}, {'x', 'x', 'z', false, false}, {'y', 'x', 'z', true, true},
        {'x', 'z', 'y', true, false}, {0, 0, 0, false, false},     {'x', 'q', 'z', false, false},
    };
    for (const auto& c : cases) {
        CuttingListInfo r;
        r.SetAxisOrder(c.a, c.b, c.c);
        EXPECT_EQ(r.IsAxisOrderValid3D(), c.valid3D) << Order(r);
        EXPECT_EQ(r.IsAxisOrderValid2D(), c.valid2D) << Order(r);
    }

    CuttingListInfo solid;
    solid.SetAxisOrder('z', 'x', 'y');
    // The order assigns sizes to length, width and thickness: z gives 3, x gives 1, y gives 2.
    // They are not sorted by size.
    solid.SetDimensionsFromSizes(WorldPt3(1, 2, 3), false);
    EXPECT_EQ(solid.GetLength(), 3);
    EXPECT_EQ(solid.GetWidth(), 1);
    EXPECT_EQ(solid.GetThickness(), 2);

    // A flat part with an order that is not valid flat: cleared, plain x and y, thickness kept.
    CuttingListInfo flat;
    flat.SetThickness(19);
    flat.SetAxisOrder('z', 'x', 'y');
    // The z size 6 must not show up anywhere, since a flat part has no thickness to offer.
    flat.SetDimensionsFromSizes(WorldPt3(4, 5, 6), true);
    EXPECT_EQ(Order(flat), "000");
    EXPECT_EQ(flat.GetLength(), 4);
    EXPECT_EQ(flat.GetWidth(), 5);
    EXPECT_EQ(flat.GetThickness(), 19);
}

TEST(CuttingListDimensions, FromCubeSortedAndExtentsMatched)
{
    WorldCube cube;
    cube.Unite(WorldPt3(0, 0, 0));
    cube.Unite(WorldPt3(19, 600, 400));
    CuttingListInfo r;
    // Without an axis order the sizes are sorted: 19, 600, 400 become length 600, width 400 and
    // thickness 19.
    r.SetDimensionsFromCube(cube);
    EXPECT_EQ(r.GetLength(), 600);
    EXPECT_EQ(r.GetWidth(), 400);
    EXPECT_EQ(r.GetThickness(), 19);

    EXPECT_TRUE(r.ExtentsMatch(cube));  // no extents stored yet
    r.SetBodyExtents(cube);
    // Extents count from 1 and stay in x, y, z order, unlike the sorted dimensions above.
    EXPECT_EQ(r.GetExtent(1), 19);
    EXPECT_EQ(r.GetExtent(2), 600);
    EXPECT_TRUE(r.GetBoundingCube() == cube);
    WorldCube moved = cube;
    // On a size of 600 this is a relative difference of about 1.7e-8; the full unit added next is
    // far beyond the tolerance.
    moved.maxY += 1e-5;  // within the relative tolerance
    EXPECT_TRUE(r.ExtentsMatch(moved));
    moved.maxY += 1;
    EXPECT_FALSE(r.ExtentsMatch(moved));
}

TEST(CuttingListValues, FilledFromAMaterialTemplate)
{
    // Of each numbered group only one member is set, so a value copied to the wrong number would
    // be noticed.
    MaterialTemplate m;
    m.SetArticleNo("SP-W19");
    m.SetMaterialName("Chipboard");
    m.SetEdge4("E4");
    m.SetEdgeThickness4(2);
    m.SetCovering2Description("Outer");
    m.SetLaminate6("L6");
    m.SetAllowance(5);
    m.SetPartKind(7);
    m.SetGrain(-1);
    m.SetCNCWidth(true);
    m.SetOrderEdgeCover3(2);
    m.SetFixingEdge2('K');
    CuttingListInfo r;
    // Quantity and length are not set in the template; giving them values first shows that the
    // transfer starts from a reset record.
    r.SetQuantity(9);
    r.SetLength(100);
    r.SetFromMaterialTemplate(m);
    EXPECT_STREQ(r.GetArticleNo().c_str(), "SP-W19");
    EXPECT_STREQ(r.GetEdge(4).c_str(), "E4");
    EXPECT_EQ(r.GetEdgeThickness(4), 2);
    EXPECT_STREQ(r.GetCoveringDescription2().c_str(), "Outer");
    EXPECT_STREQ(r.GetLaminate(6).c_str(), "L6");
    EXPECT_EQ(r.GetOversize(), 5);
    EXPECT_EQ(r.GetPartType(), 7);
    EXPECT_EQ(r.GetGrainCharacter(), '2');  // "not set" in the template
    EXPECT_TRUE(r.GetCNCWidth());
    EXPECT_EQ(r.GetEdgeCoverOrder(3), 2);
    EXPECT_EQ(r.GetFixingEdge(2), 'K');
    // Both auxiliary integers come out as -1 without having been set in the template.
    EXPECT_EQ(r.GetAuxInteger1(), -1);
    EXPECT_EQ(r.GetAuxInteger2(), -1);
    EXPECT_EQ(r.GetQuantity(), 1);  // the defaults first
    EXPECT_EQ(r.GetLength(), 0);
    EXPECT_STREQ(CuttingListInfoFromTemplate(m)->GetMaterialName().c_str(), "Chipboard");

    // The record's own reading of grain characters, against the template's.
    const struct {
        // The two readings part only for the tab and '9': the plain one answers 2, the template
        // one -1 for "not set". Upper and lower case letters both occur among the accepted
        // characters.
        char c;
        int plain, fromTemplate;
    } grains[] = {{0, 0, 0}, {'n', 0, 0}, {'J', 1, 1}, {'t', 1, 1}, {'\t', 2, -1}, {'9', 2, -1}, {'x', 2, 2}};
    for (const auto& g : grains) {
        // The character is reported as a number because zero and the tab would be unreadable in
        // the message.
        EXPECT_EQ(CuttingListInfo::GrainFromCharacter(g.c, false), g.plain) << int(g.c);
        EXPECT_EQ(CuttingListInfo::GrainFromCharacter(g.c, true), g.fromTemplate) << int(g.c);
    }
}

TEST(CuttingListValues, PartValuesKeepADifferentRemark)
{
    CuttingListInfo r;
    // The record has no remark yet, so the values are taken.
    r.SetPartValues(1, 10, 20, 30, 0, "first");
    EXPECT_EQ(r.GetQuantity(), 1);
    EXPECT_EQ(r.GetEdgeThickness(1), 0);
    // The remark differs only in case and counts as the same, so all values are replaced,
    // including the spelling of the remark.
    r.SetPartValues(4, 10, 20, 30, 2, "FIRST");
    EXPECT_EQ(r.GetQuantity(), 4);
    EXPECT_EQ(r.GetEdgeThickness(4), 2);
    EXPECT_STREQ(r.GetRemark().c_str(), "FIRST");
    // A really different remark stops the whole call: the quantity stays 4, not just the remark.
    r.SetPartValues(1, 10, 20, 30, 0, "other");
    EXPECT_STREQ(r.GetRemark().c_str(), "FIRST");
    EXPECT_EQ(r.GetQuantity(), 4);
}

// Cases around preset files, which are plain text with one key and value per line.
class CuttingListPresetTest : public ModelFixture {
protected:
    // SavePreset and LoadPartMaterialPreset take a bare name inside this folder. LoadPresetFile
    // and SavePresetFile take a path relative to its parent, so their names begin with the folder.
    std::filesystem::path Misc() const { return Resources() / "Favorites" / "MiscPartMaterials"; }
};

TEST_F(CuttingListPresetTest, KeyTextsComeFromTheirList)
{
    EXPECT_STREQ(GetCuttingListKeyString(kCutKeyGrainAcross).c_str(), "STIFurnierquer");
    // The trailing blank belongs to the text and must survive loading.
    EXPECT_STREQ(GetCuttingListKeyString(18908).c_str(), "Left ");
    EXPECT_STREQ(GetCuttingListKeyString(32077).c_str(), "EdgeThickness");
}

TEST_F(CuttingListPresetTest, PresetFileRoundTripsAndMissingKeysEmpty)
{
    std::filesystem::create_directories(Misc());
    CuttingListInfo r;
    r.SetArticleNo("SP-19");
    r.SetMaterialGroup("Chipboard");
    r.SetEdge(3, "ABS-2");
    // Edges, flags and orders get uneven patterns, so values swapped between neighbours would not
    // pass.
    r.SetEdgeThicknesses(0, 0, 2, 0);
    r.SetLaminate(6, "L6");
    r.SetGrain(2);
    r.SetCNCFlags(true, false, true);
    r.SetEdgeCoverOrders(1, -1, 3, -1);
    r.SetFixingEdges('P', 'K', 'P', 'P');
    r.SetQuantity(0);
    r.SetLengthAddition(3);
    ASSERT_TRUE(r.SavePreset("Chip 19"));
    const std::string text = ReadFileBytes(Misc() / "Chip 19");
    // Searching backwards from position 0 can match only at the start, so this checks how the file
    // begins: key, colon, value, CR LF, with the article number first.
    EXPECT_EQ(text.rfind("STIArtikelNr:SP-19\r\nMaterialGroup:Chipboard\r\n", 0), 0u) << text;

    CuttingListInfo back;
    // The saved record has no remark, so loading has to remove this one.
    back.SetRemark("gone");
    ASSERT_TRUE(back.LoadPresetFile("MiscPartMaterials\\Chip 19"));
    EXPECT_STREQ(back.GetEdge(3).c_str(), "ABS-2");
    EXPECT_DOUBLE_EQ(back.GetEdgeThickness(3), 2);
    EXPECT_STREQ(back.GetLaminate(6).c_str(), "L6");
    EXPECT_EQ(back.GetGrain(), 2);
    EXPECT_TRUE(back.GetCNCLength() && !back.GetCNCWidth() && back.GetCNCThickness());
    EXPECT_EQ(back.GetEdgeCoverOrder(3), 3);
    EXPECT_EQ(back.GetFixingEdge(2), 'K');
    EXPECT_TRUE(back.GetRemark().IsEmpty());  // an empty value empties the text
    // The saved record had quantity 0, yet the loaded one answers 1.
    EXPECT_EQ(back.GetQuantity(), 1);
    EXPECT_FALSE(back.GetDerived());
    // The loaded value is 0, not the -1 of a default record.
    EXPECT_EQ(back.GetPartReferenceNumber(), 0);

    // A file with few keys: the others empty or 0, "STIFurnierquer" wins over "Grain".
    WriteFileBytes(Misc() / "sparse", "STIName:Oak\r\nSTIFurnierquer:1\r\nGrain:0\r\n");
    CuttingListInfo sparse;
    sparse.SetArticleNo("old");
    ASSERT_TRUE(sparse.LoadPresetFile("MiscPartMaterials\\sparse"));
    EXPECT_STREQ(sparse.GetMaterialName().c_str(), "Oak");
    EXPECT_TRUE(sparse.GetArticleNo().IsEmpty());
    EXPECT_EQ(sparse.GetGrain(), 1);
    // A missing number key gives 0, which differs from the default -1 for "no order".
    EXPECT_EQ(sparse.GetEdgeCoverOrder(1), 0);
    // The machining code is not emptied along with the missing keys; it keeps its default 6.
    EXPECT_EQ(sparse.GetMachiningCode2(), 6);

    // An unreadable file leaves the record as it was.
    CuttingListInfo kept;
    // Failure must be found out before the record is reset, or this name would be lost.
    kept.SetArticleNo("kept");
    EXPECT_FALSE(kept.LoadPresetFile("MiscPartMaterials\\missing"));
    EXPECT_STREQ(kept.GetArticleNo().c_str(), "kept");
    // A file that cannot be opened for writing (here a folder) answers false.
    EXPECT_FALSE(kept.SavePresetFile("MiscPartMaterials"));
}

TEST_F(CuttingListPresetTest, ReducedPartMaterialPreset)
{
    // The file also holds a remark, a fourth laminate and a material group, so the checks can show
    // that the reduced loader passes them over.
    WriteFileBytes(Misc() / "Oak",
                   "STIArtikelNr:EI-19\r\nSTIName:Oak\r\nSTIKante1:E1\r\nSTIBelag2:B2\r\nSTIBemerkung:note\r\n"
                   "STILaminate3:L3\r\nSTILaminate4:L4\r\nMaterialGroup:G\r\nGrain:1\r\n");
    std::unique_ptr<CuttingListInfo> r = LoadPartMaterialPreset("Oak");
    EXPECT_STREQ(r->GetArticleNo().c_str(), "EI-19");
    EXPECT_STREQ(r->GetEdge(1).c_str(), "E1");
    EXPECT_STREQ(r->GetCovering2().c_str(), "B2");
    EXPECT_STREQ(r->GetLaminate(3).c_str(), "L3");
    EXPECT_TRUE(r->GetLaminate(4).IsEmpty());
    EXPECT_TRUE(r->GetMaterialGroup().IsEmpty());
    EXPECT_TRUE(r->GetRemark().IsEmpty());
    EXPECT_EQ(r->GetGrain(), 1);
    // These two flags set the reduced record apart from one loaded in full, where the derived flag
    // is false.
    EXPECT_TRUE(r->GetDerived());
    EXPECT_FALSE(r->GetAutoAssignPartKind());

    // A missing file still gives a record, never null, and it carries the same two flags. Callers
    // therefore cannot tell failure from the pointer.
    std::unique_ptr<CuttingListInfo> missing = LoadPartMaterialPreset("nothing");
    EXPECT_TRUE(missing->GetArticleNo().IsEmpty());
    EXPECT_TRUE(missing->GetDerived());
    EXPECT_FALSE(missing->GetAutoAssignPartKind());
}

TEST_F(CuttingListPresetTest, NamesThatLeaveTheFolderAreRefused)
{
    // The file has a valid article line, so reaching it by a refused name would show up in the
    // loaded record.
    WriteFileBytes(Resources() / "Favorites" / "Outside", "STIArtikelNr:secret\r\n");
    CuttingListInfo r;
    r.SetArticleNo("X");
    // The list covers both kinds of path separator, a drive colon, wildcards, quotes, angle
    // brackets, the pipe and the parent folder.
    for (const char* name : {"..\\Outside", "../Outside", "a/b", "a\\b", "C:x", "*", "a?", "\"q\"", "<a", "a>",
                             "a|b", "..", ""}) {
        // Each name goes through the check itself, through saving and through loading, because a
        // caller may reach either of the latter two directly.
        EXPECT_FALSE(IsValidPartMaterialPresetName(name)) << name;
        EXPECT_FALSE(r.SavePreset(name)) << name;
        EXPECT_TRUE(LoadPartMaterialPreset(name)->GetArticleNo().IsEmpty()) << name;
    }
    // Unchanged bytes show that no refused save wrote through to the neighbouring file.
    EXPECT_EQ(ReadFileBytes(Resources() / "Favorites" / "Outside"), "STIArtikelNr:secret\r\n");
    // Blanks and single dots inside a name remain allowed.
    EXPECT_TRUE(IsValidPartMaterialPresetName("Oak 19.txt"));
}

TEST_F(CuttingListPresetTest, SampleInstallationPresetReads)
{
    // Copying a folder does not create missing parent folders, so the target path has to exist
    // first. The copy also keeps the test away from the source data.
    std::filesystem::create_directories(Misc());
    std::filesystem::copy(SourceDir() / "data/lindwerk/lw/LW Resources/Favorites/MiscPartMaterials", Misc());
    std::unique_ptr<CuttingListInfo> reduced = LoadPartMaterialPreset("MiscPartMaterial.txt");
    EXPECT_STREQ(reduced->GetArticleNo().c_str(), "SP-W19");
    EXPECT_STREQ(reduced->GetEdge(2).c_str(), "EB-W2");
    // The same file is read by the full loader as well, which additionally delivers material
    // group, edge thickness and grain.
    CuttingListInfo full;
    ASSERT_TRUE(full.LoadPresetFile("MiscPartMaterials\\MiscPartMaterial.txt"));
    EXPECT_STREQ(full.GetMaterialGroup().c_str(), "SP-W");
    EXPECT_DOUBLE_EQ(full.GetEdgeThickness(1), 2);
    EXPECT_EQ(full.GetGrain(), 2);
    EXPECT_EQ(full.GetFixingEdge(4), 'P');
    EXPECT_EQ(full.GetEdgeCoverOrder(1), -1);
}

// Cases on records attached to drawing objects; Part builds a carrying object and Read fetches its
// record back.
class CuttingListObjectsTest : public ModelFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    MCObjectHandle Part(const char* article, int16_t kind = 1)
    {
        MCObjectHandle h = d().CreateGroup();
        CuttingListInfo r;
        r.SetArticleNo(article);
        r.SetPartType(kind);
        // A serial number other than 0 lets the stamping case see that it is reset.
        r.SetSerialNumber(9);
        CNCInfo none;
        WriteCuttingListInfo(CADObject(h), r, none);
        return h;
    }
    static CuttingListInfo Read(MCObjectHandle h)
    {
        CuttingListInfo r;
        CNCInfo nc;
        // The result is not checked here: without a record the defaults come back, and the
        // caller's comparison of the article number fails.
        CollectCuttingListInfo(h, r, nc);
        return r;
    }
};

TEST_F(CuttingListObjectsTest, WriteCollectAndRemove)
{
    MCObjectHandle h = d().CreateGroup();
    CuttingListInfo first;
    first.SetArticleNo("First");
    first.SetMaterialName("M\xe4");  // a-umlaut: collected in the host's character set
    CNCInfo nc;
    NCMacroSpec macro;
    macro.SetName("M1");
    nc.SetFrontMacro(macro);
    WriteCuttingListInfo(CADObject(h), first, nc);
    // Writing adds a record beside the existing one instead of replacing it, so the object now
    // carries two.
    CuttingListInfo second;
    second.SetArticleNo("Second");
    CNCInfo empty;
    // The empty NC information of this second write must not wipe out the macro stored by the
    // first, which is checked below.
    WriteCuttingListInfo(CADObject(h), second, empty);
    // Another record of the same carrier tag is not a cutting-list record.
    DataObject other = CADObject(h).AddDataObject(CuttingListInfo::kObjectTag, 60);
    other.GetRecord()[0] = 'B';

    CuttingListInfo r;
    CNCInfo loaded;
    EXPECT_TRUE(CollectCuttingListInfo(h, r, loaded));
    EXPECT_STREQ(r.GetArticleNo().c_str(), "First");  // the later in the list wins: attached ones go first
    EXPECT_STRNE(r.GetMaterialName().c_str(), "M\xe4");
    EXPECT_STREQ(loaded.GetFrontMacro().GetName().c_str(), "M1");

    RemoveCuttingListRecords(CADObject(h));
    // Collecting from an object without records answers false and must leave the passed record as
    // it is.
    CuttingListInfo untouched;
    untouched.SetArticleNo("u");
    EXPECT_FALSE(CollectCuttingListInfo(h, untouched, loaded));
    EXPECT_STREQ(untouched.GetArticleNo().c_str(), "u");
}

TEST_F(CuttingListObjectsTest, ReplaceLeavesOneRecordWhateverElseTheCarrierTagHeld)
{
    // The replacing function takes either a raw handle or an object wrapper, and both forms have
    // to behave alike.
    for (const bool rawHandle : {false, true}) {
        SCOPED_TRACE(rawHandle);
        MCObjectHandle h = Part("Old");
        // A unit model's record under the same carrier tag goes as well.
        DataObject model = CADObject(h).AddDataObject(CuttingListInfo::kObjectTag, 80);
        std::memcpy(model.GetRecord(), "KORP", 4);
        CuttingListInfo record;
        record.SetArticleNo("New");
        CNCInfo none;
        if (rawHandle)
            ReplaceCuttingListRecord(h, record, none);
        else
            ReplaceCuttingListRecord(CADObject(h), record, none);

        // Counting by carrier tag rather than by record content also finds leftovers of other
        // kinds.
        int carriers = 0;
        const CADObject object(h);
        for (DataObject dd = object.GetDataObject(CuttingListInfo::kObjectTag); dd.IsValid();
             dd = object.GetNextDataObject(dd, CuttingListInfo::kObjectTag))
            ++carriers;
        EXPECT_EQ(1, carriers);
        EXPECT_STREQ("New", Read(h).GetArticleNo().c_str());
    }
}

TEST_F(CuttingListObjectsTest, ReadingListsEveryWholeRecordInTheCarriersOrder)
{
    MCObjectHandle h = Part("First");
    CuttingListInfo second;
    second.SetArticleNo("Second");
    CNCInfo none;
    WriteCuttingListInfo(CADObject(h), second, none);
    // Cut short of its version's layout: skipped, never read past its end.
    DataObject cut = CADObject(h).AddDataObject(CuttingListInfo::kObjectTag, 200);
    {
        CuttingListInfo header;
        // This turns tag and version into stored byte order. Copying six bytes from the start of
        // the object relies on these two fields lying first in it.
        header.SwapHeader();
        std::memcpy(cut.GetRecord(), &header, 6);
    }

    // The expected order is taken from the host's own list, so the test does not depend on whether
    // new records go to the front or the back.
    std::vector<std::string> walked;
    const CADObject object(h);
    for (DataObject dd = object.GetDataObject(CuttingListInfo::kObjectTag); dd.IsValid();
         dd = object.GetNextDataObject(dd, CuttingListInfo::kObjectTag)) {
        // The limit lies between the cut record with its 200 bytes and the whole ones with more
        // than 2000.
        if (Host().Records().GetDataObjectSize(dd.GetHandle()) < 1000)
            continue;
        CuttingListInfo r;
        r.ReadFromObject(dd);
        walked.push_back(r.GetArticleNo().c_str());
    }
    ASSERT_EQ(2u, walked.size());

    CuttingListInfos records;
    // One entry is already in the list, so the records read must be appended behind it: 1 + 2 = 3,
    // with the first one read at index 1.
    AppendCuttingListRecord(records, new CuttingListInfo());
    CNCInfo nc;
    EXPECT_TRUE(ReadCuttingListRecords(h, records, nc));
    ASSERT_EQ(3u, records.GetCount());
    EXPECT_EQ(walked[0], records.GetAt(1)->GetArticleNo().c_str());
    EXPECT_EQ(walked[1], records.GetAt(2)->GetArticleNo().c_str());

    CuttingListInfos untouched;
    // An object without records answers false and adds nothing.
    EXPECT_FALSE(ReadCuttingListRecords(d().CreateGroup(), untouched, nc));
    EXPECT_EQ(0u, untouched.GetCount());
}

TEST_F(CuttingListObjectsTest, EmptyNCInformationKeepsTheObjectsOwn)
{
    MCObjectHandle h = d().CreateGroup();
    CNCInfo nc;
    NCMacroSpec macro;
    macro.SetName("Front");
    nc.SetFrontMacro(macro);
    CuttingListInfo record;
    ReplaceCuttingListRecord(h, record, nc);
    CNCInfo empty;
    // The second replacement exchanges the record but passes no macros, so those from the first
    // must stay.
    ReplaceCuttingListRecord(h, record, empty);

    CuttingListInfos records;
    CNCInfo loaded;
    EXPECT_TRUE(ReadCuttingListRecords(h, records, loaded));
    EXPECT_EQ(1u, records.GetCount());
    EXPECT_STREQ("Front", loaded.GetFrontMacro().GetName().c_str());
}

TEST_F(CuttingListObjectsTest, CollectInTreeFindsTheFirstCarrier)
{
    // The layout is outer with plain and inner as members, and the part inside inner. The search
    // must pass the bare group and go down two levels.
    MCObjectHandle outer = d().CreateGroup();
    MCObjectHandle plain = d().CreateGroup();
    MCObjectHandle inner = d().CreateGroup();
    Host().Document().AddToContainer(plain, outer);
    Host().Document().AddToContainer(inner, outer);
    MCObjectHandle part = Part("Deep");
    Host().Document().AddToContainer(part, inner);
    CuttingListInfo r;
    CNCInfo nc;
    EXPECT_TRUE(CollectCuttingListInfoInTree(outer, r, nc));
    EXPECT_STREQ(r.GetArticleNo().c_str(), "Deep");
    // From an object on, the objects after it in its list count too; nothing before it does.
    CuttingListInfo fromPlain;
    // The plain group has nothing itself, so the result comes from its next neighbour, inner.
    EXPECT_TRUE(CollectCuttingListInfoInTree(plain, fromPlain, nc));
    EXPECT_STREQ(fromPlain.GetArticleNo().c_str(), "Deep");
    MCObjectHandle box = d().CreateGroup();
    MCObjectHandle last = d().CreateGroup();
    // The order of adding is the order in the list, so the carrying part comes before the starting
    // object and is not found.
    Host().Document().AddToContainer(Part("Before"), box);
    Host().Document().AddToContainer(last, box);
    EXPECT_FALSE(CollectCuttingListInfoInTree(last, r, nc));
}

TEST_F(CuttingListObjectsTest, StampPositionOnObjectSymbolAndGroup)
{
    // The object itself.
    MCObjectHandle part = Part("Own");
    EXPECT_TRUE(StampCuttingListPosition(part, "P-1"));
    CuttingListInfo own = Read(part);
    EXPECT_STREQ(own.GetPosition().c_str(), "P-1");
    // Stamping changes more than the position: part type 1 becomes 1003, and the serial number 9
    // goes back to 0.
    EXPECT_EQ(own.GetPartType(), 1003);
    EXPECT_EQ(own.GetSerialNumber(), 0);

    // A symbol: the first part inside its definition, through a nested group.
    MCObjectHandle def = d().CreateSymbolDefinition("Unit", nullptr);
    MCObjectHandle wrapper = d().CreateGroup();
    // An empty group in front makes the search go on past a member that yields nothing.
    Host().Document().AddToContainer(d().CreateGroup(), def);
    Host().Document().AddToContainer(wrapper, def);
    MCObjectHandle inDef = Part("InSymbol", 1022);
    Host().Document().AddToContainer(inDef, wrapper);
    MCObjectHandle symbol = d().CreateSymbol(def, WorldPt3(0, 0, 0), 0);
    EXPECT_TRUE(StampCuttingListPosition(symbol, "S-2"));
    // The stamp lands on the part inside the definition, not on the symbol, so other insertions of
    // the same symbol share the position.
    CuttingListInfo stamped = Read(inDef);
    EXPECT_STREQ(stamped.GetPosition().c_str(), "S-2");
    // Part type 1022 is kept, unlike the 1 that was changed above.
    EXPECT_EQ(stamped.GetPartType(), 1022);

    // A group: its first carrying member; no position keeps the old one.
    MCObjectHandle group = d().CreateGroup();
    MCObjectHandle member = Part("Member");
    Host().Document().AddToContainer(member, group);
    EXPECT_TRUE(StampCuttingListPosition(group, "G-3"));
    // The call still answers true, since the result tells whether a carrying part was found.
    EXPECT_TRUE(StampCuttingListPosition(group, nullptr));
    EXPECT_STREQ(Read(member).GetPosition().c_str(), "G-3");

    EXPECT_FALSE(StampCuttingListPosition(nullptr, "x"));
    EXPECT_FALSE(StampCuttingListPosition(d().CreateGroup(), "x"));
}

TEST(CommonCuttingListValues, MergeClearsOnlyWhatDiffers)
{
    CuttingListInfo common, other;
    // Both records start equal, with a valid axis order and directions, so the quantity set below
    // is the only difference.
    for (CuttingListInfo* r : {&common, &other}) {
        r->SetArticleNo("A");
        r->SetLength(100);
        r->SetAxisOrder('x', 'y', 'z');
        r->SetDirections(WorldPt3(1, 0, 0), WorldPt3(0, 1, 0));
    }
    other.SetQuantity(5);
    // A copy is needed because merging changes the common record in place.
    const CuttingListInfo before(common);

    CommonCuttingListValues values;
    // Start must come before the first merge; it takes a pointer to the record that later merges
    // will clear.
    values.Start(&common);
    values.Merge(other);
    // Quantities 1 and 5 differ, so the value is cleared to 0 and its flag, number 18, is lost.
    EXPECT_EQ(common.GetQuantity(), 0);
    EXPECT_FALSE(values.IsCommon(18));
    CuttingListInfo expected(before);
    expected.SetQuantity(0);
    // The comparison of all bytes proves that nothing but the quantity was touched.
    EXPECT_EQ(std::memcmp(common.Bytes(), expected.Bytes(), CuttingListInfo::kSize), 0);

    // Grain and part kind only lose their flag; a nearly equal length stays; one invalid axis order clears.
    CuttingListInfo third(other);
    third.SetGrain(1);
    third.SetPartType(7);
    // The difference is tiny against 100 and must count as equal.
    third.SetLength(100 + 1e-12);
    third.SetAxisOrder('x', 'x', 'z');
    third.SetDirections(WorldPt3(1, 0, 0), WorldPt3(0, 0, 1));
    values.Merge(third);
    // The value 0 is kept although the third record has 1; only flag 13 tells that it no longer
    // holds for all.
    EXPECT_EQ(common.GetGrain(), 0);
    EXPECT_FALSE(values.IsCommon(13));
    EXPECT_EQ(common.GetPartType(), -1);
    EXPECT_FALSE(values.IsCommon(14));
    EXPECT_EQ(common.GetLength(), 100);
    EXPECT_TRUE(values.IsCommon(15));
    EXPECT_EQ(Order(common), "000");
    EXPECT_TRUE(values.IsCommon(44));
    // The directions are judged separately: the first agrees and keeps flag 44, while the second
    // differs, loses flag 45 and has its y cleared from 1 to 0.
    EXPECT_FALSE(values.IsCommon(45));
    EXPECT_EQ(common.GetDirection2().y, 0);
    EXPECT_STREQ(common.GetArticleNo().c_str(), "A");
}

}  // namespace
