#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FrontTreeFixture.h"
#include "fronts/division/FrontElementProfiles.h"
#include "fittings/doors/DoorPresetHingesRegistration.h"
#include "fronts/division/DoorPresetHinges.h"
#include "hostobjects/records/DocumentPrefData.h"
#include "fronts/division/FrontNodeCodes.h"
#include "hostobjects/records/RezevaVozazezOdoziderezi.h"

namespace {

class FrontElementPresetsTest : public FrontTreeFixture {
protected:
    std::filesystem::path Favorites() const { return Resources() / "Favorites"; }
    void WriteFavorite(const std::string& name, const std::string& body) const
    {
        WriteFileBytes(Favorites() / name, "fStoredAccuracy:1\r\nfUnitsPerInch:25.4\r\nIsFeetAndInch:0\r\n" + body);
    }
    static void UseDocumentPreset(int slot, const char* name)
    {
        DocumentPrefData prefs;
        prefs.SetSwitch(slot, true);
        prefs.SetName(slot, name);
        prefs.CreateInDocument();
    }
    int Count(uint32_t code, int32_t id) { return Fittings().CountMatching(code, id, FittingList::kAnySide); }
};

TEST_F(FrontElementPresetsTest, CreateDrawerTakesTheFavouritesFrame)
{
    const struct {
        const char* preset;
        int32_t kind;
        double thickness;
    } cases[] = {
        {"TuerenStaerke:20\r\nRahmen:1\r\nFrontType:1\r\nRahmenBreite:60\r\nStaerkeFuellung::16\r\n", 1, 16},
        {"TuerenStaerke:20\r\nRahmen:1\r\nFrontType:106\r\nStaerkeFuellung::16\r\n", 2, 16},
        {"TuerenStaerke:20\r\nRahmen:0\r\nFrontType:1\r\nStaerkeFuellung::16\r\n", 0, 20},
    };
    int resolved = 0;
    FrontElementProfiles::Resolve().Register([&](FrontElement&) { ++resolved; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        resolved = 0;
        FrontNode* root = MakeRoot(600, 700, 'V');
        FrontNode* n = root->AddChild("1", Model());
        WriteFavorite("Drawer.txt", c.preset);
        n->AddDrawer(*unit);
        EXPECT_EQ(c.kind, n->Drawer().GetKind());
        EXPECT_EQ(c.thickness, n->Drawer().GetThickness()) << "a framed front is as thick as its panel";
        EXPECT_EQ(c.kind != 0 ? 1 : 0, resolved) << "a framed front looks up its profiles";
        Model()->FreeTree();
    }
    FrontElementProfiles::Resolve().Register(nullptr);
}

TEST_F(FrontElementPresetsTest, DrawerPresetKeys)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    FrontNode* n = root->AddChild("1", Model());
    Fittings().Add(Record(kCodeDRWZ, n->GetId(), ' ', 1));
    WriteFavorite("Drawer.txt", "ZRecessFO:-12\r\nBodenRuecksprungZarge:5\r\nBoxSeiten:4\r\nLuftLinks:2\r\n"
                                "FuehrLength:450\r\nFuehrSeitensprung:3\r\nFuehrKBodenSBoden:7\r\n");
    TXString path;
    n->GetDrawerPresetPath(path);
    EXPECT_FALSE(n->UsesDocumentDefaults());
    n->LoadDrawerDefaults(path, unit.get(), true, true);
    // A negative top recess is the fixed side height: the box build and the front code read it there.
    EXPECT_TRUE(n->GetSZNegativeFlag());
    EXPECT_EQ(12, n->GetSideHeight());
    EXPECT_EQ(0, n->GetSZValue(1));
    {
        TXString code;
        root->WriteFrontCode(code, unit.get());
        EXPECT_NE(std::string::npos, std::string(code.bytes()).find("SZ -12 ")) << code.bytes();
    }
    EXPECT_TRUE(n->GetSBFlag(1));
    EXPECT_FALSE(n->GetSBFlag(2));
    EXPECT_TRUE(n->GetSBFlag(3));
    EXPECT_FALSE(n->GetSBFlag(4));
    EXPECT_EQ(4, n->GetDrawerSideCount());
    // The runner's length, side offset and bottom distance land where the box page and the front code keep them.
    EXPECT_EQ(450, n->GetRunnerLength());
    EXPECT_EQ(3, n->GetRunnerSideOffset());
    EXPECT_EQ(7, n->GetRunnerBottomDistance());
    EXPECT_EQ(2, n->Drawer().GetGap(0));
    EXPECT_EQ(1, n->Drawer().GetState());
    EXPECT_EQ(0, Count(kCodeDRWZ, n->GetId())) << "no runner article: the runner goes";

    WriteFavorite("Drawer.txt", "AuszugArtikelNr:R-500\r\nAuszugCount:2\r\nAuszugLieferant:Maker\r\n");
    // The articles are looked up in the catalogue, which this fixture does not hold.
    alerts().QueueAnswer(1, "database import");
    n->LoadDrawerDefaults(path, unit.get(), false, false);
    ASSERT_EQ(1, Count(kCodeDRWZ, n->GetId()));
    const FittingRecord* runner = Fittings().Find(kCodeDRWZ, n->GetId(), FittingList::kAnySide, FittingList::kAnyKind);
    ASSERT_NE(nullptr, runner);
    EXPECT_EQ("R-500", std::string(runner->GetArticleId().bytes()));
    EXPECT_EQ(2, runner->GetQuantity());
    EXPECT_EQ(1, runner->GetFittingKind());

    // A missing file leaves the drawer as it was.
    std::filesystem::remove(Favorites() / "Drawer.txt");
    n->LoadDrawerDefaults(path, unit.get(), true, true);
    EXPECT_EQ(2, n->Drawer().GetGap(0));
    EXPECT_EQ(1, Count(kCodeDRWZ, n->GetId()));

    // The box joints' pins come in for the front piece and the back, each in half its board's thickness.
    WriteFavorite("Drawer.txt", "DuebelArtikelNrf:PIN-8\r\nDuebelAnzahlf:2\r\nDuebelArtikelNrh:PIN-8\r\n"
                                "VSTKStaerke:16\r\nRueckwandStaerke:12\r\n");
    Fittings().Add(Record(kCodeDRVV, n->GetId(), 'f', 16));
    n->LoadDrawerDefaults(path, unit.get(), true, true);
    for (const auto& [code, side] : {std::pair{kCodeDRVV, 'f'}, std::pair{kCodeDRVH, 'h'}}) {
        const FittingRecord* pin = Fittings().Find(code, n->GetId(), side, 16);
        ASSERT_NE(nullptr, pin) << side;
        EXPECT_EQ("PIN-8", std::string(pin->GetArticleId().bytes()));
        EXPECT_EQ(1, Fittings().CountMatching(code, n->GetId(), side)) << "the old pin went";
    }
    EXPECT_EQ(8, n->GetFrontJointDistance());
    EXPECT_EQ(6, n->GetBackJointDistance());
}

// A drawer favourite chosen for a node (the front editor's Front and Division pages) brings its runner
// into the unit's fittings, as the default drawer does; read without a unit it leaves the records alone.
TEST_F(FrontElementPresetsTest, ADrawerFavouriteBringsItsRunner)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    FrontNode* n = root->AddChild("1", Model());
    std::filesystem::create_directories(Favorites() / "Drawers");
    WriteFavorite("Drawers/On runners.txt", "FuehrungsArt:S\r\nFuehrLength:500\r\nAuszugArtikelNr:R-500\r\n"
                                            "AuszugCount:1\r\nAuszugLieferant:Maker\r\n");
    // Named as the pages name it, within the favourites folder.
    const TXString path("Drawers\\On runners.txt");
    n->LoadDrawerPreset(path);
    EXPECT_EQ(0, Count(kCodeDRWZ, n->GetId())) << "no unit, no records";
    EXPECT_EQ(500, n->GetRunnerLength());

