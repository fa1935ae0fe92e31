#include "host/HostAlerts.h"

#include "sdk/CharSets.h"

const char* AlertKindName(EAlertKind kind)
{
    switch (kind) {
    case EAlertKind::Critical: return "critical";
    case EAlertKind::Inform: return "inform";
    case EAlertKind::Question: return "question";
    case EAlertKind::Question3: return "question3";
    }
    return "?";
}

void HostAlerts::Record(const AlertRecord& record)
{
    fRecords.push_back(record);
    if (fListener)
        fListener(record);
}

void HostAlerts::AlertCritical(const TXString& text, const TXString& advice)
{
    AlertRecord r;
    r.kind = EAlertKind::Critical;
    r.text = text;
    r.advice = advice;
    Record(r);
}

void HostAlerts::AlertInform(const TXString& text, const TXString& advice, bool, const TXString& category,
                             const TXString& item, const TXString& checkboxText)
{
    if (!checkboxText.IsEmpty() && IsSuppressed(category, item))
        return;
    AlertRecord r;
    r.kind = EAlertKind::Inform;
    r.text = text;
    r.advice = advice;
    r.checkboxText = checkboxText;
    r.category = category;
    r.item = item;
    Record(r);
}

void HostAlerts::SetDoNotShowAgain(const TXString& category, const TXString& item)
{
    if (!IsSuppressed(category, item))
        fSuppressed.emplace_back(category.bytes(), item.bytes());
}

bool HostAlerts::IsSuppressed(const TXString& category, const TXString& item) const
{
    for (const auto& [c, i] : fSuppressed)
        if (c == category.bytes() && i == item.bytes())
            return true;
    return false;
}

int HostAlerts::AlertQuestion(const TXString& text, const TXString& advice, int defaultButton, const TXString& okText,
                              const TXString& cancelText, const TXString&, const TXString&, const TXString&,
                              const TXString&, const TXString&)
{
    AlertRecord r;
    r.kind = EAlertKind::Question;
    r.text = text;
    r.advice = advice;
    r.buttons = {okText, cancelText};  // answers 1 and 0
    r.defaultAnswer = defaultButton == 1 ? 1 : 0;
    return Ask(r);
}

int HostAlerts::AlertQuestion3(const TXString& text, const TXString& advice, int defaultAnswer, const TXString& button1,
                               const TXString& button0, const TXString& button2)
{
    AlertRecord r;
    r.kind = EAlertKind::Question3;
    r.text = text;
    r.advice = advice;
    r.buttons = {button1, button0, button2};  // answers 1, 0 and 2
    r.defaultAnswer = (defaultAnswer >= 0 && defaultAnswer <= 2) ? defaultAnswer : 0;
    return Ask(r);
}

int HostAlerts::Ask(AlertRecord record)
{
    std::optional<int> answer;
    for (auto it = fScript.begin(); it != fScript.end(); ++it) {
        if (it->match.IsEmpty() || record.text.Contains(it->match.view())) {
            answer = it->answer;
            fScript.erase(it);
            break;
        }
    }
    if (!answer && fResponder)
        answer = fResponder(record);
    record.answeredByDefault = !answer.has_value();
    record.answer = answer.value_or(record.defaultAnswer);
    Record(record);
    return record.answer;
}

void HostAlerts::QueueAnswer(int answer, const TXString& matchText)
{
    fScript.push_back({answer, matchText});
}

std::vector<AlertRecord> HostAlerts::UnansweredQuestions() const
{
    std::vector<AlertRecord> out;
    for (const AlertRecord& r : fRecords)
        if (r.answeredByDefault)
            out.push_back(r);
    return out;
}

std::string HostAlerts::Describe(const AlertRecord& r)
{
    // Texts reach the host in the host character set (Mac Roman); show them as UTF-8.
    auto utf8 = [](const TXString& t) { return charsets::Cp1252ToUtf8(charsets::MacRomanToCp1252(t.view())); };
    std::string line = std::string("[") + AlertKindName(r.kind) + "] " + utf8(r.text);
    if (!r.advice.IsEmpty())
        line += " | " + utf8(r.advice);
    if (r.kind == EAlertKind::Question || r.kind == EAlertKind::Question3) {
        line += " | buttons:";
        static const int kAnswers[] = {1, 0, 2};
        for (size_t i = 0; i < r.buttons.size(); ++i)
            line += " " + std::to_string(kAnswers[i]) + "=\"" + utf8(r.buttons[i]) + "\"";
        line += " | answer " + std::to_string(r.answer) + (r.answeredByDefault ? " (default)" : " (scripted)");
    }
    return line;
}
