#include "DialogsFixture.h"
#include "PreviewPaneDialog.h"

#include "dialogs/LayoutManagerDialog.h"
#include "dialogs/ResourceDisplayControl.h"
#include "dialogs/SymbolPreviewPane.h"
#include "host/document/HostDrawing.h"
#include "dialogs/RenderModePopup.h"
#include "dialogs/NamedCodePopup.h"
#include "core/text/StringIds.h"
#include "sdk/IHostLayoutDialogs.h"
#include "sdk/NativePath.h"
#include "core/settings/DialogPreferences.h"

namespace {

class PreviewTest : public DialogsFixture {
protected:
    void SetUp() override
    {
        DialogsFixture::SetUp();
        IHostLayoutDialogs& layouts = Host().LayoutDialogs();
        dialog = layouts.CreateLayout("Preview", false, "OK", "Cancel");
        // Item 84 is the display and item 82 the pull-down menu that the tests below fill. The
        // pane's own display is also read through item 84.
        layouts.CreateSymbolDisplay(dialog, 84, TXString(), 150, 150, 5, 5, 7);
        layouts.CreatePullDownMenu(dialog, 82, 25);
    }
    // An id of 0 means the fixture's own dialog; tests of the pane pass the id of their holder.
    // The layout must exist and contain item 84, since both lookups are used directly.
    std::string Shown(int32_t id = 0)
    {
        return userInterface().layoutDialogs().FindWindow(id ? id : dialog)->FindDescendant(84)->image.bytes();
    }
    std::vector<std::string> Entries(int item)
    {
        std::vector<std::string> texts;
        for (const auto& e : userInterface().layoutDialogs().FindWindow(dialog)->FindDescendant(item)->entries)
            texts.push_back(e.text.bytes());
        return texts;
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }

