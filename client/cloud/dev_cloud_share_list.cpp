#include "cloud/dev_cloud_share_list.h"

#include "base/svc.h"
#include "common/table_view_ex.h"

#include <QPushButton>
#include <QVBoxLayout>

DevCloudShareList::DevCloudShareList(tagDevCloudType kind, QWidget* parent)
    : QWidget(parent)
    , m_kind(kind)
    , m_title(new QPushButton(this))
    , m_table(new TableViewEx(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_title->setObjectName(QStringLiteral("btnShareTitle"));
    m_title->setFlat(true);
    m_table->setObjectName(QStringLiteral("oTableView"));
    m_table->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_title, 0, Qt::AlignLeft);
    layout->addWidget(m_table, 1);
    connect(m_title, &QPushButton::clicked, this, &DevCloudShareList::click_title);
    ShowCount();
}

void DevCloudShareList::ShowCount()
{
    m_title->setText(tr("Shared Cloud Device(%1)").arg(m_devices.size()));
}

void DevCloudShareList::RefreshDevList()
{
    m_ticks.clear();
    m_devices.clear();
    Svc()->DevGetCloudDeviceList(m_kind, m_devices);
    ShowCount();
}

void DevCloudShareList::UpdateDevList(const std::list<CDeviceBean>& devices, bool clearChecks)
{
    if (clearChecks)
        m_ticks.clear();
    m_devices = devices;
    ShowCount();
}

void DevCloudShareList::SetTableVisible(bool visible)
{
    m_table->setVisible(visible);
}

bool DevCloudShareList::IsTableVisible() const
{
    return !m_table->isHidden();
}

void DevCloudShareList::upateCheckedList(CHN_ID id)
{
    m_ticks.untick(id);
}
