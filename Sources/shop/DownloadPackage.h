#pragma once
// One catalogue package on its way from an archive to the user's folders: unzipped into the run's
// download folder, its install specification read into items, installed as a whole and the download
// folder deleted again. Its state tells the report how far it got.

#include <cstdint>

#include "core/files/FolderWalks.h"
#include "core/text/LWTXStringArray.h"
#include "sdk/TXString.h"
#include "shop/DownloadPackageException.h"
#include "shop/InstallItems.h"

class LWLogger2;
class VWProgressDialog;

// The folder of one list run: "Shop-<timestamp>" below a base folder.
class DownloadFolder {
public:
    DownloadFolder() = default;
    explicit DownloadFolder(const TXString& baseFolder);

    const TXString& GetFolderName() const { return fFolderName; }
    // Ends with "\".
    const TXString& GetFolderPath() const { return fFolderPath; }
    // Filled from the current time first when empty.
    TXString GetTimestampText();
    void CopyFrom(const DownloadFolder& other) { *this = other; }

private:
    TXString fFolderName;
    TXString fFolderPath;
    TXString fTimestamp;
};

// The names of the plain files and sub-folders directly inside a folder, in the host's listing order.
class FolderContents : public FolderContentProcessor, public LWTXStringArray {
public:
    explicit FolderContents(const TXString& folderPath);
    void OnFileName(const TXString& name) override { Append(name); }
    void OnFolderName(const TXString& name) override { Append(name); }
};

class DownloadPackage {
public:
    enum EState : int32_t {
        kNew = 1,
        kProcessing = 2,
        kCancelled = 3,
        kDownloaded = 4,
        kChecked = 5,
        kSpecsRead = 6,
        kInstalled = 7,
        kCleanedUp = 8,
    };

    // From the shop's reply.
    DownloadPackage(const DownloadFolder& folder, const TXString& name, const TXString& description, int32_t size,
                    const TXString& url, const TXString& hash, const TXString& orderedAt, const TXString& updatedAt,
                    LWLogger2* log);
    // From a local archive: name and description are the archive's file name.
    DownloadPackage(const DownloadFolder& folder, const TXString& archivePath, LWLogger2* log);
    // From the reply's fields but the dates, with a state.
    DownloadPackage(const DownloadFolder& folder, const TXString& name, const TXString& description, int32_t size,
                    const TXString& url, const TXString& hash, LWLogger2* log, int32_t state);
    explicit DownloadPackage(const DownloadFolder& folder);
    DownloadPackage(const DownloadPackage&) = delete;
    DownloadPackage& operator=(const DownloadPackage&) = delete;

    // The shop road: download into the download folder, check the checksum, unzip, read the
    // specification, install, delete the download folder. A cancel sets the run's cancel flag.
    void DownloadAndInstall(bool& cancel);
    // The local road: unzip the archive, read the specification, install, delete the download folder. A
    // failure sets the run's cancel flag, so later packages of the run end cancelled.
    void InstallLocal(bool& cancel);

    // The steps; each throws DownloadPackageException when it fails.
    void Download(bool& cancel, VWProgressDialog& progress);
    void VerifyHash();
    void Unzip(VWProgressDialog& progress);
    void ReadInstallSpecs();
    void InstallContents(VWProgressDialog& progress);
    void Cleanup();
    void Print() const;

    int32_t GetState() const { return fState; }
    const TXString& GetName() const { return fName; }
    // The name as the shop's reply gave it; the install specification may replace the name, but the
    // download history knows the package by this one.
    const TXString& GetShopName() const { return fShopName; }
    const TXString& GetDescription() const { return fDescription; }
    const TXString& GetHash() const { return fHash; }
    const TXString& GetOrderedAt() const { return fOrderedAt; }
    const TXString& GetUpdatedAt() const { return fUpdatedAt; }
    const TXString& GetUrl() const { return fUrl; }
    int32_t GetSize() const { return fSize; }
    const TXString& GetEntryName() const { return fEntryName; }
    const TXString& GetArchivePath() const { return fArchivePath; }
    InstallItems& GetInstallItems() { return fInstallItems; }
    ChangeItems& GetChangeItems() { return fChangeItems; }

    bool HasFailed() const { return fState != kNew && fState != kCleanedUp; }
    bool WasProcessed() const { return fState != kNew; }
    bool IsInstalled() const { return fState == kCleanedUp; }
    // An archive on disk, not a download.
    bool IsLocal() const { return fLocal; }
    // The state the download history stores for a cleaned-up package.
    static TXString InstalledStateText() { return "8"; }

private:
    void Log(const TXString& text) const;
    void DeleteDownloadFolder();
    void Fail(const TXString& text);

    DownloadFolder fFolder;
    TXString fName;
    TXString fShopName;
    TXString fDescription;
    int32_t fSize = 0;
    TXString fUrl;
    TXString fHash;
    TXString fOrderedAt;
    TXString fUpdatedAt;
    LWLogger2* fLog = nullptr;
    int32_t fState = kNew;
    TXString fArchivePath;
    InstallItems fInstallItems;
    ChangeItems fChangeItems;
    TXString fEntryName;
    bool fLocal = false;
};
