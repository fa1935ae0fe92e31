/*
 * Checks the manager that turns rows of the catalogue's classesmanager table into drawing classes.
 * A number leads to a row, the row to a class name and its attributes, and the class is created in
 * the drawing only if that name is not there yet. The tests compare the settings each class
 * receives, reach the manager through the host, run it with the table dropped, and make sure no
 * look-up leaves a database statement open.
 */
#include "ClassesManagerFixture.h"

#include <functional>
#include <memory>

#include "host/document/HostDrawing.h"
#include "model/records/ClassesManager.h"
#include "sdk/IHostClasses.h"

namespace S = ClassManagerSetting;

namespace {

class ClassesManagerTest : public ClassesManagerFixture {
protected:
    // The setting of a call, or "-" when the class has none.
    std::string Setting(const char* className, int16_t call)
    {
        int32_t value = 0, value2 = 0;
        if (!d().GetClassSetting(d().FindClass(className), call, value, value2))
            return "-";
        // The second value is appended only when it is not zero, so "3" stands for 3 and 0, and
        // "3/4" for 3 and 4.
        return std::to_string(value) + (value2 ? "/" + std::to_string(value2) : "");
    }
};

}  // namespace

TEST_F(ClassesManagerTest, NamesOfTheTableRowsOnce)
{
    ClassesManager manager(&host());
    // The list starts with an entry to show that names are added behind it: that one and four
    // names make five.
    TXStringArray names{"first"};
    EXPECT_EQ(0, manager.GetClassNames(names));
    // Two rows of class 17 give one name.
    ASSERT_EQ(5u, names.GetSize());
    EXPECT_EQ(TXString("first"), names[0]);
    for (const char* name : {"LW-Worktop-Board", "LW-Worktop-Profile", "LW-Frame-Stile", "LW-Custom Part-Board"})
        EXPECT_GT(names.Find(name), 0) << name;
    // Number 117 gives the same class name as number 17.
    EXPECT_EQ(TXString("LW-Custom Part-Board"), manager.GetClassName(117));
    EXPECT_TRUE(manager.GetClassName(5).IsEmpty());  // no row
    // 0 and -1 mean different things: 0 says the number has no row, -1 that the row's class is not
    // in the drawing.
    EXPECT_EQ(0, manager.GetClass(5));
    EXPECT_EQ(-1, manager.GetClass(4));  // named, not in the document
    EXPECT_TRUE(manager.GetFieldName(3).IsEmpty());
    EXPECT_TRUE(ClassesManager::ClassNameOfNumber(25).IsEmpty());
    EXPECT_EQ(TXString("LW-Opening Triangles"), ClassesManager::ClassNameOfNumber(15));
}

TEST_F(ClassesManagerTest, ClassesCreatedOnceWithTheirAttributes)
{
    // The textures have to exist before the classes are made, because they are looked up by name
    // at that moment.
    const int32_t oak = d().CreateTexture("Oak");
    const int32_t mdf = d().CreateTexture("MDF");
    const int32_t chipboard = d().CreateTexture("Chipboard");
    ClassesManager manager(&host());

    EXPECT_EQ(0, manager.CreateClass(0));
    ASSERT_NE(-1, d().FindClass("LW-Worktop-Board"));
    EXPECT_EQ(d().FindClass("LW-Worktop-Board"), manager.GetClass(0));
    const struct {
        int16_t call;
        std::string value;
    } board[] = {
        {S::kTexturesFirst, std::to_string(oak)},      // code 5
        {S::kTexturesFirst + 2, std::to_string(oak)},  // the name itself
        {S::kTexturesSecond, "0"},                     // -1: no texture
        {S::kTextureThird, "-"},                       // only set when a texture is found
        {S::kAttributeF, "1"},
        {S::kColours, "3"},  // column 5 = 3, column 21 = -1
        {S::kAttributeA, "1"},
        {S::kAttributeB, "-"},
        {S::kAttributeC, "-"},
        {S::kAttributeD, "-"},
        {S::kAttributeE, "-"},
    };
    for (const auto& b : board)
        EXPECT_EQ(b.value, Setting("LW-Worktop-Board", b.call)) << b.call;

    // Texture code 12 names nothing; a texture neither the document nor a library holds gives 0.
    manager.CreateClass(1);
    EXPECT_EQ("0", Setting("LW-Worktop-Profile", S::kTexturesFirst));
    EXPECT_EQ("-", Setting("LW-Worktop-Profile", S::kTextureThird));
    // Two numbers share the first value: 3 in the low 16 bits and 2 above them, so 3 + 2 * 65536 =
    // 131075. The 4 is the second value.
    EXPECT_EQ(std::to_string(3 | (2 << 16)) + "/4", Setting("LW-Worktop-Profile", S::kColours));
    EXPECT_EQ("0", Setting("LW-Worktop-Profile", S::kAttributeE));
    EXPECT_EQ("2", Setting("LW-Worktop-Profile", S::kAttributeB));

    manager.CreateClass(17);
    EXPECT_EQ(std::to_string(chipboard), Setting("LW-Custom Part-Board", S::kTexturesFirst + 1));
    EXPECT_EQ(std::to_string(mdf), Setting("LW-Custom Part-Board", S::kTextureThird));

    // An existing class keeps what it has.
    const int32_t frame = d().CreateClass("LW-Frame-Stile");
    // 7 differs from the 1 that new classes get, so an overwritten setting would show.
    d().SetClassSetting(frame, S::kAttributeA, 7, 0);
    manager.CreateClass(4);
    EXPECT_EQ("7", Setting("LW-Frame-Stile", S::kAttributeA));
    EXPECT_EQ("-", Setting("LW-Frame-Stile", S::kColours));
    // A number without a row or a name creates nothing.
    const int32_t before = d().GetClassCount();
    manager.CreateClass(5);
    EXPECT_EQ(before, d().GetClassCount());
}

