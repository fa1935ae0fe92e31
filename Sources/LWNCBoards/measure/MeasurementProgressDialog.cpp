/*
 * Shows a modeless window with two text lines and serves the facade as its platform dialog.
 * Construction creates the window, titles it, blanks both lines and shows it; from then on fOpen
 * decides whether texts and redraws reach it. Step counts and the maximum are accepted and
 * dropped, and cancellation is reported as false.
 */
#include "LWNCBoards/measure/MeasurementProgressDialog.h"

#include "core/text/ResourceStrings.h"
#include "ui/Mfc.h"

namespace {

class ProgressWindow : public CDialog {
public:
    ProgressWindow() : CDialog(MeasurementProgressDialog::kTemplate) {}
};

class MeasurementProgressDialogWin : public MeasurementProgressPlatformDialog {
public:
    explicit MeasurementProgressDialogWin(int16_t titleIndex)
    {
        // Create returns at once, so the caller's work goes on while the window stands. If it
        // fails, fOpen stays false and later texts are dropped.
        fOpen = fWindow.Create(MeasurementProgressDialog::kTemplate);
        if (!fOpen)
            return;
        fWindow.SetWindowText(GetResourceString(kListControlTexts, titleIndex));
        fWindow.SetDlgItemText(MeasurementProgressDialog::kFirstLine, TXString());
        fWindow.SetDlgItemText(MeasurementProgressDialog::kSecondLine, TXString());
        fWindow.ShowWindow(1);
    }
    ~MeasurementProgressDialogWin() override { Close(); }

    void Close() override
    {
        if (fOpen)
            fWindow.DestroyWindow();
        fOpen = false;
    }
    void Advance(int32_t) override {}
    bool IsCancelled() override { return false; }
    void Refresh() override
    {
        if (fOpen)
            fWindow.RedrawWindow();
    }
    void SetMaximum(int32_t) override {}
    void SetFirstLine(const TXString& text) override { Show(MeasurementProgressDialog::kFirstLine, text, true); }
    void SetSecondLine(const TXString& text) override { Show(MeasurementProgressDialog::kSecondLine, text, false); }

private:
    // The first line alone passes through the Windows charset conversion, on a copy because the
    // caller's text is const.
    void Show(int control, const TXString& text, bool toWindows)
    {
        if (!fOpen)
            return;
        TXString copy = text;
        if (toWindows)
            ConvertTextToWindowsCharset(copy);
        fWindow.SetDlgItemText(control, copy);
    }

    ProgressWindow fWindow;
    bool fOpen = false;
};

}  // namespace

MeasurementProgressDialog::MeasurementProgressDialog(int16_t titleIndex, bool)
    : fDialog(std::make_unique<MeasurementProgressDialogWin>(titleIndex))
{
}

MeasurementProgressDialog::~MeasurementProgressDialog() = default;
