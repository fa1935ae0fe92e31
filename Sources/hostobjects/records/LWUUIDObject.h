#pragma once
// Identifiers of drawing objects. Worktops, frames and the document keep theirs in an LWID record;
// cabinets keep theirs in their unit records. A copied object carries the first one's identifier until
// its owner renews it.

#include "hostobjects/objects/VWAuxObject.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/TXString.h"

class LWUUIDObjectBase {
public:
    explicit LWUUIDObjectBase(const VWObjectHandle& object) : fObject(object) {}
    virtual ~LWUUIDObjectBase() = default;
    // True when the other object carries the same identifier (ignoring case) and is not this object.
    virtual bool IsSameIdentity(const VWObjectHandle& other) = 0;
    // Gives the object a new identifier and stores it there.
    virtual void AssignNew(const VWObjectHandle& object) = 0;

    bool HasUUID() const { return !fIdentifier.IsEmpty(); }
    VWObjectHandle GetObject() const { return fObject; }
    TXString GetUUID() const { return fIdentifier; }
    void EnsureUUID();
    // Whether another drawing object of the document carries this identifier.
    bool IsDuplicate();
    void RenewIfDuplicate();

protected:
    VWObjectHandle fObject;
    TXString fIdentifier;
};

class LWUUIDObject : public LWUUIDObjectBase, public VWNamedAuxObject {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'I', 'D');

    // Loads the object's LWID record; without one the identifier stays empty.
    explicit LWUUIDObject(const VWObjectHandle& object);

    // Replaces the identifier text; nothing is written to the object.
    void SetUUID(const TXString& text) { fIdentifier = text; }
    bool IsSameIdentity(const VWObjectHandle& other) override;
    void AssignNew(const VWObjectHandle& object) override;

    void Write(VWAuxObjectStreamer& streamer) override { streamer.WriteText(fIdentifier); }
    void Read(VWAuxObjectReader& reader) override { reader.ReadText(fIdentifier); }
};

// Gives the object an LWID identifier when it has none.
void EnsureObjectUUID(const VWObjectHandle& object);
