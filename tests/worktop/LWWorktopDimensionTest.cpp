// The worktop part layout: the part layer made anew at its scale, one workpiece per side drawn, its label
// and stop position, the rows of several worktops and the refusal of objects on the part layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "DatabaseFixture.h"
#include "WorktopTypeFixture.h"
#include "core/settings/DialogPreferences.h"
#include "core/files/ProgramFolders.h"
#include "formula/NCLogger.h"
#include "host/HostAlerts.h"
#include "host/document/HostDrawing.h"
#include "LWNCBoards/measure/PIOHandler.h"
#include "LWNCBoards/measure/WorkpiecePlacement.h"
#include "hostobjects/pio/PIOBase.h"
#include "hostobjects/objects/VWObjectList.h"
#include "hostobjects/pio/WorktopParameters.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"
#include "geometry/VWPolyLine.h"
#include "sdk/NativePath.h"
#include "worktop/LWWorktop.h"
#include "model/partlists/CNCInfo.h"
#include "model/partlists/CuttingListInfo.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "worktop/LWWorktopDimension.h"
#include "worktop/WorktopAccessoryList.h"
#include "worktop/WorktopSawCache.h"

namespace {

class LWWorktopDimensionTest : public DatabaseFixture {
protected:
    void SetUp() override
    {
        DatabaseFixture::SetUp();
        RegisterNCObjectTypes();
        RegisterWorktopType(d(), [](MCObjectHandle object) { LWWorktop(VWObjectHandle(object)).Regenerate(); });
    }
    hostdoc::HostDrawing& d() { return host().drawing(); }
    VWObjectHandle Worktop(double x, double y, double w, double depth)
    {
        const VWObjectHandle worktop = NewTestWorktop(
            d(), {WorldPt(x, y), WorldPt(x, y + depth), WorldPt(x + w, y + depth), WorldPt(x + w, y)}, true);
        SetWorktopThickness(worktop, 40);
        Host().Document().ResetObject(worktop.GetHandle());
        return worktop;
    }
    static MCObjectHandle PartLayer()
    {
        const MCObjectHandle h = Host().Document().GetNamedObject("Worktop-Parts");
        return h && Host().Document().GetObjectType(h) == ObjectType::kLayer ? h : nullptr;
    }
    // The objects of the type inside the container, groups entered.
    static std::vector<MCObjectHandle> Inside(MCObjectHandle container, const char* type)
    {
        std::vector<MCObjectHandle> out;
        std::vector<MCObjectHandle> todo;
        if (container)
            todo.push_back(container);
        IHostDocument& doc = Host().Document();
        while (!todo.empty()) {
            const MCObjectHandle c = todo.back();
            todo.pop_back();
            for (MCObjectHandle m = doc.FirstMember(c); m; m = doc.NextObject(m)) {
                if (doc.GetObjectType(m) == ObjectType::kGroup)
                    todo.push_back(m);
                else if (VWObjectHandle::IsPluginObjectNamed(m, type))
                    out.push_back(m);
            }
        }
        return out;
    }
    // The workpieces on the part layer.
    static std::vector<MCObjectHandle> Workpieces() { return Inside(PartLayer(), "LW NC Workpiece Polygon"); }
    static std::string Text(MCObjectHandle h, const char* name)
    {
        return PIOBaseHandler(h).GetText(name).c_str();
    }
    // The workpiece's outline where it lies: its path at its location.
    static WorldRect Outline(MCObjectHandle h)
    {
        const VWPolyLine path(Host().PluginObjects().GetPluginPath(h));
        const WorldPt at = Host().Document().GetLocation2D(h);
        WorldRect r = path.BoundsRect();
        return WorldRect(r.top + at.y, r.left + at.x, r.bottom + at.y, r.right + at.x);
    }
    // A template object "<name>" (a group) holding one NC object of the type with its fields set.
    MCObjectHandle Template(const char* name, const char* type,
                            const std::vector<std::pair<const char*, std::string>>& fields)
    {
        const MCObjectHandle group = d().CreateGroup();
        d().SetObjectName(group, name);
        AddToTemplate(group, type, fields);
        return group;
    }
    // One more NC object in a template, at (100, 100); a contour along the path given.
    MCObjectHandle AddToTemplate(MCObjectHandle group, const char* type,
                                 const std::vector<std::pair<const char*, std::string>>& fields,
                                 const std::vector<WorldPt>& path = {})
    {
        MCObjectHandle object = nullptr;
        if (path.empty()) {
            object = Host().PluginObjects().CreatePluginObject(type, WorldPt(100, 100), 0);
        } else {
            const MCObjectHandle polygon = VWPolyLine(path).CreateHostPolylineAppended();
            d().SetClosed(polygon, true);
            PIOCreateKonturzug contour(false);
            object = contour.CreateAlongPath(polygon);
            d().Move2D(object, 100, 100);
        }
        PIOBaseHandler h(object);
        for (const auto& [field, value] : fields) {
            char* end = nullptr;
            const double number = std::strtod(value.c_str(), &end);
            if (end && *end == 0 && !value.empty())
                h.SetReal(field, number);
            else
                h.SetText(field, value.c_str());
        }
        d().AddToContainer(object, group);
        return object;
    }
    // The objects of the type in the side drawing labelled so.
    static std::vector<MCObjectHandle> OnSide(const char* label, const char* type)
    {
        std::vector<MCObjectHandle> out;
        for (MCObjectHandle workpiece : Workpieces())
            if (Text(workpiece, "BezeichnungWS") == label)
                for (MCObjectHandle m : Inside(Host().Document().ParentObject(workpiece), type))
                    out.push_back(m);
        return out;
    }
    // The worktop sawn from a to b and laid out: what the part layer holds.
    static std::vector<MCObjectHandle> LayOutSawn(const VWObjectHandle& worktop, const WorldPt3& a, const WorldPt3& b)
    {
        WorktopSawCache saws(worktop);
        saws.AddCut(a, b, -1, -1, -1, -1, 1, 0);
        saws.SaveAll();
        VWObjectList selection;
        selection.Append(worktop);
        RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());
        std::vector<MCObjectHandle> members;
        for (MCObjectHandle m = Host().Document().FirstMember(PartLayer()); m; m = Host().Document().NextObject(m))
            members.push_back(m);
        return members;
    }
    static WorktopAccessoryEntry Accessory(const char* templateName, bool useDistance)
    {
        WorktopAccessoryEntry e;
        e.SetName("Accessory");
        e.SetSymbol(templateName);
        e.flag2 = useDistance ? 1 : 0;
        return e;
    }
    static void Settings(const std::string& text)
    {
        WriteFileBytes(NativePath::ToNative(GetDialogPreferencesPath("PartLayoutSettings.txt")), text);
    }
};

