/*
 * Builds classes, record formats, symbols, textures and plug-in objects in the fixture's drawing
 * through d(), then reads them back through the wrappers under test. Lists go through Items, so
 * content and order are compared in one assertion. Names are mostly looked up in another letter
 * case than they were created in, and out-of-range indexes and null handles are tried beside the
 * good ones, because callers count on quiet defaults there.
 */
#include "HostFixture.h"

#include <cstring>

#include "hostobjects/records/KindNames.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/records/UnitObjectList.h"
#include "hostobjects/objects/VWClass.h"
#include "hostobjects/objects/VWFormatNode.h"
#include "hostobjects/objects/VWResourceNames.h"
#include "core/text/ByteOrder.h"

namespace {

class ClassesAndResourcesTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Copies the raw bytes of each string without converting them, which is why names with
    // accented letters are expected further down as byte escapes.
    std::vector<std::string> Items(const TXStringArray& a)
    {
        std::vector<std::string> out;
        for (const TXString& t : a)
            out.push_back(t.bytes());
        return out;
    }
    // Attaches an FRCL data object whose record starts with the tag.
    void AddRecord(MCObjectHandle owner, const char* tag)
    {
        MCObjectHandle data = d().NewDataObject(owner, MakeTag('F', 'R', 'C', 'L'), kDataObjectPrefixSize + 64);
        // The tag is stored byte-swapped in the first four bytes after the prefix, where the
        // record begins. The tag argument must have four characters, as all four are read.
        const uint32_t stored = SwapBytes32Value(MakeTag(tag[0], tag[1], tag[2], tag[3]));
        std::memcpy(d().GetDataObjectBytes(data) + kDataObjectPrefixSize, &stored, 4);
    }
};

}  // namespace

