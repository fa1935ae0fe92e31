#pragma once
// Article import files: one article per TAB-separated line, "#" lines as comments, no header. The reader
// fills a list of article records from such a file; the writer puts the records where they belong: the
// catalogue text file of a material table in that table's column order, or the price of the fitting that
// the catalogue already sells under the article's order number.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/files/LWDatei.h"
#include "core/files/LWFileWriter.h"
#include "sdk/TXString.h"

class MaterialChanges;
class SalesInfoInterface;

// One article, in the column order of the import file.
struct AVAutoImportArtikel {
    TXString id;           // 0
    TXString description;  // 1
    TXString supplier;     // 2
    TXString supplierId;   // 3: the supplier's order number
    double cost = 0;       // 4
    TXString unit;         // 5
    double amountPerUnit = 0;  // 6
    double waste = 0;          // 7
    double markup = 0;         // 8
    double reserved = 0;       // 9: read and kept; no target uses it
    double width = 0;          // 10: edge bandings
    double thickness = 0;      // 11
    TXString groupId;          // 12: boards
    TXString texture;          // 13
};

// The articles of one file in file order; the list owns them.
class AVAutoImportListe {
public:
    AVAutoImportListe() = default;
    AVAutoImportListe(const AVAutoImportListe&) = delete;
    AVAutoImportListe& operator=(const AVAutoImportListe&) = delete;

    // Takes ownership.
    void Append(AVAutoImportArtikel* record) { fRecords.emplace_back(record); }
    size_t GetCount() const { return fRecords.size(); }
    const AVAutoImportArtikel& GetAt(size_t index) const { return *fRecords[index]; }

private:
    std::vector<std::unique_ptr<AVAutoImportArtikel>> fRecords;
};

class AVAutoImportListeReader : public LWDatei {
public:
    // Opens the file when the path is not empty. An empty file loads nothing without an alert; a file that
    // cannot be read shows the text layer's access error.
    explicit AVAutoImportListeReader(const TXString& path);

    // Every article line into the list; nothing when no file is loaded.
    void ReadInto(AVAutoImportListe& list);
    // True when a file was named, is not empty and could not be read.
    bool IsUnreadable() const { return fUnreadable; }

private:
    bool fUnreadable = false;
};

// Makes one article of each line it is given and appends it to the list.
class AVAutoImportListeSearcher : public LWDateiLineProcessor {
public:
    explicit AVAutoImportListeSearcher(AVAutoImportListe& list) : fList(list) {}
    int ProcessLine(LWDatei& file) override;

private:
    AVAutoImportListe& fList;
};

class AVAutoImportListeWriter : public LWFileWriter {
public:
    enum : int16_t { kBoards = 0, kCoverings = 1, kFinishes = 2, kEdgeBandings = 3, kFunctionalHardware = 4 };

    // For the four material kinds opens the file of that name in the data folder's Materials folder; it
    // replaces the earlier file only when Finish succeeds.
    AVAutoImportListeWriter(const TXString& name, int16_t kind);
    ~AVAutoImportListeWriter() override;

    int16_t GetKind() const { return fKind; }
    void WriteAll(const AVAutoImportListe& list);
    // By kind; any other kind writes nothing.
    void WriteArticle(const AVAutoImportArtikel& record);
    void WriteBoardLine(const AVAutoImportArtikel& record) { WriteLineText(BoardLine(record)); }
    void WriteCoveringLine(const AVAutoImportArtikel& record) { WriteLineText(CoveringLine(record)); }
    void WriteFinishLine(const AVAutoImportArtikel& record) { WriteLineText(FinishLine(record)); }
    void WriteEdgeBandingLine(const AVAutoImportArtikel& record) { WriteLineText(EdgeBandingLine(record)); }
    // Updates the price of the fitting that sells the article; an article no fitting table sells is skipped.
    void WriteFunctionalHardware(const AVAutoImportArtikel& record);
    // The cost of every price row of the table with the article's order number, logged as a price change.
    static void WriteFittingPrice(SalesInfoInterface& table, const AVAutoImportArtikel& record, MaterialChanges& changes);

    // The first table, by fitting kind 1000 to 1035 and within a component set in its order, whose price
    // table holds the article's order number and supplier; null when none does or the order number is
    // empty. The tables are made on the first call and kept for the writer's life.
    SalesInfoInterface* FindFittingTable(const AVAutoImportArtikel& record);

    // One catalogue line (CR LF ended) of each material layout: fields joined by TAB, numbers as "%f",
    // texts as CatalogueFieldText gives them.
    static TXString BoardLine(const AVAutoImportArtikel& record);
    static TXString CoveringLine(const AVAutoImportArtikel& record);
    static TXString FinishLine(const AVAutoImportArtikel& record);
    static TXString EdgeBandingLine(const AVAutoImportArtikel& record);
    // The line of the material kind; empty for any other kind.
    static TXString LineOf(int16_t kind, const AVAutoImportArtikel& record);
    // A text as a field of a catalogue line: TABs, line breaks, NULs and other control characters,
    // which would part the field, end the line or the file, each become a blank.
    static TXString CatalogueFieldText(const TXString& text);
    // Whether the catalogue reads the line back as written: not longer than a record line may be, and
    // not starting with the comment sign.
    static bool ReadsBackWhole(const TXString& line);

    // Completes the catalogue file: true when it now holds every line written. A material writer whose
    // file could not be opened answers false; the functional hardware writer writes no file and answers true.
    bool Finish();

private:
    struct FittingTables;

    void WriteLineText(const TXString& line);

    int16_t fKind;
    bool fOpened = false;
    std::unique_ptr<FittingTables> fFittings;
};
