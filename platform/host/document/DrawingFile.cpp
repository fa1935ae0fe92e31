// Persistence of the headless host's drawing (one SQLite file) and its text dump.

#include <sqlite3.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>

#include "host/document/HostDrawing.h"
#include "sdk/FileReplacement.h"

namespace hostdoc {
namespace {

// Saves a drawing as an SQLite file, loads it back and prints it as text. NumberAll gives each
// saved object a file id by walking the trees from the three roots; saving and dumping share these
// ids, and loading turns file id k into slot k. WriteFile stores meta, class and object rows, with
// the properties packed by EncodeProps, and a checksum over them. Reader takes the rows in the
// same order and checks them before LoadDrawing hands the data over. An encoder and its decoder
// must change together.
constexpr const char* kFormatName = "LW drawing";
constexpr int kFormatVersion = 1;
constexpr int32_t kApplicationId = 0x4C574447;  // "LWDG"
// Machining records ("BEAR"): their component code (four letters, stored in the machine's order) and
// kind (big-endian), which the dump names so that a listing shows which drilling each record is.
constexpr uint32_t kMachiningRecordTag = 0x42454152;  // "BEAR"
// Both offsets count from the end of the data object's prefix, so the kind lies in payload bytes
// 62 and 63.
constexpr size_t kMachiningCodeOffset = 22;
constexpr size_t kMachiningKindOffset = 62;

// Objects in file order: the three roots, then depth first each one's auxiliary objects, members and
// plug-in path. The same order numbers the dump, so a saved and reloaded drawing dumps identically. The
// walk keeps its own stack: nesting is as deep as a drawing makes it.
struct Numbering {
    std::vector<uint32_t> order;      // file id - 1 -> slot
    std::vector<uint32_t> depth;      // file id - 1 -> nesting depth below its root
    std::vector<uint32_t> idOfSlot;   // slot -> file id (0: not saved)
    // With five objects under the first root, none under the second and two under the third, the
    // ends are 8, 8 and 10, since the roots themselves fill places 0 to 2.
    size_t treeEnd[3] = {0, 0, 0};    // end of each root's objects in `order`
};

// The path a plug-in object saves with it: alive, and held by that object alone.
uint32_t SavedPath(const DrawingData& d, uint32_t slot)
{
    const Object& x = d.objects[slot];
    if (x.type != ObjectType::kPluginObject || !x.ref || x.ref >= d.objects.size())
        return 0;
    // A path that also sits in a container is saved through that container; storing it as a path
    // too would give it two places, which CheckContainers refuses.
    return PathOwnerOf(d, x.ref) == slot && !d.objects[x.ref].parent && !d.objects[x.ref].owner ? x.ref : 0;
}

// Visits a slot's auxiliary objects, then its members, then its path, and goes down into each
// object before its next sibling. A root with auxiliary object A and members M1 and M2, where M1
// holds K, yields A, M1, K, M2. ReadObjects counts on this order: a container has a lower id than
// what it holds, and siblings keep their sequence.
void NumberTree(const DrawingData& d, uint32_t root, Numbering& n)
{
    const auto& o = d.objects;
    enum Phase : uint8_t { kAux, kMembers, kPath, kDone };
    struct Frame {
        uint32_t slot;
        uint32_t cursor;
        Phase phase;
    };
    std::vector<Frame> stack{{root, o[root].firstAux, kAux}};
    while (!stack.empty()) {
        Frame& f = stack.back();
        uint32_t next = 0;
        switch (f.phase) {
        case kAux:
        case kMembers:
            if (f.cursor) {
                next = f.cursor;
                // Moved on before the child is pushed: push_back may relocate the stack, and f
                // must not be used after that.
                f.cursor = o[next].next;
            } else if (f.phase == kAux) {
                f.phase = kMembers;
                f.cursor = o[f.slot].first;
            } else {
                f.phase = kPath;
            }
            break;
        case kPath:
            // Set first, so that the frame is popped when the walk comes back from the path.
            f.phase = kDone;
            next = SavedPath(d, f.slot);
            break;
        case kDone:
            stack.pop_back();
            break;
        }
        // Each object is written once, whatever reaches it twice.
        if (!next || n.idOfSlot[next])
            continue;
        n.order.push_back(next);
        // At this point the stack holds the root and the object's other ancestors, so a direct
        // child of a root gets depth 1.
        n.depth.push_back(uint32_t(stack.size()));
        n.idOfSlot[next] = uint32_t(n.order.size());
        stack.push_back({next, o[next].firstAux, kAux});
    }
}

// The file id an object's reference is saved as; 0 when what it refers to is not saved with it.
uint32_t SavedRef(const DrawingData& d, const Numbering& n, uint32_t slot)
{
    // Slots mean nothing in the file, so the reference is translated to a file id. Ids start at 1,
    // which leaves 0 for no reference.
    const Object& x = d.objects[slot];
    if (x.type == ObjectType::kPluginObject)
        return SavedPath(d, slot) ? n.idOfSlot[x.ref] : 0;
    return x.ref && x.ref < d.objects.size() && d.objects[x.ref].alive ? n.idOfSlot[x.ref] : 0;
}

// The three roots take ids 1, 2 and 3.
Numbering NumberAll(const DrawingData& d)
{
    Numbering n;
    n.idOfSlot.assign(d.objects.size(), 0);
    // All roots are numbered before a tree is walked. This fixes them at ids 1 to 3, where
    // ReadObjects looks for them, and keeps the walk from numbering one of them again.
    for (uint32_t root : {d.header, d.symbolRoot, d.resourceRoot}) {
        n.order.push_back(root);
        n.depth.push_back(0);
        n.idOfSlot[root] = uint32_t(n.order.size());
    }
    const uint32_t roots[3] = {d.header, d.symbolRoot, d.resourceRoot};
    for (size_t i = 0; i < 3; ++i) {
        NumberTree(d, roots[i], n);
        n.treeEnd[i] = n.order.size();
    }
    return n;
}

// Little-endian encoding of an object's properties.
class Out {
public:
    std::string bytes;
    // Appends the value's bytes as they lie in memory, so T has to be a plain type without
    // padding, and its width is part of the format.
    template <class T> void pod(const T& v) { bytes.append(reinterpret_cast<const char*>(&v), sizeof v); }
    // Four bytes of length and then the text without a terminator, so zero bytes inside a text
    // survive.
    void str(const std::string& s) { pod(uint32_t(s.size())); bytes += s; }
};

// Reads what Out wrote and remembers a failure instead of reporting it at each step. A read past
// the end yields a zero value and sets fBad for good, so a decoder can run on through its fields
// and ask ok or good once. The memory is borrowed and must outlive the reader.
class In {
public:
    In(const void* p, size_t n) : fP(static_cast<const char*>(p)), fEnd(fP + n) {}
    template <class T> T pod()
    {
        T v{};
        // Compares with the bytes that remain; computing fP + sizeof v first could form a pointer
        // past the end of the buffer.
        if (size_t(fEnd - fP) < sizeof v) { fBad = true; return v; }
        std::memcpy(&v, fP, sizeof v);
        fP += sizeof v;
        return v;
    }
    std::string str()
    {
        const uint32_t n = pod<uint32_t>();
        if (fBad || size_t(fEnd - fP) < n) { fBad = true; return {}; }
        std::string s(fP, n);
        fP += n;
        return s;
    }
    // Reads the number of entries that follow and refuses one that the remaining bytes cannot
    // hold. With 100 bytes left and at least 34 to an entry, 2 passes and 3 does not. Loops and
    // reserve calls are thereby bounded by the size of the data. A reader that has failed gets 0.
    uint32_t count(size_t minItemBytes)
    {
        const uint32_t n = pod<uint32_t>();
        if (minItemBytes && n > size_t(fEnd - fP) / minItemBytes)
            fBad = true;
        return fBad ? 0 : n;
    }
    void skip(size_t n)
    {
        if (size_t(fEnd - fP) < n) { fBad = true; return; }
        fP += n;
    }
    // Asks for more than good does: all bytes must have been used, so leftovers after the last
    // section count as an error.
    bool ok() const { return !fBad && fP == fEnd; }
    bool good() const { return !fBad; }

private:
    const char* fP;
    const char* fEnd;
    bool fBad = false;
};

// Sections of an object's properties; only those that differ from a fresh object are stored.
enum Section : uint16_t {
    kAttributes = 1 << 0,
    kMatrix = 1 << 1,
    kTextures = 1 << 2,
    kVariables = 1 << 3,
    kVertices = 1 << 4,
    kShape = 1 << 5,
    kExtrusion = 1 << 6,
    kPoint = 1 << 7,
    kText = 1 << 8,
    kReferences = 1 << 9,
    kValues = 1 << 10,
    kFields = 1 << 11,
    kLayerAndSolid = 1 << 12,
    kChoiceTexts = 1 << 13,  // display texts of popup choices
    kWorksheet = 1 << 14,    // cells, rows, columns, merges, window and show request
    kVertexFlags = 1 << 15,  // per-vertex flags, one byte a vertex, when any is set
    // All sixteen bits of the uint16_t that leads the properties are taken. One more section needs
    // a wider field, which readers of this layout would misread.
    kKnownSections = 0xFFFF,
};

// A stored double differs from a fresh object's +0 in any bit: -0 and NaN are kept too.
bool Stored(double v) { return std::bit_cast<uint64_t>(v) != 0; }

// A worksheet: its size, window and show request, the rows and columns given a size, the merges, then
// every cell that differs from the default cell.
void EncodeSheet(const Worksheet& sheet, Out& w)
{
    // DecodeSheet and SheetNeed both follow this layout field by field, so the three must change
    // together.
    w.pod(sheet.Rows()); w.pod(sheet.Columns());
    w.pod(uint8_t(sheet.windowSet));
    w.pod(sheet.window.left); w.pod(sheet.window.top); w.pod(sheet.window.right); w.pod(sheet.window.bottom);
    w.pod(sheet.showRequest);
    std::vector<int32_t> rows;
    // Rows count from 1. A row is listed when its height or its switches differ from the default,
    // so switches set on a row of normal height are kept too.
    for (int32_t r = 1; r <= sheet.UsedRows(); ++r)
        if (sheet.RowHeight(r) != Worksheet::kDefaultRowHeight || sheet.RowSwitches(r))
            rows.push_back(r);
    w.pod(uint32_t(rows.size()));
    for (int32_t r : rows) { w.pod(r); w.pod(sheet.RowHeight(r)); w.pod(sheet.RowSwitches(r)); }
    std::vector<int32_t> columns;
    // Columns count from 1 but their widths lie from index 0; a width of 0 stands for a column
    // that was given none.
    for (int32_t c = 1; c <= sheet.Columns(); ++c)
        if (sheet.ColumnWidths()[size_t(c - 1)])
            columns.push_back(c);
    w.pod(uint32_t(columns.size()));
    for (int32_t c : columns) { w.pod(c); w.pod(sheet.ColumnWidths()[size_t(c - 1)]); }
    const std::vector<WorksheetCellRange> merges = sheet.Merges();
    w.pod(uint32_t(merges.size()));
    for (const WorksheetCellRange& m : merges) { w.pod(m.firstRow); w.pod(m.firstColumn); w.pod(m.lastRow); w.pod(m.lastColumn); }
    static const SheetCell kDefault;
    // The cells go to a buffer of their own, because their count is known only after the loop and
    // has to stand before them.
    Out cells;
    uint32_t count = 0;
    for (int32_t r = 1; r <= sheet.UsedRows(); ++r)
        for (int32_t c = 1; c <= sheet.StoredColumns(r); ++c) {
            const SheetCell& x = sheet.Cell(r, c);
            if (&x == &kDefault || x.SameAs(kDefault))
                continue;
            ++count;
            cells.pod(r); cells.pod(c);
            cells.str(x.content); cells.str(x.leader); cells.str(x.trailer);
            cells.pod(x.borders); cells.pod(x.wrap);
            // Thirteen values of two bytes. With row and column, three text lengths, borders and
            // wrap, a cell takes at least 8 + 12 + 2 + 26 = 48 bytes, the figure both readers pass
            // to count.
            for (int16_t v : {x.font, x.size, x.style, x.numberStyle, x.accuracy, x.alignment, x.verticalAlignment,
                              x.fillStyle, x.background, x.foreground, x.pattern, x.angle, x.textColor})
                cells.pod(v);
        }
    w.pod(count);
    w.bytes += cells.bytes;
}

// The memory the worksheets of one drawing may take as they are read. A sheet's declared size costs
// nothing; its rows and cells are made as its entries use them, and an entry far down or right makes
// every row or cell before it. So the entries of each sheet are measured before the sheet is made, and
// a small file cannot make the reader allocate without end.
struct SheetBudget {
    // 256 MiB for all worksheets of a drawing together, since the Reader keeps a single budget.
    static constexpr uint64_t kLimit = uint64_t(256) << 20;
    // What a row costs before it has a cell: its vector, a two-byte value and a one-byte value.
    static constexpr uint64_t kRowBytes = sizeof(std::vector<SheetCell>) + sizeof(int16_t) + sizeof(uint8_t);
    uint64_t used = 0;
    bool exceeded = false;

