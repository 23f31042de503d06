/*
 * Sets up the tab buttons of the channel tree and applies a channel filter for the checked tab.
 * Each click reapplies the filter to the MapChnPanel and emits filter_map with the tab's channel
 * types. Showing the widget always returns to the Video tab.
 */
#include "map_tree_wdt.h"
#include "ui_map_tree_wdt.h"

#include "emap/map_chn_panel.h"
#include "device_records.h"

#include <QButtonGroup>

MapTreeWdt::MapTreeWdt(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::MapTreeWdt)
    , m_tabs(new QButtonGroup(this))
{
    ui->setupUi(this);
    ui->frame->setObjectName(QStringLiteral("PanelBackgroud"));
    ui->frameBtn->setObjectName(QStringLiteral("PanelCtrl"));
    const struct
    {
        QPushButton* button;
        const char* icon;
        QString tip;
    } tabs[] = {
        {ui->btnVideo, ":/pic/tree_node/chn_video.png", tr("Video")},
        {ui->btnAlarm, ":/pic/tree_node/chn_switch.png", tr("Alarm Input")},
        {ui->btnDoor, ":/pic/tree_node/chn_da_door.png", tr("Door Access Control")},
    };
    for (const auto& tab : tabs) {
        tab.button->setCheckable(true);
        tab.button->setIcon(QIcon(QLatin1String(tab.icon)));
        tab.button->setIconSize(QSize(24, 24));
        tab.button->setToolTip(tab.tip);
        tab.button->setObjectName(QStringLiteral("btnBigIcon"));
    }
    // The group is exclusive by default, so checking one tab unchecks the others. The buttons are
    // added without ids, so the group numbers them itself; onButtonClicked ignores the id and
    // reads which button is checked.
    m_tabs->addButton(ui->btnAlarm);
    m_tabs->addButton(ui->btnDoor);
    m_tabs->addButton(ui->btnVideo);
    connect(m_tabs, &QButtonGroup::idClicked, this, &MapTreeWdt::onButtonClicked);
    ui->btnVideo->setChecked(true);
    ui->btnAlarm->hide();
    ui->btnDoor->hide();
    // Applies the Video filter at once, since setChecked does not emit idClicked.
    onButtonClicked(0);
}

MapTreeWdt::~MapTreeWdt()
{
    delete ui;
}

MapChnPanel* MapTreeWdt::panel() const
{
    return ui->oTree;
}

void MapTreeWdt::SetDragEnabled(bool enable)
{
    ui->oTree->SetDragEnabled(enable);
}

void MapTreeWdt::onButtonClicked(int)
{
    QList<int> types;
    int mask = 0;
    // Alarm is tested first, then Door, so Video is also the result when no tab is checked.
    if (ui->btnAlarm->isChecked()) {
        types << CHN_ALARM_IN << CHN_ALARM_POINT;
        mask = 0x3fff;
    } else if (ui->btnDoor->isChecked()) {
        types << CHN_DOOR;
        mask = 0x2040;
    } else {
        types << CHN_VIDEO;
        mask = 0x9d17;
    }
    ui->oTree->SetFilter(mask, types);
    emit filter_map(types);
}

void MapTreeWdt::showEvent(QShowEvent* event)
{
    ui->btnVideo->setChecked(true);
    onButtonClicked(0);
    QWidget::showEvent(event);
}