TEST_F(LWWorktopDimensionTest, WithoutWorktopTheLayoutChangesNothingAndTheLayerIsMadeAnewEmpty)
{
    const MCObjectHandle other = d().CreatePolygon();
    VWObjectList selection;
    selection.Append(VWObjectHandle(other));
    LWWorktopDimension none;
    none.CreatePartLayout(selection, Host().Classes().ActiveLayer());
    EXPECT_EQ(nullptr, PartLayer());

    // What the dialog run does after OK: the old layer goes with its contents.
    const MCObjectHandle start = Host().Classes().ActiveLayer();
    const MCObjectHandle old = Host().Classes().CreateLayer("Worktop-Parts");
    Host().Classes().SetActiveLayer(old);
    d().CreatePolygon();
    Host().Classes().SetActiveLayer(start);
    LWWorktopDimension run;
    run.PreparePartLayer(start);
    run.LayoutSelection(selection);
    ASSERT_NE(nullptr, PartLayer());
    EXPECT_EQ(nullptr, Host().Document().FirstMember(PartLayer()));
    EXPECT_EQ(PartLayer(), Host().Classes().ActiveLayer());
}

TEST_F(LWWorktopDimensionTest, WithoutSettingsTheLowerSideIsDrawnOnALayerOfScaleTen)
{
    const VWObjectHandle worktop = Worktop(0, 0, 2000, 600);
    ASSERT_TRUE(SetWorktopTextParameter(worktop, "Worktop 7", WorktopField::kUnitName));
    VWObjectList selection;
    selection.Append(worktop);
    LWWorktopDimension run;
    run.ReadSettings();
    EXPECT_TRUE(run.MachiningsFromBelow());
    EXPECT_TRUE(run.StopsAtFront());
    run.CreatePartLayout(selection, Host().Classes().ActiveLayer());
    ASSERT_NE(nullptr, PartLayer());
    EXPECT_EQ(10.0, Host().Document().GetObjectVariable(PartLayer(), LayerVariable::kScale).realValue);
    const std::vector<MCObjectHandle> pieces = Workpieces();
    ASSERT_EQ(1u, pieces.size());
    EXPECT_EQ("LW-Worktop-Lower side", Text(pieces[0], "BezeichnungWS"));
    EXPECT_EQ("1", Text(pieces[0], "AnschlagPosition"));
    EXPECT_EQ(40, PIOBaseHandler(pieces[0]).GetReal("Staerke"));
    EXPECT_EQ("Worktop 7", Text(pieces[0], "BauteilName"));
    EXPECT_EQ("Worktop 7", Text(pieces[0], "UnitID")) << "the worktop's unit is its program's";
    const WorldRect r = Outline(pieces[0]);
    EXPECT_NEAR(2000, r.Width(), 1e-6);
    EXPECT_NEAR(600, r.Height(), 1e-6);
    for (const WorldPt p : {WorldPt(r.left, r.top), WorldPt(r.right, r.bottom)})
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // The workpiece carries a copy of the worktop's cutting-list record, as a board's workpiece does.
    CuttingListInfo own, copy;
    CNCInfo ownNc, copyNc;
    ASSERT_TRUE(ReadFirstCuttingListInfo(worktop.GetHandle(), own, ownNc));
    ASSERT_TRUE(ReadFirstCuttingListInfo(pieces[0], copy, copyNc));
    EXPECT_EQ(own.GetArticleNo(), copy.GetArticleNo());
    EXPECT_EQ(own.GetLength(), copy.GetLength());
}

