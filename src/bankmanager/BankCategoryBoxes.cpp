#include "bankmanager/BankCategoryBoxes.h"

#include <QLabel>
#include <QMimeData>
#include <QPointer>

#include <string>
#include <vector>

#include "base/Dialogs.h"
#include "base/UiFonts.h"
#include "bankmanager/P_BANK.h"
#include "library/CatBox_Class.h"
#include "library/CatLabel.h"
#include "lists/DragCarrier.h"
#include "lists/LibraryCommands.h"
#include "lists/LibraryListPlans.h"
#include "lists/ListBox_ProgLib_Class.h"
#include "params/ModelSelect.h"
#include "state/ListsState.h"
#include "state/SynthState.h"

namespace vx {

namespace {

// Answers one box's events; a child of the box, so it goes with it.
class CategoryBoxAnswers final : public QObject {
public:
    CategoryBoxAnswers(P_BANK& window, CatBox_Class& box, CategoryBoxParts parts)
        : QObject(&box), m_window(&window), m_box(&box), m_lists(*parts.lists), m_synth(*parts.synth),
          m_popups(parts.popups), m_category(box.index())
    {
    }

    CatBox_Class::Events events()
    {
        CatBox_Class::Events e;
        e.GetCaption = [this] { return name(); };
        e.getNumOfItems = [this] { return LibraryListPlans::fun_getCatSizeString(m_lists.PLIB.getCatSize(m_category)); };
        e.getCurCat = [this] { return m_lists.PLIB.Current_Cat; };
        // The colour the window paints behind its controls: the count sits on the window itself.
        e.getBackColor = [this] { return QColor::fromRgb(ModelSelect::VX_color_alt(m_synth.VX_ORG)); };
        e.PopUp_Name = [this](int x, int y) { popUp(x, y); };
        e.Notify = [this](const std::string& text) {
            if (m_window && m_window->NotifyT())
                m_window->NotifyT()->setText(latin1Text(text + name()));
        };
        e.DropObject = [this](const QMimeData& data) { return drop(data); };
        e.MouseDown_Name = [this] {
            ListBox_ProgLib_Class* list = libraryList();
            if (list && list->isEnabled())
                list->Select_CurCat(m_category);
        };
        return e;
    }

private:
    std::string name() const { return Cat_Label(m_category, m_synth.VX_ARC); }

    ListBox_ProgLib_Class* libraryList() const { return m_window ? m_window->LibGrid() : nullptr; }

    void popUp(int x, int y)
    {
        ListBox_ProgLib_Class* list = libraryList();
        if (!list || !m_popups || !m_box)
            return;
        Library_Class& library = m_lists.PLIB;
        std::vector<MenuEntry> entries;
        if (library.COPY_COUNT() > 0)
            entries.push_back({"Paste: " + library.Copy_RangeString(true), CategoryBoxMenu::kPaste});
        if (library.getCatSize(m_category) > 0)
            entries.push_back({"Clear " + name() + " Category", CategoryBoxMenu::kClear});
        const QPoint at = m_box->mapToGlobal(QPoint(x, y));
        const std::int64_t chosen = m_popups->popUp(entries, MenuPlace::screen(at.x(), at.y()));
        LibraryCommands& commands = list->commands();
        if (chosen == CategoryBoxMenu::kPaste && library.COPY_COUNT() > 0) {
            // One program pasted is shown where it went; several leave the list as it is.
            if (library.COPY_COUNT() == 1)
                library.Current_Cat = m_category;
            commands.fun_Add_FromCopyToLib(m_category);
        } else if (chosen == CategoryBoxMenu::kClear) {
            library.ClearCat(m_category);
            commands.ChangeCategory();
        }
    }

    bool drop(const QMimeData& data)
    {
        ListBox_ProgLib_Class* list = libraryList();
        if (!list)
            return false;
        const std::optional<DragPayload> payload = ProgramListBox::payloadOf(&data);
        LibraryCommands& commands = list->commands();
        if (!payload || !commands.carrier().carries(*payload))
            return false;
        if (payload->tag == DragTags::kLibrary) {
            // The list's own rows move out of the category it shows.
            list->fun_MoveFromCurCatToOtherCat(m_category);
            return true;
        }
        return commands.drop_toLibList(payload, m_category, kCategoryBoxDropTag);
    }

    QPointer<P_BANK> m_window;
    QPointer<CatBox_Class> m_box;
    ListsState& m_lists;
    const SynthState& m_synth;
    PopupMenus* m_popups;
    std::int64_t m_category;
};

} // namespace

QWidget* makeCategoryBox(int index, QWidget* parent)
{
    return new CatBox_Class(index, parent);
}

void wireCategoryBoxes(P_BANK& window, CategoryBoxParts parts)
{
    // A drop on a box gives it no leave, and a leave leaves the bare name:
    // the end of the drag, wherever it ended, is what takes the notice away.
    if (parts.lists)
        parts.lists->DRAG_P.onDragEnded = [w = QPointer<P_BANK>(&window)] {
            if (w)
                w->clearNotice();
        };
    for (int i = 0; i < P_BANK::kCategoryBoxes; ++i) {
        auto* box = qobject_cast<CatBox_Class*>(window.CatBox(i));
        if (!box)
            continue;
        auto* answers = new CategoryBoxAnswers(window, *box, parts);
        box->setEvents(answers->events());
    }
}

} // namespace vx
