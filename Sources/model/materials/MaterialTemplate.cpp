/*
 * Keeps one material entry in a fixed byte block whose fields are reached by offset, with the lock
 * set and the NC info held beside it as objects. The block also has room for a packed copy of the
 * locks. PackLockedValues and UnpackLockedValues carry the locks between the two, so packing
 * belongs before the block is stored and unpacking after it is loaded. Numbers read correctly only
 * while the block is in machine order, which SwapByteOrder changes. The key/value methods and
 * ApplyGroupMaterial work field by field on the live entry, and the texture methods look up the
 * catalogue by the entry's texts.
 */
#include "model/materials/MaterialTemplate.h"

#include "model/records/GrainCodes.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "core/files/LWFileReader.h"
#include "core/files/LWFileWriter.h"
#include "core/text/MillimetreText.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "model/materials/CatalogueTextures.h"
#include "model/materials/Platten.h"
#include "model/records/KeyNames.h"
#include "core/text/ByteOrder.h"

namespace {

TXString Key(int16_t n) { return GetKeyNameString(n); }
// The order and fixing codes of the edges take their key names from a different string list than
// the other fields.
TXString EdgeCodeKey(int16_t n) { return GetResourceString(kListCuttingListKeys, n); }

TXString Find(LWFileReader& reader, const TXString& prefix, const TXString& key)
{
    TXString value;
    reader.FindValue(prefix + key, value);
    return value;
}

// False for a value beginning with n, N or 0; a missing value counts as true.
bool CNCFlagOf(const TXString& value)
{
    const char c = value.IsEmpty() ? '\0' : value.c_str()[0];
    return !(c == 'n' || c == 'N' || c == '0');
}

}  // namespace

// ---- lock set ----

void NamedByteArray::Reset()
{
    // Only the flags are cleared; the set keeps its name.
    std::fill(std::begin(fFlags), std::end(fFlags), int16_t(0));
    fCount = kFlagCount;
}

uint8_t NamedByteArray::GetFlag(int16_t index) const
{
    // Flags are held as 16-bit values, but only the low byte is handed out.
    return index >= 0 && index < fCount ? uint8_t(fFlags[index] & 0xFF) : 0;
}

void NamedByteArray::SetFlag(int16_t index, uint8_t value)
{
    if (index < 0 || index >= kFlagCount)
        return;
    fFlags[index] = value;
    fCount = std::max<int32_t>(fCount, index + 1);
}

void NamedByteArray::ToFixed(uint8_t fixed[kFixedSize]) const
{
    // Clearing first pads the name with zeros and leaves byte 255 as its terminator, even for a
    // name cut to 255 bytes. The flags follow in bytes 256 to 275.
    std::memset(fixed, 0, kFixedSize);
    std::memcpy(fixed, fName.c_str(), std::min<size_t>(fName.GetLength(), 255));
    for (int16_t i = 0; i < kFlagCount; ++i)
        fixed[256 + i] = GetFlag(i);
}

void NamedByteArray::FromFixed(const uint8_t fixed[kFixedSize])
{
    // The length is bounded at 255, so a name without a terminator cannot run on into the flag
    // bytes.
    fName = TXString(std::string(reinterpret_cast<const char*>(fixed), strnlen(reinterpret_cast<const char*>(fixed), 255)));
    for (int16_t i = 0; i < kFlagCount; ++i)
        fFlags[i] = fixed[256 + i];
    fCount = kFlagCount;
}

// ---- entry ----

MaterialTemplate::MaterialTemplate()
{
    InitHeader();
    // The body must be zeroed before Clear runs, because Clear preserves the packed locks and the
    // reserved byte and would otherwise keep uninitialised memory.
    std::memset(fBody, 0, sizeof fBody);
    Clear();
}

MaterialTemplate::MaterialTemplate(const MaterialTemplate& other)
    : DazizeDoroDedara(other), fLocks(other.fLocks), fNCInfo(other.fNCInfo)
{
    // Unlike assignment, copy construction takes the whole body, with the packed locks and the
    // reserved byte.
    std::memcpy(fBody, other.fBody, sizeof fBody);
}