    bool Take(uint64_t bytes)
    {
        // used never exceeds kLimit, so the subtraction cannot wrap, whereas used + bytes could.
        // The assignment inside the return sets exceeded and yields false; ReadObject looks at the
        // flag to name the cause.
        if (bytes > kLimit - used)
            return !(exceeded = true);
        used += bytes;
        return true;
    }
};

// What the entries after a sheet's size make: the rows up to the last one given a height or a cell, and
// each row's cells up to its last one (exact for the row order a save writes, more for any other).
uint64_t SheetNeed(In r, int32_t rows, int32_t columns)
{
    // r is a copy of the caller's reader, so measuring leaves the caller at the same position,
    // ready to read the entries for real.
    r.skip(1 + 16 + 1);  // window and show request
    int64_t lastRow = 0;
    // Seven bytes an entry: four for the row, two for the height and one for the switches, of
    // which only the row matters here.
    for (uint32_t i = 0, k = r.count(7); i < k && r.good(); ++i) {
        lastRow = std::max<int64_t>(lastRow, r.pod<int32_t>());
        r.skip(3);
    }
    // Column widths and merges add no rows or cells, so these two lists are passed over.
    r.skip(size_t(r.count(6)) * 6);
    r.skip(size_t(r.count(16)) * 16);
    uint64_t cells = 0;
    int64_t row = 0, column = 0;
    for (uint32_t i = 0, k = r.count(48); i < k && r.good(); ++i) {
        // The column is clamped before it is summed, so neither a negative nor a huge one distorts
        // the total.
        const int64_t at = r.pod<int32_t>(), c = std::clamp<int64_t>(r.pod<int32_t>(), 0, columns);
        // A cell in row 2, column 3 adds 3 and one in column 5 of that row adds 2 more; a cell in
        // row 4, column 1 then adds 1, which makes 6. A row that is left and entered again is
        // counted anew, so the estimate errs on the high side.
        cells += uint64_t(std::max<int64_t>(0, at == row ? c - column : c));
        column = at == row ? std::max(column, c) : c;
        row = at;
        lastRow = std::max(lastRow, at);
        for (int text = 0; text < 3; ++text)
            r.skip(r.pod<uint32_t>());
        r.skip(2 + 13 * 2);
    }
    // Entries outside the sheet are refused when they are read.
    return uint64_t(columns) * sizeof(int16_t) + uint64_t(std::clamp<int64_t>(lastRow, 0, rows)) * SheetBudget::kRowBytes +
           cells * sizeof(SheetCell);
}

// Rebuilds a sheet from what EncodeSheet wrote. A sheet beyond the limits or the budget is refused
// before a Worksheet is made. When the sheet itself turns down a row, column, merge or cell, the
// read ends with false and the caller drops the whole drawing.
bool DecodeSheet(In& r, WorksheetPtr& out, SheetBudget& budget)
{
    const int32_t rows = r.pod<int32_t>(), columns = r.pod<int32_t>();
    // good is asked first: after a failed read a size would be 0 and look like that of an empty
    // sheet.
    if (!r.good() || rows < 0 || columns < 0 || rows > WorksheetLimits::kMaxRows || columns > WorksheetLimits::kMaxColumns)
        return false;
    if (!budget.Take(SheetNeed(r, rows, columns)))
        return false;
    auto sheet = std::make_unique<Worksheet>(rows, columns);
    sheet->windowSet = r.pod<uint8_t>() != 0;
    sheet->window.left = r.pod<int32_t>(); sheet->window.top = r.pod<int32_t>();
    sheet->window.right = r.pod<int32_t>(); sheet->window.bottom = r.pod<int32_t>();
    sheet->showRequest = r.pod<int8_t>();
    for (uint32_t i = 0, k = r.count(7); i < k && r.good(); ++i) {
        const int32_t row = r.pod<int32_t>();
        const int16_t height = r.pod<int16_t>();
        const uint8_t switches = r.pod<uint8_t>();
        // The switches byte is split into its two lowest bits, which are passed as separate flags.
        if (!sheet->SetRowHeight(row, row, height, switches & 1, switches & 2))
            return false;
    }
    for (uint32_t i = 0, k = r.count(6); i < k && r.good(); ++i) {
        const int32_t column = r.pod<int32_t>();
        const int16_t width = r.pod<int16_t>();
        // A save lists just the columns that have a width, so a 0 here cannot come from one.
        if (!width || !sheet->SetColumnWidth(column, column, width))
            return false;
    }
    for (uint32_t i = 0, k = r.count(16); i < k && r.good(); ++i) {
        WorksheetCellRange m;
        m.firstRow = r.pod<int32_t>(); m.firstColumn = r.pod<int32_t>();
        m.lastRow = r.pod<int32_t>(); m.lastColumn = r.pod<int32_t>();
        if (!sheet->Merge(m))
            return false;
    }
    for (uint32_t i = 0, k = r.count(48); i < k && r.good(); ++i) {
        const int32_t row = r.pod<int32_t>(), column = r.pod<int32_t>();
        // Making this cell may also make those before it in the row; that is the memory SheetNeed
        // has already counted.
        SheetCell* x = sheet->MutableCell(row, column);
        if (!x)
            return false;
        x->content = r.str(); x->leader = r.str(); x->trailer = r.str();
        x->borders = r.pod<uint8_t>(); x->wrap = r.pod<uint8_t>();
        for (int16_t* v : {&x->font, &x->size, &x->style, &x->numberStyle, &x->accuracy, &x->alignment,
                           &x->verticalAlignment, &x->fillStyle, &x->background, &x->foreground, &x->pattern,
                           &x->angle, &x->textColor})
            *v = r.pod<int16_t>();
    }
    out.reset(std::move(sheet));
    return r.good();
}

// Packs one object's properties behind a 16-bit mask of the sections present. Sections carry
// neither length nor marker, so they must be written in exactly the order in which DecodeProps
// reads them. The parameter ref is the reference as a file id from SavedRef; x.ref is a slot and
// must not be written.
std::string EncodeProps(const Object& x, uint32_t ref)
{
    uint16_t sections = 0;
    // These tests compare with the values of a fresh object, because that is what a loaded object
    // keeps when a section is missing. For fill that value is 1, not 0.
    if (x.classIndex || x.colors != ObjectColors() || x.fill != 1 || x.byClass || x.selected) sections |= kAttributes;
    if (!x.matrix.IsIdentity()) sections |= kMatrix;
    if (!x.cold().textures.empty()) sections |= kTextures;
    if (!x.cold().vars.empty()) sections |= kVariables;
    if (!x.verts.empty() || x.closed) sections |= kVertices;
    // One value in use stores all six, as a section is written whole.
    if (Stored(x.a[0]) || Stored(x.a[1]) || Stored(x.a[2]) || Stored(x.a[3]) || Stored(x.start) || Stored(x.sweep))
        sections |= kShape;
    if (Stored(x.bottom) || Stored(x.top)) sections |= kExtrusion;
    if (Stored(x.point.x) || Stored(x.point.y) || Stored(x.point.z)) sections |= kPoint;
    if (!x.cold().text.empty()) sections |= kText;
    if (x.tag || ref || x.index) sections |= kReferences;
    if (!x.cold().values.empty()) sections |= kValues;
    if (!x.cold().fields.empty() || x.cold().parametric) sections |= kFields;
    if (x.cold().viewCode || Stored(x.cold().rotation) || x.cold().operation) sections |= kLayerAndSolid;
    // This bit implies kFields, since only an existing field can have choice texts; the reader
    // needs those fields made before it gets to the texts.
    for (const FieldDef& f : x.cold().fields)
        if (!f.choiceTexts.empty()) sections |= kChoiceTexts;
    // The sheet of any other kind of object is left out, as the reader would refuse it.
    if (x.type == ObjectType::kWorksheet && x.cold().sheet) sections |= kWorksheet;
    // Implies kVertices: the flags are stored without a count, one for each vertex already read.
    if (std::any_of(x.verts.begin(), x.verts.end(), [](const Vertex& v) { return v.flag; })) sections |= kVertexFlags;
    Out w;
    w.pod(sections);
    if (sections & kAttributes) {
        w.pod(x.classIndex);
        w.pod(x.colors.penFore); w.pod(x.colors.penBack); w.pod(x.colors.fillFore); w.pod(x.colors.fillBack);
        w.pod(x.fill);
        w.pod(x.byClass);
        w.pod(uint8_t(x.selected));
    }
    if (sections & kMatrix)
        for (double v : x.matrix.v) w.pod(v);
    if (sections & kTextures) {
        w.pod(uint32_t(x.cold().textures.size()));
        for (auto& [part, idx] : x.cold().textures) { w.pod(part); w.pod(idx); }
    }
    if (sections & kVariables) {
        w.pod(uint32_t(x.cold().vars.size()));
        for (auto& [sel, v] : x.cold().vars) {
            // With an empty text a variable takes 2 + 2 + 1 + 4 + 8 + 4 = 21 bytes, the smallest
            // entry; DecodeProps passes this figure to count.
            w.pod(sel); w.pod(int16_t(v.kind)); w.pod(uint8_t(v.boolValue)); w.pod(v.longValue); w.pod(v.realValue);
            w.str(v.text.bytes());
            // Only point variables carry a point, so drawings without them read as before.
            if (v.kind == ObjectVariable::kPoint) { w.pod(v.pointValue.x); w.pod(v.pointValue.y); }
        }
    }
    if (sections & kVertices) {
        w.pod(uint8_t(x.closed));
        w.pod(uint32_t(x.verts.size()));
        for (const Vertex& v : x.verts) { w.pod(v.x); w.pod(v.y); w.pod(v.z); w.pod(v.type); w.pod(v.radius); }
    }
    if (sections & kShape) {
        for (double v : x.a) w.pod(v);
        w.pod(x.start); w.pod(x.sweep);
    }
    if (sections & kExtrusion) { w.pod(x.bottom); w.pod(x.top); }
    if (sections & kPoint) { w.pod(x.point.x); w.pod(x.point.y); w.pod(x.point.z); }
    if (sections & kText) w.str(x.cold().text);
    if (sections & kReferences) { w.pod(x.tag); w.pod(ref); w.pod(x.index); }
    if (sections & kValues) {
        w.pod(uint32_t(x.cold().values.size()));
        for (const std::string& v : x.cold().values) w.str(v);
    }
    if (sections & kFields) {
        w.pod(uint8_t(x.cold().parametric));
        w.pod(uint32_t(x.cold().fields.size()));
        for (const FieldDef& f : x.cold().fields) {
            w.str(f.name); w.pod(f.type); w.str(f.defaultValue);
            w.pod(uint32_t(f.choices.size()));
            for (const std::string& c : f.choices) w.str(c);
        }
    }
    if (sections & kLayerAndSolid) { w.pod(x.cold().viewCode); w.pod(x.cold().rotation); w.pod(x.cold().operation); }
    if (sections & kChoiceTexts)
        for (const FieldDef& f : x.cold().fields) {
            // One list for each field, in field order; the number of fields is not repeated.
            w.pod(uint32_t(f.choiceTexts.size()));
            for (const std::string& c : f.choiceTexts) w.str(c);
        }
    if (sections & kWorksheet) EncodeSheet(*x.cold().sheet.get(), w);
    if (sections & kVertexFlags)
        for (const Vertex& v : x.verts) w.pod(uint8_t(v.flag));
    return w.bytes;
}

// Fills a fresh object from the packed bytes. x.type must be set beforehand, as the worksheet
// section is checked against it. The loops run without asking the reader, because count has
// bounded them and the final ok catches a short read. On false the object is left half filled and
// has to be discarded.
bool DecodeProps(Object& x, const void* p, size_t n, SheetBudget& budget)
{
    In r(p, n);
    const uint16_t sections = r.pod<uint16_t>();
    if (sections & ~kKnownSections)
        return false;
    if (sections & kAttributes) {
        x.classIndex = r.pod<int32_t>();
        x.colors.penFore = r.pod<uint16_t>(); x.colors.penBack = r.pod<uint16_t>();
        x.colors.fillFore = r.pod<uint16_t>(); x.colors.fillBack = r.pod<uint16_t>();
        x.fill = r.pod<int16_t>();
        x.byClass = r.pod<uint8_t>();
        x.selected = r.pod<uint8_t>() != 0;
    }
    if (sections & kMatrix)
        for (double& v : x.matrix.v) v = r.pod<double>();
    if (sections & kTextures)
        for (uint32_t i = 0, k = r.count(6); i < k; ++i) {
            const int16_t part = r.pod<int16_t>();
            x.cold().textures[part] = r.pod<int32_t>();
        }
    if (sections & kVariables)
        for (uint32_t i = 0, k = r.count(21); i < k; ++i) {
            const int16_t sel = r.pod<int16_t>();
            ObjectVariable v;
            v.kind = ObjectVariable::Kind(r.pod<int16_t>());
            v.boolValue = r.pod<uint8_t>() != 0;
            v.longValue = r.pod<int32_t>();
            v.realValue = r.pod<double>();
            v.text = TXString(r.str());
            if (v.kind == ObjectVariable::kPoint) {
                // Read in a statement of its own: the order in which call arguments are evaluated
                // is not fixed, so y could otherwise be read before x.
                const double px = r.pod<double>();
                v.pointValue = WorldPt(px, r.pod<double>());
            }
            x.cold().vars[sel] = v;
        }
    if (sections & kVertices) {
        x.closed = r.pod<uint8_t>() != 0;
        // 34 bytes a vertex: three doubles, a two-byte type and a double radius. The bound keeps
        // the reserve below in proportion to the data.
        const uint32_t k = r.count(34);
        x.verts.reserve(k);
        for (uint32_t i = 0; i < k; ++i) {
            Vertex v;
            v.x = r.pod<double>(); v.y = r.pod<double>(); v.z = r.pod<double>();
            v.type = r.pod<int16_t>(); v.radius = r.pod<double>();
            x.verts.push_back(v);
        }
    }
    if (sections & kShape) {
        for (double& v : x.a) v = r.pod<double>();
        x.start = r.pod<double>(); x.sweep = r.pod<double>();
    }
    if (sections & kExtrusion) { x.bottom = r.pod<double>(); x.top = r.pod<double>(); }
    if (sections & kPoint) { x.point.x = r.pod<double>(); x.point.y = r.pod<double>(); x.point.z = r.pod<double>(); }
    if (sections & kText) x.cold().text = r.str();
    // The reference arrives as a file id and is kept unchanged, since ids and slots agree after
    // loading. It may still hold any number here; CheckReferences tests it once all objects have
    // been read.
    if (sections & kReferences) { x.tag = r.pod<uint32_t>(); x.ref = r.pod<uint32_t>(); x.index = r.pod<int32_t>(); }
    if (sections & kValues)
        for (uint32_t i = 0, k = r.count(4); i < k; ++i)
            x.cold().values.push_back(r.str());
    if (sections & kFields) {
        x.cold().parametric = r.pod<uint8_t>() != 0;
        // A field takes at least 14 bytes: two text lengths, the two-byte type and the number of
        // choices.
        for (uint32_t i = 0, k = r.count(14); i < k; ++i) {
            FieldDef f;
            f.name = r.str(); f.type = r.pod<int16_t>(); f.defaultValue = r.str();
            for (uint32_t j = 0, c = r.count(4); j < c; ++j)
                f.choices.push_back(r.str());
            x.cold().fields.push_back(std::move(f));
        }
    }
    if (sections & kLayerAndSolid) { x.cold().viewCode = r.pod<int16_t>(); x.cold().rotation = r.pod<double>(); x.cold().operation = r.pod<int16_t>(); }
    if (sections & kChoiceTexts)
        for (FieldDef& f : x.cold().fields)
            for (uint32_t j = 0, c = r.count(4); j < c; ++j)
                f.choiceTexts.push_back(r.str());
    if (sections & kWorksheet) {
        // The type is asked first, so a worksheet section on another kind of object is refused
        // without making a sheet.
        if (x.type != ObjectType::kWorksheet || !DecodeSheet(r, x.cold().sheet, budget))
            return false;
    }
    if (sections & kVertexFlags)
        for (Vertex& v : x.verts) v.flag = r.pod<uint8_t>() != 0;
    // Bytes left over mean that the data does not follow this layout, even if each single read
    // succeeded.
    return r.ok();
}

// The checksum a save stores beside the drawing's rows (meta key "checksum"): the CRC-32 of every row
// but its own, in a fixed order (meta by key, classes by index, objects by id), each column with its
// length, so a changed byte, a moved value or a missing row changes it. It finds damage, not intent.
constexpr const char* kChecksumKey = "checksum";

// Sums the rows while they are written and again while they are read. Both sides must feed the
// same values in the same order, or an intact file would be refused. Hex gives the sum of
// everything fed so far, so it is asked for after the last row.
class RowChecksum {
public:
    // The letter marks where a table begins, so the same row sums differently when it stands in
    // the neighbouring table.
    void Table(char name) { Bytes(&name, 1); }
    void Int(int64_t v) { Bytes(&v, sizeof v); }
    // A NULL column counts apart from an empty one.
    void Column(const void* p, size_t n, bool null = false)
    {
        // The length goes in front of the bytes: without it the columns ab and c would sum like a
        // and bc. UINT64_MAX marks NULL, a length that no real column reaches.
        const uint64_t length = null ? UINT64_MAX : n;
        Bytes(&length, sizeof length);
        Bytes(p, n);
    }
    void Text(const std::string& s) { Column(s.data(), s.size()); }
    std::string Hex()
    {
        Flush();
        char b[16];
        std::snprintf(b, sizeof b, "%08lx", fCrc);
        return b;
    }

private:
    // The columns are gathered and summed in large blocks: one CRC call per column and length would
    // cost more than the reading itself. The sum is that of the bytes in order either way.
    static constexpr size_t kBlock = size_t(1) << 16;
    void Bytes(const void* p, size_t n)
    {
        // Large input goes straight to the CRC, but the pending bytes come before it in the stream
        // and must be summed first.
        if (n >= kBlock) {
            Flush();
            fCrc = crc32_z(fCrc, static_cast<const Bytef*>(p), n);
            return;
        }
        // With 65000 bytes pending, 1000 more would pass 65536; the pending ones are summed and
        // the 1000 begin a new block.
        if (fPending.size() + n > kBlock)
            Flush();
        fPending.append(static_cast<const char*>(p), n);
    }
    void Flush()
    {
        if (!fPending.empty())
            fCrc = crc32_z(fCrc, reinterpret_cast<const Bytef*>(fPending.data()), fPending.size());
        fPending.clear();
    }
    // Called with a null buffer, crc32_z returns the starting value of the sum.
    uLong fCrc = crc32_z(0, nullptr, 0);
    std::string fPending;
};

// Owns the connection and closes it on each way out of the scope. WriteFile closes it by itself on
// success and then sets db to null, so that the destructor does not close it again.
struct Db {
    sqlite3* db = nullptr;
    ~Db() { if (db) sqlite3_close(db); }
    bool exec(const char* sql, std::string& error)
    {
        char* msg = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &msg) == SQLITE_OK)
            return true;
        // SQLite allocates the message, so its text is copied before it is freed; sqlite3_free
        // accepts null.
        error = msg ? msg : sqlite3_errmsg(db);
        sqlite3_free(msg);
        return false;
    }
};