TEST_F(ClassesManagerTest, NamedClassesKeepTheirNameAndObjectsTakeThem)
{
    ClassesManager manager(&host());
    // The number picks the row that supplies the attributes, while the class keeps the given name.
    // The ampersand must stay single.
    const int32_t index = manager.CreateNamedClass("Doors & Drawers", 17);
    EXPECT_EQ(d().FindClass("Doors & Drawers"), index);
    EXPECT_EQ(-1, d().FindClass("Doors && Drawers"));
    EXPECT_EQ("1", Setting("Doors & Drawers", S::kAttributeA));
    EXPECT_EQ(index, manager.CreateNamedClass("Doors & Drawers", 0));  // exists: found again, unchanged
    EXPECT_EQ("0", Setting("Doors & Drawers", S::kAttributeF));  // row 17's, not row 0's

    MCObjectHandle rect = d().CreateRectangle(WorldRect(0, 1, 1, 0));
    EXPECT_EQ(0, manager.AssignClassByName(rect, "Doors & Drawers"));
    EXPECT_EQ(index, d().GetClassIndex(rect));
    manager.AssignClassByIndex(rect, kNoneClassIndex);
    EXPECT_EQ(kNoneClassIndex, d().GetClassIndex(rect));
}

TEST_F(ClassesManagerTest, ReachedThroughTheHostAndWithoutTable)
{
    RegisterClassesManager(&host());
    auto manager = QueryHostInterface<IClassesManager>();
    ASSERT_NE(nullptr, manager);
    // Repeated queries hand out the same object, not a new one for each caller.
    EXPECT_EQ(manager, QueryHostInterface<IClassesManager>());
    EXPECT_EQ(1, manager->AddRef());
    EXPECT_EQ(0, manager->Release());
    // The count stops at 0 and the object lives on, as the next call shows; releasing it does not
    // destroy it.
    EXPECT_EQ(0, manager->Release());
    EXPECT_EQ(TXString("LW-Worktop-Board"), manager->GetClassName(0));
}

TEST_F(ClassesManagerTest, MissingTable)
{
    // The table is dropped before the manager is made, so the manager has no rows at all; look-ups
    // then give empty names and 0, and creating a class without a name gives -1.
    db().Exec("DROP TABLE classesmanager");
    ClassesManager empty(&host());
    TXStringArray names;
    empty.GetClassNames(names);
    EXPECT_TRUE(names.IsEmpty());
    EXPECT_TRUE(empty.GetClassName(0).IsEmpty());
    EXPECT_EQ(0, empty.GetClass(0));
    EXPECT_EQ(-1, empty.CreateNamedClass("", 0));
}

// The manager outlives every command: a looked-up row left open would keep a read on the catalogue, and
// a later command's drop of a table would find the database locked.
TEST_F(ClassesManagerTest, NoLookUpLeavesARowOpen)
{
    ClassesManager manager(&host());
    const struct {
        const char* call;
        std::function<void()> run;
    } calls[] = {
        {"GetClassName", [&] { manager.GetClassName(117); }},
        {"GetClass", [&] { manager.GetClass(0); }},
        {"ClassExists", [&] { manager.ClassExists(0); }},
        {"CreateClass", [&] { manager.CreateClass(0); }},
        {"CreateNamedClass", [&] { manager.CreateNamedClass("Doors & Drawers", 17); }},
    };
    // The constructor's own reading is checked first, so that a failure below can be put down to
    // the call named in its message.
    EXPECT_FALSE(db().HasRunningStatement()) << "after the names are read";
    for (const auto& c : calls) {
        c.run();
        EXPECT_FALSE(db().HasRunningStatement()) << c.call;
    }
    // Repeats what a later command would do: the drop and the commit succeed only if no read is
    // still open on the catalogue.
    db().Exec("BEGIN");
    db().Exec("DROP TABLE IF EXISTS classesmanager");
    EXPECT_EQ(0, db().Exec("COMMIT"));
}