MaterialTemplate& MaterialTemplate::operator=(const MaterialTemplate& other)
{
    if (this == &other)
        return *this;
    SetComponentCode(other.GetComponentCode());
    const uint8_t reserved = Byte(kReservedAt);
    // Every body field is copied whole (texts are terminated within their width); the packed locks take
    // one byte for each flag of this entry's lock set.
    uint8_t locks[20];
    std::memcpy(locks, fBody + (kLockBytesAt - kHeaderSize), sizeof locks);
    std::memcpy(fBody, other.fBody, sizeof fBody);
    // The count comes from this entry's own set, so it is read before fLocks is replaced below.
    // The clamp keeps the copy inside the 20-byte buffer.
    const int n = std::clamp<int>(fLocks.GetCount(), 0, 20);
    std::memcpy(locks, other.fBody + (kLockBytesAt - kHeaderSize), size_t(n));
    std::memcpy(fBody + (kLockBytesAt - kHeaderSize), locks, sizeof locks);
    // The body copy has overwritten the reserved byte, so the value saved above is put back.
    SetByte(kReservedAt, reserved);
    fLocks = other.fLocks;
    fNCInfo = other.fNCInfo;
    return *this;
}

void MaterialTemplate::Clear()
{
    StoreVersion(kVersion);
    SetTag(kTag);
    SetComponentCode(kUnfilledCode);
    // The packed locks and the reserved byte stay.
    uint8_t locks[NamedByteArray::kFlagCount];
    std::memcpy(locks, fBody + (kLockBytesAt - kHeaderSize), sizeof locks);
    const uint8_t reserved = Byte(kReservedAt);
    // Zeroing empties all the texts and sets the numbers to 0, so the defaults that are not zero
    // have to be set after it.
    std::memset(fBody, 0, sizeof fBody);
    std::memcpy(fBody + (kLockBytesAt - kHeaderSize), locks, sizeof locks);
    SetByte(kReservedAt, reserved);
    SetPartKind(-1);
    for (int edge = 1; edge <= 4; ++edge) {
        SetNumber<int16_t>(kOrderEdgeCover1At + 2 * (edge - 1), 2);
        SetFixingEdge(edge, 'P');
    }
    fNCInfo.Reset();
}

void MaterialTemplate::SetText(int32_t at, int32_t width, const TXString& text)
{
    char* field = reinterpret_cast<char*>(fBody + (at - kHeaderSize));
    // One byte is kept for the terminator: a 24-byte laminate field holds at most 23 bytes, and
    // the rest of a longer text is dropped.
    const size_t n = std::min<size_t>(text.GetLength(), size_t(width - 1));
    // The whole field is cleared, so nothing of a longer earlier text remains in the record behind
    // the new one.
    std::memset(field, 0, size_t(width));
    std::memcpy(field, text.c_str(), n);
}

int16_t MaterialTemplate::GrainOfCode(char code) { return int16_t(GrainFromCode(code, true)); }

char MaterialTemplate::CodeOfGrain(int16_t value) { return GrainToCode(value, true); }

void MaterialTemplate::SwapEdges(int a, int b)
{
    auto edge = [](int n) { return n < 1 || n > 4 ? 1 : n; };
    const int ea = edge(a);
    const int eb = edge(b);
    // The comparison uses the corrected numbers: SwapEdges(1, 7) treats 7 as 1 and changes
    // nothing.
    if (ea == eb)
        return;
    auto swapBytes = [this](int32_t x, int32_t y, size_t n) {
        // The buffer has the size of the edge text, the widest field swapped here; a wider one
        // would need a larger buffer.
        uint8_t tmp[kWideText];
        std::memcpy(tmp, fBody + (x - kHeaderSize), n);
        std::memcpy(fBody + (x - kHeaderSize), fBody + (y - kHeaderSize), n);
        std::memcpy(fBody + (y - kHeaderSize), tmp, n);
    };
    swapBytes(kEdge1At + 50 * (ea - 1), kEdge1At + 50 * (eb - 1), kWideText);
    swapBytes(kEdgeThickness1At + 8 * (ea - 1), kEdgeThickness1At + 8 * (eb - 1), 8);
    swapBytes(kOrderEdgeCover1At + 2 * (ea - 1), kOrderEdgeCover1At + 2 * (eb - 1), 2);
    swapBytes(FixingAt(ea), FixingAt(eb), 2);
    // The lock of an edge's text is at 8 + 2 * (edge - 1), so edge 3 uses flag 12. Only fLocks is
    // changed here; the packed copy in the body follows with the next PackLockedValues.
    const int16_t la = int16_t(8 + 2 * (ea - 1));
    const int16_t lb = int16_t(8 + 2 * (eb - 1));
    const uint8_t lock = fLocks.GetFlag(la);
    fLocks.SetFlag(la, fLocks.GetFlag(lb));
    fLocks.SetFlag(lb, lock);
}