// Finalizes its statement at the end of the scope. A Stmt declared after the Db it uses is
// destroyed before it, which matters because sqlite3_close refuses a connection that still has
// open statements.
struct Stmt {
    sqlite3_stmt* st = nullptr;
    ~Stmt() { if (st) sqlite3_finalize(st); }
};

// How long a save waits for a lock another process holds on its temporary file.
constexpr int kSaveLockWaitMilliseconds = 10000;

// Writes the drawing to a new SQLite file: settings, tables, meta, classes, objects and at last
// the checksum, with all rows in one transaction. The tables are created unconditionally, so a
// file that already has them makes the save fail. On false, error holds the reason and a partial
// file may remain, which the caller abandons.
bool WriteFile(const DrawingData& d, const std::string& path, std::string& error)
{
    Db db;
    if (sqlite3_open_v2(path.c_str(), &db.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        // Even a failed open usually yields a handle, which carries the message and needs closing;
        // without one there is only the general text.
        error = db.db ? sqlite3_errmsg(db.db) : "cannot open";
        return false;
    }
    // Another process that reads the folder may hold the new file a moment: wait for it rather than fail.
    sqlite3_busy_timeout(db.db, kSaveLockWaitMilliseconds);
    // The file is a fresh temporary one: durability comes from the sync and rename afterwards.
    if (!db.exec("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;", error))
        return false;
    const std::string appId = "PRAGMA application_id=" + std::to_string(kApplicationId) + ";";
    if (!db.exec(appId.c_str(), error) ||
        !db.exec("BEGIN;"
                 "CREATE TABLE meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
                 "CREATE TABLE classes(idx INTEGER PRIMARY KEY, name BLOB NOT NULL);"
                 "CREATE TABLE objects(id INTEGER PRIMARY KEY, type INTEGER NOT NULL, parent INTEGER NOT NULL,"
                 " owner INTEGER NOT NULL, name BLOB NOT NULL, props BLOB NOT NULL, data BLOB);",
                 error))
        return false;
    // Numbered afresh for each save, so slots that were freed by deletion leave no gaps in the
    // ids.
    const Numbering n = NumberAll(d);
    RowChecksum sum;
    // Stays open beyond the block below, as the checksum row is inserted with it after all the
    // others.
    Stmt metaRow;
    {
        Stmt& st = metaRow;
        if (sqlite3_prepare_v2(db.db, "INSERT INTO meta VALUES(?,?)", -1, &st.st, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db.db);
            return false;
        }
        // The map sorts the keys, activeClass first and version last. ReadHeader sums them from a
        // map as well, so the order in which the query returns them does not matter. The active
        // layer is stored as a file id, 0 if it has none.
        const std::map<std::string, std::string> meta = {
            {"format", kFormatName},
            {"version", std::to_string(kFormatVersion)},
            {"activeLayer", std::to_string(d.activeLayer < n.idOfSlot.size() ? n.idOfSlot[d.activeLayer] : 0)},
            {"activeClass", std::to_string(d.activeClass)},
            {"resourceCount", std::to_string(d.resources.size())},
        };
        sum.Table('m');
        for (auto& [k, v] : meta) {
            sum.Text(k);
            sum.Text(v);
            sqlite3_bind_text(st.st, 1, k.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st.st, 2, v.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st.st) != SQLITE_DONE) { error = sqlite3_errmsg(db.db); return false; }
            // A statement that has been stepped must be reset before new values can be bound to
            // it.
            sqlite3_reset(st.st);
        }
    }
    {
        Stmt st;
        if (sqlite3_prepare_v2(db.db, "INSERT INTO classes VALUES(?,?)", -1, &st.st, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db.db);
            return false;
        }
        sum.Table('c');
        for (size_t i = 0; i < d.classes.size(); ++i) {
            sum.Int(int64_t(i));
            sum.Text(d.classes[i]);
            sqlite3_bind_int64(st.st, 1, int64_t(i));
            // SQLITE_STATIC makes no copy, so the bytes must stay in place until sqlite3_step has
            // run. The data pointer of an empty string is not null, so an empty name becomes an
            // empty blob and meets NOT NULL.
            sqlite3_bind_blob(st.st, 2, d.classes[i].data(), int(d.classes[i].size()), SQLITE_STATIC);
            if (sqlite3_step(st.st) != SQLITE_DONE) { error = sqlite3_errmsg(db.db); return false; }
            sqlite3_reset(st.st);
        }
    }
    {
    Stmt st;
    if (sqlite3_prepare_v2(db.db, "INSERT INTO objects VALUES(?,?,?,?,?,?,?)", -1, &st.st, nullptr) != SQLITE_OK) {
        error = sqlite3_errmsg(db.db);
        return false;
    }
    const auto& o = d.objects;
    sum.Table('o');
    for (size_t i = 0; i < n.order.size(); ++i) {
        const Object& x = o[n.order[i]];
        // A named variable and not a temporary, because SQLITE_STATIC below needs the bytes to
        // live until the row is stepped.
        const std::string props = EncodeProps(x, SavedRef(d, n, n.order[i]));
        // Containers are written as file ids too, 0 for none; the reader refuses a row that has
        // both.
        const int64_t parent = x.parent ? n.idOfSlot[x.parent] : 0, owner = x.owner ? n.idOfSlot[x.owner] : 0;
        const bool data = x.type == ObjectType::kDataObject;
        sum.Int(int64_t(i + 1)); sum.Int(x.type); sum.Int(parent); sum.Int(owner);
        sum.Text(x.name); sum.Text(props);
        // Follows the same choice as the binding below: an object without data is summed as NULL
        // and stored as NULL, which is how ReadObjects will see it.
        sum.Column(x.bytes.data(), data ? x.bytes.size() : 0, !data);
        sqlite3_bind_int64(st.st, 1, int64_t(i + 1));
        sqlite3_bind_int(st.st, 2, x.type);
        sqlite3_bind_int64(st.st, 3, parent);
        sqlite3_bind_int64(st.st, 4, owner);
        sqlite3_bind_blob(st.st, 5, x.name.data(), int(x.name.size()), SQLITE_STATIC);
        sqlite3_bind_blob(st.st, 6, props.data(), int(props.size()), SQLITE_STATIC);
        // Bindings survive sqlite3_reset. Without the explicit NULL, an object that comes after a
        // data object would be stored with that object's bytes.
        if (data)
            sqlite3_bind_blob(st.st, 7, x.bytes.data(), int(x.bytes.size()), SQLITE_STATIC);
        else
            sqlite3_bind_null(st.st, 7);
        if (sqlite3_step(st.st) != SQLITE_DONE) { error = sqlite3_errmsg(db.db); return false; }
        sqlite3_reset(st.st);
    }
    }
    // The checksum of the rows above, in the same transaction.
    const std::string checksum = sum.Hex();
    // This row is not part of the sum it carries; ReadHeader leaves the same key out.
    sqlite3_bind_text(metaRow.st, 1, kChecksumKey, -1, SQLITE_STATIC);
    sqlite3_bind_text(metaRow.st, 2, checksum.c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(metaRow.st) != SQLITE_DONE) { error = sqlite3_errmsg(db.db); return false; }
    // Finalized by hand, because the close below fails while a statement is open. Setting it to
    // null keeps the destructor from finalizing it a second time.
    sqlite3_finalize(metaRow.st);
    metaRow.st = nullptr;
    if (!db.exec("COMMIT;", error))
        return false;
    // Closed here and not by the destructor, so that a failure is still reported and the file is
    // released before the caller syncs and renames it.
    if (sqlite3_close(db.db) != SQLITE_OK) {
        error = sqlite3_errmsg(db.db);
        return false;
    }
    db.db = nullptr;
    return true;
}

