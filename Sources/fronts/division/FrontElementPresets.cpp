// The sections of the element preset files: frame, filling, chamfers, door values and thicknesses.

#include <algorithm>
#include <cctype>
#include <climits>
#include <functional>
#include <string>

#include "core/files/FolderFiles.h"
#include "core/files/LWLogger.h"
#include "core/text/MillimetreText.h"
#include "core/text/ResourceStrings.h"
#include "fronts/division/FrontElement.h"
#include "fronts/division/FrontElementProfiles.h"

namespace {
// The favourite door preset.
const char* const kDoorFavorite = "Door.txt";
// The eight chamfer values of a face; the back face's keys have "Hinten" appended.
const char* const kChamferKeys[8] = {"FasenBreiteOU", "FasenHoeheOU", "FasenBreiteLR", "FasenHoeheLR",
                                     "FasenBreiteU",  "FasenHoeheU",  "FasenBreiteR",  "FasenHoeheR"};
// In the order of fGaps: ReadDoorGaps stores the value of key i in fGaps[i], so moving a name here
// moves its gap.
const char* const kGapKeys[5] = {"Links", "Rechts", "Oben", "Unten", "Mitte"};
// The frame profile's four values and where the element keeps them.
struct ProfileKey {
    const char* key;
    int index;
};
// Rows may stand in any order, since the slot in fProfile comes from the index. ReadFrameSettings
// writes the same four slots without this table, so a change of slot has to be made in both
// places.
const ProfileKey kFrameProfileKeys[4] = {{"RahmenProfilWidthOut", 3},
                                         {"RahmenProfilHeightOut", 1},
                                         {"RahmenProfilWidthIn", 2},
                                         {"RahmenProfilHeightIn", 0}};
// The fill profile's keys are strings of list 12012.
struct FillProfileKey {
    // An id and not the key itself: GetFillProfileKeyString turns it into the text looked up in
    // the file.
    int16_t key;
    int index;
};
// Slots 4 to 7 follow the frame profile's 0 to 3 in the same array. ReadDoorPresetKeys and
// ReadFillingSettings both go through this table.
const FillProfileKey kFillProfileKeys[4] = {{kFillProfileOffsetKey, 4},
                                            {kFillProfileHeight1Key, 5},
                                            {kFillProfileHeight2Key, 6},
                                            {kFillProfileWidthKey, 7}};

// The keys of a door preset file, read so that an absent key keeps what the element holds and a number
// that does not read is ignored (and named in the run log): the files come from users.
class PresetKeys {
public:
    // Keeps only a reference, so the reader has to outlive this object.
    explicit PresetKeys(LWFileReader& r) : fReader(r) {}
    // The value of a key the file has, or none.
    bool Value(const char* key, TXString& value) { return fReader.FindValue(key, value) && !value.IsEmpty(); }
    // The number is clamped while still a double, because casting one outside int's range is
    // undefined. The cast drops the fraction: 2.7 becomes 2.
    void Int(const char* key, int& out)
    {
        TXString text;
        if (Value(key, text) && Numeric(key, text, false))
            out = int(std::clamp(ParseDecimalText(text), double(INT_MIN), double(INT_MAX)));
    }
    // For fields of another type than int. The value travels through an int that starts with the
    // field's own, so an absent key writes back what was there. The inner call picks the plain int
    // overload and does not recurse.
    template <typename T>
    void Int(const char* key, T& out)
    {
        int v = int(out);
        Int(key, v);
        out = T(v);
    }
    // The text is handed on whole, because the conversion to document units works on millimetre
    // text and not on a parsed number.
    void Dimension(const char* key, double& out)
    {
        TXString text;
        if (Value(key, text) && Numeric(key, text, true))
            out = MillimetreTextToDocumentUnits(text);
    }
    // False for a value starting with 'n', 'N' or '0'.
    void Bool(const char* key, bool& out)
    {
        TXString text;
        if (Value(key, text)) {
            // Value has refused empty text, so there is a first character to test. "Nein" and "0"
            // give false, "Ja" and "1" true.
            const char c = text.GetAt(0);
            out = c != 'n' && c != 'N' && c != '0';
        }
    }
    // For flags the element keeps as numbers: it returns the result instead of writing it, with v
    // as the answer for an absent key. A bool variable as second argument selects the overload
    // above, which returns nothing.
    bool Bool(const char* key, int v)
    {
        bool b = v != 0;
        Bool(key, b);
        return b;
    }
    // A key that is there with an empty value counts as absent.
    bool Has(const char* key)
    {
        TXString text;
        return Value(key, text);
    }
    // The setter is not called for an absent or empty key. The pointer it gets belongs to a local
    // string and ends with this call.
    void Text(const char* key, const std::function<void(const char*)>& set)
    {
        TXString text;
        if (Value(key, text))
            set(text.c_str());
    }

private:
    // A number: optional sign, then a digit or a decimal separator followed by a digit.
    static bool Numeric(const char* key, const TXString& text, bool dimension)
    {
        const std::string s = text.bytes();
        // Text of blanks alone gives npos, which fails both range checks below and so counts as no
        // number.
        size_t i = s.find_first_not_of(" \t");
        if (i != std::string::npos && (s[i] == '-' || s[i] == '+'))
            ++i;
        // isdigit is undefined for negative values, which a plain char above 127 can be, hence the
        // cast.
        const auto digit = [&s](size_t k) { return k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])); };
        // Only the start is checked: "-,5" and "12 mm" pass, "abc" and a lone "." do not.
        const bool ok = digit(i) || (i < s.size() && (s[i] == '.' || s[i] == ',') && digit(i + 1));
        if (!ok)
            LWLogger::Instance().AddMessage(TXString("Door preset: the ") + (dimension ? "length" : "number") +
                                            " of \"" + key + "\" does not read (\"" + text + "\"), ignored");
        return ok;
    }
    LWFileReader& fReader;
};
}  // namespace