    // The articles are looked up in the catalogue, which this fixture does not hold.
    alerts().QueueAnswer(1, "database import");
    n->LoadDrawerPreset(path, false, unit.get());
    ASSERT_EQ(1, Count(kCodeDRWZ, n->GetId()));
    const FittingRecord* runner = Fittings().Find(kCodeDRWZ, n->GetId(), FittingList::kAnySide, FittingList::kAnyKind);
    ASSERT_NE(nullptr, runner);
    EXPECT_EQ("R-500", std::string(runner->GetArticleId().bytes()));
    EXPECT_EQ(1, runner->GetFittingKind());

    // A favourite without a runner takes the node's runner away.
    WriteFavorite("Drawers/Without.txt", "FuehrungsArt:S\r\n");
    n->LoadDrawerPreset("Drawers\\Without.txt", false, unit.get());
    EXPECT_EQ(0, Count(kCodeDRWZ, n->GetId()));
}

TEST_F(FrontElementPresetsTest, TheDocumentNamesThePresetWhenItsNameIsSafe)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    UseDocumentPreset(DocumentPrefData::kDoors, "Glass Door");
    TXString path;
    root->GetDoorPresetPath(path);
    EXPECT_EQ("Doors\\Glass Door.txt", std::string(path.bytes()));
    EXPECT_TRUE(root->UsesDocumentDefaults());

    for (const char* name : {"..\\Door", "a/b", "c:x", ".."}) {
        UseDocumentPreset(DocumentPrefData::kDoors, name);
        root->GetDoorPresetPath(path);
        EXPECT_EQ("Door.txt", std::string(path.bytes())) << name;
        EXPECT_FALSE(root->UsesDocumentDefaults()) << name;
    }
}

