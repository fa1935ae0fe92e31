// The rule of the commands a user runs on a drawn kitchen (scripts/kitchen-gen's "# commands" part of a
// drawing script): each keeps what it does not change. The road keeps the drawing and its lists before the
// commands in Before/; each command's line "# command: WHAT<TAB>CABINET..." in Road/Commands.uiscript names
// what it changes, and every cabinet's position, identifier, size, fronts, fittings and unit-list row after
// the commands are held against those before, but for what the commands on it change. A command that refuses
// (its alert, or its dialog left open, in its part of the UI transcript) changes nothing; one over several
// cabinets may have refused only one of them.

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "HostFixture.h"
#include "RoadOutputs.h"
#include "WorkshopCheck.h"

namespace fs = std::filesystem;

namespace workshop {

namespace {

// What a command may change of the cabinets it names.
enum Change : unsigned {
    kNothing = 0,
    kSize = 1,         // width, height, depth and the unit list's sizes
    kHingeCount = 2,   // how many hinges and plates (a front's height changed)
    kHandles = 4,      // the handles, and a lock in a handle's place
    kFittings = 8,     // every fitting of the fronts
    kFrontKinds = 16,  // the fronts' boards and kinds (not whether the cabinet has doors and drawers)
    kFronts = 32,      // the fronts themselves: a new front design
};

struct Command {
    std::string what;
    std::vector<std::string> cabinets;  // the cabinets it changes; a copy: the original, then the copy
    bool refused = false;
    bool savedFavourite = false;  // its favourite's save dialog opened
    std::string message;
    // The cabinets a command of several refused by name ("Base 1 keeps its fronts as they were"), the others
    // changed. Change Front refuses a front per cabinet: a refusal over several cabinets that names none may
    // have been another's, and holds only a command on one.
    std::set<std::string> kept;
    bool Refused(const std::string& cabinet) const
    {
        return refused && (kept.empty() ? cabinets.size() < 2 : kept.count(cabinet) > 0);
    }
};

// A value typed on a page ("Value <page> <value> within|beyond"): one beyond its range is refused.
bool IsValue(const Command& c) { return c.what.rfind("Value ", 0) == 0; }
bool IsBeyond(const Command& c)
{
    return IsValue(c) && c.what.size() > 7 && c.what.compare(c.what.size() - 7, 7, " beyond") == 0;
}

unsigned ChangesOf(const Command& c, const std::string& cabinet)
{
    if (c.Refused(cabinet))
        return kNothing;
    // A value taken may change anything of the units it reaches; the other rules judge what was built.
    if (IsValue(c))
        return ~0u;
    static const std::map<std::string, unsigned> changes = {
        {"EditUnit unchanged", kNothing},
        {"EditUnit changed", kSize | kHingeCount},
        {"Copy", kNothing},
        {"Copy changed-all", kSize | kHingeCount},
        {"ChangeFronts Opening", kNothing},
        {"ChangeFronts Board", kFrontKinds},
        {"ChangeFronts Gap", kHingeCount},
        {"ChangeFronts Handle", kHandles},
        {"ChangeFronts Type", kHingeCount | kHandles | kFittings | kFrontKinds},
        {"ChangeFronts Frame", kHingeCount | kHandles | kFittings | kFrontKinds},
        {"ExchangeFrontDesign", kHingeCount | kHandles | kFittings | kFrontKinds | kFronts},
    };
    const auto found = changes.find(c.what);
    return found == changes.end() ? ~0u : found->second;
}

std::vector<std::string> Split(const std::string& text, char by)
{
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, by);)
        parts.push_back(part);
    return parts;
}

