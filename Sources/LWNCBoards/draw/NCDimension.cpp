/*
 * Holds the description of one dimension and turns it into a host object. An Init method fills the
 * fields of one kind and the Draw method of the same kind must follow, since it reads just what
 * that Init set. Drawing changes no field, so a description can be drawn more than once.
 */
#include "LWNCBoards/draw/NCDimension.h"

#include "LWNCBoards/draw/NCDrawOperations.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

// Starting from a fresh object drops the arms, radius or circle of an earlier Init. The arguments
// must therefore not refer to this object's own fields, such as First() or ClassName(), which are
// cleared before they are copied.
void NCDimension::InitLinear(const WorldPt& first, const WorldPt& second, double offset, const WorldPt& direction,
                             int32_t orientation, const TXString& className)
{
    *this = NCDimension();
    fFirst = first;
    fSecond = second;
    fOffset = offset;
    fDirection = direction;
    fOrientation = int16_t(orientation);
    fClassName = className;
}

void NCDimension::InitAngular(const WorldPt& vertex, const WorldPt& firstArm, const WorldPt& secondArm, double radius,
                              const TXString& className)
{
    *this = NCDimension();
    fVertex = vertex;
    fFirstArm = firstArm;
    fSecondArm = secondArm;
    fRadius = radius;
    fClassName = className;
}

void NCDimension::InitDiameter(const WorldPt& first, const WorldPt& second, const WorldRect& circle,
                               const TXString& className)
{
    *this = NCDimension();
    fFirst = first;
    fSecond = second;
    fCircle = circle;
    fClassName = className;
}

MCObjectHandle NCDimension::DrawLinear() const
{
    MCObjectHandle d = Host().Document().CreateLinearDimension(fFirst, fSecond, fOffset, 0.0, fDirection, fOrientation);
    AssignClassTo(d);
    return d;
}

MCObjectHandle NCDimension::DrawAngular() const
{
    MCObjectHandle d = Host().Document().CreateAngularDimension(fVertex, fFirstArm, fSecondArm, fRadius);
    AssignClassTo(d);
    return d;
}

MCObjectHandle NCDimension::DrawDiameter() const
{
    IHostDocument& doc = Host().Document();
    MCObjectHandle d = doc.CreateDiameterDimension(fFirst, fSecond, 0.0, 0.0, fCircle, 0);
    if (!d)
        return nullptr;
    ObjectVariable v;
    v.kind = ObjectVariable::kBool;
    v.boolValue = true;
    doc.SetObjectVariable(d, DiameterDimensionVariable::kVariable3, v);
    // A fresh variable for each setting keeps the previous value from being passed along.
    v = ObjectVariable();
    v.kind = ObjectVariable::kLong;
    v.longValue = int16_t(0);
    doc.SetObjectVariable(d, DiameterDimensionVariable::kVariable41, v);
    v = ObjectVariable();
    v.kind = ObjectVariable::kReal;
    v.realValue = 2.0;
    doc.SetObjectVariable(d, DiameterDimensionVariable::kVariable43, v);
    AssignClassTo(d);
    // The reset comes last, so that the dimension is rebuilt with its three variables and its
    // class in place.
    doc.ResetObject(d);
    return d;
}

void NCDimension::AssignClassTo(MCObjectHandle object) const { NCAssignClass(object, fClassName); }
