// The workshop's check of what the kitchen costs and what it is fitted with: the fittings list against the
// fittings the drawing places (per article and cabinet, through the parts export) and their drillings in
// the NC programs, every price of the costing and the fittings list against the catalogue row of its
// article (the program folder's sample catalogue), and the costing summary against its sheets to the cent.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <tuple>

#include "HostFixture.h"
#include "RoadOutputs.h"
#include "WorkshopCheck.h"
#include "sdk/CharSets.h"

namespace fs = std::filesystem;
using road::Cell;
using road::Row;
using road::Table;

namespace workshop {

namespace {

std::string Amount(double v)
{
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(2);
    s << v;
    return s.str();
}

bool Near(double a, double b) { return std::fabs(a - b) < 1e-6; }

std::string Format(double v)
{
    std::ostringstream s;
    s << std::round(v * 10000) / 10000;
    return s.str();
}

// To the cent as a spreadsheet's ROUND: the cents as 15 significant digits write them, a half up.
double Cents(double v)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.15g", v * 100);
    return std::round(std::strtod(text, nullptr)) / 100;
}
bool SameCents(double a, double b) { return std::fabs(a - b) < 0.0051; }

std::string RowName(size_t index) { return "row " + std::to_string(index + 1); }

// ---- the catalogue of the program folder ----

struct Article {
    std::string id, description, supplier, orderNumber, unit, table;
    double cost = 0, markup = 0;
    bool fitting = false;  // a row of the fittings' tables
};

// Every row with an id and a cost of the price files of the fittings and the materials, its texts in
// UTF-8 as the lists show them (the files hold the system set).
std::vector<Article> CatalogueArticles(const fs::path& programFolder)
{
    std::vector<Article> articles;
    const fs::path resources = programFolder / "lindwerk/lw/LW Resources";
    for (const char* folder : {"Fittings", "Materials"}) {
        std::vector<fs::path> specs;
        for (const auto& entry : fs::directory_iterator(resources / folder)) {
            const std::string name = entry.path().filename().string();
            if (name.size() > 8 && name.compare(name.size() - 8, 8, "Spec.txt") == 0)
                specs.push_back(entry.path());
        }
        std::sort(specs.begin(), specs.end());
        for (const fs::path& spec : specs) {
            const std::string name = spec.filename().string();
            const fs::path data = spec.parent_path() / (name.substr(0, name.size() - 8) + ".txt");
            if (!fs::exists(data))
                continue;
            std::map<std::string, size_t> columns;
            std::istringstream lines(ReadFileBytes(spec));
            for (std::string line; std::getline(lines, line);)
                if (line.rfind("columns:", 0) == 0) {
                    std::istringstream cells(line.substr(8));
                    size_t c = 0;
                    for (std::string cell; std::getline(cells, cell, '\t'); ++c)
                        columns[cell.substr(0, cell.find('|'))] = c;
                }
            if (!columns.count("id") || !columns.count("cost") || !columns.count("description"))
                continue;
            const auto text = [&columns](const Row& r, const char* column) {
                const auto c = columns.find(column);
                std::string t = c == columns.end() ? std::string() : Cell(r, c->second);
                while (!t.empty() && (t.back() == '\r' || t.back() == ' '))
                    t.pop_back();
                return charsets::Cp1252ToUtf8(t);
            };
            for (const Row& r : road::ParseDelimited(ReadFileBytes(data), '\t')) {
                if (r.empty() || r[0].empty() || r[0][0] == '#')
                    continue;
                Article a;
                a.id = text(r, "id");
                a.description = text(r, "description");
                a.supplier = text(r, "supplier");
                a.orderNumber = text(r, "supplier_id");
                a.unit = text(r, "unit");
                a.cost = road::Number(text(r, "cost"));
                a.markup = road::Number(text(r, "markup"));
                a.table = data.filename().string();
                a.fitting = std::string(folder) == "Fittings";
                articles.push_back(a);
            }
        }
    }
    return articles;
}

// ---- the road's outputs ----

Table Sheet(const Workshop& w, const std::string& folder, const std::string& title)
{
    const fs::path file = w.folder / folder / (title + " - " + w.kitchen + ".csv");
    return fs::exists(file) ? road::ParseDelimited(ReadFileBytes(file), ',') : Table();
}

std::string SheetName(const Workshop& w, const std::string& title) { return title + " - " + w.kitchen + ".csv"; }

// A row of the fittings list: its order number, description, supplier, first unit, pieces and prices.
struct ListedFitting {
    size_t row = 0;
    std::string orderNumber, description, supplier, firstUnit;
    double quantity = 0, price = 0, total = 0;
};

std::vector<ListedFitting> FittingsList(const Table& list)
{
    std::vector<ListedFitting> rows;
    const int head = road::FindRow(list, {"No.", "Order No.", "Description"});
    if (head < 0)
        return rows;
    for (size_t r = size_t(head) + 1; r < list.size(); ++r) {
        const Row& row = list[r];
        if (Cell(row, 0).empty() || Cell(row, 1).empty() || Cell(row, 0) == "Total")
            continue;
        rows.push_back({r, Cell(row, 1), Cell(row, 2), Cell(row, 3), Cell(row, 4), road::Number(Cell(row, 5)),
                        road::Number(Cell(row, 7)), road::Number(Cell(row, 8))});
    }
    return rows;
}

// The pieces of each fitting article per cabinet of the parts export (its rows of catalogue fittings).
std::map<std::string, std::map<std::string, double>> ExportedFittings(const Workshop& w,
                                                                      const std::vector<Article>& catalogue)
{
    std::set<std::string> fittings;
    for (const Article& a : catalogue)
        if (a.fitting)
            fittings.insert(a.id);
    std::map<std::string, std::map<std::string, double>> byCabinet;  // article -> cabinet -> pieces
    const fs::path file = w.folder / (w.kitchen + " parts.csv");
    if (!fs::exists(file))
        return byCabinet;
    const Table parts = road::ParseDelimited(ReadFileBytes(file), ';');
    if (parts.empty())
        return byCabinet;
    const int unit = road::Column(parts[0], "Unit"), article = road::Column(parts[0], "Article"),
              count = road::Column(parts[0], "Count");
    if (unit < 0 || article < 0 || count < 0)
        return byCabinet;
    for (size_t r = 1; r < parts.size(); ++r) {
        const std::string id = charsets::Cp1252ToUtf8(Cell(parts[r], size_t(article)));
        if (fittings.count(id))
            byCabinet[id][charsets::Cp1252ToUtf8(Cell(parts[r], size_t(unit)))] += road::Number(Cell(parts[r], size_t(count)));
    }
    return byCabinet;
}

// The front insertables drawn in each cabinet's segments, from its list of front symbols in the dump (the list's
// name, then one name per symbol): cabinet -> article -> pieces.
std::map<std::string, std::map<std::string, int>> FrontSymbols(const Workshop& w)
{
    std::map<std::string, std::map<std::string, int>> symbols;
    std::istringstream in(ReadFileBytes(w.folder / (w.kitchen + "-dump.txt")));
    std::string cabinet;
    for (std::string line; std::getline(in, line);) {
        const size_t at = line.find(" payload=");
        if (line.find(" plugin ") != std::string::npos)
            cabinet.clear();
        if (at == std::string::npos)
            continue;
        if (line.find(" record=BOXX/") != std::string::npos) {
            const std::string bytes = road::FromHex(line.substr(at + 9));
            cabinet = bytes.size() > 54 ? charsets::Cp1252ToUtf8(bytes.substr(54, 32).c_str()) : std::string();
        } else if (line.find(" tag=FSYL ") != std::string::npos && !cabinet.empty()) {
            std::istringstream names(road::FromHex(line.substr(at + 9)));
            std::string name;
            std::getline(names, name, '\0');
            while (std::getline(names, name, '\0'))
                if (!name.empty())
                    ++symbols[cabinet][charsets::Cp1252ToUtf8(name)];
        }
    }
    // A name whose symbol no library gave is not drawn.
    const std::string dump = ReadFileBytes(w.folder / (w.kitchen + "-dump.txt"));
    for (auto& [cabinet, articles] : symbols)
        std::erase_if(articles, [&dump](const auto& a) {
            return dump.find("symboldef \"" + charsets::Utf8ToCp1252(a.first) + "\"") == std::string::npos;
        });
    return symbols;
}

// The fittings each cabinet of the drawing is given: its fitting records' articles and the accessories
// each kind of record names (a runner's side and the fixtures its letters do not refuse, a leveller's plate and clip,
// a lock case's keeper, barrel, key and collar, a barrel's key, a rod's hooks, anchor and guides, a
// suspension's second bracket, rail and caps), the front insertables in its segments, and what is set into each
// worktop under its unit: article ->
// cabinets. A record kept off the lists is left out.
std::map<std::string, std::set<std::string>> DrawnFittings(const Workshop& w)
{
    constexpr size_t kArticle = 54, kKind = 88, kListed = 676;
    struct Accessory {
        size_t text, flag;  // the flag's field, 0: none
    };
    const std::map<int, std::vector<Accessory>> accessories = {
        {1, {{933, 0}, {546, 578}, {588, 620}, {630, 662}}},
        {20, {{677, 0}, {741, 0}}},
        {33, {{588, 0}}},
        // The keeper, barrel and collar the case prescribes (677, 741, 933) or the user chose (965, 1317).
        {36, {{677, 0}, {965, 0}, {1125, 0}, {933, 0}, {1317, 0}, {741, 0}}},
        // A chosen barrel's own key (588) and the collar of a barrel that takes its own (965).
        {37, {{588, 0}, {965, 0}}},
        {38, {{588, 0}, {1029, 0}, {630, 0}, {997, 0}}},
        {39, {{546, 0}, {965, 0}, {997, 0}, {1029, 0}}},
    };
    // Each barrel's prescribed key (the barrels' table: id, symbol, length, diameter, collar, depth, key).
    std::map<std::string, std::string> barrelKeys;
    {
        const Table barrels = road::ParseDelimited(
            ReadFileBytes(SourceDir() / "data/lindwerk/lw/LW Resources/Fittings/LockBarrelTech.txt"), '\t');
        for (const auto& row : barrels) {
            const std::string id = Cell(row, 0), key = Cell(row, 6);
            if (!id.empty() && id[0] != '#' && !key.empty() && key != "NONE")
                barrelKeys[id] = key;
        }
    }
    std::map<std::string, std::set<std::string>> drawn;
    const std::string dump = ReadFileBytes(w.folder / (w.kitchen + "-dump.txt"));
    std::istringstream in(dump);
    std::string cabinet;
    // A drawn object linked to a cabinet (a loose shelf) brings its fittings to that cabinet: the cabinets by
    // their identifier, the objects' fittings by the identifier their part record links them to.
    const std::regex identifier(R"(\{[0-9A-Fa-f-]{36}\})");
    std::map<std::string, std::string> cabinetOf;
    std::vector<std::pair<std::string, std::vector<std::string>>> linked;  // identifier, articles
    size_t object = std::string::npos;
    size_t plugin = std::string::npos;
    const auto text = [](const std::string& bytes, size_t at, size_t width) {
        if (at >= bytes.size())
            return std::string();
        const std::string t = bytes.substr(at, std::min(width, bytes.size() - at));
        return charsets::Cp1252ToUtf8(t.substr(0, t.find('\0')));
    };
    for (std::string line; std::getline(in, line);) {
        const size_t indent = line.find_first_not_of(' ');
        if (indent == std::string::npos)
            continue;
        if (line.compare(indent, 1, "~") != 0 && indent <= plugin) {
            plugin = std::string::npos;
            cabinet.clear();
        }
        if (line.compare(indent, 1, "#") == 0 && plugin == std::string::npos && line.find(" plugin ") == std::string::npos) {
            object = indent;
            linked.emplace_back();
        } else if (line.compare(indent, 1, "~") != 0 && indent <= object) {
            object = std::string::npos;
        }
        if (object != std::string::npos && indent == object + 2 && line.compare(indent, 1, "~") == 0) {
            const size_t at = line.find(" payload=");
            if (at != std::string::npos) {
                const std::string bytes = road::FromHex(line.substr(at + 9));
                std::smatch id;
                if (line.find(" record=CTLI/") != std::string::npos && std::regex_search(bytes, id, identifier))
                    linked.back().first = id.str();
                else if (line.find(" record=BESL/") != std::string::npos && bytes.size() > kListed && bytes[kListed] != 0)
                    linked.back().second.push_back(text(bytes, kArticle, 32));
            }
            continue;
        }
        if (line.find(" plugin ") != std::string::npos && line.compare(indent, 1, "#") == 0) {
            plugin = indent;
            continue;
        }
        if (plugin == std::string::npos || indent != plugin + 2 || line.compare(indent, 1, "~") != 0)
            continue;
        const size_t at = line.find(" payload=");
        if (at == std::string::npos)
            continue;
        if (line.find(" record=BOXX/") != std::string::npos) {
            const std::string bytes = road::FromHex(line.substr(at + 9));
            cabinet = text(bytes, 54, 32);
            std::smatch id;
            if (std::regex_search(bytes, id, identifier))
                cabinetOf[id.str()] = cabinet;
            continue;
        }

        if (line.find(" record=BESL/") == std::string::npos || cabinet.empty())
            continue;
        const std::string bytes = road::FromHex(line.substr(at + 9));
        if (bytes.size() <= kListed || bytes[kListed] == 0)
            continue;
        const std::string article = text(bytes, kArticle, 32);
        drawn[article].insert(cabinet);
        const int kind = int(int16_t(uint16_t(uint8_t(bytes[kKind])) << 8 | uint8_t(bytes[kKind + 1])));
        const auto named = accessories.find(kind);
        if (named == accessories.end())
            continue;
        // A barrel without a key of its own stored brings the key its catalogue row prescribes.
        if (kind == 37) {
            const std::string chosen = text(bytes, 588, 32);
            if (chosen.empty() || chosen == "NONE" || chosen == "none")
                if (const auto key = barrelKeys.find(article); key != barrelKeys.end())
                    drawn[key->second].insert(cabinet);
        }
        for (const Accessory& a : named->second) {
            const std::string t = text(bytes, a.text, 32);
            // A runner's fixture is ordered unless its catalogue letter says no.
            const bool flagged = a.flag == 0 || (a.flag < bytes.size() && bytes[a.flag] != 'N' && bytes[a.flag] != 'n');
            if (!t.empty() && t != "NONE" && t != "none" && t != article && flagged) {
                drawn[t].insert(cabinet);
                // A barrel the case prescribes brings the key its catalogue row prescribes.
                if (kind == 36 && a.text == 741)
                    if (const auto key = barrelKeys.find(t); key != barrelKeys.end())
                        drawn[key->second].insert(cabinet);
            }
        }
    }
    for (const auto& [id, articles] : linked)
        if (const auto c = cabinetOf.find(id); c != cabinetOf.end())
            for (const std::string& article : articles)
                drawn[article].insert(c->second);
    for (const auto& [unit, articles] : WorktopFittings(w))
        for (const auto& [article, n] : articles)
            drawn[article].insert(unit);
    for (const auto& [cabinet, articles] : FrontSymbols(w))
        for (const auto& [article, n] : articles)
            drawn[article].insert(cabinet);
    // A runner's spacer is drawn with the drawer's slides.
    for (const Cabinet& c : w.cabinets)
        for (const auto& [article, n] : RunnerSpacers(w, c))
            drawn[article].insert(c.name);
    // A hinge plate's packing is drawn under the plate.
    for (const Cabinet& c : w.cabinets)
        for (const auto& [article, n] : PlatePackings(c))
            drawn[article].insert(c.name);
    return drawn;
}

const Article* ByOrderNumber(const std::vector<Article>& catalogue, const ListedFitting& f)
{
    const Article* any = nullptr;
    for (const Article& a : catalogue)
        if (a.fitting && a.orderNumber == f.orderNumber) {
            if (a.supplier == f.supplier)
                return &a;
            any = any ? any : &a;
        }
    return any;
}

// ---- the rules ----

std::vector<Finding> FittingsListEqualsFittingsPlaced(const Workshop& w)
{
    std::vector<Finding> found;
    const std::vector<Article> catalogue = CatalogueArticles(SourceDir() / "data");
    const std::string listName = SheetName(w, "List (Functional Hardware)");
    const std::vector<ListedFitting> list = FittingsList(Sheet(w, "Lists", "List (Functional Hardware)"));
    if (list.empty())
        return {{"", listName, "", "no fittings list"}};
    const auto exported = ExportedFittings(w, catalogue);
    const auto drawn = DrawnFittings(w);
    const std::string partsName = w.kitchen + " parts.csv";
    std::set<std::string> listed;
    for (const ListedFitting& f : list) {
        const Article* a = ByOrderNumber(catalogue, f);
        if (!a) {
            found.push_back({f.firstUnit, listName, RowName(f.row), "order number " + f.orderNumber + " of no catalogue fitting"});
            continue;
        }
        listed.insert(a->id);
        double pieces = 0;
        const auto e = exported.find(a->id);
        if (e != exported.end())
            for (const auto& [cabinet, n] : e->second)
                pieces += n;
        // A fitting sold by length is listed by the piece.
        if (a->unit == "piece" && !Near(pieces, f.quantity))
            found.push_back({f.firstUnit, listName, RowName(f.row),
                             a->id + ": " + Format(f.quantity) + " pieces listed, " + Format(pieces) +
                                 " placed in the cabinets (" + partsName + ")"});
        if (!SameCents(f.total, Cents(f.quantity * f.price)))
            found.push_back({f.firstUnit, listName, RowName(f.row),
                             a->id + ": total " + Amount(f.total) + " of " + Format(f.quantity) + " at " +
                                 Amount(f.price)});
    }
    // Per cabinet: each fitting the drawing gives a cabinet reaches the parts export under that cabinet, and
    // the parts export holds none the cabinet's records do not name; each is listed.
    // A handle, or a handle strip along a front's edge, is a symbol on a front, not a fitting record.
    std::set<std::string> handles;
    for (const Article& a : catalogue)
        if (a.fitting && (a.table.rfind("Handles", 0) == 0 || a.table.rfind("HandleProfiles", 0) == 0))
            handles.insert(a.id);
    for (const auto& [article, cabinets] : drawn) {
        const std::string& id = article;
        if (!std::any_of(catalogue.begin(), catalogue.end(), [&id](const Article& a) { return a.fitting && a.id == id; }))
            continue;
        for (const std::string& cabinet : cabinets) {
            const auto e = exported.find(article);
            if (e == exported.end() || !e->second.count(cabinet))
                found.push_back({cabinet, partsName, article, "placed in the drawing, not in the parts export"});
        }
        if (!listed.count(article))
            found.push_back({*cabinets.begin(), listName, article, "placed in the drawing, not in the fittings list"});
    }
    // A cabinet's front insertables, as many under it as its segments hold.
    for (const auto& [cabinet, articles] : FrontSymbols(w))
        for (const auto& [article, n] : articles) {
            const auto e = exported.find(article);
            const double pieces = e != exported.end() && e->second.count(cabinet) ? e->second.at(cabinet) : 0;
            if (!Near(pieces, n))
                found.push_back({cabinet, partsName, article,
                                 std::to_string(n) + " set into its segments, " + Format(pieces) + " in the parts export"});
        }
    // A worktop's accessories and joint connectors, as many under its unit as are set into it.
    for (const auto& [unit, articles] : WorktopFittings(w))
        for (const auto& [article, n] : articles) {
            const auto e = exported.find(article);
            const auto at = e == exported.end() ? nullptr : &e->second;
            const double pieces = at && at->count(unit) ? at->at(unit) : 0;
            if (!Near(pieces, n))
                found.push_back({unit, partsName, article,
                                 std::to_string(n) + " set into the worktop, " + Format(pieces) + " in the parts export"});
        }
    for (const auto& [article, cabinets] : exported)
        for (const auto& [cabinet, pieces] : cabinets) {
            const auto d = drawn.find(article);
            const bool named = d != drawn.end() && d->second.count(cabinet);
            if (!named && !handles.count(article))
                found.push_back({cabinet, partsName, article,
                                 Format(pieces) + " in the parts export, no fitting of the cabinet names it"});
        }

    // Their drillings: a cup per hinge and a cam's housing per cam connector in the cabinet's programs. The
    // parts export names a cabinet by its unit name: cabinets of one name are counted together.
    std::map<std::string, std::array<size_t, 3>> drilled;  // name -> cups, hinges, cams
    for (const Cabinet& c : w.cabinets) {
        std::array<size_t, 3>& n = drilled[c.name];
        for (const road::Program& p : c.programs) {
            n[0] += p.Cups().size();
            for (const road::Drilling& d : p.drillings)
                n[2] += Near(d.diameter, 15) ? 1 : 0;
        }
        for (const Door& d : c.doors)
            n[1] += d.hinges.size();
    }
    for (const Cabinet& c : w.cabinets) {
        if (c.folder != c.name)
            continue;
        const auto [cups, hinges, cams] = drilled[c.name];
        double connectors = 0, exportedHinges = 0;
        for (const auto& [article, cabinets] : exported) {
            const auto n = cabinets.find(c.name);
            if (n == cabinets.end())
                continue;
            if (article.rfind("CO-", 0) == 0)
                connectors += n->second;
            if (article.rfind("HI-", 0) == 0)
                exportedHinges += n->second;
        }
        const std::string programs = "NC/" + w.kitchen + "/" + c.name;
        if (cups != hinges || !Near(exportedHinges, double(hinges)))
            found.push_back({c.name, programs, "cups",
                             std::to_string(cups) + " cups drilled for " + std::to_string(hinges) +
                                 " hinges placed on the doors, " + Format(exportedHinges) + " in the parts export"});
        if (!Near(double(cams), connectors))
            found.push_back({c.name, programs, "cams",
                             std::to_string(cams) + " cam housings D15 drilled for " + Format(connectors) +
                                 " cam connectors in the parts export"});
    }
    return found;
}

std::vector<Finding> PricesFromTheCatalogue(const Workshop& w)
{
    std::vector<Finding> found;
    const std::vector<Article> catalogue = CatalogueArticles(SourceDir() / "data");
    const auto rowsOf = [&catalogue](const std::string& id) {
        std::vector<const Article*> rows;
        for (const Article& a : catalogue)
            if (a.id == id)
                rows.push_back(&a);
        return rows;
    };
    // The material costing: each line's price and markup are those of its article's row.
    const std::string materialName = SheetName(w, "Costing (Material)");
    const Table material = Sheet(w, "Costing", "Costing (Material)");
    const int head = road::FindRow(material, {"Item", "Total / Amount", "Total Price"});
    if (head < 0)
        found.push_back({"", materialName, "", "no material costing"});
    for (size_t r = size_t(std::max(head, 0)) + 1; head >= 0 && r < material.size(); ++r) {
        const Row& row = material[r];
        const std::string item = Cell(row, 0);
        if (item.empty() || Cell(row, 7).empty() || Cell(row, 7) == "Sum Total:")
            continue;
        const std::vector<const Article*> rows = rowsOf(item);
        const double price = road::Number(Cell(row, 7)), markup = road::Number(Cell(row, 9));
        if (rows.empty()) {
            found.push_back({"", materialName, RowName(r), item + " priced " + Amount(price) + " without a catalogue row"});
            continue;
        }
        if (!std::any_of(rows.begin(), rows.end(), [&](const Article* a) { return SameCents(a->cost, price); }))
            found.push_back({"", materialName, RowName(r),
                             item + " priced " + Amount(price) + " where its catalogue row (" + rows[0]->table + ") has " +
                                 Amount(rows[0]->cost)});
        else if (!std::any_of(rows.begin(), rows.end(), [&](const Article* a) { return Near(a->markup, markup); }))
            found.push_back({"", materialName, RowName(r),
                             item + " marked up " + Cell(row, 9) + " % where its catalogue row has " +
                                 Format(rows[0]->markup) + " %"});
        if (!std::any_of(rows.begin(), rows.end(), [&](const Article* a) { return a->description == Cell(row, 1); }))
            found.push_back({"", materialName, RowName(r),
                             item + " described \"" + Cell(row, 1) + "\" where its catalogue row has \"" +
                                 rows[0]->description + "\""});
    }
    // The fittings list: each row's price, description and supplier are those of the row of its order number.
    const std::string listName = SheetName(w, "List (Functional Hardware)");
    for (const ListedFitting& f : FittingsList(Sheet(w, "Lists", "List (Functional Hardware)"))) {
        const Article* a = ByOrderNumber(catalogue, f);
        if (!a) {
            found.push_back({f.firstUnit, listName, RowName(f.row),
                             f.orderNumber + " priced " + Amount(f.price) + " without a catalogue row"});
            continue;
        }
        if (!SameCents(a->cost, f.price))
            found.push_back({f.firstUnit, listName, RowName(f.row),
                             a->id + " priced " + Amount(f.price) + " where its catalogue row (" + a->table + ") has " +
                                 Amount(a->cost)});
        if (a->description != f.description || a->supplier != f.supplier)
            found.push_back({f.firstUnit, listName, RowName(f.row),
                             a->id + " \"" + f.description + "\" of " + f.supplier + " where its catalogue row has \"" +
                                 a->description + "\" of " + a->supplier});
    }
    return found;
}

std::vector<Finding> CostingSummaryEqualsItsSheets(const Workshop& w)
{
    std::vector<Finding> found;
    const std::string materialName = SheetName(w, "Costing (Material)"), labourName = SheetName(w, "Costing (Labor)"),
                      summaryName = SheetName(w, "Costing (Summary)");
    const Table material = Sheet(w, "Costing", "Costing (Material)");
    const Table labour = Sheet(w, "Costing", "Costing (Labor)");
    const Table summary = Sheet(w, "Costing", "Costing (Summary)");
    // The material sheet: its subtotals from its lines, its sum total from its subtotals, as shown.
    double lines = 0, marked = 0, subtotals = 0, subtotalsMarked = 0, grand = -1, grandMarked = -1;
    const int mh = road::FindRow(material, {"Item", "Total / Amount", "Total Price"});
    for (size_t r = size_t(std::max(mh, 0)) + 1; mh >= 0 && r < material.size(); ++r) {
        const Row& row = material[r];
        if (road::IsBlank(row))
            continue;
        const double total = road::Number(Cell(row, 8)), price = road::Number(Cell(row, 10));
        if (Cell(row, 7) == "Sum Total:") {
            grand = total, grandMarked = price;
        } else if (Cell(row, 0).empty() && !Cell(row, 8).empty()) {
            if (!SameCents(total, lines) || !SameCents(price, marked))
                found.push_back({"", materialName, RowName(r),
                                 "subtotal " + Amount(total) + " / " + Amount(price) + " of lines adding up to " +
                                     Amount(lines) + " / " + Amount(marked)});
            subtotals += total, subtotalsMarked += price;
            lines = marked = 0;
        } else if (!Cell(row, 7).empty() && !Cell(row, 0).empty()) {
            lines += total, marked += price;
        }
    }
    if (grand < 0 || !SameCents(grand, subtotals) || !SameCents(grandMarked, subtotalsMarked))
        found.push_back({"", materialName, "Sum Total:",
                         Amount(grand) + " / " + Amount(grandMarked) + " of subtotals adding up to " + Amount(subtotals) +
                             " / " + Amount(subtotalsMarked)});
    // The labour sheet: its total from its cost centres.
    double centres = 0, labourTotal = -1;
    const int lh = road::FindRow(labour, {"Cost Center", "Cost Total"});
    for (size_t r = size_t(std::max(lh, 0)) + 1; lh >= 0 && r < labour.size(); ++r) {
        const Row& row = labour[r];
        if (road::IsBlank(row))
            continue;
        if (Cell(row, 0).empty())
            labourTotal = road::Number(Cell(row, 10));
        else
            centres += road::Number(Cell(row, 10));
    }
    if (labourTotal < 0 || !SameCents(labourTotal, centres))
        found.push_back({"", labourName, "Time Total (h):",
                         "total " + Amount(labourTotal) + " of cost centres adding up to " + Amount(centres)});

    // The summary: the purchase costs are the sheets' totals, each sum the sum of its terms and each share
    // its percentage of its base, all as shown and to the cent.
    const auto at = [&summary](const std::string& label) { return road::FindRow(summary, {label}); };
    const auto figure = [&](const std::string& label, size_t column = 2) {
        const int r = at(label);
        return r < 0 ? std::nan("") : road::Number(Cell(summary[size_t(r)], column));
    };
    const auto expect = [&](const std::string& label, double value, const std::string& from) {
        const double shown = figure(label);
        if (std::isnan(shown) || !SameCents(shown, value))
            found.push_back({"", summaryName, label, Amount(shown) + " where " + from + " gives " + Amount(value)});
    };
    expect("Material Purchase Cost", grand, materialName + "'s sum total");
    expect("'= Total Material Cost", grandMarked, materialName + "'s total price");
    expect("Labor Purchase Cost", labourTotal, labourName + "'s cost total");
    const auto sum = [&](const std::string& total, const std::vector<std::string>& terms) {
        double s = 0;
        std::string names;
        for (const std::string& t : terms)
            s += figure(t), names += (names.empty() ? "" : " + ") + t;
        expect(total, s, names);
    };
    const auto share = [&](const std::string& label, const std::string& base) {
        expect(label, Cents(figure(base) * figure(label, 1) / 100), Amount(figure(label, 1)) + " % of " + base);
    };
    sum("'= Total Material Cost", {"Material Purchase Cost", "Material Indirect Cost"});
    share("Labor Indirect Cost", "Labor Purchase Cost");
    sum("'= Total Labor Cost", {"Labor Purchase Cost", "Labor Indirect Cost"});
    sum("Manufacturing Cost", {"'= Total Material Cost", "'= Total Labor Cost"});
    for (const char* markup : {"Markup - Administration", "Markup - Sales", "Markup - Risk/Profit"})
        share(markup, "Manufacturing Cost");
    sum("Net Cost", {"Manufacturing Cost", "Markup - Administration", "Markup - Sales", "Markup - Risk/Profit",
                     "Extra Cost", "Packaging/Transport"});
    sum("Total excl. VAT/Sales Tax", {"Net Cost", "Cash Discount", "Commision", "Discount"});
    share("VAT/Sales Tax:", "Total excl. VAT/Sales Tax");
    sum("Total Sales Price", {"Total excl. VAT/Sales Tax", "VAT/Sales Tax:"});
    // The key figures per unit, metre and square metre: the total they name divided, to the cent.
    const struct {
        const char *label, *total, *divisor;
    } perFigure[] = {
        {"Cost / m2 Front Area", "Manufacturing Cost", "Front Area"},
        {"Cost / m2 Plan Area", "Manufacturing Cost", "Plan Area"},
        {"Cost / m Front", "Manufacturing Cost", "Front Length"},
        {"Cost / Unit", "Manufacturing Cost", "No. Units"},
        {"Net Cost m2 Front Area", "Total excl. VAT/Sales Tax", "Front Area"},
        {"Net Cost m2 Plan Area", "Total excl. VAT/Sales Tax", "Plan Area"},
        {"Net Cost / m Front", "Total excl. VAT/Sales Tax", "Front Length"},
        {"Net Cost / Unit", "Total excl. VAT/Sales Tax", "No. Units"},
    };
    for (const auto& p : perFigure)
        if (figure(p.divisor) > 0)
            expect(p.label, Cents(figure(p.total) / figure(p.divisor)),
                   std::string(p.total) + " / " + p.divisor + " " + Format(figure(p.divisor)));
    return found;
}

// Each cabinet orders as many suspension bracket caps as the drawing places in it (a cap on each of its
// holes in a face-fixed back).
std::vector<Finding> CapsPlacedAreOrdered(const Workshop& w)
{
    std::set<std::string> symbols, orderNumbers;
    for (const auto& row : CatalogueRows(w.programFolder, "SuspensionCapsTech"))
        for (const char* column : {"symbol_left", "symbol_right"})
            if (!row.at(column).empty())
                symbols.insert(row.at(column));
    for (const auto& row : CatalogueRows(w.programFolder, "SuspensionCapsSales"))
        orderNumbers.insert(row.at("supplier_id"));
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        const auto placed = std::count_if(c.symbols.begin(), c.symbols.end(),
                                          [&](const Fitting& f) { return symbols.count(f.article) > 0; });
        int ordered = 0;
        for (const Listed& l : c.listed)
            if (orderNumbers.count(l.orderNumber))
                ordered += l.quantity;
        if (placed != ordered)
            found.push_back({c.name, "suspension caps", c.listFile,
                             std::to_string(placed) + " caps placed, " + std::to_string(ordered) + " ordered"});
        // A cap on the back's inner face (brackets outside the back) sits in a hole of the back's program at
        // the cap's place: its height above the back's lower edge along the program's length, its distance
        // from the back's left edge across. A cap on a bracket in the back construction needs none.
        const auto backClass = w.classes.find("Rueckwand");
        if (backClass == w.classes.end())
            continue;
        for (const Board& back : c.boards) {
            if (back.className != backClass->second || back.box.Empty())
                continue;
            std::vector<const road::Program*> programs;
            for (const road::Program& p : c.programs)
                if (p.workpiece.find("Rueckwand") != std::string::npos && !p.backSide)
                    programs.push_back(&p);
            for (const Fitting& cap : c.symbols) {
                if (!symbols.count(cap.article))
                    continue;
                const bool onFace = std::fabs(cap.at.y - back.box.min[1]) < 0.5 &&
                                    cap.at.x > back.box.min[0] && cap.at.x < back.box.max[0] &&
                                    cap.at.z > back.box.min[2] && cap.at.z < back.box.max[2];
                if (!onFace)
                    continue;
                const double along = cap.at.z - back.box.min[2], across = cap.at.x - back.box.min[0];
                bool drilled = false;
                for (const road::Program* p : programs)
                    for (const road::Hole& h : p->holes)
                        drilled = drilled || (std::fabs(h.x - along) < 0.5 && std::fabs(h.y - across) < 0.5);
                if (!drilled)
                    found.push_back({c.name, "suspension caps", programs.empty() ? std::string("no back program") : programs[0]->Name(),
                                     "the cap " + cap.article + " at height " + Format(cap.at.z) + ", " + Format(across) +
                                         " from the back's edge, sits in no hole of the back"});
            }
        }
    }
    return found;
}

