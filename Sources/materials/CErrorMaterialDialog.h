#pragma once
// The missing material dialog (dialog 11153) that the thickness checks run: the part kind's board has no
// board of the new thickness, and the user picks a board of that thickness and the edgings of its four
// edges (OK stores them into the part kind's material entry), cancels, or leaves the board to be changed
// later. A runner may stand in for the dialog.

#include <cstdint>
#include <functional>
#include <vector>

#include "database/tables/SQLiteCursor.h"
#include "dialogs/ExternalDialog.h"
#include "model/partlists/ConstructionGroups.h"

class CabinetUnit;
class CWnd;

class CErrorMaterialDialog : public ExternalDialog {
public:
    static constexpr int32_t kTemplateId = 11153;
    static constexpr intptr_t kOK = 1;
    static constexpr intptr_t kCancel = 2;
    // The dialog's button for changing the board later.
    static constexpr intptr_t kChangeLater = 7498;
    enum : int {
        kMessage = 7905, kCurrentLabel = 10630, kCurrentThickness = 9960, kCurrentMaterialLabel = 9851,
        kCurrentBoard = 9555, kNewLabel = 10631, kNewThickness = 9918, kNewMaterialLabel = 9852, kNewBoard = 6497,
        kShowAll = 6364, kEdgesLabel = 9260, kOrigin = 7906,
    };
    // Label, thickness edit and edging box of the edges front, back, top, bottom.
    static constexpr int kEdgeLabels[4] = {7969, 7958, 7975, 7964};
    static constexpr int kEdgeThicknesses[4] = {7966, 7955, 7972, 7961};
    static constexpr int kEdgeBoxes[4] = {7967, 7956, 7973, 7962};

    // catalogueThickness: the thickness of the part kind's current board.
    CErrorMaterialDialog(CWnd* parent, CabinetUnit* unit, double catalogueThickness, double newThickness,
                         const ConstructionGroupRef& partKind);

    // Runs modally: 1, 2 or 7498.
    intptr_t DoModal() override;

    void OnOK() override;
    bool InitDialog() override;
    void Draw(CDC* dc) override;
    void ShowValues() override;
    void StoreValues() override;

    // The boards of the new thickness (and of thickness 0), or every board; the typed text stays.
    void FillBoards(bool showAll);
    void FillEdgings();
    // The edge's thickness field takes the edging's catalogue thickness, 0 for an unknown edging.
    void UpdateEdgeThickness(int edge);

    CWnd* GetParentWindow() const { return fParentWindow; }
    CabinetUnit* GetUnit() const { return fUnit; }
    double GetCatalogueThickness() const { return fCatalogueThickness; }
    double GetNewThickness() const { return fNewThickness; }
    const ConstructionGroupRef& GetPartKind() const { return fPartKind; }

    // The dialog that runs; an empty runner restores the dialog itself.
    using Runner = std::function<intptr_t(CErrorMaterialDialog&)>;
    static void SetRunner(Runner runner);

private:
    CWnd* fParentWindow;
    double fCatalogueThickness;
    double fNewThickness;
    ConstructionGroupRef fPartKind;
    CabinetUnit* fUnit;
};

// Rows of the edging table into the four edging boxes.
class KantenLoader : public SQLiteCursorProcessor {
public:
    explicit KantenLoader(CErrorMaterialDialog* dialog) : fDialog(dialog) {}
    int ProcessRow(SQLiteCursor* cursor) override;

private:
    CErrorMaterialDialog* fDialog;
};

// Rows of the board table into the board box: exactly the new thickness, thickness 0, or all.
class MaterialLoader : public SQLiteCursorProcessor {
public:
    MaterialLoader(CErrorMaterialDialog* dialog, bool showAll, double newThickness)
        : fDialog(dialog), fShowAll(showAll), fNewThickness(newThickness) {}
    int ProcessRow(SQLiteCursor* cursor) override;
    // The ids found, in catalogue order (the dialog lists them sorted).
    std::vector<TXString> TakeBoards() { return std::move(fBoards); }

private:
    CErrorMaterialDialog* fDialog;
    bool fShowAll;
    double fNewThickness;
    std::vector<TXString> fBoards;
};
