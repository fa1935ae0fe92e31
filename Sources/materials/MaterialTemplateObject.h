#pragma once
// One material entry on a front or frame object: a named data record "LWFM" whose name is one letter
// (the entry's role on the object). Its payload is one length-prefixed block: the 1338 body bytes,
// big-endian. Header, lock set and NC info stay off the object.

#include <memory>
#include <string_view>
#include <vector>

#include "hostobjects/objects/VWAuxObject.h"
#include "model/materials/MaterialTemplate.h"

class MaterialTemplateObject : public VWNamedAuxObject, public MaterialTemplate {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'F', 'M');

    MaterialTemplateObject(char letter, const MaterialTemplate& entry);
    ~MaterialTemplateObject() override = default;

    void Write(VWAuxObjectStreamer& streamer) override;
    // Takes at most the body's size, never past the stored data; what a short block leaves out keeps
    // its cleared value.
    void Read(VWAuxObjectReader& reader) override;

    using VWAuxObject::GetTag;
    using VWNamedAuxObject::GetVersion;
};

// The "LWFM" records of one object for one or more slot letters, newest first: the object's list is walked
// in order and each match goes to the front. A record shorter than the layout counts as absent.
class MaterialTemplateObjectList {
public:
    MaterialTemplateObjectList(const VWObjectHandle& object, char slot);
    MaterialTemplateObjectList(const VWObjectHandle& object, std::string_view slots);
    ~MaterialTemplateObjectList() { DeleteAll(); }
    MaterialTemplateObjectList(const MaterialTemplateObjectList&) = delete;
    MaterialTemplateObjectList& operator=(const MaterialTemplateObjectList&) = delete;

    void ReadFrom(const VWObjectHandle& object, char slot);
    // Each element removes the record it was read from, when the object still holds it (a damaged record
    // of the same name stays); the list keeps its elements.
    void RemoveAllFrom(const VWObjectHandle& object) const;
    void DeleteAll();

    int32_t GetCount() const { return static_cast<int32_t>(fItems.size()); }
    MaterialTemplateObject* GetAt(int32_t i) const { return i >= 0 && i < GetCount() ? fItems[size_t(i)] : nullptr; }

private:
    std::vector<MaterialTemplateObject*> fItems;
    std::vector<MCObjectHandle> fRecords;  // the record of each element
};

// Deletes a record that is there and nulls the pointer.
void DeleteMaterialTemplateObject(MaterialTemplateObject** object);