// Reading: each step refuses what a save could never have written, with a text that says why.
class Reader {
public:
    // Both strings are kept by reference and must outlive the reader.
    explicit Reader(const std::string& path, std::string& error) : fPath(path), fError(error) {}
    sqlite3* db() const { return fDb.db; }
    // Returns false in every case, so a check can set the text and leave in one statement.
    bool Fail(const std::string& text)
    {
        fError = text;
        return false;
    }
    bool NotADrawing(const std::string& why) { return Fail("\"" + fPath + "\" is not a drawing: " + why); }
    bool Corrupt(const std::string& why) { return Fail("\"" + fPath + "\" is a damaged drawing: " + why); }
    bool Prepare(Stmt& st, const char* sql) const
    {
        return sqlite3_prepare_v2(fDb.db, sql, -1, &st.st, nullptr) == SQLITE_OK;
    }

    // The steps build on each other in the order ReadDrawingData calls them. ReadHeader,
    // ReadClasses and ReadObjects feed the checksum that CheckSum compares; CheckReferences makes
    // x.ref usable as an index, and CheckContainers depends on that.
    bool Open();
    bool ReadHeader(std::map<std::string, std::string>& meta);
    bool ReadClasses(DrawingData& d);
    bool ReadObjects(DrawingData& d);
    bool CheckSum(const std::map<std::string, std::string>& meta);
    bool CheckReferences(DrawingData& d, const std::string& resourceCount);
    bool CheckContainers(DrawingData& d);

private:
    bool ReadObject(sqlite3_stmt* st, int64_t id, Object& x);

