// The handle preview helper of the handle pages, on a page with the door handle page's controls.

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FrontPaintFixture.h"
#include "HandleSymbolFixture.h"
#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "dialogs/SymbolTreeView.h"
#include "fronts/builders/HandlePartRecords.h"
#include "hostobjects/objects/CADObject.h"
#include "model/partlists/CuttingListInfo.h"
#include "fronts/builders/HandleDefinition.h"
#include "fronts/division/FrontAufteilungModel.h"
#include "model/unit/CabinetUnit.h"
#include "model/unit/TopModel.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"
#include "unitdialogs/fronteditor/FELWPreferences.h"
#include "unitdialogs/fronteditor/GriffPreviewHelper.h"

namespace {

// Drives the handle preview helper on a modal page built from a small template file and checks its
// offsets, floor height, symbol tree, presets and preferences. In the page tests the helper and
// the front root are made first, and the steps handed to OnPage then call SetOwner and Init before
// ShowValues, UpdateControls or RefreshList fill or read the controls. Values run both ways, from
// the helper into the controls and, once shown, from the controls back into the helper. The tests
// that list handles in the tree also install a static symbol reader, which they set back to null
// at the end.
constexpr int kPageTemplate = 31054;

// A handle definition with its positions filled in, so that the tests can select a position by
// type or by index.
class Definition : public HandleDefinition {
public:
    Definition()
    {
        // Gives every slot below kPositionCount a position object with its own number: slot 0 gets
        // 100, slot 4 gets 104. Selecting by index or type then finds an object to choose.
        for (int i = 0; i < kPositionCount; ++i)
            SetPosition(i, std::make_unique<HandleGriffPosition>(int16_t(100 + i)));
    }
};

// A bare page on the template written in SetUp. It has no message handlers of its own, so a test
// calls the helper's handlers itself where a page would pass on a notification.
class HandlePage : public ExternalDialog {
public:
    explicit HandlePage(std::function<void(HandlePage*)> run) : ExternalDialog(nullptr, kPageTemplate), fRun(std::move(run)) {}
    // Puts nothing into the controls, so what a test reads from them comes from the template, the
    // helper or the test's own steps.
    bool InitDialog() override { return true; }
    std::function<void(HandlePage*)> fRun;
};

class GriffPreviewHelperTest : public FrontPaintFixture {
protected:
    void SetUp() override
    {
        FrontPaintFixture::SetUp();
        // The page is looked up by its template number in this folder, so the file written next
        // must be named after kPageTemplate, that is 31054.dlg.
        ui::SetTemplateFolder(fPages.native());
        // The control numbers must agree with those in a default GriffPreviewHelper::ControlIds(),
        // which the tests hand to Init. The tests address 7749 as the symbol tree, 9967 and 9969
        // as the horizontal and vertical offset, 9966 as the height above the floor, and 10872 and
        // 10870 as the choice between offset and height.
        WriteFileBytes(fPages.path() / (std::to_string(kPageTemplate) + ".dlg"),
                       "dialog 100 100 500 400 0 \"Handles\"\n"
                       "1 button defpush 400 360 80 22 19954 0 \"OK\"\n"
                       "2 button push 310 360 80 22 19304 0 \"Cancel\"\n"
                       "7749 tree tabstop 10 10 200 300 0 0\n"
                       "8883 static 0 220 10 200 16 0 0\n"
                       "8875 picture 0 220 30 100 100 0 0\n"
                       "9967 edit tabstop 220 140 60 22 0 0\n"
                       "9969 edit tabstop 220 170 60 22 0 0\n"
                       "9966 edit tabstop 220 200 60 22 0 0\n"
                       "7475 picture 0 300 140 60 60 0 0\n"
                       "7529 picture 0 300 210 10 10 0 0\n"
                       "6409 picture 0 370 140 60 60 0 0\n"
                       "10872 button autoradio|group 220 240 100 16 0 0 \"Offset\"\n"
                       "10870 button autoradio 220 260 100 16 0 0 \"Height\"\n");
    }

