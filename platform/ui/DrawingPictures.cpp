/*
 * Draws the objects of a document in three standard views and writes each as PNG and SVG, along
 * with a text index of scales, label places and object boxes. WriteDrawingPictures collects the
 * objects once, then for each view gets the shapes, fits them to a pixel area with LayOut, drops
 * tiny faces, places the labels and paints. Labels and shapes are tied together by an object's
 * position in the collected list, so that list must not be reordered between the steps. Problems
 * are gathered in the result's errors, and most of them do not stop the remaining work.
 */
#include "ui/DrawingPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "sdk/CharSets.h"
#include "sdk/FileReplacement.h"
#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"
#include "ui/PictureBook.h"
#include "ui/PictureText.h"

#ifdef LW_HAVE_CAIRO
#include "ui/CairoFiles.h"
#endif

namespace fs = std::filesystem;

namespace ui {

namespace {

// Limits in pixels for the drawn shapes alone; the margins on each side and the title strip at the
// top are added to them.
constexpr double kMaxWidth = 1400;
constexpr double kMaxHeight = 760;
constexpr double kMargin = 40;
constexpr double kTitle = 34;

// The file member is both the base name of the pictures and the view's name in the index, so it
// has to be unique among the rows.
struct View {
    const char* file;
    const char* title;
    int16_t code;
};
constexpr View kViews[] = {
    {"plan", "Plan (from above)", StandardView::kTopPlan},
    {"front", "Front elevation", StandardView::kFront},
    {"isometric", "Isometric view (right)", StandardView::kRightIsometric},
};

// A part's colour by what its class holds: fronts, handles and fittings, plinths, backs, worktops,
// the carcass boards.
COLORREF FaceColour(const std::string& cls)
{
    // The first match wins, so the order of the tests matters: a class holding both "Front" and
    // "Griff" gets the handle colour, and one holding "Rahmen" and "Glas" the front colour. The
    // search is case-sensitive, so "griff" inside a longer word does not count. An empty name
    // falls through to the board colour.
    auto has = [&](const char* word) { return cls.find(word) != std::string::npos; };
    if (has("Griff"))
        return RGB(90, 90, 96);
    if (has("Beschlag") || has("Verbinder") || has("Auszug") || has("Aufhaenger") || has("Schiene") || has("Versteller"))
        return RGB(160, 164, 170);
    if (has("Worktop") || has("Arbeitsplatte"))
        return RGB(150, 140, 128);
    if (has("Tuer") || has("Front") || has("Blende") || has("Rahmen") || has("Fuellung"))
        return RGB(236, 238, 242);
    if (has("Glas"))
        return RGB(190, 220, 230);
    if (has("Sockel"))
        return RGB(110, 110, 110);
    if (has("Rueckwand"))
        return RGB(226, 218, 200);
    return RGB(222, 196, 150);
}

// The index is stored because the labels are sorted later and their own order then no longer
// follows the objects.
struct Label {
    std::string name;
    WorldCube box;
    int object = -1;  // its index among the drawn objects
};

// Maps picture coordinates, with y going up, to pixels, with y going down; hence the minus in Y.
struct Layout {
    double scale = 1, left = 0, bottom = 0;
    int width = 0, height = 0;
    double X(double x) const { return left + x * scale; }
    double Y(double y) const { return bottom - y * scale; }
};

// Uses one scale for both axes so that nothing is distorted. A picture 2800 by 760 gets min(1400 /
// 2800, 760 / 760) = 0.5, so it is 1400 + 80 = 1480 pixels wide and 380 + 80 + 34 = 494 high. Its
// top edge then lies at 34 + 40 = 74 and its lower edge at 454, one margin above the end.
Layout LayOut(const VectorPicture& picture)
{
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const PictureShape& s : picture)
        for (const PictureShape::Point2& p : s.points) {
            minX = std::min(minX, p.x);
            minY = std::min(minY, p.y);
            maxX = std::max(maxX, p.x);
            maxY = std::max(maxY, p.y);
        }
    if (minX > maxX) {
        minX = minY = 0;
        maxX = maxY = 1000;
    }
    // A picture that is a single point or a straight line has no extent in some direction; the
    // lower bound of 1 avoids dividing by zero.
    const double spanX = std::max(1.0, maxX - minX), spanY = std::max(1.0, maxY - minY);
    Layout l;
    l.scale = std::min(kMaxWidth / spanX, kMaxHeight / spanY);
    l.width = static_cast<int>(std::ceil(spanX * l.scale + 2 * kMargin));
    l.height = static_cast<int>(std::ceil(spanY * l.scale + 2 * kMargin + kTitle));
    l.left = kMargin - minX * l.scale;
    l.bottom = kTitle + kMargin + maxY * l.scale;
    return l;
}

// Each label at the middle of what its object's faces cover in the picture, stacked past the labels
// already placed there; one whose object paints nothing in this view is named unseen.
struct Labelled {
    // In the order of the labels given, less the unseen ones, with y already moved by the
    // stacking.
    std::vector<PlacedLabel> placed;
    std::vector<std::string> unseen;  // labels of objects that paint nothing in this view
    bool stacked = true;
};

Labelled PlaceLabels(const std::vector<Label>& labels, const VectorPicture& picture, const Layout& l)
{
    // Starts inverted, so an object without any points can be told by minX being greater than
    // maxX.
    struct Span {
        double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    };
    std::vector<Span> spans;
    for (const PictureShape& s : picture) {
        // Shapes with a negative index belong to no object and must not be used as a subscript.
        if (s.object < 0)
            continue;
        if (size_t(s.object) >= spans.size())
            spans.resize(size_t(s.object) + 1);
        Span& span = spans[size_t(s.object)];
        for (const PictureShape::Point2& p : s.points) {
            span.minX = std::min(span.minX, l.X(p.x));
            span.maxX = std::max(span.maxX, l.X(p.x));
            span.minY = std::min(span.minY, l.Y(p.y));
            span.maxY = std::max(span.maxY, l.Y(p.y));
        }
    }
    Labelled done;
    for (const Label& label : labels) {
        if (label.object < 0 || size_t(label.object) >= spans.size() || spans[size_t(label.object)].minX > spans[size_t(label.object)].maxX) {
            done.unseen.push_back(label.name);
            continue;
        }
        const Span& span = spans[size_t(label.object)];
        // The last value is the width the object covers in pixels, which later limits how much of
        // the name is shown.
        done.placed.push_back({label.name, (span.minX + span.maxX) / 2, (span.minY + span.maxY) / 2, span.maxX - span.minX});
    }
    // Runs over the whole list at once, since each label is compared with those before it.
    done.stacked = StackLabels(done.placed);
    return done;
}

#ifdef LW_HAVE_CAIRO

void SetColour(cairo_t* cr, COLORREF c) { cairo_set_source_rgb(cr, GetRValue(c) / 255.0, GetGValue(c) / 255.0, GetBValue(c) / 255.0); }

// The label's text, its box (4 pixels each side) within the room: cut short with "…" when longer, a
// character and the ellipsis at the least.
std::string FittedLabel(cairo_t* cr, const std::string& text, double room)
{
    // Measures with the font set on cr at that moment, so the caller selects face and size first.
    // The 8 matches the padding of the box drawn in Paint.
    const auto width = [cr](const std::string& t) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, t.c_str(), &ext);
        return ext.width + 8;
    };
    // An object with no width in this view gives no usable limit, so its name is kept whole.
    if (room <= 0 || width(text) <= room)
        return text;
    // Cut at the start of a character, never inside one.
    std::string kept = text;
    while (!kept.empty()) {
        size_t cut = kept.size() - 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character. For "Tür" the first cut drops
        // "r", and the next steps back over both bytes of "ü" to leave "T".
        while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80)
            --cut;
        // Only the first character is left. It is kept even if it does not fit, so the result can
        // be wider than the room.
        if (cut == 0)
            break;
        kept.resize(cut);
        if (width(kept + "\xE2\x80\xA6") <= room)
            break;
    }
    return kept + "\xE2\x80\xA6";
}