TEST_F(FrontElementPresetsTest, ANewDoorTakesThePresetAndItsDefaultMaterials)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    WriteFavorite("Door.txt", "TuerenTyp:122\r\nLinks:2\r\nTuerenStaerke:19\r\nRahmenTyp:Q\r\nRahmenBreite:70\r\n"
                              "FillProfilVersatz:4\r\nFillProfilHeight1:5\r\nFillProfilHeight2:6\r\nFillProfilWidth:7\r\n");
    root->AddDoor(*unit);
    ASSERT_TRUE(root->HasDoor());
    const FrontElement& door = root->Door();
    EXPECT_EQ('z', door.GetTypeCode());
    EXPECT_EQ(2, door.GetGap(0));
    EXPECT_EQ(19, door.GetThickness());
    EXPECT_EQ('V', door.GetFrameType()) << "any other frame letter";
    EXPECT_EQ(70, door.GetFrameValueB()) << "the cross rail width defaults to the frame width";
    EXPECT_EQ(3, door.GetFrontMaterial().GetId());
    // The fill profile's keys, spelled as older presets hold them.
    for (int i = 4; i < 8; ++i)
        EXPECT_EQ(i, door.GetPanelValue(i)) << i;
    const int expected[4][2] = {{2, 13}, {1, 14}, {3, 15}, {4, 33}};
    for (const auto& e : expected)
        EXPECT_EQ(e[1], door.GetConstructionGroup(e[0]).GetId()) << e[0];
}

TEST_F(FrontElementPresetsTest, ARemovedDrawerComesBackAsItWas)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    FrontNode* n = root->AddChild("1", Model());
    n->GetDrawer().SetState(1);
    n->GetDrawer().SetTypeCode('z');
    n->GetDrawer().SetHandleName("Knob");
    Fittings().Add(Record(kCodeDRWF, n->GetId(), ' ', 5));
    n->RemoveDrawer(&Fittings());
    EXPECT_FALSE(n->HasDrawer());
    EXPECT_EQ(0, Count(kCodeDRWF, n->GetId()));
    n->AddDrawer(*unit);
    EXPECT_TRUE(n->HasDrawer());
    EXPECT_EQ(1, n->Drawer().GetState());
    EXPECT_EQ('z', n->Drawer().GetTypeCode());
}

