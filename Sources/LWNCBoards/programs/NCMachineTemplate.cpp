#include "LWNCBoards/programs/NCMachineTemplate.h"

#include <cstdio>
#include <cstdlib>

#include "LWNCBoards/programs/NCBearbeitungOutput.h"
#include "LWNCBoards/export/NCExportSettings.h"
#include "LWNCBoards/programs/NCLineNumberer.h"
#include "formula/NCLogger.h"
#include "LWNCBoards/programs/NCProgramLists.h"
#include "LWNCBoards/programs/NCTemplateFile.h"
#include "LWNCBoards/programs/NCTemplateMacro.h"
#include "LWNCBoards/programs/NCVariableReplacer.h"
#include "core/files/FileOperations.h"
#include "core/files/ProgramFolders.h"
#include "core/text/ResourceStrings.h"
#include "core/text/StringIds.h"
#include "formula/FormulaText.h"
#include "core/text/LanguageTexts.h"

namespace {

constexpr const char* kWorkInfoDefault = "Worklist.txt";
constexpr const char* kCuttingInfoDefault = "Cutlist.txt";
constexpr const char* kNCFileNamesDefault = "NC Filenames.txt";
constexpr const char* kPartOrigins = "ALLOWEDPARTORIGINS";

int16_t ToInt16(const TXString& text) { return static_cast<int16_t>(std::atoi(text.c_str())); }

TXString TrimmedLeft(TXString text)
{
    text.TrimLeft(" \t");
    return text;
}

// Words end at a space; once the rest starts with a space, that rest is the last word.
void SplitWords(const TXString& text, TXStringArray& words)
{
    words.Clear();
    TXString rest = text;
    for (;;) {
        size_t space = rest.Find(' ');
        if (space == TXString::npos || space == 0)
            break;
        words.Append(rest.Left(space));
        rest = rest.Mid(space + 1);
    }
    if (!rest.IsEmpty())
        words.Append(rest);
}

void SplitAtSemicolons(const TXString& text, TXStringArray& pieces)
{
    pieces.Clear();
    size_t start = 0;
    while (start <= text.GetLength()) {
        size_t end = text.Find(';', start);
        if (end == TXString::npos)
            end = text.GetLength();
        if (end > start)
            pieces.Append(text.Mid(start, end - start));
        start = end + 1;
    }
}

std::vector<TXString> Names(std::initializer_list<const char*> names)
{
    std::vector<TXString> list;
    for (const char* name : names)
        list.emplace_back(name);
    return list;
}

} // namespace

const std::vector<TXString>& NCMachineTemplate::SectionTable()
{
    static const std::vector<TXString> table = Names({
        "WERKSTUECK", "WERKSTUECKSYNCFORMAT", "WERKSTUECKFORMAT", "WERKSTUECKRUECKSEITE", "WERKSTUECKMAIN",
        "BOHRUNG_VERT", "BOHRUNG_VERT_DURCH", "BOHRUNG_HORIZONTAL", "BOHRUNG_HORIZONTAL_WINKEL",
        "BOHRUNG_HOR_LINKS", "BOHRUNG_HOR_RECHTS", "BOHRUNG_HOR_HINTEN", "BOHRUNG_HOR_VORNE",
        "BOHRUNG_HOR_LINKS_WINKEL", "BOHRUNG_HOR_RECHTS_WINKEL", "BOHRUNG_HOR_HINTEN_WINKEL",
        "BOHRUNG_HOR_VORNE_WINKEL", "VERBINDER", "NCMACRO", "AUSKLINKUNG", "SAEGEN", "RECHTECKTASCHE_VERT",
        "LOCHREIHE", "TOPF", "FORMATIERUNG", "NUT", "LINIENNUT", "NUTEINGESETZT", "HORIZONTALENUT", "FALZ",
        "LINIENFALZ", "FALZEINGESETZT", "PRGSTART", "PRGEND", "ARBEITSINFO", "ZUSCHNITTSINFO",
        "PRODUKTIONSLISTE", "POSITIONSRAHMEN", "KREISTASCHE", "KREISTASCHEHORIZONTAL",
        "KREISTASCHEHORIZONTAL_LINKS", "KREISTASCHEHORIZONTAL_RECHTS", "KREISTASCHEHORIZONTAL_VORNE",
        "KREISTASCHEHORIZONTAL_HINTEN", "KREISTASCHEDURCHGEHEND", "BOHRUNG_SCHRAEG", "GEHRUNG", "LINIENGEHRUNG",
        "FASE", "LINIENFASE", "ANKOERNUNG_VERT", "ANKOERNUNG_HORIZONTAL", "ANKOERNUNG_HORIZONTAL_WINKEL",
        "ANKOERNUNG_HOR_LINKS", "ANKOERNUNG_HOR_RECHTS", "ANKOERNUNG_HOR_HINTEN", "ANKOERNUNG_HOR_VORNE",
        "ANKOERNUNG_HOR_LINKS_WINKEL", "ANKOERNUNG_HOR_RECHTS_WINKEL", "ANKOERNUNG_HOR_HINTEN_WINKEL",
        "ANKOERNUNG_HOR_VORNE_WINKEL",
    });
    return table;
}

