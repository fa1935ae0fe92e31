// The NC information record on drawing objects: the stored form of every version, emptiness and copies.

#include "HostFixture.h"

#include <functional>

#include "model/partlists/CNCInfo.h"
#include "host/document/HostDrawing.h"

namespace {

// Writes an older stored form under the record's tag.
class OldRecord : public VWNamedAuxObject {
public:
    // The record gets an empty name and the tag of CNCInfo, so CNCInfo::Load later finds it on the
    // object as if it were its own older record.
    OldRecord(int32_t version, std::function<void(VWAuxObjectStreamer&)> body)
        : VWNamedAuxObject(TXString(), CNCInfo::kTag), fVersion(version), fBody(std::move(body)) {}
    void Write(VWAuxObjectStreamer& s) override { fBody(s); }
    void Read(VWAuxObjectReader&) override {}
    int32_t GetVersion() override { return fVersion; }

private:
    int32_t fVersion;
    std::function<void(VWAuxObjectStreamer&)> fBody;
};

// Writes one macro in the order name, parameter names, parameter values, with a single parameter
// P1 of value 10. The order has to stay, as the fields are written without labels.
void OldMacro(VWAuxObjectStreamer& s, const char* name, int32_t version)
{
    s.WriteText(name);
    s.WriteTextArray(TXStringArray{"P1"});
    s.WriteTextArray(TXStringArray{"10"});
    // The trailing byte is the macro's lock: with version 2 the front macro reads back locked,
    // with version 1 the byte is absent and the macro reads back unlocked.
    if (version > 1)
        s.WriteByte(1);
}

class CNCInfoTest : public HostFixture {
protected:
    VWObjectHandle NewObject() { return VWObjectHandle(host().drawing().CreateGroup()); }

