#pragma once
// The news pane of layout dialogs: a group titled "News" with one clickable line per news entry (three
// at most) and a "..." line when there are more. A click opens the entry's link.

#include <cstdint>

#include "shop/services/ShopNews.h"

class ShopNewsView {
public:
    void SetFramed(bool framed) { fFramed = framed; }
    // The first id, or -1 when there is no news (then no item is made). Ids first .. first + 9.
    int16_t CreateItems(int32_t dialogId, int16_t firstId, int16_t widthChars);
    void Setup(int32_t dialogId);
    // True when a news line was clicked and its link opened.
    bool HandleEvent(int32_t dialogId, int32_t& item, intptr_t data);

private:
    static constexpr size_t kMaxLines = 3;
    ShopNews fNews;
    int16_t fFirstId = -1;
    size_t fLines = 0;
    bool fMore = false;
    bool fFramed = false;
};