TEST_F(FrontElementPresetsTest, CopiedDoorsBringTheirHingesAndMirror)
{
    FrontNode* root = MakeRoot(1200, 700, 'V');
    FrontNode* a = root->AddChild("1", Model());
    FrontNode* b = root->AddChild("1", Model());
    SetRect(*a, 600, 700);
    SetRect(*b, 600, 700);
    FrontElement& source = a->GetDoor();
    source.SetState(2);
    source.SetHingeSide('R');
    source.SetGapsAll(1, 2, 3, 4, 5);
    FittingRecord hinge = Record(kCodeDOOR, a->GetId(), 'l', 2);
    hinge.SetQuantity(9);
    Fittings().Add(hinge);
    hinge.SetComponentId(a->GetId() + kSecondLeafIdOffset);
    Fittings().Add(hinge);

    b->CopyDoorFrom(a, true, &Fittings());
    EXPECT_EQ(2, b->Door().GetState());
    EXPECT_EQ('l', b->Door().GetHingeSide()) << "a mirrored right-hinged door";
    EXPECT_EQ(5, b->Door().GetGap(4));
    for (int32_t id : {b->GetId(), b->GetId() + kSecondLeafIdOffset}) {
        const FittingRecord* r = Fittings().Find(kCodeDOOR, id, FittingList::kAnySide, 2);
        ASSERT_NE(nullptr, r) << id;
        EXPECT_EQ(b->GetDefaultHingeCount(nullptr), r->GetQuantity());
    }
    EXPECT_EQ(0, b->Door().GetHandleCount()) << "no handle name: no handle";
    b->CopyDoorFrom(nullptr, false, &Fittings());
    EXPECT_EQ(2, b->Door().GetState());

    // Pasting takes the clipboard's door source.
    FrontNode* c = root->AddChild("1", Model());
    RezevaVozazezOdoziderezi::Instance()->SetDoorSourceNode(a);
    c->PasteDoor(false, &Fittings());
    EXPECT_EQ('r', c->Door().GetHingeSide());
    // A root made anew forgets the clipboard's source and any drawer's bought-in parts.
    for (int i = 1; i <= 3; ++i)
        root->SetDrawerP(i, 1);
    root->InitRoot();
    EXPECT_EQ(nullptr, RezevaVozazezOdoziderezi::Instance()->GetDoorSourceNode());
    for (int i = 1; i <= 3; ++i)
        EXPECT_EQ(0, root->GetDrawerP(i)) << i;
}

// A door favourite names the side the door hangs on and its handle; a handle on the hinge edge goes to the
// opening edge. Read through the unit, it brings the door its hinge sets, which the fittings area reads.
TEST_F(FrontElementPresetsTest, ADoorFavouriteHangsTheDoorOnItsSideWithItsHandleOppositeAndItsHinges)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    std::vector<std::string> hingesRead;
    DoorPresetHinges::Load().Register([&](const TXString& path, CabinetUnit& u, FrontNode& n) {
        hingesRead.push_back(std::string(path.bytes()) + (&u == unit.get() && &n == root ? "" : " elsewhere"));
    });
    const struct {
        const char* keys;
        char side, handle;
        const char* name;
    } cases[] = {
        {"Beschlagseite:2\r\nGriffe:1\r\nGriffName:Bar\r\nPlacement:0\r\n", 'r', 'l', "Bar"},
        {"Beschlagseite:2\r\nGriffe:1\r\nGriffName:Bar\r\nPlacement:3\r\n", 'r', 'l', "Bar"},  // on the hinges
        {"Beschlagseite:2\r\n", 'r', 'l', "Own"},   // the door's own handle leaves the new hinge edge
        {"TuerenStaerke:19\r\n", 'l', 'r', "Own"},  // no side named: the door's own
    };
    std::filesystem::create_directories(Favorites() / "Doors");
    for (const auto& c : cases) {
        FrontElement& door = root->GetDoor();
        door.Reset(true);
        door.SetState(1);
        door.SetHingeSide('l');
        door.SetHandleCount(1);
        door.SetHandleName("Own");
        door.SetHandlePosition(3, 0);
        WriteFavorite("Doors/Case.txt", c.keys);
        unit->LoadFrontElementPreset(*root, "Doors\\Case.txt", false, true);
        EXPECT_EQ(c.side, door.GetHingeSide()) << c.keys;
        EXPECT_EQ(c.handle, door.GetHandleHorizontalLetter(0)) << c.keys;
        EXPECT_EQ('o', door.GetHandleVerticalLetter(0)) << c.keys;
        EXPECT_STREQ(c.name, door.GetHandleName()) << c.keys;
    }
    EXPECT_EQ(std::vector<std::string>(4, "Doors\\Case.txt"), hingesRead);
    root->GetDoor().SetState(0);
    unit->LoadFrontElementPreset(*root, "Doors\\Case.txt", false, true);
    EXPECT_EQ(4u, hingesRead.size()) << "a node without a door takes no hinges";
    RegisterDoorPresetHinges();
}