// Which side an accessory's template machines: by its drillings (through, from above, from below) and its
// blind contours of an entry with a distance; slash contours and missing templates machine neither.
TEST_F(LWWorktopDimensionTest, TheAccessoriesTemplatesTellWhichSidesHaveMachinings)
{
    Template("Through", "LW NC Countertop Drilling", {{"BohrTiefe", "-1"}, {"DrillingSide", "FromAbove"}});
    Template("Above", "LW NC Countertop Drilling", {{"BohrTiefe", "10"}, {"DrillingSide", "FromAbove"}});
    Template("Below", "LW NC Countertop Drilling", {{"BohrTiefe", "10"}, {"DrillingSide", "FromBelow"}});
    Template("Blind", "LW NC Contour", {{"StartZ", "5"}, {"EndZ", "5"}, {"Method", "Standard"}});
    Template("Slash", "LW NC Contour", {{"StartZ", "5"}, {"EndZ", "5"}, {"Method", "Slash"}});
    // A template that is the NC object itself, in no group.
    const MCObjectHandle bare = Host().PluginObjects().CreatePluginObject("LW NC Countertop Drilling", WorldPt(0, 0), 0);
    PIOBaseHandler(bare).SetReal("BohrTiefe", 10);
    PIOBaseHandler(bare).SetText("DrillingSide", "FromAbove");
    ASSERT_EQ(0, d().SetObjectName(bare, "Bare"));
    const struct {
        const char* templateName;
        bool useDistance, fromBelow, upper, lower;
    } cases[] = {
        {"Through", false, true, false, true},  {"Through", false, false, true, false},
        {"Above", false, true, true, false},    {"Above", false, false, true, false},
        {"Below", false, true, false, true},    {"Below", false, false, false, true},
        {"Blind", true, true, true, false},     {"Blind", false, true, false, false},
        {"Slash", true, true, false, false},    {"Missing", true, true, false, false},
        {"Bare", false, true, true, false},
    };
    for (const auto& c : cases) {
        const WorktopAccessoryEntries entries{Accessory(c.templateName, c.useDistance)};
        EXPECT_EQ(c.upper, LWWorktopDimension::UpperSideHasMachinings(entries, c.fromBelow))
            << c.templateName << " " << c.useDistance << " " << c.fromBelow;
        EXPECT_EQ(c.lower, LWWorktopDimension::LowerSideHasMachinings(entries, c.fromBelow))
            << c.templateName << " " << c.useDistance << " " << c.fromBelow;
    }
}

TEST_F(LWWorktopDimensionTest, AnAccessoryDrilledFromAboveAddsTheUpperSideBesideTheLowerOne)
{
    const VWObjectHandle worktop = Worktop(0, 0, 2000, 600);
    Template("Tap-S", "LW NC Countertop Drilling", {{"BohrTiefe", "10"}, {"DrillingSide", "FromAbove"}});
    LWWorktopAccessoryList(worktop).Append(Accessory("Tap-S", false));
    VWObjectList selection;
    selection.Append(worktop);
    RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());
    const std::vector<MCObjectHandle> pieces = Workpieces();
    ASSERT_EQ(2u, pieces.size());
    std::vector<std::string> labels{Text(pieces[0], "BezeichnungWS"), Text(pieces[1], "BezeichnungWS")};
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ((std::vector<std::string>{"LW-Worktop-Lower side", "LW-Worktop-Upper side"}), labels);
    // Side by side in one row, the upper side right of the lower one.
    const WorldRect a = Outline(pieces[0]), b = Outline(pieces[1]);
    EXPECT_NEAR(a.top, b.top, 1e-6);
    EXPECT_TRUE(a.right < b.left || b.right < a.left);
}

// An accessory's drillings on the side they are drilled from: a blind one from below on the lower side
// (mirrored: as far from the drawing's right edge as the pivot is from the worktop's left), one from above
// on the upper side, each with its template's diameter and depth; a through one on the machined side.
TEST_F(LWWorktopDimensionTest, AnAccessorysDrillingsLieOnTheirSideAtTheAccessorysPlace)
{
    const VWObjectHandle worktop = Worktop(0, 0, 2000, 600);
    const MCObjectHandle tap = Template("Tap-S", "LW NC Countertop Drilling",
                                        {{"Durchmesser", "35"}, {"BohrTiefe", "12"}, {"DrillingSide", "FromBelow"}});
    (void)tap;
    WorktopAccessoryEntry entry = Accessory("Tap-S", false);
    entry.localPoint = WorldPt3(500, 300, 0);
    LWWorktopAccessoryList(worktop).Append(entry);
    VWObjectList selection;
    selection.Append(worktop);
    RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());
    const std::vector<MCObjectHandle> pieces = Workpieces();
    ASSERT_EQ(1u, pieces.size()) << "a drilling from below: the lower side only";
    const MCObjectHandle side = Host().Document().ParentObject(pieces[0]);
    std::vector<MCObjectHandle> drillings;
    for (MCObjectHandle m = Host().Document().FirstMember(side); m; m = Host().Document().NextObject(m))
        if (VWObjectHandle::IsPluginObjectNamed(m, "LW NC Drilling"))
            drillings.push_back(m);
    ASSERT_EQ(1u, drillings.size());
    EXPECT_EQ(35, PIOBaseHandler(drillings[0]).GetReal("Durchmesser"));
    EXPECT_EQ(12, PIOBaseHandler(drillings[0]).GetReal("BohrTiefe"));
    const WorldRect r = Outline(pieces[0]);
    const WorldPt at = Host().Document().GetLocation2D(drillings[0]);
    // The template's drilling stands 100 right of and 100 above the template's origin.
    EXPECT_NEAR(r.right - 600, at.x, 1e-6) << "mirrored";
    EXPECT_NEAR(r.bottom + 400, at.y, 1e-6);
}

