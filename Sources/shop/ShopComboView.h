#pragma once
// The shop panel of layout dialogs: a group titled with the caption holding the shop buttons and, when
// there is news, the news pane beside them (or below them in the vertical form, which has no caption).

#include <cstdint>

#include "shop/ShopButtonBar.h"
#include "shop/ShopNewsView.h"
#include "sdk/TXString.h"

class SymbolInfo;

class ShopComboView {
public:
    virtual ~ShopComboView() = default;

    virtual TXString GetCaption() const;
    virtual void ArrangeNews(int32_t dialogId, int32_t barGroupId, int32_t newsGroupId);

    // The panel's group id: the first id.
    int32_t CreatePane(int32_t dialogId, int32_t firstId, int16_t maxChars);
    void InitItems(int32_t dialogId);
    // The chosen symbol is reset and the changed flag set when packages were downloaded.
    void HandleEvent(int32_t dialogId, int32_t itemId, intptr_t data, SymbolInfo& symbol, bool& changed);

    ShopButtonBar& GetButtonBar() { return fButtonBar; }
    ShopNewsView& GetNewsView() { return fNews; }

private:
    ShopButtonBar fButtonBar;
    ShopNewsView fNews;
};

class VerticalShopComboView : public ShopComboView {
public:
    TXString GetCaption() const override;
    void ArrangeNews(int32_t dialogId, int32_t barGroupId, int32_t newsGroupId) override;
};
