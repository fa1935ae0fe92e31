// Document defaults of doors, drawers and blind fronts carried into a unit's front tree.
#include <gtest/gtest.h>

#include "FrontTreeFixture.h"
#include "fronts/division/FrontElement.h"
#include "hostobjects/records/DocumentPrefData.h"

namespace {

constexpr uint32_t kCarcassCode = MakeTag('B', 'O', 'X', 'X');

class FrontDefaultLoadersTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        outline.SetRectangle(600, 720, 1);
        outline.StoreReferencePoints();
        unit->SetDimensions(outline, 600, 720, 560);
        unit->SetHasFrontDivision(true);
        WriteFileBytes(Resources() / "Favorites" / "Door.txt", "Links:4\r\nTuerenTyp:97\r\n");
        WriteFileBytes(Resources() / "Favorites" / "BlindFront.txt", "Oben:7\r\nTuerenTyp:97\r\n");
        DocumentPrefData defaults;
        defaults.CreateInDocument();
        for (int slot : {DocumentPrefData::kDoors, DocumentPrefData::kDrawers, DocumentPrefData::kBlindFronts}) {
            defaults.SetSwitch(slot, true);
            defaults.SetName(slot, "Default Favorite");
        }
        defaults.Save();
        Fittings().Add(Record(kCarcassCode, -1, 'l', 0));
    }
    // Three doors side by side; those named by the flags follow the document defaults.
    void ThreeDoors(bool first, bool second, bool third)
    {
        auto door = [](int id, bool udp) {
            return "[" + std::to_string(id) + " 'a'] 200 (T ba 3 " + (udp ? "UDP" : "NDP") + " 2 )";
        };
        const std::string code = "V mm rm " + door(1, first) + " : RW " + door(2, second) + " : RW " + door(3, third);
        unit->SetFrontCode(TXString(code.c_str()), false);
    }
    std::vector<FrontNode*> Doors()
    {
        std::vector<FrontNode*> out;
        FrontNode* root = Model()->RebuildFrontTree(nullptr, false, false, 0);
        for (FrontNode* c = root->GetFirstChild(); c; c = c->GetNextSibling())
            out.push_back(c);
        return out;
    }
    using Entry = bool (FrontAufteilungModel::*)(Extended2DPoly*);
    bool Call(Entry entry)
    {
        Extended2DPoly copy = outline;
        const bool r = (Model()->*entry)(&copy);
        Model()->FreeTree();
        return r;
    }
    Extended2DPoly outline;
};

TEST_F(FrontDefaultLoadersTest, AnEmptyFrontCodeAnswersFalseFromEveryEntry)
{
    unit->SetFrontCode(TXString(), false);
    for (Entry e : {&FrontAufteilungModel::ApplyBlindFrontDefaults, &FrontAufteilungModel::ApplyDoorDefaults,
                    &FrontAufteilungModel::ApplyDrawerDefaults, &FrontAufteilungModel::UsesDocumentDefaults})
        EXPECT_FALSE(Call(e));
    EXPECT_EQ(1, Fittings().GetCount());
    EXPECT_TRUE(Model()->GetFrontCode().IsEmpty());
}

TEST_F(FrontDefaultLoadersTest, OnlyTheDoorsThatFollowTheDocumentTakeItsDefaults)
{
    ThreeDoors(true, false, false);
    unit->SetWidth(600);
    EXPECT_TRUE(Call(&FrontAufteilungModel::ApplyDoorDefaults));
    std::vector<FrontNode*> doors = Doors();
    ASSERT_EQ(3u, doors.size());
    EXPECT_EQ(4, doors[0]->Door().GetGap(0)) << "written back into the front code";
    EXPECT_NE(4, doors[1]->Door().GetGap(0)) << "a door with its own values keeps them";
    EXPECT_EQ(600, unit->GetWidth()) << "the unit's size is put back";
    EXPECT_EQ(1, Fittings().GetCount());

    EXPECT_FALSE(Call(&FrontAufteilungModel::ApplyBlindFrontDefaults)) << "no node has a blind front";
    EXPECT_FALSE(Call(&FrontAufteilungModel::ApplyDrawerDefaults));

    // The switch of the kind turned off in the document lets nothing through.
    DocumentPrefData defaults;
    defaults.Load();
    defaults.SetSwitch(DocumentPrefData::kDoors, false);
    defaults.Save();
    EXPECT_FALSE(Call(&FrontAufteilungModel::ApplyDoorDefaults));
}

// The materials a preset leaves unset take the default part kinds of their element: the front, then the
// groups A to I (0: left unset); a material the preset set stays.
TEST_F(FrontDefaultLoadersTest, UnsetMaterialsTakeTheDefaultPartKindsOfTheirElement)
{
    const auto kinds = [](const FrontElement& e) {
        std::vector<int32_t> ids{e.GetFrontMaterial().GetId()};
        for (int n = 1; n <= 9; ++n)
            ids.push_back(e.GetConstructionGroup(n).GetId());
        return ids;
    };
    FrontNode door, blind;
    door.ApplyDoorDefaults(*unit);
    EXPECT_EQ((std::vector<int32_t>{3, 14, 13, 15, 33, 61, 59, 60, 69, 68}), kinds(door.GetDoor()));
    blind.GetBlindFront().SetConstructionGroup(3, ConstructionGroupRef(7));
    blind.ApplyBlindFrontDefaults(*unit);
    EXPECT_EQ((std::vector<int32_t>{62, ConstructionGroupRef().GetId(), 65, 7, 64, 61, 59, 60, 67, 66}),
              kinds(blind.GetBlindFront()));
}

