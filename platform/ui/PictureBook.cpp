#include "ui/PictureBook.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <utility>

#include "sdk/IHostClasses.h"
#include "sdk/IHostDocument.h"

namespace ui {

namespace {

// A dialog shows a handful of previews and the thumbnails of its pop-ups at a time; older ones are of
// dialogs long painted.
constexpr size_t kKeptPictures = 256;

std::deque<std::pair<TXString, std::shared_ptr<const VectorPicture>>>& Book()
{
    static std::deque<std::pair<TXString, std::shared_ptr<const VectorPicture>>> book;
    return book;
}

}  // namespace

void RememberPicture(const TXString& name, VectorPicture picture)
{
    auto& book = Book();
    std::erase_if(book, [&](const auto& entry) { return entry.first == name; });
    book.emplace_back(name, std::make_shared<const VectorPicture>(std::move(picture)));
    while (book.size() > kKeptPictures)
        book.pop_front();
}

std::shared_ptr<const VectorPicture> RememberedPicture(const TXString& name)
{
    for (const auto& [kept, picture] : Book())
        if (kept == name)
            return picture;
    return nullptr;
}

}  // namespace ui

// ---------------------------------------------------------------------------------------------
// A symbol definition of the document drawn in a standard view: a wire frame, or its faces shaded for
// the render modes that show surfaces.

namespace ui {

namespace {

constexpr COLORREF kPen2D = RGB(20, 20, 20);
constexpr COLORREF kPen3D = RGB(40, 60, 110);
// Symbols inside symbols: deep enough for any real symbol, and an end to a definition that holds itself.
constexpr int kMaxNesting = 8;

class SymbolDrawing {
public:
    SymbolDrawing(IHostDocument& document, int16_t renderMode, int16_t view)
        : doc(document), view(view), solid(renderMode != kRenderWireframe)
    {
    }
    SymbolDrawing(IHostDocument& document, int16_t view, const DrawingColours& colours)
        : doc(document), view(view), solid(true), world(true), colours(&colours)
    {
    }

    // Objects of a layer in the drawing's coordinates: plug-in objects entered, their 2-D parts left
    // out (a plan shows the boxes from above), the objects' classes giving the faces their colours.
    VectorPicture DrawWorld(const std::vector<MCObjectHandle>& objects)
    {
        show2D = false;
        show3D = true;
        for (size_t i = 0; i < objects.size(); ++i) {
            const MCObjectHandle h = objects[i];
            current = static_cast<int>(i);
            // A plan shows what is drawn in it (a loose board's outline) too.
            if (const int16_t type = doc.GetObjectType(h); Is2D(type)) {
                if (view == StandardView::kTopPlan || view == kViewModePlan) {
                    bool closed = true;
                    Add(Outline(h, type, 0, closed), TransformMatrix(), closed, kPen2D);
                }
                continue;
            }
            Member(h, TransformMatrix(), 0);
        }
        std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth < b.depth; });
        for (Face& face : faces)
            picture.push_back(std::move(face.shape));
        return std::move(picture);
    }

    VectorPicture Draw(MCObjectHandle definition)
    {
        // A symbol with a 3-D part shows its 2-D part only in the top and plan views.
        const bool plan = view == StandardView::kTopPlan || view == kViewModePlan;
        show2D = plan || !doc.SymbolDefinitionHas3D(definition);
        show3D = !plan || !Has2D(definition, 0);
        Container(definition, TransformMatrix(), 0);
        // Faces far from the eye first, so that near ones cover them.
        std::stable_sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) { return a.depth < b.depth; });
        for (Face& face : faces)
            picture.push_back(std::move(face.shape));
        return std::move(picture);
    }

