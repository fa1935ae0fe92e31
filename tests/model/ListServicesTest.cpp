#include "DatabaseFixture.h"
#include "ResourceListFixture.h"

#include <memory>

#include "core/files/CADResourceList.h"
#include "core/settings/DialogPreferences.h"
#include "database/tables/SQLiteSalesTable.h"
#include "host/document/HostDrawing.h"
#include "model/partlists/IDInfoListe.h"
#include "model/records/IgnoredObjects.h"
#include "model/records/ResourcePullDown.h"
#include "sdk/IHostLayoutDialogs.h"
#include "ui/UserInterface.h"

namespace {

// A price table that knows one article.
class OneRowTable : public SQLiteSalesTable {
public:
    // The comparison is exact, so no other article is found. The getters below answer with the
    // same row whether or not a search succeeded, so a caller must heed this result.
    bool FindById(const TXString& id) override { return id == "ABS-2"; }
    TXString GetDescription() override { return "Edge 2 mm"; }
    TXString GetOrderNumber() override { return "ON-2"; }
    TXString GetSupplier() override { return "Suppl\xc3\xa9"; }
    double GetCost() override { return 1.5; }
    double GetAmountPerUnit() override { return 25; }
};

class ListServicesTest : public DatabaseFixture {
protected:
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Writes a library with the given symbols under the program folder; the folder name is what
    // the resource list is later opened with.
    void WriteLibrary(const std::string& folder, const std::vector<std::string>& symbols)
    {
        WriteSymbolLibrary(programDir() / "Libraries" / "lw" / folder / "Lib.lwd", symbols);
    }
};

}  // namespace

TEST_F(ListServicesTest, ArticleInfoList)
{
    IDInfoListe list;
    list.AddUnique("ABS-2", 12);
    list.AddUnique("abs-2", 30);
    list.AddUnique("");
    list.AddUnique("CPL-W");
    list.AddUnique("UNKNOWN", 4);
    // Five adds leave three entries: "abs-2" equals "ABS-2" apart from case and does not change
    // its amount of 12, and the empty id is passed over.
    ASSERT_EQ(3u, list.GetCount());
    EXPECT_EQ(12, list.GetAt(0)->GetAmount());
    EXPECT_TRUE(list.Contains("cpl-w"));

    OneRowTable table;
    list.FillFromTable(table);
    EXPECT_EQ(TXString("Edge 2 mm"), list.GetAt(0)->GetDescription());
    EXPECT_EQ(TXString("ON-2"), list.GetAt(0)->GetOrderNumber());
    EXPECT_EQ(1.5, list.GetAt(0)->GetCost());
    // The amount 12 was given by the caller, so the row's 25 does not replace it.
    EXPECT_EQ(12, list.GetAt(0)->GetAmount());
    // Unknown articles keep their empty texts and cost; an amount of 0 takes the row's default.
    EXPECT_TRUE(list.GetAt(2)->GetDescription().IsEmpty());
    EXPECT_EQ(0, list.GetAt(2)->GetCost());
    EXPECT_EQ(4, list.GetAt(2)->GetAmount());
    IDInfoListe zero;
    // Without an amount the entry starts at 0, which the fill turns into 25.
    zero.AddUnique("ABS-2");
    zero.FillFromTable(table);
    EXPECT_EQ(25, zero.GetAt(0)->GetAmount());
    zero.GetAt(0)->SetListCode("KA1");
    EXPECT_EQ(TXString("KA1"), zero.GetAt(0)->GetListCode());
}

