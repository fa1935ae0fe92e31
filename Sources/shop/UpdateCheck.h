#pragma once
// The check for a newer plug-in on the maker's update server, with the shop poll that goes with it,
// and its preferences dialog. Nothing goes to the network unasked: the scheduled check is never due.

#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "sdk/TXStringArray.h"
#include "shop/DownloadPackageList.h"

struct XMLElement;

class UpdateCheck {
public:
    void Load();
    void ReadCurrentVersion();
    // A reply that arrived but does not read is logged and marked (ReplyUnreadable); what was read
    // before stays.
    void FetchReply();
    // Reads the reply's root into the lists; throws XMLException (the root has no child).
    void ReadReply(const XMLElement& root);
    bool IsUpdateAvailable() const;
    bool ReplyUnreadable() const { return fReplyUnreadable; }
    TXString GetUpdateMessage() const { return fUpdateTexts.GetFirst(); }
    TXString GetUpdateAdvice() const { return fUpdateTexts.GetSecond(); }
    TXString GetNoUpdateMessage() const { return fNoUpdateTexts.GetFirst(); }
    TXString GetNoUpdateAdvice() const { return fNoUpdateTexts.GetSecond(); }
    // Only an http or https address; another scheme gives none.
    TXString GetNewPlugInUrl() const;

    int16_t fCurrentMajor = 0;
    int16_t fCurrentMinor = 0;
    int16_t fCurrentBuild = 0;

private:
    void NoteUnreadableReply(const TXString& reason);

    StatusDescriptionNodes fMajorNodes;
    StatusDescriptionNodes fMinorNodes;
    StatusDescriptionNodes fBuildNodes;
    StatusDescriptionNodes fNoUpdateTexts;
    StatusDescriptionNodes fUpdateTexts;
    StatusDescriptionNodes fNewPlugInNodes;
    bool fReplyUnreadable = false;
};

// The update server's address (setting "UpdateServer") with the update document's path; empty without
// a server.
TXString GetUpdateCheckAddress();

void CheckForUpdatesIfDue();
// Never due: nothing is sent unless the user asks.
bool IsUpdateCheckDue();
void RunScheduledUpdateCheck(bool& newDownloads);
// "Check now": the version check, the shop poll and the news feed.
void CheckForUpdatesNow();
void CheckForUpdateSilently();
void CheckForUpdateInteractively();

class ShopUpdatePreferencesDialog : public LayoutManagerDialog {
public:
    enum : int16_t { kActive = 10, kFrequency = 11, kCheckNow = 12 };

    ShopUpdatePreferencesDialog();
    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;
    void OnOK() override;
    virtual void ReadControls();

private:
    TXStringArray fEntries;
    bool fActive = true;
    int32_t fFrequency = 0;
};

// True when the user left the dialog with OK.
bool RunShopUpdatePreferencesDialog();