// An accessory's contours and dados: a through cut and a slash cut on the lower side (the through one
// as deep as the worktop and 3 more, the slash one half through from its own depth), a blind pocket of an
// entry with a distance on the upper side at that distance, a dado from below with its sizes.
TEST_F(LWWorktopDimensionTest, AnAccessorysContoursAndDadosLieOnTheSideThatCutsThem)
{
    const VWObjectHandle worktop = Worktop(0, 0, 2000, 600);
    const std::vector<WorldPt> square{WorldPt(0, 0), WorldPt(0, 200), WorldPt(300, 200), WorldPt(300, 0)};
    const MCObjectHandle sink = Template("Sink-T", "LW NC Countertop Drilling", {{"BohrTiefe", "10"}, {"DrillingSide", "FromBelow"}});
    AddToTemplate(sink, "LW NC Contour", {{"StartZ", "-1"}, {"EndZ", "-1"}, {"Method", "Standard"}, {"WerkzeugInfo", "F10"}},
                  square);
    AddToTemplate(sink, "LW NC Contour", {{"StartZ", "10"}, {"EndZ", "10"}, {"Method", "Slash"}}, square);
    AddToTemplate(sink, "LW NC Contour", {{"StartZ", "5"}, {"EndZ", "5"}, {"Method", "Standard"}}, square);
    AddToTemplate(sink, "LW NC Dado", {{"LineLength", "250"}, {"Breite", "8"}});
    WorktopAccessoryEntry entry = Accessory("Sink-T", true);
    entry.value3 = 12;
    entry.localPoint = WorldPt3(500, 300, 0);
    LWWorktopAccessoryList(worktop).Append(entry);
    VWObjectList selection;
    selection.Append(worktop);
    RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());

    const std::vector<MCObjectHandle> lower = OnSide("LW-Worktop-Lower side", "LW NC Contour");
    ASSERT_EQ(2u, lower.size());
    const bool slashFirst = Text(lower[0], "Method") == "Slash";
    const MCObjectHandle slash = lower[slashFirst ? 0 : 1], through = lower[slashFirst ? 1 : 0];
    EXPECT_EQ("Slash", Text(slash, "Method"));
    EXPECT_EQ("SlashWKZ", Text(slash, "WerkzeugInfo"));
    EXPECT_EQ(2, PIOBaseHandler(slash).GetLong("Ablaufnummer"));
    EXPECT_EQ(10 / 2 + 40 / 2, PIOBaseHandler(slash).GetReal("StartZ"));
    EXPECT_EQ(40 + 3, PIOBaseHandler(through).GetReal("StartZ"));
    EXPECT_EQ(40 + 3, PIOBaseHandler(through).GetReal("EndZ"));
    EXPECT_TRUE(PIOBaseHandler(through).GetBool("InvertRichtung"));
    EXPECT_EQ("F10", Text(through, "WerkzeugInfo")) << "the through cut keeps its template's tool";
    // The slash cut stands where a drilling of the template would: mirrored, as far from the drawing's
    // right edge as the pivot and its place in the template are from the worktop's left.
    const std::vector<MCObjectHandle> lowerPieces = OnSide("LW-Worktop-Lower side", "LW NC Workpiece Polygon");
    ASSERT_EQ(1u, lowerPieces.size());
    const WorldRect r = Outline(lowerPieces[0]);
    EXPECT_NEAR(r.right - 600, Host().Document().GetLocation2D(slash).x, 1e-6);
    EXPECT_NEAR(r.bottom + 400, Host().Document().GetLocation2D(slash).y, 1e-6);
    const std::vector<MCObjectHandle> dados = OnSide("LW-Worktop-Lower side", "LW NC Dado");
    ASSERT_EQ(1u, dados.size());
    EXPECT_EQ(250, PIOBaseHandler(dados[0]).GetReal("LineLength"));
    EXPECT_EQ(8, PIOBaseHandler(dados[0]).GetReal("Breite"));
    // The dado mirrored likewise, ending where the slash cut stands, whatever its own origin.
    WorldCube dadoBox;
    ASSERT_TRUE(Host().Document().Get3DBounds(dados[0], dadoBox));
    EXPECT_NEAR(r.right - 600 - 250 / 2, dadoBox.Center().x, 1e-6);
    EXPECT_NEAR(r.bottom + 400, dadoBox.Center().y, 1e-6);

    const std::vector<MCObjectHandle> upper = OnSide("LW-Worktop-Upper side", "LW NC Contour");
    ASSERT_EQ(1u, upper.size()) << "the blind pocket only";
    EXPECT_EQ(12, PIOBaseHandler(upper[0]).GetReal("StartZ"));
    EXPECT_EQ(12, PIOBaseHandler(upper[0]).GetReal("EndZ"));
    EXPECT_TRUE(OnSide("LW-Worktop-Upper side", "LW NC Dado").empty());
}

