#pragma once
// The accessory dialog for worktop connectors: the connector article from the catalogue's worktop
// connectors, how many a joint gets and their distances along it (amount and distances follow each
// other). It has no alignment, offsets, rotation or recess; the saw tool's edit of a cut runs it on the
// cut's connector entry.

#include <cstdint>

#include "sdk/TXString.h"
#include "worktop/ZubehoerAuswahlDialog.h"

#include <string>
#include <vector>

// The blank-separated values of a distances text.
std::vector<std::string> DistanceWords(const TXString& text);

// The amounts a distances text can give.
constexpr int32_t kMaxConnectorAmount = 99;

// Normalises the blank-separated values of a distances text in place and answers how many it holds; a
// value bounded in parentheses, "80(500)", stays only when its bound is at most limit. A "(" that is
// never closed gives 0 and leaves the text.
int32_t CountDistanceValues(TXString& text, double limit);
// The text for an amount (1 to kMaxConnectorAmount): the first value, "0" for each one between and the
// last value, or the first one negated when the text holds only one. Empty for an empty text.
TXString BuildDistanceText(int32_t amount, const TXString& text);

class ConnectorZubehoerAuswahlDialog : public ZubehoerAuswahlDialog {
public:
    enum : int16_t { kDistanceLabel = 24, kDistance = 25, kAmountLabel = 26, kAmount = 27 };

    explicit ConnectorZubehoerAuswahlDialog(bool edit) : ZubehoerAuswahlDialog(edit) {}

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void UpdateItems() override;
    void ChooseAccessorySymbol() override;
    // The entry's symbol texts, description and sizes, then its distances and amount; its placement stays.
    void ApplyToAccessory(WorktopAccessoryEntry& record) const override;
    void StoreToEntry(WorktopAccessoryEntry& record) const { ApplyToAccessory(record); }

    void ReadControls();
    void RecountDistances();
    void RebuildDistances();
    void StoreDistanceText();
    void ShowDistanceText();

protected:
    bool HasInsertionPoint() const override { return false; }
    bool HasZItems() const override { return false; }
};

// The connector layout: the symbol group, then amount and distance where the alignment would be.
class ConnectorZubehoerAuswahlDialogView : public ZubehoerAuswahlDialogView {
public:
    using ZubehoerAuswahlDialogView::ZubehoerAuswahlDialogView;

protected:
    void CreateAlignmentItems() override;
    void CreateInsertionPointGroup(ZubehoerAlignmentView&) override {}
    void CreateZItems() override;
    int16_t LastGroup() const override { return ZubehoerAuswahlDialog::kAlignmentGroup; }
};
