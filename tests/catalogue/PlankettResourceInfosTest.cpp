/*
 * Checks how PlankettResourceInfos keeps its records in memory and how they travel through the
 * .plx file beside the drawing. The in-memory tests store records and query them by name and
 * language, both compared without regard to case. The file tests save from one object and load
 * into a fresh one, so that what is compared can only have come from disk. The set-up names the
 * active document first, because the place of the .plx file follows from it.
 */
#include "SingletonsFixture.h"

#include "catalogue/PlankettResourceInfos.h"
#include "host/document/HostDrawing.h"
#include "sdk/NativePath.h"

namespace {

// With complete set to false the three sales texts stay empty, which is enough for
// IsObjectComplete to count the record as incomplete.
PlankettResourceInfo Record(const char* name, const char* language, long type, long supplier, bool complete = true)
{
    PlankettResourceInfo r;
    r.name = name;
    r.language = language;
    r.type = type;
    r.supplier = supplier;
    r.flavour = 3;
    if (complete) {
        r.sales.description = "Herd";
        r.sales.supplier = "Franke";
        r.sales.supplierID = "A-1";
    }
    return r;
}

class PlankettResourceInfosTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        std::filesystem::create_directories(userDir() / "drawings");
        // Both saving and loading find their file through this path, so it has to be set before
        // either is called. The drawing itself is not written.
        host().application().activeDocumentPath = NativePath::FromNative((userDir() / "drawings" / "Kitchen.vwx").string());
    }
    std::filesystem::path plx() const { return userDir() / "drawings" / "Kitchen.plx"; }
    void AddSymbol(const char* name) { host().drawing().CreateSymbolDefinition(name, nullptr); }
};

}  // namespace

TEST_F(PlankettResourceInfosTest, CaseBlindIdentityFirstRecordWinsAndFindFallsBackToTheFirstListedLanguage)
{
    PlankettResourceInfos infos(LWTXStringArray{"DEU", "ENG"});
    infos.Store(Record("Herd", "DEU", 4, 77));
    PlankettResourceInfo fr = Record("Herd", "FRA", 9, 9);
    infos.Store(fr);
    // Differs from the first record only in case, so Store overwrites slot 0 instead of appending:
    // the count stays at 2, the type goes from 4 to 1, and the name takes the new spelling HERD.
    PlankettResourceInfo changed = Record("HERD", "deu", 1, 66);
    changed.attributes.Append("x");
    infos.Store(changed);
    ASSERT_EQ(2u, infos.GetRecords().size());
    EXPECT_EQ(1, infos.GetRecords()[0].type);
    EXPECT_EQ("HERD", infos.GetRecords()[0].name.bytes());

    // ENG has no record: the first record whose language is listed (DEU, not FRA) lends its ids only.
    const PlankettResourceInfo eng = infos.Find("herd", "ENG");
    // The empty name tells a caller that these are borrowed ids and not a stored record. The
    // attribute x and the sales text of the lending record must not come along.
    EXPECT_TRUE(eng.name.IsEmpty());
    EXPECT_EQ("deu", eng.language.bytes());
    EXPECT_EQ(1, eng.type);
    EXPECT_EQ(66, eng.supplier);
    EXPECT_EQ(0u, eng.attributes.GetSize());
    EXPECT_TRUE(eng.sales.description.IsEmpty());
    // A name without any record gives an info with the type at -1.
    EXPECT_EQ(-1, infos.Find("Other", "DEU").type);

    // Slot 1 holds the FRA record. Renaming reaches it although FRA is not in the language list,
    // and "herd" matches "Herd" without regard to case.
    infos.RenameResource("herd", "Ofen");
    EXPECT_EQ("Ofen", infos.GetRecords()[1].name.bytes());
}

TEST_F(PlankettResourceInfosTest, CompleteOnlyWhenEveryLanguageHasACompleteRecord)
{
    struct Case {
        std::vector<PlankettResourceInfo> records;
        LWTXStringArray languages;
        bool all, complete;
    };
    // The flag all asks for a record in each listed language, complete also for filled records. In
    // the first row "a" and "eng" match "A" and "ENG". The third row lacks the sales texts and the
    // fourth has type -1, so both keep all but lose complete. An empty language list gives false
    // for both.
    const std::vector<Case> cases = {
        {{Record("A", "DEU", 1, 1), Record("a", "eng", 1, 1)}, {"DEU", "ENG"}, true, true},
        {{Record("A", "DEU", 1, 1)}, {"DEU", "ENG"}, false, false},
        {{Record("A", "DEU", 1, 1), Record("A", "ENG", 1, 1, false)}, {"DEU", "ENG"}, true, false},
        {{Record("A", "DEU", -1, 1)}, {"DEU"}, true, false},
        {{Record("A", "DEU", 1, 1)}, {}, false, false},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        PlankettResourceInfos infos(cases[i].languages);
        for (const auto& r : cases[i].records)
            infos.Store(r);
        // Both start as true, so a false in the result must have been set by the call. If the call
        // left them untouched, only the first case would pass.
        bool all = true, complete = true;
        infos.IsObjectComplete("a", all, complete);
        EXPECT_EQ(cases[i].all, all) << i;
        EXPECT_EQ(cases[i].complete, complete) << i;
    }
}