    // Runs the steps while the page is open, then cancels it.
    void OnPage(const std::function<void(HandlePage*)>& steps)
    {
        // Captured by reference because the page does not exist yet when the steps are registered.
        // It is set before DoModal, so the steps see the open page; a copy taken here would stay
        // null.
        HandlePage* open = nullptr;
        // Registered before DoModal, which does not return until the page closes; the steps run
        // from inside that call.
        Driver().expect("HandlePage", [&](ui::Session& s) {
            steps(open);
            // Closes the page so that DoModal returns. A failing ASSERT inside the steps leaves
            // just their lambda, so this line still runs and the test goes on after OnPage.
            s.cancel();
        });
        HandlePage page([](HandlePage*) {});
        open = &page;
        page.DoModal();
    }

    // Gives a file in the user folder as the path string that LWFileWriter and LWFileReader take;
    // the tests reach the same file directly through userDir().
    TXString File(const std::string& name) { return NativePath::FromNative((userDir() / name).string()); }
    // A single overlay door on the root, 10 above its opening's lower edge.
    FrontElement& DoorWithLowerGap(FrontNode* root)
    {
        FrontElement& door = root->GetDoor();
        door.SetState(1);
        door.SetTypeCode('a');
        // Gap 3 is the lower one. It is the 10 that the tests subtract when they turn a floor
        // height into an offset, and add on the way back.
        door.SetGap(3, 10);
        return door;
    }

    TempFolder fPages;
};

TEST_F(GriffPreviewHelperTest, FloorHeightGivesTheVerticalOffsetThroughTheElement)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontElement& door = DoorWithLowerGap(root);
    // Differs from the 1000 passed to Init, so a helper that wrote its height back to the door
    // would show up below.
    door.SetHandleFloorDistance(0, 555);
    unit->SetInsertionHeight(100);
    Definition definition;
    definition.SelectByType(8);  // middle of the bottom edge
    // The helper works on the definition handed to it, so the position has to be selected before
    // the helper computes anything.
    DHGriffPreviewHelper helper(definition);

    OnPage([&](HandlePage* page) {
        helper.SetOwner(PictureItemOwner(page));
        // After the unit come the handle name, the horizontal and vertical offset, the control
        // numbers, the node, the height above the floor and whether that height is the value set.
        // Here the vertical offset starts at 0 and has to be derived from 1000.
        helper.Init(unit.get(), "", 0, 0, GriffPreviewHelper::ControlIds(), root, 1000, true);
        helper.ShowValues();
        EXPECT_EQ(1, page->GetCheck(10870));
        EXPECT_EQ(0, page->GetCheck(10872));
        helper.UpdateControls(true);
        // 1000 above the floor is 900 above the unit; the bottom handle's offset counts from the gap.
        EXPECT_DOUBLE_EQ(890, helper.GetVerticalOffset());
        // The derived offset must reach the field as well as the helper, though the field itself
        // is disabled while the height leads.
        EXPECT_DOUBLE_EQ(890, page->GetEditReal(9969));
        EXPECT_DOUBLE_EQ(555, door.GetHandleFloorDistance(0)) << "the element keeps its stored height";
        // Position type 8 appears on the door as the letters 'm' and 'u', for the middle and the
        // bottom edge, although the stored height of 555 is left alone.
        EXPECT_EQ('m', door.GetHandleHorizontalLetter(0));
        EXPECT_EQ('u', door.GetHandleVerticalLetter(0));
        EXPECT_FALSE(page->GetDlgItem(9969)->IsWindowEnabled()) << "the height is the value set";
        EXPECT_TRUE(page->GetDlgItem(9966)->IsWindowEnabled());

        // The other way round: the offset gives the height.
        page->SetCheck(10870, false);
        // Both radio buttons are set, so that exactly one is checked when the helper reads them.
        page->SetCheck(10872, true);
        helper.SetVerticalOffset(40);
        helper.UpdateControls(true);
        // 40 above the door's lower edge, plus the gap of 10, plus the insertion height of 100.
        EXPECT_DOUBLE_EQ(150, helper.GetHeightAboveFloor());
    });
}

