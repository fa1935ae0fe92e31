// Fronts of kind 2 as frame objects: the segment pattern, the reuse key, the frame objects a unit's doors
// become (one built, the rest duplicates) with their parameters and records, and the fronts that keep
// their board because no frame could be made.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <tuple>
#include <vector>

#include "FrontTreeFixture.h"
#include "core/text/UuidValue.h"
#include "frame/FrameSectionRecords.h"
#include "frame/FrameTexture.h"
#include "frame/RahmenRegenerateContext.h"
#include "fronts/builders/FramedFront.h"
#include "fronts/division/FrontElement.h"
#include "geometry/Extended2DPoly.h"
#include "hostobjects/objects/CADObject.h"
#include "hostobjects/records/LWUUIDObject.h"
#include "materials/MaterialTemplateObject.h"
#include "model/records/DediroVedodir.h"
#include "model/unit/CabinetUnit.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/ListedSizes.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "sdk/IHostRecords.h"
#include "sdk/IHostResources.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "model/unit/PartColorTable.h"
#include "model/unit/Texture.h"

namespace {

IHostDocument& Doc() { return Host().Document(); }

TEST(FrameSegmentPatternTest, TokensFollowTheFrameTypeAndTheSideCodes)
{
    struct Case {
        std::vector<int32_t> codes;
        int32_t type;
        int32_t kind;
        const char* pattern;
    } cases[] = {
        {{3, 1, 4, 2}, 'G', 1, "G G G G "},
        {{3, 1, 4, 2}, 'H', 1, "1 2 1 2 "},
        {{3, 1, 4, 2}, 'V', 1, "2 1 2 1 "},
        // A run of one side code: one token on a kind-0 outline, a mitre for the second on another kind.
        {{3, 3, 1}, 'V', 0, "2 1 "},
        {{3, 3, 1}, 'V', 1, "2 G 1 "},
        {{}, 'V', 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.pattern, FrameSegmentPattern(c.codes, c.type, c.kind).bytes()) << char(c.type) << c.kind;
}

FrameReuseEntry Entry(std::vector<WorldPt> points, double width = 596, const char* stile = "Stile")
{
    return FrameReuseEntry(width, 22, stile, "Panel", "", "", "", "1 2 1 2 ", BoxBodyBase(), BoxBodyBase(),
                           BoxBodyBase(), std::move(points));
}

TEST(FrameReuseEntryTest, EntriesMatchOnSizesNamesAndTheirNormalisedOutline)
{
    const std::vector<WorldPt> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const FrameReuseEntry a = Entry(square);
    // The same outline elsewhere, clockwise and from another corner is the same key.
    EXPECT_TRUE(a.Matches(Entry({{105, 60}, {105, 50}, {95, 50}, {95, 60}})));
    EXPECT_TRUE(a.Matches(Entry({{0, 0}, {10.3, 0}, {10.3, 10}, {0, 10}}))) << "points within 0.4";
    EXPECT_FALSE(a.Matches(Entry({{0, 0}, {10.5, 0}, {10.5, 10}, {0, 10}})));
    EXPECT_FALSE(a.Matches(Entry(square, 596.01)));
    EXPECT_FALSE(a.Matches(Entry(square, 596, "stile"))) << "names compare case-sensitively";
    EXPECT_EQ(0, a.points[0].x);
    EXPECT_EQ(10, a.points[1].x) << "counter-clockwise from the lower left";

    // More than eight points: the entry keeps eight and never matches, not even itself.
    std::vector<WorldPt> many;
    for (int i = 0; i < 9; ++i)
        many.emplace_back(std::cos(i * 0.69813) * 100, std::sin(i * 0.69813) * 100);
    const FrameReuseEntry big = Entry(many);
    EXPECT_EQ(9, big.pointCount);
    EXPECT_FALSE(big.Matches(Entry(many)));
}

TEST(FrameReuseEntryTest, LongNamesAreCutAtACharacterBoundary)
{
    const std::string ascii(70, 'x');
    // 62 ASCII bytes and a two-byte character across the 63-byte limit.
    const std::string cut = std::string(62, 'a') + "\xC3\xBC" + "b";
    const FrameReuseEntry e = Entry({}, 1, ascii.c_str());
    EXPECT_EQ(std::string(63, 'x'), e.stile);
    const FrameReuseEntry u = Entry({}, 1, cut.c_str());
    EXPECT_EQ(std::string(62, 'a'), u.stile) << "the character is dropped whole";
    EXPECT_TRUE(Entry({}, 1, (ascii + "y").c_str()).Matches(e)) << "compared as stored";
}

class FramedFrontTest : public FrontTreeFixture {
protected:
    void SetUp() override
    {
        FrontTreeFixture::SetUp();
        PrepareCabinet(outline);
        // Profile symbols: the stile 60 wide and 22 thick, the panel 16 thick.
        for (auto [name, width, height] : {std::tuple<const char*, double, double>{"Stile 60x22", 60, 22},
                                           {"Panel 16", 30, 16}}) {
            MCObjectHandle symbol = Host().Resources().CreateSymbolDefinition(name, nullptr);
            Doc().AddToContainer(Doc().CreateRectangle(WorldRect(0, 0, -height, width)), symbol);
        }
    }
    // The frame type with its twenty parameters; without it the host makes no frame object.
    void RegisterFrameType()
    {
        std::vector<PluginFieldSpec> fields;
        for (int i = 1; i <= 20; ++i)
            fields.push_back({TXString("p" + std::to_string(i)), int16_t(i <= 2 ? RecordFieldType::kCoordDisp
                                                                      : i == 9 || i == 20 ? RecordFieldType::kBoolean
                                                                                          : RecordFieldType::kText),
                              "", {}});
        host().drawing().RegisterPluginType("LW Frame", fields, nullptr);
    }
    static void FramedDoor(FrontElement& e, char hinge = 'l')
    {
        e.SetState(1);
        e.SetTypeCode('a');
        e.SetHingeSide(hinge);
        e.SetKind(2);
        e.SetFrameType('V');
        e.SetFrameThickness(19);
        e.SetGapsAll(2, 2, 2, 2, 3);
        e.SetStileName("Stile 60x22");
        e.SetRailName("Stile 60x22");
        e.SetFillingName("Panel 16");
        e.SetConstructionGroup(3, ConstructionGroupRef(15));
    }
    void Build(FrontNode* root)
    {
        TXString code;
        root->WriteFrontCode(code, unit.get());
        Model()->FreeTree();
        unit->SetFrontCode(code, false);
        unit->SetHasFrontDivision(true);
        BuildIntoNewCabinet();
    }
    // The unit's front built into a new cabinet object, as a regeneration builds it.
    void BuildIntoNewCabinet()
    {
        cabinet = CADObject(host().drawing().CreatePluginObject("LW Cabinet", WorldPt(0, 0), 0));
        Extended2DPoly copy = outline;
        copy.SetSize3D(600, 720, 560);
        CADObjectGroup container(cabinet.GetHandle());
        Model()->BuildFrontParts(unit.get(), &copy, &container, false, false);
    }
    // Two equal framed doors, one over the other.
    FrontNode* TwoFramedDoors()
    {
        FrontNode* root = MakeRoot(600, 720, 'H');
        root->AddChild("360", Model());
        root->AddChild("360", Model());
        for (FrontNode* n = root->GetFirstChild(); n; n = n->GetNextSibling())
            FramedDoor(n->GetDoor());
        return root;
    }
    // Every object below the cabinet that is a frame object, and every part record of a door.
    void Collect(MCObjectHandle in, std::vector<MCObjectHandle>& frames, int& doorBoards) const
    {
        for (MCObjectHandle m = Doc().FirstMember(in); m; m = Doc().NextObject(m)) {
            if (Host().Records().GetParametricRecord(m)) {
                frames.push_back(m);
                continue;
            }
            DataObject r = CADObject(m).GetDataObject(CuttingListInfo::kObjectTag);
            if (r.IsValid()) {
                CuttingListInfo record;
                record.ReadFromObject(r);
                doorBoards += record.GetPartType() == 3 ? 1 : 0;
            }
            if (Doc().GetObjectType(m) == 11)
                Collect(m, frames, doorBoards);
        }
    }
    static TXString Field(MCObjectHandle frame, int16_t index)
    {
        MCObjectHandle record = Host().Records().GetParametricRecord(frame);
        return record ? Host().Records().GetRecordField(record, index) : TXString();
    }

    Extended2DPoly outline;
    CADObject cabinet;
};

TEST_F(FramedFrontTest, TwoEqualDoorsShareOneBuiltFrameAndTheElementTakesItsMeasures)
{
    RegisterFrameType();
    Build(TwoFramedDoors());

    std::vector<MCObjectHandle> frames;
    int boards = 0;
    Collect(cabinet.GetHandle(), frames, boards);
    ASSERT_EQ(2u, frames.size());
    EXPECT_EQ(0, boards) << "the boards gave way to the frames";
    ASSERT_EQ(1u, Model()->GetFrameReuseList().size());
    EXPECT_EQ(frames[0], Model()->GetFrameReuseList()[0].frame);
    EXPECT_FALSE(IsSimpleBuildActive());

    for (MCObjectHandle f : frames) {
        EXPECT_NEAR(596, std::stod(Field(f, 1).bytes()), 1e-6) << "developed width";
        EXPECT_NEAR(356, std::stod(Field(f, 2).bytes()), 1e-6) << "the front's height";
        EXPECT_EQ("Stile 60x22", Field(f, 4).bytes());
        EXPECT_EQ("Panel 16", Field(f, 7).bytes());
    }
    // Both stand where their boards stood: the lower one from 2 to 358 in height.
    TransformMatrix m0, m1;
    Doc().GetMatrix(frames[0], m0);
    Doc().GetMatrix(frames[1], m1);
    EXPECT_NEAR(360, std::fabs(m1.Offset().z - m0.Offset().z), 1e-6);
    EXPECT_NEAR(2, m0.Offset().x, 1e-6);
    EXPECT_NEAR(2, m0.Offset().z, 1e-6) << m0.Offset().y;

    // The outer members' materials (group C and D of the element): one "F" record per member of group C.
    EXPECT_EQ(2, MaterialTemplateObjectList(VWObjectHandle(frames[0]), 'F').GetCount());

    const FrontElement& e = Model()->GetRootNode()->GetFirstChild()->Door();
    EXPECT_EQ(FrontElement::kFrameObjectMarker, e.GetLastChamferValue());
    EXPECT_EQ(22, e.GetFrameThickness());
    EXPECT_EQ(22, e.GetFrameValueC());
    EXPECT_EQ(60, e.GetFrameValueA());
    EXPECT_EQ(60, e.GetFrameValueB());
    EXPECT_EQ(16, e.GetThickness()) << "panel thickness";
    EXPECT_TRUE(e.GetFrameFlagA());
    EXPECT_TRUE(e.GetFrameFlagB());
    EXPECT_EQ(22, e.GetPanelValue(5));
}

// A drawing keeps the frame sections its frames were built with: a unit brought to a machine without the
// section file rebuilds its framed doors from its own copy, and stores that copy again, once per section.
TEST_F(FramedFrontTest, TheUnitsCopyOfAFrameSectionBuildsItsFramesWithoutTheSectionFile)
{
    RegisterFrameType();
    const TXString name("Two muntins (not on this machine)");
    const TXString text("<Section><Split count=\"2\"/></Section>");
    unit->GetFrameSectionKeys().Append(name);
    unit->GetFrameSectionValues().Append(text);
    FrontNode* root = TwoFramedDoors();
    for (FrontNode* n = root->GetFirstChild(); n; n = n->GetNextSibling())
        n->GetDoor().SetDivisionName(name.c_str());
    Build(root);

    std::vector<MCObjectHandle> frames;
    int boards = 0;
    Collect(cabinet.GetHandle(), frames, boards);
    ASSERT_EQ(2u, frames.size());
    for (MCObjectHandle f : frames) {
        EXPECT_EQ(name.bytes(), Field(f, 19).bytes());
        LWFrameSectionCache section;
        section.Load(VWObjectHandle(f));
        TXString storedText, storedName;
        section.GetSectionText(storedText);
        section.GetSectionName(storedName);
        EXPECT_EQ(text.bytes(), storedText.bytes()) << "the frame carries the unit's copy";
        EXPECT_EQ(name.bytes(), storedName.bytes());
    }

    Extended2DPoly copy = outline;
    unit->WriteRecords(&copy, cabinet);
    CabinetUnit read;
    read.LoadFromObject(nullptr, cabinet, false, false);
    EXPECT_EQ(text.bytes(), read.FindFrameSectionValue(name).bytes()) << "collected from the frames in their groups";
    EXPECT_EQ(1u, read.GetFrameSectionKeys().GetSize()) << "two frames of one section give one entry";
}

TEST_F(FramedFrontTest, EachFrameKeepsItsLeafsIdentifierFromOneBuildToTheNext)
{
    RegisterFrameType();
    UuidValue unitId;
    unitId.Parse("{00000000-0000-0000-0000-000000000156}");
    unit->SetUnitId(unitId);
    Build(TwoFramedDoors());
    const auto identifiers = [this] {
        std::vector<MCObjectHandle> frames;
        int boards = 0;
        Collect(cabinet.GetHandle(), frames, boards);
        std::vector<std::string> out;
        for (MCObjectHandle f : frames)
            out.push_back(LWUUIDObject(VWObjectHandle(f)).GetUUID().bytes());
        return out;
    };
    std::vector<std::string> expected;
    for (const FrontNode* n = Model()->GetRootNode()->GetFirstChild(); n; n = n->GetNextSibling())
        expected.push_back(FramedFrontIdentifier(unitId.ToString(), n->GetId(), 0).bytes());
    ASSERT_EQ(2u, expected.size());
    EXPECT_NE(expected[0], expected[1]);
    EXPECT_EQ(expected, identifiers()) << "the built frame and its duplicate, each its own leaf's";

    // The next regeneration builds both again under the same identifiers.
    Doc().DeleteObject(cabinet.GetHandle(), false);
    BuildIntoNewCabinet();
    EXPECT_EQ(expected, identifiers());

    // The leaf and the unit are part of the identifier; a unit without one leaves it to the frame.
    EXPECT_NE(FramedFrontIdentifier(unitId.ToString(), 1, 0), FramedFrontIdentifier(unitId.ToString(), 1, 1));
    EXPECT_NE(FramedFrontIdentifier(unitId.ToString(), 1, 0), FramedFrontIdentifier("{00000000-0000-0000-0000-000000000157}", 1, 0));
    EXPECT_TRUE(FramedFrontIdentifier(TXString(), 1, 0).IsEmpty());
}

TEST_F(FramedFrontTest, WithoutAFrameObjectTheDoorKeepsItsBoardAndTheMarkerGoes)
{
    // No frame type: the host creates no object.
    FrontNode* root = MakeRoot(600, 720, 'H');
    FramedDoor(root->GetDoor());
    Build(root);
    std::vector<MCObjectHandle> frames;
    int boards = 0;
    Collect(cabinet.GetHandle(), frames, boards);
    EXPECT_TRUE(frames.empty());
    EXPECT_EQ(1, boards);
    EXPECT_TRUE(Model()->GetFrameReuseList().empty());
    EXPECT_FALSE(IsSimpleBuildActive());
    EXPECT_NE(FrontElement::kFrameObjectMarker, Model()->GetRootNode()->Door().GetLastChamferValue())
        << "nothing written into the element";
}

TEST_F(FramedFrontTest, TexturesFollowThePartColoursAndTheDrawerPanelTurns)
{
    RegisterFrameType();
    struct Case {
        bool partColours;
        bool drawer;
        int16_t grain;
        bool textures;
        double panelRotation;
    } cases[] = {
        {false, false, 0, false, 0},
        {true, true, 0, true, 1.5707963267948966},
        {true, true, 1, true, 0},
        // A door's panel is turned by the angle between its front's edges: none on a square front.
        {true, false, 0, true, 0},
    };
    for (const Case& c : cases) {
        unit->SetUsesPartColors(c.partColours);
        if (MaterialTemplate* panel = unit->GetPartMaterial(46))
            panel->SetGrain(c.grain);
        FrontNode* root = MakeRoot(600, 720, 'H');
        if (c.drawer) {
            FrontElement& d = root->GetDrawer();
            FramedDoor(d);
            d.SetConstructionGroup(2, ConstructionGroupRef(46));
            root->GetDrawer().SetState(1);
        } else {
            FramedDoor(root->GetDoor());
        }
        Build(root);
        std::vector<MCObjectHandle> frames;
        int boards = 0;
        Collect(cabinet.GetHandle(), frames, boards);
        ASSERT_EQ(1u, frames.size()) << c.drawer;
        const VWObjectHandle frame(frames[0]);
        EXPECT_EQ(c.textures, FrameTexture::Exists(frame, 'F', 0));
        EXPECT_EQ(c.textures, FrameTexture::Exists(frame, 'U', 0));
        EXPECT_EQ(2, MaterialTemplateObjectList(frame, 'F').GetCount()) << "materials whatever the colours";
        if (c.textures) {
            FrameTexture panel('U', 0);
            panel.Load(frame);
            EXPECT_NEAR(c.panelRotation, panel.GetRotation(), 1e-9) << c.grain;
            EXPECT_EQ(c.drawer, panel.GetKeepFlag());
        }
        Doc().DeleteObject(cabinet.GetHandle(), true);
    }
}

}  // namespace

namespace {

struct BuiltPart {
    int16_t type;
    WorldCube cube;
    TXString material;
    double listedThickness = 0;
    int32_t classIndex = 0;
};

void CollectParts(MCObjectHandle in, std::vector<BuiltPart>& out)
{
    for (MCObjectHandle m = Doc().FirstMember(in); m; m = Doc().NextObject(m)) {
        if (Doc().GetObjectType(m) != 11)
            continue;
        bool found = false;
        for (MCObjectHandle c = Doc().FirstMember(m); c && !found; c = Doc().NextObject(c)) {
            DataObject r = CADObject(c).GetDataObject(CuttingListInfo::kObjectTag);
            if (!r.IsValid())
                continue;
            CuttingListInfo record;
            record.ReadFromObject(r);
            BuiltPart p{record.GetPartType(), WorldCube(), record.GetMaterialName(), ListedThicknessOfRecord(record),
                        Doc().GetClassIndex(m)};
            Doc().Get3DBounds(m, p.cube);
            out.push_back(p);
            found = true;
        }
        if (!found)
            CollectParts(m, out);
    }
}

class FramePartsFrontTest : public FramedFrontTest {
protected:
    // raised: the panel profile's margin, step, bevel height and bevel width (panel values E to H).
    // blind: the frame built as the node's blind front, not its door.
    std::vector<BuiltPart> BuildDoor(char frameType, char hinge = 'l', int bars = 0, std::array<double, 4> raised = {},
                                     bool blind = false)
    {
        FrontNode* root = MakeRoot(600, 720, 'H');
        FrontElement& e = blind ? root->GetBlindFront() : root->GetDoor();
        FramedDoor(e, hinge);
        e.SetKind(1);
        e.SetFrameType(frameType);
        e.SetFrameValueA(60);
        e.SetFrameValueB(50);
        e.SetFrameThickness(22);
        e.SetFrameFlagA(true);
        e.SetFrameFlagB(true);
        e.SetHasFilling(true);
        e.SetThickness(16);
        e.SetFrameValueE(3);
        e.SetFrameValueF(10);
        e.SetConstructionGroup(2, ConstructionGroupRef());
        for (int i = 0; i < 4; ++i)
            e.SetPanelValue(4 + i, raised[size_t(i)]);
        if (bars) {
            e.SetHasBars(true);
            e.SetBarWidth(20);
            e.SetBarThickness(10);
            e.SetVerticalBarCount(int16_t(bars));
        }
        Build(root);
        std::vector<BuiltPart> parts;
        CollectParts(cabinet.GetHandle(), parts);
        return parts;
    }
    static std::vector<BuiltPart> Of(const std::vector<BuiltPart>& parts, int16_t type)
    {
        std::vector<BuiltPart> out;
        for (const BuiltPart& p : parts)
            if (p.type == type)
                out.push_back(p);
        return out;
    }
};

TEST_F(FramePartsFrontTest, TheFrameTypeDecidesWhichMembersRunThrough)
{
    struct Case {
        char type;
        double stileHeight, railWidth;
    } cases[] = {{'H', 716 - 2 * 50, 596}, {'V', 716, 596 - 2 * 60}, {'G', 716, 596}};
    for (const Case& c : cases) {
        const std::vector<BuiltPart> parts = BuildDoor(c.type);
        const std::vector<BuiltPart> stiles = Of(parts, 33), rails = Of(parts, 15), panels = Of(parts, 13);
        ASSERT_EQ(2u, stiles.size()) << c.type;
        ASSERT_EQ(2u, rails.size()) << c.type;
        EXPECT_EQ(1u, panels.size()) << c.type << ": the panel of its own kind with group B unset";
        EXPECT_EQ(0u, Of(parts, 3).size()) << "no door board";
        for (const BuiltPart& s : stiles) {
            EXPECT_NEAR(c.stileHeight, s.cube.maxZ - s.cube.minZ, 1e-6) << c.type;
            EXPECT_NEAR(60, s.cube.maxX - s.cube.minX, 1e-6) << c.type;
        }
        for (const BuiltPart& r : rails)
            EXPECT_NEAR(c.railWidth, r.cube.maxX - r.cube.minX, 1e-6) << c.type;
        Doc().DeleteObject(cabinet.GetHandle(), true);
    }
}

// A raised panel is moulded out of a board of the panel's thickness: it is listed at that thickness, not at
// the panel's thickness plus its profile's step and bevel.
// A blind front built of frame parts lists its stiles, rails and panel under a blind front's kinds and classes,
// as the modern frame does, not a door's: the lists and programs name them so, and the handle on them is the
// blind front's.
TEST_F(FramePartsFrontTest, ABlindFrontsMembersAreABlindFrontsNotADoors)
{
    struct Case {
        const char* name;
        bool blind;
        int16_t stile, rail, panel;
        int32_t stileEntry, railEntry, panelEntry;
    } cases[] = {
        {"a door", false, 33, 15, 13, 25, 24, 22},
        {"a blind front", true, 64, 63, 65, 30, 29, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<BuiltPart> parts = BuildDoor('H', 'l', 0, {}, c.blind);
        for (const auto& [kind, entry, count] :
             {std::tuple{c.stile, c.stileEntry, 2u}, std::tuple{c.rail, c.railEntry, 2u},
              std::tuple{c.panel, c.panelEntry, 1u}}) {
            const std::vector<BuiltPart> of = Of(parts, kind);
            ASSERT_EQ(count, of.size()) << "kind " << kind;
            for (const BuiltPart& p : of)
                EXPECT_EQ(DediroVedodir::Instance()->GetClassID(entry, true), p.classIndex) << "kind " << kind;
        }
        Doc().DeleteObject(cabinet.GetHandle(), true);
    }
}

TEST_F(FramePartsFrontTest, ARaisedPanelIsListedAtTheThicknessOfTheBoardItIsCutFrom)
{
    const struct {
        const char* what;
        std::array<double, 4> profile;
    } cases[] = {{"a flat panel", {}}, {"a raised panel", {0, 6, 4, 30}}, {"a step only", {2, 5, 0, 0}}};
    for (const auto& c : cases) {
        const std::vector<BuiltPart> panels = Of(BuildDoor('H', 'l', 0, c.profile), 13);
        Doc().DeleteObject(cabinet.GetHandle(), true);
        ASSERT_EQ(1u, panels.size()) << c.what;
        EXPECT_NEAR(16, panels[0].listedThickness, 1e-9) << c.what;
    }
}

TEST_F(FramePartsFrontTest, ADoorHingedRightExchangesItsStilesAndMuntinsShareTheOpening)
{
    const std::vector<BuiltPart> left = Of(BuildDoor('V', 'l'), 33);
    Doc().DeleteObject(cabinet.GetHandle(), true);
    const std::vector<BuiltPart> right = Of(BuildDoor('V', 'r'), 33);
    Doc().DeleteObject(cabinet.GetHandle(), true);
    ASSERT_EQ(2u, left.size());
    ASSERT_EQ(2u, right.size());
    EXPECT_LT(left[0].cube.minX, left[1].cube.minX);
    EXPECT_GT(right[0].cube.minX, right[1].cube.minX) << "the right stile's group comes first";

    // Two muntins across the 476 between the stiles: at a third and two thirds, less half their width.
    const std::vector<BuiltPart> muntins = Of(BuildDoor('V', 'l', 2), 14);
    ASSERT_EQ(2u, muntins.size());
    const double s = 476 / 3.0;
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(2 + 60 + (i + 1) * s - 10, muntins[size_t(i)].cube.minX, 1e-6) << i;
}

// The face textures of a part as drawn, in drawing order: each face's mapping turned by its slot's rotation,
// the part's quarter turns per face pair and the face's own lie (the mapping's frame is aligned).
void FaceRotations(MCObjectHandle in, std::string& out)
{
    for (MCObjectHandle m = Doc().FirstMember(in); m; m = Doc().NextObject(m)) {
        const MCObjectHandle mapping = Doc().GetTextureRef(m, 0) > 0 ? Doc().GetTextureMappingObject(m, 0) : nullptr;
        if (mapping) {
            char text[16];
            std::snprintf(text, sizeof text, " %.3f", Doc().GetObjectVariable(mapping, TextureMappingVariable::kRotation).realValue);
            out += text;
        }
        FaceRotations(m, out);
    }
}

// Every part type with the face rotations of each of its parts.
void CollectFaceRotations(MCObjectHandle in, std::vector<std::string>& out)
{
    for (MCObjectHandle m = Doc().FirstMember(in); m; m = Doc().NextObject(m)) {
        if (Doc().GetObjectType(m) != 11)
            continue;
        bool found = false;
        for (MCObjectHandle c = Doc().FirstMember(m); c && !found; c = Doc().NextObject(c)) {
            DataObject r = CADObject(c).GetDataObject(CuttingListInfo::kObjectTag);
            if (!r.IsValid())
                continue;
            CuttingListInfo record;
            record.ReadFromObject(r);
            std::string line = std::to_string(record.GetPartType()) + ":";
            FaceRotations(m, line);
            out.push_back(line);
            found = true;
        }
        if (!found)
            CollectFaceRotations(m, out);
    }
}

// Slots 1 to 3 of every frame part's kind hold oak turned by 0.1, 0.2 and 0.3: the front and back faces
// come first, the four edges after them. Stiles, rails and the muntin run their grain along their length.
TEST_F(FramePartsFrontTest, EachFramePartTurnsItsFaceTexturesByItsOwnQuarterTurns)
{
    ASSERT_GT(Host().Resources().CreateTexture("Oak"), 0);
    ZURuraveVivazazu::GetInstance()->AddTexture("Oak");
    unit->SetUsesPartColors(true);
    for (int16_t kind : {33, 15, 13, 14}) {
        Texture slots[3];
        for (int t = 0; t < 3; ++t) {
            slots[t].SetName("Oak");
            slots[t].GetMapping().rotation = 0.1 * (t + 1);
        }
        unit->GetPartColorTable()->SetKindTextures(kind, slots[0], slots[1], slots[2]);
    }
    BuildDoor('H', 'l', 1);
    std::vector<std::string> parts;
    CollectFaceRotations(cabinet.GetHandle(), parts);
    EXPECT_EQ((std::vector<std::string>{
                  "33: -1.471 -1.371 0.300 0.300 0.300 0.300",  // the stiles, a quarter back on the faces
                  "33: -1.471 -1.371 0.300 0.300 0.300 0.300",
                  "15: 0.100 0.200 0.300 0.300 0.300 0.300",  // the rails as the slots give
                  "15: 0.100 0.200 0.300 0.300 0.300 0.300",
                  "13: 0.100 0.200 0.300 0.300 1.871 1.871",  // the panel, a quarter on two edges
                  "14: 1.671 1.771 0.300 0.300 1.871 1.871",  // the muntin, a quarter on its faces and two edges
              }),
              parts);
}

}  // namespace

namespace {

TEST(ChamferShapeTest, AHandleStripTakesThePlaceOfItsSidesChamfers)
{
    FrontElement e;
    for (int i = 0; i < 8; ++i) {
        e.SetFrontChamfer(i, 3);
        e.SetBackChamfer(i, 1);
    }
    e.SetChamferCode(1 | 2 | 4 | 8);
    // Front: top, left, bottom, right pairs; the flags; the back's four pairs.
    std::array<double, 17> plain = FrontAufteilungModel::ChamferShape(e, 19);
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7})
        EXPECT_EQ(3, plain[size_t(i)]) << i;
    EXPECT_EQ(15, plain[8]);
    EXPECT_EQ(1, plain[15]);

