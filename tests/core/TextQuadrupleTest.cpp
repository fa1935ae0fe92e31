// Material texts of several objects merged into the one record a pane shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/text/TextQuadruple.h"

namespace {

TextQuadruple Q(const char* a, const char* b, const char* c = "", const char* d = "")
{
    TextQuadruple q;
    q.texts = {a, b, c, d};
    return q;
}

std::vector<std::string> Texts(const TextQuadruple& q)
{
    std::vector<std::string> out;
    for (const TXString& t : q.texts)
        out.push_back(t.c_str());
    return out;
}

TEST(TextQuadrupleTest, MergingShowsTheSharedTextOrTheMixedMark)
{
    using Texts4 = std::vector<std::string>;
    struct Case { std::vector<TextQuadruple> records; Texts4 merged; };
    const Case cases[] = {
        {{Q("Oak", "Beech", "", "x")}, {"Oak", "Beech", "", "x"}},
        {{Q("Oak", "Beech"), Q("oak", "Oak"), Q("OAK", "Beech")}, {"Oak", "---", "", ""}},
        // An empty text differs from any other; the first record's spelling of a shared text is kept.
        {{Q("", "A", "B", ""), Q("Pine", "a", "B", "C")}, {"---", "A", "B", "---"}},
        {{Q("---", "A"), Q("---", "A")}, {"---", "A", "", ""}},
    };
    for (const Case& c : cases) {
        TextQuadrupleList list;
        for (const TextQuadruple& r : c.records)
            list.Append(r);
        TextQuadruple target = Q("stale", "stale", "stale", "stale");
        list.MergeInto(target);
        EXPECT_EQ(c.merged, Texts(target)) << c.records.size() << " records";
    }
    TextQuadruple untouched = Q("keep", "keep");
    TextQuadrupleList().MergeInto(untouched);
    EXPECT_EQ((Texts4{"keep", "keep", "", ""}), Texts(untouched)) << "an empty list changes nothing";
}

TEST(TextQuadrupleTest, ListsOwnTheirRecords)
{
    TextQuadrupleList list;
    EXPECT_EQ(nullptr, list.PopLast());
    list.Append(Q("a", "b"));
    list.Append(Q("c", "d"));
    TextQuadrupleList copy(list);
    const std::unique_ptr<TextQuadruple> last = list.PopLast();
    ASSERT_NE(nullptr, last);
    EXPECT_EQ("c", std::string(last->texts[0].c_str()));
    EXPECT_EQ(1, list.GetCount());
    ASSERT_EQ(2, copy.GetCount()) << "the copy holds records of its own";
    EXPECT_EQ("d", std::string(copy.GetAt(1).texts[1].c_str()));
    copy = list;
    EXPECT_EQ(1, copy.GetCount());
    copy.DeleteAll();
    EXPECT_TRUE(copy.IsEmpty());

    TextQuadruple shown = Q("---", "Oak", "---", "-");
    TextQuadrupleList::FillPlaceholders(Q("1", "2", "3", "4"), shown);
    EXPECT_EQ((std::vector<std::string>{"1", "Oak", "3", "-"}), Texts(shown));
}

TEST(TextQuadrupleTest, IndexedTextsAnswerTheCurrentOne)
{
    IndexedTextList list;
    list.SetTexts(TXStringArray{"Oak", "Beech"});
    EXPECT_EQ("Oak", std::string(list.GetCurrentText().c_str()));
    list.SetIndex(1);
    EXPECT_EQ(1, list.GetIndex());
    EXPECT_EQ("Beech", std::string(list.GetCurrentText().c_str()));
    for (int16_t outside : {int16_t(2), int16_t(-1)}) {
        list.SetIndex(outside);
        EXPECT_TRUE(list.GetCurrentText().IsEmpty()) << outside;
    }
    TXStringArray out;
    list.GetTexts(out);
    EXPECT_EQ((TXStringArray{"Oak", "Beech"}), out);
}

}  // namespace
