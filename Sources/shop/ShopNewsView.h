#pragma once
// The news pane of layout dialogs: a group "News" with up to M rows of a date and a linked text (newest
// first) and a row "..." when there are more. A click on a row opens the entry's link.
//
// Ids for a first id F: group F, date items F + 1 .. F + 1 + M, text items F + M + 2 .. F + 2M + 2; row M
// is the "..." row.

#include <cstdint>

#include "shop/ShopNewsFeed.h"

class ShopNewsView {
public:
    virtual ~ShopNewsView() = default;

    // Loads the news; the group id, or -1 when there is no news (then nothing is created).
    virtual int32_t CreatePane(int32_t dialogId, int32_t firstId, int16_t widthChars);
    virtual void AddRow(int32_t dialogId, const TXString& dateText, const TXString& rowText, int16_t row);

    void SetFramed(bool framed) { fFramed = framed; }
    // Fixes the ids, then loads the news.
    void PrepareIds(int16_t maxRows, int32_t firstId);
    void MakeRowsClickable(int32_t dialogId);
    // True when the click was on a row and its link was opened.
    bool HandleClick(int32_t dialogId, int32_t itemId);

    int32_t GetGroupId() const { return fGroupId; }
    const ShopNews& GetNews() const { return fNews; }

private:
    int16_t fMaxRows = 3;
    bool fFramed = false;
    int32_t fGroupId = -1;
    int32_t fDateBase = -1;
    int32_t fTextBase = -1;
    ShopNews fNews;
};
