#pragma once
// The short-lived binding of one drawing object to one in-memory cabinet unit: built for one operation,
// it reads the unit from the object that carries its records, and writes records, parameters and a host
// reset back. The handle stays the host's; the unit, outline and object wrapper are the driver's.

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"

class CabinetUnit;
class CADObject;
class Extended2DPoly;
class FrontNode;
struct FrontChangeSettings;
struct MaterialExchangeSelection;
class UnitModelBase;
class UuidValue;

class KMUIDriver {
public:
    // defaults: start the unit from the document defaults even when the object holds current records.
    // An outline given replaces the unit's; the unit then takes its dimensions from it (dimension above 0
    // gives the one the outline's kind lacks).
    explicit KMUIDriver(MCObjectHandle handle, const Extended2DPoly* outline = nullptr, bool defaults = false,
                        double dimension = 0.0);
    // A unit with the document defaults and an empty outline, no handle.
    KMUIDriver();
    // The object is the new handle; the records come from the source (a symbol read through its definition).
    KMUIDriver(MCObjectHandle handle, MCObjectHandle recordSource);
    KMUIDriver(const KMUIDriver&) = delete;
    KMUIDriver& operator=(const KMUIDriver&) = delete;
    virtual ~KMUIDriver();

    // Takes another handle; the unit and outline stay, the records of the new object are read when it has any.
    void Attach(MCObjectHandle handle);

    // ---- queries ----
    bool IsUnit() const;
    MCObjectHandle GetObjectHandle() const { return fHandle; }
    CabinetUnit& GetUnit() { return *fUnit; }
    const CabinetUnit& GetUnit() const { return *fUnit; }
    Extended2DPoly& GetOutline() { return *fOutline; }
    FrontNode* GetFrontRoot() const { return fFrontRoot; }
    TXString GetUnitName() const;
    // At most 63 characters and the zero.
    void GetUnitName(char* buffer) const;
    // The name as dialogs and labels show it (the stored text is in the records' character set).
    TXString GetUnitNameForDisplay() const;
    // The unit's identifier; the null value when it has none.
    UuidValue GetUnitId() const;
    bool IsPluginObject() const;
    // A plug-in object of the cabinet type.
    bool IsCabinetObject() const;
    TXString GetSecondText() const;
    void SetSecondText(const TXString& text);
    TXString GetUnitInfoText() const;
    void RenewIdentifier(bool releaseOld);
    void GetDimensions(double& width, double& height, double& depth) const;

    // ---- properties (routed by the id's high word) ----
    void SetProperty(int32_t id, const TXString& value);
    void SetProperty(int32_t id, int16_t value);
    void SetProperty(int32_t id, char value);
    void SetProperty(int32_t id, double value);
    void SetProperty(int32_t id, bool value);
    void GetProperty(int32_t id, TXString& value);
    void GetProperty(int32_t id, int16_t& value);
    void GetProperty(int32_t id, char& value);
    void GetProperty(int32_t id, double& value);
    void GetProperty(int32_t id, bool& value);
    void LoadFromPreset(int32_t id, const TXString& path);
    // The unit anew from the object's records, then every area the unit file holds (the key/value form of
    // the unit's presets); ".txt" is added to a name without ".". A file that is no preset changes nothing
    // and gives one run-log line. False then.
    bool LoadFromUnitFile(const TXString& name);
    // A new unit read from the object again, then the material set of the favourite ("Default Favorite"
    // the default material file).
    void LoadMaterialFavorite(const TXString& name);
    // A new unit read from the object again, then the favourite the record names applied to its flagged
    // part kinds (entries and textures); a favourite that cannot be read changes nothing.
    void ApplyMaterialFavourite(const MaterialExchangeSelection& record);

    // ---- writing back ----
    // Records only. On a cabinet plug-in object the six parameters follow: the object's regeneration
    // rebuilds from them, so a store without them would be undone by the next reset.
    void Store();
    void StoreRecords() { Store(); }
    void StoreAndReset();
    // Records, parameters and a host reset; symbol definitions and groups are left alone.
    void Update();
    void WriteParameters();
    // The changed unit back into its object (records, and the parameters of a cabinet object).
    void RebuildObject() { Store(); }

