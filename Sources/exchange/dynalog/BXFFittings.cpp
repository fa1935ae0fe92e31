/*
 * Brings the symbols that the fittings' articles need into the drawing, then places the articles
 * in one group. CreateGeometry has the article names sorted into library rows by prefix and each
 * row's list imported from its folder. After that each fitting places its articles, handing them
 * its own angles and position as their frame. An article that cannot be placed is logged and
 * answered as null, and the fitting goes on with the next.
 */
#include "exchange/dynalog/BXFFittings.h"

#include "core/files/LWLogger.h"
#include "hostobjects/objects/LibraryImport.h"
#include "hostobjects/pio/PIOCacheGroups.h"
#include "hostobjects/objects/VWObjectHandle.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

// Symbol definitions (the library import's resource kind).
constexpr int16_t kSymbolDefinitionKind = 9;
constexpr const char* kSymbolFolder = "Blum";

// One library folder with the name prefixes it serves. With keepRepeated an article used twice is
// listed twice, otherwise once.
struct LibraryRow {
    const char* folder;
    std::vector<const char*> prefixes;
    bool keepRepeated;
};

const std::array<LibraryRow, kBXFLibraryRows>& Rows()
{
    // A row's place in this table is the index used by GetArticleSymbolLists and GetLibraryFolder,
    // and kBXFLibraryRows fixes the number of rows.
    static const std::array<LibraryRow, kBXFLibraryRows> rows = {{
        {"lw\\Blum DYNALOG\\Auszugssystem 1", {"Z1", "Z3", "Z4", "Z5", "Z9", "ZF", "ZSI"}, true},
        {"lw\\Blum DYNALOG\\Auszugssystem 2", {"ZI", "ZR", "ZSF", "ZST", "ZSZ", "ZT", "23", "29", "3"}, false},
        {"lw\\Blum DYNALOG\\Auszugssystem ZSI", {"ZSI"}, false},
        {"lw\\Blum DYNALOG\\Fuehrungssystem 1", {"4", "5"}, false},
        {"lw\\Blum DYNALOG\\Fuehrungssystem 2", {"T5", "ZHI", "20"}, false},
        {"lw\\Blum DYNALOG\\Scharniersystem", {"7", "9", "1"}, false},
    }};
    return rows;
}

// The angles, position and reference flag that articles and fittings carry alike.
void ReadPlacement(const XMLElement& element, double& angleX, double& angleY, double& angleZ, BXFPoint& position,
                   int32_t& reference)
{
    angleX = BXFNumber(element.GetAttribute("WinkelX"));
    angleY = BXFNumber(element.GetAttribute("WinkelY"));
    angleZ = BXFNumber(element.GetAttribute("WinkelZ"));
    position = BXFPoint(BXFNumber(element.GetAttribute("PositionX")), BXFNumber(element.GetAttribute("PositionY")),
                        BXFNumber(element.GetAttribute("PositionZ")));
    reference = int32_t(BXFReferenceFlag(element.GetAttribute("Bezug")));
}

}  // namespace

void BXFArticle::Read(const XMLElement& element)
{
    fName = LWTXString(element.GetAttribute("Name"));
    ReadPlacement(element, fAngleX, fAngleY, fAngleZ, fPosition, fReference);
}