// A door favourite's handle keys without a number are the first handle's, those ending in 2 the second's.
TEST_F(FrontElementPresetsTest, ADoorFavouritesHandleOffsetsGoToTheirOwnHandle)
{
    FrontNode* root = MakeRoot(600, 700, 'V');
    const struct {
        const char* keys;
        int count;
        double x[2], y[2];
    } cases[] = {
        {"Griffe:1\r\nGriff2:1\r\nDistanceX:11\r\nDistanceY:12\r\nDistanceX2:21\r\nDistanceY2:22\r\n", 2, {11, 21}, {12, 22}},
        {"Griffe:1\r\nDistanceX2:21\r\n", 1, {5, 21}, {6, 6}},
        {"Griffe:0\r\nDistanceY:12\r\n", 0, {5, 5}, {12, 6}},
    };
    for (const auto& c : cases) {
        FrontElement& door = root->GetDoor();
        door.Reset(true);
        door.SetState(1);
        for (int slot = 0; slot < 2; ++slot) {
            door.SetHandleHorizontalOffset(slot, 5);
            door.SetHandlePositionValue(slot, 6);
        }
        WriteFavorite("Door.txt", c.keys);
        root->LoadDoorPreset("Door.txt");
        EXPECT_EQ(c.count, door.GetHandleCount()) << c.keys;
        for (int slot = 0; slot < 2; ++slot) {
            EXPECT_EQ(c.x[slot], door.GetHandleHorizontalOffset(slot)) << c.keys << " handle " << slot;
            EXPECT_EQ(c.y[slot], door.GetHandleVerticalOffset(slot)) << c.keys << " handle " << slot;
        }
    }
}

// However a door's hinge side is set on its own (the unit's hinge-side property, the type group of "Change
// Front..."), a handle left on the new hinge edge goes to the edge the door opens at; a pair keeps its handles.
TEST_F(FrontElementPresetsTest, ANewHingeSideLeavesNoHandleOnTheHingeEdge)
{
    FrontNode* root = MakeRoot(1200, 700, 'V');
    FrontNode* single = root->AddChild("1", Model());
    FrontNode* pair = root->AddChild("1", Model());
    for (FrontNode* n : {single, pair}) {
        n->GetDoor().SetState(n == single ? 1 : 2);
        n->GetDoor().SetHingeSide('l');
        n->GetDoor().SetHandleCount(1);
        n->GetDoor().SetHandlePosition(3, 0);  // right, top
    }
    auto handle = [](const FrontNode* n) {
        return std::string{n->Door().GetHandleHorizontalLetter(0), n->Door().GetHandleVerticalLetter(0)};
    };
    Model()->SetProperty(FrontAufteilungModel::kPropertyHingeSide, int16_t(2));
    EXPECT_EQ('r', single->Door().GetHingeSide());
    EXPECT_EQ("lo", handle(single));
    EXPECT_EQ("ro", handle(pair)) << "a pair's handles name its leaves' edges";
    Model()->SetProperty(FrontAufteilungModel::kPropertyHingeSide, int16_t(3));
    EXPECT_EQ("lu", handle(single)) << "a flap hinged at the top opens at the bottom";

    // "Change Front..." with the type group only: the template's left hinges meet the door's left handle.
    single->GetDoor().SetHingeSide('r');
    single->GetDoor().SetHandlePosition(0, 0);
    FrontNode source;
    source.GetDoor().SetState(1);
    source.GetDoor().SetHingeSide('l');
    root->ExchangeDoors(source, true, false, false, false, false, false, false);
    EXPECT_EQ('l', single->Door().GetHingeSide());
    EXPECT_EQ("ro", handle(single));
}

