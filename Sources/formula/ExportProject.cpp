// The project export for the outside CAD/CAM program: projekt.inf, and per position a position file, a
// picture and a material list of nested blocks (outline, edge build-up, articles).

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "core/files/FileOperations.h"
#include "core/text/MillimetreText.h"
#include "core/files/WinFile.h"
#include "formula/ExportDataSource.h"
#include "formula/ExportFileParser.h"
#include "formula/ExportOutput.h"

namespace {

constexpr size_t kMaxKeywordText = 299;
// Counts bytes of the position key. Numbered names stay within it too, the number taking the place
// of the last characters.
constexpr size_t kBaseNameLength = 8;
constexpr const char* kPictureSource = "C:\\Corpora\\Projekte\\bld.bmp";

// Both tables are indexed by the edge number 0 to 3 that WriteEdgeBuildUp works out, so they need
// four entries in the same edge order.
const char* const kEdgeAssignment[] = {"vorn/links", "hinten/rechts", "oben/links", "unten/rechts"};
const char* const kEdgePlace[] = {"laengs-vorn", "laengs-hinten", "quer-rechts", "quer-links"};

// A keyword value read as a whole number: leading digits with an optional sign, 0 when there are none.
long WholeNumber(const TXString& text) { return std::strtol(text.c_str(), nullptr, 10); }

// Decides two things: the Typ line of a block, and whether a following part joins the block that
// is being written.
bool IsComplexKind(long kind)
{
    return (kind >= 16 && kind <= 20) || kind == 25 || kind == 1001;
}

// The three kind tests overlap on purpose of their ranges, not by exclusion: kind 18 is complex,
// "Sonstiges" and dimensioned at once, while 21 is "Sonstiges" without dimensions.
bool IsOtherClassKind(long kind)
{
    return kind == 12 || kind == 18 || kind == 21 || kind == 1000 || kind == 1001 || kind == 1002 || kind == 1006 ||
           kind == 1007;
}

// A missing kind text reads as 0 and so counts as dimensioned. The fitting kinds from 1000 on do
// not.
bool IsDimensionedPartKind(long kind) { return kind >= 0 && kind <= 73 && kind != 21; }

// Works on its own copy, so the caller's text keeps its length.
TXString Cut(TXString text, size_t length)
{
    text.Truncate(length);
    return text;
}

// Position keys come from the drawing and become file names: nothing may lead out of the chosen folder.
std::string SafeFileName(std::string name)
{
    // The test uses the unsigned value: as a signed char, a letter above 127 would be negative,
    // count as a control character and be replaced. "A/1..2" comes out as "A_1__2".
    for (char& ch : name) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 32 || std::strchr("\\/:*?\"<>|", ch))
            ch = '_';
    }
    // The search goes on from the replaced place, which no longer holds dots, so it moves forward:
    // "..." becomes "__.".
    for (size_t at = name.find(".."); at != std::string::npos; at = name.find("..", at))
        name.replace(at, 2, "__");
    return name;
}

