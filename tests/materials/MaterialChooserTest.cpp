// The material chooser of companion objects: its values, the favourites framework and the material
// favourites on disk, the chooser's presenter and view run through the interface object, the plain
// favourites dialog and the Object Info pane of the material widgets.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ItemLayout.h"
#include "ItemOverlaps.h"
#include "SampleCatalogueFixture.h"
#include "interfaces/CProviderMaterialShapePane.h"
#include "materials/CMaterialDialog.h"
#include "materials/FavoritesDialog.h"
#include "materials/MatSaveDialog.h"
#include "materials/MaterialDialogFavorites.h"
#include "materials/MaterialDialogPresenter.h"
#include "materials/MaterialDialogView.h"
#include "materials/ResourceLibraryChoosers.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostResources.h"
#include "ui/PaneWidgets.h"

using namespace ui;
namespace fs = std::filesystem;

namespace {

// ---- values ----

TEST(MaterialDialogValuesTest, ANewRecordHoldsTheDefaultsAndACopyEqualsItsSource)
{
    // Default state of the record: empty texts, thicknesses of -99 and texture kind 1, the kind
    // the chooser shows as "Class texture". The separator favourite and the expected records of
    // later tests are compared with exactly this state.
    const MaterialDialogValues v;
    for (const TXString* t : {&v.description, &v.board, &v.covering1, &v.covering2, &v.laminate1, &v.laminate2,
                              &v.laminate3, &v.note, &v.edge})
        EXPECT_TRUE(t->IsEmpty());
    // -99 marks a thickness that has not been set. It differs from what a file without the key
    // gives, which is 0, and it is written out as it is: a saved untouched record contains
    // "STIDicke:-99".
    for (double d : {v.boardThickness, v.covering1Thickness, v.covering2Thickness, v.edgeThickness})
        EXPECT_EQ(-99, d);
    for (int i = 0; i < kLayerCount; ++i) {
        EXPECT_EQ(1, v.textures[i].kind);
        EXPECT_TRUE(v.textures[i].texture.IsEmpty());
        EXPECT_TRUE(v.layerClasses[i].IsEmpty());
    }
    // The source departs from the defaults in a plain text and in both per-layer arrays, so the
    // copy has array elements to carry over as well as simple fields.
    MaterialDialogValues source;
    source.board = "SP-W19";
    source.textures[2] = {2, "Oak"};
    source.layerClasses[3] = "Edges";
    MaterialDialogValues copy = source;
    EXPECT_TRUE(SameMaterialValues(source, copy));
    copy.board = "sp-w19";  // letter case counts
    EXPECT_FALSE(SameMaterialValues(source, copy));
}

// ---- favourites framework ----

struct MemoryValues : IFavoriteValues {
    // The counter belongs to the model and outlives this object; the values only borrow its
    // address. Values made without a counter, as in MemoryModel::Load, can be saved without being
    // counted.
    explicit MemoryValues(int* saves = nullptr) : saves(saves) {}
    void Save() override
    {
        if (saves)
            ++*saves;
    }
    // Reads nothing and only counts, so that a test can tell how often a favourite was loaded
    // before its values were handed out.
    void Load() override { ++loads; }
    int* saves;
    int loads = 0;
};

// A model over names: the default favourite, then (when asked) the separator and the names.
class MemoryModel : public FavoritesModelBase {
public:
    MemoryModel(std::vector<std::string> names, bool separator) : fNames(std::move(names)), fSeparator(separator) {}
    // Rebuilds the whole list from fNames, so a test can change fNames and call Reload to imitate
    // files that came or went on disk.
    void Load() override
    {
        // Without clearing first, a second Load would append everything again behind the old
        // entries.
        fFavorites.DeleteAll();
        fFavorites.Append(std::make_unique<Favorite>("Default", std::make_unique<MemoryValues>()));
        // The separator is an ordinary entry named "-" and takes up a position: with it, the first
        // name sits at index 2, without it at index 1.
        if (fSeparator)
            fFavorites.Append(std::make_unique<Favorite>("-", std::make_unique<MemoryValues>()));
        for (const std::string& n : fNames)
            fFavorites.Append(std::make_unique<Favorite>(n.c_str(), std::make_unique<MemoryValues>()));
        fSelectedIndex = 0;
    }
    // Called when a favourite is saved under a name. It copies the record into new values that
    // report to this model's counter, then saves them once. That is one of the two writes the
    // replacement test counts.
    std::unique_ptr<IFavoriteValues> CreateValues(const TXString&, const MaterialDialogValues& values) override
    {
        auto v = std::make_unique<MemoryValues>(&saves);
        v->values = values;
        v->Save();
        return v;
    }
    TXString GetDefaultName() const override { return "Default"; }
    // Goes straight to AddFavorite, past the name search in Save, and gives the entry empty values
    // without a counter.
    void Add(const char* name) { AddFavorite(name, std::make_unique<MemoryValues>()); }
    // Converts the host's string array into standard strings so that a whole list can be compared,
    // and printed on failure, in one expectation.
    std::vector<std::string> Names() const
    {
        TXStringArray names;
        GetNames(names);
        std::vector<std::string> out;
        for (const TXString& n : names)
            out.push_back(n.c_str());
        return out;
    }
    std::vector<std::string> fNames;
    bool fSeparator;
    int saves = 0;
};

// Saves names one after another and checks the resulting order, the selection and the replacement
// rules. Byte order puts capitals before small letters: saving b, A and Z next to c gives A, Z, b,
// c, where an order blind to letter case would give A, b, c, Z.
TEST(FavoritesFrameworkTest, SavedNamesGoBelowTheDefaultAndTheSeparatorInByteOrder)
{
    struct Case {
        std::vector<std::string> names;
        bool separator;
        std::vector<std::string> saved;
        std::vector<std::string> expected;
    };
    // The rows in turn: several new names, a list without separator, a name that matches "Oak"
    // apart from letter case, and the default's own name. The last two replace an entry, so their
    // lists keep their length.
    for (const Case& c : {Case{{"c"}, true, {"b", "A", "Z"}, {"Default", "-", "A", "Z", "b", "c"}},
                          Case{{}, false, {"New"}, {"Default", "New"}},  // no separator is made here
                          Case{{"Oak"}, true, {"OAK"}, {"Default", "-", "Oak"}},
                          Case{{"Oak"}, true, {"Default"}, {"Default", "-", "Oak"}}}) {
        MemoryModel model(c.names, c.separator);
        model.Load();
        for (const std::string& name : c.saved)
            model.Save(name.c_str(), MaterialDialogValues());
        EXPECT_EQ(c.expected, model.Names()) << c.saved.front();
        // The last saved name ends up selected. The comparison ignores letter case because saving
        // "OAK" selects the entry that is still listed as "Oak".
        EXPECT_TRUE(model.GetName(model.GetSelectedIndex()).EqualNoCase(c.saved.back().c_str()));
    }
    // Adding keeps names that differ in letter case apart (Save would find "A" for "a" and replace it).
    MemoryModel adding({"c"}, true);
    adding.Load();
    for (const char* name : {"b", "A", "a"})
        adding.Add(name);
    EXPECT_EQ((std::vector<std::string>{"Default", "-", "A", "a", "b", "c"}), adding.Names());
    // A name that differs in letter case only replaces the values (written twice) and keeps the listed name.
    MemoryModel model({"Oak"}, true);
    // The list is now Default, "-", Oak, which is why the checks below look at index 2.
    model.Load();
    MaterialDialogValues v;
    v.board = "EI-19";
    model.Save("oak", v);
    EXPECT_EQ(2, model.saves);
    EXPECT_STREQ("Oak", model.GetName(2).c_str());
    EXPECT_STREQ("EI-19", model.GetValues(2)->values.board.c_str());
    // The current name is the text as it was passed to Save, not the listed spelling. It is
    // therefore kept apart from the list entry, which still reads "Oak".
    EXPECT_STREQ("oak", model.GetCurrentName().c_str());
    // SaveAsDefault replaces the default favourite.
    model.SaveAsDefault(v);
    // Still default, separator and Oak: the default was replaced in place. The selection moves
    // from Oak back to the default.
    EXPECT_EQ(3, model.GetFavorites().GetCount());
    EXPECT_EQ(0, model.GetSelectedIndex());
}

// Remembers the last values handed to it without owning them. The pointer stays usable only as
// long as the model keeps that favourite, so compare it before the next reload.
class RecordingPresenter : public FavoritesPresenter {
public:
    void RunSaveDialog() override {}
    void ApplyValues(IFavoriteValues* values) override { applied = values; }
    IFavoriteValues* applied = nullptr;
};

// Takes the place of the favourites popup and keeps what it was told to show. The selection starts
// at -1, so an expected 0 proves that SelectFavorite was called.
class RecordingView : public IFavoritesView {
public:
    int16_t SetFavorites(const TXStringArray& n) override
    {
        names = n;
        return static_cast<int16_t>(n.GetSize());
    }
    void SelectFavorite(int16_t index) override { selected = index; }
    TXStringArray names;
    int16_t selected = -1;
};

TEST(FavoritesFrameworkTest, ShowingAndReloadingKeepThePositionAndHandOutTheValues)
{
    MemoryModel model({"a", "b", "c"}, true);
    model.Load();
    RecordingView view;
    RecordingPresenter presenter;
    // The presenter gets both its view and its model before UpdateView, which passes the names
    // from the one to the other.
    presenter.SetView(&view);
    presenter.SetModel(&model);
    presenter.UpdateView();
    EXPECT_EQ(5u, view.names.GetSize());
    EXPECT_EQ(0, view.selected);
    // The separator is a favourite like the others: "-" and its values.
    presenter.OnFavoriteChosen(48, 1);
    EXPECT_STREQ("-", model.GetCurrentName().c_str());
    // Compares addresses: the presenter hands out the model's own values object, not a copy. The
    // load count of 1 below shows that choosing the entry read it exactly once.
    EXPECT_EQ(model.GetFavorites().GetAt(1).GetValues(), presenter.applied);
    EXPECT_EQ(1, static_cast<MemoryValues*>(presenter.applied)->loads);
    // Reload keeps the position number, even past the end of a shorter list (read as its last entry).
    presenter.ShowFavorite(4);
    model.fNames = {"a"};
    // The list shrinks from five entries to three: Default, "-", a. Position 4 is now past the
    // end, and the model leaves both the number and the remembered name "c" untouched.
    model.Reload();
    EXPECT_EQ(4, model.GetSelectedIndex());
    EXPECT_STREQ("c", model.GetCurrentName().c_str());
    presenter.UpdateView();
    // Only updating the view resolves the stale position: 4 is read as the last entry, index 2, so
    // the current name becomes "a" and its values are applied.
    EXPECT_STREQ("a", model.GetCurrentName().c_str());
    EXPECT_EQ(model.GetFavorites().GetAt(2).GetValues(), presenter.applied);
}

// ---- with the host: files, the chooser, the plain dialog ----

class MaterialChooserTest : public SampleCatalogueFixture {
protected:
    // The base fixture comes first because it provides the host and the user folder used below.
    // When it skips the test, the rest must not run, since the host may not be there.
    void SetUp() override
    {
        SampleCatalogueFixture::SetUp();
        if (IsSkipped())
            return;
        InstallFavouriteDialogs();
        // Creates the missing parent folders as well, so tests can write both the default file in
        // Favorites and the favourites in Parts.
        fs::create_directories(Folder());
        // Gives the document one known texture. The popup checks (four entries, with Walnut third)
        // and the texture kind checks rely on it.
        host().Resources().CreateTexture("Walnut");
    }
    // Runs even after a skipped SetUp, so it only clears registrations. They are made through free
    // functions rather than on the fixture, and without clearing them a chooser set by one test
    // could reach the next. The base goes last because it set up first.
    void TearDown() override
    {
        SetTextureLibraryChooser({});
        RegisterFavouriteDialogs({});
        SampleCatalogueFixture::TearDown();
    }
    // The default favourite is a single file directly in this folder, and the named favourites lie
    // in a subfolder of it. For a model made with "Parts.txt" and "Parts" those are
    // Favorites/Parts.txt and Favorites/Parts/.
    fs::path Favorites() const { return userDir() / "lw" / "LW Resources" / "Favorites"; }
    fs::path Folder() const { return Favorites() / "Parts"; }
    static std::vector<std::string> Entries(Session& s, int popup)
    {
        std::vector<std::string> entries;
        for (const auto& entry : s.control(popup)->entries)
            entries.push_back(entry.text.bytes());
        return entries;
    }
    // Counts every access alert recorded so far in the test, so expected numbers are running
    // totals: 2 after two failed reads, 3 after the next one.
    int AccessAlerts()
    {
        int n = 0;
        for (const auto& r : alerts().Records())
            n += r.text.Contains("Error accessing <");
        return n;
    }
    static std::vector<std::string> Names(const FavoritesModelBase& model)
    {
        TXStringArray names;
        model.GetNames(names);
        std::vector<std::string> out;
        for (const TXString& n : names)
            out.push_back(n.c_str());
        return out;
    }
};

// Covers the way from file names to listed names, reading, saving, the character set on disk and
// names that are refused.
TEST_F(MaterialChooserTest, FavouriteFilesAreListedReadAndWrittenInTheirPlaces)
{
    // One file for each listing rule: the default beside the folder, a name with a dot inside it,
    // a name without extension, a named favourite called like the default, and a file whose name
    // starts with a dot.
    WriteFileBytes(Favorites() / "Parts.txt", "STIArtikelNr:SP-W19\r\nSTIDicke:19\r\n");
    WriteFileBytes(Folder() / "Oak.top.txt", "STIArtikelNr:EI-19\r\nSTIName:Top\r\nBoardTextureType:2\r\n");
    WriteFileBytes(Folder() / "plain", "STIBelag1:HPL-W\r\n");
    WriteFileBytes(Folder() / "Default Favorite.txt", "STIArtikelNr:XX\r\n");
    WriteFileBytes(Folder() / ".hidden.txt", "");
    MaterialDialogFavoritesModel model("Parts.txt", "Parts");
    model.Load();
    // Just the final ".txt" is dropped, so "Oak.top.txt" becomes "Oak.top", while "plain" stays as
    // it is. The dot file is left out. "Default Favorite" appears twice: index 0 is Parts.txt and
    // index 2 is the file in the folder.
    EXPECT_EQ((std::vector<std::string>{"Default Favorite", "-", "Default Favorite", "Oak.top", "plain"}), Names(model));

    // Reading: missing keys give empty texts, a board thickness of 0 and texture kinds of 1.
    const MaterialDialogValues& oak = model.GetValues(3)->values;
    EXPECT_STREQ("EI-19", oak.board.c_str());
    EXPECT_STREQ("Top", oak.description.c_str());
    EXPECT_EQ(0, oak.boardThickness);
    EXPECT_EQ(2, oak.textures[0].kind);
    for (int i = 1; i < kLayerCount; ++i)
        EXPECT_EQ(1, oak.textures[i].kind);
    EXPECT_EQ(19, model.GetValues(0)->values.boardThickness);
    // The separator holds the defaults.
    EXPECT_TRUE(SameMaterialValues(MaterialDialogValues(), model.GetValues(1)->values));

    // Saving: a new name into the folder (selected), the default's name into the default file.
    MaterialDialogValues v;
    v.board = "SP-W19";
    v.boardThickness = 19;
    v.textures[0] = {2, "Eiche \x8a"};  // an umlaut in the host's character set
    // "New" sorts between "Default Favorite" and "Oak.top", which puts it at index 3; the check
    // after the reload uses that position.
    model.Save("New", v);
    EXPECT_TRUE(fs::exists(Folder() / "New.txt"));
    EXPECT_STREQ("New", model.GetName(model.GetSelectedIndex()).c_str());
    // The default's name is recognised whatever its letter case, and the save goes to index 0 and
    // Parts.txt.
    model.Save("default favorite", v);
    EXPECT_EQ(0, model.GetSelectedIndex());
    EXPECT_NE(std::string::npos, ReadFileBytes(Favorites() / "Parts.txt").find("STIArtikelNr:SP-W19\r\nSTIDicke:19"));
    // The favourite in the folder that shares the default's name must not be touched by saving the
    // default, so its bytes are compared whole.
    EXPECT_EQ("STIArtikelNr:XX\r\n", ReadFileBytes(Folder() / "Default Favorite.txt"));
    // The file keeps the system character set; reading gives the host's text back.
    EXPECT_NE(std::string::npos, ReadFileBytes(Folder() / "New.txt").find("BoardTexture:Eiche \xe4\r\n"));
    // Reloading makes the next check read the file; otherwise it would see the values still held
    // from saving.
    model.Reload();
    ASSERT_STREQ("New", model.GetName(3).c_str());
    EXPECT_STREQ("Eiche \x8a", model.GetValues(3)->values.textures[0].texture.c_str());

    // A name that would leave the folder is neither saved nor listed.
    for (const char* bad : {"..", "a/b", "c:\\x", "..\\up"}) {
        model.Save(bad, v);
        EXPECT_FALSE(fs::exists(Favorites() / (std::string(bad) + ".txt"))) << bad;
    }
    // Five entries from the first listing plus "New". Saving the default replaced an entry, and
    // the refused names added none.
    EXPECT_EQ(6, model.GetFavorites().GetCount());
}

// A new favourite is sorted in below the default and the separator, even a name that sorts before it.
TEST_F(MaterialChooserTest, ANewFavouriteIsSortedInBelowTheSeparator)
{
    WriteFileBytes(Folder() / "Oak.txt", "STIArtikelNr:EI-19\r\n");
    MaterialDialogFavoritesModel model("Parts.txt", "Parts");
    model.Load();
    EXPECT_EQ((std::vector<std::string>{"Default Favorite", "-", "Oak"}), Names(model));
    MaterialDialogValues v;
    v.board = "SP-W19";
    // The bytes of "#" (0x23) and "(" (0x28) are both lower than that of "-" (0x2d). Sorting the
    // list as a whole would move these names above the separator, so sorting has to start below
    // it.
    model.Save("#2 Beech", v);
    model.Save("(Ash)", v);
    EXPECT_EQ((std::vector<std::string>{"Default Favorite", "-", "#2 Beech", "(Ash)", "Oak"}), Names(model));
    EXPECT_STREQ("(Ash)", model.GetName(model.GetSelectedIndex()).c_str());
}

// A favourite file holds every material field under its cutting-list key, in the file's order, and
// reads each back into its own field.
TEST_F(MaterialChooserTest, AFavouriteFileHoldsEveryFieldUnderItsKey)
{
    // The exact bytes expected on disk. Each field gets its own value, so two keys that were
    // swapped would show up in the comparison.
    const std::string file = "STIArtikelNr:B\r\nSTIDicke:19\r\nSTIName:D\r\nSTIBelag1:C1\r\nSTIBelag1Dicke:0.8\r\n"
                             "STIBelag2:C2\r\nSTIBelag2Dicke:0.6\r\nEdgeID:E\r\nEdgeThickness:2\r\n"
                             "STILaminate1:L1\r\nSTILaminate2:L2\r\nSTILaminate3:L3\r\nSTIBemerkung:N\r\n"
                             "BoardTextureType:2\r\nBoardTexture:T0\r\nCovering1TextureType:3\r\nCovering1Texture:T1\r\n"
                             "Covering2TextureType:4\r\nCovering2Texture:T2\r\nEdgeTextureType:5\r\nEdgeTexture:T3\r\n";
    MaterialDialogValues v;
    v.board = "B";
    v.boardThickness = 19;
    v.description = "D";
    v.covering1 = "C1";
    v.covering1Thickness = 0.8;
    v.covering2 = "C2";
    v.covering2Thickness = 0.6;
    v.edge = "E";
    v.edgeThickness = 2;
    v.laminate1 = "L1";
    v.laminate2 = "L2";
    v.laminate3 = "L3";
    v.note = "N";
    // Kind and name follow the layer number: layer 0 gets kind 2 and "T0", layer 3 gets kind 5 and
    // "T3". The expected text fixes the layer order as board, covering 1, covering 2, edge.
    for (int layer = 0; layer < kLayerCount; ++layer)
        v.textures[layer] = {layer + 2, TXString("T") + TXString::FromInt(layer)};
    MaterialDialogFavoritesModel model("Parts.txt", "Parts");
    model.Load();
    model.Save("All", v);
    const std::string written = ReadFileBytes(Folder() / "All.txt");
    // Comparing the whole file also pins the order of the keys, the CR LF line ends and the number
    // format: 19 is written without decimals, 0.8 with one.
    EXPECT_EQ(file, written);

    // Read back from a file of other values: each key lands in its own field.
    WriteFileBytes(Folder() / "Other.txt", "STIArtikelNr:b\r\nSTIDicke:18\r\nSTIName:d\r\nSTIBelag1:c1\r\n"
                                           "STIBelag1Dicke:0.4\r\nSTIBelag2:c2\r\nSTIBelag2Dicke:0.3\r\nEdgeID:e\r\n"
                                           "EdgeThickness:1\r\nSTILaminate1:l1\r\nSTILaminate2:l2\r\nSTILaminate3:l3\r\n"
                                           "STIBemerkung:n\r\nBoardTextureType:3\r\nBoardTexture:t0\r\n"
                                           "Covering1TextureType:4\r\nCovering1Texture:t1\r\nCovering2TextureType:5\r\n"
                                           "Covering2Texture:t2\r\nEdgeTextureType:6\r\nEdgeTexture:t3\r\n");
    // The second file has small letters, other thicknesses and kinds one higher, so a value left
    // over from "All" or from a new record cannot pass for one that was read.
    model.Reload();
    // Searches by name rather than assuming a position. The assertion after the loop stops the
    // test before an index of -1 could reach GetValues.
    int other = -1;
    for (int i = 0; i < model.GetFavorites().GetCount(); ++i)
        if (model.GetName(i) == "Other")
            other = i;
    ASSERT_GE(other, 0);
    const MaterialDialogValues& r = model.GetValues(other)->values;
    // Joins the texts with separators so that one comparison covers them all, and a failure shows
    // which text ended up in which field.
    EXPECT_EQ("b|d|c1|c2|e|l1|l2|l3|n", r.board.bytes() + "|" + r.description.bytes() + "|" + r.covering1.bytes() + "|" +
                                            r.covering2.bytes() + "|" + r.edge.bytes() + "|" + r.laminate1.bytes() + "|" +
                                            r.laminate2.bytes() + "|" + r.laminate3.bytes() + "|" + r.note.bytes());
    EXPECT_EQ(18, r.boardThickness);
    EXPECT_DOUBLE_EQ(0.4, r.covering1Thickness);
    EXPECT_DOUBLE_EQ(0.3, r.covering2Thickness);
    EXPECT_EQ(1, r.edgeThickness);
    for (int layer = 0; layer < kLayerCount; ++layer) {
        EXPECT_EQ(layer + 3, r.textures[layer].kind) << layer;
        EXPECT_EQ("t" + std::to_string(layer), r.textures[layer].texture.bytes()) << layer;
    }
}

TEST_F(MaterialChooserTest, AnUnreadableFavouriteAlertsEachTimeItIsShownAndKeepsItsValues)
{
    WriteFileBytes(Folder() / "Gone.txt", "STIArtikelNr:EI-19\r\n");
    MaterialDialogFavoritesModel model("Parts.txt", "Parts");
    // Loading the list does not read the favourites' contents. The file can therefore vanish
    // between this call and the first GetValues, which is the situation tested here.
    model.Load();
    fs::remove(Folder() / "Gone.txt");
    // Asked twice on purpose: a failed read is not remembered, so each request tries again and
    // alerts again. Index 2 is the first name below the default and the separator.
    EXPECT_TRUE(model.GetValues(2)->values.board.IsEmpty());
    EXPECT_TRUE(model.GetValues(2)->values.board.IsEmpty());
    EXPECT_EQ(2, AccessAlerts());
    // The loader interface: 1 and the record unchanged for a missing file, 0 for a readable one.
    WriteFileBytes(Folder() / "Here.txt", "STIArtikelNr:SP-W16\r\n");
    MaterialDialogFavoriteValues loader;
    MaterialDialogValues target;
    // The path is relative to the Favorites folder and uses a backslash. The result is 1 for
    // failure and 0 for success, the reverse of a boolean.
    EXPECT_EQ(1, loader.LoadDefaultValues(target, "Parts\\Gone.txt"));
    EXPECT_EQ(3, AccessAlerts());
    EXPECT_EQ(0, loader.LoadDefaultValues(target, "Parts\\Here.txt"));
    EXPECT_STREQ("SP-W16", target.board.c_str());
    // The loader is a local variable, so Release may count down but must not delete it. An extra
    // Release stays at 0 instead of going negative.
    EXPECT_EQ(1, loader.AddRef());
    EXPECT_EQ(0, loader.Release());
    EXPECT_EQ(0, loader.Release());
}

// The chooser's labels and buttons carry their texts.
TEST_F(MaterialChooserTest, TheChooserLabelsItsFieldsAndButtons)
{
    const struct {
        int id;
        const char* text;
    } texts[] = {{1, "OK"},           {2, "Cancel"},         {47, "Favorite:"},   {49, "Save..."},
                 {50, "Edit..."},     {10, "Construction"},  {11, "Description:"}, {14, "Board:"},
                 {19, "Covering 1:"}, {24, "Covering 2:"},   {29, "Edging:"},     {34, "Finishing 1:"},
                 {38, "Finishing 2:"}, {42, "Finishing 3:"}, {45, "Note:"}};
    CMaterialDialog dialog(&host());
    MaterialDialogValues values;
    // The script is registered before the dialog is opened, because the call that opens it returns
    // only after the dialog has closed. A script has to end the dialog itself, here with cancel.
    driver().expect("MaterialDialogView", [&](Session& s) {
        // The raw string starts with a line break, hence the one put in front of the layout. Items
        // inside a group are indented and their coordinates count from that group's corner. The
        // texture popups have four entries: no texture, class texture, Walnut and "Others...".
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 846,493,916,515 "OK"
2 button 922,493,992,515 "Cancel"
51 group 354,8,992,56
  47 static 8,18,80,34 "Favorite:"
  48 combo 82,18,482,38 entries 1 "Default Favorite"
  49 button 484,18,556,40 "Save..."
  50 button 558,18,630,40 "Edit..."
10 group 8,59,574,485 "Construction"
  11 static 8,18,104,34 "Description:"
  12 edit 106,18,506,38
  13 group 8,40,496,88
    14 static 8,18,56,34 "Board:"
    15 button 58,18,84,40
    16 edit 86,18,286,38
    17 combo 288,18,472,38 entries 4 "Class texture"
  18 group 8,89,536,137
    19 static 8,18,96,34 "Covering 1:"
    20 button 98,18,124,40
    21 edit 126,18,326,38
    22 combo 328,18,512,38 entries 4 "Class texture"
  23 group 8,138,536,186
    24 static 8,18,96,34 "Covering 2:"
    25 button 98,18,124,40
    26 edit 126,18,326,38
    27 combo 328,18,512,38 entries 4 "Class texture"
  28 group 8,187,504,235
    29 static 8,18,64,34 "Edging:"
    30 button 66,18,92,40
    31 edit 94,18,294,38
    32 combo 296,18,480,38 entries 4 "Class texture"
  33 group 8,236,558,284
    34 static 8,18,104,34 "Finishing 1:"
    35 button 106,18,132,40
    36 edit 134,18,534,38
  37 group 8,285,558,333
    38 static 8,18,104,34 "Finishing 2:"
    39 button 106,18,132,40
    40 edit 134,18,534,38
  41 group 8,334,558,382
    42 static 8,18,104,34 "Finishing 3:"
    43 button 106,18,132,40
    44 edit 134,18,534,38
45 group 576,59,992,485 "Note:"
  46 edit 8,18,408,418
)");
        EXPECT_EQ("Construction...", s.title().bytes());
        for (const auto& t : texts)
            EXPECT_EQ(t.text, s.text(t.id).bytes()) << t.id;
        s.cancel();
    });
    dialog.RunMaterialDialog(&values, "Parts.txt", "Parts");
}