TEST_F(ListServicesTest, IgnoredObjectKinds)
{
    IgnoredObjects ignored;
    for (const auto& [type, name, id] : {std::tuple<int16_t, const char*, int16_t>{68, "Walls", 1}, {10, "Text", 2}}) {
        auto* entry = new IgnoredObject(type, name);
        entry->SetId(id);
        ignored.Append(entry);
    }
    // The key is the type number written as text, not the name or the id.
    EXPECT_EQ(TXString("68"), ignored.GetAt(0)->GetPreferenceKey());

    MCObjectHandle text = d().CreateText(WorldPt(0, 0), "t");
    MCObjectHandle rect = d().CreateRectangle(WorldRect(0, 10, 10, 0));
    MCObjectHandle locus = d().CreateLocus2D(WorldPt(0, 0));
    // A locus is ignored although the list has no entry for it.
    EXPECT_TRUE(ignored.IsIgnored(locus));
    EXPECT_FALSE(ignored.IsIgnored(text));  // a disabled entry never matches
    // Entries are addressed by their id: 2 is the text entry, whose type is 10. The unknown id 99
    // changes nothing.
    ignored.SetEnabled(2, true);
    ignored.SetEnabled(99, true);
    EXPECT_TRUE(ignored.IsEnabled(2));
    EXPECT_FALSE(ignored.IsEnabled(99));
    EXPECT_TRUE(ignored.IsIgnored(text));
    EXPECT_FALSE(ignored.IsIgnored(rect));

    // Frames take the selection state, other objects its opposite, ignored ones are deselected.
    d().RegisterPluginType("LW Frame", {}, nullptr);
    MCObjectHandle frame = d().CreatePluginObject("LW Frame", WorldPt(0, 0), 0);
    MCObjectHandle group = d().CreateGroup();
    // A group that contains a frame is treated like a frame, so it is selected together with the
    // single one.
    d().AddToContainer(d().CreatePluginObject("LW Frame", WorldPt(5, 5), 0), group);
    for (MCObjectHandle h : {frame, group, rect, text})
        ignored.ApplySelection(h, true);
    EXPECT_TRUE(d().IsSelected(frame));
    EXPECT_TRUE(d().IsSelected(group));
    EXPECT_FALSE(d().IsSelected(rect));
    EXPECT_FALSE(d().IsSelected(text));

    {
        // The writer ends with this block, before the reader opens the same file.
        DialogPreferencesWriter writer("Ignored.txt", true);
        ignored.WriteSettings(writer);
    }
    // Both entries are set to the opposite of what was saved, so the expected states can come from
    // the file alone.
    ignored.SetEnabled(2, false);
    ignored.SetEnabled(1, true);
    {
        DialogPreferencesReader reader("Ignored.txt");
        ignored.ReadSettings(reader);
    }
    EXPECT_FALSE(ignored.IsEnabled(1));
    EXPECT_TRUE(ignored.IsEnabled(2));
    {
        // With no file to read, the enabled entry is switched off instead of keeping its state.
        DialogPreferencesReader reader("Missing.txt");
        ignored.ReadSettings(reader);
    }
    EXPECT_FALSE(ignored.IsEnabled(2));
}

TEST_F(ListServicesTest, ResourcePullDownPositions)
{
    WriteLibrary("Parts", {"A", "B", "C"});
    NoPreview owner;
    CADResourceList resources(&owner, "Parts", "lw");
    ASSERT_EQ(3, resources.GetCount());
    ui::UserInterface ui;
    ui.Install(host());
    const int32_t dialog = CreatePullDownLayout(Host().LayoutDialogs());

    // With 0 as the last argument there is no leading entry, and the resources take positions 1 to
    // 3.
    ResourcePullDown plain(dialog, 4, &resources, 0);
    plain.Fill(&resources);
    EXPECT_EQ(3, plain.GetItemCount());
    EXPECT_EQ(1, plain.IndexOfText("A"));
    EXPECT_EQ(2, plain.IndexOfText("b"));
    // A text that is not in the list gives position 1, the first entry, so the result cannot tell
    // a miss from a match there.
    EXPECT_EQ(1, plain.IndexOfText("nothing"));
    plain.SelectText("B");
    EXPECT_EQ(2, plain.GetSelectedIndex());
    EXPECT_EQ(TXString("B"), plain.GetSelectedText());

    // The leading entry's object is the document's object of that name, and it stays.
    MCObjectHandle user = d().CreateRectangle(WorldRect(0, 1, 1, 0));
    d().SetObjectName(user, "Cancel");
    // This pull-down has a leading entry at position 1, so three resources make four items and "A"
    // moves from 1 to 2.
    ResourcePullDown leading(dialog, 5, &resources, 19304);
    leading.Fill(&resources);
    EXPECT_EQ(4, leading.GetItemCount());
    EXPECT_EQ(user, leading.GetLeadingObject());
    EXPECT_EQ(2, leading.IndexOfText("A"));
    EXPECT_EQ(3, leading.IndexOfText("B"));
    // Selecting the leading entry reads back as index 0 with an empty text, which means no
    // resource is chosen.
    leading.SelectIndex(1);
    EXPECT_EQ(0, leading.GetSelectedIndex());
    EXPECT_TRUE(leading.GetSelectedText().IsEmpty());
    leading.SelectText("C");
    EXPECT_EQ(TXString("C"), leading.GetSelectedText());
    { ResourcePullDown gone(dialog, 5, &resources, 19304); gone.InsertLeadingEntry("Cancel"); }
    // The pull-down in the block above has been destroyed by now.
    EXPECT_EQ(user, d().GetNamedObject("Cancel"));
}
