#pragma once
// The material cost lines as a worksheet page: the materials-required list (amounts and waste) and the
// material costing (with prices, markups, subtotals and a grand total). Every computed value is a cell
// formula, so the sheet stays right when the user edits an amount or a price.

#include <cstdint>
#include <vector>

#include "lists/cutting/ListSheetWriter.h"

class ListTable;
class MaterialInfoListe;
class MaterialInfoListen;
class WorkshopPreferences;

class MaterialCostSheet : public ListSheetWriter {
public:
    static constexpr int32_t kColumnCount = 11;

    MaterialCostSheet() = default;
    MaterialCostSheet(const TXString& projectNumber, const TXString& customer, const TXString& project,
                      const TXString& item)
        : ListSheetWriter(projectNumber, customer, project, item)
    {
    }

    // Fill an empty table with the whole page.
    void WriteMaterialsRequired(ListTable& table, MaterialInfoListen& lists, const WorkshopPreferences& prefs,
                                const TXString& name, const TXString& qualifier, bool overwrite);
    void WriteMaterialCosting(ListTable& table, MaterialInfoListen& lists, const WorkshopPreferences& prefs,
                              const TXString& name, const TXString& qualifier, bool overwrite, bool show,
                              bool subtotals);

    // Building blocks, each appending rows.
    void WriteTitleRow(ListTable& table, const WorkshopPreferences& prefs);
    void WriteRequiredHeadings(ListTable& table, const WorkshopPreferences& prefs);
    void WriteCostingHeadings(ListTable& table, const WorkshopPreferences& prefs);
    void WriteSectionTitle(ListTable& table, const WorkshopPreferences& prefs, const TXString& title);
    // One row per line; firstRow is the 0-based table row of the first line.
    void WriteLines(ListTable& table, const WorkshopPreferences& prefs, const MaterialInfoListe& list,
                    int32_t firstRow, bool withPrices);
    void WriteSubtotal(ListTable& table, const WorkshopPreferences& prefs, const MaterialInfoListe& list,
                       int32_t firstRow);
    // Below the lines, a row for each line in metres whose amount holds an allowance: the amount that the
    // size of the materials required adds to the finished lengths, with its pieces and their allowance,
    // in the description column (the edge lists count the finished lengths, without it).
    void WriteAllowanceRows(ListTable& table, const WorkshopPreferences& prefs, const MaterialInfoListe& list);
    // A section; with allowances, the lines' allowance rows follow them.
    void WriteRequiredSection(ListTable& table, const WorkshopPreferences& prefs, const TXString& title,
                              const MaterialInfoListe& list, bool allowances = false);
    void WriteCostingSection(ListTable& table, const WorkshopPreferences& prefs, const TXString& title,
                             const MaterialInfoListe& list, bool subtotals, bool allowances = false);
    void WriteGrandTotal(ListTable& table, const WorkshopPreferences& prefs, bool subtotals);

    // The formula of the grand total of a column ('I' or 'K'); empty while no section was written.
    TXString GetTotalFormula(char column, bool subtotals) const;
    const std::vector<int32_t>& GetRowNumbers() const { return fRowNumbers; }

private:
    void FinishSheet(ListTable& table, const WorkshopPreferences& prefs, const TXString& title, const TXString& name,
                     const TXString& qualifier, bool overwrite, bool show);
    void WriteHeadingRows(ListTable& table, const WorkshopPreferences& prefs, bool costing);

    // 1-based rows: the subtotal rows, or without subtotals the first and last row of the summed range.
    std::vector<int32_t> fRowNumbers;
};

// The materials-required list's writer.
using MaterialSheetWriter = MaterialCostSheet;

// Number format code of a quantity in that unit: 14 lengths, 15 areas, 1 pieces, 13 any other.
int16_t GetQuantityFormat(const TXString& unit);

// Formula texts; rows are 1-based worksheet rows.
TXString MakeUnitCopyFormula(int32_t row);
TXString MakeWasteFormula(int32_t row);
TXString MakeLineTotalFormula(int32_t row);
TXString MakeMarkupFormula(int32_t row);
TXString MakeSumFormula(char column, int32_t first, int32_t last);
