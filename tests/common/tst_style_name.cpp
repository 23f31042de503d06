// A widget renamed for the style sheet takes the rules of its new name, whether the style had
// polished it under the old one or not.
#include "base/style_name.h"
#include "test_main.h"

#include <QPushButton>
#include <QtTest>

namespace common_tst_style_name {

class TstStyleName : public QObject
{
    Q_OBJECT
private slots:
    void newNameRulesApply_data();
    void newNameRulesApply();
};

void TstStyleName::newNameRulesApply_data()
{
    QTest::addColumn<bool>("polishedFirst");
    QTest::newRow("before the first polish") << false;
    QTest::newRow("after the form was shown") << true;
}

void TstStyleName::newNameRulesApply()
{
    QFETCH(bool, polishedFirst);
    QWidget form;
    form.setStyleSheet(QStringLiteral("QPushButton#Screen1 { min-width: 33px; max-width: 33px; }"));
    auto* reference = new QPushButton(&form);
    reference->setObjectName(QStringLiteral("Screen1"));
    auto* button = new QPushButton(&form);
    button->setObjectName(QStringLiteral("btnLayout01"));
    if (polishedFirst) {
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(reference->maximumWidth(), 35); // the rule's width and the frame
        QCOMPARE(button->maximumWidth(), QWIDGETSIZE_MAX);
    }
    SetStyleName(button, QStringLiteral("Screen1"));
    form.show();
    button->ensurePolished();
    QCOMPARE(button->objectName(), QStringLiteral("Screen1"));
    reference->ensurePolished();
    QCOMPARE(button->maximumWidth(), reference->maximumWidth());
    QCOMPARE(button->minimumWidth(), reference->minimumWidth());
}

} // namespace common_tst_style_name

OMNILO_TEST_MAIN(common_tst_style_name::TstStyleName)
#include "tst_style_name.moc"