    // A strip on the right at 45 degrees: its bevel over the full thickness on the back, no front chamfer.
    e.SetHandleRailFlag(true);
    e.SetHandleRailPosition(4);
    e.SetHandleRailAngle(45);
    const std::array<double, 17> strip = FrontAufteilungModel::ChamferShape(e, 19);
    EXPECT_EQ(0, strip[6]);
    EXPECT_EQ(0, strip[7]);
    EXPECT_NEAR(19, strip[15], 1e-9) << "bevel width";
    EXPECT_NEAR(19, strip[16], 1e-9) << "over the thickness";
    EXPECT_EQ(15 | 32, strip[8]) << "back right switched on";
    EXPECT_EQ(3, strip[2]) << "the other sides keep theirs";
}

class ChamferedFrontTest : public FramedFrontTest {
protected:
    // The polygons of the built fronts: a chamfered board has more faces than a plain one.
    size_t FacesOfDoor(int32_t kind, char type)
    {
        FrontNode* root = MakeRoot(600, 720, 'H');
        FrontElement& e = root->GetDoor();
        FramedDoor(e);
        e.SetKind(kind);
        e.SetTypeCode(type);
        e.SetThickness(19);
        for (int i = 0; i < 8; ++i)
            e.SetFrontChamfer(i, 3);
        e.SetChamferCode(15);
        Build(root);
        size_t faces = 0;
        CountFaces(cabinet.GetHandle(), faces);
        Doc().DeleteObject(cabinet.GetHandle(), true);
        return faces;
    }
    static void CountFaces(MCObjectHandle in, size_t& faces)
    {
        for (MCObjectHandle m = Doc().FirstMember(in); m; m = Doc().NextObject(m)) {
            const int16_t t = Doc().GetObjectType(m);
            if (t == 25)
                ++faces;
            else if (t == 11)
                CountFaces(m, faces);
        }
    }
};

TEST_F(ChamferedFrontTest, PlainFrontsWithChamferAmountsAreChamferedAndKind3NeverIs)
{
    const size_t chamfered = FacesOfDoor(0, 'a');
    const size_t kind3 = FacesOfDoor(3, 'a');
    EXPECT_GT(chamfered, kind3) << "kind 0 goes to the chamfered board";
    EXPECT_EQ(6u, kind3) << "a kind-3 front stays a plain board";
}

}  // namespace

