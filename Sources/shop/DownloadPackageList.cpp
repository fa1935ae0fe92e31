/*
 * Turns the shop's reply, or a set of archives on disk, into a list of packages and runs them in
 * order. A reply passes from ReadList through ReadReplyText to ReadReply, which fills the
 * packages, the status code, the password check and the per-language texts. CheckPassword,
 * CheckStatus and MarkPendingDownloads look only at those members, so the reply has to be read
 * before them. DownloadOrders and InstallLocalPackages store the code of a failed run before
 * throwing it on, for the report that follows.
 */
#include "shop/DownloadPackageList.h"

#include <cstdlib>

#include "core/text/CStringXMLData.h"
#include "hostobjects/objects/VWResourceNames.h"
#include "sdk/IHost.h"
#include "sdk/IXMLFile.h"
#include "shop/DownloadClient.h"
#include "shop/ShopDownloadHistory.h"
#include "shop/ShopTerms.h"
#include "shop/ShopUser.h"
#include "shop/XMLElementAccess.h"

namespace {

int32_t AsNumber(const TXString& text) { return static_cast<int32_t>(std::atoi(text.c_str())); }

// ReadReply applies this to the root and ReadPackage to each package, so a single package element
// without children fails the whole reply instead of adding a package without a name or address.
void NeedsChildren(const XMLElement& element)
{
    if (element.children.empty())
        ThrowElementError(nullptr, 0);
}

}  // namespace

std::unique_ptr<StringForLanguageNode> MakeLanguageNode(const XMLElement& element)
{
    ShopNodeAttributes attributes;
    attributes.ReadAttributes(element);
    return std::make_unique<StringForLanguageNode>(element.value, attributes);
}

// Two passes, the host's language first; a matching node with an empty text does not end the
// search. With the host set to language A, the nodes B "x" (mode DEFAULT) and A "y" give "y",
// although the default node comes first. Without the A node the second pass gives "x".
TXString StringForLanguageNodeArray::Choose() const
{
    TXString language, variant;
    GetHostLanguage(language, variant);
    TXString text;
    for (const auto& node : fNodes) {
        TXString value;
        if (node->GetAttributes().Lookup("language", value) && value == language)
            text = node->GetText();
        if (!text.IsEmpty())
            return text;
    }
    for (const auto& node : fNodes) {
        TXString value;
        if (node->GetAttributes().Lookup("mode", value) && value == "DEFAULT")
            text = node->GetText();
        if (!text.IsEmpty())
            return text;
    }
    return text;
}

// The two texts are chosen independently, so the first may come in the host's language and the
// second from the default node.
void StringForLanguageNodes::ChooseBoth(TXString& first, TXString& second) const
{
    if (first.IsEmpty())
        first = GetFirst();
    if (second.IsEmpty())
        second = GetSecond();
}

void DownloadPackageList::AddLocalPackages(const DownloadFolder& folder, const TXStringArray& archivePaths)
{
    // Copied before the loop because the packages are built from the list's own folder, not from
    // the argument.
    fDownloadFolder.CopyFrom(folder);
    for (const TXString& path : archivePaths)
        fPackages.push_back(std::make_unique<DownloadPackage>(fDownloadFolder, path, &fShopLog));
}

void DownloadPackageList::InstallLocalPackages()
{
    fErrorCode = 0;
    fShopLog.SetFileName("LWShop-Local-" + fDownloadFolder.GetTimestampText() + ".txt");
    try {
        bool cancel = false;
        for (const auto& package : fPackages)
            package->InstallLocal(cancel);
    } catch (const DownloadPackageListException& e) {
        // The code is kept because the report reads it from the list after the exception is gone.
        // Other exception types pass through and leave the code at 0.
        fErrorCode = e.GetCode();
        fShopLog.AddEntry(TXString());
        throw;
    }
}

void DownloadPackageList::ReadList(const TXString& address)
{
    if (!URLExists(address))
        throw DownloadPackageListException(1);
    // A failed transfer (no answer, an error page, a cut reply) is no reply to read, and would otherwise
    // fail the password check; a reply over the size limit is told as such.
    std::string failure;
    const TXString reply = DownloadUrl(address, &failure);
    // The failure text marks a failed transfer, not an empty reply: an empty reply without a
    // failure still goes on to ReadReplyText.
    if (!failure.empty()) {
        fShopLog.AddEntry("Download failed: " + TXString(failure));
        throw DownloadPackageListException(IsOverLimitFailure(failure) ? kReplyTooLargeError : 1);
    }
    ReadReplyText(reply);
}

