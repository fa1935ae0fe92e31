#pragma once
// An object type, a tool and menu commands for the tests of the host's object events, palette and tool
// session, registered through the library's registration form. Built into the test plug-in (for lwhost)
// and linked statically into the shell tests.
//
// "Test Box" (Width, Depth, Style popup Plain/Framed, ShowNote, Note): regenerates into a Width x Depth
// rectangle (and an inner one when Framed). Palette: the five parameters (ids 1 to 5), a separator (20),
// the buttons "Double Width" (21, a named undo step of kind 21 and a reset) and "Throw" (22, throws), and
// the popup "Finish" (23: Oak, Ash; choosing writes Note). Note (5) is hidden unless ShowNote. Context
// menu: separator, "Double Width", separator, "Reset Width". Double-click: an alert. Preferences: the
// question "Keep the box preferences?" (yes -4, no -5). Asks for notification kind 7 (writes Note).
// "Test Line" tool: lines between its points on complete (a line of the typed length when only one point
// was clicked); refuses a click on the last point; mode group "Closed" (values 1, 2: 2 closes); data-bar
// field "Length"; a handle on the first point.
// Script library "TestLibrary" (version 2): boxGetSize(box, VAR width, VAR depth): BOOLEAN (TRUE for a
// box); boxSetWidth(box, width) (resets); textInfo(text, mark, count, flag, VAR joined, VAR first,
// VAR length): REAL (joined: text and count marks, first: its first character, length: joined's length
// before any cut; 1.5 when flag, else -1.5).
// Commands: TestPlaceBox (a box "Box-1" at the origin), TestDisabled (its enable query says no).

#include <cstdint>
#include <utility>
#include <vector>

#include "registration/RegistrationForm.h"

struct TestLineData {
    int32_t pops = 0;
    int32_t pointsAtPop = -1;  // the point count the tool saw in its pop event
    int32_t closed = 1;
    double length = 0;
    ToolHandle handle = 0;
    ToolHandle tracked = 0;
    WorldPt3 trackedTo{0, 0, 0};
    int32_t completes = 0;
    int32_t restores = 0;  // activations with the restore flag
};

// What the handlers saw, for the tests.
struct TestObjectsLog {
    int regenerations = 0;
    int nestedRegenerationsWithOuterLog = 0;
    TestLineData lastToolData;  // copied at dispose
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> notifications;  // kind and data, in order
    bool disposed = false;
    int scriptCalls = 0;
};
TestObjectsLog& TestObjectsSeen();

const RegistrationTable& TestObjectsTable();
