#pragma once
// One column of a list view: its title, the record field it shows and, for check-box columns, the
// images of its two states. The kinds read the sales or technical line of a combined material file.

#include <cstdint>

#include "sdk/TXString.h"

class LWDatei;

class ListBrowserColumn {
public:
    ListBrowserColumn() = default;
    virtual ~ListBrowserColumn() = default;
    ListBrowserColumn(const ListBrowserColumn&) = default;
    ListBrowserColumn(const TXString& title, int16_t valueIndex) : fTitle(title), fValueIndex(valueIndex) {}
    ListBrowserColumn(int16_t checkedImage, int16_t uncheckedImage, int16_t valueIndex)
        : fValueIndex(valueIndex), fCheckedImage(checkedImage), fUncheckedImage(uncheckedImage)
    {
    }

    // The text the column shows for a record: the record's field at the value index.
    virtual TXString GetText(LWDatei& record);

    TXString GetTitle() const { return fTitle; }
    int16_t GetValueIndex() const { return fValueIndex; }
    int16_t GetCheckedImage() const { return fCheckedImage; }
    int16_t GetUncheckedImage() const { return fUncheckedImage; }

protected:
    TXString fTitle;
    int16_t fValueIndex = 0;
    int16_t fCheckedImage = 0;
    int16_t fUncheckedImage = 0;
};

// The field of the sales line of an LWTechSalesDatei (empty for any other record).
class ListBrowserSalesColumn : public ListBrowserColumn {
public:
    using ListBrowserColumn::ListBrowserColumn;
    TXString GetText(LWDatei& record) override;
};

// The field of the technical line of an LWTechSalesDatei (empty for any other record).
class ListBrowserTechColumn : public ListBrowserColumn {
public:
    using ListBrowserColumn::ListBrowserColumn;
    TXString GetText(LWDatei& record) override;
};
