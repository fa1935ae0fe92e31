#pragma once
// The holes an NC program of the sample template drills, as a workshop reads them: the face drillings
// (single cycles and the holes of every grid, each with the tool called last before it) and the drillings
// into the board's edges, for tests that check a program's holes against each other.

#include <cmath>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HostFixture.h"

namespace ncholes {

struct Hole {
    double x = 0, y = 0, diameter = 0, depth = 0;
    bool grid = false;
    std::string tool;  // the tool called last before the hole's cycle, empty when none was
    std::string line;
};

// A drilling into an edge: the side it is drilled from, where it starts, across and how deep.
struct EdgeHole {
    std::string from;
    double x = 0, y = 0, diameter = 0, depth = 0;
};

struct Program {
    std::string file, text;
    double x = 0, y = 0, thickness = 0;
    std::vector<Hole> holes;  // centre punches are marks, not holes: left out
    std::vector<EdgeHole> edges;
};

inline Program Read(const std::filesystem::path& file)
{
    Program p;
    p.file = file.filename().string();
    p.text = ReadFileBytes(file);
    static const std::regex size("\\(SIZE ([-0-9.]+) X ([-0-9.]+) X ([-0-9.]+) ");
    static const std::regex tool("^T([0-9]+) M6");
    static const std::regex single("^G81 X([-0-9.]+) Y([-0-9.]+) Z-([0-9.]+) .*\\((PUNCH )?D([0-9.]+)");
    static const std::regex grid("^\\(GRID ([0-9]+) X ([0-9.]+)\\)");
    static const std::regex gridStart("^G81 X([-0-9.]+) Y([-0-9.]+) Z-([0-9.]+) R2 T([0-9]+)$");
    static const std::regex edge("^\\(DRILL FROM ([a-z]+) D([0-9.]+) DEPTH ([0-9.]+) AT Z([-0-9.]+)\\)");
    static const std::regex at("^G0 X([-0-9.]+) Y([-0-9.]+) Z");
    std::smatch m;
    if (std::regex_search(p.text, m, size)) {
        p.x = std::stod(m[1]);
        p.y = std::stod(m[2]);
        p.thickness = std::stod(m[3]);
    }
    std::string current;
    int gridHoles = 0;
    double pitch = 0;
    bool edgeNext = false;
    std::istringstream in(p.text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (std::regex_search(line, m, tool)) {
            current = m[1];
        } else if (std::regex_search(line, m, grid)) {
            gridHoles = std::stoi(m[1]);
            pitch = std::stod(m[2]);
        } else if (gridHoles > 0 && std::regex_search(line, m, gridStart)) {
            // The grid's diameter is the tool's: the sample template drills its rows with its 5 mm drill.
            for (int k = 0; k < gridHoles; ++k)
                p.holes.push_back({std::stod(m[1]) + k * pitch, std::stod(m[2]), 5, std::stod(m[3]), true,
                                   current == m[4].str() ? current : "T" + m[4].str() + " without its call",
                                   line});
            gridHoles = 0;
        } else if (std::regex_search(line, m, edge)) {
            p.edges.push_back({m[1], 0, 0, std::stod(m[2]), std::stod(m[3])});
            edgeNext = true;
        } else if (edgeNext && std::regex_search(line, m, at)) {
            p.edges.back().x = std::stod(m[1]);
            p.edges.back().y = std::stod(m[2]);
            edgeNext = false;
        } else if (std::regex_search(line, m, single) && !m[4].matched) {
            p.holes.push_back({std::stod(m[1]), std::stod(m[2]), std::stod(m[5]), std::stod(m[3]), false, current, line});
        }
    }
    return p;
}

// Every pair of the program's face holes closer than their two radii: holes that run into each other, or
// one hole drilled twice.
inline std::vector<std::pair<Hole, Hole>> Meeting(const Program& p)
{
    std::vector<std::pair<Hole, Hole>> pairs;
    for (size_t i = 0; i < p.holes.size(); ++i)
        for (size_t j = i + 1; j < p.holes.size(); ++j) {
            const Hole &a = p.holes[i], &b = p.holes[j];
            if (std::hypot(a.x - b.x, a.y - b.y) < (a.diameter + b.diameter) / 2 - 1e-6)
                pairs.emplace_back(a, b);
        }
    return pairs;
}

}  // namespace ncholes