private:
    using Points = std::vector<WorldPt3>;

    bool Has2D(MCObjectHandle container, int depth)
    {
        for (MCObjectHandle h = doc.FirstMember(container); h; h = doc.NextObject(h)) {
            const int16_t type = doc.GetObjectType(h);
            if (Is2D(type) || (type == ObjectType::kGroup && depth < kMaxNesting && Has2D(h, depth + 1)))
                return true;
        }
        return false;
    }

    static bool Is2D(int16_t type)
    {
        switch (type) {
        case ObjectType::kLine: case ObjectType::kRectangle: case ObjectType::kRoundRect: case ObjectType::kOval:
        case ObjectType::kArc: case ObjectType::kPolygon: case ObjectType::kPolyline:
            return true;
        default:
            return false;
        }
    }

    // The projection of a point of the symbol onto the picture plane (y up).
    PictureShape::Point2 Project(const WorldPt3& p) const
    {
        switch (view) {
        case StandardView::kFront:
            return {p.x, p.z};
        case StandardView::kRightIsometric: {
            const double c = std::cos(M_PI / 6);
            return {(p.x - p.y) * c, (p.x + p.y) * 0.5 + p.z};
        }
        default:
            return {p.x, p.y};
        }
    }

    // How near a point is to the eye of the view.
    double Nearness(const WorldPt3& p) const
    {
        switch (view) {
        case StandardView::kFront: return -p.y;
        case StandardView::kRightIsometric: return p.z - p.x - p.y;
        default: return p.z;
        }
    }

    // A face of a solid: shaded by how it turns to the light, kept to be drawn in depth order.
    void AddFace(const Points& points, const TransformMatrix& m)
    {
        if (points.size() < 3)
            return;
        Points placed;
        for (const WorldPt3& p : points)
            placed.push_back(m.TransformPoint(p));
        double nx = 0, ny = 0, nz = 0, depth = 0;
        for (size_t i = 0; i < placed.size(); ++i) {
            const WorldPt3& a = placed[i];
            const WorldPt3& b = placed[(i + 1) % placed.size()];
            nx += (a.y - b.y) * (a.z + b.z);
            ny += (a.z - b.z) * (a.x + b.x);
            nz += (a.x - b.x) * (a.y + b.y);
            depth += Nearness(a);
        }
        const double length = std::sqrt(nx * nx + ny * ny + nz * nz);
        if (length <= 0)
            return;
        // Light from above, left and in front.
        const double lx = -0.36, ly = -0.6, lz = 0.72;
        const double light = std::abs(nx * lx + ny * ly + nz * lz) / length;
        const double shade = 0.45 + 0.55 * light;
        Face face;
        face.depth = depth / static_cast<double>(placed.size());
        face.shape.closed = true;
        face.shape.filled = true;
        COLORREF base = RGB(222, 214, 200), pen = RGB(90, 85, 80);
        if (colours && colours->face)
            base = colours->face(currentClass);
        if (colours && colours->pen)
            pen = colours->pen(currentClass);
        face.shape.fill = RGB(int(GetRValue(base) * shade), int(GetGValue(base) * shade), int(GetBValue(base) * shade));
        face.shape.pen = pen;
        face.shape.object = current;
        for (const WorldPt3& p : placed)
            face.shape.points.push_back(Project(p));
        faces.push_back(std::move(face));
    }

    void Add(const Points& points, const TransformMatrix& m, bool closed, COLORREF pen)
    {
        if (points.size() < 2)
            return;
        PictureShape shape;
        shape.closed = closed;
        shape.pen = pen;
        for (const WorldPt3& p : points)
            shape.points.push_back(Project(m.TransformPoint(p)));
        shape.object = current;
        picture.push_back(std::move(shape));
    }

    // The outline of a 2-D object at height z; empty for other kinds.
    Points Outline(MCObjectHandle h, int16_t type, double z, bool& closed)
    {
        Points points;
        closed = true;
        switch (type) {
        case ObjectType::kLine: {
            WorldPt a, b;
            if (doc.GetLine(h, a, b))
                points = {{a.x, a.y, z}, {b.x, b.y, z}};
            closed = false;
            break;
        }
        case ObjectType::kRectangle:
        case ObjectType::kRoundRect: {
            // The corners in the container's frame: the host's corners are in the drawing's, which
            // would place a profile of a placed extrude twice.
            WorldRect r;
            if (doc.GetRectangle(h, r)) {
                TransformMatrix own;
                doc.GetMatrix(h, own);
                for (const WorldPt& c : {WorldPt(r.left, r.top), WorldPt(r.right, r.top), WorldPt(r.right, r.bottom),
                                         WorldPt(r.left, r.bottom)}) {
                    const WorldPt q = own.TransformPoint(c);
                    points.push_back({q.x, q.y, z});
                }
            }
            break;
        }
        case ObjectType::kOval:
        case ObjectType::kArc: {
            WorldRect box;
            double start = 0, sweep = 360;
            if (type == ObjectType::kOval ? !doc.GetRectangle(h, box) : !doc.GetArc(h, box, start, sweep))
                break;
            const double cx = (box.left + box.right) / 2, cy = (box.top + box.bottom) / 2;
            const double rx = std::abs(box.right - box.left) / 2, ry = std::abs(box.top - box.bottom) / 2;
            constexpr int kSteps = 32;
            for (int i = 0; i <= kSteps; ++i) {
                const double a = (start + sweep * i / kSteps) * M_PI / 180;
                points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a), z});
            }
            closed = type == ObjectType::kOval;
            break;
        }
        case ObjectType::kPolygon:
        case ObjectType::kPolyline: {
            const int16_t count = doc.GetVertexCount(h);
            for (int16_t i = 1; i <= count; ++i) {  // vertices count from 1
                WorldPt p;
                int16_t vertexType = 0;
                double radius = 0;
                if (doc.GetVertex(h, i, p, vertexType, radius))
                    points.push_back({p.x, p.y, z});
            }
            closed = type == ObjectType::kPolygon || doc.IsClosed(h);
            break;
        }
        default:
            break;
        }
        return points;
    }

    void Extrude(MCObjectHandle h, const TransformMatrix& m)
    {
        double bottom = 0, top = 0;
        doc.GetExtrudeValues(h, bottom, top);
        TransformMatrix own;
        doc.GetMatrix(h, own);
        const TransformMatrix placed = own.Then(m);
        for (MCObjectHandle p = doc.FirstMember(h); p; p = doc.NextObject(p)) {
            bool closed = true;
            const Points low = Outline(p, doc.GetObjectType(p), bottom, closed);
            Points high = low;
            for (WorldPt3& q : high)
                q.z = top;
            if (solid) {
                if (closed) {
                    AddFace(low, placed);
                    AddFace(high, placed);
                }
                for (size_t i = 0; i + 1 < low.size() + (closed ? 1 : 0); ++i) {
                    const size_t j = (i + 1) % low.size();
                    AddFace({low[i], low[j], high[j], high[i]}, placed);
                }
                continue;
            }
            Add(low, placed, closed, kPen3D);
            Add(high, placed, closed, kPen3D);
            for (size_t i = 0; i < low.size(); ++i)
                Add({low[i], high[i]}, placed, false, kPen3D);
        }
    }

    void Box(const WorldCube& c, const TransformMatrix& m)
    {
        if (solid) {
            const WorldPt3 p[8] = {{c.minX, c.minY, c.minZ}, {c.maxX, c.minY, c.minZ}, {c.maxX, c.maxY, c.minZ},
                                   {c.minX, c.maxY, c.minZ}, {c.minX, c.minY, c.maxZ}, {c.maxX, c.minY, c.maxZ},
                                   {c.maxX, c.maxY, c.maxZ}, {c.minX, c.maxY, c.maxZ}};
            for (const auto& f : {std::array{0, 1, 2, 3}, std::array{4, 5, 6, 7}, std::array{0, 1, 5, 4},
                                  std::array{1, 2, 6, 5}, std::array{2, 3, 7, 6}, std::array{3, 0, 4, 7}})
                AddFace({p[f[0]], p[f[1]], p[f[2]], p[f[3]]}, m);
            return;
        }
        for (double z : {c.minZ, c.maxZ})
            Add({{c.minX, c.minY, z}, {c.maxX, c.minY, z}, {c.maxX, c.maxY, z}, {c.minX, c.maxY, z}}, m, true, kPen3D);
        for (double x : {c.minX, c.maxX})
            for (double y : {c.minY, c.maxY})
                Add({{x, y, c.minZ}, {x, y, c.maxZ}}, m, false, kPen3D);
    }

    void Container(MCObjectHandle container, const TransformMatrix& m, int depth)
    {
        for (MCObjectHandle h = doc.FirstMember(container); h; h = doc.NextObject(h))
            Member(h, m, depth);
    }

    void Member(MCObjectHandle h, const TransformMatrix& m, int depth)
    {
        const int32_t outerClass = currentClass;
        if (world && colours) {
            if (const int32_t cls = doc.GetClassIndex(h); cls > 0)
                currentClass = cls;
        }
        MemberOfClass(h, m, depth);
        currentClass = outerClass;
    }

    void MemberOfClass(MCObjectHandle h, const TransformMatrix& m, int depth)
    {
        {
            const int16_t type = doc.GetObjectType(h);
            if (Is2D(type)) {
                if (!show2D)
                    return;
                bool closed = true;
                const Points points = Outline(h, type, 0, closed);
                Add(points, m, closed, kPen2D);
                return;
            }
            switch (type) {
            case ObjectType::kGroup:
                if (depth < kMaxNesting)
                    Container(h, m, depth + 1);
                break;
            case ObjectType::kSymbol:
                if (MCObjectHandle inner = doc.GetSymbolDefinition(h); inner && depth < kMaxNesting) {
                    TransformMatrix placed;
                    doc.GetMatrix(h, placed);
                    ++inDefinition;
                    Container(inner, placed.Then(m), depth + 1);
                    --inDefinition;
                }
                break;
            case ObjectType::kPluginObject:
                // In the drawing a plug-in object's members lie in its own frame.
                if (world && depth < kMaxNesting) {
                    TransformMatrix placed;
                    doc.GetMatrix(h, placed);
                    Container(h, placed.Then(m), depth + 1);
                }
                break;
            case ObjectType::kExtrude:
                if (show3D)
                    Extrude(h, m);
                break;
            case ObjectType::kPolygon3D:
            case ObjectType::kCurve3D: {
                if (!show3D)
                    break;
                Points points;
                const int16_t count = doc.GetVertexCount(h);
                for (int16_t i = 1; i <= count; ++i) {  // vertices count from 1
                    WorldPt3 p;
                    if (doc.Get3DVertex(h, i, p))
                        points.push_back(p);
                }
                if (solid && type == ObjectType::kPolygon3D)
                    AddFace(points, m);
                else
                    Add(points, m, type == ObjectType::kPolygon3D, kPen3D);
                break;
            }
            case ObjectType::kSolid:
            case ObjectType::kSolidResult:
            case ObjectType::kMesh: {
                WorldCube cube;
                // The host measures an object of the drawing in the drawing's coordinates, one of a
                // definition in the definition's.
                if (show3D && doc.Get3DBounds(h, cube) && !cube.IsEmpty())
                    Box(cube, world && inDefinition == 0 ? TransformMatrix() : m);
                break;
            }
            default:
                break;
            }
        }
    }

    struct Face {
        double depth = 0;
        PictureShape shape;
    };

    IHostDocument& doc;
    int16_t view;
    bool solid;
    bool world = false;
    const DrawingColours* colours = nullptr;
    int32_t currentClass = 0;
    int inDefinition = 0;
    int current = -1;  // the drawn object whose faces are being made
    bool show2D = true;
    bool show3D = true;
    VectorPicture picture;
    std::vector<Face> faces;
};

}  // namespace

VectorPicture DrawSymbol(IHostDocument& doc, const TXString& symbol, int16_t renderMode, int16_t view)
{
    const MCObjectHandle definition = doc.GetNamedObject(symbol);
    if (!definition || doc.GetObjectType(definition) != ObjectType::kSymbolDefinition)
        return {};
    return SymbolDrawing(doc, renderMode, view).Draw(definition);
}

VectorPicture DrawDrawingObjects(IHostDocument& doc, const std::vector<MCObjectHandle>& objects, int16_t view,
                                 const DrawingColours& colours)
{
    return SymbolDrawing(doc, view, colours).DrawWorld(objects);
}

}  // namespace ui
