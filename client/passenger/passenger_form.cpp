/*
 * Creates the two tabs inside the tab widget, which then owns them, with the real-time tab first
 * and current.
 */
#include "passenger/passenger_form.h"
#include "ui_passenger_form.h"

#include "passenger/passenger_real.h"
#include "passenger/passenger_report.h"

PassengerForm::PassengerForm(QWidget* parent)
    : PageForm(parent)
    , ui(new Ui::PassengerForm)
{
    ui->setupUi(this);
    m_real = new PassengerReal(ui->tabWidget);
    m_report = new PassengerReport(ui->tabWidget);
    // Only the real-time view's full screen reaches the page's sig_full_screen.
    connect(m_real, &PassengerReal::real_full_screen, this, &PageForm::sig_full_screen);
    ui->tabWidget->addTab(m_real, tr("Realtime Statistics"));
    ui->tabWidget->addTab(m_report, tr("Report Statistics"));
    ui->tabWidget->setCurrentIndex(0);
}

PassengerForm::~PassengerForm()
{
    delete ui;
}

void PassengerForm::initPage()
{
    m_report->InitReport();
    m_real->InitReal();
}

void PassengerForm::onPageClosed()
{
    m_report->CloseReport();
    m_real->CloseReal();
}