void MaterialTemplate::SwapByteOrder()
{
    // Only the header and the multi-byte numbers are turned. Texts, the grain code, the flags and
    // the packed locks are single bytes and have no byte order. A numeric field added to the
    // record needs its own swap here.
    SwapHeader();
    for (int i = 0; i < 4; ++i)
        SwapBytes64(fBody + (kEdgeThickness1At + 8 * i - kHeaderSize));
    SwapBytes16(fBody + (kPartKindAt - kHeaderSize));
    SwapBytes64(fBody + (kAllowanceAt - kHeaderSize));
    // Eight values are swapped in one run because the four fixing codes at 1384 directly follow
    // the four order codes at 1376, up to the end of the record at 1392.
    for (int i = 0; i < 8; ++i)
        SwapBytes16(fBody + (kOrderEdgeCover1At + 2 * i - kHeaderSize));
}

void MaterialTemplate::PackLockedValues()
{
    // The setters of the lock set do not touch the body, so without this step a stored block would
    // carry outdated locks and an outdated group name.
    for (int16_t i = 0; i < fLocks.GetCount() && i < NamedByteArray::kFlagCount; ++i)
        SetByte(kLockBytesAt + i, fLocks.GetFlag(i));
    SetText(kMaterialGroupAt, kWideText, fLocks.GetName());
}

void MaterialTemplate::UnpackLockedValues()
{
    // In an older record these bytes are not read as locks: every flag becomes 0 and the name
    // empty, which also removes what the lock set held before.
    const bool stored = GetVersion() >= kFirstLockVersion;
    for (int16_t i = 0; i < NamedByteArray::kFlagCount; ++i)
        fLocks.SetFlag(i, stored ? Byte(kLockBytesAt + i) : 0);
    fLocks.SetName(stored ? TXString(std::string(Text(kMaterialGroupAt), strnlen(Text(kMaterialGroupAt), kWideText - 1)))
                          : TXString());
}

void MaterialTemplate::TerminateTexts()
{
    static constexpr std::pair<int32_t, int32_t> kTexts[] = {
        {kArticleNoAt, kWideText}, {kMaterialNameAt, kWideText}, {kEdge1At, kWideText}, {kEdge1At + 50, kWideText},
        {kEdge1At + 100, kWideText}, {kEdge1At + 150, kWideText}, {kCovering1At, kWideText},
        {kCovering2At, kWideText}, {kRemarkAt, kLongText}, {kCNCProgramAt, kLongText},
        {kLaminate1At, kLaminateText}, {kLaminate1At + 24, kLaminateText}, {kLaminate1At + 48, kLaminateText},
        {kLaminate4At, kLaminateText}, {kLaminate4At + 24, kLaminateText}, {kLaminate4At + 48, kLaminateText},
        {kCovering1DescriptionAt, kWideText}, {kCovering2DescriptionAt, kWideText},
        {kMaterialGroupAt, kWideText}, {kHatchAt, kWideText}};
    // The last byte of each field is set to 0, such as byte 54 + 50 - 1 = 103 for the article
    // number, just before the name at 104. A text that fills its whole width loses its last
    // character. A new text field must be added to the table.
    for (const auto& [at, width] : kTexts)
        SetByte(at + width - 1, 0);
}

// The block holds neither the header nor the NC info, and its locks are those of the last packing.
void MaterialTemplate::CopyBodyTo(uint8_t block[kBodySize]) const { std::memcpy(block, fBody, sizeof fBody); }

// The lock set still has its previous flags after this, until UnpackLockedValues reads the new
// body.
void MaterialTemplate::CopyBodyFrom(const uint8_t block[kBodySize]) { std::memcpy(fBody, block, sizeof fBody); }

// ---- key/value files ----

