#pragma once
// The hinge sets of a door in a door preset: the hinge records (kind 2) and their mounting plates (kind 9),
// one set for a single door, two for a pair. A set's keys are the key texts followed by a blank and
// "Links" (first leaf) or "Rechts" (second leaf, and the only set of a single door).

#include <cstdint>

#include "model/unit/BeschlaegePresets.h"

class CabinetUnit;

namespace hingepresets {
// The key list and the key numbers in it.
inline constexpr int16_t kKeyList = 12007;
inline constexpr int16_t kHingeArticle = 23165;
inline constexpr int16_t kHingeQuantity = 23167;
inline constexpr int16_t kHingePositions = 23168;
inline constexpr int16_t kPlateArticle = 23169;
inline constexpr int16_t kPlateQuantity = 23170;
inline constexpr int16_t kCupDistance = 23171;
inline constexpr int16_t kHingeOrderNumber = 31796;
inline constexpr int16_t kHingeSupplier = 31797;
inline constexpr int16_t kPlateOrderNumber = 31798;
inline constexpr int16_t kPlateSupplier = 31799;
inline constexpr const char* kLeft = "Links";
inline constexpr const char* kRight = "Rechts";
inline constexpr double kDefaultCupDistance = 5;
inline constexpr uint32_t kDoorCode = MakeTag('D', 'O', 'O', 'R');
}  // namespace hingepresets

// Leaf code 4 (the right leaf of a pair) keeps its records under the door's id + 987654321.
int32_t HingeSetId(int32_t componentId, int32_t leafCode);

// The shared part of the hinge and plate loaders: the door node and the keys of one set.
class BaenderGrundplattePresetLoader : public BeschlaegePresetLoader {
public:
    BaenderGrundplattePresetLoader(LWFileReader& reader, FittingList& list, FrontNode* node)
        : BeschlaegePresetLoader(reader, list), fNode(node)
    {
    }
    void SetKeys(int16_t keyList, int16_t article, int16_t quantity, int16_t positions, int16_t cupDistance,
                 int16_t plateCount, int16_t orderNumber, int16_t supplier);
    // One set: the element's records of the loader's kind go; a new one comes in for an article other
    // than empty or "0", with quantity, positions and cup distance of the set.
    virtual void LoadSet(char sideLetter, uint32_t componentCode, int32_t componentId, const TXString& sideText,
                         int32_t leafCode, bool flag);
    // Quantity (0 when missing), positions text, cup distance (5 when missing) and the grid-off flag.
    void LoadRecordValues(FittingRecord* record, const TXString& suffix);

protected:
    virtual int16_t Kind() const = 0;

    FrontNode* fNode = nullptr;
    TXString fArticleKey, fQuantityKey, fPositionsKey, fCupDistanceKey, fPlateCountKey, fOrderNumberKey, fSupplierKey;
};

class BaenderPresetLoader : public BaenderGrundplattePresetLoader {
public:
    // The hinge keys of list 12007.
    BaenderPresetLoader(LWFileReader& reader, FittingList& list, FrontNode* node);

protected:
    int16_t Kind() const override { return 2; }
};

class GrundplattePresetLoader : public BaenderGrundplattePresetLoader {
public:
    // The plate keys of list 12007 (quantity and positions from the hinge keys).
    GrundplattePresetLoader(LWFileReader& reader, FittingList& list, FrontNode* node);
    // The door preset loader's step for one leaf.
    void LoadPlate(char sideLetter, uint32_t componentCode, int32_t componentId, const TXString& sideText,
                   int32_t leafCode)
    {
        LoadSet(sideLetter, componentCode, componentId, sideText, leafCode, true);
    }

protected:
    int16_t Kind() const override { return 9; }
};

// "Links" with leaf code 3 for a pair (else 0), then "Rechts" with 4 for a pair (else 0).
void LoadLeftAndRightSets(BaenderGrundplattePresetLoader& loader, int32_t componentId, bool pair);

class BaenderPresetSaver : public BeschlaegePresetSaver {
public:
    // The hinge keys of list 12007.
    BaenderPresetSaver(LWFileWriter& writer, FittingList& list);
    // "Links" (written only for a pair) and "Rechts".
    void SaveLeftAndRight(int32_t componentId, bool pair);
    // Article, order number, supplier, quantity, positions; empty and 0 without a record or write.
    void SaveSet(char sideLetter, uint32_t componentCode, int32_t componentId, const TXString& sideText,
                 int32_t leafCode, bool write);

private:
    TXString fArticleKey, fQuantityKey, fPositionsKey, fOrderNumberKey, fSupplierKey;
};

class GrundplattePresetSaver : public BeschlaegePresetSaver {
public:
    // The plate keys of list 12007.
    GrundplattePresetSaver(LWFileWriter& writer, FittingList& list);
    // The door tab's call: a blank, 'DOOR' and the door node's id.
    void SaveBothLeaves(char sideLetter, uint32_t componentCode, int32_t componentId, bool pair);
    // Article, order number, supplier, quantity, cup distance; empty, 0 and 5 without a record or write.
    void SaveLeaf(char sideLetter, uint32_t componentCode, int32_t componentId, const TXString& sideText,
                  int32_t leafCode, bool write);

private:
    TXString fArticleKey, fQuantityKey, fCupDistanceKey, fOrderNumberKey, fSupplierKey;
};
