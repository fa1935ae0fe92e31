#pragma once
// The workshop's check of a kitchen road's output folder: what a cabinetmaker holds the outputs against
// before building (the drawing dump, the lists' .csv, the parts export and the NC programs), as a table of
// rules. Each rule is a function over the road's outputs, read once into a Workshop, and answers its
// findings; a finding names the cabinet, the board (its NC program or the drawing's part), the row (the
// output's line) and the value found against the one expected. The rules know no cabinet names or counts:
// a kitchen's doors, sides and hinges are read from its drawing, the hinges' sizes from the catalogue.

#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "NCPrograms.h"

namespace workshop {

struct Finding {
    std::string cabinet, board, row, value;
};
std::ostream& operator<<(std::ostream& out, const Finding& f);

struct Point {
    double x = 0, y = 0, z = 0;
};

// An extent in the cabinet's frame (x across, y from the front back, z up); empty when the drawing gives
// the part in a frame of its own (a frame door's members).
struct Box {
    double min[3] = {1e100, 1e100, 1e100}, max[3] = {-1e100, -1e100, -1e100};
    bool Empty() const { return min[0] > max[0]; }
    double Size(int axis) const { return max[axis] - min[axis]; }
    void Add(const Point& p);
};

// A fitting the drawing places on a part: a hinge's cup centre or a mounting plate's centre, with its article.
struct Fitting {
    std::string article;
    Point at;
};

// A hole the drawing drills in a board: the centre of its mouth, its axis into the board (a unit vector), its
// radius and depth, and its object in the dump ("#377").
struct DrawnHole {
    Point at, axis;
    double radius = 0, depth = 0;
    std::string object;
};

// A board of a cabinet as the drawing holds it: its class, its cutting-list record's sizes, material and
// description, and its extent.
struct Board {
    std::string className, description, article;
    double length = 0, width = 0, thickness = 0;
    Box box;
    bool front = false;  // a door's or drawer's part
    int door = -1;       // the cabinet's door it belongs to
    int drawer = -1;     // the cabinet's drawer it belongs to
    bool listed = true;  // a row of the lists, cut and programmed (not a drawer's piece its fittings bring)
    std::vector<std::vector<Point>> faces;  // its polygons in the cabinet's frame
    std::vector<DrawnHole> holes;           // in the cabinet's frame
    const road::Program* program = nullptr;
};

struct Door {
    std::string cabinet;
    int number = 0;  // in its cabinet, in the drawing's order
    Box box;         // the leaf's extent, when the drawing gives it in the cabinet's frame
    double frameHeight = 0;  // a framed door's height, as its frame object's record gives it
    double frameWidth = 0;   // and its width
    // A framed door's object placed closed: its corners (0, 0, 0) and (width, 0, height) and its forward
    // direction in the cabinet's frame; its members are solids, which give it no faces.
    std::vector<Point> frameCorners;
    Point frameForward;
    bool frameOpen = false;  // the object drawn open: its corners where it stands before its own matrix
    Box turnedBox;   // the leaf's extent drawn open about an upright axis, in the cabinet's frame
    Box closedBox;   // a leaf drawn open, or framed of solids: its extent closed, in the cabinet's frame
    // A leaf drawn open: its extent as its members give it before the matrices that open it, and the turn
    // and offset those matrices take those points by (the turn a 2 x 2 about z, the offset x, y, z).
    Box openedFrom;
    double turn[4] = {1, 0, 0, 1}, offset[3] = {0, 0, 0};
    // Where the leaf stands closed, drawn open or not.
    const Box& Closed() const { return box.Empty() ? closedBox : box; }
    std::vector<Fitting> hinges;
    std::string handle;  // the handle symbol on the door, empty without one
    std::vector<const road::Program*> programs;
    std::vector<Box> programBoxes;  // the extent of each program's board, as programs