const std::vector<TXString>& NCMachineTemplate::PolySectionNames()
{
    static const std::vector<TXString> names = Names({
        "POLYFIRST", "POLYBODY", "POLYLAST", "POLYFIRSTCLOCKWISE", "POLYBODYCLOCKWISE", "POLYLASTCLOCKWISE",
        "POLYFIRSTCOUNTERCLOCKWISE", "POLYBODYCOUNTERCLOCKWISE", "POLYLASTCOUNTERCLOCKWISE", "POLYDEFFIRST",
        "POLYDEFBODY", "POLYDEFLAST", "POLYDEFFIRSTCLOCKWISE", "POLYDEFBODYCLOCKWISE", "POLYDEFLASTCLOCKWISE",
        "POLYDEFFIRSTCOUNTERCLOCKWISE", "POLYDEFBODYCOUNTERCLOCKWISE", "POLYDEFLASTCOUNTERCLOCKWISE",
    });
    return names;
}

const std::vector<TXString>& NCMachineTemplate::ToolChangeKinds()
{
    static const std::vector<TXString> kinds =
        Names({"BOHRUNG_VERT", "BOHRUNG_SCHRAEG", "BOHRUNG_HORIZONTAL", "KREISTASCHE", "KREISTASCHEHORIZONTAL"});
    return kinds;
}

NCMachineTemplate::NCMachineTemplate() : fSections(SectionTable().size()) { ResetSettings(); }

NCMachineTemplate::~NCMachineTemplate() = default;

std::unique_ptr<NCTemplateFile> NCMachineTemplate::OpenTemplateFile(const TXString& path)
{
    return std::make_unique<NCTemplateFile>(path);
}

void NCMachineTemplate::ResetSettings()
{
    fExtension = ".lwv";
    fBoolTrue = "TRUE";
    fBoolFalse = "FALSE";
    fStopCorner = kStopUnset;
    fDosFormat = TXString();
    fSortOutputByString = false;
    fMinLochreihe = -1;
    fRadiusKorrektur.Clear();
    fGrain.Clear();
    fSegmentStartIndex = 0;
    fWorkInfoFile = kWorkInfoDefault;
    fCuttingInfoFile = kCuttingInfoDefault;
    fProductionListFile = kWorkInfoDefault;
    fForbiddenCharacters = TXString();
    fNCFileNamesPath = TXString();
    fSurfaceSorter.SetText(TXString());
    fKindSorter.SetOrder(TXString());
    // The settings without a reset value start at their absent value.
    fOrderDistance = false;
    fFolderName = TXString();
    fCreatePolygonForRectangularWS = false;
    fPolyDefStartIndex = 0;
    fPartOriginDefinitions.Clear();
    fAllowedPartOrigins = {{true, true, true, true}};
    fProgramNumber = -1;
    fProgramNumberFormat = TXString();
    fProgramNamePattern = TXString();
    fPostLaunch = TXString();
    fFinalLaunch = TXString();
    fZustellung = false;
    fPostMerge = false;
    fMinCircularPocketDiameter = 20.0;
    fMaxArcRadius = -1.0;
    fFormulaPrecision = -1;
    fListsInNCCodeDirectory = false;
}

