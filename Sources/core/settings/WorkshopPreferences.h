#pragma once
// The shop-wide production-planning settings (allowances, costing surcharges, list fonts and sizes, size
// captions, cup distance, import and exchange switches) and their file WorkshopPreferences.txt in the
// data folder's Settings folder: one "key<TAB>value" line per setting.

#include <cstdint>

#include "core/files/LWDatei.h"
#include "core/files/LWFileWriter.h"
#include "sdk/TXString.h"

// Values a setting keeps when the file lacks it (or no file was read).
namespace WorkshopDefaults {
constexpr int kMaterialsLineSpacing = 1;
constexpr int kListFontSize = 9;
constexpr int kColumnHeaderFontSize = 9;
constexpr int kHeaderFontSize = 12;
constexpr int kCostingSheetWidth = 900;
constexpr int kCostingSheetHeight = 600;
constexpr int kCostingSummaryWidth = 700;
constexpr int kCostingSummaryHeight = 500;
constexpr int kCuttingListWidth = 1000;
constexpr int kCuttingListHeight = 700;
constexpr double kAllowance = 0.0;        // every length and width allowance, in millimetres
constexpr double kSurcharge = 0.0;        // every costing surcharge, deduction and tax, in percent
constexpr double kColumnWidthFactor = 1.0;
constexpr int kSizeForMaterialsRequired = 1;
constexpr double kCupDistance = 5.0;      // the hinge presets' default cup distance
constexpr bool kSwitch = false;           // automatic import and the profacto exchange
}  // namespace WorkshopDefaults

class WorkshopPreferences {
public:
    // Texts empty but the currency affixes, which come from the user's locale.
    WorkshopPreferences();
    // Every number 0 and every switch off; the texts stay.
    void ClearNumbersAndSwitches();