// The cabinets' layout before may leave a placement for new NC objects: a template's dado still ends where
// the accessory's cut stands.
TEST_F(LWWorktopDimensionTest, ADadoStandsAtItsPlaceWhateverPlacementALayoutBeforeLeft)
{
    const VWObjectHandle worktop = Worktop(0, 0, 2000, 600);
    const MCObjectHandle sink = Template("Sink-T", "LW NC Countertop Drilling", {{"BohrTiefe", "10"}, {"DrillingSide", "FromBelow"}});
    AddToTemplate(sink, "LW NC Dado", {{"LineLength", "250"}, {"Breite", "8"}});
    WorktopAccessoryEntry entry = Accessory("Sink-T", true);
    entry.localPoint = WorldPt3(500, 300, 0);
    LWWorktopAccessoryList(worktop).Append(entry);
    VWObjectList selection;
    selection.Append(worktop);
    SetWorkpiecePlacement(WorldPt(-300, 150));
    RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());
    SetWorkpiecePlacement(WorldPt(0, 0));

    const std::vector<MCObjectHandle> pieces = OnSide("LW-Worktop-Lower side", "LW NC Workpiece Polygon");
    const std::vector<MCObjectHandle> dados = OnSide("LW-Worktop-Lower side", "LW NC Dado");
    ASSERT_EQ(1u, pieces.size());
    ASSERT_EQ(1u, dados.size());
    const WorldRect r = Outline(pieces[0]);
    WorldCube box;
    ASSERT_TRUE(Host().Document().Get3DBounds(dados[0], box));
    EXPECT_NEAR(r.right - 600 - 250 / 2, box.Center().x, 1e-6);
    EXPECT_NEAR(r.bottom + 400, box.Center().y, 1e-6);
}

// A template's dado of the older type name is copied as a dado of the current one, with its sizes.
TEST_F(LWWorktopDimensionTest, ATemplatesDadoOfTheOlderTypeNameIsCopiedToo)
{
    const VWObjectHandle worktop = Worktop(0, 0, 2000, 600);
    const MCObjectHandle sink = Template("Sink-T", "LW NC Countertop Drilling", {{"BohrTiefe", "10"}, {"DrillingSide", "FromBelow"}});
    ASSERT_NE(nullptr, AddToTemplate(sink, "Dado", {{"LineLength", "180"}, {"Breite", "6"}}));
    WorktopAccessoryEntry entry = Accessory("Sink-T", true);
    entry.localPoint = WorldPt3(500, 300, 0);
    LWWorktopAccessoryList(worktop).Append(entry);
    VWObjectList selection;
    selection.Append(worktop);
    RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());

    const std::vector<MCObjectHandle> dados = OnSide("LW-Worktop-Lower side", "LW NC Dado");
    ASSERT_EQ(1u, dados.size());
    EXPECT_EQ(180, PIOBaseHandler(dados[0]).GetReal("LineLength"));
    EXPECT_EQ(6, PIOBaseHandler(dados[0]).GetReal("Breite"));
}

// A worktop sawn in two: one group per piece on the part layer, each with its workpiece, side by side in
// the row 250 apart from x 250 on.
TEST_F(LWWorktopDimensionTest, ASawnWorktopLaysOutOneGroupPerPieceSideBySide)
{
    const std::vector<MCObjectHandle> groups =
        LayOutSawn(Worktop(0, 0, 2000, 600), WorldPt3(1000, -10, 0), WorldPt3(1000, 610, 0));
    ASSERT_EQ(2u, groups.size());
    std::vector<WorldRect> bounds;
    for (MCObjectHandle g : groups) {
        EXPECT_EQ(ObjectType::kGroup, Host().Document().GetObjectType(g));
        const MCObjectHandle workpiece = Host().Document().FirstMember(g);
        ASSERT_TRUE(VWObjectHandle::IsPluginObjectNamed(workpiece, "LW NC Workpiece Polygon"));
        EXPECT_EQ("LW-Worktop-Lower side", Text(workpiece, "BezeichnungWS"));
        EXPECT_EQ("1", Text(workpiece, "AnschlagPosition")) << "a piece along the front is not turned";
        const WorldRect r = Outline(workpiece);
        EXPECT_NEAR(1000, r.Width(), 1e-6);
        EXPECT_NEAR(600, r.Height(), 1e-6);
        WorldRect b;
        ASSERT_TRUE(Host().Document().Get2DBounds(g, b));
        bounds.push_back(b);
    }
    // Each group's top left corner (its label beside the workpiece included) placed in the row.
    std::sort(bounds.begin(), bounds.end(), [](const WorldRect& x, const WorldRect& y) { return x.left < y.left; });
    EXPECT_NEAR(0, bounds[0].top, 1e-6);
    EXPECT_NEAR(0, bounds[1].top, 1e-6);
    EXPECT_NEAR(250, bounds[0].left, 1e-6);
    EXPECT_NEAR(bounds[0].right + 250, bounds[1].left, 1e-6);
}