    static CNCInfo Filled()
    {
        CNCInfo info;
        NCMacroSpec front;
        front.SetName("Fr\xe4s");  // a-umlaut: stored in the host's character set
        // Offers N1 to N6 through AddParameter, one more than a macro takes this way, so the count
        // ends at 5.
        for (int i = 1; i <= 6; ++i)
            front.AddParameter(TXString("N") + TXString(std::to_string(i).c_str()), "v");
        front.SetLocked(true);
        NCMacroSpec back;
        back.SetName("B");
        back.SetFinishedSize(true);
        NCFormatierungSpec f;
        f.SetFormatieren(true);
        // The numbers differ from one another and from zero, one of them negative, so a swapped or
        // dropped field shows up in the comparisons.
        f.SetZugabeLaenge(2.5);
        f.SetZugabeBreite(-1.25);
        f.SetFertigungFuegen(true);
        f.SetFertigungFuegenmass(0.5);
        f.SetLocked(true);
        info.SetFrontMacro(front);
        info.SetBackMacro(back);
        info.SetFormatting(f);
        return info;
    }
};

TEST_F(CNCInfoTest, EmptyRecordAndCopies)
{
    CNCInfo empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_EQ(empty.GetTag(), MakeTag('L', 'W', 'C', 'N'));
    EXPECT_EQ(empty.GetVersion(), 3);

    const CNCInfo full = Filled();
    EXPECT_FALSE(full.IsEmpty());
    EXPECT_EQ(full.GetFrontMacro().GetParameterCount(), 5u);  // the sixth is refused
    EXPECT_STREQ(full.GetFrontMacro().GetName().c_str(), "Fr\xe4s");
    // The raw name holds the converted text, so it differs from what SetName was given, while
    // GetName converts it back.
    EXPECT_STRNE(full.GetFrontMacro().GetRawName().c_str(), "Fr\xe4s");

    CNCInfo copy(full);
    EXPECT_FALSE(copy != full);
    CNCInfo assigned;
    assigned = full;
    EXPECT_FALSE(assigned != full);

    // A macro with only parameter names is not empty.
    NCMacroSpec paramsOnly;
    paramsOnly.AppendRawParameter("X", "");
    CNCInfo withParams;
    withParams.SetBackMacro(paramsOnly);
    EXPECT_FALSE(withParams.IsEmpty());
    EXPECT_TRUE(withParams != empty);
}

TEST_F(CNCInfoTest, WrittenToAnObjectAndLoadedBack)
{
    VWObjectHandle obj = NewObject();
    CNCInfo written = Filled();
    written.Save(obj);

    CNCInfo read;
    read.Load(obj);
    EXPECT_FALSE(read != written);
    EXPECT_TRUE(read.GetFrontMacro().IsLocked());
    EXPECT_TRUE(read.GetBackMacro().GetFinishedSize());
    EXPECT_DOUBLE_EQ(read.GetFormatting().GetZugabeBreite(), -1.25);
    EXPECT_DOUBLE_EQ(read.GetFormatting().GetFertigungFuegenmass(), 0.5);

    // Saving again replaces the record rather than adding a second one.
    CNCInfo().Save(obj);
    // Starts filled, so that IsEmpty afterwards proves that Load replaced the old contents with
    // the empty record.
    CNCInfo again = Filled();
    again.Load(obj);
    EXPECT_TRUE(again.IsEmpty());

    // An object without the record leaves the record as it was.
    CNCInfo untouched = Filled();
    // Loading from a new group without the record differs from loading an empty record: the first
    // keeps the contents, the second clears them.
    untouched.Load(NewObject());
    EXPECT_FALSE(untouched != Filled());
}

TEST_F(CNCInfoTest, OlderVersionsReadIntoDefaults)
{
    {
        VWObjectHandle obj = NewObject();
        OldRecord(1, [](VWAuxObjectStreamer& s) {
            OldMacro(s, "F1", 1);
            OldMacro(s, "B1", 1);
        }).Save(obj);
        CNCInfo info;
        info.Load(obj);
        EXPECT_STREQ(info.GetFrontMacro().GetRawName().c_str(), "F1");
        EXPECT_STREQ(info.GetBackMacro().GetRawParameterValues().GetAt(0).c_str(), "10");
        EXPECT_FALSE(info.GetFrontMacro().IsLocked());
        EXPECT_FALSE(info.GetBackMacro().GetFinishedSize());
        // Version 1 ends after the two macros, so the formatting has to equal a default one.
        EXPECT_FALSE(info.GetFormatting().Differs(NCFormatierungSpec()));
    }
    {
        VWObjectHandle obj = NewObject();
        OldRecord(2, [](VWAuxObjectStreamer& s) {
            OldMacro(s, "F2", 2);
            OldMacro(s, "B2", 2);
            // The front macro reads back locked although this byte is 0, because its lock is the
            // byte OldMacro wrote.
            s.WriteByte(0);  // locked
            s.WriteByte(1);  // formatieren
            s.WriteByte(0);
            s.WriteByte(1);  // the one back-side flag of this version
            s.WriteReal(3);
            s.WriteReal(4);
        }).Save(obj);
        CNCInfo info;
        info.Load(obj);
        EXPECT_TRUE(info.GetFrontMacro().IsLocked());
        EXPECT_FALSE(info.GetFrontMacro().GetFinishedSize());
        EXPECT_TRUE(info.GetBackMacro().GetFinishedSize());
        EXPECT_TRUE(info.GetFormatting().GetFormatieren());
        EXPECT_DOUBLE_EQ(info.GetFormatting().GetZugabeBreite(), 4);
        EXPECT_FALSE(info.GetFormatting().GetFertigungFuegen());
        // No third real is stored in version 2, so this one stays at 0.
        EXPECT_EQ(info.GetFormatting().GetFertigungFuegenmass(), 0);
    }
}

TEST(NCValueTypes, ClearKeepsWhatThePartSays)
{
    NCFormatierungSpec f;
    f.SetLocked(true);
    f.SetFormatieren(true);
    f.SetZugabeLaenge(7);
    f.SetFertigungFuegen(true);
    f.SetFertigungFuegenmass(2);
    NCFormatierungSpec other;
    // f is locked, so the assignment leaves it alone and it still differs from the default.
    f.AssignUnlessLocked(other);
    EXPECT_TRUE(f.Differs(other));
    // Clear removes the lock, Formatieren and ZugabeLaenge but keeps FertigungFuegen and its
    // measure, so a cleared value need not equal a default one.
    f.Clear();
    EXPECT_FALSE(f.IsLocked() || f.GetFormatieren() || f.GetZugabeLaenge() != 0);
    EXPECT_TRUE(f.GetFertigungFuegen());
    EXPECT_EQ(f.GetFertigungFuegenmass(), 2);

    NCMacroSpec m;
    m.SetName("M1");
    m.AddParameter("a", "1");
    m.SetFinishedSize(true);
    m.SetLocked(true);
    NCMacroSpec upper(m);
    upper.SetName("m1");
    EXPECT_FALSE(m.Differs(upper));  // names compare ignoring case
    m.AssignUnlessLocked(NCMacroSpec());
    EXPECT_FALSE(m.IsEmpty());
    // Clear works on a locked macro too, where AssignUnlessLocked did nothing, and it leaves the
    // finished-size flag set, which does not count against IsEmpty.
    m.Clear();
    EXPECT_TRUE(m.IsEmpty());
    EXPECT_FALSE(m.IsLocked());
    EXPECT_TRUE(m.GetFinishedSize());
}

}  // namespace