void Paint(cairo_t* cr, const VectorPicture& picture, const Layout& l, const View& view, const std::string& drawing,
           const std::vector<PlacedLabel>& labels)
{
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_line_width(cr, 0.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Shapes are painted in list order and later ones cover earlier ones, so the order of the
    // picture decides what is visible. The title and labels follow and lie on top.
    for (const PictureShape& s : picture) {
        if (s.points.empty())
            continue;
        cairo_new_path(cr);
        for (const PictureShape::Point2& p : s.points)
            cairo_line_to(cr, l.X(p.x), l.Y(p.y));
        if (s.closed)
            cairo_close_path(cr);
        if (s.filled) {
            SetColour(cr, s.fill);
            // Keeps the path, which a plain fill would clear before the outline is stroked.
            cairo_fill_preserve(cr);
        }
        SetColour(cr, s.pen);
        cairo_stroke(cr);
    }
    cairo_select_font_face(cr, kPictureFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 16);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_move_to(cr, 12, 24);
    cairo_show_text(cr, (PictureText(drawing) + " \xE2\x80\x94 " + view.title).c_str());
    cairo_set_font_size(cr, 12);
    for (const PlacedLabel& p : labels) {
        const std::string name = FittedLabel(cr, PictureText(p.name), p.room);
        cairo_text_extents_t ext;
        cairo_text_extents(cr, name.c_str(), &ext);
        // Centres the box on the label's point: a text 40 wide at (100, 200) gets a box 48 wide
        // from (76, 191). Subtracting x_bearing below makes the ink itself start 4 pixels inside
        // the box.
        const double x = p.x - ext.width / 2 - 4, y = p.y - 9;
        cairo_set_source_rgba(cr, 1, 1, 1, 0.85);
        cairo_rectangle(cr, x, y, ext.width + 8, 17);
        cairo_fill_preserve(cr);
        cairo_set_source_rgb(cr, 0.55, 0.12, 0.08);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_move_to(cr, x + 4 - ext.x_bearing, y + 13);
        cairo_show_text(cr, name.c_str());
    }
}

#endif

// Three decimals throughout, so 12.5 becomes "12.500"; a text longer than the buffer is cut, not
// written past its end.
std::string Num(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.3f", v);
    return text;
}

}  // namespace