    // ---- regeneration ----
    // Drops the fittings left on elements that a dialog removed or changed; the number removed.
    int32_t RemoveInvalidFittings();
    // The same on the object as its last rebuild left it (its fronts' fittings counted), rebuilt again when
    // anything went.
    static int32_t RemoveInvalidFittingsOf(MCObjectHandle object);
    void Regenerate();
    void RegenerateTwice();
    void RegenerateOrUpdate();
    MCObjectHandle RegenerateIntoNewSymbol(const TXString& name, MCObjectHandle group);

    // ---- creating and converting objects ----
    MCObjectHandle CreateCabinetObject();
    // Makes the driven new cabinet object a cabinet: the unit takes its dimensions from the outline given
    // at construction (the dimension given supplying the one its kind lacks), its records are stored and
    // the object regenerated. False when the object is no cabinet object or was left without records.
    bool CreateObject();
    MCObjectHandle ConvertToCabinetObject(const TXString& symbolName);
    // A copy of the unit as a new unit symbol named after it (made unique), which carries the copy's records;
    // answers the definition and its name, null when the host made none.
    MCObjectHandle DuplicateAsSymbol(TXString& name);
    bool ReplaceForeignPlugin();

    // ---- front division (laid out with the front division in the unit's regeneration; until then they
    // change nothing) ----
    void PrepareFrontDivision();
    void ApplyFrontCode(const TXString* text);
    void LoadFrontCode(const TXString& text);
    // The unit read afresh from the object, then the settings' groups copied from their template into its
    // fronts. True when the unit took them (it has a front division); without settings only the reading.
    bool ApplyFrontExchange(const FrontChangeSettings* settings);

    // ---- dimensions ----
    void SetDimensionsKeepingOutline(double width, double depth, double height);
    void SetNameAndDimensions(double width, double depth, double height, const TXString& name);
    void SetupForCreation(double width, double depth, double height, int16_t insertionPoint, const TXString& name,
                          int32_t sizeMode);
    void ApplyDimensionChange(double width, double depth, double height);
    void RecountFittings(double width, double depth, double height);
    // The doors' hinges counted anew by the doors' sizes, after the unit's size changed (a layout of its front
    // that updates the hinge records; nothing is drawn).
    void RecountHingesOfSize();
    // The hinge count each door's size gives it, by its node's id, as the front lays out now (a quiet layout;
    // nothing is drawn): a dialog that changed a door's size without the unit's (a face frame, its widths)
    // tells it by a count that differs.
    std::vector<std::pair<int32_t, int16_t>> HingeCountsOfSize();

    // ---- other ----
    void SyncSymbolName();
    bool IsSameUnitAs(const KMUIDriver& other) const;
    void ReloadFrom(const KMUIDriver& other);
    // A closed host polygon of the outline with its edges in order, at the object's location; it goes where
    // new objects go (the container under construction, else the active layer). Null without edges.
    MCObjectHandle DrawOutlinePolygon() const;
    void CopyModelToObject(UnitModelBase& model);
    void CopyModelAndReset(UnitModelBase& model);
    // Puts the model's record in place of the object's own record of that model (one remains).
    void ReplaceModelRecord(UnitModelBase& model);
    // One fitting record per fitting of the unit in place of the object's: the old ones go only after
    // every new one is made and attached, so a failure leaves them. False on a failure.
    bool RewriteFittingRecords();

    std::vector<MCObjectHandle>& GetHandleList() { return fHandles; }

private:
    void ReadRecords(bool rewrite);
    // New unit and outline from the document defaults, the object's records read again.
    void RenewFromObject();
    bool ResetAllowed() const;

    std::unique_ptr<CabinetUnit> fUnit;
    std::unique_ptr<Extended2DPoly> fOutline;
    std::unique_ptr<CADObject> fObject;
    FrontNode* fFrontRoot = nullptr;
    MCObjectHandle fHandle = nullptr;
    double fOutlineDimension = 0;
    std::vector<MCObjectHandle> fHandles;
};

// The object that carries a unit's records: a group's first member, a symbol instance's definition, the
// object itself otherwise.
MCObjectHandle ResolveUnitCarrier(MCObjectHandle handle);

// Appends " - 2", " - 3", ... to the base name until the host can make a symbol definition of that name
// (the probe is deleted again). After kMaxUniqueNameTries without a free name the buffer is left as it was.
constexpr int32_t kMaxUniqueNameTries = 10000;
void MakeUniqueSymbolName(TXString& name);

// The outline the front division is laid out on: a copy of the unit's outline.
Extended2DPoly FrontOutline(const Extended2DPoly& outline, const CabinetUnit& unit);
