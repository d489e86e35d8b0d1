#include "templates/Templates_Win.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

#include "params/ParamTable.h"
#include "params/VX_Module.h"
#include "program/VX_Program.h"
#include "state/EngineState.h"
#include "state/GonotGuard.h"
#include "base/UiFonts.h"
#include "controls/ControlArt.h"
#include "controls/PaintBlit.h"
#include "controls/ParamControlPainter.h"
#include "controls/QvzBut.h"
#include "controls/Single_Class.h"
#include "files/FileManager.h"
#include "templates/TemplateFiles.h"
#include "templates/TemplateGridCont.h"
#include "templates/Templates_Module.h"
#include "state/SessionState.h"

namespace vx {

namespace {

constexpr std::int64_t kTempoMax = 300;
// The tempo knob's framed square of model background: 85 x 85, from (0, 132)
// of the background, drawn 10 pixels left of the knob's host.
constexpr int kTempoSquare = 85;
constexpr int kTempoBackTop = 100;

QvzBut* makeTemplateButton(ControlArt& art, PopupMenus* popups, QWidget* parent, const QString& caption,
                           const QRect& place, const QString& tip)
{
    auto* button = new QvzBut(art, parent);
    button->setBounds(place.x(), place.y(), place.width(), place.height());
    button->setPopupMenus(popups);
    button->SetMe(caption, QvzBut::kNoCommand, QvzBut::kStyleSlices18);
    if (!tip.isEmpty())
        button->setToolTip(tip);
    return button;
}

} // namespace

TimbreTargetCanvas::TimbreTargetCanvas(ControlArt& art, QWidget* parent) : QWidget(parent), m_art(art) {}

void TimbreTargetCanvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const qreal ratio = paintRatio(g);
    drawPicture(g, 0, 0, m_art.picture(toTIMBR == 0 ? PictureId::TimbAbut : PictureId::TimbBbut, ratio));
}

void TimbreTargetCanvas::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    toTIMBR = toTIMBR == 0 ? 1 : 0;
    update();
    if (flipped)
        flipped();
}

