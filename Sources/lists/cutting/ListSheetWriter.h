#pragma once
// The common base of the production lists' and the costing's worksheet writers: the texts every sheet
// shows about the job, the sheet title, the title row, the job header rows, the job placeholders of a
// template worksheet, the date formula, the cell formats by format code and the writing of the sheet.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/TXString.h"

class ListTable;
class WorkshopPreferences;

// Where one placeholder text occurs in a template table (0-based rows and columns).
struct TemplatePlaceholder {
    struct Position {
        int32_t row = 0;
        int32_t column = 0;
    };
    TXString text;
    std::vector<Position> positions;
};

class ListSheetWriter {
public:
    ListSheetWriter() = default;
    ListSheetWriter(const TXString& projectId, const TXString& commission, const TXString& construction,
                    const TXString& positions);
    virtual ~ListSheetWriter() = default;

    // The title: list title, " - ", name, and " (unit group)" unless the group is empty or "All Unit parts".
    void SetTitle(const TXString& listTitle, const TXString& name, const TXString& unitGroup);
    TXString GetTitle() const { return fTitle; }
    void SetUnitGroupFilter(const TXString& filter) { fUnitGroupFilter = filter; }

    // A row of `columnCount` cells with the title, bordered around, in the header font size.
    void AddTitleRow(const TXString& title, int32_t columnCount, ListTable& table, const WorkshopPreferences& prefs);
    // Four rows: project number, customer, project, item and the date, bordered as one block.
    void AddJobHeader(ListTable& table, const WorkshopPreferences& prefs, int32_t columnCount, int32_t itemColumn);

    void IndexPlaceholders(const ListTable& templateTable);
    void IndexPlaceholder(const TXString& placeholder, const ListTable& table);
    void FillPlaceholders(ListTable& table, const WorkshopPreferences& prefs);
    // A value is text put into the template's cell: the cell stays a formula or a text as the template has
    // it, unless the value is a formula that the cell starts with. Values are in the system character set
    // and go in converted to the host's, as the cells hold it.
    void ReplacePlaceholder(ListTable& table, const TXString& placeholder, const TXString& value,
                            bool valueIsFormula = false);
    void ReplaceInCell(ListTable& table, TemplatePlaceholder::Position position, const TXString& placeholder,
                       const TXString& value, bool valueIsFormula = false);
    const std::vector<TemplatePlaceholder>& GetPlaceholders() const { return fPlaceholders; }
    // The first entry of the placeholder (ignoring case), or null.
    const TemplatePlaceholder* FindPlaceholder(const TXString& placeholder) const;

    // "='" today's date in the user's short date format "'": a formula that shows the date as text.
    TXString GetDateFormula() const;

    // Cell formats and value texts: format codes 0 to 16 give style 2 with the code's accuracy, leader and
    // trailer; another code leaves the cell's format.
    void SetNumberFormat(ListTable& table, int32_t row, int32_t column, int16_t formatCode) const;
    void SetCell(ListTable& table, int32_t row, int32_t column, const TXString& text, int16_t formatCode,
                 int16_t textStyle) const;
    // SetCell with a formula the list builds.
    void SetFormula(ListTable& table, int32_t row, int32_t column, const TXString& formula, int16_t formatCode,
                    int16_t textStyle) const;
    void SetCellNumber(ListTable& table, int32_t row, int32_t column, double value, int16_t formatCode) const;
    void SetCellInteger(ListTable& table, int32_t row, int32_t column, int32_t value, int16_t formatCode) const;
    // The currency texts taken by AddJobHeader; "IGNORE" (any case) gives an empty text.
    TXString GetCurrencyLeader() const;
    TXString GetCurrencyTrailer() const;

    // Writes the table as a worksheet. When the host makes none, the user is told and the run log names
    // the sheet; answers whether the worksheet was written.
    bool WriteWorksheet(const ListTable& table) const;

protected:
    TXString fTitle;
    TXString fProjectId;
    TXString fCommission;
    TXString fPositions;
    TXString fConstruction;
    TXString fUnitGroupFilter;
    TXString fCurrencyLeader;
    TXString fCurrencyTrailer;
    std::vector<TemplatePlaceholder> fPlaceholders;
    // Case-folded placeholder -> its first entry, so a sheet of many markers and rows stays quick.
    std::unordered_map<std::string, size_t> fPlaceholderIndex;
};

// The worksheets the host made none of in this process (each told the user): a command that counts one
// more when it ends failed.
int WorksheetsNotCreated();

// Value texts of list cells.
// Empty within 1e-7 of zero; else "%f", or with the flag a length: its number to four places (the cell
// rounds it), in feet and inches the document's dimension text.
TXString FormatNumberText(double value, bool asDimension);
// Empty when the companion text is empty; else FormatNumberText.
TXString FormatNumberTextIfNamed(const TXString& companion, double value, bool asDimension);
// Empty for exactly 0; else "%.2f".
TXString FormatAmountText(double value);
// Empty for 0; else "%d".
TXString FormatCountText(int32_t count);
TXString FormatIntegerText(int32_t value);
TXString FormatFlagOrDash(bool flag);
TXString FormatFlagText(bool flag);