// The page converts between the height above the floor and the offset as the handle is drilled: what the
// unit stands on at the front counts, a polygonal unit's plinth and a bottom cover on the plinth too.
TEST_F(GriffPreviewHelperTest, FloorHeightAndOffsetCountWhatTheUnitStandsOnAsTheDrilling)
{
    // The door, insertion height and plinth are the same in all three cases, so a difference in
    // the result comes from the polygon kind or the bottom cover.
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    FrontElement& door = DoorWithLowerGap(root);
    unit->SetInsertionHeight(100);
    unit->SetHasPlinth(true);
    // The 80 counts in the polygonal case alone. The rectangular case expects nothing extra, and
    // the case with the cover expects 25 instead of the plinth's height.
    unit->SetPlinthHeight(80);
    Definition definition;
    definition.SelectByType(8);  // middle of the bottom edge
    const struct {
        const char* name;
        int16_t polygonKind;
        bool coverOnPlinth;
        double below;  // what the unit stands on at the front besides its insertion height
    } cases[] = {
        {"rectangular, the plinth in its front layout", 0, false, 0},
        {"polygonal above its plinth", 1, false, 80},
        {"on a bottom cover over the plinth", 0, true, 25},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // The cases share one unit, so this and the two cover flags are set on every pass;
        // otherwise the polygon kind of the second case would carry over into the third.
        unit->SetPolygonKind(k.polygonKind);
        unit->GetTopModel()->GetRecord()->SetHasBottomCover(k.coverOnPlinth);
        unit->GetTopModel()->GetRecord()->SetBottomCoverOnPlinth(k.coverOnPlinth);
        // A new helper for each case, so that the offset of 40 and the switch to offset mode do
        // not leak into the next one.
        DHGriffPreviewHelper helper(definition);
        OnPage([&](HandlePage* page) {
            helper.SetOwner(PictureItemOwner(page));
            helper.Init(unit.get(), "", 0, 0, GriffPreviewHelper::ControlIds(), root, 1000, true);
            helper.ShowValues();
            helper.UpdateControls(true);
            // Gives 890, 810 and 865 for the three cases, for example 1000 - 100 - 80 - 10 = 810
            // above the plinth.
            EXPECT_DOUBLE_EQ(1000 - 100 - k.below - 10, helper.GetVerticalOffset());
            // Compares with the function that places the drilled handle, so a change to one of the
            // two calculations alone fails here even if the numbers above are adjusted to it.
            EXPECT_DOUBLE_EQ(HandleHeightAboveFrontEdge(unit.get(), *root, &door, 1000), helper.GetVerticalOffset())
                << "where the handle is drilled";
            page->SetCheck(10870, false);
            page->SetCheck(10872, true);
            helper.SetVerticalOffset(40);
            helper.UpdateControls(true);
            // The same terms added back: 150, 230 and 175 for the three cases.
            EXPECT_DOUBLE_EQ(40 + 10 + k.below + 100, helper.GetHeightAboveFloor());
        });
    }
}

TEST_F(GriffPreviewHelperTest, ControlsAreReadOnlyOnceShown)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    GriffPreviewHelper helper;
    OnPage([&](HandlePage* page) {
        helper.SetOwner(PictureItemOwner(page));
        helper.Init(unit.get(), "Knob", 12, 34, GriffPreviewHelper::ControlIds(), root, 56, false);
        // Typed before ShowValues has run. ReadControls must ignore this and the radio button
        // below, or fields not yet filled would overwrite the values given to Init.
        page->SetEditReal(9967, 99, true);
        page->SetCheck(10870, true);
        helper.ReadControls();
        EXPECT_DOUBLE_EQ(12, helper.GetHorizontalOffset());
        EXPECT_DOUBLE_EQ(34, helper.GetVerticalOffset());
        EXPECT_FALSE(helper.GetUseFloorHeight());

        helper.ShowValues();
        // The same entry again, now after ShowValues, so this time it is taken over.
        page->SetEditReal(9967, 99, true);
        page->SetItemText(9969, "not a length");
        helper.ReadControls();
        EXPECT_DOUBLE_EQ(99, helper.GetHorizontalOffset());
        // The earlier 34 is replaced, not kept, when the text cannot be read as a length.
        EXPECT_DOUBLE_EQ(0, helper.GetVerticalOffset()) << "a field that does not read gives 0";
        // Its field was not touched, so reading it back returns the 56 that ShowValues put there.
        EXPECT_DOUBLE_EQ(56, helper.GetHeightAboveFloor());
    });
}