// Accepts two notations, the letter's own character code and a small number. They cannot collide,
// as the letters' codes lie far above 7. Unlisted numbers, 2 among them, give 'a'.
char FrontElement::DoorTypeLetter(int type)
{
    // The favourites the dialogs write hold the letter's code ("TuerenTyp:122" an in-unit door).
    for (char letter : {'s', 'z', 'a', 'g', 'c', 'b', 'e', 'd', 'i'})
        if (type == letter)
            return letter;
    switch (type) {
    case 0: return 's';
    case 1: return 'z';
    case 3: return 'g';
    case 4: return 'c';
    case 5: return 'b';
    case 6: return 'e';
    case 7: return 'd';
    case -1: return 'i';
    default: return 'a';
    }
}

// Lays a preset over the element: most keys the file lacks leave the field alone. The order counts
// where two keys feed one field, as with the thickness and the frame names, since the later one
// wins.
void FrontElement::ReadDoorPresetKeys(LWFileReader& r, bool withGaps)
{
    PresetKeys k(r);
    k.Int("AnzahlTueren", fSecondCode);
    if (k.Has("TuerenTyp")) {
        // 2 stands until a number is read, so a value that does not read ends as 'a'.
        int type = 2;
        k.Int("TuerenTyp", type);
        fTypeCode = DoorTypeLetter(type);
    }
    ReadHingeSide(r);
    // A closed leaf stands at 0 whatever angle the file names.
    const struct {
        const char* open;
        const char* angle;
        // A reference to the element's own angle, so the loop below writes straight into the
        // element.
        double& value;
    } leaves[2] = {{"Tuer1Offen", "Oeffnungswinkel", fOpeningAngle1}, {"Tuer2Offen", "Oeffnung2winkel", fOpeningAngle2}};
    for (const auto& leaf : leaves) {
        if (!k.Has(leaf.open))
            continue;
        // The key is known to be present here, so the 1 never decides.
        if (!k.Bool(leaf.open, 1)) {
            leaf.value = 0;
            continue;
        }
        // An open leaf whose angle key is absent keeps its angle, cut to a whole number.
        int angle = int(leaf.value);
        k.Int(leaf.angle, angle);
        leaf.value = angle;
    }
    if (withGaps)
        ReadDoorGaps(r);
    ReadDoorThickness(r);
    k.Dimension("FrontRuecksprung", fSetback);
    fVerticalFlag = k.Bool("FrontSenkrecht", fVerticalFlag) ? 1 : 0;
    TXString frameType;
    k.Value("RahmenTyp", frameType);
    // Unlike the keys around it, a missing type does not keep the element's own but gives 'H'.
    // ReadFrameSettings falls back to 'V'.
    fFrameType = frameType.IsEmpty() ? 'H' : std::toupper(static_cast<unsigned char>(frameType.GetAt(0)));
    k.Dimension("RahmenBreite", fFrameWidth);
    k.Dimension("RahmenQuerBreite", fCrossRailWidth);
    k.Dimension("RahmenDicke", fFrameThickness);
    k.Dimension("RahmenZugabe", fFrameAllowance);
    fHasFilling = k.Bool("RahmenFill", fHasFilling) ? 1 : 0;
    k.Dimension("RahmenVersatzFill", fFillingOffset);
    k.Dimension("RahmenNuttiefeFill", fGrooveDepth);
    fHasBars = k.Bool("RahmenSteg", fHasBars) ? 1 : 0;
    k.Dimension("RahmenStegDicke", fBarThickness);
    k.Dimension("RahmenStegBreite", fBarWidth);
    k.Int("RahmenStegHoriz", fHorizontalBars);
    k.Int("RahmenStegVert", fVerticalBars);
    fCrossRailContinuous = k.Bool("QuerFriesDurchlaufend", fCrossRailContinuous) ? 1 : 0;
    fLongRailContinuous = k.Bool("LaengsFriesDurchlaufend", fLongRailContinuous) ? 1 : 0;
    // Front face, then the back face: eight values and the four edge flags (bits 0-3, then 4-7).
    static const char* const kEdgeKeys[4] = {"FaseLinks", "FaseRechts", "FaseOben", "FaseUnten"};
    for (int face = 0; face < 2; ++face) {
        const std::string suffix = face == 0 ? "" : "Hinten";
        double* values = face == 0 ? fFrontChamfers : fBackChamfers;
        for (int i = 0; i < 8; ++i)
            k.Dimension((std::string(kChamferKeys[i]) + suffix).c_str(), values[i]);
        for (int e = 0; e < 4; ++e) {
            // The back face's "FaseObenHinten" is face 1, edge 2, and so bit 6. The bit's present
            // state is passed as the default, which keeps it when the key is absent.
            const int bit = 4 * face + e;
            SetChamferBit(bit, k.Bool((std::string(kEdgeKeys[e]) + suffix).c_str(), HasChamferBit(bit)));
        }
    }
    for (const FillProfileKey& p : kFillProfileKeys)
        k.Dimension(GetFillProfileKeyString(p.key).c_str(), fProfile[p.index]);
    // The panel thickness of a framed door: framed as the preset makes it, not as the element was before.
    const int32_t kind = DoorPresetKind(r, fKind);
    // Comes after ReadDoorThickness, so for kinds 1 and 2 this value replaces the one from
    // "TuerenStaerke".
    if (kind == 1 || kind == 2)
        k.Dimension("StaerkeFuellung:", fThickness);
    for (const ProfileKey& p : kFrameProfileKeys)
        k.Dimension(p.key, fProfile[p.index]);
    ReadHandleKeys(r);
    // The common name goes to stile and rail first and the separate keys follow. With "RahmenName"
    // A and "RahmenQuerName" B, the stile gets A and the rail B.
    k.Text("RahmenName", [this](const char* t) {
        SetStileName(t);
        SetRailName(t);
    });
    k.Text("RahmenLaengsName", [this](const char* t) { SetStileName(t); });
    k.Text("RahmenQuerName", [this](const char* t) { SetRailName(t); });
    k.Text("FuellungName", [this](const char* t) { SetFillingName(t); });
    k.Text("AltFuellungName", [this](const char* t) { SetAltFillingName(t); });
    k.Text("GlasleisteVorneName", [this](const char* t) { SetFrontBeadName(t); });
    k.Text("GlasleisteHintenName", [this](const char* t) { SetBackBeadName(t); });
}

