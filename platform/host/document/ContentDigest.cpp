// The digest of what an object's data could be made from. It is taken over the stored values themselves,
// so that no setter can change an object without changing it; the selection, the drawing order of the
// object's neighbours and where its parts are stored (a regeneration makes them anew) are left out.
#include <algorithm>
#include <cstring>
#include <type_traits>
#include <vector>

#include "host/document/HostDrawing.h"
#include "sdk/DigestMix.h"

namespace hostdoc {

namespace {

class Digest {
public:
    void Bytes(const void* data, size_t size) { MixDigestBytes(fState, data, size); }
    void Text(const std::string& s) { Bytes(s.data(), s.size()); }
    template <class T>
    void Value(const T& v)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        // A value of one word or less in one step: its size is its type's, the same at every object.
        if constexpr (sizeof v <= 8) {
            uint64_t w = 0;
            std::memcpy(&w, &v, sizeof v);
            MixDigest(fState, w);
        } else {
            Bytes(&v, sizeof v);
        }
    }
    void Word(uint64_t w) { MixDigest(fState, w); }
    uint64_t Value() const { return fState; }

private:
    uint64_t fState = 0xcbf29ce484222325ull;
};

class Walker {
public:
    Walker(const DrawingData& d, Digest& digest) : fData(d), fDigest(digest) {}

    // The object with its members and auxiliary objects.
    // Members and auxiliary objects belong to one owner each; only what is referred to can be met twice.
    void Tree(uint32_t slot)
    {
        if (!Valid(slot))
            return;
        Own(slot);
        const Object& x = fData.objects[slot];
        // The header's members are the drawing's layers, not its own values.
        fDigest.Word(0x4d454d42);  // members
        for (uint32_t m = slot == fData.header ? 0 : x.first; Valid(m); m = fData.objects[m].next)
            Tree(m);
        fDigest.Word(0x41555849);  // auxiliary objects
        for (uint32_t a = x.firstAux; Valid(a); a = fData.objects[a].next)
            Tree(a);
    }

    // The object's own values, and what they name.
    void Own(uint32_t slot)
    {
        const Object& x = fData.objects[slot];
        Digest& h = fDigest;
        h.Value(x.type);
        h.Value(x.alive);
        h.Text(x.name);
        h.Value(x.classIndex);
        ClassName(x.classIndex);
        h.Value(x.colors);
        h.Value(x.fill);
        h.Value(x.byClass);
        h.Value(x.closed);
        h.Value(x.matrix.v);
        h.Word(x.verts.size());
        for (const Vertex& v : x.verts) {
            h.Value(v.x), h.Value(v.y), h.Value(v.z), h.Value(v.type), h.Value(v.radius), h.Value(v.flag);
        }
        h.Value(x.a);
        h.Value(x.start), h.Value(x.sweep), h.Value(x.bottom), h.Value(x.top);
        h.Value(x.point.x), h.Value(x.point.y), h.Value(x.point.z);
        h.Value(x.tag);
        h.Bytes(x.bytes.data(), x.bytes.size());
        h.Value(x.index);
        if (const ObjectCold* c = x.coldPtr.get()) {
            h.Word(c->textures.size());
            for (const auto& [part, texture] : c->textures) {
                h.Value(part), h.Value(texture);
                Resource(texture);
            }
            h.Word(c->vars.size());
            for (const auto& [key, v] : c->vars) {
                h.Value(key), h.Value(v.kind), h.Value(v.boolValue), h.Value(v.longValue), h.Value(v.realValue);
                h.Text(v.text.bytes());
                h.Value(v.pointValue.x), h.Value(v.pointValue.y);
            }
            h.Text(c->text);
            h.Word(c->values.size());
            for (const std::string& value : c->values)
                h.Text(value);
            h.Word(c->fields.size());
            for (const FieldDef& f : c->fields) {
                h.Text(f.name), h.Value(f.type), h.Text(f.defaultValue);
                for (const std::string& choice : f.choices)
                    h.Text(choice);
                for (const std::string& text : f.choiceTexts)
                    h.Text(text);
            }
            h.Value(c->parametric), h.Value(c->viewCode), h.Value(c->rotation), h.Value(c->operation);
            // A worksheet's cells are not taken: no object's data is made from them.
            h.Value(bool(c->sheet));
        }
        // A definition, format or path it refers to, whole, once.
        h.Word(0x52454620);
        Shared(x.ref);
    }

    // The containers the object lies in, by their own values.
    void Ancestors(uint32_t slot)
    {
        for (uint32_t p = fData.objects[slot].parent; Valid(p); p = fData.objects[p].parent) {
            fDigest.Word(0x50415254);
            const Object& x = fData.objects[p];
            fDigest.Value(x.type);
            fDigest.Text(x.name);
            fDigest.Value(x.matrix.v);
            fDigest.Value(x.bottom), fDigest.Value(x.top);
            if (x.coldPtr) {
                fDigest.Word(x.coldPtr->values.size());
                for (const std::string& value : x.coldPtr->values)
                    fDigest.Text(value);
            }
        }
    }

private:
    bool Valid(uint32_t slot) const { return slot > 0 && slot < fData.objects.size() && fData.objects[slot].alive; }
    void ClassName(int32_t index)
    {
        if (index >= 0 && size_t(index) < fData.classes.size())
            fDigest.Text(fData.classes[size_t(index)]);
    }
    void Resource(int32_t index)
    {
        if (index > 0 && size_t(index) < fData.resources.size())
            Shared(fData.resources[size_t(index)]);
    }
    void Shared(uint32_t slot)
    {
        if (!Valid(slot))
            return;
        if (const auto seen = std::find(fSeen.begin(), fSeen.end(), slot); seen != fSeen.end()) {
            fDigest.Word(uint64_t(seen - fSeen.begin()));
            return;
        }
        fSeen.push_back(slot);
        Tree(slot);
    }

    const DrawingData& fData;
    Digest& fDigest;
    std::vector<uint32_t> fSeen;  // referred objects taken (a few: formats, definitions, textures)
};

}  // namespace

bool HostDrawing::ContentDigest(MCObjectHandle object, uint64_t& digest)
{
    if (!object)
        return true;
    const uint32_t slot = SlotOf(object);
    if (!slot)
        return false;
    Digest d;
    Walker walk(data(), d);
    walk.Tree(slot);
    walk.Ancestors(slot);
    digest = d.Value();
    return true;
}

}  // namespace hostdoc