// Runs one whole session: opening, picking a board, typing a covering, choosing textures, saving a
// favourite and confirming. The result is then checked both in the caller's record and in the
// saved file.
TEST_F(MaterialChooserTest, TheChooserPicksTypesChoosesTexturesAndSavesAFavourite)
{
    WriteFileBytes(Favorites() / "Parts.txt", "STIName:Part\r\n");
    // Plays the part of a user choosing from the libraries: it brings Oak into the document and
    // returns its name, which the popup then shows.
    SetTextureLibraryChooser([] {
        Host().Resources().CreateTexture("Oak");
        return LWTXStringArray{"Oak"};
    });
    CMaterialDialog dialog(&host());
    MaterialDialogValues values;
    values.note = "kept";
    driver().expect("MaterialDialogView", [&](Session& s) {
        EXPECT_EQ("Construction...", std::string(s.title().c_str()));
        // The folder holds no favourites yet, so the list has no separator either.
        EXPECT_EQ((std::vector<std::string>{"Default Favorite"}), Entries(s, 48));
        // The default favourite is shown when opened, then the caller's values over it.
        EXPECT_EQ("", std::string(s.text(12).c_str()));
        // Parts.txt names the part "Part", yet the description is empty: the caller's record is
        // laid over the default favourite, and its empty texts count too.
        EXPECT_EQ("kept", std::string(s.text(46).c_str()));
        // The texture popups: none class, class texture, the document's textures, "Others...".
        const std::vector<std::string> entries = Entries(s, 17);
        ASSERT_GE(entries.size(), 4u);
        EXPECT_EQ("Class texture", entries[1]);
        EXPECT_EQ("Walnut", entries[2]);
        EXPECT_EQ("Others...", entries.back());
        EXPECT_EQ("Class texture", std::string(s.text(17).c_str()));
        // Opens the board picker from inside this script. Its script, like that of the save
        // dialog, stands further down but is registered before RunMaterialDialog starts the
        // session.
        s.click(15);  // the board picker below
        EXPECT_EQ("SP-W19", std::string(s.text(16).c_str()));
        s.set(21, "HPL-W");  // typed: looked up
        // Choosing "Others..." calls the library chooser set above; the entry itself does not stay
        // selected, its result does.
        s.select(22, "Others...");
        EXPECT_EQ("Oak", std::string(s.text(22).c_str()));
        s.select(27, "Walnut");
        s.click(49);  // the save dialog below
        // Saving adds the name but no separator, so the new favourite directly follows the
        // default.
        EXPECT_EQ((std::vector<std::string>{"Default Favorite", "Oak top"}), Entries(s, 48));
        EXPECT_EQ("Oak top", std::string(s.text(48).c_str()));
        s.ok();
    });
    driver().expect("PlattenAuswahlDialog", [](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 766,641,836,663 "OK"
2 button 842,641,912,663 "Cancel"
10 combo 8,8,408,28 entries 9 "All material groups"
13 combo 8,29,408,49 entries 11 "All material thicknesses"
12 edit 8,50,408,70
11 listview 8,71,912,633 rows 21
)");
        EXPECT_EQ("", ItemOverlaps(*s.window())) << "every filter of the chooser in reach";
        s.set(12, "white");
        s.select(13, "All material thicknesses");
        // The row number refers to the filtered list, so both filters have to be set first. The
        // double click picks the board and closes the dialog, which is why no OK follows.
        s.doubleClick(11, 3);
    });
    // Clearing 6508 saves under the name entered in 9771. With it checked, as in the plain
    // favourites dialog's test, the default favourite is written instead.
    driver().expect("MatSaveDialog", [](Session& s) { s.check(6508, 0).set(9771, "Oak top").ok(); });
    EXPECT_EQ(kMaterialDialogOK, dialog.RunMaterialDialog(&values, "Parts.txt", "Parts"));
    EXPECT_STREQ("SP-W19", values.board.c_str());
    // The script never enters a thickness: 19 comes with the picked board, and 0.8 below from
    // looking up the typed covering.
    EXPECT_EQ(19, values.boardThickness);
    EXPECT_STREQ("HPL-W", values.covering1.c_str());
    EXPECT_DOUBLE_EQ(0.8, values.covering1Thickness);
    EXPECT_EQ(2, values.textures[1].kind);
    EXPECT_STREQ("Oak", values.textures[1].texture.c_str());
    EXPECT_EQ(2, values.textures[2].kind);
    EXPECT_STREQ("Walnut", values.textures[2].texture.c_str());
    EXPECT_STREQ("kept", values.note.c_str());
    // The favourite holds what the chooser showed when "Save..." was clicked, including the
    // covering and texture chosen just before.
    const std::string saved = ReadFileBytes(Folder() / "Oak top.txt");
    EXPECT_NE(std::string::npos, saved.find("STIBelag1:HPL-W\r\n"));
    EXPECT_NE(std::string::npos, saved.find("Covering1TextureType:2\r\nCovering1Texture:Oak\r\n"));
}

