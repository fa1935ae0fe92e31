// The formatting and machine-macro records of a selection: their common values, applying those back,
// locks, the text form's limits and the NC record of a part kind.

#include "SingletonsFixture.h"

#include "model/partlists/CNCInfo.h"
#include "core/files/LWFileReader.h"
#include "model/partlists/ConstructionGroupNCInfo.h"
#include "model/partlists/ConstructionGroups.h"
#include "sdk/NativePath.h"

namespace {

// Builds small formatting, macro and info records, merges two of them into their common values and
// applies the result back to single records. Where the two differ, the merged record holds a
// marker, -999999 for an allowance and "-" for a text, and applying skips the markers so that a
// target keeps its own value there. Locked records refuse the change. The last tests read records
// from a text file and ask for the record of a part kind.
NCMacroSpec Macro(const char* name, std::initializer_list<const char*> values)
{
    NCMacroSpec m;
    m.SetRawName(name);
    // Parameter names count from 1: the values 1 and 2 become P1=1 and P2=2.
    int i = 0;
    for (const char* v : values)
        m.AppendRawParameter(TXString("P") + TXString::FromInt(++i), v);
    return m;
}

// Joins names and values into one text, so that a single comparison covers their number, order and
// pairing. A space follows each pair, the last one included.
std::string Parameters(const NCMacroSpec& m)
{
    std::string all;
    for (size_t i = 0; i < m.GetParameterCount(); ++i)
        all += m.GetRawParameterNames().GetAt(i).bytes() + "=" + m.GetRawParameterValues().GetAt(i).bytes() + " ";
    return all;
}

// The width is the same for each record made here, so two of them differ in length or in the
// switches unless a test changes more. One argument sets all four switches.
NCFormatierungSpec Formatting(double length, bool flags)
{
    NCFormatierungSpec f;
    f.SetZugabeLaenge(length);
    f.SetZugabeBreite(3);
    f.SetFormatieren(flags);
    f.SetGetrenntFormatieren(flags);
    f.SetRueckseiteFertigmass(flags);
    f.SetFertigungFuegen(flags);
    return f;
}

TEST(NCRecordsMerge, CommonFormattingMarksDifferingAllowancesAndKeepsTheTargets)
{
    const NCFormatierungSpec a = Formatting(10, true);
    const NCFormatierungSpec b = Formatting(12, true);
    NCFormatierungSpec common = a;
    common.IntersectInto(a, b);
    // The lengths 10 and 12 differ and give the marker; the widths agree and stay 3.
    EXPECT_EQ(-999999.0, common.GetZugabeLaenge());
    EXPECT_EQ(3.0, common.GetZugabeBreite());
    EXPECT_TRUE(common.GetFormatieren());

    NCFormatierungSpec nearly = a;
    // Near 10 neighbouring doubles lie about 1.8e-15 apart, so this sum rounds to the next one up.
    // An exact comparison would see a difference.
    nearly.IntersectInto(a, Formatting(10 + 1e-15, true));
    EXPECT_EQ(10.0, nearly.GetZugabeLaenge()) << "reals compare nearly";

    // Differs from the merged record in length, width and switches, to show that the marked length
    // 7 is kept while the rest is taken over.
    NCFormatierungSpec third = Formatting(7, false);
    third.SetZugabeBreite(5);
    third.ApplyCommon(common, true);
    EXPECT_EQ(7.0, third.GetZugabeLaenge());
    EXPECT_EQ(3.0, third.GetZugabeBreite());
    EXPECT_TRUE(third.GetFormatieren() && third.GetGetrenntFormatieren() && third.GetRueckseiteFertigmass() &&
                third.GetFertigungFuegen());

    NCFormatierungSpec untouched = Formatting(7, false);
    untouched.ApplyCommon(common, false);
    NCFormatierungSpec locked = Formatting(7, false);
    locked.SetLocked(true);
    // Copied after locking, so the lock itself cannot count as a difference.
    NCFormatierungSpec lockedBefore = locked;
    locked.ApplyCommon(common, true);
    EXPECT_FALSE(untouched.Differs(Formatting(7, false)));
    EXPECT_FALSE(locked.Differs(lockedBefore));
}

TEST(NCRecordsMerge, CommonMacrosMarkDifferingTextsAndApplyTheRest)
{
    const NCMacroSpec m1 = Macro("M1", {"1", "2"});
    NCMacroSpec common = m1;
    // M1 and m1 count as equal and the first spelling is kept; the second values, 2 and 3, differ
    // and become "-".
    common.IntersectInto(m1, Macro("m1", {"1", "3"}));
    EXPECT_EQ("M1", common.GetRawName().bytes()) << "names compare ignoring case";
    EXPECT_EQ("P1=1 P2=- ", Parameters(common));

    NCMacroSpec names = m1;
    names.IntersectInto(m1, Macro("M2", {"1", "2"}));
    EXPECT_EQ("-", names.GetRawName().bytes());
    NCMacroSpec target = Macro("Own", {"a", "b"});
    target.SetFinishedSize(true);
    // The marked name leaves Own in place while both parameters are replaced. The finished-size
    // switch has no marker and is taken over as off.
    target.ApplyCommon(names, true);
    EXPECT_EQ("Own", target.GetRawName().bytes());
    EXPECT_EQ("P1=1 P2=2 ", Parameters(target));
    EXPECT_FALSE(target.GetFinishedSize());

    const NCMacroSpec three = Macro("T", {"x", "y", "z"});
    NCMacroSpec none;
    none.ApplyCommon(three, true);
    EXPECT_EQ("P1=x P2=y P3=z ", Parameters(none));
    // The target ends up with as many parameters as the edit: of five, the two beyond the third
    // are dropped.
    NCMacroSpec five = Macro("F", {"1", "2", "3", "4", "5"});
    five.ApplyCommon(three, true);
    EXPECT_EQ("T", five.GetRawName().bytes());
    EXPECT_EQ("P1=x P2=y P3=z ", Parameters(five));

    // A record holding fewer parameters than the edit takes the further ones too: a third parameter typed
    // for a selection reaches the record that had two.
    NCMacroSpec two = Macro("W", {"a", "b"});
    two.ApplyCommon(three, true);
    EXPECT_EQ("P1=x P2=y P3=z ", Parameters(two));

    NCMacroSpec locked = Macro("L", {"1"});
    locked.SetLocked(true);
    locked.ApplyCommon(three, true);
    EXPECT_EQ("L", locked.GetRawName().bytes());
    EXPECT_EQ("P1=1 ", Parameters(locked));
}

TEST(NCRecordsMerge, InfoRecordsApplyEditsOnlyToUnlockedPartsTheyAreAskedFor)
{
    CNCInfo a;
    a.SetFrontMacro(Macro("FrontA", {"1"}));
    a.SetBackMacro(Macro("Back", {"1"}));
    a.SetFormatting(Formatting(10, true));
    // Copied before the front macro and the formatting are changed, so the back macro remains
    // common to both.
    CNCInfo b = a;
    b.SetFrontMacro(Macro("FrontB", {"1"}));
    b.SetFormatting(Formatting(12, true));
    CNCInfo merged = a;
    merged.MarkDifferences(a, b);
    EXPECT_EQ("-", merged.GetFrontMacro().GetRawName().bytes());

    for (CNCInfo* target : {&a, &b}) {
        const TXString own = target->GetFrontMacro().GetRawName();
        // Applying the merged record unedited must not change what differed: both keep their own
        // front macro, and a keeps its length 10.
        target->ApplyEdits(merged, true, true, true);
        EXPECT_EQ(own.bytes(), target->GetFrontMacro().GetRawName().bytes());
    }
    EXPECT_EQ(10.0, a.GetFormatting().GetZugabeLaenge());

    CNCInfo edited = merged;
    edited.SetBackMacro(Macro("NewBack", {"9"}));
    NCFormatierungSpec format = Formatting(20, false);
    edited.SetFormatting(format);
    CNCInfo lockedBack = a;
    // The macro is taken out, locked and put back, since the lock belongs to the macro and not to
    // the whole info record.
    NCMacroSpec back = lockedBack.GetBackMacro();
    back.SetLocked(true);
    lockedBack.SetBackMacro(back);
    // The last switch stands for the formatting, which therefore keeps its length 10 although the
    // edit says 20.
    lockedBack.ApplyEdits(edited, true, true, false);
    EXPECT_EQ("Back", lockedBack.GetBackMacro().GetRawName().bytes()) << "locked, although asked for";
    EXPECT_EQ(10.0, lockedBack.GetFormatting().GetZugabeLaenge()) << "not asked for";

    // Respects the lock but, unlike ApplyEdits, not the markers: the front macro is now named "-".
    lockedBack.AssignUnlessLocked(edited);
    EXPECT_EQ("Back", lockedBack.GetBackMacro().GetRawName().bytes());
    EXPECT_EQ(20.0, lockedBack.GetFormatting().GetZugabeLaenge());
    EXPECT_EQ("-", lockedBack.GetFrontMacro().GetRawName().bytes());
}

class NCRecordsTextTest : public SingletonsFixture {};

TEST_F(NCRecordsTextTest, TheTextFormReadsWithinItsLimits)
{
    const auto path = userDir() / "nc.txt";
    // The count claims a million parameters and one name carries the number 7, to show that
    // neither makes the record grow past its five pairs.
    WriteFileBytes(path, "ZugabeLaenge:4\r\nProgrammname:M\r\nParameterAnzahl:1000000\r\nParameterName7:x\r\n"
                         "ParameterName2:b\r\n");
    LWFileReader reader(NativePath::FromNative(path.string()));
    NCFormatierungSpec f;
    f.SetLocked(true);
    f.SetZugabeBreite(9);
    // Reading replaces the earlier width 9 by 0, as the text has none, but leaves the lock alone.
    f.ReadText(reader, TXString());
    EXPECT_EQ(4.0, f.GetZugabeLaenge());
    EXPECT_EQ(0.0, f.GetZugabeBreite()) << "a missing width is 0, not the length";
    EXPECT_TRUE(f.IsLocked());

    NCMacroSpec m = Macro("Old", {"1", "2", "3", "4", "5", "6"});
    // The same reader serves both records, so reading the first must not use up what the second
    // looks for. The six old parameters disappear; of the five new pairs only the second has a
    // name, b.
    m.ReadText(reader, TXString());
    EXPECT_EQ("M", m.GetRawName().bytes());
    EXPECT_EQ("= b= = = = ", Parameters(m)) << "the lists read anew, five pairs whatever the count says";
}

TEST_F(NCRecordsTextTest, APartKindNamesItsRecord)
{
    EXPECT_EQ("Shelf", NCInfoForConstructionGroup(ConstructionGroupRef(ConstructionGroupRef::kUserNamed, "Shelf", false))
                           .GetName()
                           .bytes());
    // A group given by number alone is named by that number. The record still counts as empty, so
    // a name by itself does not fill it.
    const CNCInfo side = NCInfoForConstructionGroup(ConstructionGroupRef(5));
    EXPECT_EQ("5", side.GetName().bytes());
    EXPECT_TRUE(side.IsEmpty());
    EXPECT_EQ(CNCInfo::kTag, side.GetTag());
}

}  // namespace
