/*
 * Hosts the two alarm record tabs and supplies static helpers that turn alarm codes into texts,
 * colours and pixel widths. initPage resets both tabs after a login and returns to tab 0. The
 * acknowledge, picture and level helpers build their text into a function-local static string and
 * return a reference to it. The type, group and bell helpers forward to AlarmTexts.
 */
#include "alarm/alarmrecord_form.h"
#include "ui_alarmrecord_form.h"

#include "base/svc.h"
#include "common/alarm_texts.h"
#include "base/sys_log.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtGlobal>

namespace {

// Indexed by alarm level 0 to 4, so level 0 gets pure red and later levels shade towards yellow.
const QRgb kAlarmLevelColors[] = {qRgb(255, 0, 0), qRgb(250, 66, 9), qRgb(255, 120, 0),
                                  qRgb(254, 173, 16), qRgb(255, 206, 57)};

} // namespace

AlarmRecordForm::AlarmRecordForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::AlarmRecordForm)
{
    ui->setupUi(this);
}

AlarmRecordForm::~AlarmRecordForm()
{
    delete ui;
}

void AlarmRecordForm::initPage()
{
    ui->oLatestForm->ResetAfterLogin();
    ui->oHistoryForm->resetView();
    ui->tabWidget->setCurrentIndex(0);
}

void AlarmRecordForm::setCurrentTab(int index)
{
    // Any index other than 0 or 1 is ignored and the tab stays as it was.
    if (index == 0 || index == 1)
        ui->tabWidget->setCurrentIndex(index);
}

int AlarmRecordForm::currentTab() const
{
    return ui->tabWidget->currentIndex();
}

const QString& AlarmRecordForm::AckStateText(bool acknowledged)
{
    static QString text;
    text = acknowledged ? tr("Acknowledged") : tr("Not Acknowledged");
    return text;
}

const QString& AlarmRecordForm::PictureStateText(int state)
{
    static QString text;
    text = state != 0 ? tr("Exist") : tr("None");
    return text;
}

const QString& AlarmRecordForm::AlarmTypeText(bool device, int type, qint64 subType)
{
    return AlarmTexts::TypeText(device, type, subType);
}

const QString& AlarmRecordForm::AlarmGroupText(int group)
{
    return AlarmTexts::GroupText(group);
}

const QString& AlarmRecordForm::AlarmLevelText(int level)
{
    static QString text;
    // Levels are zero-based but shown one-based, so level 2 gives "Level 3". Out of range, the
    // level is logged and an empty string is returned.
    if (level >= 0 && level <= 4) {
        text = tr("Level %1").arg(level + 1);
    } else {
        OMNILO_LOG(4, QStringLiteral("Invalid alarm level [%1]").arg(level));
        text.clear();
    }
    return text;
}

QColor AlarmRecordForm::AlarmLevelColor(int level)
{
    // The range check keeps the table read in bounds; any other level draws white.
    return level >= 0 && level <= 4 ? QColor(kAlarmLevelColors[level]) : QColor(Qt::white);
}

int AlarmRecordForm::TextPixelWidth(QPainter* painter, const QString& text)
{
    // A null painter measures as 0.
    if (!painter)
        return 0;
    // Only family and point size are taken from the painter, so the width is measured with QFont
    // defaults for every other font attribute.
    const QFontInfo info = painter->fontInfo();
    const QFont font(info.family(), info.pointSize());
    return QFontMetrics(font).boundingRect(text).width();
}

const QString& AlarmRecordForm::EmergencyBellText(int kind)
{
    return AlarmTexts::EmergencyBellText(kind);
}