TEST(CNCInfoMarks, DifferencesOfTwoRecordsAreMarkedInTheMergedOne)
{
    CNCInfo a;
    NCMacroSpec front;
    front.SetRawName("Drill");
    front.AppendRawParameter("D", "5");
    front.AppendRawParameter("T", "12");
    front.SetFinishedSize(true);
    a.SetFrontMacro(front);
    NCFormatierungSpec format;
    format.SetFormatieren(true);
    format.SetZugabeLaenge(2);
    format.SetZugabeBreite(3);
    a.SetFormatting(format);

    // b starts equal to a and then differs in the name, the D value, the finished size,
    // Formatieren and ZugabeBreite; T and ZugabeLaenge stay equal as controls.
    CNCInfo b = a;
    front.SetRawName("Mill");
    front.ClearParameters();
    front.AppendRawParameter("D", "6");
    front.AppendRawParameter("T", "12");
    front.SetFinishedSize(false);
    b.SetFrontMacro(front);
    format.SetFormatieren(false);
    format.SetZugabeBreite(4);
    b.SetFormatting(format);

    CNCInfo merged = a;
    // merged starts as a copy of a; differing texts become a dash, differing flags become false
    // and a differing number becomes kVarying, while equal entries keep the value from a.
    merged.MarkDifferences(a, b);
    const NCMacroSpec m = merged.GetFrontMacro();
    EXPECT_EQ("-", m.GetRawName().bytes());
    EXPECT_EQ("D", m.GetRawParameterNames().GetAt(0).bytes());
    EXPECT_EQ("-", m.GetRawParameterValues().GetAt(0).bytes());
    EXPECT_EQ("12", m.GetRawParameterValues().GetAt(1).bytes());
    EXPECT_FALSE(m.GetFinishedSize());
    EXPECT_FALSE(merged.GetFormatting().GetFormatieren());
    EXPECT_EQ(2.0, merged.GetFormatting().GetZugabeLaenge());
    EXPECT_EQ(NCFormatierungSpec::kVarying, merged.GetFormatting().GetZugabeBreite());
    EXPECT_FALSE(merged.GetBackMacro().GetRawName() == "-") << "equal back macros stay";

    // Lists of different lengths are not compared entry by entry.
    front.AppendRawParameter("X", "1");
    // b now has three front parameters against two in a. D still differs, 5 against 6, yet the
    // value stays 5 rather than becoming a dash.
    b.SetFrontMacro(front);
    CNCInfo unequal = a;
    unequal.MarkDifferences(a, b);
    EXPECT_EQ("5", unequal.GetFrontMacro().GetRawParameterValues().GetAt(0).bytes());
}