// The commands of the road's Commands.uiscript with whether each refused, from its part of the step's UI
// transcript (the parts begin where a command's script begins: its first "palette select" or "duplicate").
std::vector<Command> ReadCommands(const fs::path& folder)
{
    std::vector<Command> commands;
    std::vector<std::string> firsts;
    std::istringstream script(ReadFileBytes(folder / "Road" / "Commands.uiscript"));
    bool opened = false;
    for (std::string line; std::getline(script, line);) {
        if (line.rfind("# command: ", 0) == 0) {
            const std::vector<std::string> words = Split(line.substr(11), '\t');
            if (words.empty())
                continue;
            Command c;
            c.what = words[0];
            c.cabinets.assign(words.begin() + 1, words.end());
            commands.push_back(c);
            opened = true;
        } else if (opened && !line.empty() && line[0] != '#' && line[0] != ' ') {
            firsts.push_back(line);
            opened = false;
        }
    }
    fs::path transcript;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder / "Road", error))
        if (entry.path().filename().string().size() > 15 &&
            entry.path().filename().string().find("-Commands-ui.txt") != std::string::npos)
            transcript = entry.path();
    std::istringstream ui(transcript.empty() ? std::string() : ReadFileBytes(transcript));
    int current = -1;
    for (std::string line; std::getline(ui, line);) {
        if (current + 1 < int(firsts.size()) && line == firsts[size_t(current + 1)]) {
            ++current;
            continue;
        }
        if (current < 0)
            continue;
        Command& c = commands[size_t(current)];
        if (line.rfind("dialog MatSaveDialog ", 0) == 0)
            c.savedFavourite = true;
        // A value's question ("The length of drawer profile is incorrect.", answered Back) is its message too.
        const bool alert = line.rfind("alert [stop] ", 0) == 0 || line.rfind("alert [inform] ", 0) == 0 ||
                           (IsValue(c) && line.rfind("alert [", 0) == 0 && line.find("] ") != std::string::npos);
        // The Box page tells why a picked runner keeps the box's length, and goes on: no refusal.
        const bool told = line.find("] The box keeps its length of ") != std::string::npos;
        if (alert)
            for (const std::string& cabinet : c.cabinets)
                if (line.find("] " + cabinet + " keeps its fronts as they were") != std::string::npos)
                    c.kept.insert(cabinet);
        if (((alert && !told) || line == "(the dialog stays open)") && !c.refused) {
            c.refused = true;
            c.message = alert ? line.substr(line.find(']') + 2) : "its dialog stayed open";
        }
    }
    return commands;
}

// A cabinet's carcass record as the dump holds it: its name, job position and identifier.
struct Carcass {
    std::string name, position, identifier;
};

std::string TextAt(const std::string& bytes, size_t at, size_t size)
{
    if (at >= bytes.size())
        return {};
    const std::string field = bytes.substr(at, size);
    return field.substr(0, field.find('\0'));
}

std::vector<Carcass> Carcasses(const fs::path& dump)
{
    std::vector<Carcass> found;
    std::istringstream in(ReadFileBytes(dump));
    for (std::string line; std::getline(in, line);) {
        const size_t record = line.find(" record=BOXX/"), payload = line.find(" payload=");
        if (record == std::string::npos || payload == std::string::npos)
            continue;
        const std::string bytes = road::FromHex(line.substr(payload + 9, line.find(' ', payload + 9) - payload - 9));
        found.push_back({TextAt(bytes, 54, 63), TextAt(bytes, 231, 14), TextAt(bytes, 461, 40)});
    }
    return found;
}

// The unit list's rows by unit (its cells but the number and the name), in the list's order.
std::multimap<std::string, std::map<std::string, std::string>> UnitRows(const fs::path& folder, const std::string& kitchen)
{
    std::multimap<std::string, std::map<std::string, std::string>> rows;
    const road::Table t =
        road::ParseDelimited(ReadFileBytes(folder / "Lists" / ("List (Unit) - " + kitchen + ".csv")), ',');
    const int header = road::FindRow(t, {"No.", "Unit"});
    if (header < 0)
        return rows;
    const road::Row& names = t[size_t(header)];
    for (size_t i = size_t(header) + 1; i < t.size(); ++i) {
        if (road::Cell(t[i], 0).empty() || !std::isdigit(static_cast<unsigned char>(road::Cell(t[i], 0)[0])))
            continue;
        std::map<std::string, std::string> cells;
        for (size_t j = 2; j < names.size(); ++j)
            cells[names[j]] = road::Cell(t[i], j);
        rows.emplace(road::Cell(t[i], 1), cells);
    }
    return rows;
}

// What the rule holds of one cabinet.
struct Kept {
    const Cabinet* cabinet = nullptr;
    Carcass carcass;
    std::map<std::string, std::string> unitRow;
    bool listed = false;  // the unit list has a row for it
};

std::map<std::string, int> Counted(const std::vector<std::string>& names)
{
    std::map<std::string, int> counts;
    for (const std::string& n : names)
        ++counts[n];
    return counts;
}

