// Resources (symbols, textures, hatches), traversal, undo, plug-in objects and update listeners.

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

namespace {

// Creates named resources, walks the drawing, logs undo events, makes plug-in objects and passes
// update codes to support components. Resources and objects live in one slot table, and named ones
// are also entered in a table of folded names that must stay in step with it. A plug-in type is
// registered first; creating an object of it then finds or builds the type's parametric format,
// attaches a record of it and announces the object once. Plug-in paths are linked both ways, from
// the object by ref and from the path by pathOwner. Registered types, listeners and support
// components are held by the host object itself, not by the drawing data.
bool IsShapePathKind(int16_t t)
{
    return t == ObjectType::kRectangle || t == ObjectType::kOval || t == ObjectType::kRoundRect || t == ObjectType::kArc;
}

}  // namespace

MCObjectHandle HostDrawing::SymbolLibraryRoot() { return HandleOf(fData->symbolRoot); }
MCObjectHandle HostDrawing::ResourceRoot() { return HandleOf(fData->resourceRoot); }

// The headless host draws no previews: a preview is the picture "preview:<name>" of the asked size.
ResourcePreview* HostDrawing::CreateResourcePreview(MCObjectHandle resource, int16_t width, int16_t height)
{
    const Object* x = Get(resource);
    if (!x || width <= 0 || height <= 0)
        return nullptr;
    // Counts the previews handed out and not yet returned. The caller owns the result and gives it
    // back through ReleaseResourcePreview, which lowers the count and deletes it.
    ++fLivePreviews;
    return new ResourcePreview{TXString("preview:") + GetObjectName(resource), width, height};
}

void HostDrawing::ReleaseResourcePreview(ResourcePreview* preview)
{
    if (!preview)
        return;
    --fLivePreviews;
    delete preview;
}

