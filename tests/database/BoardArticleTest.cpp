// The board of a part: the board of its article's group at the part's thickness.

#include "CatalogueFixture.h"
#include "model/materials/PartBoard.h"
#include "model/partlists/CuttingListInfo.h"

namespace {

using BoardArticleTest = MaterialTablesFixture;

TEST_F(BoardArticleTest, TheGroupsBoardOfTheThicknessAndItsOrderNumber)
{
    const struct {
        const char* article;
        const char* orderNumber;
        double thickness;
        PartBoardChoice choice;
        const char* item;
        const char* itemOrderNumber;
        const char* name;
    } cases[] = {
        // trimmed, replaced, the board's order number and description
        {" SP-W19 ", "OLD", 16, PartBoardChoice::kChanged, "SP-W16", "NB-SP16", "Chipboard white 16 mm"},
        // the 8 mm bottoms of the sample drawer favourite "Soft close 450" in the material set "White"
        {"SP-W19", "NB-SP19", 8, PartBoardChoice::kChanged, "SP-W8", "NB-SP8", "Chipboard white 8 mm"},
        // the board's empty order number replaces the given one
        {"SP-W19", "OLD", 25, PartBoardChoice::kChanged, "SP-W25", "", "Chipboard white 25 mm"},
        // a record without an order number keeps none
        {"SP-W19", "", 16, PartBoardChoice::kChanged, "SP-W16", "", "Chipboard white 16 mm"},
        // bounds rounded to six places
        {"SP-W19", "OLD", 16.0000004, PartBoardChoice::kChanged, "SP-W16", "NB-SP16", "Chipboard white 16 mm"},
        // its own thickness (to six places): nothing replaced
        {"SP-W19", "OLD", 19, PartBoardChoice::kKept, "SP-W19", "OLD", "Chipboard white 19 mm"},
        {"SP-W19", "OLD", 19.0000001, PartBoardChoice::kKept, "SP-W19", "OLD", "Chipboard white 19 mm"},
        // no board of the group at 22: no board at all, and the name says so
        {"SP-W19", "OLD", 22, PartBoardChoice::kMissing, "", "", "No board of 22 mm for SP-W19"},
        // not a board, no thickness, no article
        {"none", "OLD", 16, PartBoardChoice::kKept, "none", "OLD", "Chipboard white 19 mm"},
        {"SP-W19", "OLD", 0, PartBoardChoice::kKept, "SP-W19", "OLD", "Chipboard white 19 mm"},
        {"", "OLD", 16, PartBoardChoice::kKept, "", "OLD", "Chipboard white 19 mm"},
    };
    for (const auto& c : cases) {
        CuttingListInfo record;
        record.SetArticleNo(c.article);
        record.SetOrderNumber(c.orderNumber);
        record.SetMaterialName("Chipboard white 19 mm");
        EXPECT_EQ(c.choice, ChoosePartBoard(record, c.thickness)) << c.article << " " << c.thickness;
        EXPECT_EQ(c.item, record.GetArticleNo().bytes()) << c.article << " " << c.thickness;
        EXPECT_EQ(c.itemOrderNumber, record.GetOrderNumber().bytes()) << c.article << " " << c.thickness;
        EXPECT_EQ(c.name, record.GetMaterialName().bytes()) << c.article << " " << c.thickness;
    }
}

// A pane held by beads goes on the catalogue's glass of its thickness, bare of the wood's edges and faces;
// a part on glass gets no NC program whatever its kind, one on a board keeps its kind's rule.
TEST_F(BoardArticleTest, APaneOnTheGlassOfItsThicknessGetsNoProgram)
{
    CuttingListInfo pane;
    pane.SetArticleNo("EI-19");
    pane.SetOrderNumber("OB-EI19");
    pane.SetMaterialName("Oak veneered 19 mm");
    pane.SetEdge(1, "EB-EI");
    pane.SetCovering1("HPL-W");
    ASSERT_TRUE(ChooseGlazingBoard(pane, 4));
    EXPECT_EQ("GL-4", pane.GetArticleNo().bytes());
    EXPECT_EQ("NB-GL4", pane.GetOrderNumber().bytes());
    EXPECT_EQ("Float glass clear 4 mm", pane.GetMaterialName().bytes());
    EXPECT_EQ("", pane.GetEdge(1).bytes());
    EXPECT_EQ("", pane.GetCovering1().bytes());
    EXPECT_EQ(PartBoardChoice::kKept, ChoosePartBoard(pane, 4));

    CuttingListInfo thick;
    thick.SetArticleNo("EI-19");
    EXPECT_FALSE(ChooseGlazingBoard(thick, 6)) << "no glass of 6 mm in the sample catalogue";
    EXPECT_EQ("EI-19", thick.GetArticleNo().bytes());

    const struct {
        int32_t kind;
        const char* article;
        bool program;
    } cases[] = {{13, "GL-4", false}, {13, "EI-19", true}, {13, " GL-4 ", false}, {59, "EI-10", false},
                 {12, "EI-19", false}, {2000, "X-1", true}, {13, "", true}};
    for (const auto& c : cases)
        EXPECT_EQ(c.program, PartGetsNCProgram(c.kind, c.article, "")) << c.kind << " " << c.article;
    EXPECT_TRUE(IsGlazingBoard("GL-4"));
    EXPECT_FALSE(IsGlazingBoard("EI-19"));
}

// A catalogue runner's body (a derived runner without a list letter) is drawn but never listed: its record
// names no board, where it said "No board of 12.5 mm for SP-W19"; a runner listed by its letter is a board.
TEST_F(BoardArticleTest, ABodyTheListsDoNotShowNamesNoBoard)
{
    for (const uint8_t letter : {uint8_t(0), uint8_t('A')}) {
        CuttingListInfo record;
        record.SetPartType(18);
        record.SetDerived(true);
        record.SetListLetter(letter);
        record.SetArticleNo("SP-W19");
        record.SetOrderNumber("NB-SP19");
        record.SetMaterialName("Chipboard white 19 mm");
        EXPECT_EQ(letter ? PartBoardChoice::kMissing : PartBoardChoice::kNotABoard, ChooseDrawnPartBoard(record, 12.5));
        EXPECT_EQ("", record.GetArticleNo().bytes()) << letter;
        EXPECT_EQ("", record.GetOrderNumber().bytes()) << letter;
        EXPECT_EQ(letter ? "No board of 12.5 mm for SP-W19" : "", record.GetMaterialName().bytes()) << letter;
    }
}

}  // namespace