// Squared, since the outline only compares lengths with each other; the edge build-up takes the
// root itself.
double Distance2(const WorldPt3& a, const WorldPt3& b)
{
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The tilt in degrees of the side face of the segment P1→P2, P3 being P1's corner on the other face: the
// angle between P1→P3 and straight down, 180 read as 0. Only its part across the segment counts: at a
// corner where the next edge is mitred, P3 lies along the segment too, which does not tilt this face.
double SideAngle(const WorldPt3& p1, const WorldPt3& p2, const WorldPt3& p3)
{
    // Example: P1 (0,0,19), P2 (100,0,19) and P3 (0,-19,0) give a vector of 19 across and 19 down,
    // so 45 degrees. With P3 at (19,0,0) the offset lies wholly along the segment, is taken out
    // below, and the angle is 0.
    double vx = p3.x - p1.x, vy = p3.y - p1.y;
    const double vz = p3.z - p1.z;
    const double ux = p2.x - p1.x, uy = p2.y - p1.y, run = ux * ux + uy * uy;
    // When P1 and P2 coincide in plan there is no direction to take out, and the division would be
    // by zero.
    if (run > 0) {
        const double along = (vx * ux + vy * uy) / run;
        vx -= along * ux;
        vy -= along * uy;
    }
    const double length = std::sqrt(vx * vx + vy * vy + vz * vz);
    // The two faces' corners coincide, or differ just along the segment: no tilt can be told, so
    // 0.
    if (length == 0)
        return 0;
    // Rounding can push the quotient slightly past 1, for which acos would give NaN.
    const double cosine = std::clamp(-vz / length, -1.0, 1.0);
    return std::fmod(std::acos(cosine) * 180.0 / M_PI, 180.0);
}

// Example: "Kitchen12A" gives "Kitchen1"; "Kitchen12B" is cut to the same eight bytes and gives
// "Kitche~1". An empty key starts from "Pos ".
std::string ProjectBaseName(const TXString& key, std::set<std::string>& used)
{
    std::string base = key.IsEmpty() ? std::string("Pos ") : key.bytes().substr(0, kBaseNameLength);
    base = SafeFileName(base);
    // The set holds lower-case names because Windows file names ignore case: "Bad" and "BAD" would
    // otherwise overwrite each other's files. The name returned keeps its own case.
    if (used.insert(TXString(base.c_str()).MakeLower().bytes()).second)
        return base;
    // A name already used in this run: its first characters, "~" and a number.
    for (int n = 1;; ++n) {
        const std::string number = "~" + std::to_string(n);
        // The longer the number, the fewer characters of the name stay: six before "~1", five
        // before "~10".
        const std::string numbered = base.substr(0, kBaseNameLength - number.size()) + number;
        if (used.insert(TXString(numbered.c_str()).MakeLower().bytes()).second)
            return numbered;
    }
}

}  // namespace

// Reads "x", "y" and "z" parted by tabs. Missing pieces leave 0, so "600", tab, "300" gives (600,
// 300, 0); pieces after the third are not read.
WorldPt3 ParsePoint3(const TXString& text)
{
    WorldPt3 p{0, 0, 0};
    double* const coordinates[] = {&p.x, &p.y, &p.z};
    const std::string& s = text.bytes();
    size_t from = 0;
    for (int i = 0; i < 3 && from <= s.size(); ++i) {
        size_t tab = s.find('\t', from);
        if (tab == std::string::npos)
            tab = s.size();
        // The leading number of the piece, read inside the piece only.
        const std::string piece = s.substr(from, tab - from);
        *coordinates[i] = std::strtod(piece.c_str(), nullptr);
        // strtod also accepts "inf" and "nan" and returns infinity on overflow; such a coordinate
        // becomes 0 and does not spread through the lengths and angles.
        if (!std::isfinite(*coordinates[i]))
            *coordinates[i] = 0;
        // After the last piece this lies one past the text's size, which ends the loop.
        from = tab + 1;
    }
    return p;
}

// Every line of the material list gets its indentation here from fIndentLevel, which the Write
// methods share. A method that raises the level has to lower it again on each way out, or the
// lines after it shift.
void ExportFileParser::WriteLine(ExportOutput& output, const TXString& text)
{
    output.WriteIndented((text.bytes() + "\r\n").c_str(), fIndentLevel);
}

WorldPt3 ExportFileParser::GetPointValue(ExportDataSource& data, const TXString& keyword, const TXString& argument)
{
    return ParsePoint3(data.GetValueFor(keyword, argument));
}