std::string Describe(const std::map<std::string, int>& counts)
{
    std::string text;
    for (const auto& [name, n] : counts)
        text += (text.empty() ? "" : ", ") + name + (n > 1 ? " x" + std::to_string(n) : "");
    return text.empty() ? "none" : text;
}

// The kitchen's cabinets as the rule holds them, by name in the drawing's order.
std::vector<std::pair<std::string, Kept>> KeptOf(const Workshop& w, const fs::path& folder)
{
    std::vector<std::pair<std::string, Kept>> kept;
    std::vector<Carcass> carcasses = Carcasses(folder / (w.kitchen + "-dump.txt"));
    auto rows = UnitRows(folder, w.kitchen);
    for (const Cabinet& c : w.cabinets) {
        Kept k;
        k.cabinet = &c;
        const auto carcass = std::find_if(carcasses.begin(), carcasses.end(),
                                          [&c](const Carcass& r) { return r.name == c.name; });
        if (carcass != carcasses.end()) {
            k.carcass = *carcass;
            carcasses.erase(carcass);
        }
        const auto row = rows.find(c.name);
        if (row != rows.end()) {
            k.unitRow = row->second;
            k.listed = true;
            rows.erase(row);
        }
        kept.emplace_back(c.name, k);
    }
    return kept;
}

// The catalogue's articles of a kind, by order number and by id: hinges, plates, handles and locks; a lock's
// order number to its id, whose symbol the drawing places as "<id>-SYM".
enum class Kind { kHinge, kPlate, kHandle, kLock, kOther };
struct Articles {
    std::map<Kind, std::set<std::string>> kinds;
    std::map<std::string, std::string> lockIds;  // order number -> id
    std::set<std::string> rodIds;                 // the lock rods': drawn as extrusions, not symbols
};
const Articles& CatalogueArticles(const Workshop& w)
{
    static std::map<std::string, Articles> read;
    Articles& a = read[w.programFolder.string()];
    if (!a.kinds.empty())
        return a;
    const std::vector<std::pair<Kind, const char*>> tables = {
        {Kind::kHinge, "HingesSales"}, {Kind::kPlate, "MountingPlatesSales"}, {Kind::kHandle, "HandlesSales"}, {Kind::kHandle, "HandleProfilesSales"},
        {Kind::kLock, "LocksSales"}, {Kind::kLock, "LockBarrelSales"}, {Kind::kLock, "LockCaseSales"},
        {Kind::kLock, "LockCollarSales"}, {Kind::kLock, "LockKeeperSales"}, {Kind::kLock, "LockKeySales"},
        {Kind::kLock, "LockRodAnchorSales"}, {Kind::kLock, "LockRodGuideSales"}, {Kind::kLock, "LockRodHookSales"},
        {Kind::kLock, "LockRodSales"}};
    std::vector<std::pair<Kind, std::string>> all(tables.begin(), tables.end());
    // Every other fitting of the catalogue: what a handle's change does not touch.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(w.programFolder / "lindwerk/lw/LW Resources/Fittings", error)) {
        const std::string file = entry.path().filename().string();
        const size_t end = file.size() > 9 ? file.size() - 9 : 0;
        if (!end || file.compare(end, 9, "Sales.txt") != 0)
            continue;
        const std::string table = file.substr(0, end + 5);
        if (std::none_of(tables.begin(), tables.end(), [&table](const auto& t) { return table == t.second; }))
            all.emplace_back(Kind::kOther, table);
    }
    for (const auto& [kind, table] : all)
        for (const auto& row : CatalogueRows(w.programFolder, table)) {
            const std::string id = row.count("id") ? row.at("id") : "", number = row.count("supplier_id") ? row.at("supplier_id") : "";
            // A hinge plate's packing comes and goes with its plate.
            const Kind of = kind == Kind::kOther && id.rfind("MI-PP", 0) == 0 ? Kind::kPlate : kind;
            a.kinds[of].insert(id);
            a.kinds[of].insert(number);
            if (kind == Kind::kLock)
                a.lockIds[number] = id;
            if (table == "LockRodSales")
                a.rodIds.insert(id);
        }
    return a;
}

bool IsOfKind(const Workshop& w, Kind kind, const std::string& article)
{
    const auto& kinds = CatalogueArticles(w).kinds;
    return kinds.count(kind) && kinds.at(kind).count(article);
}