TEST_F(MaterialChooserTest, TextureTextsKindsAndLookUpsInsideTheChooser)
{
    MaterialDialogValues model;
    // Kind -1 is the state shown as "---"; the name next to it is not displayed.
    model.textures[0] = {-1, "any"};
    // Built by hand instead of through CMaterialDialog so that the script can call the presenter
    // and the view directly while the dialog is open.
    MaterialDialogPresenter presenter(model);
    MaterialDialogFavoritesModel favorites("Parts.txt", "Parts");
    favorites.Load();
    MaterialDialogFavoritesPresenter favoritesPresenter(presenter);
    favoritesPresenter.SetModel(&favorites);
    MaterialDialogView view(presenter, favoritesPresenter);
    // An empty list is the answer of a library chooser that was left without a choice.
    SetTextureLibraryChooser([] { return LWTXStringArray(); });
    driver().expect("MaterialDialogView", [&](Session& s) {
        // Kind -1 shows "---", first in its popup; other popups have no "---".
        EXPECT_EQ("---", std::string(s.text(17).c_str()));
        EXPECT_EQ("---", Entries(s, 17).front());
        EXPECT_NE("---", Entries(s, 22).front());
        const TXString none = view.GetNoTextureText();
        struct Kind {
            TXString text;
            int32_t kind;
        };
        // Turns popup text into a kind. The fixed entries are recognised regardless of letter
        // case; other text counts as a texture name and gives 2, and that includes "Others..." and
        // the empty text.
        for (const Kind& k : {Kind{none, 0}, Kind{"CLASS TEXTURE", 1}, Kind{"---", -1}, Kind{"Others...", 2},
                              Kind{"Walnut", 2}, Kind{"", 2}})
            EXPECT_EQ(k.kind, presenter.GetTextureKind(k.text)) << k.text.c_str();
        // The way back: the name passed in is used for kind 2 alone, while the other kinds show
        // their fixed entry.
        for (const Kind& k : {Kind{none, 0}, Kind{"Class texture", 1}, Kind{"---", -1}, Kind{"Walnut", 2}})
            EXPECT_STREQ(k.text.c_str(), presenter.GetTextureText(k.kind, "Walnut").c_str());
        // The library chooser brings nothing: back to the entry before "Others...".
        s.select(22, "Walnut");
        s.select(22, "Others...");
        EXPECT_EQ("Walnut", std::string(s.text(22).c_str()));
        // A typed id looks up only with event data 0.
        s.set(16, "SP-W16");
        // Overwrites the thickness with a value no board look-up gives here, so the checks show
        // whether a look-up wrote it: after event data 1 it is still -99, after 0 it is 16, the
        // thickness of SP-W16.
        view.SetBoardThickness(-99);
        presenter.LookUpBoard(1);
        EXPECT_EQ(-99, view.GetBoardThickness());
        presenter.LookUpBoard(0);
        EXPECT_EQ(16, view.GetBoardThickness());
        // Ids that are no texture popup, and the finishing rows, ignore texture calls.
        for (int id : {36, 40, 44, 5}) {
            // 36, 40 and 44 are the edit fields of the finishing rows, and 5 is no item of the
            // chooser at all. The calls have to pass without effect.
            EXPECT_TRUE(view.GetTextureChoice(id).IsEmpty());
            view.FillTexturePopup(id, LWTXStringArray{"x"}, "x");
            view.SetTextureChoice(id, "x");
        }
        // A favourite's texture that cannot be provided becomes the class texture.
        LayerTextures textures;
        textures[0] = {2, "Nowhere"};
        textures[1] = {2, "Walnut"};
        // Corrects the array in place. "Nowhere" is neither in the document nor obtainable, so
        // layer 0 falls back to kind 1, while Walnut keeps kind 2.
        presenter.CheckTextures(textures);
        EXPECT_EQ(1, textures[0].kind);
        EXPECT_EQ(2, textures[1].kind);
        s.cancel();
    });
    // 2 is the number of the Cancel button, which ended the script.
    EXPECT_EQ(2, view.Run());
    EXPECT_EQ(1, AccessAlerts());  // the default favourite has no file
}

