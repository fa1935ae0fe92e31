#pragma once
// The work instructions: one entry per distinct part (name, unit group and sizes) with the cost centre's
// steps and their times, and the sheet that lists them under each part with a processing-time sum.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "cabinet/object/Kostenstelle.h"
#include "lists/cutting/ListSheetWriter.h"
#include "model/records/Teil.h"
#include "sdk/TXString.h"

class ListTable;
class TeileListe;
class VirtuelleBaugruppenListe;
class WorkshopPreferences;

class AnweisungenInfo {
public:
    AnweisungenInfo() = default;
    AnweisungenInfo(const TXString& name, const TXString& itemNumber, double length, double width, double thickness,
                    int32_t quantity, int32_t typeCode)
        : fName(name), fItemNumber(itemNumber), fLength(length), fWidth(width), fThickness(thickness),
          fQuantity(quantity), fTypeCode(typeCode)
    {
    }
    // From a part of the list: its texts and sizes, and a copy of it that its steps are timed on.
    explicit AnweisungenInfo(const Teil& part);
    // Copies the texts, the numbers, the part and every step.
    AnweisungenInfo(const AnweisungenInfo& other);
    AnweisungenInfo& operator=(const AnweisungenInfo&) = delete;

    const TXString& GetName() const { return fName; }
    const TXString& GetItemNumber() const { return fItemNumber; }
    // The unit group of the part (its construction group), which the cost centres' groups name.
    const TXString& GetUnitGroupName() const { return fUnitGroupName; }
    // The part the entry was made from; none for an entry made from its values alone.
    const Teil* GetPart() const { return fPart.get(); }
    double GetLength() const { return fLength; }
    double GetWidth() const { return fWidth; }
    double GetThickness() const { return fThickness; }
    int32_t GetQuantity() const { return fQuantity; }
    void SetQuantity(int32_t quantity) { fQuantity = quantity; }
    int32_t GetTypeCode() const { return fTypeCode; }
    KostenstellenListe& GetSteps() { return fSteps; }
    const KostenstellenListe& GetSteps() const { return fSteps; }

private:
    TXString fName;
    TXString fItemNumber;
    TXString fUnitGroupName;
    std::unique_ptr<Teil> fPart;
    double fLength = 0;
    double fWidth = 0;
    double fThickness = 0;
    int32_t fQuantity = 0;
    int32_t fTypeCode = 0;
    KostenstellenListe fSteps;
};

class AnweisungenInfoListe {
public:
    AnweisungenInfoListe() = default;
    AnweisungenInfoListe(const AnweisungenInfoListe&) = delete;
    AnweisungenInfoListe& operator=(const AnweisungenInfoListe&) = delete;
    virtual ~AnweisungenInfoListe() = default;

    size_t Count() const { return fEntries.size(); }
    const AnweisungenInfo* GetAt(size_t index) const
    {
        return index < fEntries.size() ? fEntries[index].get() : nullptr;
    }
    // Names and unit groups equal ignoring case and the three sizes exactly equal.
    static bool Matches(const AnweisungenInfo& a, const AnweisungenInfo& b);
    // The first equal entry, -1 when none; looked up by a hash of name and sizes.
    int32_t IndexOf(const AnweisungenInfo& entry) const;
    void AppendCopy(const AnweisungenInfo& entry);
    // Adds the entry's quantity to the one at the position, in 32 bits (held at the largest count).
    void AddQuantity(const AnweisungenInfo& entry, int32_t position);
    void AddOrMerge(const AnweisungenInfo& entry);

    // One entry per distinct part of the cutting-list parts, in the order of their first parts; then
    // CollectSteps.
    void Fill(const KostenstellenListe& costCenters, const TeileListe& parts, const TeileListe& units,
              const VirtuelleBaugruppenListe& unitGroups, bool takeAllSteps);
    // Gives every entry the cost centre's steps but "per unit" (with takeAllSteps off only those whose unit
    // group takes the entry's name or its unit group), each timed on a one-part list standing for the
    // entry: its part with the entry's quantity, so edges, coverings and the group count as they do on
    // the labour sheet.
    void CollectSteps(const KostenstellenListe& costCenters, const TeileListe& units,
                      const VirtuelleBaugruppenListe& unitGroups, bool takeAllSteps);

private:
    static std::string Key(const AnweisungenInfo& entry);

    std::vector<std::unique_ptr<AnweisungenInfo>> fEntries;
    std::unordered_map<std::string, std::vector<int32_t>> fIndex;
};

class InstructionSheetWriter : public ListSheetWriter {
public:
    static constexpr int32_t kColumnCount = 9;

    InstructionSheetWriter() = default;
    InstructionSheetWriter(const TXString& projectId, const TXString& commission, const TXString& construction,
                           const TXString& positions)
        : ListSheetWriter(projectId, commission, construction, positions)
    {
    }

    // Fills an empty table and its sheet settings.
    void Write(ListTable& table, const AnweisungenInfoListe& list, const WorkshopPreferences& prefs,
               const TXString& listName, const TXString& unitGroupText, bool overwrite, bool show);
};
