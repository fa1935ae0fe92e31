#include "FileSizeLimit.h"
#include "HostFixture.h"

#include <algorithm>
#include <cstring>
#include <ctime>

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
        // A document type read is told to the caller, who may refuse it.
        EXPECT_TRUE(result != 0 || root.asRead.declaresType) << text;
    }
    XMLElement root;
    EXPECT_NE(0, xml()->ReadFile(*file(userDir() / "missing.xml"), root));
    TextBuffer plain("<r/>");
    ASSERT_EQ(0, xml()->ReadBuffer(plain, root));
    EXPECT_FALSE(root.asRead.declaresType);
}

namespace {

std::string Repeated(const std::string& text, size_t times)
{
    std::string out;
    for (size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

std::string Nested(size_t depth, bool closed = true)
{
    return Repeated("<a>", depth) + (closed ? Repeated("</a>", depth) : std::string());
}

// A document whose type gives every element `e` a default attribute of `length` characters.
std::string Defaulted(size_t length, size_t elements)
{
    return "<!DOCTYPE r [<!ATTLIST e d CDATA \"" + std::string(length, 'd') + "\">]><r>" + Repeated("<e/>", elements) +
           "</r>";
}

std::string WithEntity(size_t length, const std::string& body)
{
    return "<!DOCTYPE r [<!ENTITY x \"" + std::string(length, 'x') + "\">]>" + body;
}

}  // namespace

TEST_F(HostXMLFileTest, DeepDocumentsAndExpandingEntitiesAreRefusedWhileRead)
{
    const size_t depth = kXMLMaxDepth;
    const struct {
        const char* what;
        std::string text;
        int result;
    } cases[] = {
        {"as deep as the bound", Nested(depth), 0},
        {"one level deeper", Nested(depth + 1), kXMLReadTooDeep},
        {"100,000 levels never closed", Nested(100000, false), kXMLReadTooDeep},
        {"many empty siblings", "<r>" + Repeated("<e/>", depth * 4) + "</r>", 0},
        {"an entity as long as the bound", WithEntity(kXMLMaxEntityText, "<r>&x;</r>"), 0},
        {"an entity one character longer", WithEntity(kXMLMaxEntityText + 1, "<r/>"), kXMLReadEntityTooLong},
        {"a parameter entity one character longer",
         "<!DOCTYPE r [<!ENTITY % p \"" + std::string(kXMLMaxEntityText + 1, 'p') + "\">]><r/>", kXMLReadEntityTooLong},
        {"the longest entity 999 times in an attribute",
         WithEntity(kXMLMaxEntityText, "<r a=\"" + Repeated("&x;", 999) + "\"/>"), 0},
        {"defaults within what may be added", Defaulted(1024, 1024), 0},
        {"defaults just past it", Defaulted(1024, 1024 + 16), kXMLReadTooMuchAdded},
    };
    for (const auto& c : cases) {
        TextBuffer in(c.text);
        XMLElement root;
        EXPECT_EQ(c.result, xml()->ReadBuffer(in, root)) << c.what;
    }
    TextBuffer in(WithEntity(kXMLMaxEntityText, "<r a=\"&x;&x;\">&x;<b>&x;</b></r>"));
    XMLElement root;
    ASSERT_EQ(0, xml()->ReadBuffer(in, root));
    EXPECT_EQ(2 * kXMLMaxEntityText, root.GetAttribute("a").GetLength());
    EXPECT_EQ(kXMLMaxEntityText, root.value.GetLength());
    EXPECT_EQ("elements are nested deeper than 256 levels", XMLReadErrorText(kXMLReadTooDeep));
}

// A document of as many element names as elements (a DYNALOG polygon's vertices "Punkt1", "Punkt2", ...)
// reads in a time that grows with its size, not with its square: ten times the elements, about ten times
// the processor time, far from the hundred times a parser that pools the names in a table of fixed size
// takes.
TEST_F(HostXMLFileTest, ADocumentOfAsManyNamesAsElementsReadsInTimeLinearInItsSize)
{
    const auto document = [](int elements) {
        std::string text = "<Polygon>";
        for (int i = 1; i <= elements; ++i)
            text += "<Punkt" + std::to_string(i) + " X='" + std::to_string(i) + "' Y='" + std::to_string(i % 2) + "'/>";
        return text + "</Polygon>";
    };
    const auto secondsToRead = [&](const std::string& text, XMLElement& root, int runs) {
        double best = 1e9;
        for (int run = 0; run < runs; ++run) {
            TextBuffer in(text);
            const std::clock_t start = std::clock();
            EXPECT_EQ(0, xml()->ReadBuffer(in, root));
            best = std::min(best, double(std::clock() - start) / CLOCKS_PER_SEC);
        }
        return best;
    };
    XMLElement small, large;
    // The small one's best of three: a short time is the one the neighbours disturb.
    const double smallSeconds = secondsToRead(document(20000), small, 3);
    const double largeSeconds = secondsToRead(document(200000), large, 1);
    ASSERT_EQ(200000u, large.children.size());
    EXPECT_EQ("Punkt200000", large.children.back().name.bytes());
    EXPECT_EQ("200000", large.children.back().GetAttribute("X").bytes());
    EXPECT_EQ("1", large.children.front().GetAttribute("Y").bytes());
    EXPECT_LT(largeSeconds / 10, 4 * std::max(smallSeconds, 1e-3)) << smallSeconds << " s for 20,000, " << largeSeconds
                                                                    << " s for 200,000";
}

// The reader serves the parser's memory from chunks of its own and hands freed blocks out again: names,
// values and texts of every length, short and past what the chunks serve, attribute values that grow and
// shrink from one element to the next and entities expanded in them all read intact.
TEST_F(HostXMLFileTest, NamesValuesAndTextsOfEveryLengthReadIntact)
{
    const auto name = [](size_t length) { return "e" + std::string(length - 1, char('a' + length % 26)); };
    const auto value = [](size_t i) { return std::string(i * 37 % 701, char('A' + i % 26)); };
    std::string text = "<!DOCTYPE r [<!ENTITY x \"xy\">]><r>";
    constexpr size_t kElements = 400;
    for (size_t i = 1; i <= kElements; ++i)
        text += "<" + name(i) + " a=\"" + value(i) + "&x;\" b=\"" + value(kElements - i) + "\">" + std::string(i, 't') +
                "&x;</" + name(i) + ">";
    text += "<" + name(3) + " a=\"again\"/></r>";
    TextBuffer in(text);
    XMLElement root;
    ASSERT_EQ(0, xml()->ReadBuffer(in, root));
    ASSERT_EQ(kElements + 1, root.children.size());
    for (size_t i = 1; i <= kElements; ++i) {
        const XMLElement& e = root.children[i - 1];
        ASSERT_EQ(name(i), e.name.bytes()) << i;
        ASSERT_EQ(value(i) + "xy", e.GetAttribute("a").bytes()) << i;
        ASSERT_EQ(value(kElements - i), e.GetAttribute("b").bytes()) << i;
        ASSERT_EQ(std::string(i, 't') + "xy", e.value.bytes()) << i;
    }
    EXPECT_EQ(name(3), root.children.back().name.bytes());
    EXPECT_EQ("again", root.children.back().GetAttribute("a").bytes());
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

namespace {

// Names, values and attributes, as read and in the system set, of the whole tree.
std::string Dump(const XMLElement& e)
{
    std::string out = "<" + e.name.bytes() + "|" + e.asRead.name + " value=" + e.value.bytes() + "|" + e.asRead.value;
    for (size_t i = 0; i < e.attributes.size(); ++i)
        out += " " + e.attributes[i].first.bytes() + "=" + e.attributes[i].second.bytes();
    for (const auto& [key, value] : e.asRead.attributes)
        out += " " + key + "=" + value;
    out += ">";
    for (const XMLElement& child : e.children)
        out += Dump(child);
    return out + "</>";
}

}  // namespace

TEST_F(HostXMLFileTest, KeepsWhatTheSystemSetLacksAndConvertsOnlyForTheCaller)
{
    // U+03BB lambda, U+2603 snowman, U+2744 snowflake, U+540D U+524D a name in CJK, U+20AC euro (in the
    // system set), U+1F600 outside the BMP.
    const std::string lambda = "\xCE\xBB", snowman = "\xE2\x98\x83", flake = "\xE2\x9D\x84";
    const std::string cjk = "\xE5\x90\x8D\xE5\x89\x8D";
    const std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<r " + lambda + "=\"" + flake + "\" x=\"\xC3\xA9\">\n"
                                 "  <\xC3\xBC>\xE2\x82\xAC and " + snowman + " \xF0\x9F\x98\x80</\xC3\xBC>\n"
                                 "  <" + cjk + " k=\"v\">text</" + cjk + ">\n"
                                 "</r>\n";
    TextBuffer in(document);
    XMLElement root;
    ASSERT_EQ(0, xml()->ReadBuffer(in, root));
    // The caller sees the system set, with "?" for what it lacks.
    EXPECT_EQ("?", root.attributes[0].first.bytes());
    EXPECT_EQ("?", root.attributes[0].second.bytes());
    EXPECT_EQ("\xE9", root.GetAttribute("x").bytes());
    ASSERT_EQ(2u, root.children.size());
    EXPECT_EQ("\xFC", root.children[0].name.bytes());
    EXPECT_EQ("\x80 and ? ?", root.children[0].value.bytes());
    EXPECT_EQ("??", root.children[1].name.bytes());

    // Written back, the file is the one read, and reads into the same tree.
    const auto path = userDir() / "unicode.xml";
    ASSERT_EQ(0, xml()->WriteFile(*file(path), root));
    EXPECT_EQ(document, ReadFileBytes(path));
    XMLElement back;
    ASSERT_EQ(0, xml()->ReadFile(*file(path), back));
    EXPECT_EQ(Dump(root), Dump(back));

    // What a caller changes is written as changed; the rest keeps its characters.
    root.children[0].value = "neu \x80";
    root.SetAttribute("x", "\xE0");
    root.SetAttribute("added", "\xFC");
    root.children[1].name = "plain";
    TextBuffer out;
    ASSERT_EQ(0, xml()->WriteBuffer(out, root));
    EXPECT_EQ("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<r " + lambda + "=\"" + flake + "\" x=\"\xC3\xA0\" added=\"\xC3\xBC\">\n"
              "  <\xC3\xBC>neu \xE2\x82\xAC</\xC3\xBC>\n"
              "  <plain k=\"v\">text</plain>\n"
              "</r>\n",
              out.bytes);
}

TEST_F(HostXMLFileTest, DocumentsReadAreWrittenBackIntoTheSameTree)
{
    const std::vector<std::string> documents = {
        // Control characters only XML 1.1 carries, and its line ends kept as references.
        "<?xml version=\"1.1\"?><r a=\"&#1;&#x85;\">&#2;x&#x7F;&#x2028;&#x85;<c/></r>",
        // A name XML 1.1 allows and 1.0 does not (U+0487 in a name).
        "<?xml version=\"1.1\"?><a\xD2\x87 b=\"1\"/>",
        // Blank text of an element with children, from a character section.
        "<r><![CDATA[ \n ]]><c>x</c></r>",
        "<r>\xE2\x98\x83<c \xCE\xBB=\"\xE2\x98\x83\"/>tail</r>",
    };
    for (const std::string& document : documents) {
        TextBuffer in(document);
        XMLElement root;
        ASSERT_EQ(0, xml()->ReadBuffer(in, root)) << document;
        TextBuffer out;
        ASSERT_EQ(0, xml()->WriteBuffer(out, root));
        TextBuffer again(out.bytes);
        XMLElement back;
        ASSERT_EQ(0, xml()->ReadBuffer(again, back)) << out.bytes;
        EXPECT_EQ(Dump(root), Dump(back)) << out.bytes;
    }
}
