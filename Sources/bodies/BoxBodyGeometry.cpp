/*
 * Stores the drawing settings on the body and then picks a builder by construction type. The
 * result goes out twice, through the group argument and as the return value.
 */
#include "bodies/BoxBody.h"
#include "hostobjects/CADObject.h"

CADObjectGroup BoxBody::BuildGeometry(CADObjectGroup& group, int constructionType, const char* className,
                                      uint8_t textureFlag, const BodyReferenceFrame& frame, uint8_t reverse)
{
    // Stored before the switch because the builder takes the class name and texture flag from the
    // body, not from arguments.
    SetConstructionType(constructionType);
    SetClassName(className);
    SetTextureFlagByte(textureFlag);
    SetReferenceFrame(frame);
    SetReverseFlag(reverse);
    switch (constructionType) {
    case 0: return BuildGeometryType0(group);
    case 1: return BuildGeometryType1(group);
    case 2: return BuildGeometryType2(group);
    default:
        // An unknown type replaces the caller's group with one on a null handle.
        group = CADObjectGroup(MCObjectHandle(nullptr));
        return group;
    }
}

// Drawn faces follow; until then both types give an empty group in the body's class.
CADObjectGroup BoxBody::BuildGeometryType0(CADObjectGroup& group)
{
    CADObjectGroup out;
    out.SetClass(TXString(fClassName));
    fBase.SetTextureFlag(fTextureFlagByte);
    group = out;
    return group;
}

void BoxBody::AddType0Faces4And5(CADObjectGroup&) {}
void BoxBody::AddType0Faces2And3(CADObjectGroup&) {}

CADObjectGroup BoxBody::BuildGeometryType2(CADObjectGroup& group) { return BuildGeometryType0(group); }

void BoxBody::AddType2Faces4And5(CADObjectGroup&) {}
void BoxBody::AddType2Faces2And3(CADObjectGroup&) {}
