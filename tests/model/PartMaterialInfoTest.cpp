// The compact material data of custom parts: its merge over a selection, and its exchange with the part's
// cutting-list record and object.

#include <vector>

#include "ModelFixture.h"

#include "host/document/HostDrawing.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/materials/PartMaterialInfo.h"
#include "model/records/ProjectItemObject.h"

namespace {

// All values not passed in are the same in every record, so records in a test differ only in what
// the test names.
PartMaterialInfo Info(const char* article, double thickness, const char* covering1 = "C",
                      const char* remark = "note")
{
    PartMaterialInfo i;
    i.articleNo = article;
    i.materialName = "Board";
    i.thickness = thickness;
    i.covering1 = covering1;
    i.covering1Thickness = 0.8;
    i.remark = remark;
    i.edge = "EB-W2";
    i.edgeThickness = 2;
    return i;
}

// Runs a real list over copies of the given records; the list owns its copies, and the result
// starts from a default record.
PartMaterialInfo Merged(std::initializer_list<PartMaterialInfo> infos)
{
    PartMaterialInfoList list;
    for (const PartMaterialInfo& i : infos)
        list.Append(std::make_unique<PartMaterialInfo>(i));
    PartMaterialInfo out;
    list.Merge(out);
    return out;
}

TEST(PartMaterialInfoMerge, SharedValuesStayAndDifferingOnesAreMarked)
{
    // A single record comes through the merge unchanged, numbers and texts alike.
    const PartMaterialInfo one = Merged({Info("SP-W19", 19)});
    EXPECT_STREQ(one.articleNo.c_str(), "SP-W19");
    EXPECT_EQ(one.thickness, 19);
    EXPECT_EQ(one.covering1Thickness, 0.8);
    EXPECT_EQ(one.edgeThickness, 2);
    EXPECT_STREQ(one.remark.c_str(), "note");

    // A number that differs is marked with -1: 19 and 16 give -1, neither the first value nor a
    // mean.
    EXPECT_EQ(Merged({Info("A", 19), Info("A", 16)}).thickness, -1);
    EXPECT_EQ(Merged({Info("A", 19), Info("A", 19)}).thickness, 19);
    // Texts are compared without regard to case, and the spelling of the first record is kept.
    EXPECT_STREQ(Merged({Info("A", 19, "C", "Glued"), Info("A", 19, "C", "GLUED")}).remark.c_str(), "Glued");
    // The third record alone is enough to mark the covering with "-", although the first two
    // agree. Marking goes field by field, so the shared article number stays.
    const PartMaterialInfo three = Merged({Info("A", 19, "A"), Info("A", 19, "A"), Info("A", 19, "B")});
    EXPECT_STREQ(three.covering1.c_str(), "-");
    EXPECT_STREQ(three.articleNo.c_str(), "A");

    // A frame's merged parts come in already marked: one such record, or several, stay marked.
    for (std::size_t n : {1u, 2u, 3u}) {
        // Here -1 is an input. The merge must neither take it for a missing value and drop it nor
        // let it spread to the edge thickness, which all records share.
        std::vector<PartMaterialInfo> marked(n, Info("A", -1));
        PartMaterialInfoList list;
        for (const PartMaterialInfo& i : marked)
            list.Append(std::make_unique<PartMaterialInfo>(i));
        PartMaterialInfo out;
        list.Merge(out);
        EXPECT_EQ(out.thickness, -1) << n << " marked records";
        EXPECT_EQ(out.edgeThickness, 2) << n;
    }

    // Merging an empty list writes nothing, so the target keeps what it held before the call.
    PartMaterialInfo untouched = Info("kept", 5);
    PartMaterialInfoList().Merge(untouched);
    EXPECT_STREQ(untouched.articleNo.c_str(), "kept");

    // The copy constructor and AppendCopies each bring one record, and both are copies of their
    // own: clearing the source list afterwards leaves two usable records.
    PartMaterialInfoList list;
    list.Append(std::make_unique<PartMaterialInfo>(Info("A", 19)));
    PartMaterialInfoList copy(list);
    copy.AppendCopies(list);
    list.Clear();
    ASSERT_EQ(copy.GetCount(), 2);
    EXPECT_STREQ(copy.GetAt(1).articleNo.c_str(), "A");
}

TEST(PartMaterialInfoRecord, MarkedValuesLeaveTheRecord)
{
    // The record gets real values first, so that a mark written over one of them would be noticed.
    CuttingListInfo r;
    for (int e = 1; e <= 4; ++e)
        r.SetEdge(e, ("E" + std::to_string(e)).c_str());
    r.SetThickness(19);
    r.SetCovering1("C1");
    PartMaterialInfo marked;
    marked.materialName = marked.articleNo = marked.covering1 = marked.covering2 = marked.remark = "-";
    marked.laminate1 = marked.laminate2 = marked.laminate3 = marked.edge = "-";
    marked.thickness = -1;
    marked.edgeThickness = -99;
    marked.ApplyToCuttingListInfo(r);
    EXPECT_STREQ(r.GetEdge(3).c_str(), "E3");
    EXPECT_STREQ(r.GetCovering1().c_str(), "C1");
    EXPECT_EQ(r.GetThickness(), 19);

    // The material data knows a single edge, and applying it sets all four edges of the record,
    // text and thickness, replacing the different E1 to E4.
    Info("SP-W19", 16).ApplyToCuttingListInfo(r);
    for (int e = 1; e <= 4; ++e) {
        EXPECT_STREQ(r.GetEdge(e).c_str(), "EB-W2");
        EXPECT_EQ(r.GetEdgeThickness(e), 2);
    }
    EXPECT_EQ(r.GetThickness(), 16);

    PartMaterialInfo back;
    // Preset to a value that the record cannot supply: it must survive the read, so a caller has
    // to fill this field from elsewhere.
    back.covering1Thickness = 0.4;
    back.ReadFromCuttingListInfo(r);
    EXPECT_STREQ(back.articleNo.c_str(), "SP-W19");
    EXPECT_STREQ(back.edge.c_str(), "EB-W2");
    EXPECT_EQ(back.covering1Thickness, 0.4) << "the record holds no covering thickness";
}

TEST(PartTextureInfoMerge, DefinedEntriesOnlyAreApplied)
{
    // An entry is applied only if both halves are defined. Entry 0 fails by its mode -1 although
    // it has a name, entry 1 by its name "---" although its mode is valid, and only entry 2 gets
    // through.
    PartTextureInfo source;
    source.entries[0] = {-1, "Oak"};
    source.entries[1] = {2, "---"};
    source.entries[2] = {2, "Walnut"};
    PartTextureInfo target;
    target.entries[0] = {1, "Beech"};
    target.entries[1] = {1, "Beech"};
    PartTextureInfo::ApplyDefinedEntries(target, source);
    EXPECT_STREQ(target.entries[0].name.c_str(), "Beech");
    EXPECT_STREQ(target.entries[1].name.c_str(), "Beech");
    EXPECT_STREQ(target.entries[2].name.c_str(), "Walnut");
    EXPECT_EQ(target.entries[2].mode, 2);
    EXPECT_EQ(target.entries[3].mode, 0) << "an empty name with mode 0 is a defined entry";

    // Mode and name are merged separately. Entry 0 has modes 2 and 1 but one name, giving -1 with
    // Oak; entry 3 has an empty name against Ash, giving "---".
    PartTextureInfoList list;
    PartTextureInfo a, b;
    a.entries[0] = {2, "Oak"};
    b.entries[0] = {1, "Oak"};
    a.entries[2] = b.entries[2] = {2, "Walnut"};
    b.entries[3] = {0, "Ash"};
    list.Append(std::make_unique<PartTextureInfo>(a));
    list.Append(std::make_unique<PartTextureInfo>(b));
    PartTextureInfo out;
    // Merges a copy of the list, so the copy constructor has to carry over both records.
    PartTextureInfoList(list).Merge(out);
    EXPECT_EQ(out.entries[0].mode, -1);
    EXPECT_STREQ(out.entries[0].name.c_str(), "Oak");
    EXPECT_EQ(out.entries[2].mode, 2);
    EXPECT_STREQ(out.entries[3].name.c_str(), "---");
}

class PartMaterialInfoObjectTest : public ModelFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Collects the way the parts list does and drops the machining data, which is needed only as
    // an output argument.
    static CuttingListInfo Read(MCObjectHandle h)
    {
        CuttingListInfo r;
        CNCInfo nc;
        CollectCuttingListInfo(h, r, nc);
        return r;
    }
};