    int GetMaterialsLineSpacing() const { return fMaterialsLineSpacing; }
    void SetMaterialsLineSpacing(int value) { fMaterialsLineSpacing = value; }
    int GetListFontSize() const { return fListFontSize; }
    void SetListFontSize(int value) { fListFontSize = value; }
    int GetColumnHeaderFontSize() const { return fColumnHeaderFontSize; }
    void SetColumnHeaderFontSize(int value) { fColumnHeaderFontSize = value; }
    int GetHeaderFontSize() const { return fHeaderFontSize; }
    void SetHeaderFontSize(int value) { fHeaderFontSize = value; }
    int GetCostingMaterialWidth() const { return fCostingMaterialWidth; }
    void SetCostingMaterialWidth(int value) { fCostingMaterialWidth = value; }
    int GetCostingMaterialHeight() const { return fCostingMaterialHeight; }
    void SetCostingMaterialHeight(int value) { fCostingMaterialHeight = value; }
    int GetCostingLaborWidth() const { return fCostingLaborWidth; }
    void SetCostingLaborWidth(int value) { fCostingLaborWidth = value; }
    int GetCostingLaborHeight() const { return fCostingLaborHeight; }
    void SetCostingLaborHeight(int value) { fCostingLaborHeight = value; }
    int GetCostingSummaryWidth() const { return fCostingSummaryWidth; }
    void SetCostingSummaryWidth(int value) { fCostingSummaryWidth = value; }
    int GetCostingSummaryHeight() const { return fCostingSummaryHeight; }
    void SetCostingSummaryHeight(int value) { fCostingSummaryHeight = value; }
    double GetBoardLengthAdd() const { return fBoardLengthAdd; }
    void SetBoardLengthAdd(double value) { fBoardLengthAdd = value; }
    double GetBoardWidthAdd() const { return fBoardWidthAdd; }
    void SetBoardWidthAdd(double value) { fBoardWidthAdd = value; }
    double GetCoveringLengthAdd() const { return fCoveringLengthAdd; }
    void SetCoveringLengthAdd(double value) { fCoveringLengthAdd = value; }
    double GetCoveringWidthAdd() const { return fCoveringWidthAdd; }
    void SetCoveringWidthAdd(double value) { fCoveringWidthAdd = value; }
    double GetEdgingLengthAdd() const { return fEdgingLengthAdd; }
    void SetEdgingLengthAdd(double value) { fEdgingLengthAdd = value; }
    double GetProvision() const { return fProvision; }
    void SetProvision(double value) { fProvision = value; }
    double GetAdministration() const { return fAdministration; }
    void SetAdministration(double value) { fAdministration = value; }
    double GetRiskProfit() const { return fRiskProfit; }
    void SetRiskProfit(double value) { fRiskProfit = value; }
    double GetSales() const { return fSales; }
    void SetSales(double value) { fSales = value; }
    double GetCashDiscount() const { return fCashDiscount; }
    void SetCashDiscount(double value) { fCashDiscount = value; }
    double GetDiscount() const { return fDiscount; }
    void SetDiscount(double value) { fDiscount = value; }
    double GetVATSalesTax() const { return fVATSalesTax; }
    void SetVATSalesTax(double value) { fVATSalesTax = value; }
    double GetLaborIndirectCost() const { return fLaborIndirectCost; }
    void SetLaborIndirectCost(double value) { fLaborIndirectCost = value; }
    double GetColumnWidth() const { return fColumnWidth; }
    void SetColumnWidth(double value) { fColumnWidth = value; }
    const TXString& GetListFont() const { return fListFont; }
    void SetListFont(const TXString& value) { fListFont = value; }
    const TXString& GetColumnHeaderFont() const { return fColumnHeaderFont; }
    void SetColumnHeaderFont(const TXString& value) { fColumnHeaderFont = value; }
    const TXString& GetHeaderFont() const { return fHeaderFont; }
    void SetHeaderFont(const TXString& value) { fHeaderFont = value; }
    const TXString& GetCurrencyPrefix() const { return fCurrencyPrefix; }
    void SetCurrencyPrefix(const TXString& value) { fCurrencyPrefix = value; }
    const TXString& GetCurrencySuffix() const { return fCurrencySuffix; }
    void SetCurrencySuffix(const TXString& value) { fCurrencySuffix = value; }
    int GetSizeForMaterialsRequired() const { return fSizeForMaterialsRequired; }
    void SetSizeForMaterialsRequired(int value) { fSizeForMaterialsRequired = value; }
    int GetCuttingListWidth() const { return fCuttingListWidth; }
    void SetCuttingListWidth(int value) { fCuttingListWidth = value; }
    int GetCuttingListHeight() const { return fCuttingListHeight; }
    void SetCuttingListHeight(int value) { fCuttingListHeight = value; }
    double GetCupDistance() const { return fCupDistance; }
    void SetCupDistance(double value) { fCupDistance = value; }
    bool GetAutoImport() const { return fAutoImport; }
    void SetAutoImport(bool value) { fAutoImport = value; }
    bool GetProfactoImport() const { return fProfactoImport; }
    void SetProfactoImport(bool value) { fProfactoImport = value; }
    bool GetProfactoExport() const { return fProfactoExport; }
    void SetProfactoExport(bool value) { fProfactoExport = value; }
    // The preset folder of the cabinet library regeneration (ending with a separator); empty until chosen.
    const TXString& GetBatchPresetFolder() const { return fBatchPresetFolder; }
    void SetBatchPresetFolder(const TXString& value) { fBatchPresetFolder = value; }

    // The host's font numbers of the three font names (-1 when the host knows none).
    int16_t GetListFontID() const;
    int16_t GetColumnHeaderFontID() const;
    int16_t GetHeaderFontID() const;

