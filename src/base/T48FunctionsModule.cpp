#include "base/T48FunctionsModule.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace vx::T48FunctionsModule {

void CenterWithSize(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const auto x = static_cast<std::int64_t>(static_cast<double>(area.width() - window.width()) / 2.0);
    const auto y = static_cast<std::int64_t>(static_cast<double>(area.height() - window.height()) / 2.0);
    window.show();
    window.move(static_cast<int>(AssertSize(x, 0, area.width())), static_cast<int>(AssertSize(y, 0, area.height())));
}

} // namespace vx::T48FunctionsModule
