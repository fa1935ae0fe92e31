#pragma once
// Copies the board, coverings, finishes or edges of one part of a cabinet to other part kinds of the
// same cabinet: one row per part kind, one column of boxes per group of values. A row's boxes are
// enabled only where the kind's board is as thick as the source's (exactly); the column buttons tick
// them all the same, and OK copies every ticked box.

#include <cstdint>

#include "dialogs/ExternalDialog.h"
#include "ui/Mfc.h"

class CabinetUnit;
class MaterialTemplate;

class MatChangeDlg : public ExternalDialog {
public:
    enum : int {
        kTemplate = 11220,
        kSelectBoards = 10519, kDeselectBoards = 7274, kSelectCoverings = 10521, kDeselectCoverings = 7275,
        kSelectFinishes = 10523, kDeselectFinishes = 7277, kSelectEdges = 10522, kDeselectEdges = 7276,
        kHelpField = 8998, kManual = 9735,
        kSourceArticle = 6733, kSourceDescription = 6734, kSourceThickness = 6735,
    };
    // The groups of values, in the order OK copies them.
    enum EColumn : int { kBoard = 0, kCovering, kFinish, kEdge, kColumnCount };
    struct Row {
        int16_t partKind;
        int label;             // string
        int labelItem;
        int boxes[kColumnCount];
        int thicknessItem;
    };
    static constexpr int kRowCount = 31;
    // The rows, top to bottom.
    static const Row kRows[kRowCount];

    MatChangeDlg(IHost* hostContext, CabinetUnit& unit, MaterialTemplate& source);

    bool InitDialog() override;
    void ShowValues() override;
    void StoreValues() override;
    void UpdateControls() override;
    void OnOK() override;
    void Draw(CDC* dc) override;

    // Ticks the board box of every row of the source's thickness and unticks the others.
    void SelectSameThicknessBoards();
    // Every box of the column, enabled or not.
    void SetColumnChecks(int column, bool flag);
    // The row of a part kind, or null for a kind without one.
    static const Row* FindRow(int16_t partKind);

private:
    void SetTexts();
    void SetHelpTexts();

    CXButtonXP fButtons[8];
    CabinetUnit& fUnit;
    MaterialTemplate& fSource;
};

// The values of one column copied from the source entry into the target (whole texts, cut to their
// fields' widths).
void CopyMaterialColumn(const MaterialTemplate& source, MaterialTemplate& target, int column);
