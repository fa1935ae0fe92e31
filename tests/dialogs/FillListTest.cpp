#include <gtest/gtest.h>

#include "DialogsFixture.h"
#include "dialogs/LayoutManagerDialog.h"
#include "hostobjects/objects/VWObjectList.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/IHostResources.h"

using namespace ui;

namespace {

constexpr int16_t kKeyed = 10;
constexpr int16_t kObjects = 11;

class FillDialog : public LayoutManagerDialog {
public:
    int32_t CreateLayout() override
    {
        IHostLayoutDialogs& L = Host().LayoutDialogs();
        const int32_t d = L.CreateResizableLayout("Fill dialog", false, "OK", "Cancel", true, true);
        fDialogId = d;
        L.CreateListBrowser(d, kKeyed, 20, 5);
        L.SetFirstLayoutItem(d, kKeyed);
        L.CreateListBrowser(d, kObjects, 20, 5);
        L.SetRightItem(d, kKeyed, kObjects, 0, 0);
        return d;
    }
    void InitItems() override
    {
        AddColumn(kKeyed, 0, 100, "Types", 1);
        AddColumn(kObjects, 0, 100, "Object", 1);
        FillListFromStrings(kKeyed, TXStringArray{"old"});
        keyedRows = FillListFromDictionary(kKeyed, entries);
        objectRows = FillListFromObjects(kObjects, objects);
    }
    LWDictionary<int32_t, TXString> entries;
    VWObjectList objects;
    int16_t keyedRows = -1, objectRows = -1;
};

}  // namespace

class FillListTest : public DialogsFixture {};

TEST_F(FillListTest, RowsCarryTextsKeysAndObjectNamesInOrder)
{
    FillDialog dialog;
    dialog.entries.Add(99, "Miele");
    dialog.entries.Add(-1, "none");
    dialog.entries.Add(99, "again");
    dialog.objects.Append(Host().Resources().CreateSymbolDefinition("Herd", nullptr));
    dialog.objects.Append(VWObjectHandle(nullptr));
    dialog.objects.Append(Host().Resources().CreateSymbolDefinition("Ofen", nullptr));
    driver().expect("FillDialog", [](Session& s) {
        const auto& keyed = s.control(kKeyed)->rows;
        ASSERT_EQ(3u, keyed.size());
        EXPECT_EQ("Miele", keyed[0].cells[0].text);
        EXPECT_EQ(99, keyed[0].cells[0].data);
        EXPECT_EQ(-1, keyed[1].cells[0].data);
        EXPECT_EQ("again", keyed[2].cells[0].text);
        const auto& objects = s.control(kObjects)->rows;
        ASSERT_EQ(3u, objects.size());
        EXPECT_EQ("Herd", objects[0].cells[0].text);
        EXPECT_EQ("", objects[1].cells[0].text);
        EXPECT_EQ("Ofen", objects[2].cells[0].text);
        s.cancel();
    });
    dialog.Run();
    EXPECT_EQ(3, dialog.keyedRows);
    EXPECT_EQ(3, dialog.objectRows);
}