// Returns -1 at once when there is no part or the project file fails. A failure in a position's
// files also makes the result -1, but the remaining positions are still written.
int32_t ExportFileParser::WriteProject(ExportDataSource& data)
{
    if (!data.First())
        return -1;
    std::string infPath = fDefaultPath.bytes().substr(0, ExportOutput::kMaxPath);
    const size_t slash = infPath.rfind('\\');
    // The default path gives just the folder: "C:\Jobs\list.txt" leads to "C:\Jobs\projekt.inf".
    infPath = slash == std::string::npos ? std::string("projekt.inf") : infPath.substr(0, slash + 1) + "projekt.inf";

    std::string folder;
    {
        ExportOutput info(*this, ExportOutput::kAsk, infPath.c_str());
        // This first text opens the file and with it the save dialog, so the error is asked for
        // right after: a cancelled dialog ends the export before more is written.
        info.Write("[DATUM]\r\n");
        if (info.GetError() != 0)
            return -1;
        const TXString today = data.GetValue("AktDatum");
        info.Write(TXString::Formatted("Erstellt=%s\r\n", today.c_str()).c_str());
        info.Write(TXString::Formatted("Bearbeitet=%s\r\n\r\n", today.c_str()).c_str());
        info.Write("[BROUSE]\r\n");
        info.Write(TXString::Formatted("Info=%s\r\n", data.GetValue("STIAuftragBauvorhaben").c_str()).c_str());
        // The text may still be waiting in memory, so whether the file could be written is known
        // only after Finish.
        info.Finish();
        if (info.GetError() != 0)
            return -1;
        // The position files go beside the project file the user chose.
        const std::string chosen = info.GetPath();
        // The backslash stays on the folder, so base names can be put straight behind it. A path
        // without one leaves the folder empty and the names relative.
        const size_t end = chosen.rfind('\\');
        folder = end == std::string::npos ? std::string() : chosen.substr(0, end + 1);
    }

    int32_t result = 0;
    std::set<std::string> used;
    for (;;) {
        // Kept as a copy of its own: WriteBlock moves the data source on, and the loop below
        // compares the next part's position with this key.
        const TXString key = data.GetCurrentKey();
        const std::string base = folder + ProjectBaseName(key, used);

        const std::string positionPath = base + ".txt";
        {
            ExportOutput position(*this, ExportOutput::kGivenPath, positionPath.c_str());
            position.Write(data.GetValueFor("STIMoebelName", key).c_str());
            position.Write(TXString::Formatted("\r\nBxHxT=%s x %s x %s\r\n", data.GetValueFor("STIMoebelX", key).c_str(),
                                               data.GetValueFor("STIMoebelY", key).c_str(),
                                               data.GetValueFor("STIMoebelZ", key).c_str())
                               .c_str());
            position.Finish();
            if (position.GetError() != 0)
                result = -1;
        }
        const TXString picture(base + ".BMP");
        bool copied = false;
        try {
            // A copy that returns false and one that throws are treated alike.
            copied = CopyFileContents(kPictureSource, picture);
        } catch (const CrossFileException&) {
            copied = false;
        }
        if (!copied) {
            // Without the program's picture the position gets an empty one.
            ReplacementFile empty(picture);
            // An empty picture is accepted when the source picture does not exist. If it exists
            // and the copy failed, the first test already makes the result -1 and the empty file
            // is not committed.
            if (FileExists(kPictureSource) || !empty.Commit())
                result = -1;
        }

        const std::string listPath = base + ".MOX";
        ExportOutput list(*this, ExportOutput::kGivenPath, listPath.c_str());
        fIndentLevel = 0;
        WriteLine(list, "BEGIN Materialliste");
        WriteLine(list, "Name=" + data.GetValue("STIDocumentName"));
        WriteLine(list, "Erstellt=" + data.GetValue("AktDatum"));
        // The blocks stand one level inside the material list; the level returns to 0 for its
        // closing END.
        fIndentLevel = 1;
        // Set by WriteBlock when another part follows. The loop tests more first, so nextKey is
        // not looked at after the last part.
        TXString nextKey;
        bool more;
        do {
            WriteLine(list, "BEGIN Block");
            more = WriteBlock(data, list, nextKey);
            WriteLine(list, "END");
        } while (more && nextKey.EqualExact(key.view()));
        fIndentLevel = 0;
        WriteLine(list, "END");
        SetOutputName(TXString(listPath));
        list.Finish();
        if (list.GetError() != 0)
            result = -1;
        // WriteBlock has already moved to the next position's first part, so the outer loop goes
        // on without a Next of its own.
        if (!more)
            return result;
    }
}

