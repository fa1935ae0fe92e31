// Worksheet objects and their cells, rows and columns.

#include "host/document/HostDrawing.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "gpc/gpc.h"
#include "host/document/DrawingHelpers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>

namespace hostdoc {
// Refuses an empty name, one longer than kNameMax or one whose folded form is taken, and then
// answers null with nothing made. The object keeps the name as it was spelled while fData->names
// is keyed by the folded form, so both must be set together. The notice comes last, when the
// object is already indexed, linked and named.
MCObjectHandle HostDrawing::CreateWorksheetObject(const TXString& name)
{
    if (name.IsEmpty() || name.GetLength() > kNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kWorksheet);
    GiveResourceIndex(s);
    AppendMember(fData->resourceRoot, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::CreateWorksheet(const TXString& name, int32_t rows, int32_t columns)
{
    // Checked before anything is made, so a refused size leaves no object and no name behind. Zero
    // rows or columns pass, as do the limits themselves.
    if (rows < 0 || columns < 0 || rows > WorksheetLimits::kMaxRows || columns > WorksheetLimits::kMaxColumns)
        return nullptr;
    // The creation notice goes out inside this call, before the sized sheet is in place. A refused
    // name gives null, and there is then nothing to size.
    const MCObjectHandle h = CreateWorksheetObject(name);
    if (h)
        fData->objects[SlotOf(h)].cold().sheet.reset(std::make_unique<Worksheet>(rows, columns));
    return h;
}

// SlotOf answers 0 for a null, stale or foreign handle, so slot 0 is ruled out before the type is
// read. The sheet belongs to the object, so the pointer must not be kept beyond it.
Worksheet* HostDrawing::SheetOf(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (!s || fData->objects[s].type != ObjectType::kWorksheet)
        return nullptr;
    // A worksheet made without a size (CreateWorksheetObject) has no cells yet.
    return &fData->objects[s].cold().sheet.make();
}

// Takes a raw slot, so it makes the range and alive checks that SlotOf makes for handles. It asks
// get() and not make(): a worksheet without a sheet is answered with a shared empty one, and null
// means that the slot holds no live worksheet.
const Worksheet* HostDrawing::SheetOfSlot(uint32_t slot) const
{
    if (!slot || slot >= fData->objects.size() || !fData->objects[slot].alive || fData->objects[slot].type != ObjectType::kWorksheet)
        return nullptr;
    static const Worksheet kEmpty;
    const Worksheet* sheet = fData->objects[slot].cold().sheet.get();
    return sheet ? sheet : &kEmpty;
}

bool HostDrawing::InsertWorksheetRows(MCObjectHandle h, int32_t beforeRow, int32_t count)
{
    Worksheet* w = SheetOf(h);
    // False stands both for a handle that is no worksheet and for a change the sheet refuses; the
    // other setters that pass on the sheet's answer do the same.
    return w && w->InsertRows(beforeRow, count);
}

bool HostDrawing::SetWorksheetCell(MCObjectHandle h, int32_t row, int32_t column, const TXString& text)
{
    Worksheet* w = SheetOf(h);
    return w && w->SetContent(row, column, text.bytes());
}

void HostDrawing::ShowWorksheet(MCObjectHandle h, bool show)
{
    if (Worksheet* w = SheetOf(h))
        w->showRequest = show ? 1 : 0;
}

std::vector<MCObjectHandle> HostDrawing::GetWorksheets()
{
    std::vector<MCObjectHandle> out;
    // Walks the direct members of the resource root in list order, so a worksheet inside a nested
    // resource container is not listed.
    for (uint32_t s = fData->objects[fData->resourceRoot].first; s; s = fData->objects[s].next)
        if (fData->objects[s].type == ObjectType::kWorksheet)
            out.push_back(HandleOf(s));
    return out;
}

bool HostDrawing::GetWorksheetSize(MCObjectHandle h, int32_t& rows, int32_t& columns)
{
    // Zeroed first, so a caller that ignores the false answer reads an empty size and not its own
    // old values.
    rows = columns = 0;
    Worksheet* w = SheetOf(h);
    if (!w)
        return false;
    rows = w->Rows();
    columns = w->Columns();
    return true;
}

bool HostDrawing::SetWorksheetWindow(MCObjectHandle h, const WorksheetWindow& window)
{
    Worksheet* w = SheetOf(h);
    if (!w)
        return false;
    w->window = window;
    w->windowSet = true;
    return true;
}

// Leaves `window` as the caller had it when the handle is no worksheet. The windowSet mark is not
// consulted, so true does not mean that a window was ever set.
bool HostDrawing::GetWorksheetWindow(MCObjectHandle h, WorksheetWindow& window)
{
    Worksheet* w = SheetOf(h);
    if (!w)
        return false;
    window = w->window;
    return true;
}

bool HostDrawing::SetWorksheetRowHeight(MCObjectHandle h, int32_t first, int32_t last, int16_t height, bool s1, bool s2)
{
    Worksheet* w = SheetOf(h);
    return w && w->SetRowHeight(first, last, height, s1, s2);
}

int16_t HostDrawing::GetWorksheetRowHeight(MCObjectHandle h, int32_t row)
{
    Worksheet* w = SheetOf(h);
    return w ? w->RowHeight(row) : 0;
}

bool HostDrawing::SetWorksheetColumnWidth(MCObjectHandle h, int32_t first, int32_t last, int16_t width)
{
    Worksheet* w = SheetOf(h);
    return w && w->SetColumnWidth(first, last, width);
}

int16_t HostDrawing::GetWorksheetColumnWidth(MCObjectHandle h, int32_t column)
{
    Worksheet* w = SheetOf(h);
    return w ? w->ColumnWidth(column) : 0;
}

bool HostDrawing::SetWorksheetCellProperty(MCObjectHandle h, const WorksheetCellRange& range, const WorksheetCellProperty& p)
{
    Worksheet* w = SheetOf(h);
    return w && w->SetProperty(range, p);
}

bool HostDrawing::GetWorksheetCellProperty(MCObjectHandle h, int32_t row, int32_t column, WorksheetCellProperty& p)
{
    Worksheet* w = SheetOf(h);
    if (!w) {
        static const Worksheet kEmpty;
        // The caller's property still goes through an empty sheet, so it is treated as for a
        // worksheet without cells although the answer is false.
        kEmpty.GetProperty(row, column, p);
        return false;
    }
    return w->GetProperty(row, column, p);
}

bool HostDrawing::MergeWorksheetCells(MCObjectHandle h, const WorksheetCellRange& range)
{
    Worksheet* w = SheetOf(h);
    return w && w->Merge(range);
}

WorksheetCellRange HostDrawing::GetWorksheetMergedRange(MCObjectHandle h, int32_t row, int32_t column)
{
    Worksheet* w = SheetOf(h);
    return w ? w->MergedRange(row, column) : WorksheetCellRange{};
}

TXString HostDrawing::GetWorksheetCellFormula(MCObjectHandle h, int32_t row, int32_t column)
{
    Worksheet* w = SheetOf(h);
    // This is the cell's stored content as text; GetWorksheetCellValue asks the sheet for the
    // value instead.
    return w ? TXString(w->Cell(row, column).content) : TXString();
}

WorksheetValue HostDrawing::GetWorksheetCellValue(MCObjectHandle h, int32_t row, int32_t column)
{
    Worksheet* w = SheetOf(h);
    return w ? w->Value(row, column) : WorksheetValue{};
}

// ---------------------------------------------------------------------------------------------------
// Delete, duplicate, reset

}  // namespace hostdoc