bool IsHingeOrPlate(const Workshop& w, const std::string& article)
{
    return IsOfKind(w, Kind::kHinge, article) || IsOfKind(w, Kind::kPlate, article);
}

bool IsHandleOrLock(const Workshop& w, const std::string& article)
{
    return IsOfKind(w, Kind::kHandle, article) || IsOfKind(w, Kind::kLock, article);
}

// A symbol of one of the catalogue's fittings but its handles and locks (a pin, a leveller, a plate).
bool IsCatalogueFitting(const Workshop& w, const std::string& symbol)
{
    return !IsOfKind(w, Kind::kHandle, symbol) &&
           (IsOfKind(w, Kind::kOther, symbol) || IsOfKind(w, Kind::kHinge, symbol) || IsOfKind(w, Kind::kPlate, symbol));
}

// A lock's symbol: "<id>-SYM" of a lock article's id.
bool IsLockSymbol(const Workshop& w, const std::string& symbol)
{
    const size_t end = symbol.size() >= 4 ? symbol.size() - 4 : 0;
    return end && symbol.compare(end, 4, "-SYM") == 0 && IsOfKind(w, Kind::kLock, symbol.substr(0, end));
}

// The symbol definitions of the drawing's handle class (the installation's "Griff").
std::set<std::string> HandleSymbols(const fs::path& dump, const std::string& handleClass)
{
    std::set<std::string> handles;
    std::istringstream in(ReadFileBytes(dump));
    std::map<std::string, std::string> names;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("classes:", 0) == 0) {
            for (const std::string& entry : Split(line.substr(8), ' ')) {
                const size_t eq = entry.find("=\"");
                if (eq != std::string::npos)
                    names[entry.substr(0, eq)] = entry.substr(eq + 2, entry.size() - eq - 3);
            }
            continue;
        }
        const size_t kind = line.find(" symboldef ");
        const size_t cls = line.find(" class=");
        if (kind == std::string::npos || cls == std::string::npos)
            continue;
        const size_t quote = line.find('"', kind);
        const std::string number = line.substr(cls + 7, line.find(' ', cls + 7) - cls - 7);
        if (quote != std::string::npos && names[number] == handleClass)
            handles.insert(line.substr(quote + 1, line.find('"', quote + 1) - quote - 1));
    }
    return handles;
}

// Whether a change of a fitting's count is one the command makes.
bool FittingMayChange(const Workshop& w, unsigned changes, const std::string& article)
{
    if (changes & kFittings)
        return true;
    if ((changes & kHandles) && IsHandleOrLock(w, article))
        return true;
    return false;
}

// The adjustable shelves drawn in a cabinet (the unit list also counts a loose one assigned to it).
int DrawnAdjustableShelves(const Workshop& w, const Cabinet& c)
{
    const auto cls = [&w](const char* key) {
        const auto at = w.classes.find(key);
        return at == w.classes.end() ? std::string() : at->second;
    };
    const std::string shelf = cls("Fachboden"), shelf2 = cls("Fachboden2");
    return int(std::count_if(c.boards.begin(), c.boards.end(), [&](const Board& b) {
        return !b.front && !b.box.Empty() && (b.className == shelf || b.className == shelf2);
    }));
}

