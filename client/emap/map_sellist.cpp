/*
 * Lists the given elements with ticks and reports which remain ticked and which button closed the
 * dialog. Each row stores its element's id under kSelListIdRole. idList starts with every id, and
 * collectTicks drops the unticked ones just before accept.
 */
#include "map_sellist.h"
#include "ui_map_sellist.h"

#include "base/sys_log.h"
#include "common/txt_rc.h"
#include "service_manager.h"

#include <QListWidgetItem>

namespace {

const int kSelListIdRole = Qt::UserRole + 1;

} // namespace

MapSelList::MapSelList(const QList<CEmapPointBean>& elements, QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::MapSelList)
{
    ui->setupUi(this);
    for (const CEmapPointBean& element : elements) {
        auto* row = new QListWidgetItem(ui->listWidget);
        // Kind 0 elements get their channel's icon and are left without one if the lookup fails;
        // every other element gets the hot-area icon.
        if (element.kind == 0) {
            CChannelBean channel;
            if (CServiceManager::GetInstance()->GetChnInfo(element.targetId, channel) == 0)
                row->setIcon(QIcon(TxtRc::GetChannelIcon(channel, false)));
        } else {
            row->setIcon(QIcon(QStringLiteral(":/pic/minibtn/hot_area.png")));
        }
        row->setText(QString::fromStdString(element.name));
        row->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        row->setCheckState(Qt::Checked);
        row->setData(kSelListIdRole, element.id);
        idList << element.id;
    }
    // After the form connected the slots by the old names.
    ui->btnLive->setObjectName(QStringLiteral("btnOk"));
    ui->btnPlayback->setObjectName(QStringLiteral("btnStep"));
}

MapSelList::~MapSelList()
{
    delete ui;
}

void MapSelList::collectTicks()
{
    for (int i = 0; i < ui->listWidget->count(); ++i) {
        const QListWidgetItem* row = ui->listWidget->item(i);
        if (!row) {
            OMNILO_LOG(4, QStringLiteral("pItem is null"));
            continue;
        }
        // removeAll drops every copy of the id, so an unticked element is gone even if it was
        // listed twice.
        if (row->checkState() != Qt::Checked)
            idList.removeAll(row->data(kSelListIdRole).toLongLong());
    }
}

void MapSelList::on_btnLive_clicked()
{
    collectTicks();
    // Set before accept so the caller can read it once exec returns.
    actionType = 0;
    accept();
}

void MapSelList::on_btnPlayback_clicked()
{
    collectTicks();
    actionType = 1;
    accept();
}
