#include "FileSizeLimit.h"
#include "HostFixture.h"

#include <cstring>

#include "sdk/IFileIdentifier.h"
#include "sdk/IXMLFile.h"
#include "sdk/IXMLFileIOBuffer.h"
#include "sdk/NativePath.h"

namespace {

class TextBuffer : public IXMLFileIOBuffer {
public:
    explicit TextBuffer(std::string text = {}) : bytes(std::move(text)) {}
    int32_t GetDataSize(size_t& size) override { size = bytes.size(); return 0; }
    int32_t CopyDataInto(void* buffer, size_t size) override
    {
        std::memcpy(buffer, bytes.data(), std::min(size, bytes.size()));
        return 0;
    }
    int32_t SetData(const void* data, size_t count) override
    {
        bytes.append(static_cast<const char*>(data), count);
        return 0;
    }
    std::string bytes;
};

class HostXMLFileTest : public HostFixture {
protected:
    std::shared_ptr<IXMLFile> xml() { return QueryHostInterface<IXMLFile>(); }
    std::shared_ptr<IFileIdentifier> file(const std::filesystem::path& path)
    {
        auto id = QueryHostInterface<IFileIdentifier>();
        id->Set(NativePath::FromNative(path.string()));
        return id;
    }
};

}  // namespace

TEST_F(HostXMLFileTest, WritesAndReadsBackNamesValuesAttributesAndSystemCharacters)
{
    XMLElement root("Package");
    root.SetAttribute("name", "K\xFC" "che & <Bad> \"q\"");
    XMLElement& item = root.AddChild("item", "a\tb\r\nc");
    item.SetAttribute("language", "DEU");
    root.AddChild("empty");
    const auto path = userDir() / "out.xml";
    ASSERT_EQ(0, xml()->WriteFile(*file(path), root));
    const std::string text = ReadFileBytes(path);
    EXPECT_EQ(0u, text.find("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) << text;
    EXPECT_NE(std::string::npos, text.find("K\xC3\xBC" "che &amp; &lt;Bad&gt; &quot;q&quot;")) << text;

    XMLElement back;
    ASSERT_EQ(0, xml()->ReadFile(*file(path), back));
    EXPECT_EQ("Package", back.name.bytes());
    EXPECT_EQ("K\xFC" "che & <Bad> \"q\"", back.GetAttribute("name").bytes());
    ASSERT_EQ(2u, back.children.size());
    EXPECT_EQ("a\tb\r\nc", back.children[0].value.bytes());
    EXPECT_EQ("DEU", back.children[0].GetAttribute("language").bytes());
    EXPECT_TRUE(back.children[1].value.IsEmpty());
}

TEST_F(HostXMLFileTest, BuffersReadAndWriteTheSameDocument)
{
    TextBuffer out;
    XMLElement root("r");
    root.AddChild("node").AddChild("id", "7");
    ASSERT_EQ(0, xml()->WriteBuffer(out, root));
    TextBuffer in(out.bytes);
    XMLElement back;
    ASSERT_EQ(0, xml()->ReadBuffer(in, back));
    ASSERT_EQ(1u, back.children.size());
    EXPECT_EQ("7", back.children[0].children[0].value.bytes());
}

TEST_F(HostXMLFileTest, RefusesWhatIsNoDocumentAndLoadsNoExternalEntity)
{
    const auto secret = userDir() / "secret.txt";
    WriteFileBytes(secret, "TOPSECRET");
    const std::string external = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY x SYSTEM \"file://" +
                                 secret.string() + "\">]><r>&x;</r>";
    const std::string laughs = "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY a \"aaaaaaaaaa\">"
                               "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                               "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                               "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
                               "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">]><r>&e;</r>";
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true}, {"not xml", true}, {"<r><a></r>", true}, {"<html><body>404</body>", true},
        {external, false}, {laughs, true}};
    for (const auto& [text, mustFail] : cases) {
        TextBuffer in(text);
        XMLElement root;
        const int result = xml()->ReadBuffer(in, root);
        EXPECT_TRUE(result != 0 || root.value.Find("TOPSECRET") == TXString::npos) << text;
        if (mustFail) {
            EXPECT_NE(0, result) << text;
        }
    }
    XMLElement root;
    EXPECT_NE(0, xml()->ReadFile(*file(userDir() / "missing.xml"), root));
}

TEST_F(HostXMLFileTest, AFailedWriteKeepsTheOldFile)
{
    const auto path = userDir() / "keep.xml";
    WriteFileBytes(path, "<old/>");
    const auto before = FolderSnapshot(userDir());
    // As on a full disk: the write of the new text fails.
    EXPECT_EQ(1, RunWithFileSizeLimit(0, [&] { return xml()->WriteFile(*file(path), XMLElement("new")) != 0; }));
    EXPECT_EQ(before, FolderSnapshot(userDir()));
}