// An L sawn from its inner corner at 30 degrees with a profile: the joint between the two pieces is cut
// on the side the machine works from, as a countertop cut through the worktop on the piece it bounds.
TEST_F(LWWorktopDimensionTest, AJointBetweenTwoPiecesBecomesACountertopCutOnThePieceItBounds)
{
    const std::vector<WorldPt> l = {{0, 0}, {0, 2000}, {600, 2000}, {600, 600}, {3000, 600}, {3000, 0}};
    const VWObjectHandle worktop = NewTestWorktop(d(), l, false);
    SetWorktopThickness(worktop, 40);
    GiveTestProfile(d(), worktop);
    const std::vector<MCObjectHandle> groups =
        LayOutSawn(worktop, WorldPt3(600, 600, 0), WorldPt3(0, 600 - 600 * std::tan(M_PI / 6), 0));
    ASSERT_EQ(2u, groups.size());
    int cuts = 0;
    std::set<std::string> corrections;
    for (MCObjectHandle g : groups)
        for (MCObjectHandle m = Host().Document().FirstMember(g); m; m = Host().Document().NextObject(m)) {
            if (!VWObjectHandle::IsPluginObjectNamed(m, "LW NC Contour"))
                continue;
            ++cuts;
            const PIOBaseHandler cut(m);
            EXPECT_EQ("Countertop-Cut", Text(m, "Method"));
            EXPECT_EQ(1, cut.GetLong("Ablaufnummer"));
            EXPECT_EQ(40 + 3, cut.GetReal("StartZ"));
            EXPECT_EQ(40 + 3, cut.GetReal("EndZ"));
            EXPECT_EQ("Parallel", Text(m, "AnfahrAnweisung"));
            EXPECT_EQ("Parallel", Text(m, "AbfahrAnweisung"));
            EXPECT_TRUE(cut.GetBool("ShowRichtung"));
            const std::string side = Text(m, "Radiuskorrektur");
            EXPECT_TRUE(side == "Left" || side == "Right") << side;
            corrections.insert(side);
        }
    // One cut per piece along the same joint, each with the tool on its piece's outside.
    EXPECT_EQ(2, cuts);
    EXPECT_EQ((std::set<std::string>{"Left", "Right"}), corrections);
}

// The same L with a tap drilled from above: both sides are drawn. Each piece's joint zone is its workpiece on
// either side, the upper side's the lower's mirrored; the joint is cut only on the side the machine works from.
TEST_F(LWWorktopDimensionTest, AJointsPiecesHaveTheirWorkpiecesOnBothSidesAndItsCutsOnTheMachinedOne)
{
    const std::vector<WorldPt> l = {{0, 0}, {0, 2000}, {600, 2000}, {600, 600}, {3000, 600}, {3000, 0}};
    const VWObjectHandle worktop = NewTestWorktop(d(), l, false);
    SetWorktopThickness(worktop, 40);
    GiveTestProfile(d(), worktop);
    Template("Tap-S", "LW NC Countertop Drilling", {{"BohrTiefe", "10"}, {"DrillingSide", "FromAbove"}});
    LWWorktopAccessoryList(worktop).Append(Accessory("Tap-S", false));
    LayOutSawn(worktop, WorldPt3(600, 600, 0), WorldPt3(0, 600 - 600 * std::tan(M_PI / 6), 0));
    std::vector<std::pair<double, double>> sizes[2];
    for (MCObjectHandle workpiece : Workpieces()) {
        const std::string label = Text(workpiece, "BezeichnungWS");
        const WorldRect r = Outline(workpiece);
        sizes[label == "LW-Worktop-Upper side" ? 1 : 0].push_back({std::round(r.Width()), std::round(r.Height())});
    }
    for (auto& side : sizes)
        std::sort(side.begin(), side.end());
    // The long leg whole, the short one from where the joint meets its outer side (240 up) to its end.
    const std::vector<std::pair<double, double>> want = {{600, 1760}, {3000, 600}};
    EXPECT_EQ(want, sizes[0]);
    EXPECT_EQ(want, sizes[1]);
    int cuts[2] = {0, 0};
    for (int side = 0; side < 2; ++side)
        for (MCObjectHandle m : OnSide(side ? "LW-Worktop-Upper side" : "LW-Worktop-Lower side", "LW NC Contour"))
            cuts[side] += Text(m, "Method") == "Countertop-Cut" ? 1 : 0;
    EXPECT_EQ(2, cuts[0]);
    EXPECT_EQ(0, cuts[1]);
}