TEST_F(FrontDefaultLoadersTest, WithoutAFollowingNodeNothingIsWrittenAndTheFittingsStay)
{
    ThreeDoors(false, false, false);
    const TXString before = Model()->GetFrontCode();
    EXPECT_FALSE(Call(&FrontAufteilungModel::ApplyDoorDefaults));
    EXPECT_EQ(before, Model()->GetFrontCode());
    ASSERT_EQ(1, Fittings().GetCount());
    EXPECT_EQ(kCarcassCode, Fittings().FindNth(0, FittingList::kAnyId, 0, FittingList::kAnySide)->GetComponentCode());
    EXPECT_FALSE(Call(&FrontAufteilungModel::UsesDocumentDefaults));

    ThreeDoors(false, false, true);
    const TXString third = Model()->GetFrontCode();
    EXPECT_TRUE(Call(&FrontAufteilungModel::UsesDocumentDefaults)) << "the third node follows them";
    EXPECT_EQ(third, Model()->GetFrontCode()) << "the test writes nothing";
}

// The test only asks: the lock its tree reads from the front code does not stay in the unit's fittings.
TEST_F(FrontDefaultLoadersTest, TheDocumentDefaultsTestLeavesTheFittingsAsTheyWere)
{
    ExpectDefaultAnswers();  // reading the front code completes the lock from a catalogue not installed here
    const std::string lockedDoor =
        "T as UDP (19 0 0 0) 1 re 2 2 2 2 3 <-1> RT 0 H \"\" \"\" \"\" 1 \"\" \"\" \"\" \"\" \"\" \"\" <-1> <-1> <-1> "
        "<-1> <-1> <-1> <-1> 0 0 0 0 0 LOKP \"LC-T\" 0 mi 0 mi 0 bod0 0 LIEF \"\" \"\" LKKA 0 0 \"KEY-1\" \"\" "
        "\"COL-1\" \"\" \"KP-1\" \"\" ";
    const std::string code = "V mm rm [1 'a'] 300 (T ba 3 NDP 2 ) : RW [2 'b'] 300 (" + lockedDoor + ")";
    unit->SetFrontCode(TXString(code.c_str()), false);
    ASSERT_EQ(1, Fittings().GetCount());
    EXPECT_TRUE(Call(&FrontAufteilungModel::UsesDocumentDefaults));
    EXPECT_EQ(1, Fittings().GetCount());
    EXPECT_EQ(kCarcassCode, Fittings().FindNth(0, FittingList::kAnyId, 0, FittingList::kAnySide)->GetComponentCode());
}

TEST_F(FrontDefaultLoadersTest, AMissingPresetFileAlertsAndTheNodeStillCountsAsChanged)
{
    std::filesystem::remove(Resources() / "Favorites" / "Door.txt");
    ThreeDoors(false, true, false);
    alerts().ClearRecords();
    EXPECT_TRUE(Call(&FrontAufteilungModel::ApplyDoorDefaults));
    EXPECT_FALSE(alerts().Records().empty());
}

// A drawer that follows the document's drawer favourite takes the runner the favourite names, as one chosen in its
// dialog does (a steel-side favourite its SL-Z450, where the drawer took kind Z on its old runner); a favourite
// that names no runner leaves the drawer its own.
TEST_F(FrontDefaultLoadersTest, ADrawerDefaultBringsTheRunnerItNames)
{
    ExpectDefaultAnswers();  // the runner is completed from a catalogue not installed here
    FrontNode node;
    node.SetId(5);
    node.GetDrawer().SetState(1);
    node.SetUsesDocumentDefaults(true);
    FittingRecord own = Record(kCodeDRWZ, 5, ' ', 1);
    own.SetArticleId(TXString("SL-450"));
    Fittings().Add(own);
    const auto runners = [this] {
        std::vector<std::string> articles;
        for (int i = 0; const FittingRecord* r = Fittings().FindNth(kCodeDRWZ, 5, i, FittingList::kAnySide); ++i)
            articles.push_back(r->GetArticleId().c_str());
        return articles;
    };
    const struct {
        const char* favourite;
        std::vector<std::string> runners;
    } cases[] = {
        {"SchubladenTyp:a\r\n", {"SL-450"}},
        {"SchubladenTyp:a\r\nAuszugArtikelNr:SL-Z450\r\nAuszugCount:1\r\nAuszugBestellNr:NB-SLZ450\r\n"
         "AuszugLieferant:Nordbeschlag\r\n",
         {"SL-Z450"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.favourite);
        WriteFileBytes(Resources() / "Favorites" / "Drawer.txt", c.favourite);
        EXPECT_TRUE(node.ApplyDocumentDrawerPreset(unit.get()));
        EXPECT_EQ(c.runners, runners());
    }
}

}  // namespace