    std::string Name() const { return "door " + std::to_string(number); }
    // The program that holds the door's cups (the leaf's, or a frame door's hinge-side stile), else the
    // leaf's: the door's main program; none when no program was found.
    const road::Program* Main() const;
    // The extent of the board a program of the door is made for; empty when the drawing gives none.
    Box BoxOf(const road::Program& p) const;
};

// A row of a cabinet's fittings list: the article's order number and description, how many the list counts
// and the row's line in the list's file.
struct Listed {
    std::string orderNumber, description;
    int quantity = 0;
    int line = 0;
};

// The name the NC export's folders and the lists per cabinet give the k-th cabinet (from 1) of a name.
inline std::string CabinetFolder(const std::string& name, size_t k)
{
    return k == 1 ? name : name + " (" + std::to_string(k) + ")";
}

// A drawer front made as a frame object (its members solids the drawing keeps in the object): the corners
// of its rectangle in the cabinet's frame, the direction its face stands forward in and its members'
// thickness, and its extent from them.
struct DrawerFrame {
    std::vector<Point> corners;
    Point forward;
    double thickness = 0;
    double width = 0;  // as its record gives it
    Box box;
};

struct Workshop;

struct Cabinet {
    std::string name;  // the unit name
    // Its NC folder and its own fittings list's name: the unit name, and for the k-th cabinet of a name in
    // the drawing's order "<name> (k)", as the exports and lists tell cabinets of one name apart.
    std::string folder;
    double width = 0, height = 0, depth = 0;
    // Its record's size mode ("k" a unit of width, height and depth; "a" one drawn on a polygon) and insertion
    // corner (the Insertion point page's, 0 to 7; -1 unread).
    std::string sizeMode;
    int insertion = -1;
    int outlineKind = -1;  // its outline record's kind (0 drawn in plan, 1 in the front view), -1 without one
    std::vector<Board> boards;  // every board, the fronts' parts too
    std::vector<Door> doors;
    int drawers = 0;
    std::map<int, DrawerFrame> drawerFrames;  // by drawer, of the framed drawer fronts
    // The drawers' fronts by their panels' extents (drawer by drawer): a framed front drawn as a frame object
    // takes its frame's where its panel has none, a front built of frame parts its members' and panel's.
    void AddFramedDrawerFronts(const Workshop& w, std::vector<Box>& panels) const;
    std::vector<Fitting> plates;  // the mounting plates the drawing places on the carcass
    std::vector<Box> blocks;      // solids drawn among the carcass's fittings (a plate's packing), in its frame
    // Wedges drawn among the carcass's fittings (a plate's on a side leaning in further than its hinge is made
    // for: an outline in plan extruded): their faces, in its frame.
    std::vector<Board> wedges;
    std::vector<Fitting> symbols;  // every library symbol placed in the cabinet's frame: its definition and point
    int lockRods = 0;              // the espagnolette rods drawn (extrusions of the lock rods' class)
    std::vector<road::Program> programs;
    int backKind = 0;            // its back record's kind (3 a grooved back), 0 without one
    std::vector<Listed> listed;  // its fittings list (Lists/Cabinets/List (Functional Hardware) - <name>.csv)
    std::string listFile;        // that list's name below the road's folder, empty without one
};

// A hinge of the catalogue: its cup, the fixings beside it and the cup distances its plates allow (the
// distance from the door edge to the cup's rim).
struct HingeArticle {
    double cupDiameter = 0, cupDepth = 0, fixingDistance = 0, fixingDepth = 0;
    double usageAngle = 90;  // the angle between the door and the face its plate is screwed to
    std::vector<double> cupDistances;
    std::vector<double> overlays;  // the door overlays its group's plates are made for, sorted
};

// A groove along a board's program: its line across (the program's x for a box side, which runs along y;
// its y for a front piece or back, which runs along x), width and depth, and where it runs from and to along
// the other axis.
struct Groove {
    double at = 0, width = 0, depth = 0;
    double from = 0, to = 0;
    bool alongX = false;
};

// The grooves the program cuts, each by its (GROOVE width X depth) line and the moves after it; with
// rebates, also the rebates it cuts along an edge (RABBET width X depth), as grooves open at that edge.
std::vector<Groove> Grooves(const road::Program& p, bool rebates = false);

struct Workshop {
    std::string kitchen;
    std::filesystem::path folder, programFolder;
    std::vector<Cabinet> cabinets;
    std::map<std::string, HingeArticle> hinges;
    std::map<std::string, std::string> classes;  // the installation's class of each part ("Tuer": "LW-Tuer")

