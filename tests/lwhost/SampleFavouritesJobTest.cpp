// Every favourite of the sample installation chosen in its own dialog and confirmed with OK, as a user
// does it through lwhost: the favourites of each folder of Favorites/ and the folder's default favourite,
// each dialog reached from a cabinet's main dialog (the front ones from the front editor's Front page). A
// favourite the dialog refuses (an alert on OK, the dialog left open) fails with its name and the alert.

#include "HostFixture.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "SampleJobs.h"

namespace fs = std::filesystem;

namespace {

class SampleFavouritesJobTest : public HostFixture {};

// The front editor's drawing pixel of a point of the 600 x 720 front (x from the left, y up from the
// bottom), as docs/fronts.md tells a script author.
std::string Point(double x, double y)
{
    const double scale = std::min(500 / 600.0, 460 / 720.0);
    return "point 8684 " + std::to_string(std::lround(10 + x * scale)) + " " +
           std::to_string(std::lround(470 - y * scale));
}

// The main dialog's lines that open the detail dialog (its block follows), then its OK.
std::string FromMain(const std::string& lines) { return "palette dblclick\ndialog #11217\n" + lines + "  ok\n"; }

// The front editor opened from the main dialog, a segment pointed at and its dialog opened from the Front page.
std::string FromFrontPage(double x, double y, int button)
{
    return FromMain("  click 9539\n") + "dialog #11197\n  " + Point(x, y) + "\n  tab 8638 1\n  click " +
           std::to_string(button) + "\n  ok\n";
}

struct Family {
    const char* folder;       // below Favorites/
    const char* defaultFile;  // the default favourite beside the folder, or none
    const char* dialog;       // the dialog's template, as a script names it
    int popup;                // its favourites popup
    std::string setUp;        // once, after the cabinet is placed
    std::string open;         // before each favourite: up to the dialog's block
    std::string inDialog = {};  // the dialog's lines before the favourite is chosen (a page of it)
};

const std::vector<Family>& Families()
{
    static const std::string design = "script unitLoadFromPreset Unit 524288 \"lw:LW Resources:Favorites:FrontDesigns:";
    static const std::vector<Family> families = {
        {"Main", "Main.txt", "#11217", 9604, "", "palette dblclick\n"},
        {"Case", "Case.txt", "#11206", 9042, "", FromMain("  click 9542\n")},
        {"Backs", "Back.txt", "#11104", 6680, "", FromMain("  click 9545\n")},
        {"Plinths", "Plinth.txt", "#11233", 10068, "", FromMain("  click 9546\n")},
        {"Scribes", "Scribes.txt", "#11184", 8568, "", FromMain("  check 6932 1\n  click 9540\n")},
        {"FrontDesigns", "FrontDesign.txt", "#11197", 8696, "", FromMain("  click 9539\n")},
        {"FrontDesignPresets", "FrontDesignPreset.txt", "#11200", 8152, "",
         FromMain("  click 9539\n") + "dialog #11197\n  click 8021\n  ok\n"},
        {"Doors", "Door.txt", "#11229", 8695, design + "Kitchen door\"\n", FromFrontPage(300, 360, 7741)},
        // The drawer of "Door over drawer", 200 high at the bottom.
        {"Drawers", "Drawer.txt", "#11141", 7811, design + "Door over drawer\"\n", FromFrontPage(300, 100, 7771)},
        // The door of "Kitchen door" made a blind front on the Front page.
        {"BlindFronts", "BlindFront.txt", "#11252", 8695,
         design + "Kitchen door\"\n" + FromMain("  click 9539\n") + "dialog #11197\n  " + Point(300, 360) +
             "\n  tab 8638 1\n  check 7743 0\n  check 7773 1\n  ok\n",
         FromFrontPage(300, 360, 7774)},
        {"Materials", "Material.txt", "#11228", 9747, "", FromMain("  click 9563\n")},
        {"FinishedShelves", "FinishedShelf.txt", "#11244", 10828, "", FromMain("  check 7695 1\n  click 9541\n")},
        {"DocumentPresets", "DocumentPresets.txt", "#11129", 7602, "", "command DocumentPresets\n"},
        // The profiles of the Frame page, on the door of "Classic frame".
        {"FrameProfile", nullptr, "#11229", 10172, design + "Kitchen door\"\n", FromFrontPage(300, 360, 7741),
         "  select 8695 \"Classic frame\"\n  tab 10739 2\n"},
        // The cutting-list information of a drawn rectangle.
        {"MiscPartMaterials", "MiscPartMaterials.txt", "StuecklisteZuweisenDialog", 18,
         "rectangle Shelf 6000 0 6560 500\n", "palette select Shelf\ncommand CuttingListAssignment\n"},
        // The material dialog's production page, with the unit's first group selected.
        {"Production", nullptr, "#11228", 4238, "", FromMain("  click 9563\n"), "  rows 6768 0\n  tab 9898 3\n"},
        {"FillProfile", nullptr, "#11229", 8521, design + "Kitchen door\"\n", FromFrontPage(300, 360, 7741),
         "  select 8695 \"Classic frame\"\n  tab 10739 2\n"},
    };
    return families;
}

// The favourites' names of a folder of the sample installation (as the popup lists them), then its default.
std::vector<std::string> Favourites(const Family& f)
{
    std::vector<std::string> names;
    const fs::path folder = SampleFile("lindwerk/lw/LW Resources/Favorites") / f.folder;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    if (f.defaultFile && fs::exists(SampleFile("lindwerk/lw/LW Resources/Favorites") / f.defaultFile))
        names.push_back("Default Favorite");
    return names;
}

std::string Script(const Family& f, const std::vector<std::string>& names)
{
    std::ostringstream s;
    s << "place \"LW KM PIO\" 0 0 0 Unit\npalette select Unit\n"
      << FromMain("  select 9604 \"Base unit\"\n  set 7042 600\n  set 9012 720\n") << f.setUp;
    for (const std::string& name : names)
        s << f.open << "dialog " << f.dialog << "\n" << f.inDialog << "  select " << f.popup << " \"" << name << "\"\n  ok\n";
    return s.str();
}

// What the transcript tells of the favourite chosen in the popup: empty when its dialog ended with OK and
// no alert came on the way; else the alerts, the dialogs it opened and how it ended. The dialogs its OK
// opens (the material question of a favourite of other board thicknesses) are answered as proposed.
std::string Refusal(const std::string& log, int popup, const std::string& name, size_t& from)
{
    const std::string choice = "  select " + std::to_string(popup) + " \"" + name + "\"";
    const size_t at = log.find(choice, from);
    if (at == std::string::npos)
        return "not chosen in the transcript";
    std::istringstream lines(log.substr(at));
    std::string line, told;
    bool alert = false;
    int depth = 0;
    size_t read = at;
    while (std::getline(lines, line)) {
        read += line.size() + 1;
        if (line.rfind("dialog ", 0) == 0) {
            ++depth;
            told += line + "\n";
        } else if (line.rfind("alert [", 0) == 0) {
            alert = true;
            told += line + "\n";
        } else if (line.rfind("  ended: ", 0) == 0 && depth-- == 0) {
            from = read;
            if (!alert && line == "  ended: 1 (OK)")
                return std::string();
            return told + line;
        }
    }
    return told + "the dialog never ended";
}

TEST_F(SampleFavouritesJobTest, EveryFavouriteOfTheSampleIsTakenByItsDialogOnOk)
{
    HostOptions check = SampleJob(userDir() / "user");
    check.commands = {"CheckProgramFolders"};
    check.uiDefault = "ok";
    std::ostringstream checkOut, checkErr;
    ASSERT_EQ(RunHostJobApart(check, checkOut, checkErr), 0) << checkErr.str();

    size_t chosen = 0;
    for (const Family& f : Families()) {
        SCOPED_TRACE(f.folder);
        const std::vector<std::string> names = Favourites(f);
        ASSERT_FALSE(names.empty());
        const fs::path script = userDir() / (std::string(f.folder) + ".uiscript");
        WriteFileBytes(script, Script(f, names));
        HostOptions options = SampleJob(userDir() / "user");
        options.actions = {ModuleAction::kLoad};
        options.uiScript = script.string();
        options.uiDefault = "ok";
        options.uiLog = (userDir() / (std::string(f.folder) + ".log")).string();
        std::ostringstream out, err;
        const int status = RunHostJobApart(options, out, err);
        const std::string log = ReadFileBytes(options.uiLog);
        EXPECT_EQ(0, status) << err.str();
        size_t from = 0;
        for (const std::string& name : names) {
            EXPECT_EQ("", Refusal(log, f.popup, name, from)) << f.folder << ": \"" << name << "\"";
            ++chosen;
        }
    }
    EXPECT_GE(chosen, 40u) << "the sample's favourites";
}

}  // namespace
