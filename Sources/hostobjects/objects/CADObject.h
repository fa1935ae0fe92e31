#pragma once
// The small polymorphic wrappers of drawing objects. A wrapper holds one host handle and never owns the
// object: destroying or copying wrappers leaves the drawing as it is.

#include <cstdint>
#include <vector>

#include "sdk/IHostDocument.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/WorldGeometry.h"

class DataObject;
class TextureMapping;
struct BodyReferenceFrame;

class CADObject {
public:
    static constexpr uint32_t kMarkerTag = MakeTag('H', 'A', 'V', 'P');

    CADObject() = default;
    CADObject(MCObjectHandle h) : fHandle(h) {}
    CADObject(const CADObject& other) = default;
    CADObject& operator=(const CADObject& other) = default;
    virtual ~CADObject() = default;

    MCObjectHandle GetHandle() const { return fHandle; }
    void SetHandle(MCObjectHandle h) { fHandle = h; }
    bool IsValid() const { return fHandle != nullptr; }
    int16_t GetType() const;

    bool IsNone() const { return GetType() == ObjectType::kNone; }
    bool IsPolygon() const { return GetType() == ObjectType::kPolygon; }
    bool IsGroup() const { return GetType() == ObjectType::kGroup; }
    bool IsSymbol() const { return GetType() == ObjectType::kSymbol; }
    bool IsSymbolDefinition() const { return GetType() == ObjectType::kSymbolDefinition; }
    bool IsExtrude() const { return GetType() == ObjectType::kExtrude; }
    bool Is3DPolygon() const { return GetType() == ObjectType::kPolygon3D; }
    bool IsType34() const { return GetType() == ObjectType::kType34; }
    bool IsType40() const { return GetType() == ObjectType::kMesh; }
    bool IsType76() const { return GetType() == ObjectType::kType76; }
    bool IsPluginObject() const { return GetType() == ObjectType::kPluginObject; }
    bool IsSymbolDefinitionOrPlugin() const;
    bool IsSymbolOrPlugin() const;

    bool SetName(const TXString& name);
    TXString GetName() const;
    void SetClass(int32_t classId);
    // By name, making the class when the document has none of that name; nothing for an empty name.
    void SetClass(const TXString& className);
    void GetMatrix(TransformMatrix& matrix) const;
    void SetMatrix(const TransformMatrix& matrix);
    void Reset();
    void Delete();

    // Containers.
    CADObject GetFirstMember() const;
    MCObjectHandle GetFirstMemberHandle() const;
    CADObject GetNextObject(const CADObject& object) const;
    int CountMembers() const;
    void DeleteMembers();
    void AddMember(MCObjectHandle h);

    // Data objects on this owner.
    void AttachTo(const CADObject& owner);
    DataObject AddDataObject(uint32_t tag, int32_t payloadSize);
    DataObject GetDataObject(uint32_t tag) const;
    DataObject GetNextDataObject(const DataObject& current, uint32_t tag) const;
    bool HasDataObject(uint32_t tag) const;
    void RemoveDataObject(const DataObject& data);
    void RemoveDataObjects(uint32_t tag);

    // Vertices.
    int GetVertices(int capacity, WorldPt3* points) const;
    int CollectDistinctVertices(int capacity, WorldPt3* points) const;
    WorldPt3 GetFaceNormal() const;
    void Add3DVertex(const WorldPt3& point);
    // Marks the polygon closed or open; the line weight then follows the class, as after any change of
    // an object's geometry.
    void SetPolyClosed(bool closed);
    // The four colours of a colour set (its two pairs: pen, then fill).
    void SetColours(const ObjectColors& colors);

    void StripToOutline(int16_t ignored, bool removeAll);

protected:
    MCObjectHandle fHandle = nullptr;
};

class CADObjectGroup : public CADObject {
public:
    explicit CADObjectGroup(bool nullHandle = false);
    explicit CADObjectGroup(MCObjectHandle h) : CADObject(h) {}
    explicit CADObjectGroup(const CADObject& other) : CADObject(other) {}
    void Add(const CADObject& object) { AddObjectEx(object, false, -1); }
    void AddHandle(MCObjectHandle h) { AddObjectEx(CADObject(h), false, -1); }
    // classId < 0: no class.
    void AddObjectEx(const CADObject& object, bool asLoci, int32_t classId);
    // An empty name: no class.
    void AddObjectEx(const CADObject& object, bool asLoci, const TXString& className);
};

class CADSymbol : public CADObject {
public:
    static constexpr size_t kNameBufferSize = 256;

    CADSymbol() = default;
    // Creates a symbol definition under a free name; the buffer (256 bytes) receives the name used.
    explicit CADSymbol(char* nameBuffer);
    explicit CADSymbol(MCObjectHandle h) : CADObject(h) {}
    explicit CADSymbol(const CADObject& other) : CADObject(other) {}

    int16_t CollectFrameObjects(std::vector<MCObjectHandle>& list) const;

    static bool IsSymbolNameFree(const char* name);
    static void SplitNumberSuffix(char* name, char* suffix);
    static void IncrementNumberSuffix(char* name);
    static void MakeUniqueSymbolName(char* name);
    static void MakeUniqueSymbolName(TXString& name);
};

class TwoDPoly : public CADObject {
public:
    explicit TwoDPoly(bool nullHandle = false);
    explicit TwoDPoly(MCObjectHandle h) : CADObject(h) {}
    int16_t GetVertexCount() const;
    WorldPt GetVertex(int16_t index) const;
    void AddVertex(const WorldPt& point);
    void SetClosed(bool closed);
    int16_t RebuildCleaned(bool keepCollinear);
};

class TwoDRectangle : public CADObject {
public:
    explicit TwoDRectangle(bool nullHandle = false);
    TwoDRectangle(double left, double top, double right, double bottom);
};

class ThreeDPoly : public CADObject {
public:
    explicit ThreeDPoly(bool nullHandle = false);
    explicit ThreeDPoly(MCObjectHandle h) : CADObject(h) {}
    ThreeDPoly(const WorldPt3& p1, const WorldPt3& p2, const WorldPt3& p3, const WorldPt3& p4,
               const ObjectColors& colors, TextureMapping* mapping, BodyReferenceFrame* frame);
    ThreeDPoly(const WorldPt3& p1, const WorldPt3& p2, const WorldPt3& p3, const WorldPt3& p4, const WorldPt3& p5,
               const WorldPt3& p6, const ObjectColors& colors, TextureMapping* mapping, BodyReferenceFrame* frame);
    // Puts a texture mapping onto the face (texture records).
    void ApplyTextureMapping(TextureMapping* mapping, BodyReferenceFrame* frame);
};

// A tagged data object: a record (the payload) behind the host's 44-byte prefix. The wrapper never owns
// the object: destroying it leaves the data object in the drawing.
class DataObject : public CADObject {
public:
    DataObject() = default;
    // Creates a free data object of the tag with room for the record (host size = record size + 44); a
    // failed creation leaves the handle empty.
    DataObject(int32_t recordSize, uint32_t tag);
    // Wraps an existing data object (size 0 and no handle for none).
    DataObject(int32_t recordSize, MCObjectHandle h) : CADObject(h), fSize(recordSize) {}
    DataObject(const DataObject& other) = default;
    DataObject& operator=(const DataObject& other) = default;
    ~DataObject() override = default;

    int32_t GetRecordSize() const { return fSize; }
    // Readers and writers set it before a copy.
    void SetRecordSize(int32_t size) { fSize = size; }
    // The record (contents + 44); null without a handle or a data block.
    uint8_t* GetRecord() const;

private:
    int32_t fSize = 0;
};
