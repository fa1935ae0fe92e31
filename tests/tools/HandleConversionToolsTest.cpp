#include <gtest/gtest.h>

#include <string>

#include "HostFixture.h"
#include "core/files/LWFileWriter.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "tools/HandleConversionTools.h"

namespace {

class HandleConversionToolsTest : public HostFixture {
protected:
    IHostDocument& doc() { return Host().Document(); }
    TXString folder() const { return TXString((userDir() / "handles").string()); }
    std::filesystem::path file(const char* name) const { return userDir() / "handles" / name; }

    // A symbol definition holding one box from `left` to `right` in x.
    MCObjectHandle Handle(const char* name, double left = -16, double right = 144)
    {
        MCObjectHandle definition = Host().Resources().CreateSymbolDefinition(name);
        VWObjectHandle box;
        box.CreateBox(WorldRect(10, left, -10, right), 20);
        doc().AddToContainer(box.GetHandle(), definition);
        return definition;
    }
    void AddRecord(MCObjectHandle definition, int16_t partType)
    {
        CuttingListInfo record;
        record.SetPartType(partType);
        record.SetArticleNo(doc().GetObjectName(definition).bytes().c_str());
        CNCInfo nc;
        WriteCuttingListInfo(CADObject(doc().FirstMember(definition)), record, nc);
    }
    CuttingListInfo RecordOf(MCObjectHandle definition)
    {
        CuttingListInfo record;
        CNCInfo nc;
        CollectCuttingListInfo(doc().FirstMember(definition), record, nc);
        return record;
    }
    TXString LastAlert() { return alerts().Records().empty() ? TXString() : alerts().Records().back().text; }
};

TEST_F(HandleConversionToolsTest, DatanormLinesAndPrices)
{
    TXString f0, f1, f2;
    SplitDatanormLine("A1\tBar handle\t0123456\trest", f0, f1, f2);
    EXPECT_EQ("A1", f0);
    EXPECT_EQ("Bar handle", f1);
    EXPECT_EQ("0123456", f2);
    SplitDatanormLine("only", f0, f1, f2);
    EXPECT_EQ("only", f0);
    EXPECT_TRUE(f1.IsEmpty() && f2.IsEmpty());

    struct Case {
        const char* in;
        bool formed;
        const char* out;
    } cases[] = {{"123456", true, "12,35"}, {"129950", true, "13,00"}, {"001999", true, "00,20"},
                 {"99950", false, nullptr},  {"12344", true, "1,23"},   {"1234", false, "1234"},
                 {"12a456", false, "12a456"}};
    for (const Case& c : cases) {
        TXString price(c.in);
        EXPECT_EQ(c.formed, FormatEuroPrice(price)) << c.in;
        if (c.out) {
            EXPECT_EQ(c.out, price) << c.in;
        }
    }
}

TEST_F(HandleConversionToolsTest, ArticleTableFindsArticlesAndHoldsItsLimits)
{
    WriteFileBytes(file("Datanorm.txt"),
                   "# comment\r\nHEADER\tx\t0\r\nHG-128\tBar handle 128\t129950\r\n"
                   "KN-20\tKnob\t01\r\n");
    const HandleToolFiles files(folder());
    EXPECT_EQ(2, LoadDatanormArticleNumbers(files.Datanorm()));
    EXPECT_EQ(1, FindDatanormArticle("HG-128"));
    EXPECT_EQ(-1, FindDatanormArticle("hg-128")) << "exact";
    EXPECT_EQ(-1, FindDatanormArticle("HEADER"));

    {
        LWFileWriter errors(files.Errors());
        TXString f0, f1, price;
        EXPECT_TRUE(LookUpDatanormArticle(files, "HG-128", f0, f1, price, errors));
        EXPECT_EQ("HG-128", f0);
        EXPECT_EQ("Bar handle 128", f1);
        EXPECT_EQ("13,00", price);
        EXPECT_TRUE(LookUpDatanormArticle(files, "KN-20", f0, f1, price, errors));
        EXPECT_FALSE(LookUpDatanormArticle(files, "XX", f0, f1, price, errors));
        // A file shortened since the table was read has no line for its last article: nothing is taken.
        WriteFileBytes(file("Datanorm.txt"), "HEADER\tx\t0\r\nHG-128\tBar handle 128\t129950\r\n");
        f0 = "kept";
        EXPECT_FALSE(LookUpDatanormArticle(files, "KN-20", f0, f1, price, errors));
        EXPECT_EQ("kept", f0);
        EXPECT_TRUE(errors.Close());
    }
    EXPECT_EQ("KN-20: Konnte keinen Euro-Preis erzeugen.\r\nXX: Konnte Artikelnummer nicht in der Datanorm.txt finden\r\n",
              ReadFileBytes(file("Error.txt")));

    std::string big = "HEADER\n";
    for (int i = 1; i <= kDatanormMaxArticles + 2; ++i)
        big += (i == 1 ? std::string("ABCDEFGHIJKLMNOPQRST") : "N" + std::to_string(i)) + "\t\t0\n";
    LWFileWriter errors(files.Errors());
    EXPECT_EQ(kDatanormMaxArticles, LoadDatanormArticleNumbersFromText(big, &errors));
    EXPECT_TRUE(errors.Close());
    EXPECT_EQ(1, FindDatanormArticle("ABCDEFGHIJKLMNO")) << "cut to 15 characters";
    EXPECT_EQ(kDatanormMaxArticles, FindDatanormArticle("N" + TXString::FromInt(kDatanormMaxArticles)));
    EXPECT_EQ(-1, FindDatanormArticle("N" + TXString::FromInt(kDatanormMaxArticles + 1)));
    const std::string log = ReadFileBytes(file("Error.txt"));
    EXPECT_NE(std::string::npos, log.find("10707")) << log;
    EXPECT_EQ(1, std::count(log.begin(), log.end(), '\n'));
}

TEST_F(HandleConversionToolsTest, PartTypesNamesAndDesignations)
{
    MCObjectHandle old = Handle("HG_1_28");
    AddRecord(old, 103);
    MCObjectHandle other = Handle("KN-20");
    AddRecord(other, 1022);

    EXPECT_EQ(1, ConvertHandlePartTypes());
    EXPECT_EQ("1 Griffe konvertiert", LastAlert());
    EXPECT_EQ(1003, RecordOf(old).GetPartType());
    EXPECT_EQ(1022, RecordOf(other).GetPartType()) << "other part types stay";

    EXPECT_EQ(2, RemoveUnderscoresFromSymbolNames());
    EXPECT_EQ("2 Symbole konvertiert", LastAlert());
    EXPECT_EQ("HG128", doc().GetObjectName(old));
    EXPECT_EQ("HG128", RecordOf(old).GetArticleNo());
    EXPECT_EQ("KN-20", doc().GetObjectName(other));

    WriteFileBytes(file("Griff-Bezeichnung Datanorm.txt"), "NEW:Bar handle 128\r\n");
    MCObjectHandle fresh = Handle("NEW");
    EXPECT_TRUE(AssignHandleDesignations(HandleToolFiles(folder())));
    EXPECT_EQ("Bar handle 128", RecordOf(fresh).GetMaterialName());
    EXPECT_EQ(1003, RecordOf(fresh).GetPartType());
    EXPECT_EQ("NEW", RecordOf(fresh).GetArticleNo());
    EXPECT_EQ("In der Datei konnte keine Bezeichnung f\xFCr den Griff HG128 gefunden werden.\r\n"
              "In der Datei konnte keine Bezeichnung f\xFCr den Griff KN-20 gefunden werden.\r\n",
              ReadFileBytes(file("Error.txt")));
    const TXStringArray names = WalkSymbolNames();
    EXPECT_EQ(3u, names.GetSize());
}

// Every definition loses its underscores; only those whose first member carries a cutting-list record
// are counted, and their article number follows the new name.
TEST_F(HandleConversionToolsTest, UnderscoresLeaveEveryNameAndOnlyRecordedSymbolsCount)
{
    const struct {
        const char* name;
        bool member, record;
        const char* after;
    } cases[] = {
        {"HG_1_28", true, true, "HG128"},
        {"KN_20", true, false, "KN20"},
        {"E_MPTY", false, false, "EMPTY"},
        {"PLAIN", true, true, "PLAIN"},
    };
    std::vector<MCObjectHandle> definitions;
    for (const auto& c : cases) {
        MCObjectHandle d = c.member ? Handle(c.name) : Host().Resources().CreateSymbolDefinition(c.name);
        if (c.record)
            AddRecord(d, 1022);
        definitions.push_back(d);
    }
    EXPECT_EQ(2, RemoveUnderscoresFromSymbolNames());
    EXPECT_EQ("2 Symbole konvertiert", LastAlert());
    for (size_t i = 0; i < definitions.size(); ++i) {
        EXPECT_EQ(cases[i].after, doc().GetObjectName(definitions[i])) << cases[i].name;
        if (!cases[i].member)
            continue;
        // A member without a record reads as a blank one (part type -1).
        const CuttingListInfo record = RecordOf(definitions[i]);
        EXPECT_EQ(cases[i].record ? cases[i].after : "", record.GetArticleNo()) << cases[i].name;
        EXPECT_EQ(cases[i].record ? 1022 : -1, record.GetPartType()) << cases[i].name;
    }
}

TEST_F(HandleConversionToolsTest, ALinkInPlaceOfTheErrorFileIsReplacedAndTheFileItNamesStays)
{
    WriteFileBytes(userDir() / "outside.txt", "someone else's file\n");
    WriteFileBytes(file("Griff-Bezeichnung Datanorm.txt"), "\r\n");
    std::filesystem::create_symlink(userDir() / "outside.txt", file("Error.txt"));
    Handle("HG-128");
    EXPECT_TRUE(AssignHandleDesignations(HandleToolFiles(folder())));
    EXPECT_EQ("someone else's file\n", ReadFileBytes(userDir() / "outside.txt"));
    EXPECT_FALSE(std::filesystem::is_symlink(file("Error.txt")));
    EXPECT_EQ("In der Datei konnte keine Bezeichnung f\xFCr den Griff HG-128 gefunden werden.\r\n",
              ReadFileBytes(file("Error.txt")));
}

TEST_F(HandleConversionToolsTest, HoleSpacingSnapsToTheGrid)
{
    WriteFileBytes(file("Griff-Bezeichnung Std.txt"), "H1:Bar\r\nH2:Bar\r\nH3:Bar\r\nK:Knopf\r\n");
    const HandleToolFiles files(folder());
    struct Case {
        const char* name;
        double left;
        const char* text;
    } cases[] = {{"H1", -16, "128"}, {"H2", -15, "128"}, {"H3", -7, "160"}, {"K", -3, "0"}};
    {
        LWFileWriter errors(files.Errors());
        for (const Case& c : cases) {
            TXString text;
            GetHandleHoleSpacingText(files, Handle(c.name, c.left, c.left + 160), errors, text);
            EXPECT_EQ(c.text, text) << c.name;
        }
        EXPECT_TRUE(errors.Close());
    }
    EXPECT_EQ("H2: Raster konnte nicht eindeutig identifiziert werden. Bitte \xFC" "berpr\xFC" "fen.\r\n"
              "H3: Raster konnte nicht eindeutig identifiziert werden. Bitte \xFC" "berpr\xFC" "fen.\r\n",
              ReadFileBytes(file("Error.txt")));
}

TEST_F(HandleConversionToolsTest, GroupingExpandsNestedSymbolsAndStopsAtSelfNesting)
{
    MCObjectHandle inner = Handle("Inner");
    MCObjectHandle outer = Handle("Outer");
    MCObjectHandle instance = doc().CreateSymbol(inner, WorldPt3(0, 0, 0), 0);
    doc().AddToContainer(instance, outer);
    int32_t counter = 0;
    GroupSymbolContents(outer, counter);
    EXPECT_EQ(1, counter);
    MCObjectHandle group = doc().FirstMember(outer);
    ASSERT_EQ(ObjectType::kGroup, doc().GetObjectType(group));
    EXPECT_EQ(nullptr, doc().NextObject(group));
    int members = 0;
    for (MCObjectHandle h = doc().FirstMember(group); h; h = doc().NextObject(h)) {
        EXPECT_NE(ObjectType::kSymbol, doc().GetObjectType(h));
        ++members;
    }
    EXPECT_EQ(2, members) << "the outer box and the inner definition's box";
    EXPECT_EQ(ObjectType::kNone, doc().GetObjectType(inner)) << "the expanded definition is gone";

    MCObjectHandle self = Handle("Self");
    doc().AddToContainer(doc().CreateSymbol(self, WorldPt3(0, 0, 0), 0), self);
    GroupSymbolContents(self, counter);
    EXPECT_EQ(2, counter);
    EXPECT_EQ(ObjectType::kGroup, doc().GetObjectType(doc().FirstMember(self)));
    EXPECT_NE(ObjectType::kNone, doc().GetObjectType(self)) << "a symbol in itself is kept, not expanded";
}

TEST_F(HandleConversionToolsTest, TheCommandAsksForTheFolderAndRunsThePassesInOrder)
{
    MCObjectHandle handle = Handle("HG_128");
    host().choosers().QueueCancel();
    EXPECT_EQ(0, ConvertHandleLibraryCommand());
    EXPECT_EQ("HG_128", doc().GetObjectName(handle)) << "cancelled: nothing changes";
    EXPECT_TRUE(alerts().Records().empty());

    WriteFileBytes(file("Griff-Bezeichnung Datanorm.txt"), "HG_128:Bar handle 128\r\n");
    host().choosers().QueueAnswer(folder());
    EXPECT_EQ(1, ConvertHandleLibraryCommand());
    ASSERT_EQ(2u, alerts().Records().size());
    EXPECT_EQ("0 Griffe konvertiert", alerts().Records()[0].text) << "the new record has the new type already";
    EXPECT_EQ("1 Symbole konvertiert", alerts().Records()[1].text);
    EXPECT_EQ("HG128", doc().GetObjectName(handle));
    EXPECT_EQ("HG128", RecordOf(handle).GetArticleNo());
    EXPECT_EQ("Bar handle 128", RecordOf(handle).GetMaterialName()) << "designations are looked up before the rename";
    EXPECT_EQ("", ReadFileBytes(file("Error.txt")));
}

}  // namespace
