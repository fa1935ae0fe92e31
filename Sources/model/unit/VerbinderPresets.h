#pragma once
// Connector records (kind 0) as key/value lines of preset files and back. The carcass mode keeps the four
// carcass connectors ("BOXX", id -1) under fixed keys; the keyed mode keeps one element's connector under
// the caller's key names, each followed by the side letter and a suffix. Bolts, sockets and caps travel
// with their own loaders and savers.

#include <array>
#include <cstdint>

#include "model/unit/BeschlaegePresets.h"
#include "sdk/TXString.h"

// The keys of the keyed mode, in this order: article number, quantity, distances, alignment, back-edge
// distance, front distance, back distance, order number, supplier. An empty text marks a key the set does
// not have. The alignment key is configured by some callers but neither read nor written.
struct VerbinderPresetKeys {
    enum : size_t {
        kArticle, kQuantity, kDistances, kAlignment, kBackEdgeDistance, kFrontDistance, kBackDistance,
        kOrderNumber, kSupplier, kKeyCount
    };
    std::array<TXString, kKeyCount> keys;

    bool Has(size_t key) const { return !keys[key].IsEmpty(); }
    const TXString& operator[](size_t key) const { return keys[key]; }
    // The texts of string ids of one list; -99 marks a missing key.
    static VerbinderPresetKeys FromIds(int16_t list, const std::array<int16_t, kKeyCount>& ids);

    // The sets in use: the back panel's loader and saver (the saver without the alignment key) and the
    // front editor's.
    static VerbinderPresetKeys BackPanel(bool forSaving);
    static VerbinderPresetKeys FrontEditor();
};

class VerbinderPresetLoader : public BeschlaegePresetLoader {
public:
    static constexpr int16_t kKind = 0;

    using BeschlaegePresetLoader::BeschlaegePresetLoader;

    void SetKeyIds(int16_t list, const std::array<int16_t, VerbinderPresetKeys::kKeyCount>& ids)
    {
        fKeys = VerbinderPresetKeys::FromIds(list, ids);
    }
    void SetKeys(const VerbinderPresetKeys& keys) { fKeys = keys; }

    // The carcass connectors of the four sides; the caller removes the old ones.
    void LoadCarcass();
    void LoadLeftTop(FittingRecord* record) { LoadSlot(record, 0); }
    void LoadRightTop(FittingRecord* record) { LoadSlot(record, 1); }
    void LoadLeftBottom(FittingRecord* record) { LoadSlot(record, 2); }
    void LoadRightBottom(FittingRecord* record) { LoadSlot(record, 3); }
    void LoadFirstCornerQuantity(FittingRecord* record) override { LoadLeftTop(record); }
    void LoadSecondCornerQuantity(FittingRecord* record) override { LoadRightTop(record); }
    void LoadThirdCornerQuantity(FittingRecord* record) override { LoadLeftBottom(record); }
    void LoadFourthCornerQuantity(FittingRecord* record) override { LoadRightBottom(record); }

    // The element's connector records go; a new one comes in for an article other than empty or "0".
    void LoadKeyed(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix);
    void LoadKeyedValues(FittingRecord* record, const TXString& prefix);

private:
    void LoadSlot(FittingRecord* record, size_t slot);

    VerbinderPresetKeys fKeys;
};

class VerbinderPresetSaver : public BeschlaegePresetSaver {
public:
    using BeschlaegePresetSaver::BeschlaegePresetSaver;

    void SetKeyIds(int16_t list, const std::array<int16_t, VerbinderPresetKeys::kKeyCount>& ids)
    {
        fKeys = VerbinderPresetKeys::FromIds(list, ids);
    }
    void SetKeys(const VerbinderPresetKeys& keys) { fKeys = keys; }

    void Save() override { SaveCarcass(); }
    void SaveCarcass();
    // The back panel's fixed keys, whatever set is given; the suffix is the side letter.
    void SaveGeneric(char side, uint32_t componentCode, int32_t componentId);
    void SaveKeyed(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix);

private:
    VerbinderPresetKeys fKeys;
};