TEST(LWWorktopDimensionPieces, AJointCutRunsWithTheToolOnTheLeftWhenThePieceLiesToItsRight)
{
    const VWPolyLine piece(std::vector<WorldPt>{WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
    const struct {
        std::vector<WorldPt> path;
        const char* correction;
        const char* why;
    } cases[] = {
        {{WorldPt(0, 0), WorldPt(0, 600)}, "Left", "up the left edge: 150 right of its middle is inside"},
        {{WorldPt(0, 600), WorldPt(0, 0)}, "Right", "down the left edge: the point lies outside"},
        {{WorldPt(1000, 600), WorldPt(1100, 300), WorldPt(1000, 0)}, "Left", "the chord counts, not the bend"},
        {{WorldPt(0, 150), WorldPt(1000, 150)}, "Right", "the point on the piece's edge is not inside"},
        {{WorldPt(500, 300)}, "Right", "no chord"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.correction, std::string(LWWorktopDimension::CountertopCutCorrection(VWPolyLine(c.path), piece).c_str()))
            << c.why;
}

// Worked from above: a through drilling from below is drilled on neither side, and a blind pocket of an
// entry without a distance is not cut.
TEST_F(LWWorktopDimensionTest, WorkedFromAboveAThroughDrillingFromBelowAndAPocketWithoutDistanceAreLeftOut)
{
    Settings("MachiningsFromBelow:0\r\n");
    const VWObjectHandle worktop = Worktop(0, 0, 2000, 600);
    const MCObjectHandle tap = Template("Tap-T", "LW NC Countertop Drilling", {{"BohrTiefe", "-1"}, {"DrillingSide", "FromBelow"}});
    AddToTemplate(tap, "LW NC Contour", {{"StartZ", "5"}, {"EndZ", "5"}, {"Method", "Standard"}},
                  {WorldPt(0, 0), WorldPt(0, 200), WorldPt(300, 200), WorldPt(300, 0)});
    LWWorktopAccessoryList(worktop).Append(Accessory("Tap-T", false));
    VWObjectList selection;
    selection.Append(worktop);
    RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());
    ASSERT_EQ(1u, Workpieces().size()) << "the upper side only";
    EXPECT_TRUE(OnSide("LW-Worktop-Upper side", "LW NC Drilling").empty());
    EXPECT_TRUE(OnSide("LW-Worktop-Upper side", "LW NC Contour").empty());
}

// Worked from above, a through cut is made on the upper side; a slash cut never is.
TEST_F(LWWorktopDimensionTest, WorkedFromAboveTheThroughCutLiesOnTheUpperSideAndTheSlashCutDoesNot)
{
    Settings("MachiningsFromBelow:0\r\n");
    const VWObjectHandle worktop = Worktop(0, 0, 2000, 600);
    const std::vector<WorldPt> square{WorldPt(0, 0), WorldPt(0, 200), WorldPt(300, 200), WorldPt(300, 0)};
    const MCObjectHandle sink = Template("Sink-T", "LW NC Countertop Drilling", {{"BohrTiefe", "10"}, {"DrillingSide", "FromAbove"}});
    AddToTemplate(sink, "LW NC Contour", {{"StartZ", "-1"}, {"EndZ", "-1"}, {"Method", "Standard"}}, square);
    AddToTemplate(sink, "LW NC Contour", {{"StartZ", "10"}, {"EndZ", "10"}, {"Method", "Slash"}}, square);
    LWWorktopAccessoryList(worktop).Append(Accessory("Sink-T", true));
    VWObjectList selection;
    selection.Append(worktop);
    RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());
    const std::vector<MCObjectHandle> upper = OnSide("LW-Worktop-Upper side", "LW NC Contour");
    ASSERT_EQ(1u, upper.size());
    EXPECT_NE("Slash", Text(upper[0], "Method"));
    EXPECT_EQ(40 + 3, PIOBaseHandler(upper[0]).GetReal("StartZ")) << "through: the worktop's thickness and 3";
}

// A sawn worktop's dados go with the piece they lie on; one across the joint lies on neither and is left
// out, named in the NC log.
TEST_F(LWWorktopDimensionTest, ADadoAcrossAJointGoesToNoPieceAndIsNamedInTheLog)
{
    const VWObjectHandle worktop = Worktop(0, 0, 2000, 600);
    const MCObjectHandle rail = Template("Rail-T", "LW NC Countertop Drilling", {{"BohrTiefe", "10"}, {"DrillingSide", "FromBelow"}});
    AddToTemplate(rail, "LW NC Dado", {{"LineLength", "300"}, {"Breite", "8"}});
    for (const double x : {300.0, 750.0}) {
        WorktopAccessoryEntry entry = Accessory("Rail-T", false);
        entry.localPoint = WorldPt3(x, 300, 0);
        LWWorktopAccessoryList(worktop).Append(entry);
    }
    NCLogger::Instance().Clear();
    ASSERT_EQ(2u, LayOutSawn(worktop, WorldPt3(1000, -10, 0), WorldPt3(1000, 610, 0)).size());
    const std::vector<MCObjectHandle> dados = OnSide("LW-Worktop-Lower side", "LW NC Dado");
    ASSERT_EQ(1u, dados.size()) << "the dado within one piece";
    ASSERT_EQ(1, NCLogger::Instance().GetCount());
    EXPECT_NE(std::string::npos, std::string(NCLogger::Instance().GetEntry(0).GetText().c_str()).find("lies on no piece"));
    NCLogger::Instance().Clear();
}

TEST_F(LWWorktopDimensionTest, MachiningsFromAboveDrawTheUpperSide)
{
    Settings("MachiningsFromBelow:0\r\nBemassStab:20\r\n");
    VWObjectList selection;
    selection.Append(Worktop(0, 0, 1200, 600));
    RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());
    EXPECT_EQ(20.0, Host().Document().GetObjectVariable(PartLayer(), LayerVariable::kScale).realValue);
    const std::vector<MCObjectHandle> pieces = Workpieces();
    ASSERT_EQ(1u, pieces.size());
    EXPECT_EQ("LW-Worktop-Upper side", Text(pieces[0], "BezeichnungWS"));
}

TEST_F(LWWorktopDimensionTest, EachWorktopsRowLiesBelowThePreviousByItsHeightAndTheGap)
{
    VWObjectList selection;
    selection.Append(Worktop(0, 0, 2000, 600));
    selection.Append(Worktop(0, 3000, 1000, 800));
    RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());
    const std::vector<MCObjectHandle> pieces = Workpieces();
    ASSERT_EQ(2u, pieces.size());
    WorldRect a = Outline(pieces[0]), b = Outline(pieces[1]);
    if (a.Width() < b.Width())
        std::swap(a, b);
    EXPECT_NEAR(600 + 250, a.top - b.top, 1e-6);
}

