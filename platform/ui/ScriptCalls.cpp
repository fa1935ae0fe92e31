/*
 * Carries out the script lines that work on the drawing: calls of library functions, and placing,
 * drawing, grouping, copying, resetting and deleting objects. A Run function either logs its line
 * and returns true, or reports through driver.Fail and returns false; names are checked before
 * anything is created, and an object that cannot be finished is deleted again. Script calls have
 * all their words checked before the first is converted. Handles that a call returns are kept in
 * the driver, so later lines can pass them on. A line's name and arguments are UTF-8 and become
 * Windows-1252 for the host.
 */
#include "ui/ScriptCalls.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <list>

#include "host/HeadlessHost.h"
#include "host/document/HostDrawing.h"
#include "sdk/CharSets.h"
#include "ui/Driver.h"
#include "ui/LineWords.h"
#include "ui/UserActions.h"

namespace ui {

namespace {

namespace T = ScriptArgType;

// The whole word has to be a number: "1.5mm" stops at the 'm' and is refused. from_chars reads
// "inf" and "nan" too, which the last test turns away. The decimal sign is a point under any
// locale.
bool ParseReal(const std::string& word, double& value)
{
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    return ec == std::errc() && ptr == end && std::isfinite(value);
}

// Names the type for error messages. A coordinate goes by REAL, since it takes the same words.
const char* TypeName(int16_t type)
{
    switch (T::PlainOf(type)) {
    case T::kInteger: return "INTEGER";
    case T::kLongInt: return "LONGINT";
    case T::kReal: return "REAL";
    case T::kCoordinate: return "REAL";
    case T::kBoolean: return "BOOLEAN";
    case T::kString: return "STRING";
    case T::kChar: return "CHAR";
    case T::kDynCharArray: return "DYNARRAY[] OF CHAR";
    case T::kHandle: return "HANDLE";
    default: return "unknown type";
    }
}

// The word in the form of the type; false with the reason. Handles are only checked here.
bool CheckWord(int16_t type, const std::string& word, std::string& why)
{
    int64_t n = 0;
    double r = 0;
    switch (T::PlainOf(type)) {
    case T::kInteger:
        // The limits tell the two whole-number types apart: 40000 is refused here but accepted as
        // a LONGINT. A failed number breaks out of the switch to the shared message at the end.
        if (ParseLineNumber(word, INT16_MIN, INT16_MAX, n))
            return true;
        break;
    case T::kLongInt:
        if (ParseLineNumber(word, INT32_MIN, INT32_MAX, n))
            return true;
        break;
    case T::kReal:
    case T::kCoordinate:
        if (ParseReal(word, r))
            return true;
        break;
    case T::kBoolean:
        if (word == "0" || word == "1")
            return true;
        why = "'" + word + "' is no BOOLEAN (0 or 1)";
        return false;
    case T::kChar:
        // Counted after conversion: "é" is two bytes in UTF-8 but one in Windows-1252, so it
        // passes as one CHAR.
        if (charsets::Utf8ToCp1252(word).size() == 1)
            return true;
        why = "'" + word + "' is not one CHAR";
        return false;
    case T::kString:
    case T::kDynCharArray: return true;
    case T::kHandle:
        // Whether the object exists is not asked here; a name that finds nothing becomes a null
        // handle when the call is made.
        if (!word.empty())
            return true;
        why = "an empty HANDLE (an object's name or #n)";
        return false;
    default:
        why = "the library declares a type the host does not know (" + std::to_string(type) + ")";
        return false;
    }
    // Reached only by the number types, whose words failed to parse; the other cases return with
    // their own reason.
    why = "'" + word + "' is no " + TypeName(type);
    return false;
}

// "$name": the handle a VAR HANDLE argument of that word returned earlier in the job.
bool IsHandleVariable(const std::string& word) { return word.size() > 1 && word[0] == '$'; }

// "#n" is the n-th plug-in object directly on the active layer, counted from 1; "#2" passes over
// walls and does not look into groups. Too high a number gives null. A word such as "#0" or "#a"
// is no such count and is looked up as a name.
MCObjectHandle FindHandle(hostdoc::HostDrawing& drawing, const std::string& word)
{
    int number = 0;
    if (word.size() > 1 && word[0] == '#' && ParseLineNumber(word.substr(1), number) && number > 0) {
        // The count goes down only for plug-in objects, because the second half of the condition
        // runs only when the first holds.
        for (MCObjectHandle h = drawing.FirstMember(drawing.ActiveLayer()); h; h = drawing.NextObject(h))
            if (!drawing.PluginNameOf(drawing.SlotOf(h)).empty() && --number == 0)
                return h;
        return nullptr;
    }
    return drawing.GetNamedObject(TXString(charsets::Utf8ToCp1252(word)));
}

std::string FormatReal(double value)
{
    char buffer[64];
    // Gives the shortest text that reads back as the same number, so 0.1 stays "0.1" and
    // transcripts do not vary with the locale.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

std::string Quoted(const std::string& bytes) { return "\"" + charsets::Cp1252ToUtf8(bytes) + "\""; }

// A slot's value by the declared type, for the transcript.
std::string Describe(const ScriptArgument& slot, int16_t type, hostdoc::HostDrawing& drawing)
{
    switch (T::PlainOf(type)) {
    case T::kInteger: return std::to_string(slot.GetInteger());
    case T::kLongInt: return std::to_string(slot.GetLongInt());
    case T::kReal:
    case T::kCoordinate: return FormatReal(slot.GetReal());
    case T::kBoolean: return slot.GetBoolean() ? "TRUE" : "FALSE";
    case T::kChar: return Quoted(std::string(1, slot.GetChar()));
    case T::kString: return Quoted(slot.GetString().bytes());
    case T::kDynCharArray:
        // The length is passed along, so zero bytes within the array do not end it; an array
        // without a buffer reads as empty text.
        return slot.GetDynChars() ? Quoted(std::string(slot.GetDynChars(), slot.GetDynLength())) : "\"\"";
    case T::kHandle: {
        const MCObjectHandle h = slot.GetHandle();
        // A handle the drawing has no slot for is shown as nil, just like a null one, before
        // anything is asked of it.
        if (!h || !drawing.SlotOf(h))
            return "nil";
        const TXString name = drawing.GetObjectName(h);
        // The number shown for an unnamed object is its slot, not the count that "#n" uses in an
        // argument, so it cannot be copied into a line.
        return name.IsEmpty() ? "object #" + std::to_string(drawing.SlotOf(h)) : Quoted(name.bytes());
    }
    default: return "?";
    }
}

}  // namespace

// Touches neither the drawing nor the driver, so it can run ahead of the call. It stops at the
// first fault and names that argument by position, counted from 1, and by its declared name.
bool CheckScriptCall(const ScriptFunctionDef& f, const std::vector<std::string>& words, std::string& error)
{
    const size_t count = f.ArgumentCount();
    if (words.size() != count) {
        error = std::string("script ") + f.name + " takes " + std::to_string(count) + " argument" +
                (count == 1 ? "" : "s") + ", not " + std::to_string(words.size());
        return false;
    }
    for (size_t i = 0; i < count; ++i) {
        std::string why;
        if (!CheckWord(f.parameters[i].type, words[i], why)) {
            error = std::string("script ") + f.name + " argument " + std::to_string(i + 1) + " (" +
                    f.parameters[i].name + "): " + why;
            return false;
        }
    }
    // An unknown result type is refused before the call, because afterwards the function would
    // already have done its work.
    if (f.hasResult && !T::IsKnown(f.ResultType())) {
        error = std::string("script ") + f.name + ": the library declares a result type the host does not know";
        return false;
    }
    return true;
}

// Finds the function, checks the words, fills the argument table, calls, and then reports what
// came back. True means that the call was made, whatever the function itself answered.
bool RunScriptCall(const UserAction& a, HeadlessHost& host, Driver& driver)
{
    const HostScriptLibraries::Function function = host.scriptLibraries().Find(a.name);
    if (!function.def) {
        driver.Fail(a.line + ": no script library has the function " + a.name);
        return false;
    }
    std::string error;
    if (!CheckScriptCall(*function.def, a.args, error)) {
        driver.Fail(a.line + ": " + error);
        return false;
    }
    hostdoc::HostDrawing& drawing = host.drawing();
    const ScriptFunctionDef& f = *function.def;
    ScriptArgTable args;
    // A list leaves its elements where they are as it grows. In a vector, a short string's bytes
    // could move when the next one is added, and the pointers already given to the slots would
    // dangle.
    std::list<std::string> texts;  // the character arrays' bytes, alive through the call
    for (size_t i = 0; i < a.args.size(); ++i) {
        ScriptArgument& slot = args.Arg(i);
        const int16_t type = f.parameters[i].type;
        slot.Declare(type);
        const std::string& word = a.args[i];
        int64_t n = 0;
        double r = 0;
        switch (T::PlainOf(type)) {
        // The parse results can be ignored: CheckScriptCall accepted the same words with the same
        // limits, so the narrowing casts below lose nothing.
        case T::kInteger: ParseLineNumber(word, INT16_MIN, INT16_MAX, n); slot.SetInteger(int16_t(n)); break;
        case T::kLongInt: ParseLineNumber(word, INT32_MIN, INT32_MAX, n); slot.SetLongInt(int32_t(n)); break;
        case T::kReal:
        case T::kCoordinate: ParseReal(word, r); slot.SetReal(r); break;
        case T::kBoolean: slot.SetBoolean(word == "1"); break;
        case T::kChar: slot.SetChar(charsets::Utf8ToCp1252(word)[0]); break;
        case T::kString: slot.SetString(charsets::Utf8ToCp1252(word).c_str()); break;
        case T::kDynCharArray:
            texts.push_back(charsets::Utf8ToCp1252(word));
            // Takes the bytes from the list's own copy, as the converted temporary is gone after
            // the previous statement.
            slot.SetDynChars(texts.back().data(), texts.back().size());
            break;
        case T::kHandle: {
            const auto named = driver.ScriptHandles().find(word);
            // A "$" word is not looked up in the drawing. One that no earlier call has filled
            // gives a null handle rather than a failure, as is needed when the call is the one
            // that fills it.
            slot.SetHandle(IsHandleVariable(word) ? (named == driver.ScriptHandles().end() ? nullptr : named->second)
                                                  : FindHandle(drawing, word));
            break;
        }
        }
        // The setters give the plain code of the value; the slot keeps the declared one.
        slot.Declare(type);
    }
    const int16_t resultType = f.ResultType();
    if (f.hasResult)
        args.Result().Declare(resultType);
    // Logged ahead of the call, so that what the call itself logs stands under its line.
    driver.Log(a.line);
    host.scriptLibraries().Call(&host, function, args);
    for (size_t i = 0; i < a.args.size(); ++i) {
        if (!T::IsVar(f.parameters[i].type))
            continue;
        // Stores the handle under the whole word, "$" included, replacing an earlier one. If a
        // line passes "$box" to a VAR HANDLE, a later line can use "$box" as its object.
        if (T::PlainOf(f.parameters[i].type) == T::kHandle && IsHandleVariable(a.args[i]))
            driver.ScriptHandles()[a.args[i]] = args.Arg(i).GetHandle();
        driver.Log(std::string("  VAR ") + f.parameters[i].name + " = " + Describe(args.Arg(i), f.parameters[i].type, drawing));
    }
    if (f.hasResult)
        driver.Log(std::string("  ") + kScriptResultName + " = " + Describe(args.Result(), resultType, drawing));
    return true;
}

namespace {

// A plug-in object of the line's type, named; null (a driver failure, nothing left) when it cannot be.
MCObjectHandle CreateNamedPluginObject(const UserAction& a, hostdoc::HostDrawing& drawing, Driver& driver)
{
    // The type and the name are tested first, so the common mistakes leave the drawing untouched.
    // An empty name is allowed and leaves the object unnamed.
    const TXString type(charsets::Utf8ToCp1252(a.name));
    if (!drawing.IsPluginTypeRegistered(type)) {
        driver.Fail(a.line + ": no object type " + a.name + " is registered");
        return nullptr;
    }
    if (!a.text.IsEmpty() && drawing.GetNamedObject(a.text)) {
        driver.Fail(a.line + ": the name " + charsets::Cp1252ToUtf8(a.text.bytes()) + " is taken");
        return nullptr;
    }
    const MCObjectHandle object = drawing.CreatePluginObject(type, WorldPt{a.point.x, a.point.y}, a.angle);
    if (!object) {
        driver.Fail(a.line + ": the host could not create a " + a.name);
        return nullptr;
    }
    // SetObjectName answers 0 for success. Anything else removes the new object, so the caller
    // finds either a finished object or none.
    if (!a.text.IsEmpty() && drawing.SetObjectName(object, a.text) != 0) {
        drawing.DeleteObject(object, false);
        driver.Fail(a.line + ": the host refused the name " + charsets::Cp1252ToUtf8(a.text.bytes()));
        return nullptr;
    }
    return object;
}

}  // namespace

bool RunPlace(const UserAction& a, HeadlessHost& host, Driver& driver)
{
    hostdoc::HostDrawing& drawing = host.drawing();
    const MCObjectHandle object = CreateNamedPluginObject(a, drawing, driver);
    if (!object)
        return false;
    // The log comes before the reset, so anything the reset reports follows its line.
    driver.Log(a.line);
    drawing.ResetObject(object);
    return true;
}

bool RunPath(const UserAction& a, HeadlessHost& host, Driver& driver)
{
    hostdoc::HostDrawing& drawing = host.drawing();
    // The object stands at the origin: its path holds the points as the line gives them.
    UserAction at = a;
    // Changed on a copy, since the action is const and the messages still need its other fields.
    at.point = WorldPt3{0, 0, 0};
    const MCObjectHandle object = CreateNamedPluginObject(at, drawing, driver);
    if (!object)
        return false;
    const MCObjectHandle path = a.open ? drawing.CreatePolyline() : drawing.CreatePolygon();
    if (path) {
        // The list of kinds may be shorter than that of the points; the rest are corners. With
        // four points and one kind, the last three are corners.
        for (size_t i = 0; i < a.points.size(); ++i)
            drawing.AddVertex(path, a.points[i], i < a.kinds.size() ? a.kinds[i] : VertexType::kCorner, 0, true);
        drawing.SetClosed(path, !a.open);
    }
    // Until the object has accepted the path, the two are separate, so a failure has to delete
    // both; path is null if it could not even be created.
    if (!path || !drawing.SetPluginPath(object, path)) {
        if (path)
            drawing.DeleteObject(path, false);
        drawing.DeleteObject(object, false);
        driver.Fail(a.line + ": the host refused the path of a " + a.name);
        return false;
    }
    driver.Log(a.line);
    // Reset only now, when the path is in place, because the object is to be drawn from it.
    drawing.ResetObject(object);
    return true;
}

namespace {

// Plug-in objects of the container and of the groups in it; a plug-in object's members are its drawing.
void CollectPluginObjects(hostdoc::HostDrawing& drawing, MCObjectHandle container, std::vector<MCObjectHandle>& out)
{
    // Keeps the drawing's order and goes down into groups at any depth. An object of another type
    // is passed over together with its contents.
    for (MCObjectHandle m = drawing.FirstMember(container); m; m = drawing.NextObject(m)) {
        const int16_t type = drawing.GetObjectType(m);
        if (type == ObjectType::kPluginObject)
            out.push_back(m);
        else if (type == ObjectType::kGroup)
            CollectPluginObjects(drawing, m, out);
    }
}

}  // namespace

bool RunReset(const UserAction& a, HeadlessHost& host, Driver& driver)
{
    hostdoc::HostDrawing& drawing = host.drawing();
    std::vector<MCObjectHandle> objects;
    // "all" is a reserved word here: an object with that name cannot be reset on its own.
    if (a.name == "all") {
        for (MCObjectHandle layer = drawing.FirstLayer(); layer; layer = drawing.NextObject(layer))
            CollectPluginObjects(drawing, layer, objects);
    } else {
        const MCObjectHandle found = drawing.GetNamedObject(TXString(charsets::Utf8ToCp1252(a.name)));
        if (!found || drawing.GetObjectType(found) != ObjectType::kPluginObject) {
            driver.Fail(a.line + ": the drawing has no such plug-in object");
            return false;
        }
        objects.push_back(found);
    }
    size_t reset = 0;
    // Works from the collected list, not from a walk over the layers, so a reset that changes the
    // drawing's members cannot disturb the walk.
    for (MCObjectHandle object : objects)
        if (drawing.IsPluginTypeRegistered(TXString(drawing.PluginNameOf(drawing.SlotOf(object))))) {
            drawing.ResetObject(object);
            ++reset;
        }
    driver.Log(a.line + ": " + std::to_string(reset) + " objects reset");
    return true;
}

bool RunDelete(const UserAction& a, HeadlessHost& host, Driver& driver)
{
    hostdoc::HostDrawing& drawing = host.drawing();
    const MCObjectHandle found = drawing.GetNamedObject(TXString(charsets::Utf8ToCp1252(a.name)));
    // Layers are found by name like other objects, so they have to be excluded here.
    if (!found || drawing.GetObjectType(found) == ObjectType::kLayer) {
        driver.Fail(a.line + ": the drawing has no such object");
        return false;
    }
    // The event is opened before the change and closed after it, which makes the deletion one step
    // for undo.
    drawing.PrepareUndo(UndoKind::kObjectEdit, "Delete");
    drawing.DeleteObject(found, false);
    drawing.EndOrDiscardUndoEvent();
    driver.Log(a.line);
    return true;
}

bool RunDuplicate(const UserAction& a, HeadlessHost& host, Driver& driver)
{
    hostdoc::HostDrawing& drawing = host.drawing();
    const MCObjectHandle found = drawing.GetNamedObject(TXString(charsets::Utf8ToCp1252(a.name)));
    if (!found || drawing.GetObjectType(found) == ObjectType::kLayer) {
        driver.Fail(a.line + ": the drawing has no such object");
        return false;
    }
    // Tested before the undo event opens, so this failure has nothing to close.
    if (drawing.GetNamedObject(a.text)) {
        driver.Fail(a.line + ": the copy's name is taken");
        return false;
    }
    drawing.PrepareUndo(UndoKind::kObjectEdit, "Duplicate");
    const MCObjectHandle copy = drawing.DuplicateObject(found);
    if (!copy || drawing.SetObjectName(copy, a.text) != 0) {
        // The failed copy is removed while the event is still open, and the event is closed on
        // this way out too; left open, it would take in the changes of later lines.
        if (copy)
            drawing.DeleteObject(copy, false);
        drawing.EndOrDiscardUndoEvent();
        driver.Fail(a.line + ": the host refused the copy");
        return false;
    }
    drawing.Move2D(copy, a.point.x, a.point.y);
    // Leaves the copy as the only selected object.
    for (MCObjectHandle selected : drawing.SelectedObjects())
        drawing.SetSelected(selected, false);
    drawing.SetSelected(copy, true);
    drawing.EndOrDiscardUndoEvent();
    driver.Log(a.line);
    // Comes after the undo event has ended and the line is logged, by which time the copy has its
    // name and place.
    drawing.ResetObject(copy);
    return true;
}

bool RunUndoOrRedo(const UserAction& a, HeadlessHost& host, Driver& driver)
{
    hostdoc::HostDrawing& drawing = host.drawing();
    const bool undo = a.verb == UserAction::EVerb::Undo;
    // Any verb other than Undo counts as redo. A false answer means there was no step to take,
    // which fails the line.
    if (!(undo ? drawing.UndoLastStep() : drawing.RedoLastStep())) {
        driver.Fail(a.line + (undo ? ": there is no step to undo" : ": no step was undone to redo"));
        return false;
    }
    driver.Log(a.line);
    return true;
}

bool RunLayer(const UserAction& a, HeadlessHost& host, Driver& driver)
{
    hostdoc::HostDrawing& drawing = host.drawing();
    const TXString name(charsets::Utf8ToCp1252(a.name));
    MCObjectHandle layer = drawing.GetNamedObject(name);
    // A name no object bears is a new layer, as a user adds one in the layer list.
    if (!layer)
        layer = drawing.CreateLayer(name);
    // Catches two cases: the layer could not be created, or the name belongs to an object that is
    // no layer.
    if (!layer || drawing.GetObjectType(layer) != ObjectType::kLayer) {
        driver.Fail(a.line + ": the drawing has no such layer");
        return false;
    }
    drawing.SetActiveLayer(layer);
    driver.Log(a.line);
    return true;
}

bool RunWall(const UserAction& a, HeadlessHost& host, Driver& driver)
{
    // The line gives only the two ends and perhaps a name; thickness and height are the same for
    // each wall drawn this way.
    constexpr double kWidth = 100;
    constexpr double kHeight = 2400;
    hostdoc::HostDrawing& drawing = host.drawing();
    if (!a.text.IsEmpty() && drawing.GetNamedObject(a.text)) {
        driver.Fail(a.line + ": the name " + charsets::Cp1252ToUtf8(a.text.bytes()) + " is taken");
        return false;
    }
    const double heights[4] = {kHeight, 0, kHeight, 0};
    const MCObjectHandle wall = drawing.CreateWall(WorldPt{a.point.x, a.point.y}, a.end, kWidth, heights);
    if (!wall) {
        driver.Fail(a.line + ": the host could not draw the wall");
        return false;
    }
    // As with plug-in objects, a wall that cannot take its name is deleted, so a failed line
    // leaves no unnamed wall behind.
    if (!a.text.IsEmpty() && drawing.SetObjectName(wall, a.text) != 0) {
        drawing.DeleteObject(wall, false);
        driver.Fail(a.line + ": the host refused the name " + charsets::Cp1252ToUtf8(a.text.bytes()));
        return false;
    }
    driver.Log(a.line);
    return true;
}

namespace {

// Draws a named 2-D shape of the script line; a taken name draws nothing.
bool DrawNamedShape(const UserAction& a, HeadlessHost& host, Driver& driver,
                    const std::function<MCObjectHandle(hostdoc::HostDrawing&)>& draw)
{
    hostdoc::HostDrawing& drawing = host.drawing();
    if (drawing.GetNamedObject(a.text)) {
        driver.Fail(a.line + ": the name " + charsets::Cp1252ToUtf8(a.text.bytes()) + " is taken");
        return false;
    }
    // The callback makes the shape and returns null when it cannot. It runs only after the name
    // was found free, and naming or removing the shape is left to this function.
    const MCObjectHandle shape = draw(drawing);
    if (!shape) {
        driver.Fail(a.line + ": the host could not draw the " + (a.verb == UserAction::EVerb::Rectangle ? "rectangle" : "polygon"));
        return false;
    }
    if (drawing.SetObjectName(shape, a.text) != 0) {
        drawing.DeleteObject(shape, false);
        driver.Fail(a.line + ": the host refused the name " + charsets::Cp1252ToUtf8(a.text.bytes()));
        return false;
    }
    driver.Log(a.line);
    return true;
}

}  // namespace

bool RunPolygon(const UserAction& a, HeadlessHost& host, Driver& driver)
{
    return DrawNamedShape(a, host, driver, [&a](hostdoc::HostDrawing& drawing) {
        const MCObjectHandle polygon = a.open ? drawing.CreatePolyline() : drawing.CreatePolygon();
        if (polygon) {
            for (size_t i = 0; i < a.points.size(); ++i)
                drawing.AddVertex(polygon, a.points[i], i < a.kinds.size() ? a.kinds[i] : VertexType::kCorner, 0, true);
            // Only an open line is told that it is open; a closed one stays as CreatePolygon made
            // it.
            if (a.open)
                drawing.SetClosed(polygon, false);
        }
        return polygon;
    });
}

bool RunRectangle(const UserAction& a, HeadlessHost& host, Driver& driver)
{
    return DrawNamedShape(a, host, driver, [&a](hostdoc::HostDrawing& drawing) {
        // Needs two points; at throws when there are fewer instead of reading past the end.
        const WorldPt& p = a.points.at(0);
        const WorldPt& q = a.points.at(1);
        // The corners may come in any order. WorldRect takes top, left, bottom, right with y
        // growing upwards, so (10, 0) and (0, 5) give 5, 0, 0, 10.
        return drawing.CreateRectangle(
            WorldRect(std::max(p.y, q.y), std::min(p.x, q.x), std::min(p.y, q.y), std::max(p.x, q.x)));
    });
}

bool RunGroup(const UserAction& a, HeadlessHost& host, Driver& driver)
{
    hostdoc::HostDrawing& drawing = host.drawing();
    // All members are looked up before the group is made, so an unknown name leaves the drawing as
    // it was.
    std::vector<MCObjectHandle> members;
    for (const std::string& name : a.args) {
        const MCObjectHandle m = drawing.GetNamedObject(TXString(charsets::Utf8ToCp1252(name)));
        if (!m) {
            driver.Fail(a.line + ": no object is named " + name);
            return false;
        }
        members.push_back(m);
    }
    return DrawNamedShape(a, host, driver, [&members](hostdoc::HostDrawing& d) {
        const MCObjectHandle group = d.CreateGroup();
        // Members enter the group in the order the line names them.
        for (MCObjectHandle m : members)
            d.AddToContainer(m, group);
        return group;
    });
}

}  // namespace ui
