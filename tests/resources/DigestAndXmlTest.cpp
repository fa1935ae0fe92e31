/*
 * Checks MD5 digests of texts and files, and the buffer that exchanges XML text with the host. The
 * text digest is held against known vectors first; the file digest is then compared with the text
 * digest, so it rests on that result. The buffer tests follow a text both ways, out through
 * CopyDataInto and in through SetData.
 */
#include "HostFixture.h"

#include <cstring>

#include "core/text/CStringXMLData.h"
#include "core/text/MD5Digest.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/NativePath.h"

namespace {

using DigestTest = HostFixture;

TEST(MD5, TestVectorsOfTheRfc)
{
    const struct {
        const char* text;
        const char* digest;
    } vectors[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& v : vectors)
        EXPECT_EQ(v.digest, MD5HexDigest(v.text).bytes()) << '"' << v.text << '"';
    // The explicit length of 7 keeps the NUL inside the string. The expected digest is the one of
    // "abc" alone.
    TXString withNul(std::string("abc\0def", 7));
    EXPECT_EQ("900150983cd24fb0d6963f7d28e17f72", MD5HexDigest(withNul).bytes()) << "the text ends at its NUL";
    TXString appended = "x:";
    // Init followed directly by Final gives the digest of no data. The hex digits must be added
    // behind the "x:" already there.
    MD5Context c;
    MD5Init(c);
    MD5Final(c);
    AppendDigestHex(c.digest, appended);
    EXPECT_EQ("x:d41d8cd98f00b204e9800998ecf8427e", appended.bytes());
}

TEST_F(DigestTest, FileDigestsEqualTextDigestsAcrossTheBlockSize)
{
    auto file = QueryHostInterface<IFileIdentifier>();
    // MD5 works in blocks of 64 bytes. At 63 the padding spills into a second block, 1024 fills
    // whole blocks, and 1025 leaves one byte over.
    for (size_t size : {size_t(0), size_t(63), size_t(1024), size_t(1025), size_t(3000)}) {
        std::string bytes;
        // Letters only: a NUL would end the text digest early and the two could not match.
        for (size_t i = 0; i < size; ++i)
            bytes += char('a' + i % 26);
        const auto path = userDir() / ("f" + std::to_string(size));
        WriteFileBytes(path, bytes);
        ASSERT_TRUE(file->Set(NativePath::FromNative(path.string())));
        EXPECT_EQ(MD5HexDigest(TXString(bytes)).bytes(), MD5FileDigest(*file).bytes()) << size;
    }
    // A missing file gives an empty string, unlike an empty file, which has a digest.
    file->Set(NativePath::FromNative((userDir() / "missing.bin").string()));
    EXPECT_EQ("", MD5FileDigest(*file).bytes());
}

std::string Copied(CStringXMLData& data, size_t bufferSize)
{
    // The '#' filling shows how far the copy wrote, and the four extra bytes reveal any write past
    // the given size.
    std::string buffer(bufferSize + 4, '#');
    EXPECT_EQ(0, data.CopyDataInto(buffer.data(), bufferSize));
    return buffer;
}

TEST(XMLTextBuffer, LeadingWhiteSpaceNeverReachesTheHost)
{
    CStringXMLData read(TXString("\r\n  \t<?xml version=\"1.0\"?><a/>"));
    size_t size = 0;
    EXPECT_EQ(0, read.GetDataSize(size));
    EXPECT_EQ(std::strlen("<?xml version=\"1.0\"?><a/>"), size);
    EXPECT_EQ("<?xml####", Copied(read, 5)) << "only the buffer's size, no NUL";
    EXPECT_EQ(std::string("<?xml version=\"1.0\"?><a/>####"), Copied(read, 100).substr(0, size + 4));

    CStringXMLData written;
    // Pieces are joined in order, and the blanks before the first one are dropped: of its 8 bytes
    // 6 remain.
    EXPECT_EQ(0, written.SetData("  <root>", 8));
    EXPECT_EQ(0, written.SetData("</root>", 7));
    EXPECT_EQ("<root></root>", written.GetText().bytes());

    CStringXMLData blank(TXString(" \t\r\n "));
    EXPECT_TRUE(blank.GetText().IsEmpty());
    // SetText keeps leading blanks, unlike the constructor and SetData.
    blank.SetText("  kept as given");
    EXPECT_EQ("  kept as given", blank.GetText().bytes());
    CStringXMLData empty;
    EXPECT_EQ(0, empty.SetData("", 0));
    EXPECT_TRUE(empty.GetText().IsEmpty());
}

}  // namespace
