// Plain text on the clipboard: the block with its NUL, a buffer too small, an empty clipboard.

#include <gtest/gtest.h>

#include <cstring>

#include "HostFixture.h"
#include "core/files/Clipboard.h"

namespace {

class ClipboardTest : public HostFixture {};

TEST_F(ClipboardTest, TextGoesAsBlockWithItsNul)
{
    struct Case {
        const char* text;
        size_t block;
    };
    // Windows-1252 text: the e acute is one byte to the library, two on the host.
    for (const Case& c : {Case{"Side 720", 9}, Case{"", 1}, Case{"caf\xE9", 5}}) {
        ASSERT_EQ(SetClipboardText(c.text), 1);
        size_t size = 0;
        ASSERT_EQ(GetClipboardTextSize(size), 1);
        EXPECT_EQ(size, c.block) << c.text;
        char buffer[32];
        std::memset(buffer, 'x', sizeof buffer);
        ASSERT_EQ(GetClipboardText(buffer, sizeof buffer), 1);
        EXPECT_STREQ(buffer, c.text);
    }
    EXPECT_EQ(env().clipboardBlock, std::string("caf\xC3\xA9", 6));
    EXPECT_EQ(env().clipboardPuts.size(), 3u);
}

TEST_F(ClipboardTest, SmallBufferTakesSizeLessOneAndNul)
{
    SetClipboardText("0123456789");
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    ASSERT_EQ(GetClipboardText(buffer, 5), 1);
    EXPECT_STREQ(buffer, "0123");
    EXPECT_EQ(buffer[5], 'x');
    // A size of 0 writes nothing.
    ASSERT_EQ(GetClipboardText(buffer, 0), 1);
    EXPECT_STREQ(buffer, "0123");
}

TEST_F(ClipboardTest, NoPlainTextAnswersZero)
{
    env().clipboardBlock.clear();
    char buffer[4] = "abc";
    size_t size = 7;
    EXPECT_EQ(GetClipboardText(buffer, sizeof buffer), 0);
    EXPECT_EQ(GetClipboardTextSize(size), 0);
    EXPECT_STREQ(buffer, "abc");
    EXPECT_EQ(size, 7u);
}

}  // namespace
