#include "core/settings/WorkshopPreferences.h"

#include <vector>

#include "core/text/LocaleTexts.h"
#include "core/files/ProgramFolders.h"
#include "sdk/IHost.h"
#include "sdk/IHostApplication.h"

namespace {

using WP = WorkshopPreferences;

enum class EKind { Real, Int, Text, Bool };

struct Row {
    const char* english;  // written and read
    const char* german;   // read only; null when there is none
    EKind kind;
    double (WP::*getReal)() const = nullptr;
    void (WP::*setReal)(double) = nullptr;
    int (WP::*getInt)() const = nullptr;
    void (WP::*setInt)(int) = nullptr;
    const TXString& (WP::*getText)() const = nullptr;
    void (WP::*setText)(const TXString&) = nullptr;
    bool (WP::*getBool)() const = nullptr;
    void (WP::*setBool)(bool) = nullptr;
};

Row R(const char* en, const char* de, double (WP::*get)() const, void (WP::*set)(double))
{
    Row row{en, de, EKind::Real};
    row.getReal = get;
    row.setReal = set;
    return row;
}

Row R(const char* en, const char* de, int (WP::*get)() const, void (WP::*set)(int))
{
    Row row{en, de, EKind::Int};
    row.getInt = get;
    row.setInt = set;
    return row;
}

Row R(const char* en, const char* de, const TXString& (WP::*get)() const, void (WP::*set)(const TXString&))
{
    Row row{en, de, EKind::Text};
    row.getText = get;
    row.setText = set;
    return row;
}

Row R(const char* en, const char* de, bool (WP::*get)() const, void (WP::*set)(bool))
{
    Row row{en, de, EKind::Bool};
    row.getBool = get;
    row.setBool = set;
    return row;
}

// Size captions go through the indexed accessors.
Row SizeRow(const char* en, const char* de)
{
    return Row{en, de, EKind::Text};
}

constexpr const char* kSizeForMaterialsRequiredKey = "Size For Materials Required:";
constexpr const char* kSizeForMaterialsRequiredGerman = "Materialbedarf";

// In file order.
const std::vector<Row>& KeyTable()
{
    static const std::vector<Row> rows = {
        R("Board Length Add:", "Zugabe Platten Laenge", &WP::GetBoardLengthAdd, &WP::SetBoardLengthAdd),
        R("Board Width Add:", "Zugabe Platten Breite", &WP::GetBoardWidthAdd, &WP::SetBoardWidthAdd),
        R("Covering Length Add:", "Zugabe Belaege Laenge", &WP::GetCoveringLengthAdd, &WP::SetCoveringLengthAdd),
        R("Covering Width Add:", "Zugabe Belaege Breite", &WP::GetCoveringWidthAdd, &WP::SetCoveringWidthAdd),
        R("Edging Length Add:", "Zugabe Kanten", &WP::GetEdgingLengthAdd, &WP::SetEdgingLengthAdd),
        R("Provision:", "Provision", &WP::GetProvision, &WP::SetProvision),
        R("Administration:", "Verwaltung", &WP::GetAdministration, &WP::SetAdministration),
        R("Risk Profit:", "Wagnis und Gewinn", &WP::GetRiskProfit, &WP::SetRiskProfit),
        R("Sales:", "Vertrieb", &WP::GetSales, &WP::SetSales),
        R("Cash Discount:", "Skonto", &WP::GetCashDiscount, &WP::SetCashDiscount),
        R("Discount:", "Rabatt", &WP::GetDiscount, &WP::SetDiscount),
        R("VAT Sales Tax:", "MWST", &WP::GetVATSalesTax, &WP::SetVATSalesTax),
        R("Labor Indirect Cost:", "Fertigung GK", &WP::GetLaborIndirectCost, &WP::SetLaborIndirectCost),
        R("Materials Line Spacing:", "Abstand Materialarten", &WP::GetMaterialsLineSpacing,
          &WP::SetMaterialsLineSpacing),
        R("List Font Size:", "Schriftgroesse Listen", &WP::GetListFontSize, &WP::SetListFontSize),
        R("Column Header Font Size:", "Schriftgroesse Spaltentitel", &WP::GetColumnHeaderFontSize,
          &WP::SetColumnHeaderFontSize),
        R("Header Font Size:", "Schriftgroesse Ueberschriften", &WP::GetHeaderFontSize, &WP::SetHeaderFontSize),
        R("Column Width:", "Faktor Spaltenbreite", &WP::GetColumnWidth, &WP::SetColumnWidth),
        R(kSizeForMaterialsRequiredKey, kSizeForMaterialsRequiredGerman, &WP::GetSizeForMaterialsRequired,
          &WP::SetSizeForMaterialsRequired),
        R("List Font:", "Schriftart Listen", &WP::GetListFont, &WP::SetListFont),
        R("Column Header Font:", "Schriftart Spaltentitel", &WP::GetColumnHeaderFont, &WP::SetColumnHeaderFont),
        R("Header Font:", "Schriftart Ueberschriften", &WP::GetHeaderFont, &WP::SetHeaderFont),
        SizeRow("Size1:", "Mass 1 (Fertigmass)"),
        SizeRow("Size2:", "Mass 2 (Fertigmass ohne Kanten)"),
        SizeRow("Size3:", "Mass 3 (Mass 2 zzgl. Zugabe)"),
        SizeRow("Size4:", "Mass 4 (Mass 1 zzgl. Zugabe)"),
        R("Costing Material Width:", "Material Breite", &WP::GetCostingMaterialWidth, &WP::SetCostingMaterialWidth),
        R("Costing Material Height:", "Material Hoehe", &WP::GetCostingMaterialHeight,
          &WP::SetCostingMaterialHeight),
        R("Costing Labor Width:", "Zeiten Breite", &WP::GetCostingLaborWidth, &WP::SetCostingLaborWidth),
        R("Costing Labor Height:", "Zeiten Hoehe", &WP::GetCostingLaborHeight, &WP::SetCostingLaborHeight),
        R("Costing Summary Width:", "Summierung Breite", &WP::GetCostingSummaryWidth, &WP::SetCostingSummaryWidth),
        R("Costing Summary Height:", "Summierung Hoehe", &WP::GetCostingSummaryHeight,
          &WP::SetCostingSummaryHeight),
        R("Cutting List Width:", "STLI Breite", &WP::GetCuttingListWidth, &WP::SetCuttingListWidth),
        R("Cutting List Height:", "STLI Hoehe", &WP::GetCuttingListHeight, &WP::SetCuttingListHeight),
        R("Cup Distance:", "Topfabstand Standardwert", &WP::GetCupDistance, &WP::SetCupDistance),
        R("AutoImport:", nullptr, &WP::GetAutoImport, &WP::SetAutoImport),
        R("ProfactoImport:", nullptr, &WP::GetProfactoImport, &WP::SetProfactoImport),
        R("ProfactoExport:", nullptr, &WP::GetProfactoExport, &WP::SetProfactoExport),
        R("BatchPresetFolder:", nullptr, &WP::GetBatchPresetFolder, &WP::SetBatchPresetFolder),
    };
    return rows;
}

int SizeIndex(const Row& row)
{
    // "SizeN:" -> N - 1.
    return row.english[4] - '1';
}

bool RowMatches(const Row& row, const TXString& key)
{
    if (row.setInt == &WP::SetSizeForMaterialsRequired)
        return key.Contains(kSizeForMaterialsRequiredKey) || key.Contains(kSizeForMaterialsRequiredGerman);
    return key == row.english || (row.german && key == row.german);
}

int16_t FontID(const TXString& name)
{
    return Host().Application().GetFontID(name);
}

}  // namespace

