// Picture names from records never leave an export's picture folder nor overwrite each other.
#include "common/export_pic_names.h"
#include "test_main.h"

#include <QtTest>

namespace common_tst_export_pic_names {

class TstExportPicNames : public QObject
{
    Q_OBJECT
private slots:
    void names_data();
    void names();
};

// Each row feeds its names in order to a single ExportPicNames and lists what Take returns for
// each one. In "repeated", the second "a.jpg" becomes "a_1.jpg", and "A.JPG" clashes regardless of
// case, so it becomes "A_2.JPG" with its own case kept. The later "a_1.jpg" then clashes with the
// name already taken and becomes "a_1_1.jpg".
void TstExportPicNames::names_data()
{
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QStringList>("written");
    QTest::newRow("plain") << QStringList{"a.jpg", "b.jpg"} << QStringList{"a.jpg", "b.jpg"};
    QTest::newRow("repeated") << QStringList{"a.jpg", "a.jpg", "A.JPG", "a_1.jpg"}
                              << QStringList{"a.jpg", "a_1.jpg", "A_2.JPG", "a_1_1.jpg"};
    QTest::newRow("no extension") << QStringList{"pic", "pic"} << QStringList{"pic", "pic_1"};
    QTest::newRow("folders dropped")
        << QStringList{"../../etc/x.jpg", "Image/y.jpg", "c:\\temp\\z.jpg"}
        << QStringList{"x.jpg", "y.jpg", "z.jpg"};
    // Names with no file part come back empty.
    QTest::newRow("no file") << QStringList{"", ".", "..", "dir/", "a/.."}
                             << QStringList{"", "", "", "", ""};
    // Each forbidden character, the tab included, becomes one underscore.
    QTest::newRow("forbidden characters") << QStringList{"a:b*?.jpg", QString("t\tab.jpg")}
                                          << QStringList{"a_b__.jpg", "t_ab.jpg"};
}

void TstExportPicNames::names()
{
    QFETCH(QStringList, given);
    QFETCH(QStringList, written);
    // A fresh object per row, so names clash only within one row.
    ExportPicNames names;
    QStringList got;
    for (const QString& g : given)
        got << names.Take(g);
    QCOMPARE(got, written);
}

} // namespace common_tst_export_pic_names

OMNILO_TEST_APPLESS_MAIN(common_tst_export_pic_names::TstExportPicNames)
#include "tst_export_pic_names.moc"