void DownloadPackageList::ReadReplyText(const TXString& reply)
{
    try {
        CStringXMLData data(reply);
        auto xml = QueryHostInterface<IXMLFile>();
        if (!xml)
            return;
        XMLElement root;
        if (const int result = xml->ReadBuffer(data, root); result != 0) {
            fShopLog.AddEntry("The reply could not be read: " + TXString(XMLReadErrorText(result)));
            throw DownloadPackageListException(3);
        }
        ReadReply(root);
    } catch (const XMLException& e) {
        fShopLog.AddEntry("XML Error " + e.GetMessage());
        throw DownloadPackageListException(3);
    }
}

// Elements may come in any order. A repeated status code overwrites the earlier one, while
// packages and language texts add up. Nothing is cleared first, so a second reply read into the
// same list adds its packages to those of the first.
void DownloadPackageList::ReadReply(const XMLElement& root, LWLogger2* log)
{
    const auto note = [log](const TXString& text) {
        if (log)
            log->AddEntry(text);
    };
    NeedsChildren(root);
    for (const XMLElement& child : root.children) {
        if (child.name == "download") {
            for (const XMLElement& item : child.children) {
                if (item.name == "package") {
                    note("<package>");
                    ReadPackage(item, log);
                } else {
                    note("Unknown node <" + item.name + ">");
                }
            }
        } else if (child.name == "pwcheck") {
            // Never logged.
            fPasswordCheck = child.value;
        } else if (child.name == "timestamp") {
        } else if (child.name == "status_code") {
            fStatusCode = AsNumber(child.value);
            note("<status_code>" + child.value);
        } else if (child.name == "status_description") {
            fStatusTexts.AddFirst(MakeLanguageNode(child));
        } else if (child.name == "status_advice") {
            fStatusTexts.AddSecond(MakeLanguageNode(child));
        } else if (child.name == "license") {
            // The first text is the address of the terms and the second their digest;
            // DownloadOrders takes them out in this order.
            fTermsTexts.AddFirst(MakeLanguageNode(child));
        } else if (child.name == "license_md5") {
            fTermsTexts.AddSecond(MakeLanguageNode(child));
        } else {
            note("Unknown node <" + child.name + ">");
        }
    }
}

void DownloadPackageList::ReadPackage(const XMLElement& element, LWLogger2* log)
{
    const auto note = [log](const TXString& text) {
        if (log)
            log->AddEntry(text);
    };
    note("Parsing <package>");
    NeedsChildren(element);
    TXString name, description, url, hash, orderedAt, updatedAt;
    int32_t size = 0;
    for (const XMLElement& child : element.children) {
        const TXString& text = child.value;
        TXString* field = nullptr;
        if (child.name == "name")
            field = &name;
        else if (child.name == "description")
            field = &description;
        else if (child.name == "url")
            field = &url;
        else if (child.name == "md5")
            field = &hash;
        else if (child.name == "ordered_at")
            field = &orderedAt;
        else if (child.name == "updated_at")
            field = &updatedAt;
        if (field) {
            *field = text;
        } else if (child.name == "size") {
            size = AsNumber(text);
        } else if (child.name == "version") {
            // Known but unused, so it is passed over without the log line that an unknown element
            // gets.
            continue;
        } else {
            note("Unknown node <" + child.name + ">");
            continue;
        }
        TXString tag = child.name;
        tag.MakeLower();
        note("<" + tag + "> = <" + text + ">");
    }
    // Built only after all children are read, so their order does not matter. A missing element
    // leaves its text empty, or the size at 0.
    fPackages.push_back(std::make_unique<DownloadPackage>(fDownloadFolder, name, description, size, url, hash,
                                                          orderedAt, updatedAt, log));
}