    const std::string& fPath;
    std::string& fError;
    Db fDb;
    size_t fNamed = 0;  // objects read with a name, so the name index is sized once
    SheetBudget fSheets;
    RowChecksum fSum;  // of the rows as read
};

std::string Id(uint32_t s) { return std::to_string(s); }

// Opens read-only and lets SQLite check its own structure first.
bool Reader::Open()
{
    std::error_code ec;
    // The error_code form does not throw, so a folder or a missing file ends here with a plain
    // message.
    if (!std::filesystem::is_regular_file(fPath, ec))
        return Fail("no drawing file at \"" + fPath + "\"");
    // The connection is this reader's alone: no mutex around each of the many column reads.
    if (sqlite3_open_v2(fPath.c_str(), &fDb.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK)
        return Fail("cannot open \"" + fPath + "\": " + (fDb.db ? sqlite3_errmsg(fDb.db) : "out of memory"));
    Stmt st;
    // quick_check answers with a first row that reads ok when it finds nothing wrong. Opening
    // alone does not read the content, so a file that is no database is noticed here.
    if (!Prepare(st, "PRAGMA quick_check") || sqlite3_step(st.st) != SQLITE_ROW ||
        std::strcmp(reinterpret_cast<const char*>(sqlite3_column_text(st.st, 0)), "ok") != 0) {
        const std::string why = sqlite3_errmsg(fDb.db);
        return NotADrawing(why.find("not an error") != std::string::npos ? "the file is damaged" : why);
    }
    return true;
}

bool Reader::ReadHeader(std::map<std::string, std::string>& meta)
{
    Stmt st;
    if (!Prepare(st, "SELECT key, value FROM meta"))
        return NotADrawing("it has no drawing header");
    while (sqlite3_step(st.st) == SQLITE_ROW) {
        const unsigned char* k = sqlite3_column_text(st.st, 0);
        const unsigned char* v = sqlite3_column_text(st.st, 1);
        if (k && v)
            meta[reinterpret_cast<const char*>(k)] = reinterpret_cast<const char*>(v);
    }
    if (meta["format"] != kFormatName)
        return NotADrawing("it has no drawing header");
    // Summed before the lookups that follow: operator[] adds an empty entry for a missing key,
    // which would then count as a row. The format key is known to exist by now.
    fSum.Table('m');
    for (const auto& [k, v] : meta)
        if (k != kChecksumKey) {
            fSum.Text(k);
            fSum.Text(v);
        }
    // A version that is missing or is no number becomes 0 and is refused like one that is too new.
    const int version = std::atoi(meta["version"].c_str());
    if (version < 1 || version > kFormatVersion)
        return Fail("\"" + fPath + "\" has drawing format version " + meta["version"] +
                    "; this program reads version " + std::to_string(kFormatVersion));
    return true;
}

bool Reader::ReadClasses(DrawingData& d)
{
    Stmt st;
    if (!Prepare(st, "SELECT idx, name FROM classes ORDER BY idx"))
        return Corrupt("no class table");
    // The classes the new data came with, and the lookup over them, are dropped; the file brings
    // all of its own.
    d.classes.clear();
    d.classIndex.clear();
    d.classesIndexed = 0;
    fSum.Table('c');
    while (sqlite3_step(st.st) == SQLITE_ROW) {
        // Objects name their class by its position in the list, so the indices must run 0, 1, 2
        // and on. With a gap, as in 0, 2, the second class would land at place 1.
        if (sqlite3_column_int64(st.st, 0) != int64_t(d.classes.size()))
            return Corrupt("class indices are not contiguous");
        const void* p = sqlite3_column_blob(st.st, 1);
        d.classes.emplace_back(static_cast<const char*>(p), size_t(sqlite3_column_bytes(st.st, 1)));
        fSum.Int(int64_t(d.classes.size() - 1));
        fSum.Text(d.classes.back());
    }
    // Class 0 has to exist, because objects with a class out of range fall back to it.
    if (d.classes.empty())
        return Corrupt("no none class");
    return true;
}

// One row's own properties; the containers are linked by the caller.
bool Reader::ReadObject(sqlite3_stmt* st, int64_t id, Object& x)
{
    const int64_t type = sqlite3_column_int64(st, 1);
    // Checked in 64 bits before the cast to int16_t, since 65537 would otherwise turn into type 1.
    if (type <= 0 || type > INT16_MAX)
        return Corrupt("object " + std::to_string(id) + " has no type");
    x.alive = true;
    x.type = int16_t(type);
    x.name.assign(static_cast<const char*>(sqlite3_column_blob(st, 4)), size_t(sqlite3_column_bytes(st, 4)));
    // The bool counts as 0 or 1, so only objects with a name are added.
    fNamed += !x.name.empty();
    if (!DecodeProps(x, sqlite3_column_blob(st, 5), size_t(sqlite3_column_bytes(st, 5)), fSheets))
        return Corrupt(fSheets.exceeded ? "worksheet " + std::to_string(id) + " needs more than the " +
                                              std::to_string(SheetBudget::kLimit >> 20) + " MiB a drawing's worksheets may take"
                                        : "object " + std::to_string(id) + " cannot be read");
    if (x.type == ObjectType::kDataObject) {
        const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(st, 6));
        x.bytes.assign(p, p + sqlite3_column_bytes(st, 6));
        // DumpObject counts the payload from the end of the prefix, so a block shorter than the
        // prefix has no meaning.
        if (x.bytes.size() < kDataObjectPrefixSize)
            return Corrupt("data object " + std::to_string(id) + " is too short");
    }
    return true;
}

// File ids map to slots one to one (file id k is slot k); a container comes before what it holds, so
// members and auxiliary objects are appended in file order.
bool Reader::ReadObjects(DrawingData& d)
{
    Stmt st;
    if (!Prepare(st, "SELECT id, type, parent, owner, name, props, data FROM objects ORDER BY id"))
        return Corrupt("no object table");
    auto& o = d.objects;
    // Keeps slot 0, which stands for no object, and clears the rest, so the first row, id 1,
    // becomes slot 1.
    o.resize(1);
    std::vector<uint32_t> auxTail;  // owner slot -> last auxiliary object read (long lists load in linear time)
    fSum.Table('o');
    int rc;
    while ((rc = sqlite3_step(st.st)) == SQLITE_ROW) {
        const int64_t id = sqlite3_column_int64(st.st, 0);
        // The size of the vector is the next free slot: after ids 1 to 4 it is 5, and no other id
        // is accepted. A gap would break the rule that id and slot agree, on which all stored
        // references depend.
        if (id != int64_t(o.size()) || id > int64_t(UINT32_MAX))
            return Corrupt("object ids are not contiguous");
        const int64_t parent = sqlite3_column_int64(st.st, 2), owner = sqlite3_column_int64(st.st, 3);
        // Summed from the raw columns before anything is checked or replaced, so the result
        // depends on the file alone.
        fSum.Int(id); fSum.Int(sqlite3_column_int64(st.st, 1)); fSum.Int(parent); fSum.Int(owner);
        for (int column = 4; column <= 6; ++column)
            fSum.Column(sqlite3_column_blob(st.st, column), size_t(sqlite3_column_bytes(st.st, column)),
                        sqlite3_column_type(st.st, column) == SQLITE_NULL);
        // The container must have been read already, which also rules out an object inside itself.
        // An object may have a parent or an owner, but not both.
        if (parent < 0 || parent >= id || owner < 0 || owner >= id || (parent && owner))
            return Corrupt("object " + std::to_string(id) + " has a bad container");
        // Read in place: the data is dropped whole when any row fails.
        if (!ReadObject(st.st, id, o.emplace_back()))
            return false;
        const auto s = uint32_t(id);
        if (parent) {
            // Taken only after emplace_back, which may move the vector and would leave an earlier
            // reference dangling.
            Object& c = o[size_t(parent)];
            o[s].parent = uint32_t(parent);
            // The member is appended: c.last is the sibling before it, or 0 when it is the first.
            o[s].prev = c.last;
            if (c.last) o[c.last].next = s; else c.first = s;
            c.last = s;
        } else if (owner) {
            Object& w = o[size_t(owner)];
            o[s].owner = uint32_t(owner);
            // Grown to twice the present size, so that it is seldom resized. The owner's id is
            // lower than this one and therefore always within the table.
            if (auxTail.size() < o.size())
                auxTail.resize(o.size() * 2, 0);
            // An empty list has no tail; for any other the table gives it at once and saves a walk
            // along the list.
            const uint32_t tail = w.firstAux ? auxTail[size_t(owner)] : 0;
            o[s].prev = tail;
            if (tail) o[tail].next = s; else w.firstAux = s;
            auxTail[size_t(owner)] = s;
        }
    }
    // The loop ends on an error as well as after the last row; only SQLITE_DONE says that all rows
    // have come.
    if (rc != SQLITE_DONE)
        return Corrupt(sqlite3_errmsg(fDb.db));
    // Size 4 is slot 0 and the three roots, the smallest drawing there can be. The roots must be
    // of the right kinds and lie in no container.
    if (o.size() < 4 || o[1].type != ObjectType::kDocumentHeader || o[2].type != ObjectType::kResourceContainer ||
        o[3].type != ObjectType::kResourceContainer || o[1].parent || o[2].parent || o[3].parent || o[2].owner ||
        o[3].owner)
        return Corrupt("the document roots are missing");
    return true;
}