MCObjectHandle HostDrawing::CreateSymbolDefinition(const TXString& name, MCObjectHandle folder)
{
    uint32_t f = SlotOf(folder);
    // A null folder means the root of the symbol library, but a handle that is stale or names
    // something else is an error and does not fall back to the root.
    if (folder && (!f || fData->objects[f].type != ObjectType::kSymbolFolder))
        return nullptr;
    if (!f)
        f = fData->symbolRoot;
    if (name.IsEmpty() || name.GetLength() > kSymbolNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kSymbolDefinition);
    // Definitions, textures and hatches get a resource index; symbol folders and resource
    // containers do not.
    GiveResourceIndex(s);
    AppendMember(f, s);
    fData->objects[s].name = name.bytes();
    // The entry makes the definition findable by name and keeps NameIsFree from granting the same
    // name again.
    fData->names[FoldName(name.view())] = s;
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateSymbolFolder(const TXString& name, MCObjectHandle parent)
{
    uint32_t f = SlotOf(parent);
    if (parent && (!f || fData->objects[f].type != ObjectType::kSymbolFolder))
        return nullptr;
    if (!f)
        f = fData->symbolRoot;
    if (name.IsEmpty() || name.GetLength() > kSymbolNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kSymbolFolder);
    AppendMember(f, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateResourceContainer(const TXString& name)
{
    if (name.IsEmpty() || name.GetLength() > kNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kResourceContainer);
    AppendMember(fData->resourceRoot, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    return HandleOf(s);
}

// Returns the resource index of the new texture, not a handle, with 0 for failure.
int32_t HostDrawing::CreateTexture(const TXString& name)
{
    if (name.IsEmpty() || name.GetLength() > kNameMax || !NameIsFree(FoldName(name.view()), 0))
        return 0;
    const uint32_t s = NewObject(ObjectType::kTexture);
    AppendMember(fData->resourceRoot, s);
    Object& x = fData->objects[s];
    x.name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    GiveResourceIndex(s);
    return x.index;
}

int32_t HostDrawing::FindTexture(const TXString& name)
{
    MCObjectHandle h = GetNamedObject(name);
    // A missing texture gives -1 here, while GetTextureIndex answers 0 for a handle that is no
    // texture.
    return GetObjectType(h) == ObjectType::kTexture ? Get(h)->index : -1;
}

TXString HostDrawing::GetTextureName(int32_t i)
{
    return GetObjectName(GetTextureObject(i));
}

MCObjectHandle HostDrawing::GetTextureObject(int32_t i)
{
    MCObjectHandle h = GetResourceObject(i);
    // Indexes are shared with symbols and hatches, so a valid index may lead to another kind of
    // resource; the type test filters those out.
    return GetObjectType(h) == ObjectType::kTexture ? h : nullptr;
}

int32_t HostDrawing::GetTextureIndex(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && x->type == ObjectType::kTexture ? x->index : 0;
}

MCObjectHandle HostDrawing::CreateHatch(const TXString& name)
{
    if (name.IsEmpty() || name.GetLength() > kNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kHatch);
    GiveResourceIndex(s);
    AppendMember(fData->resourceRoot, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    return HandleOf(s);
}

// ---------------------------------------------------------------------------------------------------
// Traversals and selection

void HostDrawing::Walk(uint32_t first, int16_t code, bool selectedOnly, std::vector<uint32_t>& out) const
{
    const auto& o = fData->objects;
    const bool everything = code == TraversalCode::kEverything || code == TraversalCode::kEverything70;
    // The next object of each open level: nesting is as deep as a drawing makes it.
    std::vector<uint32_t> next{first};
    // Lists a container ahead of its members. If object 1 is a group holding 5 and 6 and is
    // followed by 2, the order is 1, 5, 6, 2. A first slot of 0 lists nothing.
    while (!next.empty()) {
        const uint32_t s = next.back();
        if (!s) {
            next.pop_back();
            continue;
        }
        // Moves this level on to the following sibling before going down, so the walk resumes
        // there once the members are done.
        next.back() = o[s].next;
        const Object& x = o[s];
        if (!selectedOnly || x.selected)
            out.push_back(s);
        if (selectedOnly && x.selected)
            continue;  // a selected container is visited as a whole
        // Groups and symbol containers are entered for any code. The parts of plug-in objects,
        // extrusions and solid results are listed just for the two codes that ask for everything.
        // An unselected container is still entered, so selected members inside it are found.
        const bool enter = x.type == ObjectType::kGroup || x.type == ObjectType::kSymbolDefinition ||
                           x.type == ObjectType::kSymbolFolder ||
                           (everything && (x.type == ObjectType::kPluginObject || x.type == ObjectType::kExtrude ||
                                           x.type == ObjectType::kSolidResult));
        if (enter && x.first)
            next.push_back(x.first);
    }
}

void HostDrawing::Traverse(int16_t code, const std::function<bool(MCObjectHandle)>& visitor)
{
    if (!visitor)
        return;
    std::vector<uint32_t> order;
    const auto& o = fData->objects;
    const bool selectedOnly = code == TraversalCode::kSelected;
    // The header's members are the layers. Their contents are walked in turn, but the layers
    // themselves are not passed to the visitor.
    for (uint32_t layer = o[fData->header].first; layer; layer = o[layer].next)
        Walk(o[layer].first, code, selectedOnly, order);
    // Symbol contents follow the layers. A walk for the selection never comes here, so the
    // selection filter is off.
    if (code == TraversalCode::kEverything || code == TraversalCode::kEverything70 ||
        code == TraversalCode::kDrawingAndSymbols)
        Walk(o[fData->symbolRoot].first, code, false, order);
    // By handle: an object the visitor deletes is passed over even when a new one takes its slot.
    std::vector<MCObjectHandle> handles;
    handles.reserve(order.size());
    for (uint32_t s : order)
        handles.push_back(HandleOf(s));
    // The list is complete before the first call, so the visitor may add, move or delete objects.
    // Objects it creates are not visited in this round.
    for (MCObjectHandle h : handles) {
        if (!SlotOf(h))
            continue;  // deleted, or the drawing was replaced under the walk
        // True from the visitor ends the traversal, false goes on to the next object.
        if (visitor(h))
            return;
    }
}

std::vector<MCObjectHandle> HostDrawing::SelectedObjects()
{
    std::vector<MCObjectHandle> out;
    Traverse(TraversalCode::kSelected, [&](MCObjectHandle h) {
        out.push_back(h);
        return false;
    });
    return out;
}

void HostDrawing::DeselectAll()
{
    // Sweeps the whole table, so objects inside symbols and plug-in objects are cleared as well.
    // No change notices are sent.
    for (Object& x : fData->objects)
        x.selected = false;
}

// ---------------------------------------------------------------------------------------------------
// Undo

void HostDrawing::BeginUndoEvent(const TXString& name)
{
    fData->undo.push_back({UndoRecord::kBeginEvent, nullptr, name});
    // Events may nest, and each begin is logged. The set of changed objects is cleared at the
    // outermost begin alone, so an inner event does not lose what the outer one gathered.
    if (fUndoDepth++ == 0)
        fChangedInEvent.clear();
}

void HostDrawing::EndUndoEvent()
{
    // An end without a matching begin is ignored and writes nothing to the log, which keeps the
    // depth from going below 0.
    if (fUndoDepth <= 0)
        return;
    --fUndoDepth;
    fData->undo.push_back({UndoRecord::kEndEvent, nullptr, {}});
    // A step that changed the drawing after an undo: what was undone cannot come back.
    if (fUndoDepth == 0)
        fRedoSnapshot.reset();
}

void HostDrawing::AddBeforeChange(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    // Goes through Notify and adds no log entry of its own, and unlike the two methods below it
    // does not ask for an open event.
    if (s)
        Notify(kNotifyChange, s);
}

void HostDrawing::AddBeforeDeletion(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    // Must be called while the handle still resolves, because the object's type is read here and
    // stored as text. Outside an undo event nothing is logged.
    if (s && fUndoDepth > 0)
        fData->undo.push_back({UndoRecord::kDelete, h, TXString::FromInt(fData->objects[s].type)});
}

void HostDrawing::AddAfterCreation(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (s && fUndoDepth > 0)
        fData->undo.push_back({UndoRecord::kCreate, h, TXString::FromInt(fData->objects[s].type)});
}

// Returns a copy, so the caller can keep it while the log grows or is cleared.
std::vector<UndoRecord> HostDrawing::UndoLog() { return fData->undo; }
void HostDrawing::ClearUndoLog() { fData->undo.clear(); }

// ---------------------------------------------------------------------------------------------------
// Plug-in objects

bool HostDrawing::RegisterPluginType(const TXString& name, const std::vector<PluginFieldSpec>& fields,
                                     std::function<void(MCObjectHandle)> regenerate)
{
    // Type names are compared exactly, without folding. A repeated registration is refused and the
    // first one stays in force.
    if (name.IsEmpty() || fPluginTypes.count(name.bytes()))
        return false;
    fPluginTypes[name.bytes()] = PluginType{name.bytes(), fields, std::move(regenerate), nullptr, {}};
    // The drawing may already hold a format for this type with numbered field names; now that the
    // real fields are known, they can be filled in.
    RepairPlaceholderFormat(fPluginTypes[name.bytes()]);
    return true;
}

void HostDrawing::RepairPlaceholderFormat(const PluginType& type)
{
    // A type may be registered while there is no drawing, and then there is nothing to repair.
    if (!fData || type.fields.empty())
        return;
    const auto it = fData->names.find(FoldName(type.name));
    if (it == fData->names.end())
        return;
    const uint32_t format = it->second;
    Object& f = fData->objects[format];
    if (f.type != ObjectType::kRecordFormat || f.name != type.name || !f.cold().parametric)
        return;
    std::vector<FieldDef>& fields = f.cold().fields;
    // A format with more fields than the type describes is left alone, since its surplus fields
    // would have no description.
    if (fields.empty() || fields.size() > type.fields.size())
        return;
    // The repair goes ahead only if the names are exactly Field1, Field2 and so on in order. One
    // other name shows that the format has real fields, and nothing is changed.
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name != "Field" + std::to_string(i + 1))
            return;
    for (size_t i = 0; i < type.fields.size(); ++i) {
        const PluginFieldSpec& spec = type.fields[i];
        if (i >= fields.size())
            fields.push_back(FieldDef{});
        // Taken after the push_back above, which may move the elements and would leave an earlier
        // reference dangling.
        FieldDef& d = fields[i];
        // Fields are matched by position, so the values that records already hold stay with the
        // same index under the new name.
        d.name = spec.name.bytes();
        d.type = spec.type;
        d.defaultValue = spec.defaultValue.bytes();
        d.choices.clear();
        for (size_t c = 0; c < size_t(spec.choices.GetSize()); ++c)
            d.choices.push_back(spec.choices.GetAt(c).bytes());
    }
    // The records of the format take the new fields' defaults.
    for (size_t s = 1; s < fData->objects.size(); ++s) {
        Object& r = fData->objects[s];
        if (!r.alive || r.type != ObjectType::kRecord || r.ref != format)
            continue;
        auto& values = r.cold().values;
        // Values already present are kept and just the missing tail is added: a record with 2
        // values of a type with 5 fields gains the defaults of fields 3 to 5.
        for (size_t i = values.size(); i < fields.size(); ++i)
            values.push_back(fields[i].defaultValue);
    }
}

bool HostDrawing::IsPluginTypeRegistered(const TXString& name) { return fPluginTypes.count(name.bytes()) > 0; }

TXString HostDrawing::GetLocalizedPluginName(const TXString& name)
{
    auto it = fLocalizedPluginNames.find(name.bytes());
    // Empty when no localized name was set, so the caller chooses the fallback;
    // GetLocalizedParameterName instead falls back to the name it was given.
    return it == fLocalizedPluginNames.end() ? TXString() : TXString(it->second.c_str());
}

void HostDrawing::SetLocalizedPluginName(const TXString& name, const TXString& localized)
{
    fLocalizedPluginNames[name.bytes()] = localized.bytes();
}

TXString HostDrawing::GetLocalizedParameterName(const TXString& plugin, const TXString& parameter)
{
    const auto type = fPluginTypes.find(plugin.bytes());
    if (type != fPluginTypes.end())
        for (const PluginFieldSpec& field : type->second.fields)
            if (field.name == parameter && !field.label.IsEmpty())
                return field.label;
    return parameter;
}

MCObjectHandle HostDrawing::CreatePluginObject(const TXString& name, const WorldPt& at, double angle)
{
    TransformMatrix placement = TransformMatrix::RotationZ(angle);
    // The object is placed in the ground plane with z = 0; for any other placement use
    // CreatePluginObjectAt.
    placement.SetOffset(WorldPt3(at.x, at.y, 0));
    return CreatePluginObjectAt(name, placement);
}

MCObjectHandle HostDrawing::PluginTypeFormat(const TXString& name)
{
    // Plug-in names are compared exactly; the format of a registered type is made on first use.
    MCObjectHandle format = GetRecordFormat(name);
    // The name lookup can find a format that is not parametric or is spelled in another case. That
    // one blocks the name, so the call fails and does not build a second format.
    if (format && (!IsParametricFormat(format) || GetObjectName(format).bytes() != name.bytes()))
        return nullptr;
    // A parametric format already in the drawing is enough, even if its type is not registered.
    if (format)
        return format;
    auto it = fPluginTypes.find(name.bytes());
    if (it == fPluginTypes.end())
        return nullptr;
    format = CreateRecordFormat(name);
    if (!format)
        return nullptr;
    // Without this flag GetParametricRecord and PluginNameOf would not recognize the records of
    // the format.
    SetParametricFormat(format, true);
    for (const PluginFieldSpec& f : it->second.fields) {
        AddRecordField(format, f.name, f.type, f.defaultValue);
        // Fields are appended, so the count after adding one is also its index, counted from 1.
        if (!f.choices.IsEmpty())
            SetRecordFieldChoices(format, GetRecordFieldCount(format), f.choices);
    }
    return format;
}

MCObjectHandle HostDrawing::CreatePluginObjectAt(const TXString& name, const TransformMatrix& placement)
{
    // Settled before the object is made, so an unknown type leaves no plug-in object without a
    // record.
    const MCObjectHandle format = PluginTypeFormat(name);
    if (!format)
        return nullptr;
    // Listeners hear of it once it carries its record, so a type's listener knows it as its own.
    const uint32_t s = NewDrawingObject(ObjectType::kPluginObject, false);
    Object& x = fData->objects[s];
    x.matrix = placement;
    fUnannounced = s;  // the creation stands for the record too
    AttachRecord(HandleOf(s), format);
    // Cleared before the creation is announced, so the mark covers nothing but the attaching of
    // the record.
    fUnannounced = 0;
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

bool HostDrawing::SetPluginCreationMode(const TXString& name, int16_t mode)
{
    if (fPluginTypes.find(name.bytes()) == fPluginTypes.end())
        return false;
    // The map keeps the latest mode of a type, while the log keeps each accepted call in order.
    fCreationModes[name.bytes()] = mode;
    fCreationModeLog.emplace_back(name.bytes(), mode);
    return true;
}

int16_t HostDrawing::GetPluginCreationMode(const TXString& name)
{
    auto it = fCreationModes.find(name.bytes());
    // -1 tells that no mode was ever set for the name.
    return it == fCreationModes.end() ? int16_t(-1) : it->second;
}

MCObjectHandle HostDrawing::CurrentPluginObject()
{
    // Regenerations can nest; the last entry is the innermost one, and null means none is running.
    return fRegenerating.empty() ? nullptr : HandleOf(fRegenerating.back());
}

MCObjectHandle HostDrawing::GetPluginPath(MCObjectHandle h)
{
    const Object* x = Get(h);
    if (!x || x->type != ObjectType::kPluginObject || !x->ref || !fData->objects[x->ref].alive)
        return nullptr;
    return HandleOf(x->ref);
}

bool HostDrawing::SetPluginPath(MCObjectHandle h, MCObjectHandle path)
{
    const uint32_t s = SlotOf(h);
    uint32_t p = SlotOf(path);
    // A null path is allowed and takes the present path away, but a handle that no longer resolves
    // is an error. An object cannot be its own path.
    if (!s || fData->objects[s].type != ObjectType::kPluginObject || (path && !p) || p == s)
        return false;
    // A path must have vertices or be a shape that can be turned into them. One that contains the
    // plug-in object is refused, because the object would then sit inside its own path.
    if (p && ((!HasVertices(fData->objects[p].type) && !IsShapePathKind(fData->objects[p].type)) || IsAncestor(p, s)))
        return false;
    // A shape path is kept as the polyline of its outline, as the path objects read it.
    if (p && !HasVertices(fData->objects[p].type)) {
        // Sent before the conversion, while listeners can still see the shape as it was.
        Notify(kNotifyDelete, p);
        if (!TakeShapeAsPath(p))
            return false;
    }
    auto& o = fData->objects;
    // The old path belongs to this object and goes with it. This waits until the new path has
    // passed its checks and conversion, so a refusal keeps the old one; setting the same path
    // again does not delete it.
    if (o[s].ref && o[o[s].ref].alive && o[s].ref != p)
        Kill(o[s].ref);
    // A path belongs to one plug-in object: taking another's path leaves that one without.
    const uint32_t before = p ? PathOwnerOf(*fData, p) : 0;
    if (before && before != s) {
        o[before].ref = 0;
        Notify(kNotifyChange, before);
    }
    if (p) {
        // The path leaves the list it was a member of and from then on is reached through the
        // plug-in object's ref. pathOwner is the way back and must change together with ref.
        Unlink(p);
        o[p].pathOwner = s;
    }
    o[s].ref = p;
    Notify(kNotifyChange, s);
    return true;
}

void HostDrawing::AddUpdateListener(IObjectUpdateListener* l)
{
    // Null and repeated listeners are ignored, so a listener is not told twice. The list holds
    // plain pointers and does not own them: a listener must be removed before it is destroyed.
    if (l && std::find(fListeners.begin(), fListeners.end(), l) == fListeners.end())
        fListeners.push_back(l);
}

void HostDrawing::RemoveUpdateListener(IObjectUpdateListener* l)
{
    fListeners.erase(std::remove(fListeners.begin(), fListeners.end(), l), fListeners.end());
}

namespace {

// The context of one call of an update support component: Init collects the codes it asks for.
class SupportContext : public IObjUpdateSupportContext {
public:
    // With a null codes list the context is for delivery only, and requests for further codes made
    // through it are dropped.
    SupportContext(IHost* host, uint32_t code, std::vector<uint32_t>* codes) : fHost(host), fCode(code), fCodes(codes) {}
    void AcquireNotification(uint32_t code) override { Acquire(code); }
    void AcquireStateNotification(uint32_t code) override { Acquire(code); }
    uint32_t GetNotification() const override { return fCode; }
    IHost* GetHost() const override { return fHost; }

private:
    // Both kinds of request end in the same list, where a code is kept once however often it is
    // asked for.
    void Acquire(uint32_t code)
    {
        if (fCodes && std::find(fCodes->begin(), fCodes->end(), code) == fCodes->end())
            fCodes->push_back(code);
    }
    IHost* fHost;
    uint32_t fCode;
    std::vector<uint32_t>* fCodes;
};

}  // namespace

void HostDrawing::AddUpdateSupport(std::shared_ptr<IObjUpdateSupport> component)
{
    if (!component)
        return;
    // The same component is recognized by its pointer; adding it again neither calls Init a second
    // time nor doubles its notifications.
    for (const UpdateSupport& s : fUpdateSupports)
        if (s.component == component)
            return;
    // The entry goes in before Init runs, because Init writes the requested codes straight into
    // it. The context carries code 0, as no event is being delivered yet.
    fUpdateSupports.push_back({component, {}});
    SupportContext context(fEventHost, 0, &fUpdateSupports.back().codes);
    component->Init(context);
}

// Tells the components that asked for this code in their Init, in order of registration, and
// returns how many were told; 0 means that none wanted it.
int HostDrawing::SendUpdateSupportNotification(uint32_t code)
{
    // A copy: a component may register another while it is told.
    const std::vector<UpdateSupport> supports = fUpdateSupports;
    int told = 0;
    // The copy also shares ownership of the components, so they live until the loop ends. One that
    // is registered meanwhile is first told in the next round.
    for (const UpdateSupport& s : supports) {
        if (std::find(s.codes.begin(), s.codes.end(), code) == s.codes.end())
            continue;
        SupportContext context(fEventHost, code, nullptr);
        s.component->OnStateNotification(context);
        ++told;
    }
    return told;
}

}  // namespace hostdoc