void MaterialTemplate::WriteToFile(LWFileWriter& w, const TXString& prefix)
{
    w.WriteText(Key(kKeyArticleNo), GetArticleNo(), prefix);
    w.WriteText(Key(kKeyMaterialName), GetMaterialName(), prefix);
    for (int i = 0; i < 4; ++i)
        w.WriteText(Key(int16_t(kKeyEdge1 + i)), Text(kEdge1At + 50 * i), prefix);
    // The thickness key numbers are two apart, while the values lie 8 bytes apart in the record.
    for (int i = 0; i < 4; ++i)
        w.WriteDimension(Key(int16_t(kKeyEdgeThickness1 + 2 * i)), Number<double>(kEdgeThickness1At + 8 * i), prefix);
    w.WriteText(Key(kKeyCovering1), GetCovering1(), prefix);
    w.WriteText(Key(kKeyCovering2), GetCovering2(), prefix);
    // A description without its covering is not written.
    w.WriteText(Key(kKeyCovering1Description), *GetCovering1() ? GetCovering1Description() : "", prefix);
    w.WriteText(Key(kKeyCovering2Description), *GetCovering2() ? GetCovering2Description() : "", prefix);
    w.WriteText(Key(kKeyRemark), GetRemark(), prefix);
    w.WriteCharValue(Key(kKeyGrain), CodeOfGrain(GetGrain()), prefix);
    w.WriteText(Key(kKeyCNCProgram), GetCNCProgram(), prefix);
    w.WriteBoolValue(Key(kKeyCNCLength), GetCNCLength(), prefix);
    w.WriteBoolValue(Key(kKeyCNCWidth), GetCNCWidth(), prefix);
    w.WriteBoolValue(Key(kKeyCNCThickness), GetCNCThickness(), prefix);
    // The allowance lies between laminates 3 and 4, so the second group has its own base. Taking
    // off 72 makes up for i starting at 3 there: 1082 - 72 + 24 * 3 = 1082.
    for (int i = 0; i < 6; ++i)
        w.WriteText(Key(int16_t(kKeyLaminate1 + i)), Text((i < 3 ? kLaminate1At : kLaminate4At - 72) + 24 * i), prefix);
    w.WriteDimension(Key(kKeyAllowance), GetAllowance(), prefix);
    // The key text is a format that takes the flag's index, which gives each lock its own key.
    // ReadLockedValues builds the keys in the same way.
    for (int16_t i = 0; i < fLocks.GetCount(); ++i)
        w.WriteBoolValue(TXString::Formatted(Key(kKeyLockedValue).c_str(), int(i)), fLocks.GetFlag(i) != 0, prefix);
    w.WriteText(Key(kKeyMaterialGroup), fLocks.GetName(), prefix);
    w.WriteText(Key(kKeyHatch), GetHatch(), prefix);
    for (int i = 0; i < 4; ++i)
        w.WriteInt(EdgeCodeKey(int16_t(kKeyOrderEdgeCover1 + i)), Number<int16_t>(kOrderEdgeCover1At + 2 * i), prefix);
    // Fixing codes are written as numbers, so the default 'P' appears as 80, which matches the
    // atoi in ReadFromFile.
    for (int i = 0; i < 4; ++i)
        w.WriteInt(EdgeCodeKey(int16_t(kKeyFixingEdge1 + i)), GetFixingEdge(i + 1), prefix);
    WriteNCInfo(w, prefix);
}

