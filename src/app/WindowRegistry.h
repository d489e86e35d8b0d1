#pragma once
// The one home of the program's windows. Each window family (the editor, the
// transfer windows, MIDI setup and diagnostics, global parameters, Write
// Program, preferences, the key picker, the rename dialog, the Bank Loader,
// and every window still to come) registers here through its register
// function (AppWindows.h): the registry owns its holder, points the engine's
// views at it and takes them back when it goes, and keeps the opener that
// the menus and button commands reach by name (FeatureWindow) and the hooks
// the editor window opens the small windows through. Each holder keeps its
// windows in WindowSlots, which set and clear the window's open flag in the
// shared WindowFlags; window code never writes one, and nothing but the
// registry writes the engine's views.
//
// Destruction order: the views are taken back first, so no input reaches a
// window that is going; then the holders, the last registered first.

#include <QPoint>
#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "state/WindowFlags.h"
#include "base/FeatureWindows.h"
#include "base/WindowSlot.h"
#include "midi/EngineViews.h"

namespace vx {

class renwin;

// What the editor window opens besides the feature windows, each set by the
// family that provides it (AppWindows.h); unset, it does nothing.
struct WindowHooks {
    // The key picker setting parameter `param`, its top-left corner at `at`
    // (screen pixels); an open picker moves there.
    std::function<void(std::int64_t param, QPoint at)> openKeyPicker;
    // Closes an open key picker.
    std::function<void()> closeKeyPicker;
    // The rename dialog, made and shown when none is open; null without one.
    std::function<renwin*()> openRename;
    // A key typed for the computer-keyboard note player.
    std::function<void(const QString& text)> playKey;
};

class WindowRegistry final : public FeatureWindows {
public:
    WindowRegistry(WindowFlags& flags, EngineViews& views);
    ~WindowRegistry() override;
    WindowRegistry(const WindowRegistry&) = delete;
    WindowRegistry& operator=(const WindowRegistry&) = delete;

    EngineViews& views() { return m_views; }

    // The open flag kept by a slot.
    OpenFlag flag(int WindowFlags::*member);
    OpenFlag flag(bool WindowFlags::*member);

    // Owns a window family's holder until the registry goes.
    template <class T>
    T& keep(std::unique_ptr<T> holder)
    {
        T& kept = *holder;
        m_kept.push_back(std::make_unique<Kept<T>>(std::move(holder)));
        return kept;
    }
    // The kept holder of type T (the first kept), null when none is.
    template <class T>
    T* kept() const
    {
        for (const auto& holder : m_kept)
            if (auto* found = dynamic_cast<Kept<T>*>(holder.get()))
                return found->held.get();
        return nullptr;
    }
    // Points one of the engine's views at a registered window; the registry
    // takes it back when it goes (unless something else has taken its place).
    template <class V>
    void setView(V* EngineViews::*member, V* view)
    {
        m_views.*member = view;
        m_viewResets.push_back([this, member, view] {
            if (m_views.*member == view)
                m_views.*member = nullptr;
        });
    }
    // Points one of the engine's views at the slot's window while it is open.
    template <class V, class W>
    void setViewWhileOpen(V* EngineViews::*member, WindowSlot<W>& slot)
    {
        slot.onOpened([this, member](QWidget& w) { m_views.*member = static_cast<W*>(&w); });
        slot.onClosed([this, member] { m_views.*member = nullptr; });
    }
    // Commands open windows by name: the opener shows the window (made on
    // first use) and answers true; a window without an opener answers false.
    using Opener = std::function<bool()>;
    void setOpener(FeatureWindow window, Opener opener);
    bool showWindow(FeatureWindow window) override;
    // Commands by code (501 bank manager, 508 phantom banks, ...) go to the
    // command dispatch the engine's views hold, which opens their windows
    // by name here; nothing happens before it exists.
    void openByCode(std::int64_t code);
    // Keys typed for the note player, from whichever window has them.
    void playKey(const QString& text);
    WindowHooks& hooks() { return m_hooks; }

    // What a family redoes when the user selects the other model (its lists
    // filled again from the new bank, texts set again); each family that
    // shows something of the model adds its own.
    void onModelSwitched(std::function<void()> follow) { m_modelFollowers.push_back(std::move(follow)); }
    // The user selected the other model: every family follows it, then every
    // window on screen repaints, so all show the new model at once (the
    // backgrounds, category names and captions painted from the model).
    void modelSwitched();

    // Closes every window on screen but `keep` (the main window, whose close
    // is the quit itself) through its own close path, as the user's close
    // would: what a window keeps until it closes is kept. Hidden windows are
    // left as they are.
    void closeAll(const QWidget* keep);

private:
    struct KeptBase {
        virtual ~KeptBase() = default;
    };
    template <class T>
    struct Kept final : KeptBase {
        explicit Kept(std::unique_ptr<T> p) : held(std::move(p)) {}
        std::unique_ptr<T> held;
    };

    WindowFlags& m_flags;
    EngineViews& m_views;
    std::vector<std::unique_ptr<KeptBase>> m_kept;
    std::vector<std::function<void()>> m_viewResets;
    std::vector<std::function<void()>> m_modelFollowers;
    std::array<Opener, kFeatureWindowCount> m_openers{};
    WindowHooks m_hooks;
};

} // namespace vx