// A file saved with a checksum must hold the rows it was saved with; one written before drawings
// carried it is read on its own checks alone.
bool Reader::CheckSum(const std::map<std::string, std::string>& meta)
{
    // Uses find and not operator[], so that a missing key is told apart from a stored value.
    const auto stored = meta.find(kChecksumKey);
    if (stored == meta.end() || stored->second == fSum.Hex())
        return true;
    return Corrupt("its contents do not match the checksum it was saved with");
}

// References, names and resource indices.
bool Reader::CheckReferences(DrawingData& d, const std::string& resourceCountText)
{
    auto& o = d.objects;
    // Indices of deleted resources stay used, so the count may exceed the objects; the cap only keeps a
    // damaged count from allocating without end.
    const long long resourceCount = std::strtoll(resourceCountText.c_str(), nullptr, 10);
    // Index 0 is not accepted for a resource, so even a table without resources has one place.
    // Text that is no number gives 0 and is refused here. The cap allows 16777216 places more than
    // there are entries in the object table.
    if (resourceCount < 1 || size_t(resourceCount) > o.size() + (size_t(1) << 24))
        return Corrupt("bad resource count");
    // Places that no object claims stay 0, as for the indices of deleted resources.
    d.resources.assign(size_t(resourceCount), 0);
    d.names.reserve(d.names.size() + fNamed);
    for (uint32_t s = 1; s < o.size(); ++s) {
        Object& x = o[s];
        if (x.ref) {
            // Has to come before the first o[x.ref]; the code after it uses the reference as an
            // index without asking again.
            if (x.ref >= o.size())
                return Corrupt("object " + Id(s) + " refers to a missing object");
            const int16_t t = o[x.ref].type;
            // Only these three kinds refer to another object, each to kinds of its own. A
            // reference on any other object is refused as well.
            const bool fits = (x.type == ObjectType::kSymbol && t == ObjectType::kSymbolDefinition) ||
                              (x.type == ObjectType::kRecord && t == ObjectType::kRecordFormat) ||
                              (x.type == ObjectType::kPluginObject &&
                               (t == ObjectType::kPolygon || t == ObjectType::kPolyline || t == ObjectType::kPolygon3D));
            if (!fits)
                return Corrupt("object " + Id(s) + " refers to an object of the wrong kind");
        }
        // A record's values carry no names and belong to the format's fields by position, so the
        // numbers must agree: three fields need three values.
        if (x.type == ObjectType::kRecord && x.ref && x.cold().values.size() != o[x.ref].cold().fields.size())
            return Corrupt("record " + Id(s) + " does not match its format");
        // A class out of range does not make the drawing unreadable; the object goes to class 0.
        if (x.classIndex < 0 || size_t(x.classIndex) >= d.classes.size())
            x.classIndex = 0;
        // emplace does not replace an entry, so false means that an earlier name folds to the same
        // key.
        if (!x.name.empty() && !d.names.emplace(FoldName(x.name), s).second)
            return Corrupt("the name \"" + x.name + "\" is used twice");
        if (IsIndexedResource(x.type)) {
            // Each index serves one resource: a second object with the same index finds the place
            // already filled.
            if (x.index <= 0 || x.index >= resourceCount || d.resources[size_t(x.index)])
                return Corrupt("resource " + Id(s) + " has a bad index");
            d.resources[size_t(x.index)] = s;
        }
    }
    return true;
}

// The rules the drawing keeps when objects move: each object has one container (a member's, an auxiliary
// object's, or the plug-in object whose path it is) that may hold its kind and comes before it in the
// file. So every object hangs from a root, nothing contains itself, and each object is saved once.
bool Reader::CheckContainers(DrawingData& d)
{
    auto& o = d.objects;
    // Starts at 4, as the three roots have no container.
    for (uint32_t s = 4; s < o.size(); ++s) {
        const Object& x = o[s];
        if (x.parent && !KindMayHold(d, x.parent, x.type))
            return Corrupt("object " + Id(s) + " cannot be a member of object " + Id(x.parent));
        if (x.owner && !MayBeAuxiliary(x.type))
            return Corrupt("object " + Id(s) + " cannot be an auxiliary object");
        if (x.type != ObjectType::kPluginObject || !x.ref)
            continue;
        Object& path = o[x.ref];
        if (path.parent || path.owner)
            return Corrupt("the path of plug-in object " + Id(s) + " is also in a container");
        if (path.pathOwner)
            return Corrupt("plug-in objects " + Id(path.pathOwner) + " and " + Id(s) + " share a path");
        // A path is written after its plug-in object, so a lower id is wrong in either case; the
        // walk up only decides which message fits. It ends because each step leads to a lower id:
        // parent and owner were checked when read, and pathOwner is set just for paths that come
        // after their owner.
        if (x.ref < s) {
            for (uint32_t p = s; p; p = o[p].parent ? o[p].parent : o[p].owner ? o[p].owner : o[p].pathOwner)
                if (p == x.ref)
                    return Corrupt("the path of plug-in object " + Id(s) + " contains it");
            return Corrupt("the path of plug-in object " + Id(s) + " comes before it");
        }
        // Set after the checks, so that another plug-in object naming this path finds it taken,
        // and the loop below counts it as the path's container.
        path.pathOwner = s;
    }
    for (uint32_t s = 4; s < o.size(); ++s)
        if (!o[s].parent && !o[s].owner && !o[s].pathOwner)
            return Corrupt("object " + Id(s) + " is in no container");
    return true;
}

// An active layer or class that does not fit is replaced and not refused: the layer by the
// header's first member, the class by 0. The layer's file id serves as its slot.
void ReadActiveState(std::map<std::string, std::string>& meta, DrawingData& d)
{
    const auto& o = d.objects;
    const long active = std::atol(meta["activeLayer"].c_str());
    d.activeLayer = active > 0 && size_t(active) < o.size() && o[size_t(active)].type == ObjectType::kLayer
                        ? uint32_t(active)
                        : o[1].first;
    d.activeClass = std::atoi(meta["activeClass"].c_str());
    if (d.activeClass < 0 || size_t(d.activeClass) >= d.classes.size())
        d.activeClass = 0;
}

}  // namespace

// Builds the data apart and moves it to out only when every step has passed, so a failure leaves
// out as it was. CheckSum must follow the three reads that feed it. CheckContainers indexes by
// x.ref, so CheckReferences has to have tested it.
bool ReadDrawingData(const std::string& path, std::unique_ptr<DrawingData>& out, std::string& error)
{
    Reader r(path, error);
    std::map<std::string, std::string> meta;
    if (!r.Open() || !r.ReadHeader(meta))
        return false;
    auto d = HostDrawing::NewData();
    if (!r.ReadClasses(*d) || !r.ReadObjects(*d) || !r.CheckSum(meta) || !r.CheckReferences(*d, meta["resourceCount"]) ||
        !r.CheckContainers(*d))
        return false;
    ReadActiveState(meta, *d);
    out = std::move(d);
    return true;
}

