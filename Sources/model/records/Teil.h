#pragma once
// One row of a parts list: a board part, an edge band, a covering, a finish, a fitting, a bought-in part
// or a whole unit. Every row has the same base data; the lists, the costing and the material cost lists
// read any row through the virtual interface without knowing its class. Rows are owned by their list;
// a clone and a catalogue table object a row makes belong to the caller.

#include <cstdint>
#include <vector>

#include "sdk/TXString.h"
#include "sdk/TXStringArray.h"

class SalesInfoInterface;
class MaterialInfoListe;
class MaterialInfoListen;
class VirtuelleBaugruppe;

using TeilDoubleList = std::vector<double>;
using TeilIntList = std::vector<int32_t>;

class Teil {
public:
    Teil() = default;
    Teil(const TXString& itemId, double length, double width, double depth, int32_t quantity,
         const TXString& unitGroupName, const TXString& unitName, double unitWidth, double unitHeight,
         double unitDepth, const TXString& description, const TXString& orderNumber, const TXString& supplier);
    Teil(const Teil& other) = default;
    Teil& operator=(const Teil& other) = default;
    virtual ~Teil() = default;

    TXString GetItemId() const { return fItemId; }
    TXString GetUnitGroupName() const { return fUnitGroupName; }
    TXString GetOrderNumber() const { return fOrderNumber; }
    TXString GetSupplier() const { return fSupplier; }
    double GetLength() const { return fLength; }
    double GetWidth() const { return fWidth; }
    double GetDepth() const { return fDepth; }
    int32_t GetQuantity() const { return fQuantity; }
    TXString GetUnitName() const { return fUnitName; }
    double GetUnitWidth() const { return fUnitWidth; }
    double GetUnitHeight() const { return fUnitHeight; }
    double GetUnitDepth() const { return fUnitDepth; }
    TXString GetDescription() const { return fDescription; }
    // The identifier of the drawing object whose rows the row was read from; empty for a row made otherwise.
    // Cabinets of one name and size are told apart by it.
    TXString GetSourceIdentifier() const { return fSourceIdentifier; }
    void SetSourceIdentifier(const TXString& identifier) { fSourceIdentifier = identifier; }
    void SetLength(double v) { fLength = v; }
    void SetWidth(double v) { fWidth = v; }
    void SetQuantity(int32_t v) { fQuantity = v; }

    // Totals in mm², mm and mm³ over all pieces.
    double GetTotalArea() const { return fQuantity * fLength * fWidth; }
    double GetTotalPerimeter() const { return fQuantity * 2 * (fLength + fWidth); }
    double GetTotalVolume() const { return fQuantity * fLength * fWidth * fDepth; }
    double GetTotalSurface() const
    {
        return fQuantity * 2 * (fLength * fWidth + fLength * fDepth + fWidth * fDepth);
    }
    bool IsInUnitGroupSelection(const VirtuelleBaugruppe& group) const;

    // A new catalogue table of the row's kind (the caller deletes it), or null.
    virtual SalesInfoInterface* CreateSalesTable() const = 0;
    // The row's amount in a sales unit ("m", "m2", "m3", the piece words, "ft.", "sq. ft.", "cu. ft.").
    virtual double GetQuantityInUnit(const TXString& unit) const;
    virtual TXString GetCategoryName() const = 0;
    virtual MaterialInfoListe* SelectMaterialList(MaterialInfoListen& holder) const = 0;
    virtual Teil* Clone() const = 0;

