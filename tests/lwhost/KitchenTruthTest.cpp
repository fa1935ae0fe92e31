// The road on the sample kitchen run twice on the same drawing, through lwhost as a user runs it: the
// kitchen drawn by data/Drawings/Kitchen.uiscript, then the cutting list, boards list, edge lists, costing,
// parts export and NC programs of its drawing, and the same again after every object is regenerated, write
// the same bytes. (The outputs held against the drawing's boards: tests/workshop/KitchenTruthTest.cpp.)

#include "HostFixture.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "RoadOutputs.h"
#include "SampleJobs.h"

namespace fs = std::filesystem;
using namespace road;

namespace {

const char* const kPartsFile = "Kitchen parts.csv";

class KitchenTruthTest : public HostFixture {
protected:
    fs::path user() const { return userDir() / "road"; }

    ::testing::AssertionResult Job(HostOptions o, const std::string& what)
    {
        o.uiLog = (userDir() / (what + ".log")).string();
        std::ostringstream out, err;
        if (RunHostJobApart(o, out, err) != 0)
            return ::testing::AssertionFailure() << what << " failed:\n" << err.str() << out.str()
                                                 << ReadFileBytes(o.uiLog);
        return ::testing::AssertionSuccess();
    }

    std::string Dump(const fs::path& drawing)
    {
        HostOptions o = SampleJob(user());
        o.openDrawing = drawing.string();
        o.dumpDrawing = (userDir() / "dump.txt").string();
        EXPECT_TRUE(Job(o, "dump"));
        return ReadFileBytes(o.dumpDrawing);
    }

    // The kitchen as the road starts from it. A kitchen drawn without catalogue boards first takes the
    // sample's material set (data/KitchenMaterials.uiscript), so that its lists name articles.
    fs::path MakeKitchen()
    {
        const fs::path kitchen = userDir() / "Kitchen.lwd";
        EXPECT_TRUE(MakeSampleKitchen(user(), kitchen));
        bool articles = true;
        for (const Board& b : BoardsOfDump(Dump(kitchen)))
            articles = articles && !b.article.empty();
        if (articles)
            return kitchen;
        const fs::path materials = userDir() / "KitchenMaterials.lwd";
        HostOptions o = SampleJob(user());
        o.openDrawing = kitchen.string();
        o.commands = {"MaterialExchange"};
        o.uiScript = SampleFile("KitchenMaterials.uiscript").string();
        o.saveDrawing = materials.string();
        EXPECT_TRUE(Job(o, "materials"));
        return materials;
    }

    // The lists, costing and parts export of the drawing, every file into `out`; with `nc`, also the NC
    // export of its part layout (data/PartLayout.uiscript, NCExportUnits.uiscript) into out/NC.
    void RunRoad(const fs::path& drawing, const fs::path& out, bool nc = false)
    {
        const struct {
            const char* script;
            std::vector<std::string> commands;
        } lists[] = {{"CuttingList.uiscript", {"CuttingList"}},
                     {"BoardsList.uiscript", {"BoardsList"}},
                     {"EdgeLists.uiscript", {"EdgeSingleList", "EdgeTotalList"}}};
        for (const auto& list : lists) {
            HostOptions o = SampleJob(user());
            o.openDrawing = drawing.string();
            o.commands = list.commands;
            o.uiScript = SampleFile(list.script).string();
            o.exportWorksheets = out.string();
            ASSERT_TRUE(Job(o, list.script));
        }
        HostOptions costing = SampleJob(user());
        costing.openDrawing = drawing.string();
        costing.actions = {ModuleAction::kLoad};
        costing.uiScript = SampleFile("Costing.uiscript").string();
        costing.exportWorksheets = out.string();
        ASSERT_TRUE(Job(costing, "costing"));
        HostOptions parts = SampleJob(user());
        parts.openDrawing = drawing.string();
        parts.commands = {"CuttingListExport"};
        parts.uiScript = SampleFile("PartsExport.uiscript").string();
        ASSERT_TRUE(Job(parts, "parts"));
        fs::copy_file(user() / kPartsFile, out / kPartsFile, fs::copy_options::overwrite_existing);
        if (!nc)
            return;
        HostOptions layout = SampleJob(user());
        layout.openDrawing = drawing.string();
        layout.commands = {"PartLayout"};
        layout.uiScript = SampleFile("PartLayout.uiscript").string();
        layout.saveDrawing = (userDir() / "Kitchen-parts.lwd").string();
        ASSERT_TRUE(Job(layout, "layout"));
        fs::remove_all(user() / "NC");
        fs::create_directories(user() / "NC");
        HostOptions export_ = SampleJob(user());
        export_.openDrawing = layout.saveDrawing;
        export_.commands = {"NCExport"};
        export_.uiScript = SampleFile("NCExportUnits.uiscript").string();
        ASSERT_TRUE(Job(export_, "nc"));
        fs::copy(user() / "NC", out / "NC", fs::copy_options::recursive);
    }
};

// Reopening the drawing, regenerating every object of it ("reset all", saved) and running the road again
// (with the NC export) writes the same files, byte for byte. The lists show the day they were made; a
// second run on another day may differ in that cell only.
TEST_F(KitchenTruthTest, TheRoadRunTwiceOnTheDrawingWritesTheSameBytes)
{
    const fs::path kitchen = MakeKitchen();
    const fs::path first = userDir() / "First", second = userDir() / "Second";
    RunRoad(kitchen, first, true);
    if (HasFatalFailure())
        return;
    const fs::path regenerated = userDir() / "Kitchen-regenerated.lwd";
    {
        const fs::path script = userDir() / "regenerate.uiscript";
        WriteFileBytes(script, "reset all\n");
        HostOptions o = SampleJob(user());
        o.openDrawing = kitchen.string();
        o.actions = {ModuleAction::kLoad};
        o.uiScript = script.string();
        o.saveDrawing = regenerated.string();
        ASSERT_TRUE(Job(o, "regenerate"));
    }
    RunRoad(regenerated, second, true);
    if (HasFatalFailure())
        return;
    std::map<std::string, std::string> a, b;
    for (const auto& [folder, files] : {std::pair{first, &a}, std::pair{second, &b}})
        for (const auto& entry : fs::recursive_directory_iterator(folder))
            if (entry.is_regular_file())
                (*files)[fs::relative(entry.path(), folder).generic_string()] = ReadFileBytes(entry.path());
    ASSERT_FALSE(a.empty());
    EXPECT_TRUE(std::any_of(a.begin(), a.end(), [](const auto& f) { return f.first.rfind("NC/", 0) == 0; }))
        << "the NC export wrote nothing";
    std::vector<std::string> names, otherNames;
    for (const auto& [name, bytes] : a)
        names.push_back(name);
    for (const auto& [name, bytes] : b)
        otherNames.push_back(name);
    EXPECT_EQ(names, otherNames);
    for (const auto& [name, bytes] : a) {
        if (!b.count(name))
            continue;
        if (bytes == b[name])
            continue;
        const fs::path file(name);
        const std::string csv = (file.parent_path() / file.stem()).generic_string() + ".csv";
        if (file.extension() == ".csv")
            EXPECT_EQ(WithoutDates(bytes), WithoutDates(b[name])) << name << " differs between the runs";
        else
            EXPECT_TRUE(file.extension() == ".xlsx" && a.count(csv) && a[csv] != b[csv])
                << name << " differs between the runs while its sheet shows the same";
    }
}

}  // namespace
