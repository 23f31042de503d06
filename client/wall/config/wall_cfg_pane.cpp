/*
 * Manages one cell of the wall configuration grid. A decode channel is bound to the cell by
 * dropping a tree node on it and unbound through the hover close button. A binding is checked
 * against the resolution and against the grid's channel status, and the cell then rebuilds its
 * caption and frame style and emits bind_status_changed. Presses, Ctrl-presses and drops report
 * selection through pane_selected. A cell dragged within the grid is reported as sig_startpos and
 * sig_endpos for the grid to handle. The hover status widget is created on first use and kept in
 * the top-right corner.
 */
#include "wall/config/wall_cfg_pane.h"

#include "ui_wall_cfg_pane.h"

#include "common/pop_info.h"
#include "common/wall_pane_status.h"
#include "tree/tree_drag_data.h"
#include "tree/tree_node_type.h"
#include "wall/wall_config_rules.h"
#include "wall/wall_log.h"
#include "wall/config/wall_wnd.h"

#include "device_records.h"
#include "service_manager.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>

namespace {
constexpr int kCfgPaneDragCell = TreeDragData::kPaneMove;
constexpr int kCfgPaneDecodeNode = TREE_NODE_DECODE;
constexpr int kCfgPaneStatusSize = 16;
} // namespace

WallCfgPane::WallCfgPane(int row, int col, QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::WallCfgPane)
    , m_row(row)
    , m_col(col)
{
    ui->setupUi(this);
    ui->label->setObjectName(QStringLiteral("label_textcolor"));
    setAcceptDrops(true);
    // A grid cell gets its look when the grid has given it its output.
    if (!qobject_cast<WallWnd*>(parent))
        refreshStyle();
}

WallCfgPane::~WallCfgPane()
{
    delete ui;
}

// Created on first request. The close button's visibility is taken from any earlier
// hideCloseButton call, and the widget stays hidden until the pointer enters a bound cell.
WallPaneStatus* WallCfgPane::status()
{
    if (m_status)
        return m_status;
    m_status = new WallPaneStatus(this);
    connect(m_status->closeButton(), &QPushButton::clicked, this, &WallCfgPane::OnClose);
    m_status->closeButton()->setVisible(!m_closeHidden);
    m_status->hideAlarm();
    m_status->hide();
    placeStatus();
    return m_status;
}

void WallCfgPane::OnReportEvent()
{
    setCaption(makeCaption());
    refreshStyle();
}

QString WallCfgPane::ownCaption() const
{
    if (m_channel == -1)
        return tr("Not Bound");
    // Inside a grid, the grid supplies the output caption; a cell outside a grid looks the channel
    // up itself.
    if (auto* grid = qobject_cast<const WallWnd*>(parentWidget()))
        return grid->outputCaption(m_channel);
    return lookUpCaption(m_channel);
}

QString WallCfgPane::lookUpCaption(CHN_ID channel)
{
    CChannelBean output;
    output.chnType = CHN_DECODE;
    // A failed channel lookup gives an empty caption, which makeCaption returns unchanged.
    if (CServiceManager::GetInstance()->GetChnInfo(channel, output) != 0)
        return QString();
    if (!WallConfigRules::isOnlineState(output.state))
        return tr("Channel Offline");
    CDeviceBean device;
    CServiceManager::GetInstance()->DevGetElement(output.devId(), device);
    return QStringLiteral("%1:%2").arg(QString::fromStdString(device.name), QString::fromStdString(output.name));
}

QString WallCfgPane::makeCaption() const
{
    QString caption = ownCaption();
    // The captions of covered cells are appended only to a non-empty caption that is not the
    // offline one. For example, a cell covering two others reads A+B+C, each part from ownCaption.
    if (m_channel == -1 || caption.isEmpty() || caption == tr("Channel Offline"))
        return caption;
    for (const WallCfgPane* cell : m_covered)
        caption += QLatin1Char('+') + cell->ownCaption();
    return caption;
}

void WallCfgPane::setCaption(const QString& caption)
{
    m_caption = caption;
}

void WallCfgPane::refreshStyle()
{
    const QString border = m_selected ? QStringLiteral("border: 2px solid #ff9933;")
                                      : QStringLiteral("border: 1px solid #000000;");
    const QString background = m_bound ? QStringLiteral("background-color: #1b2738;")
                                       : QStringLiteral("background-color: #18212e;");
    const QString sheet = QStringLiteral("WallGrid{%1 %2}").arg(border, background);
    // Parsing a sheet costs far more than comparing it.
    if (sheet != m_sheet) {
        m_sheet = sheet;
        ui->frame->setStyleSheet(sheet);
    }
    if (m_status)
        m_status->hideAlarm();
    ui->label->setText(m_caption);
    ui->label->setToolTip(m_caption);
}

