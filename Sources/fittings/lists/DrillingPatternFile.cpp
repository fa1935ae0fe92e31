#include "fittings/lists/DrillingPatternFile.h"

#include "core/files/FileOperations.h"
#include "core/files/LWDatei.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "core/text/Tolerance.h"
#include "sdk/IHost.h"
#include "sdk/IHostDocument.h"

namespace {

class Processor : public LWDateiLineProcessor {
public:
    explicit Processor(NCDrillingPatternFileListener& listener) : fListener(listener) {}

    int ProcessLine(LWDatei& file) override
    {
        const TXString line = file.GetCurrentLine();
        TXString field;
        for (int n : {1, 2, 0, 13})
            if (!LWDatei::GetFieldOfLine(line, n, field) || field.IsEmpty()) {
                fListener.OnBadLine();
                return 0;
            }
        const double x = file.GetFieldReal(1);
        const double y = file.GetFieldReal(2);
        double diameter = file.GetFieldReal(0);
        double depth = file.GetFieldReal(13);
        const int16_t index = int16_t(file.GetFieldInt(14));
        bool punch = false;
        if (index < 0) {
            depth = CentrePunchDepth();
            punch = true;
        } else {
            fListener.GetDiameterDepth(int32_t(index) - 1, diameter, depth);
            punch = IsCentrePunch(diameter, depth);
        }
        return fListener.OnDrilling(x, y, diameter, depth, punch) ? 0 : 1;
    }

private:
    NCDrillingPatternFileListener& fListener;
};

}  // namespace

void NCDrillingPatternFileListener::GetDiameterDepth(int32_t row, double& diameter, double& depth) const
{
    const int16_t r = int16_t(row);
    if (r < 0 || size_t(r) >= fRows.size())
        return;
    diameter = fRows[size_t(r)].diameter;
    depth = fRows[size_t(r)].depth;
}

bool IsSafeDrillingPatternName(const TXString& name) { return IsSafeRelativePath(name); }

TXString RunnerSidePatternName(const TXString& tablePattern, const TXString& article)
{
    TXString name = tablePattern;
    name.Trim();
    return name.IsEmpty() ? TXString("Auszug3") + article : name;
}

TXString DrillingPatternFilePath(const TXString& name)
{
    TXString relative = GetNameString(kNameDrillingPatterns) + "\\" + name;
    if (!name.Right(4).EqualNoCase(".txt"))
        relative += ".txt";
    const TXString fittingsRelative = GetNameString(kNameFittings) + "\\" + relative;
    const TXString inData = GetDataFilePath(fittingsRelative);
    return FileExists(inData) ? inData : GetResourceFilePath(fittingsRelative);
}

bool ReadDrillingPatternFile(const TXString& name, NCDrillingPatternFileListener* listener)
{
    if (!listener)
        return false;
    if (!IsSafeDrillingPatternName(name)) {
        listener->OnFileNotOpened();
        return false;
    }
    return ReadDrillingPatternPath(DrillingPatternFilePath(name), listener);
}

bool ReadDrillingPatternPath(const TXString& path, NCDrillingPatternFileListener* listener)
{
    if (!listener)
        return false;
    LWDatei file;
    file.SuppressAlerts();
    if (file.Open(path) != 0) {
        listener->OnFileNotOpened();
        return false;
    }
    Processor processor(*listener);
    file.ForEachLine(processor);
    return true;
}

bool IsCentrePunch(double diameter, double depth)
{
    return (IsNearlyEqual(diameter, 5) && IsNearlyEqual(depth, 0)) ||
           (IsNearlyEqual(diameter, 0) && IsNearlyEqual(depth, CentrePunchDepth()));
}

bool IsSuppressed(double diameter, double depth) { return IsNearlyEqual(diameter, 0) && IsNearlyEqual(depth, 0); }

// ---------------------------------------------------------------------------------------------
// Cap symbols by pattern

KappenBohrbildListener::KappenBohrbildListener(const TXString& patternName, const TXString& symbolName,
                                               const TransformMatrix& transform, int32_t classIndex, bool mirror)
    : fPatternName(patternName), fSymbolName(symbolName), fTransform(transform), fClassIndex(classIndex),
      fMirror(mirror)
{
}

bool KappenBohrbildListener::OnDrilling(double x, double y, double, double, bool)
{
    TransformMatrix placement = fTransform;
    const WorldPt3 at = placement.Offset();
    placement.SetOffset(WorldPt3(at.x + (fMirror ? -x : x), at.y, at.z + y));
    IHostDocument& doc = GetInstalledHost()->Document();
    if (!fGroup)
        fGroup = doc.CreateGroup();
    MCObjectHandle definition = fSymbolName.IsEmpty() ? nullptr : doc.GetNamedObject(fSymbolName);
    if (definition && doc.GetObjectType(definition) != ObjectType::kSymbolDefinition)
        definition = nullptr;
    if (MCObjectHandle cap = definition ? doc.CreateSymbol(definition, WorldPt3(0, 0, 0), 0) : nullptr) {
        doc.SetMatrix(cap, placement);
        if (fClassIndex > 0)
            doc.SetClassIndex(cap, fClassIndex);
        doc.ResetObject(cap);
        if (fGroup)
            doc.AddToContainer(cap, fGroup);
    }
    return true;
}
