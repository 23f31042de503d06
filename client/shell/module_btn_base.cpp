/*
 * Gives the home page's module buttons a painted rounded background coloured by m_state (0 normal,
 * 1 hover, 2 pressed), which the enter, leave and press handlers set. A left-button move outside
 * the button's vertical span emits drag_start, which SetUpLook connects to OnDragStart. That packs
 * the area name and module id into a drag with a half-size picture of the icon frame and runs it
 * through ExecDrag.
 */
#include "shell/module_btn_base.h"

#include "shell/module_btn.h"

#include <QDrag>
#include <QFrame>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

namespace {
// Runs of 37 spaces separate the three rules.
const char kStyleSheet[] = "QLabel#name{font-weight:bold; color: #ffffff;}"
                           "                                     "
                           "QLabel#desc{color: #ffffff;}"
                           "                                     "
                           "QPushButton #icon{border-image: %1;}";
} // namespace

ModuleBtnBase::ModuleBtnBase(PAGE_BTN_E id, const Look& look, QWidget* parent)
    : QPushButton(parent)
    , m_id(id)
    , m_look(look)
{
}

// The %1 in kStyleSheet takes the module's url() value; an id without a picture leaves that rule
// empty.
QString ModuleBtnBase::StyleSheetFor(PAGE_BTN_E id)
{
    return QString::fromLatin1(kStyleSheet).arg(ModuleBtn::GetModuleIcon(id));
}

void ModuleBtnBase::SetUpLook()
{
    m_styleSheet = StyleSheetFor(m_id);
    setStyleSheet(m_styleSheet);
    setMouseTracking(true);
    connect(this, &ModuleBtnBase::drag_start, this, &ModuleBtnBase::OnDragStart);
}

QPainterPath ModuleBtnBase::Shape(int width, int height, int cornerFactor)
{
    // One corner factor for both directions, relative to the shorter side.
    int xRound = cornerFactor;
    int yRound = cornerFactor;
    // Qt::RelativeSize radii are percentages of half of each side, so scaling down the longer
    // side's factor keeps the corners circular. Example: 200 by 100 with factor 4 gives xRound 2
    // and yRound 4, both 2 pixels.
    if (width > height)
        xRound = height * cornerFactor / width;
    else if (height > 0)
        yRound = width * cornerFactor / height;
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, width, height), xRound, yRound, Qt::RelativeSize);
    return path;
}

QMimeData* ModuleBtnBase::CreateMimeData() const
{
    auto* mime = new QMimeData;
    const QWidget* area = parentWidget();
    mime->setProperty("type", area ? area->objectName() : QString());
    mime->setProperty("id", static_cast<int>(m_id));
    return mime;
}

bool ModuleBtnBase::StartsDrag(const QPoint& pos) const
{
    return pos.y() < geometry().top() || pos.y() > geometry().bottom();
}

void ModuleBtnBase::OnDragStart(PAGE_BTN_E id)
{
    Q_UNUSED(id)
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data and is itself deleted here once ExecDrag returns.
    drag->setMimeData(CreateMimeData());
    const QPixmap picture = IconFrame()->grab();
    drag->setPixmap(picture.scaled(
        picture.width() / 2, picture.height() / 2, Qt::KeepAspectRatio, Qt::FastTransformation));
    ExecDrag(drag);
    delete drag;
}

void ModuleBtnBase::ExecDrag(QDrag* drag)
{
    drag->exec(Qt::MoveAction);
}

void ModuleBtnBase::SetState(int state)
{
    m_state = state;
    update();
}

void ModuleBtnBase::mousePressEvent(QMouseEvent* event)
{
    SetState(2);
    QPushButton::mousePressEvent(event);
}

void ModuleBtnBase::mouseMoveEvent(QMouseEvent* event)
{
    QAbstractButton::mouseMoveEvent(event);
    if ((event->buttons() & Qt::LeftButton) && StartsDrag(event->pos()))
        emit drag_start(m_id);
}

void ModuleBtnBase::enterEvent(QEvent* event)
{
    SetState(1);
    QPushButton::enterEvent(event);
}

void ModuleBtnBase::leaveEvent(QEvent* event)
{
    SetState(0);
    QPushButton::leaveEvent(event);
}

void ModuleBtnBase::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Only the shape is filled; the stock push-button drawing is never called, and the child
    // widgets draw over the shape.
    painter.fillPath(Shape(width(), height(), m_look.cornerFactor), QBrush(StateColor()));
}