    // The outputs of the road in `folder` of the drawing `kitchen` (<kitchen>-dump.txt, NC/<kitchen>/),
    // with the installation's classes of its user folder and the catalogue of the program folder.
    static Workshop Read(const std::filesystem::path& folder, const std::string& kitchen,
                         const std::filesystem::path& programFolder);
};

// A catalogue table of the program folder's fittings (lindwerk/lw/LW Resources/Fittings/<table>.txt): its rows
// by the column names of its spec file.
std::vector<std::map<std::string, std::string>> CatalogueRows(const std::filesystem::path& programFolder,
                                                              const std::string& table);

// The road's outputs that the check reads (the drawing dump, the classes, the parts export, the NC programs,
// the lists and the costing), copied into `to`, for a fault to be made in the copy.
void CopyRoad(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& kitchen);
// CopyRoad, then one text of one output of the copy (`file` below it) replaced as a fault would change it (in a
// program, whose lines end with CR LF, the texts' lines end so too); false when the road wrote no such text.
bool CopyRoadWithFault(const std::filesystem::path& from, const std::filesystem::path& to, const std::string& kitchen,
                       const std::string& file, const std::string& text, const std::string& faulty);

// The number of hinges a door of this height hangs on: 2, and one more above each of 900, 1600 and 2000.
int HingesForHeight(double height);

// The carcass board beside a hinge: the nearest upright board outside the fronts at its height, a side's
// thickness across (a side slanted in plan by its faces' distance); null when there is none. A leaf whose
// extent is a board's thickness across x (an L unit's second arm) hangs on a side that runs across y.
const Board* SideBesideHinge(const Workshop& w, const Cabinet& cabinet, const Point& hinge, const Box& leaf = {});

// The side of a program (FRONT, BACK, LEFT or RIGHT, as its EDGES line names them) along which its hinge cups
// stand: a door's hinged edge; empty without cups.
std::string HingeSideOfProgram(const road::Program& p);

// A board's programs: its main one and those of its back side (the same part ID, "BACK SIDE OF").
std::vector<const road::Program*> ProgramsOf(const Cabinet& c, const road::Program& main);

// The programs of the faces of a board that fittings go on: its own, and for a partition that of its other
// face too (the same part ID, "BACK SIDE OF"), as a partition with a door either side carries each door's
// plates on the face toward it. A carcass side's other face is its outside.
std::vector<const road::Program*> FittingFaces(const Workshop& w, const Cabinet& c, const Board& b);

// The holes each runner of the catalogue asks on the carcass side (its side pattern, across the side from its
// front edge, the front row 37 in), by the runner's article.
std::map<std::string, std::vector<double>> RunnerSidePatterns(const std::filesystem::path& programFolder);

// The runner lines of a side's program in its cabinet: the lines of two row-sized holes or more along it
// that join no fixed board, by their coordinate along the side, each with its holes across.
std::map<double, std::vector<double>> RunnerLines(const Workshop& w, const Cabinet& c, const road::Program& side);

// How far behind a side's front edge the face its program drills starts: a side mitred at its front (a
// mitred case) has that face taken in by the mitre's width, and its front row and runners start behind the
// mitre's inner line. 0 for a side square at its front.
double FrontMitreInset(const road::Program& side);
// The holes across at ys less that inset: as a side square at its front has them.
std::vector<double> BehindFrontMitre(const road::Program& side, std::vector<double> ys);
// Where a finding names a pattern on such a side: " behind the mitre's inner line at y ..." (nothing at 0).
std::string BehindTheMitre(double inset);

// Whether the side's holes at x, at each of ys across, are bolts that join a board to it: each of the
// size of a bolt the cabinet's fittings list counts, with its other half (a counted cam's passage, or the
// bolt's own drilling) in another board's end at that place along the joint.
bool BoltLine(const Workshop& w, const Cabinet& c, const road::Program& side, double x, const std::vector<double>& ys);

using Check = std::vector<Finding> (*)(const Workshop&);
struct Rule {
    const char* name;
    const char* what;  // the rule as the workshop says it
    Check check;
};

// The findings of the rule of that name in the table, each as a finding prints.
std::set<std::string> FindingTexts(const std::vector<Rule>& rules, const Workshop& w, const std::string& rule);

// The rules of the doors: their cups, the fixings beside them, the plates on the sides, the handle holes,
// the hinge count and the mirror of a twin hinged on the other side.
const std::vector<Rule>& DoorRules();
// The rules of the carcass interior: every hole's tool called before it, no two holes of a face meeting,
// the 32 mm rows between the boards, the runners on the row and alike, and each cam's bolt passage.
const std::vector<Rule>& InteriorRules();
// The rules of the joints (WorkshopJointCheck.cpp): every connector, bolt, wooden pin and leveller that a
// cabinet's fittings list counts is drilled in the boards it joins, both of them.
const std::vector<Rule>& JointRules();
// The rules of the drawers and shelves: each drawer box within its runner and carcass, its pieces closing
// beside its runners, every counted runner placed and drilled, every shelf within its opening.
const std::vector<Rule>& DrawerRules();
// The rules of the lists' fittings and prices: the fittings list against the fittings placed and their
// drillings, every price against its article's catalogue row, the costing summary against its sheets.
const std::vector<Rule>& PriceRules();
// The rules of the lists and exports: every piece of the cutting list in the parts export with its
// material, every board part its NC program unless the export marks it as getting none, and the edge
// metres of the edge lists, the materials required and the costing alike but for the allowance they name.
// They read the road's lists, costing, parts export and NC programs in the Workshop's folder.
const std::vector<Rule>& ListRules();
// The rules of the worktops: each piece a board of the lists and the parts export with its NC program,
// the accessories' cut-outs milled and the connectors' pockets drilled, and the connectors and accessories
// in the fittings list and the costing.
const std::vector<Rule>& WorktopRules();
// The rules of every kind of cabinet (WorkshopKindsCheck.cpp): each listed piece's size its NC program's,
// every leaf on two cups with their plate marks, every listed handle drilled in one piece clear of joints,
// every drawn face a proper outline, a clothes rail fitting between its
// sides, the drawer fronts filling the front with their boxes within them.
const std::vector<Rule>& KindsRules();
// A face's normal by its corners (Newell's sum), of the length twice its area.
Point FaceNormal(const std::vector<Point>& f);
// Two of the kinds rules (WorkshopEdgeCutCheck.cpp): every mitre the drawing makes through a board cut by one of
// its programs, and every chamfer of a front, of the width and depth drawn, along an edge of the board.
std::vector<Finding> EveryMitredEdgeCutByAProgram(const Workshop& w);
std::vector<Finding> EveryChamferedEdgeCutByAProgram(const Workshop& w);
// A leaf hinged at its top or bottom (a flap): two hinges or more, all drawn at one height; the door rules
// of side-hinged leaves leave it to the flap's rule (WorkshopLeafCheck.cpp).
bool HingedAtTopOrBottom(const Door& door);
// The middle of a leaf across the cabinet, where its hinges tell its hinge side (WorkshopLeafCheck.cpp).
double LeafMiddle(const Cabinet& cabinet, const Door& door);
// The rules of a leaf's own kind (WorkshopLeafCheck.cpp): a flap drilled on its hinge edge, a door's filling
// of its design within its frame, a drawer behind a closed door drawn closed.
const std::vector<Rule>& LeafRules();
// The rules of a unit's shell (WorkshopCloseCheck.cpp): its fronts close its front, its boards stand within its
// drawn outline, the drawers behind a door clear the door's hinge plates.
const std::vector<Rule>& CloseRules();
// The rule of the commands run on a drawn kitchen (WorkshopCommandCheck.cpp): each keeps what it does not
// change, held against the drawing and lists the road kept before them (Before/).
const std::vector<Rule>& CommandRules();
// The rule of the road's dialogs: every picture they showed is a file of the installation.
const std::vector<Rule>& DialogRules();
// The carcass of a cabinet: the extent of its two sides (empty without them).
Box CarcassOf(const Workshop& w, const Cabinet& c);
// The rules of where a unit and what it holds stand (WorkshopPlaceCheck.cpp): a unit at its insertion point at
// any angle, a front insertable within its unit.
const std::vector<Rule>& PlaceRules();
// The project export's finished and cut contours (plan corners) of the boards a program may machine: those of its
// parts export row's (its unit folder, part ID and size) position file, name, board article and size
// (WorkshopListCheck.cpp); none without.
struct ExportedContour {
    std::string file;
    std::vector<std::pair<double, double>> finished, cut;
};
std::vector<ExportedContour> ExportedContours(const Workshop& w, const road::Program& p);
// The rule of the boards of other shapes than rectangles (WorkshopOutlineCheck.cpp): each routed along its
// drawn outline less its bands.
const std::vector<Rule>& OutlineRules();
// The rule of a front's frame members round a panel (WorkshopPanelGrooveCheck.cpp): each grooved by its program
// where the drawing lets the panel in.
const std::vector<Rule>& PanelGrooveRules();
// Every table above in one (WorkshopRules.cpp), as the tests and workshop-check run them.
const std::vector<Rule>& AllRules();

// The fault a check still finds on a sample kitchen (a rule's name; empty: the kitchen's truth test), null
// when the check holds there (WorkshopOpenFindings.cpp: the checks a kitchen does not pass yet).
const char* OpenFinding(const std::string& kitchen, const std::string& check);
// A length or count as the findings give it: to two decimals, no trailing zeros.
std::string Number(double v);
// The installation's class of the key's kind of object ("-" where it names none).
std::string ClassOf(const Workshop& w, const char* key);
// A program's line as a finding names its row ("line 12: G81 ..."), and its SIZE line.
std::string ProgramLine(const road::Program& p, int line);
std::string ProgramSizeLine(const road::Program& p);
// What the drawing sets into each worktop, read from its dump: unit name -> article -> pieces (its
// accessories and its joint connectors).
std::map<std::string, std::map<std::string, int>> WorktopFittings(const Workshop& w);
// The spacers the runners of a cabinet's drawers stand on, read from its drawing: a slide of a drawer with
// another of its slides against its inner face, over the same height; by the catalogue's spacer of their
// thickness (the miscellaneous fittings' "Spacer" MI-DS<thickness>, "-" for a thickness the catalogue has
// none of) -> pieces.
std::map<std::string, int> RunnerSpacers(const Workshop& w, const Cabinet& c);
// Those spacers' boards.
std::vector<const Board*> SpacerBoards(const Workshop& w, const Cabinet& c);
// The packings the hinge plates of a cabinet stand on, read from its drawing: a block with a plate on its
// face; by the catalogue's packing of their thickness (the miscellaneous fittings' MI-PP<thickness>) -> pieces.
std::map<std::string, int> PlatePackings(const Cabinet& c);
// The wedge a plate stands on, standing itself on a board's face of the carcass: with `angle`, the angle between
// its two faces (the plate's and the board's); with `foot` and `footNormal`, the middle of its face on the
// board and that face's normal (into the board).
const Board* WedgeUnder(const Cabinet& c, const Fitting& plate, double* angle = nullptr, Point* foot = nullptr,
                        Point* footNormal = nullptr);

}  // namespace workshop