MCObjectHandle BXFArticle::Place(double angleX, double angleY, double angleZ, const BXFPoint& origin,
                                 MCObjectHandle group)
{
    // Finite numbers whose sums overflow place nothing, as a number that is no number would.
    const WorldPt3 at(fPosition.x + origin.x, fPosition.y + origin.y, fPosition.z + origin.z);
    // Tested before any symbol is placed, so this return has nothing to delete.
    if (!BXFFinite(at)) {
        LogOverflow();
        return nullptr;
    }
    // A left-hand article the library has only as its right-hand twin is that twin mirrored. Only the
    // suffix as written counts: the name compare of the texts folds case.
    bool mirrored = false;
    VWObjectHandle placed = PlaceSymbolAtOrigin(fName);
    // An article "500_L" without a symbol is tried again as "500". When neither is found, the
    // article is logged under its full name.
    if (!placed.IsSet() && fName.GetLength() >= 2 && fName.Right(2).bytes() == "_L") {
        LWTXString right(fName);
        right.RemoveSuffix("_L");
        placed = PlaceSymbolAtOrigin(right);
        mirrored = placed.IsSet();
    }
    if (!placed.IsSet()) {
        LWLogger::Instance().AddMessage("The DYNALOG article \"" + fName +
                                        "\" is not placed: the drawing has no symbol of its name.");
        return nullptr;
    }

    // The article's own x runs along the cabinet's y (a quarter turn about z), a mirrored one's along -y.
    TransformMatrix matrix;
    matrix.v = {0, 1, 0, -1, 0, 0, 0, 0, 1, at.x, at.y, at.z};
    // One changed sign turns the determinant from 1 to -1, which makes this a reflection and not
    // another turn. The symbol's point (10, 5, 0) lands at (-5, 10, 0) from the article's
    // position, and mirrored at (-5, -10, 0).
    if (mirrored)
        matrix.v[1] = -matrix.v[1];
    placed.SetMatrix(matrix);

    const WorldPt3 centre = origin.ToWorld();
    // The article turns about its own point first, then with the fitting about the fitting's
    // position, x before y before z. Turns do not commute, so another order would put it
    // elsewhere.
    placed.Rotate3D(fAngleX, fAngleY, fAngleZ, at);
    placed.RotateAboutX(angleX, centre);
    placed.RotateAboutY(angleY, centre);
    placed.RotateAboutZ(angleZ, centre);
    // Finite angles and positions can still overflow in the turns. The symbol is in the drawing by
    // now, so it has to be deleted before null is answered.
    if (!BXFFinite(placed.GetMatrix())) {
        Host().Document().DeleteObject(placed.GetHandle(), false);
        LogOverflow();
        return nullptr;
    }
    if (group)
        Host().Document().AddToContainer(placed.GetHandle(), group);

    MCObjectHandle result = placed.GetHandle();
    // Draw gets the starting matrix built above together with the fitting's and the article's
    // angles. The handle that result holds afterwards is the one deleted on failure or answered to
    // the caller.
    if (fCutToLength &&
        !fCutToLength->Draw(result, matrix, origin, angleX, angleY, angleZ, fAngleX, fAngleY, fAngleZ)) {
        Host().Document().DeleteObject(result, false);
        LogOverflow();
        return nullptr;
    }
    return result;
}

void BXFArticle::LogOverflow() const
{
    LWLogger::Instance().AddMessage("The DYNALOG article \"" + fName +
                                    "\" is not placed: its position, turn or cut to length overflows.");
}

void BXFFitting::Read(const XMLElement& element)
{
    fName = element.GetAttribute("Name");
    ReadPlacement(element, fAngleX, fAngleY, fAngleZ, fPosition, fReference);
}

void BXFFitting::Place(MCObjectHandle group)
{
    for (const auto& article : fArticles)
        article->Place(fAngleX, fAngleY, fAngleZ, fPosition, group);
}

std::array<LWTXStringArray, kBXFLibraryRows> BXFFittings::GetArticleSymbolLists() const
{
    std::array<LWTXStringArray, kBXFLibraryRows> lists;
    for (const auto& fitting : fFittings)
        for (const auto& article : fitting->GetArticles())
            for (int row = 0; row < kBXFLibraryRows; ++row) {
                // The rows do not exclude each other: a name starting with "ZSI" matches rows 0
                // and 2 and is requested from both. A name starting with "21" matches no row, so
                // it can be placed only if the drawing already has its symbol.
                const LibraryRow& r = Rows()[size_t(row)];
                bool matches = false;
                for (const char* prefix : r.prefixes)
                    matches = matches || article->GetName().StartsWith(prefix);
                if (!matches)
                    continue;
                if (r.keepRepeated)
                    lists[size_t(row)].Append(article->GetName());
                else
                    lists[size_t(row)].AppendUnique(article->GetName());
            }
    return lists;
}

TXString BXFFittings::GetLibraryFolder(int row)
{
    return row >= 0 && row < kBXFLibraryRows ? TXString(Rows()[size_t(row)].folder) : TXString();
}

void BXFFittings::ImportArticleSymbols() const
{
    auto lists = GetArticleSymbolLists();
    for (int row = 0; row < kBXFLibraryRows; ++row)
        if (!lists[size_t(row)].IsEmpty())
            ImportFromLibraryFolder(GetLibraryFolder(row), kSymbolDefinitionKind, lists[size_t(row)], kSymbolFolder);
}

MCObjectHandle BXFFittings::CreateGeometry()
{
    // Must come before the placing, since an article whose symbol the drawing lacks is skipped.
    ImportArticleSymbols();
    MCObjectHandle group = Host().Document().CreateGroup();
    if (!group)
        return nullptr;
    for (const auto& fitting : fFittings)
        fitting->Place(group);
    return group;
}