TXString NCMachineTemplate::GetSectionText(const TXString& name) const
{
    const auto& table = SectionTable();
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].EqualNoCase(name.view()))
            return fSections[i];
    const auto& poly = PolySectionNames();
    for (size_t i = 0; i < poly.size(); ++i)
        if (poly[i].EqualNoCase(name.view()))
            return fPoly[i / 9][(i % 9) % 3][(i % 9) / 3];
    if (name.EqualNoCase("POLYEXEC"))
        return fPolyExec;
    if (name.EqualNoCase("POLYWSEXEC"))
        return fPolyWSExec;
    return fToolChanges.Find(name);
}

TXString NCMachineTemplate::GetSetting(const TXString& key) const
{
    if (!fFile)
        return TXString();
    return fFile->GetSetting(key, TXString());
}

void NCMachineTemplate::RestartLineNumbers() { GetLineNumberer().Reset(); }

bool NCMachineTemplate::WriteHeaderFooter(const NCWerkstueck& workpiece, const TXString& text, NCBearbeitungOutput& out)
{
    if (text.IsEmpty())
        return false;
    TXString filled = text;
    HeaderFooterReplacer(MakeReplacerContext()).Replace(filled);
    return NCTemplate::WriteHeaderFooter(workpiece, filled, out);
}

void NCMachineTemplate::ReadSetting(TXString& target, const TXString& key)
{
    target = fFile ? TrimmedLeft(fFile->GetSetting(key, TXString())) : TXString();
    LogIfSettingMissing(target, key);
}

void NCMachineTemplate::ReadRequiredSetting(TXString& target, const TXString& key)
{
    target = fFile ? TrimmedLeft(fFile->GetSetting(key, TXString())) : TXString();
    LogIfRequiredSettingMissing(target, key);
}

void NCMachineTemplate::SetRadiusKorrektur(const TXString& text) { SplitWords(text, fRadiusKorrektur); }

void NCMachineTemplate::SetGrainDefinition(const TXString& text) { SplitWords(text, fGrain); }

TXString NCMachineTemplate::GetRadiusKorrekturText() const { return fRadiusKorrektur.Join(" "); }

TXString NCMachineTemplate::GetGrainText(uint32_t index) const
{
    if (index < fGrain.GetSize())
        return fGrain.GetAt(index);
    return TXString::FromInt(index);
}

void NCMachineTemplate::OrderByDistance(std::vector<NCBearbeitung*>& machinings) { SortByTravel(machinings); }

void NCMachineTemplate::ExpandListFileName(TXString& name)
{
    if (name.IsEmpty())
        return;
    ReplaceListFileDefaults(name);
    name = ExpandFormulasInText(name, nullptr, fFormulaPrecision, nullptr);
}

void NCMachineTemplate::ReadNCFileNames()
{
    TXString name;
    ReadSetting(name, "NCFILENAMES:");
    const bool named = !name.IsEmpty();
    if (!named)
        name = kNCFileNamesDefault;
    if (!NCWerkzeugIDFile::IsNameInsideFolder(name)) {
        // A companion file never opens outside the template's folders.
        LogRefusedTemplateFileName(name);
        fNCFileNamesPath = TXString();
        return;
    }
    fNCFileNamesPath = fNCFileNamesFolder + "\\" + name;
    if (named && !FileExists(GetCamlinkerFilePath(fNCFileNamesPath)))
        LogMessage("Could not find NC Filename file named '" + fNCFileNamesPath + "'");
}

void NCMachineTemplate::ReadAllowedPartOriginDefinitions()
{
    const TXString code = GetLanguageCode();
    if (code.IsEmpty()) {
        LogMessage("Language of Lindwerk is empty! Skipping reading allowed part origins");
        return;
    }
    TXString value;
    ReadSetting(value, TXString("ALLOWEDPARTORIGINDEFINITIONS") + code);
    value.Trim(" \t");
    if (value.IsEmpty())
        return;
    SplitAtSemicolons(value, fPartOriginDefinitions);
}