TEST_F(MaterialChooserTest, AChosenTextureCountsAsTheClassTextureUnlessItDiffersAndIsProvided)
{
    IHostClasses& classes = host().Classes();
    const int32_t boards = classes.CreateClass("Boards");
    // Gives the class Walnut as its own texture, the one the cases below are compared with.
    ASSERT_TRUE(classes.SetClassSetting(boards, ClassManagerSetting::kTexturesFirst,
                                        host().Resources().FindTexture("Walnut"), 0));
    struct Case {
        const char* className;
        const char* texture;
        int32_t kind;
    };
    // Walnut in either spelling equals the class's texture, and "Nowhere" cannot be provided, so
    // these give 1. Without a class there is no texture to be equal to, so Walnut gives 2. "Oak
    // natural" differs and can be provided, so it gives 2 as well.
    for (const Case& c : {Case{"Boards", "Walnut", 1}, {"Boards", "WALNUT", 1}, {"Boards", "Nowhere", 1},
                          {"", "Walnut", 2}, {"Boards", "Oak natural", 2}})
        EXPECT_EQ(c.kind, GetClassTextureKind(c.className, c.texture)) << c.className << " " << c.texture;
    // The texture the libraries provide came into the document.
    EXPECT_GT(host().Resources().FindTexture("Oak natural"), 0);
}

