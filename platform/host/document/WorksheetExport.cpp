/*
 * Writes a drawing's worksheets to disk, as workbooks through libxlsxwriter and as comma-separated
 * text. The export of a whole drawing picks a distinct file name for each sheet and calls the two
 * single-sheet exports, which hand failures back as messages. Both recalculate the sheet before
 * reading values from it and write through a FileReplacement, whose Commit comes last, once the
 * contents are complete. Cell properties reach a workbook through a cache of formats that belong
 * to the open workbook and go away with it. Host rows and columns count from 1, the library's from
 * 0.
 */
#include "host/document/WorksheetExport.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>

#include "host/document/HostDrawing.h"
#include "host/document/Worksheet.h"
#include "host/document/WorksheetFormula.h"
#include "sdk/CharSets.h"
#include "sdk/FileReplacement.h"

namespace hostdoc {
namespace {

// A width of 70 becomes 10 characters, a height of 10 becomes 15 points.
constexpr double kCharactersPerWidthUnit = 1.0 / 7.0;
constexpr double kPointsPerHeightUnit = 1.5;
// Counted in UTF-8 bytes. ExportAllWorksheets adds a number and an extension afterwards, so this
// stays well below the 255 bytes many file systems allow.
constexpr size_t kMaxFileNameBytes = 200;
// The longest sheet name Excel accepts, counted in characters and not in bytes.
constexpr size_t kMaxSheetNameCharacters = 31;
// The workbook's creation stamp: the day the package format dates its parts (1980-01-01 00:00 UTC), so
// the same sheet gives the same bytes whenever it is written. A date the sheet is to show is a cell of it.
constexpr time_t kWorkbookCreated = 315532800;

std::string NumberText(const SheetCell& cell, double value)
{
    // Room for the longest result: a double has up to 309 digits before the point, and 30
    // decimals, a point and a sign make 341.
    char buf[400];
    if (cell.numberStyle == WorksheetNumberStyle::kGeneral)
        std::snprintf(buf, sizeof buf, "%.15g", value);
    else
        // A half rounds away from zero, as the workbook's number format shows it; printf would round 406.25 to
        // the even 406.2 where the workbook and the parts export show 406.3.
        std::snprintf(buf, sizeof buf, "%.*f", std::clamp<int>(cell.accuracy, 0, 30),
                      value + std::copysign(std::max(std::fabs(value), 1.0) * 1e-12, value));
    return buf;
}

// Cell texts, formulas and number leaders and trailers reach the host in the host character set (the
// plug-in converts them on the way in); sheet names are object names, in the system set.
std::string Utf8(const std::string& hostText) { return charsets::MacRomanToUtf8(hostText); }
std::string NameUtf8(const std::string& name) { return charsets::Cp1252ToUtf8(name); }

// A number format of the accuracy with the leader and trailer as literal texts.
std::string NumberFormat(const SheetCell& cell)
{
    // Quotes and backslashes are dropped because they would end or escape the quoted literal. A
    // leader of $ with accuracy 2 and no trailer gives "$"0.00 as the whole format.
    auto literal = [](const std::string& text) {
        std::string t;
        for (char c : Utf8(text))
            if (c != '"' && c != '\\')
                t += c;
        return t.empty() ? t : "\"" + t + "\"";
    };
    std::string digits = "0";
    const int accuracy = std::clamp<int>(cell.accuracy, 0, 30);
    if (accuracy)
        digits += "." + std::string(size_t(accuracy), '0');
    return literal(cell.leader) + digits + literal(cell.trailer);
}

// Makes one workbook format per distinct set of cell properties and hands the same pointer to each
// cell that shares the set. The workbook owns the formats, so no pointer from here may be used
// after workbook_close.
class Formats {
public:
    Formats(lxw_workbook* book, HostDrawing& drawing, const FontNames& fonts) : fBook(book), fDrawing(drawing), fFonts(fonts) {}

