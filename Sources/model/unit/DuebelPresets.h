#pragma once
// Wooden-pin records (kind 16) as key/value lines of preset files and back. Two schemes: the carcass
// scheme with fixed keys for the four carcass sides ("BOXX"), and the keyed scheme, where the caller's
// set of eleven key names, each followed by the side letter and a suffix, describes one element.

#include <array>
#include <cstdint>

#include "model/unit/BeschlaegePresets.h"
#include "sdk/TXString.h"

// The keys of the keyed scheme, in this order: article number, count, positions text, alignment, side
// depth, end depth, z value, front distance, back distance, order number, supplier. An empty text marks a
// key the set does not have.
struct DuebelPresetKeys {
    enum : size_t {
        kArticle, kCount, kPositions, kAlignment, kSideDepth, kEndDepth, kZValue, kFrontDistance,
        kBackDistance, kOrderNumber, kSupplier, kKeyCount
    };
    std::array<TXString, kKeyCount> keys;

    bool Has(size_t key) const { return !keys[key].IsEmpty(); }
    const TXString& operator[](size_t key) const { return keys[key]; }
    // The texts of string ids of one list; kNoKey marks a missing key.
    static DuebelPresetKeys FromIds(int16_t list, const std::array<int16_t, kKeyCount>& ids);

    // The sets in use.
    static DuebelPresetKeys BackPanel();
    static DuebelPresetKeys DrawerBox();
    static DuebelPresetKeys FrontDivision();
    static DuebelPresetKeys Plinth();
};

inline constexpr int16_t kNoKey = -99;

// The positions text of n pins from a front and a back distance: "front 0 ... -back", empty below 2 pins.
TXString BuildDuebelDistancesText(double front, double back, int n);

class DuebelPresetLoader : public BeschlaegePresetLoader {
public:
    static constexpr int16_t kKind = 16;

    using BeschlaegePresetLoader::BeschlaegePresetLoader;

    void SetKeyIds(int16_t list, const std::array<int16_t, DuebelPresetKeys::kKeyCount>& ids)
    {
        fKeys = DuebelPresetKeys::FromIds(list, ids);
    }
    void SetKeys(const DuebelPresetKeys& keys) { fKeys = keys; }

    // The carcass pins of the four sides.
    void LoadCarcass();
    // The carcass values of one side into a record (null: nothing).
    void LoadLeftTop(FittingRecord* record) { LoadCarcassSide(record, 0); }
    void LoadRightTop(FittingRecord* record) { LoadCarcassSide(record, 1); }
    void LoadLeftBottom(FittingRecord* record) { LoadCarcassSide(record, 2); }
    void LoadRightBottom(FittingRecord* record) { LoadCarcassSide(record, 3); }
    void LoadFirstCornerQuantity(FittingRecord* record) override { LoadLeftTop(record); }
    void LoadSecondCornerQuantity(FittingRecord* record) override { LoadRightTop(record); }
    void LoadThirdCornerQuantity(FittingRecord* record) override { LoadLeftBottom(record); }
    void LoadFourthCornerQuantity(FittingRecord* record) override { LoadRightBottom(record); }

    // LoadKeyed only when the reader holds the article key of the element.
    void LoadKeyedIfPresent(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix);
    // The element's pin records go; a new one comes in for an article other than empty or "0".
    void LoadKeyed(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix);
    void LoadKeyedValues(FittingRecord* record, const TXString& prefix);

private:
    void LoadCarcassSide(FittingRecord* record, size_t side);

    DuebelPresetKeys fKeys;
};

class DuebelPresetSaver : public BeschlaegePresetSaver {
public:
    using BeschlaegePresetSaver::BeschlaegePresetSaver;

    void SetKeyIds(int16_t list, const std::array<int16_t, DuebelPresetKeys::kKeyCount>& ids)
    {
        fKeys = DuebelPresetKeys::FromIds(list, ids);
    }
    void SetKeys(const DuebelPresetKeys& keys) { fKeys = keys; }

    void Save() override { SaveCarcass(); }
    void SaveCarcass();
    // The drawer-box keys, whatever set is given.
    void SaveGeneric(char side, uint32_t componentCode, int32_t componentId);
    void SaveKeyed(char side, uint32_t componentCode, int32_t componentId, const TXString& suffix);

private:
    DuebelPresetKeys fKeys;
};
