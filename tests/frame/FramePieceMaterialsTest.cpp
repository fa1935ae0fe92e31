// The materials of a frame's pieces: read from and set into the stiles' and rails' records and the
// frame's material records "F", and a new frame's default material, one record per side.

#include "FrameFixture.h"

#include "frame/FramedFrontObject.h"
#include "frame/LWPolyRahmen.h"
#include "fronts/builders/FramedFront.h"
#include "frame/FrameParameters.h"
#include "frame/LWRahmenPIO.h"
#include "interfaces/MaterialDialogValues.h"
#include "materials/MaterialTemplateObject.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"

namespace {

// Each test builds a frame from four corners, acts on it through LWRahmenPIO or the framed front
// service, and then reads the result back from storage. Materials reads the material records held
// by the frame itself, and Record reads the cutting list record held by a single part. The
// registered services are shared between tests, so whatever a test registers has to be taken out
// again before the next one runs.
class FramePieceMaterialsTest : public FrameFixture {
protected:
    void SetUp() override
    {
        FrameFixture::SetUp();
        SetUpFrameWithPanel();
    }
    void TearDown() override
    {
        // An empty function takes the loader out again. Left in, the one registered by the first
        // test would supply "Oak frame" to later tests in the same process.
        FrameMaterialServices::LoadDefaults().Register({});
        FrameFixture::TearDown();
    }
    MCObjectHandle BuiltFrame(const std::vector<WorldPt>& points)
    {
        MCObjectHandle frame = MakeFrame(points);
        // The panel name has to be in the record before Regenerate, which builds the panel from it
        // as a fifth part beside the four members.
        d().SetRecordField(d().GetParametricRecord(frame), 7, "Panel 30");
        LWPolyRahmen::Create(frame)->Regenerate();
        return frame;
    }
    static std::vector<MaterialTemplate> Materials(MCObjectHandle frame)
    {
        // The list is read anew on every call, so a test sees what is stored now. The entries are
        // copied because the list ends with this function.
        MaterialTemplateObjectList list(VWObjectHandle(frame), 'F');
        std::vector<MaterialTemplate> out;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            out.push_back(*list.GetAt(i));
        return out;
    }
    static CuttingListInfo Record(MCObjectHandle part)
    {
        CuttingListInfo record;
        CNCInfo nc;
        ReadFirstCuttingListInfo(part, record, nc);
        return record;
    }
    static MaterialDialogValues Unchanged()
    {
        MaterialDialogValues v;
        // A text of "-" means leave this value as it is. A test starts from here and overwrites
        // just the fields it wants applied.
        v.board = v.note = v.description = v.laminate1 = v.laminate2 = v.laminate3 = "-";
        return v;
    }
    // The first corner is not repeated at the end. Four corners give four sides, and the expected
    // counts of four rest on that.
    const std::vector<WorldPt> kRect = {WorldPt(0, 0), WorldPt(0, 800), WorldPt(600, 800), WorldPt(600, 0)};
};

}  // namespace

TEST_F(FramePieceMaterialsTest, ANewFrameGetsOneDefaultMaterialPerSideEvenWhenToldTwice)
{
    MCObjectHandle frame = MakeFrame(kRect);
    LWRahmenPIO::ApplyDefaultMaterial(frame);
    // The second call must not add to the first; if it did, eight records would be found below.
    LWRahmenPIO::ApplyDefaultMaterial(frame);
    const std::vector<MaterialTemplate> materials = Materials(frame);
    ASSERT_EQ(4u, materials.size());
    for (const MaterialTemplate& m : materials) {
        EXPECT_STREQ("Frame", m.GetMaterialName());
        EXPECT_STREQ("Chipboard-22", m.GetArticleNo());
        EXPECT_EQ(-2, m.GetPartKind());
    }
    // With the loader the file's values serve; an object that is no frame gets none.
    FrameMaterialServices::LoadDefaults().Register([](MaterialDialogValues& values, const TXString& file) {
        // The description ends up as the material name. Any other file name would give "?" and
        // fail the comparison below.
        values.description = file == kFrameMaterialFile ? "Oak frame" : "?";
        return 0;
    });
    LWRahmenPIO::ApplyDefaultMaterial(frame);
    // The count is asserted first because the next line reads index 3, the last side.
    ASSERT_EQ(4u, Materials(frame).size());
    EXPECT_STREQ("Oak frame", Materials(frame)[3].GetMaterialName());
    MCObjectHandle other = d().CreatePolygon();
    LWRahmenPIO::ApplyDefaultMaterial(other);
    EXPECT_TRUE(Materials(other).empty());
}

