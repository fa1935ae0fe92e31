#pragma once
// Access to the Object Info widgets of a plug-in object for its event handlers: find a widget by id,
// set its enabled and visible flags and its text, and append buttons to the object's widget list.
// Missing event data, a missing provider or an unknown id change nothing and report nothing.

#include <cstdint>

#include "sdk/IPluginObjectEvents.h"
#include "sdk/TXString.h"

WidgetDefinition* FindWidget(int32_t widgetId, const ObjectEventData* event);
WidgetDefinition* FindWidget(int32_t widgetId, IWidgetProvider* provider);

void SetWidgetEnabled(int32_t widgetId, const ObjectEventData* event, bool enabled);
void SetWidgetEnabled(int32_t widgetId, IWidgetProvider* provider, bool enabled);
void SetWidgetVisible(int32_t widgetId, const ObjectEventData* event, bool visible);
void SetWidgetVisible(int32_t widgetId, IWidgetProvider* provider, bool visible);
void SetWidgetText(int32_t widgetId, const ObjectEventData* event, const TXString& text);
void SetWidgetText(int32_t widgetId, IWidgetProvider* provider, const TXString& text);
// Empty when there is no such widget.
TXString GetWidgetText(int32_t widgetId, IWidgetProvider* provider);

// Appends a button (kind 12), or a widget of kind 8, with the caption in the host's character set.
void AppendObjectButton(MCObjectHandle object, int32_t widgetId, const TXString& caption);
void AppendObjectWidgetKind8(MCObjectHandle object, int32_t widgetId, const TXString& caption);