TEST_F(GriffPreviewHelperTest, StripsAreClearedAndExcludedOnFramedFronts)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    IHostDocument& doc = Host().Document();
    MCObjectHandle strip = Host().Resources().CreateSymbolDefinition("Strip", nullptr);
    // The two points span 2500 by 30 with no extent in the third direction. Being flat is what
    // makes the helper switch the offset fields off.
    doc.AddToContainer(doc.CreateLocus3D(WorldPt3(0, 0, 0)), strip);
    doc.AddToContainer(doc.CreateLocus3D(WorldPt3(2500, 30, 0)), strip);
    root->GetDoor().SetState(1);
    GriffPreviewHelper helper;
    OnPage([&](HandlePage* page) {
        helper.SetOwner(PictureItemOwner(page));
        helper.Init(unit.get(), "Strip", 0, 0, GriffPreviewHelper::ControlIds(), root, 0, false);
        helper.UpdateControls(true);
        EXPECT_FALSE(page->GetDlgItem(9967)->IsWindowEnabled()) << "a strip has no offsets";
        helper.RefreshList(-1);
        // The flag tells whether the list leaves strips out. It is off here, as the door has not
        // been given a framed kind.
        EXPECT_FALSE(helper.GetSymbolList().GetFlag());

        root->GetDoor().SetKind(1);
        // Turning the exclusion on also drops the chosen name, since "Strip" is no longer allowed.
        helper.SetExcludeStrips(true);
        EXPECT_FALSE(helper.HasHandleName());
        // Switched off by hand to show that RefreshList takes the exclusion from the door's kind
        // again and does not rely on the last value set.
        helper.SetExcludeStrips(false);
        helper.RefreshList(-1);
        EXPECT_TRUE(helper.GetSymbolList().GetFlag()) << "the framed front excludes strips";
        EXPECT_TRUE(helper.GetSymbolList().IsBound());

        // A name without a symbol is not flat: the fields stay enabled.
        helper.SetChosenName("NoSuchHandle");
        helper.UpdateControls(true);
        EXPECT_TRUE(page->GetDlgItem(9967)->IsWindowEnabled());
    });
}

TEST_F(GriffPreviewHelperTest, TheTreeListsTheHandlesAndFollowsTheSelection)
{
    // The reader is static and outlives the test, so it is set before the tree is filled and put
    // back to null at the end.
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    HandleSymbol("Knob", kHandlePartType, 30, 10, 28);
    // Has the same flat size of 2500 x 30 x 0 as the strip built from two points in the test
    // before.
    HandleSymbol("Strip", kHandleStripPartType, 2500, 30, 0);
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    root->GetDoor().SetState(1);
    GriffPreviewHelper helper;
    OnPage([&](HandlePage* page) {
        helper.SetOwner(PictureItemOwner(page));
        helper.Init(unit.get(), "Knob", 0, 0, GriffPreviewHelper::ControlIds(), root, 0, false);
        helper.RefreshList(-1);
        CFELWSymbolList& list = helper.GetSymbolList();
        EXPECT_NE(HTREEITEM(0), list.FindName("Knob"));
        EXPECT_NE(HTREEITEM(0), list.FindName("Strip"));
        TXString selected;
        EXPECT_TRUE(list.GetSelectedName(selected));
        EXPECT_EQ("Knob", selected.bytes()) << "the chosen handle is preselected";

        list.SelectName("Strip");
        // Selecting in the list is followed by an explicit call, because this page does not
        // forward the tree's notification. The call brings the selected name into the helper.
        helper.OnTreeSelectionChanged();
        EXPECT_STREQ("Strip", helper.GetChosenName());
        // Answers the symbol itself, found here through its name in the document.
        EXPECT_EQ(MCObjectHandle(Host().Document().GetNamedObject("Strip")), helper.ReadTreeSelectionInto());

        root->GetDoor().SetKind(2);
        // The list is filled again, since a change of the door's kind has to be applied to the
        // items already in the tree. The strip goes even though it is the chosen handle.
        helper.RefreshList(-1);
        EXPECT_EQ(HTREEITEM(0), list.FindName("Strip")) << "no strips on a framed front";
        EXPECT_NE(HTREEITEM(0), list.FindName("Knob"));
    });
    // Reached even if an ASSERT in the steps fails, since that leaves just the lambda, so the
    // reader does not stay in place for later tests.
    SymbolTreeView::SetHandleReader(nullptr);
}

