#include <gtest/gtest.h>

#include "HostFixture.h"
#include "core/Singleton.h"
#include "host/document/HostDrawing.h"
#include "materials/services/ZURuraveVivazazu.h"

class ZURuraveVivazazuTest : public HostFixture {
protected:
    void TearDown() override
    {
        DestroyAllSingletons();
        HostFixture::TearDown();
    }
};

TEST_F(ZURuraveVivazazuTest, ListsTheDocumentsTexturesByName)
{
    hostdoc::HostDrawing& d = host().drawing();
    for (const char* name : {"walnut", "Ash", "birch"})
        d.CreateTexture(name);
    ZURuraveVivazazu& set = *ZURuraveVivazazu::GetInstance();
    ASSERT_EQ(set.GetCount(), 3);
    const struct { int32_t position; const char* name; } cases[] = {
        {-1, ""}, {0, "Ash"}, {1, "birch"}, {2, "walnut"}, {3, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(set.GetTextureName(c.position).bytes(), std::string(c.name)) << c.position;

    set.Clear();
    EXPECT_EQ(set.GetCount(), 0);
    d.CreateTexture("Alder");
    set.Load();
    EXPECT_EQ(set.GetCount(), 4);
    EXPECT_EQ(set.GetTextureName(0), TXString("Alder"));
}