// Earlier labels keep their place and later ones move down, so the caller's order sets the
// priority. Three labels at the same x and y 100 end at 100, 116 and 132: the third moves past the
// first, then past the second. On false the list is left as far as it got.
bool StackLabels(std::vector<PlacedLabel>& labels)
{
    for (size_t i = 1; i < labels.size(); ++i) {
        PlacedLabel& p = labels[i];
        // A move sets y to a placed label's y + 16, and a label it overlaps lies below that, so each move
        // goes down to a new one of those places: a pass per label placed before it, and one with no move.
        bool moved = true;
        for (size_t pass = 0; moved; ++pass) {
            if (pass > i)
                return false;
            moved = false;
            for (size_t j = 0; j < i; ++j) {
                const PlacedLabel& other = labels[j];
                const double below = other.y + kLabelStep;
                // Compared with the very sum a move sets: the difference of the two ys rounds, and read
                // against 16 it can keep a label just moved overlapping the one it moved past.
                if (p.y < below && other.y < p.y + kLabelStep &&
                    std::abs(other.x - p.x) < 9.0 * double(std::max(p.name.size(), other.name.size())) / 2 + 8) {
                    p.y = below;
                    moved = true;
                }
            }
        }
    }
    return true;
}

DrawingPicturesDone WriteDrawingPictures(IHostDocument& doc, IHostClasses& classes, const std::string& folder,
                                         const std::string& drawing)
{
    DrawingPicturesDone done;
    std::error_code ec;
    fs::create_directories(folder, ec);
    // A folder that already exists is no error. Without a folder nothing can be written, so this
    // failure ends the call.
    if (ec) {
        done.errors.push_back(folder + ": " + ec.message());
        return done;
    }
    // The layers' objects; the named ones labelled.
    std::vector<MCObjectHandle> objects;
    // Each object found is drawn, but only named plug-in objects with a box that is not empty get
    // a label. The index is taken right after the object is pushed, hence size minus one.
    std::vector<Label> labels;
    for (MCObjectHandle layer = classes.FirstLayer(); layer; layer = doc.NextObject(layer)) {
        if (doc.GetObjectType(layer) != ObjectType::kLayer)
            continue;
        for (MCObjectHandle h = doc.FirstMember(layer); h; h = doc.NextObject(h)) {
            objects.push_back(h);
            const std::string name = charsets::Cp1252ToUtf8(doc.GetObjectName(h).view());
            WorldCube box;
            if (!name.empty() && doc.GetObjectType(h) == ObjectType::kPluginObject && doc.Get3DBounds(h, box) && !box.IsEmpty())
                labels.push_back({name, box, static_cast<int>(objects.size() - 1)});
        }
    }
    // Counts the labelled objects, not all the drawn ones.
    done.objects = static_cast<int>(labels.size());

    // Labels of higher objects first: in the plan a wall unit's name lies over the base unit's below.
    std::stable_sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) { return a.box.maxZ > b.box.maxZ; });
    // The pictures synced together.
    FileSyncBatch batch;
    // Class names are fetched once and kept across all views. "\x01" marks an entry not asked for
    // yet, so that an empty name is remembered too.
    std::vector<std::string> classNames;
    // The reference points into classNames and can dangle once a later call enlarges the vector,
    // so it must be used at once, as FaceColour does. The upper limit keeps a stray index from
    // growing the cache without bound.
    const auto className = [&](int32_t index) -> const std::string& {
        static const std::string none;
        if (index < 0 || index > 100000)
            return none;
        if (size_t(index) >= classNames.size())
            classNames.resize(size_t(index) + 1, std::string("\x01"));
        if (classNames[size_t(index)] == "\x01")
            classNames[size_t(index)] = charsets::Cp1252ToUtf8(classes.GetClassName(index).view());
        return classNames[size_t(index)];
    };
    DrawingColours colours;
    colours.face = [&](int32_t cls) { return FaceColour(className(cls)); };
    colours.pen = [&](int32_t) { return RGB(70, 64, 58); };
    std::ostringstream index;
    index << "pictures of the drawing\n";
    for (const View& view : kViews) {
        VectorPicture picture = DrawDrawingObjects(doc, objects, view.code, colours);
        // Computed before the small faces go, because the test needs the scale and the extent
        // should cover all the shapes.
        const Layout layout = LayOut(picture);
        // Faces that cover a pixel or less (seen edge on, the sides of a drilling's marks) show nothing
        // the faces around them do not, but weigh on the SVG.
        std::erase_if(picture, [&](const PictureShape& s) {
            if (!s.filled)
                return false;
            // The sum over the edges is twice the signed area, with the modulo joining the last
            // point to the first. At scale 0.5 a face of 3 square units covers 3 * 0.25 = 0.75
            // pixels and is dropped, while one of 4 covers exactly 1 and stays.
            double area = 0;
            for (size_t i = 0; i < s.points.size(); ++i) {
                const PictureShape::Point2& p = s.points[i];
                const PictureShape::Point2& q = s.points[(i + 1) % s.points.size()];
                area += p.x * q.y - q.x * p.y;
            }
            return std::abs(area) / 2 * layout.scale * layout.scale < 1.0;
        });
        // Works on the thinned picture, so an object whose shapes were all dropped is listed as
        // unseen.
        const Labelled labelled = PlaceLabels(labels, picture, layout);
        const std::vector<PlacedLabel>& placed = labelled.placed;
        // Scale and origin let a reader of the index find a point in the picture: pixel x is left
        // + x * scale, pixel y is bottom - y * scale.
        index << "view " << view.file << " size " << layout.width << " x " << layout.height << " scale "
              << Num(layout.scale) << " origin " << Num(layout.left) << " " << Num(layout.bottom) << "\n";
        for (const PlacedLabel& p : placed)
            index << "  label " << QuotedName(p.name) << " at " << Num(p.x) << " " << Num(p.y) << "\n";
        for (const std::string& name : labelled.unseen)
            index << "  unseen " << QuotedName(name) << "\n";
        // The pictures are still written, with the labels as far as they were moved.
        if (!labelled.stacked)
            done.errors.push_back(std::string(view.file) + ": labels left overlapping, no free place found for them");
#ifdef LW_HAVE_CAIRO
        const auto paint = [&](cairo_t* cr) { Paint(cr, picture, layout, view, drawing, placed); };
        for (const char* kind : {".png", ".svg"}) {
            const std::string path = (fs::path(folder) / (std::string(view.file) + kind)).string();
            std::string error;
            // The second character of the extension tells the two kinds apart, so another kind
            // starting with "p" would be written as PNG.
            const bool ok = kind[1] == 'p' ? WritePngPicture(layout.width, layout.height, paint, path, error)
                                           : WriteSvgFile(layout.width, layout.height, paint, path, error);
            if (ok)
                done.written.push_back(path);
            else
                done.errors.push_back(path + ": " + error);
        }
#else
        done.errors.push_back(std::string(view.file) + ": built without cairo");
#endif
    }
    for (const Label& label : labels)
        index << "object " << QuotedName(label.name) << " box " << Num(label.box.minX) << " " << Num(label.box.minY) << " "
              << Num(label.box.minZ) << " " << Num(label.box.maxX) << " " << Num(label.box.maxY) << " "
              << Num(label.box.maxZ) << "\n";
    // Written after the views and also in a build without cairo, where it is the only file
    // produced.
    const std::string indexPath = (fs::path(folder) / "pictures.txt").string();
    std::string why;
    if (ReplaceFileContents(indexPath, index.str(), &why, kReplaceLinkOptions))
        done.written.push_back(indexPath);
    else
        done.errors.push_back(indexPath + ": " + why);
    // Comes after the last write so that it covers the index as well. If it fails, the paths stay
    // in written and the error is added beside them.
    if (!batch.Finish())
        done.errors.push_back(batch.FailedFolder() + ": the pictures cannot be synced");
    return done;
}

}  // namespace ui
