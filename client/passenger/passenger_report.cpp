#include "passenger/passenger_report.h"

PassengerReport::PassengerReport(QWidget* parent)
    : QWidget(parent)
{
}

void PassengerReport::InitReport() {}

void PassengerReport::CloseReport() {}