TEST_F(PlankettResourceInfosTest, SavesRecordsOfExistingResourcesAndReadsThemBackInPlace)
{
    {
        // Nothing has been saved yet, so this load meets a missing file and has to leave the list
        // empty.
        PlankettResourceInfos none(LWTXStringArray{"DEU"});
        none.LoadFromDocumentFile();
        EXPECT_TRUE(none.GetRecords().empty());
    }
    AddSymbol("Herd");
    PlankettResourceInfos infos(LWTXStringArray{"DEU"});
    PlankettResourceInfo herd = Record("Herd", "DEU", 4, 77);
    // Empty values at both ends show that position and count survive the file; a reader that
    // dropped blanks would return a single value.
    herd.attributes = LWTXStringArray{"", "60 cm", ""};
    herd.sales.cost = 12.5;
    herd.sales.unit = "Stk";
    herd.front.hasBack = true;
    herd.front.minWidth = 600;
    infos.Store(herd);
    // No symbol of this name is added to the drawing, so saving has to skip the record.
    infos.Store(Record("Deleted", "DEU", 1, 1));
    ASSERT_TRUE(infos.SaveToDocumentFile());
    const std::string text = ReadFileBytes(plx());
    EXPECT_EQ(std::string::npos, text.find("Deleted"));
    EXPECT_NE(std::string::npos, text.find("<cost>12.500000</cost>")) << text;

    PlankettResourceInfos back(LWTXStringArray{"DEU"});
    back.LoadFromDocumentFile();
    ASSERT_EQ(1u, back.GetRecords().size());
    const PlankettResourceInfo& r = back.GetRecords()[0];
    EXPECT_EQ((LWTXStringArray{"", "60 cm", ""}), r.attributes);
    EXPECT_EQ(4, r.type);
    EXPECT_EQ(77, r.supplier);
    EXPECT_EQ(3, r.flavour);
    EXPECT_EQ(12.5, r.sales.cost);
    EXPECT_EQ("Stk", r.sales.unit.bytes());
    EXPECT_EQ("A-1", r.sales.supplierID.bytes());
    EXPECT_EQ(600, r.front.minWidth);
    EXPECT_TRUE(r.front.hasBack);
}

// Every number of a record comes back from the file as it was stored, however many digits it has.
TEST_F(PlankettResourceInfosTest, NumbersOfEveryLengthComeBackFromTheFile)
{
    AddSymbol("Herd");
    // The comparison below is exact, with no tolerance. That works because these values are whole
    // or have at most two decimals that binary holds exactly, so nothing is lost as long as all
    // digits are written. For 1e300 that means 301 digits before the point.
    for (const double value : {0.0, 12.5, -3.25, 1e15, 1e60, 1e300}) {
        PlankettResourceInfos infos(LWTXStringArray{"DEU"});
        PlankettResourceInfo herd = Record("Herd", "DEU", 4, 77);
        herd.sales.cost = value;
        herd.front.minWidth = value;
        infos.Store(herd);
        ASSERT_TRUE(infos.SaveToDocumentFile());
        PlankettResourceInfos back(LWTXStringArray{"DEU"});
        back.LoadFromDocumentFile();
        ASSERT_EQ(1u, back.GetRecords().size());
        EXPECT_EQ(value, back.GetRecords()[0].sales.cost);
        EXPECT_EQ(value, back.GetRecords()[0].front.minWidth);
    }
}

TEST_F(PlankettResourceInfosTest, ReadsLeniently)
{
    // Departs from a saved file in several ways: a root element of another name, a type that is no
    // number, no supplier, an empty attribute, an attribute with two values, unknown elements and
    // TRUE in capitals. The drawing has no symbol Herd either, so loading keeps a record that
    // saving would drop.
    WriteFileBytes(plx(), "<any><PLANKETT><resourcename>Herd</resourcename><type>x</type>"
                          "<attributes><attribute/><attribute><value>a</value><value>b</value></attribute>"
                          "<other/></attributes><frontInsertableInfo><hasback>TRUE</hasback></frontInsertableInfo>"
                          "</PLANKETT><other/></any>");
    PlankettResourceInfos infos(LWTXStringArray{"DEU"});
    infos.LoadFromDocumentFile();
    ASSERT_EQ(1u, infos.GetRecords().size());
    const PlankettResourceInfo& r = infos.GetRecords()[0];
    // Text that is no number reads as 0, whereas the missing supplier keeps its default of -1.
    EXPECT_EQ(0, r.type);
    EXPECT_EQ(-1, r.supplier);
    // The empty attribute element still takes a place, and of two values in one attribute the last
    // one stays.
    EXPECT_EQ((LWTXStringArray{"", "b"}), r.attributes);
    EXPECT_TRUE(r.front.hasBack);

    // A file that cannot be parsed must give an empty list, just as a missing one does.
    WriteFileBytes(plx(), "no xml");
    PlankettResourceInfos broken(LWTXStringArray{"DEU"});
    broken.LoadFromDocumentFile();
    EXPECT_TRUE(broken.GetRecords().empty());
}
