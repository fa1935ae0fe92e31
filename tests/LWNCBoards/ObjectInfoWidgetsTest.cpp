// Object Info widget access: found by id, flags and texts changed in place, nothing done for missing
// event data, providers or ids, and appended buttons handed to the host in its character set.

#include <gtest/gtest.h>

#include <map>

#include "HostFixture.h"
#include "LWNCBoards/machinings/ObjectInfoWidgets.h"
#include "host/document/HostDrawing.h"

namespace {

// Holds two widgets, 2 and 33, both enabled and visible, so a setter that touches the wrong entry
// or the wrong flag shows up in the other values. The two Add methods return a fixed 1 and store
// nothing.
class FakeProvider : public IWidgetProvider {
public:
    FakeProvider()
    {
        for (int32_t id : {2, 33})
            widgets[id] = WidgetDefinition{id, WidgetKind::kButton, "Edit...", true, true, "", nullptr};
    }
    WidgetDefinition* GetWidgetByID(int32_t id) override
    {
        // Uses find rather than the index operator, which would insert an entry for an unknown id,
        // hide the null answer and break the size check after the setters. The returned pointer
        // stays valid as long as its entry exists, because a std::map does not move its elements.
        auto it = widgets.find(id);
        return it == widgets.end() ? nullptr : &it->second;
    }
    int32_t AddParameterWidget(int32_t, const TXString&) override { return 1; }
    int32_t AddWidget(int16_t, int32_t, const TXString&) override { return 1; }
    TXString GetButtonText(int32_t) override { return TXString(); }
    std::map<int32_t, WidgetDefinition> widgets;
};

TEST(ObjectInfoWidgets, SettersChangeOnlyTheirOwnFlagOfAKnownWidget)
{
    FakeProvider provider;
    ObjectEventData event;
    event.widgets = &provider;

    // The calls alternate between the event overload and the provider overload, so both routes
    // must end at the same entry.
    SetWidgetEnabled(33, &event, false);
    EXPECT_FALSE(provider.widgets[33].enabled);
    EXPECT_TRUE(provider.widgets[33].visible);
    SetWidgetVisible(33, &provider, false);
    EXPECT_FALSE(provider.widgets[33].visible);
    // Hiding the widget must not bring back the enabled flag cleared before.
    EXPECT_FALSE(provider.widgets[33].enabled);
    EXPECT_TRUE(provider.widgets[2].enabled && provider.widgets[2].visible);

    // An id the object never added changes nothing.
    const auto before = provider.widgets;
    // The map was copied just before, so the loop below compares against values these calls cannot
    // reach.
    SetWidgetEnabled(7, &event, false);
    SetWidgetVisible(7, &provider, false);
    SetWidgetText(7, &event, "x");
    for (const auto& [id, w] : before) {
        EXPECT_EQ(provider.widgets[id].enabled, w.enabled);
        EXPECT_EQ(provider.widgets[id].visible, w.visible);
        EXPECT_EQ(provider.widgets[id].text, w.text);
    }
    // The index operator in the loop could only add ids taken from the copy, so a larger size here
    // means that a setter inserted id 7.
    EXPECT_EQ(provider.widgets.size(), before.size());
}

TEST(ObjectInfoWidgets, MissingEventDataOrProviderDoesNothing)
{
    ObjectEventData noProvider;
    EXPECT_EQ(FindWidget(2, &noProvider), nullptr);
    // The cast picks the overload: a bare nullptr would fit both pointer types equally well and
    // would not compile.
    EXPECT_EQ(FindWidget(2, static_cast<const ObjectEventData*>(nullptr)), nullptr);
    EXPECT_EQ(FindWidget(2, static_cast<IWidgetProvider*>(nullptr)), nullptr);
    SetWidgetEnabled(2, &noProvider, false);
    SetWidgetVisible(2, static_cast<const ObjectEventData*>(nullptr), false);
    SetWidgetText(2, static_cast<IWidgetProvider*>(nullptr), "x");
    EXPECT_EQ(GetWidgetText(2, nullptr), "");
}

TEST(ObjectInfoWidgets, TextIsEmptyForAnUnknownIdAndACopyOfWhatWasSet)
{
    FakeProvider provider;
    EXPECT_EQ(GetWidgetText(9, &provider), "");
    TXString text = "Bearbeiten...";
    SetWidgetText(33, &provider, text);
    // Changing the source after the call shows that the widget keeps its own text.
    text = "changed";
    EXPECT_EQ(GetWidgetText(33, &provider), "Bearbeiten...");
    ObjectEventData event;
    event.widgets = &provider;
    // Compares addresses, not contents: callers get the provider's own entry, which is what makes
    // changes in place possible.
    EXPECT_EQ(FindWidget(33, &event), &provider.widgets[33]);
}

class AppendWidgetTest : public HostFixture {};

TEST_F(AppendWidgetTest, ButtonsReachTheHostInItsCharacterSetInCallOrder)
{
    hostdoc::HostDrawing& drawing = host().drawing();
    struct Appended {
        int16_t kind;
        int32_t id;
        std::string bytes;
    };
    std::vector<Appended> appended;
    // The lambda holds a reference to the local vector, so the appender is removed again further
    // down, before the vector goes out of scope.
    drawing.SetWidgetAppender([&](int16_t kind, int32_t id, const TXString& text) {
        appended.push_back({kind, id, text.bytes()});
        return true;
    });
    MCObjectHandle object = drawing.CreateLine(WorldPt{0, 0}, WorldPt{1, 0});
    AppendObjectButton(object, 33, "Ausw\xE4hlen...");  // cp1252 a-umlaut
    // The literal is split because e is a hexadecimal digit and would otherwise be read as part of
    // the escape before it.
    AppendObjectWidgetKind8(object, 34, "Gr\xF6\xDF" "e");
    ASSERT_EQ(appended.size(), 2u);
    EXPECT_EQ(appended[0].kind, WidgetKind::kButton);
    EXPECT_EQ(appended[0].id, 33);
    EXPECT_EQ(appended[0].bytes, "Ausw\x8Ahlen...");  // Mac Roman a-umlaut
    EXPECT_EQ(appended[1].kind, WidgetKind::kKind8);
    // o-umlaut goes from F6 to 9A and sharp s from DF to A7, while plain letters keep their codes.
    EXPECT_EQ(appended[1].bytes, "Gr\x9A\xA7" "e");
    drawing.SetWidgetAppender(nullptr);
    // Without a widget list open the host ignores the call.
    AppendObjectButton(object, 35, "x");
    EXPECT_EQ(appended.size(), 2u);
}

}  // namespace