void FrontElement::ReadHingeSide(LWFileReader& r)
{
    PresetKeys k(r);
    // Without this test a file that names no side would reset the element to 'l'.
    if (!k.Has("Beschlagseite"))
        return;
    int side = 0;
    k.Int("Beschlagseite", side);
    // 2, 3 and 4 have letters of their own. Any other number, and a value that does not read,
    // gives 'l'.
    fHingeSide = side == 2 ? 'r' : side == 3 ? 'o' : side == 4 ? 'u' : 'l';
}

void FrontElement::ReadHandleKeys(LWFileReader& r)
{
    PresetKeys k(r);
    // Gives 0, 1 or 2: "Griffe" off is 0 even if "Griff2" is on, and a missing "Griff2" means one
    // handle.
    if (k.Has("Griffe"))
        fHandleCount = int16_t(k.Bool("Griffe", 1) ? 1 + (k.Has("Griff2") && k.Bool("Griff2", 0) ? 1 : 0) : 0);
    k.Text("GriffName", [this](const char* t) { SetHandleName(t); });
    for (int slot = 0; slot < 2; ++slot) {
        // The first handle's keys have no number and the second's end in 2, as in "DistanceX" and
        // "DistanceX2".
        const std::string n = slot == 0 ? "" : "2";
        k.Dimension(("DistanceX" + n).c_str(), fHorizontalOffset[slot]);
        k.Dimension(("DistanceY" + n).c_str(), fVerticalOffset[slot]);
        if (k.Has(("Placement" + n).c_str())) {
            int placement = 0;
            k.Int(("Placement" + n).c_str(), placement);
            SetHandlePosition(placement, slot);
        }
        // The angle is written back only when its key is present, so a fraction the element holds
        // is not cut off by a file without the key.
        int angle = int(fFirstValue[slot]);
        if (k.Has(("GriffAngle" + n).c_str())) {
            k.Int(("GriffAngle" + n).c_str(), angle);
            fFirstValue[slot] = angle;
        }
    }
}

