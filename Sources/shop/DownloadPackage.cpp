#include "shop/DownloadPackage.h"

#include <algorithm>
#include <limits>

#include "core/files/FileOperations.h"
#include "core/files/LWLogger.h"
#include "core/text/LocaleTexts.h"
#include "core/text/MD5Digest.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/files/WinFile.h"
#include "dialogs/VWProgressDialog.h"
#include "sdk/IFileIdentifier.h"
#include "sdk/IHost.h"
#include "shop/DownloadClient.h"
#include "sdk/IXMLFile.h"
#include "shop/InstallSpecReader.h"
#include "shop/InstallTransaction.h"
#include "shop/XMLElementAccess.h"

namespace {

TXString WithoutSeparator(TXString folder)
{
    while (folder.GetLast() == '\\')
        folder.Truncate(folder.GetLength() - 1);
    return folder;
}

// The extraction's meter: one step per entry below the text "Unzipping".
class UnzipProgress : public ZipExtractionProgress {
public:
    explicit UnzipProgress(VWProgressDialog& progress) : fProgress(progress) {}
    void Begin(uint64_t entries) override
    {
        fProgress.SetMeterMaximum(static_cast<int16_t>(std::min<uint64_t>(entries, std::numeric_limits<int16_t>::max())));
        fProgress.SetTopText(GetControlString(kCtlUnzipping));
    }
    void EntryDone() override { fProgress.AdvanceMeterAndRefresh(1); }

private:
    VWProgressDialog& fProgress;
};

}  // namespace

// DownloadFolder ---------------------------------------------------------------------------------------

DownloadFolder::DownloadFolder(const TXString& baseFolder)
{
    fTimestamp = CurrentTimeText();
    fFolderName = "Shop-" + fTimestamp;
    fFolderPath = baseFolder + fFolderName + "\\";
}

TXString DownloadFolder::GetTimestampText()
{
    if (fTimestamp.IsEmpty())
        fTimestamp = CurrentTimeText();
    return fTimestamp;
}

// FolderContents ---------------------------------------------------------------------------------------

FolderContents::FolderContents(const TXString& folderPath)
{
    TXString folder = folderPath;
    if (!folder.IsEmpty() && folder.GetLast() != '\\')
        folder += '\\';
    WalkFolder(*this, folder, false);
}

// DownloadPackage --------------------------------------------------------------------------------------

DownloadPackage::DownloadPackage(const DownloadFolder& folder, const TXString& name, const TXString& description,
                                 int32_t size, const TXString& url, const TXString& hash, const TXString& orderedAt,
                                 const TXString& updatedAt, LWLogger2* log)
    : fFolder(folder), fName(name), fShopName(name), fDescription(description), fSize(size), fUrl(url), fHash(hash),
      fOrderedAt(orderedAt), fUpdatedAt(updatedAt), fLog(log)
{
}

DownloadPackage::DownloadPackage(const DownloadFolder& folder, const TXString& archivePath, LWLogger2* log)
    : fFolder(folder), fLog(log), fArchivePath(archivePath), fLocal(true)
{
    const size_t at = archivePath.ReverseFind('\\');
    if (at != TXString::npos) {
        fName = archivePath.Mid(at + 1);
        fDescription = fName;
    }
}

DownloadPackage::DownloadPackage(const DownloadFolder& folder, const TXString& name, const TXString& description,
                                 int32_t size, const TXString& url, const TXString& hash, LWLogger2* log, int32_t state)
    : fFolder(folder), fName(name), fShopName(name), fDescription(description), fSize(size), fUrl(url), fHash(hash),
      fLog(log), fState(state)
{
}

DownloadPackage::DownloadPackage(const DownloadFolder& folder) : fFolder(folder) {}

void DownloadPackage::Log(const TXString& text) const
{
    if (fLog)
        fLog->AddEntry(text);
}

void DownloadPackage::Fail(const TXString& text)
{
    Log(text);
    throw DownloadPackageException();
}

void DownloadPackage::DeleteDownloadFolder()
{
    const TXString folder = WithoutSeparator(fFolder.GetFolderPath());
    if (!folder.IsEmpty() && FolderExists(folder))
        DeleteFolderOnDisk(folder);
}

void DownloadPackage::DownloadAndInstall(bool& cancel)
{
    fState = kProcessing;
    VWProgressDialog progress;
    progress.Open(GetDialogTitleString(kTitleDownload));
    progress.SetCanCancel(true);
    try {
        Download(cancel, progress);
        VerifyHash();
        Unzip(progress);
        ReadInstallSpecs();
        fInstallItems.LogAll();
        InstallContents(progress);
        Cleanup();
    } catch (const DownloadPackageException&) {
        Log("Processing <" + fName + "> failed...");
        Log(TXString());
        DeleteDownloadFolder();
    }
    progress.Close();
}

void DownloadPackage::Download(bool& cancel, VWProgressDialog& progress)
{
    if (!URLExists(fUrl))
        Fail("Package address of <" + fName + "> not found");
    fArchivePath = fFolder.GetFolderPath() + "temp.zip";
    Log("Downloading " + fName + " to <" + fArchivePath + ">");
    bool cancelled = cancel;
    std::string failure;
    if (!cancelled) {
        // The host's meter counts in 16 bits without sign.
        const uint32_t steps = std::min<uint32_t>(static_cast<uint32_t>(fSize), 65535);
        progress.SetMeterMaximum(static_cast<int16_t>(static_cast<uint16_t>(steps)));
        progress.SetTopText(TXString());
        progress.SetMiddleText(TXString());
        progress.SetBottomText(fName);
        cancelled = DownloadToFile(fUrl, fArchivePath, static_cast<uint32_t>(fSize), &progress, &failure);
    }
    if (cancelled) {
        fState = kCancelled;
        cancel = true;
        throw DownloadPackageException();
    }
    // A transfer that broke off (error status, cut, oversize or stalled) is no archive: the state stays.
    if (!failure.empty())
        Fail("Download of <" + fName + "> failed: " + TXString(failure));
    fState = kDownloaded;
}