// The type group's count and hinge side hang doors anew: a single door's handle at a side edge goes to a
// pair's inner edges, a pair's handle to the single door's opening edge, a flap's middle handle to the
// opening edge of the door hung at its side; a door hung as before keeps its handle.
TEST_F(FrontElementPresetsTest, ANewHangingTakesTheHandlesOffTheHingeEdges)
{
    struct Case {
        int16_t before, after;
        char hingeBefore, hingeAfter, handleBefore, handleAfter;
    };
    for (const Case& c : {Case{1, 2, 'l', 'l', 'r', 'i'}, Case{1, 2, 'r', 'l', 'l', 'i'},
                          Case{1, 2, 'l', 'l', 'm', 'm'}, Case{2, 1, 'l', 'l', 'i', 'r'},
                          Case{2, 1, 'r', 'r', 'a', 'l'}, Case{2, 1, 'o', 'o', 'i', 'm'},
                          Case{1, 1, 'o', 'l', 'm', 'r'}, Case{1, 1, 'u', 'r', 'm', 'l'},
                          Case{1, 1, 'l', 'r', 'm', 'm'}, Case{2, 2, 'l', 'l', 'r', 'r'}}) {
        FrontNode* root = MakeRoot(600, 700, 'V');
        FrontNode* door = root->AddChild("1", Model());
        door->GetDoor().SetState(c.before);
        door->GetDoor().SetHingeSide(c.hingeBefore);
        door->GetDoor().SetHandleCount(1);
        door->GetDoor().SetHandleHorizontalLetter(0, c.handleBefore);
        door->GetDoor().SetHandleVerticalLetter(0, 'm');
        FrontNode source;
        source.GetDoor().SetState(c.after);
        source.GetDoor().SetHingeSide(c.hingeAfter);
        root->ExchangeDoors(source, true, false, false, false, false, false, false);
        EXPECT_EQ(c.after, door->Door().GetState());
        EXPECT_EQ(c.handleAfter, door->Door().GetHandleHorizontalLetter(0))
            << c.before << " to " << c.after << " leaves, hinged " << c.hingeBefore << " then " << c.hingeAfter
            << ", handle " << c.handleBefore;
    }
}

TEST_F(FrontElementPresetsTest, ExchangingGapsReachesEveryDoor)
{
    FrontNode* root = MakeRoot(900, 700, 'V');
    FrontNode* nodes[3];
    for (FrontNode*& n : nodes) {
        n = root->AddChild("1", Model());
        n->GetDoor().SetState(1);
        n->GetDoor().SetTypeCode('a');
    }
    nodes[1]->GetDrawer().SetState(1);
    FrontNode source;
    source.GetDoor().SetState(1);
    source.GetDoor().SetGapsAll(4, 4, 4, 4, 4);
    source.GetDoor().SetTypeCode('z');
    root->ExchangeDoors(source, false, false, false, true, false, false, false);
    for (FrontNode* n : nodes) {
        EXPECT_EQ(4, n->Door().GetGap(0));
        EXPECT_EQ(4, n->Door().GetGap(4));
        EXPECT_EQ('a', n->Door().GetTypeCode()) << "group A not chosen";
    }
}

