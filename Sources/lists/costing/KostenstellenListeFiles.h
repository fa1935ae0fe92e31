#pragma once
// Cost centre set files: one file per set, "<set name>.txt" in "Settings\Cost Centers\" of the data folder,
// one TAB-separated line per cost centre (name, setup, setup per part, cost per hour, labour, unit,
// apply-to, evaluate-for), CR LF ended, "#" lines skipped.

#include "core/files/LWDatei.h"
#include "core/files/LWFileWriter.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class Kostenstelle;
class KostenstellenListe;

// "Settings\Cost Centers\".
TXString GetCostCentersSubPath();
// The set names: the folder's file names without extension, in folder order (appended). Every dialog that
// offers or edits the sets lists them here.
void ListCostCentreSets(TXStringArray& names);

class KostenstellenListeReader : public LWDatei {
public:
    // The set's file name with ".txt"; a missing file shows the read-failure alert.
    explicit KostenstellenListeReader(const TXString& fileName);
    // Appends the file's cost centres; nothing when the file was not read.
    void ReadInto(KostenstellenListe& set);
};

class KostenstellenListeSearcher : public LWDateiLineProcessor {
public:
    explicit KostenstellenListeSearcher(KostenstellenListe& set) : fSet(set) {}
    int ProcessLine(LWDatei& file) override;

private:
    KostenstellenListe& fSet;
};

class KostenstellenListeWriter : public LWFileWriter {
public:
    // An empty name opens nothing; a name that is no storable file name opens nothing (a run-log line).
    // The file replaces the earlier one when the writer is destroyed.
    explicit KostenstellenListeWriter(const TXString& fileName);
    // Answers the number of cost centres.
    size_t WriteList(const KostenstellenListe& set);
    void WriteCostCentre(const Kostenstelle& entry);
};
