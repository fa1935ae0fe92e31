#pragma once
// Fitting records of a unit element as key/value lines of a preset file and back. Preset records name
// their catalogue article by article id, order number and supplier, and carry a side letter, a
// component code and id, and a quantity. The four carcass corners use the component code BOXX, id -1.

#include <array>
#include <cstdint>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class FittingList;
class FittingRecord;
class FrontNode;
class LWFileReader;
class LWFileWriter;

// The key names of one kind of numbered entry (each followed by the entry's number and suffix).
struct NumberedPresetKeys {
    TXString article;
    TXString quantity;
    TXString side;
    TXString orderNumber;
    TXString supplier;
};

// The sixteen keys of a four-corner fitting, each group in corner order TL, BL, TR, BR.
struct FourCornerPresetKeys {
    std::array<TXString, 4> article;
    std::array<TXString, 4> quantity;
    std::array<TXString, 4> side;
    std::array<TXString, 4> orderNumber;
    std::array<TXString, 4> supplier;
};

class BeschlaegePresetLoader {
public:
    static constexpr uint32_t kCarcassCode = MakeTag('B', 'O', 'X', 'X');

    BeschlaegePresetLoader(LWFileReader& reader, FittingList& list) : fReader(reader), fList(list) {}
    virtual ~BeschlaegePresetLoader() = default;

    // Loads the quantity of the corner the side letter belongs to; always true.
    virtual bool LoadForSide(FittingRecord* record, char sideLetter);
    virtual void LoadFirstCornerQuantity(FittingRecord* /*record*/) {}
    virtual void LoadSecondCornerQuantity(FittingRecord* /*record*/) {}
    virtual void LoadThirdCornerQuantity(FittingRecord* /*record*/) {}
    virtual void LoadFourthCornerQuantity(FittingRecord* /*record*/) {}
    // The catalogue table of the kind fills the record; false for a kind without table.
    virtual bool FillFromCatalogue(FittingRecord* record, int16_t kind, const TXString& articleId,
                                   const TXString& orderNumber, const TXString& supplier);

    // Nothing for an empty article id. With an element the record goes in only when the list's checks for
    // that element pass.
    void AddFitting(int16_t kind, const TXString& articleId, char sideLetter, int32_t componentId,
                    uint32_t componentCode, const FrontNode* element, const TXString& orderNumber,
                    const TXString& supplier);
    void LoadFourCorners(const FourCornerPresetKeys& keys, int16_t kind);
    void SetNumberedKeys(const NumberedPresetKeys& keys) { fNumbered = keys; }
    void LoadNumbered(uint32_t componentCode, int32_t componentId, const TXString& suffix, int16_t kind, int32_t number);

protected:
    // The record of one element and side: its old records of the kind go in any case; a new one comes in
    // for an article id other than empty or "0". Keys are the texts followed by the side letter and suffix.
    void LoadElement(const NumberedPresetKeys& keys, int16_t kind, char sideLetter, uint32_t componentCode,
                     int32_t componentId, const TXString& suffix);
    // A side key as the letter's character code; anything outside 0-255 counts as 0.
    char ReadSide(const TXString& key);
    void LoadQuantity(FittingRecord* record, const TXString& key);

    LWFileReader& fReader;
    FittingList& fList;
    NumberedPresetKeys fNumbered;
};

class BeschlaegePresetSaver {
public:
    BeschlaegePresetSaver(LWFileWriter& writer, FittingList& list) : fWriter(writer), fList(list) {}
    virtual ~BeschlaegePresetSaver() = default;
    virtual void Save() {}

    // The corner side letters: 'l' or 'm', 'L' or 's', 'r' or 'u', 'R' or 'c', the first of each pair when
    // the list has a carcass record of the kind with an article on that side.
    std::array<char, 4> DetectSides(int16_t kind);
    void SetNumberedKeys(const NumberedPresetKeys& keys) { fNumbered = keys; }
    void SaveNumbered(char sideLetter, uint32_t componentCode, int32_t componentId, const TXString& suffix,
                      int16_t kind, int32_t number);

protected:
    // Article id, quantity, order number and supplier of one element's record (empty and 0 without one).
    void SaveElement(const NumberedPresetKeys& keys, int16_t kind, char sideLetter, uint32_t componentCode,
                     int32_t componentId, const TXString& suffix);
    // The carcass records of the kind on the detected corner sides; the side keys first or after the
    // order numbers and suppliers, as each kind's stored presets have them.
    void SaveFourCorners(const FourCornerPresetKeys& keys, int16_t kind, bool sidesFirst);
    LWFileWriter& fWriter;
    FittingList& fList;
    NumberedPresetKeys fNumbered;
};

// The cover caps of the four carcass corners and of single unit elements.
class AbdeckkappenPresetLoader : public BeschlaegePresetLoader {
public:
    static constexpr int16_t kKind = 7;
    static const FourCornerPresetKeys& CornerKeys();

    using BeschlaegePresetLoader::BeschlaegePresetLoader;
    void LoadFourCorners() { BeschlaegePresetLoader::LoadFourCorners(CornerKeys(), kKind); }
    // Key prefixes of element presets ("CapArtNr", "CapCount", ... or "AbdeckkappenArtikelNr", ...).
    void SetElementKeys(const TXString& article, const TXString& quantity, const TXString& orderNumber,
                        const TXString& supplier);
    void LoadForElement(char sideLetter, uint32_t componentCode, int32_t componentId, const TXString& suffix);

