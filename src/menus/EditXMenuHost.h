#pragma once
// The editor window as its commands reach it, and the windows the commands
// open, by name: each window's part sets its opener once it exists, so a
// command of a window not built yet is present and does nothing visible.

#include <array>
#include <functional>

#include "menus/EditMenuCommands.h"

namespace vx {

class EditX;

class EditXMenuHost final : public EditorWindowHost {
public:
    explicit EditXMenuHost(EditX& window) : m_window(window) {}
    bool ON_Intro() const override;
    void closeEditor() override;
    void toggleFullScreen() override;
    void showAbout() override;
    void chooseModel(bool arc) override;
    void SetParamSync() override;

private:
    EditX& m_window;
};

class FeatureWindowTable final : public FeatureWindows {
public:
    // Shows the window (made on first use) and answers true; false when none.
    using Opener = std::function<bool()>;
    void setOpener(FeatureWindow window, Opener opener);
    bool showWindow(FeatureWindow window) override;

private:
    std::array<Opener, static_cast<std::size_t>(FeatureWindow::TimbreTemplates) + 1> m_openers{};
};

} // namespace vx
