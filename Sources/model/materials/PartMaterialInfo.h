#pragma once
// The material data of a custom or worktop part in the compact form the material pane and the
// custom-part interface exchange: board, coverings, laminates, edge, their thicknesses and a remark, taken
// from and given to the part's cutting-list record. The lists merge the records of a selection into one:
// a value the records share stays, one that differs is marked ("-" for texts, -1 for numbers).

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "interfaces/MaterialDialogValues.h"
#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CuttingListInfo;

struct PartMaterialInfo {
    static constexpr const char* kDiffers = "-";
    static constexpr double kDiffersValue = -1;
    // A number not yet taken while merging.
    static constexpr double kNotTaken = -99;

    TXString materialName;
    TXString articleNo;
    double thickness = 0;
    TXString covering1;
    double covering1Thickness = 0;
    TXString covering2;
    double covering2Thickness = 0;
    TXString laminate1;
    TXString laminate2;
    TXString laminate3;
    TXString remark;
    TXString edge;
    double edgeThickness = 0;

    // The edge is the record's first; the covering thicknesses are not in the record and stay.
    void ReadFromCuttingListInfo(const CuttingListInfo& record);
    // Every value that is not marked; the edge goes to all four edges.
    void ApplyToCuttingListInfo(CuttingListInfo& record) const;
    // An object without a record reads the defaults of a new one.
    void ReadFromObject(MCObjectHandle object);
    // The object's record becomes a custom part's (own sizes, derived, no automatic update) with the
    // unmarked values and the object's project item as its position.
    void ApplyToObject(MCObjectHandle object) const;
    // A new record of a custom part with every value as it is, and a default NC information.
    void WriteNewToObject(MCObjectHandle object) const;

    // The same values in the form the material chooser and its pane hold them (description = material
    // name, board = article number, note = remark); textures and classes are not part of this record.
    static PartMaterialInfo FromValues(const MaterialDialogValues& values);
    void ToValues(MaterialDialogValues& values) const;
};

class PartMaterialInfoList {
public:
    PartMaterialInfoList() = default;
    PartMaterialInfoList(const PartMaterialInfoList& other) { AppendCopies(other); }
    PartMaterialInfoList& operator=(const PartMaterialInfoList&) = delete;
    ~PartMaterialInfoList() { Clear(); }

    void Append(std::unique_ptr<PartMaterialInfo> info) { fInfos.push_back(std::move(info)); }
    void AppendCopies(const PartMaterialInfoList& other);
    // Last to first.
    void Clear();
    int32_t GetCount() const { return int32_t(fInfos.size()); }
    const PartMaterialInfo& GetAt(int32_t i) const { return *fInfos[size_t(i)]; }

    // Every record compared with the next (the last with the first); an empty list leaves `out` as it is.
    void Merge(PartMaterialInfo& out) const;
    // Texts compare ignoring case, `marker` is "-" or "---".
    static void MergeText(const TXString& cur, const TXString& next, TXString& out, const char* marker);
    // Numbers compare exactly; records that all hold -1 already merge to -1.
    static void MergeReal(double cur, double next, double& out);

private:
    std::vector<std::unique_ptr<PartMaterialInfo>> fInfos;
};

// The four texture assignments of such a part: board, covering 1, covering 2, edge.
struct PartTextureInfo {
    static constexpr int32_t kModesDiffer = -1;
    static constexpr const char* kNamesDiffer = "---";
    // Mode 2 uses the named texture.
    static constexpr int32_t kNamedTexture = 2;

    struct Entry {
        int32_t mode = 0;
        TXString name;
    };
    std::array<Entry, 4> entries;

    // Each source entry whose mode and name are both defined replaces the target's.
    static void ApplyDefinedEntries(PartTextureInfo& target, const PartTextureInfo& source);

    // The entries in the layer order of the chooser's values (board, covering 1, covering 2, edge).
    static PartTextureInfo FromLayers(const std::array<TextureChoice, kLayerCount>& layers);
    void ToLayers(std::array<TextureChoice, kLayerCount>& layers) const;
};

class PartTextureInfoList {
public:
    PartTextureInfoList() = default;
    PartTextureInfoList(const PartTextureInfoList& other);
    PartTextureInfoList& operator=(const PartTextureInfoList&) = delete;
    ~PartTextureInfoList() { Clear(); }

    void Append(std::unique_ptr<PartTextureInfo> info) { fInfos.push_back(std::move(info)); }
    void Clear();
    int32_t GetCount() const { return int32_t(fInfos.size()); }
    const PartTextureInfo& GetAt(int32_t i) const { return *fInfos[size_t(i)]; }
    void Merge(PartTextureInfo& out) const;

private:
    std::vector<std::unique_ptr<PartTextureInfo>> fInfos;
};
