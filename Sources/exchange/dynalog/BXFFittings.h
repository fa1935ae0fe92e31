#pragma once
// The fittings of a DYNALOG exchange file ("Beschlaege"): each a name, a position and three angles, made
// of articles named by their maker's article numbers. The import brings the articles' symbol definitions
// from six library folders chosen by the number's prefix and gives a group for the placed articles.

#include <array>
#include <memory>
#include <vector>

#include "core/text/LWTXString.h"
#include "exchange/dynalog/BXFPoint.h"

// One article of a fitting ("Artikel"): the symbol to place, its own angles and position relative to the
// fitting, its reference flag and an optional cut-to-length record.
class BXFArticle {
public:
    // "Name", "WinkelX/Y/Z", "PositionX/Y/Z" and "Bezug".
    void Read(const XMLElement& element);
    // Takes the record; a later one replaces an earlier.
    void SetCutToLength(std::unique_ptr<BXFAblaengen> record) { fCutToLength = std::move(record); }
    void SetAblaengen(std::unique_ptr<BXFAblaengen> record) { SetCutToLength(std::move(record)); }
    // Places the article's symbol at the fitting's position plus its own, a quarter turn about z, turned
    // by its own angles about that point and then by the fitting's about the fitting's position, into
    // the group, and cuts it to length. An "X_L" the drawing lacks is "X" mirrored. Answers the placed
    // (or cut) object; null, with a run-log line, when neither symbol is there or when a sum of its
    // numbers overflows (nothing of it is left in the drawing then).
    MCObjectHandle Place(double angleX, double angleY, double angleZ, const BXFPoint& origin, MCObjectHandle group);

    const LWTXString& GetName() const { return fName; }
    double GetAngleX() const { return fAngleX; }
    double GetAngleY() const { return fAngleY; }
    double GetAngleZ() const { return fAngleZ; }
    const BXFPoint& GetPosition() const { return fPosition; }
    int32_t GetReference() const { return fReference; }
    const BXFAblaengen* GetCutToLength() const { return fCutToLength.get(); }

private:
    void LogOverflow() const;

    LWTXString fName;
    double fAngleX = 0, fAngleY = 0, fAngleZ = 0;
    BXFPoint fPosition;
    int32_t fReference = 0;
    std::unique_ptr<BXFAblaengen> fCutToLength;
};

class BXFFitting {
public:
    // The eight attributes of the "Beschlaege" element.
    void Read(const XMLElement& element);
    void AddArticle(std::unique_ptr<BXFArticle> article) { fArticles.push_back(std::move(article)); }
    void Place(MCObjectHandle group);

    const std::vector<std::unique_ptr<BXFArticle>>& GetArticles() const { return fArticles; }
    const TXString& GetName() const { return fName; }
    const BXFPoint& GetPosition() const { return fPosition; }
    int32_t GetReference() const { return fReference; }

private:
    std::vector<std::unique_ptr<BXFArticle>> fArticles;
    TXString fName;
    double fAngleX = 0, fAngleY = 0, fAngleZ = 0;
    BXFPoint fPosition;
    int32_t fReference = 0;
};

constexpr int kBXFLibraryRows = 6;

class BXFFittings {
public:
    void Add(std::unique_ptr<BXFFitting> fitting) { fFittings.push_back(std::move(fitting)); }
    const std::vector<std::unique_ptr<BXFFitting>>& GetFittings() const { return fFittings; }

    // The article names each library row is asked for, in row order.
    std::array<LWTXStringArray, kBXFLibraryRows> GetArticleSymbolLists() const;
    static TXString GetLibraryFolder(int row);
    void ImportArticleSymbols() const;
    // A new group holding the placed articles.
    MCObjectHandle CreateGeometry();

private:
    std::vector<std::unique_ptr<BXFFitting>> fFittings;
};