// kind goes in as the value to keep when "FrontType" is absent and comes out as the result.
// objectFront is always overwritten.
void ReadDoorFrontType(LWFileReader& r, int& objectFront, int32_t& kind)
{
    PresetKeys k(r);
    int frontType = kind;
    k.Int("FrontType", frontType);
    kind = frontType;
    objectFront = frontType == 1 ? 1 : 0;
    bool usePio = true;
    k.Bool("UsePIO", usePio);
    if (!usePio) {
        kind = 1;
        objectFront = 1;
    }
    // Tested after "UsePIO", so these two types have the last word: 106 with "UsePIO" off is first
    // set to 1 and 1, then to kind 2 and objectFront 0.
    if (frontType == 110) {
        kind = 1;
        objectFront = 1;
    } else if (frontType == 106) {
        kind = 2;
        objectFront = 0;
    }
}

// Reads past PresetKeys, so each field here is assigned whether or not its key is in the file, and
// nothing the element held before is kept.
void FrontElement::ReadFrameSettings(LWFileReader& r)
{
    fProfile[3] = r.GetDimension("RahmenProfilWidthOut");
    fProfile[1] = r.GetDimension("RahmenProfilHeightOut");
    fProfile[2] = r.GetDimension("RahmenProfilWidthIn");
    fProfile[0] = r.GetDimension("RahmenProfilHeightIn");
    fFrameWidth = r.GetDimension("RahmenBreite");
    fFrameThickness = r.GetDimension("RahmenDicke");
    // The frame width is the fallback for the cross rails, so it has to be read before this line.
    fCrossRailWidth = r.GetDimensionDefault("RahmenQuerBreite", fFrameWidth);
    fCrossRailThickness = r.GetDimensionDefault("RahmenDicke", fFrameThickness);
    fFrameAllowance = r.GetDimension("RahmenZugabe");
    const char type = r.GetCharDefault("RahmenTyp", 0);
    // Only these three capitals are taken. A missing type arrives as 0 and becomes 'V', as does a
    // lower-case letter.
    fFrameType = type == 'G' || type == 'H' || type == 'V' ? type : 'V';
    fLongRailContinuous = r.GetBool("LaengsFriesDurchlaufend", false) ? 1 : 0;
    fCrossRailContinuous = r.GetBool("QuerFriesDurchlaufend", false) ? 1 : 0;
}

