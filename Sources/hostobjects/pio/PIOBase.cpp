#include "hostobjects/pio/PIOBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/text/Tolerance.h"
#include "hostobjects/pio/ObjectUtilities.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"
#include "sdk/IHostRecords.h"

namespace {

constexpr double kAngleTolerance = 1e-13;
constexpr size_t kFieldNameLimit = 20;

bool Near(double a, double b) { return IsNearlyEqualWithin(a, b, kAngleTolerance); }

}  // namespace

// ---- PIOBaseHandler ----

PIOBaseHandler::PIOBaseHandler(MCObjectHandle object) { Bind(object); }

void PIOBaseHandler::Bind(MCObjectHandle object)
{
    fObject = object;
    fRecord = nullptr;
    fFormat = nullptr;
    IHost* host = GetInstalledHost();
    if (!host || !object || host->Document().GetObjectType(object) != ObjectType::kPluginObject)
        return;
    MCObjectHandle record = nullptr;
    MCObjectHandle format = nullptr;
    if (!FindParametricRecord(VWObjectHandle(object), record, format) || !record || !format)
        return;
    fRecord = record;
    fFormat = format;
}

int16_t PIOBaseHandler::GetFieldIndex(const char* name) const
{
    if (!IsValid() || !name)
        return 0;
    const TXString cut = TXString(name).Left(kFieldNameLimit);
    return Host().Records().FindRecordField(fFormat, cut);
}

double PIOBaseHandler::GetReal(int16_t index) const
{
    double v = 0;
    if (index <= 0 || !IsValid() || !Host().Records().GetRecordFieldReal(fRecord, index, v))
        return 0;
    return v;
}

bool PIOBaseHandler::GetBool(int16_t index) const
{
    bool v = false;
    if (index <= 0 || !IsValid() || !Host().Records().GetRecordFieldBool(fRecord, index, v))
        return false;
    return v;
}

int32_t PIOBaseHandler::GetLong(int16_t index) const
{
    int32_t v = 0;
    if (index <= 0 || !IsValid() || !Host().Records().GetRecordFieldLong(fRecord, index, v))
        return 0;
    return v;
}

TXString PIOBaseHandler::GetText(int16_t index) const
{
    if (index <= 0 || !IsValid())
        return {};
    return Host().Records().GetRecordField(fRecord, index);
}

int16_t PIOBaseHandler::GetPopupDigit(int16_t index) const
{
    const TXString text = GetText(index);
    if (text.IsEmpty())
        return 0;
    // A one-character text has its terminator second: 0 - '0'.
    const char second = text.GetLength() > 1 ? text[1] : '\0';
    return int16_t(second - '0');
}

bool PIOBaseHandler::SetReal(int16_t index, double value)
{
    double current = 0;
    if (index <= 0 || !IsValid() || !Host().Records().GetRecordFieldReal(fRecord, index, current))
        return false;
    return Host().Records().SetRecordFieldReal(fRecord, index, value);
}

void PIOBaseHandler::SetBool(int16_t index, bool value)
{
    bool current = false;
    if (index > 0 && IsValid() && Host().Records().GetRecordFieldBool(fRecord, index, current))
        Host().Records().SetRecordFieldBool(fRecord, index, value);
}

void PIOBaseHandler::SetLong(int16_t index, int32_t value)
{
    int32_t current = 0;
    if (index > 0 && IsValid() && Host().Records().GetRecordFieldLong(fRecord, index, current))
        Host().Records().SetRecordFieldLong(fRecord, index, value);
}

void PIOBaseHandler::SetText(int16_t index, const TXString& value)
{
    if (index > 0 && IsValid())
        Host().Records().SetRecordField(fRecord, index, value);
}

void PIOBaseHandler::SwapBools(const char* a, const char* b)
{
    const int16_t i = GetFieldIndex(a), j = GetFieldIndex(b);
    if (i <= 0 || j <= 0)
        return;
    const bool va = GetBool(i), vb = GetBool(j);
    SetBool(i, vb);
    SetBool(j, va);
}

void PIOBaseHandler::SwapReals(const char* a, const char* b)
{
    const int16_t i = GetFieldIndex(a), j = GetFieldIndex(b);
    if (i <= 0 || j <= 0)
        return;
    const double va = GetReal(i), vb = GetReal(j);
    SetReal(i, vb);
    SetReal(j, va);
}

void PIOBaseHandler::SwapTexts(const char* a, const char* b)
{
    const int16_t i = GetFieldIndex(a), j = GetFieldIndex(b);
    if (i <= 0 || j <= 0)
        return;
    const TXString va = GetText(i), vb = GetText(j);
    SetText(i, vb);
    SetText(j, va);
}

WorldPt PIOBaseHandler::GetInsertionPoint() const
{
    TransformMatrix m;
    if (!GetInstalledHost() || !Host().Document().GetMatrix(fObject, m))
        return WorldPt(0, 0);
    return WorldPt(m.v[9], m.v[10]);
}

void PIOBaseHandler::SetInsertionPoint(const WorldPt& p)
{
    TransformMatrix m;
    if (!GetInstalledHost() || !Host().Document().GetMatrix(fObject, m))
        return;
    m.v[9] = p.x;
    m.v[10] = p.y;
    Host().Document().SetMatrix(fObject, m);
}

