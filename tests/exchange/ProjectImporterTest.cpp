// The XML project file: what reaches a job data writer, the import that replaces the document's job data
// (projImportXML), and the file dialog import that remembers its folder.

#include <gtest/gtest.h>

#include "JobDataFixture.h"
#include "exchange/JobDataTracker.h"
#include "exchange/JobDataWriters.h"
#include "exchange/ProjectImporter.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/NativePath.h"

namespace {

// Writes down every call, in order.
class CollectingWriter : public GenericJobDataHandlerWriter {
public:
    // One "Name=text" entry per setter call. Comparing the whole vector therefore checks order,
    // repeats and missing calls, not just the values.
    std::vector<std::string> calls;
// Stringises the setter's name for the entry, so LW_COLLECT(City) with Graz records "City=Graz".
// It is undefined again after the list.
#define LW_COLLECT(Name) \
    void Set##Name(const TXString& text) override { calls.push_back(#Name "=" + text.bytes()); }
    LW_COLLECT(ProjectID)
    LW_COLLECT(ProjectCommission)
    LW_COLLECT(ProjectConstruction)
    LW_COLLECT(Administrator)
    LW_COLLECT(DeliveryDate)
    LW_COLLECT(DeliveryWeek)
    LW_COLLECT(DeliveryYear)
    LW_COLLECT(CustomerNumber)
    LW_COLLECT(Company)
    LW_COLLECT(Title)
    LW_COLLECT(FirstName)
    LW_COLLECT(LastName)
    LW_COLLECT(PostalCode)
    LW_COLLECT(City)
    LW_COLLECT(StreetName)
#undef LW_COLLECT
    void AddPosition(const JobPosition& p) override
    {
        // The three texts are joined with "|", so an item without children still leaves a visible
        // "Position=||".
        calls.push_back("Position=" + p.GetNumber().bytes() + "|" + p.GetQuantity().bytes() + "|" + p.GetDescription().bytes());
    }
};

class ProjectImporterTest : public JobDataFixture {
protected:
    void SetUp() override
    {
        JobDataFixture::SetUp();
        RegisterJobDataServices();
    }
    void TearDown() override
    {
        // Both setters get null before the base class tears down, so nothing held through them
        // reaches the next test.
        SetDataTrackerJobDataWriter(nullptr);
        SetProjectXMLImporter(nullptr);
        JobDataFixture::TearDown();
    }
    // Returns the path converted by NativePath, the form the importer and the file dialog are
    // given, not the std::filesystem one.
    TXString WriteXml(const std::string& name, const std::string& text)
    {
        const std::filesystem::path path = userDir() / "projects" / name;
        WriteFileBytes(path, text);
        return NativePath::FromNative(path.string());
    }
    // Each call uses a new writer and importer, so the result holds the calls of this one
    // document. `expectRoot` is the result ReadFile must give. The importer is declared after the
    // writer it points to and is therefore destroyed first.
    std::vector<std::string> Read(const std::string& xml, bool expectRoot = true)
    {
        CollectingWriter writer;
        ProjectImporter importer;
        importer.SetWriter(&writer);
        auto file = QueryHostInterface<IFileIdentifier>();
        EXPECT_TRUE(file && file->Set(WriteXml("read.xml", xml)));
        EXPECT_EQ(expectRoot, importer.ReadFile(*file));
        return writer.calls;
    }
};

// An element counts by its place, not by its name alone: CITY is taken under CUSTOMER but ignored
// under PROJECT_INFO, and a PROJECT_ITEM outside a PROJECT_ITEM_LIST adds no position. Opening and
// closing tags still agree in case, as XML demands.
TEST_F(ProjectImporterTest, ElementsAreRecognisedWhereTheyBelongInAnyCase)
{
    // The outer DELIVERY_DATE is only a container: its inner date and week are reported, while its
    // own text, a childless one and a DELIVERY_YEAR beside it give nothing. Both customers report,
    // hence two cities. The 20-digit item number arrives cut to 13 characters, the empty item as
    // "||", and the second list continues after the first.
    EXPECT_EQ((std::vector<std::string>{
                  "ProjectID=P-17", "DeliveryDate=2026-12-24", "DeliveryWeek=52", "ProjectCommission=Huber",
                  "CustomerNumber=K1", "City=Graz", "City=Linz", "Company=Holz", "Position=1234567890123|2|Sink",
                  "Position=||", "Position=7||"}),
              Read("<?xml version=\"1.0\"?>\n"
                   "<ORDER version=\"99\">\n"
                   "  <project_header><PROJECT_INFO>\n"
                   "    <project_id>P-17</project_id>\n"
                   "    <DELIVERY_DATE>text only<DELIVERY_DATE>2026-12-24</DELIVERY_DATE><delivery_week>52</delivery_week></DELIVERY_DATE>\n"
                   "    <DELIVERY_YEAR>2026</DELIVERY_YEAR><DELIVERY_DATE>no children</DELIVERY_DATE>\n"
                   "    <COMMISSION>Huber</COMMISSION><CITY>not here</CITY>\n"
                   "  </PROJECT_INFO>\n"
                   "  <CUSTOMER><CUSTOMER_ID>K1</CUSTOMER_ID><CITY>Graz</CITY></CUSTOMER>\n"
                   "  <CUSTOMER><CITY>Linz</CITY><COMPANY>Holz</COMPANY></CUSTOMER></project_header>\n"
                   "  <PROJECT_ITEM>outside a list</PROJECT_ITEM>\n"
                   "  <PROJECT_ITEM_LIST><PROJECT_ITEM><line_item_id>12345678901234567890</line_item_id>"
                   "<QUANTITY>2</QUANTITY><DESCRIPTION>Sink</DESCRIPTION></PROJECT_ITEM><PROJECT_ITEM/></PROJECT_ITEM_LIST>\n"
                   "  <!-- a comment --><PROJECT_ITEM_LIST><PROJECT_ITEM><LINE_ITEM_ID>7</LINE_ITEM_ID></PROJECT_ITEM></PROJECT_ITEM_LIST>\n"
                   "</ORDER>\n"));
    // An unknown root still makes ReadFile return true, with no calls. False is the answer for
    // text that can't be parsed, so true doesn't mean that anything was recognised.
    EXPECT_TRUE(Read("<root/>").empty());
    EXPECT_TRUE(Read("not xml at all", false).empty());
}

TEST_F(ProjectImporterTest, TheScriptImportReplacesTheDocumentsJobData)
{
    JobData record;
    // A new JobData already carries the document's values, so it is cleared before the old state
    // is built.
    record.Clear();
    record.SetProjectID("OLD");
    JobPositionen old;
    old.Append(Position("9", "Old"));
    SaveJobDataToDocument(false, record, old);

    // A file that is no XML document changes nothing and says so in the run log.
    EXPECT_FALSE(ImportProjectXML(WriteXml("broken.xml", "<ORDER><PROJECT_HEADER>")));
    // Each check builds a new JobData, because that reads what the document holds now. "OLD" and
    // the single position tell a failed import from one that had already emptied the data.
    EXPECT_EQ("OLD", JobData().GetProjectID().bytes());
    EXPECT_EQ(1, CountJobPositions());
    EXPECT_TRUE(RunLogContains("is no XML document"));
    // Nor does a path that names no file.
    EXPECT_FALSE(ImportProjectXML(WriteXml("x.xml", "") + "missing"));
    // The path ended in "x.xmlmissing", beside an existing x.xml, so the folder is there and just
    // the file is not.
    EXPECT_EQ("OLD", JobData().GetProjectID().bytes());

    // Items only: the header is emptied, the positions are the file's.
    EXPECT_TRUE(ImportProjectXML(WriteXml("items.xml",
        "<ORDER><PROJECT_ITEM_LIST><PROJECT_ITEM><LINE_ITEM_ID>1</LINE_ITEM_ID></PROJECT_ITEM>"
        "<PROJECT_ITEM><LINE_ITEM_ID>2</LINE_ITEM_ID></PROJECT_ITEM></PROJECT_ITEM_LIST></ORDER>")));
    // The file has no PROJECT_HEADER at all, yet "OLD" is gone: an import replaces the job data
    // and doesn't merge into it.
    EXPECT_TRUE(JobData().GetProjectID().IsEmpty());
    EXPECT_EQ(2, CountJobPositions());
    // The index counts from 0, so index 1 is the second item of the file.
    EXPECT_EQ("2", JobData().GetPositionNumberAt(1).bytes());

    // A header without items: no positions; text in the host's character set, shown converted back.
    EXPECT_TRUE(ImportProjectXML(WriteXml("header.xml",
        "<ORDER><PROJECT_HEADER><CUSTOMER><LASTNAME>M\xC3\xBCller</LASTNAME></CUSTOMER></PROJECT_HEADER></ORDER>")));
    // The two positions of the previous import must not survive a file that lists none.
    EXPECT_EQ(0, CountJobPositions());
    // The file holds the letter as the two UTF-8 bytes C3 BC. The getter returns it as the single
    // byte FC, and the raw getter shows the stored byte 9F, which is the same letter in Mac Roman.
    EXPECT_EQ("M\xFCller", JobData().GetLastName().bytes());
    EXPECT_EQ("M\x9Fller", JobData().GetLastNameRaw().bytes());
}

TEST_F(ProjectImporterTest, TheFileDialogRemembersTheFolderOfTheLastFile)
{
    const TXString path = WriteXml("Kitchen.xml", "<ORDER><PROJECT_HEADER><PROJECT_INFO><PROJECT_ID>K-1</PROJECT_ID>"
                                                  "</PROJECT_INFO></PROJECT_HEADER></ORDER>");
    const std::filesystem::path settings = dataDir() / "Dialogs" / "ProjectImporter.txt";
    // The first dialog hands back no file. The import then returns false before it touches the
    // writer, and no settings file is created.
    driver().expectFile(TXString());
    CollectingWriter cancelled;
    EXPECT_FALSE(ImportProjectFileWithWriter(cancelled));
    EXPECT_TRUE(cancelled.calls.empty());
    EXPECT_FALSE(std::filesystem::exists(settings));

    driver().expectFile(path);
    CollectingWriter writer;
    EXPECT_TRUE(ImportProjectFileWithWriter(writer));
    EXPECT_EQ((std::vector<std::string>{"ProjectID=K-1"}), writer.calls);
    // Folder and file name are stored as separate lines, each ended by CR LF. The folder is
    // converted the same way as the importer's before it is compared.
    const std::string saved = ReadFileBytes(settings);
    const std::string folder = NativePath::FolderFromNative((userDir() / "projects").string()).bytes();
    EXPECT_NE(saved.find("Path:" + folder + "\r\n"), std::string::npos) << saved;
    EXPECT_NE(saved.find("File:Kitchen.xml\r\n"), std::string::npos) << saved;

    // The next dialog starts there; this import goes into the document, without undo.
    driver().expectFile(path);
    // This import takes its writer from the registered services, not from the test, so the result
    // is read back from the document.
    EXPECT_TRUE(ImportProjectFileIntoDocument());
    EXPECT_EQ("K-1", JobData().GetProjectID().bytes());
    std::string transcript;
    for (const std::string& line : driver().Transcript())
        transcript += line + "\n";
    // The searched text stops after the folder without a closing quote, so the default may go on
    // after it.
    EXPECT_NE(transcript.find("open file chooser \"Choose file to import:\" default \"" + folder), std::string::npos)
        << transcript;
}

}  // namespace
