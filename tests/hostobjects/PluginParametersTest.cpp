/*
 * Checks how plug-in object parameters are read, written, compared and shown, using objects made
 * in the host's drawing. Probe() and Filling() register a plug-in type on first use and create an
 * object of it; the tests then go through the wrappers or free functions and look at the record
 * directly to see what was really stored. Field numbers start at 1 and values are kept as text.
 * Plain groups stand for objects without a parametric record, where reads keep their preset.
 */
#include "HostFixture.h"

#include <cmath>

#include "host/document/HostDrawing.h"
#include "hostobjects/pio/LWAltPanelPIO.h"
#include "hostobjects/pio/LWBasePIO.h"
#include "hostobjects/pio/ObjectUtilities.h"
#include "hostobjects/pio/PIOParameters.h"

namespace {

class PluginParametersTest : public HostFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }

    // "LW Probe": integer, boolean, real, text, coordinate, popup.
    VWObjectHandle Probe()
    {
        // Taken before the registration, since the answer is different afterwards. It also guards
        // the choices below, which can be set only once the first object has brought the format
        // into being.
        const bool first = !d().IsPluginTypeRegistered("LW Probe");
        if (first)
            d().RegisterPluginType("LW Probe",
                                   {{"Count", RecordFieldType::kInteger, "3"},
                                    {"Flag", RecordFieldType::kBoolean, "True"},
                                    {"Depth", RecordFieldType::kReal, "1.5"},
                                    {"Label", RecordFieldType::kText, "Oak"},
                                    {"Width", RecordFieldType::kCoordDisp, "600"},
                                    {"Class", RecordFieldType::kPopup, "Active Class"}},
                                   nullptr);
        const VWObjectHandle o(d().CreatePluginObject("LW Probe", WorldPt(0, 0), 0));
        if (first) {
            // The format is made with the first object.
            MCObjectHandle f = d().GetRecordFormat("LW Probe");
            // Field 6 is "Class". The choices and their texts are parallel lists, matched by
            // position, so both need the same length and order.
            d().SetRecordFieldChoices(f, 6, {"Active Class", "Walls", "User-defined"});
            d().SetRecordFieldChoiceTexts(f, 6, {"<Active Class>", "Wall class", "<User-defined>"});
        }
        return o;
    }

    MCObjectHandle RecordOf(const VWObjectHandle& o) { return d().GetParametricRecord(o.GetHandle()); }

    // A filling plug-in object of the name with five real sizes, a flag at 9 and one at 12.
    VWObjectHandle Filling(const TXString& name)
    {
        if (!d().IsPluginTypeRegistered(name)) {
            std::vector<PluginFieldSpec> fields;
            // Field i starts at 100 * i, so a value read back tells which field it came from: 300
            // can only be F3. Fields 9 and 12 start as "False".
            for (int i = 1; i <= 12; ++i)
                fields.push_back({TXString::Formatted("F%d", i),
                                  i == 9 || i == 12 ? RecordFieldType::kBoolean : RecordFieldType::kReal,
                                  i == 9 || i == 12 ? "False" : TXString::FromInt(100 * i)});
            d().RegisterPluginType(name, fields, nullptr);
        }
        return VWObjectHandle(d().CreatePluginObject(name, WorldPt(0, 0), 0));
    }
};

}  // namespace

TEST_F(PluginParametersTest, ChainedReadsStopAtTheFirstFailure)
{
    const VWObjectHandle o = Probe();
    MCObjectHandle record = RecordOf(o);
    MCObjectHandle format = d().GetRecordFormat("LW Probe");
    bool ok = true;
    // 1e100 is the preset that shows a read has written nothing.
    double missing = 1e100, depth = 1e100;
    int32_t count = -1;
    // There is no field 20, so ok turns false. The two reads after it name fields that exist, but
    // they see the false ok and leave their presets alone.
    ReadFieldReal(20, record, format, ok, missing);
    ReadFieldReal(3, record, format, ok, depth);
    ReadFieldLong(1, record, format, ok, count);
    EXPECT_FALSE(ok);
    EXPECT_EQ(1e100, missing);
    EXPECT_EQ(1e100, depth);
    EXPECT_EQ(-1, count);

    // Has to be reset by hand, as a read does not turn a false ok back to true.
    ok = true;
    bool flag = false;
    TXString label;
    ReadFieldReal(3, record, format, ok, depth);
    ReadFieldLong(1, record, format, ok, count);
    ReadFieldBool(2, record, format, ok, flag);
    ReadFieldString(4, record, format, ok, label);
    EXPECT_TRUE(ok);
    EXPECT_DOUBLE_EQ(1.5, depth);
    EXPECT_EQ(3, count);
    EXPECT_TRUE(flag);
    EXPECT_EQ("Oak", label);

    // Without a parametric record the member reads keep ok and the preset.
    const LWBasePIO plain(VWObjectHandle(d().CreateGroup()));
    ok = true;
    depth = 1e100;
    // Differs from the free functions above: with no record there is nothing to read, and that
    // does not count as a failure in ok.
    plain.GetFieldReal(3, ok, depth);
    EXPECT_TRUE(ok);
    EXPECT_EQ(1e100, depth);
    EXPECT_EQ(0, plain.GetFieldCount());
    // A write, on the other hand, does tell through its result that nothing was stored.
    EXPECT_FALSE(plain.SetFieldReal(3, 1));
}