bool MaterialTemplate::ReadFromFile(LWFileReader& r, const TXString& prefix)
{
    // An empty article number does not stop the reading: the other fields are still replaced, and
    // only the return value reports it.
    const TXString article = Find(r, prefix, Key(kKeyArticleNo));
    SetArticleNo(article);
    SetMaterialName(Find(r, prefix, Key(kKeyMaterialName)));
    for (int i = 0; i < 4; ++i)
        SetText(kEdge1At + 50 * i, kWideText, Find(r, prefix, Key(int16_t(kKeyEdge1 + i))));
    // The file holds millimetre texts and the record document units, so each thickness is
    // converted on reading.
    for (int i = 0; i < 4; ++i)
        SetNumber<double>(kEdgeThickness1At + 8 * i,
                          MillimetreTextToDocumentUnits(Find(r, prefix, Key(int16_t(kKeyEdgeThickness1 + 2 * i)))));
    SetCovering1(Find(r, prefix, Key(kKeyCovering1)));
    SetCovering2(Find(r, prefix, Key(kKeyCovering2)));
    SetCovering1Description(Find(r, prefix, Key(kKeyCovering1Description)));
    SetCovering2Description(Find(r, prefix, Key(kKeyCovering2Description)));
    SetRemark(Find(r, prefix, Key(kKeyRemark)));
    // A value under the veneer key takes precedence over the grain key, although WriteToFile
    // writes only the grain key.
    TXString grain = Find(r, prefix, Key(kKeyVeneer));
    if (grain.IsEmpty())
        grain = Find(r, prefix, Key(kKeyGrain));
    SetGrain(GrainOfCode(grain.IsEmpty() ? '\0' : grain.c_str()[0]));
    SetCNCProgram(Find(r, prefix, Key(kKeyCNCProgram)));
    SetCNCLength(CNCFlagOf(Find(r, prefix, Key(kKeyCNCLength))));
    SetCNCWidth(CNCFlagOf(Find(r, prefix, Key(kKeyCNCWidth))));
    SetCNCThickness(CNCFlagOf(Find(r, prefix, Key(kKeyCNCThickness))));
    for (int i = 0; i < 6; ++i)
        SetText((i < 3 ? kLaminate1At : kLaminate4At - 72) + 24 * i, kLaminateText,
                Find(r, prefix, Key(int16_t(kKeyLaminate1 + i))));
    SetAllowance(MillimetreTextToDocumentUnits(Find(r, prefix, Key(kKeyAllowance))));
    ReadLockedValues(r, prefix);
    // Absent codes keep the entry's values.
    for (int i = 0; i < 4; ++i) {
        const TXString order = Find(r, prefix, EdgeCodeKey(int16_t(kKeyOrderEdgeCover1 + i)));
        // atoi gives 0 for a text that does not start with a number, so such a value sets the code
        // to 0 instead of keeping the old one.
        if (!order.IsEmpty())
            SetNumber<int16_t>(kOrderEdgeCover1At + 2 * i, int16_t(std::atoi(order.c_str())));
        const TXString fixing = Find(r, prefix, EdgeCodeKey(int16_t(kKeyFixingEdge1 + i)));
        if (!fixing.IsEmpty())
            SetFixingEdge(i + 1, int16_t(std::atoi(fixing.c_str())));
    }
    ReadNCInfo(r, prefix);
    return !article.IsEmpty();
}

void MaterialTemplate::ReadLockedValues(LWFileReader& r, const TXString& prefix)
{
    for (int16_t i = 0; i < NamedByteArray::kFlagCount; ++i) {
        const TXString key = TXString::Formatted(Key(kKeyLockedValue).c_str(), int(i));
        // A lock without an entry in the file is read as open, whereas a missing CNC flag is read
        // as set.
        fLocks.SetFlag(i, r.GetBoolDefault(key, false, prefix) ? 1 : 0);
    }
    fLocks.SetName(Find(r, prefix, Key(kKeyMaterialGroup)));
    // The hatch is a field of the body, not a lock, but it is read here too, so calling this
    // method alone also replaces the hatch.
    SetHatch(Find(r, prefix, Key(kKeyHatch)));
}

// ---- group materials and textures ----

double MaterialTemplate::GetBoardThickness(double defaultValue) const
{
    // The thickness is looked up by the current article number, so it changes as soon as another
    // article is set.
    return GetBoardThicknessById(GetArticleNo(), defaultValue);
}