// Expects the data source to stand on a part and writes at least that one. On return it stands on
// the first part after the block, with its position in nextKey, or the result is false and nextKey
// is unchanged.
bool ExportFileParser::WriteBlock(ExportDataSource& data, ExportOutput& output, TXString& nextKey)
{
    ++fIndentLevel;
    // The block's Typ, Verwendung and Notiz come from its first part; the parts that join later do
    // not change them.
    long kind = WholeNumber(data.GetValue("STIBaugruppe"));
    WriteLine(output, TXString("Typ=") + (IsComplexKind(kind) ? "komplex" : "einfach"));
    WriteLine(output, "Verwendung=" + data.GetValue("STIBaugruppenName"));
    WriteLine(output, "Notiz=" + data.GetValue("STIBemerkung"));
    const TXString key = data.GetCurrentKey();
    bool more;
    do {
        WriteLine(output, "BEGIN Objekt");
        WriteObject(data, output);
        WriteLine(output, "END");
        more = data.Next();
        if (more) {
            nextKey = Cut(data.GetValue("STIPositionNummer"), 255);
            // The kind of the part that follows decides whether it joins: the kinds 16, 17, 5 of
            // one position give one block with 16 and 17 and another with 5.
            kind = WholeNumber(data.GetValue("STIBaugruppe"));
        }
        // A block holds one position's parts: the next position's first parts start its own list.
    } while (more && IsComplexKind(kind) && data.GetCurrentKey().EqualExact(key.view()));
    --fIndentLevel;
    return more;
}

// The material is written for each kind, sizes and outline just for the dimensioned ones: kind
// 1002 has a class, a use and its hinge article.
void ExportFileParser::WriteObject(ExportDataSource& data, ExportOutput& output)
{
    ++fIndentLevel;
    const long kind = WholeNumber(data.GetValue("STIBaugruppe"));
    WriteLine(output, TXString("Klasse=") + (IsOtherClassKind(kind) ? "Sonstiges" : "Platte"));
    WriteLine(output, "Verwendung=" + data.GetValue("STIBaugruppenName"));
    if (IsDimensionedPartKind(kind)) {
        WriteLine(output, "BEGIN Dimension");
        WriteDimension(data, output);
        WriteLine(output, "END");
        WriteLine(output, "BEGIN Randkurven");
        WriteOutline(data, output);
        WriteLine(output, "END");
    }
    WriteLine(output, "BEGIN Material");
    WriteMaterial(data, output);
    WriteLine(output, "END");
    --fIndentLevel;
}

void ExportFileParser::WriteDimension(ExportDataSource& data, ExportOutput& output)
{
    ++fIndentLevel;
    // The index picks the keyword pair here and the block name below, so both arrays have to stay
    // in the same order: finished size first, cut size second.
    const char* const sizes[][2] = {{"STILaenge", "STIBreite"}, {"STILaengeZuschnitt", "STIBreiteZuschnitt"}};
    const char* const blocks[] = {"BEGIN Fertig", "BEGIN Zuschnitt"};
    for (int i = 0; i < 2; ++i) {
        WriteLine(output, blocks[i]);
        ++fIndentLevel;
        WriteLine(output, "Laenge=" + data.GetValue(sizes[i][0]));
        WriteLine(output, "Breite=" + data.GetValue(sizes[i][1]));
        --fIndentLevel;
        WriteLine(output, "END");
    }
    --fIndentLevel;
}

// A part without an outline of its own (an object drawn and given cutting-list data) is the rectangle of its
// sizes, its cut contour centred in the finished one as on any rectangular board.
void ExportFileParser::WriteSizesRectangle(ExportDataSource& data, ExportOutput& output)
{
    WriteLine(output, "Verlauf=Rechteck");
    const char* const sizes[][2] = {{"STILaenge", "STIBreite"}, {"STILaengeZuschnitt", "STIBreiteZuschnitt"}};
    const double length = ParseDecimalText(data.GetValue(sizes[0][0])), width = ParseDecimalText(data.GetValue(sizes[0][1]));
    for (int pass = 0; pass < 2; ++pass) {
        WriteLine(output, pass == 0 ? "BEGIN Fertig" : "BEGIN Zuschnitt");
        ++fIndentLevel;
        const double x = pass == 0 ? length : ParseDecimalText(data.GetValue(sizes[1][0]));
        const double y = pass == 0 ? width : ParseDecimalText(data.GetValue(sizes[1][1]));
        // For a finished 600 x 300 and a cut 596 x 298 this gives 2 and 1, so the cut corners run
        // from (2, 1) to (598, 299). In the first pass both are 0; a cut size larger than the
        // finished one gives negative offsets.
        const double x0 = (length - x) / 2, y0 = (width - y) / 2;
        const WorldPt corners[4] = {{x0, y0}, {x0 + x, y0}, {x0 + x, y0 + y}, {x0, y0 + y}};
        for (int i = 0; i < 4; ++i) {
            // The remainder leads the fourth segment back to corner 0 and closes the contour.
            const WorldPt &p1 = corners[i], &p2 = corners[(i + 1) % 4];
            WriteLine(output, "BEGIN Segment");
            ++fIndentLevel;
            WriteLine(output, TXString::Formatted("Nummer=%d", i));
            WriteLine(output, TXString::Formatted("P1=%.2f %.2f", p1.x, p1.y));
            WriteLine(output, TXString::Formatted("P2=%.2f %.2f", p2.x, p2.y));
            WriteLine(output, "Winkel=0.00 grad");
            WriteLine(output, "Verlauf=Gerade");
            --fIndentLevel;
            WriteLine(output, "END");
        }
        --fIndentLevel;
        WriteLine(output, "END");
    }
}