TEST_F(MaterialChooserTest, TheBoardVariantDropsSectionsAndCancelKeepsTheCallersValues)
{
    // An empty file is enough for the default favourite to be readable.
    WriteFileBytes(Favorites() / "Parts.txt", "");
    CMaterialDialog dialog(&host());
    MaterialDialogValues values;
    values.board = "SP-W19";
    values.covering1 = "HPL-W";
    values.edge = "EB-W2";
    values.edgeThickness = 2;
    values.layerClasses[0] = "Boards";
    values.textures[1] = {2, "Walnut"};
    const MaterialDialogValues before = values;
    driver().expect("MaterialDialogView", [](Session& s) { s.cancel(); });
    EXPECT_EQ(kMaterialDialogCancelled, dialog.RunBoardDialog(&values, "Parts.txt", "Parts"));
    EXPECT_TRUE(SameMaterialValues(before, values));

    driver().expect("MaterialDialogView", [](Session& s) {
        // Numbers 17 to 32 are the board's texture popup and the rows for both coverings and the
        // edging. They are not created at all, rather than hidden.
        for (int id = 17; id <= 32; ++id)
            EXPECT_EQ(nullptr, s.control(id)) << id;
        // In the full chooser the field is 200 wide and the popup 184, together 384, which is 48 *
        // 8. The finishing field keeps its usual 400.
        EXPECT_EQ(48 * 8, s.control(16)->rect.Width());  // field and popup width together
        EXPECT_EQ(50 * 8, s.control(36)->rect.Width());
        EXPECT_EQ("Click here to select the board material.", std::string(s.control(15)->helpText.c_str()));
        EXPECT_EQ("SP-W19", std::string(s.text(16).c_str()));
        s.ok();
    });
    EXPECT_EQ(kMaterialDialogOK, dialog.RunBoardDialog(&values, "Parts.txt", "Parts"));
    // OK returns what the dialog can show. Covering, edge, edge thickness, layer class and second
    // texture, all set above, come back as defaults because this variant has no rows for them.
    MaterialDialogValues expected;
    expected.board = "SP-W19";
    expected.textures[0] = {2, ""};  // a row without popup reads back an empty text
    EXPECT_TRUE(SameMaterialValues(expected, values));

    // With coverings, the edge still absent.
    driver().expect("MaterialDialogView", [](Session& s) {
        EXPECT_NE(nullptr, s.control(21));
        EXPECT_EQ(nullptr, s.control(22));
        EXPECT_EQ(nullptr, s.control(31));
        s.ok();
    });
    EXPECT_EQ(kMaterialDialogOK, dialog.RunBoardAndCoveringsDialog(&values, "Parts.txt", "Parts"));
}

