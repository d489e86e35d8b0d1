#pragma once
// The templates windows in the program over the simulated synthesizer: opened
// from the editor's Templates menu, worked with clicks and the pop-up menus'
// scripted answers.

#include "support/WindowRig.h"

#include "editor/IntroCon.h"
#include "editor/EditX.h"

#include "templates/TemplateGridCont.h"
#include "templates/Templates_Module.h"
#include "templates/Templates_Win.h"
#include "controls/QvzBut.h"
#include "controls/Single_Class.h"
#include "support/UserHands.h"

#include <QMouseEvent>

namespace vx::templatetest {

struct KindItem {
    std::int64_t kind;
    const char* menuItem;
    const char* title;
    std::int64_t style;
    std::int64_t rowHeight;
};

inline constexpr KindItem kKindItems[] = {
    {kTimbreTemplates, "TemplatesTimbreTemplates", "Timbre Templates", 4, 40},
    {kArpTemplates, "TemplatesArpTemplates", "Arp Templates", 1, 20},
    {kFxTemplates, "TemplatesFXTemplates", "FX Templates", 3, 20},
    {kVocoderTemplates, "TemplatesVocoderTemplates", "Vocoder Templates", 2, 20},
};

inline const KindItem& itemOf(std::int64_t kind)
{
    for (const KindItem& k : kKindItems)
        if (k.kind == kind)
            return k;
    return kKindItems[0];
}

struct TemplatesRig {
    TemplatesRig()
    {
        // The editor's menu items wait for the intro to close.
        rig.editor().Intro_Panel().HideMe();
        rig.settle();
    }
    sim::WindowRig rig;

    Templates_Module& templates() { return rig.state().templates; }

    // The kind's window as its Templates item opens it; null when it did not open.
    Templates_Win* open(std::int64_t kind)
    {
        if (!rig.choose(itemOf(kind).menuItem))
            return nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = dynamic_cast<Templates_Win*>(w); t && t->isVisible() && t->TypeX == kind)
                return t;
        return nullptr;
    }
    // Chooses item `index` of a button's pop-up menu as the user does.
    void chooseFromMenu(QvzBut& button, std::int64_t index)
    {
        rig.outside.popups.answers.push_back(index);
        hands::click(button, {5, 5});
        rig.settle();
    }
    // A press on row `row` of the grid at x (the row must be in view).
    void clickRow(Templates_Win& w, std::int64_t row, int x = 60)
    {
        const int y = int((row - w.TGrid->TopIndex) * w.TGrid->RowHeight + w.TGrid->RowHeight / 2);
        hands::click(*w.TGrid, QPoint(x, y));
        rig.settle();
    }
};

} // namespace vx::templatetest
