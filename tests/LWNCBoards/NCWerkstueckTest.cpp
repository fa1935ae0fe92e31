// The NC workpiece: rotation, edge stop, back sides, format contours, export limits, format modes and
// the polyline definitions.

#include "SingletonsFixture.h"

#include <cmath>

#include "LWNCBoards/machinings/NCBohrBearbeitung.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"
#include "NCTestBoards.h"
#include "RecordingTemplate.h"

namespace {

// Closed outline running from the origin along x first, then counter-clockwise back to the start.
// Segment 0 is therefore the front edge, and the rotation test relies on that when it reads where
// this segment has gone.
NCPolyLineSegmentList Rectangle(double x, double y)
{
    NCPolyLineSegmentList list;
    list.Append(NCPolyLineSegment(WorldPt(0, 0), WorldPt(x, 0)));
    list.Append(NCPolyLineSegment(WorldPt(x, 0), WorldPt(x, y)));
    list.Append(NCPolyLineSegment(WorldPt(x, y), WorldPt(0, y)));
    list.Append(NCPolyLineSegment(WorldPt(0, y), WorldPt(0, 0)));
    return list;
}

// Closed 10 by 10 polyline whose method text decides its role: SawnSize and FinishedSize are
// treated as format contours, an empty method as an ordinary machining.
std::unique_ptr<NCPolyLine> Contour(const char* method, int order = 0)
{
    NCPolyLineParameters a;
    a.method = method;
    a.sequenceNumber = order;
    return std::make_unique<NCPolyLine>(WorldPt(0, 0), Rectangle(10, 10), a);
}

class NCWerkstueckTest : public SingletonsFixture {
protected:
    RecordingTemplate tmpl;
};

TEST_F(NCWerkstueckTest, RotationTurnsOutlineAndQuarterTurnsTheEdges)
{
    // The angle is cut to whole degrees, not rounded. 89.6 becomes 89, so segment 0 still spans
    // 100 * cos(89°), about 1.75 in x; the uncut angle would give about 0.70 and rounding to 90
    // would give 0. Short of 90 the bands keep their sides although the outline is turned.
    auto nearly = TestBoard(100, 50, 19, false, 1, "P1", Rectangle(100, 50));
    nearly->SetDrehung(89.6);
    nearly->PrepareForExport(tmpl);
    EXPECT_EQ("EF", nearly->GetEdgeArticleNumber(NCWerkstueck::kFront).bytes()) << "89 degrees: no quarter turn";
    const NCPolyLineSegment& turned = nearly->GetContour().GetSegment(0);
    EXPECT_NEAR(std::cos(89 * M_PI / 180) * 100, turned.GetEnd().x - turned.GetStart().x, 1e-6) << "turned by 89";

    auto quarter = TestBoard(100, 50, 19, false, 1, "P1", Rectangle(100, 50));
    quarter->SetDrehung(90);
    quarter->PrepareForExport(tmpl);
    // A quarter turn counter-clockwise carries the front band to the right side and the left band
    // to the front. The outline agrees: segment 0, once the front edge, now stands at x = 50.
    EXPECT_EQ("EF", quarter->GetEdgeArticleNumber(NCWerkstueck::kRight).bytes()) << "three steps";
    EXPECT_EQ("EL", quarter->GetEdgeArticleNumber(NCWerkstueck::kFront).bytes());
    // Turning (100, 0) by 90 degrees about the origin gives (0, 100) and moves the board to x from
    // -50 to 0. Shifting it back by 50 puts its lower left corner at the origin again, hence the
    // run from (50, 0) to (50, 100).
    const NCPolyLineSegment& first = quarter->GetContour().GetSegment(0);
    EXPECT_NEAR(50, first.GetStart().x, 1e-9);
    EXPECT_NEAR(0, first.GetStart().y, 1e-9);
    EXPECT_NEAR(50, first.GetEnd().x, 1e-9);
    EXPECT_NEAR(100, first.GetEnd().y, 1e-9);
}

// A part origin at another corner mirrors the machinings and the outline, so each side of the program
// has the band of the edge that comes to lie there: a board's front band on BACK would face the wall.
TEST_F(NCWerkstueckTest, EdgesFollowThePartOriginsMirror)
{
    // Corner 1 is the unmirrored state. Corner 2 swaps left and right, corner 4 swaps back and
    // front, and corner 3 does both.
    const struct {
        int32_t corner;
        const char *left, *right, *back, *front;
    } cases[] = {{1, "EL", "ER", "EB", "EF"}, {2, "ER", "EL", "EB", "EF"}, {3, "ER", "EL", "EF", "EB"},
                 {4, "EL", "ER", "EF", "EB"}};
    for (const auto& c : cases) {
        auto board = TestBoard(600, 400, 19);
        board->SetAnschlagPosition(NCPartOrigin(c.corner));
        board->PrepareForExport(tmpl);
        SCOPED_TRACE(c.corner);
        EXPECT_EQ(c.left, board->GetEdgeArticleNumber(NCWerkstueck::kLeft).bytes());
        EXPECT_EQ(c.right, board->GetEdgeArticleNumber(NCWerkstueck::kRight).bytes());
        EXPECT_EQ(c.back, board->GetEdgeArticleNumber(NCWerkstueck::kBack).bytes());
        EXPECT_EQ(c.front, board->GetEdgeArticleNumber(NCWerkstueck::kFront).bytes());
        // The thickness has to travel with its band: EF is 4 thick and EB is 3, so the front side
        // reports 3 once the mirror has put EB there.
        EXPECT_EQ(board->GetEdgeArticleNumber(NCWerkstueck::kFront) == "EF" ? 4 : 3,
                  board->GetEdgeThickness(NCWerkstueck::kFront));
    }
}

TEST_F(NCWerkstueckTest, EdgeStopFromSyncRectanglesOrEdges)
{
    auto board = TestBoard(600, 400, 19, true);
    // WorldRect takes top, left, bottom, right, so this is the full 600 by 400 board. Alone it
    // gives no difference to measure, and the offsets come from the bands: left 1, front 4.
    board->AddSyncRectangle(WorldRect(400, 0, 0, 600));
    double x = -1, y = -1;
    board->GetEdgeStopOffsets(x, y);
    EXPECT_EQ(1, x) << "one rectangle: the edges";
    EXPECT_EQ(4, y);
    // The inner rectangle lies 2 in from the left, 5 up from the bottom, 10 in from the right (600
    // - 590) and 5 down from the top (400 - 395). Corner 1 measures left and bottom, giving 2 and
    // 5; corner 3 measures right and top, giving 10 and 5.
    board->AddSyncRectangle(WorldRect(395, 2, 5, 590));
    board->GetEdgeStopOffsets(x, y);
    EXPECT_EQ(2, x) << "two rectangles: their left difference";
    EXPECT_EQ(5, y);
    board->SetAnschlagPosition(NCPartOrigin(3));
    board->GetEdgeStopOffsets(x, y);
    EXPECT_EQ(10, x);
    EXPECT_EQ(5, y);
    // The rectangles count only as a pair. A third one makes the offsets fall back to the bands,
    // so x is 1 again instead of 2.
    board->AddSyncRectangle(WorldRect(1, 1, 0, 2));
    board->SetAnschlagPosition(NCPartOrigin(1));
    board->GetEdgeStopOffsets(x, y);
    EXPECT_EQ(1, x) << "three rectangles: the edges again";
    board->SetAnschlagPosition(NCPartOrigin(7));
    // Both outputs are seeded with a value that no earlier case returned, so an assignment for
    // corner 7 would show. Callers must initialise them for the same reason.
    x = y = -1;
    board->GetEdgeStopOffsets(x, y);
    EXPECT_EQ(-1, x) << "an unknown corner leaves the outputs";
}

TEST_F(NCWerkstueckTest, BackSideWorkpieces)
{
    // The name P7-h makes this board a back side although it is formatted like the front board
    // below. A back side has no allowance and gets no formatting section, which is why the
    // recorded calls contain no FORMATIERUNG.
    auto back = TestBoard(600, 400, 19, true, 1, "P7-h");
    EXPECT_TRUE(back->IsRueckseite());
    EXPECT_EQ("B", back->GetSideText().bytes());
    EXPECT_EQ(0, back->GetAllowanceX());
    EXPECT_EQ(nullptr, back->WriteFormattingSection(tmpl, nullptr, "prog"));
    ASSERT_NE(nullptr, back->WriteWorkpieceSection(tmpl, nullptr, "prog", ""));
    // The present set names the sections the template offers. Without WERKSTUECKMAIN the back side
    // falls back to WERKSTUECKRUECKSEITE; with it, the same call picks WERKSTUECKMAIN.
    tmpl.present.insert("WERKSTUECKMAIN");
    back->WriteWorkpieceSection(tmpl, nullptr, "prog", "");
    EXPECT_EQ((std::vector<std::string>{"WERKSTUECKRUECKSEITE prog", "WERKSTUECKMAIN prog"}), tmpl.calls);

    // The recorder is shared by the whole test, so its calls and sections are cleared before the
    // front side is written. Otherwise the comparison below would still include the back side's
    // two entries.
    tmpl.calls.clear();
    tmpl.present.clear();
    auto front = TestBoard(600, 400, 19, true);
    EXPECT_EQ("F", front->GetSideText().bytes());
    EXPECT_EQ(3, front->GetAllowanceX());
    front->WriteWorkpieceSection(tmpl, nullptr, "p", "");
    front->WriteFormattingSection(tmpl, nullptr, "p");
    front->WriteFormatSection(tmpl, nullptr, "p", "");
    // The default board is not formatted and so uses the plain WERKSTUECK section, where the
    // formatted board used WERKSTUECKSYNCFORMAT.
    TestBoard()->WriteWorkpieceSection(tmpl, nullptr, "p", "");
    EXPECT_EQ((std::vector<std::string>{"WERKSTUECKSYNCFORMAT p", "FORMATIERUNG p", "WERKSTUECKFORMAT p",
                                        "WERKSTUECK p"}),
              tmpl.calls);
}

TEST_F(NCWerkstueckTest, FormatContoursKeptOrDropped)
{
    // On a formatted board the side being routed selects the contour that survives: FinishedSize
    // on the main side, SawnSize on the other. An unformatted board loses both, even on the main
    // side.
    const struct {
        bool formatted, mainSide;
        const char* kept;
    } cases[] = {{true, true, "FinishedSize"}, {true, false, "SawnSize"}, {false, true, nullptr}};
    for (const auto& c : cases) {
        auto board = TestBoard(600, 400, 19, c.formatted);
        board->SetRoutingMainSide(c.mainSide);
        board->AddMachining(Contour("SawnSize"));
        board->AddMachining(Contour("FinishedSize"));
        // The contour without a method is no format contour and must survive in every case, hence
        // the counts of 2 and 1 below.
        board->AddMachining(Contour(""));
        EXPECT_TRUE(board->IsRechteckig());
        // Besides dropping contours, this call ends the board's rectangular state. That holds even
        // for the unformatted case, where no format contour is left afterwards to show why.
        board->RemoveUnusedFormatContours();
        EXPECT_FALSE(board->IsRechteckig()) << "polygonal once a format contour was there";
        ASSERT_EQ(c.kept ? 2 : 1, board->GetMachiningCount());
        if (c.kept) {
            EXPECT_EQ(c.kept, board->GetMachining(0)->AsPolyLine()->GetMethod().bytes());
        }
        // The two collectors split the remaining machinings between them: the ordinary contour
        // goes to the group, the surviving format contour to the other list, and neither appears
        // twice.
        std::vector<NCBearbeitung*> group, contours;
        board->CollectGroupMachinings(group, nullptr);
        board->CollectFormatContours(contours);
        EXPECT_EQ(1u, group.size());
        EXPECT_EQ(c.kept ? 1u : 0u, contours.size());
    }
}

TEST_F(NCWerkstueckTest, ExportLimitsAndFormatModes)
{
    NCExportSettings settings;
    settings.lengthLimit = 500;
    settings.widthLimit = 100;
    // A width of 90 fails the limit of 100, while exactly 100 passes, so the limits are inclusive.
    // The 100 by 600 board passes too: the sides are compared regardless of which one lies along
    // x.
    EXPECT_FALSE(TestBoard(600, 90)->IsExportable(&settings));
    EXPECT_TRUE(TestBoard(600, 100)->IsExportable(&settings));
    EXPECT_TRUE(TestBoard(100, 600)->IsExportable(&settings));
    // With this setting a board needs something to machine. Formatting counts as such, so the
    // formatted board passes with an empty machining list and the plain one does not.
    settings.ignorePartsWithoutRoutings = true;
    EXPECT_FALSE(TestBoard(600, 400)->IsExportable(&settings));
    EXPECT_TRUE(TestBoard(600, 400, 19, true)->IsExportable(&settings)) << "a formatted board without machinings";

    auto formatted = TestBoard(600, 400, 19, true);
    auto plain = TestBoard(600, 400, 19, false);
    EXPECT_TRUE(formatted->IsFormatted(nullptr));
    EXPECT_FALSE(plain->IsFormatted(nullptr));
    // A mode other than 0 overrules the board's own flag: 2 switches formatting off for both
    // boards, 1 and 3 switch it on for both. Without settings the flag itself decides.
    for (int mode : {1, 2, 3}) {
        settings.formattingMode = mode;
        EXPECT_EQ(mode != 2, formatted->IsFormatted(&settings)) << mode;
        EXPECT_EQ(mode != 2, plain->IsFormatted(&settings)) << mode;
    }
    // Mode 0 hands the decision back to each board. Left at 3 from the loop, the plain board would
    // count as formatted as well.
    settings.formattingMode = 0;
    // Left 1 and right 2 leave 597 of 600; back 3 and front 4 leave 393 of 400. The plain board
    // keeps its full size.
    EXPECT_EQ(597, formatted->GetFinishedSizeX(&settings)) << "less left and right edges";
    EXPECT_EQ(393, formatted->GetFinishedSizeY(&settings));
    EXPECT_EQ(600, plain->GetFinishedSizeX(&settings));
    EXPECT_EQ(1, formatted->GetFormatCode());
    EXPECT_EQ(2, plain->GetFormatCode());
    EXPECT_EQ(1, NCWerkstueck::GrainCode('j'));
    EXPECT_EQ(0, NCWerkstueck::GrainCode('N'));
    EXPECT_EQ(2, NCWerkstueck::GrainCode('x'));
}

TEST_F(NCWerkstueckTest, OutlineAndPolyDefinitions)
{
    auto board = TestBoard(600, 400);
    EXPECT_TRUE(board->IsRectangular());
    EXPECT_EQ(nullptr, board->GetOutlinePolyLine(tmpl)) << "a plain rectangle without the setting";
    // A rectangle yields an outline polyline only when the template asks for one. It starts at the
    // origin and runs in the same direction as Rectangle above.
    tmpl.createPolygon = "1";
    NCPolyLine* outline = board->GetOutlinePolyLine(tmpl);
    ASSERT_NE(nullptr, outline);
    ASSERT_EQ(4, outline->GetSegmentCount());
    EXPECT_EQ(WorldPt(0, 0), outline->GetSegment(0).GetStart());
    EXPECT_EQ(WorldPt(600, 0), outline->GetSegment(0).GetEnd());
    EXPECT_EQ(WorldPt(600, 400), outline->GetSegment(1).GetEnd());

    // Numbering continues after the start value, so the outline gets 11 as FORMAT and the two
    // contours get 12 and 13. The drilling between them takes no number, and the last line has no
    // line break. The counter holds the last number used; the next request gives 14.
    tmpl.polyDefStart = 10;
    board->AddMachining(Contour(""));
    board->AddMachining(std::make_unique<NCVertikaleBohrung>(1, 1, 8, 12, "", 0, 0, "", false, ""));
    board->AddMachining(Contour(""));
    EXPECT_EQ("DEF 11 FORMAT\r\nDEF 12 Undefiniert\r\nDEF 13 Undefiniert", board->BuildPolyDefinitions(tmpl).bytes());
    EXPECT_EQ(13, board->GetPolyDefinitionCounter());
    EXPECT_EQ(14, board->NextPolyDefinitionNumber());

    // Not rectangular: the outline is always a polygon.
    NCPolyLineSegmentList triangle;
    triangle.Append(NCPolyLineSegment(WorldPt(0, 0), WorldPt(10, 0)));
    triangle.Append(NCPolyLineSegment(WorldPt(10, 0), WorldPt(0, 10)));
    triangle.Append(NCPolyLineSegment(WorldPt(0, 10), WorldPt(0, 0)));
    // The setting is cleared so that the triangle's polygon can come from its shape alone.
    tmpl.createPolygon.clear();
    EXPECT_NE(nullptr, TestBoard(10, 10, 19, false, 1, "T", triangle)->GetOutlinePolyLine(tmpl));
}

TEST_F(NCWerkstueckTest, CloneCopiesValuesAndMachinings)
{
    auto board = TestBoard(600, 400, 19, true);
    // The values set here differ from the defaults, so one that Clone leaves out shows up below.
    board->SetAnschlagPosition(NCPartOrigin(3));
    board->SetDrehung(90);
    board->SetAuftrag("A-1");
    board->SetFormatToolInfo("T5");
    board->AddSyncRectangle(WorldRect(1, 0, 0, 1));
    board->AddMachining(std::make_unique<NCVertikaleBohrung>(1, 2, 8, 12, "", 0, 0, "", false, ""));
    NCCuttingValues cutting;
    cutting.fixingEdges = {'A', 'B', 'C', 'D'};
    cutting.orderEdges = {1, 2, 3, 4};
    cutting.materialDescription = "Oak";
    board->SetZuschnitt(cutting, true);
    auto copy = board->Clone();
    EXPECT_TRUE(copy->IsZuschnittVorhanden());
    EXPECT_EQ('D', copy->GetFixingEdge(4));
    EXPECT_EQ(3, copy->GetOrderEdge(3));
    EXPECT_EQ("Oak", copy->GetMaterialDescription().bytes());
    EXPECT_EQ(3, copy->GetAnschlagPosition().Get());
    EXPECT_EQ(90, copy->GetDrehung());
    EXPECT_EQ("A-1", copy->GetAuftrag().bytes());
    EXPECT_EQ("T5", copy->GetFormatToolInfo().bytes());
    EXPECT_EQ(1, copy->GetSyncRectangleCount());
    ASSERT_EQ(1, copy->GetMachiningCount());
    // The machinings are duplicated, not shared, and each copy must point to the new board. A
    // pointer back to the source would tie the copy to the wrong workpiece.
    EXPECT_NE(board->GetMachining(0), copy->GetMachining(0));
    EXPECT_EQ(copy.get(), copy->GetMachining(0)->GetWorkpiece());
    // Preparing changes coordinates in place: the copy has origin corner 3 and a turn of 90
    // degrees. The source's drilling must stay at x = 1, which proves that the two boards share no
    // machining.
    copy->PrepareForExport(tmpl);
    EXPECT_EQ(1, board->GetMachining(0)->GetX()) << "the original is never prepared";
}

TEST_F(NCWerkstueckTest, CuttingValuesAnswerAsAnEmptyRecordUntilFound)
{
    auto board = TestBoard();
    EXPECT_FALSE(board->IsZuschnittVorhanden());
    NCCuttingValues cutting;
    cutting.fixingEdges = {'A', 'B', 'C', 'D'};
    cutting.orderEdges = {1, 2, 3, 4};
    cutting.materialDescription = "Oak";
    // The second argument says whether the record was found. With false the passed values are
    // ignored and the getters keep answering 'P', -1 and an empty text.
    board->SetZuschnitt(cutting, false);
    EXPECT_EQ('P', board->GetFixingEdge(1)) << "values of a missing record are not taken";
    EXPECT_EQ(-1, board->GetOrderEdge(1));
    EXPECT_EQ("", board->GetMaterialDescription().bytes());
    board->SetZuschnitt(cutting, true);
    EXPECT_TRUE(board->IsZuschnittVorhanden());
    // Edge numbers start at 1, so edge 4 reads the last array element. Numbers outside 1 to 4,
    // here 0 and 5, get the answers of an empty record instead of reading past the array.
    const struct {
        int edge;
        int16_t fixing, order;
    } cases[] = {{1, 'A', 1}, {2, 'B', 2}, {4, 'D', 4}, {0, 'P', -1}, {5, 'P', -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.fixing, board->GetFixingEdge(c.edge)) << c.edge;
        EXPECT_EQ(c.order, board->GetOrderEdge(c.edge)) << c.edge;
    }
}

}  // namespace
