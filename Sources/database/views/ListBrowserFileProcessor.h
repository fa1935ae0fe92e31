#pragma once
// Fills a list view from a tab-separated record file: the first line gives the column titles (in the
// user's language), every later line a row.

#include <cstdint>

#include "core/files/LWDatei.h"
#include "sdk/TXString.h"

class ListBrowserView;

class ListBrowserFileProcessor : public LWDateiLineProcessor {
public:
    // Reads the user's language code.
    explicit ListBrowserFileProcessor(ListBrowserView* view);
    ~ListBrowserFileProcessor() override = default;

    int ProcessLine(LWDatei& file) override;

    int32_t GetLineCount() const { return fLines; }

private:
    ListBrowserView* fView;
    TXString fLanguage;
    int32_t fLines = 0;
};
