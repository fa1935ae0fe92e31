#include "cabinet/object/LWKMPIOStateListener.h"

#include <algorithm>
#include <unordered_set>

#include "cabinet/object/KMPIO.h"
#include "cabinet/object/LWUUIDKMPIO.h"
#include "database/tables/DataTracker.h"
#include "database/catalogue/IDataTracker.h"
#include "hostobjects/objects/LabelledObjectList.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"

void LWKMPIOStateListener::Handle(MCObjectHandle object, int32_t state)
{
    if (!VWObjectHandle::IsPluginObjectNamed(object, kCabinetObjectName))
        return;
    // A cabinet's own regeneration writes its records and brings the tracker up to date at its end;
    // the changes it makes on the way are not news.
    if (Host().PluginObjects().CurrentPluginObject() == object)
        return;
    switch (state) {
    case kCreated:
        // Only a copy that shares its identifier gets a new one: the original keeps its own.
        LWUUIDKMPIO(VWObjectHandle(object)).RenewIfDuplicate();
        KMPIO::RegisterIfUnknown(object);
        break;
    case kDeleted:
        KMPIO::RemoveFromDataTracker(object);
        break;
    case kChanged:
        if (!CabinetChangeBatch::Defer(object))
            DeferCabinetRows(object);
        break;
    default:
        break;
    }
}

namespace {
thread_local CabinetChangeBatch* tBatch = nullptr;

struct DeferredRows {
    std::vector<MCObjectHandle> order;
    std::unordered_set<MCObjectHandle> known;
};
DeferredRows& Deferred()
{
    static DeferredRows rows;
    return rows;
}
}  // namespace

void DeferCabinetRows(MCObjectHandle cabinet)
{
    if (!cabinet)
        return;
    // The rows name the drawing's identifier: it is given now, as writing the rows at once would, so a
    // drawing saved before they are written is the drawing that opens again.
    if (QueryHostInterface<IDataTracker>())
        GetCurrentDocumentUUID();
    if (Deferred().known.insert(cabinet).second)
        Deferred().order.push_back(cabinet);
}

void FlushDeferredCabinetRows()
{
    DeferredRows pending;
    std::swap(pending, Deferred());
    if (pending.order.empty())
        return;
    // Writing rows changes no drawing object: one walk for the linked parts serves every cabinet.
    const LabelledObjectList::SharedWalk links;
    for (MCObjectHandle cabinet : pending.order)
        if (VWObjectHandle::IsPluginObjectNamed(cabinet, kCabinetObjectName))
            KMPIO::UpdateDataTracker(cabinet);
}

CabinetChangeBatch::CabinetChangeBatch() : fOuter(tBatch) { tBatch = this; }

CabinetChangeBatch::~CabinetChangeBatch()
{
    if (tBatch == this)
        tBatch = fOuter;
    const LabelledObjectList::SharedWalk links;
    for (MCObjectHandle cabinet : fChanged)
        if (VWObjectHandle::IsPluginObjectNamed(cabinet, kCabinetObjectName))
            KMPIO::UpdateDataTracker(cabinet);
}

bool CabinetChangeBatch::Defer(MCObjectHandle cabinet)
{
    if (!tBatch)
        return false;
    std::vector<MCObjectHandle>& changed = tBatch->fChanged;
    // Changes come cabinet by cabinet: the last one is the one to compare with first.
    if (std::find(changed.rbegin(), changed.rend(), cabinet) == changed.rend())
        changed.push_back(cabinet);
    return true;
}

namespace {
CabinetNoticeEntry& NoticeEntry()
{
    static CabinetNoticeEntry entry;
    return entry;
}
}  // namespace

void LWKMPIOStateListener::OnState(MCObjectHandle object, int32_t state)
{
    const NoticeScope scope(*this);
    if (NoticeEntry())
        NoticeEntry()([&] { Handle(object, state); });
    else
        Handle(object, state);
}

void RegisterCabinetStateListener(CabinetNoticeEntry entry)
{
    NoticeEntry() = std::move(entry);
    // The host keeps the pointer for as long as it keeps the library.
    static LWKMPIOStateListener listener;
    AddBoundUpdateListener(listener);
}
