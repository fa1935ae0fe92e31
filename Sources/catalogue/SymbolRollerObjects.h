#pragma once
// The symbols of a symbol roller run (plain, left and right kinds), the run itself, and the stores that
// pick the symbol definitions that fit the distance between two clicks.

#include <memory>
#include <optional>
#include <vector>

#include "cabinet/object/AbstractSymbolDefinition.h"
#include "hostobjects/pio/SymbolRollerObject.h"

class SymbolRollerObject : public AbstractSymbolRollerObject {
public:
    SymbolRollerObject();
    // The object owns the definition (which may be null).
    SymbolRollerObject(AbstractSymbolDefinition* definition, double angle);
    SymbolRollerObject(AbstractSymbolDefinition* definition, const WorldPt3& position, double angle);
    // A copy of the other's definition and angle at a new position, not placed.
    SymbolRollerObject(const AbstractSymbolRollerObject& other, const WorldPt3& position);
    explicit SymbolRollerObject(const SymbolRollerObjectRecord& record);

    AbstractSymbolRollerObject* CloneAt(const WorldPt3& position) const override;
    void AppendRecord(SymbolRollerObjectRecords& records) const override;
    MCObjectHandle Place() override;
    void Remove() override;
    void Finish() override;
    double GetDirectionAngle() const override;
    TXString GetName() const override;
    WorldRect GetBounds() const override;
    AbstractSymbolDefinition* GetDefinition() const override { return fDefinition.get(); }
    bool HasDefinition() const override { return fDefinition != nullptr; }
    WorldPt3 GetEndOffset() const override;
    std::unique_ptr<OutlineNode> GetOutlineSpec() const override;
    void AddToThumbnailPopup(int32_t dialog, int16_t item) const override;
    TXString GetKey() const override;
    virtual int32_t GetKind() const { return 0; }

    MCObjectHandle GetPlacedObject() const { return fPlaced; }

protected:
    // The end offset of the kind, before a snapshot's own is taken into account.
    virtual WorldPt3 KindEndOffset() const { return GetRunOffset(); }

    std::unique_ptr<AbstractSymbolDefinition> fDefinition;
    MCObjectHandle fPlaced = nullptr;
    // A run restored from the tool data ends where it ended when it was saved: a symbol placed from a
    // library keeps no definition in the document to measure.
    std::optional<WorldPt3> fRecordedEndOffset;
};

class SymbolRollerLeftObject : public SymbolRollerObject {
public:
    using SymbolRollerObject::SymbolRollerObject;
    AbstractSymbolRollerObject* CloneAt(const WorldPt3& position) const override;
    WorldPt3 GetDirection() const override;
    int32_t GetKind() const override { return 1; }
};

class SymbolRollerRightObject : public SymbolRollerObject {
public:
    using SymbolRollerObject::SymbolRollerObject;
    AbstractSymbolRollerObject* CloneAt(const WorldPt3& position) const override;
    WorldPt3 GetDirection() const override;
    int32_t GetKind() const override { return 2; }

protected:
    WorldPt3 KindEndOffset() const override { return GetCornerOffset(); }
};

// Kind 1 a left object, kind 2 a right one, any other a plain one.
AbstractSymbolRollerObject* CreateSymbolRollerObject(const SymbolRollerObjectRecord& record);

// The objects of a run in placement order; owns them (the drawing objects outlive them).
class SymbolRollerObjectList {
public:
    SymbolRollerObjectList() = default;
    SymbolRollerObjectList(const SymbolRollerObjectList&) = delete;
    SymbolRollerObjectList& operator=(const SymbolRollerObjectList&) = delete;

    size_t GetCount() const { return fObjects.size(); }
    bool IsEmpty() const { return fObjects.empty(); }
    // The index is taken as unsigned 16 bits and clamped to the last object; null for an empty list.
    AbstractSymbolRollerObject* Get(int32_t index) const;
    AbstractSymbolRollerObject* GetLast() const { return fObjects.empty() ? nullptr : fObjects.back().get(); }

    void Clear();
    void Append(AbstractSymbolRollerObject* object);
    double GetLastDirectionAngle() const;
    WorldPt3 GetLastDirection() const;
    void AddFromRecord(const SymbolRollerObjectRecord& record);
    void RestoreFrom(const SymbolRollerObjectRecords& records);
    void SaveTo(SymbolRollerObjectRecords& records) const;
    void PlaceLast();
    void RemoveLast();
    void FinishAll();
    AbstractSymbolRollerObject* FindByName(const TXString& name) const;

private:
    std::vector<std::unique_ptr<AbstractSymbolRollerObject>> fObjects;
};

using SymbolList = std::vector<std::unique_ptr<AbstractSymbolDefinition>>;

class AbstractSymbolRollerObjectStore {
public:
    virtual ~AbstractSymbolRollerObjectStore() = default;
    virtual void Fill() = 0;
    virtual int32_t GetCount() const = 0;
    virtual void GetObjectsForSegment(SymbolRollerObjectList& list, const WorldPt3& last, const WorldPt3& next,
                                      double angle) = 0;
    virtual int32_t GetAllObjects(SymbolRollerObjectList& list) = 0;
    virtual void SaveEntries(SymbolDescriptionStore& /*entries*/) {}
    virtual void SetEntries(SymbolDescriptionStore* /*entries*/) {}
};

// The symbol definitions of the active document, by the source of the preferences.
class SymbolRollerObjectStore : public AbstractSymbolRollerObjectStore {
public:
    void Fill() override;
    int32_t GetCount() const override { return int32_t(fDefinitions.size()); }
    void GetObjectsForSegment(SymbolRollerObjectList& list, const WorldPt3& last, const WorldPt3& next,
                              double angle) override;
    int32_t GetAllObjects(SymbolRollerObjectList& list) override;
    virtual TXString GetFolderSuffix() const { return TXString(); }
    virtual void Load();
    virtual void CreateObject(SymbolRollerObjectList& list, const AbstractSymbolDefinition& definition,
                              double angle) const;

    // The candidates: every definition of the widest width that does not exceed the distance.
    void SelectForDistance(SymbolRollerObjectList& list, double distance, double angle);
    TXString GetFolderName(const TXString& name) const;
    const SymbolList& GetDefinitions() const { return fDefinitions; }

    // Whether the document source of the preferences gives at least one symbol.
    static bool IsSourceNonEmpty();

protected:
    void CollectFrom(MCObjectHandle container, int32_t source, bool pluginObjectsOnly);

    SymbolList fDefinitions;
};

class SymbolRollerLeftObjectStore : public SymbolRollerObjectStore {
public:
    TXString GetFolderSuffix() const override;
    void CreateObject(SymbolRollerObjectList& list, const AbstractSymbolDefinition& definition,
                      double angle) const override;
};

class SymbolRollerRightObjectStore : public SymbolRollerObjectStore {
public:
    TXString GetFolderSuffix() const override;
    void CreateObject(SymbolRollerObjectList& list, const AbstractSymbolDefinition& definition,
                      double angle) const override;
};

// Whether a definition holds only plug-in objects (members of type 0 not counted).
bool HoldsOnlyPluginObjects(MCObjectHandle definition);