    virtual TXString GetPositionNumber() const { return {}; }
    virtual TXString GetPositionName() const { return {}; }
    virtual TXString GetPositionQuantity() const { return {}; }
    virtual TXString GetEdge1() const { return {}; }
    virtual TXString GetEdge2() const { return {}; }
    virtual TXString GetEdge3() const { return {}; }
    virtual TXString GetEdge4() const { return {}; }
    virtual TXString GetCovering1() const { return {}; }
    virtual TXString GetCovering2() const { return {}; }
    virtual TXString GetLaminate1() const { return {}; }
    virtual TXString GetLaminate2() const { return {}; }
    virtual TXString GetLaminate3() const { return {}; }
    virtual double GetEdge1Thickness() const { return 0; }
    virtual double GetEdge2Thickness() const { return 0; }
    virtual double GetEdge3Thickness() const { return 0; }
    virtual double GetEdge4Thickness() const { return 0; }
    // Lists owned by the row; null when the row has none.
    virtual const TeilDoubleList* GetOutlineX() const { return nullptr; }
    virtual const TeilDoubleList* GetOutlineY() const { return nullptr; }
    virtual const TeilIntList* GetOutlineSides() const { return nullptr; }
    virtual const TeilDoubleList* GetBevelOffsets() const { return nullptr; }
    virtual const TeilDoubleList* GetBevelAngles() const { return nullptr; }
    virtual const TeilIntList* GetOutlineSides2() const { return nullptr; }
    virtual const TeilDoubleList* GetSegmentLengths() const { return nullptr; }
    virtual const TeilIntList* GetSegmentGrooves() const { return nullptr; }
    virtual const TeilIntList* GetSegmentProfiles() const { return nullptr; }
    virtual double GetProfileLeft1() const { return 0; }
    virtual double GetProfileLeft2() const { return 0; }
    virtual double GetProfileRight1() const { return 0; }
    virtual double GetProfileRight2() const { return 0; }
    virtual double GetProfileTop1() const { return 0; }
    virtual double GetProfileTop2() const { return 0; }
    virtual double GetProfileBottom1() const { return 0; }
    virtual double GetProfileBottom2() const { return 0; }
    virtual int32_t GetGroovesLeft() const { return 0; }
    virtual int32_t GetGroovesRight() const { return 0; }
    virtual int32_t GetGroovesTop() const { return 0; }
    virtual int32_t GetGroovesBottom() const { return 0; }
    virtual double GetGrooveDistance() const { return 0; }
    virtual double GetGrooveLength() const { return 0; }
    virtual double GetGrooveWidth() const { return 0; }
    virtual double GetGrooveDepth() const { return 0; }
    virtual TXString GetMaterialDetails() const { return {}; }
    virtual TXString GetBifoldConfiguration() const { return {}; }
    virtual TXString GetExtraText() const { return {}; }
    virtual int32_t GetDoorCount() const { return 0; }
    virtual int32_t GetBifoldCount() const { return 0; }
    virtual int32_t GetDoorFlatCount() const { return 0; }
    virtual int32_t GetDoorFrameCount() const { return 0; }
    virtual int32_t GetDrawerCount() const { return 0; }
    virtual int32_t GetDrawerFlatCount() const { return 0; }
    virtual int32_t GetDrawerFrameCount() const { return 0; }
    virtual int32_t GetCaseMitre() const { return 0; }
    virtual int32_t GetSidesToFloor() const { return 0; }
    virtual int32_t GetGrain() const { return 0; }
    virtual TXString GetUnitId() const { return {}; }
    virtual TXString GetPartId() const { return {}; }
    virtual TXString GetComment() const { return {}; }
    virtual int32_t GetTypeCode() const { return 0; }
    // Totals over all pieces (mm, mm², mm³), then tests; the slanted segments are of one piece.
    virtual double GetEdgeLength() const { return 0; }
    virtual double GetEdgeVolume() const { return 0; }
    virtual int32_t GetEdgeCount() const { return 0; }
    virtual double GetCoveringArea() const { return 0; }
    virtual int32_t GetCoveringCount() const { return 0; }
    virtual int32_t GetLaminateCount() const { return 0; }
    virtual double GetGrooveLengthTotal() const { return 0; }
    virtual int32_t GetGrooveCount() const { return 0; }
    virtual double GetProfileLength() const { return 0; }
    virtual int32_t GetProfileSideCount() const { return 0; }
    virtual bool IsFitting() const { return false; }
    virtual bool IsBoard() const { return true; }
    virtual bool HasEdge() const { return false; }
    virtual bool HasCovering() const { return false; }
    virtual bool HasCovering1() const { return false; }
    virtual bool HasCovering2() const { return false; }
    virtual bool HasLaminate() const { return false; }
    virtual bool HasGroove() const { return false; }
    virtual bool HasRabbet() const { return false; }
    virtual bool HasProfile() const { return false; }
    virtual int16_t GetSlantedSegmentCount() const { return 0; }

protected:
    // The part's own base values; the unit's name and sizes stay.
    void SetPartBase(const TXString& itemId, double length, double width, double depth, int32_t quantity,
                     const TXString& unitGroupName, const TXString& description, const TXString& orderNumber,
                     const TXString& supplier);

private:
    TXString fItemId;
    TXString fUnitGroupName;
    TXString fOrderNumber;
    TXString fSupplier;
    double fLength = 0;
    double fWidth = 0;
    double fDepth = 0;
    int32_t fQuantity = 0;
    TXString fUnitName;
    double fUnitWidth = 0;
    double fUnitHeight = 0;
    double fUnitDepth = 0;
    TXString fDescription;
    TXString fSourceIdentifier;
};

// The piece texts of the sales units: the unit list's piece, "piece", "Stk" and "Stk." (ignoring case).
bool IsPieceWord(const TXString& unit);
// The amount of one piece of the given size in a sales unit (0 for a text that names no unit).
double AmountInSalesUnit(const TXString& unit, double length, double width, double depth);

// Material rows: what a part consumes, each priced from its own catalogue table.

