/*
 * Checks how placeholders such as [?UNITNAME] are filled from a unit's record, a part and the unit
 * counts. Plain expansion only replaces text, while the formula calls replace and then evaluate; a
 * part label gets its part placeholders filled on the way. The fixture's record and id feed the
 * tests, and the last test sends the unit's fields to a tracker that records them.
 */
#include <gtest/gtest.h>

#include "SingletonsFixture.h"
#include "core/text/LWTXString.h"
#include "core/text/UuidValue.h"
#include "lists/cutting/PartLabel.h"
#include "lists/cutting/UnitPlaceholders.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/unit/CarcassRecord.h"
#include "model/records/UnitInfos.h"

namespace {

class UnitPlaceholdersTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        fRecord.SetName("Base 60");
        // The class holds a placeholder itself, so a second pass over replaced text would show up
        // as "LW-Base 60".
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
    // Names must match in case, and text that is no known placeholder, such as an open bracket,
    // stays. Missing values give an empty string or, for the unit's sequence, -1.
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
    // A formula that cannot be evaluated yields a text with the unit's id, not an exception or an
    // empty result.
    EXPECT_EQ(TXString("Formula Error {01234567-89AB-CDEF-0123-456789ABCDEF}"),
              ExpandUnitFormula(fId, info, "FOO(1)"));
}

// A value put into a formula is a text of the formula language, quoted or not: its quotes and
// backslashes stand for themselves, so a name never ends the quoted text it is put into.
TEST_F(UnitPlaceholdersTest, AValueInAFormulaKeepsItsQuotesAndBackslashes)
{
    // Pasted in unescaped, "Tom's sink" would close the single-quoted text early and a trailing
    // backslash would swallow the closing quote. Both quote styles are tried, as a name can break
    // one and not the other. "Base 60" is the plain case.
    for (const char* name : {"Tom's sink", "Sink \"left\"", "A\\B", "ends in \\", "'", "Base 60"}) {
        fRecord.SetName(name);
        // Made anew in each pass, after the record got its next name.
        const UnitInfos info(fRecord);
        EXPECT_EQ(TXString(name), ExpandUnitFormula(fId, info, "'[?UNITNAME]'")) << name;
        EXPECT_EQ(TXString(name), ExpandUnitFormula(fId, info, "\"[?UNITNAME]\"")) << name;
        // The -1 stands inside the quotes, so it must come out as text behind the name and not as
        // a subtraction.
        EXPECT_EQ(TXString(name).bytes() + "-1", ExpandUnitFormula(fId, info, "'[?UNITNAME]-1'").bytes()) << name;
        // Outside a formula the value stays as it is.
        EXPECT_EQ(TXString(name), ExpandUnitPlaceholders(fId, info, "[?UNITNAME]")) << name;
    }
    CuttingListInfo part;
    part.SetArticleNo("SP'W19");
    const PartInfos withPart(fRecord, &part);
    EXPECT_EQ(TXString("P7-SP'W19"), EvaluatePartLabel(fId, 7, withPart, "'P[?PARTNO]-[?MATERIAL]'"));
}

TEST_F(UnitPlaceholdersTest, PartLabelsFillThePartPlaceholdersThenEvaluate)
{
    CuttingListInfo part;
    part.SetArticleNo("SP-W19");
    part.SetLength(720);
    // Names no existing item, so the three project item fields below come out empty and leave just
    // "||".
    part.SetPosition("no such item");
    const PartInfos info(fRecord, &part);
    struct Case {
        const char* text;
        const char* replaced;
    };
    for (const Case& c : {
             Case{"A[?PARTNO]-[?PARTNO]", "A7-7"},
             Case{"[?MATERIAL]", "SP-W19"},
             Case{"[?PROJECTITEMNO]|[?PROJECTITEMDESCRIPTION]|[?PROJECTITEMQUANTITY]", "||"},
             Case{"[?UNITNAME] [?partno]", "[?UNITNAME] [?partno]"},  // unit placeholders stay
             Case{"no placeholder", "no placeholder"},
         })
        EXPECT_EQ(TXString(c.replaced), ReplacePartPlaceholders(7, info, c.text)) << c.text;
    // The expected text comes from the same conversion, so the check does not depend on how
    // dimensions are formatted.
    EXPECT_EQ(LengthToDimensionText(720), ReplacePartPlaceholders(7, info, "[?PARTLENGTH]"));

    // A null part is allowed and gives empty part values.
    const PartInfos none(fRecord, nullptr);
    EXPECT_EQ(TXString("|"), ReplacePartPlaceholders(1, none, "[?MATERIAL]|[?PROJECTITEMNO]"));

    // 7 and SP-W19 are filled in first, giving the quoted text 'P7-SP-W19', which the formula then
    // returns; without the quotes it would be read as an expression.
    EXPECT_EQ(TXString("P7-SP-W19"), EvaluatePartLabel(fId, 7, info, "'P[?PARTNO]-[?MATERIAL]'"));
    EXPECT_EQ(TXString("12"), EvaluatePartLabel(fId, 7, info, "12"));
    EXPECT_EQ(TXString("Formula Error {01234567-89AB-CDEF-0123-456789ABCDEF}"),
              EvaluatePartLabel(fId, 3, info, "FOO([?PARTNO])"));
    EXPECT_TRUE(EvaluatePartLabel(fId, 7, info, "").IsEmpty());
}

}  // namespace

