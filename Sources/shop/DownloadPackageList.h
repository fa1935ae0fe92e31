#pragma once
// The packages of one shop run: made from the shop's reply or from archives on disk, run in order with
// one shop log, and asked afterwards what came of them.

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include "core/files/LWLogger.h"
#include "sdk/TXStringArray.h"
#include "shop/DownloadPackage.h"
#include "shop/ShopNodeAttributes.h"

class ShopUser;
struct XMLElement;

// One per-language element of the shop's reply: its text and its node attributes.
class StringForLanguageNode {
public:
    StringForLanguageNode(const TXString& text, const ShopNodeAttributes& attributes)
        : fText(text), fAttributes(attributes) {}
    const TXString& GetText() const { return fText; }
    const ShopNodeAttributes& GetAttributes() const { return fAttributes; }

private:
    TXString fText;
    ShopNodeAttributes fAttributes;
};

// A node from a reply element: its text and its node attributes.
std::unique_ptr<StringForLanguageNode> MakeLanguageNode(const XMLElement& element);

class StringForLanguageNodeArray {
public:
    void Append(std::unique_ptr<StringForLanguageNode> node) { fNodes.push_back(std::move(node)); }
    // The text of the node in the host's language, else of the "DEFAULT" node; empty when none.
    TXString Choose() const;

private:
    std::vector<std::unique_ptr<StringForLanguageNode>> fNodes;
};

class StringForLanguageNodes {
public:
    virtual ~StringForLanguageNodes() = default;
    void AddFirst(std::unique_ptr<StringForLanguageNode> node) { fFirst.Append(std::move(node)); }
    void AddSecond(std::unique_ptr<StringForLanguageNode> node) { fSecond.Append(std::move(node)); }
    TXString GetFirst() const { return fFirst.Choose(); }
    TXString GetSecond() const { return fSecond.Choose(); }
    // Each text only when it is empty.
    void ChooseBoth(TXString& first, TXString& second) const;

private:
    StringForLanguageNodeArray fFirst;
    StringForLanguageNodeArray fSecond;
};

class StatusDescriptionNodes : public StringForLanguageNodes {};
class LicenseNodes : public StringForLanguageNodes {};

// Ends a run: 1 no such address, 2 password check failed, 3 unreadable reply, 4 status not 0, 5 terms
// refused.
// The run's error code for a reply over the transfer size limit (the codes 1 to 5 are the shop's own).
constexpr int32_t kReplyTooLargeError = 6;

class DownloadPackageListException : public std::exception {
public:
    explicit DownloadPackageListException(int32_t code) : fCode(code) {}
    int32_t GetCode() const { return fCode; }
    const char* what() const noexcept override { return ""; }

private:
    int32_t fCode;
};

class DownloadPackageList {
public:
    DownloadPackageList() = default;
    virtual ~DownloadPackageList() = default;
    DownloadPackageList(const DownloadPackageList&) = delete;
    DownloadPackageList& operator=(const DownloadPackageList&) = delete;

    void SetDownloadFolder(const DownloadFolder& folder) { fDownloadFolder.CopyFrom(folder); }
    // One package per archive path, appended in order.
    void AddLocalPackages(const DownloadFolder& folder, const TXStringArray& archivePaths);
    // The list takes ownership.
    void AddPackage(std::unique_ptr<DownloadPackage> package) { fPackages.push_back(std::move(package)); }

    // The local run: every package installed from its archive, with one cancel flag for the run.
    void InstallLocalPackages();
    void PrintList();

    // Fetches the shop's reply and reads it (ReadReplyText): code 1 when the address does not exist or the
    // transfer failed, 6 when the reply is over the size limit.
    void ReadList(const TXString& address);
    // Reads the reply's text: code 3 when it does not read as XML (not well-formed, nested too deeply...)
    // or is no reply document, the reason in the log; a reply that cannot be read is never taken for a
    // wrong password.
    void ReadReplyText(const TXString& reply);
    // Reads a reply document's root into the list, its lines into the log (none when null); throws
    // XMLException. Packages read before an error stay.
    void ReadReply(const XMLElement& root, LWLogger2* log);
    void ReadReply(const XMLElement& root) { ReadReply(root, &fShopLog); }
    // Code 2 for status 1 or a password that does not match; else the flag is set.
    void CheckPassword(const ShopUser& user, bool& passwordOk);
    // Code 4 when the status is not 0.
    void CheckStatus();
    // ReadList, then CheckPassword; answers the flag.
    bool CheckOrders(const TXString& address, const ShopUser& user);
    // The order run: reply, password, status, terms, then every package the history needs, in order,
    // with one cancel flag. A failure stores its code and is thrown on.
    void DownloadOrders(const TXString& address, const ShopUser& user, bool& passwordOk);
    // Status code 6 when some package of the reply still needs downloading.
    void MarkPendingDownloads();
    // The poll: ReadList, the password check unless skipped, MarkPendingDownloads. Failures are thrown
    // without storing their code.
    void Poll(const TXString& address, const ShopUser& user, bool skipPasswordCheck);
    // Every package's outcome into the download history, in order.
    void RecordHistory();

    int32_t GetErrorCode() const { return fErrorCode; }
    void SetErrorCode(int32_t code) { fErrorCode = code; }
    int32_t GetStatusCode() const { return fStatusCode; }
    bool IsNewDownloadAvailable() const { return fStatusCode == 6; }
    // The chosen status description and advice, each only into an empty text.
    void GetStatusTexts(TXString& description, TXString& advice) const;
    StatusDescriptionNodes& GetStatusNodes() { return fStatusTexts; }
    const LicenseNodes& GetLicenseNodes() const { return fTermsTexts; }

    size_t GetPackageCount() const { return fPackages.size(); }
    DownloadPackage& GetPackage(size_t index) const { return *fPackages[index]; }
    bool HasFailures() const;
    size_t GetInstalledCount() const;
    size_t GetProcessedCount() const;
    bool NothingProcessed() const { return GetProcessedCount() == 0; }
    bool IsSingleSuccess() const;
    bool IsSingleFailure() const;

    LWLogger2& GetShopLog() { return fShopLog; }

private:
    void ReadPackage(const XMLElement& element, LWLogger2* log);

    std::vector<std::unique_ptr<DownloadPackage>> fPackages;
    DownloadFolder fDownloadFolder;
    LWLogger2 fShopLog;
    TXString fPasswordCheck;
    int32_t fErrorCode = 0;
    int32_t fStatusCode = 0;
    StatusDescriptionNodes fStatusTexts;
    LicenseNodes fTermsTexts;
};