// A drilling pattern of the sample installation (Fittings/DrillingPatterns/<name>.txt): its holes, the
// pattern's point at 0/0; none when the file is missing.
struct PatternHole {
    double diameter = 0, x = 0, y = 0, depth = 0;
};
bool ReadPattern(const fs::path& programFolder, const std::string& name, std::vector<PatternHole>& holes)
{
    const fs::path file = programFolder / "lindwerk/lw/LW Resources/Fittings/DrillingPatterns" / (name + ".txt");
    if (!fs::exists(file))
        return false;
    for (const road::Row& r : road::ParseDelimited(ReadFileBytes(file), '\t')) {
        if (r.empty() || r[0].empty() || r[0][0] == '#')
            continue;
        holes.push_back({std::stod(road::Cell(r, 0)), std::stod(road::Cell(r, 1)), std::stod(road::Cell(r, 2)),
                         std::stod(road::Cell(r, 13))});
    }
    return true;
}

// How often the programs drill the pattern: sets of holes of its diameters and depths (a negative depth:
// through, any) lying as its holes do, turned by a quarter or mirrored as a board may show it.
int TimesPatternDrilled(const std::vector<const road::Program*>& programs, const std::vector<PatternHole>& pattern)
{
    if (pattern.empty())
        return 0;
    const auto fits = [](const road::Hole& h, const PatternHole& q) {
        return std::fabs(h.diameter - q.diameter) < 0.01 && (q.depth < 0 || std::fabs(h.depth - q.depth) < 0.01);
    };
    int times = 0;
    for (const road::Program* p : programs) {
        std::set<std::vector<size_t>> found;
        for (size_t a = 0; a < p->holes.size(); ++a) {
            if (!fits(p->holes[a], pattern[0]))
                continue;
            for (int turn = 0; turn < 8; ++turn) {
                std::vector<size_t> set{a};
                for (size_t i = 1; i < pattern.size(); ++i) {
                    double dx = pattern[i].x - pattern[0].x, dy = pattern[i].y - pattern[0].y;
                    if (turn >= 4)
                        dx = -dx;
                    for (int k = 0; k < turn % 4; ++k)
                        std::tie(dx, dy) = std::make_pair(-dy, dx);
                    for (size_t b = 0; b < p->holes.size(); ++b)
                        if (b != a && fits(p->holes[b], pattern[i]) &&
                            std::hypot(p->holes[b].x - p->holes[a].x - dx, p->holes[b].y - p->holes[a].y - dy) < 0.05) {
                            set.push_back(b);
                            break;
                        }
                }
                if (set.size() == pattern.size()) {
                    std::sort(set.begin(), set.end());
                    found.insert(set);
                }
            }
        }
        times += int(found.size());
    }
    return times;
}