TEST_F(MaterialChooserTest, ThePlainFavouritesDialogShowsDescriptionsAndSavesTheDefault)
{
    // The default file and the folder have different names here, singular and plural, so neither
    // can be derived from the other.
    const fs::path folder = Favorites() / "MiscPartMaterials";
    WriteFileBytes(Favorites() / "MiscPartMaterial.txt", "STIName:Standard\r\n");
    WriteFileBytes(folder / "b.txt", "STIName:Second\r\n");
    WriteFileBytes(folder / "A.txt", "STIName:First\r\n");
    driver().expect("FavoritesDialog", [this](Session& s) {
        EXPECT_EQ("\n" + ItemLayout(*s.window()), R"(
1 button 406,74,476,96 "OK"
2 button 482,74,552,96 "Cancel"
3 static 8,8,88,24 "Favorites:"
4 combo 8,25,408,45 entries 4 "Default Favorite"
5 edit 8,46,248,66 "Standard"
6 button 410,25,480,47 "Save"
7 button 482,25,552,47 "Edit"
)");
        EXPECT_EQ((std::vector<std::string>{"Default Favorite", "-", "A", "b"}), Entries(s, 4));
        EXPECT_EQ("Standard", std::string(s.text(5).c_str()));
        // The name 30 characters wide below the popup of 50.
        EXPECT_EQ(3 * s.control(4)->rect.Width(), 5 * s.control(5)->rect.Width());
        s.select(4, "b");
        EXPECT_EQ("Second", std::string(s.text(5).c_str()));
        // The separator can be chosen like any entry and carries a new record's values. The save
        // below starts from it, so the file ends up with thickness -99 and just the new
        // description.
        s.select(4, "-");
        EXPECT_EQ("", std::string(s.text(5).c_str()));
        s.set(5, "Renamed");
        s.click(6);
        // A favourite deleted in the Edit dialog stays listed (no reload) and alerts when chosen (one read
        // before keeps what it read).
        s.click(7);
        EXPECT_EQ((std::vector<std::string>{"Default Favorite", "-", "A", "b"}), Entries(s, 4));
        // "A" has not been read before in this dialog, so its deleted file is noticed now. "b" was
        // read when it was chosen above.
        s.select(4, "A");
        EXPECT_EQ(1, AccessAlerts());
        s.ok();
    });
    driver().expect("MatSaveDialog", [](Session& s) {
        s.check(6508);
        s.ok();
    });
    driver().expect("DefaultChangeDlg", [](Session& s) {
        s.select(7699, "A");
        s.click(7703);
        s.ok();
    });
    driver().expectAlert(1);  // yes, delete it
    ShowMaterialFavoritesDialog();
    EXPECT_FALSE(fs::exists(folder / "A.txt"));
    const std::string written = ReadFileBytes(Favorites() / "MiscPartMaterial.txt");
    // The default file was rewritten from the separator's values plus the typed description, so
    // "Standard" is gone and the unset thickness is written as -99.
    EXPECT_NE(std::string::npos, written.find("STIArtikelNr:\r\nSTIDicke:-99\r\nSTIName:Renamed\r\n"));
    EXPECT_NE(std::string::npos, written.find("BoardTextureType:1\r\n"));
}