TEST_F(GriffPreviewHelperTest, TheSymbolListMarksTheChosenNameAndItsFoldersShowWhetherTheyAreOpen)
{
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    MCObjectHandle folder = Host().Resources().CreateSymbolFolder("Knobs", nullptr);
    HandleSymbol("Knob", kHandlePartType, 30, 10, 28, folder);
    HandleSymbol("Bar", kHandlePartType, 160, 10, 28);
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    root->GetDoor().SetState(1);
    GriffPreviewHelper helper;
    OnPage([&](HandlePage* page) {
        CFELWSymbolList& list = helper.GetSymbolList();
        // A value left in the variable would go unnoticed; the check below shows that a failed
        // call empties it.
        TXString name = "stale";
        EXPECT_FALSE(list.GetSelectedName(name)) << "nothing before the list is filled";
        EXPECT_TRUE(name.IsEmpty());
        helper.SetOwner(PictureItemOwner(page));
        helper.Init(unit.get(), "Bar", 0, 0, GriffPreviewHelper::ControlIds(), root, 0, false);
        helper.RefreshList(-1);
        CTreeCtrl tree;
        // Attaches a plain tree control to the page's tree window, to read item states and images
        // straight from the tree.
        tree.m_hWnd = page->GetDlgItem(7749) ? page->GetDlgItem(7749)->m_hWnd : nullptr;
        const HTREEITEM knobs = list.FindName("Knobs"), bar = list.FindName("Bar"), knob = list.FindName("Knob");
        ASSERT_NE(HTREEITEM(0), knobs);
        // Bold marks the chosen name and is separate from the tree's selection. At most one name
        // carries it: choosing "Knob" next must take it off "Bar".
        list.SelectName("Bar");
        EXPECT_NE(0u, tree.GetItemState(bar, ui::TVIS_BOLD));
        list.SelectName("Knob");
        EXPECT_EQ(0u, tree.GetItemState(bar, ui::TVIS_BOLD)) << "the old name loses its mark";
        EXPECT_NE(0u, tree.GetItemState(knob, ui::TVIS_BOLD));
        list.SelectName("");
        EXPECT_EQ(0u, tree.GetItemState(knob, ui::TVIS_BOLD)) << "an empty name only unmarks";
        EXPECT_TRUE(list.GetSelectedName(name));
        // The last call passed an empty name, yet the selection from the call before it remains,
        // so the mark and the selection can differ.
        EXPECT_EQ("Knob", name.bytes()) << "and keeps the selection";

        // A folder starts closed and shows the image of its state as it opens and closes.
        int image = -1, selected = -1;
        ASSERT_TRUE(tree.GetItemImage(knobs, image, selected));
        EXPECT_EQ(CFELWSymbolList::kClosedFolderImage, image);
        // Opens first and then closes, because the folder starts closed; a collapse at the start
        // would pass without any change of image.
        for (const auto& [action, expected] : {std::pair<UINT, int>{ui::TVE_EXPAND, CFELWSymbolList::kOpenFolderImage},
                                              {ui::TVE_COLLAPSE, CFELWSymbolList::kClosedFolderImage}}) {
            ui::NMTREEVIEW n;
            n.action = action;
            n.item = knobs;
            // Starts at a value other than 0, so the check proves that the handler wrote its
            // result.
            LRESULT result = 7;
            // The handler is called directly with a hand-made notification holding the action and
            // the item. It must set the image from the action, as the tree itself is not expanded
            // here.
            list.OnTreeItemExpanded(&n.hdr, &result);
            EXPECT_EQ(0, result);
            tree.GetItemImage(knobs, image, selected);
            EXPECT_EQ(expected, image);
            // The image for the selected state has to follow too, or a folder would change its
            // look on being selected.
            EXPECT_EQ(expected, selected);
        }
    });
    SymbolTreeView::SetHandleReader(nullptr);
}