void DownloadPackage::VerifyHash()
{
    TXString digest;
    if (auto file = QueryHostInterface<IFileIdentifier>(); file && file->Set(fArchivePath))
        digest = MD5FileDigest(*file);
    if (!fHash.IsEmpty() && !(fHash == digest))
        Fail("Checksum of <" + fName + "> does not match: <" + digest + ">");
    fState = kChecked;
}

void DownloadPackage::InstallLocal(bool& cancel)
{
    fState = kProcessing;
    VWProgressDialog progress;
    progress.Open(GetDialogTitleString(kTitleDownload));
    progress.SetBottomText(fName);
    progress.SetTopText(TXString());
    progress.SetMiddleText(TXString());
    progress.SetCanCancel(true);
    try {
        if (cancel) {
            fState = kCancelled;
            throw DownloadPackageException();
        }
        const TXString folder = WithoutSeparator(fFolder.GetFolderPath());
        if (folder.IsEmpty() || (!FolderExists(folder) && !CreateFolderPath(folder)))
            Fail("Download folder <" + folder + "> could not be created");
        // A readable archive counts as downloaded, so that a damaged one is reported as such.
        if (!FileExists(fArchivePath) || !OpenWinFileChecked(fArchivePath, kFileRead))
            Fail("Archive <" + fArchivePath + "> could not be read");
        fState = kDownloaded;
        Unzip(progress);
        if (progress.HasUserCancelled()) {
            fState = kCancelled;
            throw DownloadPackageException();
        }
        fState = kChecked;
        ReadInstallSpecs();
        fInstallItems.LogAll();
        InstallContents(progress);
        Cleanup();
    } catch (const DownloadPackageException&) {
        Log("Processing <" + fName + "> failed...");
        Log(TXString());
        DeleteDownloadFolder();
        cancel = true;
    }
    progress.Close();
}

void DownloadPackage::Unzip(VWProgressDialog& progress)
{
    const TXString folder = fFolder.GetFolderPath();
    const FolderContents before(folder);
    UnzipProgress meter(progress);
    if (!ExtractZipPackage(fArchivePath, folder, ZipExtractionLimits(), &meter))
        Fail("Unzipping <" + fArchivePath + "> failed");
    const FolderContents after(folder);
    LWTXStringArray candidates;
    for (const TXString& name : after)
        if (!before.Contains(name))
            candidates.Append(name);
    if (candidates.IsEmpty())
        candidates = after;
    fEntryName.Clear();
    for (const TXString& name : candidates)
        if (!name.Contains("MACOSX"))
            fEntryName = name;
    if (fEntryName.IsEmpty())
        Fail("No package folder in <" + fArchivePath + ">");
}

void DownloadPackage::ReadInstallSpecs()
{
    const TXString packageFolder = fFolder.GetFolderPath() + fEntryName;
    const FolderContents contents(packageFolder);
    TXString specName;
    for (const TXString& name : contents)
        if (name.Contains(".xml")) {
            specName = name;
            break;
        }
    const TXString specPath = packageFolder + "\\" + specName;
    const bool found = !specName.IsEmpty() && FileExists(specPath);
    Log("Looking for install specs @ <" + specPath + ">" + (found ? " found" : ""));
    try {
        auto xml = QueryHostInterface<IXMLFile>();
        XMLElement root;
        int32_t error = kXMLReadUnreadable;
        if (!xml || !found || !LoadXMLFromFile(*xml, specPath, root, &error)) {
            if (found)
                Log("Install specs not read: " + TXString(XMLReadErrorText(error)));
            throw XMLException(1);
        }
        InstallSpecReader reader(fInstallItems, fChangeItems, fLog);
        reader.Read(root);
        if (reader.name)
            fName = *reader.name;
        if (reader.size)
            fSize = *reader.size;
        if (reader.url)
            fUrl = *reader.url;
        fState = kSpecsRead;
    } catch (const XMLException& e) {
        Fail("XML Error " + e.GetMessage());
    }
}

void DownloadPackage::InstallContents(VWProgressDialog& progress)
{
    InstallTransaction transaction(fLog);
    fInstallItems.Install(fFolder.GetFolderPath(), progress, transaction);
    fChangeItems.ApplyAll(transaction);
    if (!transaction.Commit())
        Fail("The installation of <" + fName + "> could not be completed");
    fState = kInstalled;
}

void DownloadPackage::Cleanup()
{
    DeleteDownloadFolder();
    fState = kCleanedUp;
}

void DownloadPackage::Print() const
{
    Log("Name: " + fName);
    Log("Description:" + fDescription);
    Log("Size: " + TXString::FromInt(fSize));
    Log("URL: " + fUrl);
    Log("Hash: " + fHash);
    Log("Ordered_At: " + fOrderedAt);
    Log("Updated_At: " + fUpdatedAt);
    Log(TXString());
}