    lxw_format* For(const SheetCell& cell)
    {
        const std::string key = Key(cell);
        auto it = fMade.find(key);
        if (it != fMade.end())
            return it->second;
        lxw_format* f = workbook_add_format(fBook);
        const std::string font = fFonts ? fFonts(cell.font) : std::string();
        if (!font.empty())
            format_set_font_name(f, font.c_str());
        // 409 points is the largest font size Excel takes; a size of 0 or less leaves the
        // library's default.
        if (cell.size > 0)
            format_set_font_size(f, std::min<double>(cell.size, 409));
        if (cell.style & WorksheetTextStyle::kBold)
            format_set_bold(f);
        if (cell.style & WorksheetTextStyle::kItalic)
            format_set_italic(f);
        if (cell.style & WorksheetTextStyle::kUnderline)
            format_set_underline(f, LXW_UNDERLINE_SINGLE);
        // Also reused for the fill below. Where the drawing has no colour for an index, the colour
        // call is skipped and the workbook's default stays.
        RGBColor rgb;
        if (fDrawing.ColorIndexToRGB(cell.textColor, rgb))
            format_set_font_color(f, Rgb(rgb));
        if (cell.numberStyle != WorksheetNumberStyle::kGeneral) {
            const std::string number = NumberFormat(cell);
            format_set_num_format(f, number.c_str());
        }
        switch (cell.alignment) {
        case WorksheetAlignment::kLeft: format_set_align(f, LXW_ALIGN_LEFT); break;
        case WorksheetAlignment::kCenter: format_set_align(f, LXW_ALIGN_CENTER); break;
        case WorksheetAlignment::kRight: format_set_align(f, LXW_ALIGN_RIGHT); break;
        case WorksheetAlignment::kJustify: format_set_align(f, LXW_ALIGN_JUSTIFY); break;
        default: break;
        }
        switch (cell.verticalAlignment) {
        case WorksheetVerticalAlignment::kTop: format_set_align(f, LXW_ALIGN_VERTICAL_TOP); break;
        case WorksheetVerticalAlignment::kCenter: format_set_align(f, LXW_ALIGN_VERTICAL_CENTER); break;
        case WorksheetVerticalAlignment::kBottom: format_set_align(f, LXW_ALIGN_VERTICAL_BOTTOM); break;
        default: break;
        }
        // The bits run top, left, bottom, right. The higher border bits are part of the key but
        // draw nothing here, so cells differing in them alone get separate formats that look the
        // same.
        if (cell.borders & 1) format_set_top(f, LXW_BORDER_THIN);
        if (cell.borders & 2) format_set_left(f, LXW_BORDER_THIN);
        if (cell.borders & 4) format_set_bottom(f, LXW_BORDER_THIN);
        if (cell.borders & 8) format_set_right(f, LXW_BORDER_THIN);
        // Any fill style other than none is written as a solid fill in the background colour.
        if (cell.fillStyle != WorksheetFill::kNone && fDrawing.ColorIndexToRGB(cell.background, rgb)) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, Rgb(rgb));
        }
        // These are the angles the library accepts: -90 to 90, and 270 for stacked vertical text.
        // Cells with another angle are written unrotated.
        if ((cell.angle >= -90 && cell.angle <= 90 && cell.angle != 0) || cell.angle == 270)
            format_set_rotation(f, cell.angle);
        if (cell.wrap)
            format_set_text_wrap(f);
        fMade[key] = f;
        return f;
    }

    // Whether an empty cell of these properties needs writing at all.
    static bool IsDefault(const SheetCell& cell)
    {
        static const std::string kDefaultKey = Key(SheetCell());
        return Key(cell) == kDefaultKey;
    }

private:
    // Colour components have 16 bits and the high byte of each is kept: 0xFFFF, 0x8000, 0 becomes
    // 0xFF8000.
    static lxw_color_t Rgb(const RGBColor& c) { return lxw_color_t((c.red >> 8) << 16 | (c.green >> 8) << 8 | (c.blue >> 8)); }

    // The identity of a format. Whatever property For reads must be in here too, or cells that
    // differ in it would share the format made first. The commas keep 1,12 apart from 11,2, and
    // the 0x1F byte keeps a leader "ab" apart from a leader "a" with a trailer "b".
    static std::string Key(const SheetCell& c)
    {
        std::string k;
        for (int v : {int(c.borders), int(c.wrap), int(c.font), int(c.size), int(c.style), int(c.numberStyle),
                      int(c.accuracy), int(c.alignment), int(c.verticalAlignment), int(c.fillStyle),
                      int(c.background), int(c.foreground), int(c.pattern), int(c.angle), int(c.textColor)})
            k += std::to_string(v) + ",";
        return k + c.leader + '\x1f' + c.trailer;
    }

