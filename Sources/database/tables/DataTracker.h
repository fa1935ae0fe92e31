#pragma once
// The data tracker: key/value rows of the tracked objects of the open documents (cabinets, worktops,
// frames, custom parts, drawn parts and the documents themselves) in a temporary database attached to the
// catalogue connection as "datatracker". The owners of those objects write their rows; the ERP export reads them;
// listeners are told of changes. Two document walkers keep the rows in step with the documents.

#include <functional>

#include "database/catalogue/IDataTracker.h"
#include "database/tables/SQLiteCursor.h"
#include "hostobjects/objects/LWVCOMDefines.h"

// Attaches the private temporary database and creates its table and index.
void AttachDataTracker();

// The host's one tracker; the registration layer makes it and hands it to the host.
class DataTracker : public LWVCOMDefines<IDataTracker> {
public:
    explicit DataTracker(IHost* context);
    ~DataTracker() override;

    int32_t Reserved3() override;
    int32_t GetNextSubindex(const TXString& identifier, int32_t& subindex) override;
    int32_t GetValueText(const TXString& identifier, int32_t subindex, const TXString& key, TXString& value) override;
    int32_t GetValueReal(const TXString& identifier, int32_t subindex, const TXString& key, double& value) override;
    int32_t GetValueInt(const TXString& identifier, int32_t subindex, const TXString& key, int32_t& value) override;
    int32_t Reserved8() override;
    int32_t GetAllUUIDs(TXStringArray& identifiers) override;
    int32_t GetDocumentObjectUUIDs(TXStringArray& identifiers) override;
    int32_t GetAllKeys(TXStringArray& keys) override;
    int32_t GetRouteUUIDs(const TXString& partIdentifier, TXStringArray& identifiers) override;
    int32_t BeginObjectUpdate(const TXString& identifier, const DataTrackerChangeKinds& kinds) override;
    int32_t BeginObjectsUpdate(const TXStringArray& identifiers, const DataTrackerChangeKinds& kinds) override;
    int32_t SetText(const TXString& identifier, int32_t subindex, const TXString& key, const TXString& text) override;
    int32_t SetReal(const TXString& identifier, int32_t subindex, const TXString& key, double value) override;
    int32_t SetInt(const TXString& identifier, int32_t subindex, const TXString& key, int32_t value) override;
    int32_t EndUpdate() override;
    int32_t DeleteObjects(const TXStringArray& identifiers) override;
    int32_t DeleteObject(const TXString& identifier) override;
    int32_t Suspend() override;
    int32_t Resume() override;
    int32_t Notify() override;
    TXString MakeKey(const TXString& text, int32_t number) override;
    int32_t BeginUpdate(const TXStringArray& identifiers, const DataTrackerChangeKinds& kinds) override;
    int32_t BeginUpdate(const TXString& identifier, const DataTrackerChangeKinds& kinds) override;

private:
    int32_t InsertRow(const TXString& identifier, int32_t subindex, const TXString& key, const TXString& text);
    int32_t DeleteRows(const TXStringArray& identifiers);

    DataTrackerChangeKinds fChangeKinds;
    int32_t fSuspendCount = 0;
};

// Queries straight on the connection (no interface, no host context).
bool DataTrackerHasObject(const TXString& identifier);
bool DataTrackerHasProject(const TXString& projectNumber);
// Appends the identifiers of the documents' own rows (part_type "LW Document").
void DataTrackerGetDocumentRows(TXStringArray& identifiers);

// Reads every row's column 0 into the caller's array.
class AllColumnInArrayProcessor : public SQLiteStringArrayFiller {
public:
    using SQLiteStringArrayFiller::SQLiteStringArrayFiller;
};

// Scope guards around bulk changes; each asks the host for the tracker and does nothing without one.
// The suspend guard notifies once at its end; the mute guard does not.
class DataTrackerSuspendGuard {
public:
    DataTrackerSuspendGuard();
    ~DataTrackerSuspendGuard();
    DataTrackerSuspendGuard(const DataTrackerSuspendGuard&) = delete;
    DataTrackerSuspendGuard& operator=(const DataTrackerSuspendGuard&) = delete;
};

class DataTrackerMuteGuard {
public:
    DataTrackerMuteGuard();
    ~DataTrackerMuteGuard();
    DataTrackerMuteGuard(const DataTrackerMuteGuard&) = delete;
    DataTrackerMuteGuard& operator=(const DataTrackerMuteGuard&) = delete;
};

