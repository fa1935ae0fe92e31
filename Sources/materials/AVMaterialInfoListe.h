#pragma once
// The records of one catalogue as an edit command hands them to its editor and then writes them back.
// The list owns its records; indexes are 16-bit, as the editors' list rows carry them.

#include <cstdint>
#include <memory>
#include <vector>

#include "database/catalogue/CatalogueRowData.h"

class AVMaterialInfoListe {
public:
    AVMaterialInfoListe() = default;
    AVMaterialInfoListe(const AVMaterialInfoListe&) = delete;
    AVMaterialInfoListe& operator=(const AVMaterialInfoListe&) = delete;
    virtual ~AVMaterialInfoListe() = default;

    // Takes ownership; answers the record's index.
    int16_t Append(CatalogueRowData* record)
    {
        fRecords.emplace_back(record);
        return static_cast<int16_t>(fRecords.size() - 1);
    }
    int16_t GetCount() const { return static_cast<int16_t>(fRecords.size()); }
    bool IsValidIndex(int index) const { return index >= 0 && index < static_cast<int>(fRecords.size()); }
    // Null outside the list.
    CatalogueRowData* GetAt(int index) const { return IsValidIndex(index) ? fRecords[index].get() : nullptr; }
    CatalogueRowData& operator[](int index) const { return *fRecords[index]; }

private:
    std::vector<std::unique_ptr<CatalogueRowData>> fRecords;
};
