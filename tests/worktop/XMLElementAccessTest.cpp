/*
 * Checks the helpers that write, read and search XML elements, raise XML errors and load a
 * document from a file. Missing input has a plain answer: the readers return false or 0 for a null
 * element, and a search that finds nothing returns null, so a search result can go straight into a
 * reader. The file test loads through a subclass that counts the hand-overs to the parser, which
 * shows whether a file was refused before or after that point.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostFixture.h"
#include "host/xml/HostXMLFile.h"
#include "sdk/IXMLFile.h"
#include "sdk/IXMLFileIOBuffer.h"
#include "sdk/NativePath.h"
#include "shop/XMLElementAccess.h"

namespace {

// Records what the loader hands over and reads it with the host's parser.
class RecordingXMLFile : public HostXMLFile {
public:
    // Counts before parsing, so that a document the parser refuses counts as well; the base class
    // then does the real reading.
    int ReadBuffer(IXMLFileIOBuffer& buffer, XMLElement& root) override
    {
        ++calls;
        buffer.GetDataSize(handedSize);
        return HostXMLFile::ReadBuffer(buffer, root);
    }
    int calls = 0;
    // Starts at a value other than 0, so that the 0 handed over for an empty file can be told from
    // no call at all.
    size_t handedSize = 99;
};

class XMLElementAccessTest : public HostFixture {
protected:
    TXString PathOf(const std::filesystem::path& p) { return NativePath::FromNative(p.string()); }
};

XMLElement Element(const char* value)
{
    XMLElement e("x", value);
    return e;
}

TEST(XMLElementAccess, WritingChildren)
{
    XMLElement root("root");
    WriteChildText(root, "empty", "");
    // An empty text is dropped, but 0 and false are values and are written, which leaves four
    // children below.
    EXPECT_TRUE(root.children.empty()) << "an empty text writes nothing";
    WriteChildInt(root, "count", 0);
    WriteChildReal(root, "width", 2.5);
    WriteChildBool(root, "open", false);
    WriteChildText(root, "name", "Oak");
    ASSERT_EQ(4u, root.children.size());
    const char* expected[][2] = {{"count", "0"}, {"width", "2.500000"}, {"open", "false"}, {"name", "Oak"}};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i][0], root.children[i].name.bytes());
        EXPECT_EQ(expected[i][1], root.children[i].value.bytes());
    }
}

TEST(XMLElementAccess, ReadingValues)
{
    // "yes" and "true" count in upper or lower case, but "1" is not true. As an integer 12.75 is
    // cut to 12, and a number above the range stops at INT32_MAX.
    struct Case {
        const char* value;
        bool asBool;
        int32_t asInt;
        double asReal;
    } cases[] = {
        {"yes", true, 0, 0},       {"Yes", true, 0, 0},         {"TRUE", true, 0, 0},
        {"1", false, 1, 1},        {"no", false, 0, 0},         {"12.75", false, 12, 12.75},
        {"-3", false, -3, -3},     {"99999999999", false, INT32_MAX, 99999999999.0},
    };
    for (const Case& c : cases) {
        const XMLElement e = Element(c.value);
        EXPECT_EQ(c.asBool, ReadBool(&e)) << c.value;
        EXPECT_EQ(c.asInt, ReadInt(&e)) << c.value;
        EXPECT_DOUBLE_EQ(c.asReal, ReadReal(&e)) << c.value;
    }
    EXPECT_FALSE(ReadBool(nullptr));
    EXPECT_EQ(0, ReadInt(nullptr));
    EXPECT_EQ(0.0, ReadReal(nullptr));

    XMLElement e("x");
    e.SetAttribute("visible", "Yes");
    e.SetAttribute("locked", "1");
    EXPECT_TRUE(ReadBoolAttribute(&e, "visible"));
    EXPECT_FALSE(ReadBoolAttribute(&e, "locked"));
    EXPECT_FALSE(ReadBoolAttribute(&e, "missing"));
    EXPECT_FALSE(ReadBoolAttribute(nullptr, "visible"));
}

TEST(XMLElementAccess, ExceptionsAndTheirMessages)
{
    // Built from a name, the exception has code 0; built from a number, its message is that
    // number.
    EXPECT_EQ("Unknown node <foo>", XMLException(TXString("foo")).GetMessage().bytes());
    EXPECT_EQ("5", XMLException(5).GetMessage().bytes());
    EXPECT_EQ(0, XMLException(TXString("foo")).GetCode());
    const XMLElement e("x");
    try {
        // The null element wins over the code passed in: 1 comes out, not 7.
        ThrowElementError(nullptr, 7);
        FAIL();
    } catch (const XMLException& x) {
        EXPECT_EQ(1, x.GetCode()) << "no element";
    }
    try {
        ThrowElementError(&e, 7);
        FAIL();
    } catch (const XMLException& x) {
        EXPECT_EQ(7, x.GetCode());
    }
    try {
        ThrowFileError(3);
        FAIL();
    } catch (const std::exception& x) {
        EXPECT_STREQ("3", x.what());
    }
}

TEST(XMLElementAccess, FindChildElementByNameAndAttribute)
{
    XMLElement root("root");
    root.AddChild("item").SetAttribute("id", "1");
    root.AddChild("Item").SetAttribute("id", "2");
    root.AddChild("other").SetAttribute("id", "3");
    EXPECT_EQ(&root.children[0], FindChildElement(&root, "ITEM"));
    // The case of the attribute name does not matter either. The first child has the right name
    // but id 1, so the search goes on to the second.
    EXPECT_EQ(&root.children[1], FindChildElement(&root, "item", "ID", "2"));
    EXPECT_EQ(&root.children[0], FindChildElement(&root, "item", "id", "")) << "an empty value matches any";
    // An id of 3 exists, but on "other": name and attribute must match on the same child.
    EXPECT_EQ(nullptr, FindChildElement(&root, "item", "id", "3"));
    EXPECT_EQ(nullptr, FindChildElement(&root, "none"));
    EXPECT_EQ(nullptr, FindChildElement(&root.children[2], "item")) << "no children";
    EXPECT_EQ(nullptr, FindChildElement(nullptr, "item"));
}

TEST_F(XMLElementAccessTest, LoadingFromFiles)
{
    const std::filesystem::path folder = userDir() / "xml";
    WriteFileBytes(folder / "empty.xml", "");
    WriteFileBytes(folder / "doc.xml", "<install><package name=\"A\">yes</package></install>");
    WriteFileBytes(folder / "broken.xml", "<install>");

    RecordingXMLFile xml;
    XMLElement root;
    EXPECT_FALSE(LoadXMLFromFile(xml, PathOf(folder / "missing.xml"), root));
    EXPECT_EQ(0, xml.calls) << "nothing handed over for a missing file";

    // Unlike the missing file, the empty one is still handed over, with size 0, and is refused
    // after that.
    EXPECT_FALSE(LoadXMLFromFile(xml, PathOf(folder / "empty.xml"), root)) << "an empty file is no document";
    EXPECT_EQ(1, xml.calls);
    EXPECT_EQ(0u, xml.handedSize);

    EXPECT_FALSE(LoadXMLFromFile(xml, PathOf(folder / "broken.xml"), root));

    ASSERT_TRUE(LoadXMLFromFile(xml, PathOf(folder / "doc.xml"), root));
    const XMLElement* package = FindChildElement(&root, "package", "name", "A");
    ASSERT_NE(nullptr, package);
    EXPECT_TRUE(ReadBool(package));

    // Too large to read into memory: refused before anything is read.
    const std::filesystem::path big = folder / "big.xml";
    WriteFileBytes(big, "<a/>");
    // One byte over the limit. The file is only stretched to that size, so the test need not write
    // the content, and the unchanged call count shows that nothing was handed over.
    std::filesystem::resize_file(big, kMaxXMLFileSize + 1);
    const int before = xml.calls;
    EXPECT_FALSE(LoadXMLFromFile(xml, PathOf(big), root));
    EXPECT_EQ(before, xml.calls);
    std::filesystem::remove(big);
}

}  // namespace