namespace {

// ---------------------------------------------------------------------------------------------------
// Dump

const char* KindName(int16_t t)
{
    // These names are part of the dump's text. A type without one becomes object, and DumpObject
    // then adds its number.
    switch (t) {
    case ObjectType::kLine: return "line";
    case ObjectType::kRectangle: return "rectangle";
    case ObjectType::kOval: return "oval";
    case ObjectType::kPolygon: return "polygon";
    case ObjectType::kArc: return "arc";
    case ObjectType::kLocus3D: return "locus3d";
    case ObjectType::kText: return "text";
    case ObjectType::kGroup: return "group";
    case ObjectType::kRoundRect: return "roundrect";
    case ObjectType::kSymbol: return "symbol";
    case ObjectType::kSymbolDefinition: return "symboldef";
    case ObjectType::kLocus2D: return "locus2d";
    case ObjectType::kWorksheet: return "worksheet";
    case ObjectType::kPolyline: return "polyline";
    case ObjectType::kExtrude: return "extrude";
    case ObjectType::kPolygon3D: return "polygon3d";
    case ObjectType::kWall: return "wall";
    case ObjectType::kCurve3D: return "curve3d";
    case ObjectType::kSurface3D: return "surface3d";
    case ObjectType::kMesh: return "mesh";
    case ObjectType::kSolid: return "solidbox";
    case ObjectType::kLayer: return "layer";
    case ObjectType::kDimension: return "dimension";
    case ObjectType::kRecordFormat: return "format";
    case ObjectType::kRecord: return "record";
    case ObjectType::kResourceContainer: return "resources";
    case ObjectType::kHatch: return "hatch";
    case ObjectType::kSolidResult: return "solid";
    case ObjectType::kPluginObject: return "plugin";
    case ObjectType::kDataObject: return "data";
    case ObjectType::kSymbolFolder: return "symbolfolder";
    case ObjectType::kTexture: return "texture";
    case ObjectType::kDocumentHeader: return "document";
    default: return "object";
    }
}

std::string Num(double v) { return TXString::FromDouble(v).bytes(); }

std::string Quote(const std::string& s);

// The named text record's fields for the dump; "" when they do not fit the bytes.
std::string NamedTextRecordText(const std::vector<uint8_t>& bytes)
{
    // Starts behind the prefix and the four bytes of the version.
    size_t at = kDataObjectPrefixSize + 4;
    auto length = [&](uint32_t& n) {
        if (bytes.size() < at + 4)
            return false;
        // Big-endian, unlike the lengths that Out writes: the bytes 00 00 00 03 give 3.
        n = uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
        at += 4;
        // The subtraction cannot wrap, since at was just shown to lie within the data, while at +
        // n might. The number of list entries is read with the same function; as each entry has at
        // least its length bytes, a count above the remaining size cannot be right either.
        return n <= bytes.size() - at;
    };
    auto text = [&](std::string& t) {
        uint32_t n = 0;
        if (!length(n))
            return false;
        t.assign(reinterpret_cast<const char*>(bytes.data() + at), n);
        at += n;
        return true;
    };
    std::string name, body, entries;
    uint32_t count = 0;
    if (!text(name) || !text(body) || !length(count))
        return "";
    for (uint32_t i = 0; i < count; ++i) {
        std::string entry;
        if (!text(entry))
            return "";
        entries += (i ? "," : "") + Quote(entry);
    }
    // The body is given by its length alone; its bytes appear in the hex payload that DumpObject
    // prints.
    return " name=" + Quote(name) + " text=" + std::to_string(body.size()) + " list=[" + entries + "]";
}

// Keeps a text on one line and in printable ASCII: a line feed becomes \x0A, and the UTF-8 bytes
// C3 A9 become \xC3\xA9. A quote or a backslash gets a backslash in front, so the text can be told
// from its delimiters.
std::string Quote(const std::string& s)
{
    std::string r = "\"";
    for (const char ch : s) {
        // A plain char may be negative for bytes above 127 and would then be printed as a longer
        // hex number.
        const auto c = static_cast<unsigned char>(ch);
        if (c == '"' || c == '\\') { r += '\\'; r += char(c); }
        else if (c < 32 || c >= 127) { char b[8]; std::snprintf(b, sizeof b, "\\x%02X", c); r += b; }
        else r += char(c);
    }
    return r + "\"";
}

// A worksheet's size and show request, its cells (content, then the properties that differ from the
// default cell in braces), window, row heights, column widths and merges.
std::string DumpSheet(const Worksheet& sheet)
{
    std::string line;
    if (sheet.Rows() || sheet.Columns())
        line += " rows=" + std::to_string(sheet.Rows()) + " columns=" + std::to_string(sheet.Columns());
    if (sheet.showRequest == 1) line += " shown";
    if (sheet.showRequest == 0) line += " hidden";
    static const SheetCell kDefault;
    auto n = [](int v) { return std::to_string(v); };
    for (int32_t r = 1; r <= sheet.UsedRows(); ++r)
        for (int32_t c = 1; c <= sheet.StoredColumns(r); ++c) {
            const SheetCell& x = sheet.Cell(r, c);
            if (&x == &kDefault || x.SameAs(kDefault))
                continue;
            line += " cell[" + n(r) + "," + n(c) + "]=" + Quote(x.content);
            std::string props;
            auto add = [&](const std::string& p) { props += (props.empty() ? "" : " ") + p; };
            if (x.borders) {
                std::string b;
                // Bit 0 is printed first, so a value of 5 gives 1010000.
                for (int i = 0; i < 7; ++i) b += (x.borders >> i & 1) ? '1' : '0';
                add("borders=" + b);
            }
            // The three values are printed together as soon as one of them differs; the groups
            // below work alike.
            if (x.font != kDefault.font || x.size != kDefault.size || x.style != kDefault.style)
                add("text=" + n(x.font) + "/" + n(x.size) + "/" + n(x.style));
            if (x.numberStyle || x.accuracy || !x.leader.empty() || !x.trailer.empty())
                add("number=" + n(x.numberStyle) + "/" + n(x.accuracy) + "/" + Quote(x.leader) + "/" + Quote(x.trailer));
            if (x.alignment || x.verticalAlignment) add("align=" + n(x.alignment) + "/" + n(x.verticalAlignment));
            if (x.fillStyle || x.background || x.foreground || x.pattern)
                add("fill=" + n(x.fillStyle) + "/" + n(x.background) + "/" + n(x.foreground) + "/" + n(x.pattern));
            if (x.angle) add("angle=" + n(x.angle));
            if (x.textColor != kDefault.textColor) add("color=" + n(x.textColor));
            if (x.wrap) add("wrap");
            if (!props.empty()) line += "{" + props + "}";
        }
    if (sheet.windowSet)
        line += " window=" + n(sheet.window.left) + "," + n(sheet.window.top) + "," + n(sheet.window.right) + "," + n(sheet.window.bottom);
    for (int32_t r = 1; r <= sheet.UsedRows(); ++r)
        if (sheet.RowHeight(r) != Worksheet::kDefaultRowHeight || sheet.RowSwitches(r))
            line += " height[" + n(r) + "]=" + n(sheet.RowHeight(r)) + "/" + n(sheet.RowSwitches(r));
    for (int32_t c = 1; c <= sheet.Columns(); ++c)
        if (sheet.ColumnWidths()[size_t(c - 1)])
            line += " width[" + n(c) + "]=" + n(sheet.ColumnWidths()[size_t(c - 1)]);
    for (const WorksheetCellRange& m : sheet.Merges())
        line += " merge=" + n(m.firstRow) + "," + n(m.firstColumn) + ".." + n(m.lastRow) + "," + n(m.lastColumn);
    return line;
}


// Takes the bytes from the highest down, so 0x42454152 reads BEAR. A byte that is not printable
// ASCII becomes a question mark.
std::string TagText(uint32_t tag)
{
    std::string s;
    for (int i = 0; i < 4; ++i) {
        const char c = char(tag >> (24 - 8 * i));
        s += (c >= 32 && c < 127) ? c : '?';
    }
    return s;
}

// Indentation shows nesting up to this depth; deeper lines say their depth, so a dump stays linear in
// the drawing's size however deep it nests.
constexpr uint32_t kIndentLimit = 64;

// Adds one line for the object at this place of the numbering: nesting, id and kind, then the
// properties that differ from a fresh object, then the fields that matter for its type. Types
// share the same fields of Object for different things, so each case must read them as the
// creating function filled them.
void DumpObject(const DrawingData& d, const Numbering& n, size_t at, std::string& out)
{
    const uint32_t s = n.order[at], depth = n.depth[at];
    const Object& x = d.objects[s];
    // From depth 64 on the indent stays at 128 spaces; an object at depth 70 gets [70] in front
    // instead.
    std::string line(size_t(std::min(depth, kIndentLimit)) * 2, ' ');
    if (depth > kIndentLimit)
        line += "[" + std::to_string(depth) + "] ";
    // The tilde marks an auxiliary object, which would otherwise look like a member at the same
    // depth.
    if (x.owner)
        line += "~ ";
    line += "#" + std::to_string(n.idOfSlot[s]) + " " + KindName(x.type);
    if (!std::strcmp(KindName(x.type), "object"))
        line += "(" + std::to_string(x.type) + ")";
    if (!x.name.empty()) line += " " + Quote(x.name);
    if (x.classIndex) line += " class=" + std::to_string(x.classIndex);
    if (x.colors != ObjectColors()) {
        line += " colors=" + std::to_string(x.colors.penFore) + "," + std::to_string(x.colors.penBack) + "," +
                std::to_string(x.colors.fillFore) + "," + std::to_string(x.colors.fillBack);
    }
    if (x.fill != 1) line += " fill=" + std::to_string(x.fill);
    if (x.byClass) line += " byclass=" + std::to_string(x.byClass);
    if (x.selected) line += " selected";
    if (!x.matrix.IsIdentity()) {
        line += " matrix=";
        for (size_t i = 0; i < 12; ++i) line += (i ? "," : "") + Num(x.matrix.v[i]);
    }
    for (auto& [part, idx] : x.cold().textures) line += " texture[" + std::to_string(part) + "]=" + std::to_string(idx);
    for (auto& [sel, v] : x.cold().vars) {
        // Line weight and line style are printed by name and from longValue, whatever kind the
        // variable has.
        if (sel == PenVariable::kLineWeight || sel == PenVariable::kLineStyle) {
            line += std::string(sel == PenVariable::kLineWeight ? " weight=" : " style=") + std::to_string(v.longValue);
            continue;
        }
        line += " var" + std::to_string(sel) + "=";
        switch (v.kind) {
        case ObjectVariable::kBool: line += v.boolValue ? "true" : "false"; break;
        case ObjectVariable::kLong: line += std::to_string(v.longValue); break;
        case ObjectVariable::kReal: line += Num(v.realValue); break;
        case ObjectVariable::kText: line += Quote(v.text.bytes()); break;
        case ObjectVariable::kPoint: line += "(" + Num(v.pointValue.x) + "," + Num(v.pointValue.y) + ")"; break;
        default: line += "?"; break;
        }
    }
    switch (x.type) {
    case ObjectType::kLine:
        line += " from=(" + Num(x.a[0]) + "," + Num(x.a[1]) + ") to=(" + Num(x.a[2]) + "," + Num(x.a[3]) + ")";
        break;
    case ObjectType::kRectangle:
    case ObjectType::kOval:
    case ObjectType::kRoundRect:
    case ObjectType::kArc:
        line += " box=(" + Num(x.a[0]) + "," + Num(x.a[1]) + "," + Num(x.a[2]) + "," + Num(x.a[3]) + ")";
        if (x.type == ObjectType::kArc) line += " start=" + Num(x.start) + " sweep=" + Num(x.sweep);
        if (x.type == ObjectType::kRoundRect) line += " corners=(" + Num(x.start) + "," + Num(x.sweep) + ")";
        break;
    case ObjectType::kDimension: {
        // The number of points is not tied to the tag, so a missing one is printed as empty
        // brackets and not read past the end.
        auto pt = [&](size_t i) {
            return i < x.verts.size() ? "(" + Num(x.verts[i].x) + "," + Num(x.verts[i].y) + ")" : std::string("()");
        };
        if (x.tag == uint32_t(DimensionKind::kAngular)) {
            line += " angular vertex=" + pt(0) + " arms=" + pt(1) + "," + pt(2) + " radius=" + Num(x.bottom);
        } else {
            line += x.tag == uint32_t(DimensionKind::kDiameter) ? " diameter" : " linear";
            line += " from=" + pt(0) + " to=" + pt(1) + " offset=" + Num(x.start) + " text=" + Num(x.sweep);
            if (x.tag == uint32_t(DimensionKind::kDiameter))
                line += " circle=(" + Num(x.a[0]) + "," + Num(x.a[1]) + "," + Num(x.a[2]) + "," + Num(x.a[3]) + ")";
            else
                line += " direction=(" + Num(x.point.x) + "," + Num(x.point.y) + ")";
            line += " code=" + Num(x.point.z);
        }
        if (x.classIndex && size_t(x.classIndex) < d.classes.size())
            line += " classname=" + Quote(d.classes[size_t(x.classIndex)]);
        break;
    }
    case ObjectType::kWall:
        line += " from=(" + Num(x.a[0]) + "," + Num(x.a[1]) + ") to=(" + Num(x.a[2]) + "," + Num(x.a[3]) + ")";
        // A wall keeps its width in start and its four heights in top, bottom and the x and y of
        // the point.
        line += " width=" + Num(x.start) + " heights=(" + Num(x.top) + "," + Num(x.bottom) + "," + Num(x.point.x) +
                "," + Num(x.point.y) + ")";
        break;
    case ObjectType::kPolygon:
    case ObjectType::kPolyline:
    case ObjectType::kPolygon3D:
    case ObjectType::kCurve3D:
    case ObjectType::kSurface3D:
    case ObjectType::kMesh:
    case ObjectType::kSolid:
        line += x.closed ? " closed" : " open";
        line += " vertices=";
        for (size_t i = 0; i < x.verts.size(); ++i) {
            const Vertex& v = x.verts[i];
            line += (i ? " (" : "(") + Num(v.x) + "," + Num(v.y);
            if (x.type != ObjectType::kPolygon && x.type != ObjectType::kPolyline) line += "," + Num(v.z);
            // Type and radius are printed as a pair when either is set, so a radius on a vertex of
            // type 0 still shows the 0.
            if (v.type || Stored(v.radius)) line += ";" + std::to_string(v.type) + ";" + Num(v.radius);
            if (v.flag) line += ";flag";
            line += ")";
        }
        break;
    case ObjectType::kLocus2D:
    case ObjectType::kLocus3D:
    case ObjectType::kText:
        line += " at=(" + Num(x.point.x) + "," + Num(x.point.y) + "," + Num(x.point.z) + ")";
        if (x.type == ObjectType::kText) line += " text=" + Quote(x.cold().text);
        break;
    case ObjectType::kExtrude:
        line += " bottom=" + Num(x.bottom) + " top=" + Num(x.top);
        break;
    case ObjectType::kSymbol: {
        // An instance: its definition, where it stands and its turn about the vertical axis.
        if (x.ref && x.ref < d.objects.size())
            line += " definition=" + Quote(d.objects[x.ref].name);
        const WorldPt3 at = x.matrix.Offset();
        line += " at=(" + Num(at.x) + "," + Num(at.y) + "," + Num(at.z) + ")";
        // The first two matrix values stand in the ratio of cosine to sine of the turn, so 0 and 1
        // give 90 degrees.
        line += " angle=" + Num(std::atan2(x.matrix.v[1], x.matrix.v[0]) * 180.0 / 3.14159265358979323846);
        break;
    }
    case ObjectType::kSolidResult:
        line += " operation=" + std::to_string(x.cold().operation);
        break;
    case ObjectType::kWorksheet:
        if (const Worksheet* sheet = x.cold().sheet.get())
            line += DumpSheet(*sheet);
        break;
    case ObjectType::kLayer:
        if (x.cold().viewCode) line += " view=" + std::to_string(x.cold().viewCode);
        if (Stored(x.cold().rotation)) line += " rotation=" + Num(x.cold().rotation);
        // activeLayer is a slot and not a file id, so it is compared with s.
        if (s == d.activeLayer) line += " active";
        break;
    default:
        break;
    }
    if (IsIndexedResource(x.type))
        line += " index=" + std::to_string(x.index);
    switch (x.type) {
    case ObjectType::kGroup:
        if (x.tag == kProfileGroupTag)
            line += " profile";
        else if (x.tag == kPlanGroupTag)
            line += " plan";
        break;
    case ObjectType::kDataObject: {
        line += " tag=" + TagText(x.tag) + " size=" + std::to_string(x.bytes.size());
        // Model records carry their own tag and version, big-endian, at the head of the payload.
        if (x.tag == MakeTag('F', 'R', 'C', 'L') && x.bytes.size() >= kDataObjectPrefixSize + 6) {
            // The size test above covers the six bytes used here, four of tag and two of version.
            const uint8_t* r = x.bytes.data() + kDataObjectPrefixSize;
            const uint32_t recordTag = uint32_t(r[0]) << 24 | uint32_t(r[1]) << 16 | uint32_t(r[2]) << 8 | r[3];
            const int16_t version = int16_t(uint16_t(r[4] << 8 | r[5]));
            line += " record=" + TagText(recordTag) + "/" + std::to_string(version);
        }
        // Asking for 62 + 2 bytes of payload covers the code in bytes 22 to 25 as well.
        if (x.tag == kMachiningRecordTag && x.bytes.size() >= kDataObjectPrefixSize + kMachiningKindOffset + 2) {
            const uint8_t* r = x.bytes.data() + kDataObjectPrefixSize;
            const uint8_t* c = r + kMachiningCodeOffset;
            // The code is put together from its last byte down, as it is stored with the lowest
            // byte first; the kind below has the highest first.
            const uint32_t code = uint32_t(c[3]) << 24 | uint32_t(c[2]) << 16 | uint32_t(c[1]) << 8 | c[0];
            const int16_t kind = int16_t(uint16_t(r[kMachiningKindOffset] << 8 | r[kMachiningKindOffset + 1]));
            line += " code=" + TagText(code) + " kind=" + std::to_string(kind);
        }
        // A named text record (version, name, text, text list): its name, the text's length and the list,
        // read only within the payload.
        if (x.tag == MakeTag('L', 'W', 'D', 'Y'))
            line += NamedTextRecordText(x.bytes);
        // The whole payload follows in hex, so that two dumps also differ where the fields above
        // show no difference.
        line += " payload=";
        static const char* hex = "0123456789ABCDEF";
        for (size_t i = kDataObjectPrefixSize; i < x.bytes.size(); ++i) {
            line += hex[x.bytes[i] >> 4];
            line += hex[x.bytes[i] & 15];
        }
        break;
    }
    case ObjectType::kRecordFormat:
        if (x.cold().parametric) line += " parametric";
        for (size_t i = 0; i < x.cold().fields.size(); ++i) {
            const FieldDef& f = x.cold().fields[i];
            line += " field" + std::to_string(i + 1) + "=" + Quote(f.name) + ":" + std::to_string(f.type) + "=" +
                    Quote(f.defaultValue);
            for (const std::string& c : f.choices) line += "|" + Quote(c);
            for (const std::string& c : f.choiceTexts) line += "|=" + Quote(c);
        }
        break;
    default:
        break;
    }
    if (x.type == ObjectType::kPluginObject) {
        // A sweep shows the box of the solid it makes, in its own frame.
        WorldCube box;
        // Without any points the box stays empty and no sweep is printed.
        for (const WorldPt3& p : SweptSectionPoints(d, s))
            box.Unite(p);
        if (!box.IsEmpty())
            line += " sweep=(" + Num(box.minX) + "," + Num(box.minY) + "," + Num(box.minZ) + ")-(" + Num(box.maxX) +
                    "," + Num(box.maxY) + "," + Num(box.maxZ) + ")";
    }
    // The same translation a save uses: references are printed as the ids that stand in the object
    // lines, and one that would not be saved is left out.
    if (const uint32_t ref = SavedRef(d, n, s)) {
        if (x.type == ObjectType::kPluginObject)
            line += " path=#" + std::to_string(ref);
        else
            line += " of=#" + std::to_string(ref);
    }
    if (x.type == ObjectType::kRecord) {
        for (size_t v = 0; v < x.cold().values.size(); ++v)
            line += " " + std::to_string(v + 1) + "=" + Quote(x.cold().values[v]);
    }
    out += line + "\n";
}

}  // namespace
}  // namespace hostdoc