void ExportFileParser::WriteOutline(ExportDataSource& data, ExportOutput& output)
{
    ++fIndentLevel;
    // Corners of the second face are asked for at index + 8, so more than 8 corners would run into
    // them.
    const long n = std::clamp(WholeNumber(data.GetValue("NumSegmentPts")), 0L, 8L);
    // Fewer than three corners enclose no area, so the sizes take over. The level is lowered
    // before the early return.
    if (n < 3) {
        WriteSizesRectangle(data, output);
        --fIndentLevel;
        return;
    }
    WorldPt3 c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = GetPointValue(data, "SegmentPts", TXString::FromInt(i));
    // Four corners with opposite sides of equal length, compared exactly and without a tolerance.
    // For (0,0), (600,0), (600,300), (0,300) the squares are 360000 twice and 90000 twice, so
    // "Rechteck". With three corners n == 4 fails first and c[3] has no say.
    const bool rectangle = n == 4 && Distance2(c[0], c[1]) == Distance2(c[2], c[3]) &&
                           Distance2(c[0], c[3]) == Distance2(c[2], c[1]);
    WriteLine(output, TXString("Verlauf=") + (rectangle ? "Rechteck" : "Freiform"));
    // A width or a depth other than 0 is enough to count as grooved.
    const bool grooved = ParseDecimalText(data.GetValue("NutBreite")) != 0 || ParseDecimalText(data.GetValue("NutTiefe")) != 0;
    const bool polysDiffer = WholeNumber(data.GetValue("NumPolys0")) != WholeNumber(data.GetValue("NumPolys1"));
    // The first pass writes the finished contour from SegmentPts, the second the cut contour from
    // ZSegmentPts, with the same number of corners.
    for (int pass = 0; pass < 2; ++pass) {
        const TXString keyword = pass == 0 ? "SegmentPts" : "ZSegmentPts";
        WriteLine(output, pass == 0 ? "BEGIN Fertig" : "BEGIN Zuschnitt");
        ++fIndentLevel;
        for (long i = 0; i < n; ++i) {
            // The last segment ends at corner 0: with n = 4, i = 3 leads to j = 0.
            const long j = i + 1 < n ? i + 1 : 0;
            WriteLine(output, "BEGIN Segment");
            ++fIndentLevel;
            WriteLine(output, TXString::Formatted("Nummer=%d", int(i)));
            const WorldPt3 p1 = GetPointValue(data, keyword, TXString::FromInt(i));
            const WorldPt3 p2 = GetPointValue(data, keyword, TXString::FromInt(j));
            WriteLine(output, TXString::Formatted("P1=%.2f %.2f", p1.x, p1.y));
            WriteLine(output, TXString::Formatted("P2=%.2f %.2f", p2.x, p2.y));
            // The same corner on the other face, which SideAngle needs to tell the tilt.
            const WorldPt3 p3 = GetPointValue(data, keyword, TXString::FromInt(i + 8));
            // The cut contour has an angle line on each segment, 0.00 when the two polygon counts
            // differ. The finished contour leaves the line out altogether for a grooved part.
            if (pass == 1)
                WriteLine(output, TXString::Formatted("Winkel=%.2f grad", polysDiffer ? 0.0 : SideAngle(p1, p2, p3)));
            else if (!grooved)
                WriteLine(output, TXString::Formatted("Winkel=%.2f grad", SideAngle(p1, p2, p3)));
            WriteLine(output, "Verlauf=Gerade");
            --fIndentLevel;
            WriteLine(output, "END");
        }
        --fIndentLevel;
        WriteLine(output, "END");
    }
    --fIndentLevel;
}

