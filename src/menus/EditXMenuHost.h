#pragma once
// The editor window as its commands reach it. The windows the commands open
// by name are kept by the window registry (app/WindowRegistry.h).

#include "menus/EditMenuCommands.h"

namespace vx {

class EditX;

class EditXMenuHost final : public EditorWindowHost, public RenameView {
public:
    explicit EditXMenuHost(EditX& window) : m_window(window) {}
    bool ON_Intro() const override;
    void closeEditor() override;
    void toggleFullScreen() override;
    void showAbout() override;
    void chooseModel(bool arc) override;
    void SetParamSync() override;
    // Rename Program: the editor's one rename dialog, as a click on its display opens it.
    void Set_Rename(VX_Program& program, std::int64_t first, std::int64_t second, const std::string& mode) override;

private:
    EditX& m_window;
};

} // namespace vx