using namespace hostdoc;

// Writes to a temporary file that takes the place of the old one only with Commit. The chain of
// conditions stops at the first failure, so Commit is not reached after a failed write, and the
// drawing already at path is not replaced.
bool SaveDrawing(const HostDrawing& drawing, const std::string& path, std::string& error)
{
    if (path.empty()) {
        error = "no file name to save the drawing to";
        return false;
    }
    // A link is followed, so the link stays a link; a replaced drawing keeps its permissions.
    FileReplacement replacement(path);
    std::string why;
    // The database writes the temporary file by its name; the replacement syncs it once and renames it.
    if (replacement.IsOpen() && WriteFile(drawing.data(), replacement.TemporaryPath(), why) && replacement.Commit())
        return true;
    replacement.Abandon();
    // WriteFile has filled why if it was the step that failed; otherwise the replacement knows the
    // reason.
    if (why.empty())
        why = replacement.Error();
    error = "cannot save the drawing to \"" + path + "\": " + (why.empty() ? "the file cannot be written" : why);
    return false;
}

// Adopt is reached only with complete data that has passed the checks, so on failure the drawing
// keeps its present contents and error says why.
bool LoadDrawing(HostDrawing& drawing, const std::string& path, std::string& error)
{
    std::unique_ptr<DrawingData> data;
    if (!ReadDrawingData(path, data, error))
        return false;
    drawing.Adopt(std::move(data));
    return true;
}

// Prints the classes that have a name, the active class, and then each root followed by its tree.
// The same contents give the same text after a save and reload, because slots are replaced by file
// ids.
std::string DumpDrawing(const HostDrawing& drawing)
{
    const DrawingData& d = drawing.data();
    const Numbering n = NumberAll(d);
    std::string out = "drawing (format " + std::to_string(kFormatVersion) + ")\n";
    out += "classes:";
    for (size_t i = 0; i < d.classes.size(); ++i)
        if (!d.classes[i].empty())
            out += " " + std::to_string(i) + "=" + Quote(d.classes[i]);
    out += "\nactive class: " + std::to_string(d.activeClass) + "\n";
    // Places 0 to 2 are the roots, so the other objects start at 3. With tree ends 8, 8 and 10,
    // places 3 to 7 follow the first root, none the second, and 8 and 9 the third.
    size_t from = 3;
    for (size_t root = 0; root < 3; ++root) {
        DumpObject(d, n, root, out);
        for (; from < n.treeEnd[root]; ++from)
            DumpObject(d, n, from, out);
    }
    return out;
}
