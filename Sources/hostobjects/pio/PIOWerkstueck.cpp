/*
 * Fills a workpiece's fields in two stages: first the parameters by field name, then size, origin
 * and outline from the host's geometry. The geometry comes from the first source that fits, in the
 * order plug-in path, member, whole object, and ReadBox turns that source's bounds into width,
 * length and origin. The second stage needs an object and an installed host.
 */
#include "hostobjects/pio/PIOWerkstueck.h"

#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostPluginObjects.h"

PIOWerkstueck::PIOWerkstueck(MCObjectHandle object, bool read) : PIOBase(object, read)
{
    // PIOBase's constructor cannot reach this override, because the derived part does not exist
    // yet while it runs; the call therefore belongs here, once the base is built.
    if (read)
        ReadParameters();
}

void PIOWerkstueck::ReadParameters()
{
    fInsertion = fInsertionPoint;
    fStopCorner = int32_t(GetText("AnschlagPosition").atoi());
    fThickness = GetReal("Staerke");
    fAllowanceX = GetReal("ZugabeX");
    fAllowanceY = GetReal("ZugabeY");
    fEdgeLeft = GetReal("StaerkeKanteL");
    fEdgeRight = GetReal("StaerkeKanteR");
    fEdgeTop = GetReal("StaerkeKanteO");
    fEdgeBottom = GetReal("StaerkeKanteU");
    // Older objects keep the four thicknesses under numbered names.
    if (IsNearlyEqual(fEdgeLeft, 0) && IsNearlyEqual(fEdgeRight, 0) && IsNearlyEqual(fEdgeTop, 0) &&
        IsNearlyEqual(fEdgeBottom, 0)) {
        // One thickness that is not nearly 0 keeps the first set: 2, 0, 0, 0 stays as read.
        // Otherwise all four are replaced together, the numbers running left, right, top, bottom.
        fEdgeLeft = GetReal("StaerkeKante1");
        fEdgeRight = GetReal("StaerkeKante2");
        fEdgeTop = GetReal("StaerkeKante3");
        fEdgeBottom = GetReal("StaerkeKante4");
    }
    fEdgeArticleLeft = GetText("ArtNrKanteL");
    fEdgeArticleRight = GetText("ArtNrKanteR");
    fEdgeArticleTop = GetText("ArtNrKanteO");
    fEdgeArticleBottom = GetText("ArtNrKanteU");
    fCoveringInside = GetText("ArtNrBelagInnen");
    fCoveringOutside = GetText("ArtNrBelagAussen");
    fFinishing1 = GetText("ArtNrBeschichtung1");
    fFinishing2 = GetText("ArtNrBeschichtung2");
    fFinishing3 = GetText("ArtNrBeschichtung3");
    fRemark = GetText("Bemerkung");
    fLabel = GetText("BezeichnungWS");
    fFormatted = GetBool("Formatiert");
    fFormattedSeparately = GetBool("GetrenntFormatiert");
    fGrainAcross = GetBool("MaserrichtungQuer");
    fQuantity = GetLong("Anzahl");
    fPartName = GetText("BauteilName");
    fPartNameOutput = GetText("BauteilNameAusgabe");
    fPartMaterial = GetText("BauteilMaterial");
    fObjectId = GetText("ObjektID");
    fOrder = GetText("Auftrag");
    fPosition = GetText("Position");
    fUnitId = GetText("UnitID");
    fPartId = GetText("PartID");
    fToolInfo = GetText("WerkzeugInfo");
    fJointing = GetBool("Jointing");
    fJointingAdd = GetReal("JointingAdd");
    fRoutingMainSide = GetBool("RoutingMainSide");
    fBackFinished = GetBool("RueckseiteFertig");
    fUsedPartOrigin = GetText("UsedPartOrigin");

    // Without an object or host the parameters read above stay, and outline, size and origin are
    // not touched.
    if (!fObject || !GetInstalledHost())
        return;
    IHostDocument& doc = Host().Document();
    // The outline is the path a path object was made along (as the part layout makes its workpieces; its
    // drawing copies it as a member); else the first polygon, polyline or rectangle among the members; else
    // the object itself.
    const MCObjectHandle path = Host().PluginObjects().GetPluginPath(fObject);
    // Type 0 lets an object without a path go on to the member search.
    const int16_t pathType = path ? doc.GetObjectType(path) : int16_t(0);
    if (pathType == ObjectType::kPolygon || pathType == ObjectType::kPolyline) {
        fOutline = path;
        // Only a result of -1 counts as clockwise.
        fOutlineClockwise = doc.GetPolygonOrientation(path) == -1;
        ReadBox(path);
        return;
    }
    // The first match ends the search, so a rectangle standing before a polygon wins.
    for (MCObjectHandle m = doc.FirstMember(fObject); m; m = doc.NextObject(m)) {
        const int16_t type = doc.GetObjectType(m);
        if (type == ObjectType::kPolygon || type == ObjectType::kPolyline) {
            fOutline = m;
            fOutlineClockwise = doc.GetPolygonOrientation(m) == -1;
            ReadBox(m);
            return;
        }
        // A rectangle supplies the box only; fOutline and fOutlineClockwise are not set for it.
        if (type == ObjectType::kRectangle) {
            ReadBox(m);
            return;
        }
    }
    ReadBox(fObject);
}

void PIOWerkstueck::ReadBox(MCObjectHandle object)
{
    // The host's bounds have the object's rotation and placement applied already: they are the box in
    // drawing orientation and position.
    WorldRect box;
    // When the host gives no bounds, size and origin keep their previous values.
    if (!Host().Document().Get2DBounds(object, box))
        return;
    // Empty or inverted bounds give 0, never a negative size. Left 100, right 700, bottom 50 and
    // top 350 give width 600, length 300 and origin (100, 50).
    fWidth = box.right > box.left ? box.right - box.left : 0;
    fLength = box.top > box.bottom ? box.top - box.bottom : 0;
    fOrigin = WorldPt(box.left, box.bottom);
}
