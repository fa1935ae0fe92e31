/*
 * Looks up widgets by id and changes one field of the widget found, for callers that hold either
 * the event data or the widget provider. Both routes meet in the provider overload of FindWidget,
 * which has the last null check, so the setters need none of their own. The append functions go to
 * the host instead and extend the object's widget list.
 */
#include "LWNCBoards/machinings/ObjectInfoWidgets.h"

#include "sdk/CharSets.h"
#include "sdk/IHost.h"
#include "sdk/IHostPluginObjects.h"

WidgetDefinition* FindWidget(int32_t widgetId, const ObjectEventData* event)
{
    return event ? FindWidget(widgetId, event->widgets) : nullptr;
}

WidgetDefinition* FindWidget(int32_t widgetId, IWidgetProvider* provider)
{
    return provider ? provider->GetWidgetByID(widgetId) : nullptr;
}

namespace {

// Source is deduced from the argument and picks the FindWidget overload at compile time. The
// change runs only when a widget was found, so its reference is valid.
template <class Source, class Change>
void ChangeWidget(int32_t widgetId, Source source, Change change)
{
    if (WidgetDefinition* widget = FindWidget(widgetId, source))
        change(*widget);
}

void AppendWidget(MCObjectHandle object, int16_t kind, int32_t widgetId, const TXString& caption)
{
    // Converted here for both kinds: callers pass Windows-1252 text, and a caption already
    // converted would be converted twice.
    const TXString hostCaption(charsets::Cp1252ToMacRoman(caption.view()));
    Host().PluginObjects().AppendObjectWidget(object, kind, widgetId, hostCaption, 0);
}

}  // namespace

void SetWidgetEnabled(int32_t widgetId, const ObjectEventData* event, bool enabled)
{
    ChangeWidget(widgetId, event, [&](WidgetDefinition& w) { w.enabled = enabled; });
}

void SetWidgetEnabled(int32_t widgetId, IWidgetProvider* provider, bool enabled)
{
    ChangeWidget(widgetId, provider, [&](WidgetDefinition& w) { w.enabled = enabled; });
}

void SetWidgetVisible(int32_t widgetId, const ObjectEventData* event, bool visible)
{
    ChangeWidget(widgetId, event, [&](WidgetDefinition& w) { w.visible = visible; });
}

void SetWidgetVisible(int32_t widgetId, IWidgetProvider* provider, bool visible)
{
    ChangeWidget(widgetId, provider, [&](WidgetDefinition& w) { w.visible = visible; });
}

void SetWidgetText(int32_t widgetId, const ObjectEventData* event, const TXString& text)
{
    // Assigned as passed, without the conversion that captions get.
    ChangeWidget(widgetId, event, [&](WidgetDefinition& w) { w.text = text; });
}

void SetWidgetText(int32_t widgetId, IWidgetProvider* provider, const TXString& text)
{
    ChangeWidget(widgetId, provider, [&](WidgetDefinition& w) { w.text = text; });
}

TXString GetWidgetText(int32_t widgetId, IWidgetProvider* provider)
{
    const WidgetDefinition* widget = FindWidget(widgetId, provider);
    // The result is a copy; a widget with empty text cannot be told from a missing one.
    return widget ? widget->text : TXString();
}

void AppendObjectButton(MCObjectHandle object, int32_t widgetId, const TXString& caption)
{
    AppendWidget(object, WidgetKind::kButton, widgetId, caption);
}

void AppendObjectWidgetKind8(MCObjectHandle object, int32_t widgetId, const TXString& caption)
{
    AppendWidget(object, WidgetKind::kKind8, widgetId, caption);
}
