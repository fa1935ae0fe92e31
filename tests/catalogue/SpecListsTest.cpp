#include "SingletonsFixture.h"
#include "LoopbackHttpServer.h"

#include "catalogue/SpecLists.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "sdk/NativePath.h"
#include "shop/DownloadClient.h"

namespace {

std::string Nodes(const std::vector<std::pair<std::string, std::string>>& nodes)
{
    std::string xml = "<?xml version=\"1.0\"?><list>";
    for (const auto& [id, value] : nodes)
        xml += "<NODE>" + id + "<value>" + value + "</value></NODE>";
    return xml + "<other><id>5</id></other></list>";
}

LoopbackHttpServer::Reply Ok(std::string body)
{
    LoopbackHttpServer::Reply reply;
    reply.body = std::move(body);
    return reply;
}

std::vector<std::pair<long, std::string>> Entries(const SpecIdList& list)
{
    std::vector<std::pair<long, std::string>> out;
    for (int32_t i = 0; i < list.GetCount(); ++i)
        out.emplace_back(list.GetKeyAt(i), list.GetValueAt(i).bytes());
    return out;
}

class SpecListsTest : public SingletonsFixture {
protected:
    void SetUp() override
    {
        SingletonsFixture::SetUp();
        fLimits = GetDownloadLimits();
        GetDownloadLimits().timeoutSeconds = 1;
        SetSpecServerAddress(TXString(server.Address()));
    }
    void TearDown() override
    {
        SetSpecServerAddress(TXString());
        GetDownloadLimits() = fLimits;
        SingletonsFixture::TearDown();
    }

    LoopbackHttpServer server;
    DownloadLimits fLimits;
};

using Fallback = std::vector<std::pair<long, std::string>>;
const Fallback kTypes = {{1, "Herde"}, {2, "Oefen"}, {3, "Kochfelder"}, {4, "Blumen"}};
const Fallback kSuppliers = {{99, "Miele"}, {88, "AEG"}, {77, "Franke"}, {66, "morvane"}};

}  // namespace

TEST_F(SpecListsTest, ReadsNodesInOrderWithRepeatedAndMissingIds)
{
    server.Set("/upload/specs/symboltypes_DEU.xml",
               Ok(Nodes({{"<id>7</id>", "Sp\xC3\xBCle"}, {"<id>7</id>", "Zweite"}, {"", "Ohne"},
                         {"<id>x</id>", "Keine Zahl"}})));
    SpecIdList types;
    GetSymbolTypes(types, "DEU");
    EXPECT_EQ((Fallback{{7, "Sp\xFCle"}, {7, "Zweite"}, {0, "Ohne"}, {0, "Keine Zahl"}}), Entries(types));
    TXString first;
    ASSERT_TRUE(types.Lookup(7, first));
    EXPECT_EQ("Sp\xFCle", first.bytes());
    EXPECT_EQ("HEAD /upload/specs/symboltypes_DEU.xml HTTP/1.1", server.Requests().at(0));
    EXPECT_EQ("GET /upload/specs/symboltypes_DEU.xml HTTP/1.1", server.Requests().at(1));
}

TEST_F(SpecListsTest, EveryFailedFetchEndsInTheFallback)
{
    LoopbackHttpServer::Reply gone = Ok(Nodes({{"<id>1</id>", "never read"}}));
    gone.statusLine = "HTTP/1.1 404 Not Found";
    LoopbackHttpServer::Reply silent;
    silent.silent = true;
    // An error page that is itself a well-formed list, and a list cut short of its announced length.
    LoopbackHttpServer::Reply failed = Ok(Nodes({{"<id>1</id>", "error page"}}));
    failed.statusLine = "HTTP/1.1 500 Internal Server Error";
    LoopbackHttpServer::Reply cut = Ok(Nodes({{"<id>1</id>", "cut"}}));
    cut.announcedLength = static_cast<long long>(cut.body.size()) + 100;
    const struct {
        const char* name;
        LoopbackHttpServer::Reply reply;
        const char* logged;  // the run log's note; null for none
    } cases[] = {
        {"404 header", gone, nullptr},
        {"no XML", Ok("<html>oops"), nullptr},
        {"no node", Ok("<list><item/></list>"), nullptr},
        {"silent", silent, "could not be downloaded: "},
        {"500 page", failed, "could not be downloaded: the server answered status 500"},
        {"cut short", cut, "could not be downloaded: the reply was cut short"},
    };
    for (const auto& c : cases) {
        server.Set("/upload/specs/suppliers_ENG.xml", c.reply);
        const int32_t entriesBefore = LWLogger::Instance().CountEntries();
        SpecIdList suppliers;
        GetSuppliers(suppliers, "ENG");
        EXPECT_EQ(kSuppliers, Entries(suppliers)) << c.name;
        const int32_t entries = LWLogger::Instance().CountEntries();
        if (!c.logged) {
            EXPECT_EQ(entriesBefore, entries) << c.name;
            continue;
        }
        ASSERT_EQ(entriesBefore + 1, entries) << c.name;
        const std::string note = LWLogger::Instance().GetEntry(size_t(entries - 1)).GetText().bytes();
        EXPECT_EQ(0u, note.find("Spec list <" + server.Address() + "/upload/specs/suppliers_ENG.xml>")) << note;
        EXPECT_NE(std::string::npos, note.find(c.logged)) << note;
    }
}

