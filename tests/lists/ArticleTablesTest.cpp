// The price tables of the article destination codes: the lock codes give the component sets that search
// all of their tables, the others their one table, the separator and unknown codes none.

#include <gtest/gtest.h>

#include <memory>

#include "CatalogueFixture.h"
#include "core/settings/SalesInfoInterface.h"
#include "lists/production/ArticleTables.h"
#include "model/fittings/BeschlagKomponenten.h"

namespace {

class ArticleTablesTest : public CatalogueFixture {};

TEST_F(ArticleTablesTest, LockCodesSearchEveryComponentTable)
{
    if (CatalogueOnlyEdition == 1)
        GTEST_SKIP() << "the catalogue-only edition creates the tables empty";
    db();
    const struct {
        int16_t code;
        const char* id;
        const char* description;
    } cases[] = {
        {kArticleLockCases, "LR-1", "Rosette 26 brass"},  // only the collar table holds it
        {kArticleLockRods, "LA-1", "Rod anchor"},
        {kArticleLockBarrels, "LK-2", "Folding key"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<SalesInfoInterface> table(CreateArticleTable(c.code));
        ASSERT_TRUE(dynamic_cast<BeschlagKomponenten*>(table.get())) << c.code;
        ASSERT_TRUE(table->FindById(c.id)) << c.code;
        EXPECT_EQ(c.description, table->GetDescription().bytes()) << c.code;
    }
}

TEST_F(ArticleTablesTest, OtherCodesGiveTheirTableOrNone)
{
    EXPECT_EQ("locks", GetArticleTableName(15).bytes());
    EXPECT_EQ("boards", GetArticleTableName(0).bytes());
    EXPECT_EQ("suspensionrails", GetArticleTableName(41).bytes());
    for (const int16_t code : {int16_t(4), int16_t(-1), int16_t(42)}) {
        EXPECT_TRUE(GetArticleTableName(code).IsEmpty()) << code;
        EXPECT_EQ(nullptr, std::unique_ptr<SalesInfoInterface>(CreateArticleTable(code)).get()) << code;
    }
    EXPECT_TRUE(GetArticleTableName(kArticleLockRods).IsEmpty()) << "a component set has no single table";
}

}  // namespace