void Compare(const Workshop& w, const std::set<std::string>& handles, const std::string& what, const Kept& before,
             const Kept& after, unsigned changes, bool copy, std::vector<Finding>& findings)
{
    const Cabinet& b = *before.cabinet;
    const Cabinet& a = *after.cabinet;
    const auto find = [&](const std::string& row, const std::string& was, const std::string& is) {
        findings.push_back({a.name, "", row, "was " + was + ", is " + is + " after " + what});
    };
    if (!copy && before.carcass.position != after.carcass.position)
        find("position number", "\"" + before.carcass.position + "\"", "\"" + after.carcass.position + "\"");
    if (!copy && before.carcass.identifier != after.carcass.identifier)
        find("identifier", before.carcass.identifier, after.carcass.identifier);
    if (!(changes & kSize) && (b.width != a.width || b.height != a.height || b.depth != a.depth))
        find("size", Number(b.width) + " x " + Number(b.height) + " x " + Number(b.depth),
             Number(a.width) + " x " + Number(a.height) + " x " + Number(a.depth));
    if (!(changes & kFronts)) {
        // A door stays a door and a drawer a drawer, however their kind changes.
        if (!(changes & kFrontKinds) ? b.doors.size() != a.doors.size() : (b.doors.empty() != a.doors.empty()))
            find("doors", std::to_string(b.doors.size()), std::to_string(a.doors.size()));
        if (b.drawers != a.drawers)
            find("drawers", std::to_string(b.drawers), std::to_string(a.drawers));
    }
    if (!(changes & (kFrontKinds | kFronts))) {
        // A handle's change may take a handle strip's board (of the handle class's kind) or give one.
        const std::string handle = ClassOf(w, "Griff");
        const auto counted = [&](const Board& board) {
            return !(changes & kHandles) || handle.empty() || board.className.rfind(handle, 0) != 0;
        };
        std::vector<std::string> classesBefore, classesAfter;
        for (const Board& board : b.boards)
            if (counted(board))
                classesBefore.push_back(board.className);
        for (const Board& board : a.boards)
            if (counted(board))
                classesAfter.push_back(board.className);
        if (Counted(classesBefore) != Counted(classesAfter))
            find("boards by class", Describe(Counted(classesBefore)), Describe(Counted(classesAfter)));
    }
    // The fittings list, article by article, and the fittings the drawing places.
    std::map<std::string, std::pair<int, int>> listed;  // article -> before, after
    std::map<std::string, std::string> descriptions;
    for (const Listed& l : b.listed)
        listed[l.orderNumber].first += l.quantity, descriptions[l.orderNumber] = l.description;
    for (const Listed& l : a.listed)
        listed[l.orderNumber].second += l.quantity, descriptions[l.orderNumber] = l.description;
    for (const auto& [article, counts] : listed) {
        if (counts.first == counts.second || FittingMayChange(w, changes, article))
            continue;
        if ((changes & (kHingeCount | kSize)) && IsHingeOrPlate(w, article) && counts.first > 0 && counts.second > 0)
            continue;
        find("fittings list " + article + " (" + descriptions[article] + ")", std::to_string(counts.first),
             std::to_string(counts.second));
    }
    std::vector<std::string> symbolsBefore, symbolsAfter;
    for (const Fitting& f : b.symbols)
        symbolsBefore.push_back(f.article);
    for (const Fitting& f : a.symbols)
        symbolsAfter.push_back(f.article);
    const std::map<std::string, int> drawnBefore = Counted(symbolsBefore), drawnAfter = Counted(symbolsAfter);
    std::set<std::string> symbols;
    for (const auto& [s, n] : drawnBefore)
        symbols.insert(s);
    for (const auto& [s, n] : drawnAfter)
        symbols.insert(s);
    for (const std::string& s : symbols) {
        const int was = drawnBefore.count(s) ? drawnBefore.at(s) : 0, is = drawnAfter.count(s) ? drawnAfter.at(s) : 0;
        if (was == is || (changes & kFittings))
            continue;
        if ((changes & kHandles) && (handles.count(s) || IsLockSymbol(w, s) || !IsCatalogueFitting(w, s)))
            continue;
        if ((changes & (kHingeCount | kSize)) && was > 0 && is > 0)
            continue;
        find("drawn symbol " + s, std::to_string(was), std::to_string(is));
    }
    // The unit list's row: its sizes only where the command changes them, its fronts where it changes those.
    if (before.listed && after.listed)
        for (const auto& [column, was] : before.unitRow) {
            const auto is = after.unitRow.find(column);
            if (is == after.unitRow.end() || is->second == was)
                continue;
            const bool size = column == "Width" || column == "Height" || column == "Depth";
            if ((size && (changes & kSize)) || (!size && (changes & (kFrontKinds | kFronts))))
                continue;
            // The road's loose shelf is assigned to the kitchen's first cabinet once the commands have run: a copy
            // made before has the original's drawn shelves, not that one.
            if (copy && column == "Adj. shelves" && DrawnAdjustableShelves(w, b) == DrawnAdjustableShelves(w, a))
                continue;
            find("unit list " + column, was, is->second);
        }
}