    void LoadFirstCornerQuantity(FittingRecord* record) override { LoadQuantity(record, CornerKeys().quantity[0]); }
    void LoadSecondCornerQuantity(FittingRecord* record) override { LoadQuantity(record, CornerKeys().quantity[1]); }
    void LoadThirdCornerQuantity(FittingRecord* record) override { LoadQuantity(record, CornerKeys().quantity[2]); }
    void LoadFourthCornerQuantity(FittingRecord* record) override { LoadQuantity(record, CornerKeys().quantity[3]); }

private:
    NumberedPresetKeys fElement;
};

class AbdeckkappenPresetSaver : public BeschlaegePresetSaver {
public:
    using BeschlaegePresetSaver::BeschlaegePresetSaver;
    // The four corners.
    void Save() override;
    void SetElementKeys(const TXString& article, const TXString& quantity, const TXString& orderNumber,
                        const TXString& supplier);
    void SaveForElement(char sideLetter, uint32_t componentCode, int32_t componentId, const TXString& suffix);

private:
    NumberedPresetKeys fElement;
};

// The key texts of the keyed form: a resource list and the numbers of the article id, quantity, order
// number and supplier keys in it.
struct PresetKeyIds {
    int16_t list = 0;
    int16_t article = 0;
    int16_t quantity = 0;
    int16_t orderNumber = 0;
    int16_t supplier = 0;
    NumberedPresetKeys Texts() const;
};

// The key texts of the four-corner form of dowels and sockets.
const FourCornerPresetKeys& BolzenCornerKeys();
const FourCornerPresetKeys& MuffenCornerKeys();

// One kind's records of the four carcass corners and of single elements given by key ids (the keyed
// form). Keys is the kind's four-corner key set.
template <int16_t Kind, const FourCornerPresetKeys& (*Keys)()>
class KeyedPresetLoader : public BeschlaegePresetLoader {
public:
    static constexpr int16_t kKind = Kind;
    static const FourCornerPresetKeys& CornerKeys() { return Keys(); }

    using BeschlaegePresetLoader::BeschlaegePresetLoader;
    void Load() { LoadFourCorners(CornerKeys(), kKind); }
    void SetKeyIds(int16_t list, int16_t article, int16_t quantity, int16_t orderNumber, int16_t supplier)
    {
        fKeys = {list, article, quantity, orderNumber, supplier};
    }
    void LoadKeyed(char sideLetter, uint32_t componentCode, int32_t componentId, const TXString& suffix)
    {
        LoadElement(fKeys.Texts(), kKind, sideLetter, componentCode, componentId, suffix);
    }

    void LoadFirstCornerQuantity(FittingRecord* record) override { LoadQuantity(record, CornerKeys().quantity[0]); }
    void LoadSecondCornerQuantity(FittingRecord* record) override { LoadQuantity(record, CornerKeys().quantity[1]); }
    void LoadThirdCornerQuantity(FittingRecord* record) override { LoadQuantity(record, CornerKeys().quantity[2]); }
    void LoadFourthCornerQuantity(FittingRecord* record) override { LoadQuantity(record, CornerKeys().quantity[3]); }

private:
    PresetKeyIds fKeys;
};

template <int16_t Kind, const FourCornerPresetKeys& (*Keys)(), bool SidesFirst>
class KeyedPresetSaver : public BeschlaegePresetSaver {
public:
    using BeschlaegePresetSaver::BeschlaegePresetSaver;
    // The four corners.
    void Save() override { SaveFourCorners(Keys(), Kind, SidesFirst); }
    void SetKeyIds(int16_t list, int16_t article, int16_t quantity, int16_t orderNumber, int16_t supplier)
    {
        fKeys = {list, article, quantity, orderNumber, supplier};
    }
    void SaveKeyed(char sideLetter, uint32_t componentCode, int32_t componentId, const TXString& suffix)
    {
        SaveElement(fKeys.Texts(), Kind, sideLetter, componentCode, componentId, suffix);
    }

private:
    PresetKeyIds fKeys;
};

// The connector dowels (kind 6). The corner quantity keys of the second and third corner are crossed
// (TR, BL) against their article keys: stored presets depend on it.
using BolzenPresetLoader = KeyedPresetLoader<6, &BolzenCornerKeys>;
using BolzenPresetSaver = KeyedPresetSaver<6, &BolzenCornerKeys, true>;
// The sockets (kind 8).
using MuffenPresetLoader = KeyedPresetLoader<8, &MuffenCornerKeys>;
using MuffenPresetSaver = KeyedPresetSaver<8, &MuffenCornerKeys, false>;

// The key sets of the keyed form in use.
namespace presetkeys {
// Back-panel connectors (component BACK, ids -5, -7, -8).
inline constexpr PresetKeyIds kBackDowels{12004, 18454, 18453, 31770, 31771};
inline constexpr PresetKeyIds kBackSockets{12004, 32220, 32221, 32222, 32223};
// Front-division and middle-side preferences (component FAUF, id -1).
inline constexpr PresetKeyIds kMiddleSideDowels{11057, 22908, 22907, 31786, 31787};
inline constexpr PresetKeyIds kMiddleSideSockets{11057, 32224, 32225, 32226, 32227};
}  // namespace presetkeys
