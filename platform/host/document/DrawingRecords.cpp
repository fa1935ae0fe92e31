// Data objects, record formats and the records attached to objects.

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

namespace {

// Stores data objects, record formats and records as slots of the drawing's one object table,
// handing out handles that are resolved again on each call. A format holds the field definitions,
// and a record points to its format through ref and holds one text per field, so values[i - 1]
// belongs to fields[i - 1]. Data objects and records hang on their owner's aux list, which the
// find methods walk from firstAux along next. Typed reads and writes convert to and from the
// stored text. The parametric flag on a format marks the record that tells which plug-in type an
// object is.
constexpr size_t kMaxDataObjectSize = size_t(256) << 20;

}  // namespace

MCObjectHandle HostDrawing::CreateDataObject(uint32_t tag, size_t size)
{
    // The size counts the prefix as well, so a request smaller than the prefix is refused, not
    // rounded up.
    if (size < kDataObjectPrefixSize || size > kMaxDataObjectSize)
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kDataObject);
    Object& x = fData->objects[s];
    x.tag = tag;
    x.bytes.assign(size, 0);
    // The host's prefix: tag and size, big-endian; nothing reads it back.
    for (int i = 0; i < 4; ++i) {
        // Most significant byte first: size 300 is 0x0000012C, so bytes 4 to 7 become 0, 0, 1, 44.
        x.bytes[i] = uint8_t(tag >> (24 - 8 * i));
        x.bytes[4 + i] = uint8_t(uint32_t(size) >> (24 - 8 * i));
    }
    return HandleOf(s);
}

// The owner is resolved before anything is made, so a bad owner leaves no loose data object
// behind. Tags need not be unique on an owner, as no search for an existing one is made here.
MCObjectHandle HostDrawing::NewDataObject(MCObjectHandle owner, uint32_t tag, size_t size)
{
    const uint32_t w = SlotOf(owner);
    if (!w)
        return nullptr;
    MCObjectHandle h = CreateDataObject(tag, size);
    if (h) {
        AttachAuxAtHead(w, SlotOf(h));
        // The notice names the owner, not the new data object: for listeners this is a change of
        // the owner.
        Notify(kNotifyChange, w);
    }
    return h;
}

MCObjectHandle HostDrawing::FindDataObject(MCObjectHandle owner, uint32_t tag)
{
    const Object* x = Get(owner);
    return x ? FindDataObjectFrom(HandleOf(x->firstAux), tag) : nullptr;
}

// The start object itself is tested too. To go on to a further data object with the same tag,
// start from the one after the last hit.
MCObjectHandle HostDrawing::FindDataObjectFrom(MCObjectHandle start, uint32_t tag)
{
    const auto& o = fData->objects;
    for (uint32_t s = SlotOf(start); s; s = o[s].next)
        if (o[s].type == ObjectType::kDataObject && o[s].tag == tag)
            return HandleOf(s);
    return nullptr;
}

uint32_t HostDrawing::GetDataObjectTag(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && x->type == ObjectType::kDataObject ? x->tag : 0;
}

size_t HostDrawing::GetDataObjectSize(MCObjectHandle h)
{
    const Object* x = Get(h);
    return x && x->type == ObjectType::kDataObject ? x->bytes.size() : 0;
}

// Points at the start of the whole buffer, prefix included, so the caller's own data begins
// kDataObjectPrefixSize bytes in. ResizeDataObject may move the buffer, so fetch the pointer again
// after it.
uint8_t* HostDrawing::GetDataObjectBytes(MCObjectHandle h)
{
    Object* x = Get(h);
    return x && x->type == ObjectType::kDataObject ? x->bytes.data() : nullptr;
}

bool HostDrawing::ResizeDataObject(MCObjectHandle h, size_t size)
{
    Object* x = Get(h);
    if (!x || x->type != ObjectType::kDataObject || size < kDataObjectPrefixSize || size > kMaxDataObjectSize)
        return false;
    // Bytes up to the smaller of both sizes are kept and added ones are zero. The tag half of the
    // prefix stays valid, so just the size half is written again below.
    x->bytes.resize(size, 0);
    for (int i = 0; i < 4; ++i)
        x->bytes[4 + i] = uint8_t(uint32_t(size) >> (24 - 8 * i));
    return true;
}

// ---------------------------------------------------------------------------------------------------
// Record formats and records