WorkshopPreferences::WorkshopPreferences()
{
    CurrencyAffixes(fCurrencyPrefix, fCurrencySuffix);
}

void WorkshopPreferences::ClearNumbersAndSwitches()
{
    for (const Row& row : KeyTable()) {
        switch (row.kind) {
        case EKind::Real: (this->*row.setReal)(0); break;
        case EKind::Int: (this->*row.setInt)(0); break;
        case EKind::Bool: (this->*row.setBool)(false); break;
        case EKind::Text: break;
        }
    }
}

int16_t WorkshopPreferences::GetListFontID() const { return FontID(fListFont); }
int16_t WorkshopPreferences::GetColumnHeaderFontID() const { return FontID(fColumnHeaderFont); }
int16_t WorkshopPreferences::GetHeaderFontID() const { return FontID(fHeaderFont); }

const TXString& WorkshopPreferences::GetSizeTitle(int n) const
{
    return (n >= 1 && n <= 3) ? fSizeTitles[n] : fSizeTitles[0];
}

void WorkshopPreferences::SetSizeTitle(int n, const TXString& title)
{
    if (n >= 0 && n <= 3)
        fSizeTitles[n] = title;
}

int WorkshopPreferencesSearcher::ProcessLine(LWDatei& file)
{
    const TXString key = file.GetFieldText(0);
    for (const Row& row : KeyTable()) {
        if (!RowMatches(row, key))
            continue;
        switch (row.kind) {
        case EKind::Real: (fRecord.*row.setReal)(file.GetFieldReal(1)); break;
        case EKind::Int: (fRecord.*row.setInt)(file.GetFieldInt(1)); break;
        case EKind::Bool: (fRecord.*row.setBool)(file.GetFieldReal(1) != 0); break;
        case EKind::Text:
            if (row.setText)
                (fRecord.*row.setText)(file.GetFieldText(1));
            else
                fRecord.SetSizeTitle(SizeIndex(row), file.GetFieldText(1));
            break;
        }
    }
    return 0;
}

TXString WorkshopPreferencesFileName()
{
    return "WorkshopPreferences.txt";
}

WorkshopPreferencesReader::WorkshopPreferencesReader()
    : LWDatei(GetSettingsSubPath(WorkshopPreferencesFileName()), true, kNoIndex)
{
}

void WorkshopPreferencesReader::Read(WorkshopPreferences& record)
{
    if (!IsLoaded())
        return;
    WorkshopPreferencesSearcher searcher(record);
    ForEachLine(searcher);
}

bool WorkshopPreferencesWriter::WritePreferences(const WorkshopPreferences& record)
{
    if (Open(GetSettingsFilePath(WorkshopPreferencesFileName())) != 0)
        return false;
    for (const Row& row : KeyTable()) {
        TXString value;
        switch (row.kind) {
        case EKind::Real: value = TXString::Formatted("%f", (record.*row.getReal)()); break;
        case EKind::Int: value = TXString::FromInt((record.*row.getInt)()); break;
        case EKind::Bool: value = TXString::FromInt((record.*row.getBool)() ? 1 : 0); break;
        case EKind::Text: value = row.getText ? (record.*row.getText)() : record.GetSizeTitle(SizeIndex(row)); break;
        }
        WriteLine(TXString(row.english) + "\t" + value);
    }
    return Close();
}

KAPreferences::KAPreferences() : LWDatei(GetSettingsSubPath(WorkshopPreferencesFileName()), true, kNoIndex) {}
