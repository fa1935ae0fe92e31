#pragma once
// The resource converter: the supplier library scripts offered in one dialog; the ticked ones run one
// after the other on the open document, in the dialog's order. Every run starts with every box cleared.

#include <array>
#include <cstdint>

#include "dialogs/LayoutManagerDialog.h"
#include "tools/SupplierLibraryScripts.h"

class ConvertDialog : public LayoutManagerDialog {
public:
    static constexpr int16_t kFirstItem = 10;
    static constexpr int16_t kLastItem = 29;
    static constexpr size_t kItemCount = size_t(kLastItem - kFirstItem + 1);

    explicit ConvertDialog(const SupplierScriptSettings& settings) : fSettings(settings) {}
    ~ConvertDialog() override = default;
    int32_t CreateLayout() override;
    void OnOK() override;
    bool IsTicked(int16_t item) const { return fTicked[size_t(item - kFirstItem)]; }
    // The label of an item (10 to 29).
    TXString Label(int16_t item) const;

private:
    const SupplierScriptSettings& fSettings;
    std::array<bool, kItemCount> fTicked{};
};

// Runs the script of one item.
void RunConverterScript(int16_t item, const SupplierScriptSettings& settings);
// The dialog, then the ticked scripts in item order; Cancel runs none.
void RunResourceConverter();
