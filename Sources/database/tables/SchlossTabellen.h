#pragma once
// The lock component tables (case, barrel, collar, rod, rod guide, rod hook, rod anchor, keeper, key) and
// the tables that relate them. Only the case, barrel and rod fill a fitting record (kinds 36, 37, 38);
// the other components are priced and placed through the records those three write.

#include <cstdint>

#include "database/tables/SQLiteSalesTable.h"
#include "database/catalogue/BeschlagsInfoInterface.h"

// Whole locks bought as one article ("locks"): priced like any sales table, never fills a record.
class Schloesser : public SQLiteSalesTable, public BeschlagsInfoInterface {
public:
    Schloesser();
    TXString GetFieldName(int16_t field) const override;
    bool FillFittingRecord(const TXString&, const TXString&, const TXString&, FittingRecord*) override
    {
        return false;
    }
};

// A lock component table: the technical table with its price and favourites tables, in the fittings
// folder. Fills no record unless the kind overrides it.
class SchlossKomponente : public SQLiteFavoriteSalesTable, public BeschlagsInfoInterface {
public:
    bool FillFittingRecord(const TXString&, const TXString&, const TXString&, FittingRecord*) override
    {
        return false;
    }

protected:
    SchlossKomponente(const TXString& tableName, int16_t dataNameId);
};

// Lock cases (kind 36, code SHKA).
class SchlossKasten : public SchlossKomponente {
public:
    // The component columns hold the id that belongs to the case, or kAnyComponent.
    enum Column : int16_t {
        kText = 5, kDirection = 6, kByteValue = 9, kRodHookRight = 21, kRodHookLeft = 22, kRodAnchor = 23,
        kKeeper = 24, kBarrel = 25, kCollar = 26, kLength = 27, kGuideCount = 29,
    };
    static constexpr const char* kAnyComponent = "NONE";

    SchlossKasten();
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// Lock barrels (kind 37, code SHEI).
class SchlossEinsaetze : public SchlossKomponente {
public:
    SchlossEinsaetze();
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

// Espagnolette rods (kind 38, code SHST).
class SchlossStangen : public SchlossKomponente {
public:
    SchlossStangen();
    // Leaves the quantity; the hooks, anchor and guide are chosen later and start as "NONE".
    bool FillFittingRecord(const TXString& articleId, const TXString& orderNumber, const TXString& supplier,
                           FittingRecord* record) override;
};

class SchlossRosetten : public SchlossKomponente {
public:
    SchlossRosetten();
};

class SchlossStangenfuehrungen : public SchlossKomponente {
public:
    SchlossStangenfuehrungen();
};

class SchlossFanghaken : public SchlossKomponente {
public:
    SchlossFanghaken();
};

class SchlossStangenBolzen : public SchlossKomponente {
public:
    SchlossStangenBolzen();
};

class SchlossSchliessBleche : public SchlossKomponente {
public:
    SchlossSchliessBleche();
};

class SchlossSchluessel : public SchlossKomponente {
public:
    SchlossSchluessel();
};

// A table of which lock components fit together; maps no field names.
class SchlossRelation : public SQLiteTable {
public:
    TXString GetFieldName(int16_t field) const override;

protected:
    SchlossRelation(const TXString& tableName, int16_t dataFileId, const char* className);

private:
    const char* fClassName;
};

#define LW_LOCK_RELATION(name) \
    class name : public SchlossRelation { \
    public: \
        name(); \
    };
LW_LOCK_RELATION(LockRelationCaseBarrel)
LW_LOCK_RELATION(LockRelationCaseCollar)
LW_LOCK_RELATION(LockRelationCaseRod)
LW_LOCK_RELATION(LockRelationCaseKeeper)
LW_LOCK_RELATION(LockRelationCaseKey)
LW_LOCK_RELATION(LockRelationBarrelCollar)
LW_LOCK_RELATION(LockRelationBarrelKey)
LW_LOCK_RELATION(LockRelationRodKeeper)
LW_LOCK_RELATION(LockRelationRodHook)
LW_LOCK_RELATION(LockRelationRodAnchor)
#undef LW_LOCK_RELATION

