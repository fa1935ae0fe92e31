#pragma once
// Reads the parts list of the drawing from the data tracker: every cabinet and custom part keeps its
// part records there under its object identifier, one record per part with the part, unit and job keys.
// Mode 0 makes the derived material rows, mode 1 one row per part, mode 2 one row per unit.

#include <cstdint>
#include <array>
#include <memory>
#include <vector>

#include "sdk/MCObjectHandle.h"
#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class GenericTeil;
class IDataTracker;
class TeileListe;
struct GenericTeilRecord;

class TeileListeReader {
public:
    enum Mode : int16_t { kDerivedRows = 0, kParts = 1, kUnits = 2 };

    // Takes the host's data tracker; none when the host offers none.
    TeileListeReader();
    explicit TeileListeReader(std::shared_ptr<IDataTracker> tracker);
    ~TeileListeReader();

    // False without a data tracker, without a list or for an unknown mode; the list is then untouched.
    bool Collect(TeileListe* list, int16_t mode);
    // The unit row of an identifier from its record 0; the caller owns it.
    GenericTeil* ReadUnitTemplate(const TXString& identifier);
    // One row per part record of the identifier.
    void ReadParts(const TXString& identifier, TeileListe& list);
    // The identifiers the last collection worked on.
    const TXStringArray& GetIdentifiers() const { return fIdentifiers; }

private:
    int32_t RecordCount(const TXString& identifier);
    TXString Text(const TXString& identifier, int32_t record, const char* key);
    double Real(const TXString& identifier, int32_t record, const char* key);
    int32_t Int(const TXString& identifier, int32_t record, const char* key);
    void ReadPartRecord(const TXString& identifier, int32_t record, GenericTeilRecord& part);

    std::shared_ptr<IDataTracker> fTracker;
    TXStringArray fIdentifiers;
};

// The drawing object that carries the identifier (ignoring case; the last one when several do), or null.
MCObjectHandle FindObjectByIdentifier(const TXString& identifier);
// The identifier of a drawing object as the data tracker knows it: custom parts through their module,
// cabinets through their unit records, other objects through their identifier record.
TXString GetTrackedObjectIdentifier(MCObjectHandle object);

// The outline of a part from its point, edge-index and depth texts: at most eight points with the side,
// bevel angle and bevel offset of the segment starting at each.
struct GenericTeilPoint;
void ReadPartOutline(const TXString& points0, const TXString& points1, const TXString& points2,
                     const TXString& edgeIndex, double depth, std::vector<GenericTeilPoint>& outline);
// The eight profile values (left 1, left 2, right 1, right 2, top 1, top 2, bottom 1, bottom 2).
void ReadPartProfiles(const TXString& coordProfile, std::array<double, 8>& profiles);
// The grooves per side (left, right, top, bottom) of a grooved side (0 top, 1 bottom, 2 left, 3 right).
void ReadPartGrooves(int32_t side, int32_t doubled, std::array<int32_t, 4>& grooves);