namespace {

TEST_F(FramedFrontTest, AFrontAlongARunOfEdgesIsDevelopedAndKeepsItsRunWithTwoOrMore)
{
    RegisterFrameType();
    struct Case {
        std::vector<double> run;  // lengths of the side-code-5 edges along x
        size_t pathVertices;
        bool segmentRecord;
    } cases[] = {{{600}, 4, false}, {{300, 300}, 4, true}, {{0, 0}, 0, false}};
    for (const Case& c : cases) {
        FrontNode node;
        node.SetId(7);
        FrontElement& e = node.GetDoor();
        FramedDoor(e);
        Extended2DPoly o;
        double x = 0;
        for (double l : c.run) {
            o.AppendEdge(WorldPt(x, 0), WorldPt(x + l, 0), 5);
            x += l;
        }
        o.AppendEdge(WorldPt(x, 0), WorldPt(x, 500), 4);
        o.AppendEdge(WorldPt(x, 500), WorldPt(0, 500), 6);
        o.AppendEdge(WorldPt(0, 500), WorldPt(0, 0), 3);
        o.SetKind(0);
        node.SetOutline(o);
        // The board's corner markers: 596 wide and 356 high, standing in x and z.
        CADObjectGroup outer(Doc().CreateGroup());
        CADObjectGroup inner(Doc().CreateGroup());
        outer.AddHandle(inner.GetHandle());
        for (const WorldPt3& p : {WorldPt3(2, 0, 2), WorldPt3(598, 0, 2), WorldPt3(598, 0, 358), WorldPt3(2, 0, 358)})
            inner.AddHandle(Doc().CreateLocus3D(p));
        BoxBody body;
        Extended2DPoly(596, 356, 1).FillBodyEdges(body);
        Model()->GetFrameReuseList().clear();
        const double result = Model()->BuildFramedFront(&node, outer.GetHandle(), Segment3D(), 0, body);
        if (c.pathVertices == 0) {
            // A run of no length develops to no width: no frame, nothing written.
            EXPECT_EQ(0, result);
            EXPECT_TRUE(Model()->GetFrameReuseList().empty());
            EXPECT_NE(FrontElement::kFrameObjectMarker, e.GetLastChamferValue());
            continue;
        }
        EXPECT_NE(0, result);
        ASSERT_EQ(1u, Model()->GetFrameReuseList().size());
        const MCObjectHandle frame = Model()->GetFrameReuseList()[0].frame;
        // The left edge moves in by gap 0, which shortens the run, and the width loses gap 0 once more.
        EXPECT_NEAR(600 - 2 - 2, std::stod(Field(frame, 1).bytes()), 1e-6);
        const MCObjectHandle path = Host().PluginObjects().GetPluginPath(frame);
        ASSERT_NE(nullptr, path);
        EXPECT_EQ(c.pathVertices, size_t(Doc().GetVertexCount(path)));
        // The second vertex: up the left side of the flat rectangle E by w, along the bottom of the markers'.
        WorldPt3 second;
        Doc().Get3DVertex(path, 2, second);
        EXPECT_NEAR(c.segmentRecord ? 0 : 596, second.x, 1e-6) << c.run.size();
        FrameSegmentCache segments{VWObjectHandle(frame)};
        segments.Load();
        EXPECT_EQ(c.segmentRecord, segments.HasVertices()) << c.run.size();
    }
}

}  // namespace