    lxw_workbook* fBook;
    HostDrawing& fDrawing;
    const FontNames& fFonts;
    std::map<std::string, lxw_format*> fMade;
};

// Turns an object name into one a workbook accepts: "Plan: A/B" becomes "Plan_ A_B", and an empty
// name becomes Sheet1.
std::string XlsxSheetName(const std::string& hostName)
{
    std::string name;
    size_t characters = 0;
    const std::string utf8 = NameUtf8(hostName);
    for (size_t i = 0; i < utf8.size() && characters < kMaxSheetNameCharacters;) {
        // The lead byte tells how many bytes the character has, so the loop steps and counts by
        // whole characters and the cut at 31 cannot split one.
        size_t n = 1;
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xF0) n = 4; else if (c >= 0xE0) n = 3; else if (c >= 0xC0) n = 2;
        std::string ch = utf8.substr(i, n);
        if (ch.size() == 1 && (std::string("[]:*?/\\").find(ch[0]) != std::string::npos || c < 0x20))
            ch = "_";
        name += ch;
        ++characters;
        i += n;
    }
    // Excel refuses an apostrophe at either end of a sheet name. This is tested after the cut,
    // which may itself leave one at the end.
    if (!name.empty() && name.front() == '\'')
        name.front() = '_';
    if (!name.empty() && name.back() == '\'')
        name.back() = '_';
    return name.empty() ? "Sheet1" : name;
}

// Decides the workbook type from the first character of the content: "=" for a formula, the
// literal mark for a text, otherwise a number if the whole content reads as one.
void WriteCell(lxw_worksheet* ws, Worksheet& sheet, int32_t row, int32_t column, lxw_format* format)
{
    const SheetCell& cell = sheet.Cell(row, column);
    const lxw_row_t r = lxw_row_t(row - 1);
    const lxw_col_t c = lxw_col_t(column - 1);
    const std::string& content = cell.content;
    if (content.empty()) {
        // A blank is written just to carry formatting; an empty cell with default properties is
        // left out.
        if (!Formats::IsDefault(cell))
            worksheet_write_blank(ws, r, c, format);
        return;
    }
    if (content[0] == '=') {
        wsformula::Formula f;
        if (wsformula::Parse(std::string_view(content).substr(1), f)) {
            std::string text;
            // A formula that is nothing but a quoted text, such as ='Total', is stored as the
            // string Total.
            if (wsformula::IsPlainText(f, text)) {
                worksheet_write_string(ws, r, c, Utf8(text).c_str(), format);
                return;
            }
            const std::string formula = "=" + Utf8(wsformula::ToXlsx(f));
            // The calculated result is stored beside the formula, so a reader that does not
            // recalculate still has a value to show. Every result that is not a number, errors
            // included, is stored as text.
            const WorksheetValue v = sheet.Value(row, column);
            if (v.kind == WorksheetValue::kNumber)
                worksheet_write_formula_num(ws, r, c, formula.c_str(), format, v.number);
            else
                worksheet_write_formula_str(ws, r, c, formula.c_str(), format, Utf8(v.text.bytes()).c_str());
            return;
        }
        // A formula the host cannot read is kept as its text.
        worksheet_write_string(ws, r, c, Utf8(content).c_str(), format);
        return;
    }
    // The mark is dropped but the cell stays a string, so digits entered with it, such as 007,
    // keep their leading zeros.
    if (content[0] == WorksheetContent::kLiteral) {
        worksheet_write_string(ws, r, c, Utf8(content.substr(1)).c_str(), format);
        return;
    }
    double number = 0;
    if (wsformula::ReadNumber(content, number))
        worksheet_write_number(ws, r, c, number, format);
    else
        worksheet_write_string(ws, r, c, Utf8(content).c_str(), format);
}

}  // namespace