void NCMachineTemplate::ReadAllowedPartOrigins()
{
    TXString value;
    ReadSetting(value, kPartOrigins);
    value.Trim(" \t");
    TXStringArray pieces;
    SplitAtSemicolons(value, pieces);
    if (pieces.IsEmpty()) {
        fAllowedPartOrigins = {{true, true, true, true}};
        return;
    }
    fAllowedPartOrigins = {{false, false, false, false}};
    for (TXString piece : pieces) {
        piece.Trim(" \t");
        if (piece.IsEmpty())
            LogMessage(TXString("Empty entry in setting ") + kPartOrigins);
        else if (piece.GetLength() > 1)
            LogMessage("Entry " + piece + " is longer than one digit, in setting " + kPartOrigins);
        else if (piece[0] >= '1' && piece[0] <= '4')
            fAllowedPartOrigins[size_t(piece[0] - '1')] = true;
        else
            LogMessage("Entry " + piece + " is out of range, in setting " + kPartOrigins);
    }
}

bool NCMachineTemplate::IsPartOriginDefinitionAllowed(const TXString& name) const
{
    if (fPartOriginDefinitions.IsEmpty() || name.IsEmpty() || fPartOriginDefinitions.Find(name) >= 0)
        return true;
    LogPartOriginDefinitionUnsupported(name);
    return false;
}

bool NCMachineTemplate::IsPartOriginAllowed(int32_t origin) const
{
    if (origin < 1 || origin > 4) {
        LogMessage("Unexpected part origin " + TXString::FromInt(origin));
        return false;
    }
    if (fAllowedPartOrigins[size_t(origin - 1)])
        return true;
    LogPartOriginUnsupported(TXString::FromInt(origin));
    return false;
}

void NCMachineTemplate::LoadSection(TXString& target, const TXString& name)
{
    target = fFile ? fFile->GetSection(name) : TXString();
    if (target.IsEmpty())
        LogMissingSection(name);
}

void NCMachineTemplate::CheckLegacySection(const TXString& name)
{
    if (fFile && fFile->HasSection(name))
        LogUnsupportedLegacySection(name);
}

void NCMachineTemplate::LoadToolChangeSection(const TXString& kind)
{
    TXString text;
    const TXString name = "TOOLCHANGE-" + kind;
    LoadSection(text, name);
    if (!text.IsEmpty())
        fToolChanges.Add(name, text);
}

void NCMachineTemplate::LoadGroupSections(NCTemplateFile& file)
{
    const bool wasOpen = file.IsOpen();
    if (!wasOpen)
        file.Open();
    for (int32_t i = 0; i < fSurfaceSorter.GetCount(); ++i) {
        NCSortBySurfaceEntry* group = fSurfaceSorter.GetAt(i);
        group->SetHeader(file.GetSection(group->GetHeaderSectionName()));
        group->SetFooter(file.GetSection(group->GetFooterSectionName()));
    }
    if (!wasOpen)
        file.Close();
}

void NCMachineTemplate::LoadGroupSections()
{
    if (fFile)
        LoadGroupSections(*fFile);
}

void NCMachineTemplate::SetOrderText(const TXString& order)
{
    fSurfaceSorter.SetText(order);
    LoadGroupSections();
}

void NCMachineTemplate::SetOrder(const TXString& order) { SetOrderText(order); }

void NCMachineTemplate::LoadToolTable(const TXString& name, bool testExists)
{
    fTools.reset();
    if (!name.IsEmpty()) {
        const TXString folder = GetCamlinkerFilePath(fToolsFolder);
        if (!NCWerkzeugIDFile::IsNameInsideFolder(name))
            LogRefusedTemplateFileName(name);
        else if (!testExists || NCWerkzeugIDFile::ToolFileExists(folder, name))
            fTools = std::make_shared<NCWerkzeugIDFile>(folder, name);
    }
}

bool NCMachineTemplate::LoadToolsForAcceptanceTests(const TXString& name)
{
    if (!NCWerkzeugIDFile::IsNameInsideFolder(name)) {
        LogRefusedTemplateFileName(name);
        return false;
    }
    auto tools = std::make_shared<NCWerkzeugIDFile>();
    const bool loaded = tools->LoadFileForAcceptanceTests(fAcceptanceTestFolder + "Templates\\" +
                                                          GetNameString(kNameNCToolsFolder) + "\\" + name);
    fTools = std::move(tools);
    return loaded;
}