namespace {

TEST_F(FramedFrontTest, AnOpenFramedDoorTurnsAboutItsHingeAsItsBoardWould)
{
    RegisterFrameType();
    FrontNode* root = MakeRoot(600, 720, 'H');
    FramedDoor(root->GetDoor(), 'l');
    root->GetDoor().SetOpeningAngle1(90);
    Build(root);
    std::vector<MCObjectHandle> frames;
    int boards = 0;
    Collect(cabinet.GetHandle(), frames, boards);
    ASSERT_EQ(1u, frames.size());
    TransformMatrix m;
    ASSERT_TRUE(Doc().GetMatrix(frames[0], m));
    // Its width now runs towards the room from the hinge on the left.
    const WorldPt3 along = m.TransformPoint(WorldPt3(596, 0, 0)) - m.TransformPoint(WorldPt3(0, 0, 0));
    EXPECT_NEAR(0, along.x, 1e-6);
    EXPECT_NEAR(-596, along.y, 1e-6);
    EXPECT_NEAR(0, along.z, 1e-6);
    EXPECT_NEAR(2, m.TransformPoint(WorldPt3(0, 0, 0)).x, 1e-6) << "about the hinge on the left";
}

}  // namespace

namespace {

TEST_F(FramedFrontTest, MissingProfilesAndGroupsSkipWithoutAnAlert)
{
    RegisterFrameType();
    FrontNode* root = MakeRoot(600, 720, 'H');
    FrontElement& e = root->GetDoor();
    FramedDoor(e);
    e.SetStileName("No such stile");
    e.SetRailName("No such stile");
    e.SetFillingName("No such panel");
    e.SetConstructionGroup(3, ConstructionGroupRef());
    e.SetDivisionName("");
    const size_t before = alerts().Records().size();
    Build(root);
    std::vector<MCObjectHandle> frames;
    int boards = 0;
    Collect(cabinet.GetHandle(), frames, boards);
    ASSERT_EQ(1u, frames.size()) << "the frame stands on its outline";
    EXPECT_EQ(0, MaterialTemplateObjectList(VWObjectHandle(frames[0]), 'F').GetCount()) << "no group, no material";
    const FrontElement& built = Model()->GetRootNode()->Door();
    EXPECT_EQ(0, built.GetFrameThickness()) << "no profile to measure";
    EXPECT_EQ(0, built.GetThickness());
    EXPECT_EQ(before, alerts().Records().size());
}

}  // namespace

namespace {

TEST_F(ChamferedFrontTest, AnOpenChamferedDoorTurnsUnlessItSlides)
{
    struct Case {
        char type;
        double depth;  // of the built door in y
    } cases[] = {{'a', 596}, {'s', 19}};
    for (const Case& c : cases) {
        FrontNode* root = MakeRoot(600, 720, 'H');
        FrontElement& e = root->GetDoor();
        FramedDoor(e);
        e.SetKind(0);
        e.SetTypeCode(c.type);
        e.SetThickness(19);
        e.SetOpeningAngle1(c.type == 's' ? 50 : 90);
        e.SetFrontChamfer(2, 3);
        e.SetFrontChamfer(3, 3);
        e.SetChamferCode(1);
        Build(root);
        std::vector<BuiltPart> parts;
        CollectParts(cabinet.GetHandle(), parts);
        ASSERT_EQ(1u, parts.size()) << c.type;
        EXPECT_NEAR(c.depth, parts[0].cube.maxY - parts[0].cube.minY, 1e-6) << c.type;
        Doc().DeleteObject(cabinet.GetHandle(), true);
    }
}

}  // namespace