    // n = 1, 2, 3 give the captions of sizes 2 to 4; any other n the caption of size 1.
    const TXString& GetSizeTitle(int n) const;
    // n = 0 ... 3 set the captions of sizes 1 to 4; other n are ignored.
    void SetSizeTitle(int n, const TXString& title);

private:
    int fMaterialsLineSpacing = WorkshopDefaults::kMaterialsLineSpacing;
    int fListFontSize = WorkshopDefaults::kListFontSize;
    int fColumnHeaderFontSize = WorkshopDefaults::kColumnHeaderFontSize;
    int fHeaderFontSize = WorkshopDefaults::kHeaderFontSize;
    int fCostingMaterialWidth = WorkshopDefaults::kCostingSheetWidth;
    int fCostingMaterialHeight = WorkshopDefaults::kCostingSheetHeight;
    int fCostingLaborWidth = WorkshopDefaults::kCostingSheetWidth;
    int fCostingLaborHeight = WorkshopDefaults::kCostingSheetHeight;
    int fCostingSummaryWidth = WorkshopDefaults::kCostingSummaryWidth;
    int fCostingSummaryHeight = WorkshopDefaults::kCostingSummaryHeight;
    double fBoardLengthAdd = WorkshopDefaults::kAllowance;
    double fBoardWidthAdd = WorkshopDefaults::kAllowance;
    double fCoveringLengthAdd = WorkshopDefaults::kAllowance;
    double fCoveringWidthAdd = WorkshopDefaults::kAllowance;
    double fEdgingLengthAdd = WorkshopDefaults::kAllowance;
    double fProvision = WorkshopDefaults::kSurcharge;
    double fAdministration = WorkshopDefaults::kSurcharge;
    double fRiskProfit = WorkshopDefaults::kSurcharge;
    double fSales = WorkshopDefaults::kSurcharge;
    double fCashDiscount = WorkshopDefaults::kSurcharge;
    double fDiscount = WorkshopDefaults::kSurcharge;
    double fVATSalesTax = WorkshopDefaults::kSurcharge;
    double fLaborIndirectCost = WorkshopDefaults::kSurcharge;
    double fColumnWidth = WorkshopDefaults::kColumnWidthFactor;
    TXString fListFont;
    TXString fColumnHeaderFont;
    TXString fHeaderFont;
    TXString fCurrencyPrefix;
    TXString fCurrencySuffix;
    TXString fSizeTitles[4];
    int fSizeForMaterialsRequired = WorkshopDefaults::kSizeForMaterialsRequired;
    int fCuttingListWidth = WorkshopDefaults::kCuttingListWidth;
    int fCuttingListHeight = WorkshopDefaults::kCuttingListHeight;
    double fCupDistance = WorkshopDefaults::kCupDistance;
    bool fAutoImport = WorkshopDefaults::kSwitch;
    bool fProfactoImport = WorkshopDefaults::kSwitch;
    bool fProfactoExport = WorkshopDefaults::kSwitch;
    TXString fBatchPresetFolder;
};

// Fills the record from each line of the file; a key found twice leaves its last value.
class WorkshopPreferencesSearcher : public LWDateiLineProcessor {
public:
    explicit WorkshopPreferencesSearcher(WorkshopPreferences& record) : fRecord(record) {}
    int ProcessLine(LWDatei& file) override;

private:
    WorkshopPreferences& fRecord;
};

class WorkshopPreferencesReader : public LWDatei {
public:
    // The data folder's Settings\WorkshopPreferences.txt, alerts on.
    WorkshopPreferencesReader();
    // The record keeps the values the file lacks.
    void Read(WorkshopPreferences& record);
};

class WorkshopPreferencesWriter : public LWFileWriter {
public:
    // Replaces Settings\WorkshopPreferences.txt with the 39 settings; false when it could not be written
    // (the earlier file stays).
    bool WritePreferences(const WorkshopPreferences& record);
};

// The same file, read as a plain record file.
class KAPreferences : public LWDatei {
public:
    KAPreferences();
};

// The file's name and its path in the data folder.
TXString WorkshopPreferencesFileName();
