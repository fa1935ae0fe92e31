#pragma once
// The supplier information file "SupplierInfo.txt" of the maker's library folder (lines of a supplier id
// and its information text) and the supplier panel of the library browser, which shows the logo and the
// information lines of the chosen resource's supplier.

#include <cstdint>

#include "core/files/LWDatei.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class SupplierInfo : public LWDatei {
public:
    static bool HasFile(const TXString& path);
    // The field of the supplier's line, "&" doubled for the dialog; empty without a line.
    TXString GetInfoText(const TXString& supplierId, int field);
};

class SupplierInfoPanel {
public:
    static constexpr int16_t kLogoItem = 26;
    static constexpr int16_t kFirstInfoLineItem = 30;

    // What the library browser dialog gives the panel.
    class Dialog {
    public:
        virtual ~Dialog() = default;
        virtual bool HasResourceList() = 0;
        virtual void GetSelectedResourceNames(TXStringArray& names) = 0;
        // A value of a resource in the resource list's index.
        virtual TXString GetResourceValue(const TXString& resourceName, const TXString& key) = 0;
        // The number of information text items (30, 31, ...).
        virtual int16_t GetInfoLineItemCount() = 0;
        virtual void SetItemImageFile(int16_t item, const TXString& path) = 0;
        virtual void SetItemText(int16_t item, const TXString& text) = 0;
    };

    explicit SupplierInfoPanel(Dialog& dialog) : fDialog(&dialog) {}

    // Reads the file anew each time.
    void ShowSupplier();
    TXString GetSupplierId();
    void ShowLogo(const TXString& supplierId);
    // At most 11 lines; one empty line when the file is missing.
    TXStringArray GetInfoLines(const TXString& supplierId);
    void ShowInfoLines(const TXStringArray& lines);
    void ClearInfoLines();
    // 0 when the file is missing.
    static int GetMaxInfoLineCount();
    // The logo picture of a supplier, below the program folder.
    static TXString GetLogoPath(const TXString& supplierId);
    static TXString GetFilePath();

private:
    Dialog* fDialog;
};
