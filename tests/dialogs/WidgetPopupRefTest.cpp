#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.h"
#include "dialogs/WidgetPopupRef.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IPluginObjectEvents.h"

namespace {

class FakePopup : public IWidgetDataPopup {
public:
    TXString GetText() override { return "text"; }
    void SetNumber(int32_t value) override { number = value; }
    void Clear() override { entries.clear(); }
    IWidgetDataPopup* AsPopup() override { return this; }
    bool AddEntry(const TXString& id, const TXString& text) override
    {
        entries.emplace_back(id.c_str(), text.c_str());
        return true;
    }
    size_t GetCount() override { return entries.size(); }
    bool GetEntry(size_t index, TXString& id, TXString& text) override
    {
        if (index >= GetCount())
            return false;
        id = entries[index].first;
        text = entries[index].second;
        return true;
    }
    bool MarkEntry(size_t index, const TXString& id, bool flag) override
    {
        marked.push_back(std::to_string(index) + ":" + id.c_str() + (flag ? "+" : "-"));
        return true;
    }
    std::vector<std::pair<std::string, std::string>> entries;
    std::vector<std::string> marked;
    int32_t number = 0;
};

struct OtherData : IWidgetData {};

class Widgets : public IWidgetProvider {
public:
    WidgetDefinition* GetWidgetByID(int32_t id) override
    {
        auto it = data.find(id);
        if (it == data.end())
            return nullptr;
        found.id = id;
        found.data = it->second;
        return &found;
    }
    int32_t AddParameterWidget(int32_t, const TXString&) override { return 1; }
    int32_t AddWidget(int16_t, int32_t, const TXString&) override { return 1; }
    TXString GetButtonText(int32_t) override { return TXString(); }
    std::map<int32_t, IWidgetData*> data;
    WidgetDefinition found;
};

std::vector<std::string> Values(FakePopup& popup)
{
    std::vector<std::string> values;
    for (const auto& e : popup.entries)
        values.push_back(e.second);
    return values;
}

}  // namespace

using WidgetPopupRefTest = HostFixture;

TEST_F(WidgetPopupRefTest, FindsOnlyPopupsAndFillsThem)
{
    FakePopup popup;
    OtherData other;
    Widgets widgets;
    widgets.data = {{1, &popup}, {2, &other}};

    for (int32_t id : {2, 3}) {
        WidgetPopupRef ref;
        ref.FindInProvider(id, &widgets);
        EXPECT_FALSE(ref.IsSet());
        EXPECT_FALSE(ref.IsEmpty());  // no popup: not empty either
        ref.FillWithTexts(TXStringArray{"A"});
        ref.AddText("B");
    }
    EXPECT_TRUE(popup.entries.empty());

    WidgetPopupRef ref;
    ref.FindInWidgets(1, &widgets);
    ASSERT_TRUE(ref.IsSet());
    EXPECT_TRUE(ref.IsEmpty());
    PopupEntryIDGenerator numbers;
    ref.FillWithIds(TXStringArray{"a", "b", "c"}, numbers);
    EXPECT_EQ(popup.entries, (std::vector<std::pair<std::string, std::string>>{{"0", "a"}, {"1", "b"}, {"2", "c"}}));
    MyPopupEntryIDGenerator texts;
    ref.FillWithIds(TXStringArray{"a", "b"}, texts);
    EXPECT_EQ(popup.entries[1].first, "b");

    ref.FillWithTexts(TXStringArray{"A", "B"});
    ref.MergeTexts(TXStringArray{"B", "C"});
    EXPECT_EQ(Values(popup), (std::vector<std::string>{"A", "B", "C"}));
    TXString first;
    EXPECT_TRUE(ref.GetEntryValue(0, first));
    EXPECT_EQ(first, "A");
    ref.MarkEntriesWithValue("b", true);
    EXPECT_EQ(popup.marked, (std::vector<std::string>{"1:B+"}));
    ref.PassNumber(4);
    EXPECT_EQ(popup.number, 4);
}