void ExportFileParser::WriteMaterial(ExportDataSource& data, ExportOutput& output)
{
    ++fIndentLevel;
    WriteArticles(data, output);
    WriteEdgeBuildUp(data, output);
    --fIndentLevel;
}

// Writes one block per segment of the outline; a part with NumSegmentPts 0 gets none, even though
// its outline was written from its sizes.
void ExportFileParser::WriteEdgeBuildUp(ExportDataSource& data, ExportOutput& output)
{
    ++fIndentLevel;
    const long n = std::clamp(WholeNumber(data.GetValue("NumSegmentPts")), 0L, 8L);
    // Lives outside the loop: a segment whose two corners share no edge number keeps the edge of
    // the segment before it, and the first one starts from 0.
    long edge = 0;
    auto edgeIndex = [&](long i) { return WholeNumber(data.GetValueFor("EdgeIndex", TXString::FromInt(i))); };
    for (long i = 0; i < n; ++i) {
        const long j = i + 1 < n ? i + 1 : 0;
        WriteLine(output, "BEGIN Kantenaufbau");
        ++fIndentLevel;
        // Each corner has two edge numbers, at its index and at its index + 8. The number both
        // ends have in common is the segment's edge: with 3 and 1 at the start and 1 and 2 at the
        // end, b equals c and the edge is 1.
        const long a = edgeIndex(i), b = edgeIndex(i + 8), c = edgeIndex(j), d = edgeIndex(j + 8);
        if (a == c || a == d)
            edge = a;
        else if (b == c || b == d)
            edge = b;
        // The number comes from the data and indexes the two tables of four entries, so one
        // outside 0 to 3 falls back to 0.
        if (edge < 0 || edge > 3)
            edge = 0;
        WriteLine(output, TXString::Formatted("Nummer=%d", int(i)));
        WriteLine(output, TXString("Zuordnung=") + kEdgeAssignment[edge]);
        WriteLine(output, TXString("Lage=") + kEdgePlace[edge]);
        WriteLine(output, "BEGIN Kante");
        const WorldPt3 from = GetPointValue(data, "SegmentPts", TXString::FromInt(i));
        const WorldPt3 to = GetPointValue(data, "SegmentPts", TXString::FromInt(j));
        // The length is measured between the finished corners, not the cut ones.
        WriteEdgeArticle(data, output, int32_t(edge), std::sqrt(Distance2(from, to)));
        WriteLine(output, "END");
        --fIndentLevel;
        WriteLine(output, "END");
    }
    --fIndentLevel;
}

// Writes nothing when the edge has no thickness above 0, so the Kante block around it stays empty.
void ExportFileParser::WriteEdgeArticle(ExportDataSource& data, ExportOutput& output, int32_t edge, double length)
{
    ++fIndentLevel;
    for (int32_t e = 0; e < 4; ++e) {
        // Edges count from 0 here but from 1 in the keywords: edge 2 reads STIKantendicke3 and
        // STIKante3. The thickness stays a text and is written as it came; the number is used just
        // for the test.
        const TXString thickness = Cut(data.GetValue(TXString::Formatted("STIKantendicke%d", int(e + 1))), kMaxKeywordText);
        if (e != edge || !(ParseDecimalText(thickness) > 0))
            continue;
        WriteLine(output, "Info=" + data.GetValue("STIBemerkung"));
        WriteLine(output, "Staerke=" + thickness + " mm");
        WriteLine(output, "Verlauf=Gerade");
        WriteLine(output, "BEGIN Artikel");
        ++fIndentLevel;
        WriteLine(output, "Kennung=Kante");
        WriteLine(output, "Bezeichnung=" + data.GetValue(TXString::Formatted("STIKante%d", int(e + 1))));
        WriteLine(output, "Text=");
        WriteLine(output, TXString::Formatted("Laenge=%g", length));
        WriteLine(output, "Ueberstand=0 mm");
        WriteLine(output, "Staerke=" + thickness + " mm");
        WriteLine(output, "Einheit=m");
        // Millimetres to metres: an edge of 600 gives "Laenge=600" and "Menge=0.6 m". %g keeps six
        // significant digits, so 1234.567 is written as 1234.57.
        WriteLine(output, TXString::Formatted("Menge=%g m", length / 1000));
        --fIndentLevel;
        WriteLine(output, "END");
    }
    --fIndentLevel;
}