void FrontElement::ReadFillingSettings(LWFileReader& r)
{
    fHasBars = r.GetBool("RahmenSteg", false) ? 1 : 0;
    fHorizontalBars = int16_t(r.GetInt("RahmenStegHoriz"));
    fVerticalBars = int16_t(r.GetInt("RahmenStegVert"));
    for (const FillProfileKey& k : kFillProfileKeys)
        fProfile[k.index] = r.GetDimension(GetFillProfileKeyString(k.key));
    fGrooveDepth = r.GetDimension("RahmenNuttiefeFill");
    fBarWidth = r.GetDimension("RahmenStegBreite");
    fBarThickness = r.GetDimension("RahmenStegDicke");
    fFillingOffset = r.GetDimension("RahmenVersatzFill");
    fHasFilling = r.GetBool("RahmenFill", false) ? 1 : 0;
}

// Fills the front face's values and leaves the back face's alone. The edges come as one number
// here, where ReadDoorPresetKeys reads a key for each edge.
void FrontElement::ReadChamferSettings(LWFileReader& r)
{
    for (int i = 0; i < 8; ++i)
        fFrontChamfers[i] = r.GetDimension(kChamferKeys[i]);
    fChamferCode = int16_t(r.GetInt("FasenCode"));
}

void FrontElement::ReadDoorSettings(LWFileReader& r)
{
    // The number is the letter's code and its low byte is taken as it stands: 122 gives 'z'.
    fTypeCode = char(r.GetInt("TuerenTyp") & 0xFF);
    // A favourite names every gap it has; those it lacks are 0.
    SetGapsAll(0, 0, 0, 0, 0);
    // Has to follow the zeroing, because ReadDoorGaps leaves a gap without a key as it is.
    ReadDoorGaps(r);
    ReadFrontSettings(r);
}

void FrontElement::ReadDoorGaps(LWFileReader& r)
{
    PresetKeys k(r);
    for (int i = 0; i < 5; ++i)
        k.Dimension(kGapKeys[i], fGaps[i]);
}

void FrontElement::ReadFrontSettings(LWFileReader& r)
{
    fSetback = r.GetDimension("FrontRuecksprung");
    // "Rahmen" is read as the kind's number here, whereas DoorPresetKind takes the same key as yes
    // or no.
    fKind = r.GetInt("Rahmen");
    fVerticalFlag = r.GetBool("FrontSenkrecht", false) ? 1 : 0;
}

// An absent key keeps the thickness, unlike in ReadBlindFrontThickness, which assigns in either
// case.
void FrontElement::ReadDoorThickness(LWFileReader& r) { PresetKeys(r).Dimension("TuerenStaerke", fThickness); }

void FrontElement::ReadBlindFrontThickness(LWFileReader& r) { fThickness = r.GetDimension("FrontStaerke"); }

// Without the favourite file the element stays as it is. The keys go first, because resolving the
// profiles needs the names they set.
void FrontElement::LoadDoorDefaults()
{
    LWDefaultsReader reader(kDoorFavorite, false);
    if (!reader.IsLoaded())
        return;
    ReadDoorPresetKeys(reader, true);
    ReadFrameKindAndProfiles(*this, reader);
}

void ReadFrameKindAndProfiles(FrontElement& element, LWFileReader& reader)
{
    // The kind is set before it is tested, so the preset's kind decides whether profiles are
    // resolved.
    element.SetKind(DoorPresetKind(reader, element.GetKind()));
    // A plain element names no frame profiles.
    if (element.IsKindOneOrTwo())
        FrontElementProfiles::Resolve()(element);
}

// The kind a preset leads to, given the present one. "FrontType" 110 gives 1, but with "Rahmen"
// off the result is 0 whatever the type. A file without "Rahmen" counts as framed.
int32_t DoorPresetKind(LWFileReader& r, int32_t kind)
{
    int objectFront = 0;
    ReadDoorFrontType(r, objectFront, kind);
    PresetKeys k(r);
    bool framed = true;
    k.Bool("Rahmen", framed);
    return framed ? kind : 0;
}