// The type group that mitres a chamfered front takes its chamfers off, as its front page stores none for a mitred
// front: its edges are the mitres. Another type keeps them.
TEST_F(FrontElementPresetsTest, TheTypeGroupMitringAFrontTakesItsChamfersOff)
{
    enum Kind { kDoor, kDrawer, kBlind };
    struct Case {
        Kind kind;
        char type;
        int16_t chamfersAfter;
    };
    for (const Case& c : {Case{kDoor, 'g', 0}, Case{kDrawer, 'g', 0}, Case{kBlind, 'g', 0}, Case{kDoor, 'z', 0x33},
                          Case{kDrawer, 'z', 0x33}, Case{kBlind, 'a', 0x33}}) {
        FrontNode* root = MakeRoot(600, 700, 'V');
        FrontNode* node = root->AddChild("1", Model());
        FrontElement& front = c.kind == kDoor ? node->GetDoor() : c.kind == kDrawer ? node->GetDrawer() : node->GetBlindFront();
        front.SetState(1);
        front.SetTypeCode('a');
        front.SetChamferCode(0x33);  // left and right, front and back
        front.SetFrontChamfer(2, 3);
        FrontNode source;
        for (FrontElement* e : {&source.GetDoor(), &source.GetDrawer(), &source.GetBlindFront()}) {
            e->SetState(1);
            e->SetTypeCode(c.type);
        }
        if (c.kind == kDoor)
            root->ExchangeDoors(source, true, false, false, false, false, false, false);
        else if (c.kind == kDrawer)
            root->ExchangeDrawers(source, true, false, false, false, false, false, false);
        else
            root->ExchangeBlindFronts(source, true, false, false, false, false, false, false);
        EXPECT_EQ(c.type, front.GetTypeCode());
        EXPECT_EQ(c.chamfersAfter, front.GetChamferCode()) << "front kind " << c.kind << " made " << c.type;
        EXPECT_EQ(3, front.GetFrontChamfer(2)) << "the sizes stay for a front made square again";
    }
}

// The sample favourites and door presets of the installation load into a node.
TEST_F(FrontElementPresetsTest, TheSampleFavouritesLoad)
{
    const std::filesystem::path source = SourceDir();
    const std::filesystem::path samples = std::filesystem::path(source) / "data" / "lindwerk" / "lw" / "LW Resources" / "Favorites";
    std::filesystem::create_directories(Favorites() / "Doors");
    for (const char* name : {"Door.txt", "Drawer.txt", "BlindFront.txt", "Doors/Flush Door.txt", "Doors/Glass Door.txt",
                             "Doors/Classic frame.txt"})
        std::filesystem::copy_file(samples / name, Favorites() / name, std::filesystem::copy_options::overwrite_existing);

    FrontNode* root = MakeRoot(600, 700, 'V');
    root->LoadDoorPreset("Door.txt");
    EXPECT_EQ('a', root->Door().GetTypeCode());
    EXPECT_EQ(19, root->Door().GetThickness());
    EXPECT_EQ(1.5, root->Door().GetGap(0));
    root->LoadDoorPreset("Doors\\Glass Door.txt");
    EXPECT_EQ(1, root->Door().GetKind());
    EXPECT_TRUE(root->Door().HasFilling());
    EXPECT_EQ(22, root->Door().GetThickness());
    root->LoadDoorPreset("Doors\\Classic frame.txt");
    EXPECT_EQ(1, root->Door().GetKind());
    EXPECT_EQ('H', root->Door().GetFrameType());
    EXPECT_EQ(30, root->Door().GetPanelValue(7)) << "the raised panel's chamfer width";
    root->LoadDoorPreset("Doors\\Flush Door.txt");
    EXPECT_EQ(0, root->Door().GetKind());
    root->LoadBlindFrontPreset("BlindFront.txt");
    EXPECT_EQ(19, root->BlindFront().GetThickness());
    root->LoadDrawerPreset("Drawer.txt");
    EXPECT_EQ('a', root->Drawer().GetTypeCode());
    EXPECT_EQ(4, root->GetDrawerSideCount());
    EXPECT_EQ(16, root->GetSZValue(3));
    EXPECT_EQ(19, root->Drawer().GetThickness());
}

}  // namespace