// Kinds 1000 to 1003 are fittings and get one article of their own: 1000 and 1001 a runner, 1002 a
// hinge, 1003 a handle. Other kinds get the board, then its coverings and surfaces where given.
void ExportFileParser::WriteArticles(ExportDataSource& data, ExportOutput& output)
{
    ++fIndentLevel;
    const long kind = WholeNumber(data.GetValue("STIBaugruppe"));
    const bool fitting = kind >= 1000 && kind <= 1003;
    // Runs the writer between BEGIN and END at the current level; the writer raises the level for
    // its own lines. It is called on the spot, so capturing by reference is sound.
    auto block = [&](const char* name, auto write) {
        WriteLine(output, TXString("BEGIN ") + name);
        write();
        WriteLine(output, "END");
    };
    if (!fitting) {
        block("Platte", [&] { WriteBoardArticle(data, output); });
        if (data.HasValue("STIBelag1"))
            block("Belag", [&] { WriteCoveringArticle(data, output, 1); });
        if (data.HasValue("STIBelag2"))
            block("Belag", [&] { WriteCoveringArticle(data, output, 2); });
        // The six laminates are looked through before the block is begun, so that a part without
        // one gets no empty Oberflaeche block.
        bool laminated = false;
        for (int i = 1; i <= 6; ++i)
            laminated = laminated || data.HasValue(TXString::Formatted("STILaminate%d", i));
        if (laminated)
            block("Oberflaeche", [&] { WriteSurfaces(data, output); });
    }
    if (kind == 1002)
        block("Band", [&] { WriteHingeArticle(data, output); });
    if (kind == 1003)
        block("Griff", [&] { WriteHandleArticle(data, output); });
    if (kind == 1000 || kind == 1001)
        block("Auszug", [&] { WriteRunnerArticle(data, output); });
    --fIndentLevel;
}

// The thickness is written twice, for the board layer and for the article inside it. Sizes and
// area go out as the data source gives them, without conversion.
void ExportFileParser::WriteBoardArticle(ExportDataSource& data, ExportOutput& output)
{
    ++fIndentLevel;
    WriteLine(output, "Info=" + data.GetValue("STIBemerkung"));
    WriteLine(output, "Staerke=" + data.GetValue("STIHoehe"));
    WriteLine(output, "BEGIN Artikel");
    ++fIndentLevel;
    WriteLine(output, "Kennung=Platte");
    WriteLine(output, "Bezeichnung=" + data.GetValue("STIArtikelNr"));
    WriteLine(output, "Text=" + data.GetValue("STIName"));
    WriteLine(output, "Laenge=" + data.GetValue("STILaenge"));
    WriteLine(output, "Breite=" + data.GetValue("STIBreite"));
    WriteLine(output, "Staerke=" + data.GetValue("STIHoehe"));
    WriteLine(output, "Einheit=m2");
    WriteLine(output, "Menge=" + data.GetValue("STILaengeBreite") + " m2");
    --fIndentLevel;
    WriteLine(output, "END");
    --fIndentLevel;
}

// The common form of runner, hinge and handle articles, counted in pieces. They differ in the
// identifier and in the "Laenge=0 mm" line, which the hinge asks for.
void ExportFileParser::WriteFittingArticle(ExportDataSource& data, ExportOutput& output, const char* identifier,
                                           bool withLength)
{
    ++fIndentLevel;
    WriteLine(output, "Info=" + data.GetValue("STIBemerkung"));
    WriteLine(output, "BEGIN Artikel");
    ++fIndentLevel;
    WriteLine(output, TXString("Kennung=") + identifier);
    WriteLine(output, "Bezeichnung=" + data.GetValue("STIArtikelNr"));
    WriteLine(output, "Text=" + data.GetValue("STIName"));
    if (withLength)
        WriteLine(output, "Laenge=0 mm");
    WriteLine(output, "Einheit=stk");
    WriteLine(output, "Anzahl=" + data.GetValue("STIAnzahl") + " stk");
    --fIndentLevel;
    WriteLine(output, "END");
    --fIndentLevel;
}