TEST_F(PluginParametersTest, WriteFieldRealStoresTheAbsoluteValueSetFieldRealTheValue)
{
    const VWObjectHandle o = Probe();
    MCObjectHandle record = RecordOf(o);
    MCObjectHandle format = d().GetRecordFormat("LW Probe");
    // The sign is lost here: -12.5 is stored as "12.5". Code that needs negative values has to use
    // SetFieldReal, as below.
    EXPECT_TRUE(WriteFieldReal(3, record, format, -12.5));
    EXPECT_EQ("12.5", d().GetRecordField(record, 3));
    const LWBasePIO pio(o);
    // The object is const, yet the write goes through to the drawing's record.
    EXPECT_TRUE(pio.SetFieldReal(3, -12.5));
    EXPECT_EQ("-12.5", d().GetRecordField(record, 3));

    EXPECT_FALSE(WriteFieldReal(7, record, format, 1)) << "no such field";
    EXPECT_TRUE(WriteFieldLong(1, record, format, 9));
    EXPECT_TRUE(WriteFieldBool(2, record, format, false));
    EXPECT_TRUE(pio.SetFieldString(4, "Ash"));
    EXPECT_EQ("9", d().GetRecordField(record, 1));
    EXPECT_EQ("Ash", pio.GetFieldStringValue(4));
    EXPECT_EQ(6, pio.GetFieldCount());
    EXPECT_EQ("Width", pio.GetFieldName(5));
    EXPECT_EQ(RecordFieldType::kCoordDisp, pio.GetFieldType(5));
}

TEST_F(PluginParametersTest, ObjectRotationFromTheFirstAxis)
{
    const double c30 = std::cos(M_PI / 6), s30 = std::sin(M_PI / 6);
    // c and s are the x and y of the matrix's first axis. The last two cases have a length other
    // than 1: an arc cosine of 1.5 or -3 would be NaN, but the angles must still come out as 0 and
    // 180.
    struct Case {
        double c, s, degrees;
    } cases[] = {{0, -1, -90}, {-1, 0, 180}, {c30, s30, 30}, {c30, -s30, -30}, {1, 0, 0}, {1.5, 0, 0}, {-3, 0, 180}};
    for (const Case& k : cases) {
        const VWObjectHandle o(d().CreateGroup());
        TransformMatrix m;
        m.v[0] = k.c;
        m.v[1] = k.s;
        d().SetMatrix(o.GetHandle(), m);
        const double r = GetObjectRotation(o);
        EXPECT_FALSE(std::isnan(r));
        EXPECT_DOUBLE_EQ(k.degrees, r) << k.c << ", " << k.s;
    }
}

TEST_F(PluginParametersTest, FindChangedParameterReportsTheFirstChangedFieldIgnoringCase)
{
    const VWObjectHandle o = Probe();
    const LWPIO pio(o);
    // Takes the state that the later comparisons use and returns the number of fields saved.
    EXPECT_EQ(6, pio.SaveParameters(o));

    bool changed = false;
    TXString name = "untouched";
    pio.FindChangedParameter(o, changed, name);
    EXPECT_FALSE(changed);
    // With no change the name is left as the caller passed it, so changed has to be looked at
    // first.
    EXPECT_EQ("untouched", name);

    MCObjectHandle record = RecordOf(o);
    d().SetRecordField(record, 4, "OAK");  // case only
    pio.FindChangedParameter(o, changed, name);
    EXPECT_FALSE(changed);

    // Two fields differ now, 2 and 5, and the lower one is reported.
    d().SetRecordField(record, 2, "False");
    d().SetRecordField(record, 5, "700");
    TXString old;
    pio.FindChangedParameterWithOldValue(o, changed, name, old);
    EXPECT_TRUE(changed);
    EXPECT_EQ("Flag", name);
    // The old value of a boolean comes back as "1", although the field was given as "True".
    EXPECT_EQ("1", old);

    PIOCoordParameter width("Width");
    width.Load(o);
    // The record holds 700 by now, but Load gives 600, the width from the time SaveParameters ran.
    EXPECT_DOUBLE_EQ(600, width.fValue);
    // Without a parametric record no parameter is created, so callers must expect null.
    EXPECT_EQ(nullptr, LWPIO(VWObjectHandle(d().CreateGroup())).CreateParameter(1));
}

