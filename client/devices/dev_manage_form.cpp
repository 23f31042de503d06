/*
 * Builds the device management page: four device pages go into the oDevList stack, and the
 * oDevType list gets one entry per kind, two always and the cloud and keyboard entries only when
 * the customized config enables them. Choosing an entry switches the stack to the page index
 * stored in that entry, so a hidden kind leaves no mismatch between rows and pages. A tab widget
 * holds the device and group splitters, and the group list's sendGroupId drives the camera view
 * beside it. initPage refreshes rights on the pages and the group widgets.
 */
#include "devices/dev_manage_form.h"
#include "ui_dev_manage_form.h"

#include "base/svc.h"
#include "cloud/dev_cloud.h"
#include "devices/dev_decoder.h"
#include "devices/dev_encode.h"
#include "keyboard/keyboard_widget.h"

#include <QTabWidget>

namespace {
// The entry's page, as an index of the stack: entries are bound to pages, not to rows.
constexpr int kDevKindPageRole = Qt::UserRole;
} // namespace

DevManageForm::DevManageForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::DevManageForm)
{
    ui->setupUi(this);
    // Pages are created without a parent; addWidget below reparents each into the stack, which
    // then owns them, the cloud and keyboard pages included even when their entries are not
    // listed.
    m_encode = new DevEncode(nullptr);
    m_encode->setObjectName(QStringLiteral("oPageEncode"));
    m_encode->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_decoder = new DevDecoder(nullptr);
    m_decoder->setObjectName(QStringLiteral("oPageDecord"));
    m_cloud = new DevCloud(nullptr);
    m_cloud->setObjectName(QStringLiteral("oPageCloud"));
    m_keyboard = new KeyboardWidget(nullptr);
    m_keyboard->setObjectName(QStringLiteral("oPageKeybard"));
    for (QWidget* page : {static_cast<QWidget*>(m_encode), static_cast<QWidget*>(m_decoder),
                          static_cast<QWidget*>(m_cloud), static_cast<QWidget*>(m_keyboard)})
        ui->oDevList->addWidget(page);

    // The designer splitters are moved into the two tabs; addTab reparents them into the tab
    // widget.
    m_tabs = new QTabWidget(this);
    ui->verticalLayout->addWidget(m_tabs);
    m_tabs->addTab(ui->DeviceSplitter, tr("Device"));
    m_tabs->addTab(ui->GroupSplitter, tr("Group"));
    ui->DeviceSplitter->setStretchFactor(0, 0);
    ui->DeviceSplitter->setStretchFactor(1, 1);
    ui->GroupSplitter->setStretchFactor(0, 0);
    ui->GroupSplitter->setStretchFactor(1, 1);
    m_tabs->setCurrentIndex(0);
    ui->oDevList->setCurrentIndex(0);

    connect(ui->oDevType, &QListWidget::currentRowChanged, this, [this](int row) {
        if (const QListWidgetItem* item = ui->oDevType->item(row))
            ui->oDevList->setCurrentIndex(item->data(kDevKindPageRole).toInt());
    });
    connect(ui->oGroupWidget, &DevManageGroup::sendGroupId, ui->oGroupWidgetView,
            &GroupShowDev::showCamera);

    addDeviceKind(tr("Encoding Device"), QStringLiteral(":/pic/tree_node/encode_device.png"),
                  m_encode);
    addDeviceKind(tr("Decoding Device"), QStringLiteral(":/pic/tree_node/decoder.png"), m_decoder);
    ui->oDevType->setIconSize(QSize(24, 24));
    CCustomizedInfo info;
    Svc()->GetSysConfig(CFG_CUSTOMIZED, info);
    // Only a value of exactly 1 lists the kind; any other value leaves its page in the stack with
    // no entry pointing to it.
    if (info.cloudDevice == 1)
        addDeviceKind(tr("Cloud Device"), QStringLiteral(":/pic/tree_node/cloud_dev.png"), m_cloud);
    if (info.networkKeyboard == 1)
        addDeviceKind(tr("Network Keyboard"), QStringLiteral(":/pic/tree_node/keyboard.png"),
                      m_keyboard);
}

DevManageForm::~DevManageForm()
{
    delete ui;
}

void DevManageForm::addDeviceKind(const QString& text, const QString& icon, QWidget* page)
{
    auto* item = new QListWidgetItem(QIcon(icon), text);
    // The stack index is looked up at insertion, so the page must already be in the stack; indexOf
    // gives -1 otherwise.
    item->setData(kDevKindPageRole, ui->oDevList->indexOf(page));
    ui->oDevType->addItem(item);
}

void DevManageForm::initPage()
{
    m_decoder->updateRights();
    m_encode->updateRights();
    m_cloud->updateRights();
    ui->oGroupWidgetView->updateRights();
    ui->oGroupWidget->updateRights();
}
