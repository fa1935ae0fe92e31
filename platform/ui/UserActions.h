#pragma once
// What a UI script makes the user do, beside answering dialogs: work the Object Info palette and tools.
// Lines (checked when the script is read; a wrong word or number is an error naming the line):
//   palette select <name|#n|all|none>   select an object by name, the n-th plug-in object of the active
//                                   layer, every object of the active layer, or nothing; the palette
//                                   shows the first plug-in object
//   palette select <name|#n> <name|#n>...   select several objects at once, in the order given
//   palette set <id> <text>         type a parameter widget's value (writes the field, sends parameter
//                                   changed, resets the object)
//   palette click <id>              push a button
//   palette popup <id> <entry>      choose a popup entry by its text
//   palette dblclick                double-click the shown object
//   palette context <n>             open the shown object's context menu and choose entry n (from 1,
//                                   separators counted)
//   palette prefs [type]            the preferences of the shown object, or of a type's defaults
//   palette notify <kind>           the host sends a notification of the kind to the objects that asked
//   palette drag <n> <x> <y>        drag the shown object's n-th control point (from 1) to a drawing point
//                                   (writes "ControlPoint<nn>X"/"Y" in the object's frame, resets it)
//   tool start <name>               make a tool active (the one before ends)
//   tool click <x> <y> [z]          click a point;  tool move <x> <y> [z]  move the cursor
//   tool pop                        remove the last point
//   tool mode <group> <value>       choose a value of a mode-bar group (both from 1)
//   tool data <field> <text>        type a value into a data-bar field
//   tool handle <n> <x> <y> [z]     drag the n-th handle (from 1) to a point
//   tool shift <0|1>, tool alt <0|1>   hold or release the key
//   tool complete | tool cancel     complete or cancel the action
//   tool end                        deactivate the tool
//   tool query                      the host asks the active tool for its value
//   tool defaults                   edit the defaults of what the active tool makes (the tool's icon
//                                   double-clicked)
//   plan rotation <degrees>         turn the top/plan view (0 turns it back); the host's preference 92
//                                   says whether it is turned
//   script <function> <arg>...      call a function of a registered script library; the arguments
//                                   by the declared types (ui/ScriptCalls.h); the transcript shows the
//                                   VAR values and the result
//   place <type> <x> <y> [angle] [name]   a plug-in object of a registered type at the point, rotated
//                                   by the angle in degrees, with its parameter defaults, named, then
//                                   reset (a name that is a number needs the angle before it)
//   path <type> <x1> <y1> <x2> <y2>... [open] [name]   a path plug-in object of a registered type whose
//                                   path is the closed polygon through the points (an open polyline after
//                                   "open"), with its parameter defaults, named, then reset
//   reset <all|name>                reset every plug-in object of a registered type (on every layer, in
//                                   groups too), or the named one
//   command <name>                  run a registered menu command of the library at this point
//   layer <name>                    make the named layer the active one (as a user picks it in the
//                                   layer list); a name no object bears adds the layer
//   polygon <name> <x1> <y1> <x2> <y2> <x3> <y3> ...   draw a host 2-D polygon (type 5) of straight
//                                   edges through the points, on the active layer, named
//   rectangle <name> <x1> <y1> <x2> <y2>   draw a host rectangle (type 3) between the two corners, on the
//                                   active layer, named
//   wall <x1> <y1> <x2> <y2> [name] draw a host wall (type 68) from one point to the other, 100 thick
//                                   and 2400 high, on the active layer, named
//   delete <name>                   delete the named object (and what it holds), as a user selects it
//                                   and presses Delete: one step that undo takes back
//   duplicate <name> <copy> <dx> <dy>   the host's Duplicate of the named object, the copy moved by
//                                   (dx, dy) and named (as a user names it in the palette), then reset
//   undo | redo                     the user's Undo of the last step (a command, an object's edit in its
//                                   dialog or tool, a delete) and Redo of the step just undone; with
//                                   none to take back or bring again the line fails

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

namespace ui {

class ObjectInfoPalette;
class ToolSession;

struct UserAction {
    enum class EVerb {
        Select, Set, Click, Popup, DoubleClick, Context, Prefs, Notify, Drag,
        ToolStart, ToolClick, ToolMove, ToolPop, ToolMode, ToolData, ToolHandle, ToolPick, ToolShift, ToolAlt,
        ToolComplete, ToolCancel, ToolEnd, ToolView, ToolQuery, ToolDefaults, Script, Place, Path, Command, Wall, Polygon, Rectangle, Reset, Layer,
        Hold, Group, PlanRotation, Delete, Duplicate, Undo, Redo,
    };
    EVerb verb = EVerb::Select;
    int32_t a = 0;
    int32_t b = 0;
    std::string name;  // object, type, tool or script function (UTF-8)
    TXString text;     // system character set; place: the object's name
    std::vector<std::string> args;  // script: the argument words; select: the names (UTF-8)
    double angle = 0;  // place
    WorldPt3 point{0, 0, 0};
    WorldPt end{0, 0};  // wall: the end of its centre line
    std::vector<WorldPt> points;  // path, polygon: its vertices; rectangle: two opposite corners
    std::vector<int16_t> kinds;   // polygon: the vertex kind of each point (VertexType)
    bool open = false;            // path: a polyline instead of a closed polygon
    std::string line;  // the words as read, for the transcript
};

// True for a line whose first word is "palette", "tool", "script", "place", "path", "command", "reset",
// "layer", "wall", "plan", "polygon", "polyline", "rectangle", "group", "delete", "duplicate", "undo" or
// "redo".
bool IsUserActionLine(const std::vector<std::string>& words);
bool ParseUserAction(const std::vector<std::string>& words, UserAction& action, std::string& error);
// Runs the action; false when a user could not have done it (the driver has the failure). Script and
// place lines act on the palette's host.
bool RunUserAction(const UserAction& action, ObjectInfoPalette& palette, ToolSession& tools);

// Runs a registered menu command by name and answers its result (-1: no such command). The host program
// that loaded the library sets it; without one a command line fails.
using CommandRunner = std::function<int32_t(const std::string& name)>;
void SetCommandRunner(CommandRunner runner);

}  // namespace ui
