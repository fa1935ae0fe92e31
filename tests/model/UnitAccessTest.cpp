/*
 * Checks what a CabinetUnit answers about the things it gives access to: document classes, front
 * nodes, fittings and its id text. Settings reach the unit through its setters, its fitting list
 * or configuration files that a test writes first. The front tree comes into being on the first
 * visit, and the id text can also be read back from a cabinet object once the unit's records are
 * written to it.
 */
#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "model/unit/FittingList.h"
#include "fronts/division/FrontNode.h"
#include "model/unit/CarcassRecord.h"
#include "model/unit/CabinetUnit.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"

namespace {

using UnitAccessTest = UnitFixture;

TEST_F(UnitAccessTest, AClassOfAnEntryIsMadeOnceInTheDocument)
{
    WriteFileBytes(Configurations() / "Classes.txt", "Prefix:LW-\r\nTuer:LW-Door\r\nPIO:LW-Object\r\n");
    CabinetUnit unit;
    const int32_t before = Host().Classes().GetLastClassIndex();
    const int32_t door = unit.GetClassOfEntry<21>();
    ASSERT_GT(door, 0);
    EXPECT_EQ("LW-Door", Host().Classes().GetClassName(door).bytes());
    EXPECT_EQ(door, unit.GetClassOfEntry<21>());
    EXPECT_EQ("LW-Object", Host().Classes().GetClassName(unit.GetClassOfEntry<88>()).bytes());
    // Three lookups of two different entries add exactly two classes, so the repeated lookup of
    // entry 21 found the class already made.
    EXPECT_EQ(before + 2, Host().Classes().GetLastClassIndex());
    // Entries 61-63, 81-87, 98 and 101 have no operation.
    static_assert(!CabinetUnit::IsUnitClassEntry(61) && !CabinetUnit::IsUnitClassEntry(87) &&
                  !CabinetUnit::IsUnitClassEntry(98) && !CabinetUnit::IsUnitClassEntry(101));
}

TEST_F(UnitAccessTest, WithoutAFrontCodeOnlyTheRootIsVisited)
{
    CabinetUnit unit;
    EXPECT_EQ(nullptr, unit.GetFrontNode());
    int calls = 0;
    // The visit itself builds the root, which was null before it. The result 1 is what the
    // callback returned.
    EXPECT_EQ(1, unit.ForEachFrontNode([](FrontNode*, void* n) { return ++*static_cast<int*>(n); }, &calls, false));
    EXPECT_EQ(1, calls);
    ASSERT_NE(nullptr, unit.GetFrontNode());
    EXPECT_EQ(0, unit.GetFrontNode()->GetId());
    // A name of 40 characters is cut to 31.
    unit.SetFrontDivisionName(TXString(std::string(40, 'n')));
    EXPECT_EQ(31u, unit.GetFrontDivisionName().GetLength());
}

TEST_F(UnitAccessTest, ForEachFittingVisitsTheRecordsCountedBeforeTheLoop)
{
    CabinetUnit unit;
    int calls = 0;
    const auto count = [](FittingRecord*, void* n) { ++*static_cast<int*>(n); };
    unit.ForEachFitting(count, &calls);
    EXPECT_EQ(0, calls);
    unit.GetFittings()->GetList().Add(FittingRecord());
    unit.GetFittings()->GetList().Add(FittingRecord());
    unit.ForEachFitting(count, &calls);
    EXPECT_EQ(2, calls);
}

TEST_F(UnitAccessTest, PlinthLevellersCountOnlyWholeQuantities)
{
    struct Case {
        double d1, d2;
        int16_t count;
        bool expected;
    };
    // Each quantity is cut to a whole number by itself: 0.5 and 0.9 add up to 1.4 and still count
    // as none, while 1.5 alone is enough.
    for (const Case& c : {Case{0, 0, 0, false}, Case{0.5, 0.9, 0, false}, Case{0, 2, 0, true}, Case{0, 0, 4, true},
                          Case{1.5, 0, 0, true}}) {
        CabinetUnit unit;
        FittingRecord levellers;
        levellers.SetComponentCode(MakeTag('P', 'L', 'I', 'N'));
        levellers.SetComponentId(-6);
        levellers.SetSide(' ');
        levellers.SetFittingKind(20);
        levellers.SetLevellerCentreCount(c.d1);
        levellers.SetLevellerBackCount(c.d2);
        levellers.SetQuantity(c.count);
        unit.GetFittings()->GetList().Add(levellers);
        EXPECT_EQ(c.expected, unit.HasPlinthLevellers()) << c.d1 << " " << c.d2 << " " << c.count;
    }
    CabinetUnit without;
    EXPECT_FALSE(without.HasPlinthLevellers());
}

}  // namespace

namespace {

TEST_F(UnitAccessTest, TheUnitIdTextComesFromTheFormulaOfTheUnitOrTheConfiguration)
{
    WriteFileBytes(Configurations() / "IDFormulas.txt", "UnitID:'[?UNITNAME]'\r\nPartID:'[?PARTNO]'\r\n");
    CabinetUnit unit;
    unit.GetCarcassRecord()->SetName("Base 60");
    unit.SetUnitIdFormula("'U-[?UNITNAME]'");
    TXString text;
    EXPECT_EQ(TXString("U-Base 60"), unit.GetUnitIdText(text));

    const CADObject cabinet = NewCabinet();
    // With its own formula empty, the unit falls back to the UnitID line of the configuration.
    unit.SetUnitIdFormula(TXString());
    unit.WriteRecords(nullptr, cabinet);
    EXPECT_EQ(TXString("Base 60"), CabinetUnit::GetUnitIdTextOfObject(text, cabinet)) << "the configuration's formula";
    EXPECT_EQ(TXString(), CabinetUnit::GetUnitIdTextOfObject(text, NewCabinet())) << "an object without a unit";
}

}  // namespace