void WallCfgPane::hideCloseButton()
{
    m_closeHidden = true;
    if (m_status)
        m_status->closeButton()->hide();
}

void WallCfgPane::bindChannel(bool bind, CHN_ID channel)
{
    if (bind) {
        auto* grid = qobject_cast<WallWnd*>(parentWidget());
        if (!grid) {
            WallLog(4, "wall_cfgpane", __LINE__, QStringLiteral("pWnd is null"));
            return;
        }
        // A cell value of 27 is replaced by the grid's resolution, and if that is also 27 the
        // binding is refused with a prompt.
        if (m_resolution == 27)
            m_resolution = grid->wallResolution();
        if (m_resolution == 27) {
            PopInfo::Show(0, tr("Please select resolution."));
            return;
        }
        qint32 status = 0;
        grid->GetChannelStatus(channel, status);
        // A status of 1 from the grid refuses the channel with the already-bound prompt and leaves
        // the cell unchanged.
        if (status == 1) {
            PopInfo::Show(0, tr("This channel has been bound to a screen."));
            return;
        }
        m_channel = channel;
    } else {
        // Unbinding a channel the cell does not hold does nothing, so the request cannot clear a
        // different binding.
        if (channel != m_channel)
            return;
        m_channel = -1;
    }
    // Reset after both binding and unbinding, so every later bind consults the grid's resolution
    // again.
    m_resolution = 27;
    setCaption(makeCaption());
    m_bound = bind;
    refreshStyle();
    emit bind_status_changed();
}

void WallCfgPane::OnClose()
{
    // A cell spliced over others asks the grid to unsplice it instead of unbinding.
    if (coversOthers()) {
        emit unsplice_window(this);
        return;
    }
    m_selected = true;
    refreshStyle();
    if (m_status)
        m_status->hide();
    emit pane_selected(this, false);
    bindChannel(false, m_channel);
}

void WallCfgPane::mousePressEvent(QMouseEvent* event)
{
    m_selected = true;
    refreshStyle();
    // Only a bound cell reports itself as the start of a cell drag.
    if (m_channel != -1)
        emit sig_startpos(m_row, m_col);
    // Adds to the selection only on a left press with Ctrl and no other modifier; every other
    // press reports add as false.
    const bool add = event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier;
    emit pane_selected(this, add);
    event->accept();
}

void WallCfgPane::mouseMoveEvent(QMouseEvent* event)
{
    // The grid starts the drag between cells.
    event->ignore();
}

void WallCfgPane::enterEvent(QEvent* event)
{
    if (m_bound)
        status()->show();
    QWidget::enterEvent(event);
}

void WallCfgPane::leaveEvent(QEvent* event)
{
    if (m_status)
        m_status->hide();
    QWidget::leaveEvent(event);
}

void WallCfgPane::moveEvent(QMoveEvent* event)
{
    placeStatus();
    QWidget::moveEvent(event);
}

void WallCfgPane::resizeEvent(QResizeEvent* event)
{
    placeStatus();
    QWidget::resizeEvent(event);
}

void WallCfgPane::placeStatus()
{
    if (!m_status)
        return;
    // For example, in a 200-pixel-wide cell the 16-pixel status widget sits at x 183 and y 1, one
    // pixel inside the top-right border.
    m_status->setGeometry(width() - kCfgPaneStatusSize - 1, 1, kCfgPaneStatusSize, kCfgPaneStatusSize);
}

void WallCfgPane::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    const int type = data->property("type").toInt();
    // Accepts only a decode-channel tree node or another cell being moved, so dropEvent sees only
    // these two kinds.
    const bool accept = (type == TreeDragData::kTreeNode && data->property("lNodeType").toInt() == kCfgPaneDecodeNode)
                        || type == kCfgPaneDragCell;
    if (!accept) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void WallCfgPane::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    if (data->property("type").toInt() == kCfgPaneDragCell) {
        // A moved cell only ends the drag here and changes neither this cell's selection nor its
        // binding.
        emit sig_endpos(m_row, m_col);
        return;
    }
    m_selected = true;
    refreshStyle();
    if (data->property("lNodeType").toInt() != kCfgPaneDecodeNode)
        return;
    bool ok = false;
    // An id that does not parse falls back to 0 and still goes through bindChannel.
    CHN_ID id = data->property("id").toLongLong(&ok);
    if (!ok)
        id = 0;
    bindChannel(true, id);
    emit pane_selected(this, false);
}