void MaterialTemplate::ApplyGroupMaterial(const MaterialTemplate& source, const NamedByteArray& selection)
{
    // A field is taken when the selection names it and the entry's own lock leaves it open.
    auto taken = [&](int16_t index) { return selection.GetFlag(index) != 0 && fLocks.GetFlag(index) == 0; };
    // This must come before the article is taken from the source, because the search needs the
    // thickness of the present board. If no board of the group fits, the article stays. If flag 0
    // is selected too, the source's article then replaces the one found here.
    if (selection.GetFlag(18) != 0 && fLocks.GetFlag(0) == 0) {
        const TXString board = FindBoardIdByGroupAndThickness(selection.GetName(), GetBoardThickness(0));
        if (!board.IsEmpty())
            SetArticleNo(board);
    }
    if (taken(0))
        SetArticleNo(source.GetArticleNo());
    if (taken(17))
        SetMaterialName(source.GetMaterialName());
    if (taken(1))
        SetCovering1(source.GetCovering1());
    if (taken(2))
        SetCovering1Description(source.GetCovering1Description());
    if (taken(3))
        SetCovering2(source.GetCovering2());
    if (taken(4))
        SetCovering2Description(source.GetCovering2Description());
    // Flags 5 to 7 stand for laminates 1 to 3, in the order of their fields.
    for (int i = 0; i < 3; ++i)
        if (taken(int16_t(5 + i)))
            SetText(kLaminate1At + 24 * i, kLaminateText, source.Text(kLaminate1At + 24 * i));
    for (int i = 0; i < 3; ++i)
        SetText(kLaminate4At + 24 * i, kLaminateText, source.Text(kLaminate4At + 24 * i));
    bool edge[5] = {};
    for (int n = 1; n <= 4; ++n) {
        // Each edge has two flags, its text at an even index and its thickness at the next one:
        // edge 3 uses 12 and 13.
        const int16_t lock = int16_t(8 + 2 * (n - 1));
        edge[n] = taken(lock);
        if (edge[n])
            SetText(kEdge1At + 50 * (n - 1), kWideText, source.Text(kEdge1At + 50 * (n - 1)));
        // The thickness also needs the lock of the edge itself to be open, so a locked edge keeps
        // its own thickness even if its thickness flag is open.
        if (taken(int16_t(lock + 1)) && fLocks.GetFlag(lock) == 0)
            SetNumber<double>(kEdgeThickness1At + 8 * (n - 1), source.Number<double>(kEdgeThickness1At + 8 * (n - 1)));
    }
    if (source.GetGrain() != -1)
        SetGrain(source.GetGrain());
    if (taken(19))
        SetHatch(source.GetHatch());
    // The material page's comment, which a selection assigns by its box as every other value.
    if (taken(16))
        SetRemark(source.GetRemark());
    // Each fixing code goes with the two edges it sits between.
    const bool fixing[5] = {false, edge[2] || edge[3], edge[3] || edge[1], edge[2] || edge[4], edge[1] || edge[4]};
    // Taking only edge 2, for example, copies fixing codes 1 and 3 but just order code 2. The
    // fixing codes have no lock of their own and follow the edges taken above.
    for (int n = 1; n <= 4; ++n) {
        if (fixing[n])
            SetFixingEdge(n, source.GetFixingEdge(n));
        if (edge[n])
            SetNumber<int16_t>(kOrderEdgeCover1At + 2 * (n - 1), source.Number<int16_t>(kOrderEdgeCover1At + 2 * (n - 1)));
    }
}

namespace {

TXString FaceTexture(const MaterialTemplate& e, const char* covering)
{
    // The laminates are tried from 3 down to 1, and the first one with a texture in the catalogue
    // decides.
    for (const char* laminate : {e.GetLaminate3(), e.GetLaminate2(), e.GetLaminate1()}) {
        const TXString texture = GetCatalogueFinishTexture(laminate);
        if (!texture.IsEmpty())
            return texture;
    }
    // The covering is asked only if no laminate has a texture, and the board only if the covering
    // has none either.
    TXString texture = GetCatalogueCoveringTexture(covering);
    return texture.IsEmpty() ? GetCatalogueBoardTexture(e.GetArticleNo()) : texture;
}

}  // namespace

TXString MaterialTemplate::GetCovering1Texture() const { return FaceTexture(*this, GetCovering1()); }

TXString MaterialTemplate::GetCovering2Texture() const { return FaceTexture(*this, GetCovering2()); }

TXString MaterialTemplate::GetEdgeTexture() const
{
    // The first edge with a text decides, even if the catalogue returns no texture for it. The
    // board is used only when all four edges are empty.
    for (int i = 0; i < 4; ++i)
        if (*Text(kEdge1At + 50 * i))
            return GetCatalogueEdgeBandingTexture(Text(kEdge1At + 50 * i));
    return GetCatalogueBoardTexture(GetArticleNo());
}
