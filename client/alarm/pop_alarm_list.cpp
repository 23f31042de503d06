#include "alarm/pop_alarm_list.h"

#include "service_manager.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

PopAlarmList::PopAlarmList(QWidget* parent)
    : QWidget(parent)
    , m_view(new QTableView(this))
    , m_model(new QStandardItemModel(0, 2, this))
    , m_previewParent(m_view)
{
    m_model->setHorizontalHeaderLabels({tr("Alarm Time"), tr("Alarm Source")});
    m_view->setModel(m_model);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->verticalHeader()->hide();
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->setColumnWidth(0, 160);
    m_view->viewport()->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AlarmAttachEvent(this);
    svc->AttachServiceEvent(this, EVT_GROUP_ALARM);
}

PopAlarmList::~PopAlarmList()
{
    CServiceManager* svc = CServiceManager::GetInstance();
    svc->AlarmDetachEvent(this);
    svc->DetachServiceEvent(this, EVT_GROUP_ALARM);
}

void PopAlarmList::clearAlarms()
{
    m_pending = 0;
    m_model->removeRows(0, m_model->rowCount());
}

int PopAlarmList::rowCount() const
{
    return m_model->rowCount();
}

void PopAlarmList::Update(CAlarmBean* alarm)
{
    if (!alarm)
        return;
    const CAlarmBean copy = *alarm;
    QMetaObject::invokeMethod(this, [this, copy] { AddAlarm(copy); }, Qt::QueuedConnection);
}

void PopAlarmList::Update(CEventBean*)
{
    // The alarm events of group 6 change nothing this list shows.
}

void PopAlarmList::AddAlarm(const CAlarmBean& alarm)
{
    ++m_pending;
    m_model->insertRow(0, {new QStandardItem(QString::fromUtf8(alarm.alarmTime.c_str())),
                           new QStandardItem(QString::fromUtf8(alarm.sourceName.c_str()))});
}

bool PopAlarmList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_view->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton && m_view->indexAt(mouse->pos()).isValid())
            emit showAlarmRecSig();
    }
    return QWidget::eventFilter(watched, event);
}
