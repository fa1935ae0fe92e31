#pragma once
// What the user is told after a shop run: the error of the run, that nothing came, one package's success
// or failure, or a status dialog listing the installed and the failed packages.

#include "dialogs/LayoutManagerDialog.h"

class DownloadPackage;
class DownloadPackageList;

void ReportDownloadResult(DownloadPackageList& list);
void ShowDownloadErrorMessage(DownloadPackageList& list);
// The shop's note on new downloads with "Download & installation..."; accepted, the order download runs.
void OfferNewDownloads(DownloadPackageList& list);
void ShowSingleDownloadSuccess(DownloadPackageList& list);
void ShowFailedDownloadMessages(DownloadPackageList& list);
// The reason a package that stopped in the state failed; empty for states without one.
TXString GetDownloadProblemText(int32_t state);
// The same for the package; an archive on disk that could not be read or unpacked says so, not that
// the connection failed.
TXString GetDownloadProblemText(const DownloadPackage& package);

class ShopDownloadResultDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kInstalledGroup = 17,
        kFailedGroup = 18,
        kInstalledImage = 10,
        kFailedImage = 11,
        kInstalledList = 12,
        kFailedList = 13,
        kFailedNote = 14,
        kInstalledText = 15,
    };

    explicit ShopDownloadResultDialog(DownloadPackageList& list) : fList(list) {}
    ~ShopDownloadResultDialog() override = default;

    int32_t CreateLayout() override;
    void InitItems() override;
    void LoadValues() override;

private:
    DownloadPackageList& fList;
};