void NCMachineTemplate::Load(const NCExportSettings& settings)
{
    ResetSettings();
    fToolChanges.Clear();
    fMacros.Clear();
    fMacroList.reset();
    fTools.reset();
    for (auto& text : fSections)
        text = TXString();
    fPoly = {};
    fPolyExec = fPolyWSExec = TXString();

    fNCFileNamesFolder = settings.templateInfo.ncFileNamesFolder;
    fToolsFolder = settings.templateInfo.toolsFolder;
    const TXString path = settings.templateInfo.templateFile;
    fFile = OpenTemplateFile(path);
    if (fFile && fFile->Open()) {
        ReadSettingsAndSections(*fFile);
        fFile->Close();
    }
    if (!fTools)
        fTools = std::make_shared<NCWerkzeugIDFile>();
    if (fWorkInfoFile.IsEmpty())
        fWorkInfoFile = kWorkInfoDefault;
    if (fCuttingInfoFile.IsEmpty())
        fCuttingInfoFile = kCuttingInfoDefault;
    if (fProductionListFile.IsEmpty())
        fProductionListFile = kCuttingInfoDefault;
    TXString lists;
    ReadSetting(lists, "LISTSINNCCODEDIRECTORY:");
    lists.TrimRight(" \t");
    fListsInNCCodeDirectory = lists.EqualNoCase("TRUE");
}

void NCMachineTemplate::ReadSettingsAndSections(NCTemplateFile& file)
{
    LogTemplatePath(file.GetPath());
    fMacros = file.GetMacros();
    if (!fMacros.IsEmpty())
        fMacroList = std::make_unique<NCTemplateMacroList>(fMacros);

    fSortOutputByString = file.SortOutputByString();
    fExtension = file.GetExtension();
    fExtension.Trim(" \t");
    fBoolTrue = file.GetBoolTrueWord();
    fBoolFalse = file.GetBoolFalseWord();

    TXString value;
    ReadSetting(value, "RADIUSKORREKTUR:");
    SetRadiusKorrektur(value);
    ReadSetting(value, "GRAINDEFINITION:");
    SetGrainDefinition(value);
    ReadSetting(value, "SEGMENTSTARTINDEX:");
    fSegmentStartIndex = value.IsEmpty() ? 0 : ToInt16(value);

    ReadSetting(fWorkInfoFile, "ARBEITSINFODATEI:");
    ReadSetting(fCuttingInfoFile, "ZUSCHNITTSINFODATEI:");
    ReadSetting(fProductionListFile, "PRODUKTIONSLISTEDATEI:");
    ReadSetting(value, "FORMULAPRECISION:");
    fFormulaPrecision = value.IsEmpty() ? int16_t(-1) : ToInt16(value);
    ExpandListFileName(fWorkInfoFile);
    ExpandListFileName(fCuttingInfoFile);
    ExpandListFileName(fProductionListFile);

    ReadSetting(fForbiddenCharacters, "UNERLAUBTE_ZEICHEN:");
    ReadNCFileNames();

    ReadSetting(value, "POLYVERTEXCOUNTER_START:");
    fPolyVertexStart = std::atoi(value.c_str());
    ReadSetting(value, "POLYVERTEXCOUNTER_INCREMENT:");
    fPolyVertexIncrement = value.IsEmpty() ? 1 : std::atoi(value.c_str());

    fStopCorner = file.GetStopCorner();
    fDosFormat = file.GetDosFormat();

    ReadSetting(value, "ORDER:");
    SetOrderText(value);
    ReadSetting(value, "ORDERSURFACE:");
    fKindSorter.SetOrder(value);
    ReadSetting(value, "ORDERDISTANCE:");
    fOrderDistance = !value.IsEmpty();
    ReadSetting(value, "FOLDERNAME:");
    value.Replace("/", "\\");
    fFolderName = value;
    ReadSetting(value, "CREATEPOLYGONFORRECTANGULARWS:");
    fCreatePolygonForRectangularWS = !value.IsEmpty();
    ReadSetting(value, "POLYDEFSTARTINDEX:");
    fPolyDefStartIndex = value.IsEmpty() ? int16_t(0) : ToInt16(value);

    ReadAllowedPartOriginDefinitions();
    ReadAllowedPartOrigins();
    CheckLegacySection(kLegacySection);

    const auto& table = SectionTable();
    for (size_t i = 0; i < table.size(); ++i)
        LoadSection(fSections[i], table[i]);
    for (const TXString& kind : ToolChangeKinds())
        LoadToolChangeSection(kind);
    const auto& poly = PolySectionNames();
    for (size_t i = 0; i < poly.size(); ++i)
        LoadSection(fPoly[i / 9][(i % 9) % 3][(i % 9) / 3], poly[i]);
    LoadSection(fPolyExec, "POLYEXEC");
    LoadSection(fPolyWSExec, "POLYWSEXEC");

    fMinLochreihe = file.GetMinLochreihe();
    ReadSetting(value, "PRGNR_START:");
    fProgramNumber = value.IsEmpty() ? int16_t(-1) : ToInt16(value);
    ReadSetting(fProgramNumberFormat, "PRGNR_FORMAT:");
    ReadSetting(fProgramNamePattern, "PRG_NAME:");
    ReadSetting(value, "LINE_NUMBER_START:");
    if (!value.IsEmpty())
        SetLineNumberStart(std::atoi(value.c_str()));
    ReadSetting(value, "LINE_NUMBER_INCREMENT:");
    if (!value.IsEmpty())
        SetLineNumberIncrement(std::atoi(value.c_str()));
    ReadSetting(value, "LINE_NUMBER_FORMAT:");
    SetLineNumberFormat(value);

    ReadSetting(fPostLaunch, "POSTLAUNCH:");
    ReadSetting(fFinalLaunch, "FINALLAUNCH:");
    ReadSetting(value, "ZUSTELLUNG:");
    fZustellung = !value.IsEmpty();
    ReadSetting(value, "POSTMERGE:");
    fPostMerge = !value.IsEmpty();

    TXString tools;
    ReadRequiredSetting(tools, "WERKZEUGE:");
    LoadToolTable(tools, true);
    ReadSetting(value, "MINKREISTASCHENDURCHMESSER:");
    if (!value.IsEmpty())
        fMinCircularPocketDiameter = std::atof(value.c_str());
    ReadSetting(value, "MAXARCRADIUS:");
    if (!value.IsEmpty())
        fMaxArcRadius = std::atof(value.c_str());
    LogToolFile(tools);
}

