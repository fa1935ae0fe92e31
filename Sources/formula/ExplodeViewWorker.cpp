/*
 * Pushes the parts of one cabinet outwards and then puts the cabinet into a target layer. The
 * constructor turns entries of the class table into class indices, by which doors, drawers and
 * runners are told apart later. Run walks the object tree with its own stack and gives each object
 * to ExplodeStep, which moves it and pushes its members with the class and the reference point
 * they are measured against. Layer and modes are read during Run, so PrepareTargetLayer and the
 * mode setters have to be called before it.
 */
#include "formula/ExplodeViewWorker.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "hostobjects/objects/FrameObjects.h"
#include "model/partlists/CuttingListInfoObjects.h"
#include "model/records/DediroVedodir.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

// Closet class entries: the doors, the drawers and blind fronts, the drawer runners and the none entry.
constexpr int32_t kDoorEntriesA[] = {21, 22, 23, 24, 25, 26, 27};
constexpr int32_t kDrawerEntries[] = {34, 57, 58, 55, 56, 59, 60};
constexpr int32_t kDoorEntriesB[] = {28, 31, 29, 30, 32, 33};
constexpr int32_t kRunnerEntry = 67;
// The root's parent: no class at all.
constexpr int32_t kNoClass = -1;

// An entry the class table cannot name answers the none class: it is left out, or every object of no
// class would count as a door.
std::vector<int32_t> ClassesOf(const int32_t* entries, size_t count, int32_t noneClass)
{
    std::vector<int32_t> classes;
    for (size_t i = 0; i < count; ++i) {
        const int32_t c = DediroVedodir::Instance()->GetClassID(entries[i], true);
        if (c >= 0 && c != noneClass)
            classes.push_back(c);
    }
    return classes;
}

bool Contains(const std::vector<int32_t>& list, int32_t value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// At most `count` bytes, never ending inside a character's byte sequence.
TXString CutAtCharacter(const TXString& text, size_t count)
{
    const std::string& bytes = text.bytes();
    if (bytes.size() <= count)
        return text;
    size_t end = count;
    // A byte of the form 10xxxxxx continues a UTF-8 character, so the cut moves back to that
    // character's first byte. With count 63 and a two-byte character at offsets 62 and 63 the
    // result has 62 bytes.
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80)
        --end;
    return TXString(bytes.substr(0, end));
}

bool IsNoneClassName(const TXString& name) { return name.EqualNoCase("keine") || name.EqualNoCase("none"); }

}  // namespace

RegisteredOperation<void(MCObjectHandle, const WorldPt3&)>& ExplodeViewWorker::SpreadFrameMembers()
{
    // Made at the first call, so code that registers during static initialisation finds it
    // whatever the order of the source files.
    static RegisteredOperation<void(MCObjectHandle, const WorldPt3&)> operation("ExplodeViewWorker::SpreadFrameMembers");
    return operation;
}

WorldPt3 ExplodeCentre(MCObjectHandle object)
{
    WorldCube cube;
    if (!object || !Host().Document().Get3DBounds(object, cube) || cube.IsEmpty())
        return WorldPt3(0, 0, 0);
    const WorldPt3 centre = cube.Center();
    // A cube with a coordinate that is not finite moves nothing.
    if (!std::isfinite(centre.x) || !std::isfinite(centre.y) || !std::isfinite(centre.z))
        return WorldPt3(0, 0, 0);
    return centre;
}

bool ContainsCuttingListRecord(MCObjectHandle object)
{
    IHostDocument& doc = Host().Document();
    std::vector<std::pair<MCObjectHandle, int32_t>> stack;
    std::unordered_set<MCObjectHandle> seen;
    if (object)
        stack.emplace_back(object, 0);
    while (!stack.empty()) {
        const auto [h, depth] = stack.back();
        stack.pop_back();
        if (!seen.insert(h).second)
            continue;
        // Tested before the depth limit: an object at kMaxDepth is still asked for its own record,
        // but its members are not visited.
        if (HasCuttingListRecord(h))
            return true;
        if (depth >= ExplodeViewWorker::kMaxDepth)
            continue;
        for (MCObjectHandle m = doc.FirstMember(h); m; m = doc.NextObject(m))
            stack.emplace_back(m, depth + 1);
    }
    return false;
}