TEST_F(PluginParametersTest, PopupDisplayTexts)
{
    const VWObjectHandle o = Probe();
    const LWParametricObject object(o);
    // The choice's text is "<Active Class>", but the result comes without the angle brackets; the
    // same holds for "User-defined".
    EXPECT_EQ("Active Class", object.GetPopupDisplayText("Class"));
    d().SetRecordField(RecordOf(o), 6, "walls");
    // The stored "walls" finds the choice "Walls" whatever the case and gives the text at the same
    // position.
    EXPECT_EQ("Wall class", object.GetPopupDisplayText("Class"));
    d().SetRecordField(RecordOf(o), 6, "User-defined");
    EXPECT_EQ("User-defined", object.GetPopupDisplayText("Class"));
    d().SetRecordField(RecordOf(o), 6, "Doors");
    // A value that is not among the choices gives an empty text, not the value itself.
    EXPECT_EQ("", object.GetPopupDisplayText("Class"));
}

TEST_F(PluginParametersTest, ParameterTextsOfObjectsAndOfTheFormat)
{
    const VWObjectHandle o = Probe();
    TXString text = "x";
    EXPECT_TRUE(GetParameterText(o, "LW Probe", 4, text));
    EXPECT_EQ("Oak", text);
    // A failed read also clears the text, unlike the chained reads, which keep the preset.
    EXPECT_FALSE(GetParameterText(o, "LW Probe", 9, text));
    EXPECT_EQ("", text);

    // A null object means the format itself, so this changes the default and not an existing
    // object.
    EXPECT_TRUE(SetParameterText(VWObjectHandle(), "LW Probe", 4, "Beech"));
    EXPECT_TRUE(GetParameterText(VWObjectHandle(), "LW Probe", 4, text));
    EXPECT_EQ("Beech", text) << "the format's default";
    EXPECT_EQ("Beech", LWBasePIO(Probe()).GetFieldStringValue(4)) << "new objects take it";

    const VWObjectHandle group(d().CreateGroup());
    // The result is true although the group has no such record, so true does not prove that a
    // value was written.
    EXPECT_TRUE(SetParameterText(group, "LW Probe", 4, "Pine"));
    EXPECT_EQ(nullptr, d().FirstAuxObject(group.GetHandle())) << "nothing written";
    EXPECT_TRUE(SetParameterText(o, "LW Probe", 4, "Pine"));
    EXPECT_EQ("Pine", d().GetRecordField(RecordOf(o), 4));
}

TEST_F(PluginParametersTest, PanelFillingsUseTheirKindsFields)
{
    const VWObjectHandle lattice = Filling("Gitter");
    LWLatticePIO l(lattice);
    EXPECT_DOUBLE_EQ(100, l.GetWidth());
    // Raises 100 to 600. The same call after SetWidth(700) changes nothing, because a larger size
    // is kept.
    l.EnsureWidthAtLeast(600);
    EXPECT_DOUBLE_EQ(600, l.GetWidth());
    l.SetWidth(700);
    l.EnsureWidthAtLeast(600);
    EXPECT_DOUBLE_EQ(700, l.GetWidth());
    l.EnsureHeightAtLeast(250);
    l.EnsureThirdSizeAtLeast(250);
    EXPECT_DOUBLE_EQ(250, l.GetHeight());
    // F3 starts at 300, already above 250, so it stays.
    EXPECT_DOUBLE_EQ(300, l.GetThirdSize());

    const VWObjectHandle tambour = Filling("Tambour");
    LWTambourPIO t(tambour);
    // A tambour keeps its width in field 2, so field 1 still holds 100. Its height comes from
    // field 3 and its third size from field 5, unlike the lattice, whose third size is field 3.
    EXPECT_TRUE(t.SetWidth(800));
    EXPECT_EQ("100", d().GetRecordField(RecordOf(tambour), 1));
    EXPECT_EQ("800", d().GetRecordField(RecordOf(tambour), 2));
    EXPECT_DOUBLE_EQ(300, t.GetHeight());
    EXPECT_DOUBLE_EQ(500, t.GetThirdSize());
    t.SetKindFlag(true);
    EXPECT_EQ("True", d().GetRecordField(RecordOf(tambour), 9));

    const VWObjectHandle louver = Filling("Louver");
    LWLouverPIO(louver).SetKindFlag(true);
    // The same call that set field 9 on the tambour leaves it alone on a louver.
    EXPECT_EQ("False", d().GetRecordField(RecordOf(louver), 9));
    LWAltPanelPIO(louver).MarkPerforatedMetal();
    EXPECT_EQ("False", d().GetRecordField(RecordOf(louver), 12));

    const VWObjectHandle metal = Filling("LOCHBLECH");
    // The mark goes to field 12 and depends on the plug-in's name: the louver above was left
    // unchanged, this object is marked.
    LWAltPanelPIO(metal).MarkPerforatedMetal();
    EXPECT_EQ("True", d().GetRecordField(RecordOf(metal), 12));
}

TEST_F(PluginParametersTest, AFillingWithoutParametersReadsUnsetAndChangesNothing)
{
    LWAltPanelPIO none(VWObjectHandle(d().CreateGroup()));
    EXPECT_EQ(1e100, none.GetWidth());
    EXPECT_EQ(1e100, none.GetHeight());
    EXPECT_FALSE(none.SetHeight(10));
    none.EnsureWidthAtLeast(600);
    // Still the unset value: raising the width neither stores 600 nor fails when there is no field
    // to hold it.
    EXPECT_EQ(1e100, none.GetWidth());
}
