// Material entries against the sample catalogue: group materials, board look-ups by part-kind reference,
// the textures of faces and edges fetched from the texture libraries, and the reimport of the material
// tables from an earlier version's folder.

#include "CatalogueFixture.h"
#include "core/settings/Singleton.h"
#include "host/document/HostDrawing.h"
#include "model/unit/UnitGroup.h"
#include "model/unit/UnitGroupManager.h"
#include "model/materials/Belaege.h"
#include "model/materials/CatalogueTextures.h"
#include "model/unit/MaterialManager.h"
#include "model/materials/Platten.h"
#include "hostobjects/records/ZURuraveVivazazu.h"
#include "model/partlists/ConstructionGroups.h"
#include "sdk/IHostResources.h"
#include "sdk/NativePath.h"

namespace {

class MaterialEntryTest : public MaterialTablesFixture {
protected:
    // The tests fill singletons such as the unit group manager. They are destroyed while the base
    // fixture is still up, and the next test starts without their groups and textures.
    void TearDown() override
    {
        DestroyAllSingletons();
        MaterialTablesFixture::TearDown();
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    // Asks the host's resources for the name, where an index above 0 means that the drawing holds
    // such a texture.
    bool InDocument(const char* name) { return Host().Resources().FindTexture(name) > 0; }
};

// The material the groups hand out in the selection tests. Its values differ from those of a fresh
// template in the checked fields, so a field that was taken over can be told from one left alone.
MaterialTemplate Source()
{
    MaterialTemplate s;
    s.SetArticleNo("MDF-19");
    s.SetMaterialName("MDF raw");
    // Gives the four edges the codes B, C, D and E, so each copied code shows which edge it came
    // from.
    for (int i = 1; i <= 4; ++i)
        s.SetFixingEdge(i, 'A' + i);
    s.SetEdge1("E1");
    s.SetEdge2("E2");
    s.SetEdgeThickness1(1);
    s.SetOrderEdgeCover2(7);
    s.SetLaminate4("L4");
    s.SetLaminate6("L6");
    s.SetGrain(1);
    return s;
}

// Builds either a selection or a set of locks, with 1 in each listed slot. The name matters to
// selection 18, where it gives the board group to look in.
NamedByteArray Flags(std::initializer_list<int16_t> set, const char* name = "")
{
    NamedByteArray flags;
    for (int16_t i : set)
        flags.SetFlag(i, 1);
    flags.SetName(name);
    return flags;
}

TEST_F(MaterialEntryTest, GroupMaterialTakesWhatTheSelectionNamesAndTheLocksLeaveOpen)
{
    // One target goes through the first three steps, so each starts from what the previous one
    // left. The grain of 1 taken in the first step is what the third must keep.
    MaterialTemplate target;
    target.SetArticleNo("SP-W19");
    target.SetGrain(0);

    // Selection 0 under lock 0 keeps the board; laminates 4 to 6 and the grain come with any selection.
    target.SetLockedValues(Flags({0}));
    target.ApplyGroupMaterial(Source(), Flags({0}));
    EXPECT_STREQ("SP-W19", target.GetArticleNo());
    EXPECT_STREQ("L4", target.GetLaminate4());
    EXPECT_STREQ("L6", target.GetLaminate6());
    EXPECT_EQ(1, target.GetGrain());
    EXPECT_STREQ("", target.GetEdge2());

    // Selection 10 takes edge 2, its order code and fixing codes 1 and 3 only.
    target.SetLockedValues(NamedByteArray());
    // The lock on the board was lifted just before. Edge 1 stays empty because selection 10 does
    // not name it, not because of a lock.
    target.ApplyGroupMaterial(Source(), Flags({10}));
    EXPECT_STREQ("E2", target.GetEdge2());
    EXPECT_STREQ("", target.GetEdge1());
    EXPECT_EQ(7, target.GetOrderEdgeCover2());
    EXPECT_EQ(2, target.GetOrderEdgeCover1());
    // Codes 1 and 3 come from the source as B and D, while 2 and 4 keep the P they had before.
    const int16_t fixing[] = {target.GetFixingEdge1(), target.GetFixingEdge2(), target.GetFixingEdge3(),
                              target.GetFixingEdge4()};
    EXPECT_EQ((std::vector<int16_t>{'B', 'P', 'D', 'P'}), std::vector<int16_t>(std::begin(fixing), std::end(fixing)));

    // Selection 9 under lock 8 keeps the thickness of edge 1; a source grain that is not set keeps ours.
    target.SetLockedValues(Flags({8}));
    MaterialTemplate unset = Source();
    unset.SetGrain(-1);
    // The source has an edge thickness of 1, so the 0 found afterwards shows that lock 8 held
    // against selection 9.
    target.ApplyGroupMaterial(unset, Flags({9, 17}));
    EXPECT_EQ(0.0, target.GetEdgeThickness1());
    EXPECT_STREQ("MDF raw", target.GetMaterialName());
    EXPECT_EQ(1, target.GetGrain());

    // Selection 18: the board of the selection's group with this board's thickness.
    MaterialTemplate board;
    board.SetArticleNo("SP-W19");
    // The source template is empty, and the result depends on the flags alone. SP-W19 is 19 thick,
    // and the MDF board of that thickness is MDF-19.
    board.ApplyGroupMaterial(MaterialTemplate(), Flags({18}, "MDF"));
    EXPECT_STREQ("MDF-19", board.GetArticleNo());
    board.SetArticleNo("SP-W25");
    board.ApplyGroupMaterial(MaterialTemplate(), Flags({18}, "MDF"));
    EXPECT_STREQ("SP-W25", board.GetArticleNo()) << "the group has no board of that thickness";
    board.SetLockedValues(Flags({0}));
    // Locks act in ApplyGroupMaterial and not in the setters, so the article can still be set
    // here.
    board.SetArticleNo("SP-W19");
    board.ApplyGroupMaterial(MaterialTemplate(), Flags({18}, "MDF"));
    EXPECT_STREQ("SP-W19", board.GetArticleNo()) << "lock 0 protects the board";
    EXPECT_EQ(19.0, board.GetBoardThickness(0));
    board.SetArticleNo("none");
    // The argument is the answer for an article that is not in the table. For SP-W19 above, the 0
    // passed in is ignored and the table's 19 is returned.
    EXPECT_EQ(-1.0, board.GetBoardThickness(-1));
}

TEST_F(MaterialEntryTest, BoardLookUpsByPartKindReference)
{
    // An id counts only when its board is in the table and has an order number there. References
    // that lead to no entry answer false and do not fail.
    MaterialManager set(false);
    set.GetEntry(0)->SetArticleNo("MDF-19");
    set.GetEntry(3)->SetArticleNo("SP-W25");
    set.GetEntry(5)->SetArticleNo("none");
    const ConstructionGroupRef side(0), door(3), partition(5), none(ConstructionGroupRef::kNone), kind4(4);
    EXPECT_TRUE(set.HasBoardSupplierId(side));
    EXPECT_FALSE(set.HasBoardSupplierId(door)) << "no order number";
    EXPECT_FALSE(set.HasBoardSupplierId(partition)) << "not in the table";
    EXPECT_FALSE(set.HasBoardSupplierId(none));
    EXPECT_FALSE(set.HasBoardSupplierId(kind4));

    // A user-named reference answers its unit group's entry: a group not listed yet is made (from its file,
    // when there is one), a listed one is found.
    const ConstructionGroupRef unlisted(ConstructionGroupRef::kUserNamed, "Not listed", false);
    // This first access creates the group, so the look-up has a side effect on the manager. The
    // new entry has an empty article.
    ASSERT_NE(nullptr, set.GetEntry(unlisted));
    EXPECT_STREQ("", set.GetEntry(unlisted)->GetArticleNo());
    const ConstructionGroupRef named(ConstructionGroupRef::kUserNamed, "Shelves oak", false);
    MaterialTemplate oak;
    oak.SetArticleNo("EI-19");
    // The manager takes ownership of the group. From here on the reference finds it by its name,
    // "Shelves oak".
    UnitGroupManager::Instance()->AddGroup(std::make_unique<UnitGroup>("Shelves oak", &oak));
    ASSERT_NE(nullptr, set.GetEntry(named));
    EXPECT_TRUE(set.HasBoardSupplierId(named));
    TXString article = "kept";
    // Without an entry the output argument is left as it was passed, so callers must give it a
    // sensible value beforehand.
    set.GetBoardArticleNo(none, article);
    EXPECT_EQ("kept", article.bytes());
    set.GetBoardArticleNo(named, article);
    EXPECT_EQ("EI-19", article.bytes());

    // The change is written into the unit group's own entry. EI-19 leads to group EI and from
    // there to its 25 mm board.
    set.ChangeBoardThickness(25, named);
    EXPECT_STREQ("EI-25", set.GetEntry(named)->GetArticleNo());
    EXPECT_FALSE(set.HasBoardSupplierId(named)) << "EI-25 has no order number";
    set.ChangeBoardThickness(12, named);
    EXPECT_STREQ("EI-25", set.GetEntry(named)->GetArticleNo()) << "no board of that thickness: unchanged";
    set.ChangeBoardThickness(16, door);
    EXPECT_STREQ("SP-W16", set.GetEntry(3)->GetArticleNo());

    // The name that described the old board follows it (a 22 mm frame is listed as 22 mm); a name of the
    // user's own stays.
    set.GetEntry(15)->SetArticleNo("EI-19");
    // This is the table's description of EI-19, which is how the name is recognised as belonging
    // to the old board. "Rails oak" below matches no description and is therefore kept while the
    // article moves on to EI-20.
    set.GetEntry(15)->SetMaterialName("Oak veneered 19 mm");
    set.ChangeBoardThickness(22, ConstructionGroupRef(15));
    EXPECT_STREQ("EI-22", set.GetEntry(15)->GetArticleNo());
    EXPECT_STREQ("Oak veneered 22 mm", set.GetEntry(15)->GetMaterialName());
    set.GetEntry(15)->SetMaterialName("Rails oak");
    set.ChangeBoardThickness(20, ConstructionGroupRef(15));
    EXPECT_STREQ("EI-20", set.GetEntry(15)->GetArticleNo());
    EXPECT_STREQ("Rails oak", set.GetEntry(15)->GetMaterialName());
}

TEST_F(MaterialEntryTest, TexturesOfCatalogueRowsComeFromTheLibraries)
{
    // A texture already in the drawing, placed first so that the order of the later imports can be
    // checked.
    d().CreateTexture("b");
    ZURuraveVivazazu& set = *ZURuraveVivazazu::GetInstance();
    // The order of the cases matters. Walnut is fetched before Oak natural, so appending gives a
    // different result from sorting by name.
    const struct {
        TXString (*lookup)(const TXString&);
        const char* id;
        const char* texture;
    } cases[] = {
        {GetCatalogueBoardTexture, "", ""},          {GetCatalogueBoardTexture, "none", ""},
        {GetCatalogueBoardTexture, "SP-W19", ""},    // "White" is in no library
        {GetCatalogueFinishTexture, "WX-N", ""},     // "IGNORE"
        {GetCatalogueCoveringTexture, "FU-NB", "Walnut"},
        {GetCatalogueBoardTexture, "EI-25", "Oak natural"},
    };
    // These look-ups are not read-only: one that finds its texture in a library also brings it
    // into the drawing.
    for (const auto& c : cases)
        EXPECT_EQ(c.texture, c.lookup(c.id).bytes()) << c.id;
    EXPECT_FALSE(InDocument("IGNORE"));
    // One texture was there and two were imported. Unknown ids, "White" and "IGNORE" add nothing.
    ASSERT_EQ(3, set.GetCount());
    EXPECT_EQ("b", set.GetTextureName(0).bytes());
    EXPECT_EQ("Walnut", set.GetTextureName(1).bytes()) << "imported textures are appended, not sorted in";
    EXPECT_EQ("Oak natural", set.GetTextureName(2).bytes());
    EXPECT_EQ("Oak natural", GetCatalogueEdgeBandingTexture("EB-EI").bytes());
    EXPECT_EQ(3, set.GetCount()) << "a texture present is not imported again";
}

TEST_F(MaterialEntryTest, FaceAndEdgeTexturesOfAnEntry)
{
    MaterialTemplate entry;
    entry.SetArticleNo("SP-W19");
    // Edge 1 is empty and the board's own texture is in no library, so the answer can only come
    // from edge 2.
    entry.SetEdge2("EB-EI");
    EXPECT_EQ("Oak natural", entry.GetEdgeTexture().bytes()) << "the first edge that is set";
    EXPECT_TRUE(InDocument("Oak natural"));
    ZURuraveVivazazu& set = *ZURuraveVivazazu::GetInstance();
    EXPECT_EQ("Oak natural", set.GetTextureName(set.GetCount() - 1).bytes());
    // Once edge 1 is set it decides alone: a texture that cannot be found gives an empty name and
    // does not fall back to edge 2.
    entry.SetEdge1("EB-W2");
    EXPECT_EQ("", entry.GetEdgeTexture().bytes()) << "edge 1's texture, even when it is in no library";

    MaterialTemplate board;
    board.SetArticleNo("EI-19");
    EXPECT_EQ("Oak natural", board.GetEdgeTexture().bytes()) << "no edges: the board's texture";
    EXPECT_EQ("Oak natural", board.GetCovering1Texture().bytes());
    // Only the second face gets a covering. The first has none and goes on showing the board's
    // texture.
    board.SetCovering2("FU-NB");
    EXPECT_EQ("Walnut", board.GetCovering2Texture().bytes());
    EXPECT_EQ("Oak natural", board.GetCovering1Texture().bytes()) << "each face its own covering";
    board.SetLaminate2("WX-N");
    EXPECT_EQ("Walnut", board.GetCovering2Texture().bytes()) << "an ignored finish falls through";
}

TEST_F(MaterialEntryTest, AGroupsTexturesFollowItsMaterial)
{
    UnitGroup group("Fronts", nullptr);
    group.GetMaterial().SetArticleNo("SP-W19");
    // A copy taken before any change. UpdateTexturesFrom compares the group with it and renews
    // only the textures whose part of the material differs.
    const UnitGroup before(group);
    Texture kept;
    kept.SetName("Kept");
    // Marker textures in all three slots, so that any slot written without need loses the name
    // "Kept".
    for (int t = 0; t < 3; ++t)
        group.SetTexture(t, kept);
    group.UpdateTexturesFrom(nullptr);
    group.UpdateTexturesFrom(const_cast<UnitGroup*>(&before));
    for (int t = 0; t < 3; ++t)
        EXPECT_EQ("Kept", group.GetTexture(t).GetName().bytes()) << "no difference, no change: " << t;

    group.GetMaterial().SetEdge1("EB-EI");
    group.UpdateTexturesFrom(const_cast<UnitGroup*>(&before));
    EXPECT_EQ("Kept", group.GetTexture(0).GetName().bytes());
    EXPECT_EQ("Kept", group.GetTexture(1).GetName().bytes());
    EXPECT_EQ("Oak natural", group.GetTexture(2).GetName().bytes()) << "an edge-1 difference changes T3 only";
    // The new edge texture also has to arrive in the group's appearance, where it is stored in
    // slot 5.
    EXPECT_EQ("Oak natural", group.GetAppearance().GetStoredTexture(5).GetName().bytes());

    UnitGroup board("Fronts", nullptr);
    board.GetMaterial().SetArticleNo("EI-19");
    // Only the article differs from the copy. The edge slot stays empty, although an entry without
    // edges would answer the board's texture if asked.
    board.UpdateTexturesFrom(const_cast<UnitGroup*>(&before));
    EXPECT_EQ("Oak natural", board.GetTexture(0).GetName().bytes()) << "another board changes both faces";
    EXPECT_EQ("Oak natural", board.GetTexture(1).GetName().bytes());
    EXPECT_TRUE(board.GetTexture(2).GetName().IsEmpty());

    // Updating the textures does not set the thickness checked here. This call fetches the 19 from
    // the table row of EI-19.
    board.FillThicknessFromMaterial();
    EXPECT_EQ(19, board.GetThickness());
}

TEST_F(MaterialEntryTest, MaterialTablesAreReplacedOnlyByAFileThatImports)
{
    const std::filesystem::path earlier = userDir() / "earlier";
    const TXString folder = NativePath::FolderFromNative(earlier.string());
    // The folder holds no files yet. Each later step adds or replaces one and runs the same import
    // again.
    Platten boards;
    boards.ReimportFromFolder(folder);
    EXPECT_EQ("21", Value("SELECT count(*) FROM boards")) << "no data file: the table stays";

    // A file that cannot be read (an empty one) imports nothing: the table stays as it was.
    WriteFileBytes(earlier / "Materials/Boards.txt", "");
    boards.ReimportFromFolder(folder);
    EXPECT_EQ("21", Value("SELECT count(*) FROM boards"));
    // A failed import must not leave its transaction open, or the next import would start inside
    // it.
    EXPECT_FALSE(db().InTransaction());

    // The first board's whole line. The second call argument adds a B-2 line of 25 mm, so the file
    // has two rows.
    const std::string row = "B-1\tOld board\t18\t1\t0\t0\tm2\t\tX\t1\tOLD\tOld\r\n";
    WriteFileBytes(earlier / "Materials/Boards.txt", row + "B-2\tOld board\t25\t1\t0\t0\tm2\t\tX\t1\tOLD\tOld\r\n");
    boards.ReimportFromFolder(folder);
    // The 21 sample rows are gone: an import that succeeds replaces the table and does not merge
    // into it.
    EXPECT_EQ("B-1|B-2", Rows("SELECT id FROM boards ORDER BY id"));

    WriteFileBytes(earlier / "Materials/Coverings.txt", "C-1\t1\t0\t0\tm2\t\tX\tOld\t1\t0.6\tOld\r\n");
    Belaege().ReimportFromFolder(folder);
    EXPECT_EQ("C-1", Rows("SELECT id FROM coverings"));
    EXPECT_TRUE(alerts().Records().empty());
}

}  // namespace
