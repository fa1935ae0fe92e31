// Classes, colours, pens, fills and textures of objects; object variables and flags; auxiliary objects.

#include "host/document/HostDrawing.h"
#include "sdk/HostPartLayoutNumbers.h"
#include "gpc/gpc.h"
#include "host/document/DrawingHelpers.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstring>

namespace hostdoc {
// Reads and writes what an object carries besides its geometry: class, colours, fill, by-class
// bits, textures, variables and auxiliary objects. Pen weight, pen style and the object flags have
// no fields of their own here but pass through SetObjectVariable and GetObjectVariable, so the
// rules of those two apply to them as well. Setters check the handle first and send a change
// notification after storing, and getters answer zero, false or an empty value for a handle that
// finds no object. Colour indexes are translated through one fixed palette, built on first use.
// Here, an object that is not found reads as class 0.
int32_t HostDrawing::GetClassIndex(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? x->classIndex : 0;
}

void HostDrawing::SetClassIndex(MCObjectHandle h, int32_t index)
{
    Object* x = Get(h);
    // The index must name a class that still exists; a deleted class keeps its slot with an empty
    // name and is refused here.
    if (!x || index < 0 || size_t(index) >= fData->classes.size() || fData->classes[index].empty())
        return;
    x->classIndex = index;
    Notify(kNotifyChange, SlotOf(h));
}

// The headless host's palette: 0 white, 255 black, 1 to 215 a colour cube of six levels a channel,
// 216 to 254 greys from light to dark.

namespace {

// The host's 256 colours: white, a 6 x 6 x 6 cube, greys, black.
const std::array<RGBColor, 256>& Palette()
{
    static const std::array<RGBColor, 256> palette = [] {
        // Spreads the levels evenly over 0 to 65535, both ends included: with 6 levels, level 1
        // gives 13107 and level 5 gives 65535.
        auto channel = [](int level, int levels) { return static_cast<uint16_t>(level * 65535 / (levels - 1)); };
        std::array<RGBColor, 256> p{};
        p[0] = {65535, 65535, 65535};
        p[255] = {0, 0, 0};
        // The digits of k in base 6 are the red, green and blue levels. Index 44 has k = 43, which
        // is 1, 1, 1 and so 13107 in each channel. The loop stops before k = 215, which would be
        // white again, already held by entry 0.
        for (int k = 0; k < 215; ++k)
            p[size_t(k + 1)] = {channel(k / 36, 6), channel(k / 6 % 6, 6), channel(k % 6, 6)};
        for (int index = 216; index < 255; ++index) {
            // Of 41 grey levels only 39 down to 1 are used, since 0 and 40 would repeat black and
            // white. Index 216 gets level 39 and index 254 level 1.
            const uint16_t grey = channel(254 - index + 1, 41);
            p[size_t(index)] = {grey, grey, grey};
        }
        return p;
    }();
    return palette;
}

}  // namespace

bool HostDrawing::ColorIndexToRGB(int16_t index, RGBColor& color)
{
    // On false the caller's colour is left as it was.
    if (index < 0 || index > 255)
        return false;
    color = Palette()[size_t(index)];
    return true;
}

bool HostDrawing::GetColors(MCObjectHandle h, ObjectColors& c)
{
    const Object* x = Get(h);
    if (!x)
        return false;
    c = x->colors;
    return true;
}

bool HostDrawing::GetDefaultColors(ObjectColors& c)
{
    c = fDefaultColors;
    return true;
}

void HostDrawing::SetColors(MCObjectHandle h, const ObjectColors& c)
{
    if (Object* x = Get(h)) {
        x->colors = c;
        Notify(kNotifyChange, SlotOf(h));
    }
}

int16_t HostDrawing::RGBToColorIndex(const RGBColor& c)
{
    // The first exact entry ends the search: the nearest is the first of least distance.
    const std::array<RGBColor, 256>& palette = Palette();
    // A negative distance means no entry has been looked at yet, so the first one is taken
    // whatever its distance.
    int16_t best = 0;
    double bestDistance = -1;
    for (int16_t i = 0; i <= 255 && bestDistance != 0; ++i) {
        const RGBColor& p = palette[size_t(i)];
        // Worked out in double because the squares of 16-bit differences do not fit 32 bits: 65535
        // squared is already about 4.29 billion, and three of them are added.
        const double dr = double(p.red) - c.red, dg = double(p.green) - c.green, db = double(p.blue) - c.blue;
        const double d = dr * dr + dg * dg + db * db;
        // The strict comparison keeps the lowest index on a tie. Black is found at 1, the first
        // entry of the cube, and so never comes back as 255.
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

namespace {

bool SetPenVariable(HostDrawing& drawing, MCObjectHandle h, int16_t selector, int16_t value)
{
    ObjectVariable v;
    // Zero is not written as a long: v stays as constructed, without a kind or value set here.
    if (value) {
        v.kind = ObjectVariable::kLong;
        v.longValue = value;
    }
    return drawing.SetObjectVariable(h, selector, v);
}

}  // namespace

bool HostDrawing::SetLineWeight(MCObjectHandle h, int16_t weight) { return SetPenVariable(*this, h, PenVariable::kLineWeight, weight); }
bool HostDrawing::SetLineStyle(MCObjectHandle h, int16_t style) { return SetPenVariable(*this, h, PenVariable::kLineStyle, style); }
int16_t HostDrawing::GetLineWeight(MCObjectHandle h) { return int16_t(GetObjectVariable(h, PenVariable::kLineWeight).longValue); }
int16_t HostDrawing::GetLineStyle(MCObjectHandle h) { return int16_t(GetObjectVariable(h, PenVariable::kLineStyle).longValue); }

int16_t HostDrawing::GetFillPattern(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? x->fill : 0;
}

// The result is an error code, not a success flag: 1 when the object is not found, 0 when the fill
// was set.
int16_t HostDrawing::SetFillPattern(MCObjectHandle h, int16_t fill)
{
    Object* x = Get(h);
    if (!x)
        return 1;
    x->fill = fill;
    Notify(kNotifyChange, SlotOf(h));
    return 0;
}

bool HostDrawing::GetAttributeByClass(MCObjectHandle h, int16_t attribute)
{
    const Object* x = Get(h);
    // Each attribute has one bit in byClass, at the position of its number. An attribute out of
    // range reads as false rather than shifting by a wrong amount.
    return x && attribute >= 0 && attribute < ClassAttribute::kCount && (x->byClass >> attribute) & 1;
}

void HostDrawing::SetAttributeByClass(MCObjectHandle h, int16_t attribute, bool on)
{
    Object* x = Get(h);
    if (!x || attribute < 0 || attribute >= ClassAttribute::kCount)
        return;
    // The shift and the bit operations work in int, so the result is cast back to the byte it is
    // kept in. With byClass 5, turning attribute 2 off leaves 1.
    x->byClass = on ? uint8_t(x->byClass | (1 << attribute)) : uint8_t(x->byClass & ~(1 << attribute));
    Notify(kNotifyChange, SlotOf(h));
}

int32_t HostDrawing::GetTextureRef(MCObjectHandle h, int16_t part)
{
    const Object* x = Get(h);
    if (!x)
        return 0;
    auto it = x->cold().textures.find(part);
    if (it == x->cold().textures.end())
        return 0;
    // A texture that was deleted since reads as none.
    const int32_t t = it->second;
    // The by-class marker is not a texture's index, so it is let through before the lookup. The
    // stored entry itself is not removed when its texture is gone.
    return t == kTextureByClass || GetTextureObject(t) ? t : 0;
}

void HostDrawing::SetTextureRef(MCObjectHandle h, int16_t part, int32_t index)
{
    Object* x = Get(h);
    // Negative values are refused unless they are the by-class marker.
    if (!x || (index < 0 && index != kTextureByClass))
        return;
    // Zero means no texture and removes the part's entry, so the map holds no zeros and a missing
    // part reads the same.
    if (index == 0)
        x->cold().textures.erase(part);
    else
        x->cold().textures[part] = index;
    Notify(kNotifyChange, SlotOf(h));
}

namespace {

// The kind a worksheet's own variable holds; kEmpty for any other selector.
ObjectVariable::Kind WorksheetVariableKind(int16_t selector)
{
    using namespace WorksheetVariable;
    // A worksheet's own selectors are tied to one kind each; SetObjectVariable refuses other kinds
    // by this answer and GetObjectVariable shapes its unset value by it.
    if (selector == kHeaderText || selector == kFooterText)
        return ObjectVariable::kText;
    if (selector >= kOption82 && selector <= kOption85)
        return ObjectVariable::kBool;
    if (selector >= kValue88 && selector <= kValue91)
        return ObjectVariable::kReal;
    return ObjectVariable::kEmpty;
}

}  // namespace

ObjectVariable HostDrawing::GetObjectVariable(MCObjectHandle h, int16_t selector)
{
    const Object* x = Get(h);
    if (!x)
        return {};
    // A stored value wins over the defaults below, which are made up for the answer and not
    // stored.
    auto it = x->cold().vars.find(selector);
    if (it != x->cold().vars.end())
        return it->second;
    ObjectVariable none;
    // A worksheet's own variables answer their kind's empty value until set.
    if (x->type == ObjectType::kWorksheet)
        none.kind = WorksheetVariableKind(selector);
    // Every layer has a scale: 1 until set.
    if (x->type == ObjectType::kLayer && selector == LayerVariable::kScale) {
        none.kind = ObjectVariable::kReal;
        none.realValue = 1;
    }
    return none;
}

bool HostDrawing::SetObjectVariable(MCObjectHandle h, int16_t selector, const ObjectVariable& given)
{
    Object* x = Get(h);
    if (!x)
        return false;
    // Works on a copy, since the text may have to be cut while the caller's value is const.
    ObjectVariable v = given;
    if (x->type == ObjectType::kWorksheet) {
        const ObjectVariable::Kind kind = WorksheetVariableKind(selector);
        // This also refuses an empty value for one of the worksheet's own variables, because its
        // kind differs; other selectors take any kind.
        if (kind != ObjectVariable::kEmpty && v.kind != kind)
            return false;
        // Header and footer are the host's short texts.
        if (kind == ObjectVariable::kText && v.text.GetLength() > WorksheetVariable::kMaxText)
            v.text = TXString(v.text.view().substr(0, size_t(WorksheetVariable::kMaxText)));
    }
    // An empty value is not stored but removes the entry, so the next read gives the default
    // again.
    if (v.kind == ObjectVariable::kEmpty)
        x->cold().vars.erase(selector);
    else
        x->cold().vars[selector] = v;
    Notify(kNotifyChange, SlotOf(h));
    return true;
}

// The flags are kept as an object variable, so the file and the dump carry them as they are.
bool HostDrawing::SetObjectFlag(MCObjectHandle h, int16_t flag, bool on)
{
    // Flags stop at 30 so that the sign bit of the 32-bit value is never used.
    if (!Get(h) || flag < 0 || flag > 30)
        return false;
    const ObjectVariable current = GetObjectVariable(h, ObjectStateVariable::kObjectFlags);
    // A variable that is unset or of another kind counts as no flags set.
    int32_t bits = current.kind == ObjectVariable::kLong ? current.longValue : 0;
    bits = on ? (bits | (1 << flag)) : (bits & ~(1 << flag));
    ObjectVariable v;
    // When the last flag is cleared v keeps no bits or kind from here. From bits 5, clearing flag
    // 2 stores 1, and clearing flag 0 after that leaves 0.
    if (bits != 0) {
        v.kind = ObjectVariable::kLong;
        v.longValue = bits;
    }
    return SetObjectVariable(h, ObjectStateVariable::kObjectFlags, v);
}

bool HostDrawing::GetObjectFlag(MCObjectHandle h, int16_t flag)
{
    if (flag < 0 || flag > 30)
        return false;
    const ObjectVariable v = GetObjectVariable(h, ObjectStateVariable::kObjectFlags);
    return v.kind == ObjectVariable::kLong && (v.longValue & (1 << flag)) != 0;
}

MCObjectHandle HostDrawing::GetTextureMappingObject(MCObjectHandle h, int16_t part)
{
    // The headless drawing keeps the mapping variables on the textured object itself.
    return GetTextureRef(h, part) > 0 ? h : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Auxiliary lists and data objects

MCObjectHandle HostDrawing::DocumentHeader() { return HandleOf(fData->header); }

MCObjectHandle HostDrawing::FirstAuxObject(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? HandleOf(x->firstAux) : nullptr;
}

bool HostDrawing::AttachAux(MCObjectHandle h, MCObjectHandle owner)
{
    const uint32_t s = SlotOf(h), w = SlotOf(owner);
    // An object may not hang on itself or on something below it, which would close a loop in the
    // tree. Slots up to the resource root are refused too, as is an object for which PathOwnerOf
    // finds an owner.
    if (!s || !w || s == w || s <= fData->resourceRoot || IsAncestor(s, w) || PathOwnerOf(*fData, s))
        return false;
    if (!MayBeAuxiliary(fData->objects[s].type))
        return false;
    // It has to leave its present place before it is linked in at the head of the new owner's
    // list, or it would stand in two lists. The checks come earlier so that a refusal changes
    // nothing.
    Unlink(s);
    AttachAuxAtHead(w, s);
    Notify(kNotifyChange, w);
    return true;
}

bool HostDrawing::DetachAux(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    if (!s || !fData->objects[s].owner)
        return false;
    // The owner is noted before unlinking because the notification goes to it, not to the detached
    // object.
    const uint32_t w = fData->objects[s].owner;
    Unlink(s);
    Notify(kNotifyChange, w);
    return true;
}

MCObjectHandle HostDrawing::AuxOwner(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x ? HandleOf(x->owner) : nullptr;
}

}  // namespace hostdoc