// ---- the pane ----

class TestPane : public CProviderMaterialShapePane {
public:
    using CProviderMaterialShapePane::CProviderMaterialShapePane;
    // Ignores its arguments and opens the variant with coverings but without an edge row. Its
    // result tells the pane whether there is something to store.
    bool EditValues(int32_t, int32_t) override { return RunBoardAndCoveringsDialog("Parts.txt", "Parts"); }
    // Fills the records alone and leaves the textures and classes untouched. An object not yet in
    // the map gets a new default record through the index operator.
    void CollectValues(const std::vector<MCObjectHandle>& objects, std::vector<MaterialDialogValues>& values,
                       std::vector<LayerTextures>&, std::vector<LayerClasses>&) override
    {
        for (MCObjectHandle o : objects)
            values.push_back(byObject[o]);
    }
    // Writes the pane's current values to every object given, so all of them are equal afterwards.
    void StoreValues(const std::vector<MCObjectHandle>& objects) override
    {
        for (MCObjectHandle o : objects)
            byObject[o] = Values();
    }
    // Stands for the objects' own storage: CollectValues reads from it, StoreValues writes to it,
    // and the test looks at it directly.
    std::map<MCObjectHandle, MaterialDialogValues> byObject;
};

TEST_F(MaterialChooserTest, ThePaneGathersShowsAndStoresTheMaterialWidgets)
{
    enum { kButton = 1, kSummary = 2, kBoard = 3, kCovering1 = 4, kEdge = 9 };
    PaneWidgets widgets;
    for (int id : {kButton, kSummary, kBoard, kCovering1, kEdge})
        widgets.AddWidget(id == kButton ? WidgetKind::kButton : WidgetKind::kParameter, id, "w");
    TestPane pane(&host());
    // -1 marks a field that has no widget in this pane. The last number is not a widget; the pane
    // just keeps it and returns it from GetFurtherValue at the end.
    pane.SetWidgetIds(kButton, kSummary, kBoard, kCovering1, -1, -1, -1, -1, kEdge, 7);
    // Made-up handles that point at no object. The test needs two different values to serve as
    // keys of the map.
    MCObjectHandle a = reinterpret_cast<MCObjectHandle>(0x10);
    MCObjectHandle b = reinterpret_cast<MCObjectHandle>(0x20);
    pane.byObject[a].board = "SP-W19";
    pane.byObject[a].covering1 = "HPL-W";

    pane.InitWidgets(&widgets);  // no objects yet
    EXPECT_FALSE(widgets.GetWidgetByID(kSummary)->enabled);
    pane.Activate(a, 0);
    // Two different handles are the usable case; making them equal further down disables the
    // widgets. 77 is the place where the text for the board widget is put and read back.
    MaterialPaneUpdate update{true, a, b, &widgets, kBoard, 77};
    pane.InitWidgets(&widgets);
    pane.UpdateWidgets(update, nullptr);
    EXPECT_TRUE(widgets.GetWidgetByID(kSummary)->enabled);
    EXPECT_TRUE(widgets.GetWidgetByID(kBoard)->enabled);
    EXPECT_FALSE(widgets.GetWidgetByID(kEdge)->enabled);  // empty text
    EXPECT_TRUE(widgets.GetWidgetByID(kButton)->enabled);
    EXPECT_STREQ("SP-W19", widgets.ValueText(77).c_str());
    MaterialDialogValues gathered;
    pane.GatherValues(gathered);
    // The summary joins the board and covering texts without anything between them. Number 5 was
    // not assigned to a field, so its text is empty.
    EXPECT_STREQ("SP-W19HPL-W", pane.GetWidgetText(gathered, kSummary).c_str());
    EXPECT_TRUE(pane.GetWidgetText(gathered, 5).IsEmpty());

    // Equal handles make every material widget unusable.
    update.second = a;
    pane.UpdateWidgets(update, nullptr);
    for (int id : {kSummary, kBoard, kCovering1})
        EXPECT_FALSE(widgets.GetWidgetByID(id)->enabled) << id;
    EXPECT_NE(std::string::npos, widgets.Dump().find("3 1 \"w\" disabled"));

    // Over several objects a differing board reads "-".
    std::vector<MaterialDialogValues> two(2);
    two[0].board = "SP-W19";
    two[1].board = "EI-19";
    // The first record still has -99, so the thicknesses differ as well. A differing text merges
    // to "-" and a differing number to -1.
    two[1].boardThickness = 19;
    MaterialDialogValues merged;
    MergeMaterialValues(two, merged);
    EXPECT_STREQ("-", merged.board.c_str());
    EXPECT_EQ(-1, merged.boardThickness);
    EXPECT_STREQ("-", pane.GetWidgetText(merged, kBoard).c_str());
    two[1].board = "SP-W19";
    // Merges into the record already used, so the "-" from the first merge has to be replaced by
    // the text both records now share.
    MergeMaterialValues(two, merged);
    EXPECT_STREQ("SP-W19", merged.board.c_str());

    // The button: without the interface nothing is shown and nothing stored; with it, OK stores at the next
    // refresh.
    pane.OnButton(0, 0);
    // With no dialog registered there was no OK, so no store may be left waiting for the next
    // refresh.
    EXPECT_FALSE(pane.IsUpdatePending());
    RegisterMaterialDialog(&host());
    WriteFileBytes(Favorites() / "Parts.txt", "");
    driver().expect("MaterialDialogView", [](Session& s) { s.set(16, "EI-19").ok(); });
    pane.OnButton(0, 0);
    EXPECT_TRUE(pane.IsUpdatePending());
    // The refresh carries out the pending store and clears the mark. The update still holds equal
    // handles here, so storing does not depend on the widgets being usable.
    pane.UpdateWidgets(update, nullptr);
    EXPECT_FALSE(pane.IsUpdatePending());
    EXPECT_STREQ("EI-19", pane.byObject[a].board.c_str());
    // The covering was not touched in the dialog and must survive: the chooser starts from the
    // gathered values and has a row for it.
    EXPECT_STREQ("HPL-W", pane.byObject[a].covering1.c_str());

    // The count only counts.
    EXPECT_EQ(1, pane.AddRef());
    EXPECT_EQ(2, pane.AddRef());
    EXPECT_EQ(1, pane.Release());
    EXPECT_EQ(0, pane.Release());
    // The pane is a local variable, so reaching zero must not delete it, and a further Release
    // stays at zero.
    EXPECT_EQ(0, pane.Release());
    EXPECT_EQ(7, pane.GetFurtherValue());
}

}  // namespace