void DownloadPackageList::CheckPassword(const ShopUser& user, bool& passwordOk)
{
    // Status 1 counts as a wrong password whatever the check value says, and leaves the caller's
    // flag as it was. When the method returns normally the flag is true.
    if (fStatusCode == 1)
        throw DownloadPackageListException(2);
    passwordOk = user.CheckPassword(fPasswordCheck);
    if (!passwordOk)
        throw DownloadPackageListException(2);
}

// Runs after CheckPassword in the order run, so status 1 has already ended it with code 2 and the
// remaining non-zero values give code 4.
void DownloadPackageList::CheckStatus()
{
    if (fStatusCode != 0)
        throw DownloadPackageListException(4);
}

void DownloadPackageList::MarkPendingDownloads()
{
    ShopDownloadHistory history;
    for (const auto& package : fPackages) {
        if (history.NeedsDownload(*package)) {
            // Replaces the status the shop sent; one pending package is enough. This status 6 is
            // what IsNewDownloadAvailable tests and has nothing to do with error code 6.
            fStatusCode = 6;
            return;
        }
    }
}

void DownloadPackageList::Poll(const TXString& address, const ShopUser& user, bool skipPasswordCheck)
{
    ReadList(address);
    if (!skipPasswordCheck) {
        bool passwordOk = false;
        CheckPassword(user, passwordOk);
    }
    // Has to come last: it may overwrite the status that CheckPassword compares with 1.
    MarkPendingDownloads();
}

bool DownloadPackageList::CheckOrders(const TXString& address, const ShopUser& user)
{
    bool passwordOk = false;
    ReadList(address);
    CheckPassword(user, passwordOk);
    return passwordOk;
}

void DownloadPackageList::DownloadOrders(const TXString& address, const ShopUser& user, bool& passwordOk)
{
    fErrorCode = 0;
    fShopLog.SetFileName("LWShop-" + fDownloadFolder.GetTimestampText() + ".txt");
    try {
        ReadList(address);
        PrintList();
        // The order decides which error is told: a wrong password comes before a bad status, and
        // the terms are put to the user only when both checks have passed. No package is touched
        // before that.
        CheckPassword(user, passwordOk);
        CheckStatus();
        TXString termsAddress, termsDigest;
        fTermsTexts.ChooseBoth(termsAddress, termsDigest);
        if (!AcceptShopTerms(termsAddress, termsDigest))
            throw DownloadPackageListException(5);
        ShopDownloadHistory history;
        bool cancel = false;
        for (const auto& package : fPackages)
            if (history.NeedsDownload(*package))
                package->DownloadAndInstall(cancel);
    } catch (const DownloadPackageListException& e) {
        fErrorCode = e.GetCode();
        fShopLog.AddEntry(TXString());
        throw;
    }
}

void DownloadPackageList::RecordHistory()
{
    ShopDownloadHistory history;
    for (const auto& package : fPackages)
        history.RecordDownload(*package);
}

void DownloadPackageList::PrintList()
{
    // Only the label is written; the value itself stays out of the log.
    fShopLog.AddEntry("Password Check: ");
    fShopLog.AddEntry("Packages:");
    fShopLog.AddEntry(TXString());
    for (const auto& package : fPackages)
        package->Print();
}

void DownloadPackageList::GetStatusTexts(TXString& description, TXString& advice) const
{
    fStatusTexts.ChooseBoth(description, advice);
}

bool DownloadPackageList::HasFailures() const
{
    for (const auto& package : fPackages)
        if (package->HasFailed())
            return true;
    return false;
}

size_t DownloadPackageList::GetInstalledCount() const
{
    size_t count = 0;
    for (const auto& package : fPackages)
        count += package->IsInstalled() ? 1 : 0;
    return count;
}

size_t DownloadPackageList::GetProcessedCount() const
{
    size_t count = 0;
    for (const auto& package : fPackages)
        count += package->WasProcessed() ? 1 : 0;
    return count;
}

// Skipped packages do not count against a single success: three packages, one installed and two
// skipped, answer true.
bool DownloadPackageList::IsSingleSuccess() const { return GetInstalledCount() == 1 && !HasFailures(); }

// Here the list itself must hold just one package. With two, one failed and one skipped, both this
// and IsSingleSuccess answer false, and the report falls back to its dialog.
bool DownloadPackageList::IsSingleFailure() const { return HasFailures() && fPackages.size() == 1; }