Templates_Win::Templates_Win(TemplatesServices services, QWidget* parent)
    // A floating window: it stays above the editor, its parent.
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)
    , m_services(std::move(services))
{
    ControlArt& art = *m_services.art;
    m_painter = std::make_unique<ParamControlPainter>(art, m_services.model);
    setWindowTitle(QStringLiteral("Templates"));
    setMinimumSize(414, 100);
    setMaximumSize(32000, 32000);
    resize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);

    PopupMenus* popups = m_services.popups;
    ButAdd = makeTemplateButton(art, popups, this, QStringLiteral("ADD"), {243, 2, 78, 18},
                                QStringLiteral("Add current Settings"));
    ButLoad = makeTemplateButton(art, popups, this, QStringLiteral("LOAD FROM..."), {6, 2, 78, 18},
                                 QStringLiteral("Load to Templates"));
    ButSave = makeTemplateButton(art, popups, this, QStringLiteral("SAVE"), {85, 2, 78, 18},
                                 QStringLiteral("Save Templates"));
    ButEdit = makeTemplateButton(art, popups, this, QStringLiteral("EDIT"), {164, 2, 78, 18}, {});
    // The longest caption, a size smaller so it stays clear of the button's ends.
    ButLoad->SetJustific(1, 10, 0, 2);
    // Each range item adds the 100 programs its caption names.
    for (const char* item : {"From File...", "-", "From 001 - 100", "From 101 - 200", "From 201 - 300"})
        ButLoad->AddMenuItem(QString::fromLatin1(item), false);
    for (const char* item : {"Copy", "Paste", "-", "Delete", "-", "Clear All"})
        ButEdit->AddMenuItem(QString::fromLatin1(item), false);

    TGrid = new TemplateGridCont(art, this);
    TGrid->setGeometry(6, 32, 321, 244);
    TGrid->Set_Style(m_services.templates ? m_services.templates->TempStyle : 0);
    TGrid->QWidget::setVisible(false);
    ButSend = makeTemplateButton(art, popups, this, QStringLiteral("SEND"), {351, 258, 63, 18}, {});
    CheckAuto = new QCheckBox(this);
    CheckAuto->setGeometry(333, 4, 15, 15);
    CheckAuto->setFocusPolicy(Qt::NoFocus);
    BPMX = new Single_Class(*m_services.model, *m_painter, this);
    BPMX->setGeometry(351, 32, 68, 73);
    SendToTB = new TimbreTargetCanvas(art, this);
    SendToTB->setGeometry(350, 49, 64, 21);
    SendToTB->hide();

    connect(ButAdd, &QvzBut::Changed, this, [this] { ButAdd_Changed(); });
    connect(ButLoad, &QvzBut::PopMenu, this, [this](std::int64_t i) { ButLoad_PopMenu(i); });
    connect(ButSave, &QvzBut::Changed, this, [this] { ButSave_Changed(); });
    connect(ButEdit, &QvzBut::PopMenu, this, [this](std::int64_t i) { ButEdit_PopMenu(i); });
    connect(ButSend, &QvzBut::Changed, this, [this] { Send_it(); });
    connect(CheckAuto, &QCheckBox::toggled, this, [this](bool on) {
        AutoSend = on;
        ButSend->setVisible(!on);
    });
    connect(TGrid, &TemplateGridCont::ValueChanged, this, [this](std::int64_t) {
        if (AutoSend)
            Send_it();
    });
    TGrid->GetCaption = [this](std::int64_t row, std::int64_t column) -> QString {
        if (!m_services.templates || !templateKind(TypeX) || row < 0 || row >= m_services.templates->count(TypeX))
            return {};
        if (column == 0)
            return QString::number(row + 1);
        if (column == 1)
            return latin1Text(m_services.templates->collection(TypeX).templates[std::size_t(row)].Name());
        return {};
    };
    TGrid->GetPicture = [this](QPainter& g, std::int64_t, std::int64_t column) { paintTimbrePictures(g, column); };
    SendToTB->flipped = [this] { update(); };
}

Templates_Win::~Templates_Win() = default;

void Templates_Win::ShowMe(std::int64_t kind)
{
    TypeX = kind;
    CheckAuto->setChecked(true);
    const TemplateKind* k = templateKind(kind);
    if (k)
        setWindowTitle(QString::fromLatin1(k->title.data(), qsizetype(k->title.size())));
    if (kind == kTimbreTemplates)
        SendToTB->show();
    if (kind == kArpTemplates && m_services.model
        && m_services.model->ParV.size() > static_cast<std::size_t>(kTempoParam)) {
        const QvzVirCont& tempo = m_services.model->ParV[std::size_t(kTempoParam)];
        BPMX->Set_Parameters(tempo.Group, kTempoParam, tempo.Caption, tempo.Min, kTempoMax, tempo.Offset, tempo.mID,
                             tempo.sID);
        BPMX->Set_Controls(0, 20, 65, 65, 3, 6, true);
        if (QvzVirCont* knob = BPMX->XarV()) {
            knob->ParentLeft = BPMX->x();
            knob->ParentTop = BPMX->y();
        }
        BPMX->show();
        // The knob shows the editor's tempo, and the synthesizer hears it once.
        BPMX->Par_SetValue(0, tempo.xValue, true);
    }
    RefreshList();
}

void Templates_Win::RefreshList()
{
    TGrid->Rows = m_services.templates ? m_services.templates->count(TypeX) : 0;
    TGrid->setVisible();
}

void Templates_Win::ButAdd_Changed()
{
    if (!m_services.templates || !m_services.editor || !m_services.editor->EVL_EDIT.Data)
        return;
    m_services.templates->Template_Add(TypeX, *m_services.editor->EVL_EDIT.Data);
    RefreshList();
}

void Templates_Win::addBank(std::int64_t first)
{
    if (!m_services.templates || !m_services.bank)
        return;
    for (std::int64_t slot = first; slot < first + 100; ++slot) {
        const VX_Program& program = m_services.bank->EVL_PROG[std::size_t(slot)];
        // A slot never filled has nothing to keep.
        if (program.Data)
            m_services.templates->Template_Add(TypeX, *program.Data);
    }
}

