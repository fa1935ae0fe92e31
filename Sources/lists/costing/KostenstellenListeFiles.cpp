/*
 * Reads and writes cost centre sets as TAB-separated text, one cost centre to a line. ReadInto has
 * a KostenstellenListeSearcher turn each line into a Kostenstelle appended to the set, and
 * WriteList goes the other way through WriteCostCentre. The column order is the contract between
 * the two sides, so ProcessLine and WriteCostCentre have to change together.
 */
#include "lists/costing/KostenstellenListeFiles.h"

#include "cabinet/object/Kostenstelle.h"
#include "core/files/FolderWalks.h"
#include "core/files/LWLogger.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/records/VirtuelleBaugruppe.h"

TXString GetCostCentersSubPath() { return GetNameString(kNameSettings) + "\\Cost Centers\\"; }

void ListCostCentreSets(TXStringArray& names) { CollectFileNames(GetDataFilePath(GetCostCentersSubPath()), names, 1, 0); }

KostenstellenListeReader::KostenstellenListeReader(const TXString& fileName)
    : LWDatei(GetCostCentersSubPath() + fileName, true, kNoIndex)
{
}

void KostenstellenListeReader::ReadInto(KostenstellenListe& set)
{
    if (!IsLoaded())
        return;
    KostenstellenListeSearcher searcher(set);
    ForEachLine(searcher);
}

int KostenstellenListeSearcher::ProcessLine(LWDatei& file)
{
    // Cost per hour is column 3 and labour time column 4; both are plain numbers, so swapping them
    // would go unnoticed.
    fSet.Append(new Kostenstelle(file.GetFieldText(0), file.GetFieldReal(1), file.GetFieldReal(2),
                                 file.GetFieldReal(3), file.GetFieldReal(4), file.GetFieldText(5),
                                 file.GetFieldText(6), file.GetFieldText(7)));
    return 0;
}

KostenstellenListeWriter::KostenstellenListeWriter(const TXString& fileName)
{
    if (fileName.IsEmpty())
        return;
    TXString stem = fileName;
    // The check is made on the name without its extension, "Oak.txt" as "Oak", while the file
    // opened below keeps the full name.
    if (stem.GetLength() >= 4 && stem.Right(4) == ".txt")
        stem = stem.Left(stem.GetLength() - 4);
    if (!IsStorableSetName(stem)) {
        LWLogger::Instance().AddMessage("Cost centre set not written, the name is no file name: " + fileName);
        return;
    }
    Open(GetDataFilePath(GetCostCentersSubPath() + fileName));
}

size_t KostenstellenListeWriter::WriteList(const KostenstellenListe& set)
{
    for (size_t i = 0; i < set.GetCount(); ++i)
        WriteCostCentre(*set.GetAt(i));
    return set.GetCount();
}

void KostenstellenListeWriter::WriteCostCentre(const Kostenstelle& entry)
{
    const char tab[] = "\t";
    Write(entry.GetDescription());
    Write(tab);
    // Numbers go out with six decimals, 7.5 as "7.500000"; finer fractions are rounded away.
    Write(TXString::Formatted("%f", entry.GetSetupTime()));
    Write(tab);
    Write(TXString::Formatted("%f", entry.GetSetupTimePerPart()));
    Write(tab);
    Write(TXString::Formatted("%f", entry.GetCostPerHour()));
    Write(tab);
    Write(TXString::Formatted("%f", entry.GetLabourTime()));
    Write(tab);
    Write(entry.GetUnit());
    Write(tab);
    Write(entry.GetBasis());
    Write(tab);
    Write(entry.GetUnitGroup());
    WriteEOL();
}