bool ExportWorksheetXlsx(HostDrawing& drawing, MCObjectHandle handle, const std::string& path, const FontNames& fonts,
                         std::string& error)
{
    Worksheet* sheet = drawing.SheetOf(handle);
    if (!sheet) {
        error = "not a worksheet";
        return false;
    }
    sheet->Recalculate();
    FileReplacement file(path, kReplaceLinkOptions);
    if (!file.IsOpen()) {
        error = file.Error();
        return false;
    }
    // Zeroed options keep all cells in memory until the workbook is closed. The merge-then-fill
    // order below relies on that, as the library's constant-memory mode needs rows written in
    // order.
    lxw_workbook_options options = {};
    lxw_workbook* book = workbook_new_opt(file.TemporaryPath().c_str(), &options);
    if (!book) {
        error = "cannot start the workbook";
        return false;
    }
    lxw_doc_properties properties = {};
    properties.created = kWorkbookCreated;
    workbook_set_properties(book, &properties);
    const std::string name = XlsxSheetName(drawing.GetObjectName(handle).bytes());
    lxw_worksheet* ws = workbook_add_worksheet(book, name.c_str());
    if (!ws) {
        workbook_close(book);
        error = "cannot add the sheet";
        return false;
    }
    Formats formats(book, drawing, fonts);
    // A width of 0 means none was set, so the column keeps the spreadsheet's default.
    for (int32_t c = 1; c <= sheet->Columns(); ++c)
        if (sheet->ColumnWidths()[size_t(c - 1)] > 0)
            worksheet_set_column(ws, lxw_col_t(c - 1), lxw_col_t(c - 1), sheet->ColumnWidths()[size_t(c - 1)] * kCharactersPerWidthUnit, nullptr);
    // Excel's rows go up to about 409 points: a height of 300 would give 450 and is capped.
    for (int32_t r = 1; r <= sheet->Rows(); ++r)
        if (sheet->RowHeight(r) > 0)
            worksheet_set_row(ws, lxw_row_t(r - 1), std::min(409.0, sheet->RowHeight(r) * kPointsPerHeightUnit), nullptr);
    // Merges first: each lays blank cells over its range, which the cells below then fill.
    for (const WorksheetCellRange& m : sheet->Merges())
        worksheet_merge_range(ws, lxw_row_t(m.firstRow - 1), lxw_col_t(m.firstColumn - 1), lxw_row_t(m.lastRow - 1),
                              lxw_col_t(m.lastColumn - 1), "", formats.For(sheet->Cell(m.firstRow, m.firstColumn)));
    // An empty default cell covered by a merge writes nothing, so the blank laid by the merge
    // stays.
    for (int32_t r = 1; r <= sheet->Rows(); ++r)
        for (int32_t c = 1; c <= sheet->StoredColumns(r); ++c) {
            const SheetCell& cell = sheet->Cell(r, c);
            WriteCell(ws, *sheet, r, c, formats.For(cell));
        }
    // This is where the library writes the file. It also frees the workbook, its sheet and its
    // formats, even on an error, so none of them may be used below.
    const lxw_error result = workbook_close(book);
    if (result != LXW_NO_ERROR) {
        error = lxw_strerror(result);
        return false;
    }
    if (!file.Commit()) {
        error = file.Error();
        return false;
    }
    return true;
}

std::string CsvCellText(Worksheet& sheet, int32_t row, int32_t column)
{
    const SheetCell& cell = sheet.Cell(row, column);
    if (cell.content.empty())
        return {};
    const WorksheetValue v = sheet.Value(row, column);
    // Numbers leave before the apostrophe test, so -5 stays -5 while a text starting with a minus
    // sign gets the apostrophe.
    if (v.kind == WorksheetValue::kNumber)
        return NumberText(cell, v.number);
    std::string text = Utf8(v.text.bytes());
    // A spreadsheet program opening the file would take a text starting so for a formula.
    if (!text.empty() && std::string_view("=+-@\t\r").find(text[0]) != std::string_view::npos)
        text.insert(0, 1, '\'');
    return text;
}