void Templates_Win::ButLoad_PopMenu(std::int64_t index)
{
    switch (index) {
    case kFromFile:
        if (m_services.templates && m_services.files)
            Load_Template_As(*m_services.templates, TypeX, *m_services.files);
        break;
    case kFromBank1: addBank(0); break;
    case kFromBank2: addBank(100); break;
    case kFromBank3: addBank(200); break;
    default: break;
    }
    RefreshList();
}

void Templates_Win::ButSave_Changed()
{
    if (m_services.templates && m_services.files)
        Save_Template_As(*m_services.templates, TypeX, *m_services.files, QString());
}

void Templates_Win::ButEdit_PopMenu(std::int64_t index)
{
    if (!m_services.templates)
        return;
    Templates_Module& templates = *m_services.templates;
    auto& collection = templates.collection(TypeX);
    const std::int64_t r = TGrid->Row;
    switch (index) {
    case kCopy:
        if (TGrid->isVisible() && r >= 0 && r < templates.count(TypeX))
            collection.clipboard = collection.templates[std::size_t(r)].GetData();
        break;
    case kPaste:
        if (collection.clipboard)
            templates.Template_Add(TypeX, *collection.clipboard);
        break;
    case kDelete: templates.Template_Delete(TypeX, r); break;
    case kClearAll: templates.Template_Reset(TypeX); break;
    default: return;
    }
    RefreshList();
}

void Templates_Win::Send_it()
{
    if (!TGrid->isVisible() || !m_services.templates)
        return;
    const std::int64_t row = TGrid->Row;
    if (row < 0 || row >= m_services.templates->count(TypeX))
        return;
    if (TypeX == kTimbreTemplates)
        sendTimbre(row);
    else
        sendParameters(row);
}

void Templates_Win::sendTimbre(std::int64_t row)
{
    if (!m_services.editor || !m_services.sender || !m_services.display || !m_services.synth || !m_services.engine)
        return;
    const VX_Program& tmpl = m_services.templates->collection(TypeX).templates[std::size_t(row)];
    VX_Program& edit = m_services.editor->EVL_EDIT;
    if (!applyTimbreTemplate(tmpl, TGrid->TIMBR, SendToTB->toTIMBR, edit))
        return;
    const DumpRoute route = dumpRoute(*m_services.synth, *m_services.engine, *m_services.sender);
    // The controls take the program's values without sending them back.
    GonotGuard guard(m_services.editor->GONOT);
    m_services.editor->sendEdit(edit, true, route, *m_services.display);
}

void Templates_Win::sendParameters(std::int64_t row)
{
    const TemplateKind* kind = templateKind(TypeX);
    if (!kind || !m_services.model)
        return;
    const VX_Program& tmpl = m_services.templates->collection(TypeX).templates[std::size_t(row)];
    const std::vector<TemplateSend> sends = templateSends(*kind, tmpl);
    auto& controls = m_services.model->ParV;
    // Each value goes through the editor's own control: clamped, shown, kept
    // in the edit record and sent as one parameter change.
    for (const TemplateSend& send : sends)
        if (static_cast<std::size_t>(send.param) < controls.size())
            controls[std::size_t(send.param)].setValue(send.value, true);
    if (TypeX == kArpTemplates && !sends.empty() && sends.front().param == kTempoParam)
        BPMX->Par_SetValue(0, sends.front().value, false);
}

void Templates_Win::paintTimbrePictures(QPainter& g, std::int64_t column) const
{
    if (TypeX != kTimbreTemplates || (column != 2 && column != 3))
        return;
    const qreal ratio = paintRatio(g);
    const auto c = std::size_t(column);
    drawPicture(g, paintPx(TGrid->TextLefts[c]), paintPx(TGrid->TextTops[c]),
                m_services.art->picture(column == 2 ? PictureId::TimbAbut : PictureId::TimbBbut, ratio));
}

