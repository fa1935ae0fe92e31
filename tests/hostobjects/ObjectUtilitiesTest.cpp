/*
 * Checks the helpers that find an object's parametric record, pad numbers to text, watch an
 * object's class and texture, and name object kinds. Each test builds its objects in the fixture's
 * drawing through d() and compares what the helper returns with what the drawing holds. The watch
 * test is order-bound: a change is measured against the last Store, so every step builds on the
 * state left by the one before.
 */
#include "HostFixture.h"

#include "host/document/HostDrawing.h"
#include "hostobjects/pio/ObjectUtilities.h"
#include "hostobjects/pio/PIOParameters.h"

namespace {

class ObjectUtilitiesTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
};

}  // namespace

TEST_F(ObjectUtilitiesTest, FindParametricRecordSkipsPlainRecords)
{
    d().RegisterPluginType("LW Frame", {{"Width", RecordFieldType::kCoordDisp, "600"}}, nullptr);
    MCObjectHandle pio = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    MCObjectHandle plain = d().CreateRecordFormat("Info");
    d().AddRecordField(plain, "Kind", RecordFieldType::kText, "A");
    d().AttachRecord(pio, plain);  // now the head of the list, before the parametric record
    MCObjectHandle record = nullptr, format = nullptr;
    ASSERT_TRUE(FindParametricRecord(pio, record, format));
    EXPECT_EQ(d().GetParametricRecord(pio), record);
    EXPECT_EQ(d().GetRecordFormat("LW Frame"), format);

    MCObjectHandle group = d().CreateGroup();
    d().AttachRecord(group, plain);
    // Both outputs start at a non-null dummy value, so a failed search that cleared the record
    // would show up, which a null start would hide.
    record = format = reinterpret_cast<MCObjectHandle>(1);
    EXPECT_FALSE(FindParametricRecord(group, record, format));
    EXPECT_EQ(reinterpret_cast<MCObjectHandle>(1), record) << "outputs untouched";
}

TEST_F(ObjectUtilitiesTest, FormatNumber)
{
    struct Case {
        double value;
        int digits, decimals;
        // digits is a least width, not a limit: 1234.5 with 2 digits keeps all four. Halves go
        // away from zero, so 2.5 gives 3 where rounding to even would give 2. A minus sign uses up
        // one of the digits, as -5 with 3 gives -05, and asking for 20 decimals yields 15.
        const char* text;
    } cases[] = {
        {3.14159, 3, 2, "003.14"}, {5, 2, 0, "05"}, {12.5, 0, 0, "13"}, {2.5, 0, 0, "3"},
        {7, 3, 0, "007"}, {0.125, 1, 2, "0.13"}, {1234.5, 2, 1, "1234.5"}, {1.25, 0, 20, "1.250000000000000"},
        // A negative number keeps its sign in front of the padding zeros.
        {-5, 3, 0, "-05"}, {-3.14159, 3, 2, "-03.14"}, {-12, 2, 0, "-12"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, FormatNumber(c.value, c.digits, c.decimals)) << c.value;
    EXPECT_EQ("042", FormatNumber(int32_t(42), 3, 0));
    EXPECT_EQ("0042.00", FormatNumber(uint16_t(42), 4, 2));
}

TEST_F(ObjectUtilitiesTest, ClassAndTextureWatches)
{
    const VWObjectHandle o(d().CreateGroup());
    const ObjectClassWatch classes(o);
    EXPECT_FALSE(classes.HasChanged() && classes.GetClassName().IsEmpty());
    d().SetClassIndex(o.GetHandle(), d().CreateClass("Walls"));
    EXPECT_TRUE(classes.HasChanged()) << "never stored";
    classes.Store();
    EXPECT_FALSE(classes.HasChanged());
    d().SetClassIndex(o.GetHandle(), d().CreateClass("WALLS-2"));
    EXPECT_TRUE(classes.HasChanged());
    classes.Store();
    // The object's class stays WALLS-2 here; only the ObjectClass record is rewritten in lower
    // case, and the comparison must still find no difference.
    PIOStringParameter("ObjectClass", "walls-2").Save(o);
    EXPECT_FALSE(classes.HasChanged()) << "case is no change";

    const TextureWatch textures(o);
    // Differs from the class watch above, which reports a change when nothing was stored: here a
    // missing record and a missing texture count as equal.
    EXPECT_FALSE(textures.HasChanged()) << "never stored, and no texture";
    d().SetTextureRef(o.GetHandle(), 0, d().CreateTexture("Oak"));
    EXPECT_EQ("Oak", textures.GetTextureName());
    EXPECT_TRUE(textures.HasChanged());
    textures.Store();
    EXPECT_FALSE(textures.HasChanged());
}

TEST_F(ObjectUtilitiesTest, ObjectKindTexts)
{
    EXPECT_EQ("Work Top", GetObjectText(23410));
    EXPECT_EQ("Unknown parametric object", GetObjectDialogText(21768));
    EXPECT_EQ("Line", GetObjectDialogText(21755));
}