bool ExportWorksheetCsv(HostDrawing& drawing, MCObjectHandle handle, const std::string& path, std::string& error)
{
    Worksheet* sheet = drawing.SheetOf(handle);
    if (!sheet) {
        error = "not a worksheet";
        return false;
    }
    sheet->Recalculate();
    // The used range: up to the last row and the last column that hold content.
    int32_t rows = 0, columns = 0;
    // Each row is searched from its right end down to the widest column found so far, so cells
    // that could not widen the range are not looked at again. Cells with formatting but no content
    // do not count.
    for (int32_t r = 1; r <= sheet->Rows(); ++r)
        for (int32_t c = sheet->StoredColumns(r); c > columns; --c)
            if (!sheet->Cell(r, c).content.empty()) {
                columns = c;
                break;
            }
    for (int32_t r = sheet->Rows(); r >= 1 && !rows; --r)
        for (int32_t c = 1; c <= sheet->StoredColumns(r) && !rows; ++c)
            if (!sheet->Cell(r, c).content.empty())
                rows = r;
    // A sheet without content has no rows to write here and gives an empty file.
    FileReplacement file(path, kReplaceLinkOptions);
    std::string line;
    // The loop also ends once the file is no longer open; the test after it then reports the
    // file's error.
    for (int32_t r = 1; r <= rows && file.IsOpen(); ++r) {
        line.clear();
        // Every line gets the same number of fields: cells past a row's stored ones read as empty.
        for (int32_t c = 1; c <= columns; ++c) {
            if (c > 1)
                line += ',';
            const std::string text = CsvCellText(*sheet, r, c);
            if (text.find_first_of(",\"\r\n") == std::string::npos) {
                line += text;
                continue;
            }
            // A text of 5" pipe, long is written as "5"" pipe, long".
            line += '"';
            for (char ch : text) {
                if (ch == '"')
                    line += '"';
                line += ch;
            }
            line += '"';
        }
        line += "\r\n";
        file.Write(line);
    }
    if (!file.IsOpen() || !file.Commit()) {
        error = file.Error();
        return false;
    }
    return true;
}

std::string ExportFileName(const std::string& sheetName)
{
    std::string name;
    for (char ch : sheetName) {
        const unsigned char c = static_cast<unsigned char>(ch);
        name += c < 0x20 || c == 0x7F || std::string("/\\:*?\"<>|").find(ch) != std::string::npos ? '_' : ch;
    }
    // Each pass turns one dot into "_", so the loop ends: "a...b" becomes "a_..b" and then
    // "a__.b".
    for (size_t at = name.find(".."); at != std::string::npos; at = name.find(".."))
        name[at] = '_';
    // A leading dot would hide the file on Unix systems, and a name of one dot would mean the
    // folder itself.
    if (!name.empty() && name.front() == '.')
        name.front() = '_';
    if (name.empty())
        name = "_";
    std::string utf8 = NameUtf8(name);
    if (utf8.size() > kMaxFileNameBytes) {
        // Steps back while the first byte to be dropped continues a character. If a two-byte
        // character sits at bytes 199 and 200, the cut moves to 199 and drops it whole.
        size_t cut = kMaxFileNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80)
            --cut;
        utf8.resize(cut);
    }
    return utf8;
}

// Adds to both lists without clearing them, and the answer looks at the whole of `errors`, so it
// must come in empty. A sheet or format that fails does not stop the rest.
bool ExportAllWorksheets(HostDrawing& drawing, const std::string& folder, const FontNames& fonts,
                         std::vector<std::string>& written, std::vector<std::string>& errors)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::set<std::string> used;
    for (MCObjectHandle h : drawing.GetWorksheets()) {
        const std::string base = ExportFileName(drawing.GetObjectName(h).bytes());
        std::string name = base;
        // Names are compared without ASCII case because many file systems treat Plan and plan as
        // one file. Sheets named Plan, plan and PLAN become "Plan", "plan (2)" and "PLAN (3)".
        auto folded = [](std::string s) {
            for (char& c : s)
                if (c >= 'A' && c <= 'Z')
                    c = char(c - 'A' + 'a');
            return s;
        };
        for (int n = 2; used.count(folded(name)); ++n)
            name = base + " (" + std::to_string(n) + ")";
        used.insert(folded(name));
        const std::filesystem::path stem = std::filesystem::path(folder) / name;
        for (const char* ext : {".xlsx", ".csv"}) {
            // The extension is appended, not replaced, so a sheet named v1.2 gives v1.2.xlsx.
            const std::string path = stem.string() + ext;
            std::string error;
            const bool ok = ext[1] == 'x' ? ExportWorksheetXlsx(drawing, h, path, fonts, error)
                                          : ExportWorksheetCsv(drawing, h, path, error);
            if (ok)
                written.push_back(path);
            else
                errors.push_back(path + ": " + error);
        }
    }
    return errors.empty();
}

}  // namespace hostdoc
