#pragma once
// The options of "Create NC Machinings": whether a workpiece goes around the results and how much larger,
// and per kind of drawn object what it becomes. Remembered in "CreateNCMachinings.txt" (popup positions,
// not codes); OK fills the command's options.

#include <cstdint>

#include "LWNCBoards/convert/NCConvertOptions.h"
#include "dialogs/LayoutManagerDialog.h"

class NCConvertObjectsToVariousDialog : public LayoutManagerDialog {
public:
    enum : int16_t {
        kCreateWorkpiece = 10, kIndentX = 11, kAddXLabel = 12, kAddX = 13, kAddYLabel = 14, kIndentY = 15, kAddY = 16,
        kCirclesLabel = 18, kCircles = 19, kRectanglesLabel = 20, kRectangles = 21, kRoundedLabel = 22, kRounded = 23,
        kLinesLabel = 24, kLines = 25, kContoursLabel = 26, kContours = 27, kExtrudesLabel = 28, kExtrudes = 29,
    };

    explicit NCConvertObjectsToVariousDialog(NCConvertOptions& options) : fOptions(options) {}
    ~NCConvertObjectsToVariousDialog() override = default;

    void DispatchEvent(int32_t context, int32_t& item, intptr_t data) override;
    int32_t CreateLayout() override;
    void LoadValues() override;
    void OnOK() override;
    void AfterSetup() override { UpdateAddEnabling(); }
    int16_t DefaultDialogXPosition() override { return 400; }
    int16_t DefaultDialogYPosition() override { return 300; }

    // The code at a popup position; -1 for no selection or a position past the codes.
    static int32_t GetChoiceCode(int16_t position, const int32_t* codes, int16_t count);

private:
    void FillChoiceLists();
    static TXStringArray MakeResourceStringArray(const int16_t* ids);
    void ReadSettings();
    void WriteSettings();
    void UpdateAddEnabling();
    void StoreChoices();

    NCConvertOptions& fOptions;
};
