/*
 * Creates textures in the host's drawing and compares them with what a singleton set of texture
 * names lists, resolves and applies to an object. Loading takes in the drawing's textures and
 * resolving takes in a single name, so a texture created later stays unknown to the set until one
 * of these runs.
 */
#include <gtest/gtest.h>

#include "HostFixture.h"
#include "core/settings/Singleton.h"
#include "host/document/HostDrawing.h"
#include "hostobjects/records/ZURuraveVivazazu.h"

class ZURuraveVivazazuTest : public HostFixture {
protected:
    void TearDown() override
    {
        // Singletons go first, so no set outlives the drawing it was filled from or reaches the
        // next test.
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
    // Positions follow the name, not the order of creation; -1 and 3 lie just outside and give an
    // empty name.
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

TEST_F(ZURuraveVivazazuTest, TexturesAreAppliedFromTheSetOrByClass)
{
    hostdoc::HostDrawing& d = host().drawing();
    EXPECT_FALSE(ZURuraveVivazazu::DocumentHasTextures());
    const MCObjectHandle object = d.CreateGroup();
    ZURuraveVivazazu& set = *ZURuraveVivazazu::GetInstance();
    ASSERT_EQ(set.GetCount(), 0);
    // This name needs no entry in the set, which is still empty: the object gets the by-class
    // reference.
    EXPECT_TRUE(set.ApplyTexture(object, "'TEXTURE via class'", 2));
    EXPECT_EQ(kTextureByClass, d.GetTextureRef(object, 2));
    EXPECT_EQ("", set.ResolveTexture("Ignore").bytes());

    for (const char* name : {"b", "A", "c"})
        d.CreateTexture(name);
    EXPECT_TRUE(ZURuraveVivazazu::DocumentHasTextures());
    EXPECT_FALSE(set.ApplyTexture(object, "b", 0)) << "a texture reaches the set through Load, AddTexture or ResolveTexture";
    EXPECT_EQ(0, d.GetTextureRef(object, 0));
    EXPECT_EQ("b", set.ResolveTexture("b").bytes()) << "present in the document: taken without a library";
    // Lookup ignores case: "b" was taken in, and "B" finds the same texture.
    EXPECT_TRUE(set.Contains("B"));
    EXPECT_TRUE(set.ApplyTexture(object, "B", 0));
    EXPECT_EQ(d.FindTexture("b"), d.GetTextureRef(object, 0));

    set.Clear();
    set.Load();
    EXPECT_EQ("A|b|c", set.GetTextureName(0).bytes() + "|" + set.GetTextureName(1).bytes() + "|" +
                           set.GetTextureName(2).bytes());
    EXPECT_TRUE(set.SetTextureAt(object, 2));
    EXPECT_EQ(d.FindTexture("c"), d.GetTextureRef(object, 0));
    EXPECT_FALSE(set.SetTextureAt(object, 3));
    EXPECT_FALSE(set.SetTextureAt(object, -1));
    EXPECT_EQ("", set.ResolveTexture("Missing").bytes()) << "no library holds it";
    // The failed resolve above added no entry.
    EXPECT_EQ(3, set.GetCount());
}
