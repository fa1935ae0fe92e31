#pragma once
// The filled section texts of one machining or program section, with the kind flag of the machining
// that made them and, for a machining written as several sections, the kind of each text.

#include <cstdint>
#include <memory>
#include <vector>

#include "sdk/TXString.h"

class CrossFile;
class NCTools;
struct FormulaVariables;
class NCMachiningSwitches;
using RoutingOutputFlags = NCMachiningSwitches;

class NCBearbeitungOutput {
public:
    NCBearbeitungOutput() = default;
    explicit NCBearbeitungOutput(const TXString& text) { fTexts.push_back(text); }
    virtual ~NCBearbeitungOutput() = default;

    void AddText(const TXString& text) { fTexts.push_back(text); }
    void AddTextKind(int32_t kind) { fTextKinds.push_back(kind); }
    void SetKind(int32_t kind) { fKind = kind; }
    int32_t GetKind() const { return fKind; }
    void SetSurface(int32_t surface) { fSurface = surface; }
    int32_t GetSurface() const { return fSurface; }

    int16_t GetTextCount() const { return int16_t(fTexts.size()); }
    const TXString& GetText(int16_t index) const { return fTexts[size_t(index)]; }
    TXString GetFirstText() const { return fTexts.empty() ? TXString() : fTexts.front(); }
    // The kind of one text; the output's kind for -1 or an index without a text kind.
    int32_t GetTextKind(int16_t index) const
    {
        return index >= 0 && size_t(index) < fTextKinds.size() ? fTextKinds[size_t(index)] : fKind;
    }
    int16_t GetTextKindCount() const { return int16_t(fTextKinds.size()); }
    // One new single-text output per text, appended to the list: the kind is this output's for a single
    // text, else the text's kind; the surface is this output's.
    void SplitInto(std::vector<std::unique_ptr<NCBearbeitungOutput>>& list) const
    {
        for (size_t i = 0; i < fTexts.size(); ++i) {
            auto part = std::make_unique<NCBearbeitungOutput>(fTexts[i]);
            part->SetKind(fTexts.size() == 1 ? fKind : GetTextKind(int16_t(i)));
            part->SetSurface(fSurface);
            list.push_back(std::move(part));
        }
    }

    // Vertical drillings (kind 1) follow flag 0, horizontal drillings (kind 2) flag 2; every other kind
    // is always written.
    static bool IsTextEnabled(int32_t kind, const RoutingOutputFlags& flags);
    // Expands each enabled text's formulas, cuts it into lines and writes them with their markers acted
    // on: "[!ERROR]"/"[!WARNING]" log their message, "[!SUPPRESSLINE]" drops the line, "[!NOBREAK]"
    // leaves out the line end. Answers whether every byte reached the file.
    bool Write(CrossFile& file, const RoutingOutputFlags& flags, NCTools* tools, int16_t precision,
               FormulaVariables* variables) const;
    // The same, appended to a text.
    void AppendTo(TXString& out, const RoutingOutputFlags& flags, NCTools* tools, int16_t precision,
                  FormulaVariables* variables) const;
    // One text cut into lines, markers acted on, without formula expansion.
    static void WriteLines(const TXString& text, TXString& out);
    static void WriteLine(const TXString& line, TXString& out);

private:
    static void WriteMarkedMessage(const TXString& line, bool error, size_t position, const char* startMarker,
                                   const char* endMarker, TXString& out);

    std::vector<TXString> fTexts;
    std::vector<int32_t> fTextKinds;
    int32_t fKind = 0;
    int32_t fSurface = 5;
};
