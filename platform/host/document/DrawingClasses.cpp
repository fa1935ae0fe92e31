// Classes and layers of the document.

#include "host/document/HostDrawing.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "gpc/gpc.h"
#include "host/document/DrawingHelpers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>

namespace hostdoc {
// Keeps the table of classes with their settings and definition objects, and the layers with their
// view data. Objects refer to a class by its place in the list, so deleting one only empties its
// name and later indexes stay valid; the count here includes such emptied slots. Names are found
// through a map of folded names that IndexClasses extends when needed and UnindexClass repairs
// after a name is removed or changed. Class 0 cannot be deleted and takes over the objects of a
// deleted class.
int32_t HostDrawing::GetClassCount() { return int32_t(fData->classes.size()); }

TXString HostDrawing::GetClassName(int32_t i)
{
    return i >= 0 && size_t(i) < fData->classes.size() ? TXString(fData->classes[i]) : TXString();
}

namespace {

// Indexes the classes not indexed yet, the first of a name winning.
void IndexClasses(DrawingData& d)
{
    // More indexed than present means the list has been replaced or shortened, so the map is built
    // again from the start.
    if (d.classesIndexed > d.classes.size()) {
        d.classIndex.clear();
        d.classesIndexed = 0;
    }
    // Only the slots past classesIndexed are visited, so repeated lookups cost nothing extra.
    // emplace does not overwrite, which is what lets the lowest index keep a name that occurs
    // twice.
    for (; d.classesIndexed < d.classes.size(); ++d.classesIndexed)
        if (!d.classes[d.classesIndexed].empty())
            d.classIndex.emplace(FoldName(d.classes[d.classesIndexed]), int32_t(d.classesIndexed));
}

// After a class lost its name: the next class of that name, if any, is found in its place.
void UnindexClass(DrawingData& d, const std::string& name)
{
    // The class list must already hold the new state: if the old name were still in its slot, the
    // scan below would find that same class again.
    const std::string folded = FoldName(name);
    d.classIndex.erase(folded);
    for (size_t i = 0; i < d.classesIndexed; ++i)
        if (!d.classes[i].empty() && FoldName(d.classes[i]) == folded) {
            d.classIndex.emplace(folded, int32_t(i));
            break;
        }
}

}  // namespace

int32_t HostDrawing::FindClass(const TXString& name)
{
    if (name.IsEmpty())
        return -1;
    // Classes may have been added to the list since the last lookup, so the index is brought up to
    // date before searching.
    IndexClasses(*fData);
    const auto it = fData->classIndex.find(FoldName(name.view()));
    if (it == fData->classIndex.end())
        return -1;
    return it->second;
}

int32_t HostDrawing::CreateClass(const TXString& name)
{
    if (name.IsEmpty() || name.GetLength() > kNameMax)
        return -1;
    // Asking for a name that exists returns that class instead of adding a second one.
    const int32_t found = FindClass(name);
    if (found >= 0)
        return found;
    // A new class goes at the end even when there are emptied slots, so an old index does not come
    // to mean another class this way.
    fData->classes.push_back(name.bytes());
    IndexClasses(*fData);
    return int32_t(fData->classes.size() - 1);
}

bool HostDrawing::DeleteClass(int32_t i)
{
    if (i <= 0 || size_t(i) >= fData->classes.size() || fData->classes[i].empty())
        return false;
    // UnindexClass looks only at indexed slots, so the index must be complete before the name
    // goes. The name is copied because the next step clears it.
    IndexClasses(*fData);
    const std::string name = fData->classes[i];
    fData->classes[i].clear();
    UnindexClass(*fData, name);
    fData->classSettings.erase(i);
    if (const auto def = fData->classDefinitions.find(i); def != fData->classDefinitions.end()) {
        fData->objects[def->second].alive = false;
        fData->classDefinitions.erase(def);
    }
    for (Object& x : fData->objects)
        if (x.alive && x.classIndex == i)
            x.classIndex = 0;
    if (fData->activeClass == i)
        fData->activeClass = 0;
    return true;
}

bool HostDrawing::SetClassName(int32_t i, const TXString& name)
{
    if (!IsClassIndex(i) || name.IsEmpty() || name.GetLength() > kNameMax)
        return false;
    const int32_t other = FindClass(name);
    // Finding the class itself is allowed, so a name can be changed to one that folds to the same
    // key.
    if (other >= 0 && other != i)
        return false;
    const std::string previous = fData->classes[size_t(i)];
    fData->classes[size_t(i)] = name.bytes();
    // The first call drops the old name, or hands it to another class that has it; the second
    // enters the new name by scanning to this slot. If both fold to the same key, the second call
    // just repeats the first.
    UnindexClass(*fData, previous);
    UnindexClass(*fData, name.bytes());
    return true;
}

int32_t HostDrawing::GetDimensionClass()
{
    // The remembered index is checked again on each call, since its class may have been deleted;
    // it is then looked up by name or created anew.
    if (IsClassIndex(fData->dimensionClass))
        return fData->dimensionClass;
    int32_t found = FindClass("Dimension");
    if (found < 0)
        found = FindClass("Bema\xDFung");
    fData->dimensionClass = found >= 0 ? found : CreateClass("Dimension");
    return fData->dimensionClass;
}

MCObjectHandle HostDrawing::GetClassDefinition(int32_t i)
{
    if (!IsClassIndex(i))
        return nullptr;
    if (const auto def = fData->classDefinitions.find(i); def != fData->classDefinitions.end())
        return HandleOf(def->second);
    // The definition object is made on the first request, so this getter can add an object to the
    // document. Later calls return the same one until the class is deleted.
    const uint32_t s = NewObject(ObjectType::kClassDefinition);
    // The host's defaults of the two variables the class creation looks at.
    ObjectVariable on;
    on.kind = ObjectVariable::kLong;
    on.longValue = 1;
    fData->objects[s].cold().vars[ClassDefinitionVariable::kKeptOnCreation] = on;
    fData->objects[s].cold().vars[ClassDefinitionVariable::kClearedOnCreation] = on;
    fData->classDefinitions[i] = s;
    return HandleOf(s);
}

int32_t HostDrawing::GetActiveClass() { return fData->activeClass; }

void HostDrawing::SetActiveClass(int32_t i)
{
    if (i >= 0 && size_t(i) < fData->classes.size() && !fData->classes[i].empty())
        fData->activeClass = i;
}

int32_t HostDrawing::GetFirstClassIndex() { return 0; }
// The last slot may be an emptied one, so a walk from first to last has to test each index with
// IsClassIndex.
int32_t HostDrawing::GetLastClassIndex() { return int32_t(fData->classes.size()) - 1; }

bool HostDrawing::IsClassIndex(int32_t i)
{
    return i >= 0 && size_t(i) < fData->classes.size() && !fData->classes[i].empty();
}

bool HostDrawing::SetClassSetting(int32_t i, int16_t call, int32_t value, int32_t value2)
{
    if (!IsClassIndex(i))
        return false;
    fData->classSettings[i][call] = {value, value2};
    return true;
}

bool HostDrawing::GetClassSetting(int32_t i, int16_t call, int32_t& value, int32_t& value2)
{
    const auto c = fData->classSettings.find(i);
    // On false both output values are left as they were.
    if (!IsClassIndex(i) || c == fData->classSettings.end())
        return false;
    const auto v = c->second.find(call);
    if (v == c->second.end())
        return false;
    value = v->second.first;
    value2 = v->second.second;
    return true;
}

MCObjectHandle HostDrawing::FirstLayer() { return HandleOf(fData->objects[fData->header].first); }
MCObjectHandle HostDrawing::ActiveLayer() { return HandleOf(fData->activeLayer); }

void HostDrawing::SetActiveLayer(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (s && fData->objects[s].type == ObjectType::kLayer)
        fData->activeLayer = s;
}

MCObjectHandle HostDrawing::CreateLayer(const TXString& name)
{
    // A layer shares the table of object names, so its folded name must be free there and not just
    // among layers.
    if (name.IsEmpty() || name.GetLength() > kNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kLayer);
    AppendMember(fData->header, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    // The first layer of a document becomes the active one; later ones leave the active layer
    // alone.
    if (!fData->activeLayer)
        fData->activeLayer = s;
    // Sent last, when the layer is linked in, named and findable, so a listener sees it complete.
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

bool HostDrawing::GetLayerViewRotation(MCObjectHandle h, TransformMatrix& rotation)
{
    if (GetObjectType(h) != ObjectType::kLayer)
        return false;
    // View rotations are kept by handle in the drawing object itself, unlike the view code and the
    // rotation angle, which are stored with the layer. A layer without an entry has the identity.
    auto it = fLayerViews.find(h);
    rotation = it == fLayerViews.end() ? TransformMatrix::Identity() : it->second;
    return true;
}

void HostDrawing::SetLayerViewRotation(MCObjectHandle h, const TransformMatrix& rotation)
{
    if (GetObjectType(h) == ObjectType::kLayer)
        fLayerViews[h] = rotation;
}

int16_t HostDrawing::GetLayerViewCode(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && x->type == ObjectType::kLayer ? x->cold().viewCode : 0;
}

void HostDrawing::SetLayerViewCode(MCObjectHandle h, int16_t v)
{
    Object* x = Get(h);
    if (x && x->type == ObjectType::kLayer)
        x->cold().viewCode = v;
}

double HostDrawing::GetLayerRotation(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && x->type == ObjectType::kLayer ? x->cold().rotation : 0;
}

void HostDrawing::SetLayerRotation(MCObjectHandle h, double r)
{
    Object* x = Get(h);
    if (x && x->type == ObjectType::kLayer)
        x->cold().rotation = r;
}

// ---------------------------------------------------------------------------------------------------
// Resources

}  // namespace hostdoc
