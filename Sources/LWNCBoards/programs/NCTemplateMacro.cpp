#include "LWNCBoards/programs/NCTemplateMacro.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "formula/NCLogger.h"
#include "formula/FormulaParser.h"

namespace {

const char* const kCRLF = "\r\n";
constexpr size_t kBeginMacroLength = 11;  // "BEGIN MACRO"
const char* const kCall = "MACRO[";
constexpr size_t kCallLength = 6;

void TrimBlanks(TXString& text) { text.Trim(" \t"); }

// The value of the text's first formula, and where what follows it behind its separator starts (in text).
TXString EvaluateFirst(const char* text, const char*& after)
{
    // Most arguments are numbers the placeholders filled in, and names: read without a parser.
    TXString value;
    if (FormulaParser::ReadPlainValue(text, value, after))
        return value;
    FormulaParser parser;
    const int16_t code = parser.Evaluate(text, nullptr, nullptr);
    // The rest is always the end of the text read.
    after = text + (std::strlen(text) - parser.GetRestText().GetLength());
    return code == 0 ? parser.ResultText() : TXString();
}

}  // namespace

NCTemplateMacro::NCTemplateMacro(const TXString& definition)
{
    const TXString r = definition.Mid(kBeginMacroLength);
    size_t lineEnd = r.FindExact(kCRLF);
    if (lineEnd == TXString::npos)
        lineEnd = r.GetLength();
    size_t p = r.Find('(');
    if (p == TXString::npos || lineEnd < p)
        p = lineEnd;
    fName = r.Left(p);
    TrimBlanks(fName);

    if (r.GetAt(p) == '(') {
        const size_t close = r.Find(')', p + 1);
        if (close == TXString::npos) {
            LogMissingMacroParenthesis(fName);
        } else {
            fParameters.SplitText(";", r.Mid(p + 1, close - p - 1));
            for (size_t i = 0; i < fParameters.GetSize(); ++i) {
                TXString name = fParameters.GetAt(i);
                TrimBlanks(name);
                fParameters.SetAt(i, name);
            }
        }
    }
    if (lineEnd < r.GetLength()) {
        fBody = r.Mid(lineEnd + 2);
        if (fBody.EndsWith(kCRLF))
            fBody.Truncate(fBody.GetLength() - 2);
    }
}

TXString NCTemplateMacro::Expand(const LWTXStringArray& arguments, size_t limit, bool* overLimit) const
{
    if (overLimit)
        *overLimit = false;
    std::string text = fBody.bytes();
    for (size_t i = 0; i < fParameters.GetSize(); ++i) {
        const std::string& name = fParameters.GetAt(i).bytes();
        if (i >= arguments.GetSize()) {
            LogMissingMacroParameter(fName, name);
            continue;
        }
        if (name.empty())
            continue;
        const size_t first = text.find(name);
        if (first == std::string::npos)
            continue;
        const std::string& argument = arguments.GetAt(i).bytes();
        std::string result;
        result.reserve(text.size() + argument.size());
        size_t start = 0;
        for (size_t at = first; at != std::string::npos; at = text.find(name, start)) {
            result.append(text, start, at - start);
            result += argument;
            start = at + name.size();
            if (result.size() > limit) {
                if (overLimit)
                    *overLimit = true;
                return fBody;
            }
        }
        result.append(text, start, std::string::npos);
        text.swap(result);
    }
    if (text.size() > limit) {
        if (overLimit)
            *overLimit = true;
        return fBody;
    }
    return TXString(std::move(text));
}

NCTemplateMacroList::NCTemplateMacroList(const TXStringArray& definitions)
{
    for (size_t i = 0; i < definitions.GetSize(); ++i)
        fMacros.push_back(std::make_unique<NCTemplateMacro>(definitions.GetAt(i)));
}

NCTemplateMacroList::~NCTemplateMacroList()
{
    while (!fMacros.empty())
        fMacros.pop_back();
}

const NCTemplateMacro* NCTemplateMacroList::Find(const TXString& name) const
{
    for (const auto& macro : fMacros)
        if (macro->GetName() == name)
            return macro.get();
    return nullptr;
}

void NCTemplateMacroList::ExpandCalls(TXString& text) const
{
    int expansions = 0;
    for (size_t pos = text.FindExact(kCall); pos != TXString::npos; pos = text.FindExact(kCall, pos)) {
        const size_t start = pos + kCallLength;
        const size_t close = text.FindExact("]", start);
        if (close == TXString::npos) {
            const size_t lineEnd = text.FindExact(kCRLF, pos);
            LogMissingMacroParenthesis(text.Mid(pos, lineEnd == TXString::npos ? TXString::npos : lineEnd - pos));
            return;
        }
        const std::string call = text.bytes().substr(start, close - start);
        const char* after = nullptr;
        const TXString name = EvaluateFirst(call.c_str(), after);
        const NCTemplateMacro* macro = Find(name);
        if (!macro) {
            LogUndefinedMacro(name);
            return;
        }
        // The arguments read one after the other in one buffer: the rest of each is [from, end), blanks
        // trimmed as a text of its own would be.
        LWTXStringArray arguments;
        std::string rest(after);
        size_t from = std::min(rest.find_first_not_of(" \t"), rest.size());
        size_t end = rest.size();
        while (from < end) {
            const char* next = nullptr;
            arguments.Append(EvaluateFirst(rest.c_str() + from, next));
            const size_t nextFrom = size_t(next - rest.c_str());
            const size_t last = rest.find_last_not_of(" \t\r\n", end - 1);
            const size_t nextEnd = last == std::string::npos || last < nextFrom ? nextFrom : last + 1;
            const size_t nextStart = std::min(rest.find_first_not_of(" \t\r\n", nextFrom), nextEnd);
            // A formula that reads nothing would leave the same rest for ever.
            if (nextEnd - nextStart >= end - from)
                break;
            rest.resize(nextEnd);
            end = nextEnd;
            from = nextStart;
        }

        const size_t callLength = close + 1 - pos;
        const size_t room = kMaxTextBytes - std::min(kMaxTextBytes, text.GetLength() - callLength);
        bool overLimit = false;
        const TXString expansion = ++expansions > kMaxExpansions ? TXString() : macro->Expand(arguments, room, &overLimit);
        if (expansions > kMaxExpansions || overLimit) {
            LogMacroBudgetSpent(text.Mid(pos, 80));
            return;
        }
        text.bytes().replace(pos, callLength, expansion.bytes());
    }
}
