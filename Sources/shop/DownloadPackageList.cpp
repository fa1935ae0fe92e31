#include "shop/DownloadPackageList.h"

#include "hostobjects/VWResourceNames.h"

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

void StringForLanguageNodes::ChooseBoth(TXString& first, TXString& second) const
{
    if (first.IsEmpty())
        first = GetFirst();
    if (second.IsEmpty())
        second = GetSecond();
}

void DownloadPackageList::AddLocalPackages(const DownloadFolder& folder, const TXStringArray& archivePaths)
{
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
        fErrorCode = e.GetCode();
        fShopLog.AddEntry(TXString());
        throw;
    }
}

void DownloadPackageList::PrintList()
{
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

bool DownloadPackageList::IsSingleSuccess() const { return GetInstalledCount() == 1 && !HasFailures(); }

bool DownloadPackageList::IsSingleFailure() const { return HasFailures() && fPackages.size() == 1; }