// Where the fittings list and the drawing disagree on a cabinet's lock: each lock part the list counts
// against its symbols placed, the rods against the rods drawn.
std::set<std::string> LockListedNotDrawn(const Workshop& w, const Cabinet& c)
{
    std::set<std::string> found;
    std::map<std::string, std::pair<int, int>> locks;  // id -> listed, drawn
    for (const Listed& l : c.listed) {
        const auto id = CatalogueArticles(w).lockIds.find(l.orderNumber);
        if (id != CatalogueArticles(w).lockIds.end())
            locks[id->second].first += l.quantity;
    }
    for (const Fitting& f : c.symbols)
        if (IsLockSymbol(w, f.article))
            ++locks[f.article.substr(0, f.article.size() - 4)].second;
    // The rods are drawn as extrusions of their profile: all the cabinet's rods against all it lists.
    int rodsListed = 0;
    for (const std::string& rod : CatalogueArticles(w).rodIds) {
        const auto listed = locks.find(rod);
        if (listed != locks.end()) {
            rodsListed += listed->second.first;
            locks.erase(listed);
        }
    }
    if (rodsListed != c.lockRods)
        found.insert("the fittings list counts " + std::to_string(rodsListed) + " lock rods, the drawing draws " +
                     std::to_string(c.lockRods));
    for (const auto& [id, counts] : locks)
        if (counts.first != counts.second)
            found.insert("the fittings list counts " + std::to_string(counts.first) + " of the lock's " + id +
                         ", the drawing places " + std::to_string(counts.second));
    return found;
}

// Where the fittings list and the drawing disagree on a cabinet's hinges and its lock's parts: the hinges the
// list counts against those the drawing hangs, and the lock's parts.
std::set<std::string> ListedNotDrawn(const Workshop& w, const Cabinet& c)
{
    std::set<std::string> found = LockListedNotDrawn(w, c);
    int listed = 0, drawn = 0;
    for (const Listed& l : c.listed)
        if (IsOfKind(w, Kind::kHinge, l.orderNumber))
            listed += l.quantity;
    for (const Door& d : c.doors)
        drawn += int(d.hinges.size());
    if (listed != drawn)
        found.insert("the fittings list counts " + std::to_string(listed) + " hinges, the drawing hangs " +
                     std::to_string(drawn));
    return found;
}

std::vector<Finding> LocksAsListedAreDrawn(const Workshop& w)
{
    std::vector<Finding> findings;
    for (const Cabinet& c : w.cabinets)
        for (const std::string& text : LockListedNotDrawn(w, c))
            findings.push_back({c.name, "lock", c.listFile, text});
    return findings;
}

// The symbol definitions of the dump.
std::set<std::string> SymbolDefinitions(const fs::path& dump)
{
    std::set<std::string> names;
    std::istringstream in(ReadFileBytes(dump));
    for (std::string line; std::getline(in, line);) {
        const size_t kind = line.find(" symboldef \"");
        if (kind != std::string::npos)
            names.insert(line.substr(kind + 12, line.find('"', kind + 12) - kind - 12));
    }
    return names;
}

