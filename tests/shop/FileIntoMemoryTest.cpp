// A shop file read whole into memory before its XML is parsed: what comes back of files around the size
// limit, of an empty file and of one that is not there.

#include "HostFixture.h"

#include <filesystem>
#include <string>
#include <vector>

#include "sdk/NativePath.h"
#include "shop/XMLElementAccess.h"

namespace {

class FileIntoMemoryTest : public HostFixture {};

TEST_F(FileIntoMemoryTest, FilesUpToTheLimitComeBackWholeLargerOnesNotAtAll)
{
    const std::filesystem::path file = userDir() / "shop" / "orders.xml";
    const std::string head = "<orders/>";
    struct Case {
        uint64_t size;  // on disk, the head then zero bytes; 0: no file at all
        bool exists;
        bool read;
    };
    const Case cases[] = {
        {0, false, false},
        {0, true, true},
        {head.size(), true, true},
        {kMaxXMLFileSize - 1, true, true},
        {kMaxXMLFileSize, true, true},
        {kMaxXMLFileSize + 1, true, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file);
        if (c.exists) {
            WriteFileBytes(file, c.size == 0 ? std::string() : head);
            std::filesystem::resize_file(file, c.size);
        }
        std::vector<char> bytes = {'x'};
        EXPECT_EQ(c.read, LoadFileIntoMemory(NativePath::FromNative(file.string()), bytes)) << c.size;
        EXPECT_EQ(c.read ? c.size : 0u, bytes.size()) << c.size << ": what was there before is gone";
        if (c.read && c.size > 0) {
            std::string expected(c.size, '\0');
            expected.replace(0, head.size(), head);
            EXPECT_TRUE(expected == std::string(bytes.begin(), bytes.end())) << c.size << ": the bytes as on disk";
        }
    }
    std::filesystem::remove(file);
}

}  // namespace
