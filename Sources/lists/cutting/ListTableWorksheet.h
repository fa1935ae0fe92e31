#pragma once
// The worksheet writer and reader: a filled ListTable becomes a new worksheet of the document, and an
// existing worksheet (a list template) is read back into a table. Both work through the host's
// worksheet services only.

class ListTable;

// Writes the table as a new worksheet named the table's name (a worksheet of that name is replaced when
// the table asks for it; an object of another kind keeps its name). Answers false when the host makes
// no worksheet: the name belongs to another object, or is taken with replacing off, or the table is
// past the host's limits.
bool WriteListTableToWorksheet(const ListTable& table);

// Appends the rows of the worksheet named the table's name and takes over its settings, header, footer
// and column widths. Answers false, leaving the table as it was, when there is no such worksheet.
bool ReadWorksheetIntoListTable(ListTable& table);