std::vector<Finding> CommandsKeepWhatTheyDoNotChange(const Workshop& w)
{
    std::vector<Finding> findings;
    const fs::path beforeFolder = w.folder / "Before";
    if (!fs::exists(beforeFolder / (w.kitchen + "-dump.txt")) || !fs::exists(w.folder / "Road" / "Commands.uiscript"))
        return findings;
    const std::vector<Command> commands = ReadCommands(w.folder);
    const Workshop before = Workshop::Read(beforeFolder, w.kitchen, w.programFolder);
    const auto keptBefore = KeptOf(before, beforeFolder);
    const auto keptAfter = KeptOf(w, w.folder);
    // What the commands change of each cabinet, and the copies with their originals.
    std::map<std::string, unsigned> changes;
    std::map<std::string, std::string> what, copies;
    std::set<std::string> changedAfterTheirCopy;
    for (const Command& c : commands) {
        for (size_t i = 0; i < c.cabinets.size(); ++i) {
            const bool copy = c.what.rfind("Copy", 0) == 0;
            if (copy && i == 1)
                copies[c.cabinets[1]] = c.cabinets[0];
            else
                for (const auto& [copied, original] : copies)
                    if (original == c.cabinets[i])
                        changedAfterTheirCopy.insert(copied);
            changes[c.cabinets[i]] |= ChangesOf(c, c.cabinets[i]);
            std::string& named = what[c.cabinets[i]];
            named += (named.empty() ? "" : ", ") + c.what +
                     (c.Refused(c.cabinets[i]) ? " (refused: " + c.message + ")" : "");
        }
    }
    // A value beyond its range is refused with its message; a value's dialog that stays open says why.
    for (const Command& c : commands) {
        if (c.cabinets.empty() || !IsValue(c))
            continue;
        if (IsBeyond(c) && !c.refused)
            findings.push_back({c.cabinets[0], "", "transcript", c.what + ": taken without a message"});
        if (IsBeyond(c) && c.savedFavourite)
            findings.push_back({c.cabinets[0], "", "transcript", c.what + ": saved as a favourite its OK refuses"});
        else if (c.refused && c.message == "its dialog stayed open")
            findings.push_back({c.cabinets[0], "", "transcript", c.what + ": refused without a message"});
    }
    const auto named = [](const std::vector<std::pair<std::string, Kept>>& kept, const std::string& name) -> const Kept* {
        for (const auto& [n, k] : kept)
            if (n == name)
                return &k;
        return nullptr;
    };
    // The handles: the symbols of the handle class, and those the commands brought into the drawing (a handle
    // picked from the library).
    std::set<std::string> handles = HandleSymbols(beforeFolder / (w.kitchen + "-dump.txt"), ClassOf(w, "Griff"));
    const std::set<std::string> definitionsBefore = SymbolDefinitions(beforeFolder / (w.kitchen + "-dump.txt"));
    for (const std::string& h : HandleSymbols(w.folder / (w.kitchen + "-dump.txt"), ClassOf(w, "Griff")))
        handles.insert(h);
    for (const std::string& d : SymbolDefinitions(w.folder / (w.kitchen + "-dump.txt")))
        if (!definitionsBefore.count(d) && !IsLockSymbol(w, d))
            handles.insert(d);
    std::map<std::string, std::vector<std::string>> identifiers;
    for (const auto& [name, after] : keptAfter) {
        const std::string by = what.count(name) ? what[name] : "the commands on other cabinets";
        identifiers[after.carcass.identifier].push_back(name);
        if (!after.listed)
            findings.push_back({name, "", "unit list", "no row of its own after " + by});
        const auto copy = copies.find(name);
        const Kept* was = copy != copies.end() ? named(keptAfter, copy->second) : named(keptBefore, name);
        if (!was) {
            findings.push_back({name, "", "drawing", "a cabinet no command made, after " + by});
            continue;
        }
        // A copy is its original's like until a command changes the original.
        if (copy == copies.end() || !changedAfterTheirCopy.count(name)) {
            const auto change = changes.find(name);
            Compare(w, handles, copy != copies.end() ? "the copy of " + copy->second : by, *was, after,
                    copy != copies.end() || change == changes.end() ? kNothing : change->second, copy != copies.end(),
                    findings);
        }
        // Where the list and the drawing agreed on the hinges and the lock, they still do.
        const std::set<std::string> agreed = ListedNotDrawn(w, *was->cabinet);
        for (const std::string& text : ListedNotDrawn(w, *after.cabinet))
            if (!agreed.count(text))
                findings.push_back({name, "", after.cabinet->listFile, text + " after " + by});
    }
    for (const auto& [name, was] : keptBefore)
        if (!named(keptAfter, name))
            findings.push_back({name, "", "drawing", "gone after " + (what.count(name) ? what[name] : "the commands")});
    for (const auto& [identifier, names] : identifiers)
        if (names.size() > 1) {
            std::string all;
            for (const std::string& n : names)
                all += (all.empty() ? "" : ", ") + n;
            findings.push_back({names[1], "", "identifier", identifier + " shared by " + all});
        }
    return findings;
}

}  // namespace

const std::vector<Rule>& CommandRules()
{
    static const std::vector<Rule> rules = {
        {"CommandKeeps",
         "a command on a drawn kitchen keeps what it does not change: each cabinet's position number, identifier, "
         "size, fronts, fittings (listed and drawn) and unit-list row, a copy as its original with an identifier "
         "of its own, and a refused command changes nothing",
         CommandsKeepWhatTheyDoNotChange},
        {"LockDrawnAsListed",
         "every part of a cabinet's lock its fittings list bills (case, keeper, barrel, key, collar, rods) is drawn "
         "on its front as often",
         LocksAsListedAreDrawn},
    };
    return rules;
}

}  // namespace workshop
