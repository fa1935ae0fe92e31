#pragma once
// The host's object-update support interface: a component asks the host, through the context handed to
// its Init, for the notifications it wants, and the host then calls it with a context naming the one it
// sends. Notifications are four-character codes (first character in the most significant byte).

#include <cstdint>
#include <memory>

#include "sdk/MCObjectHandle.h"

class IHost;

// Document-level notifications.
namespace DocumentNotification {
constexpr uint32_t kCurrentChanged = MakeTag('D', 'O', 'C', 'C');  // another drawing became current
constexpr uint32_t kClosed = MakeTag('D', 'C', 'L', 'S');          // a drawing was closed
}  // namespace DocumentNotification

class IObjUpdateSupportContext {
public:
    virtual ~IObjUpdateSupportContext() = default;
    // The host's two registration operations; a code asked for through either is sent to the component.
    virtual void AcquireNotification(uint32_t code) = 0;
    virtual void AcquireStateNotification(uint32_t code) = 0;
    // The code of the notification being sent; 0 in Init.
    virtual uint32_t GetNotification() const = 0;
    // The host whose notification this is.
    virtual IHost* GetHost() const = 0;
};

// Operations a component does not override do nothing.
class IObjUpdateSupport {
public:
    virtual ~IObjUpdateSupport() = default;
    virtual void Init(IObjUpdateSupportContext& /*context*/) {}
    virtual void OnStateNotification(IObjUpdateSupportContext& /*context*/) {}
};