TEST_F(GriffPreviewHelperTest, TheSymbolListSortsALevelByNameAsEachSymbolComesIn)
{
    // The tree sorts a level's items by their names (letter case aside) whenever a symbol joins it; a
    // folder that comes after the last symbol of its level stays at the end.
    SymbolTreeView::SetHandleReader(&ReadHandleSymbolForTree);
    MCObjectHandle knobs = Host().Resources().CreateSymbolFolder("Knobs", nullptr);
    // Added in reverse order, and differing in case: a comparison by character code would put
    // "Zeta" before "alpha", as capital letters have the lower codes.
    HandleSymbol("Zeta", kHandlePartType, 30, 10, 28, knobs);
    HandleSymbol("alpha", kHandlePartType, 30, 10, 28, knobs);
    HandleSymbol("Bar", kHandlePartType, 160, 10, 28);
    HandleSymbol("Arc", kHandlePartType, 160, 10, 28);
    // Comes after the last symbol of the top level, so no later sort moves it. "Ring" joins the
    // folder's own level and leaves the top one as it is.
    MCObjectHandle aFolder = Host().Resources().CreateSymbolFolder("Assorted", nullptr);
    HandleSymbol("Ring", kHandlePartType, 30, 10, 28, aFolder);
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    root->GetDoor().SetState(1);
    GriffPreviewHelper helper;
    OnPage([&](HandlePage* page) {
        helper.SetOwner(PictureItemOwner(page));
        helper.Init(unit.get(), "Bar", 0, 0, GriffPreviewHelper::ControlIds(), root, 0, false);
        helper.RefreshList(-1);
        CTreeCtrl tree;
        tree.m_hWnd = page->GetDlgItem(7749) ? page->GetDlgItem(7749)->m_hWnd : nullptr;
        ASSERT_TRUE(tree.m_hWnd);
        // Collects the item texts of one level in the order shown, without going down into
        // folders.
        const auto names = [&](HTREEITEM parent) {
            std::vector<std::string> out;
            for (HTREEITEM i = tree.GetChildItem(parent); i; i = tree.GetNextSiblingItem(i))
                out.push_back(tree.GetItemText(i).c_str());
            return out;
        };
        // Knobs comes first, Bar sorts in before it, then Arc before both. Assorted is added last
        // without a sort and stays behind Knobs, although its name would come second.
        EXPECT_EQ((std::vector<std::string>{"Arc", "Bar", "Knobs", "Assorted"}), names(TVI_ROOT));
        const HTREEITEM folder = helper.GetSymbolList().FindName("Knobs");
        ASSERT_NE(HTREEITEM(0), folder);
        EXPECT_EQ((std::vector<std::string>{"alpha", "Zeta"}), names(folder));
    });
    SymbolTreeView::SetHandleReader(nullptr);
}

TEST_F(GriffPreviewHelperTest, PresetsRoundTripAndTheNewKeysWin)
{
    GriffPreviewHelper helper;
    helper.SetChosenName("Griff \x8A");  // a Mac character set a-umlaut
    helper.SetHorizontalOffset(25);
    helper.SetVerticalOffset(60);
    helper.SetUseFloorHeight(true);
    const TXString path = File("Handle.txt");
    {
        // The inner block ends the writer's life before the file is read back below.
        LWFileWriter writer(path);
        ASSERT_TRUE(writer.IsOpen());
        helper.WritePreset(writer);
    }
    const std::string text = ReadFileBytes(userDir() / "Handle.txt");
    // The name is converted on writing: the a-umlaut is 8A in memory and E4 in the file. Reading
    // has to turn it back, as checked on the second helper.
    EXPECT_NE(std::string::npos, text.find("GriffName:Griff \xE4\r\n")) << text;
    EXPECT_NE(std::string::npos, text.find("UseBottomOffset:1\r\n")) << text;
    // Both keys are written for the same offset, DistanceX after GriffOffsetX. The hand-written
    // file below keeps this order but gives them different values.
    EXPECT_LT(text.find("GriffOffsetX:"), text.find("DistanceX:"));

    GriffPreviewHelper back;
    // The height is not restored from the preset, so this 7 must survive the reading.
    back.SetHeightAboveFloor(7);
    LWFileReader reader(path);
    back.ReadPreset(reader);
    EXPECT_STREQ("Griff \x8A", back.GetChosenName());
    EXPECT_DOUBLE_EQ(25, back.GetHorizontalOffset());
    EXPECT_DOUBLE_EQ(60, back.GetVerticalOffset());
    EXPECT_TRUE(back.GetUseFloorHeight());
    EXPECT_DOUBLE_EQ(7, back.GetHeightAboveFloor());

    WriteFileBytes(userDir() / "Both.txt", "GriffOffsetX:11\r\nDistanceX:22\r\n");
    GriffPreviewHelper both;
    both.SetChosenName("Kept");
    both.SetVerticalOffset(5);
    LWFileReader bothReader(File("Both.txt"));
    both.ReadPreset(bothReader);
    // DistanceX wins with 22 over the 11 of GriffOffsetX.
    EXPECT_DOUBLE_EQ(22, both.GetHorizontalOffset());
    EXPECT_DOUBLE_EQ(5, both.GetVerticalOffset()) << "missing keys keep the current values";
    EXPECT_STREQ("Kept", both.GetChosenName());

    // A long name is cut to its buffer and terminated.
    helper.SetChosenName(std::string(400, 'x').c_str());
    // Of the 400 characters kNameSize - 1 remain, which leaves one place in the buffer for the
    // terminating zero.
    EXPECT_EQ(size_t(GriffPreviewHelper::kNameSize - 1), std::string(helper.GetChosenName()).size());
}

