#pragma once
// The info list type of handles among the production list info lists: handle price rows, each with the
// handle text of its own. No list builds it yet.

#include <cstdint>
#include <vector>

#include "database/catalogue/CatalogueRowData.h"

class AVGriffeInfo : public AVMaterialInfo {
public:
    // The price row of a handle: id t1, description t2, supplier t3, group "0", no texture, the unit
    // "piece", order number t4, cost d1, waste d2, markup d3, one per unit, further text t5, mode n.
    AVGriffeInfo(const TXString& t1, const TXString& t2, const TXString& t3, const TXString& t4, const TXString& t5,
                 double d1, double d2, double d3, int16_t n);

    TXString GetExtraText() const { return fExtraText; }
    void SetExtraText(const TXString& text) { fExtraText = text; }

private:
    TXString fExtraText;
};

// Owns its items; null entries are allowed and skipped when the list is destroyed.
class AVGriffeInfoListe {
public:
    AVGriffeInfoListe() = default;
    AVGriffeInfoListe(const AVGriffeInfoListe&) = delete;
    AVGriffeInfoListe& operator=(const AVGriffeInfoListe&) = delete;
    // Deletes every item in index order.
    virtual ~AVGriffeInfoListe();

    // Takes ownership.
    void Append(AVGriffeInfo* item) { fItems.push_back(item); }
    size_t GetCount() const { return fItems.size(); }
    AVGriffeInfo* GetAt(size_t index) const { return index < fItems.size() ? fItems[index] : nullptr; }

private:
    std::vector<AVGriffeInfo*> fItems;
};