TEST_F(PartMaterialInfoObjectTest, AppliedToTheObjectsRecordAsACustomPart)
{
    MCObjectHandle h = d().CreateGroup();
    // The position number is stored in the project item and not in the cutting-list record, so
    // finding Pos-4 later shows that collecting joins the two.
    ProjectItemObject item(h);
    item.SetPositionNumber("Pos-4");
    item.SaveTo(h);
    CuttingListInfo stored;
    stored.SetMaterialName("M\xe4");
    stored.SetRemark("kept");
    // Switched on so that the test can see it being cleared: applying data by hand makes the part
    // a custom one with automatic update off.
    stored.SetAutoUpdate(true);
    CNCInfo nc;
    NCMacroSpec macro;
    macro.SetName("M1");
    nc.SetFrontMacro(macro);
    WriteCuttingListInfo(CADObject(h), stored, nc);

    PartMaterialInfo info = Info("SP-W19", 19);
    // The two marked texts must leave the stored ones in place, while the unmarked article number
    // and edge are taken over.
    info.materialName = info.remark = "-";
    info.ApplyToObject(h);

    int records = 0;
    for (DataObject o = CADObject(h).GetDataObject(CuttingListInfo::kObjectTag); o.IsValid();
         o = CADObject(h).GetNextDataObject(o, CuttingListInfo::kObjectTag))
        ++records;
    EXPECT_EQ(records, 1) << "written into the record it had";
    const CuttingListInfo r = Read(h);
    EXPECT_STREQ(r.GetArticleNo().c_str(), "SP-W19");
    EXPECT_STREQ(r.GetRemark().c_str(), "kept");
    EXPECT_EQ(r.GetMaterialName(), Read(h).GetMaterialName());
    // Collecting converts the texts from the Windows character set. Converting back must give the
    // stored byte again; if applying had saved the converted text as it was, it would be converted
    // twice.
    CuttingListInfo raw = r;
    raw.ConvertTextsToWindowsCharset();
    EXPECT_STREQ(raw.GetMaterialName().c_str(), "M\xe4") << "a round trip keeps the stored texts";
    EXPECT_STREQ(r.GetPosition().c_str(), "Pos-4");
    EXPECT_TRUE(r.GetDimensionsByHand() && r.GetDerived());
    EXPECT_FALSE(r.GetAutoUpdate());
    // The front macro is loaded from the object itself, since rewriting the cutting-list data must
    // not lose the machining data stored with it.
    CNCInfo loaded;
    loaded.Load(VWObjectHandle(h));
    EXPECT_STREQ(loaded.GetFrontMacro().GetName().c_str(), "M1");

    PartMaterialInfo readBack;
    readBack.ReadFromObject(h);
    EXPECT_STREQ(readBack.edge.c_str(), "EB-W2");

    MCObjectHandle fresh = d().CreateGroup();
    // A new record has no older value to keep, so "-" and -1 are written as they are; only
    // ApplyToObject treats them as marks.
    PartMaterialInfo marked = Info("-", -1);
    marked.WriteNewToObject(fresh);
    const CuttingListInfo n = Read(fresh);
    EXPECT_STREQ(n.GetArticleNo().c_str(), "-") << "a new record takes the values unmarked";
    EXPECT_EQ(n.GetThickness(), -1);
    EXPECT_STREQ(n.GetEdge(4).c_str(), "EB-W2");
    EXPECT_TRUE(n.GetDimensionsByHand() && n.GetDerived() && !n.GetAutoUpdate());
}

}  // namespace
