// The board article of a measured part: the board of the article's group at the measured thickness.

#include "CatalogueFixture.h"
#include "lists/cutting/CuttingListCollector.h"

namespace {

using BoardArticleTest = MaterialTablesFixture;

TEST_F(BoardArticleTest, TheGroupsBoardOfTheThicknessAndItsOrderNumber)
{
    const struct {
        const char* article;
        double thickness;
        const char* item;
        const char* orderNumber;
    } cases[] = {
        {" SP-W19 ", 16, "SP-W16", "NB-SP16"},  // trimmed, replaced, the board's order number
        {"SP-W19", 25, "SP-W25", ""},           // the board's empty order number replaces the given one
        {"SP-W19", 19, "SP-W19", "OLD"},        // its own thickness: nothing replaced
        {"SP-W19", 22, "SP-W19", "OLD"},        // no board of the group at 22
        {"none", 16, "none", "OLD"},            // not a board
    };
    for (const auto& c : cases) {
        TXString article(c.article), orderNumber("OLD");
        CuttingListCollector::ResolveBoardArticle(article, orderNumber, c.thickness);
        EXPECT_EQ(c.item, article.bytes()) << c.article << " " << c.thickness;
        EXPECT_EQ(c.orderNumber, orderNumber.bytes()) << c.article << " " << c.thickness;
    }
}

}  // namespace
