// The board of a cutting-list assignment favourite on the sample catalogue: its board group's board at
// the part's thickness, else its article's, the article kept when the catalogue has none.

#include <gtest/gtest.h>

#include <string>

#include "CatalogueFixture.h"
#include "lists/cutting/CuttingListAssignment.h"
#include "model/partlists/CuttingListInfo.h"

namespace {

class FavoriteBoardTest : public MaterialTablesFixture {};

TEST_F(FavoriteBoardTest, GroupAndThicknessChooseTheBoard)
{
    const struct {
        const char* name;
        const char* article;
        const char* group;
        double thickness;
        const char* board;
        const char* groupAfter;
    } cases[] = {
        {"the group's board at that thickness", "SP-W19", "SP-W", 16, "SP-W16", "SP-W"},
        {"no board of the group at that thickness", "SP-W19", "SP-W", 38, "SP-W19", "SP-W"},
        {"a quote in the group id", "EI-19", "SP-W' OR '1'='1", 19, "EI-19", "SP-W' OR '1'='1"},
        {"no group: the article's group", "SP-W19", "", 16, "SP-W16", "SP-W"},
        {"an article the catalogue lacks", "XX-1", "", 19, "XX-1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CuttingListInfo record;
        record.SetArticleNo(c.article);
        record.SetMaterialGroup(c.group);
        record.SetThickness(c.thickness);
        ResolveFavoriteBoard(record);
        EXPECT_EQ(c.board, record.GetArticleNo().bytes());
        EXPECT_EQ(c.groupAfter, record.GetMaterialGroup().bytes());
    }
}

}  // namespace
