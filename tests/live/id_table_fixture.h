#pragma once

#include "common/pinyin_manager.h"

#include "service_manager.h"
#include "test_support.h"

// After the library's records, which it uses.
#include "../tree/panel_probe.h"

#include <QObject>
#include <QTableView>
#include <QtTest>

#include <memory>

// A page of a ticked table on a fresh demo site, with its messages collected, and the reads
// and ticks of its rows by name (column 1).
template<class Form, class Model> class IdTableFixture : public QObject
{
protected:
    // A small reading table, so that the sort order does not depend on the build's.
    static bool LoadReadings()
    {
        return PinyinManager::GetInstance()->LoadReadings(
            TestSupport::TestData(QStringLiteral("common/unihan_readings.txt")));
    }
    void OpenPage()
    {
        TestSupport::FreshSite(SvcTest::Site::Demo);
        QCOMPARE(TestSupport::LogIn(), 0);
        m_messages = std::make_unique<MessageProbe>();
        m_form = std::make_unique<Form>(nullptr);
    }
    void ClosePage()
    {
        m_form.reset();
        m_messages.reset();
    }

    Model* model() const { return m_form->GetModel(); }
    QTableView* view() const { return m_form->template findChild<QTableView*>(QStringLiteral("oTableView")); }
    void tickRow(int row)
    {
        model()->setData(model()->index(row, 0), Qt::Checked, Qt::CheckStateRole);
    }
    QString nameAt(int row) const { return model()->index(row, 1).data().toString(); }
    QStringList names() const
    {
        QStringList out;
        for (int row = 0; row < model()->rowCount(); ++row)
            out << nameAt(row);
        return out;
    }
    int rowOf(const QString& name) const { return names().indexOf(name); }

    std::unique_ptr<MessageProbe> m_messages;
    std::unique_ptr<Form> m_form;
};