TEST_F(ClassesAndResourcesTest, NoneClassNamesOfOtherLanguagesAndCases)
{
    // The quotes belong to the name: "'Keine'" is a none class and "keine" is not, while "geen"
    // and "aucun" count without quotes. "'NONE'" shows that letter case does not matter.
    struct Case {
        const char* name;
        bool none;
    } cases[] = {
        {"geen", true}, {"'NONE'", true}, {"'Keine'", true}, {"'nessuno'", true}, {"aucun", true},
        {"None", false}, {"keine", false}, {"", false}, {"Walls", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.none, VWClass::IsNoneClassName(c.name)) << c.name;
    // The empty name is neither a none class nor an ordinary one, so one test cannot replace the
    // negation of the other.
    EXPECT_FALSE(VWClass::IsOrdinaryClassName(""));
    EXPECT_FALSE(VWClass::IsOrdinaryClassName(VWClass::GetNoneClassName()));
    EXPECT_FALSE(VWClass::IsOrdinaryClassName("'None'"));
    EXPECT_TRUE(VWClass::IsOrdinaryClassName("Walls"));
}

TEST_F(ClassesAndResourcesTest, ClassesInIndexOrderPopupAndCleanUp)
{
    d().CreateClass("B");
    d().CreateClass("LW-Carcass");
    d().CreateClass("A");
    // Deleting a class between B and A leaves a gap that the list must skip. The class made next
    // is listed after A, not in the freed place.
    d().DeleteClass(d().FindClass("LW-Carcass"));
    d().CreateClass("lw-front");
    const std::string none = VWClass::GetNoneClassName().bytes();
    EXPECT_EQ((std::vector<std::string>{none, "B", "A", "lw-front"}), Items(VWClasses()));
    // The popup puts the none class first, then a separator, then the rest by name, so A comes
    // before B although B has the lower index.
    EXPECT_EQ((std::vector<std::string>{none, "-", "A", "B", "lw-front"}), Items(VWClassesForOIPopup()));

    VWClasses own;
    // lw-front is removed although its prefix is in small letters; the remaining names keep their
    // index order.
    own.RemoveOwnClassNames();
    EXPECT_EQ((std::vector<std::string>{none, "B", "A"}), Items(own));

    // Classes an import brought in are deleted again.
    const VWClasses before;
    d().CreateClass("Imported");
    EXPECT_TRUE(VWClass::ClassExists("imported"));
    // The list works as a snapshot: whatever class the drawing has and the list lacks is deleted.
    // It has to be taken before the import, or "Imported" would be in it and stay.
    before.DeleteClassesNotIn();
    EXPECT_FALSE(VWClass::ClassExists("Imported"));
    EXPECT_TRUE(VWClass::ClassExists("B"));
    EXPECT_EQ(d().FindClass("New"), -1);
    const int32_t added = VWClass::AddClass("New");
    EXPECT_EQ(added, d().FindClass("new"));
    // Adding a name that exists in another letter case returns the existing index instead of
    // making a second class.
    EXPECT_EQ(added, VWClass::AddClass("NEW"));
    EXPECT_TRUE(VWClass::IsIndexInRange(before, 0));
    EXPECT_FALSE(VWClass::IsIndexInRange(before, ptrdiff_t(before.GetSize())));
    EXPECT_FALSE(VWClass::IsIndexInRange(before, -1));
}

TEST_F(ClassesAndResourcesTest, ApplyingAClassThatDoesNotExistStillMakesAttributesFollowTheClass)
{
    const int32_t walls = d().CreateClass("Walls");
    const VWObjectHandle o(d().CreateGroup());
    d().SetClassIndex(o.GetHandle(), walls);
    // No class is found, so the index stays at Walls, yet the fill is switched to follow the
    // class.
    VWClass("Missing").ApplyTo(o);
    EXPECT_EQ(walls, d().GetClassIndex(o.GetHandle()));
    EXPECT_TRUE(d().GetAttributeByClass(o.GetHandle(), ClassAttribute::kFill));

    const int32_t doors = d().CreateClass("Doors");
    VWClass("doors").ApplyTo(o);
    EXPECT_EQ(doors, d().GetClassIndex(o.GetHandle()));
    VWClass(walls).ApplyTo(o);
    EXPECT_EQ(walls, d().GetClassIndex(o.GetHandle()));
}

TEST_F(ClassesAndResourcesTest, FormatNodeReadsAndWritesFieldDefaults)
{
    MCObjectHandle f = d().CreateRecordFormat("Part Info");
    d().AddRecordField(f, "AVeryLongFieldNameOfTwentyFive", RecordFieldType::kReal, "1.5");
    d().AddRecordField(f, "Count", RecordFieldType::kInteger, "7");
    d().AddRecordField(f, "Flag", RecordFieldType::kBoolean, "True");
    d().AddRecordField(f, "Label", RecordFieldType::kText, "x");

    const VWFormatNode node("Part Info");
    ASSERT_TRUE(node.IsValid());
    EXPECT_FALSE(VWFormatNode("No Such Format").IsValid());
    // All spellings share the 20 characters "AVeryLongFieldNameOf", so lookups ending in XXXXX or
    // YYYYY both reach field 1.
    EXPECT_EQ(1, node.GetFieldIndex("AVeryLongFieldNameOfXXXXX")) << "25 characters: the first 20 count";
    EXPECT_DOUBLE_EQ(1.5, node.GetReal("AVeryLongFieldNameOfYYYYY"));
    EXPECT_EQ(7, node.GetLong("count"));
    EXPECT_TRUE(node.GetBool("Flag"));
    EXPECT_EQ("x", node.GetText("Label"));
    // An unknown field name reads as 0 and an index past the last field as empty text.
    EXPECT_EQ(0, node.GetLong("Missing"));
    EXPECT_EQ("", node.GetTextAt(9));

    // The format has four fields, counted from 1. Writing to field 9 must neither alter one of
    // them nor add a new one.
    node.SetTextAt(9, "changed");
    for (int16_t i = 1; i <= 4; ++i)
        EXPECT_NE("changed", d().GetRecordFieldDefault(f, i));
    EXPECT_EQ(4, d().GetRecordFieldCount(f));
    // Text is cut to 255 characters, so 45 of these 300 are dropped.
    node.SetTextAt(4, TXString(300, 'z'));
    EXPECT_EQ(255u, node.GetTextAt(4).GetLength());
    node.SetRealAt(1, -2.25);
    node.SetLongAt(2, 42);
    node.SetBoolAt(3, false);
    EXPECT_DOUBLE_EQ(-2.25, node.GetRealAt(1));
    EXPECT_EQ(42, node.GetLongAt(2));
    EXPECT_FALSE(node.GetBoolAt(3));
}

TEST_F(ClassesAndResourcesTest, ResourceNameLists)
{
    MCObjectHandle outer = d().CreateSymbolFolder("Outer", nullptr);
    MCObjectHandle inner = d().CreateSymbolFolder("Inner", outer);
    d().CreateSymbolDefinition("First", nullptr);
    // Inner was put into Outer before InOuter was, so Deep is listed ahead of InOuter, and both
    // ahead of First.
    d().CreateSymbolDefinition("Deep", inner);
    d().CreateSymbolDefinition("InOuter", outer);
    d().CreateSymbolDefinition("Last", nullptr);
    // The folder, made first, lists its contents where it stands.
    EXPECT_EQ((std::vector<std::string>{"Deep", "InOuter", "First", "Last"}), Items(VWAllSymbolDefinitions()));

    d().CreateTexture("Oak");
    d().CreateHatch("Cross");
    d().CreateTexture("Ash");
    EXPECT_EQ((std::vector<std::string>{"Oak", "Ash"}), Items(VWTextures()));
    EXPECT_EQ((std::vector<std::string>{"Cross"}), Items(VWHatches()));

    TXString language, variant;
    env().locale.hostLanguage = "en";
    env().locale.hostLanguageVariant = "US";
    GetHostLanguage(language, variant);
    EXPECT_EQ("en", language);
    EXPECT_EQ("US", variant);
}

TEST_F(ClassesAndResourcesTest, UnitObjectListKeepsObjectsHoldingACarcassRecord)
{
    d().RegisterPluginType("LW KM PIO", {{"Width", RecordFieldType::kCoordDisp, "600"}}, nullptr);
    MCObjectHandle unit = d().CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
    AddRecord(unit, "BOXX");
    MCObjectHandle other = d().CreatePluginObject("LW KM PIO", WorldPt(0, 0), 0);
    AddRecord(other, "TEXU");
    MCObjectHandle definition = d().CreateSymbolDefinition("Unit Symbol", nullptr);
    AddRecord(definition, "BOXX");
    // The instance is listed because its definition holds the record; the definition itself is
    // not. The group is left out despite its own BOXX record, and the second plug-in object
    // because its tag is TEXU.
    MCObjectHandle instance = d().CreateSymbol(definition, WorldPt3(0, 0, 0), 0);
    MCObjectHandle group = d().CreateGroup();
    AddRecord(group, "BOXX");

    const UnitObjectList list(TraversalCode::kDrawingAndSymbols);
    ASSERT_EQ(2, list.GetCount());
    EXPECT_EQ(unit, list.GetAt(0));
    EXPECT_EQ(instance, list.GetAt(1));
    EXPECT_EQ(nullptr, list.GetAt(2));
    EXPECT_EQ(nullptr, list.GetAt(-1));
}

TEST_F(ClassesAndResourcesTest, MemberCounters)
{
    MCObjectHandle group = d().CreateGroup();
    MCObjectHandle a = d().CreateLocus2D(WorldPt(0, 0));
    MCObjectHandle b = d().CreateLocus2D(WorldPt(1, 0));
    d().AddToContainer(a, group);
    d().AddToContainer(b, group);
    d().SetSelected(b, true);
    EXPECT_EQ(2, CountMembersByCallback(group));
    EXPECT_EQ(1, CountSelectedMembers(group));
    EXPECT_EQ(1, CountUnselectedMembers(group));
    EXPECT_EQ(0, CountMembersByCallback(VWObjectHandle()));
}

TEST_F(ClassesAndResourcesTest, KindNamesHoldTheResourceTextAndBothEditionsNames)
{
    EXPECT_EQ((std::vector<std::string>{"Perforated Metal", "Lochblech", "Perforated Metal"}),
              Items(GetFillingKindNames(21985)));
    // The literal is split after \x8A because the following f is a hexadecimal digit and would be
    // read as part of the escape.
    EXPECT_EQ((std::vector<std::string>{"Tambour", "Vert\x8A" "felung", "Tambour"}), Items(GetFillingKindNames(21993)));
    EXPECT_EQ((std::vector<std::string>{"Insertion Point Panel", "Einf\x9Fgepunkt F\x9Fllung", "Insertion Point Panel"}),
              Items(GetInsertionPointNames(21957)));
    EXPECT_EQ(3u, GetInsertionPointNames(21961).GetSize());
    EXPECT_TRUE(GetInsertionPointNames(21969).IsEmpty());
    // 21957 gives names in the insertion point list but none here: each function knows its own
    // numbers and returns an empty list for others.
    EXPECT_TRUE(GetFillingKindNames(21957).IsEmpty());
    EXPECT_TRUE(GetFillingKindNames(0).IsEmpty());
}