ExplodeViewWorker::ExplodeViewWorker(MCObjectHandle object)
    : fObject(object), fPreviousLayer(Host().Classes().ActiveLayer())
{
    // Has to be known before the lists are made, as ClassesOf leaves out entries that resolve to
    // this class.
    fNoneEntryClass = DediroVedodir::Instance()->GetClassID(DediroVedodir::kNoneEntry, true);
    fDoorClassesA = ClassesOf(kDoorEntriesA, std::size(kDoorEntriesA), fNoneEntryClass);
    fDrawerClasses = ClassesOf(kDrawerEntries, std::size(kDrawerEntries), fNoneEntryClass);
    fDoorClassesB = ClassesOf(kDoorEntriesB, std::size(kDoorEntriesB), fNoneEntryClass);
    // A runner entry that resolves to the none class is stored as kNoClass; otherwise symbols of
    // the none class would be grouped like runners in ExplodeStep.
    const int32_t runner = DediroVedodir::Instance()->GetClassID(kRunnerEntry, true);
    fDrawerRunnerClass = runner != fNoneEntryClass ? runner : kNoClass;
}

void ExplodeViewWorker::PrepareTargetLayer(const TXString& name)
{
    IHostClasses& classes = Host().Classes();
    IHostDocument& doc = Host().Document();
    // Search and creation both use the cut name, so a name that is too long finds the layer made
    // for it earlier instead of asking for another.
    fTargetLayerName = CutAtCharacter(name, kMaxLayerName);
    fTargetLayer = nullptr;
    if (fTargetLayerName.IsEmpty()) {
        fTargetLayer = fPreviousLayer;
        return;
    }
    for (MCObjectHandle layer = classes.FirstLayer(); layer && !fTargetLayer; layer = doc.NextObject(layer))
        if (doc.GetObjectType(layer) == ObjectType::kLayer && doc.GetObjectName(layer).EqualExact(fTargetLayerName.view()))
            fTargetLayer = layer;
    if (!fTargetLayer) {
        fTargetLayer = classes.CreateLayer(fTargetLayerName);
        // When no layer could be made the target stays null, and Run then explodes the object but
        // leaves it in its container.
        if (fTargetLayer) {
            if (fPreviousLayer)
                doc.SetObjectVariable(fTargetLayer, LayerVariable::kScale,
                                      doc.GetObjectVariable(fPreviousLayer, LayerVariable::kScale));
            ObjectVariable flag;
            flag.kind = ObjectVariable::kLong;
            flag.longValue = -1;
            doc.SetObjectVariable(fTargetLayer, LayerVariable::kProperty153, flag);
        }
    }
    if (fPreviousLayer)
        classes.SetActiveLayer(fPreviousLayer);
}

bool ExplodeViewWorker::IsDoorClass(int32_t classIndex) const
{
    return Contains(fDoorClassesA, classIndex) || Contains(fDoorClassesB, classIndex);
}

bool ExplodeViewWorker::IsDrawerClass(int32_t classIndex) const { return Contains(fDrawerClasses, classIndex); }

void ExplodeViewWorker::Run()
{
    if (!fObject)
        return;
    // An explicit stack: a deep drawing cannot overflow the call stack, and an object met again (a
    // symbol definition reached twice) is moved once.
    std::vector<Step> stack{{fObject, kNoClass, ExplodeCentre(fObject), 0}};
    std::unordered_set<MCObjectHandle> visited;
    while (!stack.empty()) {
        // A copy, not a reference: the entry is popped at once, and ExplodeStep pushes onto the
        // same vector, which may move its elements.
        const Step step = stack.back();
        stack.pop_back();
        if (!visited.insert(step.object).second)
            continue;
        ExplodeStep(step, stack);
    }
    IHostClasses& classes = Host().Classes();
    if (fTargetLayer && Host().Document().ParentObject(fObject) != fTargetLayer) {
        classes.SetActiveLayer(fTargetLayer);
        Host().Document().AddToContainer(fObject, fTargetLayer);
        if (fPreviousLayer)
            classes.SetActiveLayer(fPreviousLayer);
    }
}

