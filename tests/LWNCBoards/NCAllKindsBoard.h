/*
 * Builds one fully furnished workpiece in memory and hands it to the caller, who then owns the
 * board and through it the machinings. A local helper moves the machinings in one after another,
 * so the order of the calls is the order in which the board receives them. Grooves, rebates, mitre
 * and chamfer share one outline, while the pocket and the contour are first filled in as local
 * data and then passed to their machining. Each call starts from nothing, so callers share no
 * state.
 */
#pragma once
// A board with one machining of every kind the template writes, and a contour with an arc among
// them; used by the reference program and by the template fuzz target.

#include <array>
#include <memory>

#include "LWNCBoards/machinings/NCAusklinkung.h"
#include "LWNCBoards/machinings/NCBohrBearbeitung.h"
#include "LWNCBoards/machinings/NCFase.h"
#include "LWNCBoards/machinings/NCGehrung.h"
#include "LWNCBoards/machinings/NCHorizontalNut.h"
#include "LWNCBoards/machinings/NCLinienWerkzeuge.h"
#include "LWNCBoards/machinings/NCLochreihe.h"
#include "LWNCBoards/machinings/NCMaschinenMakro.h"
#include "LWNCBoards/machinings/NCNutFalzBase.h"
#include "LWNCBoards/machinings/NCPolyLine.h"
#include "LWNCBoards/machinings/NCPositionsrahmen.h"
#include "LWNCBoards/machinings/NCRechtecktasche.h"
#include "LWNCBoards/machinings/NCSaegen.h"
#include "LWNCBoards/machinings/NCSchraegeBohrung.h"
#include "LWNCBoards/machinings/NCTopf.h"
#include "LWNCBoards/machinings/NCVerbinder.h"
#include "LWNCBoards/machinings/NCWerkstueck.h"

