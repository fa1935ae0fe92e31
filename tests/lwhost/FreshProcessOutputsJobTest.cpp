// A drawing changed in one lwhost process, as a user changes it, and the documents made right after in that
// same process (every list, the costing and the instructions of "Create All Documents", and the parts
// export) are the documents a fresh process makes from the drawing saved: byte for byte, whatever the change
// was. Each change runs in a process of its own, and its fresh process after it in the same user folder
// (the catalogue as the change left it); the changes run side by side.

#include "HostFixture.h"

#include <sys/wait.h>

#include <ctime>
#include <future>
#include <sstream>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

// Every document of the sample kitchen in one run, the list templates already in the drawing, then the parts
// export.
const char* const kDocuments =
    "command AllDocuments\n"
    "palette select all\n"
    "dialog AVUnterlagenDialog\n"
    "  set 11 \"Kitchen\"\n"
    "  check 41 0\n"
    "  select 35 \"Standard\"\n"
    "  select 38 \"Standard\"\n"
    "  ok\n"
    "command CuttingListExport\n"
    "dialog #11159\n"
    "  select 7994 \"Parts CSV\"\n"
    "  select 7996 \"Job Item No.\"\n"
    "  click 7315\n"
    "  ok\n"
    "file \"Kitchen parts.csv\"\n";

const char* const kWiderSink =
    "palette select Sink\n"
    "palette dblclick\n"
    "dialog #11217\n"
    "  set 7042 1100\n"
    "  ok\n";

struct Change {
    const char* name;
    std::string script;
    // A document of the changed process that shows the change landed: it holds the text, or (present
    // false) no longer does.
    const char* document;
    const char* text;
    bool present = true;
};

const char* const kUnits = "List (Unit) - Kitchen.csv";

std::vector<Change> Changes()
{
    return {
        {"width", kWiderSink, kUnits, "Sink,1100,"},
        {"material",
         "palette select Base-1\n"
         "command MaterialExchange\n"
         "dialog MaterialTauschenDialog\n"
         "  select 13 \"Oak\"\n"
         "  ok\n",
         "List (Cutting List) - Kitchen.csv", "Oak veneered 19 mm,2,720.0,552.0,19.0"},
        {"front",
         "palette select Base-1\n"
         "palette dblclick\n"
         "dialog #11217\n"
         "  click 9539\n"
         "  ok\n"
         "dialog #11197\n"
         "  select 8696 \"Kitchen double door\"\n"
         "  ok\n",
         kUnits, "Base 1,600,720,560,1,'-,X,'-,'-,'-,0,0,0,2,"},
        {"fitting",
         "palette select Base-1\n"
         "palette dblclick\n"
         "dialog #11217\n"
         "  check 7695 1\n"
         "  click 9541\n"
         "  ok\n"
         "dialog #11244\n"
         "  click 6853\n"
         "  ok\n"
         "dialog \"Fittings...\"\n"
         "  select 11 \"Sliders\"\n"
         "  select 15 0\n"
         "  set 21 2\n"
         "  click 18\n"
         "  ok\n",
         "List (Functional Hardware) - Kitchen.csv", "NB-SL450,Concealed runner 450,Nordbeschlag,Base 1,2,"},
        {"reset", "reset Sink\n", kUnits, "Sink,1000,"},
        {"placed",
         "place \"LW KM PIO\" 7000 0 0 Added\n"
         "palette select Added\n"
         "palette dblclick\n"
         "dialog #11217\n"
         "  select 9604 \"Base unit\"\n"
         "  set 10473 \"Added\"\n"
         "  set 7042 500\n"
         "  ok\n",
         kUnits, "Added,500,"},
        {"rename",
         "palette select Sink\n"
         "palette dblclick\n"
         "dialog #11217\n"
         "  set 10473 \"Sink left\"\n"
         "  ok\n",
         kUnits, "Sink left,1000,"},
        {"price",
         "command ArticleImport\n"
         "file \"price.csv\"\n"
         "dialog \"Import Materials...\"\n"
         "  click 16\n"
         "  check 30 1\n"
         "  select 23 \"Update price\"\n"
         "  ok\n",
         "Costing (Material) - Kitchen.csv", "99.5"},
        {"deleted", "delete Drawers\n", kUnits, ",Drawers,800,", false},
        {"undone", kWiderSink + std::string("undo\n"), kUnits, "Sink,1000,"},
        {"redone", kWiderSink + std::string("undo\nredo\n"), kUnits, "Sink,1100,"},
    };
}