Object* HostDrawing::RecordFormatOf(uint32_t slot)
{
    // Takes a format or a record of it, which lets the field getters below accept either handle.
    // The slot must not be 0, and callers test that first. A record whose format has been deleted
    // gives null.
    Object& x = fData->objects[slot];
    if (x.type == ObjectType::kRecordFormat)
        return &x;
    if (x.type == ObjectType::kRecord && x.ref && fData->objects[x.ref].alive)
        return &fData->objects[x.ref];
    return nullptr;
}

MCObjectHandle HostDrawing::CreateRecordFormat(const TXString& name)
{
    // Names are looked up folded and share one table with other named objects, so a format cannot
    // take a name that a texture or symbol already has.
    if (name.IsEmpty() || name.GetLength() > kNameMax || !NameIsFree(FoldName(name.view()), 0))
        return nullptr;
    const uint32_t s = NewObject(ObjectType::kRecordFormat);
    AppendMember(fData->resourceRoot, s);
    fData->objects[s].name = name.bytes();
    fData->names[FoldName(name.view())] = s;
    Notify(kNotifyCreate, s);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::GetRecordFormat(const TXString& name)
{
    MCObjectHandle h = GetNamedObject(name);
    // The name may belong to another kind of object, hence the type test after the lookup.
    return GetObjectType(h) == ObjectType::kRecordFormat ? h : nullptr;
}

bool HostDrawing::AddRecordField(MCObjectHandle format, const TXString& name, int16_t type, const TXString& def)
{
    Object* f = Get(format);
    // Field indexes are int16_t and start at 1, so 32767 is the highest count they can address.
    if (!f || f->type != ObjectType::kRecordFormat || name.IsEmpty() || f->cold().fields.size() >= 32767)
        return false;
    // Cut before the comparison: two long names that differ only beyond kRecordNameMax count as
    // the same field, and the second is refused.
    const std::string cut = name.bytes().substr(0, kRecordNameMax);
    for (const FieldDef& d : f->cold().fields)
        if (FoldName(d.name) == FoldName(cut))
            return false;
    f->cold().fields.push_back(FieldDef{cut, type, def.bytes(), {}, {}});
    // Records of the format already in the drawing gain the field with its default.
    const uint32_t fs = SlotOf(format);
    // Appending here keeps the values of each live record as long as the field list. Without it
    // the new index would be out of range for records attached earlier.
    for (Object& r : fData->objects)
        if (r.alive && r.type == ObjectType::kRecord && r.ref == fs)
            r.cold().values.push_back(def.bytes());
    return true;
}

int16_t HostDrawing::GetRecordFieldCount(MCObjectHandle h)
{
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    return f ? int16_t(f->cold().fields.size()) : 0;
}

TXString HostDrawing::GetRecordFieldName(MCObjectHandle h, int16_t i)
{
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    // Indexes run from 1 to the field count; 0, negative or larger ones give an empty name.
    return f && i >= 1 && size_t(i) <= f->cold().fields.size() ? TXString(f->cold().fields[i - 1].name) : TXString();
}

int16_t HostDrawing::GetRecordFieldType(MCObjectHandle h, int16_t i)
{
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    return f && i >= 1 && size_t(i) <= f->cold().fields.size() ? f->cold().fields[i - 1].type : 0;
}

TXString HostDrawing::GetRecordFieldDefault(MCObjectHandle h, int16_t i)
{
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    return f && i >= 1 && size_t(i) <= f->cold().fields.size() ? TXString(f->cold().fields[i - 1].defaultValue) : TXString();
}

bool HostDrawing::SetRecordFieldDefault(MCObjectHandle h, int16_t i, const TXString& value)
{
    Object* f = Get(h);
    if (!f || f->type != ObjectType::kRecordFormat || i < 1 || size_t(i) > f->cold().fields.size())
        return false;
    // Records already attached keep their values, since AttachRecord copied the defaults when it
    // made them.
    f->cold().fields[i - 1].defaultValue = value.bytes();
    return true;
}

// Returns the index counted from 1, with 0 for no match, which the other field methods reject as
// out of range.
int16_t HostDrawing::FindRecordField(MCObjectHandle h, const TXString& name)
{
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    if (!f)
        return 0;
    // Compared in place: every parameter a handler reads by name comes through here.
    const TXString key(name.view().substr(0, kRecordNameMax));
    for (size_t i = 0; i < f->cold().fields.size(); ++i)
        if (key.EqualNoCase(f->cold().fields[i].name))
            return int16_t(i + 1);
    return 0;
}

bool HostDrawing::SetRecordFieldChoices(MCObjectHandle h, int16_t i, const TXStringArray& choices)
{
    Object* f = Get(h);
    if (!f || f->type != ObjectType::kRecordFormat || i < 1 || size_t(i) > f->cold().fields.size())
        return false;
    auto& c = f->cold().fields[i - 1].choices;
    // The new list replaces the old one whole; the display texts in choiceTexts are a separate
    // list and stay as they are.
    c.clear();
    for (const TXString& t : choices)
        c.push_back(t.bytes());
    return true;
}

TXStringArray HostDrawing::GetRecordFieldChoices(MCObjectHandle h, int16_t i)
{
    TXStringArray out;
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    if (f && i >= 1 && size_t(i) <= f->cold().fields.size())
        for (const std::string& t : f->cold().fields[i - 1].choices)
            out.Append(TXString(t));
    return out;
}

bool HostDrawing::IsParametricFormat(MCObjectHandle h)
{
    const Object* f = Get(h);
    return f && f->type == ObjectType::kRecordFormat && f->cold().parametric;
}

void HostDrawing::SetParametricFormat(MCObjectHandle h, bool on)
{
    Object* f = Get(h);
    if (f && f->type == ObjectType::kRecordFormat)
        f->cold().parametric = on;
}

MCObjectHandle HostDrawing::GetRecordOf(MCObjectHandle owner, MCObjectHandle format)
{
    const Object* w = Get(owner);
    const uint32_t f = SlotOf(format);
    if (!w || !f)
        return nullptr;
    const auto& o = fData->objects;
    // Matches on the format's slot, so two formats with equal fields are still told apart.
    for (uint32_t s = w->firstAux; s; s = o[s].next)
        if (o[s].type == ObjectType::kRecord && o[s].ref == f)
            return HandleOf(s);
    return nullptr;
}

MCObjectHandle HostDrawing::AttachRecord(MCObjectHandle owner, MCObjectHandle format)
{
    const uint32_t w = SlotOf(owner), f = SlotOf(format);
    if (!w || !f || fData->objects[f].type != ObjectType::kRecordFormat)
        return nullptr;
    // An owner carries at most one record of a format through this method. A second call returns
    // the first record with its values untouched and sends no notice.
    if (MCObjectHandle existing = GetRecordOf(owner, format))
        return existing;
    const uint32_t s = NewObject(ObjectType::kRecord);
    auto& o = fData->objects;
    o[s].ref = f;
    // Values are pushed in field order, which sets up the index pairing that the getters and
    // setters rely on.
    for (const FieldDef& d : o[f].cold().fields)
        o[s].cold().values.push_back(d.defaultValue);
    AttachAuxAtHead(w, s);
    Notify(kNotifyChange, w);
    return HandleOf(s);
}

MCObjectHandle HostDrawing::GetRecordFormatOf(MCObjectHandle h)
{
    const Object* r = Get(h);
    if (!r || r->type != ObjectType::kRecord || !r->ref || !fData->objects[r->ref].alive)
        return nullptr;
    return HandleOf(r->ref);
}

TXString HostDrawing::GetRecordField(MCObjectHandle h, int16_t i)
{
    const Object* r = Get(h);
    // The range is checked against the record's own values, so reading works without asking the
    // format.
    if (!r || r->type != ObjectType::kRecord || i < 1 || size_t(i) > r->cold().values.size())
        return {};
    return TXString(r->cold().values[i - 1]);
}

bool HostDrawing::SetRecordField(MCObjectHandle h, int16_t i, const TXString& value)
{
    Object* r = Get(h);
    if (!r || r->type != ObjectType::kRecord || i < 1 || size_t(i) > r->cold().values.size())
        return false;
    r->cold().values[i - 1] = value.bytes();
    // A record that hangs on no owner is changed silently, as there is no object to report.
    if (r->owner)
        Notify(kNotifyChange, r->owner);
    return true;
}

bool HostDrawing::GetRecordFieldReal(MCObjectHandle h, int16_t i, double& v)
{
    const Object* r = Get(h);
    if (!r || r->type != ObjectType::kRecord || i < 1 || size_t(i) > r->cold().values.size())
        return false;
    // Values are kept as text and parsed on each read; the result is false when the text does not
    // convert.
    return TXString(r->cold().values[i - 1]).ToDouble(v);
}

bool HostDrawing::GetRecordFieldLong(MCObjectHandle h, int16_t i, int32_t& v)
{
    double d = 0;
    if (!GetRecordFieldReal(h, i, d))
        return false;
    // Rounds to the nearest whole number with halves away from zero: "2.5" gives 3 and "-2.5"
    // gives -3.
    v = int32_t(std::lround(d));
    return true;
}

bool HostDrawing::GetRecordFieldBool(MCObjectHandle h, int16_t i, bool& v)
{
    const Object* r = Get(h);
    if (!r || r->type != ObjectType::kRecord || i < 1 || size_t(i) > r->cold().values.size())
        return false;
    const TXString t(r->cold().values[i - 1]);
    if (t == "True" || t == "1" || t == "Yes") { v = true; return true; }
    // An empty value counts as false, so an unfilled field still reads as a valid answer. Text
    // outside both lists fails and leaves v as it was.
    if (t == "False" || t == "0" || t == "No" || t.IsEmpty()) { v = false; return true; }
    return false;
}

// The three typed setters go through SetRecordField, so they share its index check and its notice
// to the owner.
bool HostDrawing::SetRecordFieldReal(MCObjectHandle h, int16_t i, double v) { return SetRecordField(h, i, TXString::FromDouble(v)); }
bool HostDrawing::SetRecordFieldLong(MCObjectHandle h, int16_t i, int32_t v) { return SetRecordField(h, i, TXString::FromInt(v)); }
bool HostDrawing::SetRecordFieldBool(MCObjectHandle h, int16_t i, bool v) { return SetRecordField(h, i, v ? "True" : "False"); }

MCObjectHandle HostDrawing::GetParametricRecord(MCObjectHandle h)
{
    const Object* x = Get(h);
    if (!x)
        return nullptr;
    const auto& o = fData->objects;
    // Skips ordinary records: an object can carry several, and the parametric one holds its
    // plug-in parameters.
    for (uint32_t s = x->firstAux; s; s = o[s].next)
        if (o[s].type == ObjectType::kRecord && o[s].ref && o[o[s].ref].alive && o[o[s].ref].cold().parametric)
            return HandleOf(s);
    return nullptr;
}

bool HostDrawing::SetRecordFieldChoiceTexts(MCObjectHandle h, int16_t i, const TXStringArray& texts)
{
    Object* f = Get(h);
    if (!f || f->type != ObjectType::kRecordFormat || i < 1 || size_t(i) > f->cold().fields.size())
        return false;
    auto& c = f->cold().fields[i - 1].choiceTexts;
    c.clear();
    for (const TXString& t : texts)
        c.push_back(t.bytes());
    return true;
}

TXStringArray HostDrawing::GetRecordFieldChoiceTexts(MCObjectHandle h, int16_t i)
{
    TXStringArray out;
    const uint32_t s = SlotOf(h);
    const Object* f = s ? RecordFormatOf(s) : nullptr;
    if (!f || i < 1 || size_t(i) > f->cold().fields.size())
        return out;
    const FieldDef& d = f->cold().fields[i - 1];
    // The result has one entry per choice, falling back to the choice itself where no text is set.
    // Choices A, B, C with the single text X give X, B, C.
    for (size_t k = 0; k < d.choices.size(); ++k)
        out.Append(TXString(k < d.choiceTexts.size() ? d.choiceTexts[k] : d.choices[k]));
    return out;
}

// The type name is not stored on the plug-in object; it is the name of its parametric record's
// format. The result is empty for other objects and for a plug-in object without such a record.
std::string HostDrawing::PluginNameOf(uint32_t slot) const
{
    const auto& o = fData->objects;
    if (!slot || o[slot].type != ObjectType::kPluginObject)
        return {};
    for (uint32_t s = o[slot].firstAux; s; s = o[s].next)
        if (o[s].type == ObjectType::kRecord && o[s].ref && o[o[s].ref].alive && o[o[s].ref].cold().parametric)
            return o[o[s].ref].name;
    return {};
}

// ---------------------------------------------------------------------------------------------------
// Classes and layers

}  // namespace hostdoc
