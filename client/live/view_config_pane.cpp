/*
 * One pane of the view editor: it holds a CViewRes, shows an elided caption of the bound sequence
 * or channel, and styles itself by its selected and bound state through ViewRules::PaneStyle.
 * Drops and the close control never touch the trees; they emit del_res for the old record and
 * bind_res for the new one, or batch_add for a multi-channel drag, and the dialog keeps the marks
 * in step. The status strip shows only while the mouse is over a bound pane.
 */
#include "live/view_config_pane.h"
#include "ui_view_config_pane.h"

#include "base/sys_log.h"
#include "live/view_rules.h"
#include "tree/tree_drag_data.h"
#include "tree/tree_node_type.h"
#include "video/res_channel.h"
#include "common/wall_pane_status.h"

#include "service_manager.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QMimeData>
#include <QPushButton>

namespace {
const int kViewPaneStatusSide = 16;
const int kViewPaneMinSide = 20;
const int kViewPaneCaptionMargin = 10;
} // namespace

ViewConfigPane::ViewConfigPane(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ViewConfigPane)
    , m_status(nullptr)
{
    ui->setupUi(this);
    setAcceptDrops(true);
    ui->label->setObjectName(QStringLiteral("label_textcolor"));
    setMinimumSize(kViewPaneMinSide, kViewPaneMinSide);
    ui->label->setMinimumSize(kViewPaneMinSide, kViewPaneMinSide);

    m_status = new WallPaneStatus(this);
    // Of the strip only the close control shows.
    if (auto* close = m_status->findChild<QPushButton*>(QStringLiteral("CloseBtn3")))
        connect(close, &QPushButton::clicked, this, &ViewConfigPane::OnClose);
    m_status->showItems(true, false, false);
    m_status->hide();
    PlaceStatus();
    UpdateStyle();
}

ViewConfigPane::~ViewConfigPane()
{
    delete ui;
}

void ViewConfigPane::SetViewRes(const CViewRes& res)
{
    m_res = res;
    UpdateCaption();
    UpdateStyle();
}

void ViewConfigPane::SetSelected(bool selected)
{
    m_selected = selected;
    UpdateStyle();
}

void ViewConfigPane::OnClose()
{
    // del_res carries the old record before it is cleared; only type, channel and device key are
    // reset, and bind_res then announces the cleared record, which makes the dialog select this
    // pane.
    emit del_res(m_res);
    m_selected = true;
    m_res.resType = 0;
    m_res.channel = 0;
    m_res.devKey.clear();
    UpdateCaption();
    UpdateStyle();
    m_status->hide();
    emit bind_res(this, m_res);
}

void ViewConfigPane::UpdateCaption()
{
    m_caption.clear();
    // m_bound starts true and turns false only for a channel record without a channel; a sequence
    // or channel whose lookup fails stays bound with an empty caption.
    m_bound = true;
    CServiceManager* svc = CServiceManager::GetInstance();
    if (m_res.resType != 0) {
        CPatrolBean patrol;
        if (svc->PatrolGetElement(m_res.seqId, patrol) == 0)
            m_caption = tr("Sequence: %1").arg(QString::fromUtf8(patrol.name.c_str()));
    } else if (m_res.channel <= 0) {
        m_bound = false;
    } else if (!m_res.devKey.empty()) {
        CDeviceBean device;
        if (svc->DevGetElement(m_res.devKey, device) == 0)
            m_caption = tr("Live: %1").arg(QString::fromUtf8(device.name.c_str()));
    } else {
        CChannelBean channel;
        if (svc->GetChnInfo(m_res.channel, channel) == 0)
            m_caption = tr("Live: %1").arg(QString::fromUtf8(channel.name.c_str()));
    }
    ElideCaption();
    ui->label->setToolTip(m_caption);
}

void ViewConfigPane::ElideCaption()
{
    const QFontMetrics metrics(QApplication::font());
    // The margin is taken off the width and the result is clamped at 0: a width of 8 gives 8 - 10
    // = -2, so 0 is used.
    ui->label->setText(
        metrics.elidedText(m_caption, Qt::ElideMiddle, qMax(0, width() - kViewPaneCaptionMargin)));
}

void ViewConfigPane::UpdateStyle()
{
    setStyleSheet(ViewRules::PaneStyle(m_selected, m_bound));
}

void ViewConfigPane::PlaceStatus()
{
    // The strip sits 16 by 16, one pixel inside the top right corner; a width of 100 puts it at x
    // = 83.
    m_status->setGeometry(width() - kViewPaneStatusSide - 1, 1, kViewPaneStatusSide, kViewPaneStatusSide);
}

void ViewConfigPane::mousePressEvent(QMouseEvent*)
{
    emit sel_pane(this);
}

void ViewConfigPane::enterEvent(QEvent*)
{
    if (m_bound) {
        m_status->show();
        m_status->raise();
    }
}

void ViewConfigPane::leaveEvent(QEvent*)
{
    m_status->hide();
}

void ViewConfigPane::moveEvent(QMoveEvent*)
{
    PlaceStatus();
}

void ViewConfigPane::resizeEvent(QResizeEvent* event)
{
    PlaceStatus();
    ElideCaption();
    QWidget::resizeEvent(event);
}

void ViewConfigPane::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* data = event->mimeData();
    const QVariant type = data->property("type");
    if (type.isValid() &&
        ViewRules::DropAccepted(type.toInt(), data->property("lNodeType").toInt())) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
        return;
    }
    event->ignore();
}

void ViewConfigPane::dropEvent(QDropEvent* event)
{
    const QMimeData* data = event->mimeData();
    const int nodeType = data->property("lNodeType").toInt();
    if (nodeType == TREE_NODE_SEQUENCE) {
        // The old binding is announced first so the dialog removes its mark before the new one is
        // added.
        if (m_bound)
            emit del_res(m_res);
        m_res.resType = ViewRules::kSequenceBinding;
        m_res.seqId = data->property("id").toInt();
        emit bind_res(this, m_res);
    } else if (nodeType == TREE_NODE_VIDEO) {
        // The channel id keeps all 64 bits: a recorder's channels differ above the low 32.
        const CHN_ID channel = data->property("id").toLongLong();
        CDeviceBean device;
        // A channel without a device record is refused before anything on the pane changes.
        if (CServiceManager::GetInstance()->DevGetElement(channel, device) != 0) {
            OMNILO_LOG(4, QStringLiteral("Get DeviceBean fail."));
            return;
        }
        if (m_bound)
            emit del_res(m_res);
        m_res.resType = 0;
        m_res.channel = channel;
        m_res.stream = ViewRules::kAutoStream;
        m_res.preset = 0;
        m_res.devKey = ResDevKeyOf(channel, device.lookupKey);
        emit bind_res(this, m_res);
    } else {
        // Any other node type is treated as a set of channels and handed to the dialog with this
        // pane as the first to fill; m_res is left for that fill to set.
        QList<CHN_ID> channels;
        for (qlonglong id : TreeDragData::Channels(data))
            channels.append(id);
        emit batch_add(channels, ViewRules::kAutoStream, m_index);
    }
    // Every branch that does not return ends with the pane selected, and UpdateCaption then
    // recomputes m_bound from the record.
    m_selected = true;
    m_bound = true;
    UpdateStyle();
    UpdateCaption();
    event->acceptProposedAction();
}
