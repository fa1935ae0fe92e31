#pragma once
// The data tracker as companion modules reach it through the host, and the two interfaces it calls up to:
// the listener told of changes and the custom-part module. Operations keep their order: companion modules
// are built against it.

#include <cstdint>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"
#include "sdk/VWUnknown.h"

constexpr VWIID IID_DataTracker = "{60F73930-C5DE-4560-B032-DFAF5C605373}";
constexpr VWIID IID_DataTrackerConsumer = "{7CFE2130-DD8D-4B95-8CB4-0A1463616ECF}";
constexpr VWIID IID_CustomPartTracking = "{DD0697FE-B784-40D8-86FD-8DC94EEBC647}";

// The kinds of data named by a begin-update, handed to the listeners.
using DataTrackerChangeKinds = std::vector<int32_t>;

// Answers of the tracker's operations.
enum : int32_t {
    kDataTrackerOK = 0,
    kDataTrackerQueryFailed = 1,  // getters: the query could not be prepared
    kDataTrackerNotFound = 2,     // getters: no such row
    kDataTrackerNothingDone = 15, // an empty identifier or list, or a failed insert
};

class IDataTracker : public IVWSingletonUnknown {
public:
    static constexpr VWIID kIID = IID_DataTracker;

    virtual int32_t Reserved3() = 0;
    virtual int32_t GetNextSubindex(const TXString& identifier, int32_t& subindex) = 0;
    virtual int32_t GetValueText(const TXString& identifier, int32_t subindex, const TXString& key, TXString& value) = 0;
    virtual int32_t GetValueReal(const TXString& identifier, int32_t subindex, const TXString& key, double& value) = 0;
    virtual int32_t GetValueInt(const TXString& identifier, int32_t subindex, const TXString& key, int32_t& value) = 0;
    virtual int32_t Reserved8() = 0;
    virtual int32_t GetAllUUIDs(TXStringArray& identifiers) = 0;
    virtual int32_t GetDocumentObjectUUIDs(TXStringArray& identifiers) = 0;
    virtual int32_t GetAllKeys(TXStringArray& keys) = 0;
    virtual int32_t GetRouteUUIDs(const TXString& partIdentifier, TXStringArray& identifiers) = 0;
    virtual int32_t BeginObjectUpdate(const TXString& identifier, const DataTrackerChangeKinds& kinds) = 0;
    virtual int32_t BeginObjectsUpdate(const TXStringArray& identifiers, const DataTrackerChangeKinds& kinds) = 0;
    virtual int32_t SetText(const TXString& identifier, int32_t subindex, const TXString& key, const TXString& text) = 0;
    virtual int32_t SetReal(const TXString& identifier, int32_t subindex, const TXString& key, double value) = 0;
    virtual int32_t SetInt(const TXString& identifier, int32_t subindex, const TXString& key, int32_t value) = 0;
    virtual int32_t EndUpdate() = 0;
    virtual int32_t DeleteObjects(const TXStringArray& identifiers) = 0;
    virtual int32_t DeleteObject(const TXString& identifier) = 0;
    virtual int32_t Suspend() = 0;
    virtual int32_t Resume() = 0;
    virtual int32_t Notify() = 0;
    virtual TXString MakeKey(const TXString& text, int32_t number) = 0;
    virtual int32_t BeginUpdate(const TXStringArray& identifiers, const DataTrackerChangeKinds& kinds) = 0;
    virtual int32_t BeginUpdate(const TXString& identifier, const DataTrackerChangeKinds& kinds) = 0;
};

// Told when the tracker's data changed (the ERP export implements it).
class IDataTrackerConsumer : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_DataTrackerConsumer;
    virtual void DataChanged(DataTrackerChangeKinds& kinds) = 0;
};

// The custom-part module's side of the document walks.
class ICustomPartTracking : public IVWUnknown {
public:
    static constexpr VWIID kIID = IID_CustomPartTracking;
    virtual void WriteToDataTracker(MCObjectHandle object) = 0;
    virtual void GetIdentifier(MCObjectHandle object, TXString& identifier) = 0;
    virtual void AppendUsedIdentifiers(MCObjectHandle object, TXStringArray& identifiers) = 0;
};