    int32_t dialog = 0;
};

TEST_F(PreviewTest, SymbolsShowByNameAndOtherResourcesThroughATemporarySymbol)
{
    MCObjectHandle symbol = d().CreateSymbolDefinition("Knob", nullptr);
    MCObjectHandle hatch = d().CreateHatch("Stripes");

    std::unique_ptr<ResourceDisplayControl> unattached = CreateResourceDisplayControl(ObjectType::kSymbolDefinition);
    // Without Attach the control knows neither dialog nor item, so this call must leave the
    // display empty.
    unattached->Show(symbol, 11, 9);
    EXPECT_EQ("", Shown()) << "a control never attached shows nothing";

    std::unique_ptr<ResourceDisplayControl> control = CreateResourceDisplayControl(ObjectType::kSymbolDefinition);
    control->Attach(dialog, 84, TXString());
    control->Show(symbol, 11, 9);
    EXPECT_EQ("symbol \"Knob\" render mode 11 view 9", Shown());
    control->Clear();
    EXPECT_EQ("", Shown());

    std::unique_ptr<ResourceDisplayControl> hatches = CreateResourceDisplayControl(ObjectType::kHatch);
    EXPECT_TRUE(hatches->HandlesType(ObjectType::kHatch));
    EXPECT_FALSE(hatches->HandlesType(ObjectType::kSymbolDefinition));
    hatches->Attach(dialog, 84, TXString());
    hatches->Show(hatch, 0, 7);
    // A hatch is drawn by way of a short-lived symbol, whose name shows in the picture. The
    // picture stays after that symbol has been deleted.
    EXPECT_EQ("symbol \"LWPREVIEW\" render mode 0 view 7", Shown());
    EXPECT_EQ(nullptr, d().GetNamedObject("LWPREVIEW")) << "the temporary symbol is gone again";

    // A user's own object of that name is neither used nor deleted.
    MCObjectHandle own = d().CreateSymbolDefinition("LWPREVIEW", nullptr);
    // With the name taken, the control moves on to LWPREVIEW-1 and deletes only that one; the
    // handle comparison proves that the user's symbol was not replaced.
    hatches->Show(hatch, 0, 7);
    EXPECT_EQ("symbol \"LWPREVIEW-1\" render mode 0 view 7", Shown());
    EXPECT_EQ(own, d().GetNamedObject("LWPREVIEW"));
    EXPECT_EQ(nullptr, d().GetNamedObject("LWPREVIEW-1"));

    EXPECT_TRUE(CreateResourceDisplayControl(ObjectType::kPluginObject)->HandlesType(ObjectType::kSymbolDefinition))
        << "unknown types get the symbol control";
}

TEST_F(PreviewTest, ALibrarySymbolsPreviewTakesTheClassesAndTexturesItBroughtAlong)
{
    // The library symbol's members use a class and a texture of their own and a class and a texture
    // the document already has.
    hostdoc::HostDrawing library;
    const MCObjectHandle bin = library.CreateSymbolDefinition("Bin", nullptr);
    const MCObjectHandle own = library.CreateLocus2D(WorldPt(0, 0));
    library.SetClassIndex(own, library.CreateClass("Metal"));
    library.SetTextureRef(own, 0, library.CreateTexture("Steel"));
    library.AddToContainer(own, bin);
    const MCObjectHandle shared = library.CreateLocus2D(WorldPt(1, 0));
    library.SetClassIndex(shared, library.CreateClass("Wood"));
    library.SetTextureRef(shared, 0, library.CreateTexture("Oak"));
    library.AddToContainer(shared, bin);
    // The library has a Knob of its own, and the document gets another one below. Showing Knob
    // later must leave the document's symbol with the same handle.
    library.AddToContainer(library.CreateLocus2D(WorldPt(0, 0)), library.CreateSymbolDefinition("Knob", nullptr));
    // The last two folders are the two names given to SymbolInfo below, Bins and Nord; that is how
    // the pane finds this library.
    const std::filesystem::path folder = programDir() / "Libraries" / "lw" / "Bins" / "Nord";
    std::filesystem::create_directories(folder);
    std::string error;
    ASSERT_TRUE(SaveDrawing(library, (folder / "Lib.lwd").string(), error)) << error;

    // Created before the preview, so that the imported symbol meets a class and a texture of the
    // same names. The index and the handle are kept to show later that both are still the same
    // objects.
    const int32_t wood = d().CreateClass("Wood");
    d().CreateTexture("Oak");
    const MCObjectHandle oak = d().GetNamedObject("Oak");
    const MCObjectHandle knob = d().CreateSymbolDefinition("Knob", nullptr);

    AttachedPreviewPane attached;
    PaneDialog& holder = attached.holder;
    SymbolPreviewPane& pane = attached.pane;
    SymbolInfo info("Bins", "Nord");
    info.SetSymbolName("Bin");
    pane.ShowSymbolInfo(holder, info);
    // The picture remains although the imported symbol is already deleted; the checks below look
    // only at what the document has left.
    EXPECT_EQ("symbol \"Bin\" render mode 0 view 3", Shown(holder.GetDialogId()));

    EXPECT_EQ(nullptr, d().GetNamedObject("Bin"));
    EXPECT_EQ(-1, d().FindClass("Metal")) << "the symbol's own class is gone";
    EXPECT_EQ(nullptr, d().GetNamedObject("Steel")) << "and so is its own texture";
    EXPECT_EQ(wood, d().FindClass("Wood"));
    EXPECT_EQ(oak, d().GetNamedObject("Oak"));

    // A symbol the document held before is shown and stays.
    info.SetSymbolName("Knob");
    pane.ShowSymbolInfo(holder, info);
    EXPECT_EQ("symbol \"Knob\" render mode 0 view 3", Shown(holder.GetDialogId()));
    // Being in the document already, Knob must not be treated as an import and cleaned up like
    // Bin.
    EXPECT_EQ(knob, d().GetNamedObject("Knob"));

    // The same symbol again is not drawn again; a change of the view popup redraws it in that view.
    holder.SelectChoice(SymbolPreviewPane::kViewMode, 4);  // "Top"
    pane.ShowSymbolInfo(holder, info);
    EXPECT_EQ("symbol \"Knob\" render mode 0 view 3", Shown(holder.GetDialogId()));
    pane.OnItemChangedForInfo(holder, SymbolPreviewPane::kViewMode, info);
    EXPECT_EQ("symbol \"Knob\" render mode 0 view 7", Shown(holder.GetDialogId()));
    pane.OnItemChangedForInfo(holder, SymbolPreviewPane::kGroup, info);  // no item of the pane's popups
    // An event of an unrelated item must not switch the popups off.
    EXPECT_TRUE(holder.IsItemEnabled(SymbolPreviewPane::kViewMode));

    // "Show Preview" off: the display is emptied and the two popups are disabled.
    holder.SetItemChecked(SymbolPreviewPane::kShowPreview, false);
    pane.OnItemChangedForInfo(holder, SymbolPreviewPane::kShowPreview, info);
    EXPECT_EQ("", Shown(holder.GetDialogId()));
    EXPECT_FALSE(holder.IsItemEnabled(SymbolPreviewPane::kRenderMode));
    EXPECT_FALSE(holder.IsItemEnabled(SymbolPreviewPane::kViewMode));
}

// The pane's three settings: their defaults when the file lacks them, and the dialog's state written back;
// the display control follows the kind of resource shown.
TEST_F(PreviewTest, ThePanesSettingsAndTheControlForEachKindOfResource)
{
    PaneDialog holder;
    holder.SetDialogId(Host().LayoutDialogs().CreateLayout("Pane", false, "OK", "Cancel"));
    SymbolPreviewPane pane;
    pane.CreateItems(holder.GetDialogId());
    // This reader is never opened, so each setting falls back to its default.
    DialogPreferencesReader none;
    pane.ReadPreferences(holder, none);
    pane.Attach(holder);
    // The defaults reach the dialog's items only here, after ReadPreferences has loaded them into
    // the pane.
    pane.WriteState(holder);
    EXPECT_TRUE(holder.IsItemChecked(SymbolPreviewPane::kShowPreview));
    EXPECT_EQ(8, holder.GetSelectedChoiceIndex(SymbolPreviewPane::kRenderMode));
    EXPECT_EQ(6, holder.GetSelectedChoiceIndex(SymbolPreviewPane::kViewMode));

    // A hatch after a symbol is drawn through the hatch control's temporary symbol, and a symbol again as itself.
    d().CreateSymbolDefinition("Knob", nullptr);
    d().CreateHatch("Stripes");
    // Takes the items' state back into the pane; the pictures below show it as mode 11 and view 9.
    pane.ReadState(holder);
    pane.ShowSymbol(holder, "Knob");
    EXPECT_EQ("symbol \"Knob\" render mode 11 view 9", Shown(holder.GetDialogId()));
    // Only a name is passed, so the pane has to find out the kind of resource itself and change to
    // the matching control.
    pane.ShowSymbol(holder, "Stripes");
    EXPECT_EQ("symbol \"LWPREVIEW\" render mode 11 view 9", Shown(holder.GetDialogId()));
    pane.ShowSymbol(holder, "Knob");
    EXPECT_EQ("symbol \"Knob\" render mode 11 view 9", Shown(holder.GetDialogId()));

    // The items are changed without a ReadState, so what is written must come from the dialog
    // itself and not from the values that the pane read before.
    holder.SelectChoice(SymbolPreviewPane::kRenderMode, 2);
    holder.SetItemChecked(SymbolPreviewPane::kShowPreview, false);
    const std::filesystem::path file = programDir() / "pane.txt";
    {
        DialogPreferencesWriter writer;
        ASSERT_EQ(0, writer.Open(NativePath::FromNative(file.string())));
        pane.WritePreferences(holder, writer);
        // The file is opened for reading only after the writer has been closed and has reported
        // success.
        ASSERT_TRUE(writer.Close());
    }
    DialogPreferencesReader reader;
    ASSERT_EQ(0, reader.Open(NativePath::FromNative(file.string())));
    // Each fallback passed here differs from the expected value, so a key missing from the file
    // would fail the check.
    EXPECT_EQ(false, reader.GetBool("ShowPreview", true));
    EXPECT_EQ(2, reader.GetShort("RenderMode", -1));
    EXPECT_EQ(6, reader.GetShort("ViewMode", -1));
}

TEST_F(PreviewTest, RenderModePopupOffersTheRenderingModesOnlyWithTheModule)
{
    RenderModePopup popup;
    popup.Bind(dialog);
    popup.Fill(82, -1);
    EXPECT_EQ((std::vector<std::string>{"Wireframe", "Unshaded", "Shaded Solid", "Shaded No Lines", "Shaded",
                                        "Hidden Line", "Dashed Hidden Line", "Sketch", "OpenGL"}),
              Entries(82));
    EXPECT_EQ(0, Host().LayoutDialogs().GetSelectedChoice(dialog, 82)) << "-1 selects the first entry";
    EXPECT_EQ(18, popup.GetCode("Sketch"));
    EXPECT_EQ(-1, popup.GetCode("Cartoon"));

    // The old lines are removed before each refill, so that the entries read afterwards come from
    // the new Fill alone.
    Host().LayoutDialogs().RemoveAllChoices(dialog, 82);
    // The module adds five modes to the nine above, which makes 14 lines, so index 40 is out of
    // range even then.
    userInterface().layoutDialogs().renderingModule = true;
    popup.Fill(82, 40);
    EXPECT_EQ(14u, Entries(82).size());
    EXPECT_EQ("Artistic Renderworks", Entries(82).back());
    EXPECT_EQ(0, Host().LayoutDialogs().GetSelectedChoice(dialog, 82)) << "out of range selects the first entry";

    Host().LayoutDialogs().RemoveAllChoices(dialog, 82);
    // The lines follow the order of the AllowCode calls, not the standard one, where Wireframe
    // comes before Hidden Line. Index 1 therefore selects Wireframe.
    popup.AllowCode(6);
    popup.AllowCode(0);
    popup.Fill(82, 1);
    EXPECT_EQ((std::vector<std::string>{"Hidden Line", "Wireframe"}), Entries(82));
    EXPECT_EQ(1, Host().LayoutDialogs().GetSelectedChoice(dialog, 82));

    // A mode without a name keeps its line empty, so the chosen line is still the allowed code at its index;
    // an index past the lines selects the first.
    struct Case {
        std::vector<int16_t> allowed;
        int16_t index;
        std::vector<std::string> entries;
        int32_t selected;
    };
    for (const Case& c : {Case{{9, 5}, 1, {"", "Shaded"}, 1}, Case{{5, 11}, 2, {"Shaded", "OpenGL"}, 0},
                          Case{{9}, 0, {""}, 0}}) {
        Host().LayoutDialogs().RemoveAllChoices(dialog, 82);
        // Allowed codes add up over calls, so without this the codes of the previous case would
        // still be offered.
        popup.ClearAllowedCodes();
        for (int16_t code : c.allowed)
            popup.AllowCode(code);
        popup.Fill(82, c.index);
        EXPECT_EQ(c.entries, Entries(82)) << c.allowed.front();
        EXPECT_EQ(c.selected, Host().LayoutDialogs().GetSelectedChoice(dialog, 82)) << c.allowed.front();
    }
}

TEST_F(PreviewTest, ViewDirectionPopupOffersTheStandardViewsOrTheAllowedOnes)
{
    PaneDialog holder;
    ViewDirectionPopup popup;
    // The dialog may be given before its layout exists: the id is read when filling.
    popup.SetDialog(&holder);
    holder.SetDialogId(dialog);
    popup.Fill(82, -1);
    EXPECT_EQ((std::vector<std::string>{"Front", "Back", "Left", "Right", "Top", "Bottom", "Right Isometric",
                                        "Left Isometric", "Right Rear Iso", "Left Rear Iso", "Lower Right Iso",
                                        "Lower Left Iso", "Bottom Right Rear", "Bottom Left Rear"}),
              Entries(82));
    EXPECT_EQ(0, Host().LayoutDialogs().GetSelectedChoice(dialog, 82)) << "-1 selects the first entry";
    int16_t view = 0;
    ASSERT_TRUE(popup.GetDictionary().Lookup("Lower Left Iso", view));
    EXPECT_EQ(14, view);
    // With no allowed list there is no view at any index, even though the popup shows the 14
    // standard ones.
    EXPECT_EQ(-1, popup.GetAllowedViewAt(0)) << "none allowed yet";

    Host().LayoutDialogs().RemoveAllChoices(dialog, 82);
    // As with the render modes, the order of the calls decides the lines: Top (7) comes before
    // Front (3), the reverse of the standard list. GetAllowedViewAt then turns a line index back
    // into its code.
    popup.AllowCode(7);
    popup.AllowCode(3);
    EXPECT_EQ(7, popup.GetAllowedViewAt(0));
    EXPECT_EQ(3, popup.GetAllowedViewAt(1));
    popup.Fill(82, -1);
    EXPECT_EQ((std::vector<std::string>{"Top", "Front"}), Entries(82));
    // The first line is selected here as well, which with this allowed list is Top.
    EXPECT_EQ(0, Host().LayoutDialogs().GetSelectedChoice(dialog, 82));

    EXPECT_EQ("2012", GetUpdateCheckString(kUpdateYear).bytes()) << "the update check's own list";
}

}  // namespace
