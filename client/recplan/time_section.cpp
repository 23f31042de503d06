/*
 * Four line edits for one period: start hour, start minute, end hour and end minute. fromPeriod
 * and toPeriod convert to and from a CTimePeriodBean through PlanMath, and readTimes gives
 * milliseconds for validation. Finishing any edit pads it to two digits and then emits
 * editingFinished. A separate text-change hook keeps an hour of 24 paired with minute 00.
 */
#include "recplan/time_section.h"

#include "recplan/plan_math.h"
#include "ui_time_section.h"

#include <QIntValidator>

TimeSection::TimeSection(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::TimeSection)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("PanelBackgroud5"));
    for (QLineEdit* edit : {ui->oStartH, ui->oStartM, ui->oEndH, ui->oEndM}) {
        const bool hour = edit == ui->oStartH || edit == ui->oEndH;
        edit->setObjectName(QStringLiteral("TimeSectionEdit"));
        // Hours allow 0 to 24 so a period can end at 24:00, and minutes allow 0 to 59. Each
        // validator is a child of its edit.
        edit->setValidator(new QIntValidator(0, hour ? 24 : 59, edit));
        edit->setText(QStringLiteral("00"));
        connect(edit, &QLineEdit::textChanged, this, &TimeSection::OnTimeChanged);
    }
    connect(ui->oStartH, &QLineEdit::editingFinished, this, &TimeSection::OnStartHEditFinished);
    connect(ui->oStartM, &QLineEdit::editingFinished, this, &TimeSection::OnStartMEditFinished);
    connect(ui->oEndH, &QLineEdit::editingFinished, this, &TimeSection::OnEndHEditFinished);
    connect(ui->oEndM, &QLineEdit::editingFinished, this, &TimeSection::OnEndMEditFinished);
}

TimeSection::~TimeSection()
{
    delete ui;
}

void TimeSection::fromPeriod(const CTimePeriodBean& period)
{
    // Loading a period drops any earlier error mark.
    setError(false);
    QString hour;
    QString minute;
    PlanMath::shownTime(period.startTime, hour, minute);
    ui->oStartH->setText(hour);
    ui->oStartM->setText(minute);
    PlanMath::shownTime(period.endTime, hour, minute);
    ui->oEndH->setText(hour);
    ui->oEndM->setText(minute);
}

void TimeSection::toPeriod(CTimePeriodBean& period) const
{
    period.startTime = PlanMath::storedTime(ui->oStartH->text(), ui->oStartM->text());
    period.endTime = PlanMath::storedTime(ui->oEndH->text(), ui->oEndM->text());
}

void TimeSection::readTimes(int& start, int& end) const
{
    start = PlanMath::typedMs(ui->oStartH->text(), ui->oStartM->text());
    end = PlanMath::typedMs(ui->oEndH->text(), ui->oEndM->text());
}

void TimeSection::setError(bool on)
{
    // Red applies to QFrame children only; an empty sheet restores the normal look.
    setStyleSheet(on ? QStringLiteral(".QFrame{color: #ff0000;}") : QString());
}

void TimeSection::padTwoDigits(QLineEdit* edit)
{
    edit->setText(PlanMath::twoDigits(edit->text()));
}

void TimeSection::finish(QLineEdit* edit)
{
    // Padding comes before the signal, so listeners that read the times see the two-digit text.
    padTwoDigits(edit);
    emit editingFinished();
}

void TimeSection::OnStartHEditFinished()
{
    finish(ui->oStartH);
}

void TimeSection::OnStartMEditFinished()
{
    finish(ui->oStartM);
}

void TimeSection::OnEndHEditFinished()
{
    finish(ui->oEndH);
}

void TimeSection::OnEndMEditFinished()
{
    finish(ui->oEndM);
}

void TimeSection::OnTimeChanged()
{
    // Any minute next to hour 24 is forced back to 00, so 24:30 cannot be entered. The setText
    // call fires textChanged again, but then the test fails and the loop stops.
    if (ui->oStartH->text() == QLatin1String("24") && ui->oStartM->text() != QLatin1String("00"))
        ui->oStartM->setText(QStringLiteral("00"));
    if (ui->oEndH->text() == QLatin1String("24") && ui->oEndM->text() != QLatin1String("00"))
        ui->oEndM->setText(QStringLiteral("00"));
}