TEST_F(WidgetPopupRefTest, EntryIdsByGeneratorReplaceTheEntriesBefore)
{
    using Entries = std::vector<std::pair<std::string, std::string>>;
    PopupEntryIDGenerator positions;
    MyPopupEntryIDGenerator texts;
    const struct {
        PopupEntryIDGenerator* generator;
        TXStringArray list;
        Entries expected;
    } cases[] = {
        {&positions, TXStringArray{"Oak", "Beech", "Oak"}, {{"0", "Oak"}, {"1", "Beech"}, {"2", "Oak"}}},
        {&texts, TXStringArray{"Oak", "Beech", "Oak"}, {{"Oak", "Oak"}, {"Beech", "Beech"}, {"Oak", "Oak"}}},
        {&positions, TXStringArray{}, {}},
        {&texts, TXStringArray{}, {}},
    };
    for (const auto& c : cases) {
        FakePopup popup;
        popup.entries = {{"old", "Old"}};
        Widgets widgets;
        widgets.data = {{7, &popup}};
        WidgetPopupRef ref;
        ref.FindInWidgets(7, &widgets);
        ref.FillWithIds(c.list, *c.generator);
        EXPECT_EQ(popup.entries, c.expected);
        // A widget the pane does not have: nothing is filled and nothing fails.
        WidgetPopupRef missing;
        missing.FindInWidgets(8, &widgets);
        missing.FillWithIds(c.list, *c.generator);
        EXPECT_FALSE(missing.IsSet());
    }
    // The generators give their ids whatever the other argument.
    EXPECT_EQ(positions.GetEntryID("Oak", 12), "12");
    EXPECT_EQ(texts.GetEntryID("Oak", 12), "Oak");
}

TEST_F(WidgetPopupRefTest, ClassPopupsInIndexOrderOrSorted)
{
    IHostClasses& classes = Host().Classes();
    classes.CreateClass("Zeta");
    classes.CreateClass("Alpha");
    const int32_t gone = classes.CreateClass("Gone");
    classes.DeleteClass(gone);
    FakePopup popup;
    WidgetPopupRef ref(&popup);
    ref.FillWithClasses(false);
    const std::vector<std::string> unsorted = Values(popup);
    ASSERT_EQ(unsorted.size(), 3u);  // the class of unclassified objects, Zeta, Alpha
    EXPECT_EQ(unsorted[1], "Zeta");
    EXPECT_EQ(unsorted[2], "Alpha");
    EXPECT_EQ(popup.entries[2].first, "2");
    ref.FillWithClasses(true);
    EXPECT_EQ(Values(popup)[0], "Alpha");
}

TEST_F(WidgetPopupRefTest, PaletteClassPopupsStartWithTheNoneClassAndADash)
{
    IHostClasses& classes = Host().Classes();
    classes.CreateClass("B");
    classes.CreateClass("-");  // a class named like the separator entry is not listed twice
    classes.CreateClass("A");
    const std::string none = classes.GetClassName(0).c_str();
    const std::vector<std::string> shown = {none, "-", "A", "B"};

    struct Case {
        const char* name;
        void (WidgetPopupRef::*fill)();
        std::vector<std::string> ids;
    };
    for (const Case& c : {Case{"ids", &WidgetPopupRef::FillWithOIPClasses, {"0", "1", "2", "3"}},
                          Case{"names", &WidgetPopupRef::FillWithOIPClassNames, shown}}) {
        SCOPED_TRACE(c.name);
        FakePopup popup;
        popup.AddEntry("old", "old");
        WidgetPopupRef ref(&popup);
        (ref.*c.fill)();
        EXPECT_EQ(Values(popup), shown);
        std::vector<std::string> ids;
        for (const auto& e : popup.entries)
            ids.push_back(e.first);
        EXPECT_EQ(ids, c.ids);

        WidgetPopupRef none;  // no popup found: nothing to fill, nothing thrown
        (none.*c.fill)();
        EXPECT_FALSE(none.IsEmpty());
    }
}