void ExplodeViewWorker::ExplodeStep(const Step& step, std::vector<Step>& stack)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle object = step.object;
    const int16_t type = doc.GetObjectType(object);
    if (type == ObjectType::kNone || type == ObjectType::kPolygon3D)
        return;
    // The frame spreads its members before its centre is taken below, so the centre is that of the
    // spread frame.
    if (type == ObjectType::kPluginObject && IsFramePluginObject(object))
        SpreadFrameMembers()(object, step.reference);
    const int32_t classIndex = doc.GetClassIndex(object);
    const bool symbol = type == ObjectType::kSymbol;
    // A member of the none class stays where it is, with everything inside it. Symbols and the
    // cabinet itself are exempt.
    if (object != fObject && classIndex == fNoneEntryClass && !symbol)
        return;
    const TXString className = Host().Classes().GetClassName(classIndex);

    const WorldPt3 centre = ExplodeCentre(object);
    WorldPt3 movement(0, 0, 0);
    int32_t levelMode = kExplode;
    if (symbol || ContainsCuttingListRecord(object)) {
        // Doors, drawers and runners are recognised where the class changes from parent to member,
        // so a part of a door with the door's own class is not taken for another door. Such a part
        // moves by itself, whereas a member with a new class of no special kind stays and has its
        // members exploded around the inherited reference.
        const bool newClass = classIndex != step.parentClass;
        auto elementMode = [&](int32_t mode) {
            // With kExplode nothing is set: the door or drawer does not move, and its members are
            // walked with the reference it was given.
            if (mode == kSeparateCenter || mode == kGrouped) {
                movement = centre - step.reference;
                levelMode = mode;
            }
        };
        if (newClass && IsDoorClass(classIndex))
            elementMode(fDoorMode);
        else if (newClass && IsDrawerClass(classIndex))
            elementMode(fDrawerMode);
        else if (newClass && classIndex == fDrawerRunnerClass) {
            movement = centre - step.reference;
            levelMode = kGrouped;
        } else if ((classIndex >= 0 && !newClass) || symbol)
            movement = centre - step.reference;
    }
    if (movement.x != 0 || movement.y != 0 || movement.z != 0) {
        // A centre at x 800 with the reference at x 300 is 500 away, moves by 250 and ends at
        // 1050.
        movement = WorldPt3(movement.x / 2, movement.y / 2, movement.z / 2);
        doc.Move3D(object, movement.x, movement.y, movement.z);
        doc.UpdateMovedObject(object);
    }
    // A grouped door or drawer keeps its members in place on it, also when it did not move.
    if (levelMode == kGrouped)
        return;
    if (step.depth >= kMaxDepth)
        return;
    // Members of an object below the root are not visited when its class has no name or a none
    // name. The object itself may have moved, as a symbol does.
    if (step.depth != 0 && (className.IsEmpty() || IsNoneClassName(className)))
        return;
    // The centre was measured before the move, so the movement is added: 800 plus 250 makes 1050
    // the point the members are pushed from.
    const WorldPt3 reference = levelMode == kSeparateCenter ? centre + movement : step.reference;
    // Pushed last to first, so they are taken in the host's member order.
    std::vector<MCObjectHandle> members;
    for (MCObjectHandle m = doc.FirstMember(object); m; m = doc.NextObject(m))
        members.push_back(m);
    for (auto it = members.rbegin(); it != members.rend(); ++it)
        stack.push_back({*it, classIndex, reference, step.depth + 1});
}