void ExportFileParser::WriteRunnerArticle(ExportDataSource& data, ExportOutput& output)
{
    WriteFittingArticle(data, output, "Auszug", false);
}

void ExportFileParser::WriteHingeArticle(ExportDataSource& data, ExportOutput& output)
{
    WriteFittingArticle(data, output, "Band", true);
}

void ExportFileParser::WriteHandleArticle(ExportDataSource& data, ExportOutput& output)
{
    WriteFittingArticle(data, output, "Griff", false);
}

// Side 1 is the lower face and reads STIBelag1; another value means the upper face and STIBelag2.
void ExportFileParser::WriteCoveringArticle(ExportDataSource& data, ExportOutput& output, int32_t side)
{
    const char* article = side == 1 ? "STIBelag1" : "STIBelag2";
    const char* designation = side == 1 ? "STIBelag1Bez" : "STIBelag2Bez";
    const TXString word = side == 1 ? "unten" : "oben";
    const TXString value = Cut(data.GetValue(article), kMaxKeywordText);
    // Tested before the level is raised, so this return leaves the indentation as it was.
    if (value.IsEmpty())
        return;
    ++fIndentLevel;
    WriteLine(output, "Verwendung=" + word);
    WriteLine(output, "Lage=" + word);
    WriteLine(output, "Staerke=0 mm");
    WriteLine(output, "BEGIN Artikel");
    ++fIndentLevel;
    WriteLine(output, "Kennung=Belag");
    WriteLine(output, "Bezeichnung=" + value);
    WriteLine(output, "Text=" + data.GetValue(designation));
    WriteLine(output, "Laenge=" + data.GetValue("STILaenge"));
    WriteLine(output, "Breite=" + data.GetValue("STIBreite"));
    WriteLine(output, "Ueberstand=0 mm");
    WriteLine(output, "Staerke=0 mm");
    WriteLine(output, "Einheit=m2");
    WriteLine(output, "Menge=" + data.GetValue("STILaengeBreite") + " m2");
    --fIndentLevel;
    WriteLine(output, "END");
    --fIndentLevel;
}

void ExportFileParser::WriteSurfaces(ExportDataSource& data, ExportOutput& output)
{
    ++fIndentLevel;
    // Has to cover the same six numbers that WriteArticles looks through before it begins the
    // block.
    for (int i = 1; i <= 6; ++i) {
        const TXString laminate = data.GetValue(TXString::Formatted("STILaminate%d", i));
        if (!laminate.IsEmpty())
            WriteSurfaceArticle(data, output, laminate);
    }
    --fIndentLevel;
}

// One laminate gives two articles, one for each face, so a part with two laminates gets four. The
// amount is written as a fixed 0 dm3.
void ExportFileParser::WriteSurfaceArticle(ExportDataSource& data, ExportOutput& output, const TXString& designation)
{
    ++fIndentLevel;
    for (const char* face : {"oben", "unten"}) {
        WriteLine(output, "Info=" + data.GetValue("STIBemerkung"));
        WriteLine(output, TXString("Zuordnung=") + face);
        WriteLine(output, TXString("Lage=") + face);
        WriteLine(output, "BEGIN Artikel");
        ++fIndentLevel;
        WriteLine(output, "Kennung=Oberflaeche");
        WriteLine(output, "Bezeichnung=" + designation);
        WriteLine(output, "Text=");
        WriteLine(output, "Laenge=" + data.GetValue("STILaenge"));
        WriteLine(output, "Breite=" + data.GetValue("STIBreite"));
        WriteLine(output, "Einheit=dm3");
        WriteLine(output, "Menge=0 dm3");
        --fIndentLevel;
        WriteLine(output, "END");
    }
    --fIndentLevel;
}
