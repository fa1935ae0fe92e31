/*
 * Turns the words of one user-action line into a UserAction and carries that action out on the
 * palette, the tool session or the host. ParseUserAction picks a parser by the first word;
 * palette, tool and plan lines go through a table of verb forms instead. Parsing only fills the
 * action or an error text and touches no host, so a malformed line is refused before anything
 * changes. RunUserAction trusts the fields its verb's parser filled and reports success as a bool.
 * Command lines also need a runner, kept in one process-wide slot, to be set beforehand.
 */
#include "ui/UserActions.h"

#include <charconv>
#include <cmath>

#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "sdk/CharSets.h"
#include "sdk/IDialogAutomation.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "ui/Driver.h"
#include "ui/LineWords.h"
#include "ui/ObjectInfoPalette.h"
#include "ui/ScriptCalls.h"
#include "ui/ToolSession.h"

namespace ui {

namespace {

using EVerb = UserAction::EVerb;

// One two-word verb and the shape of what follows it. The letters of args are consumed left to
// right, one or more words each, so their order is the order of words on the line.
struct VerbForm {
    const char* target;
    const char* name;
    EVerb verb;
    const char* args;  // i: integer, t: text, n: name, m: names, p: x y [z], b: 0 or 1, N: optional name
};

// The pairs of target and name must stay distinct, since the lookup does not stop at the first
// match. As an example, "tool handle 2 10 20" matches "ip": a becomes 2 and the point becomes (10,
// 20, 0).
const VerbForm kForms[] = {
    {"palette", "select", EVerb::Select, "m"},    {"palette", "set", EVerb::Set, "it"},
    {"palette", "click", EVerb::Click, "i"},      {"palette", "popup", EVerb::Popup, "it"},
    {"palette", "dblclick", EVerb::DoubleClick, ""}, {"palette", "context", EVerb::Context, "i"},
    {"palette", "prefs", EVerb::Prefs, "N"},      {"palette", "notify", EVerb::Notify, "i"},
    {"palette", "drag", EVerb::Drag, "ip"},
    {"tool", "start", EVerb::ToolStart, "n"},     {"tool", "click", EVerb::ToolClick, "p"},
    {"tool", "move", EVerb::ToolMove, "p"},       {"tool", "pop", EVerb::ToolPop, ""},
    {"tool", "mode", EVerb::ToolMode, "ii"},      {"tool", "data", EVerb::ToolData, "it"},
    {"tool", "handle", EVerb::ToolHandle, "ip"},  {"tool", "shift", EVerb::ToolShift, "b"},
    {"tool", "alt", EVerb::ToolAlt, "b"},         {"tool", "complete", EVerb::ToolComplete, ""},
    {"tool", "cancel", EVerb::ToolCancel, ""},    {"tool", "end", EVerb::ToolEnd, ""},
    {"tool", "view", EVerb::ToolView, "n"},        {"tool", "pick", EVerb::ToolPick, "i"},
    {"tool", "query", EVerb::ToolQuery, ""},      {"tool", "defaults", EVerb::ToolDefaults, ""},
    {"plan", "rotation", EVerb::PlanRotation, "i"},
};

// Accepts a word only when the whole of it is a number, which lets the parsers tell an optional
// coordinate or angle from a name.
bool ParseCoordinate(const std::string& word, double& value)
{
    // C numeric rules whatever the locale; a coordinate is a finite number.
    const char* end = word.data() + word.size();
    // For "12abc" the scan stops at the "a", so ptr falls short of end and the word is refused.
    // "inf" and "nan" do scan as numbers and are refused by isfinite; "1e999" comes back as out of
    // range through ec.
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

}  // namespace

// Looks at the first word alone, so a line accepted here can still fail to parse: "tool" by itself
// passes and ParseUserAction then reports a missing verb. A new first word has to be added both
// here and in ParseUserAction.
bool IsUserActionLine(const std::vector<std::string>& words)
{
    return !words.empty() && (words[0] == "palette" || words[0] == "tool" || words[0] == "script" || words[0] == "place" ||
                              words[0] == "path" || words[0] == "command" || words[0] == "reset" || words[0] == "layer" ||
                              words[0] == "wall" || words[0] == "plan" ||
                              words[0] == "polygon" || words[0] == "polyline" || words[0] == "rectangle" ||
                              words[0] == "group" || words[0] == "delete" || words[0] == "duplicate" || words[0] == "undo" ||
                              words[0] == "redo");
}

namespace {

// A word as a script would write it: quoted when empty or holding a blank or a quote.
std::string AsWritten(const std::string& word)
{
    // An empty word must be quoted too, or it would vanish from the rebuilt line and the words
    // after it would seem to move up one place.
    if (!word.empty() && word.find_first_of(" \t\"") == std::string::npos)
        return word;
    // Quotes inside the word are doubled: the word a"b is written as "a""b".
    std::string quoted = "\"";
    for (char c : word)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

// Handles "script function args..." and "place type x y [angle] [name]". Both start with a
// required word in w[1], which is checked once for the two of them.
bool ParseScriptOrPlace(const std::vector<std::string>& w, UserAction& action, std::string& error)
{
    // The caller's action may hold an earlier line, so it is reset first. The line text is rebuilt
    // before any check and is therefore present even when parsing fails.
    action = UserAction();
    for (const std::string& word : w)
        action.line += (action.line.empty() ? "" : " ") + AsWritten(word);
    if (w.size() < 2 || w[1].empty()) {
        error = w[0] + (w[0] == "script" ? " needs a function" : " needs a type");
        return false;
    }
    action.name = w[1];
    if (w[0] == "script") {
        action.verb = EVerb::Script;
        // Arguments stay as text, empty ones included, because each one holds a position. Exactly
        // kScriptArgumentSlots of them are still accepted; one more is an error.
        action.args.assign(w.begin() + 2, w.end());
        if (action.args.size() > kScriptArgumentSlots) {
            error = "script " + w[1] + " has more than " + std::to_string(kScriptArgumentSlots) + " arguments";
            return false;
        }
        return true;
    }
    action.verb = EVerb::Place;
    double c[2] = {0, 0};
    if (w.size() < 4) {
        error = "place needs x and y";
        return false;
    }
    for (size_t i = 0; i < 2; ++i)
        if (!ParseCoordinate(w[2 + i], c[i])) {
            error = "place: '" + w[2 + i] + "' is no coordinate";
            return false;
        }
    action.point = WorldPt3{c[0], c[1], 0};
    // Two optional words remain, told apart by form: a number in fifth place is the angle,
    // anything else the name. "place Door 10 20 90 D1" gives angle 90 and name D1. A name that is
    // itself a number needs an angle before it, as in "place Door 10 20 0 12".
    size_t at = 4;
    if (at < w.size() && ParseCoordinate(w[at], action.angle))
        ++at;
    if (at < w.size()) {
        if (w[at].empty()) {
            error = "place: an empty name";
            return false;
        }
        action.text = TXString(charsets::Utf8ToCp1252(w[at++]));
    }
    // With the optional words taken, at must have reached the end. "place Door 10 20 D1 90" stops
    // here, as the angle is only looked for before the name.
    if (at != w.size()) {
        error = "place has extra words";
        return false;
    }
    return true;
}

// Reads "wall x1 y1 x2 y2 [name]". Positions are fixed, so a sixth word is the name even when it
// looks like a number: "wall 0 0 100 0 12" runs from (0, 0) to (100, 0) and is named 12.
bool ParseWall(const std::vector<std::string>& w, UserAction& action, std::string& error)
{
    action = UserAction();
    action.verb = EVerb::Wall;
    for (const std::string& word : w)
        action.line += (action.line.empty() ? "" : " ") + AsWritten(word);
    // Checking the count first makes the fixed indexes below valid: w[1] to w[4] exist, and w[5]
    // does when there are six words.
    if (w.size() < 5 || w.size() > 6) {
        error = w.size() < 5 ? "wall needs x1 y1 x2 y2" : "wall has extra words";
        return false;
    }
    double c[4] = {0, 0, 0, 0};
    for (size_t i = 0; i < 4; ++i)
        if (!ParseCoordinate(w[1 + i], c[i])) {
            error = "wall: '" + w[1 + i] + "' is no coordinate";
            return false;
        }
    action.point = WorldPt3{c[0], c[1], 0};
    action.end = WorldPt{c[2], c[3]};
    if (w.size() == 6) {
        if (w[5].empty()) {
            error = "wall: an empty name";
            return false;
        }
        action.text = TXString(charsets::Utf8ToCp1252(w[5]));
    }
    return true;
}

// A vertex kind word of a point: "corner", "bezier" or "cubic".
bool VertexKindOf(const std::string& word, int16_t& kind)
{
    // The match is exact and case-sensitive. When no word matches, kind keeps its value, and
    // callers rely on that to leave a vertex the corner they had already made it.
    static const struct {
        const char* word;
        int16_t kind;
    } kKinds[] = {{"corner", VertexType::kCorner}, {"bezier", VertexType::kBezier}, {"cubic", VertexType::kCubic}};
    for (const auto& k : kKinds)
        if (word == k.word) {
            kind = k.kind;
            return true;
        }
    return false;
}

// Reads "path type x y [kind] x y [kind]... [open] [name]". The number of points is not given, so
// the coordinates run until a word that is neither a number nor a vertex kind.
bool ParsePath(const std::vector<std::string>& w, UserAction& action, std::string& error)
{
    action = UserAction();
    action.verb = EVerb::Path;
    for (const std::string& word : w)
        action.line += (action.line.empty() ? "" : " ") + AsWritten(word);
    if (w.size() < 2 || w[1].empty()) {
        error = "path needs a type";
        return false;
    }
    action.name = w[1];
    size_t at = 2;
    std::vector<double> c;
    std::vector<int16_t> kinds;
    // Coordinates collect in one flat list, and a kind is added only when a y completes a point,
    // so kinds holds one entry per whole point. "0 0 bezier 10 0" gives four coordinates and the
    // kinds bezier, corner. A kind word is accepted only between points, never between an x and
    // its y.
    for (double value = 0; at < w.size(); ++at) {
        if (ParseCoordinate(w[at], value)) {
            c.push_back(value);
            if (c.size() % 2 == 0)
                kinds.push_back(VertexType::kCorner);
        } else if (c.size() % 2 == 0 && !kinds.empty() && VertexKindOf(w[at], kinds.back())) {
            // The kind of the point just read.
        } else {
            break;
        }
    }
    // Four coordinates make the two points a path needs at least. "path T 0 0 10" leaves three,
    // and the odd count is reported as the more exact error.
    if (c.size() < 4 || c.size() % 2 != 0) {
        error = c.size() % 2 != 0 ? "path: a point needs x and y" : "path needs two points";
        return false;
    }
    for (size_t i = 0; i < c.size(); i += 2)
        action.points.emplace_back(c[i], c[i + 1]);
    action.kinds = kinds;
    // The first vertex is also stored as the action's point, with z at 0.
    action.point = WorldPt3{c[0], c[1], 0};
    // The word "open" directly after the points is taken as the flag, so a path named open has to
    // be written "open open".
    if (at < w.size() && w[at] == "open") {
        action.open = true;
        ++at;
    }
    if (at < w.size()) {
        if (w[at].empty()) {
            error = "path: an empty name";
            return false;
        }
        action.text = TXString(charsets::Utf8ToCp1252(w[at++]));
    }
    if (at != w.size()) {
        error = "path has extra words";
        return false;
    }
    return true;
}

// "polygon": a name and three points or more; "polyline": a name and two points or more, left open;
// "rectangle": a name and two opposite corners.
bool ParsePolygon(const std::vector<std::string>& w, UserAction& action, std::string& error)
{
    action = UserAction();
    // The three shapes share one parser. A polyline becomes a Polygon action with open set, while
    // a rectangle has a verb of its own and a fixed word count.
    const bool rectangle = w[0] == "rectangle";
    action.verb = rectangle ? EVerb::Rectangle : EVerb::Polygon;
    for (const std::string& word : w)
        action.line += (action.line.empty() ? "" : " ") + AsWritten(word);
    // Exactly six words: the shape, its name and two corners. This is what makes the loop over the
    // corners below yield two points and no more.
    if (rectangle && w.size() != 6) {
        error = w.size() < 6 ? "rectangle needs a name and two corners" : "rectangle has extra words";
        return false;
    }
    const bool polyline = w[0] == "polyline";
    action.open = polyline;
    if (w.size() < 2) {
        error = w[0] + (polyline ? " needs a name and two points" : " needs a name and three points");
        return false;
    }
    if (w[1].empty()) {
        error = w[0] + ": an empty name";
        return false;
    }
    action.text = TXString(charsets::Utf8ToCp1252(w[1]));
    if (rectangle) {
        // Runs for i = 2 and i = 4, reading words 2 and 3, then 4 and 5. No vertex kinds are
        // recorded for a rectangle.
        for (size_t i = 2; i + 1 < w.size(); i += 2) {
            double x = 0, y = 0;
            if (!ParseCoordinate(w[i], x) || !ParseCoordinate(w[i + 1], y)) {
                error = w[0] + ": '" + w[i] + " " + w[i + 1] + "' is no point";
                return false;
            }
            action.points.push_back(WorldPt{x, y});
        }
        return true;
    }
    // Each point x y, optionally followed by the kind of its vertex (a corner when none is given).
    for (size_t i = 2; i < w.size();) {
        double x = 0, y = 0;
        // A lone word after the last point ends here, since there is no second word to pair it
        // with. No optional name may follow the points; the name comes before them.
        if (i + 1 >= w.size()) {
            error = w[0] + " needs x and y of each point";
            return false;
        }
        if (!ParseCoordinate(w[i], x) || !ParseCoordinate(w[i + 1], y)) {
            error = w[0] + ": '" + w[i] + " " + w[i + 1] + "' is no point";
            return false;
        }
        action.points.push_back(WorldPt{x, y});
        // A kind is pushed with each point so that points and kinds stay the same length; a kind
        // word that follows replaces this corner. In "0 0 cubic 10 0" i goes from 2 to 4, then to
        // 5 past the kind word.
        action.kinds.push_back(VertexType::kCorner);
        i += 2;
        if (i < w.size() && VertexKindOf(w[i], action.kinds.back()))
            ++i;
    }
    // Two points are enough for an open line, but a closed shape needs three: "polyline P 0 0 10
    // 0" is accepted and "polygon P 0 0 10 0" is not.
    const size_t least = polyline ? 2 : 3;
    if (action.points.size() < least) {
        error = w[0] + (polyline ? " needs a name and two points" : " needs a name and three points");
        return false;
    }
    return true;
}

// "group": a name and the names of the objects it takes, in order.
bool ParseGroup(const std::vector<std::string>& w, UserAction& action, std::string& error)
{
    action = UserAction();
    action.verb = EVerb::Group;
    for (const std::string& word : w)
        action.line += (action.line.empty() ? "" : " ") + AsWritten(word);
    if (w.size() < 3 || w[1].empty()) {
        error = "group needs a name and its members";
        return false;
    }
    action.text = TXString(charsets::Utf8ToCp1252(w[1]));
    // Members keep the order written. Whether objects of these names exist is not checked while
    // parsing.
    action.args.assign(w.begin() + 2, w.end());
    return true;
}

}  // namespace

// On success the action is complete and error is left as it was. On failure error holds the
// message and the action may be partly filled, so it must not be run.
bool ParseUserAction(const std::vector<std::string>& w, UserAction& action, std::string& error)
{
    if (!w.empty() && w[0] == "wall")
        return ParseWall(w, action, error);
    if (!w.empty() && w[0] == "path")
        return ParsePath(w, action, error);
    if (!w.empty() && (w[0] == "polygon" || w[0] == "polyline" || w[0] == "rectangle"))
        return ParsePolygon(w, action, error);
    if (!w.empty() && w[0] == "group")
        return ParseGroup(w, action, error);
    // These three take exactly one word after the first. The message depends on the count: too
    // many words are "extra words", while a missing or empty one is reported as the name that is
    // needed.
    if (!w.empty() && (w[0] == "command" || w[0] == "reset" || w[0] == "layer")) {
        action = UserAction();
        action.verb = w[0] == "command" ? EVerb::Command : w[0] == "layer" ? EVerb::Layer : EVerb::Reset;
        if (w.size() != 2 || w[1].empty()) {
            error = w[0] + (w.size() > 2 ? " has extra words" : w[0] == "reset" ? " needs all or a name" : " needs a name");
            return false;
        }
        action.name = w[1];
        action.line = w[0] + " " + AsWritten(w[1]);
        return true;
    }
    if (!w.empty() && w[0] == "delete") {
        action = UserAction();
        action.verb = EVerb::Delete;
        if (w.size() != 2 || w[1].empty()) {
            error = w.size() > 2 ? "delete has extra words" : "delete needs a name";
            return false;
        }
        action.name = w[1];
        action.line = "delete " + AsWritten(w[1]);
        return true;
    }
    if (!w.empty() && w[0] == "duplicate") {
        action = UserAction();
        action.verb = EVerb::Duplicate;
        // The size test comes first so that the indexes after it are valid. The move dx dy is
        // parsed straight into the action's point, which for this verb is an offset and not a
        // place.
        if (w.size() != 5 || w[1].empty() || w[2].empty() || !ParseCoordinate(w[3], action.point.x) ||
            !ParseCoordinate(w[4], action.point.y)) {
            error = "duplicate needs a name, the copy's name and its move dx dy";
            return false;
        }
        action.name = w[1];
        action.text = TXString(charsets::Utf8ToCp1252(w[2]));
        action.line = "duplicate " + AsWritten(w[1]) + " " + AsWritten(w[2]) + " " + w[3] + " " + w[4];
        return true;
    }
    // These are single words, so they have to be handled before the check further down that asks
    // for a second word.
    if (!w.empty() && (w[0] == "undo" || w[0] == "redo")) {
        action = UserAction();
        action.verb = w[0] == "undo" ? EVerb::Undo : EVerb::Redo;
        if (w.size() != 1) {
            error = w[0] + " has extra words";
            return false;
        }
        action.line = w[0];
        return true;
    }
    if (!w.empty() && (w[0] == "script" || w[0] == "place"))
        return ParseScriptOrPlace(w, action, error);
    if (w.size() < 2) {
        error = w.empty() ? "an empty line" : w[0] + " needs a verb";
        return false;
    }
    // What is left must be a two-word verb from the table. Other first words also arrive here and
    // are reported as unknown verbs.
    const VerbForm* form = nullptr;
    for (const VerbForm& f : kForms)
        if (w[0] == f.target && w[1] == f.name)
            form = &f;
    if (!form) {
        error = "unknown " + w[0] + " verb '" + w[1] + "'";
        return false;
    }
    const std::string what = w[0] + " " + w[1];
    action = UserAction();
    action.verb = form->verb;
    for (const std::string& word : w)
        action.line += (action.line.empty() ? "" : " ") + word;
    // at is the next unread word, after target and verb. Each letter of the form advances it, so
    // once the form is used up it shows whether any words are left over.
    size_t at = 2;
    // Counts the integers read, so that the first goes to a and the next to b: "tool mode 1 3"
    // gives a = 1 and b = 3. There is no place for a third, so no form may ask for one.
    int integers = 0;
    for (const char* p = form->args; *p; ++p) {
        // One guard covers all letters that need a word, so the cases below can read w[at]
        // unchecked. N is exempt because its word may be missing.
        if (at >= w.size() && *p != 'N') {
            error = what + " needs more words";
            return false;
        }
        switch (*p) {
        case 'i': {
            int value = 0;
            if (!ParseLineNumber(w[at], value)) {
                error = what + ": '" + w[at] + "' is no number";
                return false;
            }
            (integers++ == 0 ? action.a : action.b) = value;
            ++at;
            break;
        }
        case 'b': {
            if (w[at] != "0" && w[at] != "1") {
                error = what + " takes 0 or 1";
                return false;
            }
            action.a = w[at] == "1";
            ++at;
            break;
        }
        case 't': action.text = TXString(charsets::Utf8ToCp1252(w[at++])); break;
        case 'n': action.name = w[at++]; break;
        // Takes all remaining words, so it must be the last letter of a form. The first goes to
        // name and the others to args, in order.
        case 'm':
            action.name = w[at++];
            while (at < w.size())
                action.args.push_back(w[at++]);
            break;
        case 'N':
            if (at < w.size())
                action.name = w[at++];
            break;
        case 'p': {
            double c[3] = {0, 0, 0};
            // Takes as many words as are left, up to three, so z is optional and stays 0 when left
            // out. Because it would also take a number meant for a later argument, p belongs at
            // the end of a form.
            const size_t count = std::min<size_t>(w.size() - at, 3);
            if (count < 2) {
                error = what + " needs x and y";
                return false;
            }
            for (size_t i = 0; i < count; ++i)
                if (!ParseCoordinate(w[at + i], c[i])) {
                    error = what + ": '" + w[at + i] + "' is no coordinate";
                    return false;
                }
            action.point = WorldPt3{c[0], c[1], c[2]};
            at += count;
            break;
        }
        }
    }
    if (at != w.size()) {
        error = what + " has extra words";
        return false;
    }
    return true;
}

namespace {

// Holding the runner in a function-local static means it is constructed on first use, whichever of
// setting or running comes first.
CommandRunner& CommandRunnerSlot()
{
    static CommandRunner runner;
    return runner;
}

// A command the library does not have (or that is disabled) is nothing a user could have chosen.
bool RunCommandLine(const UserAction& a, Driver& driver)
{
    const CommandRunner& run = CommandRunnerSlot();
    if (!run) {
        driver.Fail(a.line + ": no library runs commands here");
        return false;
    }
    const int32_t result = run(a.name);
    // The result is logged before it is judged, so the transcript shows the number for a refused
    // command too. Zero and above count as success.
    driver.Log(a.line + ": result " + std::to_string(result));
    if (result < 0) {
        driver.Fail(a.line + (result == -1 ? ": the library has no such command" : ": the command is disabled"));
        return false;
    }
    return true;
}

}  // namespace

// Returns false when the action could not be done. Verbs that act on the document need the
// palette's host and give false without one; the && also keeps the null host from being
// dereferenced.
bool RunUserAction(const UserAction& a, ObjectInfoPalette& palette, ToolSession& tools)
{
    switch (a.verb) {
    case EVerb::Select: return palette.Select(a.name, a.args);
    case EVerb::Set: return palette.Set(a.a, a.text);
    case EVerb::Click: return palette.Click(a.a);
    case EVerb::Popup: return palette.ChoosePopup(a.a, a.text);
    case EVerb::DoubleClick: return palette.DoubleClick();
    case EVerb::Context: return palette.ChooseContextEntry(a.a);
    // Text fields were converted to CP1252 while parsing, but names are kept as they were read, so
    // the names that need it are converted here and at the tool start.
    case EVerb::Prefs: palette.Preferences(charsets::Utf8ToCp1252(a.name)); return true;
    case EVerb::Notify: palette.Notify(a.a); return true;
    // The palette works in the plan, so a z given with the drag point is dropped here.
    case EVerb::Drag: return palette.DragControlPoint(a.a, WorldPt{a.point.x, a.point.y});
    case EVerb::ToolStart: return tools.Start(charsets::Utf8ToCp1252(a.name));
    case EVerb::ToolClick: return tools.Click(a.point);
    case EVerb::ToolMove: return tools.Move(a.point);
    case EVerb::ToolPop: return tools.Pop();
    case EVerb::ToolMode: return tools.Mode(a.a, a.b);
    case EVerb::ToolData: return tools.TypeDataBarValue(a.a, a.text);
    case EVerb::ToolHandle: return tools.DragHandle(a.a, a.point);
    case EVerb::ToolPick: return tools.PickHandle(a.a);
    case EVerb::ToolShift: tools.SetShift(a.a != 0); return true;
    case EVerb::ToolAlt: tools.SetAlt(a.a != 0); return true;
    case EVerb::ToolComplete: return tools.Complete();
    case EVerb::ToolCancel: return tools.Cancel();
    case EVerb::ToolEnd: tools.End(); return true;
    case EVerb::ToolView: return tools.SetView(a.name);
    case EVerb::ToolQuery: return tools.Query();
    case EVerb::ToolDefaults: return tools.EditDefaults();
    case EVerb::Script: return palette.host() && RunScriptCall(a, *palette.host(), palette.driver());
    case EVerb::Place: return palette.host() && RunPlace(a, *palette.host(), palette.driver());
    case EVerb::Path: return palette.host() && RunPath(a, *palette.host(), palette.driver());
    case EVerb::Command: return RunCommandLine(a, palette.driver());
    case EVerb::Wall: return palette.host() && RunWall(a, *palette.host(), palette.driver());
    case EVerb::Polygon: return palette.host() && RunPolygon(a, *palette.host(), palette.driver());
    case EVerb::Rectangle: return palette.host() && RunRectangle(a, *palette.host(), palette.driver());
    case EVerb::Reset: return palette.host() && RunReset(a, *palette.host(), palette.driver());
    case EVerb::Layer: return palette.host() && RunLayer(a, *palette.host(), palette.driver());
    case EVerb::Delete:
    case EVerb::Duplicate:
    case EVerb::Undo:
    // These four share a case because each can change which objects exist or are selected, and the
    // palette has to follow. When the step fails, the palette's selection is left alone.
    case EVerb::Redo: {
        if (!palette.host())
            return false;
        const bool done = a.verb == EVerb::Delete      ? RunDelete(a, *palette.host(), palette.driver())
                          : a.verb == EVerb::Duplicate ? RunDuplicate(a, *palette.host(), palette.driver())
                                                       : RunUndoOrRedo(a, *palette.host(), palette.driver());
        // The palette shows what is selected now (a deleted object is not; an undone step brings its
        // selection back).
        if (done)
            palette.SelectObjects(palette.host()->drawing().SelectedObjects());
        return done;
    }
    case EVerb::Group: return palette.host() && RunGroup(a, *palette.host(), palette.driver());
    // Sets the state of all three keys from the bits of a, not just the ones named: a bit that is
    // absent releases its key, and 0 releases them all. The keys stay that way after this returns.
    case EVerb::Hold: {
        if (!palette.host())
            return false;
        ModifierKeys& keys = palette.host()->environment().modifierKeys;
        keys.shift = (a.a & AutomationAction::kShift) != 0;
        keys.control = (a.a & AutomationAction::kControl) != 0;
        keys.option = (a.a & AutomationAction::kAlt) != 0;
        palette.driver().Log(a.line);
        return true;
    }
    // The angle is reduced to turned or not: "plan rotation 30" and "plan rotation 90" both store
    // 1, and "plan rotation 0" stores 0.
    case EVerb::PlanRotation:
        if (!palette.host())
            return false;
        // The host keeps only whether the plan is turned, as its preference does.
        palette.host()->application().preferences[HostPreference::kPlanRotation] = a.a != 0 ? 1 : 0;
        palette.driver().Log(a.line);
        return true;
    }
    return false;
}

// Replaces any earlier runner for the whole process. Until one is set, or after an empty one is
// passed, command lines fail with a message instead of being skipped.
void SetCommandRunner(CommandRunner runner) { CommandRunnerSlot() = std::move(runner); }

}  // namespace ui
