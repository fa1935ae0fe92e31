/*
 * Carries articles from a TAB-separated import file into the catalogue. The reader runs a searcher
 * over its lines, which turns each into a record owned by the list; the writer then handles the
 * records by its kind. Kinds 0 to 3 become lines of a text file that the constructor opens and
 * Finish completes. Kind 4 opens no file: it looks for a fitting table that sells the article and
 * saves the price there, with one change log shared by all articles of the writer.
 */
#include "lists/production/AVAutoImportListe.h"

#include <initializer_list>

#include "core/files/ProgramFolders.h"
#include "core/files/WinFile.h"
#include "database/catalogue/FittingTypeTables.h"
#include "core/settings/SalesInfoInterface.h"
#include "database/catalogue/CatalogueRowData.h"
#include "database/tables/MaterialChanges.h"
#include "model/records/Teil.h"

namespace {

// Fitting kinds, asked in ascending order.
constexpr int32_t kFirstFittingKind = 1000;
constexpr int32_t kLastFittingKind = 1035;

// "%f" writes six decimals, so 19 becomes "19.000000" and anything finer is rounded away.
TXString Number(double value) { return TXString::Formatted("%f", value); }

// An empty field still gets its TAB, so the later columns keep their places: "A", "" and "B" give
// "A", two TABs, "B" and the line end.
TXString JoinLine(std::initializer_list<TXString> fields)
{
    TXString line;
    bool first = true;
    for (const TXString& field : fields) {
        if (!first)
            line << '\t';
        line << AVAutoImportListeWriter::CatalogueFieldText(field);
        first = false;
    }
    line << "\r\n";
    return line;
}

// A file that exists with no byte in it: the text layer would take it for one it cannot read.
bool IsEmptyFile(const TXString& path)
{
    auto file = OpenWinFileQuiet(path, kFileRead);
    // A file that cannot be opened answers false here, so the reader goes on to Open and counts it
    // as unreadable, not as empty.
    return file->IsOpen() && file->GetLength() == 0;
}

}  // namespace

// Reader ---------------------------------------------------------------------------------------------

AVAutoImportListeReader::AVAutoImportListeReader(const TXString& path)
{
    // Both cases leave fUnreadable false, which lets the caller tell "nothing to import" from a
    // failed read.
    if (path.IsEmpty() || IsEmptyFile(path))
        return;
    Open(path);
    fUnreadable = !IsLoaded();
}

void AVAutoImportListeReader::ReadInto(AVAutoImportListe& list)
{
    if (!IsLoaded())
        return;
    AVAutoImportListeSearcher searcher(list);
    ForEachLine(searcher);
}

int AVAutoImportListeSearcher::ProcessLine(LWDatei& file)
{
    // The pointer owns the record until release hands it to the list, so an exception while a
    // field is read leaks nothing.
    auto record = std::make_unique<AVAutoImportArtikel>();
    record->id = file.GetFieldText(0);
    record->description = file.GetFieldText(1);
    record->supplier = file.GetFieldText(2);
    record->supplierId = file.GetFieldText(3);
    record->cost = file.GetFieldReal(4);
    record->unit = file.GetFieldText(5);
    record->amountPerUnit = file.GetFieldReal(6);
    record->waste = file.GetFieldReal(7);
    record->markup = file.GetFieldReal(8);
    record->reserved = file.GetFieldReal(9);
    record->width = file.GetFieldReal(10);
    record->thickness = file.GetFieldReal(11);
    record->groupId = file.GetFieldText(12);
    record->texture = file.GetFieldText(13);
    fList.Append(record.release());
    return 0;
}

// Writer ---------------------------------------------------------------------------------------------

// The price interfaces of every fitting kind's tables, with the change log of the price updates.
struct AVAutoImportListeWriter::FittingTables {
    struct Kind {
        std::vector<std::unique_ptr<SalesInfoInterface>> tables;
    };
    std::vector<Kind> kinds;
    MaterialChanges changes;

    FittingTables()
    {
        // Both ends are included. The ascending order is also the search order of
        // FindFittingTable, so it decides which table wins when several sell the same article.
        for (int32_t kind = kFirstFittingKind; kind <= kLastFittingKind; ++kind) {
            Kind entry;
            // A table whose class is not part of this build sells nothing.
            for (const TXString& name : GetFittingKindTableNames(kind)) {
                if (SalesInfoInterface* table = CreateSalesInfoForTable(name))
                    entry.tables.emplace_back(table);
            }
            if (!entry.tables.empty())
                kinds.push_back(std::move(entry));
        }
        changes.CreateAndImport();
    }
};

AVAutoImportListeWriter::AVAutoImportListeWriter(const TXString& name, int16_t kind) : fKind(kind)
{
    // Open answers 0 on success. For any other kind fOpened stays false, and Finish does not look
    // at it.
    if (kind >= kBoards && kind <= kEdgeBandings)
        fOpened = Open(GetDataMaterialsFilePath(name)) == 0;
}

// Defined here and not in the header because the unique_ptr member needs the complete
// FittingTables to delete it.
AVAutoImportListeWriter::~AVAutoImportListeWriter() = default;

void AVAutoImportListeWriter::WriteAll(const AVAutoImportListe& list)
{
    for (size_t i = 0; i < list.GetCount(); ++i)
        WriteArticle(list.GetAt(i));
}

