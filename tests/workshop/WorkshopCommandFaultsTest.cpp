// The rule CommandKeeps on a copy of the sample kitchen's road as both its Before/ and its outputs after a
// command: the same outputs hold it; what a fault changes of a cabinet (its position number, its identifier, a
// fitting of its list) fails it, named with the command, unless that command changes it; a command that refused
// changes nothing of the one cabinet it names.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "KitchenRoad.h"
#include "RoadOutputs.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

namespace {

const char* const kKitchen = "Kitchen";

// A road copy after the command (its "# command:" line and script), its Before/ a copy of the same road, and
// the command's part of the UI transcript.
void CopyWithCommand(const fs::path& to, const std::string& command, const std::string& transcript = "")
{
    const fs::path road = road::FixtureFolder(kKitchen);
    workshop::CopyRoad(road, to, kKitchen);
    workshop::CopyRoad(road, to / "Before", kKitchen);
    fs::create_directories(to / "Road");
    WriteFileBytes(to / "Road" / "Commands.uiscript",
                   "# command: " + command + "\npalette select Base-1\ncommand EditUnit\npalette select all\n");
    WriteFileBytes(to / "Road" / "12-Commands-ui.txt", "palette select Base-1\n" + transcript);
}

// The dump's carcass record of the cabinet, its payload's bytes from `at` (a text field) replaced.
void ReplaceCarcassText(const fs::path& folder, const std::string& cabinet, size_t at, const std::string& text)
{
    const fs::path file = folder / (std::string(kKitchen) + "-dump.txt");
    std::string dump = ReadFileBytes(file);
    const std::string hex = HexBytes(cabinet);
    for (size_t line = dump.find("record=BOXX/"); line != std::string::npos; line = dump.find("record=BOXX/", line + 1)) {
        const size_t payload = dump.find("payload=", line) + 8;
        if (dump.compare(payload + 108, hex.size(), hex) != 0)
            continue;
        const std::string bytes = HexBytes(text) + "00";
        dump.replace(payload + 2 * at, bytes.size(), bytes);
        WriteFileBytes(file, dump);
        return;
    }
    FAIL() << "no carcass record of " << cabinet;
}

std::set<std::string> Findings(const fs::path& folder)
{
    return workshop::FindingTexts(workshop::CommandRules(), workshop::Workshop::Read(folder, kKitchen, SourceDir() / "data"),
                                  "CommandKeeps");
}

bool Names(const std::set<std::string>& findings, const std::string& start, const std::string& text)
{
    for (const std::string& f : findings)
        if (f.rfind(start, 0) == 0 && f.find(text) != std::string::npos)
            return true;
    return false;
}

// Base 1's fittings list with one article's count changed, as a command that lost or doubled it would leave it.
void ChangeListedCount(const fs::path& folder, const std::string& row, const std::string& changed)
{
    const fs::path file = folder / "Lists" / "Cabinets" / "List (Functional Hardware) - Base 1.csv";
    std::string list = ReadFileBytes(file);
    const size_t at = list.find(row);
    ASSERT_NE(std::string::npos, at) << "no row " << row;
    list.replace(at, row.size(), changed);
    WriteFileBytes(file, list);
}

// Base 1's lock case LC-1 drawn as a knob in the dump, as a change that lost the lock's symbol would leave it.
void DropTheLockCase(const fs::path& folder)
{
    const fs::path dump = folder / (std::string(kKitchen) + "-dump.txt");
    std::string text = ReadFileBytes(dump);
    const std::string lock = "definition=\"LC-1-SYM\"";
    const size_t at = text.find(lock);
    ASSERT_NE(std::string::npos, at);
    text.replace(at, lock.size(), "definition=\"Knob-25\"");
    WriteFileBytes(dump, text);
}

}  // namespace

TEST(WorkshopCommandFaultsTest, TheSameOutputsHoldItAndAFaultIsNamedWithItsCommand)
{
    TempFolder same;
    CopyWithCommand(same.path(), "EditUnit unchanged\tBase 1");
    EXPECT_EQ(std::set<std::string>(), Findings(same.path()));

    // The main dialog confirmed without a change erased the position number; a copy's command gave a second
    // cabinet the first one's identifier.
    TempFolder position;
    CopyWithCommand(position.path(), "EditUnit unchanged\tBase 1");
    ReplaceCarcassText(position.path(), "Base 1", 231, "");
    EXPECT_TRUE(Names(Findings(position.path()), "Base 1, , position number", "was \"1\", is \"\" after EditUnit unchanged"));

    TempFolder identifier;
    CopyWithCommand(identifier.path(), "EditUnit unchanged\tBase 1");
    ReplaceCarcassText(identifier.path(), "Drawers", 461, "{SHARED}");
    ReplaceCarcassText(identifier.path(), "Sink", 461, "{SHARED}");
    const std::set<std::string> shared = Findings(identifier.path());
    EXPECT_TRUE(Names(shared, "Sink, , identifier", "{SHARED} shared by Drawers, Sink")) << shared.size();
    EXPECT_TRUE(Names(shared, "Drawers, , identifier", "after the commands on other cabinets"));
}