// The document walkers, called when the host reports a document switch (fills the tracker with what it
// does not know of the current document) and a closing document (removes its rows without notifying).
void ProcessCurrentDocument();
// Before a statement of its own reads the tracker's table: rows an earlier command run kept are dropped
// unless a pass took them over.
void PrepareDataTrackerTable();
// An object's writer has just written all of its rows anew (begun with an update of its identifier): they
// may stand for it in a later run for as long as nothing of it changes.
void DataTrackerRowsWritten(MCObjectHandle object, const TXString& identifier, uint64_t links);
// Before an object's writer writes its rows: true when the rows kept for it were written of it as it is now,
// with the same surroundings and unit links; they then stand as if written now, and the writer has nothing
// to write.
bool DataTrackerRowsStand(MCObjectHandle object, const TXString& identifier, uint64_t links);
// The digest of the drawing's unit links (the parts assigned to a unit elsewhere in the drawing), which
// the cabinets' rows hold; without it no row outlives its command run.
void SetDataTrackerLinksDigest(std::function<uint64_t()> digest);
// A data object of that tag on the document header is a marker of a build under way, not data rows are
// made from (the objects built under it show what it changed).
void SetDataTrackerTransientHeaderTag(uint32_t tag);
void ProcessClosedDocument();

// Whether the tracker lists an identifier, ignoring case. Inside ProcessCurrentDocument the answer comes
// from the identifiers the pass read once (a writer of the pass tells it what it adds through
// DataTrackerIdentifierWritten): asking the tracker for all of them per cabinet made the pass grow with the
// square of the drawing. Outside the pass the tracker is asked.
bool DataTrackerListsIdentifier(IDataTracker& tracker, const TXString& identifier);
// The tracker now lists the identifier: an open ProcessCurrentDocument pass counts it as known.
void DataTrackerIdentifierWritten(const TXString& identifier);

// The identifier of the current document (its LWID record, made when missing); empty without a document.
TXString GetCurrentDocumentUUID();
// Plug-in objects whose data the tracker keeps ("LW KM PIO", "LW Worktop", "LW Frame", "LW Custom Part").
bool IsTrackedObjectType(MCObjectHandle object);
// A companion's custom part whose module keeps no rows of its own (the host gives no custom-part
// tracking): its cutting-list record makes it a drawn part.
bool IsUntrackedCustomPart(MCObjectHandle object);
// Whether a plug-in type name is one of those four, ignoring case.
bool IsLWObjectType(const TXString& typeName);

// What the owners of tracked object types lend the walkers, by plug-in name (ignoring case). Until an
// owner registers, its objects are skipped. An empty function removes the entry.
//  - writer: writes the object's rows (cabinets: only when the tracker does not list the unit yet);
//  - identifier reader: the identifier of an object that keeps it elsewhere than in LWID (cabinets);
//  - job-data writer: rewrites the current document's own rows.
using DataTrackerObjectWriter = std::function<void(MCObjectHandle object)>;
using DataTrackerIdentifierReader = std::function<TXString(MCObjectHandle object)>;
using DataTrackerJobDataWriter = std::function<void()>;
void SetDataTrackerWriter(const TXString& pluginName, DataTrackerObjectWriter writer);
void SetDataTrackerIdentifierReader(const TXString& pluginName, DataTrackerIdentifierReader reader);
void SetDataTrackerJobDataWriter(DataTrackerJobDataWriter writer);
// Ordinary drawing objects whose rows an owner keeps under their identifier record (drawn parts with
// cutting-list records): the owner's test of an object and its writer. Empty functions remove them.
using DataTrackerObjectTest = std::function<bool(MCObjectHandle object)>;
void SetDataTrackerDrawnParts(DataTrackerObjectTest test, DataTrackerObjectWriter writer);

// Rows an owner has put off (a cabinet rebuilt many times over before anything reads the tracker) are
// written by its flush before the tracker is read, before rows are deleted or an update begins (but not
// an update begun while a plug-in object regenerates), and before a document pass; suspending, resuming
// and notifying leave them waiting.
using DataTrackerDeferredFlush = std::function<void()>;
void SetDataTrackerDeferredFlush(DataTrackerDeferredFlush flush);
void FlushDeferredTrackerUpdates();