void PIOBaseHandler::MoveBy(double x, double y, double z)
{
    TransformMatrix m;
    if (!GetInstalledHost() || !Host().Document().GetMatrix(fObject, m))
        return;
    m.v[9] += x;
    m.v[10] += y;
    m.v[11] += z;
    Host().Document().SetMatrix(fObject, m);
}

void PIOBaseHandler::GetRotation(double& degrees, double& radians) const
{
    TransformMatrix m;
    if (!GetInstalledHost() || !Host().Document().GetMatrix(fObject, m))
        m = TransformMatrix();
    radians = RotationRadiansFromMatrix(m);
    degrees = RotationDegreesFromMatrix(m);
}

void PIOBaseHandler::ResetObject()
{
    if (fObject && GetInstalledHost())
        Host().Document().ResetObject(fObject);
}

void PIOBaseHandler::DeleteObject()
{
    if (fObject && GetInstalledHost())
        Host().Document().DeleteObject(fObject, true);
    fObject = nullptr;
    fRecord = nullptr;
    fFormat = nullptr;
}

// ---- PIOBase ----

PIOBase::PIOBase(MCObjectHandle object, bool read) : PIOBaseHandler(object)
{
    if (read)
        ReadObjectBase();
}

void PIOBase::ReadObjectBase()
{
    if (IsValid())
        fTypeName = VWObjectHandle(fObject).GetPluginName();
    fInsertionPoint = GetInsertionPoint();
    GetRotation(fRotation, fRotationRadians);
}

bool PIOBase::IsRotation(double angle) const { return Near(fRotation, angle); }

void PIOBase::ApplyDistancePosition(int32_t positionCode)
{
    const double L = GetReal("LineLength");
    const double H = GetReal("BoxWidth") / 2;
    double dx = L, dy = H;
    const bool quarter = IsRotation(90) || IsRotation(-90) || IsRotation(270);
    if (quarter)
        std::swap(dx, dy);
    // Local offsets per code, turned by the right-angle rotations; other rotations keep (L, H).
    double lx = 0, ly = 0;
    bool known = true;
    switch (positionCode) {
    case 1: lx = L; ly = -H; break;
    case 2: lx = L; ly = H; break;
    case 3: lx = 0; ly = H; break;
    case 4: lx = 0; ly = -H; break;
    default: known = false; break;
    }
    if (known) {
        if (IsRotation(0)) {
            dx = lx; dy = ly;
        } else if (IsRotation(90)) {
            dx = -ly; dy = lx;
        } else if (IsRotation(-90) || IsRotation(270)) {
            dx = ly; dy = -lx;
        } else if (IsRotation(180) || IsRotation(-180)) {
            dx = -lx; dy = -ly;
        } else {
            dx = L; dy = H;
        }
    }
    fInsertionPoint.x += dx;
    fInsertionPoint.y += dy;
}

// ---- free functions ----

bool IsRightText(const TXString& t) { return t == "Rechts" || t == "Right"; }
bool IsLeftText(const TXString& t) { return t == "Links" || t == "Left"; }
bool IsTopText(const TXString& t) { return t == "Oben" || t == "Top"; }
bool IsBottomText(const TXString& t) { return t == "Unten" || t == "Bottom"; }

int32_t DirectionCodeFromText(const TXString& text)
{
    if (IsRightText(text))
        return 3;
    if (IsLeftText(text))
        return 1;
    if (IsTopText(text))
        return 4;
    if (IsBottomText(text))
        return 2;
    return 0;
}

int32_t TurnDirectionCode(int32_t code, int32_t steps)
{
    for (int32_t i = 0; i < steps; ++i) {
        switch (code) {
        case 1: code = 4; break;
        case 4: code = 3; break;
        case 3: code = 2; break;
        case 2: code = 1; break;
        default: break;
        }
    }
    return code;
}

int32_t RotateDirectionCode(int32_t code, double angle)
{
    int32_t steps = 0;
    if (Near(angle, 90))
        steps = 1;
    else if (Near(angle, 180) || Near(angle, -180))
        steps = 2;
    else if (Near(angle, 270) || Near(angle, -90))
        steps = 3;
    return TurnDirectionCode(code, steps);
}

void SwapPointCoordinates(PIOPointArray& points)
{
    for (WorldPt& p : points)
        std::swap(p.x, p.y);
}

void RotatePathPoints(PIOPointArray& points, double a)
{
    if (Near(a, 90) || Near(a, -90) || Near(a, 270))
        SwapPointCoordinates(points);
    if (Near(a, -90) || Near(a, 270))
        for (WorldPt& p : points)
            p.x = -p.x;
    if (Near(a, 90))
        for (WorldPt& p : points)
            p.y = -p.y;
    // A half turn reads as 180 or -180 by the sign of a rounding error; both turn the path.
    if (Near(a, -180) || Near(a, 180))
        for (WorldPt& p : points) {
            p.x = -p.x;
            p.y = -p.y;
        }
}

double RotationRadiansFromMatrix(const TransformMatrix& m)
{
    const double c = m.v[0];
    const double s = m.v[1];
    // A cosine a rounding error above 1 would give NaN.
    double r = std::acos(std::clamp(c, -1.0, 1.0));
    if ((s < 0 && c > 0) || (s < 0 && c < 0) || s == -1)
        r = -r;
    return r;
}

double RoundToInteger(double x) { return std::floor(x + 0.5); }

double RotationDegreesFromMatrix(const TransformMatrix& m)
{
    return RoundToInteger(RotationRadiansFromMatrix(m) * 57.29577951308232 * 100) / 100;
}