NCReplacerContext NCMachineTemplate::MakeReplacerContext() const
{
    NCReplacerContext context;
    context.genericVariables = &fGenericVariables;
    context.macros = fMacroList.get();
    context.tools = fTools.get();
    return context;
}

bool NCMachineTemplate::IsListTemplate() const
{
    return fExtension.EqualNoCase(".txt") && GetSectionText("PRGSTART").Left(2).EqualNoCase("L;");
}

void NCMachineTemplate::ExportSettings(NCTextPairList& pairs) const
{
    auto decimal = [](long long value) { return TXString::FromInt(value); };
    auto flag = [](bool on) { return TXString(on ? "1" : "0"); };
    pairs.Clear();
    pairs.Add("RADIUSKORREKTUR:", GetRadiusKorrekturText());
    pairs.Add("SEGMENTSTARTINDEX:", decimal(fSegmentStartIndex));
    pairs.Add("EXTENSION:", fExtension);
    pairs.Add("DOS-FORMAT", flag(IsDosFormat()));
    pairs.Add("UNERLAUBTE_ZEICHEN:", fForbiddenCharacters);
    pairs.Add("ARBEITSINFODATEI:", fWorkInfoFile);
    pairs.Add("ZUSCHNITTSINFODATEI:", fCuttingInfoFile);
    pairs.Add("LISTSINNCCODEDIRECTORY:", flag(fListsInNCCodeDirectory));
    pairs.Add("ORDER:", fSurfaceSorter.GetText());
    pairs.Add("ORDERSURFACE:", fKindSorter.GetOrderText());
    pairs.Add("POSTLAUNCH:", fPostLaunch);
    pairs.Add("FINALLAUNCH:", fFinalLaunch);
    pairs.Add("WERKZEUGE:", fTools ? fTools->GetFileName() : TXString());
    pairs.Add("MINLOCHREIHE:", decimal(fMinLochreihe));
    pairs.Add("PRGNR_START:", decimal(fProgramNumber));
    pairs.Add("PRGNR_FORMAT:", fProgramNumberFormat);
    pairs.Add("PRG_NAME:", fProgramNamePattern);
    pairs.Add("LINE_NUMBER_START:", GetLineNumberStartText());
    pairs.Add("LINE_NUMBER_INCREMENT:", GetLineNumberIncrementText());
    pairs.Add("LINE_NUMBER_FORMAT:", GetLineNumberFormat());
    pairs.Add("FOLDERNAME:", fFolderName);
    pairs.Add("POLYVERTEXCOUNTER_START:", decimal(int16_t(fPolyVertexStart)));
    pairs.Add("POLYVERTEXCOUNTER_INCREMENT:", decimal(int16_t(fPolyVertexIncrement)));
    pairs.Add("ZUSTELLUNG:", flag(fZustellung));
    pairs.Add("MINKREISTASCHENDURCHMESSER:", TXString::Formatted("%.1f", fMinCircularPocketDiameter));
}

