#pragma once
// Worksheets taken out of the drawing as .xlsx (libxlsxwriter: formats, merges, widths and formulas
// with their calculated values kept; literal texts as strings) and .csv (UTF-8, comma, RFC 4180 quoting, the values shown, over the
// used range: up to the last row and column holding content). Cell texts are in the host character set
// (Mac Roman), sheet names in the system set; both files hold UTF-8.
//
// Sizes: a column of width w (host units) is w / 7 characters wide; a row of height h (the host's row
// height, a text size in points) is h * 1.5 points high; a row or column without a set size keeps the
// spreadsheet's default.
//
// Files are named after the sheet: characters a file name cannot hold (separators, control characters,
// : * ? " < > |) become "_", ".." never stays, and a second sheet of one name gets " (2)". Every file is
// written beside its target and renamed over it only when complete.

#include <functional>
#include <string>
#include <vector>

#include "sdk/MCObjectHandle.h"

namespace hostdoc {

class HostDrawing;
class Worksheet;

// The host's font name of a font index; empty for an unknown index.
using FontNames = std::function<std::string(int16_t index)>;

bool ExportWorksheetXlsx(HostDrawing& drawing, MCObjectHandle sheet, const std::string& path,
                         const FontNames& fonts, std::string& error);
bool ExportWorksheetCsv(HostDrawing& drawing, MCObjectHandle sheet, const std::string& path, std::string& error);

// The file name (without extension, UTF-8) of a sheet name (an object name, system characters).
std::string ExportFileName(const std::string& sheetName);

// Every worksheet of the drawing, in the host's order, as <folder>/<name>.xlsx and .csv. Answers false
// when one could not be written (`errors` says which); `written` lists the files made.
bool ExportAllWorksheets(HostDrawing& drawing, const std::string& folder, const FontNames& fonts,
                         std::vector<std::string>& written, std::vector<std::string>& errors);

// The text a cell shows in a .csv file (UTF-8): formula results, numbers with the cell's decimals and
// no leader or trailer, texts as they are but for a leading apostrophe before one that starts with
// = + - @, a tab or a carriage return, which spreadsheet programs would read as a formula.
std::string CsvCellText(Worksheet& sheet, int32_t row, int32_t column);

}  // namespace hostdoc