TEST(WorkshopCommandFaultsTest, AFittingTheCommandChangesIsItsOwnAndARefusedCommandChangesNothing)
{
    // Base 1's two hinges made three: a fault of a handle's change; the gaps' change may give a door another
    // hinge; refused, the gaps' change may not. A command on several cabinets that names the one it refused
    // refused that one only.
    const char* const tooSmall = "alert [inform] The segment 'Drawer' gives a framed drawer front too small.\n";
    const struct {
        const char* command;
        std::string transcript;
        bool found;
        const char* refusal;  // the refusal named with Base 1's change
    } cases[] = {
        {"ChangeFronts Handle\tBase 1", "", true, nullptr},
        {"ChangeFronts Gap\tBase 1", "", false, nullptr},
        {"ChangeFronts Gap\tBase 1", "alert [stop] The front design code is corrupted.\n", true,
         "(refused: The front design code is corrupted.)"},
        {"ChangeFronts Gap\tBase 1\tSink", std::string(tooSmall) + "alert [inform] Sink keeps its fronts as they were.\n",
         false, nullptr},
        {"ChangeFronts Gap\tSink\tBase 1", std::string(tooSmall) + "alert [inform] Base 1 keeps its fronts as they were.\n",
         true, "(refused: The segment 'Drawer' gives a framed drawer front too small.)"},
        // Refused over two cabinets without naming one: the refusal may have been the other's.
        {"ChangeFronts Gap\tBase 1\tSink", "alert [stop] The front design code is corrupted.\n", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + (c.transcript.empty() ? "" : " refused"));
        TempFolder copy;
        CopyWithCommand(copy.path(), c.command, c.transcript);
        ChangeListedCount(copy.path(), "Hinge 110 degrees,Nordbeschlag,Base 1,2,", "Hinge 110 degrees,Nordbeschlag,Base 1,3,");
        const std::set<std::string> findings = Findings(copy.path());
        EXPECT_EQ(c.found, Names(findings, "Base 1, , fittings list NB-HI110", "was 2, is 3 after ")) << findings.size();
        if (c.refusal) {
            EXPECT_TRUE(Names(findings, "Base 1, ", c.refusal));
        }
    }
}

TEST(WorkshopCommandFaultsTest, AHandleGivenToALockedDoorKeepsTheLockDrawnWhileListed)
{
    // Base 1's door holds the lock LC-1 in its handle's place: the handle's change may take the lock, but the
    // drawing and the list must agree on it.
    TempFolder copy;
    CopyWithCommand(copy.path(), "ChangeFronts Handle\tBase 1");
    EXPECT_EQ(std::set<std::string>(), Findings(copy.path()));
    DropTheLockCase(copy.path());
    EXPECT_TRUE(Names(Findings(copy.path()), "Base 1, ", "counts 1 of the lock's LC-1, the drawing places 0 after ChangeFronts Handle"));
}

TEST(WorkshopCommandFaultsTest, ALockIsDrawnAsItsListBillsIt)
{
    // The sample's Base 1 lock LC-1, drawn and listed; a lock billed but not drawn, or a rod billed that no
    // extrusion draws, fails the rule with the part.
    const auto lockFindings = [](const fs::path& folder) {
        return workshop::FindingTexts(workshop::CommandRules(),
                                      workshop::Workshop::Read(folder, kKitchen, SourceDir() / "data"), "LockDrawnAsListed");
    };
    TempFolder same;
    CopyWithCommand(same.path(), "EditUnit unchanged\tBase 1");
    EXPECT_EQ(std::set<std::string>(), lockFindings(same.path()));

    TempFolder undrawn;
    CopyWithCommand(undrawn.path(), "EditUnit unchanged\tBase 1");
    DropTheLockCase(undrawn.path());
    EXPECT_TRUE(Names(lockFindings(undrawn.path()), "Base 1, lock", "counts 1 of the lock's LC-1, the drawing places 0"));

    TempFolder rod;
    CopyWithCommand(rod.path(), "EditUnit unchanged\tBase 1");
    ChangeListedCount(rod.path(), "RC-LC1,", "RC-LS1,");
    const std::set<std::string> rods = lockFindings(rod.path());
    EXPECT_TRUE(Names(rods, "Base 1, lock", "counts 1 lock rods, the drawing draws 0")) << rods.size();
    EXPECT_TRUE(Names(rods, "Base 1, lock", "counts 0 of the lock's LC-1, the drawing places 1"));
}
