/*
 * Empties the document caches when the host reports a document change, and offers a few helpers
 * around the active document. Init subscribes to the two notifications, after which
 * OnStateNotification sorts them by code. In both branches the reset comes before the tracker
 * call, so the tracker runs on emptied caches.
 */
#include "cabinet/object/DocumentChangedStateListener.h"

#include "core/settings/DocumentCaches.h"
#include "core/files/FileOperations.h"
#include "database/tables/DataTracker.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"
#include "sdk/VWCallbackContextGuard.h"

void DocumentChangedStateListener::Init(IObjUpdateSupportContext& context)
{
    context.AcquireNotification(DocumentNotification::kCurrentChanged);
    context.AcquireNotification(DocumentNotification::kClosed);
    context.AcquireStateNotification(DocumentNotification::kCurrentChanged);
    context.AcquireStateNotification(DocumentNotification::kClosed);
}

void DocumentChangedStateListener::OnStateNotification(IObjUpdateSupportContext& context)
{
    const uint32_t code = context.GetNotification();
    if (code == DocumentNotification::kClosed) {
        ResetDocumentCaches();
        ProcessClosedDocument();
    } else if (code == DocumentNotification::kCurrentChanged) {
        ResetDocumentCaches();
        ProcessCurrentDocument();
    }
}

int32_t GetDocumentUUIDEntry(IHost* context, TXString& text)
{
    VWCallbackContextGuard guard(context);
    // The call takes no context argument, so the guard has to be alive while it runs.
    text = GetCurrentDocumentUUID();
    return 0;
}

TXString GetActiveDocumentPath()
{
    const TXString path = Host().Application().GetActiveDocumentPath();
    // A path whose file no longer exists on disk is answered as empty, just like a document
    // without a path.
    return !path.IsEmpty() && FileExists(path) ? path : TXString();
}

HostPreferenceGuard::HostPreferenceGuard(int16_t first, int16_t second)
{
    IHostApplication& application = Host().Application();
    // Both values are read before either is set, so what is saved is the state found on entry.
    application.GetPreference(HostPreference::kInteractivePreferenceA, fSaved[0]);
    application.GetPreference(HostPreference::kInteractivePreferenceB, fSaved[1]);
    application.SetPreference(HostPreference::kInteractivePreferenceA, first);
    application.SetPreference(HostPreference::kInteractivePreferenceB, second);
}

HostPreferenceGuard::~HostPreferenceGuard()
{
    IHostApplication& application = Host().Application();
    // Writes the saved values back unconditionally, so a change made to either preference during
    // the guard's lifetime is lost.
    application.SetPreference(HostPreference::kInteractivePreferenceA, fSaved[0]);
    application.SetPreference(HostPreference::kInteractivePreferenceB, fSaved[1]);
}
