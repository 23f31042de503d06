// The paging arithmetic of the record, library and log pages.
#include "common/page_math.h"
#include "test_main.h"

#include <QtTest>

namespace common_tst_page_math {

class TstPageMath : public QObject
{
    Q_OBJECT
private slots:
    void pages_data();
    void pages();
    void clampPage_data();
    void clampPage();
};

void TstPageMath::pages_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("perPage");
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("pageCount");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    // An empty list still has one page, which starts at 0 and holds no rows.
    QTest::newRow("empty") << 0 << 20 << 1 << 1 << 0 << 0;
    // 45 rows at 20 per page make 3 pages, and page 3 starts at 40 and holds the last 5.
    QTest::newRow("45, page 1") << 45 << 20 << 1 << 3 << 0 << 20;
    QTest::newRow("45, page 3") << 45 << 20 << 3 << 3 << 40 << 5;
    QTest::newRow("40") << 40 << 20 << 2 << 2 << 20 << 20;
    QTest::newRow("45 at 50") << 45 << 50 << 1 << 1 << 0 << 45;
    // A page past the end is treated as the last page.
    QTest::newRow("page beyond") << 45 << 20 << 9 << 3 << 40 << 5;
    // A page size of 0 gives one page holding every row.
    QTest::newRow("no page size") << 45 << 0 << 1 << 1 << 0 << 45;
}

void TstPageMath::pages()
{
    QFETCH(int, total);
    QFETCH(int, perPage);
    QFETCH(int, page);
    QFETCH(int, pageCount);
    QFETCH(int, start);
    QFETCH(int, count);
    QCOMPARE(PageMath::PageCount(total, perPage), pageCount);
    int s = -1, c = -1;
    PageMath::PageSpan(total, perPage, page, s, c);
    QCOMPARE(s, start);
    QCOMPARE(c, count);
}

void TstPageMath::clampPage_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("page");
    // ClampPage reads the typed page number against 3 pages: anything below 1, including empty
    // text, gives 1, and anything above 3, including a number too big for int, gives 3.
    QTest::newRow("zero") << "0" << 1;
    QTest::newRow("negative") << "-3" << 1;
    QTest::newRow("empty") << "" << 1;
    QTest::newRow("beyond") << "99" << 3;
    QTest::newRow("inside") << "2" << 2;
    QTest::newRow("huge") << "99999999999" << 3;
}

void TstPageMath::clampPage()
{
    QFETCH(QString, text);
    QFETCH(int, page);
    QCOMPARE(PageMath::ClampPage(text, 3), page);
}

} // namespace common_tst_page_math

OMNILO_TEST_GUILESS_MAIN(common_tst_page_math::TstPageMath)
#include "tst_page_math.moc"
