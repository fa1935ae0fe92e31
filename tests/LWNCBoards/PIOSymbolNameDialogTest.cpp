// The symbol name dialog probes each name with the host and leaves no definition behind; the parameter
// snapshot finds the first changed parameter.

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "UiFixture.h"

#include "LWNCBoards/export/PIOSymbolNameDialog.h"
#include "hostobjects/pio/PIOBase.h"
#include "LWNCBoards/machinings/PIOParameterSnapshot.h"
#include "host/document/HostDrawing.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostResources.h"

using namespace ui;

class PIOSymbolNameDialogTest : public UiFixture {};

TEST_F(PIOSymbolNameDialogTest, TakenNameKeepsOKDisabledAndTheProbeLeavesNothing)
{
    Host().Resources().CreateSymbolDefinition("Cabinet-1", nullptr);
    // Taken after Cabinet-1 is created, so the comparison at the end covers only what the dialog
    // did.
    const std::string before = DumpDrawing(host().drawing());
    // The script must be set before Run, which does not return until the dialog is closed.
    driver().expect("KMPIOSymbolNameDialog", [](Session& s) {
        EXPECT_STREQ(s.text(9).c_str(), "Symbol already exists.");
        EXPECT_FALSE(s.enabled(1));
        // Setting the text makes the dialog check again, so the message and the OK button already
        // match the new name on the next lines.
        s.set(8, "Cabinet-2");
        EXPECT_TRUE(s.text(9).IsEmpty());
        EXPECT_TRUE(s.enabled(1));
        s.ok();
    });
    KMPIOSymbolNameDialog dialog("Cabinet-1");
    ASSERT_TRUE(dialog.Run());
    EXPECT_STREQ(dialog.GetName().c_str(), "Cabinet-2");
    EXPECT_EQ(DumpDrawing(host().drawing()), before) << "every probe deleted its definition";
    // The accepted name is still free: the dialog only tests it, and creating the definition is
    // left to the caller.
    EXPECT_NE(Host().Resources().CreateSymbolDefinition("Cabinet-2", nullptr), nullptr);

    driver().expect("PIOSymbolNameDialog", [](Session& s) { s.set(8, "Other").cancel(); });
    PIOSymbolNameDialog cancelled("Symbol-1");
    EXPECT_FALSE(cancelled.Run());
    // Cancelling drops the typed name and keeps the one the dialog was opened with.
    EXPECT_STREQ(cancelled.GetName().c_str(), "Symbol-1");
}

// As it opens on a name already taken: the label beside the name, the message below it, OK disabled.
TEST_F(PIOSymbolNameDialogTest, LookAsItOpensOnATakenName)
{
    Host().Resources().CreateSymbolDefinition("Cabinet-1", nullptr);
    std::string layout, overlaps;
    driver().expect("PIOSymbolNameDialog", [&](Session& s) {
        // The window exists only while the dialog runs, so its layout is stored here and compared
        // after Run has returned.
        layout = ItemLayout(*s.window());
        overlaps = ItemOverlaps(*s.window());
        s.cancel();
    });
    PIOSymbolNameDialog dialog("Cabinet-1");
    EXPECT_FALSE(dialog.Run());
    EXPECT_EQ("", overlaps);
    // Each line holds the item number, the kind, left, top, right and bottom, the text, and the
    // state if disabled.
    EXPECT_EQ(R"(1 button 144,53,214,75 "OK" disabled
2 button 220,53,290,75 "Cancel"
7 static 8,8,48,24 "Name:"
8 edit 50,8,290,28 "Cabinet-1"
9 static 50,29,290,45 "Symbol already exists."
)",
              layout);
}

TEST_F(PIOSymbolNameDialogTest, ParameterSnapshotReportsTheFirstChange)
{
    std::vector<PluginFieldSpec> fields;
    for (const char* name : {"A", "B", "C", "D", "E"}) {
        PluginFieldSpec s;
        s.name = name;
        s.type = RecordFieldType::kText;
        s.defaultValue = "x";
        fields.push_back(s);
    }
    Host().PluginObjects().RegisterPluginType("Snapshot Probe", fields, [](MCObjectHandle) {});
    MCObjectHandle o = Host().PluginObjects().CreatePluginObject("Snapshot Probe", WorldPt(0, 0), 0);
    PIOParameterSnapshot snapshot(o);
    // Store takes the values that HasChanged compares with, so it comes before any edit.
    snapshot.Store();
    EXPECT_FALSE(snapshot.HasChanged());

    PIOBaseHandler h(o);
    h.SetText("B", "X");
    EXPECT_FALSE(snapshot.HasChanged()) << "letter case is no change";
    h.SetText("C", "new");
    // Two fields differ now, C and E. The snapshot names C, the earlier one in field order,
    // together with the value it had when stored.
    h.SetText("E", "other");
    ASSERT_TRUE(snapshot.HasChanged());
    EXPECT_STREQ(snapshot.GetChangedParameter().c_str(), "C");
    EXPECT_STREQ(snapshot.GetPreviousValue().c_str(), "x");

    // An object without parameters has nothing to compare and so reports no change.
    PIOParameterSnapshot group(Host().Document().CreateGroup());
    group.Store();
    EXPECT_FALSE(group.HasChanged());
}
