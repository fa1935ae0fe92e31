#pragma once
// The shop's terms: accepted once per version (by their checksum) before an order run downloads
// anything. The checksum last accepted is the user's "shoplicensemd5" in the key/value store.

#include "dialogs/LayoutManagerDialog.h"

// True when the terms count as accepted: the same checksum was accepted before, the user accepts them
// now, or there are no terms to show (no address, unreachable, empty text).
bool AcceptShopTerms(const TXString& address, const TXString& checksum);
TXString GetAcceptedShopTermsChecksum();

class ShopLicenseDialog : public LayoutManagerDialog {
public:
    enum : int16_t { kTermsText = 10, kAcceptBox = 11 };

    explicit ShopLicenseDialog(const TXString& terms) : fTerms(terms) {}
    ~ShopLicenseDialog() override = default;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void InitItems() override;
    // "Accept" is enabled exactly while the box is ticked.
    void AfterSetup() override;

private:
    TXString fTerms;
};
