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