void AVAutoImportListeWriter::WriteArticle(const AVAutoImportArtikel& record)
{
    switch (fKind) {
    case kBoards: WriteBoardLine(record); break;
    case kCoverings: WriteCoveringLine(record); break;
    case kFinishes: WriteFinishLine(record); break;
    case kEdgeBandings: WriteEdgeBandingLine(record); break;
    case kFunctionalHardware: WriteFunctionalHardware(record); break;
    default: break;
    }
}

void AVAutoImportListeWriter::WriteLineText(const TXString& line) { Write(line); }

TXString AVAutoImportListeWriter::CatalogueFieldText(const TXString& text)
{
    std::string bytes = text.bytes();
    // The cast matters where char is signed: bytes from 0x80 up would be negative there, fall
    // below 0x20 and turn accented letters into blanks. Each byte is replaced by one blank, so the
    // length stays the same.
    for (char& c : bytes)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F')
            c = ' ';
    return TXString(std::move(bytes));
}

TXString AVAutoImportListeWriter::LineOf(int16_t kind, const AVAutoImportArtikel& record)
{
    switch (kind) {
    case kBoards: return BoardLine(record);
    case kCoverings: return CoveringLine(record);
    case kFinishes: return FinishLine(record);
    case kEdgeBandings: return EdgeBandingLine(record);
    default: return TXString();
    }
}

bool AVAutoImportListeWriter::ReadsBackWhole(const TXString& line)
{
    // The catalogue reads a record's first kMaxLine characters and takes a "#" line for a comment.
    const size_t length = line.GetLength() >= 2 ? line.GetLength() - 2 : 0;
    // The CR LF is not counted, so a line of kMaxLine characters plus its line end still passes.
    // The id is the first field of all four layouts, so an id such as "#12" fails the second test.
    return length <= LWDatei::kMaxLine && line.GetAt(0) != '#';
}

TXString AVAutoImportListeWriter::BoardLine(const AVAutoImportArtikel& r)
{
    // The layouts differ in their column order, so a field added or moved here does not carry
    // over. Counted from 0, the thickness is column 2 for boards, 9 for coverings and 1 for edge
    // bandings; finishes have none.
    return JoinLine({r.id, r.description, Number(r.thickness), Number(r.cost), Number(r.waste), Number(r.markup),
                     r.unit, r.supplierId, r.supplier, Number(r.amountPerUnit), r.groupId, r.texture});
}

TXString AVAutoImportListeWriter::CoveringLine(const AVAutoImportArtikel& r)
{
    return JoinLine({r.id, Number(r.cost), Number(r.waste), Number(r.markup), r.unit, r.supplierId, r.supplier,
                     r.description, Number(r.amountPerUnit), Number(r.thickness), r.texture});
}

TXString AVAutoImportListeWriter::EdgeBandingLine(const AVAutoImportArtikel& r)
{
    return JoinLine({r.id, Number(r.thickness), Number(r.cost), Number(r.waste), Number(r.markup), r.unit,
                     r.supplierId, r.supplier, r.description, Number(r.amountPerUnit), r.texture, Number(r.width)});
}

TXString AVAutoImportListeWriter::FinishLine(const AVAutoImportArtikel& r)
{
    // Here the supplier stands after the amount, not next to its order number as in the other
    // three layouts.
    return JoinLine({r.id, Number(r.cost), Number(r.waste), Number(r.markup), r.unit, r.supplierId, r.description,
                     Number(r.amountPerUnit), r.supplier, r.texture});
}

SalesInfoInterface* AVAutoImportListeWriter::FindFittingTable(const AVAutoImportArtikel& record)
{
    // Tested before the tables are made, so articles without an order number never cause that
    // work.
    if (record.supplierId.IsEmpty())
        return nullptr;
    if (!fFittings)
        fFittings = std::make_unique<FittingTables>();
    for (const FittingTables::Kind& kind : fFittings->kinds) {
        for (const auto& table : kind.tables) {
            // The search ends at the first hit; a later table that also sells the article is not
            // updated.
            if (table->FindSalesBySupplier(record.supplierId, record.supplier))
                return table.get();
        }
    }
    return nullptr;
}

void AVAutoImportListeWriter::WriteFunctionalHardware(const AVAutoImportArtikel& record)
{
    // A found table proves that fFittings exists, since FindFittingTable made it. The table
    // belongs to fFittings and must not be deleted here.
    if (SalesInfoInterface* table = FindFittingTable(record))
        WriteFittingPrice(*table, record, fFittings->changes);
}

void AVAutoImportListeWriter::WriteFittingPrice(SalesInfoInterface& table, const AVAutoImportArtikel& r,
                                                MaterialChanges& changes)
{
    const CatalogueRowData row(r.id, r.description, r.supplier, r.groupId, r.texture, r.unit, r.supplierId,
                               r.thickness, r.cost, r.waste, r.markup, r.amountPerUnit, r.width, TXString(),
                               CatalogueRowData::kCostOnly);
    table.SaveSalesRow(row, changes);
}

bool AVAutoImportListeWriter::Finish()
{
    if (fKind < kBoards || fKind > kEdgeBandings)
        return true;
    // Close is reached only for a file that was opened.
    return fOpened && Close();
}
