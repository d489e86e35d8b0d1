#pragma once
// Tells a service's endpoints-changed handler from the event loop, once the
// code that changed the endpoints has returned. Several changes before the
// handler runs are told once. A notice still waiting when the context object
// (the service) is destroyed is dropped with it.

#include "midi/MidiService.h"

#include <QMetaObject>
#include <QObject>

#include <utility>

namespace vx {

class EndpointsChangedNotice {
public:
    explicit EndpointsChangedNotice(QObject* context) : m_context(context) {}

    void setHandler(MidiService::ChangeHandler handler) { m_handler = std::move(handler); }

    void post()
    {
        if (m_posted)
            return;
        m_posted = true;
        QMetaObject::invokeMethod(
            m_context,
            [this] {
                m_posted = false;
                if (m_handler)
                    m_handler();
            },
            Qt::QueuedConnection);
    }

private:
    QObject* m_context;
    MidiService::ChangeHandler m_handler;
    bool m_posted = false;
};

} // namespace vx