// The end of a report, where lwhost says what failed.
std::string Tail(const std::string& report) { return report.size() > 2000 ? report.substr(report.size() - 2000) : report; }

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// lwhost on the sample installation; its report goes to `report`. Answers its exit code.
int Lwhost(const fs::path& user, const fs::path& open, const fs::path& script, const fs::path& worksheets,
           const fs::path& save, const fs::path& report)
{
    std::string line = Quoted(LW_LWHOST_PATH) + " --plugin " + Quoted(LW_PLUGIN_PATH) + " --program-folder " +
                       Quoted(LW_DATA_FOLDER) + " --user-folder " + Quoted(user) + " --action 1 --ui-script " +
                       Quoted(script);
    if (!open.empty())
        line += " --open " + Quoted(open);
    if (!worksheets.empty())
        line += " --export-worksheets " + Quoted(worksheets);
    if (!save.empty())
        line += " --save " + Quoted(save);
    line += " >" + Quoted(report) + " 2>&1";
    const int status = std::system(line.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The documents of a folder by name.
std::map<std::string, std::string> Documents(const fs::path& folder)
{
    std::map<std::string, std::string> documents;
    if (fs::exists(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            documents[entry.path().filename().string()] = ReadFileBytes(entry.path());
    return documents;
}

// The first line in which two texts differ, both ways, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b)
{
    std::istringstream x(a), y(b);
    std::string p, q;
    for (int line = 1;; ++line) {
        const bool more = bool(std::getline(x, p)), other = bool(std::getline(y, q));
        if (!more && !other)
            return "(same lines)";
        if (!more || !other || p != q)
            return "line " + std::to_string(line) + ":\n  one process: " + (more ? p : "(none)") +
                   "\n  fresh:       " + (other ? q : "(none)");
    }
}

class FreshProcessOutputsJobTest : public HostFixture {};

TEST_F(FreshProcessOutputsJobTest, EveryDocumentAfterAChangeIsTheOneAFreshProcessMakesOfTheSavedDrawing)
{
    // The lists' headers carry the day: a run across midnight cannot compare them.
    const auto today = [] { const std::time_t now = std::time(nullptr); return std::localtime(&now)->tm_yday; };
    const int startDay = today();
    const fs::path base = userDir() / "base";
    fs::create_directories(base);
    // The sample kitchen, then its documents once, which brings the list templates into the drawing.
    const fs::path kitchen = base / "Kitchen.lwd", withTemplates = base / "Kitchen-templates.lwd";
    const fs::path user = base / "user";
    ASSERT_EQ(0, Lwhost(user, {}, SampleFile("Drawings/Kitchen.uiscript"), {}, kitchen, base / "kitchen.txt"))
        << ReadFileBytes(base / "kitchen.txt");
    WriteFileBytes(base / "templates.uiscript", ReadFileBytes(SampleFile("AllDocuments.uiscript")).insert(0, "command AllDocuments\n"));
    ASSERT_EQ(0, Lwhost(user, kitchen, base / "templates.uiscript", {}, withTemplates, base / "templates.txt"))
        << ReadFileBytes(base / "templates.txt");
    WriteFileBytes(base / "documents.uiscript", kDocuments);
    WriteFileBytes(user / "price.csv", "SP-W19;99.5\r\n");

    const std::vector<Change> changes = Changes();
    std::vector<std::future<std::string>> runs;
    for (const Change& change : changes) {
        const fs::path work = userDir() / change.name;
        fs::create_directories(work);
        fs::copy(user, work / "user", fs::copy_options::recursive);
        WriteFileBytes(work / "one.uiscript", change.script + kDocuments);
        runs.push_back(std::async(std::launch::async, [work, &base, &withTemplates]() -> std::string {
            const fs::path changed = work / "Changed.lwd";
            if (Lwhost(work / "user", withTemplates, work / "one.uiscript", work / "one", changed, work / "one.txt") != 0)
                return "the change failed:\n" + Tail(ReadFileBytes(work / "one.txt"));
            fs::rename(work / "user" / "Kitchen parts.csv", work / "one" / "Kitchen parts.csv");
            if (Lwhost(work / "user", changed, base / "documents.uiscript", work / "fresh", {}, work / "fresh.txt") != 0)
                return "the fresh process failed:\n" + Tail(ReadFileBytes(work / "fresh.txt"));
            fs::rename(work / "user" / "Kitchen parts.csv", work / "fresh" / "Kitchen parts.csv");
            return {};
        }));
    }
    for (auto& run : runs)
        run.wait();
    if (today() != startDay)
        GTEST_SKIP() << "the day changed during the run; the lists' headers differ by their date";
    for (size_t i = 0; i < changes.size(); ++i) {
        const Change& change = changes[i];
        SCOPED_TRACE(change.name);
        const std::string failed = runs[i].get();
        ASSERT_EQ("", failed);
        const fs::path work = userDir() / change.name;
        const auto one = Documents(work / "one"), fresh = Documents(work / "fresh");
        // 13 documents as worksheets and .csv, the two template copies, the parts export.
        EXPECT_EQ(41u, one.size());
        ASSERT_TRUE(one.count(change.document)) << change.document;
        EXPECT_EQ(change.present, one.at(change.document).find(change.text) != std::string::npos)
            << change.text << " in " << change.document << ":\n" << one.at(change.document);
        for (const auto& [name, bytes] : one) {
            const auto other = fresh.find(name);
            if (other == fresh.end()) {
                ADD_FAILURE() << name << ": the fresh process made none";
                continue;
            }
            EXPECT_TRUE(bytes == other->second) << name << " differs, " << FirstDifference(bytes, other->second);
        }
        EXPECT_EQ(one.size(), fresh.size());
    }
}

}  // namespace
