#pragma once
// The bodies of a DYNALOG exchange file and their list: cuboids ("Quader") and prisms over an outline
// ("Polygon"), each with its machinings, built as extruded solids on a class chosen by their part name.

#include <memory>
#include <vector>

#include "core/text/LWTXStringArray.h"
#include "exchange/dynalog/BXFRouting.h"

class BXFClassDictionary;

class BXFObject {
public:
    BXFObject(const TXString& partName, const TXString& elementName) : fPartName(partName), fElementName(elementName) {}
    virtual ~BXFObject() = default;
    BXFObject(const BXFObject&) = delete;
    BXFObject& operator=(const BXFObject&) = delete;

    // The plain solid, then the machinings cut in; answers what the last cut left. Null, nothing of the
    // body left in the drawing, when a sum or length of its numbers or of a machining's overflows.
    virtual MCObjectHandle CreateGeometry() = 0;
    // The plain extruded solid, in no container of its own; null when its height overflows.
    virtual MCObjectHandle CreateBody() const = 0;

    TXString GetPartName() const { return fPartName; }
    TXString GetElementName() const { return fElementName; }
    void AddRouting(std::unique_ptr<BXFRouting> routing) { fRoutings.push_back(std::move(routing)); }
    void AddRoutings(std::vector<std::unique_ptr<BXFRouting>>& routings);
    size_t GetRoutingCount() const { return fRoutings.size(); }
    // Whether the last CreateGeometry gave nothing because a sum or length overflowed.
    bool Overflowed() const { return fOverflowed; }
    const BXFRouting* GetRouting(size_t index) const { return index < fRoutings.size() ? fRoutings[index].get() : nullptr; }

protected:
    // False, the body deleted, when a machining's numbers overflow.
    bool ApplyRoutings(MCObjectHandle& body, const BXFPoint& first, const BXFPoint& second, const BXFPoints& outline,
                       double height) const;

    bool fOverflowed = false;

private:
    TXString fPartName;
    TXString fElementName;
    std::vector<std::unique_ptr<BXFRouting>> fRoutings;
};

class BXFQuader : public BXFObject {
public:
    using BXFObject::BXFObject;
    MCObjectHandle CreateGeometry() override;
    MCObjectHandle CreateBody() const override;
    void SetGeometry(const BXFPoint& position, const BXFPoint& orientation, const BXFPoint& opposite, double height);

    const BXFPoint& GetPosition() const { return fPosition; }
    const BXFPoint& GetOrientation() const { return fOrientation; }
    const BXFPoint& GetOppositeCorner() const { return fOpposite; }
    double GetHeight() const { return fHeight; }

private:
    BXFPoint fPosition, fOrientation, fOpposite;
    double fHeight = 0;
};

class BXFPolygon : public BXFObject {
public:
    using BXFObject::BXFObject;
    MCObjectHandle CreateGeometry() override;
    MCObjectHandle CreateBody() const override;
    void SetGeometry(const BXFPoint& position, const BXFPoint& orientation, const BXFPoints& outline, double height);

    const BXFPoint& GetPosition() const { return fPosition; }
    const BXFPoints& GetOutline() const { return fOutline; }
    double GetHeight() const { return fHeight; }

private:
    BXFPoint fPosition, fOrientation;
    BXFPoints fOutline;
    double fHeight = 0;
};

// Chooses the class of one body's drawing object: "Dynalog-" + part name while the document lacks that
// class (it is created), else the dictionary's class for the part name.
class BXFObjectClass {
public:
    BXFObjectClass(const BXFObject* body, MCObjectHandle handle, const BXFClassDictionary* dictionary)
        : fBody(body), fHandle(handle), fDictionary(dictionary) {}
    void Apply();
    void SetClassOf(int32_t classIndex);

private:
    const BXFObject* fBody;
    MCObjectHandle fHandle;
    const BXFClassDictionary* fDictionary;
};

class BXFObjects {
public:
    BXFObjects() = default;
    explicit BXFObjects(const BXFClassDictionary* dictionary) : fDictionary(dictionary) {}

    void Append(std::unique_ptr<BXFObject> body) { fBodies.push_back(std::move(body)); }
    size_t GetSize() const { return fBodies.size(); }
    const BXFObject* GetAt(size_t index) const { return index < fBodies.size() ? fBodies[index].get() : nullptr; }

    // A new group of the finished bodies; the plain copies of carcass boards and fronts go into
    // `plainGroup`.
    MCObjectHandle CreateObjects(MCObjectHandle& plainGroup);
    void CreateObject(BXFObject& body, MCObjectHandle& group, MCObjectHandle& plainGroup);
    // One per body made, in creation order; empty before CreateObjects. A body whose numbers overflow
    // is left out, with a run-log line, and gives none.
    LWTXStringArray GetPartNames() const { return fPartNames; }
    size_t GetLeftOutCount() const { return fLeftOut; }
    // Whether a body of the part and element names is also built plain.
    static bool IsPlainCopied(const TXString& partName, const TXString& elementName);

private:
    std::vector<std::unique_ptr<BXFObject>> fBodies;
    LWTXStringArray fPartNames;
    size_t fLeftOut = 0;
    const BXFClassDictionary* fDictionary = nullptr;
};
