/*
 * Shows a calendar beside a label holding the chosen date as text. The label starts with today.
 * Each calendar click reformats the selected date through dateText, which also stores it, and
 * date_sig then sets the label.
 */
#include "recplan/add_holiday_dlg.h"

#include "recplan/plan_math.h"
#include "ui_add_holiday_dlg.h"

AddHolidayDlg::AddHolidayDlg(QWidget* parent)
    : DialogEx(parent)
    , ui(new Ui::AddHolidayDlg)
{
    ui->setupUi(this);
    ui->okBtn->setObjectName(QStringLiteral("btnPublic"));
    ui->cancleBtn->setObjectName(QStringLiteral("btnCancel"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Seeds currentDateText with today, so accepting without a click yields today's date.
    ui->timeLable->setText(dateText(QDate::currentDate()));
    connect(ui->calendarWidget, &QCalendarWidget::clicked, this, &AddHolidayDlg::setDate_slot);
    connect(this, &AddHolidayDlg::date_sig, ui->timeLable, &QLabel::setText);
}

AddHolidayDlg::~AddHolidayDlg()
{
    delete ui;
}

QString AddHolidayDlg::dateText(const QDate& date)
{
    currentDateText = PlanMath::holidayDateText(date.year(), date.month(), date.day());
    return currentDateText;
}

void AddHolidayDlg::setDate_slot()
{
    emit date_sig(dateText(ui->calendarWidget->selectedDate()));
}

void AddHolidayDlg::on_okBtn_clicked()
{
    accept();
}

void AddHolidayDlg::on_cancleBtn_clicked()
{
    reject();
}
