/*
 * Forwards progress calls to the host's dialog and switches the host's current resource file. The
 * progress interface is fetched once in the constructor, and each int method answers 1 when its
 * calls were passed on. Text changes are refreshed at once, meter changes only on request. The
 * resource scope fetches its interface anew for each step and shares the saved reference between
 * Open, Use and Restore.
 */
#include "dialogs/VWProgressDialog.h"

#include "sdk/IHost.h"
#include "sdk/IHostResourceFiles.h"
#include "sdk/IVWProgressDialog.h"

VWProgressDialog::VWProgressDialog() : fInterface(QueryHostInterface<IVWProgressDialog>()) {}

VWProgressDialog::~VWProgressDialog() { fInterface.reset(); }

int VWProgressDialog::Open(const TXString& title)
{
    if (!fInterface)
        return 0;
    fInterface->Open(title);
    Refresh();
    return 1;
}

int VWProgressDialog::Close()
{
    if (!fInterface)
        return 0;
    fInterface->Close();
    return 1;
}

int VWProgressDialog::SetCanCancel(bool canCancel)
{
    if (!fInterface)
        return 0;
    fInterface->SetCanCancel(canCancel);
    return 1;
}

int VWProgressDialog::SetMeterMaximum(int16_t count)
{
    if (!fInterface)
        return 0;
    fInterface->SetMeterMaximum(count);
    return 1;
}

int VWProgressDialog::SetTopText(const TXString& text)
{
    if (!fInterface)
        return 0;
    fInterface->SetTopText(text);
    return Refresh();
}

int VWProgressDialog::SetMiddleText(const TXString& text)
{
    if (!fInterface)
        return 0;
    fInterface->SetMiddleText(text);
    return Refresh();
}

int VWProgressDialog::SetBottomText(const TXString& text)
{
    if (!fInterface)
        return 0;
    fInterface->SetBottomText(text);
    return Refresh();
}

bool VWProgressDialog::HasUserCancelled() { return fInterface && fInterface->HasUserCancelled(); }

int VWProgressDialog::QueryUserCancelled(bool& cancelled)
{
    if (!fInterface)
        return 0;
    // Written only when there is an interface, so the caller has to initialise the variable before
    // asking.
    cancelled = fInterface->HasUserCancelled();
    return 1;
}

int VWProgressDialog::Refresh()
{
    if (!fInterface)
        return 0;
    fInterface->Refresh();
    return 1;
}

int VWProgressDialog::AdvanceMeter(int16_t steps)
{
    if (!fInterface)
        return 0;
    // Nothing is refreshed here; a loop can advance often and call Refresh or
    // AdvanceMeterAndRefresh when the change should show.
    fInterface->AdvanceMeter(steps);
    return 1;
}

int VWProgressDialog::AdvanceMeterAndRefresh(int16_t steps)
{
    if (!AdvanceMeter(steps))
        return 0;
    return Refresh();
}

namespace {
std::shared_ptr<IHostResourceFiles> ResourceFiles() { return QueryHostInterface<IHostResourceFiles>(); }
}  // namespace

ResourceFileScope::ResourceFileScope(const TXString& path) { Open(path); }

ResourceFileScope::~ResourceFileScope()
{
    auto files = ResourceFiles();
    // The opened file is closed first and the saved one made current after it, so the closed file
    // is not left current.
    if (fOpened != -1 && files)
        files->CloseFile(fOpened);
    Restore();
}

void ResourceFileScope::Open(const TXString& path)
{
    auto files = ResourceFiles();
    if (!files)
        return;
    // Must be asked before OpenFile, which changes the current file.
    fSaved = files->GetCurrentFile();
    fOpened = files->OpenFile(path + ".qtr", 0);
}

void ResourceFileScope::Use(int16_t reference)
{
    auto files = ResourceFiles();
    if (!files)
        return;
    // Replaces what an earlier Open or Use saved, so Restore goes back only one step. A reference
    // of -1 saves without switching.
    fSaved = files->GetCurrentFile();
    if (reference != -1)
        files->UseFile(reference);
}

void ResourceFileScope::Restore()
{
    auto files = ResourceFiles();
    // The saved reference is kept, so an explicit Restore is repeated harmlessly by the destructor
    // as long as that file is still open.
    if (fSaved != -1 && files)
        files->UseFile(fSaved);
}
