#include "menus/ValuePopup.h"

#include <QAction>
#include <QCursor>
#include <QMenu>

#include "app/AppState.h"

namespace vx {

std::unique_ptr<QMenu> makeValueMenu(const std::vector<ValueMenuItem>& items, QWidget* parent)
{
    auto menu = std::make_unique<QMenu>(parent);
    for (const ValueMenuItem& item : items) {
        QAction* action = menu->addAction(QString::fromLatin1(item.Title.data(), qsizetype(item.Title.size())));
        action->setData(QVariant::fromValue<qlonglong>(item.Tag));
    }
    return menu;
}

QtValueMenuPresenter::QtValueMenuPresenter(Exec exec, QWidget* parent) : m_exec(std::move(exec)), m_parent(parent)
{
    if (!m_exec)
        m_exec = [](QMenu& menu, const QPoint& at) { return menu.exec(at); };
}

std::int64_t QtValueMenuPresenter::showValueMenu(const std::vector<ValueMenuItem>& items, std::int64_t xOffset)
{
    // An empty list offers nothing to choose: no menu.
    if (items.empty())
        return kMenuNoChoice;
    const std::unique_ptr<QMenu> menu = makeValueMenu(items, m_parent);
    const QPoint at = QCursor::pos() - QPoint(static_cast<int>(xOffset), 0);
    const QAction* chosen = m_exec(*menu, at);
    if (!chosen)
        return kMenuNoChoice;
    bool ok = false;
    const qlonglong tag = chosen->data().toLongLong(&ok);
    return ok ? tag : kMenuNoChoice;
}

QtCommandPopups::QtCommandPopups(QtValueMenuPresenter::Exec exec, QWidget* parent)
    : m_exec(std::move(exec)), m_parent(parent)
{
    if (!m_exec)
        m_exec = [](QMenu& menu, const QPoint& at) { return menu.exec(at); };
}

std::int64_t QtCommandPopups::exec(const std::vector<PopupEntry>& entries, std::int64_t x, std::int64_t y)
{
    QMenu menu(m_parent);
    for (const PopupEntry& entry : entries) {
        if (entry.separator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromLatin1(entry.caption.data(), qsizetype(entry.caption.size())));
        action->setData(QVariant::fromValue<qlonglong>(entry.tag));
        action->setCheckable(entry.checked);
        action->setChecked(entry.checked);
    }
    const QAction* chosen = m_exec(menu, QPoint(static_cast<int>(x), static_cast<int>(y)));
    return chosen ? chosen->data().toLongLong() : 0;
}

std::int64_t ParamPopups::exec(const std::vector<PopupEntry>& entries, std::int64_t x, std::int64_t y)
{
    if (m_commands)
        return m_commands->exec(entries, x, y);
    // Command pop-ups run through the value menu: every entry with a caption
    // is an item answering its tag; separators are left out.
    std::vector<ValueMenuItem> items;
    for (const PopupEntry& entry : entries)
        if (!entry.separator)
            items.push_back({entry.caption, entry.tag});
    const std::int64_t chosen = m_presenter.showValueMenu(items, 0);
    return chosen <= kMenuNoChoice ? 0 : chosen;
}

std::int64_t ParamPopups::Menu_Parameter(std::int64_t index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_state.VX.ParV.size())
        return kMenuNoChoice;
    const QvzVirCont& control = m_state.VX.ParV[static_cast<std::size_t>(index)];
    return Ult5Module::Menu_Parameter(index, 0, 0, {control.Min, control.Max, control.Param}, m_state.synth.VX_ARC,
                                      m_presenter, m_chooser);
}

std::int64_t ParamPopups::Menu_Global(std::int64_t index)
{
    return Ult5Module::Menu_Global(index, 0, m_state.VX.GlbV, m_presenter);
}

} // namespace vx