// A worktop without a path draws no workpiece: its row has no height, and the next worktop lies only the
// gap further down.
TEST_F(LWWorktopDimensionTest, AWorktopWithoutPathAddsOnlyTheGapToTheRows)
{
    VWObjectList selection;
    selection.Append(VWObjectHandle(d().CreatePluginObject("LW Worktop", WorldPt(0, 0), 0)));
    selection.Append(Worktop(0, 0, 2000, 600));
    RunWorktopPartLayout(selection, Host().Classes().ActiveLayer());
    const std::vector<MCObjectHandle> pieces = Workpieces();
    ASSERT_EQ(1u, pieces.size());
    EXPECT_NEAR(-250, Outline(pieces[0]).top, 1e-6) << "laid out alone it stands at 0";
}

TEST_F(LWWorktopDimensionTest, StopPositionComesFromThePartOriginsLine72)
{
    WriteFileBytes(std::filesystem::path(NativePath::ToNative(GetCamlinkerFilePath("PartOrigins"))) / "Shop.txt",
                   "72\tHL\tVR\t0\r\n");
    WriteFileBytes(std::filesystem::path(NativePath::ToNative(GetCamlinkerFilePath("PartOrigins"))) / "Other.txt", "71\tHL\tHL\t0\r\n");
    const struct {
        const char* origin;
        int side;
        const char* stop;
    } cases[] = {
        {"", kWorktopLowerSide, "1"},          {"Shop", kWorktopLowerSide, "4"},
        {"Shop", kWorktopUpperSide, "2"},      {"Other", kWorktopLowerSide, "1"},
        {"Missing", kWorktopLowerSide, "1"},   {"..\\Shop", kWorktopLowerSide, "1"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.stop, std::string(LWWorktopDimension::StopPosition(c.origin, c.side).c_str()))
            << c.origin << " " << c.side;
}

TEST(LWWorktopDimensionPieces, APieceWithoutFrontEdgeTakesAngleZeroAndTheOthersKeepTheirOwn)
{
    // An L: the front runs along y 0 and then up x 2000; the middle piece has no edge on it, the last
    // lies on the second leg only.
    const VWPolyLine front(std::vector<WorldPt>{WorldPt(0, 0), WorldPt(2000, 0), WorldPt(2000, 2000)});
    const VWPolyLine first(std::vector<WorldPt>{WorldPt(0, 0), WorldPt(0, 600), WorldPt(1000, 600), WorldPt(1000, 0)});
    const VWPolyLine middle(std::vector<WorldPt>{WorldPt(1000, 100), WorldPt(1000, 600), WorldPt(1400, 600), WorldPt(1400, 100)});
    const VWPolyLine along(std::vector<WorldPt>{WorldPt(1400, 0), WorldPt(2000, 0), WorldPt(2000, 600), WorldPt(1400, 600)});
    const VWPolyLine last(std::vector<WorldPt>{WorldPt(2000, 1000), WorldPt(2000, 2000), WorldPt(1400, 2000), WorldPt(1400, 1000)});
    const struct {
        const VWPolyLine* piece;
        double angle;
        const char* why;
    } cases[] = {
        {&first, 0, "on the first leg by its closing edge (1000,0)-(0,0)"},
        {&middle, 0, "no edge on the front"},
        {&along, 0, "on the first leg, its vertices the other way round"},
        {&last, 270, "on the second leg: 180 - direction of (2000,2000)-(2000,0)"},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.angle, LWWorktopDimension::PieceAngle(front, *c.piece), 1e-9) << c.why;
}

TEST(LWWorktopDimensionPieces, ATurnedPieceMovesItsStopPosition)
{
    const struct {
        const char* stop;
        double a;
        int side;
        const char* turned;
    } cases[] = {
        {"4", 45, kWorktopUpperSide, "3"},  {"1", 45, kWorktopUpperSide, "4"},  {"1", -45, kWorktopUpperSide, "2"},
        {"4", 300, kWorktopUpperSide, "1"}, {"2", 180, kWorktopUpperSide, "2"}, {"1", 0, kWorktopUpperSide, "1"},
        {"1", -45, kWorktopLowerSide, "4"}, {"1", 45, kWorktopLowerSide, "2"},  {"3", 180, kWorktopLowerSide, "3"},
        {"X", 45, kWorktopUpperSide, "X"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.turned, std::string(LWWorktopDimension::TurnedStopPosition(c.stop, c.a, c.side).c_str()))
            << c.stop << " " << c.a << " " << c.side;
}

TEST_F(LWWorktopDimensionTest, ObjectsOnThePartLayerAreRefusedBeforeAnythingIsDeleted)
{
    const MCObjectHandle start = Host().Classes().ActiveLayer();
    const MCObjectHandle layer = Host().Classes().CreateLayer("Worktop-Parts");
    Host().Classes().SetActiveLayer(layer);
    const MCObjectHandle onLayer = d().CreatePolygon();
    Host().Classes().SetActiveLayer(start);
    VWObjectList selection;
    selection.Append(VWObjectHandle(onLayer));
    EXPECT_TRUE(LWWorktopDimension::SelectionOnPartLayer(selection));
    LWWorktopDimension().RunPartLayout(selection);
    ASSERT_EQ(1u, alerts().Records().size());
    EXPECT_NE(std::string::npos,
              HostAlerts::Describe(alerts().Records()[0]).find("You cannot create a Part Layout for objects on this layer."));
    EXPECT_EQ(layer, PartLayer());
    EXPECT_EQ(onLayer, Host().Document().FirstMember(layer));
}

}  // namespace