void Templates_Win::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    const qreal ratio = paintRatio(g);
    const int w = width();
    const int h = height();
    const QImage& back = m_services.art->picture(PictureId::grayBack, ratio);
    // Tiles 70 apart, each 74 high, so each covers the top rows of the one above.
    for (int y = 0; y <= h; y += 70) {
        if (w < 1600)
            drawPicture(g, 0, y, back);
        else {
            const qreal s = back.devicePixelRatio();
            g.drawImage(QRectF(0, y, w, 74), back, QRectF(0, 0, 1600 * s, 74 * s));
        }
    }
    g.setPen(QColor::fromRgb(0xFFFFFF));
    g.setFont(systemFont(11));
    g.drawText(QPointF(CheckAuto->x() + 20, CheckAuto->y() + 12), QStringLiteral("Auto Send"));
    if (TypeX == kArpTemplates && m_services.synth) {
        const QRectF square(BPMX->x() - 10, BPMX->y(), kTempoSquare, kTempoSquare);
        drawPicturePart(g, square.x(), square.y(), m_services.art->background(m_services.synth->VX_ARC, ratio),
                        QRectF(0, BPMX->y() + kTempoBackTop, kTempoSquare, kTempoSquare));
        g.drawRect(square.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (TypeX == kTimbreTemplates)
        g.drawText(QPointF(SendToTB->x() + 2, SendToTB->y() - 4), QStringLiteral("Apply to:"));
}

void Templates_Win::ResizeMe()
{
    if (TGrid->RowHeight <= 0)
        return;
    TGrid->QWidget::setVisible(false);
    const int n = (height() - TGrid->y()) / int(TGrid->RowHeight);
    TGrid->resize(TGrid->width(), std::max(0, n) * int(TGrid->RowHeight));
    TGrid->setVisible();
    ButSend->move(ButSend->x(), TGrid->y() + TGrid->height() - ButSend->height());
}

void Templates_Win::resizeEvent(QResizeEvent*)
{
    ResizeMe();
}

void Templates_Win::keyPressEvent(QKeyEvent* event)
{
    // The window has no keys of its own: arrows move the list, the rest play notes.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        TGrid->Increment(event->key() == Qt::Key_Up ? -1 : 1);
        return;
    }
    if (m_services.playKey && !event->text().isEmpty())
        m_services.playKey(event->text());
    event->ignore();
}

bool Templates_Win::event(QEvent* event)
{
    // Active, the window keeps the keyboard itself so keys play notes.
    if (event->type() == QEvent::WindowActivate)
        setFocus(Qt::ActiveWindowFocusReason);
    return QWidget::event(event);
}

void Templates_Win::closeEvent(QCloseEvent* event)
{
    if (m_services.session && m_services.session->QUITED) {
        event->accept();
        return;
    }
    // Kept with its list, selection and choices until the program quits.
    hide();
    event->ignore();
}

TemplatesWindows::TemplatesWindows(TemplatesServices services, QWidget* parent) : m_services(std::move(services))
{
    for (auto& slot : m_slots) {
        slot = std::make_unique<WindowSlot<Templates_Win>>([this, parent] { return new Templates_Win(m_services, parent); });
        slot->hidingKeepsOpen();
    }
}

WindowSlot<Templates_Win>& TemplatesWindows::slot(std::int64_t kind)
{
    return *m_slots[std::size_t(std::max(0, templateKindIndex(kind)))];
}

Templates_Win* TemplatesWindows::window(std::int64_t kind) const
{
    const int i = templateKindIndex(kind);
    return i < 0 ? nullptr : m_slots[std::size_t(i)]->window();
}

Templates_Win& TemplatesWindows::show(std::int64_t kind)
{
    WindowSlot<Templates_Win>& s = slot(kind);
    if (!s.window()) {
        const TemplateKind* k = templateKind(kind);
        if (m_services.templates && k) {
            // The grid of the window made now takes this style.
            m_services.templates->TempStyle = k->gridStyle;
            m_services.templates->collection(kind).windowOpened = true;
        }
        s.get().ShowMe(kind);
    }
    return s.show();
}

} // namespace vx