inline std::unique_ptr<NCWerkstueck> AllKindsBoard()
{
    auto board = std::make_unique<NCWerkstueck>(600, 400, 19, NCPolyLineSegmentList(), "Side", "Side out", "MAT", 3,
                                                4, "EL", 1, "ER", 2, "EB", 3, "EF", 4, "P1", false, false, "", "", "",
                                                "", "", "", "U1", "P1");
    // Takes the machining by value as a pointer to the base class, so a freshly made derived
    // object converts on the way in and ownership ends up with the board. It captures the board by
    // reference and must not be used after the return.
    auto add = [&](std::unique_ptr<NCBearbeitung> m) { board->AddMachining(std::move(m)); };
    const std::vector<WorldPt> strip{WorldPt(0, 0), WorldPt(100, 0), WorldPt(100, 8), WorldPt(0, 8)};
    add(std::make_unique<NCVertikaleBohrung>(50, 60, 8, 13, "dowel", 0, 0, "", false, "A1"));
    // A depth of 19 equals the board's thickness, which makes this the through case; the 13 above
    // stays inside the material.
    add(std::make_unique<NCVertikaleBohrung>(80, 60, 8, 19, "through", 0, 0, "", false, ""));
    add(std::make_unique<NCVertikaleAnkoernung>(90, 60, 5, 0, "", ""));
    // 9.5 is half the board's 19, so the edge drillings lie in the middle of the thickness.
    add(std::make_unique<NCHorizontaleBohrung>(WorldPt(0, 100), 8, 20, 9.5, 3, 0, "", 0, 0, "", false));
    add(std::make_unique<NCHorizontaleAnkoernung>(WorldPt(0, 150), 5, 2, 9.5, 3, 0, ""));
    add(std::make_unique<NCSchraegeBohrung>(WorldPt(300, 0), 8, 20, 9.5, 2, 0, "", 0, 0, "", false, 30));
    // make_unique forwards arguments with their own types, so the cast decides that the
    // constructor sees an int16_t here; a bare 32 would arrive as int.
    add(std::make_unique<NCLochreihe>(100, 50, 5, 13, 100, 3, int16_t(32), 10.0, 10.0));
    // Without pin values a connector is written drilling by drilling; with them, through its own section.
    add(std::make_unique<NCVerbinder>(WorldPt(200, 30), 15, 13, 24, 2, 8, 30, 9.5, false, 0, 0, 0, 0));
    add(std::make_unique<NCVerbinder>(WorldPt(250, 30), 15, 13, 24, 2, 8, 30, 9.5, true, 8, 10, 32, 0));
    add(std::make_unique<NCTopf>(WorldPt(22, 300), 35, 13, 1, true, 8, 10, 45, 9.5, "HINGE", 0));
    add(std::make_unique<NCNut>(WorldPt(10, 200), 8, 10, strip, 0, NCInsertionData()));
    add(std::make_unique<NCFalz>(WorldPt(10, 220), 8, 10, strip, 0, NCInsertionData()));
    add(std::make_unique<NCGehrung>(WorldPt(0, 0), 19, 45, strip));
    add(std::make_unique<NCFase>(WorldPt(0, 400), 5, 45, strip));
    add(std::make_unique<NCLinienNut>(WorldPt(10, 250), 100, 0, 8, 5, 0, 1, 0, "LN", 0, false, NCInsertionData()));
    add(std::make_unique<NCLinienFalz>(WorldPt(10, 270), 100, 0, 8, 5, 1, "LF", 0, false, NCInsertionData()));
    add(std::make_unique<NCLinienFase>(WorldPt(10, 290), 100, 0, 5, 45, 1, "LC", false));
    add(std::make_unique<NCLinienGehrung>(WorldPt(10, 310), 100, 90, 19, 45, 1, "LM", false));
    add(std::make_unique<NCHorizontalNut>(WorldPt(0, 50), 100, 0, 4, 8, 9.5, 1, 0, "HN", 0, false));
    add(std::make_unique<NCAusklinkung>(500, 0, 500, 0, 600, 0, 600, 50, 500, 50, 0));
    add(std::make_unique<NCMaschinenMakro>(
        400, 200, 50, 20, "MAC", 0, std::array<TXString, 5>{"p1", "p2", "p3", "p4", "p5"},
        std::array<TXString, 5>{"n1", "n2", "n3", "n4", "n5"}, 0, 50, 20));
    // The frame keeps 10 from all edges: 600 - 10 = 590 and 400 - 10 = 390.
    add(std::make_unique<NCPositionsrahmen>(10, 10, 590, 390, "Frame"));
    NCRechtecktaschenDaten pocket;
    pocket.Laenge = 100;
    pocket.Breite = 40;
    pocket.Tiefe = 5;
    pocket.PathOverlap = 30;
    pocket.Werkzeug = "RT";
    add(std::make_unique<NCRechtecktasche>(WorldPt(300, 200), pocket));
    add(std::make_unique<NCSaegen>(WorldPt(0, 380), 600, 0, 4, 19, 0, 1, 1, 19, false, 10, "SAW", 1, 2, 3, "4000",
                                   0, 1, false, true, 5));
    // The segments have to join: the arc about (200, 150) with radius 50 starts at -90 degrees,
    // which is (200, 100), and after 180 degrees ends at (200, 200), where the next line begins.
    // The contour stays open on its left side.
    NCPolyLineSegmentList contour;
    contour.Append(NCPolyLineSegment(WorldPt(100, 100), WorldPt(200, 100)));
    contour.Append(NCPolyLineSegment(-90, 180, WorldPt(200, 150), 50));
    contour.Append(NCPolyLineSegment(WorldPt(200, 200), WorldPt(100, 200)));
    NCPolyLineParameters attributes;
    attributes.toolInfo = "R10 R12";
    attributes.multipleUse = true;
    // Equal start and end values keep the contour level along its whole length.
    attributes.startZ = 5;
    attributes.endZ = 5;
    attributes.infeed = 50;
    add(std::make_unique<NCPolyLine>(WorldPt(0, 0), contour, attributes));
    return board;
}
