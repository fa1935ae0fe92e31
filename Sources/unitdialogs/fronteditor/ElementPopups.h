#pragma once
// The end popup of a partition in the front editor: one filler per end decides which termination kinds
// may be offered there and writes them into a text-list sink (a combo box of a page or a context menu).

#include <cstdint>
#include <memory>

#include "fronts/division/EditPopups.h"
#include "sdk/TXString.h"

class CabinetUnit;
class DialogTab;
class FrontNode;

// A list of texts, each perhaps ticked.
class SomePopup {
public:
    virtual ~SomePopup() = default;
    virtual void Clear() {}
    virtual void AddEntry(const TXString& text, bool ticked) = 0;
};

// A combo box of a page; the tick is not shown.
class SomeDialogTabPopup : public SomePopup {
public:
    SomeDialogTabPopup(DialogTab* page, int comboId) : fPage(page), fComboId(comboId) {}
    void Clear() override;
    void AddEntry(const TXString& text, bool ticked) override;

private:
    DialogTab* fPage;
    int fComboId;
};

// The entries of a context menu.
class SomeContextPopup : public SomePopup {
public:
    explicit SomeContextPopup(CPopupMenu& menu) : fMenu(menu) {}
    void AddEntry(const TXString& text, bool ticked) override { fMenu.AppendEntry(text, ticked); }

private:
    CPopupMenu& fMenu;
};

class AbschlussPopupFiller {
public:
    AbschlussPopupFiller(CabinetUnit* unit, FrontNode* node, bool paired, bool mayDivide, std::unique_ptr<SomePopup> sink)
        : fUnit(unit), fNode(node), fPaired(paired), fMayDivide(mayDivide), fSink(std::move(sink))
    {
    }
    virtual ~AbschlussPopupFiller() = default;
    // "Standard", and where the end may divide "Divides" with the end's own kinds; the current one ticked.
    virtual void Fill(int32_t current);

protected:
    virtual void AddKindEntries(int32_t current) = 0;
    void Add(int32_t kind, int32_t current);
    bool HasPlinth() const;

    CabinetUnit* fUnit;
    FrontNode* fNode;
    bool fPaired;
    bool fMayDivide;
    std::unique_ptr<SomePopup> fSink;
};

class AbschlussPopupFillerLinksOben : public AbschlussPopupFiller {
public:
    using AbschlussPopupFiller::AbschlussPopupFiller;

protected:
    void AddKindEntries(int32_t current) override;
};

class AbschlussPopupFillerRechtsOben : public AbschlussPopupFiller {
public:
    using AbschlussPopupFiller::AbschlussPopupFiller;

protected:
    void AddKindEntries(int32_t current) override;
};

// The lower ends know the kind of the upper end of the same board.
class AbschlussPopupFillerLinksUnten : public AbschlussPopupFiller {
public:
    AbschlussPopupFillerLinksUnten(CabinetUnit* unit, FrontNode* node, bool paired, bool mayDivide,
                                   std::unique_ptr<SomePopup> sink, int32_t upperKind)
        : AbschlussPopupFiller(unit, node, paired, mayDivide, std::move(sink)), fUpperKind(upperKind)
    {
    }

protected:
    void AddKindEntries(int32_t current) override;
    int32_t fUpperKind;
};

class AbschlussPopupFillerRechtsUnten : public AbschlussPopupFillerLinksUnten {
public:
    using AbschlussPopupFillerLinksUnten::AbschlussPopupFillerLinksUnten;

protected:
    void AddKindEntries(int32_t current) override;
};

// The end popup for a corner code (4-9, the hit kinds of a partition's ends); corner codes 1 to 3 build
// no entries. kinds: the node's termination kinds 1, 3, 2 and 4.
class AnschlussPopup : public EditSegmentPopup {
public:
    static constexpr int16_t kMenuId = 14001;
    AnschlussPopup(FrontNode* node, CWnd* page, CabinetUnit* unit, int corner, int32_t kind1, int32_t kind3,
                   int32_t kind2, int32_t kind4);
};