// Every fitting a cabinet's fittings list counts whose catalogue row names a drilling pattern (the columns
// "..._drilling" of the tables that have them): the pattern is in the installation and drilled once per piece
// in the cabinet's boards.
std::vector<Finding> EveryPatternedFittingDrilled(const Workshop& w)
{
    const fs::path fittings = w.programFolder / "lindwerk/lw/LW Resources/Fittings";
    // Order number -> the pattern names of its article's catalogue row.
    std::map<std::string, std::vector<std::string>> patterns;
    std::map<std::string, std::string> articles;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(fittings, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 12 || name.substr(name.size() - 12) != "TechSpec.txt")
            continue;
        const std::string table = name.substr(0, name.size() - 8);
        const std::string sales = table.substr(0, table.size() - 4) + "Sales";
        if (!fs::exists(fittings / (sales + ".txt")))
            continue;
        std::map<std::string, std::vector<std::string>> byId;
        for (const auto& row : CatalogueRows(w.programFolder, table))
            for (const auto& [column, value] : row)
                if (column.size() > 9 && column.substr(column.size() - 9) == "_drilling" && !value.empty() &&
                    value != "IGNORE" && value != "ignore")
                    byId[row.at("id")].push_back(value);
        if (byId.empty())
            continue;
        for (const auto& row : CatalogueRows(w.programFolder, sales)) {
            const auto at = byId.find(row.at("id"));
            if (at != byId.end()) {
                patterns[row.at("supplier_id")] = at->second;
                articles[row.at("supplier_id")] = row.at("id");
            }
        }
    }
    std::vector<Finding> found;
    for (const Cabinet& c : w.cabinets) {
        std::vector<const road::Program*> programs;
        for (const road::Program& p : c.programs)
            programs.push_back(&p);
        for (const Listed& l : c.listed) {
            const auto named = patterns.find(l.orderNumber);
            if (named == patterns.end())
                continue;
            for (const std::string& pattern : named->second) {
                std::vector<PatternHole> holes;
                if (!ReadPattern(w.programFolder, pattern, holes)) {
                    found.push_back({c.name, c.listFile, "line " + std::to_string(l.line),
                                     articles[l.orderNumber] + " names the drilling pattern " + pattern +
                                         ", which the installation lacks"});
                    continue;
                }
                const int times = TimesPatternDrilled(programs, holes);
                if (times < l.quantity)
                    found.push_back({c.name, c.listFile, "line " + std::to_string(l.line),
                                     std::to_string(l.quantity) + " " + articles[l.orderNumber] + " counted; their pattern " +
                                         pattern + " drilled " + std::to_string(times) + " times"});
            }
        }
    }
    return found;
}

}  // namespace

const std::vector<Rule>& PriceRules()
{
    static const std::vector<Rule> rules = {
        {"FittingsListEqualsFittingsPlaced",
         "the fittings list holds the fittings the cabinets are given, per article and cabinet, each with its "
         "drillings (a cup per hinge, a housing per cam connector)",
         FittingsListEqualsFittingsPlaced},
        {"CapsPlacedAreOrdered", "each cabinet orders as many suspension bracket caps as the drawing places in it",
         CapsPlacedAreOrdered},
        {"PricesFromTheCatalogue",
         "every price of the costing and the fittings list is the price of its article's catalogue row, with its "
         "markup, description and supplier",
         PricesFromTheCatalogue},
        {"EveryPatternedFittingDrilled",
         "every fitting counted whose catalogue row names a drilling pattern has that pattern's holes in its "
         "cabinet's boards, once per piece",
         EveryPatternedFittingDrilled},
        {"CostingSummaryEqualsItsSheets",
         "the costing summary takes its sheets' totals and adds up, shares and divides them to the cent",
         CostingSummaryEqualsItsSheets},
    };
    return rules;
}

}  // namespace workshop