TEST_F(GriffPreviewHelperTest, SizesPositionsAndPreferences)
{
    FrontNode* root = MakeFrontRoot(600, 700, 'V');
    GriffPreviewHelper helper;
    // GetNode can be used before SetNode has been called, without a check for null.
    EXPECT_NE(nullptr, helper.GetNode()) << "a blank node stands in";
    helper.SetNode(root);
    EXPECT_DOUBLE_EQ(0, helper.GetMaxHandleSize()) << "no active element";
    root->GetDoor().SetState(1);
    root->GetDoor().SetGapsAll(10, 10, 5, 5, 0);
    // The height less its two gaps, 700 - 5 - 5; across, the door would leave 600 - 10 - 10 = 580.
    EXPECT_DOUBLE_EQ(690, helper.GetMaxHandleSize());

    Definition first, second;
    // With no choice in either definition the first one gets index 1.
    ChooseDefaultPosition(first, &second);
    EXPECT_EQ(1, first.GetLastChosenIndex()) << "the middle of the first door's top edge";
    Definition third;
    // Index -1 clears the selection made by the call above, so the first definition is empty again
    // while the third holds index 4.
    first.SelectPosition(-1, true);
    third.SelectPosition(4, true);
    ChooseDefaultPosition(first, &third);
    EXPECT_FALSE(first.HasSelection()) << "the second door has a choice";

    // Pairs of doors and leaves map the corners and edge middles to their inner and outer edges.
    Definition chosen;
    chosen.SelectByType(4);
    DHGriffPreviewHelper doorPage(chosen);
    BlindFrontGriffPreviewHelper blindPage(chosen);
    doorPage.SetNode(root);
    blindPage.SetNode(root);
    EXPECT_EQ(4, doorPage.GetHandlePositionType());
    // The helpers keep their node, and the type is worked out from its present state at each call.
    // Type 4 stays 4 on a single door, becomes 10 on a pair of doors and 13 on a pair of leaves.
    root->GetDoor().SetState(2);
    root->GetBlindFront().SetState(2);
    EXPECT_EQ(10, doorPage.GetHandlePositionType());
    EXPECT_EQ(13, blindPage.GetHandlePositionType());

    helper.SetChosenName("Bar");
    helper.SetHorizontalOffset(30);
    helper.StoreToFrontEditorPreferences();
    GriffPreviewHelper other;
    // A fresh helper receives the values through the shared preferences, not from the first
    // helper.
    other.LoadFromFrontEditorPreferences();
    EXPECT_STREQ("Bar", other.GetChosenName());
    EXPECT_DOUBLE_EQ(30, other.GetHorizontalOffset());

    MCObjectHandle symbol = Host().Resources().CreateSymbolDefinition("Named", nullptr);
    EXPECT_TRUE(IsNamedSymbol(symbol));
    // A null handle is allowed and answers false.
    EXPECT_FALSE(IsNamedSymbol(nullptr));
}

}  // namespace
