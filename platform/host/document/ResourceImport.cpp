// Resources of library files: resource lists and the import of a resource with what it uses.

#include <algorithm>
#include <filesystem>

#include "host/document/HostDrawing.h"
#include "host/document/PreviewSource.h"
#include "sdk/NativePath.h"

namespace hostdoc {

namespace {

thread_local IHostDocument* tPreviewSource = nullptr;

// Names the drawing of the symbol for the length of one sink call.
class PreviewSourceScope {
public:
    explicit PreviewSourceScope(IHostDocument* source) : fEarlier(tPreviewSource) { tPreviewSource = source; }
    ~PreviewSourceScope() { tPreviewSource = fEarlier; }
    PreviewSourceScope(const PreviewSourceScope&) = delete;
    PreviewSourceScope& operator=(const PreviewSourceScope&) = delete;

private:
    IHostDocument* fEarlier;
};

bool IsResourceRootKind(int16_t t)
{
    return t == ObjectType::kTexture || t == ObjectType::kHatch || t == ObjectType::kWorksheet ||
           t == ObjectType::kRecordFormat;
}

void CollectOfType(const DrawingData& d, uint32_t container, int16_t type, std::vector<uint32_t>& out)
{
    const auto& o = d.objects;
    // The next object of each open folder: folders nest as deep as a library file makes them.
    std::vector<uint32_t> next{o[container].first};
    while (!next.empty()) {
        const uint32_t s = next.back();
        if (!s) {
            next.pop_back();
            continue;
        }
        next.back() = o[s].next;
        if (o[s].type == type)
            out.push_back(s);
        if (o[s].type == ObjectType::kSymbolFolder || o[s].type == ObjectType::kResourceContainer)
            next.push_back(o[s].first);
    }
}

// The native folder of a relative library path inside one of the roots; empty when it leaves them.
std::string FolderInside(const std::string& root, const TXString& relative)
{
    if (root.empty())
        return {};
    std::string base = NativePath::Normalize(root);
    while (base.size() > 1 && base.back() == '/')
        base.pop_back();
    TXString text = relative;
    while (!text.IsEmpty() && (text.GetAt(0) == '\\' || text.GetAt(0) == '/'))
        text.Delete(0, 1);
    const std::string folder = NativePath::Normalize(NativePath::ToNative(text, base + "/"));
    if (folder != base && folder.rfind(base + "/", 0) != 0)
        return {};
    return folder;
}

}  // namespace

uint32_t HostDrawing::ImportReferenced(const DrawingData& src, uint32_t s, std::map<uint32_t, uint32_t>& done)
{
    auto found = done.find(s);
    if (found != done.end())
        return found->second;
    if (!s || s >= src.objects.size() || !src.objects[s].alive)
        return 0;
    const Object& x = src.objects[s];
    // A resource of the same kind and name already here is used as it is.
    if (!x.name.empty()) {
        auto it = fData->names.find(FoldName(x.name));
        if (it != fData->names.end()) {
            const uint32_t here = fData->objects[it->second].type == x.type ? it->second : 0;
            done[s] = here;
            return here;
        }
    }
    // A plug-in object's format is the plug-in's own: the copy a library file keeps (its fields named as
    // that file names them) never stands in for the registered type's. Records follow it field by field.
    if (x.type == ObjectType::kRecordFormat && x.cold().parametric && fPluginTypes.count(x.name)) {
        const uint32_t own = SlotOf(PluginTypeFormat(TXString(x.name.c_str())));
        done[s] = own;
        return own;
    }
    const uint32_t c = CopyFrom(src, s, done);
    if (!c)
        return 0;
    AppendMember(x.type == ObjectType::kSymbolDefinition ? fData->symbolRoot : fData->resourceRoot, c);
    return c;
}

uint32_t HostDrawing::CopyOne(const DrawingData& src, uint32_t s, std::map<uint32_t, uint32_t>& done)
{
    const Object& x = src.objects[s];
    const uint32_t c = NewObject(x.type);
    {
        Object copy = x;
        copy.parent = copy.owner = copy.prev = copy.next = copy.first = copy.last = copy.firstAux = 0;
        copy.selected = false;
        copy.ref = 0;
        copy.pathOwner = 0;
        copy.index = 0;
        copy.name.clear();
        fData->objects[c] = std::move(copy);
    }
    done[s] = c;
    // The name, when it is free here (objects inside symbols may carry names taken in this drawing).
    if (!x.name.empty() && NameIsFree(FoldName(x.name), 0)) {
        fData->objects[c].name = x.name;
        fData->names[FoldName(x.name)] = c;
    }
    if (IsIndexedResource(x.type))
        GiveResourceIndex(c);
    // Classes by name.
    int32_t cls = 0;
    if (x.classIndex > 0 && size_t(x.classIndex) < src.classes.size() && !src.classes[x.classIndex].empty())
        cls = CreateClass(TXString(src.classes[x.classIndex]));
    fData->objects[c].classIndex = std::max(cls, 0);
    // Textures and hatches by name.
    auto importIndex = [&](int32_t index) -> int32_t {
        if (index == kTextureByClass)
            return index;
        if (index <= 0 || size_t(index) >= src.resources.size() || !src.resources[index])
            return 0;
        const uint32_t r = ImportReferenced(src, src.resources[index], done);
        return r ? fData->objects[r].index : 0;
    };
    if (x.coldPtr)
        for (auto& [part, index] : fData->objects[c].cold().textures)
            index = importIndex(index);
    if (x.fill < 0) {
        const int32_t hatch = importIndex(-x.fill);
        fData->objects[c].fill = hatch > 0 && hatch <= 32767 ? int16_t(-hatch) : int16_t(1);
    }
    // References: symbol definitions and record formats are imported; a plug-in path is copied with the
    // members (CopyFrom).
    if (x.ref && x.ref < src.objects.size() && src.objects[x.ref].alive && x.type != ObjectType::kPluginObject) {
        const uint32_t r = ImportReferenced(src, x.ref, done);
        fData->objects[c].ref = r;
        // A format of that name already here may have other fields: the record follows it.
        if (x.type == ObjectType::kRecord && r) {
            const auto& fields = fData->objects[r].cold().fields;
            auto& values = fData->objects[c].cold().values;
            for (size_t i = values.size(); i < fields.size(); ++i)
                values.push_back(fields[i].defaultValue);
            values.resize(fields.size());
        }
    }
    return c;
}

// The object with its members, auxiliary objects and path, with a stack of its own: nesting is as deep as
// a library file makes it. Copies are made in the order of the source: the path, the members, then the
// auxiliary list from its tail (each attached at the head, so the order stays).
uint32_t HostDrawing::CopyFrom(const DrawingData& src, uint32_t s, std::map<uint32_t, uint32_t>& done)
{
    const auto& so = src.objects;
    const auto copyOne = [&](uint32_t source) { return CopyOne(src, source, done); };
    const auto pushParts = [&](uint32_t source, uint32_t c, std::vector<PendingCopy>& pending) {
        // Pushed in reverse of the order they run.
        const Object& x = so[source];
        for (uint32_t a = x.firstAux; a; a = so[a].next)
            pending.push_back({a, c, CopyLink::kAux});
        for (uint32_t m = x.last; m; m = so[m].prev)
            pending.push_back({m, c, CopyLink::kMember});
        if (x.type == ObjectType::kPluginObject && x.ref && x.ref < so.size() && so[x.ref].alive)
            pending.push_back({x.ref, c, CopyLink::kPath});
    };
    return CopyDepthFirst(s, copyOne, pushParts);
}

uint32_t HostDrawing::ImportResource(const DrawingData& src, uint32_t s)
{
    if (!s || s >= src.objects.size() || !src.objects[s].alive || src.objects[s].name.empty())
        return 0;
    std::map<uint32_t, uint32_t> done;
    const uint32_t c = ImportReferenced(src, s, done);
    if (c)
        Notify(0 /* create */, c);
    return c;
}

int32_t HostDrawing::BuildResourceList(int16_t type, const TXString& folderPath, int32_t& count)
{
    count = 0;
    if (type != ObjectType::kSymbolDefinition && !IsResourceRootKind(type))
        return 0;
    ResourceList list;
    const std::vector<std::string> roots = fLibraryFolders ? fLibraryFolders() : std::vector<std::string>();
    for (const std::string& root : roots) {
        const std::string folder = FolderInside(root, folderPath);
        std::error_code ec;
        if (folder.empty() || !std::filesystem::is_directory(folder, ec))
            continue;
        std::vector<std::string> files;
        for (const auto& e : std::filesystem::directory_iterator(folder, ec))
            if (e.is_regular_file(ec))
                files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
        for (const std::string& file : files) {
            std::unique_ptr<DrawingData> data;
            std::string error;
            if (!ReadDrawingData(file, data, error))
                continue;  // not a drawing: not a resource file
            std::vector<uint32_t> found;
            CollectOfType(*data, type == ObjectType::kSymbolDefinition ? data->symbolRoot : data->resourceRoot, type,
                          found);
            if (found.empty())
                continue;
            for (uint32_t s : found)
                list.entries.emplace_back(list.files.size(), s);
            list.files.push_back(std::move(data));
        }
    }
    count = int32_t(list.entries.size());
    const int32_t id = fNextResourceList++;
    fResourceLists[id] = std::move(list);
    return id;
}

TXString HostDrawing::GetResourceListName(int32_t list, int32_t index)
{
    auto it = fResourceLists.find(list);
    if (it == fResourceLists.end() || index < 1 || size_t(index) > it->second.entries.size())
        return {};
    const auto& [file, slot] = it->second.entries[size_t(index - 1)];
    if (it->second.document)
        return slot < fData->objects.size() && fData->objects[slot].alive ? TXString(fData->objects[slot].name) : TXString();
    return TXString(it->second.files[file]->objects[slot].name);
}

MCObjectHandle HostDrawing::ImportResourceFromList(int32_t list, int32_t index)
{
    auto it = fResourceLists.find(list);
    if (it == fResourceLists.end() || index < 1 || size_t(index) > it->second.entries.size())
        return nullptr;
    const auto& [file, slot] = it->second.entries[size_t(index - 1)];
    if (it->second.document)
        return slot < fData->objects.size() && fData->objects[slot].alive ? HandleOf(slot) : nullptr;
    return HandleOf(ImportResource(*it->second.files[file], slot));
}

void HostDrawing::DisposeResourceList(int32_t list) { fResourceLists.erase(list); }

void HostDrawing::PreviewResourceListEntry(int32_t list, int32_t index, int32_t first, int32_t second)
{
    const TXString name = GetResourceListName(list, index);
    if (name.IsEmpty())
        return;
    fPreviewedListEntries.push_back(name.bytes() + " " + std::to_string(first) + " " + std::to_string(second));
    if (!fPreviewSink)
        return;
    const ResourceList& entries = fResourceLists.at(list);
    if (entries.document) {
        PreviewSourceScope scope(this);
        fPreviewSink(first, second, name);
        return;
    }
    // The entry is drawn from a copy: importing it here would change the document.
    const auto& [file, slot] = entries.entries[size_t(index - 1)];
    HostDrawing scratch;
    const bool copied = scratch.ImportResource(*entries.files[file], slot) != 0;
    PreviewSourceScope scope(copied ? &scratch : nullptr);
    fPreviewSink(first, second, name);
}

bool HostDrawing::RemoveResourceListEntry(int32_t list, int32_t index)
{
    auto it = fResourceLists.find(list);
    if (it == fResourceLists.end() || index < 1 || size_t(index) > it->second.entries.size())
        return false;
    it->second.entries.erase(it->second.entries.begin() + (index - 1));
    return true;
}

int32_t HostDrawing::GetResourceListSize(int32_t list)
{
    auto it = fResourceLists.find(list);
    return it == fResourceLists.end() ? 0 : int32_t(it->second.entries.size());
}

TXString HostDrawing::GetResourceListEntryFolder(int32_t list, int32_t index)
{
    auto it = fResourceLists.find(list);
    if (it == fResourceLists.end() || index < 1 || size_t(index) > it->second.entries.size())
        return {};
    const auto& [file, slot] = it->second.entries[size_t(index - 1)];
    const DrawingData& data = it->second.document ? *fData : *it->second.files[file];
    if (slot >= data.objects.size() || !data.objects[slot].alive)
        return {};
    const uint32_t parent = data.objects[slot].parent;
    if (!parent || parent >= data.objects.size() || data.objects[parent].type != ObjectType::kSymbolFolder)
        return {};
    return TXString(data.objects[parent].name);
}

int32_t HostDrawing::BuildDocumentResourceList(int16_t type, int32_t& count)
{
    count = 0;
    if (type != ObjectType::kSymbolDefinition && !IsResourceRootKind(type))
        return 0;
    ResourceList list;
    list.document = true;
    std::vector<uint32_t> found;
    CollectOfType(*fData, type == ObjectType::kSymbolDefinition ? fData->symbolRoot : fData->resourceRoot, type, found);
    for (uint32_t s : found)
        list.entries.emplace_back(0, s);
    count = int32_t(list.entries.size());
    const int32_t id = fNextResourceList++;
    fResourceLists[id] = std::move(list);
    return id;
}

bool HostDrawing::IsResourceListEntryInDocument(int32_t list, int32_t index)
{
    auto it = fResourceLists.find(list);
    return it != fResourceLists.end() && it->second.document && index >= 1 && size_t(index) <= it->second.entries.size();
}

void HostDrawing::PreviewDocumentResource(int32_t first, int32_t second, int32_t index)
{
    MCObjectHandle resource = GetResourceObject(index);
    if (fPreviewSink && resource) {
        PreviewSourceScope scope(this);
        fPreviewSink(first, second, GetObjectName(resource));
    }
}

IHostDocument* CurrentPreviewSource() { return tPreviewSource; }

}  // namespace hostdoc
