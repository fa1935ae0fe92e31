#pragma once
// The project item of a drawing object: the job's project id and the number of the job position the
// object belongs to, kept as the named auxiliary record LWPI on the object (version 1, an empty record
// name, then the two texts). Cabinets keep the number in their unit data instead (LWProjectItemKMPIO).

#include <cstdint>

#include "hostobjects/objects/LWVCOMDefines.h"
#include "hostobjects/objects/VWAuxObject.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/VWUnknown.h"

// How companion modules read the project item of any object. Not registered with the host: the party
// that hands an item out gives it its context.
class IProjectItemObject : public IVWUnknown {
public:
    virtual int32_t AddRef() = 0;
    virtual int32_t Release() = 0;
    // The texts of the given object's project item (not of this item).
    virtual TXString GetPositionNumber(MCObjectHandle object) = 0;
    virtual TXString GetProjectID(MCObjectHandle object) = 0;
};

class ProjectItemObject : public VWNamedAuxObject, public LWVCOMDefines<IProjectItemObject> {
public:
    static constexpr OSType kTag = MakeTag('L', 'W', 'P', 'I');

    // Empty texts, no object.
    ProjectItemObject();
    // Keeps the object and reads its LWPI record (texts stay empty without one).
    explicit ProjectItemObject(MCObjectHandle object);
    ~ProjectItemObject() override = default;

    // A new item owned by the caller: the cabinet's own for a cabinet unit, else one on the LWPI record.
    // Built with the exchange area, which knows the cabinet.
    static ProjectItemObject* Create(MCObjectHandle object);

    void Write(VWAuxObjectStreamer& streamer) override;
    void Read(VWAuxObjectReader& reader) override;
    // Saves the record on the object (replacing an earlier one) and resets the object.
    virtual void SaveTo(MCObjectHandle object);
    // Removes the record from the object and resets the object.
    virtual void RemoveFrom(MCObjectHandle object);
    virtual void SetProjectID(const TXString& text) { fProjectID = text; }
    virtual void SetPositionNumber(const TXString& text) { fPositionNumber = text; }

    TXString GetProjectID() const { return fProjectID; }
    TXString GetPositionNumber() const { return fPositionNumber; }
    MCObjectHandle GetObject() const { return fObject; }

    TXString GetPositionNumber(MCObjectHandle object) override;
    TXString GetProjectID(MCObjectHandle object) override;

protected:
    TXString fProjectID;
    TXString fPositionNumber;
    MCObjectHandle fObject = nullptr;
};