TXString NCMachineTemplate::FindSettingValue(const NCTextPairList& pairs, const TXString& key)
{
    for (size_t i = 0; i < pairs.GetCount(); ++i) {
        const NCTextPair& pair = pairs.Get(i);
        if (!pair.key.IsEmpty() && key.Find(pair.key.view()) != TXString::npos && !pair.value.IsEmpty())
            return pair.value;
    }
    return TXString();
}

void NCMachineTemplate::ApplySettings(NCTextPairList pairs)
{
    auto value = [&pairs](const char* key) { return FindSettingValue(pairs, key); };
    TXString text;
    SetRadiusKorrektur(value("RADIUSKORREKTUR:"));
    if (!(text = value("SEGMENTSTARTINDEX:")).IsEmpty())
        fSegmentStartIndex = ToInt16(text);
    fWorkInfoFile = value("ARBEITSINFODATEI:");
    fCuttingInfoFile = value("ZUSCHNITTSINFODATEI:");
    fForbiddenCharacters = value("UNERLAUBTE_ZEICHEN:");
    if (!(text = value("POLYVERTEXCOUNTER_START:")).IsEmpty())
        fPolyVertexStart = std::atoi(text.c_str());
    if (!(text = value("POLYVERTEXCOUNTER_INCREMENT:")).IsEmpty())
        fPolyVertexIncrement = std::atoi(text.c_str());
    SetOrderText(value("ORDER:"));
    fKindSorter.SetOrder(value("ORDERSURFACE:"));
    if (!(text = value("PRGNR_START:")).IsEmpty())
        fProgramNumber = ToInt16(text);
    fProgramNumberFormat = value("PRGNR_FORMAT:");
    fProgramNamePattern = value("PRG_NAME:");
    if (!(text = value("LINE_NUMBER_START:")).IsEmpty())
        SetLineNumberStart(std::atoi(text.c_str()));
    if (!(text = value("LINE_NUMBER_INCREMENT:")).IsEmpty())
        SetLineNumberIncrement(std::atoi(text.c_str()));
    SetLineNumberFormat(value("LINE_NUMBER_FORMAT:"));
    fPostLaunch = value("POSTLAUNCH:");
    fMinCircularPocketDiameter = std::atof(value("MINKREISTASCHENDURCHMESSER:").c_str());
    fZustellung = std::atoi(value("ZUSTELLUNG:").c_str()) != 0;
    const TXString tools = value("WERKZEUGE:");
    LoadToolTable(tools, false);
    LogToolFile(tools);
    if (!fTools)
        fTools = std::make_shared<NCWerkzeugIDFile>();
    const TXString dos = value("DOS-FORMAT");
    if (dos != "0")
        fDosFormat = kDosPattern;
    else if (IsDosFormat())
        fDosFormat = TXString();
    fExtension = value("EXTENSION:");
    fListsInNCCodeDirectory = std::atoi(value("LISTSINNCCODEDIRECTORY:").c_str()) != 0;
    fFinalLaunch = value("FINALLAUNCH:");
    fMinLochreihe = ToInt16(value("MINLOCHREIHE:"));
    fFolderName = value("FOLDERNAME:");
}
