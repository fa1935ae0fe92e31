/*
 * Turns the bodies of an exchange file into extruded solids, cuts their routings and gives them
 * their classes. CreateObjects runs CreateObject for each body: CreateGeometry makes the solid
 * with its routings and records whether a number overflowed, and BXFObjectClass then sets the
 * class. Some parts also get a second solid without routings in the caller's plain group. The part
 * names and the count of left-out bodies describe the latest CreateObjects run.
 */
#include "exchange/dynalog/BXFObjects.h"

#include "core/files/LWLogger.h"
#include "exchange/dynalog/BXFClassDictionary.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace {

// The host's corner vertex.
constexpr int16_t kCornerVertex = 0;

}  // namespace

void BXFObject::AddRoutings(std::vector<std::unique_ptr<BXFRouting>>& routings)
{
    for (auto& routing : routings)
        fRoutings.push_back(std::move(routing));
    // The moved pointers are null now; clearing leaves the caller an empty list in place of one
    // with null entries.
    routings.clear();
}

bool BXFObject::ApplyRoutings(MCObjectHandle& body, const BXFPoint& first, const BXFPoint& second,
                              const BXFPoints& outline, double height) const
{
    for (const auto& routing : fRoutings)
        if (!routing->Apply(body, first, second, outline, height)) {
            // A body with only some of its routings is not kept. The caller's handle is set to
            // null as well, so it cannot go on using the deleted object.
            if (body)
                Host().Document().DeleteObject(body, false);
            body = nullptr;
            return false;
        }
    return true;
}

void BXFQuader::SetGeometry(const BXFPoint& position, const BXFPoint& orientation, const BXFPoint& opposite,
                            double height)
{
    fPosition = position;
    fOrientation = orientation;
    fOpposite = opposite;
    fHeight = height;
}

MCObjectHandle BXFQuader::CreateBody() const
{
    // The four values as they stand, also when the corner is not up and to the right.
    const WorldRect plan(fOpposite.y, fPosition.x, fPosition.y, fOpposite.x);
    // CreateGeometry makes the same test for its flag, but CreateBody is also called alone for the
    // plain copy and needs its own.
    if (!BXFFinite(fPosition.z + fHeight))
        return nullptr;
    return BXFExtrude(Host().Document().CreateRectangle(plan), fPosition.z, fPosition.z + fHeight);
}

MCObjectHandle BXFQuader::CreateGeometry()
{
    // Set anew on each call, first for the height sum and then for the routings. A body that is
    // null for another reason does not count as overflowed.
    fOverflowed = !BXFFinite(fPosition.z + fHeight);
    MCObjectHandle body = CreateBody();
    if (body)
        fOverflowed = !ApplyRoutings(body, fPosition, fOpposite, BXFPoints(), fHeight);
    return body;
}

void BXFPolygon::SetGeometry(const BXFPoint& position, const BXFPoint& orientation, const BXFPoints& outline,
                             double height)
{
    fPosition = position;
    fOrientation = orientation;
    fHeight = height;
    fOutline.insert(fOutline.end(), outline.begin(), outline.end());
}

MCObjectHandle BXFPolygon::CreateBody() const
{
    IHostDocument& doc = Host().Document();
    if (!BXFFinite(fPosition.z + fHeight))
        return nullptr;
    MCObjectHandle polygon = doc.CreatePolygon();
    if (polygon) {
        // Only x and y of the outline are used; the solid's base comes from the position. With z =
        // 100 and a height of 19 it reaches from 100 to 119.
        for (const BXFPoint& p : fOutline)
            doc.AddVertex(polygon, WorldPt(p.x, p.y), kCornerVertex, 0, true);
        doc.SetClosed(polygon, true);
    }
    return BXFExtrude(polygon, fPosition.z, fPosition.z + fHeight);
}

MCObjectHandle BXFPolygon::CreateGeometry()
{
    fOverflowed = !BXFFinite(fPosition.z + fHeight);
    MCObjectHandle body = CreateBody();
    if (body)
        fOverflowed = !ApplyRoutings(body, fPosition, BXFPoint(), fOutline, fHeight);
    return body;
}

void BXFObjectClass::Apply()
{
    if (!fBody || !fHandle)
        return;
    IHostClasses& classes = Host().Classes();
    const TXString partName = fBody->GetPartName();
    const TXString own = TXString(kDynalogClassPrefix) + partName;
    int32_t index = classes.FindClass(own);
    // For part "Tuer" the class of the prefix plus "Tuer" is looked up first. If it is absent it
    // is created and used; if it is there, the dictionary's class for "Tuer" takes its place,
    // provided the document has one of that name.
    if (index < 0) {
        index = classes.CreateClass(own);
    } else if (fDictionary) {
        // A part name the dictionary does not know keeps its own class.
        const int32_t chosen = classes.FindClass(fDictionary->GetValue(partName));
        if (chosen >= 0)
            index = chosen;
    }
    if (index >= 0)
        SetClassOf(index);
}

void BXFObjectClass::SetClassOf(int32_t classIndex)
{
    // The class comes first, because the attributes are then taken from it.
    Host().Document().SetClassIndex(fHandle, classIndex);
    VWObjectHandle(fHandle).SetAttributesByClass();
}

bool BXFObjects::IsPlainCopied(const TXString& partName, const TXString& elementName)
{
    // "LinkeSeitenwand" and "Unterboden" match by part name. A "Tuer" matches only when its
    // element name contains "Front".
    return partName.Contains("boden") || partName.Contains("Seitenwand") || elementName.Contains("Front") ||
           partName.Contains("Rueckwand");
}

void BXFObjects::CreateObject(BXFObject& body, MCObjectHandle& group, MCObjectHandle& plainGroup)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle h = body.CreateGeometry();
    // Nothing is left to delete here: the solid was either never made or already deleted by
    // ApplyRoutings.
    if (body.Overflowed()) {
        ++fLeftOut;
        LWLogger::Instance().AddMessage("The DYNALOG body of part \"" + body.GetPartName() + "\", element \"" +
                                        body.GetElementName() +
                                        "\" is left out: a sum or length of its numbers overflows.");
        return;
    }
    // The copy comes from CreateBody, so it has no routings, and it gets neither a class nor a
    // part name here. A null plainGroup means no copies.
    if (IsPlainCopied(body.GetPartName(), body.GetElementName()) && plainGroup)
        if (MCObjectHandle plain = body.CreateBody())
            doc.AddToContainer(plain, plainGroup);
    BXFObjectClass(&body, h, fDictionary).Apply();
    // Reached only by bodies that did not overflow, so a left-out body adds no name.
    fPartNames.Append(body.GetPartName());
    if (h && group)
        doc.AddToContainer(h, group);
}

MCObjectHandle BXFObjects::CreateObjects(MCObjectHandle& plainGroup)
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle group = doc.CreateGroup();
    fPartNames.Clear();
    fLeftOut = 0;
    for (const auto& body : fBodies)
        CreateObject(*body, group, plainGroup);
    // Reset once, after the last body has been added.
    if (group)
        doc.ResetObject(group);
    return group;
}
