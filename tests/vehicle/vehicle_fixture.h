#pragma once

// What the vehicle page tests share: the fixture's plate captures and a page searched over
// all of them.
#include "service_manager.h"
#include "svc_test_control.h"
#include "test_support.h"

#include <QDateTime>
#include <QDateTimeEdit>
#include <QWidget>

namespace VehicleFixture {

// 2024-03-10 noon, local: the day the pages open on.
inline QDateTime Now()
{
    return QDateTime(QDate(2024, 3, 10), QTime(12, 0));
}

// The fixture with its 100 captures (45 alarms) from 2024-03-01, logged in, clock pinned.
inline void Open()
{
    TestSupport::FreshSite(SvcTest::Site::Fixture);
    SvcTest::SetCurTime(N_TIME_T(Now().toSecsSinceEpoch()));
}

// Start and end edits of a page set around every fixture capture.
inline void CoverAll(QWidget* page)
{
    const auto edits = page->findChildren<QDateTimeEdit*>();
    for (QDateTimeEdit* edit : edits) {
        if (edit->objectName() == QLatin1String("oStartTimeEdit"))
            edit->setDateTime(QDateTime(QDate(2024, 2, 28), QTime(0, 0)));
        else if (edit->objectName() == QLatin1String("oEndTimeEdit"))
            edit->setDateTime(QDateTime(QDate(2024, 3, 10), QTime(23, 59, 59)));
    }
}

} // namespace VehicleFixture