// A material row that carries the thicknesses of the part's four edges.
class EdgedMaterialRow : public Teil {
public:
    double GetEdge1Thickness() const override { return fEdges[0]; }
    double GetEdge2Thickness() const override { return fEdges[1]; }
    double GetEdge3Thickness() const override { return fEdges[2]; }
    double GetEdge4Thickness() const override { return fEdges[3]; }

protected:
    EdgedMaterialRow(const TXString& itemId, double length, double width, double depth, int32_t quantity,
                     const TXString& unitGroupName, const TXString& unitName, double unitWidth, double unitHeight,
                     double unitDepth, double edge1, double edge2, double edge3, double edge4,
                     const TXString& description)
        : Teil(itemId, length, width, depth, quantity, unitGroupName, unitName, unitWidth, unitHeight, unitDepth,
               description, {}, {}),
          fEdges{edge1, edge2, edge3, edge4}
    {
    }

private:
    double fEdges[4] = {};
};

class Traegermaterial : public EdgedMaterialRow {
public:
    Traegermaterial(const TXString& itemId, double length, double width, double depth, int32_t quantity,
                    const TXString& unitGroupName, const TXString& unitName, double unitWidth, double unitHeight,
                    double unitDepth, double edge1, double edge2, double edge3, double edge4,
                    const TXString& description);
    SalesInfoInterface* CreateSalesTable() const override;
    TXString GetCategoryName() const override;
    MaterialInfoListe* SelectMaterialList(MaterialInfoListen& holder) const override;
    Teil* Clone() const override { return new Traegermaterial(*this); }
};

class Kante : public Teil {
public:
    Kante(const TXString& itemId, double length, double width, double depth, int32_t quantity,
          const TXString& unitGroupName, const TXString& unitName, double unitWidth, double unitHeight,
          double unitDepth, const TXString& description);
    SalesInfoInterface* CreateSalesTable() const override;
    TXString GetCategoryName() const override;
    MaterialInfoListe* SelectMaterialList(MaterialInfoListen& holder) const override;
    Teil* Clone() const override { return new Kante(*this); }
};

class Belag : public EdgedMaterialRow {
public:
    Belag(const TXString& itemId, double length, double width, double depth, int32_t quantity,
          const TXString& unitGroupName, const TXString& unitName, double unitWidth, double unitHeight,
          double unitDepth, double edge1, double edge2, double edge3, double edge4, const TXString& description);
    SalesInfoInterface* CreateSalesTable() const override;
    TXString GetCategoryName() const override;
    MaterialInfoListe* SelectMaterialList(MaterialInfoListen& holder) const override;
    Teil* Clone() const override { return new Belag(*this); }
};

class Beschichtung : public Teil {
public:
    Beschichtung(const TXString& itemId, double length, double width, double depth, int32_t quantity,
                 const TXString& unitGroupName, const TXString& unitName, double unitWidth, double unitHeight,
                 double unitDepth, const TXString& description);
    SalesInfoInterface* CreateSalesTable() const override;
    // The area of all six faces in m², whatever the unit.
    double GetQuantityInUnit(const TXString& unit) const override;
    TXString GetCategoryName() const override;
    MaterialInfoListe* SelectMaterialList(MaterialInfoListen& holder) const override;
    Teil* Clone() const override { return new Beschichtung(*this); }
};

class Zukaufteil : public Teil {
public:
    Zukaufteil(const TXString& itemId, int32_t quantity, const TXString& unitGroupName, int32_t kind,
               const TXString& unitName, double unitWidth, double unitHeight, double unitDepth,
               const TXString& description, const TXString& orderNumber, const TXString& supplier);
    SalesInfoInterface* CreateSalesTable() const override;
    TXString GetCategoryName() const override;
    MaterialInfoListe* SelectMaterialList(MaterialInfoListen& holder) const override;
    Teil* Clone() const override { return new Zukaufteil(*this); }
    // A worktop's accessories (a sink, a hob) and a unit's (a waste bin in a segment) are their fitted hardware,
    // listed with the fittings.
    bool IsFitting() const override { return fKind == 2001 || fKind == 2002; }
    int32_t GetKind() const { return fKind; }

private:
    int32_t fKind = 0;
};

class Beschlag : public Teil {
public:
    Beschlag(const TXString& itemId, double length, int32_t quantity, const TXString& unitGroupName, int32_t kind,
             const TXString& unitName, double unitWidth, double unitHeight, double unitDepth,
             const TXString& description, const TXString& orderNumber, const TXString& supplier);
    SalesInfoInterface* CreateSalesTable() const override;
    TXString GetCategoryName() const override;
    MaterialInfoListe* SelectMaterialList(MaterialInfoListen& holder) const override;
    Teil* Clone() const override { return new Beschlag(*this); }
    bool IsFitting() const override { return true; }
    int32_t GetKind() const { return fKind; }

private:
    int32_t fKind = 0;
};

// The catalogue table and the kind name of a fitting kind.
TXString GetFittingKindTableName(int32_t kind);
// Every catalogue table of a fitting kind (1000 to 1035) in the order they are asked: one table, or the
// tables of a component set; none for 1018 and for numbers outside the fittings.
TXStringArray GetFittingKindTableNames(int32_t kind);
TXString GetFittingKindName(int32_t kind);