TEST_F(SpecListsTest, WithoutAServerTheFallbacksServe)
{
    SetSpecServerAddress(TXString());
    TXStringArray languages;
    GetLanguages(languages);
    EXPECT_EQ((TXStringArray{"DEU", "ENG"}), languages);
    SpecIdList types, suppliers;
    GetSymbolTypes(types, "DEU");
    GetSuppliers(suppliers, "DEU");
    EXPECT_EQ(kTypes, Entries(types));
    EXPECT_EQ(kSuppliers, Entries(suppliers));
    EXPECT_TRUE(server.Requests().empty());

    const std::vector<std::pair<long, std::string>> headers = {
        {1, "ID\t1_A1\t1_A2\t1_A3\t1_A4\r\n"},
        {3, "ID\t3_A1\t3_A2\t3_A3\t3_A4\t3_A5\t3_A6\t3_A7\t3_A8\r\n"},
        {5, "ID\r\n"}};
    for (const auto& [type, header] : headers) {
        AttributeSpec spec(type, "DEU");
        spec.Load();
        TXString text;
        spec.AppendHeader(text);
        EXPECT_EQ(header, text.bytes()) << type;
    }
}

TEST_F(SpecListsTest, AttributeLabelsArePositionsAndLanguagesIgnoreIds)
{
    server.Set("/upload/specs/attributes/12/spec_ENG.xml",
               Ok(Nodes({{"<id>0</id>", "Width"}, {"<id>2</id>", "Depth"}, {"<id>1</id>", "Height"}})));
    server.Set("/upload/specs/languages.xml", Ok(Nodes({{"<id>9</id>", "FRA"}, {"<id>9</id>", "ITA"}})));
    AttributeSpec spec(12, "ENG");
    spec.Load();
    EXPECT_EQ("Width", spec.GetLabel(0).bytes());
    EXPECT_EQ("Height", spec.GetLabel(1).bytes());
    EXPECT_TRUE(spec.GetLabel(3).IsEmpty());
    TXString header;
    spec.AppendHeader(header);
    EXPECT_EQ("ID\tWidth\tHeight\tDepth\r\n", header.bytes());
    TXStringArray languages;
    GetLanguages(languages);
    EXPECT_EQ((TXStringArray{"FRA", "ITA"}), languages);
}

TEST_F(SpecListsTest, WithoutAnAddressSetTheSettingNamesTheServer)
{
    SetSpecServerAddress(TXString());
    ResetProgramFolders();
    SetUpProgramFolders();
    WriteFileBytes(NativePath::ToNative(GetConfigurationsFilePath("Miscellaneous.txt")),
                   "ShopServer:https://shop.example.com/\r\nSpecServer: " + server.Address() + "/\r\n");
    server.Set("/upload/specs/suppliers_DEU.xml", Ok(Nodes({{"<id>5</id>", "Holm &amp; Sohn"}})));
    server.Set("/upload/specs/attributes/5/spec_DEU.xml", Ok(Nodes({{"<id>0</id>", "Breite"}})));
    SpecIdList suppliers;
    GetSuppliers(suppliers, "DEU");
    AttributeSpec spec(5, "DEU");
    spec.Load();
    ReleaseProgramFolders();
    EXPECT_EQ((Fallback{{5, "Holm & Sohn"}}), Entries(suppliers));
    EXPECT_EQ("Breite", spec.GetLabel(0).bytes());
    ASSERT_EQ(4u, server.Requests().size());
    EXPECT_EQ("GET /upload/specs/suppliers_DEU.xml HTTP/1.1", server.Requests().at(1));
    EXPECT_EQ("GET /upload/specs/attributes/5/spec_DEU.xml HTTP/1.1", server.Requests().at(3));
}

TEST(FixedSpecListsTest, FlavoursKindsAndUnits)
{
    SpecIdList flavours;
    GetFlavours(flavours);
    EXPECT_EQ((Fallback{{1, "Frontinsertable"}, {2, "Countertopinsertable"}, {3, "Generic plankett"}}),
              Entries(flavours));
    TXStringArray kinds, units;
    GetResourceKinds(kinds);
    GetUnits(units);
    EXPECT_EQ((TXStringArray{"Symbols", "Textures", "Hatches", "Worksheets"}), kinds);
    ASSERT_EQ(15u, units.GetSize());
    EXPECT_EQ("min", units[14].bytes());
}
