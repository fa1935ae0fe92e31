// The front-division record read from defaults, presets and stored objects, and the model's settings,
// tree, property setters and fitting removal.
#include <gtest/gtest.h>

#include <string>

#include "FrontTreeFixture.h"
#include "sdk/NativePath.h"
#include "model/unit/FittingList.h"
#include "hostobjects/records/FittingRecord.h"
#include "fronts/division/FrontElement.h"
#include "fronts/builders/FrontPropertyTraversers.h"
#include "hostobjects/objects/CADObject.h"
#include "model/unit/CabinetUnit.h"

namespace {

// Checks how front-division records and models read defaults files, presets and stored objects,
// and how the model's setters and fitting removal change a front tree. The fixture's tree helper
// writes a small tree as front code, drops the nodes and rebuilds them from that text, so the
// tests work on what survives the text form. Fitting removal and template changes are read back
// the same way: the tree is rebuilt from the code and the children are fetched again. Node
// pointers taken before such a rebuild belong to the earlier tree and must not be used afterwards.
// Locale, alerts and configuration files come from the base fixture and are changed directly.
constexpr uint32_t kFRCL = MakeTag('F', 'R', 'C', 'L');

class FrontDivisionModelTest : public FrontTreeFixture {
protected:
    std::filesystem::path Favorites() const { return Resources() / "Favorites"; }
    // The bytes go to disk exactly as given, so callers write the "\r\n" line ends themselves. The
    // result is the path converted by NativePath, the form the tests hand to LoadFromPreset.
    TXString Preset(const std::string& name, const std::string& bytes) const
    {
        WriteFileBytes(userDir() / name, bytes);
        return NativePath::FromNative((userDir() / name).string());
    }
    // A tree of two doors and a drawer under a 'V' root, written as the unit's front code.
    FrontNode* TwoDoorsAndADrawer()
    {
        FrontNode* root = MakeRoot(600, 720, 'V');
        for (const char* size : {"200", "200"}) {
            FrontNode* door = root->AddChild(size, Model());
            door->GetDoor().SetState(1);
            door->GetDoor().SetTypeCode('a');
            door->GetDoor().SetHingeSide('l');
            door->GetDoor().SetHandleCount(1);
            door->GetDoor().SetHandleName("Bar 160");
        }
        FrontNode* drawer = root->AddChild(" ", Model());
        drawer->GetDrawer().SetState(1);
        drawer->GetDrawer().SetHandleCount(1);
        drawer->GetDrawer().SetHandleName("Knob 32");
        // The text has to be taken while root still exists, because FreeTree drops the nodes. The
        // caller gets the root of the rebuilt tree, not the one made above.
        TXString code;
        root->WriteFrontCode(code, unit.get());
        Model()->FreeTree();
        Model()->SetFrontCode(code, false);
        return Model()->RebuildFrontTree(nullptr, false, false, 0);
    }
    // Follows the sibling chain from the first child, so the order is that of the division and
    // grandchildren are left out. For the tree above, entries 0 and 1 are the doors and entry 2 is
    // the drawer.
    static std::vector<FrontNode*> Children(FrontNode* root)
    {
        std::vector<FrontNode*> out;
        for (FrontNode* c = root->GetFirstChild(); c; c = c->GetNextSibling())
            out.push_back(c);
        return out;
    }
};

// A record with the feet-and-inch flag on and accuracy 8 is stamped with an old version and read
// into a model whose own accuracy is 3. With 202 the flag arrives, with 201 the model's own off
// state stays. The accuracy ends at 1.0 in both cases, neither the stored 8 nor the model's 3, and
// the version becomes 204.
TEST_F(FrontDivisionModelTest, OlderStoredVersionsKeepWhatTheyLack)
{
    for (int16_t version : {201, 202}) {
        SCOPED_TRACE(version);
        CADObjectGroup owner;
        FrontDivisionRecord old;
        old.SetFeetAndInch(true);
        old.SetStoredAccuracy(8);
        old.StoreVersion(version);
        DataObject object(FrontDivisionRecord::kSize, kFRCL);
        // The swap works in place and must come before the write, since ReadRecord takes the
        // object in the stored byte order. After this line the fields of old can no longer be read
        // as plain values.
        old.SwapByteOrder();
        old.WriteToObject(object, 0);
        object.AttachTo(owner);

        FrontAufteilungModel model(unit.get(), false);
        model.GetRecord()->SetStoredAccuracy(3);
        model.ReadRecord(object);
        EXPECT_EQ(version == 202, model.GetRecord()->IsFeetAndInch()) << "202 holds the flag, 201 keeps the model's";
        EXPECT_EQ(1.0, model.GetRecord()->GetStoredAccuracy()) << "the document's";
        EXPECT_EQ(204, model.GetRecord()->GetVersion());
    }
}

TEST_F(FrontDivisionModelTest, TheDefaultsFileFillsTheRecord)
{
    // A record built without reading anything has thickness 0. It is the contrast to the 19 below,
    // which the reading constructor supplies although the file names no thickness.
    FrontDivisionRecord plain;
    EXPECT_STREQ("", plain.GetName());
    EXPECT_EQ(0, plain.GetBoardThickness());
    EXPECT_EQ(0, plain.GetSideThickness());

    WriteFileBytes(Favorites() / "FrontDesign.txt", "fStoredAccuracy:4\r\nIsFeetAndInch:1\r\nFrontAufteilungCode:V\r\n");
    TXString code;
    FrontDivisionRecord read(true, &code);
    EXPECT_STREQ("", read.GetName()) << "a file without the name key";
    EXPECT_EQ(19, read.GetBoardThickness());
    EXPECT_EQ(19, read.GetSideThickness());
    EXPECT_EQ(4, read.GetStoredAccuracy());
    EXPECT_TRUE(read.IsFeetAndInch());
    EXPECT_STREQ("V", read.GetFrontCode());
    EXPECT_EQ("V", code.bytes());
    EXPECT_TRUE(alerts().Records().empty());

    // Loading a file that does not exist still sets the default name but leaves the other fields
    // alone, which the thickness of 7 shows. The single alert can be counted because the list was
    // checked to be empty just before.
    FrontDivisionRecord missing;
    missing.SetBoardThickness(7);
    missing.LoadFromDefaultsFile("Missing.txt");
    EXPECT_STREQ("FrontAufteilung", missing.GetName());
    EXPECT_EQ(7, missing.GetBoardThickness()) << "the rest keeps its value";
    EXPECT_EQ(1u, alerts().Records().size()) << "the open failure";

    // The same file is replaced and read through the model's constructor this time. It sets the
    // board thickness to 22 and has no key for the sides, so they get 19 independently of the
    // board.
    WriteFileBytes(Favorites() / "FrontDesign.txt", "FrontAufteilungName:Columns\r\nPlattenDicke:22\r\n");
    FrontAufteilungModel model(unit.get(), true);
    EXPECT_STREQ("Columns", model.GetRecord()->GetName());
    EXPECT_EQ(22, model.GetRecord()->GetBoardThickness());
    EXPECT_EQ(19, model.GetRecord()->GetSideThickness());
    EXPECT_EQ(GetFrontDivisionString(kFrontKeyCode), TXString("FrontAufteilungCode"));
}

TEST_F(FrontDivisionModelTest, ALongCodeIsCutOnlyInTheLegacyField)
{
    // One character more than the record's field takes: 16384 go in and 16383 come back.
    FrontDivisionRecord r;
    r.SetFrontCode(std::string(16384, 'x').c_str());
    EXPECT_EQ(16383u, std::string(r.GetFrontCode()).size());
    // Raising works as a maximum: 5 after 7 leaves 7, so ids already handed out are not given
    // again.
    r.SetHighestNodeId(7);
    r.RaiseHighestNodeId(5);
    EXPECT_EQ(7, r.GetHighestNodeId());

    const std::string code = "V " + std::string(20000, 'y');
    const TXString path = Preset("long.txt", "FrontAufteilungCode:" + code + "\r\n");
    // Cleared first, so that the true at the end can only come from loading the preset.
    unit->SetHasFrontDivision(false);
    Model()->LoadFromPreset(path, nullptr);
    EXPECT_EQ(code, Model()->GetFrontCode().bytes()) << "the model keeps the whole text";
    EXPECT_EQ(16383u, std::string(Model()->GetRecord()->GetFrontCode()).size());
    EXPECT_TRUE(unit->HasFrontDivision());
}

TEST_F(FrontDivisionModelTest, APresetKeepsItsUnitSystem)
{
    const TXString path = Preset("feet.txt", "fStoredAccuracy:8\r\nIsFeetAndInch:1\r\nFrontAufteilungName:Feet\r\n"
                                             "FrontAufteilungCode:V\r\n");
    // A tree has to exist before the preset is loaded, otherwise the null root below would prove
    // nothing. Unlike the stored objects above, which end with accuracy 1.0, a preset's 8 is kept.
    TwoDoorsAndADrawer();
    Model()->LoadFromPreset(path, nullptr);
    EXPECT_EQ(nullptr, Model()->GetRootNode()) << "the tree is freed";
    EXPECT_TRUE(Model()->GetRecord()->IsFeetAndInch());
    EXPECT_EQ(8, Model()->GetRecord()->GetStoredAccuracy());
    EXPECT_STREQ("Feet", Model()->GetRecord()->GetName());
    EXPECT_EQ("V", Model()->GetFrontCode().bytes());
}

TEST_F(FrontDivisionModelTest, NorthAmericanLocalesForceTheDoorTriangle)
{
    // The file turns the door triangle off, so each true below comes from the locale. The values
    // are Windows language ids: US English, Canadian English and Canadian French force the
    // triangle, British English and German do not.
    WriteFileBytes(Configurations() / "Miscellaneous.txt", "DoorTriangle:0\r\n");
    struct Case {
        uint32_t locale;
        bool forced;
    };
    for (const Case& c : {Case{0x0409, true}, Case{0x1009, true}, Case{0x0C0C, true}, Case{0x0809, false},
                          Case{0x0407, false}}) {
        env().locale.userDefaultLocale = c.locale;
        FrontAufteilungModel model(unit.get(), false);
        EXPECT_EQ(c.forced, model.GetDoorTriangleFlag()) << std::hex << c.locale;
        EXPECT_FALSE(model.GetPaintTriangleFlag());
    }

    env().locale.userDefaultLocale = 0x0407;
    WriteFileBytes(Configurations() / "Miscellaneous.txt", "PaintTriangle:1\r\n");
    FrontAufteilungModel german(unit.get(), false);
    EXPECT_TRUE(german.GetPaintTriangleFlag());
    EXPECT_FALSE(german.GetDoorTriangleFlag());

    env().locale.userDefaultLocale = 0x0409;
    std::filesystem::remove(Configurations() / "Miscellaneous.txt");
    // The locale is again one that forced the triangle above, so a false here is due to the absent
    // file. The count is taken beforehand because only the increase by one matters, not what
    // earlier models reported.
    const size_t before = alerts().Records().size();
    FrontAufteilungModel missing(unit.get(), false);
    EXPECT_FALSE(missing.GetPaintTriangleFlag());
    EXPECT_FALSE(missing.GetDoorTriangleFlag()) << "no locale test without the file";
    EXPECT_EQ(before + 1, alerts().Records().size());
}

TEST_F(FrontDivisionModelTest, TheTreeHandsOutIdsAboveTheHighest)
{
    // The root has id 0 and the three children take 1 to 3, which makes 3 the highest.
    FrontNode* root = TwoDoorsAndADrawer();
    EXPECT_EQ(0, root->GetId());
    EXPECT_EQ(-1, root->GetSideNeighbour1());
    EXPECT_EQ(-4, root->GetSideNeighbour4());
    EXPECT_EQ(3, Model()->GetHighestNodeId());
    Model()->RaiseHighestNodeId(7);
    const Extended2DPoly outline(600, 720, 1);
    root = Model()->RebuildFrontTree(&outline, false, false, 0);
    EXPECT_EQ(7, Model()->GetHighestNodeId()) << "a code with lower ids leaves it";
    // Added without a model, the node has no source of ids and stays at -1. Layout is given the
    // model and numbers it one above the highest, 7 + 1 = 8, although 4 to 7 were never used in
    // the tree.
    FrontNode* added = root->AddChild("100", nullptr);
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(-1, added->GetId());
    ASSERT_TRUE(root->Layout(Model(), 0, 0, true));
    EXPECT_EQ(8, added->GetId());
    EXPECT_EQ(8, Model()->GetHighestNodeId());
    EXPECT_EQ(added, Model()->FindNode(8));
    EXPECT_EQ(nullptr, Model()->FindNode(9));
    Model()->FreeTree();
    EXPECT_EQ(nullptr, Model()->FindNode(8));
}

TEST_F(FrontDivisionModelTest, TagPropertiesAndSetters)
{
    EXPECT_EQ(MakeTag('F', 'A', 'U', 'F'), Model()->GetTag());
    // Each variable starts with a value that is not its type's default, so any write by
    // GetProperty would show. These ids are not answered, and the caller's value must come back
    // unchanged.
    bool b = true;
    TXString t("kept");
    double d = 2.5;
    int16_t s = 9;
    char c = 'q';
    Model()->GetProperty(1, b);
    Model()->GetProperty(1, t);
    Model()->GetProperty(3, d);
    Model()->GetProperty(1, s);
    Model()->GetProperty(1, c);
    EXPECT_TRUE(b);
    EXPECT_EQ("kept", t.bytes());
    EXPECT_EQ(2.5, d);
    EXPECT_EQ(9, s);
    EXPECT_EQ('q', c);

    Model()->SetProperty(FrontAufteilungModel::kPropertyHingeSide, int16_t(2));  // no tree: nothing
    FrontNode* root = TwoDoorsAndADrawer();
    // The setters change the live nodes and nothing is rebuilt in this test, so pointers fetched
    // once stay usable to its end.
    const std::vector<FrontNode*> nodes = Children(root);
    Model()->SetProperty(5, int16_t(2));
    EXPECT_EQ('l', nodes[0]->Door().GetHingeSide()) << "other ids change nothing";
    Model()->SetProperty(FrontAufteilungModel::kPropertyHingeSide, int16_t(2));
    EXPECT_EQ('r', nodes[0]->Door().GetHingeSide());
    EXPECT_EQ('r', nodes[1]->Door().GetHingeSide());
    EXPECT_EQ(0, nodes[2]->Door().GetHingeSide()) << "no door";
    Model()->SetProperty(FrontAufteilungModel::kPropertyDoorOpening, int16_t(90));
    EXPECT_EQ(90, nodes[1]->Door().GetOpeningAngle1());
    EXPECT_EQ(90, nodes[1]->Door().GetOpeningAngle2());
    Model()->SetProperty(FrontAufteilungModel::kPropertyPullOut, 250.0);
    EXPECT_EQ(250, nodes[2]->Drawer().GetDrawerOpening());
    EXPECT_EQ(0, nodes[0]->Drawer().GetDrawerOpening());

    struct Case {
        int32_t code;
        char side;
    };
    // Codes 1 to 4 stand for the four sides; 7 is outside that range and falls back to 'l'.
    for (const Case& k : {Case{1, 'l'}, Case{2, 'r'}, Case{3, 'o'}, Case{4, 'u'}, Case{7, 'l'}})
        EXPECT_EQ(k.side, HingedSideTraverser::HingeSideOfCode(k.code)) << k.code;
}

TEST_F(FrontDivisionModelTest, RemovingHandlesLeavesTheFittingsAndRemovingAllEmptiesThem)
{
    TwoDoorsAndADrawer();
    const int32_t door = Children(Model()->GetRootNode())[0]->GetId();
    Fittings().Add(Record(MakeTag('D', 'O', 'O', 'R'), door, 'l', 13));
    Fittings().Add(Record(MakeTag('P', 'L', 'I', 'N'), -6, ' ', 20));
    Fittings().Add(Record(MakeTag('B', 'O', 'X', 'X'), -1, 'l', 0));

    // Id and side are wildcards here, so a count depends on the record's code alone.
    const auto count = [this](uint32_t code) {
        return Fittings().CountMatching(code, FittingList::kAnyId, FittingList::kAnySide);
    };
    // The handle lives in the node, not in the fitting list: the door's record with the same id
    // stays, and the list still holds 3. The change shows after a rebuild, because it has been
    // written into the front code.
    Model()->RemoveFittings(MakeTag('F', 'A', 'U', 'F'), door, door, 15, nullptr);
    EXPECT_EQ(3, Fittings().GetCount()) << "kind 15 clears handles only";
    FrontNode* root = Model()->RebuildFrontTree(nullptr, false, false, 0);
    std::vector<FrontNode*> nodes = Children(root);
    EXPECT_EQ(0, nodes[0]->Door().GetHandleCount());
    EXPECT_EQ(1, nodes[1]->Door().GetHandleCount()) << "another node";

    Model()->RemoveFittings(MakeTag('P', 'L', 'I', 'N'), -6, 0, 30, nullptr);
    EXPECT_EQ(0, count(MakeTag('P', 'L', 'I', 'N'))) << "kind 30 removes the levellers";
    EXPECT_EQ(1, count(MakeTag('B', 'O', 'X', 'X')));

    Model()->RemoveAllFittings();
    EXPECT_EQ(0, count(MakeTag('B', 'O', 'X', 'X')));
    EXPECT_EQ(0, count(MakeTag('P', 'L', 'I', 'N')));
    root = Model()->RebuildFrontTree(nullptr, false, false, 0);
    nodes = Children(root);
    EXPECT_EQ(0, nodes[1]->Door().GetHandleCount());
    EXPECT_EQ(0, nodes[2]->Drawer().GetHandleCount());
}

TEST_F(FrontDivisionModelTest, AFrontTemplateReachesTheChosenFrontsAndTheirCode)
{
    // The template carries gaps, board, handle and panel together. Which of them arrive is decided
    // by the switches of each call, so every step below also checks a value that must not have
    // changed. The references have id -1 and a generic name, which the receiving front resolves to
    // a kind of its own: 3 for the doors' board, 46 for the drawer's panel.
    FrontElement templ;
    templ.SetGapsAll(3, 3, 3, 3, 3);
    templ.SetHandleName("Knob 32");
    templ.SetHandleCount(1);
    templ.SetThickness(22);
    templ.SetFrontMaterial(ConstructionGroupRef(-1, "front", false));
    templ.SetConstructionGroup(2, ConstructionGroupRef(-1, "Panel", false));

    unit->SetHasFrontDivision(false);
    TwoDoorsAndADrawer();
    // Kept for comparison: with the division flag off the call answers 1 and must leave the code
    // as it was, even though a tree exists.
    const TXString before = unit->GetFrontCode();
    EXPECT_EQ(1, unit->ApplyFrontElementTemplate(templ, false, false, false, true, false, true, true, 0, false,
                                                 false, true));
    EXPECT_EQ(before, unit->GetFrontCode()) << "no front division";

    unit->SetHasFrontDivision(true);
    // Gaps and board to the doors only.
    EXPECT_EQ(0, unit->ApplyFrontElementTemplate(templ, false, false, false, true, false, true, false, 0, false,
                                                 true, false));
    FrontNode* root = Model()->RebuildFrontTree(nullptr, false, false, 0);
    std::vector<FrontNode*> nodes = Children(root);
    for (FrontNode* door : {nodes[0], nodes[1]}) {
        EXPECT_EQ(3, door->Door().GetGap(2));
        EXPECT_EQ(22, door->Door().GetThickness());
        EXPECT_EQ(3, door->Door().GetFrontMaterialId()) << "the generic name gives the door's own kind";
        EXPECT_STREQ("Bar 160", door->Door().GetHandleName()) << "handles not chosen";
    }
    EXPECT_NE(3, nodes[2]->Drawer().GetGap(2)) << "drawers not chosen";

    // Handle, opening and frame to the drawer: the opening given, the generic panel as the drawer's panel.
    EXPECT_EQ(0, unit->ApplyFrontElementTemplate(templ, false, true, true, false, true, false, true, 350, false,
                                                 false, false));
    // The second call has changed the code again, so the nodes fetched above are out of date and
    // the tree is rebuilt. The opening of 350 comes from the call's argument, not from the
    // template.
    root = Model()->RebuildFrontTree(nullptr, false, false, 0);
    const FrontElement& drawer = Children(root)[2]->Drawer();
    EXPECT_STREQ("Knob 32", drawer.GetHandleName());
    EXPECT_EQ(350, drawer.GetDrawerOpening());
    EXPECT_EQ(46, drawer.GetConstructionGroup(2).GetId());
    EXPECT_STREQ("Bar 160", Children(root)[0]->Door().GetHandleName());
}

}  // namespace