#include <map>
#include <string>

#include "database/catalogue/IDataTracker.h"
#include "model/partlists/ExportPartList.h"
#include "model/records/UnitCounts.h"

namespace {

// Keeps what is set, as "key=value" by key; everything else does nothing.
class RecordingTracker : public IDataTracker {
public:
    // The count is fake: the tracker lives on the test's stack and must not delete itself.
    int32_t AddRef() override { return 1; }
    int32_t Release() override { return 1; }
    int32_t Reserved3() override { return 0; }
    int32_t GetNextSubindex(const TXString&, int32_t&) override { return 0; }
    int32_t GetValueText(const TXString&, int32_t, const TXString&, TXString&) override { return 0; }
    int32_t GetValueReal(const TXString&, int32_t, const TXString&, double&) override { return 0; }
    int32_t GetValueInt(const TXString&, int32_t, const TXString&, int32_t&) override { return 0; }
    int32_t Reserved8() override { return 0; }
    int32_t GetAllUUIDs(TXStringArray&) override { return 0; }
    int32_t GetDocumentObjectUUIDs(TXStringArray&) override { return 0; }
    int32_t GetAllKeys(TXStringArray&) override { return 0; }
    int32_t GetRouteUUIDs(const TXString&, TXStringArray&) override { return 0; }
    int32_t BeginObjectUpdate(const TXString&, const DataTrackerChangeKinds&) override { return 0; }
    int32_t BeginObjectsUpdate(const TXStringArray&, const DataTrackerChangeKinds&) override { return 0; }
    int32_t SetText(const TXString& id, int32_t subindex, const TXString& key, const TXString& text) override
    {
        // The map is keyed by the field alone, so a second write of a field replaces the first,
        // while order grows with each write. With id {UNIT}, subindex 0 and text 2 the entry reads
        // "{UNIT}/0=2".
        values[key.bytes()] = id.bytes() + "/" + std::to_string(subindex) + "=" + text.bytes();
        order.push_back(key.bytes());
        return 0;
    }
    int32_t SetReal(const TXString& id, int32_t subindex, const TXString& key, double value) override
    {
        return SetText(id, subindex, key, TXString::FromDouble(value));
    }
    // Records nothing, so the 16 writes counted below all came through SetText or SetReal.
    int32_t SetInt(const TXString&, int32_t, const TXString&, int32_t) override { return 0; }
    int32_t EndUpdate() override { return 0; }
    int32_t DeleteObjects(const TXStringArray&) override { return 0; }
    int32_t DeleteObject(const TXString&) override { return 0; }
    int32_t Suspend() override { return 0; }
    int32_t Resume() override { return 0; }
    int32_t Notify() override { return 0; }
    TXString MakeKey(const TXString& text, int32_t) override { return text; }
    int32_t BeginUpdate(const TXStringArray&, const DataTrackerChangeKinds&) override { return 0; }
    int32_t BeginUpdate(const TXString&, const DataTrackerChangeKinds&) override { return 0; }

    std::map<std::string, std::string> values;
    std::vector<std::string> order;
};

TEST_F(UnitPlaceholdersTest, UnitDataFieldsComeFromTheRecordAndTheUnitsKeywords)
{
    fRecord.SetWidth(600);
    ExportPartList list;
    UnitCounts counts;
    counts.AddPlainDoor(2, 0);
    counts.fUnitId = "U-17";
    list.AppendUnitCounts(counts, "U-17");
    RecordingTracker tracker;
    UnitDataFieldsWriter(list, 1, fRecord, "{UNIT}").Write(tracker);
    ASSERT_EQ(16u, tracker.order.size());
    EXPECT_EQ("unit_unitname", tracker.order.front());
    EXPECT_EQ("unit_unitid", tracker.order.back());
    EXPECT_EQ("{UNIT}/0=Base 60", tracker.values["unit_unitname"]);
    // Built with the same FromDouble that SetReal uses, so the check holds whatever form it gives
    // 600.
    EXPECT_EQ("{UNIT}/0=" + TXString::FromDouble(600).bytes(), tracker.values["unit_unitwidth"]);
    EXPECT_EQ("{UNIT}/0=U-17", tracker.values["unit_unitid"]);
    EXPECT_EQ("{UNIT}/0=2", tracker.values["unit_doorcount"]);
    // A count that was never raised is still written, as 0.
    EXPECT_EQ("{UNIT}/0=0", tracker.values["unit_drawercount"]);
}

}  // namespace
