#include <gtest/gtest.h>

#include "SingletonsFixture.h"
#include "geometry/services/UuidValue.h"
#include "lists/UnitPlaceholders.h"
#include "model/CarcassRecord.h"
#include "model/UnitInfos.h"

namespace {

class UnitPlaceholdersTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        fRecord.SetName("Base 60");
        fRecord.SetUnitClass("LW-[?UNITNAME]");
        fId.Parse("{01234567-89AB-CDEF-0123-456789ABCDEF}");
    }
    CarcassRecord fRecord;
    UuidValue fId;
};

TEST_F(UnitPlaceholdersTest, PlaceholdersAreReplacedExactlyAndOnce)
{
    const UnitInfos info(fRecord);
    struct Case {
        const char* text;
        const char* expected;
    };
    for (const Case& c : {
             Case{"[?UNITNAME]", "Base 60"},
             Case{"[?UNITNAME]/[?UNITNAME]", "Base 60/Base 60"},
             Case{"[?unitname]", "[?unitname]"},
             Case{"[?CLASSNAME]", "LW-[?UNITNAME]"},  // a value is not expanded again
             Case{"[?UNITUUIDASSEQUENCE]", "-1"},
             Case{"[?UNITUUID]", "{01234567-89AB-CDEF-0123-456789ABCDEF}"},
             Case{"[?DELIVERYYEAR]-[?DELIVERYYEAR]", "-"},  // no job data: empty values
             Case{"no placeholder [", "no placeholder ["},
         })
        EXPECT_EQ(TXString(c.expected), ExpandUnitPlaceholders(fId, info, c.text)) << c.text;
}

TEST_F(UnitPlaceholdersTest, UnitFormulasAreEvaluatedAndErrorsNamedByTheUnit)
{
    const UnitInfos info(fRecord);
    EXPECT_EQ(TXString("Base 60"), ExpandUnitFormula(fId, info, "'[?UNITNAME]'"));
    EXPECT_EQ(TXString("3"), ExpandUnitFormula(fId, info, "1+2"));
    EXPECT_EQ(TXString("Formula Error {01234567-89AB-CDEF-0123-456789ABCDEF}"),
              ExpandUnitFormula(fId, info, "FOO(1)"));
}

}  // namespace