TEST_F(FramePieceMaterialsTest, PiecesReadTheirRecordsWithTheStileHeightAsThickness)
{
    MCObjectHandle frame = BuiltFrame(kRect);
    std::vector<MaterialDialogValues> values;
    LWRahmenPIO::GetPartMaterials(frame, values);
    // The four members; the panel is no frame piece.
    ASSERT_EQ(4u, values.size());
    for (const MaterialDialogValues& v : values)
        EXPECT_EQ(20, v.boardThickness);
    // The thickness is the height of the stile profile the frame names now; one not in the drawing gives
    // none.
    MakeProfileSymbol("Tall 60x26", 60, 26);
    for (const auto& [stile, thickness] : {std::pair{"Tall 60x26", 26.0}, std::pair{"Gone", 0.0}}) {
        // Only the record field changes and the frame is not regenerated, so the thickness must
        // follow the named profile and not the built solids: 20 before, then 26, then 0.
        d().SetRecordField(d().GetParametricRecord(frame), FrameField::kStileProfile, stile);
        values.clear();
        LWRahmenPIO::GetPartMaterials(frame, values);
        ASSERT_EQ(4u, values.size()) << stile;
        for (const MaterialDialogValues& v : values)
            EXPECT_EQ(thickness, v.boardThickness) << stile;
    }
}

TEST_F(FramePieceMaterialsTest, SettingMaterialsKeepsOneRecordPerPieceAndLeavesPanelsAlone)
{
    MCObjectHandle frame = BuiltFrame(kRect);
    // These handles are used again after SetPartMaterials, so the test also relies on the parts
    // staying in place while their records are rewritten.
    const std::vector<MCObjectHandle> parts = LWRahmenPIO::CollectParts(frame);
    ASSERT_EQ(5u, parts.size());
    std::vector<std::string> before;
    for (MCObjectHandle p : parts)
        before.push_back(Record(p).GetArticleNo().bytes() + "/" + std::to_string(Record(p).GetPartType()));

    // "-" everywhere: no record changes, one material per piece.
    LWRahmenPIO::SetPartMaterials(frame, Unchanged());
    for (size_t i = 0; i < parts.size(); ++i)
        EXPECT_EQ(before[i], Record(parts[i]).GetArticleNo().bytes() + "/" + std::to_string(Record(parts[i]).GetPartType()));
    EXPECT_EQ(4u, Materials(frame).size());

    // One material kept: the first piece keeps its name, the others get only what was applied.
    MaterialTemplateObjectList(VWObjectHandle(frame), 'F').RemoveAllFrom(VWObjectHandle(frame));
    MaterialTemplate kept;
    kept.SetMaterialName("Kept");
    // The frame now holds one record for four pieces: the first piece takes it over and three have
    // to be created.
    MaterialTemplateObject('F', kept).WriteNew(VWObjectHandle(frame));
    MaterialDialogValues oak = Unchanged();
    // Only the board is applied. The name stays "-", so "Kept" survives, and a newly created
    // record must end up with an empty name, not with "-".
    oak.board = "EI-19";
    LWRahmenPIO::SetPartMaterials(frame, oak);
    const std::vector<MaterialTemplate> materials = Materials(frame);
    ASSERT_EQ(4u, materials.size());
    EXPECT_STREQ("Kept", materials[0].GetMaterialName());
    for (size_t i = 0; i < materials.size(); ++i) {
        EXPECT_STREQ("EI-19", materials[i].GetArticleNo()) << i;
        if (i > 0) {
            EXPECT_STREQ("", materials[i].GetMaterialName()) << i;
        }
    }
    int panels = 0;
    for (MCObjectHandle p : parts) {
        const CuttingListInfo r = Record(p);
        if (r.GetPartType() == 13) {
            ++panels;
            EXPECT_EQ("", r.GetArticleNo()) << "the panel is not set";
        } else {
            EXPECT_EQ("EI-19", r.GetArticleNo());
        }
    }
    // Without this count the loop would also pass if no part had type 13 and the panel check never
    // ran.
    EXPECT_EQ(1, panels);
}

// A framed front's frame keeps the unit's material of each group in a record of its letter; the new
// frame's default records are gone.
TEST_F(FramePieceMaterialsTest, AFramedFrontsFrameKeepsTheUnitsMaterialOfEachGroup)
{
    RegisterFramedFrontObjects();
    MaterialTemplate stiles, panels;
    stiles.SetMaterialName("Oak");
    panels.SetMaterialName("Glass");
    FramedFrontSetup s;
    s.path = d().Create3DPolygon();
    for (const WorldPt& p : kRect)
        d().Add3DVertex(s.path, WorldPt3(p.x, p.y, 0), true);
    // The path is closed by its flag, since the corners do not return to the start.
    d().SetClosed(s.path, true);
    s.stile = s.rail = "Eckig 60x20";
    s.panel = "Panel 30";
    // The setup holds pointers to the two local templates, so they must live until the frame has
    // been created.
    s.materials = {{'U', &stiles}, {'N', &panels}};
    const MCObjectHandle frame = FramedFrontServices::CreateFrame()(s);
    // Both services are unregistered before the assertion, because a failed ASSERT leaves the test
    // at once and would skip the cleanup.
    FramedFrontServices::CreateFrame().Register({});
    FramedFrontServices::Measure().Register({});
    ASSERT_NE(nullptr, frame);
    for (const auto& [letter, name] : {std::pair<char, const char*>{'U', "Oak"}, {'N', "Glass"}}) {
        MaterialTemplateObjectList list(VWObjectHandle(frame), letter);
        ASSERT_EQ(1, list.GetCount()) << letter;
        EXPECT_STREQ(name, list.GetAt(0)->GetMaterialName()) << letter;
    }
    EXPECT_TRUE(Materials(frame).empty());
}
